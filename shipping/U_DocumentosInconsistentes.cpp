/*
 * Loads the document query, binds it to the grid and, when the user presses the locate button,
 * turns its rows into a search on the billing screen. The constructor puts kSQL into
 * Q_DocumentosInconsistentes but does not open it: the caller chooses criteria by the names from
 * Criterios, sets the parameters and opens it. B_LocalizaClick then walks that open query, writes
 * its load lists under key 99 and drives the controls of the current ContextoRomaneio. The order
 * matters there: the keys and the flag must be in place before the search button is clicked.
 */
#include "shipping/U_DocumentosInconsistentes.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <set>

namespace {
// The included file has to expand to string literal text, since it is the initializer of this
// constant.
const char* const kDescricaoDocumentosInconsistentes =
#include "shipping/U_DocumentosInconsistentes.dfm.inc"
    ;

// Each optional criterion is a named stretch; the dashboard switches on the ones of
// the count the user clicked (the rest stay as comments, parameters included).
const char* const kSQL[] = {
    "SELECT X.*",
    "  FROM (SELECT NVL(md.codigo, mdc.codigo) modelo,",
    "               n.especie,",
    "               n.serie,",
    "               n.nota_saida numero_documento,",
    "               t.sequencial_romaneio,",
    "               SUBSTR(NORVA_NFE.descricao_situacao(nf.situacao, 'NF'), 1, 100) situacao_nota,",
    "               SUBSTR(NORVA_NFE.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,",
    "               DECODE(NVL(ped.reentrega, 0), 1, 'Sim', 'Não') reentrega,",
    "               e.id_entidade codigo_entidade_dest,",
    "               e.nome nome_dest,",
    "               n.data_emissao,",
    "               SUM((SELECT COUNT(1) FROM NORVA_MAT.NOTA_SAIDA o",
    "                     WHERE o.sequencial_pedido = ped.sequencial_pedido AND o.origem <> 'M')) OVER () notas_fiscais,",
    "               SUM((SELECT COUNT(1) FROM NORVA_MAT.NOTA_SAIDA o",
    "                     WHERE o.sequencial_pedido = ped.sequencial_pedido AND o.origem <> 'M'",
    "                       AND (o.situacao IN ('C', 'R', 'I')",
    "                            OR (o.situacao = 'G' AND NVL(cp.gera_doc_sem_validade_fiscal, 0) <> 0)))) OVER () notas_impressas,",
    "               MIN(TRUNC(t.data)) OVER () menor_data,",
    "               MAX(TRUNC(t.data)) OVER () maior_data",
    "          FROM NORVA_MAT.NOTA_SAIDA n,",
    "               NORVA_VEN.ROMANEIO t,",
    "               NORVA_NFE.NOTA_FISCAL nf,",
    "               NORVA_VEN.PEDIDO ped,",
    "               NORVA_VEN.CATEGORIA_PEDIDO cp,",
    "               NORVA_FIS.MODELO_DOCUMENTO_EFD md,",
    "               NORVA_FIS.MODELO_DOCUMENTO_EFD mdc,",
    "               NORVA_FIN.CLIENTE cl,",
    "               NORVA_VEN.ENTIDADE e,",
    "               NORVA_VEN.TRANSPORTADORA tr,",
    "               NORVA_FIN.ESPECIE_COBRANCA ec",
    "         WHERE t.sequencial_romaneio = n.sequencial_romaneio",
    "           AND n.origem = 'A'",
    "           AND n.codigo_empresa = :codigo_empresa",
    "           AND nf.id_nota_fiscal = n.id_nota_fiscal",
    "           AND ped.sequencial_pedido = NVL(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido)",
    "           AND cp.sequencial_categoria_pedido = ped.sequencial_categoria_pedido",
    "           AND md.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd",
    "           AND mdc.id_modelo_documento_efd(+) = cp.id_modelo_documento_efd",
    "           AND cl.codigo_cliente(+) = n.codigo_cliente",
    "           AND e.id_entidade(+) = cl.id_entidade",
    "           AND tr.sequencial_transportadora(+) = n.sequencial_transportadora",
    "           AND ec.id_especie_cobranca(+) = ped.id_especie_cobranca",
    "           /*CRITERIO-DATA-SAIDA(I)*/ AND n.data_saida = :data_faturamento /*CRITERIO-DATA-SAIDA(F)*/",
    "           /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND n.data_saida < :data_faturamento /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/",
    "           /*CRITERIO-EMISSAO-NORMAL(I)*/ AND nf.forma_emissao = 1 /*CRITERIO-EMISSAO-NORMAL(F)*/",
    "           /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND nf.forma_emissao IN (2, 3, 4, 5) /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/",
    "           /*CRITERIO-FATURADO(I)*/ AND ped.situacao = 'F' /*CRITERIO-FATURADO(F)*/",
    "           /*CRITERIO-AUTORIZADO(I)*/ AND nf.situacao = 'A' /*CRITERIO-AUTORIZADO(F)*/",
    "           /*CRITERIO-DIGITACAO(I)*/ AND nf.situacao = 'D' /*CRITERIO-DIGITACAO(F)*/",
    "           /*CRITERIO-PROCESSAMENTO(I)*/ AND nf.situacao = 'P' /*CRITERIO-PROCESSAMENTO(F)*/",
    // The dashboard's contingency count is of documents still in processing, as this one is.
    "           /*CRITERIO-CONTINGENCIA(I)*/ AND nf.situacao = 'P' /*CRITERIO-CONTINGENCIA(F)*/",
    "           /*CRITERIO-DENEGADO(I)*/ AND nf.situacao = 'G' /*CRITERIO-DENEGADO(F)*/",
    "           /*CRITERIO-CANCELADA(I)*/ AND nf.situacao = 'C' /*CRITERIO-CANCELADA(F)*/",
    "       ) X",
    " WHERE 1 = 1",
    "   /*CRITERIO-FATURADO-02(I)*/ AND X.notas_impressas < X.notas_fiscais /*CRITERIO-FATURADO-02(F)*/",
    " ORDER BY X.numero_documento",
};

} // namespace

// These names must match the markers in kSQL letter by letter. CRITERIO-FATURADO is also the
// beginning of CRITERIO-FATURADO-02, and CRITERIO-CONTINGENCIA of
// CRITERIO-CONTINGENCIA-ANTERIORES, so a stretch is identified only with its (I) or (F) ending. A
// criterion added to the SQL needs its name here too.
QStringList TF_DocumentosInconsistentes::Criterios()
{
    return {QStringLiteral("CRITERIO-DATA-SAIDA"),
            QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
            QStringLiteral("CRITERIO-FATURADO"),
            QStringLiteral("CRITERIO-FATURADO-02"),
            QStringLiteral("CRITERIO-AUTORIZADO"),
            QStringLiteral("CRITERIO-DIGITACAO"),
            QStringLiteral("CRITERIO-PROCESSAMENTO"),
            QStringLiteral("CRITERIO-CONTINGENCIA"),
            QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"),
            QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
            QStringLiteral("CRITERIO-DENEGADO"),
            QStringLiteral("CRITERIO-CANCELADA")};
}

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* owner) : TF_Consult_Form5(owner)
{
    Q_DocumentosInconsistentes = std::make_unique<TQuery>(kDataBase);
    Q_DocumentosInconsistentes->Name(QStringLiteral("Q_DocumentosInconsistentes"));
    // Taken as plain SQL with every stretch in force, the text finds nothing, because data_saida
    // cannot both equal and precede the same date; a choice of criteria is needed.
    // CRITERIO-FATURADO-02 stands in the outer SELECT because it compares window totals of the
    // inner one: with 3 printed of 5 invoices the rows stay, with 5 of 5 none do.
    for (const char* linha : kSQL) Q_DocumentosInconsistentes->SQL.Add(QString::fromUtf8(linha));
    DS_DocumentosInconsistentes = std::make_unique<TDataSource>(Q_DocumentosInconsistentes.get());

    // The data source must exist by now, as the form description refers to it by the name given
    // here.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDocumentosInconsistentes), QStringLiteral("shipping/U_DocumentosInconsistentes.dfm"),
                 {{QStringLiteral("DS_DocumentosInconsistentes"), DS_DocumentosInconsistentes.get()}})
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1);

    DoCreate();
}

// The two smart pointers are destroyed after this body and before the base class, the data source
// first because it is declared last. The grid view has to be detached here, while both sides still
// exist.
TF_DocumentosInconsistentes::~TF_DocumentosInconsistentes()
{
    BeforeDestruction();
    // The view goes with the form's components; it must not outlive its data source.
    cxGrid1DBTableView1->DataController.DataSource(nullptr);
}

void TF_DocumentosInconsistentes::B_LocalizaClick(TObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    TQuery& q = *Q_DocumentosInconsistentes;
    // With no open query, no rows or no billing screen there is nothing to hand over, so the form
    // just closes and key 99 keeps its content.
    if (!q.Active() || q.IsEmpty() || !ContextoRomaneioAtual()) {
        Close();
        return;
    }

    // The billing screen's search lists the load lists under key 99 while it shows
    // the dashboard's documents; one row per load list is enough.
    LimpaClausulaIn(99);
    // The set lets a load list through once: rows of lists 10, 10 and 12 insert 10 and 12. Rows
    // with a null load list are skipped.
    std::set<double> romaneios;
    q.DisableControls();
    try {
        q.First();
        while (!q.Eof()) {
            const TField& romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
            if (!romaneio.IsNull() && romaneios.insert(romaneio.AsFloat()).second)
                InsereClausulaIn(99, Variant(romaneio.AsFloat()));
            q.Next();
        }
        // Back to a real row, since the loop ends past the last one and the dates are read from
        // the current row below.
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();

    // Both dates are window values over the whole result, so the first row carries the same pair
    // as the others.
    const TDateTime menorData = q.FieldByName(QStringLiteral("MENOR_DATA")).AsDateTime();
    const TDateTime maiorData = q.FieldByName(QStringLiteral("MAIOR_DATA")).AsDateTime();

    ContextoRomaneio& fat = *ContextoRomaneioAtual();
    fat.cbPendentes->Checked(true);
    fat.cbAptosFaturar->Checked(true);
    fat.cbFaturados->Checked(true);
    fat.cbAutorizados->Checked(true);
    // Set before the click so that the search already runs with it.
    fat.exibindoNotasPaineis = 1;
    fat.B_Localiza->Click();
    // The search may have been driven through handlers that reset the flag.
    fat.exibindoNotasPaineis = 1;
    // The range is filled in after the click, so the search started above did not read these two
    // dates.
    fat.DataInicial->Date(menorData);
    fat.DataFinal->Date(maiorData);
    Close();
}

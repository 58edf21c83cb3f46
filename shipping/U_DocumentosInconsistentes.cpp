#include "shipping/U_DocumentosInconsistentes.h"
#include "billing/U_Faturamento.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <set>

namespace {
const char* const kDescricaoDocumentosInconsistentes =
#include "shipping/U_DocumentosInconsistentes.dfm.inc"
    ;

// Each optional criterion is a named stretch; the dashboard switches on the ones of
// the count the user clicked (the rest stay as comments, parameters included).
const char* const kSQL[] = {
    "SELECT X.*",
    "  FROM (SELECT NVL(NF.MODELO, CP.MODELO_DOCUMENTO) MODELO_DOCUMENTO,",
    "               DECODE(NVL(NF.MODELO, CP.MODELO_DOCUMENTO), '65', 'NFCE', 'NFE') ESPECIE,",
    "               NS.SERIE,",
    "               NS.NOTA_SAIDA,",
    "               RO.SEQUENCIAL_ROMANEIO,",
    "               NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF') DESC_SITUACAO,",
    "               NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESC_FORMA_EMISSAO,",
    "               DECODE(NVL(PE.REENTREGA, 0), 0, 'Não', 'Sim') REENTREGA,",
    "               PE.CODIGO_CLIENTE CODIGO_DESTINATARIO,",
    "               CL.RAZAO_SOCIAL NOME_DESTINATARIO,",
    "               NS.DATA_EMISSAO,",
    "               COUNT(*) OVER () NOTAS_FISCAIS,",
    "               SUM(CASE WHEN NS.SITUACAO IN ('C', 'R', 'I') THEN 1 ELSE 0 END) OVER () NOTAS_IMPRESSAS,",
    "               MIN(TRUNC(RO.DATA)) OVER () MENOR_DATA,",
    "               MAX(TRUNC(RO.DATA)) OVER () MAIOR_DATA",
    "          FROM NORVA_VEN.ROMANEIO RO,",
    "               NORVA_MAT.NOTA_SAIDA NS,",
    "               NORVA_NFE.NOTA_FISCAL NF,",
    "               NORVA_VEN.PEDIDO PE,",
    "               NORVA_VEN.CATEGORIA_PEDIDO CP,",
    "               NORVA_FIN.CLIENTE CL",
    "         WHERE NS.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO",
    "           AND NS.ORIGEM = 'A'",
    "           AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    "           AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
    "           AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
    "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO",
    "           AND CL.CODIGO_CLIENTE(+) = PE.CODIGO_CLIENTE",
    "           /*CRITERIO-DATA-SAIDA(I)*/ AND NS.DATA_SAIDA = :DATA_FATURAMENTO /*CRITERIO-DATA-SAIDA(F)*/",
    "           /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND NS.DATA_SAIDA < :DATA_FATURAMENTO /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/",
    "           /*CRITERIO-EMISSAO-NORMAL(I)*/ AND NF.FORMA_EMISSAO = 1 /*CRITERIO-EMISSAO-NORMAL(F)*/",
    "           /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/",
    "           /*CRITERIO-FATURADO(I)*/ AND PE.SITUACAO = 'F' /*CRITERIO-FATURADO(F)*/",
    "           /*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' /*CRITERIO-AUTORIZADO(F)*/",
    "           /*CRITERIO-DIGITACAO(I)*/ AND NF.SITUACAO = 'D' /*CRITERIO-DIGITACAO(F)*/",
    "           /*CRITERIO-PROCESSAMENTO(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-PROCESSAMENTO(F)*/",
    "           /*CRITERIO-CONTINGENCIA(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-CONTINGENCIA(F)*/",
    "           /*CRITERIO-DENEGADO(I)*/ AND NF.SITUACAO = 'G' /*CRITERIO-DENEGADO(F)*/",
    "           /*CRITERIO-CANCELADA(I)*/ AND NF.SITUACAO = 'C' /*CRITERIO-CANCELADA(F)*/",
    "       ) X",
    " WHERE 1 = 1",
    "   /*CRITERIO-FATURADO-02(I)*/ AND X.NOTAS_IMPRESSAS < X.NOTAS_FISCAIS /*CRITERIO-FATURADO-02(F)*/",
    " ORDER BY X.NOTA_SAIDA",
};

} // namespace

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
    Q_DocumentosInconsistentes = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    Q_DocumentosInconsistentes->Name(QStringLiteral("Q_DocumentosInconsistentes"));
    for (const char* linha : kSQL) Q_DocumentosInconsistentes->SQL.Add(QString::fromUtf8(linha));
    DS_DocumentosInconsistentes = std::make_unique<TDataSource>(Q_DocumentosInconsistentes.get());

    TFormBuilder(*this, QString::fromUtf8(kDescricaoDocumentosInconsistentes), QStringLiteral("shipping/U_DocumentosInconsistentes.dfm"),
                 {{QStringLiteral("DS_DocumentosInconsistentes"), DS_DocumentosInconsistentes.get()}})
        .Bind(QStringLiteral("cxGrid1"), cxGrid1)
        .Bind(QStringLiteral("cxGrid1DBTableView1"), cxGrid1DBTableView1);

    DoCreate();
}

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
    if (!q.Active() || q.IsEmpty() || !F_Faturamento) {
        Close();
        return;
    }

    // The billing screen's search lists the load lists under key 99 while it shows
    // the dashboard's documents; one row per load list is enough.
    LimpaClausulaIn(99);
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
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();

    const TDateTime menorData = q.FieldByName(QStringLiteral("MENOR_DATA")).AsDateTime();
    const TDateTime maiorData = q.FieldByName(QStringLiteral("MAIOR_DATA")).AsDateTime();

    TF_Faturamento& fat = *F_Faturamento;
    fat.cbPendentes->Checked(true);
    fat.cbAptosFaturar->Checked(true);
    fat.cbFaturados->Checked(true);
    fat.cbAutorizados->Checked(true);
    fat.exibindoNotasPaineis = 1;
    fat.B_Localiza->Click();
    // The search may have been driven through handlers that reset the flag.
    fat.exibindoNotasPaineis = 1;
    fat.DataInicial->Date(menorData);
    fat.DataFinal->Date(maiorData);
    Close();
}

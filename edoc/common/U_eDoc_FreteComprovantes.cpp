/*
 * Sorts the selected invoices into those that may have a delivery receipt and those that may not,
 * and builds the report parts that receipts and stub lists share. The sorting comes first, because
 * it can rewrite the selection under key 1 that the reports read afterwards. The other report
 * functions only set up a report, band or label handed in by the caller. The text of the due dates
 * is made later, while the report prints.
 */
#include "edoc/common/U_eDoc_FreteComprovantes.h"

#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QStringList>

// The join drops an invoice that has no category, and NVL turns a null flag into 0.
// GeraDocumentoSemValidadeFiscal therefore answers 0 in both cases.
const char* const kSqlSemValidadeFiscalComprovante =
    "SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO";

// The row order is the printed order: PreencheVencimentosComprovante joins the titles as they
// come, earliest due date first and equal dates by number.
const char* const kSqlComprovanteTitulos =
    "SELECT TR.NUMERO_TITULO, TR.DATA_VENCIMENTO, TR.VALOR\n"
    "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR, NORVA_MAT.NOTA_SAIDA NS\n"
    " WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY TR.DATA_VENCIMENTO, TR.NUMERO_TITULO";

short GeraDocumentoSemValidadeFiscal(double idNotaFiscal)
{
    auto q = Prepara(QString::fromUtf8(kSqlSemValidadeFiscalComprovante));
    q->Name(QStringLiteral("Q_SemValidadeFiscal"));
    q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(idNotaFiscal);
    q->Open();
    if (q->IsEmpty()) return 0;
    return short(q->FieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).AsInteger());
}

bool SeparaComprovantesImprimiveis(TQuery& sel, const std::function<short(double)>& semValidade, QList<Variant>& mantidos)
{
    QStringList excluidos;
    mantidos.clear();
    for (sel.First(); !sel.Eof(); sel.Next()) {
        const QString situacao = sel.FieldByName(QStringLiteral("situacao")).AsString();
        const Variant id = sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant();
        // The category is asked last, so `semValidade` runs only for invoices that fail the other
        // two tests. With situation "D", emission form 1 and answer 0 the invoice is left out;
        // with emission form 2 or answer 1 it is kept.
        const bool fora = situacao != QStringLiteral("A") && situacao != QStringLiteral("C")
                          && sel.FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 1 && semValidade(id.ToDouble()) == 0;
        if (fora) excluidos << sel.FieldByName(QStringLiteral("numero_documento")).AsString();
        else mantidos << id;
    }
    // With no invoice left out, key 1 already matches `mantidos` and stays untouched.
    if (excluidos.isEmpty()) return true;
    QString texto = QStringLiteral("Os Documentos ") + excluidos.join(QStringLiteral(", "))
                    + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!mantidos.isEmpty()) texto += QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");
    MessageDlg(texto, mtWarning, mbOK);
    // Leaves before key 1 is emptied, so a wholly refused selection stays as the user made it.
    if (mantidos.isEmpty()) return false;
    // The receipts and the stub list read the selection: only what remains.
    LimpaClausulaIn(1);
    for (const Variant& id : mantidos) InsereClausulaIn(1, id);
    return true;
}

void PreencheVencimentosComprovante(TRpLabel* rotulo, TQuery* titulos)
{
    // The handler keeps the pointer and reads the rows at each print of the label, so `titulos`
    // must outlive the report run and be open on the invoice being printed. A closed query gives
    // an empty text.
    rotulo->OnPrint = [titulos](TRpPrintable*, QString& valor) {
        QStringList partes;
        if (titulos->Active())
            for (titulos->First(); !titulos->Eof(); titulos->Next())
                partes << titulos->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral(" ")
                              + FormatDateTime(QStringLiteral("dd/mm/yyyy"), titulos->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime())
                              + QStringLiteral(" R$ ") + FormatFloat(QStringLiteral("#,0.00"), titulos->FieldByName(QStringLiteral("VALOR")).AsFloat());
        valor = partes.join(QStringLiteral("; "));
    };
}

void PreparaRelatorioComprovante(TppReport& r, const QString& titulo)
{
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.ReportTitle = titulo;
    r.ShowPrintDialog = false;
}

// `altura` sizes only the stub itself; the title and group heights are fixed. `romaneio` is purely
// an output, so whatever the caller had in it is replaced.
TRpBand* BandasRelacaoCanhotos(TppReport& r, double altura, TRpGroupBand*& romaneio)
{
    TRpBand* titulo = r.AddBand(rbTitle);
    titulo->Height = 8;
    RpRotulo(titulo, QStringLiteral("Relação de Canhotos"), 70, 1, 60, true)->Font.Size = 10;
    romaneio = r.AddGroup(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    romaneio->Height = 6;
    RpRotulo(romaneio, QStringLiteral("Romaneio:"), 0, 1, 20, true);
    TRpBand* canhoto = r.AddBand(rbDetail);
    canhoto->Height = altura;
    canhoto->Frame = true;
    RpRotulo(canhoto, QStringLiteral("DATA DE RECEBIMENTO"), 1, 1, 40, true);
    RpRotulo(canhoto, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 45, 1, 80, true);
    RpRotulo(canhoto, QStringLiteral("NF-e"), 160, 1, 20, true);
    return canhoto;
}

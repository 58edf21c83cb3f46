// The title window's pages: what entering each page opens (comments, conversions,
// Serasa/PEFIN, commission transfers, the bordereau mark), the locks every page change
// refreshes, and the parameters of the exchange summary.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

using namespace titulo_receber;
using TF = TF_Titulo_Receber_Novo_Detalhe;

void TF::PageControl1Change(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    TTabSheet* pagina = PageControl1->ActivePage();
    // 1. The commission-transfer panel starts out of the way on every page.
    pnlComissaoTransferida->Align(alNone);
    pnlComissaoTransferida->Height(0);
    if (pagina == TabSheet6) {
        // 2. Comments.
        ReabreConsulta(Q_Comentario, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
    } else if (pagina == TabConversao) {
        // 4. Conversions: the origins of every conversion of the title, the destinations
        //    of the last one.
        ReabreConsulta(Q_Conversao, {{"sequencial_titulo_receber", chave}});
        LimpaClausulaIn(50);
        Variant ultima = Variant(Null);
        for (Q_Conversao.First(); !Q_Conversao.Eof(); Q_Conversao.Next()) {
            ultima = Q_Conversao.FieldValues(QStringLiteral("ID_CONVERSAO_RECEBER"));
            InsereClausulaIn(50, Variant(Numero(ultima)));
        }
        Q_Origem.Close();
        Q_Origem.Open();
        ReabreConsulta(Q_Destino, {{"id_conversao_receber", ultima}});
    } else if (pagina == TabSerasa) {
        // 5. Serasa/PEFIN.
        ReabreConsulta(Q_OrigemSerasa, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
        ReabreConsulta(Q_BoletoSerasa, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
    } else if (pagina == TabSheet8) {
        // 6. Titles that took this title's commission in a conversion.
        ReabreConsulta(Q_Comissao_Transferida, {{"p_sequencial_titulo_origem", chave}});
        if (!Q_Comissao_Transferida.IsEmpty()) {
            pnlComissaoTransferida->Align(alClient);
            QString lista;
            for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
                lista += TextoCampo(Q_Comissao_Transferida, QStringLiteral("numero_titulo")) + QStringLiteral(", chave ") +
                         TextoCampo(Q_Comissao_Transferida, QStringLiteral("sequencial_titulo_receber")) + QLatin1Char('\r');
            lbTitulosComissao->Caption(lista);
        }
    }
    // 8. The instruction locks.
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
    // 9. A consultation of the charging parameters keeps everything shut.
    if (tela_.ConsultaParametrosCobranca)
        TravaConsultaCobranca();
    else if (!TextoCampo(t, QStringLiteral("supplier_codigo_autorizacao")).isEmpty())
        for (TButton* b : {btnAtualizar, btnComplementar, btnSubstituir}) b->Enabled(false);
    // 10. A settled title has no rate of today.
    if (NumeroCampo(t, QStringLiteral("VALOR_ABERTO")) == 0 &&
        (NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_N")) > 0 || NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E2")) > 0 ||
         NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E1")) > 0) &&
        t.FindField(QStringLiteral("COTACAO_HOJE")))
        GravaCampo(t, QStringLiteral("COTACAO_HOJE"), 0.0);
}

void TF::Q_CotacaoBeforeOpen(TDataSet*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const auto p = [&](const char* n) -> TParam& { return Q_Cotacao.ParamByName(QString::fromLatin1(n)); };
    p("HOJE").AsDateTime(TDateTime(std::floor(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsFloat())));
    p("ORIGEM").AsString(AdrockDBRadioGroup1->Value());
    p("VALOR").Value(t.FieldValues(QStringLiteral("VALOR")));
    p("CODIGO_INDICE").Value(t.FieldValues(QStringLiteral("CODIGO_INDICE")));
    p("COTACAO_HOJE").Value(t.FieldValues(QStringLiteral("COTACAO_HOJE")));
    p("SEQUENCIAL_TITULO_RECEBER").Value(t.FieldValues(QStringLiteral("CHAVE")));
    p("VALOR_LIQUIDO_E1").AsFloat(NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E1")));
    p("VALOR_LIQUIDO_E2").AsFloat(NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E2")));
    p("VALOR_TOTAL").Value(t.FieldValues(QStringLiteral("VALOR_TOTAL_CONVERTIDO")));
}

// The payment side of billed loads on the native screen: the card pre-authorisations of
// the orders (checked, then captured after the send), the Supplier Pay steps that the
// database package runs against the credit service, and the boletos of the invoices,
// through the boleto form or through PlugBoleto by the account's remittance kind.
//
// A failure of one invoice is one red log line and the run goes on; an invoice whose
// card or Supplier Pay step fails after its authorisation goes back to 'P', so that
// resolving it runs the step again.
#include "edoc/common/U_IntegracoesCarga.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_PlugBoletoCarga.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "services/integrations/U_CieloCheckout.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QThread>

namespace {

// The orders of the selected, authorised invoices paid by card through the checkout API.
const QStringList kSqlVendasCartaoNativo{
    QStringLiteral("SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, PE.SEQUENCIAL_PEDIDO,"),
    QStringLiteral("       EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PE, NORVA_FIN.ESPECIE_COBRANCA EC"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)"),
    QStringLiteral("   AND NF.SITUACAO = 'A'"),
    QStringLiteral("   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = PE.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1"),
};

// The order's pre-authorisation events, newest first.
const QStringList kSqlHistoricoTransacaoCartaoNativo{
    QStringLiteral("SELECT H.ID_HISTORICO_TRANSACAO_CARTAO, H.SEQUENCIAL_PEDIDO, H.OPERACAO, H.DATA, H.VIGENCIA_AUTORIZACAO, H.VALOR,"),
    QStringLiteral("       H.STATUS, DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado',"),
    QStringLiteral("                        6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback') DESCRICAO_STATUS,"),
    QStringLiteral("       H.LINK_PREAUTORIZACAO, H.MOTIVO, H.BANDEIRA, H.CODIGO_AUTORIZACAO, H.DATA_EVENTO"),
    QStringLiteral("  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H"),
    QStringLiteral(" WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'F'"),
    QStringLiteral(" ORDER BY H.DATA DESC, H.ID_HISTORICO_TRANSACAO_CARTAO DESC"),
};

QString TraduzFalhaPagamentoNativo(const std::exception& e) { return TraduzMensagemErro(ExceptionText(e)); }

} // namespace

std::function<std::unique_ptr<TCieloCheckout>(TComponent*)> TF_eDoc_Nativo::CriaCieloCheckout = [](TComponent* dono) {
    return std::make_unique<TCieloCheckout>(dono);
};

void TF_eDoc_Nativo::criarConsultasPagamentos()
{
    Q_VendasCartao = NovaConsultaEdoc(this, "Q_VendasCartao", kSqlVendasCartaoNativo);
    Q_HistoricoTransacaoCartao = NovaConsultaEdoc(this, "Q_HistoricoTransacaoCartao", kSqlHistoricoTransacaoCartaoNativo);
    Q_Documentos_Financeiros = NovaConsultaEdoc(this, "Q_Documentos_Financeiros", SqlDocumentosFinanceiros());
    Q_HomologacaoBoletos = NovaConsultaEdoc(this, "Q_HomologacaoBoletos", SqlTitulosBoletoDocumentos());
    Q_TipoRemessa = NovaConsultaEdoc(this, "Q_TipoRemessa", SqlTipoRemessaContaDocumentos());
    Q_NotasPlugBoleto = NovaConsultaEdoc(this, "Q_NotasPlugBoleto", SqlNotasPlugBoletoCarga());
    Q_NotaSaidaPlugBoleto = NovaConsultaEdoc(this, "Q_NotaSaidaPlugBoleto", SqlNotaSaidaPlugBoletoCarga());
    Q_Obs_Bancos = NovaConsultaEdoc(this, "Q_Obs_Bancos", SqlObsBancosPlugBoletoCarga());
    Q_SolicitaPlugBoleto = NovaConsultaEdoc(this, "Q_SolicitaPlugBoleto", SqlSolicitaPlugBoletoCarga());
    Q_NotasPlugBoleto->BeforeOpen = [this](TDataSet* d) { Q_NotasPlugBoletoBeforeOpen(d); };
    Q_NotaSaidaPlugBoleto->BeforeOpen = [this](TDataSet* d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
    Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet* d) { Visi(d); };
    Q_Obs_Bancos->BeforeOpen = [this](TDataSet* d) { Q_Obs_BancosBeforeOpen(d); };
    Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet* d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
}

// ---------------------------------------------------------------- card pre-authorisations

void TF_eDoc_Nativo::validarPreAutorizacoesCartao()
{
    Q_VendasCartao->Close();
    Q_VendasCartao->Open();
    if (Q_VendasCartao->IsEmpty()) return;
    std::unique_ptr<TCieloCheckout> checkout = CriaCieloCheckout(this);
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            validarPreAutorizacaoCartao(*checkout);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            setarNFeEmProcessamento(id);
            exibirLog(TraduzFalhaPagamentoNativo(e), clRed);
        }
    }
}

// The pre-authorisation of the current card sale against the newest history event: it
// must still hold, be paid or authorised, and cover the invoice total.
void TF_eDoc_Nativo::validarPreAutorizacaoCartao(TCieloCheckout& checkout)
{
    const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
    const QString pedido = Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...")
                  + Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
              clBlack);
    QString json;
    const QString resultado = checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, json);
    if (resultado != QStringLiteral("OK")) throw Exception(resultado);
    Q_HistoricoTransacaoCartao->Close();
    Q_HistoricoTransacaoCartao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(
        Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    Q_HistoricoTransacaoCartao->Open();
    Q_HistoricoTransacaoCartao->First();
    const TField& vigencia = Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    const int status = Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("STATUS")).AsInteger();
    const double total = Q_VendasCartao->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    const double autorizado = Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("VALOR")).AsFloat();
    // A pre-authorisation without a validity (or no history row at all) holds nothing.
    if (vigencia.IsNull() || DataServidor() > vigencia.AsDateTime()) {
        setarNFeEmProcessamento(id);
        exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!"), clRed);
    } else if (status != 2 && status != 7) {
        setarNFeEmProcessamento(id);
        exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" está com status (")
                      + Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("DESCRICAO_STATUS")).AsString() + QStringLiteral(")"),
                  clRed);
    } else if (std::llround(total * 100) > std::llround(autorizado * 100)) {
        // Compared in cents: an invoice equal to the pre-authorised amount passes.
        setarNFeEmProcessamento(id);
        exibirLog(QStringLiteral("O Valor da Nota Fiscal (") + FormatFloat(QStringLiteral("#,##0.00"), total)
                      + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (")
                      + FormatFloat(QStringLiteral("#,##0.00"), autorizado) + QStringLiteral(")"),
                  clRed);
    }
}

void TF_eDoc_Nativo::capturarTransacoesCartao()
{
    Q_VendasCartao->Close();
    Q_VendasCartao->Open();
    if (Q_VendasCartao->IsEmpty()) return;
    std::unique_ptr<TCieloCheckout> checkout = CriaCieloCheckout(this);
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...")
                          + Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      clBlack);
            QString json;
            const QString resultado =
                checkout->CapturarTransacao(Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString(), json);
            if (resultado != QStringLiteral("OK")) throw Exception(resultado);
            exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), clGreen);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            setarNFeEmProcessamento(id);
            exibirLog(TraduzFalhaPagamentoNativo(e), clRed);
        }
    }
}

// ---------------------------------------------------------------- Supplier Pay

// The steps are the manager screen's too; this screen gives them its log and its 'P' update.
void TF_eDoc_Nativo::validarPreAutorizacoesSupplierPay()
{
    IntegracoesCarga::validarPreAutorizacoesSupplier([this](const QString& t, TColor c) { exibirLog(t, c); });
}

void TF_eDoc_Nativo::enviarFaturamentoSupplierPay()
{
    IntegracoesCarga::enviarFaturamentoSupplier([this](const QString& t, TColor c) { exibirLog(t, c); },
                                                [this](double id) { setarNFeEmProcessamento(id); });
}

void TF_eDoc_Nativo::solicitarBoletosSupplierPay()
{
    IntegracoesCarga::solicitarBoletosSupplier([this](const QString& t, TColor c) { exibirLog(t, c); });
}

void TF_eDoc_Nativo::cancelarFaturamentoSupplierPay(double id_nota_fiscal)
{
    IntegracoesCarga::cancelarFaturamentoSupplier(id_nota_fiscal, [this](const QString& t, TColor c) { exibirLog(t, c); },
                                                  [this](double id) { setarNFeEmProcessamento(id); });
}

namespace {

TConsultasPlugBoletoCarga PlugBoletoNativo(TF_eDoc_Nativo& t)
{
    return ConsultasPlugBoletoDaTela(t, t.Q_ParametrosPlugBoleto, [&t] { return t.abaRomaneioAtiva(); },
                                     [&t] { return t.TabSheetNFe->TabVisible() && t.PageControl1->ActivePage() == t.TabSheetNFe; });
}

} // namespace

// ---------------------------------------------------------------- boletos

void TF_eDoc_Nativo::gerarBoletosAposEnvio(TQuery* selecao)
{
    GeraBoletosAposEnvioCarga(
        *selecao, [this] { return buscarTipoRemessaBoleto(); },
        [this, selecao](TOperacaoBoleto op) { gerarBoletosNotas(selecao, op == opReenviar ? 1 : 0); },
        [this] { incluirBoletosPlugBoleto(); });
}

// The remittance kind of the first title's default account.
QString TF_eDoc_Nativo::buscarTipoRemessaBoleto()
{
    abrirNotasPlugBoleto();
    abrirTitulosPlugBoleto();
    return TipoRemessaPlugBoletoCarga(PlugBoletoNativo(*this));
}

void TF_eDoc_Nativo::gerarBoletosNotas(TQuery* selecao, int operacao)
{
    TBoletosEnvioCarga c;
    c.documentosFinanceiros = Q_Documentos_Financeiros;
    c.tipoRemessa = [this] { return buscarTipoRemessaBoleto(); };
    c.verificaTitulos = [this] { return verificaHomologacaoBoletosNotas(); };
    c.log = [this](const QString& texto, TColor cor) { exibirLog(texto, cor); };
    GeraBoletosNotasEnviadasCarga(*selecao, operacao == 1 ? opReenviar : opEnviar, c);
}

bool TF_eDoc_Nativo::verificaHomologacaoBoletosNotas() { return VerificaTitulosBoletoDocumentos(*Q_HomologacaoBoletos); }

// ---------------------------------------------------------------- PlugBoleto


void TF_eDoc_Nativo::incluirBoletosPlugBoleto() { RegistraBoletosPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::abrirNotasPlugBoleto() { AbreNotasPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::abrirTitulosPlugBoleto() { AbreTitulosPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::gerarNossoNumero(double titulo) { GeraNossoNumeroPlugBoletoCarga(titulo); }
void TF_eDoc_Nativo::solicitarBoletosPlugBoleto() { SolicitaBoletosPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::fecharConsultasPlugBoleto() { FechaConsultasPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::Q_NotasPlugBoletoBeforeOpen(TDataSet*) { ColocaRomaneiosPlugBoletoCarga(Q_Romaneio); }

void TF_eDoc_Nativo::Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet*)
{
    Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .AsFloat(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() : 0);
}

void TF_eDoc_Nativo::Visi(TDataSet*) { PreparaParametrosPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::Q_Obs_BancosBeforeOpen(TDataSet*) { PreparaObsBancosPlugBoletoCarga(PlugBoletoNativo(*this)); }
void TF_eDoc_Nativo::Q_SolicitaPlugBoletoBeforeOpen(TDataSet*) { ColocaTitulosSolicitaPlugBoletoCarga(PlugBoletoNativo(*this)); }

QStringList TF_eDoc_Nativo::sqlParametrosPlugBoleto() { return SqlParametrosPlugBoletoCarga(); }

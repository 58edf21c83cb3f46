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

const QString kBasePagamentosNativo = QStringLiteral("Data_Base");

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

// The outgoing invoices of the invoices under key 7; 'S' in duplicata when the order's
// (else the invoice's) collection species is a card one, which issues no boleto.
const QStringList kSqlDocumentosFinanceirosNativo{
    QStringLiteral("SELECT NS.codigo_empresa, R.distribuir, R.sequencial_romaneio,"),
    QStringLiteral("       DECODE(NVL(ECP.TIPO, ECN.TIPO), 'CA', 'S', 'N') duplicata, NS.sequencial_nota_saida"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO PE, NORVA_FIN.ESPECIE_COBRANCA ECP,"),
    QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA ECN"),
    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"),
    QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO(+) = NS.SEQUENCIAL_ROMANEIO AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND ECP.ID_ESPECIE_COBRANCA(+) = PE.ID_ESPECIE_COBRANCA AND ECN.ID_ESPECIE_COBRANCA(+) = NS.ID_ESPECIE_COBRANCA"),
    QStringLiteral(" ORDER BY NS.sequencial_nota_saida DESC"),
};

// The titles of the invoices under key 7 by species, account and Supplier Pay authorisation.
const QStringList kSqlHomologacaoBoletosNativo{
    QStringLiteral("SELECT TR.ID_ESPECIE_COBRANCA,"),
    QStringLiteral("       NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) SEQUENCIAL_CONTA_CORRENTE,"),
    QStringLiteral("       TR.SUPPLIER_CODIGO_AUTORIZACAO, MAX(CC.NUMERO_CONTA || '-' || CC.DIGITO) conta"),
    QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS,"),
    QStringLiteral("       NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC"),
    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"),
    QStringLiteral("   AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND B.CODIGO_BANCO(+) = TR.CODIGO_BANCO"),
    QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"),
    QStringLiteral(" GROUP BY TR.ID_ESPECIE_COBRANCA,"),
    QStringLiteral("          NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)),"),
    QStringLiteral("          TR.SUPPLIER_CODIGO_AUTORIZACAO"),
};

// The remittance kind of an account: "PG" for an account registered at PlugBoleto.
const QStringList kSqlTipoRemessaNativo{
    QStringLiteral("SELECT DECODE(CC.ID_CONTA_PLUGBOLETO, NULL, CC.TIPO_REMESSA, 'PG') TIPO_REMESSA"),
    QStringLiteral("  FROM NORVA_FIN.CONTA_CORRENTE CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
};

// The outgoing invoices of the load lists under key 13 and of their attached load lists.
const QStringList kSqlNotasPlugBoletoNativo{
    QStringLiteral("SELECT NS.id_nota_fiscal, NS.sequencial_nota_saida"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) IN"),
    QStringLiteral("       (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)"),
};

// The titles of the NF-e tab's current invoice.
const QStringList kSqlNotaSaidaPlugBoletoNativo{
    QStringLiteral("SELECT RT.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS"),
    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
};

// The boleto remark of the account when it uses its own, else of the bank.
const QStringList kSqlObsBancosNativo{
    QStringLiteral("SELECT DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO"),
    QStringLiteral("  FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC"),
    QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = :SEQUENCIAL_CONTA_CORRENTE"),
};

// The titles asked of PlugBoleto (key 12), with their company's CNPJ.
const QStringList kSqlSolicitaPlugBoletoNativo{
    QStringLiteral("SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, E.CGC CNPJ"),
    QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIS.EMPRESA E"),
    QStringLiteral(" WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 12)"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"),
    QStringLiteral(" ORDER BY TR.SEQUENCIAL_TITULO_RECEBER"),
};

TQuery* ConsultaPagamentoNativo(TComponent* dono, const char* nome, const QStringList& sql)
{
    auto* q = new TQuery(dono, kBasePagamentosNativo);
    q->Name(QString::fromLatin1(nome));
    q->SQL.Assign(sql);
    return q;
}

QString TraduzFalhaPagamentoNativo(const std::exception& e) { return TraduzMensagemErro(ExceptionText(e)); }

} // namespace

std::function<std::unique_ptr<TCieloCheckout>(TComponent*)> TF_eDoc_Nativo::CriaCieloCheckout = [](TComponent* dono) {
    return std::make_unique<TCieloCheckout>(dono);
};

void TF_eDoc_Nativo::criarConsultasPagamentos()
{
    Q_VendasCartao = ConsultaPagamentoNativo(this, "Q_VendasCartao", kSqlVendasCartaoNativo);
    Q_HistoricoTransacaoCartao = ConsultaPagamentoNativo(this, "Q_HistoricoTransacaoCartao", kSqlHistoricoTransacaoCartaoNativo);
    Q_Documentos_Financeiros = ConsultaPagamentoNativo(this, "Q_Documentos_Financeiros", kSqlDocumentosFinanceirosNativo);
    Q_HomologacaoBoletos = ConsultaPagamentoNativo(this, "Q_HomologacaoBoletos", kSqlHomologacaoBoletosNativo);
    Q_TipoRemessa = ConsultaPagamentoNativo(this, "Q_TipoRemessa", kSqlTipoRemessaNativo);
    Q_NotasPlugBoleto = ConsultaPagamentoNativo(this, "Q_NotasPlugBoleto", kSqlNotasPlugBoletoNativo);
    Q_NotaSaidaPlugBoleto = ConsultaPagamentoNativo(this, "Q_NotaSaidaPlugBoleto", kSqlNotaSaidaPlugBoletoNativo);
    Q_Obs_Bancos = ConsultaPagamentoNativo(this, "Q_Obs_Bancos", kSqlObsBancosNativo);
    Q_SolicitaPlugBoleto = ConsultaPagamentoNativo(this, "Q_SolicitaPlugBoleto", kSqlSolicitaPlugBoletoNativo);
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
    QString json, resultado;
    checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, json, resultado);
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
    if (!vigencia.IsNull() && DataServidor() > vigencia.AsDateTime()) {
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
            const QString resultado =
                checkout->CapturarTransacao(Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString());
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

// ---------------------------------------------------------------- boletos

void TF_eDoc_Nativo::gerarBoletosAposEnvio(TQuery* selecao)
{
    selecao->Close();
    selecao->Open();
    const QString tipo = buscarTipoRemessaBoleto();
    if (tipo == QStringLiteral("SM")) {
        selecao->First();
        gerarBoletosNotas(selecao, selecao->FieldByName(QStringLiteral("linha_digitavel")).AsString().trimmed().isEmpty() ? 0 : 1);
    } else if (tipo == QStringLiteral("PM") || tipo == QStringLiteral("PA") || tipo == QStringLiteral("PG")) {
        incluirBoletosPlugBoleto();
    }
}

QString TF_eDoc_Nativo::buscarTipoRemessaBoleto()
{
    abrirNotasPlugBoleto();
    abrirTitulosPlugBoleto();
    QString tipo;
    if (Q_ParametrosPlugBoleto->Active() && !Q_ParametrosPlugBoleto->IsEmpty()) {
        Q_ParametrosPlugBoleto->First();
        Q_TipoRemessa->Close();
        Q_TipoRemessa->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .AsFloat(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
        Q_TipoRemessa->Open();
        if (!Q_TipoRemessa->IsEmpty()) tipo = Q_TipoRemessa->FieldByName(QStringLiteral("TIPO_REMESSA")).AsString().trimmed();
        Q_TipoRemessa->Close();
    }
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

void TF_eDoc_Nativo::gerarBoletosNotas(TQuery* selecao, int operacao)
{
    try {
        LimpaClausulaIn(7);
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            if (selecao->FieldByName(QStringLiteral("SITUACAO")).AsString().startsWith(QLatin1Char('A')))
                InsereClausulaIn(7, selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
        Q_Documentos_Financeiros->Close();
        Q_Documentos_Financeiros->Open();
        LimpaClausulaIn(9);
        bool possuiBoleto = false;
        for (Q_Documentos_Financeiros->First(); !Q_Documentos_Financeiros->Eof(); Q_Documentos_Financeiros->Next()) {
            if (Q_Documentos_Financeiros->FieldByName(QStringLiteral("duplicata")).AsString() == QStringLiteral("S")) continue;
            InsereClausulaIn(9, Q_Documentos_Financeiros->FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant());
            possuiBoleto = true;
        }
        if (!possuiBoleto || buscarTipoRemessaBoleto() != QStringLiteral("SM")) return;
        selecao->Last();
        const double empresa = selecao->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        if (!verificaHomologacaoBoletosNotas()) {
            LimpaClausulaIn(7);
            LimpaClausulaIn(9);
            return;
        }
        // The boleto form logs the start and the outcome here, clears keys 7 and 9 and
        // is released whatever happens; a title with a boleto already is not sent again.
        GeraBoletosEnvioEdoc(empresa, operacao == 1 ? opReenviar : opEnviar);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

bool TF_eDoc_Nativo::verificaHomologacaoBoletosNotas()
{
    Q_HomologacaoBoletos->Close();
    Q_HomologacaoBoletos->Open();
    if (Q_HomologacaoBoletos->IsEmpty()) return false;
    for (Q_HomologacaoBoletos->First(); !Q_HomologacaoBoletos->Eof(); Q_HomologacaoBoletos->Next()) {
        // Supplier Pay issues the boletos of the titles it authorised.
        if (!Q_HomologacaoBoletos->FieldByName(QStringLiteral("supplier_codigo_autorizacao")).AsString().trimmed().isEmpty()) continue;
        if (!VerificaHomologacaoBoleto(Q_HomologacaoBoletos->FieldByName(QStringLiteral("conta")).AsString(), true,
                                       Q_HomologacaoBoletos->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(),
                                       Q_HomologacaoBoletos->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- PlugBoleto

void TF_eDoc_Nativo::incluirBoletosPlugBoleto()
{
    struct TFechaPlugBoletoNativo {
        TF_eDoc_Nativo& tela;
        ~TFechaPlugBoletoNativo()
        {
            try {
                for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
            } catch (...) {
                // The keys are cleared again by the next step that fills them.
            }
            tela.fecharConsultasPlugBoleto();
        }
    } fecha{*this};
    abrirNotasPlugBoleto();
    abrirTitulosPlugBoleto();
    if (!Q_ParametrosPlugBoleto->Active() || Q_ParametrosPlugBoleto->IsEmpty()) return;
    Q_ParametrosPlugBoleto->First();
    const TField& nossoNumero = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
    if (nossoNumero.IsNull() || nossoNumero.AsString().trimmed() == QStringLiteral(".")) {
        std::vector<double> titulos;
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
            titulos.push_back(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
        for (double titulo : titulos) gerarNossoNumero(titulo);
        abrirTitulosPlugBoleto();
    }
    RichProgresso->Lines().Add(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
    {
        TCursorGuard ampulheta(crHourGlass);
        Q_ParametrosPlugBoleto->First();
        enviarBoletosPlugBoleto(nullptr, *Q_ParametrosPlugBoleto, *Q_Obs_Bancos, RichProgresso);
        QThread::msleep(150);
    }
    solicitarBoletosPlugBoleto();
}

void TF_eDoc_Nativo::abrirNotasPlugBoleto()
{
    if (abaRomaneioAtiva()) {
        Q_NotasPlugBoleto->Close();
        Q_NotasPlugBoleto->Open();
    } else if (TabSheetNFe->TabVisible() && PageControl1->ActivePage() == TabSheetNFe) {
        Q_NotaSaidaPlugBoleto->Close();
        Q_NotaSaidaPlugBoleto->Open();
    }
}

void TF_eDoc_Nativo::abrirTitulosPlugBoleto()
{
    Q_ParametrosPlugBoleto->Close();
    // The kept text: every opening appends its own ordering to it.
    Q_ParametrosPlugBoleto->SQL.Text(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->Open();
}

void TF_eDoc_Nativo::gerarNossoNumero(double titulo)
{
    TQuery q(kBasePagamentosNativo);
    q.SQL.Add(QStringLiteral("BEGIN NORVA_FIN.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); END;"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(titulo);
    TOwnTransaction tx(q.Database());
    try {
        q.ExecSQL();
        tx.Commit();
    } catch (const EAbort&) {
        tx.Rollback();
        throw;
    } catch (const std::exception&) {
        // A title without a new number is reported by the PlugBoleto client.
        tx.Rollback();
    }
}

void TF_eDoc_Nativo::solicitarBoletosPlugBoleto()
{
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->Open();
    if (Q_SolicitaPlugBoleto->IsEmpty()) return;
    consultarBoletosPlugBoleto(this, *Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    Q_SolicitaPlugBoleto->First();
    TF_eDocImpressaoBoleto boleto(Application);
    boleto.ImprimeBoletoGerado(Q_SolicitaPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(), true);
}

void TF_eDoc_Nativo::fecharConsultasPlugBoleto()
{
    for (TQuery* q : {Q_SolicitaPlugBoleto, Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_Obs_Bancos}) q->Close();
}

void TF_eDoc_Nativo::Q_NotasPlugBoletoBeforeOpen(TDataSet*)
{
    LimpaClausulaIn(13);
    if (!Q_Romaneio->Active()) return;
    const TBookmark atual = Q_Romaneio->GetBookmark();
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
        InsereClausulaIn(13, Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsVariant());
    Q_Romaneio->GotoBookmark(atual);
}

void TF_eDoc_Nativo::Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet*)
{
    Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .AsFloat(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() : 0);
}

// The titles' criterion follows the tab: the load lists' outgoing invoices (key 9) or
// the current invoice's titles (key 10).
void TF_eDoc_Nativo::Visi(TDataSet*)
{
    if (abaRomaneioAtiva()) {
        LimpaClausulaIn(9);
        if (Q_NotasPlugBoleto->Active())
            for (Q_NotasPlugBoleto->First(); !Q_NotasPlugBoleto->Eof(); Q_NotasPlugBoleto->Next())
                InsereClausulaIn(9, Q_NotasPlugBoleto->FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant());
        HabilitaTrechosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-00")}, false);
        HabilitaTrechosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-01")}, true);
    } else if (TabSheetNFe->TabVisible() && PageControl1->ActivePage() == TabSheetNFe) {
        LimpaClausulaIn(10);
        if (Q_NotaSaidaPlugBoleto->Active())
            for (Q_NotaSaidaPlugBoleto->First(); !Q_NotaSaidaPlugBoleto->Eof(); Q_NotaSaidaPlugBoleto->Next())
                InsereClausulaIn(10, Q_NotaSaidaPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsVariant());
        HabilitaTrechosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-00")}, true);
        HabilitaTrechosSQL(*Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-01")}, false);
    }
    Q_ParametrosPlugBoleto->SQL.Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(Date());
}

void TF_eDoc_Nativo::Q_Obs_BancosBeforeOpen(TDataSet*)
{
    Q_Obs_Bancos->ParamByName(QStringLiteral("BANCO")).AsFloat(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat());
    Q_Obs_Bancos->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .AsFloat(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
}

void TF_eDoc_Nativo::Q_SolicitaPlugBoletoBeforeOpen(TDataSet*)
{
    LimpaClausulaIn(12);
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
        InsereClausulaIn(12, Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsVariant());
}

// One row per open title of a boleto species ('CO') to issue, with everything the
// PlugBoleto client reads. CRITERIO-00 keeps the titles under key 10, CRITERIO-01 those
// of the outgoing invoices under key 9; the account is the title's own, else its bank's
// default one.
QStringList TF_eDoc_Nativo::sqlParametrosPlugBoleto()
{
    return {
        QStringLiteral("SELECT DISTINCT T.* FROM ("),
        QStringLiteral("SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO,"),
        QStringLiteral("       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,"),
        QStringLiteral("       TR.NUMERO_TITULO_BANCO,"),
        QStringLiteral("       DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,"),
        QStringLiteral("       TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO), 'DDMMYY') DATA_VENCIMENTO_HSBC,"),
        QStringLiteral("       NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR, 1, NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE),"),
        QStringLiteral("                  NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,"),
        QStringLiteral("       TR.DESCONTO, TR.DATA_DESCONTO, TR.MORA_DIARIA, TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,"),
        QStringLiteral("       C.RAZAO_SOCIAL, REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,"),
        QStringLiteral("       NVL(C.ENDERECO_COBRANCA, C.ENDERECO) || ' - ' || NVL(C.BAIRRO_COBRANCA, C.BAIRRO) ENDERECO_BAIRRO_CLIENTE,"),
        QStringLiteral("       'CEP: ' || C.CEP_COBRANCA || ' - ' || C.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,"),
        QStringLiteral("       NVL(EC2.CEP, E.CEP) || ' ' || NVL(EC2.CIDADE, E.CIDADE) || ' ' || NVL(EC2.UF, E.UF) COMPLEMENTO_CEDENTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.ENDERECO, C.ENDERECO_COBRANCA) ENDERECO,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.BAIRRO, C.BAIRRO_COBRANCA) BAIRRO,"),
        QStringLiteral("       NORVA.SO_NUMERO(DECODE(C.ENDERECO_COBRANCA, NULL, C.CEP, C.CEP_COBRANCA)) CEP,"),
        QStringLiteral("       C.TIPO_PESSOA TIPO_INSCRICAO, C.RAZAO_SOCIAL NOME_CLIENTE,"),
        QStringLiteral("       TR.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.UF, C.UF_COBRANCA) UF,"),
        QStringLiteral("       TR.CODIGO_EMPRESA, E.CGC CNPJ, E.RAZAO_SOCIAL NOME_EMPRESA, TR.CODIGO_REPRESENTANTE, TR.CODIGO_CLIENTE,"),
        QStringLiteral("       DECODE(C.ENDERECO_COBRANCA, NULL, C.CIDADE, C.CIDADE_COBRANCA) CIDADE,"),
        QStringLiteral("       PV.VALOR_MINIMO_BOLETO, NVL(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO, PV.TAXA_ADICIONAL,"),
        QStringLiteral("       ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,"),
        QStringLiteral("       DECODE(C.UTILIZA_MORA_DIARIA, 1, C.PERCENTUAL_MORA_DIARIA, EC.PERCENTUAL_MORA_DIARIA) / 100 MORA,"),
        QStringLiteral("       LPAD(TO_CHAR(TR.CODIGO_BANCO), 3, '0') CODIGO_BANCO,"),
        QStringLiteral("       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCR.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,"),
        QStringLiteral("       EC.CARTEIRA, EC.CARTEIRA_IMPRESSAO, EC.ESPECIE_BOLETO, CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE,"),
        QStringLiteral("       DECODE(CC.IMPRIME_ENDERECO_CEDENTE, 1, EC2.ENDERECO || ',' || EC2.NUMERO || ' - ' || EC2.BAIRRO || ' - ' || EC2.CIDADE"),
        QStringLiteral("              || ' - ' || EC2.UF || ' - CEP: ' || EC2.CEP, E.ENDERECO || ' ' || E.NUMERO || ' ' || E.BAIRRO) ENDERECO_CEDENTE,"),
        QStringLiteral("       CCR.IMPRIME_SACADOR_AVALISTA, CCR.SACADOR_AVALISTA, CC.USO_BANCO_COBRANCA, CC.IMPRIME_DIGITO_VERIFICADOR,"),
        QStringLiteral("       CC.NOSSO_NUMERO_REGRA_PADRAO, CC.ACEITE_COBRANCA,"),
        QStringLiteral("       DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_EMPRESA_BANCO, CC.CODIGO_CEDENTE) CODIGO_CEDENTE,"),
        QStringLiteral("       DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_EMPRESA_BANCO, CC.DIGITO_CEDENTE) DIGITO_CEDENTE,"),
        QStringLiteral("       CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"),
        QStringLiteral("       CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.TIPO_CONTA,"),
        QStringLiteral("       NVL(CCB.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO, EC.MULTA,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.SEQ_CONTA_CORRESPONDENTE, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE,"),
        QStringLiteral("       C.INSTRUCAO COMPLEMENTO, 'Brasil' SacadoEnderecoPais, TR.ID_INTEGRACAO_PLUGBOLETO,"),
        QStringLiteral("       (SELECT NVL(SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1)"),
        QStringLiteral("                       * TO_NUMBER(NVL(REPLACE(REPLACE(I.COMPLEMENTO, ' ', ''), ',', '.'), '0'))), 0)"),
        QStringLiteral("          FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA IC"),
        QStringLiteral("         WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND IC.CODIGO_INSTRUCAO = I.CODIGO_INSTRUCAO"),
        QStringLiteral("           AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO = IC.CODIGO_INSTRUCAO"),
        QStringLiteral("                              AND IB.CODIGO_BANCO = TR.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)) DESCONTO_ABATIMENTO,"),
        QStringLiteral("       NVL(EC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(EC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"),
        QStringLiteral("       DECODE(TR.CODIGO_BANCO, 756, '001', NORVA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER)) PARCELA,"),
        QStringLiteral("       NVL(EC.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA, CC.UTILIZA_COBREBEMX, TR.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       E.EMAIL_FINANCEIRO, NVL(CC.CIP, '000') CIP,"),
        QStringLiteral("       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,"),
        QStringLiteral("       ROUND(NVL(TR.VALOR, 0) * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,"),
        QStringLiteral("       NVL(DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, CC.BOLETO_RESPONSABILIDADE, CCR.BOLETO_RESPONSABILIDADE), 'B') BOLETO_RESPONSABILIDADE,"),
        QStringLiteral("       EC.DIAS_PROTESTO, EC.CODIGO_PROTESTO codigo_protesto, CCT.CODIGO_CONVENIO_PAGAMENTO, CC.LINHA_DIGITAVEL_RECIB_PAGADOR,"),
        QStringLiteral("       'true' hibrido,"),
        QStringLiteral("       (SELECT MAX(HB.HOMOLOGADO) FROM NORVA_FIN.HOMOLOGACAO_BOLETO HB WHERE HB.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"),
        QStringLiteral("           AND HB.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)) conta_homologada,"),
        QStringLiteral("       ROUND(NVL(TR.VALOR, 0) * NVL(TR.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,"),
        QStringLiteral("       TO_CHAR(TR.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(TR.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"),
        QStringLiteral("       NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(TR.CODIGO_BANCO,"),
        QStringLiteral("           DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_EMPRESA_BANCO, CC.CODIGO_CEDENTE)"),
        QStringLiteral("           || DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_EMPRESA_BANCO, CC.DIGITO_CEDENTE)) CODIGO_CEDENTE_FORMATADO"),
        QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC,"),
        QStringLiteral("       NORVA_FIN.CONTA_CORRENTE CCB, NORVA_FIN.CONTA_CORRENTE CCR, NORVA_FIN.CONTA_CORRENTE CCT, NORVA_FIN.BANCO BCR,"),
        QStringLiteral("       NORVA_FIS.EMPRESA E, NORVA_FIS.EMPRESA EC2, NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P, NORVA_MAT.NOTA_SAIDA NS,"),
        QStringLiteral("       NORVA_VEN.PARAMETROS PV"),
        QStringLiteral(" WHERE TR.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = TR.CODIGO_BANCO"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral("   AND CCB.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND CCR.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("   AND CCT.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND BCR.CODIGO_BANCO(+) = CCR.CODIGO_BANCO"),
        QStringLiteral("   AND E.CODIGO_EMPRESA(+) = TR.CODIGO_EMPRESA AND EC2.CODIGO_EMPRESA(+) = CC.CODIGO_EMPRESA"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = TR.CODIGO_CLIENTE AND PV.CODIGO_EMPRESA(+) = TR.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = (SELECT MIN(R1.SEQUENCIAL_PEDIDO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R1"),
        QStringLiteral("                                  WHERE R1.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = (SELECT MIN(R2.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R2"),
        QStringLiteral("                                       WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("/*CRITERIO-00(I)*/   AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 10) /*CRITERIO-00(F)*/"),
        QStringLiteral("/*CRITERIO-01(I)*/   AND EXISTS (SELECT 1 FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R3 WHERE R3.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                        AND R3.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 9)) /*CRITERIO-01(F)*/"),
        QStringLiteral(") T"),
    };
}

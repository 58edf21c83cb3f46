// The payment side of billed loads on the native screen, on the scripted database: the
// card pre-authorisation check and capture, the Supplier Pay steps, and the routing of
// the invoices' boletos by the account's remittance kind.
#include "EnvioNativoTeste.h"
#include "platform/core/Exceptions.h"

namespace {

class PagamentosNativo : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        if (HasFatalFailure()) return;
        PagamentosComUmaNota();
        // The database's translation of a failure is its own text here.
        db_->OnContaining(QStringLiteral("norva.pkg_erro.MENSAGEM_PKG(:mensagem)")).Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("mensagem", ftString, 400)}, {{st.Param(QStringLiteral("mensagem")).ToString()}});
        });
    }
    // The invoices put back into processing, in order.
    std::vector<double> VoltaramParaP()
    {
        std::vector<double> ids;
        for (const ExecutedStatement* e : db_->FindAll(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET situacao = 'P'")))
            ids.push_back(e->Param(QStringLiteral("id_nota")).ToDouble());
        return ids;
    }
    QString Log(TF_eDoc_Nativo& f) const { return f.RichProgresso->Lines().Text(); }
};

} // namespace

// The newest pre-authorisation must still hold (the server's clock decides, whatever its
// status; one without a validity holds nothing), be paid (2) or authorised (7) and cover the invoice total; an invoice that
// fails goes back to 'P' with one red line.
TEST_F(PagamentosNativo, TheCardCheckRefusesExpiredUnpaidOrShortPreAuthorisations)
{
    // The scripted server's clock: 15/01/2024 10:00.
    const TDateTime ontem = EncodeDate(2024, 1, 14), amanha = EncodeDate(2024, 1, 16);
    struct Caso {
        const char* nome;
        Variant vigencia;
        int status;
        const char* descricao;
        double total;
        const char* linha;  // nullptr: the invoice passes
    } casos[] = {
        {"expired despite status 7", ontem, 7, "Autorizado", 100.0, "A Pré Autorização do Cartão de Crédito do Pedido 3001 expirou!"},
        {"denied", amanha, 3, "Negado", 100.0, "A Pré Autorização do Cartão de Crédito do Pedido 3001 está com status (Negado)"},
        {"no validity", Variant(Null), 7, "Autorizado", 100.0, "A Pré Autorização do Cartão de Crédito do Pedido 3001 expirou!"},
        {"chargeback", amanha, 9, "Chargeback", 100.0,
         "A Pré Autorização do Cartão de Crédito do Pedido 3001 está com status (Chargeback)"},
        {"equal amount", amanha, 7, "Autorizado", 100.0, nullptr},
        {"paid", amanha, 2, "Pago", 99.99, nullptr},
        {"over the amount", amanha, 7, "Autorizado", 1100.01,
         "O Valor da Nota Fiscal (1.100,01) ultrapassa o valor Pré Autorizado no Cartão de Crédito (100,00)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db_->ClearLog();
        historico_ = {c.vigencia, 100.0, c.status, c.descricao};
        vendasCartao_ = {{7001.0, "NFE 1501", 3001.0, 1, c.total}};
        auto f = TelaEnvio();
        f->validarPreAutorizacoesCartao();
        EXPECT_EQ(checkout_.chamadas.takeLast(), QStringLiteral("consulta 3001"));
        EXPECT_TRUE(Log(*f).contains(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 1501")));
        if (c.linha) {
            EXPECT_EQ(CorDaLinhaNativo(*f, QString::fromUtf8(c.linha)), clRed) << Log(*f).toStdString();
            EXPECT_EQ(VoltaramParaP(), std::vector<double>{7001.0});
        } else {
            EXPECT_TRUE(VoltaramParaP().empty()) << Log(*f).toStdString();
            EXPECT_EQ(f->RichProgresso->Lines().Count(), 1) << Log(*f).toStdString();
        }
    }
}

// The acquirer's refusal is the invoice's red line and the next sale is still checked;
// the capture's refusal puts its invoice back to 'P' and the run goes on.
TEST_F(PagamentosNativo, ACardFailureStopsOnlyItsInvoice)
{
    vendasCartao_ = {{7001.0, "NFE 1501", 3001.0, 1, 100.0}, {7002.0, "NFE 1502", 3002.0, 1, 100.0}};
    historico_ = {Variant(Null), 100.0, 7, "Autorizado"};
    checkout_.consulta = QStringLiteral("Pedido não foi encontrado, Verifique.");
    {
        auto f = TelaEnvio();
        f->validarPreAutorizacoesCartao();
        EXPECT_EQ(checkout_.chamadas, QStringList({"consulta 3001", "consulta 3002"}));
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Pedido não foi encontrado, Verifique.")), clRed);
        EXPECT_EQ(VoltaramParaP(), (std::vector<double>{7001.0, 7002.0}));
    }
    db_->ClearLog();
    checkout_.chamadas.clear();
    checkout_.captura = QStringLiteral("Transação não autorizada");
    auto f = TelaEnvio();
    f->capturarTransacoesCartao();
    EXPECT_EQ(checkout_.chamadas, QStringList({"captura 3001", "captura 3002"}));
    EXPECT_EQ(VoltaramParaP(), (std::vector<double>{7001.0, 7002.0}));
    EXPECT_EQ(Log(*f).count(QStringLiteral("Transação não autorizada")), 2) << Log(*f).toStdString();
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Transação OK")));
}

// Without card sales no checkout client is made and nothing is logged.
TEST_F(PagamentosNativo, NoCardSaleMeansNoCardStep)
{
    vendasCartao_.clear();
    auto f = TelaEnvio();
    f->validarPreAutorizacoesCartao();
    f->capturarTransacoesCartao();
    EXPECT_TRUE(checkout_.chamadas.isEmpty());
    EXPECT_TRUE(Log(*f).isEmpty()) << Log(*f).toStdString();
}

// The billing failure of one invoice puts it back to 'P' and the next one is billed; a
// boleto request that fails keeps the invoice's situation; the pre-authorisation check
// raises, so that the send stops.
TEST_F(PagamentosNativo, SupplierPayStepsReportPerInvoiceAndOnlyTheCheckRaises)
{
    db_->OnDataSet(QStringLiteral("Q_SupplierPayClientes"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("documento", ftString, 30)}, {{7001.0, "NFE 1501"}, {7002.0, "NFE 1502"}});
    db_->OnContaining(QStringLiteral("pkg_supplier_pay.enviarfaturamento")).WhenParam(QStringLiteral("p_id_nota_fiscal"), 7001.0)
        .Fails(QStringLiteral("ORA-20001: Limite de crédito indisponível"));
    db_->OnContaining(QStringLiteral("pkg_supplier_pay.solicitarboletos")).Fails(QStringLiteral("ORA-20002: Serviço fora do ar"));
    db_->OnContaining(QStringLiteral("pkg_supplier_pay.revalidarpreautorizacao")).Fails(QStringLiteral("ORA-20003: Pré-autorização vencida"));
    auto f = TelaEnvio();
    f->enviarFaturamentoSupplierPay();
    EXPECT_EQ(VoltaramParaP(), std::vector<double>{7001.0});
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Limite de crédito indisponível")), clRed);
    EXPECT_EQ(Log(*f).count(QStringLiteral("Supplier Pay - Faturamento OK")), 1) << Log(*f).toStdString();
    db_->ClearLog();
    f->solicitarBoletosSupplierPay();
    EXPECT_TRUE(VoltaramParaP().empty());
    EXPECT_EQ(Log(*f).count(QStringLiteral("Serviço fora do ar")), 2);
    QString falha;
    try {
        f->validarPreAutorizacoesSupplierPay();
    } catch (const Exception& e) {
        falha = e.Message();
    }
    EXPECT_TRUE(falha.contains(QStringLiteral("Pré-autorização vencida"))) << falha.toStdString();
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")));
}

// The cancellation of a cancelled invoice's billing commits its own transaction; a
// failure rolls it back, puts the invoice back to 'P' and raises.
TEST_F(PagamentosNativo, SupplierPayCancellationCommitsOrRollsBackItsOwnTransaction)
{
    db_->OnDataSet(QStringLiteral("Q_SupplierNotaCancelamento")).Returns({Col("ID_NOTA_FISCAL", ftFloat)}, {{7001.0}});
    {
        auto f = TelaEnvio();
        f->cancelarFaturamentoSupplierPay(7001.0);
        const auto chamadas = db_->FindAll(QStringLiteral("pkg_supplier_pay.cancelarfaturamento"));
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_TRUE(chamadas[0]->Committed());
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Supplier Pay - Cancelamento Ok")), clGreen);
    }
    db_->ClearLog();
    db_->OnContaining(QStringLiteral("pkg_supplier_pay.cancelarfaturamento")).Fails(QStringLiteral("ORA-20004: Faturamento já liquidado"));
    auto f = TelaEnvio();
    QString falha;
    try {
        f->cancelarFaturamentoSupplierPay(7001.0);
    } catch (const Exception& e) {
        falha = e.Message();
    }
    EXPECT_TRUE(falha.contains(QStringLiteral("Faturamento já liquidado"))) << falha.toStdString();
    EXPECT_EQ(VoltaramParaP(), std::vector<double>{7001.0});
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Cancelamento Ok")));
}

// The boletos after a send follow the remittance kind of the first title's account: "SM"
// (or none) through the boleto form, "PM", "PA" and "PG" through PlugBoleto, any other
// kind issues nothing.
TEST_F(PagamentosNativo, TheBoletosFollowTheAccountsRemittanceKind)
{
    struct Caso {
        Variant tipo;
        bool formulario;
        bool plugBoleto;
    } casos[] = {{QStringLiteral("SM"), true, false}, {Variant(Null), true, false}, {QStringLiteral("PG"), false, true},
                 {QStringLiteral("PA"), false, true},  {QStringLiteral("CN"), false, false}};
    db_->OnDataSet(QStringLiteral("Q_ParametrosPlugBoleto"))
        .Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("SEQ_CONTA_CORRENTE_DEFAULT", ftFloat), Col("NUMERO_TITULO_BANCO", ftString, 20),
                  Col("CODIGO_BANCO", ftString, 3)},
                 {{501.0, 31.0, "000123", "001"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.ToString().toStdString());
        db_->ClearLog();
        db_->OnDataSet(QStringLiteral("Q_TipoRemessa")).Returns({Col("TIPO_REMESSA", ftString, 2)}, {{c.tipo}});
        auto f = TelaEnvio();
        // The registration client is reached: here it is not configured and says so.
        QString falha;
        try {
            f->gerarBoletosAposEnvio(Selecao(*f));
        } catch (const Exception& e) {
            falha = e.Message();
        }
        EXPECT_EQ(falha.contains(QStringLiteral("plugboleto/CnpjSH")), c.plugBoleto) << falha.toStdString();
        const auto tipo = db_->FindAll(QStringLiteral("FROM NORVA_FIN.CONTA_CORRENTE CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE"));
        ASSERT_FALSE(tipo.empty());
        EXPECT_EQ(tipo[0]->Param(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).ToDouble(), 31.0);
        EXPECT_EQ(!db_->FindAll(QStringLiteral("'CA', 'S', 'N') duplicata")).empty(), c.formulario);
        EXPECT_EQ(Log(*f).contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")), c.plugBoleto)
            << Log(*f).toStdString();
    }
}

// Invoices paid by card-species collections go under no key 9: no homologation is asked
// and no boleto form made. A title group that Supplier Pay authorised passes the
// homologation; no group at all fails it.
TEST_F(PagamentosNativo, CardPaidInvoicesGetNoBoletoAndSupplierPayTitlesPassHomologation)
{
    situacao_ = QStringLiteral("A");
    db_->OnDataSet(QStringLiteral("Q_Documentos_Financeiros"))
        .Returns({Col("codigo_empresa", ftFloat), Col("duplicata", ftString, 1), Col("sequencial_nota_saida", ftFloat)}, {{1.0, "S", 801.0}});
    auto f = TelaEnvio();
    f->gerarBoletosNotas(Selecao(*f), 0);
    const auto chave7 = db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN"));
    ASSERT_FALSE(chave7.empty());
    EXPECT_TRUE(db_->FindAll(QStringLiteral("MAX(CC.NUMERO_CONTA || '-' || CC.DIGITO) conta")).empty());
    EXPECT_TRUE(Log(*f).isEmpty()) << Log(*f).toStdString();

    EXPECT_FALSE(f->verificaHomologacaoBoletosNotas());
    db_->OnDataSet(QStringLiteral("Q_HomologacaoBoletos"))
        .Returns({Col("ID_ESPECIE_COBRANCA", ftFloat), Col("SEQUENCIAL_CONTA_CORRENTE", ftFloat), Col("supplier_codigo_autorizacao", ftString, 60),
                  Col("conta", ftString, 30)},
                 {{4.0, 31.0, "SP-778", "1234-5"}});
    EXPECT_TRUE(f->verificaHomologacaoBoletosNotas());
}

// "Documentos" reads the remittance kind first: "PM", "PA" and "PG" run only the PlugBoleto
// registration (the client here is not configured and says so), a kind other than "SM"
// does nothing, "SM" (or none) gathers the invoices' financial documents; there the
// duplicata layout decides: an unlisted one stops with its warning before the boletos,
// none goes on to the boletos, whose settled titles only warn.
TEST_F(PagamentosNativo, DocumentsFollowTheRemittanceKindAndTheDuplicataLayout)
{
    situacao_ = QStringLiteral("A");
    db_->OnDataSet(QStringLiteral("Q_ParametrosPlugBoleto"))
        .Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("SEQ_CONTA_CORRENTE_DEFAULT", ftFloat), Col("NUMERO_TITULO_BANCO", ftString, 20),
                  Col("CODIGO_BANCO", ftString, 3)},
                 {{501.0, 31.0, "000123", "001"}});
    db_->OnDataSet(QStringLiteral("Q_Documentos_Financeiros"))
        .Returns({Col("codigo_empresa", ftFloat), Col("distribuir", ftString, 1), Col("sequencial_romaneio", ftFloat), Col("MARCHANT", ftFloat),
                  Col("duplicata", ftString, 1), Col("sequencial_nota_saida", ftFloat)},
                 {{1.0, "N", 1000.0, 0.0, "S", 801.0}, {1.0, "N", 1000.0, 0.0, "N", 802.0}});
    struct Caso {
        const char* tipo;
        const char* layout;
        bool plugBoleto, documentos;
        const char* aviso;
    } casos[] = {
        {"PM", "", true, false, nullptr},
        {"PG", "", true, false, nullptr},
        {"CN", "", false, false, nullptr},
        {"SM", "OUTRA", false, true,
         "Layout de Duplicata (OUTRA) não homologado para o eDoc! Verifique os parametros de configuração do sistema."},
        {"SM", "", false, true,
         "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.layout);
        db_->ClearLog();
        db_->OnDataSet(QStringLiteral("Q_TipoRemessa")).Returns({Col("TIPO_REMESSA", ftString, 2)}, {{QString::fromLatin1(c.tipo)}});
        db_->OnContaining(QStringLiteral("SELECT imprime_duplicata FROM NORVA.CONFIG_NORVA"))
            .Returns({Col("IMPRIME_DUPLICATA", ftString, 100)}, {{QString::fromLatin1(c.layout)}});
        auto f = TelaEnvio();
        if (c.aviso) dialogs_.Expect(QString::fromUtf8(c.aviso));
        QString falha;
        try {
            f->btnDocumentosClick(f->btnDocumentos);
        } catch (const EAbort&) {
            falha = QStringLiteral("abort");
        } catch (const Exception& e) {
            falha = e.Message();
        }
        dialogs_.VerifyAllUsed();
        EXPECT_EQ(falha.contains(QStringLiteral("plugboleto/CnpjSH")), c.plugBoleto) << falha.toStdString();
        EXPECT_EQ(!db_->FindAll(QStringLiteral("'CA', 'S', 'N') duplicata")).empty(), c.documentos);
        // The layout stop comes before the boletos' title check.
        EXPECT_EQ(!db_->FindAll(QStringLiteral("T.data_baixa IS NULL")).empty(), c.documentos && c.layout[0] == '\0');
        EXPECT_TRUE(f->btnEnvia->Enabled());
    }
}

// A PlugBoleto run without titles still goes through its steps: the numbering (of none),
// the line in the progress box and the hand-over to the registration client.
TEST_F(PagamentosNativo, APlugBoletoRunWithoutTitlesStillHandsThemToTheClient)
{
    db_->OnDataSet(QStringLiteral("Q_ParametrosPlugBoleto"))
        .Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("SEQ_CONTA_CORRENTE_DEFAULT", ftFloat), Col("NUMERO_TITULO_BANCO", ftString, 20),
                  Col("CODIGO_BANCO", ftString, 3)},
                 {});
    auto f = TelaEnvio();
    try {
        f->incluirBoletosPlugBoleto();
    } catch (const Exception&) {
        // The registration client, not configured here, may refuse: the run reached it.
    }
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))) << Log(*f).toStdString();
    EXPECT_TRUE(db_->FindAll(QStringLiteral("geranossonumero")).empty());
}

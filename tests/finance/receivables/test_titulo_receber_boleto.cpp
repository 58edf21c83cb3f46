// The boleto issue form of a receivable title on the embedded demo database: its
// statements prepare, the remittance type routes the boleto, the input checks, the
// batch's inconsistencies, and the walk of a registered-boleto ("PM") title through the
// loopback registration service up to the stored PDF being opened.
#include "tests/finance/boleto/PlugBoletoServico.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/ShellGravado.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr double kTituloDemo = 8000;

class BoletoTituloDemo : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    std::shared_ptr<ShellGravado> shell = std::make_shared<ShellGravado>();
    // Printing a boleto goes to the printer service (the spooler).
    ScopedPrinterService impressoras;
    std::unique_ptr<TF_Titulo_Receber_Novo> titulos;
    TF_Titulo_Receber_Novo_Detalhe_Boleto* form = nullptr;

    void SetUp() override
    {
        SetShellRunner(shell);
        impressoras->Installed = {QStringLiteral("HP_Financeiro")};
        impressoras->Default = QStringLiteral("HP_Financeiro");
        titulos = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        form = new TF_Titulo_Receber_Novo_Detalhe_Boleto(titulos.get(), titulos.get());
        F_Titulo_Receber_Novo_Detalhe_Boleto = form;
        form->setSequencialTitulo(kTituloDemo);
    }
    void TearDown() override
    {
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        titulos.reset();
        SetShellRunner(nullptr);
    }
    QStringList Inconsistencias()
    {
        return demo.Valores("SELECT MENSAGEM FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 8000");
    }
};

} // namespace

TEST_F(BoletoTituloDemo, EveryStatementPrepares)
{
    QStringList problemas;
    const auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    };
    for (TQuery* q : form->Consultas()) confere(q->Name(), q->SQL.Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
    EXPECT_EQ(demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10"), QStringList{QStringLiteral("8000")});
}

// Which remittance types go to the registration service, for viewing and for printing.
TEST(BoletoTitulo, RemittanceTypeRoutes)
{
    struct Caso {
        const char* tipo;
        bool visualiza, servico;
    };
    const Caso casos[] = {{"PM", true, true}, {"PM", false, true}, {"PA", true, true},  {"PA", false, true},
                          {"PB", true, true}, {"PB", false, false}, {"CO", true, false}, {"", false, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(RemessaPeloServicoPlugBoleto(QString::fromLatin1(c.tipo), c.visualiza), c.servico) << c.tipo << " " << c.visualiza;
}

// The remittance type: a charging kind with a registration agreement makes it "PB",
// else the account's own.
TEST_F(BoletoTituloDemo, RemittanceTypeOfTheTitle)
{
    EXPECT_EQ(::F_eDocImpressaoBoleto.get(), form->F_eDocImpressaoBoleto) << "the form's worker is the shared instance";
    EXPECT_EQ(form->tipoRemessaTitulo(), QStringLiteral("CO"));
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    EXPECT_EQ(form->tipoRemessaTitulo(), QStringLiteral("PM"));
    demo.Executa("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET ID_CONVENIO_PLUGBOLETO = 7 WHERE ID_ESPECIE_COBRANCA = 1");
    EXPECT_EQ(form->tipoRemessaTitulo(), QStringLiteral("PB"));
}

// The input checks: an empty base date, a justification of 9 characters (10 pass), each a
// warning that stops the action outside a batch; a batch skips the title silently; a
// locked base date skips both checks.
TEST_F(BoletoTituloDemo, InputChecks)
{
    form->FormShow(form);
    struct Caso {
        bool dataVazia;
        const char* justificativa;
        const char* aviso;  // null: passes the checks (and fails later at the service)
    };
    const Caso casos[] = {
        {true, "justificativa longa", "ATENÇÃO: É necessário informar a Data Base. Por favor verifique."},
        {false, "123456789", "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.justificativa);
        if (c.dataVazia) form->edtDataBase->Clear();
        else form->edtDataBase->Date(demo.Hoje());
        form->mmJustificativa->Caption(QString::fromUtf8(c.justificativa));
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(form->B_VisualizaClick(form), EAbort);
        // In a batch the same title is skipped: no dialog, no inconsistency.
        form->ImpressaoBoletoPelaTelaTituloReceber = true;
        form->B_VisualizaClick(form);
        form->ImpressaoBoletoPelaTelaTituloReceber = false;
    }
    EXPECT_TRUE(Inconsistencias().isEmpty());
    EXPECT_TRUE(titulos->ImprimeVisualiza.isEmpty());  // nothing was chosen yet

    // Ten characters pass; the chosen values go to the list.
    form->edtDataBase->Date(demo.Hoje());
    form->mmJustificativa->Caption(QStringLiteral("1234567890"));
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    dialogs.ExpectContaining(QStringLiteral("registro de boletos não está configurado"));
    EXPECT_THROW(form->B_ImprimeClick(form), EAbort);
    EXPECT_EQ(titulos->ImprimeVisualiza, QStringLiteral("I"));
    EXPECT_EQ(titulos->ImpressaoBoletoJustificativa, QStringLiteral("1234567890"));

    form->habilitaOpcaoValorDocumento(true);
    EXPECT_TRUE(form->edtDataBase->ReadOnly());
    EXPECT_TRUE(form->edtDataBase->IsBlank());
    EXPECT_FALSE(form->rdgValorDocumento->Enabled());
    form->mmJustificativa->Caption(QString());
    dialogs.ExpectContaining(QStringLiteral("registro de boletos não está configurado"));
    EXPECT_THROW(form->B_VisualizaClick(form), EAbort);
    EXPECT_EQ(titulos->ImprimeVisualiza, QStringLiteral("V"));
}

// "Valor Atualizado": the base date proposed from the original due date, and refused
// before it.
TEST_F(BoletoTituloDemo, UpdatedValueBaseDate)
{
    form->FormShow(form);
    form->rdgValorDocumento->ItemIndex(2);
    EXPECT_EQ(form->edtDataBase->Date(), demo.Hoje() + 27);  // the demo title falls due in 27 days
    form->edtDataBase->Date(demo.Hoje() + 26);
    form->mmJustificativa->Caption(QStringLiteral("cliente pediu nova data"));
    dialogs.Expect(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"));
    EXPECT_THROW(form->B_VisualizaClick(form), EAbort);
}

// The registration row: the payee's CNPJ and e-mail are the title company's, the payee's
// postal complement the account company's; the document number falls back to the
// title's when the bank's choice is empty; abatement complements are read with a full
// stop as the decimal comma and blanks dropped.
TEST_F(BoletoTituloDemo, TheRegistrationRowTakesEachValueFromWhereTheServiceExpectsIt)
{
    demo.Executa("UPDATE NORVA_FIS.EMPRESA SET EMAIL_FINANCEIRO = 'financeiro@frigovale.example' WHERE CODIGO_EMPRESA = 1");
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA = 1, SEQUENCIAL_CONTA_CORRENTE = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 8000");
    demo.Executa("UPDATE NORVA_FIN.BANCO SET NUMERO_DOCUMENTO_BOLETO = 'P' WHERE CODIGO_BANCO = "
                 "(SELECT CODIGO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000)");
    demo.Executa("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000");
    demo.Executa("INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, "
                 "TIPO_MODIFICACAO) VALUES (78, 'ABATIMENTO', 'A', 'N', 'A')");
    demo.Executa("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) "
                 "VALUES (8000, 78, '1 250.75')");
    TQuery& q = form->Q_ParametrosPlugBoleto;
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("EMAIL_FINANCEIRO")).AsString(), QStringLiteral("financeiro@frigovale.example"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("COMPLEMENTO_CEDENTE")).AsString(), QStringLiteral("30120-010 BELO HORIZONTE MG"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
              demo.Valores("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000").value(0));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat(), 1250.75);
}

// A batch title that fails at the service is recorded as an inconsistency of the title
// and the form closes, without any dialog.
TEST_F(BoletoTituloDemo, BatchFailureBecomesAnInconsistency)
{
    PlugBoletoServico servico;
    servico.Define("NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO", "127.0.0.1:1");
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    form->FormShow(form);
    form->mmJustificativa->Caption(QStringLiteral("lote de boletos do mes"));
    form->ImpressaoBoletoPelaTelaTituloReceber = true;
    // An earlier title of the batch diverged; this one did not: the flag follows this one.
    ASSERT_NE(titulos->F_Titulo_Receber_Novo_Detalhe, nullptr);
    titulos->F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = true;
    form->B_VisualizaClick(form);
    EXPECT_FALSE(titulos->F_Titulo_Receber_Novo_Detalhe->vErroHomologacao);
    const QStringList inc = Inconsistencias();
    ASSERT_EQ(inc.size(), 1);
    EXPECT_TRUE(inc.first().startsWith(QStringLiteral("Socket Error"))) << inc.first().toStdString();
    // The bank number was generated and kept; the title has no identifier.
    EXPECT_FALSE(demo.Valores("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000").first().isEmpty());
    EXPECT_EQ(demo.Valores("SELECT NVL(ID_INTEGRACAO_PLUGBOLETO, '-') FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("-")});
}

// The main road: the issue form of the demo title of a "PM" account, shown modally; the
// user types a justification and views: the title gets its bank number, is registered
// at the loopback service, consulted, its PDF stored with the justification and opened.
TEST_F(BoletoTituloDemo, ViewOfARegisteredBoletoTitle)
{
    PlugBoletoServico servico;
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[{"idintegracao":"Demo-8000"}]}})"));
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(200, R"({"_dados":[{"idintegracao":"Demo-8000","situacao":"EMITIDO"}]})"));
    servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, R"({"_dados":{"protocolo":"P-8000"}})"));
    servico.Responde("GET /imp-hom/api/v1/boletos/impressao/lote/P-8000", RespostaPlugBoleto(200, "%PDF-1.4 demo 8000\n%%EOF\n"));
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm&) {
        form->mmJustificativa->Caption(QStringLiteral("segunda via pedida pelo cliente"));
        EXPECT_TRUE(SalvaTela(form->Widget()->grab().toImage(), QStringLiteral("titulo_receber_boleto.png")));
        form->B_Visualiza->Click();
        return mrOk;
    });
    form->ShowModal();

    ASSERT_EQ(servico.srv.Requests.size(), 4);
    const QString nossoNumero =
        demo.Valores("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000").first();
    EXPECT_FALSE(nossoNumero.isEmpty());
    EXPECT_TRUE(servico.srv.Requests[0].body.contains(("\"TituloNossoNumero\":\"" + nossoNumero + "\"").toLatin1()));
    EXPECT_TRUE(servico.srv.Requests[0].body.contains("\"TituloValor\":\"3.145,00\""));
    EXPECT_EQ(demo.Valores("SELECT ID_INTEGRACAO_PLUGBOLETO || '|' || TIPO_REMESSA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("Demo-8000|PM")});
    EXPECT_EQ(demo.Valores("SELECT ORIGEM || '|' || JUSTIFICATIVA FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("M|segunda via pedida pelo cliente")});
    EXPECT_EQ(demo.Valores("SELECT RESULTADO FROM NF_HISTORICO_PLUGBOLETO ORDER BY ROWID"),
              (QStringList{QStringLiteral("Sucesso"), QStringLiteral("Sucesso")}));
    ASSERT_EQ(shell->Comandos.size(), 1u);
    EXPECT_EQ(shell->Comandos[0].Program, QStringLiteral("xdg-open"));
    EXPECT_FALSE(form->rdgValorDocumento->Enabled());
}

// The bank number's block: a failure is rolled back and not reported, and the title still
// goes to the service; a transaction open before it is committed with the number.
TEST_F(BoletoTituloDemo, BankNumberBlockFailureIsSwallowedAndItsTransactionCommitted)
{
    PlugBoletoServico servico;
    demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[{"idintegracao":"Demo-8000"}]}})"));
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(200, R"({"_dados":[{"idintegracao":"Demo-8000","situacao":"EMITIDO"}]})"));
    servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, R"({"_dados":{"protocolo":"P-8000"}})"));
    servico.Responde("GET /imp-hom/api/v1/boletos/impressao/lote/P-8000", RespostaPlugBoleto(200, "%PDF-1.4 demo 8000\n%%EOF\n"));
    demo.Executa("CREATE TRIGGER SEM_NUMERO BEFORE UPDATE OF NUMERO_TITULO_BANCO ON NORVA_FIN.TITULO_RECEBER "
                 "BEGIN SELECT RAISE(ABORT, 'numero recusado') FROM NORVA_FIN.TITULO_RECEBER "
                 "WHERE SEQUENCIAL_TITULO_RECEBER = NEW.SEQUENCIAL_TITULO_RECEBER; END");
    form->FormShow(form);
    form->mmJustificativa->Caption(QStringLiteral("segunda via pedida pelo cliente"));
    form->B_VisualizaClick(form);
    ASSERT_FALSE(servico.srv.Requests.isEmpty());
    EXPECT_TRUE(servico.srv.Requests[0].target.startsWith("/hom/api/v1/boletos/lote")) << servico.srv.Requests[0].target.toStdString();
    EXPECT_EQ(demo.Valores("SELECT NVL(NUMERO_TITULO_BANCO, '-') FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("-")});

    demo.Executa("DROP TRIGGER SEM_NUMERO");
    demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8000");
    TDatabase* db = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    db->StartTransaction();
    form->B_VisualizaClick(form);
    EXPECT_FALSE(db->InTransaction()) << "the open transaction is committed with the number";
    if (db->InTransaction()) db->Rollback();
    EXPECT_NE(demo.Valores("SELECT NVL(NUMERO_TITULO_BANCO, '-') FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"),
              QStringList{QStringLiteral("-")});
}

// ---- the detail's boleto actions -------------------------------------------------------

namespace {

// The titles list on the demo with three more titles of the boleto species and account 1:
// 8501 settled, 8502 and 8503 open, 8504 of the wallet species ("CA"); account 1
// registers its boletos with the service.
class AcoesBoletoDetalheDemo : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    std::shared_ptr<ShellGravado> shell = std::make_shared<ShellGravado>();
    // Printing a boleto goes to the printer service (the spooler).
    ScopedPrinterService impressoras;
    std::unique_ptr<TF_Titulo_Receber_Novo> titulos;

    void SetUp() override
    {
        SetShellRunner(shell);
        impressoras->Installed = {QStringLiteral("HP_Financeiro")};
        impressoras->Default = QStringLiteral("HP_Financeiro");
        for (int t : {8501, 8502, 8503, 8504})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE,"
                                        " NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ID_ESPECIE_COBRANCA, CODIGO_BANCO,"
                                        " SEQUENCIAL_CONTA_CORRENTE, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_BAIXA, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO,"
                                        " CODIGO_ESPECIE, ORIGEM, MANUAL) VALUES (%1, 1, 1, 101, 'B-%1', 500,"
                                        " SYSDATE - 2, SYSDATE + 20, SYSDATE + 20, %3, 1, 1, 'A', 'NORVA', %2, 15, 8, 'DM', 'D', 1)")
                             .arg(t)
                             .arg(t == 8501 ? QStringLiteral("SYSDATE") : QStringLiteral("NULL"))
                             .arg(t == 8504 ? 1 : 2));
        demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        // Account 1 belongs to the agency of its bank.
        demo.Executa("UPDATE NORVA_FIN.AGENCIA SET SEQUENCIAL_AGENCIA = 31 WHERE CODIGO_BANCO = 1 AND CODIGO_AGENCIA = '3345'");
        demo.Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = 31 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        titulos = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        for (TCheckBox* c : {titulos->cbAbertos, titulos->cbLiquidados, titulos->cbVencidos}) c->Checked(true);
        titulos->B_PesquisaClick(nullptr);
    }
    void TearDown() override
    {
        titulos.reset();
        SetShellRunner(nullptr);
    }
    TF_Titulo_Receber_Novo_Detalhe& Detalhe() { return *titulos->F_Titulo_Receber_Novo_Detalhe; }
    void VaiPara(double chave)
    {
        ASSERT_TRUE(titulos->Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), Variant(chave)));
        Detalhe().Q_Baixa.Close();
        Detalhe().Q_Baixa.ParamByName(QStringLiteral("sequencial")).Value(Variant(chave));
        Detalhe().Q_Baixa.Open();
    }
    void Marca(double chave)
    {
        VaiPara(chave);
        TDataSet& q = titulos->Q_Titulo_Receber;
        q.Edit();
        q.FieldByName(QStringLiteral("check")).AsInteger(1);
        q.Post();
    }
    QStringList Inconsistencias(double chave)
    {
        return demo.Valores(QStringLiteral("SELECT MENSAGEM FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(chave));
    }
};

} // namespace

// The invoice check: no invoice or an authorised one passes; any other situation refuses
// with the invoice's number, as a dialog or, in a batch, as the error's text.
TEST_F(AcoesBoletoDetalheDemo, InvoiceSituationCheck)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.VerificaSituacaoNota(8502);  // no invoice
    d.VerificaSituacaoNota(8000);  // the demo invoice, authorised
    demo.Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 7000");
    dialogs.Expect(QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1500 estiver Autorizada! Por favor, verifique!"));
    EXPECT_THROW(d.VerificaSituacaoNota(8000), EAbort);
    d.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        d.VerificaSituacaoNota(8000);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1500 estiver Autorizada!"));
    }
}

// "Atualizar" for one title refuses in its order (an agreement species, a receipt
// history, a homologation missing), and otherwise opens the issue form for the title.
TEST_F(AcoesBoletoDetalheDemo, NewBoletoRefusalsInOrder)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.btnAtualizar->Enabled(true);
    VaiPara(8502);
    demo.Executa("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET ID_CONVENIO_PLUGBOLETO = 3 WHERE ID_ESPECIE_COBRANCA = 2");
    dialogs.Expect(QStringLiteral("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! "
                                  "Utilize as opções substituir ou complementar"));
    EXPECT_THROW(d.btnAtualizar->Click(), EAbort);
    demo.Executa("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET ID_CONVENIO_PLUGBOLETO = NULL WHERE ID_ESPECIE_COBRANCA = 2");

    demo.Executa("INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_RECEBIDO)"
                 " VALUES (1, 8502, SYSDATE, 100)");
    VaiPara(8502);
    dialogs.Expect(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"));
    d.btnAtualizar->Click();
    demo.Executa("DELETE FROM NORVA_FIN.RECEBIMENTO_TITULO");

    VaiPara(8502);
    demo.Executa("DELETE FROM NORVA_FIN.HOMOLOGACAO_BOLETO");
    dialogs.ExpectContaining(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta "));
    d.btnAtualizar->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());

    demo.Executa("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 2, 1)");
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm&) {
        EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto->SequencialTitulo, 8502);
        return mrCancel;
    });
    d.btnAtualizar->Click();
    EXPECT_EQ(modal.Shown().size(), 1);
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto.get(), nullptr);  // released
}

// The batch: marked titles without boleto only; the wrong species and the settled title
// become inconsistencies; the first good title shows the issue form, whose choices the
// second replays without showing it; both are registered with the service and printed.
TEST_F(AcoesBoletoDetalheDemo, BatchReplaysTheFirstChoices)
{
    PlugBoletoServico servico;
    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[{"idintegracao":"Lote-1"}]}})"));
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(200, R"({"_dados":[{"idintegracao":"Lote-1","situacao":"EMITIDO"}]})"));
    servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, R"({"_dados":{"protocolo":"P-1"}})"));
    servico.Responde("GET /imp-hom/api/v1/boletos/impressao/lote/P-1", RespostaPlugBoleto(200, "%PDF-1.4 lote\n%%EOF\n"));
    for (double t : {8501.0, 8502.0, 8503.0, 8504.0}) Marca(t);
    demo.Executa("INSERT INTO NORVA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)"
                 " VALUES (900, 8502, 'de um lote anterior')");
    titulos->BoletosNovos = 3;
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.btnAtualizar->Enabled(true);
    d.ImpressaoBoletoPelaTelaTituloReceber = true;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm&) {
        TF_Titulo_Receber_Novo_Detalhe_Boleto& f = *F_Titulo_Receber_Novo_Detalhe_Boleto;
        EXPECT_EQ(f.SequencialTitulo, 8502);
        EXPECT_FALSE(f.edtDataBase->ReadOnly());
        f.mmJustificativa->Caption(QStringLiteral("boletos do lote de dezembro"));
        f.B_Imprime->Click();
        return mrOk;
    });
    d.btnAtualizar->Click();

    EXPECT_EQ(modal.Shown().size(), 1);
    EXPECT_EQ(Inconsistencias(8504), QStringList{QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!")});
    EXPECT_EQ(Inconsistencias(8501), QStringList{QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")});
    EXPECT_TRUE(Inconsistencias(8502).isEmpty());
    EXPECT_TRUE(Inconsistencias(8503).isEmpty());
    EXPECT_EQ(titulos->ImprimeVisualiza, QStringLiteral("I"));
    EXPECT_EQ(demo.Valores("SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER WHERE ID_INTEGRACAO_PLUGBOLETO = 'Lote-1' "
                           "ORDER BY SEQUENCIAL_TITULO_RECEBER"),
              (QStringList{QStringLiteral("8502"), QStringLiteral("8503")}));
    EXPECT_EQ(impressoras->Jobs.size(), 2u);
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto.get(), nullptr);
    EXPECT_FALSE(d.vErroHomologacao);
}

// The batch's homologation flag follows the last title checked: a title refused for its
// missing homologation sets it, a later title without an account clears it again.
TEST_F(AcoesBoletoDetalheDemo, BatchHomologationFlagFollowsTheLastTitle)
{
    demo.Executa("DELETE FROM NORVA_FIN.HOMOLOGACAO_BOLETO");
    demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 8503");
    titulos->B_PesquisaClick(nullptr);
    for (double t : {8502.0, 8503.0}) Marca(t);
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.btnAtualizar->Enabled(true);
    d.ImpressaoBoletoPelaTelaTituloReceber = true;
    d.btnAtualizar->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());
    ASSERT_EQ(Inconsistencias(8502).size(), 1);
    EXPECT_TRUE(Inconsistencias(8502).first().startsWith(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ")));
    EXPECT_EQ(Inconsistencias(8503), QStringList{QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!")});
    EXPECT_FALSE(d.vErroHomologacao);
}

// A title whose invoice is not authorised is refused with the invoice's text, and the
// homologation check still runs for it: it gets that reason as well and sets the batch's
// homologation flag.
TEST_F(AcoesBoletoDetalheDemo, ABatchTitleRefusedForItsInvoiceStillGetsTheAccountChecks)
{
    demo.Executa("DELETE FROM NORVA_FIN.HOMOLOGACAO_BOLETO");
    demo.Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'G'");
    for (double t : {8502.0, 8503.0})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
                                    "SELECT %1, SEQUENCIAL_NOTA_SAIDA FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")
                         .arg(t));
    titulos->B_PesquisaClick(nullptr);
    for (double t : {8502.0, 8503.0}) Marca(t);
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.vErroHomologacao = false;
    d.btnAtualizar->Enabled(true);
    d.ImpressaoBoletoPelaTelaTituloReceber = true;
    d.btnAtualizar->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());
    for (double t : {8502.0, 8503.0}) {
        const QStringList recusas = Inconsistencias(t);
        ASSERT_EQ(recusas.size(), 2) << t << ": " << recusas.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(recusas.contains(QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1500 estiver Autorizada!")));
        EXPECT_EQ(recusas.filter(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ")).size(), 1);
    }
    EXPECT_TRUE(d.vErroHomologacao);
}

// ---- complementary and substitute boletos ------------------------------------------------

namespace {
void AbreBoletosDoTitulo(TF_Titulo_Receber_Novo_Detalhe& d, double chave)
{
    d.qryTituloReceberBoleto.Close();
    d.qryTituloReceberBoleto.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(Variant(chave));
    d.qryTituloReceberBoleto.Open();
    d.Q_ParametrosVenda.Close();
    d.Q_ParametrosVenda.ParamByName(QStringLiteral("codigo_empresa")).Value(Variant(1.0));
    d.Q_ParametrosVenda.Open();
}
void GuardaBoleto(DemoEmbutido& demo, double titulo)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, ORIGEM)"
                                " VALUES (%1, %1, 'b.pdf', 'M')")
                     .arg(titulo));
}
} // namespace

// The complementary and substitute refusals, in their order.
TEST_F(AcoesBoletoDetalheDemo, ComplementAndSubstituteRefusals)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    demo.Executa("UPDATE NORVA_VEN.PARAMETROS SET CODIGO_INSTRUCAO_CANCELAMENTO = 9 WHERE CODIGO_EMPRESA = 1");
    VaiPara(8502);
    AbreBoletosDoTitulo(d, 8502);
    for (TButton* b : {d.btnComplementar, d.btnSubstituir}) {
        dialogs.Expect(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
        EXPECT_THROW(b->Click(), EAbort);
    }
    GuardaBoleto(demo, 8502);
    AbreBoletosDoTitulo(d, 8502);
    dialogs.Expect(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"));
    d.btnComplementar->Click();
    dialogs.Expect(QStringLiteral("Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor verifique!"));
    d.btnSubstituir->Click();

    demo.Executa("INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA_RECEBIMENTO, VALOR_RECEBIDO)"
                 " VALUES (1, 8502, SYSDATE, 100)");
    VaiPara(8502);
    dialogs.Expect(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"));
    d.btnSubstituir->Click();
    dialogs.Expect(QStringLiteral("Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por favor verifique!"));
    d.btnComplementar->Click();

    // A title made by a boleto conversion gets neither again.
    demo.Executa("INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE, ORIGEM) VALUES (77, SYSDATE, 101, 'B')");
    demo.Executa("INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO)"
                 " VALUES (1, 77, 8502)");
    dialogs.Expect(QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! "));
    EXPECT_THROW(d.btnComplementar->Click(), EAbort);
    dialogs.Expect(QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! "));
    EXPECT_THROW(d.btnSubstituir->Click(), EAbort);
}

// The complementary form: its statements prepare; the new title's number skips the
// numbers taken (B-8503, B-8504 exist for the customer); saving converts the title and
// undoing removes the new one, but not once its boleto is stored.
TEST_F(AcoesBoletoDetalheDemo, ComplementaryFormNumbersConvertsAndUndoes)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    VaiPara(8502);
    AbreBoletosDoTitulo(d, 8502);
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar f(&d, d);
    f.v_origem_processo = QStringLiteral("C");
    QStringList problemas;
    for (TQuery* q : f.Consultas())
        for (const QString& x : demo.Conexao->Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();

    EXPECT_EQ(f.proximoNumeroTitulo(), QStringLiteral("B-8505"));
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm&) {
        EXPECT_EQ(f.edtTitulo->Text(), QStringLiteral("B-8505"));
        EXPECT_EQ(f.edtBanco->Text(), QStringLiteral("1"));
        EXPECT_FALSE(f.b_imprime->Enabled());
        EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("titulo_receber_boleto_complementar.png")));
        return mrCancel;
    });
    f.ShowModal();
    dialogs.ExpectContaining(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave "));
    f.B_Gravar->Click();
    EXPECT_EQ(f.B_Gravar->Caption(), QStringLiteral("&Desfazer"));
    EXPECT_TRUE(f.b_imprime->Enabled());
    const QStringList novo = demo.Valores("SELECT T.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO = 'B-8505'");
    ASSERT_EQ(novo.size(), 1);

    GuardaBoleto(demo, novo.first().toDouble());
    dialogs.Expect(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    dialogs.Expect(QStringLiteral("Operação não permitida o boleto já foi impresso!"));
    f.B_Gravar->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'B-8505'"), QStringList{QStringLiteral("1")});

    demo.Executa("DELETE FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER <> 8502");
    dialogs.Expect(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    dialogs.Expect(QStringLiteral("Conversão desfeita com sucesso!"));
    f.B_Gravar->Click();
    EXPECT_EQ(f.B_Gravar->Caption(), QStringLiteral("&Gravar"));
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'B-8505'"), QStringList{QStringLiteral("0")});
}

// ---- the list's boleto run ------------------------------------------------------------------

// Nothing marked: the warning and nothing else; one marked title: the question in the
// singular, two in the plural, and No stops.
TEST_F(AcoesBoletoDetalheDemo, BoletoRunAsksFirst)
{
    dialogs.Expect(QStringLiteral("Nenhum título foi selecionado."));
    titulos->b_Boleto->Click();
    Marca(8502);
    dialogs.Expect(QStringLiteral("Confirma a geração do boleto do Título selecionado?"), mrNo);
    titulos->b_Boleto->Click();
    Marca(8503);
    dialogs.Expect(QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrNo);
    titulos->b_Boleto->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());
}

// A run over four marked titles: 8502 without boleto goes through the detail's batch (the
// issue form shown once, print chosen); 8503, which has a boleto, is printed at once with
// that choice; 8501 (settled) and 8504 (wallet species) already had boletos and get their
// inconsistencies, which the "Gerado" cell then offers to list.
TEST_F(AcoesBoletoDetalheDemo, BoletoRunOverMarkedTitles)
{
    PlugBoletoServico servico;
    servico.Responde("POST /hom/api/v1/boletos/lote", RespostaPlugBoleto(200, R"({"_dados":{"_sucesso":[{"idintegracao":"Run-1"}]}})"));
    servico.Responde("GET /hom/api/v1/boletos", RespostaPlugBoleto(200, R"({"_dados":[{"idintegracao":"Run-1","situacao":"EMITIDO"}]})"));
    servico.Responde("POST /hom/api/v1/boletos/impressao/lote", RespostaPlugBoleto(200, R"({"_dados":{"protocolo":"P-9"}})"));
    servico.Responde("GET /imp-hom/api/v1/boletos/impressao/lote/P-9", RespostaPlugBoleto(200, "%PDF-1.4 run\n%%EOF\n"));
    for (double t : {8501.0, 8503.0, 8504.0}) GuardaBoleto(demo, t);
    titulos->B_PesquisaClick(nullptr);  // the boleto counts read again
    for (double t : {8501.0, 8502.0, 8503.0, 8504.0}) Marca(t);
    dialogs.Expect(QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    dialogs.Allow(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"));
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm&) {
        TF_Titulo_Receber_Novo_Detalhe_Boleto& f = *F_Titulo_Receber_Novo_Detalhe_Boleto;
        EXPECT_EQ(f.SequencialTitulo, 8502);
        f.mmJustificativa->Caption(QStringLiteral("boletos do lote de dezembro"));
        f.B_Imprime->Click();
        return mrOk;
    });
    titulos->b_Boleto->Click();

    EXPECT_EQ(modal.Shown().size(), 1);
    EXPECT_EQ(demo.Valores("SELECT ID_INTEGRACAO_PLUGBOLETO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8502"),
              QStringList{QStringLiteral("Run-1")});
    EXPECT_EQ(Inconsistencias(8501), QStringList{QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")});
    EXPECT_EQ(Inconsistencias(8504), QStringList{QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!")});
    EXPECT_TRUE(Inconsistencias(8503).isEmpty());
    EXPECT_EQ(impressoras->Jobs.size(), 2u);  // 8502 through the service, 8503 from its stored boleto
    EXPECT_FALSE(titulos->F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);

    // The list was read again: no marks, and 8501's "Gerado" cell is the inconsistency button.
    EXPECT_EQ(titulos->QuantidadeSelecionados(), 0);
    auto* gerado = dynamic_cast<TcxGridColumn*>(titulos->FindComponent(QStringLiteral("view_TituloReceberGERADO")));
    ASSERT_NE(gerado, nullptr);
    ASSERT_TRUE(titulos->Q_Titulo_Receber.Locate(QStringLiteral("CHAVE"), Variant(8501.0)));
    EXPECT_EQ(TextoCampo(titulos->Q_Titulo_Receber, QStringLiteral("GERADO")), QStringLiteral("Não"));
    TcxGridRecord linha;
    linha.RecordIndex = titulos->Q_Titulo_Receber.RecNo() - 1;
    TcxColumnProperties* props = &gerado->Properties;
    gerado->OnGetProperties(gerado, &linha, props);
    ASSERT_NE(props, &gerado->Properties);
    EXPECT_EQ(props->Kind, ceButtonEdit);
    EXPECT_EQ(props->Buttons.front().Hint, QStringLiteral("Visualizar as inconsistências"));
    modal.On(QStringLiteral("TF_Titulo_Receber_Inconsistencias"), [](TForm&) { return mrOk; });
    props->OnButtonClick(nullptr, 0);
    EXPECT_EQ(modal.Shown().size(), 2);
}

// ---- mail, Serasa/PEFIN, assignor and the tab's buttons -------------------------------------

// "Envia": without a boleto it offers to issue one; with boletos it mails the newest one,
// whose file is written to the user's private temporary folder (0700) while the mail's
// dialog is open and removed when it closes, with the title's placeholders and the
// company's automatic text.
TEST_F(AcoesBoletoDetalheDemo, EnviaMailsTheNewestBoleto)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    d.btnEnvia->Enabled(true);
    VaiPara(8502);
    AbreBoletosDoTitulo(d, 8502);
    dialogs.Expect(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), mrNo);
    d.btnEnvia->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());

    demo.Executa("INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO,"
                 " ORIGEM, DATA_CRIACAO) VALUES (1, 8502, 'antigo.pdf', 'velho', 'M', SYSDATE - 3)");
    demo.Executa("INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO,"
                 " ORIGEM, DATA_CRIACAO) VALUES (2, 8502, '../fora/novo:8502.pdf ', '%PDF-novo', 'M', SYSDATE)");
    demo.Executa("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) VALUES (1, 1, 4)");
    demo.Executa("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) VALUES (4, 1, 'Seu boleto', 'Segue o boleto.')");
    AbreBoletosDoTitulo(d, 8502);
    EXPECT_EQ(d.qryTituloReceberBoleto.FieldByName(QStringLiteral("ID_TITULO_RECEBER_BOLETO")).AsInteger(), 2) << "newest first";
    d.PageControl1->ActivePage(d.TabBoleto);
    EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("titulo_receber_aba_boleto.png")));
    dialogs.Expect(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mrNo);
    d.btnEnvia->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());

    QString caminho;
    dialogs.Expect(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mrYes);
    modal.On(QStringLiteral("TF_Notify"), [&](TForm& f) {
        auto& n = static_cast<TF_Notify&>(f);
        EXPECT_EQ(n.idProcesso, 1);
        EXPECT_EQ(n.vTabela, QStringLiteral("NORVA_VEN.ENTIDADE"));
        EXPECT_EQ(n.edtAssunto->Text(), QStringLiteral("Seu boleto"));
        EXPECT_TRUE(n.meMensagens->Lines().Text().contains(QStringLiteral("Segue o boleto.")));
        EXPECT_EQ(n.listaAnexos.size(), 1u);
        if (n.listaAnexos.empty()) return mrCancel;
        const TAnexo& a = *n.listaAnexos.front().second;
        EXPECT_EQ(a.nomeArquivo.ToString(), QStringLiteral("novo-8502.pdf"));
        caminho = a.caminhoArquivo.ToString();
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(arquivo.readAll(), QByteArray("%PDF-novo"));
        EXPECT_EQ(QFileInfo(caminho).absolutePath() + QLatin1Char('/'), QFileInfo(PastaTemporaria()).absoluteFilePath());
        EXPECT_EQ(QFile::permissions(PastaTemporaria()) & 0x0077, QFileDevice::Permissions());
        EXPECT_EQ(n.ListaEntidades->size(), 1u);
        if (n.ListaEntidades->empty()) return mrCancel;
        const TEntidade& e = *n.ListaEntidades->front().second;
        QMap<QString, QString> marcas;
        for (const auto& [nome, tag] : e.ListaTags) marcas[nome] = tag->valor.ToString();
        EXPECT_EQ(marcas.value(QStringLiteral("<LISTA_ANEXO>")), QStringLiteral("novo-8502.pdf"));
        // Each placeholder with its column of the list's row; the customer summaries empty.
        const std::pair<const char*, const char*> colunas[] = {
            {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"}, {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"}, {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
            {"<EMPRESA_CEP>", "EMPRESA_CEP"}, {"<EMPRESA_UF>", "EMPRESA_UF"}, {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
            {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"}, {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL_CLIENTE"},
            {"<RAZAO_SOCIAL_REPRESENTANTE>", "RAZAO_SOCIAL_REPRESENTANTE"}, {"<TITULO_NUMERO_NOTA>", "NOTA_SAIDA"},
            {"<TITULO_DATA_VENCIMENTO>", "DATA_VENCIMENTO"}};
        for (const auto& [marca, coluna] : colunas)
            EXPECT_EQ(marcas.value(QString::fromLatin1(marca)), TextoCampo(titulos->Q_Titulo_Receber, QString::fromLatin1(coluna))) << marca;
        EXPECT_FALSE(marcas.value(QStringLiteral("<EMPRESA_RAZAO_SOCIAL>")).isEmpty()) << "the fixture's row names its company";
        EXPECT_FALSE(marcas.value(QStringLiteral("<TITULO_DATA_VENCIMENTO>")).isEmpty());
        for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>", "<CLIENTE_TOTAL_VENCER>",
                                  "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>", "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>",
                                  "<DATA_REMESSA>", "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"}) {
            EXPECT_TRUE(marcas.contains(QString::fromLatin1(vazia))) << vazia;
            EXPECT_TRUE(marcas.value(QString::fromLatin1(vazia)).isEmpty()) << vazia;
        }
        EXPECT_EQ(marcas.size(), 24);
        EXPECT_EQ(e.idEntidade.ToString(), TextoCampo(titulos->Q_Titulo_Receber, QStringLiteral("ID_ENTIDADE")));
        return mrCancel;
    });
    d.btnEnvia->Click();
    EXPECT_EQ(modal.Shown().size(), 1);
    EXPECT_FALSE(caminho.isEmpty());
    EXPECT_TRUE(QFile::exists(caminho)) << "the mail's copy of the boleto stays after the dialog";
    QFile::remove(caminho);
}

namespace {
// A closed Serasa/PEFIN batch with one boleto item that gathers 8502 and 8503.
void ItemSerasa(DemoEmbutido& demo, bool fechado)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA, DATA_FECHAMENTO, USUARIO_FECHAMENTO)"
                                " VALUES (5, 12, %1, %2)")
                     .arg(fechado ? QStringLiteral("SYSDATE") : QStringLiteral("NULL"), fechado ? QStringLiteral("'NORVA'") : QStringLiteral("NULL")));
    demo.Executa("INSERT INTO NORVA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, CODIGO_EMPRESA,"
                 " DATA_EMISSAO, DATA_VENCIMENTO, DATA_BASE, VALOR_BOLETO, ID_ESPECIE_COBRANCA, NUMERO_TITULO, NUMERO_TITULO_BANCO)"
                 " VALUES (44, 5, 'B', 1, SYSDATE, SYSDATE + 10, SYSDATE, 1000, 2, 'PEFIN-44', NULL)");
    for (int t : {8502, 8503})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER) VALUES (44, %1)").arg(t));
}
} // namespace

// Entering the Serasa/PEFIN page lists the item's titles and enables its "Visualiza";
// the boleto is issued on a temporary title that is gone afterwards, the item keeping
// the boleto and no generated title. An open batch refuses.
TEST_F(AcoesBoletoDetalheDemo, SerasaBoletoThroughATemporaryTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    VaiPara(8502);
    d.PageControl1->ActivePage(d.TabSerasa);
    d.PageControl1Change(nullptr);
    EXPECT_FALSE(d.btnVisualizaBoletoSerasa->Enabled()) << "no item yet";

    ItemSerasa(demo, true);
    d.PageControl1Change(nullptr);
    EXPECT_TRUE(d.btnVisualizaBoletoSerasa->Enabled());
    EXPECT_EQ(d.Q_OrigemSerasa.RecordCount(), 2);
    EXPECT_EQ(d.Q_BoletoSerasa.FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayText(), QStringLiteral("1.000,00"));
    const QStringList antes = demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER");
    dialogs.Allow(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"));
    d.btnVisualizaBoletoSerasa->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER"), antes) << "the temporary title is deleted";
    EXPECT_EQ(demo.Valores("SELECT NVL(TO_CHAR(SEQUENCIAL_TITULO_GERADO), '-') || '|' || NVL(NOME_ARQUIVO, '-') FROM NORVA_FIN.SERASA_PEFIN_ITEM"),
              QStringList{QStringLiteral("-|") + demo.Valores("SELECT NOME_ARQUIVO FROM NORVA_FIN.SERASA_PEFIN_ITEM").value(0)});
    EXPECT_FALSE(demo.Valores("SELECT NOME_ARQUIVO FROM NORVA_FIN.SERASA_PEFIN_ITEM").value(0).isEmpty()) << "the item keeps its boleto";
    // The item's row goes back whole, its values as read: nothing but the generated title changed.
    const QString alteracao = d.Upd_BoletoSerasa.ModifySQL.Text();
    for (const char* c : {"CODIGO_EMPRESA", "DATA_EMISSAO", "DATA_VENCIMENTO", "VALOR_BOLETO", "ID_ESPECIE_COBRANCA", "NUMERO_TITULO",
                          "NUMERO_TITULO_BANCO", "DATA_BASE", "SEQUENCIAL_TITULO_GERADO"})
        EXPECT_TRUE(alteracao.contains(QLatin1String(c) + QStringLiteral(" = :"))) << c;
    EXPECT_EQ(demo.Valores("SELECT VALOR_BOLETO || '|' || NUMERO_TITULO || '|' || ID_ESPECIE_COBRANCA FROM NORVA_FIN.SERASA_PEFIN_ITEM"),
              QStringList{QStringLiteral("1000|PEFIN-44|2")});
    EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("titulo_receber_serasa_pefin.png")));
}

TEST_F(AcoesBoletoDetalheDemo, SerasaBoletoOfAnOpenBatchRefused)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    ItemSerasa(demo, false);
    VaiPara(8502);
    d.PageControl1->ActivePage(d.TabSerasa);
    d.PageControl1Change(nullptr);
    dialogs.Expect(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 12 ainda não foi fechada. Por favor, verifique!"));
    EXPECT_THROW(d.btnVisualizaBoletoSerasa->Click(), EAbort);
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'PEFIN-44'"), QStringList{QStringLiteral("0")});
}

// A failure after the temporary title's nosso número was taken: the generation committed
// the run's transaction with the number, so the temporary title stays with the item (the
// item's own cached changes are cancelled), and the error goes on.
TEST_F(AcoesBoletoDetalheDemo, SerasaFailureAfterTheNumberKeepsTheTemporaryTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    ItemSerasa(demo, true);
    VaiPara(8502);
    d.PageControl1->ActivePage(d.TabSerasa);
    d.PageControl1Change(nullptr);
    // The item cannot take its boleto: the generation fails after the title was made.
    demo.Executa("ALTER TABLE NORVA_FIN.SERASA_PEFIN_ITEM DROP COLUMN LOCAL_PAGAMENTO");
    dialogs.Allow(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"));
    EXPECT_ANY_THROW(d.btnVisualizaBoletoSerasa->Click());
    const QStringList gerado = demo.Valores("SELECT TO_CHAR(SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'PEFIN-44'");
    ASSERT_EQ(gerado.size(), 1);
    EXPECT_FALSE(demo.Valores("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'PEFIN-44'").first().isEmpty());
    EXPECT_EQ(demo.Valores("SELECT NVL(TO_CHAR(SEQUENCIAL_TITULO_GERADO), '-') FROM NORVA_FIN.SERASA_PEFIN_ITEM"), gerado);
}

// The block that makes the temporary title commits it by itself: a failure right after it,
// before the boleto is generated, leaves the title with the item.
TEST_F(AcoesBoletoDetalheDemo, SerasaFailureRightAfterTheBlockKeepsTheTemporaryTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    ItemSerasa(demo, true);
    VaiPara(8502);
    d.PageControl1->ActivePage(d.TabSerasa);
    d.PageControl1Change(nullptr);
    // The item's list cannot be read again once the title is made.
    demo.Executa("ALTER TABLE NORVA_FIN.SERASA_PEFIN_ITEM DROP COLUMN DATA_BASE");
    EXPECT_ANY_THROW(d.btnVisualizaBoletoSerasa->Click());
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'PEFIN-44'"), QStringList{QStringLiteral("1")});
}

// The title's outgoing invoice shows read-only on the "Documento" page; F3 there, as in the
// account field, opens the accounts' look-up.
TEST_F(AcoesBoletoDetalheDemo, TheOutgoingInvoiceShowsReadOnlyBesideTheTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    demo.Executa("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (8502, 5000)");
    titulos->B_PesquisaClick(nullptr);
    VaiPara(8502);
    const QString nota = demo.Valores("SELECT NOTA_SAIDA || '|' || ESPECIE || '|' || SERIE FROM NORVA_MAT.NOTA_SAIDA "
                                      "WHERE SEQUENCIAL_NOTA_SAIDA = 5000").value(0);
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(d.DBEdit21->Text() + QLatin1Char('|') + d.DBEdit22->Text() + QLatin1Char('|') + d.DBEdit23->Text(), nota);
    for (TDBEdit* e : {d.DBEdit21, d.DBEdit22, d.DBEdit23}) EXPECT_TRUE(e->ReadOnly());
    d.b_conta_corrente->Enabled(true);
    bool pesquisou = false;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        pesquisou = true;
        return mrCancel;
    });
    Word f3 = VK_F3;
    d.DBEdit22->OnKeyDown(d.DBEdit22, f3, {});
    EXPECT_TRUE(pesquisou);
}

// "Cedente": the customers' look-up; the chosen code becomes the title's assignor.
TEST_F(AcoesBoletoDetalheDemo, AssignorLookUp)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    VaiPara(8502);
    titulos->Q_Titulo_Receber.Edit();
    QString sql;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
        auto& p = static_cast<TF_PesquisaBase&>(f);
        sql = p.Query->SQL.Text();
        if (!p.Query->Active()) p.Query->Open();
        EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), Variant(101.0)));
        return mrOk;
    });
    d.btnCedente->Click();
    EXPECT_TRUE(sql.contains(QStringLiteral("NORVA_VEN.V_ENTIDADE"))) << sql.toStdString();
    EXPECT_EQ(NumeroCampo(titulos->Q_Titulo_Receber, QStringLiteral("CODIGO_CEDENTE")), 101);
    titulos->Q_Titulo_Receber.Cancel();
}

// The "Boleto" tab's buttons: a charging species of kind "CO" or a billed title opens
// them; another species shuts them; under METODO_A a species without an invoice opens them.
TEST_F(AcoesBoletoDetalheDemo, BoletoTabButtons)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    struct Caso {
        double titulo;
        const char* origem;
        const char* calculo;
        bool abertos;
    };
    const Caso casos[] = {{8502, "D", "METODO_B", true}, {8504, "D", "METODO_B", false}, {8504, "F", "METODO_B", true},
                          {8504, "D", "METODO_A", true}};
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(c.calculo)));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET ORIGEM = '%1' WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                         .arg(QLatin1String(c.origem)).arg(c.titulo));
        titulos->B_PesquisaClick(nullptr);
        VaiPara(c.titulo);
        d.PageControl1->ActivePage(d.TabBoleto);
        d.PageControl1Change(nullptr);
        for (TButton* b : {d.btnVisualiza, d.btnEnvia, d.btnAtualizar, d.btnComplementar, d.btnSubstituir})
            EXPECT_EQ(b->Enabled(), c.abertos) << c.titulo << " " << c.origem << " " << c.calculo << " " << b->Caption().toStdString();
    }
    // A supplier's authorisation leaves only the view and the mail, whatever the species.
    demo.Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET ORIGEM = 'D', SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-1' WHERE SEQUENCIAL_TITULO_RECEBER = 8504");
    demo.Executa("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_B'");
    titulos->B_PesquisaClick(nullptr);
    VaiPara(8504);
    d.PageControl1Change(nullptr);
    EXPECT_TRUE(d.btnVisualiza->Enabled());
    EXPECT_TRUE(d.btnEnvia->Enabled());
    for (TButton* b : {d.btnAtualizar, d.btnComplementar, d.btnSubstituir}) EXPECT_FALSE(b->Enabled()) << b->Caption().toStdString();
}

// The complementary form's fields: a charging kind of type "CO" fills and locks the bank
// and clears the account, another kind unlocks it; an inactive commitment is refused;
// two accounts of one number make the user choose, and no choice clears the number; the
// detail shows the new title read-only.
TEST_F(AcoesBoletoDetalheDemo, ComplementaryFormFields)
{
    TF_Titulo_Receber_Novo_Detalhe& d = Detalhe();
    VaiPara(8502);
    AbreBoletosDoTitulo(d, 8502);
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar f(&d, d);
    f.v_origem_processo = QStringLiteral("S");
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [](TForm&) { return mrCancel; });
    f.ShowModal();

    demo.Executa("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = 341 WHERE ID_ESPECIE_COBRANCA = 2");
    f.edtEspecieCobranca->Text(QStringLiteral("2"));
    f.edtEspecieCobrancaExit(nullptr);
    EXPECT_EQ(f.txtDescricaoEspecieCobranca->Caption(), QStringLiteral("BOLETO BANCARIO"));
    EXPECT_EQ(f.edtBanco->Text(), QStringLiteral("341"));
    EXPECT_FALSE(f.edtBanco->Enabled());
    EXPECT_FALSE(f.btnBanco->Enabled());
    EXPECT_TRUE(f.edtContaCorrente->Text().isEmpty());
    f.edtEspecieCobranca->Text(QStringLiteral("1"));
    f.edtEspecieCobrancaExit(nullptr);
    EXPECT_TRUE(f.edtBanco->Enabled());
    // With the installation's switch, another bank brings its default account.
    // Under local companies only an account of the title's company (or its branches) comes.
    demo.Executa("UPDATE NORVA.CONFIG_NORVA SET CONTA_CORRENTE_TITULO_RECEBER = 1");
    for (const int local : {1, 0}) {
        d.nUtilizaEmpresaLocal = local;
        f.edtBancoEnter(nullptr);
        f.edtBanco->Text(QStringLiteral("341"));
        f.edtBancoExit(nullptr);
        EXPECT_EQ(f.v_sequencial_conta_corrente, local ? 0 : 2) << local;
        EXPECT_EQ(f.edtContaCorrente->Text(), local ? QString() : QStringLiteral("12034")) << local;
        f.edtBanco->Text(QStringLiteral("1"));
    }
    d.nUtilizaEmpresaLocal = 0;
    EXPECT_TRUE(f.btnBanco->Enabled());
    f.edtEspecieCobranca->Text(QString());
    f.edtEspecieCobrancaExit(nullptr);
    EXPECT_EQ(f.txtDescricaoEspecieCobranca->Caption(), QStringLiteral("< Todos >"));

    demo.Executa("UPDATE NORVA_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 16");
    f.edtContaContabil->Text(QStringLiteral("16"));
    dialogs.Expect(QStringLiteral("Empenho Desativado!!"));
    EXPECT_THROW(f.edtContaContabilExit(nullptr), EAbort);
    f.edtContaContabil->Text(QStringLiteral("15"));
    f.edtContaContabilExit(nullptr);
    EXPECT_EQ(f.txtDescricaoContaContabil->Caption(), QStringLiteral("VENDA DE PRODUTOS"));

    f.edtBanco->Text(QStringLiteral("1"));
    demo.Executa("INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_EMPRESA, NUMERO_CONTA, NOME, SEQUENCIAL_AGENCIA)"
                 " VALUES (9, 1, 1, '45120', 'SEGUNDA', 31)");
    dialogs.Expect(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
    const auto escolheConta = [&](bool escolhe) {
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [escolhe](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("ID"), Variant(9.0)));
            return escolhe ? mrOk : mrCancel;
        });
    };
    escolheConta(false);
    f.edtContaCorrente->Text(QStringLiteral("45120"));
    f.edtContaCorrenteExit(nullptr);
    EXPECT_TRUE(f.edtContaCorrente->Text().isEmpty()) << "nothing chosen clears the number";
    EXPECT_EQ(f.v_sequencial_conta_corrente, 0);
    escolheConta(true);
    dialogs.Expect(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
    f.edtContaCorrente->Text(QStringLiteral("45120"));
    f.edtContaCorrenteExit(nullptr);
    EXPECT_EQ(f.v_sequencial_conta_corrente, 9);
    EXPECT_EQ(f.txtDescricaoContaCorrente->Caption(), QStringLiteral("SEGUNDA"));

    dialogs.ExpectContaining(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave "));
    f.B_Gravar->Click();
    ASSERT_TRUE(f.b_detalhe->Enabled());
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"), [&](TForm& v) {
        EXPECT_EQ(v.Caption(), QStringLiteral("Detalhes Título Receber"));
        auto* conta = dynamic_cast<TDBText*>(v.FindComponent(QStringLiteral("txDESC_CONTA_CORRENTE")));
        EXPECT_NE(conta, nullptr);
        if (conta) EXPECT_EQ(conta->Caption(), QStringLiteral("45120 - SEGUNDA"));
        auto* valor = dynamic_cast<TDBText*>(v.FindComponent(QStringLiteral("txVALOR")));
        EXPECT_NE(valor, nullptr);
        if (valor) EXPECT_EQ(valor->Caption(), QStringLiteral("500,00"));
        EXPECT_TRUE(SalvaTela(v.Widget()->grab().toImage(), QStringLiteral("titulo_receber_boleto_visualiza.png")));
        return mrOk;
    });
    f.b_detalhe->Click();
    EXPECT_EQ(modal.Shown().size(), 4);
}

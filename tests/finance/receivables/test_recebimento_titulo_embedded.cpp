// The settlement screen on the embedded demo database: every statement prepares, the
// searches gather and refuse titles, the type check, the charging-species check, a cash
// settlement end to end through the entry form, its amount rule and account checks,
// and the returns mode that leaves the wizard's transaction open.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace recebimento_titulo;

namespace {

// The tests drive the real forms against the demo database and then read the tables with plain
// SQL. A form that opens modally is handled by a function registered beforehand under its class
// name, and message boxes are announced the same way, so both have to be set up before the click
// that brings them up.
class RecebimentoEmbutido : public DemoEmbutidoTest {
protected:
    // A handler runs while its form is open, and its return value is the modal result. After
    // pressing B_OK or B_Cancela on the form, the handlers here return mrNone, because the button
    // has already ended the form.
    ModalScript modal;
    // Messages are gathered here and asserted once at the end, so one run lists all the statements
    // that fail instead of stopping at the first.
    QStringList problemas;

    // Title dates are offsets from SYSDATE, so overdue, due soon and discount until today hold on
    // whatever day the tests run. Account keys and account numbers differ on purpose: 701 is the
    // stored key and 3101 the number shown on the form. Account 703 belongs to company 2 and
    // serves to show that a foreign account is not taken.
    void SetUp() override
    {
        // The parameters put fine and interest into addition 1, and early discount and rebate into
        // discount 1; addition 2 and discount 2 stay switched off. Title 8601 therefore proposes 2
        // + 10 x 0.5 = 7 of additions and 8602 proposes 10% of 200 = 20 of discount. The old
        // parameter row of company 1 is deleted first, so that the inserted one is its single row.
        for (const char* sql : {
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (701, 1, 3101, 'JUROS RECEBIDOS')",
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (702, 1, 3102, 'DESCONTOS CONCEDIDOS')",
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (703, 2, 3103, 'OUTRA EMPRESA')",
                 "DELETE FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_DESCONTO1, REC_ACRESCIMO1_MULTA, REC_ACRESCIMO1_MORA,"
                 " REC_DESCONTO1_DESCONTO_ATE, REC_DESCONTO1_ABATIMENTO, REC_ACRESCIMO1_PERMITE_CONTA, REC_ACRESCIMO1_PERMITE_VALOR,"
                 " REC_DESCONTO1_PERMITE_CONTA, REC_DESCONTO1_PERMITE_VALOR) VALUES (1, 701, 702, 1, 1, 1, 1, 1, 1, 1, 1)",
                 // An overdue title with fine and interest, one with an early discount, one of another customer, one settled.
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, MULTA, MORA_DIARIA, ID_ESPECIE_COBRANCA, NUMERO_TITULO_BANCO, SITUACAO)"
                 " VALUES (8601, 1, 1, 101, 'R-1', 100, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 10, 2, 0.5, 1, '000111', 'A')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_DESCONTO, DESCONTO, ID_ESPECIE_COBRANCA, SITUACAO)"
                 " VALUES (8602, 1, 1, 101, 'R-2', 200, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 5, TRUNC(SYSDATE), 10, 2, 'A')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, SITUACAO)"
                 " VALUES (8603, 1, 1, 102, 'R-3', 300, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 40, 1, 'A')",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
                 " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR_RECEBIDO, ID_ESPECIE_COBRANCA, NUMERO_TITULO_BANCO, SITUACAO)"
                 " VALUES (8604, 1, 1, 101, 'R-4', 50, TRUNC(SYSDATE) - 9, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 1, 50, 1, '000444', 'A')",
             })
            demo.Executa(QString::fromLatin1(sql));
    }

    void Confere(const QString& nome, const QString& sql)
    {
        // Check returns a list of messages, empty when the statement is accepted. The name in
        // front tells the statements apart once all messages are joined.
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    }
    // Keys the titles one after the other under "Chave".
    static void Chaves(TF_Recebimento_Titulo& tela, std::initializer_list<const char*> chaves)
    {
        // The exit handler is called directly, so the search has finished, or thrown, before the
        // next key is typed. The order given here is the order in which the screen gathers the
        // keys.
        for (const char* c : chaves) {
            tela.Edit1->Text(QString::fromLatin1(c));
            tela.Edit1Exit(tela.Edit1);
        }
    }
    // Reading the numbers moves the dataset's own cursor to the end. A test that goes on to act on
    // the current row has to Locate it again afterwards.
    static QStringList Numeros(TDataSet& ds)
    {
        QStringList n;
        for (ds.First(); !ds.Eof(); ds.Next()) n << ds.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        return n;
    }
    static void Tipo(TF_Recebimento_Titulo& tela, const char* codigo)
    {
        // The type is checked when the field is left, and that check decides whether b_baixar is
        // enabled and whether the grid takes several rows. Setting the text without the exit would
        // leave both as they were.
        tela.Edit3->Text(QString::fromLatin1(codigo));
        tela.Edit3Exit(tela.Edit3);
    }
    // The screen shown, the titles keyed under "Chave" and the settlement type `tipo` keyed.
    static void MostraComChaves(TF_Recebimento_Titulo& tela, std::initializer_list<const char*> chaves, const char* tipo)
    {
        tela.Show();
        Chaves(tela, chaves);
        Tipo(tela, tipo);
    }
    // Title 8602 keyed for a conversion (type 6) and "baixar" pressed: the conversion's
    // destination form opened with its add button, `passos` run in it and the form left, then
    // the conversion cancelled.
    void NoDestinoDaConversao(const std::function<void(TF_Recebimento_Titulo_Conversao&, TF_Recebimento_Titulo_Conversao_Detalhe&)>& passos)
    {
        TF_Recebimento_Titulo tela(nullptr);
        MostraComChaves(tela, {"8602"}, "6");
        // The steps run two modal forms deep. If one of the forms does not open, the steps are not
        // run and no expectation in them can fail, so callers either set a flag inside or check
        // the database afterwards.
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Conversao"), [&](TForm& f) {
            auto& c = static_cast<TF_Recebimento_Titulo_Conversao&>(f);
            // Registered before the add button is pressed, because that click opens the inner form
            // and does not return until it has closed.
            modal.On(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [&](TForm& g) {
                passos(c, static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(g));
                return mrCancel;
            });
            c.b_adiciona->Click();
            // Cancelling removes the titles the conversion has stored so far. The steps are
            // expected to leave no record in edit, which is why the callers that change the new
            // title end with Cancel on its query.
            c.B_Cancela->Click();
            return mrNone;
        });
        tela.b_baixar->Click();
    }
};

} // namespace

TEST_F(RecebimentoEmbutido, EveryStatementPreparesOnTheStandIn)
{
    TF_Recebimento_Titulo tela(nullptr);
    Confere(QStringLiteral("Q_Local"), tela.Q_Local.SQL.Text());
    Confere(QStringLiteral("Q_Empresa"), tela.Q_Empresa.SQL.Text());
    // These constants are conditions without a SELECT of their own. Each is joined to the screen's
    // base text in the way a search does it, since neither part shows on its own whether the full
    // statement is valid.
    for (const char* linha : {kSQLLinhaTitulosIn, kSQLLinhaPeriodo, kSQLLinhaClienteMes, kSQLLinhaRepresentanteMes})
        Confere(QStringLiteral("Q_Titulo_Aberto + ") + QLatin1String(linha), tela.sql_anterior_titulo + QString::fromUtf8(linha));
    // The same for the work rows: the base text gets a clause on movement key 1 and a list of
    // titles, the shape the query has while a settlement is open.
    Confere(QStringLiteral("Q_Recebimento_Titulo"),
            tela.sql_anterior + QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (1, 2)"));
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) {
        Confere(QStringLiteral("Upd_Recebimento_Titulo"), tela.Upd_Recebimento_Titulo.SQL(k).Text());
        Confere(QStringLiteral("Upd_Movimento"), tela.Upd_Movimento.SQL(k).Text());
    }
    Confere(QStringLiteral("Q_Movimento"), tela.Q_Movimento.SQL.Text());
    Confere(QStringLiteral("Q_Cheque_Pre"), tela.Q_Cheque_Pre.SQL.Text());
    for (TQuery* q : {&tela.Q_Tipo_Baixa, &tela.Q_Baixa, &tela.Q_Recebimento, &tela.Q_Recebimento_Titulo_Cheque, &tela.Q_Recebimento_Fatura,
                      &tela.Q_Recebimento_Conversao, &tela.Q_Soma_Liquido})
        Confere(q->Name(), q->SQL.Text());
    for (TTipoLiquidado t : {TTipoLiquidado::Direto, TTipoLiquidado::Banco, TTipoLiquidado::Cheque}) Confere(QStringLiteral("modifica"), SQLModificaLiquidado(t));
    // These three are checked for modify and delete alone, while the updates above and below are
    // checked for insert as well.
    for (TUpdateSQL* u : {&tela.Upd_Recebimento_Titulo2, &tela.Upd_Recebimento_Titulo3, &tela.Upd_Recebimento_Titulo4})
        for (TUpdateKind k : {ukModify, ukDelete}) Confere(u->Name(), u->SQL(k).Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(QStringLiteral("UpdateSQL3"), tela.UpdateSQL3.SQL(k).Text());
    // The list is kept by hand. A new SQL constant of the screen or its forms is checked only
    // after it has been added here.
    for (const char* sql : {kSQLBuscaChave, kSQLBuscaNumero, kSQLBuscaCodigoBarras, kSQLPermiteCancelar, kSQLParametrosBaixa, kSQLTipoBaixaLetra,
                            kSQLEspecieProibida, kSQLHistoricoEmpresa, kSQLInsereRecebimentoFatura, kSQLContaBaixaPorNumero, kSQLPesquisaTipoBaixa,
                            kSQLPermissoesEntrada, kSQLDescricaoConta, kSQLPesquisaConta, kSQLEspecieCheque, kSQLAgenciaCheque,
                            kSQLEspecieTituloCheque, kSQLWorkRecebimento, kSQLAtualizaTrabalhoMovimento, kSQLInsereRecebimentoTitulo,
                            kSQLPadraoTipoBaixa, kSQLHistoricoBancario, kSQLContaCorrenteBaixa, kSQLPesquisaContaCorrente, kSQLDocumentoUsado,
                            kSQLPesquisaHistorico, kSQLPesquisaEspecieMovimento, kSQLTotalTrabalho, kSQLInsereRecebimentoTituloCheque,
                            kSQLInsereLinkCheque, kSQLPesquisaContaCorrenteCheque, kSQLParametroLeitor, kSQLDescricaoEmpenho,
                            kSQLRazaoSocialCliente, kSQLNomeBanco, kSQLPesquisaBanco, kSQLDescricaoEspecie, kSQLPesquisaEspecieTitulo,
                            kSQLNotaPromissoria, kSQLTitulosNotaPromissoria, kSQLDestinosConversao, kSQLTituloDestino,
                            kSQLTotalOrigemConversao, kSQLGrupoEmpenhoReceita, kSQLEmpenhoContaValida, kSQLInsereConversao,
                            kSQLInsereItemOrigem, kSQLInsereItemDestino, kSQLClientesTrabalho})
        Confere(QString::fromUtf8(sql).left(60), QString::fromUtf8(sql));
    // The conversion form takes the settlement screen as its second argument. It is declared after
    // the screen, so it is destroyed before the screen it refers to.
    TF_Recebimento_Titulo_Conversao conversao(nullptr, tela);
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) Confere(QStringLiteral("Upd_Titulo_Destino"), conversao.Upd_Titulo_Destino.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

TEST_F(RecebimentoEmbutido, KeysGatherTitleAfterTitleAndASettledKeyIsRefused)
{
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    Chaves(tela, {"8601", "8602"});
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2")}));
    // The gathered keys are kept as the text of an SQL IN list, in the order typed. Both titles
    // have to be in it, as each search lists the whole set again and not just the latest key.
    EXPECT_EQ(tela.clausula_in_titulo, QStringLiteral("8601,8602"));
    EXPECT_TRUE(tela.b_detalhes->Enabled());
    // Title 8604 exists but was settled yesterday by the fixture, so the key search finds nothing
    // to settle. The expected text has to match to the character; the same message under "Número
    // Título" has no blank before its exclamation mark.
    dialogs.Expect(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"));
    tela.Edit1->Text(QStringLiteral("8604"));
    // EAbort is the silent exception: the message box has already told the user, and the exception
    // just stops the exit. The two checks after it show that a refused key leaves neither the list
    // nor the IN text half changed.
    EXPECT_THROW(tela.Edit1Exit(tela.Edit1), EAbort);
    EXPECT_EQ(tela.clausula_in_titulo, QStringLiteral("8601,8602")) << "the key list is unchanged";
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 2);
    tela.Edit1->Text(QStringLiteral("0"));   // the user takes the wrong key back
    // Another criterion empties the keys: the next search lists only its own title.
    tela.ComboBox1->SelectItem(1);
    EXPECT_FALSE(tela.Q_Titulo_Aberto.Active());
    EXPECT_TRUE(tela.clausula_in_titulo.isEmpty());
    // The blanks around the number are typed on purpose; the title is found without them. After a
    // hit the field is emptied, ready for the next number.
    tela.Edit4->Text(QStringLiteral(" R-3 "));
    tela.Edit4Exit(tela.Edit4);
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), QStringList{QStringLiteral("R-3")});
    EXPECT_TRUE(tela.Edit4->Text().isEmpty());
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("recebimento_titulo.png")));
}

TEST_F(RecebimentoEmbutido, TheBarCodeSkipsTheSettlementFilterAndNumbersDoNot)
{
    // One settled title is reached by two criteria. Its number R-4 is refused, as that search asks
    // for open titles, while its bank number 000444 is accepted and its key gathered. The list
    // itself still shows open titles only, which is why the key is there and the grid is empty.
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    tela.ComboBox1->SelectItem(1);   // "Número Título"
    dialogs.Expect(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"));
    tela.Edit4->Text(QStringLiteral("R-4"));
    EXPECT_THROW(tela.Edit4Exit(tela.Edit4), EAbort);
    tela.ComboBox1->SelectItem(4);   // "Código Barras"
    tela.Edit4->Text(QStringLiteral("000444"));
    tela.Edit4Exit(tela.Edit4);
    EXPECT_EQ(tela.clausula_in_titulo, QStringLiteral("8604")) << "a settled title joins the keys";
    EXPECT_TRUE(tela.Q_Titulo_Aberto.IsEmpty()) << "and shows only while the open view holds it";
    dialogs.Expect(QStringLiteral("Título receber inexistente nesta empresa!"));
    tela.Edit4->Text(QStringLiteral("999999"));
    EXPECT_THROW(tela.Edit4Exit(tela.Edit4), EAbort);
}

TEST_F(RecebimentoEmbutido, CustomerMonthAndPeriodSearches)
{
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    tela.ComboBox1->SelectItem(2);   // "Cliente"
    EXPECT_TRUE(tela.b_executa->Visible());
    tela.b_executa->Click();
    // No customer has been typed yet, so the button must not run a search without a customer
    // condition, which would list the titles of everybody.
    EXPECT_FALSE(tela.Q_Titulo_Aberto.Active()) << "code 0 leaves the list closed";
    tela.Edit2->Text(QStringLiteral("101"));
    tela.Edit2Exit(tela.Edit2);
    EXPECT_FALSE(tela.Label2->Caption().isEmpty());
    tela.Edit_Mes->Value(0);
    tela.b_executa->Click();
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2")})) << "month 0 is every month";
    // The month in which R-2 falls due, five days from today. It is worked out from the date
    // because near the end of a month it is already the next one.
    const int mes = TDateTime(demo.Hoje().value + 5).ToQDate().month();
    tela.Edit_Mes->Value(mes);
    tela.b_executa->Click();
    EXPECT_TRUE(Numeros(tela.Q_Titulo_Aberto).contains(QStringLiteral("R-2")));
    // R-1 fell due ten days ago and may or may not share R-2's month. On the 12th both are in the
    // same month, the 17th and the 2nd, and both may be listed. On the 3rd R-1 lies in the month
    // before and has to be missing. The condition accepts the first and refuses the second.
    EXPECT_FALSE(Numeros(tela.Q_Titulo_Aberto).contains(QStringLiteral("R-1")) && TDateTime(demo.Hoje().value - 10).ToQDate().month() != mes);

    tela.ComboBox1->SelectItem(3);   // "Período"
    // From tomorrow to 45 days ahead takes in R-2 at 5 days and R-3 at 40 and leaves out R-1,
    // which is 10 days overdue. R-3 belongs to another customer, so the period search does not
    // keep the customer of the search before.
    tela.DateEdit1->Date(TDateTime(demo.Hoje().value + 1));
    tela.DateEdit2->Date(TDateTime(demo.Hoje().value + 45));
    tela.b_executa->Click();
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), (QStringList{QStringLiteral("R-2"), QStringLiteral("R-3")}));
    dialogs.Expect(QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
    // The start moves to 50 days ahead while the end stays at 45. Besides the message, the wrong
    // date is cleared and the list closed, so the result of the earlier period is not left under
    // the new dates.
    tela.DateEdit1->Date(TDateTime(demo.Hoje().value + 50));
    EXPECT_THROW(tela.b_executa->Click(), EAbort);
    EXPECT_TRUE(tela.DateEdit1->IsBlank()) << "the start date is cleared";
    EXPECT_FALSE(tela.Q_Titulo_Aberto.Active());
}

TEST_F(RecebimentoEmbutido, TheTypeLetterDecidesTheSelectionAndTheButton)
{
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    // Types 1, 2 and 6 can settle several titles in one go and switch the grid to multiple
    // selection; 3, 4 and 5 settle the current title and switch it off. Of the refused codes only
    // 8 brings a message; 7, 99 and 0 are turned down without a word.
    struct Caso {
        const char* codigo;
        bool baixar;
        bool multipla;
        const char* mensagem;
    } casos[] = {
        {"1", true, true, nullptr},     // Banco
        {"2", true, true, nullptr},     // Cheque
        {"6", true, true, nullptr},     // Conversão
        {"3", true, false, nullptr},    // A Vista
        {"4", true, false, nullptr},    // Desconto Folha
        {"5", true, false, nullptr},    // Cancelamento
        {"7", false, false, nullptr},   // not a receiving type: silent
        {"99", false, false, nullptr},  // no such type: silent
        {"8", false, false, "Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."},
        {"0", false, false, nullptr},
    };
    for (const Caso& c : casos) {
        // Before each case the multiple-selection option is cleared and the button is set to the
        // opposite of what is expected. A type check that did nothing would leave the button wrong
        // and fail the case.
        tela.DBGrid3->Options(tela.DBGrid3->Options() & ~dgMultiSelect);
        tela.b_baixar->Enabled(!c.baixar);
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        Tipo(tela, c.codigo);
        EXPECT_EQ(tela.b_baixar->Enabled(), c.baixar) << c.codigo;
        // Selection is compared for accepted types alone; what a refused type leaves in the grid
        // options does not matter while the button is disabled.
        if (c.baixar) EXPECT_EQ((tela.DBGrid3->Options() & dgMultiSelect) != 0, c.multipla) << c.codigo;
    }
}

TEST_F(RecebimentoEmbutido, AForbiddenPairRefusesOnlyTheSelectedTitles)
{
    // The pair forbids type 1 for charging species 2. Of the titles gathered, 8602 alone has that
    // species, so the message must name R-2 and leave out R-3, which is selected with it but has
    // species 1.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (1, 2)"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601", "8602", "8603"}, "1");
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
    // The call marks the row the cursor stands on, so a Locate has to come before each one. Marks
    // add up; the second leaves the first in place.
    tela.DBGrid3->SelectedRows.CurrentRowSelected(true);
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8603.0));
    tela.DBGrid3->SelectedRows.CurrentRowSelected(true);
    dialogs.Expect(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): R-2!"));
    EXPECT_THROW(tela.b_baixar->Click(), EAbort);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringList{QStringLiteral("0")}) << "nothing written";
    // The selected keys are written to CLAUSULA_IN under key 1 for the check and are still there
    // after the refusal. Title 8601 is in the list but was not selected, and it must not be among
    // them.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO")),
              (QStringList{QStringLiteral("8602"), QStringLiteral("8603")}));
    // A cash settlement of the current title (not selected) is not tested against the pairs.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (3, 2)"));
    // With the selection cleared, the settlement falls back on the row under the cursor. The pair
    // just inserted would forbid cash for 8602 too, yet the settlement goes ahead, because it is
    // the selection that is checked.
    tela.DBGrid3->SelectedRows.Clear();
    Tipo(tela, "3");
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm&) { return mrCancel; });
    tela.b_baixar->Click();
    // The entry form was cancelled, but the work row had been written before it opened and stays.
    // This is how the test can tell that the settlement got past the pair check.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM WORK_RECEBIMENTO")), QStringList{QStringLiteral("8602")});
}

TEST_F(RecebimentoEmbutido, ACashSettlementProposesWritesAndTakesTheTitleOutOfTheList)
{
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601", "8602"}, "3");
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8601.0));
    QString proposta;
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
        TQuery& w = tela.Q_Recebimento_Titulo;
        // Reads the work row through the query that the entry form is bound to, so the values are
        // what the user would see on opening.
        const auto v = [&w](const char* c) { return w.FieldByName(QLatin1String(c)).AsString(); };
        // 10 days overdue: fine 2% of 100 and 10 x 0.50 interest into addition 1.
        proposta = v("VALOR_BRUTO") + QLatin1Char('/') + v("ACRESCIMO1") + QLatin1Char('/') + v("DESCONTO1") + QLatin1Char('/') + v("CONTA_CA1");
        EXPECT_TRUE(d.DBDateEdit1->Enabled());
        EXPECT_EQ(d.Label_CA1->Caption(), QStringLiteral("JUROS RECEBIDOS"));
        EXPECT_FALSE(d.DBEdit_Acrescimo2->Enabled()) << "addition 2 is not allowed by the parameters";
        // Set in the dataset and not in a control; the form saves the bound record, so the text
        // reaches the table the same way.
        w.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("PAGO NO CAIXA"));
        d.B_Grava->Click();
        return mrOk;
    });
    tela.b_baixar->Click();
    // Gross 100, additions 2 + 5 = 7 and no discount, since this title has none. The account is
    // shown by its number 3101, whereas the table below stores its key 701.
    EXPECT_EQ(proposta, QStringLiteral("100/7/0/3101"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '/' || CODIGO_TIPO_BAIXA || '/' || VALOR_BRUTO || '/' || VALOR_LIQUIDO"
                                          " || '/' || ACRESCIMO1 || '/' || CONTA_ACRESCIMO1 || '/' || NVL(CONTA_DESCONTO1, -1) || '/' || OBSERVACAO"
                                          " FROM NORVA_FIN.RECEBIMENTO_FATURA")),
              QStringList{QStringLiteral("8601/3/100/107/7/701/0/PAGO NO CAIXA")})
        << "net amount = gross + additions as the entry form left it; the empty account code is written as 0";
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), QStringList{QStringLiteral("R-2")}) << "the settled title left the list";
    // While the settlement is open the query carries an extra clause for its work rows. It has to
    // be back at the base text afterwards, or the next settlement would add its clause to the old
    // one.
    EXPECT_EQ(tela.Q_Recebimento_Titulo.SQL.Text(), tela.sql_anterior);
}

TEST_F(RecebimentoEmbutido, TheAmountRuleAndTheMissingAccounts)
{
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8603"}, "3");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
        TQuery& w = tela.Q_Recebimento_Titulo;
        const auto poe = [&w](const char* c, const Variant& v) { w.FieldByName(QLatin1String(c)).Value(v); };
        // Net 100 with addition 1 of 5 and discount 2 of 2: gross 97; gross 100 gives net 103.
        d.RadioButton2->Checked(true);
        poe("VALOR_LIQUIDO", 100.0);
        poe("ACRESCIMO1", 5.0);
        poe("DESCONTO2", 2.0);
        d.Atualiza_Valor();
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 97);
        EXPECT_FALSE(d.DBEdit_Bruto->Enabled());
        d.RadioButton1->Checked(true);
        poe("VALOR_BRUTO", 100.0);
        d.Atualiza_Valor();
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), 103);
        EXPECT_TRUE(d.DBEdit_Bruto->Enabled());
        // A discount of 0 needs no account, 0,01 does.
        struct Caso {
            const char* campo;
            const char* conta;
            double valor;
            const char* mensagem;
        } casos[] = {
            {"DESCONTO2", "CONTA_CD2", 0.01, "Falta Conta Desconto 2 !"},
            {"ACRESCIMO2", "CONTA_CA2", 0.01, "Falta Conta Acréscimo 2 !"},
        };
        // Both amounts go back to zero, so that the single amount set in each case below is the
        // one that can lack an account.
        poe("ACRESCIMO1", 0.0);
        poe("DESCONTO2", 0.0);
        for (const Caso& c : casos) {
            poe(c.campo, c.valor);
            poe(c.conta, Variant(Null));
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(d.B_GravaClick(nullptr), EAbort) << c.mensagem;
            // The amount is taken back before the next case; otherwise this missing account could
            // stop the form again before it reached the one being tested.
            poe(c.campo, 0.0);
        }
        // Now that additions and discounts are all zero, no account is needed and saving succeeds.
        // Tag 1 is how the form tells the screen that it was saved. The row stored in the end is
        // 100/100, so the net of 103 from the earlier step has been worked out again.
        d.B_GravaClick(nullptr);
        EXPECT_EQ(d.Tag(), 1);
        return mrOk;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_BRUTO || '/' || VALOR_LIQUIDO FROM NORVA_FIN.RECEBIMENTO_FATURA")), QStringList{QStringLiteral("100/100")});
}

TEST_F(RecebimentoEmbutido, WithoutFinancialParametersNothingIsSettled)
{
    // Removes the row the fixture inserted, so the company has none. The settlement must stop
    // before the work row is written; both counts at zero show that nothing was prepared and
    // nothing settled.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601"}, "3");
    dialogs.Expect(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"));
    EXPECT_THROW(tela.b_baixar->Click(), EAbort);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_FATURA")), QStringList{QStringLiteral("0")});
}

// Every creation of the screen rebuilds its work table in the user's schema: missing, it
// is created; left over from an earlier screen (stale rows, another shape), it comes back
// empty with exactly the work columns.
TEST_F(RecebimentoEmbutido, CreatingTheScreenRebuildsTheWorkTable)
{
    // In the order in which SELECT * returns them, since the lists are compared position by
    // position. A column added to the work table, removed or moved has to be changed here as well.
    const QStringList colunas{"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1",
                              "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "OBSERVACAO"};
    // The order of the cases matters, because each one starts from the table the previous screen
    // left behind. The first DROP needs the fixture's table, and the stale row goes into the table
    // rebuilt by the first case.
    const struct {
        const char* caso;
        std::vector<const char*> antes;
    } casos[] = {
        {"no table yet", {"DROP TABLE WORK_RECEBIMENTO"}},
        {"stale rows", {"INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER)"
                        " VALUES (1, 1, 8601)"}},
        {"another shape", {"DROP TABLE WORK_RECEBIMENTO", "CREATE TABLE WORK_RECEBIMENTO (SESSAO NUMBER, SEQUENCIAL_TITULO_RECEBER NUMBER)",
                           "INSERT INTO WORK_RECEBIMENTO (SESSAO, SEQUENCIAL_TITULO_RECEBER) VALUES (7, 8602)"}},
    };
    for (const auto& c : casos) {
        for (const char* sql : c.antes) demo.Executa(QString::fromLatin1(sql));
        TF_Recebimento_Titulo tela(nullptr);
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(QStringLiteral("SELECT * FROM WORK_RECEBIMENTO"));
        q.Open();
        QStringList campos;
        // FieldByNumber counts from 1, so the loop runs up to and including FieldCount. Names are
        // put in upper case, which leaves case out of the comparison.
        for (int i = 1; i <= q.FieldCount(); ++i) campos << q.FieldByNumber(i).FieldName().toUpper();
        EXPECT_EQ(campos, colunas) << c.caso;
        EXPECT_TRUE(q.IsEmpty()) << c.caso;
    }
}

// In the goods-return wizard the entry form only confirms: "&Grava" leaves Tag 1 and the
// settlement takes the row as it was before the form (the typed discount is dropped),
// "&Sair" closes with Tag 0 without asking to save; the wizard's transaction stays open.
TEST_F(RecebimentoEmbutido, InReturnsModeTheFormOnlyConfirmsAndItsEditsAreDropped)
{
    TDatabase& db = demo.Banco();
    for (const bool grava : {true, false}) {
        SCOPED_TRACE(grava ? "Grava" : "Sair");
        // The test takes the place of the wizard: it opens the transaction itself and rolls it
        // back at the end. A commit or rollback by the screen would show in the InTransaction
        // checks.
        db.StartTransaction();
        {
            TF_Recebimento_Titulo tela(nullptr);
            // Called before Show, so that the screen opens already filled with the customer's
            // titles. No keys are typed in this mode; the list is there at once.
            tela.PreparaDevolucao(101, QStringLiteral("CLIENTE"));
            tela.Show();
            const QStringList abertos = Numeros(tela.Q_Titulo_Aberto);
            // R-3 is missing because it belongs to customer 102, and R-1 and R-2 are those of
            // customer 101.
            ASSERT_TRUE(abertos.contains(QStringLiteral("R-1")) && abertos.contains(QStringLiteral("R-2")) && !abertos.contains(QStringLiteral("R-3")))
                << "the customer's open titles of every local company";
            ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
            Tipo(tela, "3");
            // Neither of the two expected results, 0 and 1, so a form that did not open cannot
            // pass for one of them.
            int tag = -1;
            modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
                auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
                // The discount date is today: 10% of 200 proposed in discount 1.
                EXPECT_DOUBLE_EQ(tela.Q_Recebimento_Titulo.FieldByName(QStringLiteral("DESCONTO1")).AsFloat(), 20);
                // The proposal was 20. If the typed 15 were kept, the net would become 200 - 15 =
                // 185; the row read further down has to show 20 and 200 instead.
                tela.Q_Recebimento_Titulo.FieldByName(QStringLiteral("DESCONTO1")).AsFloat(15);
                (grava ? d.B_Grava : d.B_Sair)->Click();
                tag = d.Tag();
                return grava ? mrOk : mrCancel;
            });
            tela.b_baixar->Click();
            EXPECT_EQ(tag, grava ? 1 : 0);
            EXPECT_TRUE(db.InTransaction()) << "no form of the screen ended the wizard's transaction";
        }
        // Read after the block has destroyed the screen, so closing it is covered too. The row is
        // visible here because the test reads inside the same open transaction.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_BRUTO || '/' || DESCONTO1 || '/' || VALOR_LIQUIDO FROM NORVA_FIN.RECEBIMENTO_FATURA")),
                  grava ? QStringList{QStringLiteral("200/20/200")} : QStringList{})
            << "the row as proposed before the form opened (the typed discount and the net the form worked out are dropped); only \"&Grava\" "
               "confirms the settlement";
        EXPECT_TRUE(db.InTransaction());
        // The settlement was written inside the wizard's transaction, so giving up the return
        // takes it back with everything else. The count of zero also gives the second pass a clean
        // start.
        db.Rollback();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_FATURA")), QStringList{QStringLiteral("0")});
    }
}

TEST_F(RecebimentoEmbutido, AnIntegralReturnSettlesAtZero)
{
    TDatabase& db = demo.Banco();
    db.StartTransaction();
    TF_Recebimento_Titulo tela(nullptr);
    tela.PreparaDevolucao(101, QStringLiteral("CLIENTE"));
    // Set after the preparation and before the screen is shown. Title 8601 is overdue and would
    // normally propose 100 gross, 107 net and 7 of additions with account 3101.
    tela.devolucao_integral = true;
    tela.Show();
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8601.0));
    Tipo(tela, "5");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm&) { return mrCancel; });
    tela.b_baixar->Click();
    // Cancelling the form leaves its work row behind, so the proposal can be read from there. The
    // -1 stands for a null account: an integral return carries no account along with its zero
    // amounts.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_BRUTO || '/' || VALOR_LIQUIDO || '/' || ACRESCIMO1 || '/' || NVL(CONTA_ACRESCIMO1, -1) FROM WORK_RECEBIMENTO")),
              QStringList{QStringLiteral("0/0/0/-1")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_FATURA")), QStringList{QStringLiteral("0")}) << "left without saving";
    db.Rollback();
}

TEST_F(RecebimentoEmbutido, ChequeRowsCountTheirPredecessorsAndTakeTheirDefaults)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (31, 'CHQ', 'CHEQUE')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.PARAMETROS SET SEQUENCIAL_ESPECIE_CHEQUE = 31 WHERE CODIGO_EMPRESA = 1"));
    // Gives agency 3345 the key 5, so that the first cheque can find one. Agency 9999 does not
    // exist under that bank and covers the other outcome, a null key.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.AGENCIA SET SEQUENCIAL_AGENCIA = 5 WHERE CODIGO_BANCO = 1 AND CODIGO_AGENCIA = '3345'"));
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    TQuery& c = tela.Q_Cheque_Pre;
    // Both parameters have to be set before the query is opened. The query starts empty, so the
    // first cheque counts no predecessors.
    c.ParamByName(QStringLiteral("DATA")).AsDateTime(demo.Hoje());
    c.ParamByName(QStringLiteral("ultima_sequence")).AsFloat(0);
    c.Open();
    struct Caso {
        const char* agencia;
        double anteriores;
        const char* sequencial_agencia;
    } casos[] = {{"3345", 0, "5"}, {"9999", 1, "-1"}};
    for (const Caso& k : casos) {
        c.Append();
        // The count is taken while the new row is being appended and does not include it: 0 for
        // the first cheque and 1 for the second.
        EXPECT_EQ(tela.v_total_cheques_inserido, k.anteriores);
        EXPECT_EQ(c.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString(), QStringLiteral("F"));
        EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), QStringLiteral("CHQ"));
        EXPECT_TRUE(c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull()) << "no cheque prompt, no account";
        c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(1);
        c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString(QString::fromLatin1(k.agencia));
        c.FieldByName(QStringLiteral("VALOR")).AsFloat(50);
        c.Post();
    }
    // The posted rows are held in the query's cache. ApplyUpdates writes them to the table and
    // CommitUpdates then empties the cache; without the first call the select below would find
    // nothing.
    c.ApplyUpdates();
    c.CommitUpdates();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '/' || NUMERO_COBRANCA || '/' || NVL(SEQUENCIAL_AGENCIA, -1) || '/' || SEQUENCIAL_ESPECIE_TITULO"
                                          " FROM NORVA_FIN.CHEQUE_PRE ORDER BY SEQUENCIAL_CHEQUE_PRE")),
              (QStringList{QStringLiteral("1/0/5/31"), QStringLiteral("1/0/-1/31")}))
        << "an agency missing under its bank posts a null agency key";
    // With the prompt open, its checked account; its refusal abandons the row.
    tela.ContaChequeAtual = [] { return Variant(1.0); };
    c.Append();
    EXPECT_EQ(c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(), 1);
    c.Cancel();
    // The return type has to be written out, because a lambda that just throws would otherwise be
    // taken to return nothing and would not fit. Throwing here plays a prompt that refuses its
    // account; the append must then end in browse state, with no half-filled cheque left behind.
    tela.ContaChequeAtual = []() -> Variant { throw EAbort(QString()); };
    EXPECT_THROW(c.Append(), EAbort);
    EXPECT_EQ(c.State(), dsBrowse);
}

namespace {
// One settlement of each kind dated today: cash (8601), bank (8602 and 8603 in one
// movement), a conversion of 8604 into 8605 (the database settles 8604) and a cheque
// for 8606.
void Liquidados(DemoEmbutido& demo)
{
    // The first statement gives the user the right to cancel. The second reopens 8604, which the
    // fixture had settled, so that it is the conversion that settles it. Parents come before their
    // children: movement, conversion and cheque are inserted ahead of the rows that refer to them.
    for (const char* sql : {
             "UPDATE NORVA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1 WHERE USERNAME = 'NORVA'",
             "UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, VALOR_RECEBIDO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8604",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, SITUACAO) VALUES (8605, 1, 1, 101, 'N-5', 55, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, 'A')",
             "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
             " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, SITUACAO) VALUES (8606, 1, 1, 101, 'R-6', 80, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) + 3, 'A')",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
             " VALUES (8601, 3, 100, 107, SYSDATE)",
             "INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO,"
             " CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM, VALOR, CODIGO_EMPRESA) VALUES (901, 1, TRUNC(SYSDATE), 10, 'DEP', 'DIVERSOS', 'R', 500, 1)",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, ACRESCIMO1, DESCONTO1, CONTA_ACRESCIMO1, DATA) VALUES (901, 8602, 1, 200, 200, 0, 0, 701, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, ACRESCIMO1, DESCONTO1, CONTA_ACRESCIMO1, DATA) VALUES (901, 8603, 1, 300, 300, 0, 0, 701, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (41, SYSDATE, 101)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 41, 8604)",
             "INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 41, 8605)",
             "INSERT INTO NORVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_CHEQUE, VALOR, DATA)"
             " VALUES (77, 101, 1, 1, 123456, 80, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, DATA) VALUES (3, 8606, 2, 80, 80, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_CHEQUE_PRE, ID_RECEBIMENTO_TITULO_CHEQUE) VALUES (77, 3)",
         })
        demo.Executa(QString::fromLatin1(sql));
}

// The settled tab of a standalone screen over today's settlements.
void AbreLiquidados(TF_Recebimento_Titulo& tela, TDateTime hoje)
{
    tela.Show();
    tela.AdrockDateTimeEdit1->Date(hoje);
    tela.AdrockDateTimeEdit2->Date(hoje);
    // The tab comes last, because entering it runs the search once both dates are set. Chosen
    // earlier, it would not search with these dates.
    tela.PageControl1->SelectTab(tela.TabSheet2);
}

bool LocalizaEspecie(TQuery& q, const char* especie)
{
    // Leaves the cursor on the first row of that kind, and callers rely on it: the details, the
    // buttons and the cancellation all follow the current row. When nothing matches, the cursor is
    // at the end.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("ESPECIE")).AsString() == QLatin1String(especie)) return true;
    return false;
}
} // namespace

TEST_F(RecebimentoEmbutido, TheSettledListHoldsTheFourKindsAndTheDetailsFollowTheKind)
{
    Liquidados(demo);
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    TQuery& b = tela.Q_Baixa;
    ASSERT_TRUE(b.Active()) << "both dates set: the search runs on entering the tab";
    EXPECT_EQ(b.RecordCount(), 4);
    EXPECT_EQ(tela.Label_Quantidade->Caption(), QStringLiteral("4"));
    // The cash row counts its net amount of 107 and not the gross of 100. The conversion counts
    // 55, the value of the new title 8605, although the title it settled is worth 50.
    EXPECT_EQ(tela.Label_Valor_Total->Caption(), QStringLiteral("742,00")) << "107 + 500 + 55 + 80";
    EXPECT_TRUE(tela.b_cancelar->Enabled());
    EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("recebimento_titulo_liquidados.png")));
    // One row for each kind: the titles its details must show and which buttons apply. Taking out
    // a single title makes sense for a bank movement, which can hold several; printing belongs to
    // the conversion, which in turn has no accounts to change.
    struct Caso {
        const char* especie;
        QStringList titulos;
        bool modifica, cancela_detalhe, imprime;
    } casos[] = {
        {"T I T", {QStringLiteral("R-1")}, true, false, false},
        {"DEP", {QStringLiteral("R-2"), QStringLiteral("R-3")}, true, true, false},
        {"P R E", {QStringLiteral("R-6")}, true, false, false},
        {"CONV.", {QStringLiteral("R-4")}, false, false, true},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(LocalizaEspecie(b, c.especie)) << c.especie;
        // Fetched again for each kind, because the data source is pointed at another query as the
        // current row changes. A reference kept from the previous row would show the wrong
        // details.
        TDataSet* detalhe = tela.DS_Detalhe.DataSet();
        ASSERT_TRUE(detalhe && detalhe->Active()) << c.especie;
        EXPECT_EQ(Numeros(*detalhe), c.titulos) << c.especie;
        EXPECT_EQ(tela.b_modifica->Enabled(), c.modifica) << c.especie;
        EXPECT_EQ(tela.SpeedButton2->Enabled(), c.cancela_detalhe) << c.especie;
        EXPECT_EQ(tela.B_Imprime->Visible(), c.imprime) << c.especie;
    }
    // Type 1 is the bank type, so the movement of 500 is the row that remains.
    tela.DBLookupComboBox2->KeyValue(1.0);
    tela.SpeedButton1->Click();
    EXPECT_EQ(b.RecordCount(), 1) << "one settlement type";
    EXPECT_EQ(tela.Label_Valor_Total->Caption(), QStringLiteral("500,00"));
    // Tomorrow has no settlements. The empty list has to disable its buttons and close the
    // details, or the titles of the last row would still be on show.
    tela.AdrockDateTimeEdit1->Date(TDateTime(demo.Hoje().value + 1));
    tela.AdrockDateTimeEdit2->Date(TDateTime(demo.Hoje().value + 1));
    tela.SpeedButton1->Click();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_FALSE(tela.b_cancelar->Enabled());
    EXPECT_FALSE(tela.b_modifica->Enabled());
    EXPECT_FALSE(tela.Q_Recebimento.Active());
}

TEST_F(RecebimentoEmbutido, AUserWithoutTheRightNeverGetsCancel)
{
    Liquidados(demo);
    // This has to follow Liquidados, which grants the right. Turned round, the grant would win and
    // the test would check nothing.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0 WHERE USERNAME = 'NORVA'"));
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    ASSERT_TRUE(LocalizaEspecie(tela.Q_Baixa, "DEP"));
    EXPECT_FALSE(tela.b_cancelar->Enabled());
    EXPECT_FALSE(tela.SpeedButton2->Enabled());
    // Calls the handler directly, past the disabled button. The handler has to check the right as
    // well; both bank rows are still there afterwards.
    tela.b_cancelarClick(nullptr);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO")), QStringList{QStringLiteral("2")});
}

TEST_F(RecebimentoEmbutido, CancellingRemovesEachKindsRowsOnly)
{
    // The remainder queries add up the parent and its child rows, so zero means that both are
    // gone. The conversion names no title to check, because its origin title 8604 stays settled,
    // as the last query of the test shows.
    struct Caso {
        const char* especie;
        const char* resto;   // what is left of that settlement
        const char* titulo;  // a title it settled, open again
    } casos[] = {
        {"T I T", "SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 8601", "8601"},
        {"DEP", "SELECT (SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO) + (SELECT COUNT(*) FROM NORVA_FIN.MOVIMENTO_BANCARIO) FROM DUAL", "8603"},
        {"P R E", "SELECT (SELECT COUNT(*) FROM NORVA_FIN.CHEQUE_PRE) + (SELECT COUNT(*) FROM NORVA_FIN.LINK_RECEBIMENTO_CHEQUE) FROM DUAL", "8606"},
        {"CONV.", "SELECT (SELECT COUNT(*) FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER) + (SELECT COUNT(*) FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER) FROM DUAL", nullptr},
    };
    Liquidados(demo);
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    for (const Caso& c : casos) {
        // Located again for each kind, since the cancellation before it has reopened the list and
        // moved the cursor.
        ASSERT_TRUE(LocalizaEspecie(tela.Q_Baixa, c.especie)) << c.especie;
        // No is answered first, and the second click follows without a new Locate. A refusal
        // therefore has to keep the data and also the current row.
        dialogs.Expect(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrNo);
        tela.b_cancelar->Click();
        EXPECT_NE(demo.Valores(QString::fromLatin1(c.resto)), QStringList{QStringLiteral("0")}) << c.especie << ": No changes nothing";
        dialogs.Expect(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
        tela.b_cancelar->Click();
        EXPECT_EQ(demo.Valores(QString::fromLatin1(c.resto)), QStringList{QStringLiteral("0")}) << c.especie;
        // The title must be open again, with no settlement date. This is the part of a
        // cancellation the user depends on, as the title could not be settled again otherwise.
        if (c.titulo)
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE DATA_BAIXA IS NULL AND SEQUENCIAL_TITULO_RECEBER = ") +
                                   QLatin1String(c.titulo)),
                      QStringList{QStringLiteral("1")})
                << c.especie;
        EXPECT_FALSE(LocalizaEspecie(tela.Q_Baixa, c.especie)) << c.especie << " left the list";
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 8604")), QStringList{QStringLiteral("1")})
        << "a conversion's cancellation deletes only the conversion and its items";
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(RecebimentoEmbutido, TakingTitlesOutOfABankMovement)
{
    Liquidados(demo);
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    ASSERT_TRUE(LocalizaEspecie(tela.Q_Baixa, "DEP"));
    // The cursor of the details decides which title is taken out, not the row in the settled list,
    // which stands for the whole movement.
    ASSERT_TRUE(tela.Q_Recebimento.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
    tela.SpeedButton2->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 901")), QStringList{QStringLiteral("300")})
        << "the movement carries the others' net amounts";
    // Amount received, settlement date and type, with nulls read as 0. All three have to be reset,
    // since the open list leaves out a title that still has a settlement date.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_RECEBIDO || '/' || NVL(DATA_BAIXA, 0) || '/' || NVL(CODIGO_TIPO_BAIXA, 0) FROM NORVA_FIN.TITULO_RECEBER"
                                          " WHERE SEQUENCIAL_TITULO_RECEBER = 8602")),
              QStringList{QStringLiteral("0/0/0")});
    EXPECT_EQ(Numeros(tela.Q_Recebimento), QStringList{QStringLiteral("R-3")});
    EXPECT_EQ(tela.Q_Baixa.FieldByName(QStringLiteral("VALOR")).AsFloat(), 500) << "the settled list keeps the old value until the next search";
    // R-3 is the one title left, so no Locate is needed. Taking it out would leave a movement
    // without titles, so the movement goes with it and the settled list has to be read again.
    tela.SpeedButton2->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.MOVIMENTO_BANCARIO")), QStringList{QStringLiteral("0")}) << "the last title takes the movement";
    EXPECT_FALSE(LocalizaEspecie(tela.Q_Baixa, "DEP")) << "and the settled list is reopened";
}

TEST_F(RecebimentoEmbutido, ChangingTheAccountsOfOneBankSettledTitle)
{
    Liquidados(demo);
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    ASSERT_TRUE(LocalizaEspecie(tela.Q_Baixa, "DEP"));
    // The movement holds two titles and the change must reach 8603 alone. Both start with account
    // key 701, so a change that hit the whole movement would show on 8602.
    ASSERT_TRUE(tela.Q_Recebimento.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8603.0));
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
        EXPECT_TRUE(d.DBEdit_Bruto->ReadOnly());
        TQuery& w = tela.Q_Recebimento_Titulo;
        EXPECT_EQ(w.FieldByName(QStringLiteral("CONTA_CA1")).AsFloat(), 3101);
        w.FieldByName(QStringLiteral("CONTA_CA1")).AsFloat(3102);
        w.FieldByName(QStringLiteral("CONTA_CD1")).AsFloat(3103);   // another company's account: none
        // In this mode the form changes accounts and nothing else. The remark is typed to show
        // that it is dropped; the row still reads "-", which stands for null.
        w.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("NAO GRAVA"));
        d.B_GravaClick(nullptr);
        return mrOk;
    });
    tela.b_modifica->Click();
    // Account number 3102 is stored as its key 702. The number 3103 belongs to company 2, so no
    // key is found for it and the column stays null, read here as -1.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || ':' || NVL(CONTA_ACRESCIMO1, -1) || '/' || NVL(CONTA_DESCONTO1, -1) || '/' ||"
                                          " NVL(OBSERVACAO, '-') FROM NORVA_FIN.RECEBIMENTO_TITULO ORDER BY 1")),
              (QStringList{QStringLiteral("8602:701/-1/-"), QStringLiteral("8603:702/-1/-")}))
        << "only that title's row, only its accounts";
}

namespace {
// The demo's bank account 1 (number 45120) active under its agency.
void ContaAtiva(DemoEmbutido& demo)
{
    // Agency and account get the same key, 5, which ties the one to the other, and the account is
    // marked active. The bank and cheque prompts look for such an account under the number 45120.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.AGENCIA SET SEQUENCIAL_AGENCIA = 5 WHERE CODIGO_BANCO = 1 AND CODIGO_AGENCIA = '3345'"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ATIVA = 'S', SEQUENCIAL_AGENCIA = 5 WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
}

// Selects the titles of the open list by key.
void Seleciona(TF_Recebimento_Titulo& tela, std::initializer_list<double> chaves)
{
    for (double c : chaves) {
        // A failed ASSERT leaves this helper and not the test that called it, so after a missing
        // title the test runs on with fewer rows selected and reports further failures of its own.
        ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), c));
        tela.DBGrid3->SelectedRows.CurrentRowSelected(true);
    }
}
} // namespace

TEST_F(RecebimentoEmbutido, ABankSettlementWritesOneMovementAndARowPerTitle)
{
    ContaAtiva(demo);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601", "8602", "8603"}, "1");
    // Title 8601 is gathered but not selected. It must stay open and not count in the total, which
    // is 200 + 300 = 500.
    Seleciona(tela, {8602, 8603});
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
        auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
        // Two titles share one movement, so no single number can be its document and the fixed
        // word is proposed. With one title the document is that title's number.
        EXPECT_EQ(b.Edit7->Text(), QStringLiteral("DIVERSOS"));
        EXPECT_EQ(b.Label9->Caption(), QStringLiteral("500,00"));
        EXPECT_EQ(b.Edit3->Text(), QStringLiteral("45120")) << "the settlement type's account";
        EXPECT_EQ(b.Edit5->Text(), QStringLiteral("10"));
        EXPECT_EQ(b.Label_Historico->Caption(), QStringLiteral("RECEBIMENTO DE TITULOS"));
        EXPECT_EQ(b.Edit6->Text(), QStringLiteral("DEP"));
        EXPECT_TRUE(SalvaTela(b.Widget()->grab().toImage(), QStringLiteral("recebimento_titulo_banco.png")));
        b.B_OK->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    // One movement for both titles, worth their sum; the query below it joins each title's row
    // back to that movement by its key and shows the share each one has.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE || '/' || CODIGO_HISTORICO || '/' || CODIGO_ESPECIE_MOVIMENTO || '/' || DOCUMENTO"
                                          " || '/' || ORIGEM || '/' || VALOR || '/' || CODIGO_EMPRESA FROM NORVA_FIN.MOVIMENTO_BANCARIO")),
              QStringList{QStringLiteral("1/10/DEP/DIVERSOS/R/500/1")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT RT.SEQUENCIAL_TITULO_RECEBER || '/' || RT.VALOR_LIQUIDO FROM NORVA_FIN.RECEBIMENTO_TITULO RT"
                                          " JOIN NORVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = RT.SEQUENCIAL_MOVIMENTO_BANCARIO"
                                          " ORDER BY 1")),
              (QStringList{QStringLiteral("8602/200"), QStringLiteral("8603/300")}));
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), QStringList{QStringLiteral("R-1")}) << "the settled titles left the list";
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(RecebimentoEmbutido, ABankSettlementThatFailsLeavesNothing)
{
    ContaAtiva(demo);
    // The trigger fails on the second title, when the movement and the first title's row have
    // already been written. In SQLite, RAISE(ABORT) undoes the failing statement alone and leaves
    // the transaction open, so the earlier rows disappear only if the form rolls back. The table
    // name is quoted because the dot is part of it.
    sqlite3_exec(demo.Conexao->Handle(), "CREATE TRIGGER FALHA_TESTE BEFORE INSERT ON \"NORVA_FIN.RECEBIMENTO_TITULO\" WHEN NEW.SEQUENCIAL_TITULO_RECEBER = 8603"
                      " BEGIN SELECT RAISE(ABORT, 'ORA-20001: recusado'); END;", nullptr, nullptr, nullptr);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602", "8603"}, "1");
    Seleciona(tela, {8602, 8603});
    bool falhou = false;
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
        auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
        // Caught inside the handler, so that the form is closed in the normal way and the checks
        // below run. The flag shows that the error did reach the caller and was not swallowed.
        try {
            b.B_OKClick(nullptr);
        } catch (const EDatabaseError&) {
            falhou = true;
        }
        return mrCancel;
    });
    tela.b_baixar->Click();
    EXPECT_TRUE(falhou);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT (SELECT COUNT(*) FROM NORVA_FIN.MOVIMENTO_BANCARIO) + (SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO) FROM DUAL")),
              QStringList{QStringLiteral("0")})
        << "the movement and the first title's row are rolled back with the failing one";
    // One value for all the work rows, movement key 1, which is the key the screen's clause on its
    // work rows asks for. A failed attempt must not leave them marked with another movement.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DISTINCT SEQUENCIAL_MOVIMENTO_BANCARIO FROM WORK_RECEBIMENTO")), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(RecebimentoEmbutido, TheBankPromptRefusesWhatItCannotWrite)
{
    ContaAtiva(demo);
    // Turns on numbering by the system: the document proposed is the key drawn for the movement
    // instead of the title's number.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET GERA_DOC_SEQUENCIAL_BANCARIO = 1"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602"}, "1");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
        auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
        const QString documento = b.Edit7->Text();
        EXPECT_EQ(documento, FormatFloat(QStringLiteral("0"), b.seq_movimento_bancario)) << "numbering on: the drawn key is the document";
        // A document this account already used for the species.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO,"
                                    " CODIGO_ESPECIE_MOVIMENTO, VALOR) VALUES (990, 1, '") + documento + QStringLiteral("', 'DEP', 1)"));
        dialogs.Expect(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"));
        EXPECT_THROW(b.B_OKClick(nullptr), EAbort);
        // Each step cures the fault before it and brings in the next, so each refusal has one
        // cause: first the used document, then an unknown account number, and last, with the
        // account restored, an empty species.
        b.Edit7->Text(QStringLiteral("X-1"));
        b.Edit3->Text(QStringLiteral("99999"));
        dialogs.Expect(QStringLiteral("Número de Conta Corrente Inválido !"));
        EXPECT_THROW(b.B_OKClick(nullptr), EAbort);
        b.Edit3->Text(QStringLiteral("45120"));
        b.Edit6->Text(QString());
        dialogs.Expect(QStringLiteral("Falta Dados !"));
        EXPECT_THROW(b.B_OKClick(nullptr), EAbort);
        return mrCancel;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO")), QStringList{QStringLiteral("0")});
    // The one movement left is key 990, inserted by the test; none of the three refused attempts
    // has written its own.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.MOVIMENTO_BANCARIO")), QStringList{QStringLiteral("1")}) << "only the test's own";
}

TEST_F(RecebimentoEmbutido, OneTitleIsItsOwnDocumentAndTheReturnsModeKeepsTheTransaction)
{
    ContaAtiva(demo);
    TDatabase& db = demo.Banco();
    db.StartTransaction();
    {
        TF_Recebimento_Titulo tela(nullptr);
        tela.PreparaDevolucao(101, QStringLiteral("CLIENTE"));
        tela.Show();
        // Nothing is selected, so the title under the cursor is settled, and its number R-2
        // becomes the document.
        ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
        Tipo(tela, "1");
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
            auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
            EXPECT_EQ(b.Edit7->Text(), QStringLiteral("R-2"));
            b.B_OK->Click();
            return mrNone;
        });
        tela.b_baixar->Click();
        // Outside the returns mode the bank settlement ends with no transaction open. Here the
        // transaction belongs to the wizard, so it must still be open when the settlement is done.
        EXPECT_TRUE(db.InTransaction());
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DOCUMENTO || '/' || VALOR FROM NORVA_FIN.MOVIMENTO_BANCARIO")), QStringList{QStringLiteral("R-2/200")});
    db.Rollback();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.MOVIMENTO_BANCARIO")), QStringList{QStringLiteral("0")}) << "the wizard's rollback takes it";
}

#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "shell/routines/U_NORVA_Arquivos.h"

TEST_F(RecebimentoEmbutido, AChequeReadByTheSerialReaderSettlesOneTitle)
{
    ContaAtiva(demo);
    // Replaces the serial ports for as long as this object lives. The test can then look at the
    // settings the form opened its port with and feed it bytes as the reader would.
    ScopedFakeSerialPorts portas;
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_LEITOR_CHEQUE = 1"));
    // The row belongs to a company and a station. The name is the one of the machine running the
    // test, in upper case, because the form looks up the settings of its own station.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,"
                                " BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, '") +
                 NomeEstacao().toUpper() + QStringLiteral("', 'S', 'COM4', 57600, 8, 2, 'Nenhum', 'Nenhum')"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602"}, "2");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
        auto& p = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
        EXPECT_EQ(p.Edit3->Text(), QString()) << "the cheque type has no account of its own";
        p.Edit3->Text(QStringLiteral("45120"));
        // Leaving the field checks the account. The cheque entered next takes over the account
        // found here, which is why its key is 1 further down.
        p.Edit3Exit(true);
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& g) {
            auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(g);
            TQuery& c = tela.Q_Cheque_Pre;
            EXPECT_DOUBLE_EQ(c.FieldByName(QStringLiteral("VALOR")).AsFloat(), 200) << "the first cheque starts with the titles' total";
            EXPECT_EQ(c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(), 1) << "the prompt's checked account";
            EXPECT_TRUE(d.DBEdit1->ReadOnly()) << "the reader fills the bank";
            // The row asks for 57600, which is not among the speeds accepted, so the default of
            // 2400 stays while the stop bits and data bits of the same row are taken.
            const TSerialSettings& s = portas.Last().Settings();
            EXPECT_TRUE(portas.Last().IsOpen());
            EXPECT_EQ(s.BaudRate, 2400) << "57,600 is not a reader speed: the default stays";
            EXPECT_EQ(s.StopBits, sbTwoStopBits);
            EXPECT_EQ(s.DataBits, dbEight);
            // The length is given explicitly: 36 bytes, from the start byte 02 to the end byte 03
            // with the 30 digits and their delimiters in between. The form has to take off the
            // frame before it slices the line.
            portas.Last().Feed(QByteArray("\x02<23712345<0180004565>100012345678:\x03", 36));
            EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(), 237);
            EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString(), QStringLiteral("1234"));
            // The line holds 000456; in a numeric column the leading zeros are lost. Agency and
            // account are text columns and keep their digits as read.
            EXPECT_EQ(c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).AsFloat(), 456);
            EXPECT_EQ(c.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), QStringLiteral("234567"));
            EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString().size(), 30);
            // Both due dates are set straight into the record, 30 days ahead, since the reader
            // does not deliver them.
            c.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).AsDateTime(TDateTime(demo.Hoje().value + 30));
            c.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime(TDateTime(demo.Hoje().value + 30));
            d.B_Grava->Click();
            return mrOk;
        });
        p.SpeedButton1->Click();
        EXPECT_EQ(p.Label_Total_Cheque->Caption(), QStringLiteral("200,00"));
        EXPECT_TRUE(SalvaTela(p.Widget()->grab().toImage(), QStringLiteral("recebimento_titulo_cheque.png")));
        p.B_OK->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_BANCO || '/' || NUMERO_CHEQUE || '/' || VALOR || '/' || SEQUENCIAL_CONTA_CORRENTE FROM NORVA_FIN.CHEQUE_PRE")),
              QStringList{QStringLiteral("237/456/200/1")});
    // The link row ties the title's settlement to the cheque. The expected key is read from the
    // cheque table, because it is drawn when the cheque is entered.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT R.SEQUENCIAL_TITULO_RECEBER || '/' || L.SEQUENCIAL_CHEQUE_PRE FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE R"
                                          " JOIN NORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE")),
              QStringList{QStringLiteral("8602/") + demo.Valores(QStringLiteral("SELECT SEQUENCIAL_CHEQUE_PRE FROM NORVA_FIN.CHEQUE_PRE")).value(0)});
    EXPECT_EQ(Numeros(tela.Q_Titulo_Aberto), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-3")}))
        << "the settled title left the list, which the search lists again without the keys gathered";
}

TEST_F(RecebimentoEmbutido, TwoTitlesTakeOneChequeAndDifferentTotalsAreRefused)
{
    ContaAtiva(demo);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602", "8603"}, "2");
    Seleciona(tela, {8602, 8603});
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
        auto& p = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
        // The field is not left here. The new cheque looks the number up on its own, so that is
        // enough for it to be accepted.
        p.Edit3->Text(QStringLiteral("45120"));
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& g) {
            auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(g);
            TQuery& c = tela.Q_Cheque_Pre;
            EXPECT_FALSE(d.DBEdit1->ReadOnly()) << "no reader: typed by hand";
            c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(1);
            c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).AsFloat(77);
            // One cent less than the 500 of the two titles. Totals are compared to the cent, so
            // this smallest real difference has to be refused.
            c.FieldByName(QStringLiteral("VALOR")).AsFloat(499.99);
            d.B_Grava->Click();
            return mrOk;
        });
        p.SpeedButton1->Click();
        EXPECT_FALSE(p.SpeedButton1->Enabled()) << "two titles: one cheque";
        dialogs.Expect(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado."));
        // The refusal shows its message without throwing and leaves the prompt open, so the user
        // could correct the cheque. No settlement row may exist at this point.
        p.B_OK->Click();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringList{QStringLiteral("0")});
        // The cheque was entered before the totals were compared, so leaving by cancel has to
        // remove it again. Both titles are still open afterwards.
        p.B_Cancela->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CHEQUE_PRE")), QStringList{QStringLiteral("0")}) << "cancelling removes the cheques entered";
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 2);
}

// A new cheque looks its account up by the number in the prompt's "Conta" alone: an
// account closed or not permitted for the settlement still goes on the cheque; a number
// no account has is refused and the new cheque is dropped.
TEST_F(RecebimentoEmbutido, ANewChequeTakesTheAccountOfItsNumberAlone)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ATIVA = 'N' WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602"}, "2");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
        auto& p = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
        TQuery& c = tela.Q_Cheque_Pre;
        p.Edit3->Text(QStringLiteral("45120"));
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm&) {
            EXPECT_EQ(c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsString(), QStringLiteral("1")) << "an inactive account by its number";
            // The new cheque has been filled with defaults, so closing its form asks about saving.
            // The answer No drops the cheque and leaves nothing for the next attempt.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        p.SpeedButton1->Click();
        // A number that no account has. The refusal comes while the cheque is being appended, so
        // its form does not open; the query has to return to browse with no row, and the focus
        // goes to the field to be corrected.
        p.Edit3->Text(QStringLiteral("99999"));
        dialogs.Expect(QStringLiteral("Número de Conta Corrente Inválido !"));
        EXPECT_THROW(p.SpeedButton1->Click(), EAbort);
        EXPECT_EQ(c.State(), dsBrowse);
        EXPECT_TRUE(c.IsEmpty()) << "nothing pending";
        EXPECT_EQ(p.ActiveControl(), p.Edit3);
        p.B_Cancela->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CHEQUE_PRE")), QStringList{QStringLiteral("0")});
}

#include "finance/receivables/U_RRelatorioNotaPromissoria.h"

TEST_F(RecebimentoEmbutido, TwoKeysPrintTwoNotesWithTheirSettledTitles)
{
    // Settled title 8603, with 290 received, is linked to the note of 8601. It must be printed
    // under that note with its net amount; the note of 8602 has no such title.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO) VALUES (51, 8603, 290)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER, ID_RECEBIMENTO_TITULO) VALUES (8601, 51)"));
    // The report takes its titles from the keys stored under 0. They are cleared first, since keys
    // left there would print further notes.
    LimpaClausulaIn(0);
    for (double t : {8601.0, 8602.0}) InsereClausulaIn(0, t);
    TF_RRelatorioNotaPromissoria nota;
    // Closed and opened again, so that the rows are read for the two keys just stored.
    nota.Q_Relatorio.Close();
    nota.Q_Relatorio.Open();
    ASSERT_EQ(nota.Q_Relatorio.RecordCount(), 2);
    EXPECT_EQ(nota.Q_Relatorio.FieldByName(QStringLiteral("endereco_cliente")).AsString().count(QStringLiteral(" - ")), 2);
    // The pages exist only once the report has been prepared, and everything below reads the items
    // placed on them.
    ASSERT_GE(nota.QuickRep.Prepare(), 1);
    QStringList textos;
    for (const TRpPage& p : nota.QuickRep.Pages()) textos << p.Texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("R$100,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("R$200,00")));
    // 100 reads "cem reais" and belongs to the note of 8601, so it may turn up in one text. The
    // filter looks for part of a text, as the printed line goes on with asterisks.
    EXPECT_EQ(textos.filter(QStringLiteral("cem reais")).size(), 1);
    EXPECT_FALSE(textos.filter(QStringLiteral("duzentos reais *")).isEmpty()) << "the amount in words ends in asterisks";
    EXPECT_EQ(textos.filter(QStringLiteral("dia(s) do mês de")).size(), 2);
    EXPECT_EQ(textos.count(QStringLiteral("Nota Promissória referente ao(s) Título(s) :")), 2) << "on the first line under each note";
    EXPECT_TRUE(textos.contains(QStringLiteral("290,00"))) << "the settled title's net amount";
    EXPECT_FALSE(textos.contains(QStringLiteral("NOTA PROMISSÓRIA"))) << "the note carries no heading of its own";
    // Each note: the two dotted lines under the due date, its inner rectangle.
    int pontilhadas = 0, retangulos = 0;
    // The counts cover both notes together: two dotted lines each make 4, one rectangle each makes
    // 2. The rectangle is known by its width, 710 pixels at 96 to the inch, which is 710 x 25.4 /
    // 96 = 187.85 mm; 0.1 mm is allowed for rounding.
    for (const TRpPage& p : nota.QuickRep.Pages())
        for (const TRpItem& it : p.Items) {
            pontilhadas += it.kind == TRpItem::Line && it.penStyle == Qt::DotLine;
            retangulos += it.kind == TRpItem::Rect && std::abs(it.r.width() - 710 * 25.4 / 96) < 0.1;
        }
    EXPECT_EQ(pontilhadas, 4);
    EXPECT_EQ(retangulos, 2);
}

#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"

namespace {
// Two open titles of customer 101 worth 300 and 200.
void OrigensConversao(DemoEmbutido& demo)
{
    // Raises 8601 from 100 to 300; 8602 keeps its 200, so the two make 500 to convert. Both get
    // commitment 15, which a new title needs in order to be saved: the test with an expense
    // commitment shows the refusal.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 300, CODIGO_EMPENHO = 15 WHERE SEQUENCIAL_TITULO_RECEBER = 8601"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 15 WHERE SEQUENCIAL_TITULO_RECEBER = 8602"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'NPR', 'NOTA PROMISSORIA')"));
}

// A new title through the destination form, as the user keys it.
void NovoDestino(ModalScript& modal, TF_Recebimento_Titulo_Conversao& c, double valor, double* proposto)
{
    // The amount and the pointer are copied into the handler and the form is held by reference.
    // Each call replaces the handler of the call before, so several titles can be entered one
    // after another.
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [&c, valor, proposto](TForm& f) {
        auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
        TQuery& t = c.Q_Titulo_Destino;
        // Read before the amount is overwritten, since this is the form's own proposal. A null
        // pointer means that the caller does not need it.
        if (proposto) *proposto = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
        t.FieldByName(QStringLiteral("VALOR")).AsFloat(valor);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(TDateTime(Date().value + 60));
        // Setting the field in the record does not pass through the control, so the exit handler
        // of the due date is called by hand to do what leaving the field would do.
        d.AdrockDBDateTimeEdit2Exit(nullptr);
        d.B_Grava->Click();
        return mrOk;
    });
    c.b_adiciona->Click();
}
} // namespace

TEST_F(RecebimentoEmbutido, AConversionProposesWhatIsLeftAndRecordsItsItems)
{
    OrigensConversao(demo);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601", "8602"}, "6");
    Seleciona(tela, {8601, 8602});
    // Sized before use, because pointers to its elements are handed out; growing it later could
    // move them.
    std::vector<double> propostos(3);
    QString especie, numero, banco;
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Conversao"), [&](TForm& f) {
        auto& c = static_cast<TF_Recebimento_Titulo_Conversao&>(f);
        EXPECT_EQ(c.Label_Total_Origem->Caption(), QStringLiteral("500,00"));
        NovoDestino(modal, c, 150, &propostos[0]);
        especie = c.Q_Titulo_Destino.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
        numero = c.Q_Titulo_Destino.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        banco = c.Q_Titulo_Destino.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        // At this point 150 of 500 is covered. The message stops the conversion but leaves the
        // form open, and the next new title proposes the 350 still missing.
        dialogs.Expect(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado."));
        c.B_OK->Click();
        NovoDestino(modal, c, 350, &propostos[1]);
        NovoDestino(modal, c, 0, &propostos[2]);   // nothing left: starts at 0 (kept at 0)
        EXPECT_TRUE(SalvaTela(c.Widget()->grab().toImage(), QStringLiteral("recebimento_titulo_conversao.png")));
        // Now 150 + 350 + 0 = 500, equal to the origin titles, so the conversion goes through; the
        // title of 0 does not disturb the sum.
        c.B_OK->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(propostos, (std::vector<double>{500, 350, 0})) << "what is still to convert";
    EXPECT_EQ(especie, QStringLiteral("NPR"));
    EXPECT_EQ(banco, QStringLiteral("."));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + numero), QStringList{numero})
        << "its number is its own key";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_CLIENTE FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER")), QStringList{QStringLiteral("101")});
    // An item row names either an origin or a destination title. COUNT on a column leaves out
    // nulls, so the two counts give 2 titles converted and 3 created, the one worth 0 included.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || '/' || COUNT(SEQUENCIAL_TITULO_DESTINO) FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER")),
              QStringList{QStringLiteral("2/3")});
    const QStringList abertos = Numeros(tela.Q_Titulo_Aberto);
    EXPECT_FALSE(abertos.contains(QStringLiteral("R-1")) || abertos.contains(QStringLiteral("R-2"))) << "the origin titles are settled by the conversion";
    EXPECT_TRUE(abertos.contains(QStringLiteral("R-3")) && abertos.contains(numero))
        << "the search runs again: without the keys gathered it lists every open title, the new ones included";
}

TEST_F(RecebimentoEmbutido, AConversionOfTwoCustomersIsRefusedAndAClosedWindowCancels)
{
    OrigensConversao(demo);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8601", "8603"}, "6");
    Seleciona(tela, {8601, 8603});
    // Title 8601 is customer 101's and 8603 customer 102's. A conversion records a single
    // customer, so a mixed selection has to stop before anything is written.
    dialogs.Expect(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    EXPECT_THROW(tela.b_baixar->Click(), EAbort);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER")), QStringList{QStringLiteral("0")});

    // The number of titles before the second part, used to show that a new title appears while the
    // form is open and is gone once it has closed.
    const QString antes = demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER")).value(0);
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8601.0));
    // Without a selection the current title, 8601, is converted alone, which leaves one customer
    // and a total of 300.
    tela.DBGrid3->SelectedRows.Clear();
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Conversao"), [&](TForm& f) {
        auto& c = static_cast<TF_Recebimento_Titulo_Conversao&>(f);
        NovoDestino(modal, c, 300, nullptr);
        EXPECT_NE(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER")).value(0), antes) << "stored at once";
        // The conversion is complete at this moment, 300 against 300, but OK has not been pressed.
        // Closing the window must count as cancelling and delete the title already stored.
        c.Close();   // the window's own close
        return mrCancel;
    });
    tela.b_baixar->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER")).value(0), antes) << "closing runs the cancel path";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER")), QStringList{QStringLiteral("0")});
}

TEST_F(RecebimentoEmbutido, ANewTitleWithoutARevenueCommitmentIsRefused)
{
    OrigensConversao(demo);
    NoDestinoDaConversao([&](TF_Recebimento_Titulo_Conversao& c, TF_Recebimento_Titulo_Conversao_Detalhe& d) {
        c.Q_Titulo_Destino.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);   // an expense group
        dialogs.Expect(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
        // Saving is called directly, so the refusal reaches the check. It leaves the record in
        // edit, and the Cancel after it keeps the faulty title from being stored when the form
        // closes.
        EXPECT_THROW(d.Grava(), EAbort);
        c.Q_Titulo_Destino.Cancel();
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE ORIGEM = 'D' AND NUMERO_TITULO_BANCO = '.'")), QStringList{QStringLiteral("0")});
}

// Leaving the destination form's coded fields names them: the local company into its
// column, the company and the bank into their labels, the currency's description, and
// the currency's mask becomes the amounts' display format.
TEST_F(RecebimentoEmbutido, TheDestinationFormNamesWhatIsKeyed)
{
    OrigensConversao(demo);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (21, 'EURO', '#,##0.000')"));
    // The expected names are read from the demo data instead of being written here, so the test
    // keeps working when that data changes. The two assertions below guard against empty names,
    // which any blank label would match.
    const QString empresa = demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")).value(0);
    const QString banco = demo.Valores(QStringLiteral("SELECT NOME FROM NORVA_FIN.BANCO ORDER BY CODIGO_BANCO")).value(0);
    const QString codigoBanco = demo.Valores(QStringLiteral("SELECT CODIGO_BANCO FROM NORVA_FIN.BANCO ORDER BY CODIGO_BANCO")).value(0);
    ASSERT_FALSE(empresa.isEmpty());
    ASSERT_FALSE(banco.isEmpty());
    bool visto = false;
    NoDestinoDaConversao([&](TF_Recebimento_Titulo_Conversao& c, TF_Recebimento_Titulo_Conversao_Detalhe& d) {
        TQuery& t = c.Q_Titulo_Destino;
        visto = true;
        // Emptied first, so the name found after the field is left must come from leaving it and
        // not from the defaults of the new title.
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM")).Clear();
        // A field is named when the focus leaves it, so each check needs two moves: into the
        // field, then on to the next. Local leads to company, company to agent, bank to currency
        // and currency to amount.
        d.DBEdit_Local->SetFocus();
        d.DBEdit_Empresa->SetFocus();
        EXPECT_EQ(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM")).AsString(), empresa);
        d.DBEdit_Agente->SetFocus();
        EXPECT_EQ(d.Label_Empresa->Caption(), empresa);
        t.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString(codigoBanco);
        d.DBEdit_Banco->SetFocus();
        d.DBEdit_Moeda->SetFocus();
        EXPECT_EQ(d.Label_Banco->Caption(), banco);
        // The currency field has the focus already, from the step that left the bank. Moving on to
        // the amount names it and also passes its mask, three decimals here, to the amount's
        // display format.
        t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat(21);
        d.DBEdit_Valor->SetFocus();
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_INDICE")).AsString(), QStringLiteral("EURO"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR")).DisplayFormat(), QStringLiteral("#,##0.000"));
        t.Cancel();
    });
    // The checks above sit in a handler. Without this flag the test would pass even if the form
    // had not opened.
    EXPECT_TRUE(visto);
}

#include "framework/dialogs/U_PesquisaGlobal.h"

// F3 in a coded field of the destination form opens its look-up; the choice goes into the
// column and the field's exit names it. The origin shows in a read-only group.
TEST_F(RecebimentoEmbutido, TheDestinationFormsLookUpsFillTheirFieldsAndNameThem)
{
    OrigensConversao(demo);
    // The second bank in order of code, and company 2 further down, so that the values chosen
    // differ from the first ones a default or an unmoved cursor would give.
    const QString codigoBanco = demo.Valores(QStringLiteral("SELECT CODIGO_BANCO FROM NORVA_FIN.BANCO ORDER BY CODIGO_BANCO")).value(1);
    const QString banco = demo.Valores(QStringLiteral("SELECT NOME FROM NORVA_FIN.BANCO ORDER BY CODIGO_BANCO")).value(1);
    const QString empresa2 = demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")).value(0);
    ASSERT_FALSE(banco.isEmpty());
    QStringList consultas;
    bool visto = false;
    NoDestinoDaConversao([&](TF_Recebimento_Titulo_Conversao& c, TF_Recebimento_Titulo_Conversao_Detalhe& d) {
        TQuery& t = c.Q_Titulo_Destino;
        visto = true;
        EXPECT_EQ(d.rgOrigem->DataField(), QStringLiteral("ORIGEM"));
        EXPECT_FALSE(d.rgOrigem->Enabled()) << "shown, never chosen";
        const auto escolhe = [&](const char* coluna, const Variant& valor) {
            // Column and value are copied, because the handler runs later, when the look-up opens
            // and escolhe has already returned. The rest is held by reference and lives as long as
            // the test.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&, coluna, valor](TForm& pf) {
                auto& p = static_cast<TF_PesquisaBase&>(pf);
                consultas << p.Query->SQL.Text();
                // Opened here if the look-up has not run its query yet; Locate needs an open
                // query. Returning mrOk accepts the row the cursor is left on.
                if (!p.Query->Active()) p.Query->Open();
                EXPECT_TRUE(p.Query->Locate(QString::fromUtf8(coluna), valor)) << coluna;
                return mrOk;
            });
        };
        Word f3 = VK_F3;
        escolhe("Código", Variant(codigoBanco.toDouble()));
        d.DBEdit_Banco->OnKeyDown(d.DBEdit_Banco, f3, {});
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString(), codigoBanco);
        EXPECT_EQ(d.Label_Banco->Caption(), banco);
        escolhe("Código", Variant(2.0));
        d.b_Empresa->Click();
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 2);
        EXPECT_EQ(d.Label_Empresa->Caption(), empresa2);
        // A disabled button is not pressed by F3.
        d.b_Moeda->Enabled(false);
        Word outra = VK_F3;
        d.DBEdit_Moeda->OnKeyDown(d.DBEdit_Moeda, outra, {});
        t.Cancel();
    });
    EXPECT_TRUE(visto);
    ASSERT_EQ(consultas.size(), 2) << "the disabled currency look-up stays shut";
    EXPECT_TRUE(consultas[0].contains(QStringLiteral("NORVA_FIN.BANCO")));
    EXPECT_TRUE(consultas[1].contains(QStringLiteral("PERMISSAO_EMPRESA")));
}

TEST_F(RecebimentoEmbutido, AFailingChequeRemovalLeavesTheWholeSettlement)
{
    Liquidados(demo);
    // Makes the deletion of the cheque itself fail, after the rows that tie it to the title have
    // been dealt with. ABORT keeps the transaction open in SQLite, so these come back only through
    // the screen's own rollback.
    sqlite3_exec(demo.Conexao->Handle(), "CREATE TRIGGER FALHA_CHEQUE BEFORE DELETE ON \"NORVA_FIN.CHEQUE_PRE\""
                 " BEGIN SELECT RAISE(ABORT, 'ORA-20001: cheque depositado'); END;", nullptr, nullptr, nullptr);
    TF_Recebimento_Titulo tela(nullptr);
    AbreLiquidados(tela, demo.Hoje());
    ASSERT_TRUE(LocalizaEspecie(tela.Q_Baixa, "P R E"));
    dialogs.Expect(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    EXPECT_THROW(tela.b_cancelarClick(nullptr), EDatabaseError);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT (SELECT COUNT(*) FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE) || '/' ||"
                                          " (SELECT COUNT(*) FROM NORVA_FIN.LINK_RECEBIMENTO_CHEQUE) FROM DUAL")),
              QStringList{QStringLiteral("1/1")})
        << "the cheque's settlement rows are back";
    EXPECT_FALSE(demo.Banco().InTransaction()) << "and no transaction is left open";
}

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"

TEST_F(RecebimentoEmbutido, DetailsShowTheCurrentTitleReadOnly)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 15, SEQUENCIAL_ESPECIE_TITULO = 8, CODIGO_ESPECIE = 'DM', ORIGEM = 'D',"
                                " MANUAL = 1, SITUACAO_APROVACAO = 'A', USUARIO_CRIACAO = 'NORVA' WHERE SEQUENCIAL_TITULO_RECEBER = 8602"));
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    Chaves(tela, {"8601", "8602"});
    ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
    QString numero;
    // Starts as true, the wrong answer, so a form that did not open fails the check.
    bool gravaLiberado = true;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        // The values are copied out while the details form is open, because the list form they
        // come from is released as soon as it closes; the last check expects its global pointer to
        // be empty.
        numero = TextoCampo(F_Titulo_Receber_Novo->Q_Titulo_Receber, QStringLiteral("NUMERO_TITULO"));
        gravaLiberado = d.B_Grava->Enabled();
        return mrCancel;
    });
    tela.b_detalhes->Click();
    EXPECT_EQ(numero, QStringLiteral("R-2"));
    EXPECT_FALSE(gravaLiberado) << "read-only";
    EXPECT_FALSE(F_Titulo_Receber_Novo) << "the list is released afterwards";
}

namespace {
TEST_F(RecebimentoEmbutido, LeavingLocalForAnythingButADateMakesItTheCompany)
{
    TF_Recebimento_Titulo tela(nullptr);
    tela.Show();
    // Local company 1 and company 0, which stands for all of them. The two differ, so it shows
    // when one is copied to the other.
    tela.DBLookupComboBox1->KeyValue(1.0);
    tela.DBLookupComboBox3->KeyValue(0.0);
    // The user goes from "Local" to the base date and back: the company stays "<Todas>".
    tela.ControlFocusIn(tela.DBLookupComboBox1);
    tela.ControlFocusIn(tela.DataBase);
    EXPECT_EQ(Numero(tela.DBLookupComboBox3->KeyValue()), 0.0);
    // From "Local" to the criterion: the company follows the local company.
    tela.ControlFocusIn(tela.DBLookupComboBox1);
    tela.ControlFocusIn(tela.ComboBox1);
    EXPECT_EQ(Numero(tela.DBLookupComboBox3->KeyValue()), 1.0);
}
} // namespace

namespace {
// The row editor's switches come from the company the "Local" list stands on: in returns mode
// its row 0, which has no financial parameters, whatever the open title's local company.
TEST_F(RecebimentoEmbutido, TheRowEditorsSwitchesFollowTheLocalList)
{
    TDatabase& db = demo.Banco();
    // The same title and type in both modes. The parameters of company 1 allow the value and the
    // account of discount 1, so both are enabled standalone and both disabled in returns mode,
    // where the list stands on row 0.
    for (const bool devolucao : {false, true}) {
        SCOPED_TRACE(devolucao ? "returns mode" : "standalone");
        db.StartTransaction();
        {
            TF_Recebimento_Titulo tela(nullptr);
            if (devolucao) tela.PreparaDevolucao(101, QStringLiteral("CLIENTE"));
            tela.Show();
            // Keys are typed standalone alone; in returns mode the customer's titles are already
            // listed when the screen is shown.
            if (!devolucao) Chaves(tela, {"8602"});
            ASSERT_TRUE(tela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 8602.0));
            Tipo(tela, "3");
            bool desconto = devolucao, conta = devolucao;  // the opposite until the editor shows
            modal.On(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
                auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
                desconto = d.DBEdit_Desconto1->Enabled();
                conta = d.b_cd1->Enabled();
                return mrCancel;
            });
            tela.b_baixar->Click();
            EXPECT_EQ(desconto, !devolucao);
            EXPECT_EQ(conta, !devolucao);
        }
        db.Rollback();
    }
}
} // namespace

namespace {
// The settlement type's account is refused at show without a word: "Conta" keeps the number
// and the rest of the show leaves the field as it was, writable.
TEST_F(RecebimentoEmbutido, ATypesUnusableAccountStopsTheChequePromptsShow)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ATIVA = 'N' WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    // Type 2 gets account 1, which the line before has made inactive, and does not let the user
    // change it. With a usable account the field would be locked; because the show stops at the
    // refusal, it stays writable and the user can type another number.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_BAIXA SET SEQUENCIAL_CONTA_CORRENTE = 1, PERMITE_ALTERAR_CONTA = 0 WHERE CODIGO_TIPO_BAIXA = 2"));
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602"}, "2");
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
        auto& p = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
        mostrou = true;
        EXPECT_EQ(p.Edit3->Text(), QStringLiteral("45120"));
        EXPECT_FALSE(p.Edit3->ReadOnly());
        p.B_Cancela->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
    EXPECT_TRUE(mostrou);
}
} // namespace

// The reader's packets while a cheque is keyed: one that arrives while a look-up is in
// front is not this cheque's; a misread line that a numeric column cannot take is an
// error and leaves the cheque from that column on; the due dates may not lie before today.
TEST_F(RecebimentoEmbutido, TheChequeFormReadsOnlyWhenActiveAndChecksItsDueDates)
{
    ContaAtiva(demo);
    ScopedFakeSerialPorts portas;
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_LEITOR_CHEQUE = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,"
                                " BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, '") +
                 NomeEstacao().toUpper() + QStringLiteral("', 'S', 'COM4', 9600, 8, 1, 'Nenhum', 'Nenhum')"));
    // A complete reader line in its frame, with the length given explicitly. It is fed twice, once
    // when it has to be ignored and once when it has to be read.
    const QByteArray linha("\x02<23712345<0180004565>100012345678:\x03", 36);
    TF_Recebimento_Titulo tela(nullptr);
    MostraComChaves(tela, {"8602"}, "2");
    modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
        auto& p = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
        p.Edit3->Text(QStringLiteral("45120"));
        p.Edit3Exit(true);
        modal.On(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& g) {
            auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(g);
            TQuery& c = tela.Q_Cheque_Pre;
            // 1. A look-up in front: the line is ignored.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
                portas.Last().Feed(linha);
                return mrCancel;
            });
            d.B_Especie->Click();
            EXPECT_TRUE(c.FieldByName(QStringLiteral("CODIGO_BARRA")).IsNull()) << "read while another form was in front";
            // 2. A misread bank: the error, and nothing from the bank on.
            dialogs.Expect(QStringLiteral("Erro na leitura do cheque!"));
            // The letter survives the cleaning, so the bank slice is "2A7", which a numeric column
            // cannot take. The columns filled after it stay empty as well, so no cheque is left
            // with a number but no bank.
            portas.Last().Feed(QByteArray("\x02<2A712345<0180004565>100012345678:\x03", 36));
            EXPECT_TRUE(c.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull());
            EXPECT_TRUE(c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).IsNull());
            EXPECT_TRUE(c.FieldByName(QStringLiteral("CODIGO_BARRA")).IsNull());
            // 3. The line read with the form in front.
            portas.Last().Feed(linha);
            EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(), 237);
            EXPECT_EQ(c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).AsFloat(), 456);
            // 4. Due dates.
            const double hoje = Date().DatePart().Days();
            struct Caso {
                double vencimentoOriginal;
                bool recusa;
            } casos[] = {{hoje - 1, true}, {hoje, false}, {hoje + 30, false}};
            for (const Caso& k : casos) {
                // Emptied before each case, so that a copied date is seen to come from this exit:
                // an accepted original due date becomes the due date, a refused one leaves it
                // null.
                c.FieldByName(QStringLiteral("VENCIMENTO")).Clear();
                c.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).AsDateTime(TDateTime(k.vencimentoOriginal));
                if (k.recusa) {
                    dialogs.Expect(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"));
                    EXPECT_THROW(d.DBDateEdit1Exit(d.DBDateEdit1), EAbort);
                    EXPECT_TRUE(c.FieldByName(QStringLiteral("VENCIMENTO")).IsNull()) << "a refused date is not copied";
                } else {
                    d.DBDateEdit1Exit(d.DBDateEdit1);
                    EXPECT_EQ(c.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime().Days(), k.vencimentoOriginal);
                }
            }
            // The due date can also be typed by itself, and its own exit makes the same check. Two
            // days ago is refused; the date is then put right, and the same exit has to let it
            // pass.
            c.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime(TDateTime(hoje - 2));
            dialogs.Expect(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"));
            EXPECT_THROW(d.DBDateEdit2Exit(d.DBDateEdit2), EAbort);
            c.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime(TDateTime(hoje + 30));
            d.DBDateEdit2Exit(d.DBDateEdit2);
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        p.SpeedButton1->Click();
        p.B_Cancela->Click();
        return mrNone;
    });
    tela.b_baixar->Click();
}

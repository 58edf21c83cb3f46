// The bank register on the embedded demo database: a new bank's defaults and its first
// remittance number, the lock of a homologated bank, the code, ISPB and default-type rules,
// the deletion of a type with its layout rows, the financial products, the statement
// histories and the cheque layout dialogs.
#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/banks/U_Banco_Detalhe.h"
#include "finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/payables/banks/U_Detalhe_Banco_Cheque.h"
#include "finance/payables/banks/U_TipoCodBar.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// Holds the bank browser and, through it, the editor, over demo data to which SetUp adds rows for
// bank 1. Tests reach the editor by clicking the browser's buttons: a handler scripted in modal
// runs while the form is shown, so the checks on the editor happen inside the click, and the
// checks on stored rows mostly follow it. Messages and questions are queued in dialogs before the
// action that raises them.
class BancoRegistro : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    TF_Banco banco{nullptr};
    // Bound while the fixture is built, so banco has to be declared before it. It is the same
    // editor instance that the browser's buttons show.
    TF_Banco_Detalhe& detalhe = *banco.F_Banco_Detalhe;

    void SetUp() override
    {
        // Type 5 is bank 1's default and has the one layout row inserted below; type 6 is neither
        // default nor has layout rows. The default-type and deletion tests rest on that
        // difference.
        demo.Executa("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Boleto BB', 1)");
        demo.Executa("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (6, 1, 'Convênio BB', 0)");
        demo.Executa("INSERT INTO NORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO,"
                     " POSICAO, TAMANHO, TIPO) VALUES (51, 5, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0)");
        demo.Executa("INSERT INTO NORVA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (1, 'DESCONTO DE DUPLICATAS')");
        demo.Executa("INSERT INTO NORVA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (2, 'CAPITAL DE GIRO')");
        // Two products exist but only product 1 is linked to the bank, which leaves exactly
        // product 2 for the look-up to offer.
        demo.Executa("INSERT INTO NORVA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO) VALUES (9, 1, 1)");
        demo.Executa("INSERT INTO NORVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES ('ZC', 'CREDITO', 'C')");
        demo.Executa("INSERT INTO NORVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES ('ZD', 'DEBITO', 'D')");
        // The kind of a history comes from its movement species: 9010 hangs on ZC, of type C, and
        // is a credit, while 9020 hangs on ZD, of type D, and is a debit.
        demo.Executa("INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (9010, 'DEPOSITO', 'ZC')");
        demo.Executa("INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (9020, 'TARIFA', 'ZD')");
        // Statement row 3 is the only one at the start; tests tell a new row from it by this key.
        demo.Executa("INSERT INTO NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE,"
                     " CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO)"
                     " VALUES (3, 1, 'DEP DINHEIRO', 9010, 9020, 1, 1)");
        banco.Q_Banco.Open();
    }
    // Gives the first value only, and an empty string when the query finds no row.
    QString Valor(const char* sql) { return demo.Valores(QLatin1String(sql)).value(0); }
    TField& Campo(const char* nome) { return banco.Q_Banco.FieldByName(QLatin1String(nome)); }
    // Bank 1 opened in its editor; `acao` runs while the editor is shown.
    void AlteraBanco1(const std::function<void()>& acao)
    {
        // ASSERT_TRUE leaves this helper, not the calling test: if bank 1 is missing, acao doesn't
        // run, the failure is recorded and the test goes on with the lines after the call.
        ASSERT_TRUE(banco.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), Variant(1.0)));
        // Registered before the click, because the click shows the form and returns only once the
        // handler has answered. As acao returns nothing, it may use the ASSERT macros; a handler
        // that returns a modal result can't, and uses EXPECT.
        modal.On(QStringLiteral("TF_Banco_Detalhe"), [&](TForm&) {
            acao();
            return mrOk;
        });
        banco.B_Altera->Click();
    }
};

} // namespace

// A new bank starts with the cheque layout at 0, a four-digit year, "BOM PARA ", layout
// "CNAB 240" and remittance 1; a first remittance of 0 is stored as 1, an empty one too.
TEST_F(BancoRegistro, NewBankDefaultsAndFirstRemittance)
{
    // Each round goes through the whole new-bank dialog and stores its own bank, so both first
    // remittance numbers start from fresh defaults.
    for (const char* remessa : {"0", ""}) {
        modal.On(QStringLiteral("TF_Banco_Detalhe"), [&](TForm&) {
            EXPECT_EQ(Campo("DESCRICAO_VENCIMENTO").AsString(), QStringLiteral("BOM PARA "));
            EXPECT_EQ(Campo("LEIAUTE_PAGFOR").AsString(), QStringLiteral("CNAB 240"));
            EXPECT_EQ(Campo("NUMERO_INICIAL_REMESSA_PAGFOR").AsString(), QStringLiteral("1"));
            EXPECT_EQ(Campo("ANO_QUANTIDADE_CASAS").AsInteger(), 4);
            for (const char* c : {"LINHA_VALOR", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_VENCIMENTO", "QUANTIDADE_CHEQUES", "IMPRESSAO_OITAVOS"})
                EXPECT_EQ(Campo(c).AsString(), QStringLiteral("0")) << c;
            EXPECT_EQ(Campo("TIPO_NUMERACAO_BOLETO").AsString(), QStringLiteral("B"));
            // A bank not stored yet has no homologated account, so its code and correspondent box
            // stay open, the reverse of what HomologatedBankIsLocked expects.
            EXPECT_FALSE(detalhe.DBEdit1->ReadOnly());
            EXPECT_TRUE(detalhe.DBCheckBox1->Enabled());
            // For the empty string *remessa is the terminating zero and counts as false, so "0" is
            // stored as bank 77 and "" as bank 78.
            Campo("CODIGO_BANCO").AsFloat(*remessa ? 77 : 78);
            Campo("NOME").AsString(QStringLiteral("BANCO NOVO"));
            if (*remessa) Campo("NUMERO_INICIAL_REMESSA_PAGFOR").AsString(QLatin1String(remessa));
            else Campo("NUMERO_INICIAL_REMESSA_PAGFOR").Clear();
            detalhe.B_Grava->Click();
            return mrOk;
        });
        banco.B_Novo->Click();
    }
    // Both banks must show remittance 1. The test never sets the 0 and the T at the end, so they
    // come from the defaults as well, and the blank after "BOM PARA" has to survive the storing.
    EXPECT_EQ(demo.Valores("SELECT CODIGO_BANCO || '|' || NUMERO_INICIAL_REMESSA_PAGFOR || '|' || DESCRICAO_VENCIMENTO || '|' || LEIAUTE_PAGFOR"
                           " || '|' || BANCO_CORRESPONDENTE || '|' || NUMERO_DOCUMENTO_BOLETO FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO IN (77, 78)"
                           " ORDER BY CODIGO_BANCO"),
              (QStringList{QStringLiteral("77|1|BOM PARA |CNAB 240|0|T"), QStringLiteral("78|1|BOM PARA |CNAB 240|0|T")}));
}

// An account of the bank with a boleto homologation, or the account such an account
// corresponds for, locks code, name and correspondent; a bank without one stays open.
TEST_F(BancoRegistro, HomologatedBankIsLocked)
{
    // Ten times the bank code gives 10 for bank 1 and 3410 for bank 341, the agency keys that the
    // accounts below refer to.
    demo.Executa("UPDATE NORVA_FIN.AGENCIA SET SEQUENCIAL_AGENCIA = CODIGO_BANCO * 10");
    demo.Executa("INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, NOME, SEQUENCIAL_AGENCIA) VALUES (341, '0001', 'CENTRO', 3410)");
    demo.Executa("INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (901, 341, '9', 3410)");
    demo.Executa("INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, NOME, SEQUENCIAL_AGENCIA) VALUES (1, '0002', 'NORTE', 10)");
    // Account 902 of bank 1 points to account 901 of bank 341. One homologation on 902 therefore
    // has to lock two banks: the one that holds the account and the one whose account it
    // corresponds for.
    demo.Executa("INSERT INTO NORVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, SEQUENCIAL_AGENCIA, SEQ_CONTA_CORRESPONDENTE)"
                 " VALUES (902, 1, '8', 10, 901)");
    // Asked before the homologation exists, to show that linked accounts alone lock nothing.
    EXPECT_FALSE(detalhe.BancoHomologado(1));
    EXPECT_FALSE(detalhe.BancoHomologado(341));
    demo.Executa("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 902)");
    EXPECT_TRUE(detalhe.BancoHomologado(1));
    EXPECT_TRUE(detalhe.BancoHomologado(341)) << "the corresponded account's bank";
    // No homologation was added for bank 237, so a query that ignored the bank code would fail
    // here.
    EXPECT_FALSE(detalhe.BancoHomologado(237));
    AlteraBanco1([&] {
        EXPECT_TRUE(detalhe.DBEdit1->ReadOnly());
        EXPECT_TRUE(detalhe.DBEdit2->ReadOnly());
        EXPECT_EQ(detalhe.DBEdit2->Color(), clMenu);
        EXPECT_FALSE(detalhe.DBCheckBox1->Enabled());
        // The lock covers only certain fields; DBEdit3 can still be edited.
        EXPECT_FALSE(detalhe.DBEdit3->ReadOnly());
    });
}

// Leaving the code brings a registered bank's name and home page, and empties both for a
// code not registered yet; the ISPB takes digits and Backspace only, eight at most.
TEST_F(BancoRegistro, CodeAndIspb)
{
    // The look-up has to fill two fields, so bank 341 is given a home page that the check can
    // recognise.
    demo.Executa("UPDATE NORVA_FIN.BANCO SET HOME_PAGE = 'www.itau.com.br' WHERE CODIGO_BANCO = 341");
    modal.On(QStringLiteral("TF_Banco_Detalhe"), [&](TForm&) {
        // Typed values first: on empty fields the two checks after code 555 would pass even if the
        // exit handler did nothing.
        Campo("NOME").AsString(QStringLiteral("TYPED"));
        Campo("HOME_PAGE").AsString(QStringLiteral("www.typed.com.br"));
        Campo("CODIGO_BANCO").AsFloat(555);
        // The code is set through the field and the focus doesn't move, so the exit handler is
        // called by hand.
        detalhe.DBEdit1Exit(detalhe.DBEdit1);
        EXPECT_TRUE(Campo("NOME").AsString().isEmpty());
        EXPECT_TRUE(Campo("HOME_PAGE").AsString().isEmpty());
        Campo("CODIGO_BANCO").AsFloat(341);
        detalhe.DBEdit1Exit(detalhe.DBEdit1);
        EXPECT_EQ(Campo("NOME").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
        EXPECT_EQ(Campo("HOME_PAGE").AsString(), QStringLiteral("www.itau.com.br"));
        for (const auto& [tecla, passa] : std::initializer_list<std::pair<QChar, bool>>{
                 {QLatin1Char('7'), true}, {QChar(8), true}, {QLatin1Char('a'), false}, {QLatin1Char('-'), false}}) {
            // The handler refuses a key by turning it into the null character, so it gets a copy.
            // 7 and character 8, Backspace, come back unchanged, while a and the hyphen come back
            // null.
            QChar k = tecla;
            detalhe.edtCodigoISPBKeyPress(detalhe.edtCodigoISPB, k);
            EXPECT_EQ(k.isNull(), !passa) << QString(tecla).toStdString();
        }
        Campo("CODIGO_ISPB").AsString(QStringLiteral("6"));
        // The limit is read after the change handler has run, here with a code of one digit.
        detalhe.edtCodigoISPBChange(detalhe.edtCodigoISPB);
        EXPECT_EQ(detalhe.edtCodigoISPB->MaxLength(), 8);
        // The new bank still has unsaved changes, so cancelling raises the question whether to
        // save; No throws the row away.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    banco.B_Novo->Click();
}

// A second default type of a bank is refused; the default itself can be changed.
TEST_F(BancoRegistro, OneDefaultTypePerBank)
{
    AlteraBanco1([&] {
        TF_TipoCodBar& tipo = *detalhe.F_TipoCodBar;
        ASSERT_EQ(detalhe.Q_TipoCodBar.RecordCount(), 2);
        EXPECT_TRUE(detalhe.DBGrid1->CellStyle(0, 1).FontColor == clBlue || detalhe.DBGrid1->CellStyle(0, 1).FontColor == clWhite);
        EXPECT_EQ(detalhe.DBGrid1->CellStyle(1, 1).FontColor, clBlack);
        detalhe.PageControl1->ActivePageIndex(2);
        EXPECT_TRUE(SalvaTela(detalhe.Widget()->grab().toImage(), QStringLiteral("banco_detalhe_tipos.png")));
        detalhe.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), Variant(6.0));
        // Type 6 asks to become the default while type 5 is. The save shows the message and leaves
        // by EAbort, which keeps the edit pending, so closing the form then raises the save
        // question and No drops the change.
        modal.On(QStringLiteral("TF_TipoCodBar"), [&](TForm&) {
            tipo.Chk_Padrao->Checked(true);
            dialogs.Expect(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."));
            EXPECT_THROW(tipo.B_Grava->Click(), EAbort);
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        detalhe.bt_ModificaTpCodBar->Click();
        // Type 5 is itself the default. The check must not count the row being edited, or even a
        // new description would be refused as a second default.
        detalhe.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), Variant(5.0));
        modal.On(QStringLiteral("TF_TipoCodBar"), [&](TForm&) {
            tipo.edtDescricao->Field()->AsString(QStringLiteral("Boleto BB novo"));
            tipo.B_Grava->Click();
            return mrOk;
        });
        detalhe.bt_ModificaTpCodBar->Click();
    });
    // Type 6 still has 0, so the refused change left nothing behind, and type 5 has its new
    // description and is still the default.
    EXPECT_EQ(demo.Valores("SELECT ID_TIPO_CODBAR || '|' || DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM NORVA_FIN.TIPO_CODBAR ORDER BY 1"),
              (QStringList{QStringLiteral("5|Boleto BB novo|1"), QStringLiteral("6|Convênio BB|0")}));
}

// A type with layout rows asks twice; No to the first keeps both, Yes deletes the rows at
// once, so No to the editor's question then keeps the type without its rows.
TEST_F(BancoRegistro, TypeDeletionTakesItsRowsFirst)
{
    // Joins two counts into one text, the type and then its layout rows: 1|1 while both exist, 1|0
    // once only the type is left.
    const char* const contagem = "SELECT (SELECT COUNT(*) FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 5) || '|' ||"
                                 " (SELECT COUNT(*) FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 5) FROM DUAL";
    AlteraBanco1([&] {
        const QString rows = QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?");
        detalhe.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), Variant(5.0));
        // No to the first question aborts the click, so the editor's own question never comes up
        // and isn't queued.
        dialogs.Expect(rows, IDNO);
        EXPECT_THROW(detalhe.bt_ExcluirTpCodBar->Click(), EAbort);
        EXPECT_EQ(Valor(contagem), QStringLiteral("1|1"));
        dialogs.Expect(rows, IDYES);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
        // No exception this time: declining the editor's question ends the click in the normal
        // way, though the layout rows are already gone.
        detalhe.bt_ExcluirTpCodBar->Click();
        EXPECT_EQ(Valor(contagem), QStringLiteral("1|0"));
        // Without rows left only the editor's question is asked.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        detalhe.bt_ExcluirTpCodBar->Click();
        EXPECT_EQ(Valor(contagem), QStringLiteral("0|0"));
        // Deleting the types must not end the edit of the bank they belong to.
        EXPECT_EQ(banco.Q_Banco.State(), dsEdit);
        // A type without rows asks only the editor's question.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        // Type 6 is the one left, and SetUp gave it no layout rows.
        detalhe.bt_ExcluirTpCodBar->Click();
        EXPECT_TRUE(detalhe.Q_TipoCodBar.IsEmpty());
        // With no type left the click stops at the message and EAbort, before it asks anything.
        dialogs.Expect(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"));
        EXPECT_THROW(detalhe.bt_ExcluirTpCodBar->Click(), EAbort);
    });
}

// The product look-up lists only products the bank lacks; a choice is written at once, and
// so is a removal.
TEST_F(BancoRegistro, FinancialProducts)
{
    AlteraBanco1([&] {
        ASSERT_EQ(detalhe.Q_ProdutoFinanceiro.RecordCount(), 1);
        // Filled inside the handler and compared after the click, when the look-up has closed.
        QStringList listados;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& f) {
            // The cast isn't checked at run time, so the class named in On has to derive from
            // TF_PesquisaBase.
            auto& p = static_cast<TF_PesquisaBase&>(f);
            if (!p.Query->Active()) p.Query->Open();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields[0].AsString();
            // The loop above leaves the cursor at the end. Locate puts it on product 2, the row
            // that mrOk then chooses.
            EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), Variant(2.0)));
            return mrOk;
        });
        detalhe.SpeedButton2->Click();
        EXPECT_EQ(listados, QStringList{QStringLiteral("2")});
        // Read from the table with no click on B_Grava, which shows that the choice alone wrote
        // the link.
        EXPECT_EQ(Valor("SELECT ID_PRODUTO_FINANCEIRO || '|' || CODIGO_BANCO FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_PRODUTO_FINANCEIRO = 2"),
                  QStringLiteral("2|1"));
        EXPECT_EQ(detalhe.Q_ProdutoFinanceiro.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("CAPITAL DE GIRO"));
        detalhe.PageControl1->ActivePageIndex(3);
        EXPECT_TRUE(SalvaTela(detalhe.Widget()->grab().toImage(), QStringLiteral("banco_detalhe_produtos.png")));
        // Product 1 is the link from SetUp; once it is removed, product 2 is the only row
        // expected.
        ASSERT_TRUE(detalhe.Q_ProdutoFinanceiro.Locate(QStringLiteral("ID_PRODUTO_FINANCEIRO"), Variant(1.0)));
        dialogs.Expect(QStringLiteral("Deseja excluir o registro ?"), mrYes);
        detalhe.SpeedButton4->Click();
        EXPECT_EQ(demo.Valores("SELECT ID_PRODUTO_FINANCEIRO FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO"), QStringList{QStringLiteral("2")});
    });
}

// A new statement row starts with "Texto Exato", updating the statement, for the bank; the
// credit field refuses a debit history and an unknown one, a cleared code clears its
// description, an empty description is refused and the description is stored upper case.
TEST_F(BancoRegistro, StatementHistories)
{
    AlteraBanco1([&] {
        TF_Banco_Detalhe_Extrato_Bancario& h = *detalhe.F_Banco_Detalhe_Extrato_Bancario;
        // The same dataset serves the list and the dialog. After b_adiciona it stands on the new
        // row, so what the handler reads and writes through q is that row, not row 3.
        TDataSet& q = detalhe.Q_HistConcBanco;
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_HIST_CRE")).AsString(), QStringLiteral("DEPOSITO"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_HIST_DEB")).AsString(), QStringLiteral("TARIFA"));
        detalhe.PageControl1->ActivePageIndex(4);
        EXPECT_TRUE(SalvaTela(detalhe.Widget()->grab().toImage(), QStringLiteral("banco_detalhe_extrato.png")));
        modal.On(QStringLiteral("TF_Banco_Detalhe_Extrato_Bancario"), [&](TForm&) {
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 1);
            EXPECT_EQ(q.FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).AsInteger(), 1);
            EXPECT_EQ(q.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).AsInteger(), 0);
            // The field holds the index of the chosen option, so 0 in the row and item 0 in the
            // group have to agree.
            EXPECT_EQ(h.rdgFormaBuscaHist->ItemIndex(), 0);
            struct Caso {
                const char* codigo;
                const char* mensagem;
            };
            // 9020 exists but is a debit, and 9099 wasn't seeded. Each gets its own message, and
            // both leave the exit handler by EAbort.
            for (const Caso& c : {Caso{"9020", "Histórico Bancário não é do tipo 'Crédito'."}, Caso{"9099", "Histórico Bancário Inexistente."}}) {
                q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString(QLatin1String(c.codigo));
                dialogs.Expect(QString::fromUtf8(c.mensagem));
                EXPECT_THROW(h.DBEdit2Exit(h.DBEdit2), EAbort);
            }
            q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString(QStringLiteral("9010"));
            h.DBEdit2Exit(h.DBEdit2);
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_HIST_CRE")).AsString(), QStringLiteral("DEPOSITO"));
            // The mirror case: 9010, just accepted as a credit, is refused in the debit field.
            q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB")).AsString(QStringLiteral("9010"));
            dialogs.Expect(QString::fromUtf8("Histórico Bancário não é do tipo 'Débito'."));
            EXPECT_THROW(h.DBEdit3Exit(h.DBEdit3), EAbort);
            q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB")).AsString(QStringLiteral("9020"));
            h.DBEdit3Exit(h.DBEdit3);
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_HIST_DEB")).AsString(), QStringLiteral("TARIFA"));
            // An empty debit code is allowed. The exit must then remove TARIFA, filled just above,
            // so that no description stays without its code.
            q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB")).Clear();
            h.DBEdit3Exit(h.DBEdit3);
            EXPECT_TRUE(q.FieldByName(QStringLiteral("DESC_HIST_DEB")).IsNull());
            EXPECT_TRUE(SalvaTela(h.Widget()->grab().toImage(), QStringLiteral("banco_extrato_bancario.png")));
            // HISTORICO_CORRESPONDENTE hasn't been set so far, so the first save is refused. The
            // row stays open after the abort, and the second click stores it once the text is
            // there.
            dialogs.Expect(QStringLiteral("Campo descrição precisa ser preenchido."));
            EXPECT_THROW(h.B_Grava->Click(), EAbort);
            q.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString(QStringLiteral("ted recebida"));
            h.B_Grava->Click();
            return mrOk;
        });
        detalhe.b_adiciona->Click();
    });
    // Leaving out key 3 finds only the new row. The debit code was cleared, so COALESCE shows it
    // as a hyphen in the joined text, and "ted recebida" comes back in capitals.
    EXPECT_EQ(Valor("SELECT CODIGO_BANCO || '|' || HISTORICO_CORRESPONDENTE || '|' || CODIGO_HISTORICO_BANCARIO || '|' ||"
                    " COALESCE(CODIGO_HISTORICO_BANCARIO_DEB, '-') || '|' || ATUALIZA_EXTRATO || '|' || FORMA_BUSCA_HIST_BANCARIO"
                    " FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE ID_HISTOR_CONCILIACAO_EXTRATO <> 3"),
              QStringLiteral("1|TED RECEBIDA|9010|-|1|0"));
}

// A missing sequence is told and no row is left behind.
TEST_F(BancoRegistro, MissingSequenceWritesNothing)
{
    // The demo keeps its sequences as rows of NF_SEQUENCES; without this row no key can be drawn
    // for a new statement row.
    demo.Executa("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO'");
    AlteraBanco1([&] {
        // No handler is scripted for the statement dialog, as the error has to come before that
        // form is shown.
        EXPECT_THROW(detalhe.b_adiciona->Click(), Exception);
        // Back in browse state, so no half-begun insert is left for a later action to store.
        EXPECT_EQ(detalhe.Q_HistConcBanco.State(), dsBrowse);
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"), QStringLiteral("1"));
}

// Each cheque item's dialog edits its line and column on the bank row; a value being typed
// when the exit is pressed is kept; the year offers its two lengths.
TEST_F(BancoRegistro, ChequeLayoutDialogs)
{
    AlteraBanco1([&] {
        // Ties a button to the class of form it opens and to the bank column that the form's line
        // edit writes.
        struct Caso {
            TButton* botao;
            const char* classe;
            const char* linha;
        };
        for (const Caso& c : {Caso{detalhe.b_valor, "TF_Detalhe_Banco_Cheque_Valores", "LINHA_VALOR"},
                              Caso{detalhe.b_extenso1, "TF_Detalhe_Banco_Cheque_Extenso", "LINHA_EXTENSO1"},
                              Caso{detalhe.b_extenso2, "TF_Detalhe_Banco_Cheque_Extenso2", "LINHA_EXTENSO2"},
                              Caso{detalhe.b_nominal, "TF_Detalhe_Banco_Cheque_Nominal", "LINHA_NOMINAL"},
                              Caso{detalhe.b_cidade, "TF_Detalhe_Banco_Cheque_Data", "LINHA_DATA"},
                              Caso{detalhe.b_ano, "TF_Detalhe_Banco_Cheque_Ano", "LINHA_ANO"},
                              Caso{detalhe.btVencimento, "TF_Detalhe_Banco_Cheque_Vencimento", "LINHA_VENCIMENTO"}}) {
            modal.On(QLatin1String(c.classe), [&](TForm& f) {
                // The seven dialogs share this base, so one handler can drive them all through
                // edtLinha and B_Sair.
                auto& d = static_cast<TDetalheBancoChequeItem&>(f);
                // The cast gives null for the other six dialogs; only the year's form is checked
                // for its two lengths.
                if (auto* ano = dynamic_cast<TF_Detalhe_Banco_Cheque_Ano*>(&d)) {
                    EXPECT_EQ(ano->Q_Ano.RecordCount(), 2);
                    EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("banco_cheque_ano.png")));
                }
                // The edit keeps the focus while B_Sair is clicked, so the 12 may still be only in
                // the control. The exit itself has to carry it into the field.
                d.edtLinha->SetFocus();
                SendText(d.edtLinha, QStringLiteral("12"));
                d.B_Sair->Click();
                return mrNone;
            });
            c.botao->Click();
            // Checked on the dataset, as nothing is stored yet. The dialogs all change the same
            // bank row, and the single B_Grava after the loop saves them together.
            EXPECT_EQ(Campo(c.linha).AsInteger(), 12) << c.classe;
        }
        detalhe.B_Grava->Click();
    });
    EXPECT_EQ(Valor("SELECT LINHA_VALOR || '|' || LINHA_ANO || '|' || LINHA_VENCIMENTO FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = 1"),
              QStringLiteral("12|12|12"));
    EXPECT_TRUE(SalvaTela(banco.Widget()->grab().toImage(), QStringLiteral("banco.png")));
}

// The credit history look-up (F3) lists only credit histories and fills code and
// description; the grids reorder by a clicked title; a bank is deleted after the question.
TEST_F(BancoRegistro, HistoryLookUpOrderingAndBankDeletion)
{
    AlteraBanco1([&] {
        TF_Banco_Detalhe_Extrato_Bancario& h = *detalhe.F_Banco_Detalhe_Extrato_Bancario;
        TDataSet& q = detalhe.Q_HistConcBanco;
        modal.On(QStringLiteral("TF_Banco_Detalhe_Extrato_Bancario"), [&](TForm&) {
            QStringList codigos;
            // Scripted from inside the dialog's handler, because the look-up opens on top of that
            // dialog when F3 is pressed.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                // The code is in the second column here, while the product look-up has it in the
                // first.
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) codigos << pesquisa.Query->Fields[1].AsString();
                EXPECT_TRUE(pesquisa.Query->Locate(QString::fromUtf8("Código"), Variant(9010.0)));
                return mrOk;
            });
            // The key handler takes the key by reference, so the constant has to be put in a
            // variable.
            Word f3 = VK_F3;
            h.DBEdit2->OnKeyDown(h.DBEdit2, f3, TShiftState());
            EXPECT_TRUE(codigos.contains(QStringLiteral("9010")));
            EXPECT_FALSE(codigos.contains(QStringLiteral("9020"))) << "a debit history is no credit";
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString(), QStringLiteral("9010"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_HIST_CRE")).AsString(), QStringLiteral("DEPOSITO"));
            return mrOk;
        });
        detalhe.b_modifica->Click();
        // Sorted by description, Boleto BB comes before Convênio BB. The first row is read right
        // after the click and the last one after Last, so the two together prove the order.
        detalhe.DBGrid1->ClickTitle(1);
        EXPECT_EQ(detalhe.Q_TipoCodBar.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Boleto BB"));
        detalhe.Q_TipoCodBar.Last();
        EXPECT_EQ(detalhe.Q_TipoCodBar.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8("Convênio BB"));
        // One row can't show an order; the check is that sorting doesn't lose it.
        detalhe.DBGrid3->ClickTitle(0);
        EXPECT_EQ(detalhe.Q_HistConcBanco.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        detalhe.b_exclui->Click();
        EXPECT_TRUE(detalhe.Q_HistConcBanco.IsEmpty());
    });
    // Done after the editor has closed, on the browser itself. SetUp attaches none of its rows to
    // bank 341.
    ASSERT_TRUE(banco.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), Variant(341.0)));
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    banco.B_Exclui->Click();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = 341"), QStringLiteral("0"));
    // Row 3 was the only statement row, and b_exclui removed it, so the table is empty.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"), QStringLiteral("0"));
}

// The bar-code layouts of the banks on the embedded demo database: the copy of a type
// with its lines to another bank (all or nothing, refused for a bank that does not
// exist), the order of a new line and the field-name check against the modality record,
// and the bank detail with its type and line editors.
#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/banks/U_Banco_Detalhe.h"
#include "finance/payables/banks/U_Config_Boleto.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "finance/payables/banks/U_TipoCodBar.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

class ConfigBoletoDemo : public DemoEmbutidoTest {
protected:
    void SetUp() override
    {
        demo.Executa("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Boleto BB', 1)");
        for (const char* linha : {"(51, 5, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0)", "(52, 5, 1, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)",
                                  "(53, 5, 1, 5, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1)"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO,"
                                        " NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES ") + QLatin1String(linha));
    }
    QStringList Linhas(const char* banco)
    {
        return demo.Valores(QStringLiteral("SELECT T.DESCRICAO || '|' || T.CODIGO_BARRA_PADRAO || '|' || C.ORDEM || '|' || C.NOME_CAMPO || '|' || C.POSICAO"
                                           " || '|' || C.TAMANHO || '|' || C.TIPO || '|' || C.CODIGO_BANCO FROM NORVA_FIN.TIPO_CODBAR T, NORVA_FIN.CONFIG_BOLETO C"
                                           " WHERE C.ID_TIPO_CODBAR = T.ID_TIPO_CODBAR AND T.CODIGO_BANCO = %1 ORDER BY C.TIPO, C.ORDEM")
                                .arg(QLatin1String(banco)));
    }
};

} // namespace

// Three lines to bank 341: one new type, three new lines with the positions of the
// origin; "Padrão" is not copied.
TEST_F(ConfigBoletoDemo, CopiesATypeWithItsLines)
{
    TF_Copia_Config_Boleto f(nullptr);
    f.codigoBancoOrigem = 1;
    f.idTipoCodBarOrigem = 5;
    f.edtBancoDestino->Text(QStringLiteral("341"));
    f.edtBancoDestinoExit(&f);
    EXPECT_EQ(f.lbNomeBancoDestino->Caption(), QStringLiteral("ITAU UNIBANCO S.A."));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("copia_config_boleto.png")));
    f.B_OK->Click();
    EXPECT_EQ(Linhas("341"), (QStringList{QStringLiteral("Boleto BB||1|CODIGO_BANCO|1|3|0|341"), QStringLiteral("Boleto BB||2|VALOR_DOCUMENTO|10|10|0|341"),
                                          QStringLiteral("Boleto BB||5|VALOR_DOCUMENTO|38|10|1|341")}));
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO IN (51, 52, 53)"), QStringList{QStringLiteral("3")});
}

// A destination bank that does not exist is told and nothing is copied; a copy that
// fails half-way leaves no type behind.
TEST_F(ConfigBoletoDemo, RefusalsCopyNothing)
{
    TF_Copia_Config_Boleto f(nullptr);
    f.idTipoCodBarOrigem = 5;
    f.edtBancoDestino->Text(QStringLiteral("999"));
    dialogs.Expect(QStringLiteral("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!"));
    f.B_OK->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TIPO_CODBAR"), QStringList{QStringLiteral("1")});

    demo.Executa("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_FIN.SQ_CONFIG_BOLETO'");
    f.edtBancoDestino->Text(QStringLiteral("341"));
    dialogs.ExpectContaining(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\nSequence NORVA_FIN.SQ_CONFIG_BOLETO não existe!"));
    f.B_OK->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TIPO_CODBAR"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(CopiaTipoCodBar(99, 341), 0);  // an origin type that is gone copies nothing
}

// The copy commits the transaction still active at its end, one the caller opened too.
TEST_F(ConfigBoletoDemo, CopyCommitsTheActiveTransaction)
{
    TDatabase* db = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    db->StartTransaction();
    EXPECT_GT(CopiaTipoCodBar(5, 341), 0);
    EXPECT_FALSE(db->InTransaction());
    if (db->InTransaction()) db->Rollback();
    EXPECT_EQ(Linhas("341").size(), 3);
}

// A new line's order follows the bar-code lines only; the field name is checked against
// the modality record's columns, letter case ignored.
TEST_F(ConfigBoletoDemo, NewLineOrderAndFieldName)
{
    EXPECT_EQ(ProximaOrdemConfigBoleto(5), 3);
    EXPECT_EQ(ProximaOrdemConfigBoleto(6), 1);
    EXPECT_TRUE(CampoModalidadeValido(QStringLiteral("valor_documento")));
    EXPECT_TRUE(CampoModalidadeValido(QStringLiteral("DATA_VENCIMENTO")));
    EXPECT_FALSE(CampoModalidadeValido(QStringLiteral("NAO_EXISTE")));
}

// ---- the bank detail with its type and line editors ---------------------------------------


namespace {
// The register on bank 1, its editor holding that row and its types open.
struct BancoDemo {
    TF_Banco banco{nullptr};
    TF_Banco_Detalhe& f;
    BancoDemo() : f(*banco.F_Banco_Detalhe)
    {
        banco.Q_Banco.Open();
        banco.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), Variant(1.0));
        f.MainTable = &banco.Q_Banco;
        f.Q_TipoCodBar.ParamByName(QStringLiteral("codigo_banco")).AsFloat(1);
        f.Q_TipoCodBar.Open();
    }
};
} // namespace

// A line added from the type editor: the next order of the bar-code lines, kind
// "Código Barra", the field name as description, stored when the line editor saves; a
// field that is no modality column is refused at the save.
TEST_F(ConfigBoletoDemo, TypeEditorAddsALine)
{
    ModalScript modal;
    BancoDemo b;
    ASSERT_EQ(b.f.Q_TipoCodBar.RecordCount(), 1);
    TF_TipoCodBar& tipo = *b.f.F_TipoCodBar;
    TF_Config_Boleto& linha = *tipo.F_Config_Boleto;
    modal.On(QStringLiteral("TF_Config_Boleto"), [&](TForm&) {
        TDataSet& l = tipo.Q_ConfigBoleto;
        EXPECT_EQ(l.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 3);
        EXPECT_EQ(l.FieldByName(QStringLiteral("TIPO")).AsInteger(), 0);
        l.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(QStringLiteral("NAO_EXISTE"));
        dialogs.Expect(QStringLiteral("Nome de Campo Inválido!"));
        linha.edtNomeCampoExit(&linha);
        // The save leaves the field first (its warning) and then refuses the post.
        dialogs.Expect(QStringLiteral("Nome de Campo Inválido!"));
        dialogs.Expect(QStringLiteral("Nome de Campo Inválido!"));
        EXPECT_THROW(linha.B_Grava->Click(), EAbort);
        l.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(QStringLiteral("DATA_VENCIMENTO"));
        linha.edtNomeCampoExit(&linha);
        EXPECT_EQ(l.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("DATA_VENCIMENTO"));
        l.FieldByName(QStringLiteral("POSICAO")).AsInteger(6);
        l.FieldByName(QStringLiteral("TAMANHO")).AsInteger(4);
        l.FieldByName(QStringLiteral("TIPO")).AsInteger(1);
        linha.B_Grava->Click();
        return mrOk;
    });
    modal.On(QStringLiteral("TF_TipoCodBar"), [&](TForm&) {
        EXPECT_EQ(tipo.Q_ConfigBoleto.RecordCount(), 3);
        // Grouped by kind and opened: two group rows, each followed by its lines.
        TcxGridViewData& linhas = tipo.viewLinhas->ViewData;
        QStringList grupos;
        int dados = 0;
        for (int i = 0; i < linhas.RowCount(); ++i) {
            if (linhas.Rows(i)->Kind == rkGroup) grupos << linhas.Rows(i)->GroupValue.ToString();
            else ++dados;
        }
        EXPECT_EQ(grupos.size(), 2) << grupos.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(dados, 3) << "every group is expanded";
        EXPECT_TRUE(SalvaTela(tipo.Widget()->grab().toImage(), QStringLiteral("tipo_codbar.png")));
        tipo.btnAdiciona->Click();
        EXPECT_EQ(tipo.Q_ConfigBoleto.RecordCount(), 4);
        return mrOk;
    });
    b.f.bt_ModificaTpCodBar->Click();
    EXPECT_TRUE(Linhas("1").contains(QStringLiteral("Boleto BB|1|3|DATA_VENCIMENTO|6|4|1|"))) << Linhas("1").join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Linhas("1").size(), 4);
}

// "&Copia" with no type refuses; deleting a type takes its lines with it.
TEST_F(ConfigBoletoDemo, BankDetailCopyAndDelete)
{
    BancoDemo b;
    dialogs.Expect(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"), IDYES);
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    b.f.bt_ExcluirTpCodBar->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.CONFIG_BOLETO"), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(b.f.Q_TipoCodBar.IsEmpty());
    dialogs.Expect(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"));
    b.f.b_copiaTpCodBar->Click();
}

// The field look-up lists the modality's columns under "Nome do Campo" and writes the one
// chosen; the copy dialog's bank look-up fills the destination and its name.
TEST_F(ConfigBoletoDemo, FieldAndBankLookUps)
{
    ModalScript modal;
    BancoDemo b;
    TF_TipoCodBar& tipo = *b.f.F_TipoCodBar;
    TF_Config_Boleto& linha = *tipo.F_Config_Boleto;
    tipo.Q_ConfigBoleto.Close();
    tipo.Q_ConfigBoleto.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(5);
    tipo.Q_ConfigBoleto.Open();
    QStringList colunas;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
        auto& p = static_cast<TF_PesquisaBase&>(f);
        if (!p.Query->Active()) p.Query->Open();
        EXPECT_EQ(p.Query->Fields[0].FieldName().toUpper(), QStringLiteral("NOME DO CAMPO"));
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) colunas << p.Query->Fields[0].AsString();
        EXPECT_TRUE(p.Query->Locate(QStringLiteral("Nome do Campo"), Variant(QStringLiteral("DATA_VENCIMENTO"))));
        return mrOk;
    });
    linha.btnNomeCampo->Click();
    EXPECT_TRUE(colunas.contains(QStringLiteral("VALOR_DOCUMENTO"))) << colunas.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(tipo.Q_ConfigBoleto.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(), QStringLiteral("DATA_VENCIMENTO"));
    tipo.Q_ConfigBoleto.Cancel();

    TF_Copia_Config_Boleto c(nullptr);
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
        auto& p = static_cast<TF_PesquisaBase&>(f);
        if (!p.Query->Active()) p.Query->Open();
        EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), Variant(341.0)));
        return mrOk;
    });
    Word f3 = VK_F3;
    c.edtBancoDestino->OnKeyDown(c.edtBancoDestino, f3, TShiftState());
    EXPECT_EQ(c.edtBancoDestino->Text(), QStringLiteral("341"));
    EXPECT_EQ(c.lbNomeBancoDestino->Caption(), QStringLiteral("ITAU UNIBANCO S.A."));
}

// The pre-save rules of a purchase invoice on the embedded demo database: every statement
// prepares, the origin of a chain of complement invoices (and a chain that comes back on
// itself), and a demo invoice saved through the detail window with every rule passing,
// then one refused with nothing written.
#include "purchases/invoices/U_Nota_Entrada_Novo_AntesGravar_p.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class AntesGravarEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Nota_Entrada_Novo> f;

    void SetUp() override
    {
        f = std::make_unique<TF_Nota_Entrada_Novo>(nullptr);
        F_Nota_Entrada_Novo = f.get();
    }
    void TearDown() override
    {
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // An invoice of company 1, category `categoria`, partner columns as given.
    void Nota(int seq, int numero, const char* serie, int complemento, const char* serieComplemento, int categoria, int fornecedor,
              int cliente)
    {
        const auto v = [](int x) { return x == 0 ? QStringLiteral("NULL") : QString::number(x); };
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, "
                                    "NOTA_COMPLEMENTO, SERIE_COMPLEMENTO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, "
                                    "SITUACAO, ORIGEM, CODIGO_INDICE) VALUES (%1, 1, %2, '%3', %4, %5, %6, %7, %8, 'A', 'M', 9)")
                         .arg(seq)
                         .arg(numero)
                         .arg(QLatin1String(serie), v(complemento),
                              serieComplemento ? QStringLiteral("'%1'").arg(QLatin1String(serieComplemento)) : QStringLiteral("NULL"))
                         .arg(categoria)
                         .arg(v(fornecedor), v(cliente)));
    }
    static TRetornoNFOrigem Referencia(double seq, double numero, const QString& serie, double complemento, const QString& serieComplemento,
                                       int devolucao, double parceiro)
    {
        TRetornoNFOrigem r;
        r.codigo_empresa = 1;
        r.sequencial_nota_entrada = seq;
        r.Nota_Entrada = numero;
        r.Serie = serie;
        r.Nota_Complemento = complemento;
        r.Serie_Complemento = serieComplemento;
        r.devolucao = devolucao;
        r.cod_cli_for = parceiro;
        return r;
    }
};

} // namespace

TEST_F(AntesGravarEmbutido, EveryStatementPrepares)
{
    for (const QString& sql : NotaEntradaAntesGravarSQL::Todas()) EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

TEST_F(AntesGravarEmbutido, TheOriginOfAComplementChainIsItsFirstInvoice)
{
    // 8003 complements 8002, which complements 8001: all of supplier 501.
    Nota(8001, 500, "1", 0, nullptr, 71, 501, 0);
    Nota(8002, 501, "1", 500, "1", 71, 501, 0);
    Nota(8003, 502, "1", 501, "1", 71, 501, 0);
    // Another supplier's invoice with the same number is not an origin.
    Nota(8004, 499, "1", 0, nullptr, 71, 502, 0);
    TRetornoNFOrigem o = f->BuscaNFOrigem(Referencia(9000, 503, "1", 502, "1", 0, 501));
    EXPECT_EQ(o.sequencial_nota_entrada, 8001);
    EXPECT_EQ(o.Nota_Entrada, 500);
    EXPECT_EQ(o.Serie, QStringLiteral("1"));
    EXPECT_EQ(o.cod_cli_for, 501);
    EXPECT_EQ(o.devolucao, 0);
    // Without an origin the invoice is its own.
    o = f->BuscaNFOrigem(Referencia(9000, 503, "1", 499, "1", 0, 501));
    EXPECT_EQ(o.sequencial_nota_entrada, 9000);
    EXPECT_EQ(o.Nota_Entrada, 503);
    // A return chain follows the customer.
    Nota(8011, 600, "2", 0, nullptr, 72, 0, 101);
    Nota(8012, 601, "2", 600, "2", 72, 0, 101);
    o = f->BuscaNFOrigem(Referencia(9001, 602, "2", 601, "2", 1, 101));
    EXPECT_EQ(o.sequencial_nota_entrada, 8011);
    EXPECT_EQ(o.devolucao, 1);
    EXPECT_EQ(o.cod_cli_for, 101);
}

TEST_F(AntesGravarEmbutido, AChainThatComesBackOnItselfStops)
{
    // 8021 and 8022 name each other as their complement.
    Nota(8021, 700, "1", 701, "1", 71, 501, 0);
    Nota(8022, 701, "1", 700, "1", 71, 501, 0);
    const TRetornoNFOrigem o = f->BuscaNFOrigem(Referencia(8021, 700, "1", 701, "1", 0, 501));
    EXPECT_EQ(o.sequencial_nota_entrada, 8022) << "the walk ends before it repeats";
}

TEST_F(AntesGravarEmbutido, ADemoInvoiceIsSavedThroughTheDetailWindowAndARefusedOneWritesNothing)
{
    // The invoice's warning keeps it open through the close its save starts (which lists it).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                "VALUES (9632, 7102, 'PRECO DIVERGENTE', 'A', 'P')"));
    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) { return mrOk; });
    f->Show();
    TQuery& n = f->Q_Nota_Entrada;
    ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7102.0), {}));
    EXPECT_EQ(n.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString(), QStringLiteral("01")) << "its category's model";
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(845.25);
        static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click();
        return mrOk;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
              QStringList{"845,25"});

    // The user takes the category's grant away: the next save is refused, the window stays
    // open with the row in edit, and nothing reaches the table.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7102.0), {}));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(900);
        dialogs.Expect(QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
        EXPECT_THROW(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click(), EAbort);
        EXPECT_EQ(n.State(), dsEdit);
        EXPECT_EQ(n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 900);
        // The user gives up: the window asks about the pending change.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
              QStringList{"845,25"});
}

TEST_F(AntesGravarEmbutido, ACarrierOrRequesterChosenWithAnInactiveEntityIsRefused)
{
    // The carrier and the requester as the detail window fills them: the code and the name
    // it shows beside it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (9671, 'SOLICITANTE INATIVO', 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 9671 WHERE CODIGO_FUNCIONARIO = 2"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 201"));
    struct Parte {
        const char* codigo;
        double valor;
        const char* nome;
        const char* texto;
        const char* mensagem;
    };
    const Parte partes[] = {
        {"SEQUENCIAL_TRANSPORTADORA", 1, "RAZAO_SOCIAL", "TRANSPORTES RODOFRIO LTDA",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", 2, "NOME", "USUARIO DE DEMONSTRACAO",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}};
    f->Show();
    TQuery& n = f->Q_Nota_Entrada;
    for (const Parte& p : partes) {
        SCOPED_TRACE(p.codigo);
        ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7102.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
            n.FieldByName(QLatin1String(p.codigo)).AsFloat(p.valor);
            n.FieldByName(QLatin1String(p.nome)).AsString(QLatin1String(p.texto));
            dialogs.Expect(QString::fromUtf8(p.mensagem));
            EXPECT_THROW(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click(), EAbort);
            EXPECT_EQ(n.State(), dsEdit);
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(SEQUENCIAL_TRANSPORTADORA, 0) || '|' || NVL(CODIGO_FUNCIONARIO, 0) FROM NORVA_MAT.NOTA_ENTRADA "
                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
              QStringList{"0|0"});
}

// The load-list selection dialog on the embedded demo database: which lists each mode
// accepts (age, seal, sending, team membership, region user), the key it hands to the
// builder, the lookup and the cancel.
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "framework/dialogs/NumEdit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {
QString U8R(const char* s) { return QString::fromUtf8(s); }
} // namespace

class SelecionaRomaneioEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modais;
    TDestinoRomaneio destino;
    std::unique_ptr<TF_DigitacaoPedidoSelecionaRomaneio> d;

    void SetUp() override
    {
        // Team 7 has NORVA as member; region 1 has NORVA and DEMO as users (demo data).
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REGIAO_VENDA SET NOME = 'RIBEIRAO PRETO' WHERE SEQUENCIAL_REGIAO_VENDA = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (7, 'E7', 'EQUIPE SETE')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (7, 'NORVA')"));
        d = std::make_unique<TF_DigitacaoPedidoSelecionaRomaneio>(nullptr);
        d->Destino = &destino;
    }
    // A load list made the given days ago by the user, in region 1.
    void Romaneio(int chave, int diasAtras, const QString& usuario = QStringLiteral("NORVA"), const QString& lacre = {},
                  int expedido = 0)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, "
                                    "USUARIO_VISTO, NUMERO_LACRE, EXPEDIDO) VALUES (%1, 1, SYSDATE - %2, 1, '%3', %4, %5)")
                         .arg(chave)
                         .arg(diasAtras)
                         .arg(usuario, lacre.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + lacre + QLatin1Char('\''))
                         .arg(expedido));
    }
    // A demo order of team 7 moved onto the list.
    void PedidoNaLista(int pedido, int romaneio)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = %1, ID_EQUIPE_VENDA = 7 "
                                    "WHERE SEQUENCIAL_PEDIDO = %2")
                         .arg(romaneio)
                         .arg(pedido));
    }
    // "&Ok" on the number: true when the list was taken.
    bool Confirma(double numero)
    {
        d->NumEdit1->Value(numero);
        try {
            d->B_SairClick(nullptr);
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
};

TEST_F(SelecionaRomaneioEmbutido, RegionModeTakesOnlyUnsealedListsOfTheLastNinetyDays)
{
    Romaneio(9001, 10);
    Romaneio(9002, 91);
    Romaneio(9003, 5, QStringLiteral("NORVA"), QStringLiteral("L-77"));
    Romaneio(9004, 90, QStringLiteral("NORVA"), {}, 1);   // sent, not sealed: still accepted
    Romaneio(9005, 1, QStringLiteral("OUTRO"));           // its user is no user of the region
    EXPECT_EQ(d->vFiltroDigitacaoPedido, QStringLiteral("R"));
    struct Caso {
        double numero;
        bool aceito;
    };
    for (const Caso& c : {Caso{9002, false}, Caso{9003, false}, Caso{9005, false}, Caso{0, false}, Caso{9004, true}, Caso{9001, true}}) {
        destino = {};
        if (!c.aceito) dialogs.Expect(U8R("Atenção! Romaneio não encontrado."));
        EXPECT_EQ(Confirma(c.numero), c.aceito) << c.numero;
        EXPECT_EQ(d->cancela, c.aceito ? 0 : 1) << c.numero;
        EXPECT_EQ(destino.sequencial_romaneio, c.aceito ? QString::number(c.numero, 'f', 0) : QString()) << c.numero;
        EXPECT_EQ(destino.existe_romaneio, c.aceito ? 1 : 0) << c.numero;
    }
    EXPECT_EQ(d->ModalResult(), mrOk);
}

TEST_F(SelecionaRomaneioEmbutido, TeamModeNeedsAnOrderOfATeamTheListsUserBelongsTo)
{
    d->vFiltroDigitacaoPedido = QStringLiteral("E");
    Romaneio(9101, 3);                          // no order: never eligible by team
    Romaneio(9102, 3);
    PedidoNaLista(2000, 9102);
    Romaneio(9103, 3, QStringLiteral("DEMO"));   // DEMO is no member of team 7
    PedidoNaLista(2001, 9103);
    dialogs.Expect(U8R("Atenção! Romaneio não encontrado."));
    EXPECT_FALSE(Confirma(9101));
    dialogs.Expect(U8R("Atenção! Romaneio não encontrado."));
    EXPECT_FALSE(Confirma(9103));
    EXPECT_TRUE(Confirma(9102));
    EXPECT_EQ(destino.sequencial_romaneio, QStringLiteral("9102"));
    // In region mode the list without orders is eligible through its region.
    d->vFiltroDigitacaoPedido = QStringLiteral("R");
    EXPECT_TRUE(Confirma(9101));
    EXPECT_EQ(destino.sequencial_romaneio, QStringLiteral("9101"));
}

TEST_F(SelecionaRomaneioEmbutido, TheLookupFillsTheNumberAndCancelLeavesTheBuilderAlone)
{
    Romaneio(9201, 2);
    Romaneio(9202, 200);
    QStringList chaves;
    QString operador, campo;
    modais.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& tela) {
        auto& pesquisa = static_cast<TF_PesquisaFiltro&>(tela);
        operador = pesquisa.ComboBox2->Caption();
        campo = pesquisa.ComboBox1->Caption();
        TQuery& q = *pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next()) chaves << q.Fields[0].AsString();
        q.Locate(QStringLiteral("Romaneio"), 9201.0, {});
        return mrOk;
    });
    d->Widget()->resize(330, 140);
    d->Show();
    d->SpeedButton1->Click();
    EXPECT_TRUE(chaves.contains(QStringLiteral("9201")));
    EXPECT_FALSE(chaves.contains(QStringLiteral("9202"))) << "a list of 200 days ago is not offered";
    EXPECT_EQ(d->NumEdit1->Value(), 9201);
    EXPECT_EQ(operador, QStringLiteral("Contendo"));
    EXPECT_EQ(campo.toUpper(), QStringLiteral("DATA"));
    EXPECT_TRUE(SalvaTela(d->Widget()->grab().toImage(), QStringLiteral("pedido_seleciona_romaneio.png")));
    d->SpeedButton3->Click();
    EXPECT_EQ(d->cancela, 1);
    EXPECT_EQ(d->ModalResult(), mrCancel);
    EXPECT_TRUE(destino.sequencial_romaneio.isEmpty());
    EXPECT_EQ(destino.existe_romaneio, 0);
}

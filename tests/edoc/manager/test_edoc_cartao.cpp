// Card payments on the manager screen, on the embedded stand-in with a fake checkout: the
// pre-authorisation checks before a send (expired, status, amount, and no history at all)
// keep a refused invoice out of the lot; the capture after sending puts a failed one back
// to 'P' and captures the others; a selection without card-paid invoices asks nothing.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/U_CieloCheckout.h"
#include "tests/edoc/EdocStandInFixture.h"

#include <QtCore/QSet>

namespace {

class CheckoutFalso : public TCieloCheckout {
public:
    CheckoutFalso(TComponent* owner, QStringList* chamadas, QSet<QString> falhas) : TCieloCheckout(owner), chamadas_(chamadas), falhas_(std::move(falhas)) {}
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& pedido, QString&) override
    {
        *chamadas_ << QStringLiteral("consulta ") + pedido;
        return falhas_.contains(pedido) ? QStringLiteral("Order Number Link não gerado para o pedido, Verifique.") : QStringLiteral("OK");
    }
    QString CapturarTransacao(const QString& pedido, QString&) override
    {
        *chamadas_ << QStringLiteral("captura ") + pedido;
        return falhas_.contains(pedido) ? QStringLiteral("Falha na captura da transação.")
                                        : QStringLiteral("OK");
    }

private:
    QStringList* chamadas_;
    QSet<QString> falhas_;
};

class CartaoEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API) VALUES (50, 'CARTAO', 'CT', 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (6000, 'CLIENTE CARTAO')"));
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
    }
    // Invoice 900+n of order 70+n, in a situation, for a total, selected under key 1.
    static void Nota(int n, const char* situacao, double total)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (%1, 50)").arg(70 + n));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (%1, %2, 6000)")
                    .arg(800 + n)
                    .arg(70 + n));
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, ESPECIE, NUMERO_DOCUMENTO, VALOR_TOTAL, SEQUENCIAL_NOTA)"
                               " VALUES (%1, 1, '%2', 'NFE', %3, %4, %5)")
                    .arg(900 + n)
                    .arg(QLatin1String(situacao))
                    .arg(4000 + n)
                    .arg(total, 0, 'f', 2)
                    .arg(800 + n));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(900 + n));
    }
    static void PreAutorizacao(int n, const char* vigencia, int status, double valor)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA,"
                               " VIGENCIA_AUTORIZACAO, STATUS, VALOR) VALUES (%1, %2, 'F', TO_DATE('10/12/2026', 'DD/MM/YYYY'),"
                               " TO_DATE('%3', 'DD/MM/YYYY HH24:MI:SS'), %4, %5)")
                    .arg(n)
                    .arg(70 + n)
                    .arg(QLatin1String(vigencia))
                    .arg(status)
                    .arg(valor, 0, 'f', 2));
    }
    void Falso(TF_eDoc& f, QSet<QString> falhas = {})
    {
        f.CriaCheckoutCartao = [this, falhas](TComponent* owner) {
            ++criados_;
            return std::make_unique<CheckoutFalso>(owner, &chamadas_, falhas);
        };
    }
    static QString Log(TF_eDoc& f) { return f.RichProgresso->Text(); }

    QStringList chamadas_;
    int criados_ = 0;
};

TEST_F(CartaoEmbedded, ARefusedPreAuthorisationKeepsItsInvoiceOutOfTheLot)
{
    DialogScript dialogs;
    ModalScript modal;
    Nota(1, "D", 100);
    PreAutorizacao(1, "15/12/2026 23:59:59", 7, 500);  // expired yesterday
    Nota(2, "D", 100);
    PreAutorizacao(2, "31/12/2026 00:00:00", 1, 500);  // pending
    Nota(3, "D", 100.01);
    PreAutorizacao(3, "31/12/2026 00:00:00", 7, 100);  // one cent short
    Nota(4, "D", 100);
    PreAutorizacao(4, "31/12/2026 00:00:00", 2, 100);  // paid, equal amount
    Nota(5, "D", 100);                                  // no pre-authorisation at all
    Nota(6, "D", 100);
    PreAutorizacao(6, "31/12/2026 00:00:00", 7, 100);  // the acquirer refuses the query
    TF_eDoc f(Application);
    Falso(f, {QStringLiteral("76")});
    f.validarPagamentosCartao();

    const QString log = Log(f);
    for (const char* linha : {"A Pré Autorização do Cartão de Crédito do Pedido 71 expirou!",
                              "A Pré Autorização do Cartão de Crédito do Pedido 72 está com status (Pendente)",
                              "O Valor da Nota Fiscal (100,01) ultrapassa o valor Pré Autorizado no Cartão de Crédito (100,00)",
                              "A Pré Autorização do Cartão de Crédito do Pedido 75 expirou!",
                              "Order Number Link não gerado para o pedido, Verifique.", "Integração Vendas Cartão - Consultando Pagamento ...NFE 4001"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(linha))) << linha << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Pedido 74")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(NUMERO) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1")), QStringLiteral("1/904"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.NOTA_FISCAL WHERE SITUACAO <> 'D' AND ID_NOTA_FISCAL BETWEEN 901 AND 909")), QStringLiteral("0"))
        << "a refused typed invoice stays typed";
    EXPECT_EQ(criados_, 1) << "one checkout module for the walk";
}

TEST_F(CartaoEmbedded, AFailedCaptureGoesBackToProcessingAndTheWalkGoesOn)
{
    DialogScript dialogs;
    ModalScript modal;
    Nota(1, "A", 100);
    Nota(2, "A", 100);
    Nota(3, "A", 100);
    Nota(4, "D", 100);  // not sent: not captured
    TF_eDoc f(Application);
    Falso(f, {QStringLiteral("72")});
    f.capturarTransacoesCartao();
    EXPECT_EQ(chamadas_, (QStringList{QStringLiteral("captura 71"), QStringLiteral("captura 72"), QStringLiteral("captura 73")}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT LISTAGG(SITUACAO, '') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL) FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 901 AND 909")),
              QStringLiteral("APAD"));
    EXPECT_EQ(Log(f).count(QStringLiteral("Integração Vendas Cartão - Transação OK")), 2);
    EXPECT_TRUE(Log(f).contains(QStringLiteral("Falha na captura da transação.")));
}

TEST_F(CartaoEmbedded, WithoutCardPaidInvoicesNothingIsAsked)
{
    DialogScript dialogs;
    ModalScript modal;
    Nota(1, "A", 100);
    Executa(QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 2 WHERE ID_ESPECIE_COBRANCA = 50"));
    TF_eDoc f(Application);
    Falso(f);
    f.capturarTransacoesCartao();
    f.validarPagamentosCartao();
    EXPECT_EQ(criados_, 0);
    EXPECT_TRUE(Log(f).trimmed().isEmpty());
}

}  // namespace

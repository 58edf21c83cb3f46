#pragma once
// The order detail screen on the scripted database: the browser's order opened and the
// detail shown on it, with the record's passing answers scripted first.
#include "tests/orders/PedidoTeste.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/ui/testing/GTest.h"

class DetalhePedido : public PedidoTeste {
protected:
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> d;
    ModalScript modal;

    // The browser's order opened and the detail shown on it, in edit or insert.
    void AbreDetalhe(bool novo = false)
    {
        db->AllowUnmatched(true);
        Abre();
        F_DigitacaoPedido = f.get();
        // The billing screen opens the browser for changes.
        if (f->origem.isEmpty()) f->origem = QStringLiteral("CA");
        d = std::make_unique<TF_DigitacaoPedidoDetalhe>(nullptr);
        d->MainTable = f->MainTable.get();
        d->Espera = [this](int ms) { esperas << ms; };
        if (novo) f->MainTable->Insert();
        else f->MainTable->Edit();
        d->FormShow(nullptr);
    }
    // The record's passing answers first: a test's own answers come after and win.
    void SetUp() override
    {
        PedidoTeste::SetUp();
        db->ClearRules();
        Roteiro();
        // The two lists the header's combos show: the delivery places and the freight modalities.
        db->OnContaining(QStringLiteral("from norva_fin.cliente cl, norva_fin.local_entrega l"))
            .ReturnsNothing({"SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA", "BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA",
                             "CEP_LOCAL_ENTREGA", "UF_LOCAL_ENTREGA"});
        db->OnContaining(QStringLiteral("norva_ven.pkg_condicao_desconto.desconto_promocional("))
            .ReturnsNothing(ColunasDesconto());
        db->OnContaining(QStringLiteral("desc_modalidade"))
            .ReturnsNothing({"CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE", "PADRAO", "COBRAR_FRETE_VENDA"});
        // The order's situation as the closing reads it back: still open.
        Situacao("Incompleto", "ABERTO");
    }
    void Situacao(const char* situacao, const char* condicao)
    {
        db->OnContaining(QStringLiteral("x.quantia_itens = x.count_expedido"))
            .Returns({"SITUACAO_PED", "CONDICAO_PEDIDO"}, {{QString::fromUtf8(situacao), QString::fromLatin1(condicao)}});
    }
    void TearDown() override
    {
        d.reset();
        PedidoTeste::TearDown();
    }
    void Credito(double limitePedido, double limiteRede, double disponivel = 0, double bloqueio = 0)
    {
        db->OnContaining(QStringLiteral("/*prg#270*/ x.*, nvl(x.valor_debito_financeiro"))
            .Returns({"CODIGO_CLIENTE", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_DISPONIVEL", "BLOQUEIO_LIMITE_CLIENTE"},
                     {{10.0, limitePedido, limiteRede, disponivel, bloqueio}});
        db->OnContaining(QStringLiteral("e.id_entidade, c.cgc_matriz, c.tipo_limite_pedido"))
            .Returns({"ID_ENTIDADE", "CGC_MATRIZ", "TIPO_LIMITE_PEDIDO", "CODIGO_CLIENTE", "UF", "NOME", "TEM_SECAO",
                      "IGNORAR_LIMITE_CREDITO_MATRIZ"},
                     {{110.0, "11.111.111/0001-11", "P", 10.0, "PR", "Cliente", 0.0, 0.0}});
    }
    QList<int> esperas;

public:
    // The discount statement's columns.
    static std::vector<Col> ColunasDesconto()
    {
        return {"desconto_promocional", "desconto_concedido", "desconto_especial", "cliente_permite_especial",
                "valor_desconto_promocional", "desconto_promocional_ate", "valor_desconto_especial", "desconto_especial_ate",
                "desconto_financeiro", "desconto_financeiro_ate", "suframa", Col("Data_Validade_Suframa", ftDateTime),
                "aliquota_suframa"};
    }
};


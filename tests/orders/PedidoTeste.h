#pragma once
// The order browser on the scripted database: one order of company 1 that passes every
// check of a save, a detail screen stand-in whose controls the test sets, and the
// record editor that saves it.
#include "orders/U_DigitacaoPedido.h"
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>

// The detail screen's controls as the record rules see them.
class TDetalheTeste final : public IDetalhePedido {
public:
    bool numeroReservado = false, notaDevolucao = false, abaExportacao = false, tabelaPreco = false;
    bool dataEntrega = false, gravando = false, modificaItem = false;
    int itens = 0, especiePagamento = 0;
    double promocional = 0, especial = 0, financeiro = 0;
    Variant localEntrega = Null;
    bool limiteCredito = false, limitePedido = false, consultaSefaz = false;
    // What the rules did to the screen.
    QString situacaoSefaz;
    bool habilitaPedido = false, categoriaOK = true, cancelou = false, tabelaDesabilitada = false, agenteHabilitado = false;
    QStringList focos;
    QStringList podeFocar{QStringLiteral("DBEdit1")};

    bool NumeroReservadoVisivel() const override { return numeroReservado; }
    bool NotaDevolucaoVisivel() const override { return notaDevolucao; }
    bool AbaExportacaoVisivel() const override { return abaExportacao; }
    int ItensPedido() const override { return itens; }
    bool TabelaPrecoHabilitada() const override { return tabelaPreco; }
    bool DataEntregaMarcada() const override { return dataEntrega; }
    bool EstaGravandoPedido() const override { return gravando; }
    int EspeciesPagamentoCliente() const override { return especiePagamento; }
    double PromocionalAte() const override { return promocional; }
    double EspecialAte() const override { return especial; }
    double FinanceiroAte() const override { return financeiro; }
    bool ModificaItem() const override { return modificaItem; }
    void DefineCategoriaOK(bool ok) override { categoriaOK = ok; }
    Variant LocalEntrega() const override { return localEntrega; }
    bool UltrapassouLimiteCredito(bool, double) override { return limiteCredito; }
    bool UltrapassouLimitePedido(double) override { return limitePedido; }
    bool ativaConsultaSEFAZ(double) override { return consultaSefaz; }
    void MostraSituacaoSefaz(const QString& t, bool h) override { situacaoSefaz = t; habilitaPedido = h; }
    void MostraSituacaoSefazRemessa(bool) override {}
    bool Foco(const QString& c) override
    {
        if (!podeFocar.contains(c)) return false;
        focos << c;
        return true;
    }
    void MostraPagina(int) override {}
    void HabilitaEspecieCobranca() override {}
    void MarcaDataEntrega() override { dataEntrega = true; }
    void DesabilitaTabelaPreco() override { tabelaDesabilitada = true; }
    void HabilitaAgente() override { agenteHabilitado = true; }
    void CancelaEFecha() override { cancelou = true; }
};

class PedidoTeste : public ::testing::Test {
public:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TDetalheTeste detalhe;
    std::unique_ptr<TF_DigitacaoPedido> f;
    std::unique_ptr<TF_DetailGrid5> editor;
    TDateTime hoje = EncodeDate(2026, 12, 17);   // a Thursday
    // Values of the demo order; a test changes them before Abre.
    std::map<QString, Variant> pedido;
    std::map<QString, Variant> parametros;

    void SetUp() override;
    void TearDown() override;
    // Scripts every check's statement so that it passes; a test's own rules come after.
    void Roteiro();
    // Scripts the order, the company's parameters and opens the order (Roteiro first
    // when the test did not call it).
    void Abre();
    bool roteirizado = false;
    // The record editor's save of the current edit; false when it was refused.
    bool Grava();
    TField& Campo(const char* nome) { return f->MainTable->FieldByName(QString::fromLatin1(nome)); }
    // The order's values for these columns, a column the order does not hold as null.
    std::vector<Variant> ValoresDoPedido(const std::vector<Col>& colunas) const
    {
        std::vector<Variant> linha;
        for (const Col& c : colunas) {
            auto it = pedido.find(c.Name);
            linha.push_back(it == pedido.end() ? Variant(Null) : it->second);
        }
        return linha;
    }
    // What a table's next case keeps of the case before.
    enum Guarda : int { kGuardaPedido = 1, kGuardaParametros = 2 };
    // The customer's entity and the customer as the header reads them (customer 10 of
    // Paraná, limit by order), with or without a commercial section.
    void ClienteDaEntidade(double temSecao)
    {
        db->OnContaining(QStringLiteral("entidade.id_entidade from norva_ven.entidade entidade where")).Returns({"ID_ENTIDADE"}, {{1100.0}});
        db->OnContaining(QStringLiteral("e.id_entidade, c.cgc_matriz, c.tipo_limite_pedido"))
            .Returns({"ID_ENTIDADE", Col("CGC_MATRIZ", ftString, 20), Col("TIPO_LIMITE_PEDIDO", ftString, 1), "CODIGO_CLIENTE", Col("UF", ftString, 2),
                      Col("NOME", ftString, 60), "EXIGE_INF_PEDIDO_COMPRA_XML", "TEM_SECAO", "IGNORAR_LIMITE_CREDITO_MATRIZ"},
                     {{1100.0, Null, "P", 10.0, "PR", "Cliente", 0.0, temSecao, 0.0}});
    }
    // A product not yet on the order, with 4 units (2.6 kg, 2.9 gross) left to bill again.
    void QuantidadeARefaturar()
    {
        db->OnContaining(QStringLiteral("select sequencial_item_pedido from norva_ven.item_pedido where sequencial_produto"))
            .ReturnsNothing({"SEQUENCIAL_ITEM_PEDIDO"});
        db->OnContaining(QStringLiteral("quantidaderefaturamento"))
            .Out(QStringLiteral("p_quantidade_refaturar"), 4.0)
            .Out(QStringLiteral("p_peso_refaturar"), 2.6)
            .Out(QStringLiteral("p_qtde_peso_bruto_refatura"), 2.9);
    }
    // A table's next case starts on a fresh fixture, with the order's values (or the
    // company's parameters, or both) as the case before left them.
    void ProximoCaso(int guarda = kGuardaPedido)
    {
        const auto guardaPedido = pedido;
        const auto guardaParametros = parametros;
        TearDown();
        SetUp();
        if (guarda & kGuardaParametros) parametros = guardaParametros;
        if (guarda & kGuardaPedido) pedido = guardaPedido;
    }
    // The order's columns as the list returns them, typed.
    static std::vector<Col> ColunasPedido();
};

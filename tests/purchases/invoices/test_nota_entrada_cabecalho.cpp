// The header's look-ups of the purchase-invoice detail window on the scripted database: each
// statement carries the values it filters by as bound parameters, never in its text.
#include "tests/purchases/invoices/NotaEntradaRoteiro.h"
#include "platform/ui/ExtCtrls.h"

namespace {

class CabecalhoRoteiro : public NotaEntradaTeste {
protected:
    std::vector<Variant> Linha()
    {
        return Nota({{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(98765.0)}, {QStringLiteral("SITUACAO"), Variant("A")},
                     {QStringLiteral("SITUACAO_NOTA"), Variant("A")}, {QStringLiteral("CODIGO_EMPRESA"), Variant(1.0)},
                     {QStringLiteral("CODIGO_FORNECEDOR"), Variant(501.0)}, {QStringLiteral("CODIGO_MODELO_DOCUMENTO"), Variant("55")}});
    }
    // The statement that opened a look-up and what it was bound with.
    void SemLiteral(const char* trecho, const char* parametro, const Variant& valor)
    {
        const ExecutedStatement* st = db->FindLast(QLatin1String(trecho));
        ASSERT_NE(st, nullptr) << trecho;
        EXPECT_EQ(st->Param(QLatin1String(parametro)).ToString(), valor.ToString()) << trecho;
        EXPECT_FALSE(st->Normalized.contains(valor.ToString())) << "the value travels bound: " << trecho;
    }
};

} // namespace

TEST_F(CabecalhoRoteiro, TheLookupsBindTheCnpjThePartnerTheCompanyAndTheInvoice)
{
    Linhas({Linha()});
    Mostra();
    db->OnContaining(QStringLiteral("WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR CGC = :CGC_FORNECEDOR"))
        .Returns({"codigo_fornecedor", "Razao_Social", "CGC", "UF", "ID_ENTIDADE"},
                 {{Variant(811.0), Variant("UM"), Variant("81.000.000/0001-11"), Variant("PR"), Variant(1.0)},
                  {Variant(812.0), Variant("DOIS"), Variant("81.000.000/0001-11"), Variant("PR"), Variant(1.0)}});
    // The search dialogs' columns.
    db->OnContaining(QStringLiteral("WHERE cgc = :CGC")).Returns({"Código", "Razão Social", "Endereço", "UF"}, {});
    db->OnContaining(QStringLiteral("JOIN NORVA_MAT.FORNECEDOR x")).Returns({"Código", "Inscrição", "Nome", "Endereço"}, {});
    db->OnContaining(QStringLiteral("POSSUI_FILHOS")).Returns({"Descrição", "Código"}, {});
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.CONTRATO c")).Returns({"Contrato", "Descrição", "Tipo", "Descrição Tipo", "Valor Pendente"}, {});
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Suppliers sharing a CNPJ: the choice lists them by the bound CNPJ.
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
        Campo("CODIGO_FORNECEDOR").Clear();
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("81.000.000/0001-11"));
        d.DBEdtCNPJPessoa->OnExit(d.DBEdtCNPJPessoa);
        SemLiteral("WHERE cgc = :CGC", "CGC", Variant("81.000.000/0001-11"));
        EXPECT_TRUE(Campo("CODIGO_FORNECEDOR").IsNull()) << "cancelled: the supplier side is empty";
        // The partner's rural properties by the bound partner code.
        Campo("CODIGO_FORNECEDOR").AsFloat(501);
        d.panel_propriedade->Visible(true);
        d.b_propriedade->Enabled(true);
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
        d.b_propriedade->Click();
        SemLiteral("JOIN NORVA_MAT.FORNECEDOR x", "CODIGO", Variant(501.0));
        // The unified chart's accounts by the bound company.
        d.plano_contas_unificado = 1;
        Campo("CODIGO_EMPRESA").AsFloat(4321);
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrCancel; });
        d.b_empenho->Click();
        SemLiteral("POSSUI_FILHOS", "codigo_empresa", Variant(4321.0));
        // The supplier's contracts, counted against this invoice.
        Campo("CODIGO_FORNECEDOR").AsFloat(50987);
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
        d.btnContrato->Click();
        SemLiteral("FROM NORVA_FIN.CONTRATO c", "CODIGO_FORNECEDOR", Variant(50987.0));
        SemLiteral("FROM NORVA_FIN.CONTRATO c", "SEQUENCIAL_NOTA_ENTRADA", Variant(98765.0));
        f->Q_Nota_Entrada.Cancel();
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

// The order detail's product mix: the quantity planned for an order priced per order, what
// is left of it, the items' prices rewritten from the mix's minimum prices ("&Calcular"),
// and the price release of the current item through the release screens.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

// The release list the order detail keeps hidden for its life (F_LiberacaoPreco), driven as
// the item's release command asks: the company, one handed-over element, the search, then
// the release found opened for change or a new one.
class TLiberacaoPrecoDaLista final : public ILiberacaoPrecoPedido {
public:
    // The list is made with the detail and kept in its global instance while the detail lives.
    TLiberacaoPrecoDaLista() : lista_(std::make_unique<TF_LiberacaoPreco>(nullptr)) { F_LiberacaoPreco = lista_.get(); }
    ~TLiberacaoPrecoDaLista() override
    {
        if (lista_ && F_LiberacaoPreco.get() == lista_.get()) F_LiberacaoPreco = nullptr;
    }
    void Localiza(double codigoEmpresa) override
    {
        lista_->EscolheEmpresa(codigoEmpresa);
        lista_->Detalhe->vLiberacaoTelaPedido = {TLiberacaoTelaPedido{}};
        lista_->B_LocalizaClick(lista_->B_Localiza);
    }
    void AlteraLiberacao(double idLiberacao, double precoLiberado) override
    {
        lista_->LocalizaLiberacao(idLiberacao);
        lista_->Detalhe->vLiberacaoTelaPedido.front().PRECO_LIBERADO = precoLiberado;
        lista_->B_NovoClick(lista_->B_Altera);
    }
    void NovaLiberacao(const TLiberacaoTelaPedido& item) override
    {
        lista_->Detalhe->vLiberacaoTelaPedido = {item};
        lista_->B_NovoClick(lista_->B_Novo);
    }
    void Esvazia() override { lista_->Detalhe->vLiberacaoTelaPedido.clear(); }

private:
    std::unique_ptr<TF_LiberacaoPreco> lista_;
};

} // namespace

std::function<std::unique_ptr<ILiberacaoPrecoPedido>(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::CriaLiberacaoPrecoPedido =
    [](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<ILiberacaoPrecoPedido> { return std::make_unique<TLiberacaoPrecoDaLista>(); };

namespace {

// The release of the item's terms valid on the order's date for the planned quantity; one
// bound to this item comes before the general ones.
const char* const kLiberacaoPrecoItem = R"SQL(SELECT /*PRG#270*/ L.ID_LIBERACAO_PRECO FROM NORVA_VEN.LIBERACAO_PRECO L
 WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND L.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND L.DATA_VENCIMENTO = :DATA_VENCIMENTO
   AND L.PESO_MINIMO_LIBERACAO = :QUANTIDADE
   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY CASE WHEN L.SEQUENCIAL_ITEM_PEDIDO IS NULL THEN 1 ELSE 0 END, L.SEQUENCIAL_ITEM_PEDIDO)SQL";

const char* const kPrecoMinimoDoItem = R"SQL(UPDATE NORVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :PRECO_MINIMO, VALOR_UNITARIO_MINIMO = :PRECO_MINIMO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_TABELA = :PRECO_MINIMO_TABELA
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)SQL";

// The item list comes back from the table, with its controls on again, however the walk ended.
struct TReabreItensMix {
    TF_DigitacaoPedidoDetalhe& t;
    ~TReabreItensMix()
    {
        t.Q_Item_Pedido->EnableControls();
        t.Q_Item_Pedido->Close();
        t.Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(*t.MainTable, QStringLiteral("SEQUENCIAL_PEDIDO")));
        t.Q_Item_Pedido->Open();
    }
};

} // namespace

void TF_DigitacaoPedidoDetalhe::CriaMixProduto()
{
    Q_LiberacaoPreco = PreparaNomeada(QStringLiteral("Q_LiberacaoPreco"), QString::fromUtf8(kLiberacaoPrecoItem));
    btnCalcular->OnClick = [this](TObject* s) { btnCalcularClick(s); };
    edtQuantidadePrevista->OnExit = [this](TObject* s) { edtQuantidadePrevistaExit(s); };
    btnLiberarPrecoVenda->OnClick = [this](TObject* s) { btnLiberarPrecoVendaClick(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}

void TF_DigitacaoPedidoDetalhe::FormCreate(TObject* Sender)
{
    FConsultaRomaneio = false;
    FEdicaoDoRomaneio = 0;
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate(Sender);
    promocional_ate = especial_ate = financeiro_ate = 0;
    if (CriaLiberacaoPrecoPedido) LiberacaoPreco = CriaLiberacaoPrecoPedido(*this);
}

void TF_DigitacaoPedidoDetalhe::FormDestroy(TObject*) { LiberacaoPreco.reset(); }

double TF_DigitacaoPedidoDetalhe::RestanteMixProduto(double prevista, double totalItens)
{
    const double resto = prevista - std::nearbyint(totalItens);
    return resto < 0 ? 0 : resto;
}

void TF_DigitacaoPedidoDetalhe::atualizaMixProduto()
{
    TQuery& p = Pedido();
    const bool fechado = NumeroCampo(p, QStringLiteral("FECHADO")) == 1;
    gbQtdeNegociadaMixProduto->Visible(p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull() &&
                                       Pedidos().vExibirQtdeNegociadaMixProduto);
    if (gbQtdeNegociadaMixProduto->Visible()) {
        QuantidadePrevista_OK = NumeroCampo(p, QStringLiteral("QUANTIDADE_PREVISTA")) > 0;
        btnCalcular->Enabled(!fechado && ItensPedido() > 0);
        edtQuantidadePrevista->ReadOnly(fechado);
        edtQuantidadePrevista->Color(fechado ? clBtnFace : clWindow);
    } else {
        QuantidadePrevista_OK = true;
    }
    B_FecharPedido->Caption(fechado ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
}

bool TF_DigitacaoPedidoDetalhe::CabecalhoDoItemCompleto() const
{
    return Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
           EspeciePagamento_OK && NotaDevolucao_Ok;
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TObject*)
{
    if (!Pedidos().vExibirQtdeNegociadaMixProduto) return;
    TQuery& p = Pedido();
    if (p.State() == dsBrowse) p.Edit();
    const double prevista = NumeroCampo(p, QStringLiteral("QUANTIDADE_PREVISTA"));
    p.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO"))
        .AsFloat(RestanteMixProduto(prevista, NumeroCampo(*Q_Item_Pedido, QStringLiteral("TOTAL_QUANTIDADE_ITEM"))));
    QuantidadePrevista_OK = prevista > 0;
    // A new order whose header is complete goes straight to its first item.
    if (Inserindo() && CabecalhoDoItemCompleto() && prevista > 0) B_Adiciona->Click();
    atualizaPrecoMinimo();
}

void TF_DigitacaoPedidoDetalhe::GravaOuCancelaEVoltaEdicao()
{
    if (alterarPedido()) Grava();
    else MainTable->Cancel();
    if (!Editando()) Pedido().Edit();
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TObject*)
{
    if (!btnCalcular->Enabled()) return;
    TQuery& p = Pedido();
    TQuery& i = *Q_Item_Pedido;
    // A planned quantity not reached becomes the items' whole total.
    if (NumeroCampo(p, QStringLiteral("RESTANTE_MIX_PRODUTO")) > 0) {
        if (MessageDlg(pedido::Txt("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
                                   "prosseguir?\r(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
                       mtConfirmation, mbYesNo) != mrYes)
            Abort();
        if (Editando()) {
            modifica_item = true;
            GravaOuCancelaEVoltaEdicao();
            p.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat(std::nearbyint(NumeroCampo(i, QStringLiteral("TOTAL_QUANTIDADE_ITEM"))));
            p.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).AsFloat(0);
        }
    }
    // The items are stored before the minimum prices are worked out.
    if (Editando()) {
        modifica_item = false;
        GravaOuCancelaEVoltaEdicao();
    }
    // Every item priced on the whole mix, one statement at a time with no enclosing
    // transaction: an error stops the loop with the earlier items already updated.
    pedido::Foca(cxGridItens);
    if (i.UpdatesPending()) i.CancelUpdates();
    i.DisableControls();
    const TReabreItensMix reabre{*this};
    const double totalItens = NumeroCampo(i, QStringLiteral("TOTAL_QUANTIDADE_ITEM"));
    const auto NumPedido = [&p](const char* campo) { return NumeroCampo(p, QString::fromLatin1(campo)); };
    for (i.First(); !i.Eof(); i.Next()) {
        consultaPrecoTabela(NumPedido("SEQUENCIAL_TABELA_PRECO"), NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO")),
                            NumeroCampo(*Pedidos().Q_Empresa, QStringLiteral("CODIGO_EMPRESA")), NumPedido("CODIGO_CLIENTE"),
                            NumPedido("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencial_linha, NumPedido("SEQUENCIAL_REGIAO_VENDA"),
                            NumPedido("CODIGO_REPRESENTANTE"), NumPedido("ID_ESPECIE_COBRANCA"), NumPedido("ID_SECAO_COMERCIAL"), 0,
                            totalItens, NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")),
                            NumeroCampo(i, QStringLiteral("ID_CAMPANHA_FIFO")), p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        const TQuery& faixa = *Q_PPL_TABELA_PRECO;
        if (NumeroCampo(faixa, QStringLiteral("PRECO_MINIMO")) > 0)
            Executa(QString::fromUtf8(kPrecoMinimoDoItem),
                    {{"PRECO_MINIMO", Variant(NumeroCampo(faixa, QStringLiteral("PRECO_MINIMO")))},
                     {"PESO_MINIMO_NEGOCIADO", faixa.FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).Value()},
                     {"PRECO_MINIMO_TABELA", faixa.FieldByName(QStringLiteral("PRECO_MINIMO_TABELA")).Value()},
                     {"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))}});
        if (i.UpdatesPending()) i.CancelUpdates();
    }
}

TLiberacaoTelaPedido TF_DigitacaoPedidoDetalhe::DadosLiberacaoItem() const
{
    const TQuery& p = *MainTable;
    const TQuery& i = *Q_Item_Pedido;
    const auto NumPedido = [&p](const char* campo) { return NumeroCampo(p, QString::fromLatin1(campo)); };
    TLiberacaoTelaPedido d;
    d.CODIGO_CLIENTE = NumPedido("CODIGO_ENTIDADE_CLIENTE");
    d.CODIGO_EMPRESA = NumPedido("CODIGO_EMPRESA");
    d.CODIGO_REPRESENTANTE = NumPedido("CODIGO_ENTIDADE_REPRESENTANTE");
    d.SEQUENCIAL_TABELA_PRECO = NumPedido("SEQUENCIAL_TABELA_PRECO");
    d.NUMERO_TABELA = TextoCampo(p, QStringLiteral("NUMERO_TABELA"));
    // The release keys the product by its code as a number.
    if (!TryStrToFloat(TextoCampo(i, QStringLiteral("CODIGO_PRODUTO")).trimmed(), d.CODIGO_PRODUTO)) d.CODIGO_PRODUTO = 0;
    d.PRECO_LIBERADO = NumeroCampo(i, QStringLiteral("VALOR_UNITARIO"));
    d.DATA = p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The weight the release starts at: the order's planned quantity on a table negotiated per
    // order, the item's own units on one negotiated per item.
    const QString negociada = TextoCampo(p, QStringLiteral("TIPO_QTDE_NEGOCIADA"));
    d.PESO_MINIMO_LIBERACAO = negociada == QStringLiteral("P")   ? NumPedido("QUANTIDADE_PREVISTA")
                              : negociada == QStringLiteral("I") ? NumeroCampo(i, QStringLiteral("QUANTIDADE_ITEM_FATOR"))
                                                                 : 0;
    d.SEQUENCIAL_CONDICAO_PAGAMENTO = NumPedido("SEQUENCIAL_CONDICAO_PAGAMENTO");
    d.CODIGO_CONDICAO_PAGAMENTO = TextoCampo(p, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    d.SEQUENCIAL_ITEM_PEDIDO = NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    return d;
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TObject*)
{
    TQuery& p = Pedido();
    TQuery& i = *Q_Item_Pedido;
    if (!i.Active() || i.IsEmpty()) return;
    // No price release while the negotiated mix has a quantity left.
    if (NumeroCampo(p, QStringLiteral("RESTANTE_MIX_PRODUTO")) > 0) {
        MessageDlg(pedido::Txt("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"), mtError, mbOK);
        return;
    }
    if (!LiberacaoPreco) throw Exception(pedido::Txt("A liberação de preço de venda não está disponível nesta instalação."));
    // The customer's release for the order, if any.
    const auto NumPedido = [&p](const char* campo) { return Variant(NumeroCampo(p, QString::fromLatin1(campo))); };
    Q_LiberacaoPreco->Close();
    Q_LiberacaoPreco->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value(NumPedido("CODIGO_CLIENTE"));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(NumPedido("CODIGO_REPRESENTANTE"));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value(NumPedido("SEQUENCIAL_TABELA_PRECO"));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(NumPedido("CODIGO_EMPRESA"));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO")));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("DATA_VENCIMENTO"))
        .AsDateTime(p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().DatePart());
    Q_LiberacaoPreco->ParamByName(QStringLiteral("QUANTIDADE")).Value(NumPedido("QUANTIDADE_PREVISTA"));
    Q_LiberacaoPreco->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")));
    Q_LiberacaoPreco->Open();
    // Emptied and the items read again, however the release ends.
    struct TFimLiberacao {
        TF_DigitacaoPedidoDetalhe& t;
        ~TFimLiberacao()
        {
            t.LiberacaoPreco->Esvazia();
            t.Q_Item_Pedido->Close();
            t.Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(*t.MainTable, QStringLiteral("SEQUENCIAL_PEDIDO")));
            t.Q_Item_Pedido->Open();
        }
    } fim{*this};
    // The release dialog on the order's company, with the release found or a new one.
    LiberacaoPreco->Localiza(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    if (!Q_LiberacaoPreco->IsEmpty())
        LiberacaoPreco->AlteraLiberacao(NumeroCampo(*Q_LiberacaoPreco, QStringLiteral("ID_LIBERACAO_PRECO")),
                                        NumeroCampo(i, QStringLiteral("VALOR_UNITARIO")));
    else
        LiberacaoPreco->NovaLiberacao(DadosLiberacaoItem());
}

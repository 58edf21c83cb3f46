/*
 * Cuts a quantity from one order item: FormShow copies the item's figures to the labels, and the
 * button, its menu entry or Enter and Tab lead to one click handler that validates, writes the cut
 * in a single database block and closes. The order screen is reached only through IPedidoCortes,
 * so the window works on the detail screen or on any other implementation handed to it. The item
 * query is neither moved nor reopened here: it has to stand on the item to cut for as long as the
 * window is open.
 */
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "framework/dialogs/NumEdit.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoCorteProduto =
#include "orders/U_DigitacaoPedidoCorteProduto.dfm.inc"
    ;
inline QString CorteCampo(const char* c) { return QString::fromLatin1(c); }

// The item keeps what is left; the cut, its date, user and reason are recorded on it without
// replicating, and a cut that leaves nothing marks the item shipped.
const char* const kSqlCorteItem = R"SQL(BEGIN
  UPDATE /*PRG #8960*/ NORVA_VEN.ITEM_PEDIDO
     SET QUANTIDADE = :QUANTIDADE
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;
  BEGIN
    UPDATE /*PRG #8960*/ NORVA_VEN.ITEM_PEDIDO
       SET QUANTIDADE_RESGATADA = 0,
           DATA_CORTE = SYSDATE,
           USUARIO_CORTE = USER,
           QUANTIDADE_CORTE = NVL(QUANTIDADE_CORTE, 0) + :QUANTIDADE_CORTE,
           JUSTIFICATIVA_CORTE = :JUSTIFICATIVA_CORTE,
           EXPEDIDO = :EXPEDIDO
     WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  EXCEPTION
    WHEN OTHERS THEN
      NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;
      RAISE;
  END;
  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;
  COMMIT;
END;)SQL";

// Forwards each request to the detail screen and holds just a reference to it, so that screen must
// outlive this object. The queries are dereferenced at each call, not at construction.
class CortePedidoDetalhe : public IPedidoCortes {
public:
    explicit CortePedidoDetalhe(TF_DigitacaoPedidoDetalhe& d) : d_(d) {}
    TQuery& Pedido() override { return *d_.MainTable; }
    TQuery& ItemPedido() override { return *d_.Q_Item_Pedido; }
    TQuery& Cliente() override { return *d_.Q_Cliente; }
    bool UltrapassouLimiteCredito(bool atualizaItem, double valor) override { return d_.UltrapassouLimiteCredito(atualizaItem, valor); }
    bool UltrapassouLimitePedido(double valor) override { return d_.UltrapassouLimitePedido(valor); }
    bool UltrapassouLimiteDia(double valor) override { return d_.UltrapassouLimiteDia(valor); }

private:
    TF_DigitacaoPedidoDetalhe& d_;
};
} // namespace

std::unique_ptr<IPedidoCortes> PedidoCortesDoDetalhe(TF_DigitacaoPedidoDetalhe& detalhe)
{
    return std::make_unique<CortePedidoDetalhe>(detalhe);
}

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe& detalhe)
    : TF_DigitacaoPedidoCorteProduto(&detalhe, *PedidoCortesDoDetalhe(detalhe).release())
{
    // The adapter was released to the other constructor as a plain reference; from here proprio_
    // owns it. When the caller passes an IPedidoCortes of its own, proprio_ stays empty and the
    // caller keeps the ownership.
    proprio_.reset(&pedido_);
}

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* owner, IPedidoCortes& pedido) : TF_Single_Form5(owner), pedido_(pedido)
{
    Name(QStringLiteral("F_DigitacaoPedidoCorteProduto"));
    RegistraNumEditDescricoes();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCorteProduto), QStringLiteral("orders/U_DigitacaoPedidoCorteProduto.dfm"))
        .BIND_MEMBER(lblProduto)
        .BIND_MEMBER(lblQuantidade)
        .BIND_MEMBER(lblValorUnitario)
        .BIND_MEMBER(lblQuantidadeOriginal)
        .BIND_MEMBER(lblQuantidadeCortada)
        .BIND_MEMBER(nedtQtdeCortar)
        .BIND_MEMBER(mmJustificativa)
        .BIND_MEMBER(btnCortarProduto);
    mmJustificativa->MaxLength(100);
    nedtQtdeCortar->ShowSeparator(true);
    btnCortarProduto->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
    PopupMenu3->AddItem(QStringLiteral("CortarProduto1"), QStringLiteral("&Cortar Produto"), QString(), [this](TObject*) { btnCortarProduto->Click(); });
    // Lets the form see Enter and Tab before the focused control does.
    KeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    DoCreate();
}

TF_DigitacaoPedidoCorteProduto::~TF_DigitacaoPedidoCorteProduto() { BeforeDestruction(); }

bool TF_DigitacaoPedidoCorteProduto::ItemPorPeso() const
{
    const QString tipo = TextoCampo(pedido_.ItemPedido(), CorteCampo("TIPO_UNIDADE_MEDIDA"));
    return tipo == QLatin1String("P") || tipo == QLatin1String("KG");
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    TQuery& i = pedido_.ItemPedido();
    // Mask, unit and decimals change together: a weight of 12.5 is shown with three decimals and
    // KG, while an item sold by unit takes whole numbers.
    const bool peso = ItemPorPeso();
    const QString mascara = peso ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    const QString unidade = peso ? QStringLiteral(" KG") : QStringLiteral(" UN");
    nedtQtdeCortar->Decimals(peso ? 3 : 0);
    nedtQtdeCortar->Text(QString());
    lblProduto->Caption(TextoCampo(i, CorteCampo("CODIGO_PRODUTO")) + QStringLiteral(" - ") + TextoCampo(i, CorteCampo("DESCRICAO")));
    lblQuantidade->Caption(FormatFloat(mascara, NumeroCampo(i, CorteCampo("QUANTIDADE"))) + unidade);
    lblValorUnitario->Caption(FormatFloat(QStringLiteral("###,##0.0000"), NumeroCampo(i, CorteCampo("VALOR_UNITARIO"))));
    lblQuantidadeOriginal->Caption(FormatFloat(mascara, NumeroCampo(i, CorteCampo("QUANTIDADE_ORIGINAL"))) + unidade);
    lblQuantidadeCortada->Caption(FormatFloat(mascara, NumeroCampo(i, CorteCampo("QUANTIDADE_CORTE"))) + unidade);
}

void TF_DigitacaoPedidoCorteProduto::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // With either entry still empty the key keeps its ordinary effect and no message appears.
    if ((Key == VK_RETURN || Key == VK_TAB) && nedtQtdeCortar->Value() > 0 && !mmJustificativa->Lines().Text().trimmed().isEmpty())
        btnCortarProduto->Click();
}

void TF_DigitacaoPedidoCorteProduto::ValidaCorte(double quantidade) const
{
    if (quantidade <= 0) Recusa(QString::fromUtf8("A quantidade à cortar deve ser maior que zero!"), mtInformation);
    if (mmJustificativa->Lines().Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("A Justificativa deve ser preenchida!"), mtInformation, mbOK);
        pedido::Foca(mmJustificativa);
        Abort();
    }
    TQuery& i = pedido_.ItemPedido();
    // The limit is what remains of the original quantity after earlier cuts, not the current
    // quantity: 10 ordered and 4 already cut allow 6 more, and 7 is refused.
    if (quantidade > NumeroCampo(i, CorteCampo("QUANTIDADE_ORIGINAL")) - NumeroCampo(i, CorteCampo("QUANTIDADE_CORTE")))
        Recusa(QString::fromUtf8("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"),
               mtWarning);
}

void TF_DigitacaoPedidoCorteProduto::GravaCorte(double quantidade)
{
    TQuery& i = pedido_.ItemPedido();
    // A current quantity of 10 with a cut of 4 leaves 6 and EXPEDIDO 0; a cut of 10 leaves 0 and
    // EXPEDIDO 1. The floor counts when the current quantity is below the limit ValidaCorte
    // applies.
    const double restante = std::max(0.0, NumeroCampo(i, CorteCampo("QUANTIDADE")) - quantidade);
    // The block ends with its own COMMIT, so the cut is permanent once this returns and a later
    // rollback does not undo it.
    Executa(QString::fromUtf8(kSqlCorteItem), {{"QUANTIDADE", Variant(restante)},
                                               {"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(i, CorteCampo("SEQUENCIAL_ITEM_PEDIDO")))},
                                               {"QUANTIDADE_CORTE", Variant(quantidade)},
                                               {"JUSTIFICATIVA_CORTE", Variant(mmJustificativa->Lines().Text().trimmed().left(100))},
                                               {"EXPEDIDO", Variant(restante == 0 ? 1.0 : 0.0)}});
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TObject*)
{
    const double quantidade = nedtQtdeCortar->Value();
    ValidaCorte(quantidade);
    GravaCorte(quantidade);
    Close();
}

/*
 * Moves the order selected on the order screen to another company, after the user picks the
 * destination and confirms. The form keeps no copy of the order: FormShow and B_ConfirmarClick
 * both read the current row of the order screen's MainTable through Pedidos(), so that screen must
 * stay open. FormShow also opens the company list, which depends on the order's company, and the
 * move itself is done by a database package.
 */
#include "orders/U_DigitacaoPedidoMover.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

using namespace pedido;

namespace {
const char* const kDescricaoMover =
#include "orders/U_DigitacaoPedidoMover.dfm.inc"
    ;

// Format 'f' with no decimals writes 3.0 as "3" and keeps large codes whole; the default format
// would turn 1234567 into 1.23457e+06.
QString Codigo(double v) { return QString::number(v, 'f', 0); }
} // namespace

// Q_Empresa is only prepared here, because its parameter, the order's company, is not read until
// FormShow. Sorting by the second column orders the list by the padded code, so "(03)" precedes
// "(10)".
TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoMover"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMover), QStringLiteral("orders/U_DigitacaoPedidoMover.dfm"))
        .BIND_MEMBER(gbPedidoOrigem)
        .BIND_MEMBER(txtEmpresa)
        .BIND_MEMBER(txtPedido)
        .BIND_MEMBER(txtAgente)
        .BIND_MEMBER(txtCliente)
        .BIND_MEMBER(txtCategoria)
        .BIND_MEMBER(txtTotalPedido)
        .BIND_MEMBER(gbEmpresaDestino)
        .BIND_MEMBER(ComboEmpresa)
        .BIND_MEMBER(B_Confirmar);
    // The group's companies the user may work in, the order's own left out.
    Q_Empresa = Prepara(QStringLiteral(
                            "select /*PRG# 0263*/ E.CODIGO_EMPRESA,\n"
                            "       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL EMPRESA\n"
                            "  from NORVA_FIS.EMPRESA E\n"
                            " where E.CODIGO_EMPRESA in (select EP.CODIGO_EMPRESA from NORVA.EMPRESAS_PERMITIDAS EP)\n"
                            "   and E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM\n"
                            " order by 2"),
                        {});
    Q_Empresa->Name(QStringLiteral("Q_Empresa"));
    DS_Empresa = std::make_unique<TDataSource>(Q_Empresa.get());
    ComboEmpresa->ListSource(DS_Empresa.get());
    // The combo's value is the company code, which B_ConfirmarClick sends to the database, while
    // the user sees the EMPRESA text.
    ComboEmpresa->KeyFieldNames(QStringLiteral("CODIGO_EMPRESA"));
    ComboEmpresa->ListFieldNames(QStringLiteral("EMPRESA"));
    B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
    DoCreate();
}

TF_DigitacaoPedidoMover::~TF_DigitacaoPedidoMover()
{
    BeforeDestruction();
    // Unlinks the data source from the query before the members are destroyed, so neither is left
    // pointing at the other, whatever order they go in.
    DS_Empresa->DataSet(nullptr);
}

// Turns a missing order screen into a readable error instead of a null access; both users of the
// order go through it.
TF_DigitacaoPedido& TF_DigitacaoPedidoMover::Pedidos() const
{
    TF_DigitacaoPedido* b = F_DigitacaoPedido.get();
    if (!b) throw Exception(QStringLiteral("A tela de pedidos não está aberta."));
    return *b;
}

void TF_DigitacaoPedidoMover::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // The exit button is placed right after Confirmar, so it follows that button's actual width.
    B_Confirmar->Left(0);
    B_Sair->Left(B_Confirmar->Width());
    const TQuery& p = *Pedidos().MainTable;
    const double empresa = NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"));
    // Company 3 shows as "3 - (03) " followed by its name, the same padded form as in the
    // destination list.
    txtEmpresa->Caption(Codigo(empresa) + QStringLiteral(" - (") + Codigo(empresa).rightJustified(2, QLatin1Char('0')) +
                        QStringLiteral(") ") + TextoCampo(p, QStringLiteral("RAZAO_SOCIAL_EMPRESA")));
    txtPedido->Caption(TextoCampo(p, QStringLiteral("NUMERO_PEDIDO")));
    txtAgente->Caption(TextoCampo(p, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")) + QStringLiteral(" - ") +
                       TextoCampo(p, QStringLiteral("NOME_FANTASIA_REPRESENTANTE")));
    txtCliente->Caption(TextoCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")) + QStringLiteral(" - ") +
                        TextoCampo(p, QStringLiteral("NOME_FANTASIA_CLIENTE")));
    txtCategoria->Caption(TextoCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")) + QStringLiteral(" - ") +
                          TextoCampo(p, QStringLiteral("DESCRICAO_CATEGORIA")));
    txtTotalPedido->Caption(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(p, QStringLiteral("VALOR_TOTAL_GRID"))));
    // The query must be closed and opened again for the new origin company to take effect, as the
    // form may be shown for another order.
    Q_Empresa->Close();
    Q_Empresa->ParamByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM")).AsFloat(empresa);
    Q_Empresa->Open();
    // The first company is proposed. With none available the value is Null, which B_ConfirmarClick
    // refuses.
    ComboEmpresa->EditValue(Q_Empresa->IsEmpty() ? Variant(Null) : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TObject*)
{
    const TQuery& p = *Pedidos().MainTable;
    const Variant destino = ComboEmpresa->EditValue();
    // The conversions of `destino` below rely on Recusa not returning when nothing was chosen.
    if (destino.IsNullOrEmpty()) Recusa(QStringLiteral("Informe a Empresa Destino!"), mtWarning);
    const QString pergunta = QStringLiteral("O Pedido ") + TextoCampo(p, QStringLiteral("NUMERO_PEDIDO")) +
                             Txt(" será cancelado na Empresa ") + Codigo(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA"))) +
                             Txt(" e será movido para a Empresa ") + Codigo(destino.ToDouble()) + Txt(". Confirma a operação?");
    if (MessageDlg(pergunta, mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Origin and destination cannot be the same company, since the list leaves out the order's
    // own.
    ExecutaTransacao(QStringLiteral("begin /*PRG# 0263*/\n"
                                "  NORVA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO);\n"
                                "end;"),
                 {{"SEQUENCIAL_PEDIDO_ORIGEM", NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO"))},
                  {"CODIGO_EMPRESA_DESTINO", destino.ToDouble()}});
    // Reached only when the move raised no exception; otherwise the form stays open with the
    // choice intact.
    Close();
}

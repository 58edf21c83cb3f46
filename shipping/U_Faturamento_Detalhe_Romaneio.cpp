#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/U_Faturamento.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include <memory>

TFormSlot<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

namespace {
// The right of a confirmed user to change the freight of a sales load list; a user
// without an employee row, or with the column empty, has no right.
bool PermiteFechamentoFreteVenda(const QString& usuario)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_RH.FUNCIONARIO F"));
    q.SQL.Add(QStringLiteral(" WHERE F.USERNAME = :USUARIO"));
    q.ParamByName(QStringLiteral("USUARIO")).AsString(usuario);
    q.Open();
    const bool permite = !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE_FECHAMENTO_FRETE_VENDA")).AsFloat() != 0;
    q.Close();
    return permite;
}
} // namespace

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner, TF_Faturamento* faturamento)
    : TF_DetailGrid2(owner), Faturamento(faturamento ? faturamento : F_Faturamento)
{
    Name(QStringLiteral("F_Faturamento_Detalhe_Romaneio"));
    Caption(QStringLiteral("Romaneio"));
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    SetBounds(0, 0, 640, 490);
    B_Novo->Visible(false);
    Novo1->Visible(false);

    gbRomaneio = new TGroupBox(this);
    gbRomaneio->Name(QStringLiteral("gbRomaneio"));
    gbRomaneio->Parent(this);
    gbRomaneio->Caption(QStringLiteral("Romaneio"));
    gbRomaneio->SetBounds(8, 56, 620, 130);

    auto* lblRomaneio = new TLabel(this);
    lblRomaneio->Parent(gbRomaneio);
    lblRomaneio->Caption(QStringLiteral("Romaneio"));
    lblRomaneio->SetBounds(12, 20, 90, 16);
    txtRomaneio = Descricao(gbRomaneio, QStringLiteral("txtRomaneio"), QStringLiteral("SEQUENCIAL_ROMANEIO"), 12, 38, 90);
    DBEdit6 = Campo(gbRomaneio, QStringLiteral("DBEdit6"), QStringLiteral("NUMERO_LACRE"), QStringLiteral("Lacre"), 110, 20, 140);
    edtQuantidadeGancho = Campo(gbRomaneio, QStringLiteral("edtQuantidadeGancho"), QStringLiteral("QUANTIDADE_GANCHO"),
                                QStringLiteral("Qtde. Ganchos"), 258, 20, 90);
    edtQuantidadePallet = Campo(gbRomaneio, QStringLiteral("edtQuantidadePallet"), QStringLiteral("QUANTIDADE_PALLET"),
                                QStringLiteral("Qtde. Pallets"), 356, 20, 90);
    edtPesagem = Campo(gbRomaneio, QStringLiteral("edtPesagem"), QStringLiteral("ID_PESAGEM"), QStringLiteral("Pesagem"), 12, 70,
                       90);
    txtPesagem = Descricao(gbRomaneio, QStringLiteral("txtPesagem"), QStringLiteral("DESCRICAO_PESAGEM"), 110, 90, 200);
    edtSetorEntrega = Campo(gbRomaneio, QStringLiteral("edtSetorEntrega"), QStringLiteral("CODIGO_SETOR_ENTREGA"),
                            QStringLiteral("Setor Entrega"), 320, 70, 90);
    txtSetorEntrega = Descricao(gbRomaneio, QStringLiteral("txtSetorEntrega"), QStringLiteral("DESCRICAO_SETOR_ENTREGA"), 418,
                                90, 190);

    gbTransporte = new TGroupBox(this);
    gbTransporte->Name(QStringLiteral("gbTransporte"));
    gbTransporte->Parent(this);
    gbTransporte->Caption(QStringLiteral("Transporte"));
    gbTransporte->SetBounds(8, 192, 620, 196);
    edtTransportadora = Campo(gbTransporte, QStringLiteral("edtTransportadora"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                              QStringLiteral("Transportadora"), 12, 20, 90);
    txtTransportadora = Descricao(gbTransporte, QStringLiteral("txtTransportadora"), QStringLiteral("RAZAO_SOCIAL"), 110, 40, 300);
    edtVeiculo = Campo(gbTransporte, QStringLiteral("edtVeiculo"), QStringLiteral("CODIGO_VEICULO"), QStringLiteral("Veículo"), 12,
                       62, 90);
    txtVeiculo = Descricao(gbTransporte, QStringLiteral("txtVeiculo"), QStringLiteral("VEICULO_DESCRICAO"), 110, 82, 300);
    edtMotorista = Campo(gbTransporte, QStringLiteral("edtMotorista"), QStringLiteral("CODIGO_MOTORISTA"),
                         QStringLiteral("Motorista"), 12, 104, 90);
    txtMotorista = Descricao(gbTransporte, QStringLiteral("txtMotorista"), QStringLiteral("MOTORISTA_NOME"), 110, 124, 190);
    edtEntregador = Campo(gbTransporte, QStringLiteral("edtEntregador"), QStringLiteral("CODIGO_ENTREGADOR"),
                          QStringLiteral("Entregador 1"), 310, 104, 90);
    txtEntregador = Descricao(gbTransporte, QStringLiteral("txtEntregador"), QStringLiteral("ENTREGADOR_NOME"), 408, 124, 200);
    edtEntregador2 = Campo(gbTransporte, QStringLiteral("edtEntregador2"), QStringLiteral("CODIGO_ENTREGADOR2"),
                           QStringLiteral("Entregador 2"), 310, 146, 90);
    txtEntregador2 = Descricao(gbTransporte, QStringLiteral("txtEntregador2"), QStringLiteral("ENTREGADOR_NOME2"), 408, 166, 200);
    edtPedidoCTe = Campo(gbTransporte, QStringLiteral("edtPedidoCTe"), QStringLiteral("ID_CTE_PEDIDO"),
                         QStringLiteral("Pedido CT-e"), 420, 20, 90);
    edtTipoOperacao = Campo(gbTransporte, QStringLiteral("edtTipoOperacao"), QStringLiteral("ID_TIPO_OPERACAO_TRANSP"),
                            QStringLiteral("Tipo Operação"), 518, 20, 90);

    gbFrete = new TGroupBox(this);
    gbFrete->Name(QStringLiteral("gbFrete"));
    gbFrete->Parent(this);
    gbFrete->Caption(QStringLiteral("Frete"));
    gbFrete->SetBounds(8, 394, 620, 76);
    edtValorFrete = Campo(gbFrete, QStringLiteral("edtValorFrete"), QStringLiteral("VALOR_FRETE"), QStringLiteral("Valor Frete"),
                          12, 20, 110);
    edtJustificativa = Campo(gbFrete, QStringLiteral("edtJustificativa"), QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"),
                             QStringLiteral("Justificativa"), 130, 20, 340);
    // The freight is changed only through the freight editor, after a confirmed login.
    edtValorFrete->ReadOnly(true);
    edtValorFrete->TabStop(false);
    edtJustificativa->ReadOnly(true);
    edtJustificativa->TabStop(false);
    b_AlterarFrete = new TcxButton(this);
    b_AlterarFrete->Name(QStringLiteral("b_AlterarFrete"));
    b_AlterarFrete->Parent(gbFrete);
    b_AlterarFrete->Caption(QStringLiteral("Alterar &Frete"));
    b_AlterarFrete->Hint(QStringLiteral("Alterar o valor do frete do romaneio"));
    b_AlterarFrete->SetBounds(480, 36, 128, 25);
    b_AlterarFrete->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };

    FirstTabField = DBEdit6;
    F_Faturamento_Detalhe_Romaneio = this;
    DoCreate();
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio()
{
}

TDBEdit* TF_Faturamento_Detalhe_Romaneio::Campo(TWinControl* pai, const QString& nome, const QString& campo,
                                                 const QString& rotulo, int x, int y, int largura)
{
    auto* l = new TLabel(this);
    l->Parent(pai);
    l->Caption(rotulo);
    l->SetBounds(x, y, largura, 16);
    auto* e = new TDBEdit(this);
    e->Name(nome);
    e->Parent(pai);
    e->SetBounds(x, y + 18, largura, 21);
    if (Faturamento) e->DataSource(&Faturamento->DS_Romaneio);
    e->DataField(campo);
    l->FocusControl(e);
    return e;
}

TDBText* TF_Faturamento_Detalhe_Romaneio::Descricao(TWinControl* pai, const QString& nome, const QString& campo, int x, int y,
                                                    int largura)
{
    auto* t = new TDBText(this);
    t->Name(nome);
    t->Parent(pai);
    t->SetBounds(x, y, largura, 16);
    if (Faturamento) t->DataSource(&Faturamento->DS_Romaneio);
    t->DataField(campo);
    return t;
}

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender)
{
    // In freight mode the freight of the load list is being closed.
    Caption(Faturamento && Faturamento->frete ? QStringLiteral("Romaneio - Fechamento do Frete") : QStringLiteral("Romaneio"));
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*)
{
    if (!Faturamento) return;
    TQuery& romaneio = Faturamento->Q_Romaneio;
    if (romaneio.State() == dsEdit || romaneio.State() == dsInsert) romaneio.Post();

    auto login = std::make_unique<TF_Login_Confirmacao>(nullptr);
    login->ShowModal();
    // Only a proven login counts; a cancelled one ends the action quietly.
    if (!login->conectou) Abort();
    const QString usuario = login->current_user;
    login.reset();
    if (!PermiteFechamentoFreteVenda(usuario)) {
        MessageDlg(QStringLiteral("Usuário sem permissão para alterar o frete !"), mtError, mbOK);
        Abort();
    }

    Faturamento->GravandoFreteRomaneio = true;
    try {
        auto editor = std::make_unique<TF_Faturamento_Detalhe_Romaneio_Frete>(nullptr, Faturamento);
        editor->AlteraRegistro(romaneio);
    } catch (...) {
        Faturamento->GravandoFreteRomaneio = false;
        if (romaneio.Active() && romaneio.State() == dsBrowse) romaneio.Edit();
        throw;
    }
    Faturamento->GravandoFreteRomaneio = false;
    if (romaneio.Active() && romaneio.State() == dsBrowse) romaneio.Edit();
}

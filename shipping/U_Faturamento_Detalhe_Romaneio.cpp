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
#include "platform/ui/FormReader.h"
#include <memory>

TFormSlot<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

namespace {
const char* const kDescricaoDetalheRomaneio =
#include "shipping/U_Faturamento_Detalhe_Romaneio.dfm.inc"
    ;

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
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoDetalheRomaneio), QStringLiteral("shipping/U_Faturamento_Detalhe_Romaneio.dfm"));
    b.Bind(QStringLiteral("gbRomaneio"), gbRomaneio)
        .Bind(QStringLiteral("gbTransporte"), gbTransporte)
        .Bind(QStringLiteral("gbFrete"), gbFrete)
        .Bind(QStringLiteral("txtRomaneio"), txtRomaneio)
        .Bind(QStringLiteral("DBEdit6"), DBEdit6)
        .Bind(QStringLiteral("edtQuantidadeGancho"), edtQuantidadeGancho)
        .Bind(QStringLiteral("edtQuantidadePallet"), edtQuantidadePallet)
        .Bind(QStringLiteral("edtPesagem"), edtPesagem)
        .Bind(QStringLiteral("txtPesagem"), txtPesagem)
        .Bind(QStringLiteral("edtSetorEntrega"), edtSetorEntrega)
        .Bind(QStringLiteral("txtSetorEntrega"), txtSetorEntrega)
        .Bind(QStringLiteral("edtTransportadora"), edtTransportadora)
        .Bind(QStringLiteral("txtTransportadora"), txtTransportadora)
        .Bind(QStringLiteral("edtVeiculo"), edtVeiculo)
        .Bind(QStringLiteral("txtVeiculo"), txtVeiculo)
        .Bind(QStringLiteral("edtMotorista"), edtMotorista)
        .Bind(QStringLiteral("txtMotorista"), txtMotorista)
        .Bind(QStringLiteral("edtEntregador"), edtEntregador)
        .Bind(QStringLiteral("txtEntregador"), txtEntregador)
        .Bind(QStringLiteral("edtEntregador2"), edtEntregador2)
        .Bind(QStringLiteral("txtEntregador2"), txtEntregador2)
        .Bind(QStringLiteral("edtPedidoCTe"), edtPedidoCTe)
        .Bind(QStringLiteral("edtTipoOperacao"), edtTipoOperacao)
        .Bind(QStringLiteral("edtValorFrete"), edtValorFrete)
        .Bind(QStringLiteral("edtJustificativa"), edtJustificativa)
        .Bind(QStringLiteral("b_AlterarFrete"), b_AlterarFrete);
    // Every field is the billing screen's current load list. The freight is changed only
    // through the freight editor, after a confirmed login (its fields are read-only here).
    TDataSource* ds = Faturamento ? &Faturamento->DS_Romaneio : nullptr;
    for (TDBEdit* e : ComponentsOf<TDBEdit>()) e->DataSource(ds);
    for (TDBText* t : ComponentsOf<TDBText>()) t->DataSource(ds);
    b_AlterarFrete->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };

    FirstTabField = DBEdit6;
    F_Faturamento_Detalhe_Romaneio = this;
    DoCreate();
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio()
{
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

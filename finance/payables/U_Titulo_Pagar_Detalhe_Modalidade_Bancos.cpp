// The supplier-bank fields of the payment-modality window: leaving a credit page's or a
// settlement page's bank field, the look-up button beside each and F3, from the family
// tables of RegrasBancoFornecedorModalidade.
#include "finance/payables/RegrasBancoFornecedorModalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// Passed as a callback to SaidaBancoCreditoModalidade and SaidaBancoDocumentoModalidade, so the
// name is searched by CODIGO_BANCO only when one of them calls for it.
Variant NomeBancoFornecedorModalidade(double banco)
{
    return BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), Variant(banco));
}
}  // namespace

QStringList SentencasBancoFornecedorModalidade() { return {SQLPesquisaBancoFornecedorModalidade()}; }

// The handlers outlive this method and keep p, a pointer into the family table, so
// BancosCreditoModalidade and BancosDocumentoModalidade must hand out lasting tables and not
// temporaries. The captured references stand for the controls themselves, which must live as long
// as their events.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosBancoFornecedor()
{
    for (const TBancoCreditoModalidade& b : BancosCreditoModalidade()) {
        const TBancoCreditoModalidade* p = &b;
        auto& campo = Controle<TDBEdit>(QLatin1String(b.campo));
        auto& botao = Controle<TSpeedButton>(QLatin1String(b.botao));
        // A SemSaida field gets no exit of its own; after a look-up its button runs the exit of
        // DBEdit19 instead, and only if that field has text.
        if (b.forma != TFormaBancoCreditoModalidade::SemSaida) campo.OnExit = [this, p](TObject*) { BancoCreditoExit(*p); };
        campo.OnKeyDown = [p, &botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && (!p->f3SeBotaoHabilitado || botao.Enabled())) botao.Click();
        };
        botao.OnClick = [this, p, &campo](TObject*) {
            PesquisaBancoFornecedor(campo, [this, p] {
                if (p->forma != TFormaBancoCreditoModalidade::SemSaida) {
                    BancoCreditoExit(*p);
                    return;
                }
                // The DOC page's bank names the account through the credit page's field.
                if (!Controle<TDBEdit>(QStringLiteral("DBEdit19")).Text().isEmpty()) SaiBancoFornecedor(QStringLiteral("DBEdit19"));
            });
        };
    }
    for (const TBancoDocumentoModalidade& b : BancosDocumentoModalidade()) {
        const TBancoDocumentoModalidade* p = &b;
        auto& campo = Controle<TDBEdit>(QLatin1String(b.campo));
        auto& botao = Controle<TSpeedButton>(QLatin1String(b.botao));
        campo.OnExit = [this, p](TObject*) { BancoDocumentoExit(*p); };
        campo.OnKeyDown = [p, &campo, &botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && (!p->f3SeCampoHabilitado || campo.Enabled())) botao.Click();
        };
        botao.OnClick = [this, p, &campo](TObject*) { PesquisaBancoFornecedor(campo, [this, p] { BancoDocumentoExit(*p); }); };
    }
}

// Finds the exit by component name for callers that know only the name, such as the set-up
// actions. The credit table is searched first, and a name in neither table does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoFornecedor(const QString& campo)
{
    for (const TBancoCreditoModalidade& b : BancosCreditoModalidade())
        if (campo == QLatin1String(b.campo)) return BancoCreditoExit(b);
    for (const TBancoDocumentoModalidade& b : BancosDocumentoModalidade())
        if (campo == QLatin1String(b.campo)) return BancoDocumentoExit(b);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit(const TBancoCreditoModalidade& b)
{
    if (!MainTable || !MainTable->Active()) return;
    TQuery& r = Registro();
    auto& campo = Controle<TDBEdit>(QLatin1String(b.campo));
    const TSaidaBancoCreditoModalidade s =
        SaidaBancoCreditoModalidade(b.forma, r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value(), campo.Text(), NomeBancoFornecedorModalidade);
    // BancoCredito is optional: unset leaves the column alone, set but empty clears it, and any
    // other text is written.
    if (s.BancoCredito && EmEdicao(&r)) {
        TField& nome = r.FieldByName(QStringLiteral("BANCO_CREDITO"));
        if (s.BancoCredito->isEmpty())
            nome.Clear();
        else
            nome.AsString(*s.BancoCredito);
    }
    if (s.LimpaCompensacao && EmEdicao(&r)) r.FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).Clear();
    if (s.Painel14) Controle<TControl>(QStringLiteral("Panel14")).Visible(*s.Painel14);
    if (!s.Erro.isEmpty()) MessageDlg(s.Erro, mtError, mbOK);
    // Abort leaves by exception, so the record, the panel, the message and the focus must all be
    // dealt with before it.
    if (s.Foco || s.Aborta) FocaControle(campo);
    if (s.Aborta) Abort();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoDocumentoExit(const TBancoDocumentoModalidade& b)
{
    if (!MainTable || !MainTable->Active()) return;
    TQuery& r = Registro();
    auto& campo = Controle<TDBEdit>(QLatin1String(b.campo));
    const Variant banco = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    // NovoCodBanco is the bank whose default kind was proposed last; it goes in beside the current
    // bank so that the two can be compared.
    const TSaidaBancoDocumentoModalidade s = SaidaBancoDocumentoModalidade(
        b.forma, banco, campo.Text(), NovoCodBanco, r.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value(), NomeBancoFornecedorModalidade);
    Controle<TLabel>(QLatin1String(b.rotulo)).Caption(s.Rotulo);
    if (!s.Erro.isEmpty()) {
        MessageDlg(s.Erro, mtError, mbOK);
        FocaControle(campo);
    }
    // A bank other than the one shown proposes its default bar-code kind.
    if (s.Propoe) {
        const double codigo = banco.IsNullOrEmpty() ? 0 : banco.ToDouble();
        const double tipo = TipoCodBarPadrao(codigo);
        // The bank is remembered even when it has no default kind (tipo is 0) or the row is not
        // being edited; the kind already in the row then stays.
        NovoCodBanco = codigo;
        if (tipo > 0 && EmEdicao(&r)) r.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(tipo);
    }
    // Runs after the default kind is written, so the description and the grid it refreshes belong
    // to the new kind.
    if (const TMembroBoletoModalidade* m = MembroBoletoPorTipo(QLatin1String(b.tipo))) TipoCodBarExit(*m);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(TControl& campo, const std::function<void()>& saida)
{
    FocaControle(campo);
    const Variant escolhido = AbrePesquisaGlobal(SQLPesquisaBancoFornecedorModalidade(), 2, true);
    // Closing the search without a choice returns before Edit, so the row's state does not change.
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat(escolhido.ToDouble());
    // A value written by code does not fire the field's OnExit, so the page's own exit is called
    // here, once the bank is in the record.
    saida();
}

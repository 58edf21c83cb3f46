/*
 * Works a payable-title browser on behalf of other screens by setting query parameters, reopening
 * Q_TituloPagar on one key and acting on the row that becomes current. The browser and
 * F_Titulo_Pagar_Detalhe share that row, so a title has to be inserted or located before the
 * detail is shown. Flags such as titulo, v_origem and utiliza_devolucao are set on the browser
 * ahead of the insert or deletion they are meant for.
 */
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace ChamadaTituloPagar {

namespace {
double Chave(TF_Titulo_Pagar& b) { return NumeroCampo(b.Q_TituloPagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

// The title `chave` is in the list: the user may see it.
bool Visivel(TF_Titulo_Pagar& b, double chave)
{
    // A hit also moves the query to that title, and the change or deletion that follows works on
    // this current row.
    return b.Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(chave), {});
}
} // namespace

void AbreParaNotaEntrada(TF_Titulo_Pagar& b, double chave)
{
    b.SQL_INICIAL_Filtro = b.Q_TituloPagar.SQL.Text();
    AbreTitulosNotaEntrada(b, chave);
}

void AbreTitulosNotaEntrada(TF_Titulo_Pagar& b, double chave)
{
    TQuery& t = b.Q_TituloPagar;
    b.Q_Empresa.Close();
    b.Q_Empresa.Open();
    // An open query keeps the rows of its earlier parameters, so it is closed before the new ones
    // are bound. Company 0 stands for every company.
    t.Close();
    t.ParamByName(QStringLiteral("chave")).AsFloat(chave);
    t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
    t.ParamByName(QStringLiteral("Usuario")).AsString(UsuarioAtual());
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QLatin1String(p)).AsString(QStringLiteral("S"));
    t.Open();
}

double AdicionaVencimentoNota(TF_Titulo_Pagar& b, const std::function<void(TQuery&)>& preenche, const std::function<void(double)>& gravado)
{
    AbreParaNotaEntrada(b, 1);
    TQuery& t = b.Q_TituloPagar;
    b.titulo = true;
    t.Insert();
    preenche(t);
    // Taken while the new row is current, because the reopening below needs the key after Close
    // has dropped the row.
    double chave = Chave(b);
    if (LeConfiguracao(QStringLiteral("insere_titulo_automatico_nf")).ToString() == QLatin1String("1")) {
        if (NumeroCampo(t, QStringLiteral("VALOR")) <= 0) {
            t.Cancel();
            return 0;
        }
        // Post leaves the row among the cached updates, ApplyUpdates writes it to the database and
        // CommitUpdates empties the cache. Only then can the reopening by key find the title.
        t.Post();
        t.ApplyUpdates();
        t.CommitUpdates();
        t.Close();
        t.ParamByName(QStringLiteral("CHAVE")).AsFloat(chave);
        t.Open();
        t.Edit();
        if (gravado) gravado(chave);
    }
    F_Titulo_Pagar_Detalhe->ShowModal();
    return chave;
}

bool AlteraVencimentoNota(TF_Titulo_Pagar& b, double chave)
{
    AbreParaNotaEntrada(b, chave);
    if (!Visivel(b, chave)) {
        MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), mtWarning, mbOK);
        return false;
    }
    b.B_AlteraClick(b.B_Altera);
    return true;
}

bool ExcluiVencimentoNota(TF_Titulo_Pagar& b, double chave)
{
    AbreParaNotaEntrada(b, chave);
    if (!Visivel(b, chave)) {
        MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), mtWarning, mbOK);
        return false;
    }
    b.v_origem = QStringLiteral("O");
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(b.Q_TituloPagar);
    return true;
}

double TituloDevolucao(TF_Titulo_Pagar& b, double empresa, double cliente, double valor)
{
    b.Q_Empresa.Close();
    b.Q_Empresa.Open();
    TQuery& t = b.Q_TituloPagar;
    t.Close();
    t.ParamByName(QStringLiteral("empresa")).AsFloat(NumeroCampo(b.Q_Empresa, QStringLiteral("CODIGO_EMPRESA")));
    t.ParamByName(QStringLiteral("Chave")).AsFloat(0);
    t.Open();
    b.utiliza_devolucao = 1;
    b.v_EmpresaDevolucao = empresa;
    b.v_ClienteDevolucao = cliente;
    b.v_ValorDevolucao = valor;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->Enabled(false);
    t.Insert();
    // Kept from before the modal detail, to be compared with whichever row is current afterwards.
    const double nova = Chave(b);
    F_Titulo_Pagar_Detalhe->ShowModal();
    // Left without saving, the row that was current before is current again: it is not
    // the return's title.
    return t.State() == dsBrowse && Chave(b) == nova ? nova : 0;
}

} // namespace ChamadaTituloPagar

// The situation commands of the freight-bill browser: cancel, back to pending, release
// for alteration and for emission, the title step and the generation of the freight's
// documents by the freight package.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Titulo.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const QString kNaoSeraImpresso = QStringLiteral("\rO frete não será impresso.");

// A code typed in the title dialog that the package takes as a number: empty is no code;
// a text that is not a number stops with the conversion error.
Variant CodigoNumerico(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Variant();
    return Variant(StrToFloat(t));
}

void NumeroOuNulo(TParam& p, const Variant& v)
{
    p.DataType(ftFloat);
    if (v.IsNullOrEmpty()) p.Clear();
    else p.AsFloat(v.ToDouble());
}
} // namespace

template <class F> void TF_Fretes_CTRC::PercorreSelecionados(F passo)
{
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_Fretes.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        passo(NumeroCampo(Q_Fretes, QStringLiteral("ID_FRETE_CTRC")));
    }
}

void TF_Fretes_CTRC::ExigeSelecao()
{
    if (DBGrid1->SelectedRows.Count() == 0) Recusa(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"), mtInformation);
}

void TF_Fretes_CTRC::ExecutaPacote(TQuery& bloco, double idFrete)
{
    bloco.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(idFrete);
    bloco.ExecSQL();
}

void TF_Fretes_CTRC::b_CancelarClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    ExigeSelecao();
    PercorreSelecionados([this](double id) { ExecutaPacote(Q_CancelaFrete, id); });
    AbreFretes();
}

void TF_Fretes_CTRC::b_LiberarClick(TObject*)
{
    ExigeSelecao();
    if (MessageDlg(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    PercorreSelecionados([this](double id) {
        ExecutaPacote(Q_DesfazerNota, id);
        ExecutaPacote(Q_LiberaCTRC, id);
    });
    AbreFretes();
}

void TF_Fretes_CTRC::b_LiberaEmissaoClick(TObject*)
{
    if (NumeroCampo(Q_Fretes, QStringLiteral("LIBERADO")) == 1) LiberaAlteracao();
    else LiberaEmissao();
}

void TF_Fretes_CTRC::LiberaAlteracao()
{
    ExigeSelecao();
    if (MessageDlg(QStringLiteral("Deseja Liberar o Frete para alteração ???"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    PercorreSelecionados([this](double id) {
        Q_SituacaoCTe.Close();
        Q_SituacaoCTe.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(id);
        Q_SituacaoCTe.Open();
        if (TextoCampo(Q_SituacaoCTe, QStringLiteral("SITUACAO_CTE")) == QLatin1String("A"))
            Recusa(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), mtError);
        ExecutaPacote(Q_DesfazerNota, id);
        ExecutaPacote(Q_LiberaCTRC, id);
        ExecutaPacote(Q_LiberaAlteracao, id);
    });
    AbreFretes();
}

FreteCTRC::CasoTitulo TF_Fretes_CTRC::VerificaCaso()
{
    const double id = NumeroCampo(Q_Fretes, QStringLiteral("ID_FRETE_CTRC"));
    auto encontra = [id](TQuery& q) {
        q.Close();
        q.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(id);
        q.Open();
        return !q.IsEmpty();
    };
    FreteCTRC::CasoTitulo caso;
    caso.Coligada = encontra(Q_Verifica_Coligada);
    caso.Terceiros = encontra(Q_Terceiros);
    // An unset configuration is not the titles mode.
    const Variant modo = LeConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc"));
    caso.ModoTitulos = !modo.IsNullOrEmpty() && modo.ToDouble() == 1;
    return caso;
}

void TF_Fretes_CTRC::LiberaEmissao()
{
    // The bill under the cursor answers for the selection: its carried invoices and its
    // affiliation decide whether documents are generated for every selected bill.
    Q_NotasTransportadas.Close();
    Q_NotasTransportadas.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(NumeroCampo(Q_Fretes, QStringLiteral("ID_FRETE_CTRC")));
    Q_NotasTransportadas.Open();
    if (NumeroCampo(Q_NotasTransportadas, QStringLiteral("QUANTIDADE")) == 0)
        Recusa(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"), mtError);
    const FreteCTRC::CasoTitulo caso = VerificaCaso();
    if (FreteCTRC::LiberaEmissaoGera(caso)) {
        // A bill released for emission has its documents: with nothing selected the bill
        // under the cursor is the one generated.
        if (DBGrid1->SelectedRows.Count() == 0) DBGrid1->SelectedRows.CurrentRowSelected(true);
        PassoTitulo(caso);
        GeraNotaFrete(false, caso);
        // The generation leaves the cursor on the last selected bill: that one is released.
        ExecutaPacote(Q_LiberaEmissao, NumeroCampo(Q_Fretes, QStringLiteral("ID_FRETE_CTRC")));
    }
    AbreFretes();
}

void TF_Fretes_CTRC::PassoTitulo(const FreteCTRC::CasoTitulo& caso)
{
    std::unique_ptr<TF_Fretes_CTRC_Titulo> titulo(new TF_Fretes_CTRC_Titulo(*this, caso));
    F_Fretes_CTRC_Titulo = titulo.get();
    const int resposta = titulo->ShowModal();
    const bool inclui = NumeroCampo(titulo->Q_NaturezaCarga, QStringLiteral("INCLUI_TITULO_PAGAR")) == 1;
    titulo.reset();
    if (resposta != mrOk) Recusa(QStringLiteral("Processo Cancelado!") + kNaoSeraImpresso, mtInformation);
    if (objeto_custo.trimmed().isEmpty() && caso.Coligada && inclui)
        Recusa(QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!") + kNaoSeraImpresso, mtError);
    if (((caso.Coligada && caso.ModoTitulos) || !caso.Coligada) && especie_cobranca_receber.trimmed().isEmpty())
        Recusa(QStringLiteral("Dados para o Titulo a Receber não informados!") + kNaoSeraImpresso, mtError);
}

void TF_Fretes_CTRC::GeraNotaFrete(bool marcarImpresso, const FreteCTRC::CasoTitulo& caso)
{
    const bool pagar = FreteCTRC::LadoPagar(caso);
    const bool receber = FreteCTRC::LadoReceber(caso);
    // The cost objects and the payable account go to the package as numbers (the
    // receivable account as text): a typed text that is not one stops here, before any
    // bill is generated.
    const Variant objetoPagar = pagar ? CodigoNumerico(objeto_custo) : Variant(0.0);
    const Variant empenhoPagar = pagar ? CodigoNumerico(empenho_pagar) : Variant(0.0);
    const Variant objetoReceber = receber ? CodigoNumerico(objeto_custo_receber) : Variant(0.0);
    const TDateTime hoje = DataServidor();
    PercorreSelecionados([&](double id) {
        AbreParametros();
        if (Q_Parametros.FieldByName(QStringLiteral("FORNECEDOR_TITULO_FRETE")).IsNull()) {
            MessageBox(QStringLiteral("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"),
                       QStringLiteral("Atenção"), MB_ICONWARNING);
            Abort();
        }
        TParams& p = Q_GeraNota.Params;
        p.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(id);
        NumeroOuNulo(p.ParamByName(QStringLiteral("objeto_custo_pagar")), objetoPagar);
        NumeroOuNulo(p.ParamByName(QStringLiteral("empenho_pagar")), empenhoPagar);
        p.ParamByName(QStringLiteral("vencimento_pagar")).AsDateTime(pagar && caso.ModoTitulos ? vencimento_pagar : hoje);
        p.ParamByName(QStringLiteral("observacao")).AsString(pagar ? observacao : QString());
        NumeroOuNulo(p.ParamByName(QStringLiteral("objeto_custo_receber")), objetoReceber);
        p.ParamByName(QStringLiteral("vencimento_receber")).AsDateTime(receber ? vencimento_receber : hoje);
        p.ParamByName(QStringLiteral("especie_cobranca_receber")).AsString(receber ? especie_cobranca_receber : QStringLiteral("0"));
        p.ParamByName(QStringLiteral("observacao_receber")).AsString(receber ? observacao_receber : QString());
        p.ParamByName(QStringLiteral("empenho_receber")).AsString(receber ? empenho_receber : QStringLiteral("0"));
        Q_GeraNota.ExecSQL();
        if (marcarImpresso) ExecutaPacote(Q_Impresso, id);
    });
}

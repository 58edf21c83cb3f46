// The "Contas e Tributos com Código de Barras" pages of the payment-modality window: the
// collection bar code read or typed as four blocks, its check digits, typed line, value
// and due date written into the row, the layout choice and the clear buttons of each page.
#include "finance/payables/RegrasContasTributosModalidade.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Turns a collection bar code, or the four typed-line blocks that stand for it, into the row's
// code, line, value and due date. A table entry per page names the controls, so the same handlers
// serve the pages of different banks. Both ways of typing end in CodigoBarraContasTributosExit:
// the block handler builds a code, puts it in the code control and calls that method, which reads
// the control and not the row. The title's issue date goes with the code into the FEBRABAN
// routines. The layout choice decides which controls accept typing.
TDateTime TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoTituloModalidade() const
{
    return F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosContasTributos()
{
    for (const TContasTributosModalidade& m : ContasTributosModalidade()) {
        // The handlers keep this pointer after the loop has ended, so the table entries must
        // outlive the window's controls.
        const TContasTributosModalidade* p = &m;
        auto& layout = Controle<TCustomRadioGroup>(QLatin1String(m.layout));
        // Item 1 selects the typed line; any other index, including -1 for no choice, selects the
        // bar code.
        layout.OnClick = [this, &layout](TObject*) { HabilitaLayoutContasTributos(layout.ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B")); };
        Controle<TDBEdit>(QLatin1String(m.codigoBarra)).OnExit = [this, p](TObject*) { CodigoBarraContasTributosExit(*p); };
        for (int i = 0; i < 4; ++i) Controle<TDBEdit>(QLatin1String(m.blocos[i])).OnExit = [this, p, i](TObject*) { BlocoContasTributosExit(*p, i); };
        Controle<TSpeedButton>(QLatin1String(m.limpaCodigo)).OnClick = [this, p](TObject*) {
            auto& campo = Controle<TDBEdit>(QLatin1String(p->codigoBarra));
            campo.Text(QString());
            FocaControle(campo);
            // A row that is only being browsed is not put into edit by the clear button: the
            // control is emptied and the stored code stays.
            if (EmEdicao(&Registro())) Registro().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
        };
        Controle<TSpeedButton>(QLatin1String(m.limpaLinha)).OnClick = [this, p](TObject*) {
            for (const char* b : p->blocos) Controle<TDBEdit>(QLatin1String(b)).Text(QString());
            if (EmEdicao(&Registro())) Registro().FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
        };
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaLayoutContasTributos(const QString& modo)
{
    if (!MainTable || !MainTable->Active()) return;
    TQuery& r = Registro();
    // The page is found by the row's bank, not by the control clicked; a bank without an entry
    // changes nothing.
    const TContasTributosModalidade* m = ContasTributosDoBancoModalidade(int(NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE"))));
    if (!m) return;
    const bool codigo = modo == QLatin1String("B");
    Controle<TDBEdit>(QLatin1String(m->codigoBarra)).ReadOnly(!codigo);
    for (const char* b : m->blocos) Controle<TDBEdit>(QLatin1String(b)).ReadOnly(codigo);
    // The due date follows the code already in the row, whichever layout is chosen.
    Controle<TDBEdit>(QLatin1String(m->vencimento))
        .ReadOnly(TemVencimentoCodBarra(TextoCampo(r, QStringLiteral("CODIGO_BARRA_BOLETO")), EmissaoTituloModalidade()));
    Controle<TDBEdit>(QLatin1String(m->valor)).ReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraContasTributosExit(const TContasTributosModalidade& m)
{
    auto& campo = Controle<TDBEdit>(QLatin1String(m.codigoBarra));
    const QString texto = campo.Text();
    // Leaving the control empty keeps what an earlier code wrote into the row.
    if (texto.isEmpty()) return;
    // The code is read as a FEBRABAN collection code; a refused one shows why.
    TCodBarFEBRABAN c;
    const QString erro = LeCodBarFEBRABAN(texto, EmissaoTituloModalidade(), c);
    if (!erro.isEmpty()) {
        // Recusa has to end the method here, as the writes below do not test erro again.
        Recusa(erro);
    }
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    // The code as the reader returns it is stored, not the text as typed.
    r.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(c.codigoBarra);
    // A code that carries its due date fills it and locks it.
    const bool vencimento = c.DataVencimento.value != 0;
    // Without a date in the code, the row keeps its due date and the control is opened for typing
    // below.
    if (vencimento) r.FieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).AsDateTime(c.DataVencimento);
    // The typed line's blocks as the code gives them.
    const QStringList blocos = {c.linhaDigitavelBloco1, c.linhaDigitavelBloco2, c.linhaDigitavelBloco3, c.linhaDigitavelBloco4};
    // The list counts from 0 and the columns from 1: blocos[0] goes to LINHA_DIGITAVEL_BLOCO1,
    // blocos[3] to LINHA_DIGITAVEL_BLOCO4.
    for (int i = 0; i < 4; ++i) r.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1)).AsString(blocos[i]);
    r.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).AsString(blocos.join(QString()));
    r.FieldByName(QStringLiteral("VALOR")).AsFloat(c.Valor);
    if (m.valorDocumento) r.FieldByName(QStringLiteral("VALOR_DOCUMENTO")).AsFloat(c.Valor);
    Controle<TDBEdit>(QLatin1String(m.vencimento)).ReadOnly(vencimento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasTributosExit(const TContasTributosModalidade& m, int bloco)
{
    // With the bar code layout the blocks are read-only output, so leaving one checks nothing.
    if (Controle<TCustomRadioGroup>(QLatin1String(m.layout)).ItemIndex() != 1) return;
    QStringList textos;
    for (const char* b : m.blocos) textos << Controle<TDBEdit>(QLatin1String(b)).Text();
    // Each block is checked as it is typed.
    const TRecusaBlocoModalidade recusa = ConfereBlocoLinhaModalidade(textos[bloco], textos[0]);
    if (recusa != TRecusaBlocoModalidade::Nenhuma) {
        const bool aviso = recusa != TRecusaBlocoModalidade::Digito;
        MessageDlg(MensagemRecusaBlocoModalidade(recusa), aviso ? mtWarning : mtError, mbOK);
        // Focus returns to the block just left unless the page says otherwise. For a wrong digit
        // in the third block, bloco 2, it goes to blocos[0], or stays on blocos[2] when
        // focoSempreNoBloco is set.
        const char* foco = m.blocos[bloco];
        if (!m.focoSempreNoBloco && recusa == TRecusaBlocoModalidade::Bloco1) foco = m.codigoBarra;
        if (!m.focoSempreNoBloco && recusa == TRecusaBlocoModalidade::Digito) foco = m.blocos[0];
        FocaControle(Controle<TControl>(QLatin1String(foco)));
        // Abort raises the silent exception, so no second message appears and no code is built
        // from a refused block.
        Abort();
    }
    // The blocks, all typed, give the bar code.
    const QString codigo = CodigoBarraDosBlocosModalidade(textos);
    if (codigo.isEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(codigo);
    // The control must hold the new code before the call below, which reads its text and then
    // rewrites the blocks, value and due date from it.
    Controle<TDBEdit>(QLatin1String(m.codigoBarra)).Text(codigo);
    CodigoBarraContasTributosExit(m);
}

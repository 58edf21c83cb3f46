/*
 * Warns the user when the nosso-número range of a bank account is ending and tells the caller
 * whether it has already ended. AcabouFaixaNossoNumero reads bank and account in one row and hands
 * the values to AvaliaFaixaNossoNumero, which decides without touching database or screen; the
 * window is shown only when a message comes back. The window itself is built from an embedded form
 * description by Monta, which both constructors call.
 */
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

TFormSlot<TF_MensagemNossoNumero> F_MensagemNossoNumero;

namespace {
const char* const kDescricaoMensagemNossoNumero =
#include "finance/boleto/U_MensagemNossoNumero.dfm.inc"
    ;
} // namespace

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TApplication* app) : TForm(app) { Monta(); }

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TForm(owner) { Monta(); }

TF_MensagemNossoNumero::~TF_MensagemNossoNumero()
{
    // Called here because the object is still a TF_MensagemNossoNumero; once the base destructor
    // runs, virtual calls no longer reach this class.
    BeforeDestruction();
}

void TF_MensagemNossoNumero::Monta()
{
    // Binding comes first: btnOK is null until the builder has filled it, and DoCreate runs last
    // so that it finds the handler in place.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMensagemNossoNumero), QStringLiteral("finance/boleto/U_MensagemNossoNumero.dfm"))
        .BIND_MEMBER(lblMensagem)
        .BIND_MEMBER(btnOK);
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    DoCreate();
}

void TF_MensagemNossoNumero::btnOKClick(TObject*) { ModalResult(mrOk); }

TFaixaNossoNumero AvaliaFaixaNossoNumero(const TDadosFaixaNossoNumero& d)
{
    TFaixaNossoNumero r;
    if (!d.temFim) return r;
    const double proximo = d.numeroBoleto + 1;
    const bool porBanco = d.tipoNumeracao == QLatin1String("B");
    const QString linhas = QStringLiteral("\rNosso-Número:  Atual  -> ") + FormatFloat(QStringLiteral("0"), proximo) +
                           QStringLiteral(" Limite -> ") + FormatFloat(QStringLiteral("0"), d.fim) +
                           QStringLiteral("\rEntre em contato com o Banco ") + d.nomeBanco + QStringLiteral(", para obter uma nova faixa.");
    // With fim 1000, a numeroBoleto of 999 makes proximo 1000: the message appears but acabou
    // stays false, since 1000 can still be used. At 1000, proximo is 1001 and acabou turns true.
    if (d.fim <= proximo) {
        r.acabou = d.fim < proximo;
        r.mensagem = QStringLiteral("A faixa de nosso-número ") +
                     (porBanco ? QStringLiteral("acabou!") : QStringLiteral("da conta corrente ") + d.nomeConta + QStringLiteral(" acabou!")) +
                     linhas;
    } else if (d.numeroBoleto + d.restaMensagem >= d.fim && d.flagMensagem == 1) {
        // With fim 1000 and restaMensagem 50 this starts at numeroBoleto 950 and lasts until 998;
        // from 999 on the branch above answers.
        r.mensagem = QStringLiteral("A faixa de nosso-número atual ") +
                     (porBanco ? QStringLiteral("está acabando!!")
                               : QStringLiteral("da conta corrente ") + d.nomeConta + QStringLiteral(" está acabando!!")) +
                     linhas;
    }
    return r;
}

// The guard only tells: any error inside (the read, a conversion, the window) is
// swallowed and the caller gets what was decided so far.
bool AcabouFaixaNossoNumero(const Variant& CodigoBanco, const Variant& SeqContaCorrente)
{
    // Declared outside the try so that a decision already taken survives an error in the window.
    bool acabou = false;
    try {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_FaixaNossoNumero"));
        // The counter is the bank's for type 'B', which a null type also counts as, and otherwise
        // the account's; the limit comes from the account in both cases.
        for (const char* linha : {
            "SELECT NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,",
            "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.NUMERO_BOLETO, 0), NVL(CC.NUMERO_BOLETO, 0)) NUMERO_BOLETO,",
            "       B.NOME NOME_BANCO, CC.NUMERO_CONTA || '-' || CC.DIGITO || '(' || CC.NOME || ')' NOME_CONTA,",
            "       CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG",
            "  FROM NORVA_FIN.BANCO B, NORVA_FIN.AGENCIA AG, NORVA_FIN.CONTA_CORRENTE CC",
            " WHERE AG.CODIGO_BANCO = B.CODIGO_BANCO",
            "   AND CC.CODIGO_BANCO = AG.CODIGO_BANCO",
            "   AND CC.CODIGO_AGENCIA = AG.CODIGO_AGENCIA",
            "   AND B.CODIGO_BANCO = :CODIGO_BANCO",
            "   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"})
            q.SQL.Add(QString::fromUtf8(linha));
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(CodigoBanco.IsNullOrEmpty() ? 0 : CodigoBanco.ToDouble());
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(SeqContaCorrente.IsNullOrEmpty() ? 0 : SeqContaCorrente.ToDouble());
        q.Open();
        if (q.IsEmpty()) return false;
        TDadosFaixaNossoNumero d;
        // A missing limit means there is no range to guard, so it is kept as a flag rather than
        // read as a limit of some number.
        d.temFim = !q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).IsNull();
        d.fim = NumeroCampo(q, QStringLiteral("NOSSO_NUMERO_FIM"));
        d.numeroBoleto = NumeroCampo(q, QStringLiteral("NUMERO_BOLETO"));
        d.tipoNumeracao = TextoCampo(q, QStringLiteral("TIPO_NUMERACAO_BOLETO"));
        d.nomeBanco = TextoCampo(q, QStringLiteral("NOME_BANCO"));
        d.nomeConta = TextoCampo(q, QStringLiteral("NOME_CONTA"));
        d.flagMensagem = NumeroCampo(q, QStringLiteral("FLAG_MENSAGEM"));
        d.restaMensagem = NumeroCampo(q, QStringLiteral("QUANTIDADE_RESTA_MSG"));
        const TFaixaNossoNumero r = AvaliaFaixaNossoNumero(d);
        acabou = r.acabou;
        if (!r.mensagem.isEmpty()) {
            F_MensagemNossoNumero = new TF_MensagemNossoNumero(Application);
            std::unique_ptr<TF_MensagemNossoNumero> janela(F_MensagemNossoNumero);
            janela->lblMensagem->Caption(r.mensagem);
            janela->SeqNumeroConta = SeqContaCorrente;
            janela->ShowModal();
        }
    } catch (...) {
    }
    return acabou;
}


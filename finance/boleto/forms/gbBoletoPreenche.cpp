// The filling of the four boleto forms from a title. One filling serves them all; the
// forms of the unregistered charge and of banks 104 and 021 differ from the general
// one at the points marked with their form.
#include "finance/boleto/forms/gbBoleto021.h"
#include "finance/boleto/forms/gbBoleto104.h"
#include "finance/boleto/forms/gbBoleto5.h"
#include "finance/boleto/forms/gbBoleto5SemRegistro.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace {

// Selects the rules for one filling. Most tests on the bank's code also ask for Geral, so a bank's
// special case has no effect on the other three forms: bank 399 prints "PD" as document kind on
// the general form alone. The value must match the form passed with it, because controls are
// looked up by name and Controle raises for a missing one.
enum class TFormaBoleto { Geral, SemRegistro, B104, B021 };

// Delphi-style masks: the 0 after the first semicolon says that the value comes without the
// literals, so the tax numbers are reduced to bare digits before they meet a mask. The doubled
// backslash is C++ escaping; the mask itself sees one, which makes the next character a literal.
const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kMascaraCEP = QStringLiteral("00000-000;0; ");
const QString kDaycoval = QStringLiteral(" / BANCO DAYCOVAL S.A");

QString Data(TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); }
QString Valor(Currency v) { return FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()); }
QString ValorInstrucao(Currency v) { return FormatFloat(QStringLiteral("R$ #,##0.00"), v.ToDouble()); }
// Day 0 stands for a date not given; the instruction lines leave out or replace such a date rather
// than print it.
bool Informada(TDateTime d) { return d.Days() != 0; }
// Differs from zero in either direction, so a negative amount counts as given here, while
// AcimaDeZero blanks it.
bool Informado(Currency v) { return v != Currency(); }
QString AcimaDeZero(Currency v) { return v > Currency() ? Valor(v) : QString(); }

// The payer's (and the guarantor's) tax number as the form prints it.
// The number's digits in the mask's places: the filling hands the component a CNPJ of 15
// digits (a zero in front) and may hand it one with its punctuation; the zeros the mask
// has no place for are left out, so the slip shows the 14 (or 11) digits of the number.
QString DigitosDaInscricao(const QString& numero, int casas)
{
    // Example: "012345678000195" for 14 places has 15 digits and a leading zero, so one zero goes
    // and "12345678000195" is left. Zeros within the places stay, as in an 11-digit number that
    // starts with 0. A number still too long with no zero in front is returned whole; no
    // significant digit is cut.
    QString d;
    for (QChar c : numero)
        if (c.isDigit()) d += c;
    while (d.size() > casas && d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    return d;
}

QString InscricaoMascarada(TTipoInscricao tipo, const QString& numero)
{
    // The place count must agree with the mask: 11 digits for a CPF, 14 for a CNPJ. The kind
    // tiOutro leaves the switch and gets the number as it was typed, with neither prefix nor mask.
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("CPF: ") + AplicarMascara(kMascaraCPF, DigitosDaInscricao(numero, 11));
    case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + AplicarMascara(kMascaraCNPJ, DigitosDaInscricao(numero, 14));
    case tiOutro: break;
    }
    return numero;
}

// How the general form's bank header treats each bank's name label.
enum TNomeBanco { nbNome, nbVazio, nbVazio15, nbNome8, nbNome10, nbSantander };
// One row per bank with its own header. Name treatment, drawing order and the receipt's logo are
// independent of each other, so a bank can combine them freely; CabecalhoGeral is the reader.
struct TRegraCabecalho {
    const char* Banco;
    TNomeBanco Nome;
    bool Frente;         // the logo is brought to the front in every part
    bool SemLogoEntrega; // the delivery receipt shows no logo
};
// nbNome keeps the name at the designed font size, and nbVazio blanks it. Codes are compared as
// text, so the leading zeros ("033", "004") are part of the key.
const TRegraCabecalho kCabecalhos[] = {
    {"033", nbSantander, false, true}, {"246", nbVazio15, false, false}, {"212", nbVazio15, false, false},
    {"399", nbNome, false, false},     {"356", nbNome, false, false},    {"748", nbVazio, true, false},
    {"341", nbVazio, false, false},    {"653", nbVazio, false, false},   {"756", nbVazio, true, false},
    {"707", nbVazio, true, true},      {"224", nbVazio, true, true},     {"643", nbVazio, true, false},
    {"329", nbVazio, true, false},     {"604", nbVazio, true, false},    {"457", nbVazio, true, false},
    {"094", nbVazio, true, false},     {"004", nbNome8, false, false},
};
// Used for a bank not in the table: name at size 10, logo shown in every part and left at its
// place in the drawing order.
const TRegraCabecalho kCabecalhoOutro = {"", nbNome10, false, false};

// Returns a reference to a table row or to the fallback, both constants of the file, so the caller
// may keep it. The first row with the code wins.
const TRegraCabecalho& RegraCabecalho(const QString& banco)
{
    for (const TRegraCabecalho& r : kCabecalhos)
        if (banco == QLatin1String(r.Banco)) return r;
    return kCabecalhoOutro;
}

// Tops of the payee's name, address and heading in each slip, with an address line
// and without one (the address keeps its place, hidden).
struct TTopsCedente {
    // The initializers in TopsCedente are positional, so the order of these fields is part of the
    // table: reordering them would swap positions without a compile error.
    double Nome, Endereco, Titulo;
    double NomeSemEndereco, TituloSemEndereco;
};
TTopsCedente TopsCedente(TFaixaBoleto f)
{
    // In design units. On the registration slip the name sits at 59 and the heading at 61 when
    // there is an address at 72; without one the name drops to 68 and the heading rises to 59. The
    // last return serves the payer's receipt.
    switch (f) {
    case fbRegistro: return {59, 72, 61, 68, 59};
    case fbCompensacao: return {63, 76, 65, 72, 61};
    default: break;
    }
    return {61, 74, 63, 71, 61};
}

class TPreenchimentoBoleto {
public:
    // Keeps references to the title and the form, so both must outlive the object; the bank and
    // correspondent codes are read once here. The object gathers texts as it goes and is meant for
    // a single Executa: instrucoes_ is appended to, never cleared.
    TPreenchimentoBoleto(TgbTitulo& titulo, TBoletoForm& form, TFormaBoleto forma)
        : t_(titulo), f_(form), forma_(forma), banco_(titulo.Cedente.ContaBancaria.Banco.Codigo()),
          correspondente_(titulo.Cedente.ContaBancaria.BancoCorrespondente)
    {
    }

    // The first five steps prepare the texts in the members, and the rest write them to the
    // controls, so the order matters: the slips copy agenciaCodigo_, nossoNumero_, carteira_ and
    // instrucoes_ as they stand at that moment. The nosso número is checked before any control is
    // touched, so a rejected title leaves the form as it was.
    void Executa()
    {
        TextoAgenciaCodigo();
        VerificaNossoNumero();
        TextosDoBanco();
        FormataPeloBanco();
        LinhasInstrucao();
        TituloRelatorio();
        ComprovanteEntrega();
        ReciboPagador();
        FichaRegistro();
        FichaCompensacao();
    }

private:
    TgbTitulo& t_;
    TBoletoForm& f_;
    const TFormaBoleto forma_;
    const QString banco_, correspondente_;
    QString agenciaCodigo_, nossoNumero_, carteira_, especie_, usoBanco_, cip_;
    QStringList instrucoes_;
    bool leuCodigoBarra_ = false;

    bool Geral() const { return forma_ == TFormaBoleto::Geral; }
    bool Registrada() const { return t_.CobrancaRegistrada != 0; }

    TRpPrintable* C(TFaixaBoleto f, const QString& base) const
    {
        // The registration slip's CIP label is named txtCip2, with a different case from the base
        // name, so the usual base-plus-suffix rule would not give it.
        if (f == fbRegistro && base == QLatin1String("txtCIP")) return f_.Controle(QStringLiteral("txtCip2"));
        return f_.Controle(TBoletoForm::NomeNaFaixa(f, base));
    }
    TQRLabel* L(TFaixaBoleto f, const char* base) const
    {
        // Two failures are told apart: Controle raises when the name is missing, and the cast
        // gives null when the control exists but is not a label. The message carries the base
        // name, without the part's suffix.
        auto* l = dynamic_cast<TQRLabel*>(C(f, QString::fromUtf8(base)));
        if (!l) throw EReportError(QStringLiteral("O controle %1 não é um rótulo.").arg(QString::fromUtf8(base)));
        return l;
    }
    void Texto(TFaixaBoleto f, const char* base, const QString& v) const { L(f, base)->Caption = v; }

    // Steps 2 to 5: the texts the slip shows for the agency and payee code, the
    // nosso número and the portfolio, and the bank's own formatting of them.
    void TextoAgenciaCodigo()
    {
        // With agency "1234" and payee code "567890" the text is "1234/567890"; on the
        // unregistered form, and for bank 399 on the general one, it is just "567890". The bank's
        // formatting receives this text afterwards.
        const bool soCedente = forma_ == TFormaBoleto::SemRegistro || (Geral() && banco_ == QLatin1String("399"));
        agenciaCodigo_ = soCedente ? t_.Cedente.CodigoCedente : t_.Cedente.ContaBancaria.CodigoAgencia + QLatin1Char('/') + t_.Cedente.CodigoCedente;
    }

    void VerificaNossoNumero() const
    {
        // The empty test comes first, so the conversion is not tried on a blank. A number made up
        // of zeros alone is refused like an empty one.
        if (t_.NossoNumero.isEmpty() || StrToFloat(t_.NossoNumero) == 0)
            throw Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + t_.NossoNumero + QStringLiteral(")!"));
    }

    void TextosDoBanco()
    {
        // The check digit is calculated only when the account asks for it and the form is not the
        // unregistered one. Number "12345" with digit "7" becomes "12345-7", and it is this joined
        // text that goes to the bank's formatting.
        const bool comDigito = forma_ != TFormaBoleto::SemRegistro && t_.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1;
        nossoNumero_ = comDigito ? t_.NossoNumero + QLatin1Char('-') + t_.CalcularDigitoNossoNumero() : t_.NossoNumero;
        carteira_ = t_.Carteira;
        // Both start empty and have no source in this class other than the FormatarBoleto call; if
        // that sets nothing, the slip's fields stay blank.
        especie_.clear();
        usoBanco_.clear();
        // Taken straight from the account and not handed to FormatarBoleto, so it prints as
        // registered.
        cip_ = t_.Cedente.ContaBancaria.CIP;
    }

    void FormataPeloBanco() { t_.FormatarBoleto(agenciaCodigo_, nossoNumero_, carteira_, especie_, usoBanco_); }

    void LinhasInstrucao()
    {
        // Bank 329 on the general form prints the title's own instructions ahead of the standard
        // lines; elsewhere they follow them. Exactly one of the two tests below adds them, so they
        // are never doubled.
        const bool primeiroProprias = Geral() && banco_ == QLatin1String("329");
        if (primeiroProprias) instrucoes_ += t_.Instrucoes;
        if (t_.GeraObsevacaoPadraoVariaveis == 1) LinhasPadrao();
        if (!primeiroProprias) instrucoes_ += t_.Instrucoes;
        // Last in either order, so the assignment lines close the instructions.
        if (correspondente_ == QLatin1String("320")) LinhasCessao();
    }

    void LinhasPadrao()
    {
        // Each line depends on its own value, so a title with none of them adds nothing. The order
        // here is the printed order.
        if (Informada(t_.DataProtesto)) instrucoes_ << QStringLiteral("Protestar em ") + Data(t_.DataProtesto);
        // A rebate needs a limit date in its sentence, so the due date stands in when none is
        // given. The discount below has no such substitute and simply drops the date.
        if (Informado(t_.ValorAbatimento))
            instrucoes_ << QStringLiteral("Conceder abatimento de ") + ValorInstrucao(t_.ValorAbatimento) + QStringLiteral(" para pagamento até ") +
                               Data(Informada(t_.DataAbatimento) ? t_.DataAbatimento : t_.DataVencimento);
        if (Informado(t_.ValorDesconto)) {
            QString l = QStringLiteral("Conceder desconto de ") + ValorInstrucao(t_.ValorDesconto);
            if (Informada(t_.DataDesconto)) l += QStringLiteral(" para pagamento até ") + Data(t_.DataDesconto);
            instrucoes_ << l;
        }
        if (Informado(t_.ValorMoraJuros)) {
            const QString juros = QStringLiteral("Cobrar juros de ") + ValorInstrucao(t_.ValorMoraJuros);
            // The amount is worded as interest per day of delay in both cases; the start date is
            // added only when given.
            instrucoes_ << (Informada(t_.DataMoraJuros)
                                ? juros + QStringLiteral(" por dia de atraso para pagamento a partir de ") + Data(t_.DataMoraJuros)
                                : juros + QStringLiteral(" por dia de atraso"));
        }
    }

    // The assignment lines of a title sold to correspondent 320 (none on bank 021's form).
    void LinhasCessao()
    {
        if (forma_ == TFormaBoleto::B021) return;
        const TgbCedente& c = t_.Cedente;
        // The unregistered form leaves out this warning but still prints the company and address
        // lines that follow.
        if (forma_ != TFormaBoleto::SemRegistro)
            instrucoes_ << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial;
        // The tax number goes in as stored, without the mask that the payer's number gets, and so
        // does the postal code in the address line.
        instrucoes_ << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC;
        const TgbEndereco& e = c.Endereco;
        instrucoes_ << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP() + QLatin1Char(' ') + e.Bairro +
                           QLatin1Char(' ') + e.Cidade + QLatin1Char(' ') + e.Estado();
    }

    // A bank without rules stops the filling here.
    void TituloRelatorio()
    {
        const QString nome = t_.Cedente.ContaBancaria.Banco.Nome();
        f_.ReportTitle = forma_ == TFormaBoleto::SemRegistro
                             ? QStringLiteral("Cobrança - ") + t_.NumeroDocumento + QStringLiteral(" - ") + nome + QStringLiteral(" - Sacado: ") + t_.Sacado.Nome
                             : QStringLiteral(" Cobrança - ") + t_.NumeroDocumento + QStringLiteral("  ") + nome + QStringLiteral(" - Sacado: ") + t_.Sacado.Nome;
    }

    // ---- bank header ----

    void CabecalhoBanco(TFaixaBoleto f)
    {
        // The general form does its whole header in CabecalhoGeral, including the bank code, which
        // has exceptions there. The 021 form changes nothing but the logo at this point, so its
        // bank name and place-of-payment caption stay as designed.
        switch (forma_) {
        case TFormaBoleto::Geral: CabecalhoGeral(f); break;
        case TFormaBoleto::SemRegistro:
            NomeBanco(f)->Caption = t_.Cedente.ContaBancaria.Banco.Nome();
            MostraSoLogoDoBanco(f);
            Texto(f, "lblLocalPagamento", QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
            break;
        case TFormaBoleto::B104:
            MostraSoLogoDoBanco(f);
            if (f != fbEntrega) NomeBanco(f)->Font.Size = 15;
            NomeBanco(f)->Caption.clear();
            Texto(f, "lblLocalPagamento", QStringLiteral("Local de Pagamento"));
            break;
        case TFormaBoleto::B021: MostraSoLogoDoBanco(f); break;
        }
        // The forms other than the general one always join the code and the component's digit;
        // CodigoComDigito does not apply to them.
        if (!Geral()) Texto(f, "txtCodigoBanco", banco_ + QLatin1Char('-') + t_.Cedente.ContaBancaria.Banco.Digito());
        TQRLabel* local = L(f, "txtLocalPagamento");
        // Bank 409 on the general form keeps the letter case of the text as given; the rest print
        // it in capitals.
        local->Caption = Geral() && banco_ == QLatin1String("409") ? t_.LocalPagamento : AnsiUpperCase(t_.LocalPagamento);
        // The delivery receipt keeps its designed size. On the slips, bank 001 gets 7 and other
        // banks 8; the unregistered and 104 forms are not resized.
        if (f != fbEntrega) {
            if (Geral()) local->Font.Size = banco_ == QLatin1String("001") ? 7 : 8;
            else if (forma_ == TFormaBoleto::B021) local->Font.Size = 8;
        }
    }

    TQRLabel* NomeBanco(TFaixaBoleto f) const { return L(f, "txtNomeBanco"); }

    // Every logo of the part emptied, then the bank's own put back from the form's artwork.
    QString MostraSoLogoDoBanco(TFaixaBoleto f, bool nenhum = false)
    {
        // Returns the name of the logo now showing, or an empty string when `nenhum` is set or the
        // form has none for this bank; the caller must test it before using it as a control name.
        // The picture comes from the form's kept original because the label's own copy has just
        // been emptied.
        for (const QString& nome : f_.LogosDaFaixa(f)) f_.Imagem(nome)->Picture = QImage();
        const QString logo = nenhum ? QString() : f_.LogoDoBanco(f, banco_);
        if (!logo.isEmpty()) f_.Imagem(logo)->Picture = f_.LogoOriginal(logo);
        return logo;
    }

    void CabecalhoGeral(TFaixaBoleto f)
    {
        const TRegraCabecalho& r = RegraCabecalho(banco_);
        TQRLabel* nome = NomeBanco(f);
        // Written before the rule is applied: the cases below only clear the caption or change its
        // size, and those that keep the name rely on it being there.
        nome->Caption = t_.Cedente.ContaBancaria.Banco.Nome();
        const QString logo = MostraSoLogoDoBanco(f, f == fbEntrega && r.SemLogoEntrega);
        switch (r.Nome) {
        case nbNome: break;
        case nbVazio: nome->Caption.clear(); break;
        case nbVazio15:
            if (f != fbEntrega) nome->Font.Size = 15;
            nome->Caption.clear();
            break;
        // The name stays on the delivery receipt, where the table gives this bank no logo, and is
        // cleared on the slips.
        case nbSantander:
            nome->Font.Size = 15;
            if (f != fbEntrega) nome->Caption.clear();
            break;
        case nbNome8: nome->Font.Size = 8; break;
        case nbNome10: nome->Font.Size = 10; break;
        }
        // The empty test matters for banks 707 and 224: they ask for the logo in front but show
        // none on the delivery receipt. Bank 212 needs the logo in front on the delivery receipt
        // only, which the table's flag for all parts cannot express.
        if (!logo.isEmpty() && (r.Frente || (f == fbEntrega && banco_ == QLatin1String("212")))) f_.BringToFront(logo);
        Texto(f, "lblLocalPagamento", TituloLocalPagamento(nome->Caption));
        Texto(f, "txtCodigoBanco", CodigoComDigito(f));
    }

    // The first match wins and the last return is for a bank with no wording of its own. For bank
    // 237 the correspondent decides: 229 and 707 give the plain caption, others the one with the
    // bank's name.
    QString TituloLocalPagamento(const QString& nomeBanco) const
    {
        if (banco_ == QLatin1String("341")) return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        if (banco_ == QLatin1String("399")) return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        if (banco_ == QLatin1String("409")) return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
        if (banco_ == QLatin1String("001") || banco_ == QLatin1String("329")) return QStringLiteral("Local de Pagamento");
        if (banco_ == QLatin1String("237") && (correspondente_ == QLatin1String("229") || correspondente_ == QLatin1String("707")))
            return QStringLiteral("Local de Pagamento");
        return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeBanco + QLatin1Char(')');
    }

    QString CodigoComDigito(TFaixaBoleto f) const
    {
        // These fixed texts are used in place of the digit from the component. The correspondent
        // tests require bank 237, so a title of 237 with neither correspondent reaches the last
        // line.
        if (banco_ == QLatin1String("237") && correspondente_ == QLatin1String("229")) return QStringLiteral("237-2");
        if (banco_ == QLatin1String("237") && correspondente_ == QLatin1String("707")) return QStringLiteral("237-4");
        if (banco_ == QLatin1String("094")) return f == fbEntrega ? QStringLiteral("094-9") : QStringLiteral("094-1");
        if (banco_ == QLatin1String("748")) return QStringLiteral("748-X");
        if (banco_ == QLatin1String("329")) return QStringLiteral("329-8");
        return banco_ + QLatin1Char('-') + t_.Cedente.ContaBancaria.Banco.Digito();
    }

    // ---- parts ----

    QString Moeda() const
    {
        // "REAL" on the unregistered form and for bank 399 on the general one, "R$" otherwise; the
        // delivery receipt and the slips share it, so they agree.
        if (forma_ == TFormaBoleto::SemRegistro) return QStringLiteral("REAL");
        return Geral() && banco_ == QLatin1String("399") ? QStringLiteral("REAL") : QStringLiteral("R$");
    }

    void ComprovanteEntrega()
    {
        TRpBand* banda = f_.QRBandComprovanteEntrega;
        // Any setting but aNao prints the receipt. When it is off the method leaves at once: the
        // band's labels are not filled, and keep whatever they held.
        banda->Enabled = t_.ImprimeComprovanteEntrega != aNao;
        if (!banda->Enabled) return;
        const TFaixaBoleto f = fbEntrega;
        CabecalhoBanco(f);
        QString cedente = AnsiUpperCase(t_.Cedente.Nome);
        if (forma_ != TFormaBoleto::B021 && correspondente_ == QLatin1String("707")) cedente += kDaycoval;
        Texto(f, "txtNomeCedente", cedente);
        Texto(f, "txtAgenciaCodigoCedente", agenciaCodigo_);
        Texto(f, "txtNumeroDocumento", t_.NumeroDocumento);
        Texto(f, "txtDataVencimento", Data(t_.DataVencimento));
        // The processing date is the day of the filling, not a date of the title.
        Texto(f, "txtDataProcessamento", Data(Date()));
        Texto(f, "txtNossoNumero", nossoNumero_);
        Texto(f, "txtEspecieMoeda", Moeda());
        Texto(f, "txtValorDocumento", Valor(t_.ValorDocumento));
        Texto(f, "txtSacadoNome", AnsiUpperCase(t_.Sacado.Nome));
    }

    // Has no switch of its own, unlike the delivery receipt and the registration slip: it is
    // filled for every title.
    void ReciboPagador()
    {
        const TFaixaBoleto f = fbRecibo;
        CabecalhoBanco(f);
        CamposFicha(f);
        // The other two forms are not asked for the title labels and the digitable line on this
        // receipt.
        if (Geral() || forma_ == TFormaBoleto::B021) EscolheTituloRecibo();
        if (forma_ == TFormaBoleto::SemRegistro) {
            Texto(f, "txtCedenteRuaNumeroComplementoBairro", t_.Cedente.Endereco.Rua);
            Texto(f, "txtCedenteCEPEstado", t_.Cedente.Endereco.Complemento);
        }
        Avalista(f);
        ChaveASBACE(f);
    }

    void EscolheTituloRecibo()
    {
        const QString linha = QStringLiteral("txtLinhaDigitavel"), sacado = QStringLiteral("lblReciboSacado"),
                      pagador = QStringLiteral("lblReciboPagador");
        // Each branch sets the visibility of all three controls and the captions it depends on, so
        // a form filled again with the other setting switches over completely. The digitable line
        // and the "sacado" title exclude each other and trade places in the drawing order; the
        // "pagador" title goes with the line.
        if (t_.Cedente.LinhaDigitavelRecibPagador == QLatin1String("1")) {
            f_.Label(linha)->Caption = LinhaDigitavel();
            f_.Visible(linha, true);
            f_.BringToFront(linha);
            f_.Visible(sacado, false);
            f_.SendToBack(sacado);
            f_.Visible(pagador, true);
            f_.Label(pagador)->Caption = QStringLiteral("Recibo Pagador");
        } else {
            f_.Label(linha)->Caption.clear();
            f_.Visible(linha, false);
            f_.SendToBack(linha);
            f_.Visible(sacado, true);
            f_.BringToFront(sacado);
            f_.Label(pagador)->Caption.clear();
            f_.Visible(pagador, false);
        }
    }

    void FichaRegistro()
    {
        TRpBand* banda = f_.QRFichaRegistro;
        // Any setting but tNao prints the slip. Unlike the other two slips it gets no call to
        // Avalista.
        banda->Enabled = t_.ImprimeFichaRegistro != tNao;
        if (!banda->Enabled) return;
        CabecalhoBanco(fbRegistro);
        CamposFicha(fbRegistro);
        ChaveASBACE(fbRegistro);
    }

    // Bank 021's form reads the bar code here only after its key labels are
    // set (unless the payer's receipt read it), so the labels show the key as it was.
    void FichaCompensacao()
    {
        const TFaixaBoleto f = fbCompensacao;
        CabecalhoBanco(f);
        CamposFicha(f);
        Avalista(f);
        ChaveASBACE(f);
        // One bar code object supplies the digitable line and the picture, so what is typed and
        // what is scanned come from the same reading.
        TgbCobCodBar codigo = t_.CodigoBarra();
        Texto(f, "txtLinhaDigitavel", codigo.LinhaDigitavel());
        // The 104 form carries the line a second time, in a label of its own; both must change
        // together.
        if (forma_ == TFormaBoleto::B104) f_.Label(QStringLiteral("txtLinhaDigitavel4"))->Caption = codigo.LinhaDigitavel();
        f_.Imagem(QStringLiteral("imgCodigoBarras3"))->Picture = codigo.Imagem();
    }

    QString LinhaDigitavel()
    {
        leuCodigoBarra_ = true;
        return t_.CodigoBarra().LinhaDigitavel();
    }

    void ChaveASBACE(TFaixaBoleto f)
    {
        if (forma_ != TFormaBoleto::B021) return;
        // The delivery receipt never comes here, so the last name is the compensation slip's.
        const char* nome = f == fbRecibo ? "txtChaveASBACE1" : f == fbRegistro ? "txtChaveASBACE2" : "txtChaveASBACE3";
        f_.Label(QString::fromUtf8(nome))->Caption = QStringLiteral("CHAVE ASBACE: ") + t_.ChaveASBACE;
    }

    // ---- fields of a slip ----

    void CamposFicha(TFaixaBoleto f)
    {
        Texto(f, "txtDataVencimento", Data(t_.DataVencimento));
        Texto(f, "txtNomeCedente", NomeCedente(f));
        EnderecoCedente(f);
        Texto(f, "txtAgenciaCodigoCedente", agenciaCodigo_);
        Texto(f, "lblInstrucoes", TituloInstrucoes(f));
        Texto(f, "txtDataDocumento", Data(t_.DataDocumento));
        Texto(f, "txtNumeroDocumento", t_.NumeroDocumento);
        // The 104 form is not asked for this label, since a name it does not have would raise an
        // error.
        if (forma_ != TFormaBoleto::B104) Texto(f, "txtCIP", cip_);
        const bool semRegistro = forma_ == TFormaBoleto::SemRegistro;
        // Read from the left: blank on the unregistered form, "PD" for bank 399 on the general
        // one, else the kind left by the bank's formatting.
        Texto(f, "txtEspecieDocumento", semRegistro ? QString() : Geral() && banco_ == QLatin1String("399") ? QStringLiteral("PD") : especie_);
        // Anything other than adNao prints "S".
        Texto(f, "txtAceite", semRegistro ? QString() : t_.AceiteDocumento == adNao ? QStringLiteral("N") : QStringLiteral("S"));
        Texto(f, "txtDataProcessamento", semRegistro ? QString() : Data(Date()));
        Texto(f, "txtNossoNumero", nossoNumero_);
        Texto(f, "txtUsoBanco", usoBanco_);
        Texto(f, "txtEspecieMoeda", Moeda());
        Texto(f, "txtQuantidadeMoeda", QString());
        Texto(f, "txtValorMoeda", QString());
        Texto(f, "txtValorDocumento", Valor(t_.ValorDocumento));
        TQRMemo* memo = dynamic_cast<TQRMemo*>(C(f, QStringLiteral("txtInstrucoes")));
        // Emptied first because the lines are appended: a form filled twice would otherwise show
        // both sets.
        memo->Lines.clear();
        memo->Lines += instrucoes_;
        ColunaValores(f);
        Texto(f, "txtSacadoNome", AnsiUpperCase(t_.Sacado.Nome));
        Texto(f, "txtSacadoCPFCGC", InscricaoMascarada(t_.Sacado.TipoInscricao, t_.Sacado.NumeroCPFCGC));
        const TgbEndereco& e = t_.Sacado.Endereco;
        Texto(f, "txtSacadoRuaNumeroComplemento", AnsiUpperCase(e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento));
        Texto(f, "txtSacadoCEPBairroCidadeEstado",
              AnsiUpperCase(AplicarMascara(kMascaraCEP, e.CEP()) + QStringLiteral("    ") + e.Bairro + QStringLiteral("    ") + e.Cidade +
                            QStringLiteral("    ") + e.Estado()));
        // Bank 399 on the general form repeats the nosso número here only for a registered charge.
        // Other banks and the 104 and 021 forms always repeat it, and the unregistered form leaves
        // it blank.
        const bool baixa = !semRegistro && (!Geral() || banco_ != QLatin1String("399") || Registrada());
        Texto(f, "txtCodigoBaixa", baixa ? nossoNumero_ : QString());
        if (semRegistro) Texto(f, "txtParcela", t_.Parcela);
    }

    QString NomeCedente(TFaixaBoleto f) const
    {
        const QString nome = AnsiUpperCase(t_.Cedente.Nome);
        // On the 021 form the correspondent's additions appear on the registration slip only; the
        // other forms have them on every slip.
        const bool regras = forma_ != TFormaBoleto::B021 || f == fbRegistro;
        // Tested before the CNPJ, so correspondent 707 gets the suffix alone, even on the
        // unregistered form.
        if (regras && correspondente_ == QLatin1String("707")) return nome + kDaycoval;
        const bool comCnpj = forma_ == TFormaBoleto::SemRegistro || (regras && correspondente_ == QLatin1String("637"));
        // Without a tax number the name stands alone rather than with an empty "CNPJ:".
        if (comCnpj && !t_.Cedente.NumeroCPFCGC.isEmpty()) return nome + QStringLiteral("      CNPJ: ") + t_.Cedente.NumeroCPFCGC;
        return nome;
    }

    void EnderecoCedente(TFaixaBoleto f)
    {
        // The unregistered form keeps its designed positions and its address is filled elsewhere.
        if (forma_ == TFormaBoleto::SemRegistro) return;
        const TTopsCedente tops = TopsCedente(f);
        TQRLabel* nome = L(f, "txtNomeCedente");
        TQRLabel* endereco = L(f, "txtEnderecoCedente");
        TQRLabel* titulo = L(f, "lblCedente");
        // The 021 form's compensation slip takes the layout without an address even when the payee
        // has one.
        const bool temEndereco = !t_.Cedente.EnderecoCedente.isEmpty() && !(forma_ == TFormaBoleto::B021 && f == fbCompensacao);
        endereco->Top = RpPixels(tops.Endereco);
        if (temEndereco) {
            // Both branches set the name's Left and Top, the heading's Top and the address's
            // Enabled, so a form can go from one layout to the other. With an address the name
            // starts at 48, beside the heading; without one it moves to 8, under it.
            endereco->Caption = t_.Cedente.EnderecoCedente;
            endereco->Enabled = true;
            nome->Left = RpPixels(48);
            nome->Top = RpPixels(tops.Nome);
            titulo->Top = RpPixels(tops.Titulo);
        } else {
            endereco->Caption.clear();
            endereco->Enabled = false;
            endereco->Parent()->SendToBack(endereco);
            nome->Left = RpPixels(8);
            nome->Top = RpPixels(tops.NomeSemEndereco);
            titulo->Top = RpPixels(tops.TituloSemEndereco);
        }
    }

    QString TituloInstrucoes(TFaixaBoleto f) const
    {
        // Only the exact value "S" puts the responsibility on the guarantor; an empty or other
        // value names the payee.
        const bool avalista = t_.Cedente.ContaBancaria.BoletoResponsabilidade == QLatin1String("S");
        if (forma_ == TFormaBoleto::B104) {
            if (!avalista) return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
            return f == fbRegistro ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                   : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
        }
        return avalista ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)")
                        : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    }

    void ColunaValores(TFaixaBoleto f)
    {
        // An unregistered charge of bank 341 on the general form shows no portfolio or amounts,
        // and the captions of the deduction and addition rows are cleared too.
        if (Geral() && banco_ == QLatin1String("341") && !Registrada()) {
            for (const char* n : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado", "txtValorMoraMultaB",
                                  "lblOutrasDeducoes", "lblOutrosAcrescimos"})
                Texto(f, n, QString());
        } else {
            // Compared after the bank's formatting, so it is the formatted portfolio that must
            // read "101" to print as "RCR".
            const bool rcr = Geral() && banco_ == QLatin1String("033") && carteira_ == QLatin1String("101");
            Texto(f, "txtCarteira", rcr ? QStringLiteral("RCR") : carteira_);
            // Zero or negative amounts leave the box blank for filling by hand instead of printing
            // 0.00.
            Texto(f, "txtValorDescontoAbatimento", AcimaDeZero(t_.DescontoAbatimento));
            Texto(f, "txtValorCobrado", AcimaDeZero(t_.ValorCobrado));
            Texto(f, "txtValorMoraMultaB", AcimaDeZero(t_.ValorOutrosCreditos));
        }
        Texto(f, "txtValorDescontoAbatimentoB", QString());
        Texto(f, "txtValorMoraMulta", QString());
    }

    // The guarantor row of the payer's receipt and the compensation slip: its number under
    // the CNPJ mask whatever the guarantor's kind (the billing's filling gives the company's
    // number and leaves the kind as the component starts it).
    void Avalista(TFaixaBoleto f)
    {
        const TgbPessoa& a = t_.SacadoAvalista;
        // The name alone decides: a guarantor with a number but no name counts as none. In that
        // case the row's heading is cleared as well, so no caption stands over an empty row.
        if (!a.Nome.isEmpty()) {
            Texto(f, "txtSacadoAvalistaNome", AnsiUpperCase(a.Nome));
            Texto(f, "txtSacadoAvalistaCPFCGC", InscricaoMascarada(tiPessoaJuridica, a.NumeroCPFCGC));
        } else {
            Texto(f, "lblSacadoAvalista", QString());
            Texto(f, "txtSacadoAvalistaNome", QString());
            Texto(f, "txtSacadoAvalistaCPFCGC", QString());
        }
    }
};

}  // namespace

// The filler is a temporary that lives for this one call, so no text passes from one title to the
// next. An exception from a check or a missing control reaches the caller.
void TgbTitulo::PreencherBoleto(TBoleto& Boleto) { TPreenchimentoBoleto(*this, Boleto, TFormaBoleto::Geral).Executa(); }

void TgbTitulo::PreencherBoletoSemRegistro(TBoletoSemRegistro& Boleto)
{
    TPreenchimentoBoleto(*this, Boleto, TFormaBoleto::SemRegistro).Executa();
}

// The form type and the TFormaBoleto value are paired here and nowhere else; a new form needs its
// own entry point like this one, and a value handled wherever forma_ is tested.
void TgbTitulo::PreencherBoleto104(TBoleto104& Boleto) { TPreenchimentoBoleto(*this, Boleto, TFormaBoleto::B104).Executa(); }

void TgbTitulo::PreencherBoleto021(TBoleto021& Boleto) { TPreenchimentoBoleto(*this, Boleto, TFormaBoleto::B021).Executa(); }

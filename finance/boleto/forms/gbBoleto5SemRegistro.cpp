/*
 * Reworks the common slip layout into the older wording, with extra payee lines on the receipt and
 * an instalment box on the three slips. TitulosReciboPagador is not used, as it looks up the
 * digitable line that is removed here. The receipt's rows are shifted before new controls fill the
 * gap, and the footers come last.
 */
#include "finance/boleto/forms/gbBoleto5SemRegistro.h"

namespace {
// One row per part, indexed by TFaixaBoleto; the first column is the logo LogoDoBanco returns.
const char* const kLogosSemRegistro[][2] = {
    {"imgNomeBancoEntrega", "imgNomeBancoEntregaReal"},
    {"imgNomeBanco", "imgNomeBancoReal"},
    {"imgNomeBanco2", "imgNomeBancoReal2"},
    {"imgNomeBanco3", "imgNomeBancoReal3"},
};
}  // namespace

TBoletoSemRegistro::TBoletoSemRegistro() : TBoletoForm(QStringLiteral("BoletoSemRegistro"))
{
    QRSubDetail1->Height = 102.7;
    MontaPartes();

    // The payer's receipt: no digitable line, the CNR title, the payee's address
    // under its name and the bank's box; the rows below move 30 units down.
    RemoveControle(QStringLiteral("txtLinhaDigitavel"));
    Rotulo(QRSubDetail1, QString(), 226, 12, 300, 14, 8, true, QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"), taRightJustify);
    Rotulo(QRSubDetail1, QStringLiteral("lblReciboSacado"), 528, 12, 190, 14, 8, true, QStringLiteral("Recibo do Sacado"), taRightJustify);
    // The shift takes in everything from 88 down, so the rule at 88 goes to 118 and the headings
    // at 90 go to 120, while the payee's name at 71 stays. The labels and the rule added below
    // must come after it, or they would move too.
    DeslocaAbaixo(QRSubDetail1, 88, 30);
    Rotulo(QRSubDetail1, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 8, 87, 516, 12, 8, false, QString());
    Rotulo(QRSubDetail1, QStringLiteral("txtCedenteCEPEstado"), 8, 101, 516, 12, 8, false, QString());
    Rotulo(QRSubDetail1, QString(), 532, 90, 182, 10, 6, false, QStringLiteral("Para Uso do Banco"));
    Linha(QRSubDetail1, 0, 88, 718);

    for (TFaixaBoleto f : {fbRecibo, fbRegistro, fbCompensacao}) {
        TRpBand* b = Faixa(f);
        const double dy = f == fbRegistro ? -2 : 0;
        // From left 4 the narrowed label ends at 434, which clears the instalment box that starts
        // at 440.
        Label(NomeNaFaixa(f, QStringLiteral("txtLocalPagamento")))->Width = RpPixels(430);
        Rotulo(b, NomeNaFaixa(f, QStringLiteral("lblParcela")), 440, 32 + dy, 84, 10, 6, false, QStringLiteral("Parcela"));
        Rotulo(b, NomeNaFaixa(f, QStringLiteral("txtParcela")), 440, 42 + dy, 84, 14, 9, true, QString(), taCenter);
        Label(NomeNaFaixa(f, QStringLiteral("lblCedente")))->Caption = QStringLiteral("Cedente");
        Label(NomeNaFaixa(f, QStringLiteral("lblAgenciaCodigoCedente")))->Caption = QStringLiteral("Agência/Código Cedente");
        Label(NomeNaFaixa(f, QStringLiteral("lblDataDocumento")))->Caption = QStringLiteral("Data de Emissão");
        Label(NomeNaFaixa(f, QStringLiteral("lblSacado")))->Caption = QStringLiteral("Sacado");
        Label(NomeNaFaixa(f, QStringLiteral("lblSacadoCPFCGC")))->Caption = QStringLiteral("CPF/CNPJ do Sacado");
    }
    // The 30 keeps the authentication label level with the shifted rows, at 330 instead of 300.
    // This call also creates the cheque note and installs the compensation slip's BeforePrint
    // handler, so both changes below have to follow it.
    MontaRodapes(0, 102.9, 13.0, 30);
    // The cheque note's last line in the older wording.
    for (const auto& p : QRSubDetail1->Printables())
        if (auto* l = dynamic_cast<TQRLabel*>(p.get()); l && l->Caption == QLatin1String("banco pagador."))
            l->Caption = QStringLiteral("banco sacado.");
    // This form repaints nothing before its compensation slip prints.
    bandDetalhe->BeforePrint = nullptr;

    for (TFaixaBoleto f : {fbEntrega, fbRecibo, fbRegistro, fbCompensacao}) {
        Logo(Faixa(f), QString::fromUtf8(kLogosSemRegistro[f][0]), QString());
        Logo(Faixa(f), QString::fromUtf8(kLogosSemRegistro[f][1]), QStringLiteral("Real"));
    }
}

QStringList TBoletoSemRegistro::LogosDaFaixa(TFaixaBoleto f) const
{
    return {QString::fromUtf8(kLogosSemRegistro[f][0]), QString::fromUtf8(kLogosSemRegistro[f][1])};
}

// The bank is ignored: the first logo is the answer for each code, though LogosDaFaixa lists both.
QString TBoletoSemRegistro::LogoDoBanco(TFaixaBoleto f, const QString&) const
{
    return QString::fromUtf8(kLogosSemRegistro[f][0]);
}

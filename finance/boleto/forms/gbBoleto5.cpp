/*
 * Puts all the known bank logos on top of each other in each part and answers which one belongs to
 * a bank. A bank code leads to a word through kBancoLogo, and the word leads to one control name
 * per part through kLogosGeral. The constructor and LogosDaFaixa walk the same table, so the
 * listed names are the ones created.
 */
#include "finance/boleto/forms/gbBoleto5.h"

namespace {

// The logos of the general form by bank word, under their names in each part (the
// delivery receipt has no Daycoval and no Fibra picture).
struct TLogoGeral {
    // The key that joins this table to kBancoLogo; it is also the text drawn on the logo.
    const char* Palavra;
    const char* Recibo;
    const char* Registro;
    const char* Compensacao;
    const char* Entrega;
};
// The control names follow no single suffix rule, so each is spelled out instead of being built
// with NomeNaFaixa. A nullptr means the part has no such picture.
const TLogoGeral kLogosGeral[] = {
    {"", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03", "imgNomeBancoEntrega"},
    {"Real", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3", "imgNomeBancoEntregaReal"},
    {"Itau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3", "imgNomeBancoEntregaItau"},
    {"Santander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3", "imgNomeBancoEntregaSantander"},
    {"Sicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3", "imgNomeBancoEntregaSicredi"},
    {"Sicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3", "imgNomeBancoEntregaSicoob"},
    {"ABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3", "imgNomeBancoEntregaABC"},
    {"Original", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3", "imgNomeBancoEntregaOriginal"},
    {"Voiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3", "imgNomeBancoEntregaVoiter"},
    {"Pine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3", "imgNomeBancoEntregaPine"},
    {"Daycoval", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3", nullptr},
    {"Fibra", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3", nullptr},
    {"Industrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3", "imgNomeBancoEntregaIndustrial"},
    {"QI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3", "imgNomeBancoEntregaQI"},
    {"UY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33", "imgNomeBancoEntregaUY3"},
    {"Finaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3", "imgNomeBancoEntregaFinaxis"},
};

// Which bank shows which logo.
const std::pair<const char*, const char*> kBancoLogo[] = {
    {"033", "Santander"}, {"246", "ABC"}, {"212", "Original"}, {"399", ""}, {"356", "Real"},
    {"748", "Sicredi"}, {"341", "Itau"}, {"653", "Voiter"}, {"756", "Sicoob"}, {"707", "Daycoval"},
    {"224", "Fibra"}, {"643", "Pine"}, {"329", "QI"}, {"604", "Industrial"}, {"457", "UY3"}, {"094", "Finaxis"},
};

// May return nullptr, so callers test the result before making a string of it.
const char* NomeLogoGeral(const TLogoGeral& l, TFaixaBoleto f)
{
    switch (f) {
    case fbEntrega: return l.Entrega;
    case fbRecibo: return l.Recibo;
    case fbRegistro: return l.Registro;
    case fbCompensacao: break;
    }
    return l.Compensacao;
}

}  // namespace

TBoleto::TBoleto() : TBoletoForm(QStringLiteral("Boleto"))
{
    MontaPartes();
    TitulosReciboPagador();
    MontaRodapes(0, 109.8, 13.0);
    for (const TLogoGeral& l : kLogosGeral)
        for (TFaixaBoleto f : {fbEntrega, fbRecibo, fbRegistro, fbCompensacao})
            if (const char* nome = NomeLogoGeral(l, f)) Logo(Faixa(f), QString::fromUtf8(nome), QString::fromUtf8(l.Palavra));
}

// The comparison is exact, so a code needs its leading zero: "094" finds Finaxis and "94" finds
// nothing.
QString TBoleto::PalavraLogo(const QString& banco)
{
    for (const auto& [codigo, palavra] : kBancoLogo)
        if (banco == QLatin1String(codigo)) return QString::fromUtf8(palavra);
    return QString();
}

QStringList TBoleto::LogosDaFaixa(TFaixaBoleto f) const
{
    QStringList r;
    for (const TLogoGeral& l : kLogosGeral)
        if (const char* nome = NomeLogoGeral(l, f)) r << QString::fromUtf8(nome);
    return r;
}

// Code "341" gives the word "Itau" and, for the registration slip, the name imgNomeBancoItau2.
// Code "707" gives "Daycoval", which has no picture on the delivery receipt, so the result there
// is empty.
QString TBoleto::LogoDoBanco(TFaixaBoleto f, const QString& banco) const
{
    bool temLogo = false;
    // An unlisted code has to leave here, before its empty word is compared with the words of
    // kLogosGeral.
    for (const auto& bl : kBancoLogo) temLogo |= banco == QLatin1String(bl.first);
    if (!temLogo) return QString();
    const QString palavra = PalavraLogo(banco);
    for (const TLogoGeral& l : kLogosGeral)
        if (palavra == QLatin1String(l.Palavra)) {
            const char* nome = NomeLogoGeral(l, f);
            return nome ? QString::fromUtf8(nome) : QString();
        }
    return QString();
}

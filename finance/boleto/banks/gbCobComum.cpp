/*
 * Supplies what the bank classes share: reading a title into short-named values, checking fields
 * for the bar code, answering requests for bank files, and the digits and layouts common to the
 * families of banks 329 and 246. A bank's method builds a Valores from the title and joins its
 * fields at fixed widths; for the bar code, bad content or excess digits end in an exception
 * naming the field and the bank. Remittance and return files follow the mode in arquivos_, which
 * decides between a plain false, a routine found by bank code and an exception.
 */
#include "finance/boleto/banks/gbCobComum.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include <algorithm>

namespace gbcob {

// Values are gathered here without padding or checking; the banks do that at the point of use,
// since the same field is needed in different widths.
Valores::Valores(const TgbTitulo& t)
    : titulo(t),
      Ag(t.Cedente.ContaBancaria.CodigoAgencia), DAg(t.Cedente.ContaBancaria.DigitoAgencia),
      Posto(t.Cedente.ContaBancaria.PostoAgencia), Conta(t.Cedente.ContaBancaria.NumeroConta),
      DConta(t.Cedente.ContaBancaria.DigitoConta), Corr(t.Cedente.ContaBancaria.BancoCorrespondente),
      AgCorr(t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente), TpConta(t.Cedente.ContaBancaria.TipoConta),
      TpCtr(t.Cedente.ContaBancaria.TipoContrato), NCtr(t.Cedente.ContaBancaria.NumeroContrato),
      DCtr(t.Cedente.ContaBancaria.DigitoContrato), Uso(t.Cedente.ContaBancaria.UsoBanco),
      ImpDig(t.Cedente.ContaBancaria.ImprimirDigitoBoleto), Regra(t.Cedente.ContaBancaria.NossoNumeroRegraPadrao),
      Ced(t.Cedente.CodigoCedente), DCed(t.Cedente.DigitoCodigoCedente), Conv(t.Cedente.CodigoConvenio),
      Emp(t.Cedente.CodigoEmpresaBanco), Ced7(t.Cedente.Cedente7posicoes),
      NN(t.NossoNumero), Cart(t.Carteira), Parcela(t.Parcela), Juliana(t.DataJuliana),
      Reg(t.CobrancaRegistrada), Venc(t.DataVencimento), Esp(t.EspecieDocumento)
{
}

QString RegraP(const QString& s)
{
    // The digit is 11 - r, so a remainder of 4 gives 7. A remainder of 1 would give 10 and is
    // written "P"; 0 would give 11 and is written "0". Callers must therefore expect a letter.
    const int r = R11(s, 7);
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return TextoDoNumero(11 - r);
}

QString Ano2()
{
    // Taken from the current clock, not from a title. The padding keeps two places: 2005 gives
    // "05".
    return QStringLiteral("%1").arg(YearOf(Now()) % 100, 2, 10, QLatin1Char('0'));
}

Digitos TgbBancoBase::NumConferido(const QString& valor, int w, const char* campo) const
{
    // A value of digits alone is its own field form, but may carry zeros before more
    // than w digits; any other is put in its form and must then be digits.
    if (SoDigitosAscii(valor)) {
        VerificarLarguraNum(valor, valor, w, campo);
        return Digitos(QString(valor), w);
    }
    // Formatted at the value's own length rather than at w, so that excess digits survive to be
    // caught by the width check.
    QString t = FormatarCampo(valor, static_cast<int>(valor.size()), true, QLatin1Char(' ')).trimmed();
    if (!SoDigitosAscii(t))
        throw EConvertError(QStringLiteral("O campo %1 (\"%2\") deve conter apenas dígitos para o código de barras do banco %3")
                                .arg(QString::fromUtf8(campo), valor, codigo_));
    VerificarLarguraNum(t, valor, w, campo);
    // t is already trimmed and upper-cased: only the zeros are missing.
    return Digitos(std::move(t), w);
}

void TgbBancoBase::VerificarLarguraNum(const QString& digitos, const QString& valor, int w, const char* campo) const
{
    // Leading zeros do not count: with w = 4, "000123" has three digits and passes, while "12345"
    // throws. The message quotes the value as it was given, not its cleaned form.
    int i = 0;
    while (i < digitos.size() && digitos.at(i) == QLatin1Char('0')) ++i;
    if (digitos.size() - i > w)
        throw Exception(QStringLiteral("O campo %1 (\"%2\") tem mais de %3 dígitos para o código de barras do banco %4")
                            .arg(QString::fromUtf8(campo), valor, QString::number(w), codigo_));
}

bool TgbBancoBase::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    if (arquivos_ == Arquivos::Falso) return false;
    // Without a routine for this code, control falls through to the exception below, just as with
    // Arquivos::Erro.
    if (arquivos_ == Arquivos::Layout)
        if (const TgbGeradorRemessa gerar = GeradorRemessaBanco(codigo_)) return gerar(ACobranca, Remessa);
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(codigo_, GetNomeBanco()));
}

bool TgbBancoBase::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    if (arquivos_ == Arquivos::Falso) return false;
    if (arquivos_ == Arquivos::Layout)
        if (const TgbLeitorRetorno ler = LeitorRetornoBanco(codigo_)) return ler(ACobranca, Retorno);
    // The flag changes the wording of the message and nothing else.
    const QString texto = retornoTextoRemessa_
        ? QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
        : QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2");
    // Both texts are passed in one arg call, so a percent sign in the bank's name is not taken for
    // a placeholder.
    throw Exception(texto.arg(codigo_, GetNomeBanco()));
}

QString TgbBancoFamilia329::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return RegraP(N(t.Carteira, 2) + N(t.NossoNumero, 11));
}

QString TgbBancoFamilia329::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const Valores v(t);
    // The widths 4 + 2 + 11 + 7 + 1 make 25. The check digit is left out of the field, which has
    // to be numeric, whereas RegraP can return "P".
    return Num(v.Ag, 4, "Agência") + Num(v.Cart, 2, "Carteira") + Num(v.NN, 11, "Nosso número") + Num(v.Conta, 7, "Conta")
         + QStringLiteral("0");
}

QString DigitoFamilia246(const Valores& v)
{
    return M10(N(v.Ag, 4) + N(v.Cart, 3) + N(v.NN, 10));
}

// The bank is passed in so that errors raised by Num carry its own code. The convênio sits between
// portfolio and number but stays out of the digit.
QString CampoLivreFamilia246(const TgbBancoBase& banco, const Valores& v)
{
    const QString ag = banco.Num(v.Ag, 4, "Agência");
    const QString cart = banco.Num(v.Cart, 3, "Carteira");
    const QString nn = banco.Num(v.NN, 10, "Nosso número");
    return ag + cart + banco.Num(v.Conv, 7, "Convênio") + nn + M10(ag + cart + nn);
}

QString EspecieCaixa(TEspecieDocumento e)
{
    switch (e) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    // Kinds not listed give an empty string, not an error.
    default: return QString();
    }
}

// The family's default slip layout; a bank with other widths or separators overrides it and keeps
// the inherited digit.
void TgbBancoFamilia246::FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira,
                                        QString& especie, QString& uso) const
{
    const Valores v(t);
    const QString dv = CalcularDigitoNossoNumero(t);
    agCod = N(v.Ag, 5) + QLatin1Char('/') + N(v.Ced, 8) + v.DCed;
    nossoNumero = N(v.Ag, 4) + N(v.DAg, 1) + QLatin1Char('/') + N(v.Cart, 3) + QLatin1Char('/') + N(v.NN, 10) + QLatin1Char('-') + dv;
    carteira = N(v.Cart, 3);
    especie = QStringLiteral("DM");
    uso = Trim(v.Uso);
}

} // namespace gbcob

/*
 * Validates, converts and computes the values of a payable title through free functions that keep
 * no state between calls. A boleto typed line is first turned into its bar code, so that both
 * forms end in the same general-digit check. Cutting a code by a layout carries each column's
 * value from one row to the next, which makes row order part of the result. For collection codes,
 * the modulus chosen from the code governs its own digit and the digits of the four typed blocks.
 * Refusals come back as enum values or message texts, an empty text meaning accepted.
 */
#include "finance/payables/RegrasTituloPagar.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/os/Serial.h"
#include "shell/routines/Rotinas.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Accepts ASCII digits only. An empty text also gives true, so callers test the length as well.
bool SoDigitos(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// 1-based piece of a text, shorter (or empty) where the text ends first.
QString Trecho(const QString& texto, int posicao, int tamanho)
{
    if (posicao < 1 || tamanho <= 0 || posicao > texto.size()) return {};
    // The text's end cuts the piece short: position 4, length 3 of "12345" gives "45". Callers
    // that need a full piece must check its size.
    return texto.mid(posicao - 1, tamanho);
}

} // namespace

// ---- boleto ---------------------------------------------------------------------------------

QString LinhaDigitavelParaCodigoBarra(const QString& linha)
{
    // The pieces add up to 3+1+1+14+5+10+10 = 44 characters. The digits at 10, 21 and 32 are lost
    // here, so they can only be checked on the line itself.
    return Trecho(linha, 1, 3) + Trecho(linha, 4, 1) + Trecho(linha, 33, 1) + Trecho(linha, 34, 14) +
           Trecho(linha, 5, 5) + Trecho(linha, 11, 10) + Trecho(linha, 22, 10);
}

TConferenciaBoleto ConfereCodigoBarraBoleto(const QString& codigo)
{
    if (codigo.size() != 44) return TConferenciaBoleto::TamanhoIncorreto;
    // The length and digit tests come first, so the check-digit routine only receives 44 ASCII
    // digits.
    if (!SoDigitos(codigo) || !ValidaCodigoBarrasBoleto(codigo)) return TConferenciaBoleto::DigitoIncorreto;
    return TConferenciaBoleto::Confere;
}

TConferenciaBoleto ConfereLinhaDigitavel(const QString& linha)
{
    if (linha.size() != 47) return TConferenciaBoleto::TamanhoIncorreto;
    // Two checks are needed: the line is validated as typed, then the bar code built from it is
    // validated too.
    if (!SoDigitos(linha) || !ValidaLinhaDigitavel(linha) ||
        !ValidaCodigoBarrasBoleto(LinhaDigitavelParaCodigoBarra(linha)))
        return TConferenciaBoleto::DigitoIncorreto;
    return TConferenciaBoleto::Confere;
}

int MaiorPosicaoLeiaute(const std::vector<TLeiauteBoleto>& leiaute)
{
    int maior = 0;
    // Positions count from 1, hence the -1: a piece at 20 with length 25 ends at 44.
    for (const TLeiauteBoleto& l : leiaute) maior = std::max(maior, l.Posicao + l.Tamanho - 1);
    return maior;
}

QString MensagemCodigoInsuficiente(int maiorPosicao, int tamanhoCodigo)
{
    return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!") +
           QLatin1Char('\n') + QStringLiteral("Existem campos parametrizados que vão até a posição ") + QString::number(maiorPosicao) +
           QStringLiteral(" e o código de barras informado possui apenas ") + QString::number(tamanhoCodigo) +
           QStringLiteral(" posições.");
}

TColunasBoleto CortaCodigoBoleto(const QString& codigo, std::vector<TLeiauteBoleto> leiaute, const TColunasBoleto& colunas)
{
    // Equal Ordem values keep their incoming order, which matters because pieces of one column are
    // joined in sequence. The layout is taken by value, so the caller's rows are not rearranged.
    std::stable_sort(leiaute.begin(), leiaute.end(),
                     [](const TLeiauteBoleto& a, const TLeiauteBoleto& b) { return a.Ordem < b.Ordem; });
    TColunasBoleto saida;
    // All columns are emptied before any is filled. Doing both in one loop would wipe the first
    // piece of a column that has a second row. Only the Flutuante flag is taken from the caller's
    // columns; an unknown column counts as text.
    for (const TLeiauteBoleto& l : leiaute) {
        TColunaBoleto coluna;
        const auto it = colunas.find(l.NomeCampo);
        if (it != colunas.end()) coluna.Flutuante = it->second.Flutuante;
        coluna.Valor = Variant(NullValue{});
        saida[l.NomeCampo] = coluna;
    }
    for (const TLeiauteBoleto& l : leiaute) {
        TColunaBoleto& coluna = saida[l.NomeCampo];
        // The piece is joined to what the column holds now and stored back, so the next row of the
        // same column continues from it.
        coluna.Valor = PedacoCodigoBoleto(codigo, l, coluna);
    }
    return saida;
}

Variant PedacoCodigoBoleto(const QString& codigo, const TLeiauteBoleto& l, const TColunaBoleto& coluna)
{
    const QString pedaco = Trecho(codigo, l.Posicao, l.Tamanho);
    QString texto;
    if (coluna.Valor.IsNullOrEmpty()) {
        // Only the first piece of VALOR_DOCUMENTO is divided: "0000012345" becomes 123.45 before
        // it is turned back into text.
        texto = l.NomeCampo.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0 ? FloatToStr(StrToFloat(pedaco) / 100)
                                                                                                 : pedaco;
    } else if (coluna.Flutuante) {
        // Joining is done on digits, not by addition: a column holding 12 that receives "34" ends
        // as 1234.
        texto = FormatFloat(QStringLiteral("0.##"), coluna.Valor.ToDouble()) + pedaco;
    } else {
        texto = coluna.Valor.ToString() + pedaco;
    }
    return coluna.Flutuante ? Variant(StrToFloat(texto)) : Variant(texto);
}

// ---- FEBRABAN collection code ---------------------------------------------------------------

int ModuloCodBarFEBRABAN(const QString& codigo)
{
    // A code with fewer than three characters yields a null character here, and so modulus 11.
    const QChar terceiro = codigo.size() >= 3 ? codigo.at(2) : QChar();
    return terceiro == QLatin1Char('6') || terceiro == QLatin1Char('7') ? 10 : 11;
}

std::optional<TDateTime> VencimentoCodBarFEBRABAN(const QString& codigo, TDateTime emissaoTitulo)
{
    // The second character alone decides where the date starts; the eight characters from there
    // are read as year, month and day.
    const int inicio = Trecho(codigo, 2, 1) == QLatin1String("6") ? 24 : 20;
    const QString campo = Trecho(codigo, inicio, 8);
    // A code that ends inside the field gives a shorter piece, so the size is tested before the
    // parts are converted.
    if (campo.size() != 8 || !SoDigitos(campo)) return std::nullopt;
    TDateTime data;
    if (!TryEncodeDate(campo.left(4).toInt(), campo.mid(4, 2).toInt(), campo.mid(6, 2).toInt(), data)) return std::nullopt;
    // The time of the issue date is dropped, so a title issued at 15:00 still accepts a due date
    // on that same day.
    if (data < emissaoTitulo.DatePart()) return std::nullopt;
    return data;
}

namespace {
// The digit a code carries at a position, as a number: a missing or non-numeric one reads 0.
int DigitoNaPosicao(const QString& codigo, int posicao) { return StrToIntDef(Trecho(codigo, posicao, 1), 0); }
} // namespace

QString LeCodBarFEBRABAN(const QString& codigo, TDateTime emissaoTitulo, TCodBarFEBRABAN& r)
{
    // Cleared before any test, so a refused code leaves nothing from an earlier reading in the
    // result.
    r = TCodBarFEBRABAN();
    // Only a code too long is refused by its length: a shorter one is decided by its digit.
    if (codigo.size() > 44) return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    // The modulus is taken once and used for the general digit and for the blocks alike. The
    // fourth character is left out of the digit's computation because it is the digit being
    // checked.
    const int modulo = ModuloCodBarFEBRABAN(codigo);
    // Characters other than digits are skipped by the computation; the carried digit decides.
    if (CalculaDigitoModulo(codigo.left(3) + codigo.mid(4), modulo) != DigitoNaPosicao(codigo, 4))
        return QStringLiteral("Atenção! Dígito Verificador não confere!");
    r.codigoBarra = codigo;
    // Eleven digits from the fifth character, in cents: "00000012345" gives 123.45. Text that does
    // not convert gives 0.
    r.Valor = codigo.mid(4, 11).toLongLong() / 100.0;
    // A missing or unusable due date is not a refusal: the field just keeps its initial value.
    if (const auto vencimento = VencimentoCodBarFEBRABAN(codigo, emissaoTitulo)) r.DataVencimento = *vencimento;
    QString* blocos[4] = {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3, &r.linhaDigitavelBloco4};
    // Four slices of 11 characters cover a 44-character code, and each gains its own digit to
    // become a 12-character block. The pointer order matches the order in which LinhaDigitavel
    // joins the blocks.
    for (int k = 0; k < 4; ++k) {
        const QString bloco = codigo.mid(11 * k, 11);
        *blocos[k] = bloco + QString::number(CalculaDigitoModulo(bloco, modulo));
    }
    return {};
}

bool TemVencimentoCodBarra(const QString& codigo, TDateTime emissaoTitulo)
{
    // The length must be tested here, since the date reader by itself would accept a 27-character
    // code with a date at 20.
    return codigo.size() == 44 && VencimentoCodBarFEBRABAN(codigo, emissaoTitulo).has_value();
}

bool BlocoLinhaDigitavelConfere(const QString& bloco, int modulo)
{
    // The modulus is a parameter because it depends on the code's third character, which only the
    // first block contains.
    return bloco.size() == 12 && CalculaDigitoModulo(bloco.left(11), modulo) == DigitoNaPosicao(bloco, 12);
}

// ---- CPF and CNPJ ---------------------------------------------------------------------------

namespace {

// Strips spaces, dots, hyphens and slashes. Any other character empties the whole result, so a
// document with a letter fails the length test instead of passing without it.
QString Digitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
        else if (!c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/')) return {};
    return d;
}

// Needs a non-empty text because it reads the first character; both callers test the length before
// it. The rule is necessary: 111.111.111-11 satisfies the arithmetic, its sums 54 and 65 both
// leaving 10 and giving digit 1.
bool RepeteUmDigito(const QString& d) { return d.count(d.at(0)) == d.size(); }

// The digit of the first n digits under descending weights that restart after `maximo`.
int DigitoDocumento(const QString& d, int n, int pesoInicial, int maximo)
{
    // For 123456789 with weights 10 down to 2 the sum is 210, remainder 1, digit 0. With that 0
    // added and weights from 11 the sum is 255, remainder 2, digit 9: the document 123.456.789-09.
    int soma = 0;
    int peso = pesoInicial;
    for (int i = 0; i < n; ++i) {
        soma += (d.at(i).unicode() - '0') * peso;
        // After weight 2 the sequence restarts, so a CNPJ runs 5,4,3,2,9,8,7,6,5,4,3,2. A CPF runs
        // out of digits at weight 2 and never uses the restart value.
        peso = peso == 2 ? maximo : peso - 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
}

} // namespace

bool TCheckCPF::Result() const
{
    const QString d = Digitos(texto_);
    if (d.size() != 11 || RepeteUmDigito(d)) return false;
    // The second digit is computed over ten digits, including the first check digit.
    return DigitoDocumento(d, 9, 10, 10) == d.at(9).unicode() - '0' && DigitoDocumento(d, 10, 11, 11) == d.at(10).unicode() - '0';
}

bool TCheckCGC::Result() const
{
    const QString d = Digitos(texto_);
    if (d.size() != 14 || RepeteUmDigito(d)) return false;
    return DigitoDocumento(d, 12, 5, 9) == d.at(12).unicode() - '0' && DigitoDocumento(d, 13, 6, 9) == d.at(13).unicode() - '0';
}

// ---- PIX ------------------------------------------------------------------------------------

int LimiteChavePix(int tipo)
{
    switch (tipo) {
    case 0: return 14;
    case 1: return 77;
    case 2: return 14;
    default: return 40;
    }
}

bool CaractereAceitoChavePix(int tipo, QChar c)
{
    // The plus sign is not among the characters accepted for a telephone; it enters through
    // PrefixoTelefonePix.
    if (tipo != 0 && tipo != 2) return true;
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8);
}

QString PrefixoTelefonePix(int tipo, const QString& chave)
{
    // Testing for exactly one character lets this run on every change: "1" becomes "+551", which
    // is longer and is left alone from then on.
    if (tipo == 0 && chave.size() == 1 && chave.at(0).isDigit()) return QStringLiteral("+55") + chave;
    return chave;
}

QString ConfereChavePix(int tipo, const QString& chave)
{
    // Trimming serves the emptiness and length tests only; the caller's key is not changed. Types
    // other than e-mail and CPF/CNPJ pass with any content.
    const QString limpa = chave.trimmed();
    if (limpa.isEmpty()) return {};
    if (tipo == 1 && !chave.contains(QLatin1Char('@')))
        return QStringLiteral("O padrão do Tipo Chave E-mail está incorreto") + QLatin1Char('\n') + QStringLiteral("Favor verificar.");
    if (tipo == 2 && limpa.size() != 11 && limpa.size() != 14)
        return QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!") + QLatin1Char('\n') +
               QStringLiteral("Favor verificar.");
    return {};
}

QString NormalizaChavePix(const QString& chave) { return chave.toUpper(); }

QString ValorTipoChavePix(int tipo)
{
    if (tipo < 0 || tipo > 4) return {};
    return QStringLiteral("0%1").arg(tipo + 1);
}

// ---- net value ------------------------------------------------------------------------------

double Valor_Liquido_Titulo(const TValoresTitulo& t, TDateTime hoje)
{
    if (t.Liquidado) return 0;
    const TDateTime T = hoje.DatePart();
    // The rebate counts only when positive; negative amounts are ignored in the same way for fine,
    // interest and discounts.
    const double B = t.Abatimento > 0 ? t.Valor - t.Abatimento : t.Valor;
    double F = 0, L = 0;
    if (t.VencimentoOriginal) {
        TDateTime D = t.VencimentoOriginal->DatePart();
        // For a title due on Saturday and valued the next Monday, D becomes that Monday, T > D is
        // false, and neither fine nor late interest is charged. D is a copy, so the daily discount
        // below still uses the unmoved date.
        if (DayOfTheWeek(T) == 1) {  // Monday: a due date on the weekend is paid today
            if (DayOfTheWeek(D) == 6) D += 2;
            else if (DayOfTheWeek(D) == 7) D += 1;
        }
        if (T > D) {
            F = t.Multa > 0 ? t.Multa : 0;
            // The fine is charged once, the late interest per day: three days at 2.00 add 6.00.
            // Both dates have lost their time, so the difference is in whole days.
            L = t.MoraDiaria > 0 ? (T - D) * t.MoraDiaria : 0;
        }
    }
    const double J = t.ValorJuros > 0 ? t.ValorJuros : 0;
    double K = 0;
    // The discount still holds on its last day. A percentage applies to the full value, not to the
    // value less rebate: 5% of 1000 is 50 even with a rebate of 100.
    if (t.DataDesconto && t.DataDesconto->DatePart() >= T && t.Desconto > 0)
        K = t.DescontoPercentual ? t.Desconto / 100 * t.Valor : t.Desconto;
    double R = 0;
    if (t.VencimentoOriginal && t.VencimentoOriginal->DatePart() > T && t.DescontoDiario > 0)
        R = t.DescontoDiario * (t.VencimentoOriginal->DatePart() - T);
    double S = B + F + L + J;
    // Without a rebate both discounts are subtracted. With one, only a single discount applies,
    // and the dated one (K) takes precedence over the daily one (R): 1000 less rebate 100, with K
    // = 50 and R = 5, gives 850.
    if (t.Abatimento <= 0) S = S - K - R;
    else if (K <= 0) S = S - R;
    else S = S - K;
    return S + t.TaxaBoleto;
}

// ---- title number ---------------------------------------------------------------------------

QString LimpaNumeroTitulo(const QString& numero)
{
    struct Troca {
        const char* de;
        QChar para;
    };
    // Upper and lower case have separate rows so that case is kept. The lists are UTF-8 text and
    // must be decoded before the search, as an accented letter takes more than one byte.
    static const Troca trocas[] = {
        {"$@^`~ª´º", QLatin1Char('.')}, {"ÀÁÂÃÄ", QLatin1Char('A')}, {"ÈÉÊË", QLatin1Char('E')},
        {"ÌÍÎÏ", QLatin1Char('I')},     {"ÒÓÔÕÖ", QLatin1Char('O')}, {"ÙÚÛÜ", QLatin1Char('U')},
        {"àáâãä", QLatin1Char('a')},    {"èéêë", QLatin1Char('e')},  {"ìíîï", QLatin1Char('i')},
        {"òóôõö", QLatin1Char('o')},    {"ùúûü", QLatin1Char('u')}};
    QString limpo = numero;
    for (QChar& c : limpo)
        for (const Troca& t : trocas)
            if (QString::fromUtf8(t.de).contains(c)) {
                // One character replaces one character, so the length never changes: "Á$12"
                // becomes "A.12".
                c = t.para;
                break;
            }
    return limpo;
}

// ---- instalments ----------------------------------------------------------------------------

QString TPartesNumeroTitulo::Numero(int parcela) const
{
    // The separators are always "-" and then "/", whichever ones the original number used.
    QString n = Prefixo + QLatin1Char('-') + QString::number(parcela);
    if (!Sufixo.isEmpty()) n += QLatin1Char('/') + Sufixo;
    return n;
}

TPartesNumeroTitulo PartesNumeroTitulo(const QString& numero)
{
    TPartesNumeroTitulo p;
    QString f = numero;
    // The replacement keeps every position, so places found in f are valid in numero. Prefix and
    // suffix are cut from numero and keep their own slashes.
    f.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Positions from 1, 0 when absent.
    const qsizetype s1 = f.indexOf(QLatin1Char('-')) + 1;
    // A position counted from 1 is also the zero-based index of the character after the separator.
    // In "NF10-1/2023" s1 is 5 and s2 is 7, giving prefix "NF10", part "1" and suffix "2023".
    const qsizetype s2 = s1 > 0 ? f.indexOf(QLatin1Char('-'), s1) + 1 : 0;
    if (s1 > 1) p.Prefixo = numero.left(s1 - 1);
    if (s2 > 1) p.Sufixo = numero.mid(s2, 100);
    // With no separator s1 is 0 and the whole number is the instalment part.
    QString parte = (s2 > 0 ? f.mid(s1, s2 - s1 - 1) : f.mid(s1, 100)).trimmed();
    if (parte.isEmpty()) parte = QStringLiteral("1");
    bool inteiro = false;
    const int n = parte.toInt(&inteiro);
    p.Parcela = inteiro ? n : 0;
    return p;
}

TDateTime AdicionaMeses(TDateTime data, int meses)
{
    int a, m, d;
    DecodeDate(data, a, m, d);
    // Month ends stay month ends: 28 February 2023 plus one month is 31 March.
    const bool ultimoDia = d == DaysInMonth(a, m);
    // Counting months from zero makes the year carry work by division: November 2023 plus 3 is
    // 2023*12+10+3 = 24289, which is year 2024, remainder 1, February.
    int total = a * 12 + (m - 1) + meses;
    const int ano = total / 12, mes = total % 12 + 1;
    const int dia = ultimoDia ? DaysInMonth(ano, mes) : std::min(d, DaysInMonth(ano, mes));
    return EncodeDate(ano, mes, dia) + data.TimePart();
}

TDateTime VencimentoParcela(TModoVencimentoParcela modo, TDateTime primeira, TDateTime anterior, int i, int numero)
{
    switch (modo) {
    case TModoVencimentoParcela::ProjecaoDias:
        // This is the only mode that builds on the previous instalment, so the dates must be
        // computed in sequence.
        return anterior + numero;
    case TModoVencimentoParcela::DiaFixo: {
        if (numero <= 0) return AdicionaMeses(primeira, i);
        int a, m, d;
        // Months are added to the 1st, which exists in every month, and the day is applied
        // afterwards. Day 30 thus gives 28 February in a common year and 30 March again after it.
        DecodeDate(AdicionaMeses(EncodeDate(YearOf(primeira), MonthOf(primeira), 1), i), a, m, d);
        return EncodeDate(a, m, std::min(numero, DaysInMonth(a, m)));
    }
    case TModoVencimentoParcela::DataFixa:
        break;
    }
    return primeira;
}

std::vector<double> AjustaUltimoRateio(std::vector<double> valores, double totalTitulo)
{
    if (valores.empty()) return valores;
    const double soma = std::accumulate(valores.begin(), valores.end(), 0.0);
    // Three rows of 33.33 for a total of 100 sum to 99.99, so the last becomes 33.34. Rounding
    // removes the binary residue of the sum; the other rows stay as they are.
    valores.back() = RoundTo(valores.back() + (totalTitulo - soma), -2);
    return valores;
}

// ---- checks before storing ---------------------------------------------------------------

bool VencimentoAlemDoLimite(double limiteDias, double diasAteVencimento) { return limiteDias > 0 && limiteDias < diasAteVencimento; }

// Going from 0 to -1 is no change, while 15 to 0 or 0 to 15 is one.
bool FavorecidoAlterado(double novo, double antigo) { return !(novo <= 0 && antigo <= 0) && novo != antigo; }

// ---- reader ---------------------------------------------------------------------------------

void AplicaParametroLeitor(const TParametroLeitor& p, TComPort& porta)
{
    porta.Port = p.Porta;
    static const std::pair<int, TBaudRate> taxas[] = {{2400, br2400},   {4800, br4800},   {9600, br9600},
                                                      {14400, br14400}, {19200, br19200}, {38400, br38400}};
    // The port is written only on a match, which is how an unlisted rate keeps the current
    // setting.
    for (const auto& [bps, taxa] : taxas)
        if (p.BitsSegundos == bps) porta.BaudRate = taxa;
    static const std::pair<int, TDataBits> dados[] = {{5, dbFive}, {6, dbSix}, {7, dbSeven}, {8, dbEight}};
    for (const auto& [n, bits] : dados)
        if (p.BitsDados == n) porta.DataBits = bits;
    // Comparing with 1.5 is exact, since binary floating point represents it without error.
    porta.StopBits = p.BitsParada == 1 ? sbOneStopBit : p.BitsParada == 1.5 ? sbOne5StopBits : sbTwoStopBits;
    static const std::pair<const char*, TParityBits> paridades[] = {
        {"Nenhum", prNone}, {"Par", prEven}, {"Ímpar", prOdd}, {"Marca", prMark}};
    // Space parity is set first as the fallback and overwritten on a match; after the loop it
    // would erase the chosen parity.
    porta.Parity.Bits = prSpace;
    for (const auto& [nome, bits] : paridades)
        if (p.Paridade == QString::fromUtf8(nome)) porta.Parity.Bits = bits;
    static const std::pair<const char*, TFlowControl> fluxos[] = {
        {"Nenhum", fcNone}, {"Hardware", fcHardware}, {"Software", fcSoftware}};
    for (const auto& [nome, fluxo] : fluxos)
        if (p.ControleFluxo == QLatin1String(nome)) porta.FlowControl.FlowControl = fluxo;
}

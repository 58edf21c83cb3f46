#include "finance/boleto/cnab/gbCnabLayout.h"
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace gbcnab {

namespace {

QString CnabDataTexto(TDateTime d, int largura)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(d, ano, mes, dia);
    const QString a = largura == 6 ? QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'))
                                   : QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1%2").arg(dia, 2, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0')) + a;
}

QString CnabHoraTexto(TDateTime d)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(d, h, m, s, ms);
    return QStringLiteral("%1%2%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

QString CnabValorTexto(const ContextoRemessa& c, const CampoRemessa& campo, Currency v)
{
    const int64_t cents = Centavos(v);
    int64_t limite = 1;
    for (int i = 0; i < campo.tamanho; ++i) limite *= 10;
    if (cents < 0 || cents >= limite)
        RecusarTitulo(c.titulo, QStringLiteral("o valor %1 do campo %2 não cabe no arquivo remessa (de 0,00 a %3)")
                                    .arg(FormatCurr(QStringLiteral("#,##0.00"), v), QString::fromUtf8(campo.texto),
                                         FormatCurr(QStringLiteral("#,##0.00"), Currency::FromRaw((limite - 1) * 100))));
    return QStringLiteral("%1").arg(cents, campo.tamanho, 10, QLatin1Char('0'));
}

// A number longer than its field would lose its first digits and name another title
// (another nosso número) at the bank: it is refused instead. Leading zeros are no digits
// of the number.
void CnabConferirNumero(const ContextoRemessa& c, const CampoRemessa& campo, const QString& texto)
{
    const QString t = texto.trimmed();
    qsizetype zeros = 0;
    while (zeros < t.size() - 1 && t.at(zeros) == QLatin1Char('0')) ++zeros;
    if (t.size() - zeros > campo.tamanho)
        RecusarTitulo(c.titulo, QStringLiteral("o campo %1 (posições %2 a %3) tem %4 posições e \"%5\" não cabe nele")
                                    .arg(QString::fromUtf8(campo.texto))
                                    .arg(campo.inicio)
                                    .arg(campo.inicio + campo.tamanho - 1)
                                    .arg(campo.tamanho)
                                    .arg(t));
}

QString CnabFormatarCampo(const CampoRemessa& campo, const ContextoRemessa& c)
{
    const int w = campo.tamanho;
    switch (campo.tipo) {
    case TipoCampo::Literal: return QString::fromUtf8(campo.texto);
    case TipoCampo::Brancos: return QString(w, QLatin1Char(' '));
    case TipoCampo::Zeros: return QString(w, QLatin1Char('0'));
    default: break;
    }
    const Dado d = campo.fonte(c);
    switch (campo.tipo) {
    case TipoCampo::N:
        CnabConferirNumero(c, campo, d.texto);
        return FormatarCampo(d.texto, w, false, QLatin1Char('0'));
    case TipoCampo::NFinal: return FormatarCampo(d.texto, w, false, QLatin1Char('0'));
    case TipoCampo::X: return FormatarCampo(d.texto, w, true, QLatin1Char(' '));
    case TipoCampo::Z: return FormatarCampo(d.texto, w, true, QLatin1Char('0'));
    case TipoCampo::B: return FormatarCampo(d.texto, w, false, QLatin1Char(' '));
    case TipoCampo::Data: return CnabDataTexto(d.data, w);
    case TipoCampo::DataOuZeros: return d.data.value == 0 ? QString(w, QLatin1Char('0')) : CnabDataTexto(d.data, w);
    case TipoCampo::Hora: return CnabHoraTexto(d.data);
    case TipoCampo::Valor: return CnabValorTexto(c, campo, d.valor);
    case TipoCampo::Codigo: return d.texto;
    default: return QString();
    }
}

bool CnabSoDigitos(QStringView s)
{
    for (QChar ch : s)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

// The number of a text of digits only, as QString::toLongLong reads it (0 when it does
// not fit), without making a copy of the text to read it.
qint64 CnabDigitos(QStringView s)
{
    quint64 n = 0;
    // Eighteen digits always fit: only a longer field needs the check on every digit.
    if (s.size() <= 18) {
        for (QChar ch : s) n = n * 10 + static_cast<quint64>(ch.unicode() - u'0');
        return static_cast<qint64>(n);
    }
    for (QChar ch : s) {
        const quint64 d = static_cast<quint64>(ch.unicode() - u'0');
        if (n > (static_cast<quint64>(std::numeric_limits<qint64>::max()) - d) / 10) return 0;
        n = n * 10 + d;
    }
    return static_cast<qint64>(n);
}

// Four characters at p that are all digits, and their number; false when any is not a
// digit. The four are checked and combined side by side in one 64-bit word: an amount of
// fifteen digits costs four steps instead of a chain of fifteen multiplications.
inline bool QuatroDigitos(const QChar* p, quint64& valor)
{
    static_assert(std::endian::native == std::endian::little, "the first character is the low lane");
    quint64 x;
    std::memcpy(&x, p, sizeof x);
    const quint64 v = x - 0x0030003000300030ull;
    // A digit leaves 0 to 9 in its 16 bits; anything else sets a bit from the eighth up in
    // its own lane, either here or once 0x76 is added (a lane below '0' borrows from the
    // next one, but is itself caught).
    if ((v | (v + 0x0076007600760076ull)) & 0xFF80FF80FF80FF80ull) return false;
    const quint64 pares = (v * 10 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    valor = (pares & 0xFFFF) * 100 + (pares >> 32);
    return true;
}

// Whether the text is digits only and, when it is, its number as CnabDigitos reads it: a
// return's amounts are checked and read in one pass over their digits.
bool CnabLerDigitos(QStringView s, qint64& n)
{
    if (s.size() > 18) {
        if (!CnabSoDigitos(s)) return false;
        n = CnabDigitos(s);
        return true;
    }
    quint64 v = 0;
    qsizetype i = 0;
    for (quint64 quatro = 0; i + 4 <= s.size(); i += 4) {
        if (!QuatroDigitos(s.data() + i, quatro)) return false;
        v = v * 10000 + quatro;
    }
    for (QChar ch : s.sliced(i)) {
        const auto d = static_cast<quint64>(ch.unicode()) - u'0';
        if (d > 9) return false;
        v = v * 10 + d;
    }
    n = static_cast<qint64>(v);
    return true;
}

// The same as an int, as QString::toInt reads it (0 when it does not fit).
int CnabInteiro(QStringView s)
{
    const qint64 n = CnabDigitos(s);
    return n > std::numeric_limits<int>::max() ? 0 : static_cast<int>(n);
}

// The field's text is the literal (UTF-8): compared in place when the literal is ASCII.
bool IgualAoLiteral(QStringView texto, const char* literal)
{
    qsizetype i = 0;
    for (; literal[i]; ++i) {
        const auto c = static_cast<unsigned char>(literal[i]);
        if (c >= 0x80) return texto == QString::fromUtf8(literal);
        if (i >= texto.size() || texto.at(i).unicode() != c) {
            while (literal[i] && static_cast<unsigned char>(literal[i]) < 0x80) ++i;
            return literal[i] ? texto == QString::fromUtf8(literal) : false;
        }
    }
    return i == texto.size();
}

// DataDoArquivo of a text of digits only, read where it stands. The dates of a return
// repeat from title to title (one due date, one credit date for a whole file): each date
// field keeps the last date it read with its digits, and the same digits give it again
// without the calendar.
bool DataDosDigitos(const CampoRetorno& campo, QStringView d, TDateTime& data)
{
    struct Ultima {
        const CampoRetorno* campo = nullptr;
        char16_t digitos[8];
        qsizetype tamanho = 0;
        bool valida = false;
        TDateTime data;
    };
    thread_local Ultima ultimas[8];
    Ultima& ultima = ultimas[(reinterpret_cast<uintptr_t>(&campo) / sizeof(CampoRetorno)) % std::size(ultimas)];
    const qsizetype n = d.size();
    const bool cabe = n <= qsizetype(std::size(ultima.digitos));
    if (cabe && ultima.campo == &campo && n == ultima.tamanho
        && std::memcmp(d.utf16(), ultima.digitos, size_t(n) * sizeof(char16_t)) == 0) {
        if (ultima.valida) data = ultima.data;
        return ultima.valida;
    }
    const int dia = CnabInteiro(d.mid(0, 2));
    const int mes = CnabInteiro(d.mid(2, 2));
    int ano = CnabInteiro(d.mid(4));
    if (n == 6) ano += ano > 69 ? 1900 : 2000;
    TDateTime lida;
    const bool valida = TryEncodeDate(ano, mes, dia, lida);
    if (valida) data = lida;
    if (cabe) {
        ultima.campo = &campo;
        std::memcpy(ultima.digitos, d.utf16(), size_t(n) * sizeof(char16_t));
        ultima.tamanho = n;
        ultima.valida = valida;
        ultima.data = lida;
    }
    return valida;
}

// The text without the white space at either end, as QStringView::trimmed gives it; a
// field that starts and ends with a printable ASCII character (nearly every one) is
// taken as it stands, without the call.
QStringView Aparado(QStringView t)
{
    if (t.isEmpty()) return t;
    const char16_t a = t.front().unicode(), z = t.back().unicode();
    if (a > u' ' && a < 0x7f && z > u' ' && z < 0x7f) return t;
    return t.trimmed();
}

bool CnabSoZeros(QStringView s, int tamanho)
{
    if (s.size() != tamanho) return false;
    for (QChar ch : s)
        if (ch != QLatin1Char('0')) return false;
    return true;
}

[[noreturn]] void CnabCampoInvalido(const CampoRetorno& campo, int linha, const QString& valor, const char* esperado)
{
    RecusarLinha(linha, QStringLiteral("campo %1 (posições %2 a %3): \"%4\" não é %5")
                            .arg(QString::fromUtf8(campo.nome))
                            .arg(campo.inicio)
                            .arg(campo.inicio + campo.tamanho - 1)
                            .arg(valor, QString::fromUtf8(esperado)));
}

// The value of a field by its kind; raises, naming the line, when it does not hold one.
// The field is checked and read where it stands in its line: a return of 100,000 titles
// has millions of fields, and a copy of each (and of its trimmed text) was most of the
// reading. Its text is copied out only by a destination that takes it, or for an error.
Lido CnabConverter(const CampoRetorno& campo, const QString& linha, int numeroLinha, QString* anterior = nullptr)
{
    const QStringView texto = QStringView(linha).mid(campo.inicio - 1, campo.tamanho);
    Lido r;
    r.texto = TextoLido(texto, anterior);
    const auto invalido = [&](const char* esperado) { CnabCampoInvalido(campo, numeroLinha, texto.toString(), esperado); };
    const bool aparar = campo.tipo == TipoLido::NumeroOuBrancos || campo.tipo == TipoLido::Inteiro
                     || campo.tipo == TipoLido::ValorAparado || campo.tipo == TipoLido::Data;
    const QStringView aparado = aparar ? Aparado(texto) : QStringView();
    switch (campo.tipo) {
    case TipoLido::Texto: break;
    case TipoLido::Literal:
        if (!IgualAoLiteral(texto, campo.nome))
            RecusarLinha(numeroLinha, QStringLiteral("posições %1 a %2: \"%3\" em lugar de \"%4\"")
                                          .arg(campo.inicio)
                                          .arg(campo.inicio + campo.tamanho - 1)
                                          .arg(texto.toString(), QString::fromUtf8(campo.nome)));
        break;
    case TipoLido::NumeroOuBrancos:
        if (aparado.isEmpty()) { r.numero = -1; break; }
        [[fallthrough]];
    case TipoLido::Numero:
        if (qint64 n = 0; CnabLerDigitos(texto, n)) r.numero = n > std::numeric_limits<int>::max() ? 0 : static_cast<int>(n);
        else invalido("um número");
        break;
    case TipoLido::Inteiro:
        if (aparado.isEmpty() || aparado.size() > 9 || !CnabSoDigitos(aparado)) invalido("um número");
        r.numero = CnabInteiro(aparado);
        break;
    case TipoLido::ValorAparado:
        if (qint64 n = 0; !aparado.isEmpty() && CnabLerDigitos(aparado, n)) r.valor = Currency::FromRaw(n * 100);
        else invalido("um valor em centavos");
        break;
    case TipoLido::Valor:
        if (qint64 n = 0; CnabLerDigitos(texto, n)) r.valor = Currency::FromRaw(n * 100);
        else invalido("um valor em centavos");
        break;
    case TipoLido::Data:
        if (aparado.isEmpty() || CnabSoZeros(texto, campo.tamanho)) break;
        if (!CnabSoDigitos(texto) || !DataDosDigitos(campo, texto, r.data)) invalido("uma data válida");
        break;
    }
    return r;
}

} // namespace

QString MontarRegistro(std::span<const CampoRemessa> Layout, int Comprimento, const ContextoRemessa& Contexto)
{
    QString registro;
    registro.reserve(Comprimento);
    for (const CampoRemessa& campo : Layout) {
        if (campo.inicio != registro.size() + 1)
            throw EInvalidOperation(QStringLiteral("Layout de registro com lacuna na posição %1").arg(registro.size() + 1));
        const QString texto = CnabFormatarCampo(campo, Contexto);
        if (texto.size() != campo.tamanho)
            throw EInvalidOperation(QStringLiteral("Campo %1 (posição %2) com %3 caracteres em lugar de %4")
                                        .arg(QString::fromUtf8(campo.texto)).arg(campo.inicio).arg(texto.size()).arg(campo.tamanho));
        registro += texto;
    }
    if (registro.size() != Comprimento)
        throw EInvalidOperation(QStringLiteral("Registro de %1 posições em lugar de %2").arg(registro.size()).arg(Comprimento));
    return registro;
}

void ConferirRegistro(std::span<const CampoRetorno> Layout, int Comprimento, const QString& Linha, int NumeroLinha)
{
    if (Linha.size() != Comprimento)
        RecusarLinha(NumeroLinha, QStringLiteral("o registro tem %1 caracteres, e não %2").arg(Linha.size()).arg(Comprimento));
    for (const CampoRetorno& campo : Layout) (void)CnabConverter(campo, Linha, NumeroLinha);
}

void LerRegistro(std::span<const CampoRetorno> Layout, const QString& Linha, ContextoRetorno& Contexto,
                 std::span<QString> Anteriores)
{
    const bool partilhar = Anteriores.size() == Layout.size();
    for (size_t i = 0; i < Layout.size(); ++i) {
        const CampoRetorno& campo = Layout[i];
        if (campo.destino) campo.destino(Contexto, CnabConverter(campo, Linha, 0, partilhar ? &Anteriores[i] : nullptr));
    }
}

void ConferirELerRegistro(std::span<const CampoRetorno> Layout, int Comprimento, const QString& Linha, int NumeroLinha,
                          ContextoRetorno& Contexto, std::span<QString> Anteriores, std::vector<Lido>& Lidos)
{
    if (Linha.size() != Comprimento)
        RecusarLinha(NumeroLinha, QStringLiteral("o registro tem %1 caracteres, e não %2").arg(Linha.size()).arg(Comprimento));
    const bool partilhar = Anteriores.size() == Layout.size();
    Lidos.resize(Layout.size());
    for (size_t i = 0; i < Layout.size(); ++i)
        Lidos[i] = CnabConverter(Layout[i], Linha, NumeroLinha, partilhar ? &Anteriores[i] : nullptr);
    for (size_t i = 0; i < Layout.size(); ++i)
        if (Layout[i].destino) Layout[i].destino(Contexto, Lidos[i]);
}

void GerarRemessa400(TgbCobranca& ACobranca, QStringList& Remessa, std::span<const CampoRemessa> Cabecalho,
                     std::span<const CampoRemessa> Detalhe, std::span<const CampoRemessa> Trailer,
                     const std::function<void(const TgbTitulo&)>& Conferir)
{
    Remessa.clear();
    const TgbTitulo& primeiro = ACobranca.Titulos.Items(0);
    Remessa.append(MontarRegistro(Cabecalho, 400, {ACobranca, primeiro, 0}));
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos.Items(i);
        Conferir(t);
        Remessa.append(MontarRegistro(Detalhe, 400, {ACobranca, t, i}));
    }
    Remessa.append(MontarRegistro(Trailer, 400, {ACobranca, primeiro, 0}));
}

void LerRetorno400(TgbCobranca& ACobranca, const QStringList& Retorno, std::span<const CampoRetorno> Cabecalho,
                   std::span<const CampoRetorno> Detalhe, TgbTitulo Trabalho)
{
    // A file cut short would lose its last title without a word: the last line is the
    // trailer, never read, so without it the reading stops before any title.
    if (Retorno.size() < 2 || !Retorno.last().startsWith(QLatin1Char('9')))
        RecusarLinha(static_cast<int>(Retorno.size()), QStringLiteral("falta o registro trailer (tipo 9) no fim do arquivo"));

    // The header goes straight to the batch and to the working title; every detail line
    // ("1") between it and the trailer is read into the working title and added at once,
    // so a bad line stops the reading and keeps the header's values and the titles read
    // before it. Other lines are passed over.
    ContextoRetorno contexto{ACobranca, Trabalho};
    std::vector<Lido> lidos;
    std::vector<QString> anterioresCabecalho(Cabecalho.size()), anteriores(Detalhe.size());
    ConferirELerRegistro(Cabecalho, 400, Retorno.first(), 1, contexto, anterioresCabecalho, lidos);
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        if (!Retorno.at(i).startsWith(QLatin1Char('1'))) continue;
        ConferirELerRegistro(Detalhe, 400, Retorno.at(i), i + 1, contexto, anteriores, lidos);
        ACobranca.Titulos.Insert(ACobranca.Titulos.Count(), std::make_unique<TgbTitulo>(Trabalho));
    }
}

int64_t Centavos(Currency Valor)
{
    const int64_t raw = Valor.Raw(); // 1/10000
    return raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
}

bool DataDoArquivo(const QString& Digitos, TDateTime& Data)
{
    const int dia = Digitos.mid(0, 2).toInt();
    const int mes = Digitos.mid(2, 2).toInt();
    int ano = Digitos.mid(4).toInt();
    if (Digitos.size() == 6) ano += ano > 69 ? 1900 : 2000;
    return TryEncodeDate(ano, mes, dia, Data);
}

void RecusarTitulo(const TgbTitulo& Titulo, const QString& Motivo)
{
    throw Exception(QStringLiteral("Título (Nosso número: %1 / Seu número: %2): %3")
                        .arg(Titulo.NossoNumero, Titulo.SeuNumero, Motivo));
}

void RecusarLinha(int NumeroLinha, const QString& Motivo)
{
    throw Exception(QStringLiteral("Linha %1 do retorno: %2").arg(NumeroLinha).arg(Motivo));
}

QString CodigoDaOcorrencia(std::span<const CodigoDe<TTipoOcorrencia>> Tabela, const TgbTitulo& Titulo)
{
    for (const CodigoDe<TTipoOcorrencia>& o : Tabela)
        if (o.valor == Titulo.TipoOcorrencia) return QString::fromLatin1(o.codigo);
    throw Exception(Format(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                           {Titulo.NossoNumero, Titulo.SeuNumero}));
}

void ConferirRetornoNaoVazio(const QStringList& Retorno)
{
    if (Retorno.isEmpty()) throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

} // namespace gbcnab

/*
 * Spells amounts in Portuguese by cutting the number into groups of three digits. ate999 names one
 * group, inteiro adds the scale words and joins the groups, and Text works in whole cents,
 * spelling the two currency parts apart. inteiro also reports whether the number ends on a group
 * of millions or larger, which Text needs to put "de" before the currency.
 */
#include "platform/print/Extenso.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QStringList>
#include <cmath>

namespace {
const char* kUnidades[] = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
                           "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete",
                           "dezoito", "dezenove"};
const char* kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* kCentenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                           "setecentos", "oitocentos", "novecentos"};

QString ate999(int n)
{
    // Exactly 100 is "cem"; above it the hundred is "cento", as in "cento e um".
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(kCentenas[n / 100]);
    const int r = n % 100;
    if (r >= 20) {
        partes << QString::fromUtf8(kDezenas[r / 10]);
        if (r % 10) partes << QString::fromUtf8(kUnidades[r % 10]);
    } else if (r > 0 || partes.isEmpty()) {
        // Zero is named only when it is the whole group: 0 gives "zero", 200 just "duzentos".
        partes << QString::fromUtf8(kUnidades[r]);
    }
    return partes.join(QStringLiteral(" e "));
}

// A group joins the rest with "e" when what follows is one group below a hundred or a
// round hundred ("mil e cem", "um milhão e quinhentos mil"), with a blank otherwise.
bool juntaComE(const std::vector<int>& grupos, size_t i)
{
    int naoZero = 0, valor = 0;
    for (size_t j = i + 1; j < grupos.size(); ++j)
        if (grupos[j]) {
            ++naoZero;
            valor = grupos[j];
        }
    // 21345 has 345 left after the thousands, so a blank; 1500000 has the one group 500, a round
    // hundred, so "e"; 1001001 has two groups left after the millions, so a blank.
    return naoZero == 1 && (valor < 100 || valor % 100 == 0);
}

QString inteiro(long long n, bool& exatoEmMilhao)
{
    static const char* sing[] = {"", "mil", "milhão", "bilhão", "trilhão"};
    static const char* plur[] = {"", "mil", "milhões", "bilhões", "trilhões"};
    exatoEmMilhao = false;
    if (n == 0) return QStringLiteral("zero");
    std::vector<int> grupos; // most significant first
    while (n > 0) {
        grupos.insert(grupos.begin(), int(n % 1000));
        n /= 1000;
    }
    // Five groups reach the trillions, the last scale word in the tables, so 10^15 and above are
    // refused.
    if (grupos.size() > 5) throw EConvertError(QStringLiteral("Valor grande demais para escrever por extenso."));
    QString out;
    for (size_t i = 0; i < grupos.size(); ++i) {
        const int g = grupos[i];
        if (!g) continue;
        const size_t escala = grupos.size() - 1 - i;
        QString parte;
        // One thousand is "mil", without "um" before it.
        if (escala == 1 && g == 1) parte = QStringLiteral("mil");
        else {
            parte = ate999(g);
            if (escala) parte += QLatin1Char(' ') + QString::fromUtf8(g == 1 ? sing[escala] : plur[escala]);
        }
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += parte;
        bool resto = false;
        for (size_t j = i + 1; j < grupos.size(); ++j) resto = resto || grupos[j];
        // The last group that is not zero settles the flag: 2000000 ends at scale 2 and sets it,
        // 2500000 ends at scale 1 and does not.
        if (resto) out += juntaComE(grupos, i) ? QStringLiteral(" e") : QString();
        else exatoEmMilhao = escala >= 2;
    }
    return out;
}
} // namespace

QString NumeroPorExtenso(long long n)
{
    bool exato;
    if (n < 0) return QStringLiteral("menos ") + inteiro(-n, exato);
    return inteiro(n, exato);
}

QString TExtenso::Text() const
{
    if (!std::isfinite(Value)) throw EConvertError(QStringLiteral("Valor inválido para escrever por extenso."));
    // Rounding to cents before splitting lets the carry through: 2.999 becomes 300 cents, so three
    // reais and no centavos.
    long long centavosTotal = std::llround(std::fabs(Value) * 100.0);
    const long long reais = centavosTotal / 100;
    const int centavos = int(centavosTotal % 100);
    const QString ms = MoedaSingular.trimmed(), mp = MoedaPlural.trimmed();
    const QString cs = CentavoSingular.trimmed(), cp = CentavoPlural.trimmed();
    QString out;
    // A zero amount is still written, as "zero reais", while 0.50 is only "cinquenta centavos".
    if (reais > 0 || centavos == 0) {
        bool exato = false;
        out = inteiro(reais, exato);
        const QString moeda = reais == 1 ? ms : mp;
        if (!moeda.isEmpty()) out += (exato ? QStringLiteral(" de ") : QStringLiteral(" ")) + moeda;
    }
    if (centavos > 0) {
        QString c = ate999(centavos);
        const QString nome = centavos == 1 ? cs : cp;
        if (!nome.isEmpty()) c += QLatin1Char(' ') + nome;
        out = out.isEmpty() ? c : out + QStringLiteral(" e ") + c;
    }
    // The sign follows the rounded amount, so -0.001 is written without "menos".
    if (Value < 0 && centavosTotal > 0) out = QStringLiteral("menos ") + out;
    return out;
}

QString ValorPorExtenso(double valor)
{
    TExtenso e;
    e.Value = valor;
    return e.Text();
}

// The stand-ins of the database functions the NF-e TXT run's statements call: the access
// key, the state's IBGE code, the state registration as printed, the invoice's CFOP
// codes joined and the ICMS totals of an entry; and the amounts in Spanish and English
// words the invoice layouts print.
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include <QtCore/QRegularExpression>
#include <cmath>

namespace StandIn {

namespace {

using NFeTxtLinha = QMap<QString, Variant>;

std::vector<NFeTxtLinha> NFeTxtConsulta(sqlite3* db, const QString& sql, const Variant& chave)
{
    return EmbeddedSql::QuerySql(db, OracleDialect::ToSqlite(sql), {{QStringLiteral("N"), chave}});
}

QString NFeTxtTexto(const NFeTxtLinha& r, const char* coluna)
{
    const Variant v = r.value(QString::fromLatin1(coluna));
    return v.IsNullOrEmpty() ? QString() : v.ToString();
}

double NFeTxtNumero(const NFeTxtLinha& r, const char* coluna)
{
    const Variant v = r.value(QString::fromLatin1(coluna));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

QString NFeTxtDigitos(QString t) { return t.remove(QRegularExpression(QStringLiteral("[^0-9]"))); }

// The distinct CFOP codes of an invoice's items in their order, joined by "/".
Variant NFeTxtCfops(sqlite3* db, const QString& sql, const Variant& chave)
{
    QStringList cfops;
    for (const NFeTxtLinha& r : NFeTxtConsulta(db, sql, chave)) {
        const QString c = NFeTxtDigitos(NFeTxtTexto(r, "CFOP"));
        if (!c.isEmpty() && !cfops.contains(c)) cfops << c;
    }
    return cfops.isEmpty() ? Variant(Null) : Variant(cfops.join(QLatin1Char('/')));
}


// A number from 0 to 999 in Spanish words; "uno" becomes "un" before a scale word.
QString NFeTxtEspanholAte999(int n, bool antesDeEscala)
{
    static const char* unidades[] = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez",
                                     "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
                                     "diecinueve", "veinte", "veintiuno", "veintidós", "veintitrés", "veinticuatro",
                                     "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static const char* dezenas[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    static const char* centenas[] = {"", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
                                     "setecientos", "ochocientos", "novecientos"};
    if (n == 100) return QStringLiteral("cien");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(centenas[n / 100]);
    const int r = n % 100;
    QString resto;
    if (r >= 30) {
        resto = QString::fromUtf8(dezenas[r / 10]);
        if (r % 10) resto += QStringLiteral(" y ") + QString::fromUtf8(unidades[r % 10]);
    } else if (r > 0) {
        resto = QString::fromUtf8(unidades[r]);
    }
    if (antesDeEscala && resto.endsWith(QStringLiteral("uno"))) resto.chop(1);
    if (resto == QStringLiteral("veintiun")) resto = QStringLiteral("veintiún");
    if (!resto.isEmpty()) partes << resto;
    return partes.join(QLatin1Char(' '));
}

QString NFeTxtEspanholInteiro(long long n)
{
    if (n == 0) return QStringLiteral("cero");
    const long long milhoes = n / 1000000, milhares = n / 1000 % 1000, resto = n % 1000;
    QStringList partes;
    if (milhoes == 1) partes << QStringLiteral("un millón");
    else if (milhoes > 1)
        partes << (milhoes < 1000 ? NFeTxtEspanholAte999(int(milhoes), true) : NFeTxtEspanholInteiro(milhoes)) + QStringLiteral(" millones");
    if (milhares == 1) partes << QStringLiteral("mil");
    else if (milhares > 1) partes << NFeTxtEspanholAte999(int(milhares), true) + QStringLiteral(" mil");
    if (resto) partes << NFeTxtEspanholAte999(int(resto), false);
    return partes.join(QLatin1Char(' '));
}

QString NFeTxtInglesAte999(int n)
{
    static const char* unidades[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                                     "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                     "eighteen", "nineteen"};
    static const char* dezenas[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    QStringList partes;
    if (n >= 100) partes << QString::fromLatin1(unidades[n / 100]) + QStringLiteral(" hundred");
    const int r = n % 100;
    if (r >= 20) partes << QString::fromLatin1(dezenas[r / 10]) + (r % 10 ? QLatin1Char('-') + QString::fromLatin1(unidades[r % 10]) : QString());
    else if (r > 0) partes << QString::fromLatin1(unidades[r]);
    return partes.join(QLatin1Char(' '));
}

QString NFeTxtInglesInteiro(long long n)
{
    if (n == 0) return QStringLiteral("zero");
    static const char* escalas[] = {"", " thousand", " million", " billion", " trillion"};
    QStringList partes;
    for (int e = 0; n > 0 && e < 5; ++e, n /= 1000)
        if (n % 1000) partes.prepend(NFeTxtInglesAte999(int(n % 1000)) + QString::fromLatin1(escalas[e]));
    return partes.join(QLatin1Char(' '));
}

// The amount in words in capitals, the cents after it as "NN/100" joined by the
// language's "con"/"and"; an amount without cents has only its words.
Variant NFeTxtExtenso(const Variant& valor, QString (*inteiro)(long long), const char* juncao)
{
    if (valor.IsNullOrEmpty()) return Variant(Null);
    const double v = valor.ToDouble();
    const long long centavos = std::llround(std::fabs(v) * 100.0);
    QString texto = inteiro(centavos / 100);
    if (centavos % 100) texto += QStringLiteral(" %1 %2/100").arg(QLatin1String(juncao)).arg(centavos % 100, 2, 10, QLatin1Char('0'));
    return Variant(texto.toUpper());
}

} // namespace

void RegisterNFeTxtRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // codigo_uf_ibge(uf): the state's code from the states table.
    RegisterRoutine(db, QStringLiteral("NORVA.CODIGO_UF_IBGE"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto r = NFeTxtConsulta(h, QStringLiteral("SELECT CODIGO_IBGE FROM NORVA_MAT.ESTADO WHERE UF = :N"), a[0]);
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("CODIGO_IBGE"));
    });
    // completar_ie(ie, uf): the registration's digits (the demo's states need no padding);
    // "ISENTO" and other words stay as they are.
    RegisterRoutine(db, QStringLiteral("NORVA.COMPLETAR_IE"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString ie = a[0].ToString().trimmed();
        const QString digitos = NFeTxtDigitos(ie);
        return Variant(digitos.isEmpty() ? ie : digitos);
    });
    // chave_acesso_nfe(invoice, 'S' | 'E'): the electronic document's key when it has one,
    // else a key built from the company, the date, the series and the number.
    RegisterRoutine(db, QStringLiteral("NORVA_MAT.CHAVE_ACESSO_NFE"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const bool entrada = !a[1].IsNullOrEmpty() && a[1].ToString() == QLatin1String("E");
        const QString sql = entrada
            ? QStringLiteral("SELECT N.NOTA_ENTRADA NUMERO, N.SERIE, N.DATA_EMISSAO, E.CGC, ES.CODIGO_IBGE, NF.CHAVE_ACESSO "
                             "FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES, NORVA_NFE.NOTA_FISCAL NF "
                             "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND ES.UF(+) = E.UF "
                             "AND NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL")
            : QStringLiteral("SELECT N.NOTA_SAIDA NUMERO, N.SERIE, N.DATA_EMISSAO, E.CGC, ES.CODIGO_IBGE, NF.CHAVE_ACESSO "
                             "FROM NORVA_MAT.NOTA_SAIDA N, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES, NORVA_NFE.NOTA_FISCAL NF "
                             "WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND ES.UF(+) = E.UF "
                             "AND NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL");
        const auto r = NFeTxtConsulta(h, sql, a[0]);
        if (r.empty()) return Variant(Null);
        if (NFeTxtTexto(r.front(), "CHAVE_ACESSO").size() == 44) return Variant(NFeTxtTexto(r.front(), "CHAVE_ACESSO"));
        const int serie = static_cast<int>(NFeTxtNumero(r.front(), "SERIE"));
        return Variant(AccessKey(static_cast<int>(NFeTxtNumero(r.front(), "CODIGO_IBGE")), NFeTxtNumero(r.front(), "DATA_EMISSAO"),
                                 NFeTxtDigitos(NFeTxtTexto(r.front(), "CGC")), QStringLiteral("55"), serie > 0 ? serie : 1,
                                 static_cast<qint64>(NFeTxtNumero(r.front(), "NUMERO")), 1, static_cast<qint64>(a[0].ToDouble())));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.CONCATENA_CFOP_SAIDA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        // An invoice item carries its CFOP as its nature-of-operation code.
        return NFeTxtCfops(h, QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO CFOP FROM NORVA_VEN.ITEM_SAIDA_PRODUTO "
                                             "WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY ID_ITEM_SAIDA_PRODUTO"), a[0]);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_MAT.CONCATENA_CFOP_ENTRADA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        return NFeTxtCfops(h, QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO CFOP FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                                             "ORDER BY SEQUENCIAL_ITEM_ENTRADA"), a[0]);
    });
    // The ICMS totals of an entry are the sums of its items.
    static const struct {
        const char* nome;
        const char* coluna;
    } totais[] = {{"NORVA_MAT.F_BASE_ICMS", "BASE_CALCULO_ICMS"},
                  {"NORVA_MAT.F_VALOR_ICMS", "VALOR_ICMS_NFE"},
                  {"NORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", "BASE_CALCULO_ICMS_ST"},
                  {"NORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", "VALOR_ICMS_ST"},
                  {"NORVA_MAT.F_VALOR_IPI", "VALOR_IPI"}};
    for (const auto& t : totais) {
        const QString sql = QStringLiteral("SELECT NVL(SUM(%1), 0) V FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N")
                                .arg(QLatin1String(t.coluna));
        RegisterRoutine(db, QLatin1String(t.nome), 1, [sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(0.0);
            return NFeTxtConsulta(h, sql, a[0]).front().value(QStringLiteral("V"));
        });
    }
    // The entry's ICMS rate is its items' highest; its nature of operation (the code printed
    // and the nature whose name is printed) that of its first item.
    RegisterRoutine(db, QStringLiteral("NORVA_MAT.F_ALIQUOTA_ICMS"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(0.0);
        return NFeTxtConsulta(h, QStringLiteral("SELECT NVL(MAX(ALIQUOTA_ICMS_NFE), 0) V FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), a[0])
            .front()
            .value(QStringLiteral("V"));
    });
    for (const char* nome : {"NORVA_MAT.F_NATUREZA_OPERACAO", "NORVA_MAT.NATUREZA_DEVOLUCAO"})
        RegisterRoutine(db, QLatin1String(nome), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant();
            const auto r = NFeTxtConsulta(h, QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO V FROM NORVA_MAT.ITEM_ENTRADA "
                                                            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY SEQUENCIAL_ITEM_ENTRADA"), a[0]);
            return r.empty() ? Variant() : r.front().value(QStringLiteral("V"));
        });
    // extenso_espanhol / extenso_ingles(amount, index): the layouts' amount in words; the
    // index names the currency on the server, the stand-in writes the bare amount.
    RegisterRoutine(db, QStringLiteral("NORVA.EXTENSO_ESPANHOL"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        return NFeTxtExtenso(a[0], NFeTxtEspanholInteiro, "con");
    });
    RegisterRoutine(db, QStringLiteral("NORVA.EXTENSO_INGLES"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        return NFeTxtExtenso(a[0], NFeTxtInglesInteiro, "and");
    });
}

} // namespace StandIn

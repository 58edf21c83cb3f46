// The stand-ins of the database functions the NF-e TXT run's statements call: the access
// key, the state's IBGE code, the state registration as printed, the invoice's CFOP
// codes joined and the ICMS totals of an entry.
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include <QtCore/QRegularExpression>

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
        return NFeTxtCfops(h, QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO CFOP FROM NORVA_VEN.ITEM_SAIDA_PRODUTO "
                                             "WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY ID_ITEM_SAIDA_PRODUTO"), a[0]);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_MAT.CONCATENA_CFOP_ENTRADA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        return NFeTxtCfops(h, QStringLiteral("SELECT CFOP FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                                             "ORDER BY SEQUENCIAL_ITEM_ENTRADA"), a[0]);
    });
    // The ICMS totals of an entry are the sums of its items.
    static const struct {
        const char* nome;
        const char* coluna;
    } totais[] = {{"NORVA_MAT.F_BASE_ICMS", "BASE_ICMS"},
                  {"NORVA_MAT.F_VALOR_ICMS", "VALOR_ICMS"},
                  {"NORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", "BASE_ICMS_ST"},
                  {"NORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", "VALOR_ICMS_ST"}};
    for (const auto& t : totais) {
        const QString sql = QStringLiteral("SELECT NVL(SUM(%1), 0) V FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N")
                                .arg(QLatin1String(t.coluna));
        RegisterRoutine(db, QLatin1String(t.nome), 1, [sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(0.0);
            return NFeTxtConsulta(h, sql, a[0]).front().value(QStringLiteral("V"));
        });
    }
}

} // namespace StandIn

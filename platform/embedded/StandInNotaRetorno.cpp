// The stand-ins of the database routines behind the invoices keyed by hand for a load
// list (the NF-e number, the counts of a list's invoices and orders) and behind the
// storage-return import of a load list (the line and total validation, the posting of
// the shipment and its undo).
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include <QtCore/QHash>

namespace StandIn {
namespace {
using EmbeddedSql::BoundValues;
using EmbeddedSql::ProcedureCall;

// The first value of a query; each text is translated once (a return file validates
// every one of its lines).
Variant Um(sqlite3* h, const QString& sql, const BoundValues& v)
{
    static QHash<QString, QString> traduzidas;
    auto it = traduzidas.find(sql);
    if (it == traduzidas.end()) it = traduzidas.insert(sql, OracleDialect::ToSqlite(sql));
    // Only the first value is read: no row of names is made for it.
    return EmbeddedSql::FirstValue(h, *it, v, Variant(Null));
}

// The first value of a statement already translated, for the look-ups run for every line
// of a file: each keeps its translation where it is written.
Variant UmTraduzido(sqlite3* h, const QString& traduzido, const BoundValues& v)
{
    return EmbeddedSql::FirstValue(h, traduzido, v, Variant(Null));
}

double Numero(const Variant& v) { return v.IsNullOrEmpty() ? 0 : v.ToDouble(); }

Variant Argumento(const ProcedureCall& c, size_t i) { return i < c.args.size() ? c.args[i] : Variant(Null); }

double Romaneio(const ProcedureCall& c, const char* rotina)
{
    if (c.args.empty() || c.args[0].IsNullOrEmpty())
        throw EDatabaseError(QStringLiteral("ORA-20001: %1: romaneio não informado.").arg(QString::fromUtf8(rotina)));
    return c.args[0].ToDouble();
}

void Divergencia(ProcedureCall& c, double romaneio, const char* tipo, const QString& descricao)
{
    c.Exec(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO_DIVERGENCIA (ID_ROMANEIO_DIVERGENCIA, SEQUENCIAL_ROMANEIO, TIPO, DESCRICAO) "
                          "VALUES (NORVA_VEN.SQ_ROMANEIO_DIVERGENCIA.NEXTVAL, :R, :T, :D)"),
           {{QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("T"), Variant(QString::fromLatin1(tipo))}, {QStringLiteral("D"), Variant(descricao)}});
}

// VALIDA_ARQUIVO_REMESSA: a line (totals switch 0) must name an order of the list and a
// product of the catalogue (obligatory 'O' otherwise); a total (switch 1) that differs
// from what the list shipped of the product on the order is recorded as a warning ('A').
void ValidaArquivoRemessa(ProcedureCall& c)
{
    if (c.args.size() != 14)
        throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'VALIDA_ARQUIVO_REMESSA'"));
    const double romaneio = Romaneio(c, "VALIDA_ARQUIVO_REMESSA");
    const QString pedido = Argumento(c, 1).IsNullOrEmpty() ? QString() : Argumento(c, 1).ToString().trimmed();
    const QString produto = Argumento(c, 3).IsNullOrEmpty() ? QString() : Argumento(c, 3).ToString().trimmed();
    const bool totais = Numero(Argumento(c, 12)) == 1;
    const BoundValues v{{QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("P"), Variant(pedido)}, {QStringLiteral("C"), Variant(produto)}};
    if (!totais) {
        static const QString kPedidoDaLista = OracleDialect::ToSqlite(
            QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R AND TO_CHAR(SEQUENCIAL_PEDIDO) = LTRIM(:P, '0')"));
        static const QString kProdutoCadastrado = OracleDialect::ToSqlite(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C"));
        const QString linha = Argumento(c, 7).IsNullOrEmpty() ? QString() : Argumento(c, 7).ToString();
        if (Numero(UmTraduzido(c.db, kPedidoDaLista, v)) == 0)
            Divergencia(c, romaneio, "O", QStringLiteral("Linha %1: o pedido %2 não pertence ao romaneio.").arg(linha, pedido));
        if (Numero(UmTraduzido(c.db, kProdutoCadastrado, v)) == 0)
            Divergencia(c, romaneio, "O", QStringLiteral("Linha %1: o produto %2 não está cadastrado.").arg(linha, produto));
        return;
    }
    const double expedido = Numero(Um(c.db, QStringLiteral("SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO P "
                                                           "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :C "
                                                           "AND TO_CHAR(I.SEQUENCIAL_PEDIDO) = LTRIM(:P, '0')"),
                                      v));
    const double arquivo = Numero(Argumento(c, 8));
    if (arquivo != expedido)
        Divergencia(c, romaneio, "A", QStringLiteral("Pedido %1: o arquivo traz %2 do produto %3 e o romaneio expediu %4.")
                                          .arg(pedido, QString::number(arquivo), produto, QString::number(expedido)));
}
} // namespace

void RegisterInvoiceGenerationRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // GERAR_NUMERO_NFE(empresa, tipo): the company's next NF-e number, from the numbering the
    // billing run uses.
    RegisterRoutine(db, QStringLiteral("NORVA_MAT.GERAR_NUMERO_NFE"), 2, [](sqlite3* h, const std::vector<Variant>&) -> Variant {
        return Um(h, QStringLiteral("SELECT NORVA_MAT.SQ_NUMERO_NOTA_SAIDA.NEXTVAL FROM DUAL"), {});
    });
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.QUANTIDADE_NOTAS_ROMANEIO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        return Um(h, QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO, 'G') <> 'C'"),
                  {{QStringLiteral("R"), a[0]}});
    });
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        return Um(h, QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"), {{QStringLiteral("R"), a[0]}});
    });
}

void RegisterStorageReturnProcedures()
{
    using EmbeddedSql::RegisterProcedure;
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA"), ValidaArquivoRemessa);
    // IMPORTACAO_REMESSA(romaneio): the warehouse's shipment posted: the list is shipped.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA"), [](ProcedureCall& c) {
        c.Exec(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = :R"),
               {{QStringLiteral("R"), Variant(Romaneio(c, "IMPORTACAO_REMESSA"))}});
    });
    // DESFAZER_IMPORTACAO_REMESSA(romaneio): the file, its inconsistencies and the posting go.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA"), [](ProcedureCall& c) {
        const BoundValues v{{QStringLiteral("R"), Variant(Romaneio(c, "DESFAZER_IMPORTACAO_REMESSA"))}};
        c.Exec(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :R"), v);
        c.Exec(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = NULL, EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = :R"), v);
    });
}

} // namespace StandIn

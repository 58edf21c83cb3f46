// A warehouse's return file of 2,000 and of 10,000 lines imported into a load list of the embedded
// demo database through the load-list editor (the file stored, every line validated by
// the database routine and written to the work table, the totals validated, the shipment
// posted, one transaction), against the same work as raw SQLite statements: the blob
// update, per line the routine's two look-ups and the work-table insert, the totals
// query with its per-row look-up and the posting, prepared once, in one transaction.
#include "benchmarks/BenchTela.h"
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <map>

namespace {


// The fixture both benchmarks share: demo database, scripted dialogs, the two import files and the
// open screens. The database is declared first, so it is destroyed last, after the screens that
// work on it.
struct Importacao {
    DemoEmbutido demo;
    ScriptedDialogs dialogs;
    Dialogs* anteriores = nullptr;
    std::unique_ptr<TF_Faturamento> tela;
    std::unique_ptr<TF_Faturamento_Detalhe_Romaneio> editor;
    std::map<int, QString> arquivos; // by its number of lines

    // The order matters: the layout and list rows go in before the screen runs its query, and the
    // list is located before the editor is built on the screen's context.
    Importacao()
    {
        dialogs.OnUnexpected = [](const QString& p) { fprintf(stderr, "unexpected dialog: %s\n", qPrintable(p)); };
        dialogs.Allow(QStringLiteral("Arquivo Importado com Sucesso!"));
        anteriores = Dialogs::Install(&dialogs);
        // The layout counts positions from 1 and its fields touch: 1+8=9, 9+6=15, 15+5=20,
        // 20+8=28, and 28+12 ends the line at 39 characters. The file written below must keep
        // these widths.
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, ID_ENTIDADE, ID_LAYOUT_INTEGRACAO_RET_FAT) "
                 "VALUES (1, 'ARMAZEM FRIO SUL', 201, 7)",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_INTEGRACAO, DESCRICAO) VALUES (70, 7, 'ITENS')",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO) "
                 "VALUES (70, 'SEQUENCIAL_PEDIDO', 1, 8)",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO) "
                 "VALUES (70, 'CODIGO_PRODUTO', 9, 6)",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO) "
                 "VALUES (70, 'QUANTIDADE', 15, 5)",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO) "
                 "VALUES (70, 'PESO', 20, 8)",
                 "INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO) "
                 "VALUES (70, 'CODIGO_BARRA', 28, 12)",
                 "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (600, 3456, 1)",
                 "UPDATE NORVA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 1, SEQUENCIAL_NOTA_ENTRADA = 600 "
                 "WHERE SEQUENCIAL_ROMANEIO = 1001"})
            demo.Executa(QString::fromUtf8(sql));
        // Every line a box of one of the list's products on its order; the totals match
        // what the list shipped (12 of 10010 on 2001, 6 of 10020 on 2002) only by chance.
        for (const int linhas : {2000, 10000}) {
            const QString arquivo = arquivos[linhas] = demo.Caminho(QStringLiteral("retorno%1.txt").arg(linhas));
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            for (int i = 0; i < linhas; ++i) {
                const bool primeiro = i % 2 == 0;
                // Line i=3 reads 00002002, 010020, then 1 padded with blanks to 5, 10.75 padded to
                // 8, and 000000000003. Every quantity is 1, so 2,000 lines add up to 1,000 per
                // order.
                f.write(QStringLiteral("%1%2%3%4%5\r\n")
                            .arg(primeiro ? QStringLiteral("00002001") : QStringLiteral("00002002"))
                            .arg(primeiro ? QStringLiteral("010010") : QStringLiteral("010020"))
                            .arg(1, 5)
                            .arg(QString::number(10 + (i % 7) * 0.25, 'f', 2), 8)
                            .arg(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))
                            .toLatin1());
            }
            f.close();
        }
        tela = std::make_unique<TF_Faturamento>(Application);
        tela->Show();
        tela->cbAptosFaturar->Checked(true);
        tela->cbPendentes->Checked(true);
        tela->b_executaClick(nullptr);
        // The editor is meant to work on list 1001, so the cursor is put there first. A miss is
        // only reported and the run goes on.
        if (!tela->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0))) fprintf(stderr, "demo list 1001 not found\n");
        editor = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(tela.get(), &tela->Contexto);
    }
    ~Importacao()
    {
        // The editor holds a pointer to the screen's Contexto, so it goes first. The earlier
        // dialogs return last, so that a dialog raised while the screens close still meets the
        // scripted ones.
        editor.reset();
        tela.reset();
        Dialogs::Install(anteriores);
    }
    // The import undone (the routine's own rows and the file), as the editor's undo does.
    void Desfaz()
    {
        // Run with the clock paused before each iteration, so every import starts from an empty
        // work table instead of adding to the lines of the one before.
        demo.Executa(QStringLiteral("BEGIN norva_ven.pkg_romaneio.desfazer_importacao_remessa(1001); END;"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM"));
    }
};

// Built on first use by Demo() and not as a plain global, whose constructor would open screens
// before main had started.
std::unique_ptr<Importacao> importacao;
Importacao& Demo()
{
    if (!importacao) importacao = std::make_unique<Importacao>();
    return *importacao;
}

void BM_ImportaRetorno(benchmark::State& state)
{
    Importacao& d = Demo();
    // at() throws for a size the constructor wrote no file for, so a new Arg here needs the same
    // number in its list.
    const QString arquivo = d.arquivos.at(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        d.Desfaz();
        state.ResumeTiming();
        d.editor->ImportaArquivoRetorno(arquivo);
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_ImportaRetorno)->Arg(2000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Owns one prepared statement for the length of a scope, so it can be bound and run many times and
// is finalized at the end.
struct Instrucao {
    sqlite3_stmt* st = nullptr;
    Instrucao(sqlite3* h, const char* sql)
    {
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(h));
    }
    ~Instrucao() { sqlite3_finalize(st); }
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which lets callers pass temporaries
    // such as a trimmed slice of a line. Parameters count from 1.
    void Texto(int i, const QByteArray& t) { sqlite3_bind_text(st, i, t.constData(), t.size(), SQLITE_TRANSIENT); }
    // The first column of the first row, or 0 without a row. The reset is needed before the next
    // bind, which SQLite refuses on a statement still in the middle of a run.
    double Um()
    {
        double v = 0;
        if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_double(st, 0);
        sqlite3_reset(st);
        return v;
    }
    void Executa()
    {
        sqlite3_step(st);
        sqlite3_reset(st);
    }
};

void BM_InstrucoesCruas(benchmark::State& state)
{
    Importacao& d = Demo();
    const QString arquivo = d.arquivos.at(int(state.range(0)));
    // The demo's own connection, so both benchmarks work on the same data. The NVL used below is
    // not built into SQLite and has to be registered on this connection.
    sqlite3* h = d.demo.Conexao->Handle();
    for (auto _ : state) {
        state.PauseTiming();
        d.Desfaz();
        state.ResumeTiming();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        // One transaction spares a commit per line. The inner block closes before the COMMIT, so
        // all its statements are finalized by then.
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        {
            // The quoted name, dot included, is one SQLite table name, not a schema and a table.
            Instrucao blob(h, "UPDATE \"NORVA_VEN.ROMANEIO\" SET ARQUIVO_IMPORTADO = ? WHERE SEQUENCIAL_ROMANEIO = 1001");
            sqlite3_bind_blob(blob.st, 1, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
            blob.Executa();
            // The file pads the order with zeros: LTRIM turns 00002001 into 2001 to match the
            // stored number as text.
            Instrucao pedido(h, "SELECT COUNT(*) FROM \"NORVA_VEN.PEDIDO\" WHERE SEQUENCIAL_ROMANEIO = 1001 AND CAST(SEQUENCIAL_PEDIDO AS TEXT) = LTRIM(?, '0')");
            Instrucao produto(h, "SELECT COUNT(*) FROM \"NORVA_VEN.PRODUTO\" WHERE CODIGO_PRODUTO = ?");
            Instrucao insere(h, "INSERT INTO \"NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM\" (CODIGO_PRODUTO, QUANTIDADE, PESO, CODIGO_BARRAS, SEQUENCIAL_PEDIDO) "
                                "VALUES (?, ?, ?, ?, ?)");
            for (const QByteArray& linha : bytes.split('\n')) {
                // Drops the empty piece after the last line break. 27 is 8+6+5+8, the end of the
                // weight; a line without a bar code still passes.
                if (linha.size() < 27) continue;
                const QByteArray ped = linha.mid(0, 8).trimmed();
                // Offsets here count from 0, one less than in the layout. Going through a number
                // strips the zeros: 010010 becomes 10010.
                const QByteArray prod = QByteArray::number(linha.mid(8, 6).trimmed().toDouble(), 'f', 0);
                pedido.Texto(1, ped);
                produto.Texto(1, prod);
                benchmark::DoNotOptimize(pedido.Um() + produto.Um());
                insere.Texto(1, prod);
                sqlite3_bind_double(insere.st, 2, linha.mid(14, 5).trimmed().toDouble());
                sqlite3_bind_double(insere.st, 3, linha.mid(19, 8).trimmed().toDouble());
                insere.Texto(4, linha.mid(27, 12).trimmed());
                insere.Texto(5, ped);
                insere.Executa();
            }
            // The files give two groups, one per product and order, so the look-up below runs
            // twice whatever the number of lines.
            Instrucao totais(h, "SELECT CODIGO_PRODUTO, SEQUENCIAL_PEDIDO, SUM(QUANTIDADE) FROM \"NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM\" "
                                "GROUP BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO ORDER BY 1, 2");
            Instrucao expedido(h, "SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM \"NORVA_VEN.ITEM_PEDIDO\" I JOIN \"NORVA_VEN.PRODUTO\" P "
                                  "ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE P.CODIGO_PRODUTO = ? AND CAST(I.SEQUENCIAL_PEDIDO AS TEXT) = LTRIM(?, '0')");
            while (sqlite3_step(totais.st) == SQLITE_ROW) {
                // Copied because the column's text is valid only until totais steps again.
                sqlite3_bind_text(expedido.st, 1, reinterpret_cast<const char*>(sqlite3_column_text(totais.st, 0)), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(expedido.st, 2, reinterpret_cast<const char*>(sqlite3_column_text(totais.st, 1)), -1, SQLITE_TRANSIENT);
                benchmark::DoNotOptimize(expedido.Um() - sqlite3_column_double(totais.st, 2));
            }
            Instrucao posta(h, "UPDATE \"NORVA_VEN.ROMANEIO\" SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 1001");
            posta.Executa();
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["lines"] = double(state.range(0));
}
// The same sizes and iterations as the import, so the results pair up line by line.
BENCHMARK(BM_InstrucoesCruas)->Arg(2000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The callback destroys the fixture explicitly; left alone, the global would live until after
    // main returns.
    return ExecutaBenchmarksComTela(argc, argv, [] { importacao.reset(); });
}

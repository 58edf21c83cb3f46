#pragma once
// What the tests of the owner-and-printer editions (returns, loose invoices) share: the
// recording printer with its set-up taken, the caller's context, the text placed at a
// place of a page, and a page against its golden file with the server's clock masked.
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include "support/PaginaOuro.h"
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

struct EdicaoGravadaTeste {
    EdicaoGravadaTeste() { rd.SetSaida(gravador); }

    // The text placed at that row and column of a page of the last job (the last one
    // placed there wins); empty when nothing was.
    QString Em(int pagina, int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    // The page against <pastaOuro>/<nome>.txt, the times (the server's clock at the run)
    // masked.
    void ComparaComOuro(const QString& pastaOuro, const QString& nome, int pagina = 1) const
    {
        QStringList linhas = gravador->PaginaComoTexto(pagina);
        for (QString& l : linhas) l.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mi:ss"));
        ComparaPaginaComOuro(pastaOuro, nome, linhas);
    }

    TRDprint rd;
    std::shared_ptr<TRDGravador> gravador = std::make_shared<TRDGravador>();
    TContextoImpressao contexto;
};

// Every update of `tabela` on the stand-in fails while `quando` holds (empty: always), as
// the real database refuses a locked row; DROP TRIGGER FALHA lifts it.
inline void FalhaAoAtualizar(sqlite3* banco, const QString& tabela, const QString& quando = QString())
{
    const QString sql = QStringLiteral("CREATE TRIGGER FALHA BEFORE UPDATE ON \"%1\" %2 BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END;")
                            .arg(tabela, quando.isEmpty() ? QString() : QStringLiteral("WHEN ") + quando);
    ASSERT_EQ(sqlite3_exec(banco, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

/*
 * Sets up a scripted three-row city table and a cached-update query whose insert, update and
 * delete texts match the scripted answers. Rights and table replies are registered first, then the
 * query is configured but not opened, so opening it is left to the test.
 */
#pragma once
// A scripted table of cities and the cached-update query over it that the framework
// tests hand to their screens.
#include "framework/bases/C_BaseTela.h"
#include "platform/db/Query.h"
#include "support/ScriptedDatabase.h"
#include <memory>

inline const QString kSQLCidades = QStringLiteral("SELECT CODIGO, NOME, UF FROM NORVA.CIDADE");

struct CidadesScript {
    ScopedScriptedDatabase db;
    std::unique_ptr<TUpdateSQL> upd = std::make_unique<TUpdateSQL>();
    std::unique_ptr<TQuery> q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));

    explicit CidadesScript(int noInsert = 0, int noUpdate = 0, int noDelete = 0)
    {
        Direitos(noInsert, noUpdate, noDelete);
        db->OnContaining("FROM NORVA.CIDADE")
            .Returns({Col("CODIGO", ftFloat), Col("NOME", ftString, 40), Col("UF", ftString, 2)},
                     {{1.0, "CURITIBA", "PR"}, {2.0, "LONDRINA", "PR"}, {3.0, "JOINVILLE", "SC"}});
        db->OnContaining("INSERT INTO NORVA.CIDADE").Affects(1);
        db->OnContaining("UPDATE NORVA.CIDADE").Affects(1);
        db->OnContaining("DELETE FROM NORVA.CIDADE").Affects(1);
        upd->InsertSQL.Add("INSERT INTO NORVA.CIDADE (CODIGO, NOME, UF) VALUES (:CODIGO, :NOME, :UF)");
        upd->ModifySQL.Add("UPDATE NORVA.CIDADE SET NOME = :NOME, UF = :UF WHERE CODIGO = :OLD_CODIGO");
        upd->DeleteSQL.Add("DELETE FROM NORVA.CIDADE WHERE CODIGO = :OLD_CODIGO");
        q->Name("Q_Cidade");
        q->SQL.Add(kSQLCidades);
        q->CachedUpdates(true);
        q->UpdateObject(upd.get());
    }
    // The query was given a raw pointer to upd, so it is destroyed first, while the update object
    // and the scripted database still exist.
    ~CidadesScript() { q.reset(); }
    // A 1 takes a right away: Direitos(0, 1, 0) leaves insert and delete allowed and refuses
    // changes.
    void Direitos(int noInsert, int noUpdate, int noDelete)
    {
        db->On(QString::fromUtf8(kSQLDireitosTela))
            .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)},
                     {{double(noInsert), double(noUpdate), double(noDelete)}});
    }
};

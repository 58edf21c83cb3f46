#pragma once
// What the load-list editor's units and its dialogs share: an editable grid query wired
// to its update object, data source and view, and a child query's change applied at once.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include <QtCore/QString>

namespace romaneio {

// The query (named when `nome` is given) with its statement in cached updates through `u`,
// shown by `view` through `ds`.
inline void LigaGradeEditavel(TQuery& q, TUpdateSQL& u, TDataSource& ds, TcxGridDBTableView* view, const char* nome, const char* sql,
                              const QString& insere, const QString& modifica, const QString& exclui)
{
    if (nome) q.Name(QString::fromUtf8(nome));
    q.SQL.Text(QString::fromUtf8(sql));
    q.CachedUpdates(true);
    u.InsertSQL.Text(insere);
    u.ModifySQL.Text(modifica);
    u.DeleteSQL.Text(exclui);
    q.UpdateObject(&u);
    ds.DataSet(&q);
    view->DataController.DataSource(&ds);
}

} // namespace romaneio

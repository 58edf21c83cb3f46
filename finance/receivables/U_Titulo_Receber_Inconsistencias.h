#pragma once
// TF_Titulo_Receber_Inconsistencias: "Detalhes Inconsistência", the read-only list of
// the inconsistencies recorded for the titles list's current title, in the order they
// were recorded.
#include "framework/bases/C_DetailGrid7.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Titulo_Receber_Novo;
class TcxGrid;
class TcxGridDBTableView;

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    NF_CLASS(TF_Titulo_Receber_Inconsistencias, TCF_DetailGrid7)
public:
    explicit TF_Titulo_Receber_Inconsistencias(TF_Titulo_Receber_Novo& tela);

    TQuery Q_Inconsistencias{kDataBase};
    TDataSource DS_Inconsistencias;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    void FormShow(TObject* Sender);

private:
    TF_Titulo_Receber_Novo& tela_;
};

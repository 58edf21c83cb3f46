#pragma once
// TF_DocumentosInconsistentes: "Documentos Inconsistentes", the invoices of a company's
// billing date behind one count of the billing screen's dashboard. The caller switches
// the optional criteria of Q_DocumentosInconsistentes, sets CODIGO_EMPRESA and
// DATA_FATURAMENTO, opens it and shows the form when it has rows. "Exibir Notas"
// hands the load lists of the rows to the billing screen's search (key 99 of
// NORVA.CLAUSULA_IN) and closes.
#include "framework/dialogs/C_Consult_Form5.h"
#include <memory>

class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
    NF_CLASS(TF_DocumentosInconsistentes, TF_Consult_Form5)
public:
    explicit TF_DocumentosInconsistentes(TComponent* owner = nullptr);
    ~TF_DocumentosInconsistentes() override;

    // The names of every optional criterion of Q_DocumentosInconsistentes.
    static QStringList Criterios();

    std::unique_ptr<TQuery> Q_DocumentosInconsistentes;
    std::unique_ptr<TDataSource> DS_DocumentosInconsistentes;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    void B_LocalizaClick(TObject* Sender) override;
};

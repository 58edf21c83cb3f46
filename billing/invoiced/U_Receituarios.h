#pragma once
// TF_Receituarios: "Receituarios", the agronomic prescriptions of the invoices listed
// under key 1; the chosen ones go under key 0 and print through the billed-invoice
// screen (Imprime_Receituario) on the pre-printed form.
#include "framework/bases/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QStringList>

class TDataSet;
class TRDprint;
class TF_Nota_Faturada;

class TF_Receituarios : public TF_Single_Form {
    NF_CLASS(TF_Receituarios, TF_Single_Form)
public:
    explicit TF_Receituarios(TComponent* owner);
    ~TF_Receituarios() override;

    TQuery Q_ReceituarioB{kDataBase};
    TDataSource* DS_ReceituarioB = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* btSelecionaTodos = nullptr;
    TSpeedButton* b_imprimir = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* SelecionarTodos1 = nullptr;
    TMenuItem* Imprimir1 = nullptr;
    // The screen that prints the chosen prescriptions.
    TF_Nota_Faturada* Tela = nullptr;

    void btSelecionaTodosClick(TObject* Sender);
    void b_imprimirClick(TObject* Sender);
};

// The statement of the emitted prescriptions (one row each), ordered by invoice and
// prescription number; filtro closes its WHERE clause.
QString SqlReceituarios(const QString& colunasExtras, const QString& filtro);

// The lines a text of the form prints: its first `maximo` lines, a line longer than
// 125 characters as its characters 1-125 and then 126-250.
QStringList LinhasTextoReceituario(const QString& texto, int maximo);

// One page per row of the prescription statement, at the form's positions.
void ImprimePaginasReceituario(TRDprint& rd, TDataSet& q);

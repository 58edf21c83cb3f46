#pragma once
// TF_Gera_Nota_Saida: "Gera Nota Fiscal", the invoices of a manual butcher
// distribution of the billing screen's current load list (F_Faturamento->Q_Romaneio).
// Created with the billing screen as owner and shown modally. "&Detalhes" marks the
// load list as distributed on the billing screen, recomputes the taxes of the current
// invoice and shows it in the billed-invoice screen.
#include "framework/bases/C_Form.h"
#include "platform/db/Db.h"

class TDBGrid;
class TButton;

class TF_Gera_Nota_Saida : public TF_Single_Form {
    NF_CLASS(TF_Gera_Nota_Saida, TF_Single_Form)
public:
    explicit TF_Gera_Nota_Saida(TComponent* owner);
    ~TF_Gera_Nota_Saida() override;

    // The invoices of the load list and of the load lists under it.
    TQuery Q_NotaSaida{QStringLiteral("Data_Base")};
    TDataSource DS_NotaSaida;
    TDBGrid* DBGrid1 = nullptr;
    TButton* b_detalhes = nullptr;

    void FormShow(TObject* Sender) override;
    void b_detalhesClick(TObject* Sender);
    // Reopens the invoices of the billing screen's current load list.
    void AtualizaNotas();

private:
    void Monta();
};

// Set while the screen lives; the billed-invoice screen tests it.
extern TFormSlot<TF_Gera_Nota_Saida> F_Gera_Nota_Saida;

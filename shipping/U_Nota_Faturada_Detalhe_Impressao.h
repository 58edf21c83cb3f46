#pragma once
// TF_Nota_Faturada_Detalhe_Impressao: the boleto printing window of a load list's
// invoices. The caller creates it as an application form, sets Empresa, closes and
// (for a butcher or distribution load list) replaces the text of Q_Nota with that of
// Q_NotaMarchant, opens Q_Nota (romaneio) and Q_Indice (sequencial_romaneio, nota "F",
// sequencial_nota_saida 0), sets the date box, shows it modally and releases it.
// At show it takes the company's laser setting, selects every invoice and takes the
// bank of the first one.
#include "framework/bases/C_BaseTela.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"

class TApplication;

class TF_Nota_Faturada_Detalhe_Impressao : public TForm {
    NF_CLASS(TF_Nota_Faturada_Detalhe_Impressao, TForm)
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(TApplication* app);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;

    double Empresa = 0;        // the invoices' company; 0: the current company
    TQuery Q_Nota{QStringLiteral("Data_Base")};
    TQuery Q_NotaMarchant{QStringLiteral("Data_Base")};
    TQuery Q_Indice{QStringLiteral("Data_Base")};
    TDataSource* DS_Nota = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TLabel* Label1 = nullptr;  // "Data Base"
    TDateEdit* AdrockDateTimeEdit1 = nullptr;
    TSpeedButton* b_imprimir = nullptr;

    // Read at show.
    bool ImprimeLaser = false;
    double Banco = 0;

    void FormShow(TObject* Sender);
};

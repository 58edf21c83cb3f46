#pragma once
// TF_Nota_Entrada_Detalhe_Item_RegrasImposto: "Regras de Impostos de Entrada", the
// read-only view of the three entry-tax rules (ICMS, IPI, PIS/COFINS) a purchase item
// received. One shared instance, F_Nota_Entrada_Detalhe_Item_RegrasImposto, made by the
// item window and the XML import forms; ChamaTela shows it modally on three rule keys.
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"

class TToolBar;
class TSpeedButton;
class TGroupBox;
class TcxDBVerticalGrid;

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TForm {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_RegrasImposto, TForm)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

    // The rule keys shown (0 or a key without a row leaves its grid empty).
    double vID_ParametroICMS = 0;
    double vID_ParametroIPI = 0;
    double vID_ParametroPISCOFINS = 0;

    TQuery Q_ICMS{kDataBase};
    TQuery Q_IPI{kDataBase};
    TQuery Q_PISCOFINS{kDataBase};
    TDataSource DS_ICMS, DS_IPI, DS_PISCOFINS;

    TToolBar* ToolBar1 = nullptr;
    TSpeedButton* B_Sair = nullptr;
    TGroupBox* gbICMS = nullptr;
    TGroupBox* gbIPI = nullptr;
    TGroupBox* gbPISCOFINS = nullptr;
    TcxDBVerticalGrid* vgICMS = nullptr;
    TcxDBVerticalGrid* vgIPI = nullptr;
    TcxDBVerticalGrid* vgPISCOFINS = nullptr;

    // Stores the keys, shows the shared instance modally and closes it when the modal
    // loop ends.
    static void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void B_SairClick(TObject* Sender);
    void Q_ICMSAfterOpen(TDataSet* DataSet);
    void Q_IPIAfterOpen(TDataSet* DataSet);
    void Q_PISCOFINSAfterOpen(TDataSet* DataSet);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

// The viewer's statements, each reading one rule by its key.
namespace RegrasImpostoViewSQL {
QString ICMS();
QString IPI();
QString PISCOFINS();
} // namespace RegrasImpostoViewSQL

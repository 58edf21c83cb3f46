#pragma once
// The on-screen preview of the module's reports ("Visualização"): a maximised modal
// window around the page viewer with paging, zoom and print. Each preview creates
// the form as the application's F_Preview, calls Execute with its report and frees
// the form afterwards (VisualizaRelatorio); the report stays the caller's.
#include "framework/dialogs/NumEdit.h"
#include "platform/report/Viewer.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

class TF_Preview : public TForm {
    NF_CLASS(TF_Preview, TForm)
public:
    explicit TF_Preview(TComponent* owner = nullptr);
    // A preview owned by the application object, as the module's previews are made.
    explicit TF_Preview(TApplication* app);

    TRpViewer* ppViewer1 = nullptr;
    TWinControl* ViewerControl = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TToolButton* B_Sair = nullptr;
    TToolButton* B_Imprime = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TLabel* LPaginacao = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    TLabel* LZoom = nullptr;
    TComboBox* AdrockComboBox1 = nullptr;
    TPanel* Panel2 = nullptr;
    TLabel* L_Status = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Imprime1 = nullptr;
    TMenuItem* Irparapgina1 = nullptr;
    TMenuItem* Zoom1 = nullptr;
    TMenuItem* Sair1 = nullptr;

    // Whether the report was generated into the viewer during this showing.
    bool Executed = false;

    void Execute(TRpReport* Report);

    void FormShow(TObject*);
    void NumEdit1Enter(TObject*);
    void NumEdit1Exit(TObject*);
    void NumEdit1KeyDown(TObject*, Word& Key, TShiftState Shift);
    void AdrockComboBox1Change(TObject*);
    void B_ImprimeClick(TObject*) { ppViewer1->Print(); }
    void B_SairClick(TObject*) { Close(); }

private:
    void Monta();
    void VaiParaPagina();
};

extern TFormSlot<TF_Preview> F_Preview;

// Shows the report in the common preview: F_Preview is created as an application
// form, executed with the report and released when it returns, also on a failure.
void VisualizaRelatorio(TRpReport* Report);

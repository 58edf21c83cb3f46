#pragma once
// TCF_Global_Form7: the "7" generation's base form: tool-bar layout, the Enter rule
// and the provider-flag operations its record editors use on their datasets.
#include "framework/bases/C_BaseTela.h"
#include "platform/db/DbTypes.h"
#include <QtCore/QStringList>

class TDataSet;

class TCF_Global_Form7 : public TForm {
    NF_CLASS(TCF_Global_Form7, TForm)
public:
    explicit TCF_Global_Form7(TComponent* owner = nullptr);

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TToolButton* Template_Separator1;

    virtual void FormKeyPress(TObject* Sender, QChar& Key);
    // Each named field of DataSet gets exactly Flags as provider flags and loses its
    // required mark. Names that are not fields of DataSet are passed over.
    void SetFlagField(TDataSet& DataSet, const QStringList& Field, TProviderFlags Flags);
    // Fields named in Keys get exactly in-update, in-where and in-key; every other
    // field loses in-where and keeps its other flags.
    void SetFlagKey(TDataSet& DataSet, const QStringList& Keys);
};

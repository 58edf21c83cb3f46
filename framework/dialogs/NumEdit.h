#pragma once
// TNumEdit: a single-line edit for decimal numbers. Focused it shows the plain number
// with a fixed count of decimals; unfocused it paints the value formatted (thousand
// separators when asked). It filters the typed keys, keeps the count of decimals,
// toggles the sign with the minus key and keeps the focus while the value is out of
// its optional range.
#include "platform/core/Alignment.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Types.h"

class TNumEdit : public TCustomEdit {
    NF_CLASS(TNumEdit, TCustomEdit)
public:
    explicit TNumEdit(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void Alignment(TAlignment a);
    int Decimals() const { return decimals_; }
    void Decimals(int d);
    bool ShowSeparator() const { return showSeparator_; }
    void ShowSeparator(bool s);
    double MinValue() const { return minValue_; }
    void MinValue(double v) { minValue_ = v; }
    double MaxValue() const { return maxValue_; }
    void MaxValue(double v) { maxValue_ = v; }
    double Value() const;
    void Value(double v);
    // Raised, with the control as sender, when the focus would leave while the value
    // is outside MinValue..MaxValue (a beep when no handler is set).
    TNotifyEvent OnOutOfRange;

    // The border: single (the default) or none, with the 3D look (default) or flat.
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void BorderStyle(TFormBorderStyle b);
    bool Ctl3D() const { return ctl3D_; }
    void Ctl3D(bool c);

    // The text the control paints while it has no focus.
    QString DisplayText() const;
    // How that painting lays out: a frame in the window-frame colour only for a single
    // flat border; the text's margins from the border (0 none, 1 3D, 2 flat), the
    // horizontal one after the edit's own left margin.
    struct TLayoutPintura {
        bool Moldura;
        int MargemHorizontal;
        int MargemVertical;
    };
    TLayoutPintura LayoutPintura() const;
    // Whether the range check lets the focus go.
    bool InRange() const;
    // Parses a text: digits and the first decimal separator are kept, everything else
    // dropped; a leading minus sign negates a non-zero result.
    static double ParseText(const QString& text);

    void KeyPress(QChar& key) override;
    void DoEnter() override;
    void DoExit() override;

private:
    QString FixedText(double v) const;
    TAlignment alignment_ = taRightJustify;
    int decimals_ = 2;
    bool showSeparator_ = true;
    TFormBorderStyle borderStyle_ = bsSingle;
    bool ctl3D_ = true;
    double minValue_ = 0, maxValue_ = 0;
};

// Lets form descriptions create TNumEdit (Decimals, Alignment); call before reading one.
void RegistraNumEditDescricoes();

#pragma once
// What the grids share: the canvas a cell is drawn on and the cell's style, which
// tests read back through the same drawing path the screen paints with.
#include "platform/ui/Controls.h"
#include <QtCore/QRect>

class QPainter;

struct TBrush {
    TColor Color = clWindow;
};

class TCanvas {
public:
    TFont Font;
    TBrush Brush;
    // The painter of the cell being drawn; nullptr when the style is only computed.
    QPainter* Painter = nullptr;
    // Fills a rectangle with the brush colour.
    void FillRect(const QRect& r);
    // Writes a text in the rectangle with the font (left, right or centred).
    void TextRect(const QRect& r, const QString& text, TAlignment alignment = taLeftJustify);
};

// How a cell ended up: colours after the custom draw handlers, and whether the
// default drawing ran.
struct TCellStyle {
    TColor FontColor = clWindowText;
    TColor BrushColor = clWindow;
    TFontStyles FontStyle = 0;
    bool DefaultDrawn = false;
    QString Text;
};

// Grid drawing state of a cell.
enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

#pragma once
// What the grids share: the canvas a cell is drawn on and the cell's style, which
// tests read back through the same drawing path the screen paints with.
#include "platform/ui/Controls.h"
#include <QtCore/QRect>
#include <QtGui/QImage>

class QPainter;

struct TBrush {
    TColor Color = clWindow;
};

// A picture a cell draws (loaded from a file or made in code).
class TBitmap {
public:
    QImage Image;
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    bool Empty() const { return Image.isNull(); }
    // Raises Exception when the file cannot be read as a picture.
    void LoadFromFile(const QString& file);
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
    // Draws a picture with its top left corner at (x, y), at its own size.
    void Draw(int x, int y, const TBitmap& picture);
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

// The shift state of the keyboard modifiers of a grid's key or mouse event.
inline TShiftState GridShiftState(Qt::KeyboardModifiers m)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (m & Qt::AltModifier) s |= ssAlt;
    return s;
}

// TMouseButton and TMouseEvent (X, Y in the control's client area) come from Types.h.

// A cell of a grid by column and row, the fixed title row and indicator column counted.
struct TGridCoord {
    int X = -1;
    int Y = -1;
};

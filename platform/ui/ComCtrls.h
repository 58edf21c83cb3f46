#pragma once
// The common controls the screens name beyond the standard ones: the rich-text log
// TRichEdit, the progress bar and the image list of run-time glyphs.
#include "platform/ui/Rtf.h"
#include "platform/ui/StdCtrls.h"
#include <QtGui/QImage>

class QTextEdit;
class QProgressBar;
class TRichEdit;

// The attributes the next appended text takes (the selection's, in the original).
class TTextAttributes {
public:
    TColor Color() const { return color_; }
    void Color(TColor c) { color_ = c; }
    TFontStyles Style() const { return style_; }
    void Style(TFontStyles s) { style_ = s; }

private:
    TColor color_ = clBlack;
    TFontStyles style_ = 0;
};

// The paragraphs of a rich edit; Add appends one with the selection's attributes.
class TRichEditLines {
public:
    explicit TRichEditLines(TRichEdit& owner) : owner_(owner) {}
    int Count() const;
    QString Strings(int i) const;        // raises EListError out of range
    QString operator[](int i) const { return Strings(i); }
    void Add(const QString& s);
    void Clear();
    // Plain text, lines joined by CR LF with a final line break.
    QString Text() const;
    // RTF as the control saved and loaded it (the log kept in a CLOB).
    QString SaveToString() const;
    void LoadFromString(const QString& rtf);

private:
    TRichEdit& owner_;
};

class TRichEdit : public TWinControl {
    NF_CLASS(TRichEdit, TWinControl)
public:
    explicit TRichEdit(TComponent* owner);
    QString Caption() const override;    // the plain text
    void Caption(const QString& c) override;
    TRichEditLines& Lines() { return lines_; }
    const TRichEditLines& Lines() const { return lines_; }
    TTextAttributes& SelAttributes() { return selAttributes_; }
    // The caret; at the end of the text the next Add keeps the attributes set now.
    int SelStart() const;
    void SelStart(int s);
    void Clear();
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r);
    void ScrollBars(TScrollStyle s);

    // Every line with its runs' colours and boldness.
    TRtfText Content() const;
    void Content(const TRtfText& text);
    // Appends the lines of RTF text (loaded elsewhere) with their attributes.
    void AppendRtf(const QString& rtf);
    // Appends another control's lines with their attributes.
    void AppendFrom(const TRichEdit& other) { Append(other.Content()); }
    void Append(const TRtfText& text);

private:
    friend class TRichEditLines;
    QTextEdit* edit() const;
    void AppendLine(const TRtfLine& line);
    TRichEditLines lines_{*this};
    TTextAttributes selAttributes_;
    int lineCount_ = 0; // an empty document and one empty line look alike
    bool readOnly_ = false;
};

class TProgressBar : public TWinControl {
    NF_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* owner);
    int Min() const { return min_; }
    void Min(int v);
    int Max() const { return max_; }
    void Max(int v);
    int Position() const { return position_; }
    void Position(int v);                 // kept within Min..Max
    int Step() const { return step_; }
    void Step(int s) { step_ = s; }
    void StepIt() { Position(position_ + step_); }
    void StepBy(int delta) { Position(position_ + delta); }

private:
    QProgressBar* bar() const;
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

// Pictures kept by index for glyphs chosen at run time.
class TImageList : public TComponent {
    NF_CLASS(TImageList, TComponent)
public:
    explicit TImageList(TComponent* owner = nullptr) : TComponent(owner) {}
    int Width() const { return width_; }
    void Width(int w) { width_ = w; }
    int Height() const { return height_; }
    void Height(int h) { height_ = h; }
    // The pictures' background colour is drawn as transparent.
    bool Transparent() const { return transparent_; }
    void Transparent(bool t) { transparent_ = t; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Scaled to the list's size; returns the index.
    int Add(const QImage& image);
    // Reads a picture from its file bytes (PNG, BMP, JPEG); Exception when unreadable.
    int AddFromBytes(const QByteArray& bytes);
    // Raises EListError out of range.
    const QImage& GetImage(int index) const;
    void Clear() { images_.clear(); }

private:
    int width_ = 16, height_ = 16;
    bool transparent_ = false;
    std::vector<QImage> images_;
};

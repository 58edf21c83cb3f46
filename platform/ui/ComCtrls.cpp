/*
 * Implements a rich-text log, a progress bar and an image list over Qt classes. Text enters the
 * log as plain lines, RTF or another control's content, and all of it ends in AppendLine, which
 * counts the lines in lineCount_; reading goes back through the document's blocks, block i being
 * line i. The progress bar clamps its position again whenever a limit moves, and the image list
 * brings pictures to its own size as they are added.
 */
#include "platform/ui/ComCtrls.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QRegularExpression>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>

// ---------------------------------------------------------------- rich edit

int TRichEditLines::Count() const { return owner_.lineCount_; }

QString TRichEditLines::Strings(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return owner_.edit()->document()->findBlockByNumber(i).text();
}

void TRichEditLines::Add(const QString& s)
{
    // A text with line breaks becomes one line per part, as the edit shows it; kept as one
    // line, the parts after the first break were counted nowhere and read back as lost.
    const TTextAttributes& a = owner_.selAttributes_;
    // CR LF stands first in the pattern so that it counts as one break: "a\r\nb" gives two lines,
    // not three. An empty text still adds one empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString& parte : s.split(quebra))
        owner_.AppendLine(TRtfLine{TRtfRun{parte, a.Color(), (a.Style() & fsBold) != 0}});
}

void TRichEditLines::Clear() { owner_.Clear(); }

QString TRichEditLines::Text() const
{
    QString out;
    for (int i = 0; i < Count(); ++i) out += Strings(i) + QStringLiteral("\r\n");
    return out;
}

QString TRichEditLines::SaveToString() const
{
    return RtfWrite(owner_.Content(), TRtfFormat{owner_.Font().Name(), owner_.Font().Size()});
}

void TRichEditLines::LoadFromString(const QString& rtf) { owner_.Content(RtfRead(rtf)); }

// Refusing rich text affects only what the user pastes; AppendLine can still set colours and
// weight. Tab leaves the control instead of being typed.
TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner, new QTextEdit)
{
    width_ = 185;
    height_ = 89;
    tabStop_ = true;
    edit()->setAcceptRichText(false);
    edit()->setTabChangesFocus(true);
}

QTextEdit* TRichEdit::edit() const { return static_cast<QTextEdit*>(widget_.data()); }

QString TRichEdit::Caption() const { return lines_.Text(); }

void TRichEdit::Caption(const QString& c)
{
    Clear();
    QString t = c;
    // Text ends each line with a break, so one final break is dropped to get the same lines back:
    // "a\r\nb\r\n" gives two. A lone break gives one empty line, and an empty caption gives none.
    if (t.endsWith(QStringLiteral("\r\n"))) t.chop(2);
    if (t.isEmpty() && c.isEmpty()) return;
    for (const QString& line : t.split(QStringLiteral("\r\n"))) lines_.Add(line);
}

int TRichEdit::SelStart() const { return edit()->textCursor().position(); }

void TRichEdit::SelStart(int s)
{
    QTextCursor c = edit()->textCursor();
    // characterCount includes the closing paragraph mark, so the last caret position is one less;
    // an empty document has a count of 1 and allows only 0.
    c.setPosition(std::clamp(s, 0, edit()->document()->characterCount() - 1));
    edit()->setTextCursor(c);
}

void TRichEdit::Clear()
{
    edit()->clear();
    lineCount_ = 0;
}

void TRichEdit::ReadOnly(bool r)
{
    readOnly_ = r;
    edit()->setReadOnly(r);
}

void TRichEdit::ScrollBars(TScrollStyle s)
{
    edit()->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    edit()->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TRichEdit::AppendLine(const TRtfLine& line)
{
    QTextCursor c(edit()->document());
    c.movePosition(QTextCursor::End);
    // A new document already has one empty block. The first line fills it and later ones open
    // their own; without the count, an empty first line would be overwritten by the second.
    if (lineCount_ > 0) c.insertBlock();
    for (const TRtfRun& run : line) {
        QTextCharFormat f;
        f.setForeground(ToQColor(run.Color));
        f.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        c.insertText(run.Text, f);
    }
    ++lineCount_;
    edit()->setTextCursor(c);
}

void TRichEdit::Append(const TRtfText& text)
{
    for (const TRtfLine& line : text) AppendLine(line);
}

void TRichEdit::AppendRtf(const QString& rtf) { Append(RtfRead(rtf)); }

void TRichEdit::Content(const TRtfText& text)
{
    Clear();
    Append(text);
}

// Stops at lineCount_, so a cleared control gives no lines although its document still holds one
// empty block.
TRtfText TRichEdit::Content() const
{
    TRtfText out;
    QTextBlock b = edit()->document()->begin();
    for (int i = 0; i < lineCount_ && b.isValid(); ++i, b = b.next()) {
        TRtfLine line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const QTextCharFormat f = fr.charFormat();
            // Text with no colour of its own reads back as black.
            const QColor q = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
            const TColor color = FromQColor(q);
            const bool bold = f.fontWeight() >= QFont::Bold;
            // Qt splits fragments at any change of format; neighbours alike in colour and weight
            // become one run, since a run keeps nothing else.
            if (!line.empty() && line.back().Color == color && line.back().Bold == bold)
                line.back().Text += fr.text();
            else
                line.push_back(TRtfRun{fr.text(), color, bold});
        }
        out.push_back(line);
    }
    return out;
}

// ---------------------------------------------------------------- progress bar

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, new QProgressBar)
{
    width_ = 150;
    height_ = 17;
    bar()->setRange(min_, max_);
    bar()->setValue(position_);
    bar()->setTextVisible(false);
}

QProgressBar* TProgressBar::bar() const { return static_cast<QProgressBar*>(widget_.data()); }

// Raising Min above Max takes Max along, because clamp needs ordered limits: Min(150) on 0 to 100
// gives 150 to 150, and the position becomes 150 too. Max does the same downwards.
void TProgressBar::Min(int v)
{
    min_ = v;
    if (max_ < min_) max_ = min_;
    bar()->setRange(min_, max_);
    Position(position_);
}

void TProgressBar::Max(int v)
{
    max_ = v;
    if (min_ > max_) min_ = max_;
    bar()->setRange(min_, max_);
    Position(position_);
}

void TProgressBar::Position(int v)
{
    position_ = std::clamp(v, min_, max_);
    bar()->setValue(position_);
}

// ---------------------------------------------------------------- image list

int TImageList::Add(const QImage& image)
{
    // The proportions are not kept: 32 by 16 is squeezed into 16 by 16. Changing Width or Height
    // later leaves the stored pictures as they are.
    images_.push_back(image.size() == QSize(width_, height_)
                          ? image
                          : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

int TImageList::AddFromBytes(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes)) throw Exception(QStringLiteral("Imagem inválida"));
    return Add(image);
}

// The reference points into the vector, so it holds only until the next Add or Clear.
const QImage& TImageList::GetImage(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return images_[static_cast<size_t>(index)];
}

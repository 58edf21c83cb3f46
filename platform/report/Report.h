#pragma once
// The band report engine. A report is a page set-up, a data source and bands
// (title, page header and footer, column header, group header and footer, detail,
// sub-detail, summary, child) holding printables (labels, data texts, expressions,
// memos, images, shapes, system data). Prepare lays the bands out into pages of
// drawing items; the pages are then drawn on the viewer, a printer, a PDF file or an
// image.
//
// Units: every position and size is in millimetres, from the band's top-left corner
// (band tops from the page's top edge). RpPixels converts screen pixels at 96 per inch
// (the forms' design unit, 0.2646 mm) to millimetres.
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class TDataSet;

inline double RpPixels(double px) { return px * 25.4 / 96.0; }

class EReportError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EReportError"; }
};

// ---- data ---------------------------------------------------------------------

// What the engine reads of a dataset. RpDataSet wraps a platform dataset.
class TRpDataSource {
public:
    virtual ~TRpDataSource() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual bool HasField(const QString& campo) const = 0;
    virtual Variant Value(const QString& campo) const = 0; // raises EReportError for an unknown field
    virtual QString DisplayText(const QString& campo) const { return VarToStr(Value(campo)); }
};

// Rows in memory (report data built by code, and tests).
class TRpMemoryData : public TRpDataSource {
public:
    explicit TRpMemoryData(QStringList campos = {}) : campos_(std::move(campos)) {}
    void AddRow(std::vector<Variant> valores);
    int RowCount() const { return int(linhas_.size()); }
    void First() override { pos_ = 0; }
    void Next() override { if (pos_ < int(linhas_.size())) ++pos_; }
    bool Eof() const override { return pos_ >= int(linhas_.size()); }
    bool HasField(const QString& campo) const override;
    Variant Value(const QString& campo) const override;

private:
    QStringList campos_;
    std::vector<std::vector<Variant>> linhas_;
    int pos_ = 0;
};

// A platform dataset as a report source (the dataset stays the caller's).
std::shared_ptr<TRpDataSource> RpDataSet(TDataSet* ds);

// ---- drawing items ------------------------------------------------------------

struct TRpFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
};

#include "platform/core/Alignment.h"
using TRpAlignment = TAlignment;

struct TRpItem {
    enum Kind { Text, Line, Rect, Ellipse, Image } kind = Text;
    QRectF r; // mm on the page (a line: from top-left to bottom-right)
    QString text;
    TRpFont font;
    TRpAlignment align = taLeftJustify;
    bool wordWrap = false;
    QColor pen = Qt::black;
    double penWidth = 0.2; // mm
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brush;          // invalid: no fill
    QImage image;
    bool stretch = true;
    bool keepAspect = false;
    bool clip = false; // text cut at the rectangle
    // Text turned by this many degrees counter-clockwise about the rectangle's centre,
    // laid out along the turned rectangle (90: read from the bottom up).
    double rotation = 0;
};

struct TRpPage {
    double Width = 210, Height = 297; // mm
    std::vector<TRpItem> Items;
    // Every text item, in drawing order (for checks and searches).
    QStringList Texts() const;
};

// ---- printables ---------------------------------------------------------------

class TRpBand;
class TRpReport;
struct TRpContext;

class TRpPrintable {
public:
    virtual ~TRpPrintable() = default;
    QString Name;
    double Left = 0, Top = 0, Width = 25, Height = 5; // mm
    bool Enabled = true;
    TRpFont Font;
    TRpAlignment Alignment = taLeftJustify;
    bool AutoSize = true;
    bool Transparent = true;
    QColor Color = Qt::white; // background when not transparent
    bool WordWrap = false;
    bool Frame = false;
    int Tag = 0;
    // Moves down as much as this printable (a stretching memo above it) grows on the
    // record; chains follow each other.
    TRpPrintable* ShiftRelativeTo = nullptr;
    // Text printables: the text about to print, which the handler may change.
    std::function<void(TRpPrintable* Sender, QString& Value)> OnPrint;

    TRpBand* Parent() const { return parent_; }
    double Right() const { return Left + Width; }
    // The text broken into the lines this printable prints at its font and width.
    QStringList WrapText(const QString& text) const;
    // The printable's height on this record (memos that stretch grow).
    virtual double PrintHeight(TRpContext&) const { return Height; }
    virtual void Emit(TRpContext& ctx, double bandTop);
    // Running values of expressions.
    virtual void Accumulate(TRpContext&) {}
    virtual void ResetValue() {}
    virtual bool ResetsAfterPrint() const { return false; }
    // Printables with their own data pipeline name resolve it here.
    virtual void BindPipeline(const std::function<TRpDataSource*(const QString&)>&) {}

protected:
    virtual QString PrintText(TRpContext&) const { return QString(); }
    void EmitText(TRpContext& ctx, double bandTop, const QString& texto, double altura = -1) const;

private:
    friend class TRpBand;
    TRpBand* parent_ = nullptr;
};

class TRpLabel : public TRpPrintable {
public:
    QString Caption;

protected:
    QString PrintText(TRpContext&) const override { return Caption; }
};

// DisplayFormat: a number mask ("#,##0.00", "R$,0.00") for numbers, a date format
// ("dd/mm/yyyy") for dates; empty: the field's display text.
QString RpFormatValue(const Variant& v, const QString& displayFormat);

class TRpDBText : public TRpPrintable {
public:
    TRpDataSource* DataSet = nullptr; // null: the band's data
    QString DataPipelineName;         // set: DataSet is bound by name when the report prepares
    void BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga) override
    {
        if (!DataPipelineName.isEmpty()) DataSet = liga(DataPipelineName);
    }
    QString DataField;
    QString DisplayFormat;

protected:
    QString PrintText(TRpContext&) const override;
};

// An expression: a field name, a quoted text, or SUM(f), COUNT, MAX(f), MIN(f),
// AVERAGE(f) over the records of the band's data since the last reset. OnCalc, when
// set, computes the value instead.
class TRpExpr : public TRpPrintable {
public:
    QString Expression;
    QString Mask;
    bool ResetAfterPrint = false;
    TRpDataSource* DataSet = nullptr;
    QString DataPipelineName;
    std::function<void(TRpExpr* Sender, Variant& Value)> OnCalc;
    void BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga) override
    {
        if (!DataPipelineName.isEmpty()) DataSet = liga(DataPipelineName);
    }

    Variant Value(TRpContext& ctx) const;
    void Accumulate(TRpContext& ctx) override;
    void ResetValue() override;
    bool ResetsAfterPrint() const override { return ResetAfterPrint; }

protected:
    QString PrintText(TRpContext& ctx) const override;

private:
    double soma_ = 0, max_ = 0, min_ = 0;
    long long contagem_ = 0;
};

class TRpMemo : public TRpPrintable {
public:
    TRpMemo() { AutoSize = false; WordWrap = true; }
    QStringList Lines;
    bool Stretch = false; // the band grows to show every line
    double PrintHeight(TRpContext& ctx) const override;
    void Emit(TRpContext& ctx, double bandTop) override;

protected:
    QString PrintText(TRpContext&) const override { return Lines.join(QLatin1Char('\n')); }
};

class TRpDBMemo : public TRpMemo {
public:
    TRpDataSource* DataSet = nullptr;
    QString DataPipelineName;
    void BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga) override
    {
        if (!DataPipelineName.isEmpty()) DataSet = liga(DataPipelineName);
    }
    QString DataField;

protected:
    QString PrintText(TRpContext& ctx) const override;
};

class TRpImage : public TRpPrintable {
public:
    QImage Picture;
    bool Stretch = true;
    bool Center = false;
    bool KeepAspect = false;
    void Emit(TRpContext& ctx, double bandTop) override;
};

enum TRpShapeType { qrsRectangle, qrsCircle, qrsHorLine, qrsVertLine, qrsTopAndBottom, qrsRightAndLeft };

class TRpShape : public TRpPrintable {
public:
    TRpShapeType Shape = qrsRectangle;
    double PenWidth = 0.2; // mm
    QColor PenColor = Qt::black;
    Qt::PenStyle PenStyle = Qt::SolidLine; // Qt::DotLine for a dotted line
    QColor BrushColor; // invalid: hollow
    void Emit(TRpContext& ctx, double bandTop) override;
};

// A region: printables shown or hidden together. Its members lie at their own places on
// the band and print only while the region is Enabled; with Frame the region's rectangle
// is drawn around them.
class TRpRegion : public TRpPrintable {
public:
    template <class T> T* Create(double left = 0, double top = 0, double width = 25, double height = 5)
    {
        auto p = std::make_unique<T>();
        T* r = p.get();
        r->Left = left;
        r->Top = top;
        r->Width = width;
        r->Height = height;
        members_.push_back(std::move(p));
        return r;
    }
    const std::vector<std::unique_ptr<TRpPrintable>>& Members() const { return members_; }
    TRpPrintable* FindMember(const QString& name) const;
    void Emit(TRpContext& ctx, double bandTop) override;
    void Accumulate(TRpContext& ctx) override;
    void ResetValue() override;
    void BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga) override;

private:
    std::vector<std::unique_ptr<TRpPrintable>> members_;
};

enum TRpSysDataType {
    qrsDate, qrsTime, qrsDateTime, qrsPageNumber, qrsPageCount, qrsPageNoDesc, qrsReportTitle, qrsDetailNo
};

// Text followed by the system value; qrsPageNoDesc gives "Página 1 de 3".
class TRpSysData : public TRpPrintable {
public:
    TRpSysDataType Data = qrsDate;
    QString Text;

protected:
    QString PrintText(TRpContext& ctx) const override;
};

// ---- bands --------------------------------------------------------------------

enum TRpBandType {
    rbTitle, rbPageHeader, rbColumnHeader, rbGroupHeader, rbDetail, rbSubDetail, rbGroupFooter, rbPageFooter,
    rbSummary, rbChild
};

class TRpBand {
public:
    TRpBand(TRpReport* report, TRpBandType type) : report_(report), BandType(type) {}
    virtual ~TRpBand() = default;
    TRpBand(const TRpBand&) = delete;
    TRpBand& operator=(const TRpBand&) = delete;

private:
    TRpReport* report_;

public:
    TRpBandType BandType;
    QString Name;
    double Height = 8; // mm
    bool Enabled = true;
    QColor Color;      // invalid: no background
    bool Frame = false; // a rectangle around the band
    bool ForceNewPage = false;
    // Printed at the foot of the page (above the page footer); a band that no longer
    // fits above that spot goes to the foot of the next page.
    bool AlignToBottom = false;
    // Detail and sub-detail bands: how many times the band prints for each record
    // (copies of a document on one page: "1ª Via", "2ª Via").
    int BandsPerRecord = 1;
    // Printed right after this band (a sub-detail chained here prints only there).
    TRpBand* ChildBand = nullptr;
    std::function<void(TRpBand* Sender, bool& PrintBand)> BeforePrint;
    std::function<void(TRpBand* Sender, bool BandPrinted)> AfterPrint;

    TRpReport* Report() const { return report_; }
    // While the report prepares: how many times this band has printed on the current
    // page (in BeforePrint, before this print), and which of its BandsPerRecord
    // prints of the current record this is (from 1).
    int Count() const { return count_; }
    int RecordPrintNo() const { return recordPrintNo_; }
    // The band's width: the report's printable width.
    double Width() const;

    // A printable at the given place.
    template <class T> T* Create(double left = 0, double top = 0, double width = 25, double height = 5)
    {
        auto p = std::make_unique<T>();
        T* r = p.get();
        r->Left = left;
        r->Top = top;
        r->Width = width;
        r->Height = height;
        Adopt(std::move(p));
        return r;
    }
    // A printable placed to the right of those already on the band, 10 pixels after
    // the rightmost one (at 0 on an empty band).
    template <class T> T* AddPrintable()
    {
        const double left = printables_.empty() ? 0 : RightmostEdge() + RpPixels(10);
        return Create<T>(left, 0);
    }
    void Adopt(std::unique_ptr<TRpPrintable> p);
    // Removes and frees a printable of this band.
    void Remove(TRpPrintable* p);
    // Drawing order: a printable drawn last lies on top of the others.
    void BringToFront(TRpPrintable* p);
    void SendToBack(TRpPrintable* p);
    const std::vector<std::unique_ptr<TRpPrintable>>& Printables() const { return printables_; }
    TRpPrintable* FindPrintable(const QString& name) const;
    double RightmostEdge() const;

    // The band's data: the sub-detail's own dataset, else the report's.
    virtual TRpDataSource* Data() const;

private:
    friend class TRpEngine;
    friend class TRpReport;
    std::vector<std::unique_ptr<TRpPrintable>> printables_;
    int count_ = 0;
    int recordPrintNo_ = 1;
};

// A group header: breaks when Expression (a field name) changes, or when OnGetKey's
// value does.
class TRpGroupBand : public TRpBand {
public:
    using TRpBand::TRpBand;
    QString Expression;
    std::function<Variant()> OnGetKey;
    TRpBand* FooterBand = nullptr;
    bool ReprintOnNewPage = false;
    // A new key numbers its page 1 again (with ForceNewPage, the group's first page).
    bool ResetPageNo = false;
};

// Rows of its own dataset printed after each record of the report's dataset (or
// once, for a report without data). The caller re-opens the sub dataset for each
// master record (typically in the detail band's BeforePrint).
class TRpSubDetail : public TRpBand {
public:
    TRpSubDetail(TRpReport* report) : TRpBand(report, rbSubDetail) {}
    TRpDataSource* DataSet = nullptr;
    std::shared_ptr<TRpDataSource> OwnedDataSet;
    TRpBand* HeaderBand = nullptr;
    TRpBand* FooterBand = nullptr;
    QString DataPipelineName;
    bool PrintIfEmpty = false; // one empty line when the dataset has no row
    // No dataset at all: the band prints once.
    TRpDataSource* Data() const override;
    void SetDataSet(TDataSet* ds);
};

// ---- report -------------------------------------------------------------------

enum TRpOrientation { poPortrait, poLandscape };
enum TRpPaperSize { A4, Letter, Custom };

struct TRpPageSetup {
    TRpPaperSize PaperSize = A4;
    TRpOrientation Orientation = poPortrait;
    double PaperWidth = 210, PaperLength = 297; // mm, for Custom (portrait sense)
    double TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10;
    double Width() const;  // of the page as oriented
    double Length() const;
};

struct TRpContext {
    TRpReport* report = nullptr;
    TRpPage* page = nullptr;
    int pageNo = 0;
    int detailNo = 0;
    TRpDataSource* data = nullptr; // data of the band being printed
    TRpBand* band = nullptr;
};

// A component: a report owned by its form is freed with it and found by Name.
class TRpReport : public TComponent {
    NF_CLASS(TRpReport, TComponent)
public:
    explicit TRpReport(TComponent* owner = nullptr);
    ~TRpReport() override;
    TRpPageSetup Page;
    TRpDataSource* DataSet = nullptr;
    QString DataPipelineName; // set: DataSet is bound by name when the report prepares
    QString ReportTitle;
    bool PrintIfEmpty = true;
    bool PageHeaderOnFirstPage = true;
    bool PageFooterOnLastPage = true;
    std::function<void(TRpReport* Sender, bool& PrintReport)> BeforePrint;
    std::function<void(TRpReport* Sender)> AfterPrint;

    // Pipelines: data sources under the names stored templates refer to
    // ("RBpp_NotaFiscal"), created at run time. Adding a name again replaces it.
    void AddPipeline(const QString& name, std::shared_ptr<TRpDataSource> src);
    void AddPipeline(const QString& name, TDataSet* ds);
    void RemovePipeline(const QString& name);
    TRpDataSource* Pipeline(const QString& name) const; // null when there is none
    QStringList PipelineNames() const;
    // Binds every DataPipelineName of the report and its printables to its pipeline;
    // a name without a pipeline raises EReportError naming it. Prepare calls it.
    void BindPipelines();

    // Printing without a dialog: on PrinterName (else PrinterIndex in the printer
    // service's list, else its current printer), Copies times. On the preview printer
    // (WithPreviewPrinter) the report is shown in the preview window instead.
    QString PrinterName;
    int PrinterIndex = -1;
    int Copies = 1;
    // The printer a print without a dialog goes to (raises when it cannot be found).
    QString TargetPrinter() const;

    // Page numbers while preparing: ResetPageNo (from a band's event) makes the page
    // being laid out number 1, and the count goes on from there; the page numbers
    // printed on that page (its header too) show the new number, and page counts
    // ("de N") count the pages of that set. AbsolutePageNo never restarts.
    int PageNo() const { return pageNo_; }
    int AbsolutePageNo() const { return absolutePageNo_; }
    void ResetPageNo() { pageNo_ = 1; }

    // The report keeps the wrapper; the dataset stays the caller's.
    void SetDataSet(TDataSet* ds);
    void SetDataSource(std::shared_ptr<TRpDataSource> src);

    TRpBand* AddBand(TRpBandType type);
    TRpGroupBand* AddGroup(const QString& expression);
    TRpBand* AddChildBand(TRpBand* parent);
    TRpSubDetail* AddSubDetail(TRpDataSource* data = nullptr);
    // First band of a kind (title, page header ...), or null.
    TRpBand* Band(TRpBandType type) const;
    TRpBand* FindBand(const QString& name) const;
    const std::vector<std::unique_ptr<TRpBand>>& Bands() const { return bands_; }
    double UsableWidth() const { return Page.Width() - Page.LeftMargin - Page.RightMargin; }

    // Takes the layout of another report (a loaded template): its page, bands, names
    // and pipeline names; events, data, pipelines and printer choices stay this one's.
    void AdoptLayout(TRpReport& from);

    // Lays out the pages (again). Returns the page count; 0 when nothing prints.
    int Prepare();
    bool Prepared() const { return prepared_; }
    int PageCount() const { return int(pages_.size()); }
    const TRpPage& PageAt(int pagina) const; // from 1
    const std::vector<TRpPage>& Pages() const { return pages_; }
    // The date and time of the last Prepare (system data prints it).
    TDateTime PrintDateTime() const { return printTime_; }

    // Drawing: dpi is the device's resolution (its logical dots per inch).
    void RenderPage(QPainter& p, int pagina, double dpi) const;
    QImage PageImage(int pagina, double dpi = 96, bool monochrome = false) const;
    // Prepares when needed and writes every page to a PDF file.
    void ExportToPDF(const QString& caminho);
    // Prints to the printer given, or through the print hook (default: the system's
    // default printer, with a print dialog when asked).
    void Print(QPrinter* printer);
    void Print();
    // Shows the preview window (through the preview hook).
    void Preview();

    using TPrintHook = std::function<void(TRpReport&)>;
    static void SetPrintHook(TPrintHook h);
    static void SetPreviewHook(TPrintHook h);
    bool ShowPrintDialog = true;
    // Whether the print dialog offers printing to a (PDF) file instead of a printer.
    bool AllowPrintToFile = false;

private:
    friend class TRpEngine;
    std::vector<std::unique_ptr<TRpBand>> bands_;
    std::shared_ptr<TRpDataSource> ownedData_;
    std::vector<TRpPage> pages_;
    std::vector<std::pair<QString, std::shared_ptr<TRpDataSource>>> pipelines_;
    bool prepared_ = false;
    TDateTime printTime_;
    int pageNo_ = 0, absolutePageNo_ = 0;
    void PrintWithoutDialog();
};

// Text broken into lines at a font and a width in millimetres, as the engine wraps it
// when it prints (at word boundaries; a word wider than the line stays whole).
QStringList RpWrapText(const TRpFont& font, const QString& text, double widthMm);
// The width in millimetres of one line of text at a font.
double RpTextWidth(const TRpFont& font, const QString& text);

QString RpFormatMask(double v, const QString& mask);

// Printables of a form laid out in code, in millimetres on their band: a 7-point label, a
// 7-point data field (right-aligned when it has a display format) and a framed box with a
// caption above its value.
inline constexpr const char* kRpFormatoValor = "#,0.00";
TRpLabel* RpRotulo(TRpBand* b, const QString& texto, double x, double y, double w, bool negrito = false);
TRpDBText* RpCampo(TRpBand* b, const char* coluna, double x, double y, double w, const char* formato = nullptr);
void RpCaixa(TRpBand* b, const QString& titulo, const char* coluna, double x, double y, double w, const char* formato = nullptr);
// A group's foot `altura` mm high: a bold title and under it, across 194 mm, a 7-point memo
// of the column that stretches with its text.
void RpRodapeMemo(TRpGroupBand* grupo, const QString& titulo, const char* coluna, double altura);

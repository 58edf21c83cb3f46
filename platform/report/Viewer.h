#pragma once
// The report page viewer: the prepared pages of a report, one at a time, with paging,
// zoom (page width, whole page, percentages) and print. The preview window of the
// module wraps it; the report stays the caller's.
#include "platform/report/Report.h"
#include <QtWidgets/QDialog>
#include <QtWidgets/QScrollArea>

class QLabel;

enum TRpZoom { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

class TRpViewer : public QScrollArea {
public:
    explicit TRpViewer(QWidget* parent = nullptr);
    void SetReport(TRpReport* r);
    TRpReport* Report() const { return report_; }
    // Prepares the report into the viewer (the first time, or again when asked).
    void Generate();
    int PageCount() const;
    int AbsolutePageNo() const { return page_; }
    // Out-of-range numbers land on the first or last page.
    void GotoPage(int n);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }
    void SetZoomSetting(TRpZoom z);
    void SetZoomPercentage(int percent);
    TRpZoom ZoomSetting() const { return zoom_; }
    int ZoomPercentage() const; // effective
    QString Status() const { return status_; }
    void Print();
    // Dead space around the page, in pixels.
    int DeadSpace = 30;

    std::function<void()> OnPageChange;
    std::function<void()> OnStatusChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Redraw();
    void SetStatus(const QString& s);
    TRpReport* report_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    int page_ = 0;
    TRpZoom zoom_ = zsPageWidth;
    int percent_ = 100;
    QString status_;
};

// A modal window around the viewer ("Visualização"), the default preview.
class TRpPreviewDialog : public QDialog {
public:
    explicit TRpPreviewDialog(TRpReport& r, QWidget* parent = nullptr);
    TRpViewer* Viewer() const { return viewer_; }

private:
    TRpViewer* viewer_;
};

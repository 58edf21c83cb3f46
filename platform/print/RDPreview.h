#pragma once
// The dot-matrix preview: the pages of a job drawn as the character grid the printer
// will print, with paging, zoom, the print button in the state the form asked for
// and the set-up button; and the printer set-up dialog.
#include "platform/print/RDprint.h"
#include <QtGui/QImage>
#include <QtWidgets/QDialog>

class QPainter;
class QPrinter;
class QLabel;
class QComboBox;
class QToolButton;
class QScrollArea;
class TRDPageView;

// Draws one page at dpi dots per inch (paper, margins of a quarter inch, characters in
// their pitch and style).
void RDDesenhaPagina(QPainter& p, const TPrintPage& page, double dpi);
QSizeF RDTamanhoPaginaPolegadas(const TPrintPage& page);
QImage RDImagemPagina(const TPrintPage& page, double dpi);

// Graphic printing of a job (printer model Grafico): each page drawn as its character
// grid on a page printer. Without a printer given, the system's default printer.
class TRDSaidaGrafica : public TRDSaida {
public:
    explicit TRDSaidaGrafica(QPrinter* printer = nullptr) : printer_(printer) {}
    void Imprimir(const TPrintJob& job, const TRDprint& origem) override;

private:
    QPrinter* printer_;
};

class TRDPreviewWindow : public QDialog {
public:
    // origem may be null (nothing to print to); the job is copied.
    TRDPreviewWindow(TRDprint* origem, const TPrintJob& job, const TOpcoesPreview& opcoes,
                     QWidget* parent = nullptr);

    int PaginaAtual() const { return pagina_; } // from 1
    int Paginas() const { return int(job_.paginas.size()); }
    void IrParaPagina(int n);                   // clamped to the job
    void Primeira() { IrParaPagina(1); }
    void Anterior() { IrParaPagina(pagina_ - 1); }
    void Proxima() { IrParaPagina(pagina_ + 1); }
    void Ultima() { IrParaPagina(Paginas()); }
    void SetZoom(double fator); // 1.0 = 96 dots per inch
    double Zoom() const { return zoom_; }
    // Sends the job to the printer's output and closes; false when printing is off.
    bool Imprimir();
    QToolButton* BotaoImprimir() const { return bImprimir_; }
    QToolButton* BotaoSetup() const { return bSetup_; }
    QLabel* Status() const { return status_; }

private:
    void Atualiza();
    TRDprint* origem_;
    TPrintJob job_;
    int pagina_ = 1;
    double zoom_ = 1.0;
    TRDPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QToolButton* bImprimir_ = nullptr;
    QToolButton* bSetup_ = nullptr;
};

// "Configuração da Impressora": port, copies, preview. Accepting writes them back.
class TRDSetupDialog : public QDialog {
public:
    explicit TRDSetupDialog(TRDprint& rd, QWidget* parent = nullptr);
    void Aplica();

private:
    TRDprint& rd_;
    QComboBox* porta_ = nullptr;
    class QSpinBox* copias_ = nullptr;
    class QCheckBox* preview_ = nullptr;
};

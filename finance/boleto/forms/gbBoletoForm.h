#pragma once
// What the four boleto forms share: an A4 report (top 5 mm, left and right 10 mm,
// bottom 0, print-if-empty, no data) with the delivery receipt, the payer's receipt,
// the registration slip and the compensation slip, and the slip grid the last three
// repeat. The controls are the report's printables, found by name, so the filling can
// be read back without drawing a page.
//
// Positions are in the forms' design units (screen pixels at 96 per inch, 0.2646 mm)
// and converted with RpPixels; band heights are in millimetres.
#include "platform/report/QuickRep.h"
#include <QtCore/QString>
#include <QtGui/QImage>

// A control of a form by its design values, for the layout tables.
struct TCampoBoleto {
    const char* Nome;  // empty: a fixed caption without a name
    double Left, Top, Width, Height;
    double Fonte;
    bool Negrito;
    const char* Caption;
    TRpAlignment Alinhamento = taLeftJustify;
};

// The four parts of a slip page.
enum TFaixaBoleto { fbEntrega, fbRecibo, fbRegistro, fbCompensacao };

class TBoletoForm : public TQuickRep {
    NF_CLASS(TBoletoForm, TQuickRep)
public:
    ~TBoletoForm() override;

    TQRBand* QRBandComprovanteEntrega;
    TQRSubDetail* QRSubDetail1;
    TQRSubDetail* QRFichaRegistro;
    TQRBand* bandDetalhe;

    // The control of that name on any band; raises EReportError when the form has none.
    TRpPrintable* Controle(const QString& nome) const;
    TQRLabel* Label(const QString& nome) const;
    TQRImage* Imagem(const QString& nome) const;
    TQRMemo* Memo(const QString& nome) const;
    bool Possui(const QString& nome) const;
    // The band that holds the control.
    TRpBand* BandaDe(const QString& nome) const;

    // A control shown or hidden (a hidden control does not print).
    void Visible(const QString& nome, bool visivel);
    void BringToFront(const QString& nome);
    void SendToBack(const QString& nome);

    // The picture a logo control was designed with (the bank's artwork).
    QImage LogoOriginal(const QString& nome) const;

    TRpBand* Faixa(TFaixaBoleto f) const;
    // The name of a slip control in a part: the delivery receipt's own names, else the
    // base name with the part's suffix ("", "2", "3").
    static QString NomeNaFaixa(TFaixaBoleto f, const QString& base);
    // The logo pictures of a part, and the one that shows the bank (empty: none).
    virtual QStringList LogosDaFaixa(TFaixaBoleto f) const = 0;
    virtual QString LogoDoBanco(TFaixaBoleto f, const QString& banco) const = 0;

    // Repaints the bar picture of the compensation slip before the band prints: the
    // picture is drawn as a 1-bit image so its bars stay sharp at any scale.
    void bandDetalheBeforePrint(TRpBand* Sender, bool& PrintBand);

protected:
    explicit TBoletoForm(const QString& nome);
    // The controls of a table, moved down by dy units.
    void Monta(TRpBand* banda, const TCampoBoleto* campos, size_t n, double dy = 0);
    template <size_t N> void Monta(TRpBand* banda, const TCampoBoleto (&campos)[N], double dy = 0)
    {
        Monta(banda, campos, N, dy);
    }
    TQRLabel* Rotulo(TRpBand* banda, const QString& nome, double left, double top, double width, double height,
                     double fonte, bool negrito, const QString& caption, TRpAlignment al = taLeftJustify);
    TQRMemo* CriaMemo(TRpBand* banda, const QString& nome, double left, double top, double width, double height, double fonte);
    // A logo picture at the header's left with a neutral placeholder naming the bank.
    TQRImage* Logo(TRpBand* banda, const QString& nome, const QString& palavra, double left = 0, double top = 4,
                   double width = 150, double height = 24);
    TQRImage* CodigoBarras(TRpBand* banda, const QString& nome, double leftMm, double topMm, double widthMm, double heightMm);
    void Linha(TRpBand* banda, double left, double top, double width);
    void LinhaVertical(TRpBand* banda, double left, double top, double height);
    void LinhaCorte(TRpBand* banda, double top);
    void RemoveControle(const QString& nome);
    // Every control of the band from `desde` units down moves by dy units.
    void DeslocaAbaixo(TRpBand* banda, double desde, double dy);

    // The general grid of a slip band: header, rows 1 to 7 with their captions, named
    // with the suffix ("", "2", "3"). The variant forms change it afterwards.
    void MontaFicha(TRpBand* banda, const QString& sufixo, double dy, bool avalista);
    void MontaComprovanteEntrega();
    // The delivery receipt and the three slips on the general grid, with the
    // registration slip's title.
    void MontaPartes();
    // The payer's receipt's two title labels, which the digitable line may replace.
    void TitulosReciboPagador();
    // Under the grid: the payer's receipt's cheque note and cutting line (at its
    // band's foot), the registration slip's cutting line, the authentication
    // captions, and the compensation slip's bar picture in the box given (mm).
    void MontaRodapes(double barrasLeft, double barrasWidth, double barrasHeight, double dyRecibo = 0);
    // Keeps the compensation slip at the foot of the first page; when the delivery
    // receipt and the registration slip print too, the registration slip goes to a
    // page of its own after it (four bands overflow A4).
    void OrganizaPaginas();

private:
    std::map<QString, QImage> logos_;
};

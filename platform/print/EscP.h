#pragma once
// Raw ESC/P output of a buffered job, built from the printer model's command table.
#include "platform/print/RDprint.h"
#include <QtCore/QByteArray>

// The command set of the Epson model the forms are set up for, byte by byte.
struct TComandosImpressora {
    QString Nome;            // the model as the printer set-up lists it
    QByteArray Avanco8;      // eighth-inch line advance: 27 48
    QByteArray Avanco6;      // sixth-inch line advance: 27 50
    QByteArray SaltoPagina;  // form feed: 12
    QByteArray TamanhoPagina; // page length, followed by the number of lines: 27 67 (66 lines: 27 67 66)
    QByteArray Negrito;      // 27 69
    QByteArray Italico;      // 27 52
    QByteArray Sublinhado;   // 27 45 49
    QByteArray Expandido;    // 27 14
    QByteArray Normal;       // 10 cpi: 18 27 80
    QByteArray Comp12;       // 18 27 77
    QByteArray Comp17;       // 27 80 27 15
    QByteArray Comp20;       // 27 77 27 15
    QByteArray Comp15;       // 15 cpi: 18 27 103 (outside the form's table, standard ESC/P)
    QByteArray Reset;        // back to plain text: 27 80 18 20 27 53 27 70 27 45 48
    QByteArray Inicializa;   // 27 64
    // Character table for accented text: ESC ( t assigns a ROM table to slot 1
    // (27 40 116 3 0 1 d2 d3), ESC t 1 selects it (27 116 1). The Epson model of the
    // forms carries code page 850 (d2 d3 = 3 0); a model with the Windows table
    // names it here together with Tabela = tcCp1252.
    QByteArray TabelaCaracteres; // 27 40 116 3 0 1 3 0 27 116 1
    TTabelaCaracteres Tabela = tcPc850;

    static const TComandosImpressora& Epson();
};

// Parses "27 67 66" into its bytes; raises EPrinterError on anything but numbers 0..255.
QByteArray RDBytes(const QString& codigos);

class TEscPRenderer {
public:
    explicit TEscPRenderer(const TComandosImpressora& cmd = TComandosImpressora::Epson()) : cmd_(cmd) {}
    // The whole job, every copy: initialise (and, for accented text, the character
    // table); per page the spacing, the page length and the default pitch, then each
    // row up to the last written one, past the page length too (CR LF between rows)
    // and a form feed; the reset at the end. Cells past the last column are printed as
    // well: the carriage decides what fits. Characters are the bytes of the model's
    // table (ASCII once transliterated).
    QByteArray Render(const TPrintJob& job) const;
    QByteArray RenderPage(const TPrintPage& page, TAcentuacao acentuacao = Transliterate) const;
    void RenderPageInto(QByteArray& out, const TPrintPage& page, TAcentuacao acentuacao = Transliterate) const;
    // The command that selects a style set on a page of default pitch padrao.
    QByteArray Estilo(TFonte fonte, TFonteTamanho padrao) const;
    QByteArray Pitch(TFonteTamanho t) const;

private:
    const TComandosImpressora& cmd_;
};

// The default output of TRDprint: ESC/P bytes sent through the port service to the
// port named by PortaComunicacao.
class TEscPSaida : public TRDSaida {
public:
    void Imprimir(const TPrintJob& job, const TRDprint& origem) override;
};

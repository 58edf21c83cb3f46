#pragma once
// TF_RRelatorioNotaPromissoria: one promissory note ("NOTA PROMISSÓRIA") per receivable
// title under key 0 of NORVA.CLAUSULA_IN, with the due date and the amount written out
// in words and filled with asterisks to the end of their lines, and under each note the
// titles whose settlement it refers to. A caller fills key 0, creates the report,
// reopens Q_Relatorio, previews and frees it.
#include "framework/dialogs/U_Relatorio_Default.h"
#include "platform/db/Query.h"
#include "platform/print/Extenso.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>

// The lines a text takes at a font and width (the invisible word-wrapping box).
using TQuebraTexto = std::function<QStringList(const TRpFont& font, const QString& text, double widthMm)>;
// The two lines of a text in words: broken at the first line's width with a long tail of
// asterisks, each of its first two lines then filled with asterisks.
struct TLinhasExtenso {
    QString linha1, linha2;
};
TLinhasExtenso LinhasComAsteriscos(const QString& texto, const TRpFont& fonte, double larguraMm, const TQuebraTexto& quebra);
// The due date in words: "<day> dia(s) do mês de <month> do ano de <year>".
QString DataPorExtenso(int dia, const QString& mes, int ano);

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();

    TQuery Q_Relatorio{kDataBase};
    TQuery Q_Titulos{kDataBase};
    TExtenso Extenso1;   // amounts: reais and centavos
    TExtenso Extenso2;   // bare numbers: the day and the year
    TRpBand* DetailBand1 = nullptr;
    TRpSubDetail* QRSubDetail1 = nullptr;
    TRpBand* GroupHeaderBand1 = nullptr;
    TRpBand* GroupFooterBand1 = nullptr;
    TRpLabel* QRLabelData1 = nullptr;    // due date in words, first and second line
    TRpLabel* QRLabelData2 = nullptr;
    TRpLabel* QRLabelValor1 = nullptr;   // amount in words
    TRpLabel* QRLabelValor2 = nullptr;
    TRpLabel* QRLabelReferente = nullptr;
    // How the text boxes break lines (the report's own measuring; tests put their own).
    TQuebraTexto QuebraTexto;

    void DetailBand1BeforePrint(TRpBand* Sender, bool& PrintBand);
    void GroupHeaderBand1BeforePrint(TRpBand* Sender, bool& PrintBand);
    void QRSubDetail1AfterPrint(TRpBand* Sender, bool BandPrinted);

private:
    void MontaNota();
    void MontaTitulos();
};

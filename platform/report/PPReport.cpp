/*
 * Chooses the output from the DeviceType text, ignoring case and outer spaces, and builds groups
 * complete with a footer band.
 */
#include "platform/report/PPReport.h"

void TppReport::Print()
{
    const QString d = DeviceType.trimmed().toLower();
    if (d == QLatin1String("pdffile") || d == QLatin1String("pdf")) {
        // Checked before Prepare, so a missing name fails before any data is read.
        if (TextFileName.isEmpty()) throw EReportError(QStringLiteral("Arquivo do PDF não informado."));
        Prepare();
        ExportToPDF(TextFileName);
    } else if (d == QLatin1String("printer")) {
        Prepare();
        // The qualified name reaches the base method; a plain Print() would call this one again
        // without end.
        TRpReport::Print();
    } else if (d == QLatin1String("screen")) {
        Preview();
    } else {
        throw EReportError(QStringLiteral("Dispositivo de saída desconhecido: \"%1\".").arg(DeviceType));
    }
}

TRpGroupBand* TppReport::AddGroup(const QString& breakName, bool newPage)
{
    TRpGroupBand* g = TRpReport::AddGroup(breakName);
    g->ForceNewPage = newPage;
    g->FooterBand = AddBand(rbGroupFooter);
    return g;
}

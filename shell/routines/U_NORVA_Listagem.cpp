/*
 * Lays out the shared parts of listings: a check box as text, the columns with their totals, and
 * the logo.
 */
#include "shell/routines/U_NORVA_Listagem.h"
#include "platform/report/Report.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

QString CaixaListagem(const TCheckBox* caixa)
{
    return (caixa->Checked() ? QStringLiteral("(X) ") : QStringLiteral("( ) ")) + caixa->Caption();
}

void MontaColunasListagem(TRpReport& r, TRpBand* cab, double topo, double leftTotal, std::initializer_list<TColunaListagem> colunas)
{
    TRpBand* det = r.AddBand(rbDetail);
    det->Height = 5;
    TRpBand* soma = r.AddBand(rbSummary);
    soma->Height = 7;
    auto* total = soma->Create<TRpLabel>(leftTotal, 1, 30, 5);
    total->Caption = QStringLiteral("Total");
    total->Font.Bold = true;
    for (const TColunaListagem& c : colunas) {
        // Title, field and sum take the same left and width, so a column lines up across the three
        // bands.
        auto* t = cab->Create<TRpLabel>(c.left, topo, c.width, 5);
        t->Caption = QString::fromUtf8(c.titulo);
        t->Font.Bold = true;
        auto* d = det->Create<TRpDBText>(c.left, 0, c.width, 5);
        d->DataField = QString::fromLatin1(c.campo);
        // Text columns end here; only amounts get the mask, right alignment and a sum, for example
        // "SUM(VALOR)" for a field VALOR.
        if (!c.valor) continue;
        t->Alignment = taRightJustify;
        d->DisplayFormat = QStringLiteral("##,##0.00");
        d->Alignment = taRightJustify;
        auto* e = soma->Create<TRpExpr>(c.left, 1, c.width, 5);
        e->Expression = QStringLiteral("SUM(%1)").arg(QLatin1String(c.campo));
        e->Mask = QStringLiteral("##,##0.00");
        e->Alignment = taRightJustify;
    }
}

void LogotipoUmaVez(TRpImage* logo)
{
    if (!logo || !logo->Enabled || logo->Tag != 0) return;
    // Set before the read, so a logo that failed is not tried again.
    logo->Tag = 1;
    try {
        logo->Picture = LogotipoEmpresa();
    } catch (const std::exception&) {
    }
}

#pragma once
// The delivery order ("Ordem de Entrega") of the invoices listed under key 0: one page
// group per load list with the products to hand over, the carrier, the driver and the
// receipt declaration. The billing screen (a range of load lists) and the billed-invoice
// screen (the current invoice's load list) print the same report.
#include <QtCore/QString>

class TQuery;
class TRpBand;
class TRpDBText;
class TRpImage;
class TRpLabel;

// The delivery order statement (invoices of key 0), one row per item.
QString SqlOrdemCarregamento(const QString& marca = QString());

// The generated or printed invoices of a range of load lists under key 0 (the
// statement's text tag differs by screen); false when there are none.
bool ColocaNotasOrdemEntrega(const QString& marca, double romaneioInicial, double romaneioFinal);

// Previews the report over the query (closed before and after); the company logo is
// loaded once per screen (logoCarregado is the screen's mark), a failing logo ignored.
void ImprimeOrdemEntrega(TQuery& Q_Ordem_Carregamento, bool& logoCarregado);

// The pieces the billed-invoice screens' reports are laid out with: a fixed text and a
// field of the band's data, 5 mm high at the given place (mm).
TRpLabel* RotuloRelatorioImpressao(TRpBand* band, const QString& texto, double left, double top, double width);
TRpDBText* CampoRelatorioImpressao(TRpBand* band, const char* campo, double left, double top, double width);
// The company logo into the image once per screen: carregado is the screen's mark, set
// before loading; a disabled image is left alone and a failing logo leaves it empty.
void CarregaLogotipoRelatorio(TRpImage& imagem, bool& carregado);

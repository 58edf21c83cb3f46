/*
 * Holds the mark and invert commands for five row sets of the billing screen, with the cell
 * drawing of three grids. The commands come in pairs, one taking the value to set and one without
 * arguments, and none of them touches a row.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaSelecao() {}

void TF_Faturamento::MarcaRomaneios(int valor)
{

}

void TF_Faturamento::InverteSelecaoRomaneios()
{

}

void TF_Faturamento::MarcaMDFe(int valor)
{

}

void TF_Faturamento::InverteSelecaoMDFe()
{

}

void TF_Faturamento::MarcaNotasConsulta(int valor)
{

}

void TF_Faturamento::InverteSelecaoConsulta()
{

}

void TF_Faturamento::MarcaPedidosExpedidos(int valor)
{

}

void TF_Faturamento::InverteSelecaoPedidosExpedidos()
{

}

void TF_Faturamento::MarcaPedidosRomaneio(int valor)
{

}

void TF_Faturamento::InverteSelecaoPedidosRomaneio()
{

}

// ADone is left as the grid passed it, so this handler does not claim the drawing of the cell; the
// two drawing handlers below behave alike.
void TF_Faturamento::cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{

}

void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{

}

void TF_Faturamento::viewPedidoExpedicaoCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{

}

void TF_Faturamento::viewRomaneioFooterTexts()
{

}


/*
 * Holds the closing and freight handlers of the billing screen, which change no state, and two
 * load-list checks that answer false for every key.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaFechamento() {}

void TF_Faturamento::b_fechamentoClick(TObject* Sender)
{

}

void TF_Faturamento::b_freteClick(TObject* Sender)
{

}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio)
{
    return false;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio)
{
    return false;
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(TDataSet* DataSet)
{

}


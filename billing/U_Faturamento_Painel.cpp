/*
 * Holds the panel side of the billing screen: its refresh, the clicks on its counters, the timer
 * tick and the billing-date controls. The bodies are empty, so a tick or a click leaves queries
 * and controls as they were. CriaPainel is the fourth creation step, run after CriaConsultas and
 * before CriaSelecao.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaPainel() {}

void TF_Faturamento::AtualizaPainel()
{

}

void TF_Faturamento::ExibeDocumentosPainel(const QString& codigo)
{

}

void TF_Faturamento::DBTXT_FaturadasClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_AutorizadasClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_DigitacaoClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_ProcessamentoClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_ContingenciaClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_AnterioresClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_DenegadasClick(TObject* Sender)
{

}

void TF_Faturamento::DBTXT_CanceladasClick(TObject* Sender)
{

}

void TF_Faturamento::Timer1Timer(TObject* Sender)
{

}

// Sets no parameter, so the query opens with the values it already holds.
void TF_Faturamento::Q_PainelBeforeOpen(TDataSet* DataSet)
{

}

void TF_Faturamento::CarregaControleDataFaturamento()
{

}

void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(TDataSet* DataSet)
{

}

void TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange(TObject* Sender)
{

}

void TF_Faturamento::AdrockDateTimeEdit3_newExit(TObject* Sender)
{

}

void TF_Faturamento::btnAtualizarClick(TObject* Sender)
{

}

void TF_Faturamento::btn_abrirClick(TObject* Sender)
{

}

void TF_Faturamento::btn_FecharClick(TObject* Sender)
{

}


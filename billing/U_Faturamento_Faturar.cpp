/*
 * Holds the invoicing entry points of the billing screen: the actions return without changing
 * state, the checks answer false and the numeric lookups give 0, whatever the argument. The
 * constructor calls CriaConsultasFaturar after CriaSelecao and before CriaConsultasPosFaturar.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaConsultasFaturar() {}

void TF_Faturamento::b_faturarClick(TObject* Sender)
{

}

void TF_Faturamento::faturar()
{

}

void TF_Faturamento::faturamentoAntecipado()
{

}

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio)
{
    return 0;
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial)
{
    return false;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa)
{
    return false;
}

double TF_Faturamento::RetornaMaterial(double ASequencial)
{
    return 0;
}

void TF_Faturamento::GeraLogNorva(double sequencial)
{

}

int TF_Faturamento::QtdRomaneiosSelecionados()
{
    return 0;
}

double TF_Faturamento::RomaneioSelecionado()
{
    return 0;
}

void TF_Faturamento::AtualizaRomaneios(double romaneio)
{

}


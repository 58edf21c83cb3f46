/*
 * Holds the load-list query events and the carrier check of the billing screen; CriaRegrasRomaneio
 * is the last creation step before DoCreate, and BeforePost neither changes nor refuses a row.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaRegrasRomaneio() {}

void TF_Faturamento::Q_RomaneioBeforePost(TDataSet* DataSet)
{

}

void TF_Faturamento::Q_RomaneioAfterPost(TDataSet* DataSet)
{

}

void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet* DataSet)
{

}

void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TObject* Sender)
{

}

bool TF_Faturamento::TransportadoraTerceira(double transportadora)
{
    return false;
}

void TF_Faturamento::Q_PesagemAfterOpen(TDataSet* DataSet)
{

}

void TF_Faturamento::Q_PesoRomaneiosAfterOpen(TDataSet* DataSet)
{

}

void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(TDataSet* DataSet)
{

}


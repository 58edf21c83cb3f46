/*
 * Holds the steps that belong after invoicing: bank slips, MDF-e, reclassification, weight
 * difference and export files. The actions do nothing and the three checks answer false for every
 * argument. No step calls another, so no order among them is enforced here.
 */
#include "billing/U_Faturamento.h"

void TF_Faturamento::CriaConsultasPosFaturar() {}

void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio)
{

}

bool TF_Faturamento::ContasHomologadasBoleto()
{
    return false;
}

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa)
{
    return false;
}

void TF_Faturamento::EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao)
{

}

bool TF_Faturamento::PossuiReclassificacao(double romaneio)
{
    return false;
}

void TF_Faturamento::GravaDiferencaPeso(double diferenca, double idPesagem)
{

}

void TF_Faturamento::GeraArquivosExportacaoPedido(double romaneio)
{

}

QString TF_Faturamento::DiretorioTemporario()
{
    // A default QString, which is both null and empty; a path built from it has no directory part.
    return {};
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double romaneio)
{

}

void TF_Faturamento::GeraBoletosFaturamento(double) {}
void TF_Faturamento::AtualizaNumeroTitulos(double) {}
void TF_Faturamento::GeraNotasMarchant(double) {}
void TF_Faturamento::GeraMDFeFaturamento(double) {}
void TF_Faturamento::ExecutaPosFaturamento(double) {}

#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"

namespace {

template <class T>
bool TelaMostraAba(T* tela, TAbaEdocBoleto aba)
{
    return tela && tela->PageControl1->ActivePage() == (aba == TAbaEdocBoleto::NFe ? tela->TabSheetNFe : tela->TabSheetNFSe);
}

} // namespace

bool TelaEdocBoletoExiste() { return F_eDoc.get() || F_eDoc_Nativo.get(); }

bool AbaEdocBoletoVisivel(TAbaEdocBoleto aba, bool mostrando)
{
    TF_eDoc* gestor = F_eDoc.get();
    if (gestor && (!mostrando || gestor->Showing())) return TelaMostraAba(gestor, aba);
    TF_eDoc_Nativo* nativo = F_eDoc_Nativo.get();
    if (nativo && (!mostrando || nativo->Showing())) return TelaMostraAba(nativo, aba);
    return false;
}

bool AlgumaTelaEdocMostraNFSe()
{
    TF_eDoc* gestor = F_eDoc.get();
    if (gestor && gestor->Showing() && TelaMostraAba(gestor, TAbaEdocBoleto::NFSe)) return true;
    TF_eDoc_Nativo* nativo = F_eDoc_Nativo.get();
    return nativo && nativo->Showing() && TelaMostraAba(nativo, TAbaEdocBoleto::NFSe);
}

void LogEdocBoleto(const QString& texto, TColor cor)
{
    if (F_eDoc) F_eDoc->exibirLog(texto, cor);
    else if (F_eDoc_Nativo) F_eDoc_Nativo->exibirLog(texto, cor);
}

/*
 * Picks and creates the e-document screen from the company's parameters and hands it back through
 * the common interface.
 */
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"

void obterGerenciadorEdoc(uint8_t /*tipoDocumento*/, IImplementsEdoc*& tela, double codigoEmpresa)
{
    // Comes first, since the choice below reads the MENSAGEIRO loaded for this company.
    carregarParametrosEdoc(codigoEmpresa);
    if (ParametrosEdoc().MENSAGEIRO == QStringLiteral("M")) {
        F_eDoc = new TF_eDoc(Application);
        tela = F_eDoc;
        return;
    }
    F_eDoc_Nativo = new TF_eDoc_Nativo(Application);
    configurarNFeNativo(*F_eDoc_Nativo->spdNFe);
    configurarCTeNativo(*F_eDoc_Nativo->spdCTe);
    configurarMDFeNativo(*F_eDoc_Nativo->spdMDFe);
    tela = F_eDoc_Nativo;
}

// "Documentos" and "Certificados" of the native screen: the load's duplicatas, boletos,
// return voucher, pending stubs and pallet voucher for the ticked invoices, or the
// boleto registration service when the account's remittance kind says so; and the
// sanitary certificate and transit guide of each ticked invoice. On the CT-e and MDF-e
// tabs it opens the transport documents of the ticked CT-e instead. The rules are the ones
// both e-document screens share (edoc/common/U_DocumentosCarga).
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

void TF_eDoc_Nativo::criarConsultasDocumentos()
{
    QVoucher = NovaConsultaNomeada(this, QStringLiteral("QVoucher"), SqlVoucherDocumentos());
    Q_Relatorio = NovaConsultaNomeada(this, QStringLiteral("Q_Relatorio"), SqlCanhotosPendentesDocumentos());
}

void TF_eDoc_Nativo::verificaSelecaoAutorizada(TQuery* query) { VerificaSelecaoAutorizadaDocumentos(*query); }

void TF_eDoc_Nativo::btnDocumentosClick(TObject*)
{
    DocumentosCargaEdoc(telaEdoc(), buscarTipoRemessaBoleto(), [this] { incluirBoletosPlugBoleto(); }, [this] {
        ImprimeDocumentosTelaEdoc(*this, abaCTeAtiva() || abaMDFeAtiva(), [this] { return verificaHomologacaoBoletosNotas(); });
    });
}

void TF_eDoc_Nativo::BtnCertificadosClick(TObject*) { ImprimeCertificadosCarga(*selecionarNFe()); }

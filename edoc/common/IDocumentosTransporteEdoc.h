#pragma once
// What the CT-e documents form (TF_eDocImpressaoDocumentos) needs of the e-document
// screen that opens it: the freight letters and the trip's fuelling report of the
// screen's own selection, each printed (true) or shown (false).
class IDocumentosTransporteEdoc {
public:
    virtual ~IDocumentosTransporteEdoc() = default;
    virtual void imprimeCartaFrete(bool imprimir) = 0;
    virtual void previewAbastecimentoViagem(bool p_imprimir) = 0;
};

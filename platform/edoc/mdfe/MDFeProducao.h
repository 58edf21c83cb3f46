#pragma once
// The MDF-e component's production implementation (layout 3.00): TX2 to the signed
// MDF-e, the SEFAZ web services of the national authoriser (section [SVRS] of the servers
// file: "MDFeRecepcaoSinc", "MDFeConsulta", "MDFeStatusServico", "MDFeRecepcaoEvento"),
// the synchronous send, the consultation, the status and the events (cancellation,
// closing), with the processed documents written to DiretorioXmlDestinatario
// (<key>-mdfe.xml, the mdfeProc; <key>-caneve.xml and <key>-enceve.xml, procEventoMDFe).
// [QRCode] MDFe of the servers file is the address the QR code carries. The DAMDFE is
// MDFeDamdfe.h. The mail is not built yet: it raises EComponenteEdocIndisponivel, as before.
#include "platform/edoc/cte/ProducaoDocumento.h"

class TMDFeProducao : public IMDFeComponent, public TProducaoDocumento {
public:
    explicit TMDFeProducao(TspdMDFe& componente);

    QString ConverterTx2ParaXml(const QString& aTx2) override;
    QString AssinarMDFe(const QString& aXml) override;
    QString EnviarMDFeSincrono(const QString& aXml) override;
    QString ConsultarMDFe(const QString& aChave) override;
    QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                         const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario) override;
    QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                         const QString& aSequenciaEvento, const QString& aDataEncerramento, const QString& aCodUFEncerramento,
                         const QString& aCodMunicipioEncerramento, const QString& aFusoHorario, const QString& aEncPorTerceiro) override;
    QString StatusDoServicoMDFe() override;
    void ExportarMDFe(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF, int aFormato) override;
    void ImprimirMDFe(const QString& aXml, const QString& aImpressora) override;
    void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF, const QString& aEmailDestinatario) override;

    // No screen calls these through the component (the native screen adds drivers through
    // the manager): the driver's inclusion (110114) and the consultation of the company's
    // MDF-e not closed ("MDFeConsNaoEnc").
    QString IncluirCondutor(const QString& aChaveMDFe, const QString& aNome, const QString& aCPF, const QString& aDHEvento,
                            const QString& aSequenciaEvento, const QString& aFusoHorario);
    QString ConsultarNaoEncerrados(const QString& aCNPJCPF);

protected:
    QString PastaXml() const override { return mdfe_.GetDiretorioXmlDestinatario(); }

private:
    QString EnviaEvento(const QString& chave, const QString& tpEvento, const QString& seq, const QString& dhEvento,
                        const QString& detalhe, const QString& esquemaDetalhe, const QString& sufixo);
    TspdMDFe& mdfe_;
};

std::unique_ptr<IMDFeComponent> CriaMDFeProducao(TspdMDFe& componente);
// As InstalaComponenteCTeProducao, for the MDF-e.
bool InstalaComponenteMDFeProducao(const QString& selecao);

#pragma once
// The CT-e component's production implementation (layout 4.00): TX2 to the signed CT-e,
// the SEFAZ web services of the company's state (synchronous reception, consultation,
// status, the events: cancellation and correction letter; in the EPEC mode the send
// registers the CT-e's EPEC event at the contingency SVC instead), the processed documents
// written where the screens read them (DiretorioXmlTomadorServico: <key>-cte.xml, the
// cteProc; <key>-caneve.xml and <key>-cce-<seq>.xml, the procEventoCTe).
//
// Settings come from the component (TspdCTe), as for the NF-e (NFeProducao.h): the
// servers file of the environment names the services ("CTeRecepcaoSincV4",
// "CTeConsultaV4", "CTeStatusServicoV4", "CTeRecepcaoEventoV4", "CTeInutilizacaoV4") per state, and [QRCode]
// CTe the consultation address the QR code of the CT-e carries; the national
// environment's section (AN) names "CTeDistribuicaoDFe", the distribution of the CT-e
// issued to the company by NSU. The DACTE is CTeDacte.h. The calls not built yet raise
// EComponenteEdocIndisponivel, as before.
#include "platform/edoc/cte/ProducaoDocumento.h"
#include <set>

class TCTeProducao : public ICTeComponent, public TProducaoDocumento {
public:
    explicit TCTeProducao(TspdCTe& componente);

    QString GerarXMLporTX2(const QString& aTx2) override;
    QString AssinarCT(const QString& aXml) override;
    QString EnviarCTSincrono(const QString& aXml) override;
    QString ConsultarCT(const QString& aChave) override;
    QString CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento) override;
    QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aNumeroInicial, const QString& aNumeroFinal, const QString& aJustificativa) override;
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                            const QString& aSequenciaEvento) override;
    QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                     const QString& aTipoNSU) override;
    QString StatusDoServico() override;
    void ExportarDACTEParaPDF(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF, int aFormato) override;
    void ImprimirDACTE(const QString& aXml, const QString& aImpressora) override;
    void EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF, const QStringList& aAnexos) override;

    // The correction letter (110110): one correction (group, field, new value and, for a
    // repeated group, the item number) of an authorised CT-e.
    QString EnviarCartaCorrecao(const QString& aChave, const QString& aGrupo, const QString& aCampo, const QString& aValor,
                                const QString& aNroItem, const QString& aSequenciaEvento);

    // The cancellation of the service disagreement (610111), by the disagreement event's
    // protocol; sent, like the disagreement, to the CT-e's own authoriser.
    QString CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo, const QString& aDataHoraEvento,
                              const QString& aSequenciaEvento) override;

protected:
    QString PastaXml() const override { return cte_.GetDiretorioXmlTomadorServico(); }

private:
    QString Autorizador() const;
    // The SVC that takes the company's CT-e in contingency: "SVCRS" or "SVCSP" (sections of
    // the servers file).
    QString AutorizadorContingencia() const;
    QString RegistraEpec(const QString& assinado);
    QString EnviaEvento(const QString& chave, const QString& tpEvento, const QString& seq, const QString& dhEvento,
                        const QString& detalhe, const QString& esquemaDetalhe, const QString& sufixo,
                        const QString& autorizador = QString());
    TspdCTe& cte_;
};

// The factory that makes new CT-e components use TCTeProducao.
std::unique_ptr<ICTeComponent> CriaCTeProducao(TspdCTe& componente);
// Installs the production CT-e implementation beside the installed NF-e and MDF-e ones,
// unless the setting says otherwise ("producao" or empty installs; "indisponivel" leaves
// the calls unavailable). Answers whether it was installed.
bool InstalaComponenteCTeProducao(const QString& selecao);

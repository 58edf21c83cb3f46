#pragma once
// The NF-e component's production implementation: TX2 to the signed NF-e 4.00, the
// SEFAZ web services of the company's state and environment, the processed documents
// written where the screens read them, the DANFE and the note's mail.
//
// Settings come from the component it serves (TspdNFe): the company's CNPJ, state and
// A1 certificate (CaminhoCertificado, SenhaCertificado), the environment (Ambiente),
// the operating mode (ModoOperacao: normal, SVC-AN, SVC-RS, EPEC), the schema folder
// (DiretorioEsquemas; empty: the module's copy), the servers file of the environment
// (ArquivoServidoresHom / ArquivoServidoresProd, see NFeSefaz.h) and the folder of the
// processed documents (DiretorioXmlDestinatario: <key>-nfe.xml, <key>-caneve.xml).
//
// Every document and event is validated against its schema before it is signed; the
// signed notes of a send are kept (in memory and as <key>-assinada.xml in that folder)
// so that the authorisation read later, also by another run, becomes the nfeProc.
//
// EPEC mode: EnviarNF registers each note (tpEmis 4) by its EPEC event at the national
// environment (section [AN] of the servers file) instead of sending it; the reply is a
// received batch whose receipt, consulted, gives each note "124" with a reason that
// reads "EPEC recebido" (or the event's rejection). A TX2 with "ignorarmodo=true" is
// sent for authorisation as in the normal mode.
//
// The recipient's manifestation and the distribution of a key go to the national
// environment ([AN]); the mail uses the component's EmailSettings (see the .cpp).
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <map>
#include <set>
#include <memory>
#include <vector>

class TNFeProducao : public INFeComponent {
public:
    explicit TNFeProducao(TspdNFe& componente) : c_(componente) {}

    QString ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, bool aValidarEsquema,
                                 TVersaoManual aVersao) override;
    QString AssinarNota(const QString& aXml) override;
    QString EnviarNF(const QString& aNumLote, const QString& aLote) override;
    QString ConsultarRecibo(const QString& aRecibo) override;
    QString ConsultarNF(const QString& aNotaID) override;
    QString CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                              const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                              const QString& aIdLote) override;
    QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                         const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                         const QString& aJustificativa) override;
    QString StatusDoServico() override;
    void ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo, int aFormato,
                       const QString& aExportarParaArquivo, bool aCnpjDeTerceiro) override;
    void ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                       const QString& aImpressora) override;
    // The DANFE of the note (the XML of aLoteNotas) in the print layer's preview.
    void VisualizarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo);
    void EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                      const QStringList& aAnexos) override;
    QString EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                           const QString& aJustificativa, const QString& aDataHoraEvento,
                                           int aSequenciaEvento, const QString& aFusoHorario,
                                           const QString& aCOrgao) override;
    QString ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aChave) override;
    QString ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF) override;

    // "1" production, "2" homologation.
    QString TpAmb() const;
    // The authoriser of a note: its state, or the SVC of its emission type or of the mode.
    QString Autorizador(const QString& chave = QString()) const;

private:
    class TConfiguracao;
    QString Chama(const QString& autorizador, int servico, const QString& mensagem, const QString& esquema);
    void ValidaMensagem(const QString& mensagem, const QString& esquema) const;
    // Keeps the processed note of each final protocol whose chNFe is the signed note's key
    // and whose digVal (when given) is that note's digest; a protocol that names the note
    // but does not match it raises, and that note stays unprocessed.
    void GuardaProcessadas(const QString& resposta);
    QString NotaAssinada(const QString& chave) const;
    void GravaArquivo(const QString& nome, const QString& conteudo) const;
    QString RegistraEpec(const QString& idLote, const std::vector<std::pair<QString, QString>>& notas);

    TspdNFe& c_;
    std::map<QString, QString> assinadas_;   // key -> the signed NFe as sent
    std::map<QString, bool> ignoraModo_;     // key -> the TX2 asked to ignore the mode
    std::map<QString, QString> recibosEpec_; // receipt made for an EPEC registration -> its consultation
    std::set<QString> convertidas_;          // the texts this component converted and checked
};

// The factories that make new NF-e components use TNFeProducao.
TImplementacaoEdoc ImplementacaoEdocProducao();
// Installs the production NF-e implementation unless the setting says otherwise:
// "producao" (also empty) installs it; "indisponivel" leaves calls unavailable.
// Answers whether it was installed.
bool InstalaComponenteNFeProducao(const QString& selecao);

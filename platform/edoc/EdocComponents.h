#pragma once
// The NF-e, CT-e and MDF-e components the e-document screens hold (TspdNFe, TspdCTe,
// TspdMDFe). Each one keeps its settings (company, state, certificate, environment,
// operating mode, folders, printing and e-mail settings) and forwards every SEFAZ,
// printing and mail call to an implementation behind INFeComponent, ICTeComponent or
// IMDFeComponent. Replies are the SEFAZ reply texts; the screens parse them.
//
// What every implementation shares lives here, not in an implementation: loading the
// ini file (LoadConfig), the certificate's expiry (VencimentoCertificado, read from the
// PKCS#12 file), unpacking a distributed document (DescompactarXMLZip: Base64, then
// gzip) and the argument rules of the calls (EnviarDesacordo's observation length).
//
// The implementation in use comes from the installed factories (InstalaImplementacaoEdoc).
// Until the production one is installed, TComponenteEdocIndisponivel answers every call
// with EComponenteEdocIndisponivel: a document is never reported sent when nothing was
// sent. Tests install the scripted fake of platform/edoc/testing.
//
// The certificate password (SenhaCertificado) and the mail password (EmailSettings.Senha)
// are secrets: no component, implementation or error text logs, shows or stores them.
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TIniFile;

// A failure the component reports (SEFAZ refused the connection, the certificate could
// not be opened, an argument broke a rule...). Message() is the component's text.
class EspdComponentException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EspdComponentException"; }
};

// The installed implementation cannot reach SEFAZ (none is available on this machine).
class EComponenteEdocIndisponivel : public EspdComponentException {
public:
    using EspdComponentException::EspdComponentException;
    const char* ClassName() const override { return "EComponenteEdocIndisponivel"; }
};

// ---- values of the settings ---------------------------------------------------------

enum class TAmbiente { akProducao = 0, akHomologacao = 1 };
enum class TModoOperacaoNFe { moNormal = 0, moSVCAN = 1, moSVCRS = 2, moEPEC = 3 };
enum class TModoOperacaoCTe { moNormal = 0, moFSDA = 1, moSVCRS = 2, moSVCSP = 3, moEPEC = 4, moNFF = 5 };
enum class TModoOperacaoMDFe { moNormal = 0, moContingencia = 1 };
// How ConverterLoteParaXml reads its text.
enum class TLoteKind { lkTXTDataSet = 0, lkXML = 1 };
// The NF-e layout a batch is converted to.
enum class TVersaoManual { pl_009 = 0, pl_009n = 1 };

// The mail settings a component sends its documents with.
struct TEmailSettings {
    QString ServidorSmtp;
    int Porta = 25;
    QString EmailRemetente;
    QString Usuario;
    QString Senha;  // a secret
    QString EmailDestinatario;
    QString CC;
    QString CCo;
    QString Assunto;
    QString Mensagem;
};

// The printing settings of DANFE, DACTE and DAMDFE.
struct TImpressaoSettings {
    QString LogotipoEmitente;  // the logo file printed on the document
};

// The settings every kind of component has.
class TspdComponenteEdoc {
public:
    virtual ~TspdComponenteEdoc() = default;
    TspdComponenteEdoc(const TspdComponenteEdoc&) = delete;
    TspdComponenteEdoc& operator=(const TspdComponenteEdoc&) = delete;

    // "TspdNFe", "TspdCTe" or "TspdMDFe".
    virtual const char* ClassName() const = 0;

    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    QString SenhaCertificado;  // a secret
    TAmbiente Ambiente = TAmbiente::akHomologacao;
    QString DiretorioTemplates;
    QString DiretorioEsquemas;
    QString DiretorioLog;
    QString ArquivoServidoresHom;
    QString ArquivoServidoresProd;
    // The component writes its trace files only in diagnostic mode.
    bool DiagnosticMode = false;
    // Whether the component may fetch a new list of SEFAZ servers by itself.
    bool AtualizarArquivoServidores = true;
    TEmailSettings EmailSettings;

    // Reads the component's settings from an ini file (section [NFe], [CTe] or [MDFe]
    // by kind; see platform/README.md for the keys). A key that is absent leaves its
    // setting as it is; a value that cannot be read raises EspdComponentException naming
    // the key, and then no setting changes. The certificate password is never read from
    // the file.
    void LoadConfig(const QString& aArquivoIni);
    // The expiry date of the certificate at CaminhoCertificado opened with
    // SenhaCertificado. EspdComponentException when it cannot be opened.
    TDateTime VencimentoCertificado() const;
    // The XML text of a document packed in a distribution reply (docZip: Base64 of a gzip
    // stream). EspdComponentException for a text that is not such a document.
    QString DescompactarXMLZip(const QString& aXmlZip) const;

protected:
    TspdComponenteEdoc() = default;
    // Keys read from the ini file, applied together once every one was read.
    struct TLeituraIni {
        const TIniFile& ini;
        QString secao;
        std::vector<std::function<void()>> aplicar;
        void Texto(const QString& chave, QString& destino);
        std::optional<int> Inteiro(const QString& chave, int minimo, int maximo) const;
    };
    // The ini section of the kind.
    virtual QString SecaoIni() const = 0;
    // Reads the kind's own keys (its mode, XML folder and logo).
    virtual void LoadConfigProprio(TLeituraIni& leitura);
};

// ---- file names of the XML the components write ---------------------------------------

// Folder of a setting with its trailing delimiter (empty stays empty).
QString EdocPasta(const QString& pasta);
inline QString NomeArquivoXmlNFe(const QString& chave) { return chave + QStringLiteral("-nfe.xml"); }
inline QString NomeArquivoXmlCancelamento(const QString& chave) { return chave + QStringLiteral("-caneve.xml"); }
inline QString NomeArquivoXmlCTe(const QString& chave) { return chave + QStringLiteral("-cte.xml"); }
inline QString NomeArquivoXmlMDFe(const QString& chave) { return chave + QStringLiteral("-mdfe.xml"); }

// ---- NF-e ---------------------------------------------------------------------------------

class TspdNFe;
class TspdCTe;
class TspdMDFe;

// What an NF-e implementation does. It reads its settings from the component it serves.
class INFeComponent {
public:
    virtual ~INFeComponent() = default;
    virtual QString ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, bool aValidarEsquema,
                                         TVersaoManual aVersao) = 0;
    virtual QString AssinarNota(const QString& aXml) = 0;
    virtual QString EnviarNF(const QString& aNumLote, const QString& aLote) = 0;
    virtual QString ConsultarRecibo(const QString& aRecibo) = 0;
    virtual QString ConsultarNF(const QString& aNotaID) = 0;
    virtual QString CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo,
                                      const QString& aJustificativa, const QString& aDataHoraEvento,
                                      int aSequenciaEvento, const QString& aFusoHorario, const QString& aIdLote) = 0;
    virtual QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF,
                                 const QString& aModelo, const QString& aSerie, const QString& aNFIni,
                                 const QString& aNFFin, const QString& aJustificativa) = 0;
    virtual QString StatusDoServico() = 0;
    virtual void ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                               int aFormato, const QString& aExportarParaArquivo, bool aCnpjDeTerceiro) = 0;
    virtual void ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                               const QString& aImpressora) = 0;
    virtual void EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                              const QStringList& aAnexos) = 0;
    virtual QString EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                                   const QString& aJustificativa, const QString& aDataHoraEvento,
                                                   int aSequenciaEvento, const QString& aFusoHorario,
                                                   const QString& aCOrgao) = 0;
    virtual QString ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF,
                                                  const QString& aChave) = 0;
    // The taxpayer registration query: a document ("CNPJ") of a state.
    virtual QString ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF) = 0;
};

class TspdNFe : public TspdComponenteEdoc {
public:
    using enum TModoOperacaoNFe;
    using enum TLoteKind;
    using enum TVersaoManual;

    TspdNFe();  // with the installed implementation
    ~TspdNFe() override;
    const char* ClassName() const override { return "TspdNFe"; }

    TModoOperacaoNFe ModoOperacao = TModoOperacaoNFe::moNormal;
    QString DiretorioXmlDestinatario;  // the authorised XML: <key>-nfe.xml, <key>-caneve.xml
    TImpressaoSettings DanfeSettings;
    QString GetDiretorioXmlDestinatario() const { return EdocPasta(DiretorioXmlDestinatario); }

    void ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, QString& aXml, bool aValidarEsquema,
                              TVersaoManual aVersao);
    void AssinarNota(const QString& aXml, QString& aXmlAssinado);
    void EnviarNF(const QString& aNumLote, const QString& aLote, QString& aRetorno);
    void ConsultarRecibo(const QString& aRecibo, QString& aRetorno);
    QString ConsultarNF(const QString& aNotaID);
    void ConsultarNF(const QString& aNotaID, QString& aRetorno) { aRetorno = ConsultarNF(aNotaID); }
    QString CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                              const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                              const QString& aIdLote);
    QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                         const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                         const QString& aJustificativa);
    QString StatusDoServico();
    void ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo, int aFormato,
                       const QString& aExportarParaArquivo, bool aCnpjDeTerceiro);
    void ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                       const QString& aImpressora);
    void EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                      const QStringList& aAnexos = {});
    QString EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                           const QString& aJustificativa, const QString& aDataHoraEvento,
                                           int aSequenciaEvento, const QString& aFusoHorario, const QString& aCOrgao);
    QString ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aChave);
    QString ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF);

protected:
    QString SecaoIni() const override { return QStringLiteral("NFe"); }
    void LoadConfigProprio(TLeituraIni& leitura) override;

private:
    std::unique_ptr<INFeComponent> impl_;
};

// ---- CT-e ---------------------------------------------------------------------------------

class ICTeComponent {
public:
    virtual ~ICTeComponent() = default;
    virtual QString GerarXMLporTX2(const QString& aTx2) = 0;
    virtual QString AssinarCT(const QString& aXml) = 0;
    virtual QString EnviarCTSincrono(const QString& aXml) = 0;
    virtual QString ConsultarCT(const QString& aChave) = 0;
    virtual QString CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                                     const QString& aDataHoraEvento, const QString& aSequenciaEvento) = 0;
    virtual QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo,
                                 const QString& aSerie, const QString& aNumeroInicial, const QString& aNumeroFinal,
                                 const QString& aJustificativa) = 0;
    virtual QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                    const QString& aObservacao, const QString& aSequenciaEvento) = 0;
    virtual QString CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo,
                                      const QString& aDataHoraEvento, const QString& aSequenciaEvento) = 0;
    virtual QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                             const QString& aTipoNSU) = 0;
    virtual QString StatusDoServico() = 0;
    virtual void ExportarDACTEParaPDF(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                                      int aFormato) = 0;
    virtual void ImprimirDACTE(const QString& aXml, const QString& aImpressora) = 0;
    virtual void EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF,
                                                 const QStringList& aAnexos) = 0;
};

class TspdCTe : public TspdComponenteEdoc {
public:
    using enum TModoOperacaoCTe;

    TspdCTe();
    ~TspdCTe() override;
    const char* ClassName() const override { return "TspdCTe"; }

    TModoOperacaoCTe ModoOperacao = TModoOperacaoCTe::moNormal;
    QString DiretorioXmlTomadorServico;  // the authorised XML: <key>-cte.xml
    TImpressaoSettings DacteSettings;
    QString GetDiretorioXmlTomadorServico() const { return EdocPasta(DiretorioXmlTomadorServico); }

    QString GerarXMLporTX2(const QString& aTx2);
    QString AssinarCT(const QString& aXml);
    QString EnviarCTSincrono(const QString& aXml);
    QString ConsultarCT(const QString& aChave);
    QString CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento);
    QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aNumeroInicial, const QString& aNumeroFinal, const QString& aJustificativa);
    // SEFAZ takes an observation of 16 to 254 characters; any other length raises
    // EspdComponentException before anything is sent.
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                            const QString& aSequenciaEvento);
    // The cancellation of a disagreement, by the protocol SEFAZ gave the disagreement event.
    QString CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo, const QString& aDataHoraEvento,
                              const QString& aSequenciaEvento);
    QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                     const QString& aTipoNSU);
    QString StatusDoServico();
    void ExportarDACTEParaPDF(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                              int aFormato);
    void ImprimirDACTE(const QString& aXml, const QString& aImpressora);
    void EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF,
                                         const QStringList& aAnexos = {});

    static constexpr int ObservacaoDesacordoMinimo = 16;
    static constexpr int ObservacaoDesacordoMaximo = 254;

protected:
    QString SecaoIni() const override { return QStringLiteral("CTe"); }
    void LoadConfigProprio(TLeituraIni& leitura) override;

private:
    std::unique_ptr<ICTeComponent> impl_;
};

// ---- MDF-e --------------------------------------------------------------------------------

class IMDFeComponent {
public:
    virtual ~IMDFeComponent() = default;
    virtual QString ConverterTx2ParaXml(const QString& aTx2) = 0;
    virtual QString AssinarMDFe(const QString& aXml) = 0;
    virtual QString EnviarMDFeSincrono(const QString& aXml) = 0;
    virtual QString ConsultarMDFe(const QString& aChave) = 0;
    virtual QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo,
                                 const QString& aJustificativa, const QString& aDHEvento,
                                 const QString& aSequenciaEvento, const QString& aFusoHorario) = 0;
    virtual QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                                 const QString& aSequenciaEvento, const QString& aDataEncerramento,
                                 const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                                 const QString& aFusoHorario, const QString& aEncPorTerceiro) = 0;
    virtual QString StatusDoServicoMDFe() = 0;
    virtual void ExportarMDFe(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                              int aFormato) = 0;
    virtual void ImprimirMDFe(const QString& aXml, const QString& aImpressora) = 0;
    virtual void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF,
                                   const QString& aEmailDestinatario) = 0;
};

class TspdMDFe : public TspdComponenteEdoc {
public:
    using enum TModoOperacaoMDFe;

    TspdMDFe();
    ~TspdMDFe() override;
    const char* ClassName() const override { return "TspdMDFe"; }

    TModoOperacaoMDFe ModoOperacao = TModoOperacaoMDFe::moNormal;
    QString DiretorioXmlDestinatario;  // the authorised XML: <key>-mdfe.xml
    TImpressaoSettings DAMDFESettings;
    QString GetDiretorioXmlDestinatario() const { return EdocPasta(DiretorioXmlDestinatario); }

    QString ConverterTx2ParaXml(const QString& aTx2);
    QString AssinarMDFe(const QString& aXml);
    QString EnviarMDFeSincrono(const QString& aXml);
    QString ConsultarMDFe(const QString& aChave);
    QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                         const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario);
    QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                         const QString& aSequenciaEvento, const QString& aDataEncerramento,
                         const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                         const QString& aFusoHorario, const QString& aEncPorTerceiro);
    QString StatusDoServicoMDFe();
    void ExportarMDFe(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF, int aFormato);
    void ImprimirMDFe(const QString& aXml, const QString& aImpressora);
    void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF, const QString& aEmailDestinatario);

protected:
    QString SecaoIni() const override { return QStringLiteral("MDFe"); }
    void LoadConfigProprio(TLeituraIni& leitura) override;

private:
    std::unique_ptr<IMDFeComponent> impl_;
};

// ---- the installed implementation -------------------------------------------------------

// Factories of the implementation a new component forwards to; each receives the
// component it serves (to read its settings). An empty factory means "not available".
struct TImplementacaoEdoc {
    std::function<std::unique_ptr<INFeComponent>(TspdNFe&)> NFe;
    std::function<std::unique_ptr<ICTeComponent>(TspdCTe&)> CTe;
    std::function<std::unique_ptr<IMDFeComponent>(TspdMDFe&)> MDFe;
};

// Installs the factories for components created from now on; returns the previous ones.
TImplementacaoEdoc InstalaImplementacaoEdoc(TImplementacaoEdoc implementacao);

// Installs factories for the lifetime of the guard.
class ScopedImplementacaoEdoc {
public:
    explicit ScopedImplementacaoEdoc(TImplementacaoEdoc implementacao)
        : previous_(InstalaImplementacaoEdoc(std::move(implementacao))) {}
    ~ScopedImplementacaoEdoc() { InstalaImplementacaoEdoc(std::move(previous_)); }
    ScopedImplementacaoEdoc(const ScopedImplementacaoEdoc&) = delete;
    ScopedImplementacaoEdoc& operator=(const ScopedImplementacaoEdoc&) = delete;

private:
    TImplementacaoEdoc previous_;
};

// The implementation installed when no other is: every call raises
// EComponenteEdocIndisponivel naming the component and the call.
class TComponenteEdocIndisponivel : public INFeComponent, public ICTeComponent, public IMDFeComponent {
public:
    explicit TComponenteEdocIndisponivel(QString componente) : componente_(std::move(componente)) {}

    QString ConverterLoteParaXml(const QString&, TLoteKind, bool, TVersaoManual) override;
    QString AssinarNota(const QString&) override;
    QString EnviarNF(const QString&, const QString&) override;
    QString ConsultarRecibo(const QString&) override;
    QString ConsultarNF(const QString&) override;
    QString CancelarNFeEvento(const QString&, const QString&, const QString&, const QString&, int, const QString&,
                              const QString&) override;
    QString InutilizarNF(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&, const QString&) override;
    QString StatusDoServico() override;
    void ExportarDanfe(const QString&, const QString&, const QString&, int, const QString&, bool) override;
    void ImprimirDanfe(const QString&, const QString&, const QString&, const QString&) override;
    void EnviarNotaDestinatarioAnexos(const QString&, const QString&, const QStringList&) override;
    QString EnviarManifestacaoDestinatario(int, const QString&, const QString&, const QString&, const QString&, int,
                                           const QString&, const QString&) override;
    QString ConsultarDistribuicaoDFeChave(const QString&, const QString&, const QString&) override;
    QString ConsultarCadastro(const QString&, const QString&, const QString&) override;

    QString GerarXMLporTX2(const QString&) override;
    QString AssinarCT(const QString&) override;
    QString EnviarCTSincrono(const QString&) override;
    QString ConsultarCT(const QString&) override;
    QString CancelarCTEvento(const QString&, const QString&, const QString&, const QString&, const QString&) override;
    QString InutilizarCT(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&) override;
    QString EnviarDesacordo(const QString&, const QString&, const QString&, const QString&) override;
    QString CancelarDesacordo(const QString&, const QString&, const QString&, const QString&) override;
    QString ConsultarDistribuicaoDFe(const QString&, const QString&, const QString&, const QString&) override;
    void ExportarDACTEParaPDF(const QString&, const QString&, const QString&, int) override;
    void ImprimirDACTE(const QString&, const QString&) override;
    void EnviarConhecimentoTomadorAnexos(const QString&, const QString&, const QStringList&) override;

    QString ConverterTx2ParaXml(const QString&) override;
    QString AssinarMDFe(const QString&) override;
    QString EnviarMDFeSincrono(const QString&) override;
    QString ConsultarMDFe(const QString&) override;
    QString CancelarMDFe(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override;
    QString EncerrarMDFe(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&, const QString&, const QString&) override;
    QString StatusDoServicoMDFe() override;
    void ExportarMDFe(const QString&, const QString&, const QString&, int) override;
    void ImprimirMDFe(const QString&, const QString&) override;
    void EnviaEmailXMLMDFe(const QString&, const QString&, const QString&) override;

    // The text every call raises.
    static QString Mensagem(const QString& componente, const QString& chamada);

private:
    [[noreturn]] void Indisponivel(const char* chamada) const;
    QString componente_;
};

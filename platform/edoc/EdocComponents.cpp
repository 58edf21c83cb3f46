/*
 * Loads the settings of the NF-e, CT-e and MDF-e components and forwards their operations to an
 * installed implementation. LoadConfig first collects checked assignments from the ini file in a
 * TLeituraIni and then runs them together. Each component's constructor takes its implementation
 * from the factories kept by InstalaImplementacaoEdoc, or a TComponenteEdocIndisponivel whose
 * operations throw when there is no factory. The factories therefore have to be installed before a
 * component is constructed; a later installation does not reach components that already exist.
 */
#include "platform/edoc/EdocComponents.h"

#include "platform/core/IniFile.h"
#include <QtCore/QFileInfo>
#include <optional>

// ---- settings shared by the three kinds ------------------------------------------------

namespace {

// An integer key of the component's ini section within [minimo, maximo]; absent: nullopt.
std::optional<int> EdocIniInteiro(const TIniFile& ini, const QString& secao, const QString& chave, int minimo,
                                  int maximo)
{
    // Only a missing key counts as absent. A key that is there with an empty value goes on to
    // toInt, fails and raises the error below.
    if (!ini.ValueExists(secao, chave)) return std::nullopt;
    const QString texto = ini.ReadString(secao, chave, QString()).trimmed();
    bool ok = false;
    const int valor = texto.toInt(&ok);
    // ok has to be tested beside the range: toInt gives 0 for text such as "abc", and 0 lies
    // inside ranges that start at 0. The four-argument arg fills the places in one pass, so a "%1"
    // inside the file name or the value is shown as it is.
    if (!ok || valor < minimo || valor > maximo)
        throw EspdComponentException(QStringLiteral("Valor inválido para %1 na seção [%2] de \"%3\": \"%4\"")
                                         .arg(chave, secao, ini.FileName(), texto));
    return valor;
}

} // namespace

// Every key is read and checked before any setting changes, so that a file with a bad
// value leaves the component as it was.
void TspdComponenteEdoc::TLeituraIni::Texto(const QString& chave, QString& destino)
{
    // An absent key queues nothing and the setting keeps its present value, while a key with an
    // empty value does queue a step that empties it. Testing for the key first is what tells the
    // two apart.
    if (!ini.ValueExists(secao, chave)) return;
    const QString valor = ini.ReadString(secao, chave, QString());
    // The value is copied into the step because the local is gone when the step runs. The
    // destination is held by reference, so it must outlive the list; the callers here pass members
    // of the component being loaded.
    aplicar.push_back([&destino, valor] { destino = valor; });
}

// Only reads and checks. Unlike Texto it queues nothing, because each caller converts the number
// to its own type (an enum or a bool) and pushes that step itself.
std::optional<int> TspdComponenteEdoc::TLeituraIni::Inteiro(const QString& chave, int minimo, int maximo) const
{
    return EdocIniInteiro(ini, secao, chave, minimo, maximo);
}

// Makes a folder ready to have a file name appended: "xml" becomes "xml/", while "xml/" and "xml\"
// come back unchanged. An empty folder stays empty, since adding the slash would turn it into "/",
// the root.
QString EdocPasta(const QString& pasta)
{
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))) return pasta;
    return pasta + QLatin1Char('/');
}

// Gathers the shared keys, then the keys of the component's kind, and only then assigns. An
// exception while gathering leaves the settings untouched, and a key the file does not have leaves
// its own setting alone, so loading a second file lays its keys over the first one's.
void TspdComponenteEdoc::LoadConfig(const QString& aArquivoIni)
{
    // isFile is false for a directory as well as for a path that does not exist, so both end in
    // this message.
    if (!QFileInfo(aArquivoIni).isFile())
        throw EspdComponentException(QStringLiteral("Arquivo de configuração não encontrado: \"%1\"").arg(aArquivoIni));
    const TIniFile ini(aArquivoIni);
    TLeituraIni l{ini, SecaoIni(), {}};
    l.Texto(QStringLiteral("CNPJ"), CNPJ);
    l.Texto(QStringLiteral("UF"), UF);
    l.Texto(QStringLiteral("CaminhoCertificado"), CaminhoCertificado);
    l.Texto(QStringLiteral("DiretorioTemplates"), DiretorioTemplates);
    l.Texto(QStringLiteral("DiretorioEsquemas"), DiretorioEsquemas);
    l.Texto(QStringLiteral("DiretorioLog"), DiretorioLog);
    l.Texto(QStringLiteral("ArquivoServidoresHom"), ArquivoServidoresHom);
    l.Texto(QStringLiteral("ArquivoServidoresProd"), ArquivoServidoresProd);
    // The range is checked before the cast, so a number outside 0 to 1 never becomes a TAmbiente.
    // The step captures the optional by copy, since v ends with the if, and it is queued only when
    // v holds a value.
    if (const auto v = l.Inteiro(QStringLiteral("Ambiente"), 0, 1))
        l.aplicar.push_back([this, v] { Ambiente = TAmbiente(*v); });
    // The switch is written as 0 or 1 in the file; a word such as "true" is refused as an invalid
    // value.
    if (const auto v = l.Inteiro(QStringLiteral("DiagnosticMode"), 0, 1))
        l.aplicar.push_back([this, v] { DiagnosticMode = *v != 0; });
    // Has to come before the loop: a bad ModoOperacao then stops the shared settings from being
    // applied too.
    LoadConfigProprio(l);
    // The first point at which the component changes. The steps run in the order they were queued
    // and do no more checking.
    for (const auto& passo : l.aplicar) passo();
}

// For a kind without keys of its own: LoadConfig then applies just the shared settings.
void TspdComponenteEdoc::LoadConfigProprio(TLeituraIni&) {}

// The limit 3 belongs with TModoOperacaoNFe: a mode with a higher number is refused here until the
// limit is raised. The steps are only queued, so nothing read here may be expected in the members
// before LoadConfig runs the list.
void TspdNFe::LoadConfigProprio(TLeituraIni& l)
{
    if (const auto v = l.Inteiro(QStringLiteral("ModoOperacao"), 0, 3))
        l.aplicar.push_back([this, v] { ModoOperacao = TModoOperacaoNFe(*v); });
    l.Texto(QStringLiteral("DiretorioXmlDestinatario"), DiretorioXmlDestinatario);
    l.Texto(QStringLiteral("LogotipoEmitente"), DanfeSettings.LogotipoEmitente);
}

// The mode range is wider than for NF-e: 5 is accepted here and raises an error there. The folder
// also has a key of its own, DiretorioXmlTomadorServico, so a section copied from NF-e with
// DiretorioXmlDestinatario does not set it.
void TspdCTe::LoadConfigProprio(TLeituraIni& l)
{
    if (const auto v = l.Inteiro(QStringLiteral("ModoOperacao"), 0, 5))
        l.aplicar.push_back([this, v] { ModoOperacao = TModoOperacaoCTe(*v); });
    l.Texto(QStringLiteral("DiretorioXmlTomadorServico"), DiretorioXmlTomadorServico);
    l.Texto(QStringLiteral("LogotipoEmitente"), DacteSettings.LogotipoEmitente);
}

// Accepts modes 0 and 1 only. The folder key has the same name as for NF-e, but the logo goes to
// this component's own DAMDFESettings.
void TspdMDFe::LoadConfigProprio(TLeituraIni& l)
{
    if (const auto v = l.Inteiro(QStringLiteral("ModoOperacao"), 0, 1))
        l.aplicar.push_back([this, v] { ModoOperacao = TModoOperacaoMDFe(*v); });
    l.Texto(QStringLiteral("DiretorioXmlDestinatario"), DiretorioXmlDestinatario);
    l.Texto(QStringLiteral("LogotipoEmitente"), DAMDFESettings.LogotipoEmitente);
}

// ---- the installed implementation -------------------------------------------------------

namespace {

// A static inside a function is built on the first call, so an implementation can be installed
// from another source file's static initialiser without depending on the order in which files are
// initialised.
TImplementacaoEdoc& EdocImplementacaoInstalada()
{
    static TImplementacaoEdoc instalada;
    return instalada;
}

} // namespace

// Replaces the factories of the three kinds together and returns the previous set, which the
// caller can pass back in to restore it. A factory left empty in the new set makes components of
// that kind constructed from then on unavailable.
TImplementacaoEdoc InstalaImplementacaoEdoc(TImplementacaoEdoc implementacao)
{
    // The old set has to be moved out before the next line overwrites it.
    TImplementacaoEdoc anterior = std::move(EdocImplementacaoInstalada());
    EdocImplementacaoInstalada() = std::move(implementacao);
    return anterior;
}

// ---- NF-e -------------------------------------------------------------------------------

TspdNFe::TspdNFe()
{
    // The factory receives the component while it is still being constructed, and impl_ is
    // assigned only once the factory returns. A factory may use the reference, but must not call
    // the operations that go through impl_.
    const auto& fabrica = EdocImplementacaoInstalada().NFe;
    // Without a factory the constructor still succeeds and settings can be loaded; the error comes
    // with the first operation. A factory must not return null, since the methods below call
    // through impl_ without testing it.
    impl_ = fabrica ? fabrica(*this) : std::make_unique<TComponenteEdocIndisponivel>(QStringLiteral("TspdNFe"));
}

TspdNFe::~TspdNFe() = default;

// The result goes to aXml only after the implementation has returned, so when it throws the
// caller's string keeps its old content. The out parameter sits in the middle of the list, and the
// arguments after it move up one place in the inner call.
void TspdNFe::ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, QString& aXml, bool aValidarEsquema,
                                   TVersaoManual aVersao)
{
    aXml = impl_->ConverterLoteParaXml(aLote, aTipoLote, aValidarEsquema, aVersao);
}

// The signed text is complete before it is assigned, so the same string may be passed as input and
// output.
void TspdNFe::AssinarNota(const QString& aXml, QString& aXmlAssinado) { aXmlAssinado = impl_->AssinarNota(aXml); }

// The answer is handed back as received; nothing here looks into it, so a return without an
// exception says nothing about what the answer contains.
void TspdNFe::EnviarNF(const QString& aNumLote, const QString& aLote, QString& aRetorno)
{
    aRetorno = impl_->EnviarNF(aNumLote, aLote);
}

void TspdNFe::ConsultarRecibo(const QString& aRecibo, QString& aRetorno) { aRetorno = impl_->ConsultarRecibo(aRecibo); }

QString TspdNFe::ConsultarNF(const QString& aNotaID) { return impl_->ConsultarNF(aNotaID); }

// The event sequence is an int here, while the CT-e and MDF-e cancellations take it as text.
QString TspdNFe::CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                                   const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                                   const QString& aIdLote)
{
    return impl_->CancelarNFeEvento(aNotaID, aNumProtocolo, aJustificativa, aDataHoraEvento, aSequenciaEvento,
                                    aFusoHorario, aIdLote);
}

// All eight arguments are strings, so two in the wrong order still compile. The first and last
// numbers are not compared or checked here.
QString TspdNFe::InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF,
                              const QString& aModelo, const QString& aSerie, const QString& aNFIni,
                              const QString& aNFFin, const QString& aJustificativa)
{
    return impl_->InutilizarNF(aNotaID, aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
}

QString TspdNFe::StatusDoServico() { return impl_->StatusDoServico(); }

// There is no return value, so a failure can reach the caller only as an exception. The format
// number is passed on without a range check.
void TspdNFe::ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                            int aFormato, const QString& aExportarParaArquivo, bool aCnpjDeTerceiro)
{
    impl_->ExportarDanfe(aNumLote, aLoteNotas, aArquivoModelo, aFormato, aExportarParaArquivo, aCnpjDeTerceiro);
}

void TspdNFe::ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                            const QString& aImpressora)
{
    impl_->ImprimirDanfe(aNumLote, aLoteNotas, aArquivoModelo, aImpressora);
}

// The PDF comes before the XML here; the matching CT-e and MDF-e calls take the XML first. Both
// are plain strings, so a swap is not caught by the compiler.
void TspdNFe::EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                           const QStringList& aAnexos)
{
    impl_->EnviarNotaDestinatarioAnexos(aArquivoPDF, aArquivoXML, aAnexos);
}

// The event type is an unchecked int, and so is the sequence; passing one in the other's place
// compiles.
QString TspdNFe::EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                                const QString& aJustificativa, const QString& aDataHoraEvento,
                                                int aSequenciaEvento, const QString& aFusoHorario,
                                                const QString& aCOrgao)
{
    return impl_->EnviarManifestacaoDestinatario(aTpEvento, aNotaID, aCNPJCPF, aJustificativa, aDataHoraEvento,
                                                 aSequenciaEvento, aFusoHorario, aCOrgao);
}

QString TspdNFe::ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aChave)
{
    return impl_->ConsultarDistribuicaoDFeChave(aCodigoUF, aCNPJCPF, aChave);
}

QString TspdNFe::ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF)
{
    return impl_->ConsultarCadastro(aDocumento, aTipoDocumento, aUF);
}

// ---- CT-e -------------------------------------------------------------------------------

TspdCTe::TspdCTe()
{
    // Each kind looks only at its own factory: a set that installs just NFe leaves CT-e components
    // unavailable.
    const auto& fabrica = EdocImplementacaoInstalada().CTe;
    impl_ = fabrica ? fabrica(*this) : std::make_unique<TComponenteEdocIndisponivel>(QStringLiteral("TspdCTe"));
}

TspdCTe::~TspdCTe() = default;

// The CT-e operations return their results, where several NF-e ones fill an out parameter; an
// exception therefore leaves the variable being assigned unchanged.
QString TspdCTe::GerarXMLporTX2(const QString& aTx2) { return impl_->GerarXMLporTX2(aTx2); }
QString TspdCTe::AssinarCT(const QString& aXml) { return impl_->AssinarCT(aXml); }
QString TspdCTe::EnviarCTSincrono(const QString& aXml) { return impl_->EnviarCTSincrono(aXml); }
QString TspdCTe::ConsultarCT(const QString& aChave) { return impl_->ConsultarCT(aChave); }

QString TspdCTe::CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                                  const QString& aDataHoraEvento, const QString& aSequenciaEvento)
{
    return impl_->CancelarCTEvento(aChave, aProtocolo, aJustificativa, aDataHoraEvento, aSequenciaEvento);
}

// The list starts at the year, with no document id in front as InutilizarNF has, so arguments
// copied from an NF-e call are shifted by one.
QString TspdCTe::InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                              const QString& aNumeroInicial, const QString& aNumeroFinal,
                              const QString& aJustificativa)
{
    return impl_->InutilizarCT(aAno, aCNPJ, aModelo, aSerie, aNumeroInicial, aNumeroFinal, aJustificativa);
}

// Checks the length before going to the implementation, so a text of the wrong length gets this
// message even when the component is not available. An implementation called from here can rely on
// the length being within the limits.
QString TspdCTe::EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                                 const QString& aSequenciaEvento)
{
    // size() counts UTF-16 units of the text as given: "ação" counts 4, spaces at the ends count
    // too, and a character outside the basic plane, such as an emoji, counts 2.
    const int tamanho = int(aObservacao.size());
    // Both limits are inclusive: a text of exactly ObservacaoDesacordoMinimo or
    // ObservacaoDesacordoMaximo units passes.
    if (tamanho < ObservacaoDesacordoMinimo || tamanho > ObservacaoDesacordoMaximo)
        throw EspdComponentException(
            QStringLiteral("A observação do desacordo deve ter de %1 a %2 caracteres (informados: %3).")
                .arg(ObservacaoDesacordoMinimo)
                .arg(ObservacaoDesacordoMaximo)
                .arg(tamanho));
    return impl_->EnviarDesacordo(aChaveCTe, aDataHoraEvento, aObservacao, aSequenciaEvento);
}

QString TspdCTe::CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo, const QString& aDataHoraEvento,
                                   const QString& aSequenciaEvento)
{
    return impl_->CancelarDesacordo(aChaveCTe, aProtocoloDesacordo, aDataHoraEvento, aSequenciaEvento);
}

QString TspdCTe::ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                          const QString& aTipoNSU)
{
    return impl_->ConsultarDistribuicaoDFe(aCodigoUF, aCNPJCPF, aNSU, aTipoNSU);
}

QString TspdCTe::StatusDoServico() { return impl_->StatusDoServico(); }

// The output path comes before the format here, while ExportarDanfe takes the format first. Model
// and output are both strings and easily swapped.
void TspdCTe::ExportarDACTEParaPDF(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                                   int aFormato)
{
    impl_->ExportarDACTEParaPDF(aXml, aArquivoModelo, aArquivoPDF, aFormato);
}

void TspdCTe::ImprimirDACTE(const QString& aXml, const QString& aImpressora) { impl_->ImprimirDACTE(aXml, aImpressora); }

// XML first, then PDF, the reverse of EnviarNotaDestinatarioAnexos.
void TspdCTe::EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF,
                                              const QStringList& aAnexos)
{
    impl_->EnviarConhecimentoTomadorAnexos(aArquivoXML, aArquivoPDF, aAnexos);
}

// ---- MDF-e ------------------------------------------------------------------------------

TspdMDFe::TspdMDFe()
{
    // The component's name is given to the fallback because the same class serves the three kinds
    // and needs it for its message.
    const auto& fabrica = EdocImplementacaoInstalada().MDFe;
    impl_ = fabrica ? fabrica(*this) : std::make_unique<TComponenteEdocIndisponivel>(QStringLiteral("TspdMDFe"));
}

TspdMDFe::~TspdMDFe() = default;

QString TspdMDFe::ConverterTx2ParaXml(const QString& aTx2) { return impl_->ConverterTx2ParaXml(aTx2); }
QString TspdMDFe::AssinarMDFe(const QString& aXml) { return impl_->AssinarMDFe(aXml); }
QString TspdMDFe::EnviarMDFeSincrono(const QString& aXml) { return impl_->EnviarMDFeSincrono(aXml); }
QString TspdMDFe::ConsultarMDFe(const QString& aChave) { return impl_->ConsultarMDFe(aChave); }

// Takes the time zone as its last argument, which CancelarCTEvento does not have.
QString TspdMDFe::CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                               const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario)
{
    return impl_->CancelarMDFe(aChaveMDFe, aNumProtocolo, aJustificativa, aDHEvento, aSequenciaEvento, aFusoHorario);
}

// Nine strings in a row, so only their order tells them apart. The event time is third here but
// fourth in CancelarMDFe, and aEncPorTerceiro is text, not a bool.
QString TspdMDFe::EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                               const QString& aSequenciaEvento, const QString& aDataEncerramento,
                               const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                               const QString& aFusoHorario, const QString& aEncPorTerceiro)
{
    return impl_->EncerrarMDFe(aChaveMDFe, aNumProtocolo, aDHEvento, aSequenciaEvento, aDataEncerramento,
                               aCodUFEncerramento, aCodMunicipioEncerramento, aFusoHorario, aEncPorTerceiro);
}

QString TspdMDFe::StatusDoServicoMDFe() { return impl_->StatusDoServicoMDFe(); }

void TspdMDFe::ExportarMDFe(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                            int aFormato)
{
    impl_->ExportarMDFe(aXml, aArquivoModelo, aArquivoPDF, aFormato);
}

void TspdMDFe::ImprimirMDFe(const QString& aXml, const QString& aImpressora) { impl_->ImprimirMDFe(aXml, aImpressora); }

// Takes one recipient string where the NF-e and CT-e mail calls take a list of attachments.
void TspdMDFe::EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF,
                                 const QString& aEmailDestinatario)
{
    impl_->EnviaEmailXMLMDFe(aArquivoXML, aArquivoPDF, aEmailDestinatario);
}

// ---- "not available" --------------------------------------------------------------------

QString TComponenteEdocIndisponivel::Mensagem(const QString& componente, const QString& chamada)
{
    // For "TspdNFe" and "EnviarNF" the text reads "O componente TspdNFe não está disponível nesta
    // instalação: EnviarNF não foi executado."
    return QStringLiteral("O componente %1 não está disponível nesta instalação: %2 não foi executado.")
        .arg(componente, chamada);
}

// Must throw on every path: the QString methods below have no return statement, and running off
// the end of one would be undefined behaviour.
void TComponenteEdocIndisponivel::Indisponivel(const char* chamada) const
{
    throw EComponenteEdocIndisponivel(Mensagem(componente_, QString::fromLatin1(chamada)));
}

// clang-format off
QString TComponenteEdocIndisponivel::ConverterLoteParaXml(const QString&, TLoteKind, bool, TVersaoManual) { Indisponivel("ConverterLoteParaXml"); }
// The operation's name is written out by hand in each of these bodies, so renaming or copying a
// method means changing its text as well, or the message names the wrong call.
QString TComponenteEdocIndisponivel::AssinarNota(const QString&) { Indisponivel("AssinarNota"); }
QString TComponenteEdocIndisponivel::EnviarNF(const QString&, const QString&) { Indisponivel("EnviarNF"); }
QString TComponenteEdocIndisponivel::ConsultarRecibo(const QString&) { Indisponivel("ConsultarRecibo"); }
QString TComponenteEdocIndisponivel::ConsultarNF(const QString&) { Indisponivel("ConsultarNF"); }
QString TComponenteEdocIndisponivel::CancelarNFeEvento(const QString&, const QString&, const QString&, const QString&, int, const QString&, const QString&) { Indisponivel("CancelarNFeEvento"); }
QString TComponenteEdocIndisponivel::InutilizarNF(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) { Indisponivel("InutilizarNF"); }
// Serves both NF-e and CT-e, whose components call the operation by the same name; the component
// name in the message tells which one it was. MDF-e has its own StatusDoServicoMDFe.
QString TComponenteEdocIndisponivel::StatusDoServico() { Indisponivel("StatusDoServico"); }
// The void operations throw as well, so an export, print or mail that did not happen cannot pass
// for one that did.
void TComponenteEdocIndisponivel::ExportarDanfe(const QString&, const QString&, const QString&, int, const QString&, bool) { Indisponivel("ExportarDanfe"); }
void TComponenteEdocIndisponivel::ImprimirDanfe(const QString&, const QString&, const QString&, const QString&) { Indisponivel("ImprimirDanfe"); }
void TComponenteEdocIndisponivel::EnviarNotaDestinatarioAnexos(const QString&, const QString&, const QStringList&) { Indisponivel("EnviarNotaDestinatarioAnexos"); }
QString TComponenteEdocIndisponivel::EnviarManifestacaoDestinatario(int, const QString&, const QString&, const QString&, const QString&, int, const QString&, const QString&) { Indisponivel("EnviarManifestacaoDestinatario"); }
QString TComponenteEdocIndisponivel::ConsultarDistribuicaoDFeChave(const QString&, const QString&, const QString&) { Indisponivel("ConsultarDistribuicaoDFeChave"); }
QString TComponenteEdocIndisponivel::ConsultarCadastro(const QString&, const QString&, const QString&) { Indisponivel("ConsultarCadastro"); }
QString TComponenteEdocIndisponivel::GerarXMLporTX2(const QString&) { Indisponivel("GerarXMLporTX2"); }
QString TComponenteEdocIndisponivel::AssinarCT(const QString&) { Indisponivel("AssinarCT"); }
QString TComponenteEdocIndisponivel::EnviarCTSincrono(const QString&) { Indisponivel("EnviarCTSincrono"); }
QString TComponenteEdocIndisponivel::ConsultarCT(const QString&) { Indisponivel("ConsultarCT"); }
QString TComponenteEdocIndisponivel::CancelarCTEvento(const QString&, const QString&, const QString&, const QString&, const QString&) { Indisponivel("CancelarCTEvento"); }
QString TComponenteEdocIndisponivel::InutilizarCT(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) { Indisponivel("InutilizarCT"); }
// Through TspdCTe this is reached only with an observation of accepted length; otherwise the
// length error has already been raised.
QString TComponenteEdocIndisponivel::EnviarDesacordo(const QString&, const QString&, const QString&, const QString&) { Indisponivel("EnviarDesacordo"); }
QString TComponenteEdocIndisponivel::CancelarDesacordo(const QString&, const QString&, const QString&, const QString&) { Indisponivel("CancelarDesacordo"); }
QString TComponenteEdocIndisponivel::ConsultarDistribuicaoDFe(const QString&, const QString&, const QString&, const QString&) { Indisponivel("ConsultarDistribuicaoDFe"); }
void TComponenteEdocIndisponivel::ExportarDACTEParaPDF(const QString&, const QString&, const QString&, int) { Indisponivel("ExportarDACTEParaPDF"); }
void TComponenteEdocIndisponivel::ImprimirDACTE(const QString&, const QString&) { Indisponivel("ImprimirDACTE"); }
void TComponenteEdocIndisponivel::EnviarConhecimentoTomadorAnexos(const QString&, const QString&, const QStringList&) { Indisponivel("EnviarConhecimentoTomadorAnexos"); }
QString TComponenteEdocIndisponivel::ConverterTx2ParaXml(const QString&) { Indisponivel("ConverterTx2ParaXml"); }
QString TComponenteEdocIndisponivel::AssinarMDFe(const QString&) { Indisponivel("AssinarMDFe"); }
QString TComponenteEdocIndisponivel::EnviarMDFeSincrono(const QString&) { Indisponivel("EnviarMDFeSincrono"); }
QString TComponenteEdocIndisponivel::ConsultarMDFe(const QString&) { Indisponivel("ConsultarMDFe"); }
QString TComponenteEdocIndisponivel::CancelarMDFe(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) { Indisponivel("CancelarMDFe"); }
QString TComponenteEdocIndisponivel::EncerrarMDFe(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) { Indisponivel("EncerrarMDFe"); }
QString TComponenteEdocIndisponivel::StatusDoServicoMDFe() { Indisponivel("StatusDoServicoMDFe"); }
void TComponenteEdocIndisponivel::ExportarMDFe(const QString&, const QString&, const QString&, int) { Indisponivel("ExportarMDFe"); }
void TComponenteEdocIndisponivel::ImprimirMDFe(const QString&, const QString&) { Indisponivel("ImprimirMDFe"); }
void TComponenteEdocIndisponivel::EnviaEmailXMLMDFe(const QString&, const QString&, const QString&) { Indisponivel("EnviaEmailXMLMDFe"); }
// clang-format on

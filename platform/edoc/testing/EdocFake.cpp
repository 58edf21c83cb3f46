#include "platform/edoc/testing/EdocFake.h"

#include "platform/core/Clock.h"
#include <QtCore/QDir>
#include <algorithm>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// ---- records ----------------------------------------------------------------------------

QString TChamadaEdoc::Argumento(const QString& nome) const
{
    for (const auto& [n, v] : Argumentos)
        if (n == nome) return v;
    return QString();
}

bool TChamadaEdoc::TemArgumento(const QString& nome) const
{
    for (const auto& a : Argumentos)
        if (a.first == nome) return true;
    return false;
}

QString TChamadaEdoc::Texto() const
{
    QStringList partes;
    for (const auto& [n, v] : Argumentos) partes << n + QLatin1Char('=') + v;
    return Componente + QLatin1Char('.') + Metodo + QLatin1Char('(') + partes.join(QStringLiteral(", ")) +
           QStringLiteral(") [") + Configuracao + QLatin1Char(']');
}

TRespostaEdoc& TRespostaEdoc::Grava(const QString& nomeArquivo, const QString& conteudo)
{
    Arquivos.emplace_back(nomeArquivo, conteudo);
    return *this;
}

TRespostaEdoc& TRespostaEdoc::Demora(int ms)
{
    DemoraMs = ms;
    return *this;
}

// ---- scripting ----------------------------------------------------------------------------

TRespostaEdoc& TEdocFake::Responde(const QString& chamada, const QString& texto)
{
    TRespostaEdoc& r = filas_[chamada].respostas.emplace_back();
    r.Texto = texto;
    return r;
}

TRespostaEdoc& TEdocFake::Falha(const QString& chamada, const QString& mensagem)
{
    TRespostaEdoc& r = filas_[chamada].respostas.emplace_back();
    r.Erro = mensagem;
    return r;
}

QStringList TEdocFake::Metodos() const
{
    QStringList out;
    for (const TChamadaEdoc& c : chamadas_) out << c.Componente + QLatin1Char('.') + c.Metodo;
    return out;
}

namespace {

bool EdocFakeCasa(const TChamadaEdoc& c, const QString& chamada)
{
    return chamada == c.Metodo || chamada == c.Componente + QLatin1Char('.') + c.Metodo;
}

} // namespace

const TChamadaEdoc* TEdocFake::Ultima(const QString& chamada) const
{
    for (auto it = chamadas_.rbegin(); it != chamadas_.rend(); ++it)
        if (EdocFakeCasa(*it, chamada)) return &*it;
    return nullptr;
}

int TEdocFake::Contagem(const QString& chamada) const
{
    int n = 0;
    for (const TChamadaEdoc& c : chamadas_) n += EdocFakeCasa(c, chamada) ? 1 : 0;
    return n;
}

QString TEdocFake::Descreve() const
{
    QStringList linhas;
    for (const TChamadaEdoc& c : chamadas_) linhas << c.Texto();
    return linhas.join(QLatin1Char('\n'));
}

TRespostaEdoc* TEdocFake::ProximaResposta(const QString& componente, const QString& metodo)
{
    auto it = filas_.find(componente + QLatin1Char('.') + metodo);
    if (it == filas_.end()) it = filas_.find(metodo);
    if (it == filas_.end() || it->second.respostas.empty()) return nullptr;
    TFila& fila = it->second;
    TRespostaEdoc* r = &fila.respostas[std::min(fila.proxima, fila.respostas.size() - 1)];
    if (fila.proxima < fila.respostas.size()) ++fila.proxima;
    return r;
}

// ---- answering ----------------------------------------------------------------------------

namespace {

// Replaces every occurrence of the component's secrets in a recorded text. Very short
// secrets are left to the settings mask alone, so that they do not blank ordinary text.
QString EdocFakeSemSegredos(const TspdComponenteEdoc& c, QString texto)
{
    for (const QString& segredo : {c.SenhaCertificado, c.EmailSettings.Senha})
        if (segredo.size() >= 4) texto.replace(segredo, TEdocFake::Mascara());
    return texto;
}

QString EdocFakeMascarado(const QString& segredo) { return segredo.isEmpty() ? QString() : TEdocFake::Mascara(); }

QString EdocFakeModo(const TspdComponenteEdoc& c)
{
    if (auto* nfe = dynamic_cast<const TspdNFe*>(&c)) return QString::number(int(nfe->ModoOperacao));
    if (auto* cte = dynamic_cast<const TspdCTe*>(&c)) return QString::number(int(cte->ModoOperacao));
    if (auto* mdfe = dynamic_cast<const TspdMDFe*>(&c)) return QString::number(int(mdfe->ModoOperacao));
    return QString();
}

QString EdocFakeConfiguracao(const TspdComponenteEdoc& c)
{
    return QStringLiteral("CNPJ=%1;UF=%2;Ambiente=%3;ModoOperacao=%4;CaminhoCertificado=%5;SenhaCertificado=%6")
        .arg(c.CNPJ, c.UF, QString::number(int(c.Ambiente)), EdocFakeModo(c), c.CaminhoCertificado,
             EdocFakeMascarado(c.SenhaCertificado));
}

void EdocFakeEscreve(const QString& caminho, const QByteArray& conteudo)
{
    const QFileInfo info(caminho);
    QDir().mkpath(info.absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw EspdComponentException(QStringLiteral("Não foi possível gravar \"%1\"").arg(caminho));
}

} // namespace

QString TEdocFake::Atende(const TspdComponenteEdoc& componente, const QString& pastaXml, const char* metodo,
                          TArgumentos argumentos, TPadrao padrao, const QString& arquivoPdf)
{
    TChamadaEdoc chamada;
    chamada.Componente = QString::fromLatin1(componente.ClassName());
    chamada.Metodo = QString::fromLatin1(metodo);
    for (auto& [nome, valor] : argumentos) valor = EdocFakeSemSegredos(componente, valor);
    chamada.Argumentos = std::move(argumentos);
    chamada.Configuracao = EdocFakeConfiguracao(componente);
    chamadas_.push_back(chamada);

    TRespostaEdoc* resposta = ProximaResposta(chamada.Componente, chamada.Metodo);
    if (resposta) {
        if (resposta->DemoraMs > 0) Sleep(resposta->DemoraMs);
        for (const auto& [nome, conteudo] : resposta->Arquivos)
            EdocFakeEscreve(EdocPasta(pastaXml) + nome, conteudo.toUtf8());
        if (!resposta->Erro.isEmpty()) throw EspdComponentException(resposta->Erro);
        if (padrao == TPadrao::ExportaPdf && !arquivoPdf.isEmpty())
            EdocFakeEscreve(arquivoPdf, resposta->Texto.toUtf8());
        return resposta->Texto;
    }
    const QString primeiro = chamada.Argumentos.empty() ? QString() : chamada.Argumentos.front().second;
    switch (padrao) {
    case TPadrao::Converte:
        return QStringLiteral("XML(") + primeiro + QLatin1Char(')');
    case TPadrao::Assina:
        return QStringLiteral("ASSINADO(") + primeiro + QLatin1Char(')');
    case TPadrao::ExportaPdf:
        EdocFakeEscreve(arquivoPdf, QByteArrayLiteral("%PDF-1.4\n% ") + chamada.Componente.toLatin1() +
                                        QByteArrayLiteral("\n%%EOF\n"));
        return QString();
    case TPadrao::Silencio:
        return QString();
    case TPadrao::Nenhum:
        break;
    }
    throw EspdComponentException(QStringLiteral("Nenhuma resposta programada para ") + chamada.Componente +
                                 QLatin1Char('.') + chamada.Metodo);
}

// ---- the forwarding implementations ---------------------------------------------------------

namespace {

using EdocArgs = TEdocFake::TArgumentos;
using EdocPadrao = TEdocFake::TPadrao;

QString EdocTexto(int v) { return QString::number(v); }
QString EdocTexto(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

// The mail settings a send uses, recorded beside its arguments (the password masked).
void EdocFakeEmail(const TspdComponenteEdoc& c, EdocArgs& args)
{
    const TEmailSettings& e = c.EmailSettings;
    args.insert(args.end(), {{QStringLiteral("EmailSettings.ServidorSmtp"), e.ServidorSmtp},
                             {QStringLiteral("EmailSettings.Porta"), QString::number(e.Porta)},
                             {QStringLiteral("EmailSettings.EmailRemetente"), e.EmailRemetente},
                             {QStringLiteral("EmailSettings.Usuario"), e.Usuario},
                             {QStringLiteral("EmailSettings.Senha"), EdocFakeMascarado(e.Senha)},
                             {QStringLiteral("EmailSettings.EmailDestinatario"), e.EmailDestinatario},
                             {QStringLiteral("EmailSettings.CC"), e.CC},
                             {QStringLiteral("EmailSettings.CCo"), e.CCo},
                             {QStringLiteral("EmailSettings.Assunto"), e.Assunto},
                             {QStringLiteral("EmailSettings.Mensagem"), e.Mensagem}});
}

class TEdocFakeNFe : public INFeComponent {
public:
    TEdocFakeNFe(TEdocFake& fake, TspdNFe& c) : f_(fake), c_(c) {}
    QString Pasta() const { return c_.GetDiretorioXmlDestinatario(); }

    QString ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, bool aValidarEsquema,
                                 TVersaoManual aVersao) override
    {
        return f_.Atende(c_, Pasta(), "ConverterLoteParaXml",
                         {{"aLote", aLote},
                          {"aTipoLote", aTipoLote == TLoteKind::lkTXTDataSet ? "lkTXTDataSet" : "lkXML"},
                          {"aValidarEsquema", EdocTexto(aValidarEsquema)},
                          {"aVersao", aVersao == TVersaoManual::pl_009n ? "pl_009n" : "pl_009"}},
                         EdocPadrao::Converte);
    }
    QString AssinarNota(const QString& aXml) override
    {
        return f_.Atende(c_, Pasta(), "AssinarNota", {{"aXml", aXml}}, EdocPadrao::Assina);
    }
    QString EnviarNF(const QString& aNumLote, const QString& aLote) override
    {
        return f_.Atende(c_, Pasta(), "EnviarNF", {{"aNumLote", aNumLote}, {"aLote", aLote}});
    }
    QString ConsultarRecibo(const QString& aRecibo) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarRecibo", {{"aRecibo", aRecibo}});
    }
    QString ConsultarNF(const QString& aNotaID) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarNF", {{"aNotaID", aNotaID}});
    }
    QString CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                              const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                              const QString& aIdLote) override
    {
        return f_.Atende(c_, Pasta(), "CancelarNFeEvento",
                         {{"aNotaID", aNotaID},
                          {"aNumProtocolo", aNumProtocolo},
                          {"aJustificativa", aJustificativa},
                          {"aDataHoraEvento", aDataHoraEvento},
                          {"aSequenciaEvento", EdocTexto(aSequenciaEvento)},
                          {"aFusoHorario", aFusoHorario},
                          {"aIdLote", aIdLote}});
    }
    QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                         const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                         const QString& aJustificativa) override
    {
        return f_.Atende(c_, Pasta(), "InutilizarNF",
                         {{"aNotaID", aNotaID},
                          {"aAno", aAno},
                          {"aCNPJCPF", aCNPJCPF},
                          {"aModelo", aModelo},
                          {"aSerie", aSerie},
                          {"aNFIni", aNFIni},
                          {"aNFFin", aNFFin},
                          {"aJustificativa", aJustificativa}});
    }
    QString StatusDoServico() override { return f_.Atende(c_, Pasta(), "StatusDoServico", {}); }
    void ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo, int aFormato,
                       const QString& aExportarParaArquivo, bool aCnpjDeTerceiro) override
    {
        f_.Atende(c_, Pasta(), "ExportarDanfe",
                  {{"aNumLote", aNumLote},
                   {"aLoteNotas", aLoteNotas},
                   {"aArquivoModelo", aArquivoModelo},
                   {"aFormato", EdocTexto(aFormato)},
                   {"aExportarParaArquivo", aExportarParaArquivo},
                   {"aCnpjDeTerceiro", EdocTexto(aCnpjDeTerceiro)}},
                  EdocPadrao::ExportaPdf, aExportarParaArquivo);
    }
    void ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                       const QString& aImpressora) override
    {
        f_.Atende(c_, Pasta(), "ImprimirDanfe",
                  {{"aNumLote", aNumLote}, {"aLoteNotas", aLoteNotas}, {"aArquivoModelo", aArquivoModelo},
                   {"aImpressora", aImpressora}},
                  EdocPadrao::Silencio);
    }
    void EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                      const QStringList& aAnexos) override
    {
        EdocArgs args{{"aArquivoPDF", aArquivoPDF}, {"aArquivoXML", aArquivoXML}, {"aAnexos", aAnexos.join(';')}};
        EdocFakeEmail(c_, args);
        f_.Atende(c_, Pasta(), "EnviarNotaDestinatarioAnexos", std::move(args), EdocPadrao::Silencio);
    }
    QString EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                           const QString& aJustificativa, const QString& aDataHoraEvento,
                                           int aSequenciaEvento, const QString& aFusoHorario,
                                           const QString& aCOrgao) override
    {
        return f_.Atende(c_, Pasta(), "EnviarManifestacaoDestinatario",
                         {{"aTpEvento", EdocTexto(aTpEvento)},
                          {"aNotaID", aNotaID},
                          {"aCNPJCPF", aCNPJCPF},
                          {"aJustificativa", aJustificativa},
                          {"aDataHoraEvento", aDataHoraEvento},
                          {"aSequenciaEvento", EdocTexto(aSequenciaEvento)},
                          {"aFusoHorario", aFusoHorario},
                          {"aCOrgao", aCOrgao}});
    }
    QString ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF,
                                          const QString& aChave) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarDistribuicaoDFeChave",
                         {{"aCodigoUF", aCodigoUF}, {"aCNPJCPF", aCNPJCPF}, {"aChave", aChave}});
    }
    QString ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarCadastro",
                         {{"aDocumento", aDocumento}, {"aTipoDocumento", aTipoDocumento}, {"aUF", aUF}});
    }

private:
    TEdocFake& f_;
    TspdNFe& c_;
};

class TEdocFakeCTe : public ICTeComponent {
public:
    TEdocFakeCTe(TEdocFake& fake, TspdCTe& c) : f_(fake), c_(c) {}
    QString Pasta() const { return c_.GetDiretorioXmlTomadorServico(); }

    QString GerarXMLporTX2(const QString& aTx2) override
    {
        return f_.Atende(c_, Pasta(), "GerarXMLporTX2", {{"aTx2", aTx2}}, EdocPadrao::Converte);
    }
    QString AssinarCT(const QString& aXml) override
    {
        return f_.Atende(c_, Pasta(), "AssinarCT", {{"aXml", aXml}}, EdocPadrao::Assina);
    }
    QString EnviarCTSincrono(const QString& aXml) override
    {
        return f_.Atende(c_, Pasta(), "EnviarCTSincrono", {{"aXml", aXml}});
    }
    QString ConsultarCT(const QString& aChave) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarCT", {{"aChave", aChave}});
    }
    QString CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento) override
    {
        return f_.Atende(c_, Pasta(), "CancelarCTEvento",
                         {{"aChave", aChave},
                          {"aProtocolo", aProtocolo},
                          {"aJustificativa", aJustificativa},
                          {"aDataHoraEvento", aDataHoraEvento},
                          {"aSequenciaEvento", aSequenciaEvento}});
    }
    QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aNumeroInicial, const QString& aNumeroFinal,
                         const QString& aJustificativa) override
    {
        return f_.Atende(c_, Pasta(), "InutilizarCT",
                         {{"aAno", aAno},
                          {"aCNPJ", aCNPJ},
                          {"aModelo", aModelo},
                          {"aSerie", aSerie},
                          {"aNumeroInicial", aNumeroInicial},
                          {"aNumeroFinal", aNumeroFinal},
                          {"aJustificativa", aJustificativa}});
    }
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                            const QString& aSequenciaEvento) override
    {
        return f_.Atende(c_, Pasta(), "EnviarDesacordo",
                         {{"aChaveCTe", aChaveCTe},
                          {"aDataHoraEvento", aDataHoraEvento},
                          {"aObservacao", aObservacao},
                          {"aSequenciaEvento", aSequenciaEvento}});
    }
    QString CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo, const QString& aDataHoraEvento,
                              const QString& aSequenciaEvento) override
    {
        return f_.Atende(c_, Pasta(), "CancelarDesacordo",
                         {{"aChaveCTe", aChaveCTe},
                          {"aProtocoloDesacordo", aProtocoloDesacordo},
                          {"aDataHoraEvento", aDataHoraEvento},
                          {"aSequenciaEvento", aSequenciaEvento}});
    }
    QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                     const QString& aTipoNSU) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarDistribuicaoDFe",
                         {{"aCodigoUF", aCodigoUF}, {"aCNPJCPF", aCNPJCPF}, {"aNSU", aNSU}, {"aTipoNSU", aTipoNSU}});
    }
    QString StatusDoServico() override { return f_.Atende(c_, Pasta(), "StatusDoServico", {}); }
    void ExportarDACTEParaPDF(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                              int aFormato) override
    {
        f_.Atende(c_, Pasta(), "ExportarDACTEParaPDF",
                  {{"aXml", aXml}, {"aArquivoModelo", aArquivoModelo}, {"aArquivoPDF", aArquivoPDF},
                   {"aFormato", EdocTexto(aFormato)}},
                  EdocPadrao::ExportaPdf, aArquivoPDF);
    }
    void ImprimirDACTE(const QString& aXml, const QString& aImpressora) override
    {
        f_.Atende(c_, Pasta(), "ImprimirDACTE", {{"aXml", aXml}, {"aImpressora", aImpressora}}, EdocPadrao::Silencio);
    }
    void EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF,
                                         const QStringList& aAnexos) override
    {
        EdocArgs args{{"aArquivoXML", aArquivoXML}, {"aArquivoPDF", aArquivoPDF}, {"aAnexos", aAnexos.join(';')}};
        EdocFakeEmail(c_, args);
        f_.Atende(c_, Pasta(), "EnviarConhecimentoTomadorAnexos", std::move(args), EdocPadrao::Silencio);
    }

private:
    TEdocFake& f_;
    TspdCTe& c_;
};

class TEdocFakeMDFe : public IMDFeComponent {
public:
    TEdocFakeMDFe(TEdocFake& fake, TspdMDFe& c) : f_(fake), c_(c) {}
    QString Pasta() const { return c_.GetDiretorioXmlDestinatario(); }

    QString ConverterTx2ParaXml(const QString& aTx2) override
    {
        return f_.Atende(c_, Pasta(), "ConverterTx2ParaXml", {{"aTx2", aTx2}}, EdocPadrao::Converte);
    }
    QString AssinarMDFe(const QString& aXml) override
    {
        return f_.Atende(c_, Pasta(), "AssinarMDFe", {{"aXml", aXml}}, EdocPadrao::Assina);
    }
    QString EnviarMDFeSincrono(const QString& aXml) override
    {
        return f_.Atende(c_, Pasta(), "EnviarMDFeSincrono", {{"aXml", aXml}});
    }
    QString ConsultarMDFe(const QString& aChave) override
    {
        return f_.Atende(c_, Pasta(), "ConsultarMDFe", {{"aChave", aChave}});
    }
    QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                         const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario) override
    {
        return f_.Atende(c_, Pasta(), "CancelarMDFe",
                         {{"aChaveMDFe", aChaveMDFe},
                          {"aNumProtocolo", aNumProtocolo},
                          {"aJustificativa", aJustificativa},
                          {"aDHEvento", aDHEvento},
                          {"aSequenciaEvento", aSequenciaEvento},
                          {"aFusoHorario", aFusoHorario}});
    }
    QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                         const QString& aSequenciaEvento, const QString& aDataEncerramento,
                         const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                         const QString& aFusoHorario, const QString& aEncPorTerceiro) override
    {
        return f_.Atende(c_, Pasta(), "EncerrarMDFe",
                         {{"aChaveMDFe", aChaveMDFe},
                          {"aNumProtocolo", aNumProtocolo},
                          {"aDHEvento", aDHEvento},
                          {"aSequenciaEvento", aSequenciaEvento},
                          {"aDataEncerramento", aDataEncerramento},
                          {"aCodUFEncerramento", aCodUFEncerramento},
                          {"aCodMunicipioEncerramento", aCodMunicipioEncerramento},
                          {"aFusoHorario", aFusoHorario},
                          {"aEncPorTerceiro", aEncPorTerceiro}});
    }
    QString StatusDoServicoMDFe() override { return f_.Atende(c_, Pasta(), "StatusDoServicoMDFe", {}); }
    void ExportarMDFe(const QString& aXml, const QString& aArquivoModelo, const QString& aArquivoPDF,
                      int aFormato) override
    {
        f_.Atende(c_, Pasta(), "ExportarMDFe",
                  {{"aXml", aXml}, {"aArquivoModelo", aArquivoModelo}, {"aArquivoPDF", aArquivoPDF},
                   {"aFormato", EdocTexto(aFormato)}},
                  EdocPadrao::ExportaPdf, aArquivoPDF);
    }
    void ImprimirMDFe(const QString& aXml, const QString& aImpressora) override
    {
        f_.Atende(c_, Pasta(), "ImprimirMDFe", {{"aXml", aXml}, {"aImpressora", aImpressora}}, EdocPadrao::Silencio);
    }
    void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF,
                           const QString& aEmailDestinatario) override
    {
        EdocArgs args{{"aArquivoXML", aArquivoXML},
                      {"aArquivoPDF", aArquivoPDF},
                      {"aEmailDestinatario", aEmailDestinatario}};
        EdocFakeEmail(c_, args);
        f_.Atende(c_, Pasta(), "EnviaEmailXMLMDFe", std::move(args), EdocPadrao::Silencio);
    }

private:
    TEdocFake& f_;
    TspdMDFe& c_;
};

} // namespace

TImplementacaoEdoc TEdocFake::Implementacao()
{
    TImplementacaoEdoc i;
    i.NFe = [this](TspdNFe& c) { return std::make_unique<TEdocFakeNFe>(*this, c); };
    i.CTe = [this](TspdCTe& c) { return std::make_unique<TEdocFakeCTe>(*this, c); };
    i.MDFe = [this](TspdMDFe& c) { return std::make_unique<TEdocFakeMDFe>(*this, c); };
    return i;
}

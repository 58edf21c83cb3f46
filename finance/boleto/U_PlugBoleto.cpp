// The boleto registration client: addresses, web client, request bodies, the four
// operations with the service, the stored PDFs and the log.
#include "finance/boleto/U_PlugBoleto.h"
#include "finance/boleto/DeDadosParaJSON.h"
#include "platform/core/Clock.h"
#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/os/Files.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QFile>

// ---- settings and addresses ---------------------------------------------------------

namespace {

// The two names under which one setting is looked up: the key for ModuleSettings and the
// environment name passed with it. Only names stand here; values are read when they are needed.
struct TAjustePlugBoleto {
    const char* chave;
    const char* ambiente;
};

// Registration and printing have separate bases, each with one for production and one for
// homologation. Endereco reads just the one it needs, so an unset production address does not stop
// a homologation run.
constexpr TAjustePlugBoleto kRegistroProducao{"plugboleto/RegistroProducao", "NORVA_PLUGBOLETO_REGISTRO_PRODUCAO"};
constexpr TAjustePlugBoleto kRegistroHomologacao{"plugboleto/RegistroHomologacao", "NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO"};
constexpr TAjustePlugBoleto kImpressaoProducao{"plugboleto/ImpressaoProducao", "NORVA_PLUGBOLETO_IMPRESSAO_PRODUCAO"};
constexpr TAjustePlugBoleto kImpressaoHomologacao{"plugboleto/ImpressaoHomologacao", "NORVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"};
constexpr TAjustePlugBoleto kCnpjSH{"plugboleto/CnpjSH", "NORVA_PLUGBOLETO_CNPJ_SH"};
constexpr TAjustePlugBoleto kTokenSH{"plugboleto/TokenSH", "NORVA_PLUGBOLETO_TOKEN_SH"};
constexpr TAjustePlugBoleto kCnpjCedente{"plugboleto/CnpjCedente", "NORVA_PLUGBOLETO_CNPJ_CEDENTE"};
constexpr TAjustePlugBoleto kCAFile{"plugboleto/CAFile", "NORVA_PLUGBOLETO_CAFILE"};

// Trimming makes a setting of blanks equal to an empty one, which AjusteObrigatorioPlugBoleto then
// refuses. The result is not kept, so each call reads the setting again.
QString AjustePlugBoleto(const TAjustePlugBoleto& a)
{
    return ModuleSettings::Value(QLatin1String(a.chave), QString(), a.ambiente).trimmed();
}

// Throws before a request can be made with the gap; oQue opens the message and the setting's key
// closes it, so the user learns what to configure.
QString AjusteObrigatorioPlugBoleto(const TAjustePlugBoleto& a, const QString& oQue)
{
    const QString v = AjustePlugBoleto(a);
    if (v.isEmpty())
        throw Exception(QStringLiteral("%1 do serviço de registro de boletos não está configurado (%2).").arg(oQue, QLatin1String(a.chave)));
    return v;
}

// The base with the TLS scheme: a base without a scheme gets it, a plain one is refused.
QString BaseSeguraPlugBoleto(const TAjustePlugBoleto& a)
{
    QString base = AjusteObrigatorioPlugBoleto(a, QStringLiteral("O endereço"));
    if (base.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        throw Exception(QStringLiteral("O serviço de registro de boletos é chamado somente por HTTPS; o endereço configurado em %1 usa HTTP: %2")
                            .arg(QLatin1String(a.chave), base));
    // What has neither prefix gets the TLS one. The slashes at the end go because each path handed
    // to Endereco starts with one; a base ending in two would otherwise give three in a row.
    if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) base.prepend(QLatin1String("https://"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

} // namespace

TServicosPlugBoleto::TServicosPlugBoleto() = default;

// Needs definirAmbientePlugBoleto to have run: FProducao equal to "1" picks the production
// settings, and whatever else it holds picks homologation. Throws when the chosen address is not
// configured or uses plain HTTP.
QString TServicosPlugBoleto::Endereco(Base base, const char* caminho) const
{
    const bool producao = FProducao == QLatin1String("1");
    const TAjustePlugBoleto& ajuste = base == Base::Registro ? (producao ? kRegistroProducao : kRegistroHomologacao)
                                                             : (producao ? kImpressaoProducao : kImpressaoHomologacao);
    return BaseSeguraPlugBoleto(ajuste) + QLatin1String(caminho);
}

QString TServicosPlugBoleto::IncluiServicoBoleto() const { return Endereco(Base::Registro, "/api/v1/boletos/lote"); }
QString TServicosPlugBoleto::ConsultaBoleto() const { return Endereco(Base::Registro, "/api/v1/boletos"); }
QString TServicosPlugBoleto::SolicitandoPDF() const { return Endereco(Base::Registro, "/api/v1/boletos/impressao/lote"); }
// Ends in a slash because BaixaPdfPlugBoleto appends the protocol to it directly.
QString TServicosPlugBoleto::ProtocoloPDF() const { return Endereco(Base::Impressao, "/api/v1/boletos/impressao/lote/"); }
QString TServicosPlugBoleto::DescartaServicoBoleto() const { return Endereco(Base::Registro, "/api/v1/boletos/descarta/lote"); }
QString TServicosPlugBoleto::ConsultaRemessaAlteracao() const { return Endereco(Base::Registro, "/api/v1/boletos/altera/lote/"); }
QString TServicosPlugBoleto::ConsultaRemessaBaixa() const { return Endereco(Base::Registro, "/api/v1/boletos/baixa/lote/"); }
QString TServicosPlugBoleto::GeraArquivoRemessa() const { return Endereco(Base::Registro, "/api/v1/remessas/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaAlteracao() const { return Endereco(Base::Registro, "/api/v1/boletos/altera/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaBaixa() const { return Endereco(Base::Registro, "/api/v1/boletos/baixa/lote"); }
QString TServicosPlugBoleto::IncluiContaCorrente() const { return Endereco(Base::Registro, "/api/v1/cedentes/contas"); }
QString TServicosPlugBoleto::AlteraContaCorrente() const { return Endereco(Base::Registro, "/api/v1/cedentes/contas/"); }
QString TServicosPlugBoleto::IncluiConvenioConta() const { return Endereco(Base::Registro, "/api/v1/cedentes/contas/convenios"); }
QString TServicosPlugBoleto::AlteraConvenioConta() const { return Endereco(Base::Impressao, "/api/v1/cedentes/contas/convenios/"); }
QString TServicosPlugBoleto::UploadArquivoRetornoRemessa() const { return Endereco(Base::Registro, "/api/v1/retornos"); }
QString TServicosPlugBoleto::ConsultaArquivoRetornoRemessa() const { return Endereco(Base::Registro, "/api/v1/retornos/"); }

// ---- small helpers ------------------------------------------------------------------

namespace {

// A column the dataset lacks reads as empty text instead of raising, so datasets with fewer
// columns can pass through the same code.
QString TextoColunaPlugBoleto(const TDataSet& ds, const char* coluna)
{
    const TField* f = ds.FindField(QLatin1String(coluna));
    return f ? f->AsString() : QString();
}

// Missing column, null and blanks all count as not registered. Sending takes only such titles;
// consultation and PDF requests take only the others.
bool IdentificadorNulo(const TDataSet& ds)
{
    const TField* f = ds.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

// The lines are read as Latin-1, so they must stay plain ASCII: an accented letter saved as UTF-8
// would arrive as two characters. The caller owns the query, fills its parameters and opens or
// executes it.
std::unique_ptr<TQuery> ConsultaPlugBoleto(std::initializer_list<const char*> linhas)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    for (const char* l : linhas) q->SQL.Add(QString::fromLatin1(l));
    return q;
}

// The reply as text with its escapes undone (registration and discard replies).
QString RespostaSemEscapes(TIdHTTP& http) { return TFMXUtils::ReplaceHexToString(http.ResponseBodyText()); }

QByteArray CorpoPlugBoleto(const QString& json) { return Cp1252::Encode(json); }

// The reply as a JSON object; a reply that is not one fails with a clear message.
TJSONObject RespostaJSONPlugBoleto(const QString& resposta)
{
    try {
        return TJSONObject::Parse(resposta);
    } catch (const EJSONError& e) {
        throw Exception(QStringLiteral("A resposta do serviço de registro de boletos não é um objeto JSON: %1").arg(e.Message()));
    }
}

// Arrays and objects keep their JSON form and simple values become bare text, so an error list is
// readable whichever shape it has.
QString TextoJSON(const QJsonValue& v)
{
    if (v.isArray() || v.isObject()) return JSONToText(v);
    return JSONValueText(v);
}

const QString kSemDados = QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado");
const QString kBoletoFalha = QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");

} // namespace

// Builds the client for one run; the caller owns it. The company headers are fixed here and stay
// with the client for its later requests. The CNPJ comes from the row that dados stands on at the
// time of the call, not from the rows visited afterwards.
std::unique_ptr<TIdHTTP> criarClientePlugBoleto(const TDataSet& dados)
{
    // Both credentials are demanded before the client exists, so an incomplete setup fails without
    // contacting the service.
    const QString cnpjSH = AjusteObrigatorioPlugBoleto(kCnpjSH, QStringLiteral("O CNPJ da software house"));
    const QString tokenSH = AjusteObrigatorioPlugBoleto(kTokenSH, QStringLiteral("O token da software house"));
    const TField* cnpj = dados.FindField(QStringLiteral("CNPJ"));
    auto http = std::make_unique<TIdHTTP>();
    http->Request.Clear();
    http->Request.ContentType = QStringLiteral("application/json");
    http->Request.BasicAuthentication = true;
    http->Request.CustomHeaders.AddValue(QStringLiteral("cnpj-sh"), cnpjSH);
    http->Request.CustomHeaders.AddValue(QStringLiteral("token-sh"), tokenSH);
    // The setting steps in only when the dataset has no CNPJ column; a column that is present but
    // empty is sent as it is.
    http->Request.CustomHeaders.AddValue(QStringLiteral("cnpj-cedente"), cnpj ? cnpj->AsString() : AjustePlugBoleto(kCnpjCedente));
    http->SSLOptions.VerifyPeer = true;
    http->SSLOptions.CAFile = AjustePlugBoleto(kCAFile);
    return http;
}

// Only "1" in conta_homologada leads to production. A dataset without the column gets "0" and so
// works against the homologation addresses.
void definirAmbientePlugBoleto(TComponent*, const TDataSet& dados, TServicosPlugBoleto& servicos)
{
    const TField* f = dados.FindField(QStringLiteral("conta_homologada"));
    servicos.SetProducao(f ? f->AsString() : QStringLiteral("0"));
}

void exibirMensagemPlugBoleto(TRichEdit* log, const QString& texto, TColor cor)
{
    // The attributes are set before the line is added, because they apply to text inserted
    // afterwards. Black text is plain and other colours are bold. The callers here check log for
    // null first.
    log->SelAttributes().Color(cor);
    log->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    log->Lines().Add(texto);
    if (log->Showing() && log->CanFocus()) log->SetFocus();
}

void gravarLogPlugBoleto(TComponent*, const QString& json_envio, const QString& json_retorno, const QString& mensagem,
                         const QString& resultado, double sequencialTitulo)
{
    try {
        auto q = ConsultaPlugBoleto({"BEGIN",
                                     "  NORVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(:p_sequencial_titulo_receber, :p_json, :p_json_retorno,",
                                     "    :p_resultado, :p_mensagem);",
                                     "END;"});
        q->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(sequencialTitulo);
        q->ParamByName(QStringLiteral("p_json")).AsMemo(json_envio);
        q->ParamByName(QStringLiteral("p_json_retorno")).AsMemo(json_retorno);
        q->ParamByName(QStringLiteral("p_resultado")).AsString(resultado);
        q->ParamByName(QStringLiteral("p_mensagem")).AsMemo(mensagem);
        q->ExecSQL();
    } catch (...) {
        // The history is a record of the exchange; losing a row must not undo the exchange.
    }
}

namespace {
void GravaLog(const tLogBoleto& l)
{
    gravarLogPlugBoleto(nullptr, l.json_envio, l.json_retorno, l.mensagem, l.resultado, l.sequencial_ttulo_receber);
}
} // namespace

// ---- the boleto body ----------------------------------------------------------------

QStringList MensagensObservacaoPlugBoleto(const QString& observacao)
{
    // A full stop closes each message, which is cut to 70 characters, and at most 8 are taken.
    // "Pagar no banco. Multa de 2%. Obrigado" gives two messages, "Pagar no banco." and "Multa de
    // 2%."; "Obrigado" has no stop after it and is left out.
    QStringList mensagens;
    if (observacao.trimmed().isEmpty()) return mensagens;
    QString texto = observacao;
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    while (mensagens.size() < 8) {
        const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
        if (ponto < 0) break;
        mensagens << TFMXUtils::RemoveAcento(texto.left(ponto + 1).trimmed().left(70));
        texto.remove(0, ponto + 1);
    }
    return mensagens;
}

namespace {

// The first column of the statement's first row for the title, as text; empty when none.
QString ValorTituloPlugBoleto(std::initializer_list<const char*> sql, double titulo)
{
    auto q = ConsultaPlugBoleto(sql);
    q->ParamByName(QStringLiteral("TITULO")).AsFloat(titulo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields[0].AsString();
}

// One placeholder: its value, or nothing when the value cannot be read (the placeholder
// then stays in the text).
struct TMarcadorObservacaoPlugBoleto {
    const char* marcador;
    std::optional<QString> (*valor)(const TDataSet& dados, double titulo);
};

// A value that cannot be read must not stop the boleto: nullopt makes
// SubstituiMarcadoresPlugBoleto leave the placeholder, whereas an empty text removes it.
template <typename F>
std::optional<QString> LeMarcador(F&& f)
{
    try {
        return f();
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Replacement follows the order of this table, and the keys must match the text letter by letter,
// including the underscore in valor_multa where the others have blanks.
const TMarcadorObservacaoPlugBoleto kMarcadoresPlugBoleto[] = {
    {"<numero nota>", [](const TDataSet&, double t) {
         return LeMarcador([t] {
             return ValorTituloPlugBoleto({"SELECT NS.NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
                                           " WHERE NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND RT.SEQUENCIAL_TITULO_RECEBER = :TITULO"}, t);
         });
     }},
    {"<numero pedido>", [](const TDataSet&, double t) {
         return LeMarcador([t] {
             return ValorTituloPlugBoleto({"SELECT P.NUMERO_PEDIDO FROM NORVA_VEN.PEDIDO P, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
                                           " WHERE P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO AND RT.SEQUENCIAL_TITULO_RECEBER = :TITULO"}, t);
         });
     }},
    {"<codigo cliente>", [](const TDataSet&, double t) {
         return LeMarcador([t] {
             return ValorTituloPlugBoleto({"SELECT CODIGO_CLIENTE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"}, t);
         });
     }},
    {"<codigo agente>", [](const TDataSet&, double t) {
         return LeMarcador([t] {
             return ValorTituloPlugBoleto({"SELECT CODIGO_REPRESENTANTE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"}, t);
         });
     }},
    {"<valor abatimento>", [](const TDataSet& d, double) {
         return LeMarcador([&d] {
             // Zero or a negative value gives an empty text, so the placeholder vanishes and no
             // sentence about a rebate is printed. With 10 the sentence names the amount with two
             // decimals.
             const double v = d.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat();
             return v > 0 ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), v) + QStringLiteral(" sobre o Valor do Título")
                          : QString();
         });
     }},
    {"<valor_multa>", [](const TDataSet& d, double) {
         return LeMarcador([&d] { return FormatFloat(QStringLiteral("####0.00"), d.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat()); });
     }},
    {"<dias protesto>", [](const TDataSet& d, double) {
         return LeMarcador([&d] {
             const int dias = d.FieldByName(QStringLiteral("DIAS_PROTESTO")).AsInteger();
             return dias > 0 ? QStringLiteral("Sujeito a Protesto após %1 dias do Vencimento").arg(dias) : QString();
         });
     }},
};

QString SubstituiMarcadoresPlugBoleto(QString texto, const TDataSet& dados)
{
    const double titulo = NumeroCampo(dados, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    for (const TMarcadorObservacaoPlugBoleto& m : kMarcadoresPlugBoleto) {
        const QString marcador = QLatin1String(m.marcador);
        // Tested first because reading some values runs a query; a text without placeholders costs
        // none.
        if (!texto.contains(marcador)) continue;
        if (const auto v = m.valor(dados, titulo)) texto.replace(marcador, *v);
    }
    return texto;
}

void AcrescentaMensagensPlugBoleto(TJSONObject& boleto, TDataSet& dados, TDataSet& observacao)
{
    // Reopened for each title, so the text comes from a fresh read and not from the one made for
    // the row before.
    observacao.Close();
    observacao.Open();
    // Placeholders are filled before the split, so inserted text counts toward the 70 characters
    // and a full stop in it ends a message too.
    const QString texto = SubstituiMarcadoresPlugBoleto(TextoColunaPlugBoleto(observacao, "OBSERVACAO_BOLETO"), dados);
    const QStringList mensagens = MensagensObservacaoPlugBoleto(texto);
    // The key carries the position from 1, padded to two digits: the first message is
    // TituloMensagem01, the eighth TituloMensagem08. A skipped empty one leaves a gap in the
    // numbering.
    for (qsizetype i = 0; i < mensagens.size(); ++i)
        if (!mensagens.at(i).isEmpty()) boleto.AddPair(QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')), mensagens.at(i));
}

} // namespace

// Produces one element per row in row order, including titles already registered.
// enviarBoletosPlugBoleto relies on that order to pair element and row, so leaving rows out here
// would send one title's data under another's log and identifier. The dataset is at its end
// afterwards.
QString montarJsonBoleto(TComponent*, TDataSet& dados, const TListaCamposJSON& lista, TDataSet& observacao)
{
    TJSONArray boletos;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        TJSONObject boleto = ObjetoJSONDaLinha(lista, dados);
        AcrescentaMensagensPlugBoleto(boleto, dados, observacao);
        boletos.Add(boleto);
    }
    return boletos.ToString();
}

QString montarJsonSolicitacaoPdf(TComponent*, const TDataSet& dados, const TListaCamposJSON& lista, const QStringList& ids)
{
    // The print fields come from the current row alone, even when ids covers many titles.
    TJSONObject pedido = ObjetoJSONDaLinha(lista, dados);
    // The identifiers joined by commas, without double quotes, between brackets, read as a
    // JSON array (numbers stay numbers). Identifiers that do not read so (letters in them)
    // go as JSON strings instead of leaving the request without its boletos.
    QStringList semAspas;
    for (const QString& id : ids) semAspas << TFMXUtils::ReplaceCommaText(id);
    QJsonParseError erro{};
    const QJsonDocument lido =
        QJsonDocument::fromJson((QStringLiteral("[") + semAspas.join(QLatin1Char(',')) + QStringLiteral("]")).toUtf8(), &erro);
    QJsonArray boletos;
    // One identifier decides for the whole set: 101 and 102 go as numbers, but 101 with A7 does
    // not parse, so both go as strings. An empty list gives an empty array.
    if (erro.error == QJsonParseError::NoError && lido.isArray()) {
        boletos = lido.array();
    } else {
        for (const QString& id : semAspas) boletos.append(id.trimmed());
    }
    pedido.AddPair(QStringLiteral("Boletos"), QJsonValue(boletos));
    return pedido.ToString();
}

// ---- registration -------------------------------------------------------------------

namespace {

// Gathered over all titles of a run and reported together at its end, so one refusal does not hide
// the results of the rest.
struct TResultadoRegistroPlugBoleto {
    QStringList falhas;
    QStringList sucessos;
};

// The account's TIPO_REMESSA is copied onto the title together with the identifier, so the title
// keeps the type found at registration even if the account changes later. An account that is not
// found leaves the type empty.
void GravaIdentificadorPlugBoleto(const TDataSet& dados, const QString& id)
{
    auto tipo = ConsultaPlugBoleto({"SELECT TIPO_REMESSA FROM NORVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"});
    tipo->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(NumeroCampo(dados, QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    tipo->Open();
    const QString tipoRemessa = tipo->IsEmpty() ? QString() : tipo->Fields[0].AsString();
    auto u = ConsultaPlugBoleto({"UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO_PLUGBOLETO,",
                                 "       TIPO_REMESSA = :TIPO_REMESSA",
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
    u->ParamByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).AsString(id);
    u->ParamByName(QStringLiteral("TIPO_REMESSA")).AsString(tipoRemessa);
    u->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(NumeroCampo(dados, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    u->ExecSQL();
}

// A status-200 reply: accepted ("_sucesso" not empty) or refused ("_falha").
void TrataRespostaRegistroPlugBoleto(const TJSONObject& resposta, const TDataSet& dados, tLogBoleto& log,
                                     TResultadoRegistroPlugBoleto& r)
{
    // Registration answers with an object under "_dados", whereas the consultation answers with an
    // array, hence the separate check in DadosConsultaPlugBoleto.
    const QJsonValue dadosResposta = resposta.GetValue(QStringLiteral("_dados"));
    if (!dadosResposta.isObject()) throw Exception(kSemDados);
    const QJsonValue sucesso = JSONFindPath(dadosResposta, QStringLiteral("_sucesso"));
    const QString nossoNumero = TextoColunaPlugBoleto(dados, "NUMERO_TITULO_BANCO");
    if (sucesso.isArray() && !sucesso.toArray().isEmpty()) {
        // Only the first entry is read, because each request carries a single title.
        const QString id = JSONValueText(JSONFindPath(sucesso, QStringLiteral("[0].idintegracao")));
        const QString frase = QStringLiteral("Boleto com título nosso número %1 foi incluído.").arg(nossoNumero);
        r.sucessos << frase;
        GravaIdentificadorPlugBoleto(dados, id);
        log.resultado = QStringLiteral("Sucesso");
        log.mensagem = frase;
        return;
    }
    const QString id = JSONValueText(JSONFindPath(dadosResposta, QStringLiteral("_falha[0]._dados.idintegracao"))).trimmed();
    // The errors may be nested JSON; without escapes and braces they read as text fit for the user
    // and the log.
    QString erro = TFMXUtils::ReplaceHexToString(TextoJSON(JSONFindPath(dadosResposta, QStringLiteral("_falha[0]._erro.erros"))));
    erro.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // A refused title can still have received an identifier. It is saved then, so consultation and
    // PDF requests include the title, and the error goes to the log alone; without an identifier
    // the error joins the failures reported at the end.
    if (!id.isEmpty()) GravaIdentificadorPlugBoleto(dados, id);
    else r.falhas << QStringLiteral("Ocorreu um erro:") + erro;
    log.resultado = QStringLiteral("Erro");
    log.mensagem = erro;
}

// An error status of the service: told apart by code; the run goes on.
void TrataErroRegistroPlugBoleto(const EIdHTTPProtocolException& e, const TDataSet& dados, bool comLog, tLogBoleto& log,
                                 TResultadoRegistroPlugBoleto& r)
{
    const QString numero = TextoColunaPlugBoleto(dados, "NUMERO_TITULO_BANCO");
    // With a log window the message waits in falhas for the end of the run; without one a dialog
    // appears at once and nothing is added to falhas, so enviarBoletosPlugBoleto does not throw
    // for it.
    if (e.ErrorCode() == 400) {
        if (comLog)
            r.falhas << QStringLiteral("Boleto com o título nosso número %1 não foi incluído. ").arg(numero)
                            + QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ");
        else
            MessageDlg(QStringLiteral(" Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, ").arg(numero)
                           + QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                       mtWarning, mbOK);
    } else if (e.ErrorCode() == 403) {
        if (comLog)
            r.falhas << QStringLiteral("Boleto com título nosso número %1 não foi incluído. ").arg(numero)
                            + QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
        else
            MessageDlg(QStringLiteral(" Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ").arg(numero), mtWarning,
                       mbOK);
    }
    log.json_retorno = TFMXUtils::ReplaceHexToString(e.ErrorMessage());
    log.resultado = QStringLiteral("Erro");
    log.mensagem = log.json_retorno;
}

void RegistraBoletoPlugBoleto(TIdHTTP& http, const TServicosPlugBoleto& servicos, const TJSONNode& elemento, TDataSet& dados,
                              bool comLog, TResultadoRegistroPlugBoleto& r)
{
    tLogBoleto log;
    log.sequencial_ttulo_receber = NumeroCampo(dados, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    // The title travels as an array of one, since the address takes batches; this way a refusal
    // concerns this title alone. Filled before the request so that a failed call is still logged
    // with what was sent.
    log.json_envio = TFMXUtils::ReplaceHexToString(QStringLiteral("[") + elemento.ToText() + QStringLiteral("]"));
    // The inner handler absorbs error statuses so the loop can go on with the next title. Other
    // failures, such as a reply that is not JSON or lacks "_dados", reach the outer one, are
    // logged and end the run.
    try {
        try {
            http.Post(servicos.IncluiServicoBoleto(), CorpoPlugBoleto(log.json_envio));
            log.json_retorno = RespostaSemEscapes(http);
            if (http.ResponseCode() == 200) TrataRespostaRegistroPlugBoleto(RespostaJSONPlugBoleto(log.json_retorno), dados, log, r);
        } catch (const EIdHTTPProtocolException& e) {
            TrataErroRegistroPlugBoleto(e, dados, comLog, log, r);
        }
    } catch (const Exception& e) {
        log.resultado = QStringLiteral("Erro");
        log.mensagem = e.Message();
        GravaLog(log);
        throw;
    }
    GravaLog(log);
}

} // namespace

void enviarBoletosPlugBoleto(TComponent* Sender, TDataSet& dados, TDataSet& observacao, TRichEdit* log)
{
    auto http = criarClientePlugBoleto(dados);
    const QString json = TFMXUtils::ReplaceHexToString(montarJsonBoleto(Sender, dados, ListaCamposBoleto(), observacao));
    const TJSONArray boletos = TJSONArray::Parse(json);
    TServicosPlugBoleto servicos;
    definirAmbientePlugBoleto(Sender, dados, servicos);
    TResultadoRegistroPlugBoleto r;
    // montarJsonBoleto has walked to the end, so the walk restarts to line up row i with element
    // i.
    dados.First();
    // Both positions move in the loop header, so a row skipped by continue also skips its element
    // and the pairing holds.
    for (int i = 0; i < boletos.Count() && !dados.Eof(); ++i, dados.Next()) {
        if (!IdentificadorNulo(dados)) continue;
        RegistraBoletoPlugBoleto(*http, servicos, boletos.Node(i), dados, log != nullptr, r);
    }
    if (log) {
        if (!r.falhas.isEmpty()) exibirMensagemPlugBoleto(log, r.falhas.join(QStringLiteral("\r\n")), clRed);
        if (!r.sucessos.isEmpty()) exibirMensagemPlugBoleto(log, r.sucessos.join(QStringLiteral("\r\n")), clGreen);
    } else if (!r.falhas.isEmpty()) {
        // Thrown only after the last title, so a refusal does not keep later titles from being
        // sent.
        throw Exception(r.falhas.join(QStringLiteral("\r\n")));
    }
}

// ---- stored PDFs --------------------------------------------------------------------

namespace {

bool TituloTemBoletoArmazenado(double titulo)
{
    auto q = ConsultaPlugBoleto({"SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER_BOLETO",
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :PARAMETRO"});
    q->ParamByName(QStringLiteral("PARAMETRO")).AsFloat(titulo);
    q->Open();
    return !q->IsEmpty() && q->Fields[0].AsFloat() != 0;
}

struct TOrigemBoletoPlugBoleto {
    const char* origem;
    const char* codigo;
};
constexpr TOrigemBoletoPlugBoleto kOrigensPlugBoleto[] = {{"FINANCEIRO", "M"}, {"GESTAO_VENDAS", "A"}};

} // namespace

void armazenarBoletoPdf(TComponent*, const TDadosBoleto& boleto, const QString& origem, const QString& justificativa)
{
    // An origin missing from kOrigensPlugBoleto does not stop the insert: the row gets an empty
    // code and an empty justification, even when the caller passed one.
    QString codigo;
    QString justifica;
    for (const TOrigemBoletoPlugBoleto& o : kOrigensPlugBoleto)
        if (origem == QLatin1String(o.origem)) {
            codigo = QLatin1String(o.codigo);
            justifica = justificativa;
        }
    auto q = ConsultaPlugBoleto({"INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO",
                                 "  (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,",
                                 "   DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)",
                                 "VALUES (NORVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER,",
                                 "   SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)"});
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(boleto.sequencialTitulo);
    q->ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(boleto.nomeArquivo);
    q->ParamByName(QStringLiteral("BOLETO_IMPRESSO")).AsBlob(boleto.arquivoBoleto);
    q->ParamByName(QStringLiteral("ORIGEM")).AsString(codigo);
    q->ParamByName(QStringLiteral("VALOR_BOLETO")).AsFloat(boleto.valorBoleto);
    q->ParamByName(QStringLiteral("JUSTIFICATIVA")).AsString(justifica);
    // A boleto that cannot be stored is told and the run goes on with the next title: the
    // boleto stays registered at the service and its PDF can be asked for again.
    try {
        q->ExecSQL();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

// ---- consultation and PDFs ----------------------------------------------------------

namespace {

// Asks for the PDF of the identifiers and returns the protocol of the print request.
// A reply holding "FALHA" fails, for one title's consultation (`log` given) as for a set:
// the boletos asked for are discarded first and the user is warned, so that each title can
// be registered again once it is corrected.
QString SolicitaProtocoloPdf(TIdHTTP& http, const TServicosPlugBoleto& servicos, TDataSet& dados, const QStringList& ids,
                             tLogBoleto* log)
{
    const QString corpo = montarJsonSolicitacaoPdf(nullptr, dados, ListaCamposImpressao(), ids);
    const QString resposta = http.Post(servicos.SolicitandoPDF(), CorpoPlugBoleto(corpo));
    // Noted before the checks below, so that the log row holds the reply even when one of them
    // throws.
    if (log) log->json_retorno = resposta;
    // Searched in the raw text before parsing, so the word is found at whatever depth it stands.
    if (resposta.contains(QLatin1String("FALHA"))) {
        for (const QString& id : ids) descartarBoletoPlugBoleto(nullptr, dados, id);
        MessageDlg(kBoletoFalha, mtWarning, mbOK);
        throw Exception(resposta);
    }
    if (log && resposta.contains(QLatin1String("PROCESSANDO"))) log->mensagem = QStringLiteral("Impressão em processamento");
    const TJSONObject objeto = RespostaJSONPlugBoleto(resposta);
    if (!objeto.Contains(QStringLiteral("_dados"))) throw Exception(kSemDados);
    return JSONValueText(JSONFindPath(objeto.GetValue(QStringLiteral("_dados")), QStringLiteral("protocolo")));
}

QByteArray BaixaPdfPlugBoleto(TIdHTTP& http, const TServicosPlugBoleto& servicos, const QString& protocolo)
{
    // A brief pause before the single download attempt; there is no retry here, so an error status
    // goes straight to the caller.
    Sleep(100);
    return http.GetBytes(servicos.ProtocoloPDF() + QString::fromLatin1(QUrl::toPercentEncoding(protocolo)));
}

QString EnderecoConsultaPlugBoleto(const TServicosPlugBoleto& servicos, const QStringList& ids)
{
    QStringList codificados;
    // Each identifier is encoded by itself and the commas are added afterwards, so they stay
    // separators: 10 and A/2 give 10,A%2F2.
    for (const QString& id : ids) codificados << QString::fromLatin1(QUrl::toPercentEncoding(id.trimmed()));
    return servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + codificados.join(QLatin1Char(','));
}

QJsonArray DadosConsultaPlugBoleto(const QString& resposta)
{
    const TJSONObject objeto = RespostaJSONPlugBoleto(resposta);
    const QJsonValue d = objeto.GetValue(QStringLiteral("_dados"));
    if (!d.isArray()) throw Exception(kSemDados);
    return d.toArray();
}

bool ArmazenaPelaChamada(const QString& chamada, double titulo)
{
    // "TITULOS_RECEBER" adds a row on each consultation, "E-DOC" only while the title has none.
    // With other values the PDF is downloaded but not stored.
    if (chamada == QLatin1String("TITULOS_RECEBER")) return true;
    if (chamada == QLatin1String("E-DOC")) return !TituloTemBoletoArmazenado(titulo);
    return false;
}

void ConsultaTituloPlugBoleto(TIdHTTP& http, const TServicosPlugBoleto& servicos, TDataSet& dados, const QString& origem,
                              const QString& chamada, const QString& justificativa)
{
    tLogBoleto log;
    log.sequencial_ttulo_receber = NumeroCampo(dados, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    const QString id = TextoColunaPlugBoleto(dados, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    try {
        // A GET has no body, so the log keeps the address in its place.
        log.json_envio = EnderecoConsultaPlugBoleto(servicos, {id});
        log.json_retorno = http.Get(log.json_envio);
        // A service that does not know the title has nothing to print for it.
        if (!DadosConsultaPlugBoleto(log.json_retorno).isEmpty()) {
            // A failed boleto is told by the print request, which the service answers with "FALHA".
            const QString protocolo = SolicitaProtocoloPdf(http, servicos, dados, {id}, &log);
            const QByteArray pdf = BaixaPdfPlugBoleto(http, servicos, protocolo);
            if (ArmazenaPelaChamada(chamada, log.sequencial_ttulo_receber)) {
                TDadosBoleto b;
                b.sequencialTitulo = log.sequencial_ttulo_receber;
                b.valorBoleto = NumeroCampo(dados, QStringLiteral("VALOR"));
                b.nomeArquivo = QStringLiteral("pb_%1_%2.pdf").arg(FormatDateTime(QStringLiteral("dd-mm-yyyy"), Date()), id);
                b.arquivoBoleto = pdf;
                armazenarBoletoPdf(nullptr, b, origem, justificativa);
            }
        }
        // Also reached when the service returned no entries: that counts as success with nothing
        // stored.
        log.resultado = QStringLiteral("Sucesso");
    } catch (const Exception& e) {
        log.resultado = QStringLiteral("Erro");
        log.mensagem = e.Message();
        // An error status carries its own reply body; other failures leave the last reply
        // received, which for a print refusal is the text holding "FALHA".
        if (const auto* p = dynamic_cast<const EIdHTTPProtocolException*>(&e)) log.json_retorno = p->ErrorMessage();
        GravaLog(log);
        // Ends the loop of consultarBoletosPlugBoleto as well, so the titles after this one are
        // not consulted.
        throw;
    }
    GravaLog(log);
}

} // namespace

void consultarBoletosPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& origem, const QString& chamada,
                                const QString& justificativa)
{
    auto http = criarClientePlugBoleto(dados);
    TServicosPlugBoleto servicos;
    definirAmbientePlugBoleto(Sender, dados, servicos);
    for (dados.First(); !dados.Eof(); dados.Next()) {
        if (IdentificadorNulo(dados)) continue;
        ConsultaTituloPlugBoleto(*http, servicos, dados, origem, chamada, justificativa);
    }
}

void solicitarPdfPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& acao, const QString& pasta, TRichEdit* log)
{
    // A given pasta is joined to the name as it is and must end in a separator: without one, docs
    // would give docsVANTORELPlugBoleto.pdf. The name is fixed, so a later run in the same folder
    // replaces the file.
    const QString arquivo = (pasta.isEmpty() ? PrivateTempFolder(QStringLiteral("norva-boletos")) : pasta) + QStringLiteral("VANTORELPlugBoleto.pdf");
    // Read again so that identifiers saved since the dataset was opened, for instance by
    // enviarBoletosPlugBoleto, are found.
    dados.Close();
    dados.Open();
    TServicosPlugBoleto servicos;
    definirAmbientePlugBoleto(Sender, dados, servicos);
    QStringList ids;
    for (dados.First(); !dados.Eof(); dados.Next())
        if (!IdentificadorNulo(dados)) ids << TextoColunaPlugBoleto(dados, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    // The loop ran past the last row, while the client and the print fields read the current one.
    dados.First();
    auto http = criarClientePlugBoleto(dados);
    try {
        const QJsonArray boletos = DadosConsultaPlugBoleto(http->Get(EnderecoConsultaPlugBoleto(servicos, ids)));
        if (log && boletos.isEmpty()) exibirMensagemPlugBoleto(log, QStringLiteral("Não foi possível solicitar os Boletos"), clRed);
        QStringList pedidos;
        // Taken from the reply, so the print request names only boletos the service knows.
        for (const QJsonValue& b : boletos) pedidos << JSONValueText(JSONFindPath(b, QStringLiteral("idintegracao")));
        const QString protocolo = SolicitaProtocoloPdf(*http, servicos, dados, pedidos, nullptr);
        const QByteArray pdf = BaixaPdfPlugBoleto(*http, servicos, protocolo);
        // Removed only once the new PDF has arrived; a failed download leaves the earlier file
        // where it was. A short write counts as a failure, and the partial file is deleted so that
        // it cannot be taken for a complete one.
        QFile::remove(arquivo);
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) {
            f.remove();
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo dos boletos %1.").arg(arquivo));
        }
        // Closed before printing or opening, so that buffered bytes are written out and another
        // program can read the file.
        f.close();
    } catch (const EIdHTTPProtocolException& e) {
        const int c = e.ErrorCode();
        if (c == 400 || c == 401 || c == 403 || c == 404) {
            Recusa(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), mtWarning);
        }
        // Leaves before the print or open step, which could otherwise pick up a file from an
        // earlier run.
        return;
    }
    if (acao == QLatin1String("Print")) ImprimeArquivo(arquivo);
    else if (acao == QLatin1String("Open")) AbreArquivo(arquivo);
}

void descartarBoletoPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& idIntegracao)
{
    // Builds its own client and addresses from the current row, so it works alone or from
    // SolicitaProtocoloPdf. An error status raised by the post reaches the caller, where it also
    // ends the discarding of the remaining identifiers.
    auto http = criarClientePlugBoleto(dados);
    TServicosPlugBoleto servicos;
    definirAmbientePlugBoleto(Sender, dados, servicos);
    QJsonArray corpo;
    // A one-element array with the identifier as a JSON string even when it is all digits, unlike
    // the print request, which sends numbers.
    corpo.append(idIntegracao);
    http->Post(servicos.DescartaServicoBoleto(), CorpoPlugBoleto(TFMXUtils::ReplaceHexToString(JSONToText(corpo))));
    // The reply is not used; the title keeps its identifier, which the next registration
    // replaces.
    RespostaSemEscapes(*http);
}

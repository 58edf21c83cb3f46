// The shipper-load screen's rules that need no database: the request text the platform
// expects, the reply codes each operation accepts, the log's texts and the recipient's kind.
#include "purchases/multicte/RegrasMultiCTe.h"
#include "services/cargo/WSCargas.h"
#include <gtest/gtest.h>

namespace {
// This is a macro because only string literals can be joined to their neighbours at compile time,
// as kDepois does. It ends in a dot, so "Embarcador.Pedido" follows it directly.
#define NF_DC "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor."
// The accents are spelled as UTF-8 bytes, so the test doesn't depend on the source file's
// encoding. A hex escape takes in every hex digit after it; the "k" and the space that follow
// these escapes are not hex digits, so they end them. The line ends are mixed on purpose for the
// comparison: CRLF after the declaration, a lone LF at the end.
const QByteArray kAntes =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<SOAP-ENV:Header><SOAP-ENV:Token>t\xc3\xa9k&amp;1</SOAP-ENV:Token></SOAP-ENV:Header>"
    "<SOAP-ENV:Body><AdicionarCarga xmlns=\"http://tempuri.org/\">"
    "<Produtos><Produto><CodigoProduto>P\xc3\xa7 1</CodigoProduto></Produto><Produto/><produto>x</produto></Produtos>"
    "<Motoristas><Motorista><CPF>123</CPF></Motorista></Motoristas>"
    "</AdicionarCarga></SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
// Exactly three elements differ from kAntes: the token loses its SOAP-ENV prefix and gains a
// default namespace, and the first Produto and the Motorista each gain theirs. The containers
// Produtos and Motoristas and the inner CodigoProduto begin or end with similar names and must
// stay untouched.
const QByteArray kDepois =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<SOAP-ENV:Header><Token xmlns=\"Token\">t\xc3\xa9k&amp;1</Token></SOAP-ENV:Header>"
    "<SOAP-ENV:Body><AdicionarCarga xmlns=\"http://tempuri.org/\">"
    "<Produtos><Produto xmlns=\"" NF_DC "Embarcador.Pedido\"><CodigoProduto>P\xc3\xa7 1</CodigoProduto></Produto><Produto/><produto>x</produto></Produtos>"
    "<Motoristas><Motorista xmlns=\"" NF_DC "Embarcador.Carga\"><CPF>123</CPF></Motorista></Motoristas>"
    "</AdicionarCarga></SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
#undef NF_DC
}  // namespace

// The token header, the products and the drivers take the platform's namespaces; the
// other bytes (line ends, accents, escapes, an empty or lower-case element) are sent as they were.
TEST(RegrasMultiCTe, RequestIsRewrittenByteForByte)
{
    // The expected bytes contain the schemas.datacontract.org base, so this passes only while that
    // base is in force. A test that changes the base has to put it back.
    EXPECT_EQ(ReescreveRequisicaoMultiCTe(kAntes), kDepois);
    // Rewriting twice changes nothing more: the rewritten tags no longer match.
    EXPECT_EQ(ReescreveRequisicaoMultiCTe(kDepois), kDepois);
}

// The products' and drivers' namespaces follow the data-contract base in force.
TEST(RegrasMultiCTe, RequestRewritingFollowsTheDataContractBase)
{
    // The base is set through static functions and outlives the test. The member initialiser saves
    // it when the guard is built, and the destructor restores it however the test ends.
    struct Restore {
        QString before = WSCargas::DataContractBase();
        ~Restore() { WSCargas::SetDataContractBase(before); }
    } restore;
    // The value holds only the scheme and host; the path from /2004/07/ onwards is added by the
    // rewriting.
    WSCargas::SetDataContractBase(QStringLiteral("https://dc.example.invalid"));
    // The input has no single root and its last Motorista is never closed, yet it is rewritten:
    // the tags are handled as text, without needing a well-formed document.
    EXPECT_EQ(ReescreveRequisicaoMultiCTe("<Produto><x/></Produto><Motorista/><Motorista>"),
              QByteArray("<Produto xmlns=\"https://dc.example.invalid/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\"><x/></Produto>"
                         "<Motorista/><Motorista xmlns=\"https://dc.example.invalid/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"));
}

TEST(RegrasMultiCTe, RequestWithoutProductsOrDriversHasOnlyTheTokenRewritten)
{
    // The element names also appear here as plain words, which must not be taken for tags.
    const QByteArray antes = "<a><SOAP-ENV:Token>k</SOAP-ENV:Token><b>Produto Motorista</b></a>";
    EXPECT_EQ(ReescreveRequisicaoMultiCTe(antes), QByteArray("<a><Token xmlns=\"Token\">k</Token><b>Produto Motorista</b></a>"));
}

TEST(RegrasMultiCTe, ReplyCodesByOperation)
{
    // The cases sit on both sides of each limit: 199/200, 299/300, 499/500, 500/501 and -1/0. What
    // varies by operation is 0 and 500: AdicionarCarga takes 500 but not 0, BuscarCTesPorCarga
    // takes 0 but not 500, and EnviarArquivoXMLNFe takes both.
    const struct {
        const char* operacao;
        int codigo;
        bool aceito;
    } casos[] = {
        {"AdicionarCarga", 200, true},        {"AdicionarCarga", 299, true},
        {"AdicionarCarga", 199, false},       {"AdicionarCarga", 300, false},
        {"AdicionarCarga", 0, false},         {"AdicionarCarga", 500, true},
        {"AdicionarCarga", 501, false},
        {"SolicitarCancelamentoDaCarga", 250, true}, {"SolicitarCancelamentoDaCarga", 0, false},
        {"ConsultarDetalhesCancelamentoDaCarga", 500, false},
        {"IntegrarNotasFiscais", 200, true},  {"IntegrarNotasFiscais", 500, true},
        {"IntegrarNotasFiscais", 0, false},   {"IntegrarNotasFiscais", 501, false},
        {"EnviarArquivoXMLNFe", 0, true},     {"EnviarArquivoXMLNFe", 500, true},
        {"EnviarArquivoXMLNFe", 300, false},  {"EnviarArquivoXMLNFe", 499, false},
        {"BuscarCTesPorCarga", 500, false},
        {"EnviarArquivoXMLNFe", -1, false},   {"BuscarCTesPorCarga", 0, true},
        {"BuscarMDFesPorCarga", 299, true},   {"BuscarMDFesPorCarga", 300, false},
        {"BuscarSituacaoCarga", 0, true},     {"BuscarSituacaoCarga", 500, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoRetornoAceitoMultiCTe(QLatin1String(c.operacao), c.codigo), c.aceito) << c.operacao << " " << c.codigo;
}

TEST(RegrasMultiCTe, LogMessageAndRefusal)
{
    // The success sentence stands in only when the reply is accepted and brings no text of its
    // own.
    EXPECT_EQ(MensagemRetornoMultiCTe(200, QString(), true), QStringLiteral("200 - Integração realizada com sucesso!"));
    EXPECT_EQ(MensagemRetornoMultiCTe(201, QStringLiteral("Carga adicionada"), true), QStringLiteral("201 - Carga adicionada"));
    // A refused reply without text gets no substitute, so the separator and its trailing space
    // remain.
    EXPECT_EQ(MensagemRetornoMultiCTe(400, QString(), false), QStringLiteral("400 - "));
    EXPECT_EQ(MensagemRetornoMultiCTe(500, QStringLiteral("Falha"), false), QStringLiteral("500 - Falha"));
    EXPECT_EQ(ErroRetornoMultiCTe(412, QStringLiteral("Filial inexistente")), QStringLiteral("Código Retorno: 412 Mensagem: Filial inexistente"));
}

TEST(RegrasMultiCTe, RecipientKindByFirstLetter)
{
    // "J" and "Juridica" agree because only the first letter counts. Anything other than a capital
    // F or J, including an empty text and a lower-case "f", ends up both exterior and juridica.
    const struct {
        const char* tipo;
        bool juridica, exterior;
    } casos[] = {{"F", false, false}, {"J", true, false}, {"Juridica", true, false}, {"E", true, true}, {"", true, true}, {"f", true, true}};
    for (const auto& c : casos) {
        const TTipoDestinatario t = TipoDestinatarioMultiCTe(QLatin1String(c.tipo));
        EXPECT_EQ(t.juridica, c.juridica) << c.tipo;
        EXPECT_EQ(t.exterior, c.exterior) << c.tipo;
    }
}

TEST(RegrasMultiCTe, ServiceFileNames)
{
    EXPECT_EQ(NomeServico(0), QStringLiteral("Cargas.svc"));
    EXPECT_EQ(NomeServico(1), QStringLiteral("NFe.svc"));
    EXPECT_EQ(NomeServico(2), QStringLiteral("CTe.svc"));
    EXPECT_EQ(NomeServico(3), QStringLiteral("MDFe.svc"));
    // An index past the last service gives an empty name.
    EXPECT_EQ(NomeServico(4), QString());
}

// Every CT-e situation the platform knows, with the letter stored for it.
TEST(RegrasMultiCTe, CteSituationLetters)
{
    // Names must be matched whole: "Anulado" gives R while "AnuladoGerencialmente" gives C, so a
    // test by prefix would mix them up.
    const std::pair<const char*, const char*> casos[] = {
        {"Autorizada", "A"}, {"Cancelada", "C"}, {"Inutilizada", "C"}, {"AnuladoGerencialmente", "C"}, {"Denegada", "G"},
        {"Rejeitada", "R"}, {"Anulado", "R"}, {"Pendente", "P"}, {"EmCancelamento", "P"}, {"EmInutilizacao", "P"},
        {"AguardandoAssinatura", "P"}, {"AguardandoAssinaturaCancelamento", "P"}, {"AguardandoAssinaturaInutilizacao", "P"},
        {"AguardandoEmissaoEmail", "P"}, {"AguardandoNFSe", "P"}, {"ContingenciaFSDA", "P"}, {"Enviada", "T"}, {"EmDigitacao", "I"},
    };
    for (const auto& [situacao, letra] : casos) EXPECT_EQ(SituacaoCTe(QLatin1String(situacao)), QLatin1String(letra)) << situacao;
}

// Every MDF-e status with its letter.
TEST(RegrasMultiCTe, MdfeSituationLetters)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Todos", "P"}, {"Pendente", "P"}, {"Enviado", "P"}, {"EmEncerramento", "P"}, {"EmCancelamento", "P"}, {"EmitidoContingencia", "P"},
        {"AguardandoCompraValePedagio", "P"}, {"EventoInclusaoMotoristaEnviado", "P"}, {"EmDigitacao", "D"}, {"Rejeicao", "D"},
        {"Autorizado", "A"}, {"Encerrado", "A"}, {"Cancelado", "C"},
    };
    for (const auto& [status, letra] : casos) EXPECT_EQ(SituacaoMDFe(QLatin1String(status)), QLatin1String(letra)) << status;
}

// The upload's bytes: two per character, low byte first, no byte-order mark, whatever the
// character (ASCII, an accent, a character beyond Latin-1).
TEST(RegrasMultiCTe, UploadBytesAreUtf16LittleEndianWithoutMark)
{
    EXPECT_TRUE(TextoParaStreamBodyMultiCTe(QString()).isEmpty());
    // The explicit length is needed because the bytes contain zeros; without it QByteArray would
    // stop at the first one and hold just "<".
    EXPECT_EQ(TextoParaStreamBodyMultiCTe(QStringLiteral("<a>")), QByteArray("<\0a\0>\0", 6));
    // U+00E7 becomes e7 00 and U+20AC becomes ac 20, so the euro sign shows the byte order with
    // two non-zero bytes.
    EXPECT_EQ(TextoParaStreamBodyMultiCTe(QString::fromUtf8("ç€")), QByteArray("\xe7\x00\xac\x20", 4));
}

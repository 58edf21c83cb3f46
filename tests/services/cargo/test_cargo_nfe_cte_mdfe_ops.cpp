// Every operation of the shipper platform's NF-e, CT-e and MDF-e services once, against
// the loopback server, through a transport set for SOAP 1.2 as the shipper-load screen
// sets it: the action in the content type, the request wrapper, the parameter elements
// in wire order with their values, the registration of each parameter (namespace of
// its content, item name, nillable, or none) and the reply class read from
// <operation>Result. The expected rows are the services' operation tables as
// documented (names, types, registrations, replies), parsed here; each parameter at
// position k carries a value that names k.
#include "services/cargo/WSNFeCTeMDFeService.h"
#include "tests/services/cargo/CargoProxySupport.h"
#include "tests/shell/routines/PrintQt.h"
#include "tests/support/SoapTestSupport.h"

#include "platform/net/soap/HTTPRIO.h"
#include "platform/net/soap/SoapRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

namespace PlatformOpsTest {
namespace {

using CargoProxyTest::CargoXPath;
using CargoProxyTest::CargoXPathCount;
using CargoProxyTest::ProblemsText;
using CargoProxyTest::DocParam;
using CargoProxyTest::DocParams;
using CargoProxyTest::ExpectParamElement;
using CargoProxyTest::ExpectRegisteredAsDocumented;
using CargoProxyTest::RegistrationCount;

// The action of a call is this text, the interface name, a slash and the operation name, so the
// closing slash is part of the value and must stay. Reply12 writes the same namespace out by hand
// in the response wrapper; a change here has to be made there too.
const QString kTempuri = QStringLiteral("http://tempuri.org/");
// Used on both sides of the reply: Reply12 binds its prefix a to it, and the registry must give it
// as the return namespace of the operations in all three tables.
const QString kSgtNs = QStringLiteral("http://schemas.datacontract.org/2004/07/SGT.WebService");

// The argument that is sent and the text expected on the wire both come from these five helpers,
// so the two sides can't drift apart. Position 0 gives 1000 and position 3 gives 1003, which makes
// two swapped integer parameters show up as wrong values.
int32_t IntArg(int k) { return 1000 + k; }
// Position 2 gives texto-2, so neighbouring string parameters of one operation differ on the wire.
QString TextArg(int k) { return QStringLiteral("texto-%1").arg(k); }
// Position 3 gives 3.25 and position 4 gives 4.25; the fraction also makes a value cut down to an
// integer visible.
TXSDecimal DecimalArg(int k) { return TXSDecimal(QStringLiteral("%1.25").arg(k)); }
// Adding k to 10 keeps the day at two digits: position 5 gives day 15. The result is a real
// December day up to position 21, far above the longest parameter list in the tables, which has
// ten entries.
TXSDateTime DateArg(int k) { return TXSDateTime::FromXSText(QStringLiteral("2026-12-%1T10:30:00").arg(10 + k)); }
// Raw bytes of a tiny XML element holding k. SampleText expects them on the wire in base64, so the
// angle brackets need no escaping there.
QByteArray BytesArg(int k) { return QByteArray("<NFe>") + QByteArray::number(k) + QByteArray("</NFe>"); }
// Every enumeration parameter goes out with its fourth value.
constexpr int kEnumOrdinal = 3;

// The value of parameter k, whatever type the operation takes there.
struct A {
    // Position of the parameter counted from zero, the same k with which the checking loop walks
    // the parsed parameter list.
    int k;
    // The compiler picks the conversion from the type the called method declares, so a table row
    // can write A{0}, A{1} and so on without naming types. A parameter type with no matching
    // conversion stops the row from compiling.
    operator int32_t() const { return IntArg(k); }
    operator QString() const { return TextArg(k); }
    operator std::optional<TXSDecimal>() const { return DecimalArg(k); }
    operator std::optional<TXSDateTime>() const { return DateArg(k); }
    operator QByteArray() const { return BytesArg(k); }
    // The constraint keeps this template to enumeration types. Without it E could be deduced as
    // other types as well, and the template would take part in conversions that belong to the
    // operators above.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    operator E() const
    {
        // No k goes into the value, so two enumeration parameters of the same type would carry the
        // same text. The ordinal has to stay in step with the names in EnumText.
        return static_cast<E>(kEnumOrdinal);
    }
    // Serves the parameters taken as pointers to records. The record is left in its default state
    // and carries no k, so the later check looks for an element without content instead of a
    // value.
    template <class R>
    operator const R*() const
    {
        // Static, so the pointer handed out stays valid after the conversion returns; there is one
        // instance for each record type, shared by the calls that use it. Being const and without
        // an initialiser, it needs a record type that the language allows to be
        // default-initialised that way.
        static const R empty;
        return &empty;
    }
    // Serves the array parameters. The item counts chosen here are repeated in the wire check: two
    // items for integer and string arrays, one for arrays of anything else.
    template <class T>
    operator std::vector<T>() const
    {
        // Two unequal items show that more than the first one is written. For strings at position
        // 3 these are texto-3 and outro. The last branch uses round brackets on purpose: they ask
        // for one default element, whatever the element type is.
        if constexpr (std::is_same_v<T, int32_t>) return {7, 80 + k};
        else if constexpr (std::is_same_v<T, QString>) return {TextArg(k), QStringLiteral("outro")};
        else return std::vector<T>(1);
    }
};

// The reply's code, or -1 when the operation gave no reply. The template argument is
// the documented reply class: an operation of another reply class does not compile.
template <class R, class Box>
int Code(const Box& reply)
{
    // Compares the exact box type, so a reply class that is merely convertible to the documented
    // one is refused too. R is given by hand in the row and Box is deduced from what the method
    // returns.
    static_assert(std::is_same_v<Box, TBox<R>>, "the operation answers another reply class");
    // The presence test comes before the read, which tells a reply without the code (-2) from no
    // reply at all (-1). Row numbers start at 1, so neither value can be mistaken for the expected
    // code.
    return reply ? (reply->CodigoMensagem_Specified() ? reply->Get_CodigoMensagem() : -2) : -1;
}

// One operation of service interface I: the documentation as text, and a call that performs it.
// The two halves are written separately and must agree, since A{k} in the call is checked against
// entry k of the params text.
template <class I>
struct OpRow {
    // Counts from 1 and must equal the row's index plus one. It doubles as the message code the
    // server answers with, which ties a reply to its own call.
    int no;
    // The exact wire name. The action, the request wrapper, the response and result elements and
    // the registry lookup are all built from it, so one wrong letter fails several checks at once.
    const char* op;
    // Entries are parted by semicolons and stand in wire order. The round brackets hold the
    // registration; an entry without them is expected to have none, and such entries add up to the
    // unregistered figure of the service.
    const char* params;  // as documented: name type (registration); ...
    const char* reply;
    // Makes the call on the proxy it is given and returns what Code made of the reply. The lambdas
    // capture nothing, so the row holds no state between runs.
    std::function<int(I&)> call;
};

}  // namespace
}  // namespace PlatformOpsTest

// Each service's table is written in its unit's namespace, where its class names live.
namespace WSNFe {
namespace {
using namespace PlatformOpsTest;
// Row 3 traced: usuario goes out as 1000, tokenImagem as texto-1, and the reply must bring code 3.
// A new row takes the next number and needs its parameters added to the figures in the NF-e test
// below, and the registry must list the operation as well. TXSDateTime occurs here with a
// registration (row 4) while TXSDecimal occurs without one (row 31), so registration can't be told
// from the type alone.
const OpRow<INFe> kNFeOperations[] = {
    {1, "BuscarNotasFiscaisVinculadas", "protocoloCarga Integer; protocoloPedido Integer; chaveCTe string (no ns, nil); inicio Integer; limite Integer", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(s.BuscarNotasFiscaisVinculadas(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {2, "EnviarStreamImagemCanhoto", "imagem StreamBody (ns Message)", "RetornoOfstring2",
     [](INFe& s) { return Code<RetornoOfstring2>(s.EnviarStreamImagemCanhoto(A{0})); }},
    {3, "EnviarImagemCanhotoLeituraOCR", "usuario Integer; tokenImagem string (no ns, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.EnviarImagemCanhotoLeituraOCR(A{0}, A{1})); }},
    {4, "EnviarImagemCanhoto", "latitude string (no ns, nil); longitude string (no ns, nil); usuario Integer; canhoto Integer; tokenImagem string (no ns, nil); dataEntregaNotaCliente TXSDateTime (no ns, nil); chaveNFe string (no ns, nil); numeroNota Integer; serieNota Integer; cnpjCpfEmissor string (no ns, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.EnviarImagemCanhoto(A{0}, A{1}, A{2}, A{3}, A{4}, A{5}, A{6}, A{7}, A{8}, A{9})); }},
    {5, "BuscarCargasAguardandoNotasFiscais", "inicio Integer; limite Integer; codigoTipoOperacao string (no ns, nil)", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(s.BuscarCargasAguardandoNotasFiscais(A{0}, A{1}, A{2})); }},
    {6, "ConfirmarRecebimentoCargaAguardandoNotasFiscais", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.ConfirmarRecebimentoCargaAguardandoNotasFiscais(A{0})); }},
    {7, "EnviarArquivoXMLNFe", "arquivo StreamBody (ns Message)", "RetornoOfstring2",
     [](INFe& s) { return Code<RetornoOfstring2>(s.EnviarArquivoXMLNFe(A{0})); }},
    {8, "IntegrarNotasFiscais", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); TokensXMLNotasFiscais ArrayOfTokenNF (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"TokenNF\", nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.IntegrarNotasFiscais(A{0}, A{1})); }},
    {9, "IntegrarNotasFiscaisComAverbacaoeValePedagio", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); TokensXMLNotasFiscais ArrayOfTokenNF (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"TokenNF\", nil); Averbacao Averbacao (ns Dominio.ObjetosDeValor.Embarcador.Carga, nil); ValePedagio ValePedagio (ns Dominio.ObjetosDeValor.MDFe, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.IntegrarNotasFiscaisComAverbacaoeValePedagio(A{0}, A{1}, A{2}, A{3})); }},
    {10, "IntegrarNotaFiscal", "tokenXML TokenNF (ns Dominio.ObjetosDeValor.Embarcador.NFe, nil)", "RetornoOfint2",
     [](INFe& s) { return Code<RetornoOfint2>(s.IntegrarNotaFiscal(A{0})); }},
    {11, "InformarCancelamentoNotaFiscal", "protocoloNFe Integer", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.InformarCancelamentoNotaFiscal(A{0})); }},
    {12, "IntegrarNotaFiscalPorPedido", "Pedido Pedido (ns Dominio.ObjetosDeValor.WebService.Carga, nil); TokenXMLNotaFiscal TokenNF (ns Dominio.ObjetosDeValor.Embarcador.NFe, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.IntegrarNotaFiscalPorPedido(A{0}, A{1})); }},
    {13, "SolicitarNotasFiscais", "protocoloCarga Integer", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.SolicitarNotasFiscais(A{0})); }},
    {14, "BuscarCanhotosAvulsos", "protocoloIntegracaoCarga Integer; inicio Integer; limite Integer", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>(s.BuscarCanhotosAvulsos(A{0}, A{1}, A{2})); }},
    {15, "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(s.BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(A{0}, A{1})); }},
    {16, "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", "protocoloNFe Integer", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(A{0})); }},
    {17, "ExcluirNotaFiscalPorChave", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); chaveNFe string (no ns, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.ExcluirNotaFiscalPorChave(A{0}, A{1})); }},
    {18, "ExcluirNotaFiscal", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); protocoloNotaFiscal Integer", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.ExcluirNotaFiscal(A{0}, A{1})); }},
    {19, "RemoverNotaFiscal", "notaFiscal NotaFiscal (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.RemoverNotaFiscal(A{0})); }},
    {20, "InformarNotasFiscaisPorNumeroControle", "notasFiscais ArrayOfNotaFiscal (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"NotaFiscal\", nil); NumeroControle string (no ns, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.InformarNotasFiscaisPorNumeroControle(A{0}, A{1})); }},
    {21, "InformarDadosContabeisNotaFiscal", "notasFiscais ArrayOfNotaFiscal (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"NotaFiscal\", nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.InformarDadosContabeisNotaFiscal(A{0})); }},
    {22, "IntegrarDadosNotasFiscais", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); notasFiscais ArrayOfNotaFiscal (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"NotaFiscal\", nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.IntegrarDadosNotasFiscais(A{0}, A{1})); }},
    {23, "EnviarStreamImagemOcorrencia", "imagem StreamBody (ns Message)", "RetornoOfstring2",
     [](INFe& s) { return Code<RetornoOfstring2>(s.EnviarStreamImagemOcorrencia(A{0})); }},
    {24, "EnviarDigitalizacaoCanhoto", "canhotoIntegracao Canhoto (ns Dominio.ObjetosDeValor.Embarcador.NFe, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.EnviarDigitalizacaoCanhoto(A{0})); }},
    {25, "EnviarImagemOcorrencia", "usuario Integer; ocorrencia Integer; tokenImagem string (no ns, nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.EnviarImagemOcorrencia(A{0}, A{1}, A{2})); }},
    {26, "BuscarCanhotosNotasFiscaisDigitalizados", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2>(s.BuscarCanhotosNotasFiscaisDigitalizados(A{0}, A{1})); }},
    {27, "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", "protocolo Integer", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(A{0})); }},
    {28, "BuscarCanhoto", "protocolo Integer", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2",
     [](INFe& s) { return Code<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>(s.BuscarCanhoto(A{0})); }},
    {29, "BuscarCanhotoPorChaveNFe", "chaveNFe string (no ns, nil)", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2",
     [](INFe& s) { return Code<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>(s.BuscarCanhotoPorChaveNFe(A{0})); }},
    {30, "SolicitarCancelamentoDoPedido", "protocoloIntegracaoPedido Integer; motivoDoCancelamento string (no ns, nil)", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
     [](INFe& s) { return Code<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(s.SolicitarCancelamentoDoPedido(A{0}, A{1})); }},
    {31, "EnvioNFeColeta", "numeroOS string (no ns, nil); numeroContainer string (no ns, nil); taraContainer TXSDecimal; listaLacres ArrayOfstring (ns serialization-arrays namespace, items \"string\", nil); listaChaves ArrayOfstring (ns serialization-arrays namespace, items \"string\", nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.EnvioNFeColeta(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {32, "BuscarNotasPorNumeroCarga", "numerosCarga ArrayOfstring (ns serialization-arrays namespace, items \"string\", nil); dataCriacaoCargaInicial string (no ns, nil); dataCriacaoCargaFinal string (no ns, nil); codigoIntegracaoFilial string (no ns, nil); destinatario string (no ns, nil); codigoTipoOperacao string (no ns, nil)", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
     [](INFe& s) { return Code<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>(s.BuscarNotasPorNumeroCarga(A{0}, A{1}, A{2}, A{3}, A{4}, A{5})); }},
    {33, "EnviarXMLNotaFiscal", "arquivo StreamBody (ns Message)", "RetornoOfstring2",
     [](INFe& s) { return Code<RetornoOfstring2>(s.EnviarXMLNotaFiscal(A{0})); }},
    {34, "VincularNotaFiscal", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); listaNotasFiscaisChaves ArrayOfNotaFiscalChave (ns Dominio.ObjetosDeValor.Embarcador.NFe, items \"NotaFiscalChave\", nil)", "RetornoOfboolean2",
     [](INFe& s) { return Code<RetornoOfboolean2>(s.VincularNotaFiscal(A{0}, A{1})); }},
};
}  // namespace
}  // namespace WSNFe

namespace WSCTe {
namespace {
using namespace PlatformOpsTest;
// The enumeration parameter stands at position 1 in row 2 but at position 2 in rows 6 and 7, so
// the order of the A{k} arguments must follow the params text row by row. In row 23 the two
// decimals go out as 3.25 and 4.25, which would reveal a surcharge and a discount that had changed
// places.
const OpRow<ICTe> kCTeOperations[] = {
    {1, "BuscarAverbacaoCTes", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2>(s.BuscarAverbacaoCTes(A{0}, A{1}, A{2}, A{3})); }},
    {2, "BuscarCTes", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTes(A{0}, A{1}, A{2}, A{3})); }},
    {3, "BuscarCTesTk", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); token string (no ns, nil); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesTk(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {4, "BuscarCTesPorCarga", "protocoloIntegracaoCarga Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesPorCarga(A{0}, A{1}, A{2}, A{3})); }},
    {5, "BuscarCTesPorOcorrencia", "protocoloIntegracaoOcorrencia Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesPorOcorrencia(A{0}, A{1}, A{2}, A{3})); }},
    {6, "BuscarCTesPorBoleto", "nossoNumeroBoleto string (no ns, nil); numeroBanco string (no ns, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesPorBoleto(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {7, "BuscarCTesPorPeriodo", "dataInicial string (no ns, nil); dataFinal string (no ns, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer; codigoTipoOperacao string (no ns, nil); situacao string (no ns, nil)", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesPorPeriodo(A{0}, A{1}, A{2}, A{3}, A{4}, A{5}, A{6})); }},
    {8, "BuscarCTesPorPeriodoTk", "dataInicial string (no ns, nil); dataFinal string (no ns, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer; codigoTipoOperacao string (no ns, nil); situacao string (no ns, nil); token string (no ns, nil)", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarCTesPorPeriodoTk(A{0}, A{1}, A{2}, A{3}, A{4}, A{5}, A{6}, A{7})); }},
    {9, "BuscarCTesComplementaresAguardandoIntegracao", "tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); codificarUTF8 string (no ns, nil); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>(s.BuscarCTesComplementaresAguardandoIntegracao(A{0}, A{1}, A{2}, A{3})); }},
    {10, "ConfirmarIntegracaoCTeComplementar", "protocoloCTe Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCTeComplementar(A{0})); }},
    {11, "GerarCCe", "camposCCe CamposCCe (ns Dominio.ObjetosDeValor.WebService.CTe, nil); protocoloCTe Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.GerarCCe(A{0}, A{1})); }},
    {12, "EnviarCCe", "cce CCe (ns Dominio.ObjetosDeValor.WebService.CTe, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.EnviarCCe(A{0})); }},
    {13, "ConfirmarRecebimentoCancelamentoCTeComplementar", "protocoloCTe Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ConfirmarRecebimentoCancelamentoCTeComplementar(A{0})); }},
    {14, "BuscarCTePorProtocolo", "protocoloCTe Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores)", "RetornoOfCTepIzbOyUQ2",
     [](ICTe& s) { return Code<RetornoOfCTepIzbOyUQ2>(s.BuscarCTePorProtocolo(A{0}, A{1})); }},
    {15, "InformarPrevisaoPagamentoCTe", "protocoloCTe Integer; dataPrevisaoPagamento string (no ns, nil); observacao string (no ns, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.InformarPrevisaoPagamentoCTe(A{0}, A{1}, A{2})); }},
    {16, "ConfirmarPagamentoCTe", "protocoloCTe Integer; dataPagamento string (no ns, nil); observacao string (no ns, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ConfirmarPagamentoCTe(A{0}, A{1}, A{2})); }},
    {17, "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfint51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfint51p1vPsU2>(s.BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(A{0}, A{1})); }},
    {18, "BuscarTitulosPorPeriodo", "inicio Integer; limite Integer; dataInicial string (no ns, nil); dataFinal string (no ns, nil)", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>(s.BuscarTitulosPorPeriodo(A{0}, A{1}, A{2}, A{3})); }},
    {19, "BuscarCTeCanceladoPorProtocolo", "protocoloCTe Integer; statusCTe string (no ns, nil)", "RetornoOfCTepIzbOyUQ2",
     [](ICTe& s) { return Code<RetornoOfCTepIzbOyUQ2>(s.BuscarCTeCanceladoPorProtocolo(A{0}, A{1})); }},
    {20, "ConfirmarConsultaCTeCancelado", "protocoloCTe Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ConfirmarConsultaCTeCancelado(A{0})); }},
    {21, "BuscarOutrosDocsPorPeriodo", "dataInicial string (no ns, nil); dataFinal string (no ns, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(s.BuscarOutrosDocsPorPeriodo(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {22, "BuscarFaturaCTes", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2>(s.BuscarFaturaCTes(A{0}, A{1}, A{2}, A{3})); }},
    {23, "QuitarTituloCTe", "codigoTitulo Integer; dataPagamento string (no ns, nil); observacao string (no ns, nil); valorAcrescimo TXSDecimal; valorDesconto TXSDecimal", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.QuitarTituloCTe(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {24, "BuscarFaturasCTePorProtocolo", "protocoloCTe Integer", "RetornoOfFaturasCTepIzbOyUQ2",
     [](ICTe& s) { return Code<RetornoOfFaturasCTepIzbOyUQ2>(s.BuscarFaturasCTePorProtocolo(A{0})); }},
    {25, "BuscarNotaFiscal", "chaveNFe string (no ns, nil)", "RetornoOfDocumentosCTepIzbOyUQ2",
     [](ICTe& s) { return Code<RetornoOfDocumentosCTepIzbOyUQ2>(s.BuscarNotaFiscal(A{0})); }},
    {26, "BuscarCTesFaturadosPendenteDeIntegracao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfint51p1vPsU2",
     [](ICTe& s) { return Code<RetornoOfPaginacaoOfint51p1vPsU2>(s.BuscarCTesFaturadosPendenteDeIntegracao(A{0}, A{1})); }},
    {27, "ConfirmarIntegracaoCTeFaturado", "protocoloCTe Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCTeFaturado(A{0})); }},
    {28, "VerificarSituacaoCTe", "chavesCTe ArrayOfstring (ns serialization-arrays namespace, items \"string\", nil)", "RetornoOfArrayOfSituacaoCTepIzbOyUQ2",
     [](ICTe& s) { return Code<RetornoOfArrayOfSituacaoCTepIzbOyUQ2>(s.VerificarSituacaoCTe(A{0})); }},
    {29, "EnviarArquivoXMLCTe", "arquivo StreamBody (ns Message)", "RetornoOfstring2",
     [](ICTe& s) { return Code<RetornoOfstring2>(s.EnviarArquivoXMLCTe(A{0})); }},
    {30, "AnularCTe", "protocoloCTe Integer; dataEventoDesacordo string (no ns, nil); valorCTeSustituicao TXSDecimal; cnpjTomador string (no ns, nil); observacaoCTeAnulacao string (no ns, nil); observacaoCTeSustituicao string (no ns, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.AnularCTe(A{0}, A{1}, A{2}, A{3}, A{4}, A{5})); }},
    {31, "IntegrarDadosCTesAnteriores", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); Ctes ArrayOfCTe (ns Dominio.ObjetosDeValor.Embarcador.CTe, items \"CTe\", nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.IntegrarDadosCTesAnteriores(A{0}, A{1})); }},
    {32, "IntegrarCTesAnteriores", "protocolo Protocolos (ns Dominio.ObjetosDeValor.WebService.Carga, nil); TokensXMLCtes ArrayOfTokenCte (ns Dominio.ObjetosDeValor.Embarcador.CTe, items \"TokenCte\", nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.IntegrarCTesAnteriores(A{0}, A{1})); }},
    {33, "ReemitirCTesRejeitados", "protocoloCarga Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.ReemitirCTesRejeitados(A{0})); }},
    {34, "RetornarIntegracaoPagamento", "retornoIntegracaoPagamento RetornoIntegracaoPagamento (ns Dominio.ObjetosDeValor.Embarcador.Escrituracao, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.RetornarIntegracaoPagamento(A{0})); }},
    {35, "BuscarCTePorChave", "chaveCTe string (no ns, nil)", "RetornoOfCTe_S2VakUsz2",
     [](ICTe& s) { return Code<RetornoOfCTe_S2VakUsz2>(s.BuscarCTePorChave(A{0})); }},
    {36, "EnviarCTeAnterior", "cte CTe (ns Dominio.ObjetosDeValor.Embarcador.CTe, nil); numeroCarga string (no ns, nil); numeroBooking string (no ns, nil); numeroOS string (no ns, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.EnviarCTeAnterior(A{0}, A{1}, A{2}, A{3})); }},
    {37, "EnviarDadosAverbacao", "dadosAverbacao DadosAverbacao (ns Dominio.ObjetosDeValor.Embarcador.CTe, nil); numeroCarga string (no ns, nil); numeroBooking string (no ns, nil); numeroOS string (no ns, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.EnviarDadosAverbacao(A{0}, A{1}, A{2}, A{3})); }},
    {38, "BuscarDadosAverbacao", "chaveCTe string (no ns, nil)", "RetornoOfArrayOfDadosAverbacao_S2VakUsz2",
     [](ICTe& s) { return Code<RetornoOfArrayOfDadosAverbacao_S2VakUsz2>(s.BuscarDadosAverbacao(A{0})); }},
    {39, "SalvarDadosDoMercante", "dadosDoMercante DadosDoMercante (ns Dominio.ObjetosDeValor.WebService.CTe, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.SalvarDadosDoMercante(A{0})); }},
    {40, "IntegrarDadosCTeAnteriores", "dadosCtes DadosCTes (ns Dominio.ObjetosDeValor.WebService.CTe, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.IntegrarDadosCTeAnteriores(A{0})); }},
    {41, "RealizarAnulacaoGerencial", "requestAnulacao RequestAnulacaoGerencial (ns Dominio.ObjetosDeValor.WebService.CTe, nil)", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.RealizarAnulacaoGerencial(A{0})); }},
    {42, "EnviarCTe", "cte CTe (ns Dominio.ObjetosDeValor.Embarcador.CTe, nil); protocoloCarga Integer", "RetornoOfboolean2",
     [](ICTe& s) { return Code<RetornoOfboolean2>(s.EnviarCTe(A{0}, A{1})); }},
};
}  // namespace
}  // namespace WSCTe

namespace WSMDFe {
namespace {
using namespace PlatformOpsTest;
// The last row mixes the kinds: texts at 0, 2, 4 and 5, an enumeration at 1 and a date at 3 that
// falls on day 13. That date has no registration, unlike the one in row 4 of the NF-e table. Reply
// class names are looked up in this namespace, which is why same-named classes such as
// RetornoOfboolean2 can be used in each table without a prefix.
const OpRow<IMDFe> kMDFeOperations[] = {
    {1, "BuscarMDFes", "protocoloIntegracaoCarga Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     [](IMDFe& s) { return Code<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(s.BuscarMDFes(A{0}, A{1}, A{2}, A{3})); }},
    {2, "BuscarMDFesPorCarga", "protocoloIntegracaoCarga Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     [](IMDFe& s) { return Code<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(s.BuscarMDFesPorCarga(A{0}, A{1}, A{2}, A{3})); }},
    {3, "BuscarMDFesPorPeriodo", "dataInicial string (no ns, nil); dataFinal string (no ns, nil); tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     [](IMDFe& s) { return Code<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(s.BuscarMDFesPorPeriodo(A{0}, A{1}, A{2}, A{3}, A{4})); }},
    {4, "BuscarMDFePorProtocolo", "protocoloMDFe Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores)", "RetornoOfMDFeUBGeyIFJ2",
     [](IMDFe& s) { return Code<RetornoOfMDFeUBGeyIFJ2>(s.BuscarMDFePorProtocolo(A{0}, A{1})); }},
    {5, "SolicitarEncerramentoMDFePorChaveCTe", "chaveCTe string (no ns, nil)", "RetornoOfboolean2",
     [](IMDFe& s) { return Code<RetornoOfboolean2>(s.SolicitarEncerramentoMDFePorChaveCTe(A{0})); }},
    {6, "EnviarArquivoXMLMDFe", "arquivo StreamBody (ns Message)", "RetornoOfstring2",
     [](IMDFe& s) { return Code<RetornoOfstring2>(s.EnviarArquivoXMLMDFe(A{0})); }},
    {7, "ConsultaStatusMDFePorChaveCTe", "chaveCTe string (no ns, nil)", "RetornoOfStatusMDFeCgwIm_SdB2",
     [](IMDFe& s) { return Code<RetornoOfStatusMDFeCgwIm_SdB2>(s.ConsultaStatusMDFePorChaveCTe(A{0})); }},
    {8, "SolicitarEmissaoMDFe", "mdfeManual MDFeManual (ns Dominio.ObjetosDeValor.WebService.MDFe, nil)", "RetornoOfProtocoloMDFeManualUBGeyIFJ2",
     [](IMDFe& s) { return Code<RetornoOfProtocoloMDFeManualUBGeyIFJ2>(s.SolicitarEmissaoMDFe(A{0})); }},
    {9, "BuscarMDFesPorMDFeManual", "protocoloIntegracaoMDFeManual Integer; tipoDocumentoRetorno TipoDocumentoRetorno (ns Dominio.ObjetosDeValor.Embarcador.Enumeradores); inicio Integer; limite Integer", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     [](IMDFe& s) { return Code<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(s.BuscarMDFesPorMDFeManual(A{0}, A{1}, A{2}, A{3})); }},
    {10, "EnviarMDFeAquaviario", "mdfeAquaviario MDFeAquaviario (ns Dominio.ObjetosDeValor.WebService.MDFe, nil)", "RetornoOfboolean2",
     [](IMDFe& s) { return Code<RetornoOfboolean2>(s.EnviarMDFeAquaviario(A{0})); }},
    {11, "AtualizarSituacaoMDFeAquaviario", "chaveMDFe string (no ns, nil); statusMDFe StatusMDFe (ns Dominio.Enumeradores); protocolo string (no ns, nil); dataEvento TXSDateTime; mensagemRetornoSefaz string (no ns, nil); motivo string (no ns, nil)", "RetornoOfboolean2",
     [](IMDFe& s) { return Code<RetornoOfboolean2>(s.AtualizarSituacaoMDFeAquaviario(A{0}, A{1}, A{2}, A{3}, A{4}, A{5})); }},
};
}  // namespace
}  // namespace WSMDFe

namespace PlatformOpsTest {
namespace {

// One documented parameter.
// The fourth value of the enumerations that operations take.
QString EnumText(const QString& type)
{
    // The name must be the one that ordinal kEnumOrdinal is written as on the wire. Changing that
    // ordinal means changing the names here.
    if (type == QLatin1String("TipoDocumentoRetorno")) return QStringLiteral("Todos");
    if (type == QLatin1String("StatusMDFe")) return QStringLiteral("Enviado");
    // Empty tells the caller that the type is no enumeration known here. A new enumeration left
    // out of this list would be checked as a record, and fail there because its element has
    // content.
    return QString();
}

// The text a plain parameter at position k goes out with; empty for records and arrays.
QString SampleText(const DocParam& p, int k)
{
    // Chosen by the documented type name, not by the C++ type. The results of these plain branches
    // must not be empty, because the caller takes an empty text to mean a record or an array.
    if (p.type == QLatin1String("Integer")) return QString::number(IntArg(k));
    if (p.type == QLatin1String("string")) return TextArg(k);
    // The expected text is produced by the decimal type itself from the same value that A passes,
    // so no second rule for formatting decimals is written down here.
    if (p.type == QLatin1String("TXSDecimal")) return DecimalArg(k).DecimalString();
    // Taken from the date object and not from the literal in DateArg, so the check follows the
    // type's own way of writing a date.
    if (p.type == QLatin1String("TXSDateTime")) return DateArg(k).NativeToXS();
    // Base64 consists of ASCII characters, so the Latin-1 conversion loses nothing.
    if (p.type == QLatin1String("StreamBody")) return QString::fromLatin1(BytesArg(k).toBase64());
    // Everything that is not a plain type ends here: enumerations get their name, records and
    // arrays the empty text.
    return EnumText(p.type);
}

// A SOAP 1.2 reply of operation op holding the given reply members.
QByteArray Reply12(const QString& op, const QByteArray& members)
{
    // The name is needed as bytes because the envelope is put together as bytes; it is used four
    // times, in the opening and closing tags of the response and result elements.
    const QByteArray name = op.toUtf8();
    // Members are pasted in unescaped, so they must be well-formed XML already and use the prefix
    // a, which is bound on the result element around them. For BuscarCanhoto the nesting is
    // BuscarCanhotoResponse, then BuscarCanhotoResult, then the members.
    return Envelope12("<" + name + "Response xmlns=\"http://tempuri.org/\"><" + name + "Result xmlns:a=\"" +
                      kSgtNs.toUtf8() + "\">" + members + "</" + name + "Result></" + name + "Response>");
}

// Expected totals for one service. They catch what row checks alone can miss, such as a parameter
// lost from a row's text and from the registry together.
struct Figures {
    // Filled by position in the tests, so the order of these four matters. The last three split
    // the parameters between them: for NF-e 28 + 27 + 21 makes 76 parameters, of which 27 + 21 =
    // 48 have a registry entry.
    int operations, unregistered, withNs, withoutNs;
};

// Drives every row of one service's table and checks the wire and the registry.
template <class I, size_t N, class Get>
void EveryOperationGoesOutAsDocumented(const char* intfName, const OpRow<I> (&rows)[N], Get get, const Figures& want)
{
    // Looked up by the same name that later forms part of the action, so the text given by the
    // test must match the interface name in both places.
    const auto* intf = InvRegistry().Find(QString::fromLatin1(intfName));
    // An ASSERT leaves this function at once, which is needed here because the pointer is
    // dereferenced in the lines that follow.
    ASSERT_TRUE(intf);
    // N is deduced from the table, so a row added or dropped without adjusting the figures stops
    // the run before anything is sent.
    ASSERT_EQ(int(N), want.operations);
    // Together with the row count above, this finds an operation that is registered but has no row
    // in the table.
    EXPECT_EQ(intf->Methods.size(), want.operations);
    // Parameters without a registration have no entry in this list, so the unregistered figure
    // stays out of the sum. For MDF-e that is 9 + 8 = 17.
    EXPECT_EQ(intf->Params.size(), want.withNs + want.withoutNs);
    EXPECT_EQ(intf->Namespace, kTempuri);
    // The mask singles out one flag; other invocation options may be set without failing the test.
    EXPECT_EQ(intf->Options & ioForceVersion, 0u) << "the transport decides the SOAP version";
    // Declared before the transport and the proxy, so it is destroyed after both and outlives
    // whatever they still do with the address.
    SoapLoopback server;
    // Set once for the whole run, while the expected action and the answer change from row to row.
    server.Expect.version = 12;
    auto rio = std::make_shared<THTTPRIO>();
    // The envelope converter and the HTTP node each have a SOAP 1.2 switch of their own, and both
    // are set so that envelope and headers agree. Adding the flags with an or leaves the other
    // default options as they were, and it is done before any call is made.
    rio->Converter.Options |= soSOAP12;
    rio->HTTPWebNode.InvokeOptions |= wnoSOAP12;
    // One proxy and one transport serve all rows, so the requests and problems noted by the server
    // pile up over the run; the checks below allow for that.
    auto proxy = get(rio, server.Url());
    // Lives outside the loop because it gathers the registrations of the whole service; the totals
    // are compared after the last row.
    RegistrationCount registro;
    for (size_t i = 0; i < N; ++i) {
        const OpRow<I>& row = rows[i];
        // Keeps the numbers gapless and unique, which the reply check relies on: with a repeated
        // number, the code of one row could pass for that of another.
        EXPECT_EQ(row.no, int(i) + 1);
        const QString op = QString::fromLatin1(row.op);
        // Adds the operation name to any failure below, since all rows share the same lines of
        // code.
        SCOPED_TRACE(row.op);
        // For the first NF-e row this is the namespace followed by
        // INFe/BuscarNotasFiscaisVinculadas. Expectation and answer have to be in place before the
        // call, as the server deals with the request while the call is running.
        server.Expect.action = kTempuri + QString::fromLatin1(intfName) + QLatin1Char('/') + op;
        server.Answer.contentType = "application/soap+xml; charset=utf-8";
        // The code differs from row to row, so an answer left over from the previous operation
        // would be noticed: row 12 must read 12, not 11.
        server.Answer.body = Reply12(op, "<a:CodigoMensagem>" + QByteArray::number(row.no) + "</a:CodigoMensagem>");
        // The problem list is not emptied between rows. Remembering its length lets a row answer
        // for its own problems alone.
        const int problemsBefore = server.Problems.size();
        // This is the point where the request goes out and the reply is decoded; everything after
        // it inspects what was recorded. A result of -1 means no reply object, -2 one that lacks
        // the message code.
        EXPECT_EQ(row.call(*proxy), row.no) << "the reply is read from " << row.op << "Result";
        EXPECT_EQ(server.Problems.size(), problemsBefore) << ProblemsText(server);
        // SOAP 1.1 sends the action in a header of its own, while 1.2 moves it into the content
        // type. Finding that header here would mean the transport had fallen back to the older
        // form.
        EXPECT_FALSE(server.Requests().last().headers.contains("soapaction"));
        // Kept in a local because the checks of this row query the same body many times.
        const QByteArray sent = server.LastBody();

        // The prefixes are those of the XPath helper, not those in the message, so the proxy is
        // free to choose its own. The operation name under tns fixes both the name and the
        // namespace of the wrapper.
        const QString wrapper = QStringLiteral("/s12:Envelope/s12:Body/tns:") + op;
        // The paths below all start at the wrapper, so going on without it would only pile up
        // follow-on failures. Stopping here also skips the remaining rows of the table.
        ASSERT_EQ(CargoXPathCount(sent, wrapper), 1);
        const QList<DocParam> params = DocParams(QString::fromLatin1(row.params));
        // Counts the direct children whatever their name, so an extra element is found as well as
        // a missing one. With the count settled, position k can be matched to entry k.
        ASSERT_EQ(CargoXPathCount(sent, wrapper + QStringLiteral("/*")), params.size());
        for (int k = 0; k < params.size(); ++k) {
            const DocParam& p = params[k];
            SCOPED_TRACE(p.name.toStdString());
            // The path returned leads to this parameter's element, and the content checks below
            // are built on it.
            const QString el = ExpectParamElement(sent, wrapper, k, p);
            const QString text = SampleText(p, k);
            // Chooses among three cases: a plain value with a known text, an array with counted
            // items, or a record. BuscarCTes passes through two of them, a record at position 0
            // and plain values after it.
            if (!text.isEmpty()) {
                // Comparing with a list of one also fails when the path matches several nodes, not
                // just when the text differs.
                EXPECT_EQ(CargoXPath(sent, el), QStringList{text});
            } else if (p.type.startsWith(QLatin1String("ArrayOf"))) {
                // Matching on local name and namespace leaves the message free to use any prefix
                // or none. The three values are filled in by one arg call, so a percent sign
                // inside one of them is not taken for another placeholder.
                const QString items = QStringLiteral("%1/*[local-name()='%2' and namespace-uri()='%3']").arg(el, p.items, p.ns);
                // Repeats the choice made by the vector conversion in A; the two have to change
                // together.
                const bool plain = p.type == QLatin1String("ArrayOfint") || p.type == QLatin1String("ArrayOfstring");
                // The first count covers all children, the second those with the documented item
                // name and namespace. Equal numbers leave no room for an item under a wrong name.
                // IntegrarNotasFiscais has one TokenNF, EnvioNFeColeta two strings in each list.
                EXPECT_EQ(CargoXPathCount(sent, el + QStringLiteral("/*")), plain ? 2 : 1);
                EXPECT_EQ(CargoXPathCount(sent, items), plain ? 2 : 1);
            } else {
                // An entry that yields no type would otherwise be taken for a record and be judged
                // by the wrong rule.
                ASSERT_FALSE(p.type.isEmpty());
                // A record goes out as an empty element of its own, never as nil.
                EXPECT_EQ(CargoXPathCount(sent, el + QStringLiteral("[not(@xsi:nil)][not(node())]")), 1);
            }

            // Runs for unregistered parameters too, since the tally in registro has to account for
            // all three kinds.
            ExpectRegisteredAsDocumented(*intf, op, p, registro);
        }
        // Reply settings are kept per method, apart from the parameter registrations checked
        // above.
        const TMethodInfo* m = TInvokableClassRegistry::Method(*intf, op);
        // The four checks below read through this pointer, so a missing entry has to end the run
        // here.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->ReturnName, op + QStringLiteral("Result"));
        EXPECT_EQ(m->ReturnNamespace, kSgtNs);
        // Same expectation for all operations, whatever their reply class: the result element may
        // be absent or nil, and for that reason the tables have no column for it.
        EXPECT_TRUE(m->Optional);
        EXPECT_TRUE(m->Nillable);
    }
    // One request per row over the whole run. A repeated or additional request would raise the
    // number even if its content were right.
    EXPECT_EQ(server.Requests().size(), int(N));
    // Compared after the loop because the figures describe the service, not a row. A registration
    // that moves from one kind to another shifts two of the three totals, for example 28 and 21 to
    // 27 and 22.
    EXPECT_EQ(registro.unregistered, want.unregistered);
    EXPECT_EQ(registro.withNs, want.withNs);
    EXPECT_EQ(registro.withoutNs, want.withoutNs);
}

}  // namespace

// The interface name is passed as text because it is used for the registry lookup and for the
// action.
TEST(PlatformOperations, EveryNFeOperationGoesOutAsDocumented)
{
    // The helper leaves the making of the proxy to the lambda, as each service has its own
    // function for it; the generic parameter takes the shared transport as it comes. The 34 rows
    // hold 76 parameters, 28 of them without a registration.
    EveryOperationGoesOutAsDocumented("INFe", WSNFe::kNFeOperations,
                                      [](auto rio, const QString& url) { return WSNFe::GetNFeService(false, url, rio); },
                                      Figures{34, 28, 27, 21});
}

TEST(PlatformOperations, EveryCTeOperationGoesOutAsDocumented)
{
    // The 42 rows hold 47 + 31 + 37 = 115 parameters, and 68 of them are expected in the registry.
    // A new operation with one integer and one string would turn the figures into 43, 48, 31 and
    // 38.
    EveryOperationGoesOutAsDocumented("ICTe", WSCTe::kCTeOperations,
                                      [](auto rio, const QString& url) { return WSCTe::GetCTeService(false, url, rio); },
                                      Figures{42, 47, 31, 37});
}

TEST(PlatformOperations, EveryMDFeOperationGoesOutAsDocumented)
{
    // The 11 rows hold 13 + 9 + 8 = 30 parameters. The nine with a namespace are six document-type
    // enumerations, the status enumeration of row 11, the stream of row 6 and the records of rows
    // 8 and 10, less none counted twice.
    EveryOperationGoesOutAsDocumented("IMDFe", WSMDFe::kMDFeOperations,
                                      [](auto rio, const QString& url) { return WSMDFe::GetMDFeService(false, url, rio); },
                                      Figures{11, 13, 9, 8});
}

}  // namespace PlatformOpsTest

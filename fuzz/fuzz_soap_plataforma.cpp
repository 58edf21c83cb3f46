// The shipper platform's SOAP replies as the shipper-load screen decodes them: the cargo
// service's load, situation and cancellation calls and the fiscal services' NF-e upload and
// integration and the CT-e and MDF-e fetch by load (the first byte picks the operation,
// the second the status and content type). Any bytes decode to the operation's typed
// result or raise the runtime's own errors; a decoded result is read as the screen reads
// it (codes, texts, the documents' pages, enumerations by their names) and written back
// through the serializer, which walks every member.
#include "platform/core/Exceptions.h"
#include "platform/net/soap/HTTPRIO.h"
#include "platform/net/soap/SoapRegistry.h"
#include "platform/net/soap/SoapXml.h"
#include "purchases/multicte/RegrasMultiCTe.h"
#include "services/cargo/WSCTe.h"
#include "services/cargo/WSCargas.h"
#include "services/cargo/WSMDFe.h"
#include "services/cargo/WSNFe.h"
#include <cstddef>
#include <cstdint>

namespace {

// Turns an enumeration value into its name by using the value as an index into the type's member
// table. abort() is not an exception, so a value outside 0 to Count - 1 ends the run as a crash
// and is not swallowed by the catch in the entry point.
template <class E>
QString NomeEnum(E valor)
{
    const TXSEnumInfo& info = TXSEnumTraits<E>::Info();
    const int i = static_cast<int>(valor);
    if (i < 0 || i >= info.Count) abort();  // the screen indexes the names by the value
    return QString::fromLatin1(info.Members[i]);
}

// Serializes r as an element named Result, with classe telling the writer which members to walk.
// Only the size of the buffer is read: the walk itself is what gets exercised, and its output is
// not compared with the reply.
void Escreve(const TRemotable* r, const TXSClassInfo& classe)
{
    TSoapWriter w(TSoapStyle::Document, false);
    w.Record("Result", r, QString(), &classe);
    (void)w.Buffer().size();
}

// Decodes one reply as T, the return type of the named operation, and runs the checks that the
// operations share: return code, message text and writing back. T must therefore have
// Get_CodigoMensagem, Get_Mensagem and StaticXSClass. The box may come back empty, so callers test
// it before reading a member.
template <class T>
TBox<T> Decodifica(const char* interface, const char* operacao, const QByteArray& corpo, const QString& tipo, int status)
{
    const TInvokableClassRegistry::Interface* i = InvRegistry().Find(QString::fromLatin1(interface));
    // An interface the registry does not know means a wrong name here or a skipped registration,
    // whatever the input was, so it stops the run at once.
    if (!i) abort();
    TSoapReply reply = THTTPRIO::DecodeReply(*i, QString::fromLatin1(operacao), corpo, tipo, status);
    TBox<T> r = reply.Result<TBox<T>>();
    if (r) {
        (void)CodigoRetornoAceitoMultiCTe(QString::fromLatin1(operacao), r->Get_CodigoMensagem());
        (void)MensagemRetornoMultiCTe(r->Get_CodigoMensagem(), r->Get_Mensagem(), true);
        Escreve(r.get(), T::StaticXSClass());
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initializer runs on the first input only and fills the registry before Decodifica
    // looks an interface up in it.
    static const bool registrado = [] {
        WSCargas::RegisterTypes();
        WSNFe::RegisterTypes();
        WSCTe::RegisterTypes();
        WSMDFe::RegisterTypes();
        return true;
    }();
    (void)registrado;
    // Two bytes are taken as selectors. An input of exactly two bytes goes on with an empty body.
    if (size < 2) return 0;
    const QByteArray corpo(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    // The two low bits of the second byte are independent: 0 gives 200 with text/xml, 1 gives 500
    // with text/xml, and 3 gives 500 with application/soap+xml.
    const int status = (data[1] & 1) ? 500 : 200;
    const QString tipo = (data[1] & 2) ? QStringLiteral("application/soap+xml; charset=utf-8") : QStringLiteral("text/xml; charset=utf-8");
    try {
        // Remainders 0 to 6 have cases of their own and 7 goes to default, so a first byte of 15
        // reaches the MDF-e fetch.
        switch (data[0] % 8) {
        case 0: {
            const auto r = Decodifica<WSCargas::RetornoOfProtocolosVQbIXuKl2>("ICargas", "AdicionarCarga", corpo, tipo, status);
            if (r && r->Get_Objeto()) (void)(r->Get_Objeto()->Get_protocoloIntegracaoCarga() + r->Get_Objeto()->Get_protocoloIntegracaoPedido());
            break;
        }
        case 1: {
            const auto r = Decodifica<WSCargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2>("ICargas", "BuscarSituacaoCarga", corpo, tipo, status);
            // The order of the tests matters: front() needs a list that is not empty, and the
            // situation is turned into a name only when the reply carried one.
            if (r && !r->Get_Objeto().empty() && r->Get_Objeto().front().SituacaoCarga_Specified())
                (void)NomeEnum(r->Get_Objeto().front().Get_SituacaoCarga());
            break;
        }
        case 2:
            (void)Decodifica<WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>("ICargas", "SolicitarCancelamentoDaCarga", corpo, tipo, status);
            break;
        case 3: {
            const auto r = Decodifica<WSCargas::RetornoOfCargaCancelamentoVQbIXuKl2>("ICargas", "ConsultarDetalhesCancelamentoDaCarga", corpo, tipo, status);
            if (r && r->Get_Objeto()) {
                (void)r->Get_Objeto()->Get_DataCancelamento();
                (void)NomeEnum(r->Get_Objeto()->Get_SituacaoCancelamento());
            }
            break;
        }
        case 4: {
            const auto r = Decodifica<WSNFe::RetornoOfstring2>("INFe", "EnviarArquivoXMLNFe", corpo, tipo, status);
            if (r) (void)r->Get_Objeto().size();
            break;
        }
        case 5:
            (void)Decodifica<WSNFe::RetornoOfboolean2>("INFe", "IntegrarNotasFiscais", corpo, tipo, status);
            break;
        case 6: {
            const auto r = Decodifica<WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>("ICTe", "BuscarCTesPorCarga", corpo, tipo, status);
            if (r && r->Get_Objeto()) {
                const auto& pagina = r->Get_Objeto();
                const auto& ctes = pagina->Get_Itens();
                // The page states its own total, which need not agree with the items that came.
                // The smaller of the two is used and a negative total counts as zero: 3 items with
                // a stated total of 10 give 3 rounds, and a total of -1 gives none.
                const int total = std::min(static_cast<int>(ctes.size()), std::max(0, static_cast<int>(pagina->Get_NumeroTotalDeRegistro())));
                for (int i = 0; i < total; ++i) {
                    const auto& cte = ctes[static_cast<size_t>(i)];
                    (void)cte.Get_ProtocolosDePedidos().size();
                    (void)SituacaoCTe(NomeEnum(cte.Get_SituacaoCTeSefaz()));
                    (void)QByteArray::fromBase64(cte.Get_PDF().toLatin1()).size();
                    (void)cte.Get_XML().size();
                }
            }
            break;
        }
        default: {
            const auto r = Decodifica<WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>("IMDFe", "BuscarMDFesPorCarga", corpo, tipo, status);
            if (r && r->Get_Objeto()) {
                const auto& pagina = r->Get_Objeto();
                const auto& mdfes = pagina->Get_Itens();
                // Same bound as for the CT-e page, which keeps the index inside the list whatever
                // total the reply states.
                const int total = std::min(static_cast<int>(mdfes.size()), std::max(0, static_cast<int>(pagina->Get_NumeroTotalDeRegistro())));
                for (int i = 0; i < total; ++i) {
                    const auto& mdfe = mdfes[static_cast<size_t>(i)];
                    (void)SituacaoMDFe(NomeEnum(mdfe.Get_StatusMDFe()));
                    (void)QByteArray::fromBase64(mdfe.Get_PDF().toLatin1()).size();
                }
            }
            break;
        }
        }
    } catch (const Exception&) {
        // refused replies raise the runtime's errors (ESOAPError and its kin)
    }
    return 0;
}

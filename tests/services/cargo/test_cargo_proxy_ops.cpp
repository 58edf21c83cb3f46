// Every operation of the cargo service once, against the loopback server: its action, its
// request wrapper, its parameter elements in declaration order with their values, the
// registration of each parameter (namespace of its content, item name, nillable, or none)
// and the envelope read from <operation>Result. The expected rows are the service's
// operation table as documented (names, types, registrations, results), parsed here; the
// calls give each parameter a value its position makes recognisable.
#include "CargoProxySupport.h"
#include "services/cargo/WSCargasService.h"
#include "tests/shell/routines/PrintQt.h"
#include "tests/support/SoapTestSupport.h"

#include "platform/net/soap/HTTPRIO.h"
#include "platform/net/soap/SoapRegistry.h"

#include <gtest/gtest.h>

#include <functional>

// The tests live in the unit's namespace instead of importing it, so that its names
// stay out of the other files of the unity batch.
namespace WSCargas {
namespace {

using namespace CargoProxyTest;

// Sample values: a parameter at position k carries a value that names k.
int32_t IntArg(int k) { return 1000 + k; }
// Text made from the position: k = 1 gives "texto-1", so two neighbouring strings that changed
// places, such as motivoDoCancelamento and usuarioERPSolicitouCancelamento at 1 and 2, arrive as
// "texto-2" and "texto-1" and fail the comparison. It is never empty, which matters because
// SampleText uses an empty result to mean that there is no text to compare.
QString TextArg(int k) { return QStringLiteral("texto-%1").arg(k); }
// Built from text, so the expected digits do not pass through binary floating point. Position 6
// gives "6.25", which cannot be mistaken for the integer sample 1006 or the string sample
// "texto-6".
TXSDecimal DecimalArg(int k) { return TXSDecimal(QStringLiteral("%1.25").arg(k)); }
// Two items, the first fixed and the second taken from the position, so k = 0 gives 7 and 80. The
// different values make both a lost item and a reversed order visible. The item count and values
// are repeated in EveryOperationGoesOutAsDocumented, and both places have to change together.
ArrayOfint IntsArg(int k) { return {7, 80 + k}; }
// Gives a record argument with nothing set, for the operations that take their records by const
// pointer. R must be named by the caller because no argument lets it be deduced. The pointer is
// not null, so the request must hold a real element instead of a nil one.
template <class R>
const R* RecordArg()
{
    // One object per record type, made on the first call and kept until the program ends, so the
    // pointer stays valid after the function returns and nobody has to delete it. Where an
    // operation takes the same type twice, as TransferirPedidoEntreCargas does with Protocolos4,
    // both arguments point to this same object; position is then told by the element name, not by
    // the content.
    static const R empty;
    // The caller borrows this pointer and must not delete it.
    return &empty;
}

// The reply's code, or -1 when the operation gave no envelope. The template argument
// is the documented result: an operation of another result type does not compile.
template <class R>
int Code(const TBox<R>& reply)
{
    // The second sentinel, -2, stands for an envelope that arrived without a CodigoMensagem. Row
    // numbers start at 1, so neither sentinel can equal an expected code, and a failure shows
    // whether the whole envelope or just its code was lost. The order of the two tests matters:
    // reply has to be known as non-null before it is dereferenced.
    return reply ? (reply->CodigoMensagem_Specified() ? reply->Get_CodigoMensagem() : -2) : -1;
}

// Puts the documented text of an operation beside a real call of it. The two halves are written
// independently: the text says what must be on the wire, the lambda makes the request, and the
// test compares them. A change to an operation's signature therefore has to be made in both.
struct OpRow {
    // Serves twice: it is the slot, counted from 1, and also the code the server is told to answer
    // with. Every row has its own number, so a reply meant for another operation cannot pass as
    // this one's.
    int no;
    // The action, the wrapper element, the reply's result element and the registry lookup are all
    // built from this name. If the lambda called a different operation, the wrapper of this name
    // would not be found in the request.
    const char* op;
    // Split by DocParams into one DocParam for each part between semicolons, and the order is
    // significant: the index in the resulting list is the position k from which the sample value
    // is made. An operation without parameters says "none", for which the test needs an empty
    // list, since the list's size is compared with the number of elements sent.
    const char* params;  // as documented: name type (registration); ...
    const char* result;
    // Hides the differing parameter lists and reply types behind one signature, so that a single
    // loop can run every row. It yields what Code makes of the reply: the row's number on success,
    // otherwise a negative sentinel.
    std::function<int(ICargas&)> call;
};

// Rows stand in slot order, and the argument given to a sample function must be the parameter's
// position in the text beside it. In row 49 numeroOrgemServico is at position 4, so it is passed
// TextArg(4) and looked for as "texto-4"; novoValorMercadoria at 6 is passed DecimalArg(6) and
// looked for as "6.25". Booleans are always true, records come from RecordArg, and arrays other
// than ArrayOfint are built with one item. A new row also changes the totals asserted in the tests
// below.
const OpRow kOperations[] = {
    {1, "GerarEncaixeRetira", "carregamentoIntegracao Carregamento4 (ns Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira, nil)", "RetornoOfArrayOfProtocolosVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfProtocolosVQbIXuKl2>(s.GerarEncaixeRetira(RecordArg<Carregamento4>())); }},
    {2, "AtualizarPLPeObejtoPostalCorreios", "postagensCorreios ArrayOfPostagemCorreios (ns Dominio.ObjetosDeValor.WebService.Carga, items \"PostagemCorreios\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarPLPeObejtoPostalCorreios(ArrayOfPostagemCorreios(1))); }},
    {3, "RecebimentoBooking", "booking Booking2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.RecebimentoBooking(RecordArg<Booking2>())); }},
    {4, "SolicitarPreCalculoCarga", "cargaIntegracaoPreCalculo CargaPreCalculoFrete2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.SolicitarPreCalculoCarga(RecordArg<CargaPreCalculoFrete2>())); }},
    {5, "InformarRotaCarga", "rotaFrete CargaRotaFrete2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarRotaCarga(RecordArg<CargaRotaFrete2>())); }},
    {6, "IntegrarValePedagioCarga", "integracaoValePedagio ValePedagio2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.IntegrarValePedagioCarga(RecordArg<ValePedagio2>())); }},
    {7, "InformarDadosTransporteCarga", "dadosTransporte DadosTransporte2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarDadosTransporteCarga(RecordArg<DadosTransporte2>())); }},
    {8, "InformarEmbarqueContainer", "embarqueContainer EmbarqueContainer2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarEmbarqueContainer(RecordArg<EmbarqueContainer2>())); }},
    {9, "GerarCarregamento", "carregamento Carregamento3 (ns Dominio.ObjetosDeValor.Embarcador.Carga, nil)", "RetornoOfint2",
     [](ICargas& s) { return Code<RetornoOfint2>(s.GerarCarregamento(RecordArg<Carregamento3>())); }},
    {10, "AjustarDatasPedido", "ajusteDatasPedido AjusteDatasPedido2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AjustarDatasPedido(RecordArg<AjusteDatasPedido2>())); }},
    {11, "CallbackIntegracaoBooking", "retornoBooking RetornoBooking2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.CallbackIntegracaoBooking(RecordArg<RetornoBooking2>())); }},
    {12, "SalvarDocumentoTransporte", "documentoTransporte DocumentoTransporte2 (ns Dominio.ObjetosDeValor.WebService.Rest, nil)", "RetornoOfint2",
     [](ICargas& s) { return Code<RetornoOfint2>(s.SalvarDocumentoTransporte(RecordArg<DocumentoTransporte2>())); }},
    {13, "AdicionarCargaCompleta", "cargaIntegracaoCompleta CargaIntegracaoCompleta2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfint2",
     [](ICargas& s) { return Code<RetornoOfint2>(s.AdicionarCargaCompleta(RecordArg<CargaIntegracaoCompleta2>())); }},
    {14, "EnviarCancelamentoCarga", "envioCancelamentoCarga EnvioCancelamentoCarga2 (ns Dominio.ObjetosDeValor.WebService.CargaCancelamento, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.EnviarCancelamentoCarga(RecordArg<EnvioCancelamentoCarga2>())); }},
    {15, "EnviarCargaDocumentos", "cargaDocumentos CargaDocumentos2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.EnviarCargaDocumentos(RecordArg<CargaDocumentos2>())); }},
    {16, "ConfirmarFrete", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarFrete(RecordArg<Protocolos4>())); }},
    {17, "InformarSeparacaoMercadoria", "protocolo Integer; percentualSeparacao Integer; separacaoMercadoriaConfirmada Boolean", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarSeparacaoMercadoria(IntArg(0), IntArg(1), true)); }},
    {18, "SalvarNavioViagemDirecao", "viagem Viagem2 (ns Dominio.ObjetosDeValor.Embarcador.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.SalvarNavioViagemDirecao(RecordArg<Viagem2>())); }},
    {19, "AlterarQuantidadeContainerBooking", "novaQuantidade Integer; numeroBooking string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AlterarQuantidadeContainerBooking(IntArg(0), TextArg(1))); }},
    {20, "BuscarCargasPorTransportador", "none", "RetornoOfArrayOfCargaVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaVQbIXuKl2>(s.BuscarCargasPorTransportador()); }},
    {21, "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares Boolean (no ns, nil)", "RetornoOfArrayOfCargaVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaVQbIXuKl2>(s.BuscarCargasPorTransportadorV2(true)); }},
    {22, "ConfirmarIntegracaoCargaTransportador", "protocolo Integer", "RetornoOfstring2",
     [](ICargas& s) { return Code<RetornoOfstring2>(s.ConfirmarIntegracaoCargaTransportador(IntArg(0))); }},
    {23, "EncerrarCarga", "protocoloIntegracaoCarga Integer; ObservacaoEncerramento string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.EncerrarCarga(IntArg(0), TextArg(1))); }},
    {24, "BuscaTiposDeOperacao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>(s.BuscaTiposDeOperacao(IntArg(0), IntArg(1))); }},
    {25, "BuscarModelosVeiculares", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>(s.BuscarModelosVeiculares(IntArg(0), IntArg(1))); }},
    {26, "BuscarTiposDeCargaEmbarcador", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>(s.BuscarTiposDeCargaEmbarcador(IntArg(0), IntArg(1))); }},
    {27, "ConsultarCargaAtivaPorNumero", "numeroCarga string (no ns, nil)", "RetornoOfProtocolosVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfProtocolosVQbIXuKl2>(s.ConsultarCargaAtivaPorNumero(TextArg(0))); }},
    {28, "AtualizarPedido", "dadosIntegracao CargaIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); protocoloCarga Integer; protocoloPedido Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarPedido(RecordArg<CargaIntegracao2>(), IntArg(1), IntArg(2))); }},
    {29, "AdicionarCarga", "cargaIntegracao CargaIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfProtocolosVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfProtocolosVQbIXuKl2>(s.AdicionarCarga(RecordArg<CargaIntegracao2>())); }},
    {30, "AdicionarAgrupamentoDeCargas", "Agrupador Agrupador2 (ns Dominio.ObjetosDeValor.WebService.Carga.Agrupamento, nil)", "RetornoOfint2",
     [](ICargas& s) { return Code<RetornoOfint2>(s.AdicionarAgrupamentoDeCargas(RecordArg<Agrupador2>())); }},
    {31, "AgruparCargas", "ProtocoloCargas ArrayOfint (ns serialization-arrays namespace, items \"int\", nil)", "RetornoOfint2",
     [](ICargas& s) { return Code<RetornoOfint2>(s.AgruparCargas(IntsArg(0))); }},
    {32, "AtualizarCarga", "cargaIntegracao CargaIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarCarga(RecordArg<CargaIntegracao2>(), RecordArg<Protocolos4>())); }},
    {33, "AtualizarValorFrete", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); valorFrete FreteValor2 (ns Dominio.ObjetosDeValor.Embarcador.Frete, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarValorFrete(RecordArg<Protocolos4>(), RecordArg<FreteValor2>())); }},
    {34, "AtualizarStatusPreCarga", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); etapas ArrayOfAtualizacaoStatusEtapa (ns Dominio.ObjetosDeValor.WebService.GestaoPatio, items \"AtualizacaoStatusEtapa\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarStatusPreCarga(RecordArg<Protocolos4>(), ArrayOfAtualizacaoStatusEtapa(1))); }},
    {35, "AtualizarRolagemCarga", "cargaAtualizacaoRolagem CargaAtualizacaoRolagem2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarRolagemCarga(RecordArg<CargaAtualizacaoRolagem2>(), RecordArg<Protocolos4>())); }},
    {36, "BuscarCarga", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>(s.BuscarCarga(RecordArg<Protocolos4>())); }},
    {37, "BuscarCargasAgrupadasAguardandoIntegracao", "none", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>(s.BuscarCargasAgrupadasAguardandoIntegracao()); }},
    {38, "ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga ArrayOfint (ns serialization-arrays namespace, items \"int\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCargasAgrupadas(IntsArg(0))); }},
    {39, "BuscarSituacaoCarga", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaSituacaoVQbIXuKl2>(s.BuscarSituacaoCarga(RecordArg<Protocolos4>())); }},
    {40, "BuscarDocumentacao", "protocolo Protocolos3 (ns Dominio.ObjetosDeValor.Embarcador.Documentos, nil)", "RetornoOfArrayOfDocumentacaooGuvdyq52",
     [](ICargas& s) { return Code<RetornoOfArrayOfDocumentacaooGuvdyq52>(s.BuscarDocumentacao(RecordArg<Protocolos3>())); }},
    {41, "BuscarDocumentacoesPendentesIntegracao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>(s.BuscarDocumentacoesPendentesIntegracao(IntArg(0), IntArg(1))); }},
    {42, "BuscarCargasPendentesIntegracao", "inicio Integer; limite Integer; codigoIntegracaoTipoOperacao string (no ns, nil); codigoIntegracaoFilial string (no ns, nil)", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(s.BuscarCargasPendentesIntegracao(IntArg(0), IntArg(1), TextArg(2), TextArg(3))); }},
    {43, "BuscarCargasRedespachoPendenteIntegracao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(s.BuscarCargasRedespachoPendenteIntegracao(IntArg(0), IntArg(1))); }},
    {44, "AdicionarPedido", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); cargaIntegracao CargaIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfProtocolosVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfProtocolosVQbIXuKl2>(s.AdicionarPedido(RecordArg<Protocolos4>(), RecordArg<CargaIntegracao2>())); }},
    {45, "TransferirPedidoEntreCargas", "protocoloOriginal Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil); protocoloFinal Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.TransferirPedidoEntreCargas(RecordArg<Protocolos4>(), RecordArg<Protocolos4>())); }},
    {46, "RemoverPedido", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.RemoverPedido(RecordArg<Protocolos4>())); }},
    {47, "ConfirmarIntegracaoCarga", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCarga(RecordArg<Protocolos4>())); }},
    {48, "FecharCarga", "protocoloIntegracaoCarga Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.FecharCarga(IntArg(0))); }},
    {49, "AverbarCarga", "protocoloIntegracaoCarga Integer; codigoBooking Integer; numeroBooking string (no ns, nil); codigoOrdemServico Integer; numeroOrgemServico string (no ns, nil); forma FormaAverbacaoCTE (ns Dominio.Enumeradores); novoValorMercadoria TXSDecimal", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AverbarCarga(IntArg(0), IntArg(1), TextArg(2), IntArg(3), TextArg(4), FormaAverbacaoCTE::Provisoria, DecimalArg(6))); }},
    {50, "BloquearCancelamentoCarga", "protocoloIntegracaoCarga Integer; codigoBooking Integer; numeroBooking string (no ns, nil); codigoOrdemServico Integer; numeroOrgemServico string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.BloquearCancelamentoCarga(IntArg(0), IntArg(1), TextArg(2), IntArg(3), TextArg(4))); }},
    {51, "InformarSinitroAvariaCarga", "protocoloIntegracaoCarga Integer; codigoBooking Integer; numeroBooking string (no ns, nil); codigoOrdemServico Integer; numeroOrgemServico string (no ns, nil); chaveCTe string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarSinitroAvariaCarga(IntArg(0), IntArg(1), TextArg(2), IntArg(3), TextArg(4), TextArg(5))); }},
    {52, "BuscarCargasAguardandoConfirmacaoCancelamento", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfint51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfint51p1vPsU2>(s.BuscarCargasAguardandoConfirmacaoCancelamento(IntArg(0), IntArg(1))); }},
    {53, "ConfirmarRecebimentoCancelamentoCarga", "protocoloIntegracaoCarga Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarRecebimentoCancelamentoCarga(IntArg(0))); }},
    {54, "SolicitarCancelamentoDaCarga", "protocoloIntegracaoCarga Integer; motivoDoCancelamento string (no ns, nil); usuarioERPSolicitouCancelamento string (no ns, nil)", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
     [](ICargas& s) { return Code<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(s.SolicitarCancelamentoDaCarga(IntArg(0), TextArg(1), TextArg(2))); }},
    {55, "SolicitarCancelamentoDosDocumentosDaCarga", "protocoloIntegracaoCarga Integer; motivoDoCancelamento string (no ns, nil); usuarioERPSolicitouCancelamento string (no ns, nil)", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
     [](ICargas& s) { return Code<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(s.SolicitarCancelamentoDosDocumentosDaCarga(IntArg(0), TextArg(1), TextArg(2))); }},
    {56, "SolicitarCancelamentoDoPedido", "protocoloIntegracaoPedido Integer; motivoDoCancelamento string (no ns, nil)", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
     [](ICargas& s) { return Code<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(s.SolicitarCancelamentoDoPedido(IntArg(0), TextArg(1))); }},
    {57, "ConsultarDetalhesCancelamentoDaCarga", "protocoloIntegracaoCarga Integer", "RetornoOfCargaCancelamentoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfCargaCancelamentoVQbIXuKl2>(s.ConsultarDetalhesCancelamentoDaCarga(IntArg(0))); }},
    {58, "ConsultarDetalhesCancelamentoDocumentosDaCarga", "protocoloIntegracaoCarga Integer", "RetornoOfCargaCancelamentoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfCargaCancelamentoVQbIXuKl2>(s.ConsultarDetalhesCancelamentoDocumentosDaCarga(IntArg(0))); }},
    {59, "ConsultarRateioFreteProdutos", "protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfArrayOfRateioFreteProdutoknUzgH842",
     [](ICargas& s) { return Code<RetornoOfArrayOfRateioFreteProdutoknUzgH842>(s.ConsultarRateioFreteProdutos(RecordArg<Protocolos4>())); }},
    {60, "BuscarCargaPorCodigosIntegracao", "codigosIntegracao CodigosIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>(s.BuscarCargaPorCodigosIntegracao(RecordArg<CodigosIntegracao2>())); }},
    {61, "BuscarResumoCargaPorCodigosIntegracao", "codigosIntegracao CodigosIntegracao2 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfCargapqvO6z3K2",
     [](ICargas& s) { return Code<RetornoOfCargapqvO6z3K2>(s.BuscarResumoCargaPorCodigosIntegracao(RecordArg<CodigosIntegracao2>())); }},
    {62, "BuscarCarregamentoEmMontagemPendenteIntegracao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>(s.BuscarCarregamentoEmMontagemPendenteIntegracao(IntArg(0), IntArg(1))); }},
    {63, "BuscarCarregamentosPendentesIntegracao", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>(s.BuscarCarregamentosPendentesIntegracao(IntArg(0), IntArg(1))); }},
    {64, "BuscarPreCarga", "protocoloPreCarga Integer", "RetornoOfCarregamentoPreCargaYCIsJlsP2",
     [](ICargas& s) { return Code<RetornoOfCarregamentoPreCargaYCIsJlsP2>(s.BuscarPreCarga(IntArg(0))); }},
    {65, "ConfirmarIntegracaoCarregamento", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCarregamento(IntArg(0))); }},
    {66, "ConfirmarIntegracaoCarregamentoEmMontagem", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCarregamentoEmMontagem(IntArg(0))); }},
    {67, "VincularCargas", "protocolos ArrayOfProtocolos2 (ns Dominio.ObjetosDeValor.WebService.Carga, items \"Protocolos\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.VincularCargas(ArrayOfProtocolos2(1))); }},
    {68, "BloquearCargaFilaCarregamento", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.BloquearCargaFilaCarregamento(IntArg(0))); }},
    {69, "LiberarCargaFilaCarregamento", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.LiberarCargaFilaCarregamento(IntArg(0))); }},
    {70, "LiberarEmissaoSemNFe", "protocoloIntegracaoCarga Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.LiberarEmissaoSemNFe(IntArg(0))); }},
    {71, "SolicitarEnvioEmailDocumentosDaCarga", "protocoloIntegracaoCarga Integer; emails string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.SolicitarEnvioEmailDocumentosDaCarga(IntArg(0), TextArg(1))); }},
    {72, "ConfirmarImpressaoCarga", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarImpressaoCarga(IntArg(0))); }},
    {73, "ConfirmarIntegracaoCargaComCanhotosDigitalizados", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCargaComCanhotosDigitalizados(IntArg(0))); }},
    {74, "AlterarNumeroCarga", "protocoloCarga Integer; numeroCarga string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AlterarNumeroCarga(IntArg(0), TextArg(1))); }},
    {75, "RemoverOutrosNumerosCarga", "protocoloCarga Integer; numeroCarga string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.RemoverOutrosNumerosCarga(IntArg(0), TextArg(1))); }},
    {76, "ConsultarCargaPedido", "protocoloPedido Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConsultarCargaPedido(IntArg(0))); }},
    {77, "InformarInicioViagemCarga", "protocoloCarga Integer; dataHora string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.InformarInicioViagemCarga(IntArg(0), TextArg(1))); }},
    {78, "BuscarCargasCanceladasPorTransportador", "none", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>(s.BuscarCargasCanceladasPorTransportador()); }},
    {79, "ConfirmarIntegracaoCancelamentoTransportador", "protocolo Integer", "RetornoOfstring2",
     [](ICargas& s) { return Code<RetornoOfstring2>(s.ConfirmarIntegracaoCancelamentoTransportador(IntArg(0))); }},
    {80, "BuscarDiarioBordo", "protocoloCarga Integer", "RetornoOfstring2",
     [](ICargas& s) { return Code<RetornoOfstring2>(s.BuscarDiarioBordo(IntArg(0))); }},
    {81, "AlterarPedido", "alteracaoPedido AlteracaoPedido2 (ns Dominio.ObjetosDeValor.WebService.Pedido, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AlterarPedido(RecordArg<AlteracaoPedido2>())); }},
    {82, "AtualizarModeloVeicularCarga", "modeloVeicular ModeloVeicular2 (ns Dominio.ObjetosDeValor.Embarcador.Carga, nil); protocolo Protocolos4 (ns Dominio.ObjetosDeValor.WebService.Carga, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarModeloVeicularCarga(RecordArg<ModeloVeicular2>(), RecordArg<Protocolos4>())); }},
    {83, "BuscarReciboValePedagio", "protocoloCarga Integer", "RetornoOfstring2",
     [](ICargas& s) { return Code<RetornoOfstring2>(s.BuscarReciboValePedagio(IntArg(0))); }},
    {84, "BuscarListaReciboValePedagio", "protocoloCarga Integer", "RetornoOfArrayOfstringuHEDJ7Dj2",
     [](ICargas& s) { return Code<RetornoOfArrayOfstringuHEDJ7Dj2>(s.BuscarListaReciboValePedagio(IntArg(0))); }},
    {85, "BuscarDocumentoCIOT", "protocoloCarga Integer", "RetornoOfstring2",
     [](ICargas& s) { return Code<RetornoOfstring2>(s.BuscarDocumentoCIOT(IntArg(0))); }},
    {86, "ConsultarAlteracoesPedidosFinalizadas", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>(s.ConsultarAlteracoesPedidosFinalizadas(IntArg(0), IntArg(1))); }},
    {87, "BuscarCargasComCanhotosDigitalizados", "inicio Integer; limite Integer", "RetornoOfPaginacaoOfint51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfint51p1vPsU2>(s.BuscarCargasComCanhotosDigitalizados(IntArg(0), IntArg(1))); }},
    {88, "CriarFaixaTemperatura", "codigoIntegracao string (no ns, nil); descricao string (no ns, nil); faixaInicial TXSDecimal; faixaFinal TXSDecimal", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.CriarFaixaTemperatura(TextArg(0), TextArg(1), DecimalArg(2), DecimalArg(3))); }},
    {89, "AtualizarFaixaTemperatura", "codigoIntegracao string (no ns, nil); descricao string (no ns, nil); faixaInicial TXSDecimal (no ns, nil); faixaFinal TXSDecimal (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarFaixaTemperatura(TextArg(0), TextArg(1), DecimalArg(2), DecimalArg(3))); }},
    {90, "BuscarEDINotfisCargas", "dataHoraInicio string (no ns, nil)", "RetornoOfArrayOfEDINotfisYCIsJlsP2",
     [](ICargas& s) { return Code<RetornoOfArrayOfEDINotfisYCIsJlsP2>(s.BuscarEDINotfisCargas(TextArg(0))); }},
    {91, "BuscarAgrupamentoCarga", "protocoloCarga Integer", "RetornoOfAgrupamentoCargaYCIsJlsP2",
     [](ICargas& s) { return Code<RetornoOfAgrupamentoCargaYCIsJlsP2>(s.BuscarAgrupamentoCarga(IntArg(0))); }},
    {92, "ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido ArrayOfint (ns serialization-arrays namespace, items \"int\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarConsultaAlteracoesPedidosFinalizadas(IntsArg(0))); }},
    {93, "BuscarCargaPedidoDestinado", "none", "RetornoOfArrayOfCargaVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfArrayOfCargaVQbIXuKl2>(s.BuscarCargaPedidoDestinado()); }},
    {94, "BuscarDetalhesValePedagio", "protocoloCarga Integer", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
     [](ICargas& s) { return Code<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2>(s.BuscarDetalhesValePedagio(IntArg(0))); }},
    {95, "ConfirmarIntegracaoCargaPedidoDestinado", "protocolo Integer", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.ConfirmarIntegracaoCargaPedidoDestinado(IntArg(0))); }},
    {96, "DisponibilizarCargaPedidosDestinadoParaSeparacao", "pedidos ArrayOfPedido (ns Dominio.ObjetosDeValor.WebService.Carga, items \"Pedido\", nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.DisponibilizarCargaPedidosDestinadoParaSeparacao(ArrayOfPedido(1))); }},
    {97, "BuscarCargaPorTransportador", "protocoloCarga Integer", "RetornoOfCargaVQbIXuKl2",
     [](ICargas& s) { return Code<RetornoOfCargaVQbIXuKl2>(s.BuscarCargaPorTransportador(IntArg(0))); }},
    {98, "SalvarProduto", "produto Produto3 (ns Dominio.ObjetosDeValor.Embarcador.Pedido, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.SalvarProduto(RecordArg<Produto3>())); }},
    {99, "IniciarViagem", "chaveCTe string (no ns, nil); dataInicioViagem string (no ns, nil); nomeEmpurrador string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.IniciarViagem(TextArg(0), TextArg(1), TextArg(2))); }},
    {100, "FinalizarViagem", "chaveCTe string (no ns, nil); dataFinalViagem string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.FinalizarViagem(TextArg(0), TextArg(1))); }},
    {101, "AtualizarPrevisaoEntrega", "chaveCTe string (no ns, nil); dataPrevisaoEntrega string (no ns, nil)", "RetornoOfboolean2",
     [](ICargas& s) { return Code<RetornoOfboolean2>(s.AtualizarPrevisaoEntrega(TextArg(0), TextArg(1))); }},
};

// One documented parameter.
// The text a plain parameter at position k goes out with; empty for records and arrays.
QString SampleText(const DocParam& p, int k)
{
    // The type names are compared exactly as the table spells them, so "string" is lower case
    // while "Integer" is not. The value comes from the same function the table's lambdas call:
    // limite at position 1 is expected as "1001". A plain type added to the table needs a branch
    // here, otherwise it falls through to the empty result and is checked as if it were a record.
    if (p.type == QLatin1String("Integer")) return QString::number(IntArg(k));
    if (p.type == QLatin1String("string")) return TextArg(k);
    // A Boolean cannot show its position, so the rows that have one simply pass true, and the
    // expected text is the lower-case word used by XML Schema.
    if (p.type == QLatin1String("Boolean")) return QStringLiteral("true");
    // Uses the decimal's own text form, so that this comparison is about the right value in the
    // right element. The literal spelling of decimals is pinned separately by
    // TemperatureRangeDecimalsDifferOnlyInRegistration.
    if (p.type == QLatin1String("TXSDecimal")) return DecimalArg(k).DecimalString();
    // The enumeration occurs in one row, AverbarCarga, whose lambda passes
    // FormaAverbacaoCTE::Provisoria. The expected text is the member's name, so a number on the
    // wire would fail.
    if (p.type == QLatin1String("FormaAverbacaoCTE")) return QStringLiteral("Provisoria");
    // Empty tells the caller that there is no single text to compare, and it then goes on to the
    // array or record checks.
    return QString();
}

// The namespace expected for the return value of every operation, whatever its result type. It is
// a different one from kTempuri, which the interface itself is registered under.
const QString kSgtNs = QStringLiteral("http://schemas.datacontract.org/2004/07/SGT.WebService");

}  // namespace

// The table holds the service's 101 operations in slot order.
TEST(CargoOperations, TableHoldsEveryOperationInSlotOrder)
{
    // Stops here if a row was added or lost, because the numbering check below would then only
    // repeat the same fault many times.
    ASSERT_EQ(std::size(kOperations), 101u);
    // Index 0 must hold number 1 and index 100 number 101. This catches what the size alone
    // cannot, such as two rows swapped or one number used twice. It matters because the number is
    // also the reply code that tells one operation's answer from another's.
    for (size_t i = 0; i < std::size(kOperations); ++i) EXPECT_EQ(kOperations[i].no, int(i) + 1);
    const auto* intf = InvRegistry().Find(QStringLiteral("ICargas"));
    // The lookup gives a pointer, and everything after this line dereferences it, so a missing
    // interface has to end the test here.
    ASSERT_TRUE(intf);
    // The count closes the gap left by looking up names: the next test finds each row's method in
    // the registry, and the equal totals then leave no room for a registered method that the table
    // does not have.
    EXPECT_EQ(intf->Methods.size(), 101);
    // 86 parameters with an entry; with the 101 return values, 187 entries.
    EXPECT_EQ(intf->Params.size(), 86);
    EXPECT_EQ(intf->Namespace, kTempuri);
    EXPECT_EQ(intf->Encoding, QStringLiteral("utf-8"));
    // The options are compared as one value and not flag by flag, so an extra option fails just as
    // a missing one does.
    EXPECT_EQ(intf->Options, unsigned(ioDocument | ioForceVersion));
}

// Each operation on the wire and in the registry as documented.
TEST(CargoOperations, EveryOperationGoesOutAsDocumented)
{
    const auto* intf = InvRegistry().Find(QStringLiteral("ICargas"));
    ASSERT_TRUE(intf);
    // One server takes the requests of all rows, so its problem list and its request list keep
    // growing through the loop. That is why the loop compares problem counts before and after a
    // call, and why the total of requests can be checked at the end.
    SoapLoopback server;
    // The proxy needs the server's address, so the server has to exist first; as a later local it
    // is also destroyed before the server. The same proxy makes every call, so anything that one
    // operation left behind in it would show up in the next.
    auto proxy = GetCargasService(false, server.Url());
    // Tallies over all rows how each parameter was found to be registered. It is declared outside
    // the loop because the totals checked at the end belong to the whole service.
    RegistrationCount registro;
    for (const OpRow& row : kOperations) {
        const QString op = QString::fromLatin1(row.op);
        // Adds the operation's name to every failure reported during this pass; without it the
        // shared assertions below would not tell which row had failed.
        SCOPED_TRACE(row.op);
        // The expectation and the answer must both be in place before the call, because the
        // exchange with the server takes place inside it. For row 36 the expected action is
        // kTempuri followed by "ICargas/BuscarCarga".
        server.Expect.action = kTempuri + QStringLiteral("ICargas/") + op;
        // The envelope carries nothing but the row's number as its code. For row 36 the proxy has
        // to find 36 within BuscarCargaResult; a proxy that read another result element would not
        // come back with that number.
        server.Answer.body = CargoReply(op, "<a:CodigoMensagem>" + QByteArray::number(row.no) + "</a:CodigoMensagem>");
        // Remembers how many problems earlier rows have caused, so that one bad operation is
        // reported once and not again for every row after it.
        const int problemsBefore = server.Problems.size();
        // Makes the request and checks the reply in one step. A result of -1 means that no
        // envelope came back, and -2 that it came without its code.
        EXPECT_EQ(row.call(*proxy), row.no) << "the envelope is read from " << row.op << "Result";
        EXPECT_EQ(server.Problems.size(), problemsBefore) << ProblemsText(server);
        // Has to be taken after the call and before the next one, since the server then holds a
        // different last body. The checks that follow all work on this copy.
        const QByteArray sent = server.LastBody();

        const QString wrapper = QStringLiteral("/s11:Envelope/s11:Body/tns:") + op;
        // A wrapper that is missing makes every path below it meaningless, so this is an assertion
        // that ends the test. The remaining rows are then not run, and the totals after the loop
        // are not reached.
        ASSERT_EQ(CargoXPathCount(sent, wrapper), 1);
        // Together with the line above, this shows that the wrapper is the only child of the body:
        // a second element beside it, under whatever name, would raise the count to 2.
        EXPECT_EQ(CargoXPathCount(sent, QStringLiteral("/s11:Envelope/s11:Body/*")), 1);
        const QList<DocParam> params = DocParams(QString::fromLatin1(row.params));
        // Counts the children whatever their names, so an undocumented extra element fails too.
        // For an operation documented with "none" the wrapper has to be empty, and the loop below
        // does nothing.
        ASSERT_EQ(CargoXPathCount(sent, wrapper + QStringLiteral("/*")), params.size());
        // The index is the documented position, and it picks both the element to look at and the
        // sample value expected in it. That is how a change in declaration order is noticed even
        // if all the names are still present.
        for (int k = 0; k < params.size(); ++k) {
            const DocParam& p = params[k];
            SCOPED_TRACE(p.name.toStdString());
            // The helper is given the position as well as the documented parameter. What it
            // returns is the XPath of that parameter's element, and the content checks below
            // extend it.
            const QString el = ExpectParamElement(sent, wrapper, k, p);
            const QString text = SampleText(p, k);
            // Non-empty text marks a plain parameter; the empty text of arrays and records leads
            // to the other two branches. The array test must come before the record branch, which
            // takes whatever is left.
            if (!text.isEmpty()) {
                // The query gives a list of texts, so comparing it with a list of one checks that
                // there is a single match as well as its value.
                EXPECT_EQ(CargoXPath(sent, el), QStringList{text});
            } else if (p.type.startsWith(QLatin1String("ArrayOf"))) {
                // Items are matched by local name and namespace and not by a prefix, because the
                // prefix is the writer's choice and carries no meaning in XML. All three values go
                // into one arg call, which substitutes them in a single pass, so a percent sign
                // inside one of them would not be taken for a placeholder.
                const QString items = QStringLiteral("%1/*[local-name()='%2' and namespace-uri()='%3']").arg(el, p.items, p.ns);
                // IntsArg makes two items, and the table builds each of its other arrays with a
                // size of 1.
                const int expected = p.type == QLatin1String("ArrayOfint") ? 2 : 1;
                // Counting all the children and, next to it, the children with the documented name
                // and namespace shows that there are no others. With only the second count, a
                // stray element among the items would go unnoticed.
                EXPECT_EQ(CargoXPathCount(sent, el + QStringLiteral("/*")), expected);
                EXPECT_EQ(CargoXPathCount(sent, items), expected);
                // Only the integer arrays have item values to compare. AgruparCargas has its array
                // at position 0, so the expected texts are "7" and "80", in that order; the items
                // of the other arrays are checked by name and number alone.
                if (expected == 2) EXPECT_EQ(CargoXPath(sent, items), (QStringList{"7", QString::number(80 + k)}));
            } else {
                // A record goes out as an element of its own (the booking family writes
                // every member even of a new record), never as nil.
                EXPECT_EQ(CargoXPathCount(sent, el + QStringLiteral("[not(@xsi:nil)][not(text())]")), 1);
            }

            // Compares the registry with the same documented parameter that the wire was just
            // checked against, and adds the outcome to registro. It has to run once for each
            // parameter, otherwise the totals after the loop are wrong.
            ExpectRegisteredAsDocumented(*intf, op, p, registro);
        }
        const TMethodInfo* m = TInvokableClassRegistry::Method(*intf, op);
        // A null result would mean that the registry has no method of this name, and the lines
        // below read through the pointer.
        ASSERT_TRUE(m);
        // No separate external name is registered, which agrees with the wrapper element carrying
        // the method's own name.
        EXPECT_TRUE(m->ExternalName.isEmpty());
        // For BuscarCarga the registered return name is "BuscarCargaResult", the same element name
        // the envelope was read from in the call above.
        EXPECT_EQ(m->ReturnName, op + QStringLiteral("Result"));
        EXPECT_EQ(m->ReturnNamespace, kSgtNs);
        // Both flags are expected for every operation, whatever it returns, so the table has no
        // column for them.
        EXPECT_TRUE(m->Optional);
        EXPECT_TRUE(m->Nillable);
    }
    // One request for each row: an operation that sent nothing, or sent its request twice, would
    // change this total even if its last body looked right.
    EXPECT_EQ(server.Requests().size(), 101);
    // The three tallies add up to 157 documented parameters. The registered ones, 50 with a
    // namespace and 36 without, make the 86 entries counted in the first test. AverbarCarga alone
    // adds 4 unregistered (three integers and the decimal), 2 without a namespace (the strings)
    // and 1 with one (the enumeration). Adding or changing a parameter in the table means
    // adjusting these numbers too.
    EXPECT_EQ(registro.unregistered, 71);
    EXPECT_EQ(registro.withNs, 50);
    EXPECT_EQ(registro.withoutNs, 36);
}

// The two temperature-range operations send the same decimals, registered differently:
// the creation leaves them unregistered, the update registers them nillable without a
// namespace; the values are written alike.
TEST(CargoOperations, TemperatureRangeDecimalsDifferOnlyInRegistration)
{
    const auto* intf = InvRegistry().Find(QStringLiteral("ICargas"));
    ASSERT_TRUE(intf);
    for (const char* name : {"faixaInicial", "faixaFinal"}) {
        SCOPED_TRACE(name);
        // Null is the documented state here: the creation has no entry for this parameter. An
        // entry with default settings would not do, as it would count among the registered
        // parameters.
        EXPECT_EQ(TInvokableClassRegistry::Param(*intf, QStringLiteral("CriarFaixaTemperatura"), QString::fromLatin1(name)),
                  nullptr);
        const TParamInfo* u =
            TInvokableClassRegistry::Param(*intf, QStringLiteral("AtualizarFaixaTemperatura"), QString::fromLatin1(name));
        // The entry has to exist before its settings can be read. The nillable flag and the empty
        // namespace are then checked separately, since each could be wrong without the other.
        ASSERT_TRUE(u);
        EXPECT_TRUE(u->Nillable);
        EXPECT_TRUE(u->Namespace.isEmpty());
    }
    // The registry part above needs no server. From here on the same two operations are sent, each
    // first with values and then with absent ones, to show that the difference in registration
    // does not reach the wire.
    SoapLoopback server;
    auto proxy = GetCargasService(false, server.Url());
    QList<QByteArray> bodies;
    for (const char* op : {"CriarFaixaTemperatura", "AtualizarFaixaTemperatura"}) {
        server.Expect.action = kTempuri + QStringLiteral("ICargas/") + QString::fromLatin1(op);
        // The reply carries an Objeto and no CodigoMensagem, the reverse of the replies in the
        // previous test, so this one also covers reading the boolean content of the envelope.
        server.Answer.body = CargoReply(QString::fromLatin1(op), "<a:Objeto>true</a:Objeto>");
        // One value with a fraction and one without, both negative: the second must go out as
        // "-12" and not gain a decimal part such as "-12.0". Both are made from text, so what is
        // expected below is exactly what was put in.
        const TXSDecimal from(QStringLiteral("-18.5")), to(QStringLiteral("-12"));
        // The name is wrapped in a QByteArray so that its characters are compared; two plain char
        // pointers would be compared by address. Both branches can share one variable because the
        // two operations return the same envelope type.
        auto r = QByteArray(op) == "CriarFaixaTemperatura"
                     ? proxy->CriarFaixaTemperatura(QStringLiteral("CONG"), QStringLiteral("Congelado"), from, to)
                     : proxy->AtualizarFaixaTemperatura(QStringLiteral("CONG"), QStringLiteral("Congelado"), from, to);
        // The lines below read through the reply, so a missing envelope ends the test here.
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Get_Objeto());
        // An element that was not in the reply must be reported as not specified instead of
        // passing for a code of zero. This is the case for which Code would return -2.
        EXPECT_FALSE(r->CodigoMensagem_Specified());
        const QString wrapper = QStringLiteral("/s11:Envelope/s11:Body/tns:") + QString::fromLatin1(op);
        // Reads the wrapper's children in document order and compares the whole list, so one line
        // checks the number, the order and the text of all four parameters. The names are left
        // open because the previous test has checked them.
        EXPECT_EQ(CargoXPath(server.LastBody(), wrapper + QStringLiteral("/tns:*")),
                  (QStringList{"CONG", "Congelado", "-18.5", "-12"}));
        // An absent range goes out marked nil, in both.
        auto absent = QByteArray(op) == "CriarFaixaTemperatura"
                        ? proxy->CriarFaixaTemperatura(QString(), QString(), std::nullopt, std::nullopt)
                        : proxy->AtualizarFaixaTemperatura(QString(), QString(), std::nullopt, std::nullopt);
        // The answer set above still stands, so this second call gets the same reply; the only
        // thing that differs is the request.
        ASSERT_TRUE(absent);
        // The last body is now that of the second call. The element has to be present with its nil
        // attribute: if it were left out, the query would find nothing and the list would be
        // empty. This holds for the creation as well, although its decimals have no entry that
        // calls them nillable.
        EXPECT_EQ(CargoXPath(server.LastBody(), wrapper + QStringLiteral("/tns:faixaInicial/@xsi:nil")), QStringList{"true"});
    }
    // One check after the loop covers all four requests, two for each operation. The server is
    // this test's own, so its problem list began empty and no earlier count has to be subtracted.
    EXPECT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
}

}  // namespace WSCargas

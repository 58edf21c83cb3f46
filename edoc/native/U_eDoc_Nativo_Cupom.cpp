// The point-of-sale coupon operations of the native screen: NFC-e and NF-e of a coupon
// through the manager server, CF-e SAT through the SAT client. A caller that holds the
// screen calls them; the screen's own tabs never do.
//
// The manager screen already does this work for the same caller, with the same coupon
// log, situation letters, TX2 text and replies, so this screen keeps one of those
// screens (never shown), lent through ICuponsEdoc, and hands every coupon operation to
// it, instead of keeping a second copy of the coupon work. setarParametrosEDocNFCe sets
// both up alike; the lent work's manager requests (query, resolve, discard, cancel, void,
// e-mail, XML and status) go through this screen's own client and reply readers.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

// The coupon screen is made at the first coupon operation; a set-up that fails (missing
// manager settings) keeps none, so that the next operation tries again.
ICuponsEdoc& TF_eDoc_Nativo::CuponsManager()
{
    if (!FCupons) {
        auto cupons = CriaCuponsEdoc();
        cupons->ligarTelaNativa([this] { return lblAmbiente->Caption(); }, [this](const QString& texto, TColor cor) { exibirLog(texto, cor); });
        cupons->ligarRequisicoes(RequisicoesCupom());
        const TConfiguracaoCupons& c = FConfiguracaoCupons;
        if (c.definida) cupons->setarParametrosEDocNFCe(c.empresa, c.conexao, c.pdv, c.origem);
        FCupons = std::move(cupons);
    }
    return *FCupons;
}

// The coupon work's manager requests go through this screen's own client: its address,
// cookie and delimiter, and its readers of the replies.
TRequisicoesCupom TF_eDoc_Nativo::RequisicoesCupom()
{
    TRequisicoesCupom r;
    r.consultar = [this](const QString& chave, bool nfe, double idCupom) {
        TRetornoManager retorno;
        consultarNFCeManager(chave, nfe, retorno, idCupom);
        return retorno;
    };
    r.resolver = [this](const QString& chave, bool nfe) { return resolverNFCeManager(chave, nfe); };
    r.descartar = [this](const QString& chave, bool nfe) { return descartarNFCeManager(chave, nfe); };
    r.cancelar = [this](double idCupom, const QString& justificativa, bool nfe) {
        Q_Cancelamento_NFCe->Close();
        Q_Cancelamento_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(idCupom);
        Q_Cancelamento_NFCe->Open();
        return cancelarNFCeManager(justificativa, nfe);
    };
    r.inutilizar = [this](const QString& serie, const QString& inicial, const QString& final_, const QString& justificativa, bool nfe) {
        return inutilizarNFCeManager(serie, inicial, final_, justificativa, nfe);
    };
    r.email = [this](const QString& endereco, const QString& chave, bool nfe) { return enviarEmailManager(endereco, chave, nfe); };
    r.buscarXML = [this](const QString& chave, bool nfe) { return buscarXMLManager(chave, nfe); };
    r.status = [this](QString& resposta) { return ConsultarStatusNFCe(resposta); };
    return r;
}

void TF_eDoc_Nativo::GuardaConfiguracaoCupons(int32_t empresa, TTipoConexao conexao, double pdv, TOrigemEnvio_Log origem)
{
    FConfiguracaoCupons = {empresa, conexao, pdv, origem, true};
    if (FCupons) FCupons->setarParametrosEDocNFCe(empresa, conexao, pdv, origem);
}

// ---------------------------------------------------------------- send and reconciliation

bool TF_eDoc_Nativo::EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio)
{
    // The NF-e of a coupon starts on an empty log of this screen, as its other NF-e sends do.
    if (TipoEnvio == TeNFE) RichProgresso->Clear();
    return CuponsManager().EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

bool TF_eDoc_Nativo::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                  const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    return CuponsManager().ReenviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio, docPendente);
}

QString TF_eDoc_Nativo::ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    return CuponsManager().ResolverNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
}

TRetornoManager TF_eDoc_Nativo::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita,
                                              TTipoEnvioNFCe TipoEnvio)
{
    return CuponsManager().ConsultarNFCe(id_Cupom, chave_Acesso, mmFita, TipoEnvio);
}

void TF_eDoc_Nativo::DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    CuponsManager().DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
}

void TF_eDoc_Nativo::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    CuponsManager().TratarRejeicaoManagerNFCe(retorno, idCupom);
}

void TF_eDoc_Nativo::RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom)
{
    CuponsManager().RegistrarLogNFCe(Ocorrencia, mmFita, idCupom);
}

void TF_eDoc_Nativo::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom)
{
    CuponsManager().GravarXMLRetornoSefaz(XMLEnvio_RetornadoSEFAZ, RetornoSEFAZ, id_cupom);
}

double TF_eDoc_Nativo::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) { return CuponsManager().GerarNFCeNumeroLote(TipoEnvio); }

// ---------------------------------------------------------------- CF-e SAT

TRetornoManager TF_eDoc_Nativo::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                             TTipoEnvioNFCe TipoEnvio)
{
    return CuponsManager().EnviarCFeSAT(id_Cupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

bool TF_eDoc_Nativo::ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    return CuponsManager().ReenviarCFe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio);
}

void TF_eDoc_Nativo::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                                 const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    CuponsManager().CancelarCFe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
}

// ---------------------------------------------------------------- cancellation, voiding, output

void TF_eDoc_Nativo::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                                  const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    CuponsManager().CancelarNFCe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                               const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    return CuponsManager().InutilizarNFCe(Serie, NotaIni, NotaFin, motivo, MostrarExcecao, TipoEnvio);
}

// This screen's reprint of a coupon is the print alone: the manager screen's own call
// also writes its print lines in the coupon log, which this screen's caller does not keep.
void TF_eDoc_Nativo::ImprimirNFCe(const QString& chave_acesso, TRichEdit*)
{
    CuponsManager().ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, teNFCE, QStringLiteral("R"));
}

void TF_eDoc_Nativo::PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita) { CuponsManager().PreviewNFCe(chave_acesso, mmFita); }

QString TF_eDoc_Nativo::ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                                    const QString& TipoImpressao)
{
    // The coupon id travels as text from the caller; the print needs it only as a number.
    bool ok = false;
    const double id = ID_CUPOM.trimmed().toDouble(&ok);
    return CuponsManager().ImprimirNFe_NFCeManagerEdoc(ok ? id : 0, chave_acesso, TipoEnvio, TipoImpressao);
}

void TF_eDoc_Nativo::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                                     TTipoEnvioNFCe TipoEnvio)
{
    CuponsManager().EnviarEmailNFCe(idCupom, Emails, Chave_Acesso, mmFita, TipoEnvio);
}

void TF_eDoc_Nativo::RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio)
{
    // Without a key there is nothing to fetch, and this screen says nothing of it.
    if (chave_acesso.trimmed().isEmpty()) return;
    CuponsManager().RecuperarXMLNFCe(chave_acesso, mmFita, id_Cupom, TipoEnvio);
}

// ---------------------------------------------------------------- emission mode

TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFCe(TRichEdit* mmFita) { return CuponsManager().ConsultarStatusNFCe(mmFita); }

void TF_eDoc_Nativo::CarregarMotivosContingenciaNFCe(TComboBox* Combo) { CuponsManager().CarregarMotivosContingenciaNFCe(Combo); }

void TF_eDoc_Nativo::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                              const QString& Motivo_Contingencia, TDateTime Data_Contingencia)
{
    CuponsManager().AtualizarTipoEmissaoPDVs(TipoEmissao, TipoConexao, static_cast<int32_t>(Codigo_Empresa), Motivo_Contingencia,
                                             Data_Contingencia);
}

void TF_eDoc_Nativo::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                           const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                           TTipoConexao TipoConexao)
{
    CuponsManager().InserirLogTipoEmissao(SequencialPDV, TipoEmissao, IdUsuario, CodigoEmpresa, Motivo, Usuario, ContingenciaForma,
                                          TipoConexao);
}

// ---------------------------------------------------------------- the steps by their names here

void TF_eDoc_Nativo::gerarTX2NFCe(TNFCe& nfce, TRichEdit* mmFita) { CuponsManager().gerarTX2Cupom(nfce, mmFita); }

void TF_eDoc_Nativo::gerarTX2ItensNFCe(QStringList& lista, TRichEdit*, double idCupom) { CuponsManager().gerarItensTX2Cupom(lista, idCupom); }

void TF_eDoc_Nativo::gerarTX2PagamentoNFCe(QStringList& lista, double idCupom) { CuponsManager().gerarPagamentoTX2Cupom(lista, idCupom); }

void TF_eDoc_Nativo::gerarTX2EmailNFCe(QStringList& lista, TRichEdit*, bool nfe, double idCupom)
{
    CuponsManager().gerarEmailTX2Cupom(lista, idCupom, nfe ? TeNFE : teNFCE);
}

void TF_eDoc_Nativo::gravarTX2Cupom(const TNFCe& nfce) { CuponsManager().gravarTX2Cupom(nfce); }

bool TF_eDoc_Nativo::validarEnvioNFCe(double idCupom, QChar acao, const TFormaEmissao& emissao)
{
    return CuponsManager().validarEnvioCupom(idCupom, acao, emissao);
}

TRetornoManager TF_eDoc_Nativo::processarRetornoEnvioNFCe(const QString& retorno, const QString& emissao, TTipoEnvioNFCe TipoEnvio,
                                                          double idCupom)
{
    return CuponsManager().lerRetornoEnvioCupom(retorno, emissao, TipoEnvio, idCupom);
}

void TF_eDoc_Nativo::gravarSituacaoNFCe(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    CuponsManager().atualizarSituacaoCupom(retorno, mmFita, TipoEnvio);
}

void TF_eDoc_Nativo::setarSituacaoNFCeAutorizada(const TRetornoManager& retorno) { CuponsManager().setarSituacaoCupomAutorizado(retorno); }

void TF_eDoc_Nativo::setarSituacaoNFCeDenegada(double idCupom) { CuponsManager().setarSituacaoCupomDenegado(idCupom); }

void TF_eDoc_Nativo::setarSituacaoNFCeDigitacao(double idCupom) { CuponsManager().setarSituacaoCupomDigitacao(idCupom); }

void TF_eDoc_Nativo::setarSituacaoNFCeProcessamento(double idCupom) { CuponsManager().setarSituacaoCupomProcessamento(idCupom); }

void TF_eDoc_Nativo::setarSituacaoNFCeNaoTransmitido(double idCupom) { CuponsManager().setarSituacaoCupomNaoTransmitido(idCupom); }

bool TF_eDoc_Nativo::existeFechamentoCaixa(double idCupom) { return CuponsManager().existeFechamentoCaixa(idCupom); }

void TF_eDoc_Nativo::gravarCancelamentoCupom(const QString& data, const QString& motivo, const QString& usuario, double idCupom)
{
    CuponsManager().setarSituacaoCupomCancelado(data, motivo, usuario, idCupom);
}

void TF_eDoc_Nativo::gravarProtocoloCancelamentoNFCe(const QString& chave, const QString& protocolo, double idCupom)
{
    CuponsManager().gravarProtocoloCancelamentoCupom(chave, protocolo, idCupom);
}

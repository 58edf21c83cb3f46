// The manager screen lent to the native screen for its coupon work: a screen of this kind,
// never shown, made at the native screen's first coupon operation, doing the work as it
// does for its own callers.
#include "edoc/manager/U_eDoc_CuponsNativo.h"
#include "edoc/common/ICuponsEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Coupon calls made through ICuponsEdoc are turned into calls on one privately held TF_eDoc, so a
// coupon run here follows the same code as in that screen. The constructor builds the screen and
// sets its three native-mode flags, the two ligar methods store the caller's callbacks in it, and
// the remaining methods pass their arguments on. As they all share that single instance,
// parameters, callbacks and open queries left by one call are there for the next. Nothing is
// caught here, so an exception raised by the screen reaches the caller as it is.
// RegistraCuponsManagerEdoc hands over a factory and builds no screen itself.
class TCuponsManagerEdoc final : public ICuponsEdoc {
public:
    // The null owner means no other component will free the screen, which leaves the unique_ptr
    // below as its sole owner. Passing a real owner would have the screen deleted twice.
    TCuponsManagerEdoc() : tela_(std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr))) {
        // The three flags are set in the constructor because it runs before any coupon method can
        // reach the screen. No other method of this class touches them, so they hold for the
        // adapter's whole life unless the screen changes them.
        tela_->logResolveSoNoControle = true;
        tela_->textoCupomNativo = true;
        tela_->satCupomNativo = true;
    }

    // The values go to the same screen that serves the later calls, so they belong to this adapter
    // alone and not to another one made by the factory.
    void setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log) override
    {
        tela_->setarParametrosEDocNFCe(empresa, tipoConexao, Sequencial_PDV, Origem_Envio_log);
    }
    // Both callbacks are moved into the screen and stay there until replaced by another call.
    // Whatever they capture must therefore live at least as long as this adapter, or be replaced
    // before it goes.
    void ligarTelaNativa(std::function<QString()> rotuloAmbiente, std::function<void(const QString&, TColor)> log) override
    {
        tela_->rotuloAmbienteNativo = std::move(rotuloAmbiente);
        tela_->logNativo = std::move(log);
    }
    // Taken by value and moved, so a second call replaces the earlier set as a whole rather than
    // adding to it.
    void ligarRequisicoes(TRequisicoesCupom requisicoes) override { tela_->requisicoesNativas = std::move(requisicoes); }
    bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    }
    bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente) override
    {
        return tela_->ReenviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio, docPendente);
    }
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->ResolverNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
    }
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->ConsultarNFCe(id_Cupom, chave_Acesso, mmFita, TipoEnvio);
    }
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
    }
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom) override { tela_->TratarRejeicaoManagerNFCe(retorno, idCupom); }
    void RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom) override
    {
        tela_->RegistrarLogNFCe(Ocorrencia, mmFita, idCupom);
    }
    // The two leading texts have the same type, so swapping them still compiles; the XML sent
    // comes first and the reply second, here and in the screen.
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom) override
    {
        tela_->GravarXMLRetornoSefaz(XMLEnvio_RetornadoSEFAZ, RetornoSEFAZ, id_cupom);
    }
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) override { return tela_->GerarNFCeNumeroLote(TipoEnvio); }
    // The SAT send answers with the whole TRetornoManager, while EnviarNFCe gives only a bool, so
    // callers cannot treat the two sends alike.
    TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->EnviarCFeSAT(id_Cupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    }
    bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->ReenviarCFe(idCupom, mmFita, FormaEmissaoSelecionada, UserName, TipoEnvio);
    }
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->CancelarCFe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
    }
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->CancelarNFCe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
    }
    // Four texts in a row, followed by the flag: the compiler will not notice a changed order, so
    // it has to match the screen's own signature.
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) override
    {
        return tela_->InutilizarNFCe(Serie, NotaIni, NotaFin, motivo, MostrarExcecao, TipoEnvio);
    }
    QString ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao) override
    {
        return tela_->ImprimirNFe_NFCeManagerEdoc(ID_CUPOM, chave_acesso, TipoEnvio, TipoImpressao);
    }
    void PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita) override { tela_->PreviewNFCe(chave_acesso, mmFita); }
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->EnviarEmailNFCe(idCupom, Emails, Chave_Acesso, mmFita, TipoEnvio);
    }
    void RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->RecuperarXMLNFCe(chave_acesso, mmFita, id_Cupom, TipoEnvio);
    }
    TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita) override { return tela_->ConsultarStatusNFCe(mmFita); }
    void CarregarMotivosContingenciaNFCe(TComboBox* Combo) override { tela_->CarregarMotivosContingenciaNFCe(Combo); }
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, int32_t Codigo_Empresa,
                                  const QString& Motivo_Contingencia, TDateTime Data_Contingencia) override
    {
        tela_->AtualizarTipoEmissaoPDVs(TipoEmissao, TipoConexao, Codigo_Empresa, Motivo_Contingencia, Data_Contingencia);
    }
    // Four doubles and then three texts stand side by side, and a swap within either group
    // compiles silently. The company code is a double here but an int32_t in
    // AtualizarTipoEmissaoPDVs.
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa, const QString& Motivo,
                               const QString& Usuario, const QString& ContingenciaForma, TTipoConexao TipoConexao) override
    {
        tela_->InserirLogTipoEmissao(SequencialPDV, TipoEmissao, IdUsuario, CodigoEmpresa, Motivo, Usuario, ContingenciaForma, TipoConexao);
    }
    // The coupon is passed by non-const reference, so whatever the screen writes into it is seen
    // by the caller. The tx2 lists of the next three methods work the same way.
    void gerarTX2Cupom(TNFCe& cupom, TRichEdit* mmFita) override { tela_->gerarTX2Cupom(cupom, mmFita); }
    void gerarItensTX2Cupom(QStringList& tx2, double idCupom) override { tela_->gerarItensTX2Cupom(tx2, idCupom); }
    void gerarPagamentoTX2Cupom(QStringList& tx2, double idCupom) override { tela_->gerarPagamentoTX2Cupom(tx2, idCupom); }
    void gerarEmailTX2Cupom(QStringList& tx2, double idCupom, TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->gerarEmailTX2Cupom(tx2, idCupom, TipoEnvio);
    }
    void gravarTX2Cupom(const TNFCe& cupom) override { tela_->gravarTX2Cupom(cupom); }
    TRetornoManager lerRetornoEnvioCupom(const QString& retorno, const QString& formaEmissao, TTipoEnvioNFCe TipoEnvio,
                                         double idCupom) override
    {
        return tela_->lerRetornoEnvioCupom(retorno, formaEmissao, TipoEnvio, idCupom);
    }
    // No coupon id is passed beside the reply, so of the arguments only the reply can tell which
    // coupon is meant; the authorised step below is called the same way.
    void atualizarSituacaoCupom(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) override
    {
        tela_->atualizarSituacaoCupom(retorno, mmFita, TipoEnvio);
    }
    void setarSituacaoCupomAutorizado(const TRetornoManager& retorno) override { tela_->setarSituacaoCupomAutorizado(retorno); }
    void setarSituacaoCupomDenegado(double idCupom) override { tela_->setarSituacaoCupomDenegado(idCupom); }
    void setarSituacaoCupomDigitacao(double idCupom) override { tela_->setarSituacaoCupomDigitacao(idCupom); }
    void setarSituacaoCupomProcessamento(double idCupom) override { tela_->setarSituacaoCupomProcessamento(idCupom); }
    // The one forward whose target has a different name: the interface says CupomNaoTransmitido
    // and the screen NFCeNaoTransmitida. Renaming either side by pattern would break this line.
    void setarSituacaoCupomNaoTransmitido(double idCupom) override { tela_->setarSituacaoNFCeNaoTransmitida(idCupom); }
    bool existeFechamentoCaixa(double idCupom) override { return tela_->existeFechamentoCaixa(idCupom); }
    void setarSituacaoCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double idCupom) override
    {
        tela_->setarSituacaoCupomCancelado(data, motivo, usuario, idCupom);
    }
    void gravarProtocoloCancelamentoCupom(const QString& chave, const QString& protocolo, double idCupom) override
    {
        tela_->gravarProtocoloCancelamentoCupom(chave, protocolo, idCupom);
    }
    bool validarEnvioCupom(double idCupom, QChar operacao, const TFormaEmissao& forma) override
    {
        // The coupon is opened in Q_NFCe first because the check after it receives only the
        // operation and the emission form, not the id. Without this step it would have no sign of
        // which coupon the caller asked about.
        tela_->abrirCupom(tela_->Q_NFCe, idCupom);
        return tela_->validarSituacaoEnvioCupom(operacao, forma);
    }

private:
    // Filled in the constructor and never reset, so the methods use it without a null test. The
    // screen is destroyed together with the adapter, callbacks included.
    std::unique_ptr<TF_eDoc> tela_;
};

} // namespace

void RegistraCuponsManagerEdoc()
{
    // The lambda captures nothing and builds a new adapter, with a screen of its own, at each
    // call. Registering is therefore cheap, and the cost of creating a screen falls on the first
    // caller that asks for one.
    RegistraCuponsEdoc([]() -> std::unique_ptr<ICuponsEdoc> { return std::make_unique<TCuponsManagerEdoc>(); });
}

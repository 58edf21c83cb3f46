#pragma once
// The module's client of the outside boleto registration service (JSON over HTTPS):
// it registers the boletos of a set of receivable titles, consults them, asks for their
// PDF and stores it with the title or hands it to the shell, discards a boleto the
// service reports as failed, and writes every exchange to the database log. It holds no
// state between calls and no screen; callers hand it open datasets whose rows are titles.
//
// Deployment settings (faturamento.ini, or the environment variable beside each):
//   [plugboleto] RegistroProducao / NORVA_PLUGBOLETO_REGISTRO_PRODUCAO      registration base
//                RegistroHomologacao / NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO
//                ImpressaoProducao / NORVA_PLUGBOLETO_IMPRESSAO_PRODUCAO    print base
//                ImpressaoHomologacao / NORVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO
//                CnpjSH / NORVA_PLUGBOLETO_CNPJ_SH              header "cnpj-sh"
//                TokenSH / NORVA_PLUGBOLETO_TOKEN_SH            header "token-sh" (secret)
//                CnpjCedente / NORVA_PLUGBOLETO_CNPJ_CEDENTE    "cnpj-cedente" when a dataset has no CNPJ
//                CAFile / NORVA_PLUGBOLETO_CAFILE               extra trusted certificates (PEM)
// A base is "host[:port][/prefix]" or "https://..."; every resource goes over TLS with
// the certificate verified, and a plain "http://" base is refused. The token reaches
// only its request header: it is in no log row, log line or message.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class TDataSet;
class TIdHTTP;
class TListaCamposJSON;
class TRichEdit;

// The address book of the service. "1" in FProducao selects the production bases.
class TServicosPlugBoleto : public TObject {
public:
    TServicosPlugBoleto();
    void SetProducao(const QString& Value) { FProducao = Value; }
    QString Producao() const { return FProducao; }

    // Resources the client calls (they follow the production switch).
    QString IncluiServicoBoleto() const;
    QString ConsultaBoleto() const;
    QString SolicitandoPDF() const;
    QString ProtocoloPDF() const;  // the protocol is appended by the caller
    QString DescartaServicoBoleto() const;
    // Resources of the service's remittance, return, account and agreement records; no
    // operation of the module calls them. They follow the switch like the others.
    QString ConsultaRemessaAlteracao() const;
    QString ConsultaRemessaBaixa() const;
    QString GeraArquivoRemessa() const;
    QString GeraArquivoRemessaAlteracao() const;
    QString GeraArquivoRemessaBaixa() const;
    QString IncluiContaCorrente() const;
    QString AlteraContaCorrente() const;
    QString IncluiConvenioConta() const;
    QString AlteraConvenioConta() const;
    QString UploadArquivoRetornoRemessa() const;
    QString ConsultaArquivoRetornoRemessa() const;

private:
    enum class Base { Registro, Impressao };
    QString Endereco(Base base, const char* caminho) const;
    QString FProducao;
};

// One log entry of an exchange.
struct tLogBoleto {
    double sequencial_ttulo_receber = 0;
    QString json_envio;
    QString json_retorno;
    QString resultado;
    QString mensagem;
};

// One boleto PDF to store with its title.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// Registers the titles of `dados` that carry no integration identifier yet. Accepted
// titles, and titles refused with an identifier, get it and the account's remittance type.
// Without a log control the refusals arrive as one exception, one per line.
void enviarBoletosPlugBoleto(TComponent* Sender, TDataSet& dados, TDataSet& observacao, TRichEdit* log);
// Consults each title with an identifier and, by the call tag, stores its PDF
// ("TITULOS_RECEBER": always; "E-DOC": when the title has none stored yet).
void consultarBoletosPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& origem, const QString& chamada,
                                const QString& justificativa);
// The PDF of every title of `dados` in one file, printed ("Print") or opened ("Open").
void solicitarPdfPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& acao, const QString& pasta, TRichEdit* log);
// Discards the boleto at the service; once the service confirms, the title loses the
// identifier, so that the next registration sends it again.
void descartarBoletoPlugBoleto(TComponent* Sender, TDataSet& dados, const QString& idIntegracao);
// The registration body: a JSON array, one object per row of `dados`.
QString montarJsonBoleto(TComponent* Sender, TDataSet& dados, const TListaCamposJSON& lista, TDataSet& observacao);
// The print request of the identifiers, with the members of `lista` from the current row.
QString montarJsonSolicitacaoPdf(TComponent* Sender, const TDataSet& dados, const TListaCamposJSON& lista,
                                 const QStringList& ids);
// The switch from the dataset's "conta_homologada" ("0" when it has none).
void definirAmbientePlugBoleto(TComponent* Sender, const TDataSet& dados, TServicosPlugBoleto& servicos);
// Writes one log row; a failure of the log is ignored.
void gravarLogPlugBoleto(TComponent* Sender, const QString& json_envio, const QString& json_retorno, const QString& mensagem,
                         const QString& resultado, double sequencialTitulo);
// Stores a PDF with its title ("FINANCEIRO" origin 'M', "GESTAO_VENDAS" 'A'). A failed
// store raises: a title must not read as stored when its PDF is not.
void armazenarBoletoPdf(TComponent* Sender, const TDadosBoleto& boleto, const QString& origem, const QString& justificativa);
// Appends a line to the log control in the colour, bold unless black; focuses it.
void exibirMensagemPlugBoleto(TRichEdit* log, const QString& texto, TColor cor);

// The messages of an observation text: up to eight sentences (each up to and including
// its full stop, trimmed, cut to 70 characters, without accents); text after the last
// full stop is dropped.
QStringList MensagensObservacaoPlugBoleto(const QString& observacao);

// A web client set up for the service from a dataset (headers, TLS). Exposed for tests.
std::unique_ptr<TIdHTTP> criarClientePlugBoleto(const TDataSet& dados);

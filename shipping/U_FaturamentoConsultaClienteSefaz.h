#pragma once
// TF_FaturamentoConsultaClienteSefaz: before a load list is billed, the clients of its
// orders (and of the load lists merged under it) are checked against their state tax
// registration. What was found is recorded per client and per order, blocked clients
// are reported, and the caller learns whether one is blocked and how many orders could
// not be consulted. A user with the right may then release the load list after a
// re-login.
#include "framework/bases/C_Form5.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <functional>
#include <vector>

class TF_SEFAZ;

class TF_FaturamentoConsultaClienteSefaz : public TF_Single_Form5 {
    NF_CLASS(TF_FaturamentoConsultaClienteSefaz, TF_Single_Form5)
public:
    explicit TF_FaturamentoConsultaClienteSefaz(TComponent* owner = nullptr);
    ~TF_FaturamentoConsultaClienteSefaz() override;

    // Results, read by the caller after gerenciaConsultaClienteSefaz.
    double romaneioConsulta = 0;
    bool bloqueado = false;
    QString sMsg;                 // codes of the blocked clients, one per line (CR)
    double qtdeNaoConsultado = 0; // rows whose client could not be consulted

    TPanel* pnlTop;
    TLabel* lblConsultandoRomaneio;
    TProgressBar* barraProgressoConsulta; // the rows consulted so far
    TPanel* pnlCenter;
    // The result table, each line in its colour (green enabled, red blocked, black otherwise).
    TRichEdit* redtResultado;

    // The taxpayer query of the state registration: CNPJ, state, company -> 0 enabled,
    // 1 not enabled, 2 state without the service, -1 exempt, 9 (or any other value) not
    // reached; xml receives the reply text. By default it is consultarCadastroSefaz.
    std::function<int(const QString& cnpj, const QString& uf, double codigoEmpresa, QString& xml)> ConsultaCNPJ;
    // The registration query of the e-document manager through F_SEFAZ, the taxpayer query
    // form this window creates, owns and frees.
    int consultarCadastroSefaz(const QString& cnpj, const QString& uf, double codigoEmpresa, QString& xml);

    // Runs the check of a load list: shows the window when its orders need one, else
    // leaves bloqueado false and qtdeNaoConsultado 0.
    void gerenciaConsultaClienteSefaz(double romaneio);
    // The check of romaneioConsulta (run once per showing of the window).
    void executaConsultaSefaz();
    // The release of a load list with orders not consulted: needs the right
    // LIBERA_PEDIDO_SEM_SINTEGRA (else warning and silent abort) and a re-login.
    bool validarPedidosSemConsulta();

    void FormShow(TObject* Sender) override;
    void FormActivate(TObject* Sender);

    void consultarClientesRomaneio(double romaneio);
    void limparResultado();
    void adicionarLinhaResultado(const QString& texto, TColor cor, TFontStyles estilo = 0);
    QString situacaoBloqueioCliente(double cliente);
    bool possuiPedidosConsultar(double romaneio);
    void gravarOcorrenciaCliente(const QString& cgc, const QString& historico, const QString& tipoConsulta,
                                 const QStringList& resposta, double cliente);
    void gravarBloqueioCliente(double cliente);
    void atualizarSituacaoSefazPedido(const QString& situacao, int tipo, double pedido);

protected:
    // What the shipping check does otherwise: the rows it checks, the assignment of the
    // order column that takes the status of a kind-1 row, and the natural-person line.
    virtual QStringList SqlPedidosConsultar() const;
    virtual QString SituacaoSefazDoPedido() const;
    virtual QString LinhaPessoaFisica() const;

private:
    void AvaliaPedido(TDataSet& linha);
    void ConsultaPessoaJuridica(TDataSet& linha, const QString& prefixo);
    void RegistraBloqueado(double cliente);
    bool consultaExecutada_ = false;
};

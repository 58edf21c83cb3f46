#pragma once
// TF_VerificaPeso: the weight verification of a load list before billing. It shows,
// read-only, the billing screen's weighing (net weight of the truck scale) against the
// shipped gross weight of every load list of the same weighing, and lets a user with
// the right LIBERA_CARREGAMENTO_DIVERGENTE release the divergence after a new login
// and a justification. It ends with OK only when the release was recorded.
//
// TF_PesagemJustificativaDivergenciaCarregamento: the justification of a release,
// recorded on every load list of the weighing.
#include "framework/bases/C_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/core/DateTime.h"
#include <functional>
#include <memory>

struct TDadosJustificativa {
    double codigoEmpresa = 0;
    QChar tipo = QLatin1Char('P');   // 'P': divergence between the scale and the loading
    double idPesagem = 0;
    double pesagem1 = 0;             // the weighing's net weight, kg
    double pesagem2 = 0;             // shipped gross weight of the weighing's load lists, kg
    double diferenca = 0;
    double limiteMenor = 0;
    double limiteMaior = 0;
    QString romaneio;                // the load lists as one text
    QString strMensagem;
    QString usuario;                 // the releasing user
    QString strJustificativa;
};

// The notification of a release as montarEmail gathers it for enviarEmail.
struct TEmailLiberacaoPeso {
    QString smtp;          // the company's mail host (also used as the POP host)
    int pop3 = 0;
    QString conta;         // mail_faturamento_saida
    QString senha;         // senha_faturamento: only handed to the mail client
    int porta = 0;
    int ssl = 0;           // possui_conexao_segura_ssl
    int autenticacao = 0;  // utiliza_autenticacao_servidor
    QString destinatarios; // each address followed by ";"
    QString assunto;
    QString corpo;
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
    NF_CLASS(TF_PesagemJustificativaDivergenciaCarregamento, TF_Single_Form5)
public:
    explicit TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner = nullptr);
    ~TF_PesagemJustificativaDivergenciaCarregamento() override;

    TDadosJustificativa dadosJustificativa;

    TSpeedButton* btnGravar = nullptr;
    TPanel* pnlMensagemSuperior = nullptr;
    TPanel* pnlGrade = nullptr;
    TPanel* pnlCol[5] = {};
    TPanel* pnlLin[5] = {};
    TLabel* lblJustifique = nullptr;
    TLabel* lblJustificativa = nullptr;
    TMemo* memoJustificativa = nullptr;
    // Hidden: the notification's text, one line per line of the mail, with the values
    // named :DATA, :USUARIO, :ROMANEIO, :DIFERENCA, :BALANCAO, :CARREGAMENTO and
    // :JUSTIFICATIVA.
    TMemo* mmNotificacaoPeso = nullptr;

    // The mail library's entry point (Enviar of platform/os by default), replaceable
    // for a test.
    std::function<int(const QString&, int, const QString&, const QString&, const QString&, int, const QString&, const QString&,
                      const QString&, const QString&, const QString&, const QString&, const QString&, const QString&, int, int,
                      const QString&, int, int)>
        EnviarEmail;

    void FormShow(TObject* Sender) override;
    void btnGravarClick(TObject* Sender);
    void ajustarGrade();
    void exibirDados();
    void validarJustificativa();
    void gravarJustificativa();
    // The mail of the release; a silent abort when the company has no mail settings or
    // the user no superior with a 'PE' address.
    TEmailLiberacaoPeso montarEmail();
    void enviarEmail();
    // The notification's text from mmNotificacaoPeso, the values in the masks the
    // suite's mails use.
    QString CorpoNotificacao(TDateTime data) const;
};

class TF_VerificaPeso : public TF_Single_Form5 {
    NF_CLASS(TF_VerificaPeso, TF_Single_Form5)
public:
    explicit TF_VerificaPeso(TComponent* owner = nullptr);
    ~TF_VerificaPeso() override;

    // Over the billing screen's Q_Pesagem and Q_PesoRomaneios.
    TDataSource* DsPesagem;       // owned by the form, on the billing screen's weighing queries
    TDataSource* DsPesoRomaneios;

    TSpeedButton* btnLiberarDivergencia = nullptr;
    TGroupBox* gbPesagem = nullptr;
    TDBText* txtPesagem = nullptr;
    TDBText* txtPesoLiquidoPesagem = nullptr;
    TDBText* txtTaraPesagem = nullptr;
    TDBText* txtPesoBrutoPesagem = nullptr;
    TGroupBox* gbRomaneio = nullptr;
    TDBText* txtRomaneio = nullptr;
    TDBText* txtPesoGanchos = nullptr;
    TDBText* txtPesoPallet = nullptr;
    TDBText* txtPesoLiquidoRomaneio = nullptr;
    TDBText* txtQtdeCaixasRomaneio = nullptr;
    TDBText* txtPesoBrutoRomaneio = nullptr;
    TGroupBox* gbMesmaPesagem = nullptr;
    TDBText* txtPesoTotalGancho = nullptr;
    TDBText* txtPesoTotalPallet = nullptr;
    TDBText* txtQuantidadePeso = nullptr;
    TDBText* txtQuantidadeExpedido = nullptr;
    TDBText* txtPesoTotalExpedido = nullptr;
    TDBText* txtRomaneiosPesagem = nullptr;
    TGroupBox* gbDiferenca = nullptr;
    TLabel* lblDiferencaTexto = nullptr;
    TLabel* lbl_dif_peso_bruto = nullptr;
    TGroupBox* gbDiferencaLocalEmbarque = nullptr;
    TDBText* txtDiferencaCaixaria = nullptr;
    TDBText* txtDiferencaTendal = nullptr;
    TDBText* txtDiferencaTotal = nullptr;

    // The difference computed when the window was shown.
    double diferenca = 0;

    void FormShow(TObject* Sender) override;
    void btnLiberarDivergenciaClick(TObject* Sender);
};

// The window of the billing step that is showing (set by the caller).
extern TFormSlot<TF_VerificaPeso> F_VerificaPeso;

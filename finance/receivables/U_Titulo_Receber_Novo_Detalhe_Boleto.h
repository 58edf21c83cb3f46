#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto: "Impressão Boleto", the boleto of one receivable
// title. The user chooses the amount the boleto carries and a base date, writes a
// justification and views, prints or mails it. By the remittance type of the title's
// account the boleto comes from the boleto generation worker or from the outside
// registration service (registered, then fetched as a PDF).
//
// The title detail opens it modally; the titles list drives it without showing it for
// a batch (ImpressaoBoletoPelaTelaTituloReceber): refusals then become inconsistencies
// of the title instead of messages. Its caller creates it into the slot below and
// releases it.
#include "framework/dialogs/C_Print_Form5.h"
#include "platform/core/Component.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

class TDateEdit;
class TMemo;
class TRadioGroup;
class TF_eDocImpressaoBoleto;
class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Print_Form5)
public:
    // `titulos`: the titles list whose choices the batch replays and whose title the form
    // issues (none when a caller issues a title outside the list).
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner, TF_Titulo_Receber_Novo* titulos = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    TDateEdit* edtDataBase = nullptr;
    TMemo* mmJustificativa = nullptr;
    TRadioGroup* rdgValorDocumento = nullptr;  // "Valor Original", "Valor Em Aberto", "Valor Atualizado"

    double SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    QString FSQLPlugBoleto;

    TQuery qryParametrosFinanceiro{kDataBase};
    TQuery Q_ParametrosPlugBoleto{kDataBase};
    TQuery Q_Obs_Banco{kDataBase};
    TQuery Q_SolicitaPlugBoleto{kDataBase};
    TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;  // owned by the form
    std::vector<TQuery*> Consultas();

    void setSequencialTitulo(double vSequencialTitulo);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    void habilitaOpcaoValorDocumento(bool habilitar);
    void HabilitaDesabilitaComponentes(bool habilitar);
    // "PB" for a charging kind with a registration agreement, else the account's type.
    QString tipoRemessaTitulo();

    void FormShow(TObject* Sender);
    void rdgValorDocumentoClick(TObject* Sender);
    void B_VisualizaClick(TObject* Sender) override;
    void B_ImprimeClick(TObject* Sender) override;
    void B_EnviaClick(TObject* Sender);

private:
    void ImprimeVisualizaBoleto(bool visualiza);
    bool EntradasValidas(const QString& avisoJustificativa);
    void GuardaEscolhas(bool visualiza);
    void VerificaDataBase();
    void GeraPeloTelaBoleto(bool visualiza);
    void RegistraPeloServico(bool visualiza);
    void gerarNossoNumero();
    void ReabreBoletosDoDetalhe();
    void TerminaLote(bool visualiza);
    TF_Titulo_Receber_Novo_Detalhe* Detalhe() const;
    TF_Titulo_Receber_Novo* titulos_;
};

extern TFormSlot<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;

// The remittance types whose boletos the registration service issues, for viewing and
// for printing.
bool RemessaPeloServicoPlugBoleto(const QString& tipoRemessa, bool visualiza);

// The statements of the issue form's registration and observation queries, which the
// complementary form derives its own from.
QString SqlParametrosPlugBoleto();
QString SqlObsBancoPlugBoleto();

// Wires the boleto buttons of a title detail (U_Titulo_Receber_Novo_Detalhe_Boletos.cpp);
// installed as the detail's LigaAcoesBoleto when this library is loaded.
void LigaAcoesBoletoDetalhe(TF_Titulo_Receber_Novo_Detalhe& d);
// Wires the list's boleto run and its "Gerado" cell (U_Titulo_Receber_Novo_Boletos.cpp).
void LigaAcoesBoletoTitulos(TF_Titulo_Receber_Novo& l);

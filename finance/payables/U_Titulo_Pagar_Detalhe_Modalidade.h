#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: "Modalidade de Pagamento", the record editor of one
// payment modality of a payable title, on the detail's Q_Titulo_Modalidade (its MainTable
// every time it is shown). The detail creates it with itself and keeps it in
// F_Titulo_Pagar_Detalhe_Modalidade; only the tab of the row's paying bank is visible.
//
// The window's description (U_Titulo_Pagar_Detalhe_Modalidade.dfm) holds the tool bar,
// the paying-bank panel and the thirteen bank tabs with their pages; the modality record's
// statements are defined here and used by the detail's list.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/core/Exceptions.h"
#include "finance/payables/RegrasAbasAntigasModalidade.h"
#include "finance/payables/RegrasConfiguraModalidade.h"
#include "platform/core/DateTime.h"
#include "platform/db/DataSet.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Serial.h"
#include "shell/routines/U_NORVA_BD.h"
#include <optional>

class TDBEdit;
class TDBText;
class TSpeedButton;
class TPageControl;
class TTabSheet;
class TComboBox;
class TPanel;
class TEdit;
class TRadioGroup;
struct TMembroBoletoModalidade;
struct TBancoCreditoModalidade;
struct TContasTributosModalidade;
struct TChavePixModalidade;
struct TBancoDocumentoModalidade;
class TControl;
struct TListaFormasModalidade;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // ---- the modality record (NORVA_FIN.TITULO_PAGAR_MODALIDADE) ----
    // The 72 columns the insert and update statements write, from SEQUENCIAL_TITULO_PAGAR
    // to FINALIDADE_TED.
    static const QStringList& ColunasGravadas();
    static QString SQLModalidade();       // the select of Q_Titulo_Modalidade
    static QString SQLInsereModalidade();
    static QString SQLAlteraModalidade();
    static QString SQLExcluiModalidade();
    // Every statement of the window, for the stand-in check.
    static QStringList Sentencas();

    TDataSource DS_Modalidade;
    // The payable title, for the controls that write its columns (Santander's observation).
    TDataSource DS_TituloPagar;
    // The bar-code field grid: rows cut from the record's layout, never written to the
    // database; the record takes its values through SetaValorCampoBoleto.
    TClientDataSet Q_Grid;
    TDataSource DS_Grid;
    // One row of the grid: three bound text values.
    QString SQL_Boleto;
    // The Citibank branches.
    QString SQL_FilialCitiBank;
    // The GPS payment codes of the Unibanco tax page.
    QString SQL_TipoDocUnb;
    TQuery Q_EmpresaLocal{kDataBase};
    // The per-bank look-up lists of the Banrisul, Safra, Sofisa and Sicoob tabs.
    TQuery Q_ModalidadePagFor{kDataBase}, Q_FinalidadeDocPagto{kDataBase},
        Q_CompTipoServicoPagto{kDataBase}, Q_FinalidadeTedPagto{kDataBase};
    TDataSource DS_ModalidadePagFor, DS_FinalidadeDocPagto, DS_CompTipoServicoPagto, DS_FinalidadeTedPagto;
    TPanel* Panel1 = nullptr;
    TDBEdit* DBEdit2 = nullptr;        // paying bank
    TSpeedButton* SpeedButton6 = nullptr;  // "Pesquisa Banco"
    TSpeedButton* SpeedButton7 = nullptr;  // "Cadastrar Bancos"
    TDBText* DBText1 = nullptr;        // paying bank's name
    TSpeedButton* B_AtualizaCadForn = nullptr;
    TSpeedButton* B_Leitor = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet *TabBradesco = nullptr, *TabHSBC = nullptr, *TabBrasil = nullptr, *TabReal = nullptr, *TabUnibanco = nullptr,
              *TabCitibank = nullptr, *TabItau = nullptr, *TabSantander = nullptr, *TabBradescoCNAB240 = nullptr,
              *TbSSicoob = nullptr, *tabSofisa = nullptr, *tabBanrisul = nullptr, *tabSafra = nullptr;
    TTabSheet* TabPix = nullptr;       // the PIX page of the CNAB 240 Bradesco tab
    TComboBox* dbFormaLancamento = nullptr;  // the Banco do Brasil kind box

    // The paying bank's payment-file layout; kept from one showing to the next until the
    // row in edit state or the paying-bank field sets it again.
    QString leiaute_pagfor;
    // The supplier's bank as it was shown or as a document-bank field last proposed it.
    double NovoCodBanco = 0;
    // The kind that the insert-time defaults of some tabs last applied.
    QString V_ModalidadePagamento;

    // ---- the serial bar-code reader ----
    // The port as the form sets it until the station's parameter row applies.
    TComPort ComPortLeitor;
    // One line of the reader, ended by carriage return and line feed.
    TComDataPacket ComDataPacketLeitor;
    // The reader's row of NORVA_PCP.PARAMETRO_BALANCA for the company and workstation.
    TQuery Q_ParametroPerifericos{kDataBase};
    // The connection lights of the bar-code pages; each sets the label beside it.
    TComLed ComLed1, ComLed2, ComLed3, ComLed4, ComLed5, ComLed6, ComLed7, ComLed8, ComLed9, ComLed10, ComLed11, ComLed12,
        ComLed13, ComLed14, ComLedSicoob, ComLedCtoSicoob;
    // Reads the station's row, applies it and opens the port; a failure is shown and the
    // window goes on without the reader.
    void ConfiguraLeitor();
    // A line of the reader becomes the text of the bar-code edit of the row's bank and kind.
    void ComDataPacketLeitorPacket(TComDataPacket& Sender, const QString& Packet);
    // The port settings dialog.
    void B_LeitorClick(TObject* Sender);
    // A light changed: the label beside it follows.
    void ComLedChange(TComLed& Sender, bool AState);
    // A light by name; nullptr for another name.
    TComLed* LuzLeitor(const QString& nome);

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void Grava() override;
    // The pages, panels, captions and defaults of the row's bank and kind of payment.
    void ConfiguraModalidade();
    // Applies a list of set-up actions to the window's components by name.
    void AplicaAcoesModalidade(const TAcoesModalidade& acoes);
    // ---- boletos ----
    void SetarCodBarraBoleto();
    void MontaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    QString LinhaDigitavelParaCodigoBarra(const QString& linha) const;
    // The bank's default bar-code type; 0 when it has none.
    double TipoCodBarPadrao(double banco) const;
    // Bar code ("B") or typed line (anything else) on the accounts-and-taxes page.
    void HabilitaLayoutContasTributos(const QString& modo);
    // The Citibank branch's name.
    void dbeFilialCitiBankExit(TObject* Sender);
    void psqFilialCitiBankClick(TObject* Sender);
    // The kind choosers of the fixed-list banks.
    void dbFormaLancamentoRealChange(TObject* Sender);
    void dbFormaLancamentoUnbChange(TObject* Sender);
    void dbFormaLancamentoCtbChange(TObject* Sender);
    void dbFormaLancamentoItauChange(TObject* Sender);
    void dbFormaLancamentoSantanderChange(TObject* Sender);
    void DBCBFormaLancamentoBradescoChange(TObject* Sender);
    void TabBrasilShow(TObject* Sender);
    void TabRealShow(TObject* Sender);
    void TabCreditoCCBBShow(TObject* Sender);
    void cadBancoClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton36Click(TObject* Sender);
    void Q_GridBeforeInsert(TDataSet* DataSet);
    void Q_GridBeforeScroll(TDataSet* DataSet);
    void Q_GridAfterScroll(TDataSet* DataSet);
    void MostraTabBanco();
    // Reopens the four per-bank look-up lists for the row's paying bank.
    void AbreConsultasBanco();
    void DBEdit2Exit(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SpeedButton6Click(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void AjustaModalidadeBB();
    void B_AtualizaCadFornClick(TObject* Sender);
    void AtualizaContaFornecedor();
    // The tab of a bank by its name in the window.
    TTabSheet* AbaBanco(const QString& nome) const;
    // A component of the window by name and class; raises when there is none.
    template <class T> T& Controle(const QString& nome) const
    {
        T* c = dynamic_cast<T*>(const_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(this)->FindComponent(nome));
        if (!c) throw Exception(QStringLiteral("%1 não é um componente da janela").arg(nome));
        return *c;
    }
    // The bar-code controls of the row's paying bank; nullptr for a bank without them.
    const TMembroBoletoModalidade* MembroBoleto() const;
    // The bar-code controls whose type field is `tipo`; nullptr for another name.
    const TMembroBoletoModalidade* MembroBoletoPorTipo(const QString& tipo) const;
    // ---- tax payments ----
    // The payment code left: its key and description from the INSS payment parameters.
    void CodigoPagamentoExit();
    void CodigoPagamentoPesquisa(TControl& campo);
    // The GPS list of the Unibanco tax page: result column `coluna` into `destino`.
    void PesquisaGPSUnb(const QString& campo, int coluna, const char* destino);
    // An FGTS box changed: a new FGTS row's taxpayer is type 2; the set-up again.
    void PagamentoFGTSChange();
    // ---- PIX keys ----
    // A key type chosen: the key's length limit (Itaú also empties the key).
    void TipoChavePixChange(const TChavePixModalidade& c, int item);
    // Leaving a key: its type's check, then the key in upper case.
    void ChavePixExit(const TChavePixModalidade& c);
    // The exit check of the key, on the paying bank's key tab (a bank without one: on the
    // record's key kind and key); a refusal shows its message and aborts.
    void ConfereChavePixRegistro();
    // Banrisul: the supplier's account open for a PIX by bank data, locked for a key.
    void ckb_Banrisul_tipo_chave_pixClick(TObject* Sender);
    // Banrisul and Safra clearing house: PIX only for the PIX transfer kind.
    void rgpBanrisulCamaraCompensacaoClick(TObject* Sender);
    // ---- the accounts-and-taxes pages ----
    void CodigoBarraContasTributosExit(const TContasTributosModalidade& m);
    // One of the four typed-line blocks (0 to 3) left.
    void BlocoContasTributosExit(const TContasTributosModalidade& m, int bloco);
    // The payable title's issue date (no due date before it).
    TDateTime EmissaoTituloModalidade() const;
    // ---- the older Bradesco and HSBC tabs ----
    // The pages of the visible one of the two by the row's kind (the window's showing).
    void ArranjaAbasAntigas();
    TEntradaAbaAntigaModalidade EntradaAbaAntiga() const;
    // A favoured party's name typed: a person until the user picks a company.
    void DBEdit32Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void cxDBRadioGroup10Exit(TObject* Sender);
    void AdrockDBDateTimeEdit4Exit(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    // ---- the supplier-bank fields ----
    // Leaving a credit page's bank field (the account's bank) / a settlement page's (the document's).
    void BancoCreditoExit(const TBancoCreditoModalidade& b);
    void BancoDocumentoExit(const TBancoDocumentoModalidade& b);
    // The exit handling of a bank field of either family, by its name.
    void SaiBancoFornecedor(const QString& campo);
    // The bank look-up beside a bank field; a picked bank goes to CODIGO_BANCO_FORNECEDOR and `saida` runs.
    void PesquisaBancoFornecedor(TControl& campo, const std::function<void()>& saida);

private:
    // FormShow, in its order.
    void PropoeContaFornecedor();
    void LimpaContaPix();
    void LimpaEntradasCodigoBarra();
    void TravaNotaFechada();
    void TravaContaFavorecido();
    // DBEdit2Exit: the supplier's bank proposed for the row.
    void PropoeBancoFornecedor();
    // The stored row's supplier bank, else the supplier's, else its entity's first active
    // account's; nothing when the title is not found.
    std::optional<Variant> BancoFornecedorProposto() const;
    // A fixed-list kind chooser changed.
    void FormaLancamentoChange(const TListaFormasModalidade& lista);
    void LigaEventosFormas();
    void EscondeAbasBanco();
    // The bank tabs' descriptions and their handlers.
    void LeDescricoesBancos();
    void LigaEventosBoleto();
    void LigaEventosBancos();
    void LigaEventosBancoFornecedor();
    void LigaEventosAbasAntigas();
    void LigaEventosContasTributos();
    void LigaEventosChavePix();
    void LigaEventosTributos();
    // ConfiguraModalidade, step 3.
    void AplicaDefaultsFavorecido(const TEntradaModalidade& e);
    TEntradaModalidade EntradaModalidade() const;
    // The bar-code field of a bank is left / Enter is pressed in it.
    void CodigoBarraExit(const TMembroBoletoModalidade& m);
    void CodigoBarraKeyDown(const TMembroBoletoModalidade& m, Word& Key);
    void TipoCodBarExit(const TMembroBoletoModalidade& m);
    void TipoCodBarPesquisa(const TMembroBoletoModalidade& m);
    void LayoutBoletoClick(const TMembroBoletoModalidade& m);
    TQuery& Registro() const { return *MainTable; }
    void PreparaLeitor();
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

// The statements of the bank tabs' set-up and bar codes, for the stand-in check.
QStringList SentencasConfiguraModalidade();
// The reader's statement.
QStringList SentencasLeitorModalidade();
// The supplier-bank look-up.
QStringList SentencasBancoFornecedorModalidade();
// The INSS payment-code look-up.
QStringList SentencasAbasAntigasModalidade();
// The tax pages' payment-code statements and the GPS list.
QStringList SentencasTributoModalidade();

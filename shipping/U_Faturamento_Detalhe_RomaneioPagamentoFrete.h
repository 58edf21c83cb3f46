/*
 * Declares a form that borrows its payment row and owns everything around it. The row lives in the
 * editor, reached through Linha, while the lookup and child queries are members here. Each query
 * is paired with a data source, and the two child sets add an update object for their write
 * statements. Widget pointers start null and are bound by the constructor, which also connects the
 * public handlers to their events.
 */
#pragma once
// TF_Faturamento_Detalhe_RomaneioPagamentoFrete ("Detalhes Pagamento de Frete"): one
// freight payment of a load list, edited on the load-list editor's Q_PagamentoFrete,
// with its payment components and its term instalments. It does not close while the
// components, the instalments and the advance disagree with the contract value.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Faturamento_Detalhe_Romaneio;
class TDBEdit;
class TDBText;
class TDBCheckBox;
class TDBLookupComboBox;
class TPageControl;
class TTabSheet;
class TSpeedButton;
class TcxGridDBTableView;

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
    NF_CLASS(TF_Faturamento_Detalhe_RomaneioPagamentoFrete, TF_DetailGrid5)
public:
    TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner, TF_Faturamento_Detalhe_Romaneio* editor);

    // Not owned, and it has to outlive the form, whose fields are bound to its data source.
    TF_Faturamento_Detalhe_Romaneio* Editor = nullptr;
    TDBEdit* edtResponsavel = nullptr;       // ID_RESPONSAVEL_PAGAMENTO
    TSpeedButton* btnResponsavel = nullptr;
    TDBText* txtFantasia = nullptr;
    TDBLookupComboBox* cmbTipoPagamento = nullptr;
    TDBEdit* edtValorTotalFrete = nullptr;
    TDBEdit* edtCnpjIpef = nullptr;
    TDBEdit* edtBanco = nullptr;
    TSpeedButton* btnBanco = nullptr;
    TDBText* txtNomeBanco = nullptr;
    TDBEdit* edtAgencia = nullptr;
    TDBEdit* edtDigito = nullptr;
    TDBEdit* edtChavePix = nullptr;
    TDBEdit* edtValorContrato = nullptr;
    TDBEdit* edtValorAdiantamento = nullptr;
    TDBCheckBox* chkAltoDesempenho = nullptr;
    TDBCheckBox* chkPermiteAntecipar = nullptr;
    TDBLookupComboBox* cmbAntecipacao = nullptr;
    TPageControl* pgcPagamento = nullptr;
    TTabSheet* TabComponentes = nullptr;     // "Componentes do Pagamento do Frete"
    TTabSheet* TabPrazo = nullptr;           // "Informações do Pagamento a Prazo"
    TcxGridDBTableView* viewComponentes = nullptr;
    TcxGridDBTableView* viewPrazo = nullptr;
    TSpeedButton* btnAddComponente = nullptr;
    TSpeedButton* btnModComponente = nullptr;
    TSpeedButton* btnExcComponente = nullptr;
    TSpeedButton* btnAddParcela = nullptr;
    TSpeedButton* btnModParcela = nullptr;
    TSpeedButton* btnExcParcela = nullptr;

    TQuery Q_TipoPagamento{kDataBase};
    TDataSource DS_TipoPagamento;
    TQuery Q_Antecipacao{kDataBase};
    TDataSource DS_Antecipacao;
    // Members are destroyed in reverse order, so the data source goes first, then the update
    // object, then the query they refer to. Keep this order when adding another set.
    TQuery Q_Componentes{kDataBase};
    TUpdateSQL Upd_Componentes;
    TDataSource DS_Componentes;
    TQuery Q_Prazo{kDataBase};
    TUpdateSQL Upd_Prazo;
    TDataSource DS_Prazo;

    void FormShow(TObject* Sender) override;
    // Not an override: it is reached through the OnCloseQuery event. It only ever sets CanClose to
    // false and otherwise leaves the value it was given.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void edtResponsavelExit(TObject* Sender);
    void btnResponsavelClick(TObject* Sender);
    void edtBancoExit(TObject* Sender);
    void btnBancoClick(TObject* Sender);
    void GrupoBancoExit(TObject* Sender);     // bank, agency or digit left
    void edtCnpjIpefExit(TObject* Sender);
    void TipoPagamentoAlterado(TObject* Sender);
    // saindoDoCampo is true only when the user leaves the advance field, and it is what permits
    // moving the focus.
    void RegraAdiantamento(bool saindoDoCampo);
    void Q_ComponentesAfterInsert(TDataSet* DataSet);
    void Q_ComponentesBeforePost(TDataSet* DataSet);
    void Q_PrazoAfterInsert(TDataSet* DataSet);
    void Q_PrazoBeforePost(TDataSet* DataSet);
    void btnAddComponenteClick(TObject* Sender);
    void btnModComponenteClick(TObject* Sender);
    void btnExcComponenteClick(TObject* Sender);
    void btnAddParcelaClick(TObject* Sender);
    void btnModParcelaClick(TObject* Sender);
    void btnExcParcelaClick(TObject* Sender);
    // The payment's key (0 for a row not yet numbered).
    double Pagamento() const;
    static QStringList Comandos();

private:
    // Const, yet it returns a writable reference, so the editor's row can be changed through it.
    TQuery& Linha() const;
    bool Editando() const;
    void AbreFilhos();
    void HabilitaBotoesFilhos();
    void GravaPagamentoEMantemEdicao();
    void HabilitaGrupoBanco();
    void HabilitaCnpj();
};

#pragma once
// TF_Titulo_Pagar: "Título a Pagar", the browser of payable titles and, above all, the
// owner of Q_TituloPagar, the one query through which a payable title is read, created,
// changed and deleted. Its creation creates the title detail (F_Titulo_Pagar_Detalhe),
// which always edits the current row of Q_TituloPagar.
//
// Callers that drive it unseen (the goods-return wizard and the purchase-invoice detail)
// create it, store it in F_Titulo_Pagar, set its public fields and the query's
// parameters (empresa, Usuario, Chave, aberto, liquidado, vencido), open the query,
// insert or position a title, show the detail modally and free the browser:
//
//   * opening with a non-zero Chave yields at most the title with that key (with 1, a
//     near-empty list to insert into) and no status condition;
//   * the new key is in SEQUENCIAL_TITULO_PAGAR right after the insert;
//   * the insert defaults, the checks before posting and the edit step of the record
//     run whoever drives the query;
//   * a saved new title stays the current row; after a cancelled insert the row that
//     was current before is current again;
//   * the query returns a title only to a user who may see it (species of the user,
//     own titles only for a restricted user).
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Component.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

class TF_Titulo_Pagar_Detalhe;
class TDBLookupComboBox;
class TComboBox;
class TEdit;
class TRadioButton;
class TCheckBox;
class TDBGrid;
class TSpeedButton;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    NF_CLASS(TF_Titulo_Pagar, TF_EntryGrid2)
public:
    explicit TF_Titulo_Pagar(TComponent* owner);
    ~TF_Titulo_Pagar() override;

    // ---- public fields (zero, false or empty at creation) ----
    int utiliza_devolucao = 0;       // 1 while a title is entered for a goods return
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    bool titulo = false;             // a title is being added for a purchase invoice
    QString v_origem;                // "O" lets a deletion skip the origin check
    QString sql_titulo_pagar;        // the search as the form holds it

    // ---- data ----
    TQuery Q_TituloPagar{kDataBase};
    TQuery Q_Empresa{kDataBase};
    TQuery Q_BloqueiaAlteracaoTitulo{kDataBase};
    TQuery Q_Ocorrencias{kDataBase};
    TQuery Q_ValidaEmpresa{kDataBase};
    TUpdateSQL UpdateSQL1;
    TDataSource DS_TituloPagar;
    TDataSource DS_Empresa;

    // ---- filter panel, grid, tool bar ----
    TDBLookupComboBox* Combo_Empresa = nullptr;
    TComboBox* ComboBox1 = nullptr;   // field
    TComboBox* ComboBox2 = nullptr;   // operator
    TEdit* Word_Search = nullptr;
    TRadioButton* RadioMaiuscula = nullptr;
    TRadioButton* RadioMinuscula = nullptr;
    TRadioButton* RadioIdentico = nullptr;
    TSpeedButton* B_Pesquisa = nullptr;
    TCheckBox* CheckBox1 = nullptr;   // Abertos
    TCheckBox* CheckBox2 = nullptr;   // Liquidados
    TCheckBox* CheckBox3 = nullptr;   // Vencidos
    TCheckBox* CheckBox4 = nullptr;   // PagFor
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* B_Recibo = nullptr;
    TSpeedButton* B_SolicitacaoCheque = nullptr;

    // ---- screen ----
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, int& Key);
    void B_PesquisaClick(TObject* Sender);
    void Combo_EmpresaCloseUp(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    // The listing of the titles on screen (only from the print button).
    void B_PrintClick(TObject* Sender) override;
    // The payment receipts of the selected titles (the payment-date prompt's command).
    void B_ReciboClick(TObject* Sender);
    // The cheque request of the selected titles; they are marked once it printed.
    void B_SolicitacaoChequeClick(TObject* Sender);
    std::unique_ptr<TppReport> ppRelatorio;
    void MontaRelatorio();
    // The colour of a grid row: red for an unsettled title due before today, blue for any
    // other unsettled title, clNone (the grid's own) for a settled one.
    static TColor CorLinha(const TDataSet& titulo, TDateTime hoje);
    // Cells in the row's colour, white when selected in the focused grid; the "PagFor"
    // column (10) a box ticked while the title waits in an electronic payment file.
    void DBGrid1DrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void DBGrid1MouseUp(TObject* Sender);
    TBitmap CaixaVazia, CaixaMarcada;   // the two 13 x 13 pictures of the "PagFor" column

    // ---- the search (completed before every opening of Q_TituloPagar) ----
    void Q_TituloPagarBeforeOpen(TDataSet* DataSet);
    void Q_TituloPagarAfterOpen(TDataSet* DataSet);
    void Q_TituloPagarAfterScroll(TDataSet* DataSet);
    bool RestringeTitulosUsuario();
    void AplicaOperadorPesquisa(const QString& marcador, const QString& operador);
    // The typed word as the search binds it (case, trimming, wildcards).
    QString ValorPesquisa() const;

    // ---- the record (insert defaults, checks before posting, edit, delete) ----
    void Q_TituloPagarAfterInsert(TDataSet* DataSet);
    void Q_TituloPagarBeforePost(TDataSet* DataSet);
    void Q_TituloPagarAfterPost(TDataSet* DataSet);
    void Q_TituloPagarAfterEdit(TDataSet* DataSet);
    void Q_TituloPagarBeforeDelete(TDataSet* DataSet);
    void AjustaTipoDesconto();
    int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(TQuery& titulo);
    bool habilitarDataEmissao(TDataSet& DataSet);
    // One audit row in NORVA.LOG_NORVA when ativa_log_auditoria is 0; the text is emptied.
    void Registra_Log_Norva(QString& log, const QString& Action, const QString& Form);

private:
    void CriaConsultas();
    void VinculaFiltros();
    void LigaEventos();
    void DefaultsNotaEntrada();
    void AjustaOrigens();
    QString DescricaoTitulo(bool comChave) const;
};

extern TFormSlot<TF_Titulo_Pagar> F_Titulo_Pagar;

// The origin letters of a payable title in the order the detail's origin choice lists
// them ('C' only with utiliza_academico = 1).
QStringList OrigensTituloPagar(bool academico);

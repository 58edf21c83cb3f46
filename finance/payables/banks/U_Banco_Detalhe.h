#pragma once
// TF_Banco_Detalhe ("Detalhes do Banco"): the record editor of the bank browser TF_Banco.
// Its controls edit the browser's current bank through the browser's DS_Banco: the header
// (code, name, home page, correspondent), the supplier-payment file settings, the cheque
// print layout (one dialog per printed item), and the bank's lists, each a cached-update
// query reopened for the bank at every show: bar-code types (Q_TipoCodBar, edited by
// TF_TipoCodBar, copied by TF_Copia_Config_Boleto), financial products
// (Q_ProdutoFinanceiro, written at once) and statement histories (Q_HistConcBanco, edited
// by TF_Banco_Detalhe_Extrato_Bancario).
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TButton;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TColumn;
class TPageControl;
class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Banco_Detalhe, TF_DetailGrid2)
public:
    // `bancos`: the browser's data source of its bank rows.
    TF_Banco_Detalhe(TComponent* owner, TDataSource& bancos);

    TDataSource& DS_Banco;
    TDBEdit* DBEdit1 = nullptr;       // "Banco", CODIGO_BANCO
    TDBEdit* DBEdit2 = nullptr;       // "Nome"
    TDBEdit* DBEdit3 = nullptr;       // "Página Web"
    TDBCheckBox* DBCheckBox1 = nullptr;  // "Banco Correspondente"
    TPageControl* PageControl1 = nullptr;
    TDBComboBox* DBComboBox1 = nullptr;  // "Leiaute"
    TDBEdit* edtCodigoISPB = nullptr;
    TButton* b_valor = nullptr;
    TButton* b_extenso1 = nullptr;
    TButton* b_extenso2 = nullptr;
    TButton* b_nominal = nullptr;
    TButton* b_cidade = nullptr;
    TButton* b_ano = nullptr;
    TButton* btVencimento = nullptr;

    // Bar-code types.
    TDBGrid* DBGrid1 = nullptr;
    TButton* bt_AdicionaTpCodBar = nullptr;
    TButton* bt_ModificaTpCodBar = nullptr;
    TButton* bt_ExcluirTpCodBar = nullptr;
    TButton* b_copiaTpCodBar = nullptr;
    TMenuItem* Adiciona2 = nullptr;
    TMenuItem* Modifica2 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TMenuItem* Cpia1 = nullptr;
    TQuery Q_TipoCodBar{kDataBase};
    TUpdateSQL Upd_TipoCodBar;
    TDataSource DS_TipoCodBar;
    TF_TipoCodBar* F_TipoCodBar = nullptr;

    // Financial products.
    TDBGrid* DBGrid2 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;  // adds a product
    TSpeedButton* SpeedButton4 = nullptr;  // removes one
    TQuery Q_ProdutoFinanceiro{kDataBase};
    TUpdateSQL Upd_ProdutoFinanceiro;
    TDataSource DS_ProdutoFinanceiro;

    // Statement histories.
    TDBGrid* DBGrid3 = nullptr;
    TButton* b_adiciona = nullptr;
    TButton* b_modifica = nullptr;
    TButton* b_exclui = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TMenuItem* MenuItem2 = nullptr;
    TMenuItem* MenuItem3 = nullptr;
    TQuery Q_HistConcBanco{kDataBase};
    TUpdateSQL Upd_HistConcBanco;
    TDataSource DS_HistConcBanco;
    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

    // True when an account of the bank (or the account it corresponds for) has a boleto
    // homologation.
    bool BancoHomologado(double codigoBanco);
    // Opens (true) or locks the code, name and correspondent controls.
    void HabilitaDadosBanco(bool habilita);
    // True when another type of the bank than `idTipoCodBar` is already its default.
    bool ExisteTipoCodBarPadrao(double codigoBanco, double idTipoCodBar);

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void DBEdit1Exit(TObject* Sender);
    void edtCodigoISPBChange(TObject* Sender);
    void edtCodigoISPBKeyPress(TObject* Sender, QChar& Key);

    void bt_AdicionaTpCodBarClick(TObject* Sender);
    void bt_ModificaTpCodBarClick(TObject* Sender);
    void bt_ExcluirTpCodBarClick(TObject* Sender);
    void b_copiaTpCodBarClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1TitleClik(TColumn* Column);
    void DBGrid1DrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State);
    void Adiciona2Click(TObject* Sender);
    void Modifica2Click(TObject* Sender);
    void Exclui2Click(TObject* Sender);
    void Cpia1Click(TObject* Sender);
    void Q_TipoCodBarAfterInsert(TDataSet* DataSet);
    void Q_TipoCodBarBeforePost(TDataSet* DataSet);

    void SpeedButton2Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void Q_ProdutoFinanceiroAfterInsert(TDataSet* DataSet);
    void Q_ProdutoFinanceiroAfterPost(TDataSet* DataSet);
    void Q_ProdutoFinanceiroAfterDelete(TDataSet* DataSet);

    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void MenuItem1Click(TObject* Sender) { b_adiciona->Click(); }
    void MenuItem2Click(TObject* Sender) { b_modifica->Click(); }
    void MenuItem3Click(TObject* Sender) { b_exclui->Click(); }
    void DBGrid3DblClick(TObject* Sender) { b_modifica->Click(); }
    void DBGrid3TitleClick(TColumn* Column);
    void Q_HistConcBancoAfterInsert(TDataSet* DataSet);
    void Q_HistConcBancoBeforePost(TDataSet* DataSet);

    void b_valorClick(TObject* Sender);
    void b_extenso1Click(TObject* Sender);
    void b_extenso2Click(TObject* Sender);
    void b_nominalClick(TObject* Sender);
    void b_cidadeClick(TObject* Sender);
    void b_anoClick(TObject* Sender);
    void btVencimentoClick(TObject* Sender);

private:
    // The bank row saved when it is being typed, and left in edit, so that a list row
    // finds its bank stored.
    void GravaBancoEmEdicao();
    // The bank in browse state goes into edit.
    void EditaBanco();
    // The list reopened for the current bank.
    void ReabreLista(TQuery& lista);
    // Shows one cheque-item dialog modally and releases it.
    template <class Dialogo> void MostraDialogoCheque();
    // The product links written as soon as they change.
    void GravaProdutos();
};

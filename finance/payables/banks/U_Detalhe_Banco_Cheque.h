#pragma once
// The cheque print layout of a bank: one small dialog per printed item of the cheque
// mock-up on the bank editor's tab "Cheque". Each edits the line ("Linha") and column
// ("Coluna") where its item starts, on the bank row the editor holds (the browser's
// DS_Banco); the values reach the database when the bank is saved.
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

class TcxDBSpinEdit;
class TDBEdit;
class TDBLookupComboBox;

// What the seven dialogs share: the two spin edits and the exit that keeps a value
// being typed.
class TDetalheBancoChequeItem : public TF_Single_Form {
    NF_CLASS(TDetalheBancoChequeItem, TF_Single_Form)
public:
    TcxDBSpinEdit* edtLinha = nullptr;
    TcxDBSpinEdit* edtColuna = nullptr;

    void FormShow(TObject* Sender) override;
    // The focused control is left first, so that its value reaches the bank row.
    void B_SairClick(TObject* Sender) override;

protected:
    TDetalheBancoChequeItem(TComponent* owner, TDataSource& banco);
    // Reads the dialog's description ("U_Detalhe_Banco_Cheque_<item>.dfm") with the bank
    // row as DS_Banco and `outros` beside it, and binds the two spin edits.
    TFormBuilder LeDescricao(const char* descricao, const QString& item, TFormBuilder::Members outros = {});
    TDataSource& banco_;
};

class TF_Detalhe_Banco_Cheque_Valores : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Valores, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Valores(TComponent* owner, TDataSource& banco);
};

class TF_Detalhe_Banco_Cheque_Extenso : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Extenso, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner, TDataSource& banco);
};

class TF_Detalhe_Banco_Cheque_Extenso2 : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Extenso2, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner, TDataSource& banco);
};

class TF_Detalhe_Banco_Cheque_Nominal : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Nominal, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner, TDataSource& banco);
};

class TF_Detalhe_Banco_Cheque_Data : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Data, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Data(TComponent* owner, TDataSource& banco);
};

// The year, with how many digits it is printed ("Qtd. Caracteres").
class TF_Detalhe_Banco_Cheque_Ano : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Ano, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TDataSource& banco);
    TQuery Q_Ano{kDataBase};
    TDataSource DS_Ano;
    TDBLookupComboBox* cbQtdCaracteres = nullptr;
    void FormShow(TObject* Sender) override;
};

// The due date of a post-dated cheque, with the text printed before it.
class TF_Detalhe_Banco_Cheque_Vencimento : public TDetalheBancoChequeItem {
    NF_CLASS(TF_Detalhe_Banco_Cheque_Vencimento, TDetalheBancoChequeItem)
public:
    TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TDataSource& banco);
    TDBEdit* edtDescricao = nullptr;
    // This dialog has no show of its own: the focus stays where the base puts it.
    void FormShow(TObject* Sender) override { TF_Single_Form::FormShow(Sender); }
};

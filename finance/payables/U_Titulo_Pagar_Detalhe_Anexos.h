#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos: "Título Pagar Detalhe Anexos", the dialog of the payable-
// title detail that adds or changes one attached file of the title (a row of the detail's
// Q_TituloPagarAnexos): the file chosen and its description. The bytes are stored after
// the row, and only when a file was chosen in this use of the dialog.
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: "Titulo Pagar Detalhe Anexos Nota Entrada",
// the read-only list of every file of a purchase invoice: its own and those of its titles.
#include "framework/bases/C_DetailGrid5.h"
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBEdit;
class TDBMemo;
class TDBGrid;
class TSpeedButton;
class TOpenDialog;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid5)
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    QString arquivoAnexado;  // full path of the file chosen in this use; empty when none
    TDataSource DS_TituloPagarAnexos;
    TDBEdit* edtArquivo = nullptr;
    TSpeedButton* B_Anexo = nullptr;
    TDBMemo* edtDescricao = nullptr;
    TOpenDialog* OpenDialogAnexo = nullptr;

    void FormShow(TObject* Sender) override;
    void B_AnexoClick(TObject* Sender);
    void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_NovoClick(TObject* Sender) override;
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, TF_Single_Form)
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    TQuery Q_NotaEntradaAnexos{kDataBase};
    TDataSource DS_NotaEntradaAnexos;
    TDBGrid* cxGridAnexos = nullptr;
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
    static QStringList Sentencas();
};

// The files written for the desktop to open while the detail is open: each one opened is
// a new file of the user's private temporary folder, removed when the detail closes.
namespace AnexosTituloPagar {
// Reads the row's name and bytes with the statement (key bound as :chave), writes them
// safely and hands the file to the desktop.
void Abre(const QString& sql, const char* chave, const Variant& valor);
// Removes what this session wrote.
void RemoveAbertos();
QString Pasta();
} // namespace AnexosTituloPagar

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;
extern TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;

#pragma once
// TF_Nota_Entrada_Detalhe_Anexos_Novo: "Detalhes Anexos", one file attached to the invoice (a row
// of the detail window's Q_NotaEntradaAnexos): the file chosen and its description. The
// purchase-invoice detail window creates it with itself, without owner, into
// F_Nota_Entrada_Detalhe_Anexos_Novo, opens it with NovoRegistro or AlteraRegistro on
// Q_NotaEntradaAnexos and releases it when it goes. The row keeps the file's name; the window
// stores the bytes of the file chosen in this use (arquivoAnexado) after the row is posted.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/DataSet.h"

class TDBEdit;
class TDBMemo;
class TSpeedButton;
class TOpenDialog;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Anexos_Novo() override;

    QString arquivoAnexado;            // full path of the file chosen since the last show; empty when none
    TDataSource DS_NotaEntradaAnexos;  // on the caller's query while shown
    TDBEdit* edtArquivo = nullptr;     // "Arquivo", NOME_ARQUIVO, read only
    TSpeedButton* B_Anexo = nullptr;
    TDBMemo* edtDescricao = nullptr;   // "Descrição"
    TOpenDialog* OpenDialogAnexo = nullptr;

    void FormShow(TObject* Sender) override;
    void B_AnexoClick(TObject* Sender);
    void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_NovoClick(TObject* Sender) override;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

#pragma once
// TF_Nota_Entrada_Detalhe_Titulos_Compensacao: "Adicionar Títulos a Receber", the customer's
// open receivable titles that a purchase invoice may offset. The adding of titles creates it
// for one use: it sets the caption, the invoice key and the list's parameters, opens the list,
// shows it when the list has titles, reads InseriuCompensacao and releases it. The marks live
// only in the dialog's list; OK writes one offset row per marked title.
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TcxGridDBTableView;
class TGroupBox;

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TF_Single_Form {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Titulos_Compensacao, TF_Single_Form)
public:
    explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() override;

    double vSequencialNotaEntrada = 0;
    bool InseriuCompensacao = false;

    // Parameters CODIGO_CLIENTE, CODIGO_EMPRESA, MOEDA; SEQUENCIAL_NOTA_ENTRADA is taken from
    // vSequencialNotaEntrada before each opening.
    TQuery Q_Titulo_Compensacao{kDataBase};
    TDataSource DS_Titulo_Compensacao;
    TSpeedButton* btnAdiciona = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TcxGridDBTableView* view_Titulo = nullptr;
    TSpeedButton* b_MarcarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_InverterSelecao = nullptr;

    void FormShow(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void btnAdicionaClick(TObject* Sender);
    // Every listed title marked (1) or unmarked (0).
    void MarcaTodos(int valor);
    void InverteSelecao();
    int ContaSelecionados();

private:
    template <class F> void PercorreLista(F f);
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> F_Nota_Entrada_Detalhe_Titulos_Compensacao;

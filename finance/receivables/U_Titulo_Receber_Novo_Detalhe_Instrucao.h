#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Instrucao ("Detalhes Instrução"): the record editor of
// one charging instruction of the title in the title window. Its record is the
// window's Q_Instrucao (every control on DSQ_Instrucao_Titulo); a saved instruction
// only takes a new observation. The window creates it with itself and sets its
// OnCommit to RecarregaLinhaTitulo before each use.
#include "framework/bases/C_DetailGrid2.h"

class TF_Titulo_Receber_Novo_Detalhe;
class TDBEdit;
class TDBText;
class TDBMemo;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_DetailGrid2)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe& detalhe);

    TDBEdit* DBEdit3 = nullptr;     // DATA
    TDBEdit* DBEdit1 = nullptr;     // CODIGO_INSTRUCAO_COBRANCA
    TSpeedButton* b_instrucao = nullptr;
    TDBText* DBText1 = nullptr;     // DESCRICAO
    TDBEdit* DBEdit2 = nullptr;     // COMPLEMENTO
    TDBMemo* DBMemo1 = nullptr;     // OBSERVACAO
    int tem_complemento = 0;

    void FormShow(TObject* Sender) override;
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_instrucaoClick(TObject* Sender);
    void B_NovoClick(TObject* Sender) override;

private:
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

#pragma once
// TF_Titulo_Receber_Novo_Observacao_Instrucao ("Observação Instrução"): the whole
// observation of the instruction current on the title window's "Instruções" page, read
// only; a long one scrolls.
#include "framework/bases/C_Filter.h"

class TDataSource;
class TDBMemo;

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    NF_CLASS(TF_Titulo_Receber_Novo_Observacao_Instrucao, TFilter)
public:
    // `instrucoes`: the title window's DSQ_Instrucao_Titulo.
    TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, TDataSource& instrucoes);
    TDBMemo* DBMemo1 = nullptr;
    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override { ModalResult(mrOk); }
};

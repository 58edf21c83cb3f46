#pragma once
// TF_Acompanhamento_Titulo_Receber: "Acompanhamento de Cobrança", the editor of one
// collection comment of a title, on the title window's comment data source; the window
// drives it with NovoRegistro / AlteraRegistro / ExcluiRegistro on its Q_Comentario.
#include "framework/bases/C_DetailGrid5.h"

class TDataSource;
class TDBMemo;
class TDBDateEdit;
class TCheckBox;
class TLabel;

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    NF_CLASS(TF_Acompanhamento_Titulo_Receber, TF_DetailGrid5)
public:
    TF_Acompanhamento_Titulo_Receber(TComponent* owner, TDataSource& comentarios);

    TLabel* lbComentarios = nullptr;
    TDBMemo* DBRichComentario = nullptr;
    TCheckBox* cbProxAcompanhamento = nullptr;
    TDBDateEdit* DBEDATA_PROX_OCORRENCIA = nullptr;

    void FormShow(TObject* Sender) override;
    void cbProxAcompanhamentoClick(TObject* Sender);

private:
    void HabilitaData(bool habilita);
};

#pragma once
// TF_Config_Boleto: "Detalhes Pagamento Eletrônico", one layout line of a bank's bar-code
// type (which characters of a typed bar code or digitable line fill which column of a
// payable's payment modality), on the bar-code type editor's lines query.
#include "framework/bases/C_DetailGrid2.h"

class TDBEdit;
class TDBRadioGroup;
class TDataSource;

class TF_Config_Boleto : public TF_DetailGrid2 {
    NF_CLASS(TF_Config_Boleto, TF_DetailGrid2)
public:
    TF_Config_Boleto(TComponent* owner, TDataSource& linhas);

    TDBEdit* edtOrdem = nullptr;
    TDBEdit* edtNomeCampo = nullptr;   // "Campo"
    TSpeedButton* btnNomeCampo = nullptr;  // "Pesquisa Proprietário"
    TDBEdit* edtDescricao = nullptr;
    TDBEdit* edtPosicao = nullptr;
    TDBEdit* edtTamanho = nullptr;
    TDBRadioGroup* rgTipo = nullptr;   // " Tipo ": 0 "Código Barra", 1 "Linha Digitável"

    // Leaving "Campo": an unknown column only warns; a new line without a description
    // takes the field name.
    void edtNomeCampoExit(TObject* Sender);
    // "Pesquisa Proprietário" (F3 in "Campo"): the modality's column names.
    void btnNomeCampoClick(TObject* Sender);
};

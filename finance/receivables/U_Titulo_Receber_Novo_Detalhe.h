#pragma once
// TF_Titulo_Receber_Novo_Detalhe: "Detalhes do Título a Receber", the record editor of
// one receivable title on the titles screen's Q_Titulo_Receber.
#include "framework/bases/C_DetailGrid2.h"
#include <functional>

class TF_Titulo_Receber_Novo;
class TDBRadioGroup;
class TDBEdit;
class TDataSet;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& tela);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    // ORIGEM: 'D' Diversos, 'P' Previsões, 'F' Faturamento, 'T' Contrato,
    // 'A' Adiantamento, 'O' Conversão.
    TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    TDBEdit* DBEdit_Numero = nullptr;     // NUMERO_TITULO
    TDBEdit* DBEdit_Valor = nullptr;      // VALOR
    TDBEdit* DBEdit_Vencimento = nullptr; // DATA_VENCIMENTO

    // The public flag titulo_devolucao of the running goods-return wizard; no wizard
    // running reads as not set. The wizard's unit installs the reader.
    static std::function<bool()> LeTituloDevolucao;
    static bool titulo_devolucao();

    // True while the invoice entry window (F_Faturamento_Nota_Saida) owns this title's
    // screen: only then may a title of origin "F" be keyed.
    bool EntradaNotaAberta() const;
    void Q_Titulo_ReceberBeforePost(TDataSet* DataSet);
    void FormShow(TObject* Sender) override;

private:
    TF_Titulo_Receber_Novo& tela_;
};

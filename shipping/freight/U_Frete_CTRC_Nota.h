#pragma once
// TF_Frete_CTRC_Nota: "Frete CTRC - Notas Fiscais Transportadas", the small editor of one
// invoice a freight bill carries, on the bill editor's Q_FreteCTRCNota: an NF-e (the
// company's own, chosen from its authorised ones, or another issuer's by its access key)
// or a paper invoice of model 1A with its totals. All invoices of one bill share one
// species.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Fretes_CTRC_Detalhe;
class TDataSource;
class TDBEdit;
class TDBDateEdit;
class TDBCheckBox;
class TDBRadioGroup;
class TLabel;
class TPanel;
class TSpeedButton;

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
    NF_CLASS(TF_Frete_CTRC_Nota, TF_DetailGrid2)
public:
    explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe);
    ~TF_Frete_CTRC_Nota() override;

    TQuery Q_EspecieNota{kDataBase};  // :ID_FRETE_CTRC, :ID_FRETE_CTRC_NOTA
    TQuery Q_ChaveAcesso{kDataBase};  // :numero_documento
    TDataSource* DS_FreteCTRCNota = nullptr;

    TDBRadioGroup* rg_Especie = nullptr;    // "  Espécie  ": "NFe" '55', "NF Modelo 1A" '1A'
    TPanel* pnl_NFe = nullptr;
    TDBCheckBox* cb_Propria = nullptr;      // "Nota Fiscal Própria"
    TPanel* pnl_Propria = nullptr;
    TDBEdit* ed_NumeroPropria = nullptr;
    TSpeedButton* b_NotaPropria = nullptr;
    TLabel* l_Chave = nullptr;
    TPanel* pnl_Terceiros = nullptr;
    TDBEdit* ed_ChaveTerceiros = nullptr;   // "Chave Acesso NFe"
    TPanel* pnl_1A = nullptr;
    TDBDateEdit* ed_DataEmissao = nullptr;
    TDBEdit* ed_CFOP = nullptr;
    TDBEdit* ed_Serie = nullptr;
    TDBEdit* ed_Documento = nullptr;
    TDBEdit* ed_BaseIcms = nullptr;
    TDBEdit* ed_Icms = nullptr;
    TDBEdit* ed_BaseIcmsSt = nullptr;
    TDBEdit* ed_IcmsSt = nullptr;
    TDBEdit* ed_TotalProdutos = nullptr;
    TDBEdit* ed_TotalNF = nullptr;

    void FormShow(TObject* Sender) override;
    // The window's layout for the record's species and own-invoice flag.
    void AplicaLayout();
    // Changing the species starts the invoice's data afresh.
    void EspecieChange();
    void NumeroPropriaExit();
    void b_NotaPropriaClick();
    // Events of the bill editor's carried-invoice query.
    void NovaNota(TDataSet& notas);
    void ValidaNota(TDataSet& notas);

private:
    TF_Fretes_CTRC_Detalhe& detalhe_;
    bool aplicando_ = false;
};

extern TFormSlot<TF_Frete_CTRC_Nota> F_Frete_CTRC_Nota;

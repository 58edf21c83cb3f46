#pragma once
// TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo: "Detalhes Histórico do Equipamento", a
// note on one of the fixed assets the invoice charged (a row of the detail window's
// Q_HistoricoEquip). The purchase-invoice detail window creates it with itself, without owner,
// into F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, opens it with NovoRegistro or
// AlteraRegistro on Q_HistoricoEquip and releases it when it goes. Only an asset charged by an
// item of the invoice (NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA) can be noted.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"

class TDBEdit;
class TDBMemo;
class TDBText;
class TSpeedButton;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() override;

    TDataSource DS_HistoricoEquip; // on the caller's query while shown
    TDBEdit* DBEdit1 = nullptr;    // "Bem", CODIGO_BEM
    TSpeedButton* b_bem = nullptr;
    TDBText* DBText1 = nullptr;    // the asset's DESCRICAO
    TDBMemo* DBMemo1 = nullptr;    // "Observações", OBSERVACOES

    void FormShow(TObject* Sender) override;
    // The assets the invoice's items charged, by description.
    void b_bemClick(TObject* Sender);
    // On every exit, an empty "Bem" too: the asset must be one the invoice's items charged.
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // The invoice whose rows are edited: the key the caller's query was opened with.
    Variant ChaveNota() const;
    static QString SqlPesquisaBem();
    static QString SqlBemDaNota();
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

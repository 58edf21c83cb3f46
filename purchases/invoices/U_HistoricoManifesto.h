#pragma once
// TF_HistoricoManifesto ("Histórico de Manifestação do Destinatário"): the recipient
// manifestation events sent for one access key, newest first, with the reply SEFAZ gave to
// each. The purchase-invoice browser opens it from either tab; from the invoice tab its
// "&Sincronizar" shows, and reads the key's history again.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"

class TcxGrid;
class TcxGridDBTableView;
class TDBMemo;

class TF_HistoricoManifesto : public TF_DetailGrid5 {
    NF_CLASS(TF_HistoricoManifesto, TF_DetailGrid5)
public:
    explicit TF_HistoricoManifesto(TComponent* owner);
    ~TF_HistoricoManifesto() override;

    TQuery Q_Historico{kDataBase};
    TDataSource DS_Historico;
    TcxGrid* grdHistorico = nullptr;
    TcxGridDBTableView* viewHistorico = nullptr;
    TDBMemo* mmRetorno = nullptr;
    // The invoice's species and the company, set when opened from the invoice tab.
    QString Especie;
    double Empresa = 0;

    void B_GravaClick(TObject* Sender) override;
};

#pragma once
// TF_Faturamento_Detalhe_Romaneio_Remessa ("Detalhes Pedidos Remessa Armazenagem"): the
// batches a storage remittance shipped for a load list, read only, grouped by order and
// product with their sums; the caller sets SEQUENCIAL_ROMANEIO of Q_Lotes, opens it and
// shows the dialog modally.
#include "framework/bases/C_Form5.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TcxGridDBTableView;
class TcxGridDBColumn;
class TDBText;

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
    NF_CLASS(TF_Faturamento_Detalhe_Romaneio_Remessa, TF_Single_Form5)
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner = nullptr);

    TcxGridDBTableView* viewLotes = nullptr;
    TcxGridDBColumn* viewLotesPEDIDO = nullptr;     // grouped
    TcxGridDBColumn* viewLotesPRODUTO = nullptr;    // grouped
    TcxGridDBColumn* viewLotesQUANTIDADE = nullptr;
    TcxGridDBColumn* viewLotesPESO = nullptr;
    TDBText* txtPesoTotal = nullptr;
    TDBText* txtQuantidadeTotal = nullptr;
    TDBText* txtPesoMedio = nullptr;
    TQuery Q_Lotes{kDataBase};
    TDataSource DS_Lotes;

    void FormShow(TObject* Sender) override;
    static QString SqlLotes();
};

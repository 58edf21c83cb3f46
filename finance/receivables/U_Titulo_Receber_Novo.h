#pragma once
// TF_Titulo_Receber_Novo: "Títulos a Receber", the receivable-titles browse screen.
// Its creation also creates the title window F_Titulo_Receber_Novo_Detalhe, a record
// editor on Q_Titulo_Receber. Callers set `avulsa`, open Q_Empresa, then open
// Q_Titulo_Receber (parameters empresa, chave, aberto, liquidado, vencido) and either
// insert or change a row and show the title window, or press B_Novo / B_Altera.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Component.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    NF_CLASS(TF_Titulo_Receber_Novo, TF_EntryGrid2)
public:
    explicit TF_Titulo_Receber_Novo(TComponent* owner);
    ~TF_Titulo_Receber_Novo() override;

    int avulsa = 1;          // 0: titles keyed by another screen (billing)
    TQuery Q_Empresa{QStringLiteral("Data_Base")};
    TQuery Q_Titulo_Receber{QStringLiteral("Data_Base")};
    TUpdateSQL Upd_Titulo_Receber;
    TDataSource DS_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void Q_Titulo_ReceberAfterInsert(TDataSet* DataSet);
};

extern TFormSlot<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

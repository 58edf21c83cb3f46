#pragma once
// TF_GerarFrete: generates the road freight bills (CTRC) of the invoices selected on the
// billed-invoice screen, for the billing screen's load list. The selection is read from
// that screen's grid while this window is open, so it stands as the user left it.
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_GerarFrete : public TForm {
    NF_CLASS(TF_GerarFrete, TForm)
public:
    explicit TF_GerarFrete(TComponent* owner = nullptr);
    ~TF_GerarFrete() override;

    // Created on its own (no owner), shown modally and released.
    static void Executa();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* l_Peso = nullptr;
    TLabel* l_Itens = nullptr;
    TButton* b_GerarFrete = nullptr;
    TQuery Q_ParametrosFrete{QStringLiteral("Data_Base")}; // :codigo_empresa
    TQuery Q_PesoNota{QStringLiteral("Data_Base")};        // :sequencial_nota_saida
    TQuery Q_GeraFrete{QStringLiteral("Data_Base")};       // :sequencial_romaneio

    bool calcula_frete_automatico = false;
    double peso_total = 0;
    double quantidade_itens = 0;

    void FormShow(TObject* Sender);
    void b_GerarFreteClick(TObject* Sender);
};

#pragma once
// TF_Relatorio_Solicitacao_Cheque: the cheque request of the chosen payable titles: every
// column of NORVA_FIN.V_TITULO_PAGAR with the late interest and discount of today, one
// line per title. The browser sets the keys, opens Q_Relatorio and prints ppRelatorio.
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

class TF_Relatorio_Solicitacao_Cheque : public TForm {
    NF_CLASS(TF_Relatorio_Solicitacao_Cheque, TForm)
public:
    explicit TF_Relatorio_Solicitacao_Cheque(TComponent* owner);
    ~TF_Relatorio_Solicitacao_Cheque() override;

    // Parameter CHAVES: the titles' keys as a bound list.
    TQuery Q_Relatorio{kDataBase};
    TppReport ppRelatorio;

    // Opens the titles of `chaves` and prints them; a failure propagates.
    void Imprime(const std::vector<Variant>& chaves);
};

#pragma once
// TF_Rel_DivergenciaHomologacao: the report of the divergences the last homologation
// check of this session recorded, one line per boleto parameter that differs from the
// homologated key. The form itself is never shown: its operation previews the report.
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include <memory>

class TF_Rel_DivergenciaHomologacao : public TFilter {
    NF_CLASS(TF_Rel_DivergenciaHomologacao, TFilter)
public:
    explicit TF_Rel_DivergenciaHomologacao(TComponent* owner = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    TQuery Q_Divergencia;
    std::unique_ptr<TppReport> ppRelatorio;

    // Previews the report; returns when the preview closes.
    void Pr_ImprimeDivergenciaHomologacao();

private:
    bool logoCarregado_ = false;
    void MontaRelatorio();
};

#pragma once
// TF_FaturamentoAntecipadoContainer: the choice of the outgoing invoice, already issued
// to one of the load list's clients, against which the container orders of the billing
// screen's current load list are billed in advance. On OK the caller reads
// SequencialNotaFiscalAntecipada (0 when none was chosen).
#include "framework/bases/C_Form5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
    NF_CLASS(TF_FaturamentoAntecipadoContainer, TF_Single_Form5)
public:
    explicit TF_FaturamentoAntecipadoContainer(TComponent* owner = nullptr);
    ~TF_FaturamentoAntecipadoContainer() override;

    double SequencialNotaFiscalAntecipada = 0;

    TSpeedButton* B_Confirma = nullptr;
    TLabel* lblEmpresa = nullptr;
    TDBText* txtEmpresa = nullptr;
    TLabel* lblNotaFiscal = nullptr;
    TEdit* edtNotaFiscal = nullptr;
    TButton* btnNotaFiscal = nullptr;
    TLabel* txtNotaFiscal = nullptr;
    TCheckBox* ckbPeriodo = nullptr;
    TMaskEdit* edtDataInicial = nullptr;
    TMaskEdit* edtDataFinal = nullptr;

    void FormShow(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void B_ConfirmaClick(TObject* Sender);
    void ckbPeriodoClick(TObject* Sender);
    void btnNotaFiscalClick(TObject* Sender);
    void edtNotaFiscalExit(TObject* Sender);
    void edtNotaFiscalKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    // Finds a candidate invoice by its key (porChave) or by its number and shows it.
    void LocalizaNota(bool porChave, double valor);
    double RomaneioAtual() const;
    bool pesquisando_ = false;
};

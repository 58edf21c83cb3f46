#pragma once
// TF_MotivoDevolucaoDetalhe: "Motivo Devolução Detalhe", the editor of one return reason
// on TF_MotivoDevolucao's Q_MotivoDevolucao: its description, the weight-loss and
// confirmation flags, whether it is active, and the sector of the occurrence.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>

class TF_MotivoDevolucao;
class TDataSource;
class TDBEdit;
class TDBCheckBox;
class TDBLookupComboBox;

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_MotivoDevolucaoDetalhe, TF_DetailGrid2)
public:
    explicit TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* motivos);
    ~TF_MotivoDevolucaoDetalhe() override;

    TQuery qrySetorOcorrenciaDevolucao{kDataBase};
    TDataSource* DS_MotivoDevolucao = nullptr;
    TDataSource* DS_SetorOcorrenciaDevolucao = nullptr;
    TDBEdit* edtCodigo = nullptr;         // the code, shown only
    TDBEdit* edtDescricao = nullptr;      // "Descrição"
    TDBCheckBox* chkQuebraPeso = nullptr; // "Quebra de Peso"
    TDBCheckBox* chkConfirmarMotivo = nullptr; // "Confirmar Motivo na Recepção Física"
    TDBCheckBox* chkAtivo = nullptr;      // "Ativo"
    TDBLookupComboBox* dblSetorOcorrencia = nullptr; // "Setor Ocorrência"

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;

private:
    TF_MotivoDevolucao& motivos_;
};

extern TFormSlot<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

#pragma once
// TF_MotivoDevolucao: "Motivo Devolução", the register of the reasons of a goods return
// (NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA), listed by active or inactive. Its editor
// TF_MotivoDevolucaoDetalhe is created once with the list and edits its Q_MotivoDevolucao.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>

class TDataSource;
class TDBGrid;
class TRadioGroup;

class TF_MotivoDevolucao : public TF_EntryGrid2 {
    NF_CLASS(TF_MotivoDevolucao, TF_EntryGrid2)
public:
    explicit TF_MotivoDevolucao(TComponent* owner = nullptr);
    ~TF_MotivoDevolucao() override;

    TQuery Q_MotivoDevolucao{kDataBase};  // :ATIVO
    TUpdateSQL UpdateSQL1;
    TDataSource* DS_MotivoDevolucao = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TRadioGroup* rdgAtivos = nullptr;  // "Ativo" (1), "Inativo" (0)

    // The ATIVO value of the selected radio item.
    int AtivoSelecionado() const;
    // Reopens the list for the selected ATIVO value.
    void AbreMotivos();
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void rdgAtivosClick(TObject* Sender);
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void Q_MotivoDevolucaoAfterInsert();
    void Q_MotivoDevolucaoBeforePost();
};

extern TFormSlot<TF_MotivoDevolucao> F_MotivoDevolucao;

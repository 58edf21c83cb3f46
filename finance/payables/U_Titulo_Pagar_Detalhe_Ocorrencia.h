#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia: "Detalhes Ocorrências", the dialog of the payable-title
// detail that enters one occurrence of the title (a row of the detail's
// Q_HistoricoOcorrencia, handed over by the record-editor protocol): its type, chosen among
// those the user may use, the complement the type asks for and an observation.
// TF_Titulo_Pagar_Ocorrencia: "Observação", the read-only viewer of an occurrence's text.
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_Form5.h"
#include "platform/db/DataSet.h"

class TDBEdit;
class TDBDateEdit;
class TDBMemo;
class TMaskEdit;
class TMemo;
class TSpeedButton;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    TDataSource DS_Ocorrencia;
    TDBDateEdit* cxDBDateEdit1 = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    TSpeedButton* b_ocorrencia = nullptr;
    TMaskEdit* AdrockMaskEdit1 = nullptr;
    TDBMemo* DBMemo1 = nullptr;

    void FormShow(TObject* Sender) override;
    void b_ocorrenciaClick(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit1Exit(TObject* Sender);
    void AdrockMaskEdit1Change(TObject* Sender);
    void B_NovoClick(TObject* Sender) override;

    // The type's row: description, complement kind, field changed, complement flag and the
    // user's right (PERMISSAO_USUARIO). Empty when the type does not exist.
    static std::unique_ptr<TQuery> TipoOcorrencia(const Variant& tipo);
    // The refusal of a type the user may not use.
    static QString MensagemSemPermissao(const QString& descricao);
    static QStringList Sentencas();
};

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    NF_CLASS(TF_Titulo_Pagar_Ocorrencia, TF_Single_Form5)
public:
    explicit TF_Titulo_Pagar_Ocorrencia(TComponent* owner);
    ~TF_Titulo_Pagar_Ocorrencia() override;
    TMemo* mObservacao = nullptr;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;
extern TFormSlot<TF_Titulo_Pagar_Ocorrencia> F_Titulo_Pagar_Ocorrencia;

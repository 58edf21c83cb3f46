#pragma once
// TF_Instrucao_Titulo_Detalhe ("Detalhes Instrução"): the date, complement and
// observation of the instruction row the charging-instructions screen is adding. The
// screen creates it with itself, sets the complement's edit by the instruction's
// complement rules and shows it modally; OK checks the complement against the
// instruction's complement type.
#include "framework/bases/C_Filter.h"
#include <utility>
#include <vector>

class TF_Instrucao_Titulo;
class TDBEdit;
class TDBMemo;
class TMenuItem;

class TF_Instrucao_Titulo_Detalhe : public TFilter {
    NF_CLASS(TF_Instrucao_Titulo_Detalhe, TFilter)
public:
    TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo& tela);

    TDBEdit* DBEdit1 = nullptr;   // DATA
    TDBEdit* DBEdit2 = nullptr;   // COMPLEMENTO
    TDBMemo* DBMemo1 = nullptr;   // OBSERVACAO
    TMenuItem* OK1 = nullptr;
    TMenuItem* Cancela1 = nullptr;

    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override { ModalResult(mrCancel); }
    // The statements of the dialog, for the checks on the stand-in.
    static std::vector<std::pair<QString, QString>> Instrucoes();

private:
    [[noreturn]] void RecusaComplemento(const QString& mensagem);
    TF_Instrucao_Titulo& tela_;
};

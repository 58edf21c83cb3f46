#pragma once
// TF_Banco_Detalhe_Extrato_Bancario ("Banco Extrato Bancário"): one statement description of
// a bank (NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO) with the credit and the debit bank
// history it stands for, how a statement line is matched against it and whether the
// statement is updated. It edits the bank editor's Q_HistConcBanco.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"

class TDBCheckBox;
class TDBEdit;
class TDBRadioGroup;
class TDBText;

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    NF_CLASS(TF_Banco_Detalhe_Extrato_Bancario, TF_DetailGrid2)
public:
    // `historicos`: the bank editor's DS_HistConcBanco.
    TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TDataSource& historicos);

    TDBRadioGroup* rdgFormaBuscaHist = nullptr;  // "Forma Busca"
    TDBEdit* DBEdit1 = nullptr;                  // "Descrição"
    TDBEdit* DBEdit2 = nullptr;                  // "Histórico Bancário Crédito"
    TSpeedButton* b_banco = nullptr;
    TDBText* txtDescCredito = nullptr;           // DESC_HIST_CRE
    TDBEdit* DBEdit3 = nullptr;                  // "Histórico Bancário Débito"
    TSpeedButton* b_bancoDeb = nullptr;
    TDBText* txtDescDebito = nullptr;            // DESC_HIST_DEB
    TDBCheckBox* chkAtualizaExtrato = nullptr;   // "Atualiza Extrato"

    void FormShow(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void b_bancoClick(TObject* Sender);
    void b_bancoDebClick(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    // One side of the row: its field, its kind ('C' or 'D'), its description and its message.
    struct LadoHistorico;
    LadoHistorico Credito() const;
    LadoHistorico Debito() const;
    void PesquisaHistorico(const LadoHistorico& lado);
    void ConfereHistorico(const LadoHistorico& lado);
};

#pragma once
// The pure rules of a payment modality of a payable title: which bank tab a paying bank
// shows, which rows go through the favoured party's document check, the same-bank and
// other-bank rules, the PIX-key and QR-code checks of a row, and the Banco do Brasil kinds
// as data. Nothing here touches the database or a screen: the list and the modality
// window read the row, call these and write back the result.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// ---- the paying bank's tab ------------------------------------------------------------------
// The tab of a paying bank, in the window's order of visibility: the name of the tab that
// shows for `banco` and the bank's payment-file layout; empty for a bank without a tab.
// Bradesco (237) has two tabs: "CNAB 240" (compared whole) chooses TabBradescoCNAB240.
QString AbaDoBancoModalidade(int banco, const QString& leiautePagfor);
// The thirteen bank tabs with the bank each belongs to, in the order they are tested.
struct TAbaBancoModalidade {
    const char* aba;
    int banco;
};
const std::vector<TAbaBancoModalidade>& AbasBancoModalidade();

// ---- checks of a row before it is posted ----------------------------------------------------
// The form of the PIX checks that a paying bank applies.
enum class TFormaPixModalidade { Nenhuma, Bradesco, Itau };
struct TChecagemBancoModalidade {
    bool ValidaFavorecido = false;
    TFormaPixModalidade Pix = TFormaPixModalidade::Nenhuma;
};
// Step one of the row's validation by paying bank: whether the favoured party's document
// is checked and which PIX form runs (Bradesco for 237, Itaú for 341).
TChecagemBancoModalidade ChecagemBancoModalidade(int banco, const QString& modalidade, const QString& finalidadeDoc);
// The refusal of a kind that the paying bank allows only between accounts of the same bank
// or only between different banks (HSBC 399, Unibanco 409); empty when the row passes.
QString RegraMesmoBancoModalidade(int banco, const QString& modalidade, int bancoFornecedor);

// What a row holds for the PIX checks; TipoConta comes back as the checks leave it
// ("1"/"2" become "01"/"02").
struct TDadosPixModalidade {
    QString TipoChave, ChavePix, TipoConta, FinalidadeDoc, QRCode;
};
// A refusal: its text (empty when the row passes) and whether it is an error dialog
// (else a warning).
struct TRecusaModalidade {
    QString Mensagem;
    bool Erro = false;
    bool Recusa() const { return !Mensagem.isEmpty(); }
};
// The PIX-key checks of kind "45" in their order for the bank's form.
TRecusaModalidade ConfereChavePixModalidade(TFormaPixModalidade forma, TDadosPixModalidade& d);
// The QR-code checks of kind "47".
TRecusaModalidade ConfereQRCodePixModalidade(TFormaPixModalidade forma, TDadosPixModalidade& d);

// ---- Banco do Brasil kinds ---------------------------------------------------------------------
// One item of the Banco do Brasil kind box: its text, the kind it stores and what it
// does to the row (the screen applies the writes).
enum class TEfeitoFormaBB {
    ContaBB,            // supplier bank := 1; taxpayer cleared
    SemConta,           // account and its digit := empty text; taxpayer cleared
    SoContribuinte,     // taxpayer cleared
    CartaoSalario,      // FINALIDADE_DOC := "30" in any state; taxpayer cleared
    Poupanca,           // insert: FINALIDADE_DOC := "20"
    OrdemPagamento,     // the six account columns cleared
    Documento,          // insert: FINALIDADE_DOC := "98"
    DarfSimples,        // insert: "98", revenue code "6106", accumulated gross revenue 0
};
struct TFormaLancamentoBB {
    const char* texto;
    const char* modalidade;
    TEfeitoFormaBB efeito;
};
const std::vector<TFormaLancamentoBB>& FormasLancamentoBB();

#pragma once
// The fixed kind lists of the modality window's bank tabs ("Forma de Lançamento") as data:
// each item's text as the chooser stores it, the kind code it writes and what it does to
// the row, and the steps every member of the family runs around the item (INSS code
// emptied, new-row defaults, favoured party blanked). Nothing here touches the screen or
// the database: the window reads the chooser, applies the writes and runs the steps that
// need the database (the supplier's PIX key, Santander's supplier bank).
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <vector>

// One item: its text, its code and its effects written as a list separated by ';':
//   COLUNA=valor        the column takes the text
//   ins:COLUNA=valor    the same, only while the row is being inserted
//   -COLUNA             the column is emptied (null)
//   _COLUNA             the column is blanked (empty text)
//   @contribuinte       the taxpayer's kind and identification emptied
//   @conta              the account and its digit blanked
//   @agconta            the branch, the account and their digits emptied
//   @pix / @qrcode      a PIX transfer by key / a PIX payment by QR code
//   @fgts               new row: purpose "22", then "98" when the FGTS payment is not ticked
//   @santander          the supplier must bank at Santander (a notice; the bank is kept)
//   !obs                the kind may carry the title's electronic-payment observation
struct TFormaLancamentoFixa {
    const char* texto;
    const char* codigo;
    const char* efeitos;
};
struct TListaFormasModalidade {
    int banco;
    const char* leiaute;       // for 237: "CNAB 240"
    const char* combo;         // the chooser
    const char* antes;         // effects before the item (the family's step 1)
    const char* insercao;      // new-row defaults (the family's step 2)
    bool limpaFavorecido;      // items 5 to 14, or none: favoured party's name and person type blanked
    bool inssMenos16;          // after the item: the INSS code emptied unless the code is "16"
    const char* paginaPix;     // the page the PIX items make active
    std::vector<TFormaLancamentoFixa> itens;
};
// The fixed-list banks served here: Real, Unibanco, Citibank, Itaú, Santander and
// Bradesco CNAB 240 (Banco do Brasil has its own routine).
const std::vector<TListaFormasModalidade>& ListasFormasModalidade();
const TListaFormasModalidade* ListaFormasDoBancoModalidade(int banco, const QString& leiaute);

struct TEscritaFormaModalidade {
    QString Coluna;
    Variant Valor;  // Null empties, an empty text blanks
};
struct TResultadoFormaModalidade {
    QString Modalidade;   // the code written (empty when no item is chosen)
    std::vector<TEscritaFormaModalidade> Escritas;  // in order, the kind code among them
    bool PermiteObservacao = false;
    bool Pix = false, QRCode = false;
    bool ExigeSantander = false;
};
// What choosing item `item` (-1: none) of a list does to the row.
TResultadoFormaModalidade AplicaFormaLancamentoModalidade(const TListaFormasModalidade& lista, int item, bool insercao, bool pagamentoFgts);

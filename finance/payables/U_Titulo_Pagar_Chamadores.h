#pragma once
// The caller rows of the payable-title browser: what the purchase-invoice detail and the
// goods-return wizard do on a browser they created (and stored in F_Titulo_Pagar), written
// once so that both callers and their tests go the same way. Each returns after the
// detail has been shown modally (or the refusal shown).
#include <functional>

class TF_Titulo_Pagar;
class TQuery;

namespace ChamadaTituloPagar {

// The purchase-invoice detail's opening: the search as the form holds it, the companies,
// then the titles with key `chave` (1 for a near-empty list to insert into), every
// company, every status.
void AbreParaNotaEntrada(TF_Titulo_Pagar& browser, double chave);
// The same without keeping the search: the companies, then the titles.
void AbreTitulosNotaEntrada(TF_Titulo_Pagar& browser, double chave);

// Adds a due date: a new title, filled by `preenche`. With insere_titulo_automatico_nf = 1
// a title of value 0 or less is cancelled, any other is saved at once and reopened by its
// new key in edit (and `gravado` told the key); then the detail is shown. Returns the new
// key, 0 when cancelled.
double AdicionaVencimentoNota(TF_Titulo_Pagar& browser, const std::function<void(TQuery&)>& preenche,
                              const std::function<void(double)>& gravado = {});

// Changes or deletes the due date `chave`: only a title the user may see (the search
// returns it); otherwise the refusal is shown and false returned.
bool AlteraVencimentoNota(TF_Titulo_Pagar& browser, double chave);
bool ExcluiVencimentoNota(TF_Titulo_Pagar& browser, double chave);

// The goods-return wizard's title: the first company of the list, a new title in return
// mode with the return's company, supplier and value, the detail shown. Returns the new
// title's key once saved, 0 when the user left without saving it (the row that was
// current before is current again).
double TituloDevolucao(TF_Titulo_Pagar& browser, double empresa, double cliente, double valor);

// Lends the purchase-invoice detail window its due-date steps on this screen (the window
// sits on a floor below); the module's start-up calls it once.
void RegistraTelaTitulosNotaEntrada();

} // namespace ChamadaTituloPagar

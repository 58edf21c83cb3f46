#pragma once
// TF_NFe: the NF-e generation window of the electronic-document layer, as the invoice
// print of the billed-invoice screen calls it: created with the caller as owner, shown,
// gerarNFe, released. The generation itself (rows of NORVA_NFE.NOTA_FISCAL and
// ITEM_NOTA, the text record, the transmission question) belongs to that layer; it is
// installed in Geracao, and without it a call is a clear error, never a silent success.
#include "platform/ui/Forms.h"
#include <array>
#include <functional>

class TF_NFe : public TForm {
    NF_CLASS(TF_NFe, TForm)
public:
    explicit TF_NFe(TComponent* owner = nullptr);
    ~TF_NFe() override;

    using TListaNotas = std::array<int, 200>;
    // nronf is copied whole; count says how many keys are used. nfini: for kind "F" in
    // homologation a value above -1 numbers the documents from it; otherwise each keeps
    // its own number.
    void gerarNFe(const TListaNotas& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    using TGeracao = std::function<void(TF_NFe&, const TListaNotas&, int, const QString&, double, int)>;
    static TGeracao& Geracao();
};

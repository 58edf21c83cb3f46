#pragma once
// TF_DistribuicaoMarchantDetalhePeso: "Detalhes Distribuição" of the distribution by
// weight: the quantity dialog with the unit price editable and the item's weight, which
// is worked out from the window's chosen average once the product has weight distributed.
#include "shipping/U_DistribuicaoMarchantDetalhe.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_DistribuicaoMarchantPeso;

class TF_DistribuicaoMarchantDetalhePeso : public TF_DistribuicaoMarchantDetalhe {
    NF_CLASS(TF_DistribuicaoMarchantDetalhePeso, TF_DistribuicaoMarchantDetalhe)
public:
    explicit TF_DistribuicaoMarchantDetalhePeso(TF_DistribuicaoMarchantPeso& janela);
    ~TF_DistribuicaoMarchantDetalhePeso() override;

    TDBEdit* DBEdit4 = nullptr; // PESO_MARCHANT

    // The order's distributed items of one product, with the weight distributed of it.
    TQuery Q_valida_distribuicao{kDataBase};

    void DBEdit1Exit(TObject* Sender) override;
    void DBEdit2Exit(TObject* Sender) override;

private:
    // The item's weight by the window's chosen average, once weight of it is distributed.
    void CalculaPeso();
    TF_DistribuicaoMarchantPeso& peso_;
};

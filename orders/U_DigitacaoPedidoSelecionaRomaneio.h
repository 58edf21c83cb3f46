#pragma once
// TF_DigitacaoPedidoSelecionaRomaneio ("Selecione o Romaneio"): lets a load-list builder put
// orders on an existing load list. Only lists that the creating user's sales team (team
// mode) or sales region (region mode) may still load are accepted: no seal yet and made
// within the last 90 days.
#include "framework/bases/C_Form5.h"

class TNumEdit;

// What a builder hands to the dialog to receive the chosen list.
struct TDestinoRomaneio {
    QString sequencial_romaneio;   // key of the current load list, as text
    int existe_romaneio = 0;       // 1 once the list was taken as an existing one
};

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoSelecionaRomaneio, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoSelecionaRomaneio() override;

    TNumEdit* NumEdit1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;

    QString vFiltroDigitacaoPedido;   // "R": by sales region; anything else: by sales team
    int cancela = 1;
    TDestinoRomaneio* Destino = nullptr;   // the calling builder

    void FormCreate(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender);
    void B_SairClick(TObject* Sender) override;
    void SpeedButton3Click(TObject* Sender);

    // The eligible lists of the current mode, with the condition on one key when asked.
    QString SqlRomaneios(bool porChave) const;
};

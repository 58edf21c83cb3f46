#pragma once
// The freight-bill browser as the freight tests open it on the embedded demo: the demo
// company chosen, one day's period, its parameters and bills read.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "platform/core/DateTime.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutidoTeste.h"
#include <memory>

// The browser's bills of company 1 issued on `dia` (the printed ones too when `impressos`).
inline void ListaFretesDoDia(TF_Fretes_CTRC& f, const TDateTime& dia, bool impressos = false)
{
    f.DBLookupComboBox1->KeyValue(Variant(1.0));
    f.AdrockDateTimeEdit1->Date(dia);
    f.AdrockDateTimeEdit2->Date(dia);
    if (impressos) f.cbImpressos->Checked(true);
    f.AbreParametros();
    f.AbreFretes();
}

// A fixture holding the browser as the unit-wide form, with the right to edit bills.
class NavegadorFretesTest : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    std::unique_ptr<TF_Fretes_CTRC> fretes;

    void TearDown() override { F_Fretes_CTRC = nullptr; }

    TF_Fretes_CTRC& Navegador(bool impressos = false)
    {
        fretes = std::make_unique<TF_Fretes_CTRC>(nullptr);
        F_Fretes_CTRC = fretes.get();
        fretes->editar_frete = true;
        fretes->Q_Empresa.Open();
        ListaFretesDoDia(*fretes, demo.Hoje(), impressos);
        return *fretes;
    }
};

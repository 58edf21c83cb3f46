#pragma once
// The purchase-invoice browser on the embedded demo database, as the browser's and the detail
// window's tests start it: a fresh demo database with the currency a new invoice takes, the
// dialog and modal scripts, and the browser kept in its global instance.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class NotaEntradaDemo : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Nota_Entrada_Novo> f;

    void SetUp() override
    {
        // A new invoice takes index 1 (the currency of the demo rows is 9).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (1, 'REAL', '0.00')"));
        f = std::make_unique<TF_Nota_Entrada_Novo>(nullptr);
        F_Nota_Entrada_Novo = f.get();
    }
    void TearDown() override
    {
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    TField& Nota(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    QString Um(const QString& sql) { return demo.Valores(sql).join(QLatin1Char(',')); }
    // A value typed into a data edit: entered, its field written, left.
    static void Digita(TDBEdit* e, const Variant& v)
    {
        if (e->OnEnter) e->OnEnter(e);
        e->Field()->Value(v);
        if (e->OnExit) e->OnExit(e);
    }
    // The detail window opened from the browser on invoice `nota` (closing the window reopens
    // the browser's list, so the invoice is found again each time), `passos` run in it and
    // whatever the header's steps touched on opening left unsaved.
    void AbreNota(double nota, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nota), {}));
        f->B_AlteraClick(f->B_Altera);
    }
};

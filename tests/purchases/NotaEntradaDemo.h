#pragma once
// The purchase-invoice browser on the embedded demo database, as the browser's and the detail
// window's tests start it: a fresh demo database with the currency a new invoice takes, the
// dialog and modal scripts, and the browser kept in its global instance.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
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
    // Every situation box checked, the browser's list searched again and invoice `chave` found in it.
    void ListaTodasEPosiciona(double chave)
    {
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocalizaClick(f->btnLocaliza);
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(chave), {}));
    }
    // The detail window opened from the browser on invoice `chave` with every situation listed,
    // `passos` run in it; it is left without saving, its open divergences confirmed.
    void NaNotaListada(double chave, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(chave));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s)"), mrYes);
        f->B_AlteraClick(f->B_Altera);
    }
    // The browser's result pane line by line, an empty line as an empty text.
    QStringList Pane() const
    {
        QStringList l;
        for (const TRtfLine& linha : f->redtResultado->Content()) l << (linha.empty() ? QString() : linha.front().Text);
        return l;
    }
    // The colour of the pane's line `i`, -1 for an empty line.
    TColor Cor(int i) const
    {
        const TRtfLine l = f->redtResultado->Content().at(i);
        return l.empty() ? -1 : l.front().Color;
    }
    // The XML tab's row of key `chave` checked (or unchecked) as a click on its check column does.
    void Marca(const QString& chave)
    {
        TcxGridDBBandedTableView* v = f->view_ImportacaoXml;
        const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
        for (int i = 0; i < v->ViewData.RowCount(); ++i)
            if (v->ViewData.Rows(i)->Values(col).ToString() == chave) v->ToggleCheck(i, v->GetColumnByFieldName(QStringLiteral("check")));
    }
};

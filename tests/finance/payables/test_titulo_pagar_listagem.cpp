// The browser's listing and cheque request on the scripted database: the listing runs
// only from the print button and gives the list its controls back; the cheque request
// binds the chosen keys and marks the chosen titles, also when their request did not print.
#include "tests/finance/payables/TituloPagarTeste.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrids.h"

namespace {

// The report's printing goes to a hook for the test's length.
class GanchoImpressao {
public:
    // The hook is a static of TRpReport, so while the object lives it catches the printing of
    // whichever report the tested code builds. The function is moved in, and what it captures by
    // reference must outlive this object.
    explicit GanchoImpressao(std::function<void(TRpReport&)> fn) { TRpReport::SetPrintHook(std::move(fn)); }
    // Clearing the hook in the destructor also covers the path where the hook itself throws or an
    // assertion leaves the test early. Otherwise a later print would call a lambda whose captured
    // locals are gone.
    ~GanchoImpressao() { TRpReport::SetPrintHook(nullptr); }
};

// Bound list parameters come back as Variants. Turning them into doubles lets a test compare the
// whole list, order included, with one literal such as {300, 302}.
std::vector<double> Numeros(const std::vector<Variant>& v)
{
    std::vector<double> n;
    for (const Variant& x : v) n.push_back(x.ToDouble());
    return n;
}

QString Legenda(TRpReport& r, const char* nome)
{
    TRpPrintable* p = r.Band(rbPageHeader)->FindPrintable(QLatin1String(nome));
    return p ? static_cast<TRpLabel*>(p)->Caption : QStringLiteral("<none>");
}

} // namespace

TEST_F(TituloPagarTeste, ListingComesOnlyFromThePrintButton)
{
    ModalScript modal;
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"VALOR", Variant(10.0)}})});
    Abre("S", "N", "N");
    // Boxes 1 and 3 are ticked and box 2 is left alone, so the three header captions checked below
    // must show both forms, "(X)" and "( )".
    f->CheckBox1->Checked(true);
    f->CheckBox3->Checked(true);
    int previas = 0;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        ++previas;
        // Checked inside the preview because that is the only moment the list should be detached
        // from its controls. The same call after the click must give false, which proves the state
        // was restored.
        EXPECT_TRUE(f->Q_TituloPagar.ControlsDisabled());
        return mrOk;
    });
    f->B_PrintClick(f->B_Print);
    EXPECT_EQ(previas, 1);
    EXPECT_FALSE(f->Q_TituloPagar.ControlsDisabled());
    EXPECT_EQ(Legenda(*f->ppRelatorio, "ppLabelTitulo"), QStringLiteral("Listagem de Títulos a Pagar"));
    EXPECT_EQ(Legenda(*f->ppRelatorio, "ppCheckBox1"), QStringLiteral("(X) Abertos"));
    EXPECT_EQ(Legenda(*f->ppRelatorio, "ppCheckBox2"), QStringLiteral("( ) Liquidados"));
    EXPECT_EQ(Legenda(*f->ppRelatorio, "ppCheckBox3"), QStringLiteral("(X) Vencidos"));
    // The print date reads month first, as the listing always printed it.
    TRpPrintable* emissao = f->ppRelatorio->Band(rbPageFooter)->FindPrintable(QStringLiteral("ppLabelEmissao"));
    ASSERT_NE(emissao, nullptr);
    // With the month first, 03/11/2026 is 11 March. The blank that ends the prefix keeps the check
    // on the whole date and leaves whatever follows it in the caption open.
    EXPECT_TRUE(static_cast<TRpLabel*>(emissao)->Caption.startsWith(QStringLiteral("03/11/2026 "))) << static_cast<TRpLabel*>(emissao)->Caption.toStdString();
    // The menu entry of another sender does not list.
    f->B_PrintClick(nullptr);
    EXPECT_EQ(previas, 1);
}

TEST_F(TituloPagarTeste, ChequeRequestMarksTheChosenTitlesAlsoWhenPrintingFails)
{
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}}), Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(301.0)}}),
                                   Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(302.0)}})});
    // This answers the request's own report query, matched by a piece of its text, while the
    // browser's list is matched by the dataset name. It returns one row whatever keys are bound,
    // so the keys are checked on the recorded statement instead.
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.V_TITULO_PAGAR V"))
        .Returns({Col("SEQUENCIAL_TITULO_PAGAR", ftFloat), Col("NUMERO_TITULO", ftString, 20), Col("RAZAO_SOCIAL_FORNECEDOR", ftString, 60),
                  Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR", ftFloat), Col("VALOR_MORA", ftFloat), Col("VALOR_DESCONTO", ftFloat)},
                 {{Variant(300.0), Variant("100-1"), Variant("FORNECEDOR"), Variant(hoje), Variant(50.0), Variant(0.0), Variant(0.0)}});
    struct Caso {
        bool imprime;
        bool falha;
        bool marca;
    };
    // The cases are: printing declined, so nothing is printed or marked; printing accepted but
    // failing, so the titles are marked and the error still reaches the caller; and printing that
    // succeeds, so they are marked too.
    for (const Caso& c : {Caso{false, false, false}, Caso{true, true, true}, Caso{true, false, true}}) {
        SCOPED_TRACE(c.imprime);
        Abre("S", "S", "S");
        f->DBGrid1->SelectedRows.Clear();
        // Selects the row the list stands on, then moves to the last and selects that one. With
        // 300, 301 and 302 loaded the choice is 300 and 302, and the gap shows that the selection
        // is sent and not a range.
        f->DBGrid1->SelectedRows.CurrentRowSelected(true);
        f->Q_TituloPagar.Last();
        f->DBGrid1->SelectedRows.CurrentRowSelected(true);
        dialogs.ExpectPrint(c.imprime);
        int impressos = 0;
        GanchoImpressao gancho([&](TRpReport&) {
            ++impressos;
            if (c.falha) throw Exception(QStringLiteral("impressora desligada"));
        });
        // The scripted database keeps its statement log across the loop, so the search starts at
        // the count taken here. Without it the third case could find the mark written by the
        // second.
        const size_t antes = db->Executed().size();
        if (c.falha) EXPECT_THROW(f->B_SolicitacaoChequeClick(nullptr), Exception);
        else f->B_SolicitacaoChequeClick(nullptr);
        EXPECT_EQ(impressos, c.imprime ? 1 : 0);
        const ExecutedStatement* relatorio = nullptr;
        const ExecutedStatement* marca = nullptr;
        for (size_t i = antes; i < db->Executed().size(); ++i) {
            if (db->Executed()[i].Normalized.contains(QLatin1String("FROM NORVA_FIN.V_TITULO_PAGAR"))) relatorio = &db->Executed()[i];
            if (db->Executed()[i].Normalized.contains(QLatin1String("SET PEDIDO_CHEQUE = 1"))) marca = &db->Executed()[i];
        }
        EXPECT_EQ(marca != nullptr, c.marca);
        if (c.imprime) {
            ASSERT_NE(relatorio, nullptr);
            EXPECT_EQ(Numeros(relatorio->ParamList(QStringLiteral("CHAVES"))), (std::vector<double>{300, 302}));
            EXPECT_FALSE(relatorio->SQL.contains(QLatin1String("300")));  // keys are bound, not pasted
        }
        if (marca) EXPECT_EQ(Numeros(marca->ParamList(QStringLiteral("CHAVES"))), (std::vector<double>{300, 302}));
        if (c.imprime) EXPECT_EQ(f->Q_TituloPagar.RecNo(), 1);  // left on the first row
    }
}

// Delivery receipts of the native screen with the scripted database, read back from the
// printed pages: each page of an invoice twice on its sheet with its page count, the
// totals on the last page only, the order once per page under key 13, the traceability
// on a page of its own with the logo and the payment receipt's footer rule; the
// invoices that cannot print are named.
#include "NativoTeste.h"
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/core/DateTime.h"
#include "platform/report/PPReport.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/TelasEdocTeste.h"

namespace {

// One invoice of the scripted selection. The item count drives both the page split and the item
// rows, so the two answers agree with each other.
struct TNotaComprovanteNativo {
    double id;
    int itens;
    QString situacao = QStringLiteral("A");
};

// Scripts the chain behind a receipt: selection, page split, items of each page, titles, totals,
// traceability and company parameters. A print hook keeps what would reach the paper. The lambdas
// read the fixture's fields when a query runs, so a test sets those fields before it opens the
// screen and clicks.
class ComprovanteNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        if (HasFatalFailure()) return;
        db_->AllowUnmatched(true);
        // The document number is derived from the id: id 31 becomes document 5031, the number the
        // refusal message names.
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            for (const TNotaComprovanteNativo& n : notas_) l.push_back({n.id, int(n.id) + 5000, n.situacao, 1});
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1),
                                           Col("FORMA_EMISSAO", ftInteger)},
                                          l);
        });
        db_->OnDataSet(QStringLiteral("Q_SemValidadeFiscal")).Returns({Col("GERA_DOC_SEM_VALIDADE_FISCAL", ftInteger)}, {{0}});
        db_->OnDataSet(QStringLiteral("Q_ComprovanteQuebra")).Do([this](const ExecutedStatement& s) {
            // Kept so that a test can check how many lines per page the screen asked for.
            linhasPedidas_ = s.Param(QStringLiteral("linhas")).ToInt();
            const int n = linhasPedidas_;
            ScriptRows l;
            for (const TNotaComprovanteNativo& nota : notas_) {
                // Invoices in another situation get no page rows, so the split query itself leaves
                // them out.
                if (nota.situacao != QStringLiteral("A")) continue;
                // Integer round-up: 14 items give (14 + 12) / 13 = 2 pages, and 13 items give 25 /
                // 13 = 1.
                const int qf = (nota.itens + 12) / 13;
                // One row per page with its first and last line. With n = 13, page 1 covers 1 to
                // 13 and page 2 covers 26 - 12 = 14 to 26. The end may pass the last item; the
                // item query below cuts it off.
                for (int q = 1; q <= (nota.itens + n - 1) / n; ++q) l.push_back({nota.id, q, qf, q * n - (n - 1), q * n});
            }
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("QUEBRA", ftInteger), Col("QUEBRA_FINAL", ftInteger),
                                           Col("INICIO_SELECAO", ftInteger), Col("FIM_SELECAO", ftInteger)},
                                          l);
        });
        db_->OnDataSet(QStringLiteral("Q_Comprovante")).Do([this](const ExecutedStatement& s) {
            const double id = s.Param(QStringLiteral("id_nota_fiscal")).ToDouble();
            // Stays 0 for an id that is not in the list, which yields an empty page rather than a
            // failure.
            int itens = 0;
            for (const TNotaComprovanteNativo& n : notas_)
                if (n.id == id) itens = n.itens;
            ScriptRows l;
            // Both limits are inclusive and the item count caps the range: page 2 of a 14-item
            // invoice asks for 14 to 26 and gets PROD14 alone. The order number is 900 plus the
            // id, so invoice 10 belongs to order 910.
            for (int i = s.Param(QStringLiteral("inicio")).ToInt(); i <= s.Param(QStringLiteral("fim")).ToInt() && i <= itens; ++i)
                l.push_back({id, int(id) + 5000, 900.0 + id, QStringLiteral("PROD%1").arg(i), QStringLiteral("COSTELA"), 1.0, 2.0, QStringLiteral("KG"),
                             10.0, 20.0});
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SEQUENCIAL_PEDIDO", ftFloat),
                                           Col("CODIGO_PRODUTO", ftString, 20), Col("DESCRICAO_PRODUTO", ftString, 60),
                                           Col("QUANTIDADE_VOLUMES", ftFloat), Col("PESO", ftFloat), Col("UNIDADE_MEDIDA", ftString, 6),
                                           Col("VALOR_UNITARIO", ftFloat), Col("VALOR_TOTAL_ITEM", ftFloat)},
                                          l);
        });
        db_->OnDataSet(QStringLiteral("Q_ComprovanteTitulos"))
            .Returns({Col("NUMERO_TITULO", ftString, 20), Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR", ftFloat)},
                     {{QStringLiteral("T-1"), Variant(EncodeDate(2027, 1, 15)), 1234.5}});
        // Fixed totals, whatever invoice is asked for. They match the 14-item invoice; tests with
        // fewer items should not compare the totals with their own rows.
        db_->OnDataSet(QStringLiteral("Q_ComprovanteTotal"))
            .Returns({Col("QTDE_ITENS", ftInteger), Col("QUANTIDADE_VOLUMES", ftFloat), Col("PESO", ftFloat), Col("VALOR_TOTAL_GERAL", ftFloat),
                      Col("DADOS_RECIBO", ftString, 200)},
                     {{14, 14.0, 28.0, 1234.5, QStringLiteral("Recebemos de MERCADO SOL (11444777000161) a importância de R$ 1.234,50")}});
        // Without traceability the columns are still returned, with no rows, so the screen meets
        // an empty result and not an unanswered query.
        db_->OnDataSet(QStringLiteral("Q_ComprovanteRastreabilidade")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            if (rastreio_)
                l.push_back({QStringLiteral("77 - MERCADO SOL"), 31, Variant(EncodeDate(2026, 12, 10)), QStringLiteral("COSTELA"),
                             28.0, 1234.5});
            return ScriptAnswer::MakeRows({Col("CLIENTE_DESCRICAO", ftString, 80), Col("SEQUENCIA_ABATE", ftInteger), Col("DATA_ABATE", ftDateTime),
                                           Col("PRODUTO_DESCRICAO", ftString, 60), Col("PESO", ftFloat), Col("VALOR_TOTAL", ftFloat)},
                                          l);
        });
        // The payment receipt choice is read at query time, which is why recibo_ has to be set
        // before the parameters are opened.
        db_->OnDataSet(QStringLiteral("Q_ParametrosVendas")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger), Col("UTILIZA_NFE", ftInteger),
                                           Col("INTEGRA_SAFE_TRACE", ftInteger), Col("IMPRIME_RECIBO_PGTO_ENTREGA", ftInteger)},
                                          {{0, 1, 0, recibo_}});
        });
        db_->OnContaining(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA")).Returns({Col("LOGOTIPO", ftBlob)}, {});
        // Each print replaces the captured pages, so they belong to the last print, while
        // impressoes_ counts the prints. The page texts serve the content checks; the copied pages
        // keep the rectangles for the layout check.
        TRpReport::SetPrintHook([this](TRpReport& r) {
            paginas_.clear();
            for (const TRpPage& p : r.Pages()) paginas_ << p.Texts();
            folhas_ = r.Pages();
            ++impressoes_;
        });
    }
    void TearDown() override
    {
        // The hook is static and captures this fixture. Left in place, it would be called with a
        // dangling pointer by a later test that prints.
        TRpReport::SetPrintHook(nullptr);
        NativoTeste::TearDown();
    }
    // Opens the screen ready for the receipt button. The parameter query is closed first and
    // opened again after company 1 is bound, so the answer reflects recibo_ as it is at this
    // moment.
    std::unique_ptr<TF_eDoc_Nativo> TelaComprovante()
    {
        auto f = Tela();
        f->PageControl1->ActivePage(f->TabSheetCTe);
        f->Q_ParametrosVendas->Close();
        f->Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
        f->Q_ParametrosVendas->Open();
        return f;
    }
    // Scripts the answer to the choice dialog. It has to be called before the click, because the
    // dialog is answered while the click is running.
    void Escolhe(bool comprovante, bool canhotos) { EscolheComprovantes(modal_, comprovante, canhotos); }
    // Collects the values inserted into the clause table under key 13, leaving out rows under
    // other keys. Duplicates are kept on purpose of the count: one entry per page is what the test
    // checks.
    QStringList Chave13()
    {
        QStringList r;
        for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
            if (st->Param(QStringLiteral("CHAVE")).ToInt() == 13) r << st->Param(QStringLiteral("DADOS")).ToString();
        return r;
    }
    std::vector<TNotaComprovanteNativo> notas_;
    // Tells whether the traceability query returns its one line.
    bool rastreio_ = false;
    // 1 when the company prints the payment receipt, 0 when it does not.
    int recibo_ = 1;
    int linhasPedidas_ = 0;
    int impressoes_ = 0;
    QList<QStringList> paginas_;
    std::vector<TRpPage> folhas_;
};

} // namespace

// 14 items at 13 lines: two sheets, "Pag. 1 de 2" and "Pag. 2 de 2", each page twice
// (first and second copy); the continuation line on both copies of page 1 and the
// totals on both copies of page 2 only; the order under key 13 once per page.
TEST_F(ComprovanteNativo, FourteenItemsAtThirteenLinesMakePagesOneAndTwoOfTwo)
{
    // 14 is one more than a page holds, the smallest count that needs a second page.
    notas_ = {TNotaComprovanteNativo{10, 14}};
    auto f = TelaComprovante();
    Escolhe(true, false);
    f->btnComprovanteClick(f.get());
    EXPECT_EQ(linhasPedidas_, 13);
    ASSERT_EQ(impressoes_, 1);
    ASSERT_EQ(paginas_.size(), 2);
    // Joining the texts with a bar turns neighbouring items into one string, so the match proves
    // that the four parts of the page row follow each other.
    const QString p1 = paginas_[0].join(QLatin1Char('|')), p2 = paginas_[1].join(QLatin1Char('|'));
    EXPECT_EQ(p1.count(QStringLiteral("Pag.|1|de|2")), 2) << p1.toStdString();
    EXPECT_EQ(p2.count(QStringLiteral("Pag.|2|de|2")), 2) << p2.toStdString();
    for (const QStringList& p : paginas_) {
        EXPECT_EQ(p.count(QStringLiteral("1a. Via")), 1);
        EXPECT_EQ(p.count(QStringLiteral("2a. Via")), 1);
    }
    EXPECT_EQ(paginas_[0].count(QStringLiteral("...............")), 2);
    EXPECT_EQ(paginas_[0].count(QStringLiteral("Itens")), 0);
    // Counting in a string list compares whole texts: PROD13 appears once per copy, and further
    // down PROD1 is not found inside PROD14.
    EXPECT_EQ(paginas_[0].count(QStringLiteral("PROD13")), 2);
    EXPECT_EQ(paginas_[0].count(QStringLiteral("PROD14")), 0);
    EXPECT_EQ(paginas_[1].count(QStringLiteral("...............")), 0);
    EXPECT_EQ(paginas_[1].count(QStringLiteral("Itens")), 2);
    EXPECT_EQ(paginas_[1].count(QStringLiteral("1.234,50")), 2) << "the grand total on each copy of the last page";
    EXPECT_EQ(paginas_[1].count(QStringLiteral("PROD14")), 2);
    EXPECT_EQ(paginas_[1].count(QStringLiteral("PROD1")), 0);
    // The title is printed as one text, with the date in day-first form and the amount in
    // Brazilian notation: 1234.5 becomes 1.234,50.
    EXPECT_TRUE(paginas_[0].contains(QStringLiteral("T-1 15/01/2027 R$ 1.234,50")));
    // Order 900 + 10 = 910, entered twice because the invoice has two pages; the two copies on a
    // sheet do not add entries.
    EXPECT_EQ(Chave13(), (QStringList{"910", "910"}));
    // The payment receipt under each sheet (no traceability, the company prints it).
    for (const QStringList& p : paginas_)
        EXPECT_TRUE(p.contains(QStringLiteral("Recebemos de MERCADO SOL (11444777000161) a importância de R$ 1.234,50")));
}

// With traceability lines the summary takes a page of its own with the logo loaded once,
// and the last page has no payment receipt; without them the company's choice decides.
TEST_F(ComprovanteNativo, TheTraceabilityTakesAPageOfItsOwnAndDecidesTheLastFooter)
{
    // One combination of traceability and company choice, with the page count and whether the last
    // page carries the payment receipt.
    struct Caso {
        bool rastreio;
        int recibo;
        int paginas;
        bool rodapeNaUltima;
    };
    for (const Caso& c : {Caso{true, 1, 2, false}, Caso{false, 1, 1, true}, Caso{false, 0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.rastreio) + "/" + std::to_string(c.recibo));
        rastreio_ = c.rastreio;
        recibo_ = c.recibo;
        // Two items fit on one page of 13 lines, so a second page can only come from the
        // traceability.
        notas_ = {TNotaComprovanteNativo{20, 2}};
        // The fixture lives through all three cases, so the counter starts again for each; the
        // hook clears the captured pages itself.
        impressoes_ = 0;
        // A new screen per case, so the image's Tag cannot carry over from the case with the logo.
        auto f = TelaComprovante();
        Escolhe(true, false);
        f->btnComprovanteClick(f.get());
        ASSERT_EQ(impressoes_, 1);
        ASSERT_EQ(paginas_.size(), c.paginas);
        const QStringList& ultima = paginas_.back();
        EXPECT_EQ(ultima.contains(QStringLiteral("Transportadora/Entregador")), c.rodapeNaUltima);
        EXPECT_EQ(ultima.contains(QStringLiteral("Rastreabilidade")), c.rastreio);
        // Searched in the joined page, so the summary line may be part of a longer text. The
        // weight 28.0 has to appear with three decimals.
        EXPECT_EQ(ultima.join(QLatin1Char('|')).contains(QStringLiteral("77 - MERCADO SOL | Abate 31 10/12/2026 | COSTELA | 28,000 kg | R$ 1.234,50")),
                  c.rastreio);
        EXPECT_EQ(f->ppImage1SbrCompRast->Tag, c.rastreio ? 1 : 0) << "the logo is loaded when the traceability prints";
        if (c.rastreio) EXPECT_TRUE(paginas_[0].contains(QStringLiteral("1a. Via"))) << "the receipt keeps its own sheet";
    }
}

// An invoice in typing in normal emission is named and left out, the authorised one
// prints; none selected is refused before the dialog.
TEST_F(ComprovanteNativo, AnInvoiceThatCannotPrintIsNamedAndTheOthersPrint)
{
    // Both rows carry emission form 1, so the situation "D" is the one difference that keeps
    // invoice 31 from printing.
    notas_ = {TNotaComprovanteNativo{30, 2}, TNotaComprovanteNativo{31, 2, QStringLiteral("D")}};
    auto f = TelaComprovante();
    dialogs_.Expect(QStringLiteral("Os Documentos 5031 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                   "OS outros Documentos Selecionados foram impressos!"));
    Escolhe(true, false);
    f->btnComprovanteClick(f.get());
    dialogs_.VerifyAllUsed();
    ASSERT_EQ(impressoes_, 1);
    // The selected list has to hold the printable id alone, so the refused invoice does not reach
    // the print at all.
    EXPECT_EQ(f->vComprovantesSelecionados, (QList<Variant>{Variant(30.0)}));
    for (const QStringList& p : paginas_) EXPECT_FALSE(p.join(QLatin1Char('|')).contains(QStringLiteral("5031")));

    // Second half: the same click with an empty selection. The list is cleared before the new
    // screen is opened.
    notas_.clear();
    impressoes_ = 0;
    // The statement log still holds the first half's queries, so the count is remembered and
    // compared afterwards; an equal count proves that no page split was requested.
    const size_t quebras = db_->ByDataSet(QStringLiteral("Q_ComprovanteQuebra")).size();
    // No choice is scripted here, because the refusal has to come before that dialog opens.
    auto g = TelaComprovante();
    dialogs_.Expect(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"));
    g->btnComprovanteClick(g.get());
    dialogs_.VerifyAllUsed();
    EXPECT_EQ(impressoes_, 0);
    EXPECT_EQ(db_->ByDataSet(QStringLiteral("Q_ComprovanteQuebra")).size(), quebras);
}

// The page row ("Pag. 1 de 1") stands in a row of its own above the column heads: none
// of its texts meets a head's rectangle on either copy of the sheet.
TEST_F(ComprovanteNativo, ThePageRowDoesNotOverlapTheColumnHeads)
{
    // Three items make a single page, so both copies show page 1 of 1.
    notas_ = {TNotaComprovanteNativo{10, 3}};
    auto f = TelaComprovante();
    Escolhe(true, false);
    f->btnComprovanteClick(f.get());
    ASSERT_EQ(folhas_.size(), 1u);
    const QStringList cabecas = {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Volumes"), QStringLiteral("Peso"),
                                 QStringLiteral("Und."), QStringLiteral("Unitário"), QStringLiteral("Total")};
    std::vector<QRectF> pagina, colunas;
    for (const TRpItem& i : folhas_[0].Items) {
        if (i.kind != TRpItem::Text) continue;
        // Matched by text and not by position, so another item reading just "1" would be collected
        // too. That is why the size check below is a minimum and not an exact number.
        if (i.text == QLatin1String("Pag.") || i.text == QLatin1String("de") || i.text == QLatin1String("1")) pagina.push_back(i.r);
        if (cabecas.contains(i.text)) colunas.push_back(i.r);
    }
    // Seven heads on two copies make 14. The check must be fatal: with an empty list the loops
    // below would compare nothing and still succeed.
    ASSERT_EQ(colunas.size(), 14u) << "the heads of both copies";
    ASSERT_GE(pagina.size(), 6u) << "the page row of both copies";
    // Compares across both copies, so a page row of one copy meeting a head of the other is caught
    // as well.
    for (const QRectF& p : pagina)
        for (const QRectF& c : colunas)
            EXPECT_FALSE(p.intersects(c)) << "page row at " << p.left() << "," << p.top() << " meets a head at " << c.left() << "," << c.top();
}

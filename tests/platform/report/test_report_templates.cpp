// Stored templates (our text format, the database store, pipelines bound by name, the
// designer's close), Code 128 read back by a bar-code reader, and the picture of a
// three-copy freight letter.
#include "ReportTestUtil.h"
#include "support/ScriptedDatabase.h"
#include "platform/report/BarCode.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An invoice layout over the two pipelines the printing screens create.
void MontaLayoutNota(TppReport& rep)
{
    rep.Name("NOTA PARAGUAI");
    // The report's own pipeline serves the fields that name none: DESCRICAO and VALOR below are
    // columns of RBpp_ItemNota. The header fields name RBpp_NotaFiscal themselves, and the
    // sub-detail names RBpp_Parcelas for its band, so the layout covers all three ways of binding.
    rep.DataPipelineName = "RBpp_ItemNota";
    rep.Page.PaperSize = Custom;
    rep.Page.PaperWidth = rep.Page.PaperLength = 180;
    TRpBand* cab = rep.AddHeaderBand();
    cab->Name = "Cabecalho";
    auto* nome = cab->Create<TppDBText>(0, 0, 100, 6);
    nome->Name = "DestNome";
    nome->DataPipelineName = "RBpp_NotaFiscal";
    nome->DataField = "RAZAO_SOCIAL_DEST";
    nome->Font.Bold = true;
    auto* chave = cab->Create<TppBarCode>(0, 8, 120, 12);
    chave->Name = "Chave";
    chave->DataPipelineName = "RBpp_NotaFiscal";
    chave->DataField = "CHAVE_ACESSO";
    // The group breaks when DESCRICAO changes. The two items made by CriaPipelinesNota have
    // different descriptions, so there are two groups, and the footer and the child band hung on
    // it print twice each.
    TRpGroupBand* grupo = rep.AddGroup("DESCRICAO");
    grupo->Name = "PorProduto";
    grupo->ResetPageNo = true;
    grupo->Create<TppDBText>(0, 0, 60, 5)->DataField = "DESCRICAO";
    grupo->FooterBand->Name = "FimProduto";
    grupo->FooterBand->Create<TppLabel>(0, 0, 60, 5)->Caption = "fim do produto";
    TRpBand* filha = rep.AddChildBand(grupo->FooterBand);
    filha->Name = "Filha";
    filha->Create<TppLabel>(0, 0, 60, 5)->Caption = "faixa filha";
    TRpSubDetail* sub = rep.AddSubDetail();
    sub->Name = "Parcelas";
    sub->DataPipelineName = "RBpp_Parcelas";
    sub->Create<TppDBText>(10, 0, 40, 5)->DataField = "VENCIMENTO";
    TRpBand* det = rep.AddDetailBand();
    det->Name = "Itens";
    det->BandsPerRecord = 1;
    auto* desc = det->Create<TppDBText>(0, 0, 80, 5);
    desc->DataField = "DESCRICAO";
    auto* valor = det->Create<TppDBText>(100, 0, 30, 5);
    valor->DataField = "VALOR";
    valor->DisplayFormat = "#,##0.00";
    valor->Alignment = taRightJustify;
    auto* obs = det->Create<TppMemo>(0, 6, 80, 4);
    obs->Stretch = true;
    obs->Lines = {"linha 1", "linha 2"};
    auto* sob = det->Create<TppLabel>(0, 11, 40, 4);
    sob->Caption = "sob a observação";
    // The memo is 4 mm high at 6 mm and may stretch for its two lines; the label at 11 mm is tied
    // to it so that it moves down instead of being printed over. The link points at another
    // printable, so saving has to keep the reference and not just plain values.
    sob->ShiftRelativeTo = obs;
    TRpBand* sum = rep.AddSummaryBand();
    auto* total = sum->Create<TppVariable>(100, 0, 30, 5);
    // With the two items of CriaPipelinesNota this is 1234.5 + 100 = 1334.5. The mask is written
    // with a comma for thousands and a point for decimals, but the page shows 1.334,50.
    total->Expression = "SUM(VALOR)";
    total->Mask = "#,##0.00";
    auto* pg = sum->Create<TppSystemVariable>(0, 0, 40, 5);
    pg->Data = qrsPageNoDesc;
    auto* linha = sum->Create<TppShape>(0, 6, 130, 1);
    // This shape is the single Line item that the round-trip test counts on the prepared pages.
    linha->Shape = qrsHorLine;
    linha->PenWidth = 0.4;
}

// Registers the data under the names the layout refers to. It must run before Prepare, which fails
// when a named pipeline is absent. The original and the reloaded report both get their rows from
// here, so a difference between their pages can only come from the layout.
void CriaPipelinesNota(TRpReport& rep)
{
    auto nota = std::make_shared<TRpMemoryData>(QStringList{"RAZAO_SOCIAL_DEST", "CHAVE_ACESSO"});
    nota->AddRow({Variant("Carnes del Sur S.A."), Variant("35241212345678000190550010000012341000012345")});
    auto itens = std::make_shared<TRpMemoryData>(QStringList{"DESCRICAO", "VALOR"});
    itens->AddRow({Variant("Picanha"), Variant(1234.5)});
    itens->AddRow({Variant("Alcatra"), Variant(100.0)});
    rep.AddPipeline("RBpp_NotaFiscal", nota);
    rep.AddPipeline("RBpp_ItemNota", itens);
    auto parcelas = std::make_shared<TRpMemoryData>(QStringList{"VENCIMENTO"});
    parcelas->AddRow({Variant("10/01/2027")});
    parcelas->AddRow({Variant("10/02/2027")});
    rep.AddPipeline("RBpp_Parcelas", parcelas);
}

// Keeps one list per page, so a comparison also notices text that moved to another page or changed
// its order, not only text that was lost.
std::vector<QStringList> TextosPaginas(const TRpReport& r)
{
    std::vector<QStringList> out;
    for (const TRpPage& p : r.Pages()) out.push_back(p.Texts());
    return out;
}

// Each comparison adds 0 or 1 to the total. Bars and lines carry no text, so TextosPaginas cannot
// see them and they are compared by this count instead.
int ContaItens(const TRpReport& r, TRpItem::Kind k)
{
    int n = 0;
    for (const TRpPage& p : r.Pages())
        for (const TRpItem& it : p.Items) n += it.kind == k;
    return n;
}

// The raw option leaves out the symbology prefix and trimming removes the line end, so the result
// can be compared directly with the encoded digits.
QString DecodificaPng(const QString& png, bool* ok)
{
    return QString::fromLatin1(Executa("zbarimg", {"--raw", "-q", png}, ok)).trimmed();
}
}  // namespace

TEST(ReportTemplate, SavedLayoutLoadsBackAndPrintsTheSameOverItsPipelines)
{
    TppReport original;
    MontaLayoutNota(original);
    CriaPipelinesNota(original);
    original.Prepare();
    const QByteArray texto = RpSaveTemplate(original);
    // Pins the order of the first two entries, the four-space indent and the spacing. The version
    // case in the next test edits this same text, so it depends on that spacing too.
    EXPECT_TRUE(texto.startsWith("{\n    \"format\": \"norva-report\",\n    \"version\": 1,")) << texto.left(80).toStdString();

    TppReport lido;
    RpLoadTemplate(lido, texto, "NOTA PARAGUAI");
    CriaPipelinesNota(lido);  // the printing screen makes its pipelines under the fixed names
    lido.Prepare();
    EXPECT_EQ(TextosPaginas(lido), TextosPaginas(original));
    EXPECT_TRUE(lido.PageAt(1).Texts().contains("Carnes del Sur S.A."));
    EXPECT_TRUE(lido.PageAt(1).Texts().contains("1.334,50"));
    EXPECT_EQ(lido.PageAt(1).Texts().count("fim do produto"), 2);  // group footer and its child, per product
    EXPECT_EQ(lido.PageAt(1).Texts().count("faixa filha"), 2);
    EXPECT_EQ(lido.PageAt(1).Texts().count("10/02/2027"), 2);       // the sub-detail over its own pipeline
    EXPECT_EQ(ContaItens(lido, TRpItem::Rect), ContaItens(original, TRpItem::Rect));  // the bars too
    EXPECT_EQ(ContaItens(lido, TRpItem::Line), 1);
    EXPECT_EQ(lido.Page.Width(), 180);
    // The second text is saved after pipelines were added and pages prepared, so byte equality
    // also shows that neither data nor print results leak into the template.
    EXPECT_EQ(RpSaveTemplate(lido), texto);  // nothing is lost on the way
    // Events are attached by name after loading.
    ASSERT_NE(lido.FindBand("Cabecalho"), nullptr);
    EXPECT_NE(lido.FindBand("Cabecalho")->FindPrintable("DestNome"), nullptr);
}

TEST(ReportTemplate, MissingPipelineAndBadTemplatesAreNamedInTheError)
{
    TppReport original;
    MontaLayoutNota(original);
    const QByteArray texto = RpSaveTemplate(original);
    TppReport r;
    RpLoadTemplate(r, texto, "NOTA PARAGUAI");
    // The other two pipelines are registered, without rows, so that RBpp_NotaFiscal is the only
    // one missing and the error has to name it. Loading succeeds without any pipeline; the gap is
    // reported by Prepare.
    r.AddPipeline("RBpp_ItemNota", std::make_shared<TRpMemoryData>(QStringList{"DESCRICAO", "VALOR"}));
    r.AddPipeline("RBpp_Parcelas", std::make_shared<TRpMemoryData>(QStringList{"VENCIMENTO"}));
    try {
        r.Prepare();
        FAIL() << "prepared without its invoice pipeline";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains("RBpp_NotaFiscal")) << e.Message().toStdString();
    }
    struct Case {
        const char* oque;
        QByteArray bytes;
        const char* trecho;
    };
    QByteArray versaoNova = texto;
    // The search text must match the saver's spacing exactly. If it did not, nothing would be
    // replaced, the template would load as a valid version 1 and the case would fail.
    versaoNova.replace("\"version\": 1", "\"version\": 7");
    const Case cases[] = {
        {"binary stream of the old tool", QByteArray("TPF0\x09TppReport\x08ppReport1", 22), "formato do gerador de relatórios antigo"},
        {"text form of the old tool", "object ppReport1: TppReport\r\n  AutoStop = False\r\nend\r\n", "formato do gerador de relatórios antigo"},
        {"a newer version", versaoNova, "versão 7"},
        {"not a template", "{\"format\": \"outro\"}", "não é um modelo"},
        {"garbage", "\x01\x02 lixo", "ilegível"},
    };
    for (const Case& c : cases) {
        TppReport alvo;
        // The target starts with a complete layout, so a loader that cleared the bands before
        // checking the new bytes would be caught by the count taken here.
        RpLoadTemplate(alvo, texto, "NOTA PARAGUAI");
        const size_t bandas = alvo.Bands().size();
        try {
            RpLoadTemplate(alvo, c.bytes, "LAYOUT X");
            ADD_FAILURE() << c.oque;
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains("\"LAYOUT X\"")) << c.oque << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.trecho))) << c.oque << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(alvo.Bands().size(), bandas) << c.oque;  // a refused template leaves the report as it was
    }
}

TEST(ReportTemplate, StoreSavesIntoTheLayoutRowAndLoadsItBack)
{
    ScopedScriptedDatabase db;
    TppReport original;
    MontaLayoutNota(original);
    const TRpTemplateStore store = TRpTemplateStore::LayoutNotaFiscal();
    db->On("UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :MODELO WHERE DESCRICAO = :NOME").Affects(1);
    store.Save(original, "NOTA PARAGUAI");
    const ExecutedStatement* upd = db->Find("UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL");
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param("NOME"), Variant("NOTA PARAGUAI"));
    const QByteArray gravado = upd->Param("MODELO").ToBytes();
    EXPECT_EQ(gravado, RpSaveTemplate(original));
    EXPECT_TRUE(upd->Committed());

    const QString sel = "SELECT LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :NOME";
    // One SELECT gives four results by name: a stored template, a null one, one in the old format,
    // and no row at all. The last two must raise an error, while a null column is a normal state
    // reported by returning false.
    db->On(sel).WhenParam("NOME", Variant("NOTA PARAGUAI")).Returns({Col("LAYOUT", ftBlob)}, {{Variant::Blob(gravado)}});
    db->On(sel).WhenParam("NOME", Variant("NOTA NOVA")).Returns({Col("LAYOUT", ftBlob)}, {{Variant(Null)}});
    db->On(sel).WhenParam("NOME", Variant("NOTA ANTIGA")).Returns({Col("LAYOUT", ftBlob)}, {{Variant::Blob("TPF0\x0bTppTemplate")}});
    db->On(sel).WhenParam("NOME", Variant("NAO EXISTE")).ReturnsNothing({Col("LAYOUT", ftBlob)});

    TppReport lido;
    EXPECT_TRUE(store.Load(lido, "NOTA PARAGUAI"));
    // The stored row holds only the layout, so the data has to be registered again before
    // preparing.
    CriaPipelinesNota(lido);
    lido.Prepare();
    EXPECT_TRUE(lido.PageAt(1).Texts().contains("Carnes del Sur S.A."));

    TppReport novo;
    // The report is filled first, so finding no bands afterwards proves that loading a null
    // template empties it and does not merely leave it alone. The report still takes the requested
    // name.
    MontaLayoutNota(novo);
    EXPECT_FALSE(store.Load(novo, "NOTA NOVA"));  // a null template opens the designer empty
    EXPECT_TRUE(novo.Bands().empty());
    EXPECT_EQ(novo.Name(), "NOTA NOVA");

    TppReport velho;
    try {
        store.Load(velho, "NOTA ANTIGA");
        FAIL() << "a row in the old format was read";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains("\"NOTA ANTIGA\"")) << e.Message().toStdString();
    }
    EXPECT_THROW(store.Load(velho, "NAO EXISTE"), EReportError);

    db->On("UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :MODELO WHERE DESCRICAO = :NOME").Affects(0);
    EXPECT_THROW(store.Save(original, "NAO EXISTE"), EReportError);  // never "saved" into no row
    // A table name is part of the SQL text and cannot be bound as :NOME is, so the constructor
    // refuses this one before any statement exists.
    EXPECT_THROW(TRpTemplateStore("NORVA.X; DROP TABLE Y", "A", "B"), EReportError);
}

TEST(ReportTemplate, DesignerCloseAsksOnlyWhenChangedAndCancelKeepsItOpen)
{
    struct Case {
        bool alterado;
        TRpCloseAnswer resposta;
        bool fecha;
        int gravacoes;
        int perguntas;
    };
    // The first row would answer Yes, yet expects no question and no save: without a change the
    // answer is never asked for. The other rows ask exactly once, and only Yes saves.
    const Case cases[] = {{false, rcaYes, true, 0, 0}, {true, rcaYes, true, 1, 1}, {true, rcaNo, true, 0, 1}, {true, rcaCancel, false, 0, 1}};
    for (const Case& c : cases) {
        TppReport rep;
        TRpTemplateDesigner des(rep);
        int gravou = 0, perguntou = 0;
        QString nomeGravado;
        des.Ask = [&](const QString& q) {
            EXPECT_EQ(q, "Deseja salvar as alterações?");
            ++perguntou;
            return c.resposta;
        };
        des.OnSave = [&](TRpReport&, const QString& nome) {
            ++gravou;
            nomeGravado = nome;
        };
        if (c.alterado) des.Changed();
        EXPECT_EQ(des.CloseQuery("NOTA PARAGUAI"), c.fecha) << c.resposta;
        EXPECT_EQ(gravou, c.gravacoes) << c.resposta;
        EXPECT_EQ(perguntou, c.perguntas) << c.resposta;
        if (c.gravacoes) {
            EXPECT_EQ(nomeGravado, "NOTA PARAGUAI");  // the description names an unnamed template
        }
        // The changed mark survives only Cancel. Both Yes and No clear it, although No saves
        // nothing.
        EXPECT_EQ(des.Modified(), c.alterado && !c.fecha) << c.resposta;
    }
}

TEST(ReportBarCode, AccessKeysDecodeBackFromThePageAndThePdf)
{
    const QString chaves[] = {
        "35241212345678000190550010000012341000012345",
        "00000000000000000000000000000000000000000012",  // leading zeros must survive
        "52240907123456000123570010000000011000000017",
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QString& chave : chaves) {
        // Each key has 44 digits. Coded one digit to a symbol it would need 11 + 44 * 11 + 11 + 13
        // = 519 modules instead of 277, so the count shows that the digits were paired.
        const TRpBarPattern p = RpEncodeBarCode(bcCode128, chave);
        // Subset C from start to stop: start, 22 pairs, check symbol (11 modules each), stop (13).
        EXPECT_EQ(p.Modules, 11 + 22 * 11 + 11 + 13) << chave.toStdString();

        TppReport rep;
        rep.Page.PaperSize = Custom;
        rep.Page.PaperWidth = 120;
        rep.Page.PaperLength = 40;
        rep.Page.LeftMargin = rep.Page.RightMargin = rep.Page.TopMargin = rep.Page.BottomMargin = 5;
        // The 120 mm page less two 5 mm margins leaves 110 mm, exactly the width given to the bar
        // code.
        auto* bc = rep.AddDetailBand()->Create<TppBarCode>(0, 0, 110, 15);
        bc->Data = chave;
        // The bars hold no text, so this printed line is what pdftotext finds further down.
        bc->PrintHumanReadable = true;
        rep.Prepare();
        // The counter goes up here, and the PDF names below reuse the same number, so this has to
        // stay the first use in each round.
        const QString png = dir.filePath(QStringLiteral("chave%1.png").arg(++n));
        ASSERT_TRUE(rep.PageImage(1, 300).save(png));
        bool ok = false;
        EXPECT_EQ(DecodificaPng(png, &ok), chave);
        EXPECT_TRUE(ok) << png.toStdString();

        const QString pdf = dir.filePath(QStringLiteral("chave%1.pdf").arg(n));
        rep.ExportToPDF(pdf);
        const QString texto = QString::fromUtf8(Executa("pdftotext", {pdf, "-"}, &ok));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(texto.contains(chave)) << texto.toStdString();
        // The bars went into the PDF as drawn rectangles, not as a picture, and its
        // rendering decodes the same.
        const QStringList imagens = QString::fromLatin1(Executa("pdfimages", {"-list", pdf}, &ok)).split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(ok);
        EXPECT_EQ(imagens.size(), 2) << imagens.join('\n').toStdString();  // the list's two heading lines only
        // Despite the variable's name the output is a PNG. With singlefile, pdftoppm adds the
        // extension but no page number, so it gets the bare root and the result is read from that
        // root plus .png.
        const QString ppm = dir.filePath(QStringLiteral("pdf%1").arg(n));
        Executa("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, ppm}, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(DecodificaPng(ppm + ".png", &ok), chave);
    }
    // Empty data and a character Code 128 cannot represent, here the euro sign, must raise an
    // error rather than yield a pattern that reads as something else.
    EXPECT_THROW(RpEncodeBarCode(bcCode128, QString()), EReportError);
    EXPECT_THROW(RpEncodeBarCode(bcCode128, QStringLiteral("chave \u20AC")), EReportError);
}

TEST(ReportBarCode, FreightLetterPageWithThreeCopiesIsSavedForAPerson)
{
    auto cartas = std::make_shared<TRpMemoryData>(QStringList{"NUMERO", "MOTORISTA", "PLACA", "VALOR", "CIOT"});
    cartas->AddRow({Variant("000123"), Variant("João da Silva"), Variant("ABC1D23"), Variant(4850.0), Variant("123456789012")});
    TppReport rep;
    rep.ReportTitle = "Carta Frete";
    rep.SetDataSource(cartas);
    TRpBand* d = rep.AddDetailBand();
    // A4 with 10 mm margins leaves 277 mm of body, and 3 * 92 = 276 just fits. At 93 mm the copies
    // would need 279 and the third would go to a second page, failing the one-page check.
    d->Height = 92;  // three copies on an A4 page
    d->BandsPerRecord = 3;
    d->Frame = true;
    auto* titulo = d->Create<TppLabel>(4, 3, 100, 7);
    titulo->Caption = "CARTA FRETE";
    titulo->Font.Size = 14;
    titulo->Font.Bold = true;
    auto* via = d->Create<TppLabel>(150, 3, 36, 6);
    via->Alignment = taRightJustify;
    // The caption is replaced at print time, because the band prints the same label three times
    // and only RecordPrintNo, counting from 1, tells the copies apart.
    via->OnPrint = [d](TRpPrintable*, QString& v) { v = QStringLiteral("%1ª Via").arg(d->RecordPrintNo()); };
    struct Campo {
        const char* rotulo;
        const char* campo;
        double y;
    };
    for (const Campo& c : {Campo{"Número:", "NUMERO", 14}, Campo{"Motorista:", "MOTORISTA", 21}, Campo{"Placa:", "PLACA", 28}}) {
        d->Create<TppLabel>(4, c.y, 30, 5)->Caption = QString::fromUtf8(c.rotulo);
        d->Create<TppDBText>(36, c.y, 80, 5)->DataField = c.campo;
    }
    d->Create<TppLabel>(120, 14, 30, 5)->Caption = "Valor:";
    auto* valor = d->Create<TppDBText>(150, 14, 36, 5);
    valor->DataField = "VALOR";
    valor->DisplayFormat = "R$ #,##0.00";
    valor->Alignment = taRightJustify;
    auto* aviso = d->Create<TppMemo>(4, 38, 120, 14);
    aviso->Lines = {"A T E N Ç Ã O", "NÃO NEGOCIÁVEL EM POSTOS DE COMBUSTÍVEIS", "REGISTRO NO CIOT: 123456789012"};
    aviso->Font.Size = 9;
    auto* ciot = d->Create<TppBarCode>(4, 58, 110, 14);
    ciot->DataField = "CIOT";
    ciot->PrintHumanReadable = true;
    auto* corte = d->Create<TppLine>(0, 90, 190, 1);
    corte->Shape = qrsHorLine;
    // Count is the number of bands already on the page, so the copies see 0, 1 and 2. The third is
    // the last on the sheet and needs no cutting line below it.
    d->BeforePrint = [&](TRpBand* b, bool&) { corte->Enabled = b->Count() != 2; };

    ASSERT_EQ(rep.Prepare(), 1);
    const QStringList t = rep.PageAt(1).Texts();
    EXPECT_EQ(t.count("CARTA FRETE"), 3);
    for (const char* v : {"1ª Via", "2ª Via", "3ª Via"}) EXPECT_EQ(t.count(QString::fromUtf8(v)), 1) << v;
    EXPECT_EQ(t.count("R$ 4.850,00"), 3);
    const QString png = PastaTelas() + "/carta_frete_tres_vias.png";
    // An image left by an earlier run is removed first, so the bar codes read below come from this
    // run.
    QFile::remove(png);
    ASSERT_TRUE(rep.PageImage(1, 150).save(png));
    // Each copy's bar code reads on its own third of the page.
    const QImage pagina(png);
    QTemporaryDir dir;
    for (int via = 0; via < 3; ++via) {
        // Millimetres become pixels at the 150 dpi used for the image, and the two values must
        // change together. The second copy starts at (10 + 92) / 25.4 * 150, which truncates to
        // 602, and each slice is 543 pixels high. All copies carry the same number, so reading the
        // whole page could not show which of them was legible.
        const int topo = int((rep.Page.TopMargin + via * d->Height) / 25.4 * 150);
        const QString fatia = dir.filePath(QStringLiteral("via%1.png").arg(via + 1));
        ASSERT_TRUE(pagina.copy(0, topo, pagina.width(), int(d->Height / 25.4 * 150)).save(fatia));
        bool ok = false;
        EXPECT_EQ(DecodificaPng(fatia, &ok), "123456789012") << via + 1;
    }
}

// The six receipt layouts of the payment-date prompt and the texts computed while a receipt
// prints: the amount in words, the payment kind and the closing clause, the payment lists.
// Layouts B, C and E print two copies of the receipt block on a page ("1ª Via", "2ª Via"),
// D one copy per supplier, F each receipt on its own page with the second copy under the
// first, the standard layout one receipt per title.
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Editors.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// Default type size of the receipt texts; callers that need another size pass it or set it on the
// returned control, as the title (16) and layout C's memos (7) do.
constexpr double kReciboFonte = 8;
const char* const kReciboValor = "#,0.00";

// Fixed captions pass an empty name. A name is given where a text is filled or looked up later,
// and it must then match the string used in ReciboTexto or ReciboLinhas. Height starts at 4.5, so
// larger type needs Height raised by the caller.
TRpLabel* ReciboRotulo(TRpBand* b, const QString& nome, const QString& texto, double left, double top, double width, double fonte = kReciboFonte,
                       bool negrito = false)
{
    auto* l = b->Create<TRpLabel>(left, top, width, 4.5);
    l->Name = nome;
    l->Caption = texto;
    l->Font.Size = fonte;
    l->Font.Bold = negrito;
    // With the width kept fixed, right and centre alignment have a box to work in, and a long text
    // cannot run into the column beside it.
    l->AutoSize = false;
    return l;
}

TRpLabel* ReciboLegenda(TRpBand* b, const char* texto, double left, double top, double width)
{
    return ReciboRotulo(b, QString(), QString::fromUtf8(texto), left, top, width, kReciboFonte, true);
}

// A text spread over lines as wide as the label (amount in words, closing clause).
TRpLabel* ReciboParagrafo(TRpBand* b, const QString& nome, const QString& texto, double left, double top, double width, double altura)
{
    TRpLabel* l = ReciboRotulo(b, nome, texto, left, top, width);
    l->WordWrap = true;
    l->Height = altura;
    return l;
}

// A column of the band's data (pipeline empty) or of another query of the prompt.
TRpDBText* ReciboCampo(TRpBand* b, const QString& pipeline, const char* campo, double left, double top, double width, const char* formato = "",
                       bool negrito = false)
{
    auto* t = b->Create<TRpDBText>(left, top, width, 4.5);
    // An empty name leaves the field on the report's own dataset (Q_Recibo, or Q_Recibo_layoutA
    // for the standard layout). Any other name must have been registered with AddPipeline in
    // MontaRelatorios.
    t->DataPipelineName = pipeline;
    t->DataField = QString::fromUtf8(campo);
    t->DisplayFormat = QString::fromLatin1(formato);
    t->Font.Size = kReciboFonte;
    t->Font.Bold = negrito;
    t->AutoSize = false;
    // A display format marks the column as an amount, so it is right-aligned; a caller wanting it
    // otherwise sets Alignment on the returned control afterwards, as layout F does.
    if (*formato) t->Alignment = taRightJustify;
    return t;
}

// With estica the memo grows with its lines, and controls below it must be tied to it through
// ShiftRelativeTo to move down. Without it the height is final and the caller has to limit the
// number of lines.
TRpMemo* ReciboMemo(TRpBand* b, const QString& nome, double left, double top, double width, double altura, bool estica)
{
    auto* m = b->Create<TRpMemo>(left, top, width, altura);
    m->Name = nome;
    m->Font.Size = kReciboFonte;
    m->Stretch = estica;
    return m;
}

void ReciboLinha(TRpBand* b, double left, double top, double width)
{
    auto* s = b->Create<TRpShape>(left, top, width, 0.5);
    s->Shape = qrsHorLine;
}

// Searches the bands in order and returns the first match, so a name that is looked up must be
// unique within its report. A missing name raises an error instead of returning null, which lets
// the callers use the result without a test.
TRpPrintable* ReciboAcha(TppReport& r, const QString& nome)
{
    for (const auto& b : r.Bands())
        if (TRpPrintable* p = b->FindPrintable(nome)) return p;
    throw EReportError(QStringLiteral("Componente %1 não encontrado em %2.").arg(nome, r.Name()));
}

// The cast is unchecked: nome must belong to a label, just as ReciboLinhas needs the name of a
// memo.
void ReciboTexto(TppReport& r, const QString& nome, const QString& texto) { static_cast<TRpLabel*>(ReciboAcha(r, nome))->Caption = texto; }

void ReciboLinhas(TppReport& r, const QString& nome, const QStringList& linhas) { static_cast<TRpMemo*>(ReciboAcha(r, nome))->Lines = linhas; }

QString ReciboMoeda(double valor) { return FormatFloat(QStringLiteral("#,##0.00"), valor); }

// The copy a print of the receipt block is.
void ReciboVia(TRpLabel* via)
{
    // Relies on the band being printed twice per record (BandsPerRecord = 2): print 1 gives "1ª
    // Via" and any later print "2ª Via". The text is decided at print time because both copies
    // come from the same label.
    via->OnPrint = [](TRpPrintable* s, QString& texto) { texto = s->Parent()->RecordPrintNo() == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"); };
}

// How a layout prints the amount received: the supplier's paid sum (B, E, F) or the sum of
// the day's payments computed while printing (C, D).
struct TReciboValor {
    // True makes a named label that TextosHistorico fills; false binds the amount to valor_pago of
    // Q_Pagamento.
    bool calculado;
};

void ReciboValorRecebido(TRpBand* b, double left, double top, double width, TReciboValor valor, const QString& nome)
{
    // The label starts empty and is found again by nome while printing. In the bound case below,
    // nome is not used, so looking it up in layouts B or E would raise the error of ReciboAcha.
    if (valor.calculado) {
        TRpLabel* l = ReciboRotulo(b, nome, QString(), left, top, width, kReciboFonte, true);
        l->Alignment = taRightJustify;
    } else {
        ReciboCampo(b, QStringLiteral("Q_Pagamento"), "valor_pago", left, top, width, kReciboValor, true);
    }
}

// The company's logo at the receipt's top left (filled when the report prints).
void ReciboLogo(TRpBand* b)
{
    auto* logo = b->Create<TRpImage>(0, 0, 28, 12);
    // CarregaLogotipo recognises the picture by this name; a logo under another name would stay
    // blank.
    logo->Name = QStringLiteral("ppImageLogo");
    logo->KeepAspect = true;
}

// The receipt's title and the frame of the amount received, up to its "R$".
void ReciboTitulo(TRpBand* b)
{
    // The 16-point title needs more than the standard height of 4.5, hence the 8.
    ReciboRotulo(b, QString(), QStringLiteral("  Recibo"), 32, 2, 60, 16, true)->Height = 8;
    b->Create<TRpShape>(138, 0, 52, 13);
    ReciboRotulo(b, QString(), QStringLiteral("Valor Recebido"), 140, 1, 46, 7);
    ReciboLegenda(b, "R$", 140, 6, 8);
}

// The company's fax and name on the line below the title.
void ReciboFoneEmpresa(TRpBand* b, const QString& empresa)
{
    ReciboLegenda(b, "Fone/Fax", 0, 15, 18);
    ReciboCampo(b, empresa, "FAX", 18, 15, 42);
    ReciboLegenda(b, "Empresa", 62, 15, 16);
    ReciboCampo(b, empresa, "RAZAO_SOCIAL", 78, 15, 112);
}

// Blocks 1 to 5 of the receipt of layouts B to E from `top`; the next free height.
double ReciboCabecalho(TRpBand* b, TReciboValor valor)
{
    const QString empresa = QStringLiteral("Q_Empresa_Report");
    ReciboLogo(b);
    ReciboTitulo(b);
    // The amount appears twice in the block, here and after "a importância líquida de R$", under
    // two names; TextosHistorico writes the same figure to both.
    ReciboValorRecebido(b, 148, 6, 40, valor, QStringLiteral("ppLabelValorRecebido"));
    ReciboFoneEmpresa(b, empresa);
    ReciboLegenda(b, "Filial", 0, 20, 18);
    ReciboCampo(b, empresa, "Filial", 18, 20, 120);
    ReciboCampo(b, empresa, "Endereço", 18, 25, 120);
    ReciboLegenda(b, "Inscr. Est.", 0, 30, 18);
    ReciboCampo(b, empresa, "INSCRICAO_ESTADUAL", 18, 30, 42);
    ReciboLegenda(b, "CNPJ", 62, 30, 16);
    ReciboCampo(b, empresa, "CGC", 78, 30, 60);
    ReciboCampo(b, QStringLiteral("Q_Firma"), "RAZAO_SOCIAL", 0, 36, 190, "", true);
    ReciboRotulo(b, QString(), QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"), 0, 42, 110);
    ReciboRotulo(b, QString(), QStringLiteral("a importância líquida de R$"), 112, 42, 42);
    ReciboValorRecebido(b, 154, 42, 36, valor, QStringLiteral("ppLabelValorLiquido"));
    ReciboParagrafo(b, QStringLiteral("ppLabelExtenso"), QString(), 0, 48, 190, 9);
    // Layouts B and E print this caption as it stands. C and D overwrite it with the payment kind
    // from TextoPagamentoRecibo, which can also be empty.
    ReciboRotulo(b, QStringLiteral("ppLabelReferente"), QStringLiteral("referente ao pagamento do(s):"), 0, 58, 100);
    ReciboLegenda(b, "Título(s):", 0, 63, 22);
    ReciboCampo(b, QString(), "NUMERO_TITULO", 22, 63, 168);
    ReciboLegenda(b, "Emissão(ões):", 0, 68, 22);
    ReciboCampo(b, QString(), "EMISSAO", 22, 68, 168);
    // The positions above are fixed from the band's top. The last row starts at 68 and is 4.5
    // high, ending at 72.5, so 74 is free for what the layout adds next. Moving a row down means
    // raising this value too.
    return 74;
}

// Blocks 6 and 7 and the copy's mark from `top`; the band's height.
double ReciboRodape(TRpBand* b, double top, bool duasVias)
{
    // The caption given here is just a starting value; ReciboFechamento replaces it from the row's
    // BAIXA_LIQUIDADA before the receipt prints.
    ReciboParagrafo(b, QStringLiteral("ppLabelQuitacao"), TextoQuitacaoRecibo(true), 0, top, 190, 8);
    ReciboRotulo(b, QStringLiteral("ppLabelCidadeData"), QString(), 0, top + 10, 110);
    ReciboLinha(b, 125, top + 13, 65);
    ReciboRotulo(b, QString(), QStringLiteral("Assinatura"), 148, top + 14, 30);
    ReciboLegenda(b, "Nome", 0, top + 19, 18);
    ReciboCampo(b, QString(), "RAZAO_SOCIAL_FORNECEDOR", 18, top + 19, 120);
    ReciboLegenda(b, "Endereço", 0, top + 24, 18);
    ReciboCampo(b, QString(), "ENDERECO_FORNECEDOR", 18, top + 24, 120);
    ReciboLegenda(b, "Cidade", 0, top + 29, 18);
    ReciboCampo(b, QString(), "CIDADE_FORNECEDOR", 18, top + 29, 70);
    ReciboLegenda(b, "CPF/CNPJ:", 92, top + 29, 18);
    ReciboCampo(b, QString(), "CGC", 110, top + 29, 60);
    TRpLabel* via = ReciboRotulo(b, QStringLiteral("ppLabelVia"), QStringLiteral("1ª Via"), 160, top + 34, 30, kReciboFonte, true);
    // With one copy per supplier (layout D) no handler is attached and the label keeps its "1ª
    // Via".
    if (duasVias) ReciboVia(via);
    ReciboLinha(b, 0, top + 40, 190);
    // The closing line is at top + 40, so the band ends 2 below it. Layout B, with top 74, gets a
    // band of 116.
    return top + 42;
}

void ReciboPagina(TppReport& r, const char* nome, TQuery& dados)
{
    r.Name(QLatin1String(nome));
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
    r.SetDataSet(&dados);
    // A receipt query without rows prints nothing, not a blank form.
    r.PrintIfEmpty = false;
    r.AllowPrintToFile = true;
}
} // namespace

void TF_Titulo_Pagar_DataPagamento::MontaRelatorios()
{
    // The names registered here are the ones ReciboCampo refers to. ppReport4 is left out because
    // all its fields come from its own dataset; it only needs the logo handler below.
    for (TppReport* r : {&ppReport1, &ppReport2, &ppReport3, &ppReport5, &ppRLayout_F}) {
        r->AddPipeline(QStringLiteral("Q_Empresa_Report"), &Q_Empresa_Report);
        r->AddPipeline(QStringLiteral("Q_Firma"), &Q_Firma);
        r->AddPipeline(QStringLiteral("Q_Pagamento"), &Q_Pagamento);
        // The lambda keeps the pointer r by value. It points to a member of the prompt, so it is
        // still valid when the report prints, long after this loop has ended.
        r->BeforePrint = [this, r](TRpReport*, bool&) { CarregaLogotipo(*r); };
    }
    ppReport4.BeforePrint = [this](TRpReport*, bool&) { CarregaLogotipo(ppReport4); };

    // B, C and E: the receipt block twice per supplier row, grouped by supplier.
    const std::tuple<TppReport*, const char*, TLayoutRecibo> blocos[] = {
        {&ppReport1, "ppReport1", TLayoutRecibo::B}, {&ppReport2, "ppReport2", TLayoutRecibo::C}, {&ppReport5, "ppReport5", TLayoutRecibo::E}};
    for (const auto& [r, nome, layout] : blocos) {
        ReciboPagina(*r, nome, Q_Recibo);
        // The group has no height in header or footer: it separates the suppliers without printing
        // anything of its own.
        TRpGroupBand* grupo = r->AddGroup(QStringLiteral("CODIGO_FORNECEDOR"));
        grupo->Height = 0;
        grupo->FooterBand->Height = 0;
        TRpBand* d = r->AddDetailBand();
        d->BandsPerRecord = 2;
        // Only C takes the amount from the day's payments; B and E show the supplier's paid sum
        // from Q_Pagamento.
        double y = ReciboCabecalho(d, TReciboValor{layout == TLayoutRecibo::C});
        if (layout == TLayoutRecibo::E) {
            // From y = 74 the due dates go at 73, right under the issue dates, which end at 72.5.
            // The footer then starts at 79 and the band is 121 high.
            ReciboLegenda(d, "Vencimento(s):", 0, y - 1, 22);
            ReciboCampo(d, QString(), "VENCIMENTO", 22, y - 1, 168);
            y += 5;
        } else if (layout == TLayoutRecibo::C) {
            // Four lines each, in a smaller type so that both copies stay on one page.
            ReciboRotulo(d, QStringLiteral("ppLabelFormas"), QStringLiteral("Através das formas de pagamento:"), 0, y - 1, 95, kReciboFonte, true);
            // These memos do not grow, so their room is fixed: from 78 to 91, with the footer at
            // 92 and a band of 134, or 268 for the two copies. TextosHistorico keeps to four lines
            // to fit; more lines need a new check of these numbers.
            ReciboMemo(d, QStringLiteral("ppMemoFormas"), 0, y + 4, 118, 13, false)->Font.Size = 7;
            ReciboRotulo(d, QStringLiteral("ppLabelObservacoes"), QStringLiteral("Observações:"), 120, y - 1, 40, kReciboFonte, true);
            ReciboMemo(d, QStringLiteral("ppMemoTitulos"), 120, y + 4, 26, 13, false)->Font.Size = 7;
            ReciboMemo(d, QStringLiteral("ppMemoObservacoes"), 146, y + 4, 44, 13, false)->Font.Size = 7;
            y += 18;
        }
        d->Height = ReciboRodape(d, y, true);
        // Plain copies for the lambda below, which runs after this function has returned. Before
        // C++20 a lambda cannot capture the names of a structured binding.
        const TLayoutRecibo l = layout;
        TppReport* rel = r;
        d->BeforePrint = [this, rel, l](TRpBand*, bool&) {
            if (l == TLayoutRecibo::C) TextosHistorico(*rel, l);
            else TextosValorPago(*rel);
        };
    }

    // D: one copy per supplier: blocks 1 to 5 in the group header, every payment of the day
    // in the body, blocks 6 and 7 in the footer.
    {
        ReciboPagina(ppReport3, "ppReport3", Q_Recibo);
        TRpGroupBand* grupo = ppReport3.AddGroup(QString());
        // The key joins supplier and settlement state, because the closing clause differs between
        // them. Supplier 15 with settled and unsettled rows gives "15/1" and "15/0", hence two
        // receipts. The slash keeps the two parts from running together.
        grupo->OnGetKey = [this] {
            return Variant(TextoCampo(Q_Recibo, QStringLiteral("CODIGO_FORNECEDOR")) + QLatin1Char('/') +
                           TextoCampo(Q_Recibo, QStringLiteral("BAIXA_LIQUIDADA")));
        };
        grupo->Height = ReciboCabecalho(grupo, TReciboValor{true});
        // Filled from the header because it prints first: the same call also sets the memo of the
        // body and the closing texts of the footer, which must be ready before those bands print.
        grupo->BeforePrint = [this](TRpBand*, bool&) { TextosHistorico(ppReport3, TLayoutRecibo::D); };
        TRpBand* d = ppReport3.AddDetailBand();
        ReciboRotulo(d, QStringLiteral("ppLabelFormas"), QStringLiteral("Através das formas de pagamento:"), 0, 0, 95, kReciboFonte, true);
        // This memo may stretch, since layout D lists all of the day's payments; the band's 11 is
        // just its starting height.
        ReciboMemo(d, QStringLiteral("ppMemoFormas"), 0, 5, 190, 5, true);
        d->Height = 11;
        grupo->FooterBand->Height = ReciboRodape(grupo->FooterBand, 1, false);
    }

    // F: each receipt on its own page, the second copy under the first; the payment list
    // and the observation grow and push what follows down.
    {
        ReciboPagina(ppRLayout_F, "ppRLayout_F", Q_Recibo);
        // The second argument starts a page per group; the key is the same supplier and settlement
        // pair as in layout D.
        TRpGroupBand* grupo = ppRLayout_F.AddGroup(QString(), true);
        grupo->OnGetKey = [this] {
            return Variant(TextoCampo(Q_Recibo, QStringLiteral("CODIGO_FORNECEDOR")) + QLatin1Char('/') +
                           TextoCampo(Q_Recibo, QStringLiteral("BAIXA_LIQUIDADA")));
        };
        grupo->Height = 0;
        grupo->FooterBand->Height = 0;
        TRpBand* d = ppRLayout_F.AddDetailBand();
        d->BandsPerRecord = 2;
        const QString empresa = QStringLiteral("Q_Empresa_Report");
        ReciboLogo(d);
        ReciboTitulo(d);
        ReciboCampo(d, QStringLiteral("Q_Pagamento"), "valor_pago", 148, 6, 40, kReciboValor, true);
        ReciboFoneEmpresa(d, empresa);
        ReciboLegenda(d, "Endereço", 0, 20, 18);
        ReciboCampo(d, empresa, "Filial", 18, 20, 120);
        ReciboCampo(d, empresa, "Endereço", 18, 25, 120);
        ReciboLegenda(d, "Inscrição Estadual", 0, 30, 28);
        ReciboCampo(d, empresa, "INSCRICAO_ESTADUAL_FORMATADO", 28, 30, 40);
        ReciboLegenda(d, "CNPJ", 72, 30, 12);
        ReciboCampo(d, empresa, "CGC_FORMATADO", 84, 30, 60);
        ReciboRotulo(d, QStringLiteral("ppLabelDeclaro"), QString(), 0, 36, 190, kReciboFonte, true);
        ReciboRotulo(d, QString(), QStringLiteral("a importância líquida de R$"), 0, 41, 42);
        // Left-aligned against the default for amounts, so that the figure follows directly after
        // its "R$".
        ReciboCampo(d, QStringLiteral("Q_Pagamento"), "valor_pago", 42, 41, 36, kReciboValor, true)->Alignment = taLeftJustify;
        ReciboParagrafo(d, QStringLiteral("ppLabelExtenso"), QString(), 0, 46, 190, 9);
        ReciboRotulo(d, QString(), QStringLiteral("referente ao pagamento do(s):"), 0, 56, 100);
        ReciboLegenda(d, "Título(s):", 0, 61, 26);
        ReciboCampo(d, QString(), "NUMERO_TITULO", 26, 61, 164);
        ReciboLegenda(d, "Data de Emissão:", 0, 66, 26);
        ReciboCampo(d, QString(), "EMISSAO", 26, 66, 164);
        ReciboLegenda(d, "Através das formas de Pagamento:", 0, 72, 80);
        TRpMemo* formas = ReciboMemo(d, QStringLiteral("ppMemoFormas"), 0, 77, 190, 5, true);
        TRpLabel* obsLegenda = ReciboLegenda(d, "Observação:", 0, 83, 22);
        // A chain of shifts carries the growth down: the observation and its caption move with the
        // payment list, and the closing block moves with the observation. Leaving out a link would
        // let a long list print over what follows.
        obsLegenda->ShiftRelativeTo = formas;
        auto* obs = d->Create<TRpDBMemo>(22, 83, 168, 5);
        obs->DataField = QStringLiteral("OBSERVACAO");
        obs->Font.Size = kReciboFonte;
        obs->Stretch = true;
        obs->ShiftRelativeTo = formas;
        // Remembers how many controls the band has, so that the loop below ties only those added
        // by ReciboRodape to the observation. Controls above it must keep their place, so nothing
        // else may be created between this line and the loop.
        const size_t antes = d->Printables().size();
        const double fim = ReciboRodape(d, 90, true);
        for (size_t i = antes; i < d->Printables().size(); ++i) d->Printables()[i]->ShiftRelativeTo = obs;
        d->Height = fim;
        d->BeforePrint = [this](TRpBand*, bool&) { TextosLayoutF(); };
    }

    // The standard layout: one receipt per title.
    {
        ReciboPagina(ppReport4, "ppReport4", Q_Recibo_layoutA);
        // Grouped by title number, again with a group that prints nothing itself.
        TRpGroupBand* grupo = ppReport4.AddGroup(QStringLiteral("NUMERO_TITULO"));
        grupo->Height = 0;
        grupo->FooterBand->Height = 0;
        TRpBand* d = ppReport4.AddDetailBand();
        ReciboLogo(d);
        TRpLabel* titulo = ReciboRotulo(d, QString(), QStringLiteral("R E C I B O"), 0, 2, 190, 16, true);
        titulo->Height = 8;
        titulo->Alignment = taCenter;
        const std::pair<const char*, const char*> valores[] = {{"VALOR .....................", "VALOR"},
                                                               {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                               {"DESCONTOS...........", "DESCONTOS"},
                                                               {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
        // The four amount lines fall at 14, 19, 24 and 29 and end at 33.5, just above the payer's
        // name at 36. A fifth line would run into it.
        double y = 14;
        for (const auto& [legenda, campo] : valores) {
            ReciboLegenda(d, legenda, 110, y, 45);
            ReciboLegenda(d, "R$", 155, y, 8);
            ReciboCampo(d, QString(), campo, 163, y, 27, kReciboValor);
            y += 5;
        }
        ReciboCampo(d, QString(), "RECEBEMOS_DE", 0, 36, 190, "", true);
        ReciboLegenda(d, "A Importância de :", 0, 42, 30);
        ReciboParagrafo(d, QStringLiteral("ppLabelExtenso"), QString(), 30, 42, 160, 9);
        ReciboLegenda(d, "Referente a:", 0, 53, 22);
        ReciboCampo(d, QString(), "NUMERO_TITULO", 22, 53, 168);
        ReciboCampo(d, QString(), "DATA_VENCIMENTO_DESC", 60, 60, 130);
        ReciboLegenda(d, "BANCO", 0, 68, 14);
        ReciboCampo(d, QString(), "CODIGO_BANCO", 14, 68, 20);
        ReciboLegenda(d, "AGENCIA", 36, 68, 16);
        ReciboCampo(d, QString(), "CODIGO_AGENCIA", 52, 68, 24);
        ReciboLegenda(d, "C/ CORRENTE", 78, 68, 22);
        ReciboCampo(d, QString(), "CONTA_CORRENTE_FORNECEDOR", 100, 68, 40);
        ReciboLinha(d, 60, 84, 130);
        ReciboCampo(d, QString(), "RAZAO_SOCIAL", 60, 86, 130, "", true);
        ReciboCampo(d, QString(), "ENDERECO", 60, 91, 130);
        ReciboCampo(d, QString(), "CIDADE", 60, 96, 60);
        ReciboCampo(d, QString(), "UF", 122, 96, 10);
        ReciboLegenda(d, "CNPJ/CPF:", 60, 101, 16);
        ReciboCampo(d, QString(), "CGC", 76, 101, 50);
        ReciboLegenda(d, "FONE:", 130, 101, 10);
        ReciboCampo(d, QString(), "FONE", 140, 101, 50);
        ReciboLinha(d, 0, 110, 190);
        d->Height = 113;
        d->BeforePrint = [this](TRpBand*, bool&) { TextosPadrao(); };
    }
}

void TF_Titulo_Pagar_DataPagamento::CarregaLogotipo(TppReport& relatorio)
{
    for (const auto& b : relatorio.Bands())
        for (const auto& p : b->Printables()) {
            auto* logo = dynamic_cast<TRpImage*>(p.get());
            // The order of the tests matters: the insertion comes last, so only logo pictures
            // enter the set, and a picture already in it is skipped. It is recorded before
            // loading, so a failed load is not tried again on the next print.
            if (!logo || logo->Name != QLatin1String("ppImageLogo") || !logosCarregados_.insert(logo).second) continue;
            try {
                logo->Picture = LogotipoEmpresa();
            } catch (const Exception&) {
                // A logo that cannot be loaded must not stop the receipt, which then prints with
                // an empty picture.
                logo->Picture = QImage();
            }
        }
}

namespace {
// The closing clause and the place and date under it, from the receipt row being printed.
void ReciboFechamento(TppReport& r, TQuery& recibo, TQuery& firma, const char* cidade)
{
    // Any non-zero BAIXA_LIQUIDADA selects the full quittance. The report must contain both labels
    // written here, or ReciboAcha raises its error. The city column is a parameter because layout
    // F uses "CIDADE_UF" where the others use "CIDADE".
    ReciboTexto(r, QStringLiteral("ppLabelQuitacao"), TextoQuitacaoRecibo(NumeroCampo(recibo, QStringLiteral("BAIXA_LIQUIDADA")) != 0));
    ReciboTexto(r, QStringLiteral("ppLabelCidadeData"),
                TextoCampo(firma, QLatin1String(cidade)) + QLatin1Char(',') + TextoCampo(recibo, QStringLiteral("Atual_Emissao")));
}
} // namespace

// The amount in words is that of the paid sum the receipt prints beside it (the titles' value
// would state another amount whenever a title was paid in part or with interest).
void TF_Titulo_Pagar_DataPagamento::TextosValorPago(TppReport& relatorio)
{
    // Must come first: it brings Q_Pagamento to the supplier of the current row. Both the words
    // below and the report's valor_pago fields read from that query, which keeps figure and words
    // in agreement.
    AbrePagamento(Q_Recibo.FieldValues(QStringLiteral("CODIGO_FORNECEDOR")));
    ReciboTexto(relatorio, QStringLiteral("ppLabelExtenso"), ValorExtensoRecibo(NumeroCampo(Q_Pagamento, QStringLiteral("valor_pago"))));
    ReciboFechamento(relatorio, Q_Recibo, Q_Firma, "CIDADE");
}

void TF_Titulo_Pagar_DataPagamento::TextosHistorico(TppReport& relatorio, TLayoutRecibo layout)
{
    // The day's payments to the row's supplier.
    v_valor_titulo = 0;
    // The total was set to zero beforehand, so a supplier with no payment on the date prints a
    // zero amount and an empty payment kind, not the figures of the previous supplier.
    AbreHistoricoPagamento(Q_Recibo.FieldValues(QStringLiteral("CODIGO_FORNECEDOR")));
    QString texto;
    QStringList formas, titulos, observacoes;
    // The payment kind from the first payment.
    if (!Q_HistoricoPagamento.IsEmpty()) {
        Q_HistoricoPagamento.First();
        const TField& baixa = Q_HistoricoPagamento.FieldByName(QStringLiteral("Data_Baixa"));
        // Only the day is compared, so a settlement at 14:30 on the prompt's date still counts as
        // that date. A null settlement date counts as not matching.
        const bool baixaNaData = !baixa.IsNull() && baixa.AsDateTime().DatePart().value == data_pagamento->Date().DatePart().value;
        texto = TextoPagamentoRecibo(static_cast<int>(NumeroCampo(Q_HistoricoPagamento, QStringLiteral("qtd_baixas"))), baixaNaData);
        // The total is read once from the first row; the loop below collects texts and adds
        // nothing to it.
        v_valor_titulo = NumeroCampo(Q_HistoricoPagamento, QStringLiteral("total_valor_liquido"));
    }
    // The payment descriptions (C: the first four, with the first four observations
    // beside their title's number; D: all of them).
    QString tituloAnterior;
    // The loop runs to the end even for layout C, as the limits of four apply separately to
    // payments and observations. With six payments of which only the fifth has an observation, C
    // lists payments one to four and still shows that observation.
    for (Q_HistoricoPagamento.First(); !Q_HistoricoPagamento.Eof(); Q_HistoricoPagamento.Next()) {
        if (layout == TLayoutRecibo::D || formas.size() < 4) formas << TextoCampo(Q_HistoricoPagamento, QStringLiteral("descricao"));
        const QString observacao = TextoCampo(Q_HistoricoPagamento, QStringLiteral("observacao")).trimmed();
        // Blank observations are dropped along with their title number, so the two lists have the
        // same number of entries.
        if (layout != TLayoutRecibo::C || observacao.isEmpty() || observacoes.size() >= 4) continue;
        const QString titulo = TextoCampo(Q_HistoricoPagamento, QStringLiteral("numero_titulo"));
        // A title's number is shown once for a run of its observations: titles 100, 100, 200 give
        // "100", " ", "200". The blank entry holds the line, so that the numbers stay level with
        // the observations in the memo beside them.
        titulos << (titulo == tituloAnterior ? QStringLiteral(" ") : titulo);
        observacoes << observacao;
        tituloAnterior = titulo;
    }
    // Assigned even when the list is empty, which clears the lines left by the previous supplier.
    ReciboLinhas(relatorio, QStringLiteral("ppMemoFormas"), formas);
    // Layout D has no such memos, and asking for them would raise the error of ReciboAcha.
    if (layout == TLayoutRecibo::C) {
        ReciboLinhas(relatorio, QStringLiteral("ppMemoTitulos"), titulos);
        ReciboLinhas(relatorio, QStringLiteral("ppMemoObservacoes"), observacoes);
    }
    // The payment kind, the amounts and the amount in words of the day's payments.
    ReciboTexto(relatorio, QStringLiteral("ppLabelReferente"), texto);
    for (const char* nome : {"ppLabelValorRecebido", "ppLabelValorLiquido"}) ReciboTexto(relatorio, QLatin1String(nome), ReciboMoeda(v_valor_titulo));
    ReciboTexto(relatorio, QStringLiteral("ppLabelExtenso"), ValorExtensoRecibo(v_valor_titulo));
    ReciboFechamento(relatorio, Q_Recibo, Q_Firma, "CIDADE");
}

void TF_Titulo_Pagar_DataPagamento::TextosLayoutF()
{
    const Variant fornecedor = Q_Recibo.FieldValues(QStringLiteral("CODIGO_FORNECEDOR"));
    // Positions Q_Pagamento on the row's supplier before the words, and the two valor_pago fields
    // of this layout, are taken from it.
    AbrePagamento(fornecedor);
    // Closed before opening so that the query runs again for the current supplier; an already open
    // query would keep its old rows.
    Q_FormaPagamento.Close();
    Q_FormaPagamento.Open();
    QStringList formas;
    for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
        QStringList partes;
        // One line per payment, with the four columns in this order and three spaces between them.
        // An empty column still takes its place, so the separators remain.
        for (const char* c : {"TIPO", "DOCUMENTO", "DATA", "VALOR"}) partes << TextoCampo(Q_FormaPagamento, QLatin1String(c));
        formas << partes.join(QStringLiteral("   "));
    }
    ReciboLinhas(ppRLayout_F, QStringLiteral("ppMemoFormas"), formas);
    ReciboTexto(ppRLayout_F, QStringLiteral("ppLabelDeclaro"),
                QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ") + TextoCampo(Q_Firma, QStringLiteral("RAZAO_SOCIAL")));
    ReciboTexto(ppRLayout_F, QStringLiteral("ppLabelExtenso"), ValorExtensoRecibo(NumeroCampo(Q_Pagamento, QStringLiteral("valor_pago"))));
    ReciboFechamento(ppRLayout_F, Q_Recibo, Q_Firma, "CIDADE_UF");
}

void TF_Titulo_Pagar_DataPagamento::TextosPadrao()
{
    // The amount in words is the one text computed for this layout; everything else comes straight
    // from the fields of the same row, so no other query has to be repositioned here.
    ReciboTexto(ppReport4, QStringLiteral("ppLabelExtenso"), ValorExtensoRecibo(NumeroCampo(Q_Recibo_layoutA, QStringLiteral("valor"))));
}

// The promissory notes of receivable titles: the note's layout, its lines in words with
// asterisk fill, and the settled titles under each note.
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"

using namespace recebimento_titulo;

namespace {
// Report units (pixels at 96 per inch) in millimetres.
constexpr double U = 25.4 / 96;

// Each unit is a space and an asterisk, so the fill can be broken between any two of them: 3 gives
// " * * *".
QString Asteriscos(int n) { return QStringLiteral(" *").repeated(n); }

// Places and width come in report units and are stored in millimetres. The height is fixed at 17
// units, about 4.5 mm, whatever the font size, so a larger font needs its own check against the
// line spacing.
template <class T>
T* Poe(TRpBand* banda, double left, double top, double width, double size = 10, bool negrito = false)
{
    T* p = banda->Create<T>(left * U, top * U, width * U, 17 * U);
    p->Font.Size = size;
    p->Font.Bold = negrito;
    return p;
}
// Without a width the label gets 7 units per character, so a ten-letter text is 70 units wide.
TRpLabel* Rotulo(TRpBand* banda, double left, double top, const QString& texto, double width = 0)
{
    auto* l = Poe<TRpLabel>(banda, left, top, width > 0 ? width : texto.size() * 7.0);
    l->Caption = texto;
    return l;
}
// A line of the given width (report units) at a position of the band.
TRpShape* Linha(TRpBand* banda, double left, double top, double width, TRpShapeType tipo)
{
    auto* l = banda->Create<TRpShape>(left * U, top * U, width * U, 1 * U);
    l->Shape = tipo;
    return l;
}
TRpDBText* Campo(TRpBand* banda, double left, double top, double width, const char* campo)
{
    auto* t = Poe<TRpDBText>(banda, left, top, width);
    t->DataField = QLatin1String(campo);
    return t;
}
} // namespace

// The 300 appended asterisks push even a short text past the first line, so the wrapping itself
// decides where text ends and fill begins. Only the first two lines are used, both broken at the
// same given width. The 80 further asterisks fill whatever the break left open at the right, so
// each caption is meant to run past its label's edge. If the wrapping returns fewer than two
// lines, value() gives an empty string and that line is asterisks alone.
TLinhasExtenso LinhasComAsteriscos(const QString& texto, const TRpFont& fonte, double larguraMm, const TQuebraTexto& quebra)
{
    const QStringList linhas = quebra(fonte, texto + Asteriscos(300), larguraMm);
    return {linhas.value(0) + Asteriscos(80), linhas.value(1) + Asteriscos(80)};
}

// The currency words are blanked so that TExtenso yields the bare number, and the trims remove
// what the blanks leave around it. DetailBand1BeforePrint builds the same sentence itself, so a
// change of wording has to be made in both places.
QString DataPorExtenso(int dia, const QString& mes, int ano)
{
    TExtenso e;
    e.MoedaSingular = e.MoedaPlural = e.CentavoSingular = e.CentavoPlural = QStringLiteral(" ");
    e.Value = dia;
    const QString d = e.Text().trimmed();
    e.Value = ano;
    return d + QStringLiteral(" dia(s) do mês de ") + mes + QStringLiteral(" do ano de ") + e.Text().trimmed();
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria()
{
    // Line breaking goes through this member, so another measure can be put in its place without
    // touching the layout.
    QuebraTexto = [](const TRpFont& f, const QString& t, double w) { return RpWrapText(f, t, w); };
    // Extenso2 serves the day and year and must stay without currency words; Extenso1 speaks the
    // amount and keeps its own.
    Extenso2.MoedaSingular = Extenso2.MoedaPlural = Extenso2.CentavoSingular = Extenso2.CentavoPlural = QStringLiteral(" ");
    Q_Relatorio.Name(QStringLiteral("Q_Relatorio"));
    Q_Relatorio.SQL.Text(QString::fromUtf8(kSQLNotaPromissoria));
    Q_Titulos.Name(QStringLiteral("Q_Titulos"));
    Q_Titulos.SQL.Text(QString::fromUtf8(kSQLTitulosNotaPromissoria));
    QuickRep.Page.PaperSize = Custom;
    // With margins of 10 the printable width is 190.08 mm, and the 718 units of the frame take
    // 189.97 mm, so the layout has no room to grow sideways. The printable height is 117.58 mm:
    // the note (299 units), the titles' header (20) and footer (6) leave space for seven title
    // rows of 17 units, 444 units or 117.48 mm in all.
    QuickRep.Page.PaperWidth = 210.08;
    QuickRep.Page.PaperLength = 137.58;
    QuickRep.Page.TopMargin = QuickRep.Page.BottomMargin = QuickRep.Page.LeftMargin = QuickRep.Page.RightMargin = 10;
    QuickRep.PrintIfEmpty = true;
    QuickRep.ReportTitle = QStringLiteral("NOTA PROMISSÓRIA");
    QuickRep.SetDataSet(&Q_Relatorio);
    // The base's title and footer do not print on a note.
    if (PageHeaderBand1) PageHeaderBand1->Enabled = false;
    if (PageFooterBand1) PageFooterBand1->Enabled = false;
    MontaNota();
    MontaTitulos();
}

// Builds the fixed layout once; the captions that differ from note to note are set in
// DetailBand1BeforePrint.
void TF_RRelatorioNotaPromissoria::MontaNota()
{
    DetailBand1 = QuickRep.AddBand(rbDetail);
    DetailBand1->Name = QStringLiteral("DetailBand1");
    DetailBand1->Height = 299 * U;
    DetailBand1->BeforePrint = [this](TRpBand* b, bool& p) { DetailBand1BeforePrint(b, p); };
    TRpBand* d = DetailBand1;
    // Framed at the top and both sides, with an inner rectangle.
    Linha(d, 0, 0, 718, qrsHorLine);
    d->Create<TRpShape>(0, 0, 718 * U, 299 * U)->Shape = qrsRightAndLeft;
    // Inset by 4 units on each side (4 + 710 + 4 = 718 and 4 + 291 + 4 = 299), so it has to change
    // together with the band's size.
    d->Create<TRpShape>(4 * U, 4 * U, 710 * U, 291 * U)->Shape = qrsRectangle;
    Rotulo(d, 404, 12, QStringLiteral("Vencimento"), 70);
    Campo(d, 477, 12, 22, "dia_vencimento")->Alignment = taCenter;
    Rotulo(d, 502, 12, QStringLiteral("de"), 18);
    Campo(d, 523, 12, 126, "mes_vencimento")->Alignment = taCenter;
    Rotulo(d, 650, 12, QStringLiteral("de"), 18);
    Campo(d, 668, 12, 40, "ano_vencimento")->Alignment = taRightJustify;
    auto* n = Rotulo(d, 14, 45, QStringLiteral("Nº"), 20);
    n->Font.Name = QStringLiteral("Arial");
    n->Font.Size = 11;
    n->Font.Bold = true;
    auto* numero = Campo(d, 38, 45, 200, "numero_titulo");
    numero->Font.Name = QStringLiteral("Arial");
    numero->Font.Size = 11;
    numero->Font.Bold = true;
    auto* valor = Campo(d, 568, 45, 137, "valor");
    valor->Font.Name = QStringLiteral("Arial");
    valor->Font.Size = 11;
    valor->Font.Bold = true;
    valor->Alignment = taRightJustify;
    valor->DisplayFormat = QStringLiteral("R$,0.00");
    Rotulo(d, 14, 75, QStringLiteral("Ao (s)"), 38);
    // The captions of these two labels and of the two amount labels are placeholders, replaced
    // before each note prints. The first label of each pair also sets the font and width at which
    // its text is broken, so resizing it moves the break.
    QRLabelData1 = Rotulo(d, 54, 75, QStringLiteral("linha1 do extenso do dia"), 649);
    QRLabelData2 = Rotulo(d, 14, 96, QStringLiteral("linha2 do extenso do dia"), 380);
    // The due date in words stands over dotted lines.
    Linha(d, 54, 90, 649, qrsHorLine)->PenStyle = Qt::DotLine;
    Linha(d, 14, 111, 380, qrsHorLine)->PenStyle = Qt::DotLine;
    Rotulo(d, 400, 96, QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 305)->Alignment = taRightJustify;
    Rotulo(d, 14, 117, QStringLiteral("ao"), 18);
    Campo(d, 34, 117, 370, "razao_social_empresa");
    Rotulo(d, 414, 117, QStringLiteral("CPF/CNPJ"), 70);
    Campo(d, 488, 117, 217, "cgc_empresa");
    Rotulo(d, 14, 144, QStringLiteral("ou à sua ordem, a quantia de"), 176);
    QRLabelValor1 = Rotulo(d, 192, 144, QStringLiteral("*").repeated(60), 513);
    QRLabelValor2 = Rotulo(d, 14, 165, QStringLiteral("*").repeated(80), 691);
    Rotulo(d, 14, 189, QStringLiteral("em moeda corrente deste país, pagável em "), 260);
    Campo(d, 275, 189, 300, "cidade_uf");
    Rotulo(d, 14, 225, QStringLiteral("Emitente:"), 58);
    Campo(d, 74, 225, 350, "razao_social_cliente");
    Campo(d, 435, 223, 266, "data_emissao")->Alignment = taCenter;
    Rotulo(d, 14, 244, QStringLiteral("CPF/CNPJ:"), 70);
    Campo(d, 88, 244, 150, "cgc_cliente");
    Campo(d, 248, 244, 180, "rg_cliente");
    Linha(d, 436, 263, 265, qrsHorLine); // the issuer's signature
    Rotulo(d, 14, 265, QStringLiteral("Endereço:"), 60);
    Campo(d, 77, 265, 620, "endereco_cliente");
}

// Header and rows share the left positions 288, 440 and 584, so a column must be moved in both.
// The section prints even when a note has no titles.
void TF_RRelatorioNotaPromissoria::MontaTitulos()
{
    QRSubDetail1 = QuickRep.AddSubDetail();
    QRSubDetail1->Name = QStringLiteral("QRSubDetail1");
    QRSubDetail1->SetDataSet(&Q_Titulos);
    QRSubDetail1->PrintIfEmpty = true;
    QRSubDetail1->Height = 17 * U;
    QRSubDetail1->AfterPrint = [this](TRpBand* b, bool p) { QRSubDetail1AfterPrint(b, p); };
    GroupHeaderBand1 = QuickRep.AddBand(rbChild);
    GroupHeaderBand1->Name = QStringLiteral("GroupHeaderBand1");
    GroupHeaderBand1->Height = 20 * U;
    GroupHeaderBand1->BeforePrint = [this](TRpBand* b, bool& p) { GroupHeaderBand1BeforePrint(b, p); };
    Rotulo(GroupHeaderBand1, 288, 2, Txt("Número Título"), 100);
    Rotulo(GroupHeaderBand1, 440, 2, Txt("Valor Título"), 116)->Alignment = taRightJustify;
    Rotulo(GroupHeaderBand1, 584, 2, Txt("Valor Liquidado"), 116)->Alignment = taRightJustify;
    QRSubDetail1->HeaderBand = GroupHeaderBand1;
    // This label stands in the repeating row, not in the header, so that it lies beside the first
    // title; the two handlers at the end switch it on and off.
    QRLabelReferente = Rotulo(QRSubDetail1, 20, 0, Txt("Nota Promissória referente ao(s) Título(s) :"), 260);
    Campo(QRSubDetail1, 288, 0, 140, "numero_titulo");
    auto* v = Campo(QRSubDetail1, 440, 0, 116, "valor");
    v->Alignment = taRightJustify;
    v->DisplayFormat = QStringLiteral(",0.00");
    auto* l = Campo(QRSubDetail1, 584, 0, 116, "valor_liquido");
    l->Alignment = taRightJustify;
    l->DisplayFormat = QStringLiteral(",0.00");
    GroupFooterBand1 = QuickRep.AddBand(rbChild);
    GroupFooterBand1->Name = QStringLiteral("GroupFooterBand1");
    GroupFooterBand1->Height = 6 * U;
    GroupFooterBand1->Create<TRpShape>(0, 2 * U, 718 * U, 1 * U);
    QRSubDetail1->FooterBand = GroupFooterBand1;
}

// Runs once per note and has to reopen Q_Titulos here, before the rows below the note are printed,
// or they would show the previous note's titles. Closing comes first so that the new key takes
// effect on opening.
void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(TRpBand*, bool&)
{
    Q_Titulos.Close();
    Q_Titulos.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(Q_Relatorio.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
    Q_Titulos.Open();
    QRLabelData1->Caption.clear();
    QRLabelData2->Caption.clear();
    // The day and year are read as text and converted; text that is no whole number becomes 0
    // without an error.
    Extenso2.Value = Q_Relatorio.FieldByName(QStringLiteral("dia_vencimento")).AsString().toInt();
    const QString dia = Extenso2.Text().trimmed();
    Extenso2.Value = Q_Relatorio.FieldByName(QStringLiteral("ano_vencimento")).AsString().toInt();
    const QString data = dia + QStringLiteral(" dia(s) do mês de ") + Q_Relatorio.FieldByName(QStringLiteral("mes_vencimento")).AsString() +
                         QStringLiteral(" do ano de ") + Extenso2.Text().trimmed();
    // The label's width was stored in millimetres when it was created, which is the unit the
    // wrapping expects: 649 units are about 171.7 mm.
    const TLinhasExtenso d = LinhasComAsteriscos(data, QRLabelData1->Font, QRLabelData1->Width, QuebraTexto);
    QRLabelData1->Caption = d.linha1;
    QRLabelData2->Caption = d.linha2;
    Extenso1.Value = Q_Relatorio.FieldByName(QStringLiteral("valor")).AsFloat();
    // Both amount lines are broken at the first label's 513 units, about 135.7 mm, because the
    // amount starts to the right of the printed words before it.
    const TLinhasExtenso v = LinhasComAsteriscos(Extenso1.Text(), QRLabelValor1->Font, QRLabelValor1->Width, QuebraTexto);
    QRLabelValor1->Caption = v.linha1;
    QRLabelValor2->Caption = v.linha2;
}

// Switches the label back on for each group of titles; without this it would stay off after the
// first row of the first note.
void TF_RRelatorioNotaPromissoria::GroupHeaderBand1BeforePrint(TRpBand*, bool&) { QRLabelReferente->Enabled = true; }

// Once a row is done the label is off for the rows that follow. With three titles, the first row
// shows it, the second and third do not, and the next header restores it.
void TF_RRelatorioNotaPromissoria::QRSubDetail1AfterPrint(TRpBand*, bool) { QRLabelReferente->Enabled = false; }

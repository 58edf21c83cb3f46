// The page blocks of the certificate and guide form: the fixed part of each customer's
// continuous form (invoices, series, the page's totals, temperature, shipping data,
// consignee and destination, seal, copies, place and date), printed once a page by the
// editions. Each block is its customer's table of items, printed top row down; an item
// has a place in the METODO_C layout and one in the other (the same in single-layout
// blocks; line 0 leaves the item out of that layout) and the condition it prints under.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "printing/certificado/EdicaoCertificado.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <vector>

namespace {

// A print position in rows and character columns. Both parts start at zero, and the printing loop
// takes a row of zero or less as no place at all, so a position left empty hides an item instead
// of printing it at the top corner.
struct TPosBlocoCertificado {
    int linha = 0, coluna = 0;
};

// The condition an item prints under, tested in ImprimeItensBlocoCertificado. The values after
// Sempre come in opposite pairs, so two items given the two halves of a pair exclude each other. A
// value added here needs its own case in that switch: without one the item would keep the starting
// verdict and print unconditionally.
enum class TQuandoBlocoCertificado { Sempre, DadosEmpresa, SemDadosEmpresa, Diversos, NaoDiversos, OrigemDigitada, OrigemVazia };

// One entry of a block's table. The tables and UmLugar fill it by position, so the order of the
// fields is part of the contract: metodoC and outro have the same type, and swapping them would
// still compile while exchanging the two layouts.
struct TItemBlocoCertificado {
    TQuandoBlocoCertificado quando;
    TPosBlocoCertificado metodoC;
    TPosBlocoCertificado outro;
    TFonte fonte;
    // Held as a callable so that the text is produced only when the item really prints. An item
    // dropped by its condition or its layout never has its value computed.
    std::function<QString()> valor;
};

// An item of a block with one layout.
TItemBlocoCertificado UmLugar(TQuandoBlocoCertificado quando, int linha, int coluna, TFonte fonte, std::function<QString()> valor)
{
    // With the same position on both sides, the metodoC flag given to the printing loop makes no
    // difference to these items. That is why the single-layout blocks can simply pass false.
    return {quando, {linha, coluna}, {linha, coluna}, fonte, std::move(valor)};
}

// The one routine through which the blocks of this file reach the printer. It takes the items in
// table order, drops those whose condition fails or that have no place in the chosen layout, and
// writes the rest on RDprint1. It neither opens the job nor changes page, so a caller must already
// have both in hand.
void ImprimeItensBlocoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, int col, bool metodoC, const std::vector<TItemBlocoCertificado>& itens)
{
    const TValoresBlocoCertificado v(f);
    // Read once for the whole table, so DadosEmpresa and SemDadosEmpresa items are judged by the
    // same answer. In the sanitary certificate's row 29, for example, a true value prints
    // Rodoviario at column 39, and a false one prints Meio at column 28 or 35, never both.
    const bool dados = v.DadosEmpresa();
    for (const TItemBlocoCertificado& item : itens) {
        bool imprime = true;
        // Two cases depend on state outside the table. ImprimeDiversos starts false and is decided
        // by VerificaDiversos, so a block printed before that call would take the NaoDiversos
        // items.
        switch (item.quando) {
        case TQuandoBlocoCertificado::Sempre: break;
        case TQuandoBlocoCertificado::DadosEmpresa: imprime = dados; break;
        case TQuandoBlocoCertificado::SemDadosEmpresa: imprime = !dados; break;
        case TQuandoBlocoCertificado::Diversos: imprime = f.ImprimeDiversos; break;
        case TQuandoBlocoCertificado::NaoDiversos: imprime = !f.ImprimeDiversos; break;
        // The test is for an entirely empty edit. A lone blank typed there counts as an origin and
        // selects the OrigemDigitada item.
        case TQuandoBlocoCertificado::OrigemDigitada: imprime = !f.edtEstabelecimentoOrigem->Text().isEmpty(); break;
        case TQuandoBlocoCertificado::OrigemVazia: imprime = f.edtEstabelecimentoOrigem->Text().isEmpty(); break;
        }
        // The flag picks one of the two places for the whole table. An item at {23, 24} and {23,
        // 32} goes to column 24 when metodoC is true and to column 32 when it is false, on row 23
        // in both cases.
        const TPosBlocoCertificado& p = metodoC ? item.metodoC : item.outro;
        // The place is tested before the value is asked for. With metodoC false, PONTO_EMBARQUE in
        // the sanitary certificate has kForaBloco as its place, row 0, so the loop moves on
        // without calling its lambda.
        if (!imprime || p.linha <= 0) continue;
        // The offset moves columns and leaves rows alone: with col at 5, an item at {24, 20} would
        // print on row 24, column 25. It is added after the layout is chosen, so it shifts both
        // layouts alike.
        ImprimeTextoCertificado(f.RDprint1, p.linha, col + p.coluna, item.valor(), item.fonte);
    }
}

using QBC = TQuandoBlocoCertificado;
const TFonte kC17Bloco = comp17;
const TFonte kNormalBloco = normal;
// Value-initialised to row 0 and column 0, which the loop's row test rejects. It goes in the
// second place of items that belong to the METODO_C layout alone.
constexpr TPosBlocoCertificado kForaBloco{};

} // namespace

// The certificate block that carries the page's weight and quantity. Loading point, sender and
// shipper have a place in the METODO_C layout only, while the DadosEmpresa items keep the same
// place in both. The consignee and the destination are split here into Diversos and NaoDiversos
// items, because the word DIVERSOS and the real name start at different columns, or even on
// different rows, in at least one layout.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario()
{
    const TValoresBlocoCertificado v(*this);
    const bool metodoC = MetodoCCertificado();
    // Taken once, before the table. Day, month and year are three separate items, and asking for
    // the date in each could mix two dates if midnight passed while the block prints.
    const TDateTime hoje = ::Date();
    // The lambdas capture v and hoje by reference. This holds because the table is a temporary
    // consumed inside this call; keeping the items beyond it would leave the references dangling,
    // which is why ItensAmbreth captures by copy instead.
    ImprimeItensBlocoCertificado(*this, Col, metodoC, {
        {QBC::Sempre, {23, 24}, {23, 32}, kC17Bloco, [&] { return v.Coluna("NOTAS"); }},
        {QBC::Sempre, {23, 44}, {23, 60}, kC17Bloco, [&] { return v.Serie(); }},
        {QBC::Sempre, {23, 66}, {23, 76}, kC17Bloco, [&] { return v.Peso(); }},
        {QBC::Sempre, {23, 87}, {23, 97}, kC17Bloco, [&] { return v.Quantidade(); }},
        {QBC::Sempre, {23, 103}, {23, 113}, kC17Bloco, [&] { return v.Temperatura(); }},
        {QBC::Sempre, {26, 31}, kForaBloco, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }},
        {QBC::Sempre, {26, 95}, kForaBloco, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }},
        {QBC::Sempre, {28, 97}, kForaBloco, kC17Bloco, [&] { return v.Coluna("EMBARCADOR"); }},
        {QBC::DadosEmpresa, {26, 37}, {26, 37}, kC17Bloco, [&] { return v.CidadeEmpresa(); }},
        {QBC::DadosEmpresa, {26, 103}, {26, 103}, kC17Bloco, [&] { return v.NomeEmpresa(); }},
        {QBC::Sempre, {27, 25}, {27, 33}, kC17Bloco, [] { return FirmaCertificado(); }},
        {QBC::Diversos, {27, 89}, {27, 103}, kC17Bloco, [] { return QStringLiteral("DIVERSOS"); }},
        {QBC::NaoDiversos, {27, 99}, {26, 95}, kC17Bloco, [&] { return Consignatario_Ini; }},
        {QBC::DadosEmpresa, {28, 47}, {28, 47}, kC17Bloco, [] { return TValoresBlocoCertificado::Sif(SifCertificado()); }},
        {QBC::DadosEmpresa, {28, 103}, {28, 103}, kC17Bloco, [&] { return v.NomeEmpresa(); }},
        {QBC::DadosEmpresa, {29, 39}, {29, 39}, kC17Bloco, [&] { return v.Rodoviario(); }},
        {QBC::SemDadosEmpresa, {29, 28}, {29, 35}, kC17Bloco, [&] { return v.Meio(); }},
        {QBC::Diversos, {29, 96}, {29, 96}, kC17Bloco, [] { return QStringLiteral("DIVERSOS"); }},
        {QBC::NaoDiversos, {29, 92}, {29, 96}, kC17Bloco, [&] { return v.Coluna("DESTINO"); }},
        {QBC::Sempre, {30, 38}, {30, 47}, kC17Bloco, [&] { return v.HoraLacre(); }},
        {QBC::Sempre, {30, 89}, {30, 100}, kC17Bloco, [&] { return v.Lacre(); }},
        {QBC::Sempre, {31, 79}, {31, 87}, kC17Bloco, [&] { return v.Vias(); }},
        {QBC::Sempre, {34, 87}, {34, 94}, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }},
        {QBC::Sempre, {34, 97}, {34, 106}, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(hoje); }},
        {QBC::Sempre, {34, 122}, {34, 135}, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje); }},
    });
}

// Its METODO_C form is shorter than the other: the seal time goes on row 28 against 30, the copies
// on 29 against 31 and the date on 32 against 34. The two places of an item therefore have to be
// edited separately, not by a common shift. Origin and place of issue have no spot in the second
// layout. Consignee and destination are single items here, with their text left to the values
// object.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTasquel()
{
    const TValoresBlocoCertificado v(*this);
    const bool metodoC = MetodoCCertificado();
    const TDateTime hoje = ::Date();
    ImprimeItensBlocoCertificado(*this, Col, metodoC, {
        {QBC::Sempre, {23, 25}, {23, 32}, kC17Bloco, [&] { return v.Coluna("NOTAS"); }},
        {QBC::Sempre, {23, 55}, {23, 60}, kC17Bloco, [&] { return v.Serie(); }},
        {QBC::Sempre, {23, 71}, {23, 76}, kC17Bloco, [&] { return v.Peso(); }},
        {QBC::Sempre, {23, 92}, {23, 97}, kC17Bloco, [&] { return v.Quantidade(); }},
        {QBC::Sempre, {23, 107}, {23, 113}, kC17Bloco, [&] { return v.Temperatura(); }},
        {QBC::Sempre, {24, 31}, kForaBloco, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }},
        {QBC::Sempre, {24, 95}, kForaBloco, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }},
        {QBC::Sempre, {26, 97}, kForaBloco, kC17Bloco, [&] { return v.Coluna("EMBARCADOR"); }},
        {QBC::Sempre, {26, 41}, kForaBloco, kC17Bloco, [&] { return v.Origem(); }},
        {QBC::DadosEmpresa, {26, 37}, {26, 37}, kC17Bloco, [&] { return v.CidadeEmpresa(); }},
        {QBC::DadosEmpresa, {26, 103}, {26, 103}, kC17Bloco, [&] { return v.NomeEmpresa(); }},
        {QBC::Sempre, {25, 28}, {27, 33}, kC17Bloco, [] { return FirmaCertificado(); }},
        {QBC::Sempre, {25, 98}, {27, 103}, kC17Bloco, [&] { return v.Consignatario(); }},
        {QBC::DadosEmpresa, {28, 47}, {28, 47}, kC17Bloco, [] { return TValoresBlocoCertificado::Sif(SifCertificado()); }},
        {QBC::DadosEmpresa, {28, 103}, {28, 103}, kC17Bloco, [&] { return v.NomeEmpresa(); }},
        {QBC::DadosEmpresa, {29, 39}, {29, 39}, kC17Bloco, [&] { return v.Rodoviario(); }},
        {QBC::SemDadosEmpresa, {27, 30}, {28, 35}, kC17Bloco, [&] { return v.Meio(); }},
        {QBC::Sempre, {27, 92}, {29, 96}, kC17Bloco, [&] { return v.Destino(); }},
        {QBC::Sempre, {28, 40}, {30, 47}, kC17Bloco, [&] { return v.HoraLacre(); }},
        {QBC::Sempre, {28, 96}, {30, 100}, kC17Bloco, [&] { return v.Lacre(); }},
        {QBC::Sempre, {29, 80}, {31, 87}, kC17Bloco, [&] { return v.Vias(); }},
        {QBC::Sempre, {32, 25}, kForaBloco, kNormalBloco, [&] { return v.Lugar(); }},
        {QBC::Sempre, {32, 77}, {34, 94}, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }},
        {QBC::Sempre, {32, 95}, {34, 106}, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(hoje); }},
        {QBC::Sempre, {32, 126}, {34, 135}, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje); }},
    });
}

// Both layouts share their rows here, so the places of an item that prints in both differ at most
// in column. The transport line is one Sempre item: the choice by company data is made inside
// Transporte(dados), not by a pair of conditions as in the Tasquel block.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTasquelMirabol()
{
    const TValoresBlocoCertificado v(*this);
    const bool metodoC = MetodoCCertificado();
    // Needed by the transport lambda as an argument. The printing loop asks the same question
    // again for its own conditions, since the tables do not receive its answer.
    const bool dados = v.DadosEmpresa();
    const TDateTime hoje = ::Date();
    // Shipper and company name are cut to 35 characters to stay within their boxes on the form: a
    // shipper starting at column 87 reaches column 121 at the furthest. A shorter text is left
    // whole, with no padding. Ano receives metodoC as its second argument, so the form of the year
    // follows the layout as well.
    ImprimeItensBlocoCertificado(*this, Col, metodoC, {
        {QBC::Sempre, {24, 25}, {24, 25}, kC17Bloco, [&] { return v.Coluna("NOTAS"); }},
        {QBC::Sempre, {24, 55}, {24, 28}, kC17Bloco, [&] { return v.Serie(); }},
        {QBC::Sempre, {24, 71}, {24, 92}, kC17Bloco, [&] { return v.Peso(); }},
        {QBC::Sempre, {24, 92}, {24, 92}, kC17Bloco, [&] { return v.Quantidade(); }},
        {QBC::Sempre, {24, 107}, {24, 107}, kC17Bloco, [&] { return v.Temperatura(); }},
        {QBC::Sempre, {26, 26}, kForaBloco, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }},
        {QBC::Sempre, {26, 87}, kForaBloco, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }},
        {QBC::Sempre, {28, 87}, kForaBloco, kC17Bloco, [&] { return v.Coluna("EMBARCADOR").left(35); }},
        {QBC::Sempre, {28, 27}, kForaBloco, kC17Bloco, [&] { return v.Origem(); }},
        {QBC::DadosEmpresa, {28, 37}, {28, 37}, kC17Bloco, [&] { return v.CidadeEmpresa(); }},
        {QBC::Sempre, {27, 26}, {27, 26}, kC17Bloco, [] { return FirmaCertificado(); }},
        {QBC::Diversos, {27, 90}, {27, 90}, kC17Bloco, [] { return QStringLiteral("DIVERSOS"); }},
        {QBC::NaoDiversos, {27, 87}, {27, 87}, kC17Bloco, [&] { return Consignatario_Ini; }},
        {QBC::DadosEmpresa, {28, 103}, {28, 103}, kC17Bloco, [&] { return v.NomeEmpresa().left(35); }},
        {QBC::Sempre, {29, 26}, {29, 26}, kC17Bloco, [&] { return v.Transporte(dados); }},
        {QBC::Sempre, {29, 87}, {29, 87}, kC17Bloco, [&] { return v.Destino(); }},
        {QBC::Sempre, {30, 30}, {30, 50}, kC17Bloco, [&] { return v.HoraLacre(); }},
        {QBC::Sempre, {30, 87}, {30, 87}, kC17Bloco, [&] { return v.Lacre(); }},
        {QBC::Sempre, {31, 56}, {31, 60}, kC17Bloco, [&] { return v.Vias(); }},
        {QBC::Sempre, {34, 23}, kForaBloco, kNormalBloco, [&] { return v.Lugar(); }},
        {QBC::Sempre, {34, 70}, {34, 75}, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }},
        {QBC::Sempre, {34, 93}, {34, 95}, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(hoje); }},
        {QBC::Sempre, {34, 117}, {34, 120}, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje, metodoC); }},
    });
}

// Unlike ImprimeTotaisGuiaTransitoTasquelMirabol, this one does not consult MetodoCCertificado: it
// has a single set of places. The transport line is composed in the item itself, as "Rodoviário -
// " followed by the typed plate when company data is on, and as the transport means otherwise.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeGuiaTransitoTasquelMirabol()
{
    const TValoresBlocoCertificado v(*this);
    const bool dados = v.DadosEmpresa();
    const TDateTime hoje = ::Date();
    const auto item = [](TQuandoBlocoCertificado quando, int linha, int coluna, TFonte fonte, std::function<QString()> valor) {
        return UmLugar(quando, linha, coluna, fonte, std::move(valor));
    };
    // The columns hold the guide's origin of five to the left already.
    ImprimeItensBlocoCertificado(*this, 0, false, {
        item(QBC::Sempre, 24, 20, kC17Bloco, [&] { return v.Coluna("NOTAS"); }),
        item(QBC::Sempre, 24, 50, kC17Bloco, [&] { return v.Serie(); }),
        item(QBC::Sempre, 24, 68, kC17Bloco, [&] { return v.Peso(); }),
        item(QBC::Sempre, 24, 91, kC17Bloco, [&] { return v.Quantidade(); }),
        item(QBC::Sempre, 24, 107, kC17Bloco, [&] { return v.Temperatura(); }),
        item(QBC::Sempre, 26, 21, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }),
        item(QBC::Sempre, 26, 84, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }),
        item(QBC::Sempre, 28, 84, kC17Bloco, [&] { return v.Coluna("EMBARCADOR").left(35); }),
        item(QBC::Sempre, 28, 22, kC17Bloco, [&] { return v.Origem(); }),
        item(QBC::DadosEmpresa, 28, 32, kC17Bloco, [&] { return v.CidadeEmpresa(); }),
        item(QBC::Sempre, 27, 20, kC17Bloco, [] { return FirmaCertificado(); }),
        item(QBC::Sempre, 27, 85, kC17Bloco, [&] { return v.Consignatario(); }),
        item(QBC::DadosEmpresa, 28, 22, kC17Bloco, [&] { return v.NomeEmpresa().left(35); }),
        item(QBC::Sempre, 29, 21, kC17Bloco, [&] { return dados ? QStringLiteral("Rodoviário - ") + edPlaca->Text() : v.Meio(); }),
        item(QBC::Sempre, 29, 82, kC17Bloco, [&] { return v.Destino(); }),
        item(QBC::Sempre, 30, 31, kC17Bloco, [&] { return v.HoraLacre(); }),
        item(QBC::Sempre, 30, 82, kC17Bloco, [&] { return v.Lacre(); }),
        item(QBC::Sempre, 31, 55, kC17Bloco, [&] { return v.Vias(); }),
        item(QBC::Sempre, 34, 20, kNormalBloco, [&] { return v.Lugar(); }),
        item(QBC::Sempre, 34, 70, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }),
        item(QBC::Sempre, 34, 90, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(hoje); }),
        item(QBC::Sempre, 34, 115, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje, true); }),
    });
}

namespace {
// Serves as the default font of the Vistrano block's item helper, so an item there names a font
// only when it departs from this one.
const TFonte kPadraoBloco; // the printer's default font (Imp)

// Builds the table shared by the two Ambreth certificates, which differ in the brand item alone.
// The values object and the date are copied into the lambdas, but the form is held by pointer, so
// the items are valid only while the form lives. Both callers pass their own form and print at
// once.
std::vector<TItemBlocoCertificado> ItensAmbreth(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const TValoresBlocoCertificado& v, TDateTime hoje,
                                                bool marca)
{
    // The items outlive this call: they hold copies, never references to its arguments.
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* pf = &f;
    // The table is made in two parts so that the optional brand can go in between. These are the
    // items of rows 24 and 26.
    std::vector<TItemBlocoCertificado> r{
        UmLugar(QBC::Sempre, 24, 22, kC17Bloco, [v, pf] { return v.Coluna("NOTAS"); }),
        UmLugar(QBC::Sempre, 24, 52, kC17Bloco, [v, pf] { return v.Serie(); }),
        UmLugar(QBC::Sempre, 24, 110, kC17Bloco, [v, pf] { return QStringLiteral("Temp.: ") + v.Temperatura(); }),
        UmLugar(QBC::Sempre, 26, 90, kC17Bloco, [v, pf] { return v.Coluna("REMETENTE"); }),
    };
    // Added here to keep the table in row order, ahead of the consignee on the same row 27.
    // Without the brand, columns from 35 on that row stay blank and no other item moves.
    if (marca) r.push_back(UmLugar(QBC::Sempre, 27, 35, kC17Bloco, [v, pf] { return v.Coluna("MARCA"); }));
    // The temporary vector lives until the loop ends, so its elements can be bound by non-const
    // reference and moved into r. The consignee comes from Consignatario_Ini with no DIVERSOS
    // alternative, so VerificaDiversos must have refreshed it for the current row before the block
    // prints.
    for (TItemBlocoCertificado& i : std::vector<TItemBlocoCertificado>{
             UmLugar(QBC::Sempre, 27, 90, kC17Bloco, [v, pf] { return pf->Consignatario_Ini; }),
             UmLugar(QBC::Sempre, 28, 90, kC17Bloco, [v, pf] { return v.Coluna("EMBARCADOR"); }),
             UmLugar(QBC::Sempre, 29, 50, kC17Bloco, [v, pf] { return pf->edPlaca->Text(); }),
             UmLugar(QBC::Sempre, 29, 90, kC17Bloco, [v, pf] { return v.Coluna("DESTINO"); }),
             UmLugar(QBC::Sempre, 30, 35, kC17Bloco, [v, pf] { return v.HoraLacre(); }),
             UmLugar(QBC::Sempre, 30, 90, kC17Bloco, [v, pf] { return v.Lacre(); }),
             UmLugar(QBC::Sempre, 34, 55, kNormalBloco, [v, pf] { return v.Coluna("CIDADE") + QLatin1Char(','); }),
             UmLugar(QBC::Sempre, 34, 88, kNormalBloco, [hoje] { return TValoresBlocoCertificado::Dia(hoje); }),
             UmLugar(QBC::Sempre, 34, 102, kNormalBloco, [hoje] { return NomeMes(DecompoeDataHora(hoje).Mes); }),
             UmLugar(QBC::Sempre, 34, 129, kNormalBloco, [hoje] { return TValoresBlocoCertificado::Ano(hoje, true); }),
         })
        r.push_back(std::move(i));
    return r;
}
} // namespace

// The block that writes in the printer's default font, apart from the loading point beside the
// date, which is condensed and cut to 21 characters. The table is a named vector because one of
// its rows is optional. The DIVERSOS choice sits inside the consignee's lambda, since both texts
// start at the same column 56.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioVistrano()
{
    const TValoresBlocoCertificado v(*this);
    const TDateTime hoje = ::Date();
    // Fixes the condition to Sempre and puts the font last with a default, so most items give just
    // row, column and value.
    const auto item = [](int linha, int coluna, std::function<QString()> valor, TFonte fonte = kPadraoBloco) {
        return UmLugar(QBC::Sempre, linha, coluna, fonte, std::move(valor));
    };
    // These lambdas refer to v and to the form, and itens is printed before the function returns,
    // so the references hold. Moving this table into a helper that returns it would require
    // copies, as in ItensAmbreth.
    std::vector<TItemBlocoCertificado> itens{
        item(24, 12, [&] { return v.Coluna("NOTAS"); }),
        item(24, 45, [&] { return v.Serie(); }),
        item(24, 75, [&] { return v.Temperatura(); }),
        item(26, 18, [&] { return v.Coluna("REMETENTE"); }),
        item(26, 56, [&] { return ImprimeDiversos ? QStringLiteral("DIVERSOS") : v.Coluna("CONSIGNATARIO"); }),
        item(27, 17, [&] { return FirmaVistrano() + QStringLiteral(" - SIF ") + v.Coluna("SIF"); }),
        item(28, 23, [] { return FirmaVistrano(); }),
        item(28, 56, [&] { return v.Coluna("REMETENTE"); }),
        item(29, 18, [&] { return edPlaca->Text(); }),
        item(29, 53, [&] { return v.Destino(); }),
    };
    // A time value of zero leaves row 30 blank. Zero is also midnight, so a seal time of 00:00 is
    // not printed, whereas 00:01 is. The other blocks print the seal time without this test. It is
    // made while the table is built because no TQuandoBlocoCertificado value covers it.
    if (AdrockDateTimeEdit3->Time().value != 0) itens.push_back(item(30, 24, [&] { return v.HoraLacre(); }));
    // The remaining rows, 31 to 34, are appended after the optional one so that the table stays in
    // row order whether or not row 30 is present.
    for (TItemBlocoCertificado& i : std::vector<TItemBlocoCertificado>{
             item(31, 13, [&] { return v.Lacre(); }),
             item(32, 55, [&] { return edVias->Text(); }),
             item(34, 47, [&] { return v.Coluna("PONTO_EMBARQUE").left(21); }, kC17Bloco),
             item(34, 66, [hoje] { return TValoresBlocoCertificado::Dia(hoje); }),
             item(34, 71, [hoje] { return NomeMes(DecompoeDataHora(hoje).Mes); }),
             item(34, 89, [hoje] { return TValoresBlocoCertificado::Ano(hoje, true); }),
         })
        itens.push_back(std::move(i));
    // Printed without the form's offset, and with a flag that has no effect since the items come
    // from UmLugar.
    ImprimeItensBlocoCertificado(*this, 0, false, itens);
}

// Passes true for the brand, which adds the MARCA item on row 27, column 35. A change of place in
// ItensAmbreth reaches both Ambreth certificates.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioAmbreth()
{
    const TValoresBlocoCertificado v(*this);
    ImprimeItensBlocoCertificado(*this, 0, false, ItensAmbreth(*this, v, ::Date(), true));
}

// The same table with the brand left out, for the certificate that has no use for that item.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioAmbrethSemMarca()
{
    const TValoresBlocoCertificado v(*this);
    ImprimeItensBlocoCertificado(*this, 0, false, ItensAmbreth(*this, v, ::Date(), false));
}

// The sender is taken from RemetenteFenwuloNorte and not from the REMETENTE column the other
// blocks print. The transport line joins the means and the plate with " - " whatever the
// company-data setting, and no item here depends on a condition. Consignatario_Ini is printed as
// it stands, so it must have been refreshed for the current row beforehand.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioFenwuloNorte()
{
    const TValoresBlocoCertificado v(*this);
    const TDateTime hoje = ::Date();
    ImprimeItensBlocoCertificado(*this, 0, false, {
        UmLugar(QBC::Sempre, 24, 22, kC17Bloco, [&] { return v.Coluna("NOTAS"); }),
        UmLugar(QBC::Sempre, 24, 52, kC17Bloco, [&] { return v.Serie(); }),
        UmLugar(QBC::Sempre, 24, 116, kC17Bloco, [&] { return v.Temperatura(); }),
        UmLugar(QBC::Sempre, 26, 86, kC17Bloco, [] { return RemetenteFenwuloNorte(); }),
        UmLugar(QBC::Sempre, 27, 86, kC17Bloco, [&] { return Consignatario_Ini; }),
        UmLugar(QBC::Sempre, 28, 86, kC17Bloco, [&] { return v.Coluna("EMBARCADOR"); }),
        UmLugar(QBC::Sempre, 29, 29, kC17Bloco, [&] { return v.Meio() + QStringLiteral(" - ") + edPlaca->Text(); }),
        UmLugar(QBC::Sempre, 29, 86, kC17Bloco, [&] { return v.Coluna("DESTINO"); }),
        UmLugar(QBC::Sempre, 30, 30, kC17Bloco, [&] { return v.HoraLacre(); }),
        UmLugar(QBC::Sempre, 30, 86, kC17Bloco, [&] { return v.Lacre(); }),
        UmLugar(QBC::Sempre, 31, 61, kC17Bloco, [&] { return v.Vias(); }),
        UmLugar(QBC::Sempre, 34, 76, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }),
        UmLugar(QBC::Sempre, 34, 86, kNormalBloco, [&] { return NomeMes(DecompoeDataHora(hoje).Mes); }),
        UmLugar(QBC::Sempre, 34, 126, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje, true); }),
    });
}

// One layout under two names: the Orquedo certificate closes its pages among remark lines
// with the guide's name.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoOrquedo() { ImprimeTotaisCertificadoSanitarioOrquedo(); }

// This form is taller than the others: its block runs from row 38 to row 51, where they end on row
// 35 at the latest, so the page length set for the job has to leave room for it. Weight and
// quantity are not among its items. ImprimeTotaisGuiaTransitoOrquedo forwards here, so a change of
// place affects the callers of both names.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioOrquedo()
{
    const TValoresBlocoCertificado v(*this);
    const bool dados = v.DadosEmpresa();
    const TDateTime hoje = ::Date();
    ImprimeItensBlocoCertificado(*this, Col, false, {
        UmLugar(QBC::Sempre, 38, 25, kC17Bloco, [&] { return v.Coluna("NOTAS"); }),
        UmLugar(QBC::Sempre, 38, 83, kC17Bloco, [&] { return v.Serie(); }),
        UmLugar(QBC::Sempre, 38, 135, kC17Bloco, [&] { return v.Temperatura(); }),
        UmLugar(QBC::Sempre, 41, 34, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }),
        UmLugar(QBC::Sempre, 41, 101, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }),
        UmLugar(QBC::Sempre, 42, 103, kC17Bloco, [&] { return v.Consignatario(); }),
        UmLugar(QBC::SemDadosEmpresa, 43, 41, kC17Bloco, [&] { return v.Origem(); }),
        UmLugar(QBC::DadosEmpresa, 43, 41, kC17Bloco, [] { return TValoresBlocoCertificado::Sif(SifOrquedo()); }),
        UmLugar(QBC::DadosEmpresa, 43, 41, kC17Bloco, [&] { return v.NomeEmpresa(); }),
        UmLugar(QBC::Sempre, 43, 100, kC17Bloco, [&] { return v.Coluna("EMBARCADOR"); }),
        UmLugar(QBC::Sempre, 44, 33, kC17Bloco, [&] { return v.Transporte(dados); }),
        UmLugar(QBC::Sempre, 44, 98, kC17Bloco, [&] { return v.Destino(); }),
        UmLugar(QBC::Sempre, 45, 48, kC17Bloco, [&] { return v.HoraLacre(); }),
        UmLugar(QBC::Sempre, 46, 30, kC17Bloco, [&] { return v.Lacre(); }),
        UmLugar(QBC::Sempre, 47, 99, kC17Bloco, [&] { return v.Vias(); }),
        UmLugar(QBC::Sempre, 51, 68, kNormalBloco, [&] { return v.Lugar(); }),
        UmLugar(QBC::Sempre, 51, 114, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(hoje); }),
        UmLugar(QBC::Sempre, 51, 125, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(hoje); }),
        UmLugar(QBC::Sempre, 51, 151, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(hoje); }),
    });
}

// The Helvarde guide dates its block by the invoice's issue, not by today.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoHelvarde()
{
    const TValoresBlocoCertificado v(*this);
    // Read from the query's current row, so Q_Relatorio must be open and standing on a row of the
    // invoice when the block prints. An invoice issued on the 30th and printed on the 2nd carries
    // the 30th in this block.
    const TDateTime emissao = Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The origin has two items at the same place, row 29 and column 36, under opposite conditions:
    // what was typed in edtEstabelecimentoOrigem wins, and an empty edit falls back to Origem.
    // Exactly one of them prints. The transport pair on row 30 works the same way through the
    // company-data setting, at columns 39 and 27.
    ImprimeItensBlocoCertificado(*this, Col, false, {
        UmLugar(QBC::Sempre, 24, 25, kC17Bloco, [&] { return v.Coluna("NOTAS"); }),
        UmLugar(QBC::Sempre, 24, 55, kC17Bloco, [&] { return v.Serie(); }),
        UmLugar(QBC::Sempre, 24, 71, kC17Bloco, [&] { return v.Peso(); }),
        UmLugar(QBC::Sempre, 24, 89, kC17Bloco, [&] { return v.Quantidade(); }),
        UmLugar(QBC::Sempre, 24, 107, kC17Bloco, [&] { return v.Temperatura(); }),
        UmLugar(QBC::Sempre, 27, 28, kC17Bloco, [&] { return v.Coluna("PONTO_EMBARQUE"); }),
        UmLugar(QBC::Sempre, 27, 88, kC17Bloco, [&] { return v.Coluna("REMETENTE"); }),
        UmLugar(QBC::Sempre, 29, 90, kC17Bloco, [&] { return v.Coluna("EMBARCADOR"); }),
        UmLugar(QBC::OrigemDigitada, 29, 36, kC17Bloco, [&] { return edtEstabelecimentoOrigem->Text(); }),
        UmLugar(QBC::OrigemVazia, 29, 36, kC17Bloco, [&] { return v.Origem(); }),
        UmLugar(QBC::DadosEmpresa, 29, 37, kC17Bloco, [&] { return v.CidadeEmpresa(); }),
        UmLugar(QBC::DadosEmpresa, 29, 103, kC17Bloco, [&] { return v.NomeEmpresa(); }),
        UmLugar(QBC::Sempre, 28, 26, kC17Bloco, [] { return FirmaHelvarde() + QStringLiteral(" - S.I.F.: ") + SifHelvarde(); }),
        UmLugar(QBC::Sempre, 28, 90, kC17Bloco, [&] { return v.Consignatario(); }),
        UmLugar(QBC::DadosEmpresa, 29, 47, kC17Bloco, [] { return TValoresBlocoCertificado::Sif(SifHelvarde()); }),
        UmLugar(QBC::DadosEmpresa, 30, 39, kC17Bloco, [&] { return v.Rodoviario(); }),
        UmLugar(QBC::SemDadosEmpresa, 30, 27, kC17Bloco, [&] { return v.Meio(); }),
        UmLugar(QBC::Sempre, 30, 87, kC17Bloco, [&] { return v.Destino(); }),
        UmLugar(QBC::Sempre, 31, 38, kC17Bloco, [&] { return v.HoraLacre(); }),
        UmLugar(QBC::Sempre, 31, 89, kC17Bloco, [&] { return v.Lacre(); }),
        UmLugar(QBC::Sempre, 32, 78, kC17Bloco, [&] { return v.Vias(); }),
        UmLugar(QBC::Sempre, 35, 28, kNormalBloco, [&] { return v.Lugar(); }),
        UmLugar(QBC::Sempre, 35, 73, kNormalBloco, [&] { return TValoresBlocoCertificado::Dia(emissao); }),
        UmLugar(QBC::Sempre, 35, 96, kNormalBloco, [&] { return TValoresBlocoCertificado::Mes(emissao); }),
        UmLugar(QBC::Sempre, 35, 121, kNormalBloco, [&] { return TValoresBlocoCertificado::Ano(emissao); }),
    });
}

/*
 * Lays out the printed CT-e as a banded report, working from the XML through a path reader that
 * MontaDacteCTe builds once and hands to each helper. The first sheet is a title band holding the
 * receipt stub, the repeated block and the body, stacked by a running y; later sheets repeat the
 * block in a page header. The documents carried become an in-memory table that drives the detail
 * band, and a summary band closes the report. The drawing helpers place fields at fixed offsets
 * and return a height or an end position, so a changed row height must be carried into the return
 * values that follow from it. The export and print functions build a fresh report on each call.
 */
#include "platform/edoc/cte/CTeDacte.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"
#include <QtCore/QFile>
#include <algorithm>

namespace {

using TCTeDacte = TLeituraDocumentoAuxiliar;

// CNPJ wins and CPF is read when CNPJ is empty, so a natural person prints in the same box. A
// group with neither passes an empty text to the formatter.
QString CnpjCpfDacte(const TCTeDacte& c, const QString& grupo)
{
    const QString cnpj = c(grupo + QStringLiteral("/CNPJ"));
    return CnpjCpfDocumentoAuxiliar(cnpj.isEmpty() ? c(grupo + QStringLiteral("/CPF")) : cnpj);
}

// A party's box: name, address, municipality, CEP, CNPJ/CPF, IE (empty when absent).
void ParteDacte(TRpBand* b, const TCTeDacte& c, double x, double y, double w, const QString& titulo, const QString& grupo,
                const QString& endereco)
{
    // Prefix for the address fields: "rem" with "enderReme" gives "rem/enderReme/", to which the
    // element names are appended.
    const QString e = grupo + QLatin1Char('/') + endereco + QLatin1Char('/');
    CampoDocumentoAuxiliar(b, x, y, w, 8, titulo, c(grupo + QStringLiteral("/xNome")), taLeftJustify, 7, true);
    // Reading the group itself serves as the test for its presence. Without it an absent party
    // would still print the separators, a stray comma and hyphen, in an otherwise blank box.
    CampoDocumentoAuxiliar(b, x, y + 8, w, 8, QStringLiteral("ENDEREÇO"),
                           c(grupo).isEmpty() ? QString()
                                              : c(e + QStringLiteral("xLgr")) + QStringLiteral(", ") + c(e + QStringLiteral("nro")) +
                                                    QStringLiteral(" - ") + c(e + QStringLiteral("xBairro")),
                           taLeftJustify, 7);
    // The third and fourth rows are split 60/40 of the box width. The four rows, 8 high each, make
    // the box 32 high, and CorpoDacte counts on that when it steps down by 33.
    CampoDocumentoAuxiliar(b, x, y + 16, w * 0.6, 8, QStringLiteral("MUNICÍPIO / UF"),
                           c(grupo).isEmpty() ? QString() : c(e + QStringLiteral("xMun")) + QStringLiteral(" - ") + c(e + QStringLiteral("UF")),
                           taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x + w * 0.6, y + 16, w * 0.4, 8, QStringLiteral("CEP"), c(e + QStringLiteral("CEP")), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x, y + 24, w * 0.6, 8, QStringLiteral("CNPJ / CPF"), CnpjCpfDacte(c, grupo), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x + w * 0.6, y + 24, w * 0.4, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), c(grupo + QStringLiteral("/IE")), taLeftJustify, 7);
}

// Puts a name after a numeric code, using the code as a zero-based index into `nomes`, so the
// order of the names is the meaning of the codes. With the list given for ide/tpCTe, "3" becomes
// "3 - SUBSTITUTO", while "7" lies outside the list and is printed as it came.
QString TipoDacte(const QString& v, std::initializer_list<const char*> nomes)
{
    const int i = v.toInt();
    // The empty test comes first because toInt() turns an empty text into 0, which would print the
    // first name for a missing field.
    if (v.isEmpty() || i < 0 || i >= int(nomes.size())) return v;
    return v + QStringLiteral(" - ") + QString::fromUtf8(nomes.begin()[i]);
}

// The unit of a cargo quantity as the DACTE names it.
QString UnidadeDacte(const QString& cUnid)
{
    // The position in this array is the unit's code. The leading zero of the XML value disappears
    // in toInt(), so "01" gives index 1, "KG". A new unit needs both an entry here and a higher
    // bound in the range test below.
    static const char* const kUnidades[] = {"M3", "KG", "TON", "UNIDADE", "LITROS", "MMBTU"};
    const int i = cUnid.toInt();
    // An empty code must not reach the array: it converts to 0 and would print "M3". Codes above 5
    // are shown unchanged.
    return !cUnid.isEmpty() && i >= 0 && i <= 5 ? QString::fromLatin1(kUnidades[i]) : cUnid;
}

// Names the tax situation for the tax row of CorpoDacte. The code is kept in front of its name, as
// in "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA", and a code that no branch names is returned
// bare.
QString SituacaoTributariaDacte(const TCTeDacte& c)
{
    // The asterisk stands for whichever child element imp/ICMS has, since the name of that element
    // changes with the kind of taxation while CST keeps its place inside it.
    const QString cst = c(QStringLiteral("imp/ICMS/*/CST"));
    struct TSituacao {
        const char* cst;
        const char* nome;
    };
    // The names hold accented letters and are read with fromUtf8; the codes are plain ASCII and
    // can be compared as Latin-1.
    static const TSituacao kSituacoes[] = {{"00", "TRIBUTAÇÃO NORMAL DO ICMS"}, {"20", "TRIBUTAÇÃO COM BC REDUZIDA DO ICMS"},
                                           {"40", "ICMS ISENÇÃO"},               {"41", "ICMS NÃO TRIBUTADA"},
                                           {"51", "ICMS DIFERIDO"},               {"60", "ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
                                           {"90", "ICMS OUTROS"}};
    for (const TSituacao& s : kSituacoes)
        if (cst == QLatin1String(s.cst)) return cst + QStringLiteral(" - ") + QString::fromUtf8(s.nome);
    if (!c(QStringLiteral("imp/ICMS/ICMSSN")).isEmpty()) return QStringLiteral("SIMPLES NACIONAL");
    return cst;
}

// Whether the CT-e is cancelled: its protocol says so, or a cancellation event carried
// with it or kept in the folder of the events was registered.
bool CanceladoDacte(const TCTeDacte& c, const QString& pastaEventos)
{
    // The 101 is matched against the protocol's status, and 135 and 136 are the statuses of a
    // registered event. An event that was sent but rejected therefore does not mark the sheet as
    // cancelled.
    return CanceladoDocumentoAuxiliar(c, pastaEventos, "chCTe", "retEventoCTe", {QStringLiteral("101")}, {QStringLiteral("135"), QStringLiteral("136")});
}

// The receipt stub at the top of the first sheet. Returns its height with the cut line.
double CanhotoDacte(TRpBand* b, const TCTeDacte& c, double w)
{
    // The left frame leaves 40 units at the right for the number box. Its two field rows, 4.5 to
    // 10.5 and 10.5 to 17, end exactly on the bottom of this 17-high frame, so the heights have to
    // change together.
    b->Create<TRpShape>(0, 0, w - 40, 17)->PenWidth = 0.2;
    auto* declaro = b->Create<TRpMemo>(1, 0.6, w - 42, 4);
    declaro->Lines << QStringLiteral("DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR CUMPRIDO O PRESENTE CONTRATO DE TRANSPORTE");
    declaro->Font.Size = 5.5;
    CampoDocumentoAuxiliar(b, 0, 4.5, 60, 6, QStringLiteral("NOME"), QString());
    CampoDocumentoAuxiliar(b, 60, 4.5, 40, 6, QStringLiteral("RG"), QString());
    // The width w - 140 is what remains between x = 100 and the number box, which starts at w -
    // 40.
    CampoDocumentoAuxiliar(b, 100, 4.5, w - 140, 6, QStringLiteral("TÉRMINO DA PRESTAÇÃO - DATA/HORA"), QString());
    CampoDocumentoAuxiliar(b, 0, 10.5, 100, 6.5, QStringLiteral("ASSINATURA / CARIMBO"), QString());
    CampoDocumentoAuxiliar(b, 100, 10.5, w - 140, 6.5, QStringLiteral("INÍCIO DA PRESTAÇÃO - DATA/HORA"), QString());
    // Same top and height as the left frame, so the two read as one stub with a dividing line.
    b->Create<TRpShape>(w - 40, 0, 40, 17)->PenWidth = 0.2;
    auto* numero = b->Create<TRpMemo>(w - 39, 2, 38, 14);
    numero->Lines << QStringLiteral("CT-E") << QStringLiteral("Nº ") + c(QStringLiteral("ide/nCT")) << QStringLiteral("SÉRIE ") + c(QStringLiteral("ide/serie"));
    numero->Font.Size = 9;
    numero->Font.Bold = true;
    numero->Alignment = taCenter;
    // The cut line lies one unit below the frames. The 21 returned leaves three more units before
    // the repeated block starts.
    CorteDocumentoAuxiliar(b, 18, w);
    return 21;
}

// The block every sheet repeats, from `y0`: issuer, DACTE box, key and QR code, kind,
// service, issue, protocol, CFOP and the route. Returns its height.
double CabecalhoDacte(TRpBand* b, const TCTeDacte& c, const QString& logotipo, double w, double y0)
{
    // The access key comes from the reader and is passed on for the bar code and the digits; the
    // QR code text is read separately below.
    const QString chave = c.Chave();
    // Each part of this block is placed relative to y0: the first sheet passes the height of the
    // stub, the page header passes 0. An offset written without y0 would look right on later
    // sheets and wrong on the first.
    EmitenteDocumentoAuxiliar(b, c, logotipo, y0);
    // DACTE box
    IdentificacaoDocumentoAuxiliar(
        b, {QStringLiteral("DACTE"), QStringLiteral("Documento Auxiliar do"), QStringLiteral("Conhecimento de Transporte"), QStringLiteral("Eletrônico"),
            QStringLiteral("MODAL ") + QString(c(QStringLiteral("ide/modal")) == QLatin1String("01") ? QStringLiteral("RODOVIÁRIO") : c(QStringLiteral("ide/modal"))),
            QStringLiteral("MODELO ") + c(QStringLiteral("ide/mod")) + QStringLiteral("  SÉRIE ") + c(QStringLiteral("ide/serie")),
            QStringLiteral("Nº ") + c(QStringLiteral("ide/nCT"))},
        y0);
    // The sheet number has its own field inside the DACTE box, since it changes from sheet to
    // sheet while the texts of the box stay the same.
    FolhaDocumentoAuxiliar(b, 66, y0 + 30.5, 32, 4);
    ChaveQrCodeDocumentoAuxiliar(b, w, chave, {QStringLiteral("Consulta em www.cte.fazenda.gov.br/portal"), QStringLiteral("ou na SEFAZ autorizadora")},
                                 c.Fora("qrCodCTe"), y0);
    // The CT-e's kind, the protocol, the route
    CampoDocumentoAuxiliar(b, 0, y0 + 37, 40, 8, QStringLiteral("TIPO DO CT-E"), TipoDacte(c(QStringLiteral("ide/tpCTe")), {"NORMAL", "COMPLEMENTO", "ANULAÇÃO", "SUBSTITUTO"}));
    // The list follows the codes of ide/tpServ from 0 to 4: "2" prints "2 - REDESPACHO".
    CampoDocumentoAuxiliar(b, 40, y0 + 37, 45, 8, QStringLiteral("TIPO DO SERVIÇO"),
                           TipoDacte(c(QStringLiteral("ide/tpServ")), {"NORMAL", "SUBCONTRATAÇÃO", "REDESPACHO", "REDESP. INTERMEDIÁRIO", "MULTIMODAL"}));
    CampoDocumentoAuxiliar(b, 85, y0 + 37, 45, 8, QStringLiteral("DATA E HORA DE EMISSÃO"), DataHoraDocumentoAuxiliar(c(QStringLiteral("ide/dhEmi"))));
    CampoDocumentoAuxiliar(b, 130, y0 + 37, w - 130, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), ProtocoloDocumentoAuxiliar(c), taCenter);
    CampoDocumentoAuxiliar(b, 0, y0 + 45, w, 8, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/CFOP")) + QStringLiteral(" - ") + c(QStringLiteral("ide/natOp")));
    CampoDocumentoAuxiliar(b, 0, y0 + 53, w / 2, 8, QStringLiteral("INÍCIO DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/xMunIni")) + QStringLiteral(" - ") + c(QStringLiteral("ide/UFIni")));
    CampoDocumentoAuxiliar(b, w / 2, y0 + 53, w / 2, 8, QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/xMunFim")) + QStringLiteral(" - ") + c(QStringLiteral("ide/UFFim")));
    // A height, not a position: the last row starts at y0 + 53 and is 8 high, ending at 61, and
    // one more unit separates it from what follows. The caller adds it to its own y.
    return 62;
}

// The taker's group: its own (toma4) or the party toma3 names.
QString GrupoTomadorDacte(const TCTeDacte& c, QString& endereco)
{
    // toma4 is tried first because its data sit in the group itself, under ide, and not in one of
    // the four party groups.
    if (!c(QStringLiteral("ide/toma4")).isEmpty()) {
        // `endereco` is an output of this method. It is set on the two paths that find a taker and
        // left as it was when an empty group is returned.
        endereco = QStringLiteral("enderToma");
        return QStringLiteral("ide/toma4");
    }
    // The two arrays run in parallel, indexed by the code in toma3: 0 sender, 1 shipper, 2
    // receiver, 3 recipient. With "3" the method returns "dest" and sets `endereco` to
    // "enderDest". Reordering one array without the other would pair a party with another's
    // address element.
    static const char* const kPapeis[] = {"rem", "exped", "receb", "dest"};
    static const char* const kEnderecos[] = {"enderReme", "enderExped", "enderReceb", "enderDest"};
    const int toma = c(QStringLiteral("ide/toma3/toma")).toInt();
    // The text is tested for emptiness as well as range, because a missing code converts to 0 and
    // would name the sender as taker.
    if (toma < 0 || toma > 3 || c(QStringLiteral("ide/toma3/toma")).isEmpty()) return QString();
    endereco = QString::fromLatin1(kEnderecos[toma]);
    return QString::fromLatin1(kPapeis[toma]);
}

// What the first sheet carries after the repeated block: the parties, the taker, the
// cargo and its quantities, the value's components and the tax. Returns the height.
double CorpoDacte(TRpBand* b, const TCTeDacte& c, double w, double y)
{
    ParteDacte(b, c, 0, y, w / 2, QStringLiteral("REMETENTE"), QStringLiteral("rem"), QStringLiteral("enderReme"));
    ParteDacte(b, c, w / 2, y, w / 2, QStringLiteral("DESTINATÁRIO"), QStringLiteral("dest"), QStringLiteral("enderDest"));
    // A party box is 32 high, and the extra unit is the gap between the two pairs of boxes.
    y += 33;
    ParteDacte(b, c, 0, y, w / 2, QStringLiteral("EXPEDIDOR"), QStringLiteral("exped"), QStringLiteral("enderExped"));
    ParteDacte(b, c, w / 2, y, w / 2, QStringLiteral("RECEBEDOR"), QStringLiteral("receb"), QStringLiteral("enderReceb"));
    y += 33;
    // The taker in full
    QString endereco;
    // This call must come before the address prefix is built, because it fills `endereco`.
    const QString toma = GrupoTomadorDacte(c, endereco);
    const QString e = toma + QLatin1Char('/') + endereco + QLatin1Char('/');
    // Without a taker the prefix holds nothing but slashes, so each field below asks `tem` before
    // it reads a path. The empty boxes are still drawn and the layout keeps its shape.
    const bool tem = !toma.isEmpty();
    CampoDocumentoAuxiliar(b, 0, y, 100, 8, QStringLiteral("TOMADOR DO SERVIÇO"), tem ? c(toma + QStringLiteral("/xNome")) : QString(), taLeftJustify, 7, true);
    CampoDocumentoAuxiliar(b, 100, y, 50, 8, QStringLiteral("MUNICÍPIO"), tem ? c(e + QStringLiteral("xMun")) : QString(), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 150, y, 15, 8, QStringLiteral("UF"), tem ? c(e + QStringLiteral("UF")) : QString(), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 165, y, w - 165, 8, QStringLiteral("CEP"), tem ? CepDocumentoAuxiliar(c(e + QStringLiteral("CEP"))) : QString(), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 0, y + 8, 100, 8, QStringLiteral("ENDEREÇO"),
                           tem ? c(e + QStringLiteral("xLgr")) + QStringLiteral(", ") + c(e + QStringLiteral("nro")) + QStringLiteral(" - ") +
                                     c(e + QStringLiteral("xBairro"))
                               : QString(),
                           taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 100, y + 8, 40, 8, QStringLiteral("CNPJ / CPF"), tem ? CnpjCpfDacte(c, toma) : QString(), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 140, y + 8, 35, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), tem ? c(toma + QStringLiteral("/IE")) : QString(), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 175, y + 8, w - 175, 8, QStringLiteral("FONE"), tem ? c(toma + QStringLiteral("/fone")) : QString(), taLeftJustify, 7);
    // Two rows of 8 and a gap of one.
    y += 17;
    // The cargo
    const QString carga = QStringLiteral("infCTeNorm/infCarga/");
    CampoDocumentoAuxiliar(b, 0, y, 80, 8, QStringLiteral("PRODUTO PREDOMINANTE"), c(carga + QStringLiteral("proPred")));
    CampoDocumentoAuxiliar(b, 80, y, 70, 8, QStringLiteral("OUTRAS CARACTERÍSTICAS DA CARGA"), c(carga + QStringLiteral("xOutCat")));
    CampoDocumentoAuxiliar(b, 150, y, w - 150, 8, QStringLiteral("VALOR TOTAL DA CARGA"), ValorDocumentoAuxiliar(c(carga + QStringLiteral("vCarga"))),
                           taRightJustify);
    y += 8;
    // Each quantity in its box: the measure and its unit over the amount (five a row).
    const auto quantidades = c.Todos(QStringLiteral("infCTeNorm/infCarga"), "infQ");
    // The boxes share the full width, so a change in the number per row also touches the % 5, the
    // / 5, the minimum of 5 and the rounding of the y step after the loop.
    const double lq = w / 5;
    // At least five boxes are drawn, so a CT-e without quantities still shows one empty row.
    for (int i = 0; i < std::max<int>(5, int(quantidades.size())); ++i) {
        // Column from the remainder, row from the quotient: the seventh quantity (i = 6) goes to
        // the second column of the second row, at x = lq and y + 8.
        const double x = (i % 5) * lq, yq = y + (i / 5) * 8;
        if (i < int(quantidades.size()))
            CampoDocumentoAuxiliar(b, x, yq, lq, 8,
                                   TCTeDacte::Texto(quantidades[size_t(i)], QStringLiteral("tpMed")) + QStringLiteral(" (") +
                                       UnidadeDacte(TCTeDacte::Texto(quantidades[size_t(i)], QStringLiteral("cUnid"))) + QLatin1Char(')'),
                                   ValorDocumentoAuxiliar(TCTeDacte::Texto(quantidades[size_t(i)], QStringLiteral("qCarga")), 4), taRightJustify);
        else
            CampoDocumentoAuxiliar(b, x, yq, lq, 8, QString(), QString());
    }
    // The number of rows is rounded up: 7 quantities give (7 + 4) / 5 = 2 rows, a step of 17 with
    // the gap. It repeats the minimum of the loop, so an empty list still steps over its one row.
    y += ((std::max<int>(5, int(quantidades.size())) + 4) / 5) * 8 + 1;
    // The value's components (name and value, four pairs a row), the total, the amount due
    TituloDocumentoAuxiliar(b, y, QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"));
    y += 3;
    const auto componentes = c.Todos(QStringLiteral("vPrest"), "Comp");
    const double lc = w / 4;
    // The count is rounded up to whole rows of four: 5 components give (5 + 3) / 4 * 4 = 8 cells.
    // With no components the result is 0 and the minimum of 4 keeps one empty row.
    const int celulas = std::max<int>(4, int((componentes.size() + 3) / 4 * 4));
    for (int i = 0; i < celulas; ++i) {
        const double x = (i % 4) * lc, yc = y + (i / 4) * 7;
        // Cells past the last component keep their captions and stay blank; without this test they
        // would index beyond the list.
        const bool existe = i < int(componentes.size());
        CampoDocumentoAuxiliar(b, x, yc, lc * 0.6, 7, QStringLiteral("NOME"), existe ? TCTeDacte::Texto(componentes[size_t(i)], QStringLiteral("xNome")) : QString(),
                               taLeftJustify, 7);
        CampoDocumentoAuxiliar(b, x + lc * 0.6, yc, lc * 0.4, 7, QStringLiteral("VALOR"),
                               existe ? ValorDocumentoAuxiliar(TCTeDacte::Texto(componentes[size_t(i)], QStringLiteral("vComp"))) : QString(), taRightJustify, 7);
    }
    // `celulas` is a multiple of four, so this division loses nothing.
    y += (celulas / 4) * 7;
    CampoDocumentoAuxiliar(b, 0, y, w / 2, 8, QStringLiteral("VALOR TOTAL DO SERVIÇO"), ValorDocumentoAuxiliar(c(QStringLiteral("vPrest/vTPrest"))),
                           taRightJustify, 8, true);
    CampoDocumentoAuxiliar(b, w / 2, y, w / 2, 8, QStringLiteral("VALOR A RECEBER"), ValorDocumentoAuxiliar(c(QStringLiteral("vPrest/vRec"))),
                           taRightJustify, 8, true);
    y += 9;
    TituloDocumentoAuxiliar(b, y, QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO"));
    y += 3;
    // The same wildcard as for the CST: one path serves each kind of taxation, and a value that
    // the present group does not have reads as empty.
    const QString icms = QStringLiteral("imp/ICMS/*/");
    CampoDocumentoAuxiliar(b, 0, y, 60, 8, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), SituacaoTributariaDacte(c), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, 60, y, 30, 8, QStringLiteral("BASE DE CÁLCULO"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("vBC"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 90, y, 25, 8, QStringLiteral("ALÍQ. ICMS"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("pICMS"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 115, y, 30, 8, QStringLiteral("VALOR DO ICMS"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("vICMS"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 145, y, 25, 8, QStringLiteral("% RED. BC. CALC."), ValorDocumentoAuxiliar(c(icms + QStringLiteral("pRedBC"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 170, y, w - 170, 8, QStringLiteral("ICMS ST"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("vICMSSTRet"))), taRightJustify);
    // Unlike the height from CabecalhoDacte, this is a position measured from the top of the band,
    // because y came in with the earlier blocks already counted. The caller can use it directly as
    // the band's height and must not add y again.
    return y + 9;
}

// The heads of the documents carried, on every sheet.
void CabecaDocumentosDacte(TRpBand* b, double w)
{
    TituloDocumentoAuxiliar(b, 0, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    // Four edges for three columns: column i runs from colunas[i] to colunas[i + 1]. The detail
    // columns in MontaDacteCTe use the same edges, one unit in from each side, so moving an edge
    // means changing both places.
    const double colunas[] = {0, 30, 150, w};
    const char* const titulos[] = {"TIPO DOC", "CNPJ/CPF EMITENTE / CHAVE DE ACESSO", "SÉRIE / NRO. DOCUMENTO"};
    for (int i = 0; i < 3; ++i) {
        b->Create<TRpShape>(colunas[i], 3, colunas[i + 1] - colunas[i], 5);
        auto* t = b->Create<TRpLabel>(colunas[i] + 1, 3.5, colunas[i + 1] - colunas[i] - 2, 4);
        t->Caption = QString::fromUtf8(titulos[i]);
        t->Font.Size = 5;
    }
    // The title takes 3 units and the heads 5.
    b->Height = 8;
}

// Gathers the documents carried into one table: the NF-e first, then paper invoices, then other
// documents, each kind in the order the reader returns it. The field names are those the detail
// columns ask for, and each row gives its values in the order type, document, number. Without any
// documents the table has no rows.
std::shared_ptr<TRpMemoryData> DocumentosDacte(const TCTeDacte& c)
{
    auto dados = std::make_shared<TRpMemoryData>(QStringList{QStringLiteral("tipo"), QStringLiteral("documento"), QStringLiteral("numero")});
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infNFe")) {
        // The series and the number are the key's own digits.
        const QString chave = TCTeDacte::Texto(n, QStringLiteral("chave"));
        // In a 44-digit key the series takes positions 22 to 24 and the number 25 to 33, counted
        // from zero. Converting them to integers drops the padding: "001" and "000012345" print as
        // "1 / 12345". A key of another length leaves the number blank, as its positions would
        // mean nothing.
        dados->AddRow({Variant(QStringLiteral("NF-E")), Variant(ChaveEmGruposDocumentoAuxiliar(chave)),
                       Variant(chave.size() == 44 ? QString::number(chave.mid(22, 3).toInt()) + QStringLiteral(" / ") + QString::number(chave.mid(25, 9).toLongLong())
                                                  : QString())});
    }
    // The issuer's column is filled from the sender's group for each of these invoices, while the
    // model, series and number come from the invoice's own element.
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infNF"))
        dados->AddRow({Variant(QStringLiteral("NF ") + TCTeDacte::Texto(n, QStringLiteral("mod"))), Variant(CnpjCpfDacte(c, QStringLiteral("rem"))),
                       Variant(TCTeDacte::Texto(n, QStringLiteral("serie")) + QStringLiteral(" / ") + TCTeDacte::Texto(n, QStringLiteral("nDoc")))});
    // These have no key or issuer to show, so their description takes the middle column.
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infOutros"))
        dados->AddRow({Variant(QStringLiteral("OUTROS ") + TCTeDacte::Texto(n, QStringLiteral("tpDoc"))),
                       Variant(TCTeDacte::Texto(n, QStringLiteral("descOutros"))), Variant(TCTeDacte::Texto(n, QStringLiteral("nDoc")))});
    return dados;
}

// The foot of the last sheet: remarks, the road modal's data, the issuer's and the
// fisco's reserved boxes.
void FinalDacte(TRpReport& r, const TCTeDacte& c, double w)
{
    TRpBand* fim = r.AddBand(rbSummary);
    // Keeps the reserved boxes at the foot of the sheet, however few documents were listed above
    // them.
    fim->AlignToBottom = true;
    TituloDocumentoAuxiliar(fim, 1, QStringLiteral("OBSERVAÇÕES"));
    fim->Create<TRpShape>(0, 4, w, 16)->PenWidth = 0.2;
    auto* obs = fim->Create<TRpMemo>(1, 4.5, w - 2, 15);
    obs->Font.Size = 7;
    // An empty remark is skipped so that it does not take up a blank line in a box of fixed
    // height.
    if (!c(QStringLiteral("compl/xObs")).isEmpty()) obs->Lines << c(QStringLiteral("compl/xObs"));
    for (xmlNode* o : c.Todos(QStringLiteral("compl"), "ObsCont")) {
        // xCampo is an attribute, which the text reader used for child elements does not cover.
        // xmlGetProp returns a copy that belongs to the caller, or null when the attribute is
        // absent. fromUtf8 turns null into an empty text, and the copy is freed after its use.
        xmlChar* campo = xmlGetProp(o, BAD_CAST "xCampo");
        obs->Lines << QString::fromUtf8(reinterpret_cast<const char*>(campo)) + QStringLiteral(": ") + TCTeDacte::Texto(o, QStringLiteral("xTexto"));
        if (campo) xmlFree(campo);
    }
    if (c(QStringLiteral("ide/tpAmb")) == QLatin1String("2")) obs->Lines << QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    // A tpEmis other than 1 means that the CT-e was issued in contingency, and the sheet then
    // shows since when and why. An absent tpEmis counts as normal issue.
    if (!c(QStringLiteral("ide/tpEmis")).isEmpty() && c(QStringLiteral("ide/tpEmis")) != QLatin1String("1"))
        obs->Lines << QStringLiteral("DACTE EM CONTINGÊNCIA: ") + DataHoraDocumentoAuxiliar(c(QStringLiteral("ide/dhCont"))) + QStringLiteral(" - ") +
                          c(QStringLiteral("ide/xJust"));
    TituloDocumentoAuxiliar(fim, 21, QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO"));
    // Shared prefix of the road modal's fields. For another modal these paths find nothing and the
    // boxes stay empty.
    const QString rodo = QStringLiteral("infCTeNorm/infModal/rodo/");
    CampoDocumentoAuxiliar(fim, 0, 24, 30, 8, QStringLiteral("RNTRC DA EMPRESA"), c(rodo + QStringLiteral("RNTRC")));
    CampoDocumentoAuxiliar(fim, 30, 24, 32, 8, QStringLiteral("CIOT"), c(QStringLiteral("infCTeNorm/infModal/rodo/infCIOT/CIOT")));
    CampoDocumentoAuxiliar(fim, 62, 24, 33, 8, QStringLiteral("DATA PREVISTA DE ENTREGA"), DataHoraDocumentoAuxiliar(c(QStringLiteral("compl/Entrega/comData/dProg")), false));
    fim->Create<TRpShape>(95, 24, w - 95, 8)->PenWidth = 0.2;
    auto* lei = fim->Create<TRpMemo>(96, 26, w - 97, 5);
    lei->Lines << QStringLiteral("ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE RODOVIÁRIO EM VIGOR");
    lei->Font.Size = 5.5;
    lei->Alignment = taCenter;
    CampoDocumentoAuxiliar(fim, 0, 33, w * 0.6, 14, QStringLiteral("USO EXCLUSIVO DO EMISSOR DO CT-E"), QString());
    CampoDocumentoAuxiliar(fim, w * 0.6, 33, w * 0.4, 14, QStringLiteral("RESERVADO AO FISCO"), QString());
    // The last boxes start at 33 and are 14 high.
    fim->Height = 47;
}

} // namespace

// Builds the whole report and hands its ownership to the caller. The bands are filled from top to
// bottom because each height on the first sheet depends on the ones before it.
std::unique_ptr<TRpReport> MontaDacteCTe(const QString& xml, const QString& logotipo, const QString& pastaEventos)
{
    // Parsing comes first, and a text that is no CT-e throws here, before a report exists.
    const TCTeDacte cte(xml, "infCte", "infProt", QStringLiteral("O texto dado para o DACTE não é um CT-e."));
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DACTE ") + cte.Chave());
    // The title band already draws the repeated block on the first sheet; with the page header on
    // there too, the block would appear twice.
    r->PageHeaderOnFirstPage = false;
    const double w = r->UsableWidth();
    QStringList marca;
    // Collected once and given to both bands below, so the first sheet and the following ones
    // carry the same marks. A cancelled homologation CT-e gets both. An empty list means there is
    // nothing to mark.
    if (CanceladoDacte(cte, pastaEventos)) marca << QStringLiteral("CT-e CANCELADO");
    if (cte(QStringLiteral("ide/tpAmb")) == QLatin1String("2"))
        marca << QStringLiteral("SEM VALOR FISCAL") << QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO");
    // The first sheet: the stub, the repeated block and the body.
    TRpBand* titulo = r->AddBand(rbTitle);
    MarcaDocumentoAuxiliar(titulo, marca, 240, 150);
    // The stub returns 21 and the block 62, so the body starts at y = 83.
    double y = CanhotoDacte(titulo, cte, w);
    y += CabecalhoDacte(titulo, cte, logotipo, w, y);
    titulo->Height = CorpoDacte(titulo, cte, w, y);
    // The following sheets: the block alone.
    TRpBand* cabecalho = r->AddBand(rbPageHeader);
    MarcaDocumentoAuxiliar(cabecalho, marca, 240, 150);
    cabecalho->Height = CabecalhoDacte(cabecalho, cte, logotipo, w, 0);
    CabecaDocumentosDacte(r->AddBand(rbColumnHeader), w);
    // The detail band prints one line for each row of this table, and the table's length decides
    // how many sheets there are.
    r->SetDataSource(DocumentosDacte(cte));
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    // Each column sits one unit inside its head: 0 to 30 gives x = 1 and width 28, 30 to 150 gives
    // 31 and 118, and 150 to w gives 151 and w - 152.
    ColunaDetalheDocumentoAuxiliar(det, 1, 28, QStringLiteral("tipo"));
    ColunaDetalheDocumentoAuxiliar(det, 31, 118, QStringLiteral("documento"));
    ColunaDetalheDocumentoAuxiliar(det, 151, w - 152, QStringLiteral("numero"));
    FinalDacte(*r, cte, w);
    return r;
}

void ExportaDactePdfCTe(const QString& xml, const QString& arquivoPdf, const QString& logotipo, const QString& pastaEventos)
{
    // A blank path is refused before the XML is parsed or a report built.
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF do DACTE não foi informado."));
    // The report is a temporary that lives until the end of this statement, long enough for the
    // export to finish with it.
    ExportaPdfDocumentoAuxiliar(*MontaDacteCTe(xml, logotipo, pastaEventos), arquivoPdf);
}

void ImprimeDacteCTe(const QString& xml, const QString& impressora, const QString& logotipo, const QString& pastaEventos)
{
    // The printer's name goes on as given, an empty one included, so the choice of a default is
    // left to the print layer.
    ImprimeDocumentoAuxiliar(*MontaDacteCTe(xml, logotipo, pastaEventos), impressora);
}

/*
 * Builds the printed sheets of an MDF-e from its XML and hands them to a PDF file or a printer.
 * The text is parsed once into a reader that gives values by path, and drawing functions place
 * boxes and texts at fixed positions on report bands, passing on the vertical position so that one
 * block starts where the last ended. The same heading block is drawn on the title band, for the
 * first sheet, and on the page header, for the following ones. The linked documents become rows of
 * an in-memory data set that the detail band repeats, which is what makes the report run over
 * several sheets. Saving and printing each build a new report and keep nothing between calls.
 */
#include "platform/edoc/mdfe/MDFeDamdfe.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"
#include <QtCore/QFile>
#include <algorithm>

namespace {

using TMDFeDamdfe = TLeituraDocumentoAuxiliar;

QStringList TodosTextosDamdfe(const TMDFeDamdfe& m, const QString& caminho, const char* nome, const QString& campo)
{
    QStringList v;
    for (xmlNode* n : m.Todos(caminho, nome)) v << TMDFeDamdfe::Texto(n, campo);
    return v;
}

// The title is read as UTF-8, so accented heads need the source kept in that encoding. The pointer
// is not owned; the callers here pass literals.
struct TColunaDamdfe {
    const char* titulo;
    double largura;
};

// A small table of known rows: its title, the heads in boxes and a line per row.
// Returns the height.
double TabelaDamdfe(TRpBand* b, double y, const QString& titulo, std::initializer_list<TColunaDamdfe> colunas, const std::vector<QStringList>& linhas)
{
    TituloDocumentoAuxiliar(b, y, titulo);
    y += 3;
    double x = 0;
    // An empty table is still drawn with one blank row, so the sheet keeps its box when there are,
    // for instance, no toll vouchers.
    const int n = std::max<int>(1, int(linhas.size()));
    int c = 0;
    for (const TColunaDamdfe& col : colunas) {
        // One box per column covers the head and all its rows: 4 for the head and 4 for each row.
        // The texts are set in 0.8 from either side, hence the width less 1.6.
        b->Create<TRpShape>(x, y, col.largura, 4 + 4 * n)->PenWidth = 0.2;
        auto* t = b->Create<TRpLabel>(x + 0.8, y + 0.5, col.largura - 1.6, 3);
        t->AutoSize = false;
        t->Caption = QString::fromUtf8(col.titulo);
        t->Font.Size = 5;
        for (int l = 0; l < int(linhas.size()); ++l) {
            auto* v = b->Create<TRpLabel>(x + 0.8, y + 3.5 + 4 * l, col.largura - 1.6, 4);
            v->AutoSize = false;
            // `value` gives an empty text when a row has fewer cells than there are columns, where
            // indexing would go out of range.
            v->Caption = linhas[size_t(l)].value(c);
            v->Font.Size = 7;
        }
        x += col.largura;
        ++c;
    }
    // Title 3, head 4, 4 per row and a gap of 1: no rows or one row give 12, three rows give 20.
    // It must follow any change to the sizes drawn above, or the next block overlaps this one.
    return 3 + 4 + 4 * n + 1;
}

// The block every sheet repeats, from `y0`: issuer, DAMDFE box, key and QR code, issue,
// start of the trip and protocol. Returns its height.
double CabecalhoDamdfe(TRpBand* b, const TMDFeDamdfe& m, const QString& logotipo, double w, double y0)
{
    const QString chave = m.Chave();
    EmitenteDocumentoAuxiliar(b, m, logotipo, y0);
    // Modal 1 is written out as a word; any other code is printed as it stands in the XML.
    IdentificacaoDocumentoAuxiliar(
        b, {QStringLiteral("DAMDFE"), QStringLiteral("Documento Auxiliar do"), QStringLiteral("Manifesto Eletrônico de"),
            QStringLiteral("Documentos Fiscais"),
            QStringLiteral("MODAL ") + QString(m(QStringLiteral("ide/modal")) == QLatin1String("1") ? QStringLiteral("RODOVIÁRIO") : m(QStringLiteral("ide/modal"))),
            QStringLiteral("MODELO ") + m(QStringLiteral("ide/mod")) + QStringLiteral("  SÉRIE ") + m(QStringLiteral("ide/serie")),
            QStringLiteral("Nº ") + m(QStringLiteral("ide/nMDF"))},
        y0);
    FolhaDocumentoAuxiliar(b, 66, y0 + 30.5, 32, 4);
    ChaveQrCodeDocumentoAuxiliar(b, w, chave, {QStringLiteral("Consulta em dfe-portal.svrs.rs.gov.br/mdfe")}, m.Fora("qrCodMDFe"), y0);
    CampoDocumentoAuxiliar(b, 0, y0 + 37, 50, 8, QStringLiteral("DATA E HORA DE EMISSÃO"), DataHoraDocumentoAuxiliar(m(QStringLiteral("ide/dhEmi"))));
    CampoDocumentoAuxiliar(b, 50, y0 + 37, 50, 8, QStringLiteral("INÍCIO DA VIAGEM"), DataHoraDocumentoAuxiliar(m(QStringLiteral("ide/dhIniViagem"))));
    CampoDocumentoAuxiliar(b, 100, y0 + 37, w - 100, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), ProtocoloDocumentoAuxiliar(m), taCenter);
    // The last line of fields starts at 37 and is 8 high, so it ends at 45, and 1 is left as a
    // gap. The body starts at this height on the first sheet, and on the others it is the height
    // of the whole page header.
    return 46;
}

// The first sheet's body: the trip, the totals, the road modal (vehicles, drivers, toll
// vouchers). Returns the height.
double CorpoDamdfe(TRpBand* b, const TMDFeDamdfe& m, double w, double y)
{
    CampoDocumentoAuxiliar(b, 0, y, 30, 8, QStringLiteral("UF CARREGAMENTO"), m(QStringLiteral("ide/UFIni")));
    CampoDocumentoAuxiliar(b, 30, y, 30, 8, QStringLiteral("UF DESCARREGAMENTO"), m(QStringLiteral("ide/UFFim")));
    CampoDocumentoAuxiliar(b, 60, y, 50, 8, QStringLiteral("UF DE PERCURSO"),
                           TodosTextosDamdfe(m, QStringLiteral("ide"), "infPercurso", QStringLiteral("UFPer")).join(QStringLiteral(" / ")));
    CampoDocumentoAuxiliar(b, 110, y, w - 110, 8, QStringLiteral("MUNICÍPIOS DE CARREGAMENTO"),
                           TodosTextosDamdfe(m, QStringLiteral("ide"), "infMunCarrega", QStringLiteral("xMunCarrega")).join(QStringLiteral(" / ")));
    y += 8;
    // The five totals share the usable width equally, so they follow the page's width without
    // fixed columns.
    const double lt = w / 5;
    CampoDocumentoAuxiliar(b, 0, y, lt, 8, QStringLiteral("QTDE. CT-E"), m(QStringLiteral("tot/qCTe")), taRightJustify);
    CampoDocumentoAuxiliar(b, lt, y, lt, 8, QStringLiteral("QTDE. NF-E"), m(QStringLiteral("tot/qNFe")), taRightJustify);
    CampoDocumentoAuxiliar(b, 2 * lt, y, lt, 8, QStringLiteral("QTDE. MDF-E"), m(QStringLiteral("tot/qMDFe")), taRightJustify);
    // Only the label depends on the unit code: 02 reads tons, anything else or no code reads
    // kilograms. The quantity is not converted here.
    CampoDocumentoAuxiliar(b, 3 * lt, y, lt, 8, m(QStringLiteral("tot/cUnid")) == QLatin1String("02") ? QStringLiteral("PESO TOTAL (TON)")
                                                                                                     : QStringLiteral("PESO TOTAL (KG)"),
                           ValorDocumentoAuxiliar(m(QStringLiteral("tot/qCarga")), 4), taRightJustify);
    CampoDocumentoAuxiliar(b, 4 * lt, y, lt, 8, QStringLiteral("VALOR TOTAL DA CARGA"), ValorDocumentoAuxiliar(m(QStringLiteral("tot/vCarga"))),
                           taRightJustify, 8, true);
    y += 8;
    // Without a product name the field stays blank, so that " - NCM " is not printed alone.
    CampoDocumentoAuxiliar(b, 0, y, w, 8, QStringLiteral("PRODUTO PREDOMINANTE"),
                           m(QStringLiteral("prodPred/xProd")).isEmpty() ? QString()
                                                                         : m(QStringLiteral("prodPred/xProd")) + QStringLiteral(" - NCM ") +
                                                                               m(QStringLiteral("prodPred/NCM")));
    y += 9;
    // Road modal
    TituloDocumentoAuxiliar(b, y, QStringLiteral("MODAL RODOVIÁRIO DE CARGA"));
    y += 3;
    const QString rodo = QStringLiteral("infModal/rodo/");
    CampoDocumentoAuxiliar(b, 0, y, 50, 8, QStringLiteral("RNTRC"), m(rodo + QStringLiteral("infANTT/RNTRC")));
    CampoDocumentoAuxiliar(b, 50, y, 60, 8, QStringLiteral("CIOT"),
                           TodosTextosDamdfe(m, QStringLiteral("infModal/rodo/infANTT"), "infCIOT", QStringLiteral("CIOT")).join(QStringLiteral(" / ")));
    // The party is identified by CNPJ or by CPF; the CNPJ is taken when present, else the CPF. The
    // toll vouchers' payer is chosen in the same way below.
    CampoDocumentoAuxiliar(b, 110, y, w - 110, 8, QStringLiteral("RESPONSÁVEL PELO CIOT"),
                           CnpjCpfDocumentoAuxiliar(m(rodo + QStringLiteral("infANTT/infCIOT/CNPJ")).isEmpty() ? m(rodo + QStringLiteral("infANTT/infCIOT/CPF"))
                                                                                                               : m(rodo + QStringLiteral("infANTT/infCIOT/CNPJ"))));
    y += 9;
    std::vector<QStringList> veiculos;
    // Adds a row in the order of the heads given to `TabelaDamdfe` below; the two must change
    // together. A vehicle without an owner's RNTRC shows the one declared for the carrier of the
    // manifest.
    auto veiculo = [&](xmlNode* v) {
        veiculos.push_back({TMDFeDamdfe::Texto(v, QStringLiteral("placa")), TMDFeDamdfe::Texto(v, QStringLiteral("RENAVAM")),
                            TMDFeDamdfe::Texto(v, QStringLiteral("prop/RNTRC")).isEmpty() ? m(rodo + QStringLiteral("infANTT/RNTRC"))
                                                                                          : TMDFeDamdfe::Texto(v, QStringLiteral("prop/RNTRC")),
                            TMDFeDamdfe::Texto(v, QStringLiteral("UF")), TMDFeDamdfe::Texto(v, QStringLiteral("tara")),
                            TMDFeDamdfe::Texto(v, QStringLiteral("capKG"))});
    };
    // The tractor goes in first and the trailers after it, which fixes the order of the rows on
    // the sheet.
    for (xmlNode* v : m.Todos(QStringLiteral("infModal/rodo"), "veicTracao")) veiculo(v);
    for (xmlNode* v : m.Todos(QStringLiteral("infModal/rodo"), "veicReboque")) veiculo(v);
    const double lv = w / 6;
    y += TabelaDamdfe(b, y, QStringLiteral("VEÍCULOS"),
                      {{"PLACA", lv}, {"RENAVAM", lv}, {"RNTRC", lv}, {"UF", lv}, {"TARA (KG)", lv}, {"CAPACIDADE (KG)", lv}}, veiculos);
    std::vector<QStringList> condutores;
    // Drivers come from the manifest's own XML, under the tractor; a driver known only from a
    // later inclusion event is not listed.
    for (xmlNode* c : m.Todos(QStringLiteral("infModal/rodo/veicTracao"), "condutor"))
        condutores.push_back({CnpjCpfDocumentoAuxiliar(TMDFeDamdfe::Texto(c, QStringLiteral("CPF"))), TMDFeDamdfe::Texto(c, QStringLiteral("xNome"))});
    y += TabelaDamdfe(b, y, QStringLiteral("CONDUTORES"), {{"CPF", 50}, {"NOME", w - 50}}, condutores);
    std::vector<QStringList> vales;
    for (xmlNode* d : m.Todos(QStringLiteral("infModal/rodo/infANTT/valePed"), "disp")) {
        const QString pagador = TMDFeDamdfe::Texto(d, QStringLiteral("CNPJPg")).isEmpty() ? TMDFeDamdfe::Texto(d, QStringLiteral("CPFPg"))
                                                                                          : TMDFeDamdfe::Texto(d, QStringLiteral("CNPJPg"));
        vales.push_back({CnpjCpfDocumentoAuxiliar(TMDFeDamdfe::Texto(d, QStringLiteral("CNPJForn"))), CnpjCpfDocumentoAuxiliar(pagador),
                         TMDFeDamdfe::Texto(d, QStringLiteral("nCompra")), ValorDocumentoAuxiliar(TMDFeDamdfe::Texto(d, QStringLiteral("vValePed")))});
    }
    // The three fixed columns take 165 and the value gets the rest, so the usable width has to be
    // greater than that.
    y += TabelaDamdfe(b, y, QStringLiteral("VALE-PEDÁGIO"),
                      {{"CNPJ DA FORNECEDORA", 55}, {"CNPJ/CPF DO RESPONSÁVEL", 55}, {"Nº DO COMPROVANTE", 55}, {"VALOR", w - 165}}, vales);
    // `y` carried on from the value passed in, so this is the bottom of the body measured from the
    // top of the band. Started at 46, with one vehicle, one driver and no voucher, the fields
    // bring it to 83 and three tables of 12 to 119, which the caller uses as the band's height.
    return y;
}

// Whether the MDF-e is cancelled: its protocol says so, or a cancellation event carried
// with it or kept in the folder of the events was registered.
bool CanceladoDamdfe(const TMDFeDamdfe& m, const QString& pastaEventos)
{
    // 101 is the protocol status of a cancelled document; 135 and 136 are the statuses of a
    // registered event, linked to its document or not.
    return CanceladoDocumentoAuxiliar(m, pastaEventos, "chMDFe", "retEventoMDFe", {QStringLiteral("101")}, {QStringLiteral("135"), QStringLiteral("136")});
}

// The heads of the documents, on every sheet.
void CabecaDocumentosDamdfe(TRpBand* b, double w)
{
    TituloDocumentoAuxiliar(b, 0, QStringLiteral("DOCUMENTOS VINCULADOS POR MUNICÍPIO DE DESCARREGAMENTO"));
    // Edges of the columns, one more than there are columns: the type goes from 50 to 70, so it is
    // 20 wide with 18 for the text. `MontaDamdfeMDFe` repeats these edges for the rows, and both
    // must be changed together to keep heads and rows aligned.
    const double colunas[] = {0, 50, 70, w};
    const char* const titulos[] = {"MUNICÍPIO", "TIPO", "CHAVE DE ACESSO"};
    for (int i = 0; i < 3; ++i) {
        b->Create<TRpShape>(colunas[i], 3, colunas[i + 1] - colunas[i], 5);
        auto* t = b->Create<TRpLabel>(colunas[i] + 1, 3.5, colunas[i + 1] - colunas[i] - 2, 4);
        t->Caption = QString::fromUtf8(titulos[i]);
        t->Font.Size = 5;
    }
    // The boxes start at 3 and are 5 high, so the band ends exactly at their lower edge and the
    // first row follows without a gap.
    b->Height = 8;
}

// Gives one row per linked document, with the municipality's name repeated in each. A municipality
// without documents gives no row.
std::shared_ptr<TRpMemoryData> DocumentosDamdfe(const TMDFeDamdfe& m)
{
    auto dados = std::make_shared<TRpMemoryData>(QStringList{QStringLiteral("municipio"), QStringLiteral("tipo"), QStringLiteral("chave")});
    for (xmlNode* mun : m.Todos(QStringLiteral("infDoc"), "infMunDescarga")) {
        const QString nome = TMDFeDamdfe::Texto(mun, QStringLiteral("xMunDescarga"));
        // Ties the element that groups a document to the child holding its key and to the label
        // printed for it; a new kind of document is one more entry in the list below.
        struct TDocumento {
            const char* grupo;
            const char* chave;
            const char* tipo;
        };
        // The kind is the outer loop, so within a municipality the CT-e come first, then the NF-e,
        // then the MDF-e, whatever their order in the XML. Only direct children are compared, by
        // name without prefix, and text nodes between them are passed over.
        for (const TDocumento& d : {TDocumento{"infCTe", "chCTe", "CT-E"}, TDocumento{"infNFe", "chNFe", "NF-E"}, TDocumento{"infMDFeTransp", "chMDFe", "MDF-E"}})
            for (xmlNode* c = mun->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST d.grupo) == 0)
                    dados->AddRow({Variant(nome), Variant(QString::fromLatin1(d.tipo)),
                                   Variant(ChaveEmGruposDocumentoAuxiliar(TMDFeDamdfe::Texto(c, QString::fromLatin1(d.chave))))});
    }
    return dados;
}

} // namespace

std::unique_ptr<TRpReport> MontaDamdfeMDFe(const QString& xml, const QString& logotipo, const QString& pastaEventos)
{
    const TMDFeDamdfe mdfe(xml, "infMDFe", "infProt", QStringLiteral("O texto dado para o DAMDFE não é um MDF-e."));
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DAMDFE ") + mdfe.Chave());
    // The title band already carries the heading block; with the page header on as well, the first
    // sheet would show it twice.
    r->PageHeaderOnFirstPage = false;
    const double w = r->UsableWidth();
    // The marks add up: a cancelled MDF-e of the test environment gets all three lines, a valid
    // production one gets none.
    QStringList marca;
    if (CanceladoDamdfe(mdfe, pastaEventos)) marca << QStringLiteral("MDF-e CANCELADO");
    if (mdfe(QStringLiteral("ide/tpAmb")) == QLatin1String("2"))
        marca << QStringLiteral("SEM VALOR FISCAL") << QStringLiteral("MDF-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO");
    TRpBand* titulo = r->AddBand(rbTitle);
    MarcaDocumentoAuxiliar(titulo, marca, 200, 150);
    const double y = CabecalhoDamdfe(titulo, mdfe, logotipo, w, 0);
    // The body starts where the heading ended, and its result is already counted from the band's
    // top, so it is the full height without adding `y`.
    titulo->Height = CorpoDamdfe(titulo, mdfe, w, y);
    TRpBand* cabecalho = r->AddBand(rbPageHeader);
    // A sheet has either the title or the page header, so the mark is put on both bands to reach
    // all the sheets.
    MarcaDocumentoAuxiliar(cabecalho, marca, 200, 150);
    cabecalho->Height = CabecalhoDamdfe(cabecalho, mdfe, logotipo, w, 0);
    CabecaDocumentosDamdfe(r->AddBand(rbColumnHeader), w);
    // The rows hold copied texts and no XML nodes, so they stay valid after the reader ends with
    // this function.
    r->SetDataSource(DocumentosDamdfe(mdfe));
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    // The field names are those of the columns in `DocumentosDamdfe`; the edges are those of
    // `CabecaDocumentosDamdfe`, with the same inset of 1 on either side.
    const double colunas[] = {0, 50, 70, w};
    const char* const campos[] = {"municipio", "tipo", "chave"};
    for (int i = 0; i < 3; ++i)
        ColunaDetalheDocumentoAuxiliar(det, colunas[i] + 1, colunas[i + 1] - colunas[i] - 2, QString::fromLatin1(campos[i]));
    // The last sheet's foot: the complementary information and the fisco's box.
    TRpBand* fim = r->AddBand(rbSummary);
    // The foot goes to the bottom of the last sheet instead of following the last row. Its boxes
    // run from 4 to 29 within the 30 of the band.
    fim->AlignToBottom = true;
    fim->Height = 30;
    TituloDocumentoAuxiliar(fim, 1, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
    fim->Create<TRpShape>(0, 4, w * 0.7, 25)->PenWidth = 0.2;
    auto* info = fim->Create<TRpMemo>(1, 5, w * 0.7 - 2, 23);
    info->Font.Size = 7;
    // The fisco's text comes before the issuer's, and an absent one is skipped so that it leaves
    // no empty line in the box.
    if (!mdfe(QStringLiteral("infAdic/infAdFisco")).isEmpty()) info->Lines << mdfe(QStringLiteral("infAdic/infAdFisco"));
    if (!mdfe(QStringLiteral("infAdic/infCpl")).isEmpty()) info->Lines << mdfe(QStringLiteral("infAdic/infCpl"));
    // The seals are not inside a subgroup of the manifest, hence the empty path.
    const QStringList lacres = TodosTextosDamdfe(mdfe, QString(), "lacres", QStringLiteral("nLacre"));
    if (!lacres.isEmpty()) info->Lines << QStringLiteral("LACRES: ") + lacres.join(QStringLiteral(", "));
    if (mdfe(QStringLiteral("ide/tpAmb")) == QLatin1String("2"))
        info->Lines << QStringLiteral("MDF-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    // Emission type 2 is contingency; the sheet then says so, as it may travel without an
    // authorisation protocol.
    if (mdfe(QStringLiteral("ide/tpEmis")) == QLatin1String("2")) info->Lines << QStringLiteral("DAMDFE EMITIDO EM CONTINGÊNCIA");
    CampoDocumentoAuxiliar(fim, w * 0.7, 4, w * 0.3, 25, QStringLiteral("RESERVADO AO FISCO"), QString());
    return r;
}

void ExportaDamdfePdfMDFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo, const QString& pastaEventos)
{
    // A blank file name is refused before the XML is parsed, so this error comes first even when
    // the text is not an MDF-e either.
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF do DAMDFE não foi informado."));
    ExportaPdfDocumentoAuxiliar(*MontaDamdfeMDFe(xml, logotipo, pastaEventos), arquivoPdf);
}

void ImprimeDamdfeMDFe(const QString& xml, const QString& impressora, const QString& logotipo, const QString& pastaEventos)
{
    // The report belongs to a temporary that lives until the call returns, so the print layer must
    // be done with it by then.
    ImprimeDocumentoAuxiliar(*MontaDamdfeMDFe(xml, logotipo, pastaEventos), impressora);
}

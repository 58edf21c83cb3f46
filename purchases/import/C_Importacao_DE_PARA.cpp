/*
 * Turns a received NF-e or CT-e into the in-memory items, payable titles, related documents and
 * cost distribution that an import form shows and saves. ExecutaWS checks and binds the XML and
 * reads the parties; CarregaDadosNotaFiscal then runs the load in a fixed order: header, issuer,
 * volumes, titles, transported documents. Document values stay as text members until they are
 * written as numbers to RxMemoryData, so an absent tag can be told from a zero. The item rows, the
 * order lists and ordemCompraDireta then feed the searches, warehouse look-ups and cost shares.
 * TPoliticaImportacaoDePara holds the switches by which the forms differ. A refusal leaves by
 * exception, so the lines after one can count on the check having passed.
 */
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/RegrasImportacao.h"
#include "purchases/import/ImportacaoSQL.h"
#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/net/Http.h"
#include "platform/os/Shell.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <cmath>
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <iterator>
#include <tuple>
#include <memory>

QString TipoDocumentoXML;

// DefineCamposItens makes a float field from every name here, and the two EscreveValores routines
// find most of them again by the same spelling, so a rename has to be made in both places. The
// bound is written out: removing a name without lowering 19 leaves a null pointer at the end,
// which would become a field with no name.
const char* const kCamposValoresImpostoItem[19] = {
    "AliquotaIcms",    "ReducaoIcms",       "AliquotaIcmsST", "AliquotaIPI",    "AliquotaPis",
    "AliquotaCofins",  "BaseCalculoIcms",   "ValorIcms",      "BaseCalculoIcmsST", "ValorIcmsST",
    "BaseCalculoIPI",  "ValorIPI",          "BaseCalculoPIS", "ValorPIS",       "BaseCalculoCofins",
    "ValorCofins",     "DescontoItem",      "ValorFrete",     "DespesasAcessorias"};

// A null node gives a null child, so calls can be nested down a path and a group missing at any
// level ends as null instead of a crash.
IXMLNodePtr FilhoDocumento(const IXMLNodePtr& no, const char* nome) { return no ? no->FindChild(nome) : nullptr; }

// A missing tag and an empty tag both come back as empty text; callers that must tell "not given"
// from zero test for empty before converting.
QString TextoFilhoDocumento(const IXMLNodePtr& no, const char* nome)
{
    const IXMLNodePtr f = FilhoDocumento(no, nome);
    return f ? f->Text() : QString();
}

void CriaColunasGradeItens(TcxGridDBBandedTableView* v, std::initializer_list<const char*> bandas,
                           std::span<const TColunaGradeItens> colunas)
{
    // The bands are added before the columns because a column names its band by index, counted in
    // the order of this list.
    for (const char* b : bandas) v->AddBand(QString::fromUtf8(b));
    for (const TColunaGradeItens& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("cxGrid1DBBandedTableView1") + QString::fromLatin1(c.campo),
                                              QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), 70);
        col->Position.BandIndex = c.banda;
        col->Options.Editing = c.edita;
        // The two tests are independent: a column titled "PARA" gets the colour in whatever band
        // it stands, and band 1 gets it whatever the titles are.
        if (c.banda == 1 || QString::fromUtf8(c.titulo) == QLatin1String("PARA")) col->ContentColor = static_cast<TColor>(14811135);
    }
}

// Takes pointers because an initializer list of strings would hold copies, and clearing those
// would leave the caller's texts as they were.
void LimpaTextos(std::initializer_list<QString*> textos)
{
    for (QString* t : textos) t->clear();
}

// For a date the import cannot go on without. The text must have two-digit day and month and exist
// in the calendar: "31/02/2024" throws, and so does the "//" that DataDocumento returns for a
// missing date.
TDateTime DataDocumentoExigida(const QString& ddmmyyyy)
{
    const QDate d = QDate::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw EConvertError(QStringLiteral("'") + ddmmyyyy + QStringLiteral("' is not a valid date"));
    return TDateTime::FromQDate(d);
}

// Throws on empty text too, since an empty string is no number. Callers for which a tag may be
// absent test isEmpty first, or use ValorDocumento with a default.
double ValorDocumentoExigido(const QString& texto)
{
    // The document writes numbers with a decimal point whatever the machine's locale.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' is not a valid floating point value"));
    return v;
}

// The tolerant counterpart of ValorDocumentoExigido: empty or unreadable text gives padrao. Used
// where a code such as a material or CFOP may be blank and 0 serves as "none".
double ValorDocumento(const QString& texto, double padrao)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : padrao;
}

// Cuts the date out of an ISO text by position, without checking it: "2024-03-05T10:20:00-03:00"
// and "2024-03-05" both give "05/03/2024". Empty text gives "//", the mark CarregaDadosNotaFiscal
// tests for to know that there is no date.
QString DataDocumento(const QString& texto)
{
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4);
}

// Brings an IPI code to three digits: "50" and "5.0" both become "050". A longer code is kept
// whole, as rightJustified does not cut by default, and an empty one becomes "000".
QString CodigoIpiDe(const QString& cst)
{
    QString s = cst;
    s.remove(QLatin1Char('.'));
    return s.rightJustified(3, QLatin1Char('0'));
}

namespace {
// Reads the CFOP as a number first, which drops leading zeros and whatever follows a dot: "05102",
// "5102" and "5.102" all give "5". Blank or non-numeric text counts as 0 and gives an empty
// answer.
QString PrimeiroDigitoCfop(const QString& cfop)
{
    const QString n = QString::number(static_cast<long long>(ValorDocumento(cfop, 0)));
    return n == QLatin1String("0") ? QString() : n.left(1);
}
} // namespace

// The supplier writes the CFOP of an outgoing operation, whose first digit says where the goods
// go: 5 inside the state, 6 to another state, 7 abroad. The matching entry codes start with 1, 2
// and 3, so "6102" gives 2. The answer 0 means that the document's CFOP sets no demand.
int DigitoCfopEntrada(const QString& cfopDe)
{
    const QString d = PrimeiroDigitoCfop(cfopDe);
    if (d == QLatin1String("5")) return 1;
    if (d == QLatin1String("6")) return 2;
    if (d == QLatin1String("7")) return 3;
    return 0;
}

// Gives empty text when the chosen CFOP is acceptable, otherwise the reason. With "6102" in the
// document, "2102" passes and "1102" gets the text of case 2; a blank choice is refused as well,
// because its first digit is empty. The reason starts with a space and has no subject, so it must
// be joined after one.
QString MotivoCfopForaDaOrigem(const QString& cfopDe, const QString& cfopPara)
{
    const int exigido = DigitoCfopEntrada(cfopDe);
    // An origin that sets no demand is accepted before the chosen code is looked at, so a document
    // with an unusual or empty CFOP does not block the entry.
    if (exigido == 0 || PrimeiroDigitoCfop(cfopPara) == QString::number(exigido)) return QString();
    switch (exigido) {
    case 1:
        return QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!");
    case 2:
        return QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
    default:
        return QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização em Exportação! Por favor, verifique!");
    }
}

// The factor is the number of stock units in one document unit, and the result keeps three
// decimals: a factor of 12 with 2.5 units gives 30, a factor of 0.3333 with 10 units gives 3.333.
double QuantidadeNaUnidadeEstoque(double fator, double quantidade) { return RoundTo(fator * quantidade, -3); }

namespace {
IXMLNodePtr FilhoGrupo(const IXMLNodePtr& no, const char* nome) { return no ? no->FindChild(nome) : nullptr; }
QString TextoGrupo(const IXMLNodePtr& no, const char* nome)
{
    const IXMLNodePtr f = FilhoGrupo(no, nome);
    return f ? f->Text() : QString();
}
} // namespace

std::vector<TParcelaFrete> ParcelasRegraTransportadora(TQuery& regra, double total)
{
    std::vector<TParcelaFrete> parcelas;
    double acumulado = 0;
    for (regra.First(); !regra.Eof(); regra.Next()) {
        const double numero = NumeroCampo(regra, QStringLiteral("NUMERO"));
        const double ultima = NumeroCampo(regra, QStringLiteral("ULTIMA_PARCELA"));
        double valor;
        // ULTIMA_PARCELA is read from the row itself, so the last row is recognised by its own
        // number without counting the rows first.
        if (numero != ultima) {
            valor = SimpleRoundTo(NumeroCampo(regra, QStringLiteral("PERCENTUAL")) * total / 100, -2);
            acumulado += valor;
        } else {
            valor = total - acumulado;
        }
        // Drops an installment that comes to nothing, for instance the last one when the earlier
        // percentages already use up the total. Written as a negation, the test also drops a value
        // that is not a number.
        if (!(valor > 0)) continue;
        TParcelaFrete p;
        p.Valor = valor;
        p.DiasVencimento = static_cast<int>(NumeroCampo(regra, QStringLiteral("DIAS_VENCIMENTO")));
        // Marks the first of several installments as approved. A single installment has numero 1
        // and ultima 1, so it stays unapproved.
        p.Aprovado = numero == 1 && ultima > 1;
        parcelas.push_back(p);
    }
    return parcelas;
}

// Takes the policy over for the life of the form. Q_Divergencia only gets its name and statement
// here; B_NovoClick binds and opens it.
TF_Importacao_DE_PARA::TF_Importacao_DE_PARA(TComponent* owner, TPoliticaImportacaoDePara politica)
    : TF_DetailGrid5(owner), Politica(std::move(politica))
{
    Q_Divergencia.Name(QStringLiteral("Q_Divergencia"));
    Q_Divergencia.SQL.Text(ImportacaoSQL::Divergencia());
}

// PrefixoFalha and NumeroNaFalha shape the text of FalhaGravacao, NumeroNaRecusa that of Recusa,
// and EnquadramentoEmitente chooses the statement of AbreEntidadeEmitente. A switch not set here
// keeps the struct's own default, so changing a default changes this form too.
TPoliticaImportacaoDePara PoliticaImportacaoV2()
{
    TPoliticaImportacaoDePara p;
    p.Caption = QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10");
    p.PrefixoFalha = QStringLiteral("Importação não realizada!\r\r");
    p.NumeroNaFalha = false;
    p.NumeroNaRecusa = true;
    p.EnquadramentoEmitente = true;
    p.ComparaAoCentavo = false;
    p.CustoReabreEmpresas = true;
    return p;
}

// Sets neither PrefixoFalha nor NumeroNaRecusa, which therefore keep the struct's defaults.
// Icms40PeloVICMS makes retornaImpostoICMSNFe read the relieved value from the tag of the older
// layout.
TPoliticaImportacaoDePara PoliticaImportacaoV1()
{
    TPoliticaImportacaoDePara p;
    p.Caption = QStringLiteral("Importação de XML");
    p.NumeroNaFalha = false;
    p.GravacaoPrimeiroFormulario = true;
    p.Icms40PeloVICMS = true;
    // The titles must equal the items exactly.
    p.ComparaAoCentavo = true;
    return p;
}

// The tag of the issue date is passed in because the layouts differ: 2.00 writes dEmi, 3.10 writes
// dhEmi with a time. DataDocumento uses the first ten characters, so both end as dd/mm/yyyy. With
// a null infNFe every text comes out empty and the date is "//".
void TF_Importacao_DE_PARA::LeCabecalhoTotaisNFe(const IXMLNodePtr& infNFe, const char* tagEmissao)
{
    const IXMLNodePtr ide = FilhoDocumento(infNFe, "ide");
    const IXMLNodePtr tot = FilhoDocumento(FilhoDocumento(infNFe, "total"), "ICMSTot");
    // The Id is kept whole, with the letters "NFe" in front of the 44 digits, whereas
    // LeCabecalhoCTe cuts its prefix off. Code that compares keys has to allow for that.
    ChaveAcessoNFe = infNFe ? infNFe->Attributes(QStringLiteral("Id")) : QString();
    DataEmissao = DataDocumento(TextoFilhoDocumento(ide, tagEmissao));
    NumeroNota = TextoFilhoDocumento(ide, "nNF");
    Serie = TextoFilhoDocumento(ide, "serie");
    Especie = TextoFilhoDocumento(ide, "mod");
    DespesasAcessorias = TextoFilhoDocumento(tot, "vOutro");
    ValorTotal = TextoFilhoDocumento(tot, "vNF");
    Descontos = TextoFilhoDocumento(tot, "vDesc");
    TotalProdutos = TextoFilhoDocumento(tot, "vProd");
    ValorIPINota = TextoFilhoDocumento(tot, "vIPI");
    ValorFrete = TextoFilhoDocumento(tot, "vFrete");
    SubstituicaoICMS = TextoFilhoDocumento(tot, "vST");
}

void TF_Importacao_DE_PARA::LeCabecalhoCTe(const IXMLNodePtr& infCte)
{
    const IXMLNodePtr ide = FilhoDocumento(infCte, "ide");
    const QString id = infCte ? infCte->Attributes(QStringLiteral("Id")) : QString();
    // The Id of a CT-e is "CTe" followed by the 44-digit key, 47 characters in all, and the first
    // three are cut. An Id of another length is kept as it came.
    ChaveAcessoNFe = id.length() == 47 ? id.mid(3) : id;
    DataEmissao = DataDocumento(TextoFilhoDocumento(ide, "dhEmi"));
    NumeroNota = TextoFilhoDocumento(ide, "nCT");
    Serie = TextoFilhoDocumento(ide, "serie");
    // 57 is the fiscal model of a CT-e; it is set here and not read from the document.
    Especie = QStringLiteral("57");
    // The total of the service is both the document's value and the value of the service, so one
    // tag fills both members.
    const QString prestacao = TextoFilhoDocumento(FilhoDocumento(infCte, "vPrest"), "vTPrest");
    ValorTotal = prestacao;
    valorServico = prestacao;
    // A freight document has none of these totals. They are set to "0" and not left empty, which
    // overwrites what an earlier document left and lets ValorDocumentoExigido convert them without
    // throwing.
    for (QString* zero : {&DespesasAcessorias, &Descontos, &TotalProdutos, &ValorIPI, &ValorIPINota, &ValorFrete, &SubstituicaoICMS})
        *zero = QStringLiteral("0");
    cMunicipioOrigem = TextoFilhoDocumento(ide, "cMunIni");
    cMunicipioDestino = TextoFilhoDocumento(ide, "cMunFim");
}

// Writes to the current item the ICMS and IPI texts that the document gave. An empty text leaves
// its field as it was, so a tax the item lacks is not stored as zero, while a text that is no
// number throws. The item must already be in insert or edit state: nothing here calls Edit or
// Post.
void TF_Importacao_DE_PARA::EscreveValoresIcmsIpiDocumento()
{
    const std::pair<const char*, const QString*> valores[] = {
        {"AliquotaIcms", &AliquotaICMS},   {"AliquotaIcmsST", &AliquotaICMSST}, {"AliquotaIPI", &AliquotaIPI},
        {"BaseCalculoIcms", &BaseICMS},    {"BaseCalculoIcmsST", &BaseICMSST},  {"BaseCalculoIPI", &BaseIPI},
        {"ValorIcms", &ValorICMS},         {"ValorIcmsST", &ValorICMSST},       {"ValorIPI", &ValorIPI}};
    for (const auto& [campo, texto] : valores)
        if (!texto->isEmpty()) RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsFloat(ValorDocumentoExigido(*texto));
}

// Follows the same rule for PIS and COFINS: empty texts are skipped and unreadable ones throw, and
// the caller opens and posts the item.
void TF_Importacao_DE_PARA::EscreveValoresPisCofinsDocumento()
{
    const std::pair<const char*, const QString*> valores[] = {
        {"AliquotaCofins", &AliquotaCOFINS}, {"BaseCalculoCofins", &BaseCOFINS}, {"ValorCofins", &ValorCOFINS},
        {"AliquotaPis", &AliquotaPIS},       {"BaseCalculoPIS", &BasePIS},       {"ValorPIS", &ValorPIS}};
    for (const auto& [campo, texto] : valores)
        if (!texto->isEmpty()) RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsFloat(ValorDocumentoExigido(*texto));
}

// Does not return. Callers rely on this and go on without an else, as AbreEntidadeEmitente does
// when it hands back its query right after the empty check.
void RecusaImportacao(const QString& texto, const TAvisoRecusa& aviso, TWinControl* foco)
{
    // An automatic import has nobody to answer a message box, so the text leaves as an ordinary
    // exception before any window or focus is touched.
    if (ImportacaoAutomatica) throw Exception(texto);
    if (aviso.tipo) Recusa(texto, *aviso.tipo, foco);
    if (foco) FocaSeVisivel(foco);
    MessageBox(texto, aviso.titulo, MB_OK | MB_ICONINFORMATION);
    // Abort raises the silent exception: the user has just read the reason, so the operation stops
    // without a second message.
    Abort();
}

void TF_Importacao_DE_PARA::Recusa(const QString& texto, const TAvisoRecusa& aviso, TWinControl* foco)
{
    // The note's number goes in front when the policy asks for it and the notice has no type of
    // its own; a typed notice passes with its text unchanged.
    RecusaImportacao(Politica.NumeroNaRecusa && !aviso.tipo ? nNF + QStringLiteral(" - ") + texto : texto, aviso, foco);
}

// Replaces the typed order lines with the orders that sqlOrdens finds. The typed lines go to IN
// list 98 and the orders of the memory table to list 99, and the statement reads both. Without
// rows in the memory table it answers false and leaves linhas alone; otherwise it answers true,
// even when the statement finds nothing and linhas ends empty.
bool TF_Importacao_DE_PARA::ReconstroiOrdensCompra(QStringList& linhas, const std::function<QString(const QString&)>& numeroOrdem,
                                                   const QString& sqlOrdens)
{
    if (RxMemoryOrdemCompra.IsEmpty()) return false;
    RxMemoryOrdemCompra.First();
    // Both lists are emptied first, otherwise the values of an earlier call would join this one's.
    LimpaClausulaIn(99);
    LimpaClausulaIn(98);
    for (const QString& l : linhas)
        if (!l.trimmed().isEmpty()) InsereClausulaIn(98, Variant(l));
    // linhas is input and output at once: it may be cleared only now that its old content stands
    // in list 98.
    linhas.clear();
    for (RxMemoryOrdemCompra.First(); !RxMemoryOrdemCompra.Eof(); RxMemoryOrdemCompra.Next()) {
        // numeroOrdem turns the order's text into the value the statement compares; an empty
        // answer leaves that order out of the list.
        const QString numero = numeroOrdem(TextoCampo(RxMemoryOrdemCompra, QStringLiteral("NUMERO_ORDEM_COMPRA")));
        if (!numero.isEmpty()) InsereClausulaIn(99, Variant(numero));
    }
    TQuery q(kDataBase);
    q.SQL.Text(sqlOrdens);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) linhas << TextoCampo(q, QStringLiteral("ORDEM_COMPRA"));
    return true;
}

// Takes the text already in XMLDocument1 through check, binding and reading of the parties. It
// leaves CNPJEmitente set, which the issuer look-up and the order search use later.
void TF_Importacao_DE_PARA::ExecutaWS(const QString& sEspecie)
{
    TextoXML = XMLDocument1.XML();
    // Whoever brought it, a document from outside is read only once it proved whose it is.
    ConfereDocumentoRecebido(TextoXML, QString());
    XMLDocument1.SetActive(true);
    // Whatever is not exactly "NFE" in capitals is treated as a CT-e.
    const bool cte = sEspecie != QLatin1String("NFE");
    try {
        if (cte)
            VinculaCTe();
        else
            VinculaNFe();
    } catch (const EIntfCastError&) {
        // The second form lets the binding's own error reach its caller.
        if (!Politica.GravacaoTerceiroFormulario) throw;
        // A document of the other kind fails at the binding with a cast error. This form replaces
        // it with a text that names the document expected.
        throw Exception(RegrasImportacao::DocumentoNaoEsperado(cte, Caption()));
    }
    // An NF-e may be issued by a person, so its issuer may be identified by CPF; for a CT-e the
    // CNPJ alone is read.
    LeCnpjParticipantes(cte, CNPJDestinatario, !cte);
}

double TF_Importacao_DE_PARA::ValorComparado(double v) const { return RegrasImportacao::ValorComparado(v, Politica.ComparaAoCentavo); }

// An empty editor gives no value at all, so the caller can tell "not typed" from a date whose
// number is 0.
std::optional<double> TF_Importacao_DE_PARA::DataDigitada(TcxDateEdit* edit) { return edit->EditValue().IsNull() ? std::nullopt : std::optional<double>(edit->Date().value); }

// Builds the exception without raising it; the caller has to throw the result. The text is prefix,
// then number and dash if the policy wants them, then the cause.
Exception TF_Importacao_DE_PARA::FalhaGravacao(const QString& causa) const
{
    return Exception(Politica.PrefixoFalha + (Politica.NumeroNaFalha ? NumeroNota + QStringLiteral(" - ") : QString()) + causa);
}

// Leaves the decision in vImpostoEntradaAutomatico as well as in the answer. The start date is
// read only when the switch is on, so vDataImpostoEntradaAutomatico means something only after
// that. With a start of 10/03, an entry on 10/03 at 08:00 is in force, because both sides are cut
// to the day.
bool TF_Importacao_DE_PARA::DecideImpostoEntradaAutomatico(const Variant& entrada)
{
    vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
    if (!vImpostoEntradaAutomatico) return false;
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
    // Whole days: an entry at 23:59 of the day before the start is still before it; an
    // empty entry date is before every start.
    const bool antes = entrada.IsNullOrEmpty() || vDataImpostoEntradaAutomatico.IsNullOrEmpty()
                       || std::floor(entrada.ToDateTime().value) < std::floor(vDataImpostoEntradaAutomatico.ToDateTime().value);
    // The member was set by the general switch alone, so it is taken back here; code that reads it
    // later would otherwise apply the rules to a document dated before the start.
    if (antes) vImpostoEntradaAutomatico = false;
    return !antes;
}

// Shows the rules whose keys were stored in the current item. The viewer takes three plain numbers
// in the order PIS/COFINS, IPI, ICMS, so a swapped pair would still compile and show the wrong
// rule.
void TF_Importacao_DE_PARA::MostraRegrasImpostoItem()
{
    if (RxMemoryData.IsEmpty()) return;
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(NumeroCampo(RxMemoryData, QStringLiteral("id_parametro_imp_ent_PISCOFINS")),
                                                        NumeroCampo(RxMemoryData, QStringLiteral("id_parametro_imp_ent_IPI")),
                                                        NumeroCampo(RxMemoryData, QStringLiteral("id_parametro_imp_ent_ICMS")));
}

// Works in two requests: the first asks the manager for the address of the PDF, the second
// downloads it to the temporary folder, where it is opened. The file name is made before any
// request, so a key that is refused stops the routine before anything is sent.
void TF_Importacao_DE_PARA::AbreDanfe(TIdHTTP* cliente, const QString& servidor, bool silenciosa)
{
    if (!cliente) return;
    // The key came in the supplier's document: only 44 digits name the file.
    const QString arquivo = ArquivoDaChaveAcesso(PastaTemporaria(), nChaveAcesso, QStringLiteral(".pdf"));
    // A failed request, download or opening reaches the user as its error.
    const QString endereco =
        cliente->Get(servidor + QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + UrlEncode(nChaveAcesso) + QStringLiteral("&Url=1")).trimmed();
    // The address came in a reply: only the manager's own scheme, host and port is fetched,
    // so the desktop is never sent to another address or file.
    try {
        BaixaArquivoDoManager(*cliente, servidor, endereco, arquivo);
        ShellOpenFile(arquivo);
    } catch (const Exception&) {
        // silenciosa covers the download and the opening. The first request stands outside the
        // try, so its failure reaches the caller in either mode.
        if (!silenciosa) throw;
    }
}

// ---- the document's tax groups ------------------------------------------------------------

namespace {
// What each ICMS group of an NF-e item gives: rate, base, value, ST rate, ST base, ST value
// (an empty name: nothing), and whether its reduction (pRedBC) or ST reduction (pRedBCST)
// is read. The simplified-regime groups carry their CSOSN as the code.
struct TGrupoIcms {
    const char* grupo;
    // Chooses how the code is read: CSOSN alone for a simplified-regime group, otherwise the
    // origin digit followed by the CST.
    bool simples;
    // The positions must match those of saidas in retornaImpostoICMSNFe. An unused position is an
    // empty string and not null, because the loop looks at its first character.
    const char* campos[6];
    bool reducao;
    bool reducaoST;
};
// The rows are tried from top to bottom and the last one doubles as the fallback, so a new group
// belongs above ICMSSN900.
const TGrupoIcms kGruposIcmsNFe[] = {
    {"ICMS00", false, {"pICMS", "vBC", "vICMS", "", "", ""}, false, false},
    {"ICMS10", false, {"pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"}, false, true},
    {"ICMS20", false, {"pICMS", "vBC", "vICMS", "", "", ""}, true, false},
    {"ICMS30", false, {"", "", "", "pICMSST", "vBCST", "vICMSST"}, false, false},
    {"ICMS40", false, {"", "", "vICMSDeson", "", "", ""}, false, false},  // the older layout's vICMS: see below
    {"ICMS51", false, {"pICMS", "vBC", "vICMS", "", "", ""}, false, false},
    {"ICMS60", false, {"", "", "", "", "", ""}, false, false},
    {"ICMS70", false, {"pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"}, true, true},
    {"ICMS90", false, {"pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"}, false, true},
    {"ICMSSN101", true, {"pCredSN", "", "vCredICMSSN", "", "", ""}, false, false},
    {"ICMSSN102", true, {"", "", "", "", "", ""}, false, false},
    {"ICMSSN201", true, {"pCredSN", "", "vCredICMSSN", "", "", ""}, false, false},
    {"ICMSSN202", true, {"", "", "", "", "", ""}, false, false},
    // The retained value stands in the ST base's place.
    {"ICMSSN500", true, {"", "vBCSTRet", "", "", "vICMSSTRet", ""}, false, false},
    {"ICMSSN900", true, {"pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"}, false, true},
};
} // namespace

void TF_Importacao_DE_PARA::retornaImpostoICMSNFe(const IXMLNodePtr& icms, QString& aliquota, QString& cst,
                                                  QString& aliquotaReducaoST, QString& aliquotaReducao, QString& valorST,
                                                  QString& valor, QString& baseST, QString& base, QString& aliquotaST)
{
    // The nine outputs are cleared before anything else, so an item without ICMS does not inherit
    // the figures of the item read before it.
    LimpaTextos({&aliquota, &cst, &aliquotaReducaoST, &aliquotaReducao, &valorST, &valor, &baseST, &base, &aliquotaST});
    if (!icms) return;
    // The first group whose code is not empty; without one, the last group whatever it holds.
    const int ultimo = static_cast<int>(std::size(kGruposIcmsNFe)) - 1;
    // As an example, an item with group ICMS10, orig 1, CST 10, pICMS 18 and vBC 100.00 skips
    // ICMS00, whose node is null, stops at the second row and returns the code "110", the rate
    // "18" and the base "100.00" with the ST values beside them.
    for (int i = 0; i <= ultimo; ++i) {
        const TGrupoIcms& g = kGruposIcmsNFe[i];
        const IXMLNodePtr no = FilhoGrupo(icms, g.grupo);
        const QString codigo = no ? (g.simples ? TextoGrupo(no, "CSOSN") : TextoGrupo(no, "orig") + TextoGrupo(no, "CST")) : QString();
        // The last row is used even without a code. If the item's group is not in the table, the
        // node is null there, and the outputs named by that row are read as empty text.
        if (codigo.isEmpty() && i < ultimo) continue;
        cst = codigo;
        // Rate, base, value, then the same three for ST: the order of campos in TGrupoIcms.
        QString* saidas[6] = {&aliquota, &base, &valor, &aliquotaST, &baseST, &valorST};
        for (int c = 0; c < 6; ++c)
            if (*g.campos[c]) *saidas[c] = TextoGrupo(no, g.campos[c]);
        // Layout 2.00 writes the relieved ICMS of group ICMS40 as its vICMS.
        if (Politica.Icms40PeloVICMS && QLatin1String(g.grupo) == QLatin1String("ICMS40")) valor = TextoGrupo(no, "vICMS");
        if (g.reducao) aliquotaReducao = TextoGrupo(no, "pRedBC");
        if (g.reducaoST) aliquotaReducaoST = TextoGrupo(no, "pRedBCST");
        // Ends at the first group used, so later rows cannot overwrite what it gave.
        return;
    }
}

// ---- the tax group of a CT-e -----------------------------------------------------------------

void TF_Importacao_DE_PARA::LeIcmsCTe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& valorST,
                                                         QString& valor, QString& baseST, QString& base, QString& aliquotaST)
{
    // Here there is no fallback row: if none of the groups has a CST, all seven outputs stay
    // empty. The code is the CST alone, because the CT-e groups carry no origin digit.
    for (QString* s : {&aliquota, &cst, &valorST, &valor, &baseST, &base, &aliquotaST}) s->clear();
    if (!icms) return;
    struct Grupo {
        const char* nome;
        const char* campos[6];  // rate, base, value, ST rate, ST base, ST value
    };
    // The layout's other groups (ICMSOutraUF, ICMSSN) are not read.
    static const Grupo kGrupos[] = {{"ICMS00", {"pICMS", "vBC", "vICMS", "", "", ""}},
                                    {"ICMS20", {"pICMS", "vBC", "vICMS", "", "", ""}},
                                    {"ICMS45", {"", "", "", "", "", ""}},
                                    {"ICMS60", {"", "", "", "", "", ""}},
                                    {"ICMS90", {"pICMS", "vBC", "vICMS", "pRedBC", "vBC", "vCred"}}};
    for (const Grupo& g : kGrupos) {
        const IXMLNodePtr no = FilhoDocumento(icms, g.nome);
        const QString codigo = TextoFilhoDocumento(no, "CST");
        // A missing group and a group without CST look alike here, and the search goes on to the
        // next row.
        if (codigo.isEmpty()) continue;
        cst = codigo;
        // Gives "0" and not empty for rate, base and value, so a later write that skips empty
        // texts still stores zeros. ICMS60, whose row names no tags either, leaves them empty.
        if (QLatin1String(g.nome) == QLatin1String("ICMS45")) {
            aliquota = base = valor = QStringLiteral("0");
            return;
        }
        QString* saidas[6] = {&aliquota, &base, &valor, &aliquotaST, &baseST, &valorST};
        for (int c = 0; c < 6; ++c)
            if (*g.campos[c]) *saidas[c] = TextoFilhoDocumento(no, g.campos[c]);
        return;
    }
}

// The non-taxed group is tried first and gives a code alone, with rate, value and base left empty.
// A null ipi node passes through both searches and leaves everything empty.
void TF_Importacao_DE_PARA::retornaImpostoIPI(const IXMLNodePtr& ipi, QString& aliquota, QString& cst, QString& valor,
                                                                 QString& base)
{
    LimpaTextos({&aliquota, &cst, &valor, &base});
    // The group counts only if its CST has text; an empty one falls through to IPITrib.
    if (const IXMLNodePtr nt = FilhoGrupo(ipi, "IPINT"); nt && !TextoGrupo(nt, "CST").isEmpty()) {
        cst = TextoGrupo(nt, "CST");
        return;
    }
    if (const IXMLNodePtr trib = FilhoGrupo(ipi, "IPITrib")) {
        cst = TextoGrupo(trib, "CST");
        // An IPI charged by quantity has neither pIPI nor vBC in the document, so rate and base
        // may be empty while vIPI has a value.
        aliquota = TextoGrupo(trib, "pIPI");
        valor = TextoGrupo(trib, "vIPI");
        base = TextoGrupo(trib, "vBC");
    }
}

namespace {
// PIS and COFINS have the same structure under different names, so one reader serves both: the
// group's name is the prefix plus a suffix, as in "PISAliq" or "COFINSOutr", and the tags of rate
// and value are passed in.
void LeGrupoPisCofins(const IXMLNodePtr& grupo, const char* prefixo, const char* aliq, const char* vlr, QString& aliquota, QString& cst,
                      QString& valor, QString& base)
{
    LimpaTextos({&aliquota, &cst, &valor, &base});
    if (!grupo) return;
    const QByteArray p(prefixo);
    for (const char* sufixo : {"Aliq", "NT", "Outr", "Qtde"}) {
        const IXMLNodePtr g = FilhoGrupo(grupo, (p + sufixo).constData());
        if (!g || TextoGrupo(g, "CST").isEmpty()) continue;
        cst = TextoGrupo(g, "CST");
        const QByteArray s(sufixo);
        // Aliq and Outr are read as percentages of a base. Qtde is charged by quantity, so its
        // value alone is taken, and NT leaves with the code and nothing else.
        if (s == "Aliq" || s == "Outr") {
            aliquota = TextoGrupo(g, aliq);
            base = TextoGrupo(g, "vBC");
            valor = TextoGrupo(g, vlr);
        } else if (s == "Qtde") {
            valor = TextoGrupo(g, vlr);
        }
        return;
    }
}
} // namespace

void TF_Importacao_DE_PARA::retornaImpostoPIS(const IXMLNodePtr& pis, QString& aliquota, QString& cst, QString& valor,
                                                                 QString& base)
{
    LeGrupoPisCofins(pis, "PIS", "pPIS", "vPIS", aliquota, cst, valor, base);
}

void TF_Importacao_DE_PARA::retornaImpostoCOFINS(const IXMLNodePtr& cofins, QString& aliquota, QString& cst,
                                                                    QString& valor, QString& base)
{
    LeGrupoPisCofins(cofins, "COFINS", "pCOFINS", "vCOFINS", aliquota, cst, valor, base);
}

// ---- the item grid's searches --------------------------------------------------------------

QStringList TF_Importacao_DE_PARA::OrdensListadas() const { return {}; }

// Decides from the current item's document CFOP whether the search is limited to one entry group,
// and prepares its statement.
void TF_Importacao_DE_PARA::defineRegraCFOP()
{
    // The document CFOP read as a number, so "05102" and "5102" agree.
    const int digito = DigitoCfopEntrada(TextoCampo(RxMemoryData, QStringLiteral("CfopDe")));
    // SQLRegraCFOPNFE is renewed only when there is a rule; without one it may hold the text of an
    // earlier item, so ExisteRegraNFE must be tested before it is used.
    ExisteRegraNFE = digito != 0;
    if (ExisteRegraNFE) SQLRegraCFOPNFE = ImportacaoSQL::RegraCFOP(digito);
}

// The search form is shared and made at first use, with Application as its owner. The values are
// bound before Open because the statement runs there. A search closed without a choice gives empty
// text, which callers take as "change nothing".
QString TF_Importacao_DE_PARA::AbrePesquisa(const QString& sql, int colunaPadrao, const TVinculosPesquisa& valores)
{
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal5->Vincula(nome, valor);
    const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, colunaPadrao, 3, pgWordSearch);
    return escolhido.IsNullOrEmpty() ? QString() : escolhido.ToString();
}

// Runs the search of a grid column and returns the choice as text; storing it is up to the caller,
// as the supplier button of the titles grid does. An unknown index gives empty text.
QString TF_Importacao_DE_PARA::PesquisaCampo(int indice)
{
    // The material of the current item, as the stock tables key it.
    const Variant material(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")), 0));
    switch (indice) {
    case 0: {
        // With purchase orders listed, the material is searched among those orders; without them,
        // among the materials at large.
        const QStringList ordens = OrdensListadas();
        if (ordens.isEmpty()) return AbrePesquisa(ImportacaoSQL::PesquisaMaterial(false, false));
        TVinculosPesquisa v;
        // The statement is built for the same number of orders, so names and count must agree: two
        // orders bind ORDEM0 and ORDEM1.
        for (int i = 0; i < ordens.size(); ++i) v.emplace_back(QStringLiteral("ORDEM%1").arg(i), Variant(ordens[i].trimmed()));
        return AbrePesquisa(ImportacaoSQL::PesquisaMaterialOrdens(ordens.size()), 2, v);
    }
    case 1: {
        auto f = std::make_unique<TQuery>(kDataBase);
        f->SQL.Text(ImportacaoSQL::UfFornecedor());
        f->ParamByName(QStringLiteral("CGC")).AsString(CNPJEmitente);
        f->Open();
        defineRegraCFOP();
        // The document's CFOP has precedence: starting with 5, 6 or 7, it already tells which
        // entry codes fit, and the states are not compared.
        if (ExisteRegraNFE) return AbrePesquisa(SQLRegraCFOPNFE);
        auto e = std::make_unique<TQuery>(kDataBase);
        e->SQL.Text(ImportacaoSQL::UfEmpresa());
        e->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
        e->Open();
        // Without a rule, the states of supplier and company decide: equal gives "DE", the codes
        // for inside the state, different gives "FE", those for outside.
        const bool dentro = TextoCampo(*f, QStringLiteral("UF")) == TextoCampo(*e, QStringLiteral("UF"));
        return AbrePesquisa(ImportacaoSQL::PesquisaCfopEscopo(true), 2,
                            {{QStringLiteral("TIPO_NATUREZA"), Variant(dentro ? QStringLiteral("DE") : QStringLiteral("FE"))}});
    }
    case 2:
        return AbrePesquisa(ImportacaoSQL::PesquisaSituacaoIcms());
    case 3:
        return AbrePesquisa(ImportacaoSQL::PesquisaSituacaoIpi());
    case 4:
        return AbrePesquisa(ImportacaoSQL::PesquisaSituacaoPisCofins());
    case 5:
        return AbrePesquisa(ImportacaoSQL::PesquisaAlmoxarifado(), 2,
                            {{QStringLiteral("CODIGO_EMPRESA"), Variant(CodigoEmpresa)}, {QStringLiteral("CODIGO_MATERIAL"), material}});
    case 6:
        return AbrePesquisa(ImportacaoSQL::PesquisaFornecedorTitulo());
    case 7:
        return AbrePesquisa(ImportacaoSQL::PesquisaUnidade(), 2, {{QStringLiteral("CODIGO_MATERIAL"), material}});
    default:
        return QString();
    }
}

// Adds the definitions of an item row and nothing more; creating the dataset is left to the
// caller. Strings are 20 characters long unless a size is given, and the length of the description
// is the form's choice.
void TF_Importacao_DE_PARA::DefineCamposItens(TRxMemoryData& t, int tamanhoDescricao)
{
    auto s = [&t](const char* n, int tam = 20) { t.FieldDefs.Add(QString::fromLatin1(n), ftString, tam); };
    auto f = [&t](const char* n) { t.FieldDefs.Add(QString::fromLatin1(n), ftFloat); };
    auto i = [&t](const char* n) { t.FieldDefs.Add(QString::fromLatin1(n), ftInteger); };
    s("ProdutoDe");
    s("ProdutoPara");
    s("ProdutoDescricao", tamanhoDescricao);
    f("ProdutoQtde");
    f("ProdutoUnitario");
    f("ProdutoValor");
    f("ProdutoValorLiquido");
    for (const char* n : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"}) s(n);
    for (const char* n : kCamposValoresImpostoItem)
        f(n);
    s("UnidadeMedida");
    s("DescricaoProdutoPara", 60);
    s("UnidadeMaterial");
    f("FatorConversao");
    f("QuantidadeCompra");
    s("UnidadeEstoque");
    f("QuantidadeConvertida");
    f("CodigoAlmoxarifado");
    i("AplicacaoDireta");
    s("AgruparMaterial", 5);
    // The key that ties the item to its rows in the cost distribution, where
    // InsereDistribuicaoRateada copies it.
    i("id_item");
    // These three keep the keys of the entry-tax rules, which MostraRegrasImpostoItem hands to the
    // viewer.
    f("id_parametro_imp_ent_ICMS");
    f("id_parametro_imp_ent_IPI");
    f("id_parametro_imp_ent_PISCOFINS");
}

void TF_Importacao_DE_PARA::CriaDistribuicaoCusto()
{
    // Both tables get the same layout from one list, so a field added here exists in both.
    // Material, warehouse and id_item link a row to its item.
    for (TRxMemoryData* t : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux}) {
        t->FieldDefs.Add(QStringLiteral("CodigoContaContabil"), ftFloat);
        t->FieldDefs.Add(QStringLiteral("ContaContabil"), ftString, 100);
        t->FieldDefs.Add(QStringLiteral("CodigoObjetoCusto"), ftString, 7);
        t->FieldDefs.Add(QStringLiteral("ObjetoCusto"), ftString, 19);
        t->FieldDefs.Add(QStringLiteral("Valor"), ftFloat);
        t->FieldDefs.Add(QStringLiteral("ProdutoPara"), ftString, 20);
        t->FieldDefs.Add(QStringLiteral("CodigoAlmoxarifado"), ftFloat);
        t->FieldDefs.Add(QStringLiteral("id_item"), ftInteger);
        t->CreateDataSet();
    }
    RxMDistribuicaoCusto.Name(QStringLiteral("RxMDistribuicaoCusto"));
    RxMDistribuicaoCustoAux.Name(QStringLiteral("RxMDistribuicaoCustoAux"));
}

// Sets up the two tables that do not vary with the form's item columns. The queries at the end
// only receive their statements and are opened later.
void TF_Importacao_DE_PARA::CriaTitulosEDocumentos()
{
    RxMTitulos.Name(QStringLiteral("RxMTitulos"));
    RxMTitulos.FieldDefs.Add(QStringLiteral("Fornecedor"), ftFloat);
    RxMTitulos.FieldDefs.Add(QStringLiteral("RazaoSocial"), ftString, 100);
    RxMTitulos.FieldDefs.Add(QStringLiteral("NumeroDuplicata"), ftString, 7);
    RxMTitulos.FieldDefs.Add(QStringLiteral("DataVencimento"), ftDate);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Valor"), ftFloat);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Sequencial"), ftInteger);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Aprovado"), ftInteger);
    RxMTitulos.CreateDataSet();
    // Comes after CreateDataSet, which is what makes the field objects that carry a display
    // format.
    RxMTitulos.FieldByName(QStringLiteral("Valor")).DisplayFormat(QStringLiteral("###,###,###,##0.00"));

    RxMemoryDocRelacionados.Name(QStringLiteral("RxMemoryDocRelacionados"));
    // Date and value are text here: the date is stored as the dd/mm/yyyy that DataDocumento makes,
    // and the value as the document writes it.
    for (auto [n, t, s] : std::initializer_list<std::tuple<const char*, TFieldType, int>>{{"Nota", ftFloat, 0},
                                                                                        {"DataEmissao", ftString, 100},
                                                                                        {"especie", ftString, 7},
                                                                                        {"serie", ftString, 19},
                                                                                        {"chaveacesso", ftString, 44},
                                                                                        {"Mod", ftString, 10},
                                                                                        {"Valor", ftString, 30}})
        RxMemoryDocRelacionados.FieldDefs.Add(QString::fromLatin1(n), t, s);
    RxMemoryDocRelacionados.CreateDataSet();
    DS_RxMTitulos.DataSet(&RxMTitulos);
    DS_RxMemoryDocRelacionados.DataSet(&RxMemoryDocRelacionados);

    q_CategoriaEntrada.Name(QStringLiteral("q_CategoriaEntrada"));
    q_CategoriaEntrada.SQL.Text(ImportacaoSQL::Categoria());
    Q_ParametrosMateriais.Name(QStringLiteral("Q_ParametrosMateriais"));
    Q_ParametrosMateriais.SQL.Text(ImportacaoSQL::ParametrosMateriais());
}

// The caller's function defines the item columns and is run on both item tables, so that their
// layouts match. It has to come before the formats, which look the fields up by name.
void TF_Importacao_DE_PARA::CriaItensTitulosEDocumentos(const std::function<void(TRxMemoryData&)>& campos)
{
    RxMemoryData.Name(QStringLiteral("RxMemoryData"));
    RxMemoryDataAux.Name(QStringLiteral("RxMemoryDataAux"));
    campos(RxMemoryData);
    campos(RxMemoryDataAux);
    CriaTitulosEDocumentos();
    const auto formato = [this](std::initializer_list<const char*> nomes, const char* mascara) {
        // Looks each field up without insisting on it, so a form that leaves a column out is not
        // stopped by its format.
        for (const char* c : nomes)
            if (TField* f = RxMemoryData.FindField(QString::fromLatin1(c))) f->DisplayFormat(QString::fromLatin1(mascara));
    };
    formato({"ProdutoQtde"}, "#,###,##0.00");
    formato({"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"}, "###,###,###,##0.00");
    formato({"QuantidadeCompra", "QuantidadeConvertida"}, "#,0.000");
    formato({"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"}, ",00.00");
    DS_RxMemoryData.DataSet(&RxMemoryData);
}

// The shared sources come first and the form's own after them. The pointers lead into this form,
// so the list must not outlive it.
std::vector<std::pair<QString, TComponent*>> TF_Importacao_DE_PARA::FontesImportacao(std::initializer_list<std::pair<QString, TComponent*>> proprias)
{
    std::vector<std::pair<QString, TComponent*>> fontes{{QStringLiteral("DS_RxMemoryData"), &DS_RxMemoryData},
                                                        {QStringLiteral("DS_RxMTitulos"), &DS_RxMTitulos},
                                                        {QStringLiteral("DS_RxMemoryDocRelacionados"), &DS_RxMemoryDocRelacionados}};
    fontes.insert(fontes.end(), proprias.begin(), proprias.end());
    return fontes;
}

// B_Novo is put to another use: it prints the divergences through B_NovoClick, and starts hidden.
void TF_Importacao_DE_PARA::ApresentaImportacao(const QString& nome, bool importar)
{
    Name(nome);
    Caption(Politica.Caption);
    B_Novo->Caption(QStringLiteral("&Imprimir Divergencias"));
    B_Novo->Visible(false);
    if (importar) B_Grava->Caption(QStringLiteral("&Importar"));
}

// Cuts the ways by which the tables call back into the form, so that emptying or freeing them
// afterwards runs no filter, check or change handler on a form that is going away. The data
// sources are detached first, which keeps the grids from following those changes.
void TF_Importacao_DE_PARA::DesligaTabelas(std::initializer_list<TDataSource*> fontes, std::initializer_list<TRxMemoryData*> tabelas)
{
    for (TDataSource* d : fontes) d->DataSet(nullptr);
    for (TRxMemoryData* t : tabelas) {
        t->OnFilterRecord = nullptr;
        t->BeforePost = nullptr;
        // The change and validation handlers sit on the field objects, not on the table, so they
        // have to be cleared field by field.
        for (int i = 0; i < t->FieldCount(); ++i) {
            t->Fields[i].OnChange = nullptr;
            t->Fields[i].OnValidate = nullptr;
        }
    }
}

// Offers the issuer's orders for this company and the date in edt_Data, and appends the choice to
// the memo. False means that nothing was chosen and the memo is unchanged.
bool TF_Importacao_DE_PARA::AcrescentaOrdemEscolhida(const QString& sql, int coluna)
{
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Width(750);
    const Variant escolhido = AbrePesquisaGlobal(sql, coluna, false,
                                                 {{QStringLiteral("fornecedor"), Variant(CNPJEmitente)},
                                                  {QStringLiteral("data_emissao"), edt_Data->EditValue()},
                                                  {QStringLiteral("codigo_empresa"), Variant(CodigoEmpresa)}});
    if (escolhido.IsNullOrEmpty() || escolhido.ToString().trimmed().isEmpty()) return false;
    Memo_OrdemCompra->Lines().Add(escolhido.ToString());
    return true;
}

// Returns the memo's orders trimmed and without blank lines, so the size of the list can be used
// as the number of parameters to bind. A null memo counts as having no orders.
QStringList TF_Importacao_DE_PARA::LinhasOrdens(TMemo* memo)
{
    QStringList ordens;
    if (!memo) return ordens;
    for (int i = 0; i < memo->Lines().Count(); ++i) {
        const QString linha = memo->Lines()[i].trimmed();
        if (!linha.isEmpty()) ordens << linha;
    }
    return ordens;
}

void TF_Importacao_DE_PARA::verificaOrdemCompraDireta()
{
    // Reset first, so that a document without orders does not keep the 1 of the previous one.
    // AbreAlmoxarifadoItem and CarregaDistribuicaoAutomatica choose their statements by this flag,
    // so it must be worked out again whenever the orders change.
    ordemCompraDireta = 0;
    const QStringList ordens = OrdensListadas();
    if (ordens.isEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(ImportacaoSQL::OrdemCompraDireta(static_cast<int>(ordens.size())));
    VinculaOrdens(q, QStringLiteral("ORDEM"), ordens);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DIRETA")).AsInteger() == 1) ordemCompraDireta = 1;
}

// ---- the item grid's checks ------------------------------------------------------------------

void TF_Importacao_DE_PARA::RxMemoryDataIcmsParaValidate(TField* Sender)
{
    // While Confere is false, codes are stored without a query; CarregaDadosNotaFiscal turns it on
    // once the rows are loaded. An empty code is accepted, so an item may be left undecided.
    // Recusa raises, which stops an unknown code from being accepted.
    if (!Confere || Sender->AsString().isEmpty()) return;
    if (Consulta(ImportacaoSQL::CheckIcms(), {{"CODIGO_SITUACAO_TRIBUTARIA", Variant(Sender->AsString())}})->IsEmpty())
        Recusa(QStringLiteral("ICMS inválido."), QStringLiteral("ICMS"));
}

void TF_Importacao_DE_PARA::RxMemoryDataIpiParaValidate(TField* Sender)
{
    // The same two conditions as for ICMS: checking must be on, and an empty code passes.
    if (!Confere || Sender->AsString().isEmpty()) return;
    if (Consulta(ImportacaoSQL::CheckIpi(), {{"codigo_situacao_ipi", Variant(Sender->AsString())}})->IsEmpty())
        Recusa(QStringLiteral("IPI inválido."), QStringLiteral("IPI"));
}

void TF_Importacao_DE_PARA::RxMemoryDataCofinsParaValidate(TField* Sender)
{
    // One column serves both taxes: the code is looked up in the joint PIS/COFINS table.
    if (!Confere || Sender->AsString().isEmpty()) return;
    if (Consulta(ImportacaoSQL::CheckPisCofins(), {{"codigo_situacao_pis_cofins", Variant(Sender->AsString())}})->IsEmpty())
        Recusa(QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"));
}

void TF_Importacao_DE_PARA::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE)
{
    auto q = Consulta(ImportacaoSQL::FatorConversao(),
                      {{"CODIGO_MATERIAL", Variant(ValorDocumento(CodigoMaterial, 0))}, {"CODIGO_UNIDADE_MEDIDA", Variant(UnidadeDANFE)}});
    // Without a factor for this material and unit, the item keeps the one it has.
    if (q->IsEmpty()) return;
    // Edit is called only from browse state, since the item may already be open for editing or
    // insertion when this runs.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("FatorConversao")).AsFloat(NumeroCampo(*q, QStringLiteral("FATOR_CONVERSAO")));
    // Posts an edited item, even if the caller had opened it. A row being inserted is left open,
    // so that the caller can finish and post it.
    if (RxMemoryData.State() == dsEdit) RxMemoryData.Post();
}

void TF_Importacao_DE_PARA::validaUnidadeMedida(const QString& unidade_medida)
{
    if (Consulta(ImportacaoSQL::UnidadeMedida(), {{"codigo_unidade_medida", Variant(unidade_medida)}})->IsEmpty())
        Recusa(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"), QStringLiteral("Nota Entrada"));
}

// Picks one of three sources for the warehouse: the direct order, the request behind the order, or
// the material itself when no orders are listed. The query comes back open and belongs to the
// caller.
std::unique_ptr<TQuery> TF_Importacao_DE_PARA::AbreAlmoxarifadoItem(const QString& produto, bool tabela)
{
    const Variant material(ValorDocumento(produto, 0));
    const Variant empresa(CodigoEmpresa);
    std::vector<Variant> ordens;
    for (const QString& o : OrdensListadas()) ordens.emplace_back(o.trimmed());
    auto q = std::make_unique<TQuery>(kDataBase);
    // Depends on verificaOrdemCompraDireta having run for the present list of orders.
    if (!ordens.empty() && ordemCompraDireta == 1) {
        q->SQL.Text(ImportacaoSQL::AlmoxarifadoOrdemDireta(tabela));
        q->ParamByName(QStringLiteral("ORDENS")).AsList(ordens, ftString);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
    } else if (!ordens.empty()) {
        q->SQL.Text(ImportacaoSQL::AlmoxarifadoOrdemSolicitacao());
        // This statement mentions the orders and the material twice, each time under a parameter
        // name of its own, so all four have to be bound; the last is bound below with the other
        // branches.
        q->ParamByName(QStringLiteral("ORDENS")).AsList(ordens, ftString);
        q->ParamByName(QStringLiteral("ORDENS2")).AsList(ordens, ftString);
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL2")).Value(material);
    } else {
        q->SQL.Text(ImportacaoSQL::AlmoxarifadoMaterial(tabela));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
    }
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).Value(material);
    q->Open();
    return q;
}

// ---- the payable titles' supplier ------------------------------------------------------------

void TF_Importacao_DE_PARA::RxMTitulosFornecedorChange(TField* Sender)
{
    // A cleared supplier is not checked, so the user can empty the cell, and RazaoSocial keeps its
    // text.
    if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(ImportacaoSQL::Fornecedor());
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(Sender->AsFloat());
    q.Open();
    // Recusa raises, so the lines below run only with a supplier found.
    if (q.IsEmpty()) Recusa(QStringLiteral("Fornecedor não existe!"), QStringLiteral("Títulos"));
    // A title being appended is already open, so Edit is called just for one in browse state.
    if (RxMTitulos.State() == dsBrowse) RxMTitulos.Edit();
    RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
}

void TF_Importacao_DE_PARA::cxGrid2DBTableView1FornecedorPropertiesButtonClick(TObject*, int)
{
    const QString escolhido = PesquisaCampo(6);
    if (escolhido.isEmpty()) return;
    if (RxMTitulos.State() == dsBrowse) RxMTitulos.Edit();
    // Writing the code also starts the supplier check where that handler is attached, and the
    // title is left open for the user to finish.
    RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(TextoParaValor(escolhido, 0));
}

std::unique_ptr<TQuery> TF_Importacao_DE_PARA::AbreEntidadeEmitente()
{
    // A supplier code already known wins over the document number. CNPJEmitente may hold a CPF,
    // put there by LeCnpjParticipantes for an issuer who is a person.
    const bool porCodigo = codigo_fornecedor != 0;
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(ImportacaoSQL::EntidadeEmitente(Politica.EnquadramentoEmitente, porCodigo));
    if (porCodigo) q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(codigo_fornecedor);
    else q->ParamByName(QStringLiteral("CNPJ")).AsString(CNPJEmitente);
    q->Open();
    // Calls the free routine and not Recusa, so the note's number is not put before the text. As
    // it does not return, the caller gets a query with at least one row.
    if (q->IsEmpty()) RecusaImportacao(QStringLiteral("Entidade não cadastrada"), "Importação XML");
    return q;
}

Variant TF_Importacao_DE_PARA::EscolheCategoriaEntrada()
{
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    return F_PesquisaGlobal5->Open(ImportacaoSQL::PesquisaCategoria(), 1, 2, 0, pgWordSearch, QStringLiteral("Descrição"));
}

void TF_Importacao_DE_PARA::sbExcluirTituloClick(TObject*)
{
    // Only the titles of a CT-e may be removed with this button; for other documents the click
    // does nothing.
    if (TipoDocumento != QLatin1String("CTe")) return;
    if (!RxMTitulos.IsEmpty()) RxMTitulos.Delete();
}

// Appends a blank title for the user to fill in: value 0, number "0" and the issue date as due
// date.
void TF_Importacao_DE_PARA::InsereTituloCTe(double fornecedor, const QString& razaoSocial)
{
    RxMTitulos.Append();
    RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(QStringLiteral("0"));
    const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    // An unreadable issue date leaves the due date empty instead of stopping the new title.
    if (emissao.isValid()) RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(TDateTime::FromQDate(emissao));
    try {
        // Assigning the supplier can run its check and throw. The half-made title is then
        // cancelled, so that the table does not stay in insert state, and the error goes on to the
        // caller.
        RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(fornecedor);
    } catch (...) {
        RxMTitulos.Cancel();
        throw;
    }
    // Written after the supplier, so the name passed in prevails over one filled in by the
    // supplier's change handler.
    RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(razaoSocial);
    RxMTitulos.Post();
}

// ---- the cost distribution from the purchase orders ---------------------------------------

namespace {
double CentavoRateio(double v) { return RoundTo(v, -2); }
} // namespace

// Gives a row for each account and cost object of the material, with its share of the whole. Lines
// worth 300 and 100 on two accounts give 0.75 and 0.25. ValorRateado applies the share to the
// imported item, so the amounts may differ from the order's. The query comes back open and belongs
// to the caller.
std::unique_ptr<TQuery> TF_Importacao_DE_PARA::RateioCusto(const QString& material, bool direta) const
{
    const QStringList ordens = OrdensListadas();
    QStringList chaves;
    // Every order is bound to a parameter of its own: two orders give ":ORDEM0, :ORDEM1". The SQL
    // compares them with year, slash and number joined, so an order must be written like
    // "2024/123".
    for (int i = 0; i < ordens.size(); ++i) chaves << QStringLiteral(":ORDEM%1").arg(i);
    // An empty list would make IN () a syntax error; IN (NULL) is valid and matches no row.
    const QString lista = chaves.isEmpty() ? QStringLiteral("NULL") : chaves.join(QStringLiteral(", "));
    // The share of each account and cost object over the whole of the material's lines; a
    // material whose lines are all worth nothing has no share (0) instead of a division error.
    QString sql;
    // A direct order keeps its accounts in the order item's own cost lines. Otherwise they come
    // from the purchase request linked to the item, and the weights are the items' totals.
    if (direta)
        sql = QStringLiteral(
                  "SELECT /*PRG #1754*/ ITC.CODIGO_MATERIAL, IT.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, IT.CODIGO_OBJETO_CUSTO,\n"
                  "       OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(IT.VALOR) VALOR,\n"
                  "       NVL(SUM(IT.VALOR) / NULLIF(SUM(SUM(IT.VALOR)) OVER (), 0), 0) RATEIO\n"
                  "  FROM NORVA_MAT.ITEM_COMPRA_CUSTO IT\n"
                  "  JOIN NORVA_MAT.ITEM_COMPRA ITC ON ITC.ID_ITEM_COMPRA = IT.ID_ITEM_COMPRA\n"
                  "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = IT.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = IT.CODIGO_OBJETO_CUSTO\n"
                  " WHERE ITC.ANO_ORDEM_COMPRA || '/' || ITC.NUMERO_ORDEM_COMPRA IN (")
              + lista
              + QStringLiteral(")\n"
                               "   AND ITC.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                               " GROUP BY ITC.CODIGO_MATERIAL, IT.CODIGO_EMPENHO, E.DESCRICAO, IT.CODIGO_OBJETO_CUSTO, OC.DESCRICAO\n"
                               " ORDER BY IT.CODIGO_EMPENHO, IT.CODIGO_OBJETO_CUSTO");
    else
        sql = QStringLiteral(
                  "SELECT /*PRG #1754*/ I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, S.CODIGO_OBJETO_CUSTO,\n"
                  "       OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR,\n"
                  "       NVL(SUM(I.VALOR_TOTAL) / NULLIF(SUM(SUM(I.VALOR_TOTAL)) OVER (), 0), 0) RATEIO\n"
                  "  FROM NORVA_MAT.ITEM_COMPRA I\n"
                  "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
                  "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
                  " WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (")
              + lista
              + QStringLiteral(")\n"
                               "   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                               " GROUP BY I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, E.DESCRICAO, S.CODIGO_OBJETO_CUSTO, OC.DESCRICAO\n"
                               " ORDER BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO");
    auto q = std::make_unique<TQuery>(kDataBase);
    q->Name(QStringLiteral("Q_RateioCusto"));
    q->SQL.Text(sql);
    for (int i = 0; i < ordens.size(); ++i) q->ParamByName(QStringLiteral("ORDEM%1").arg(i)).AsString(ordens[i]);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(ValorDocumento(material, 0));
    q->Open();
    return q;
}

// Gives the cost of the current item that falls to one share: product less discount, plus expenses
// and freight. The parts are rounded to cents before they are added: a third of 100.00 and of
// 10.00 gives 33.33 + 3.33 = 36.66, where rounding the sum would give 36.67.
double TF_Importacao_DE_PARA::ValorRateado(double rateio) const
{
    auto parte = [&](const char* campo) {
        // A field that the form does not define, or that is null, counts as 0, so one formula
        // serves forms with different columns.
        const TField* f = RxMemoryData.FindField(QString::fromLatin1(campo));
        return CentavoRateio(rateio * (f && !f->IsNull() ? f->AsFloat() : 0.0));
    };
    double v = parte("ProdutoValor") - parte("DescontoItem") + parte("DespesasAcessorias") + parte("ValorFrete");
    // IPI and retained ICMS-ST join the cost only under the policy that asks for them.
    if (Politica.RateioComImpostos) v += parte("ValorIPI") + parte("VALOR_ICMS_ST_RETIDO");
    return v;
}

// Appends a distribution row for each share, taking item key, warehouse and amounts from the
// current row of RxMemoryData; the item must therefore not move while this runs.
void TF_Importacao_DE_PARA::InsereDistribuicaoRateada(TDataSet& rateio)
{
    auto item = [this](const char* campo) -> const TField& { return RxMemoryData.FieldByName(QString::fromLatin1(campo)); };
    TRxMemoryData& d = RxMDistribuicaoCusto;
    for (rateio.First(); !rateio.Eof(); rateio.Next()) {
        d.Append();
        try {
            d.FieldByName(QStringLiteral("Valor")).AsFloat(0);
            d.FieldByName(QStringLiteral("id_item")).AsInteger(item("id_item").AsInteger());
            d.FieldByName(QStringLiteral("ProdutoPara")).AsString(rateio.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString());
            // Copied as a variant and not as a number, so an item without a warehouse stays
            // without one instead of getting 0.
            d.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value(item("CodigoAlmoxarifado").Value());
            d.FieldByName(QStringLiteral("CodigoContaContabil")).Value(rateio.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
            d.FieldByName(QStringLiteral("ContaContabil")).AsString(rateio.FieldByName(QStringLiteral("DESC_EMPENHO")).AsString());
            const TField& objeto = rateio.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
            // A missing or zero cost object leaves the field empty, so that "none" is not stored
            // as a code.
            if (!objeto.IsNull() && objeto.AsFloat() > 0) d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(objeto.AsString());
            d.FieldByName(QStringLiteral("ObjetoCusto")).AsString(rateio.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).AsString());
            d.FieldByName(QStringLiteral("Valor")).AsFloat(ValorRateado(rateio.FieldByName(QStringLiteral("RATEIO")).AsFloat()));
            d.Post();
        } catch (...) {
            // A row its checks refuse is not left half-filled in the distribution.
            if (d.State() != dsBrowse) d.Cancel();
            throw;
        }
    }
}

void TF_Importacao_DE_PARA::CarregaDistribuicaoOrdemCompra(const QString& material)
{
    // Materials are compared as numbers, so "00123" and "123" are the same one.
    const int codigo = static_cast<int>(ValorDocumento(material, 0));
    // The filter hides the rows of other items. It is lifted for the search so that rows the
    // material already has are found wherever they belong, and set again before anything is
    // inserted.
    RxMDistribuicaoCusto.Filtered(false);
    bool temLinhas = false;
    for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof() && !temLinhas; RxMDistribuicaoCusto.Next())
        temLinhas = static_cast<int>(ValorDocumento(RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(), 0)) == codigo;
    RxMDistribuicaoCusto.Filtered(true);
    // Rows already present are left alone, so opening the distribution again neither doubles them
    // nor discards what the user changed.
    if (temLinhas || OrdensListadas().isEmpty()) return;
    auto q = RateioCusto(material, false);
    InsereDistribuicaoRateada(*q);
}

void TF_Importacao_DE_PARA::CarregaDistribuicaoAutomatica()
{
    // With the filter on, the table could look empty while other items have rows. It is lifted
    // before the test, and stays off when the routine returns early.
    RxMDistribuicaoCusto.Filtered(false);
    // Fills an entirely empty distribution and no other: a single existing row is taken as work
    // already done.
    if (!RxMDistribuicaoCusto.IsEmpty() || OrdensListadas().isEmpty()) return;
    TcxGridDBTableView* grade = Find<TcxGridDBTableView>(QStringLiteral("cxGridDBDistribuicaoFinanceira"));
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        // Only items marked for direct application get a distribution here.
        if (RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() != 1) continue;
        // ordemCompraDireta picks the source of the shares, so verificaOrdemCompraDireta has to
        // run first.
        auto q = RateioCusto(RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(), ordemCompraDireta == 1);
        InsereDistribuicaoRateada(*q);
        // The rows appended stay visible whatever item the filter follows; the grid stands on
        // the account, as after a row keyed by hand.
        RxMDistribuicaoCusto.Filtered(false);
        // The form may have no such grid; the rows are created all the same.
        if (grade) grade->Controller.FocusedColumn(grade->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
    }
}

// ---- the divergence report ---------------------------------------------------------------------

void TF_Importacao_DE_PARA::B_NovoClick(TObject*)
{
    // Closed first because a second click finds the query still open from the first, and the new
    // values take effect when it is opened again.
    Q_Divergencia.Close();
    Q_Divergencia.ParamByName(QStringLiteral("Codigo_Empresa")).AsFloat(CodigoEmpresa);
    // Cut to midnight, so the parameter carries the day without a time.
    Q_Divergencia.ParamByName(QStringLiteral("Data_Importacao")).AsDateTime(TDateTime(std::floor(Date().value)));
    Q_Divergencia.Open();
    // Replaces the report of the previous click. logoDivergencia_ and usuarioDivergencia_ still
    // point into the old one at this moment, and both are set again below before the preview runs.
    ppRDivergencia = std::make_unique<TppReport>();
    TppReport& r = *ppRDivergencia;
    r.Page.PaperSize = A4;
    // An A4 page is 210 mm wide, and two margins of 6.35 leave 197.3. The rightmost elements end
    // at 197, such as 145 + 52 in the last column, so there is no room to widen one without
    // narrowing another.
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.SetDataSet(&Q_Divergencia);
    auto rotulo = [](TRpBand* band, const QString& nome, const QString& texto, double left, double top, double width) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Name = nome;
        l->Caption = texto;
        return l;
    };
    auto campo = [](TRpBand* band, const char* coluna, double left, double top, double width) {
        auto* t = band->Create<TRpDBText>(left, top, width, 5);
        t->DataField = QString::fromLatin1(coluna);
        return t;
    };
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 34;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 15);
    logo->Name = QStringLiteral("ppImageLogo");
    logoDivergencia_ = logo;
    logoCarregado_ = false;
    auto* titulo = rotulo(cab, QStringLiteral("ppLabelTitulo"),
                          QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"), 40, 0, 157);
    titulo->Alignment = taRightJustify;
    titulo->Font.Bold = true;
    rotulo(cab, QString(), QStringLiteral("Empresa:"), 0, 18, 20);
    campo(cab, "RAZAO_SOCIAL", 21, 18, 170);
    // Text, left edge and width of the headings. The detail band repeats the same edges and
    // widths, so moving a column means changing both places.
    const std::tuple<const char*, double, double> colunas[] = {
        {"Data Importação", 0, 24}, {"Usuário", 25, 25}, {"Cód. Divergencia", 51, 22}, {"Descrição Divergencia", 74, 70}, {"Chave NFe", 145, 52}};
    for (const auto& [texto, left, width] : colunas) rotulo(cab, QString(), QString::fromUtf8(texto), left, 28, width)->Font.Bold = true;
    TRpBand* det = r.AddDetailBand();
    det->Height = 6;
    campo(det, "DATA_IMPORTACAO", 0, 0, 24);
    campo(det, "USUARIO_IMPORTACAO", 25, 0, 25);
    campo(det, "CODIGO_RETORNO_SEFAZ", 51, 0, 22);
    campo(det, "DESCRICAO_SEFAZ", 74, 0, 70);
    campo(det, "CHAVE_NFE", 145, 0, 52);
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    rotulo(rod, QString(), QStringLiteral("Sistemas Corporativos - NORVA"), 0, 1, 50);
    usuarioDivergencia_ = rotulo(rod, QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário:"), 52, 1, 45);
    rotulo(rod, QString(), QStringLiteral("Emissão:"), 100, 1, 16);
    auto* emissao = rod->Create<TRpSysData>(116, 1, 40, 5);
    emissao->Data = qrsDateTime;
    auto* pagina = rod->Create<TRpSysData>(165, 1, 32, 5);
    pagina->Data = qrsPageNoDesc;
    r.DeviceType = QStringLiteral("Screen");
    // The handler holds this form's pointer, so the report must not print after the form is gone;
    // as a member of the form it goes with it.
    r.BeforePrint = [this](TRpReport*, bool&) { ppRDivergenciaBeforePrint(this); };
    auto* preview = new TF_Preview(this);
    // Frees the preview when the routine is left, also when Execute throws.
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    // The preview borrows the report, which stays a member and so outlives it.
    preview->Execute(ppRDivergencia.get());
}

void TF_Importacao_DE_PARA::ppRDivergenciaBeforePrint(TObject*)
{
    // The logo once per report; a failure leaves it empty and the report prints.
    if (logoDivergencia_ && logoDivergencia_->Enabled && !logoCarregado_) {
        try {
            logoDivergencia_->Picture = LogotipoEmpresa();
        } catch (...) {
            logoDivergencia_->Picture = QImage();
        }
        // Set after a failure too, so a logo that cannot be loaded is tried once and not at every
        // print of the same report.
        logoCarregado_ = true;
    }
    if (usuarioDivergencia_) usuarioDivergencia_->Caption = QStringLiteral("Usuário: ") + UsuarioAtual();
}

// Lists what a CT-e carries. Older notes (infNF) bring their data in the document; an NF-e
// (infNFe) brings its key alone, and date, series and number come from the company's records.
// Either first node may be null, which skips its loop.
void TF_Importacao_DE_PARA::CarregaDocumentosTransportados(const IXMLNodePtr& primeiraNF, const IXMLNodePtr& primeiraNFe, TQuery& buscaNfe)
{
    const auto texto = [](const IXMLNodePtr& no, const char* nome) {
        const IXMLNodePtr f = no ? no->FindChild(nome) : nullptr;
        return f ? f->Text() : QString();
    };
    const auto campo = [this](const char* nome) -> TField& { return RxMemoryDocRelacionados.FieldByName(QString::fromLatin1(nome)); };
    for (IXMLNodePtr nf = primeiraNF; nf; nf = nf->NextSibling()) {
        // Walks all the siblings of the first node, among which other elements may stand, so they
        // are told apart by name.
        if (nf->LocalName() != QLatin1String("infNF")) continue;
        RxMemoryDocRelacionados.Append();
        campo("chaveacesso").AsString(QString());
        campo("DataEmissao").AsString(DataDocumento(texto(nf, "dEmi")));
        campo("serie").AsString(texto(nf, "serie"));
        const QString nDoc = texto(nf, "nDoc");
        // ValorDocumentoExigido throws on empty text, so a note without a number is kept with the
        // field unset.
        if (!nDoc.isEmpty()) campo("Nota").AsFloat(ValorDocumentoExigido(nDoc));
        const QString mod = texto(nf, "mod");
        campo("Mod").AsString(mod);
        campo("Valor").AsString(texto(nf, "vNF"));
        // Model 01 is the ordinary note and 04 the rural producer's; the one-digit spellings are
        // accepted, and other models leave the species empty.
        campo("especie").AsString(mod == QLatin1String("01") || mod == QLatin1String("1")   ? QStringLiteral("NF")
                                  : mod == QLatin1String("04") || mod == QLatin1String("4") ? QStringLiteral("NFP")
                                                                                            : QString());
        RxMemoryDocRelacionados.Post();
    }
    for (IXMLNodePtr nfe = primeiraNFe; nfe; nfe = nfe->NextSibling()) {
        if (nfe->LocalName() != QLatin1String("infNFe")) continue;
        const QString chave = texto(nfe, "chave");
        // The query is opened again for every key and looks within the current company.
        ReabreConsulta(buscaNfe, {{"chave_Acesso", Variant(chave)}, {"codigo_empresa", Variant(CodigoEmpresa)}});
        RxMemoryDocRelacionados.Append();
        campo("chaveacesso").AsString(chave);
        // An NF-e not found in the records is still listed, with its key and species.
        if (!buscaNfe.IsEmpty()) {
            campo("DataEmissao").AsString(TextoCampo(buscaNfe, QStringLiteral("DATA_EMISSAO")));
            campo("serie").AsString(TextoCampo(buscaNfe, QStringLiteral("SERIE")));
            campo("Nota").AsFloat(NumeroCampo(buscaNfe, QStringLiteral("NUMERO_DOCUMENTO")));
        }
        campo("especie").AsString(QStringLiteral("NFe"));
        campo("Mod").AsString(QStringLiteral("NFe"));
        RxMemoryDocRelacionados.Post();
    }
}

// The recipient goes to the text the caller passes in, the issuer to the member CNPJEmitente. For
// both, the CPF is tried when the CNPJ is empty, for the issuer only if cpfEmitente allows it.
void TF_Importacao_DE_PARA::LeCnpjParticipantes(bool cte, QString& destinatario, bool cpfEmitente)
{
    const auto filho = [](const IXMLNodePtr& no, const char* nome) { return no ? no->FindChild(nome) : nullptr; };
    const auto texto = [&filho](const IXMLNodePtr& no, const char* nome) {
        const IXMLNodePtr f = filho(no, nome);
        return f ? f->Text() : QString();
    };
    // Expects the processed document, in which NFe or CTe is a child of the root. Any level
    // missing gives a null node, and both identifications come out empty.
    const IXMLNodePtr inf = filho(filho(XMLDocument1.DocumentElement(), cte ? "CTe" : "NFe"), cte ? "infCte" : "infNFe");
    const IXMLNodePtr dest = filho(inf, "dest");
    destinatario = texto(dest, "CNPJ");
    if (destinatario.isEmpty()) destinatario = texto(dest, "CPF");
    const IXMLNodePtr emitente = filho(inf, "emit");
    CNPJEmitente = texto(emitente, "CNPJ");
    if (cpfEmitente && CNPJEmitente.isEmpty()) CNPJEmitente = texto(emitente, "CPF");
}

std::vector<TParcelaFrete> ParcelasCriterioTransportadora(TQuery& regra, double total)
{
    std::vector<TParcelaFrete> parcelas;
    double soma = 0;
    for (regra.First(); !regra.Eof(); regra.Next()) {
        const QString criterio = TextoCampo(regra, QStringLiteral("CRITERIO_APROVACAO_PARCELAS"));
        const double numero = NumeroCampo(regra, QStringLiteral("NUMERO"));
        const double ultima = NumeroCampo(regra, QStringLiteral("ULTIMA_PARCELA"));
        double valor = 0;
        if (criterio == QLatin1String("S") && numero == ultima) {
            valor = total - soma;
        } else {
            valor = SimpleRoundTo(NumeroCampo(regra, QStringLiteral("PERCENTUAL")) * total / 100, -2);
            soma += valor;
        }
        // Installments that come to zero or less are left out. The first is approved beforehand
        // only under "S" and when there is more than one.
        if (valor > 0)
            parcelas.push_back({valor, static_cast<int>(NumeroCampo(regra, QStringLiteral("DIAS_VENCIMENTO"))),
                                criterio == QLatin1String("S") && numero == 1 && ultima > 1});
    }
    return parcelas;
}

// The steps depend on each other: the header fills the date, number and total shown below, and the
// issuer must be known before the titles that name it. A refusal in any step leaves by exception,
// so the later steps do not run.
void TF_Importacao_DE_PARA::CarregaDadosNotaFiscal()
{
    edt_CategoriaEntrada->Caption(QString());
    PreparaCarga();
    const bool cte = TipoDocumento == QLatin1String("CTe");
    q_CategoriaEntrada.Close();
    // Emptied so that the items of the new document do not join those of the last one loaded.
    RxMemoryData.EmptyTable();
    ReabreConsulta(Q_ParametrosMateriais, {{"codigo_empresa", Variant(CodigoEmpresa)}});

    // The header.
    const IXMLNodePtr raiz = XMLDocument1.DocumentElement();
    // Both paths are tried, and the one that does not fit the document gives null; the header step
    // receives the two.
    const IXMLNodePtr infCte = FilhoDocumento(FilhoDocumento(raiz, "CTe"), "infCte");
    const IXMLNodePtr infNFe = FilhoDocumento(FilhoDocumento(raiz, "NFe"), "infNFe");
    LeCabecalhoCarga(infNFe, infCte);

    // The issuer's entity.
    LeEntidadeCarga(*AbreEntidadeEmitente());

    // The issue date, number and value.
    if (DataEmissao != QLatin1String("//")) {
        // Reached only with a date in the document, "//" being what DataDocumento makes of an
        // empty tag. Another text that is no valid date throws here. The editor is enabled just
        // while it takes the value.
        edt_DataEmi->Enabled(true);
        edt_DataEmi->Date(DataDocumentoExigida(DataEmissao));
        edt_DataEmi->Enabled(false);
    }
    L_Documento->Caption(NumeroNota);
    L_Valor->Caption(ValorTotal);

    // Volumes and vehicle.
    LeVolumesCarga(cte ? IXMLNodePtr() : infNFe);

    // Payable titles.
    RxMTitulos.EmptyTable();
    RxMemoryDocRelacionados.EmptyTable();
    CarregaTitulosCarga(infNFe, infCte);

    // What a CT-e transports.
    if (cte) CarregaDocumentosCarga(infCte);

    // Finish.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara"));
    // From here on the code checks of the grid are active; it comes after the load because those
    // checks run a query for each code stored.
    Confere = true;
    ConcluiCarga();
}

// Translates the entity's three codes into descriptions. With limita, a code outside the list
// takes the nearest end: 7 reads as "Simples Nacional" and -1 as "Nulo". Without it, such a code
// leaves the description as it was.
void TF_Importacao_DE_PARA::LeEnquadramentoEntidade(TQuery& q, bool limita)
{
    static const char* const kNatureza[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
    static const char* const kEnquadramento[] = {"Nulo", "Consumidor", "Simples Nacional"};
    const auto descricao = [limita](int valor, const char* const* lista, int ultimo, QString& texto) {
        if (limita) texto = QString::fromUtf8(lista[qBound(0, valor, ultimo)]);
        else if (valor >= 0 && valor <= ultimo) texto = QString::fromUtf8(lista[valor]);
    };
    NaturezaEstabelecimento = q.FieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO")).AsInteger();
    // The nature is never taken to an end.
    if (NaturezaEstabelecimento >= 0 && NaturezaEstabelecimento <= 4)
        NaturezaEstabelecimentoDescricao = QString::fromUtf8(kNatureza[NaturezaEstabelecimento]);
    EnquadramentoCliente = q.FieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE")).AsInteger();
    descricao(EnquadramentoCliente, kEnquadramento, 2, EnquadramentoClienteDescricao);
    EnquadramentoFornecedor = q.FieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR")).AsInteger();
    descricao(EnquadramentoFornecedor, kEnquadramento, 2, EnquadramentoFornecedorDescricao);
}

// Null value, due date or name leaves its field unset, which differs from zero or empty text.
// contador is the caller's own, so the numbering continues through successive calls.
void TF_Importacao_DE_PARA::AcrescentaTitulo(const Variant& valor, const QString& numero, const Variant& vencimento, double fornecedor,
                                             const Variant& razaoSocial, int& contador, int aprovado, bool marcaAdiantamento)
{
    RxMTitulos.Append();
    if (!valor.IsNull()) RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(valor.ToDouble());
    RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(numero);
    if (!vencimento.IsNull()) RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(vencimento.ToDateTime());
    try {
        // The supplier check names the title.
        RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(fornecedor);
    } catch (...) {
        RxMTitulos.Cancel();
        throw;
    }
    // Follows the supplier for the same reason as in InsereTituloCTe: the name given must prevail
    // over the looked-up one.
    if (!razaoSocial.IsNull()) RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(razaoSocial.ToString());
    // Advanced here, after the supplier check, so a refused title does not use up a number.
    RxMTitulos.FieldByName(QStringLiteral("Sequencial")).AsInteger(contador++);
    RxMTitulos.FieldByName(QStringLiteral("Aprovado")).AsInteger(aprovado);
    // CriaTitulosEDocumentos does not define this field, so the caller may ask for it only where
    // the form has added it.
    if (marcaAdiantamento) RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger(0);
    RxMTitulos.Post();
}

// Prepares the titles of a freight document: opens the carrier's rule for this supplier and entry
// category, makes the grid editable and empties it. The rule query stays open, and the caller
// reads the installments from it.
TF_Importacao_DE_PARA::TInicioTitulosCTe TF_Importacao_DE_PARA::IniciaTitulosCTe(TQuery& regra, double fornecedor)
{
    ReabreConsulta(regra, {{"codigo_fornecedor", Variant(fornecedor)},
                           {"sequencial_categoria_entrada", Variant(TextoParaValor(edt_CategoriaEntrada->Text(), 0))}});
    TitulosEditaveis(*this, true);
    RxMTitulos.EmptyTable();
    TInicioTitulosCTe i;
    // Titles follow the rule only when its flag is exactly 1.
    i.porRegra = NumeroCampo(regra, QStringLiteral("GERA_TITULO_FRETE_AUTO")) == 1;
    i.transportadora = TextoCampo(regra, QStringLiteral("RAZAO_SOCIAL"));
    // May be an invalid date when the document gave none; VencimentoTitulo turns that into Null.
    i.emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    return i;
}

// An invalid date becomes Null, and AcrescentaTitulo then leaves the due date unset instead of
// storing a false one.
Variant TF_Importacao_DE_PARA::VencimentoTitulo(const QDate& data) { return data.isValid() ? Variant(TDateTime::FromQDate(data)) : Variant(); }

void TF_Importacao_DE_PARA::LeVolumesTransporte(const IXMLNodePtr& infNFe)
{
    // CarregaDadosNotaFiscal passes null for a CT-e, which has no volumes of this kind. The texts
    // are reset so that those of the previous document do not remain.
    if (!infNFe) {
        PesoBruto = PesoLiquido = EspVol = QStringLiteral("0");
        PlacaTransporte.clear();
        UFTransportadora.clear();
        return;
    }
    const auto filho = [](const IXMLNodePtr& no, const char* nome) { return no ? no->FindChild(nome) : nullptr; };
    const auto texto = [&filho](const IXMLNodePtr& no, const char* nome) {
        const IXMLNodePtr f = filho(no, nome);
        return f ? f->Text() : QString();
    };
    const IXMLNodePtr transp = filho(infNFe, "transp");
    // The elements of an NF-e stand in a default namespace, where the plain path "vol" would match
    // nothing; local-name() compares the name alone.
    if (transp)
        for (const IXMLNodePtr& vol : transp->SelectNodes(QStringLiteral("*[local-name()='vol']"))) {
            PesoBruto = texto(vol, "pesoB");
            PesoLiquido = texto(vol, "pesoL");
            EspVol = texto(vol, "esp");
        }
    // The plate comes from the vehicle group and the state from the carrier group; either may be
    // missing, which gives empty text.
    PlacaTransporte = texto(filho(transp, "veicTransp"), "placa");
    UFTransportadora = texto(filho(transp, "transporta"), "UF");
}

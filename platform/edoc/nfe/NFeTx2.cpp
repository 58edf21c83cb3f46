#include "platform/edoc/nfe/NFeTx2.h"

#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QHash>
#include <unordered_map>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <algorithm>
#include <libxml/dict.h>
#include <libxml/tree.h>

namespace {

const char* const kTx2NFeNamespace = "http://www.portalfiscal.inf.br/nfe";

// ---- where an identifier goes ------------------------------------------------------

// A range of identifiers of one group. `sufixos`: "*" any suffix, "" none, else the
// suffixes allowed, separated by '|'. `grupo`: the element path from infNFe (head) or
// det (item); "{ICMS}" and the like stand for the variant the item's CST chooses.
struct TRegraTx2NFe {
    const char* prefixo;
    int de;
    int ate;
    const char* sufixos;
    const char* grupo;
    bool item;
};

// First match wins: narrow ranges stand before the wide ones of the same letter.
const TRegraTx2NFe kRegrasTx2NFe[] = {
    {"A", 2, 3, "", "", false},
    {"B", 13, 13, "", "NFref", false},
    {"B", 14, 20, "", "NFref/refNF", false},
    {"B", 20, 20, "A|B|C|D|E|F|G|H|HA", "NFref/refNFP", false},
    {"B", 20, 20, "I", "NFref", false},
    {"B", 20, 20, "J|K|L|M", "NFref/refECF", false},
    {"B", 2, 29, "*", "ide", false},
    {"BA", 2, 2, "", "NFref", false},
    {"BA", 19, 19, "", "NFref", false},
    {"BA", 3, 9, "*", "NFref/refNF", false},
    {"BA", 10, 18, "*", "NFref/refNFP", false},
    {"BA", 20, 23, "*", "NFref/refECF", false},
    {"C", 5, 16, "*", "emit/enderEmit", false},
    {"C", 2, 21, "*", "emit", false},
    {"D", 2, 12, "*", "avulsa", false},
    {"E", 16, 16, "A", "dest", false},
    {"E", 5, 16, "*", "dest/enderDest", false},
    {"E", 2, 19, "*", "dest", false},
    {"F", 1, 99, "*", "retirada", false},
    {"G", 1, 99, "*", "entrega", false},
    {"GA", 1, 99, "*", "autXML", false},
    {"H", 2, 2, "", "", true},
    {"I", 5, 5, "G|H|I|J", "prod/gCred", true},
    {"I", 18, 24, "*", "prod/DI", true},
    {"I", 25, 29, "*", "prod/DI/adi", true},
    {"I", 50, 51, "*", "prod/detExport", true},
    {"I", 52, 55, "*", "prod/detExport/exportInd", true},
    {"I", 80, 85, "*", "prod/rastro", true},
    {"I", 1, 99, "*", "prod", true},
    {"J", 1, 99, "*", "prod/veicProd", true},
    {"K", 1, 99, "*", "prod/med", true},
    {"L", 101, 120, "*", "prod/comb", true},
    {"L", 1, 99, "*", "prod/arma", true},
    {"LA", 18, 21, "*", "prod/comb/origComb", true},
    {"LA", 7, 10, "*", "prod/comb/CIDE", true},
    {"LA", 1, 17, "*", "prod/comb", true},
    {"LB", 1, 1, "*", "prod", true},
    {"M", 1, 2, "*", "imposto", true},
    {"NA", 1, 99, "*", "imposto/ICMSUFDest", true},
    {"N", 1, 99, "*", "imposto/ICMS/{ICMS}", true},
    {"O", 7, 14, "*", "imposto/IPI/{IPI}", true},
    {"O", 1, 6, "*", "imposto/IPI", true},
    {"P", 1, 99, "*", "imposto/II", true},
    {"Q", 1, 99, "*", "imposto/PIS/{PIS}", true},
    {"R", 1, 99, "*", "imposto/PISST", true},
    {"S", 1, 99, "*", "imposto/COFINS/{COFINS}", true},
    {"T", 1, 99, "*", "imposto/COFINSST", true},
    {"UA", 3, 4, "*", "impostoDevol/IPI", true},
    {"UA", 1, 2, "*", "impostoDevol", true},
    {"U", 1, 99, "*", "imposto/ISSQN", true},
    {"V", 1, 1, "*", "", true},
    {"W", 17, 22, "*", "total/ISSQNtot", false},
    {"W", 23, 30, "*", "total/retTrib", false},
    {"W", 1, 16, "*", "total/ICMSTot", false},
    {"X", 3, 10, "*", "transp/transporta", false},
    {"X", 11, 17, "*", "transp/retTransp", false},
    {"X", 18, 21, "*", "transp/veicTransp", false},
    {"X", 22, 24, "*", "transp/reboque", false},
    {"X", 33, 34, "*", "transp/vol/lacres", false},
    {"X", 26, 32, "*", "transp/vol", false},
    {"X", 1, 25, "*", "transp", false},
    {"Y", 2, 6, "*", "cobr/fat", false},
    {"Y", 7, 10, "*", "cobr/dup", false},
    {"YA", 4, 8, "*", "pag/detPag/card", false},
    {"YA", 9, 9, "*", "pag", false},
    {"YA", 1, 3, "*", "pag/detPag", false},
    {"YB", 1, 99, "*", "infIntermed", false},
    {"Z", 4, 6, "*", "infAdic/obsCont", false},
    {"Z", 7, 9, "*", "infAdic/obsFisco", false},
    {"Z", 10, 12, "*", "infAdic/procRef", false},
    {"Z", 1, 3, "*", "infAdic", false},
    {"ZA", 1, 99, "*", "exporta", false},
    {"ZB", 1, 99, "*", "compra", false},
    {"ZC", 1, 99, "*", "cana", false},
    {"ZD", 1, 99, "*", "infRespTec", false},
};

// The repeated groups a part opens: a new instance of the path each time.
struct TParteTx2NFe {
    const char* nome;
    const char* ancora;
    bool item;
};

const TParteTx2NFe kPartesTx2NFe[] = {
    {"NREF", "NFref", false},          {"AUTXML", "autXML", false},         {"DI", "prod/DI", true},
    {"ADI", "prod/DI/adi", true},      {"I05G", "prod/gCred", true},        {"DETEXPORT", "prod/detExport", true},
    {"EXPORTIND", "prod/detExport/exportInd", true},                        {"LA18", "prod/comb/origComb", true},
    {"YA", "pag/detPag", false},       {"YB", "infIntermed", false},
};

// Lines of the component itself, not of the layout.
const char* const kDiretivasTx2NFe[] = {"impressora", "emaildestinatario", "emailcc", "emailcco", "assunto",
                                         "texto", "anexapdf", "ignorarmodo", "numlote", "formato"};

const TRegraTx2NFe* RegraTx2NFeLida(const QString& identificador);

// The caches below are looked up by a text where it stands in its line; the text is
// copied only when first seen.
struct TChaveRegraTx2NFe {
    using is_transparent = void;
    size_t operator()(QStringView s) const { return qHash(s); }
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

// The rule of a field's identifier depends on the identifier alone, and a note repeats
// the same few dozen of them on every item: each is read once per thread.
const TRegraTx2NFe* RegraTx2NFe(QStringView identificador)
{
    thread_local std::unordered_map<QString, const TRegraTx2NFe*, TChaveRegraTx2NFe, TChaveRegraTx2NFe> lidas;
    const auto it = lidas.find(identificador);
    if (it != lidas.end()) return it->second;
    const QString copia = identificador.toString();
    const TRegraTx2NFe* regra = RegraTx2NFeLida(copia);
    if (lidas.size() >= 4096) lidas.clear();
    lidas.emplace(copia, regra);
    return regra;
}

// What a field's name tells, the same on every item of every note: whether it is one of
// the component's own lines (its name in small letters), the rule of its identifier and
// the element's tag. Each name is read once per thread; its texts are shared by every
// line that writes it.
struct TNomeCampoTx2NFe {
    QString campo;     // the name as written ("vProd_I11")
    QString diretiva;  // for the component's own lines, the name in small letters
    const TRegraTx2NFe* regra = nullptr;
    QString tag;       // the name before its identifier ("vProd")
};

TNomeCampoTx2NFe NomeCampoTx2NFeLido(QStringView nome)
{
    TNomeCampoTx2NFe r;
    r.campo = nome.toString();
    // The directives' names are ASCII: an ASCII name is compared without case as it
    // stands; another is put in small letters first, as before.
    bool ascii = true;
    for (const QChar c : nome)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    const QString minusculo = ascii ? QString() : r.campo.toLower();
    for (const char* d : kDiretivasTx2NFe)
        if (ascii ? nome.size() == qsizetype(qstrlen(d)) && nome.compare(QLatin1String(d), Qt::CaseInsensitive) == 0
                  : minusculo == QLatin1String(d)) {
            r.diretiva = ascii ? r.campo.toLower() : minusculo;
            return r;
        }
    const qsizetype sublinhado = r.campo.lastIndexOf(QLatin1Char('_'));
    if (sublinhado > 0) {
        r.regra = RegraTx2NFe(nome.mid(sublinhado + 1));
        r.tag = r.campo.left(sublinhado);
    }
    return r;
}

const TNomeCampoTx2NFe& NomeCampoTx2NFe(QStringView nome)
{
    thread_local std::unordered_map<QString, TNomeCampoTx2NFe, TChaveRegraTx2NFe, TChaveRegraTx2NFe> lidos;
    const auto it = lidos.find(nome);
    if (it != lidos.end()) return it->second;
    TNomeCampoTx2NFe lido = NomeCampoTx2NFeLido(nome);
    if (lidos.size() >= 4096) lidos.clear();
    QString chave = lido.campo;
    return lidos.emplace(std::move(chave), std::move(lido)).first->second;
}

const TRegraTx2NFe* RegraTx2NFeLida(const QString& identificador)
{
    static const QRegularExpression forma(QStringLiteral("^([A-Z]{1,2})([0-9]{1,3})([A-Z0-9]*)$"));
    const auto m = forma.match(identificador.toUpper());
    if (!m.hasMatch()) return nullptr;
    const QString prefixo = m.captured(1);
    const int numero = m.captured(2).toInt();
    const QString sufixo = m.captured(3);
    for (const TRegraTx2NFe& r : kRegrasTx2NFe) {
        if (prefixo != QLatin1String(r.prefixo) || numero < r.de || numero > r.ate) continue;
        const QString sufixos = QString::fromLatin1(r.sufixos);
        if (sufixos == QLatin1String("*")) return &r;
        if (sufixos.isEmpty() ? sufixo.isEmpty() : sufixos.split(QLatin1Char('|')).contains(sufixo)) return &r;
    }
    return nullptr;
}

// ---- the tree the lines build ------------------------------------------------------

struct TNoTx2NFe {
    QString nome;
    QString valor;
    bool folha = false;
    bool atributo = false;
    TOrigemTx2 origem;
    std::vector<std::unique_ptr<TNoTx2NFe>> filhos;

    template <class Nome>
    TNoTx2NFe* Ultimo(Nome n) const
    {
        for (auto i = filhos.rbegin(); i != filhos.rend(); ++i)
            if (!(*i)->folha && (*i)->nome == n) return i->get();
        return nullptr;
    }
    TNoTx2NFe* FolhaSemCaixa(const QString& n) const
    {
        for (const auto& f : filhos)
            if (f->folha && f->nome.compare(n, Qt::CaseInsensitive) == 0) return f.get();
        return nullptr;
    }
    TNoTx2NFe* Novo(const QString& n, int linha)
    {
        filhos.push_back(std::make_unique<TNoTx2NFe>());
        TNoTx2NFe* no = filhos.back().get();
        no->nome = n;
        no->origem.grupo = n;
        no->origem.linha = linha;
        return no;
    }
    // The group at the path, the last instance of each step, made when missing.
    TNoTx2NFe* Caminho(const QString& caminho, int linha)
    {
        TNoTx2NFe* no = this;
        if (caminho.isEmpty()) return no;
        for (const QStringView passo : QStringView(caminho).tokenize(u'/')) {
            TNoTx2NFe* proximo = no->Ultimo(passo);
            no = proximo ? proximo : no->Novo(passo.toString(), linha);
        }
        return no;
    }
    // The same for a path of the rules' table, read where it stands.
    TNoTx2NFe* Caminho(QLatin1StringView caminho, int linha)
    {
        TNoTx2NFe* no = this;
        if (caminho.isEmpty()) return no;
        for (const QLatin1StringView passo : caminho.tokenize(QLatin1Char('/'))) {
            TNoTx2NFe* proximo = no->Ultimo(passo);
            no = proximo ? proximo : no->Novo(QString(passo), linha);
        }
        return no;
    }
    // A new instance of the path's last step under the (last) instance of its parent.
    TNoTx2NFe* NovaInstancia(const QString& caminho, int linha)
    {
        const int barra = caminho.lastIndexOf(QLatin1Char('/'));
        TNoTx2NFe* pai = Caminho(barra < 0 ? QString() : caminho.left(barra), linha);
        return pai->Novo(barra < 0 ? caminho : caminho.mid(barra + 1), linha);
    }
    // The first field line under the node, for naming a group in errors.
    const TOrigemTx2* PrimeiroCampo() const
    {
        for (const auto& f : filhos) {
            if (f->folha) return &f->origem;
            if (const TOrigemTx2* o = f->PrimeiroCampo()) return o;
        }
        return nullptr;
    }
};

QString Tx2NFeOnde(const TOrigemTx2& o)
{
    if (!o.campo.isEmpty()) return QStringLiteral("linha %1, campo %2").arg(o.linha).arg(o.campo);
    return QStringLiteral("grupo %1 (linha %2)").arg(o.grupo).arg(o.linha);
}

[[noreturn]] void RecusaTx2NFe(const TOrigemTx2& o, const QString& motivo)
{
    throw ETx2NFe(QStringLiteral("TX2 recusado: %1: %2").arg(Tx2NFeOnde(o), motivo));
}

[[noreturn]] void RecusaLinhaTx2NFe(int linha, const QString& motivo)
{
    throw ETx2NFe(QStringLiteral("TX2 recusado: linha %1: %2").arg(linha).arg(motivo));
}

} // namespace

int CaractereForaDoXmlTx2(QStringView linha)
{
    for (const QChar c : linha) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF) return u;
    }
    return -1;
}

namespace {

// ---- the variants chosen by the item's tax codes -------------------------------------

QString VarianteICMSNFe(const QString& cst, bool simples)
{
    static const std::map<QString, QString> normais = {
        {QStringLiteral("00"), QStringLiteral("ICMS00")}, {QStringLiteral("02"), QStringLiteral("ICMS02")},
        {QStringLiteral("10"), QStringLiteral("ICMS10")}, {QStringLiteral("15"), QStringLiteral("ICMS15")},
        {QStringLiteral("20"), QStringLiteral("ICMS20")}, {QStringLiteral("30"), QStringLiteral("ICMS30")},
        {QStringLiteral("40"), QStringLiteral("ICMS40")}, {QStringLiteral("41"), QStringLiteral("ICMS40")},
        {QStringLiteral("50"), QStringLiteral("ICMS40")}, {QStringLiteral("51"), QStringLiteral("ICMS51")},
        {QStringLiteral("53"), QStringLiteral("ICMS53")}, {QStringLiteral("60"), QStringLiteral("ICMS60")},
        {QStringLiteral("61"), QStringLiteral("ICMS61")}, {QStringLiteral("70"), QStringLiteral("ICMS70")},
        {QStringLiteral("90"), QStringLiteral("ICMS90")}};
    static const std::map<QString, QString> simplesNacional = {
        {QStringLiteral("101"), QStringLiteral("ICMSSN101")}, {QStringLiteral("102"), QStringLiteral("ICMSSN102")},
        {QStringLiteral("103"), QStringLiteral("ICMSSN102")}, {QStringLiteral("300"), QStringLiteral("ICMSSN102")},
        {QStringLiteral("400"), QStringLiteral("ICMSSN102")}, {QStringLiteral("201"), QStringLiteral("ICMSSN201")},
        {QStringLiteral("202"), QStringLiteral("ICMSSN202")}, {QStringLiteral("203"), QStringLiteral("ICMSSN202")},
        {QStringLiteral("500"), QStringLiteral("ICMSSN500")}, {QStringLiteral("900"), QStringLiteral("ICMSSN900")}};
    const auto& tabela = simples ? simplesNacional : normais;
    const auto v = tabela.find(cst.trimmed());
    return v == tabela.end() ? QString() : v->second;
}

QString VariantePisCofinsNFe(const QString& cst, const QString& tributo)
{
    const QString c = cst.trimmed();
    if (c == QLatin1String("01") || c == QLatin1String("02")) return tributo + QStringLiteral("Aliq");
    if (c == QLatin1String("03")) return tributo + QStringLiteral("Qtde");
    static const QStringList naoTributados = {QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                              QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
    if (naoTributados.contains(c)) return tributo + QStringLiteral("NT");
    bool numero = false;
    const int n = c.toInt(&numero);
    return numero && c.size() == 2 && n >= 49 ? tributo + QStringLiteral("Outr") : QString();
}

QString VarianteIPINFe(const QString& cst)
{
    static const QStringList tributados = {QStringLiteral("00"), QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("99")};
    static const QStringList naoTributados = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                              QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("51"),
                                              QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
                                              QStringLiteral("55")};
    if (tributados.contains(cst.trimmed())) return QStringLiteral("IPITrib");
    if (naoTributados.contains(cst.trimmed())) return QStringLiteral("IPINT");
    return QString();
}

// Gives the item's variant groups their names by the codes they hold.
void ResolveVariantesItemNFe(TNoTx2NFe& det)
{
    struct TVariante {
        const char* caminho;
        const char* marcador;
    };
    for (const TVariante v : {TVariante{"imposto/ICMS", "{ICMS}"}, TVariante{"imposto/PIS", "{PIS}"},
                              TVariante{"imposto/COFINS", "{COFINS}"}, TVariante{"imposto/IPI", "{IPI}"}}) {
        TNoTx2NFe* imposto = det.Ultimo(QStringLiteral("imposto"));
        if (!imposto) return;
        const QString caminho = QString::fromLatin1(v.caminho).mid(8);
        TNoTx2NFe* grupo = imposto->Ultimo(caminho);
        if (!grupo) continue;
        TNoTx2NFe* variante = grupo->Ultimo(QString::fromLatin1(v.marcador));
        if (!variante) continue;
        QString nome;
        const TNoTx2NFe* codigo = nullptr;
        if (caminho == QLatin1String("ICMS")) {
            if ((codigo = variante->FolhaSemCaixa(QStringLiteral("CSOSN")))) nome = VarianteICMSNFe(codigo->valor, true);
            else if ((codigo = variante->FolhaSemCaixa(QStringLiteral("CST")))) nome = VarianteICMSNFe(codigo->valor, false);
        } else if ((codigo = variante->FolhaSemCaixa(QStringLiteral("CST")))) {
            nome = caminho == QLatin1String("IPI") ? VarianteIPINFe(codigo->valor) : VariantePisCofinsNFe(codigo->valor, caminho);
        }
        if (!codigo) RecusaTx2NFe(variante->origem, QStringLiteral("o grupo %1 do item não tem o código de situação tributária").arg(caminho));
        if (nome.isEmpty())
            RecusaTx2NFe(codigo->origem, QStringLiteral("código de situação tributária \"%1\" desconhecido no grupo %2").arg(codigo->valor, caminho));
        variante->nome = nome;
        variante->origem.grupo = nome;
    }
}

// ---- the note's checks -------------------------------------------------------------

QString Tx2NFeValor(TNoTx2NFe& raiz, const QString& grupo, const QString& nome)
{
    TNoTx2NFe* g = grupo.isEmpty() ? &raiz : raiz.Ultimo(grupo);
    const TNoTx2NFe* f = g ? g->FolhaSemCaixa(nome) : nullptr;
    return f ? f->valor.trimmed() : QString();
}

TNoTx2NFe* Tx2NFeFolha(TNoTx2NFe& raiz, const QString& grupo, const QString& nome)
{
    TNoTx2NFe* g = grupo.isEmpty() ? &raiz : raiz.Ultimo(grupo);
    return g ? g->FolhaSemCaixa(nome) : nullptr;
}

void Tx2NFeDefine(TNoTx2NFe& grupo, const QString& nome, const QString& valor, bool atributo, int linha)
{
    TNoTx2NFe* f = grupo.FolhaSemCaixa(nome);
    if (!f) {
        grupo.filhos.push_back(std::make_unique<TNoTx2NFe>());
        f = grupo.filhos.back().get();
        f->nome = nome;
        f->folha = true;
        f->atributo = atributo;
        f->origem.linha = linha;
        f->origem.campo = nome;
    }
    f->valor = valor;
}

// Contingency: a note not issued normally states since when and why.
void CompletaContingenciaNFe(TNoTx2NFe& raiz, const TOpcoesTx2NFe& opcoes, int linha)
{
    const QString tpEmis = Tx2NFeValor(raiz, QStringLiteral("ide"), QStringLiteral("tpEmis"));
    if (tpEmis.isEmpty() || tpEmis == QLatin1String("1")) return;
    TNoTx2NFe* ide = raiz.Ultimo(QStringLiteral("ide"));
    if (Tx2NFeValor(raiz, QStringLiteral("ide"), QStringLiteral("dhCont")).isEmpty()) {
        const QString dhEmi = Tx2NFeValor(raiz, QStringLiteral("ide"), QStringLiteral("dhEmi"));
        const QString fuso = dhEmi.size() >= 25 ? dhEmi.right(6) : QStringLiteral("-03:00");
        Tx2NFeDefine(*ide, QStringLiteral("dhCont"), opcoes.Agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + fuso, false, linha);
    }
    if (Tx2NFeValor(raiz, QStringLiteral("ide"), QStringLiteral("xJust")).isEmpty()) {
        if (opcoes.JustificativaContingencia.trimmed().isEmpty())
            RecusaLinhaTx2NFe(linha, QStringLiteral("campo xJust_B29: a nota é de contingência (tpEmis %1) e não há justificativa da "
                                                    "contingência no TX2 nem na configuração do componente")
                                         .arg(tpEmis));
        Tx2NFeDefine(*ide, QStringLiteral("xJust"), opcoes.JustificativaContingencia.trimmed(), false, linha);
    }
}

// The total of desonerated ICMS is the sum of the items' (the screen writes it only for
// notes with deferred items): absent, it is that sum, 0.00 when no item has any.
void CompletaTotaisNFe(TNoTx2NFe& raiz, int linha)
{
    TNoTx2NFe* total = raiz.Ultimo(QStringLiteral("total"));
    TNoTx2NFe* icmsTot = total ? total->Ultimo(QStringLiteral("ICMSTot")) : nullptr;
    if (!icmsTot || icmsTot->FolhaSemCaixa(QStringLiteral("vICMSDeson"))) return;
    qint64 centavos = 0;
    for (const auto& det : raiz.filhos) {
        if (det->folha || det->nome != QLatin1String("det")) continue;
        const TNoTx2NFe* imposto = det->Ultimo(QStringLiteral("imposto"));
        const TNoTx2NFe* icms = imposto ? imposto->Ultimo(QStringLiteral("ICMS")) : nullptr;
        if (!icms) continue;
        for (const auto& variante : icms->filhos)
            if (const TNoTx2NFe* v = variante->FolhaSemCaixa(QStringLiteral("vICMSDeson")))
                centavos += qRound64(v->valor.toDouble() * 100);
    }
    Tx2NFeDefine(*icmsTot, QStringLiteral("vICMSDeson"), QString::number(centavos / 100.0, 'f', 2), false, linha);
}

// The key from the note's fields; the text's Id and cDV must agree with it.
QString ConfereChaveNFe(TNoTx2NFe& raiz, int linha)
{
    const QString ide = QStringLiteral("ide");
    const QString dhEmi = Tx2NFeValor(raiz, ide, QStringLiteral("dhEmi"));
    TPartesChaveNFe p;
    p.cUF = Tx2NFeValor(raiz, ide, QStringLiteral("cUF"));
    p.AAMM = dhEmi.size() >= 7 ? dhEmi.mid(2, 2) + dhEmi.mid(5, 2) : QString();
    p.documento = Tx2NFeValor(raiz, QStringLiteral("emit"), QStringLiteral("CNPJ"));
    if (p.documento.isEmpty()) p.documento = Tx2NFeValor(raiz, QStringLiteral("emit"), QStringLiteral("CPF"));
    p.mod = Tx2NFeValor(raiz, ide, QStringLiteral("mod"));
    p.serie = Tx2NFeValor(raiz, ide, QStringLiteral("serie"));
    p.nNF = Tx2NFeValor(raiz, ide, QStringLiteral("nNF"));
    p.tpEmis = Tx2NFeValor(raiz, ide, QStringLiteral("tpEmis"));
    p.cNF = Tx2NFeValor(raiz, ide, QStringLiteral("cNF"));
    const QString chave = MontaChaveNFe(p);
    TNoTx2NFe* id = Tx2NFeFolha(raiz, QString(), QStringLiteral("Id"));
    if (chave.isEmpty()) {
        // A part is missing or malformed: the schema names it. A key given must still be sound.
        if (id && !ChaveNFeValida(id->valor.trimmed().mid(3)))
            RecusaTx2NFe(id->origem, QStringLiteral("chave de acesso \"%1\" inválida").arg(id->valor));
        return id ? id->valor.trimmed().mid(3) : QString();
    }
    if (id) {
        const QString dada = id->valor.trimmed();
        if (!dada.startsWith(QLatin1String("NFe")) || !ChaveNFeValida(dada.mid(3)))
            RecusaTx2NFe(id->origem, QStringLiteral("chave de acesso \"%1\" inválida (dígito verificador ou formato)").arg(dada));
        if (dada.mid(3) != chave)
            RecusaTx2NFe(id->origem, QStringLiteral("a chave de acesso %1 não confere com os campos da nota (chave pelos campos: %2)")
                                         .arg(dada.mid(3), chave));
    } else {
        Tx2NFeDefine(raiz, QStringLiteral("Id"), QStringLiteral("NFe") + chave, true, linha);
    }
    TNoTx2NFe* ideNo = raiz.Ultimo(ide);
    if (TNoTx2NFe* cdv = Tx2NFeFolha(raiz, ide, QStringLiteral("cDV"))) {
        if (cdv->valor.trimmed() != chave.right(1))
            RecusaTx2NFe(cdv->origem, QStringLiteral("dígito verificador \"%1\" não confere com a chave de acesso (%2)").arg(cdv->valor, chave.right(1)));
    } else if (ideNo) {
        Tx2NFeDefine(*ideNo, QStringLiteral("cDV"), chave.right(1), false, linha);
    }
    if (!Tx2NFeFolha(raiz, QString(), QStringLiteral("versao"))) Tx2NFeDefine(raiz, QStringLiteral("versao"), QStringLiteral("4.00"), true, linha);
    return chave;
}

// ---- the document ----------------------------------------------------------------------

// The UTF-8 of a text into a buffer kept from call to call: a note of a thousand items
// writes tens of thousands of names and values, nearly all of them ASCII, and a byte
// array made for each of them was a good part of the writing.
const char* Utf8Tx2NFe(const QString& texto, QByteArray& buffer)
{
    const qsizetype n = texto.size();
    buffer.resize(n);
    char* b = buffer.data();
    const QChar* c = texto.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u >= 0x80) {
            buffer = texto.toUtf8();
            return buffer.constData();
        }
        b[i] = char(u);
    }
    return buffer.constData();
}

// Names equal without case, as QString::compare reads them; ASCII letters (all the
// layout's names) are folded in place, anything else is left to Qt.
bool MesmoNomeSemCaixaTx2NFe(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t c = x[i].unicode(), d = y[i].unicode();
        if (c == d) continue;
        if (c >= 0x80 || d >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (c >= u'A' && c <= u'Z') c += 32;
        if (d >= u'A' && d <= u'Z') d += 32;
        if (c != d) return false;
    }
    return true;
}

// The elements of the tree below a node, for the room of their origins.
size_t ElementosTx2NFe(const TNoTx2NFe& no)
{
    size_t n = 1;
    for (const auto& f : no.filhos) n += f->atributo ? 0 : f->folha ? 1 : ElementosTx2NFe(*f);
    return n;
}

class TEmissorNFeTx2 {
public:
    TEmissorNFeTx2(TDocumentoNFeTx2& documento) : d_(documento) {}

    // The tree is the emitter's to use up: each origin moves to its element once the
    // node's children have passed their checks (errors name children not yet emitted).
    void Emite(TNoTx2NFe& no, const TElementoEsquemaNFe& declaracao, xmlNodePtr destino, xmlNsPtr ns)
    {
        d_.Origens[destino] = std::move(no.origem);
        // The node's children in the layout's order, on top of the stack of the groups
        // being written (one buffer for the whole note, not one per group).
        const size_t base = pilha_.size();
        for (const auto& f : no.filhos) {
            if (f->atributo) {
                const QString nome = declaracao.AtributoSemCaixa(f->nome);
                if (nome.isEmpty()) RecusaTx2NFe(f->origem, QStringLiteral("o grupo %1 não tem o atributo %2").arg(declaracao.Nome, f->nome));
                xmlSetProp(destino, BAD_CAST nome.toUtf8().constData(), BAD_CAST f->valor.toUtf8().constData());
                continue;
            }
            // The child of the layout of that name without case, and its place, in one
            // pass: a name never equals one of another length without case, so those are
            // passed over without comparing them. The first so found is also the first of
            // its exact name (an earlier one of that name would have been found first).
            int posicao = -1;
            for (size_t i = 0; i < declaracao.Filhos.size(); ++i) {
                if (MesmoNomeSemCaixaTx2NFe(declaracao.Filhos[i]->Nome, f->nome)) {
                    posicao = int(i);
                    break;
                }
            }
            const TElementoEsquemaNFe* filho = posicao < 0 ? nullptr : declaracao.Filhos[size_t(posicao)];
            if (!filho && f->folha && !declaracao.AtributoSemCaixa(f->nome).isEmpty()) {
                // A field the layout puts in an attribute (nItem, xCampo...).
                xmlSetProp(destino, BAD_CAST declaracao.AtributoSemCaixa(f->nome).toUtf8().constData(),
                           BAD_CAST f->valor.toUtf8().constData());
                continue;
            }
            if (!filho) {
                const TOrigemTx2* campo = f->folha ? &f->origem : f->PrimeiroCampo();
                RecusaTx2NFe(campo ? *campo : f->origem, f->folha ? QStringLiteral("campo desconhecido no grupo %1 do leiaute").arg(declaracao.Nome)
                                                                   : QStringLiteral("o grupo %1 não cabe no grupo %2").arg(f->nome, declaracao.Nome));
            }
            if (f->folha != filho->Simples)
                RecusaTx2NFe(f->folha ? f->origem : *f->PrimeiroCampo(),
                             f->folha ? QStringLiteral("%1 é um grupo do leiaute, não um campo").arg(filho->Nome)
                                      : QStringLiteral("%1 é um campo do leiaute, não um grupo").arg(filho->Nome));
            pilha_.emplace_back(posicao, f.get());
        }
        // Stable, and the lines nearly always come in the layout's order already: each
        // child moves back past the ones that belong after it.
        for (size_t i = base + 1; i < pilha_.size(); ++i) {
            const auto atual = pilha_[i];
            size_t j = i;
            for (; j > base && pilha_[j - 1].first > atual.first; --j) pilha_[j] = pilha_[j - 1];
            pilha_[j] = atual;
        }
        for (size_t i = base; i < pilha_.size(); ++i) {
            const auto [posicao, f] = pilha_[i];
            const TElementoEsquemaNFe& decl = *declaracao.Filhos[size_t(posicao)];
            const char* nome = Utf8Tx2NFe(decl.Nome, nome_);
            if (f->folha) {
                xmlNodePtr c = xmlNewTextChild(destino, ns, BAD_CAST nome, BAD_CAST Utf8Tx2NFe(f->valor, valor_));
                d_.Origens[c] = std::move(f->origem);
            } else {
                xmlNodePtr c = xmlNewChild(destino, ns, BAD_CAST nome, nullptr);
                Emite(*f, decl, c, ns);
            }
        }
        pilha_.resize(base);
    }

private:
    TDocumentoNFeTx2& d_;
    QByteArray nome_, valor_;
    std::vector<std::pair<int, TNoTx2NFe*>> pilha_;
};

void MontaDocumentoNFe(TDocumentoNFeTx2& documento, TNoTx2NFe& raiz, const TEsquemasNFe& esquemas)
{
    documento.Doc = xmlNewDoc(BAD_CAST "1.0");
    // The element names come from a few hundred of the layout: one copy of each in the
    // document's dictionary, as a parsed document keeps them, not one per element.
    documento.Doc->dict = xmlDictCreate();
    xmlNodePtr nfe = xmlNewDocNode(documento.Doc, nullptr, BAD_CAST "NFe", nullptr);
    xmlDocSetRootElement(documento.Doc, nfe);
    xmlNsPtr ns = xmlNewNs(nfe, BAD_CAST kTx2NFeNamespace, nullptr);
    xmlSetNs(nfe, ns);
    xmlNodePtr inf = xmlNewChild(nfe, ns, BAD_CAST "infNFe", nullptr);
    documento.Origens.reserve(ElementosTx2NFe(raiz) + 1);
    TEmissorNFeTx2(documento).Emite(raiz, *esquemas.NFe().Filho(QStringLiteral("infNFe")), inf, ns);
}

// ---- reading the lines -------------------------------------------------------------

class TLeitorTx2NFe {
public:
    TLeitorTx2NFe(const TEsquemasNFe& esquemas, const TOpcoesTx2NFe& opcoes) : esquemas_(esquemas), opcoes_(opcoes) {}

    std::vector<std::unique_ptr<TDocumentoNFeTx2>> Le(const QString& tx2)
    {
        // Lines end in LF or CR LF: split at LF and the CR before it goes, without a copy
        // of the whole text with its CR LF replaced first.
        // Each line is read where it stands in the text.
        const QStringView texto(tx2);
        int numero = 0;
        for (qsizetype inicio = 0;;) {
            const qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
            QStringView linha = texto.mid(inicio, fim < 0 ? texto.size() - inicio : fim - inicio);
            if (fim >= 0 && linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
            Linha(linha, ++numero);
            if (fim < 0) break;
            inicio = fim + 1;
        }
        if (raiz_) RecusaLinhaTx2NFe(inicio_, QStringLiteral("a nota aberta por INCLUIR não foi fechada por SALVAR"));
        if (documentos_.empty()) RecusaLinhaTx2NFe(1, QStringLiteral("o texto não tem nenhuma nota entre INCLUIR e SALVAR"));
        return std::move(documentos_);
    }

private:
    void Linha(QStringView texto, int linha)
    {
        const QStringView l = texto.trimmed();
        if (l.isEmpty()) return;
        if (const int c = CaractereForaDoXmlTx2(l); c >= 0)
            RecusaLinhaTx2NFe(linha, QStringLiteral("o caractere de código %1 não cabe num XML").arg(c));
        // Most lines are fields: a word of ASCII letters that is no command is known as one
        // without making its capitals (the same answer the capitals give, since no other
        // character has ASCII capitals among them); a word of another length is none.
        const qsizetype igualEm = l.indexOf(QLatin1Char('='));
        const QStringView antes = l.left(igualEm < 0 ? l.size() : igualEm).trimmed();
        bool ascii = true;
        for (const QChar c : antes)
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
        if (ascii) {
            bool comando = false;
            for (const char* c : {"INCLUIR", "SALVAR", "INCLUIRITEM", "SALVARITEM", "INCLUIRCOBRANCA", "SALVARCOBRANCA", "INCLUIRPARTE", "SALVARPARTE"})
                if (antes.size() == qsizetype(qstrlen(c)) && antes.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) comando = true;
            if (!comando) return CampoDaLinha(texto, l, linha);
        }
        const QString palavra = l.toString().section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        const QString resto = l.toString().section(QLatin1Char('='), 1).trimmed();
        if (palavra == QLatin1String("INCLUIR")) return AbreNota(linha);
        if (palavra == QLatin1String("SALVAR")) return FechaNota(linha);
        if (palavra == QLatin1String("INCLUIRITEM")) return AbreItem(linha);
        if (palavra == QLatin1String("SALVARITEM")) return FechaItem(linha);
        if (palavra == QLatin1String("INCLUIRCOBRANCA")) return AbreCobranca(linha);
        if (palavra == QLatin1String("SALVARCOBRANCA")) return FechaCobranca(linha);
        if (palavra == QLatin1String("INCLUIRPARTE")) return AbreParte(resto, linha);
        if (palavra == QLatin1String("SALVARPARTE")) return FechaParte(resto, linha);
        CampoDaLinha(texto, l, linha);
    }

    void CampoDaLinha(QStringView texto, QStringView l, int linha)
    {
        const qsizetype igual = texto.indexOf(QLatin1Char('='));
        if (igual < 0) RecusaLinhaTx2NFe(linha, QStringLiteral("linha sem \"=\": \"%1\"").arg(l));
        Campo(NomeCampoTx2NFe(texto.left(igual).trimmed()), texto.mid(igual + 1), linha);
    }

    void AbreNota(int linha)
    {
        if (raiz_) RecusaLinhaTx2NFe(linha, QStringLiteral("INCLUIR dentro de uma nota ainda aberta (linha %1)").arg(inicio_));
        raiz_ = std::make_unique<TNoTx2NFe>();
        raiz_->nome = QStringLiteral("infNFe");
        raiz_->origem.grupo = raiz_->nome;
        raiz_->origem.linha = linha;
        inicio_ = linha;
        diretivas_.clear();
    }

    void FechaNota(int linha)
    {
        if (!raiz_) RecusaLinhaTx2NFe(linha, QStringLiteral("SALVAR sem INCLUIR"));
        if (item_) RecusaLinhaTx2NFe(linha, QStringLiteral("o item aberto na linha %1 não foi fechado por SALVARITEM").arg(item_->origem.linha));
        if (!partes_.empty() || cobranca_) RecusaLinhaTx2NFe(linha, QStringLiteral("um grupo aberto não foi fechado antes de SALVAR"));
        auto documento = std::make_unique<TDocumentoNFeTx2>();
        documento->LinhaInicio = inicio_;
        CompletaContingenciaNFe(*raiz_, opcoes_, linha);
        CompletaTotaisNFe(*raiz_, linha);
        documento->Chave = ConfereChaveNFe(*raiz_, linha);
        MontaDocumentoNFe(*documento, *raiz_, esquemas_);
        documento->Diretivas = diretivas_;
        documentos_.push_back(std::move(documento));
        raiz_.reset();
        itens_ = 0;
    }

    void AbreItem(int linha)
    {
        ExigeNota(linha, QStringLiteral("INCLUIRITEM"));
        if (item_) RecusaLinhaTx2NFe(linha, QStringLiteral("INCLUIRITEM dentro do item aberto na linha %1").arg(item_->origem.linha));
        if (!partes_.empty() || cobranca_) RecusaLinhaTx2NFe(linha, QStringLiteral("INCLUIRITEM dentro de um grupo aberto"));
        item_ = raiz_->NovaInstancia(QStringLiteral("det"), linha);
        ++itens_;
    }

    void FechaItem(int linha)
    {
        if (!item_) RecusaLinhaTx2NFe(linha, QStringLiteral("SALVARITEM sem INCLUIRITEM"));
        if (!partes_.empty()) RecusaLinhaTx2NFe(linha, QStringLiteral("o grupo %1 do item não foi fechado").arg(partes_.back().nome));
        if (!item_->FolhaSemCaixa(QStringLiteral("nItem"))) Tx2NFeDefine(*item_, QStringLiteral("nItem"), QString::number(itens_), true, linha);
        ResolveVariantesItemNFe(*item_);
        item_ = nullptr;
    }

    void AbreCobranca(int linha)
    {
        ExigeNota(linha, QStringLiteral("INCLUIRCOBRANCA"));
        if (cobranca_ || item_ || !partes_.empty()) RecusaLinhaTx2NFe(linha, QStringLiteral("INCLUIRCOBRANCA dentro de outro grupo"));
        cobranca_ = true;
        blocoNovo_ = true;
    }

    void FechaCobranca(int linha)
    {
        if (!cobranca_) RecusaLinhaTx2NFe(linha, QStringLiteral("SALVARCOBRANCA sem INCLUIRCOBRANCA"));
        cobranca_ = false;
    }

    void AbreParte(const QString& nome, int linha)
    {
        ExigeNota(linha, QStringLiteral("INCLUIRPARTE"));
        const TParteTx2NFe* parte = nullptr;
        for (const TParteTx2NFe& p : kPartesTx2NFe)
            if (nome.compare(QLatin1String(p.nome), Qt::CaseInsensitive) == 0) parte = &p;
        if (!parte) RecusaLinhaTx2NFe(linha, QStringLiteral("grupo desconhecido \"%1\"").arg(nome));
        if (parte->item != (item_ != nullptr))
            RecusaLinhaTx2NFe(linha, parte->item ? QStringLiteral("o grupo %1 só existe dentro de um item").arg(nome)
                                                 : QStringLiteral("o grupo %1 não existe dentro de um item").arg(nome));
        const QString ancora = QString::fromLatin1(parte->ancora);
        if (!partes_.empty() && !ancora.startsWith(partes_.back().ancora + QLatin1Char('/')))
            RecusaLinhaTx2NFe(linha, QStringLiteral("o grupo %1 não cabe dentro do grupo %2").arg(nome, partes_.back().nome));
        Base()->NovaInstancia(ancora, linha);
        partes_.push_back({nome, ancora});
    }

    void FechaParte(const QString& nome, int linha)
    {
        if (partes_.empty() || partes_.back().nome.compare(nome, Qt::CaseInsensitive) != 0)
            RecusaLinhaTx2NFe(linha, QStringLiteral("SALVARPARTE=%1 não fecha o grupo aberto%2")
                                         .arg(nome, partes_.empty() ? QString() : QStringLiteral(" (%1)").arg(partes_.back().nome)));
        partes_.pop_back();
    }

    void Campo(const TNomeCampoTx2NFe& nome, QStringView valor, int linha)
    {
        if (!nome.diretiva.isEmpty()) {
            Diretiva(nome.diretiva, valor.trimmed().toString());
            return;
        }
        const TOrigemTx2 origem{nome.campo, QString(), linha};
        const TRegraTx2NFe* regra = nome.regra;
        if (!regra) RecusaTx2NFe(origem, QStringLiteral("campo desconhecido"));
        if (!raiz_) RecusaTx2NFe(origem, QStringLiteral("campo fora de uma nota (INCLUIR ... SALVAR)"));
        if (regra->item && !item_) RecusaTx2NFe(origem, QStringLiteral("campo de item fora de INCLUIRITEM ... SALVARITEM"));
        if (!regra->item && item_) RecusaTx2NFe(origem, QStringLiteral("campo da nota dentro do item aberto na linha %1").arg(item_->origem.linha));
        const QLatin1StringView grupo(regra->grupo);
        if (!partes_.empty()) {
            const QString& ancora = partes_.back().ancora;
            if (grupo != ancora && !grupo.startsWith(ancora + QLatin1Char('/')))
                RecusaTx2NFe(origem, QStringLiteral("o campo não pertence ao grupo %1").arg(partes_.back().nome));
        } else if (cobranca_) {
            if (!grupo.startsWith(QLatin1String("cobr/"))) RecusaTx2NFe(origem, QStringLiteral("o campo não pertence à cobrança"));
            if (blocoNovo_ && grupo == QLatin1String("cobr/dup")) Base()->NovaInstancia(QString(grupo), linha);
            blocoNovo_ = false;
        }
        const QString& tag = nome.tag;
        const QStringView aparado = valor.trimmed();
        if (aparado.isEmpty()) return;  // an empty value leaves the element out
        const QString v = aparado.toString();
        TNoTx2NFe* destino = Base()->Caminho(grupo, linha);
        destino->filhos.push_back(std::make_unique<TNoTx2NFe>());
        TNoTx2NFe* f = destino->filhos.back().get();
        f->nome = tag;
        f->valor = v;
        f->folha = true;
        f->origem = origem;
        // Attributes of the head carry the layout's own spelling.
        if (grupo.isEmpty() && !regra->item) f->atributo = true;
        if (grupo.isEmpty() && regra->item && tag.compare(QLatin1String("nItem"), Qt::CaseInsensitive) == 0) f->atributo = true;
        if (f->atributo && tag.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) f->nome = QStringLiteral("Id");
    }

    void Diretiva(const QString& nome, const QString& valor)
    {
        if (!documentos_.empty() && !raiz_) documentos_.back()->Diretivas[nome] = valor;  // lines after SALVAR
        else diretivas_[nome] = valor;
    }

    void ExigeNota(int linha, const QString& comando)
    {
        if (!raiz_) RecusaLinhaTx2NFe(linha, QStringLiteral("%1 fora de uma nota (INCLUIR ... SALVAR)").arg(comando));
    }

    TNoTx2NFe* Base() const { return item_ ? item_ : raiz_.get(); }

    struct TParteAberta {
        QString nome;
        QString ancora;
    };
    const TEsquemasNFe& esquemas_;
    const TOpcoesTx2NFe& opcoes_;
    std::unique_ptr<TNoTx2NFe> raiz_;
    TNoTx2NFe* item_ = nullptr;
    int itens_ = 0;
    int inicio_ = 0;
    bool cobranca_ = false;
    bool blocoNovo_ = false;
    std::vector<TParteAberta> partes_;
    std::map<QString, QString> diretivas_;
    std::vector<std::unique_ptr<TDocumentoNFeTx2>> documentos_;
};

} // namespace

TDocumentoNFeTx2::~TDocumentoNFeTx2()
{
    if (Doc) xmlFreeDoc(Doc);
}

QString TDocumentoNFeTx2::Xml() const { return SerializeXmlForSignature(Doc, false); }

bool TDocumentoNFeTx2::IgnoraModo() const
{
    const auto d = Diretivas.find(QStringLiteral("ignorarmodo"));
    return d != Diretivas.end() && d->second.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

std::vector<std::unique_ptr<TDocumentoNFeTx2>> ConverteTx2NFe(const QString& tx2, const TEsquemasNFe& esquemas,
                                                               const TOpcoesTx2NFe& opcoes)
{
    return TLeitorTx2NFe(esquemas, opcoes).Le(tx2);
}

QString DescreveErroEsquemaTx2(const TErroEsquemaNFe& erro, const TOrigensTx2& origens)
{
    QString mensagem = erro.mensagem;
    mensagem.replace(QStringLiteral("{") + QString::fromLatin1(kTx2NFeNamespace) + QStringLiteral("}"), QString());
    mensagem.replace(QStringLiteral("{http://www.w3.org/2000/09/xmldsig#}"), QString());
    // A required field left out: libxml2 reports it on the element after the gap, or
    // on the group when nothing follows; both name the element wanted.
    static const QRegularExpression esperado(QStringLiteral("^Element '([^']+)': (This element is not expected|Missing child element\\(s\\))\\. Expected is \\( ([^)]+) \\)"));
    const auto m = esperado.match(mensagem);
    if (m.hasMatch() && erro.no) {
        const bool noGrupo = m.captured(2).startsWith(QLatin1String("Missing"));
        const xmlNode* grupo = noGrupo ? erro.no : erro.no->parent;
        const auto og = origens.find(grupo);
        const QString nomeGrupo = grupo ? QString::fromUtf8(reinterpret_cast<const char*>(grupo->name)) : QString();
        QString texto = QStringLiteral("campo obrigatório %1 ausente no grupo %2").arg(m.captured(3).trimmed(), nomeGrupo);
        if (!noGrupo) texto += QStringLiteral(" (antes de %1)").arg(m.captured(1));
        const auto onde = noGrupo ? og : origens.find(erro.no);
        if (onde == origens.end()) return QStringLiteral("TX2 recusado: %1").arg(texto);
        return QStringLiteral("TX2 recusado: %1: %2").arg(Tx2NFeOnde(onde->second), texto);
    }
    const auto o = erro.no ? origens.find(erro.no) : origens.end();
    if (o == origens.end()) return QStringLiteral("TX2 recusado: %1").arg(mensagem);
    return QStringLiteral("TX2 recusado: %1: %2").arg(Tx2NFeOnde(o->second), mensagem);
}

void ValidaDocumentoNFeTx2(const TDocumentoNFeTx2& documento, const TEsquemasNFe& esquemas)
{
    const auto erros = esquemas.Valida(documento.Doc, QStringLiteral("nfe_v4.00.xsd"));
    for (const TErroEsquemaNFe& e : erros) {
        // The signature comes later: the only thing an unsigned note may lack.
        const bool faltaAssinatura = e.no && xmlStrcmp(e.no->name, BAD_CAST "NFe") == 0 &&
                                     e.mensagem.contains(QLatin1String("Signature")) &&
                                     e.mensagem.contains(QLatin1String("Missing child"));
        if (faltaAssinatura) continue;
        throw ETx2NFe(DescreveErroEsquemaTx2(e, documento.Origens));
    }
}

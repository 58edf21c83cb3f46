#include "platform/report/SpreadsheetXls.h"
#include <QtCore/QFileInfo>
#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- little-endian bytes

struct XlsBytes {
    QByteArray b;
    void u8(quint32 v) { b.append(char(v & 0xFF)); }
    void u16(quint32 v) { u8(v); u8(v >> 8); }
    void u32(quint32 v) { u16(v & 0xFFFF); u16(v >> 16); }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(quint32(bits & 0xFFFFFFFFu));
        u32(quint32(bits >> 32));
    }
    void utf16(const QString& s)
    {
        for (QChar c : s) u16(c.unicode());
    }
    void poe32(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    }
};

// One BIFF record: type, length, data. A record holds at most 8224 bytes of data.
constexpr int XlsMaxDados = 8224;

void XlsRegistro(XlsBytes& out, quint16 tipo, const QByteArray& dados)
{
    out.u16(tipo);
    out.u16(quint32(dados.size()));
    out.b.append(dados);
}

// Record types of the BIFF8 format.
enum : quint16 {
    XlsBOF = 0x0809, XlsEOF = 0x000A, XlsCODEPAGE = 0x0042, XlsWINDOW1 = 0x003D, XlsFONT = 0x0031,
    XlsFORMAT = 0x041E, XlsXF = 0x00E0, XlsSTYLE = 0x0293, XlsBOUNDSHEET = 0x0085, XlsSST = 0x00FC,
    XlsCONTINUE = 0x003C, XlsEXTSST = 0x00FF, XlsDIMENSIONS = 0x0200, XlsCOLINFO = 0x007D,
    XlsWINDOW2 = 0x023E, XlsNUMBER = 0x0203, XlsLABELSST = 0x00FD, XlsBLANK = 0x0201
};

QByteArray XlsBof(quint16 substream)
{
    XlsBytes d;
    d.u16(0x0600); // BIFF8
    d.u16(substream);
    d.u16(0x0DBB); // build
    d.u16(0x07CC); // year
    d.u32(0);      // file history
    d.u32(0x06);   // lowest version that can read the file
    return d.b;
}

// A font record; "Arial" 10 points, bold or not.
QByteArray XlsFonte(bool negrito)
{
    XlsBytes d;
    d.u16(200); // height in twentieths of a point
    d.u16(negrito ? 1 : 0); // older readers take bold from this flag, newer ones from the weight
    d.u16(0x7FFF); // the window text colour
    d.u16(negrito ? 700 : 400);
    d.u16(0);
    d.u8(0); d.u8(0); d.u8(0); d.u8(0);
    const QString nome = QStringLiteral("Arial");
    d.u8(quint32(nome.size()));
    d.u8(1);
    d.utf16(nome);
    return d.b;
}

// An XF record. Style XFs (the first 15) have no parent; cell XFs derive from style 0
// and say which of their attributes they set (number format, font).
QByteArray XlsXf(quint16 fonte, quint16 formato, bool estilo)
{
    XlsBytes d;
    d.u16(fonte);
    d.u16(formato);
    d.u16(estilo ? 0xFFF5 : 0x0001);
    d.u8(0x20); // aligned at the bottom
    d.u8(0);
    d.u8(0);
    d.u8(estilo ? 0xF4 : 0x0C);
    d.u32(0); // no borders
    d.u32(0);
    d.u16(0x20C0); // pattern colours: the system's foreground and background
    return d.b;
}

// ---------------------------------------------------------------- the shared strings

// The string table in records of at most 8224 bytes: a string that does not fit goes on
// in a CONTINUE record, whose first byte repeats the string's character width. All
// strings are kept as UTF-16. `posicoes` gets, for every eighth string, its offset from
// the table's start and from the start of its record, for the EXTSST index.
struct XlsTabela {
    XlsBytes bytes;
    std::vector<std::pair<int, int>> posicoes;
};

XlsTabela XlsTabelaDeTextos(const QStringList& textos, quint32 referencias)
{
    XlsTabela t;
    QByteArray registro;
    quint16 tipo = XlsSST;
    int inicioRegistro = 0;
    auto fecha = [&] {
        XlsRegistro(t.bytes, tipo, registro);
        registro.clear();
        tipo = XlsCONTINUE;
        inicioRegistro = t.bytes.b.size();
    };
    XlsBytes cabecalho;
    cabecalho.u32(referencias);
    cabecalho.u32(quint32(textos.size()));
    registro = cabecalho.b;
    for (int i = 0; i < textos.size(); ++i) {
        const QString& s = textos[i];
        // The string's head (length and width) and its first character stay together.
        if (registro.size() + 5 > XlsMaxDados) fecha();
        if (i % 8 == 0) t.posicoes.push_back({inicioRegistro + 4 + registro.size(), 4 + registro.size()});
        XlsBytes cab;
        cab.u16(quint32(s.size()));
        cab.u8(1);
        registro.append(cab.b);
        int feito = 0;
        while (feito < s.size()) {
            const int cabem = (XlsMaxDados - registro.size()) / 2;
            if (cabem <= 0) {
                fecha();
                registro.append(char(1));
                continue;
            }
            const int n = std::min(cabem, int(s.size()) - feito);
            XlsBytes c;
            c.utf16(s.mid(feito, n));
            registro.append(c.b);
            feito += n;
        }
    }
    fecha();
    return t;
}

// ---------------------------------------------------------------- the compound document

constexpr quint32 CfbLivre = 0xFFFFFFFFu, CfbFim = 0xFFFFFFFEu, CfbFat = 0xFFFFFFFDu, CfbDifat = 0xFFFFFFFCu;
constexpr int CfbSetor = 512;

void CfbEntrada(XlsBytes& d, const QString& nome, quint8 tipo, quint32 filho, quint32 inicio, quint32 tamanho)
{
    const int antes = d.b.size();
    d.utf16(nome);
    while (d.b.size() < antes + 64) d.u8(0);
    d.u16(nome.isEmpty() ? 0 : quint32((nome.size() + 1) * 2));
    d.u8(tipo);
    d.u8(1); // black in the entries' tree
    d.u32(CfbLivre); // left sibling
    d.u32(CfbLivre); // right sibling
    d.u32(filho);
    for (int i = 0; i < 16 + 4 + 16; ++i) d.u8(0); // class id, state bits, times
    d.u32(inicio);
    d.u32(tamanho);
    d.u32(0);
}

// A version 3 compound document of 512-byte sectors holding one stream, "Workbook".
// A stream of less than 4096 bytes would belong in the mini stream, so the workbook is
// padded to that size; its records end with their own EOF. The sectors are: the FAT,
// any DIFAT sectors (past 109 FAT sectors), the stream, then the directory.
QByteArray CfbDocumento(QByteArray fluxo)
{
    if (fluxo.size() < 4096) fluxo.append(QByteArray(4096 - fluxo.size(), '\0'));
    const quint32 setoresFluxo = quint32((fluxo.size() + CfbSetor - 1) / CfbSetor);
    fluxo.append(QByteArray(int(setoresFluxo) * CfbSetor - fluxo.size(), '\0'));
    quint32 fat = 1, difat = 0;
    for (;;) {
        difat = fat > 109 ? (fat - 109 + 126) / 127 : 0;
        const quint32 total = fat + difat + setoresFluxo + 1;
        const quint32 precisa = (total + 127) / 128;
        if (precisa <= fat) break;
        fat = precisa;
    }
    const quint32 primeiroFluxo = fat + difat, diretorio = primeiroFluxo + setoresFluxo;
    std::vector<quint32> tabela(size_t(fat) * 128, CfbLivre);
    for (quint32 i = 0; i < fat; ++i) tabela[i] = CfbFat;
    for (quint32 i = 0; i < difat; ++i) tabela[fat + i] = CfbDifat;
    for (quint32 i = 0; i < setoresFluxo; ++i) tabela[primeiroFluxo + i] = i + 1 < setoresFluxo ? primeiroFluxo + i + 1 : CfbFim;
    tabela[diretorio] = CfbFim;

    XlsBytes out;
    static const unsigned char assinatura[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (unsigned char c : assinatura) out.u8(c);
    for (int i = 0; i < 16; ++i) out.u8(0);
    out.u16(0x003E);
    out.u16(0x0003);
    out.u16(0xFFFE); // little-endian
    out.u16(9);      // 512-byte sectors
    out.u16(6);      // 64-byte mini sectors
    for (int i = 0; i < 6; ++i) out.u8(0);
    out.u32(0); // directory sectors (always 0 in version 3)
    out.u32(fat);
    out.u32(diretorio);
    out.u32(0);
    out.u32(4096);   // mini stream cut-off
    out.u32(CfbFim); // no mini FAT
    out.u32(0);
    out.u32(difat ? fat : CfbFim);
    out.u32(difat);
    for (quint32 i = 0; i < 109; ++i) out.u32(i < fat ? i : CfbLivre);
    for (quint32 v : tabela) out.u32(v);
    for (quint32 s = 0; s < difat; ++s) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 indice = 109 + s * 127 + i;
            out.u32(indice < fat ? indice : CfbLivre);
        }
        out.u32(s + 1 < difat ? fat + s + 1 : CfbFim);
    }
    out.b.append(fluxo);
    CfbEntrada(out, QStringLiteral("Root Entry"), 5, 1, CfbFim, 0);
    CfbEntrada(out, QStringLiteral("Workbook"), 2, CfbLivre, primeiroFluxo, quint32(fluxo.size()));
    CfbEntrada(out, QString(), 0, CfbLivre, 0, 0);
    CfbEntrada(out, QString(), 0, CfbLivre, 0, 0);
    return out.b;
}

enum class XlsTipo { Numero, Texto, Vazio };

struct XlsCelula {
    XlsTipo tipo = XlsTipo::Vazio;
    double numero = 0;
    int texto = -1; // index in the shared strings
    int xf = 15;
};

struct XlsFolha {
    QString nome;
    std::map<std::pair<int, int>, XlsCelula> celulas; // (row, column), in writing order
    std::map<int, double> larguras;
};

} // namespace

struct TPlanilhaXls::Impl {
    QString caminho;
    std::vector<XlsFolha> folhas;
    QStringList nomes;
    int atual = -1;
    QStringList textos;
    QHash<QString, int> indiceTexto;
    quint32 referencias = 0;
    QStringList formatos;                    // custom number formats, numbered from 164
    std::vector<std::pair<bool, int>> xfs;   // cell XFs from 16: bold, number format
    bool salvo = false;

    XlsFolha& folha()
    {
        if (atual < 0) throw ESpreadsheetError(QStringLiteral("A planilha não tem nenhuma folha."));
        if (salvo) throw ESpreadsheetError(QStringLiteral("A planilha já foi gravada."));
        return folhas[size_t(atual)];
    }
    int xf(bool negrito, const QString& formato)
    {
        int ifmt = 0;
        if (!formato.isEmpty() && formato.compare(QLatin1String("General"), Qt::CaseInsensitive) != 0) {
            int i = int(formatos.indexOf(formato));
            if (i < 0) {
                formatos << formato;
                i = int(formatos.size()) - 1;
            }
            ifmt = 164 + i;
        }
        if (!negrito && ifmt == 0) return 15;
        const auto chave = std::make_pair(negrito, ifmt);
        auto it = std::find(xfs.begin(), xfs.end(), chave);
        if (it == xfs.end()) {
            if (xfs.size() >= 4000) throw ESpreadsheetError(QStringLiteral("Formatos demais para uma planilha XLS."));
            xfs.push_back(chave);
            it = xfs.end() - 1;
        }
        return 16 + int(it - xfs.begin());
    }
    XlsCelula& celula(int linha, int coluna)
    {
        if (linha < 0 || linha >= 65536 || coluna < 0 || coluna >= 256)
            throw ESpreadsheetError(QStringLiteral("Célula fora da planilha XLS (até 65536 linhas e 256 colunas): linha %1, coluna %2.")
                                        .arg(linha + 1)
                                        .arg(coluna + 1));
        XlsCelula& c = folha().celulas[{linha, coluna}];
        if (c.tipo == XlsTipo::Texto) --referencias;
        return c;
    }
    QByteArray livro() const;
};

TPlanilhaXls::TPlanilhaXls(const QString& caminho) : d(std::make_unique<Impl>())
{
    const QFileInfo fi(caminho);
    if (caminho.isEmpty() || !fi.absoluteDir().exists())
        throw ESpreadsheetError(QStringLiteral("Caminho inválido para a planilha: \"%1\".").arg(caminho));
    d->caminho = caminho;
}

TPlanilhaXls::~TPlanilhaXls() = default;

QString TPlanilhaXls::Caminho() const { return d->caminho; }
int TPlanilhaXls::Planilhas() const { return int(d->folhas.size()); }

int TPlanilhaXls::AdicionaPlanilha(const QString& nome)
{
    if (d->salvo) throw ESpreadsheetError(QStringLiteral("A planilha já foi gravada."));
    ValidaNomeFolha(nome, d->nomes);
    d->folhas.push_back(XlsFolha{nome, {}, {}});
    d->nomes << nome;
    d->atual = int(d->folhas.size()) - 1;
    return d->atual;
}

void TPlanilhaXls::PlanilhaAtual(int i)
{
    if (i < 0 || i >= Planilhas()) throw EListError(QStringLiteral("Folha %1 inexistente.").arg(i));
    d->atual = i;
}

void TPlanilhaXls::Numero(int linha, int coluna, double valor, const QString& numFormato, bool negrito)
{
    const int xf = d->xf(negrito, numFormato);
    XlsCelula& c = d->celula(linha, coluna);
    c = XlsCelula{XlsTipo::Numero, valor, -1, xf};
}

void TPlanilhaXls::Texto(int linha, int coluna, const QString& texto, bool negrito)
{
    const int xf = d->xf(negrito, QString());
    XlsCelula& c = d->celula(linha, coluna);
    // A cell holds at most 32767 characters.
    const QString t = texto.left(32767);
    auto it = d->indiceTexto.find(t);
    if (it == d->indiceTexto.end()) {
        it = d->indiceTexto.insert(t, int(d->textos.size()));
        d->textos << t;
    }
    ++d->referencias;
    c = XlsCelula{XlsTipo::Texto, 0, *it, xf};
}

void TPlanilhaXls::Data(int linha, int coluna, TDateTime valor, const QString& formato)
{
    // The workbook's serial dates count days from 1899-12-30, as TDateTime does.
    Numero(linha, coluna, valor.value, formato);
}

void TPlanilhaXls::Vazio(int linha, int coluna)
{
    XlsCelula& c = d->celula(linha, coluna);
    c = XlsCelula{};
}

void TPlanilhaXls::LarguraColuna(int coluna, double largura)
{
    if (coluna < 0 || coluna >= 256) throw ESpreadsheetError(QStringLiteral("Coluna fora da planilha XLS: %1.").arg(coluna + 1));
    d->folha().larguras[coluna] = std::clamp(largura, 0.0, 255.0);
}

QByteArray TPlanilhaXls::Impl::livro() const
{
    XlsBytes g;
    XlsRegistro(g, XlsBOF, XlsBof(0x0005));
    {
        XlsBytes c;
        c.u16(1200); // texts in UTF-16
        XlsRegistro(g, XlsCODEPAGE, c.b);
    }
    {
        XlsBytes w;
        for (quint32 v : {0u, 0u, 0x4000u, 0x2000u, 0x0038u, 0u, 0u, 1u, 0x0258u}) w.u16(v);
        XlsRegistro(g, XlsWINDOW1, w.b);
    }
    // Fonts 0 to 3 are the normal font; index 4 does not exist, so the bold one is 5.
    for (int i = 0; i < 4; ++i) XlsRegistro(g, XlsFONT, XlsFonte(false));
    XlsRegistro(g, XlsFONT, XlsFonte(true));
    for (int i = 0; i < formatos.size(); ++i) {
        XlsBytes f;
        f.u16(quint32(164 + i));
        f.u16(quint32(formatos[i].size()));
        f.u8(1);
        f.utf16(formatos[i]);
        XlsRegistro(g, XlsFORMAT, f.b);
    }
    for (int i = 0; i < 15; ++i) XlsRegistro(g, XlsXF, XlsXf(0, 0, true));
    XlsRegistro(g, XlsXF, XlsXf(0, 0, false));
    for (const auto& [negrito, ifmt] : xfs) XlsRegistro(g, XlsXF, XlsXf(negrito ? 5 : 0, quint16(ifmt), false));
    {
        XlsBytes s;
        s.u16(0x8000); // built-in style "Normal" over XF 0
        s.u8(0);
        s.u8(0xFF);
        XlsRegistro(g, XlsSTYLE, s.b);
    }
    std::vector<int> posicaoFolha;
    for (const XlsFolha& f : folhas) {
        XlsBytes b;
        posicaoFolha.push_back(g.b.size() + 4);
        b.u32(0); // the sheet's position, filled in below
        b.u8(0);
        b.u8(0);
        b.u8(quint32(f.nome.size()));
        b.u8(1);
        b.utf16(f.nome);
        XlsRegistro(g, XlsBOUNDSHEET, b.b);
    }
    const int inicioTabela = g.b.size();
    const XlsTabela tabela = XlsTabelaDeTextos(textos, referencias);
    g.b.append(tabela.bytes.b);
    {
        XlsBytes e;
        e.u16(8);
        for (const auto& [desdeTabela, noRegistro] : tabela.posicoes) {
            e.u32(quint32(inicioTabela + desdeTabela));
            e.u16(quint32(noRegistro));
            e.u16(0);
        }
        XlsRegistro(g, XlsEXTSST, e.b);
    }
    XlsRegistro(g, XlsEOF, {});

    for (size_t i = 0; i < folhas.size(); ++i) {
        const XlsFolha& f = folhas[i];
        g.poe32(posicaoFolha[i], quint32(g.b.size()));
        XlsRegistro(g, XlsBOF, XlsBof(0x0010));
        {
            int linhas = 0, colunas = 0;
            for (const auto& [pos, c] : f.celulas) {
                linhas = std::max(linhas, pos.first + 1);
                colunas = std::max(colunas, pos.second + 1);
            }
            XlsBytes dim;
            dim.u32(0);
            dim.u32(quint32(linhas));
            dim.u16(0);
            dim.u16(quint32(colunas));
            dim.u16(0);
            XlsRegistro(g, XlsDIMENSIONS, dim.b);
        }
        for (const auto& [coluna, largura] : f.larguras) {
            XlsBytes c;
            c.u16(quint32(coluna));
            c.u16(quint32(coluna));
            c.u16(quint32(largura * 256));
            c.u16(15);
            c.u16(0);
            c.u16(0);
            XlsRegistro(g, XlsCOLINFO, c.b);
        }
        for (const auto& [pos, c] : f.celulas) {
            XlsBytes r;
            r.u16(quint32(pos.first));
            r.u16(quint32(pos.second));
            r.u16(quint32(c.xf));
            switch (c.tipo) {
            case XlsTipo::Numero:
                r.f64(c.numero);
                XlsRegistro(g, XlsNUMBER, r.b);
                break;
            case XlsTipo::Texto:
                r.u32(quint32(c.texto));
                XlsRegistro(g, XlsLABELSST, r.b);
                break;
            case XlsTipo::Vazio:
                XlsRegistro(g, XlsBLANK, r.b);
                break;
            }
        }
        {
            XlsBytes w;
            w.u16(i == 0 ? 0x06B6 : 0x00B6); // grid lines, headings, zeros; the first sheet selected
            for (quint32 v : {0u, 0u, 0x40u, 0u, 0u, 0u, 0u, 0u}) w.u16(v);
            XlsRegistro(g, XlsWINDOW2, w.b);
        }
        XlsRegistro(g, XlsEOF, {});
    }
    return g.b;
}

void TPlanilhaXls::Save()
{
    if (d->salvo) throw ESpreadsheetError(QStringLiteral("A planilha já foi gravada."));
    if (d->folhas.empty()) throw ESpreadsheetError(QStringLiteral("A planilha não tem nenhuma folha."));
    const QByteArray documento = CfbDocumento(d->livro());
    QSaveFile arquivo(d->caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(documento) != documento.size() || !arquivo.commit())
        throw ESpreadsheetError(QStringLiteral("Não foi possível gravar a planilha \"%1\": %2").arg(d->caminho, arquivo.errorString()));
    d->salvo = true;
}

#include "platform/print/EscP.h"
#include "platform/print/PortService.h"

QByteArray RDBytes(const QString& codigos)
{
    QByteArray out;
    const QStringList parts = codigos.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        bool ok = false;
        int v = p.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            throw EPrinterError(QStringLiteral("Código de controle inválido: \"%1\"").arg(p));
        out.append(char(v));
    }
    return out;
}

const TComandosImpressora& TComandosImpressora::Epson()
{
    static const TComandosImpressora c = [] {
        TComandosImpressora t;
        t.Avanco8 = RDBytes(QStringLiteral("27 48"));
        t.Avanco6 = RDBytes(QStringLiteral("27 50"));
        t.SaltoPagina = RDBytes(QStringLiteral("12"));
        t.TamanhoPagina = RDBytes(QStringLiteral("27 67"));
        t.Negrito = RDBytes(QStringLiteral("27 69"));
        t.Italico = RDBytes(QStringLiteral("27 52"));
        t.Sublinhado = RDBytes(QStringLiteral("27 45 49"));
        t.Expandido = RDBytes(QStringLiteral("27 14"));
        t.Normal = RDBytes(QStringLiteral("18 27 80"));
        t.Comp12 = RDBytes(QStringLiteral("18 27 77"));
        t.Comp17 = RDBytes(QStringLiteral("27 80 27 15"));
        t.Comp20 = RDBytes(QStringLiteral("27 77 27 15"));
        t.Comp15 = RDBytes(QStringLiteral("18 27 103"));
        t.Reset = RDBytes(QStringLiteral("27 80 18 20 27 53 27 70 27 45 48"));
        t.Inicializa = RDBytes(QStringLiteral("27 64"));
        return t;
    }();
    return c;
}

QByteArray TEscPRenderer::Pitch(TFonteTamanho t) const
{
    switch (t) {
    case S05cpp: return cmd_.Normal + cmd_.Expandido;
    case S10cpp: return cmd_.Normal;
    case S12cpp: return cmd_.Comp12;
    case S15cpp: return cmd_.Comp15;
    case S17cpp: return cmd_.Comp17;
    case S20cpp: return cmd_.Comp20;
    }
    return cmd_.Normal;
}

QByteArray TEscPRenderer::Estilo(TFonte f, TFonteTamanho padrao) const
{
    QByteArray out;
    if (f.Contains(comp20)) out += cmd_.Comp20;
    else if (f.Contains(comp17)) out += cmd_.Comp17;
    else if (f.Contains(comp15)) out += cmd_.Comp15;
    else if (f.Contains(comp12)) out += cmd_.Comp12;
    else if (f.Contains(normal)) out += cmd_.Normal;
    else out += Pitch(padrao);
    if (f.Contains(negrito)) out += cmd_.Negrito;
    if (f.Contains(italico)) out += cmd_.Italico;
    if (f.Contains(sublinhado)) out += cmd_.Sublinhado;
    if (f.Contains(expandido)) out += cmd_.Expandido;
    return out;
}

static char toPrinterByte(QChar ch)
{
    ushort u = ch.unicode();
    if (u < 32) return ' ';
    if (u < 256) return char(u);
    return '?';
}

QByteArray TEscPRenderer::RenderPage(const TPrintPage& page) const
{
    QByteArray out;
    const TFonteTamanho padrao = page.fontePadrao;
    const int wPadrao = RDLarguraCaractere(TFonte(), padrao);
    TLPP atual = page.lpp;
    out += atual == Oito ? cmd_.Avanco8 : cmd_.Avanco6;
    out += cmd_.TamanhoPagina;
    out += char(std::clamp(page.linhas, 1, 127));
    out += Pitch(padrao);
    const int ultima = page.lines.empty() ? 0 : page.lines.rbegin()->first;
    for (int r = 1; r <= ultima; ++r) {
        auto it = page.lines.find(r);
        if (it != page.lines.end() && !it->second.cells.empty()) {
            if (padrao == S05cpp && r > 1) out += Pitch(padrao); // one-line double width
            int pos = 0; // 1/600 inch from the left edge
            TFonte estilo;  // current: the page default
            const auto& cells = it->second.cells;
            for (auto ci = cells.begin(); ci != cells.end();) {
                const int col = ci->first;
                const TFonte f = ci->second.fonte;
                QByteArray texto;
                int c = col;
                auto cj = ci;
                while (cj != cells.end() && cj->first == c && cj->second.fonte == f) {
                    texto += toPrinterByte(cj->second.ch);
                    ++cj;
                    ++c;
                }
                const int alvo = (col - 1) * wPadrao;
                if (pos < alvo) {
                    if (!estilo.Empty()) {
                        out += cmd_.Reset + Pitch(padrao);
                        estilo = TFonte();
                    }
                    int n = (alvo - pos) / wPadrao;
                    if ((alvo - pos) % wPadrao > wPadrao / 2) ++n;
                    out += QByteArray(n, ' ');
                    pos += n * wPadrao;
                }
                if (!(f == estilo)) {
                    out += cmd_.Reset + Estilo(f, padrao);
                    estilo = f;
                }
                out += texto;
                pos += int(texto.size()) * RDLarguraCaractere(f, padrao);
                ci = cj;
            }
            if (!estilo.Empty()) out += cmd_.Reset + Pitch(padrao);
        }
        if (r < ultima) {
            const TLPP sp = page.EspacamentoApos(r);
            if (sp != atual) {
                out += sp == Oito ? cmd_.Avanco8 : cmd_.Avanco6;
                atual = sp;
            }
            out += "\r\n";
        }
    }
    out += '\r';
    out += cmd_.SaltoPagina;
    return out;
}

QByteArray TEscPRenderer::Render(const TPrintJob& job) const
{
    QByteArray out = cmd_.Inicializa;
    for (int copia = 0; copia < std::max(1, job.copias); ++copia)
        for (const TPrintPage& p : job.paginas) out += RenderPage(p);
    out += cmd_.Reset;
    return out;
}

void TEscPSaida::Imprimir(const TPrintJob& job, const TRDprint& origem)
{
    const QByteArray dados = TEscPRenderer().Render(job);
    TPortService::Instance().Enviar(origem.PortaComunicacao, dados, job.titulo, origem.UsaGerenciadorImpr);
}

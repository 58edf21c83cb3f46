/*
 * Turns a buffered print job into one ESC/P byte stream and sends it to its port. Render puts the
 * start commands once, then calls RenderPageInto for each page of each copy, which walks the rows
 * and cells and tracks the head position and the current style. Pitch and Estilo pick the bytes
 * from the command table. Imprimir resolves the port first, because a preview port takes the job
 * itself and skips the rendering.
 */
#include "platform/print/EscP.h"
#include "platform/print/PortService.h"

QByteArray RDBytes(const QString& codigos)
{
    QByteArray out;
    // Repeated blanks are skipped, and an empty text gives an empty command.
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
    // Built once and kept to the end of the program. Renderers hold only a reference, so a
    // different table must outlive its renderer.
    static const TComandosImpressora c = [] {
        TComandosImpressora t;
        t.Nome = QStringLiteral("Modelo Personalizado - (Epson)");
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
        t.TabelaCaracteres = RDBytes(QStringLiteral("27 40 116 3 0 1 3 0 27 116 1"));
        t.Tabela = tcPc850;
        return t;
    }();
    return c;
}

QByteArray TEscPRenderer::Pitch(TFonteTamanho t) const
{
    switch (t) {
    // Five characters per inch is 10 cpi in double width.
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
    // One pitch only: with several in the set the narrowest wins, and with none the page's pitch
    // is used. The attributes are added after it.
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

QByteArray TEscPRenderer::RenderPage(const TPrintPage& page, TAcentuacao acentuacao) const
{
    QByteArray out;
    RenderPageInto(out, page, acentuacao);
    return out;
}

void TEscPRenderer::RenderPageInto(QByteArray& out, const TPrintPage& page, TAcentuacao acentuacao) const
{
    const TFonteTamanho padrao = page.fontePadrao;
    const int wPadrao = RDLarguraCaractere(TFonte(), padrao);
    const TTabelaCaracteres tabela = acentuacao == ComAcento ? cmd_.Tabela : tcPc850;
    // The spacing goes first, because the printer measures a page length given in lines by the
    // spacing in force.
    out += page.lpp == Oito ? cmd_.Avanco8 : cmd_.Avanco6;
    out += cmd_.TamanhoPagina;
    out += char(std::clamp(page.linhas, 1, 127));
    out += Pitch(padrao);
    const int ultima = page.UltimaLinha();
    for (int r = 1; r <= ultima; ++r) {
        auto it = page.lines.find(r);
        if (it != page.lines.end() && !it->second.cells.empty()) {
            // A line feed ends the double width, so later rows ask for it again; row 1 has it from
            // the page head.
            if (padrao == S05cpp && r > 1) out += Pitch(padrao); // one-line double width
            int pos = 0;   // 1/600 inch from the left edge, where the head stands
            TFonte estilo; // current: the page default
            const auto& cells = it->second.cells;
            for (auto ci = cells.begin(); ci != cells.end();) {
                const TFonte f = ci->fonte;
                const int alvo = ci->x;
                if (pos < alvo) {
                    // Gaps are filled in the plain page style, so underlining does not run across
                    // them and each blank counts as wPadrao.
                    if (!estilo.Empty()) {
                        out += cmd_.Reset;
                        out += Pitch(padrao);
                        estilo = TFonte();
                    }
                    // Rounds to the nearest blank: with wPadrao 60, a gap of 100 leaves 40 over,
                    // more than 30, so two blanks go out and pos advances by 120.
                    int n = (alvo - pos) / wPadrao;
                    if ((alvo - pos) % wPadrao > wPadrao / 2) ++n;
                    out.append(n, ' ');
                    pos += n * wPadrao;
                }
                if (!(f == estilo)) {
                    out += cmd_.Reset;
                    out += Estilo(f, padrao);
                    estilo = f;
                }
                // A run: cells of one style, each starting where the previous ends.
                int fim = alvo;
                char run[256];
                int n = 0;
                // The first cell always fits, as fim starts at its own x, so the outer loop moves
                // on each time.
                for (; ci != cells.end() && ci->x == fim && ci->fonte == f; ++ci) {
                    const char16_t u = ci->ch.unicode();
                    if (n == int(sizeof run)) {
                        out.append(run, n);
                        n = 0;
                    }
                    if (u >= 32 && u < 127) {
                        run[n++] = char(u);
                    } else {
                        // The plain bytes collected so far go out first, to keep the characters in
                        // order.
                        out.append(run, n);
                        n = 0;
                        out += RDCodifica(QString(ci->ch), tabela);
                    }
                    fim += ci->largura;
                }
                out.append(run, n);
                // Adds the run's width instead of taking fim, so the rounding of the gap stays in
                // pos and the next gap can make up for it.
                pos += fim - alvo;
            }
            if (!estilo.Empty()) out += cmd_.Reset + Pitch(padrao);
        }
        // Empty rows still advance the paper; after the last row the form feed does it.
        if (r < ultima) out += "\r\n";
    }
    out += '\r';
    out += cmd_.SaltoPagina;
}

QByteArray TEscPRenderer::Render(const TPrintJob& job) const
{
    QByteArray out;
    // About what a full form of text takes, so the bytes grow in a few steps.
    out.reserve(qsizetype(job.paginas.size()) * std::max(1, job.copias) * 4096);
    // Initialising also drops the chosen character table, so it must come before the selection.
    // Reset holds no such command and leaves the table selected.
    out += cmd_.Inicializa;
    if (job.acentuacao == ComAcento) out += cmd_.TabelaCaracteres;
    for (int copia = 0; copia < std::max(1, job.copias); ++copia)
        for (const TPrintPage& p : job.paginas) RenderPageInto(out, p, job.acentuacao);
    out += cmd_.Reset;
    return out;
}

void TEscPSaida::Imprimir(const TPrintJob& job, const TRDprint& origem)
{
    if (TPortService::Instance().Resolver(origem.PortaComunicacao).tipo == TPortService::Previa) {
        RDPreviaTrabalho(job, origem);
        return;
    }
    const QByteArray dados = TEscPRenderer().Render(job);
    TPortService::Instance().Enviar(origem.PortaComunicacao, dados, job.titulo, origem.UsaGerenciadorImpr);
}

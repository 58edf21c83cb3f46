#include "platform/print/PrintJob.h"

QString TFonte::ToString() const
{
    static const char* names[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                  "comp12", "comp17", "comp20", "comp15"};
    QStringList out;
    for (int i = 0; i < 9; ++i)
        if (bits_ & (1u << i)) out << QLatin1String(names[i]);
    return out.join(QLatin1Char(','));
}

double RDCpi(TFonteTamanho t)
{
    switch (t) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S15cpp: return 15;
    case S17cpp: return 600.0 / 35.0; // condensed 10 cpi: 17.14
    case S20cpp: return 20;
    }
    return 10;
}

double RDLpi(TLPP l) { return l == Oito ? 8 : 6; }

int RDLarguraCaractere(TFonte fonte, TFonteTamanho padrao)
{
    int w;
    if (fonte.Contains(comp20)) w = 30;
    else if (fonte.Contains(comp17)) w = 35;
    else if (fonte.Contains(comp15)) w = 40;
    else if (fonte.Contains(comp12)) w = 50;
    else if (fonte.Contains(normal)) w = 60;
    else {
        switch (padrao) {
        case S05cpp: w = 120; break;
        case S10cpp: w = 60; break;
        case S12cpp: w = 50; break;
        case S15cpp: w = 40; break;
        case S17cpp: w = 35; break;
        case S20cpp: w = 30; break;
        default: w = 60;
        }
    }
    if (fonte.Contains(expandido)) w *= 2;
    return w;
}

QString TPrintPage::Texto(int linha, int coluna, int n) const
{
    auto it = lines.find(linha);
    if (it == lines.end()) return n < 0 ? QString() : QString(n, QLatin1Char(' '));
    const auto& cells = it->second.cells;
    int last = n < 0 ? (cells.empty() ? coluna - 1 : cells.rbegin()->first) : coluna + n - 1;
    QString s;
    for (int c = coluna; c <= last; ++c) {
        auto ci = cells.find(c);
        s += ci == cells.end() ? QChar(QLatin1Char(' ')) : ci->second.ch;
    }
    return s;
}

TFonte TPrintPage::FonteEm(int linha, int coluna) const
{
    auto it = lines.find(linha);
    if (it == lines.end()) return {};
    auto ci = it->second.cells.find(coluna);
    return ci == it->second.cells.end() ? TFonte() : ci->second.fonte;
}

bool TPrintPage::Escrita(int linha, int coluna) const
{
    auto it = lines.find(linha);
    return it != lines.end() && it->second.cells.count(coluna);
}

QStringList TPrintPage::Linhas() const
{
    QStringList out;
    for (int r = 1; r <= linhas; ++r) {
        QString s = Texto(r, 1);
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        out << s;
    }
    return out;
}

TLPP TPrintPage::EspacamentoApos(int linha) const
{
    auto it = lines.upper_bound(linha);
    if (it == lines.begin()) return lpp;
    --it;
    return it->second.lpp;
}

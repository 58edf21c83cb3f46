#pragma once
// Reads an Excel 97-2003 workbook back with Debian's python3-xlrd, a reader written
// apart from ours, so a test sees the cells another program sees. Without the reader a
// test skips and says why.
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TCelulaLida {
    int tipo = 0; // xlrd's kinds: 0 empty, 1 text, 2 number, 3 date, 6 blank
    QString valor; // the text, or the number as Python prints it
    bool negrito = false;
};

struct TLivroLido {
    QString erro;  // set when the file could not be read
    QString falta; // set when there is no reader here
    QStringList folhas;
    QHash<QString, TCelulaLida> celulas; // "sheet!row,col" from 0
    QHash<QString, double> larguras;     // "sheet!col": width in characters, when set
    const TCelulaLida* Celula(const QString& folha, int linha, int coluna) const
    {
        auto it = celulas.constFind(folha + QLatin1Char('!') + QString::number(linha) + QLatin1Char(',') + QString::number(coluna));
        return it == celulas.constEnd() ? nullptr : &*it;
    }
};

inline TLivroLido LeLivroXls(const QString& caminho)
{
    TLivroLido livro;
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) {
        livro.falta = QStringLiteral("/usr/bin/python3 is not installed (scripts/deps.sh installs python3-xlrd)");
        return livro;
    }
    static const char* programa =
        "import sys\n"
        "try:\n"
        "    import xlrd\n"
        "except ImportError:\n"
        "    print('NOXLRD'); sys.exit(0)\n"
        "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
        "for s in b.sheets():\n"
        "    print('S\\t' + s.name)\n"
        "    for c, i in s.colinfo_map.items():\n"
        "        print('W\\t%s\\t%d\\t%r' % (s.name, c, i.width / 256.0))\n"
        "    for r in range(s.nrows):\n"
        "        for c in range(s.ncols):\n"
        "            x = s.cell(r, c)\n"
        "            f = b.font_list[b.xf_list[x.xf_index].font_index]\n"
        "            v = x.value if x.ctype == 1 else repr(x.value)\n"
        "            print('C\\t%s\\t%d\\t%d\\t%d\\t%d\\t%s' % (s.name, r, c, x.ctype, f.weight >= 700, v.replace('\\\\', '\\\\\\\\').replace('\\n', '\\\\n')))\n";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(programa), caminho});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        livro.erro = QString::fromUtf8(p.readAllStandardError());
        if (livro.erro.isEmpty()) livro.erro = QStringLiteral("the reader did not finish");
        return livro;
    }
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    if (saida.startsWith(QLatin1String("NOXLRD"))) {
        livro.falta = QStringLiteral("python3-xlrd is not installed (scripts/deps.sh installs it)");
        return livro;
    }
    for (const QString& linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = linha.split(QLatin1Char('\t'));
        if (c[0] == QLatin1String("S")) livro.folhas << c.value(1);
        else if (c[0] == QLatin1String("W")) livro.larguras[c[1] + QLatin1Char('!') + c[2]] = c[3].toDouble();
        else if (c.size() >= 7) {
            QString v = c.mid(6).join(QLatin1Char('\t'));
            v.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
            livro.celulas[c[1] + QLatin1Char('!') + c[2] + QLatin1Char(',') + c[3]] = TCelulaLida{c[4].toInt(), v, c[5] == QLatin1String("1")};
        }
    }
    return livro;
}

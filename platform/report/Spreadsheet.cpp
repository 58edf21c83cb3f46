/*
 * Builds an XLSX workbook through libxlsxwriter, whose state stays inside TPlanilhaXlsx::Impl. A
 * cell write checks its coordinates, takes the current sheet from ws() and a shared format from
 * formato(), and hands the library's result to check(), which turns an error into an exception. A
 * sheet has to be added first, since ws() raises without one. Save closes the workbook and moves
 * the finished temporary file to the target path; without Save the destructor discards it.
 */
#include "platform/report/Spreadsheet.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QDir>
#include <QtCore/QTemporaryFile>
#include <vector>
#include <xlsxwriter.h>

void ValidaNomeFolha(const QString& nome, const QStringList& existentes)
{
    if (nome.isEmpty() || nome.size() > 31 || nome.contains(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]"))))
        throw ESpreadsheetError(QStringLiteral("Nome de folha inválido: \"%1\".").arg(nome));
    // Letter case is ignored, so "vendas" is refused when "Vendas" exists.
    for (const QString& o : existentes)
        if (o.compare(nome, Qt::CaseInsensitive) == 0)
            throw ESpreadsheetError(QStringLiteral("Já existe uma folha chamada \"%1\".").arg(nome));
}

// The sheet and format pointers belong to wb and die with it in workbook_close; nothing here frees
// them singly.
struct TPlanilhaXlsx::Impl {
    QString caminho;
    QString temporario; // the workbook is built here and renamed over caminho by Save
    lxw_workbook* wb = nullptr;
    std::vector<lxw_worksheet*> sheets;
    QStringList nomes;
    // Index into sheets; -1 until the first sheet is added, which ws() reports as an error.
    int atual = -1;
    QMap<QString, lxw_format*> formatos;
    bool salvo = false;

    lxw_worksheet* ws()
    {
        if (atual < 0) throw ESpreadsheetError(QStringLiteral("A planilha não tem nenhuma folha."));
        return sheets[size_t(atual)];
    }
    // Creates each distinct format once and reuses it for later cells, so a large export does not
    // add one format per cell. Null stands for the library's default format.
    lxw_format* formato(bool negrito, const QString& num)
    {
        if (!negrito && num.isEmpty()) return nullptr;
        // Bold with "0" gives the key "B|0", plain with "0" gives "|0", and bold alone gives "B|".
        const QString chave = (negrito ? QStringLiteral("B|") : QStringLiteral("|")) + num;
        auto it = formatos.find(chave);
        if (it != formatos.end()) return *it;
        lxw_format* f = workbook_add_format(wb);
        if (negrito) format_set_bold(f);
        if (!num.isEmpty()) format_set_num_format(f, num.toUtf8().constData());
        formatos.insert(chave, f);
        return f;
    }
    void check(lxw_error e, const char* onde)
    {
        if (e != LXW_NO_ERROR)
            throw ESpreadsheetError(QStringLiteral("Erro ao gravar a planilha (%1): %2")
                                        .arg(QLatin1String(onde), QString::fromUtf8(lxw_strerror(e))));
    }
};

TPlanilhaXlsx::TPlanilhaXlsx(const QString& caminho) : d(std::make_unique<Impl>())
{
    d->caminho = caminho;
    const QFileInfo fi(caminho);
    if (caminho.isEmpty() || !fi.absoluteDir().exists())
        throw ESpreadsheetError(QStringLiteral("Caminho inválido para a planilha: \"%1\".").arg(caminho));
    // The temporary sits in the target's own folder, so the final rename does not have to cross
    // volumes.
    d->temporario = fi.absoluteFilePath() + QStringLiteral(".tmp-xlsx");
    d->wb = workbook_new(QFile::encodeName(d->temporario).constData());
    if (!d->wb) throw ESpreadsheetError(QStringLiteral("Não foi possível criar a planilha \"%1\".").arg(caminho));
}

TPlanilhaXlsx::~TPlanilhaXlsx()
{
    if (d->wb && !d->salvo) {
        // Closing also writes the file, so the removal has to come after it.
        workbook_close(d->wb); // frees it; the temporary file is removed below
        QFile::remove(d->temporario);
    }
}

QString TPlanilhaXlsx::Caminho() const { return d->caminho; }
int TPlanilhaXlsx::Planilhas() const { return int(d->sheets.size()); }

int TPlanilhaXlsx::AdicionaPlanilha(const QString& nome)
{
    if (d->salvo) throw ESpreadsheetError(QStringLiteral("A planilha já foi gravada."));
    const QByteArray n = nome.toUtf8();
    // Checked before the library is called, so a refused name leaves the workbook and the current
    // sheet unchanged.
    ValidaNomeFolha(nome, d->nomes);
    lxw_worksheet* ws = workbook_add_worksheet(d->wb, n.constData());
    if (!ws) throw ESpreadsheetError(QStringLiteral("Não foi possível criar a folha \"%1\".").arg(nome));
    d->sheets.push_back(ws);
    d->nomes << nome;
    d->atual = int(d->sheets.size()) - 1;
    return d->atual;
}

void TPlanilhaXlsx::PlanilhaAtual(int i)
{
    if (i < 0 || i >= Planilhas()) throw EListError(QStringLiteral("Folha %1 inexistente.").arg(i));
    d->atual = i;
}

// Limits of an XLSX sheet: the last valid cell is row 1048575, column 16383. Refusing negatives
// here also keeps the casts to the library's unsigned types from wrapping.
static void checaCelula(int linha, int coluna)
{
    if (linha < 0 || linha >= 1048576 || coluna < 0 || coluna >= 16384)
        throw ESpreadsheetError(QStringLiteral("Célula fora da planilha: linha %1, coluna %2.").arg(linha).arg(coluna));
}

void TPlanilhaXlsx::Numero(int linha, int coluna, double valor, const QString& num, bool negrito)
{
    checaCelula(linha, coluna);
    d->check(worksheet_write_number(d->ws(), lxw_row_t(linha), lxw_col_t(coluna), valor, d->formato(negrito, num)),
             "número");
}

void TPlanilhaXlsx::Texto(int linha, int coluna, const QString& texto, bool negrito)
{
    checaCelula(linha, coluna);
    if (texto.isEmpty()) {
        // An empty bold text still writes a blank cell to carry the format; an empty plain one
        // writes nothing.
        if (negrito) d->check(worksheet_write_blank(d->ws(), lxw_row_t(linha), lxw_col_t(coluna), d->formato(true, {})), "vazio");
        return;
    }
    d->check(worksheet_write_string(d->ws(), lxw_row_t(linha), lxw_col_t(coluna), texto.toUtf8().constData(),
                                    d->formato(negrito, {})),
             "texto");
}

void TPlanilhaXlsx::Data(int linha, int coluna, TDateTime valor, const QString& formato)
{
    checaCelula(linha, coluna);
    // The cell holds a plain number and only its format makes it read as a date, so an empty
    // formato falls back to a date format.
    d->check(worksheet_write_number(d->ws(), lxw_row_t(linha), lxw_col_t(coluna), valor.Days(),
                                    d->formato(false, formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato)),
             "data");
}

void TPlanilhaXlsx::Formula(int linha, int coluna, const QString& formula, const QString& num)
{
    checaCelula(linha, coluna);
    const QString f = formula.startsWith(QLatin1Char('=')) ? formula : QStringLiteral("=") + formula;
    d->check(worksheet_write_formula(d->ws(), lxw_row_t(linha), lxw_col_t(coluna), f.toUtf8().constData(),
                                     d->formato(false, num)),
             "fórmula");
}

// Writes nothing, but an out-of-range position still raises.
void TPlanilhaXlsx::Vazio(int linha, int coluna) { checaCelula(linha, coluna); }

void TPlanilhaXlsx::LarguraColuna(int coluna, double largura)
{
    // Row 0 is a placeholder; only the column is being checked.
    checaCelula(0, coluna);
    d->check(worksheet_set_column(d->ws(), lxw_col_t(coluna), lxw_col_t(coluna), largura, nullptr), "largura");
}

void TPlanilhaXlsx::Save()
{
    if (d->salvo) return;
    // Has to run before salvo is set, because AdicionaPlanilha raises on a saved workbook.
    if (d->sheets.empty()) AdicionaPlanilha(QStringLiteral("Planilha1"));
    // Set before closing because workbook_close frees the workbook even when it fails; the
    // destructor must not close it again.
    d->salvo = true;
    const lxw_error e = workbook_close(d->wb);
    d->wb = nullptr;
    if (e != LXW_NO_ERROR) {
        QFile::remove(d->temporario);
        d->check(e, "gravação");
    }
    // QFile::rename does not overwrite, so the old file goes first. If it cannot be removed, the
    // rename fails and raises below.
    QFile::remove(d->caminho);
    if (!QFile::rename(d->temporario, d->caminho)) {
        QFile::remove(d->temporario);
        throw ESpreadsheetError(QStringLiteral("Não foi possível gravar a planilha \"%1\".").arg(d->caminho));
    }
}

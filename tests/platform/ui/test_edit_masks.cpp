// Masked edits typed key by key, over every edit mask the module's form descriptions and
// code give an edit or a field: what the edit shows, the value it stores (with or without
// the literals), what it refuses, clearing, and the value a data-aware edit writes.
#include "GridFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/GTest.h"
#include "support/Paths.h"
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace teste_mascaras {

// ---------------------------------------------------------------- the masks of the tree

struct MascaraAchada {
    QString mascara;
    QString onde; // file:line
};

QString TextoDfm(const QString& s)
{
    // 'abc''d'#39'x': quoted runs and character codes.
    QString out;
    for (int i = 0; i < s.size();) {
        if (s[i] == QLatin1Char('\'')) {
            ++i;
            while (i < s.size()) {
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += s[i++];
            }
        } else if (s[i] == QLatin1Char('#')) {
            int j = i + 1;
            while (j < s.size() && s[j].isDigit()) ++j;
            out += QChar(s.mid(i + 1, j - i - 1).toInt());
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

QString TextoCpp(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s[++i];
            out += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

int Linha(const QString& texto, qsizetype pos) { return static_cast<int>(texto.left(pos).count(QLatin1Char('\n'))) + 1; }

// The text between the parenthesis at `abre` and its match.
QString Argumento(const QString& t, qsizetype abre)
{
    int fundo = 0;
    bool aspas = false;
    for (qsizetype i = abre; i < t.size(); ++i) {
        const QChar c = t[i];
        if (aspas) {
            if (c == QLatin1Char('\\')) ++i;
            else if (c == QLatin1Char('"')) aspas = false;
            continue;
        }
        if (c == QLatin1Char('"')) aspas = true;
        else if (c == QLatin1Char('(')) ++fundo;
        else if (c == QLatin1Char(')') && --fundo == 0) return t.mid(abre + 1, i - abre - 1);
    }
    return QString();
}

const QRegularExpression& Literal()
{
    static const QRegularExpression re(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    return re;
}

// The literals an expression gives as its value: the texts of QStringLiteral and its kin,
// not those handed to a call (a field name, a state), and the constants and functions it
// names, looked up in the same file (and its header).
void LiteraisDaExpressao(const QString& expr, const QString& arquivo, QStringList& saida, QStringList& nomes)
{
    static const QSet<QString> embrulhos = {QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                           QStringLiteral("QString::fromUtf8"), QStringLiteral("QString::fromLatin1"),
                                           QStringLiteral("QString")};
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z_0-9:]*"));
    for (qsizetype i = 0; i < expr.size();) {
        const QChar c = expr[i];
        if (c == QLatin1Char('"')) {
            const auto m = Literal().match(expr, i);
            saida << TextoCpp(m.captured(1));
            i += m.capturedLength();
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            const auto m = ident.match(QStringView(expr).mid(i));
            const QString nome = m.captured();
            qsizetype j = i + nome.size();
            while (j < expr.size() && expr[j] == QLatin1Char(' ')) ++j;
            const bool chamada = j < expr.size() && expr[j] == QLatin1Char('(');
            const bool membro = i > 0 && (expr[i - 1] == QLatin1Char('.') || expr[i - 1] == QLatin1Char('>'));
            if (chamada) {
                const QString arg = Argumento(expr, j);
                if (embrulhos.contains(nome)) LiteraisDaExpressao(arg, arquivo, saida, nomes);
                else if (!membro) nomes << nome;
                i = j + arg.size() + 2;
                continue;
            }
            if (!membro) nomes << nome;
            i = j;
            continue;
        }
        ++i;
    }
}

QString Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The arguments of a call, split at its own commas.
QStringList Argumentos(const QString& lista)
{
    QStringList out;
    int fundo = 0;
    bool aspas = false;
    QString atual;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista[i];
        if (aspas) {
            atual += c;
            if (c == QLatin1Char('\\') && i + 1 < lista.size()) atual += lista[++i];
            else if (c == QLatin1Char('"')) aspas = false;
            continue;
        }
        if (c == QLatin1Char('"')) aspas = true;
        if (c == QLatin1Char('(')) ++fundo;
        if (c == QLatin1Char(')')) --fundo;
        if (c == QLatin1Char(',') && fundo == 0) {
            out << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    if (!atual.trimmed().isEmpty()) out << atual.trimmed();
    return out;
}

// A parameter of the function around `pos`: the literals its callers in the same file hand
// it at that place.
QStringList LiteraisDoParametro(const QString& nome, const QString& texto, qsizetype pos)
{
    QStringList out;
    static const QRegularExpression definicao(QStringLiteral("\\b(\\w+)::(\\w+)\\s*\\(([^;{]*)\\)\\s*(?:const\\s*)?\\{"));
    QRegularExpressionMatch ultima;
    for (auto it = definicao.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() > pos) break;
        ultima = m;
    }
    if (!ultima.hasMatch()) return out;
    const QStringList params = Argumentos(ultima.captured(3));
    int indice = -1;
    for (int i = 0; i < params.size(); ++i)
        if (QRegularExpression(QStringLiteral("\\b%1$").arg(QRegularExpression::escape(nome))).match(params[i]).hasMatch()) indice = i;
    if (indice < 0) return out;
    const QRegularExpression chamada(QStringLiteral("\\b%1\\s*\\(").arg(ultima.captured(2)));
    for (auto it = chamada.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() == ultima.capturedStart(2)) continue; // the definition itself
        const QStringList args = Argumentos(Argumento(texto, m.capturedEnd() - 1));
        if (indice >= args.size()) continue;
        QStringList nomes;
        LiteraisDaExpressao(args[indice], QString(), out, nomes);
    }
    return out;
}

// Literals that a constant or a function named in a mask expression gives.
QStringList LiteraisDoNome(const QString& nome, const QString& arquivo)
{
    QStringList out;
    QString texto = Le(arquivo);
    if (arquivo.endsWith(QLatin1String(".cpp"))) texto += Le(arquivo.chopped(4) + QStringLiteral(".h"));
    const QString simples = nome.section(QStringLiteral("::"), -1);
    // A constant: `nome = QStringLiteral("...")`.
    const QRegularExpression constante(QStringLiteral("\\b%1\\s*=\\s*([^;]*);").arg(QRegularExpression::escape(simples)));
    for (auto it = constante.globalMatch(texto); it.hasNext();) {
        QStringList nomes;
        LiteraisDaExpressao(it.next().captured(1), arquivo, out, nomes);
    }
    // A function: the literals of its return statements.
    const QRegularExpression funcao(QStringLiteral("QString\\s+(?:\\w+::)?%1\\s*\\([^;{]*\\)\\s*(?:const\\s*)?\\{").arg(QRegularExpression::escape(simples)));
    for (auto it = funcao.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        qsizetype i = m.capturedEnd() - 1;
        int fundo = 0;
        qsizetype fim = i;
        for (; fim < texto.size(); ++fim) {
            if (texto[fim] == QLatin1Char('{')) ++fundo;
            else if (texto[fim] == QLatin1Char('}') && --fundo == 0) break;
        }
        const QString corpo = texto.mid(i, fim - i);
        static const QRegularExpression retorno(QStringLiteral("\\breturn\\b([^;]*);"));
        for (auto r = retorno.globalMatch(corpo); r.hasNext();) {
            QStringList nomes;
            LiteraisDaExpressao(r.next().captured(1), arquivo, out, nomes);
        }
    }
    return out;
}

// Every mask of the source tree: EditMask in the form descriptions, and the texts handed to
// EditMask(...) in the code (directly, through a constant or through a function that returns
// them). Masks read from the database at run time are listed in `deDados`.
QList<MascaraAchada> MascarasDaArvore(QStringList* deDados = nullptr)
{
    QList<MascaraAchada> out;
    const QString raiz = SourcePath(QString());
    static const QRegularExpression dfm(QStringLiteral("\\bEditMask\\s*=\\s*((?:'(?:[^']|'')*'|#\\d+)+)"));
    static const QRegularExpression chamada(QStringLiteral("\\bEditMask\\s*\\("));
    QDirIterator it(raiz, {QStringLiteral("*.dfm"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString rel = QDir(raiz).relativeFilePath(caminho);
        const QString topo = rel.section(QLatin1Char('/'), 0, 0);
        if (topo == QLatin1String("tests") || topo.startsWith(QLatin1String("build")) || topo.startsWith(QLatin1Char('.'))) continue;
        if (QFile::exists(QDir(raiz).filePath(topo + QStringLiteral("/CMakeCache.txt")))) continue;
        const QString texto = Le(caminho);
        if (!texto.contains(QLatin1String("EditMask"))) continue;
        if (caminho.endsWith(QLatin1String(".dfm"))) {
            for (auto m = dfm.globalMatch(texto); m.hasNext();) {
                const auto x = m.next();
                out.append({TextoDfm(x.captured(1)), QStringLiteral("%1:%2").arg(rel).arg(Linha(texto, x.capturedStart()))});
            }
            continue;
        }
        for (auto m = chamada.globalMatch(texto); m.hasNext();) {
            const auto x = m.next();
            const QString arg = Argumento(texto, x.capturedEnd() - 1).trimmed();
            if (arg.isEmpty() || arg.startsWith(QLatin1String("const ")) || arg.contains(QLatin1Char('&'))) continue; // a getter or a declaration
            QStringList literais, nomes;
            LiteraisDaExpressao(arg, caminho, literais, nomes);
            for (const QString& n : nomes)
                if (n != QLatin1String("QString")) literais << LiteraisDoNome(n, caminho) << LiteraisDoParametro(n, texto, x.capturedStart());
            const QString onde = QStringLiteral("%1:%2").arg(rel).arg(Linha(texto, x.capturedStart()));
            bool algum = false;
            for (const QString& l : literais)
                if (!l.isEmpty()) {
                    out.append({l, onde});
                    algum = true;
                }
            if (!algum && arg != QLatin1String("QString()") && deDados) *deDados << onde + QStringLiteral(": ") + arg;
        }
    }
    return out;
}

// ---------------------------------------------------------------- what a mask takes, read apart

// The mask's places as its rules tell them, read here without the edit's own code: the
// literal shown at a literal, the class and the case at a place typed.
struct Lugar {
    QChar classe; // null: literal
    QChar literal;
    int caixa = 0;
};

struct Regras {
    QList<Lugar> lugares;
    bool salvaLiterais = true;
    QChar branco = QLatin1Char('_');
};

Regras LeRegras(const QString& m)
{
    Regras r;
    QList<int> seps;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == QLatin1Char('\\')) ++i;
        else if (m[i] == QLatin1Char(';')) seps << i;
    }
    QString mascara = m;
    if (!seps.isEmpty()) {
        const int primeiro = seps.size() >= 2 ? seps[seps.size() - 2] : seps.last();
        mascara = m.left(primeiro);
        const int fim = seps.size() >= 2 ? seps.last() : static_cast<int>(m.size());
        r.salvaLiterais = m.mid(primeiro + 1, fim - primeiro - 1) != QLatin1String("0");
        if (seps.size() >= 2 && seps.last() + 1 < m.size()) r.branco = m[seps.last() + 1];
    }
    int caixa = 0;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == QLatin1Char('\\')) r.lugares.append({QChar(), mascara[++i], 0});
        else if (c == QLatin1Char('!')) continue;
        else if (mascara.mid(i, 2) == QLatin1String("<>") || mascara.mid(i, 2) == QLatin1String("><")) caixa = 0, ++i;
        else if (c == QLatin1Char('>')) caixa = 1;
        else if (c == QLatin1Char('<')) caixa = 2;
        else if (QStringLiteral("LlAaCc09#").contains(c)) r.lugares.append({c, QChar(), caixa});
        else if (c == QLatin1Char('_')) r.lugares.append({QChar(), QLatin1Char(' '), 0});
        else if (c == QLatin1Char('/')) r.lugares.append({QChar(), DefaultFormatSettings().DateSeparator, 0});
        else if (c == QLatin1Char(':')) r.lugares.append({QChar(), DefaultFormatSettings().TimeSeparator, 0});
        else r.lugares.append({QChar(), c, 0});
    }
    return r;
}

// A key each place takes (a lower-case letter where a letter goes, so that ">" shows), and
// one it refuses.
QChar Serve(const Lugar& l, int k)
{
    switch (l.classe.unicode()) {
    case 'L': case 'l': return QLatin1Char("kbzmqw"[k % 6]);
    case 'A': case 'a': return k % 2 ? QLatin1Char("1234567890"[k % 10]) : QLatin1Char("xyvt"[k % 4]);
    case 'C': case 'c': return QLatin1Char("%k7"[k % 3]);
    default: return QLatin1Char("1234567890"[k % 10]);
    }
}

QChar NaoServe(const Lugar& l)
{
    switch (l.classe.unicode()) {
    case 'L': case 'l': return QLatin1Char('5');
    case 'A': case 'a': return QLatin1Char('*');
    case 'C': case 'c': return QChar();
    default: return QLatin1Char('x');
    }
}

QChar ComCaixa(QChar c, int caixa) { return caixa == 1 ? c.toUpper() : caixa == 2 ? c.toLower() : c; }

// ---------------------------------------------------------------- the screen

struct Tela {
    Tela()
    {
        form = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
        form->SetBounds(0, 0, 400, 200);
        tabela = std::make_unique<TMemTable>();
        tabela->FieldDefs.Add(QStringLiteral("TEXTO"), ftString, 80);
        tabela->CreateDataSet();
        tabela->AppendRecord({Variant(Null)});
        tabela->First();
        fonte = std::make_unique<TDataSource>(tabela.get());
        edit = new TMaskEdit(form.get());
        edit->Parent(form.get());
        edit->SetBounds(8, 8, 300, 21);
        db = new TDBEdit(form.get());
        db->Parent(form.get());
        db->SetBounds(8, 36, 300, 21);
        db->DataSource(fonte.get());
        db->DataField(QStringLiteral("TEXTO"));
        cx = new TcxMaskEdit(form.get());
        cx->Parent(form.get());
        cx->SetBounds(8, 64, 300, 21);
        outro = new TEdit(form.get());
        outro->Parent(form.get());
        outro->SetBounds(8, 92, 100, 21);
        form->Show();
    }
    ~Tela()
    {
        Application->OnException = nullptr;
        if (tabela->State() != dsBrowse) tabela->Cancel();
    }
    // Focuses the control, selects its text (as entering it does) and types the keys one by one.
    void Digita(TWinControl* c, const QString& teclas)
    {
        c->SetFocus();
        for (QChar k : teclas) SendText(c, QString(k));
    }
    std::unique_ptr<TForm> form;
    std::unique_ptr<TMemTable> tabela;
    std::unique_ptr<TDataSource> fonte;
    TMaskEdit* edit;
    TDBEdit* db;
    TcxMaskEdit* cx;
    TEdit* outro;
};

QLineEdit* LinhaEdit(TWinControl* c)
{
    if (auto* le = qobject_cast<QLineEdit*>(c->Widget())) return le;
    return c->Widget()->findChild<QLineEdit*>();
}

} // namespace teste_mascaras

using namespace teste_mascaras;

// The collector finds the masks of the form descriptions, of the code's own texts, of a
// constant and of a function that returns them.
TEST(EditMasks, EveryMaskOfTheTreeIsCollected)
{
    QStringList deDados;
    const QList<MascaraAchada> achadas = MascarasDaArvore(&deDados);
    QSet<QString> mascaras;
    for (const MascaraAchada& m : achadas) mascaras.insert(m.mascara);
    for (const char* ancora : {"!99/99/9999;1;_", "lll 9a99", "lll9a99", "LLL 0A00", "0000000 0", "999.999.999-99;0;_"})
        EXPECT_TRUE(mascaras.contains(QString::fromLatin1(ancora))) << ancora;
    for (const MascaraAchada& m : achadas) {
        EXPECT_FALSE(m.mascara.contains(QLatin1Char('"'))) << m.onde.toStdString();
        EXPECT_FALSE(m.mascara == QLatin1String("UF_PLACA")) << "a call's argument is no mask: " << m.onde.toStdString();
    }
    QStringList lista;
    for (const MascaraAchada& m : achadas) lista << m.mascara + QStringLiteral(" @ ") + m.onde;
    RecordProperty("mascaras", lista.join(QStringLiteral("; ")).toStdString());
    RecordProperty("mascaras_de_dados", deDados.join(QStringLiteral("; ")).toStdString());
}

// Every collected mask, in a plain mask edit, a data-aware edit whose field has the mask,
// and a cx mask edit: the blank text, a key each place refuses, a key each place takes
// typed one by one, the value stored with or without the literals, clearing.
TEST(EditMasks, EveryMaskOfTheTreeTakesWhatEachPlaceTakesKeyByKey)
{
    QList<MascaraAchada> achadas = MascarasDaArvore();
    ASSERT_FALSE(achadas.isEmpty());
    QSet<QString> vistas;
    for (const MascaraAchada& m : achadas) {
        if (vistas.contains(m.mascara)) continue;
        vistas.insert(m.mascara);
        SCOPED_TRACE((m.mascara + QStringLiteral(" at ") + m.onde).toStdString());
        const Regras r = LeRegras(m.mascara);
        QString branco, teclas, mostrado, guardado;
        int k = 0;
        for (const Lugar& l : r.lugares) {
            if (l.classe.isNull()) {
                branco += l.literal;
                mostrado += l.literal;
                if (r.salvaLiterais) guardado += l.literal;
                continue;
            }
            const QChar c = Serve(l, k++);
            branco += r.branco;
            teclas += c;
            mostrado += ComCaixa(c, l.caixa);
            guardado += ComCaixa(c, l.caixa);
        }
        Tela t;
        Application->OnException = [](const Exception& e) { ADD_FAILURE() << e.Message().toStdString(); };
        t.edit->EditMask(m.mascara);
        t.tabela->FieldByName(QStringLiteral("TEXTO")).EditMask(m.mascara);
        t.db->DataField(QStringLiteral("TEXTO")); // shown again with the field's mask
        t.cx->EditMask(m.mascara);
        for (TWinControl* c : std::initializer_list<TWinControl*>{t.edit, t.db, t.cx}) EXPECT_EQ(LinhaEdit(c)->text(), branco);

        // The first place refuses a key of another class, with a beep.
        const Lugar primeiro = *std::find_if(r.lugares.begin(), r.lugares.end(), [](const Lugar& l) { return !l.classe.isNull(); });
        if (!NaoServe(primeiro).isNull()) {
            const int beeps = BeepCount();
            t.Digita(t.edit, QString(NaoServe(primeiro)));
            EXPECT_EQ(LinhaEdit(t.edit)->text(), branco) << "refused: " << QString(NaoServe(primeiro)).toStdString();
            EXPECT_EQ(BeepCount(), beeps + 1);
            EXPECT_EQ(t.edit->Text(), QString());
        }

        t.Digita(t.edit, teclas);
        EXPECT_EQ(LinhaEdit(t.edit)->text(), mostrado);
        EXPECT_EQ(t.edit->Text(), guardado);
        EXPECT_EQ(t.edit->EditText(), mostrado);
        t.Digita(t.cx, teclas);
        EXPECT_EQ(LinhaEdit(t.cx)->text(), mostrado);
        EXPECT_EQ(t.cx->Text(), guardado);
        t.Digita(t.db, teclas);
        EXPECT_EQ(LinhaEdit(t.db)->text(), mostrado);
        t.outro->SetFocus(); // the exit writes the field
        EXPECT_EQ(t.tabela->FieldByName(QStringLiteral("TEXTO")).AsString(), guardado);
        EXPECT_EQ(LinhaEdit(t.db)->text(), mostrado) << "the field's value shown again in the mask";

        // Clearing: everything selected and erased leaves the blank text and no value.
        t.edit->SetFocus();
        t.edit->SelectAll();
        SendKey(t.edit, VK_BACK);
        EXPECT_EQ(LinhaEdit(t.edit)->text(), branco);
        EXPECT_EQ(t.edit->Text(), QString());
        t.db->SetFocus();
        t.db->SelectAll();
        SendKey(t.db, VK_DELETE);
        EXPECT_EQ(LinhaEdit(t.db)->text(), branco);
        t.outro->SetFocus();
        EXPECT_TRUE(t.tabela->FieldByName(QStringLiteral("TEXTO")).AsString().isEmpty());
        // Set by code, a stored value shows in the mask.
        t.edit->Text(guardado);
        EXPECT_EQ(LinhaEdit(t.edit)->text(), mostrado);
    }
}

// The plates and the other masks by the original's rules, key by key: literals skipped,
// a key of the wrong class refused, a typed literal moving past it, case, Backspace and
// Delete, a key over a typed place.
TEST(EditMasks, PlatesAndOtherMasksTakeTheKeysAsTheOriginalDoes)
{
    struct Caso {
        const char* mascara;
        const char* teclas; // \b Backspace, \x7f Delete, \x01 Home
        const char* mostra;
        const char* guarda;
    };
    const Caso casos[] = {
        {"lll 9a99", "FRG2B45", "FRG 2B45", "FRG 2B45"},
        {"lll 9a99", "ABC 1D23", "ABC 1D23", "ABC 1D23"},
        {"lll 9a99", "abc1d23", "abc 1d23", "abc 1d23"},
        {"lll9a99", "FRG2B45", "FRG2B45", "FRG2B45"},
        {"LLL 0A00", "ABC 1D23", "ABC 1D23", "ABC 1D23"},
        {"LLL 0A00", "FRG2B45", "FRG 2B45", "FRG 2B45"},
        {"LLL 0A00", "1AB", "AB_ ____", "AB      "},          // a digit where a letter goes
        {"lll 9a99", "FRG2\b", "FRG ____", "FRG     "},       // Backspace opens the place again
        {"lll 9a99", "FRG2\b\b", "FR_ ____", "FR      "},     // and skips the literal back
        {"lll 9a99", "FRG2B45\x01X", "XRG 2B45", "XRG 2B45"}, // a key over a typed place
        {"lll 9a99", "FRG2B45\x01\x7f", "_RG 2B45", " RG 2B45"},
        {">lll 9a99", "frg2b45", "FRG 2B45", "FRG 2B45"},
        {"<LLL", "ABC", "abc", "abc"},
        {">L<LL", "abc", "Abc", "Abc"},
        {">L<>ll", "aBc", "ABc", "ABc"},
        {"0000000 0", "12345678", "1234567 8", "1234567 8"},
        {"00000-000;0;_", "80010000", "80010-000", "80010000"},
        {"00000-000;1;*", "8001", "8001*-***", "8001 -   "},
        {"99/99/0000", "1012", "10/12/____", "10/12/    "},
        {"!99/99/9999;1;_", "16122026", "16/12/2026", "16/12/2026"},
        {"!99/99/9999;1;_", "30/12/2026", "30/12/2026", "30/12/2026"}, // the separators typed too
        {"!99/99/9999;1;_", "3/12", "3_/12/____", "3 /12/    "},        // a separator before its place is full
        {"lll 9a99", "AB 1", "AB_ 1___", "AB  1   "},
        {"!99/99/0000;0;", "16122026", "16/12/2026", "16122026"},
        {"!90:00;1;_", "1030", "10:30", "10:30"},
        {"\\(99\\) 9999-9999;0;_", "4133221100", "(41) 3322-1100", "4133221100"},
        {"#999", "-12", "-12_", "-12 "},
        {"#999", "+", "+___", "+   "},
        {"9999999\\.99\\.9999\\.9\\.99\\.9999;0;_", "12345672026811010001", "1234567.20.2681.1.01.0001", "12345672026811010001"},
        {"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_", "41261212345678000190550010000012341000012345",
         "41-2612-12.345.678/0001-90-55-001-000001234-100001234-5", "41261212345678000190550010000012341000012345"},
        {"cccc", "a b!", "a b!", "a b!"},
        {"CC", "%", "%_", "% "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " <- " + c.teclas);
        Tela t;
        t.edit->EditMask(QString::fromLatin1(c.mascara));
        t.edit->SetFocus();
        for (const char* k = c.teclas; *k; ++k) {
            if (*k == '\b') SendKey(t.edit, VK_BACK);
            else if (*k == 0x7f) SendKey(t.edit, VK_DELETE);
            else if (*k == 0x01) SendKey(t.edit, VK_HOME);
            else SendText(t.edit, QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(LinhaEdit(t.edit)->text(), QString::fromLatin1(c.mostra));
        EXPECT_EQ(t.edit->Text(), QString::fromLatin1(c.guarda));
    }
    // Typed with its blank, the plate takes every key without a beep.
    Tela t;
    t.edit->EditMask(QStringLiteral("LLL 0A00"));
    const int beeps = BeepCount();
    t.Digita(t.edit, QStringLiteral("ABC 1D23"));
    EXPECT_EQ(t.edit->Text(), QStringLiteral("ABC 1D23"));
    EXPECT_EQ(BeepCount(), beeps);
}

// A required place left open refuses the exit with the original's message and keeps the
// focus there; optional places and an edit left with nothing typed go.
TEST(EditMasks, ARequiredPlaceLeftOpenKeepsTheFocus)
{
    const struct {
        const char* mascara;
        const char* teclas;
        bool recusa;
    } casos[] = {
        {"LLL 0A00", "ABC1", true}, {"LLL 0A00", "ABC1D23", false}, {"lll 9a99", "FR", false},
        {"!99/99/0000;0;", "1612", true}, {"!99/99/0000;0;", "16122026", false}, {"00000-000;1;_", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " <- " + c.teclas);
        Tela t;
        QStringList erros;
        Application->OnException = [&](const Exception& e) { erros << e.Message(); };
        t.tabela->FieldByName(QStringLiteral("TEXTO")).EditMask(QString::fromLatin1(c.mascara));
        t.db->DataField(QStringLiteral("TEXTO")); // shown again with the field's mask
        t.Digita(t.db, QString::fromLatin1(c.teclas));
        if (!*c.teclas) { // typed and erased
            SendText(t.db, QStringLiteral("8"));
            SendKey(t.db, VK_BACK);
        }
        SendKey(t.db, VK_TAB);
        if (c.recusa) {
            EXPECT_EQ(t.form->ActiveControl(), t.db);
            ASSERT_EQ(erros.size(), 1);
            EXPECT_EQ(erros[0], MaskEditErrorMessage());
            EXPECT_TRUE(t.tabela->FieldByName(QStringLiteral("TEXTO")).IsNull()) << "nothing written";
        } else {
            EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
            EXPECT_NE(t.form->ActiveControl(), t.db);
        }
    }
}

// The field's value read into the mask, with and without its literals, and a new mask on
// the edit keeping the value.
TEST(EditMasks, AStoredValueShowsInTheMaskAndANewMaskKeepsIt)
{
    Tela t;
    t.tabela->Edit();
    t.tabela->FieldByName(QStringLiteral("TEXTO")).AsString(QStringLiteral("ABC1D23"));
    t.tabela->Post();
    t.db->EditMask(QStringLiteral("lll 9a99"));
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("ABC 1D23")) << "a plate stored without its blank lands in its places";
    t.db->EditMask(QStringLiteral("lll9a99"));
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("ABC1D23"));
    t.db->EditMask(QString());
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(t.tabela->State(), dsBrowse) << "a new mask is no change of the value";
    t.tabela->FieldByName(QStringLiteral("TEXTO")).EditMask(QStringLiteral("99-9999;0;_"));
    t.tabela->Edit();
    t.tabela->FieldByName(QStringLiteral("TEXTO")).AsString(QStringLiteral("411234"));
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("41-1234")) << "the field's mask goes before the edit's";
}

// A date-time field whose format or mask is a time is edited as the time it shows; a date
// field and a date-time field keep their date. A time typed into a time mask reaches the
// field as a time.
TEST(EditMasks, ATimeFieldIsEditedAsATimeAndADateFieldAsADate)
{
    const struct {
        const char* formato;
        const char* mascara;
        const char* edita; // Text(): what an edit shows while typing
        const char* mostra;
    } casos[] = {
        {"hh:nn", "", "10:05", "10:05"},
        {"hh:mm", "", "10:05", "10:05"}, // "m" after an hour is the minute
        {"hh:nn:ss", "", "10:05:00", "10:05:00"},
        {"", "!90:00;1;_", "10:05", "10:05"},
        {"", "!90:00:00;1;_", "10:05:00", "10:05:00"},
        {"dd/mm/yyyy", "", "16/12/2026 10:05:00", "16/12/2026"},
        {"dd/mm/yyyy hh:nn", "", "16/12/2026 10:05:00", "16/12/2026 10:05"},
        {"", "", "16/12/2026 10:05:00", "16/12/2026 10:05:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " / " + c.mascara);
        TMemTable t;
        t.FieldDefs.Add(QStringLiteral("HORA"), ftDateTime);
        t.CreateDataSet();
        TField& h = t.FieldByName(QStringLiteral("HORA"));
        h.DisplayFormat(QString::fromLatin1(c.formato));
        h.EditMask(QString::fromLatin1(c.mascara));
        t.AppendRecord({Variant(EncodeDate(2026, 12, 16) + EncodeTime(10, 5, 0, 0).Days())});
        EXPECT_EQ(h.Text(), QString::fromLatin1(c.edita));
        EXPECT_EQ(h.DisplayText(), QString::fromLatin1(c.mostra));
    }
    // Typed into the time mask of a data-aware edit.
    Tela t;
    t.form->SetBounds(0, 0, 400, 200);
    TMemTable horas;
    horas.FieldDefs.Add(QStringLiteral("HORA"), ftDateTime);
    horas.CreateDataSet();
    horas.AppendRecord({Variant(Null)});
    horas.FieldByName(QStringLiteral("HORA")).EditMask(QStringLiteral("!90:00;1;_"));
    TDataSource ds(&horas);
    t.db->DataSource(&ds);
    t.db->DataField(QStringLiteral("HORA"));
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("__:__"));
    t.Digita(t.db, QStringLiteral("1030"));
    t.outro->SetFocus();
    EXPECT_EQ(horas.FieldByName(QStringLiteral("HORA")).AsDateTime(), EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(LinhaEdit(t.db)->text(), QStringLiteral("10:30"));
    t.db->DataSource(nullptr);
}

// A grid's text cell whose field has a mask (the billed invoices' tax stamp) takes the
// keys by the mask's rules and writes the stored value.
TEST(EditMasks, AGridCellWhoseFieldHasAMaskTakesTheKeysByItsRules)
{
    TF_TestePedidos f;
    f.Show();
    f.grid->SetFocus();
    TDataSet& q = *f.Q_Pedido;
    q.FieldByName(QStringLiteral("OBS")).EditMask(QStringLiteral("0000000 0"));
    const struct {
        const char* teclas;
        const char* guarda;
    } casos[] = {
        {"12345678", "1234567 8"},
        {"12a345678", "1234567 8"}, // the letter refused
        {"123\b\b45", "145      "},
        {"lll", "entrega cedo"}, // nothing taken: the cell keeps its value
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        q.First();
        const int beeps = BeepCount();
        ASSERT_TRUE(f.view->ShowEdit(0, f.colObs));
        for (const char* k = c.teclas; *k; ++k) {
            if (*k == '\b') SendKey(f.grid, VK_BACK);
            else SendText(f.grid, QString(QLatin1Char(*k)));
        }
        SendKey(f.grid, VK_RETURN);
        EXPECT_EQ(q.FieldByName(QStringLiteral("OBS")).AsString(), QString::fromLatin1(c.guarda));
        EXPECT_EQ(BeepCount() - beeps, static_cast<int>(QString::fromLatin1(c.teclas).count(QRegularExpression(QStringLiteral("[a-z]")))));
        if (q.State() != dsBrowse) q.Cancel();
    }
}

// A data-aware date edit: typed key by key into its mask; a date that does not exist is
// refused with the run-time's Portuguese message; cleared, the field is empty and the box
// shows the blank mask.
TEST(EditMasks, ADateEditTakesTheDateTypedIntoItsMask)
{
    Tela t;
    TMemTable datas;
    datas.FieldDefs.Add(QStringLiteral("DATA"), ftDateTime);
    datas.CreateDataSet();
    datas.AppendRecord({Variant(Null)});
    TDataSource ds(&datas);
    auto* de = new TDBDateEdit(t.form.get());
    de->Parent(t.form.get());
    de->SetBounds(8, 120, 100, 21);
    de->DataSource(&ds);
    de->DataField(QStringLiteral("DATA"));
    QStringList erros;
    Application->OnException = [&](const Exception& e) { erros << e.Message(); };
    EXPECT_EQ(LinhaEdit(de)->text(), QStringLiteral("__/__/____"));
    t.Digita(de, QStringLiteral("16122026"));
    EXPECT_EQ(LinhaEdit(de)->text(), QStringLiteral("16/12/2026"));
    t.outro->SetFocus();
    EXPECT_EQ(datas.FieldByName(QStringLiteral("DATA")).AsDateTime(), EncodeDate(2026, 12, 16));
    de->SetFocus();
    de->SelectAll();
    SendText(de, QStringLiteral("31022026"));
    SendKey(de, VK_TAB);
    EXPECT_EQ(erros, QStringList{QStringLiteral("'31/02/2026' não é uma data válida")});
    EXPECT_EQ(t.form->ActiveControl(), de);
    de->SelectAll();
    SendKey(de, VK_BACK);
    EXPECT_EQ(LinhaEdit(de)->text(), QStringLiteral("__/__/____"));
    t.outro->SetFocus();
    EXPECT_TRUE(datas.FieldByName(QStringLiteral("DATA")).IsNull());
    EXPECT_EQ(LinhaEdit(de)->text(), QStringLiteral("__/__/____"));
    de->DataSource(nullptr);
}

/*
 * Lets the user choose a stored document model, fill in its parameters and preview or print it.
 * Leaving the code field checks that the user may use the model and builds the parameter controls.
 * Executa then opens the model's record and, for a report, creates its queries, loads its
 * template, copies the control values into the queries and runs it. Names hold this together:
 * controls, buttons, queries and pipelines are found again by a prefix plus the stored name. The
 * queries live for one run and are also dropped on a change of model or on closing.
 */
#include "edoc/common/U_ImprimeDocumento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/Printers.h"
#include "platform/report/Template.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

TFormSlot<TF_ImprimeDocumento> F_ImprimeDocumento;

namespace {
// The lookup dialog's operators by their place in its list, from 1: "Iniciado", "Finalizado",
// "Contendo", "=" ...
constexpr int kOperadorFinalizado = 2;
// Used by the lookup that fills a list; the lookups that return a single value use
// kOperadorFinalizado.
constexpr int kOperadorContendo = 3;

// Char literals with accents, to be read with fromUtf8; fromLatin1 would garble them.
const char* const kTituloAdvertenciaModelo = ".:: Advertência ::.";
const char* const kTituloAvisoModelo = ".:: Aviso ::.";

// The models the user may use: their folder belongs to a document group listing the user.
const char* const kSqlModelosVisiveis =
    "SELECT M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Descrição\"\n"
    "  FROM NORVA.MODELO_DOCUMENTO M, NORVA.GRUPO_DOCUMENTO_PASTA P, NORVA.GRUPO_DOCUMENTO_USUARIO U\n"
    " WHERE P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
    "   AND U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
    "   AND U.USUARIO LIKE TRIM(USER)";
// The same group conditions as the lookup list, for one code. A code can be typed as well as
// picked, and without this query a typed one would bypass the user's groups.
const char* const kSqlModeloVisivel =
    "SELECT M.DESCRICAO\n"
    "  FROM NORVA.MODELO_DOCUMENTO M, NORVA.GRUPO_DOCUMENTO_PASTA P, NORVA.GRUPO_DOCUMENTO_USUARIO U\n"
    " WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
    "   AND U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
    "   AND U.USUARIO LIKE TRIM(USER)";
// Brings only the parameters that get a control; NVL makes a null PARAMETRO_INTERNO count as not
// internal.
const char* const kSqlParametrosModelo =
    "SELECT P.NOME, P.LABEL, P.TIPO, P.TAMANHO, P.ORDEM, P.VALOR_DEFAULT, P.PESQUISA_DESCRICAO, P.PARAMETRO_INTERNO,\n"
    "       P.ID_MODELO_DOCUMENTO_QUERY, M.TIPO TIPO_MODELO\n"
    "  FROM NORVA.MODELO_DOCUMENTO_PARAMETRO P, NORVA.MODELO_DOCUMENTO M\n"
    " WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO\n"
    "   AND NVL(P.PARAMETRO_INTERNO, 0) = 0\n"
    " ORDER BY P.ORDEM";
// Includes the internal parameters, because criarConsultasModelo has to set their data type too
// although they have no control.
const char* const kSqlTodosParametrosModelo =
    "/*PRG #7730*/ SELECT NOME, TIPO, VALOR_DEFAULT, PARAMETRO_INTERNO\n"
    "  FROM NORVA.MODELO_DOCUMENTO_PARAMETRO\n"
    " WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    " ORDER BY ORDEM";
// Leaves out the lookup statements (PESQUISA 1) and lists queries without a master first. Creation
// and destruction both read this statement, so both work out the same component names.
const char* const kSqlConsultasModelo =
    "/*PRG #7730*/ SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, Q.ID_QUERY_MASTER, QM.NOME NOME_MASTER\n"
    "  FROM NORVA.MODELO_DOCUMENTO_QUERY Q, NORVA.MODELO_DOCUMENTO_QUERY QM\n"
    " WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND NVL(Q.PESQUISA, 0) = 0\n"
    "   AND QM.ID_MODELO_DOCUMENTO_QUERY(+) = Q.ID_QUERY_MASTER\n"
    " ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY";
// Follows the parameter's own link to its lookup statement. The name is compared in upper case,
// since it comes back from a component name.
const char* const kSqlConsultaPesquisaModelo =
    "SELECT Q.COMANDO_SQL\n"
    "  FROM NORVA.MODELO_DOCUMENTO_PARAMETRO P, NORVA.MODELO_DOCUMENTO_QUERY Q\n"
    " WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND UPPER(P.NOME) = UPPER(:NOME)\n"
    "   AND Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY";
// The open row gives the model's TIPO and DESCRICAO to the run, and the report also sees it as the
// pipeline "_Reports".
const char* const kSqlModeloDocumento =
    "SELECT * FROM NORVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO";

// A stored statement of a model runs only when it is one query: it comes from a
// registration screen, and a second statement or a change would run with the user's
// rights behind a print.
void ConfereConsultaModelo(const QString& nome, const QString& sql)
{
    // A ";" inside a quoted text or a comment is part of the one query, not a second one.
    static const QRegularExpression literais(QStringLiteral("'(?:[^']|'')*'|/\\*.*?\\*/|--[^\\n]*"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString texto = QString(sql).replace(literais, QStringLiteral(" ")).trimmed();
    while (texto.endsWith(QLatin1Char(';'))) texto = texto.chopped(1).trimmed();
    // The word boundary keeps a longer word such as "SELECTED" from counting as SELECT.
    static const QRegularExpression inicio(QStringLiteral("^(\\s|/\\*.*?\\*/|--[^\\n]*\\n)*(SELECT|WITH)\\b"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // An empty statement fails the match too, so a parameter without a lookup statement ends in
    // this message instead of opening nothing.
    if (!inicio.match(texto).hasMatch() || texto.contains(QLatin1Char(';')))
        throw Exception(QStringLiteral("A consulta ") + nome + QStringLiteral(" do modelo não é uma única consulta (SELECT)."));
}

// Any icon but the information one gets the warning title, errors included.
void AvisoModelo(const QString& texto, unsigned icone)
{
    MessageBox(texto, QString::fromUtf8(icone == MB_ICONINFORMATION ? kTituloAvisoModelo : kTituloAdvertenciaModelo), MB_OK | icone);
}

// Gives a date as dd/mm/yyyy and a list as all its lines in one text. A null pointer or another
// kind of control gives an empty text, because each cast then fails.
QString TextoControleModelo(TWinControl* c)
{
    if (auto* d = dynamic_cast<TDateEdit*>(c)) return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d->Date());
    if (auto* m = dynamic_cast<TMemo*>(c)) return m->Lines().Text();
    if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
    return QString();
}

} // namespace

// Read as UTF-8 because the column titles of the first statement carry accents.
QStringList TF_ImprimeDocumento::ConsultasModelos()
{
    return {QString::fromUtf8(kSqlModelosVisiveis),      QString::fromUtf8(kSqlModeloVisivel),         QString::fromUtf8(kSqlParametrosModelo),
            QString::fromUtf8(kSqlTodosParametrosModelo), QString::fromUtf8(kSqlConsultasModelo),       QString::fromUtf8(kSqlConsultaPesquisaModelo),
            QString::fromUtf8(kSqlModeloDocumento)};
}

QString TF_ImprimeDocumento::SqlConsultasModelo() { return QString::fromUtf8(kSqlConsultasModelo); }

// Opens the file's own check to callers outside, so they apply the same rule as the runs here.
void TF_ImprimeDocumento::VerificaConsultaModelo(const QString& nome, const QString& sql) { ConfereConsultaModelo(nome, sql); }

// Builds the form in code. The handlers are attached before FormCreate and DoCreate run, and the
// two queries get their statement once and are later reopened with another model number.
TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* owner) : TF_Print_Form5(owner)
{
    Name(QStringLiteral("F_ImprimeDocumento"));
    Caption(QStringLiteral("Impressão de Documentos"));
    Width(520);
    Height(145);
    auto* rotulo = new TLabel(this);
    rotulo->Name(QStringLiteral("lblModelo"));
    rotulo->Parent(this);
    rotulo->SetBounds(4, 48, 64, 15);
    rotulo->Caption(QStringLiteral("Documento"));
    edtDocumento = new TEdit(this);
    edtDocumento->Name(QStringLiteral("edtDocumento"));
    edtDocumento->Parent(this);
    edtDocumento->SetBounds(74, 45, 78, 21);
    btnDocumento = new TButton(this);
    btnDocumento->Name(QStringLiteral("btnDocumento"));
    btnDocumento->Parent(this);
    btnDocumento->SetBounds(154, 45, 23, 21);
    btnDocumento->Caption(QStringLiteral("..."));
    lblDocumento = new TLabel(this);
    lblDocumento->Name(QStringLiteral("lblDocumento"));
    lblDocumento->Parent(this);
    lblDocumento->SetBounds(182, 48, 320, 15);
    lblDocumento->Caption(QStringLiteral("<Nenhum>"));
    // Owns the parameter controls, which lets limparParametros delete them without touching the
    // rest of the form. The height of 25 and the form's 145 are repeated there and must change
    // together.
    gbParametros = new TGroupBox(this);
    gbParametros->Name(QStringLiteral("gbParametros"));
    gbParametros->Parent(this);
    gbParametros->SetBounds(4, 76, 504, 25);
    gbParametros->Caption(QStringLiteral("Parâmetros"));
    qryParametros = NovaConsultaNomeada(this, QStringLiteral("qryParametros"));
    qryParametros->SQL.Text(QString::fromUtf8(kSqlParametrosModelo));
    Q_Reports = NovaConsultaNomeada(this, QStringLiteral("Q_Reports"));
    Q_Reports->SQL.Text(QString::fromUtf8(kSqlModeloDocumento));
    btnDocumento->OnClick = [this](TObject* s) { btnDocumentoClick(s); };
    edtDocumento->OnEnter = [this](TObject* s) { edtDocumentoEnter(s); };
    edtDocumento->OnChange = [this](TObject* s) { edtDocumentoChange(s); };
    edtDocumento->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtDocumentoKeyDown(s, k, sh); };
    edtDocumento->OnExit = [this](TObject* s) { edtDocumentoExit(s); };
    gbParametros->OnEnter = [this](TObject* s) { gbParametrosEnter(s); };
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    // Shares the preview's handler, which tells the two buttons apart by Sender.
    B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    FormCreate(this);
    DoCreate();
}

TF_ImprimeDocumento::~TF_ImprimeDocumento()
{
    fecharSoftware();
    BeforeDestruction();
}

void TF_ImprimeDocumento::FormCreate(TObject*)
{
    // Empty: the user's private temporary folder, made when a model is written.
    DiretorioTemp.clear();
}

void TF_ImprimeDocumento::FormClose(TObject*, TCloseAction&)
{
    // A code that is not a number reads as 0, for which the destruction does nothing.
    destruirConsultasModelo(ChaveDigitada());
    fecharSoftware();
}

// Empty or non-numeric text gives 0, which stands for no model. Decimals are cut: "12.7" gives 12.
// The conversion takes a point only, so "12,7" gives 0.
double TF_ImprimeDocumento::ChaveDigitada() const
{
    bool ok = false;
    const double v = edtDocumento->Text().trimmed().toDouble(&ok);
    return ok ? std::trunc(v) : 0;
}

// ---------------------------------------------------------------- choosing the model

void TF_ImprimeDocumento::btnDocumentoClick(TObject*)
{
    ActiveControl(edtDocumento);
    TF_PesquisaGlobal5 pesquisa(Application);
    const Variant escolhido = pesquisa.Open(QString::fromUtf8(kSqlModelosVisiveis), 1, 1, kOperadorFinalizado, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    edtDocumento->Text(escolhido.ToString());
    // Setting the text does not leave the field, so the exit handler is called by hand to check
    // the code and build the parameters.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(TObject*) { NovoDocumento.clear(); }
void TF_ImprimeDocumento::edtDocumentoChange(TObject*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    // The handler can run again when the focus really leaves the field. That second call finds the
    // same text and returns early if the model has parameter controls.
    if (Key == 9 || Key == 13) edtDocumentoExit(Sender);
}

// Compares the text with the last one handled. A new text drops everything of the old model first;
// the same text keeps the controls if there are any, and otherwise looks the model up again.
void TF_ImprimeDocumento::edtDocumentoExit(TObject*)
{
    NovoDocumento = edtDocumento->Text();
    if (NovoDocumento != AntigoDocumento) {
        bool ok = false;
        // Converted as ChaveDigitada does, but from the old text. The old model's queries can be
        // named only through its number, so this has to happen before AntigoDocumento is
        // overwritten.
        const double antigo = AntigoDocumento.trimmed().toDouble(&ok);
        destruirConsultasModelo(ok ? std::trunc(antigo) : 0);
        fecharSoftware();
        AntigoDocumento = NovoDocumento;
        limparParametros();
    } else if (gbParametros->ComponentCount() > 0) {
        return;  // the same model: its controls and the values typed stay
    }
    if (NovoDocumento.trimmed().isEmpty()) return;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ModeloVisivel"));
    q.SQL.Text(QString::fromUtf8(kSqlModeloVisivel));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsString(NovoDocumento.trimmed());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), mtWarning, mbOK);
        // Raises after the message, so the caller stops as well: AplicaParametros does not go on
        // to fill controls, and Executa is not reached with a model the user may not use.
        Abort();
    }
    lblDocumento->Caption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    criarParametros(ChaveDigitada());
}

void TF_ImprimeDocumento::gbParametrosEnter(TObject*) { SelectNext(gbParametros, true, true); }

// ---------------------------------------------------------------- parameter controls

void TF_ImprimeDocumento::CresceFormulario(int pixels)
{
    // The group grows without limit, the form only while it stays 70 pixels below the screen
    // height. On a 768-pixel screen the limit is 698: from 145, 22 steps of 25 reach 695 and the
    // 23rd is refused.
    gbParametros->Height(gbParametros->Height() + pixels);
    if (Height() + pixels <= Screen->Height() - 70) Height(Height() + pixels);
}

void TF_ImprimeDocumento::criarParametros(double modelo)
{
    // The rows come sorted by ORDEM, and y carries the offset from one control to the next.
    ReabreConsulta(*qryParametros, {{"ID_MODELO_DOCUMENTO", Variant(modelo)}});
    int y = 0;
    for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) CriaControleParametro(y);
}

// Adds the label, the control for the type and, if asked for, the lookup button of the current
// qryParametros row, then moves y down. A type that is not recognised gets its label only.
void TF_ImprimeDocumento::CriaControleParametro(int& y)
{
    TQuery& p = *qryParametros;
    // Becomes the control's name. The query parameters and the values given by callers are matched
    // to controls by it.
    const QString nome = p.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
    const QString tipo = p.FieldByName(QStringLiteral("TIPO")).AsString().trimmed().toUpper();
    const int largura = p.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
    const int ordem = p.FieldByName(QStringLiteral("ORDEM")).AsInteger();
    const bool pesquisa = p.FieldByName(QStringLiteral("PESQUISA_DESCRICAO")).AsInteger() == 1;
    CresceFormulario(25);
    auto* rotulo = new TLabel(gbParametros);
    rotulo->Name(QStringLiteral("lbl") + nome);
    rotulo->Parent(gbParametros);
    rotulo->AutoSize(false);
    rotulo->Alignment(taRightJustify);
    rotulo->SetBounds(2, y + 28, 100, 15);
    rotulo->Caption(p.FieldByName(QStringLiteral("LABEL")).AsString());
    int altura = 25;
    TWinControl* controle = nullptr;
    bool lista = false;
    if (tipo == QLatin1String("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
        auto* e = new TEdit(gbParametros);
        e->Text(p.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString());
        controle = e;
    } else if (tipo == QLatin1String("DATA")) {
        auto* d = new TDateEdit(gbParametros);
        // Date parameters start at today; the stored default is used for text and number controls
        // only.
        d->Date(::Date());
        controle = d;
    } else if (tipo == QLatin1String("LISTA DE VALORES")) {
        auto* m = new TMemo(gbParametros);
        m->Hint(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
        m->ShowHint(true);
        m->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { listaParametroKeyDown(s, k, sh); };
        controle = m;
        lista = true;
        // A list moves the next control down by 50 pixels, while the form grows by 25 + 28 = 53.
        altura = 50;
        CresceFormulario(28);
    }
    if (controle) {
        controle->Name(nome);
        controle->Parent(gbParametros);
        controle->SetBounds(104, y + 25, largura, lista ? 50 : 21);
        // For a list this number is more than a position: PublicaListas uses it as the key in
        // NORVA.CLAUSULA_IN.
        controle->Tag(ordem);
    }
    if (pesquisa && controle) {
        auto* botao = new TButton(gbParametros);
        // The click handlers get the parameter name back by cutting three characters, so a prefix
        // of another length needs mid(3) changed as well.
        botao->Name(QStringLiteral("psq") + nome);
        botao->Parent(gbParametros);
        botao->Caption(QStringLiteral("..."));
        botao->Tag(ordem);
        if (lista) {
            // Placed beside the lower part of the memo, 25 pixels below its top.
            botao->SetBounds(104 + largura + 2, y + 25 + 25, 23, 21);
            botao->OnClick = [this](TObject* s) { pesquisarListaParametro(s); };
        } else if (!dynamic_cast<TDateEdit*>(controle)) {
            auto* descricao = new TLabel(gbParametros);
            // validarParametro finds this label by name and writes the description of the typed
            // value in it.
            descricao->Name(QStringLiteral("lblPsq") + nome);
            descricao->Parent(gbParametros);
            descricao->SetBounds(104 + largura + 27, y + 28, 200, 15);
            descricao->Caption(QString());
            descricao->Font().Color(clNavy);
            descricao->Font().Style(fsBold);
            descricao->Tag(ordem);
            botao->SetBounds(104 + largura + 2, y + 25, 23, 21);
            botao->OnClick = [this](TObject* s) { pesquisarParametro(s); };
            // Typed values are checked when the control is left; a value picked in the lookup is
            // checked by pesquisarParametro itself.
            controle->OnExit = [this](TObject* s) { validarParametro(s); };
            controle->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { parametroKeyDown(s, k, sh); };
        }
    }
    y += altura;
}

// Deletes from the last component back, since each deletion takes the component off the list and
// shifts those after it.
void TF_ImprimeDocumento::limparParametros()
{
    while (gbParametros->ComponentCount() > 0) delete gbParametros->Components(gbParametros->ComponentCount() - 1);
    // Back to the heights set by the constructor, undoing each CresceFormulario.
    gbParametros->Height(25);
    Height(145);
}

// Ignores case, because a statement may write a placeholder differently from the stored name.
// Labels are passed over even if the name fits, as only window controls hold values. Returns null
// when there is none.
TWinControl* TF_ImprimeDocumento::ControleParametro(const QString& nome) const
{
    for (TComponent* c : gbParametros->ComponentsOf<TComponent>())
        if (c->Name().compare(nome, Qt::CaseInsensitive) == 0)
            if (auto* w = dynamic_cast<TWinControl*>(c)) return w;
    return nullptr;
}

// ---------------------------------------------------------------- lookups of parameters

QString TF_ImprimeDocumento::obterConsultaPesquisa(double modelo, const QString& parametro)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ConsultaPesquisa"));
    q.SQL.Text(QString::fromUtf8(kSqlConsultaPesquisaModelo));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat(modelo);
    q.ParamByName(QStringLiteral("NOME")).AsString(parametro);
    q.Open();
    // Empty when the parameter has no linked statement; the check made by the callers then raises.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("COMANDO_SQL")).AsString();
}

void TF_ImprimeDocumento::parametroKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    // Only this key acts. It clicks the lookup button whose name is "psq" plus the control's name,
    // and does nothing for a control without one.
    if (Key != 114) return;
    auto* c = dynamic_cast<TComponent*>(Sender);
    if (!c) return;
    for (TComponent* b : gbParametros->ComponentsOf<TComponent>())
        if (b->Name().compare(QStringLiteral("psq") + c->Name(), Qt::CaseInsensitive) == 0)
            if (auto* botao = dynamic_cast<TButton*>(b)) botao->Click();
}

void TF_ImprimeDocumento::listaParametroKeyDown(TObject* Sender, Word& Key, TShiftState Shift) { parametroKeyDown(Sender, Key, Shift); }

void TF_ImprimeDocumento::pesquisarParametro(TObject* Sender)
{
    auto* botao = dynamic_cast<TComponent*>(Sender);
    // "psqCLIENTE" gives "CLIENTE".
    const QString nome = botao->Name().mid(3);
    const QString sql = obterConsultaPesquisa(ChaveDigitada(), nome);
    ConfereConsultaModelo(nome, sql);
    TF_PesquisaGlobal5 pesquisa(Application);
    const Variant v = pesquisa.Open(sql, 1, 1, kOperadorFinalizado, pgWordSearch);
    auto* edit = dynamic_cast<TEdit*>(ControleParametro(nome));
    if (!edit) return;
    // A cancelled lookup leaves the typed text alone; the focus returns to the control either way.
    if (!v.IsNullOrEmpty()) {
        edit->Text(v.ToString());
        // Changing the text from code does not fire OnExit, so the description is refreshed here.
        validarParametro(edit);
    }
    ActiveControl(edit);
}

// The description beside a text parameter: the second column of the lookup's row whose
// first column reads as the typed text.
void TF_ImprimeDocumento::validarParametro(TObject* Sender)
{
    auto* edit = dynamic_cast<TEdit*>(Sender);
    if (!edit) return;
    TLabel* descricao = nullptr;
    for (TComponent* c : gbParametros->ComponentsOf<TComponent>())
        if (c->Name().compare(QStringLiteral("lblPsq") + edit->Name(), Qt::CaseInsensitive) == 0) descricao = dynamic_cast<TLabel*>(c);
    if (!descricao) return;
    // Cleared before anything can return or raise, so a value that is not found never keeps the
    // description of the previous one.
    descricao->Caption(QString());
    if (edit->Text().isEmpty()) return;
    const QString sql = obterConsultaPesquisa(ChaveDigitada(), edit->Name());
    ConfereConsultaModelo(edit->Name(), sql);
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ValidaParametro"));
    q.SQL.Text(sql);
    q.Open();
    if (q.IsEmpty()) return;
    // Reads the lookup row by row and stops at the first match, so its cost grows with the result.
    // The comparison is on text: "007" does not match a row that reads "7".
    for (q.First(); !q.Eof(); q.Next())
        if (q.Fields[0].AsString() == edit->Text()) {
            descricao->Caption(q.FieldCount() > 1 ? q.Fields[1].AsString() : QString());
            return;
        }
}

void TF_ImprimeDocumento::pesquisarListaParametro(TObject* Sender)
{
    auto* botao = dynamic_cast<TComponent*>(Sender);
    const QString nome = botao->Name().mid(3);
    const QString sql = obterConsultaPesquisa(ChaveDigitada(), nome);
    ConfereConsultaModelo(nome, sql);
    // Published first, so that a lookup statement can select through the lines of this and the
    // other lists.
    PublicaListas();
    // Placeholders naming parameter controls take their current values, bound in the
    // dialog's statement.
    TF_PesquisaGlobal5 pesquisa(Application);
    // Never opened: it only splits the statement into its named parameters, so the loop can see
    // which of them have a control.
    TQuery q(kDataBase);
    q.SQL.Text(sql);
    for (int i = 0; i < q.Params.Count(); ++i) {
        const QString nomeParametro = q.Params[i].Name();
        if (TWinControl* c = ControleParametro(nomeParametro)) {
            // Bound as a date rather than as text, so the database does not have to convert it by
            // its own date format.
            if (auto* d = dynamic_cast<TDateEdit*>(c)) pesquisa.Vincula(nomeParametro, Variant(d->Date()));
            else pesquisa.Vincula(nomeParametro, Variant(TextoControleModelo(c)));
        }
    }
    const Variant v = pesquisa.Open(sql, 1, 2, kOperadorContendo, pgWordSearch);
    auto* lista = dynamic_cast<TMemo*>(ControleParametro(nome));
    if (!lista) return;
    // Adds a line, so repeated lookups build up the list.
    if (!v.IsNullOrEmpty()) lista->Lines().Add(v.ToString());
    ActiveControl(lista);
}

// Every list publishes its lines under its order key of NORVA.CLAUSULA_IN.
void TF_ImprimeDocumento::PublicaListas()
{
    for (TComponent* c : gbParametros->ComponentsOf<TComponent>()) {
        auto* m = dynamic_cast<TMemo*>(c);
        if (!m) continue;
        // Clears before inserting, so lines removed from the memo also leave the table and an
        // empty list leaves its key empty. Two lists of one model need different ORDEM values, or
        // the second wipes the lines of the first.
        LimpaClausulaIn(static_cast<int>(m->Tag()));
        for (int i = 0; i < m->Lines().Count(); ++i) InsereClausulaIn(static_cast<int>(m->Tag()), Variant(m->Lines()[i]));
    }
}

// ---------------------------------------------------------------- the model's datasets

std::vector<TF_ImprimeDocumento::TConsultaModelo> TF_ImprimeDocumento::ConsultasModelo(double modelo)
{
    // Read afresh on each call, in the fixed order of the statement.
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ConsultasModelo"));
    q.SQL.Text(QString::fromUtf8(kSqlConsultasModelo));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat(modelo);
    q.Open();
    std::vector<TConsultaModelo> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("NOME")).AsString().trimmed(), q.FieldByName(QStringLiteral("COMANDO_SQL")).AsString(),
                     q.FieldByName(QStringLiteral("ID_QUERY_MASTER")).AsFloat() == 0});
    return r;
}

// Null until criarConsultasModelo has made the query, and again after its destruction.
TQuery* TF_ImprimeDocumento::ConsultaModelo(const QString& nome) const
{
    return dynamic_cast<TQuery*>(FindComponent(QStringLiteral("RBqry_") + nome));
}

// Makes a query and a data source for each stored statement and, for a report, its pipelines. The
// earlier set must be gone, since the new components take the same names, and CurrentReport must
// already exist to receive the pipelines.
void TF_ImprimeDocumento::criarConsultasModelo(const QString& tipo, double modelo)
{
    TQuery parametros(kDataBase);
    parametros.Name(QStringLiteral("Q_TodosParametrosModelo"));
    parametros.SQL.Text(QString::fromUtf8(kSqlTodosParametrosModelo));
    parametros.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat(modelo);
    parametros.Open();
    for (const TConsultaModelo& c : ConsultasModelo(modelo)) {
        // If this raises halfway, the queries already made stay on the form until the handler in
        // Executa removes them.
        ConfereConsultaModelo(c.nome, c.sql);
        auto* q = new TQuery(this, kDataBase);
        q->Name(QStringLiteral("RBqry_") + c.nome);
        q->SQL.Text(c.sql);
        // One result serves all the queries, so it is rewound for each of them.
        for (parametros.First(); !parametros.Eof(); parametros.Next()) {
            TParam* par = nullptr;
            for (int i = 0; i < q->Params.Count() && !par; ++i)
                if (q->Params[i].Name().compare(parametros.FieldByName(QStringLiteral("NOME")).AsString().trimmed(), Qt::CaseInsensitive) == 0)
                    par = &q->Params[i];
            // Not every statement uses every parameter of the model.
            if (!par) continue;
            try {
                const QString t = parametros.FieldByName(QStringLiteral("TIPO")).AsString();
                // The type set here matters later: atribuirParametrosConsultas passes a real date
                // only to a parameter marked as ftDateTime.
                if (t == QLatin1String("Caracter")) par->DataType(ftString);
                else if (t == QStringLiteral("Numérico")) par->DataType(ftFloat);
                else if (t == QLatin1String("Data")) par->DataType(ftDateTime);
                // An internal parameter gets its type but not the stored default.
                if (parametros.FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsInteger() == 0)
                    par->Value(parametros.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsVariant());
            } catch (const Exception&) {
                // A default the parameter's type cannot take leaves that parameter unset.
            }
        }
        auto* ds = new TDataSource(this);
        ds->Name(QStringLiteral("RBds_") + c.nome);
        ds->DataSet(q);
        if (tipo == QLatin1String("R") && CurrentReport) {
            // The query is registered under two names, so a template can refer to it with or
            // without the prefix.
            CurrentReport->AddPipeline(QStringLiteral("RBpp_") + c.nome, q);
            CurrentReport->AddPipeline(c.nome, q);
        }
    }
}

// Copies what the user entered into the parameters that share a control's name; the others keep
// the default they got on creation. It has to follow criarConsultasModelo, because a query not yet
// made is skipped.
void TF_ImprimeDocumento::atribuirParametrosConsultas(const QString&, double modelo)
{
    for (const TConsultaModelo& c : ConsultasModelo(modelo)) {
        TQuery* q = ConsultaModelo(c.nome);
        if (!q) continue;
        // Closed first, so that the next opening reads with the new values.
        q->Close();
        for (int i = 0; i < q->Params.Count(); ++i) {
            TParam& par = q->Params[i];
            TWinControl* controle = ControleParametro(par.Name());
            if (!controle) continue;
            auto* data = dynamic_cast<TDateEdit*>(controle);
            // A real date is passed only when both the parameter and the control are dates;
            // otherwise the control's text goes in.
            if (par.DataType() == ftDateTime && data) par.AsDateTime(data->Date());
            else par.Value(Variant(TextoControleModelo(controle)));
        }
    }
    // Done before the report runs, because a statement may filter through the published lines.
    PublicaListas();
}

// Works out the names from the database again and removes what it finds. Names without a component
// are no problem, as deleting a null pointer does nothing, so it can be called before a run, after
// it and on closing.
void TF_ImprimeDocumento::destruirConsultasModelo(double modelo)
{
    if (modelo <= 0) return;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_DestroiConsultasModelo"));
    q.SQL.Text(QString::fromUtf8(kSqlConsultasModelo));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat(modelo);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
        // The pipelines point at the queries, so they leave the report before the queries are
        // deleted.
        if (CurrentReport) {
            CurrentReport->RemovePipeline(QStringLiteral("RBpp_") + nome);
            CurrentReport->RemovePipeline(nome);
        }
        // The data source goes before the query it is attached to.
        for (const QString& n : {QStringLiteral("RBds_") + nome, QStringLiteral("RBqry_") + nome,
                                 QStringLiteral("rbMasterDs_") + q.FieldByName(QStringLiteral("NOME_MASTER")).AsString().trimmed()})
            delete FindComponent(n);
    }
}

// ---------------------------------------------------------------- report models

void TF_ImprimeDocumento::criarRelatorio()
{
    // The former report goes first, as the new one takes its name. On the first run the pointer is
    // null and this does nothing.
    delete CurrentReport;
    CurrentReport = new TppReport(this);
    CurrentReport->Name(QStringLiteral("CurrentReport"));
    // The print dialog also offers printing to a file; the engine keeps every prepared page
    // and lays a report out in one pass, so the archive, page-cache and one-pass settings
    // have no switch here.
    CurrentReport->AllowPrintToFile = true;
    CurrentReport->AddPipeline(QStringLiteral("_Reports"), Q_Reports);
}

void TF_ImprimeDocumento::visualizarRelatorio(double modelo)
{
    // The order of these steps matters. Old queries go first to free their names, the report must
    // exist before the queries add their pipelines, and the values go in once template and queries
    // are in place.
    destruirConsultasModelo(modelo);
    criarRelatorio();
    criarConsultasModelo(QStringLiteral("R"), modelo);
    // Finds the template by the model's description, so Q_Reports must still stand on the row that
    // Executa opened.
    TRpTemplateStore::ModeloDocumento().Load(*CurrentReport, Q_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    atribuirParametrosConsultas(QStringLiteral("R"), modelo);
    CurrentReport->DeviceType = QStringLiteral("Screen");
    TF_Preview preview(this);
    // Executa destroys the queries as soon as this method returns, so the preview has to be
    // finished by then.
    preview.Execute(CurrentReport);
}

void TF_ImprimeDocumento::imprimirRelatorio(double modelo)
{
    // The same sequence as the preview, with the same need for its order; only the output device
    // and the last call differ.
    destruirConsultasModelo(modelo);
    criarRelatorio();
    criarConsultasModelo(QStringLiteral("R"), modelo);
    TRpTemplateStore::ModeloDocumento().Load(*CurrentReport, Q_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    atribuirParametrosConsultas(QStringLiteral("R"), modelo);
    CurrentReport->DeviceType = QStringLiteral("Printer");
    CurrentReport->Print();
}

// ---------------------------------------------------------------- printing

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) { Executa(Sender, Sender == B_Visualiza); }

// The common path of the buttons and of the calls without a screen: checks the code, opens the
// model's record, chooses report or document and cleans up afterwards.
void TF_ImprimeDocumento::Executa(TObject* Sender, bool visualizar)
{
    if (edtDocumento->Text().trimmed().isEmpty()) {
        AvisoModelo(QStringLiteral("Informe um modelo antes !!!"), MB_ICONWARNING);
        return;
    }
    const double modelo = ChaveDigitada();
    bool achou = false;
    try {
        // A failure to open and a missing model are treated alike and end in the same message.
        ReabreConsulta(*Q_Reports, {{"ID_MODELO_DOCUMENTO", Variant(modelo)}});
        achou = !Q_Reports->IsEmpty();
    } catch (const Exception&) {
        achou = false;
    }
    if (!achou) {
        AvisoModelo(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), MB_ICONERROR);
        return;
    }
    // "R" is a report; any other type takes the document path.
    const bool relatorio = Q_Reports->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("R");
    try {
        if (visualizar) relatorio ? visualizarRelatorio(modelo) : visualizarDocumento(Sender, modelo);
        else relatorio ? imprimirRelatorio(modelo) : imprimirDocumento(Sender, modelo);
    } catch (...) {
        // Without this a failed or aborted run would leave its named queries on the form. The
        // exception goes on to the caller.
        destruirConsultasModelo(modelo);
        throw;
    }
    destruirConsultasModelo(modelo);
}

void TF_ImprimeDocumento::AplicaParametros(const TParametrosDocumento& Params, double ID)
{
    // The format "0" writes the number in whole digits, as a user would type it: 1250 gives
    // "1250".
    edtDocumento->Text(FormatFloat(QStringLiteral("0"), ID));
    // Takes the same path as a typed code, so the user's groups are checked and the controls exist
    // before the values are put in.
    edtDocumentoExit(edtDocumento);
    // A name without a control is skipped silently, because all the casts below then give null.
    for (const auto& [nome, valor] : Params) {
        TWinControl* c = ControleParametro(nome);
        // A date value is used directly; anything else goes through its text, and StrToDate raises
        // if that is not a date.
        if (auto* d = dynamic_cast<TDateEdit*>(c)) d->Date(valor.VarType() == varDate ? valor.ToDateTime() : StrToDate(valor.ToString()));
        else if (auto* m = dynamic_cast<TMemo*>(c)) m->Lines().Text(valor.ToString());
        else if (auto* e = dynamic_cast<TEdit*>(c)) e->Text(valor.ToString());
    }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(const TParametrosDocumento& Params, TObject* Sender, double ID)
{
    AplicaParametros(Params, ID);
    // The choice is passed explicitly, since Sender here need not be one of the form's buttons.
    Executa(Sender, true);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(const TParametrosDocumento& Params, TObject* Sender, double ID)
{
    AplicaParametros(Params, ID);
    Executa(Sender, false);
}

/*
 * Edits one manifest directly on the list form's own Q_ManifestoCarga and shows the items stored
 * under its key. A bill number, typed or picked in the look-up, goes through LeFrete, which leaves
 * the bill's invoice list in `notas` and the bill's key in the manifest. AbreNotasFrete then turns
 * `notas` into a parameterised search on Q_Pesquisa, so LeFrete has to run before it. The load
 * button saves the manifest, repeats those two steps, inserts the invoices found as items and
 * reopens the item query. MainTable is pointed at the manifest before that save and again after an
 * item is deleted.
 */
#include "shipping/freight/U_ManifestoCargaDetalhe.h"
#include "shipping/freight/U_ManifestoCarga.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QRegularExpression>

TFormSlot<TF_ManifestoCargaDetalhe> F_ManifestoCargaDetalhe;

namespace {
// The included file is the initialiser itself, so it has to hold nothing but string literal text.
// The constructor decodes it as UTF-8 for TFormBuilder.
const char* const kDescricaoManifestoCargaDetalhe =
#include "shipping/freight/U_ManifestoCargaDetalhe.dfm.inc"
    ;

// Clears the statement before adding the lines, so a second call on the same query replaces its
// text instead of appending to it.
void LinhasDetalhe(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

// Has to match, character for character, the last line of Q_Pesquisa's text, or the filter finds
// no place to go. As it is an SQL comment, a statement that still holds it parses, but selects
// invoices without any number filter.
const QString kMarcadorFiltro = QStringLiteral("/*FILTRO*/");
} // namespace

// The list form goes to the base and is also kept as a reference, so this editor must not outlive
// it. Controls are null until TFormBuilder binds them, which is why the handlers are attached
// after it.
TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga* manifestos) : TF_DetailGrid2(manifestos), manifestos_(*manifestos)
{
    Name(QStringLiteral("F_ManifestoCargaDetalhe"));
    // The outer joins keep an item in the list when its invoice or customer row is missing;
    // NOTA_SAIDA or RAZAO_SOCIAL is then null.
    LinhasDetalhe(Q_ManifestoCargaItem, "Q_ManifestoCargaItem", {
        "SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA, I.ID_MANIFESTO_CARGA, N.NOTA_SAIDA, C.RAZAO_SOCIAL",
        "  FROM NORVA_PEC.ITEM_MANIFESTO_CARGA I",
        "  LEFT JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
        " WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA",
        " ORDER BY N.NOTA_SAIDA"});
    // Edits to the item set are held and written through the three statements of
    // Upd_ManifestoCargaItem. Those name only the item table's own columns, since the invoice
    // number and customer name come from joined tables.
    Q_ManifestoCargaItem.CachedUpdates(true);
    Upd_ManifestoCargaItem.Name(QStringLiteral("Upd_ManifestoCargaItem"));
    Upd_ManifestoCargaItem.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)\n"
        "VALUES (:ID_ITEM_MANIFESTO_CARGA, :SEQUENCIAL_NOTA_SAIDA, :VALOR_NOTA, :ID_MANIFESTO_CARGA)"));
    // The OLD_ parameter carries the key as it was read, so the right row is found even if the
    // edit changed the key.
    Upd_ManifestoCargaItem.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_PEC.ITEM_MANIFESTO_CARGA SET ID_ITEM_MANIFESTO_CARGA = :ID_ITEM_MANIFESTO_CARGA,\n"
        "  SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA = :VALOR_NOTA, ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA\n"
        " WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA"));
    Upd_ManifestoCargaItem.DeleteSQL.Text(
        QStringLiteral("DELETE FROM NORVA_PEC.ITEM_MANIFESTO_CARGA WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA"));
    Q_ManifestoCargaItem.UpdateObject(&Upd_ManifestoCargaItem);
    // The invoices whose number is in the bill's list, whatever their company: the
    // marker takes the list's filter on each run.
    LinhasDetalhe(Q_Pesquisa, "Q_Pesquisa", {
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, C.RAZAO_SOCIAL",
        "  FROM NORVA_MAT.NOTA_SAIDA N, NORVA_FIN.CLIENTE C",
        " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
        "/*FILTRO*/"});
    // Keeps the text with its marker still in place. A search replaces the marker inside the
    // query, so the next one has to start again from this copy.
    sql_pesquisa_ = Q_Pesquisa.SQL.Text();
    // The bill of that number: a number two companies use takes the first row found.
    LinhasDetalhe(Q_Frete, "Q_Frete", {
        "SELECT F.NOTAS_MANIFESTO, F.ID_FRETE_CTRC FROM NORVA_PEC.FRETE_CTRC F",
        " WHERE F.NUMERO_CTRC = :NUMERO_CTRC"});
    // The first source reads the list form's dataset and the second this form's own items: there
    // is no separate copy of the manifest here.
    DS_ManifestoCarga = NovaFonteNomeada(this, QStringLiteral("DS_ManifestoCarga"), &manifestos_.Q_ManifestoCarga);
    DS_ManifestoCargaItem = NovaFonteNomeada(this, QStringLiteral("DS_ManifestoCargaItem"), &Q_ManifestoCargaItem);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoManifestoCargaDetalhe), QStringLiteral("shipping/freight/U_ManifestoCargaDetalhe.dfm"))
        .BIND_MEMBER(ed_Numero)
        .BIND_MEMBER(ed_Emissao)
        .BIND_MEMBER(m_Observacao)
        .BIND_MEMBER(ed_Frete)
        .BIND_MEMBER(b_Frete)
        .BIND_MEMBER(b_CarregaNotas)
        .BIND_MEMBER(b_Exclui)
        .BIND_MEMBER(DBGrid_Itens);
    FirstTabField = ed_Numero;
    // The form sees keys before the focused control does, which lets F8 work from any field.
    KeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    ed_Frete->OnExit = [this](TObject* s) { ed_FreteExit(s); };
    ed_Frete->OnKeyDown = [this](TObject*, Word& k, TShiftState) { PressionaBotaoPesquisaF3(k, b_Frete); };
    b_Frete->OnClick = [this](TObject* s) { b_FreteClick(s); };
    b_CarregaNotas->OnClick = [this](TObject* s) { b_CarregaNotasClick(s); };
    b_Exclui->OnClick = [this](TObject* s) { b_ExcluiClick(s); };
    // The observation is kept in capitals, as it is stored.
    m_Observacao->OnKeyPress = [](TObject*, QChar& k) {
        if (k >= QLatin1Char('a') && k <= QLatin1Char('z')) k = k.toUpper();
    };
    DoCreate();
}

// Called while this class's queries and other members still exist; they are destroyed after this
// body ends.
TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() { BeforeDestruction(); }

TQuery& TF_ManifestoCargaDetalhe::Manifesto() const { return manifestos_.Q_ManifestoCarga; }
double TF_ManifestoCargaDetalhe::Empresa() const { return manifestos_.EmpresaEscolhida(); }

void TF_ManifestoCargaDetalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    TQuery& m = Manifesto();
    // Only a record being inserted gets a proposed number, so an existing manifest keeps its own.
    // NVL covers the empty table: no rows give 0 + 1 = 1, a highest number of 57 gives 58.
    if (m.State() == dsInsert) {
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 NUMERO FROM NORVA_PEC.MANIFESTO_CARGA"));
        q.Open();
        m.FieldValues(QStringLiteral("NUMERO_MANIFESTO"), q.FieldValues(QStringLiteral("NUMERO")));
    }
    AbreItens();
    // A date already present is kept; only an empty one becomes today's.
    if (m.FieldByName(QStringLiteral("DATA_EMISSAO")).IsNull()) m.FieldValues(QStringLiteral("DATA_EMISSAO"), Variant(Date()));
}

// The parameter is read only when the query opens, so showing another manifest, or rows inserted
// by another statement, takes this close and reopen.
void TF_ManifestoCargaDetalhe::AbreItens()
{
    Q_ManifestoCargaItem.Close();
    Q_ManifestoCargaItem.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat(NumeroCampo(Manifesto(), QStringLiteral("ID_MANIFESTO_CARGA")));
    Q_ManifestoCargaItem.Open();
}

// Outer joins keep bills that lack a sender or recipient. DECODE shows 'Pago' for QUEMPAGA 0 and
// 'A Pagar' for anything else, null included.
QString TF_ManifestoCargaDetalhe::SqlPesquisaFrete()
{
    return QStringLiteral(
        "SELECT FR.ID_FRETE_CTRC \"Chave\", FR.NUMERO_CTRC \"Número\", FR.DATA_EMISSAO \"Emissão\", ER.NOME \"Remetente\",\n"
        "       ED.NOME \"Destinatário\", FR.PESO_FRETE \"Peso\", FR.VALOR_TOTAL \"Valor\",\n"
        "       DECODE(FR.QUEMPAGA, 0, 'Pago', 'A Pagar') \"Situção\"\n"
        "  FROM NORVA_PEC.FRETE_CTRC FR\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO\n"
        " ORDER BY FR.DATA_EMISSAO DESC, FR.NUMERO_CTRC DESC");
}

void TF_ManifestoCargaDetalhe::b_FreteClick(TObject*)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // Every bill of every company.
    const Variant numero = F_PesquisaGlobal2->Open(SqlPesquisaFrete(), 2, 2, 1, pgWordSearch);
    // Nothing chosen leaves the manifest untouched, not even put into edit.
    if (numero.IsNullOrEmpty()) return;
    TQuery& m = Manifesto();
    if (!EmEdicao(&m)) m.Edit();
    m.FieldValues(QStringLiteral("NUMERO_CTRC"), numero);
    // Setting the field from code does not fire the edit's exit event, so the handler is called
    // directly to read the chosen bill.
    ed_FreteExit(ed_Frete);
}

void TF_ManifestoCargaDetalhe::LeFrete()
{
    TQuery& m = Manifesto();
    Q_Frete.Close();
    Q_Frete.ParamByName(QStringLiteral("NUMERO_CTRC")).AsFloat(NumeroCampo(m, QStringLiteral("NUMERO_CTRC")));
    Q_Frete.Open();
    Q_Frete.First();
    // A number without a bill clears `notas`, so the previous bill's invoices cannot be loaded by
    // mistake; the key written below is then blank too.
    notas = Q_Frete.IsEmpty() ? QString() : TextoCampo(Q_Frete, QStringLiteral("NOTAS_MANIFESTO")).trimmed();
    if (!EmEdicao(&m)) m.Edit();
    m.FieldValues(QStringLiteral("ID_FRETE_CTRC"), Q_Frete.IsEmpty() ? Variant() : Q_Frete.FieldValues(QStringLiteral("ID_FRETE_CTRC")));
}

// Only prepares Q_Pesquisa and inserts no items. An empty list is passed over silently here, while
// a malformed one shows its message as soon as the field is left.
void TF_ManifestoCargaDetalhe::ed_FreteExit(TObject*)
{
    LeFrete();
    if (!notas.isEmpty()) AbreNotasFrete();
}

// Blank parts are skipped: "101, 202,,303" gives 101, 202 and 303, and an empty list gives no
// numbers with ok true. "101;202" or a number of ten digits sets ok false and returns nothing, not
// the part read so far. Nine digits are held exactly by a double. Repeated numbers are kept.
std::vector<double> TF_ManifestoCargaDetalhe::NumerosDaLista(const QString& lista, bool& ok)
{
    static const QRegularExpression inteiro(QStringLiteral("^\\d{1,9}$"));
    std::vector<double> numeros;
    ok = true;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString p = parte.trimmed();
        if (p.isEmpty()) continue;
        if (!inteiro.match(p).hasMatch()) {
            ok = false;
            return {};
        }
        numeros.push_back(p.toDouble());
    }
    return numeros;
}

// Has three ends: a malformed list shows the message and leaves by Abort's exception, an empty one
// returns false with Q_Pesquisa untouched, and any other opens the search and returns true, even
// when no invoice matches.
bool TF_ManifestoCargaDetalhe::AbreNotasFrete()
{
    bool ok = false;
    const std::vector<double> numeros = NumerosDaLista(notas, ok);
    if (!ok) {
        MessageDlg(QStringLiteral("A lista de notas do frete é inválida: \"%1\". Informe os números das notas separados por vírgula.").arg(notas),
                   mtError, mbOK, 0);
        Abort();
    }
    if (numeros.empty()) return false;
    // The numbers go as parameters, one each: the list is never pasted into the text.
    QStringList nomes;
    // Placeholder names follow the position, not the number: 101 and 202 become "IN (:NOTA_0,
    // :NOTA_1)", and the binding loop below has to use the same indexes.
    for (size_t i = 0; i < numeros.size(); ++i) nomes << QStringLiteral(":NOTA_%1").arg(i);
    Q_Pesquisa.Close();
    Q_Pesquisa.SQL.Text(sql_pesquisa_);
    SubstituiTextoSQL(Q_Pesquisa, kMarcadorFiltro, QStringLiteral("   AND N.NOTA_SAIDA IN (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(")"));
    for (size_t i = 0; i < numeros.size(); ++i) Q_Pesquisa.ParamByName(QStringLiteral("NOTA_%1").arg(i)).AsFloat(numeros[i]);
    Q_Pesquisa.Open();
    return true;
}

void TF_ManifestoCargaDetalhe::b_CarregaNotasClick(TObject*)
{
    // Saved first so that the manifest's row is stored before items are inserted under its key.
    // The record then goes back into edit because LeFrete writes the bill's key into it; that
    // change stays pending until the next save.
    MainTable = &Manifesto();
    Grava();
    Manifesto().Edit();
    LeFrete();
    if (!AbreNotasFrete()) {
        MessageDlg(QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), mtInformation, mbOK, 0);
        return;
    }
    // Items are inserted only while SITUACAO is "G"; with any other value the click just reopens
    // the list.
    if (TextoCampo(Manifesto(), QStringLiteral("SITUACAO")) == QLatin1String("G")) {
        // Each load inserts every invoice of the list, each by its own statement: a load
        // pressed twice lists them twice, and a failing insert keeps those before it.
        TQuery insere(kDataBase);
        insere.SQL.Add(QStringLiteral("insert into NORVA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, "
                                      "ID_MANIFESTO_CARGA)"));
        insere.SQL.Add(QStringLiteral("values (:ID_ITEM_MANIFESTO_CARGA, :SEQUENCIAL_NOTA_SAIDA, :VALOR_NOTA, :ID_MANIFESTO_CARGA)"));
        for (Q_Pesquisa.First(); !Q_Pesquisa.Eof(); Q_Pesquisa.Next()) {
            const double nota = NumeroCampo(Q_Pesquisa, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
            insere.ParamByName(QStringLiteral("ID_ITEM_MANIFESTO_CARGA")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_PEC.SQ_ITEM_MANIFESTO_CARGA")));
            insere.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(nota);
            // The invoice's total is copied into the item, so a later change to the invoice does
            // not alter the value listed here.
            insere.ParamByName(QStringLiteral("VALOR_NOTA")).AsFloat(NumeroCampo(Q_Pesquisa, QStringLiteral("VALOR_TOTAL")));
            insere.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat(NumeroCampo(Manifesto(), QStringLiteral("ID_MANIFESTO_CARGA")));
            insere.ExecSQL();
        }
    }
    // The rows were inserted by a separate query, so the item set shows them only after reopening.
    AbreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(TObject*)
{
    ExcluiRegistro(Q_ManifestoCargaItem);
    // The deletion worked on the items; the editor's record is the manifest again.
    MainTable = &Manifesto();
}

void TF_ManifestoCargaDetalhe::Grava()
{
    // The manifest is saved with the number it shows: the one proposed on opening, or the
    // one typed.
    TF_DetailGrid2::Grava();
}

void TF_ManifestoCargaDetalhe::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_F8) return;
    // Zeroing the key marks it as handled, so the focused control does not act on it as well.
    Key = 0;
    b_CarregaNotas->Click();
}

// The list's search: the statement completed before every open (criteria, status,
// user and company stretches, operator, case and wildcards, the grid's ordering), the
// search button, the field and status boxes and the Gerar marks.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace titulo_receber {

// A row's place in this list is tied to the statement: place 0 is stretch CRITERIO-00, place 21
// (the period) is CRITERIO-21, and cbCampo's ItemIndex is used as the same index. A row put in the
// middle would shift the stretches of all rows after it, so a new one belongs at the end, with its
// own stretch in the SQL. Chave has to stay in place 1, because the open by key names CRITERIO-01
// outright.
const std::vector<TCriterioTitulo>& Criterios()
{
    using T = TTipoCriterio;
    // Built on the first call and kept from then on, so the pointers that CriterioDoCampo hands
    // out stay valid.
    static const std::vector<TCriterioTitulo> c = {
        {"Numero Titulo", "NUMERO_TITULO", T::Texto},
        {"Chave", "CHAVE", T::Numero},
        {"Codigo Especie", "CODIGO_ESPECIE", T::Texto},
        {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", T::Texto},
        {"Favorecido", "FAVORECIDO", T::Texto},
        {"Nome Fantasia Cliente", "NOME_FANTAZIA", T::Texto},
        {"Nota Saida", "nota_saida", T::Numero},
        {"Data Emissao", "DATA_EMISSAO", T::Data},
        {"Data Vencimento", "DATA_VENCIMENTO", T::Data},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", T::Data},
        {"Data Baixa", "DATA_BAIXA", T::Data},
        {"Valor", "VALOR", T::Numero},
        {"Agente", "AGENTE", T::Texto},
        {"Conta Contabil - Empenho", "EMPENHO", T::Texto},
        {"Borderô", "BORDERO", T::NumeroOuZero},
        {"Código Cliente", "CODIGO_CLIENTE", T::Texto},
        {"Invoice", "NUMERO_INVOICE", T::Texto},
        {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", T::NumeroOuZero},
        {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", T::Texto},
        {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", T::Texto},
        {"Boleto Gerado", "GERADO", T::Texto},
        {"Data Vencimento (Período)", "DATA_INICIAL", T::Periodo},
    };
    return c;
}

namespace {
const QStringList kComparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                               QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
// Words for the operator box, not SQL: TextoCriterio turns them into wildcards and OperadorSQL
// into LIKE.
const QStringList kPadroes{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")};
// Compared with cbCampo's text, so it has to match the caption in Criterios letter for letter,
// accents included.
const QString kPeriodo = QStringLiteral("Data Vencimento (Período)");
const QString kBoletoGerado = QStringLiteral("Boleto Gerado");

const TCriterioTitulo* CriterioDoCampo(const QString& campo)
{
    for (const TCriterioTitulo& c : Criterios())
        if (campo == QString::fromUtf8(c.campo)) return &c;
    // A caption outside the list gives null, which OperadoresDoCampo treats like a text field.
    return nullptr;
}

// Two digits with a leading zero: 1 gives CRITERIO-01 and 21 gives CRITERIO-21.
QString NomeTrecho(int posicao) { return QStringLiteral("CRITERIO-%1").arg(posicao, 2, 10, QLatin1Char('0')); }

// Every optional stretch of the statement.
QStringList TodosTrechos()
{
    QStringList t;
    for (int i = 0; i < int(Criterios().size()); ++i) t << NomeTrecho(i);
    // A, B, C, D and F belong to the status table, U to the user's restriction and E to the
    // company. A stretch added to the SQL has to be listed here too, or one left on by an earlier
    // open would not be switched off.
    for (const char* s : {"A", "B", "C", "D", "U", "E", "F"}) t << QStringLiteral("CRITERIO-") + QLatin1String(s);
    return t;
}
} // namespace

QStringList OperadoresDoCampo(const QString& campo)
{
    if (campo == kPeriodo) return {QStringLiteral("Entre")};
    const TCriterioTitulo* c = CriterioDoCampo(campo);
    // Numbers and dates get comparisons alone: a wildcard around the value would make it
    // unreadable when CompletaCriterioDigitado converts it.
    const bool comparaSo = c && c->tipo != TTipoCriterio::Texto;
    return comparaSo ? kComparacoes : kPadroes + kComparacoes;
}

// Only "aberto" gives CRITERIO-A and CRITERIO-B; "liquidado" with "vencido" gives CRITERIO-C. All
// three or none give an empty list, so no status stretch is switched on and titles of any status
// are listed.
QStringList TrechosStatus(bool aberto, bool liquidado, bool vencido)
{
    // Rows of (aberto, liquidado, vencido) -> stretches; the remaining two mean "all".
    struct Linha {
        bool a, l, v;
        const char* trechos;
    };
    static const Linha kTabela[] = {
        {true, false, false, "A,B"}, {true, true, false, "F"},   {true, false, true, "A"},
        {false, true, false, "D"},   {false, true, true, "C"},   {false, false, true, "A,C"},
    };
    for (const Linha& l : kTabela)
        if (l.a == aberto && l.l == liquidado && l.v == vencido) {
            QStringList r;
            for (const QString& s : QString::fromLatin1(l.trechos).split(QLatin1Char(','))) r << QStringLiteral("CRITERIO-") + s;
            return r;
        }
    return {};
}

QString OperadorSQL(const QString& operador) { return kPadroes.contains(operador) ? QStringLiteral("LIKE") : operador; }

// The statement holds "==" as a placeholder for the operator inside a stretch. With CRITERIO-11
// and ">=", a condition "VALOR == :VALOR" between that stretch's markers becomes "VALOR >=
// :VALOR", while a "==" in other stretches is left alone.
QString AplicaOperadorCriterio(const QString& sql, const QString& trecho, const QString& operador)
{
    const QString inicio = QStringLiteral("/*") + trecho + QStringLiteral("(I)*/");
    const QString fim = QStringLiteral("/*") + trecho + QStringLiteral("(F)*/");
    const int a = sql.indexOf(inicio);
    // The closing marker is looked for after the opening one; if either is missing the statement
    // goes back unchanged.
    const int b = a < 0 ? -1 : sql.indexOf(fim, a);
    if (b < 0) return sql;
    QString miolo = sql.mid(a, b - a);
    miolo.replace(QStringLiteral("=="), OperadorSQL(operador));
    return sql.left(a) + miolo + sql.mid(b);
}

// Gives the value to bind, wildcards included: " acme " with "Contendo" and caixa 0 becomes
// "%ACME%", with "Iniciado" "ACME%". A caixa other than 0 or 1 keeps the letters as typed.
QString TextoCriterio(const QString& campo, const QString& texto, int caixa, const QString& operador)
{
    QString t = texto.trimmed();
    // The Boleto Gerado value is left in the mixed case that NormalizaBoletoGerado gives it, "Sim"
    // or "Não"; changing the case here would undo that.
    if (campo != kBoletoGerado) {
        if (caixa == 0) t = t.toUpper();
        else if (caixa == 1) t = t.toLower();
    }
    if (operador == QLatin1String("Contendo")) return QLatin1Char('%') + t + QLatin1Char('%');
    if (operador == QLatin1String("Iniciado")) return t + QLatin1Char('%');
    if (operador == QLatin1String("Finalizado")) return QLatin1Char('%') + t;
    return t;
}

QString NormalizaBoletoGerado(const QString& texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("sim")) return QStringLiteral("Sim");
    if (t == QStringLiteral("não") || t == QLatin1String("nao")) return QStringLiteral("Não");
    // Any other text goes back as typed, not even trimmed.
    return texto;
}

// Puts the ordering at the mark. The statement may come in without a mark, for instance when an
// earlier open already replaced it, and then the mark is first put back in place of the ORDER BY
// found there. This lets the same text be reordered on repeated opens.
QString AplicaOrdenacao(const QString& sql, const QString& ordenacao)
{
    static const QString kMarca = QStringLiteral("/*ORDENACAO*/");
    QString s = sql;
    if (!s.contains(kMarca)) {
        const int ob = s.indexOf(QStringLiteral("ORDER BY"), 0, Qt::CaseInsensitive);
        if (ob >= 0) {
            const QString resto = s.mid(ob).trimmed();
            // A statement wrapped as "SELECT * FROM (... ORDER BY VALOR) X" loses its closing ")
            // X" when cut at the ORDER BY, so it is added again after the mark; without it the
            // parenthesis would stay open.
            const bool envolve = resto.endsWith(QStringLiteral(") X"), Qt::CaseInsensitive);
            s = s.left(ob) + QLatin1Char('\n') + kMarca + (envolve ? QStringLiteral("\n) X") : QString());
        } else {
            s += QLatin1Char('\n') + kMarca;
        }
    }
    if (!ordenacao.isEmpty()) s.replace(kMarca, QStringLiteral(" ORDER BY ") + ordenacao + QStringLiteral("  "));
    return s;
}

// Rounds to 2 or 4 places, so (2, 10.126) gives 10.13; for another n the value comes back as it
// was.
double ArredondaCasas(int n, double x) { return (n == 2 || n == 4) ? RoundTo(x, -n) : x; }

} // namespace titulo_receber

using namespace titulo_receber;

bool TF_Titulo_Receber_Novo::RestringeTitulosUsuario() const
{
    const Variant v = ValorSQL(QStringLiteral("SELECT VISUALIZAR_TITULO_RECEBER FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME"),
                               {{QStringLiteral("USERNAME"), UsuarioAtual().trimmed()}});
    // A user without a FUNCIONARIO row yields Null here, and so is restricted like one whose flag
    // is 0 or blank.
    return v.IsNull() || v.IsEmpty() || v.ToDouble() == 0;
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(TDataSet*)
{
    TQuery& q = Q_Titulo_Receber;
    // Every optional stretch off.
    HabilitaTrechosSQL(q, TodosTrechos(), false);
    // Today and the user.
    q.ParamByName(QStringLiteral("HOJE")).AsDateTime(DataServidor().DatePart());
    q.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual().trimmed());
    // The user's and the company's restriction.
    QStringList ligados;
    if (RestringeTitulosUsuario()) ligados << QStringLiteral("CRITERIO-U");
    // EMPRESA is 0 when no company is chosen in the selector; the company stretch then stays off.
    if (Numero(q.ParamByName(QStringLiteral("EMPRESA")).Value()) != 0) ligados << QStringLiteral("CRITERIO-E");
    // One title by its key, whatever the status; else the status table.
    const bool porChave = Numero(q.ParamByName(QStringLiteral("CHAVE")).Value()) != 0;
    // A key other than 0 replaces both the status and the typed criterion. B_PesquisaClick sets it
    // to 0, so a search from the button takes the other branch.
    if (porChave) {
        ligados << QStringLiteral("CRITERIO-01");
        cbOperador->Items().Assign(OperadoresDoCampo(QStringLiteral("Chave")));
        // The first operator for Chave is "=", the same one pasted into the stretch below.
        cbOperador->ItemIndex(0);
    } else {
        const auto flag = [&](const char* p) { return q.ParamByName(QString::fromLatin1(p)).AsString() == QLatin1String("S"); };
        ligados << TrechosStatus(flag("ABERTO"), flag("LIQUIDADO"), flag("VENCIDO"));
    }
    if (!ligados.isEmpty()) HabilitaTrechosSQL(q, ligados, true);
    // CRITERIO-01 carries the "==" placeholder as well, and CompletaCriterioDigitado, which would
    // replace it, is skipped on this path.
    if (porChave) q.SQL.Text(AplicaOperadorCriterio(q.SQL.Text(), QStringLiteral("CRITERIO-01"), QStringLiteral("=")));
    // The typed criterion, or the period.
    if (!porChave) CompletaCriterioDigitado();
    // The grid's ordering.
    q.SQL.Text(AplicaOrdenacao(q.SQL.Text(), OrdenacaoCxGrid));
}

// Switches on the one stretch of the chosen field, pastes its operator and binds its value. It
// relies on BeforeOpen having switched all stretches off first, since it switches none off itself.
void TF_Titulo_Receber_Novo::CompletaCriterioDigitado()
{
    TQuery& q = Q_Titulo_Receber;
    const QString campo = cbCampo->Text();
    const int posicao = cbCampo->ItemIndex();
    // Tested before the typed text, because cbCampoChange empties and hides Word_Search for the
    // period. Both dates are bound without their time.
    if (campo == kPeriodo) {
        HabilitaTrechosSQL(q, {NomeTrecho(posicao)}, true);
        q.ParamByName(QStringLiteral("DATA_INICIAL")).AsDateTime(dtInicial->Date().DatePart());
        q.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(dtFinal->Date().DatePart());
        return;
    }
    // With nothing typed or no field chosen the list opens without a criterion; the bound also
    // keeps the index inside the table.
    if (Word_Search->Text().isEmpty() || posicao < 0 || posicao >= int(Criterios().size())) return;
    const TCriterioTitulo& c = Criterios()[size_t(posicao)];
    const QString trecho = NomeTrecho(posicao);
    const QString operador = cbOperador->Text();
    // The operator is pasted into the statement: only the field's own operators pass.
    if (!OperadoresDoCampo(campo).contains(operador)) Recusa(QStringLiteral("Operador inválido!"), mtWarning);
    HabilitaTrechosSQL(q, {trecho}, true);
    q.SQL.Text(AplicaOperadorCriterio(q.SQL.Text(), trecho, operador));
    // For numbers and dates the operator is a comparison by now, so this adds no wildcard and the
    // conversions below get the bare value.
    const QString texto = TextoCriterio(campo, Word_Search->Text(), rgCaixa->ItemIndex(), operador);
    TParam& p = q.ParamByName(QString::fromUtf8(c.parametro));
    double numero = 0;
    switch (c.tipo) {
    case TTipoCriterio::Texto: p.AsString(texto); break;
    case TTipoCriterio::Numero: p.AsFloat(StrToFloat(texto)); break; // a wrong number stops the open
    // A text that is no number searches for 0 here instead of stopping: "abc" on Borderô binds 0.
    case TTipoCriterio::NumeroOuZero: p.AsFloat(TryStrToFloat(texto, numero) ? numero : 0); break;
    case TTipoCriterio::Data: p.AsDateTime(StrToDate(texto).DatePart()); break;
    case TTipoCriterio::Periodo: break;
    }
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject*)
{
    // The value as on leaving its field.
    if (!Word_Search->Text().trimmed().isEmpty()) Word_SearchExit(Word_Search);
    // The hourglass until the query is open, also on failure.
    vSelecao = false;
    struct Ampulheta {
        // Member initialisers run before the constructor's body, so the old cursor is read before
        // the hourglass replaces it.
        TCursor antes = Screen->Cursor();
        Ampulheta() { Screen->Cursor(crHourGlass); }
        ~Ampulheta() { Screen->Cursor(antes); }
    } ampulheta;
    // The designed statement and the screen's parameters.
    TQuery& q = Q_Titulo_Receber;
    q.Close();
    // Earlier opens replaced the "==" placeholders and the ordering in the text. Starting again
    // from sql_anterior brings the placeholders back, so an operator changed since then can be
    // pasted in.
    q.SQL.Text(sql_anterior);
    q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(Numero(DBLookupComboBox1->KeyValue()));
    q.ParamByName(QStringLiteral("CHAVE")).AsFloat(0);
    const auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q.ParamByName(QStringLiteral("ABERTO")).AsString(sn(cbAbertos));
    q.ParamByName(QStringLiteral("LIQUIDADO")).AsString(sn(cbLiquidados));
    q.ParamByName(QStringLiteral("VENCIDO")).AsString(sn(cbVencidos));
    // Grid mode unless the filter options are on.
    view_TituloReceber->DataController.DataModeController.GridMode = !cbOpcoesFiltragem->Checked();
    // Opening fires Q_Titulo_ReceberBeforeOpen, which reads the parameters set above; they have to
    // be in place by this point.
    q.Open();
}

// Replaces the company alone: the key and status parameters keep the values they had, and
// BeforeOpen chooses the stretches again.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TObject*)
{
    TQuery& q = Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(Numero(DBLookupComboBox1->KeyValue()));
    q.Open();
}

void TF_Titulo_Receber_Novo::cbCampoChange(TObject*)
{
    const bool periodo = cbCampo->Text() == kPeriodo;
    // A value typed for the previous field would not fit the new one, such as a name left over for
    // a date.
    Word_Search->Text(QString());
    Word_Search->Visible(!periodo);
    pnlPeriodo->Visible(periodo);
    if (periodo) {
        dtInicial->Date(DataServidor().DatePart());
        dtFinal->Date(DataServidor().DatePart());
    }
    cbOperador->Items().Assign(OperadoresDoCampo(cbCampo->Text()));
    // The first operator is "Contendo" for text, "=" for numbers and dates and "Entre" for the
    // period.
    cbOperador->ItemIndex(0);
}

void TF_Titulo_Receber_Novo::Word_SearchExit(TObject*)
{
    if (cbCampo->Text() == kBoletoGerado) Word_Search->Text(NormalizaBoletoGerado(Word_Search->Text()));
}

// Keeps at least one status ticked. Unticking Abertos as the last one ticks Liquidados; unticking
// either of the others as the last one ticks Abertos.
void TF_Titulo_Receber_Novo::CaixaStatusClick(TCheckBox* clicada)
{
    if (cbAbertos->Checked() || cbLiquidados->Checked() || cbVencidos->Checked()) return;
    (clicada == cbAbertos ? cbLiquidados : cbAbertos)->Checked(true);
}

namespace {
// Sets the Gerar mark of every row in turn, the save rules kept out by vSelecao.
void PercorreMarcas(TF_Titulo_Receber_Novo& tela, const std::function<int(int)>& novaMarca)
{
    TQuery& q = tela.Q_Titulo_Receber;
    if (!q.Active()) return;
    struct Selecao {
        bool& flag;
        explicit Selecao(bool& f) : flag(f) { flag = true; }
        ~Selecao() { flag = false; }
    } selecao(tela.vSelecao);
    q.DisableControls();
    // Its destructor turns the controls on again even if a post in the loop throws.
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(QStringLiteral("check")).AsFloat(novaMarca(int(NumeroCampo(q, QStringLiteral("check")))));
        q.Post();
    }
}
} // namespace

void TF_Titulo_Receber_Novo::MarcaTodos(int valor)
{
    PercorreMarcas(*this, [valor](int) { return valor; });
}

void TF_Titulo_Receber_Novo::InverteSelecao()
{
    // A mark of 1 becomes 0, and whatever else the row holds becomes 1.
    PercorreMarcas(*this, [](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_Titulo_Receber_Novo::view_TituloReceberSortingChanged(TObject*)
{
    const QString lista = view_TituloReceber->DataController.ServerSortText();
    if (lista.isEmpty()) return; // no column sorted any more: the previous order stays
    // Kept in the form, so later searches use the same order; the reopening below is what puts it
    // into the statement, through BeforeOpen.
    OrdenacaoCxGrid = lista;
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.Open();
}

TColor TF_Titulo_Receber_Novo::CorDaLinha(const TDataSet& titulo) const
{
    // A settled title is black whatever its due date. The rest compare whole days, so one due
    // yesterday is red and one due today is still blue.
    if (!titulo.FieldValues(QStringLiteral("DATA_BAIXA")).IsNull()) return clBlack;
    const TDateTime venc = titulo.FieldValues(QStringLiteral("DATA_VENCIMENTO")).ToDateTime();
    return venc.DatePart() < DataServidor().DatePart() ? clRed : clBlue;
}

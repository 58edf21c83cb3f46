/*
 * Composes a WHERE criterion and a sort order for a caller's query and returns the finished
 * statement. Filtro snapshots the query's parameters and fills the field lists, the buttons append
 * fragments to MemoWhere, and B_OKClick assembles and tests the result. The text in MemoWhere and
 * the values in CriterioParametros form a pair joined by marker names, so they have to be changed,
 * cleared and restored together. The caller's query is only read here; applying ResultCommand and
 * ParametersValues is left to the caller.
 */
#include "framework/bases/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoFiltroGlobal =
#include "framework/bases/C_FiltroGlobal.dfm.inc"
    ;
} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner)
{
    AplicaModeloTela(*this);
    MontaBarraFerramentasTela(*this);
    Query1 = std::make_unique<TQuery>(kDataBase);

    TFormBuilder(*this, QString::fromUtf8(kDescricaoFiltroGlobal), QStringLiteral("framework/bases/C_FiltroGlobal.dfm"))
        .BIND_MEMBER(B_OK)
        .BIND_MEMBER(B_Cancela)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabSheet2)
        .BIND_MEMBER(ListFieldWhere)
        .BIND_MEMBER(GroupBox1)
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(SpeedButton6)
        .BIND_MEMBER(SpeedButton14)
        .BIND_MEMBER(SpeedButton16)
        .BIND_MEMBER(SpeedButton13)
        .BIND_MEMBER(SpeedButton15)
        .BIND_MEMBER(SpeedButton9)
        .BIND_MEMBER(SpeedButton8)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(SpeedButton5)
        .BIND_MEMBER(SpeedButton7)
        .BIND_MEMBER(SpeedButton11)
        .BIND_MEMBER(SpeedButton10)
        .BIND_MEMBER(SpeedButton12)
        .BIND_MEMBER(MemoWhere)
        .BIND_MEMBER(B_Limpar)
        .BIND_MEMBER(B_Restaurar)
        .BIND_MEMBER(ListFieldOrder)
        .BIND_MEMBER(B_adiciona)
        .BIND_MEMBER(B_Remove)
        .BIND_MEMBER(ckDesc)
        .BIND_MEMBER(ListFieldOrderSelect);

    // The fragment is computed at click time, so the selected field and the typed value are those
    // of that moment.
    const auto op = [this](TSpeedButton* sb, std::function<QString()> trecho) {
        sb->OnClick = [this, trecho](TObject*) { Acrescenta(trecho()); };
    };
    op(SpeedButton3, [this] { return Expressao(QStringLiteral("Valor igual a"), QStringLiteral("=")); });
    op(SpeedButton6, [this] { return Expressao(QStringLiteral("Diferente de"), QStringLiteral("<>")); });
    op(SpeedButton14, [this] { return Expressao(QStringLiteral("Menor que"), QStringLiteral("<")); });
    op(SpeedButton16, [this] { return Expressao(QStringLiteral("Maior que"), QStringLiteral(">")); });
    op(SpeedButton13, [this] { return Expressao(QStringLiteral("Menor ou igual a"), QStringLiteral("<=")); });
    op(SpeedButton15, [this] { return Expressao(QStringLiteral("Maior ou igual a"), QStringLiteral(">=")); });
    op(SpeedButton9, [] { return QStringLiteral(" AND "); });
    op(SpeedButton8, [] { return QStringLiteral(" OR "); });
    op(SpeedButton4, [] { return QStringLiteral(" ( "); });
    op(SpeedButton5, [] { return QStringLiteral(" ) "); });
    op(SpeedButton7, [this] { return ExpressaoLike(1); });
    op(SpeedButton11, [this] { return ExpressaoLike(2); });
    op(SpeedButton10, [this] { return ExpressaoLike(3); });
    // Periodo appends its own text, so the empty string returned here makes Acrescenta do nothing.
    op(SpeedButton12, [this] { Periodo(); return QString(); });
    B_Limpar->OnClick = [this](TObject*) {
        MemoWhere->Lines().Clear();
        // The values go with the text. Numbering depends on this list's size, so the next value
        // typed is :pFiltro1 again.
        CriterioParametros.clear();
    };
    // Goes back to the text and values that Filtro saved when the dialog was prepared, not to the
    // state before the last click.
    B_Restaurar->OnClick = [this](TObject*) {
        MemoWhere->Text(StrWhere);
        CriterioParametros = criterioSalvo_;
    };

    B_adiciona->OnClick = [this](TObject* s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
    ListFieldOrder->OnDblClick = [this](TObject* s) { B_adicionaClick(s); };
    ListFieldOrderSelect->OnDblClick = [this](TObject* s) { B_RemoveClick(s); };
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::Acrescenta(const QString& trecho)
{
    // An empty fragment is how the operator functions report that nothing should be added, for
    // instance after an empty input.
    if (trecho.isEmpty()) return;
    MemoWhere->Text(MemoWhere->Text() + trecho);
}

QString TF_FiltroGlobal::CampoSelecionado() const
{
    const int i = ListFieldWhere->ItemIndex();
    // ItemIndex is negative when nothing is selected; callers recognise this by the empty name.
    return i >= 0 ? ListFieldWhere->Items()[i] : QString();
}

QString TF_FiltroGlobal::NovoParametro(const Variant& valor, TFieldType tipo)
{
    TParametroFiltro p;
    // The number is the list's size plus one: with two values stored, the next one is pFiltro3 and
    // the marker returned is :pFiltro3. Removing single entries from the list would break this
    // numbering.
    p.Nome = QStringLiteral("pFiltro%1").arg(CriterioParametros.size() + 1);
    p.Valor = valor;
    p.Tipo = tipo;
    CriterioParametros.push_back(p);
    return QLatin1Char(':') + p.Nome;
}

QString TF_FiltroGlobal::FormataValor(const QString& valor)
{
    // The type comes from the selected field in the caller's query. Without a query or a matching
    // field the value is treated as text.
    TField* campo = MTable ? MTable->FindField(CampoSelecionado()) : nullptr;
    const TFieldType tipo = campo ? campo->DataType() : ftString;
    switch (tipo) {
    case ftDate:
    case ftDateTime:
    case ftTimeStamp: {
        TDateTime d;
        if (!TryStrToDate(valor.trimmed(), d)) {
            // Recusa leaves by an exception, so no parameter is stored for an unreadable date and
            // the caller's fragment is never appended.
            Recusa(QString::fromUtf8("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        }
        // Only the date part is bound, with any time of day dropped.
        return NovoParametro(Variant(d.DatePart()), ftDate);
    }
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftLargeint:
    case ftAutoInc: {
        // A number goes as a number; anything else goes as typed, bound as text, and the
        // test statement of OK says whether the database takes it.
        double n = 0;
        if (!TryStrToFloat(valor.trimmed(), n)) return NovoParametro(Variant(valor), ftString);
        return NovoParametro(Variant(n), ftFloat);
    }
    default:
        return NovoParametro(Variant(valor), ftString);
    }
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString valor = InputBox(titulo, titulo, QString());
    if (CampoSelecionado().isEmpty()) {
        MessageDlg(QString::fromUtf8("Selecione um campo disponível!"), mtError, mbOK, 0);
        return QString();
    }
    // An empty input ends here, before FormataValor, so it stores no parameter. With 10 typed for
    // the >= button, the fragment is the quoted field, >= and :pFiltro1.
    if (valor.isEmpty()) return QString();
    return QStringLiteral(" ") + AspasCampo(CampoSelecionado()) + QStringLiteral(" ") + operador.trimmed() +
           QStringLiteral(" ") + FormataValor(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    // Here the field is checked before the prompt, and a missing one raises an exception instead
    // of showing a message and returning.
    if (CampoSelecionado().isEmpty()) throw Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1 ? QStringLiteral("Iniciado por") : opcao == 2 ? QStringLiteral("Contendo")
                                                                                     : QStringLiteral("Finalizado por");
    const QString valor = InputBox(titulo, titulo, QString()).trimmed();
    if (valor.isEmpty()) return QString();
    // The wildcards go into the bound value, not into the statement. For AB the options 1, 2 and 3
    // give AB%, %AB% and %AB.
    const QString padrao = opcao == 1 ? valor + QLatin1Char('%')
                           : opcao == 2 ? QLatin1Char('%') + valor + QLatin1Char('%')
                                        : QLatin1Char('%') + valor;
    // The pattern is bound as text whatever the field's type, since a value such as 12% could not
    // be converted to a number.
    return QStringLiteral(" ") + AspasCampo(CampoSelecionado()) + QStringLiteral(" like ") + NovoParametro(Variant(padrao), ftString);
}

void TF_FiltroGlobal::Periodo()
{
    if (CampoSelecionado().isEmpty()) {
        MessageDlg(QString::fromUtf8("Selecione um campo disponível!"), mtError, mbOK, 0);
        return;
    }
    // Two separate statements fix the numbering, giving BETWEEN :pFiltro1 AND :pFiltro2 on an
    // empty criterion. If either value is refused, the exception skips Acrescenta and the
    // criterion text stays unchanged.
    const QString inicial = FormataValor(InputBox(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"), QString()));
    const QString final_ = FormataValor(InputBox(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), QString()));
    Acrescenta(QStringLiteral(" ") + AspasCampo(CampoSelecionado()) + QStringLiteral(" BETWEEN ") + inicial +
               QStringLiteral(" AND ") + final_);
}

void TF_FiltroGlobal::B_adicionaClick(TObject*)
{
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const QString campo = ListFieldOrder->Items()[i];
    ListFieldOrderSelect->Items().Add(ckDesc->Checked() ? campo + QStringLiteral(" desc") : campo);
    // The field leaves the available list when chosen, so it cannot be added to the sort order
    // twice.
    ListFieldOrder->Items().Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*)
{
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QString campo = ListFieldOrderSelect->Items()[i];
    // Removes the five characters of the direction suffix, so the field returns to the available
    // list under its plain name.
    if (campo.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) campo.chop(5);
    ListFieldOrder->Items().Add(campo);
    ListFieldOrderSelect->Items().Delete(i);
}

QString TF_FiltroGlobal::Filtro(TQuery& MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.ParamCount(); ++i) {
        const TParam& p = MainTable.Params[i];
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());
    // B_OKClick restarts from this copy on every attempt; without it, a second OK after a failed
    // test would append the criterion's values twice.
    originais_ = ParametersValues;
    criterioSalvo_ = CriterioParametros;

    const QStringList campos = MainTable.FieldNames();
    ListFieldWhere->Items().Clear();
    ListFieldOrder->Items().Clear();
    const TStrings& escolhidos = ListFieldOrderSelect->Items();
    for (const QString& c : campos) {
        ListFieldWhere->Items().Add(c);
        // Fields already in the sort list, with or without the direction suffix, are kept out of
        // the available list.
        if (escolhidos.IndexOf(c) < 0 && escolhidos.IndexOf(c + QStringLiteral(" desc")) < 0) ListFieldOrder->Items().Add(c);
    }
    StrWhere = MemoWhere->Text();

    if (Oculto) {
        try {
            // The hidden run uses the same OK action, so a stored criterion is tested again before
            // its statement is returned.
            B_OKClick(nullptr);
        } catch (const EAbort&) {
            // The failure was shown; the query keeps its statement.
        }
        // A criterion the test rejected must not reach the screen's query.
        return testeFalhou_ ? MainTable.SQL.Text() : ResultCommand;
    }
    // Anything but OK returns the query's present text, so a caller that assigns the result
    // changes nothing on cancel.
    return ShowModal() == mrOk ? ResultCommand : MainTable.SQL.Text();
}

void TF_FiltroGlobal::B_OKClick(TObject*)
{
    testeFalhou_ = false;
    const QString memo = MemoWhere->Text();
    const bool temMemo = !memo.trimmed().isEmpty(), temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    QString c;
    // The parentheses keep an OR in the criterion from escaping the extra condition: A OR B with
    // extra C becomes (A OR B) AND (C), whereas without them AND would bind first.
    if (temMemo && temExtra) c = QStringLiteral("(") + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + QStringLiteral(")");
    else if (temMemo) c = QStringLiteral("(") + memo + QStringLiteral(")");
    else if (temExtra) c = QStringLiteral("(") + CONDICAO_EXTRA + QStringLiteral(")");

    QString o;
    if (ListFieldOrderSelect->Items().Count() > 0) {
        o = ListFieldOrderSelect->Items().CommaText().trimmed();
        // CommaText quotes an item that contains a space, so a descending NOME arrives as "NOME
        // desc". Moving the closing quote gives "NOME" desc, which leaves the direction outside
        // the identifier.
        o.replace(QStringLiteral(" desc\""), QStringLiteral("\" desc"), Qt::CaseInsensitive);
    }
    // Wrapping the statement as a subquery lets the criterion and the sort use its result columns,
    // whatever joins or conditions it has inside.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    const QString where = c.isEmpty() ? QString() : QStringLiteral(" where ") + c.trimmed();
    const QString ordem = o.isEmpty() ? QString() : QStringLiteral("/* Clausula ORDER BY */") + QStringLiteral(" order by ") + o;
    ResultCommand = base + where + ordem;
    // The test must carry the same criterion and sort as the real statement, while the false
    // condition keeps it from returning rows. An empty criterion has no WHERE to extend, so it
    // gets one of its own.
    const QString teste = base + (c.isEmpty() ? QStringLiteral(" where 1 = 0") : where + QStringLiteral(" and 1 = 0")) + ordem;
    ParametersValues = originais_;
    // The criterion's values are added only when its text is present; with the extra condition
    // alone, its markers are not in the statement.
    if (temMemo) ParametersValues.insert(ParametersValues.end(), CriterioParametros.begin(), CriterioParametros.end());
    ParametersCount = static_cast<int>(ParametersValues.size());

    try {
        Query1->Close();
        Query1->SQL.Text(teste);
        for (const TParametroFiltro& p : ParametersValues) {
            // Values are matched by name, and a parameter that the statement does not mention is
            // skipped.
            if (TParam* alvo = Query1->FindParam(p.Nome)) {
                alvo->Value(p.Valor);
                alvo->DataType(p.Tipo);
            }
        }
        Query1->Open();
        Query1->Close();
    } catch (const std::exception& e) {
        Query1->Close();
        // The flag must be set before Recusa, which does not return. Filtro reads it after a
        // hidden run to choose the old text.
        testeFalhou_ = true;
        Recusa(QString::fromUtf8("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
               QString::fromUtf8(e.what()));
    }
    // Reached only after the test has opened, so a failed criterion leaves the dialog up for
    // correction.
    ModalResult(mrOk);
}

/*
 * Turns rows of a criteria grid into the WHERE section of a query and reopens that query with it.
 * The grid edits a memory table whose events supply defaults and lock the value columns that an
 * operator does not use. Filtro shows the dialog, cuts the previous filter out of the statement by
 * its marker comments, writes one condition per row with bound values and tries the result on
 * QryTeste. The caller's query is changed only after that trial opens, and OK tells the caller
 * whether it was.
 */
#include "framework/bases/C_FiltroGlobal2.h"
#include "platform/core/Format.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoFiltroGlobal2 =
#include "framework/bases/C_FiltroGlobal2.dfm.inc"
    ;
} // namespace

std::unique_ptr<TMemTable> CriaTabelaCriterios()
{
    // The dialog and TF_EntryGrid5 both create their criteria table here, which keeps the two
    // layouts aligned for the copy by position between them. A change in field order affects that
    // copy.
    auto t = std::make_unique<TMemTable>();
    t->FieldDefs.Add(QStringLiteral("CONECTOR"), ftString, 2);
    t->FieldDefs.Add(QStringLiteral("CAMPO"), ftString, 30);
    t->FieldDefs.Add(QStringLiteral("OPERADOR"), ftString, 15);
    t->FieldDefs.Add(QStringLiteral("VALOR1"), ftString, 40);
    t->FieldDefs.Add(QStringLiteral("VALOR2"), ftString, 40);
    t->CreateDataSet();
    return t;
}

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner)
{
    AplicaModeloTela(*this);
    MontaBarraFerramentasTela(*this);
    QryTeste = std::make_unique<TQuery>(kDataBase);

    Q_Criterio = CriaTabelaCriterios();
    Q_Criterio->Open();
    Q_Criterio->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("CONECTOR")).AsString(QStringLiteral("E"));
        d->FieldByName(QStringLiteral("OPERADOR")).AsString(QStringLiteral("IGUAL"));
        // CampoDefault is read when the row is created, so it is the first field of the query that
        // Filtro was last given.
        if (d->FieldByName(QStringLiteral("CAMPO")).AsString().isEmpty())
            d->FieldByName(QStringLiteral("CAMPO")).AsString(CampoDefault);
    };
    Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).OnChange = [this](TField* f) {
        const QString op = f->AsString();
        // Values that the new operator cannot use are dropped. Going from ENTRE with 10 and 20 to
        // IGUAL keeps 10 and clears 20; going to NULO clears both.
        if (op == QLatin1String("NULO")) Q_Criterio->FieldByName(QStringLiteral("VALOR1")).Clear();
        if (op != QLatin1String("ENTRE")) Q_Criterio->FieldByName(QStringLiteral("VALOR2")).Clear();
        AjustaValores();
    };
    // Another row may hold another operator, so the locks on the value columns are worked out
    // again after each move.
    Q_Criterio->AfterScroll = [this](TDataSet*) { AjustaValores(); };
    DS_Criterio = std::make_unique<TDataSource>(Q_Criterio.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFiltroGlobal2), QStringLiteral("framework/bases/C_FiltroGlobal2.dfm"),
                 {{QStringLiteral("DS_Criterio"), DS_Criterio.get()}})
        .BIND_MEMBER(B_OK)
        .BIND_MEMBER(B_Cancela)
        .BIND_MEMBER(Grade_Criterio)
        .BIND_MEMBER(DBNavigator1)
        .BIND_MEMBER(nbInsert)
        .BIND_MEMBER(nbDelete);
    Grade_Criterio->OnColEnter = [this](TObject*) { AjustaValores(); };
    nbInsert->OnClick = [this](TObject*) {
        // A row still being edited is stored before the new one is started.
        if (EmEdicao(Q_Criterio.get())) Q_Criterio->Post();
        Q_Criterio->Insert();
    };
    nbDelete->OnClick = [this](TObject*) {
        // A row not yet posted is not in the table, so it is cancelled and not deleted. On an
        // empty table the button does nothing.
        if (Q_Criterio->State() == dsInsert) Q_Criterio->Cancel();
        else if (!Q_Criterio->IsEmpty()) Q_Criterio->Delete();
    };
    B_OK->OnClick = [this](TObject*) {
        // The order matters: leaving the control brings its text into the field, Post stores the
        // row, and only then does the dialog end. Otherwise Filtro could miss the last thing
        // typed.
        ActiveControl(nullptr);
        if (EmEdicao(Q_Criterio.get())) Q_Criterio->Post();
        ModalResult(mrOk);
    };
    B_Cancela->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

void TF_FiltroGlobal2::AjustaValores()
{
    // The table's events are attached before the form builder binds the grid, so a call can come
    // while there is no grid to adjust.
    if (!Grade_Criterio) return;
    const QString op = Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
    TColumn* coluna = nullptr;
    for (int i = 0; i < Grade_Criterio->Columns.Count(); ++i) {
        TColumn* c = Grade_Criterio->Columns[i];
        // VALOR1 is locked only for NULO, and VALOR2 is open only for ENTRE. These are the same
        // conditions under which the operator's change handler clears them.
        if (c->FieldName() == QLatin1String("VALOR1")) c->ReadOnly = op == QLatin1String("NULO");
        if (c->FieldName() == QLatin1String("VALOR2")) c->ReadOnly = op != QLatin1String("ENTRE");
        if (i == Grade_Criterio->SelectedIndex()) coluna = c;
    }
    const bool bloqueada = coluna && (coluna->FieldName() == QLatin1String("VALOR1")
                                      || coluna->FieldName() == QLatin1String("VALOR2")) && coluna->ReadOnly;
    Grade_Criterio->Cursor(bloqueada ? crNo : crDefault);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The data source and its table are destroyed right after this body, so the grid has to let go
    // of them first.
    Grade_Criterio->DataSource(nullptr);
}

bool TF_FiltroGlobal2::Converte(TField* campo, const QString& texto, Variant& valor, TFieldType& tipo,
                                bool& dataInvalida) const
{
    const QString v = texto.trimmed();
    const QString classe = campo ? QString::fromLatin1(campo->ClassName()) : QString();
    // A refused date sets dataInvalida as well as returning false, which lets Filtro show the date
    // format instead of the general error.
    if (classe == QLatin1String("TDateTimeField")) {
        TDateTime d;
        if (!TryStrToDate(v, d)) {
            dataInvalida = true;
            return false;
        }
        valor = Variant(d);
        tipo = ftDateTime;
        return true;
    }
    // Covers any field class derived from TNumericField. Text that is not a number returns false
    // without touching dataInvalida.
    if (campo && campo->InheritsFrom(QStringLiteral("TNumericField"))) {
        try {
            valor = Variant(StrToFloat(v));
        } catch (const std::exception&) {
            return false;
        }
        tipo = ftFloat;
        return true;
    }
    // Other field types, and a name the query does not know, are compared as text.
    valor = Variant(v);
    tipo = ftString;
    return true;
}

void TF_FiltroGlobal2::AplicaParametros(TQuery& q, const std::vector<Parametro>& originais,
                                        const std::vector<Parametro>& filtro) const
{
    // The criterion's values go second on purpose. A query filtered before still has its old
    // pFiltro1 among the originals: with 10 there and 25 in the new criterion, the later
    // assignment leaves 25. Names that the new statement no longer has are skipped.
    for (const auto* lista : {&originais, &filtro})
        for (const Parametro& p : *lista)
            if (TParam* alvo = q.FindParam(p.Nome)) {
                alvo->DataType(p.Tipo);
                alvo->Value(p.Valor);
            }
}

void TF_FiltroGlobal2::Filtro(TQuery& MTable)
{
    Campos = MTable.FieldNames();
    CampoDefault = Campos.isEmpty() ? QString() : Campos.first();
    for (int i = 0; i < Grade_Criterio->Columns.Count(); ++i)
        if (Grade_Criterio->Columns[i]->FieldName() == QLatin1String("CAMPO")) Grade_Criterio->Columns[i]->PickList.Assign(Campos);
    ParametersValues.clear();
    // The query's own parameters go back by name: the criteria add parameters of their own.
    std::vector<Parametro> originais;
    for (int i = 0; i < MTable.ParamCount(); ++i) {
        ParametersValues.push_back(MTable.Params[i].Value());
        originais.push_back({MTable.Params[i].Name(), MTable.Params[i].Value(), MTable.Params[i].DataType()});
    }
    QStringList s = MTable.SQL.Lines();
    // Reset before the dialog, so a cancel, a refused date and a failed trial all leave it false.
    OK = false;
    if (ShowModal() != mrOk) {
        ParametersValues.clear();
        return;
    }

    static const QString kWhere = QStringLiteral("/* Clausula WHERE */");
    static const QString kOrdem = QStringLiteral("/* Clausula ORDER BY */");
    auto ultima = [&](const QString& marca) {
        for (int i = s.size() - 1; i > 0; --i)
            if (s[i].contains(marca)) return i;
        return -1;
    };
    QStringList t;
    const int ordem = ultima(kOrdem);
    if (ordem > 0) {
        t = s.mid(ordem);
        s = s.mid(0, ordem);
    }
    const int where = ultima(kWhere);
    if (where > 0) s = s.mid(0, where);

    std::vector<Parametro> filtro;
    bool primeira = true;
    // Adds one value to the criterion and returns its marker. A failed conversion still adds an
    // entry, but it clears ok, so the statement being built is not used.
    auto novoParametro = [&](TField* campo, const QString& texto, bool comoTexto, bool& ok, bool& dataInvalida) {
        Parametro p;
        p.Nome = QStringLiteral("pFiltro%1").arg(filtro.size() + 1);
        if (comoTexto) {
            p.Valor = Variant(texto);
            p.Tipo = ftString;
        } else if (!Converte(campo, texto, p.Valor, p.Tipo, dataInvalida)) {
            ok = false;
        }
        filtro.push_back(p);
        return QLatin1Char(':') + p.Nome;
    };
    bool ok = true, dataInvalida = false;
    // Stops after the first row that cannot be translated, since one bad row rejects the whole
    // filter.
    for (Q_Criterio->First(); !Q_Criterio->Eof() && ok; Q_Criterio->Next()) {
        const QString nomeCampo = Q_Criterio->FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
        const QString op = Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
        const QString v1 = Q_Criterio->FieldByName(QStringLiteral("VALOR1")).AsString().trimmed();
        const QString v2 = Q_Criterio->FieldByName(QStringLiteral("VALOR2")).AsString().trimmed();
        TField* campo = MTable.FindField(nomeCampo);
        QString sqlOp, valor;
        if (op == QLatin1String("IGUAL")) sqlOp = QStringLiteral("=");
        else if (op == QLatin1String("DIFERENTE")) sqlOp = QStringLiteral("<>");
        else if (op == QLatin1String("MAIOR")) sqlOp = QStringLiteral(">");
        else if (op == QLatin1String("MAIOR IGUAL")) sqlOp = QStringLiteral(">=");
        else if (op == QLatin1String("MENOR")) sqlOp = QStringLiteral("<");
        else if (op == QLatin1String("MENOR IGUAL")) sqlOp = QStringLiteral("<=");
        // The comparison operators share this branch; an empty sqlOp means that the operator needs
        // its own form below.
        if (!sqlOp.isEmpty()) {
            valor = novoParametro(campo, v1, false, ok, dataInvalida);
        } else if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") || op == QLatin1String("CONTENDO")) {
            sqlOp = QStringLiteral("LIKE");
            const QString padrao = op == QLatin1String("INICIADO") ? v1 + QLatin1Char('%')
                                   : op == QLatin1String("FINALIZADO") ? QLatin1Char('%') + v1
                                                                        : QLatin1Char('%') + v1 + QLatin1Char('%');
            // The pattern skips conversion and is bound as text, because 12% would fail as a
            // number even on a numeric field.
            valor = novoParametro(campo, padrao, true, ok, dataInvalida);
        } else if (op == QLatin1String("ENTRE")) {
            sqlOp = QStringLiteral("BETWEEN");
            valor = novoParametro(campo, v1, false, ok, dataInvalida);
            // The second marker is made in its own statement, so the lower limit gets the lower
            // number: :pFiltro1 AND :pFiltro2.
            valor += QStringLiteral(" AND ") + novoParametro(campo, v2, false, ok, dataInvalida);
        } else if (op == QLatin1String("DENTRO")) {
            // Each item of the typed list becomes a parameter of its own.
            sqlOp = QStringLiteral("IN");
            QStringList itens;
            for (QString item : v1.split(QLatin1Char(','))) {
                item = item.trimmed();
                // Typed quotes are removed because the items are bound, not written into the
                // statement. The list 'A','B''C' gives the values A and B'C and the text
                // (:pFiltro1, :pFiltro2).
                if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
                    item = item.mid(1, item.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
                itens << novoParametro(campo, item, false, ok, dataInvalida);
            }
            valor = QStringLiteral("(") + itens.join(QStringLiteral(", ")) + QStringLiteral(")");
        } else if (op == QLatin1String("NULO")) {
            // This operator takes no value, so valor stays empty and no parameter is added.
            sqlOp = QStringLiteral("IS NULL");
        } else {
            ok = false;
        }
        QString conector;
        if (primeira) {
            // The marker gets a line of its own because the next call finds and cuts the filter by
            // it. The first row's connector is ignored, as nothing stands before it.
            s << kWhere << QStringLiteral("WHERE ");
            primeira = false;
        } else {
            conector = Q_Criterio->FieldByName(QStringLiteral("CONECTOR")).AsString().trimmed() == QLatin1String("OU")
                           ? QStringLiteral("OR")
                           : QStringLiteral("AND");
        }
        s << conector + QStringLiteral("  ") + AspasCampo(nomeCampo) + QStringLiteral(" ") + sqlOp + QStringLiteral(" ") + valor;
    }
    // Checked before the general error so that the user sees only the message about the date
    // format.
    if (dataInvalida) {
        MessageDlg(QString::fromUtf8("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), mtError, mbOK, 0);
        ParametersValues.clear();
        return;
    }

    bool valido = ok;
    if (valido) {
        try {
            QryTeste->Close();
            QStringList teste = s;
            // With no criteria rows there is no WHERE yet, so the trial brings its own. The sort
            // lines in t are not part of the trial.
            teste << (primeira ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
            QryTeste->SQL.Assign(teste);
            AplicaParametros(*QryTeste, originais, filtro);
            QryTeste->Open();
        } catch (const std::exception&) {
            valido = false;
        }
        QryTeste->Close();
    }
    if (valido) {
        // First change to the caller's query. With no criteria rows, s holds no WHERE section and
        // this step removes the earlier filter.
        MTable.Close();
        MTable.SQL.Assign(s + t);
        // Parameters are looked up by name in the new statement, so they can be filled only after
        // its text is assigned, and before it opens.
        AplicaParametros(MTable, originais, filtro);
        MTable.Open();
        // Set last, so an exception from opening the query leaves it false.
        OK = true;
    } else {
        MessageDlg(QString::fromUtf8("Erro no Critério de Seleção!"), mtError, mbOK, 0);
    }
    ParametersValues.clear();
}

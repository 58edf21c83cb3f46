/*
 * Edits one tax line of a purchase invoice in a dialog bound to MainTable, and builds the SQL that
 * decides which tax types and retention codes the line may take. FormShow attaches the data
 * source, loads the type's rules through DBEdit4Exit and then sets what may be typed from the
 * invoice's status and the row's state. Both search buttons write the pick into the row and call
 * the matching exit handler, so picked and typed codes pass the same checks. A refusal through
 * Recusa leaves by exception. The value follows base and rate through CalculaValor until the check
 * box marks it as typed by hand.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace nesd = NotaEntradaSubDialogos;

TFormSlot<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

namespace NotaEntradaOutraTributacaoSQL {

// ICMS and IPI are the tax grid's on a freight invoice; on any other PIS, COFINS, ICMS-ST and
// ISS are too.
QString ExclusaoFrete()
{
    // The flag selects one half of the condition: with :frete = 1 type 3 is kept, with :frete = 0
    // it is dropped. A null flag would satisfy neither half and give no rows, which is why the
    // dialog passes it through Numero. The fragment needs the alias T and an open WHERE. Both tax
    // type statements append it, so the list and the check of a typed code leave out the same
    // types.
    return QStringLiteral("   AND ((:frete <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2)) OR (:frete = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))\n");
}

// Lists entry taxes linked to the country that are open to all categories or linked to the
// invoice's own. A null PERMITIR_TODAS_CATEGORIAS counts as 1, open to all.
QString PesquisaTipoImposto()
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n"
               "  FROM NORVA_FIS.TIPO_IMPOSTO T, NORVA_FIS.PAIS P, NORVA_FIS.PAIS_TIPO_IMPOSTO PT\n"
               " WHERE T.ENTRADA = 1 AND P.CODIGO_PAIS = :codigo_pais AND PT.ID_PAIS = P.ID_PAIS AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
               "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
               "        OR EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC\n"
               "                    WHERE TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND TC.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria))\n") +
           ExclusaoFrete() + QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO");
}

// The category link comes back as the column POSSUI_CATEGORIA instead of filtering the rows.
// DBEdit4Exit can so tell a type not allowed for the category, which it refuses with a message,
// from a code that gives no row.
QString TipoImposto()
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF, T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,\n"
               "       NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,\n"
               "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC WHERE TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
               "                            AND TC.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria) THEN 1 ELSE 0 END POSSUI_CATEGORIA\n"
               "  FROM NORVA_FIS.TIPO_IMPOSTO T\n"
               " WHERE T.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto\n") +
           ExclusaoFrete();
}

// The permitted pairs of tax and retention code come from TIPO_IMPOSTO_RET_PERMITIDO, so a tax
// without a pair there gives an empty list.
QString PesquisaCodigoRetencao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ TRI.CODIGO_RETENCAO \"Código Retenção\", TRI.DESCRICAO \"Descrição\"\n"
        "  FROM NORVA_FIS.TIPO_RETENCAO_IRRF TRI, NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP\n"
        " WHERE TIRP.ID_TIPO_RETENCAO_IRRF = TRI.ID_TIPO_RETENCAO_IRRF AND TIRP.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto\n"
        " ORDER BY TRI.CODIGO_RETENCAO");
}

// Uses the same join as the search, narrowed to one code. No row means that the code does not
// exist or is not permitted for this tax; DBEdit5Exit has one message for both.
QString CodigoRetencao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ TRI.DESCRICAO FROM NORVA_FIS.TIPO_RETENCAO_IRRF TRI, NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP\n"
        " WHERE TRI.CODIGO_RETENCAO = :codigo_retencao AND TIRP.ID_TIPO_RETENCAO_IRRF = TRI.ID_TIPO_RETENCAO_IRRF\n"
        "   AND TIRP.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto");
}

} // namespace NotaEntradaOutraTributacaoSQL

namespace {
// The form's description is compiled in as text: the included file has to expand to a string
// literal, which the constructor decodes as UTF-8.
const char* const kDescricaoNotaEntradaDetalheOutraTributacaoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.dfm.inc"
    ;
// A value typed by hand shows light yellow.
constexpr TColor kCorValorManual = static_cast<TColor>(0x80FFFF);
} // namespace

// The order matters. The data source is named and handed to the builder under that name, the
// builder fills the control pointers, which are null until then, and only afterwards can the
// handlers be hung on them. DoCreate comes last, with controls and handlers in place.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Outra_Tributacao.Name(QStringLiteral("DS_Outra_Tributacao"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheOutraTributacaoNovo),
                 QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.dfm"),
                 {{QStringLiteral("DS_Outra_Tributacao"), &DS_Outra_Tributacao}})
        .BIND_MEMBER(DBEdit4).BIND_MEMBER(b_imposto).BIND_MEMBER(DBText1).BIND_MEMBER(PanelCodigoRetencao).BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(b_CodigoRetencao).BIND_MEMBER(DBText2).BIND_MEMBER(DBEdit1).BIND_MEMBER(DBEdit2).BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(chkLiberadoImposto);
    DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    DBEdit5->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit5KeyDown(s, k, sh); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
    b_CodigoRetencao->OnClick = [this](TObject* s) { b_CodigoRetencaoClick(s); };
    chkLiberadoImposto->OnClick = [this](TObject* s) { chkLiberadoImpostoClick(s); };
    FirstTabField = DBEdit4;
    DoCreate();
}

// Called at this level because by the time the base destructor runs, this class's own members, the
// data source among them, are already destroyed.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() { BeforeDestruction(); }

// Looks at the invoice's SITUACAO, not at the tax line. Any other status, an empty one included,
// counts as open for editing.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::NotaEncerrada() const
{
    const QString s = nesd::CampoNota("SITUACAO").AsString();
    return s == QLatin1String("F") || s == QLatin1String("C");
}

// Prepares the dialog for the current row. DBEdit4Exit has to run before the controls are enabled
// or locked, because it opens and closes the rate field by itself and the invoice's status must
// have the last word.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TObject* Sender)
{
    // Attached at each show, before the base screen's, so that the controls follow the table
    // MainTable holds at that moment.
    DS_Outra_Tributacao.DataSet(MainTable);
    // The first field and the base screen's show.
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    TQuery& t = *MainTable;
    // The box shows whether the line's value was typed by hand.
    const TNotifyEvent clique = chkLiberadoImposto->OnClick;
    // Setting Checked can fire OnClick, and on a row being edited that handler writes the flag and
    // may recompute the value. It is detached while the box is loaded and run on purpose at the
    // end of the show.
    chkLiberadoImposto->OnClick = nullptr;
    chkLiberadoImposto->Checked(nesd::NumeroCampo(&t, "LIBERADO_IMPOSTO_CREDITADO") == 1);
    chkLiberadoImposto->OnClick = clique;
    // The type's name and retention panel. A refusal ends the show here; the dialog stays
    // open on the line so that the user can cancel it.
    if (nesd::NumeroCampo(&t, "CODIGO_TIPO_IMPOSTO") > 0) {
        try {
            DBEdit4Exit(DBEdit4);
        } catch (const EAbort&) {
            return;
        }
    }
    // A closed invoice's row is only shown.
    const bool encerrada = NotaEncerrada();
    for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->Enabled(!encerrada);
    B_Novo->Enabled(!encerrada);
    B_Grava->Enabled(!encerrada);
    if (encerrada) {
        for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
            e->Enabled(false);
            e->Color(clMenu);
        }
        b_imposto->Enabled(false);
        b_CodigoRetencao->Enabled(false);
        chkLiberadoImposto->Enabled(false);
    } else {
        for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) {
            e->Enabled(true);
            e->Color(clWindow);
        }
        chkLiberadoImposto->Enabled(true);
        // The type and its retention code are open only while the line is being inserted; on an
        // existing line they are shown greyed.
        const bool inserindo = t.State() == dsInsert;
        for (TDBEdit* e : {DBEdit4, DBEdit5}) {
            e->Enabled(inserindo);
            e->Color(inserindo ? clWindow : clMenu);
        }
        b_imposto->Enabled(inserindo);
        b_CodigoRetencao->Enabled(inserindo);
        // The loop above has just opened the rate field again, undoing what DBEdit4Exit did for a
        // fixed-rate type, so on an existing line it is locked once more. The "F" is read from the
        // row's own copy of the rate kind.
        if (!inserindo && t.FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).AsString() == QLatin1String("F")) {
            DBEdit2->Enabled(false);
            DBEdit2->Color(clMenu);
        }
    }
    // The focus.
    if (DBEdit4->CanFocus())
        FocaSeVisivel(DBEdit4);
    else
        FocaSeVisivel(DBEdit1);
    // The base and rate as shown.
    baseCalculo_Old = nesd::NumeroCampo(&t, "BASE_CALCULO");
    // Base and rate are the points of comparison for DBEdit1Exit and DBEdit2Exit. Left at 0, they
    // would make the first visit to an unchanged base of 1000 look like a change and untick a
    // value typed by hand.
    aliquota_Old = nesd::NumeroCampo(&t, "ALIQUOTA");
    baseCalculo_New = aliquota_New = 0;
    // Gives the value field its read-only state and colour from the box. It returns at once unless
    // the row is being inserted or edited.
    chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) { nesd::F3(Key, b_imposto); }
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) { nesd::F3(Key, b_CodigoRetencao); }

// The country is taken from the parameter of MainTable's own query. Without that parameter a null
// is bound, which equals no country, and the list is empty.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TObject*)
{
    if (!MainTable) return;
    const QString sql = NotaEntradaOutraTributacaoSQL::PesquisaTipoImposto();
    const TParam* pais = MainTable->Params.FindParam(QStringLiteral("codigo_pais"));
    const Variant escolhido =
        AbrePesquisaGlobal(sql, 1, false,
                           {{QStringLiteral("codigo_pais"), pais ? pais->Value() : Variant(Null)},
                            {QStringLiteral("categoria"), nesd::CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                            {QStringLiteral("frete"), Variant(nesd::Numero(nesd::CampoNota("EH_FRETE").Value()))}});
    if (escolhido.IsNullOrEmpty()) return;
    // A field can be assigned only while its row is being inserted or edited, so a row that is
    // just shown is put into edit first.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("codigo_tipo_imposto")).Value(escolhido);
    // Writing the field from code does not leave the control, so the exit handler is called by
    // hand to load the name, rate and retention panel.
    DBEdit4Exit(DBEdit4);
}

// The list depends on the tax type already in the row; with none, the null matches no pair and
// nothing is offered.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TObject*)
{
    if (!MainTable) return;
    const Variant escolhido = AbrePesquisaGlobal(NotaEntradaOutraTributacaoSQL::PesquisaCodigoRetencao(), 1, false,
                                                 {{QStringLiteral("codigo_tipo_imposto"), MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()}});
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("codigo_retencao")).Value(escolhido);
    DBEdit5Exit(DBEdit5);
}

// Applies the rules of the row's tax type, whether the code was typed, picked or only loaded by
// FormShow. On a row that is merely shown it sets the controls and the focus but writes no field,
// hence the tests of editando.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TObject*)
{
    if (!MainTable) return;
    TQuery& t = *MainTable;
    const bool editando = EmEdicao(&t);
    // The tax kind.
    auto tipo = Consulta(NotaEntradaOutraTributacaoSQL::TipoImposto(),
                         {{"codigo_tipo_imposto", t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()},
                          {"categoria", nesd::CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                          {"frete", Variant(nesd::Numero(nesd::CampoNota("EH_FRETE").Value()))}});
    const bool achou = !tipo->IsEmpty();
    if (achou) {
        // Its name and rate.
        if (editando) t.FieldByName(QStringLiteral("nome_imposto")).Value(tipo->FieldByName(QStringLiteral("DESCRICAO")).Value());
        // Refused only when both are 0: the type is restricted to certain categories and the
        // invoice's is not among them. The exception leaves the rate and the retention panel
        // untouched.
        if (nesd::NumeroCampo(tipo.get(), "PERMITIR_TODAS_CATEGORIAS") == 0 && nesd::NumeroCampo(tipo.get(), "POSSUI_CATEGORIA") == 0)
            Recusa(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!"),
                   mtWarning, DBEdit4);
        // A rate that is not fixed may be keyed.
        const bool fixa = tipo->FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).AsString() == QLatin1String("F");
        if (!fixa) {
            // FormShow also comes through here for a closed invoice, whose rate field must not be
            // opened.
            if (!NotaEncerrada()) {
                DBEdit2->Enabled(true);
                DBEdit2->Color(clWindow);
            }
        } else {
            DBEdit2->Enabled(false);
            DBEdit2->Color(clMenu);
            if (editando) t.FieldByName(QStringLiteral("ALIQUOTA")).Value(tipo->FieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO")).Value());
        }
        // The row keeps the rate kind because FormShow reads it there to lock the rate of an
        // existing line.
        if (editando) t.FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).Value(tipo->FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).Value());
    }
    // The retention code for a DIRF tax only.
    if (!achou || nesd::NumeroCampo(tipo.get(), "INCLUIR_DIRF") != 1) {
        PanelCodigoRetencao->Visible(false);
        if (editando) {
            // A code left over from a former type would otherwise stay in the row, out of sight
            // behind the hidden panel.
            t.FieldByName(QStringLiteral("CODIGO_RETENCAO")).Clear();
            t.FieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO")).Clear();
        }
        if (DBEdit1->CanFocus()) FocaSeVisivel(DBEdit1);
    } else {
        PanelCodigoRetencao->Visible(true);
        if (DBEdit5->CanFocus()) FocaSeVisivel(DBEdit5);
    }
}

// Once the field is left, a retention code is compulsory: null and 0 are refused before any query
// runs. A code that passes brings its description into the row and sends the focus to the base.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TObject*)
{
    if (!MainTable) return;
    TQuery& t = *MainTable;
    if (nesd::NumeroCampo(&t, "CODIGO_RETENCAO") <= 0)
        Recusa(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."), mtWarning, DBEdit5);
    auto r = Consulta(NotaEntradaOutraTributacaoSQL::CodigoRetencao(), {{"codigo_retencao", t.FieldByName(QStringLiteral("CODIGO_RETENCAO")).Value()},
                                                                        {"codigo_tipo_imposto", t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()}});
    if (r->IsEmpty())
        Recusa(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"), mtWarning, DBEdit5);
    t.FieldByName(QStringLiteral("descricao_codigo_retencao")).Value(r->FieldByName(QStringLiteral("DESCRICAO")).Value());
    FocaSeVisivel(DBEdit1);
}

// Value = rate / 100 * base: a rate of 1.5 on a base of 2000 gives 0.015 * 2000 = 30. Nothing is
// rounded here. A rate of 0 or null leaves the value as it stands instead of zeroing it, and a
// ticked box protects a value typed by hand.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::CalculaValor()
{
    if (!MainTable || !EmEdicao(MainTable)) return;
    const double aliquota = nesd::NumeroCampo(MainTable, "ALIQUOTA");
    if (aliquota == 0 || chkLiberadoImposto->Checked()) return;
    MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsFloat(aliquota / 100 * nesd::NumeroCampo(MainTable, "BASE_CALCULO"));
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(TObject*)
{
    if (!MainTable) return;
    baseCalculo_New = nesd::NumeroCampo(MainTable, "BASE_CALCULO");
    // A new base makes a value typed by hand obsolete, so the box is cleared before the
    // calculation, which would otherwise return early. With 1000 unchanged the typed value stays;
    // 1000 turned into 1200 replaces it.
    if (baseCalculo_New != baseCalculo_Old) chkLiberadoImposto->Checked(false);
    CalculaValor();
    // Moves the point of comparison on, so that a value typed after this change survives the next
    // visit to the base.
    baseCalculo_Old = baseCalculo_New;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(TObject*)
{
    if (!MainTable) return;
    aliquota_New = nesd::NumeroCampo(MainTable, "ALIQUOTA");
    // Same rule as for the base: only a rate that differs from the last one seen gives up the
    // typed value.
    if (aliquota_New != aliquota_Old) chkLiberadoImposto->Checked(false);
    CalculaValor();
    aliquota_Old = aliquota_New;
}

// Keeps the row's flag, the value field's read-only state and its colour in step with the box.
// Unticking computes the value again, so a typed amount is lost unless the rate is 0.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TObject*)
{
    if (!MainTable || !EmEdicao(MainTable)) return;
    const bool manual = chkLiberadoImposto->Checked();
    MainTable->FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).AsFloat(manual ? 1 : 0);
    DBEdit3->ReadOnly(!manual);
    DBEdit3->Color(manual ? kCorValorManual : clBtnFace);
    if (manual) {
        if (DBEdit3->CanFocus()) FocaSeVisivel(DBEdit3);
    } else {
        CalculaValor();
    }
}

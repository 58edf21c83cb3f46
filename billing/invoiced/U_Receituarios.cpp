// The agronomic prescriptions of the billed-invoice screen: their emission through the
// database package, the selection window and the print on the pre-printed form.
#include "billing/invoiced/U_Receituarios.h"
#include "platform/ui/FormReader.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

// Both arguments are pasted into the statement as they stand. colunasExtras follows the last
// selected column directly, so unless empty it must begin with a comma. filtro comes after the
// last join condition and before ORDER BY, so it must begin with AND.
QString SqlReceituarios(const QString& colunasExtras, const QString& filtro)
{
    // The quantity is converted by METODO_CONVERSAO: 'E' divides by QUANTIDADE_CAIXA, anything
    // else multiplies. With 10 sold, 5 per box and a dose of 2, 'E' gives 2 to acquire and an area
    // of 1, the other case 50 and 25. PU is the product of the same material and unit with
    // QUANTIDADE_CAIXA = 1; a prescription without one drops out, as does one whose crop differs
    // from the order item's. Property, application form and area unit are outer joined, so their
    // absence only leaves blanks.
    return QStringLiteral(
               "SELECT E.id_emissao_receituario, E.numero_receita, ART.NUMERO numero_art, C.RAZAO_SOCIAL razao_social_cliente,\n"
               "       'Nota Fiscal Nr. ' || NS.NOTA_SAIDA NOTA_SAIDA,\n"
               "       PR.NOME || ' / ' || PR.ENDERECO || ' - ' || PR.CIDADE nome_propriedade, CU.DESCRICAO descricao_cultura,\n"
               "       PG.NOME_VULGAR diagnostico, P.DESCRICAO nome_comercial,\n"
               "       ROUND(DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA, I.QUANTIDADE * P.QUANTIDADE_CAIXA)\n"
               "             / R.DOSE, 6) AREA,\n"
               "       UA.CODIGO_UNIDADE_MEDIDA unidade_medida_area, UA.DESCRICAO descricao_unidade_area,\n"
               "       TO_CHAR(R.DOSE, '0.000') || ' ' || R.UNIDADE_DOSE || '/' || UA.CODIGO_UNIDADE_MEDIDA dosagem_aplicacao,\n"
               "       R.numero_aplicacao, R.formulacao, FA.DESCRICAO modalidade_aplicacao,\n"
               "       DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA, I.QUANTIDADE * P.QUANTIDADE_CAIXA) total_adquirir,\n"
               "       PU.CODIGO_UNIDADE_MEDIDA medida_adquirir, R.concentracao, R.epoca_aplicacao, R.intervalo_seguranca,\n"
               "       R.MANEJO, R.recomendacao, A.NOME nome_agronomo,\n"
               "       A.ENDERECO || ' ' || A.BAIRRO || ' - ' || A.CIDADE || '/' || A.UF endereco_agronomo,\n"
               "       NS.DATA_EMISSAO, A.CPF cpf_agronomo, A.CREA crea_agronomo, A.VISTO visto_agronomo") +
           colunasExtras +
           QStringLiteral(
               "\n  FROM NORVA_AGR.EMISSAO_RECEITUARIO E, NORVA_AGR.RECEITUARIO R, NORVA_AGR.AGRONOMO_ART ART, NORVA_AGR.AGRONOMO A,\n"
               "       NORVA_AGR.CULTURA CU, NORVA_AGR.PRAGA PG, NORVA_AGR.FORMA_APLICACAO FA, NORVA_VEN.UNIDADE_MEDIDA UA,\n"
               "       NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P, NORVA_VEN.PRODUTO PU, NORVA_MAT.NOTA_SAIDA NS,\n"
               "       NORVA_AGR.PROPRIEDADE_RURAL PR, NORVA_FIN.CLIENTE C, NORVA_VEN.ITEM_PEDIDO IP\n"
               " WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO\n"
               "   AND R.ID_RECEITUARIO = E.ID_RECEITUARIO AND ART.ID_AGRONOMO_ART = E.ID_AGRONOMO_ART\n"
               "   AND A.ID_AGRONOMO = ART.ID_AGRONOMO AND CU.ID_CULTURA = R.ID_CULTURA AND PG.ID_PRAGA = R.ID_PRAGA\n"
               "   AND FA.ID_FORMA_APLICACAO (+) = R.ID_FORMA_APLICACAO AND UA.CODIGO_UNIDADE_MEDIDA (+) = R.UNIDADE_AREA\n"
               "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "   AND PU.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND PU.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
               "   AND PU.QUANTIDADE_CAIXA = 1\n"
               "   AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND IP.ID_CULTURA = R.ID_CULTURA\n"
               "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL\n"
               "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n") +
           filtro + QStringLiteral("\n ORDER BY NS.NOTA_SAIDA, E.numero_receita");
}

QStringList LinhasTextoReceituario(const QString& texto, int maximo)
{
    // CRLF pairs are reduced before lone CRs; in the other order each pair would become two breaks
    // and print a blank line between lines.
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList origem = t.split(QLatin1Char('\n'));
    // split() leaves an empty last element after a closing newline: "a\n" gives "a" and "", and
    // only "a" is kept. Blank lines in the middle of the text survive.
    if (!t.isEmpty() && t.endsWith(QLatin1Char('\n'))) origem.removeLast();
    // Splitting an empty text gives one empty line, so it is cleared here and an empty field
    // prints nothing.
    if (t.isEmpty()) origem.clear();
    QStringList r;
    for (int i = 0; i < origem.size() && i < maximo; ++i) {
        const QString& l = origem[i];
        // A line of 130 characters becomes one of 125 and one of 5; exactly 125 stays whole.
        if (l.size() > 125) {
            r << l.left(125) << l.mid(125, 125);
        } else {
            r << l;
        }
    }
    return r;
}

void ImprimePaginasReceituario(TRDprint& rd, TDataSet& q)
{
    // Both lambdas read from the row q stands on, so they follow the loop's q.Next() without being
    // rebuilt.
    auto texto = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    auto numero = [&](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
    bool primeira = true;
    for (q.First(); !q.Eof(); q.Next()) {
        // The page break comes before every row but the first, so there is no blank page at either
        // end, and an empty query prints nothing at all.
        if (!primeira) rd.Novapagina();
        primeira = false;
        // Imp and ImpF take the row first and the column second. The positions match the boxes of
        // the pre-printed form, so moving one shifts text off its box.
        rd.Imp(5, 49, AlinhaDireita(FormatFloat(QStringLiteral("0"), numero("NUMERO_RECEITA")), 8));
        rd.Imp(5, 70, AlinhaDireita(FormatFloat(QStringLiteral("0"), numero("NUMERO_ART")), 12));
        rd.Imp(8, 5, texto("RAZAO_SOCIAL_CLIENTE"));
        rd.Imp(10, 60, texto("NOTA_SAIDA"));
        rd.Imp(11, 5, texto("NOME_PROPRIEDADE"));
        rd.Imp(14, 5, texto("DESCRICAO_CULTURA"));
        rd.Imp(14, 30, texto("DIAGNOSTICO"));
        rd.ImpF(18, 5, texto("NOME_COMERCIAL"), comp17);
        rd.ImpF(18, 30, AlinhaDireita(FormatFloat(QStringLiteral(",0.00####"), numero("AREA")), 12), comp17);
        rd.ImpF(18, 40, texto("DESCRICAO_UNIDADE_AREA"), comp17);
        rd.Imp(18, 50, texto("DOSAGEM_APLICACAO"));
        rd.Imp(18, 78, AlinhaDireita(texto("NUMERO_APLICACAO"), 3));
        rd.ImpF(21, 5, texto("FORMULACAO"), comp17);
        rd.Imp(21, 30, texto("MODALIDADE_APLICACAO"));
        rd.Imp(21, 71, FormatFloat(QStringLiteral(",0.0000"), numero("TOTAL_ADQUIRIR")));
        rd.Imp(21, 90, texto("MEDIDA_ADQUIRIR"));
        rd.ImpF(24, 5, texto("CONCENTRACAO"), comp17);
        rd.Imp(24, 30, texto("EPOCA_APLICACAO"));
        rd.Imp(24, 71, texto("INTERVALO_SEGURANCA"));
        // Eleven unsplit lines of MANEJO fill rows 26 to 36, which is why RECOMENDACAO starts at
        // 37; its thirteen end at row 49, above the agronomist's name on row 52.
        int linha = 26;
        for (const QString& l : LinhasTextoReceituario(texto("MANEJO"), 11)) rd.ImpF(linha++, 5, ConverteTextoASCII(l), comp17);
        linha = 37;
        for (const QString& l : LinhasTextoReceituario(texto("RECOMENDACAO"), 13)) rd.ImpF(linha++, 5, ConverteTextoASCII(l), comp17);
        rd.Imp(52, 26, texto("NOME_AGRONOMO"));
        rd.Imp(54, 12, texto("ENDERECO_AGRONOMO"));
        rd.Imp(56, 7, FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()));
        rd.Imp(56, 32, texto("CPF_AGRONOMO"));
        rd.Imp(56, 60, texto("CREA_AGRONOMO"));
        rd.Imp(56, 82, texto("VISTO_AGRONOMO"));
    }
}

// ---------------------------------------------------------------- the billed-invoice screen

void TF_Nota_Faturada::Imprime_Receituario()
{
    // The query is closed first because it may still be open from an earlier call; reopening it
    // reads the rows chosen for this print.
    TQuery& q = Q_Receituario;
    q.Close();
    q.Open();
    q.First();
    // The page size and font are set before Abrir, so the report starts with them. The 66 rows
    // leave room for the last printed one, row 56.
    RDReceituario.TamanhoQteLinhas = 66;
    RDReceituario.TamanhoQteColunas = 166;
    RDReceituario.FonteTamanhoPadrao = S12cpp;
    RDReceituario.Abrir();
    // Abort leaves by exception when the setup is refused, so no page is composed.
    if (!RDReceituario.Setup()) Abort();
    ImprimePaginasReceituario(RDReceituario, q);
    q.Close();
    RDReceituario.Fechar();
}

namespace {
// The include sits inside the initialiser, so the included text has to be a string literal without
// a semicolon of its own. The window's constructor decodes it as UTF-8 and builds the controls
// from it.
const char* const kDescricaoReceituarios =
#include "billing/invoiced/U_Receituarios.dfm.inc"
    ;
} // namespace

namespace {
// The products of the current invoice whose order item has no crop.
QString ProdutosSemCultura(double nota)
{
    // The EXISTS test repeats the unit-product condition of SqlReceituarios, so a product that
    // could not appear there for that reason is not reported as lacking a crop. The result is a
    // comma-separated list such as "101,205", empty when every such item has its crop.
    auto q = ConsultaNomeada(
        QStringLiteral("Q_ProdutosSemCultura"),
        QStringLiteral("SELECT DISTINCT P.CODIGO_PRODUTO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO P\n"
                       " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                       "   AND IP.ID_CULTURA IS NULL AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                       "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PRODUTO PU WHERE PU.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                       "                 AND PU.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA AND PU.QUANTIDADE_CAIXA = 1)\n"
                       " ORDER BY P.CODIGO_PRODUTO"),
        {{"sequencial_nota_saida", Variant(nota)}});
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << TextoCampo(*q, QStringLiteral("CODIGO_PRODUTO"));
    return r.join(QLatin1Char(','));
}

double ReceitasEmitidas(double nota)
{
    // count(1) without GROUP BY returns one row even when nothing matches, so an invoice with no
    // prescriptions reads as 0.
    auto q = ConsultaNomeada(
        QStringLiteral("Q_ContaReceituario"),
        QStringLiteral("Select /*PRG#4492*/ count(1) contador from norva_agr.emissao_receituario e, norva_ven.item_saida_produto i \n"
                       " where e.id_item_saida_produto = i.id_item_saida_produto \n"
                       "   and i.sequencial_nota_saida = :sequencial "),
        {{"sequencial", Variant(nota)}});
    return NumeroCampo(*q, QStringLiteral("CONTADOR"));
}

Variant EscolheAgronomo()
{
    // The search form is shared and created on first use. It may still hold another search, so its
    // query is closed and its text cleared before the new one is added.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    // An agronomist may have several open ART rows; DISTINCT lists each one once.
    p.Query->SQL.Add(QStringLiteral("SELECT /*PRG#4492*/ distinct A.nome \"Nome\", A.Id_Agronomo \"Código\", A.cpf \"CPF\" "));
    p.Query->SQL.Add(QStringLiteral("  FROM norva_agr.agronomo A, norva_agr.agronomo_art R"));
    p.Query->SQL.Add(QStringLiteral(" WHERE R.id_agronomo = A.id_agronomo AND R.encerrado = 0"));
    p.Query->SQL.Add(QStringLiteral("   AND UPPER(A.nome) LIKE UPPER(:wordsearch)"));
    // The second column is the agronomist's id, the value the caller passes to the package.
    // Reordering the SELECT means changing this number too.
    p.ResultField = 2;
    p.WordSearch = true;
    return p.Open();
}
} // namespace

void TF_Nota_Faturada::b_receituarioClick(TObject*)
{
    // Key 1 is emptied before the selection is checked, so the window never mixes in invoices from
    // an earlier press.
    LimpaClausulaIn(1);
    // Having rows selected is not enough: the current row must be one of them.
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOK);
        DBGrid1->SetFocus();
        Abort();
    }
    // This reads the current invoice, so it has to run before the loop below moves the cursor. The
    // message only informs; the emission goes on.
    const QString semCultura = ProdutosSemCultura(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    if (!semCultura.isEmpty())
        MessageDlg(QStringLiteral("As receitas para os produtos ") + semCultura +
                       QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                   mtInformation, mbOK);
    TDataSetWalkGuard atual(Q_Nota_Fiscal);
    // Declared outside the loop so that one chosen agronomist serves all the remaining invoices.
    Variant agronomo;
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_Nota_Fiscal.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        const QString d = TextoCampo(Q_Nota_Fiscal, QStringLiteral("Descricao_Situacao"));
        if (d == QLatin1String("Cancelada") || d == QLatin1String("Denegada")) continue;
        const double nota = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        // An invoice that already has prescriptions is only listed for the window: the package is
        // not called again and no agronomist is needed.
        if (ReceitasEmitidas(nota) > 0) {
            InsereClausulaIn(1, nota);
            continue;
        }
        // The question comes up only at the first invoice that needs an emission. If it is
        // dismissed, that invoice is skipped and the next pending one asks again.
        if (agronomo.IsNullOrEmpty()) agronomo = EscolheAgronomo();
        if (agronomo.IsNullOrEmpty()) continue;
        InsereClausulaIn(1, nota);
        Executa(QStringLiteral("Begin \n"
                               "norva_agr.pkg_emissao_receituario.imprime_receituario(:id_agronomo, :sequencial_nota_saida); \n"
                               "End; "),
                {{"id_agronomo", Variant(agronomo.ToDouble())}, {"sequencial_nota_saida", Variant(nota)}});
    }
    atual.Restore();
    // The screen's one prescriptions window, shown again for every press.
    F_Receituarios->Tela = this;
    // The query depends on the list under key 1, which has just been refilled, so it is reopened
    // for every press.
    F_Receituarios->Q_ReceituarioB.Close();
    F_Receituarios->Q_ReceituarioB.Open();
    F_Receituarios->ShowModal();
}

// ---------------------------------------------------------------- the window

TF_Receituarios::TF_Receituarios(TComponent* owner) : TF_Single_Form(owner)
{
    // The query and its data source must exist before the form is built, because the form
    // description refers to DS_ReceituarioB by name.
    Q_ReceituarioB.Name(QStringLiteral("Q_ReceituarioB"));
    Q_ReceituarioB.SQL.Text(SqlReceituarios(
        QStringLiteral(",\n       TO_CHAR(PU.CODIGO_PRODUTO, 'FM99999999') || ' - ' || PU.DESCRICAO PRODUTO, NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)")));
    DS_ReceituarioB = new TDataSource(this);
    DS_ReceituarioB->DataSet(&Q_ReceituarioB);
    // The control pointers are null until the builder binds them, so the handlers can only be
    // attached afterwards.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoReceituarios), QStringLiteral("billing/invoiced/U_Receituarios.dfm"),
                 {{QStringLiteral("DS_ReceituarioB"), DS_ReceituarioB}})
        .BIND_MEMBER(btSelecionaTodos)
        .BIND_MEMBER(b_imprimir)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(SelecionarTodos1)
        .BIND_MEMBER(Imprimir1);
    btSelecionaTodos->OnClick = [this](TObject* s) { btSelecionaTodosClick(s); };
    b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };
    Imprimir1->OnClick = [this](TObject* s) { b_imprimirClick(s); };
    DoCreate();
}

// Called from this destructor, while the query and the other members still exist; in the base
// destructor they would already be gone.
TF_Receituarios::~TF_Receituarios() { BeforeDestruction(); }

void TF_Receituarios::btSelecionaTodosClick(TObject*)
{
    // The grid marks only the row the cursor is on, so selecting everything means walking the
    // whole query.
    for (Q_ReceituarioB.First(); !Q_ReceituarioB.Eof(); Q_ReceituarioB.Next()) DBGrid1->SelectedRows.CurrentRowSelected(true);
    // The cursor ends on a selected row, which b_imprimirClick requires of the current row.
    Q_ReceituarioB.Last();
}

void TF_Receituarios::b_imprimirClick(TObject*)
{
    LimpaClausulaIn(0);
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), mtInformation, mbOK);
        DBGrid1->SetFocus();
        Abort();
    }
    // The position is kept and the controls are detached so that the grid does not follow the
    // cursor through the selected rows.
    const TBookmark atual = Q_ReceituarioB.GetBookmark();
    Q_ReceituarioB.DisableControls();
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_ReceituarioB.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        // Key 0 receives prescription ids here, whereas key 1 holds invoice numbers; the two lists
        // are not interchangeable.
        InsereClausulaIn(0, Q_ReceituarioB.FieldValues(QStringLiteral("ID_EMISSAO_RECEITUARIO")));
    }
    Q_ReceituarioB.GotoBookmark(atual);
    Q_ReceituarioB.EnableControls();
    // Tela is set by b_receituarioClick before the window is shown. Without it the list is filled
    // but nothing prints.
    if (Tela) Tela->Imprime_Receituario();
}

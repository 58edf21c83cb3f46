// The title window's pages: what entering each page opens (comments, conversions,
// Serasa/PEFIN, commission transfers, the bordereau mark), the locks every page change
// refreshes, and the parameters of the exchange summary.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace titulo_receber;
using TF = TF_Titulo_Receber_Novo_Detalhe;

// Only the page being entered has its queries reopened, while the locks further down are worked
// out again on every change. That order matters: HabilitaBotoesBoleto may open the five boleto
// buttons here, and TravaAutorizacaoFornecedor must come later to narrow them again for a title
// with a supplier's authorisation.
void TF::PageControl1Change(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    TTabSheet* pagina = PageControl1->ActivePage();
    // The commission-transfer panel starts out of the way on every page.
    Pnl_ComissaoConversao->Align(alNone);
    // The alignment has to be dropped first, because a panel aligned to its client area takes its
    // size from the parent and would not stay at height 0.
    Pnl_ComissaoConversao->Height(0);
    if (pagina == TabSheet6) {
        // Comments.
        ReabreConsulta(Q_Comentario, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
    } else if (pagina == TabConversao) {
        // Conversions: the origins of every conversion of the title, the destinations
        //    of the last one.
        ReabreConsulta(Q_Conversao, {{"p_sequencial_titulo_origem", chave}});
        // The list numbered 50 is emptied before the loop refills it, so that conversions of a
        // title seen earlier do not stay among those of this one.
        LimpaClausulaIn(50);
        // Ends as the last row in the order Q_Conversao delivers: rows 7, 9 and 12 leave 12. With
        // no conversion it stays Null, and Q_Destino is opened with that Null.
        Variant ultima = Variant(Null);
        for (Q_Conversao.First(); !Q_Conversao.Eof(); Q_Conversao.Next()) {
            ultima = Q_Conversao.FieldValues(QStringLiteral("SEQUENCIAL_CONVERSAO"));
            InsereClausulaIn(50, Variant(Numero(ultima)));
        }
        // Reopened after the loop, when list 50 is complete. Opening also brings
        // Q_OrigemAfterOpen, which writes the total under the grid.
        Q_Origem.Close();
        Q_Origem.Open();
        ReabreConsulta(Q_Destino, {{"sequencial_conversao", ultima}});
    } else if (pagina == TabBoleto) {
        // The boleto buttons as the title allows them.
        HabilitaBotoesBoleto();
    } else if (pagina == TabSerasa) {
        // Serasa/PEFIN: its boleto can be viewed when the title is in an item.
        ReabreConsulta(Q_OrigemSerasa, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
        ReabreConsulta(Q_BoletoSerasa, {{"SEQUENCIAL_TITULO_RECEBER", chave}});
        // Set in both directions, so a title without a boleto shuts the button that the previous
        // title may have left open.
        btnVisualizaBoletoSerasa->Enabled(!Q_BoletoSerasa.IsEmpty());
    } else if (pagina == TabSheet4) {
        // Whether the title went back to the charging portfolio.
        cbRetornadoCarteira->Checked(NumeroCampo(t, QStringLiteral("RETORNADO_CARTEIRA_COBRANC")) == 1);
    } else if (pagina == TabSheet8) {
        // Titles that took this title's commission in a conversion.
        Q_Comissao_Transferida.Close();
        // No parameter is set here because Q_Comissao_TransferidaBeforeOpen supplies the title's
        // key.
        Q_Comissao_Transferida.Open();
        // With no rows the panel keeps the height 0 given above. With rows it fills the page and
        // covers what lies beneath it.
        if (!Q_Comissao_Transferida.IsEmpty()) {
            Pnl_ComissaoConversao->Align(alClient);
            // One line per title, each closed by a carriage return: number 123 with key 456 gives
            // "123, chave 456".
            QString lista;
            for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
                lista += TextoCampo(Q_Comissao_Transferida, QStringLiteral("numero_titulo")) + QStringLiteral(", chave ") +
                         TextoCampo(Q_Comissao_Transferida, QStringLiteral("sequencial_titulo_receber")) + QLatin1Char('\r');
            lbTitulosComissao->Caption(lista);
        }
    }
    // The instruction locks.
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    // An instruction "L" shuts the local company just as "T" shuts the discount. B_GravaClick
    // repeats the same two calls after a save, so a new lock has to be added in both places.
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
    // A consultation of the charging parameters keeps everything shut.
    if (tela_.ConsultaParametrosCobranca)
        TravaConsultaCobranca();
    else if (!TextoCampo(t, QStringLiteral("supplier_codigo_autorizacao")).isEmpty())
        TravaAutorizacaoFornecedor();
    // A settled title has no rate of today.
    if (NumeroCampo(t, QStringLiteral("VALOR_ABERTO")) == 0 &&
        (NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_N")) > 0 || NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E2")) > 0 ||
         NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E1")) > 0) &&
        t.FindField(QStringLiteral("COTACAO_HOJE")))
        GravaCampo(t, QStringLiteral("COTACAO_HOJE"), 0.0);
}

// Fills the parameters just before the query runs, from the title's current record, the origin
// radio group and two totals of Q_Resumo. Q_Resumo therefore has to hold this title's figures
// before Q_Cotacao is opened.
void TF::Q_CotacaoBeforeOpen(TDataSet*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const auto p = [&](const char* n) -> TParam& { return Q_Cotacao.ParamByName(QString::fromLatin1(n)); };
    // The issue date goes in without its time of day: floor turns 45000.75 into 45000.0, which is
    // midnight of the same day.
    p("HOJE").AsDateTime(TDateTime(std::floor(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsFloat())));
    p("ORIGEM").AsString(AdrockDBRadioGroup1->Value());
    p("VALOR").Value(t.FieldValues(QStringLiteral("VALOR")));
    p("CODIGO_INDICE").Value(t.FieldValues(QStringLiteral("CODIGO_INDICE")));
    p("COTACAO_HOJE").Value(t.FieldValues(QStringLiteral("COTACAO_HOJE")));
    p("SEQUENCIAL_TITULO_RECEBER").Value(t.FieldValues(QStringLiteral("CHAVE")));
    // NumeroCampo makes a plain number of each total, whereas the parameters set through Value
    // receive the field's variant as it is, null included.
    p("VALOR_LIQUIDO_E1").AsFloat(NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E1")));
    p("VALOR_LIQUIDO_E2").AsFloat(NumeroCampo(Q_Resumo, QStringLiteral("VALOR_LIQUIDO_E2")));
    p("VALOR_TOTAL").Value(t.FieldValues(QStringLiteral("VALOR_TOTAL_CONVERTIDO")));
}

// ---------------------------------------------------------------- receipts and bordereau

namespace {
// Each symbol comes from its own scalar subquery, so a currency that is not found gives a null
// column and does not drop the row. The number of rows depends on CONFIG_NORVA alone, which is why
// RotulaResumo can read an empty result as a missing configuration.
const char* const kSQLCifrasResumo =
    "SELECT (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) cifra_nacional,\n"
    "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) cifra_estrangeira1,\n"
    "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) cifra_estrangeira2,\n"
    "       C.CONTA_MOEDA_INTERNACIONAL,\n"
    "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = :moeda_internacional1) cifra_internacional1,\n"
    "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = :moeda_internacional2) cifra_internacional2\n"
    "  FROM NORVA.CONFIG_NORVA C";

// FindField is used so that a column absent from the query is skipped without an error. The format
// touches the display alone; the stored value keeps its decimals.
void Formata(TDataSet& ds, std::initializer_list<const char*> campos, const QString& formato)
{
    for (const char* c : campos)
        if (TField* f = ds.FindField(QString::fromLatin1(c))) f->DisplayFormat(formato);
}

// The trailing space is part of the caption: "US$" gives "Liquidado (US$) ".
QString Liquidado(const QString& cifra) { return QStringLiteral("Liquidado (") + cifra + QStringLiteral(") "); }
} // namespace

// A charging species without an invoice under METODO_A, a species of kind "CO", or a billed
// title open all five buttons; anything else shuts them.
void TF::HabilitaBotoesBoleto()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // Read once, since it serves both the first test and the lookup of the species' kind.
    const Variant especie = t.FieldValues(QStringLiteral("id_especie_cobranca"));
    // All three conditions must hold, and the configuration is consulted last, when the title has
    // a species and no invoice.
    bool habilita = !Vazio(especie) && Vazio(t.FieldValues(QStringLiteral("sequencial_nota_saida"))) &&
                    LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QLatin1String("METODO_A");
    // The species table is queried only when the first rule fails. A title with ORIGEM "F" passes
    // here even without a species.
    if (!habilita)
        habilita = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("ID_ESPECIE_COBRANCA"), QString(),
                              especie)
                           .ToString() == QLatin1String("CO") ||
                   TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("F");
    // The buttons are also written when the answer is false, so nothing carries over from the
    // title shown before.
    for (TButton* b : {btnVisualiza, btnEnvia, btnAtualizar, btnComplementar, btnSubstituir}) b->Enabled(habilita);
}

// A title with a supplier's authorisation keeps only its boleto's view and mail.
void TF::TravaAutorizacaoFornecedor()
{
    // Shutting all five and then reopening two gives the same result whatever state they were in.
    // View and mail end up open even where HabilitaBotoesBoleto had shut them.
    for (TButton* b : {btnVisualiza, btnEnvia, btnAtualizar, btnComplementar, btnSubstituir}) b->Enabled(false);
    btnVisualiza->Enabled(true);
    btnEnvia->Enabled(true);
}

void TF::qryTituloReceberBoletoBeforeOpen(TDataSet*)
{
    // The key is bound at each opening, so closing and reopening the query is enough to follow the
    // title window to another record.
    qryTituloReceberBoleto.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
}

// The format is given after each opening, once the fields exist. It shows thousands separators and
// two decimals: 1234.5 appears as 1,234.50, with the separators of the locale in use.
void TF::qryTituloReceberBoletoAfterOpen(TDataSet*) { Formata(qryTituloReceberBoleto, {"VALOR_BOLETO"}, QStringLiteral(",0.00")); }
void TF::Q_OrigemSerasaAfterOpen(TDataSet*) { Formata(Q_OrigemSerasa, {"VALOR"}, QStringLiteral(",0.00")); }
void TF::Q_BoletoSerasaAfterOpen(TDataSet*) { Formata(Q_BoletoSerasa, {"VALOR_BOLETO"}, QStringLiteral(",0.00")); }

// Points to a constant of this unit that lives as long as the program, so the caller must not free
// it.
const char* TF::SQLCifrasResumo() { return kSQLCifrasResumo; }

// Writes the currency symbols into the summary's captions and decides which foreign rows and
// panels are seen. It depends on Q_ConfigNorva for the two international currencies and on the
// title's record for its own. DevolveRotulosResumo puts the plain captions back.
void TF::RotulaResumo()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // The symbols of the currencies involved.
    const auto q = Consulta(QString::fromUtf8(kSQLCifrasResumo), {{"moeda_internacional1", Q_ConfigNorva.FieldValues(QStringLiteral("MOEDA_INTERNACIONAL1"))}, {"moeda_internacional2", Q_ConfigNorva.FieldValues(QStringLiteral("MOEDA_INTERNACIONAL2"))}});
    // The two rows are switched independently, and every path below calls this once, so no row
    // keeps the visibility of an earlier title.
    const auto mostra = [&](bool e1, bool e2) {
        // Each foreign "Liquidado" row is its label and its values.
        for (TControl* c : std::initializer_list<TControl*>{lbLiquidadoEstrangeira1, dbtLiquidoEstrangeira1, dbtLiquidoDolar1}) c->Visible(e1);
        for (TControl* c : std::initializer_list<TControl*>{lbLiquidadoEstrangeira2, dbtLiquidoEstrangeira2, dbtLiquidoDolar2}) c->Visible(e2);
    };
    // Without configuration only the national rows.
    if (q->Eof()) {
        // Leaves before any caption is written, so the labels keep the text they had.
        mostra(false, false);
        return;
    }
    // The headers and the columns by the title's currency.
    lbMoedaNacional->Caption(QStringLiteral("Moeda Nacional (") + TextoCampo(*q, QStringLiteral("cifra_nacional")) + QStringLiteral(") "));
    lbMoedaEstrangeira->Caption(TextoCampo(t, QStringLiteral("CIFRA")));
    // The argument is true when the title's currency index differs from the national one: index 2
    // against a national 1 passes true, 1 against 1 passes false.
    ExibePaineisMoeda(NumeroCampo(t, QStringLiteral("CODIGO_INDICE")) != Numero(LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"))));
    const QString e1 = TextoCampo(*q, QStringLiteral("cifra_estrangeira1")), e2 = TextoCampo(*q, QStringLiteral("cifra_estrangeira2"));
    const QString i1 = TextoCampo(*q, QStringLiteral("cifra_internacional1")), i2 = TextoCampo(*q, QStringLiteral("cifra_internacional2"));
    const double conta = NumeroCampo(*q, QStringLiteral("CONTA_MOEDA_INTERNACIONAL"));
    // Three cases, tested in order. With e1 "US$", conta 0 and no international symbol, the second
    // applies and both rows show. With i1 "US$" and i2 empty, the third shows the first row alone.
    // With conta 1 and both international symbols empty, the third hides both.
    if (e1.isEmpty() && conta == 0 && i1.isEmpty() && i2.isEmpty()) {
        // No foreign currency anywhere.
        mostra(false, false);
    } else if (conta != 1 && i1.isEmpty() && i2.isEmpty()) {
        // The configured foreign currencies.
        mostra(true, true);
        lbLiquidadoEstrangeira1->Caption(Liquidado(e1));
        lbLiquidadoEstrangeira2->Caption(Liquidado(e2));
    } else {
        // The currencies the title was received in.
        mostra(!i1.isEmpty(), !i2.isEmpty());
        // A caption is written just for a row that is shown; the hidden one keeps its former text.
        if (!i1.isEmpty()) lbLiquidadoEstrangeira1->Caption(Liquidado(i1));
        if (!i2.isEmpty()) lbLiquidadoEstrangeira2->Caption(Liquidado(i2));
    }
}

// Undoes the captions alone. The visibility of the rows, the currency panels and the foreign
// header stay as RotulaResumo left them.
void TF::DevolveRotulosResumo()
{
    for (TLabel* l : {lbLiquidadoNacional, lbLiquidadoEstrangeira1, lbLiquidadoEstrangeira2}) l->Caption(QStringLiteral("Liquidado"));
    lbMoedaNacional->Caption(QStringLiteral("Moeda Nacional"));
}

void TF::Q_BorderoAfterOpen(TDataSet*)
{
    Formata(Q_Bordero, {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS",
                        "VALOR_LIQUIDO"},
            QStringLiteral("##,###,##0.00"));
    // Both marks are cleared before the early returns below; otherwise a title without a bordereau
    // would show the mark of the one viewed before.
    rbBanco->Checked(false);
    rbFactoring->Checked(false);
    // No bordereau, no mark; one of an associated company is neither the bank's nor a
    // factoring's.
    if (Q_Bordero.IsEmpty()) return;
    // Tested before the bank, so an associated company leaves both marks off even when a bank code
    // is filled in.
    if (!Vazio(Q_Bordero.FieldValues(QStringLiteral("CODIGO_EMPRESA_COLIGADA")))) return;
    // The bank takes precedence: with both codes present, the factoring mark stays off.
    if (!Vazio(Q_Bordero.FieldValues(QStringLiteral("CODIGO_BANCO"))))
        rbBanco->Checked(true);
    else if (!Vazio(Q_Bordero.FieldValues(QStringLiteral("CODIGO_FACTORING"))))
        rbFactoring->Checked(true);
}

void TF::Q_ResumoAfterOpen(TDataSet*)
{
    Formata(Q_Resumo, {"valor_liquido_n", "valor_liquido_e1", "valor_liquido_e2", "valor_liquido_dolar"}, QStringLiteral(",0.00"));
}

// ---------------------------------------------------------------- comments

void TF::Q_ComentarioAfterInsert(TDataSet*)
{
    // The key is drawn as soon as the row is inserted, before the user has typed or posted
    // anything.
    Q_Comentario.FieldValues(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
    Q_Comentario.FieldValues(QStringLiteral("DATA_OCORRENCIA"), Variant(Now()));
    // This value decides later who may act on the comment: b_Mod_ComentarioClick and
    // PodeExcluirComentario both compare it with the current user.
    Q_Comentario.FieldValues(QStringLiteral("USUARIO"), UsuarioAtual());
    Q_Comentario.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
}

void TF::b_add_adicionaClick(TObject*) { F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario); }

void TF::b_Mod_ComentarioClick(TObject*)
{
    // Only the comment's author may change it, whatever the parameters say.
    if (TextoCampo(Q_Comentario, QStringLiteral("USUARIO")) != UsuarioAtual()) {
        MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                   QStringLiteral("Mensagem do Sistema"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

void TF::DBGrid4DblClick(TObject* Sender)
{
    // An empty grid has no row to edit, so the double click is ignored. Otherwise it takes the
    // button's route and meets the same author check.
    if (!Q_Comentario.IsEmpty()) b_Mod_ComentarioClick(Sender);
}

// Two independent routes allow a deletion: the user's own comment when the parameter permits it,
// or anyone's comment for a user with the charging permission.
bool TF::PodeExcluirComentario()
{
    // Reopened at each request, by user and by the title's company, so a changed parameter counts
    // from the next attempt.
    ReabreConsulta(QParametroVenda, {{"USUARIO", Variant(UsuarioAtual())},
                                     {"CODIGO_EMPRESA", tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA"))}});
    const bool proprio = NumeroCampo(QParametroVenda, QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR")) == 1 &&
                         TextoCampo(Q_Comentario, QStringLiteral("USUARIO")) == UsuarioAtual();
    // Authorship plays no part here, but the flag alone is not enough: USUARIO_COBRANCA must be
    // filled in too. With the flag at 1 and that field empty, another user's comment is refused.
    const bool cobranca = NumeroCampo(QParametroVenda, QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")) == 1 &&
                          !TextoCampo(QParametroVenda, QStringLiteral("USUARIO_COBRANCA")).isEmpty();
    return proprio || cobranca;
}

void TF::b_exclui_comentarioClick(TObject*)
{
    // Comes before the permission test because that test reads the author from the current row.
    if (Q_Comentario.IsEmpty()) return;
    if (!PodeExcluirComentario()) {
        MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos "
                                  "Parâmetros de Vendas!"),
                   QStringLiteral("Mensagem do Sistema"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true);
}

// ---------------------------------------------------------------- observations

void TF::Q_ObservacaoAfterInsert(TDataSet*)
{
    Q_Observacao.FieldValues(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"), ProximoSequencial(QStringLiteral("norva_fin.sq_titulo_receber_observacao")));
    // Ties the new row to the title by its key, which must already be set at this moment;
    // b_add_pagarClick takes care of that.
    Q_Observacao.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
}

// An incomplete row is removed right after its post. As AplicaObservacoes posts before it applies
// the updates, such a row is gone before anything is sent to the database.
void TF::Q_ObservacaoAfterPost(TDataSet*)
{
    // A row without its day or its value is not kept.
    if (Vazio(Q_Observacao.FieldValues(QStringLiteral("DIA"))) || Vazio(Q_Observacao.FieldValues(QStringLiteral("VALOR")))) Q_Observacao.Delete();
}

void TF::b_add_pagarClick(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // A new title is saved first, so that its rows have a title to hang from.
    if (t.State() == dsInsert) {
        // In the goods-return wizard the title is not saved here, since the wizard commits it with
        // the rest. Elsewhere Grava stores it, and Edit then lets the user go on changing it.
        if (!titulo_devolucao()) Grava();
        t.Edit();
    }
    // Must follow the save above, because Q_ObservacaoAfterInsert copies the title's key into the
    // row.
    Q_Observacao.Insert();
    // The user types the four values in the grid.
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF::b_modifica_pagarClick(TObject*)
{
    if (Q_Observacao.IsEmpty()) return;
    // Opens the row for typing and nothing more; the change reaches the database through
    // AplicaObservacoes.
    Q_Observacao.Edit();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF::b_exclui_pagarClick(TObject*)
{
    if (Q_Observacao.IsEmpty()) return;
    // Removes the row from the cached set; the ApplyUpdates that follows on either path sends the
    // deletion to the database.
    Q_Observacao.Delete();
    if (titulo_devolucao()) {
        // The goods-return wizard holds the transaction.
        Q_Observacao.ApplyUpdates();
        return;
    }
    // Outside the wizard the deletion has a transaction of its own and does not wait for the title
    // to be saved. The cache is cleared after the commit, so a failure before that point leaves
    // the deletion pending.
    TOwnTransaction tx(Q_Observacao.Database());
    Q_Observacao.ApplyUpdates();
    tx.Commit();
    Q_Observacao.CommitUpdates();
}

// Opens no transaction and commits nothing: it relies on the one its caller holds, the wizard's or
// that of the title's save.
void TF::AplicaObservacoes()
{
    if (!Q_Observacao.Active()) return;
    // A row still being typed is posted first, as ApplyUpdates carries posted rows only.
    if (Q_Observacao.State() == dsEdit || Q_Observacao.State() == dsInsert) Q_Observacao.Post();
    Q_Observacao.ApplyUpdates();
}

void TF::B_GravaClick(TObject* Sender)
{
    // Runs ahead of both paths, so that whatever the exit handling changes is included in the
    // save.
    ExecutaOnExit();
    if (titulo_devolucao()) {
        // The wizard commits the title with the rest of the return.
        TQuery& t = tela_.Q_Titulo_Receber;
        if (t.State() == dsEdit || t.State() == dsInsert) t.Post();
        // The title goes before its observations, which refer to it by key.
        t.ApplyUpdates();
        AplicaObservacoes();
        Close();
    } else {
        // The observations go inside the title's save (OnCommit).
        TF_DetailGrid2::B_GravaClick(Sender);
        // Reached once the inherited save has returned; it clears the cached observation changes.
        // The query may not have been opened, hence the test.
        if (Q_Observacao.Active()) Q_Observacao.CommitUpdates();
    }
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
}

void TF::B_SairClick(TObject* Sender)
{
    // Inside the wizard the window just closes, without the inherited exit handling.
    if (titulo_devolucao())
        Close();
    else
        TF_DetailGrid2::B_SairClick(Sender);
}

// ---------------------------------------------------------------- display formats

void TF::Q_ComissaoAfterOpen(TDataSet*) { Formata(Q_Comissao, {"VALOR_BASE", "VALOR_COMISSAO"}, QStringLiteral(",0.00")); }

void TF::Q_HistCancelamentoBaixaAfterOpen(TDataSet*) { Formata(Q_HistCancelamentoBaixa, {"VALOR"}, QStringLiteral(",0.00")); }

namespace {
// A grid's footer: the sum of its "Valor" over the rows, the list left on its first row.
QString SomaValorConversao(TDataSet& q)
{
    double soma = 0;
    // With rows of 100.5 and 200 the result is 300.50; an empty list gives zero with two decimals.
    // The loop moves the cursor, so the return to the first row below is needed for the grid.
    for (q.First(); !q.Eof(); q.Next()) soma += q.FieldByName(QStringLiteral("VALOR")).AsFloat();
    q.First();
    return FormatFloat(QStringLiteral(",0.00"), soma);
}
} // namespace

void TF::Q_OrigemAfterOpen(TDataSet*)
{
    Formata(Q_Origem, {"VALOR"}, QStringLiteral(",0.00"));
    // Worked out at opening, so the caption does not follow later changes to the rows until the
    // query is opened again.
    lbTotalOrigemConversao->Caption(SomaValorConversao(Q_Origem));
}

void TF::Q_DestinoAfterOpen(TDataSet*)
{
    Formata(Q_Destino, {"VALOR"}, QStringLiteral(",0.00"));
    lbTotalDestinoConversao->Caption(SomaValorConversao(Q_Destino));
}

void TF::Q_CotacaoAfterOpen(TDataSet*)
{
    // A rate of 5.4321 is displayed as 5.43, while the field itself keeps all its decimals.
    Formata(Q_Cotacao, {"VALOR_LIQUIDADO_CONVERSAO", "VALOR_ABERTO_CONVERSAO", "VALOR_LIQUIDADO", "VALOR_LIQE1_CONVERSAO", "VALOR_LIQE2_CONVERSAO",
                        "VALOR_CAMBIO", "COTACAO_HOJE"},
            QStringLiteral(",0.00"));
}

void TF::Q_ObservacaoAfterOpen(TDataSet*) { Formata(Q_Observacao, {"VALOR"}, QStringLiteral("##,###,##0.00")); }

void TF::Q_Comissao_TransferidaBeforeOpen(TDataSet*)
{
    // Serves the commission page of PageControl1Change, which closes and opens this query without
    // passing a key.
    Q_Comissao_Transferida.ParamByName(QStringLiteral("p_sequencial_titulo_origem"))
        .Value(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
}

void TF::DBGrid1TitleClick(TColumn* Column) { OrdenaGridPorColuna(Column); }

void TF::DBGrid3TitleClick(TColumn* Column) { OrdenaGridPorColuna(Column); }

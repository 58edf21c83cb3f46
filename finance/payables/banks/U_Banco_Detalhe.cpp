/*
 * Builds the bank editor's form and runs three lists of the current bank: bar-code types,
 * financial products and statement histories. The constructor gives each list its statements and
 * events, and FormShow reopens the lists for the bank and decides whether its identifying controls
 * may be edited. Adding a row normally goes through one path: the bank row is saved first, the
 * insert event fills in key and bank code, and posting leaves the row in the list's cache.
 * Products are the exception, since their post and delete events apply that cache at once. The
 * cheque buttons only open dialogs on the same bank source.
 */
#include "finance/payables/banks/U_Banco_Detalhe.h"
#include "finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "finance/payables/banks/U_Detalhe_Banco_Cheque.h"
#include "finance/payables/banks/U_TipoCodBar.h"
#include "framework/bases/C_EntryGrid2.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <memory>

namespace {
// The included text must expand to string literals, because it becomes the initial value of this
// pointer at compile time.
const char* const kDescricaoBancoDetalhe =
#include "finance/payables/banks/U_Banco_Detalhe.dfm.inc"
    ;

// Columns written for a statement history. The constructor builds both the INSERT and the UPDATE
// from this array, so a name added here reaches both, and it must exist as a table column and as a
// field of Q_HistConcBanco. The descriptions joined into that query are left out because they
// belong to another table.
const char* const kColunasHistConcBanco[] = {"ID_HISTOR_CONCILIACAO_EXTRATO", "CODIGO_BANCO", "HISTORICO_CORRESPONDENTE",
                                            "CODIGO_HISTORICO_BANCARIO", "CODIGO_HISTORICO_BANCARIO_DEB", "ATUALIZA_EXTRATO",
                                            "FORMA_BUSCA_HIST_BANCARIO"};
// The key of a row just inserted into a list; without its sequence the row is given up, so
// that no keyless row waits in the list to be saved.
Variant ChaveNovaLinhaBanco(TDataSet& lista, const char* sequencia)
{
    // Called from the AfterInsert handlers, when the list is already in insert state and the row
    // has no key.
    try {
        return Variant(ProximoSequencial(QLatin1String(sequencia)));
    } catch (...) {
        // The row is cancelled before the error goes on. Rethrowing also ends the calling handler,
        // so it does not go on to fill fields of a row that is gone.
        lista.Cancel();
        throw;
    }
}

// A list of the bank: its statement (lines as written), its update object and its source,
// with cached updates so that the rows reach the database through their own save.
void PreparaListaBanco(TQuery& lista, TUpdateSQL& gravacao, TDataSource& fonte, const QString& nome, std::initializer_list<const char*> linhas,
                       const QString& insercao, const QString& alteracao, const QString& exclusao)
{
    // The names follow from one another: "Q_TipoCodBar" loses its first two characters and gives
    // "Upd_TipoCodBar". A list name therefore has to keep its two-character prefix.
    lista.Name(nome);
    for (const char* l : linhas) lista.SQL.Add(QString::fromUtf8(l));
    gravacao.Name(QStringLiteral("Upd_") + nome.mid(2));
    gravacao.InsertSQL.Text(insercao);
    gravacao.ModifySQL.Text(alteracao);
    gravacao.DeleteSQL.Text(exclusao);
    // With cached updates a Post or Delete changes only the list in memory. The three statements
    // of the update object run when the updates are applied, and their OLD_ parameters carry the
    // values the row had when it was read, so a row is still found by its stored key.
    lista.CachedUpdates(true);
    lista.UpdateObject(&gravacao);
    fonte.DataSet(&lista);
}
} // namespace

// `bancos` is kept as a reference, so the browser's data source must outlive this form. The order
// inside matters: controls are bound first, then the lists are prepared, then the events are
// attached to both, and DoCreate comes last.
TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner, TDataSource& bancos) : TF_DetailGrid2(owner), DS_Banco(bancos)
{
    // The pairs tie the source names used in the form description to real objects. The bank source
    // belongs to the browser, the other three are members of this form. Each BIND_MEMBER fills the
    // pointer of the same name, and the code below uses those pointers without testing them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBancoDetalhe), QStringLiteral("finance/payables/banks/U_Banco_Detalhe.dfm"),
                 {{QStringLiteral("DS_Banco"), &bancos},
                  {QStringLiteral("DS_TipoCodBar"), &DS_TipoCodBar},
                  {QStringLiteral("DS_ProdutoFinanceiro"), &DS_ProdutoFinanceiro},
                  {QStringLiteral("DS_HistConcBanco"), &DS_HistConcBanco}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBCheckBox1)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(DBComboBox1)
        .BIND_MEMBER(edtCodigoISPB)
        .BIND_MEMBER(b_valor)
        .BIND_MEMBER(b_extenso1)
        .BIND_MEMBER(b_extenso2)
        .BIND_MEMBER(b_nominal)
        .BIND_MEMBER(b_cidade)
        .BIND_MEMBER(b_ano)
        .BIND_MEMBER(btVencimento)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(bt_AdicionaTpCodBar)
        .BIND_MEMBER(bt_ModificaTpCodBar)
        .BIND_MEMBER(bt_ExcluirTpCodBar)
        .BIND_MEMBER(b_copiaTpCodBar)
        .BIND_MEMBER(Adiciona2)
        .BIND_MEMBER(Modifica2)
        .BIND_MEMBER(Exclui2)
        .BIND_MEMBER(Cpia1)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(DBGrid3)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui)
        .BIND_MEMBER(MenuItem1)
        .BIND_MEMBER(MenuItem2)
        .BIND_MEMBER(MenuItem3);
    Name(QStringLiteral("F_Banco_Detalhe"));
    // The box exchanges the texts "1" and "0" with its field, so these two values must match what
    // the column stores.
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");

    // The statement has to stay split into lines: the first ends in a "--" comment, which would
    // swallow the FROM clause if the pieces were joined into one line. The single parameter is the
    // one ReabreLista fills.
    PreparaListaBanco(Q_TipoCodBar, Upd_TipoCodBar, DS_TipoCodBar, QStringLiteral("Q_TipoCodBar"),
                      {"SELECT t.* --PRG# 3467", "  FROM NORVA_FIN.TIPO_CODBAR t", "WHERE t.codigo_banco = :codigo_banco", "ORDER BY id_tipo_codbar"},
                      QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
                                     "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"),
                      QStringLiteral("UPDATE NORVA_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,\n"
                                     " DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
                                     " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"),
                      QStringLiteral("DELETE FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
    // Inserting gives the row its key, bank and default mark, and posting can still be refused by
    // the check for a second default type.
    Q_TipoCodBar.AfterInsert = [this](TDataSet* d) { Q_TipoCodBarAfterInsert(d); };
    Q_TipoCodBar.BeforePost = [this](TDataSet* d) { Q_TipoCodBarBeforePost(d); };

    // DESCRICAO comes from the joined product table and is there for display, so the INSERT does
    // not mention it. The inner join lists only links whose product exists.
    PreparaListaBanco(Q_ProdutoFinanceiro, Upd_ProdutoFinanceiro, DS_ProdutoFinanceiro, QStringLiteral("Q_ProdutoFinanceiro"),
                      {"SELECT /*PRG# 3467*/ bp.*, p.descricao", "  FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO bp",
                       "  JOIN NORVA_FIN.PRODUTO_FINANCEIRO p ON p.id_produto_financeiro = bp.id_produto_financeiro",
                       " WHERE bp.codigo_banco = :codigo_banco", " ORDER BY bp.id_banco_produto_financeiro"},
                      QStringLiteral("INSERT INTO NORVA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)\n"
                                     "VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"),
                      QStringLiteral("UPDATE NORVA_FIN.BANCO_PRODUTO_FINANCEIRO SET\n"
                                     " ID_PRODUTO_FINANCEIRO = ID_PRODUTO_FINANCEIRO,\n"
                                     " CODIGO_BANCO = :CODIGO_BANCO\n"
                                     " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"),
                      QStringLiteral("DELETE FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"));
    Q_ProdutoFinanceiro.AfterInsert = [this](TDataSet* d) { Q_ProdutoFinanceiroAfterInsert(d); };
    // These two events make this list differ from the others: a posted or deleted link is applied
    // immediately instead of waiting in the cache.
    Q_ProdutoFinanceiro.AfterPost = [this](TDataSet* d) { Q_ProdutoFinanceiroAfterPost(d); };
    Q_ProdutoFinanceiro.AfterDelete = [this](TDataSet* d) { Q_ProdutoFinanceiroAfterDelete(d); };

    // Three parallel lists are made from the column names. ATUALIZA_EXTRATO, for example, yields
    // "ATUALIZA_EXTRATO" for the column list, ":ATUALIZA_EXTRATO" for VALUES and "ATUALIZA_EXTRATO
    // = :ATUALIZA_EXTRATO" for SET. Columns and values share one order, which the INSERT depends
    // on.
    QStringList colunas, valores, atribuicoes;
    for (const char* c : kColunasHistConcBanco) {
        colunas << QLatin1String(c);
        valores << QLatin1Char(':') + QLatin1String(c);
        atribuicoes << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    // The same description table is joined twice, once for the credit code and once for the debit
    // code, hence the two aliases. Left joins keep a history that has only one of the codes, or
    // neither, in the list.
    PreparaListaBanco(Q_HistConcBanco, Upd_HistConcBanco, DS_HistConcBanco, QStringLiteral("Q_HistConcBanco"),
                      {"SELECT /*PRG# 3467*/ H.*, HC.DESCRICAO DESC_HIST_CRE, HD.DESCRICAO DESC_HIST_DEB",
                       "  FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO H",
                       "  LEFT JOIN NORVA_FIN.HISTORICO_BANCARIO HC ON HC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO",
                       "  LEFT JOIN NORVA_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB",
                       "WHERE H.CODIGO_BANCO = :CODIGO_BANCO"},
                      QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (%1)\nVALUES (%2)")
                          .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
                      QStringLiteral("UPDATE NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET %1\n"
                                     " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")
                          .arg(atribuicoes.join(QStringLiteral(", "))),
                      QStringLiteral("DELETE FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO\n"
                                     " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"));
    Q_HistConcBanco.AfterInsert = [this](TDataSet* d) { Q_HistConcBancoAfterInsert(d); };
    Q_HistConcBanco.BeforePost = [this](TDataSet* d) { Q_HistConcBancoBeforePost(d); };

    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    edtCodigoISPB->OnChange = [this](TObject* s) { edtCodigoISPBChange(s); };
    edtCodigoISPB->OnKeyPress = [this](TObject* s, QChar& k) { edtCodigoISPBKeyPress(s, k); };
    bt_AdicionaTpCodBar->OnClick = [this](TObject* s) { bt_AdicionaTpCodBarClick(s); };
    bt_ModificaTpCodBar->OnClick = [this](TObject* s) { bt_ModificaTpCodBarClick(s); };
    bt_ExcluirTpCodBar->OnClick = [this](TObject* s) { bt_ExcluirTpCodBarClick(s); };
    b_copiaTpCodBar->OnClick = [this](TObject* s) { b_copiaTpCodBarClick(s); };
    Adiciona2->OnClick = [this](TObject* s) { Adiciona2Click(s); };
    Modifica2->OnClick = [this](TObject* s) { Modifica2Click(s); };
    Exclui2->OnClick = [this](TObject* s) { Exclui2Click(s); };
    Cpia1->OnClick = [this](TObject* s) { Cpia1Click(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClik(c); };
    // Default drawing is off because DBGrid1DrawColumnCell picks the font colour and then paints
    // the cell itself. Without that handler the cells would stay unpainted.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) { DBGrid1DrawColumnCell(s, r, c, col, st); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    MenuItem1->OnClick = [this](TObject* s) { MenuItem1Click(s); };
    MenuItem2->OnClick = [this](TObject* s) { MenuItem2Click(s); };
    MenuItem3->OnClick = [this](TObject* s) { MenuItem3Click(s); };
    DBGrid3->OnDblClick = [this](TObject* s) { DBGrid3DblClick(s); };
    DBGrid3->OnTitleClick = [this](TColumn* c) { DBGrid3TitleClick(c); };
    b_valor->OnClick = [this](TObject* s) { b_valorClick(s); };
    b_extenso1->OnClick = [this](TObject* s) { b_extenso1Click(s); };
    b_extenso2->OnClick = [this](TObject* s) { b_extenso2Click(s); };
    b_nominal->OnClick = [this](TObject* s) { b_nominalClick(s); };
    b_cidade->OnClick = [this](TObject* s) { b_cidadeClick(s); };
    b_ano->OnClick = [this](TObject* s) { b_anoClick(s); };
    btVencimento->OnClick = [this](TObject* s) { btVencimentoClick(s); };
    // Runs after everything above, since FormCreate uses DBEdit1 and hands two of the list sources
    // to the row editors.
    DoCreate();
}

// ---- opening and the header ---------------------------------------------------------------

void TF_Banco_Detalhe::FormCreate(TObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormCreate(Sender);
    // Both row editors are owned by this form and work on its own list sources, so they see the
    // row the grids stand on. They are created once and used again for each add, change or delete.
    F_TipoCodBar = new TF_TipoCodBar(this, DS_TipoCodBar);
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(this, DS_HistConcBanco);
}

void TF_Banco_Detalhe::ReabreLista(TQuery& lista)
{
    // The list is closed before its parameter changes, so that Open runs the statement for the new
    // bank. Params[0] relies on the bank code being the first parameter, which holds because each
    // of the three list statements has only that one.
    lista.Close();
    lista.Params[0].Value(MainTable->FieldValues(QStringLiteral("CODIGO_BANCO")));
    lista.Open();
}

void TF_Banco_Detalhe::FormShow(TObject* Sender)
{
    // The form is created once and shown for different banks, so the lists are loaded here and not
    // in FormCreate.
    TF_DetailGrid2::FormShow(Sender);
    ReabreLista(Q_TipoCodBar);
    ReabreLista(Q_ProdutoFinanceiro);
    ReabreLista(Q_HistConcBanco);
    // A bank being inserted is always open for typing. The homologation query then does not run,
    // because the || stops at the first true condition. An existing bank is locked once it has a
    // homologation.
    HabilitaDadosBanco(MainTable->State() == dsInsert || !BancoHomologado(NumeroCampo(*MainTable, QStringLiteral("CODIGO_BANCO"))));
}

bool TF_Banco_Detalhe::BancoHomologado(double codigoBanco)
{
    // The first SELECT finds accounts of the bank that are homologated themselves. The second
    // finds accounts of the bank that a homologated account names as its correspondent. If account
    // 10 of bank 1 is homologated and points to account 20 of bank 2, bank 1 is found by the first
    // part and bank 2 by the second. Only the presence of a row counts.
    auto q = Consulta(QStringLiteral("select /*PRG# 3467*/ 1\n"
                                     "  from NORVA_FIN.HOMOLOGACAO_BOLETO hb, NORVA_FIN.CONTA_CORRENTE cc, NORVA_FIN.AGENCIA ag\n"
                                     " where hb.sequencial_conta_corrente = cc.sequencial_conta_corrente\n"
                                     "   and cc.sequencial_agencia = ag.sequencial_agencia\n"
                                     "   and ag.codigo_banco = :codigo_banco\n"
                                     "union\n"
                                     "select 1\n"
                                     "  from NORVA_FIN.CONTA_CORRENTE cc, NORVA_FIN.AGENCIA ag\n"
                                     " where cc.sequencial_agencia = ag.sequencial_agencia\n"
                                     "   and ag.codigo_banco = :codigo_banco\n"
                                     "   and cc.sequencial_conta_corrente in (select c2.seq_conta_correspondente\n"
                                     "                                          from NORVA_FIN.CONTA_CORRENTE c2, NORVA_FIN.HOMOLOGACAO_BOLETO h2\n"
                                     "                                         where h2.sequencial_conta_corrente = c2.sequencial_conta_corrente\n"
                                     "                                           and c2.seq_conta_correspondente is not null)"),
                      {{"codigo_banco", Variant(codigoBanco)}});
    return !q->IsEmpty();
}

void TF_Banco_Detalhe::HabilitaDadosBanco(bool habilita)
{
    // The two edits are made read-only and recoloured, while the check box is disabled. The other
    // header controls, such as the web page and edtCodigoISPB, are not touched and keep their
    // state.
    for (TDBEdit* e : {DBEdit1, DBEdit2}) {
        e->ReadOnly(!habilita);
        e->Color(habilita ? clWindow : clMenu);
    }
    DBCheckBox1->Enabled(habilita);
}

// The name and home page are read again with the code: a registered bank's come in, a code
// not registered yet leaves both empty.
void TF_Banco_Detalhe::DBEdit1Exit(TObject*)
{
    const QString codigo = DBEdit1->Text().trimmed();
    // Leaving the code empty changes nothing, so a name already typed survives.
    if (codigo.isEmpty()) return;
    // A null result means no bank has this code. The result is owned here and freed on leaving the
    // method.
    const std::unique_ptr<TParams> banco = BuscaValorChaveDupla(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME, HOME_PAGE"),
                                                                QStringLiteral("CODIGO_BANCO"), QString(), Variant(codigo));
    // Both fields are overwritten whenever a code is present, even if the code did not change, so
    // a name typed but not yet saved is replaced by the stored one or cleared.
    for (const char* campo : {"NOME", "HOME_PAGE"}) {
        if (banco)
            MainTable->FieldValues(QLatin1String(campo), Variant(banco->ParamByName(QLatin1String(campo)).AsString()));
        else
            MainTable->FieldByName(QLatin1String(campo)).Clear();
    }
}

void TF_Banco_Detalhe::edtCodigoISPBChange(TObject*)
{
    // The limit of eight characters is set once the control holds some text; an empty control
    // leaves it as it was.
    if (!edtCodigoISPB->Text().isEmpty()) edtCodigoISPB->MaxLength(8);
}

void TF_Banco_Detalhe::edtCodigoISPBKeyPress(TObject*, QChar& Key)
{
    // Digits and backspace (character 8) pass. Any other key is replaced by the null character, so
    // "1" is kept and "a" or "-" is dropped.
    if (!(Key >= QLatin1Char('0') && Key <= QLatin1Char('9')) && Key != QChar(8)) Key = QChar();
}

// ---- the bank row around its lists ----------------------------------------------------------

void TF_Banco_Detalhe::GravaBancoEmEdicao()
{
    // A bank in browse state is left alone, as it has nothing unsaved. If Grava throws, Edit is
    // not reached and the caller's list action does not start.
    if (EmEdicao(MainTable)) {
        Grava();
        MainTable->Edit();
    }
}

void TF_Banco_Detalhe::EditaBanco()
{
    // Only browse state is changed: a bank being inserted must remain an insert, and one already
    // in edit needs nothing.
    if (MainTable->State() == dsBrowse) MainTable->Edit();
}

// ---- bar-code types ---------------------------------------------------------------------------

bool TF_Banco_Detalhe::ExisteTipoCodBarPadrao(double codigoBanco, double idTipoCodBar)
{
    // Asks the table and not the open list, so rows still waiting in the cache do not count. The
    // type's own key is excluded, so saving the current default again does not collide with
    // itself.
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 3467*/ 1 FROM NORVA_FIN.TIPO_CODBAR\n"
                                     " WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"),
                      {{"CODIGO_BANCO", Variant(codigoBanco)}, {"ID_TIPO_CODBAR", Variant(idTipoCodBar)}});
    return !q->IsEmpty();
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(TObject*)
{
    // The bank is stored before its type is added, because the new row carries the bank's code.
    // EditaBanco then covers a bank that was only being browsed, which the first call skips.
    GravaBancoEmEdicao();
    EditaBanco();
    if (bt_AdicionaTpCodBar->Enabled() && bt_AdicionaTpCodBar->Visible()) F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(TObject*)
{
    GravaBancoEmEdicao();
    EditaBanco();
    // A double click on the grid also ends up here without testing the button, so its state is
    // checked in this method. An empty list has no row to change.
    if (bt_ModificaTpCodBar->Enabled() && bt_ModificaTpCodBar->Visible() && !Q_TipoCodBar.IsEmpty()) F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

// The layout rows go at once on the first question; the editor's own question then decides
// the type alone, so a type kept there stays without its rows.
void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(TObject*)
{
    if (!bt_ExcluirTpCodBar->Enabled() || !bt_ExcluirTpCodBar->Visible()) return;
    // Active is tested first, so IsEmpty is asked only of an open list. Abort ends the click by a
    // silent exception, after the message has already told the user why.
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        Abort();
    }
    // A kind with layout fields deletes them only when the user agrees.
    const Variant tipo = Q_TipoCodBar.FieldValues(QStringLiteral("ID_TIPO_CODBAR"));
    // A null or empty count is treated as no layout rows, and the question below is then skipped.
    const Variant linhas = BuscaValor(QStringLiteral("NORVA_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(1)"), QStringLiteral("ID_TIPO_CODBAR"), QString(), tipo);
    if (!linhas.IsNullOrEmpty() && linhas.ToDouble() > 0) {
        // Any answer other than Yes stops here, leaving both the type and its layout rows in
        // place.
        if (MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                       QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
        TQuery campos(kDataBase);
        campos.SQL.Add(QStringLiteral(" DELETE NORVA_FIN.CONFIG_BOLETO"));
        campos.SQL.Add(QStringLiteral("  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
        campos.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).Value(tipo);
        // The deletion has its own transaction and is committed before the editor is called. On
        // failure it is rolled back and the error goes on, so the type itself is not offered for
        // deletion.
        TOwnTransaction tx(campos.Database());
        try {
            campos.ExecSQL();
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            throw;
        }
    }
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    EditaBanco();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(TObject*)
{
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    // The key is taken before the dialog opens because it is needed twice: as the source of the
    // copy and to find the row again after the list is reloaded.
    const Variant tipo = Q_TipoCodBar.FieldValues(QStringLiteral("ID_TIPO_CODBAR"));
    auto copia = std::make_unique<TF_Copia_Config_Boleto>(this);
    copia->codigoBancoOrigem = NumeroCampo(*MainTable, QStringLiteral("CODIGO_BANCO"));
    copia->idTipoCodBarOrigem = tipo.ToDouble();
    copia->L_BancoOrigem->Caption(TextoCampo(*MainTable, QStringLiteral("CODIGO_BANCO")) + QStringLiteral(" - ") + TextoCampo(*MainTable, QStringLiteral("NOME")));
    copia->L_TipoCodBarOrigem->Caption(tipo.ToString() + QStringLiteral(" - ") + TextoCampo(Q_TipoCodBar, QStringLiteral("DESCRICAO")));
    copia->ShowModal();
    // The dialog is released before the list is reopened. Reopening shows types the copy may have
    // added to this bank, and Locate returns the cursor to the type it started from.
    copia.reset();
    ReabreLista(Q_TipoCodBar);
    Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), tipo);
}

void TF_Banco_Detalhe::DBGrid1DblClick(TObject*) { bt_ModificaTpCodBar->Click(); }

void TF_Banco_Detalhe::DBGrid1TitleClik(TColumn* Column) { OrdenaGridPorColuna(Column); }

// The bank's default type is written in blue, the others in black, a selected row in white.
void TF_Banco_Detalhe::DBGrid1DrawColumnCell(TObject*, const QRect& Rect, int DataCol, TColumn* Column, unsigned State)
{
    TColor cor = clBlack;
    // Selection wins over the default mark, so a selected default type is white and not blue. The
    // mark is read from the query's current record, which must therefore be the row being painted.
    if (State & gdSelected) cor = clWhite;
    else if (NumeroCampo(Q_TipoCodBar, QStringLiteral("CODIGO_BARRA_PADRAO")) == 1) cor = clBlue;
    DBGrid1->Canvas.Font.Color(cor);
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Banco_Detalhe::Adiciona2Click(TObject*)
{
    // The menu items go through the buttons, so menu and button share one handler and a disabled
    // button also blocks its menu item.
    if (bt_AdicionaTpCodBar->Enabled()) bt_AdicionaTpCodBar->Click();
}

void TF_Banco_Detalhe::Modifica2Click(TObject*)
{
    if (bt_ModificaTpCodBar->Enabled()) bt_ModificaTpCodBar->Click();
}

void TF_Banco_Detalhe::Exclui2Click(TObject*)
{
    if (bt_ExcluirTpCodBar->Enabled()) bt_ExcluirTpCodBar->Click();
}

void TF_Banco_Detalhe::Cpia1Click(TObject*)
{
    if (b_copiaTpCodBar->Enabled()) b_copiaTpCodBar->Click();
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TDataSet* DataSet)
{
    // The key comes first: if the sequence fails, the insert is cancelled and the lines below do
    // not run. A new type starts as not default (0).
    DataSet->FieldValues(QStringLiteral("ID_TIPO_CODBAR"), ChaveNovaLinhaBanco(*DataSet, "NORVA_FIN.SQ_TIPO_CODBAR"));
    DataSet->FieldValues(QStringLiteral("CODIGO_BANCO"), MainTable->FieldValues(QStringLiteral("CODIGO_BANCO")));
    DataSet->FieldValues(QStringLiteral("CODIGO_BARRA_PADRAO"), Variant(0));
}

// A bank has at most one default type.
void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TDataSet* DataSet)
{
    // The choice is read from the editor's check box and not from the row. If bank 1 already has
    // type 5 as default, posting type 7 with the box checked ends in Abort and the row stays
    // unposted, while posting type 5 itself passes.
    const bool padrao = F_TipoCodBar->Chk_Padrao->Checked();
    if (padrao && ExisteTipoCodBarPadrao(NumeroCampo(*DataSet, QStringLiteral("CODIGO_BANCO")), NumeroCampo(*DataSet, QStringLiteral("ID_TIPO_CODBAR")))) {
        MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."), QStringLiteral(".:: Informação ::."),
                   MB_OK | MB_ICONINFORMATION);
        Abort();
    }
    if (padrao) DataSet->FieldValues(QStringLiteral("CODIGO_BARRA_PADRAO"), Variant(1));
}

// ---- financial products -----------------------------------------------------------------------

void TF_Banco_Detalhe::GravaProdutos()
{
    // Sends only the pending product rows to the database; the other two lists keep theirs.
    Q_ProdutoFinanceiro.Database().ApplyUpdates({&Q_ProdutoFinanceiro});
}

void TF_Banco_Detalhe::SpeedButton2Click(TObject*)
{
    GravaBancoEmEdicao();
    // The search window is created on first use and then kept, owned by the application. The bank
    // code has to be bound before Open, whose statement uses it to leave out products the bank
    // already has.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("codigo_banco"), MainTable->FieldValues(QStringLiteral("CODIGO_BANCO")));
    const Variant produto = F_PesquisaGlobal5->Open(
        QString::fromUtf8("SELECT p.id_produto_financeiro \"Código\", p.descricao \"Descrição\"\n"
                          "  FROM norva_fin.produto_financeiro p\n"
                          " WHERE NOT EXISTS (SELECT 1 FROM norva_fin.banco_produto_financeiro bp\n"
                          "                    WHERE bp.id_produto_financeiro = p.id_produto_financeiro\n"
                          "                      AND bp.codigo_banco = :codigo_banco)"),
        1, 2, 3, pgWordSearch);
    // No product chosen: return before Insert, so no empty row is left in the list.
    if (produto.IsNullOrEmpty()) return;
    // Insert fires the AfterInsert handler, which supplies key and bank; only the product is left
    // to set here. The description is looked up by hand because the join that normally provides it
    // ran before this row existed. Post then writes the link to the table.
    Q_ProdutoFinanceiro.Insert();
    Q_ProdutoFinanceiro.FieldValues(QStringLiteral("ID_PRODUTO_FINANCEIRO"), produto);
    Q_ProdutoFinanceiro.FieldValues(QStringLiteral("DESCRICAO"), BuscaValor(QStringLiteral("NORVA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                                                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), produto));
    Q_ProdutoFinanceiro.Post();
}

void TF_Banco_Detalhe::SpeedButton4Click(TObject*)
{
    EditaBanco();
    if (Q_ProdutoFinanceiro.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Delete fires the AfterDelete handler, so the link is removed from the table right away and
    // does not wait for the bank's own save.
    Q_ProdutoFinanceiro.Delete();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert(TDataSet* DataSet)
{
    // Runs inside the Insert call of SpeedButton2Click, before the product is known.
    DataSet->FieldValues(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"), ChaveNovaLinhaBanco(*DataSet, "NORVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
    DataSet->FieldValues(QStringLiteral("CODIGO_BANCO"), DS_Banco.DataSet()->FieldValues(QStringLiteral("CODIGO_BANCO")));
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost(TDataSet*) { GravaProdutos(); }

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete(TDataSet*) { GravaProdutos(); }

// ---- statement histories ----------------------------------------------------------------------

void TF_Banco_Detalhe::b_adicionaClick(TObject*)
{
    // Unlike the bar-code buttons, the history buttons do not call EditaBanco: a bank that was
    // only being browsed stays in browse state.
    GravaBancoEmEdicao();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick(TObject*)
{
    GravaBancoEmEdicao();
    if (!Q_HistConcBanco.IsEmpty()) F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick(TObject*)
{
    GravaBancoEmEdicao();
    // The editor is called only when there is a current row to delete.
    if (!Q_HistConcBanco.IsEmpty()) F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::DBGrid3TitleClick(TColumn* Column) { OrdenaGridPorColuna(Column); }

void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TDataSet* DataSet)
{
    // As in the other lists, a failed sequence cancels the row before any further field is set.
    // The last two values are starting values that can be changed until the row is saved.
    DataSet->FieldValues(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"), ChaveNovaLinhaBanco(*DataSet, "NORVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
    DataSet->FieldValues(QStringLiteral("CODIGO_BANCO"), DS_Banco.DataSet()->FieldValues(QStringLiteral("CODIGO_BANCO")));
    DataSet->FieldValues(QStringLiteral("ATUALIZA_EXTRATO"), Variant(1));
    DataSet->FieldValues(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"), Variant(0));
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TDataSet* DataSet)
{
    TField& descricao = DataSet->FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE"));
    // Text made only of spaces counts as empty. The trimming serves this test alone: " Tarifa " is
    // stored as " TARIFA ", with its spaces kept.
    if (descricao.AsString().trimmed().isEmpty()) {
        Recusa(QStringLiteral("Campo descrição precisa ser preenchido."), mtInformation);
    }
    descricao.AsString(descricao.AsString().toUpper());
}

// ---- cheque layout ----------------------------------------------------------------------------

template <class Dialogo> void TF_Banco_Detalhe::MostraDialogoCheque()
{
    // The dialog is freed when the method ends, even if ShowModal throws. Any type used here needs
    // a constructor taking this form and the bank source. The template body lives in this source
    // file, so calls from elsewhere would not link unless the type is also instantiated here.
    const std::unique_ptr<Dialogo> dialogo(new Dialogo(this, DS_Banco));
    dialogo->ShowModal();
}

// Each button differs only in its dialog type; all seven receive the same bank source and so work
// on the same bank row.
void TF_Banco_Detalhe::b_valorClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::b_extenso2Click(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
void TF_Banco_Detalhe::b_cidadeClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }

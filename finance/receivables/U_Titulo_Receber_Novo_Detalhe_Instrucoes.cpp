// The "Instruções" page of the title window and its record editor: the title's charging
// instructions added, changed (observation only) and deleted under the user's rights and
// the complement rules, title-updating ones undone last in, first out, and the list's
// title row read again after every save or delete.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace titulo_receber;

namespace {
// The text comes from the included file, which therefore has to hold nothing but string literals:
// it stands between the equals sign and the semicolon.
const char* const kDescricaoDetalheInstrucao =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.dfm.inc"
    ;

// A hidden code and an unknown one both give no row. The user's right is a column, not a
// condition, so the caller can tell an invalid code from one the user may not use.
const char* const kSQLInstrucaoVisivel =
    "SELECT TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO TEM_COMPLEMENTO,\n"
    "       NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO\n"
    "  FROM NORVA_FIN.INSTRUCAO_COBRANCA\n"
    " WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo AND VISIVEL_TITULO_RECEBER = 1";
// Here the right is a condition, so the search lists just what the user may add. Only the column
// is put in capitals: the word bound to :WordSearch has to arrive in capitals to match.
const char* const kSQLPesquisaInstrucaoTitulo =
    "SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
    "  FROM NORVA_FIN.INSTRUCAO_COBRANCA\n"
    " WHERE VISIVEL_TITULO_RECEBER = 1\n"
    "   AND NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1\n"
    "   AND UPPER(DESCRICAO) LIKE :WordSearch\n"
    " ORDER BY 1";
// There is no test of VISIVEL_TITULO_RECEBER, so instructions already on a title are still found
// after being hidden from new use.
const char* const kSQLCatalogoInstrucao =
    "SELECT CAMPO_MODIFICACAO, DESCRICAO, ATUALIZA_TITULO,\n"
    "       NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO\n"
    "  FROM NORVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo";
// MAX without a GROUP BY always returns one row, with ULTIMA null when nothing matches. Test the
// field for null, not the query for its end.
const char* const kSQLUltimaAtualizaTitulo =
    "SELECT MAX(IT.DATA_CRIACAO) ULTIMA\n"
    "  FROM NORVA_FIN.INSTRUCAO_TITULO IT\n"
    " INNER JOIN NORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
    " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :titulo AND IC.ATUALIZA_TITULO = 1";
const char* const kSQLPermiteExcluirInstrucoes =
    "SELECT PERMITE_EXCLUIR_INSTRUCOES FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :usuario";
// Column names and aliases matter: RecarregaLinhaTitulo copies each one into the list's field of
// the same name, so an alias the list doesn't have is dropped without an error. The left joins
// keep the row of a title that has no bank or account.
const char* const kSQLTituloRecarregado =
    "SELECT T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, BC.NOME NOME_BANCO_CORRESPONDENTE,\n"
    "       CR.NUMERO_CONTA NUMERO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
    "  LEFT JOIN NORVA_FIN.BANCO BC ON BC.CODIGO_BANCO = CR.CODIGO_BANCO\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave";
// Stands in for the list's update statement while RecarregaLinhaTitulo applies its row. It writes
// nothing to the title, and its key 43 has to match the one given to LimpaClausulaIn there.
const char* const kSQLLinhaInofensiva = "INSERT INTO norva.clausula_in(chave, numero) VALUES (43,1)";

const QString kInstrucaoDevolucaoFinanceira = QStringLiteral(
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a "
    "manutenção da instrução.");

} // namespace

// ---- the editor ---------------------------------------------------------------------------

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_DetailGrid2(&detalhe), detalhe_(detalhe)
{
    // The controls are null until the builder has bound them, so the handlers below can only be
    // attached after it. The data source belongs to the window and is passed by name for the form
    // description to refer to.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheInstrucao), QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.dfm"),
                 {{QStringLiteral("DSQ_Instrucao_Titulo"), &detalhe.DSQ_Instrucao_Titulo}})
        .BIND_MEMBER(DBEdit3).BIND_MEMBER(DBEdit1).BIND_MEMBER(b_instrucao)
        .BIND_MEMBER(DBText1).BIND_MEMBER(DBEdit2).BIND_MEMBER(DBMemo1);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    b_instrucao->OnClick = [this](TObject* s) { b_instrucaoClick(s); };
    DoCreate();
}

// Decides what can be typed from two states: the instruction's own (new or saved) and that of the
// title behind it. It runs at each showing because the one editor serves every instruction of the
// window.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender)
{
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    const bool novo = detalhe_.Q_Instrucao.State() == dsInsert;
    // For a saved instruction all of these are off, which leaves the observation as the field to
    // change. With the button off, F3 does nothing either.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit3, DBEdit1, DBEdit2, DBText1, b_instrucao}) c->Enabled(novo);
    const TDataSetState titulo = detalhe_.TitulosDoDetalhe().Q_Titulo_Receber.State();
    // While the title itself is being inserted, the instruction takes the day alone: 14:30 becomes
    // midnight. With the title in edit, the date and time set by Q_InstrucaoAfterInsert stay. The
    // user can't change the date in either case.
    if (titulo == dsInsert) {
        detalhe_.Q_Instrucao.FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor().DatePart());
        DBEdit3->Enabled(false);
    } else if (titulo == dsEdit) {
        DBEdit3->Enabled(false);
    }
    if (DBEdit1->CanFocus()) ActiveControl(DBEdit1);
}

// Checks the typed code and sets up the complement field to suit it. It runs when the field is
// left and is also called by b_instrucaoClick, so both ways of giving a code obey the same rules.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject*)
{
    TQuery& q = detalhe_.Q_Instrucao;
    if (DBEdit1->Text().trimmed().isEmpty()) {
        // The field can only be written while the record is in insert or edit; leaving an empty
        // code while browsing must not touch it.
        if (q.State() == dsInsert || q.State() == dsEdit) q.FieldByName(QStringLiteral("COMPLEMENTO")).Clear();
        return;
    }
    // Text that is not a number converts to 0 and is looked up as code 0.
    const auto lida = Consulta(QString::fromUtf8(kSQLInstrucaoVisivel), {{QStringLiteral("codigo"), DBEdit1->Text().trimmed().toDouble()}});
    if (lida->Eof()) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, mbOK, 0);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        Abort();
    }
    if (NumeroCampo(*lida, QStringLiteral("PERMISSAO_USUARIO")) == 0)
        detalhe_.RecusaPermissaoInstrucao(TextoCampo(*lida, QStringLiteral("DESCRICAO")), true);
    tem_complemento = static_cast<int>(NumeroCampo(*lida, QStringLiteral("TEM_COMPLEMENTO")));
    const QString tipo = TextoCampo(*lida, QStringLiteral("TIPO_COMPLEMENTO"));
    // The mask is cleared first because the control is reused: after a date instruction, the next
    // one would otherwise keep the date mask.
    DBEdit2->EditMask(QString());
    TField& complemento = q.FieldByName(QStringLiteral("COMPLEMENTO"));
    if (tem_complemento == 1) {
        DBEdit2->Enabled(true);
        DBEdit2->Color(clWindow);
        DBEdit2->ReadOnly(false);
        // Type D takes a date through the mask. Type V is filled with a full stop and locked; as
        // the control can still take the focus, that full stop is what satisfies the complement
        // check in Q_InstrucaoBeforePost. Any other type is free text.
        if (tipo == QLatin1String("D")) DBEdit2->EditMask(QStringLiteral("99/99/0000"));
        else if (tipo == QLatin1String("V")) {
            complemento.AsString(QStringLiteral("."));
            DBEdit2->ReadOnly(true);
        }
    } else {
        // An instruction without a complement also stores a full stop, but here the control is
        // disabled as well.
        complemento.AsString(QStringLiteral("."));
        DBEdit2->Enabled(false);
        DBEdit2->Color(clMenu);
    }
    q.FieldByName(QStringLiteral("DESCRICAO")).AsString(TextoCampo(*lida, QStringLiteral("DESCRICAO")));
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    // The button's state is the guard that keeps the keyboard from changing the code of a saved
    // instruction.
    if (Key == VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject*)
{
    // The focus goes to the code before the search opens, so the user is back on that field
    // whether or not something is chosen.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaInstrucaoTitulo), 2, true, {});
    // Nothing chosen: the record keeps the code it had.
    if (Vazio(codigo)) return;
    detalhe_.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value(codigo);
    // The code was written to the field, not typed, so the exit rules are run by hand to check it
    // and fill in the description and complement.
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject* Sender)
{
    // Moving the focus first lets any other control that held it go through its exit before the
    // base class starts the new record.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// ---- the page on the title window ------------------------------------------------------

using TF = TF_Titulo_Receber_Novo_Detalhe;

// Pairs each SQL statement of this unit with a label. The list is kept by hand, so a new statement
// has to be added here too.
std::vector<std::pair<QString, QString>> TF::InstrucoesTitulo()
{
    return {{QStringLiteral("instrucao visivel"), QString::fromUtf8(kSQLInstrucaoVisivel)},
            {QStringLiteral("pesquisa instrucao"), QString::fromUtf8(kSQLPesquisaInstrucaoTitulo)},
            {QStringLiteral("catalogo"), QString::fromUtf8(kSQLCatalogoInstrucao)},
            {QStringLiteral("ultima atualiza titulo"), QString::fromUtf8(kSQLUltimaAtualizaTitulo)},
            {QStringLiteral("permite excluir"), QString::fromUtf8(kSQLPermiteExcluirInstrucoes)},
            {QStringLiteral("titulo recarregado"), QString::fromUtf8(kSQLTituloRecarregado)},
            {QStringLiteral("linha inofensiva"), QString::fromUtf8(kSQLLinhaInofensiva)}};
}

// Creates the editor and connects the page's events. It has to run before Q_Instrucao is first
// opened, since the handler attached here supplies the query's title key, and before any button is
// used, since their handlers call the editor.
void TF::LigaInstrucoes()
{
    F_Titulo_Receber_Novo_Detalhe_Instrucao = new TF_Titulo_Receber_Novo_Detalhe_Instrucao(*this);
    Q_Instrucao.BeforeOpen = [this](TDataSet* d) { Q_InstrucaoBeforeOpen(d); };
    Q_Instrucao.AfterOpen = [this](TDataSet* d) { Q_InstrucaoAfterOpen(d); };
    Q_Instrucao.AfterScroll = [this](TDataSet* d) { Q_InstrucaoAfterScroll(d); };
    Q_Instrucao.AfterInsert = [this](TDataSet* d) { Q_InstrucaoAfterInsert(d); };
    Q_Instrucao.BeforePost = [this](TDataSet* d) { Q_InstrucaoBeforePost(d); };
    Q_Instrucao.AfterPost = [this](TDataSet* d) { Q_InstrucaoAfterPost(d); };
    Q_Instrucao.BeforeDelete = [this](TDataSet* d) { Q_InstrucaoBeforeDelete(d); };
    b_add_instrucao->OnClick = [this](TObject* s) { b_add_instrucaoClick(s); };
    b_mod_Instrucao->OnClick = [this](TObject* s) { b_mod_InstrucaoClick(s); };
    b_del_instrucao->OnClick = [this](TObject* s) { b_del_instrucaoClick(s); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblCick(s); };
    DBGrid2->OnTitleClick = [](TColumn* c) { OrdenaGridPorColuna(c); };
    // Cells can't be edited in the grid, so changes go through the editor and its checks.
    DBGrid2->Options(DBGrid2->Options() & ~dgEditing);
    // The grid's pop-up: "Adiciona" and "Exclui" follow their buttons.
    Adiciona1->OnClick = [this](TObject*) {
        if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
    };
    Exclui1->OnClick = [this](TObject*) {
        if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
    };
    Modifica1->Visible(false);
}

void TF::Q_InstrucaoBeforeOpen(TDataSet*)
{
    // The key is read from the list's current title at each opening, so the instructions of
    // another title appear only once the query is opened again.
    Q_Instrucao.ParamByName(QStringLiteral("sequencial")).Value(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
}

void TF::Q_InstrucaoAfterOpen(TDataSet* DataSet)
{
    // Called directly so that the buttons match the result even when it is empty.
    Q_InstrucaoAfterScroll(DataSet);
    // In this format nn stands for minutes, because mm is the month.
    Q_Instrucao.FieldByName(QStringLiteral("DATA")).DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

// Sets the buttons for the current row. Deletion needs a row with neither a return nor a
// remittance number, in a window not opened for consultation; modification needs a row that the
// approval rule doesn't hold back.
void TF::Q_InstrucaoAfterScroll(TDataSet*)
{
    const bool linha = !Q_Instrucao.IsEmpty();
    const bool foiAoBanco = linha && (!Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO")).IsNull() ||
                                      !Q_Instrucao.FieldByName(QStringLiteral("NUMERO_REMESSA")).IsNull());
    const bool exclui = linha && !foiAoBanco && !tela_.consulta;
    b_del_instrucao->Enabled(exclui);
    Exclui1->Enabled(exclui);
    bool modifica = linha;
    // All three conditions must hold to block the change. With the setting at 1, a row with
    // NECESSITA_APROVACAO 1 and situation A is locked; with the setting at 0 the same row can be
    // modified.
    if (linha && Numero(LeConfiguracao(QStringLiteral("aprovacao_pagamento"))) != 0 &&
        NumeroCampo(Q_Instrucao, QStringLiteral("NECESSITA_APROVACAO")) == 1 &&
        TextoCampo(Q_Instrucao, QStringLiteral("SITUACAO_APROVACAO")) == QLatin1String("A"))
        modifica = false;   // an approved instruction that needed approval stays as it is
    b_mod_Instrucao->Enabled(modifica);
}

// Fills in the key, the title, the user and the dates as soon as a record is started, before the
// editor's fields are typed.
void TF::Q_InstrucaoAfterInsert(TDataSet*)
{
    const auto campo = [this](const char* c) -> TField& { return Q_Instrucao.FieldByName(QString::fromLatin1(c)); };
    campo("SEQUENCIAL_INSTRUCAO_RECEBER").AsFloat(ProximoSequencial(QStringLiteral("norva_fin.sq_instrucao_titulo")));
    campo("SEQUENCIAL_TITULO_RECEBER").Value(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
    campo("USUARIO").AsFloat(CodigoUsuarioAtual());
    campo("USERNAME").AsString(UsuarioAtual());
    // One reading serves both dates, so they start equal. DATA can be changed later by the editor;
    // DATA_CRIACAO is the one the deletion order relies on.
    const TDateTime agora = DataServidor();
    campo("DATA").AsDateTime(agora);
    campo("DATA_CRIACAO").AsDateTime(agora);
}

// Shared by the editor and this page. Callers place nothing after it to stop themselves: they rely
// on Recusa aborting the operation.
void TF::RecusaPermissaoInstrucao(const QString& descricao, bool nomeiaInstrucao)
{
    const QString usuario = QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() + QLatin1Char('"');
    Recusa(nomeiaInstrucao ? usuario + QStringLiteral(", não tem permissão na instrução de cobrança: \"") + descricao +
                                 QStringLiteral("\".  Por favor, verifique")
                           : usuario + QStringLiteral(", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
           mtInformation);
}

// The last checks before an instruction is written, run for new and changed records alike. An
// abort here leaves the record unsaved.
void TF::Q_InstrucaoBeforePost(TDataSet*)
{
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& editor = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    const Variant codigo = Q_Instrucao.FieldValues(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    if (Vazio(codigo)) {
        MessageDlg(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), mtError, mbOK, 0);
        if (editor.DBEdit1->CanFocus()) editor.DBEdit1->SetFocus();
        Abort();
    }
    // The right is checked again because the editor's code field is disabled for a saved
    // instruction, so its exit check doesn't run when just the observation is changed.
    const auto catalogo = Consulta(QString::fromUtf8(kSQLCatalogoInstrucao), {{QStringLiteral("codigo"), codigo}});
    if (NumeroCampo(*catalogo, QStringLiteral("PERMISSAO_USUARIO")) == 0)
        RecusaPermissaoInstrucao(TextoCampo(*catalogo, QStringLiteral("DESCRICAO")), true);
    if (TextoCampo(*catalogo, QStringLiteral("CAMPO_MODIFICACAO")) == QLatin1String("I")) {
        MessageBox(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa "
                                  "específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                   QStringLiteral(".:: Atenção ::."), MB_ICONINFORMATION | MB_OK);
        Abort();
    }
    // The display copy holds at most the first 250 characters: an observation of 300 loses its
    // last 50, one of 80 is copied whole. Setting it at every post keeps it in step with the
    // observation.
    Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString(TextoCampo(Q_Instrucao, QStringLiteral("OBSERVACAO")).left(250));
    if (!Q_Instrucao.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        Recusa(kInstrucaoDevolucaoFinanceira);
    }
    // Being able to take the focus stands for "a complement is expected". The control is disabled
    // for instructions without one and for saved instructions, so a new observation on an old row
    // is not refused over an empty complement.
    if (editor.DBEdit2->CanFocus() && TextoCampo(Q_Instrucao, QStringLiteral("COMPLEMENTO")).trimmed().isEmpty()) {
        Recusa(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
    }
}

void TF::Q_InstrucaoAfterPost(TDataSet*)
{
    const Variant moedaNacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // The currency label shows only for a title in another index: with MOEDA_NACIONAL at 1,
    // CODIGO_INDICE 2 shows it and 1 hides it.
    lbCifraValor->Visible(Numero(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_INDICE"))) != Numero(moedaNacional));
}

// Holds the rules that depend on the instruction itself; b_del_instrucaoClick checks the user's
// rights before deletion gets this far.
void TF::Q_InstrucaoBeforeDelete(TDataSet*)
{
    const auto catalogo =
        Consulta(QString::fromUtf8(kSQLCatalogoInstrucao), {{QStringLiteral("codigo"), Q_Instrucao.FieldValues(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))}});
    if (NumeroCampo(*catalogo, QStringLiteral("ATUALIZA_TITULO")) == 1) {
        const auto ultima = Consulta(
            QString::fromUtf8(kSQLUltimaAtualizaTitulo), {{QStringLiteral("titulo"), Q_Instrucao.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))}});
        const TField& maior = ultima->FieldByName(QStringLiteral("ULTIMA"));
        // Days are compared, not times. If the latest title-updating instruction was created on
        // the 12th, one from the 11th is refused, while one from the 12th passes whatever its
        // hour. Instructions that don't update the title skip this rule.
        if (!maior.IsNull() && maior.AsDateTime().Days() != Q_Instrucao.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime().Days()) {
            MessageDlg(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                                      "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                                      "excluída."),
                       mtError, mbOK, 0);
            Abort();
        }
    }
    if (!Q_Instrucao.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        Recusa(kInstrucaoDevolucaoFinanceira);
    }
}

// Saves pending changes of the title being edited or inserted and puts it back in edit.
void TF::SalvaTituloEmEdicao(bool respeitaDevolucao)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (t.State() != dsEdit && t.State() != dsInsert) return;
    // With respeitaDevolucao true, the title is saved only if it is not a return and has changes.
    // With false it is saved in every case, and neither titulo_devolucao nor RegistroAlterado is
    // asked.
    if (!(respeitaDevolucao && titulo_devolucao()) && (!respeitaDevolucao || RegistroAlterado(&t))) Grava();
    EditaTitulo();
}

void TF::EditaTitulo()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // Acts only on an open, non-empty list that is browsing. A title already in edit or insert is
    // left alone, so callers can use this without checking the state.
    if (t.Active() && t.State() == dsBrowse && !t.IsEmpty()) t.Edit();
}

// Instructions of kind T lock the discount and those of kind L lock the local company. Adding or
// deleting one can change the answer, so both handlers call this afterwards; changing an
// observation can't.
void TF::RefrescaTravasInstrucao()
{
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
}

void TF::b_add_instrucaoClick(TObject*)
{
    // Comes first because RecarregaLinhaTitulo later overwrites the list's row with what the
    // database holds, and would replace typed values not yet saved.
    SalvaTituloEmEdicao(true);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](uint8_t) { RecarregaLinhaTitulo(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    // Reads the value after the editor has finished, when a commit has already refreshed the row.
    // A balance of zero raises the flag; nothing here lowers it.
    if (Numero(tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("VALOR_ATUALIZADO"))) == 0) gerou_abatimento_integral = 1;
    RefrescaTravasInstrucao();
    EditaTitulo();
}

void TF::b_mod_InstrucaoClick(TObject*)
{
    // The false argument saves the title even when it has no detected change. The locks aren't
    // refreshed below because the instruction's code stays the same.
    SalvaTituloEmEdicao(false);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](uint8_t) { RecarregaLinhaTitulo(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    EditaTitulo();
}

void TF::b_del_instrucaoClick(TObject*)
{
    // Two rights are needed: the user's general one to delete instructions, then the one for this
    // instruction's code. Both are settled before the record is touched, and the deletion then
    // goes through Q_InstrucaoBeforeDelete.
    const auto permite = Consulta(QString::fromUtf8(kSQLPermiteExcluirInstrucoes), {{QStringLiteral("usuario"), UsuarioAtual().trimmed()}});
    if (NumeroCampo(*permite, QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES")) == 0) {
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), mtInformation);
    }
    const auto catalogo =
        Consulta(QString::fromUtf8(kSQLCatalogoInstrucao), {{QStringLiteral("codigo"), Q_Instrucao.FieldValues(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))}});
    if (NumeroCampo(*catalogo, QStringLiteral("PERMISSAO_USUARIO")) == 0) RecusaPermissaoInstrucao(QString(), false);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](uint8_t) { RecarregaLinhaTitulo(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    RefrescaTravasInstrucao();
    EditaTitulo();
}

void TF::DBGrid2DblCick(TObject*)
{
    // A closed query or an empty observation opens nothing.
    if (!Q_Instrucao.Active() || TextoCampo(Q_Instrucao, QStringLiteral("OBSERVACAO")).isEmpty()) return;
    // The viewer uses the page's own data source, so it shows the row that was double-clicked; the
    // memo is made read-only to keep it from being an editor.
    TF_Titulo_Receber_Novo_Observacao_Instrucao observacao(this, DSQ_Instrucao_Titulo);
    observacao.DBMemo1->ReadOnly(true);
    observacao.ShowModal();
}

// Brings the current title's row up to date after an instruction is saved or deleted, without
// opening the whole list again. The fresh values are copied into the row and applied as an update,
// with the real update statement swapped out so that the title is not written back.
void TF::RecarregaLinhaTitulo()
{
    TQuery& lista = tela_.Q_Titulo_Receber;
    TSQLStrings& altera = tela_.Upd_Titulo_Receber.ModifySQL;
    const QString mantido = altera.Text();
    try {
        const auto fresca = Consulta(QString::fromUtf8(kSQLTituloRecarregado), {{QStringLiteral("chave"), lista.FieldValues(QStringLiteral("CHAVE"))}});
        if (!fresca->Eof()) {
            // Clears key 43 before the substitute statement inserts its row under it again, so
            // repeated reloads don't pile up.
            LimpaClausulaIn(43);
            if (lista.State() == dsBrowse) lista.Edit();
            altera.Text(QString::fromUtf8(kSQLLinhaInofensiva));
            // Fields are matched by name; those absent from the list or read-only are skipped.
            // Nulls are copied too, so a value removed in the database also disappears from the
            // row.
            for (const QString& nome : fresca->FieldNames())
                if (TField* f = lista.FindField(nome); f && !f->ReadOnly()) f->Value(fresca->FieldByName(nome).Value());
            // Applying runs the harmless insert in place of the title's update, and committing
            // then drops the row's pending change, so the copied values are not sent again as if
            // the user had typed them.
            lista.ApplyUpdates();
            lista.CommitUpdates();
            // The title goes back to edit, the state the window's handlers work in.
            lista.Edit();
        }
    } catch (...) {
        // The real statement has to return on failure as well: left swapped, the next save of a
        // title would run the harmless insert and the title's changes would never reach its table.
        altera.Text(mantido);
        throw;
    }
    altera.Text(mantido);
}

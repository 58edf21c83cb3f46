// The conversion of titles into new titles: the origin rows, the new titles with their
// defaults and checks, the conversion recorded at "&OK" and the cancel path that takes
// the new titles away again (also when the window is closed).
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"   // ValoresIguais
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QStringList>

using namespace recebimento_titulo;

namespace {
// The form description is pulled in as the text of a string literal and handed to TFormBuilder at
// run time, so a control name changed there has to match its BIND_MEMBER entry in the constructor.
const char* const kDescricaoConversao =
#include "finance/receivables/U_Recebimento_Titulo_Conversao.dfm.inc"
    ;
const char* const kDescricaoConversaoDetalhe =
#include "finance/receivables/U_Recebimento_Titulo_Conversao_Detalhe.dfm.inc"
    ;

// These names drive both the INSERT and the UPDATE of a new title, and each one doubles as its
// parameter name, so it must also be a field of Q_Titulo_Destino. Description fields such as
// DESCRICAO_EMPENHO stay out of the list because they only serve the display.
const char* const kColunasDestino[] = {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
                                       "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
                                       "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO",
                                       "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM", "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO",
                                       "JUROS_CHEQUE", "JUROS_DINHEIRO", "OBSERVACAO", "SITUACAO", "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA"};
} // namespace

// ---------------------------------------------------------------- the new title's form

namespace {
using TFD = TF_Recebimento_Titulo_Conversao_Detalhe;
// One statement serves both company fields. It offers only companies for which PERMISSAO_EMPRESA
// returns 1, and the code is its second column, which is why those rows of the table say 2.
const char* const kSQLPesquisaEmpresasDestino =
    "SELECT /*PRG# 8004*/ E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\" FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.RAZAO_SOCIAL LIKE :wordsearch AND NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY 1";
// The destination form's look-ups: button, field, column that takes the choice, result
// column, word search, statement (null: the commitments) and the field's exit step.
struct TPesquisaDestino {
    // Pointers to members, not to controls: the table is a single constant, while the controls
    // belong to each form instance and are reached with this->*.
    TSpeedButton* TFD::*botao;
    TDBEdit* TFD::*edicao;
    const char* campo;
    // Counted from 1. With "name, code" statements 2 returns the code; the collection kinds use 1.
    int coluna;
    // In the statements written out here, true goes with a :wordsearch parameter in the text and
    // false with a plain list, so the flag and the statement must be changed together.
    bool palavra;
    const char* sql;
    // Called directly after a choice, so the name beside the code appears without waiting for the
    // user to leave the field.
    void (TFD::*saida)(TObject*);
};
// The constructor wires the button and F3 from this table, and PesquisaCampo finds its row here by
// the button. A button should stand in one row only, since a later match replaces an earlier one.
const TPesquisaDestino kPesquisasDestino[] = {
    {&TFD::b_Local, &TFD::DBEdit_Local, "CODIGO_EMPRESA_LOCAL", 2, true, kSQLPesquisaEmpresasDestino, &TFD::DBEdit_LocalExit},
    {&TFD::b_Empresa, &TFD::DBEdit_Empresa, "CODIGO_EMPRESA", 2, true, kSQLPesquisaEmpresasDestino, &TFD::DBEdit_EmpresaExit},
    {&TFD::b_Especie, &TFD::DBEdit_Especie, "CODIGO_ESPECIE", 2, false,
     "SELECT /*PRG# 8004*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM NORVA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO",
     &TFD::DBEdit_EspecieExit},
    {&TFD::b_Agente, &TFD::DBEdit_Agente, "CODIGO_REPRESENTANTE", 2, true,
     "SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\" FROM NORVA_FIN.REPRESENTANTE\n"
     " WHERE RAZAO_SOCIAL LIKE :wordsearch ORDER BY 1",
     &TFD::DBEdit_AgenteExit},
    {&TFD::b_Empenho, &TFD::DBEdit_Empenho, "CODIGO_EMPENHO", 2, true, nullptr, &TFD::DBEdit_EmpenhoExit},
    {&TFD::b_Especie_Cobranca, &TFD::DBEdit_Especie_Cobranca, "ID_ESPECIE_COBRANCA", 1, true, titulo_receber::kSQLPesquisaEspeciesCobranca,
     &TFD::DBEdit_Especie_CobrancaExit},
    {&TFD::b_Banco, &TFD::DBEdit_Banco, "CODIGO_BANCO", 2, true, titulo_receber::kSQLPesquisaBancos, &TFD::DBEdit_BancoExit},
    {&TFD::b_Moeda, &TFD::DBEdit_Moeda, "CODIGO_INDICE", 2, false,
     "SELECT /*PRG# 8004*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM NORVA_FIN.INDICE ORDER BY 1", &TFD::DBEdit_MoedaExit},
};
} // namespace

// The prompt builds this form once, in its own constructor, and uses it again for each title that
// is added, changed or deleted.
TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner, TF_Recebimento_Titulo_Conversao& prompt)
    : TF_DetailGrid2(owner), prompt_(prompt)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    // The description names a data source that belongs to the prompt. Passing it in by name ties
    // these controls to the same dataset that the prompt's lower grid shows.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConversaoDetalhe), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Conversao_Detalhe.dfm"),
                 {{QStringLiteral("DS_Titulo_Destino"), &prompt.DS_Titulo_Destino}})
        .BIND_MEMBER(DBText_Chave)
        .BIND_MEMBER(DBEdit_Local)
        .BIND_MEMBER(DBEdit_Empresa)
        .BIND_MEMBER(DBEdit_Especie)
        .BIND_MEMBER(DBText_Especie)
        .BIND_MEMBER(DBEdit_Numero)
        .BIND_MEMBER(DBEdit_Agente)
        .BIND_MEMBER(DBText_Cliente)
        .BIND_MEMBER(Label_Cliente)
        .BIND_MEMBER(Label_Empenho)
        .BIND_MEMBER(DBEdit_Empenho)
        .BIND_MEMBER(DBText_Empenho)
        .BIND_MEMBER(DBEdit_Especie_Cobranca)
        .BIND_MEMBER(DBEdit_Banco)
        .BIND_MEMBER(DBDateEdit_Emissao)
        .BIND_MEMBER(AdrockDBDateTimeEdit2)
        .BIND_MEMBER(DBDateEdit_Vencimento)
        .BIND_MEMBER(DBEdit_Moeda)
        .BIND_MEMBER(DBEdit_Valor)
        .BIND_MEMBER(DBEdit_Multa)
        .BIND_MEMBER(DBEdit_Mora)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(DBDateEdit4)
        .BIND_MEMBER(DBEdit_Titulo_Banco)
        .BIND_MEMBER(DBEdit_Despesas)
        .BIND_MEMBER(DBMemo_Observacao)
        .BIND_MEMBER(DBText_Local)
        .BIND_MEMBER(Label_Empresa)
        .BIND_MEMBER(DBText_Agente)
        .BIND_MEMBER(DBText_Especie_Cobranca)
        .BIND_MEMBER(Label_Banco)
        .BIND_MEMBER(DBText_Moeda)
        .BIND_MEMBER(b_Local).BIND_MEMBER(b_Empresa).BIND_MEMBER(b_Especie)
        .BIND_MEMBER(b_Agente).BIND_MEMBER(b_Empenho)
        .BIND_MEMBER(b_Especie_Cobranca).BIND_MEMBER(b_Banco)
        .BIND_MEMBER(b_Moeda).BIND_MEMBER(rgOrigem);
    // A new look-up needs only its table row for the click and F3, but its OnExit has to be
    // assigned separately below.
    for (const TPesquisaDestino& p : kPesquisasDestino) {
        TSpeedButton* botao = this->*p.botao;
        // The button pointer is captured by value because the local variable is gone by the time
        // the click arrives.
        botao->OnClick = [this, botao](TObject*) { PesquisaCampo(botao); };
        (this->*p.edicao)->OnKeyDown = [botao](TObject*, Word& k, TShiftState) {
            // F3 follows the button's state: a disabled button turns the shortcut off as well.
            if (botao->Enabled()) PressionaBotaoPesquisaF3(k, botao);
        };
    }
    DBEdit_Local->OnExit = [this](TObject* s) { DBEdit_LocalExit(s); };
    DBEdit_Empresa->OnExit = [this](TObject* s) { DBEdit_EmpresaExit(s); };
    DBEdit_Agente->OnExit = [this](TObject* s) { DBEdit_AgenteExit(s); };
    DBEdit_Especie_Cobranca->OnExit = [this](TObject* s) { DBEdit_Especie_CobrancaExit(s); };
    DBEdit_Banco->OnExit = [this](TObject* s) { DBEdit_BancoExit(s); };
    DBEdit_Moeda->OnExit = [this](TObject* s) { DBEdit_MoedaExit(s); };
    DBText_Cliente->Enabled(false);
    DBEdit_Especie->OnExit = [this](TObject* s) { DBEdit_EspecieExit(s); };
    DBEdit_Empenho->OnExit = [this](TObject* s) { DBEdit_EmpenhoExit(s); };
    AdrockDBDateTimeEdit2->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit2Exit(s); };
    DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
    DBDateEdit4->OnEnter = [this](TObject* s) { DBDateEdit4Enter(s); };
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender)
{
    // Set before the inherited FormShow, so the value is already there when that step runs.
    FirstTabField = DBEdit_Local;
    TF_DetailGrid2::FormShow(Sender);
    const Variant cliente = ValorSQL(QString::fromUtf8(kSQLRazaoSocialCliente), {{QStringLiteral("cliente"), MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    Label_Cliente->Caption(cliente.IsNullOrEmpty() ? QString() : cliente.ToString());
    // Read again on each showing. Any value but 0 changes the label, while only 1 changes the
    // search in PesquisaCampo: a setting of 2 would show "Conta Contábil" and still use the other
    // form of the commitments statement.
    plano_contas_unificado = int(Numero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    Label_Empenho->Caption(plano_contas_unificado != 0 ? Txt("Conta Contábil") : QStringLiteral("Empenho"));
}

// Takes a choice from the search window into the row, then lets the field's own exit step fetch
// the matching name, so keyed and searched codes end up treated alike.
void TF_Recebimento_Titulo_Conversao_Detalhe::PesquisaCampo(TSpeedButton* botao)
{
    const TPesquisaDestino* p = nullptr;
    for (const TPesquisaDestino& c : kPesquisasDestino)
        if (this->*c.botao == botao) p = &c;
    if (!p) return;
    TDBEdit* edicao = this->*p->edicao;
    if (edicao->CanFocus()) ActiveControl(edicao);
    std::vector<std::pair<QString, Variant>> valores;
    // A null statement in the table marks the commitments, whose text depends on the chart of
    // accounts setting and so can't be a constant.
    QString sql = p->sql ? QString::fromUtf8(p->sql) : titulo_receber::SqlPesquisaEmpenhos(plano_contas_unificado == 1);
    // The company parameter goes along only with the commitments statement for setting 1. It is
    // the company now in the row, so choosing another company first changes what this search
    // offers.
    if (!p->sql && plano_contas_unificado == 1)
        valores.emplace_back(QStringLiteral("codigo_empresa"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // Null means that nothing was chosen; the code and its name then stay as they were.
    const Variant escolhido = AbrePesquisaGlobal(sql, p->coluna, p->palavra, valores);
    if (escolhido.IsNull()) return;
    // The row has to hold the code before the exit step runs, because that step looks the name up
    // by the row's value and not by the argument it is given.
    GravaCampo(*MainTable, QString::fromLatin1(p->campo), escolhido);
    (this->*p->saida)(edicao);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit(TObject*)
{
    // In browse state no edit is open, so merely tabbing through the field must not write to the
    // row. The other exit steps with this test rely on the same rule.
    if (MainTable->State() == dsBrowse) return;
    GravaCampo(*MainTable, QStringLiteral("DESCRICAO_ESPECIE_TITULO"),
               ValorSQL(QString::fromUtf8(kSQLDescricaoEspecie), {{QStringLiteral("especie"), MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()}}));
}

namespace {
// The statements with a single result column share the parameter name :codigo, which lets
// NomeDoCodigo run any of them. The one for the currency returns two columns and is run by
// DBEdit_MoedaExit itself.
const char* const kSQLConversaoRazaoEmpresa = "SELECT Razao_Social FROM NORVA_FIS.EMPRESA WHERE codigo_empresa = :codigo /*PRG# 8004*/";
const char* const kSQLConversaoRepresentante =
    "SELECT razao_social FROM NORVA_FIN.REPRESENTANTE WHERE codigo_representante = :codigo /*PRG# 8004*/";
const char* const kSQLConversaoEspecieCobranca =
    "SELECT Descricao FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :codigo /*PRG# 8004*/";
const char* const kSQLConversaoBanco = "SELECT Nome FROM NORVA_FIN.BANCO WHERE codigo_banco = :codigo /*PRG# 8004*/";
const char* const kSQLConversaoIndice = "SELECT Descricao, mascara FROM NORVA_FIN.INDICE WHERE codigo_indice = :codigo /*PRG# 8004*/";

QString TextoDe(const Variant& v) { return v.IsNullOrEmpty() ? QString() : v.ToString(); }
} // namespace

// The name of a code, read from its table (null when none).
Variant TF_Recebimento_Titulo_Conversao_Detalhe::NomeDoCodigo(const char* sql, const char* coluna) const
{
    // The column is the row's field, not the looked-up table's key: CODIGO_EMPRESA_LOCAL, for
    // example, is matched against codigo_empresa in EMPRESA.
    return ValorSQL(QString::fromUtf8(sql), {{QStringLiteral("codigo"), MainTable->FieldByName(QLatin1String(coluna)).Value()}});
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit(TObject*)
{
    if (MainTable->State() == dsBrowse) return;
    GravaCampo(*MainTable, QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"), NomeDoCodigo(kSQLConversaoRazaoEmpresa, "CODIGO_EMPRESA_LOCAL"));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit(TObject*)
{
    // The name goes into a plain label and not into the row, so this step needs no edit state and
    // may also run while browsing.
    Label_Empresa->Caption(TextoDe(NomeDoCodigo(kSQLConversaoRazaoEmpresa, "CODIGO_EMPRESA")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_AgenteExit(TObject*)
{
    if (MainTable->State() == dsBrowse) return;
    GravaCampo(*MainTable, QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"), NomeDoCodigo(kSQLConversaoRepresentante, "CODIGO_REPRESENTANTE"));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_Especie_CobrancaExit(TObject*)
{
    if (DBEdit_Especie_Cobranca->Text().trimmed().isEmpty()) return;
    GravaCampo(*MainTable, QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), NomeDoCodigo(kSQLConversaoEspecieCobranca, "ID_ESPECIE_COBRANCA"));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit(TObject*)
{
    // An emptied field clears the label without a query; a code that isn't found clears it too,
    // through TextoDe.
    Label_Banco->Caption(DBEdit_Banco->Text().trimmed().isEmpty() ? QString() : TextoDe(NomeDoCodigo(kSQLConversaoBanco, "CODIGO_BANCO")));
}

// The currency's description while editing; its mask always becomes the amounts' format.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_MoedaExit(TObject*)
{
    // Run through Consulta and not NomeDoCodigo because both the description and the mask are
    // needed. When no currency matches, the description becomes null and the mask empty.
    const auto q = Consulta(QString::fromUtf8(kSQLConversaoIndice), {{"codigo", MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).Value()}});
    if (MainTable->State() != dsBrowse)
        GravaCampo(*MainTable, QStringLiteral("DESCRICAO_INDICE"), q->Eof() ? Variant(Null) : q->FieldValues(QStringLiteral("Descricao")));
    const QString mascara = q->Eof() ? QString() : TextoDe(q->FieldValues(QStringLiteral("mascara")));
    // The format belongs to the dataset's fields, so it replaces the one set in
    // Q_Titulo_DestinoAfterOpen for the prompt's grid as well. The discount and the daily interest
    // keep theirs.
    for (const char* c : {"VALOR", "MULTA", "DESPESAS"}) MainTable->FieldByName(QLatin1String(c)).DisplayFormat(mascara);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit(TObject*)
{
    if (MainTable->State() == dsBrowse || MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) return;
    GravaCampo(*MainTable, QStringLiteral("DESCRICAO_EMPENHO"),
               ValorSQL(QString::fromUtf8(kSQLDescricaoEmpenho), {{QStringLiteral("empenho"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()}}));
}

// Every new title falls due on its initial due date.
void TF_Recebimento_Titulo_Conversao_Detalhe::AdrockDBDateTimeEdit2Exit(TObject*)
{
    // Restricted to inserts so that changing a stored title does not overwrite a due date that has
    // moved away from the initial one.
    if (MainTable->State() != dsInsert) return;
    GravaCampo(*MainTable, QStringLiteral("DATA_VENCIMENTO"), MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    // With the date now derived, its control is closed to input and the focus is sent past it to
    // the currency.
    DBDateEdit_Vencimento->Enabled(false);
    ActiveControl(DBEdit_Moeda);
}

// Undoes the disabling done by DBDateEdit4Enter. Without it, one visit to the date with a zero
// discount would leave the date out of reach even after a discount is keyed.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Enter(TObject*) { DBDateEdit4->Enabled(true); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(TObject*)
{
    // A discount date has a meaning only with a discount. With 0 the date is cleared and the user
    // is passed on to the expenses; with 15.00, say, the method returns here and the date can be
    // keyed.
    if (Numero(MainTable->FieldByName(QStringLiteral("DESCONTO")).Value()) != 0) return;
    GravaCampo(*MainTable, QStringLiteral("DATA_DESCONTO"), Variant(Null));
    // The focus moves away first, so that the control being disabled is no longer the active one.
    ActiveControl(DBEdit_Despesas);
    DBDateEdit4->Enabled(false);
}

// ---------------------------------------------------------------- the prompt

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* owner, TF_Recebimento_Titulo& tela) : TFilter(owner), tela_(tela)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    Q_Titulo_Destino.Name(QStringLiteral("Q_Titulo_Destino"));
    Q_Titulo_Destino.SQL.Text(QString::fromUtf8(kSQLTituloDestino));
    // Each column adds one piece to three lists: CODIGO_BANCO gives "CODIGO_BANCO",
    // ":CODIGO_BANCO" and "CODIGO_BANCO = :CODIGO_BANCO". The INSERT joins the first two, the
    // UPDATE the third, so columns and values can't get out of step.
    QStringList colunas, valores, sets;
    for (const char* c : kColunasDestino) {
        colunas << QLatin1String(c);
        valores << QLatin1Char(':') + QLatin1String(c);
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    Upd_Titulo_Destino.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (%1)\nVALUES (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The key is itself among the updated columns, so the row is found by its OLD_ value, the one
    // it had before the edit.
    Upd_Titulo_Destino.ModifySQL.Text(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET ") + sets.join(QStringLiteral(", ")) +
                                      QStringLiteral("\n WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    Upd_Titulo_Destino.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    // Posted rows are held in the cache and reach TITULO_RECEBER through the three statements of
    // Upd_Titulo_Destino.
    Q_Titulo_Destino.CachedUpdates(true);
    Q_Titulo_Destino.UpdateObject(&Upd_Titulo_Destino);
    DS_Titulo_Destino.DataSet(&Q_Titulo_Destino);
    // The handlers are in place before the dataset can be opened, so the formats, the defaults and
    // the checks apply from the first row on.
    Q_Titulo_Destino.AfterOpen = [this](TDataSet* ds) { Q_Titulo_DestinoAfterOpen(ds); };
    Q_Titulo_Destino.BeforeInsert = [this](TDataSet* ds) { Q_Titulo_DestinoBeforeInsert(ds); };
    // Despite its name, the AfterInsert handler hangs on OnNewRecord and fills the defaults while
    // the new row is being set up.
    Q_Titulo_Destino.OnNewRecord = [this](TDataSet* ds) { Q_Titulo_DestinoAfterInsert(ds); };
    Q_Titulo_Destino.BeforePost = [this](TDataSet* ds) { Q_Titulo_DestinoBeforePost(ds); };
    // Two data sources meet in this window: the settlement screen's work rows as the origin
    // titles, and this form's own dataset as the new ones.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConversao), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Conversao.dfm"),
                 {{QStringLiteral("DS_Recebimento_Titulo"), &tela.DS_Recebimento_Titulo}, {QStringLiteral("DS_Titulo_Destino"), &DS_Titulo_Destino}})
        .BIND_MEMBER(Label_Cliente)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_exclui_origem)
        .BIND_MEMBER(Label_Total_Origem)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui)
        .BIND_MEMBER(B_Imprime)
        .BIND_MEMBER(Label_Total_Destino)
        .BIND_MEMBER(Exclui1)
        .BIND_MEMBER(Adiciona1)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui2);
    // With in-place editing off, values are not keyed in the grids; new titles are changed through
    // the detail form.
    for (TDBGrid* g : {DBGrid1, DBGrid2}) g->Options(g->Options() & ~dgEditing);
    // Created only after the dataset and its data source are connected, because the detail form
    // binds to them in its constructor. This form is its owner.
    F_Recebimento_Titulo_Conversao_Detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(this, *this);
    OnShow = [this](TObject* s) { FormShow(s); };
    // Closing the window any other way runs the cancel path: no new title stays behind
    // without its conversion.
    OnClose = [this](TObject*, TCloseAction&) {
        // The flag keeps the cancel path from running after "&OK", where it would delete titles
        // just recorded in a conversion, and from running a second time after "&Cancela".
        if (!concluida_) Cancelar_Operacao();
    };
    b_exclui_origem->OnClick = [this](TObject* s) { b_exclui_origemClick(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
    Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
    Adiciona1->OnClick = [this](TObject* s) { Adiciona1Click(s); };
    Modifica1->OnClick = [this](TObject* s) { Modifica1Click(s); };
    Exclui2->OnClick = [this](TObject* s) { Exclui2Click(s); };
    // Comes last, when the controls, the detail form and the handlers all exist.
    DoCreate();
}

// Called here because this class's members, the datasets among them, still exist at this point; in
// a base class destructor they would already be gone.
TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() { BeforeDestruction(); }

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterOpen(TDataSet* ds)
{
    for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"}) ds->FieldByName(QLatin1String(c)).DisplayFormat(QStringLiteral(",0.00"));
    // Daily interest is often a fraction of a cent, so it gets four decimals: 0.0333 would read
    // 0.03 in the format of the other amounts.
    ds->FieldByName(QStringLiteral("MORA_DIARIA")).DisplayFormat(QStringLiteral(",0.0000"));
}

void TF_Recebimento_Titulo_Conversao::Exclui1Click(TObject*)
{
    // The menu items go through their buttons, so a disabled button also blocks its menu entry and
    // both run the same code.
    if (b_exclui_origem->Enabled()) b_exclui_origem->Click();
}
void TF_Recebimento_Titulo_Conversao::Adiciona1Click(TObject*)
{
    if (b_adiciona->Enabled()) b_adiciona->Click();
}
void TF_Recebimento_Titulo_Conversao::Modifica1Click(TObject*)
{
    if (b_modifica->Enabled()) b_modifica->Click();
}
void TF_Recebimento_Titulo_Conversao::Exclui2Click(TObject*)
{
    if (b_exclui->Enabled()) b_exclui->Click();
}

double TF_Recebimento_Titulo_Conversao::TotalOrigem() const
{
    // Summed by a query on the database, not from the grid's dataset, so a change to the work rows
    // counts only once it has been applied.
    return Numero(ValorSQL(QString::fromUtf8(kSQLTotalOrigemConversao), {}));
}

double TF_Recebimento_Titulo_Conversao::TotalDestino() const
{
    // The sum comes from the dataset's own rows, and an inactive dataset counts as 0. The cast
    // only lets this const method use the dataset's non-const interface.
    TQuery& d = const_cast<TQuery&>(Q_Titulo_Destino);
    return d.Active() ? SomaColuna(d, QStringLiteral("VALOR")) : 0;
}

void TF_Recebimento_Titulo_Conversao::Total_Titulo() { Label_Total_Destino->Caption(FormatFloat(QStringLiteral(",0.00"), TotalDestino())); }

void TF_Recebimento_Titulo_Conversao::FormShow(TObject*)
{
    const Variant codigo = tela_.ValorTrabalho(QStringLiteral("CODIGO_CLIENTE"));
    const Variant nome = ValorSQL(QString::fromUtf8(kSQLRazaoSocialCliente), {{QStringLiteral("cliente"), codigo}});
    // Customer 12 gives "12 - " followed by the name; if no name is found, the code and the dash
    // remain.
    Label_Cliente->Caption(FormatFloat(QStringLiteral("0"), Numero(codigo)) + QStringLiteral(" - ") + (nome.IsNullOrEmpty() ? QString() : nome.ToString()));
    Label_Total_Origem->Caption(FormatFloat(QStringLiteral(",0.00"), TotalOrigem()));
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject*)
{
    TQuery& w = tela_.Q_Recebimento_Titulo;
    if (w.IsEmpty()) Abort();
    if (MessageDlg(Txt("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    w.Delete();
    // The deletion has to reach the database before the next line, because TotalOrigem asks the
    // database and would otherwise still count the deleted title.
    w.Database().ApplyUpdates({&w});
    Label_Total_Origem->Caption(FormatFloat(QStringLiteral(",0.00"), TotalOrigem()));
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject*)
{
    // The insert passes through this form's dataset events: the remaining value is worked out
    // first, then the defaults are set, and the checks run when the row is posted.
    F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject*)
{
    if (Q_Titulo_Destino.IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject*)
{
    if (Q_Titulo_Destino.IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TObject*)
{
    if (Q_Titulo_Destino.IsEmpty()) return;
    // The list is emptied first so that keys left from an earlier use don't join this one; it then
    // holds the current title alone, and only after that is the report's query opened.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio.Close();
    nota.Q_Relatorio.Open();
    nota.QuickRep.Preview();
}

// What is still to convert when another new title is keyed.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(TDataSet*) { valor_novo_titulo = TotalOrigem() - TotalDestino(); }

// Proposes a complete title from the settlement's work rows, so that often only the due date and
// the value need attention. The user can still change what the detail form leaves open.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(TDataSet* ds)
{
    const auto poe = [ds](const char* c, const Variant& v) { ds->FieldByName(QLatin1String(c)).Value(v); };
    const auto trabalho = [this](const char* c) { return tela_.ValorTrabalho(QLatin1String(c)); };
    // One number from the sequence serves twice: as the key of the row and, written without
    // decimals, as the first proposal for the title number.
    const double chave = ProximoSequencial(QStringLiteral("norva_fin.sq_titulo_receber"));
    poe("SEQUENCIAL_TITULO_RECEBER", chave);
    poe("NUMERO_TITULO", FormatFloat(QStringLiteral("0"), chave));
    // All three company fields start out with the company of the work rows.
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"}) poe(c, trabalho("CODIGO_EMPRESA"));
    poe("ORIGEM", QStringLiteral("D"));
    for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"}) poe(c, trabalho(c));
    poe("DATA_EMISSAO", trabalho("DATA"));
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) poe(c, 0.0);
    poe("NUMERO_TITULO_BANCO", QStringLiteral("."));
    // The kind is proposed only if the table knows it; otherwise the code and its description both
    // stay empty for the user to fill in.
    const Variant npr = ValorSQL(QString::fromUtf8(kSQLDescricaoEspecie), {{QStringLiteral("especie"), QStringLiteral("NPR")}});
    if (!npr.IsNull()) {
        poe("CODIGO_ESPECIE", QStringLiteral("NPR"));
        poe("DESCRICAO_ESPECIE_TITULO", npr);
    }
    // With origins of 1000.00 and new titles of 600.00, the proposal is 400.00. If the new titles
    // already come to 1200.00, the rest is -200.00 and 0 is proposed, so a negative value is never
    // suggested.
    poe("VALOR", valor_novo_titulo > 0 ? valor_novo_titulo : 0.0);
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(TDataSet* ds)
{
    // The user keys CODIGO_ESPECIE, but the table stores SEQUENCIAL_ESPECIE_TITULO. The
    // translation is made at each post, so a changed kind can't keep the earlier key.
    ds->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .Value(ValorSQL(QString::fromUtf8(kSQLEspecieTituloCheque), {{QStringLiteral("especie"), ds->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()}}));
    // Read here afresh, since the copy kept by the detail form is that form's own and this handler
    // belongs to the prompt's dataset.
    const int plano = int(Numero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    const Variant empenho = ds->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const Variant grupo = ValorSQL(QString::fromUtf8(kSQLGrupoEmpenhoReceita), {{QStringLiteral("empenho"), empenho}});
    // No result means that the commitment does not belong to a group the statement accepts. The
    // setting only chooses the wording of the message, not whether the rule applies.
    if (grupo.IsNullOrEmpty()) {
        MessageDlg(plano != 0 ? Txt("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                              : Txt("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                   mtError, mbOK);
        // Abort leaves by an exception without a further message, so the post does not go ahead
        // and the row is not stored.
        Abort();
    }
    // Only setting 1 also ties the account to a company, and the company tested is the one in the
    // new title, not that of the work rows.
    if (plano == 1 && !empenho.IsNullOrEmpty() &&
        ValorSQL(QString::fromUtf8(kSQLEmpenhoContaValida), {{QStringLiteral("empenho"), empenho}, {QStringLiteral("empresa"), ds->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}})
            .IsNullOrEmpty()) {
        MessageDlg(Txt("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   mtError, mbOK);
        Abort();
    }
}

// Records the conversion as one header, an item for each origin title and an item for each new
// title, all under the same conversion number.
void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject*)
{
    TQuery& w = tela_.Q_Recebimento_Titulo;
    if (Q_Titulo_Destino.IsEmpty() && w.IsEmpty()) {
        MessageDlg(Txt("Dados inválidos ! Processo Cancelado."), mtError, mbOK);
        return;
    }
    // Sums of doubles can differ in their last binary digits, as 0.1 + 0.2 does from 0.3, so the
    // totals go through ValoresIguais and not ==. Origins of 1000.00 against new titles of 999.99
    // are refused.
    if (!ValoresIguais(TotalOrigem(), TotalDestino())) {
        MessageDlg(Txt("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado."), mtWarning, mbOK);
        return;
    }
    // The header takes its date and customer from the current work row, so the cursor is put on
    // the first one before they are read.
    w.First();
    // The header and both sets of items stand or fall together: a failure part of the way through
    // must not leave a conversion with some of its titles missing.
    TOwnTransaction tx(w.Database());
    try {
        const double conversao = ProximoSequencial(QStringLiteral("norva_fin.sq_conversao_titulo_receber"));
        // The header goes in before the items, which refer to its number.
        ExecutaSQL(QString::fromUtf8(kSQLInsereConversao), {{QStringLiteral("sequencial_conversao"), conversao},
                                                            {QStringLiteral("data"), w.FieldByName(QStringLiteral("DATA")).AsDateTime().DatePart()},
                                                            {QStringLiteral("codigo_cliente"), w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
        w.CommitUpdates();
        for (w.First(); !w.Eof(); w.Next())
            ExecutaSQL(QString::fromUtf8(kSQLInsereItemOrigem), {{QStringLiteral("sequencial_conversao"), conversao},
                                                                 {QStringLiteral("titulo"), w.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()}});
        Q_Titulo_Destino.CommitUpdates();
        for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
            ExecutaSQL(QString::fromUtf8(kSQLInsereItemDestino),
                       {{QStringLiteral("sequencial_conversao"), conversao}, {QStringLiteral("titulo"), Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()}});
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Passed on after the rollback, so the caller learns of the failure. The flag is still
        // false then, and closing the window takes the cancel path.
        throw;
    }
    // Set as soon as the conversion is committed and before anything else can fail: if refreshing
    // the settlement screen raised an error, closing the window must no longer delete the new
    // titles.
    concluida_ = true;
    tela_.b_executaClick(nullptr);
    ModalResult(mrOk);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject*)
{
    // The flag follows only after the removal has succeeded. If the removal raises an error, the
    // flag stays false and closing the window tries again.
    Cancelar_Operacao();
    concluida_ = true;
    ModalResult(mrCancel);
}

// The new titles already stored leave TITULO_RECEBER again.
void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao()
{
    // Drops the changes to the work rows that are still waiting in the cache.
    tela_.Q_Recebimento_Titulo.CancelUpdates();
    // The new titles were stored as they were keyed, so discarding cached changes would not be
    // enough; the rows themselves have to be deleted.
    ExcluiTodosEmTransacao(Q_Titulo_Destino);
}

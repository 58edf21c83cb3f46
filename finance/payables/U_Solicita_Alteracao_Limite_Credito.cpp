/*
 * Lists customers' credit-limit requests for a period and opens their editor. The form creates the
 * editor with itself and frees it at the end; new, change and delete are passed to it together
 * with MainTable, whose update statements write the rows. Showing the form runs the filter and
 * then checks whether the user may request credit, closing the form again if not. Changing a
 * filter field does not requery: the search button does, through AbreSolicitacoes.
 */
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The requests of one customer (0: every customer) made within the period.
const char* const kSqlSolicitacoes = R"SQL(SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.MOTIVO,
       L.VALOR_SOLICITADO, L.SITUACAO, L.ORIGEM, L.DATA_SITUACAO, L.VALOR_APROVADO, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,
       DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo', 'ES', 'Entidade Solicitação',
              'PD', 'Pedido Desktop', 'PW', 'Pedido Web', 'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO
  FROM NORVA_FIN.LIMITE_SOLICITACAO L, NORVA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND L.CODIGO_CLIENTE = decode(:codigo_cliente,0,c.codigo_cliente,:codigo_cliente)
   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
 ORDER BY L.DATA)SQL";


// The included text must be a string literal; the names in it have to match the members bound in
// the browser's constructor.
const char* const kDescricaoSolicitaLimite =
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.dfm.inc"
    ;

// The customer look-up of the filter and of the editor.
const char* const kSqlClientesSolicitacao = "SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", "
                                            "C.CGC \"CNPJ\" FROM NORVA_FIN.CLIENTE C ORDER BY C.RAZAO_SOCIAL";
} // namespace

// Repeats the origin texts of the DECODE in kSqlSolicitacoes, for rows that have not been read
// back from the database yet. A code added to one has to be added to the other, or a request's
// origin text would change after a refresh. An unknown code gives an empty text, where DECODE
// gives null.
QString TextoOrigemSolicitacao(const QString& origem)
{
    static const std::pair<const char*, const char*> origens[] = {{"MA", "Manual"},         {"TE", "Telemarketing"},
                                                                  {"EN", "Entidade Novo"},  {"ES", "Entidade Solicitação"},
                                                                  {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"},
                                                                  {"FC", "Perfil Cliente"}};
    for (const auto& [codigo, texto] : origens)
        if (origem == QLatin1String(codigo)) return QString::fromUtf8(texto);
    return QString();
}

Variant PesquisaClienteSolicitacao()
{
    // The search form is created at first use, owned by Application, and kept for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    return F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlClientesSolicitacao), 1, 2, 3, pgWordSearch);
}

// ---------------------------------------------------------------- the browser

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner) : TF_EntryGrid5(owner)
{
    // DS_MainTable is passed by name because the description refers to a data source that is not
    // among the controls it creates.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSolicitaLimite), QStringLiteral("finance/payables/U_Solicita_Alteracao_Limite_Credito.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()}})
        .BIND_MEMBER(edtDataInicial)
        .BIND_MEMBER(edtDataFinal)
        .BIND_MEMBER(edtCliente)
        .BIND_MEMBER(B_ClienteSolicitaLimite)
        .BIND_MEMBER(lblCliente)
        .BIND_MEMBER(gridManutencaoCredito)
        .BIND_MEMBER(gridManutencaoCreditoDBBandedTableView1);
    Name(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    Caption(QString::fromUtf8("Solicitação de Limite de Crédito"));
    TcxGridDBBandedTableView& v = *gridManutencaoCreditoDBBandedTableView1;
    // The order of these two calls sets the band indexes used in the loop: 0 for the request, 1
    // for the approval.
    v.AddBand(QString::fromUtf8("Solicitação"));
    v.AddBand(QString::fromUtf8("Aprovação"));
    for (int i = 0; i < v.ColumnCount(); ++i) {
        auto* coluna = static_cast<TcxGridBandedColumn*>(v.Columns(i));
        // Split by position: the first eight columns belong to the request. Inserting or moving a
        // column in the form description shifts this border.
        coluna->Position.BandIndex = i < 8 ? 0 : 1;
        // Found by field name and kept as an index, because the drawing handler reads the record's
        // values by column index.
        if (coluna->DataBinding.FieldName == QLatin1String("INFO_SITUACAO")) colunaSituacao_ = i;
    }
    v.OnCellDblClick = [this](TcxCustomGridTableView* s, TcxGridRecord* r, TcxGridColumn* c, TShiftState sh, bool& h) {
        gridManutencaoCreditoDBBandedTableView1CellDblClick(s, r, c, sh, h);
    };
    v.OnCustomDrawCell = [this](TcxCustomGridTableView* s, TCanvas& c, TcxGridTableDataCellViewInfo& info, bool& d) {
        gridManutencaoCreditoDBBandedTableView1CustomDrawCell(s, c, info, d);
    };
    cxGridBandTV = &v;
    Localiza1 = new TMenuItem(this);
    Localiza1->Name(QStringLiteral("Localiza1"));
    Localiza1->Caption(QStringLiteral("&Localiza"));
    Localiza1->ShortCut(VK_F9);
    Localiza1->OnClick = [this](TObject* s) { Localiza1Click(s); };
    PopupMenu1->Items()->Add(Localiza1);
    MainTable->SQL.Text(QString::fromUtf8(kSqlSolicitacoes));
    // The approval columns are not written here, so a new request leaves them to the table. The
    // two descriptive texts of the query are left out as well, being computed by the select.
    UPD_MainTable->InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO,\n"
        "  SITUACAO, ORIGEM)\n"
        "VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)"));
    // A change reaches the reason and the requested value and nothing else; edits to other fields
    // would not be stored. The OLD_ prefix binds the key as it was when the row was read.
    UPD_MainTable->ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO\n"
        " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    UPD_MainTable->DeleteSQL.Text(
        QStringLiteral("DELETE FROM NORVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    MainTable->AfterInsert = [this](TDataSet* d) { MainTableAfterInsert(d); };
    MainTable->AfterOpen = [this](TDataSet* d) { MainTableAfterOpen(d); };
    Q_ValidaUsuario.Name(QStringLiteral("Q_ValidaUsuario"));
    // The join gives a row only when the company has its parameters and the user has a permission
    // entry for that company. VerificaPermissaoSolicitacao has to deal with an empty result.
    Q_ValidaUsuario.SQL.Add(QStringLiteral("SELECT P.ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("  FROM NORVA_VEN.PARAMETROS P"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("  JOIN NORVA_VEN.PERMISSAO_ANALISE_CREDITO AC ON AC.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_ValidaUsuario.SQL.Add(QStringLiteral("   AND AC.USUARIO = :USUARIO"));
    B_ClienteSolicitaLimite->OnClick = [this](TObject* s) { B_ClienteSolicitaLimiteClick(s); };
    edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
    edtCliente->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtClienteKeyDown(s, k, sh); };
    // Kept at the end, after the statements, events and controls are ready for use.
    DoCreate();
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    BeforeDestruction();
    // The editor was created without an owner, so nothing else frees it. It holds a pointer to
    // this browser and must not outlive it.
    delete F_Solicita_Alteracao_Limite_Credito_Detalhe;
}

void TF_Solicita_Alteracao_Limite_Credito::FormCreate(TObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    // Creating the browser creates its editor, which goes with it.
    F_Solicita_Alteracao_Limite_Credito_Detalhe = new TF_Solicita_Alteracao_Limite_Credito_Detalhe(nullptr);
    // The way back from the editor to its browser; set right after creation, before the editor can
    // be used.
    F_Solicita_Alteracao_Limite_Credito_Detalhe->Solicitacoes = this;
    // The server's date, so the default period does not depend on the workstation's clock. Both
    // ends start as today, which shows the requests of the current day.
    const TDateTime hoje = DataServidor().DatePart();
    edtDataInicial->Date(hoje);
    edtDataFinal->Date(hoje);
    edtCliente->Text(QString());
    lblCliente->Caption(QStringLiteral("< Todos >"));
}

// The filter's values: the customer (0 for all) and the period, whose last day counts whole.
void TF_Solicita_Alteracao_Limite_Credito::AbreSolicitacoes()
{
    // Closed before the parameters change, so that Open runs the query again with the new values.
    MainTable->Close();
    // Empty or non-numeric text converts to 0. The DECODE in the query then compares the customer
    // code with itself, which lets all customers through.
    MainTable->ParamByName(QStringLiteral("codigo_cliente")).AsFloat(edtCliente->Text().trimmed().toDouble());
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).AsDateTime(edtDataInicial->Date().DatePart());
    // The time is cut off here and the query adds one day. A period from 10/03 to 10/03 thus runs
    // from 10/03 00:00 to 11/03 00:00 and takes in requests made during the afternoon.
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(edtDataFinal->Date().DatePart());
    MainTable->Open();
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject* Sender)
{
    AbreSolicitacoes();
    TF_EntryGrid5::FormShow(Sender);
    // Asked again each time the form is shown, so a changed permission takes effect without
    // recreating the browser.
    ReabreConsulta(Q_ValidaUsuario, {{"CODIGO_EMPRESA", EmpresaAtual()}, {"USUARIO", Variant(UsuarioAtual())}});
    VerificaPermissaoSolicitacao();
}

void TF_Solicita_Alteracao_Limite_Credito::VerificaPermissaoSolicitacao()
{
    // No row at all also counts as not active, and so leads to the second message. Testing for
    // emptiness first keeps the field from being read without a record.
    const bool ativo = !Q_ValidaUsuario.IsEmpty() && NumeroCampo(Q_ValidaUsuario, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")) != 0;
    // The one way through without a message: the control is on and the user may request credit.
    if (ativo && NumeroCampo(Q_ValidaUsuario, QStringLiteral("SOLICITAR_CREDITO")) != 0) return;
    MessageDlg(ativo ? QString::fromUtf8("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                                         "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.")
                     : QString::fromUtf8("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                                         "Análise de Crédito\" estiver marcado. Por favor, verifique!"),
               mtError, mbOK);
    // The system close command, queued: the browser closes once it is on screen.
    PostClose();
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_EntryGrid5::FormClose(Sender, Action);
    MainTable->Close();
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(TDataSet*)
{
    TQuery& q = *MainTable;
    // The key is drawn as soon as the row is inserted in memory, so an entry that is given up
    // leaves a gap in the sequence.
    q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_LIMITE_SOLICITACAO")));
    q.FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor());
    q.FieldByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    // A request starts as pending, and ModifySQL does not touch SITUACAO, so later edits through
    // this form leave the situation alone.
    q.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("P"));
    // A column computed by the select has no value in a row not yet reread, so it is filled by
    // hand. The text must equal that of the DECODE, because the grid's drawing handler compares it
    // to colour the row.
    q.FieldByName(QStringLiteral("INFO_SITUACAO")).AsString(QStringLiteral("Pendente"));
    q.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("MA"));
    // Derived from the same code as ORIGEM above, so code and text of the new row agree.
    q.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).AsString(TextoOrigemSolicitacao(QStringLiteral("MA")));
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(TDataSet*)
{
    Ativa_Desativa_Botoes();
    // FindField returns null for a field the query lacks, so a column taken out of the statement
    // does not break the opening.
    for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        if (TField* f = MainTable->FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject*)
{
    F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(*MainTable);
    // Runs the search again so that the list shows rows read from the database. A new request is
    // listed only if it falls within the current customer and period.
    B_Localiza->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject*) { F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(*MainTable); }

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject*)
{
    // Without a current row there is nothing to hand to the editor.
    if (MainTable->IsEmpty()) return;
    F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(*MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject* Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    AbreSolicitacoes();
    // The customer's name is looked up here too, since the search can be started without the field
    // having been left.
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick(TObject* Sender)
{
    // The view is set again before the inherited printing is called, in case the shared pointer no
    // longer names this grid.
    cxGridBandTV = gridManutencaoCreditoDBBandedTableView1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(TObject*)
{
    const Variant codigo = PesquisaClienteSolicitacao();
    if (codigo.IsNullOrEmpty()) return;
    edtCliente->Text(codigo.ToString());
    // A code set by the program does not trigger the exit event, so the name beside it is
    // refreshed by this call.
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TObject*)
{
    const QString codigo = edtCliente->Text().trimmed();
    // Treats empty, zero and non-numeric text alike as all customers, in step with
    // AbreSolicitacoes, which turns each of them into 0.
    if (codigo.isEmpty() || codigo.toDouble() == 0) {
        lblCliente->Caption(QStringLiteral("< Todos >"));
        return;
    }
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                    Variant(codigo));
    if (nome.IsNull()) {
        // The unknown code is cleared before the refusal, so the filter left behind means all
        // customers and the label says the same.
        edtCliente->Text(QString());
        lblCliente->Caption(QStringLiteral("< Todos >"));
        ActiveControl(edtCliente);
        // Relies on Recusa not returning; otherwise the label would be set from the null name
        // below.
        Recusa(QString::fromUtf8("Cliente não Cadastrado no Sistema!"), mtWarning);
    }
    lblCliente->Caption(nome.ToString());
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteKeyDown(TObject*, Word& Key, TShiftState)
{
    // Uses the button's Click, so key and button both end in B_ClienteSolicitaLimiteClick.
    if (Key == VK_F3) B_ClienteSolicitaLimite->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::gridManutencaoCreditoDBBandedTableView1CellDblClick(TcxCustomGridTableView*, TcxGridRecord*, TcxGridColumn*,
                                                                                               TShiftState, bool&)
{
    // Goes through the button instead of calling the editor, so a double click takes the same
    // route as the change command.
    B_Altera->Click();
}

// Pending requests in red; the selected row in white on dark blue.
void TF_Solicita_Alteracao_Limite_Credito::gridManutencaoCreditoDBBandedTableView1CustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                                                 TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    // A cell without a record gives an empty text and keeps its normal colour. The value compared
    // is the displayed text of INFO_SITUACAO, not the code 'P'.
    const QString situacao = AViewInfo.GridRecord ? AViewInfo.GridRecord->Values(colunaSituacao_).ToString() : QString();
    if (situacao == QLatin1String("Pendente")) ACanvas.Font.Color(clRed);
    // Tested after the situation so that selection wins: a pending row turns from red to white
    // while it is selected, which keeps it readable on the dark background.
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = ColorFromRGB(0x0A246A);
    }
}

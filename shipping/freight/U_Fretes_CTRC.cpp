/*
 * Runs the freight bill list: it prepares its queries in code, binds the window description to its
 * controls and reopens Q_Fretes from the filter controls. Each scroll or reopening asks
 * ComandosDoFrete which commands the current row allows, using the company row held in
 * Q_Parametros, so the parameters are loaded before the list. New, change and delete meet in
 * Manutencao, which either deletes the selected bills or creates a detail editor for that one
 * call. Edits stay in the cache of Q_Fretes until they are applied. The situation and document
 * statements are only prepared here, keyed by :id_frete_ctrc.
 */
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Fretes_CTRC> F_Fretes_CTRC;

namespace {
// The included file has to expand to string literals, which the compiler joins into the single
// text that TFormBuilder receives in the constructor.
const char* const kDescricaoFretesCTRC =
#include "shipping/freight/U_Fretes_CTRC.dfm.inc"
    ;

} // namespace

using FreteCTRCColunas::MontaConsulta;

// The order matters: the queries are prepared before the data sources point at them, the builder
// then fills the control pointers, and only after that can the combo settings and LigaEventos use
// those pointers, which are null until bound.
TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_Fretes_CTRC"));
    MontaFretes();
    MontaConsultas();
    MontaImpressora();
    MontaManifestos();
    DS_Fretes = NovaFonteNomeada(this, QStringLiteral("DS_Fretes"), &Q_Fretes);
    DS_Empresa = NovaFonteNomeada(this, QStringLiteral("DS_Empresa"), &Q_Empresa);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFretesCTRC), QStringLiteral("shipping/freight/U_Fretes_CTRC.dfm"))
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(AdrockDateTimeEdit1)
        .BIND_MEMBER(AdrockDateTimeEdit2)
        .BIND_MEMBER(cbPendentes)
        .BIND_MEMBER(cbImpressos)
        .BIND_MEMBER(cbCancelados)
        .BIND_MEMBER(b_Cancelar)
        .BIND_MEMBER(b_Liberar)
        .BIND_MEMBER(b_LiberaEmissao)
        .BIND_MEMBER(b_Visualiza)
        .BIND_MEMBER(b_Manifesto)
        .BIND_MEMBER(b_ImprimeManifesto)
        .BIND_MEMBER(DBGrid1);
    // The combo lists RAZAO_SOCIAL but its key is CODIGO_EMPRESA, the value EmpresaEscolhida reads
    // back for both the parameters and the list.
    DBLookupComboBox1->ListSource(DS_Empresa);
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("RAZAO_SOCIAL"));
    B_Print->Hint(QStringLiteral("Imprime o Frete"));
    MainTable = &Q_Fretes;
    Grid = DBGrid1;
    LigaEventos();
    DoCreate();
}

// BeforeDestruction is called here because the queries are members of this class: they still exist
// in this body and are already gone when the base destructor runs.
TF_Fretes_CTRC::~TF_Fretes_CTRC() { BeforeDestruction(); }

// The select joins many tables, so Upd_Fretes says what reaches FRETE_CTRC alone. With cached
// updates a post or delete changes only the local rows until ApplyUpdates sends it through the
// matching statement.
void TF_Fretes_CTRC::MontaFretes()
{
    Q_Fretes.Name(QStringLiteral("Q_Fretes"));
    Q_Fretes.SQL.Text(FreteCTRCColunas::SelectFretes());
    Q_Fretes.CachedUpdates(true);
    Upd_Fretes.Name(QStringLiteral("Upd_Fretes"));
    Upd_Fretes.InsertSQL.Text(FreteCTRCColunas::InsertFrete());
    Upd_Fretes.ModifySQL.Text(FreteCTRCColunas::ModifyFrete());
    // The OLD_ prefix binds the key as it was read, so the row is found whatever the record holds
    // now.
    Upd_Fretes.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"));
    Q_Fretes.UpdateObject(&Upd_Fretes);
}

void TF_Fretes_CTRC::MontaConsultas()
{
    // Only companies the user has permission for are listed. Column 2 is the label, which starts
    // with the zero-filled code, so codes of up to two digits sort by number and not by name;
    // Oracle keeps a blank for the sign, so company 1 reads "( 01) ...".
    MontaConsulta(Q_Empresa, "Q_Empresa",
          {"SELECT EMPRESA.CODIGO_EMPRESA, '('||to_char(codigo_empresa,'09')||') '||razao_social RAZAO_SOCIAL,",
           "       EMPRESA.UF, EMPRESA.cidade, EMPRESA.ramo_atividade",
           "  FROM NORVA_FIS.EMPRESA EMPRESA",
           " WHERE NORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1",
           " ORDER BY 2"});
    // The supplier is outer-joined: a company without a freight supplier still has its
    // CT-e parameters, and the title step then says what is missing.
    MontaConsulta(Q_Parametros, "Q_Parametros",
          {"SELECT P.fornecedor_titulo_frete FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC, P.ICMS_PAGO_TOMADOR,",
           "       P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE,",
           "       P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE",
           "  FROM NORVA_VEN.PARAMETROS P",
           "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON P.FORNECEDOR_FRETE = F.CODIGO_FORNECEDOR",
           " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // A property without a CNPJ of its own takes the tax id of the entity it belongs to. The
    // postal code and city are outer-joined, so a property lacking them is still returned, with
    // those columns empty.
    MontaConsulta(Q_PropriedadeRural, "Q_PropriedadeRural",
          {"SELECT PR.DESCRICAO \"Propriedade\", CD.DESCRICAO \"Cidade\", CD.UF \"UF\",",
           "       PR.ENDERECO || ' ' || PR.NUMERO \"Endereco\", PR.INSCRICAO_PRODUTOR \"Inscricao\",",
           "       NVL(PR.CNPJ, E.CPF_CNPJ) \"CPF\"",
           "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR",
           "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE",
           "  LEFT JOIN NORVA_FIN.CEP CP ON CP.CEP = PR.CEP",
           "  LEFT JOIN NORVA_FIN.CIDADE CD ON CD.CODIGO_CIDADE = CP.CODIGO_CIDADE",
           " WHERE PR.ID_PROPRIEDADE_RURAL = :Propriedade"});
    MontaConsulta(Q_LiberaCTRC, "Q_LiberaCTRC",
          {"UPDATE NORVA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1 WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    // Used as a yes or no question: a row comes back only when both the payer and the company's
    // title supplier are themselves group companies. QUEMPAGA 0 makes the sender the payer, any
    // other value the receiver. TRANSLATE drops the characters with no counterpart in its last
    // argument, so '12.345.678/0001-00' and '12345678000100' compare as equal.
    MontaConsulta(Q_Verifica_Coligada, "Q_Verifica_Coligada",
          {"SELECT FR.ID_FRETE_CTRC",
           "  FROM NORVA_PEC.FRETE_CTRC FR, NORVA_VEN.ENTIDADE E",
           " WHERE FR.ID_FRETE_CTRC = :id_frete_ctrc",
           "   AND E.ID_ENTIDADE = decode(fr.quempaga,0,fr.id_entidade_remetente,fr.id_entidade_destinatario)",
           "   AND EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA EM",
           "                WHERE translate(EM.cgc,'0123456789./-','0123456789') = translate(e.cpf_cnpj,'0123456789./-','0123456789'))",
           "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PARAMETROS P, NORVA_MAT.FORNECEDOR F, NORVA_VEN.ENTIDADE EF, NORVA_FIS.EMPRESA EM",
           "                WHERE P.CODIGO_EMPRESA = FR.CODIGO_EMPRESA",
           "                  AND F.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE",
           "                  AND EF.ID_ENTIDADE = F.ID_ENTIDADE",
           "                  AND translate(EM.cgc,'0123456789./-','0123456789') = translate(EF.cpf_cnpj,'0123456789./-','0123456789'))"});
    // Takes the same payer as Q_Verifica_Coligada but demands that no company has its tax id, so
    // the two never both return a row for one bill. A payer without a tax id matches no company
    // and counts as a third party here. Without GERAR_RECEBER_FRETE_TERCEIRO = 1 the answer is
    // empty.
    MontaConsulta(Q_Terceiros, "Q_Terceiros",
          {"SELECT FR.ID_FRETE_CTRC",
           "  FROM NORVA_PEC.FRETE_CTRC FR, NORVA_VEN.ENTIDADE E, NORVA_VEN.PARAMETROS P",
           " WHERE FR.ID_FRETE_CTRC = :id_frete_ctrc",
           "   AND P.CODIGO_EMPRESA = FR.CODIGO_EMPRESA",
           "   AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1",
           "   AND E.ID_ENTIDADE = decode(fr.quempaga,0,fr.id_entidade_remetente,fr.id_entidade_destinatario)",
           "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA EM",
           "                    WHERE translate(EM.cgc,'0123456789./-','0123456789') = translate(e.cpf_cnpj,'0123456789./-','0123456789'))"});
    // Reads the status from the table, so it sees a change made after Q_Fretes was opened.
    MontaConsulta(Q_SituacaoCTe, "Q_SituacaoCTe", {"SELECT SITUACAO_CTE FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    // Release also puts the CT-e status back to 'D', the value a new bill starts with;
    // Q_LiberaAlteracao clears only the flag and leaves the status alone.
    MontaConsulta(Q_LiberaEmissao, "Q_LiberaEmissao",
                  {"UPDATE NORVA_PEC.FRETE_CTRC SET liberado = 1, situacao_cte = 'D' WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    MontaConsulta(Q_LiberaAlteracao, "Q_LiberaAlteracao", {"UPDATE NORVA_PEC.FRETE_CTRC SET liberado = 0 WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    MontaConsulta(Q_Impresso, "Q_Impresso", {"UPDATE NORVA_PEC.FRETE_CTRC SET situacao = 'I' WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    // COUNT without grouping gives exactly one row, with 0 for a bill that carries no invoices.
    MontaConsulta(Q_NotasTransportadas, "Q_NotasTransportadas",
          {"SELECT COUNT(*) QUANTIDADE FROM NORVA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :id_frete_ctrc"});
    // This block and the next two commit inside the database, so a caller cannot roll them back
    // afterwards, and the commit also ends whatever else is pending in the same session.
    MontaConsulta(Q_CancelaFrete, "Q_CancelaFrete", {"begin", "norva_pec.pkg_frete_ctrc.cancela_frete(:id_frete_ctrc);", "commit;", "end;"});
    MontaConsulta(Q_DesfazerNota, "Q_DesfazerNota", {"begin", "norva_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc);", "commit;", "end;"});
    // The arguments are passed by position, so their order has to follow the package's own
    // parameter list.
    MontaConsulta(Q_GeraNota, "Q_GeraNota",
          {"begin",
           "norva_pec.pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar, :observacao, :vencimento_pagar,",
           "  :objeto_custo_receber, :especie_cobranca_receber, :vencimento_receber, :observacao_receber,",
           "  :empenho_receber, :empenho_pagar);",
           "commit;", "end;"});
}

void TF_Fretes_CTRC::LigaEventos()
{
    for (TCheckBox* c : {cbPendentes, cbImpressos, cbCancelados}) c->OnClick = [this](TObject*) { AbreFretes(); };
    DBLookupComboBox1->OnCloseUp = [this](TObject*) { AbreFretes(); };
    // Leaving the combo reloads the parameters, and AbreParametros then re-evaluates the commands
    // for the list that is already open.
    DBLookupComboBox1->OnExit = [this](TObject*) { AbreParametros(); };
    AdrockDateTimeEdit2->OnExit = [this](TObject*) { AbreFretes(); };
    Q_Fretes.AfterScroll = [this](TDataSet*) { AtualizaComandos(); };
    // FindField is tested because a caller may replace the SQL text, and a column missing from it
    // is then simply not formatted. The commands are refreshed here as well, so an empty result
    // also updates the buttons.
    Q_Fretes.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (TField* f = Q_Fretes.FindField(QString::fromUtf8(c))) f->DisplayFormat(QStringLiteral(",0.00"));
        AtualizaComandos();
    };
    Q_Fretes.OnNewRecord = [this](TDataSet*) { Q_FretesNewRecord(); };
    // The detail editor validates the record it is editing; when no editor is registered in the
    // slot the post goes ahead without that check.
    Q_Fretes.BeforePost = [](TDataSet*) {
        if (F_Fretes_CTRC_Detalhe) F_Fretes_CTRC_Detalhe->ValidaGravacao();
    };
    // A double click follows the state of the change button. The sender is the grid, which
    // Manutencao matches neither to delete nor to new, so it opens the change editor.
    DBGrid1->OnDblClick = [this](TObject* s) {
        if (B_Altera->Enabled()) Manutencao(s);
    };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
    b_Cancelar->OnClick = [this](TObject* s) { b_CancelarClick(s); };
    b_Liberar->OnClick = [this](TObject* s) { b_LiberarClick(s); };
    b_LiberaEmissao->OnClick = [this](TObject* s) { b_LiberaEmissaoClick(s); };
    b_Visualiza->OnClick = [this](TObject* s) { ImprimeFretes(s); };
    b_Manifesto->OnClick = [this](TObject* s) { b_ManifestoClick(s); };
    b_ImprimeManifesto->OnClick = [this](TObject* s) { b_ImprimeManifestoClick(s); };
}

void TF_Fretes_CTRC::FormShow(TObject* Sender)
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    // With editar_frete set, the company and dates the caller put in the controls must survive, so
    // the defaults are skipped.
    if (!editar_frete) {
        DBLookupComboBox1->KeyValue(EmpresaAtual());
        // The time of day is dropped: bills are written with a truncated issue date, so a final
        // date at midnight still takes in the bills of that whole day.
        const TDateTime hoje = DataServidor().DatePart();
        AdrockDateTimeEdit1->Date(hoje);
        AdrockDateTimeEdit2->Date(hoje);
    }
    // Parameters come first, because opening the list fires AfterOpen and AtualizaComandos reads
    // them there.
    AbreParametros();
    AbreFretes();
    TF_EntryGrid2::FormShow(Sender);
}

double TF_Fretes_CTRC::EmpresaEscolhida() const { return DBLookupComboBox1->KeyValue().ToDouble(); }

// The value is cut to an integer, which suits the flags and codes read through it but not amounts.
int TF_Fretes_CTRC::ParametroEmpresa(const char* coluna) const
{
    return static_cast<int>(NumeroCampo(Q_Parametros, QString::fromUtf8(coluna)));
}

void TF_Fretes_CTRC::AbreParametros()
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaEscolhida());
    Q_Parametros.Open();
    b_LiberaEmissao->Visible(ParametroEmpresa("UTILIZA_CTE") == 1);
    // On the first show the list is not open yet; its own AfterOpen then updates the commands.
    if (Q_Fretes.Active()) AtualizaComandos();
}

void TF_Fretes_CTRC::AbreFretes()
{
    Q_Fretes.Close();
    // An unticked box sends a blank in place of its letter, so the three parameters of the IN list
    // are always filled. Pending and cancelled ticked gives IN ('P', ' ', 'C').
    auto situacao = [](const TCheckBox* c, const char* s) { return c->Checked() ? QString::fromUtf8(s) : QStringLiteral(" "); };
    Q_Fretes.ParamByName(QStringLiteral("Pendentes")).AsString(situacao(cbPendentes, "P"));
    Q_Fretes.ParamByName(QStringLiteral("Impressos")).AsString(situacao(cbImpressos, "I"));
    Q_Fretes.ParamByName(QStringLiteral("Cancelados")).AsString(situacao(cbCancelados, "C"));
    Q_Fretes.ParamByName(QStringLiteral("EMPRESA")).AsFloat(EmpresaEscolhida());
    Q_Fretes.ParamByName(QStringLiteral("DATA_INICIAL")).AsDate(AdrockDateTimeEdit1->Date());
    Q_Fretes.ParamByName(QStringLiteral("DATA_FINAL")).AsDate(AdrockDateTimeEdit2->Date());
    Q_Fretes.Open();
}

// The decision is left to ComandosDoFrete, from two company parameters and three fields of the
// current bill; this method only carries the answer to the buttons.
void TF_Fretes_CTRC::AtualizaComandos()
{
    const FreteCTRC::ComandosFrete c = FreteCTRC::ComandosDoFrete(
        ParametroEmpresa("UTILIZA_CTE"), ParametroEmpresa("IDENTIFICACAO_AMBIENTE_CTE"), TextoCampo(Q_Fretes, QStringLiteral("SITUACAO")),
        static_cast<int>(NumeroCampo(Q_Fretes, QStringLiteral("LIBERADO"))), TextoCampo(Q_Fretes, QStringLiteral("SITUACAO_CTE")));
    // When NO_Delete is set the delete button is left untouched, so this rule cannot enable it
    // again.
    if (!NO_Delete) B_Exclui->Enabled(c.Exclui);
    b_LiberaEmissao->Caption(c.CaptionLibera);
    b_LiberaEmissao->Enabled(c.Libera);
    // These answers are optional: an empty one leaves the button in the state the previous row
    // gave it, which is not the same as disabling it.
    if (c.Imprime) B_Print->Enabled(*c.Imprime);
    if (c.Liberar) b_Liberar->Enabled(*c.Liberar);
    if (c.Visualiza) b_Visualiza->Enabled(*c.Visualiza);
    if (c.Cancelar)
        for (TSpeedButton* b : {b_Cancelar, b_Manifesto, b_ImprimeManifesto}) b->Enabled(*c.Cancelar);
}

void TF_Fretes_CTRC::DBGrid1DrawColumnCell(TObject*, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)
{
    // The grid selects several rows, so its selected state is the row's mark.
    DBGrid1->Canvas.Font.Color(FreteCTRC::CorDoFrete(TextoCampo(Q_Fretes, QStringLiteral("SITUACAO")), State & gdSelected));
    // Drawn after the colour is set, since the default drawing writes with the canvas font.
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// ---------------------------------------------------------------- new, change, delete

void TF_Fretes_CTRC::B_NovoClick(TObject* Sender) { Manutencao(Sender); }
void TF_Fretes_CTRC::B_AlteraClick(TObject* Sender) { Manutencao(Sender); }
void TF_Fretes_CTRC::B_ExcluiClick(TObject* Sender) { Manutencao(Sender); }

// Delete returns before an editor is created. Any sender other than the delete and new controls
// means change. The editor is destroyed when this method ends, so NovoRegistro and AlteraRegistro
// have to finish with it before they return.
void TF_Fretes_CTRC::Manutencao(TObject* Sender)
{
    if (Sender == B_Exclui || Sender == Exclui1) {
        ExcluiSelecionados();
        return;
    }
    std::unique_ptr<TF_Fretes_CTRC_Detalhe> detalhe(new TF_Fretes_CTRC_Detalhe(this));
    F_Fretes_CTRC_Detalhe = detalhe.get();
    if (Sender == B_Novo || Sender == Novo1) detalhe->NovoRegistro(Q_Fretes);
    else detalhe->AlteraRegistro(Q_Fretes);
}

void TF_Fretes_CTRC::ExcluiSelecionados()
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    // Every selected bill goes, each applied as it is deleted: the first within the
    // transaction opened here, which it ends, the following ones on their own; a failure
    // keeps the deletions already committed.
    std::vector<Variant> chaves;
    // Keys are gathered before anything is deleted, because deleting moves the cursor and changes
    // the rows the bookmarks refer to.
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_Fretes.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        chaves.push_back(Q_Fretes.FieldValues(QStringLiteral("ID_FRETE_CTRC")));
    }
    // A row only clicked is the selection, as the grid of the original selects it.
    if (chaves.empty() && !Q_Fretes.IsEmpty()) chaves.push_back(Q_Fretes.FieldValues(QStringLiteral("ID_FRETE_CTRC")));
    if (chaves.empty()) return;
    TDatabase& db = Q_Fretes.Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        for (const Variant& id : chaves) {
            // A key that is no longer in the list is passed over and the remaining ones go on.
            if (!Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id)) continue;
            Q_Fretes.Delete();
            Q_Fretes.ApplyUpdates();
            if (db.InTransaction()) db.Commit();
            // What is written leaves the cache, so the next apply writes only its own bill.
            Q_Fretes.CommitUpdates();
        }
    } catch (...) {
        // The first commit may already have ended the transaction, hence the test. With three
        // bills selected and the second failing, the first stays deleted, the second returns to
        // the list through CancelUpdates, the third is not tried, and the caller gets the
        // exception.
        if (db.InTransaction()) db.Rollback();
        Q_Fretes.CancelUpdates();
        throw;
    }
    DBGrid1->SelectedRows.Clear();
}

// Fills the starting values of a new bill. The amounts begin at 0 and not null, taken from the
// same list that InsertFrete guards with NVL; a column added to ValoresDoFrete is therefore
// covered in both places.
void TF_Fretes_CTRC::Q_FretesNewRecord()
{
    const std::pair<const char*, Variant> padroes[] = {
        {"NOTA_PROPRIA", Variant(1)}, {"PROPRIEDADE_RURAL_REMETENTE", Variant(0)}, {"PROPRIEDADE_RURAL_DESTINATARIO", Variant(0)},
        {"TIPO_VIAGEM", Variant(QStringLiteral("I"))}, {"TIPO_CONHECIMENTO", Variant(QStringLiteral("N"))},
        {"SITUACAO_CTE", Variant(QStringLiteral("D"))}, {"TIPO_SERVICO", Variant(0)}, {"TIPO_FRETE", Variant(QStringLiteral("P"))},
        {"CODIGO_FRETE", Variant(0)}, {"LIBERADO", Variant(0)}};
    for (const auto& [campo, valor] : padroes) Q_Fretes.FieldValues(QString::fromUtf8(campo), valor);
    for (const QString& campo : FreteCTRCColunas::ValoresDoFrete()) Q_Fretes.FieldValues(campo, Variant(0));
}

// MDF-e through the manager: the MDF-e tab and its selection, the TX2 of one manifest,
// sending a lot and following it up, resolving and discarding, the situations a reply
// gives, and the service status and emission mode while the tab is shown.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDoc_MDFeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Grids.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// The columns every list of manifests shows; `SEL` and the source of the rows follow.
const QStringList kColunasListaMDFe{
    QStringLiteral("       'MDF' ESPECIE, M.ID_MDFE, M.CODIGO_EMPRESA, M.SITUACAO_FECHAMENTO, M.SITUACAO_MDFE, M.FORMA_EMISSAO, M.NUMERO_MDFE,"),
    QStringLiteral("       M.SERIE, M.MODELO_CODIGO_DOCUMENTO, M.CHAVE_ACESSO, M.CHAVE_ACESSO_DIGITO, M.NUMERO_PROTOCOLO, M.DATA_EMISSAO,"),
    QStringLiteral("       M.DATA_AUTORIZACAO, M.USUARIO_CRIACAO, M.USUARIO_TRANSMISSAO, M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO,"),
    QStringLiteral("       M.DATA_ENCERRAMENTO, M.EMITENTE_ID_ENTIDADE, M.EMITENTE_RAZAO_SOCIAL, M.EMITENTE_CNPJ, M.EMITENTE_TIPO,"),
    QStringLiteral("       M.VEICULO1_PLACA, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.SEQUENCIAL_ROMANEIO, M.ID_CTE_VIAGEM,"),
    QStringLiteral("       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,"),
    QStringLiteral("       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,"),
    QStringLiteral("       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.EMITENTE_TIPO), 1, 100) DESCRICAO_TIPO_EMITENTE,"),
    QStringLiteral("       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0)"),
    QStringLiteral("       + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC"),
};

// Joins the three parts of a manifest list into one statement. The last line of kColunasListaMDFe
// carries no comma, so origem must begin with the FROM; a list that needs a further column adds
// the comma itself, as CriaConsultasMDFe does. kSqlMDFe is built from this while the unit's
// constants are initialised, in the order they are written, so the column list has to stay defined
// above it.
QStringList SqlListaMDFe(const QString& sel, const QStringList& origem)
{
    QStringList l{QStringLiteral("SELECT ") + sel + QStringLiteral(" SEL,")};
    l << kColunasListaMDFe << origem;
    return l;
}

// The manifests a caller hands over under key 16, closed for editing.
const QStringList kSqlMDFe = SqlListaMDFe(QStringLiteral("1"), {QStringLiteral("  FROM NORVA_FIS.MDFE M, NORVA.CLAUSULA_IN CI"),
                                                                  QStringLiteral(" WHERE CI.CHAVE = 16 AND M.ID_MDFE = CI.NUMERO AND M.SITUACAO_FECHAMENTO = 'F'"),
                                                                  QStringLiteral(" ORDER BY M.NUMERO_MDFE")});

// The manifests of the selection that may not take the operation.
const QStringList kSqlMDFeForaDaOperacao{
    QStringLiteral("SELECT M.NUMERO_MDFE, M.ID_MDFE FROM NORVA_FIS.MDFE M, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 1 AND M.ID_MDFE = CI.NUMERO AND NVL(M.SITUACAO_MDFE, ' ') <> :SITUACAO"),
};

// Ends in "chave=" so that the caller only appends the encoded key. The order of Campos is the
// order of the fields in the reply: enviarLoteMDFe takes the key from position 1, so a new field
// belongs after the existing ones and in both constants.
const QString kCamposConsultaMDFe = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,"
    "serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=");
// The follow-up of a lot asks for the same fields as the single consult (the return code
// among them), so that its lines are read at the same positions.
const QString kCamposConsultaLoteMDFe = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,"
    "nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=");

// The text between `inicio` (excluded) and `fim`, with "|" and ";" as blanks, trimmed.
QString TrechoStatusMDFe(const QString& texto, const QString& fim)
{
    // The cut starts at the beginning of texto, which the caller has already trimmed to what
    // follows its mark with DepoisDeMDFe. When fim is missing the whole text is kept. With fim
    // "MODOATUAL", the text "Teste;MODOATUAL=Normal" gives "Teste".
    const int p = texto.indexOf(fim);
    return QString(p >= 0 ? texto.left(p) : texto).replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
}

// What follows the first occurrence of marca, case-sensitive. A missing mark gives an empty text,
// which TrechoStatusMDFe passes on as an empty label instead of showing an unrelated piece of the
// reply.
QString DepoisDeMDFe(const QString& texto, const QString& marca)
{
    const int p = texto.indexOf(marca);
    return p >= 0 ? texto.mid(p + marca.size()) : QString();
}

} // namespace

// Q_MDFe only receives its text here, while the other queries go through CriaConsultaTransporte.
// The rest of the unit opens them without testing that they exist, so this has to run before the
// first command of the tab.
void TF_eDoc::CriaConsultasMDFe()
{
    Q_MDFe->SQL.Assign(kSqlMDFe);
    // The formats are set again on each opening because the list is closed and reopened by the
    // marking and by the return from a run. The fields are looked up with FindField since the
    // query's text can be replaced by one with other columns.
    Q_MDFe->AfterOpen = [](TDataSet* ds) {
        if (TField* f = ds->FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))) f->DisplayFormat(QStringLiteral("#,0.00"));
        if (TField* f = ds->FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC"))) f->DisplayFormat(QStringLiteral("#,0"));
    };
    // The selected list needs the authorisation time as one more column, so the comma is added to
    // the last line of this copy and the shared column list stays as it is.
    QStringList selecionado{QStringLiteral("SELECT 1 SEL,")};
    selecionado << kColunasListaMDFe;
    selecionado.last() += QStringLiteral(",");
    selecionado << QStringLiteral("       TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(M.DATA_AUTORIZACAO, 'HH24:MI:SS') DATA_HORA_EVENTO")
                << QStringLiteral("  FROM NORVA_FIS.MDFE M, NORVA.CLAUSULA_IN CI") << QStringLiteral(" WHERE CI.CHAVE = 1 AND M.ID_MDFE = CI.NUMERO")
                << QStringLiteral(" ORDER BY M.NUMERO_MDFE");
    // Reads the ids under key 1, which selecionarMDFe fills. Q_MDFeForaDaOperacao reads the same
    // key, so both see one selection.
    CriaConsultaTransporte(this, Q_MDFeSelecionado, "Q_MDFeSelecionado", selecionado);
    // A load list that belongs to a master is searched under the master's number, otherwise under
    // its own. Load list 20 with master 7 finds the manifests of 7; with no master it finds those
    // of 20. Manifests of the given CT-e trip are added by the OR.
    CriaConsultaTransporte(this, Q_MDFeRomaneioViagem, "Q_MDFeRomaneioViagem",
                                 SqlListaMDFe(QStringLiteral("0"),
                                              {QStringLiteral("  FROM NORVA_FIS.MDFE M"),
                                               QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F' AND (M.SEQUENCIAL_ROMANEIO IN (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE,"),
                                               QStringLiteral("        R.SEQUENCIAL_ROMANEIO) FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"),
                                               QStringLiteral("        OR M.ID_CTE_VIAGEM = :id_cte_viagem)"), QStringLiteral(" ORDER BY M.NUMERO_MDFE")}));
    CriaConsultaTransporte(this, Q_MDFeForaDaOperacao, "Q_MDFeForaDaOperacao", kSqlMDFeForaDaOperacao);
    // The invoices of the manifest's load list that still hold back its transmission; one row is
    // enough for enviarMDFeFacade to stop. A manifest with no load list joins to no invoice and so
    // is not held back here.
    CriaConsultaTransporte(this, Q_MDFeNotaPendente, "Q_MDFeNotaPendente",
                                 {QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM NORVA_FIS.MDFE M, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF"),
                                  QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE AND NS.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                                  QStringLiteral("   AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C') AND NOT (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 2)")});
    CriaConsultasTX2MDFe();
    // The events' queries (cancellation, closing, new driver, e-mail, trips).
    CriaConsultaTransporte(this, Q_CancelamentoMDFe, "Q_CancelamentoMDFe",
                                 {QStringLiteral("SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,"),
                                  QStringLiteral("       NVL(M.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_MDFE,"),
                                  QStringLiteral("       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO"),
                                  QStringLiteral("  FROM NORVA_FIS.MDFE M"),
                                  QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE")});
    // The time of the event is the database's present moment with the session's offset, while the
    // closing date is the one stored on the manifest, or today when none is stored. The two can
    // therefore differ when the closing was dated earlier.
    CriaConsultaTransporte(this, Q_EncerramentoMDFe, "Q_EncerramentoMDFe",
                                 {QStringLiteral("SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,"),
                                  QStringLiteral("       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO,"),
                                  QStringLiteral("       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE, M.NUMERO_PROTOCOLO,"),
                                  QStringLiteral("       LPAD(M.EMITENTE_UF_CODIGO_IBGE, 2, '0') EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"),
                                  QStringLiteral("  FROM NORVA_FIS.MDFE M"),
                                  QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE")});
    CriaConsultaTransporte(this, Q_DadosCondutorMDFe, "Q_DadosCondutorMDFe",
                                 {QStringLiteral("SELECT E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME FROM NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE E"),
                                  QStringLiteral(" WHERE F.CODIGO_FUNCIONARIO = :CODIGO AND E.ID_ENTIDADE = F.ID_ENTIDADE")});
    // The recipients come from the CT-es and invoices of the manifest, from the documents linked
    // to neither, and from the issuer. UNION and DISTINCT leave each entity and address pair once,
    // so a customer with ten invoices on the manifest gets one row per address. An entity without
    // an address of type 'FA' gives no row.
    CriaConsultaTransporte(this, Q_MDFeEmail, "Q_MDFeEmail",
                                 {QStringLiteral("SELECT DISTINCT EE.ID_ENTIDADE, EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE"),
                                  QStringLiteral(" WHERE EE.TIPO_MAIL = 'FA' AND EE.ID_ENTIDADE IN ("),
                                  QStringLiteral("       SELECT C.DESTINATARIO_ID_ENTIDADE FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIS.CTE C"),
                                  QStringLiteral("        WHERE D.ID_MDFE = :ID_MDFE AND C.ID_CTE = D.ID_CTE"),
                                  QStringLiteral("       UNION SELECT NF.ID_ENTIDADE_DEST FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_NFE.NOTA_FISCAL NF"),
                                  QStringLiteral("        WHERE D.ID_MDFE = :ID_MDFE AND NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"),
                                  QStringLiteral("       UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM NORVA_FIS.MDFE_DOCUMENTO D"),
                                  QStringLiteral("        WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL"),
                                  QStringLiteral("       UNION SELECT M.EMITENTE_ID_ENTIDADE FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"),
                                  QStringLiteral(" ORDER BY EE.ID_ENTIDADE, EE.EMAIL")});
    // Follows the same master rule as Q_MDFeRomaneioViagem, so the two must change together. The
    // UNION returns a manifest once even when both its load list and its trip match.
    CriaConsultaTransporte(this, Q_VerificaFatVia_MDFe, "Q_VerificaFatVia_MDFe",
                                 {QStringLiteral("SELECT M.ID_MDFE FROM NORVA_FIS.MDFE M"),
                                  QStringLiteral(" WHERE M.SEQUENCIAL_ROMANEIO IN (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"),
                                  QStringLiteral("                                   FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"),
                                  QStringLiteral("UNION"),
                                  QStringLiteral("SELECT M.ID_MDFE FROM NORVA_FIS.MDFE M WHERE M.ID_CTE_VIAGEM = :id_cte_viagem")});
    LigaEventosMDFe();
}

// ---------------------------------------------------------------- the tab

bool TF_eDoc::abaMDFeVisivel() const { return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe; }

// The caller must have put the manifests' ids under key 16 before this, since that is where
// kSqlMDFe reads them. With no closed manifest among them a message is given and the screen is not
// shown. The tab, parameters and modes are prepared first because ShowModal returns only when the
// screen is closed.
void TF_eDoc::gerenciarMDFe()
{
    MostraSoAba(TabSheetMDFe);
    for (TControl* c : std::initializer_list<TControl*>{Panel4, btnEncerra, btnPreview, btnExporta}) c->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos, btnTermoCompromisso,
                                                       BtnCertificados})
        c->Visible(false);
    LblDanfeDacte->Caption(QStringLiteral("DAMDFE"));
    LblDanfeDacte->Left(350);
    btnPreview->Left(351);
    btnImprime->Left(429);
    // The trips' look-up may have left its own text in the tab's query.
    Q_MDFe->Close();
    Q_MDFe->SQL.Assign(kSqlMDFe);
    Q_MDFe->Open();
    if (Q_MDFe->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, mbOK);
        return;
    }
    // The parameters are taken for the issuer of the first manifest in number order, the row the
    // cursor rests on after the opening. This needs a row, so it stays below the test for an empty
    // list.
    setarParametrosEDoc(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ")).AsVariant());
    // With no server address set there is nobody to ask about the certificate, and the check is
    // passed over.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    CarregaMotivosContingencia(telaEdoc(), TextoCampo(*Q_Parametros, QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")));
    carregarModosMDFe();
    ShowModal();
}

// The positions are a contract: obterFormaEmissaoMDFe and validarStatusMDFe work with index 0 for
// normal and 1 for contingency, not with the texts. An item put between them would change the
// emission form that is written.
void TF_eDoc::carregarModosMDFe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->Items().Add(QStringLiteral("Contingência"));
    comboModo->ItemIndex(0);
}

// The combo's position decides the form that goes to the database: index 1 gives code 2, and
// anything else, no choice included, gives code 1. The reason is handed over in both cases;
// setarFormaEmissaoMDFe stores it only for contingency.
TFormaEmissao TF_eDoc::obterFormaEmissaoMDFe() const
{
    TFormaEmissao f;
    const bool contingencia = comboModo->ItemIndex() == 1;
    f.codigo = contingencia ? 2 : 1;
    f.descricao = contingencia ? QStringLiteral("CONTINGENCIA") : QStringLiteral("NORMAL");
    f.MotivoContingencia = motivoContingenciaSelecionado();
    return f;
}

// ---------------------------------------------------------------- the selection

namespace {

// The texts of one column of the grid's rows, in the grid's order.
QStringList TextosGradeMDFe(TcxGridDBTableView* visao, const QString& coluna)
{
    // The texts are copied out before the callers touch the query, because Locate and Post move
    // its cursor and a walk over the live rows would be disturbed. An unknown column gives an
    // empty list, not an error.
    QStringList r;
    TcxGridDataController& dc = visao->DataController;
    if (TcxGridColumn* c = visao->GetColumnByFieldName(coluna))
        for (int i = 0; i < dc.RecordCount(); ++i) r << dc.DisplayTexts(i, c->Index());
    return r;
}

// Acts on the row the cursor rests on, so a successful Locate has to come first. The row is posted
// at once, which leaves the query out of edit mode for the next Locate.
void MarcaLinhaMDFe(TQuery& q, int marca)
{
    q.Edit();
    q.FieldByName(QStringLiteral("SEL")).AsInteger(marca);
    q.Post();
}

} // namespace

// Reopening drops the marks made so far, then marca (1 or 0) is written to the rows the grid
// lists. The reading of the grid has to follow the reopening, so that it sees the new rows.
void TF_eDoc::marcarTodosMDFe(int marca)
{
    Q_MDFe->Close();
    Q_MDFe->Open();
    for (const QString& numero : TextosGradeMDFe(cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE")))
        if (Q_MDFe->Locate(QStringLiteral("NUMERO_MDFE"), Variant(numero.toDouble()))) MarcaLinhaMDFe(*Q_MDFe, marca);
}

// Unlike marcarTodosMDFe this does not reopen the query: the present marks are what it turns
// round, and a new reading would lose them. Anything other than 1 counts as unmarked and becomes
// 1.
void TF_eDoc::inverterSelecaoMDFe()
{
    for (const QString& numero : TextosGradeMDFe(cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE")))
        if (Q_MDFe->Locate(QStringLiteral("NUMERO_MDFE"), Variant(numero.toDouble())))
            MarcaLinhaMDFe(*Q_MDFe, Q_MDFe->FieldByName(QStringLiteral("SEL")).AsInteger() == 1 ? 0 : 1);
}

// Turns the marks in the grid into rows under key 1 and reopens the selected list over them. Marks
// "1", "0", "1" beside ids 10, 11, 12 leave 10 and 12. The result is the screen's own query, not a
// copy: the caller must not free it, and the next call changes what it holds.
TQuery* TF_eDoc::selecionarMDFe()
{
    // Without this the ids of the previous selection would stay under key 1 and be sent or
    // resolved again.
    LimpaClausulaIn(1);
    const QStringList marcas = TextosGradeMDFe(cxGridDBTVMDFe, QStringLiteral("SEL"));
    const QStringList ids = TextosGradeMDFe(cxGridDBTVMDFe, QStringLiteral("ID_MDFE"));
    // The two columns are paired by row position. The double bound covers a missing column, whose
    // list is empty: nothing is then selected, and validarSelecaoMDFe tells the user so.
    for (int i = 0; i < marcas.size() && i < ids.size(); ++i)
        if (marcas[i] == QStringLiteral("1")) InsereClausulaIn(1, Variant(ids[i].toDouble()));
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    return Q_MDFeSelecionado;
}

// The runs roll their own transactions back; what is left here is putting the marks back
// on the re-read list.
void TF_eDoc::restaurarSelecaoMDFe(TQuery* selecao)
{
    // A failure here is only logged, because the marks are a convenience of the screen and the run
    // they follow has already done its work. EAbort still passes through.
    try {
        TQuery* doc = queryDocumentoAtual();
        if (!doc) return;
        doc->Close();
        doc->Open();
        // What an interrupted action left pending is not kept.
        if (doc->Database().InTransaction()) doc->Database().Rollback();
        // The query's text may be one without a mark column; there is then nothing to put back.
        TField* sel = doc->FindField(QStringLiteral("SEL"));
        if (!sel) return;
        // Rows are matched by ID_MDFE, since positions may have changed with the new reading. A
        // manifest that has left the list is skipped.
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            if (doc->Locate(QStringLiteral("ID_MDFE"), selecao->FieldByName(QStringLiteral("ID_MDFE")).AsVariant())) MarcaLinhaMDFe(*doc, 1);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clBlack);
    }
}

// ---------------------------------------------------------------- checks and commands

bool TF_eDoc::validarSelecaoMDFe(QChar operacao, TQuery* selecao)
{
    // The checks do not stop at the first failure: each gives its own message and clears ok, so
    // the user learns everything that is wrong in one attempt. 'E' is sending; any other letter is
    // treated as resolving.
    bool ok = true;
    const bool envio = operacao == QLatin1Char('E');
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), mtWarning, mbOK);
        ok = false;
    }
    // The query returns the manifests that do not have the wanted situation, so an empty result is
    // the good one. Sending wants 'D' and resolving 'P': with one manifest in each, either command
    // is refused for the whole selection. A manifest with no situation counts as outside both. It
    // reads key 1, so selecionarMDFe must have run for this same selection.
    ReabreConsulta(*Q_MDFeForaDaOperacao, {{"SITUACAO", Variant(envio ? QStringLiteral("D") : QStringLiteral("P"))}});
    if (!Q_MDFeForaDaOperacao->IsEmpty()) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em Digitação."),
                   mtWarning, mbOK);
        ok = false;
    }
    Q_MDFeForaDaOperacao->Close();
    // The reason is demanded for sending alone, as that is when the emission form and its
    // justification are written to the manifests.
    if (envio && obterFormaEmissaoMDFe().codigo == 2 && motivoContingenciaSelecionado().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOK);
        ok = false;
    }
    return ok;
}

void TF_eDoc::enviarMDFeFacade(TQuery* selecao)
{
    // An empty selection has no row to look up invoices for; it goes on to validarSelecaoMDFe,
    // which gives the message and stops the command.
    if (!selecao->IsEmpty()) {
        selecao->First();
        ReabreConsulta(*Q_MDFeNotaPendente, {{"ID_MDFE", selecao->FieldByName(QStringLiteral("ID_MDFE")).AsVariant()}});
        const bool pendente = !Q_MDFeNotaPendente->IsEmpty();
        Q_MDFeNotaPendente->Close();
        if (pendente) {
            MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString()
                           + QStringLiteral("\r") + QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                       mtWarning, mbOK);
            return;
        }
    }
    if (!validarSelecaoMDFe(QLatin1Char('E'), selecao)) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            // The status comes before the lot because validarStatusMDFe sets the mode combo to the
            // manager's actual mode, and each manifest's emission form is read from that combo
            // while the lot is built.
            if (!selecao->IsEmpty()) consultarStatusMDFe();
            RichProgresso->Clear();
            enviarLoteMDFe(selecao);
            exibirLog(QString(), clBlack);
        },
        [&] { restaurarSelecaoMDFe(selecao); });
}

double TF_eDoc::proximoLoteMDFe() { return ProximoSequencial(QStringLiteral("norva_fis.sq_mdfe_numero_lote")); }

// Works in three stages: the lot is built and posted as a whole, the keys in the reply are
// consulted one by one, and the lines of those consults update the manifests. Returns the last
// return that was processed without failure, or an empty one when no line reached that point.
TRetornoManager TF_eDoc::enviarLoteMDFe(TQuery* selecao)
{
    // The manifests already carry their number, NUMERO_MDFE, so numbering by the manager is
    // refused before a lot number is drawn or a manifest changed.
    if (NumeroAutomaticoManager(telaEdoc(), QStringLiteral("MDFE")) == QStringLiteral("1"))
        throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no ManagerEdoc."));
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    // Drawn once, outside the loop, so that all manifests of this send carry the same lot number.
    const double lote = proximoLoteMDFe();
    // The format line has to open the text; the manifests' TX2 blocks are appended after it.
    QStringList texto{QStringLiteral("Formato=tx2")};
    QString numero;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        TMDFe mdfe;
        mdfe.id_mdfe = selecao->FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
        numero = selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
        // The emission form goes first because it also fills the form's description in mdfe, which
        // gerarMDFe then receives. The processing situation is set before the post, so a manifest
        // whose post brought no answer is already under the resolve command, the one that accepts
        // 'P'.
        setarFormaEmissaoMDFe(mdfe);
        setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
        gerarMDFe(mdfe, lote);
        texto << mdfe.MDFe;
        exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(texto))});
    // Logged ahead of validaException, so that a refusal is on record too. The reply is cut to
    // 1800 characters, and numero holds the number of the last manifest added.
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                         (QStringLiteral("Retorno MDFE - ") + numero + QStringLiteral(" - ") + resposta.left(1800)).trimmed());
    validaException(resposta);
    // The follow-up: one consult per key the reply names.
    QStringList consultas;
    for (const QString& bruta : QString(resposta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        QString linha = bruta;
        // Ordinary lines have one field before the key, which is dropped here; lines with "999" or
        // "CONTINGÊNCIA" start with the key. With ";" as the delimiter, "7;K1;texto" becomes
        // "K1;texto" and "K1;CONTINGÊNCIA" stays, and both give K1 below. An ordinary line without
        // the delimiter becomes empty and is skipped.
        if (!linha.contains(QStringLiteral("999")) && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
            const int p = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
            linha = p >= 0 ? linha.mid(p + delimitador.size()) : QString();
        }
        const int q = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
        const QString chave = (q >= 0 ? linha.left(q) : linha).trimmed();
        if (chave.isEmpty()) continue;
        consultas << ManagerGet(kCamposConsultaLoteMDFe + CodificaURL(chave)).trimmed();
        Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                             (QStringLiteral("Consulta MDFE - ") + numero + QStringLiteral(" - ") + consultas.join(QStringLiteral("\r\n")).left(1800)).trimmed());
    }
    const TFormaEmissao forma = obterFormaEmissaoMDFe();
    TRetornoManager ultimo;
    for (const QString& consulta : consultas)
        for (const QString& linha : QString(consulta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
            // Position 1 is the key, the second name in kCamposConsultaLoteMDFe. Blank lines and
            // error texts without a second field are dropped here.
            const QStringList campos = delimitador.isEmpty() ? QStringList() : linha.split(delimitador);
            if (campos.size() < 2 || campos[1].trimmed().isEmpty()) continue;
            // Besides filtering out keys that are not in the selection, Locate moves the selection
            // to the manifest's row, from which the id is read next.
            if (!selecao->Locate(QStringLiteral("CHAVE_ACESSO"), Variant(campos[1].trimmed()))) continue;
            TMDFe mdfe;
            mdfe.id_mdfe = selecao->FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
            try {
                // Reading, writing and showing are kept in one try per line, so a failure with one
                // manifest is logged in red and the others of the lot are still updated. ultimo is
                // assigned last and therefore never holds a half-processed return.
                TRetornoManager lido;
                montarRetornoManager(mdfe.id_mdfe, campos[1].trimmed(), lido, false, forma.descricao, linha.trimmed());
                // With resolver false, a return in situation 'D' neither resets the manifest nor
                // discards it at the manager; that is left to the resolve command.
                atualizarSituacaoMDFe(lido, false);
                exibirRetornoMDFe(lido);
                ultimo = lido;
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& e) {
                setarFormaEmissaoMDFe(mdfe);
                exibirLog(ExceptionText(e), clRed);
            }
        }
    return ultimo;
}

// ---------------------------------------------------------------- situation writes

void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& mdfe)
{
    // The form is read from the screen at each call, so it is the mode shown at that moment. In
    // normal mode the contingency date and reason are written as null, which clears what an
    // earlier attempt in contingency may have left.
    const TFormaEmissao forma = obterFormaEmissaoMDFe();
    mdfe.descricaoFormaEmissao = forma.descricao;
    const bool contingencia = forma.codigo == 2;
    ExecutaPassoSituacao(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET FORMA_EMISSAO = :forma_emissao, CONTINGENCIA_DATA = :contingencia_data,"
                                        " CONTINGENCIA_JUSTIFICATIVA = :justificativa WHERE ID_MDFE = :id_mdfe; END;"),
                         {{QStringLiteral("forma_emissao"), Variant(int(forma.codigo))},
                          {QStringLiteral("contingencia_data"), contingencia ? Variant(DataServidor()) : Variant(Null)},
                          {QStringLiteral("justificativa"), contingencia ? Variant(forma.MotivoContingencia) : Variant(Null)},
                          {QStringLiteral("id_mdfe"), Variant(mdfe.id_mdfe)}},
                         QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

void TF_eDoc::setarSituacaoMDFeProcessamento(double id) { GravaMDFeProcessamento(id); }

void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager& retorno) { GravaMDFeAutorizada(retorno); }

void TF_eDoc::setarSituacaoMDFeDenegado(double id) { GravaMDFeDenegada(id); }

QString TF_eDoc::obterXmlCancelamentoMDFe(const QString& chave)
{
    // A failure to get the XML gives an empty text instead of an error, so
    // setarSituacaoMDFeCancelado can still record a cancellation the manager has confirmed. Only
    // EAbort goes through.
    try {
        const QString resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=")
                                            + CodificaURL(chave));
        validaException(resposta);
        const QString fim = QStringLiteral("</procCancMDFe>");
        // The first nine characters of the reply are not part of the XML. The rest is cut just
        // after the closing tag, which drops whatever the manager appends; without that tag it is
        // returned whole.
        const QString corpo = resposta.mid(9);
        const int p = corpo.indexOf(fim);
        return p >= 0 ? corpo.left(p + fim.size()) : corpo;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return QString();
    }
}

void TF_eDoc::setarSituacaoMDFeCancelado(const QString& chave, double id)
{
    ExecutaComFalha(QStringLiteral("Problemas ao setar a MDFe Cancelado\r"), [&] {
        // The manager is asked again because the cancellation date comes from its reply. Both
        // requests are made before the database block, so no transaction waits on the network.
        const TRetornoManager consultado = consultarMDFe(chave, id);
        const QString xml = obterXmlCancelamentoMDFe(chave);
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_SetarMDFeCancelado"));
        // Replication mode is switched on around the update and must be switched off on both ways
        // out. The handler does so and then raises again, so that the failure still reaches
        // ExecutaComFalha and is not taken for a success.
        for (const char* l : {"BEGIN", "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;",
                              "  UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER, XML_CANCELAMENTO = :xml,",
                              "         DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')", "   WHERE ID_MDFE = :id_mdfe;",
                              "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;", "EXCEPTION", "  WHEN OTHERS THEN", "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;",
                              "    RAISE;", "END;"})
            q.SQL.Add(QString::fromLatin1(l));
        q.ParamByName(QStringLiteral("xml")).AsMemo(xml);
        // Bound as text and converted by the statement, so the manager's date has to come as
        // DD/MM/YYYY HH24:MI:SS, such as 05/03/2024 14:30:00; another layout makes the update
        // fail.
        q.ParamByName(QStringLiteral("data_cancelamento")).AsString(consultado.dataCancelamento);
        q.ParamByName(QStringLiteral("id_mdfe")).AsFloat(id);
        ExecSQLOwnTransaction(q);
    });
}

void TF_eDoc::setarSituacaoMDFeDigitacao(double id) { GravaMDFeDigitacao(id); }

void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno) { GravaMDFeEncerrada(retorno); }

// A manager error is no XML: the manifest keeps the XML it has (an authorised one stays
// stored when a later consult fails), never the error's text.
void TF_eDoc::gravarXmlMDFe(const TRetornoManager& retorno)
{
    // The recipient's XML that came with the return is preferred, and the manager is asked only
    // when there is none. A failed request and a reply that is an error text both end as an empty
    // xml, which leaves the stored one untouched.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = ManagerGet(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") + CodificaURL(retorno.chaveAcesso));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            xml.clear();
        }
        if (validaExceptionSemRetornarExcecao(xml)) xml.clear();
    }
    if (xml.trimmed().isEmpty()) return;
    GravaXmlTransporte(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET ARQUIVO_MDFE = :xml WHERE ID_MDFE = :id_mdfe; END;"), "id_mdfe",
                       retorno.id_documento, xml, QStringLiteral("Problemas ao setar o XML no MDFe!"));
}

// Maps the manager's situation to the write it calls for. The XML is stored first, whatever the
// situation; a situation not listed here changes nothing else on the manifest.
void TF_eDoc::atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolver)
{
    gravarXmlMDFe(retorno);
    const QString s = retorno.situacao;
    if (s == QStringLiteral("E")) setarSituacaoMDFeEncerrado(retorno);
    else if (s == QStringLiteral("A")) setarSituacaoMDFeAutorizado(retorno);
    else if (s == QStringLiteral("G")) setarSituacaoMDFeDenegado(retorno.id_documento);
    else if (s == QStringLiteral("C")) setarSituacaoMDFeCancelado(retorno.chaveAcesso, retorno.id_documento);
    else if (s == QStringLiteral("P")) setarSituacaoMDFeProcessamento(retorno.id_documento);
    else if (s == QStringLiteral("D") && resolver) {
        // Only when resolving does 'D' free the manifest for correction: it goes back to typing
        // here and its copy at the manager is discarded. The local write comes first, so the
        // manifest is editable even if the discard then fails.
        setarSituacaoMDFeDigitacao(retorno.id_documento);
        descartarMDFe(retorno.chaveAcesso);
    }
}

void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& retorno)
{
    const QString s = retorno.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    // In contingency 'P' is the expected outcome, not a pending problem, so it is shown in green
    // like a cancellation. These two show the description without the return code.
    if (s == QStringLiteral("C") || (s == QStringLiteral("P") && retorno.descricaoFormaEmissao.toUpper() == QStringLiteral("CONTINGENCIA"))) {
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
        return;
    }
    // What still needs the user's attention is red: 'P' outside contingency, 'D' and 'G'. Manifest
    // 15 authorised with code 100 reads "MDFe: 15 : Resultado: 100  " followed by the description,
    // in green.
    const TColor cor = (s == QStringLiteral("P") || s == QStringLiteral("D") || s == QStringLiteral("G")) ? clRed
                       : (s == QStringLiteral("A") || s == QStringLiteral("E"))                            ? clGreen
                                                                                                           : clBlack;
    exibirLog(inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno, cor);
}

// ---------------------------------------------------------------- the manager

TRetornoManager TF_eDoc::consultarMDFe(const QString& chave, double id)
{
    setarParametrosEDoc(Variant());
    const QString resposta = ManagerGet(kCamposConsultaMDFe + CodificaURL(chave));
    return lerRetornoManager(resposta.trimmed(), id);
}

void TF_eDoc::descartarMDFe(const QString& chave)
{
    ExecutaComFalha(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!"), [&] {
        // The post's reply goes through validaException inside the step, so a refusal by the
        // manager counts as a failed discard and carries the message above.
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), {CampoManager(QStringLiteral("chaveNota"), chave)}));
    });
}

void TF_eDoc::resolverMDFeFacade(TQuery* selecao)
{
    // The mode is checked before the selection, so a resolve that the current mode does not allow
    // ends without the selection's messages.
    if (!PermiteResolveNoModoNormal(telaEdoc(), obterFormaEmissaoMDFe().codigo)) return;
    if (!validarSelecaoMDFe(QLatin1Char('R'), selecao)) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            if (!selecao->IsEmpty()) consultarStatusMDFe();
            // resolverMDFe logs its own failures and lets only EAbort out, so one manifest that
            // cannot be resolved does not stop the rest. The cursor must stay on the row being
            // resolved, since the return log takes the number from it.
            for (selecao->First(); !selecao->Eof(); selecao->Next()) {
                resolverMDFe(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat(), selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
                exibirLog(QString(), clBlack);
            }
        },
        [&] { restaurarSelecaoMDFe(selecao); });
}

// The return log names the manifest resolved (the selection's current row), not whatever
// row the list's cursor rests on.
void TF_eDoc::resolverMDFe(double id, const QString& chave)
{
    // The manager is consulted first and asked to resolve only if the manifest is still open
    // there. Failures end in the red log line below, not at the caller, except EAbort.
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        TRetornoManager retorno = consultarMDFe(chave, id);
        const QString s = retorno.situacao.trimmed().toUpper();
        // The situations in which the manager has no final result yet, an empty one included. For
        // the others, such as 'A' or 'C', the consult already holds the answer and is used as the
        // return without a resolve request.
        if (s == QStringLiteral("P") || s.isEmpty() || s == QStringLiteral("REGISTRADA") || s == QStringLiteral("ENVIADA") || s == QStringLiteral("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
            QString resposta;
            try {
                resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), {CampoManager(QStringLiteral("chaveNota"), chave)});
                // Written before the reply is validated, so the log also keeps the replies that
                // make validaException raise.
                Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                                     QStringLiteral("Resolve MDFE - ") + TextoCampo(*Q_MDFeSelecionado, QStringLiteral("NUMERO_MDFE")) + QStringLiteral(" - ")
                                         + resposta.left(1800));
                validaException(resposta);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& e) {
                const QString texto = ExceptionText(e);
                // A refused resolve puts the manifest back to typing, so it can be corrected and
                // sent again, and discards the manager's copy. When the error says the manager has
                // no such document there is nothing to discard, and the request is left out. The
                // text is raised again to be shown in red by the outer handler.
                setarSituacaoMDFeDigitacao(id);
                if (!texto.contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) descartarMDFe(chave);
                throw Exception(texto);
            }
            TRetornoManager montado;
            montarRetornoManager(id, chave, montado, true, QString(), resposta.trimmed());
            retorno = montado;
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // resolver is true here, so a return in 'D' also discards the document at the manager. The
        // update precedes the display: a result is shown only once it has been stored.
        atualizarSituacaoMDFe(retorno, true);
        exibirRetornoMDFe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- service status and mode

void TF_eDoc::consultarStatusMDFe()
{
    // The button's state doubles as the throttle: while it is disabled a call returns without
    // asking, also when it comes from a send, a resolve or a failed change of mode. The mode and
    // labels then stay as the last consult left them.
    if (!btnAtualizaStatus->Enabled()) return;
    btnAtualizaStatus->Enabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
    // With an expired certificate the rest of the reply is not read, so labels and mode are not
    // changed.
    if (verificarCertificadoVencido(retorno)) return;
    btnAtualizaStatus->Enabled(false);  // hiding the panel freed the buttons; the throttle holds this one
    validaException(retorno);
    validarStatusMDFe(retorno);
    // The "consulting" line has served its purpose once the status is shown; a reply refused by
    // validaException does not get here, so its progress text stays. The timer is started last,
    // after a complete consult.
    RichProgresso->Clear();
    TimerAtualizaStatus->Enabled(true);
}

// Only the mode written "Normal" is the normal one: the manager names it so.
void TF_eDoc::validarStatusMDFe(const QString& retorno)
{
    // The reply is read by its marks: the environment runs from "AMBIENTE=" up to "MODOATUAL". A
    // reply without the first mark leaves the label empty.
    const QString ambiente = DepoisDeMDFe(retorno, QStringLiteral("AMBIENTE="));
    lblAmbiente->Caption(TrechoStatusMDFe(ambiente, QStringLiteral("MODOATUAL")));
    const QString modoAtual = DepoisDeMDFe(retorno, QStringLiteral("MODOATUAL="));
    // The mode's name has no delimiter to rely on, so it is cut by length: 6 letters for "Normal",
    // 12 for "Contingência". "Normal;NORMAL=" holds the word in its first ten characters and gives
    // "Normal"; "Contingência" gives itself. An empty mode fails the comparison below and selects
    // the contingency.
    const QString modo = (modoAtual.left(10).toUpper().contains(QStringLiteral("NORMAL")) ? modoAtual.left(6) : modoAtual.left(12)).trimmed();
    // Only the word as the manager writes it: "NORMAL" in capitals selects the contingency.
    comboModo->ItemIndex(modo == QStringLiteral("Normal") ? 0 : 1);
    GroupBoxMotivoContingencia->Visible(comboModo->ItemIndex() == 1);
    // The capitals and the "=" keep this search from stopping at the "Normal" of the current mode.
    // 7 is the length of "NORMAL=", and the 4 characters after it are dropped as well. The label
    // takes what remains up to "[Estatística]", or is empty when the mark is missing.
    const int p = retorno.indexOf(QStringLiteral("NORMAL="));
    lblSefaz->Caption(TrechoStatusMDFe(p >= 0 ? retorno.mid(p + 7 + 4) : QString(), QStringLiteral("[Estatística]")));
}

void TF_eDoc::alterarModoMDFe(const QString& modo)
{
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + CodificaURL(modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        // Both checks stand before the success messages, so a change the manager refused ends in
        // the handler and leaves the reason box as it was.
        validaException(retorno);
        validarModo(retorno);
        // The value compared is the one sent to the manager, "NORMAL" in capitals, not the combo's
        // text. Any other value is treated as contingency and opens the box for the reason, which
        // sending will demand.
        if (modo != QStringLiteral("NORMAL")) {
            GroupBoxMotivoContingencia->Visible(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."), mtInformation, mbOK);
        } else {
            GroupBoxMotivoContingencia->Visible(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), mtInformation, mbOK);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + ExceptionText(e), mtError, mbOK);
        // The combo may already show the mode the user asked for, so the status is read again to
        // bring it back to the one the manager is really in. This has an effect only while the
        // update button is enabled.
        consultarStatusMDFe();
    }
}

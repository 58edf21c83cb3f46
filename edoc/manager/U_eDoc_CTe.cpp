// CT-e through the manager: the CT-e and trips tabs, the selection, sending (one lot, or
// one CT-e after the other for the layout "4.00"), the checks before sending, the
// consultation of one CT-e, the situations it passes through, resolving and discarding.
#include "edoc/common/U_ResultadoCTe.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CTe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocObservacao.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// The order of the fields matters: enviarLoteCTe takes the key from the second field of each reply
// line, so chave has to stay right behind nprotenvio. The lot number is appended directly after
// the closing "lote=", which is why nothing may follow it here.
const QString kCamposConsultaLoteCTe = QStringLiteral(
    "/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,"
    "nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=");

// The CT-e of key 1 that may not take the operation: not in the situation it needs, or
// not closed for transmission.
const QStringList kSqlCTeForaDaOperacao{
    QStringLiteral("SELECT C.NUMERO_DOCUMENTO, C.ID_CTE FROM NORVA_FIS.CTE C, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 1 AND C.ID_CTE = CI.NUMERO AND NVL(C.SITUACAO, ' ') <> :SITUACAO"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT C.NUMERO_DOCUMENTO, C.ID_CTE FROM NORVA_FIS.CTE C, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 1 AND C.ID_CTE = CI.NUMERO AND NVL(C.FECHADO, 0) = 0"),
};

// The columns of the trips grid, in both of its texts: the situation and the mode as the
// CT-e package describes them, and the first insurance line's endorsement.
const char* const kColunasViagem =
    "SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) <> 1 THEN 1 ELSE 0 END SEL,\n"
    "       C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,\n"
    "       NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO, C.ID_CATEGORIA_CTE, C.DESTINATARIO_ID_ENTIDADE,\n"
    "       C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA, NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL,\n"
    "       C.USUARIO_CRIACAO, C.FORMA_EMISSAO, E.CPF_CNPJ CNPJ, C.CODIGO_EMPRESA,\n"
    "       NORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO, C.ID_CTE, VP.ID_CTE_VIAGEM,\n"
    "       NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,\n"
    "       (SELECT S.NUMERO_AVERBACAO FROM NORVA_FIS.CTE_SEGURO S WHERE S.ID_CTE = C.ID_CTE\n"
    "           AND S.ID_CTE_SEGURO = (SELECT MIN(S1.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO S1 WHERE S1.ID_CTE = C.ID_CTE)) NUMERO_AVERBACAO,\n"
    "       (SELECT DECODE(NVL(S.SITUACAO_AVERBACAO, 'P'), 'A', 'Aut', 'C', 'Canc', 'Proc') FROM NORVA_FIS.CTE_SEGURO S\n"
    "         WHERE S.ID_CTE = C.ID_CTE\n"
    "           AND S.ID_CTE_SEGURO = (SELECT MIN(S1.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO S1 WHERE S1.ID_CTE = C.ID_CTE)) SITUACAO_AVERBACAO";

// The design text: the closed CT-e of the trips under key 14 issued by the trip's issuer,
// through the trip's orders or, for a CT-e without one of its own, an order that names it.
const char* const kSqlViagemDesenho =
    ",\n       C.CHAVE_ACESSO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E, NORVA_FIS.CTE_VIAGEM_PEDIDO VP,\n"
    "       NORVA_FIS.CTE_VIAGEM V, NORVA_VEN.ENTIDADE EV, NORVA.CLAUSULA_IN CI\n"
    " WHERE CI.CHAVE = 14 AND V.ID_CTE_VIAGEM = CI.NUMERO AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
    "   AND (VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO OR (C.ID_CTE_VIAGEM_PEDIDO IS NULL AND VP.ID_CTE = C.ID_CTE))\n"
    "   AND C.FECHADO = 1 AND E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE AND EV.ID_ENTIDADE = V.ID_EMITENTE\n"
    "   AND E.CPF_CNPJ = EV.CPF_CNPJ AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE\n"
    " ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO";

// The CT-e of the trip orders behind the outgoing invoices of one load list.
const char* const kSqlViagemRomaneio =
    "\n  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E, NORVA_FIS.CTE_VIAGEM_PEDIDO VP,\n"
    "       NORVA_MAT.NOTA_SAIDA NS\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO\n"
    "   AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE\n"
    " ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO";

// The cancellation event XML of the manager's reply: past the field's nine-character
// label, up to and including the first closing tag.
QString extrairProcEventoCTe(const QString& resposta)
{
    // For a body of "<e/></procEventoCTe>" plus a line break after the label, the closing tag is
    // found at 4 and is 16 characters long, so the first 20 characters are kept and the line break
    // is dropped. Without the tag the whole rest is returned, and a reply of nine characters or
    // fewer gives an empty text.
    const QString fim = QStringLiteral("</procEventoCTe>");
    const QString corpo = resposta.mid(9);
    const int p = corpo.indexOf(fim);
    return p >= 0 ? corpo.left(p + fim.size()) : corpo;
}

// The tab prepared, then the screen shown; a refusal of the tab shows nothing.
void AbreAbaCTe(TF_eDoc& t, TTabSheet* aba, TQuery* documentos, const QString& vazio)
{
    // Just the silent abort is taken as a refusal that has already been explained. Another
    // exception from the preparation goes on to the caller, and in that case too the screen is not
    // shown.
    try {
        t.prepararAbaCTe(aba, documentos, vazio);
    } catch (const EAbort&) {
        return;
    }
    t.ShowModal();
}

} // namespace

// Builds the texts that the rest of the CT-e code opens by name or pointer, so it has to run
// before a tab is prepared or a selection is read. Q_Viagem gets a first text here and may
// exchange it later for the one kept in Q_ViagemCteNfe.
void TF_eDoc::CriaConsultasCTe()
{
    // Reads the ids that selecionarCTe puts under key 1 of CLAUSULA_IN. The outer joins keep a
    // CT-e that has no category or no freight letter. The paying party follows TOMADOR_PAPEL: a
    // role of 3, for instance, returns DESTINATARIO_ID_ENTIDADE as ID_ENTIDADE_EMAIL and that
    // entity's name beside it.
    CriaConsultaTransporte(this, Q_CTeSelecionado, "Q_CTeSelecionado",
                                 {QStringLiteral("SELECT C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO, C.FORMA_EMISSAO, C.TOMADOR_PAPEL,"),
                                  QStringLiteral("       C.REMETENTE_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE, C.RECEBEDOR_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE,"),
                                  QStringLiteral("       C.TOMADOR_ID_ENTIDADE, DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"),
                                  QStringLiteral("       2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE) ID_ENTIDADE_EMAIL,"),
                                  QStringLiteral("       (SELECT E.NOME FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE,"),
                                  QStringLiteral("        1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE))"),
                                  QStringLiteral("       NOME_ENTIDADE_EMAIL,"),
                                  QStringLiteral("       C.EMITENTE_ID_ENTIDADE, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,"),
                                  QStringLiteral("       NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA, '' LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,"),
                                  QStringLiteral("       CF.SEQUENCIAL_CARTA_FRETE, CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO CE"),
                                  QStringLiteral("        WHERE CE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE) THEN 1 ELSE 0 END IMPRESSA"),
                                  QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_FIS.CTE_CARTA_FRETE CF, NORVA.CLAUSULA_IN CI"),
                                  QStringLiteral(" WHERE CI.CHAVE = 1 AND C.ID_CTE = CI.NUMERO AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE"),
                                  QStringLiteral("   AND CF.ID_CTE(+) = C.ID_CTE"),
                                  QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO")});
    // Goes from the CT-e to its trip order, from there to the outgoing invoices of the same sales
    // order, and then to their electronic invoices. The joins are inner ones, so a CT-e without an
    // ID_CTE_VIAGEM_PEDIDO returns no row.
    CriaConsultaTransporte(this, Q_buscaNotaporCte, "Q_buscaNotaporCte",
                                 {QStringLiteral("SELECT NF.SITUACAO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO"),
                                  QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF"),
                                  QStringLiteral(" WHERE C.ID_CTE = :ID_CTE AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"),
                                  QStringLiteral("   AND NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL")});
    // Several invoices of a load list can belong to one trip; DISTINCT folds them into one row per
    // trip. No row means that no trip order shares a sales order with the load list.
    CriaConsultaTransporte(this, Q_VerificaFat_NFe_CTe, "Q_VerificaFat_NFe_CTe",
                                 {QStringLiteral("SELECT DISTINCT VP.ID_CTE_VIAGEM FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_MAT.NOTA_SAIDA NS"),
                                  QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND VP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO")});
    // NVL turns a null situation into a blank, which differs from the one asked for; a plain
    // comparison with null would let that CT-e slip through as fit. Since the halves are joined by
    // UNION ALL, a CT-e that is both in the wrong situation and not closed comes back twice.
    CriaConsultaTransporte(this, Q_CTeForaDaOperacao, "Q_CTeForaDaOperacao", kSqlCTeForaDaOperacao);
    // The retained ICMS-ST control rows of the load list's current invoice.
    CriaConsultaTransporte(this, Q_VerificaControle, "Q_VerificaControle",
                                 {QStringLiteral("SELECT * FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA")});
    // The parameter is bound at the moment of opening, from the row Q_Romaneio stands on. Code
    // that wants the control rows of another invoice moves Q_Romaneio first and then closes and
    // opens this query.
    Q_VerificaControle->BeforeOpen = [this](TDataSet*) {
        Q_VerificaControle->ParamByName(QStringLiteral("P_NOTA_SAIDA")).Value(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsVariant());
    };
    // In this file the query serves as the store of the load-list text: habilitaEdoc_Nfe_Cte
    // copies its SQL into Q_Viagem, which the trips grid shows. Both texts share kColunasViagem so
    // that the grid finds the same columns, apart from CHAVE_ACESSO, which the design text adds.
    CriaConsultaTransporte(this, Q_ViagemCteNfe, "Q_ViagemCteNfe",
                           QStringList{QString::fromUtf8(kColunasViagem) + QString::fromUtf8(kSqlViagemRomaneio)});
    // Until a load list with a trip is scrolled to, Q_Viagem reads the trips listed under key 14
    // and takes no parameter. The handler below belongs to the query and not to its text, so it
    // also serves the text assigned later.
    Q_Viagem->SQL.Text(QString::fromUtf8(kColunasViagem) + QString::fromUtf8(kSqlViagemDesenho));
    // Either text shows its amounts with two decimals.
    Q_Viagem->AfterOpen = [](TDataSet* ds) {
        // FindField gives null for a column the current text does not have, and that column is
        // skipped instead of stopping the opening.
        for (const char* c : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
            if (TField* f = ds->FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral("#,0.00"));
    };
    CriaConsultasTX2CTe();
    CriaConsultasCancelamentoCTe();
}

// ---------------------------------------------------------------- the tabs

void TF_eDoc::prepararAbaCTe(TTabSheet* aba, TQuery* documentos, const QString& vazio)
{
    // Prepares one CT-e tab for use. The documents are opened before the parameters because the
    // company and the issuer's CNPJ are taken from the first row, and these settings then serve
    // the whole tab.
    MostraSoAba(aba);
    for (TControl* c : std::initializer_list<TControl*>{btnExportaRomaneioExcel, BtnCertificados, btnTermoCompromisso, btnComprovante})
        c->Visible(false);
    Panel4->Visible(true);
    btnDocumentos->Visible(true);
    LblDanfeDacte->Caption(QStringLiteral("DACTE"));
    // Closing first makes the query run again and show the rows as they are in the database now,
    // even if it was already open.
    documentos->Close();
    documentos->Open();
    // This has to come before the field reads below: with no rows there is no company or CNPJ to
    // set the parameters from.
    if (documentos->IsEmpty())
        Recusa(vazio, mtWarning);
    AbreParametros(documentos->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    setarParametrosEDoc(documentos->FieldByName(QStringLiteral("CNPJ")).AsVariant());
    // The certificate is checked after the parameters of the issuer are set, and not at all while
    // ServerURL is empty.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("cte"));
    // The contingency reasons are a field of Q_Parametros, so they can be loaded only once
    // AbreParametros has opened it for the document's company.
    carregarMotivosContingencia(TextoCampo(*Q_Parametros, QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")));
    carregarModosCTe();
}

void TF_eDoc::gerenciarCTe() { AbreAbaCTe(*this, TabSheetCTe, Q_Cte, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")); }

// With its design text, Q_Viagem reads the trips under key 14 of CLAUSULA_IN, so their ids have to
// be there before this call; otherwise the tab is refused as empty.
void TF_eDoc::gerenciarViagem() { AbreAbaCTe(*this, TabSheetViagem, Q_Viagem, QStringLiteral("Nenhum documento eletrônico a ser gerenciado")); }

// A tab sheet is visible while it is its control's page on show.
bool TF_eDoc::abaCTeAtiva() const
{
    // Both conditions are needed: the page control can still name a page as active while its tab
    // is hidden, and such a page must not decide which kind of document is consulted.
    TTabSheet* aba = PageControl1->ActivePage();
    return (aba == TabSheetCTe || aba == TabSheetViagem) && aba->TabVisible();
}

// Turns the marks in the grid into rows: the marked ids go to key 1 of CLAUSULA_IN and the query
// that reads this key is reopened. The result is the shared Q_CTeSelecionado and not a copy, so a
// new call also changes what an earlier caller holds, and its position with it.
TQuery* TF_eDoc::selecionarCTe()
{
    // The ids of the previous selection have to go first, or they would be read again together
    // with the new ones.
    LimpaClausulaIn(1);
    // Only the trips page has a grid of its own here; with another page active, the marks are read
    // from the grid of the CT-e tab.
    TcxGridDBTableView* visao = PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
    TcxGridDataController& dc = visao->DataController;
    TcxGridColumn* sel = visao->GetColumnByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* id = visao->GetColumnByFieldName(QStringLiteral("ID_CTE"));
    // The marks are read as the grid displays them, so a marked row is one whose SEL text is "1".
    // If either column is missing, nothing is inserted; key 1 was just cleared, so the selection
    // comes back empty instead of failing.
    if (sel && id)
        for (int r = 0; r < dc.RecordCount(); ++r)
            if (dc.DisplayTexts(r, sel->Index()) == QStringLiteral("1"))
                InsereClausulaIn(1, Variant(dc.DisplayTexts(r, id->Index()).toDouble()));
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

// Rereads the documents of the current tab so that new situations show, then marks the processed
// CT-e again. The rereading is what loses the marks: the trips texts compute SEL from the
// situation, so a CT-e that has just been authorised comes back with 0 until it is set to 1 here.
void TF_eDoc::remarcarSelecaoCTe(TQuery* selecao)
{
    try {
        TQuery* doc = queryDocumentoAtual();
        if (!doc) return;
        doc->Close();
        doc->Open();
        TField* sel = doc->FindField(QStringLiteral("SEL"));
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            // A CT-e that the reread list no longer holds is passed over; editing without this
            // test would mark whatever row the query stands on.
            if (!sel || !doc->Locate(QStringLiteral("ID_CTE"), selecao->FieldByName(QStringLiteral("id_cte")).AsVariant())) continue;
            doc->Edit();
            sel->AsInteger(1);
            doc->Post();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // By now the operation itself has run, so a failure to restore the marks is written to the
        // log and goes no further. An abort still passes through.
        exibirLog(ExceptionText(e), clBlack);
    }
}

// ---------------------------------------------------------------- the checks

bool TF_eDoc::validarSelecaoEnvioCTe(QChar operacao)
{
    // The check looks at the first invoice of each CT-e and leaves its queries open.
    const bool envio = operacao == QLatin1Char('E');
    // Works on Q_CTeSelecionado as selecionarCTe left it, so the selection has to be read before.
    // The contingency reason is taken from the screen for 'E' alone; for 'R' an empty text is
    // handed over.
    return ValidaSelecaoEnvioCTe(operacao, {*Q_CTeSelecionado, *Q_CTeForaDaOperacao, *Q_VerificaFat_NFe_CTe, *Q_buscaNotaporCte,
                                            int(obterFormaEmissaoCTe().codigo), envio ? motivoContingenciaSelecionado() : QString(), false, false});
}

// A false result makes the senders leave this CT-e out and go on with the next. The identification
// differs by caller: the lot passes the document number, the one-by-one sending passes the access
// key.
bool TF_eDoc::validarTagsCTe(const QString& identificacao, double idCte) { return ValidaTagsCTeTela(*this, identificacao, idCte); }

// ---------------------------------------------------------------- situation writes

void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte)
{
    // Stores the mode chosen on the screen in the CT-e and leaves its description in cte for the
    // steps that follow. Mode 5 also stores the server's date and the chosen reason; another mode,
    // such as 1, writes null to both, which clears what an earlier attempt in contingency left
    // there.
    const TFormaEmissao forma = obterFormaEmissaoCTe();
    cte.descricaoFormaEmissao = forma.descricao;
    const bool fsda = forma.codigo == 5;
    ExecutaPassoSituacao(QStringLiteral("BEGIN UPDATE NORVA_FIS.CTE SET CONTINGENCIA_DATA = :contingencia_data,"
                                        " CONTINGENCIA_JUSTIFICATIVA = :justificativa, FORMA_EMISSAO = :forma_emissao WHERE ID_CTE = :id_cte; END;"),
                         {{QStringLiteral("contingencia_data"), fsda ? Variant(DataServidor()) : Variant(Null)},
                          {QStringLiteral("justificativa"), fsda ? Variant(motivoContingenciaSelecionado()) : Variant(Null)},
                          {QStringLiteral("forma_emissao"), Variant(int(forma.codigo))},
                          {QStringLiteral("id_cte"), Variant(cte.id_cte)}},
                         QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
}

void TF_eDoc::setarSituacaoCTeProcessamento(double id) { GravaCTeProcessamento(id); }

void TF_eDoc::setarSituacaoCTeDigitacao(double id) { GravaCTeDigitacao(id); }

void TF_eDoc::setarSituacaoCTeAutorizada(const TRetornoManager& retorno) { GravaCTeAutorizada(retorno); }

void TF_eDoc::setarSituacaoCTeDenegado(double id) { GravaCTeDenegada(id, QString()); }

void TF_eDoc::buscarXmlCancelamentoCTe(const QString& chave, QString& xml)
{
    // A failed download gives an empty text instead of an error, so that setarSituacaoCTeCancelado
    // can still record the cancellation. Only an abort stops the caller.
    try {
        const QString resposta =
            ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") + CodificaURL(chave));
        // The reply has to be checked before it is cut: extrairProcEventoCTe would take an error
        // message, strip nine characters and return the rest as if it were XML.
        validaException(resposta);
        xml = extrairProcEventoCTe(resposta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        xml.clear();
    }
}

// Records a cancellation with its date and its event XML. Both are fetched from the manager before
// the database is touched, so a failing consultation leaves the CT-e as it was.
void TF_eDoc::setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id)
{
    ExecutaComFalha(QStringLiteral("Problemas ao setar a CTe Cancelado\r"), [&] {
        // The CT-e is consulted again because the signature brings no reply along, and the
        // cancellation date is needed for the update below.
        const TRetornoManager consultado = consultarCTe(chave, id);
        QString xml;
        buscarXmlCancelamentoCTe(chave, xml);
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_SetarCTeCancelado"));
        // The update runs in replication mode, and the handler switches the mode off before
        // raising the error again. Without it a failed update would leave the mode switched on for
        // whatever the session does next. The date arrives as text, so it has to match the
        // day/month/year and 24-hour mask.
        for (const char* l : {"BEGIN", "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;",
                              "  UPDATE NORVA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :xml,",
                              "         DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')", "   WHERE ID_CTE = :id_cte;",
                              "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;", "EXCEPTION", "  WHEN OTHERS THEN", "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;",
                              "    RAISE;", "END;"})
            q.SQL.Add(QString::fromLatin1(l));
        q.ParamByName(QStringLiteral("xml")).AsMemo(xml);
        q.ParamByName(QStringLiteral("data_cancelamento")).AsString(consultado.dataCancelamento);
        q.ParamByName(QStringLiteral("id_cte")).AsFloat(id);
        ExecSQLOwnTransaction(q);
        // 'R' is the kind processarSituacaoCTe passes: the cancellation was learnt from the
        // manager's reply, so the package's own cancellation is run as well. With another kind the
        // work ends at the update above.
        if (tipo == QStringLiteral("R"))
            ExecutaPassoSituacao(QStringLiteral("BEGIN NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, SYSDATE, 'C'); END;"),
                                 {{QStringLiteral("id_cte"), Variant(id)}}, QString());
    });
}

void TF_eDoc::gravarXmlCTe(const TRetornoManager& retorno)
{
    // The XML that came with the reply is preferred; the manager is asked for it by key only when
    // the reply has none.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/xml?") + CampoManager(QStringLiteral("ChaveNota"), retorno.chaveAcesso));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            xml.clear();
        }
        // A manager error is no XML: the CT-e keeps the XML it has, never the error's text.
        if (validaExceptionSemRetornarExcecao(xml)) xml.clear();
    }
    // Storing an empty text would overwrite the XML already kept for the CT-e, for example after a
    // failed download.
    if (xml.isEmpty()) return;
    GravaXmlTransporte(kSqlGravaXmlCTe, "id_cte", retorno.id_documento, xml, QStringLiteral("Problemas ao setar o XML no CTe!\r"));
}

// Carries the manager's answer into the database: the XML first, then the write that belongs to
// the situation letter. A situation not listed, such as "REJEITADA", changes nothing beyond the
// XML. Sending passes false for permiteDescarte, so a 'D' is left alone there; resolving passes
// true.
void TF_eDoc::processarSituacaoCTe(const TRetornoManager& retorno, bool permiteDescarte)
{
    gravarXmlCTe(retorno);
    const QString s = retorno.situacao;
    if (s == QStringLiteral("A")) setarSituacaoCTeAutorizada(retorno);
    else if (s == QStringLiteral("G")) setarSituacaoCTeDenegado(retorno.id_documento);
    else if (s == QStringLiteral("C")) setarSituacaoCTeCancelado(retorno.chaveAcesso, QStringLiteral("R"), retorno.id_documento);
    else if (s == QStringLiteral("P")) setarSituacaoCTeProcessamento(retorno.id_documento);
    else if (s == QStringLiteral("D") && permiteDescarte) {
        // The manager's copy is discarded before the CT-e returns to typing. If the discard fails,
        // its exception leaves here and the situation in the database stays unchanged.
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(retorno.id_documento);
    }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& retorno)
{
    const auto [texto, cor] = LinhaResultadoCTe(retorno);
    exibirLog(texto, cor);
}

// ---------------------------------------------------------------- the manager

TRetornoManager TF_eDoc::consultarCTe(const QString& chave, double id)
{
    // The key identifies one CT-e, hence the limit of one row. The id plays no part in the
    // request; it is handed on with the reply so that the result can be tied to the database row
    // by the writes that follow.
    const QString resposta = ManagerGet(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,"
                       "dtAutorizacao,numero,serie&Filtro=chave=")
        + CodificaURL(chave));
    return lerRetornoManager(resposta.trimmed(), id);
}

// The consultation follows the tab in view: the manifest tab first, then the two CT-e tabs. The
// rest falls to the NF-e consultation, so a tab for a new kind of document needs its own test
// before the last line.
TRetornoManager TF_eDoc::consultarDocumentoAba(const QString& chave, double id)
{
    if (AbaVisivel() == TabSheetMDFe) return consultarMDFe(chave, id);
    if (abaCTeAtiva()) return consultarCTe(chave, id);
    return consultarNFePorChave(chave, id);
}

void TF_eDoc::descartarCTe(const QString& chave)
{
    try {
        // A manager error can come back as ordinary reply text; validaException turns it into an
        // exception, which the handlers below then sort out.
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/cte/descarta"), {CampoManager(QStringLiteral("chaveNota"), chave)}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The text is compared without its last letter so that both "encontrado" and "encontrada"
        // match. Thanks to this, discarding a CT-e twice does no harm; another message is raised
        // again with a heading that names the step.
        const QString texto = ExceptionText(e);
        // The manager does not know the CT-e: nothing to discard.
        if (texto.contains(QStringLiteral("não foi encontrad"))) return;
        throw Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + texto);
    }
}

// ---------------------------------------------------------------- sending

void TF_eDoc::prepararCTe(TCTe& cte)
{
    // The order counts: the mode is stored and its description put into cte first, and the
    // situation changes to processing before the text is built. If a later step or the sending
    // fails, the CT-e is therefore left in processing, where "Resolve" can pick it up.
    setarFormaEmissaoCTe(cte);
    setarSituacaoCTeProcessamento(cte.id_cte);
    gerarTX2CTe(cte);
}

void TF_eDoc::gerenciarEnvioCTe(TQuery* selecao)
{
    // Nothing has been sent or changed yet at this point, so a refused selection ends here without
    // touching the log or the marks.
    if (!validarSelecaoEnvioCTe(QLatin1Char('E'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            if (!selecao->IsEmpty()) consultarStatusCTe();
            // The status consultation comes first and the log is emptied after it, so the log
            // starts with the sending itself.
            RichProgresso->Clear();
            TRetornoManager retorno;
            enviarCTe(selecao, retorno);
            exibirLog(QString(), clBlack);
            // The insurance run follows the sending because it works on CT-e whose outcome is
            // known; if enviarCTe throws, it is not reached. It has a re-marking step of its own,
            // beside the one passed below.
            processarAverbacaoSeguro(Q_CTeSelecionado, true);
        },
        [&] { remarcarSelecaoCTe(selecao); }, TRemarcacao::NaFalha);
}

void TF_eDoc::enviarCTe(TQuery* selecao, TRetornoManager& retorno)
{
    try {
        // The text sent carries the number given by this system, so nothing may be sent while the
        // manager is set to number CT-e itself.
        if (consultarNumeracaoAutomatica(QStringLiteral("CTE")) == QStringLiteral("1"))
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no ManagerEdoc."));
        // The comparison is on text: "4.00" with blanks around it sends one CT-e after the other,
        // while "4.0" or an empty field goes to the lot.
        if (TextoCampo(*Q_Parametros, QStringLiteral("VERSAO_CTE_MODAL")).trimmed() == QStringLiteral("4.00")) enviarCTeUmAUm(selecao, retorno);
        else enviarLoteCTe(selecao, retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

// Sends the selection as one text and then reads the outcome of the whole lot in a single
// consultation. A CT-e with invalid tags stays out of the lot without stopping it. On return,
// retorno holds the last line that was settled, or is unchanged if there was none.
void TF_eDoc::enviarLoteCTe(TQuery* selecao, TRetornoManager& retorno)
{
    exibirLog(QStringLiteral("Montando lote de envio CTe..."), clBlack);
    QStringList lote;
    // The call also puts the opening lines of the lot into the list, so it has to come before the
    // format line and the documents. The returned number is kept because the lot is consulted by
    // it after sending.
    const double numeroLote = gerarLoteCTe(lote);
    lote << QStringLiteral("Formato=tx2");
    int adicionados = 0;
    TCTe cte;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const QString numero = selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        const int32_t id = selecao->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        if (!validarTagsCTe(numero, id)) continue;
        cte.id_cte = id;
        prepararCTe(cte);
        lote << cte.CTe;
        ++adicionados;
        exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
    }
    // When the tag check turns down the whole selection, there is no document to send, and a text
    // with nothing but its opening lines must not go out.
    if (adicionados == 0) return;
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    // An error here leaves the method, so no reply is read and the CT-e already prepared remain in
    // processing.
    validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/cte/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(lote))}));
    // The number is a double, and Qt's default format keeps six significant digits: 12345678 would
    // become 1.23457e+07 and find no lot. Format 'f' with no decimals writes 12345678.
    const QString resposta = ManagerGet(kCamposConsultaLoteCTe + QString::number(numeroLote, 'f', 0));
    // prepararCTe has written to these CT-e since the selection was read, so it is opened again.
    // The ids are still under key 1, and the search by key below then works on the rows as now
    // stored.
    selecao->Close();
    selecao->Open();
    // The reply has one line per CT-e. replace changes the text it is called on, hence the copy;
    // unifying the line ends first keeps a carriage return from sticking to the last field.
    for (const QString& linha : QString(resposta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        if (linha.trimmed().isEmpty()) continue;
        // The guard is inside the loop so that a CT-e that cannot be settled is reported in red
        // and the remaining lines are still handled. An abort ends the loop.
        try {
            // The key is the line's second field.
            const int p = linha.indexOf(delimitador);
            // With a comma as the delimiter, the line "77,K1,100" gives p = 2, a rest of "K1,100",
            // then q = 2 and the key "K1". A line without a delimiter leaves the rest empty and is
            // skipped below.
            const QString resto = p >= 0 ? linha.mid(p + delimitador.size()) : QString();
            const int q = resto.indexOf(delimitador);
            const QString chave = (q >= 0 ? resto.left(q) : resto).trimmed();
            // Besides filtering out lines that belong to no selected CT-e, Locate places the
            // selection on the right row, and the id read just below depends on that.
            if (chave.isEmpty() || !selecao->Locate(QStringLiteral("CHAVE_ACESSO"), Variant(chave))) continue;
            TRetornoManager lido;
            montarRetornoManager(selecao->FieldByName(QStringLiteral("ID_CTE")).AsFloat(), chave, lido, false, obterFormaEmissaoCTe().descricao,
                                 linha.trimmed());
            processarSituacaoCTe(lido, false);
            exibirRetornoCTe(lido);
            retorno = lido;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionText(e), clRed);
        }
    }
}

// Sends each CT-e as a text of its own and consults it right after. The loop follows the rows of
// the grid, so the CT-e go out in the order the user sees, and a row whose number is not in the
// selection is passed over.
void TF_eDoc::enviarCTeUmAUm(TQuery* selecao, TRetornoManager& retorno)
{
    TcxGridDBTableView* visao = PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
    TcxGridDataController& dc = visao->DataController;
    TcxGridColumn* coluna = visao->GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"));
    if (!coluna) return;
    for (int r = 0; r < dc.RecordCount(); ++r) {
        const QString numero = dc.DisplayTexts(r, coluna->Index());
        // The grid gives the number as text, so it is converted before the search. Locate also
        // moves the selection to that CT-e, from which the id and key are then read.
        if (!selecao->Locate(QStringLiteral("NUMERO_DOCUMENTO"), Variant(numero.toDouble()))) continue;
        QStringList texto{QStringLiteral("Formato=tx2")};
        // A new object for each row keeps the text and the mode of one CT-e from reaching the
        // next.
        TCTe cte;
        cte.id_cte = selecao->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        cte.chave_acesso = selecao->FieldByName(QStringLiteral("chave_Acesso")).AsString();
        if (!validarTagsCTe(cte.chave_acesso, cte.id_cte)) continue;
        prepararCTe(cte);
        texto << cte.CTe;
        exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), clBlack);
        exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
        // This call stands outside the guard below: a manager error at sending ends the whole run
        // and the following rows are not sent, whereas an error while storing an authorisation is
        // just logged.
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/cte/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(texto))}));
        retorno = consultarCTe(cte.chave_acesso, cte.id_cte);
        // Only an authorisation is settled here; anything else waits in 'P' for "Resolve".
        if (retorno.situacao != QStringLiteral("A")) continue;
        try {
            processarSituacaoCTe(retorno, false);
            exibirRetornoCTe(retorno);
            exibirLog(QString(), clBlack);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionText(e), clRed);
        }
    }
}

// ---------------------------------------------------------------- resolving

void TF_eDoc::resolverCTeFacade(TQuery* selecao)
{
    // Both checks come before the first request: one on the chosen emission mode, the other on the
    // selected CT-e for the operation 'R'. Either can end the call with nothing changed.
    if (!PermiteResolveNoModoNormal(telaEdoc(), obterFormaEmissaoCTe().codigo)) return;
    if (!validarSelecaoEnvioCTe(QLatin1Char('R'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            if (!selecao->IsEmpty()) consultarStatusCTe();
            for (selecao->First(); !selecao->Eof(); selecao->Next()) {
                // A new result for each CT-e, so that the answer for one cannot be taken for the
                // answer of the next.
                TRetornoManager retorno;
                resolverCTe(selecao->FieldByName(QStringLiteral("ID_CTE")).AsFloat(), selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), retorno);
                exibirLog(QString(), clBlack);
            }
            processarAverbacaoSeguro(Q_CTeSelecionado, true);
        },
        [&] { remarcarSelecaoCTe(selecao); }, TRemarcacao::NaFalha);
}

// Supplies the steps and leaves their sequence to ResolveCTeEdoc: consult, decide whether the CT-e
// is still pending, resolve it, apply the result. The steps refer to the caller's key without
// copying it, so they may be run only while this method has not returned.
void TF_eDoc::resolverCTe(double id, const QString& chave, TRetornoManager& retorno)
{
    TResolveCTe r;
    r.log = [this](const QString& texto, TColor cor) { exibirLog(texto, cor); };
    r.consulta = [this, &chave, id] { return consultarCTe(chave, id); };
    // Decides which consulted situations still need resolving. Blanks and letter case are evened
    // out, so " Rejeitada" counts as REJEITADA, and an empty situation counts as pending. Letters
    // such as 'A' or 'C' are final and are not in the list.
    r.pendente = [](const TRetornoManager& consultado) {
        const QString s = consultado.situacao.trimmed().toUpper();
        return s == QStringLiteral("P") || s.isEmpty() || s == QStringLiteral("REGISTRADA") || s == QStringLiteral("ENVIADA")
               || s == QStringLiteral("REJEITADA");
    };
    r.resolve = [this, &chave, id](TRetornoManager& resolvido) {
        QString resposta;
        try {
            resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {CampoManager(QStringLiteral("chaveNota"), chave)});
            // The test for a paralysed service precedes the general error check so that this case
            // becomes an abort. The handler below catches the abort as well, which is how the CT-e
            // also gets its return to typing.
            if (verificaServicoParalisado(resposta)) Abort();
            validaException(resposta);
        } catch (const std::exception& e) {
            const QString texto = ExceptionText(e);
            // A CT-e that could not be resolved is discarded at the manager and then returned to
            // typing, so that it can be corrected and sent again. With the handle-not-found error
            // the discard is skipped, but the return to typing still takes place.
            if (!texto.contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) descartarCTe(chave);
            setarSituacaoCTeDigitacao(id);
            // A paralysed SEFAZ ends this CT-e as an abort: the check has said why.
            if (dynamic_cast<const EAbort*>(&e)) return false;
            throw Exception(texto);
        }
        // The answer is assembled in a separate object and handed over at the end, so an error
        // while reading it leaves resolvido untouched.
        TRetornoManager montado;
        montarRetornoManager(id, chave, montado, true, QString(), resposta.trimmed());
        resolvido = montado;
        return true;
    };
    r.aplica = [this](const TRetornoManager& resolvido) {
        // Passing true lets a 'D' from the manager discard the CT-e there and reopen it for
        // typing, which the sending paths do not allow.
        processarSituacaoCTe(resolvido, true);
        exibirRetornoCTe(resolvido);
    };
    ResolveCTeEdoc(retorno, r);
}

// ---------------------------------------------------------------- XML export, e-mail and print

namespace {

// The numbers of the selected CT-e neither authorised nor cancelled, and the row count.
QStringList CTeNaoAutorizadas(TQuery* selecao, int& linhas)
{
    // Only the first letter of the situation is looked at, and an empty situation counts as not
    // authorised. With numbers 10, 11 and 12 in situations A, P and C, the list holds just "11"
    // and linhas becomes 3.
    QStringList lista;
    linhas = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        ++linhas;
        const QString s = selecao->FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C')))
            lista << selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    return lista;
}

void RecusaSelecaoCTe(TQuery* selecao, const QString& antes, const QString& depois)
{
    // One pass answers both questions. An empty selection produces an empty list as well, so the
    // row count is needed to tell "nothing selected" from "everything fits".
    int linhas = 0;
    const QStringList lista = CTeNaoAutorizadas(selecao, linhas);
    if (!lista.isEmpty())
        Recusa(antes + lista.join(QLatin1Char(',')) + depois, mtWarning);
    if (linhas == 0)
        Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), mtWarning);
}

} // namespace

void TF_eDoc::verificaSelecaoExportaXMLCTe(TQuery* selecao)
{
    RecusaSelecaoCTe(selecao, QStringLiteral("A(s) CTe(s) "),
                     QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "));
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(TQuery* selecao)
{
    RecusaSelecaoCTe(selecao, QStringLiteral("Para a(s) cte(s) "),
                     QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
}

void TF_eDoc::exportarXmlCTe(const QString& chave, const QString& pasta)
{
    // The group and the CNPJ of the request come from the parameters, which may not have been
    // opened yet when an export is asked for. They are left open afterwards.
    if (!Q_Parametros->Active()) Q_Parametros->Open();
    exportarXmlManager(chave, pasta,
                       QStringLiteral("/ManagerAPIWeb/cte/xml?")
                           + QStringList{CampoManager(QStringLiteral("Grupo"), TextoCampo(*Q_Parametros, QStringLiteral("EDOC_GRUPO"))),
                                         CampoManager(QStringLiteral("CNPJ"), TextoCampo(*Q_Parametros, QStringLiteral("CNPJ"))),
                                         CampoManager(QStringLiteral("chavenota"), chave)}
                                 .join(QLatin1Char('&')));
}

// The party that pays the freight is read by the selection (its id by TOMADOR_PAPEL, its
// name beside it); any other role gives entity 0 and an empty name.
void TF_eDoc::gerenciaReenvioEmailsCte(TQuery* selecao)
{
    // The CT-e are handled one by one without a guard, so an exception from one of them ends the
    // loop and those after it get no e-mail.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        reenviarEmailCTe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), TextoCampo(*selecao, QStringLiteral("NOME_ENTIDADE_EMAIL")),
                         selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), NumeroCampo(*selecao, QStringLiteral("ID_ENTIDADE_EMAIL")));
}

void TF_eDoc::reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double entidade)
{
    // Only the address path and the wording are particular to the CT-e; the sending itself is
    // shared and gets the key and the entity. The no-address message names the party and the
    // number, so that the user knows which registration to complete.
    TEmailDocumento email;
    email.caminho = QStringLiteral("/ManagerAPIWeb/cte/email");
    email.assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
    email.texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
    email.semEmail = QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero;
    email.rotulo = QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + nome;
    enviarEmailDocumento(email, chave, entidade);
}

// ---------------------------------------------------------------- the trips tab

void TF_eDoc::LigaEventosViagem()
{
    // The columns are looked up while the handlers are attached, so the grids must already have
    // them. A grid without a SEL column is left without a handler, and marking there would not
    // update the buttons.
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    Q_Romaneio->AfterScroll = [this](TDataSet* ds) { Q_RomaneioAfterScroll(ds); };
    btnObservacoesViagem->OnClick = [this](TObject* s) { btnObservacoesViagemClick(s); };
    for (TcxGridDBTableView* visao : {cxGridDBTViagem, cxGridDBTCTeAvulso})
        if (TcxGridColumn* sel = visao->GetColumnByFieldName(QStringLiteral("SEL")))
            sel->Properties.OnEditValueChanged = [this](TObject*) { cteMarcado(); };
}

void TF_eDoc::Q_RomaneioAfterScroll(TDataSet* ds)
{
    // Fires whenever the load list query changes its row, also when it is reopened. The field is
    // looked up without raising an error, and an empty list is left alone.
    TField* campo = ds->FindField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (!campo || ds->IsEmpty()) return;
    const int romaneio = campo->AsInteger();
    // Several rows can belong to the same load list, as the query also carries its invoices.
    // Moving between them stops here, which saves querying the trip again.
    if (romaneio == v_sequencial_romaneio_selecionado) return;
    // Set before the loading, so that a scroll event raised meanwhile for the same load list is
    // stopped by the test above.
    v_sequencial_romaneio_selecionado = romaneio;
    carregarViagemRomaneio(romaneio);
    verificaMDFeViagem(romaneio, 0);
}

void TF_eDoc::carregarViagemRomaneio(int romaneio)
{
    // Finds the trip behind the load list and keeps the first one. The load list number is stored
    // next to it: once it is not 0, configurarAbaAtiva knows that the trips query takes a load
    // list as its parameter.
    ReabreConsulta(*Q_VerificaFat_NFe_CTe, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
    if (Q_VerificaFat_NFe_CTe->IsEmpty()) return;
    Q_VerificaFat_NFe_CTe->First();
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    v_sequencial_romaneio_viagem = romaneio;
    habilitaEdoc_Nfe_Cte(romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(int romaneio)
{
    // The query is closed before its text is exchanged, and the parameter is given afterwards
    // because it exists only in the new text. From here on Q_Viagem reads by load list and no
    // longer by key 14.
    Q_Viagem->Close();
    Q_Viagem->SQL.Assign(Q_ViagemCteNfe->SQL);
    ReabreConsulta(*Q_Viagem, {{"sequencial_romaneio", Variant(romaneio)}});
    // The tab is made visible when there is something to show; an empty result does not hide it.
    if (!Q_Viagem->IsEmpty()) TabSheetViagem->TabVisible(true);
}

void TF_eDoc::PageControl1Change(TObject*) { configurarAbaAtiva(); }

// Adjusts the buttons, the print label and the manager's settings to the tab just entered. The
// issuer's parameters are set before the emission modes are loaded and, on the trips and manifest
// tabs, before the status is asked, so that these steps run with the settings of the right issuer.
void TF_eDoc::configurarAbaAtiva()
{
    const auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
        for (TControl* c : controles) c->Visible(visivel);
    };
    const auto rotulo = [this](const QString& texto, int esquerda) {
        LblDanfeDacte->Caption(texto);
        LblDanfeDacte->Left(esquerda);
        // The print button follows the label one unit to its right: a label at 273 puts it at 274,
        // and the longer DAMDFE at 350 puts it at 351.
        btnImprime->Left(esquerda + 1);
    };
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetViagem) {
        // A value of 0 means that no load list has supplied a trip. Q_Viagem then still has its
        // design text, which knows no such parameter, so it is used as it was opened.
        if (v_sequencial_romaneio_viagem != 0) ReabreConsulta(*Q_Viagem, {{"sequencial_romaneio", Variant(v_sequencial_romaneio_viagem)}});
        // Leaves before the buttons are touched, since the first row is needed below for the
        // issuer's CNPJ.
        if (Q_Viagem->IsEmpty()) return;
        mostra({btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados}, false);
        mostra({btnDocumentos, btnPreview, btnExporta, btnInutiliza}, true);
        rotulo(QStringLiteral("DACTE"), 273);
        Q_Viagem->First();
        setarParametrosEDoc(Q_Viagem->FieldByName(QStringLiteral("CNPJ")).AsVariant());
        carregarModosCTe();
        consultarStatusCTe();
    } else if (aba == TabSheetRomaneio) {
        mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza}, true);
        mostra({btnEncerra, BtnCertificados}, false);
        rotulo(QStringLiteral("DANFE"), 273);
        setarParametrosEDoc();
        carregarModosNFe();
    } else if (aba == TabSheetMDFe) {
        ReabreConsulta(*Q_MDFe, {});
        mostra({btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza, BtnCertificados}, false);
        mostra({btnEncerra, btnExporta}, true);
        rotulo(QStringLiteral("DAMDFE"), 350);
        // Here the buttons are already set when the list turns out to be empty, unlike on the
        // trips tab; just the settings that need a manifest's issuer are skipped.
        if (Q_MDFe->IsEmpty()) return;
        setarParametrosEDoc(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ")).AsVariant());
        carregarMotivosContingencia(TextoCampo(*Q_Parametros, QStringLiteral("edoc_motivos_contingencia")));
        carregarModosMDFe();
        consultarStatusMDFe();
    }
}

// The buttons follow the kind of the last marked CT-e: an electronic one enables them
// all, a paper one only print and preview, anything else none; one issued outside the
// system can be cancelled.
void TF_eDoc::cteMarcado()
{
    // Each change of a mark reads the whole selection anew, which also refills key 1 and moves the
    // shared selection query.
    TQuery* sel = selecionarCTe();
    if (sel->IsEmpty()) {
        habilitaBotoesOperacao(false, false);
        return;
    }
    // The selection is ordered by document number, so the last row is the marked CT-e with the
    // highest number, whichever was clicked last. With 15 and then 12 marked, 15 decides the
    // buttons.
    sel->Last();
    const QString especie = sel->FieldByName(QStringLiteral("ESPECIE")).AsString();
    if (especie == QStringLiteral("CTe")) {
        habilitaBotoesOperacao(true, true);
    } else if (especie == QStringLiteral("CT")) {
        btnImprime->Enabled(true);
        btnPreview->Enabled(true);
        for (TControl* b : std::initializer_list<TControl*>{btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                                                           btnDocumentos, BtnCertificados})
            b->Enabled(false);
        btnTermoCompromisso->Visible(false);
    } else {
        habilitaBotoesOperacao(false, false);
    }
    // Has to stay after the branches above, because they may just have disabled the cancel button
    // and this exception must prevail.
    if (NumeroCampo(*sel, QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")) == 1) btnCancela->Enabled(true);
}

// Remarks may be changed while the CT-e is still being typed, so one row in another situation
// refuses the whole selection.
void TF_eDoc::verificaSelecaoObservacoesCTe(TQuery* selecao)
{
    if (selecao->IsEmpty())
        Recusa(QStringLiteral("Selecione um conhecimento para prosseguir!"), mtWarning);
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("D"))
            Recusa(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"), mtWarning);
    // The check has run to the end of the selection; going back to the first row matters because
    // the caller reads the id and situation from the current one.
    selecao->First();
}

// The remarks query reads every kind under one parameter: an invoice with the same id as
// the CT-e or manifest also has a row there, so the row of the document's own kind is the one.
QString TF_eDoc::abreObservacoesDocumento(const Variant& id, const QString& tipo)
{
    // An empty answer tells the caller that the document has no remarks row yet. When there is
    // one, Locate also leaves the query on it, and that is the row the dialog finds through the
    // data source.
    ReabreConsulta(*Q_Observacoes, {{"id_nota_fiscal", id}});
    return Q_Observacoes->Locate(QStringLiteral("TIPO"), Variant(tipo)) ? tipo : QString();
}

// Opens the remarks of the first selected CT-e. They are read before the dialog exists, because it
// works on this screen's own query and data source and needs to know whether a row of kind "ct"
// was found.
void TF_eDoc::btnObservacoesViagemClick(TObject*)
{
    TQuery* selecao = selecionarCTe();
    verificaSelecaoObservacoesCTe(selecao);
    const QString tipo = abreObservacoesDocumento(selecao->FieldByName(QStringLiteral("ID_CTE")).AsVariant(), QStringLiteral("ct"));
    // The dialog lives on the stack and is gone when the method ends, so everything it needs has
    // to be set before ShowModal, which returns once it is closed.
    TF_eDocObservacao f(this);
    f.prc_set_situacaoDocumento(selecao->FieldByName(QStringLiteral("SITUACAO")).AsString());
    f.prc_set_tipoObservacao(tipo);
    f.prc_set_database(&Q_Observacoes->Database());
    f.prc_set_dsObservacoes(DS_Observacoes);
    f.prc_set_telaEdoc(this);
    f.ShowModal();
}

/*
 * Drives the screen that manages electronic fiscal documents. Monta creates the queries, binds the
 * controls and wires their events; an entry method such as gerenciarNFe, gerenciarOrdemCompra or
 * gerenciarRomaneio then opens the query for its document, loads that company's settings, arranges
 * the panels and shows the form modally. The form is shared through F_eDoc, so flags and open
 * queries outlive one call and the entry methods reset state on the way out, including after an
 * exception. Several lists take their ids from rows that the caller stored beforehand in
 * NORVA.CLAUSULA_IN under a fixed key.
 */
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "platform/ui/CxGrid.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"

// The shared instance of the screen. The boleto lending in Monta, its counterpart in the
// destructor and the trip-monitoring log callbacks all go through this slot, so they act on the
// instance held here, whichever object ran the constructor.
TFormSlot<TF_eDoc> F_eDoc;

namespace {
// Text of the form description, pulled in as a string literal at build time. LeDescricao converts
// it from UTF-8 before parsing, so the included text has to stay in that encoding for the accented
// captions to survive.
const char* const kDescricaoEDoc =
#include "edoc/manager/U_eDoc.dfm.inc"
    ;
// Shown when the invoice or purchase order entry finds nothing to manage. The load list entry does
// not use it and opens its screen even when the list is empty.
const QString kSemDocumentoEDoc = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
// Country code for which exibirLog repeats its lines as dialogs. The query text of Q_NFe carries
// the same number as a literal, so a change here does not reach the query.
constexpr int kPaisComAvisoEDoc = 5860;

} // namespace

TF_eDoc::TF_eDoc(TComponent* owner) : TF_Single_Form5(owner) { Monta(); }

// Builds the screen without an owner component. Registration with the application comes after
// Monta, so the application receives a form whose controls and events are already in place.
TF_eDoc::TF_eDoc(TApplication* app) : TF_Single_Form5(nullptr)
{
    Monta();
    RegisterWithApplication(app);
}

TF_eDoc::~TF_eDoc()
{
    // BeforeDestruction is called while the object is still a complete TF_eDoc. Once this body
    // ends, the members are destroyed and virtual calls would resolve to the base class.
    BeforeDestruction();
    // Counterpart of the EmprestaTelaAoBoleto call at the end of Monta, with the same slot and the
    // same screen kind. The two have to stay paired.
    RetomaTelaDoBoleto(F_eDoc, TTelaEdocBoleto::Gestor);
}

// Shared body of both constructors, and its order matters. The queries are created first,
// LeDescricao then fills the control members, and the event assignments after it dereference those
// members. Moving an assignment above LeDescricao would use a control that has not been bound yet.
void TF_eDoc::Monta()
{
    IdHTTP1 = std::make_unique<TIdHTTP>();
    IdHTTP1->Request.ContentLanguage = QStringLiteral("pt-br");
    IdHTTP1->Request.Accept = QStringLiteral("*/*");
    CriaConsultas();
    CriaConsultasEnvioNFe();
    CriaConsultasCancelamento();
    CriaComponentesFachadas();
    CriaRelatoriosConferencia();
    CriaRelatoriosDacte();
    CriaConsultasCTe();
    CriaConsultasAverbacao();
    CriaConsultasExpedicao();
    CriaConsultasCartao();
    CriaConsultasMDFe();
    CriaCartaFrete();
    CriaConsultasNFSe();
    CriaConsultasCupom();
    LeDescricao();
    TimerAtualizaStatus->OnTimer = [this] { TimerAtualizaStatusTimer(TimerAtualizaStatus); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    TimerStandBy->OnTimer = [this] { TimerStandByTimer(TimerStandBy); };
    btnAtualizaStatus->OnClick = [this](TObject* s) { atualizarStatusFacade(s); };
    comboModo->OnCloseUp = [this](TObject* s) { comboModoCloseUp(s); };
    btnContingencia->OnClick = [this](TObject* s) { btnContingenciaClick(s); };
    btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
    // The CT-e and the trip tabs each have their own insurance button, but both lead to the same
    // handler, which receives the clicked button as its argument.
    btnAverbarSeguroCTe->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
    btnAverbarSeguroViagem->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
    btnResolve->OnClick = [this](TObject* s) { btnResolveClick(s); };
    btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
    btnImprime->OnClick = [this](TObject* s) { btnImprimeClick(s); };
    CriaImpressaoLayout();
    CriaPreferenciasImpressao();
    OnCloseQuery = [this](TObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    CriaComprovantes();
    CriaDocumentosCarga();
    btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
    btnReenvia->OnClick = [this](TObject* s) { btnReenviaClick(s); };
    BtnMonitoramento->OnClick = [this](TObject* s) { BtnMonitoramentoClick(s); };
    btnTermoCompromisso->OnClick = [this](TObject* s) { btnTermoCompromissoClick(s); };
    btnExporta->OnClick = [this](TObject* s) { btnExportaClick(s); };
    btnInutiliza->OnClick = [this](TObject* s) { btnInutilizaClick(s); };
    btnObservacoesRomaneio->OnClick = [this](TObject* s) { btnObservacoesRomaneioClick(s); };
    btnExportaRomaneioExcel->OnClick = [this](TObject*) {
        // Exports when the list is open, has rows and the grid view has a control behind it;
        // otherwise the click does nothing. The control is dereferenced in the call, so its null
        // test has to stay in front.
        if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() && DBTVRomaneio->Control()) ExportaGridExcel(*DBTVRomaneio->Control());
    };
    LigaEventosViagem();
    btnEncerra->OnClick = [this](TObject* s) { btnEncerraClick(s); };
    btnInserirCondutor->OnClick = [this](TObject* s) { btnInserirCondutorClick(s); };
    btnObservacoesMDFe->OnClick = [this](TObject* s) { btnObservacaoMDFeClick(s); };
    btnDesfazerManifestacao->OnClick = [this](TObject* s) { btnDesfazerFaturamentoCTeClick(s); };
    CopiarChaveAcesso1->OnClick = [this](TObject* s) { CopiarChaveAcesso1Click(s); };
    // Runs after the bindings and event assignments above, so whatever the creation step triggers
    // finds the controls and queries ready.
    DoCreate();
    EmprestaTelaAoBoleto(F_eDoc, TTelaEdocBoleto::Gestor);
    // The trip-monitoring screen writes its lines here while the shared screen is visible.
    RegistraLogTelaEdocMonitoramento({[] { return F_eDoc.get() != nullptr && F_eDoc->TControl::Visible(); },
                                      [](const QString& texto, TColor cor) { F_eDoc->exibirLog(texto, cor); }});
}

// Creates the queries of the document lists and of the settings, then attaches the formatting that
// runs when they open. Creation and AfterOpen handlers belong together here: the loops further
// down dereference the query members, so each one must already exist by then, even if its text
// arrives later.
void TF_eDoc::CriaConsultas()
{
    // Takes the member pointer by reference, so creating the query and storing it in the form
    // happen in one call. The name given is a separate string and has to be kept equal to the
    // member by hand.
    auto consulta = [this](TQuery*& q, const char* nome, std::initializer_list<const char*> l) { q = NovaConsultaEdoc(this, nome, l); };
    // The invoice comes back if the view marks it as viewable or if the company's country is 5860.
    // The join with the view is an inner one, so an invoice absent from the view yields no row
    // even for that country. gerenciarNFe has to fill both parameters before opening.
    consulta(Q_NFe, "Q_NFe",
             {"SELECT NF.*, DECODE(NF.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') TIPO,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_TEXTO,",
              "       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_CANCELAMENTO_TEXTO",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V",
              " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
              "   AND V.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL",
              "   AND (V.VISUALIZAR = 1 OR :CODIGO_PAIS_EMPRESA = 5860)"});
    // The closed CT-e handed over under the key, with their issuer, their category's manual
    // flag, the first insurance line the issuer is responsible for (4), the package's
    // descriptions, the type and the protocol texts.
    consulta(Q_Cte, "Q_Cte",
             {"SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) <> 1 THEN 1 ELSE 0 END SEL, C.*,",
              "       E.CPF_CNPJ CNPJ, E.NOME, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,",
              "       (SELECT S.NUMERO_AVERBACAO FROM NORVA_FIS.CTE_SEGURO S WHERE S.ID_CTE_SEGURO =",
              "          (SELECT MIN(S1.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO S1 WHERE S1.ID_CTE = C.ID_CTE AND S1.RESPONSAVEL_SEGURO = 4)) NUMERO_AVERBACAO,",
              "       (SELECT DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc') FROM NORVA_FIS.CTE_SEGURO S WHERE S.ID_CTE_SEGURO =",
              "          (SELECT MIN(S1.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO S1 WHERE S1.ID_CTE = C.ID_CTE AND S1.RESPONSAVEL_SEGURO = 4)) SITUACAO_AVERBACAO,",
              "       NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO_NOTA,",
              "       NORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO,",
              "       DECODE(C.TIPO_CTE, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo') DESCRICAO_TIPO_CTE,",
              "       C.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(C.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_TEXTO,",
              "       C.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(C.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_CANCELAMENTO_TEXTO,",
              "       '' LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,",
              "       (SELECT VP.ID_CTE_VIAGEM FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP",
              "         WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO) ID_CTE_VIAGEM",
              "  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E, NORVA.CLAUSULA_IN CI",
              " WHERE CI.CHAVE = 15 AND C.ID_CTE = CI.NUMERO AND C.FECHADO = 1",
              "   AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE",
              " ORDER BY C.NUMERO_DOCUMENTO"});
    // The service invoices handed over under the key; their receivable title is the
    // highest one, so that an invoice with several titles is listed once.
    consulta(Q_NFSe, "Q_NFSe",
             {"SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,",
              "       NVL(M.CODIGO, MC.CODIGO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       CP.DESCRICAO CATEGORIA, NF.ID_ENTIDADE_DEST, D.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NF.NOME_DEST,",
              "       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,",
              "       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'dd/mm/yyyy hh24:mi') CRIACAO,",
              "       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,",
              "       NS.SEQUENCIAL_NOTA_SAIDA, NF.USUARIO_CRIACAO,",
              "       (SELECT MAX(RT.SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
              "         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIS.MODELO_DOCUMENTO_EFD M,",
              "       NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIS.MODELO_DOCUMENTO_EFD MC, NORVA_VEN.ENTIDADE D, NORVA.CLAUSULA_IN CI",
              " WHERE CI.CHAVE = :ID_NOTA_FISCAL AND NF.ID_NOTA_FISCAL = CI.NUMERO",
              "   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL",
              "   AND M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD",
              "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
              "   AND MC.ID_MODELO_DOCUMENTO_EFD(+) = CP.ID_MODELO_DOCUMENTO_EFD",
              "   AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              " ORDER BY NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO"});
    // A redelivery order's invoice comes only once its delivery control on this load list is
    // closed; the order shown is the remittance order of a "conta e ordem" sale when there is one.
    consulta(Q_Romaneio, "Q_Romaneio",
             {"SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,",
              "       NF.MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_NOTA_SAIDA,",
              "       NF.SITUACAO, NF.FORMA_EMISSAO,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,",
              "       DECODE(NVL(PE.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA,",
              "       NS.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, EN.NOME NOME_DEST, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA,",
              "       NF.VALOR_TOTAL, EC.DESCRICAO ESPECIE_COBRANCA, PE.CODIGO_BANCO BANCO, CP.DESCRICAO CATEGORIA,",
              "       NF.USUARIO_CRIACAO, NF.CHAVE_ACESSO, NF.PESO_BRUTO, TP.RAZAO_SOCIAL NOME_TRANSPORTADORA,",
              "       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO PR WHERE PR.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO",
              "           AND NVL(PR.REENTREGA, 0) = 1) QTDE_REENTREGA",
              "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE, NORVA_VEN.ENTIDADE EN,",
              "       NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_VEN.TRANSPORTADORA TP",
              " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14)",
              "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
              "   AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO",
              "   AND (NVL(PE.REENTREGA, 0) = 0",
              "        OR EXISTS (SELECT 1 FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE",
              "                    WHERE CE.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO",
              "                      AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = NS.SEQUENCIAL_ROMANEIO AND CE.SITUACAO = 'F'))",
              "   AND EN.ID_ENTIDADE(+) = NS.CODIGO_CLIENTE",
              "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
              "   AND EC.ID_ESPECIE_COBRANCA(+) = PE.ID_ESPECIE_COBRANCA",
              "   AND TP.SEQUENCIAL_TRANSPORTADORA(+) = NS.SEQUENCIAL_TRANSPORTADORA",
              " ORDER BY NF.NUMERO_DOCUMENTO"});
    Q_OrdemCompra = NovaConsultaOrdemCompraEdoc(this);
    // Created without text at this point because the loop at the end of this method already
    // switches on cached updates for it. The same holds for Q_MDFe below.
    consulta(Q_Viagem, "Q_Viagem", {});  // its text: CriaConsultasCTe
    consulta(Q_MDFe, "Q_MDFe", {});  // its text: CriaConsultasMDFe
    // The company permission is part of the filter, so an invoice of a company the user may not
    // access looks exactly like one that does not exist. gerenciarNFe then treats it as not
    // imported.
    consulta(Q_NotasDestinadas, "Q_NotasDestinadas",
             {"SELECT NE.* FROM NORVA_MAT.NOTA_ENTRADA NE",
              " WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
              "   AND NORVA.PERMISSAO_EMPRESA(NE.CODIGO_EMPRESA) = 1"});
    // Settings of one company, with defaults for unset columns, such as 50 notification days and
    // environment 2. The contingency service follows the state: SP is in the list and gives
    // SVC-AN, while PR is not and gives SVC-RS, as does a null state. The finance settings are
    // outer joined, so a company without them still gets its row, with boleto e-mail at 0.
    consulta(Q_Parametros, "Q_Parametros",
             {"SELECT P.edoc_host, P.edoc_porta, P.edoc_grupo, P.edoc_usuario, P.edoc_senha, P.edoc_delimitador,",
              "       NORVA.SO_NUMERO(E.CGC) cnpj, P.edoc_serie_scan, P.versao_cte_modal, P.impressoras_edoc,",
              "       P.edoc_motivos_contingencia,",
              "       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC',",
              "                          'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END svc,",
              "       NVL(P.qtd_dias_notificacao, 50) qtd_dias_notificacao, E.cidade,",
              "       NVL(PF.enviar_email_boleto, 0) enviar_email_boleto, P.codigo_empresa,",
              "       NVL(P.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe, P.id_csrt_resp_tecnico,",
              "       NVL(P.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,",
              "       NVL(P.ativa_controle_epec, 0) ativa_controle_epec, NVL(P.controle_epec_intervalo, 0) controle_epec_intervalo",
              "  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF",
              " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
              "   AND PF.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA",
              "   AND P.CODIGO_EMPRESA = :codigo_empresa"});
    consulta(Q_ParametrosVendas, "Q_ParametrosVendas",
             {"SELECT * FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // Looks up the state of one billing date in one company. validarDataFaturamentoRomaneio treats
    // a missing row the same as state P, which means the date has not been opened.
    consulta(Q_ControleDataFaturamento, "Q_ControleDataFaturamento",
             {"SELECT SITUACAO FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO",
              " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND DATA_FATURAMENTO = :DATA_FATURAMENTO"});
    // Load lists handed over under key 13. FormCreate keeps a copy of this text in FSQLPlugBoleto,
    // so the initial wording remains available even if the query's text is replaced later.
    consulta(Q_PlugBoleto, "Q_PlugBoleto",
             {"SELECT CI.NUMERO SEQUENCIAL_ROMANEIO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 13"});
    Q_DanfeConferenciaItem = NovaConsultaItemConferenciaEdoc(this, false);
    Q_DanfeConferenciaFatura = NovaConsultaFaturaConferenciaEdoc(this);
    for (TQuery* q : {Q_NFe, Q_OrdemCompra, Q_Romaneio, Q_NFSe})
        q->AfterOpen = [](TDataSet* ds) {
            // The column is looked up on each opening and skipped if the query does not return it,
            // so a changed select list does not break the opening. With this mask 1234.5 is shown
            // with a thousands separator and two decimals.
            if (TField* valor = ds->FindField(QStringLiteral("VALOR_TOTAL"))) valor->DisplayFormat(QStringLiteral("#,0.00"));
        };
    // The load list of the row the list opens on is the one the scroll compares with: the
    // opening itself changes no load list.
    Q_Romaneio->AfterOpen = [this, inicial = Q_Romaneio->AfterOpen](TDataSet* ds) {
        // This is the VALOR_TOTAL handler from the loop above, captured before the assignment
        // replaced it. Without this call the load list would lose its amount format. The loop
        // therefore has to run before this assignment.
        inicial(ds);
        if (TField* peso = ds->FindField(QStringLiteral("PESO_BRUTO"))) peso->DisplayFormat(QStringLiteral("#,0.000"));
        TField* romaneio = ds->FindField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        // An empty list leaves the previously remembered number untouched, since there is no row
        // to read from.
        if (romaneio && !ds->IsEmpty()) v_sequencial_romaneio_selecionado = romaneio->AsInteger();
    };
    Q_Cte->AfterOpen = [](TDataSet* ds) {
        // The candidate columns are tried one by one and the absent ones skipped, so the same
        // handler works whether the service total comes under the shorter or the longer name.
        for (const char* c : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
            if (TField* f = ds->FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral("#,0.00"));
    };
    // The ticks of the lists are the user's selection on the screen, never written back.
    for (TQuery* q : {Q_Cte, Q_NFSe, Q_Romaneio, Q_OrdemCompra, Q_Viagem, Q_MDFe}) q->CachedUpdates(true);
    CriaFontesTelaEdoc(*this);
}

// Parses the form description and points each listed member at its control. A control that Monta
// or another method dereferences needs its entry in this chain, because the member is not set
// anywhere else in this method. The path passed next to the text names the source of the
// description.
void TF_eDoc::LeDescricao()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoEDoc), QStringLiteral("edoc/manager/U_eDoc.dfm"))
        .BIND_MEMBER(pnlAlerta)
        .BIND_MEMBER(lblTextoDocumentosPendentes)
        .BIND_MEMBER(btnContingencia)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheetNFe)
        .BIND_MEMBER(TabSheetCTe)
        .BIND_MEMBER(TabSheetNFSe)
        .BIND_MEMBER(TabSheetRomaneio)
        .BIND_MEMBER(TabSheetOrdemCompra)
        .BIND_MEMBER(TabSheetViagem)
        .BIND_MEMBER(TabSheetMDFe)
        .BIND_MEMBER(TabSheetDFe)
        .BIND_MEMBER(GroupCancelamento)
        .BIND_MEMBER(PnlProtocolo)
        .BIND_MEMBER(btnAverbarSeguroCTe)
        .BIND_MEMBER(btnObservacoesRomaneio)
        .BIND_MEMBER(btnDesfazerFaturamento)
        .BIND_MEMBER(btnObservacoesOrdemCompra)
        .BIND_MEMBER(btnDesfazerManifestacao)
        .BIND_MEMBER(btnObservacoesViagem)
        .BIND_MEMBER(btnAverbarSeguroViagem)
        .BIND_MEMBER(btnObservacoesMDFe)
        .BIND_MEMBER(btnInserirCondutor)
        .BIND_MEMBER(Panel4)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(btnExportaRomaneioExcel)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(LblOperacoes)
        .BIND_MEMBER(LblDanfeDacte)
        .BIND_MEMBER(LblExtras)
        .BIND_MEMBER(btnEnvia)
        .BIND_MEMBER(btnResolve)
        .BIND_MEMBER(btnCancela)
        .BIND_MEMBER(btnImprime)
        .BIND_MEMBER(btnPreview)
        .BIND_MEMBER(btnReenvia)
        .BIND_MEMBER(btnExporta)
        .BIND_MEMBER(btnInutiliza)
        .BIND_MEMBER(btnDocumentos)
        .BIND_MEMBER(BtnCertificados)
        .BIND_MEMBER(btnComprovante)
        .BIND_MEMBER(btnEncerra)
        .BIND_MEMBER(BtnMonitoramento)
        .BIND_MEMBER(btnTermoCompromisso)
        .BIND_MEMBER(GroupBoxProgresso)
        .BIND_MEMBER(RichProgresso)
        .BIND_MEMBER(GroupBoxEdoc)
        .BIND_MEMBER(lblAmbiente)
        .BIND_MEMBER(lblSefaz)
        .BIND_MEMBER(lblScan)
        .BIND_MEMBER(comboModo)
        .BIND_MEMBER(btnAtualizaStatus)
        .BIND_MEMBER(GroupBoxMotivoContingencia)
        .BIND_MEMBER(ComboBoxMotivoContingencia)
        .BIND_MEMBER(CheckUtilizaImpressaoEdoc)
        .BIND_MEMBER(ComboBoxImpressoras)
        .BIND_MEMBER(pnlStatusComunicacaoManager)
        .BIND_MEMBER(MemoMensagemFalhaComunicacao)
        .BIND_MEMBER(Pnl_Impressao)
        .BIND_MEMBER(btnImprimeNota)
        .BIND_MEMBER(BtnCancelaIntegral)
        .BIND_MEMBER(BtnCancelaFormulario)
        .BIND_MEMBER(btnComprovanteImpressao)
        .BIND_MEMBER(btnDocumentosImpressao)
        .BIND_MEMBER(btnLayoutNota)
        .BIND_MEMBER(pnlVerificaCertificado)
        .BIND_MEMBER(lblInfoCertificado)
        .BIND_MEMBER(lblInfoDataCertificado)
        .BIND_MEMBER(TimerAtualizaStatus)
        .BIND_MEMBER(TimerStandBy)
        .BIND_MEMBER(DBTVRomaneio)
        .BIND_MEMBER(DBTVOrdemCompra)
        .BIND_MEMBER(PopupMenuChaveAcesso)
        .BIND_MEMBER(CopiarChaveAcesso1)
        .BIND_MEMBER(cxGridDBTCTeAvulso)
        .BIND_MEMBER(cxGridNFSeDBTb)
        .BIND_MEMBER(cxGridDBTViagem)
        .BIND_MEMBER(cxGridDBTVMDFe);
    // The entry is added in code after the binding, because the combo box pointer has no control
    // behind it before that.
    ComboBoxImpressoras->Items().Add(QStringLiteral("Impressora Padrão eDoc"));
}

// Puts the per-use state at its neutral values after the base class has done its own creation
// step. Values given through parametroControleDataFaturamento must come after this, or they are
// overwritten here.
void TF_eDoc::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    FSQLPlugBoleto = Q_PlugBoleto->SQL.Text();
    FSemControle = false;
    // Zero switches the billing date check off: validarDataFaturamentoRomaneio returns at once
    // unless this is exactly 1.
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    vSigSif = false;
    V_ExistGuiaRecolhimento = false;
    // The tab for imported entry invoices starts hidden; gerenciarNFe brings it up when the
    // invoice turns out to be imported.
    TabSheetDFe->TabVisible(false);
}

// ---------------------------------------------------------------- the interface

void TF_eDoc::parametroControleDataFaturamento(int32_t pParametroDataFaturamento, const QString& pDataFaturamento,
                                               int32_t pCodigoEmpresa)
{
    // The date is kept as the text the caller passed and is converted only when the load list is
    // validated with the check on. A malformed date therefore raises its error there and not in
    // this call.
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

// Has to be set before gerenciarNFe. The value kIdentificadorNotaEntrada makes that method look
// for an imported entry invoice and lets queryDocumentoAtual fall back on Q_NotasDestinadas. The
// value stays in the form until the next call replaces it.
void TF_eDoc::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }

void TF_eDoc::fncSetEmitenteCTe(double) {}

void TF_eDoc::parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

void TF_eDoc::MostraSoAba(TTabSheet* aba) { MostraSoAbaTelaEdoc(*this, aba); }

// Reloads both settings queries for one company and derives the monitoring flags from the sales
// settings. The entry methods run it before UtilizaNFeEDoc and LeConfiguracaoManager, which read
// these queries. With documents of another company it has to run again, or the settings of the
// previous one stay in force.
void TF_eDoc::AbreParametros(const Variant& codigoEmpresa)
{
    for (TQuery* q : {Q_Parametros, Q_ParametrosVendas}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
        q->Open();
    }
    // A flag counts as on only when its column exists, is not null and equals 1. A database
    // without the column thus behaves as if the feature were switched off, with no error.
    auto um = [this](const char* coluna) {
        TField* f = Q_ParametrosVendas->FindField(QString::fromLatin1(coluna));
        return f && !f->IsNull() && f->AsInteger() == 1;
    };
    utilizaSistemaMonitoramento = um("UTILIZA_MONITORAMENTO_VIAGEM");
    utilizaIntegracaoSafeTrace = um("INTEGRA_SAFE_TRACE");
}

// Paper invoices: the command and certificate panels give way to the paper panel.
void TF_eDoc::ModoPapel()
{
    Panel1->Visible(false);
    pnlVerificaCertificado->Visible(false);
    Pnl_Impressao->Visible(true);
    // The form shrinks by the height of the command panel just hidden. If that panel is 100 high,
    // the form becomes 507.
    Height(607 - Panel1->Height());
    BtnCancelaFormulario->Enabled(false);
}

// Overwrites three fields of the record and leaves the rest as the caller passed them. Q_NFe must
// be on a row; gerenciarNFe tests for that before calling.
void TF_eDoc::PreencheNFe(TNFe& resultado)
{
    resultado.id_nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    resultado.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    resultado.descricao_situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
}

// The manager settings and the contingency reasons of the documents' company.
void TF_eDoc::LeConfiguracaoManager()
{
    // Comes first because ServerURL is tested right after it. The company's settings must have
    // been opened by AbreParametros before this method runs.
    setarParametrosEDoc();
    // Without the settings there is no server to ask: their message was shown already.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("nfe"));
    TField* motivos = Q_Parametros->Active() ? Q_Parametros->FindField(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")) : nullptr;
    // Called even when the settings are closed or the column is missing, then with an empty text,
    // so the reasons are loaded for the present company and not left over from the one before.
    carregarMotivosContingencia(motivos ? motivos->AsString() : QString());
}

void TF_eDoc::CopiarChaveAcesso1Click(TObject*)
{
    // Reads the invoice query whichever tab is in front. When that query is closed the clipboard
    // receives an empty text, which replaces what it held.
    Clipboard()->AsText(Q_NFe->Active() ? Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString() : QString());
}

// Decides between electronic and paper handling. No settings row, a missing column, a null or any
// value other than 1 all mean paper, and the callers then switch to ModoPapel or skip the manager
// settings.
static bool UtilizaNFeEDoc(TQuery& parametrosVendas)
{
    TField* f = parametrosVendas.FindField(QStringLiteral("UTILIZA_NFE"));
    return !parametrosVendas.IsEmpty() && f && !f->IsNull() && f->AsInteger() == 1;
}

// Manages one invoice and returns its state after the screen closes. It opens the invoice, and for
// entry invoices also the imported record, then picks one of three layouts: imported, paper or
// electronic. If there is nothing to show it warns and returns atual unchanged.
TNFe TF_eDoc::gerenciarNFe(int32_t id_nota_fiscal, TNFe atual)
{
    MostraSoAba(TabSheetNFe);
    btnExportaRomaneioExcel->Visible(false);
    Panel4->Visible(false);
    btnComprovante->Visible(true);
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id_nota_fiscal);
    // Feeds the country test in the query text. Without it an invoice that the view does not mark
    // as viewable could not be shown for country 5860.
    Q_NFe->ParamByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value(LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")));
    Q_NFe->Open();
    const bool dfe = vIdentificador == kIdentificadorNotaEntrada;
    if (dfe) {
        Q_NotasDestinadas->Close();
        Q_NotasDestinadas->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    // Short-circuits on dfe, because Q_NotasDestinadas was opened just now only in that case and
    // its column cannot be relied on otherwise.
    const bool importada = dfe && !Q_NotasDestinadas->IsEmpty()
                           && Q_NotasDestinadas->FieldByName(QStringLiteral("Importada")).AsInteger() == 1;
    // An imported invoice may have no row in Q_NFe and is still managed, through its own tab. The
    // warning is for the case where neither source has the document.
    if (!importada && Q_NFe->IsEmpty()) {
        MessageDlg(kSemDocumentoEDoc, mtWarning, TMsgDlgButtons(mbOK));
        V_ExistGuiaRecolhimento = false;
        return atual;
    }
    // queryDocumentoAtual tries Q_NFe first, so the invoice's company decides when it has a row.
    // For an imported invoice without one, the company can come from Q_NotasDestinadas.
    if (TQuery* doc = queryDocumentoAtual())
        AbreParametros(doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    // Starts as a copy of the caller's record, so fields that PreencheNFe does not write, and the
    // whole record when Q_NFe has no row, go back as they came.
    TNFe resultado = atual;
    try {
        if (importada) {
            MostraSoAba(TabSheetDFe);
            comboModo->Enabled(false);
            Panel1->Visible(true);
            for (TControl* c : std::initializer_list<TControl*>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento,
                                                               GroupBoxEdoc, LblOperacoes, LblExtras, btnEnvia, btnResolve,
                                                               btnCancela, btnReenvia, btnInutiliza, btnDocumentos,
                                                               BtnCertificados, btnComprovante, btnEncerra,
                                                               BtnMonitoramento, btnTermoCompromisso})
                c->Visible(false);
            TituloAbaDFeTelaEdoc(*this, Q_NotasDestinadas->FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper());
            btnExporta->Width(75);
            if (UtilizaNFeEDoc(*Q_ParametrosVendas)) {
                setarParametrosEDoc();
                Pnl_Impressao->Visible(false);
                Height(531);
            }
        } else {
            // Set from the present invoice each time, because the form is reused: the cancellation
            // data of one invoice would otherwise stay visible for the next. Situation C shows the
            // group and any other hides it.
            GroupCancelamento->Visible(Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QStringLiteral("C"));
            if (!UtilizaNFeEDoc(*Q_ParametrosVendas)) {
                ModoPapel();
            } else {
                LeConfiguracaoManager();
                pnlVerificaCertificado->Visible(true);
                Panel1->Visible(true);
                Pnl_Impressao->Visible(false);
                Height(605);
            }
            TField* origem = Q_NFe->FindField(QStringLiteral("ORIGEM"));
            // Invoices with origin FE are traced back to their purchase order, and the collection
            // guide flag is looked up from that order. For other origins, or when no order is
            // found, the flag keeps its value and the lookup is skipped.
            if (origem && origem->AsString() == QStringLiteral("FE")) {
                const Variant ordem = ordemCompraDaNotaAcerto(Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsVariant());
                if (!ordem.IsNullOrEmpty())
                    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(ordem, Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
            }
        }
        // Blocks until the user closes the screen. The row is read afterwards, so the result holds
        // the situation Q_NFe shows at that moment and not the one it was opened with.
        ShowModal();
        if (!Q_NFe->IsEmpty()) PreencheNFe(resultado);
    } catch (...) {
        // The flag describes this invoice, but it lives in the shared form. It is cleared here and
        // on the normal path below, so that an error does not carry it into the next document.
        V_ExistGuiaRecolhimento = false;
        throw;
    }
    V_ExistGuiaRecolhimento = false;
    return resultado;
}

// Manages the documents of one purchase order. Both flags are worked out before the screen opens
// and cleared on every way out, since they belong to this order and the form serves others later.
void TF_eDoc::gerenciarOrdemCompra(int32_t id_ordem_compra)
{
    if (AbreListaTelaEdoc(*this, TabSheetOrdemCompra, Q_OrdemCompra, [&](TQuery& q) {
            // Runs as part of AbreListaTelaEdoc to fill the order number and hide the internal id
            // column. A true result from that helper leads to the warning that nothing is to be
            // managed, and a false one to the screen.
            q.ParamByName(QStringLiteral("id_ordem_compra_gado")).AsFloat(id_ordem_compra);
            if (TcxGridColumn* id = DBTVOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"))) id->Visible(false);
        })) {
        MessageDlg(kSemDocumentoEDoc, mtWarning, TMsgDlgButtons(mbOK));
    } else {
        try {
            LeConfiguracaoManager();
            vSigSif = ordemCompraGadoApurada(Variant(static_cast<double>(id_ordem_compra)));
            V_ExistGuiaRecolhimento = existeGuiaRecolhimento(Variant(static_cast<double>(id_ordem_compra)),
                                                             Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
            ShowModal();
        } catch (...) {
            vSigSif = false;
            V_ExistGuiaRecolhimento = false;
            throw;
        }
    }
    vSigSif = false;
    V_ExistGuiaRecolhimento = false;
}

// Manages the invoices of the load lists that the caller stored in CLAUSULA_IN under key 14. Those
// rows have to be in place before the call and are removed at its end, so each call needs them
// filled again.
void TF_eDoc::gerenciarRomaneio()
{
    try {
        MostraSoAba(TabSheetRomaneio);
        btnExportaRomaneioExcel->Visible(true);
        btnComprovante->Visible(true);
        Panel4->Visible(true);
        Q_Romaneio->Close();
        Q_Romaneio->Open();
        // With no rows there is no company to read settings from, so the layout steps and the trip
        // lookup are skipped. The screen is shown all the same, without a warning.
        if (!Q_Romaneio->IsEmpty()) {
            AbreParametros(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
            if (!UtilizaNFeEDoc(*Q_ParametrosVendas)) {
                ModoPapel();
            } else {
                pnlVerificaCertificado->Visible(true);
                LeConfiguracaoManager();
                Panel1->Visible(true);
                Pnl_Impressao->Visible(false);
                Height(600);
            }
            // The trips and the manifests of the first load list.
            Q_Romaneio->First();
            if (TField* romaneio = Q_Romaneio->FindField(QStringLiteral("SEQUENCIAL_ROMANEIO"))) {
                // Trips are loaded before the manifests are checked, both for the same load list.
                // With several load lists in the query, this covers the one on the first row.
                carregarViagemRomaneio(romaneio->AsInteger());
                verificaMDFeViagem(romaneio->AsInteger(), 0);
            }
        }
        ShowModal();
    } catch (...) {
        // The cleanup appears twice so that it happens on an error as well as on a normal close.
        // Rows left under key 14 could mix into the next load list, and a query left open could be
        // picked up by queryDocumentoAtual as the current document.
        LimpaClausulaIn(14);
        FechaConsultas(*this);
        throw;
    }
    LimpaClausulaIn(14);
    FechaConsultas(*this);
}

// ---------------------------------------------------------------- shared operations

void TF_eDoc::exibirLog(const QString& texto, TColor cor)
{
    // Colour and style are set before the line is added, so that the new text takes them. Black
    // means an ordinary line in normal weight, and any other colour is also written in bold.
    RichProgresso->SelAttributes().Color(cor);
    RichProgresso->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    RichProgresso->Lines().Add(texto);
    // Focus is requested only when the control is showing and can take it, because the log may be
    // written while the screen is hidden and focusing a hidden control raises an error.
    if (RichProgresso->Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
    const Variant pais = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    // Abroad every non-empty line of the log also comes as a dialog, progress lines included.
    if (!texto.isEmpty() && !pais.IsNullOrEmpty() && pais.ToInt() == kPaisComAvisoEDoc)
        MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r")
                       + texto,
                   mtWarning, TMsgDlgButtons(mbOK));
    // Lets the screen repaint during a long operation. Other pending events run inside this call
    // too, clicks and timers among them, so code that logs in the middle of an operation must
    // expect them.
    Application->ProcessMessages();
}

// Returns the first query, in this fixed order, that is open and has a row. The order matters when
// more than one is open: an invoice wins over a load list, for example. Callers must handle null,
// which means that no document is loaded.
TQuery* TF_eDoc::queryDocumentoAtual()
{
    for (TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
        if (q->Active() && !q->IsEmpty()) return q;
    if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() && vIdentificador == kIdentificadorNotaEntrada)
        return Q_NotasDestinadas;
    return nullptr;
}

// Switches two groups of buttons. The operations follow habilitado alone, while the document and
// notes buttons stay on if either argument is true. With false and true, sending and cancelling
// are blocked but the documents can still be opened; with false and false, both groups are off.
void TF_eDoc::habilitaBotoesOperacao(bool habilitado, bool auxiliar)
{
    for (TControl* b : std::initializer_list<TControl*>{btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia,
                                                       btnExporta, btnInutiliza, btnEncerra, btnAtualizaStatus})
        b->Enabled(habilitado);
    for (TControl* b : std::initializer_list<TControl*>{btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                                                       btnObservacoesOrdemCompra, btnComprovante})
        b->Enabled(habilitado || auxiliar);
}

// Packages this form for the shared helpers, together with the methods that switch its buttons and
// restore its selection, so a helper can call back without knowing the class.
TTelaEdoc TF_eDoc::telaEdoc()
{
    return TelaEdocComBotoes(*this, &TF_eDoc::habilitaBotoesOperacao, &TF_eDoc::remarcarSelecionadas);
}

// Stops the operation unless every invoice of the load list with emission form 1 moves on the
// chosen billing date and that date is open. It walks all rows, ticked or not, and leaves the list
// at its end, or on the row that was refused.
void TF_eDoc::validarDataFaturamentoRomaneio()
{
    if (vParametroDataFaturamento != 1) return;
    // Converted once, before the loop. Text that is not a valid date raises its error here, before
    // the list is moved.
    const TDateTime dataFaturamento = StrToDate(vDataFaturamento);
    // Shows the reason and then aborts. Abort raises the silent exception, so nothing after a
    // refusal runs, neither the remaining tests of the row nor the caller's next steps.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtError, TMsgDlgButtons(mbOK));
        Abort();
    };
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        // Rows with another emission form are passed over without any date test.
        if (Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) continue;
        Q_ControleDataFaturamento->Close();
        Q_ControleDataFaturamento->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(vCodigoEmpresa);
        Q_ControleDataFaturamento->ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDateTime(dataFaturamento);
        Q_ControleDataFaturamento->Open();
        const QString situacao =
            Q_ControleDataFaturamento->IsEmpty() ? QString()
                                                 : Q_ControleDataFaturamento->FieldByName(QStringLiteral("SITUACAO")).AsString();
        // No row for the date and state P both mean not opened, while F further down means closed.
        // Any other state lets the row go on to the date comparison.
        if (situacao.isEmpty() || situacao == QStringLiteral("P"))
            recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
        if (situacao == QStringLiteral("F"))
            recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
        // The time of day is dropped on both sides, so an invoice leaving at 18:00 on the billing
        // date counts as equal. A movement on the day before is refused by the first test and one
        // on the day after by the second, which leaves only the same day.
        const TDateTime movimento = Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).AsDateTime().DatePart();
        if (movimento < dataFaturamento.DatePart())
            recusa(QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                  "escolhida na tela principal! (Data Saída Nota: ")
                   + DateToStr(movimento) + QStringLiteral(" Data de Faturamento: ") + vDataFaturamento + QStringLiteral(")"));
        if (movimento > dataFaturamento.DatePart())
            recusa(QStringLiteral("A Data Movimento ") + DateToStr(movimento) + QStringLiteral(" maior que a Data do Faturamento ")
                   + vDataFaturamento);
    }
}

// ---------------------------------------------------------------- selection and timers

// The query of the first visible tab the selection buttons act on (purchase order, load
// list, trips, CT-e; the manifests come after them), its grid and its key column.
TQuery* TF_eDoc::QuerySelecaoVisivel(QString& chave, TcxGridDBTableView*& grade)
{
    // Default key, used for three of the four tabs. The load list replaces it with the invoice id
    // further down, so the caller must use the key as it stands after the call.
    chave = QStringLiteral("NUMERO_DOCUMENTO");
    const std::pair<TTabSheet*, std::pair<TQuery*, TcxGridDBTableView*>> abas[] = {
        {TabSheetOrdemCompra, {Q_OrdemCompra, DBTVOrdemCompra}}, {TabSheetRomaneio, {Q_Romaneio, DBTVRomaneio}},
        {TabSheetViagem, {Q_Viagem, cxGridDBTViagem}},           {TabSheetCTe, {Q_Cte, cxGridDBTCTeAvulso}}};
    for (const auto& [aba, lista] : abas) {
        // Takes the first visible tab in the order of the table. The invoice and service invoice
        // tabs are not in it, so with just one of those showing the result is null and the
        // selection buttons have no query to work on.
        if (!aba->TabVisible()) continue;
        if (aba == TabSheetRomaneio) chave = QStringLiteral("ID_NOTA_FISCAL");
        grade = lista.second;
        return lista.first;
    }
    return nullptr;
}

// Selecting or deselecting all reopens the tab's query first (pending ticks are lost);
// inverting keeps them. The rows go in the grid's order.
void TF_eDoc::MarcaSelecao(int modo)
{
    // The mode is 1 to select, 0 to deselect and negative to invert. The key and the grid are
    // filled by QuerySelecaoVisivel, and the grid stays null when no tab matches.
    QString chave;
    TcxGridDBTableView* grade = nullptr;
    TQuery* q = QuerySelecaoVisivel(chave, grade);
    if (!q) {
        // The manifests come last in the order of the tabs.
        if (!TabSheetMDFe->TabVisible()) return;
        // The manifests have their own marking methods, so the mode is split here: a negative one
        // inverts, while 1 or 0 is passed on as the value to set.
        if (modo < 0) inverterSelecaoMDFe();
        else marcarTodosMDFe(modo);
        return;
    }
    if (!grade) return;
    if (modo < 0) {
        MarcaLinhasGradeEdoc(*q, *grade, chave, 0, true);
        return;
    }
    // Reopening discards the cached ticks, so the marking starts from the default selection of the
    // query and from fresh rows.
    q->Close();
    q->Open();
    int limite = -1;
    // The question comes for load lists with more than 50 rows: 51 rows ask, 50 do not. Yes caps
    // the marking at 50, and any other answer leaves the limit at -1, as it is for the other lists
    // and for deselecting.
    if (modo == 1 && q == Q_Romaneio && q->RecordCount() > 50
        && MessageDlg(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), mtConfirmation, mbYesNo) == mrYes)
        limite = 50;
    MarcaLinhasGradeEdoc(*q, *grade, chave, modo, false, limite);
}

void TF_eDoc::b_SelecionarTodosClick(TObject*) { MarcaSelecao(1); }

void TF_eDoc::b_DesmarcarTodosClick(TObject*) { MarcaSelecao(0); }

void TF_eDoc::b_InverterSelecaoClick(TObject*) { MarcaSelecao(-1); }

// Works as a single shot: it releases the status button after one interval and then stops its own
// timer. Whoever disables the button has to start the timer again.
void TF_eDoc::TimerAtualizaStatusTimer(TObject*)
{
    btnAtualizaStatus->Enabled(true);
    TimerAtualizaStatus->Enabled(false);
}

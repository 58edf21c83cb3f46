#include "shell/routines/U_NORVA_Consulta.h"
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "platform/os/Files.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/net/Http.h"
#include "platform/os/Printers.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/Menus.h"
#include <QtCore/QDir>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <unistd.h>

TFormSlot<TF_eDoc_Nativo> F_eDoc_Nativo;

namespace {
const char* const kDescricaoEDocNativo =
#include "edoc/native/U_eDoc_Nativo.dfm.inc"
    ;
const QString kSemDocumentoNativo = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
constexpr int kPaisAvisoNativo = 5860;
constexpr int kLimiteSelecaoRomaneioNativo = 50;

QString TextoDoCampoNativo(TDataSet& q, const char* coluna)
{
    TField* f = q.Active() && !q.IsEmpty() ? q.FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->AsString() : QString();
}

int InteiroDoCampoNativo(TDataSet& q, const char* coluna, int padrao)
{
    TField* f = q.Active() && !q.IsEmpty() ? q.FindField(QString::fromLatin1(coluna)) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : padrao;
}

} // namespace

TF_eDoc_Nativo::TF_eDoc_Nativo(TComponent* owner) : TF_Single_Form5(owner) { Monta(); }

TF_eDoc_Nativo::TF_eDoc_Nativo(TApplication* app) : TF_Single_Form5(nullptr)
{
    Monta();
    RegisterWithApplication(app);
}

TF_eDoc_Nativo::~TF_eDoc_Nativo()
{
    BeforeDestruction();
    Q_UsuarioPreferencias->UpdateObject(nullptr);  // the update object goes before the query
    RetomaTelaDoBoleto(F_eDoc_Nativo, TTelaEdocBoleto::Nativa);
}

void TF_eDoc_Nativo::Monta()
{
    Name(QStringLiteral("F_eDoc_Nativo"));
    spdNFe = std::make_unique<TspdNFe>();
    spdCTe = std::make_unique<TspdCTe>();
    spdMDFe = std::make_unique<TspdMDFe>();
    IdHTTP1 = std::make_unique<TIdHTTP>();
    IdHTTP1->AllowCookies = true;
    IdHTTP1->Request.ContentType = QStringLiteral("text/html");
    // The manager has always been sent this encoding text, misspelt as it is.
    IdHTTP1->Request.ContentEncoding = QStringLiteral("UFT-8");
    IdHTTP1->Request.ContentLanguage = QStringLiteral("pt-br");
    IdHTTP1->Request.Accept = QStringLiteral("*/*");
    IdHTTP1->Request.BasicAuthentication = false;
    // A manager that does not answer must not hold the screen for ever.
    IdHTTP1->ConnectTimeout = TIdHTTP::DefaultConnectTimeout;
    IdHTTP1->ReadTimeout = TIdHTTP::DefaultReadTimeout;
    CriaConsultas();
    CriaConsultasEnvioNFe();
    criarConsultasPosEnvio();
    criarConsultasImpressaoPapel();
    criarConsultasDesfazer();
    criarConsultasCancelamento();
    criarConsultasPagamentos();
    criarConsultasIntegracoes();
    criarConsultasSaida();
    criarConsultasNFSe();
    criarConsultasCTe();
    criarConsultasCTeEnvio();
    criarConsultasMDFe();
    criarConsultasDocumentos();
    criarConsultasMDFeEventos();
    criarConsultasObservacoes();
    criarConsultasAverbacao();
    criarCartaFrete();
    criarComprovantes();
    criarDacteConferencia();
    LeDescricao();
    LigaEventos();
    ligarEventosFrete();
    DoCreate();
    EmprestaTelaAoBoleto(F_eDoc_Nativo, TTelaEdocBoleto::Nativa);
}

// ---------------------------------------------------------------- queries

void TF_eDoc_Nativo::CriaConsultas()
{
    auto consulta = [this](TQuery*& q, const char* nome, std::initializer_list<const char*> l) { q = NovaConsultaEdoc(this, nome, l); };
    auto composta = [this](TQuery*& q, const char* nome, QStringList sql, std::initializer_list<const char*> resto) {
        for (const char* l : resto) sql << QString::fromUtf8(l);
        q = NovaConsultaEdoc(this, nome, sql);
    };
    // The digitable line shown is that of the invoice's boleto as the package gives it; it
    // comes before NF.* so that it keeps its name over the invoice's own column.
    consulta(Q_NFe, "Q_NFe",
             {"SELECT 1 SEL, NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(NF.SEQUENCIAL_NOTA) LINHA_DIGITAVEL, NF.*, V.CNPJ_EMIT, DECODE(NF.tipo_documento, 1, 'Saída', 'Entrada') TIPO,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO,",
              "       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_CANCELAMENTO",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V",
              " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal",
              "   AND V.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL",
              "   AND V.VISUALIZAR = 1",
              "   AND NOT EXISTS (SELECT 1 FROM NORVA.CONFIG_NORVA CN WHERE CN.CODIGO_PAIS_EMPRESA = 5860)",
              "UNION ALL",
              "SELECT 1 SEL, NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(NF.SEQUENCIAL_NOTA) LINHA_DIGITAVEL, NF.*, V.CNPJ_EMIT, DECODE(NF.tipo_documento, 1, 'Saída', 'Entrada') TIPO,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO,",
              "       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_CANCELAMENTO",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V",
              " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal",
              "   AND V.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL",
              "   AND EXISTS (SELECT 1 FROM NORVA.CONFIG_NORVA CN WHERE CN.CODIGO_PAIS_EMPRESA = 5860)"});
    // The order shown is the remittance order of a "conta e ordem" sale when there is one; a
    // redelivery order's invoice comes only once its delivery control names this load list
    // as the redelivery load.
    composta(Q_Romaneio, "Q_Romaneio",
          QStringList{
              QStringLiteral("SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,"),
              QStringLiteral("       NVL(MN.CODIGO, MC.CODIGO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,"),
              QStringLiteral("       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_NOTA_SAIDA, NF.SITUACAO, NF.FORMA_EMISSAO,"),
              QStringLiteral("       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,"),
              QStringLiteral("       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,"),
              QStringLiteral("       NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,"),
              QStringLiteral("       DECODE(NVL(PE.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA,"),
              QStringLiteral("       NS.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, EN.NOME NOME_DEST, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA,"),
              QStringLiteral("       NF.VALOR_TOTAL,"),
              QStringLiteral("       NVL((SELECT MIN(ECT.DESCRICAO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR,"),
              QStringLiteral("                   NORVA_FIN.ESPECIE_COBRANCA ECT"),
              QStringLiteral("             WHERE TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
              QStringLiteral("               AND ECT.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"),
              QStringLiteral("               AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA),"),
              QStringLiteral("           (SELECT MIN(ECT.DESCRICAO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR,"),
              QStringLiteral("                   NORVA_FIN.ESPECIE_COBRANCA ECT"),
              QStringLiteral("             WHERE TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
              QStringLiteral("               AND ECT.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"),
              QStringLiteral("               AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)) ESPECIE_COBRANCA,"),
              QStringLiteral("       NVL((SELECT MIN(TR.CODIGO_BANCO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR"),
              QStringLiteral("             WHERE TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
              QStringLiteral("               AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA),"),
              QStringLiteral("           (SELECT MIN(TR.CODIGO_BANCO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR"),
              QStringLiteral("             WHERE TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
              QStringLiteral("               AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)) BANCO,"),
              QStringLiteral("       CP.DESCRICAO CATEGORIA, NF.USUARIO_CRIACAO CRIACAO, NF.CHAVE_ACESSO, NF.PESO_BRUTO,"),
              QStringLiteral("       TP.RAZAO_SOCIAL NOME_TRANSPORTADORA, DECODE(EC.TIPO, 'CA', 'S', 'N') DUPLICATA,"),
          } + SqlMarchantCarga(),
             {"       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO PR WHERE PR.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO",
              "           AND NVL(PR.REENTREGA, 0) = 1) QTDE_REENTREGA",
              "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE, NORVA_VEN.ENTIDADE EN,",
              "       NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_VEN.TRANSPORTADORA TP,",
              "       NORVA_FIS.MODELO_DOCUMENTO_EFD MN, NORVA_FIS.MODELO_DOCUMENTO_EFD MC",
              " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14)",
              "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
              "   AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO",
              "   AND (NVL(PE.REENTREGA, 0) = 0",
              "        OR EXISTS (SELECT 1 FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE",
              "                    WHERE CE.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO",
              "                      AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = NS.SEQUENCIAL_ROMANEIO AND CE.SITUACAO = 'F'))",
              "   AND EN.ID_ENTIDADE(+) = NS.CODIGO_CLIENTE",
              "   AND MN.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD",
              "   AND MC.ID_MODELO_DOCUMENTO_EFD(+) = CP.ID_MODELO_DOCUMENTO_EFD",
              "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
              "   AND EC.ID_ESPECIE_COBRANCA(+) = PE.ID_ESPECIE_COBRANCA",
              "   AND TP.SEQUENCIAL_TRANSPORTADORA(+) = NS.SEQUENCIAL_TRANSPORTADORA",
              " ORDER BY NF.NUMERO_DOCUMENTO"});
    // The invoices of a cattle purchase order through its settlements, as both screens list them.
    Q_OrdemCompra = NovaConsultaOrdemCompraEdoc(this);
    // The CT-e lists of the CT-e and trip tabs share their columns: the issuer's CNPJ and
    // name, the category's manual flag, the first insurance row the issuer is responsible
    // for (4) and the descriptions of the situation, the mode and the CT-e type.
    const QStringList colunasCTe{
        QStringLiteral("SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL, C.*,"),
        QStringLiteral("       C.ID_CTE ID_NOTA_FISCAL, E.CPF_CNPJ CNPJ, E.NOME, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,"),
        QStringLiteral("       (SELECT CS.NUMERO_AVERBACAO FROM NORVA_FIS.CTE_SEGURO CS WHERE CS.ID_CTE_SEGURO ="),
        QStringLiteral("          (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4))"),
        QStringLiteral("         NUMERO_AVERBACAO,"),
        QStringLiteral("       (SELECT DECODE(CS.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc') FROM NORVA_FIS.CTE_SEGURO CS"),
        QStringLiteral("         WHERE CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X"),
        QStringLiteral("                                    WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4)) SITUACAO_AVERBACAO,"),
        QStringLiteral("       SUBSTR(NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(NORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       DECODE(C.TIPO_CTE, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo') DESCRICAO_TIPO_CTE"),
    };
    composta(Q_Cte, "Q_Cte", colunasCTe,
          {"  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E",
           " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 15)",
           "   AND C.FECHADO = 1 AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE",
           " ORDER BY C.NUMERO_DOCUMENTO"});
    // A trip's CT-e: those of its order rows, or those its rows hold directly, issued by an
    // entity with the trip issuer's CNPJ.
    composta(Q_Viagem, "Q_Viagem", colunasCTe,
          {"       , VP.ID_CTE_VIAGEM",
           "  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E, NORVA_FIS.CTE_VIAGEM_PEDIDO VP,",
           "       NORVA_FIS.CTE_VIAGEM V, NORVA_VEN.ENTIDADE EV",
           " WHERE V.ID_CTE_VIAGEM IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14)",
           "   AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM",
           "   AND (VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO OR (C.ID_CTE_VIAGEM_PEDIDO IS NULL AND VP.ID_CTE = C.ID_CTE))",
           "   AND C.FECHADO = 1 AND E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE AND EV.ID_ENTIDADE = V.ID_EMITENTE",
           "   AND E.CPF_CNPJ = EV.CPF_CNPJ AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE",
           " ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO"});
    // The CT-e of a load list's invoices, through the trip order rows of its outgoing invoices.
    composta(Q_ViagemCteNfe, "Q_ViagemCteNfe", colunasCTe,
          {"       , VP.ID_CTE_VIAGEM",
           "  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_VEN.ENTIDADE E, NORVA_FIS.CTE_VIAGEM_PEDIDO VP,",
           "       NORVA_MAT.NOTA_SAIDA NS",
           " WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
           "   AND C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO AND C.FECHADO = 1",
           "   AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE",
           " ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO"});
    consulta(Q_NFSe, "Q_NFSe",
             {"SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.*, NF.MODELO MODELO_DOCUMENTO_FISCAL,",
              "       NS.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, EN.NOME NOME_DEST,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
              "       (SELECT MIN(RT.SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
              "         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ENTIDADE EN",
              " WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :chave)",
              "   AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL AND EN.ID_ENTIDADE(+) = NS.CODIGO_CLIENTE",
              " ORDER BY NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO"});
    consulta(Q_MDFe, "Q_MDFe",
             {"SELECT 1 SEL, M.*,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.EMITENTE_TIPO), 1, 100) DESCRICAO_TIPO_EMITENTE,",
              "       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0)",
              "       + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC",
              "  FROM NORVA_FIS.MDFE M",
              " WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)",
              "   AND M.SITUACAO_FECHAMENTO = 'F'",
              " ORDER BY M.NUMERO_MDFE"});
    consulta(Q_MDFeRomaneioViagem, "Q_MDFeRomaneioViagem",
             {"SELECT 1 SEL, M.*,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,",
              "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.EMITENTE_TIPO), 1, 100) DESCRICAO_TIPO_EMITENTE,",
              "       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0)",
              "       + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC",
              "  FROM NORVA_FIS.MDFE M",
              " WHERE M.SITUACAO_FECHAMENTO = 'F'",
              "   AND (M.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
              "        OR M.SEQUENCIAL_ROMANEIO = (SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM NORVA_VEN.ROMANEIO R",
              "                                     WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)",
              "        OR (M.ID_CTE_VIAGEM = :id_cte_viagem AND :id_cte_viagem > 0))",
              " ORDER BY M.NUMERO_MDFE"});
    consulta(Q_NotasDestinadas, "Q_NotasDestinadas",
             {"SELECT 1 SEL, NE.ID_NOTA_FISCAL, NE.ESPECIE especie, NE.NOTA_ENTRADA nota_entrada, NE.CHAVE_ACESSO_NFE chave_acesso_nfe,",
              "       NE.CODIGO_FORNECEDOR codigo_cliente_fornecedor, EN.NOME nome_cliente_fornecedor, NE.DATA_EMISSAO data_emissao,",
              "       NE.VALOR_TOTAL valor_total,",
              "       DECODE(NE.SITUACAO, 'A', 'Aberta', 'F', 'Fechada', 'C', 'Cancelada', 'R', 'Denegada', 'D', 'Divergencias',",
              "              'V', 'Advertencias', 'O', 'Ag. Análise', 'L', 'Análisado', 'Desconhecida') situacao,",
              "       'Importação DFe' modo, '-' protocolo,",
              "       NE.USUARIO_CRIACAO usuario, NE.IMPORTADA, NE.CODIGO_EMPRESA",
              "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_VEN.ENTIDADE EN",
              " WHERE NE.ID_NOTA_FISCAL = :id_nota_fiscal",
              "   AND NE.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)",
              "   AND EN.ID_ENTIDADE(+) = NE.CODIGO_FORNECEDOR"});
    consulta(Q_Parametros, "Q_Parametros",
             {"SELECT P.edoc_usuario, P.edoc_host, P.edoc_porta, P.edoc_grupo, P.edoc_senha, P.edoc_serie_scan,",
              "       P.edoc_motivos_contingencia, P.edoc_delimitador, NORVA.SO_NUMERO(E.CGC) cnpj, P.impressoras_edoc,",
              "       P.versao_cte_modal,",
              "       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC',",
              "                          'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END svc,",
              "       NVL(P.qtd_dias_notificacao, 50) qtd_dias_notificacao, E.cidade,",
              "       NVL(PF.enviar_email_boleto, 0) enviar_email_boleto, P.codigo_empresa,",
              "       NVL(P.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe, P.id_csrt_resp_tecnico,",
              "       NVL(P.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,",
              "       NVL(P.ativa_controle_epec, 0) ativa_controle_epec, NVL(P.controle_epec_intervalo, 0) controle_epec_intervalo,",
              "       P.arquivo_logo, P.arquivo_rtm",
              "  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF",
              " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
              "   AND PF.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA",
              "   AND P.CODIGO_EMPRESA = :codigo_empresa"});
    consulta(Q_ParametrosVendas, "Q_ParametrosVendas",
             {"SELECT CASE WHEN NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) = 1 AND PV.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END",
              "         UTILIZA_MONITORAMENTO_VIAGEM,",
              "       PV.IMPRIME_RECIBO_PGTO_ENTREGA, PV.UTILIZA_NFE, PV.INTEGRA_SAFE_TRACE, PV.NAO_ENVIAR_TRANSP_OP_INTERMUN,",
              "       PV.ID_DOCUMENTO_TERMO_COMPROMISSO, E.TIPO_PESSOA",
              "  FROM NORVA_VEN.PARAMETROS PV, NORVA_FIS.EMPRESA E",
              " WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CODIGO_EMPRESA = PV.CODIGO_EMPRESA"});
    consulta(Q_UsuarioPreferencias, "Q_UsuarioPreferencias",
             {"SELECT id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade",
              "  FROM NORVA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = :id_entidade"});
    // The boletos after a send are issued again when the first invoice's boleto has its
    // digitable line already (the package's, ahead of the invoice's own column).
    consulta(Q_NFeSelecionada, "Q_NFeSelecionada",
             {"SELECT NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(NF.SEQUENCIAL_NOTA) LINHA_DIGITAVEL, NF.*, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE,",
              "       NVL(PV.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA, PV.imprime_documento_pdf,",
              "       (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
              "           AND IP.MODO_EMBARQUE = 'L') qtd_itens_leitor,",
              "       DECODE(NVL(PE.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA, NS.SEQUENCIAL_PEDIDO,",
              "       NF.arquivo_nfe, NF.arquivo_tx2, NF.numero_recibo,",
              // The cancellation dialog's work values per invoice, in memory only.
              "       0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_FIS.EMPRESA E, NORVA_VEN.PARAMETROS PV, NORVA_MAT.NOTA_SAIDA NS,",
              "       NORVA_VEN.PEDIDO PE",
              " WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)",
              "   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
              "   AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO",
              " ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO"});
    consulta(Q_NFSeSelecionada, "Q_NFSeSelecionada",
             {"SELECT NF.* FROM NORVA_NFE.NOTA_FISCAL NF",
              " WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)",
              " ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO"});
    // The party that gets the CT-e by e-mail is the one of its tomador_papel: 0 sender,
    // 1 dispatcher, 2 receiver, 3 addressee, 4 other.
    consulta(Q_CTeSelecionado, "Q_CTeSelecionado",
             {"SELECT C.*, DECODE(C.tomador_papel, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,",
              "                    3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE) id_entidade_email,",
              "       NVL(CC.documento_manual, 0) documento_manual, NVL(CC.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema,",
              "       C.arquivo_cte, CF.sequencial_carta_frete,",
              "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO CE",
              "                          WHERE CE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE) THEN 1 ELSE 0 END impressa,",
              // The cancellation dialog reads and edits these per document; a CT-e ships no
              // reader-loaded goods, so the dialog only asks the justification.
              "       0 qtd_itens_leitor, 0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido,",
              "       0 botao_tranferencia_pedido",
              "  FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC, NORVA_FIS.CTE_CARTA_FRETE CF",
              " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)",
              "   AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND CF.ID_CTE(+) = C.ID_CTE",
              " ORDER BY C.ID_CTE"});
    consulta(Q_MDFeSelecionado, "Q_MDFeSelecionado",
             {"SELECT M.*, M.NUMERO_PROTOCOLO, TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') DATA_HORA_EVENTO, M.ARQUIVO_MDFE,",
              "       0 qtd_itens_leitor, 0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido,",
              "       0 botao_tranferencia_pedido",
              "  FROM NORVA_FIS.MDFE M",
              " WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)",
              " ORDER BY M.ID_MDFE"});
    consulta(Q_VerificaFat_NFe_CTe, "Q_VerificaFat_NFe_CTe",
             {"SELECT DISTINCT CV.ID_CTE_VIAGEM FROM NORVA_FIS.CTE_VIAGEM_PEDIDO CV, NORVA_MAT.NOTA_SAIDA NS",
              " WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
              "   AND CV.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
              "   AND (CV.ID_CTE IS NOT NULL",
              "        OR EXISTS (SELECT 1 FROM NORVA_FIS.CTE C WHERE C.ID_CTE_VIAGEM_PEDIDO = CV.ID_CTE_VIAGEM_PEDIDO))"});
    consulta(Q_VerificaFatVia_MDFe, "Q_VerificaFatVia_MDFe",
             {"SELECT COUNT(*) QTDE FROM NORVA_FIS.MDFE M",
              " WHERE M.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
              "    OR M.SEQUENCIAL_ROMANEIO = (SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM NORVA_VEN.ROMANEIO R",
              "                                 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)",
              "    OR (M.ID_CTE_VIAGEM = :id_cte_viagem AND :id_cte_viagem > 0)"});
    Q_ParametrosPlugBoleto = NovaConsultaNomeada(this, QStringLiteral("Q_ParametrosPlugBoleto"), sqlParametrosPlugBoleto());
    Q_Parametros_NFCe_DBE = new TFDQuery(this);
    Q_Parametros_NFCe_DBE->Name(QStringLiteral("Q_Parametros_NFCe_DBE"));
    Q_Parametros_NFCe_DBE->DatabaseName(kDataBase);
    for (const char* l : {"SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,",
                          "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,",
                          "       NORVA_PDV.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO,",
                          "       PDV.SERIE_NOTA, VE.SERIE SERIE_NFE, PDV.CONTINGENCIA_FORMA,",
                          "       DECODE(NVL(PDV.TIPO_EMISSAO_CONTINGENCIA, 0), 0, 9, PDV.TIPO_EMISSAO_CONTINGENCIA) TIPO_EMISSAO_CONTINGENCIA,",
                          "       NVL(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO",
                          "  FROM NORVA_PDV.PARAMETROS P, NORVA_PDV.EMPRESA E, NORVA_PDV.PDV PDV, NORVA_PDV.PARAMETROS_VENDA VE",
                          " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                          "   AND VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                          "   AND (PDV.SEQUENCIAL_PDV =:SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)"})
        Q_Parametros_NFCe_DBE->SQL.Add(QString::fromUtf8(l));
    UpdUsuarioPreferencias = std::make_unique<TUpdateSQL>();
    UpdUsuarioPreferencias->Name(QStringLiteral("UpdUsuarioPreferencias"));
    UpdUsuarioPreferencias->ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA.USUARIO_PREFERENCIAS SET utiliza_impressao_edoc = :utiliza_impressao_edoc, impressora = :impressora\n"
        " WHERE id_usuario_preferencias = :OLD_id_usuario_preferencias"));
    UpdUsuarioPreferencias->InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA.USUARIO_PREFERENCIAS (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)\n"
        "VALUES (:id_usuario_preferencias, :utiliza_impressao_edoc, :impressora, :id_entidade)"));
    UpdUsuarioPreferencias->DeleteSQL.Text(QStringLiteral("/* the preferences are never deleted here */"));
    Q_UsuarioPreferencias->CachedUpdates(true);
    Q_UsuarioPreferencias->UpdateObject(UpdUsuarioPreferencias.get());
    Q_Cancelamento_NFCe = new TFDQuery(this);
    Q_Cancelamento_NFCe->Name(QStringLiteral("Q_Cancelamento_NFCe"));
    Q_Cancelamento_NFCe->DatabaseName(kDataBase);
    Q_Cancelamento_NFCe->SQL.Add(QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM"));
    Q_Cancelamento_NFCe->SQL.Add(QStringLiteral("  FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"));
    // The marks of the lists are the user's selection on the screen, and the cancellation
    // dialog's answers are kept in the selections; none is ever written back.
    for (TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_ViagemCteNfe, Q_NFSe, Q_MDFe,
                      Q_MDFeRomaneioViagem, Q_NotasDestinadas, Q_NFeSelecionada, Q_CTeSelecionado, Q_MDFeSelecionado})
        q->CachedUpdates(true);
    FSQLViagem = Q_Viagem->SQL.Text();
    FSQLMDFe = Q_MDFe->SQL.Text();
    CriaFontesTelaEdoc(*this);
}

void TF_eDoc_Nativo::LeDescricao()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoEDocNativo), QStringLiteral("edoc/native/U_eDoc_Nativo.dfm"))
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
        .BIND_MEMBER(cxGridDBTCTeAvulso)
        .BIND_MEMBER(cxGridNFSeDBTb)
        .BIND_MEMBER(DBTVRomaneio)
        .BIND_MEMBER(DBTVOrdemCompra)
        .BIND_MEMBER(cxGridDBTViagem)
        .BIND_MEMBER(cxGridDBTVMDFe)
        .BIND_MEMBER(btnObservacoesRomaneio)
        .BIND_MEMBER(btnDesfazer)
        .BIND_MEMBER(btnObservacoesCompraGado)
        .BIND_MEMBER(btnDesfazerFaturamentoCTe)
        .BIND_MEMBER(btnObservacoesViagem)
        .BIND_MEMBER(btnAverbarSeguro)
        .BIND_MEMBER(btnAverbarSeguroManual)
        .BIND_MEMBER(btnObservacaoMDFe)
        .BIND_MEMBER(btnInserirCondutor)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Label15)
        .BIND_MEMBER(LblDanfeDacte)
        .BIND_MEMBER(Label17)
        .BIND_MEMBER(btnEnvia)
        .BIND_MEMBER(btnResolve)
        .BIND_MEMBER(btnCancela)
        .BIND_MEMBER(btnEncerra)
        .BIND_MEMBER(btnImprime)
        .BIND_MEMBER(btnPreview)
        .BIND_MEMBER(btnComprovante)
        .BIND_MEMBER(btnReenvia)
        .BIND_MEMBER(btnExporta)
        .BIND_MEMBER(btnInutiliza)
        .BIND_MEMBER(btnDocumentos)
        .BIND_MEMBER(BtnCertificados)
        .BIND_MEMBER(btnTermoCompromisso)
        .BIND_MEMBER(BtnMonitoramento)
        .BIND_MEMBER(pnlGerenciador)
        .BIND_MEMBER(GroupBoxProgresso)
        .BIND_MEMBER(RichProgresso)
        .BIND_MEMBER(GroupBoxEdoc)
        .BIND_MEMBER(lblAmbiente)
        .BIND_MEMBER(comboModo)
        .BIND_MEMBER(lblSefaz)
        .BIND_MEMBER(Label22)
        .BIND_MEMBER(lblScan)
        .BIND_MEMBER(btnAtualizaStatus)
        .BIND_MEMBER(GroupBoxMotivoContingencia)
        .BIND_MEMBER(ComboBoxMotivoContingencia)
        .BIND_MEMBER(cmbImpressoras)
        .BIND_MEMBER(pnlStatusComunicacaoManager)
        .BIND_MEMBER(MemoMensagemFalhaComunicacao)
        .BIND_MEMBER(Panel4)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(btnExportaRomaneioExcel)
        .BIND_MEMBER(Pnl_Impressao)
        .BIND_MEMBER(PnlProtocolo)
        .BIND_MEMBER(btnImprimeNota)
        .BIND_MEMBER(BtnCancelaIntegral)
        .BIND_MEMBER(BtnCancelaFormulario)
        .BIND_MEMBER(btnComprovantePy)
        .BIND_MEMBER(btnDocumentosPy)
        .BIND_MEMBER(lbdDataCertificado)
        .BIND_MEMBER(lblInfoDataCertificado)
        .BIND_MEMBER(pnlVerificaCertificado)
        .BIND_MEMBER(lblInfoCertificado)
        .BIND_MEMBER(pnlAlerta)
        .BIND_MEMBER(pnlDocumentoContingencia)
        .BIND_MEMBER(lblTextoDocumentosPendentes)
        .BIND_MEMBER(btnContingencia)
        .BIND_MEMBER(TimerAtualizaStatus)
        .BIND_MEMBER(TimerStandBy)
        .BIND_MEMBER(SalvarXMLDFe)
        .BIND_MEMBER(ppChaveAcesso)
        .BIND_MEMBER(CopiarChaveAcesso1);
}

void TF_eDoc_Nativo::LigaEventos()
{
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    cmbImpressoras->OnCloseUp = [this](TObject* s) { cmbImpressorasCloseUp(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    btnImprimeNota->OnClick = [this](TObject* s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](TObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](TObject* s) { BtnCancelaFormularioClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    TimerAtualizaStatus->OnTimer = [this] { TimerAtualizaStatusTimer(TimerAtualizaStatus); };
    TimerStandBy->OnTimer = [this] { TimerStandByTimer(TimerStandBy); };
    btnAtualizaStatus->OnClick = [this](TObject* s) { btnAtualizaStatusClick(s); };
    btnContingencia->OnClick = [this](TObject* s) { btnContingenciaClick(s); };
    comboModo->OnChange = [this](TObject* s) { comboModoChange(s); };
    comboModo->OnCloseUp = [this](TObject* s) { comboModoCloseUp(s); };
    comboModo->OnDrawItem = [this](TWinControl* c, int i, const QRect& r, TOwnerDrawState st) { comboModoDrawItem(c, i, r, st); };
    btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
    CopiarChaveAcesso1->OnClick = [this](TObject* s) { CopiarChaveAcesso1Click(s); };
    for (const char* nome : {"DBText4", "DBText18"})
        if (auto* c = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(nome))))
            c->OnClick = [this](TObject* s) { DBText4Click(s); };
    btnResolve->OnClick = [this](TObject* s) { btnResolveClick(s); };
    btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
    btnEncerra->OnClick = [this](TObject* s) { btnEncerraClick(s); };
    btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
    btnImprime->OnClick = [this](TObject* s) { btnImprimeClick(s); };
    btnReenvia->OnClick = [this](TObject* s) { btnReenviaClick(s); };
    BtnMonitoramento->OnClick = [this](TObject* s) { BtnMonitoramentoClick(s); };
    btnTermoCompromisso->OnClick = [this](TObject* s) { btnTermoCompromissoClick(s); };
    btnExportaRomaneioExcel->OnClick = [this](TObject* s) { btnExportaRomaneioExcelClick(s); };
    btnExporta->OnClick = [this](TObject* s) { btnExportaClick(s); };
    btnInutiliza->OnClick = [this](TObject* s) { btnInutilizaClick(s); };
    btnDesfazer->OnClick = [this](TObject* s) { btnDesfazerClick(s); };
    btnDocumentos->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
    btnDocumentosPy->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
    BtnCertificados->OnClick = [this](TObject* s) { BtnCertificadosClick(s); };
    siSelecionaPasta = new TSelectFolderDialog(this);
    Q_NFe->AfterOpen = [this](TDataSet* d) { Q_NFeAfterOpen(d); };
    Q_OrdemCompra->AfterOpen = [this](TDataSet* d) { Q_NFeAfterOpen(d); };
    Q_Romaneio->AfterOpen = [this](TDataSet* d) { Q_RomaneioAfterOpen(d); };
    Q_Cte->AfterOpen = [this](TDataSet* d) { Q_CteAfterOpen(d); };
    Q_Viagem->AfterOpen = [this](TDataSet* d) { Q_ViagemAfterOpen(d); };
    Q_NFSe->AfterOpen = [this](TDataSet* d) { Q_NFSeAfterOpen(d); };
    Q_Canhotos->AfterOpen = [this](TDataSet* d) { Q_CanhotosAfterOpen(d); };
    Q_MDFe->AfterOpen = [this](TDataSet* d) { Q_MDFeAfterOpen(d); };
    Q_Parametros->AfterOpen = [this](TDataSet* d) { Q_ParametrosAfterOpen(d); };
    Q_Romaneio->AfterScroll = [this](TDataSet* d) { Q_RomaneioAfterScroll(d); };
    Q_Viagem->AfterScroll = [this](TDataSet* d) { Q_ViagemAfterScroll(d); };
    Q_UsuarioPreferencias->AfterInsert = [this](TDataSet* d) { Q_UsuarioPreferenciasAfterInsert(d); };
    Q_UsuarioPreferencias->AfterPost = [this](TDataSet* d) { Q_UsuarioPreferenciasAfterPost(d); };
}

// ---------------------------------------------------------------- creation, show, close

void TF_eDoc_Nativo::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL.Text();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    TabSheetDFe->TabVisible(false);
    cmbImpressoras->Items().Clear();
    const QStringList impressoras = PrinterService().Printers();
    for (const QString& p : impressoras) cmbImpressoras->Items().Add(p);
    if (!impressoras.isEmpty()) cmbImpressoras->Items().Add(QString());
    LeArquivoConfiguracaoNFe();
    LeImpressoraUsuario();
}

// "nfeConfig.ini" beside the host: the receipt waits of the NF-e send. A missing or empty
// value is written back with its default; a value that is not a whole number stops the
// creation with the conversion error.
void TF_eDoc_Nativo::LeArquivoConfiguracaoNFe()
{
    TIniFile ini(Application->ExePath() + QStringLiteral("nfeConfig.ini"));
    const QString secao = QStringLiteral("NFe");
    struct TChave {
        const char* nome;
        const char* padrao;
        int* destino;
    };
    for (const TChave& c : {TChave{"IntervaloConsulta", "5000", &FIntervaloConsultaSefaz},
                            TChave{"NumeroTentativas", "2", &FNumeroTentativas}}) {
        const QString nome = QString::fromLatin1(c.nome);
        QString valor = ini.ReadString(secao, nome, QString());
        if (valor.trimmed().isEmpty()) {
            valor = QString::fromLatin1(c.padrao);
            ini.WriteString(secao, nome, valor);
        }
        *c.destino = StrToInt(valor.trimmed());
    }
}

void TF_eDoc_Nativo::LeImpressoraUsuario()
{
    const QString pasta = GetNomeDiretorioTemp();
    if (pasta.isEmpty()) return;
    TIniFile ini(pasta + QStringLiteral("eDOC.ini"));
    FNomeImpressora = ini.ReadString(QStringLiteral("NFe"), QStringLiteral("Printer"), QString());
    for (int i = 0; i < cmbImpressoras->Items().Count(); ++i)
        if (cmbImpressoras->Items()[i] == FNomeImpressora) cmbImpressoras->ItemIndex(i);
}

void TF_eDoc_Nativo::cmbImpressorasCloseUp(TObject*)
{
    FNomeImpressora = cmbImpressoras->Text();
    const QString pasta = GetNomeDiretorioTemp();
    if (pasta.isEmpty()) return;
    TIniFile ini(pasta + QStringLiteral("eDOC.ini"));
    ini.WriteString(QStringLiteral("NFe"), QStringLiteral("Printer"), FNomeImpressora);
}

QString TF_eDoc_Nativo::GetNomeDiretorioTemp() const
{
    // Where GetTempPathW's folder served before: the shared temporary folder is readable
    // by every user of the machine, so this user's printer choice and downloaded documents
    // go into a folder only they can open (made 0700, never through a link); empty when
    // something else stands at its place.
    try {
        return PrivateTempFolder(QStringLiteral("norva-edoc"));
    } catch (const std::exception&) {
        return QString();
    }
}

void TF_eDoc_Nativo::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->Visible(false);
    pnlAlerta->Enabled(false);
    AbrePreferenciasUsuario();
    if (DocumentoImportado()) {
        GroupBoxEdoc->Visible(false);
        return;
    }
    BtnCertificados->Visible(TabSheetNFe->TabVisible() && TextoDoCampoNativo(*Q_NFe, "ORIGEM") == QStringLiteral("A")
                             && TextoDoCampoNativo(*Q_NFe, "SITUACAO") == QStringLiteral("A"));
    btnDocumentos->Visible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible()
                           || TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
    btnTermoCompromisso->Visible(TabSheetRomaneio->TabVisible());
    AbrePreferenciasUsuario();
    btnImprimeNota->Enabled(true);
    BtnMonitoramento->Visible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(retornaFormaEmissaoNFe());
    TQuery* doc = retornaQueryDocumento();
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant() : Variant());
    comboModo->Style(vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed);
}

void TF_eDoc_Nativo::FormClose(TObject*, TCloseAction& Action)
{
    RichProgresso->Lines().Clear();
    Action = caHide;
}

// The user's entity among the employees, their preferences row in edit mode.
void TF_eDoc_Nativo::AbrePreferenciasUsuario()
{
    TQuery entidade(kDataBase);
    entidade.SQL.Add(QStringLiteral("SELECT ID_ENTIDADE FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = :USUARIO"));
    entidade.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual().trimmed().toUpper());
    entidade.Open();
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName(QStringLiteral("id_entidade"))
        .Value(entidade.IsEmpty() ? Variant() : entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsVariant());
    Q_UsuarioPreferencias->Open();
    // Without a row, edit mode opens a new one (its id from the sequence, on insert).
    Q_UsuarioPreferencias->Edit();
}

void TF_eDoc_Nativo::Q_UsuarioPreferenciasAfterInsert(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("id_usuario_preferencias")).AsFloat(ProximoSequencial(QStringLiteral("NORVA.SQ_USUARIO_PREFERENCIAS")));
    DataSet->FieldByName(QStringLiteral("id_entidade")).Value(Q_UsuarioPreferencias->ParamByName(QStringLiteral("id_entidade")).Value());
}

void TF_eDoc_Nativo::Q_UsuarioPreferenciasAfterPost(TDataSet*)
{
    // The row is written at once: the document builders read the preference from the table.
    AplicaEmTransacao(*Q_UsuarioPreferencias);
}

// ---------------------------------------------------------------- the interface

void TF_eDoc_Nativo::parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                                      const QString& pDataFaturamento, int32_t pCodigoEmpresa)
{
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc_Nativo::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }
void TF_eDoc_Nativo::fncSetEmitenteCTe(double pEmitente) { FEmitente_CTe = pEmitente; }
void TF_eDoc_Nativo::parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

void TF_eDoc_Nativo::MostraSoAba(TTabSheet* aba) { MostraSoAbaTelaEdoc(*this, aba); }

void TF_eDoc_Nativo::AbreParametrosEmpresa(const Variant& codigoEmpresa)
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).Value(codigoEmpresa);
    Q_Parametros->Open();
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
    Q_ParametrosVendas->Open();
    utilizaSistemaMonitoramento = InteiroDoCampoNativo(*Q_ParametrosVendas, "UTILIZA_MONITORAMENTO_VIAGEM", 0) == 1;
    utilizaIntegracaoSafeTrace = InteiroDoCampoNativo(*Q_ParametrosVendas, "INTEGRA_SAFE_TRACE", 0) == 1;
}

bool TF_eDoc_Nativo::UtilizaNFe() const { return InteiroDoCampoNativo(*Q_ParametrosVendas, "UTILIZA_NFE", 0) == 1; }

bool TF_eDoc_Nativo::DocumentoImportado() const
{
    return vIdentificador == kIdentificadorNotaEntrada && InteiroDoCampoNativo(*Q_NotasDestinadas, "IMPORTADA", 0) == 1;
}

int TF_eDoc_Nativo::CodigoPais()
{
    const Variant pais = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return pais.IsNullOrEmpty() ? 0 : pais.ToInt();
}

// The company prints paper invoices: the paper panel replaces the e-document operations.
void TF_eDoc_Nativo::LayoutPapel()
{
    Panel1->Visible(false);
    pnlVerificaCertificado->Visible(false);
    Pnl_Impressao->Visible(true);
    BtnCancelaFormulario->Enabled(false);
}

// Parameters, certificate, reasons, the kind's modes with "Normal" chosen, its status of
// service, the reason group and the environment.
void TF_eDoc_Nativo::PreparaGrupoEdoc(const QString& tipo)
{
    abrirParametros();
    VerificaVencimentoCertificado(tipo);
    CarregaMotivosContingencia(telaEdoc(), TextoDoCampoNativo(*Q_Parametros, "edoc_motivos_contingencia"));
    TAmbiente ambiente = spdNFe->Ambiente;
    bool normal = true;
    if (tipo == QStringLiteral("cte")) {
        carregarModosCTe();
        comboModo->ItemIndex(0);
        consultarStatusServicoCTe();
        normal = spdCTe->ModoOperacao == TspdCTe::moNormal;
        ambiente = spdCTe->Ambiente;
    } else if (tipo == QStringLiteral("mdfe")) {
        carregarModosMDFe();
        comboModo->ItemIndex(0);
        consultarStatusServicoMDFe();
        normal = spdMDFe->ModoOperacao == TspdMDFe::moNormal;
        ambiente = spdMDFe->Ambiente;
    } else {
        carregarModosNFe();
        comboModo->ItemIndex(0);
        consultarStatusServicoNFe();
        normal = spdNFe->ModoOperacao == TspdNFe::moNormal;
    }
    GroupBoxMotivoContingencia->Visible(!normal);
    lblAmbiente->Caption(ambiente == TAmbiente::akProducao ? QStringLiteral("Produção") : QStringLiteral("Homologação"));
}

TNFe TF_eDoc_Nativo::gerenciarNFe(int32_t id_nota_fiscal, TNFe atual)
{
    MostraSoAba(TabSheetNFe);
    btnExportaRomaneioExcel->Visible(false);
    Panel4->Visible(false);
    btnComprovante->Visible(true);
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota_fiscal);
    Q_NFe->Open();
    Q_NotasDestinadas->Close();
    if (vIdentificador == kIdentificadorNotaEntrada) {
        Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    TNFe resultado = atual;
    struct TLimpaGuia {
        bool& flag;
        ~TLimpaGuia() { flag = false; }
    } limpa{V_ExistGuiaRecolhimento};
    const bool importado = DocumentoImportado();
    if (!importado && Q_NFe->IsEmpty()) {
        MessageDlg(kSemDocumentoNativo, mtWarning, TMsgDlgButtons(mbOK));
        return resultado;
    }
    if (TQuery* doc = retornaQueryDocumento()) AbreParametrosEmpresa(doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    if (importado) {
        MostraSoAba(TabSheetDFe);
        comboModo->Enabled(false);
        Panel1->Visible(true);
        for (TControl* c : std::initializer_list<TControl*>{
                 btnEnvia, btnResolve, btnCancela, btnEncerra, btnComprovante, btnReenvia, btnInutiliza, btnDocumentos,
                 BtnCertificados, btnTermoCompromisso, BtnMonitoramento, Label15, Label17, GroupCancelamento, GroupBoxEdoc,
                 pnlVerificaCertificado, Pnl_Impressao})
            c->Visible(false);
        TituloAbaDFeTelaEdoc(*this, TextoDoCampoNativo(*Q_NotasDestinadas, "especie").toUpper());
        for (TControl* c : std::initializer_list<TControl*>{btnImprime, btnPreview, btnExporta}) c->Top(20);
        if (UtilizaNFe()) {
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            pnlVerificaCertificado->Visible(true);
        }
        carregarModosNFe();
        comboModo->ItemIndex(0);
        consultarStatusServicoNFe();
    } else {
        GroupCancelamento->Visible(TextoDoCampoNativo(*Q_NFe, "SITUACAO") == QStringLiteral("C"));
        if (!UtilizaNFe()) {
            LayoutPapel();
        } else {
            pnlVerificaCertificado->Visible(true);
            Panel1->Visible(true);
            Pnl_Impressao->Visible(false);
            if (TextoDoCampoNativo(*Q_NFe, "ORIGEM") == QStringLiteral("FE")) {
                TQuery ordem(kDataBase);
                ordem.SQL.Add(QStringLiteral("SELECT A.ID_ORDEM_COMPRA_GADO FROM NORVA_PEC.ACERTO_NOTA_FISCAL AN, NORVA_PEC.ACERTO A"));
                ordem.SQL.Add(QStringLiteral(" WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND A.ID_ACERTO = AN.ID_ACERTO"));
                ordem.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).Value(Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsVariant());
                ordem.Open();
                if (!ordem.IsEmpty()) {
                    TQuery guia(kDataBase);
                    guia.SQL.Add(QStringLiteral("SELECT NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR,"));
                    guia.SQL.Add(QStringLiteral("       (SELECT COUNT(G.NUMERO_GUIA) FROM NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G"));
                    guia.SQL.Add(QStringLiteral("         WHERE G.ID_ORDEM_COMPRA_GADO = :ORDEM) GUIAS"));
                    guia.SQL.Add(QStringLiteral("  FROM NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P WHERE P.CODIGO_EMPRESA = :EMPRESA"));
                    guia.ParamByName(QStringLiteral("ORDEM")).Value(ordem.Fields[0].AsVariant());
                    guia.ParamByName(QStringLiteral("EMPRESA")).Value(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
                    guia.Open();
                    V_ExistGuiaRecolhimento = !guia.IsEmpty() && guia.Fields[0].AsInteger() == 1 && guia.Fields[1].AsInteger() > 0;
                }
            }
            PreparaGrupoEdoc(QStringLiteral("nfe"));
        }
    }
    ShowModal();
    if (Q_NFe->Active() && !Q_NFe->IsEmpty()) {
        resultado.id_nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        resultado.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString();
        resultado.descricao_situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
    }
    return resultado;
}

// Key 14 is emptied when the operation ends, also after a failure (whose error is the one
// the caller sees); a failure to empty it after a normal end is reported.
void TF_eDoc_Nativo::gerenciarRomaneio()
{
    try {
        MostraRomaneio();
    } catch (...) {
        try {
            LimpaClausulaIn(14);
        } catch (...) {
        }
        throw;
    }
    LimpaClausulaIn(14);
}

void TF_eDoc_Nativo::MostraRomaneio()
{
    for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe, TabSheetDFe})
        t->TabVisible(false);
    TabSheetRomaneio->TabVisible(true);
    PageControl1->ActivePage(TabSheetRomaneio);
    btnExportaRomaneioExcel->Visible(true);
    btnComprovante->Visible(true);
    Panel4->Visible(true);
    v_sequencial_romaneio_selecionado = 0;
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    if (Q_Romaneio->IsEmpty()) return;
    AbreParametrosEmpresa(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    if (!UtilizaNFe()) {
        LayoutPapel();
    } else {
        pnlVerificaCertificado->Visible(true);
        PreparaGrupoEdoc(QStringLiteral("nfe"));
        Panel1->Visible(true);
        Pnl_Impressao->Visible(false);
    }
    Q_RomaneioAfterScroll(Q_Romaneio);
    ShowModal();
}

void TF_eDoc_Nativo::gerenciarCTe()
{
    MostraSoAba(TabSheetCTe);
    Panel4->Visible(true);
    btnDocumentos->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{BtnCertificados, btnTermoCompromisso, btnComprovante, btnExportaRomaneioExcel})
        c->Visible(false);
    LblDanfeDacte->Caption(QStringLiteral("DACTE"));
    Q_Cte->Close();
    Q_Cte->Open();
    if (Q_Cte->IsEmpty()) {
        MessageDlg(kSemDocumentoNativo, mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    PreparaGrupoEdoc(QStringLiteral("cte"));
    ShowModal();
}

void TF_eDoc_Nativo::gerenciarViagem()
{
    MostraSoAba(TabSheetViagem);
    Panel4->Visible(true);
    btnDocumentos->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{BtnCertificados, btnTermoCompromisso, btnComprovante, btnExportaRomaneioExcel})
        c->Visible(false);
    LblDanfeDacte->Caption(QStringLiteral("DACTE"));
    Q_Viagem->Close();
    Q_Viagem->SQL.Text(FSQLViagem);
    Q_Viagem->Open();
    if (Q_Viagem->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    PreparaGrupoEdoc(QStringLiteral("cte"));
    v_sequencial_viagem_selecionada = 0;
    Q_ViagemAfterScroll(Q_Viagem);
    ShowModal();
}

void TF_eDoc_Nativo::gerenciarMDFe()
{
    MostraSoAba(TabSheetMDFe);
    Panel4->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{btnEncerra, btnPreview, btnExporta}) c->Visible(true);
    for (TControl* c : std::initializer_list<TControl*>{btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos,
                                                       btnTermoCompromisso, BtnCertificados})
        c->Visible(false);
    PosicionaBotoesImpressao(QStringLiteral("DAMDFE"), 350);
    Q_MDFe->Close();
    Q_MDFe->SQL.Text(FSQLMDFe);
    Q_MDFe->Open();
    if (Q_MDFe->IsEmpty()) {
        MessageDlg(kSemDocumentoNativo, mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    PreparaGrupoEdoc(QStringLiteral("mdfe"));
    ShowModal();
}

void TF_eDoc_Nativo::gerenciarNFSe(int32_t chaveClausulaIn)
{
    if (AbreListaTelaEdoc(*this, TabSheetNFSe, Q_NFSe, [&](TQuery& q) { q.ParamByName(QStringLiteral("chave")).AsInteger(chaveClausulaIn); })) {
        MessageDlg(kSemDocumentoNativo, mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    AbreParametrosEmpresa(Q_NFSe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    CarregaMotivosContingencia(telaEdoc(), TextoDoCampoNativo(*Q_Parametros, "edoc_motivos_contingencia"));
    if (!UtilizaNFe()) {
        LayoutPapel();
    } else {
        Panel1->Visible(true);
        Pnl_Impressao->Visible(false);
    }
    ShowModal();
    carregarModosNFSe();
    comboModo->ItemIndex(0);
}

void TF_eDoc_Nativo::gerenciarOrdemCompra(int32_t id_ordem_compra)
{
    if (TcxGridColumn* col = DBTVOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"))) col->Visible(false);
    AbreListaTelaEdoc(*this, TabSheetOrdemCompra, Q_OrdemCompra, [&](TQuery& q) {
        q.ParamByName(QStringLiteral("id_ordem_compra_gado")).AsFloat(id_ordem_compra);
    });
    struct TLimpaFlagsOrdem {
        bool& a;
        bool& b;
        ~TLimpaFlagsOrdem() { a = b = false; }
    } limpa{V_ValidaSigSifApuracaoFechamentoAbate, V_ExistGuiaRecolhimento};
    if (Q_OrdemCompra->IsEmpty()) {
        MessageDlg(kSemDocumentoNativo, mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    PreparaGrupoEdoc(QStringLiteral("nfe"));
    TQuery sigsif(kDataBase);
    for (const char* l : {"SELECT COUNT(*) QTDE FROM NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL, NORVA_PCP.SIGSIF_APURACAO_ABATE S,",
                          "       NORVA_PEC.LOTE_ABATE LA, NORVA_PEC.ACERTO_LOTE AL, NORVA_PEC.ACERTO A",
                          " WHERE S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE",
                          "   AND LA.ID_LOTE_ABATE = SL.ID_LOTE_ABATE AND TRUNC(S.DATA_ABATE) = TRUNC(LA.DATA_ABATE)",
                          "   AND AL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO",
                          "   AND A.ID_ORDEM_COMPRA_GADO = :ORDEM",
                          "   AND S.fechamento_data IS NOT NULL AND S.SITUACAO <> 'A'"})
        sigsif.SQL.Add(QString::fromLatin1(l));
    sigsif.ParamByName(QStringLiteral("ORDEM")).AsFloat(id_ordem_compra);
    sigsif.Open();
    V_ValidaSigSifApuracaoFechamentoAbate = sigsif.Fields[0].AsInteger() > 0;
    TQuery guia(kDataBase);
    guia.SQL.Add(QStringLiteral("SELECT NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR,"));
    guia.SQL.Add(QStringLiteral("       (SELECT COUNT(G.NUMERO_GUIA) FROM NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G"));
    guia.SQL.Add(QStringLiteral("         WHERE G.ID_ORDEM_COMPRA_GADO = :ORDEM) GUIAS"));
    guia.SQL.Add(QStringLiteral("  FROM NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P WHERE P.CODIGO_EMPRESA = :EMPRESA"));
    guia.ParamByName(QStringLiteral("ORDEM")).AsFloat(id_ordem_compra);
    guia.ParamByName(QStringLiteral("EMPRESA")).Value(Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    guia.Open();
    V_ExistGuiaRecolhimento = !guia.IsEmpty() && guia.Fields[0].AsInteger() == 1 && guia.Fields[1].AsInteger() > 0;
    ShowModal();
}

// ---------------------------------------------------------------- after open, scrolling, tabs

void TF_eDoc_Nativo::Q_NFeAfterOpen(TDataSet* DataSet)
{
    if (TField* f = DataSet->FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("#,0.00"));
}

void TF_eDoc_Nativo::Q_RomaneioAfterOpen(TDataSet* DataSet)
{
    if (TField* f = DataSet->FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("#,0.00"));
    if (TField* f = DataSet->FindField(QStringLiteral("PESO_BRUTO"))) f->DisplayFormat(QStringLiteral("#,0.000"));
    if (!DataSet->IsEmpty())
        v_sequencial_romaneio_selecionado = DataSet->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
}

void TF_eDoc_Nativo::Q_CteAfterOpen(TDataSet* DataSet)
{
    for (const char* c : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (TField* f = DataSet->FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral("#,0.00"));
}

void TF_eDoc_Nativo::Q_ViagemAfterOpen(TDataSet* DataSet)
{
    for (const char* c : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
        if (TField* f = DataSet->FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral("#,0.00"));
}

void TF_eDoc_Nativo::Q_NFSeAfterOpen(TDataSet* DataSet)
{
    if (TField* f = DataSet->FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("#,0.00"));
}

// The stub list's amounts, as on the other lists of invoices.
void TF_eDoc_Nativo::Q_CanhotosAfterOpen(TDataSet* DataSet)
{
    if (TField* f = DataSet->FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("#,0.00"));
}

void TF_eDoc_Nativo::Q_MDFeAfterOpen(TDataSet* DataSet)
{
    if (TField* f = DataSet->FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))) f->DisplayFormat(QStringLiteral("#,0.00"));
    if (TField* f = DataSet->FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC"))) f->DisplayFormat(QStringLiteral("#,0"));
}

void TF_eDoc_Nativo::Q_ParametrosAfterOpen(TDataSet* DataSet)
{
    Caminho_Logo = TextoDoCampoNativo(*DataSet, "arquivo_logo");
    Caminho_RTM = TextoDoCampoNativo(*DataSet, "arquivo_rtm");
    if (Caminho_RTM.isEmpty()) Caminho_RTM = spdNFe->DiretorioTemplates + QStringLiteral("Danfe\\retrato.rtm");
}

// A load list scrolled to: its trip (CT-e of its invoices) and its manifests, once per list.
void TF_eDoc_Nativo::Q_RomaneioAfterScroll(TDataSet* DataSet)
{
    if (DataSet->IsEmpty()) return;
    const int32_t romaneio = DataSet->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado && Q_VerificaFat_NFe_CTe->Active()) return;
    v_sequencial_romaneio_selecionado = romaneio;
    Q_VerificaFat_NFe_CTe->Close();
    Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(romaneio);
    Q_VerificaFat_NFe_CTe->Open();
    if (!Q_VerificaFat_NFe_CTe->IsEmpty() && !Q_VerificaFat_NFe_CTe->Fields[0].IsNull()) {
        v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->Fields[0].AsInteger();
        v_sequencial_romaneio_viagem = romaneio;
        habilitaEdoc_Nfe_Cte(romaneio);
    }
    Q_VerificaFatVia_MDFe->Close();
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(romaneio);
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("id_cte_viagem")).AsInteger(0);
    Q_VerificaFatVia_MDFe->Open();
    if (!Q_VerificaFatVia_MDFe->IsEmpty() && Q_VerificaFatVia_MDFe->Fields[0].AsInteger() > 0) habilitaEdocViagem(romaneio, 0);
}

void TF_eDoc_Nativo::Q_ViagemAfterScroll(TDataSet* DataSet)
{
    if (TabSheetRomaneio->TabVisible() || DataSet->IsEmpty()) return;
    TField* f = DataSet->FindField(QStringLiteral("ID_CTE_VIAGEM"));
    if (!f) return;
    const int32_t viagem = f->AsInteger();
    if (viagem == v_sequencial_viagem_selecionada) return;
    v_sequencial_viagem_selecionada = viagem;
    Q_VerificaFatVia_MDFe->Close();
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(0);
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("id_cte_viagem")).AsInteger(viagem);
    Q_VerificaFatVia_MDFe->Open();
    if (!Q_VerificaFatVia_MDFe->IsEmpty() && Q_VerificaFatVia_MDFe->Fields[0].AsInteger() > 0) habilitaEdocViagem(0, viagem);
}

void TF_eDoc_Nativo::habilitaEdoc_Nfe_Cte(int32_t sequencial_romaneio)
{
    Q_Viagem->Close();
    Q_Viagem->SQL.Text(Q_ViagemCteNfe->SQL.Text());
    Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(sequencial_romaneio);
    Q_Viagem->Open();
    if (!Q_Viagem->IsEmpty()) TabSheetViagem->TabVisible(true);
}

void TF_eDoc_Nativo::habilitaEdocViagem(int32_t sequencial_romaneio, int32_t id_cte_viagem)
{
    Q_MDFe->Close();
    Q_MDFe->SQL.Text(Q_MDFeRomaneioViagem->SQL.Text());
    Q_MDFe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(sequencial_romaneio);
    Q_MDFe->ParamByName(QStringLiteral("id_cte_viagem")).AsInteger(id_cte_viagem);
    Q_MDFe->Open();
    if (!Q_MDFe->IsEmpty()) TabSheetMDFe->TabVisible(true);
}

// The print caption at a column with "Preview" under it and "Imprime" 5 pixels to its
// right (under the caption when "Preview" is hidden).
void TF_eDoc_Nativo::PosicionaBotoesImpressao(const QString& legenda, int coluna)
{
    LblDanfeDacte->Caption(legenda);
    LblDanfeDacte->Left(coluna);
    btnPreview->Left(coluna);
    btnPreview->Top(LblDanfeDacte->Top() + 16);
    btnImprime->Top(btnPreview->Top());
    btnImprime->Left(btnPreview->Visible() ? btnPreview->Left() + btnPreview->Width() + 5 : coluna);
}

void TF_eDoc_Nativo::PageControl1Change(TObject*)
{
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetViagem) {
        if (v_sequencial_romaneio_viagem != 0) {
            Q_Viagem->Close();
            Q_Viagem->SQL.Text(Q_ViagemCteNfe->SQL.Text());
            Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        if (Q_Viagem->Active() && !Q_Viagem->IsEmpty()) {
            for (TControl* c : std::initializer_list<TControl*>{btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados})
                c->Visible(false);
            for (TControl* c : std::initializer_list<TControl*>{btnDocumentos, btnPreview, btnExporta, btnInutiliza}) c->Visible(true);
            PosicionaBotoesImpressao(QStringLiteral("DACTE"), 273);
            abrirParametros();
            carregarModosCTe();
            comboModo->ItemIndex(0);
            GroupBoxMotivoContingencia->Visible(spdCTe->ModoOperacao != TspdCTe::moNormal);
        }
    } else if (aba == TabSheetRomaneio) {
        for (TControl* c : std::initializer_list<TControl*>{btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview,
                                                           btnExporta, btnInutiliza})
            c->Visible(true);
        btnEncerra->Visible(false);
        BtnCertificados->Visible(false);
        PosicionaBotoesImpressao(QStringLiteral("DANFE"), 273);
        abrirParametros();
        carregarModosNFe();
        comboModo->ItemIndex(0);
        GroupBoxMotivoContingencia->Visible(spdNFe->ModoOperacao != TspdNFe::moNormal);
    } else if (aba == TabSheetMDFe) {
        Q_MDFe->Close();
        Q_MDFe->Open();
        for (TControl* c : std::initializer_list<TControl*>{btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso,
                                                           btnPreview, btnInutiliza, BtnCertificados})
            c->Visible(false);
        btnEncerra->Visible(true);
        btnExporta->Visible(true);
        PosicionaBotoesImpressao(QStringLiteral("DAMDFE"), 350);
        if (!Q_MDFe->IsEmpty()) {
            abrirParametros();
            CarregaMotivosContingencia(telaEdoc(), TextoDoCampoNativo(*Q_Parametros, "edoc_motivos_contingencia"));
            carregarModosMDFe();
            comboModo->ItemIndex(0);
            GroupBoxMotivoContingencia->Visible(spdMDFe->ModoOperacao != TspdMDFe::moNormal);
        }
    }
}

// ---------------------------------------------------------------- shared routines

TQuery* TF_eDoc_Nativo::retornaQueryDocumento()
{
    for (TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
        if (q->Active() && !q->IsEmpty()) return q;
    if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() && vIdentificador == kIdentificadorNotaEntrada)
        return Q_NotasDestinadas;
    return nullptr;
}

void TF_eDoc_Nativo::abrirParametros()
{
    TQuery* doc = retornaQueryDocumento();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
        .Value(doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant() : Variant());
    Q_Parametros->Open();
}

int TF_eDoc_Nativo::ParametroInteiro(const char* coluna, int padrao)
{
    if (!Q_Parametros->Active()) abrirParametros();
    return InteiroDoCampoNativo(*Q_Parametros, coluna, padrao);
}

void TF_eDoc_Nativo::habilitarBotoes(bool habilitar, bool excecao)
{
    for (TControl* b : std::initializer_list<TControl*>{btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia,
                                                       btnExporta, btnInutiliza, btnEncerra, btnAtualizaStatus,
                                                       btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                                                       btnObservacoesCompraGado, btnComprovante})
        b->Enabled(habilitar);
    if (excecao)
        for (TControl* b : std::initializer_list<TControl*>{btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                                                           btnObservacoesCompraGado, btnComprovante})
            b->Enabled(true);
}

bool TF_eDoc_Nativo::abaCTeAtiva() const
{
    return (TabSheetCTe->TabVisible() && TabSheetCTe->Showing()) || (TabSheetViagem->TabVisible() && TabSheetViagem->Showing())
           || PageControl1->ActivePage() == TabSheetCTe || PageControl1->ActivePage() == TabSheetViagem;
}

bool TF_eDoc_Nativo::abaNFSeAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }
bool TF_eDoc_Nativo::abaMDFeAtiva() const { return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe; }
bool TF_eDoc_Nativo::abaRomaneioAtiva() const
{
    return TabSheetRomaneio->TabVisible() && PageControl1->ActivePage() == TabSheetRomaneio;
}

TcxGridDBTableView* TF_eDoc_Nativo::gridAtiva(TcxGridDBTableView* grid)
{
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetNFe) return nullptr;
    if (aba == TabSheetOrdemCompra) return DBTVOrdemCompra;
    if (aba == TabSheetRomaneio) return DBTVRomaneio;
    return grid;
}

void TF_eDoc_Nativo::exibirLog(const QString& texto, TColor cor)
{
    RichProgresso->SelAttributes().Color(cor);
    RichProgresso->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    RichProgresso->Lines().Add(texto);
    if (RichProgresso->Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
    if (!texto.isEmpty() && CodigoPais() == kPaisAvisoNativo)
        MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r")
                       + texto,
                   mtWarning, TMsgDlgButtons(mbOK));
    Application->ProcessMessages();
}

void TF_eDoc_Nativo::exibirRetornoDocumento(const TRetornoManager& retorno, const QString& texto)
{
    const QString inicio = texto + QStringLiteral(": ") + retorno.numero_documento;
    const QString curta = inicio + QStringLiteral(" : ") + retorno.descricaoRetorno;
    const QString longa = inicio + QStringLiteral(" : Código ") + retorno.codigoRetorno.trimmed() + QStringLiteral("  ")
                          + retorno.descricaoRetorno;
    const QString modo = retorno.descricaoFormaEmissao;
    const bool contingencia = modo == QStringLiteral("FS-DA") || modo == QStringLiteral("DPEC") || modo == QStringLiteral("SCAN")
                              || modo == QStringLiteral("EPEC");
    const QString& s = retorno.situacao;
    if (s == QStringLiteral("C") || (s == QStringLiteral("P") && contingencia))
        exibirLog(curta, clGreen);
    else if (s == QStringLiteral("P") || s == QStringLiteral("D") || s == QStringLiteral("G"))
        exibirLog(longa, clRed);
    else if (s != QStringLiteral("A"))
        exibirLog(longa, clBlack);
    else
        exibirLog(curta, clGreen);
}

bool TF_eDoc_Nativo::validaExceptionSemRetornarExcecao(const QString& retorno) const
{
    return retorno.toUpper().contains(QStringLiteral("EXCEPTION"));
}

void TF_eDoc_Nativo::validaException(const QString& retorno)
{
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    QString resto = retorno;
    const int primeiro = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (primeiro >= 0) resto = resto.mid(primeiro + delimitador.size());
    const int segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    const QString nome = segundo >= 0 ? resto.left(segundo) : resto;
    const QString mensagem = segundo >= 0 ? resto.mid(segundo + delimitador.size()) : QString();
    throw Exception(nome + QStringLiteral(" ") + mensagem);
}

bool TF_eDoc_Nativo::verificarCertificadoVencido(const QString& texto)
{
    const int p = texto.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    if (p >= 0) {
        exibirPainelFalhaComunicacao(true, QStringLiteral("Atenção! ") + texto.mid(p, 43));
        return true;
    }
    exibirPainelFalhaComunicacao(false, QString());
    return false;
}

void TF_eDoc_Nativo::exibirPainelFalhaComunicacao(bool exibir, const QString& texto)
{
    if (texto.size() > 99) {
        MemoMensagemFalhaComunicacao->Alignment(taLeftJustify);
        MemoMensagemFalhaComunicacao->Font().Size(8);
        MemoMensagemFalhaComunicacao->Font().Style(0u);
        MemoMensagemFalhaComunicacao->Text(texto);
    } else {
        MemoMensagemFalhaComunicacao->Alignment(taCenter);
        MemoMensagemFalhaComunicacao->Font().Size(12);
        MemoMensagemFalhaComunicacao->Font().Style(static_cast<TFontStyles>(fsBold));
        MemoMensagemFalhaComunicacao->Text(QStringLiteral("\r\n\r\n") + texto);
    }
    pnlStatusComunicacaoManager->Visible(exibir);
    habilitarBotoes(!exibir, pnlStatusComunicacaoManager->Visible());
    GroupBoxProgresso->Visible(!pnlStatusComunicacaoManager->Visible());
    GroupBoxEdoc->Visible(!pnlStatusComunicacaoManager->Visible());
}

void TF_eDoc_Nativo::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->Caption(QString());
    try {
        TDateTime validade;
        bool temData = false;
        if (tipo == QStringLiteral("nfe")) { validade = spdNFe->VencimentoCertificado(); temData = true; }
        else if (tipo == QStringLiteral("cte")) { validade = spdCTe->VencimentoCertificado(); temData = true; }
        else if (tipo == QStringLiteral("mdfe")) { validade = spdMDFe->VencimentoCertificado(); temData = true; }
        if (!temData || validade.value == 0) {
            lblInfoCertificado->Caption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->Caption(DateToStr(validade));
        TQuery dias(kDataBase);
        dias.SQL.Add(QStringLiteral("SELECT TRUNC(:VALIDADE) - TRUNC(SYSDATE) DIAS FROM DUAL"));
        dias.ParamByName(QStringLiteral("VALIDADE")).AsDateTime(validade);
        dias.Open();
        const int n = dias.Fields[0].AsInteger();
        const int aviso = ParametroInteiro("qtd_dias_notificacao", 50);
        QString texto;
        if (n < 0) texto = QStringLiteral("O Certificado Digital expirou!");
        else if (n == 0) texto = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (n < aviso) texto = QStringLiteral("Faltam ") + QString::number(n) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
        lblInfoCertificado->Caption(texto);
        lblInfoDataCertificado->Font().Color(texto.isEmpty() ? clBlack : clRed);
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!\r")
                       + ExceptionText(e),
                   mtError, TMsgDlgButtons(mbOK));
    }
}

TDateTime TF_eDoc_Nativo::ServerDate()
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.Fields[0].AsDateTime();
}

TDateTime TF_eDoc_Nativo::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// The block commits the row itself, with whatever the caller has open.
void TF_eDoc_Nativo::Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs)
{
    RegistraLogRetornoEdoc(form, action, obs, TConfirmacaoLogEdoc::NoBloco);
}

void TF_eDoc_Nativo::atualizarSelecaoMDFe(const std::vector<double>& mdfes)
{
    try {
        TQuery* doc = retornaQueryDocumento();
        if (!doc) return;
        doc->Close();
        doc->Open();
        TDatabase& db = doc->Database();
        if (db.InTransaction()) db.Rollback();
        for (double id : mdfes) {
            try {
                if (!doc->Locate(QStringLiteral("ID_MDFE"), Variant(id))) break;
                doc->Edit();
                doc->FieldByName(QStringLiteral("SEL")).AsInteger(1);
                doc->Post();
            } catch (const std::exception&) {
                break;
            }
        }
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clBlack);
    }
}

// ---------------------------------------------------------------- selection

// modo: marks of every row set to `marca`, or inverted; limite > 0 marks only that many
// first rows of the view (the others are set to 0 first).
void TF_eDoc_Nativo::MarcaLinhas(TQuery& q, TcxGridDBTableView& view, const QString& chave, int marca, bool inverter, int limite)
{
    if (!inverter) {
        q.Close();
        q.Open();
    }
    MarcaLinhasGradeEdoc(q, view, chave, marca, inverter, limite);
}

void TF_eDoc_Nativo::marcarOrdemCompra(int marca) { MarcaLinhas(*Q_OrdemCompra, *DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), marca, false); }
void TF_eDoc_Nativo::marcarViagem(int marca) { MarcaLinhas(*Q_Viagem, *cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), marca, false); }
void TF_eDoc_Nativo::marcarCTe(int marca) { MarcaLinhas(*Q_Cte, *cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), marca, false); }
void TF_eDoc_Nativo::marcarMDFe(int marca) { MarcaLinhas(*Q_MDFe, *cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE"), marca, false); }
void TF_eDoc_Nativo::inverterOrdemCompra() { MarcaLinhas(*Q_OrdemCompra, *DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), 0, true); }
void TF_eDoc_Nativo::inverterRomaneio() { MarcaLinhas(*Q_Romaneio, *DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), 0, true); }
void TF_eDoc_Nativo::inverterViagem() { MarcaLinhas(*Q_Viagem, *cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), 0, true); }
void TF_eDoc_Nativo::inverterCTe() { MarcaLinhas(*Q_Cte, *cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), 0, true); }
void TF_eDoc_Nativo::inverterMDFe() { MarcaLinhas(*Q_MDFe, *cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE"), 0, true); }

void TF_eDoc_Nativo::marcarRomaneio(int marca)
{
    int limite = -1;
    if (marca == 1) {
        Q_Romaneio->Close();
        Q_Romaneio->Open();
        DBTVRomaneio->DataController.Groups.FullExpand();
        int linhas = 0;
        for (int i = 0; i < DBTVRomaneio->ViewData.RowCount(); ++i) linhas += DBTVRomaneio->ViewData.Rows(i)->IsData();
        if (linhas > kLimiteSelecaoRomaneioNativo) {
            MessageDialogRequest r;
            r.Text = QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?");
            r.Caption = QStringLiteral("Atenção");
            r.Type = mtConfirmation;
            r.Buttons = mbYesNo;
            if (MessageDialog(r) == mrYes) limite = kLimiteSelecaoRomaneioNativo;
        }
    }
    MarcaLinhas(*Q_Romaneio, *DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), marca, false, limite);
}

void TF_eDoc_Nativo::b_SelecionarTodosClick(TObject*) { marcarAbaVisivel(1); }

void TF_eDoc_Nativo::b_DesmarcarTodosClick(TObject*) { marcarAbaVisivel(0); }

void TF_eDoc_Nativo::marcarAbaVisivel(int marca)
{
    if (TabSheetOrdemCompra->TabVisible()) marcarOrdemCompra(marca);
    else if (TabSheetRomaneio->TabVisible()) marcarRomaneio(marca);
    else if (TabSheetViagem->TabVisible()) marcarViagem(marca);
    else if (TabSheetCTe->TabVisible()) marcarCTe(marca);
    else if (TabSheetMDFe->TabVisible()) marcarMDFe(marca);
}

void TF_eDoc_Nativo::b_InverterSelecaoClick(TObject*)
{
    if (TabSheetOrdemCompra->TabVisible()) inverterOrdemCompra();
    else if (TabSheetRomaneio->TabVisible()) inverterRomaneio();
    else if (TabSheetViagem->TabVisible()) inverterViagem();
    else if (TabSheetCTe->TabVisible()) inverterCTe();
    else if (TabSheetMDFe->TabVisible()) inverterMDFe();
}

// The ids of the rows the view shows ticked ("1" in the check column), as numbers.
std::vector<Variant> TF_eDoc_Nativo::LinhasMarcadas(TcxGridDBTableView& view, const QString& chave)
{
    std::vector<Variant> ids;
    TcxGridColumn* sel = view.GetColumnByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* col = view.GetColumnByFieldName(chave);
    if (!sel || !col) return ids;
    view.DataController.Groups.FullExpand();
    for (int i = 0; i < view.ViewData.RowCount(); ++i) {
        TcxGridRecord* r = view.ViewData.Rows(i);
        if (!r->IsData()) continue;
        const Variant marca = r->Values(sel->Index());
        if (!marca.IsNullOrEmpty() && marca.ToString() == QStringLiteral("1")) ids.push_back(Variant(r->Values(col->Index()).ToDouble()));
    }
    return ids;
}

void TF_eDoc_Nativo::GuardaSelecao(const std::vector<Variant>& ids, int chave)
{
    for (const Variant& id : ids) InsereClausulaIn(chave, id);
}

void TF_eDoc_Nativo::ReabreSelecao(TQuery& q)
{
    q.Close();
    q.Open();
}

void TF_eDoc_Nativo::selecionarNFeOrdemCompra() { GuardaSelecao(LinhasMarcadas(*DBTVOrdemCompra, QStringLiteral("ID_NOTA_FISCAL")), 1); }

void TF_eDoc_Nativo::selecionarNFeRomaneio()
{
    V_QtdeReentradaSelecionado = 0;
    TcxGridColumn* sel = DBTVRomaneio->GetColumnByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* reentrega = DBTVRomaneio->GetColumnByFieldName(QStringLiteral("REENTREGA"));
    for (int i = 0; sel && reentrega && i < DBTVRomaneio->ViewData.RowCount(); ++i) {
        TcxGridRecord* r = DBTVRomaneio->ViewData.Rows(i);
        if (r->IsData() && r->Values(sel->Index()).ToString() == QStringLiteral("1")
            && r->Values(reentrega->Index()).ToString() == QStringLiteral("Sim"))
            ++V_QtdeReentradaSelecionado;
    }
    GuardaSelecao(LinhasMarcadas(*DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL")), 1);
}

TQuery* TF_eDoc_Nativo::selecionarNFe()
{
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetNFe && Q_NFe->Active() && !Q_NFe->IsEmpty()) {
        InsereClausulaIn(1, Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant());
    } else if (aba == TabSheetNFSe && Q_NFSe->Active() && !Q_NFSe->IsEmpty()) {
        InsereClausulaIn(1, Q_NFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant());
        InsereClausulaIn(10, Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsVariant());
    } else if (aba == TabSheetOrdemCompra) {
        selecionarNFeOrdemCompra();
    } else if (aba == TabSheetRomaneio) {
        selecionarNFeRomaneio();
    }
    ReabreSelecao(*Q_NFeSelecionada);
    return Q_NFeSelecionada;
}

TQuery* TF_eDoc_Nativo::selecionarCTe()
{
    LimpaClausulaIn(1);
    GuardaSelecao(LinhasMarcadas(TabSheetCTe->TabVisible() ? *cxGridDBTCTeAvulso : *cxGridDBTViagem, QStringLiteral("ID_CTE")), 1);
    ReabreSelecao(*Q_CTeSelecionado);
    return Q_CTeSelecionado;
}

TQuery* TF_eDoc_Nativo::selecionarMDFe()
{
    LimpaClausulaIn(1);
    GuardaSelecao(LinhasMarcadas(*cxGridDBTVMDFe, QStringLiteral("ID_MDFE")), 1);
    ReabreSelecao(*Q_MDFeSelecionado);
    return Q_MDFeSelecionado;
}

// ---------------------------------------------------------------- access key

void TF_eDoc_Nativo::DBText4Click(TObject*)
{
    const QPoint p = QCursor::pos();
    ppChaveAcesso->Popup(p.x(), p.y());
}

void TF_eDoc_Nativo::CopiarChaveAcesso1Click(TObject*)
{
    const bool dfe = PageControl1->ActivePage() == TabSheetDFe;
    const QString chave = dfe ? TextoDoCampoNativo(*Q_NotasDestinadas, "chave_acesso_nfe") : TextoDoCampoNativo(*Q_NFe, "CHAVE_ACESSO");
    QGuiApplication::clipboard()->setText(chave);
}

// ---------------------------------------------------------------- timers

void TF_eDoc_Nativo::TimerAtualizaStatusTimer(TObject*)
{
    btnAtualizaStatus->Enabled(true);
    TimerAtualizaStatus->Enabled(false);
}

void TF_eDoc_Nativo::TimerStandByTimer(TObject*) { TrataIndicadoresContingencia(retornaFormaEmissaoNFe()); }

// The NF-e's TX2 text: the tag queries of the screen (their column names are the TX2
// field names, the last column the row's key) and the order in which their rows become
// groups; the payment groups; the storage of the text in the invoice.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "edoc/common/U_eDocTX2NFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Clock.h"
#include "platform/core/Compress.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QCryptographicHash>

void TF_eDoc::CriaConsultasEnvioNFe()
{
    auto consulta = [this](TQuery*& q, const char* nome, std::initializer_list<const char*> l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_NFeSelecionada, "Q_NFeSelecionada",
             {"SELECT NF.ID_NOTA_FISCAL id_nota_fiscal, NF.CODIGO_EMPRESA, NF.SERIE serie, NF.NUMERO_DOCUMENTO numero_documento,",
              "       NF.SITUACAO situacao, NF.CHAVE_ACESSO chave_acesso, NF.FORMA_EMISSAO forma_emissao,",
              "       NF.TIPO_DOCUMENTO tipo_documento, NF.ID_ENTIDADE_DEST id_entidade_dest, D.NOME nome_dest,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) descricao_situacao,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) descricao_forma_emissao,",
              "       E.CIDADE cidade_empresa, NVL(P.NFE_TARJA_CANCELADA, 0) nfe_tarja_cancelada,",
              // The issuing company as the certificates and guides print it.
              "       E.RAZAO_SOCIAL nome_empresa, E.CIDADE || ' - ' || E.UF cidade,",
              "       NVL(P.IMPRIME_DOCUMENTO_PDF, 0) imprime_documento_pdf,",
              "       DECODE(NVL(PE.REENTREGA, 0), 1, 'Sim', 'Não') Reentrega, NF.SEQUENCIAL_PEDIDO sequencial_pedido,",
              // The boletos after a send are issued again when the first invoice has its line already.
              "       NF.LINHA_DIGITAVEL linha_digitavel,",
              // What the cancellation dialog reads and keeps per document (the last four
              // are its work values, in memory only).
              "       NF.SEQUENCIAL_NOTA sequencial_nota,",
              "       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ITEM_PEDIDO IP",
              "         WHERE NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
              "           AND IP.MODO_EMBARQUE = 'L') qtd_itens_leitor,",
              "       0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA.CLAUSULA_IN CI, NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P,",
              "       NORVA_VEN.PARAMETROS PV, NORVA_VEN.ENTIDADE D, NORVA_VEN.PEDIDO PE",
              " WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.NUMERO",
              "   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND P.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
              "   AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
              "   AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND PE.SEQUENCIAL_PEDIDO(+) = NF.SEQUENCIAL_PEDIDO",
              " ORDER BY NF.NUMERO_DOCUMENTO"});
    consulta(Q_Observacoes, "Q_Observacoes",
             {"SELECT 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_ENTRADA NE",
              " WHERE NE.ID_NOTA_FISCAL = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'ns' TIPO, NS.OBSERVACOES_CORPO OBSERVACOES, NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS",
              " WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS OBSERVACOES, C.ID_CTE ID_NOTA_FISCAL FROM NORVA_FIS.CTE C",
              " WHERE C.ID_CTE = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_NOTA_FISCAL FROM NORVA_FIS.MDFE M",
              " WHERE M.ID_MDFE = :id_nota_fiscal"});
    // The selection takes the numbers the lot gives its rows in memory only.
    Q_NFeSelecionada->CachedUpdates(true);
    // The remark is edited in memory; the remarks form writes it with its own statements.
    Q_Observacoes->CachedUpdates(true);
    DS_Observacoes = NovaFonteNomeada(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);

    CriaConsultasComunsTX2NFe(this, false);
    consulta(Q_email, "Q_email",
             {"SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE",
              " WHERE EE.ID_ENTIDADE = :ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' ORDER BY EE.ID_ENTIDADE_EMAIL"});
}

// ---------------------------------------------------------------- small look-ups

QString TF_eDoc::modeloDocumentoNota(double idNota) { return ModeloDocumentoNFe(idNota); }

int TF_eDoc::tipoDocumentoNota(double idNota) { return TipoDocumentoNFe(idNota); }

QString TF_eDoc::buscarCNPJIntermediadorNFe(double idNota) { return CampoCategoriaNFe(idNota, "CNPJ_INTERMEDIADOR"); }
QString TF_eDoc::buscarPerfilIntermediadorNFe(double idNota) { return CampoCategoriaNFe(idNota, "IDENTIFICACAO_PERFIL"); }

QString TF_eDoc::letraAmbiente() const { return LetraAmbienteEdoc(lblAmbiente->Caption()); }

// The published rule of the responsible technician: Base64 of the SHA-1 of the CSRT
// followed by the access key. The CSRT is a secret of the installation, never logged.
QString TF_eDoc::hashCSRTNFe(const QString& chave) { return hashCSRTResponsavelTecnico(chave); }

// ---------------------------------------------------------------- the NF-e's TX2

namespace {

QString TipoPessoaEmpresaNFe(TQuery& parametrosVendas)
{
    TField* f = parametrosVendas.Active() && !parametrosVendas.IsEmpty() ? parametrosVendas.FindField(QStringLiteral("TIPO_PESSOA"))
                                                                         : nullptr;
    return f ? f->AsString() : QString();
}

QStringList EmailsFaturamentoNFe(const QString& sql, double chave)
{
    QStringList enderecos;
    TQuery q(kDataBase);
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("ID")).AsFloat(chave);
    q.Open();
    for (; !q.Eof(); q.Next())
        if (!q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed().isEmpty())
            enderecos << q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    return enderecos;
}

// The manager's payment groups: every card row checked, the intermediary's group opened
// before the card rows are known, the environment named by its letter.
TOpcoesPagamentoTX2NFe OpcoesPagamentoManagerTX2NFe(const QString& ambiente)
{
    TOpcoesPagamentoTX2NFe p;
    p.ambiente = ambiente;
    p.nomeAmbiente = p.ambiente == QStringLiteral("H") ? QStringLiteral("Homologação") : QStringLiteral("Produção");
    p.todosOsCartoes = true;
    p.abreIntermediadorSemCartao = true;
    return p;
}

} // namespace

void TF_eDoc::enderecosEmailFaturamento(double id, QStringList& destinatario, QStringList& transportadora)
{
    destinatario = EmailsFaturamentoNFe(
        QStringLiteral("SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF"
                       " WHERE NF.ID_NOTA_FISCAL = :ID AND EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"
                       " ORDER BY EE.ID_ENTIDADE_EMAIL"),
        id);
    transportadora = EmailsFaturamentoNFe(
        QStringLiteral("SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"
                       " WHERE NF.ID_NOTA_FISCAL = :ID AND T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"
                       "   AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' ORDER BY EE.ID_ENTIDADE_EMAIL"),
        id);
}

void TF_eDoc::gerarTX2NFe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    TOpcoesTX2NFe o;
    o.ambiente = letraAmbiente();
    o.impressora = impressoraPreferenciaTX2();
    o.naoEnviaTransp = NaoEnviaTranspIntermunicipalNFe(id);
    // The technician's hash goes only with a CSRT, the company's flag (envia_hash_resp_tecnico)
    // and the note in force.
    if (parametroInteiro("ENVIA_HASH_RESP_TECNICO") == 1) o.hashCSRT = HashCSRTVigenteNFe(id, o.ambiente);
    o.ambienteCobranca = [this](TParam& p) { p.AsInteger(parametroInteiro("IDENTIFICACAO_AMBIENTE_NFE")); };
    TTelaEdoc tela = telaEdoc();
    o.validaCabecalho = [this, id, &tela](TQuery& cabecalho) {
        if (cabecalho.FieldByName(QStringLiteral("tpNF_B11")).AsString() == QStringLiteral("0")) ValidaCategoriaEntradaTX2NFe(tela, id);
        if (TipoPessoaEmpresaNFe(*Q_ParametrosVendas) == QStringLiteral("F"))
            validaSerieProdutorRural(cabecalho.FieldByName(QStringLiteral("serie_B07")).AsInteger(), true);
    };
    o.enderecosEmail = [this](double idNota, QStringList& destinatario, QStringList& transportadora, QString& numero) {
        TField* n = Q_TagsNFe->FindField(QStringLiteral("nNF_B08"));
        numero = n ? n->AsString() : QString();
        enderecosEmailFaturamento(idNota, destinatario, transportadora);
    };
    o.gravacao = &kGravacaoTX2NFeManager;
    o.creditoPresumidoComDI = true;
    o.pagamento = [this] { return OpcoesPagamentoManagerTX2NFe(letraAmbiente()); };
    MontaTX2NFe(tela, *this, o, nfe);
}

// ---------------------------------------------------------------- payment groups

void TF_eDoc::gerarPagamentoTX2NFe(QStringList& tx2, double idNota)
{
    TTelaEdoc tela = telaEdoc();
    MontaPagamentoTX2NFe(tela, *this, OpcoesPagamentoManagerTX2NFe(letraAmbiente()), tx2, idNota);
}

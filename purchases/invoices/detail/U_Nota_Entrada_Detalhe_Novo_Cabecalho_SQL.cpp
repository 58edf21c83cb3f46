// The statements of the detail window's header areas. Each carries the window's change tag.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"

namespace NotaEntradaCabecalhoSQL {

// ---- partner ------------------------------------------------------------------------------

QString FornecedorPorCodigoOuCnpj()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, CGC, UF, ID_ENTIDADE\n"
        "  FROM NORVA_MAT.FORNECEDOR\n"
        " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR CGC = :CGC_FORNECEDOR");
}

QString FornecedorPaisEntidade()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ P.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(PR.ID_PROPRIEDADE_RURAL) PROPRIEDADE_RURAL\n"
        "  FROM NORVA_MAT.FORNECEDOR F\n"
        " INNER JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        " GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE");
}

QString FornecedoresDoCnpj()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ codigo_fornecedor \"Código\", razao_social \"Razão Social\", endereco \"Endereço\", uf \"UF\"\n"
        "  FROM NORVA_MAT.FORNECEDOR\n"
        " WHERE cgc = :CGC");
}

QString FornecedorNomeUF()
{
    return QStringLiteral("SELECT /*PRG #1754*/ razao_social, uf FROM NORVA_MAT.FORNECEDOR WHERE codigo_fornecedor = :CODIGO_FORNECEDOR");
}

QString ClientePorCodigoOuCnpj()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ codigo_cliente, Razao_Social, UF, cgc, id_entidade\n"
        "  FROM NORVA_FIN.CLIENTE\n"
        " WHERE CODIGO_CLIENTE = :codigo_cliente OR CGC = :CGC_CLIENTE");
}

QString UFPropriedade()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ c.uf, p.DESCRICAO\n"
        "  FROM NORVA_VEN.V_PROPRIEDADE_RURAL p\n"
        "  LEFT JOIN NORVA_FIN.CEP cep ON p.CEP = cep.cep\n"
        "  LEFT JOIN NORVA_FIN.CIDADE c ON cep.codigo_cidade = c.id_cidade\n"
        " WHERE p.id_propriedade_rural = :id_propriedade_rural");
}

QString PropriedadeCliente()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ p.id_propriedade_rural\n"
        "  FROM NORVA_VEN.V_PROPRIEDADE_RURAL p\n"
        "  JOIN NORVA_FIN.CLIENTE c ON c.id_entidade = p.id_entidade\n"
        " WHERE c.codigo_cliente = :codigo_cliente");
}

QString PesquisaFornecedor()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\", F.NOME_FANTASIA \"Fantasia\"\n"
        "  FROM NORVA_MAT.FORNECEDOR F\n"
        "  JOIN NORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE");
}

QString PesquisaCliente()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\", C.NOME_FANTAZIA \"Fantasia\"\n"
        "  FROM NORVA_FIN.CLIENTE C\n"
        "  JOIN NORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE");
}

namespace {
QString PesquisaPropriedade(const char* parceiro)
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ p.id_propriedade_rural \"Código\", p.Inscricao_Produtor \"Inscrição\", p.Descricao \"Nome\",\n"
               "       cep.logradouro \"Endereço\"\n"
               "  FROM NORVA_VEN.V_PROPRIEDADE_RURAL p\n"
               "  JOIN %1 ON x.id_entidade = p.id_entidade\n"
               "  LEFT JOIN NORVA_FIN.CEP cep ON cep.cep = p.cep\n"
               " WHERE x.%2 = :CODIGO")
        .arg(QLatin1String(parceiro) == QLatin1String("F") ? QStringLiteral("NORVA_MAT.FORNECEDOR x") : QStringLiteral("NORVA_FIN.CLIENTE x"),
             QLatin1String(parceiro) == QLatin1String("F") ? QStringLiteral("codigo_fornecedor") : QStringLiteral("codigo_cliente"));
}
} // namespace

QString PesquisaPropriedadeFornecedor() { return PesquisaPropriedade("F"); }
QString PesquisaPropriedadeCliente() { return PesquisaPropriedade("C"); }

// ---- document identification ------------------------------------------------------------

QString Empresa()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS\n"
        "  FROM NORVA_FIS.EMPRESA E\n"
        "  JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
}

QString PesquisaEmpresa()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\"\n"
        "  FROM NORVA_FIS.EMPRESA\n"
        " WHERE NORVA.PERMISSAO_EMPRESA(codigo_empresa) = 1");
}

QString Modelo()
{
    return QStringLiteral("SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM NORVA_FIS.MODELO_DOCUMENTO_EFD WHERE codigo = :CODIGO");
}

// The typed series formatted by the model's own format, as the default series is.
QString SerieFormatada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ LTRIM(TO_CHAR(TO_NUMBER(:SERIE), EF.FORMATO_SERIE)) SERIE_FORMATADA\n"
        "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD EF\n"
        " WHERE EF.CODIGO = :CODIGO");
}

QString ConsultaChaveAcessoSefaz()
{
    return QStringLiteral(
        "select /*PRG #1754*/ nvl(consulta_chave_acesso_sefaz,0)consulta_chave_acesso_sefaz\n"
        "  from norva_mat.nota_entrada_parametros\n"
        " where codigo_empresa = :codigo_empresa");
}

QString PesquisaMoeda()
{
    return QStringLiteral("SELECT /*PRG #1754*/ descricao \"Descrição\", codigo_indice \"Código\" FROM NORVA_FIN.INDICE");
}

QString PesquisaSolicitante()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ f.nome \"Nome\", f.codigo_funcionario \"Código\"\n"
        "  FROM NORVA_RH.FUNCIONARIO f\n"
        "  JOIN NORVA_VEN.V_ENTIDADE e ON e.id_entidade = f.id_entidade\n"
        " WHERE f.nome like :wordsearch");
}

// ---- transport ----------------------------------------------------------------------------

QString ModalidadeFrete()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.CODIGO_MODALIDADE_FRETE,\n"
        "       SUBSTR(TO_CHAR(N.CODIGO_MODALIDADE_FRETE)||' - '||N.DESCRICAO,1,120) DESCRICAO,\n"
        "       DECODE(N.CODIGO_MODALIDADE_FRETE,0,'C',1,'F',TO_CHAR(N.CODIGO_MODALIDADE_FRETE)) CODIGO\n"
        "  FROM NORVA_FIS.MODALIDADE_FRETE_NFE N\n"
        " WHERE (N.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
        "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
        " ORDER BY N.CODIGO_MODALIDADE_FRETE");
}

// The category's transport modality comes with its code, which the modality edit holds.
QString ModalidadeTransporteCategoria()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ c.sequencial_categoria_entrada, c.tipo_frete, c.id_modalidade_transporte,\n"
        "       m.codigo_modalidade_transporte\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA c\n"
        "  LEFT JOIN NORVA_MAT.MODALIDADE_TRANSPORTE m ON m.id_modalidade_transporte = c.id_modalidade_transporte\n"
        " WHERE c.sequencial_categoria_entrada = :sequencial_categoria_entrada\n"
        "   AND (c.tipo_frete IS NOT NULL OR c.id_modalidade_transporte IS NOT NULL)");
}

QString TransportadoraDaEntidade()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ t.sequencial_transportadora, t.razao_social, t.id_entidade\n"
        "  FROM NORVA_VEN.ENTIDADE e, NORVA_VEN.TRANSPORTADORA t\n"
        " WHERE t.id_entidade = e.id_entidade\n"
        "   AND e.id_entidade = :id_entidade");
}

QString Transportadora()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ PLACA_VEICULO, UF_PLACA, Razao_Social, id_entidade\n"
        "  FROM NORVA_VEN.Transportadora\n"
        " WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
}

QString ModalidadeTransporte()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ id_modalidade_transporte, descricao_modalidade_transp, utiliza_placa\n"
        "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE\n"
        " WHERE codigo_modalidade_transporte = :codigo_modalidade_transporte");
}

QString PesquisaTransportadora()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ Razao_Social \"Razão Social\", Sequencial_Transportadora \"Código\"\n"
        "  FROM NORVA_VEN.Transportadora\n"
        " WHERE razao_social like :wordsearch");
}

QString PesquisaModalidadeTransporte()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ codigo_modalidade_transporte \"Código\", descricao_modalidade_transp \"Descrição\"\n"
        "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE\n"
        " WHERE descricao_modalidade_transp like :wordsearch");
}

QString PesquisaCidade()
{
    return QStringLiteral("SELECT /*PRG #1754*/ id_cidade \"Código\", Descricao \"Cidade\", UF FROM NORVA_FIN.CIDADE");
}

// ---- accounting and energy ----------------------------------------------------------------

QString PesquisaEmpenho()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ * FROM (SELECT descricao \"Descrição\", Codigo_Empenho \"Código\"\n"
        "                               FROM NORVA_GER.EMPENHO\n"
        "                              WHERE ativo = 1 AND tipo_empenho_financeiro = 1) X");
}

// Under the unified chart only the leaf accounts of the company or of the companies it is a
// branch of.
QString PesquisaEmpenhoContaUnificada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ X.* FROM (SELECT descricao \"Descrição\", Codigo_Empenho \"Código\"\n"
        "                                 FROM NORVA_GER.EMPENHO\n"
        "                                WHERE ativo = 1 AND tipo_empenho_financeiro = 1) X\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL cc ON x.\"Código\" = cc.conta\n"
        " WHERE (cc.codigo_empresa = :codigo_empresa\n"
        "        OR cc.codigo_empresa IN (SELECT fi.codigo_empresa FROM NORVA_FIS.FILIAL fi\n"
        "                                  WHERE fi.codigo_empresa_filial = :codigo_empresa))\n"
        "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(cc.codigo_conta_contabil) = 0");
}

QString Empenho()
{
    return QStringLiteral("SELECT /*PRG #1754*/ ativo, tipo_empenho_financeiro FROM NORVA_GER.EMPENHO WHERE codigo_empenho = :codigo_empenho");
}

QString PesquisaObjetoCusto()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ descricao \"Descrição\", Codigo_Objeto_Custo \"Código\"\n"
        "  FROM NORVA_GER.OBJETO_CUSTO\n"
        " WHERE Ativo = 1");
}

QString PesquisaObjetoCustoDaConta()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ o.descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\"\n"
        "  FROM NORVA_GER.OBJETO_CUSTO o\n"
        " WHERE o.Ativo = 1\n"
        "   AND o.codigo_objeto_custo IN (SELECT co.codigo_objeto_custo FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
        "                                  WHERE co.codigo_conta_contabil = :codigo_conta_contabil)");
}

QString ObjetoCustoAtivo()
{
    return QStringLiteral("SELECT /*PRG #1754*/ ativo FROM NORVA_GER.OBJETO_CUSTO WHERE codigo_objeto_custo = :codigo_objeto_custo");
}

QString TipoLigacao() { return QStringLiteral("SELECT /*PRG #1754*/ * FROM NORVA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO"); }
QString GrupoTensao() { return QStringLiteral("SELECT /*PRG #1754*/ * FROM NORVA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO"); }

QString EnergiaEmpresa()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// ---- contract instalment and closings ----------------------------------------------------
// A record serves one invoice: another invoice (another key) holding it takes it away.

namespace {
const char* const kComissaoVendaLivre =
    "NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "                    WHERE NE.ID_CONTA_CORRENTE_AGENTE = cca.id_conta_corrente_agente\n"
    "                      AND NE.SEQUENCIAL_NOTA_ENTRADA <> NVL(:SEQUENCIAL_NOTA_ENTRADA, 0))";
const char* const kFechamentoEntidadeLivre =
    "NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "                    WHERE NE.ID_CONTA_CORRENTE_ENTIDADE = cce.id_conta_corrente_entidade\n"
    "                      AND NE.SEQUENCIAL_NOTA_ENTRADA <> NVL(:SEQUENCIAL_NOTA_ENTRADA, 0))";
} // namespace

QString PesquisaComissaoVenda()
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ r.codigo_representante \"Código Representante\", r.nome_fantasia \"Nome Fantasia\",\n"
               "       cca.valor \"Valor\", cca.id_conta_corrente_agente \"Código Fechamento Comissão\"\n"
               "  FROM NORVA_FIN.CONTA_CORRENTE_AGENTE cca, NORVA_FIN.REPRESENTANTE r, NORVA_MAT.FORNECEDOR f\n"
               " WHERE cca.codigo_representante = r.codigo_representante\n"
               "   AND f.id_entidade = r.id_entidade\n"
               "   AND f.codigo_fornecedor = :CODIGO_FORNECEDOR\n"
               "   AND cca.data_criacao >= (SELECT TRUNC(cn.inicio_fechamento_comissao) FROM NORVA.CONFIG_NORVA cn)\n"
               "   AND cca.id_historico_calculo_comissao IS NOT NULL\n"
               "   AND %1")
        .arg(QLatin1String(kComissaoVendaLivre));
}

QString ComissaoVenda()
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ cca.id_conta_corrente_agente \"Código Fechamento Comissão\",\n"
               "       r.codigo_representante \"Código Representante\", r.nome_fantasia \"Nome Fantasia\", f.codigo_fornecedor\n"
               "  FROM NORVA_FIN.CONTA_CORRENTE_AGENTE cca, NORVA_FIN.REPRESENTANTE r, NORVA_MAT.FORNECEDOR f\n"
               " WHERE cca.codigo_representante = r.codigo_representante\n"
               "   AND f.id_entidade = r.id_entidade\n"
               "   AND cca.data_criacao >= (SELECT cn.inicio_fechamento_comissao FROM NORVA.CONFIG_NORVA cn)\n"
               "   AND cca.id_historico_calculo_comissao IS NOT NULL\n"
               "   AND %1\n"
               "   AND cca.id_conta_corrente_agente = :ID_CONTA_CORRENTE_AGENTE")
        .arg(QLatin1String(kComissaoVendaLivre));
}

namespace {
QString FechamentoEntidadeBase(bool pesquisa)
{
    return QStringLiteral(
               "  FROM NORVA_VEN.CONTA_CORRENTE_ENTIDADE cce\n"
               "  JOIN NORVA_VEN.ENTIDADE e ON e.id_entidade = cce.id_entidade\n"
               "  JOIN NORVA_MAT.FORNECEDOR f ON f.id_entidade = e.id_entidade\n"
               "  JOIN NORVA_FIN.ESPECIE_COMISSAO ec ON ec.id_especie_comissao = cce.id_especie_comissao\n"
               " WHERE cce.tipo = :TIPO\n"
               "   AND ec.gerar_titulo = 0\n"
               "   AND cce.sequencial_titulo_pagar IS NULL\n"
               "   AND cce.data_criacao >= (SELECT %1 FROM NORVA.CONFIG_NORVA cn)\n"
               "   AND (cce.id_historico_comissao_entidade IS NOT NULL OR cce.origem = 'E')\n"
               "   AND %2\n")
        .arg(pesquisa ? QStringLiteral("TRUNC(cn.ini_fechamento_comissao_compra)") : QStringLiteral("cn.ini_fechamento_comissao_compra"),
             QLatin1String(kFechamentoEntidadeLivre));
}
} // namespace

QString PesquisaFechamentoEntidade()
{
    return QStringLiteral("SELECT /*PRG #1754*/ e.id_entidade \"Código Entidade\", e.nome_fantasia \"Nome Fantasia\", cce.valor \"Valor\",\n"
                          "       cce.id_conta_corrente_entidade \"Código Fechamento Comissão\"\n") +
           FechamentoEntidadeBase(true) + QStringLiteral("   AND f.codigo_fornecedor = :CODIGO_FORNECEDOR");
}

QString FechamentoEntidade()
{
    return QStringLiteral("SELECT /*PRG #1754*/ cce.id_conta_corrente_entidade \"Código Fechamento Comissão\", e.id_entidade \"Código Entidade\",\n"
                          "       e.nome_fantasia \"Nome Fantasia\", f.codigo_fornecedor\n") +
           FechamentoEntidadeBase(false) + QStringLiteral("   AND cce.id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE");
}

} // namespace NotaEntradaCabecalhoSQL

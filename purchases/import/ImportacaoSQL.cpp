// The statements of the import engine; see ImportacaoSQL.h.
#include "purchases/import/ImportacaoSQL.h"
#include "platform/db/Query.h"

namespace ImportacaoSQL {

// The purchase-order keys bound one by one.
QString InsereNotaEntrada(std::initializer_list<const char*> extras)
{
    // Each extra name becomes both a column and a bind of the same name: a list holding X adds ",
    // X" to the columns and ", :X" to the values. The leading comma lets both strings follow the
    // fixed lists directly, and an empty list adds nothing. The caller must bind one parameter for
    // each name it passes.
    QString colunas, valores;
    for (const char* c : extras) {
        colunas += QStringLiteral(", ") + QString::fromLatin1(c);
        valores += QStringLiteral(", :") + QString::fromLatin1(c);
    }
    // Columns and values pair up by position, so a column added to one list needs its value at the
    // same place in the other. Values without a bind are fixed here: the note enters with
    // CONFERIDA 'N', SITUACAO 'A', ORIGEM 'M', IMPORTADA 1, CODIGO_INDICE 1 and zero ICMS totals,
    // while VALOR_IPI is bound. TituloPagar later copies CODIGO_INDICE from this row.
    return QStringLiteral(
               "BEGIN\n"
               "  INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA,\n"
               "    SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA,\n"
               "    BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,\n"
               "    FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,\n"
               "    ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS, PLACA_VEICULO,\n"
               "    CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO,\n"
               "    ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO")
           + colunas
           + QStringLiteral(
               ")\n"
               "  VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,\n"
               "    :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS, :SENHA, 'N',\n"
               "    0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0,\n"
               "    :FRETE, 'A', 0, :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO,\n"
               "    :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO,\n"
               "    1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,\n"
               "    :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO")
           + valores + QStringLiteral(");\nEND;");
}

// Finds the issuer by supplier code or by CPF_CNPJ, and just one of the two binds exists in the
// text. By CPF_CNPJ, the left join still returns an entity that is no supplier, with
// CODIGO_FORNECEDOR null. By code, the test on F discards such rows, so the join works as an inner
// one.
QString EntidadeEmitente(bool enquadramento, bool porCodigo)
{
    // The long form adds the entity code and the classification columns. In ENQUADRAMENTO_CLIENTE
    // the first true WHEN wins: an entity with SIMPLES_NACIONAL 1 gives 2 even when
    // CONSUMIDOR_FINAL is also 1. An entity without a client row has C null and falls to 0 unless
    // SIMPLES_NACIONAL is 1.
    return (enquadramento ? QStringLiteral("SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,\n"
                                           "       NVL(F.NATUREZA_ESTABELECIMENTO,0) NATUREZA_ESTABELECIMENTO,\n"
                                           "       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,\n"
                                           "       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR\n")
                          : QStringLiteral("SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR\n"))
           + QStringLiteral("  FROM NORVA_VEN.ENTIDADE E\n"
                            "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
                            "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                            " WHERE 1 = 1\n")
           + (porCodigo ? QStringLiteral("   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR") : QStringLiteral("   AND E.CPF_CNPJ = :CNPJ"));
}

// Names the binds from zero: 3 gives ":ORDEM0, :ORDEM1, :ORDEM2". For zero orders it gives NULL,
// which keeps the IN list valid and matches no row. VinculaOrdens numbers from 1, so it does not
// fit binds made here.
QString ChavesOrdens(int quantas)
{
    QStringList chaves;
    for (int i = 0; i < quantas; ++i) chaves << QStringLiteral(":ORDEM%1").arg(i);
    return chaves.isEmpty() ? QStringLiteral("NULL") : chaves.join(QStringLiteral(", "));
}

// A const at namespace scope has internal linkage in C++ unless it was declared extern before.
// Without this line another source file could not link to the text.
extern const char* const kMaterialDoBoletim;
// A fragment, not a statement: it begins with AND and refers to M, so it must follow a WHERE in a
// query that gives the material table the alias M. It brings its own bind,
// ID_BOLETIM_OCORRENCIA_DEV. EXISTS keeps one row per material even when several items of the
// bulletin lead to it.
const char* const kMaterialDoBoletim =
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
    "                 JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
    "                WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n";

namespace {
// One translation table in the database: its name, key column, key sequence, and the columns
// holding the source and the target code. BuscaDePara, AlteraDePara and InsereDePara build their
// text from these names, since identifiers cannot be bound as parameters.
struct TabelaDePara {
    const char* tabela;
    const char* chave;
    const char* sequencia;
    const char* de;
    const char* para;
};
// The position of a row is the number callers pass as t: 0 is the operation nature, 1 the tax
// situation, 2 the IPI situation and 3 PIS/COFINS. Reordering rows would silently send a mapping
// to another table, so a new table belongs at the end.
const TabelaDePara kDePara[] = {
    {"NORVA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO", "NORVA_MAT.SQ_DEPARA_NATUREZA_OPERACAO",
     "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA"},
    {"NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST", "NORVA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA"},
    {"NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "NORVA_MAT.SQ_DEPARA_ST_IPI", "CODIGO_SITUACAO_IPI_DE",
     "CODIGO_SITUACAO_IPI_PARA"},
    {"NORVA_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS", "NORVA_MAT.SQ_DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE",
     "CODIGO_ST_PIS_COFINS_PARA"},
};
// QStringLiteral takes a literal and not a pointer, so the names held in the table are converted
// here at run time.
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

// Lists the entry CFOPs whose first character is the digit given; 2 yields SUBSTR(...) = '2'. The
// digit is written into the text, so there is nothing to bind. It has to be a single digit: 12
// would be compared with one character and match nothing.
QString RegraCFOP(int digito)
{
    return QStringLiteral(
               "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\" FROM NORVA_MAT.NATUREZA_OPERACAO\n"
               " WHERE OPERACAO = 'E' AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = '")
        + QString::number(digito) + QStringLiteral("'");
}

// Lists materials with SITUACAO 'D', ordered by code. With boletim set, the caller must also bind
// ID_BOLETIM_OCORRENCIA_DEV; without it the statement has no parameters.
QString PesquisaMaterial(bool codigoImportacao, bool boletim)
{
    // The flag also changes the title of the code column, from "Código" to "Código Material". Code
    // that reads the result by column name has to follow the same flag.
    return QStringLiteral("SELECT M.CODIGO_MATERIAL ")
           + (codigoImportacao ? QStringLiteral("\"Código Material\", M.codigo_produto_importacao \"Código Produto\", ")
                               : QStringLiteral("\"Código\", "))
           + QStringLiteral("M.NOME \"Descrição\"\n  FROM NORVA_MAT.V_MATERIAL M\n WHERE M.SITUACAO = 'D'\n")
           + (boletim ? QString::fromLatin1(kMaterialDoBoletim) : QString()) + QStringLiteral(" ORDER BY 1");
}

// Binds the orders as ORDEM0 onwards, each in the form year/number without padding: year 2024 and
// number 15 must be bound as "2024/15".
QString PesquisaMaterialOrdens(int quantas)
{
    // The first half lists the materials of the chosen orders, the second lists all materials with
    // a null order. Oracle sorts nulls last in ascending order, so ORDER BY 2, 1 puts the order
    // rows on top. UNION ALL removes no duplicates: a material on an order shows there and again
    // in the general list. With no orders the first half is empty and the general list remains.
    return QStringLiteral(
               "SELECT M.CODIGO_MATERIAL \"Código\", SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) \"Ordem Compra\",\n"
               "       M.NOME \"Descrição\"\n"
               "  FROM NORVA_MAT.ITEM_COMPRA I\n"
               "  JOIN NORVA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
               " WHERE M.SITUACAO = 'D' AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (")
           + ChavesOrdens(quantas)
           + QStringLiteral(
               ")\n"
               "UNION ALL\n"
               "SELECT M.CODIGO_MATERIAL, NULL, M.NOME FROM NORVA_MAT.V_MATERIAL M WHERE M.SITUACAO = 'D'\n"
               " ORDER BY 2, 1");
}

// One CGC may belong to several suppliers; the ordering puts the lowest code first, so a caller
// that reads just the first row gets a stable answer.
QString UfFornecedor()
{
    return QStringLiteral("SELECT CODIGO_FORNECEDOR, UF FROM NORVA_MAT.FORNECEDOR WHERE CGC = :CGC ORDER BY CODIGO_FORNECEDOR");
}

QString UfEmpresa() { return QStringLiteral("SELECT UF FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"); }

// TIPO_NATUREZA exists in the text only when restringeEscopo is true, so the caller must bind it
// under the same condition. Otherwise the list holds the entry CFOPs of all kinds.
QString PesquisaCfopEscopo(bool restringeEscopo)
{
    return QStringLiteral(
               "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\" FROM NORVA_MAT.NATUREZA_OPERACAO\n"
               " WHERE OPERACAO = 'E'")
        + (restringeEscopo ? QStringLiteral(" AND Tipo_Natureza = :TIPO_NATUREZA") : QString());
}

// There is no operation filter here, unlike the IPI and PIS/COFINS lists. CheckIcms reads the same
// table without one too, so a code picked here also passes that check.
QString PesquisaSituacaoIcms()
{
    return QStringLiteral("SELECT codigo_situacao_tributaria \"Código\", descricao \"Descrição\" FROM norva_fis.situacao_tributaria ORDER BY 1");
}

// Restricted to Operacao 'E', the same condition CheckIpi applies. The two must change together,
// or the list would offer codes that the check refuses.
QString PesquisaSituacaoIpi()
{
    return QStringLiteral(
        "SELECT codigo_situacao_ipi \"Código\", descricao \"Descrição\" FROM norva_fis.situacao_tributaria_ipi WHERE Operacao = 'E' ORDER BY 1");
}

// Shares its Operacao 'E' condition with CheckPisCofins, for the same reason as the IPI pair.
QString PesquisaSituacaoPisCofins()
{
    return QStringLiteral(
        "SELECT codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\" FROM norva_fis.situacao_tributaria_pis_cofins\n"
        " WHERE Operacao = 'E' ORDER BY 1");
}

// A warehouse is listed when it belongs to the company and has a stock row for the material. The
// quantity in that row is not tested, so a warehouse with a zero balance still appears.
QString PesquisaAlmoxarifado()
{
    return QStringLiteral(
        "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM NORVA_MAT.V_ALMOXARIFADO A\n"
        " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)\n"
        " ORDER BY 1");
}

QString PesquisaFornecedorTitulo()
{
    return QStringLiteral("SELECT codigo_fornecedor \"Código\", razao_social \"Razão Social\" FROM norva_mat.fornecedor ORDER BY 1");
}

// Offers the units that have a conversion row for the material, so a unit appears here once
// InsereConversao has added it. UnidadeMedida is wider: it accepts a unit that exists at all,
// whatever the material.
QString PesquisaUnidade()
{
    return QStringLiteral(
        "SELECT U.CODIGO_UNIDADE_MEDIDA \"Código\", U.DESCRICAO \"Descrição\" FROM NORVA_MAT.UNIDADE_MEDIDA U\n"
        " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.CONVERSAO_UNIDADE C\n"
        "                WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL)\n"
        " ORDER BY U.CODIGO_UNIDADE_MEDIDA");
}

// Loads the settings of one category. Most flags turn null into 0, so they can be read as numbers
// directly, but relacionar_documentos, devolucao and nota_complemento come as stored and may be
// null.
QString Categoria()
{
    return QStringLiteral(
        "SELECT sequencial_categoria_entrada \"Código\", descricao \"Descrição\", relacionar_documentos, devolucao,\n"
        "       nota_complemento, nvl(informar_qtde_aux_mov_estoque,0) informar_qtde_aux_mov_estoque,\n"
        "       nvl(realizar_apontamento_ret_rem,0) realizar_apontamento_ret_rem, nvl(utiliza_quantidade_caixa,0) utiliza_quantidade_caixa,\n"
        "       nvl(servicos,0) servicos, nvl(id_modalidade_transporte,0) id_modalidade_transporte,\n"
        "       nvl(solicitar_boletim_ocorrencia,0) solicitar_boletim_ocorrencia, nvl(contrato_despesa,0) contrato_despesa,\n"
        "       nvl(exige_ordem_compra_animais,0) exige_ordem_compra_animais, nvl(imprime_nota_devolucao,0) imprime_nota_devolucao,\n"
        "       nvl(frete,0) frete, nvl(empenho_frete,0) empenho_frete, nvl(objeto_custo_frete,0) objeto_custo_frete,\n"
        "       nvl(permitir_transp_interestadual,0) permitir_transp_interestadual,\n"
        "       nvl(obter_conta_doc_referenciado,0) obter_conta_doc_referenciado, nvl(obrigatorio_ordem_compra,0) obrigatorio_ordem_compra\n"
        "  FROM norva_mat.categoria_nota_entrada\n"
        " WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

// The two columns carry the names of the last two fixed binds of InsereNotaEntrada. A company
// without a parameter row returns nothing, so those binds then need a value from elsewhere, or
// null.
QString ParametrosMateriais()
{
    return QStringLiteral(
        "SELECT codigo_tipo_ligacao, codigo_grupo_tensao FROM norva_mat.parametro_materiais WHERE codigo_empresa = :codigo_empresa");
}

// Sorted by description and not by code. It returns just the key and the text; the flags of the
// chosen category come from Categoria.
QString PesquisaCategoria()
{
    return QStringLiteral(
        "SELECT sequencial_categoria_entrada \"Código\", descricao \"Descrição\"\n"
        "  FROM norva_mat.categoria_nota_entrada\n"
        " ORDER BY descricao");
}

// Turns a document model code into the internal id that InsereNotaEntrada stores in
// ID_MODELO_DOCUMENTO_EFD.
QString ModeloDocumento()
{
    return QStringLiteral("SELECT ID_MODELO_DOCUMENTO_EFD, CODIGO FROM NORVA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :CODIGO");
}

// Stores the XML on a note that already exists, so it has to run after InsereNotaEntrada with the
// same key. With an unknown key it updates no row and raises no error.
QString GravaXML()
{
    return QStringLiteral(
        "UPDATE NORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Searches by the company's own material code, not by the supplier's. It can return several rows
// for one material, one for each supplier code; SEQUENCIAL_MATERIAL_FORNECEDOR identifies the row
// that AlteraMatFornec changes.
QString BuscaMaterialFornecedor()
{
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR, MF.SEQUENCIAL_MATERIAL_FORNECEDOR\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND MF.CODIGO_MATERIAL = NORVA.SO_NUMERO(:CODIGO_MATERIAL)");
}

// Writes the supplier's code on one link row unless another row of the same supplier and material
// already holds it. In that case no row is updated and no error is raised, so the affected row
// count is the only sign.
QString AlteraMatFornec()
{
    // The new code appears twice, in the SET and in the duplicate test, under two bind names. Both
    // must receive the same value, or the test would look for a different code from the one
    // written. The <> condition keeps the row from being counted as its own duplicate.
    return QStringLiteral(
        "UPDATE NORVA_MAT.MATERIAL_FORNECEDOR MF SET CODIGO_MATERIAL_FORNECEDOR = NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)\n"
        " WHERE MF.SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.MATERIAL_FORNECEDOR O\n"
        "                    WHERE O.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR AND O.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        "                      AND O.SEQUENCIAL_MATERIAL_FORNECEDOR <> MF.SEQUENCIAL_MATERIAL_FORNECEDOR\n"
        "                      AND O.CODIGO_MATERIAL_FORNECEDOR = NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR2))");
}

// Takes the unit of measure from the material itself, so the caller does not bind it. As the
// values come from a SELECT, a material code that does not exist inserts nothing and raises no
// error.
QString InsereMatFornec()
{
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO,\n"
        "  CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)\n"
        "SELECT :SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO, M.CODIGO_UNIDADE_MEDIDA,\n"
        "       NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)\n"
        "  FROM NORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

// Three outcomes matter to the caller: no row means the conversion can be inserted, 0 means its
// factor may be updated, and 1 marks the default unit, which AtualizaConversao leaves alone.
QString BuscaConversao()
{
    return QStringLiteral(
        "SELECT NVL(UNIDADE_DEFAULT, 0) UNIDADE_DEFAULT FROM NORVA_MAT.CONVERSAO_UNIDADE\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
}

// Imported conversions are written with UNIDADE_DEFAULT 0, so they never become the default unit
// and stay open to AtualizaConversao.
QString InsereConversao()
{
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)\n"
        "VALUES (:CODIGO_MATERIAL, :UNIDADE_MEDIDA_CONVERSAO, :FATOR_CONVERSAO, 0)");
}

// The factor of a default unit is protected: for it the statement changes no row. NVL is needed
// because a null flag compared with 1 is unknown in SQL, which would leave those rows out of the
// update as well.
QString AtualizaConversao()
{
    return QStringLiteral(
        "UPDATE NORVA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :FATOR_CONVERSAO\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO AND NVL(UNIDADE_DEFAULT, 0) <> 1");
}

// Returns the key of the mapping of one source code within a category. A row found goes to
// AlteraDePara as :ID; no row calls for InsereDePara. The value of t indexes kDePara without a
// check, so it must be from 0 to 3. For example, 1 selects ID_DEPARA_ST and compares CODIGO_ST_DE
// with :DE.
QString BuscaDePara(int t)
{
    const auto& d = kDePara[t];
    return QStringLiteral("SELECT ") + L(d.chave) + QStringLiteral(" FROM ") + L(d.tabela) + QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND ")
        + L(d.de) + QStringLiteral(" = :DE");
}

// Changes just the target code; the category and the source code of the row stay as they were,
// since together they are what BuscaDePara searches by.
QString AlteraDePara(int t)
{
    const auto& d = kDePara[t];
    return QStringLiteral("UPDATE ") + L(d.tabela) + QStringLiteral(" SET ") + L(d.para) + QStringLiteral(" = :PARA WHERE ") + L(d.chave)
        + QStringLiteral(" = :ID");
}

// The key comes from the table's own sequence inside the statement, so there is no :ID to bind
// here. A caller that needs the new key afterwards has to query it with BuscaDePara.
QString InsereDePara(int t)
{
    const auto& d = kDePara[t];
    return QStringLiteral("INSERT INTO ") + L(d.tabela) + QStringLiteral(" (") + L(d.chave) + QStringLiteral(", SEQUENCIAL_CATEGORIA_ENTRADA, ")
        + L(d.de) + QStringLiteral(", ") + L(d.para) + QStringLiteral(") VALUES (") + L(d.sequencia)
        + QStringLiteral(".NEXTVAL, :CATEGORIA, :DE, :PARA)");
}

// Inserts one item by selecting from the material's row, which supplies
// DESTACA_IPI_BASE_CALCULO_ICMS. If V_MATERIAL has no row for CODIGO_MATERIAL_V, nothing is
// inserted and no error is raised. Names with endings such as 2, _T, _S or _V repeat a value
// already bound under the plain name, and each one must be bound too.
QString InsereItemNota()
{
    // VALOR_TOTAL gains the IPI when the total still equals the merchandise value: total 100,
    // merchandise 100 and IPI 10 store 110, while a total of 110 over merchandise of 100 stays
    // 110. DECODE turns an exit note key of 0 into NULL. MIN reduces several credit codes of one
    // CFOP to one, as a subquery used as a value may not return more than one row; with no match
    // it gives NULL.
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_NOTA_SAIDA, CODIGO_ALMOXARIFADO,\n"
        "  APLICACAO_DIRETA, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, QUANTIDADE_CONVERSAO, UNIDADE_ENTRADA,\n"
        "  QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_IPI, CREDITA_IPI, ALIQUOTA_IPI_NFE,\n"
        "  BASE_CALCULO_IPI, IPI, VALOR_IPI_NFE, ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST, REDUCAO_ICMS,\n"
        "  CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, BASE_CALCULO_ICMS, BASE_CALCULO_ICMS_ST,\n"
        "  ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PIS,\n"
        "  ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, CREDITA_COFINS,\n"
        "  CREDITA_PIS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, DESCONTO_NOTA, VALOR_DESCONTO_ITEM, ALIQUOTA_REDUCAO_ICMS_ST,\n"
        "  DESPESAS_ACESSORIAS, VALOR_FRETE, IMPOSTO_AUTOMATICO, ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI,\n"
        "  ID_PARAMETRO_IMP_ENT_PISCOFINS, BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,\n"
        "  FORMATO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ICMS_NFE,\n"
        "  LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_ISS, QUANTIDADE_CAIXA, PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO,\n"
        "  VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS,\n"
        "  VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM, DESTACA_IPI_BASE_CALCULO_ICMS,\n"
        "  DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO)\n"
        "SELECT :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL, DECODE(:SEQUENCIAL_NOTA_SAIDA, 0, NULL, :SEQUENCIAL_NOTA_SAIDA2),\n"
        "  :CODIGO_ALMOXARIFADO, :APLICACAO_DIRETA, :CODIGO_UNIDADE_MEDIDA, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :QUANTIDADE_CONVERSAO,\n"
        "  :UNIDADE_ENTRADA, :QUANTIDADE_UND, :VALOR_MERCADORIA,\n"
        "  CASE WHEN NVL(:VALOR_IPI_T, 0) > 0 AND :VALOR_TOTAL_T = :VALOR_MERCADORIA_T THEN :VALOR_TOTAL + NVL(:VALOR_IPI_S, 0) ELSE :VALOR_TOTAL2 END,\n"
        "  :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM, :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE,\n"
        "  :BASE_CALCULO_IPI, :IPI, :VALOR_IPI_NFE, :ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :CREDITA_ICMS, :CREDITA_ICMS_ST, :REDUCAO_ICMS,\n"
        "  :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA, :SITUACAO_TRIBUTARIA_ICMS, :BASE_CALCULO_ICMS, :BASE_CALCULO_ICMS_ST,\n"
        "  :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS, :ALIQUOTA_PIS,\n"
        "  :ALIQUOTA_COFINS, :ALIQUOTA_PERCENTUAL_PIS, :VALOR_PIS_NFE, :ALIQUOTA_PERCENTUAL_COFINS, :VALOR_COFINS_NFE, :CREDITA_COFINS,\n"
        "  :CREDITA_PIS, :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, 0, :VALOR_DESCONTO_ITEM, :ALIQUOTA_REDUCAO_ICMS_ST,\n"
        "  :DESPESAS_ACESSORIAS, :VALOR_FRETE, :IMPOSTO_AUTOMATICO, :ID_PARAMETRO_IMP_ENT_ICMS, :ID_PARAMETRO_IMP_ENT_IPI,\n"
        "  :ID_PARAMETRO_IMP_ENT_PISCOFINS, :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO,\n"
        "  :FORMATO_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO, 0, 0, :LIBERADO_VALOR_ICMS_NFE,\n"
        "  :LIBERADO_VALOR_IPI_NFE, :LIBERADO_VALOR_ISS, :QUANTIDADE_CAIXA, 0, 0, 0,\n"
        "  0, 0, 0, 0, 0, 0,\n"
        "  0, 0, 0, 0, NVL(M.DESTACA_IPI_BASE_CALCULO_ICMS, 0),\n"
        "  0, 0, 0, 0,\n"
        "  (SELECT MIN(TC.CODIGO_TIPO_CREDITO) FROM NORVA_FIS.TIPO_CREDITO_CFOP TC WHERE TC.CODIGO_NATUREZA_OPERACAO = :CFOP_CREDITO),\n"
        "  (SELECT MIN(BC.CODIGO_BASE_CREDITO) FROM NORVA_FIS.BASE_CREDITO_CFOP BC WHERE BC.CODIGO_NATUREZA_OPERACAO = :CFOP_BASE)\n"
        "  FROM NORVA_MAT.V_MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL_V");
}

// The row carries no item key. It is tied to its item by note, material and warehouse, so these
// must be the values given to InsereItemNota. CODIGO_OBJETO_CUSTO and VALOR hold one share, so a
// cost split over two objects takes two executions.
QString InsereDistribuicaoCusto()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,\n"
        "    SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)\n"
        "  VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,\n"
        "    :CODIGO_EMPENHO, :VALOR);\n"
        "END;");
}

// Returns the orders found, so comparing the result with the keys sent shows which ones do not
// exist. It needs quantas of at least 1, because an empty list gets no NULL here as it does in
// ChavesOrdens.
QString OrdensCompra(int quantas)
{
    // The binds are CHAVE0, CHAVE1 and so on, counted from zero, each holding year/number as text.
    QStringList chaves;
    for (int i = 0; i < quantas; ++i) chaves << QStringLiteral(":CHAVE%1").arg(i);
    return QStringLiteral(
               "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA\n"
               " WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA IN (")
        + chaves.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Links an order to the note and, depending on the entry date, updates the order at once. It is
// run once for each order of the note.
QString InsereOrdemCompra()
{
    // The link is inserted first, so it is already there when AtualizaOrdemCompra runs for the
    // note. The procedure runs when no start date is configured or when the entry falls before it:
    // with a start on day 10, an entry on day 9 runs it and one on day 10 only keeps the link.
    // SELECT INTO raises an error unless CONFIG_NORVA returns exactly one row.
    return QStringLiteral(
        "DECLARE\n"
        "  v_inicio DATE;\n"
        "BEGIN\n"
        "  INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
        "  VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA);\n"
        "  SELECT inicio_baixa_oc_fechamento INTO v_inicio FROM NORVA.CONFIG_NORVA;\n"
        "  IF v_inicio IS NULL OR :P_DATA_ENTRADA < v_inicio THEN\n"
        "    NORVA_MAT.PKG_NOTA_ENTRADA.AtualizaOrdemCompra(:SEQUENCIAL_NOTA_ENTRADA2);\n"
        "  END IF;\n"
        "END;");
}

// USER is the Oracle login of the session, not a value sent by the program, so the answer depends
// on how the connection was opened. The result feeds CODIGO_EMPRESA_LOCAL in TituloPagar.
QString ParametroCobranca()
{
    return QStringLiteral(
        "SELECT CODIGO_EMPRESA_LOCAL FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA\n"
        " WHERE CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND USUARIO = TRIM(USER)");
}

// Creates one payable title for a note that must already be saved, because CODIGO_INDICE is read
// from its row. If the note is not found, the SELECT returns nothing and no title is created,
// without an error.
QString TituloPagar()
{
    // The note key and the company are each bound twice under different names and need equal
    // values. The title kind is the company's default and is null when the company has no
    // parameter row. Amounts such as the penalty, discount and paid value start at 0.
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,\n"
        "    DATA_VENCIMENTO, VALOR, NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL, MULTA, MORA_DIARIA,\n"
        "    DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, ORIGEM, NUMERO_TITULO_BANCO,\n"
        "    SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE)\n"
        "  SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL,\n"
        "    :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, :CODIGO_EMPRESA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL, 0, 0,\n"
        "    0, 0, 0, 0, 0, 0, 0, 'M', '.',\n"
        "    (SELECT PM.SEQUENCIAL_ESPECIE_DEFAULT FROM NORVA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA2),\n"
        "    NE.CODIGO_INDICE\n"
        "    FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA2;\n"
        "END;");
}

// Run it after TituloPagar, with the same title key, since both the cost call and the approval
// refer to that title.
QString CustoTitulo(bool aprova)
{
    // The text stays open until the last line adds END, which lets the approval join the same
    // block and run in the same call.
    QString s = QStringLiteral(
        "BEGIN\n"
        "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR);\n");
    // The approval brings a second bind, SEQUENCIAL_TITULO_PAGAR2, which must not be bound when
    // aprova is false. Replication mode is switched on for this update alone and off right after,
    // so the cost call above runs outside it. NVL lets a title with a null status be approved, and
    // one already at 'A' is not written again.
    if (aprova)
        s += QStringLiteral(
            "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
            "  UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'\n"
            "   WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR2 AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';\n"
            "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n");
    return s + QStringLiteral("END;");
}

// Lists the import divergences of one company on one day. The joins are inner, so a divergence
// whose return code is missing from DIVERGENCIAS_SEFAZ does not appear.
QString Divergencia()
{
    // TRUNC removes the time from the stored date, so the bound date must be at midnight; a value
    // with a time of day would match nothing.
    return QStringLiteral(
        "SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE, D.CODIGO_EMPRESA, D.CODIGO_RETORNO_SEFAZ,\n"
        "       S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL\n"
        "  FROM NORVA_MAT.DIVERGENCIA_XML D, NORVA_MAT.DIVERGENCIAS_SEFAZ S, NORVA_FIS.EMPRESA E\n"
        " WHERE S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ\n"
        "   AND E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
        "   AND D.CODIGO_EMPRESA = :Codigo_Empresa\n"
        "   AND TRUNC(D.DATA_IMPORTACAO) = :Data_Importacao");
}

// A row means the code exists. The second column also gives the taxation type, so the caller needs
// no further query; the constant in front has no alias.
QString CheckIcms()
{
    return QStringLiteral(
        "select 1,         codigo_tipo_tributacao From norva_fis.situacao_tributaria WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
}

// No blank is needed between 'E' and And, because the closing quote ends the literal. A code that
// exists for another operation returns no row and counts as invalid for an entry.
QString CheckIpi()
{
    return QStringLiteral("Select 1 From norva_fis.situacao_tributaria_ipi Where Operacao = 'E'And codigo_situacao_ipi = :codigo_situacao_ipi");
}

QString CheckPisCofins()
{
    return QStringLiteral(
        "Select 1 From norva_fis.situacao_tributaria_pis_cofins Where Operacao = 'E'And codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins");
}

// Reads the factor from a view, while BuscaConversao and the writing statements use the table. The
// bind is called CODIGO_UNIDADE_MEDIDA but is compared with the conversion unit. No row means no
// factor is known for that unit.
QString FatorConversao()
{
    return QStringLiteral(
        "SELECT FATOR_CONVERSAO \n"
        "  FROM NORVA_MAT.V_CONVERSAO_UNIDADE\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA");
}

QString UnidadeMedida()
{
    return QStringLiteral("SELECT 1   FROM norva_mat.unidade_medida  WHERE codigo_unidade_medida = :codigo_unidade_medida");
}

// Kind 'A' gives 1 and 'E' gives 0; other kinds, null included, take the material's own flag. The
// warehouse joins just to test the company, so a material whose warehouse belongs to another
// company returns no row. The tabela flag chooses between the base table and the view for that
// test.
QString AlmoxarifadoOrdemDireta(bool tabela)
{
    // The application kind the order item gives; the material's warehouse, one of the company's.
    return QStringLiteral(
               "SELECT CASE i.tipo_aplicacao WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE m.aplicacao_direta END APLICACAO_DIRETA,\n"
               "       m.codigo_almoxarifado CODIGO_ALMOXARIFADO\n"
               "  FROM NORVA_MAT.ITEM_COMPRA i, NORVA_MAT.MATERIAL m, ")
        + (tabela ? QStringLiteral("NORVA_MAT.ALMOXARIFADO") : QStringLiteral("NORVA_MAT.V_ALMOXARIFADO"))
        + QStringLiteral(
            " a\n"
            " WHERE m.codigo_material = i.codigo_material\n"
            "   AND i.codigo_material = :CODIGO_MATERIAL\n"
            "   AND i.ano_ordem_compra||'/'||i.numero_ordem_compra IN (:ORDENS)\n"
            "   AND a.codigo_almoxarifado = m.codigo_almoxarifado\n"
            "   AND a.codigo_empresa = :CODIGO_EMPRESA");
}

// The two halves exclude each other: the NOT EXISTS lets the material's own data in only when the
// first half finds no order item. Material and orders must therefore be bound alike in both. An
// order item without a request still returns a row through the left join, with flag 0 and a null
// warehouse, so the caller must expect null there.
QString AlmoxarifadoOrdemSolicitacao()
{
    // The purchase request of the order item decides; a material no listed order carries
    // keeps its own.
    return QStringLiteral(
        "SELECT CASE WHEN s.tipo = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA, s.codigo_almoxarifado CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.ITEM_COMPRA i\n"
        "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA s ON s.id_item_compra = i.id_item_compra\n"
        " WHERE i.codigo_material = :CODIGO_MATERIAL\n"
        "   AND i.ano_ordem_compra||'/'||i.numero_ordem_compra IN (:ORDENS)\n"
        " UNION ALL\n"
        "SELECT m.aplicacao_direta APLICACAO_DIRETA, m.codigo_almoxarifado CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.MATERIAL m\n"
        " WHERE m.codigo_material = :CODIGO_MATERIAL2\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_COMPRA i2\n"
        "                    WHERE i2.codigo_material = m.codigo_material\n"
        "                      AND i2.ano_ordem_compra||'/'||i2.numero_ordem_compra IN (:ORDENS2))");
}

// The variant without orders: flag and warehouse both come from the material. No row comes back
// when that warehouse belongs to another company, so an empty result does not prove that the
// material is missing.
QString AlmoxarifadoMaterial(bool tabela)
{
    return QStringLiteral(
               "SELECT m.aplicacao_direta APLICACAO_DIRETA, m.codigo_almoxarifado CODIGO_ALMOXARIFADO\n"
               "  FROM NORVA_MAT.MATERIAL m, ")
        + (tabela ? QStringLiteral("NORVA_MAT.ALMOXARIFADO") : QStringLiteral("NORVA_MAT.V_ALMOXARIFADO"))
        + QStringLiteral(
            " a\n"
            " WHERE m.codigo_material = :CODIGO_MATERIAL\n"
            "   AND a.codigo_almoxarifado = m.codigo_almoxarifado\n"
            "   AND a.codigo_empresa = :CODIGO_EMPRESA");
}

// Returns one row for each order found, with null read as 0. The binds start at 1: two orders give
// (:ORDEM1, :ORDEM2), to be filled by VinculaOrdens with the prefix ORDEM and a list of the same
// size. ChavesOrdens uses the same prefix but starts at 0, so the two are not interchangeable.
QString OrdemCompraDireta(int ordens)
{
    return QStringLiteral("SELECT NVL(O.DIRETA, 0) DIRETA\n"
                          "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
                          " WHERE O.ano_ordem_compra||'/'||O.numero_ordem_compra IN ")
           + ListaOrdensSQL(QStringLiteral("ORDEM"), ordens);
}

QString Fornecedor()
{
    return QStringLiteral("SELECT RAZAO_SOCIAL   FROM NORVA_MAT.FORNECEDOR  WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}

// The company is part of the search because the same access key can be looked up from more than
// one company. BuscaNfe applies the same filter and returns more columns.
QString NotaFiscalPorChave()
{
    return QStringLiteral(
        "SELECT ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE CHAVE_ACESSO = :CHAVE_ACESSO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Finds a producer's note that has no access key, so it is identified by issue day, species,
// number and series. The bound date must be at midnight because the column is truncated. comValor
// narrows the match by total and adds the bind VALOR_TOTAL, which is absent otherwise.
QString NotaProdutor(bool comValor)
{
    return QStringLiteral(
               "SELECT ID_NOTA_FISCAL_PRODUTOR FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR\n"
               " WHERE CHAVE_ACESSO IS NULL AND TRUNC(DATA_EMISSAO) = :DATA_EMISSAO AND ESPECIE = :ESPECIE\n"
               "   AND numero_nota_fiscal_produtor = :NUMERO_NOTA_FISCAL_PRODUTOR AND SERIE = :SERIE")
           + (comValor ? QStringLiteral("\n   AND VALOR_TOTAL = :VALOR_TOTAL") : QString());
}

// Every column is a bind, so the relations that do not apply to a document have to be bound as
// null. ID_NOTA_FISCAL_PRODUTOR takes the key found by NotaProdutor.
QString InsereDocReferenciado()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA,\n"
        "    NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO, ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)\n"
        "  VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA, :NOTA_SAIDA_RELACIONADA, :CHAVE_ACESSO,\n"
        "    :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO, :NUMERO_DOCUMENTO, :SERIE, :DATA_EMISSAO);\n"
        "END;");
}

// One CST serves both PIS and COFINS, while their rates are stored apart. The service description
// and the category are kept with the row, so a later CT-e can be matched on them.
QString InsereParametroCTe()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,\n"
        "    CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)\n"
        "  VALUES (:ID_PARAMETRO_IMPORT_XML_CTE, :SEQUENCIAL_CATEGORIA_ENTRADA, :MATERIAL_DESCRICAO_DE, :CODIGO_MATERIAL, :UNIDADE_MEDIDA,\n"
        "    :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS);\n"
        "END;");
}

// What the forms share of the mapping, the save and the fetch form.
QString NatOperacao()
{
    // Reads the translation that InsereDePara and AlteraDePara write for row 0 of kDePara, under
    // the same category and source code. No row means the code has no translation yet. A column
    // renamed in one place must be renamed in the other.
    return QStringLiteral(
        "SELECT CODIGO_NATUREZA_OPERACAO_PARA FROM NORVA_MAT.DEPARA_NATUREZA_OPERACAO\n"
        " WHERE CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

// The reading side of row 1 of kDePara; the same source code may have a different target in each
// category.
QString STIcmsPara()
{
    return QStringLiteral(
        "SELECT CODIGO_ST_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA\n"
        " WHERE CODIGO_ST_DE = :CODIGO_ST_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

// The reading side of row 2 of kDePara.
QString IPIPara()
{
    return QStringLiteral(
        "SELECT CODIGO_SITUACAO_IPI_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI\n"
        " WHERE CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

QString AplicacaoDireta()
{
    return QStringLiteral("SELECT APLICACAO_DIRETA FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

// An entity may exist without being a client, in which case no row is returned and the caller has
// no CODIGO_CLIENTE to use.
QString ClienteEntidade() { return QStringLiteral("SELECT CODIGO_CLIENTE FROM NORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"); }

QString FornecedorEntidade()
{
    return QStringLiteral("SELECT CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE");
}

// Translates the public IBGE municipality code found in fiscal documents into the database's own
// city id.
QString Cidade() { return QStringLiteral("SELECT ID_CIDADE FROM NORVA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"); }

// The BEGIN and END are required, since a package procedure cannot be run as a plain SQL
// statement. It receives just the note key, so the note must already be in the database.
QString QtdeCaixaTransferencia()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(:p_sequencial_nota_entrada);\n"
        "END;");
}

// The CNPJ passes through so_numero, while the other columns come as stored. The inner join means
// that a company without a parameter row returns nothing at all, its CNPJ included.
QString ParametrosEDoc()
{
    return QStringLiteral(
        "SELECT p.xml_usuario, p.xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_serie_scan, p.edoc_motivos_contingencia,\n"
        "       p.edoc_delimitador, norva.so_numero(e.cgc) cnpj, p.identificacao_ambiente_nfe\n"
        "  FROM norva_nfe.parametros p\n"
        "  JOIN norva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa\n"
        " WHERE p.codigo_empresa = :codigo_empresa");
}

// Tells whether the company already holds a note with this access key. As it selects every column,
// fields should be read by name and not by position. The bind is chave_acesso although the column
// is chave_acesso_nfe.
QString ConsultaNota()
{
    return QStringLiteral(
        "SELECT * FROM norva_mat.nota_entrada WHERE codigo_empresa = :codigo_empresa AND chave_acesso_nfe = :chave_acesso");
}

// Returns the CGC as stored, without the so_numero that ParametrosEDoc applies, so it may need the
// same treatment before being compared with a document's number.
QString CNPJDestinatario() { return QStringLiteral("SELECT CGC FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo_empresa"); }

// The bind is called CGC but is compared with the entity's CPF_CNPJ, and the UF is also the
// entity's. UfFornecedor uses the supplier's own columns, so the two can answer differently for
// one number. A supplier without an entity is not found here.
QString FornecedorCGC()
{
    return QStringLiteral(
        "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF FROM NORVA_MAT.FORNECEDOR F, NORVA_VEN.ENTIDADE E\n"
        " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CPF_CNPJ = :CGC");
}

// What the first form reads as the second does.
QString BuscaNfe()
{
    return QStringLiteral(
        "select id_nota_fiscal, tipo_documento, sequencial_nota, especie, serie, numero_documento, data_emissao\n"
        "  from norva_nfe.nota_fiscal\n"
        " where chave_Acesso = :chave_Acesso\n"
        "   and codigo_empresa = :codigo_empresa");
}

// With stock rows in warehouses 3 and 7 of the company the answer is 3; with none, NVL falls back
// to the material's warehouse, whose company is not tested. A stock row is enough, as its quantity
// is not looked at. Both company binds need the same value: the first stands in for a null company
// so that the comparison holds.
QString AlmoxarifadoEstoque()
{
    // The lowest warehouse of the company (one without company counts) holding stock of the
    // material, else the material's own.
    return QStringLiteral(
        "SELECT m.aplicacao_direta APLICACAO_DIRETA,\n"
        "       NVL((SELECT MIN(e.codigo_almoxarifado) FROM NORVA_MAT.ESTOQUE e, NORVA_MAT.V_ALMOXARIFADO a\n"
        "             WHERE e.codigo_material = m.codigo_material AND a.codigo_almoxarifado = e.codigo_almoxarifado\n"
        "               AND NVL(a.codigo_empresa, :CODIGO_EMPRESA) = :CODIGO_EMPRESA2),\n"
        "           m.codigo_almoxarifado) CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.MATERIAL m\n"
        " WHERE m.codigo_material = :CODIGO_MATERIAL");
}

// The category bind here is CODIGO_CATEGORIA_ENTRADA, unlike the SEQUENCIAL_CATEGORIA_ENTRADA of
// the other three lookups, so shared binding code must allow for it. It reads row 3 of kDePara.
QString PISCofinsPara()
{
    return QStringLiteral(
        "SELECT CODIGO_ST_PIS_COFINS_PARA FROM NORVA_MAT.DEPARA_ST_PIS_COFINS\n"
        " WHERE CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA");
}

} // namespace ImportacaoSQL

// Builds the bracketed list that follows IN: ORDEM and 2 give "(:ORDEM1, :ORDEM2)". It needs at
// least one order, since zero would leave the brackets empty.
QString ListaOrdensSQL(const QString& prefixo, int ordens)
{
    QStringList p;
    for (int i = 1; i <= ordens; ++i) p << QLatin1Char(':') + prefixo + QString::number(i);
    return QLatin1Char('(') + p.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Fills the binds made by ListaOrdensSQL. The prefix must be the same and the list as long as the
// count given there: a shorter list leaves binds without a value, and a longer one asks for names
// the statement does not have.
void VinculaOrdens(TQuery& q, const QString& prefixo, const QStringList& ordens)
{
    // The list counts from 0 and the binds from 1, hence the + 1: ordens[0] goes to ORDEM1. The
    // values are bound as text because the statements compare them with year and number joined by
    // a slash.
    for (int i = 0; i < ordens.size(); ++i) q.ParamByName(prefixo + QString::number(i + 1)).AsString(ordens[i]);
}

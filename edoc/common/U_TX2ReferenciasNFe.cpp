// The referenced documents of an NF-e, one query per kind of reference. The invoice an
// entry invoice complements comes from the purchase invoices themselves, the outgoing
// invoices an entry relates from its documents, the documents a return references (NF-e,
// model 1, producer, CT-e, ECF, SAT or NFC-e coupon by its model) from
// NORVA_NFE.NOTA_FISCAL_DEVOLUCAO; the other kinds are the rows of
// NORVA_NFE.NOTA_FISCAL_DEVOLUCAO, the outgoing invoice's documents from
// NORVA_MAT.NOTA_SAIDA_DOCUMENTOS, the rural producers' invoices from
// NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2; the purchases of an indirect export, and of the
// export a return gives back, from the export rows of the items.
//
// Where a document has two forms of the same field the layout 2.00 name (group B) is
// filled for an invoice whose layout version begins with "2", the later name (group BA)
// otherwise.
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include <vector>

namespace {

const QString kVersao2 = QStringLiteral("SUBSTR(P.VERSAO_XML, 1, 1) = '2'");
const QString kOutraVersao = QStringLiteral("NVL(SUBSTR(P.VERSAO_XML, 1, 1), ' ') <> '2'");

// The values of one referenced document.
const QString kChave = QStringLiteral("R.CHAVE_ACESSO");
const QString kUF = QStringLiteral("R.CODIGO_UF");
const QString kAnoMes = QStringLiteral("R.ANO_MES");
const QString kCNPJ = QStringLiteral("CASE WHEN LENGTH(NORVA.SO_NUMERO(R.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(R.CPF_CNPJ) END");
const QString kCPF = QStringLiteral("CASE WHEN LENGTH(NORVA.SO_NUMERO(R.CPF_CNPJ)) = 11 THEN NORVA.SO_NUMERO(R.CPF_CNPJ) END");
const QString kIE = QStringLiteral("NVL(NORVA.SO_NUMERO(R.INSCRICAO_ESTADUAL), 'ISENTO')");
const QString kModelo = QStringLiteral("R.MODELO");
const QString kSerie = QStringLiteral("R.SERIE");
const QString kNumero = QStringLiteral("R.NUMERO");

// Which form a document takes, by its model.
const QString kEhNFe = QStringLiteral("NVL(R.MODELO, '55') = '55'");
const QString kEhModelo1 = QStringLiteral("R.MODELO IN ('01', '1A')");
const QString kEhProdutor = QStringLiteral("R.MODELO = '04'");
const QString kEhCTe = QStringLiteral("R.MODELO = '57'");
const QString kEhECF = QStringLiteral("R.MODELO IN ('2B', '2C', '2D')");

QString Quando(const QString& condicao, const QString& valor, const QString& nome)
{
    return QStringLiteral("       CASE WHEN ") + condicao + QStringLiteral(" THEN ") + valor + QStringLiteral(" END ") + nome
           + QLatin1Char(',');
}

QString E(const QString& a, const QString& b) { return a + QStringLiteral(" AND ") + b; }

// Both forms of one field: the 2.00 name, then the later one.
void Par(QStringList& sql, const QString& condicao, const QString& valor, const char* nome2, const char* nome)
{
    sql << Quando(E(kVersao2, condicao), valor, QString::fromLatin1(nome2))
        << Quando(E(kOutraVersao, condicao), valor, QString::fromLatin1(nome));
}

// The first column's line opens the statement: its indent becomes "SELECT ".
QStringList Selecione(QStringList colunas)
{
    colunas.first().replace(0, 7, QStringLiteral("SELECT "));
    return colunas;
}

// The common end: the key column, the rows of the invoice in the table of its referenced
// documents and the invoice's company parameters (the layout version).
void De(QStringList& sql, const char* tabela, const char* chave, const QString& filtro = QString())
{
    const QString coluna = QStringLiteral("R.") + QString::fromLatin1(chave);
    sql << QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna")
        << QStringLiteral("       ") + coluna + QStringLiteral(" chave")
        << QStringLiteral("  FROM ") + QString::fromLatin1(tabela) + QStringLiteral(" R, NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P")
        << QStringLiteral(" WHERE R.ID_NOTA_FISCAL = :id_nota AND NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL")
        << QStringLiteral("   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA");
    if (!filtro.isEmpty()) sql << QStringLiteral("   AND ") + filtro;
    sql << QStringLiteral(" ORDER BY ") + coluna;
}

// The documents a return invoice references, one row each.
void DaDevolucao(QStringList& sql, const QString& filtro)
{
    De(sql, "NORVA_NFE.NOTA_FISCAL_DEVOLUCAO", "ID_NOTA_FISCAL_DEVOLUCAO", filtro);
}

// A referenced NF-e that is not cancelled or rejected in this database.
const QString kNaoCanceladaNemRejeitada =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL RN WHERE RN.CHAVE_ACESSO = R.CHAVE_ACESSO AND RN.SITUACAO IN ('C', 'R'))");

// The invoice an entry invoice complements: the entry invoice of the same company, number
// (NOTA_COMPLEMENTO), series (SERIE_COMPLEMENTO) and partner. Its partner gives the
// tax id, the state and the state registration; its model (the code of its fiscal document
// model, OM) tells which form it takes.
const QString kOrigemModelo = QStringLiteral("OM.CODIGO");
const QString kOrigemEhNFe = QStringLiteral("NVL(OM.CODIGO, '55') = '55' AND O.CHAVE_ACESSO_NFE IS NOT NULL");
const QString kOrigemEhModelo1 = QStringLiteral("OM.CODIGO IN ('01', '1A')");
const QString kOrigemEhProdutor = QStringLiteral("OM.CODIGO = '04'");
const QString kOrigemEhCTe = QStringLiteral("OM.CODIGO = '57'");
const QString kOrigemEhECF = QStringLiteral("OM.CODIGO IN ('2B', '2C', '2D')");
const QString kParceiroDoc = QStringLiteral("NORVA.SO_NUMERO(NVL(F.CGC, C.CGC))");
const QString kOrigemCNPJ = QStringLiteral("CASE WHEN LENGTH(") + kParceiroDoc + QStringLiteral(") = 14 THEN ") + kParceiroDoc + QStringLiteral(" END");
const QString kOrigemCPF = QStringLiteral("CASE WHEN LENGTH(") + kParceiroDoc + QStringLiteral(") = 11 THEN ") + kParceiroDoc + QStringLiteral(" END");
const QString kOrigemIE = QStringLiteral("NVL(NORVA.SO_NUMERO(NVL(F.INSCRICAO_ESTADUAL, C.INSCRICAO_ESTADUAL)), 'ISENTO')");
const QString kOrigemAnoMes = QStringLiteral("TO_CHAR(O.DATA_EMISSAO, 'YYMM')");
const QString kOrigemSerie = QStringLiteral("O.SERIE");
const QString kOrigemNumero = QStringLiteral("O.NOTA_ENTRADA");

// The tax authority's code of a state (the first two digits of its municipalities' codes).
QString CodigoUF(const QString& uf)
{
    static const char* const ufs[][2] = {{"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
                                         {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
                                         {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
                                         {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
    QString sql = QStringLiteral("DECODE(") + uf;
    for (const auto& par : ufs) sql += QStringLiteral(", '") + QString::fromLatin1(par[0]) + QStringLiteral("', '") + QString::fromLatin1(par[1]) + QLatin1Char('\'');
    return sql + QLatin1Char(')');
}

QStringList ComplementoEntrada()
{
    const QString uf = CodigoUF(QStringLiteral("NVL(F.UF, C.UF)"));
    QStringList sql;
    sql << Quando(E(kVersao2, kOrigemEhNFe), QStringLiteral("O.CHAVE_ACESSO_NFE"), QStringLiteral("refNFe_B13"))
        << Quando(E(kVersao2, kOrigemEhModelo1), uf, QStringLiteral("cUF_B15"))
        << Quando(E(kVersao2, kOrigemEhModelo1), kOrigemAnoMes, QStringLiteral("AAMM_B16"))
        << Quando(E(kVersao2, kOrigemEhModelo1), kOrigemCNPJ, QStringLiteral("CNPJ_B17"))
        << Quando(E(kVersao2, kOrigemEhModelo1), kOrigemModelo, QStringLiteral("mod_B18"))
        << Quando(E(kVersao2, kOrigemEhModelo1), kOrigemSerie, QStringLiteral("serie_B19")) << QStringLiteral("       NULL nNF_B20,")
        << Quando(E(kOutraVersao, kOrigemEhNFe), QStringLiteral("O.CHAVE_ACESSO_NFE"), QStringLiteral("refNFe_BA02"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), uf, QStringLiteral("cUF_BA04"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), kOrigemAnoMes, QStringLiteral("AAMM_BA05"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), kOrigemCNPJ, QStringLiteral("CNPJ_BA06"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), kOrigemModelo, QStringLiteral("mod_BA07"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), kOrigemSerie, QStringLiteral("serie_BA08"))
        << Quando(E(kOutraVersao, kOrigemEhModelo1), kOrigemNumero, QStringLiteral("nNF_BA09"))
        << Quando(kOrigemEhProdutor, uf, QStringLiteral("cUF_BA11")) << Quando(kOrigemEhProdutor, kOrigemAnoMes, QStringLiteral("AAMM_BA12"))
        << Quando(kOrigemEhProdutor, kOrigemCNPJ, QStringLiteral("CNPJ_BA13")) << Quando(kOrigemEhProdutor, kOrigemCPF, QStringLiteral("CPF_BA14"))
        << Quando(kOrigemEhProdutor, kOrigemIE, QStringLiteral("IE_BA15")) << Quando(kOrigemEhProdutor, kOrigemModelo, QStringLiteral("mod_BA16"))
        << Quando(kOrigemEhProdutor, kOrigemSerie, QStringLiteral("serie_BA17"))
        << Quando(kOrigemEhProdutor, kOrigemNumero, QStringLiteral("nNF_BA18"))
        << Quando(kOrigemEhCTe, QStringLiteral("O.CHAVE_ACESSO_NFE"), QStringLiteral("refCTe_BA19")) << QStringLiteral("       NULL refECF_BA20,")
        << Quando(kOrigemEhECF, kOrigemModelo, QStringLiteral("mod_BA21"))
        << Quando(kOrigemEhECF, QStringLiteral("LPAD(O.SERIE, 3, '0')"), QStringLiteral("nECF_BA22"))
        << Quando(kOrigemEhECF, kOrigemNumero, QStringLiteral("nCOO_BA23"));
    sql = Selecione(sql);
    sql << QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna")
        << QStringLiteral("       O.SEQUENCIAL_NOTA_ENTRADA chave")
        << QStringLiteral("  FROM NORVA_MAT.NOTA_ENTRADA NE")
        << QStringLiteral("  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL")
        << QStringLiteral("  JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA")
        << QStringLiteral("  JOIN NORVA_MAT.NOTA_ENTRADA O ON O.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND O.NOTA_ENTRADA = NE.NOTA_COMPLEMENTO")
        << QStringLiteral("   AND O.SERIE = NE.SERIE_COMPLEMENTO AND O.SEQUENCIAL_NOTA_ENTRADA <> NE.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("   AND NVL(O.CODIGO_FORNECEDOR, 0) = NVL(NE.CODIGO_FORNECEDOR, 0) AND NVL(O.CODIGO_CLIENTE, 0) = NVL(NE.CODIGO_CLIENTE, 0)")
        << QStringLiteral("  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD OM ON OM.ID_MODELO_DOCUMENTO_EFD = O.ID_MODELO_DOCUMENTO_EFD")
        << QStringLiteral("  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR")
        << QStringLiteral("  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE")
        << QStringLiteral(" WHERE NE.ID_NOTA_FISCAL = :id_nota")
        << QStringLiteral(" ORDER BY O.SEQUENCIAL_NOTA_ENTRADA");
    return sql;
}

// The outgoing invoices an entry invoice's documents relate, by their NF-e's key: model 55,
// neither cancelled nor rejected, and not already referenced as returned.
QStringList EntradaDocumentos()
{
    return {QStringLiteral("SELECT RN.CHAVE_ACESSO refNFe_BA02,"),
            QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna"),
            QStringLiteral("       D.ID_NOTA_ENTRADA_DOCUMENTOS chave"),
            QStringLiteral("  FROM NORVA_MAT.NOTA_ENTRADA NE"),
            QStringLiteral("  JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("  JOIN NORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA"),
            QStringLiteral("  JOIN NORVA_NFE.NOTA_FISCAL RN ON RN.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"),
            QStringLiteral(" WHERE NE.ID_NOTA_FISCAL = :id_nota AND RN.MODELO = '55' AND RN.CHAVE_ACESSO IS NOT NULL"),
            QStringLiteral("   AND NVL(RN.SITUACAO, ' ') NOT IN ('C', 'R')"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R2 WHERE R2.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
            QStringLiteral("                      AND R2.CHAVE_ACESSO = RN.CHAVE_ACESSO)"),
            QStringLiteral(" ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS")};
}

// A return's referenced documents: an NF-e by its key; for a complement or an adjustment
// (purposes 2 and 3) a model-1 or a producer's invoice by its fields; for a return
// (purpose 4) a CT-e by its key. The coupons have their own queries.
QStringList Devolucao()
{
    const QString modelo1 = E(kEhModelo1, QStringLiteral("NF.FINALIDADE_EMISSAO IN (2, 3)"));
    const QString produtor = E(kEhProdutor, QStringLiteral("NF.FINALIDADE_EMISSAO IN (2, 3)"));
    QStringList sql;
    Par(sql, kEhNFe, kChave, "refNFe_B13", "refNFe_BA02");
    Par(sql, modelo1, kUF, "cUF_B15", "cUF_BA04");
    Par(sql, produtor, kUF, "cUF_B20b", "cUF_BA11");
    Par(sql, modelo1, kAnoMes, "AAMM_B16", "AAMM_BA05");
    Par(sql, produtor, kAnoMes, "AAMM_B20c", "AAMM_BA12");
    Par(sql, modelo1, kCNPJ, "CNPJ_B17", "CNPJ_BA06");
    Par(sql, produtor, kCNPJ, "CNPJ_B20d", "CNPJ_BA13");
    Par(sql, produtor, kCPF, "CPF_B20e", "CPF_BA14");
    Par(sql, produtor, kIE, "IE_B20f", "IE_BA15");
    Par(sql, modelo1, kModelo, "mod_B18", "mod_BA07");
    Par(sql, produtor, kModelo, "mod_B20g", "mod_BA16");
    Par(sql, modelo1, kSerie, "serie_B19", "serie_BA08");
    Par(sql, produtor, kSerie, "serie_B20h", "serie_BA17");
    Par(sql, modelo1, kNumero, "nNF_B20", "nNF_BA09");
    Par(sql, produtor, kNumero, "nNF_B20ha", "nNF_BA18");
    sql << Quando(E(kEhCTe, QStringLiteral("NF.FINALIDADE_EMISSAO = 4")), kChave, QStringLiteral("refCTe_BA19"));
    sql = Selecione(sql);
    DaDevolucao(sql, E(QStringLiteral("NVL(R.MODELO, '55') NOT IN ('2B', '2C', '2D', '59', '65')"), kNaoCanceladaNemRejeitada));
    return sql;
}

QStringList ECF()
{
    QStringList sql{QStringLiteral("SELECT R.MODELO mod_BA21, LPAD(TO_CHAR(R.SERIE), 3, '0') nECF_BA22, R.NUMERO nCOO_BA23,")};
    DaDevolucao(sql, QStringLiteral("R.MODELO IN ('2B', '2D')"));
    return sql;
}

// The SAT and NFC-e coupons a return references, by their key.
QStringList Cupom()
{
    QStringList sql{QStringLiteral("SELECT R.CHAVE_ACESSO refNFe_BA02,")};
    DaDevolucao(sql, QStringLiteral("R.MODELO IN ('59', '65')"));
    return sql;
}

// The documents of the outgoing invoice of this NF-e: the key listed, or the key of the
// NF-e the document points to.
QStringList SaidaDocumentos()
{
    return {QStringLiteral("SELECT NVL(D.CHAVE_ACESSO, RN.CHAVE_ACESSO) refNFe_BA02,"),
            QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna"),
            QStringLiteral("       D.ID_NOTA_SAIDA_DOCUMENTOS chave"),
            QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS"),
            QStringLiteral("  JOIN NORVA_MAT.NOTA_SAIDA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("  LEFT JOIN NORVA_NFE.NOTA_FISCAL RN ON RN.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"),
            QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :id_nota AND NVL(D.CHAVE_ACESSO, RN.CHAVE_ACESSO) IS NOT NULL"),
            QStringLiteral(" ORDER BY D.ID_NOTA_SAIDA_DOCUMENTOS")};
}

// A rural producer's invoice from the suite's view of an invoice's producer invoices.
// The purchases whose goods an outgoing sale (purpose 1) exports indirectly, by the keys
// its items' export rows give; a purchase counts once its entry is closed or its NF-e is
// authorised.
QStringList ExportacaoIndireta()
{
    return {QStringLiteral("SELECT X.CHAVE_NFE refNFe_BA02,"),
            QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna"),
            QStringLiteral("       MIN(X.ID_ITEM_NOTA) chave"),
            QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF"),
            QStringLiteral("  JOIN NORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
            QStringLiteral("  JOIN NORVA_NFE.ITEM_NOTA_EXPORTACAO X ON X.ID_ITEM_NOTA = I.ID_ITEM_NOTA AND X.INDIRETA = 1"),
            QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND NF.TIPO_DOCUMENTO = 1 AND NF.FINALIDADE_EMISSAO = 1"),
            QStringLiteral("   AND X.CHAVE_NFE IS NOT NULL"),
            QStringLiteral("   AND (EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.CHAVE_ACESSO_NFE = X.CHAVE_NFE AND NE.SITUACAO = 'F')"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL RN WHERE RN.CHAVE_ACESSO = X.CHAVE_NFE AND RN.SITUACAO = 'A'))"),
            QStringLiteral(" GROUP BY X.CHAVE_NFE"),
            QStringLiteral(" ORDER BY MIN(X.ID_ITEM_NOTA), X.CHAVE_NFE")};
}

// A return of goods exported indirectly references the purchases of the export it
// returns: the keys its items' indirect export rows give.
QStringList DevolucaoExportacaoIndireta()
{
    return {QStringLiteral("SELECT X.CHAVE_NFE refNFe_BA02,"),
            QStringLiteral("       -- Chave - Não gera tag - Sempre deixar na ultima coluna"),
            QStringLiteral("       MIN(X.ID_ITEM_NOTA) chave"),
            QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R"),
            QStringLiteral("  JOIN NORVA_NFE.NOTA_FISCAL EX ON EX.CHAVE_ACESSO = R.CHAVE_ACESSO"),
            QStringLiteral("  JOIN NORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = EX.ID_NOTA_FISCAL"),
            QStringLiteral("  JOIN NORVA_NFE.ITEM_NOTA_EXPORTACAO X ON X.ID_ITEM_NOTA = I.ID_ITEM_NOTA AND X.INDIRETA = 1"),
            QStringLiteral(" WHERE R.ID_NOTA_FISCAL = :id_nota AND X.CHAVE_NFE IS NOT NULL"),
            QStringLiteral(" GROUP BY X.CHAVE_NFE"),
            QStringLiteral(" ORDER BY MIN(X.ID_ITEM_NOTA), X.CHAVE_NFE")};
}

// A producer's invoice with a key is referenced by the key alone.
QStringList NotasProdutor()
{
    const QString semChave = QStringLiteral("R.CHAVE_ACESSO IS NULL");
    QStringList sql;
    Par(sql, semChave, kUF, "cUF_B20b", "cUF_BA11");
    Par(sql, semChave, kAnoMes, "AAMM_B20c", "AAMM_BA12");
    Par(sql, semChave, kCNPJ, "CNPJ_B20d", "CNPJ_BA13");
    Par(sql, semChave, kCPF, "CPF_B20e", "CPF_BA14");
    Par(sql, semChave, kIE, "IE_B20f", "IE_BA15");
    Par(sql, semChave, kModelo, "mod_B20g", "mod_BA16");
    Par(sql, semChave, kSerie, "serie_B20h", "serie_BA17");
    Par(sql, semChave, kNumero, "nNF_B20ha", "nNF_BA18");
    sql << QStringLiteral("       R.CHAVE_ACESSO REFNFE_BA02,");
    sql = Selecione(sql);
    De(sql, "NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2", "ID_NOTA_FISCAL_PRODUTOR");
    return sql;
}

} // namespace

const std::vector<TReferenciaNFeTX2>& ReferenciasNFeTX2()
{
    static const std::vector<TReferenciaNFeTX2> consultas{
        {"Q_TagsNFeRefComplementoEntrada", ComplementoEntrada()},
        {"Q_nfRef_Exportacao_indireta", ExportacaoIndireta()},
        {"Q_TagsNFeRefDevolucao", Devolucao()},
        // An entry's documents leave out what the invoice already references as returned.
        {"Q_TagsNFeRefEntradaDocumentos", EntradaDocumentos()},
        {"Q_TagsNFeRefSaidaDocumentos", SaidaDocumentos()},
        {"Q_TagsNFeRefECF", ECF()},
        {"Q_TagsNFeRefCupom", Cupom()},
        {"Q_TagsNFeRefNotasProdutor", NotasProdutor()},
        {"Q_TagsNFeRefDevolucaoExportIndireta", DevolucaoExportacaoIndireta()},
    };
    return consultas;
}

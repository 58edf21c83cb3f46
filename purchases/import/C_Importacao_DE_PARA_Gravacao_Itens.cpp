// The import save's steps after the invoice header: what the document teaches for the next
// imports (the supplier's product codes, the document's units, the confirmed DE/PARA pairs of
// the entry category) and the invoice items with their tax decisions. The second form's rules
// are the base; the first form's differences follow its policy (GravacaoPrimeiroFormulario):
// no "Agrupar Qtde", every line learned, the supplier found by its CNPJ, credited IPI written
// as 0, bases computed for both document kinds and the cost objects of a direct-application
// item written with it. The third form's (GravacaoTerceiroFormulario) add an item per returned
// outgoing invoice, box quantities and the ICMS retained by tax substitution.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "purchases/import/ImportacaoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <iterator>
#include <tuple>

namespace {
// The statements of these steps that the third form words otherwise (its supplier-code change
// is guarded, its item insert writes more columns); every value is bound.
namespace GravacaoItensSQL {
// The first form finds the supplier's material by the issuer's CNPJ.
QString BuscaMaterialFornecedorCgc()
{
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR, MF.SEQUENCIAL_MATERIAL_FORNECEDOR\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR\n"
        " WHERE F.CGC = :CGC AND MF.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString AlteraMatFornec()
{
    return QStringLiteral(
        "UPDATE NORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)\n"
        " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR");
}

QString SituacaoIpi()
{
    return QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI");
}

QString SituacaoIcms()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
}

QString SituacaoPisCofins()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS");
}

// The item row. With the entry-tax rules the three rule numbers are written and the five
// LIBERADO_VALOR_ flags take IMPOSTO_AUTOMATICO; the first form has no rules and releases every
// value (1).
QString InsereItemNota(bool regrasImposto)
{
    const QString liberado = regrasImposto ? QStringLiteral(":IMPOSTO_AUTOMATICO") : QStringLiteral("1");
    return QStringLiteral(
               "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA,\n"
               "  CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, QUANTIDADE_CONVERSAO, UNIDADE_ENTRADA, QUANTIDADE_UND,\n"
               "  VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_IPI, CREDITA_IPI, ALIQUOTA_IPI_NFE,\n"
               "  BASE_CALCULO_IPI, IPI, VALOR_IPI_NFE, ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST,\n"
               "  REDUCAO_ICMS, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, BASE_CALCULO_ICMS,\n"
               "  BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,\n"
               "  SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,\n"
               "  ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, CREDITA_COFINS, CREDITA_PIS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS,\n"
               "  DESCONTO_NOTA, VALOR_DESCONTO_ITEM, ALIQUOTA_REDUCAO_ICMS_ST, DESPESAS_ACESSORIAS, VALOR_FRETE, IMPOSTO_AUTOMATICO,\n")
        + (regrasImposto ? QStringLiteral("  ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS,\n") : QString())
        + QStringLiteral(
               "  PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA,\n"
               "  CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL,\n"
               "  NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM, DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS,\n"
               "  BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE,\n"
               "  LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO)\n"
               "SELECT :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :APLICACAO_DIRETA,\n"
               "  :CODIGO_UNIDADE_MEDIDA, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :QUANTIDADE_CONVERSAO, :UNIDADE_ENTRADA, :QUANTIDADE_UND,\n"
               "  :VALOR_MERCADORIA, :VALOR_TOTAL, :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM, :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE,\n"
               "  :BASE_CALCULO_IPI, :IPI, :VALOR_IPI_NFE, :ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :CREDITA_ICMS, :CREDITA_ICMS_ST,\n"
               "  :REDUCAO_ICMS, :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA, :SITUACAO_TRIBUTARIA_ICMS, :BASE_CALCULO_ICMS,\n"
               "  :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS,\n"
               "  :SITUACAO_TRIBUTARIA_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :ALIQUOTA_PERCENTUAL_PIS, :VALOR_PIS_NFE,\n"
               "  :ALIQUOTA_PERCENTUAL_COFINS, :VALOR_COFINS_NFE, :CREDITA_COFINS, :CREDITA_PIS, :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS,\n"
               "  0, :VALOR_DESCONTO_ITEM, :ALIQUOTA_REDUCAO_ICMS_ST, :DESPESAS_ACESSORIAS, :VALOR_FRETE, :IMPOSTO_AUTOMATICO,\n")
        + (regrasImposto ? QStringLiteral("  :ID_PARAMETRO_IMP_ENT_ICMS, :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS,\n") : QString())
        + QStringLiteral("  0, 0, 0, 0, 0, 0,\n"
                         "  0, 0, 0, 0, 0,\n"
                         "  0, 0, 0, 0,\n"
                         "  0, 0, 0, ")
        + liberado + QStringLiteral(", ") + liberado + QStringLiteral(",\n  ") + liberado + QStringLiteral(", ") + liberado
        + QStringLiteral(", ") + liberado
        + QStringLiteral(
               ",\n"
               "  X.CODIGO_TIPO_CREDITO, X.CODIGO_BASE_CREDITO\n"
               "  FROM (SELECT MIN(TC.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO, MIN(BC.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO\n"
               "          FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
               "          LEFT JOIN NORVA_FIS.TIPO_CREDITO_CFOP TC ON TC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
               "          LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TP ON TP.CODIGO_CREDITO = TC.CODIGO_TIPO_CREDITO\n"
               "          LEFT JOIN NORVA_FIS.BASE_CREDITO_CFOP BC ON BC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
               "          LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BP ON BP.CODIGO_CREDITO = BC.CODIGO_BASE_CREDITO\n"
               "         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) X");
}

// The first form's cost objects of a direct-application item (Q_InsereRateioCusto); a cost
// object 0 is none.
QString InsereRateioCusto()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (id_objeto_custo_item_entrada, codigo_material, codigo_almoxarifado,\n"
        "    sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor)\n"
        "  VALUES (:id_objeto_custo_item_entrada, :codigo_material, :codigo_almoxarifado, :sequencial_nota_entrada,\n"
        "    NULLIF(:codigo_objeto_custo, 0), :codigo_empenho, :valor);\n"
        "END;");
}
} // namespace GravacaoItensSQL

// A field of the line or item row; a table without the field (the first form has no
// "Agrupar Qtde", no purchase quantity, no stock unit) reads it as empty.
double NumeroLinha(const TDataSet& t, const char* campo) { return NumeroCampo(t, QString::fromLatin1(campo)); }
QString TextoLinha(const TDataSet& t, const char* campo) { return TextoCampo(t, QString::fromLatin1(campo)); }
bool VazioLinha(const TDataSet& t, const char* campo)
{
    const TField* f = t.FindField(QString::fromLatin1(campo));
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}
bool LinhaAgrupada(const TDataSet& t) { return TextoLinha(t, "AgruparMaterial").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

void CopiaCampo(TDataSet& para, const TDataSet& de, const char* campo)
{
    TField* f = para.FindField(QString::fromLatin1(campo));
    const TField* o = de.FindField(QString::fromLatin1(campo));
    if (f && o) f->Value(o->Value());
}
void PoeNumero(TDataSet& t, const char* campo, double v)
{
    if (TField* f = t.FindField(QString::fromLatin1(campo))) f->AsFloat(v);
}

double CentavoItem(double v) { return RoundTo(v, -2); }

const char* const kAliquotasItem[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
// The retained ICMS ST base and value are the third form's (other forms' tables lack them).
const char* const kSomasItem[] = {"BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "BaseCalculoCofins",
                                  "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem", "DespesasAcessorias",
                                  "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"};
} // namespace

void TF_Importacao_DE_PARA::gravaParametrosCte() { GravaParametroCteDoItem(Q_InsereItemNota); }

// The company's tax situations of the item, by the code with zeros on the left to three
// characters, else by the code as the item's check accepted it. One the tax tables do not know
// counts as taxed: its credit is taken (and no ICMS ST is).
TCreditosItem TF_Importacao_DE_PARA::CreditosItem(const QString&, const QString& ipi, const QString& icms, const QString& pisCofins)
{
    auto situacao = [&](const char* nome, const QString& sql, const char* parametro, const QString& codigo, bool completa) {
        const QString chave = completa ? codigo.rightJustified(3, QLatin1Char('0')) : codigo;
        auto s = ConsultaNomeada(QString::fromLatin1(nome), sql, {{parametro, Variant(chave)}});
        if (s->IsEmpty() && chave != codigo) s = ConsultaNomeada(QString::fromLatin1(nome), sql, {{parametro, Variant(codigo)}});
        return s;
    };
    auto ipiSit = situacao("Q_SituacaoIpi", GravacaoItensSQL::SituacaoIpi(), "CODIGO_SITUACAO_IPI", ipi, true);
    auto icmsSit = situacao("Q_SituacaoTributaria", GravacaoItensSQL::SituacaoIcms(), "CODIGO_SITUACAO_TRIBUTARIA", icms, true);
    auto pcSit = situacao("Q_SituacaoPisCofins", GravacaoItensSQL::SituacaoPisCofins(), "CODIGO_SITUACAO_PIS_COFINS", pisCofins, false);
    const auto tributado = [](TQuery& s) { return s.IsEmpty() || NumeroCampo(s, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == 1; };
    TCreditosItem c;
    c.Ipi = tributado(*ipiSit);
    c.Icms = tributado(*icmsSit);
    c.IcmsSt = !icmsSit->IsEmpty() && NumeroCampo(*icmsSit, QStringLiteral("SUBSTITUICAO_TRIBUTARIA")) == 1;
    // A taxed situation credits, unless taxed at rate zero.
    c.PisCofins = tributado(*pcSit) && (pcSit->IsEmpty() || NumeroCampo(*pcSit, QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")) != 1);
    c.CreditaIpi = c.Ipi ? 1 : 0;
    c.CreditaIcms = c.Icms ? 1 : 0;
    return c;
}

// ---- 14. the supplier's product codes ---------------------------------------------------------

void TF_Importacao_DE_PARA::GravaCodigosFornecedor()
{
    const bool primeiro = Politica.GravacaoPrimeiroFormulario;
    const bool terceiro = Politica.GravacaoTerceiroFormulario;
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        const QString de = TextoLinha(RxMemoryData, "ProdutoDe");
        // A code without any digit is no code the supplier's material could be stored under.
        if (!primeiro && ExtraiDigitos(de).isEmpty()) continue;
        const QString para = TextoLinha(RxMemoryData, "ProdutoPara");
        auto mf = primeiro ? ConsultaNomeada(QStringLiteral("q_buscaMaterialFornecedor"), GravacaoItensSQL::BuscaMaterialFornecedorCgc(),
                                             {{"CGC", Variant(CNPJEmitente)}, {"CODIGO_MATERIAL", Variant(ValorDocumento(para, 0))}})
                           : ConsultaNomeada(QStringLiteral("q_buscaMaterialFornecedor"), ImportacaoSQL::BuscaMaterialFornecedor(),
                                             {{"CODIGO_FORNECEDOR", Variant(codFornec)}, {"CODIGO_MATERIAL", Variant(para)}});
        if (!mf->IsEmpty()) {
            const Variant sequencial = mf->FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR")).Value();
            // The third form leaves the code alone when another row of the supplier and material holds it.
            if (TextoCampo(*mf, QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")) == de) continue;
            if (terceiro)
                ExecutaNomeada(QStringLiteral("Q_AlteraMatFornec"), ImportacaoSQL::AlteraMatFornec(),
                               {{"CODIGO_MATERIAL_FORNECEDOR", Variant(de)},
                                {"SEQUENCIAL_MATERIAL_FORNECEDOR", sequencial},
                                {"CODIGO_MATERIAL_FORNECEDOR2", Variant(de)}});
            else
                ExecutaNomeada(QStringLiteral("Q_AlteraMatFornec"), GravacaoItensSQL::AlteraMatFornec(),
                               {{"CODIGO_MATERIAL_FORNECEDOR", Variant(de)}, {"SEQUENCIAL_MATERIAL_FORNECEDOR", sequencial}});
            continue;
        }
        ExecutaNomeada(QStringLiteral("Q_InsereMatFornec"), ImportacaoSQL::InsereMatFornec(),
                       {{"SEQUENCIAL_MATERIAL_FORNECEDOR", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_MATERIAL_FORNECEDOR")))},
                        {"CODIGO_FORNECEDOR", Variant(codFornec)},
                        {"DESCRICAO", Variant(TextoLinha(RxMemoryData, "DescricaoProdutoPara"))},
                        {"CODIGO_MATERIAL_FORNECEDOR", Variant(de)},
                        {"CODIGO_MATERIAL", Variant(ValorDocumento(para, 0))}});
    }
}

// ---- 15. one item per material -------------------------------------------------------------------

void TF_Importacao_DE_PARA::AgrupaItensNota()
{
    const bool primeiro = Politica.GravacaoPrimeiroFormulario;
    const bool terceiro = Politica.GravacaoTerceiroFormulario;
    const bool cte = TipoDocumento == QLatin1String("CTe");
    // The third form's return category, like a complementary invoice, takes lines without quantity.
    const bool complemento = NumeroCampo(q_CategoriaEntrada, QStringLiteral("nota_complemento")) != 0
                             || (terceiro && NumeroCampo(q_CategoriaEntrada, QStringLiteral("devolucao")) != 0);
    const bool remessa = ApontaRetornoNotaRemessa();
    TRxMemoryData& l = RxMemoryData;
    TRxMemoryData& it = RxMemoryDataAux;
    l.SortOnFields(primeiro ? QStringLiteral("ProdutoPara") : QStringLiteral("ProdutoPara; AgruparMaterial"));
    l.First();
    it.EmptyTable();
    UltimoAlmoxarifadoAgrupado = 0;
    const QString semQuantidade = QStringLiteral(
        "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!");
    while (!l.Eof()) {
        // A group is one material and, in the third form, one returned outgoing invoice.
        const double material = ValorDocumento(TextoLinha(l, "ProdutoPara"), 0);
        const double notaSaida = NumeroLinha(l, "SequencialNotaSaida");
        // 1. The group's first line must carry its quantity (a complementary invoice need not).
        if (primeiro) {
            if ((!complemento && NumeroLinha(l, "QuantidadeConvertida") == 0) || VazioLinha(l, "QuantidadeConvertida"))
                Recusa(semQuantidade, QStringLiteral("Informação"));
        } else if (!complemento && NumeroLinha(l, "QuantidadeConvertida") == 0 && !LinhaAgrupada(l)) {
            // The third form fails the save with the text and no box of its own.
            if (terceiro) throw Exception(semQuantidade);
            Recusa(semQuantidade, QStringLiteral("Informação"));
        }
        // 2. The item row, from the group's first line.
        it.Append();
        if (primeiro) {
            for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara", "UnidadeMedida",
                                  "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado", "AplicacaoDireta"})
                CopiaCampo(it, l, c);
        } else {
            for (const char* c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
                CopiaCampo(it, l, c);
            if (remessa) CopiaCampo(it, l, "SequencialNotaSaida");
            if (vImpostoEntradaAutomatico)
                for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"}) CopiaCampo(it, l, c);
        }
        // 3. A CT-e keeps the rates of its first line.
        if (cte)
            for (const char* c : kAliquotasItem) CopiaCampo(it, l, c);
        // 4. The lines of the group.
        double valor = 0, quantidade = 0, convertida = 0;
        double somas[std::size(kSomasItem)] = {};
        Variant formatoStRetido;
        while (!l.Eof() && ValorDocumento(TextoLinha(l, "ProdutoPara"), 0) == material && NumeroLinha(l, "SequencialNotaSaida") == notaSaida) {
            valor += NumeroLinha(l, "ProdutoValor");
            const double almoxarifado = NumeroLinha(l, "CodigoAlmoxarifado");
            if (primeiro) {
                quantidade += NumeroLinha(l, "ProdutoQtde");
                convertida += NumeroLinha(l, "QuantidadeConvertida");
                UltimoAlmoxarifadoAgrupado = almoxarifado;
            } else if (LinhaAgrupada(l)) {
                // A line marked "Agrupar Qtde" gives the item its own quantity.
                quantidade = NumeroLinha(l, "ProdutoQtde");
                convertida = NumeroLinha(l, "QuantidadeConvertida");
                if (almoxarifado > 0) {
                    CopiaCampo(it, l, "CodigoAlmoxarifado");
                    UltimoAlmoxarifadoAgrupado = almoxarifado;
                }
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!TextoLinha(l, c).isEmpty()) CopiaCampo(it, l, c);
            } else {
                quantidade += NumeroLinha(l, "ProdutoQtde");
                convertida += NumeroLinha(l, "QuantidadeConvertida");
                CopiaCampo(it, l, "CodigoAlmoxarifado");
                UltimoAlmoxarifadoAgrupado = almoxarifado;
                // The freight is the line's, not added up.
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara", "ValorFrete"})
                    CopiaCampo(it, l, c);
            }
            if (!cte)
                for (const char* c : kAliquotasItem) CopiaCampo(it, l, c);
            for (const char* c : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) CopiaCampo(it, l, c);
            for (size_t i = 0; i < std::size(kSomasItem); ++i) somas[i] += NumeroLinha(l, kSomasItem[i]);
            if (const TField* f = l.FindField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"))) formatoStRetido = f->Value();
            l.Next();
        }
        // 5, 6. The group's sums; its first line gives the rest.
        for (size_t i = 0; i < std::size(kSomasItem); ++i) PoeNumero(it, kSomasItem[i], somas[i]);
        if (primeiro) {
            // The first form's item carries no expenses and no freight of its own.
            PoeNumero(it, "DespesasAcessorias", 0);
            PoeNumero(it, "ValorFrete", 0);
        }
        PoeNumero(it, "ProdutoValor", valor);
        PoeNumero(it, "ProdutoQtde", quantidade);
        // The stock quantity follows the quantity: the group's lines in the stock unit together.
        PoeNumero(it, "QuantidadeConvertida", convertida);
        PoeNumero(it, "ProdutoUnitario", quantidade > 0 ? valor / quantidade : 0);
        // How the retained ICMS ST was taken: the automatic taxes' of the group's last line, else
        // "ICMS Retido por ST" when the group has ICMS ST.
        auto soma = [&somas](const char* campo) {
            for (size_t i = 0; i < std::size(kSomasItem); ++i)
                if (qstrcmp(kSomasItem[i], campo) == 0) return somas[i];
            return 0.0;
        };
        if (TField* f = it.FindField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"))) {
            if (vImpostoEntradaAutomatico) f->Value(formatoStRetido);
            else if (soma("ValorIcmsST") > 0) f->AsFloat(1);
        }
        // The third form's group without PIS or COFINS values takes them from its rates and bases.
        if (terceiro)
            for (const auto& [valorImposto, aliquota, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                                               std::tuple{"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}}) {
                const double taxa = it.FieldByName(QString::fromLatin1(aliquota)).AsFloat();
                if (soma(valorImposto) == 0 && taxa > 0) PoeNumero(it, valorImposto, taxa * soma(base) / 100);
            }
        it.Post();
    }
}

// ---- 16, 17. the units and the DE/PARA pairs learned ----------------------------------------------

void TF_Importacao_DE_PARA::GravaConversoesDePara(double categoria)
{
    const bool primeiro = Politica.GravacaoPrimeiroFormulario;
    const Variant cat(categoria);
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        const Variant material(ValorDocumento(TextoLinha(RxMemoryData, "ProdutoPara"), 0));
        // 16. The document's unit as a conversion unit of the material (Q_InsereConversao writes
        // codigo_material, unidade_medida_conversao, fator_conversao and unidade_default 0); its
        // default unit keeps its factor.
        // The third form learns the unit in upper case ("cx" as "CX").
        const QString unidadeLinha = TextoLinha(RxMemoryData, "UnidadeMedida");
        const QString unidade = Politica.GravacaoTerceiroFormulario ? unidadeLinha.toUpper() : unidadeLinha;
        if (!unidadeLinha.isEmpty()) {
            const Variant fator = RxMemoryData.FieldByName(QStringLiteral("FatorConversao")).Value();
            auto c = ConsultaNomeada(QStringLiteral("Q_BuscaConversao"), ImportacaoSQL::BuscaConversao(),
                                     {{"CODIGO_MATERIAL", material}, {"UNIDADE_MEDIDA_CONVERSAO", Variant(unidade)}});
            if (c->IsEmpty())
                ExecutaNomeada(QStringLiteral("Q_InsereConversao"), ImportacaoSQL::InsereConversao(),
                               {{"CODIGO_MATERIAL", material}, {"UNIDADE_MEDIDA_CONVERSAO", Variant(unidade)}, {"FATOR_CONVERSAO", fator}});
            else if (NumeroCampo(*c, QStringLiteral("UNIDADE_DEFAULT")) != 1)
                ExecutaNomeada(QStringLiteral("Q_AtualizaConversao"), ImportacaoSQL::AtualizaConversao(),
                               {{"FATOR_CONVERSAO", fator}, {"CODIGO_MATERIAL", material}, {"UNIDADE_MEDIDA_CONVERSAO", Variant(unidade)}});
        }
        // 17. A line marked "Agrupar Qtde" took its codes from the other lines of its material.
        if (!primeiro && LinhaAgrupada(RxMemoryData)) continue;
        auto aprende = [&](int tabela, const QString& de, const QString& para) {
            auto b = ConsultaNomeada(QStringLiteral("Q_BuscaDePara"), ImportacaoSQL::BuscaDePara(tabela), {{"CATEGORIA", cat}, {"DE", Variant(de)}});
            if (!b->IsEmpty())
                ExecutaNomeada(QStringLiteral("Q_AlteraDePara"), ImportacaoSQL::AlteraDePara(tabela), {{"PARA", Variant(para)}, {"ID", b->Fields[0].Value()}});
            else
                ExecutaNomeada(QStringLiteral("Q_InsereDePara"), ImportacaoSQL::InsereDePara(tabela),
                               {{"CATEGORIA", cat}, {"DE", Variant(de)}, {"PARA", Variant(para)}});
        };
        aprende(0, TextoLinha(RxMemoryData, "CfopDe"), TextoLinha(RxMemoryData, "CfopPara"));
        const QString icmsDe = TextoLinha(RxMemoryData, "IcmsDe");
        aprende(1, icmsDe.isEmpty() ? QStringLiteral("000") : icmsDe, TextoLinha(RxMemoryData, "IcmsPara"));
        // An empty IPI code is learned under "000", the key the mapping looks it up by. The PARA
        // code is learned in the form the fiscal table keeps it (with zeros on the left to three
        // characters when the table has it so, else as typed: "49" stays "49"), the form the
        // grid's check looks it up by on the next import.
        const QString ipiPara = TextoLinha(RxMemoryData, "IpiPara");
        const QString ipiCompleto = ipiPara.rightJustified(3, QLatin1Char('0'));
        const bool tabelaCompleta = ipiCompleto == ipiPara
                                    || !ConsultaNomeada(QStringLiteral("Q_SituacaoIpi"), GravacaoItensSQL::SituacaoIpi(),
                                                        {{"CODIGO_SITUACAO_IPI", Variant(ipiCompleto)}})
                                            ->IsEmpty();
        aprende(2, CodigoIpiDe(TextoLinha(RxMemoryData, "IpiDe")), tabelaCompleta ? ipiCompleto : ipiPara);
        const QString cofinsDe = TextoLinha(RxMemoryData, "CofinsDe");
        if (!cofinsDe.isEmpty()) aprende(3, cofinsDe, TextoLinha(RxMemoryData, "CofinsPara"));
    }
}

// ---- 18. the items and their taxes ----------------------------------------------------------------

void TF_Importacao_DE_PARA::GravaItensNota(double sequencialNotaEntrada, double valorTotalNota)
{
    const bool primeiro = Politica.GravacaoPrimeiroFormulario;
    const bool nfe = TipoDocumento == QLatin1String("NFe");
    const bool cte = TipoDocumento == QLatin1String("CTe");
    const bool regras = !primeiro && vImpostoEntradaAutomatico;
    const bool terceiro = Politica.GravacaoTerceiroFormulario;
    const bool remessa = ApontaRetornoNotaRemessa();
    TRxMemoryData& it = RxMemoryDataAux;
    TQuery& q = Q_InsereItemNota;
    q.Close();
    q.Name(QStringLiteral("Q_InsereItemNota"));
    q.SQL.Text(terceiro ? ImportacaoSQL::InsereItemNota() : GravacaoItensSQL::InsereItemNota(!primeiro));
    for (it.First(); !it.Eof(); it.Next()) {
        auto n = [&it](const char* c) { return NumeroLinha(it, c); };
        auto t = [&it](const char* c) { return TextoLinha(it, c); };
        auto p = [&q](const char* nome, const Variant& v) { q.ParamByName(QString::fromLatin1(nome)).Value(v); };
        // The item's value less discount plus its expenses and freight, each to the cent: the
        // base of a tax the document left without one. It is kept in the item row.
        const double calculada = CentavoItem(n("ProdutoValor")) - CentavoItem(n("DescontoItem")) + CentavoItem(n("DespesasAcessorias")) + CentavoItem(n("ValorFrete"));
        auto poe = [&it](const char* c, double v) {
            it.Edit();
            it.FieldByName(QString::fromLatin1(c)).AsFloat(v);
            it.Post();
        };
        auto base = [&](const char* c) {
            if (n(c) == 0) poe(c, calculada);
            return n(c);
        };
        q.Close();
        // 1 to 5. The material, its warehouse and its unit.
        const QString produto = t("ProdutoPara");
        const double material = ValorDocumento(produto, 0);
        p("SEQUENCIAL_ITEM_ENTRADA", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_ITEM_ENTRADA"))));
        p("CODIGO_MATERIAL", Variant(material));
        if (!ValidaAlmoxarifadoMaterial(n("CodigoAlmoxarifado"), material)) Abort();
        p("CODIGO_ALMOXARIFADO", Variant(n("CodigoAlmoxarifado")));
        p("APLICACAO_DIRETA", Variant(n("AplicacaoDireta")));
        p("CODIGO_UNIDADE_MEDIDA", Variant(t("UnidadeMaterial")));
        validaUnidadeMedida(t("UnidadeMaterial"));
        p("SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada));
        // 6. Quantities: in the stock unit, as the document counts, and in the purchase unit. The
        // third form writes an item without a converted quantity with no quantity at all.
        const double convertida = n("QuantidadeConvertida");
        const bool semQuantidade = terceiro && convertida <= 0;
        p("QUANTIDADE", Variant(semQuantidade ? 0.0 : convertida));
        p("QUANTIDADE_CONVERSAO", Variant(semQuantidade ? 0.0 : n("ProdutoQtde")));
        p("UNIDADE_ENTRADA", Variant(primeiro ? t("UnidadeMaterial") : t("UnidadeEstoque")));
        p("QUANTIDADE_UND", Variant(semQuantidade ? 0.0 : primeiro ? convertida : retornaQtd(material, n("ProdutoQtde"), convertida, t("UnidadeMaterial"))));
        // 7, 8. The goods' value and the item's totals.
        const double mercadoria = n("ProdutoValor") - n("DescontoItem");
        p("VALOR_MERCADORIA", Variant(mercadoria));
        p("VALOR_TOTAL", Variant(mercadoria));
        p("VALOR_UNITARIO", Variant(convertida > 0 ? n("ProdutoValor") / convertida : n("ProdutoValor")));
        p("VALOR_UNITARIO_ITEM", Variant(n("ProdutoUnitario")));

        const TCreditosItem creditos = CreditosItem(produto, t("IpiPara"), t("IcmsPara"), t("CofinsPara"));
        // The document's IPI, before a rate recomputes the item's.
        const double ipiDocumento = n("ValorIPI");

        // 9. IPI.
        const bool creditaIpi = creditos.Ipi;
        double aliquotaIpi = 0, baseIpi = 0;
        if (creditaIpi) {
            aliquotaIpi = n("AliquotaIPI");
            baseIpi = (cte && !primeiro) ? valorTotalNota : base("BaseCalculoIPI");
            geraCustoMedio = true;
        }
        // The first form writes a credited IPI as 0 and keeps the document's value beside it.
        p("VALOR_IPI", Variant(primeiro && creditaIpi ? 0.0 : n("ValorIPI")));
        p("CREDITA_IPI", Variant(creditos.CreditaIpi));
        p("ALIQUOTA_IPI_NFE", Variant(aliquotaIpi));
        p("IPI", Variant(n("AliquotaIPI")));
        if (!primeiro && aliquotaIpi > 0) poe("ValorIPI", baseIpi * aliquotaIpi / 100);
        p("VALOR_IPI_NFE", Variant(n("ValorIPI")));

        // 10. ICMS.
        const bool creditaIcms = creditos.Icms;
        if (creditaIcms) geraCustoMedio = true;
        p("ICMS", Variant(creditaIcms ? n("AliquotaIcms") : 0.0));
        p("ALIQUOTA_ICMS_NFE", Variant(creditaIcms ? n("AliquotaIcms") : 0.0));
        p("VALOR_ICMS_NFE", Variant(creditaIcms ? n("ValorIcms") : 0.0));
        p("CREDITA_ICMS", Variant(creditos.CreditaIcms));
        const bool st = creditos.IcmsSt;
        if (st) geraCustoMedio = true;
        p("CREDITA_ICMS_ST", Variant(st ? 1 : 0));
        p("REDUCAO_ICMS", Variant(n("ReducaoIcms")));
        p("CODIGO_NATUREZA_OPERACAO", Variant(t("CfopPara")));
        p("CODIGO_SITUACAO_TRIBUTARIA", Variant(t("IcmsPara")));
        p("SITUACAO_TRIBUTARIA_ICMS", Variant(t("IcmsPara")));
        double baseIcms = (cte && !primeiro) ? valorTotalNota : base("BaseCalculoIcms");
        double baseIcmsSt = n("BaseCalculoIcmsST");
        p("ALIQUOTA_ICMS_ST", Variant(n("AliquotaIcmsST")));
        p("VALOR_ICMS_ST", Variant(n("ValorIcmsST")));

        // 11. The PARA tax situations.
        p("SITUACAO_TRIBUTARIA_IPI", Variant(t("IpiPara")));
        p("SITUACAO_TRIBUTARIA_PIS", Variant(t("CofinsPara")));
        p("SITUACAO_TRIBUTARIA_COFINS", Variant(t("CofinsPara")));

        // 12. PIS and COFINS: a taxed situation credits, unless taxed at rate zero.
        const bool creditaPc = creditos.PisCofins;
        if (creditaPc) geraCustoMedio = true;
        const double aliquotaPis = creditaPc ? n("AliquotaPis") : 0, aliquotaCofins = creditaPc ? n("AliquotaCofins") : 0;
        double basePis = 0, baseCofins = 0;
        if (primeiro) {
            // Without a PIS base both take the computed one.
            if (n("BaseCalculoPIS") == 0) {
                poe("BaseCalculoPIS", calculada);
                poe("BaseCalculoCofins", calculada);
            }
            basePis = n("BaseCalculoPIS");
            baseCofins = n("BaseCalculoCofins");
        } else {
            basePis = nfe ? base("BaseCalculoPIS") : n("BaseCalculoPIS");
            baseCofins = nfe ? base("BaseCalculoCofins") : n("BaseCalculoCofins");
            if (aliquotaPis > 0) poe("ValorPIS", basePis * aliquotaPis / 100);
            if (aliquotaCofins > 0) poe("ValorCofins", baseCofins * aliquotaCofins / 100);
        }
        p("ALIQUOTA_PIS", Variant(aliquotaPis));
        p("ALIQUOTA_COFINS", Variant(aliquotaCofins));
        p("ALIQUOTA_PERCENTUAL_PIS", Variant(aliquotaPis));
        p("ALIQUOTA_PERCENTUAL_COFINS", Variant(aliquotaCofins));
        p("VALOR_PIS_NFE", Variant(creditaPc ? n("ValorPIS") : 0.0));
        p("VALOR_COFINS_NFE", Variant(creditaPc ? n("ValorCofins") : 0.0));
        p("CREDITA_COFINS", Variant(creditaPc ? 1 : 0));
        p("CREDITA_PIS", Variant(creditaPc ? 1 : 0));

        // The first form's bases still empty are the item's value less discount.
        if (primeiro) {
            const double liquido = n("ProdutoValor") - n("DescontoItem");
            for (double* b : {&basePis, &baseCofins, &baseIcms, &baseIcmsSt, &baseIpi})
                if (*b == 0) *b = liquido;
        }
        p("BASE_CALCULO_IPI", Variant(baseIpi));
        p("BASE_CALCULO_ICMS", Variant(baseIcms));
        p("BASE_CALCULO_ICMS_ST", Variant(baseIcmsSt));
        p("BASE_CALCULO_PIS", Variant(basePis));
        p("BASE_CALCULO_COFINS", Variant(baseCofins));

        // 13. The discount and the ST reduction.
        p("VALOR_DESCONTO_ITEM", Variant(n("DescontoItem")));
        p("ALIQUOTA_REDUCAO_ICMS_ST", Variant(n("ReducaoIcms")));
        p("DESPESAS_ACESSORIAS", Variant(n("DespesasAcessorias")));
        p("VALOR_FRETE", Variant(n("ValorFrete")));
        // 14. The entry-tax rules that gave the item its taxes, and whether its values were released.
        p("IMPOSTO_AUTOMATICO", Variant(regras ? 0 : 1));
        if (!primeiro) {
            auto regra = [&](const char* campo) {
                const TField* f = it.FindField(QString::fromLatin1(campo));
                return regras && f ? f->Value() : Variant();
            };
            p("ID_PARAMETRO_IMP_ENT_ICMS", regra("id_parametro_imp_ent_ICMS"));
            p("ID_PARAMETRO_IMP_ENT_IPI", regra("id_parametro_imp_ent_IPI"));
            p("ID_PARAMETRO_IMP_ENT_PISCOFINS", regra("id_parametro_imp_ent_PISCOFINS"));
        }
        // The third form's own columns: the returned outgoing invoice (0 is none), the values its
        // statement compares for the total with IPI, the CFOP of the credit, the boxes, the ICMS
        // retained by tax substitution (null when empty) and the released ICMS, IPI and ISS.
        if (terceiro) {
            const double notaSaida = remessa ? n("SequencialNotaSaida") : 0;
            const std::pair<const char*, Variant> proprias[] = {
                {"CODIGO_MATERIAL_V", Variant(material)},    {"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)}, {"SEQUENCIAL_NOTA_SAIDA2", Variant(notaSaida)},
                {"VALOR_MERCADORIA_T", Variant(mercadoria)}, {"VALOR_TOTAL_T", Variant(mercadoria)},        {"VALOR_TOTAL2", Variant(mercadoria)},
                {"VALOR_IPI_T", Variant(ipiDocumento)},      {"VALOR_IPI_S", Variant(ipiDocumento)},        {"CFOP_CREDITO", Variant(t("CfopPara"))},
                {"CFOP_BASE", Variant(t("CfopPara"))},       {"QUANTIDADE_CAIXA", Variant(n("QtdeCxPc"))}};
            for (const auto& [nome, valor] : proprias) p(nome, valor);
            for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO",
                                  "VALOR_ICMS_ST_RETIDO"}) {
                const TField& f = it.FieldByName(QString::fromLatin1(c));
                p(c, f.IsNull() ? Variant() : Variant(f.AsFloat()));
            }
            for (const char* c : {"LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_ISS"}) p(c, Variant(regras ? 0 : 1));
        }
        // 15. The item written.
        q.ExecSQL();
        // 16. A CT-e item teaches the category how its line was mapped: the line of the item in hand.
        if (cte) {
            RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(produto), {});
            gravaParametrosCte();
        }
        // The first form's direct-application item takes its cost objects from the listed orders'
        // shares of its material.
        if (primeiro && n("AplicacaoDireta") == 1) {
            auto rateio = RateioCusto(produto, ordemCompraDireta == 1);
            for (rateio->First(); !rateio->Eof(); rateio->Next()) {
                const double r = NumeroCampo(*rateio, QStringLiteral("RATEIO"));
                const double valor = CentavoItem(n("ProdutoValor") * r) - CentavoItem(n("DescontoItem") * r) + CentavoItem(n("DespesasAcessorias") * r)
                                     + CentavoItem(n("ValorFrete") * r);
                ExecutaNomeada(QStringLiteral("Q_InsereRateioCusto"), GravacaoItensSQL::InsereRateioCusto(),
                               {{"id_objeto_custo_item_entrada", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")))},
                                {"codigo_material", rateio->FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()},
                                {"codigo_almoxarifado", Variant(n("CodigoAlmoxarifado"))},
                                {"sequencial_nota_entrada", Variant(sequencialNotaEntrada)},
                                {"codigo_objeto_custo", Variant(NumeroCampo(*rateio, QStringLiteral("CODIGO_OBJETO_CUSTO")))},
                                {"codigo_empenho", rateio->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                                {"valor", Variant(valor)}});
            }
        }
    }
}

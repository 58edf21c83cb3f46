/*
 * Finds the tax rule that applies to a purchase entry, for ICMS, IPI or PIS/COFINS, and tells
 * whether automatic entry tax is in force on a date. For each tax MontaRegra writes one Oracle
 * statement from a table of ranks, running from the closest match to the most general, and keeps a
 * single row. The BuscarRegra functions bind their arguments by name and hand the statement to
 * LeRegra, which returns the row as a list of values. That list is read by position, so the order
 * of each select list is part of the contract.
 */
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDebug>
#include <exception>

namespace {

// A key the rank compares with the argument (through the key's own condition, or plainly
// "column = :column"), leaves blank (null or 0: the rule holds for any value) or does not
// test at all.
enum class TChaveRank { Igual, IgualSimples, Branco, Qualquer };

// `coluna` serves the plain comparison, where it is also the parameter's name, and the blank test;
// `igual` is used only for TChaveRank::Igual.
struct TColunaRank {
    const char* coluna;
    const char* igual; // the condition when the rank compares it
};

// One statement per tax: the outer select of the answer's columns, one branch per rank
// (every column of the rule table plus the rank as `prioridade`), the lowest rank first.
QStringList MontaRegra(const QStringList& colunas, const QString& tabela, const QString& chave, const QString& base,
                       const std::vector<TColunaRank>& chaves, const std::vector<std::vector<TChaveRank>>& ranks)
{
    QStringList l;
    l << QStringLiteral("select ") + colunas.join(QStringLiteral(",\n       "));
    // The sorting is done in an inner select and the rownum limit is applied outside it, because
    // Oracle numbers rows before it orders them; in one select the limit would keep an arbitrary
    // row.
    l << QStringLiteral("from ( select * from ( ");
    // The rank is the position in the table, counted from 1, so moving a line of a rank table
    // changes which rule wins.
    for (size_t r = 0; r < ranks.size(); ++r) {
        // A rule can come up under two ranks, as an IPI rule for the very entity does under 1 and
        // 2. The differing prioridade keeps both rows through the union, and the ordering then
        // prefers the lower.
        if (r > 0) l << QStringLiteral("union");
        // For the second IPI rank this gives "select p.*, 2 prioridade from
        // NORVA_FIS.PARAMETRO_IMP_ENT_IPI p". The alias is needed because Oracle does not accept a
        // bare * next to another column.
        l << QStringLiteral("select %1.*, %2 prioridade from %3 %1").arg(QStringLiteral("p"), QString::number(r + 1), tabela);
        l << QStringLiteral(" where ") + base;
        // Every rank must have an entry for each key, in the order of `chaves`: the index below is
        // not checked.
        for (size_t c = 0; c < chaves.size(); ++c) {
            const QString col = QLatin1String(chaves[c].coluna);
            switch (ranks[r][c]) {
            case TChaveRank::Igual: l << QStringLiteral("   and ") + QLatin1String(chaves[c].igual); break;
            // One arg() replaces both marks, giving for example "id_entidade = :id_entidade". A
            // null column never satisfies it.
            case TChaveRank::IgualSimples: l << QStringLiteral("   and %1 = :%1").arg(col); break;
            case TChaveRank::Branco: l << QStringLiteral("   and nvl(%1,0) = 0").arg(col); break;
            case TChaveRank::Qualquer: break;
            }
        }
        // Both limits are compared by whole day and included, and a null limit leaves that side
        // open: a rule from the 10th to the 20th holds for an entry on either of those days.
        l << QStringLiteral("   and (trunc(:Data_entrada) >= trunc(nvl(data_inicial, sysdate)) or (data_inicial is null))");
        l << QStringLiteral("   and (trunc(:Data_entrada) <= trunc(nvl(data_final, sysdate))  or (data_final is null))");
    }
    // Several valid rules of one rank: the one that starts last, then the newest key, so
    // that the answer never depends on how the database happens to read the rows.
    l << QStringLiteral("  ) order by prioridade, data_inicial desc nulls last, %1 desc ) regra where rownum <= 1 ").arg(chave);
    return l;
}

// Short names that let the rank tables below read as a grid, one group per rank and one letter per
// key.
constexpr TChaveRank I = TChaveRank::Igual;
constexpr TChaveRank S = TChaveRank::IgualSimples;
constexpr TChaveRank B = TChaveRank::Branco;
constexpr TChaveRank Q = TChaveRank::Qualquer;

// The entries are select-list text, not just column names: an alias or a CASE expression works
// too, evaluated on the one row left.
QStringList Colunas(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes) l << QLatin1String(n);
    return l;
}

// The answer of one look-up: every column of the row in select-list order, or the
// no-rule answer. Whatever fails on the way is the no-rule answer too, written to the
// log so that a broken rule table does not pass for an empty one unseen.
TRetornaRegra LeRegra(const char* imposto, const QStringList& sql, const TListaValoresSql& valores, TDateTime dataEntrada,
                      QString* erro)
{
    // A failure and a missing rule return the same answer, so this text is the only way for a
    // caller to tell them apart; it is cleared first so that an old message does not linger.
    if (erro) erro->clear();
    try {
        auto q = Prepara(sql.join(QLatin1Char('\n')), valores);
        // The date is bound here for all three taxes, as MontaRegra puts it in every rank;
        // `valores` holds only the keys.
        q->ParamByName(QStringLiteral("Data_entrada")).AsDate(dataEntrada);
        q->Open();
        // The no-rule answer is a single 0. As every select list starts with the rule's key, a
        // caller can test the first value alone, but must not read further when it is 0.
        if (q->IsEmpty()) return TRetornaRegra{Variant(0)};
        TRetornaRegra r;
        r.reserve(static_cast<size_t>(q->FieldCount()));
        for (int i = 0; i < q->FieldCount(); ++i) r.push_back(q->Fields[i].Value());
        return r;
    } catch (const Exception& e) {
        qWarning().noquote() << "entry-tax rule look-up (" << imposto << ") failed:" << e.Message();
        if (erro) *erro = e.Message();
    } catch (const std::exception& e) {
        qWarning().noquote() << "entry-tax rule look-up (" << imposto << ") failed:" << e.what();
        if (erro) *erro = QString::fromUtf8(e.what());
    }
    // Reached only after one of the two handlers; an exception of another type would leave the
    // function.
    return TRetornaRegra{Variant(0)};
}

} // namespace

namespace RegraImpostoEntradaSQL {

// Category and both states must match in every rank. The eight ranks are all the combinations of
// three keys being equal or blank, so a rule that names a different nature, enquadramento or
// classification is never chosen. Among rules with two matching keys, nature with enquadramento
// comes first, then nature with classification, then enquadramento with classification; with one
// key, nature precedes classification, which precedes enquadramento. ADREMICMSRETEN repeats the
// rate for situation '015' and is 0 for the others.
QStringList ICMS()
{
    return MontaRegra(Colunas({"id_parametro_imp_ent_icms", "sequencial_categoria_entrada", "uf_origem", "uf_destino",
                               "natureza_estabelecimento", "enquadramento_estabelecimento", "data_inicial", "data_final",
                               "codigo_natureza_operacao", "codigo_situacao_tributaria", "aliquota", "aliquota_reducao",
                               "perc_st_interno", "perc_st_mva", "perc_st_reducao", "aliquota_diferimento", "usuario_criacao",
                               "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal",
                               "aliquota_diferencial", "credita_icms", "credita_icms_st", "credita_diferencial_aliquota",
                               "formato_icms_st_retido", "aliquota_origem", "aliquota_icms_interno",
                               "MOTIVO_REDUCAO_AD_REM MOTREDADREM",
                               "case when codigo_situacao_tributaria = '015' then aliquota else 0 end ADREMICMSRETEN",
                               "ALIQUOTA_AD_REM_ICMS_RET_ANT ADREMICMSRET", "ALIQUOTA_DESTINO PERCENTUAL_DESTINO"}),
                      QStringLiteral("NORVA_FIS.PARAMETRO_IMP_ENT_ICMS"), QStringLiteral("id_parametro_imp_ent_icms"),
                      QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada and uf_origem = :uf_origem "
                                     "and uf_destino = :uf_destino"),
                      {{"natureza_estabelecimento", "natureza_estabelecimento = :natureza_estabelecimento"},
                       {"enquadramento_estabelecimento", "enquadramento_estabelecimento = :enquadramento_estabelecimento"},
                       {"id_classificacao_fiscal", "id_classificacao_fiscal = :id_classificacao_fiscal"}},
                      {{I, I, I}, {I, I, B}, {I, B, I}, {B, I, I}, {I, B, B}, {B, B, I}, {B, I, B}, {B, B, B}});
}

// The classification weighs more than the entity: first both equal, then the classification alone,
// then a rule with no classification. The last two ranks do not test the entity at all, so a rule
// that names one can still answer there for another.
QStringList IPI()
{
    return MontaRegra(Colunas({"id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial", "data_final",
                               "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao", "usuario_alteracao",
                               "data_alteracao", "id_classificacao_fiscal", "credita_ipi", "debita_ipi"}),
                      QStringLiteral("NORVA_FIS.PARAMETRO_IMP_ENT_IPI"), QStringLiteral("id_parametro_imp_ent_ipi"),
                      QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada"),
                      {{"id_classificacao_fiscal", "id_classificacao_fiscal = :id_classificacao_fiscal"},
                       {"id_entidade", "id_entidade = :id_entidade"}},
                      {{I, I}, {I, Q}, {B, Q}});
}

// Enquadramento and entity are compared with null taken as 0, so an argument of 0 matches a rule
// that leaves the key blank already in rank 1. Ranks 4 and 5 look only at the classification,
// equal and then blank.
QStringList PISCOFINS()
{
    return MontaRegra(Colunas({"id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento",
                               "id_entidade", "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito",
                               "codigo_situacao_tributaria", "aliquota_pis", "aliquota_cofins", "credito_presumido",
                               "usuario_criacao", "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal",
                               "credita_pis", "credita_cofins"}),
                      QStringLiteral("NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS"), QStringLiteral("id_parametro_imp_ent_piscofins"),
                      QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada"),
                      {{"id_classificacao_fiscal", "id_classificacao_fiscal = :id_classificacao_fiscal"},
                       {"enquadramento_estabelecimento", "nvl(enquadramento_estabelecimento,0) = nvl(:enquadramento_estabelecimento,0)"},
                       {"id_entidade", "nvl(id_entidade,0) = :id_entidade"}},
                      // Rank 3 compares the entity plainly: a rule without entity is not the
                      // entity 0's there.
                      {{I, I, I}, {I, I, B}, {I, B, S}, {I, Q, Q}, {B, Q, Q}});
}

} // namespace RegraImpostoEntradaSQL

// Automatic entry tax counts as on as soon as a start date is filled in, even one still in the
// future; ImpostoEntradaAutomaticoVigente is what compares the date.
bool ImpostoEntradaAutomaticoAtivo()
{
    auto q = Consulta(QStringLiteral("select case when (inicio_imposto_entrada_auto is not null) then "
                                     "1 else 0 end imposto_entrada_automatico "
                                     "from NORVA.CONFIG_NORVA "));
    // A configuration table without rows counts as off, and is tested before the field is read.
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("imposto_entrada_automatico")).AsInteger() == 1;
}

// Null stands both for a missing configuration row and for an empty date, so a caller has one case
// to test.
Variant InicioImpostoEntradaAutomatico()
{
    auto q = Consulta(QStringLiteral("select inicio_imposto_entrada_auto from NORVA.CONFIG_NORVA "));
    if (q->IsEmpty()) return Variant(Null);
    const TField& f = q->FieldByName(QStringLiteral("inicio_imposto_entrada_auto"));
    return f.IsNull() ? Variant(Null) : Variant(f.AsDateTime());
}

bool ImpostoEntradaAutomaticoVigente(TDateTime dataDocumento)
{
    if (!ImpostoEntradaAutomaticoAtivo()) return false;
    const Variant inicio = InicioImpostoEntradaAutomatico();
    // Only the days are compared and the first day is included: with a start stored as the 1st at
    // 14:00, a document of the 1st at 08:00 already qualifies. The null test comes first because
    // the date is read by a second query and converted only if present.
    return !inicio.IsNullOrEmpty() && dataDocumento.DatePart() >= inicio.ToDateTime().DatePart();
}

// The names bound here must be exactly those in the statement. A nature, enquadramento or
// classification of 0 still finds rules that leave that key null, through the blank ranks.
TRetornaRegra BuscarRegraImpostoEntradaICMS(int categoria, const QString& ufOrigem, const QString& ufDestino,
                                            int naturezaEstabelecimento, int enquadramentoEstabelecimento,
                                            int classificacaoFiscal, TDateTime dataEntrada, QString* erro)
{
    return LeRegra("ICMS", RegraImpostoEntradaSQL::ICMS(),
                   {{QStringLiteral("sequencial_categoria_entrada"), Variant(categoria)},
                    {QStringLiteral("uf_origem"), Variant(ufOrigem)},
                    {QStringLiteral("uf_destino"), Variant(ufDestino)},
                    {QStringLiteral("natureza_estabelecimento"), Variant(naturezaEstabelecimento)},
                    {QStringLiteral("enquadramento_estabelecimento"), Variant(enquadramentoEstabelecimento)},
                    {QStringLiteral("id_classificacao_fiscal"), Variant(classificacaoFiscal)}},
                   dataEntrada, erro);
}

// The arguments after the category are plain integers, classification before entity; swapped ones
// would compile and simply find another rule or none.
TRetornaRegra BuscarRegraImpostoEntradaIPI(int categoria, int classificacaoFiscal, int entidade, TDateTime dataEntrada, QString* erro)
{
    return LeRegra("IPI", RegraImpostoEntradaSQL::IPI(),
                   {{QStringLiteral("sequencial_categoria_entrada"), Variant(categoria)},
                    {QStringLiteral("id_classificacao_fiscal"), Variant(classificacaoFiscal)},
                    {QStringLiteral("id_entidade"), Variant(entidade)}},
                   dataEntrada, erro);
}

// Unlike the IPI look-up, enquadramento stands between classification and entity. Pass 0 for an
// unknown entity, which ranks 1 compares with rules that have none.
TRetornaRegra BuscarRegraImpostoEntradaPISCOFINS(int categoria, int classificacaoFiscal, int enquadramentoEstabelecimento,
                                                 int entidade, TDateTime dataEntrada, QString* erro)
{
    return LeRegra("PIS/COFINS", RegraImpostoEntradaSQL::PISCOFINS(),
                   {{QStringLiteral("sequencial_categoria_entrada"), Variant(categoria)},
                    {QStringLiteral("id_classificacao_fiscal"), Variant(classificacaoFiscal)},
                    {QStringLiteral("enquadramento_estabelecimento"), Variant(enquadramentoEstabelecimento)},
                    {QStringLiteral("id_entidade"), Variant(entidade)}},
                   dataEntrada, erro);
}

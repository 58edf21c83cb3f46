// The tax checks of a purchase item and its relief and DIFAL figures.
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "platform/core/Rounding.h"
#include <cmath>
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Background of a value field released for typing; the other states use system colours.
constexpr TColor kAmareloLiberado = static_cast<TColor>(0x00AEFFFF);

// Shared by all checks of this unit and read by Erro. While it is true the messages sent through
// Erro are dropped, but the checks still return their results and still change the fields.
// TValidacaoSemMensagens switches it.
bool validacaoSemMensagens = false;
void Erro(const QString& texto)
{
    if (!validacaoSemMensagens) MessageDlg(texto, mtError, {mbOK}, 0);
}

// A value compared with 0 as the screen's variants compare: a null is not above zero.
bool AcimaDeZero(const Variant& v) { return !v.IsNullOrEmpty() && v.ToDouble() > 0; }
// A missing edit, or one without a field, counts as not above zero, so a check that demands a
// figure fails on it instead of dereferencing null.
bool AcimaDeZero(TDBEdit* e) { return e && e->Field() && AcimaDeZero(e->Field()->Value()); }

// Writes 0 into an edit's field when its record can take it (a browsed item keeps its value).
void Zera(TDBEdit* e)
{
    if (!e || !e->Field() || !e->Field()->DataSet()) return;
    const TDataSetState s = e->Field()->DataSet()->State();
    if (s == dsEdit || s == dsInsert) e->Field()->Value(0.0);
}

// Only the rate edit is disabled here; the value edit is zeroed but keeps its state, which the
// caller sets through the release box or by blocking it. On a record that is merely browsed the
// rate is still disabled, while both stored figures stay.
void Trava(TDBEdit* aliquota, TDBEdit* valor)
{
    AplicaEstadoCampo(aliquota, TEstadoCampoTributo::Bloqueado);
    Zera(aliquota);
    Zera(valor);
}

// A disabled release box is also unticked.
void HabilitaCaixa(TDBCheckBox* caixa, bool habilita)
{
    // The checks call this before LiberaValor, which reads Checked: a box that has just lost its
    // permission must already be unticked by then.
    if (!caixa) return;
    caixa->Enabled(habilita);
    if (!habilita && caixa->Checked()) caixa->Checked(false);
}

// The value can be typed only when the box is ticked and the release is permitted; every other
// combination makes it read-only and grey. The box is dereferenced without a test, so callers
// check it for null first.
void LiberaValor(TDBEdit* valor, TDBCheckBox* caixa, bool permitido)
{
    AplicaEstadoCampo(valor, caixa->Checked() && permitido ? TEstadoCampoTributo::Liberado : TEstadoCampoTributo::NaoLiberado);
}

double Numero(const TQuery& q, const char* coluna) { return NumeroCampo(q, QLatin1String(coluna)); }
QString Texto(const TQuery& q, const char* coluna) { return TextoCampo(q, QLatin1String(coluna)); }

// The credit type and the credit base are one check over two pairs of tables.
bool ValidaCreditoCfop(TDBText* descricao, double cfop, double codigo, const QString& tabelaCredito,
                       const QString& tabelaCfop, const QString& colunaCfop, const QString& prefixo)
{
    // The table and column names are fixed by the two callers above, never typed by a user.
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ t.codigo_credito \"Código\", t.descricao \"Descrição\"\n"
                                     "  from ") + tabelaCredito + QStringLiteral(" t, ") + tabelaCfop +
                          QStringLiteral(" c\n where c.") + colunaCfop +
                          QStringLiteral(" = t.codigo_credito\n"
                                         "   and c.codigo_natureza_operacao = :codigo_natureza_operacao\n"
                                         "   and t.codigo_credito = :codigo_credito\n"
                                         " order by t.codigo_credito"),
                      {{"codigo_natureza_operacao", cfop}, {"codigo_credito", codigo}});
    // The description is a side result. Without a field, or with a record outside edit and insert,
    // nothing is written and the check answers just the same.
    TField* campo = descricao ? descricao->Field() : nullptr;
    const bool podeEscrever = campo && campo->DataSet() &&
                              (campo->DataSet()->State() == dsEdit || campo->DataSet()->State() == dsInsert);
    // The query joins the credit code to the CFOP's own list, so a row proves both that the code
    // exists and that this CFOP accepts it.
    if (!q->IsEmpty()) {
        if (podeEscrever) campo->Value(q->FieldByName(QStringLiteral("Descrição")).Value());
        return true;
    }
    // A refused code also loses its description, so that the text of the code entered before does
    // not stay beside it.
    if (podeEscrever) campo->AsString(QString());
    // Fifteen significant digits print the CFOP as a plain whole number: 1101 ends the message as
    // "CFOP 1101! ".
    Erro(prefixo + QString::number(cfop, 'g', 15) + QStringLiteral("! "));
    return false;
}

// What the DIFAL routines of the database answer; 0 when they give no row.
double PrimeiroNumero(const TQuery& q, const char* coluna) { return q.IsEmpty() ? 0 : Numero(q, coluna); }
} // namespace

// The four states form two independent pairs. Desbloqueado and Bloqueado set Enabled, Liberado and
// NaoLiberado set ReadOnly and the font colour, and all of them set the background. A state of one
// pair therefore does not undo the other: a blocked edit that then gets NaoLiberado is both
// disabled and read-only, with the background of the last call. Callers block or unblock first and
// apply the release state afterwards.
void AplicaEstadoCampo(TDBEdit* campo, TEstadoCampoTributo estado)
{
    if (!campo) return;
    switch (estado) {
    case TEstadoCampoTributo::Desbloqueado:
        campo->Color(clWindow);
        campo->Enabled(true);
        break;
    case TEstadoCampoTributo::Bloqueado:
        campo->Color(clMenu);
        campo->Enabled(false);
        break;
    case TEstadoCampoTributo::Liberado:
        campo->ReadOnly(false);
        campo->Color(kAmareloLiberado);
        campo->Font().Color(clBlack);
        break;
    case TEstadoCampoTributo::NaoLiberado:
        campo->ReadOnly(true);
        campo->Color(clBtnFace);
        campo->Font().Color(clGray);
        break;
    }
}

// Answers false only when the tax situation is not registered. A missing rate or value brings a
// message but the result stays true, and the states of the edits are still applied; the IPI check,
// by contrast, returns false in that case.
bool ValidaSituacaoTributariaIcms(const QString& situacao, bool exige, TDBEdit* aliquota, double transferenciaIcms,
                                  TDBEdit* valor, TDBCheckBox* liberado, const QString& categoria, double regimeEspecial)
{
    bool ok = false;
    // The category arrives as text; one that is not a number is looked up as 0. When no category
    // is found, the ressarcimento_st mark counts as 0 and the checks below stay active.
    const double codigoCategoria = categoria.trimmed().toDouble(&ok);
    auto cat = Consulta(QStringLiteral("select /*PRG #1757*/ nvl(c.ressarcimento_st,0) ressarcimento_st\n"
                                       "  from norva_mat.categoria_nota_entrada c\n"
                                       " where c.sequencial_categoria_entrada = :sequencial_categoria_entrada"),
                        {{"sequencial_categoria_entrada", ok ? codigoCategoria : 0.0}});
    const double ressarcimentoSt = cat->IsEmpty() ? 0 : Numero(*cat, "ressarcimento_st");

    auto st = Consulta(QStringLiteral("select /*PRG #1757*/ s.codigo_tipo_tributacao, nvl(s.diferimento,0) diferimento,\n"
                                      "       s.codigo_tipo_diferimento\n"
                                      "  from norva_fis.situacao_tributaria s\n"
                                      " where s.codigo_situacao_tributaria = :codigo_situacao_tributaria"),
                       {{"codigo_situacao_tributaria", situacao}});
    if (st->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = Numero(*st, "codigo_tipo_tributacao");
    const double diferimento = Numero(*st, "diferimento");
    const bool tributado = tipo == 1;

    // A category marked with ressarcimento_st skips both demands. The rate is tested first, so at
    // most one message appears. Deferral excuses the value but not the rate: with diferimento 1, a
    // rate of 18 and a value of 0 pass, while a rate of 0 is still reported.
    if (ressarcimentoSt == 0 && exige && tributado) {
        if (!AcimaDeZero(aliquota))
            Erro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
        else if (!AcimaDeZero(valor) && diferimento == 0)
            Erro(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
    }

    const bool regime = transferenciaIcms == 1 || regimeEspecial == 1;
    const bool cst090 = situacao == QLatin1String("090");
    // A taxed situation always leaves the rate open. For an untaxed one the regime decides: with a
    // transfer or special regime the rate is locked unless the code is 090, even when exige is
    // true; with both flags 0 it is locked only when exige is false. So 041 with transferenciaIcms
    // 1 is locked and zeroed, 090 with the same flag stays open, and 041 with exige true and both
    // flags 0 stays open too.
    if (!tributado && ((!exige && transferenciaIcms == 0 && regimeEspecial == 0) || (regime && !cst090)))
        Trava(aliquota, valor);
    else
        AplicaEstadoCampo(aliquota, TEstadoCampoTributo::Desbloqueado);

    if (liberado) {
        // The release is narrower than the open rate: an untaxed situation that is open only
        // because of exige gets a disabled, unticked box and a read-only value.
        const bool permitido = tributado || (regime && cst090);
        HabilitaCaixa(liberado, permitido);
        LiberaValor(valor, liberado, permitido);
    }
    return true;
}

// The checks run before any field is touched. A situation that is unknown, not for entries or
// lacking a demanded figure returns false and leaves the edits and the box as they were; only a
// situation that passes goes on to set them.
bool ValidaSituacaoTributariaIpi(const QString& situacao, bool exige, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado)
{
    auto st = Consulta(QStringLiteral("select /*PRG #1757*/ s.operacao, s.codigo_tipo_tributacao,\n"
                                      "       nvl(s.tributado_aliquota_zero,0) tributado_aliquota_zero\n"
                                      "  from norva_fis.situacao_tributaria_ipi s\n"
                                      " where s.codigo_situacao_ipi = :codigo_situacao_ipi"),
                       {{"codigo_situacao_ipi", situacao}});
    if (st->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return false;
    }
    if (Texto(*st, "operacao") != QLatin1String("E")) {
        Erro(QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
        return false;
    }
    const bool tributado = Numero(*st, "codigo_tipo_tributacao") == 1;
    const double aliquotaZero = Numero(*st, "tributado_aliquota_zero");
    // The figures are demanded only from a taxed situation without the zero-rate mark. With exige
    // true, codigo_tipo_tributacao 1 and mark 0, a rate of 5 and a value of 0 fail on the value;
    // with mark 1 the same item passes.
    if (exige && tributado && aliquotaZero == 0) {
        if (!AcimaDeZero(aliquota)) {
            Erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
        if (!AcimaDeZero(valor)) {
            Erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
    }
    // exige alone keeps the rate open, whatever the situation. Without it, an untaxed situation or
    // a taxed one marked as zero rate is locked, and its rate and value are zeroed if the record
    // is being edited.
    if ((tributado && aliquotaZero != 1) || exige)
        AplicaEstadoCampo(aliquota, TEstadoCampoTributo::Desbloqueado);
    else
        Trava(aliquota, valor);
    if (liberado) {
        HabilitaCaixa(liberado, tributado);
        LiberaValor(valor, liberado, tributado);
    }
    return true;
}

bool ValidaSituacaoTributariaPisCofins(const QString& situacao, bool exige, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                                       TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                                       TDBCheckBox* liberadoCofins)
{
    auto st = Consulta(QStringLiteral("select /*PRG #1757*/ s.operacao, s.codigo_tipo_tributacao,\n"
                                      "       nvl(s.tributado_aliquota_zero,0) tributado_aliquota_zero\n"
                                      "  from norva_fis.situacao_tributaria_pis_cofins s\n"
                                      " where s.codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins"),
                       {{"codigo_situacao_pis_cofins", situacao}});
    if (st->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = Numero(*st, "codigo_tipo_tributacao");
    const double aliquotaZero = Numero(*st, "tributado_aliquota_zero");
    bool resultado = false;
    // The lambda lets a failed check leave early with resultado still false while the release
    // boxes below are updated all the same. A plain return from the function would skip them.
    [&] {
        if (Texto(*st, "operacao") != QLatin1String("E")) {
            Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
            return;
        }
        if (exige && tipo == 1 && aliquotaZero == 0) {
            // Both taxes have to pass together: a PIS rate of 1.65 with a COFINS rate of 0 fails,
            // and the shared message names the pair.
            if (!AcimaDeZero(aliquotaPis) || !AcimaDeZero(aliquotaCofins)) {
                Erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
                return;
            }
            if (!AcimaDeZero(valorPis) || !AcimaDeZero(valorCofins)) {
                Erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
                return;
            }
        }
        // Tested before the taxed branch, so a taxed situation marked as zero rate is locked here.
        // Trava disables only the rates, hence the two extra calls that disable the values.
        if (tipo == 2 || aliquotaZero == 1) {
            Trava(aliquotaPis, valorPis);
            Trava(aliquotaCofins, valorCofins);
            AplicaEstadoCampo(valorPis, TEstadoCampoTributo::Bloqueado);
            AplicaEstadoCampo(valorCofins, TEstadoCampoTributo::Bloqueado);
            resultado = true;
        } else if (tipo == 1 || tipo == 3) {
            // Types 1 and 3 open all four edits. A type other than 1, 2 or 3 without the zero-rate
            // mark changes no edit in this block and leaves the answer false.
            for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) AplicaEstadoCampo(e, TEstadoCampoTributo::Desbloqueado);
            resultado = true;
        }
    }();
    // Runs after the block above because LiberaValor sets the final background and the read-only
    // state of the value edits; the other way round, unblocking would paint over the release
    // colour.
    const bool permitido = tipo == 1 || tipo == 3;
    if (liberadoPis) {
        HabilitaCaixa(liberadoPis, permitido);
        LiberaValor(valorPis, liberadoPis, permitido);
    }
    if (liberadoCofins) {
        HabilitaCaixa(liberadoCofins, permitido);
        LiberaValor(valorCofins, liberadoCofins, permitido);
    }
    return resultado;
}

bool ValidaCfopEntrada(double cfop)
{
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ n.codigo_natureza_operacao, n.operacao\n"
                                     "  from norva_mat.natureza_operacao n\n"
                                     " where n.codigo_natureza_operacao = :codigo_natureza_operacao"),
                      {{"codigo_natureza_operacao", cfop}});
    // An unknown CFOP and a registered one whose operation is not "E" are refused separately, so
    // that each gets its own message.
    if (q->IsEmpty()) {
        Erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
        return false;
    }
    if (Texto(*q, "operacao") != QLatin1String("E")) {
        Erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
        return false;
    }
    return true;
}

// The description text is filled when the CFOP accepts the type and emptied when it does not,
// provided its record is in edit or insert.
bool ValidaTipoCreditoCfop(TDBText* descricao, double cfop, double tipoCredito)
{
    return ValidaCreditoCfop(descricao, cfop, tipoCredito, QStringLiteral("norva_fis.tipo_credito_pis_cofins"),
                             QStringLiteral("norva_fis.tipo_credito_cfop"), QStringLiteral("codigo_tipo_credito"),
                             QStringLiteral("Tipo de Crédito não permitido para o CFOP "));
}

bool ValidaBaseCreditoCfop(TDBText* descricao, double cfop, double baseCredito)
{
    return ValidaCreditoCfop(descricao, cfop, baseCredito, QStringLiteral("norva_fis.base_credito_pis_cofins"),
                             QStringLiteral("norva_fis.base_credito_cfop"), QStringLiteral("codigo_base_credito"),
                             QStringLiteral("Base de Crédito não permitido para o CFOP "));
}

// Refuses only one combination: a supplier of type "F" with a situation whose
// permite_pessoa_fisica is 0 or null.
bool ValidaSituacaoPisCofinsPessoaFisica(const QString& situacao, double fornecedor)
{
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ e.tipo_entidade, nvl(s.permite_pessoa_fisica,0) permite_pessoa_fisica\n"
                                     "  from norva_mat.fornecedor f, norva_ven.entidade e, norva_fis.situacao_tributaria_pis_cofins s\n"
                                     " where e.id_entidade = f.id_entidade\n"
                                     "   and f.codigo_fornecedor = :codigo_fornecedor\n"
                                     "   and s.codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins"),
                      {{"codigo_fornecedor", fornecedor}, {"codigo_situacao_pis_cofins", situacao}});
    // No row means that the supplier, its entity or the situation was not found. That passes here,
    // as this check judges only the pairing and not whether the codes are registered.
    if (q->IsEmpty() || Texto(*q, "tipo_entidade") != QLatin1String("F") || Numero(*q, "permite_pessoa_fisica") != 0) return true;
    MessageBox(QStringLiteral("Situação Tributária ") + situacao +
                                QStringLiteral(" de Pis/Cofins não permitida para pessoa física!\r"
                                               "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de "
                                               "Situação Tributária de Pis/Cofins."),
               QStringLiteral("..:: Atenção ::.."), MB_OK | MB_ICONWARNING);
    return false;
}

// The tick alone decides whether the value can be typed, since permission is passed as true and
// the box is neither enabled nor disabled. The answer is true in every case, also without a box.
bool HabilitaCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado)
{
    if (liberado) LiberaValor(valor, liberado, true);
    return true;
}

bool HabilitaLiberacaoValor(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado)
{
    if (!liberado) return true;
    // Both base and rate must be above zero for a release. With a base of 100 and a rate of 0 the
    // box is disabled and unticked and the value becomes read-only; the return value stays true,
    // so this sets the screen and refuses nothing.
    const bool permitido = AcimaDeZero(base) && AcimaDeZero(aliquota);
    HabilitaCaixa(liberado, permitido);
    LiberaValor(valor, liberado, permitido);
    return true;
}

// ---- relief and DIFAL ----------------------------------------------------------------------

void CalculaValorDesoneracao(Decimal& valorIcms, Decimal& valorDesonerado, Decimal base, Decimal aliquota,
                             Decimal aliquotaDesoneracao)
{
    // The figures are the item's doubles, worked in extended precision as the fiscal books
    // were kept: a rate such as 1.015 is the double just below it, so 100 at 1.015 % gives 1.01.
    const long double b = base.ToDouble(), r = aliquota.ToDouble(), d = aliquotaDesoneracao.ToDouble();
    // The relief lowers the base before the rate is applied. A base of 1000 at 18 % with 20 %
    // relief gives (1000 - 200) * 18 / 100 = 144 of ICMS, and 180 - 144 = 36 relieved. With no
    // relief the second figure is 0; with 100 % the ICMS is 0.
    const long double reduzido = (b - b * d / 100.0L) * r / 100.0L;
    valorIcms = Decimal::FromDouble(RoundExtended(reduzido, 2));
    // Taken from the unrounded reduced tax, so the rounding of valorIcms does not carry into the
    // relieved amount.
    valorDesonerado = Decimal::FromDouble(RoundExtended(b * r / 100.0L - reduzido, 2));
}

// One query gathers three sources and the lowest ordem wins: the rule table (0 to 7), the
// exception of the material's fiscal classification (9) and the supplier's own form (10). Among
// rules the more specific one comes first: one with natureza and enquadramento ranks 1 and beats
// one with natureza alone, which ranks 4. Even a rule with none of the three ranks 7 and goes
// before the material's exception. CFOP and tax situation filter the rules without changing their
// rank. The entry date is bound without its time, so a rule still holds on its last day.
QString BuscaFormaCalculoDifal(const QString& situacao, const QString& ufOrigem, const QString& ufDestino, double fornecedor,
                               double material, double categoria, double natureza, double enquadramento,
                               double classificacaoFiscal, double cfop, TDateTime dataEntrada)
{
    // "N" empties the rule-table branch of the query, leaving only the material's exception and
    // the supplier as sources.
    QString automatico = QStringLiteral("N");
    auto cfg = Consulta(QStringLiteral("select /*PRG #1757*/ nvl(c.ativa_nota_entrada_unificada,0) ativa_nota_entrada_unificada,\n"
                                       "       c.inicio_imposto_entrada_auto\n"
                                       "  from norva.config_norva c"));
    // Both settings are needed: a start date that is filled in and the unified entry switched on.
    // Only the presence of that date is tested here; the entry date is compared with each rule's
    // own validity in the query.
    if (!cfg->IsEmpty() && !Texto(*cfg, "inicio_imposto_entrada_auto").trimmed().isEmpty() &&
        Numero(*cfg, "ativa_nota_entrada_unificada") > 0)
        automatico = QStringLiteral("S");

    // A rule value of 0 takes any argument and an argument of 0 takes any rule value.
    auto q = Consulta(
        QStringLiteral(
            "select /*PRG #1757*/ x.forma, x.ordem from (\n"
            " select p.difal_forma_calculo forma,\n"
            "        case when nvl(p.natureza_estabelecimento,0) <> 0 and nvl(p.enquadramento_estabelecimento,0) <> 0 and nvl(p.id_classificacao_fiscal,0) <> 0 then 0\n"
            "             when nvl(p.natureza_estabelecimento,0) <> 0 and nvl(p.enquadramento_estabelecimento,0) <> 0 then 1\n"
            "             when nvl(p.natureza_estabelecimento,0) <> 0 and nvl(p.id_classificacao_fiscal,0) <> 0 then 2\n"
            "             when nvl(p.enquadramento_estabelecimento,0) <> 0 and nvl(p.id_classificacao_fiscal,0) <> 0 then 3\n"
            "             when nvl(p.natureza_estabelecimento,0) <> 0 then 4\n"
            "             when nvl(p.id_classificacao_fiscal,0) <> 0 then 5\n"
            "             when nvl(p.enquadramento_estabelecimento,0) <> 0 then 6\n"
            "             else 7 end ordem\n"
            "   from norva_fis.parametro_imp_ent_icms p\n"
            "  where :imposto_automatico = 'S'\n"
            "    and p.uf_origem = :uf_origem\n"
            "    and p.uf_destino = :uf_destino\n"
            "    and p.sequencial_categoria_entrada = :sequencial_categoria_entrada\n"
            "    and (p.data_inicial is null or p.data_inicial <= :data_entrada)\n"
            "    and (p.data_final is null or p.data_final >= :data_entrada)\n"
            "    and (nvl(p.natureza_estabelecimento,0) = 0 or :natureza_estabelecimento = 0 or nvl(p.natureza_estabelecimento,0) = :natureza_estabelecimento)\n"
            "    and (nvl(p.enquadramento_estabelecimento,0) = 0 or :enquadramento_estabelecimento = 0 or nvl(p.enquadramento_estabelecimento,0) = :enquadramento_estabelecimento)\n"
            "    and (nvl(p.id_classificacao_fiscal,0) = 0 or :id_classificacao_fiscal = 0 or nvl(p.id_classificacao_fiscal,0) = :id_classificacao_fiscal)\n"
            "    and (nvl(p.codigo_natureza_operacao,0) = 0 or :codigo_natureza_operacao = 0 or nvl(p.codigo_natureza_operacao,0) = :codigo_natureza_operacao)\n"
            "    and (nvl(p.codigo_situacao_tributaria,'0') = '0' or :codigo_situacao_tributaria = '0' or nvl(p.codigo_situacao_tributaria,'0') = :codigo_situacao_tributaria)\n"
            " union all\n"
            " select c.forma_calculo_difal forma, 9 ordem\n"
            "   from norva_mat.material m, norva_fis.classificacao_fiscal c\n"
            "  where c.id_classificacao_fiscal = m.id_classificacao_fiscal\n"
            "    and m.codigo_material = :codigo_material\n"
            "    and nvl(c.possui_excecao_regra_difal,0) = 1\n"
            " union all\n"
            " select f.forma_calculo_difal forma, 10 ordem\n"
            "   from norva_mat.fornecedor f\n"
            "  where f.codigo_fornecedor = :codigo_fornecedor\n"
            ") x\n"
            "order by x.ordem"),
        {{"imposto_automatico", automatico},
         {"uf_origem", ufOrigem},
         {"uf_destino", ufDestino},
         {"sequencial_categoria_entrada", categoria},
         {"data_entrada", dataEntrada.DatePart()},
         {"natureza_estabelecimento", natureza},
         {"enquadramento_estabelecimento", enquadramento},
         {"id_classificacao_fiscal", classificacaoFiscal},
         {"codigo_natureza_operacao", cfop},
         {"codigo_situacao_tributaria", situacao.trimmed().isEmpty() ? QStringLiteral("0") : situacao},
         {"codigo_material", material},
         {"codigo_fornecedor", fornecedor}});
    // The first source found names the form, also an empty one (a supplier without a form of
    // its own); only when no source applies does the default form hold.
    return q->IsEmpty() ? QStringLiteral("U") : Texto(*q, "forma");
}

// The difference is absolute, so the order of the rates does not matter: 18 against 12 and 12
// against 18 both give 6. A null rate would count as 0 in the query.
double CalculaDiferencaAliquota(double aliquotaInterna, double aliquotaOrigem)
{
    auto q = Consulta(QStringLiteral("SELECT /*PRG #1757*/ ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0))DIFERENCIAL_ALIQUOTA "
                                     "FROM NORVA.DUAL"),
                      {{"ALIQUOTA_ICMS", aliquotaInterna}, {"ALIQUOTA_ICMS_ORIGEM", aliquotaOrigem}});
    return PrimeiroNumero(*q, "DIFERENCIAL_ALIQUOTA");
}

// The formula is kept in the database package, which receives the form together with the released
// and the typed base. The binds go by name, so the names in the list must match those in the SQL
// text; an answer without a row becomes 0.
double CalculaBaseDifal(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                        double aliquotaInterna, double baseLiberada, double baseDigitada)
{
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ norva_mat.pkg_item_entrada.calcula_base_dif_aliquota(:p_forma_calculo_difal,\n"
                                     "       :p_valor_mercadoria, :p_diferencial_aliquota, :p_aliquota_estado_origem, :p_aliquota_icms_interno,\n"
                                     "       :p_libera_base_dif_aliquota, :p_base_diferencial_aliquota) BASE_DIFERENCIAL_ALIQUOTA\n"
                                     "  from norva.dual"),
                      {{"p_forma_calculo_difal", forma},
                       {"p_valor_mercadoria", valorMercadoria},
                       {"p_diferencial_aliquota", diferencial},
                       {"p_aliquota_estado_origem", aliquotaOrigem},
                       {"p_aliquota_icms_interno", aliquotaInterna},
                       {"p_libera_base_dif_aliquota", baseLiberada},
                       {"p_base_diferencial_aliquota", baseDigitada}});
    return PrimeiroNumero(*q, "BASE_DIFERENCIAL_ALIQUOTA");
}

// Needs the base that CalculaBaseDifal returned for the same form and rates. The package takes
// that base as its third argument while this function takes it last, so follow the names rather
// than the positions when changing either side.
double CalculaValorDifal(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                         double aliquotaInterna, double baseDifal)
{
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ norva_mat.pkg_item_entrada.calcula_valor_dif_aliquota(:p_forma_calculo_difal,\n"
                                     "       :p_valor_mercadoria, :p_base_diferencial_aliquota, :p_diferencial_aliquota, :p_aliquota_icms_interno,\n"
                                     "       :p_aliquota_estado_origem) VALOR_DIFERENCIAL_ALIQUOTA\n"
                                     "  from norva.dual"),
                      {{"p_forma_calculo_difal", forma},
                       {"p_valor_mercadoria", valorMercadoria},
                       {"p_base_diferencial_aliquota", baseDifal},
                       {"p_diferencial_aliquota", diferencial},
                       {"p_aliquota_icms_interno", aliquotaInterna},
                       {"p_aliquota_estado_origem", aliquotaOrigem}});
    return PrimeiroNumero(*q, "VALOR_DIFERENCIAL_ALIQUOTA");
}

void CalculaDifal(const QString& forma, double& valorDifal, double& baseDifal, double valorMercadoria, double diferencial,
                  double aliquotaOrigem, double aliquotaInterna, double baseLiberada, double baseDigitada)
{
    // Both results are cleared first, so an exception in a database call does not leave the caller
    // with figures of an earlier calculation. The typed base comes in by value, so a caller may
    // pass the same variable for it and for baseDifal: the clearing does not reach the copy.
    valorDifal = 0;
    baseDifal = 0;
    // The base has to come first, because the value is worked out from it.
    baseDifal = CalculaBaseDifal(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, baseLiberada, baseDigitada);
    valorDifal = CalculaValorDifal(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, baseDifal);
}

// Silences Erro for the lifetime of the object. The earlier setting is kept rather than assumed to
// be false, so scopes can be nested: when an inner object ends inside an outer one, the flag goes
// back to true and messages stay off until the outer one ends as well.
TValidacaoSemMensagens::TValidacaoSemMensagens() : anterior_(validacaoSemMensagens) { validacaoSemMensagens = true; }
TValidacaoSemMensagens::~TValidacaoSemMensagens() { validacaoSemMensagens = anterior_; }

// The rate differential (DIFAL) of an interstate purchase item: on the ICMS tab the
// differential rate with its base and value from the database's functions under the form the
// rules choose, and on the DIFAL page the destination state's base and the split between the
// start and the destination state with the poverty fund; the "DIF (+)" cost box.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/RegrasItemEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace TributosItem;

namespace {
// The rules compare the partner's establishment nature and framing as numbers; a partner whose
// nature is kept as a letter matches every rule's (0).
double ComoNumero(const QString& texto)
{
    // The whole trimmed text must be a number: "2" gives 2, while "F" or an empty text gives 0.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The form and the ICMS-page DIFAL of an item row; the window's own or another window's.
QString FormaDifal(TDataSet& item)
{
    // Without the detail context the category counts as 0, and the form is chosen by the rules.
    const int boletim = ContextoDetalheEntrada() ? ContextoDetalheEntrada()->solicita_boletim_ocorrencia : 0;
    // With a bulletin category the form stored in the row is returned as it stands, and the rules
    // are not consulted.
    if (boletim == 1) return TextoCampo(item, QStringLiteral("forma_calculo_difal"));
    const QString forma = BuscaFormaCalculoDifal(
        TextoCampo(item, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoNota("UF_CLIENTE_FORNECEDOR"), TextoNota("UF_EMPRESA"),
        NumeroNota("CODIGO_FORNECEDOR"), NumeroCampo(item, QStringLiteral("CODIGO_MATERIAL")), NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"),
        ComoNumero(TextoNota("NATUREZA_ESTABELECIMENTO")), ComoNumero(TextoNota("ENQUADRAMENTO")), NumeroCampo(item, QStringLiteral("ID_CLASSIFICACAO_FISCAL")),
        NumeroCampo(item, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), Nota().FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime());
    // The chosen form is written to the row as a side effect, so the row must already be in edit
    // or insert. The callers check that before they come here.
    item.FieldByName(QStringLiteral("forma_calculo_difal")).AsString(forma);
    return forma;
}

void DifalPaginaIcms(TDataSet& item, bool baseLiberada)
{
    // The form is settled before the guard below. An item without goods value, or with a
    // single-phase tax situation, therefore still gets its form but keeps the differential base
    // and value it had.
    const QString forma = FormaDifal(item);
    auto n = [&item](const char* c) { return NumeroCampo(item, QLatin1String(c)); };
    if (n("VALOR_MERCADORIA") <= 0 || Monofasica(TextoCampo(item, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))) return;
    double valor = 0, base = 0;
    // The differential rate is read from the row and not derived here, so it must be up to date
    // before this runs. The two locals receive the results, which are then stored together.
    CalculaDifAliquota(forma, valor, base, n("BASE_CALCULO_ICMS"), n("DIFERENCIAL_ALIQUOTA"), n("ALIQUOTA_ESTADO_ORIGEM"),
                       n("ALIQUOTA_ICMS_INTERNO"), baseLiberada ? 1 : 0, n("BASE_DIFERENCIAL_ALIQUOTA"));
    item.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA")).AsFloat(valor);
    item.FieldByName(QStringLiteral("BASE_DIFERENCIAL_ALIQUOTA")).AsFloat(base);
}
} // namespace

// The DIFAL tab's steps: the calculation form, the company's automatic mark and the split.
struct DifalItemEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
    // The DIFAL calculation form of the item (stored with a bulletin category, else chosen).
    static QString FormaCalculoDifal(Tela& tela_);
    static bool MarcaAutoDifalEmpresa(Tela& tela_, double empresa);
    static void CalculaDifalPartilha(Tela& tela_);
};

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraAbaDifal()
{
    // Works from the CFOP the row holds at this moment and from V_CteDifal, so both must be set
    // before the call.
    const bool mostra = RegrasItemEntrada::AbaDifalVisivel(TextoCampo(*MainTable, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), V_CteDifal);
    TSDIFAL->Enabled(mostra);
    TSDIFAL->TabVisible(mostra);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota()
{
    if (NotaFechada() || !ItemEmEdicao()) return;
    // The rate is stored before the mark is settled, because MarcaCreditoDifal reads it back from
    // the item. The base and value are left to RecalculaDiferencialAliquota.
    Item("DIFERENCIAL_ALIQUOTA").AsFloat(DiferencaAliquotas(NumeroItem("ALIQUOTA_ESTADO_ORIGEM"), NumeroItem("ALIQUOTA_ICMS_INTERNO")));
    MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota()
{
    if (NotaFechada() || !ItemEmEdicao()) return;
    // These four codes are among the keys the form is chosen by. While one of them is blank, the
    // form, base and value stay as they are.
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
        if (TextoCampo(*MainTable, QLatin1String(c)).trimmed().isEmpty()) return;
    CalculaDiferencialAliquota();
}

QString DifalItemEntrada::FormaCalculoDifal(TF_Nota_Entrada_Detalhe_Item_Novo& tela_) { return FormaDifal(*tela_.MainTable); }

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquota()
{
    if (!ItemEmEdicao()) return;
    // Here the released state comes from the check box on the window, whereas
    // CalculaDiferencialAliquotaItem takes it from the row's LIBERA_BASE_DIF_ALIQUOTA column.
    DifalPaginaIcms(*MainTable, Liberado(CKLIBERABASEDIF));
}

void CalculaDiferencialAliquotaItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela)
{
    TQuery* item = janela.MainTable;
    // Makes its own checks because CalculaCustoItem calls it from outside the window's handlers.
    // It works on the window's current item even when the row being costed belongs to another
    // invoice of the chain.
    if (!item || !item->Active() || !(item->State() == dsEdit || item->State() == dsInsert)) return;
    DifalPaginaIcms(*item, NumeroCampo(*item, QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA")) == 1);
}

// Fills in missing percentages, checks the input, gets base and value from the database's
// functions and writes the split. The calculation form is stored however the middle part ends.
void DifalItemEntrada::CalculaDifalPartilha(TF_Nota_Entrada_Detalhe_Item_Novo& tela_)
{
    if (!tela_.ItemEmEdicao()) return;
    using namespace RegrasItemEntrada;
    const QString forma = FormaCalculoDifal(tela_);
    auto d = [&tela_](const char* c) { return Decimal::FromDouble(tela_.NumeroItem(c)); };
    auto grava = [&tela_](const char* c, Decimal v) { tela_.Item(c).AsFloat(v.ToDouble()); };
    // Writes the four results first and warns afterwards, so the fields are already set when the
    // message opens. Of the outcomes, a missing destination rate is the one that warns and moves
    // the focus.
    auto escreve = [&](const TPartilhaDifal& x) {
        grava("DIFAL_BASE_ICMS_DESTINO", x.baseDestino);
        grava("DIFAL_VALOR_ICMS_INICIO", x.valorInicio);
        grava("DIFAL_VALOR_ICMS_DESTINO", x.valorDestino);
        grava("DIFAL_VALOR_COMBATE_POBREZA", x.valorPobreza);
        if (x.desfecho != TPartilhaDifal::Desfecho::SemAliquota) return;
        MessageDlg(QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"), mtWarning, {mbOK}, 0);
        if (tela_.NaTela && tela_.edtDifalAliquotaIcmsDestino && tela_.edtDifalAliquotaIcmsDestino->CanFocus()) tela_.edtDifalAliquotaIcmsDestino->SetFocus();
    };
    // The share and the poverty percentage as the split reads them.
    if (d("DIFAL_PERCENTUAL_PARTILHA") == Decimal()) grava("DIFAL_PERCENTUAL_PARTILHA", PartilhaInformada(d("DIFAL_PERCENTUAL_PARTILHA")));
    if (d("DIFAL_PERCENTUAL_POBREZA") <= Decimal()) grava("DIFAL_PERCENTUAL_POBREZA", PobrezaInformada(d("DIFAL_PERCENTUAL_POBREZA")));
    // The input is read once, after the two percentages above have been written, so the split sees
    // the filled-in values. Later writes to the item do not change it.
    const TEntradaPartilhaDifal e{forma,
                                  d("BASE_CALCULO_ICMS"),
                                  d("DIFAL_ALIQUOTA_INTERESTADUAL"),
                                  d("DIFAL_ALIQUOTA_ICMS_DESTINO"),
                                  d("DIFAL_ALIQUOTA_REDUCAO_DESTINO"),
                                  d("DIFAL_PERCENTUAL_POBREZA"),
                                  d("DIFAL_PERCENTUAL_PARTILHA")};
    // The steps sit in a lambda so that its early returns leave the split alone and still reach
    // the line that stores the form.
    [&] {
        const TPartilhaDifal::Desfecho conferida = ConferePartilha(e);
        if (conferida != TPartilhaDifal::Desfecho::Calculada) {
            // An input that fails the check writes zeros to the four result fields, so a split
            // from earlier values does not remain beside the new ones.
            escreve(TPartilhaDifal{conferida, {}, {}, {}, {}});
            return;
        }
        // An item without goods value keeps what it holds.
        if (d("VALOR_MERCADORIA") <= Decimal()) return;
        // The differential's base and value by the database's functions, then the split.
        const double i = e.aliquotaInterestadual.ToDouble(), t = e.aliquotaDestino.ToDouble(), B = e.base.ToDouble();
        const double dif = DiferencaAliquotas(t, i);
        // The base has to come first, because the value function takes it as its last argument.
        const Decimal base = Decimal::FromDouble(CalculaBaseDifAliquota(forma, B, dif, i, t, 0, 0));
        const Decimal valor = Decimal::FromDouble(CalculaValorDifAliquota(forma, B, dif, i, t, base.ToDouble()));
        escreve(CalculaPartilha(e, base, valor));
    }();
    tela_.Item("forma_calculo_difal").AsString(forma);
}

bool DifalItemEntrada::MarcaAutoDifalEmpresa(TF_Nota_Entrada_Detalhe_Item_Novo& tela_, double empresa)
{
    auto q = Consulta(QStringLiteral("SELECT NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL ,0)MARCAR_AUTO_NOTA_ENTRADA_DIFAL"
                                     " /*PRG #1757*/ FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      {{"CODIGO_EMPRESA", empresa}});
    // A company without a parameter row counts as not marked, the same as a null column, which NVL
    // turns into 0.
    return !q->IsEmpty() && NumeroCampo(*q, QStringLiteral("MARCAR_AUTO_NOTA_ENTRADA_DIFAL")) > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal()
{
    if (NotaFechada() || !ItemEmEdicao()) return;
    // Both conditions are needed. With the company's parameter at 1, a differential of 6 ticks the
    // box and one of 0 unticks it, even if the user had ticked it by hand.
    const bool marca = DifalItemEntrada::MarcaAutoDifalEmpresa(*this, NumeroNota("CODIGO_EMPRESA")) && NumeroItem("DIFERENCIAL_ALIQUOTA") > 0;
    // As in the VCL, changing Checked raises the click event by itself, while setting an equal
    // value does not. The other branch calls Click so that the handler, which stores the flag and
    // costs the item again, runs in both cases.
    if (cbxDifAliquota->Checked() != marca)
        cbxDifAliquota->Checked(marca);
    else
        cbxDifAliquota->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The flag is stored before the costing, so the row already agrees with the box when the cost
    // is worked out.
    Item("CREDITA_DIFERENCIAL_ALIQUOTA").AsFloat(cbxDifAliquota->Checked() ? 1 : 0);
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TObject*)
{
    // No edit check is needed here, as both calls return by themselves when the item is not being
    // edited.
    Valor_Unitario();
    MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TObject*)
{
    // The rate must be refreshed first, since the second call reads it from the row to compute
    // base and value.
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    aliq_icms_interno_new = NumeroItem("ALIQUOTA_ICMS_INTERNO");
    // Leaving the field unchanged recomputes nothing: 18 left as 18 is skipped, while 18 changed
    // to 20 runs both steps. The old value is then moved forward, so a second exit does not repeat
    // the work.
    if (aliq_icms_interno_new != aliq_icms_interno_old) {
        AtualizaDiferencialAliquota();
        RecalculaDiferencialAliquota();
    }
    aliq_icms_interno_old = aliq_icms_interno_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*)
{
    if (!ItemEmEdicao()) return;
    const bool marcado = CKLIBERABASEDIF->Checked();
    // Unticked, the base is the computation's again.
    if (!marcado && DBEditBASEDIFERENCIAL->CanFocus()) CalculaDiferencialAliquota();
    // Comes after the recomputation, which depends on the base field being able to take focus;
    // this call sets that field's state from the box.
    ConfiguraCampoLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado)
{
    HabilitaCampoLiberado(valor, liberado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraCampoLiberadoIss(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado)
{
    HabilitaLiberacaoValor(base, aliquota, valor, liberado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(TObject*)
{
    if (NaTela && edtDifalBaseIcmsDestino->CanFocus()) edtDifalBaseIcmsDestino->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject* Sender)
{
    DifalItemEntrada::CalculaDifalPartilha(*this);
    // The split is written by code, without the user leaving the poverty-fund field, so its exit
    // step is called by hand. It follows the split so that it works on the new values.
    edtDifaValorCombatePobrezaExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The tax situation is checked again just for a supplier whose lookup gives 1, and then only
    // with a positive highlighted ICMS. For PIS and COFINS the release boxes are passed negated,
    // so a ticked box sends false.
    if (FornecedorLiminarExclusaoIcms(NumeroNota("codigo_fornecedor")) == 1 && NumeroItem("VALOR_ICMS_DESTACADO_NFE") > 0)
        verifica_situacao(TextoCampo(*MainTable, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")),
                          TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")), false, false, false, false, false, true, false,
                          !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), false, false);
}

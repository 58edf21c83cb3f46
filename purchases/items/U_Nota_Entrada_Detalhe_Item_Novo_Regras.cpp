// The entry-tax rules of the product exit: under automatic entry taxes the item's ICMS, IPI
// and PIS/COFINS come from the fiscal department's rules and the fields a rule fills are
// locked; one message names every rule that was not found.
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "purchases/items/U_MsgRegraNaoLocalizada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tributos.h"
#include <functional>
#include <tuple>

using namespace TributosItem;

namespace {
// How a rule value reaches its field, so that the tax routines react as if it was typed.
enum class TComoRegra { EntraValorSai, ValorSai, Valor };

// A rule value of a rate or code read as a number; a null or a text that is none is 0.
double RegraNumero(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsNumeric()) return v.ToDouble();
    bool ok = false;
    const double d = v.ToString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}
// The credit flags are read as text turned into an integer: 0 when it is not one.
int RegraInteiro(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsNumeric()) return v.ToInt();
    bool ok = false;
    const int i = v.ToString().trimmed().toInt(&ok);
    return ok ? i : 0;
}
QString RegraTexto(const Variant& v) { return v.IsNullOrEmpty() ? QString() : v.ToString().trimmed(); }
const Variant& RegraElemento(const TRetornaRegra& r, size_t i)
{
    static const Variant nulo{Null};
    return i < r.size() ? r[i] : nulo;
}
// Locked: disabled in the button-face colour; open: enabled in the window colour.
void TravaRegra(TControl* c, bool travado)
{
    if (!c) return;
    c->Enabled(!travado);
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->Color(travado ? clBtnFace : clWindow);
}
} // namespace

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaEntidadeParceiro()
{
    // The supplier's entity, or the customer's when the invoice has no supplier.
    const double fornecedor = NumeroNota("codigo_fornecedor");
    const QString base = QStringLiteral("SELECT /*PRG #1757*/ E.ID_ENTIDADE\n"
                                        "  FROM NORVA_VEN.ENTIDADE E\n"
                                        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                        " WHERE 1 = 1\n");
    auto q = fornecedor != 0 ? Consulta(base + QStringLiteral("   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"), {{"CODIGO_FORNECEDOR", fornecedor}})
                             : Consulta(base + QStringLiteral("   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                                        {{"CODIGO_CLIENTE", NumeroNota("codigo_cliente")}});
    return q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("ID_ENTIDADE"));
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada()
{
    FaltaRegraICMS = FaltaRegraIPI = FaltaRegraPISCOFINS = false;
    // Only under automatic entry taxes.
    VerificaImpostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) return true;

    const TQuery& nota = Nota();
    const int categoria = int(NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    const int classificacao = int(NumeroItem("ID_CLASSIFICACAO_FISCAL"));
    const int enquadramento = int(NumeroNota("ENQUADRAMENTO"));
    const TDateTime entrada = nota.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime();

    auto aplica = [this](TDBEdit* edit, const char* coluna, const Variant& valor, TComoRegra como) {
        if (como == TComoRegra::EntraValorSai && edit && edit->OnEnter) edit->OnEnter(edit);
        Item(coluna).Value(valor);
        if (como != TComoRegra::Valor && edit && edit->OnExit) edit->OnExit(edit);
    };
    // A failure while a rule's values are applied: the tax's message with the error's text, the
    // rule fields cleared, the exit ended. A handler that refused (Abort) has told the user
    // already.
    auto falha = [this](const QString& mensagem, const QString& erro, bool focaProduto) {
        if (!mensagem.isEmpty()) MessageDlg(mensagem + erro, mtError, {mbOK}, 0);
        LimpaCamposRegraImposto();
        if (focaProduto) FocaSeVisivel(DBEdit1);
        Abort();
    };
    auto protegido = [&](const QString& mensagem, bool focaProduto, const std::function<void()>& passo) {
        try {
            passo();
        } catch (const EAbort&) {
            falha(QString(), QString(), focaProduto);
        } catch (const Exception& e) {
            falha(mensagem, e.Message(), focaProduto);
        } catch (const std::exception& e) {
            falha(mensagem, QString::fromUtf8(e.what()), focaProduto);
        }
    };
    // The stock-cost credit flag of a rule: stored; a credit recomputes the unit cost and locks its box.
    auto credito = [this](const char* coluna, const Variant& valor, TDBCheckBox* caixa) {
        const int credita = RegraInteiro(valor);
        Item(coluna).AsInteger(credita);
        if (credita > 0) {
            Valor_Unitario();
            if (caixa) caixa->Enabled(false);
        }
    };

    // ICMS.
    const QString erroIcms = QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: \r");
    protegido(erroIcms, true, [&] {
        QString erro;
        const TRetornaRegra r = BuscarRegraImpostoEntradaICMS(categoria, TextoNota("UF_CLIENTE_FORNECEDOR"), TextoNota("UF_EMPRESA"),
                                                              int(NumeroNota("NATUREZA_ESTABELECIMENTO")), enquadramento, classificacao,
                                                              entrada, &erro);
        // A look-up that fails comes back as no rule: it is told with the missing ones.
        if (!erro.isEmpty() || RegraNumero(RegraElemento(r, 0)) <= 0) {
            FaltaRegraICMS = true;
            return;
        }
        Item("ID_PARAMETRO_IMP_ENT_ICMS").Value(RegraElemento(r, 0));
        const Variant& cfop = RegraElemento(r, 8);
        if (RegraNumero(cfop) > 0) aplica(DBEdit18, "CODIGO_NATUREZA_OPERACAO", cfop, TComoRegra::EntraValorSai);
        TravaRegra(DBEdit18, RegraNumero(cfop) > 0);
        TravaRegra(b_cfop, RegraNumero(cfop) > 0);
        const Variant& cst = RegraElemento(r, 9);
        if (!RegraTexto(cst).isEmpty()) aplica(DBEdit20, "CODIGO_SITUACAO_TRIBUTARIA", RegraTexto(cst), TComoRegra::EntraValorSai);
        TravaRegra(DBEdit20, !RegraTexto(cst).isEmpty());
        TravaRegra(b_STributaria, !RegraTexto(cst).isEmpty());
        auto taxa = [&](size_t i, TDBEdit* edit, const char* coluna, TComoRegra como) {
            const Variant& v = RegraElemento(r, i);
            if (RegraNumero(v) > 0) aplica(edit, coluna, v, como);
            TravaRegra(edit, RegraNumero(v) > 0);
        };
        taxa(10, DBEdit4, "ICMS", TComoRegra::EntraValorSai);
        if (V_TributacaoMonofasica) {
            BuscaAdRemICMS(v_aliquota_adrem_icms, v_indice_mistura, NumeroItem("CODIGO_MATERIAL"), entrada);
            Item("PERCENTUAL_INDICE_MISTURA").AsFloat(v_indice_mistura);
        }
        taxa(11, DBEdit16, "REDUCAO_ICMS", TComoRegra::EntraValorSai);
        taxa(15, edtIcmsDiferido, "ICMS_DIFERIDO", TComoRegra::ValorSai);
        // The differential's edit keeps its state when the rule has none.
        if (RegraNumero(RegraElemento(r, 21)) > 0) {
            aplica(DBEdit45, "DIFERENCIAL_ALIQUOTA", RegraElemento(r, 21), TComoRegra::ValorSai);
            TravaRegra(DBEdit45, true);
        }
        taxa(14, DbEdtAliquotaRedAproveitamentoICMSST, "ALIQUOTA_REDUCAO_ICMS_ST", TComoRegra::Valor);
        taxa(13, DbEdtAliquotaAproveitamentoICMSST, "ALIQUOTA_ICMS_ST", TComoRegra::Valor);
        credito("CREDITA_ICMS", RegraElemento(r, 22), cbIcms);
        credito("CREDITA_ICMS_ST", RegraElemento(r, 23), CBICMSST);
        credito("CREDITA_DIFERENCIAL_ALIQUOTA", RegraElemento(r, 24), cbxDifAliquota);
        const Variant& formato = RegraElemento(r, 25);
        Item("FORMATO_ICMS_ST_RETIDO").Value(formato);
        if (!RegraTexto(formato).isEmpty()) {
            DBLCBFormatoICMSSTCloseUp(DBLCBFormatoICMSST);
            DBLCBFormatoICMSST->Enabled(false);
        }
        if (RegraNumero(RegraElemento(r, 26)) > 0) {
            Item("ALIQUOTA_ESTADO_ORIGEM").Value(RegraElemento(r, 26));
            TravaRegra(Edt_AliquotaEstadoOrigem, true);
        }
        if (RegraNumero(RegraElemento(r, 27)) > 0) {
            Item("ALIQUOTA_ICMS_INTERNO").Value(RegraElemento(r, 27));
            TravaRegra(DBEdit37, true);
        }
        for (const auto& [i, coluna] : {std::pair{size_t(28), "MOTREDADREM"}, {29, "ADREMICMSRETEN"}, {30, "ADREMICMSRET"}, {31, "PERCENTUAL_DESTINO"}})
            if (RegraNumero(RegraElemento(r, i)) > 0) Item(coluna).Value(RegraElemento(r, i));
        if (V_TributacaoMonofasica) CarregaAliquotasMonofasicas();
    });

    // IPI, by the partner's entity.
    const QString erroIpi = QStringLiteral("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: \r");
    protegido(erroIpi, false, [&] {
        QString erro;
        const TRetornaRegra r = BuscarRegraImpostoEntradaIPI(categoria, classificacao, int(BuscaEntidadeParceiro()), entrada, &erro);
        // A look-up that fails comes back as no rule: it is told with the missing ones.
        if (!erro.isEmpty() || RegraNumero(RegraElemento(r, 0)) <= 0) {
            FaltaRegraIPI = true;
            return;
        }
        Item("ID_PARAMETRO_IMP_ENT_IPI").Value(RegraElemento(r, 0));
        const QString cst = RegraTexto(RegraElemento(r, 5));
        if (!cst.isEmpty()) aplica(DBEdit38, "SITUACAO_TRIBUTARIA_IPI", cst, TComoRegra::EntraValorSai);
        TravaRegra(DBEdit38, !cst.isEmpty());
        TravaRegra(SpeedButton11, !cst.isEmpty());
        if (RegraNumero(RegraElemento(r, 6)) > 0) aplica(DBEdit5, "IPI", RegraElemento(r, 6), TComoRegra::EntraValorSai);
        TravaRegra(DBEdit5, RegraNumero(RegraElemento(r, 6)) > 0);
        credito("CREDITA_IPI", RegraElemento(r, 12), cbIpi);
    });

    // PIS/COFINS.
    const QString erroPisCofins = QStringLiteral("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: \r");
    protegido(erroPisCofins, true, [&] {
        QString erro;
        const TRetornaRegra r =
            BuscarRegraImpostoEntradaPISCOFINS(categoria, classificacao, enquadramento, int(BuscaEntidadeParceiro()), entrada, &erro);
        // A look-up that fails comes back as no rule: it is told with the missing ones.
        if (!erro.isEmpty() || RegraNumero(RegraElemento(r, 0)) <= 0) {
            FaltaRegraPISCOFINS = true;
            return;
        }
        Item("ID_PARAMETRO_IMP_ENT_PISCOFINS").Value(RegraElemento(r, 0));
        auto codigo = [&](size_t i, TDBEdit* edit, TSpeedButton* botao, const char* coluna) {
            const Variant& v = RegraElemento(r, i);
            if (RegraNumero(v) > 0) aplica(edit, coluna, v, TComoRegra::ValorSai);
            TravaRegra(edit, RegraNumero(v) > 0);
            TravaRegra(botao, RegraNumero(v) > 0);
        };
        codigo(6, DBEdit49, b_base_credito, "CODIGO_BASE_CREDITO");
        codigo(7, DBEdit50, b_tipo_credito, "CODIGO_TIPO_CREDITO");
        const QString cst = RegraTexto(RegraElemento(r, 8));
        if (!cst.isEmpty()) aplica(DBEdit51, "SITUACAO_TRIBUTARIA_PIS", cst, TComoRegra::EntraValorSai);
        TravaRegra(DBEdit51, !cst.isEmpty());
        TravaRegra(b_sit_pis_cofins, !cst.isEmpty());
        for (const auto& [i, edit, coluna] : {std::tuple{size_t(9), DBEdit53, "ALIQUOTA_PERCENTUAL_PIS"}, {10, DBEdit54, "ALIQUOTA_PERCENTUAL_COFINS"}}) {
            if (RegraNumero(RegraElemento(r, i)) > 0) aplica(edit, coluna, RegraElemento(r, i), TComoRegra::EntraValorSai);
            TravaRegra(edit, RegraNumero(RegraElemento(r, i)) > 0);
        }
        credito("CREDITA_PIS", RegraElemento(r, 17), cbPis);
        credito("CREDITA_COFINS", RegraElemento(r, 18), cbCofins);
    });

    // Every rule that is missing in one message; the item keeps its product but none of
    // the rules' values.
    if (!FaltaRegraICMS && !FaltaRegraIPI && !FaltaRegraPISCOFINS) return true;
    F_MsgRegraNaoLocalizada = new TF_MsgRegraNaoLocalizada(this);
    try {
        F_MsgRegraNaoLocalizada->ChamaTela(FaltaRegraICMS, FaltaRegraIPI, FaltaRegraPISCOFINS);
    } catch (...) {
        FreeAndNil(F_MsgRegraNaoLocalizada);
        throw;
    }
    FreeAndNil(F_MsgRegraNaoLocalizada);
    LimpaCamposRegraImposto();
    FocaSeVisivel(DBEdit1);
    return false;
}

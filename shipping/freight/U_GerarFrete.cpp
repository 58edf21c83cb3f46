/*
 * Generates freight bills for the invoices selected in the billed-invoice grid by passing the
 * window's values to a database package. A company parameter picks the mode on showing: the
 * automatic one takes weight, freight and carrier from the orders, the manual one adds up the
 * invoices' weights and lets the user choose a price. The selection reaches the database as lists
 * of numbers, orders under key 0 for the automatic query and invoices under key 1 for the
 * generation. Generating commits, shows the freight bill browser and then closes the window. Grid,
 * invoice query and romaneio come from ContextoRomaneioAtual(), which must stay valid while the
 * window is open.
 */
#include "shipping/freight/U_GerarFrete.h"
#include <functional>
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"

TFormSlot<TF_GerarFrete> F_GerarFrete;

namespace {
const char* const kDescricaoGerarFrete =
#include "shipping/freight/U_GerarFrete.dfm.inc"
    ;



// Calls `passo` on every row selected in the billed-invoice grid, then goes back to the
// row that was current.
template <class F>
void PercorreSelecionadasGerarFrete(F passo)
{
    // The grid and its query belong to the invoice window, so moving through the selection moves
    // that window's cursor too.
    const ContextoRomaneio::TelaNotaFaturada tela = ContextoRomaneioAtual()->NotaFaturada();
    TQuery& nota = *tela.Q_Nota_Fiscal;
    // The row is remembered by its key and found again with Locate. Empresa() reads the company
    // from the current row, so the cursor has to be back in place before anything else uses it.
    const Variant atual = nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    for (int i = 0; i < tela.DBGrid1->SelectedRows.Count(); ++i) {
        nota.GotoBookmark(tela.DBGrid1->SelectedRows.Items(i));
        passo(nota);
    }
    nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
}

// The gross weight of an order item: with batches, each batch's weight plus its tare;
// without, the item's weight plus the packing tare of what is billed. A product
// classified 'CCO' carries no tare.
const char* const kPesoBrutoItens =
    "  FROM (SELECT I.SEQUENCIAL_PEDIDO,\n"
    "               NVL(L.PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                                     WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL\n"
    "                                     ELSE NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0)\n"
    "                                          + NVL(PR.TARA_PRODUCAO, 0) END PESO_BRUTO\n"
    "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "          JOIN NORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
    "          LEFT JOIN NORVA_VEN.EMBALAGEM EM ON EM.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "        UNION ALL\n"
    "        SELECT I.SEQUENCIAL_PEDIDO,\n"
    "               NVL(I.QUANTIDADE_PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                                     ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0)\n"
    "                                           + NVL(PR.TARA_PRODUCAO, 0)) * NVL(I.QUANTIDADE_FATURAR, 0) END PESO_BRUTO\n"
    "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN NORVA_VEN.EMBALAGEM EM ON EM.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "         WHERE NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)) B,\n";
} // namespace

using FreteCTRCColunas::MontaConsulta;
using FreteCTRCColunas::PesquisaEntidadeFrete;
using FreteCTRCColunas::PesquisaNaturezaCarga;
using FreteCTRCColunas::PesquisaPrecoFrete;

// Sets up the statements, binds the controls and wires exits, look-ups and keys. The window has no
// values yet; FormShow brings them.
TF_GerarFrete::TF_GerarFrete(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_GerarFrete"));
    MontaConsulta(Q_Parametros, "Q_Parametros",
          {"SELECT /*PRG #6631*/ t.calcula_frete_automatico FROM NORVA_VEN.PARAMETROS t WHERE t.CODIGO_EMPRESA = :codigo_empresa"});
    // NVL keeps an invoice whose situation is null; without it the NOT IN would be unknown and
    // drop the row. An invoice in 'C' or 'R' adds nothing, as the sums then have no rows to work
    // on.
    MontaConsulta(Q_Peso, "Q_Peso",
          {"SELECT SUM(I.PESO) PESO_NOTA, SUM(I.QUANTIDADE) QTDE_ITENS",
           "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_MAT.NOTA_SAIDA N",
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
           "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
           "   AND NVL(N.SITUACAO, 'G') NOT IN ('C', 'R')"});
    // The weight fragment ends in a comma after B, so the PEDIDO table must follow it directly.
    // The inner select gives one line per batch or item with the order's freight repeated on each,
    // hence MAX for the freight and SUM for the weight: freight 100 on lines of 10, 20 and 30 kg
    // gives 100 and 60 kg. The OVER() columns repeat the grand totals on each row; with a second
    // order of 50 and 40 kg they are 150 and 100 kg.
    Q_FretePedidoAutomatico.Name(QStringLiteral("Q_FretePedidoAutomatico"));
    Q_FretePedidoAutomatico.SQL.Text(QStringLiteral(
        "SELECT R.SEQUENCIAL_TRANSPORTADORA, V.SEQUENCIAL_PEDIDO, V.NUMERO_PEDIDO, V.NOME_CLIENTE, V.CIDADE, V.UF,\n"
        "       MAX(V.VALOR_FRETE) VALOR_FRETE, SUM(V.PESO_BRUTO) PESO_BRUTO,\n"
        "       COUNT(COUNT(DISTINCT V.SEQUENCIAL_PEDIDO)) OVER() QUANTIDADE_PEDIDO,\n"
        "       SUM(SUM(V.PESO_BRUTO)) OVER() PESO_BRUTO_TOTAL,\n"
        "       SUM(MAX(V.VALOR_FRETE)) OVER() VALOR_FRETE_TOTAL\n"
        "  FROM NORVA_VEN.ROMANEIO R,\n"
        "       (SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
        "               CI.DESCRICAO CIDADE, CI.UF, NVL(P.VALOR_FRETE, 0) VALOR_FRETE, B.PESO_BRUTO\n") +
                                     QString::fromUtf8(kPesoBrutoItens) +
                                     QStringLiteral(
        "               NORVA_VEN.PEDIDO P\n"
        "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "          LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
        "         WHERE B.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "           AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)) V\n"
        " WHERE R.SEQUENCIAL_ROMANEIO = V.SEQUENCIAL_ROMANEIO\n"
        "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
        " GROUP BY R.SEQUENCIAL_TRANSPORTADORA, V.SEQUENCIAL_PEDIDO, V.NUMERO_PEDIDO, V.NOME_CLIENTE, V.CIDADE, V.UF\n"
        " ORDER BY V.NUMERO_PEDIDO"));
    MontaConsulta(Q_Transportadora, "Q_Transportadora",
          {"SELECT razao_social, aceita_obs_subcontrato FROM NORVA_VEN.TRANSPORTADORA WHERE sequencial_transportadora = :sequencial_transportadora"});
    MontaConsulta(Q_Observacao, "Q_Observacao",
          {"SELECT marca_veiculo, placa_veiculo, uf_placa FROM NORVA_VEN.ROMANEIO WHERE sequencial_romaneio = :sequencial_romaneio"});
    MontaConsulta(Q_Observacao_CTRC, "Q_Observacao_CTRC", {"SELECT observacao_ctrc FROM NORVA_VEN.PARAMETROS WHERE codigo_empresa = :codigo_empresa"});
    // The company's own entity is found by its tax number, as no direct link between the two
    // tables is used.
    MontaConsulta(Q_Remetente, "Q_Remetente",
          {"SELECT E.ID_ENTIDADE FROM NORVA_VEN.ENTIDADE E, NORVA_FIS.EMPRESA EM",
           " WHERE E.CPF_CNPJ = EM.CGC AND EM.CODIGO_EMPRESA = :codigo_empresa"});
    // The outer joins keep the entity's name when it has no client record, postal code or city;
    // the UF is then empty.
    MontaConsulta(Q_Entidade, "Q_Entidade",
          {"SELECT E.NOME, CI.UF FROM NORVA_VEN.ENTIDADE E",
           "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE",
           "  LEFT JOIN NORVA_FIN.CEP CP ON CP.CEP = C.CEP",
           "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE",
           " WHERE E.ID_ENTIDADE = :id_entidade"});
    // Filtering by company as well makes another company's price return no row, which
    // PrecoFreteExit reports as an invalid code. A type outside 1 to 3 gives an empty TIPO.
    MontaConsulta(Q_PrecoFrete, "Q_PrecoFrete",
          {"SELECT COMPLEMENTO_CIDADE, DECODE(TIPO_FRETE,1,'CARNE',2,'FARINHA',3,'SEBO') TIPO, VALOR_FRETE",
           "  FROM NORVA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :id_preco_frete AND CODIGO_EMPRESA = :codigo_empresa"});
    // The block commits by itself, so the generated bills are permanent before the browser opens,
    // along with other pending work of the same session. The names here must match those set in
    // b_GerarFreteClick.
    MontaConsulta(Q_GeraFrete, "Q_GeraFrete",
          {"BEGIN",
           "  norva_pec.pkg_frete_ctrc.gerar_frete(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete,",
           "    :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora, :considerar_peso,",
           "    :valor_frete, :peso_nota, :tipo_frete);",
           "  COMMIT;",
           "end;"});
    // Has to run before the wiring below, which goes through the control pointers it sets.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGerarFrete), QStringLiteral("shipping/freight/U_GerarFrete.dfm"))
        .BIND_MEMBER(gb_Remetente).BIND_MEMBER(ed_Entidade)
        .BIND_MEMBER(b_Entidade).BIND_MEMBER(l_NomeEntidade)
        .BIND_MEMBER(l_UFEntidade).BIND_MEMBER(gb_Manual)
        .BIND_MEMBER(ed_PrecoFrete).BIND_MEMBER(b_PrecoFrete)
        .BIND_MEMBER(l_PrecoFrete).BIND_MEMBER(l_TipoFrete)
        .BIND_MEMBER(ed_ValorTonelada).BIND_MEMBER(ed_NaturezaManual)
        .BIND_MEMBER(b_NaturezaManual).BIND_MEMBER(l_NaturezaManual)
        .BIND_MEMBER(ed_PesoNotas).BIND_MEMBER(ed_ConsiderarPeso)
        .BIND_MEMBER(ed_QtdeItens).BIND_MEMBER(ed_Transportadora)
        .BIND_MEMBER(b_Transportadora).BIND_MEMBER(l_Transportadora)
        .BIND_MEMBER(rg_QuemPaga).BIND_MEMBER(gb_Automatico)
        .BIND_MEMBER(rg_TipoFrete).BIND_MEMBER(ed_NaturezaAutomatico)
        .BIND_MEMBER(b_NaturezaAutomatico).BIND_MEMBER(l_NaturezaAutomatico)
        .BIND_MEMBER(gb_Observacoes).BIND_MEMBER(m_Observacao)
        .BIND_MEMBER(b_ObservacaoPadrao).BIND_MEMBER(b_ObservacaoTransporte)
        .BIND_MEMBER(b_GerarFrete);
    ed_Entidade->OnExit = [this](TObject*) { EntidadeExit(); };
    ed_PrecoFrete->OnExit = [this](TObject*) { PrecoFreteExit(); };
    ed_NaturezaManual->OnExit = [this](TObject*) { NaturezaExit(ed_NaturezaManual, l_NaturezaManual); };
    ed_NaturezaAutomatico->OnExit = [this](TObject*) { NaturezaExit(ed_NaturezaAutomatico, l_NaturezaAutomatico); };
    ed_Transportadora->OnExit = [this](TObject*) { TransportadoraExit(); };
    b_ObservacaoPadrao->OnClick = [this](TObject*) { b_ObservacaoPadraoClick(); };
    b_ObservacaoTransporte->OnClick = [this](TObject*) { b_ObservacaoTransporteClick(); };
    b_GerarFrete->OnClick = [this](TObject* s) { b_GerarFreteClick(s); };
    b_Transportadora->OnClick = [this](TObject*) {
        // The word-search look-up of the invoice entry, on the carriers that take subcontracts.
        if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
        // The search window is shared with other callers, so its query is closed and its statement
        // and options are all set again before use.
        F_PesquisaGlobal->Query->Close();
        F_PesquisaGlobal->Query->SQL.Text(QStringLiteral("SELECT Razao_Social \"Razão Social\", Sequencial_Transportadora \"Código\"\n"
                                                         "  FROM NORVA_VEN.Transportadora\n"
                                                         " WHERE razao_social like :wordsearch \n"
                                                         "   AND ACEITA_OBS_SUBCONTRATO = 1 "));
        // The second column is the carrier's code; the first is the name the word search works on.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        const Variant v = F_PesquisaGlobal->Open();
        // Leaving without a choice keeps the carrier already in the field.
        if (v.IsNullOrEmpty()) return;
        ed_Transportadora->Text(v.ToString());
        TransportadoraExit();
    };
    // The sender, the price and the cargo natures take the look-ups of the freight bill;
    // the value chosen goes to the field and its exit runs.
    const auto liga = [](TSpeedButton* botao, TEdit* campo, std::function<Variant()> pesquisa, std::function<void()> saida) {
        // The two functions are copied into the handler, because the parameters of `liga` are gone
        // when the button is clicked.
        botao->OnClick = [campo, pesquisa, saida](TObject*) {
            const Variant v = pesquisa();
            if (v.IsNullOrEmpty()) return;
            campo->Text(v.ToString());
            // Text set from code does not run the field's exit, so it is called here to bring the
            // labels up to date.
            saida();
        };
    };
    liga(b_Entidade, ed_Entidade, [] { return PesquisaEntidadeFrete(); }, [this] { EntidadeExit(); });
    liga(b_PrecoFrete, ed_PrecoFrete, [this] { return PesquisaPrecoFrete(Empresa()); }, [this] { PrecoFreteExit(); });
    liga(b_NaturezaManual, ed_NaturezaManual, [] { return PesquisaNaturezaCarga(); },
         [this] { NaturezaExit(ed_NaturezaManual, l_NaturezaManual); });
    liga(b_NaturezaAutomatico, ed_NaturezaAutomatico, [] { return PesquisaNaturezaCarga(); },
         [this] { NaturezaExit(ed_NaturezaAutomatico, l_NaturezaAutomatico); });
    // F3 in a code field is its look-up button (a disabled button, a fixed sender, stays shut).
    const std::pair<TEdit*, TSpeedButton*> pesquisaveis[] = {{ed_Entidade, b_Entidade}, {ed_PrecoFrete, b_PrecoFrete},
                                                             {ed_NaturezaManual, b_NaturezaManual},
                                                             {ed_NaturezaAutomatico, b_NaturezaAutomatico},
                                                             {ed_Transportadora, b_Transportadora}};
    for (const auto& [campo, botao] : pesquisaveis)
        campo->OnKeyDown = [botao = botao](TObject*, Word& k, TShiftState) {
            if (k != VK_F3) return;
            // The key is consumed even when the button is disabled, so F3 goes no further from a
            // code field.
            k = 0;
            if (botao->Enabled()) botao->Click();
        };
    // Lets the form see the keys before the focused control does; the F8 handler below needs it
    // while the memo has the focus.
    KeyPreview(true);
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        // F8 stands for the standard observation just while the memo is active; elsewhere the key
        // passes on untouched.
        if (k == VK_F8 && ActiveControl() == m_Observacao) {
            b_ObservacaoPadraoClick();
            k = 0;
        }
    };
    DoCreate();
}

TF_GerarFrete::~TF_GerarFrete() { BeforeDestruction(); }

void TF_GerarFrete::Executa()
{
    // Created without an owner, so this pointer alone destroys the window, also when an exception
    // leaves ShowModal.
    std::unique_ptr<TF_GerarFrete> janela(new TF_GerarFrete(nullptr));
    F_GerarFrete = janela.get();
    janela->ShowModal();
}

// Read anew at each call from the invoice under the cursor, so it follows that row and not the
// selection.
double TF_GerarFrete::Empresa() const
{
    return NumeroCampo(*ContextoRomaneioAtual()->NotaFaturada().Q_Nota_Fiscal, QStringLiteral("codigo_empresa"));
}
double TF_GerarFrete::Romaneio() const { return NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("sequencial_romaneio")); }

QString TF_GerarFrete::ValorTexto(double v, int casas) const
{
    return FormatFloat(casas == 3 ? QStringLiteral("0.000") : casas == 2 ? QStringLiteral("0.00") : QStringLiteral("0"), v);
}

// An empty field counts as 0; a text that is not a number raises the conversion error from
// StrToFloat.
double TF_GerarFrete::NumeroDe(TEdit* campo) const
{
    const QString t = campo->Text().trimmed();
    if (t.isEmpty()) return 0;
    return StrToFloat(t);
}

// The parameter is read before the mode is chosen, and the mode before the payer and the sender,
// which are set the same way in both.
void TF_GerarFrete::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    ReabreConsulta(Q_Parametros, {{"codigo_empresa", Variant(Empresa())}});
    rg_TipoFrete->ItemIndex(0);
    // Any value other than zero turns the automatic mode on. The flag is kept because
    // b_GerarFreteClick sends different fields in each mode.
    automatico = NumeroCampo(Q_Parametros, QStringLiteral("CALCULA_FRETE_AUTOMATICO")) != 0;
    if (automatico) AbreAutomatico();
    else AbreManual();
    // Only 'E' selects the first option; any other value, an empty one included, selects the
    // second. The index itself goes to the package as quem_paga.
    rg_QuemPaga->ItemIndex(TextoCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("frete")) == QLatin1String("E") ? 0 : 1);
    FixaRemetente();
}

// Takes the totals from the orders behind the selected invoices; from the invoices themselves
// comes just the number of items.
void TF_GerarFrete::AbreAutomatico()
{
    // Orders left under key 0 by an earlier opening would otherwise enter the totals.
    LimpaClausulaIn(0);
    double itens = 0;
    PercorreSelecionadasGerarFrete([&](TQuery& nota) {
        ReabreConsulta(Q_Peso, {{"sequencial_nota_saida", nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))}});
        itens += NumeroCampo(Q_Peso, QStringLiteral("QTDE_ITENS"));
        // Two invoices of the same order put its number in the list twice, but the IN still
        // matches the order once, so its freight and weight are not doubled.
        InsereClausulaIn(0, nota.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")));
    });
    ed_QtdeItens->Text(ValorTexto(itens, 0));
    // Opened after the loop, since it reads the orders just stored under key 0.
    ReabreConsulta(Q_FretePedidoAutomatico, {{"sequencial_romaneio", Variant(Romaneio())}});
    // The totals are the same on each row, so the first row is enough and the query is not walked.
    const double peso = NumeroCampo(Q_FretePedidoAutomatico, QStringLiteral("PESO_BRUTO_TOTAL"));
    ed_PesoNotas->Text(ValorTexto(peso, 3));
    ed_ConsiderarPeso->Text(ValorTexto(peso, 3));
    // The package takes the orders' freight sum here, not a price per tonne.
    ed_ValorTonelada->Text(ValorTexto(NumeroCampo(Q_FretePedidoAutomatico, QStringLiteral("VALOR_FRETE_TOTAL")), 2));
    ed_Transportadora->Text(TextoCampo(Q_FretePedidoAutomatico, QStringLiteral("SEQUENCIAL_TRANSPORTADORA")));
    // Besides the name, this opens the carrier's row that the transport observation needs later.
    TransportadoraExit();
    gb_Automatico->Visible(true);
    gb_Manual->Visible(false);
    // The height of the hidden panel is taken off the form.
    Height(536 - gb_Manual->Height());
}

// Sums the weight and items of the selected invoices: two invoices of 1200.5 and 800 kg show
// 2000.500. Carrier and price are not filled here and come from the user.
void TF_GerarFrete::AbreManual()
{
    double peso = 0, itens = 0;
    PercorreSelecionadasGerarFrete([&](TQuery& nota) {
        ReabreConsulta(Q_Peso, {{"sequencial_nota_saida", nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))}});
        peso += NumeroCampo(Q_Peso, QStringLiteral("PESO_NOTA"));
        itens += NumeroCampo(Q_Peso, QStringLiteral("QTDE_ITENS"));
    });
    ed_PesoNotas->Text(ValorTexto(peso, 3));
    // The considered weight starts equal to the invoices' weight, but the two are sent to the
    // package as separate values.
    ed_ConsiderarPeso->Text(ValorTexto(peso, 3));
    ed_QtdeItens->Text(ValorTexto(itens, 0));
    gb_Manual->Visible(true);
    gb_Automatico->Visible(false);
    Height(536 - gb_Automatico->Height());
}

// When the company exists as an entity it becomes the sender and the field is locked. Otherwise
// the field stays open and the user picks the sender.
void TF_GerarFrete::FixaRemetente()
{
    ReabreConsulta(Q_Remetente, {{"codigo_empresa", Variant(Empresa())}});
    if (Q_Remetente.IsEmpty()) return;
    ed_Entidade->Text(TextoCampo(Q_Remetente, QStringLiteral("ID_ENTIDADE")));
    // Called before the lock so that the name and UF are shown for the value set from code.
    EntidadeExit();
    ed_Entidade->Enabled(false);
    ed_Entidade->Color(clMenu);
    b_Entidade->Enabled(false);
}

// An empty field and 0 both mean no sender and clear the labels without a query.
void TF_GerarFrete::EntidadeExit()
{
    const QString t = ed_Entidade->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        l_NomeEntidade->Caption(QString());
        l_UFEntidade->Caption(QString());
        return;
    }
    ReabreConsulta(Q_Entidade, {{"id_entidade", Variant(t)}});
    l_NomeEntidade->Caption(TextoCampo(Q_Entidade, QStringLiteral("NOME")));
    l_UFEntidade->Caption(TextoCampo(Q_Entidade, QStringLiteral("UF")));
}

// Unlike the other exits, this one also writes a value that is sent on: the price goes to
// ed_ValorTonelada, and clearing the code clears it as well.
void TF_GerarFrete::PrecoFreteExit()
{
    const QString t = ed_PrecoFrete->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        l_PrecoFrete->Caption(QString());
        l_TipoFrete->Caption(QString());
        ed_ValorTonelada->Text(QString());
        return;
    }
    ReabreConsulta(Q_PrecoFrete, {{"id_preco_frete", Variant(t)}, {"codigo_empresa", Variant(Empresa())}});
    // The city complement doubles as the test for existence, so a price needs one to be accepted.
    if (TextoCampo(Q_PrecoFrete, QStringLiteral("COMPLEMENTO_CIDADE")).isEmpty()) {
        MessageDlg(QStringLiteral("Código preço frete inválido!"), mtError, mbOK, 0);
        ed_PrecoFrete->SetFocus();
        // Abort leaves by a silent exception, so the labels and the price below are not touched by
        // a refused code. It also ends the look-up handler when that made the call.
        Abort();
    }
    l_PrecoFrete->Caption(TextoCampo(Q_PrecoFrete, QStringLiteral("COMPLEMENTO_CIDADE")));
    l_TipoFrete->Caption(TextoCampo(Q_PrecoFrete, QStringLiteral("TIPO")));
    ed_ValorTonelada->Text(ValorTexto(NumeroCampo(Q_PrecoFrete, QStringLiteral("VALOR_FRETE")), 2));
}

// Serves the manual and the automatic field alike; the caller passes each field with its own
// label.
void TF_GerarFrete::NaturezaExit(TEdit* campo, TLabel* descricao)
{
    const QString t = campo->Text().trimmed();
    descricao->Caption(t.isEmpty() || t == QLatin1String("0")
                           ? QString()
                           : BuscaValor(QStringLiteral("NORVA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_NATUREZA_CARGA"),
                                        QString(), Variant(t))
                                 .ToString());
}

// Q_Transportadora stays open on the carrier's row, and b_ObservacaoTransporteClick takes from it
// the name and the permission. An empty field returns before the query, which then still holds the
// former carrier.
void TF_GerarFrete::TransportadoraExit()
{
    const QString t = ed_Transportadora->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        l_Transportadora->Caption(QString());
        return;
    }
    ReabreConsulta(Q_Transportadora, {{"sequencial_transportadora", Variant(t)}});
    l_Transportadora->Caption(TextoCampo(Q_Transportadora, QStringLiteral("RAZAO_SOCIAL")));
}

// Replaces the whole memo, while the transport sentence is added to what is there. To have both,
// the standard text has to go in first; pressing this button afterwards discards the sentence. An
// unregistered text leaves the memo as it was.
void TF_GerarFrete::b_ObservacaoPadraoClick()
{
    ReabreConsulta(Q_Observacao_CTRC, {{"codigo_empresa", Variant(Empresa())}});
    const QString texto = TextoCampo(Q_Observacao_CTRC, QStringLiteral("OBSERVACAO_CTRC"));
    if (texto.isEmpty()) {
        MessageDlg(QStringLiteral("Observação não cadastrada"), mtError, mbOK, 0);
        return;
    }
    m_Observacao->Text(texto);
}

void TF_GerarFrete::b_ObservacaoTransporteClick()
{
    // The field is tested before the query because Q_Transportadora may still hold a carrier that
    // has since been cleared.
    const QString t = ed_Transportadora->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        MessageDlg(QStringLiteral("Informe a Transportadora!"), mtWarning, mbOK, 0);
        ed_Transportadora->SetFocus();
        return;
    }
    // Reads the row left by the last TransportadoraExit. A carrier with 0 here is refused before
    // the memo changes.
    if (Q_Transportadora.Active() && NumeroCampo(Q_Transportadora, QStringLiteral("ACEITA_OBS_SUBCONTRATO")) == 0) {
        MessageDlg(QStringLiteral("Observação não permitida para esta Transportadora! "), mtInformation, mbOK, 0);
        ed_Transportadora->SetFocus();
        return;
    }
    // The vehicle's make, plate and UF belong to the romaneio, and the carrier's name to the row
    // already open.
    ReabreConsulta(Q_Observacao, {{"sequencial_romaneio", Variant(Romaneio())}});
    // Each click adds the sentence once more, right after the existing text.
    m_Observacao->Text(m_Observacao->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") +
                       TextoCampo(Q_Transportadora, QStringLiteral("RAZAO_SOCIAL")) + QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") +
                       TextoCampo(Q_Observacao, QStringLiteral("MARCA_VEICULO")) + QStringLiteral(", PLACA ") +
                       TextoCampo(Q_Observacao, QStringLiteral("PLACA_VEICULO")) + QStringLiteral(", UF ") +
                       TextoCampo(Q_Observacao, QStringLiteral("UF_PLACA")));
}

// Stores the invoices, fills the parameters from the window and runs the block. An error before or
// during ExecSQL stops it there: the browser does not open and the window stays for another try.
void TF_GerarFrete::b_GerarFreteClick(TObject*)
{
    // Key 1 is emptied first so that invoices of a former attempt are not generated with these. It
    // is separate from key 0, whose orders remain as AbreAutomatico left them.
    LimpaClausulaIn(1);
    PercorreSelecionadasGerarFrete([](TQuery& nota) { InsereClausulaIn(1, nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))); });
    // The carrier goes to the package as a number: an empty field or a text that is not one
    // stops here with the conversion error, the invoices already under key 1.
    const double transportadora = StrToFloat(ed_Transportadora->Text().trimmed());
    TParams& p = Q_GeraFrete.Params;
    p.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    p.ParamByName(QStringLiteral("id_entidade_remetente")).AsFloat(NumeroDe(ed_Entidade));
    // In the automatic mode the freight comes from the orders, so no price record is named and 0
    // goes instead.
    p.ParamByName(QStringLiteral("id_preco_frete")).AsFloat(automatico ? 0 : NumeroDe(ed_PrecoFrete));
    p.ParamByName(QStringLiteral("id_natureza_carga")).AsFloat(NumeroDe(automatico ? ed_NaturezaAutomatico : ed_NaturezaManual));
    p.ParamByName(QStringLiteral("quem_paga")).AsFloat(rg_QuemPaga->ItemIndex());
    p.ParamByName(QStringLiteral("observacao")).AsString(m_Observacao->Text());
    p.ParamByName(QStringLiteral("sequencial_transportadora")).AsFloat(transportadora);
    p.ParamByName(QStringLiteral("considerar_peso")).AsFloat(NumeroDe(ed_ConsiderarPeso));
    // The same field means two things: the price per tonne in the manual mode, and the orders'
    // total in the automatic one, 150.00 for two orders of 100 and 50.
    p.ParamByName(QStringLiteral("valor_frete")).AsFloat(NumeroDe(ed_ValorTonelada));
    p.ParamByName(QStringLiteral("peso_nota")).AsFloat(NumeroDe(ed_PesoNotas));
    // The options count from 0 and the package's types from 1, so the first option sends 1. The
    // manual mode has no such choice and sends 1 as well.
    p.ParamByName(QStringLiteral("tipo_frete")).AsFloat(automatico ? rg_TipoFrete->ItemIndex() + 1 : 1);
    Q_GeraFrete.ExecSQL();
    std::unique_ptr<TF_Fretes_CTRC> fretes(new TF_Fretes_CTRC(nullptr));
    F_Fretes_CTRC = fretes.get();
    fretes->ShowModal();
    // The browser is destroyed before this window reports its result, so the two do not overlap
    // when the caller resumes.
    fretes.reset();
    // The result is OK however the browser was closed, since the bills were already committed.
    ModalResult(mrOk);
}

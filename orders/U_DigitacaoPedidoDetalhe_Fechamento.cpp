// The order detail's closing and reopening, its situation on screen, and the commands that
// save the order, start the next one and leave the screen.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <cmath>

namespace {

// Moves an order between open and closed, with the caption of B_FecharPedido as the switch:
// B_FecharPedidoClick compares it with kCaptionFechar to choose fechaPedido or reabrePedido. Both
// run a PL/SQL block that commits the change in the database, then bring the dataset field FECHADO
// and the caption into line. HabilitaTelaPorSituacao later sets the caption again from FECHADO, so
// these constants must be the only texts the button is given here. Saving and starting a new order
// can also close the order, through PerguntaFechamento.
const QString kCaptionFechar = QStringLiteral("&Fechar");
const QString kCaptionReabrir = QStringLiteral("&Reabrir");

// The closing block: the database validates the order first; a refusal raises -20001 with
// its text before anything is written, so the whole block is all or nothing.
const char* const kBlocoFechaPedido = R"SQL(DECLARE
  V_ERRO VARCHAR2(4000);
BEGIN
  V_ERRO := NORVA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);
  IF V_ERRO IS NOT NULL THEN
    RAISE_APPLICATION_ERROR(-20001, V_ERRO);
  END IF;
  UPDATE /*PRG# 0263*/ NORVA_VEN.PEDIDO
     SET FECHADO = 1, REVALIDAR_PEDIDO = 0, SITUACAO_PRODUCAO = :SITUACAO_PRODUCAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  NORVA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;)SQL";

// Reopening an order whose stores' orders exist: the order is approved again and the
// stores' orders are undone.
const char* const kBlocoReabreDistribuido = R"SQL(BEGIN
  UPDATE /*PRG# 0263*/ NORVA_VEN.PEDIDO
     SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL, SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, FECHADO = 0, SITUACAO_PRODUCAO = NULL
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  NORVA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;)SQL";

// Used when no stores' orders exist. SITUACAO is left as it was, unlike in the distributed block,
// and reabrePedido marks the order for revalidation in a second statement afterwards.
const char* const kBlocoReabre = R"SQL(BEGIN
  UPDATE /*PRG# 0263*/ NORVA_VEN.PEDIDO SET FECHADO = 0, SITUACAO_PRODUCAO = NULL WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)SQL";

// An abandoned re-billed order goes with its bulletin links and its items.
const char* const kBlocoExcluiRefaturado = R"SQL(BEGIN
  delete /*PRG# 8339*/ from norva_ven.boletim_pedido_refaturado where sequencial_pedido = :SEQUENCIAL_PEDIDO;
  delete /*PRG# 8339*/ from norva_ven.item_pedido where sequencial_pedido = :SEQUENCIAL_PEDIDO;
  delete /*PRG# 8339*/ from norva_ven.pedido where sequencial_pedido = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)SQL";

// The order's situation as the screen shows it, from its stored items: the figures per
// order and the three texts derived from them. An approved order whose items are all
// shipped is "Em Expedição" while something shipped counts, else "Expedido".
const char* const kBuscaSituacaoPedido = R"SQL(select /*PRG# 0263*/ X.*,
       case when X.FECHADO = 1 and X.SITUACAO = 'E' and X.QUANTIA_ITENS > 0 and (X.PEDIDO_MIX = 0 or (X.PEDIDO_MIX = 1 and X.FECHADO = 1))
                 and (X.VALOR_TOTAL >= X.PEDIDO_MINIMO or X.CORTE_AUTOMATICO_PEDIDO = 1) then 'Pendente'
            when X.SITUACAO <> 'C'
                 and (X.FECHADO = 0 or X.QUANTIA_ITENS = 0 or (X.VALOR_TOTAL < X.PEDIDO_MINIMO and X.CORTE_AUTOMATICO_PEDIDO = 0)
                      or X.SITUACAO_SINTEGRA = 'N') then 'Incompleto'
            when X.SITUACAO = 'A' and (X.QUANTIDADE_EXPEDIDO <> 0 or X.QUANTIDADE_PESO <> 0) and X.QUANTIA_ITENS = X.COUNT_EXPEDIDO
                 and X.VALOR_TOTAL >= X.PEDIDO_MINIMO then 'Em Expedição'
            when X.SITUACAO = 'A' and X.QUANTIA_ITENS = X.COUNT_EXPEDIDO and X.VALOR_TOTAL >= X.PEDIDO_MINIMO then 'Expedido'
            when X.SITUACAO = 'A' then 'Aprovado'
            when X.SITUACAO = 'C' then 'Cancelado'
            when X.SITUACAO = 'F' then 'Faturado'
            when X.SITUACAO = 'R' then 'Reprovado' end SITUACAO_PED,
       case when X.SITUACAO = 'C' then 'CA' when X.QUANTIA_ITENS > 0 and X.VALOR_TOTAL >= X.PEDIDO_MINIMO then 'C' else 'E' end SITUACAO_PEDIDO,
       case when X.SITUACAO = 'C' then 'CANCELADO'
            when X.NOTA_SAIDA > 0 or X.V_PEDIDO_PLATAFORMA = 1 or (X.DESCONTO_ESPECIAL = 100 and X.SITUACAO = 'F') then 'FATURADO'
            when X.SEQUENCIAL_ROMANEIO is null then 'ABERTO' else 'EXPEDIDO' end CONDICAO_PEDIDO
  from (select P.SEQUENCIAL_PEDIDO, P.SITUACAO, NVL(P.FECHADO, 0) FECHADO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO,
               P.DESCONTO_ESPECIAL, NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
               (select count(1) from NORVA_VEN.ITEM_PEDIDO I where I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
               (select count(1) from NORVA_VEN.ITEM_PEDIDO I
                 where I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO and I.EXPEDIDO = 1) COUNT_EXPEDIDO,
               NVL((select sum(NVL(I.QUANTIDADE_PESO, 0)) from NORVA_VEN.ITEM_PEDIDO I
                     where I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_PESO,
               NVL((select sum(NVL(I.QUANTIDADE_EXPEDIDO, 0)) from NORVA_VEN.ITEM_PEDIDO I
                     where I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_EXPEDIDO,
               NVL((select sum(round(NVL(NVL(I.VALOR_UNITARIO, 0) *
                         case when NVL(I.EXPEDIDO, 0) = 1 then
                                   case when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                             then case when NVL(I.QUANTIDADE_PESO, 0) <> 0 then I.QUANTIDADE_PESO
                                                       else I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) end
                                        when I.TIPO_UNIDADE_MEDIDA = 'U'
                                             then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 then I.QUANTIDADE_EXPEDIDO else I.QUANTIDADE end
                                        else case when NVL(I.QUANTIDADE_PESO, 0) <> 0 then I.QUANTIDADE_PESO else I.QUANTIDADE end end
                              when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                   then I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                              when I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE
                              else NVL(I.QUANTIDADE, 0) end, 0), 2))
                      from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                     where I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                       and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,
               NVL((select max(ER.PEDIDO_MINIMO) from NORVA_FIN.ESPECIE_COBRANCA_REPRES ER
                     where ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
                       and ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE), 0) PEDIDO_MINIMO,
               (select count(1) from NORVA_MAT.NOTA_SAIDA NS where NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
               case when NVL(P.PEDIDO_PLATAFORMA, 0) = 1
                         and exists (select 1 from NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                                      where IDP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) then 1 else 0 end V_PEDIDO_PLATAFORMA,
               case when T.VARIACAO_UNIDADE_VENDIDA = 1 and T.TIPO_QTDE_NEGOCIADA = 'P' then 1
                    when T.VARIACAO_UNIDADE_VENDIDA in (0, 1) then 0 end PEDIDO_MIX
          from NORVA_VEN.PEDIDO P, NORVA_VEN.TABELA_PRECO T, NORVA_VEN.PARAMETROS PAR
         where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           and T.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           and PAR.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA) X)SQL";

// The colour of each situation text; a text not listed keeps the colour it has.
struct CorSituacaoPedido {
    // UTF-8 text that must equal, accents included, what kBuscaSituacaoPedido returns in
    // SITUACAO_PED, because atualizaCorSituacaoPedido compares whole strings.
    const char* situacao;
    TColor cor;
};
// The eight entries cover each text the SITUACAO_PED case can produce, so a text added to or
// renamed in that query needs the same change here.
const CorSituacaoPedido kCoresSituacaoPedido[] = {
    {"Pendente", RGB(30, 144, 255)}, {"Incompleto", clRed},        {"Em Expedição", RGB(60, 179, 113)},
    {"Expedido", RGB(0, 128, 0)},    {"Aprovado", clBlue},         {"Cancelado", RGB(140, 0, 140)},
    {"Faturado", clGray},            {"Reprovado", RGB(255, 111, 40)}};

// A save or closing runs from here until its scope ends, whichever way it ends.
struct TComandoPedidoEmCurso {
    // A reference to the form's own flag, not a copy, so the form has to outlive the guard.
    bool& sinal;
    // The flag is a plain bool and not a counter: the destructor sets it to false whatever it held
    // before. Two guards on the same flag must not be nested, or the inner one would end the outer
    // one's command early.
    explicit TComandoPedidoEmCurso(bool& g) : sinal(g) { sinal = true; }
    ~TComandoPedidoEmCurso() { sinal = false; }
};

// True while a row holds typing that has not been posted, which is when Post or Cancel has
// something to act on.
bool EstadoEdicao(const TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }

// A distribution row being keyed reaches its table before the order changes state.
void PostaDistribuicaoPendente(TQuery& distribuicao)
{
    // A closed query or one that is only being browsed is left alone, so callers may call this for
    // orders without a network distribution and may call it twice in a row.
    if (distribuicao.Active() && EstadoEdicao(distribuicao)) distribuicao.Post();
}

} // namespace

// ---------------------------------------------------------------- predicates

bool TF_DigitacaoPedidoDetalhe::possuiPedidosDistribuidos()
{
    // The two field tests come first so that the database is asked only for an order that is
    // marked as a network distribution and is not itself a copy made from another order.
    TQuery& p = Pedido();
    if (!p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) return false;
    if (NumeroCampo(p, QStringLiteral("DISTRIBUICAO_REDE")) != 1) return false;
    // Looks for the stores' orders themselves, since the mark alone does not prove they were made:
    // an order still waiting for approval has DISTRIBUICAO_REDE = 1 and no rows here.
    auto q = Consulta(QStringLiteral("SELECT 1 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO"),
                      {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    return !q->IsEmpty();
}

// The opposite view to possuiPedidosDistribuidos: it tells whether the order this one was copied
// from is a network distribution. An order without an origin answers false without a query.
bool TF_DigitacaoPedidoDetalhe::pedidoOrigemDistribuicao()
{
    const TField& origem = Pedido().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"));
    if (origem.IsNull()) return false;
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ NVL(DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE FROM NORVA_VEN.PEDIDO\n"
                                     " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO_ORIGEM"),
                      {{"SEQUENCIAL_PEDIDO_ORIGEM", origem.Value()}});
    return NumeroCampo(*q, QStringLiteral("DISTRIBUICAO_REDE")) == 1;
}

void TF_DigitacaoPedidoDetalhe::liberaObservacoesDistribuicao()
{
    if (!pedidoOrigemDistribuicao()) return;
    // The memos are found by component name, so renaming one on the form must be followed here.
    // This only enables; for other orders the memos keep whatever state the screen rules gave
    // them.
    for (const char* memo : {"DBMemo1", "DBMemo2", "DBMemo3", "DBMemo5"}) Find<TControl>(QString::fromLatin1(memo))->Enabled(true);
}

// A chain of vetoes, where the first that applies answers false and only an order that passes them
// all may be altered. For example, an order with FECHADO = 1 is refused whichever screen it was
// opened from.
bool TF_DigitacaoPedidoDetalhe::alterarPedido()
{
    TQuery& p = Pedido();
    const QString origem = Pedidos().origem;
    const QString condicao = TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO"));
    if (!p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) return false;
    if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1) return false;
    if (TextoCampo(p, QStringLiteral("SITUACAO_PED")) == QStringLiteral("Faturado")) return false;
    // A re-billed order can be altered only when the screen was opened with origin "BO"; from "CA"
    // it is read-only, as in HabilitaTelaPorSituacao.
    if (NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) == 1 && origem != QStringLiteral("BO")) return false;
    if (condicao == QStringLiteral("FATURADO")) return false;
    // Cancelled normally means final, but a distributed order is itself cancelled once its stores'
    // orders are made, so it stays alterable while those exist. The query behind this test runs
    // only for cancelled orders.
    if (condicao == QStringLiteral("CANCELADO") && !possuiPedidosDistribuidos()) return false;
    if (origem != QStringLiteral("CA") && origem != QStringLiteral("BO")) return false;
    return p.FieldByName(QStringLiteral("NUMERO_LACRE")).IsNull();
}

// ---------------------------------------------------------------- closing and reopening

void TF_DigitacaoPedidoDetalhe::GravaEVoltaEdicao()
{
    // Callers assign fields straight after this, which a dataset accepts only in edit or insert
    // state. If the save has taken the record out of editing, it is put back.
    Grava();
    if (!Editando()) Pedido().Edit();
}

// Serves both the button and calls from code. Sender tells them apart: the distribution notice,
// the closing of the screen and the bulletin update happen only when the button itself was the
// sender.
void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TObject* Sender)
{
    TQuery& p = Pedido();
    if (B_FecharPedido->Caption() != kCaptionFechar) {
        reabrePedido();
    } else {
        // Posted here so that the row is stored before the minimum order check runs. The same call
        // inside fechaPedido then finds nothing pending.
        if (NumeroCampo(p, QStringLiteral("DISTRIBUICAO_REDE")) == 1) PostaDistribuicaoPendente(*Q_ItemDistribuicaoRede);
        const TComandoPedidoEmCurso fechando(FechandoPedido);
        validaPedidoMinimo();
        GeraSuperLinkCartao();
        fechaPedido();
        // fechaPedido sets FECHADO to 1 in the dataset only after the database block has
        // succeeded, so this test is what confirms the closing.
        if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1 && Sender == B_FecharPedido) {
            if (NumeroCampo(p, QStringLiteral("DISTRIBUICAO_REDE")) == 1) AvisaDistribuicaoRede();
            Close();
            // The form's controls and the order's key are still used after Close, here and in
            // AtualizaTelaAposFechamento, so closing must not destroy the form before this handler
            // returns.
            if (gbAdicionaItensBO->Visible()) MarcaBoletimPendenteRefaturamento();
        }
    }
    AtualizaTelaAposFechamento();
}

// A distributed order closed by the button: the stores' orders are made at approval, or
// were made now and the order itself is cancelled.
void TF_DigitacaoPedidoDetalhe::AvisaDistribuicaoRede()
{
    // The closing block may have changed the order's situation in the database, and the order
    // dataset still holds the earlier text, so the query is run again and its own result is read.
    AbreSituacaoPedido();
    const QString situacao = TextoCampo(*Q_BuscaSituacao, QStringLiteral("SITUACAO_PED"));
    // Only these two results bring a message; with any other situation the order closes silently.
    if (situacao == QStringLiteral("Pendente"))
        MessageDlg(pedido::Txt("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da "
                               "aprovação a distribuição será gerada automativamente!"),
                   mtWarning, mbOK);
    else if (situacao == QStringLiteral("Cancelado"))
        MessageDlg(pedido::Txt("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."), mtInformation, mbOK);
}

void TF_DigitacaoPedidoDetalhe::AbreSituacaoPedido()
{
    // The figures come from stored rows, so item changes that have not been posted are not
    // counted. CriaSituacaoPedido must have prepared the query before this is called.
    ReabreConsulta(*Q_BuscaSituacao, {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")))}});
}

// The order of steps matters: the fresh texts are copied into the order first, because both the
// colour and the enabling of controls read them from the order dataset and not from the query.
void TF_DigitacaoPedidoDetalhe::atualizaSituacao()
{
    AbreSituacaoPedido();
    // Fields can be assigned only while the record is being edited. Otherwise the order keeps its
    // earlier texts, and the colour and the controls follow those.
    if (Editando())
        for (const char* campo : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
            Pedido().FieldByName(QString::fromLatin1(campo)).Value(Q_BuscaSituacao->FieldByName(QString::fromLatin1(campo)).Value());
    atualizaCorSituacaoPedido();
    habilitaTelaSituacao();
}

void TF_DigitacaoPedidoDetalhe::CriaSituacaoPedido()
{
    // Read as UTF-8 because the query returns accented text such as "Em Expedição"; the PL/SQL
    // blocks are plain ASCII, so Latin-1 is enough for them.
    Q_BuscaSituacao = PreparaNomeada(QStringLiteral("Q_BuscaSituacao"), QString::fromUtf8(kBuscaSituacaoPedido));
}

// A closed re-billed order puts its occurrence report back among those to re-bill.
void TF_DigitacaoPedidoDetalhe::MarcaBoletimPendenteRefaturamento()
{
    // If the order is linked to several reports, MAX picks the one with the highest id. If no item
    // has MODO_EMBARQUE = 'B', or there is no link, MAX gives null, the comparison matches nothing
    // and no row is updated.
    ExecutaTransacao(QStringLiteral("UPDATE /*PRG# 8339*/ NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET pendente_refaturamento = 1\n"
                                    " WHERE id_boletim_ocorrencia_Dev = (SELECT MAX(B.id_boletim_ocorrencia_Dev)\n"
                                    "   FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO B\n"
                                    "  WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                    "    AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO I\n"
                                    "                 WHERE I.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND I.MODO_EMBARQUE = 'B'))"),
                     {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")))}});
}

// HabilitaTelaPorSituacao leaves the closing button disabled for an order with an origin, so no
// closing would store the new date. That disabled button is also the condition tested here, which
// ties the two methods together.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange(TObject*)
{
    // An order that cannot be closed here keeps a changed delivery date at once.
    if (Pedido().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull() || B_FecharPedido->Enabled()) return;
    // A change event that leaves the record as it was writes nothing. After a save the record goes
    // back to editing, so the user can go on changing the date.
    if (RegistroAlterado(MainTable)) GravaEVoltaEdicao();
}

// What both the closing and the reopening leave on screen.
void TF_DigitacaoPedidoDetalhe::AtualizaTelaAposFechamento()
{
    TQuery& p = Pedido();
    atualizaMixProduto();
    // The scroll handler is called by hand: closing or reopening changes what may be done with the
    // current item although the cursor has not moved.
    Q_Item_PedidoAfterScroll(Q_Item_Pedido.get());
    // Releasing a sale price makes sense only for an open order that is not a copy. The caption,
    // already switched by fechaPedido or reabrePedido, tells which it is.
    btnLiberarPrecoVenda->Enabled(B_FecharPedido->Caption() == kCaptionFechar &&
                                  p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
    atualizaSituacao();
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    // Kept last because atualizaSituacao can enable the whole screen, which could undo an earlier
    // disabling of B_Novo.
    if (FEdicaoDoRomaneio == 1) B_Novo->Enabled(false);
}

// Gives 'PL' only when vProducaoSobEncomenda is on and the items' TOTAL_PRODUTO_ENCOMENDA is above
// zero: a total of 3 gives 'PL', a total of 0, or 3 with the setting off, gives 'ES'. Reopening
// sets the column back to null.
QString TF_DigitacaoPedidoDetalhe::SituacaoProducaoFechamento() const
{
    return vProducaoSobEncomenda && NumeroCampo(*Q_Item_Pedido, QStringLiteral("TOTAL_PRODUTO_ENCOMENDA")) > 0 ? QStringLiteral("PL")
                                                                                                               : QStringLiteral("ES");
}

// Runs in a fixed order: store what was typed, refuse if something is lacking, close in the
// database, then update the dataset and the screen. A refusal or a database error leaves FECHADO
// and the caption untouched, but what the first save stored stays stored. If the order is not
// being edited, only the minimum prices and the message flag are handled.
void TF_DigitacaoPedidoDetalhe::fechaPedido()
{
    TQuery& p = Pedido();
    // A network distribution row still being typed is stored first.
    PostaDistribuicaoPendente(*Q_ItemDistribuicaoRede);
    // An order being typed is stored, checked for its items and the forecast quantity, and closed.
    if (Editando()) {
        // With the box unticked the order has no delivery date, so a date left in the field is
        // cleared before the save.
        if (!CheckBox1->Checked()) p.FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
        // The order must be in the database before the closing block runs, since VALIDAR_PEDIDO
        // receives only its key and would not see values still being typed.
        GravaEVoltaEdicao();
        // The tab's visibility decides whether this customer is required. None of the refusals
        // here has an else branch, so the code relies on Recusa not returning.
        if (tabRemessaContaOrdem->TabVisible() && NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE_REMESSA")) <= 0)
            Recusa(pedido::Txt("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."),
                   mtWarning);
        // An empty list is fetched once more before the order is refused, so that items stored
        // since the last opening count. The test for an inactive query comes first, so IsEmpty is
        // asked only of an open one.
        if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
            Q_Item_Pedido->Close();
            Q_Item_Pedido->Open();
            if (Q_Item_Pedido->IsEmpty()) Recusa(pedido::Txt("Atenção! É Necessário informar os itens do pedido."), mtWarning);
        }
        const bool mix = Pedidos().vExibirQtdeNegociadaMixProduto;
        // The field's exit handler is run by hand so that its work is done before
        // QUANTIDADE_PREVISTA is compared below.
        if (mix) edtQuantidadePrevistaExit(edtQuantidadePrevista);
        const double totalItens = NumeroCampo(*Q_Item_Pedido, QStringLiteral("TOTAL_QUANTIDADE_ITEM"));
        // With a forecast of 120 and items totalling 100 the closing is refused. With 100 and 100
        // it passes, and with 100 and 110 it passes and the forecast is raised to 110 further
        // down.
        if (mix && NumeroCampo(p, QStringLiteral("QUANTIDADE_PREVISTA")) > totalItens)
            Recusa(pedido::Txt("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                               "Prevista para realizar o Fechamento do Pedido!"),
                   mtError);
        // The block validates, closes and generates the distribution in a single transaction. If
        // it raises, nothing below runs, so the dataset still shows an open order.
        ExecutaTransacao(QString::fromLatin1(kBlocoFechaPedido),
                         {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))},
                          {"SITUACAO_PRODUCAO", Variant(SituacaoProducaoFechamento())}});
        // The forecast becomes the real total as a whole number: 99.6 is stored as 100. Under the
        // default rounding mode a half goes to the even neighbour, so 12.5 gives 12.
        if (mix) p.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat(std::nearbyint(totalItens));
        GravaEVoltaEdicao();
        // The block has already written this to the table; the dataset is changed so that the
        // screen and the later tests on FECHADO agree with it. The save just before left the
        // record in editing, which the assignment needs.
        p.FieldByName(QStringLiteral("FECHADO")).AsFloat(1);
        btnCalcular->Enabled(false);
        B_FecharPedido->Caption(kCaptionReabrir);
    }
    // The minimum prices follow the closed order.
    atualizaPrecoMinimo();
    exibeMensagem = false;
}

// All refusals come before the first write, so a refused reopening leaves the order closed and
// unchanged. Then one of two blocks runs, depending on whether stores' orders exist.
void TF_DigitacaoPedidoDetalhe::reabrePedido()
{
    TQuery& p = Pedido();
    if (Editando()) {
        const Variant chave(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
        const QString numero = TextoCampo(p, QStringLiteral("NUMERO_PEDIDO"));
        // The user's right.
        auto direito = Consulta(QStringLiteral("SELECT PERMITE_REABRIR_PEDIDO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER"), {});
        // USER is the Oracle account of the session, so the right belongs to the database login.
        // Any value other than 1 refuses.
        if (NumeroCampo(*direito, QStringLiteral("PERMITE_REABRIR_PEDIDO")) != 1)
            Recusa(pedido::Txt("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"), mtWarning);
        // A card payment already sent to the acquirer.
        AbreEspecieCobrancaPedido();
        // Both conditions are needed: a collection kind of type "CT" with CARTAO_SITUACAO still
        // empty may be reopened. The collection kind query has to be opened first, as its TIPO is
        // read here.
        if (TextoCampo(*Q_EspecieCobranca, QStringLiteral("TIPO")) == QStringLiteral("CT") && !TextoCampo(p, QStringLiteral("CARTAO_SITUACAO")).isEmpty())
            Recusa(pedido::Txt("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                               "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"),
                   mtError);
        // An order of a transfer.
        auto transferencia = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ COUNT(*) QTD FROM NORVA_PCP.ORDEM_TRANSFERENCIA\n"
                                                     " WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                                      {{"SEQUENCIAL_PEDIDO", chave}});
        if (NumeroCampo(*transferencia, QStringLiteral("QTD")) > 0)
            Recusa(pedido::Txt("Operação não permitida! O Pedido ") + numero +
                       pedido::Txt(" é proveniente de uma transferência e não pode ser alterado nesta tela."),
                   mtError);
        // A load list sealed on its vehicle.
        if (!gbAdicionaItensBO->Visible()) {
            // Counts the order only if its load list has both a vehicle plate and a seal number;
            // with just one of them the order can still be reopened. The check is skipped when
            // gbAdicionaItensBO is visible.
            auto lacre = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ COUNT(*) QTD FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R\n"
                                                 " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                                 "   AND R.PLACA_VEICULO IS NOT NULL AND R.NUMERO_LACRE IS NOT NULL"),
                                  {{"SEQUENCIAL_PEDIDO", chave}});
            if (NumeroCampo(*lacre, QStringLiteral("QTD")) > 0)
                Recusa(pedido::Txt("Operação não permitida! O Pedido ") + numero +
                           pedido::Txt(" já teve seu romaneio encerrado ao receber o lacre."),
                       mtError);
        }
        // This is asked before any write because the distributed block undoes the very orders that
        // the test looks for.
        if (possuiPedidosDistribuidos()) {
            // A distributed order reopens with the orders it was distributed to.
            ExecutaTransacao(QString::fromLatin1(kBlocoReabreDistribuido), {{"SEQUENCIAL_PEDIDO", chave}});
            p.FieldByName(QStringLiteral("FECHADO")).AsFloat(0);
        } else {
            ExecutaTransacao(QString::fromLatin1(kBlocoReabre), {{"SEQUENCIAL_PEDIDO", chave}});
            p.FieldByName(QStringLiteral("FECHADO")).AsFloat(0);
            // An ordinary order gets its whole screen back, while a copy made from another order
            // gets only the delivery date panel, matching what HabilitaTelaPorSituacao allows.
            if (p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) {
                HabilitaControles(*this, true);
                cxGridItens->Enabled(true);
                B_Adiciona->Parent()->Enabled(true);
            } else {
                pnlDataEntrega->Enabled(true);
            }
            // Sets again the mark that the closing block clears, and runs as its own transaction
            // after the reopening. The distributed path does not set it.
            ExecutaTransacao(QStringLiteral("UPDATE /*PRG# 0263*/ NORVA_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                             {{"SEQUENCIAL_PEDIDO", chave}});
            if (!Editando()) p.Edit();
        }
        btnCalcular->Enabled(false);
    }
    B_FecharPedido->Caption(kCaptionFechar);
    exibeMensagem = true;
}

// ---------------------------------------------------------------- the situation on screen

void TF_DigitacaoPedidoDetalhe::EditaQuantidadesDistribuicao(bool editavel)
{
    // Expects the grid to have all the columns QUANTIDADE_1 to QUANTIDADE_50, since each one found
    // is used without a null test. The bound must follow the grid if columns are added or removed.
    for (int n = 1; n <= 50; ++n)
        cxGridDistribuicaoRedeDBBTV->GetColumnByFieldName(QStringLiteral("QUANTIDADE_%1").arg(n))->Options.Editing = editavel;
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido()
{
    const QString situacao = TextoCampo(Pedido(), QStringLiteral("SITUACAO_PED"));
    for (const CorSituacaoPedido& c : kCoresSituacaoPedido)
        if (situacao == QString::fromUtf8(c.situacao)) txtSituacaoPedido->Font().Color(c.cor);
}

// An exception raised partway skips the remaining steps, including the opening of the
// distribution's notes, but does not reach the caller, so atualizaSituacao and whatever called it
// carry on.
void TF_DigitacaoPedidoDetalhe::habilitaTelaSituacao()
{
    try {
        HabilitaTelaPorSituacao();
    } catch (const Exception&) {
        // The screen keeps the state reached so far.
    }
}

// Works from the general to the particular: a whole-screen enable or disable comes first and
// single controls are corrected after it. Moving a correction above its HabilitaControles call
// would lose its effect.
void TF_DigitacaoPedidoDetalhe::HabilitaTelaPorSituacao()
{
    TQuery& p = Pedido();
    const QString origem = Pedidos().origem;
    const bool temOrigem = !p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull();
    const QString condicao = TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO"));
    const bool rede = NumeroCampo(p, QStringLiteral("DISTRIBUICAO_REDE")) == 1;
    // A screen opened only to show the order.
    if (origem != QStringLiteral("CA") && origem != QStringLiteral("BO")) {
        HabilitaControles(*this, false);
        B_Sair->Enabled(true);
        btnSituacaoPagamento->Enabled(true);
        return;
    }
    // A re-billed order that is neither closed, billed nor cancelled counts as open when the
    // origin is "BO" and as locked when it is "CA".
    const bool editavel = NumeroCampo(p, QStringLiteral("FECHADO")) != 1 && condicao != QStringLiteral("FATURADO") &&
                          condicao != QStringLiteral("CANCELADO") &&
                          (NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) != 1 || origem == QStringLiteral("BO"));
    if (editavel) {
        // An open order: closing it and typing it are allowed.
        B_FecharPedido->Caption(kCaptionFechar);
        // Also at the end of the opening: an open order's screen is enabled as a whole.
        if (!temOrigem) HabilitaControles(*this, true);
        // A copy cannot be distributed again. Otherwise the box needs a customer with a
        // CGC_MATRIZ, and while the customer query is not open yet the box is left available.
        if (temOrigem) ckbDistribuicaoRede->Enabled(false);
        else if (Q_Cliente->Active()) ckbDistribuicaoRede->Enabled(!TextoCampo(*Q_Cliente, QStringLiteral("CGC_MATRIZ")).isEmpty());
        else ckbDistribuicaoRede->Enabled(true);
        HabilitaCampo(DBEdit9, b_secao, Inserindo());
        HabilitaCampo(DBEdit5, B_TabelaPreco, p.FieldByName(QStringLiteral("tabela_cliente")).IsNull() && Inserindo());
        HabilitaCondicaoPagamento();
        HabilitaCampo(DBEdit5, B_TabelaPreco, ItensPedido() == 0);
        if (rede) EditaQuantidadesDistribuicao(true);
    } else {
        // A closed, billed or cancelled one is shown locked.
        if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1) {
            B_FecharPedido->Caption(kCaptionReabrir);
            HabilitaControles(*this, false);
            cxGridItens->Enabled(true);
            btnSituacaoPagamento->Enabled(true);
        }
        B_Sair->Enabled(true);
        // A cancelled network distribution keeps the button, as reopening it undoes the stores'
        // orders. A cancelled order without distribution, or a billed one, has it disabled.
        B_FecharPedido->Enabled(!((condicao == QStringLiteral("CANCELADO") && !rede) || condicao == QStringLiteral("FATURADO")));
        exibeMensagem = false;
        auto denegada = Consulta(QStringLiteral("SELECT /*PRG# 0263*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
                                                " WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                                                "   AND NF.SITUACAO = 'D'"),
                                 {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
        // One outgoing note in situation 'D' is enough to open DBMemo5 and the save button on an
        // otherwise locked order, and to turn the messages back on after they were switched off
        // above.
        if (NumeroCampo(*denegada, QStringLiteral("QTD")) > 0) {
            Find<TControl>(QStringLiteral("DBMemo5"))->Enabled(true);
            B_Grava->Enabled(true);
            exibeMensagem = true;
        }
        if (rede) EditaQuantidadesDistribuicao(false);
        Q_Item_PedidoAfterScroll(Q_Item_Pedido.get());
    }
    // The collection kind.
    if (!p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull() && NumeroCampo(p, QStringLiteral("FECHADO")) == 0) {
        // Counts the customer's different collection kinds that the package permits for the
        // order's payment condition, so changing the payment condition can change the result.
        auto especies = Consulta(
            QStringLiteral("SELECT /*PRG# 0263*/ COUNT(DISTINCT EC.ID_ESPECIE_COBRANCA) QTD FROM NORVA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
                           " WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                           "   AND NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1"),
            {{"CODIGO_CLIENTE", p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
             {"SEQUENCIAL_CONDICAO_PAGAMENTO", p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value()}});
        especie_pagamento_cliente = int(NumeroCampo(*especies, QStringLiteral("QTD")));
        // With exactly one permitted kind there is nothing to choose and the field is locked. With
        // 0 or 2 and more it opens, provided the order is not a copy and the parameter
        // busca_especie_cobranca_venda is 0.
        if (especie_pagamento_cliente != 1 && !temOrigem)
            HabilitaCampo(DBEdit11, B_EspeciePagamento,
                          NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 0);
        else
            HabilitaCampo(DBEdit11, B_EspeciePagamento, false);
    }
    // An order copied from another only takes its delivery date.
    if (temOrigem) {
        // Placed after the open and locked branches because either may have enabled the button.
        // AdrockDBDateTimeEdit1PropertiesChange depends on it being disabled for copies.
        B_FecharPedido->Enabled(false);
        if (condicao != QStringLiteral("FATURADO")) {
            // The box has to mirror whether a date is stored, since fechaPedido clears
            // DATA_ENTREGA when it is unticked.
            CheckBox1->Checked(!p.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
            pnlDataEntrega->Enabled(true);
            AdrockDBDateTimeEdit1->Enabled(true);
        }
    }
    // The distribution's notes are open once the rest is decided.
    liberaObservacoesDistribuicao();
}

// ---------------------------------------------------------------- saving, the next order, leaving

bool TF_DigitacaoPedidoDetalhe::validaPedidoMinimo() { return ValidaValorMinimoPedido(); }

void TF_DigitacaoPedidoDetalhe::PerguntaFechamento()
{
    // An order already on a load list is not asked about, and the caller goes on with its save.
    // Answering no has the same effect: the order is stored but stays open.
    if (!Pedido().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull()) return;
    if (MessageDlg(QStringLiteral("Fechar o pedido?"), mtConfirmation, mbYesNo) != mrYes) return;
    GeraSuperLinkCartao();
    fechaPedido();
}

// The closing question comes before the inherited save on purpose: fechaPedido ends with the
// record in editing and FECHADO = 1 set only in the dataset, so that change is still pending when
// the save begins.
void TF_DigitacaoPedidoDetalhe::B_GravaClick(TObject* Sender)
{
    // A network distribution row still being typed is stored first.
    PostaDistribuicaoPendente(*Q_ItemDistribuicaoRede);
    // The order's checks before it is stored.
    const TComandoPedidoEmCurso gravando(GravandoPedido);
    validaPedidoMinimo();
    validaPedidoCliente();
    ValidaFecharAutomatico();
    // Asked whether the order is to be closed, then stored.
    PerguntaFechamento();
    TF_DetailGrid5::B_GravaClick(Sender);
}

// Finishes the current order as B_GravaClick does, then lets the inherited click begin the next
// one. What is set before that call concerns the order on screen, and what is set after it
// concerns the new order.
void TF_DigitacaoPedidoDetalhe::B_NovoClick(TObject* Sender)
{
    TF_DigitacaoPedido& b = Pedidos();
    // The agent and the customer are typed again for a new order.
    HabilitaCampo(DBEdit1, b_representante, true);
    HabilitaCampo(DBEdit4, B_Cliente, true);
    // Holds to the end of the method, so the inherited click that stores the order still runs with
    // the flag set.
    const TComandoPedidoEmCurso gravando(GravandoPedido);
    validaPedidoMinimo();
    validaPedidoCliente();
    b.altera = false;
    // The two controls have different types, and the cast gives the conditional expression a
    // common one.
    pedido::Foca(vFiltro_digitacao_pedido != QStringLiteral("R") ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1);
    // A new order looks its products up while it has no items.
    realiza_consulta = ItensPedido() == 0;
    atualizaMixProduto();
    ValidaFecharAutomatico();
    // Asked whether the order is to be closed, then stored and a new one begun.
    PerguntaFechamento();
    TF_DetailGrid5::B_NovoClick(Sender);
    // The new order starts typing afresh.
    realiza_consulta = true;
    // Set only after the inherited click has returned, so an exception in the checks or the save
    // does not mark the old order as a new one.
    b.novo = true;
    b.altera = false;
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TObject* Sender)
{
    TQuery& obs = *Pedidos().Q_Observacoes;
    // Orders born from a distribution are the ones whose notes liberaObservacoesDistribuicao opens
    // even on a locked screen, so typing left in them is posted before leaving.
    if (pedidoOrigemDistribuicao() && obs.Active() && EstadoEdicao(obs)) obs.Post();
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick(Sender);
}

// Decides whether the form may close, and also runs when B_FecharPedidoClick calls Close. It
// changes CanClose only where a rule applies; otherwise the value it was given stands.
void TF_DigitacaoPedidoDetalhe::FormCloseQuery(TObject*, bool& CanClose)
{
    TQuery& p = Pedido();
    // Leaving stores the order as a save would.
    sair = true;
    GravandoPedido = true;
    // A closed order leaves as the closing checks said.
    if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1) {
        CanClose = permiteFechar;
        return;
    }
    // An order under its minimum or refused for its customer stays open.
    if (validaPedidoMinimo() || validaPedidoCliente()) {
        // A true result from either check does not itself refuse: permiteFechar, read after the
        // check has run, has the last word. The customer check is skipped when the minimum order
        // check has already answered true.
        CanClose = permiteFechar;
        return;
    }
    // A re-billed order may not stay with an item of no price.
    if (Pedidos().origem == QStringLiteral("BO") && ItensPedido() > 0 && !SaiSemItemSemPreco()) CanClose = false;
}

// Returns true when the screen may be left. The question is put at most once, at the first item
// without a price: with prices 10, 0 and 0 it comes at the second item and the third is not
// visited.
bool TF_DigitacaoPedidoDetalhe::SaiSemItemSemPreco()
{
    TQuery& i = *Q_Item_Pedido;
    // Moving the cursor would post a pending item edit, so the unfinished row is dropped before
    // First.
    if (EstadoEdicao(i)) i.Cancel();
    for (i.First(); !i.Eof(); i.Next()) {
        if (NumeroCampo(i, QStringLiteral("valor_unitario")) > 0) continue;
        // Answering no returns false, which keeps the screen open with the cursor on the item that
        // lacks a price, ready to be corrected.
        if (MessageDlg(pedido::Txt("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return false;
        // Deletes the whole order and not just the unpriced items, in one transaction; the links
        // and items go before the order row they refer to.
        ExecutaTransacao(QString::fromLatin1(kBlocoExcluiRefaturado),
                         {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")))}});
        return true;
    }
    return true;
}

// The order detail's re-billing of returned goods: the bulletin's products still to re-bill
// added as items, an item replaced by its composition, the items' credit checks as they come
// in, and the order's return invoice.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/RefaturamentoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

IRefaturamentoPedido* TF_DigitacaoPedidoDetalhe::ContextoRefaturamento = nullptr;

namespace {

// The bulletin's items for the order's customer (or any customer), one row per product,
// price, unit, destination and returned item, with weight, quantity and value summed.
const char* const kItensBoletimRefaturamento = R"SQL(SELECT /*PRG# 8339*/ PR.SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV, B.TIPO_REFATURAMENTO,
       SUM(NVL(BI.PESO, 0)) PESO_BO, SUM(NVL(BI.QUANTIDADE, 0)) QUANTIDADE_BO, BI.VALOR_UNITARIO VALOR_UNITARIO_BO,
       SUM(CASE WHEN NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN NVL(BI.PESO, 0) ELSE NVL(BI.QUANTIDADE, 0) END) * NVL(BI.VALOR_UNITARIO, 0) VALOR_TOTAL_BO,
       NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO, NVL(IP.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,
       IP.QUANTIDADE_EXPEDIDO, IP.UNIDADE_MEDIDA_FATURAMENTO, IP.PERMITE_CARREGAR_PRODUCAO_DIA, IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO,
       IP.VALOR_UNITARIO_FATURAMENTO, IP.VALOR_UNITARIO_TABELA, IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.MODO_EMBARQUE,
       PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM, NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO,
       BI.CLIENTE_DESTINO_REFATURAMENTO,
       NORVA_VEN.PESO_BRUTO_PRODUTO(PR.SEQUENCIAL_PRODUTO, SUM(NVL(BI.PESO, 0)), 0, SUM(NVL(BI.QUANTIDADE, 0))) QUANTIDADE_PESO_BRUTO_BO
  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B, NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.ITEM_PEDIDO IP,
       NORVA_VEN.PRODUTO PR, NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M, NORVA_VEN.PARAMETROS PA
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(BI.CLIENTE_DESTINO_REFATURAMENTO, :CLIENTE_REFATURAMENTO) = :CLIENTE_REFATURAMENTO
   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = BI.SEQUENCIAL_ITEM_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = NVL(IP.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO)
   AND M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
   AND PA.CODIGO_EMPRESA = B.CODIGO_EMPRESA
 GROUP BY PR.SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV, B.TIPO_REFATURAMENTO, BI.VALOR_UNITARIO,
       NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG'), NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'), IP.QUANTIDADE_EXPEDIDO, IP.UNIDADE_MEDIDA_FATURAMENTO,
       IP.PERMITE_CARREGAR_PRODUCAO_DIA, IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_FATURAMENTO,
       IP.VALOR_UNITARIO_TABELA, IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.MODO_EMBARQUE, PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM,
       NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0), BI.CLIENTE_DESTINO_REFATURAMENTO)SQL";

const char* const kColunasItemRefaturado =
    "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,\n"
    "       PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO,\n"
    "       SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO,\n"
    "       TRAVA_QTDE_ITEM_REFATURADO";

// The re-billed item: always shipped, its shipped units rounded up.
const char* const kInsereItemRefaturado = R"SQL(INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,
  VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO,
  VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO,
  QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA,
  :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO,
  :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA, ROUND(ROUND(:QUANTIDADE_EXPEDIDO)+0.499),
  :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO))SQL";

// The open entry invoices of the company whose category asks for an occurrence bulletin.
const char* const kNotasDevolucao = R"SQL(SELECT /*PRG#270*/ T.SEQUENCIAL_NOTA_ENTRADA "Chave", T.ESPECIE "Espécie", T.SERIE "Série",
       T.NOTA_ENTRADA "Documento", T.DATA_EMISSAO "Data Emissão", T.DATA_ENTRADA "Data Entrada", C.CODIGO_CLIENTE "Código Cliente",
       C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ"
  FROM NORVA_MAT.NOTA_ENTRADA T, NORVA_MAT.CATEGORIA_NOTA_ENTRADA CT, NORVA_FIN.CLIENTE C
 WHERE t.codigo_empresa = :CODIGO_EMPRESA
   AND t.situacao NOT IN ( 'F', 'C')
   AND CT.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
   AND CT.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE
 ORDER BY T.DATA_ENTRADA DESC)SQL";

// The order's return invoice under the same conditions, and of the order's customer.
const char* const kNotaDevolucaoDoPedido = R"SQL(SELECT /*PRG#270*/ T.NOTA_ENTRADA, T.SERIE
  FROM NORVA_MAT.NOTA_ENTRADA T, NORVA_MAT.CATEGORIA_NOTA_ENTRADA CT
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND t.situacao NOT IN ( 'F', 'C')
   AND CT.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
   AND CT.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND T.CODIGO_CLIENTE = :codigo_cliente)SQL";

bool EmEdicaoRefaturamento(const TDataSet& p) { return p.State() == dsEdit || p.State() == dsInsert; }

// The order stored first, on its load list and linked to the bulletin. False when that
// failed and the command ends (a refused check has shown its message, a database error
// and a failed load list are shown here).
bool GravaPedidoRefaturamento(TF_DigitacaoPedidoDetalhe& f, TQuery& p, double sequencial, double boletim)
{
    IRefaturamentoPedido*& contexto = TF_DigitacaoPedidoDetalhe::ContextoRefaturamento;
    // An order this save creates is the re-billing's own: a failed load list deletes it.
    if (contexto) contexto->PedidoCriado(p.State() == dsInsert);
    try {
        f.Grava();
        if (contexto) contexto->PedidoRefaturamento(p);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
        return false;
    }
    if (!EmEdicaoRefaturamento(p)) p.Edit();
    if (contexto) {
        try {
            contexto->PedidoRefaturamento(p);
            contexto->geraRomaneioRefaturamento(sequencial, boletim);
        } catch (const std::exception& e) {
            contexto->PedidoRefaturamento(p);
            contexto->excluiPedidoRefaturado(sequencial);
            MessageDlg(QStringLiteral("Não foi possível incluir o pedido. ") + QStringLiteral("\r") + QString::fromUtf8(e.what()), mtError,
                       mbOK);
            return false;
        }
    }
    return true;
}

// The customer's state at SEFAZ: blocked refuses, not consulted asks and, going on, marks
// the order as consulted.
void ConfereClienteSefazRefaturamento(TQuery& p)
{
    const QString sefaz = TextoCampo(p, QStringLiteral("SITUACAO_SINTEGRA"));
    if (sefaz == QStringLiteral("B"))
        Recusa(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."), mtError);
    if (sefaz == QStringLiteral("N")) {
        if (MessageBox(QStringLiteral("Não foi possível consultar o Cliente na Sefaz.") + QStringLiteral("\r\n") +
                           QStringLiteral("Deseja continuar a digitação do pedido?") + QStringLiteral("\r\n") +
                           QStringLiteral("Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição."),
                       QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
        if (!EmEdicaoRefaturamento(p)) p.Edit();
        p.FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).AsString(QStringLiteral("F"));
    }
}

// Whether the order already has an item of the product (a failed look-up counts as not).
bool ProdutoNoPedidoRefaturamento(double produto, double sequencial)
{
    try {
        return !Consulta(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO\n"
                                        " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                         {{"SEQUENCIAL_PRODUTO", produto}, {"SEQUENCIAL_PEDIDO", sequencial}})
                    ->IsEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

// The quantity and weight of the product still to re-bill to the row's destination (the
// procedure's outputs stay in its parameters for the item).
void CalculaSaldoRefaturamento(TStoredProc& sp, TQuery& b, double boletim, double produto, double& quantidade, double& peso)
{
    sp.ParamByName(QStringLiteral("p_id_boletim_ocorrencia")).AsFloat(boletim);
    sp.ParamByName(QStringLiteral("p_sequencial_produto")).AsFloat(produto);
    sp.ParamByName(QStringLiteral("p_sequencial_pedido_refatura")).AsFloat(0);
    sp.ParamByName(QStringLiteral("p_cliente_destino")).Value(b.FieldByName(QStringLiteral("CLIENTE_DESTINO_REFATURAMENTO")).Value());
    sp.ExecProc();
    quantidade = NumeroOuZero(sp.ParamByName(QStringLiteral("p_quantidade_refaturar")).Value());
    peso = NumeroOuZero(sp.ParamByName(QStringLiteral("p_peso_refaturar")).Value());
}

// The re-billed item of the bulletin's row: traced items are shipped by the reader, the
// others at once with the bulletin's quantity. False when it could not be added: the
// insert is undone and the order's items read again.
bool IncluiItemRefaturado(TF_DigitacaoPedidoDetalhe& f, TQuery& b, TStoredProc& sp, double sequencial, double produto, const Variant& producaoDia,
                          double quantidade, double peso)
{
    TQuery& i = *f.Q_IncluirItemRefaturamento;
    try {
        const double chave = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ITEM_PEDIDO"));
        if (!i.Active()) {
            i.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).AsFloat(sequencial);
            i.Open();
        }
        if (i.State() != dsInsert) i.Insert();
        const auto poe = [&i](const char* campo, const Variant& v) { i.FieldByName(QString::fromLatin1(campo)).Value(v); };
        const QString tipo = TextoCampo(b, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
        poe("SEQUENCIAL_ITEM_PEDIDO", chave);
        poe("SEQUENCIAL_PEDIDO", sequencial);
        poe("SEQUENCIAL_PRODUTO", produto);
        poe("QUANTIDADE", tipo != QStringLiteral("P") ? quantidade : peso);
        poe("QUANTIDADE_PESO_BRUTO", sp.ParamByName(QStringLiteral("p_qtde_peso_bruto_refatura")).Value());
        poe("VALOR_UNITARIO", b.FieldByName(QStringLiteral("VALOR_UNITARIO")).Value());
        poe("TIPO_UNIDADE_MEDIDA", tipo);
        poe("VALOR_UNITARIO_TABELA", b.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).Value());
        poe("PERMITE_CARREGAR_PRODUCAO_DIA", producaoDia);
        const bool rastreado =
            NumeroCampo(b, QStringLiteral("RASTREABILIDADE_REFATURAMENTO")) != 0 && TextoCampo(b, QStringLiteral("MODO_EMBARQUE")) != QStringLiteral("B");
        poe("MODO_EMBARQUE", rastreado ? QStringLiteral("L") : QStringLiteral("B"));
        poe("TRAVA_QTDE_ITEM_REFATURADO", rastreado ? 1.0 : 0.0);
        poe("QUANTIDADE_EXPEDIDO", rastreado ? 0.0 : quantidade);
        poe("QUANTIDADE_PESO", rastreado ? 0.0 : peso);
        for (const char* campo : {"UNIDADE_MEDIDA_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO"})
            poe(campo, b.FieldByName(QString::fromLatin1(campo)).Value());
        if (b.FieldByName(QStringLiteral("QUANTIDADE_FATURAMENTO")).IsNull())
            poe("QUANTIDADE_FATURAMENTO", Variant());
        else
            poe("QUANTIDADE_FATURAMENTO", TextoCampo(b, QStringLiteral("CODIGO_UNIDADE_MEDIDA_BO")) != QStringLiteral("KG")
                                              ? b.FieldByName(QStringLiteral("QUANTIDADE_BO")).Value()
                                              : b.FieldByName(QStringLiteral("PESO_BO")).Value());
        i.Post();
    } catch (...) {
        if (i.State() == dsInsert) i.Cancel();
        f.ReabreItensDoPedidoRefaturado();
        return false;
    }
    return true;
}
} // namespace


void TF_DigitacaoPedidoDetalhe::CriaRefaturamento()
{
    Q_boletim_ocorrencia_dev_item = PreparaNomeada(QStringLiteral("Q_boletim_ocorrencia_dev_item"), QString::fromUtf8(kItensBoletimRefaturamento));
    spQuantidadeRefaturar = std::make_unique<TStoredProc>(kDataBase);
    spQuantidadeRefaturar->Name(QStringLiteral("spQuantidadeRefaturar"));
    spQuantidadeRefaturar->StoredProcName(QStringLiteral("NORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"));
    for (const char* p : {"p_id_boletim_ocorrencia", "p_sequencial_produto", "p_sequencial_pedido_refatura", "p_cliente_destino"})
        spQuantidadeRefaturar->Params.CreateParam(ftFloat, QString::fromLatin1(p), ptInput);
    for (const char* p : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
        spQuantidadeRefaturar->Params.CreateParam(ftFloat, QString::fromLatin1(p), ptOutput);
    Q_IncluirItemRefaturamento = PreparaNomeada(QStringLiteral("Q_IncluirItemRefaturamento"), QStringLiteral("SELECT /*PRG# 8339*/ ") + QString::fromLatin1(kColunasItemRefaturado) +
                                         QStringLiteral("\n  FROM NORVA_VEN.ITEM_PEDIDO\n WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO"));
    UpdQ_Item_Refaturado = std::make_unique<TUpdateSQL>();
    UpdQ_Item_Refaturado->Name(QStringLiteral("UpdQ_Item_Refaturado"));
    UpdQ_Item_Refaturado->InsertSQL.Text(QString::fromUtf8(kInsereItemRefaturado));
    Q_IncluirItemRefaturamento->CachedUpdates(true);
    Q_IncluirItemRefaturamento->UpdateObject(UpdQ_Item_Refaturado.get());
    Q_IncluirItemRefaturamento->BeforePost = [this](TDataSet* d) { Q_IncluirItemRefaturamentoBeforePost(d); };
    Q_IncluirItemRefaturamento->AfterPost = [this](TDataSet* d) { Q_IncluirItemRefaturamentoAfterPost(d); };
    Q_Composicao = PreparaNomeada(QStringLiteral("Q_Composicao"), QStringLiteral("SELECT /*PRG# 8339*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE\n"
                                          "  FROM NORVA_VEN.COMPOSICAO C\n WHERE C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    B_AdicionaItens->OnClick = [this](TObject* s) { B_AdicionaItensClick(s); };
    b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
    IncluirProdutoBoletimOcorrencia1->OnClick = [this](TObject* s) { B_AdicionaItensClick(s); };
    IncluirProdutoComposicao1->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
    b_nota_dev->OnClick = [this](TObject* s) { b_nota_devClick(s); };
    DBNotaDevolucao->OnExit = [this](TObject* s) { DBNotaDevolucaoExit(s); };
    DBNotaDevolucao->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBNotaDevolucaoKeyDown(s, k, sh); };
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TObject*)
{
    TQuery& p = Pedido();
    const double sequencial = NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO"));
    const double boletim = ContextoRefaturamento ? ContextoRefaturamento->IdBoletimOcorrenciaDev() : 0;
    if (B_AdicionaItens->Enabled() && Editando() && !GravaPedidoRefaturamento(*this, p, sequencial, boletim)) return;
    // From here on the item list and the weight are read again however the command ends.
    struct TReabreAoFim {
        TF_DigitacaoPedidoDetalhe& t;
        ~TReabreAoFim() { t.ReabreItensEPeso(); }
    } reabre{*this};
    ConfereClienteSefazRefaturamento(p);
    // The bulletin's products still to re-bill, one item each.
    if (!B_AdicionaItens->Enabled()) return;
    TQuery& b = *Q_boletim_ocorrencia_dev_item;
    b.Close();
    b.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsFloat(boletim);
    b.ParamByName(QStringLiteral("CLIENTE_REFATURAMENTO")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
    b.Open();
    for (b.First(); !b.Eof(); b.Next()) {
        const double produto = NumeroCampo(b, QStringLiteral("SEQUENCIAL_PRODUTO"));
        const Variant producaoDia = BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                               QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), Variant(produto));
        if (ProdutoNoPedidoRefaturamento(produto, sequencial)) continue;
        double quantidade = 0, peso = 0;
        CalculaSaldoRefaturamento(*spQuantidadeRefaturar, b, boletim, produto, quantidade, peso);
        if (quantidade <= 0 || peso <= 0) continue;
        if (!IncluiItemRefaturado(*this, b, *spQuantidadeRefaturar, sequencial, produto, producaoDia, quantidade, peso)) break;
    }
    // An untraced re-billing ships the order.
    b.First();
    if (!b.IsEmpty() && NumeroCampo(b, QStringLiteral("rastreabilidade_refaturamento")) == 0)
        Executa(QStringLiteral("UPDATE /*PRG #270*/ NORVA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"SEQUENCIAL_PEDIDO", sequencial}});
}

void TF_DigitacaoPedidoDetalhe::ReabreItensDoPedidoRefaturado()
{
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Item_Pedido->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(TDataSet* DataSet)
{
    TQuery& p = Pedido();
    // The item's value, to the cent.
    const double valor = arredondaValor(2, NumeroCampo(*DataSet, QStringLiteral("Valor_Unitario")) * NumeroCampo(*DataSet, QStringLiteral("Quantidade")));
    // The customer's limits.
    if (DataSet->State() == dsInsert && valor > 0) {
        Q_Credito_Cliente->Close();
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")));
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
        Q_Cliente->Open();
        const auto recusa = [DataSet](const char* texto) {
            MessageBox(QString::fromUtf8(texto), QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            DataSet->Cancel();
            Abort();
        };
        if (UltrapassouLimiteCredito(true, valor)) recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        if (TextoCampo(*Q_Cliente, QStringLiteral("TIPO_LIMITE_PEDIDO")) != QStringLiteral("D")) {
            if (UltrapassouLimitePedido(valor)) recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
        } else if (UltrapassouLimiteDia(valor)) {
            recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        }
    }
    // The order's total.
    if (p.State() == dsBrowse) p.Edit();
    p.FieldByName(QStringLiteral("Valor_Total")).AsFloat(NumeroCampo(p, QStringLiteral("VALOR_TOTAL")) + valor);
}

void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost(TDataSet* DataSet)
{
    auto& q = static_cast<TQuery&>(*DataSet);
    if (q.UpdatesPending()) {
        q.ApplyUpdates();
        q.CommitUpdates();
    }
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TObject*)
{
    TQuery& i = *Q_Item_Pedido;
    if (!b_Composicao->Enabled() || !i.Active() || i.IsEmpty() || i.State() == dsInsert) return;
    TQuery& p = Pedido();
    // A pending order change is stored first, still linked to the bulletin.
    if (Editando()) {
        Grava();
        if (ContextoRefaturamento) ContextoRefaturamento->PedidoRefaturamento(p);
        if (!Editando()) p.Edit();
    }
    Q_Composicao->Close();
    Q_Composicao->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO")));
    Q_Composicao->Open();
    if (Q_Composicao->IsEmpty()) Recusa(QStringLiteral("Este produto não possui composição!"), mtInformation);
    // The item gives way to its composition's products, without quantity or price;
    // they take the unit of the bulletin's current product, by weight when no bulletin was read.
    const QString tipo = Q_boletim_ocorrencia_dev_item->Active() && !Q_boletim_ocorrencia_dev_item->IsEmpty()
                             ? TextoCampo(*Q_boletim_ocorrencia_dev_item, QStringLiteral("TIPO_UNIDADE_MEDIDA"))
                             : QStringLiteral("P");
    i.Delete();
    const double sequencial = NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
        const double filho = NumeroCampo(*Q_Composicao, QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"));
        const auto producaoDia = Consulta(
            QStringLiteral("SELECT /*PRG# 8339*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
            {{"SEQUENCIAL_PRODUTO", filho}});
        Executa(QStringLiteral(" INSERT INTO /*PRG# 8339*/ NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,\n"
                               "  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)\n"
                               "VALUES (NORVA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B',\n"
                               "  :PERMITE_CARREGAR_PRODUCAO_DIA)"),
                {{"SEQUENCIAL_PEDIDO", sequencial},
                 {"SEQUENCIAL_PRODUTO", filho},
                 {"TIPO_UNIDADE_MEDIDA", tipo},
                 {"PERMITE_CARREGAR_PRODUCAO_DIA",
                  producaoDia->IsEmpty() ? Variant() : producaoDia->FieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).Value()}});
    }
    ReabreItensEPeso();
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TObject*)
{
    pedido::Foca(DBNotaDevolucao);
    const Variant escolha = pedido::PesquisaDetalhe(QString::fromUtf8(kNotasDevolucao), 1, pedido::opContendo, 4,
                                                    {{"CODIGO_EMPRESA", Variant(NumeroCampo(Pedido(), QStringLiteral("CODIGO_EMPRESA")))}});
    if (escolha.IsNullOrEmpty()) return;
    if (!Editando()) Pedido().Edit();
    Pedido().FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).Value(escolha);
    DBNotaDevolucaoExit(DBNotaDevolucao);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TObject*)
{
    TQuery& p = Pedido();
    if (NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO")) == 0 || !Editando()) return;
    const auto nota = Consulta(QString::fromUtf8(kNotaDevolucaoDoPedido),
                               {{"sequencial_nota_entrada", Variant(NumeroCampo(p, QStringLiteral("NOTA_DEVOLUCAO")))},
                                {"codigo_cliente", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))}});
    if (nota->IsEmpty()) {
        NotaDevolucao_Ok = false;
        Recusa(QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!"),
               mtError);
    }
    p.FieldByName(QStringLiteral("DESC_ENTRADA_DEV"))
        .AsString(QStringLiteral("Nota: ") + TextoCampo(*nota, QStringLiteral("NOTA_ENTRADA")) + QStringLiteral(" Série: ") +
                  TextoCampo(*nota, QStringLiteral("SERIE")));
    p.FieldByName(QStringLiteral("nro_nota_Dev")).Value(nota->FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
    NotaDevolucao_Ok = true;
    if (p.State() == dsInsert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
        EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
        B_Adiciona->Click();
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && b_nota_dev->Enabled()) b_nota_dev->Click();
}

#include "shipping/U_DistribuicaoMarchant.h"
#include "billing/U_Faturamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DistribuicaoMarchantDetalhe.h"

TFormSlot<TF_DistribuicaoMarchant> F_DistribuicaoMarchant;
TFormSlot<TF_DistribuicaoMarchantPeso> F_DistribuicaoMarchantPeso;

namespace {

// The billing screen's current load list, which both distributions work on.
double RomaneioAtualDistribuicao()
{
    if (!F_Faturamento || !F_Faturamento->Q_Romaneio.Active() || F_Faturamento->Q_Romaneio.IsEmpty()) return 0;
    return NumeroCampo(F_Faturamento->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

const char* const kDescricaoDistribuicaoMarchant =
#include "shipping/U_DistribuicaoMarchant.dfm.inc"
    ;
const char* const kDescricaoDistribuicaoMarchantPeso =
#include "shipping/U_DistribuicaoMarchantPeso.dfm.inc"
    ;

const char* const kSqlPedido =
    "SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
    "       R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

const char* const kSqlDistribuicao =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO, D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT";

const char* const kSqlItemDistribuicao =
    "SELECT DI.ID_DISTRIBUICAO_MARCHANT_ITEM, DI.ID_DISTRIBUICAO_MARCHANT, DI.SEQUENCIAL_PRODUTO, DI.QUANTIDADE,\n"
    "       DI.VALOR_UNITARIO, DI.PESO_MARCHANT, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
    "  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
    " WHERE DI.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT\n"
    " ORDER BY PR.CODIGO_PRODUTO";

// The client's distribution on the order, with its payment condition.
const char* const kSqlDistribuicaoCliente =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// One distribution of the order by its number, with its client and condition.
const char* const kSqlDistribuicaoNumero =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,\n"
    "       D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT";

// The clients of the order's agent that are not blocked (their entity's code is what is keyed).
const char* const kSqlClientesAgente =
    "SELECT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
    "   AND ";

const char* const kSqlCondicoesCliente =
    "SELECT CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\"\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "  JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

const char* const kSqlDistribuicoesPedido =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\", C.RAZAO_SOCIAL \"Razão Social\",\n"
    "       CP.DESCRICAO \"Cond. Pagamento\"\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// A distribution's items, then the distribution; the order's distributions left without items.
const char* const kSqlDesfaz =
    "BEGIN\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT;\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT;\n"
    "END;";
const char* const kSqlSemItens =
    "SELECT D.ID_DISTRIBUICAO_MARCHANT, COUNT(DI.ID_DISTRIBUICAO_MARCHANT_ITEM) ITENS\n"
    "  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D\n"
    "  LEFT JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI ON DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT\n"
    " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " GROUP BY D.ID_DISTRIBUICAO_MARCHANT";
const char* const kSqlApagaSemItens =
    "BEGIN\n"
    "  DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "     AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI WHERE DI.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT);\n"
    "END;";

void Abre(TQuery& q, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).Value(valor);
    q.Open();
}

void Executa(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).Value(valor);
    TOwnTransaction tx(q.Database());
    q.ExecSQL();
    tx.Commit();
}

// The statement of one of the window's look-ups, with the window's values bound.
Variant Pesquisa(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(QString::fromLatin1(nome), valor);
    return F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
}

} // namespace

QString TF_DistribuicaoMarchant::SqlProdutosADistribuir(bool detalhe)
{
    // Simple products by their items; a composed product by its child products, each
    // the item's quantity times the composition's. The detail's look-up counts the
    // ordered quantity and the composed products per child as a whole.
    const QString simples = detalhe ? QStringLiteral("SUM(I.QUANTIDADE)") : QStringLiteral("SUM(I.QUANTIDADE_FATURAR)");
    const QString composto = detalhe ? QStringLiteral("SUM(I.QUANTIDADE) * SUM(C.QUANTIDADE)") : QStringLiteral("SUM(I.QUANTIDADE * C.QUANTIDADE)");
    QString sql = QStringLiteral(
        "SELECT X.* FROM (\n"
        "SELECT T.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO PESO,\n"
        "       MAX(T.VALOR_UNITARIO) VALOR_UNITARIO,\n"
        "       SUM(T.QUANTIDADE) - NVL((SELECT SUM(DI.QUANTIDADE)\n"
        "                                  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
        "                                  JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT D ON D.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT\n"
        "                                 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "                                   AND DI.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO), 0) QUANTIDADE\n"
        "  FROM (SELECT I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, %1 QUANTIDADE\n"
        "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.COMPOSICAO CC WHERE CC.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
        "         GROUP BY I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO\n"
        "        UNION ALL\n"
        "        SELECT C.SEQUENCIAL_PRODUTO_FILHO, I.VALOR_UNITARIO, %2\n"
        "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "          JOIN NORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "         GROUP BY C.SEQUENCIAL_PRODUTO_FILHO, I.VALOR_UNITARIO) T\n"
        "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
        " GROUP BY T.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_BRUTO) X\n"
        " WHERE X.QUANTIDADE <> 0\n").arg(simples, composto);
    if (detalhe) sql += QStringLiteral("   AND X.CODIGO_PRODUTO = NVL(:CODIGO_PRODUTO, X.CODIGO_PRODUTO)\n");
    return sql + QStringLiteral(" ORDER BY X.CODIGO_PRODUTO");
}

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TApplication* app) : TF_Single_Form(app)
{
    Name(QStringLiteral("F_DistribuicaoMarchant"));
    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.SQL.Text(QString::fromUtf8(kSqlPedido));
    Q_Produto.Name(QStringLiteral("Q_Produto"));
    Q_Produto.SQL.Text(SqlProdutosADistribuir(false));
    Q_Distribuicao.Name(QStringLiteral("Q_Distribuicao"));
    Q_Distribuicao.SQL.Text(QString::fromUtf8(kSqlDistribuicao));
    Upd_Distribuicao.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
        "VALUES (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO)"));
    Upd_Distribuicao.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.DISTRIBUICAO_MARCHANT SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
        "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        " WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Upd_Distribuicao.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Q_Distribuicao.CachedUpdates(true);
    Q_Distribuicao.UpdateObject(&Upd_Distribuicao);
    Q_ItemDistribuicao.Name(QStringLiteral("Q_ItemDistribuicao"));
    Q_ItemDistribuicao.SQL.Text(QString::fromUtf8(kSqlItemDistribuicao));
    Upd_ItemDistribuicao.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM (ID_DISTRIBUICAO_MARCHANT_ITEM, ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO,\n"
        "       QUANTIDADE, VALOR_UNITARIO, PESO_MARCHANT)\n"
        "VALUES (:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :PESO_MARCHANT)"));
    Upd_ItemDistribuicao.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
        "       VALOR_UNITARIO = :VALOR_UNITARIO\n"
        " WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM"));
    Upd_ItemDistribuicao.DeleteSQL.Text(QStringLiteral(
        "DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM\n"
        "   AND ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT"));
    Q_ItemDistribuicao.CachedUpdates(true);
    Q_ItemDistribuicao.UpdateObject(&Upd_ItemDistribuicao);
    DS_Produto = std::make_unique<TDataSource>(&Q_Produto);
    DS_ItemDistribuicao = std::make_unique<TDataSource>(&Q_ItemDistribuicao);
    DS_ItemDistribuicao->Name(QStringLiteral("DS_ItemDistribuicao"));

    TFormBuilder(*this, QString::fromUtf8(kDescricaoDistribuicaoMarchant), QStringLiteral("shipping/U_DistribuicaoMarchant.dfm"),
                 {{QStringLiteral("DS_Produto"), DS_Produto.get()}, {QStringLiteral("DS_ItemDistribuicao"), DS_ItemDistribuicao.get()}})
        .Bind(QStringLiteral("lblPedido"), lblPedido)
        .Bind(QStringLiteral("lblCondicaoPedido"), lblCondicaoPedido)
        .Bind(QStringLiteral("lblAgente"), lblAgente)
        .Bind(QStringLiteral("Edit_Cliente"), Edit_Cliente)
        .Bind(QStringLiteral("b_cliente"), b_cliente)
        .Bind(QStringLiteral("Label_Cliente"), Label_Cliente)
        .Bind(QStringLiteral("Edit_Condicao"), Edit_Condicao)
        .Bind(QStringLiteral("b_Condicao"), b_Condicao)
        .Bind(QStringLiteral("Label_Condicao"), Label_Condicao)
        .Bind(QStringLiteral("Edit_Distribuicao"), Edit_Distribuicao)
        .Bind(QStringLiteral("b_distribuicao"), b_distribuicao)
        .Bind(QStringLiteral("b_executa"), b_executa)
        .Bind(QStringLiteral("b_desfaz"), b_desfaz)
        .Bind(QStringLiteral("cxGridProduto"), cxGridProduto)
        .Bind(QStringLiteral("viewProduto"), viewProduto)
        .Bind(QStringLiteral("cxGridItem"), cxGridItem)
        .Bind(QStringLiteral("viewItemDistribuicao"), viewItemDistribuicao)
        .Bind(QStringLiteral("b_adiciona"), b_adiciona)
        .Bind(QStringLiteral("b_modifica"), b_modifica)
        .Bind(QStringLiteral("b_exclui"), b_exclui);

    Q_Produto.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"PESO", "QUANTIDADE"}) Q_Produto.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",0.000"));
        Q_Produto.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat(QStringLiteral("###,##0.00"));
        b_adiciona->Enabled(!Q_Produto.IsEmpty());
    };
    Q_ItemDistribuicao.AfterOpen = [this](TDataSet*) {
        itensGravados_ = 0;
        Q_ItemDistribuicao.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat(QStringLiteral(",0.000"));
        Q_ItemDistribuicao.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat(QStringLiteral("###,##0.00"));
    };
    Q_ItemDistribuicao.AfterInsert = [this](TDataSet*) {
        Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_DISTRIBUICAO_MARCHANT_ITEM")));
        Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"), Variant(sequencial_distribuicao));
    };
    Q_ItemDistribuicao.BeforePost = [this](TDataSet*) {
        if (NumeroCampo(Q_ItemDistribuicao, QStringLiteral("QUANTIDADE")) <= 0) {
            MessageDlg(QStringLiteral("Quantidade Informada deve ser maior que zero!"), mtWarning, mbOK);
            Abort();
        }
    };
    Q_ItemDistribuicao.AfterPost = [this](TDataSet*) { ++itensGravados_; };

    Edit_Cliente->OnExit = [this](TObject* s) { Edit_ClienteExit(s); };
    b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
    Edit_Condicao->OnExit = [this](TObject* s) { Edit_CondicaoExit(s); };
    b_Condicao->OnClick = [this](TObject* s) { b_CondicaoClick(s); };
    Edit_Distribuicao->OnExit = [this](TObject* s) { Edit_DistribuicaoExit(s); };
    Edit_Distribuicao->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit_DistribuicaoKeyDown(s, k, sh); };
    b_distribuicao->OnClick = [this](TObject* s) { b_distribuicaoClick(s); };
    b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
    b_desfaz->OnClick = [this](TObject* s) { b_desfazClick(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    viewItemDistribuicao->OnDblClick = [this](TObject*) { b_modifica->Click(); };
    for (auto [edit, botao] : {std::pair{Edit_Cliente, b_cliente}, std::pair{Edit_Condicao, b_Condicao}})
        edit->OnKeyDown = [botao = botao](TObject*, Word& key, TShiftState) {
            if (key == VK_F3) botao->Click();
        };
    KeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F9) b_executa->Click();
    };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    F_DistribuicaoMarchantDetalhe = new TF_DistribuicaoMarchantDetalhe(*this);
    DoCreate();
}

TF_DistribuicaoMarchant::~TF_DistribuicaoMarchant()
{
    BeforeDestruction();
    viewProduto->DataController.DataSource(nullptr);
    viewItemDistribuicao->DataController.DataSource(nullptr);
}

double TF_DistribuicaoMarchant::SequencialRomaneio() const { return RomaneioAtualDistribuicao(); }
double TF_DistribuicaoMarchant::Pedido() const { return NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")); }
double TF_DistribuicaoMarchant::Cliente() const { return ValorEdit(Edit_Cliente); }

double TF_DistribuicaoMarchant::ValorEdit(const TEdit* e) const
{
    bool ok = false;
    const double v = e->Text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

double TF_DistribuicaoMarchant::SequencialCondicao(const QString& codigo)
{
    const Variant v = BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, Variant(codigo.trimmed()));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

bool TF_DistribuicaoMarchant::ClienteDoAgente(double codigo) const
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlClientesAgente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE"))
               + QStringLiteral("\n   AND E.CODIGO_ENTIDADE = :CODIGO"));
    Abre(q, {{"CODIGO_REPRESENTANTE", Q_Pedido.FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"))}, {"CODIGO", Variant(codigo)}});
    return !q.IsEmpty();
}

// ---------------------------------------------------------------- show, refresh, leave

void TF_DistribuicaoMarchant::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    ActiveControl(Edit_Cliente);
    Label_Cliente->Caption(QString());
    Label_Condicao->Caption(QString());
    b_desfaz->Enabled(false);
    Abre(Q_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}});
    lblPedido->Caption(TextoCampo(Q_Pedido, QStringLiteral("NUMERO_PEDIDO")));
    lblCondicaoPedido->Caption(TextoCampo(Q_Pedido, QStringLiteral("DESCRICAO")));
    lblAgente->Caption(TextoCampo(Q_Pedido, QStringLiteral("CODIGO_REPRESENTANTE")) + QStringLiteral(" - ")
                       + TextoCampo(Q_Pedido, QStringLiteral("NOME_FANTASIA_REPRESENTANTE")));
    Atualiza();
    abrirDistribuicao(0, 0, Pedido());
}

void TF_DistribuicaoMarchant::Atualiza() { Abre(Q_Produto, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}}); }

void TF_DistribuicaoMarchant::abrirDistribuicao(double distribuicao, double cliente, double pedido)
{
    Abre(Q_Distribuicao, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"CODIGO_CLIENTE", Variant(cliente)}, {"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
}

void TF_DistribuicaoMarchant::abrirItensDistribuicao(double distribuicao)
{
    Abre(Q_ItemDistribuicao, {{"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
}

void TF_DistribuicaoMarchant::b_executaClick(TObject*)
{
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor informe um cliente!"), mtWarning, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        return;
    }
    Atualiza();
    abrirDistribuicao(ValorEdit(Edit_Distribuicao), Cliente(), Pedido());
    abrirItensDistribuicao(ValorEdit(Edit_Distribuicao));
    b_desfaz->Enabled(!Q_ItemDistribuicao.IsEmpty());
}

void TF_DistribuicaoMarchant::B_SairClick(TObject* Sender)
{
    Atualiza();
    if (!Q_Produto.IsEmpty()
        && MessageDlg(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mtInformation, mbYesNo) != mrYes) {
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        return;
    }
    TQuery semItens(QStringLiteral("Data_Base"));
    semItens.SQL.Text(QString::fromUtf8(kSqlSemItens));
    Abre(semItens, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    bool vazia = false;
    for (semItens.First(); !semItens.Eof() && !vazia; semItens.Next()) vazia = NumeroCampo(semItens, QStringLiteral("ITENS")) == 0;
    if (vazia) {
        MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."), mtInformation, mbOK);
        Executa(kSqlApagaSemItens, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    }
    TF_Single_Form::B_SairClick(Sender);
}

void TF_DistribuicaoMarchant::FormClose(TObject*, TCloseAction&)
{
    if (Q_Distribuicao.State() == dsEdit
        && NumeroCampo(Q_Distribuicao, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")) != sequencial_condicao)
        Grava();
    else if (Q_Distribuicao.State() == dsEdit || Q_Distribuicao.State() == dsInsert)
        Cancela();
}

// ---------------------------------------------------------------- client, condition, distribution

bool TF_DistribuicaoMarchant::localizarDistribuicaoCliente(double cliente, double pedido)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlDistribuicaoCliente));
    Abre(q, {{"CODIGO_CLIENTE", Variant(cliente)}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    if (q.IsEmpty()) return false;
    if (!q.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).IsNullOrEmpty()) {
        Edit_Condicao->Text(TextoCampo(q, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")));
        Label_Condicao->Caption(TextoCampo(q, QStringLiteral("DESCRICAO")));
        sequencial_condicao = NumeroCampo(q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    }
    sequencial_distribuicao = NumeroCampo(q, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"));
    Edit_Distribuicao->Text(FormatFloat(QStringLiteral("0"), sequencial_distribuicao));
    b_executaClick(b_executa);
    return true;
}

void TF_DistribuicaoMarchant::Edit_ClienteExit(TObject*)
{
    Edit_Distribuicao->Text(QStringLiteral("0"));
    const double codigo = Cliente();
    if (codigo <= 0) return;
    if (!ClienteDoAgente(codigo)) {
        MessageDlg(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"), mtError, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    Label_Cliente->Caption(BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("nome_fantazia"), QStringLiteral("CODIGO_CLIENTE"), {},
                                      Variant(codigo))
                               .ToString());
    if (localizarDistribuicaoCliente(codigo, Pedido())) return;
    Atualiza();
    abrirDistribuicao(0, codigo, Pedido());
    abrirItensDistribuicao(0);
    Edit_Condicao->Text(QStringLiteral("0"));
    Label_Condicao->Caption(QString());
    Edit_Distribuicao->Text(QStringLiteral("0"));
}

void TF_DistribuicaoMarchant::b_clienteClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlClientesAgente) + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE")),
                                       {{"CODIGO_REPRESENTANTE", Q_Pedido.FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"))}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Cliente->Text(escolhido.ToString());
    Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoMarchant::b_CondicaoClick(TObject*)
{
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlCondicoesCliente), {{"CODIGO_CLIENTE", Variant(Cliente())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Condicao->Text(escolhido.ToString());
    Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoMarchant::Edit_CondicaoExit(TObject*)
{
    // Checked only while no item row was written since the items were opened.
    if (Edit_Condicao->Text().trimmed() == QLatin1String("0") || itensGravados_ != 0) return;
    sequencial_condicao = SequencialCondicao(Edit_Condicao->Text());
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
        Abort();
    }
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlCondicoesCliente) + QStringLiteral("\n   AND CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO"));
    Abre(q, {{"CODIGO_CLIENTE", Variant(Cliente())}, {"CODIGO_CONDICAO", Variant(Edit_Condicao->Text().trimmed())}});
    if (!q.IsEmpty()) Label_Condicao->Caption(q.Fields[1].AsString());
    else MessageDlg(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "), mtWarning, mbOK);
}

void TF_DistribuicaoMarchant::b_distribuicaoClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlDistribuicoesPedido), {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}});
    if (escolhido.IsNullOrEmpty()) return;
    Edit_Distribuicao->Text(escolhido.ToString());
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_distribuicao->Click();
    if (Key != VK_RETURN) return;
    if (ValorEdit(Edit_Distribuicao) != NumeroCampo(Q_ItemDistribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))) Edit_DistribuicaoExit(Edit_Distribuicao);
    b_adiciona->Click();
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(TObject*)
{
    const double numero = ValorEdit(Edit_Distribuicao);
    if (numero == 0) return;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlDistribuicaoNumero));
    Abre(q, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}, {"ID_DISTRIBUICAO_MARCHANT", Variant(numero)}});
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"), mtWarning, mbOK);
        return;
    }
    Edit_Cliente->Text(TextoCampo(q, QStringLiteral("CODIGO_CLIENTE")));
    Label_Cliente->Caption(TextoCampo(q, QStringLiteral("RAZAO_SOCIAL")));
    Edit_Condicao->Text(TextoCampo(q, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")));
    Label_Condicao->Caption(TextoCampo(q, QStringLiteral("DESCRICAO")));
    sequencial_condicao = NumeroCampo(q, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    sequencial_distribuicao = numero;
    b_desfaz->Enabled(true);
    if (!Q_ItemDistribuicao.Active() || NumeroCampo(Q_ItemDistribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT")) != numero) b_executaClick(b_executa);
}

// ---------------------------------------------------------------- the header and the items

void TF_DistribuicaoMarchant::preencherDistribuicao()
{
    Q_Distribuicao.FieldValues(QStringLiteral("CODIGO_CLIENTE"), Variant(Cliente()));
    Q_Distribuicao.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), Variant(SequencialCondicao(Edit_Condicao->Text())));
    sequencial_distribuicao = NumeroCampo(Q_Distribuicao, QStringLiteral("ID_DISTRIBUICAO_MARCHANT"));
}

void TF_DistribuicaoMarchant::Grava()
{
    if (Cliente() <= 0) {
        MessageDlg(QStringLiteral("Por favor Informe um cliente!"), mtWarning, mbOK);
        if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
        Abort();
    }
    const double numero = ValorEdit(Edit_Distribuicao);
    if (numero != 0) {
        abrirDistribuicao(numero, Cliente(), Pedido());
        Q_Distribuicao.Edit();
        preencherDistribuicao();
    } else if (localizarDistribuicaoCliente(Cliente(), Pedido())) {
        abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
        Q_Distribuicao.Edit();
    } else {
        Q_Distribuicao.Append();
        Q_Distribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"), ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_DISTRIBUICAO_MARCHANT")));
        Q_Distribuicao.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(Pedido()));
        preencherDistribuicao();
    }
    TOwnTransaction tx(Q_Distribuicao.Database());
    try {
        Q_Distribuicao.Post();
        Q_Distribuicao.ApplyUpdates();
        Q_Distribuicao.CommitUpdates();
        abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        Q_Distribuicao.CancelUpdates();
        throw;
    }
}

void TF_DistribuicaoMarchant::Cancela()
{
    Q_Distribuicao.CancelUpdates();
    abrirDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
}

void TF_DistribuicaoMarchant::validarDistribuicaoSemItens(double distribuicao)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT"));
    Abre(q, {{"ID_DISTRIBUICAO_MARCHANT", Variant(distribuicao)}});
    if (!q.IsEmpty()) return;
    MessageDlg(QStringLiteral("A distribuição de código ") + FormatFloat(QStringLiteral("0"), distribuicao) + QStringLiteral(" não possue itens. Verifique."),
               mtInformation, mbOK);
    TEdit* foco = Edit_Distribuicao->Visible() ? Edit_Distribuicao : Edit_Cliente;
    if (foco->CanFocus()) foco->SetFocus();
    b_executaClick(b_executa);
    Abort();
}

void TF_DistribuicaoMarchant::b_adicionaClick(TObject*)
{
    Grava();
    quantidade = 0;
    abrirItensDistribuicao(sequencial_distribuicao);
    F_DistribuicaoMarchantDetalhe->NovoRegistro(Q_ItemDistribuicao);
    Atualiza();
    Edit_Distribuicao->Text(FormatFloat(QStringLiteral("0"), sequencial_distribuicao));
    abrirItensDistribuicao(sequencial_distribuicao);
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    validarDistribuicaoSemItens(sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_modificaClick(TObject*)
{
    if (!Q_ItemDistribuicao.Active() || Q_ItemDistribuicao.IsEmpty()) return;
    const Variant item = Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"));
    Grava();
    abrirItensDistribuicao(sequencial_distribuicao);
    Q_ItemDistribuicao.Locate(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), item);
    quantidade = NumeroCampo(Q_ItemDistribuicao, QStringLiteral("QUANTIDADE"));
    F_DistribuicaoMarchantDetalhe->AlteraRegistro(Q_ItemDistribuicao);
    Atualiza();
    validarDistribuicaoSemItens(sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_excluiClick(TObject*)
{
    if (!Q_ItemDistribuicao.Active() || Q_ItemDistribuicao.IsEmpty()) return;
    const Variant item = Q_ItemDistribuicao.FieldValues(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"));
    Grava();
    abrirItensDistribuicao(sequencial_distribuicao);
    Q_ItemDistribuicao.Locate(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"), item);
    F_DistribuicaoMarchantDetalhe->ExcluiRegistro(Q_ItemDistribuicao);
    Atualiza();
    validarDistribuicaoSemItens(sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_desfazClick(TObject*)
{
    const double numero = ValorEdit(Edit_Distribuicao);
    if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + FormatFloat(QStringLiteral("0"), numero) + QStringLiteral(" ?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    Executa(kSqlDesfaz, {{"ID_DISTRIBUICAO_MARCHANT", Variant(numero)}});
    Edit_Distribuicao->Text(QStringLiteral("0"));
    b_executaClick(b_executa);
}

// ---------------------------------------------------------------- by weight

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(TApplication* app) : TF_Single_Form(app)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDistribuicaoMarchantPeso), QStringLiteral("shipping/U_DistribuicaoMarchantPeso.dfm"))
        .Bind(QStringLiteral("lblRomaneio"), lblRomaneio);
    lblRomaneio->Caption(QStringLiteral("Romaneio: ") + QString::number(RomaneioAtualDistribuicao(), 'f', 0));
    Name(QStringLiteral("F_DistribuicaoMarchantPeso"));
    DoCreate();
}

TF_DistribuicaoMarchantPeso::~TF_DistribuicaoMarchantPeso() { BeforeDestruction(); }

double TF_DistribuicaoMarchantPeso::SequencialRomaneio() const { return RomaneioAtualDistribuicao(); }

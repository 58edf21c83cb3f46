/*
 * Lets the user pick an order of one load list and a remittance invoice, adjust the quantity
 * exported per item and store the result. Leaving the order edit resolves the client; leaving the
 * invoice edit fills Q_Itens with the matching items, found by invoice key or by document number.
 * Changes to the rows are posted in Q_Itens, so they pass through Q_ItensBeforePost, and Ok then
 * writes them out. FSequencialPedido has to be set before the invoice search, because that search
 * is limited to the materials of the order. The Old fields keep earlier values, so that the exit
 * handlers can tell a real change from a mere loss of focus.
 */
#include "shipping/U_FaturamentoRemessaFormacaoLote.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// The included text becomes the initializer of this constant, so the .inc file has to expand to a
// string literal and nothing else.
const char* const kDescricaoRemessaFormacaoLote =
#include "shipping/U_FaturamentoRemessaFormacaoLote.dfm.inc"
    ;

// What other order items exported of an outgoing invoice, counting only orders that are
// not cancelled and were not returned (no occurrence bulletin); `filtro` narrows it.
#define EXPORTADO_VALIDO(filtro)                                                                           \
    "NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA)\n"                                                           \
    "            FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"                                               \
    "            JOIN NORVA_VEN.ITEM_PEDIDO EI ON EI.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO\n"  \
    "            JOIN NORVA_VEN.PEDIDO EP ON EP.SEQUENCIAL_PEDIDO = EI.SEQUENCIAL_PEDIDO\n"                \
    "           WHERE E.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"                               \
    "             AND NVL(EP.SITUACAO, ' ') <> 'C'\n"                                                     \
    "             AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"                     \
    "                              WHERE B.SEQUENCIAL_PEDIDO = EP.SEQUENCIAL_PEDIDO)" filtro "), 0)"

// Everything exported of an outgoing invoice, by any order.
#define EXPORTADO_TOTAL                                                                                    \
    "NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"                   \
    "      WHERE E.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), 0)"

// The remittance invoice's items of the materials of the order's products, by its key
// or by its document number; the balance is what other order items left of the item.
#define ITENS_REMESSA_ORIGEM                                                                               \
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"                                                                    \
    "  JOIN NORVA_NFE.ITEM_NOTA INF ON INF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"                           \
    "  JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = TRUNC(INF.CFOP)\n"            \
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"                            \
    "  JOIN NORVA_VEN.PRODUTO PN ON PN.SEQUENCIAL_PRODUTO = INF.SEQUENCIAL_PRODUTO\n"                     \
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"                      \
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"                      \
    "                           AND PR.CODIGO_MATERIAL = PN.CODIGO_MATERIAL\n"                            \
    " WHERE N.SITUACAO = 'A'\n"                                                                            \
    "   AND NVL(NO.REMESSA_FORMACAO_LOTE, 0) = 1\n"

// Both halves of the UNION start with these columns, since their lists must agree in number and
// type. The list ends in a comma: each half has to go on with its own SALDO_REMESSA,
// QTDE_EXPORTADA and NUMERO_RE.
#define ITENS_REMESSA_COLUNAS                                                                              \
    "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA,\n"                \
    "       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL, PR.CODIGO_PRODUTO,\n"       \
    "       PR.DESCRICAO DESCRICAO_PRODUTO, INF.UNIDADE_MEDIDA,\n"

// The first half finds the invoice by key, the second by document number, and edtNFeExit binds
// both parameters. By key, the order item's own rows are left out of the sum, so quantities it
// declared earlier still count as available: with 100 sent and 30 exported by other valid order
// items, balance and proposed quantity are both 70. By number, everything exported is deducted and
// the proposal is the order item's own quantity: with 100 sent and 40 exported the balance is 60.
// UNION also drops a row that both halves return identically.
const char* const kSqlItens =
    ITENS_REMESSA_COLUNAS
    "       INF.QUANTIDADE - " EXPORTADO_VALIDO("\n             AND E.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
                                                "\n             AND E.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO") " SALDO_REMESSA,\n"
    "       INF.QUANTIDADE - " EXPORTADO_VALIDO("\n             AND E.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
                                                "\n             AND E.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO") " QTDE_EXPORTADA,\n"
    "       NVL(:NUMERO_RE, RPAD(' ', 30)) NUMERO_RE\n"
    ITENS_REMESSA_ORIGEM
    "   AND N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "   AND INF.QUANTIDADE >= " EXPORTADO_VALIDO("") "\n"
    "UNION\n"
    ITENS_REMESSA_COLUNAS
    "       INF.QUANTIDADE - " EXPORTADO_TOTAL " SALDO_REMESSA,\n"
    "       IP.QUANTIDADE QTDE_EXPORTADA,\n"
    "       NVL(:NUMERO_RE, RPAD(' ', 30)) NUMERO_RE\n"
    ITENS_REMESSA_ORIGEM
    "   AND N.NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
    "   AND INF.QUANTIDADE >= " EXPORTADO_TOTAL;

// The list's orders of categories sold for export by batch, with the client's trade name.
const char* const kSqlPedidosExportacao =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", C.NOME_FANTAZIA \"Nome Fantasia\"\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE NVL(CP.VENDA_EXPORTACAO_LOTE, 0) = 1\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// Authorised remittance NF-e with items of the order's materials that other orders have
// not exported in full, one line per invoice and unit, newest first.
const char* const kSqlPesquisaNFe =
    "SELECT N.ID_NOTA_FISCAL \"Chave\", N.DATA_EMISSAO \"Data Emissão\", N.ESPECIE \"Espécie\", N.SERIE \"Série\",\n"
    "       N.NUMERO_DOCUMENTO \"Documento\", N.NOME_DEST \"Cliente\", SUM(INF.QUANTIDADE) \"Qtde Enviada\",\n"
    "       INF.UNIDADE_MEDIDA \"Unidade Medida\"\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_NFE.ITEM_NOTA INF ON INF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = TRUNC(INF.CFOP)\n"
    "  JOIN NORVA_VEN.PRODUTO PN ON PN.SEQUENCIAL_PRODUTO = INF.SEQUENCIAL_PRODUTO\n"
    " WHERE N.SITUACAO = 'A'\n"
    "   AND NVL(NO.REMESSA_FORMACAO_LOTE, 0) = 1\n"
    "   AND PN.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                                JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "                               WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
    "   AND INF.QUANTIDADE > NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA)\n"
    "                               FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"
    "                               JOIN NORVA_MAT.NOTA_SAIDA ES ON ES.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA\n"
    "                               JOIN NORVA_VEN.ITEM_PEDIDO EI ON EI.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO\n"
    "                               JOIN NORVA_VEN.PEDIDO EP ON EP.SEQUENCIAL_PEDIDO = EI.SEQUENCIAL_PEDIDO\n"
    "                              WHERE ES.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "                                AND NVL(EP.SITUACAO, ' ') <> 'C'\n"
    "                                AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "                                                 WHERE B.SEQUENCIAL_PEDIDO = EP.SEQUENCIAL_PEDIDO)), 0)\n"
    " GROUP BY N.ID_NOTA_FISCAL, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.NOME_DEST, INF.UNIDADE_MEDIDA";

// GravaItens picks these by position: 0 deletes, 1 inserts. The three keys of the DELETE are also
// columns of the INSERT, so running the pair again for the same item replaces its row instead of
// adding a second one. The replacement takes a new ID from the sequence.
const char* const kSqlGravaItem[] = {
    "DELETE FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND CODIGO_MATERIAL = :CODIGO_MATERIAL",
    "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL,\n"
    "       QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA)\n"
    "VALUES (NORVA_VEN.SQ_ITEM_PEDIDO_EXPEDIR.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :CODIGO_MATERIAL,\n"
    "        :QTDE_EXPORTADA, :NUMERO_RE, :SEQUENCIAL_NOTA_SAIDA)"};

constexpr TColor kRealce = static_cast<TColor>(12582911);

} // namespace

QString TF_FaturamentoRemessaFormacaoLote::SqlItens() { return QString::fromUtf8(kSqlItens); }
// edtPedidoExit appends a further AND condition to this text, so the statement must end inside its
// WHERE clause; an ORDER BY added at its end would break that use.
QString TF_FaturamentoRemessaFormacaoLote::SqlPesquisaPedidos() { return QString::fromUtf8(kSqlPedidosExportacao); }
// btnNFeClick hands the alias "Data Emissão" to the look-up as text, so renaming that column here
// means changing the call as well.
QString TF_FaturamentoRemessaFormacaoLote::SqlPesquisaNFe() { return QString::fromUtf8(kSqlPesquisaNFe); }

// The query and its data source come first because TFormBuilder receives DS_Itens under the name
// by which the form description refers to it. Handlers can be attached after the BIND_MEMBER
// calls, as the widget pointers are null until then. DoCreate runs last, on a form that is fully
// wired.
TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_FaturamentoRemessaFormacaoLote"));
    Q_Itens = std::make_unique<TQuery>(kDataBase);
    Q_Itens->Name(QStringLiteral("Q_Itens"));
    Q_Itens->SQL.Text(SqlItens());
    // The rows come from a join of several tables. With cached updates a posted edit stays in the
    // dataset, so the user can change quantities freely and cancel without the database having
    // been touched.
    Q_Itens->CachedUpdates(true);
    DS_Itens = std::make_unique<TDataSource>(Q_Itens.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRemessaFormacaoLote), QStringLiteral("shipping/U_FaturamentoRemessaFormacaoLote.dfm"),
                 {{QStringLiteral("DS_Itens"), DS_Itens.get()}})
        .BIND_MEMBER(B_Ok)
        .BIND_MEMBER(B_Cancelar)
        .BIND_MEMBER(lblRomaneio)
        .BIND_MEMBER(edtPedido)
        .BIND_MEMBER(btnPedido)
        .BIND_MEMBER(lblCliente)
        .BIND_MEMBER(edtNFe)
        .BIND_MEMBER(btnNFe)
        .BIND_MEMBER(lblNomeDest)
        .BIND_MEMBER(edtNumeroRE)
        .BIND_MEMBER(pnlAguarde)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(viewItens);
    // These are the two values a user settles per row and the two that Q_ItensBeforePost examines.
    // The columns are looked up by field name, so the form description must define both of them.
    for (const char* c : {"QTDE_EXPORTADA", "NUMERO_RE"}) viewItens->GetColumnByFieldName(QString::fromLatin1(c))->ContentColor = kRealce;
    B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
    B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };
    edtPedido->OnExit = [this](TObject* s) { edtPedidoExit(s); };
    btnPedido->OnClick = [this](TObject* s) { btnPedidoClick(s); };
    edtNFe->OnEnter = [this](TObject* s) { edtNFeEnter(s); };
    edtNFe->OnExit = [this](TObject* s) { edtNFeExit(s); };
    btnNFe->OnClick = [this](TObject* s) { btnNFeClick(s); };
    edtNumeroRE->OnExit = [this](TObject* s) { edtNumeroREExit(s); };
    // F3 in a number edit opens its look-up.
    for (auto [edit, botao] : {std::pair{edtPedido, btnPedido}, std::pair{edtNFe, btnNFe}})
        edit->OnKeyDown = [botao = botao](TObject*, Word& key, TShiftState) {
            // The init-capture copies the button pointer under its own name: C++17 does not allow
            // a structured binding to be captured directly, and a reference would dangle once the
            // loop has ended.
            if (key == VK_F3) botao->Click();
        };
    // Posts made by the grid, by edtNumeroREExit and by B_OkClick all meet in this one check.
    Q_Itens->BeforePost = [this](TDataSet* d) { Q_ItensBeforePost(d); };
    DoCreate();
}

// The data members are destroyed before the base class part of the form, so the view must let go
// of DS_Itens here; otherwise it could still point at a data source that is gone.
TF_FaturamentoRemessaFormacaoLote::~TF_FaturamentoRemessaFormacaoLote()
{
    BeforeDestruction();
    viewItens->DataController.DataSource(nullptr);
}

double TF_FaturamentoRemessaFormacaoLote::ValorEdit(const TEdit* e) const
{
    bool ok = false;
    const double v = e->Text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void TF_FaturamentoRemessaFormacaoLote::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    lblRomaneio->Caption(FormatFloat(QStringLiteral("0"), FSequencialRomaneio));
    // With the key and the number equal to their Old counterparts, and the edit at 0, edtNFeExit
    // sees no change and returns without searching.
    FIDNotaFiscalOld = FIDNotaFiscal = FNumeroNFe = FNumeroNFeOld = 0;
    edtPedido->Text(QStringLiteral("0"));
    edtNFe->Text(QStringLiteral("0"));
    lblCliente->Caption(QString());
    lblNomeDest->Caption(QString());
    edtNumeroRE->Text(QString());
    // There are no rows to number yet; edtNFeExit enables the edit once a search has returned
    // items.
    edtNumeroRE->Enabled(false);
    // A load list with exactly one order leaves nothing to choose, so that order is filled in for
    // the user. With none or several the edit stays at 0. This query does not look at the order's
    // category; calling edtPedidoExit applies that check and fetches the client, as if the number
    // had been typed.
    TQuery pedidos(kDataBase);
    pedidos.SQL.Text(QStringLiteral("select sequencial_pedido from norva_ven.pedido where sequencial_romaneio = :sequencial_romaneio"));
    pedidos.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(FSequencialRomaneio);
    pedidos.Open();
    if (pedidos.RecordCount() == 1) {
        edtPedido->Text(FormatFloat(QStringLiteral("0"), NumeroCampo(pedidos, QStringLiteral("SEQUENCIAL_PEDIDO"))));
        edtPedidoExit(edtPedido);
    }
}

void TF_FaturamentoRemessaFormacaoLote::LimpaNFe()
{
    edtNFe->Text(QStringLiteral("0"));
    edtNFeExit(edtNFe);
}

// Looks the typed order up within the current load list and among the categories sold for export
// by batch, so an existing order of another list is reported as not found. FSequencialPedido is
// set here and is the value that edtNFeExit later binds.
void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TObject*)
{
    FSequencialPedido = ValorEdit(edtPedido);
    if (FSequencialPedido <= 0) {
        lblCliente->Caption(QString());
        FSequencialPedidoOLD = 0;
        LimpaNFe();
        return;
    }
    TQuery q(kDataBase);
    q.SQL.Text(SqlPesquisaPedidos() + QStringLiteral("\n   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(FSequencialRomaneio);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(FSequencialPedido);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "), mtError, mbOK);
        // Forgetting the previous order makes the next valid one count as changed, even if it is
        // the same number as before. Abort raises an exception, so this clean-up has to come
        // before it.
        FSequencialPedidoOLD = 0;
        LimpaNFe();
        Abort();
    }
    // Fields is indexed from zero, so 1 is the second column of kSqlPedidosExportacao, the trade
    // name. Reordering that SELECT would change this caption.
    lblCliente->Caption(q.Fields[1].AsString());
    // The comparison must precede the assignment below. Leaving the edit with the same order, say
    // 500 again, keeps the invoice already chosen; going from 500 to 501 resets the invoice edit,
    // since its items depend on the order.
    if (FSequencialPedido != FSequencialPedidoOLD) LimpaNFe();
    FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(TObject*)
{
    if (edtPedido->CanFocus()) edtPedido->SetFocus();
    // The look-up form is created on first use and kept in a global that btnNFeClick shares, so
    // each caller binds its own parameter before Open.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(FSequencialRomaneio));
    const Variant escolhido = F_PesquisaGlobal5->Open(SqlPesquisaPedidos(), 1, 2, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    edtPedido->Text(escolhido.ToString());
    // Assigning the text does not make the edit lose focus, so its exit logic is run by hand. A
    // look-up closed without a choice has already returned above, leaving the current order as it
    // was.
    edtPedidoExit(edtPedido);
}

// The look-up lists invoices by the materials of the chosen order, hence the refusal when no order
// is given.
void TF_FaturamentoRemessaFormacaoLote::btnNFeClick(TObject*)
{
    if (ValorEdit(edtPedido) <= 0) {
        MessageDlg(QStringLiteral("Atenção! É necessário informa o Pedido. Por favor verifique! "), mtError, mbOK);
        if (edtPedido->CanFocus()) edtPedido->SetFocus();
        Abort();
    }
    if (edtNFe->CanFocus()) edtNFe->SetFocus();
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(ValorEdit(edtPedido)));
    const Variant escolhido = F_PesquisaGlobal5->Open(SqlPesquisaNFe(), 1, 5, 3, pgWordSearch, QStringLiteral("Data Emissão"));
    if (escolhido.IsNullOrEmpty()) return;
    // A zeroed old key is bound to differ from the key picked next, so edtNFeExit searches again
    // even when the user picks the invoice already shown.
    FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    FIDNotaFiscal = escolhido.ToDouble();
    edtNFeExit(edtNFe);
}

// Keeps the value found on entry, so that tabbing through the edit without typing is not taken for
// a new search.
void TF_FaturamentoRemessaFormacaoLote::edtNFeEnter(TObject*) { FNumeroNFeOld = ValorEdit(edtNFe); }

void TF_FaturamentoRemessaFormacaoLote::edtNFeExit(TObject*)
{
    FNumeroNFe = ValorEdit(edtNFe);
    // An unchanged key and number end here; repeating the search would reload Q_Itens and throw
    // away the quantities edited so far.
    if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
    if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
        edtNFe->Text(QStringLiteral("0"));
        lblNomeDest->Caption(QString());
        return;
    }
    {
        // The wait panel covers the form while the invoice is searched, whatever happens.
        pnlAguarde->Visible(true);
        // The enclosing block ends before the checks on the result, so the panel is already hidden
        // when a refusal is shown.
        struct Esconde {
            TPanel* p;
            ~Esconde() { p->Visible(false); }
        } esconde{pnlAguarde};
        TQuery& itens = *Q_Itens;
        itens.Close();
        itens.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(FIDNotaFiscal);
        itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(FSequencialPedido);
        const QString re = edtNumeroRE->Text();
        // An empty edit is bound as Null, so the NVL in the statement gives the rows 30 blanks. A
        // number that was typed beforehand goes into each row as it is loaded.
        itens.ParamByName(QStringLiteral("NUMERO_RE")).Value(re.isEmpty() ? Variant(Null) : Variant(re));
        itens.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat(FNumeroNFe);
        itens.Open();
    }
    edtNumeroRE->Enabled(!Q_Itens->IsEmpty());
    if (Q_Itens->IsEmpty())
        Recusa(QStringLiteral("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! "), mtError);
    lblNomeDest->Caption(TextoCampo(*Q_Itens, QStringLiteral("NOME_DEST")));
    FIDNotaFiscal = FIDNotaFiscalOld = NumeroCampo(*Q_Itens, QStringLiteral("ID_NOTA_FISCAL"));
    // The edit shows the invoice key after a successful search, so the number fields take the key
    // too. If document 1520 leads to key 88431, the edit and all four fields hold 88431, and
    // leaving the edit again finds nothing changed.
    FNumeroNFe = FNumeroNFeOld = FIDNotaFiscal;
    edtNFe->Text(FormatFloat(QStringLiteral("0"), FIDNotaFiscal));
}

// Spreads the typed number over the rows that have none; a row with a number of its own keeps it.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TObject*)
{
    const QString re = edtNumeroRE->Text().trimmed();
    if (re.isEmpty() || !Q_Itens->Active()) return;
    TQuery& itens = *Q_Itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Trimming matters: a row loaded without a number holds 30 blanks, not an empty text.
        if (!TextoCampo(itens, QStringLiteral("NUMERO_RE")).trimmed().isEmpty()) continue;
        itens.Edit();
        itens.FieldByName(QStringLiteral("NUMERO_RE")).AsString(re);
        itens.Post();
    }
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(TDataSet* DataSet)
{
    // Equal amounts pass: with a balance of 70, exporting 70 is accepted and 70.5 is refused.
    // Cancel comes before the message, so the row is already back at its last posted values when
    // the user reads it.
    if (NumeroCampo(*DataSet, QStringLiteral("QTDE_EXPORTADA")) > NumeroCampo(*DataSet, QStringLiteral("SALDO_REMESSA"))) {
        DataSet->Cancel();
        Recusa(QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "), mtError);
    }
    if (DataSet->FieldByName(QStringLiteral("NUMERO_RE")).AsString().isEmpty()) {
        DataSet->Cancel();
        Recusa(QStringLiteral("Atenção! É obrigatório informar o Número RE. Por favor verifique! "), mtError);
    }
}

void TF_FaturamentoRemessaFormacaoLote::B_OkClick(TObject*)
{
    // Stops at the first missing entry and puts the cursor there. Abort leaves B_OkClick before
    // ModalResult is set, so the form stays open for correction.
    const auto exige = [](bool falta, const char* texto, TWinControl* campo) {
        if (!falta) return;
        MessageDlg(QString::fromUtf8(texto), mtError, mbOK);
        if (campo->CanFocus()) campo->SetFocus();
        Abort();
    };
    exige(ValorEdit(edtPedido) <= 0, "É obrigatório informar o Pedido.", edtPedido);
    exige(ValorEdit(edtNFe) <= 0, "É obrigatório informar a NFe Lote.", edtNFe);
    exige(edtNumeroRE->Text().isEmpty(), "É obrigatório informar o Número RE.", edtNumeroRE);
    exige(!Q_Itens->Active() || Q_Itens->IsEmpty(), "Não existem itens para serem incluídos.", edtNumeroRE);
    TQuery& itens = *Q_Itens;
    // The row being edited may not be posted yet. Posting it here sends its last change through
    // Q_ItensBeforePost and lets GravaItens read the final values.
    if (itens.State() == dsEdit || itens.State() == dsInsert) itens.Post();
    itens.First();
    GravaItens();
    ModalResult(mrOk);
}

// Walks the posted rows and replaces each one in the table by a delete followed by an insert. All
// rows share one transaction, so a failure on a later row also brings back what was deleted for
// earlier ones.
void TF_FaturamentoRemessaFormacaoLote::GravaItens()
{
    TQuery& itens = *Q_Itens;
    TOwnTransaction tx(itens.Database());
    try {
        TQuery apaga(kDataBase), insere(kDataBase);
        apaga.SQL.Text(QString::fromUtf8(kSqlGravaItem[0]));
        insere.SQL.Text(QString::fromUtf8(kSqlGravaItem[1]));
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // The same three keys go to both statements, so the row deleted is the one about to be
            // inserted again. Quantity and number exist in the INSERT alone.
            for (TQuery* q : {&apaga, &insere})
                for (const char* p : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_MATERIAL"})
                    q->ParamByName(QString::fromLatin1(p)).AsFloat(NumeroCampo(itens, QString::fromLatin1(p)));
            insere.ParamByName(QStringLiteral("QTDE_EXPORTADA")).AsFloat(NumeroCampo(itens, QStringLiteral("QTDE_EXPORTADA")));
            insere.ParamByName(QStringLiteral("NUMERO_RE")).AsString(TextoCampo(itens, QStringLiteral("NUMERO_RE")));
            apaga.ExecSQL();
            insere.ExecSQL();
        }
        tx.Commit();
    } catch (const EAbort&) {
        // An abort travels on as it is, without the failure message below.
        throw;
    } catch (const std::exception& e) {
        // Rolling back first means that no transaction stays open while the error message waits
        // for the user.
        tx.Rollback();
        // The platform's Exception carries its own QString message; for other standard exceptions
        // the text of what() is read as UTF-8.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        Recusa(QStringLiteral("Falha ao inserir a Remessa Formação Lote. Erro: ") + (ex ? ex->Message() : QString::fromUtf8(e.what())), mtError);
    }
}

// Nothing has to be undone: the edits exist in the cached rows of Q_Itens, and GravaItens has not
// run.
void TF_FaturamentoRemessaFormacaoLote::B_CancelarClick(TObject*) { ModalResult(mrCancel); }

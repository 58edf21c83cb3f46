// What ties a purchase invoice to what it returns, complements or carries: the origin invoice
// of a complement or return, the product reception it documents, the occurrence bulletins that
// authorise a customer's return (and fill its customer and values), and the freight letter's
// summary.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Boletins_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

// The three flags pick the wording and the optional filters, and they must agree with what the
// caller binds: `:parceiro` exists in the text only when `parceiro` is true and `:chave` only when
// `chave` is true. Both variants keep "Chave NF" as the fifth column, the position
// b_NF_OrigemClick asks the search to return.
QString NotasOrigem(bool cliente, bool parceiro, bool chave)
{
    // The NVL order decides which partner wins when an invoice carries both codes: customer first
    // here, supplier first in the other variant. The aliases are part of the contract too, since
    // b_NF_OrigemClick reads "N° NF", "Série" and "Fornecedor" by name.
    QString sql = cliente ? QString::fromUtf8("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\",\n"
                                              "       NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) \"Cliente\",\n"
                                              "       NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\"\n")
                          : QString::fromUtf8("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\",\n"
                                              "       NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) \"Fornecedor\",\n"
                                              "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\",\n"
                                              "       NVL(F.CGC, C.CGC) \"CGC\"\n");
    // The partner tables are outer joined because an invoice may have only a customer or only a
    // supplier. The category is an inner join, so an invoice whose category has no matching row is
    // not listed.
    sql += QStringLiteral("  FROM NORVA_MAT.NOTA_ENTRADA N\n"
                          "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                          "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                          "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                          " WHERE N.CODIGO_EMPRESA = :codigo_empresa");
    // The filter repeats the NVL expression of the displayed partner column, so the code shown and
    // the code filtered are the same one.
    if (parceiro)
        sql += cliente ? QStringLiteral("\n   AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :parceiro")
                       : QStringLiteral("\n   AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :parceiro");
    if (chave) sql += QStringLiteral("\n   AND N.SEQUENCIAL_NOTA_ENTRADA = :chave");
    return sql;
}

// The receptions of the company and the supplier's entity that no entry invoice documents yet.
QString RecepcoesDisponiveis()
{
    // Two separate tests decide that a reception is free: no invoice has its number and series,
    // and no invoice points at its ID. A reception with a null number or series passes the first
    // test, because the comparison is then never true, and the second test alone decides.
    return QString::fromUtf8("SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO \"Código Recepção\", R.DATA_RECEPCAO \"Data\",\n"
                             "       R.NUMERO_ROMANEIO \"Nº Romaneio\"\n"
                             "  FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
                             " WHERE R.CODIGO_EMPRESA = :codigo_empresa\n"
                             "   AND R.ID_ENTIDADE = :id_entidade\n"
                             "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
                             "                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)\n"
                             "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N2 WHERE N2.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)");
}

// The reception typed: of the supplier's entity and the company, not documented by an invoice of
// its number and series; `livre` also asks that no entry invoice names it.
QString RecepcaoValida(bool livre)
{
    // The conditions mirror RecepcoesDisponiveis for a single ID, so a code that is typed meets
    // the same rules as one picked from the list. A change to one query needs the same change in
    // the other. A returned row means accepted.
    QString sql = QStringLiteral("SELECT 1 FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
                                 " WHERE R.ID_RECEPCAO_PRODUTO = :id_recepcao_produto\n"
                                 "   AND R.ID_ENTIDADE = :id_entidade\n"
                                 "   AND R.CODIGO_EMPRESA = :codigo_empresa\n"
                                 "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
                                 "                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)");
    if (livre)
        sql += QStringLiteral("\n   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N2 WHERE N2.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)");
    return sql;
}

// The company's bulletins with no entry invoice yet, of the invoice's customer or of a customer of
// the same head office.
QString BoletinsDisponiveis()
{
    // Null and 0 in NOTA_ENTRADA both mean free, which matters because DesvinculaBoletim writes 0,
    // not null. The list looks at this mark and not at SEQUENCIAL_NOTA_ENTRADA. A null
    // `:cgc_cliente` makes the head office comparison match nothing, leaving only the customer's
    // own code.
    return QString::fromUtf8("SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
                             "       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') \"Efetuar Devolução Física\", C.CODIGO_CLIENTE \"Código\",\n"
                             "       C.RAZAO_SOCIAL \"Cliente\"\n"
                             "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                             "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
                             " WHERE NVL(B.NOTA_ENTRADA, 0) = 0\n"
                             "   AND B.OPERACAO <> 'R'\n"
                             "   AND B.CODIGO_EMPRESA = :codigo_empresa\n"
                             "   AND (C.CODIGO_CLIENTE = :codigo_cliente OR C.CGC_MATRIZ = :cgc_cliente)");
}

// An existence test: the caller only looks at whether a row comes back. It is empty when the
// bulletin has no items and also when its operation is 'R'.
QString ItensBoletim()
{
    return QStringLiteral("SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
                          "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV\n"
                          " WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :id_boletim_ocorrencia_dev\n"
                          "   AND B.OPERACAO <> 'R'");
}

// The bulletin given to the invoice; the bulletin's own mark only when the category asks for it.
QString VinculaBoletim()
{
    // With `:marca` = 0 the CASE writes NOTA_ENTRADA back unchanged and only the invoice key is
    // stored. Since BoletinsDisponiveis filters on NOTA_ENTRADA, it is the mark that takes a
    // bulletin off that list.
    return QStringLiteral("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV\n"
                          "   SET SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada,\n"
                          "       NOTA_ENTRADA = CASE WHEN :marca = 1 THEN 1 ELSE NOTA_ENTRADA END\n"
                          " WHERE ID_BOLETIM_OCORRENCIA_DEV = :id_boletim_ocorrencia_dev\n"
                          "   AND OPERACAO <> 'R'");
}

// The reverse of VinculaBoletim. It needs the same `:marca` that the link used: with 1 the mark
// returns to 0, with 0 it is left as it stands and only the invoice key is cleared.
QString DesvinculaBoletim()
{
    return QStringLiteral("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV\n"
                          "   SET SEQUENCIAL_NOTA_ENTRADA = NULL,\n"
                          "       NOTA_ENTRADA = CASE WHEN :marca = 1 THEN 0 ELSE NOTA_ENTRADA END\n"
                          " WHERE ID_BOLETIM_OCORRENCIA_DEV = :id_boletim_ocorrencia_dev");
}

// A bulletin's product value: each product line's weight (kilograms) or quantity times its unit
// value, rounded, summed per outgoing invoice, sales order and customer.
QString ValorBoletim()
{
    // Rounding happens after lines of the same product, unit value and unit are added together.
    // Two lines of 1.5 kg at 10.33 are 15.495 each and give 30.99, where rounding each line first
    // would give 31.00. The outer join keeps a bulletin whose order has no outgoing invoice. An
    // order with two outgoing invoices yields two rows, each with the full value, so the rows must
    // not be added up.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ L.SEQUENCIAL_NOTA_SAIDA, L.SEQUENCIAL_PEDIDO, L.CODIGO_CLIENTE, SUM(L.VALOR) VALOR\n"
        "  FROM (SELECT NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,\n"
        "               NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') UNIDADE,\n"
        "               ROUND(SUM(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE) * I.VALOR_UNITARIO), 2) VALOR\n"
        "          FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "          JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
        "          LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND NS.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
        "         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :id_boletim_ocorrencia_dev\n"
        "         GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,\n"
        "                  NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG')) L\n"
        " GROUP BY L.SEQUENCIAL_NOTA_SAIDA, L.SEQUENCIAL_PEDIDO, L.CODIGO_CLIENTE\n"
        " ORDER BY L.SEQUENCIAL_NOTA_SAIDA");
}

// Whether an item the invoice's bulletins return has, on its sales order, the shipping mode "L".
QString ItemPedidoBO()
{
    // The path goes from the invoice to its bulletins through SEQUENCIAL_NOTA_ENTRADA, the column
    // VinculaBoletim writes, then to the order and to the very item returned. A bulletin that is
    // not linked yet is therefore not seen.
    return QStringLiteral("SELECT 1\n"
                          "  FROM norva_ven.boletim_ocorrencia_dev bo, norva_ven.boletim_ocorrencia_dev_item boi, norva_ven.pedido pd,\n"
                          "       norva_ven.item_pedido ip\n"
                          " WHERE bo.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND boi.id_boletim_ocorrencia_dev = bo.id_boletim_ocorrencia_dev\n"
                          "   AND pd.sequencial_pedido = bo.sequencial_pedido\n"
                          "   AND ip.sequencial_pedido = pd.sequencial_pedido\n"
                          "   AND boi.sequencial_item_pedido = ip.sequencial_item_pedido\n"
                          "   AND ip.modo_embarque = 'L'");
}

} // namespace NotaEntradaDetalheSQL

namespace {

// The search form is created on first use, owned by Application and kept for later searches.
// Values are bound before Open runs the query. `resultado` is the position, counted from 1, of the
// column handed back: 5 for "Chave NF", 1 for a reception or bulletin code. Callers must treat a
// null or empty result as nothing chosen.
Variant Pesquisa5(const QString& sql, int resultado, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal5->Vincula(nome, valor);
    // Word search on the first column, "Iniciado".
    return F_PesquisaGlobal5->Open(sql, resultado, 1, 1, pgWordSearch);
}

// The form is the owner and `pai` only the visual container, so the label lives as long as the
// form and callers need not free it.
TLabel* Rotulo(TForm& f, TWinControl* pai, const QString& texto, int x, int y)
{
    auto* l = new TLabel(&f);
    l->Parent(pai);
    l->Caption(texto);
    l->SetBounds(x, y, 90, 14);
    return l;
}

// The component name is built from the field name, for example "dbt_VALOR_CTE", so a field may be
// shown this way only once per form.
TDBText* Valor(TForm& f, TWinControl* pai, TDataSource* fonte, const char* campo, int x, int y)
{
    auto* t = new TDBText(&f);
    t->Name(QStringLiteral("dbt_") + QLatin1String(campo));
    t->Parent(pai);
    t->DataSource(fonte);
    t->DataField(QLatin1String(campo));
    t->SetBounds(x, y, 120, 14);
    return t;
}

// Only an invoice still open may take or give back a bulletin.
bool NotaAberta(const QString& situacao) { return situacao.isEmpty() || !QStringLiteral("CFR").contains(situacao.left(1)); }

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::SetsolicitarBoletimOcorrencia(double Value) { FsolicitarBoletimOcorrencia = Value; }

// Builds at run time the controls of this area and wires their events. The containers PnRecepcao,
// GroupBox6 and gbCartaFrete, and the buttons b_NF_Origem, SpeedButton8 and SpeedButton9, are used
// directly, so they must exist before this is called.
void TF_Nota_Entrada_Detalhe_Novo::CriaAreaBoletins()
{
    b_NF_Origem->OnClick = [this](TObject* s) { b_NF_OrigemClick(s); };
    // The product reception: its code, typed or picked.
    Rotulo(*this, PnRecepcao, QString::fromUtf8("Recepção Produto"), 4, 2);
    DBEdit16 = new TDBEdit(this);
    DBEdit16->Name(QStringLiteral("DBEdit16"));
    DBEdit16->Parent(PnRecepcao);
    DBEdit16->DataSource(&DS_Nota_Entrada);
    DBEdit16->DataField(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    DBEdit16->SetBounds(4, 20, 70, 21);
    DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
    // The key goes through the button's Click, so keyboard and mouse follow one path. SpeedButton7
    // is created only after this handler is assigned, which works because the pointer is read when
    // the key is pressed.
    DBEdit16->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == 114) SpeedButton7->Click();
    };
    SpeedButton7 = new TSpeedButton(this);
    SpeedButton7->Name(QStringLiteral("SpeedButton7"));
    SpeedButton7->Parent(PnRecepcao);
    SpeedButton7->Caption(QStringLiteral("..."));
    SpeedButton7->SetBounds(76, 19, 24, 22);
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton5 = new TSpeedButton(this);
    SpeedButton5->Name(QStringLiteral("SpeedButton5"));
    SpeedButton5->Parent(PnRecepcao);
    SpeedButton5->Visible(false);
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton7Click(s); };

    // Only the text is set here. Whoever opens the query must first give it the invoice key, and
    // gets a row when at least one returned item matches.
    Q_ItemPedidoBO.Name(QStringLiteral("Q_ItemPedidoBO"));
    Q_ItemPedidoBO.SQL.Text(NotaEntradaDetalheSQL::ItemPedidoBO());
    // The bulletins: their buttons, grid and pop-up.
    DS_BO.DataSet(&Q_BO);
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    PopupMenu10 = new TPopupMenu(this);
    PopupMenu10->Name(QStringLiteral("PopupMenu10"));
    CriaItemMenu(*this, PopupMenu10, QStringLiteral("AdicionaBO"), QStringLiteral("Adiciona"), QStringLiteral("Ins"))->OnClick = [this](TObject* s) {
        SpeedButton8Click(s);
    };
    // A bulletin is only linked or unlinked from this grid, so "Modifica" stays hidden and has no
    // handler.
    CriaItemMenu(*this, PopupMenu10, QStringLiteral("ModificaBO"), QStringLiteral("Modifica"), QStringLiteral("Alt+Enter"))->Visible(false);
    CriaItemMenu(*this, PopupMenu10, QStringLiteral("ExcluiBO"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"))->OnClick = [this](TObject* s) {
        SpeedButton9Click(s);
    };
    view_BoletimOcorrencia = new TDBGrid(this);
    view_BoletimOcorrencia->Name(QStringLiteral("view_BoletimOcorrencia"));
    view_BoletimOcorrencia->Parent(GroupBox6);
    // The 64 pixels on the left are kept free of the grid, and the subtractions leave 4 pixels on
    // the right and at the bottom: in a group 400 wide the grid is 332 wide and ends at 396. The
    // size is taken from the group once, at this moment.
    view_BoletimOcorrencia->SetBounds(64, 14, GroupBox6->Width() - 68, GroupBox6->Height() - 18);
    view_BoletimOcorrencia->DataSource(&DS_BO);
    view_BoletimOcorrencia->ReadOnly(true);
    view_BoletimOcorrencia->PopupMenu(PopupMenu10);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), QStringLiteral("B.O."), 50);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("DATA"), QStringLiteral("Data"), 70);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), 60);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("DESC_RECEPCAO_FISICA"), QString::fromUtf8("Recepção Física"), 60)->Visible(false);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("NF"), QStringLiteral("N.F."), 60);
    view_BoletimOcorrencia->Columns.Add(QStringLiteral("TIPO_DEVOLUCAO"), QString::fromUtf8("Tipo Devolução"), 80);

    // The freight letter's summary.
    DS_CartaFrete.DataSet(&Q_CartaFrete);
    // The formats are set after opening because they are applied to the query's fields, which are
    // looked up in the opened result.
    Q_CartaFrete.AfterOpen = [this](TDataSet* d) { Q_CartaFreteAfterOpen(d); };
    // One table drives both the label and the value, so a new line of the summary is one more
    // entry here. Each `campo` must be a column of Q_CartaFrete.
    const struct {
        const char* campo;
        const char* rotulo;
    } carta[] = {{"CHAVE_CTE", "Chave CTe"},         {"NUMERO_CTE", "Número CTe"},         {"VALOR_CTE", "Valor CTe"},
                 {"CHAVE_CARTA_FRETE", "Chave Carta Frete"}, {"NUMERO_CARTA_FRETE", "Carta Frete"}, {"VALOR_CARTA_FRETE", "Vlr Carta Frete"},
                 {"EMPRESA_CTE", "Empresa"}};
    // Rows are 14 pixels apart from 16 down, so the seventh starts at 100. A label covers 4 to 94
    // across and its value starts at 96, which keeps them from overlapping.
    int y = 16;
    for (const auto& c : carta) {
        Rotulo(*this, gbCartaFrete, QString::fromUtf8(c.rotulo), 4, y);
        Valor(*this, gbCartaFrete, &DS_CartaFrete, c.campo, 96, y);
        y += 14;
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen(TDataSet*)
{
    // FindField is used so that a column absent from the result is skipped rather than raising an
    // error. The mask always shows one integer digit and two decimals: 0 appears as 0.00.
    for (const char* c : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
        if (TField* f = Q_CartaFrete.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("##,###,##0.00"));
}

// ---- origin invoice ----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TObject*)
{
    using namespace NotaEntradaDetalheSQL;
    FocaSeVisivel(dbNFOrigem);
    // The field DBEdit1 is bound to decides whether the invoice's partner is a customer or a
    // supplier. Rebinding that edit changes which list is shown here and which code is filled in.
    const bool cliente = DBEdit1->DataField().compare(QLatin1String("CODIGO_CLIENTE"), Qt::CaseInsensitive) == 0;
    const Variant parceiro = Campo(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").Value();
    // With no partner yet, the list covers all partners of the company and the chosen invoice
    // supplies one. The same flag must drive both the SQL text and the bound values, or a
    // parameter is missing or left over.
    const bool comParceiro = !parceiro.IsNullOrEmpty();
    std::vector<std::pair<QString, Variant>> valores{{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").Value()}};
    if (comParceiro) valores.emplace_back(QStringLiteral("parceiro"), parceiro);
    const Variant escolhida = Pesquisa5(NotasOrigem(cliente, comParceiro, false), 5, valores);
    if (escolhida.IsNullOrEmpty()) return;
    // The search returns only the invoice key, so the same query runs again, narrowed to that key,
    // to read the number, the series and the partner. An empty result leaves the record untouched.
    TListaValoresSql filtro{{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").Value()}, {QStringLiteral("chave"), escolhida}};
    if (comParceiro) filtro.emplace_back(QStringLiteral("parceiro"), parceiro);
    auto origem = Consulta(NotasOrigem(cliente, comParceiro, true), filtro);
    if (origem->IsEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("NOTA_COMPLEMENTO").Value(origem->FieldByName(QString::fromUtf8("N° NF")).Value());
    Campo("SERIE_COMPLEMENTO").Value(origem->FieldByName(QString::fromUtf8("Série")).Value());
    if (cliente) {
        // BuscaValor receives the tables, the column wanted, the key column, the join condition
        // and the key value. The code thus comes from the customer joined to the origin invoice.
        Campo("CODIGO_CLIENTE").Value(BuscaValor(QStringLiteral("NORVA_MAT.NOTA_ENTRADA N, NORVA_FIN.CLIENTE C"), QStringLiteral("C.CODIGO_CLIENTE"),
                                                 QStringLiteral("N.SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
                                                 escolhida));
    } else {
        Campo("CODIGO_FORNECEDOR").Value(BuscaValor(QStringLiteral("NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.FORNECEDOR F"), QStringLiteral("F.CODIGO_FORNECEDOR"),
                                                    QStringLiteral("N.SEQUENCIAL_NOTA_ENTRADA"),
                                                    QStringLiteral("N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"), escolhida));
        // An origin of a customer only gives that customer's code.
        Campo("CODIGO_FORNECEDOR").Value(origem->FieldByName(QStringLiteral("Fornecedor")).Value());
    }
    // Setting the field from code does not make the user leave the edit, so its exit handler is
    // called by hand to do whatever a typed code would trigger.
    DBEdit1Exit(DBEdit1);
}

// ---- product reception -------------------------------------------------------------------------------

namespace {
// Receptions are stored by entity while the invoice holds a supplier code. Both the list and the
// check translate through here, so they compare the same value.
Variant EntidadeFornecedor(const Variant& fornecedor)
{
    return BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor);
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(TObject*)
{
    // The list is limited to the entity of the supplier already on the invoice, so the supplier
    // has to be filled in before a reception can be found.
    const Variant escolhida = Pesquisa5(NotaEntradaDetalheSQL::RecepcoesDisponiveis(), 1,
                                        {{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").Value()},
                                         {QStringLiteral("id_entidade"), EntidadeFornecedor(Campo("CODIGO_FORNECEDOR").Value())}});
    if (escolhida.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("ID_RECEPCAO_PRODUTO").Value(escolhida);
    // A picked code goes through the same check as a typed one, which also catches a reception
    // that was taken while the list was open.
    DBEdit16Exit(DBEdit16);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(TObject*)
{
    TField& recepcao = Campo("ID_RECEPCAO_PRODUTO");
    // The reception is optional, so an empty field is accepted without a query.
    if (recepcao.IsNull() || recepcao.AsString().trimmed().isEmpty()) return;
    // A new invoice, or one whose reception changed, may not take a reception another invoice names.
    const Variant gravada = recepcao.OldValue();
    // The unchanged case must be left out because this invoice itself already names the reception
    // in the table. With 50 saved and 50 in the field `livre` is false; with 50 saved and 60
    // typed, or nothing saved, it is true.
    const bool livre = Inserindo() || (Editando() && (gravada.IsNullOrEmpty() || gravada.ToString() != recepcao.AsString()));
    auto q = Consulta(NotaEntradaDetalheSQL::RecepcaoValida(livre), {{"id_recepcao_produto", recepcao.Value()},
                                                                     {"id_entidade", EntidadeFornecedor(Campo("CODIGO_FORNECEDOR").Value())},
                                                                     {"codigo_empresa", Campo("CODIGO_EMPRESA").Value()}});
    if (!q->IsEmpty()) return;
    // Cleared before the refusal, so the rejected code is already out of the record when the
    // message appears, even if Recusa leaves by an exception.
    recepcao.Clear();
    Recusa(QString::fromUtf8("Recepção do Produto não informada no Sistema!"), mtWarning, DBEdit16);
}

// ---- occurrence bulletins ----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(double BO, bool Adiciona)
{
    // The value query joins the items, so a bulletin without items gives no row and the invoice
    // keeps its customer and totals.
    auto q = Consulta(NotaEntradaDetalheSQL::ValorBoletim(), {{"id_boletim_ocorrencia_dev", Variant(BO)}});
    if (q->IsEmpty()) return;
    q->First();
    // Only the first row is read. With several outgoing invoices for the order each row repeats
    // the full bulletin value, and adding them would count it twice.
    const double valor = q->FieldByName(QStringLiteral("VALOR")).AsFloat();
    if (!EmEdicao(MainTable)) MainTable->Edit();
    TField& produtos = Campo("TOTAL_PRODUTOS");
    if (!Adiciona) {
        // The value is worked out again from the bulletin, not remembered from when it was added:
        // 500.00 less a bulletin of 120.00 leaves 380.00. Customer and issue date are not taken
        // back.
        produtos.AsFloat(produtos.AsFloat() - valor);
    } else if (Q_BO.Active() && !Q_BO.IsEmpty()) {
        // Q_BO must still show the bulletins from before this one, so callers reopen it only
        // afterwards. The first bulletin replaces the total and later ones add to it: a typed
        // 80.00 becomes 120.00 with a first bulletin of 120.00, then 170.00 with a second of
        // 50.00.
        produtos.AsFloat(produtos.AsFloat() + valor);
    } else {
        // The first bulletin gives the invoice its customer (and a date when it has none).
        Campo("CODIGO_CLIENTE").Value(q->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        // The customer was set from code, so its exit handler has to be run explicitly.
        DBEdit1Exit(DBEdit1);
        if (Campo("DATA_EMISSAO").IsNull()) Campo("DATA_EMISSAO").AsDateTime(DataServidor().DatePart());
        produtos.AsFloat(valor);
    }
    // The total is made equal to the products here. When a bulletin is added, SpeedButton8Click
    // calls Valor_Total afterwards.
    Campo("VALOR_TOTAL").AsFloat(produtos.AsFloat());
}

namespace {
// A card-paid sales order's return is refunded: the rule shows "Reembolso" and cannot change.
void RegraCartao(TF_Nota_Entrada_Detalhe_Novo& w, const Variant& chave)
{
    if (!w.GRB_RegraFinanceira->Visible()) return;
    // The control is unlocked before the check, so its state follows the bulletins linked now:
    // once the last card-paid one is removed, the user can choose again. The rule already stored
    // in the field is not reset.
    w.cxDB_RegraFinanceira->Enabled(true);
    w.cxDB_RegraFinanceira->ReadOnly(false);
    if (!w.PossuiBoletimPedidoCartao(chave.ToDouble())) return;
    if (!EmEdicao(w.MainTable)) w.MainTable->Edit();
    // The field holds what is saved and ItemIndex what is shown. Both are set, and before the
    // lock, so that they agree.
    w.MainTable->FieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).AsString(QStringLiteral("R"));
    w.cxDB_RegraFinanceira->ItemIndex(0);
    w.cxDB_RegraFinanceira->ReadOnly(true);
    w.cxDB_RegraFinanceira->Enabled(false);
}

// A bulletin's link or unlink: `passo` run, and any failure of it undone by `desfaz` with its
// message (none for a refusal: the step that refused has told the user why).
template <class Passo, class Desfaz>
void DesfazSeFalhar(Passo&& passo, Desfaz&& desfaz)
{
    // The order of the handlers matters: the specific EAbort has to come ahead of Exception for
    // its empty message to be used. The failure is not thrown again, so the caller continues after
    // this call. An exception raised by `desfaz` itself is not caught here.
    try {
        passo();
    } catch (const EAbort&) {
        desfaz(QString());
    } catch (const Exception& e) {
        desfaz(e.Message());
    } catch (const std::exception& e) {
        desfaz(QString::fromUtf8(e.what()));
    }
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject*)
{
    using namespace NotaEntradaDetalheSQL;
    // Whatever the button's state (the menu's "Adiciona" comes here too); a closed, cancelled
    // or refused invoice is read only and never takes a bulletin.
    if (!NotaAberta(Situacao())) return;
    // CGC_CLIENTE is bound only if the dataset has that field. Otherwise Null is passed, and the
    // list holds just the bulletins of the invoice's own customer.
    const Variant bo = Pesquisa5(BoletinsDisponiveis(), 1,
                                 {{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").Value()},
                                  {QStringLiteral("codigo_cliente"), Campo("CODIGO_CLIENTE").Value()},
                                  {QStringLiteral("cgc_cliente"), MainTable->FindField(QStringLiteral("CGC_CLIENTE"))
                                                                      ? Campo("CGC_CLIENTE").Value()
                                                                      : Variant(Null)}});
    // A cancelled search skips the link, but the recalculation below still runs.
    if (!bo.IsNullOrEmpty()) {
        // The value typed in "Valor Produtos" is taken before the bulletin's.
        if (DBEdit7->Focused()) FocaSeVisivel(DBEdit29);
        // Checked before anything is changed, so a refused bulletin needs no undoing. This return
        // also skips the recalculation at the end.
        if (Consulta(ItensBoletim(), {{"id_boletim_ocorrencia_dev", bo}})->IsEmpty()) {
            MessageDlg(QString::fromUtf8("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "), mtWarning, mbOK);
            return;
        }
        if (!EmEdicao(MainTable)) MainTable->Edit();
        // The values before the link: a failed link gives them back (the customer and the date
        // the first bulletin brought stay, as the user sees them).
        const Variant produtosAntes = Campo("TOTAL_PRODUTOS").Value(), totalAntes = Campo("VALOR_TOTAL").Value();
        const double marca = v_atualiza_boletim ? 1 : 0;
        // Runs whichever step failed, so it cannot assume the link was made. The bulletin is
        // released first, then the totals go back and Q_BO is reopened to show what is stored, and
        // the message comes last. With 300.00 before and a bulletin of 120.00, a failed link takes
        // the products from 420.00 back to 300.00.
        const auto desfaz = [&](const QString& motivo) {
            Executa(DesvinculaBoletim(), {{"marca", Variant(marca)}, {"id_boletim_ocorrencia_dev", bo}});
            // The step may already have saved the invoice, in which case the dataset has left edit
            // mode and must enter it again before the totals can be written.
            if (!EmEdicao(MainTable)) MainTable->Edit();
            Campo("TOTAL_PRODUTOS").Value(produtosAntes);
            Campo("VALOR_TOTAL").Value(totalAntes);
            AbreComChave(Q_BO);
            MessageDlg(QString::fromUtf8("Problemas ao adicionar o B.O.! ") + motivo, mtError, mbOK);
        };
        DesfazSeFalhar(
            [&] {
                // Taken before Q_BO is reopened, as the answer changes once the bulletin is
                // linked. PreencherDados makes the same test on its own.
                const bool primeiro = !Q_BO.Active() || Q_BO.IsEmpty();
                PreencherDados(bo.ToDouble(), true);
                if (primeiro) {
                    // The first bulletin is linked only after the invoice is saved, so the key
                    // written to the bulletin belongs to a stored invoice. Saving ends the edit,
                    // which is then resumed for the values that follow.
                    Grava();
                    if (!EmEdicao(MainTable)) MainTable->Edit();
                }
                // Chave() is read here, after any save, and not earlier in the method.
                Executa(VinculaBoletim(), {{"sequencial_nota_entrada", Chave()}, {"marca", Variant(marca)}, {"id_boletim_ocorrencia_dev", bo}});
                AbreComChave(Q_BO);
            },
            desfaz);
    }
    // The invoice's values from its items, its total and weights, and its items again.
    AtualizaValorNota();
    // The total follows the values AtualizaValorNota has just taken from the items, so the order
    // of the two calls matters. These steps also run after a link that failed and was undone.
    Valor_Total(nullptr);
    PesoNota();
    AbreItensEntrada();
    // Comes after the link, because the card rule depends on the bulletins the invoice has by now.
    RegraCartao(*this, Chave());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject*)
{
    using namespace NotaEntradaDetalheSQL;
    // Unlike adding, removing respects the button's state, and the menu's "Exclui" comes through
    // the same test. The query must be open with a row, since the bulletin to remove is its
    // current one.
    if (!SpeedButton9->Enabled() || !NotaAberta(Situacao()) || !Q_BO.Active() || Q_BO.IsEmpty()) return;
    // Copied now because Q_BO is reopened later, and both the unlink and its undo need the
    // original code.
    const Variant bo = Q_BO.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value();
    const double marca = v_atualiza_boletim ? 1 : 0;
    // A failed unlink gives the bulletin back to the invoice; the values stay as they are.
    const auto desfaz = [&](const QString& motivo) {
        Executa(VinculaBoletim(), {{"sequencial_nota_entrada", Chave()}, {"marca", Variant(marca)}, {"id_boletim_ocorrencia_dev", bo}});
        AbreComChave(Q_BO);
        MessageDlg(QString::fromUtf8("Problemas ao excluir o B.O.! ") + motivo, mtError, mbOK);
    };
    DesfazSeFalhar(
        [&] {
            // Answering no leaves the link and the values alone, but the grid and the card rule
            // are still refreshed. The question is inside the guarded step, so a failure in that
            // refresh also runs the undo, which simply links the bulletin again.
            if (MessageDlg(QStringLiteral("Deseja excluir o registro selecionado?"), mtConfirmation, mbYesNo) == mrYes) {
                Executa(DesvinculaBoletim(), {{"marca", Variant(marca)}, {"id_boletim_ocorrencia_dev", bo}});
                // Unlinking does not touch the bulletin's items, so its value can still be
                // computed afterwards. The subtraction comes second, so a failed unlink leaves the
                // totals unreduced.
                PreencherDados(bo.ToDouble(), false);
            }
            AbreComChave(Q_BO);
            // Runs after the unlink, so that removing the last card-paid bulletin frees the rule
            // at once.
            RegraCartao(*this, Chave());
        },
        desfaz);
}

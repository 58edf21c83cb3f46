// The Romaneio tab: a load list is assembled from shipped orders that are on no load list
// yet, put in delivery order, given its header and stored for billing. A new load list
// reaches the database only when stored; on an existing one every add and remove is
// written at once, the header and the delivery positions when stored.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include <QtWidgets/QComboBox>
#include <memory>

namespace monta_romaneio {

// The same text is the key of the first row of Q_RomaneiosNaoFaturados, where the SQL spells it
// out as 'Novo'. RomaneioNovo compares edtRomaneio with this constant, so the two spellings must
// change together.
const QString kNovo = QStringLiteral("Novo");
// The system's menu colour (clMenu), the colour of a control that cannot be edited here.
constexpr TColor kCorMenu = static_cast<TColor>(0xFF000004);


// The type is given before the value is cleared, so the parameter goes out as a NULL of a declared
// type even though no value was ever assigned to it.
void NuloTipado(TParam& p, TFieldType tipo)
{
    p.DataType(tipo);
    p.Clear();
}

// A text parameter that stores NULL for an empty text.
void TextoOuNulo(TParam& p, const TDataSet& ds, const QString& campo)
{
    const QString t = TextoCampo(ds, campo);
    if (t.isEmpty())
        NuloTipado(p, ftString);
    else
        p.AsString(t);
}

// A number parameter from a column; NULL when the column is empty.
void NumeroOuNulo(TParam& p, const TDataSet& ds, const QString& campo)
{
    // A column the dataset does not have counts as empty too, and so does a text of blanks only. A
    // zero is a value and is stored as 0, not as NULL.
    const TField* f = ds.FindField(campo);
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        NuloTipado(p, ftFloat);
    else
        p.AsFloat(f->AsFloat());
}

// A date-time parameter from a column; NULL when the column is empty.
void DataOuNula(TParam& p, const TDataSet& ds, const QString& campo)
{
    // FindField gives null for a missing column, which is then stored as NULL like an empty one,
    // so a dataset without the column does not stop the statement.
    const TField* f = ds.FindField(campo);
    if (!f || f->IsNull())
        NuloTipado(p, ftDateTime);
    else
        p.AsDateTime(f->AsDateTime());
}

// The columns of an order on this tab: the available orders and those of a load list.
void DefineColunasPedido(TFieldDefs& defs)
{
    // The names are the aliases that ColunasPedidoRomaneio selects, because rows of both order
    // queries are copied into a table with these columns. A column added to one place belongs in
    // the other as well. NOME_CLIENTE is 60 wide here and cut to 60 characters in the SQL.
    defs.Clear();
    defs.Add(QStringLiteral("SELECIONA"), ftInteger);
    defs.Add(QStringLiteral("CODIGO_EMPRESA"), ftFloat);
    defs.Add(QStringLiteral("SEQUENCIAL_PEDIDO"), ftFloat);
    defs.Add(QStringLiteral("NUMERO_PEDIDO"), ftFloat);
    defs.Add(QStringLiteral("DATA_EMISSAO"), ftDateTime);
    defs.Add(QStringLiteral("DATA_ENTREGA"), ftDateTime);
    defs.Add(QStringLiteral("CODIGO_CLIENTE"), ftFloat);
    defs.Add(QStringLiteral("CODIGO_MODALIDADE_FRETE"), ftFloat);
    defs.Add(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), ftFloat);
    defs.Add(QStringLiteral("ORDEM_CARREGAMENTO"), ftFloat);
    defs.Add(QStringLiteral("PESO_TOTAL_PEDIDO"), ftFloat);
    defs.Add(QStringLiteral("VALOR_TOTAL"), ftFloat);
    defs.Add(QStringLiteral("NOME_CLIENTE"), ftString, 60);
    defs.Add(QStringLiteral("LOCAL_ENTREGA"), ftString, 200);
    defs.Add(QStringLiteral("CIDADE"), ftString, 60);
    defs.Add(QStringLiteral("BAIRRO"), ftString, 60);
    defs.Add(QStringLiteral("COMPOSICAO"), ftString, 1);
    defs.Add(QStringLiteral("QTDE_MARCHANT"), ftFloat);
    defs.Add(QStringLiteral("QUANTIA_ITENS"), ftFloat);
    defs.Add(QStringLiteral("COUNT_EXPEDIDO"), ftFloat);
}

// Columns of the one header row kept in memory. The codes and dates are what gets stored;
// RAZAO_SOCIAL, the names of driver and deliverers and VEICULO_DESCRICAO are only there to be
// shown, and come from the joins of Q_BuscaRomaneio. GravaCabecalhoRomaneio and
// AtualizaRomaneioGravado find the fields by these names, in part built from their parameter
// names.
void DefineColunasCabecalho(TFieldDefs& defs)
{
    defs.Clear();
    for (const char* n : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_OBJETO_CUSTO",
                          "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                          "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "EXPEDIDO", "ID_CTE_PEDIDO", "CAPACIDADE_CARGA"})
        defs.Add(QString::fromLatin1(n), ftFloat);
    for (const char* n : {"DATA", "DATA_SAIDA", "HORARIO_LACRE"}) defs.Add(QString::fromLatin1(n), ftDateTime);
    defs.Add(QStringLiteral("USUARIO_VISTO"), ftString, 30);
    defs.Add(QStringLiteral("FRETE"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_LACRE"), ftString, 60);
    defs.Add(QStringLiteral("OBSERVACOES"), ftString, 4000);
    defs.Add(QStringLiteral("PLACA_VEICULO"), ftString, 8);
    defs.Add(QStringLiteral("UF_PLACA"), ftString, 2);
    defs.Add(QStringLiteral("RAZAO_SOCIAL"), ftString, 60);
    defs.Add(QStringLiteral("MOTORISTA_NOME"), ftString, 60);
    defs.Add(QStringLiteral("ENTREGADOR_NOME"), ftString, 60);
    defs.Add(QStringLiteral("ENTREGADOR_NOME2"), ftString, 60);
    defs.Add(QStringLiteral("VEICULO_DESCRICAO"), ftString, 100);
}

// The columns of an order that the available orders and a load list's orders share; the
// weight is the one place where they differ. City and district are the client's entity's,
// the city found by the entity's postal code.
QString ColunasPedidoRomaneio(const QString& peso)
{
    // The text stops after the joins, so each caller appends its own WHERE. The item totals are an
    // inner join: an order without items never appears, while a missing entity, postal code,
    // delivery place or representative only leaves blanks. Weight per item: 10 units of 2.5 kg
    // count 25, but 24.8 if a weight of 24.8 was recorded. Value is rounded to two decimals per
    // item before the sum. The argument replaces %1 as SQL text, so it must be an expression and
    // never user input.
    return QStringLiteral(
               "SELECT 0 SELECIONA, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
               "       P.CODIGO_CLIENTE, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, P.ORDEM_CARREGAMENTO,\n"
               "       %1 PESO_TOTAL_PEDIDO, IT.VALOR_TOTAL,\n"
               "       SUBSTR(NORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
               "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"
               "            THEN C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE || '/' || C.UF\n"
               "            ELSE LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE || '/' || LE.UF END LOCAL_ENTREGA,\n"
               "       CI.DESCRICAO CIDADE, EN.BAIRRO, TC.COMPOSICAO,\n"
               "       (SELECT COUNT(*)\n"
               "          FROM NORVA_VEN.PEDIDO P2\n"
               "          JOIN NORVA_FIN.REPRESENTANTE R2 ON R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE\n"
               "          JOIN NORVA_FIN.TIPO_COMISSAO TC2 ON TC2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO\n"
               "         WHERE P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
               "           AND P2.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
               "           AND P2.DATA_EMISSAO = P.DATA_EMISSAO\n"
               "           AND P2.SITUACAO <> 'C'\n"
               "           AND P2.SEQUENCIAL_ROMANEIO IS NULL\n"
               "           AND R2.ID_ENTIDADE = C.ID_ENTIDADE\n"
               "           AND TC2.COMPOSICAO = 'R') QTDE_MARCHANT,\n"
               "       IT.QUANTIA_ITENS, IT.COUNT_EXPEDIDO\n"
               "  FROM NORVA_VEN.PEDIDO P\n"
               "  JOIN (SELECT I.SEQUENCIAL_PEDIDO,\n"
               "               SUM(CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
               "                        WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
               "                        ELSE I.QUANTIDADE END) PESO_TOTAL_PEDIDO,\n"
               "               SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'\n"
               "                              THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
               "                                        ELSE I.QUANTIDADE * PR.PESO_LIQUIDO END\n"
               "                              WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
               "                              THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO\n"
               "                                        ELSE I.QUANTIDADE END\n"
               "                              ELSE CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
               "                                        ELSE I.QUANTIDADE END END * I.VALOR_UNITARIO, 2)) VALOR_TOTAL,\n"
               "               COUNT(*) QUANTIA_ITENS,\n"
               "               SUM(CASE WHEN I.EXPEDIDO = 1 THEN 1 ELSE 0 END) COUNT_EXPEDIDO\n"
               "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
               "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "         GROUP BY I.SEQUENCIAL_PEDIDO) IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
               "  LEFT JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE\n"
               "  LEFT JOIN NORVA_FIN.CEP CP ON CP.CEP = EN.CEP\n"
               "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE\n"
               "  LEFT JOIN NORVA_VEN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
               "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
               "  LEFT JOIN NORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n")
        .arg(peso);
}

// The statement that places one order on a load list; nothing locks the order between
// listing and storing, so one placed meanwhile by another user is taken over.
QString SqlVinculaPedido()
{
    // Shared by btnAdicionarClick, which writes at once on an existing load list, and
    // VinculaPedidosRomaneio, which writes when the list is stored. Both bind the same five
    // parameters by name, so renaming one here means changing both.
    return QStringLiteral(
        "update /*PRG# 0231*/ norva_ven.pedido set\n"
        "       sequencial_romaneio = :sequencial_romaneio,\n"
        "       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,\n"
        "       data_inclusao_romaneio = :data_inclusao_romaneio,\n"
        "       ordem_carregamento = :ordem_carregamento\n"
        " where sequencial_pedido = :sequencial_pedido");
}

} // namespace monta_romaneio

using monta_romaneio::kNovo;

// ---------------------------------------------------------------- construction

void TF_Faturamento::CriaMontaRomaneio()
{
    // The controls are looked up first because the rest of the method, and the event handlers it
    // connects, work through these pointers. After them come the memory tables, the queries with
    // their parameter events, the data sources, and the button events last.
    lblNumeroRomaneio = Find<TLabel>(QStringLiteral("lblNumeroRomaneio"));
    ComboRomaneio = Find<TcxLookupComboBox>(QStringLiteral("ComboRomaneio"));
    btnAdicionar = Find<TcxButton>(QStringLiteral("btnAdicionar"));
    btnRemover = Find<TcxButton>(QStringLiteral("btnRemover"));
    btnOrdemUp = Find<TcxButton>(QStringLiteral("btnOrdemUp"));
    btnOrdemDown = Find<TcxButton>(QStringLiteral("btnOrdemDown"));
    btnGravaRomaneio = Find<TcxButton>(QStringLiteral("btnGravaRomaneio"));
    btnCancelaRomaneio = Find<TcxButton>(QStringLiteral("btnCancelaRomaneio"));
    viewPedidosExpedidosSEQUENCIAL_PEDIDO = Find<TcxGridColumn>(QStringLiteral("viewPedidosExpedidosSEQUENCIAL_PEDIDO"));
    viewPedidosExpedidosCOMPOSICAO = Find<TcxGridColumn>(QStringLiteral("viewPedidosExpedidosCOMPOSICAO"));
    viewPedidosExpedidosQTDE_MARCHANT = Find<TcxGridColumn>(QStringLiteral("viewPedidosExpedidosQTDE_MARCHANT"));
    viewRomaneioORDEM_CARREGAMENTO = Find<TcxGridColumn>(QStringLiteral("viewRomaneioORDEM_CARREGAMENTO"));
    deDataRomaneio = Find<TcxDBDateEdit>(QStringLiteral("deDataRomaneio"));
    dblkModalidadeFrete = Find<TDBLookupComboBox>(QStringLiteral("dblkModalidadeFrete"));
    deDataSaida = Find<TcxDBDateEdit>(QStringLiteral("deDataSaida"));
    dbeLacre = Find<TDBEdit>(QStringLiteral("dbeLacre"));
    teHorarioLacre = Find<TcxDBTimeEdit>(QStringLiteral("teHorarioLacre"));
    mmObservacoes = Find<TDBMemo>(QStringLiteral("mmObservacoes"));

    // ---- memory tables
    Q_Pedido_RomaneioTMP.Name(QStringLiteral("Q_Pedido_RomaneioTMP"));
    // The columns have to be defined before the table is first opened, which happens in
    // CarregaRomaneioSelecionado or in btnAdicionarClick.
    monta_romaneio::DefineColunasPedido(Q_Pedido_RomaneioTMP.FieldDefs);
    Q_RomaneioTMP.Name(QStringLiteral("Q_RomaneioTMP"));
    monta_romaneio::DefineColunasCabecalho(Q_RomaneioTMP.FieldDefs);
    DS_RomaneioTMP.DataSet(&Q_RomaneioTMP);
    // Runs during the Append of btnAdicionarClick, before that method fills its own fields, so it
    // can supply a default freight modality that the method does not set.
    Q_RomaneioTMP.OnNewRecord = [this](TDataSet* d) { Q_RomaneioTMPNewRecord(d); };
    Q_RomaneioTMP.AfterEdit = [this](TDataSet* d) { Q_RomaneioTMPAfterEdit(d); };
    // The grid shows the orders by position, whatever their place in the memory table. That is why
    // MoveOrdem only has to exchange two numbers to make a row move on the screen.
    viewRomaneioORDEM_CARREGAMENTO->SortOrder(soAscending);

    // ---- the available orders: shipped, approved, every item shipped, on no load list
    Q_PedidosExpedidos.Name(QStringLiteral("Q_PedidosExpedidos"));
    // Changes to these rows stay in the client's cache, and none of the routines below applies
    // them to the database. Orders change only through the explicit updates.
    Q_PedidosExpedidos.CachedUpdates(true);
    // The count comparison is what keeps partly shipped orders out: with 5 items of which 4 are
    // shipped, 5 = 4 fails and the order is not offered. The FILTRO_ADICIONADOS marker is an
    // ordinary SQL comment until CarregaPedidosExpedidos puts a condition in its place, so the
    // statement is valid with or without it.
    Q_PedidosExpedidos.SQL.Text(monta_romaneio::ColunasPedidoRomaneio(QStringLiteral("IT.PESO_TOTAL_PEDIDO")) +
                                QStringLiteral(" WHERE P.SITUACAO = 'A'\n"
                                               "   AND P.EXPEDIDO = 1\n"
                                               "   AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
                                               "   AND IT.QUANTIA_ITENS = IT.COUNT_EXPEDIDO\n"
                                               "   /*FILTRO_ADICIONADOS*/\n"
                                               " order by P.sequencial_pedido desc"));

    // ---- an existing load list: its header and its orders
    Q_BuscaRomaneio.Name(QStringLiteral("Q_BuscaRomaneio"));
    // A company of 0 switches the company condition off. The outer joins keep the header even when
    // it has no carrier, driver or deliverer yet; with inner joins such a load list would open
    // without a header.
    Q_BuscaRomaneio.SQL.Text(QStringLiteral(
        "SELECT R.*, T.RAZAO_SOCIAL, M.NOME MOTORISTA_NOME, E1.NOME ENTREGADOR_NOME, E2.NOME ENTREGADOR_NOME2,\n"
        "       SUBSTR(NORVA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO\n"
        "  FROM NORVA_VEN.ROMANEIO R\n"
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN NORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
        "  LEFT JOIN NORVA_RH.FUNCIONARIO E1 ON E1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
        "  LEFT JOIN NORVA_RH.FUNCIONARIO E2 ON E2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
        " WHERE (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
        "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    // The parameters are filled by this event, so a caller only closes and opens the query. The
    // event for the orders query below copies its values from this one.
    Q_BuscaRomaneio.BeforeOpen = [this](TDataSet* d) { Q_BuscaRomaneioBeforeOpen(d); };
    Q_BuscaPedidosRomaneio.Name(QStringLiteral("Q_BuscaPedidosRomaneio"));
    // Here the weight is asked of a database function instead of being summed from the items. Rows
    // arrive by delivery position, so the memory table is filled in that sequence and a later
    // renumbering keeps it.
    Q_BuscaPedidosRomaneio.SQL.Text(
        monta_romaneio::ColunasPedidoRomaneio(QStringLiteral("NORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)")) +
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                       "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
                       " ORDER BY P.ORDEM_CARREGAMENTO"));
    Q_BuscaPedidosRomaneio.BeforeOpen = [this](TDataSet* d) { Q_BuscaPedidosRomaneioBeforeOpen(d); };

    // ---- load lists offered: "Novo", then those not billed yet
    Q_RomaneiosNaoFaturados.Name(QStringLiteral("Q_RomaneiosNaoFaturados"));
    // Orders are counted under the master load list when there is one: if 101 and 102 have master
    // 100 and hold 3 and 2 orders, row 100 shows 5. A list is offered while fewer orders are
    // billed than are active, so 4 of 5 stays and 5 of 5 goes. A list with a returned invoice is
    // left out. The number is turned into text to share a column with 'Novo', and ORDEM keeps that
    // row on top.
    Q_RomaneiosNaoFaturados.SQL.Text(QStringLiteral(
        "SELECT SEQUENCIAL_ROMANEIO, DATA_ROMANEIO, PEDIDOS, OBSERVACOES, CODIGO_EMPRESA\n"
        "  FROM (SELECT 'Novo' SEQUENCIAL_ROMANEIO, NULL DATA_ROMANEIO, NULL PEDIDOS, NULL OBSERVACOES,\n"
        "               NULL CODIGO_EMPRESA, 1 ORDEM\n"
        "          FROM DUAL\n"
        "        UNION ALL\n"
        "        SELECT TO_CHAR(R.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO, TRUNC(R.DATA) DATA_ROMANEIO, Q.PEDIDOS,\n"
        "               R.OBSERVACOES, R.CODIGO_EMPRESA, 2 ORDEM\n"
        "          FROM NORVA_VEN.ROMANEIO R\n"
        "          JOIN (SELECT NVL(RM.SEQUENCIAL_ROMANEIO_MESTRE, RM.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,\n"
        "                       SUM(CASE WHEN PD.SITUACAO <> 'C' THEN 1 ELSE 0 END) PEDIDOS,\n"
        "                       SUM(CASE WHEN NVL(PD.REENTREGA, 0) <> 0\n"
        "                                THEN (SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
        "                                       WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
        "                                         AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RM.SEQUENCIAL_ROMANEIO\n"
        "                                         AND CE.SITUACAO = 'F')\n"
        "                                WHEN PD.SITUACAO = 'F' THEN 1 ELSE 0 END) FATURADOS\n"
        "                  FROM NORVA_VEN.ROMANEIO RM\n"
        "                  JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_ROMANEIO = RM.SEQUENCIAL_ROMANEIO\n"
        "                 WHERE EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO IP\n"
        "                                WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND IP.QUANTIDADE_FATURAR > 0)\n"
        "                   AND (RM.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
        "                 GROUP BY NVL(RM.SEQUENCIAL_ROMANEIO_MESTRE, RM.SEQUENCIAL_ROMANEIO)) Q\n"
        "            ON Q.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        "         WHERE (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
        "           AND R.SITUACAO <> 'C'\n"
        "           AND NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
        "           AND Q.FATURADOS < Q.PEDIDOS\n"
        "           AND NOT EXISTS (SELECT 1\n"
        "                             FROM NORVA_VEN.PEDIDO PD2\n"
        "                             JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = PD2.SEQUENCIAL_PEDIDO\n"
        "                             JOIN NORVA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "                            WHERE PD2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)) X\n"
        " ORDER BY ORDEM, DATA_ROMANEIO DESC, SEQUENCIAL_ROMANEIO DESC"));
    Q_RomaneiosNaoFaturados.BeforeOpen = [this](TDataSet* d) { Q_RomaneiosNaoFaturadosBeforeOpen(d); };
    DS_RomaneiosNaoFaturados.DataSet(&Q_RomaneiosNaoFaturados);
    ComboRomaneio->ListSource(&DS_RomaneiosNaoFaturados);
    // The key is the text column, so the value chosen in the box is either "Novo" or a number
    // written out, and it can go to Locate and to edtRomaneio without conversion.
    ComboRomaneio->KeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    ComboRomaneio->ListFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO;DATA_ROMANEIO;PEDIDOS;OBSERVACOES"));
    ComboRomaneio->ListColumnCaptions({QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Qtde. Pedidos"),
                                       QStringLiteral("Observação")});

    // ---- freight modalities and states of the header
    Q_ModalidadePadrao.Name(QStringLiteral("Q_ModalidadePadrao"));
    // The six listed codes are offered for every version; the others only when the first digit of
    // the version is above 3. Version "3.10" gives 3 and just the listed codes, "4.00" gives 4 and
    // the whole table. Sorting by code also decides which row comes first, and
    // Q_RomaneioTMPNewRecord takes its default from the current row.
    Q_ModalidadePadrao.SQL.Text(QStringLiteral(
        "SELECT CODIGO_MODALIDADE_FRETE, SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESC_MODALIDADE\n"
        "  FROM NORVA_FIS.MODALIDADE_FRETE_NFE\n"
        " WHERE (CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9) or TO_NUMBER((SUBSTR(:VERSAO_XML_NFE, 1,1))) > 3)\n"
        " ORDER BY CODIGO_MODALIDADE_FRETE"));
    DS_ModalidadePadrao.DataSet(&Q_ModalidadePadrao);
    dblkModalidadeFrete->ListSource(&DS_ModalidadePadrao);
    dblkModalidadeFrete->KeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->ListField(QStringLiteral("DESC_MODALIDADE"));
    dblkModalidadeFrete->DataSource(&DS_RomaneioTMP);
    dblkModalidadeFrete->DataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    Q_UF.Name(QStringLiteral("Q_UF"));
    // The NULL row on top lets the user leave the state blank. The sorted part sits in a subquery
    // because a branch of a UNION ALL cannot carry an ORDER BY of its own.
    Q_UF.SQL.Text(QStringLiteral("SELECT NULL UF FROM DUAL\n"
                                 "UNION ALL\n"
                                 "SELECT * FROM (SELECT E.UF FROM NORVA_MAT.ESTADO E WHERE E.UF <> '.' ORDER BY E.UF)"));
    DS_UF.DataSet(&Q_UF);

    // ---- storing
    Q_VerificaPermissao.Name(QStringLiteral("Q_VerificaPermissao"));
    // An equality: with LIKE an "_" or "%" in a user name would match other users.
    Q_VerificaPermissao.SQL.Text(QStringLiteral(
        "SELECT F.CODIGO_FUNCIONARIO, F.NOME, NVL(F.VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS,\n"
        "       NVL(F.VISUALIZA_PEDIDOS_USUARIO, 0) VISUALIZA_PEDIDOS_USUARIO, NVL(F.ALTERAR_PEDIDOS, 0) ALTERAR_PEDIDOS,\n"
        "       NVL(F.ALTERA_PEDIDO_APROVADO, 0) ALTERA_PEDIDO_APROVADO, NVL(F.CANCELAR_PEDIDO, 0) CANCELAR_PEDIDO,\n"
        "       NVL(F.VISUALIZAR_REGIOES, 0) VISUALIZAR_REGIOES\n"
        "  FROM NORVA_RH.FUNCIONARIO F\n"
        " WHERE F.USERNAME = :USUARIO"));
    Q_Inverte_Ordem.Name(QStringLiteral("Q_Inverte_Ordem"));
    // Walks the orders from the last position to the first and numbers them from 1, so positions
    // 1, 2, 3 become 3, 2, 1. Gaps close on the way: 2, 5, 9 become 3, 2, 1. The updates do not
    // disturb the loop, because Oracle reads a cursor as the data stood when it was opened.
    Q_Inverte_Ordem.SQL.Text(QStringLiteral(
        "DECLARE\n"
        "  v_nova_ordem NUMBER;\n"
        "BEGIN\n"
        "  v_nova_ordem ::= 1;\n"
        "  FOR R IN (SELECT P.SEQUENCIAL_PEDIDO\n"
        "              FROM NORVA_VEN.PEDIDO P\n"
        "             WHERE P.SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio\n"
        "             ORDER BY P.ORDEM_CARREGAMENTO DESC) LOOP\n"
        "    UPDATE /*PRG# 0231*/ norva_ven.pedido\n"
        "       SET ordem_carregamento = v_nova_ordem\n"
        "     WHERE sequencial_pedido = R.SEQUENCIAL_PEDIDO;\n"
        "    v_nova_ordem ::= v_nova_ordem + 1;\n"
        "  END LOOP;\n"
        "END;"));
    Q_AtualizaRomaneio.Name(QStringLiteral("Q_AtualizaRomaneio"));
    // The last write of a store, for new and existing load lists alike. It sets EXPEDIDO to 1 and
    // replaces the listed header columns, so a field left empty on the screen ends up as NULL in
    // the table and does not keep its old value.
    Q_AtualizaRomaneio.SQL.Text(QStringLiteral(
        "UPDATE /*PRG# 4405*/ NORVA_VEN.ROMANEIO\n"
        "   SET EXPEDIDO = 1,\n"
        "       DATA = :DATA,\n"
        "       DATA_SAIDA = :DATA_SAIDA,\n"
        "       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,\n"
        "       NUMERO_LACRE = :NUMERO_LACRE,\n"
        "       HORARIO_LACRE = :HORARIO_LACRE,\n"
        "       OBSERVACOES = :OBSERVACOES,\n"
        "       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,\n"
        "       CODIGO_VEICULO = :CODIGO_VEICULO,\n"
        "       CODIGO_MOTORISTA = :CODIGO_MOTORISTA,\n"
        "       CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,\n"
        "       CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,\n"
        "       PLACA_VEICULO = :PLACA_VEICULO,\n"
        "       UF_PLACA = :UF_PLACA\n"
        " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));

    // ---- events
    ComboRomaneio->OnEnter = [this](TObject* s) { ComboRomaneioEnter(s); };
    // The closing of the list, not a change of the text, is what loads the chosen load list.
    ComboRomaneio->OnCloseUp = [this](TObject* s) { ComboRomaneioPropertiesCloseUp(s); };
    btnAdicionar->OnClick = [this](TObject* s) { btnAdicionarClick(s); };
    btnRemover->OnClick = [this](TObject* s) { btnRemoverClick(s); };
    btnOrdemUp->OnClick = [this](TObject* s) { btnOrdemUpClick(s); };
    btnOrdemDown->OnClick = [this](TObject* s) { btnOrdemDownClick(s); };
    btnGravaRomaneio->OnClick = [this](TObject* s) { btnGravaRomaneioClick(s); };
    btnCancelaRomaneio->OnClick = [this](TObject* s) { btnCancelaRomaneioClick(s); };
}

// Asking CanFocus first matters because giving the focus to a hidden or disabled control raises an
// error. A null pointer is simply ignored.
void TF_Faturamento::FocaSePossivel(TWinControl* c)
{
    if (c && c->CanFocus()) c->SetFocus();
}

// Decides between memory only and immediate writes. The answer comes from edtRomaneio, not from
// the key: btnAdicionarClick draws a real number for a new load list but leaves "Novo" in the box,
// so the list still counts as new until it is stored. An empty box is not new.
bool TF_Faturamento::RomaneioNovo() const
{
    return edtRomaneio->Text() == kNovo;
}

// Active is asked first because the table is closed after VoltaRomaneioNovo; a closed table counts
// as having no orders. The result also decides whether the header controls are enabled.
bool TF_Faturamento::RomaneioTemPedidos() const
{
    return Q_Pedido_RomaneioTMP.Active() && !Q_Pedido_RomaneioTMP.IsEmpty();
}

// ---------------------------------------------------------------- parameters before opening

void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet*)
{
    // When the selected company is 0, the statement's own test drops the company condition and the
    // load lists of all companies are offered.
    Q_RomaneiosNaoFaturados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
}

// Company and number are read from the current row of the offered load lists, so that query must
// stand on the chosen row before this one opens; ComboRomaneioPropertiesCloseUp sees to that. The
// number is text there and is converted, "1234" to 1234. The "Novo" row never gets this far,
// because CarregaRomaneioSelecionado returns before the query is opened.
void TF_Faturamento::Q_BuscaRomaneioBeforeOpen(TDataSet*)
{
    Q_BuscaRomaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(Q_RomaneiosNaoFaturados, QStringLiteral("CODIGO_EMPRESA")));
    Q_BuscaRomaneio.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(TextoCampo(Q_RomaneiosNaoFaturados, QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble());
}

// Takes over what was last bound to Q_BuscaRomaneio, so that query must be opened first. Opened
// the other way round, this one would fetch the orders of the load list chosen before.
void TF_Faturamento::Q_BuscaPedidosRomaneioBeforeOpen(TDataSet*)
{
    Q_BuscaPedidosRomaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_BuscaRomaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_BuscaPedidosRomaneio.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value(Q_BuscaRomaneio.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
}

// ---------------------------------------------------------------- header row events

void TF_Faturamento::Q_RomaneioTMPNewRecord(TDataSet*)
{
    // Fills the modality only when the row has none and the list of modalities is open with rows.
    // Otherwise the field stays empty and the user has to choose.
    TField& modalidade = Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    if (modalidade.IsNull() && Q_ModalidadePadrao.Active() && !Q_ModalidadePadrao.IsEmpty())
        modalidade.Value(Q_ModalidadePadrao.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value());
}

void TF_Faturamento::Q_RomaneioTMPAfterEdit(TDataSet*)
{
    // A header that goes into edit state while no order is on the list gets its controls switched
    // off and emptied instead of on.
    HabilitaEdicaoRomaneio(RomaneioTemPedidos());
}

// ---------------------------------------------------------------- choosing a load list

void TF_Faturamento::ComboRomaneioEnter(TObject*)
{
    // The list opens as the box takes the focus, so a load list is one click away.
    if (QWidget* w = ComboRomaneio->Widget(); w && w->isVisible())
        if (auto* lista = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w) : w->findChild<QComboBox*>()) lista->showPopup();
}

// The steps depend on each other. edtRomaneio is set before the load because RomaneioNovo reads
// it; the available orders come after the load because their query leaves out the orders now in
// the memory table; and the controls come last because they depend on whether any order was
// loaded.
void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TObject*)
{
    lblNumeroRomaneio->Caption(QStringLiteral("&Romaneio"));
    const Variant escolhido = ComboRomaneio->EditValue();
    // The fields are read from the query's current row, so the row of the chosen key is located
    // first. With nothing chosen, the row the query already stands on is used.
    if (!escolhido.IsNullOrEmpty() && Q_RomaneiosNaoFaturados.Active())
        Q_RomaneiosNaoFaturados.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), escolhido);
    edtRomaneio->Text(TextoCampo(Q_RomaneiosNaoFaturados, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    CarregaRomaneioSelecionado();
    CarregaPedidosExpedidos();
    HabilitaEdicaoRomaneio(RomaneioTemPedidos());
}

void TF_Faturamento::CarregaRomaneioSelecionado()
{
    // Both tables are closed and reopened for every choice, and the load counts on them starting
    // empty, as rows of the load list chosen before would otherwise mix with the new ones.
    Q_RomaneioTMP.Close();
    Q_RomaneioTMP.Open();
    Q_Pedido_RomaneioTMP.Close();
    Q_Pedido_RomaneioTMP.Open();
    // A new load list has nothing to read. Its header row is created by the first add in
    // btnAdicionarClick, which recognises the case by the header table being empty.
    if (RomaneioNovo()) return;
    Q_BuscaRomaneio.Close();
    Q_BuscaRomaneio.Open();
    if (!Q_BuscaRomaneio.IsEmpty()) Q_RomaneioTMP.AppendFrom(Q_BuscaRomaneio);
    // Opened only after Q_BuscaRomaneio, whose parameters it copies in its BeforeOpen event.
    Q_BuscaPedidosRomaneio.Close();
    Q_BuscaPedidosRomaneio.Open();
    for (Q_BuscaPedidosRomaneio.First(); !Q_BuscaPedidosRomaneio.Eof(); Q_BuscaPedidosRomaneio.Next())
        Q_Pedido_RomaneioTMP.AppendFrom(Q_BuscaPedidosRomaneio);
    Q_Pedido_RomaneioTMP.First();
}

// ---------------------------------------------------------------- available orders

QString TF_Faturamento::ListaPedidosRomaneio()
{
    // Gives the keys as one text, for example "1201,1202", or an empty text when the table is
    // closed or has no rows. The walk moves the current row, so the place is kept in a bookmark
    // and taken up again; with no rows there is nothing to return to.
    QStringList chaves;
    if (!Q_Pedido_RomaneioTMP.Active()) return QString();
    const TBookmark atual = Q_Pedido_RomaneioTMP.GetBookmark();
    for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next())
        chaves << Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    if (!Q_Pedido_RomaneioTMP.IsEmpty()) Q_Pedido_RomaneioTMP.GotoBookmark(atual);
    return chaves.join(QLatin1Char(','));
}

void TF_Faturamento::CarregaPedidosExpedidos()
{
    // Reads the orders on the left again, without those already on the load list. On a new load
    // list these orders are still unassigned in the database, so without the extra condition they
    // would be offered a second time.
    Q_PedidosExpedidos.Close();
    // The text is put back on every call, because the previous call may have replaced the marker
    // with a condition for another set of orders.
    Q_PedidosExpedidos.SQL.Text(PedidosExpedidosSQL);
    const QString lista = ListaPedidosRomaneio();
    // With no orders on the list the marker stays in place as a comment. A condition with an empty
    // list, NOT IN (), would not be valid SQL.
    if (!lista.isEmpty()) {
        // The keys travel bound, never pasted into the statement.
        SubstituiTextoSQL(Q_PedidosExpedidos, QStringLiteral("/*FILTRO_ADICIONADOS*/"),
                          QStringLiteral(" AND P.SEQUENCIAL_PEDIDO NOT IN (:PEDIDOS_ROMANEIO)"));
        // The text from ListaPedidosRomaneio is split back into numbers, so "1201,1202" becomes
        // two numeric values bound to the one list parameter.
        std::vector<Variant> chaves;
        for (const QString& c : lista.split(QLatin1Char(','))) chaves.emplace_back(c.toDouble());
        Q_PedidosExpedidos.ParamByName(QStringLiteral("PEDIDOS_ROMANEIO")).AsList(chaves, ftFloat);
    }
    Q_PedidosExpedidos.Open();
}

// ---------------------------------------------------------------- ticks

int TF_Faturamento::ContaPedidosSelecionados()
{
    // Besides returning the number of ticked orders, this fills qtde_marchant and pedidoMarchant,
    // which btnAdicionarClick reads right after the call. Both are reset here, so they describe
    // only the latest count. With three orders ticked, one of them with COMPOSICAO "R" and a
    // QTDE_MARCHANT of 2, it returns 3, sets qtde_marchant to 1 and puts that order's key in
    // pedidoMarchant.
    qtde_marchant = 0;
    pedidoMarchant.clear();
    int n = 0;
    TcxGridDataController& dc = viewPedidosExpedidos->DataController;
    for (int rec : RegistrosMarcados(*viewPedidosExpedidos, *viewPedidosExpedidosSELECIONA)) {
        ++n;
        bool ok = false;
        // The grid hands over display text, so an empty cell does not convert; ok is then false
        // and the order is not counted as Marchant.
        const int marchant = dc.DisplayTexts(rec, viewPedidosExpedidosQTDE_MARCHANT->Index()).toInt(&ok);
        if (dc.DisplayTexts(rec, viewPedidosExpedidosCOMPOSICAO->Index()) == QLatin1String("R") && ok && marchant > 0) {
            ++qtde_marchant;
            if (!pedidoMarchant.isEmpty()) pedidoMarchant += QStringLiteral(", ");
            pedidoMarchant += dc.DisplayTexts(rec, viewPedidosExpedidosSEQUENCIAL_PEDIDO->Index());
        }
    }
    return n;
}

int TF_Faturamento::ContaPedidosSelecionadosRomaneio()
{
    // Counts the ticks in the load list's grid. Unlike ContaPedidosSelecionados it leaves no state
    // behind.
    return static_cast<int>(RegistrosMarcados(*viewRomaneio, *viewRomaneioSELECIONA).size());
}

// ---------------------------------------------------------------- small routines

Variant TF_Faturamento::ObjetoCustoPedido(int pedido)
{
    // The cost object comes from the category of the order. An order without a category, or whose
    // category has no cost object, gives no row.
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO\n"
                                     "  FROM NORVA_VEN.CATEGORIA_PEDIDO C, NORVA_VEN.PEDIDO P\n"
                                     " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                     "   AND C.CODIGO_OBJETO_CUSTO         IS NOT NULL\n"
                                     "   AND P.SEQUENCIAL_PEDIDO           = :SEQUENCIAL_PEDIDO"),
                      {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    // An empty text stands for "none"; btnAdicionarClick tests for it and then leaves the header's
    // column empty.
    if (q->IsEmpty()) return Variant(QString());
    return q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
}

void TF_Faturamento::CarregaPermissaoUsuario()
{
    // Closed and opened again each time, so that the permissions are those of the current user as
    // the database has them now. GravaCabecalhoRomaneio calls this just before it reads
    // ALTERAR_PEDIDOS.
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    Q_VerificaPermissao.Open();
}

// ---------------------------------------------------------------- delivery order

void TF_Faturamento::RenumeraOrdemCarregamento()
{
    // Numbers the rows from 1 as the table is walked, which closes the gap a removed order leaves:
    // 1, 2, 4 becomes 1, 2, 3. MoveOrdem relies on this unbroken sequence, as it takes the row
    // count for the last position. Only memory changes here; the positions reach the database when
    // the load list is stored. The first row is the current one afterwards.
    if (!RomaneioTemPedidos()) return;
    Q_Pedido_RomaneioTMP.DisableControls();
    int ordem = 0;
    for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next()) {
        Q_Pedido_RomaneioTMP.Edit();
        Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger(++ordem);
        Q_Pedido_RomaneioTMP.Post();
    }
    Q_Pedido_RomaneioTMP.First();
    Q_Pedido_RomaneioTMP.EnableControls();
}

void TF_Faturamento::RemovePedidosSemChave()
{
    // Removes rows that have no order key, since a row without one could be neither located nor
    // stored. The current order is remembered by its key, because deleting rows can shift
    // everything else.
    if (!RomaneioTemPedidos()) return;
    const Variant atual = Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    Q_Pedido_RomaneioTMP.First();
    while (!Q_Pedido_RomaneioTMP.Eof()) {
        // Next is called only for a row that is kept. Delete already leaves the table on the row
        // that follows, so moving on as well would skip that one untested.
        if (Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).IsNull())
            Q_Pedido_RomaneioTMP.Delete();
        else
            Q_Pedido_RomaneioTMP.Next();
    }
    if (!atual.IsNullOrEmpty()) Q_Pedido_RomaneioTMP.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
}

namespace monta_romaneio {

// Moves the current order of the load list one place (-1 up, +1 down); the order that
// held that place takes the current one's.
void MoveOrdem(TMemTable& t, int passo)
{
    // With fewer than two orders there is nothing to exchange. Example for the rest: the current
    // order is at 2 and passo is +1, so alvo is 3; the walk gives the current order 3 and the
    // order that was at 3 gets 2, while the others keep their numbers.
    if (!t.Active() || t.RecordCount() <= 1) return;
    const int p = t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
    const int alvo = p + passo;
    // Position 1 cannot go up and the last cannot go down. Comparing with the row count is right
    // only while the positions run from 1 without gaps.
    if (alvo < 1 || alvo > t.RecordCount()) return;
    const Variant pedido = t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        // The moving order is recognised by its key and not by its position, so it is still told
        // apart when another row carries the same number.
        const bool atual = t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value() == pedido;
        const int ordem = t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
        if (atual || ordem == alvo) {
            t.Edit();
            t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger(atual ? alvo : p);
            t.Post();
        }
    }
    t.First();
    // The moved order becomes current again, so pressing the button repeatedly carries the same
    // order further.
    t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    t.EnableControls();
}

} // namespace monta_romaneio

// Up means a smaller position, so an earlier place. As with the button for down, only the memory
// table changes, on an existing load list too, until btnGravaRomaneioClick writes the positions.
void TF_Faturamento::btnOrdemUpClick(TObject*)
{
    monta_romaneio::MoveOrdem(Q_Pedido_RomaneioTMP, -1);
}

void TF_Faturamento::btnOrdemDownClick(TObject*)
{
    monta_romaneio::MoveOrdem(Q_Pedido_RomaneioTMP, +1);
}

// ---------------------------------------------------------------- adding and removing

void TF_Faturamento::btnAdicionarClick(TObject*)
{
    // The count comes first because it also sets qtde_marchant and pedidoMarchant for the question
    // below.
    const int n = ContaPedidosSelecionados();
    if (n == 0) ::Recusa(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."), mtWarning);
    // The question comes up when at least one Marchant order is among several ticked ones: 1 of 3
    // asks, and so does 2 of 2. A single ticked order does not ask. Any answer but yes ends the
    // click before anything has changed.
    if (qtde_marchant > 0 && (qtde_marchant != n || n > 1) &&
        MessageDlg(QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os pedidos ") +
                       pedidoMarchant + QStringLiteral(" não serão incluidos no romaneio. Deseja Continuar?"),
                   mtConfirmation, mbYesNo) != mrYes)
        Abort();

    if (!Q_RomaneioTMP.Active()) Q_RomaneioTMP.Open();
    // True only for the first add to a new load list. Later adds find the header row and keep it,
    // with its number and whatever the user has typed since.
    if (RomaneioNovo() && Q_RomaneioTMP.IsEmpty()) {
        // A new load list starts from the order that is current on the left.
        const TField& modalidade = Q_PedidosExpedidos.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        // FRETE starts as the order's own freight modality. If the order has none, the company's
        // FRETE_PADRAO is used, and "0" when the company has no row of sales parameters.
        QString frete = modalidade.AsString();
        const double empresaPedido = NumeroCampo(Q_PedidosExpedidos, QStringLiteral("CODIGO_EMPRESA"));
        if (modalidade.IsNull()) {
            TQuery q(kDataBase);
            q.SQL.Text(QStringLiteral("SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresaPedido);
            q.Open();
            frete = q.IsEmpty() ? QStringLiteral("0") : q.FieldByName(QStringLiteral("FRETE_PADRAO")).AsString();
        }
        // The number is taken from the sequence now, so it can be shown and used before anything
        // is stored. A sequence does not take numbers back, so a load list that is cancelled
        // leaves a gap in the numbering.
        const double chave = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ROMANEIO"));
        // Append triggers Q_RomaneioTMPNewRecord, which has already offered a freight modality
        // when the assignments below begin.
        Q_RomaneioTMP.Append();
        Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(chave);
        Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresaPedido);
        Q_RomaneioTMP.FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor());
        // The departure date starts as the issue date of the order current on the left, as a
        // proposal the user can change before storing.
        Q_RomaneioTMP.FieldByName(QStringLiteral("DATA_SAIDA")).Value(Q_PedidosExpedidos.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        Q_RomaneioTMP.FieldByName(QStringLiteral("USUARIO_VISTO")).AsString(UsuarioAtual());
        Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value(Q_PedidosExpedidos.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value());
        Q_RomaneioTMP.FieldByName(QStringLiteral("FRETE")).AsString(frete);
        const Variant objeto = ObjetoCustoPedido(static_cast<int>(NumeroCampo(Q_PedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"))));
        if (!objeto.ToString().isEmpty()) Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(objeto);
        Q_RomaneioTMP.Post();
        // The caption shows the number that was drawn, while edtRomaneio keeps "Novo", because
        // RomaneioNovo must go on answering true until the list is stored.
        lblNumeroRomaneio->Caption(QStringLiteral("&Romaneio  - ") + QString::number(chave, 'f', 0));
    }
    sequencial_romaneio = TextoCampo(Q_RomaneioTMP, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (!Q_Pedido_RomaneioTMP.Active()) Q_Pedido_RomaneioTMP.Open();

    {
        // The last delivery position already on the load list.
        TQuery ordem(kDataBase);
        ordem.Name(QStringLiteral("Q_UltimaOrdemCarregamento"));
        // Reads the stored positions: with 4 as the highest, the first order added gets 5. A new
        // load list has no stored orders and gives 0 on every add, even when orders are already in
        // memory; RenumeraOrdemCarregamento then brings all rows into one sequence.
        ordem.SQL.Text(QStringLiteral(
            "SELECT NVL(MAX(P.ORDEM_CARREGAMENTO),0) ORDEM FROM NORVA_VEN.PEDIDO P WHERE P.Sequencial_Romaneio = :Sequencial_Romaneio"));
        ordem.ParamByName(QStringLiteral("Sequencial_Romaneio")).AsFloat(NumeroCampo(Q_RomaneioTMP, QStringLiteral("SEQUENCIAL_ROMANEIO")));
        ordem.Open();
        ordem_carregamento = ordem.IsEmpty() ? 0 : ordem.FieldByName(QStringLiteral("ORDEM")).AsInteger();
    }

    // The keys are read first: moving through the available orders changes the view.
    TcxGridDataController& dc = viewPedidosExpedidos->DataController;
    std::vector<Variant> pedidos;
    for (int rec : RegistrosMarcados(*viewPedidosExpedidos, *viewPedidosExpedidosSELECIONA))
        pedidos.push_back(dc.Values(rec, viewPedidosExpedidosSEQUENCIAL_PEDIDO->Index()));
    for (const Variant& pedido : pedidos) {
        // A ticked order that the query no longer holds is passed over without a message.
        if (!Q_PedidosExpedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) continue;
        // The same test as in ContaPedidosSelecionados, this time on the dataset. These are the
        // orders the question above announced as left out. The position is raised only after it,
        // so a skipped order uses up no number.
        if (TextoCampo(Q_PedidosExpedidos, QStringLiteral("COMPOSICAO")) == QLatin1String("R") &&
            NumeroCampo(Q_PedidosExpedidos, QStringLiteral("QTDE_MARCHANT")) > 0)
            continue;
        ++ordem_carregamento;
        Q_Pedido_RomaneioTMP.Append();
        // The copy brings along the tick and the old position from the left, so both are
        // overwritten afterwards. Setting them before the copy would have no effect.
        Q_Pedido_RomaneioTMP.CopyFieldsFrom(Q_PedidosExpedidos);
        Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger(ordem_carregamento);
        Q_Pedido_RomaneioTMP.FieldByName(QStringLiteral("SELECIONA")).AsInteger(0);
        Q_Pedido_RomaneioTMP.Post();
        // For a new load list the order stays in memory only. VinculaPedidosRomaneio writes it
        // when the list is stored, after the header exists.
        if (RomaneioNovo()) continue;
        // An existing load list takes the order at once.
        try {
            TQuery q(kDataBase);
            q.SQL.Text(monta_romaneio::SqlVinculaPedido());
            q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(edtRomaneio->Text().toDouble());
            q.ParamByName(QStringLiteral("usuario_inclusao_romaneio")).AsString(UsuarioAtual());
            q.ParamByName(QStringLiteral("data_inclusao_romaneio")).AsDateTime(DataServidor());
            q.ParamByName(QStringLiteral("ordem_carregamento")).AsInteger(ordem_carregamento);
            q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido.ToDouble());
            q.ExecSQL();
        } catch (const EAbort&) {
            // An abort ends the whole click and is passed on, not shown as a message like other
            // errors.
            throw;
        } catch (const std::exception& e) {
            // When the update fails, the row just added is taken out again so that the screen does
            // not show an order the database did not accept. The loop then goes on with the next
            // order.
            if (Q_Pedido_RomaneioTMP.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) Q_Pedido_RomaneioTMP.Delete();
            MessageDlg(QString::fromUtf8(e.what()), mtWarning, mbOK);
        }
    }
    RenumeraOrdemCarregamento();
    RemovePedidosSemChave();
    // Read again because the number of orders shown per load list may have changed through the
    // updates above.
    Q_RomaneiosNaoFaturados.Close();
    Q_RomaneiosNaoFaturados.Open();
    // Runs after the memory table is complete, since its rows decide which orders are left out on
    // the left.
    CarregaPedidosExpedidos();
    HabilitaEdicaoRomaneio(RomaneioTemPedidos());
}

void TF_Faturamento::btnRemoverClick(TObject*)
{
    if (ContaPedidosSelecionadosRomaneio() == 0) ::Recusa(QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."), mtWarning);
    TcxGridDataController& dc = viewRomaneio->DataController;
    std::vector<int> marcados = RegistrosMarcados(*viewRomaneio, *viewRomaneioSELECIONA);
    std::vector<Variant> pedidos;
    // The keys are collected before anything is deleted, because each deletion shifts the record
    // numbers the grid reported. From here on the orders are found by key only.
    for (auto it = marcados.rbegin(); it != marcados.rend(); ++it)
        pedidos.push_back(dc.Values(*it, viewRomaneioSEQUENCIAL_PEDIDO->Index()));
    for (const Variant& pedido : pedidos) {
        if (!Q_Pedido_RomaneioTMP.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) continue;
        // On an existing load list the order is released in the database right away, with its user
        // and date of inclusion, and can be offered again. On a new one the database knows nothing
        // of the order yet, so removing the row is enough.
        if (!RomaneioNovo()) {
            try {
                TQuery q(kDataBase);
                q.SQL.Text(QStringLiteral("update /*PRG# 0231*/ norva_ven.pedido set\n"
                                          "       sequencial_romaneio = null,\n"
                                          "       usuario_inclusao_romaneio = null,\n"
                                          "       data_inclusao_romaneio = null\n"
                                          " where sequencial_pedido = :sequencial_pedido"));
                q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido.ToDouble());
                q.ExecSQL();
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& e) {
                MessageDlg(QString::fromUtf8(e.what()), mtWarning, mbOK);
            }
            // Delete works on the current row, so the order is located once more after the
            // database call and a possible message.
            Q_Pedido_RomaneioTMP.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
        }
        Q_Pedido_RomaneioTMP.Delete();
    }
    // Closes the gaps the removed orders left in the positions. The steps below then refresh both
    // lists, and when the last order is gone the header controls are switched off and emptied.
    RenumeraOrdemCarregamento();
    Q_RomaneiosNaoFaturados.Close();
    Q_RomaneiosNaoFaturados.Open();
    CarregaPedidosExpedidos();
    HabilitaEdicaoRomaneio(RomaneioTemPedidos());
}

// ---------------------------------------------------------------- enabling and cancelling

void TF_Faturamento::HabilitaEdicaoRomaneio(bool habilita)
{
    // One switch for the whole header. On only enables the controls and leaves their contents
    // alone, so it can be called again while the user is typing; off also empties them. These
    // first controls keep their colour; those in the second list change colour as well.
    for (TControl* c : std::initializer_list<TControl*>{btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8,
                                                        b_transportadora, b_veiculo, b_motorista, b_entregador, b_entregador2,
                                                        DBText5, DBText4, DBText6, DBText10, DBText13, cmbUF})
        c->Enabled(habilita);
    const std::initializer_list<TWinControl*> campos{deDataRomaneio, deDataSaida, dblkModalidadeFrete, dbeLacre, teHorarioLacre,
                                                     mmObservacoes, DBEdit1, DBEdit2, DBEdit7, DBEdit8, DBEdit9, DBE_Entregador2};
    for (TWinControl* c : campos) {
        c->Enabled(habilita);
        // The colour shows the state too: window colour for a field that can be filled in, menu
        // colour for one that cannot.
        c->Color(habilita ? clWindow : monta_romaneio::kCorMenu);
    }
    viewRomaneio->OptionsData.Editing = habilita;
    if (habilita) return;
    // Off: the controls show nothing of the load list that was there.
    for (TDBEdit* e : {dbeLacre, DBEdit1, DBEdit2, DBEdit7, DBEdit8, DBEdit9, DBE_Entregador2}) e->Clear();
    // Null rather than an empty text, because date and time editors need a value that means "no
    // date".
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{deDataRomaneio, deDataSaida, teHorarioLacre}) e->EditValue(Variant(Null));
    mmObservacoes->Lines().Clear();
    dblkModalidadeFrete->KeyValue(Variant(Null));
    for (TDBText* t : {DBText5, DBText4, DBText6, DBText10, DBText13}) t->Caption(QString());
}

void TF_Faturamento::VoltaRomaneioNovo()
{
    // Returns the tab to its starting state. The tables are closed before the controls are
    // emptied, so the controls no longer have a header row behind them. btnAdicionarClick opens
    // both tables again when they are needed.
    Q_RomaneioTMP.Close();
    Q_Pedido_RomaneioTMP.Close();
    lblNumeroRomaneio->Caption(QStringLiteral("&Romaneio"));
    edtRomaneio->Text(kNovo);
    HabilitaEdicaoRomaneio(false);
}

// Drops what is only in memory. On a new load list that is everything; on an existing one the
// orders added or removed so far were already written and stay so, and only changes to header and
// positions are lost.
void TF_Faturamento::btnCancelaRomaneioClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), mtConfirmation, mbYesNo) != mrYes) return;
    VoltaRomaneioNovo();
    // Comes after the reset: with the memory table closed, no order is held back, and those of a
    // dropped new load list are offered again.
    CarregaPedidosExpedidos();
}

// ---------------------------------------------------------------- storing

void TF_Faturamento::btnGravaRomaneioClick(TObject*)
{
    if (!RomaneioTemPedidos()) ::Recusa(QStringLiteral("Não há pedidos selecionados."), mtWarning);
    if (MessageDlg(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), mtConfirmation, mbYesNo) != mrYes) return;

    // Refreshing is off while the store walks the tables. Both the normal end and the catch block
    // must switch it on again, as the grids would otherwise stay frozen.
    Q_Pedido_RomaneioTMP.DisableControls();
    Q_RomaneioTMP.DisableControls();
    // Everything from here to Commit succeeds or fails together. The steps open queries of their
    // own, which belong to this transaction only as long as they run on the same connection as
    // Q_AtualizaRomaneio.
    TOwnTransaction transacao(Q_AtualizaRomaneio.Database());
    try {
        // Posts what the user is still typing, so the steps below read the header as it appears on
        // the screen.
        if (Q_RomaneioTMP.State() == dsEdit || Q_RomaneioTMP.State() == dsInsert) Q_RomaneioTMP.Post();
        sequencial_romaneio = TextoCampo(Q_RomaneioTMP, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        // The header row is inserted before any order is given its number. An existing load list
        // already has its row and skips this step.
        if (RomaneioNovo()) GravaCabecalhoRomaneio();
        VinculaPedidosRomaneio();
        const double chave = sequencial_romaneio.toDouble();
        // Must follow VinculaPedidosRomaneio, because the check reads the orders from the database
        // and sees those just assigned within this transaction. A refusal aborts, and the
        // assignments are rolled back.
        if (!ValidaModalidadeFreteRomaneio(chave)) Abort();
        // Asked only when the SEFAZ query is enabled for the header's company. If the clients are
        // not released, the abort undoes the whole store.
        if (ConsultaSefazHabilitada(QStringLiteral("FATSAIDA"), Variant(NumeroCampo(Q_RomaneioTMP, QStringLiteral("CODIGO_EMPRESA"))), 0)) {
            if (!LiberaRomaneioClientesSefaz(this, chave)) Abort();
        }
        // Works on the stored positions, so it has to come after the orders were written; before
        // that, it would reverse old numbers that are then overwritten.
        InverteOrdemCarregamento();
        AtualizaRomaneioGravado();
        transacao.Commit();
    } catch (...) {
        // Catches aborts as well as errors. The load list stays on the screen with its controls
        // enabled so the user can correct it and store again. A new list is still "Novo" and keeps
        // the number already drawn.
        HabilitaEdicaoRomaneio(true);
        transacao.Rollback();
        Q_Pedido_RomaneioTMP.EnableControls();
        Q_RomaneioTMP.EnableControls();
        // A bare throw passes on the original exception, so an abort remains an abort and an error
        // keeps its message.
        throw;
    }
    Q_Pedido_RomaneioTMP.EnableControls();
    Q_RomaneioTMP.EnableControls();
    pgcRomaneio->ActivePageIndex(0);
    // The available orders are read while the stored orders are still on the screen: an
    // order left off for an overdue client stays out of the list until the next reload.
    CarregaPedidosExpedidos();
    // Read after the commit, so that the list shows the load list as it was stored.
    Q_RomaneiosNaoFaturados.Close();
    Q_RomaneiosNaoFaturados.Open();
    VoltaRomaneioNovo();
}

void TF_Faturamento::GravaCabecalhoRomaneio()
{
    using namespace monta_romaneio;
    // Inserts the header of a new load list. The permission row is read first because it decides
    // between the short and the full insert; the parameters both statements have in common are
    // bound once at the end.
    CarregaPermissaoUsuario();
    const TDataSet& r = Q_RomaneioTMP;
    TQuery q(kDataBase);
    if (NumeroCampo(Q_VerificaPermissao, QStringLiteral("ALTERAR_PEDIDOS")) != 1) {
        // For a user whose ALTERAR_PEDIDOS is not 1: the date is the server's current time, the
        // freight modality comes from FRETE, and seal, vehicle, carrier and crew are not in the
        // statement. AtualizaRomaneioGravado later writes the header's values in the same
        // transaction, for both kinds of user.
        q.SQL.Text(QStringLiteral(
            "insert /*PRG# 0231*/ into norva_ven.romaneio\n"
            "(Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete)\n"
            "values(:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, :codigo_objeto_custo, :frete)"));
        q.ParamByName(QStringLiteral("frete")).AsString(TextoCampo(r, QStringLiteral("FRETE")));
    } else {
        q.SQL.Text(QStringLiteral(
            "insert /*PRG# 0231*/ into norva_ven.romaneio\n"
            "(Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo,\n"
            " codigo_modalidade_frete, frete, numero_lacre, horario_lacre, observacoes, uf_placa, placa_veiculo,\n"
            " sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador, codigo_entregador2)\n"
            "values(:Sequencial_Romaneio, :Codigo_Empresa, :Data, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, :codigo_objeto_custo,\n"
            " :codigo_modalidade_frete, :frete, :numero_lacre, :horario_lacre, :observacoes, :uf_placa, :placa_veiculo,\n"
            " :sequencial_transportadora, :codigo_veiculo, :codigo_motorista, :codigo_entregador, :codigo_entregador2)"));
        DataOuNula(q.ParamByName(QStringLiteral("Data")), r, QStringLiteral("DATA"));
        NumeroOuNulo(q.ParamByName(QStringLiteral("codigo_modalidade_frete")), r, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        TextoOuNulo(q.ParamByName(QStringLiteral("frete")), r, QStringLiteral("FRETE"));
        TextoOuNulo(q.ParamByName(QStringLiteral("numero_lacre")), r, QStringLiteral("NUMERO_LACRE"));
        DataOuNula(q.ParamByName(QStringLiteral("horario_lacre")), r, QStringLiteral("HORARIO_LACRE"));
        TextoOuNulo(q.ParamByName(QStringLiteral("observacoes")), r, QStringLiteral("OBSERVACOES"));
        TextoOuNulo(q.ParamByName(QStringLiteral("uf_placa")), r, QStringLiteral("UF_PLACA"));
        TextoOuNulo(q.ParamByName(QStringLiteral("placa_veiculo")), r, QStringLiteral("PLACA_VEICULO"));
        // Each parameter carries the lower-case name of its column, so the upper-case form finds
        // the field. A name added here must therefore exist in DefineColunasCabecalho.
        for (const char* c : {"sequencial_transportadora", "codigo_veiculo", "codigo_motorista", "codigo_entregador", "codigo_entregador2"})
            NumeroOuNulo(q.ParamByName(QString::fromLatin1(c)), r, QString::fromLatin1(c).toUpper());
    }
    // Bound after the SQL text has been chosen, since the parameters belong to the statement.
    // These names appear in both inserts and have to stay in both.
    q.ParamByName(QStringLiteral("Sequencial_Romaneio")).AsFloat(sequencial_romaneio.toDouble());
    NumeroOuNulo(q.ParamByName(QStringLiteral("Codigo_Empresa")), r, QStringLiteral("CODIGO_EMPRESA"));
    DataOuNula(q.ParamByName(QStringLiteral("Data_Saida")), r, QStringLiteral("DATA_SAIDA"));
    NumeroOuNulo(q.ParamByName(QStringLiteral("Sequencial_Regiao_Venda")), r, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    q.ParamByName(QStringLiteral("Usuario_Visto")).AsString(UsuarioAtual());
    NumeroOuNulo(q.ParamByName(QStringLiteral("codigo_objeto_custo")), r, QStringLiteral("CODIGO_OBJETO_CUSTO"));
    q.ExecSQL();
    lblNumeroRomaneio->Caption(QStringLiteral("&Romaneio  - ") + sequencial_romaneio);
}

void TF_Faturamento::VinculaPedidosRomaneio()
{
    // Runs for existing load lists as well, so every accepted order gets its number, user, date
    // and position written again. This is how positions changed with the up and down buttons reach
    // the database.
    TMemTable& t = Q_Pedido_RomaneioTMP;
    for (t.First(); !t.Eof(); t.Next()) {
        // The check also sets usuarioInclusaoRomaneio and dataInclusaoRomaneio, which the update
        // below binds, so it has to run for each order right before that update. An order that is
        // refused is passed over and the others are still stored. Two orders of the same overdue
        // client lead to two questions.
        if (!VerificaClienteInadimplente(NumeroCampo(t, QStringLiteral("CODIGO_EMPRESA")), NumeroCampo(t, QStringLiteral("CODIGO_CLIENTE"))))
            continue;
        const double pedido = NumeroCampo(t, QStringLiteral("SEQUENCIAL_PEDIDO"));
        TQuery q(kDataBase);
        q.SQL.Text(monta_romaneio::SqlVinculaPedido());
        q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(sequencial_romaneio.toDouble());
        // Not always the user at the screen: for an overdue client it is the one who logged in to
        // allow the order.
        q.ParamByName(QStringLiteral("usuario_inclusao_romaneio")).AsString(usuarioInclusaoRomaneio);
        q.ParamByName(QStringLiteral("data_inclusao_romaneio")).AsDateTime(dataInclusaoRomaneio);
        q.ParamByName(QStringLiteral("ordem_carregamento")).AsFloat(NumeroCampo(t, QStringLiteral("ORDEM_CARREGAMENTO")));
        q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
        q.ExecSQL();
    }
}

void TF_Faturamento::InverteOrdemCarregamento()
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral(" select /*PRG# 0231*/ utiliza_ordem_entrega  from norva_ven.parametros  where codigo_empresa = :codigo_empresa "));
    q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaSelecionada());
    q.Open();
    // The company selected on the screen must have a row of sales parameters. Without one the
    // direction of loading is not known, and the store is refused.
    if (q.IsEmpty())
        ::Recusa(QStringLiteral("É necessário configurar o tipo da ordem do romaneio ") + QChar(u'\r') +
                     QStringLiteral("no programa de parâmetros de vendas. "),
                 mtWarning);
    // Only the value 1 reverses the positions, so that the order delivered first is loaded last:
    // deliveries 1, 2, 3 are stored as 3, 2, 1. Any other value leaves them as entered.
    if (q.FieldByName(QStringLiteral("utiliza_ordem_entrega")).AsFloat() != 1) return;
    Q_Inverte_Ordem.ParamByName(QStringLiteral("p_sequencial_romaneio")).AsFloat(sequencial_romaneio.toDouble());
    Q_Inverte_Ordem.ExecSQL();
}

void TF_Faturamento::AtualizaRomaneioGravado()
{
    using namespace monta_romaneio;
    // Binds the header row to the update prepared in CriaMontaRomaneio. The dates go through
    // DataOuNula to keep their type; everything else goes through TextoOuNulo.
    const TDataSet& r = Q_RomaneioTMP;
    TQuery& q = Q_AtualizaRomaneio;
    DataOuNula(q.ParamByName(QStringLiteral("DATA")), r, QStringLiteral("DATA"));
    DataOuNula(q.ParamByName(QStringLiteral("DATA_SAIDA")), r, QStringLiteral("DATA_SAIDA"));
    DataOuNula(q.ParamByName(QStringLiteral("HORARIO_LACRE")), r, QStringLiteral("HORARIO_LACRE"));
    // The codes are bound as text together with the real texts, and the database converts them to
    // numbers for the numeric columns. An empty field becomes NULL, which is how a removed driver
    // or vehicle is cleared.
    for (const char* c : {"CODIGO_MODALIDADE_FRETE", "NUMERO_LACRE", "OBSERVACOES", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO",
                          "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "PLACA_VEICULO", "UF_PLACA"})
        TextoOuNulo(q.ParamByName(QString::fromLatin1(c)), r, QString::fromLatin1(c));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString(sequencial_romaneio);
    q.ExecSQL();
}

// ---------------------------------------------------------------- checks of the store

bool TF_Faturamento::VerificaClienteInadimplente(double empresa, double cliente)
{
    // True means the order may go on the load list, and then the user and date to record have been
    // set. False leaves the order off without stopping the store.
    TQuery q(kDataBase);
    // Looks for open titles due before today and for unpaid cheques with a return movement. A
    // title due on the 10th does not count on the 10th, but does on the 11th. Both halves require
    // VALIDA_CLIENTE_DEV_ROMANEIO = 1 for the company, so otherwise there are no rows and every
    // client passes. The cheque number is turned into text to match the title number, and the sort
    // puts the oldest debt first for the question below.
    q.SQL.Text(QStringLiteral(
        "SELECT TMP.* FROM (\n"
        "SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM NORVA_FIN.TITULO_RECEBER T\n"
        "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        " WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        "   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
        "   AND EC.TIPO IN ('CO', 'CA')\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PARAMETROS PV\n"
        "                WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PV.VALIDA_CLIENTE_DEV_ROMANEIO = 1)\n"
        "UNION ALL\n"
        "SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(CH.NUMERO_CHEQUE), CH.VENCIMENTO, CH.VALOR\n"
        "  FROM NORVA_FIN.CHEQUE_PRE CH\n"
        "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE\n"
        " WHERE CH.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND CH.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
        "   AND CH.DATA_BAIXA IS NULL\n"
        "   AND EXISTS (SELECT 1\n"
        "                 FROM NORVA_FIN.MOVIMENTO_CHEQUE_PRE M\n"
        "                 JOIN NORVA_FIN.MOTIVO_DEVOLUCAO MD ON MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO\n"
        "                WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2)\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PARAMETROS PV\n"
        "                WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PV.VALIDA_CLIENTE_DEV_ROMANEIO = 1)\n"
        ") TMP\n"
        "ORDER BY TMP.DATA_VENCIMENTO ASC"));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    q.Open();
    if (q.IsEmpty()) {
        // Nothing overdue: the order is recorded under the current user with the server's time.
        usuarioInclusaoRomaneio = UsuarioAtual();
        dataInclusaoRomaneio = DataServidor();
        return true;
    }
    // The fields are taken by position counted from 1: client code, name and, as the fourth, the
    // due date. Changing the column order of the SELECT would change this sentence. Only the first
    // row is used, so the date shown is the oldest one.
    const QString pergunta = QStringLiteral("O cliente \"") + q.FieldByNumber(1).AsString() + QStringLiteral(" - ") +
                             q.FieldByNumber(2).AsString() + QStringLiteral("\" possui título vencido desde ") +
                             q.FieldByNumber(4).AsString() +
                             QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
    if (MessageBox(pergunta, QStringLiteral(".:Aviso:."), MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
    std::unique_ptr<TF_Login_Confirmacao> login;
    // If the login form cannot be created or shown, the abort ends the store and everything is
    // rolled back. That is also why login is never null after this block.
    try {
        login = std::make_unique<TF_Login_Confirmacao>(this);
        login->ShowModal();
    } catch (const std::exception&) {
        Abort();
    }
    // Closing the form without logging in only leaves this one order off; the store goes on.
    if (!login->conectou) return false;
    // The permission asked for is that of the person who just logged in, who may be someone other
    // than the user at the screen.
    if (!login->permiteClienteDevRomaneio()) {
        MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
                   QStringLiteral(".:Aviso:."), MB_ICONERROR | MB_OK);
        return false;
    }
    // The record names the person who allowed the exception, so it stays visible who let an
    // overdue client's order through.
    usuarioInclusaoRomaneio = login->Usuario->Text();
    dataInclusaoRomaneio = DataServidor();
    return true;
}

bool TF_Faturamento::ValidaModalidadeFreteRomaneio(double romaneio)
{
    // A parameter value of 0 switches the check off, and modalities may then be mixed.
    if (ParametroNumero(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")) == 0) return true;
    TQuery q(kDataBase);
    // The grouping leaves one row per modality, and the window count, which is worked out after
    // the grouping, gives the number of those rows. Orders with modalities 0, 0 and 1 give two
    // rows, each with Registros = 2. Orders without a modality form a group of their own, so
    // mixing them with others is refused too.
    q.SQL.Text(QStringLiteral(" select p.codigo_modalidade_frete  ,count(*) over() Registros  from norva_ven.pedido p "
                              " where p.sequencial_romaneio = :sequencial_romaneio  group by p.codigo_modalidade_frete "));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    q.Open();
    // No row means that no order was assigned, for example because each one was refused; there is
    // nothing mixed then and the check passes.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("Registros")).AsInteger() == 1) return true;
    MessageBox(QStringLiteral("Atenção!") + QChar(u'\r') +
                   QStringLiteral("Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"),
               QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
    // The message has already been shown, so the caller only aborts, which undoes the assignments.
    return false;
}

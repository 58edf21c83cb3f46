/*
 * Shows, and prints on request, the stock balance per product for one company and one date. The
 * constructor prepares a statement and a report for each of the two modes; FormShow reads the
 * company's parameter, picks the mode, fills the query from the order browser and points the grid
 * at it. The print button chooses the report by the mode FormShow left in vFiltro_digitacao_pedido
 * and prints from the query the grid is showing. The order browser has to exist when the window
 * shows, since its company, date, region and team are read from it directly.
 */
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "framework/dialogs/U_Preview.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Editors.h"

using namespace pedido;

namespace {
const char* const kDescricaoConsultaSaldo =
#include "orders/U_DigitacaoPedidoConsultaSaldo.dfm.inc"
    ;

// The columns both modes share; the group column and the allotment table differ.
QString SqlSaldo(const char* colunaGrupo, const char* tabela, const char* juncao, const char* chave)
{
    // Joins four fragments into the shared text, so both modes return the same columns apart from
    // the group one. The allotment table must carry the alias DA, because the common part reads
    // its quantities through it. ESTOQUE is initial plus reallocated and DISPONIVEL takes off what
    // was sold: 100 initial, 20 reallocated and 30 sold give 120 and 90. Only literals are pasted
    // in; the values travel as parameters.
    return QStringLiteral("SELECT USER USUARIO, DV.DATA,\n       ") + QString::fromLatin1(colunaGrupo) +
           QStringLiteral(",\n"
                          "       SUBSTR(LPAD(P.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(P.DESCRICAO, 1, 200), 1, 210) DESCRICAO_PRODUTO,\n"
                          "       NVL(DA.QUANTIDADE_INICIAL, 0) + NVL(DA.QUANTIDADE_REALOCADA, 0) ESTOQUE,\n"
                          "       NVL(DA.QUANTIDADE_VENDIDA, 0) VENDIDOS,\n"
                          "       NVL(DA.QUANTIDADE_INICIAL, 0) + NVL(DA.QUANTIDADE_REALOCADA, 0) - NVL(DA.QUANTIDADE_VENDIDA, 0) DISPONIVEL\n"
                          "  FROM NORVA_VEN.DISPONIBILIDADE_VENDA DV, NORVA_VEN.DISPONIBILIDADE_PRODUTO DP, ") +
           QString::fromLatin1(tabela) +
           QStringLiteral(",\n"
                          "       NORVA_VEN.PRODUTO P\n"
                          " WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "   AND TRUNC(DV.DATA) = TRUNC(:DATA)\n"
                          "   AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA\n"
                          "   AND P.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO\n"
                          "   AND DA.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO\n") +
           QString::fromLatin1(juncao) + QString::fromLatin1(chave) +
           QStringLiteral("   AND DA.QUANTIDADE_INICIAL > 0\n"
                          " ORDER BY P.DESCRICAO");
}
} // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoConsultaSaldo"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaSaldo), QStringLiteral("orders/U_DigitacaoPedidoConsultaSaldo.dfm"))
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(DBGrid1);
    // The alias that closes the group column, REGIAO_VENDA here and EQUIPE_VENDA below, is the
    // field name MontaRelatorio is given for the report's header; change both together.
    Q_ConsultaEstoqueR = Prepara(SqlSaldo("LPAD(RV.SEQUENCIAL_REGIAO_VENDA, 3, '0') || ' - ' || RV.NOME REGIAO_VENDA",
                                          "NORVA_VEN.DISPONIBILIDADE_REGIAO DA, NORVA_FIN.REGIAO_VENDA RV",
                                          "   AND RV.SEQUENCIAL_REGIAO_VENDA = DA.SEQUENCIAL_REGIAO_VENDA\n",
                                          "   AND DA.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n"),
                                 {});
    Q_ConsultaEstoqueR->Name(QStringLiteral("Q_ConsultaEstoqueR"));
    Q_ConsultaEstoqueE = Prepara(SqlSaldo("EV.CODIGO_EQUIPE_VENDA || ' - ' || EV.DESCRICAO EQUIPE_VENDA",
                                          "NORVA_VEN.DISPONIBILIDADE_EQUIPE_VENDA DA, NORVA_VEN.EQUIPE_VENDA EV",
                                          "   AND EV.CODIGO_EQUIPE_VENDA = DA.CODIGO_EQUIPE_VENDA\n",
                                          "   AND DA.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA\n"),
                                 {});
    Q_ConsultaEstoqueE->Name(QStringLiteral("Q_ConsultaEstoqueE"));
    // A first setting only: FormShow moves the source to the query of the mode in force.
    DS_ConsultaEstoque = std::make_unique<TDataSource>(Q_ConsultaEstoqueR.get());
    DBGrid1->DataSource(DS_ConsultaEstoque.get());
    // Each report keeps a reference to its query. The queries are declared before the reports in
    // the class, so they are destroyed after them.
    RB_RelatorioR = MontaRelatorio(*Q_ConsultaEstoqueR, Txt("Região de Venda:"), "REGIAO_VENDA");
    RB_RelatorioE = MontaRelatorio(*Q_ConsultaEstoqueE, Txt("Equipe de Venda:"), "EQUIPE_VENDA");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    DoCreate();
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo()
{
    BeforeDestruction();
    DBGrid1->DataSource(nullptr);
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    SpeedButton1->Left(0);
    B_Sair->Left(SpeedButton1->Width());
    const TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido.get();
    const double empresa = pedidos.CodigoEmpresa;
    vFiltro_digitacao_pedido =
        BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                   QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
            .ToString();
    // Both are closed first, so that opening again in another mode, or in neither, leaves no rows
    // of the previous opening in the grid.
    Q_ConsultaEstoqueR->Close();
    Q_ConsultaEstoqueE->Close();
    TQuery* q = nullptr;
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        q = Q_ConsultaEstoqueR.get();
        int regiao = 0;
        // A blank or non-numeric region is looked up as region 0 instead of raising a conversion
        // error.
        if (!TryStrToInt(pedidos.RegVenda(), regiao)) regiao = 0;
        q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsInteger(regiao);
    } else if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        q = Q_ConsultaEstoqueE.get();
        q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(pedidos.EqpVenda().trimmed());
    } else {
        // With neither mode the grid stays empty, and the print button, which maps the same text
        // to no report, does nothing.
        return;
    }
    // These two parameters exist in both statements, unlike the region or the team, which is set
    // in the branch of the one statement that has it.
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    q->ParamByName(QStringLiteral("DATA")).AsDateTime(pedidos.Data->Date());
    DS_ConsultaEstoque->DataSet(q);
    q->Open();
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TObject*)
{
    TppReport* relatorio = vFiltro_digitacao_pedido == QLatin1String("R")   ? RB_RelatorioR.get()
                           : vFiltro_digitacao_pedido == QLatin1String("E") ? RB_RelatorioE.get()
                                                                            : nullptr;
    if (!relatorio) return;
    // Cleared before each preview so that BeforePrint loads the logo once more; both reports share
    // this flag.
    logoCarregado_ = false;
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(relatorio);
}

// Builds the layout once, while the query is still closed. What depends on the data is left blank
// and filled by BeforePrint. Positions of headings and detail fields go in pairs, for instance 110
// with width 25 for "Alocado" and ESTOQUE, so a column has to be moved in both bands.
std::unique_ptr<TppReport> TF_DigitacaoPedidoConsultaSaldo::MontaRelatorio(TQuery& q, const QString& rotuloGrupo,
                                                                            const char* colunaGrupo)
{
    auto relatorio = std::make_unique<TppReport>();
    TppReport& r = *relatorio;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.SetDataSet(&q);
    auto rotulo = [](TRpBand* band, const QString& texto, double left, double top, double width, bool negrito = false) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Caption = texto;
        l->Font.Bold = negrito;
        return l;
    };
    auto campo = [](TRpBand* band, const char* coluna, double left, double top, double width, bool numero = false) {
        auto* t = band->Create<TRpDBText>(left, top, width, 5);
        t->DataField = QString::fromLatin1(coluna);
        if (numero) {
            t->DisplayFormat = QStringLiteral(",0.000");
            t->Alignment = taRightJustify;
            // The fixed width is what lets right alignment line the figures up under their
            // headings.
            t->AutoSize = false;
        }
        return t;
    };
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 34;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 15);
    rotulo(cab, QStringLiteral("Saldo Estoque"), 60, 2, 120, true)->Font.Size = 14;
    rotulo(cab, rotuloGrupo, 0, 18, 32);
    // grupo, data and, in the footer, usuario start empty and are kept as pointers for BeforePrint
    // to fill.
    auto* grupo = rotulo(cab, QString(), 33, 18, 120);
    rotulo(cab, QStringLiteral("Data:"), 0, 23, 32);
    auto* data = rotulo(cab, QString(), 33, 23, 40);
    rotulo(cab, QStringLiteral("Produto"), 0, 29, 100, true);
    rotulo(cab, QStringLiteral("Alocado"), 110, 29, 25, true)->Alignment = taRightJustify;
    rotulo(cab, QStringLiteral("Vendido"), 137, 29, 25, true)->Alignment = taRightJustify;
    rotulo(cab, QStringLiteral("Saldo para Venda"), 164, 29, 32, true)->Alignment = taRightJustify;
    TRpBand* det = r.AddDetailBand();
    det->Height = 5;
    campo(det, "DESCRICAO_PRODUTO", 0, 0, 108);
    campo(det, "ESTOQUE", 110, 0, 25, true);
    campo(det, "VENDIDOS", 137, 0, 25, true);
    campo(det, "DISPONIVEL", 164, 0, 32, true);
    // Line after line the background alternates between light grey and white.
    det->BeforePrint = [](TRpBand* band, bool&) {
        // Even counts print on grey, odd ones on white.
        band->Color = band->Count() % 2 == 0 ? QColor(219, 219, 219) : QColor(Qt::white);
    };
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    rotulo(rod, QStringLiteral("Norva - Sistemas Corporativos - RB"), 0, 1, 60);
    rotulo(rod, Txt("Emissão:"), 62, 1, 16);
    rod->Create<TRpSysData>(78, 1, 25, 5)->Data = qrsDate;
    rotulo(rod, QStringLiteral("Pag.:"), 105, 1, 10);
    rod->Create<TRpSysData>(115, 1, 12, 5)->Data = qrsPageNumber;
    rotulo(rod, Txt("Usuário:"), 130, 1, 16);
    auto* usuario = rotulo(rod, QString(), 146, 1, 40);
    // One region or team and one date per report: the header shows them from the first row.
    // The company's logo once per preview; a logo that fails to load is left out.
    r.BeforePrint = [this, &q, logo, grupo, data, usuario, colunaGrupo](TRpReport*, bool&) {
        // This is the same query the grid shows, so the grid's current row moves to the first one
        // too.
        q.First();
        grupo->Caption = q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(colunaGrupo)).AsString();
        data->Caption = q.IsEmpty() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA")).AsDateTime());
        // An empty result has no row to give the database user, so the name comes from the
        // program's own user.
        usuario->Caption = q.IsEmpty() ? UsuarioAtual() : q.FieldByName(QStringLiteral("USUARIO")).AsString();
        if (logoCarregado_) return;
        try {
            logo->Picture = LogotipoEmpresa();
        } catch (...) {
            logo->Picture = QImage();
        }
        // Set after a failed load as well: the logo is tried once per preview, not again each time
        // the report starts printing.
        logoCarregado_ = true;
    };
    return relatorio;
}

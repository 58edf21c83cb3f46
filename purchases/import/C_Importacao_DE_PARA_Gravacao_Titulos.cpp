// The import save's steps after the items: the distribution rows as the items' cost objects,
// the purchase orders the invoice delivers, the payable titles with their cost split and
// approval, and the unit costs of the new items walked through the purchase-invoice windows.
// Each runs inside the save's transaction; a failure fails the save, which rolls it back.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/ContextoItemEntrada.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <cmath>

namespace {

// The titles' local company: the collection place of the database user for the company,
// else the company's payable default when it has one. The first row counts.
QString SqlParametroCobranca()
{
    return QStringLiteral(
        "SELECT L.CODIGO_EMPRESA_LOCAL\n"
        "  FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA L\n"
        " WHERE L.CODIGO_EMPRESA = :P_CODIGO_EMPRESA\n"
        "   AND L.USUARIO = TRIM(USER)\n"
        "UNION ALL\n"
        "SELECT P.Codigo_Empresa_Local_Tit_Pagar\n"
        "  FROM NORVA_FIN.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA\n"
        "   AND P.Codigo_Empresa_Local_Tit_Pagar IS NOT NULL\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA U\n"
        "                    WHERE U.CODIGO_EMPRESA = :P_CODIGO_EMPRESA\n"
        "                      AND U.USUARIO = TRIM(USER))");
}

// The browser's companies cut to the session's company (the purchase-invoice screen's own
// list after an import): the CNPJ stays, later imports of the session read it.
QString SqlEmpresaAtualNavegador()
{
    return QStringLiteral(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ FROM (\n"
        "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "       NORVA.SO_NUMERO(E.CGC) CNPJ\n"
        "  FROM NORVA_FIS.EMPRESA E\n"
        " WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        "UNION\n"
        "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, NULL CNPJ FROM DUAL)\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A shown number ("1.234,56"): its "." removed, read with the decimal comma; a text that is
// not one fails with the conversion error.
double NumeroMostrado(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('.'));
    return StrToFloat(t);
}

void ParametroLista(TQuery& q, const char* nome, const Variant& v)
{
    if (TParam* p = q.FindParam(QString::fromLatin1(nome))) p->Value(v);
}
} // namespace

void TF_Importacao_DE_PARA::GravaObjetosCusto(double sequencialNotaEntrada)
{
    // The first form writes its cost objects with each item, from the orders' cost lines.
    if (Politica.GravacaoPrimeiroFormulario) return;
    RxMDistribuicaoCusto.Filtered(false);
    for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof(); RxMDistribuicaoCusto.Next()) {
        const double almoxarifado = NumeroCampo(RxMDistribuicaoCusto, QStringLiteral("CodigoAlmoxarifado"));
        // Every row binds its own cost object: a row without one is written without one.
        const QString objeto = TextoCampo(RxMDistribuicaoCusto, QStringLiteral("CodigoObjetoCusto")).trimmed();
        ExecutaNomeada(QStringLiteral("Q_InsereDistribuicaoCusto"), ImportacaoSQL::InsereDistribuicaoCusto(),
                       {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")))},
                        {"CODIGO_MATERIAL", Variant(ValorDocumentoExigido(TextoCampo(RxMDistribuicaoCusto, QStringLiteral("ProdutoPara"))))},
                        {"CODIGO_ALMOXARIFADO", Variant(almoxarifado != 0 ? almoxarifado : UltimoAlmoxarifadoAgrupado)},
                        {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                        {"CODIGO_OBJETO_CUSTO", objeto.isEmpty() ? Variant() : Variant(ValorDocumentoExigido(objeto))},
                        {"CODIGO_EMPENHO", RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).Value()},
                        {"VALOR", RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).Value()}});
    }
}

void TF_Importacao_DE_PARA::GravaOrdensCompraEntregues(double sequencialNotaEntrada, const TDateTime& entrada)
{
    const QStringList ordens = OrdensListadas();
    if (ordens.isEmpty()) return;
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(ImportacaoSQL::OrdensCompra(static_cast<int>(ordens.size())));
    for (int i = 0; i < ordens.size(); ++i) q->ParamByName(QStringLiteral("CHAVE%1").arg(i)).AsString(ordens[i]);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        ExecutaNomeada(QStringLiteral("Q_InsereOrdemCompra"), ImportacaoSQL::InsereOrdemCompra(),
                       {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                        {"SEQUENCIAL_NOTA_ENTRADA2", Variant(sequencialNotaEntrada)},
                        {"ANO_ORDEM_COMPRA", q->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value()},
                        {"NUMERO_ORDEM_COMPRA", q->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value()},
                        {"P_DATA_ENTRADA", Variant(TDateTime(std::floor(entrada.value)))}});
}

void TF_Importacao_DE_PARA::GravaTitulosPagar(double sequencialNotaEntrada, const TDateTime& entrada, double empresa)
{
    // 1. The local company.
    double local = empresa;
    {
        TQuery pc(kDataBase);
        pc.Name(QStringLiteral("Q_ParametroCobranca"));
        // The third form reads only the user's own row of the company.
        pc.SQL.Text(Politica.GravacaoTerceiroFormulario ? ImportacaoSQL::ParametroCobranca() : SqlParametroCobranca());
        pc.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).AsFloat(empresa);
        pc.Open();
        if (!pc.IsEmpty() && !pc.Fields[0].IsNull()) local = pc.Fields[0].AsFloat();
        pc.Close();
    }
    // 2. The grid by due date; the rows are written in the order it shows them.
    std::vector<int> registros;
    TcxGridDBTableView* grade = Find<TcxGridDBTableView>(QStringLiteral("cxGrid2DBTableView1"));
    TcxGridColumn* vencimento = grade ? grade->GetColumnByFieldName(QStringLiteral("DataVencimento")) : nullptr;
    if (vencimento && grade->DataController.DataSet() == &RxMTitulos) {
        vencimento->SortOrder(soAscending);
        for (int i = 0; i < grade->ViewData.RowCount(); ++i)
            if (TcxGridRecord* r = grade->ViewData.Rows(i); r && r->IsData()) registros.push_back(r->RecordIndex);
    } else {
        RxMTitulos.SortOnFields(QStringLiteral("DataVencimento"));
        for (int i = 0; i < RxMTitulos.RecordCount(); ++i) registros.push_back(i);
    }
    // 3. Each title's supplier must be an active entity.
    const QString inativo = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    int n = 0;
    for (int registro : registros) {
        ++n;
        RxMTitulos.RecNo(registro + 1);
        auto mostrado = [this](const char* campo) {
            const TField* f = RxMTitulos.FindField(QString::fromLatin1(campo));
            return f ? f->DisplayText() : QString();
        };
        // 3.1. The title's own supplier is active.
        const double fornecedor = StrToFloat(mostrado("Fornecedor"));
        const Variant entidade = BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"),
                                            QString(), Variant(fornecedor));
        if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.ToDouble()) == 0) {
            // The third form fails the save with the text, no box.
            if (Politica.GravacaoTerceiroFormulario) throw Exception(QStringLiteral(" - ") + inativo);
            Recusa(inativo, mtError);
        }
        // 3.2. A row of an advance-payment title already paid only links that title.
        double titulo = 0;
        if (!VinculaTituloAdiantamento(sequencialNotaEntrada, titulo)) {
            const TDateTime vence = StrToDate(mostrado("DataVencimento"));
            titulo = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TITULO_PAGAR"));
            ExecutaNomeada(QStringLiteral("Q_TituloPagar"), ImportacaoSQL::TituloPagar(),
                           {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)},
                            {"CODIGO_FORNECEDOR", Variant(fornecedor)},
                            {"DATA_EMISSAO", Variant(TDateTime(std::floor(entrada.value)))},
                            {"DATA_VENCIMENTO_ORIGINAL", Variant(vence)},
                            {"DATA_VENCIMENTO", Variant(vence)},
                            {"VALOR", Variant(NumeroMostrado(mostrado("Valor")))},
                            {"NUMERO_TITULO", Variant(NumeroNota + QLatin1Char('-') + QString::number(n))},
                            {"CODIGO_EMPRESA", Variant(empresa)},
                            {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                            {"CODIGO_EMPRESA_LOCAL", Variant(local)},
                            {"CODIGO_EMPRESA2", Variant(empresa)},
                            {"SEQUENCIAL_NOTA_ENTRADA2", Variant(sequencialNotaEntrada)}});
        }
        // 3.3. The cost split, and the approval of a title marked approved.
        if (mostrado("Aprovado") == QLatin1String("1"))
            ExecutaNomeada(QStringLiteral("Q_CustoTituloPagar"), ImportacaoSQL::CustoTitulo(true),
                           {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                            {"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)},
                            {"SEQUENCIAL_TITULO_PAGAR2", Variant(titulo)}});
        else
            ExecutaNomeada(QStringLiteral("Q_CustoTituloPagar"), ImportacaoSQL::CustoTitulo(false),
                           {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}, {"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}});
    }
}

void TF_Importacao_DE_PARA::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada)
{
    if (!geraCustoMedio) return;
    ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada();
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    ContextoItemEntrada* janela = ContextoJanelaItemEntrada();
    // The costs are the item window's. Without the purchase-invoice windows the save goes on:
    // closing the invoice walks its items' costs again.
    if (!browser || !detalhe || !janela) return;
    // 1. The purchase-invoice screen shows the session's company again.
    if (Politica.CustoReabreEmpresas && browser->telaChamadaNotaEntrada) {
        browser->Q_Empresa.Close();
        browser->Q_Empresa.SQL.Text(SqlEmpresaAtualNavegador());
        browser->Q_Empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(EmpresaAtual());
        browser->Q_Empresa.Open();
        browser->Reexibe();
        TQuery& lista = browser->Q_Nota_Entrada;
        lista.Close();
        ParametroLista(lista, "codigo_empresa", EmpresaAtual());
        lista.Open();
    }
    // The item window reads the invoice's header from the browser's current row: that row must
    // be the new invoice, which the list opened before the save does not hold. The list is
    // opened on it as the refresh after the save opens it; an invoice the user's list cannot
    // show is not costed here (on another invoice's header), and closing it costs it.
    TQuery& notas = browser->Q_Nota_Entrada;
    if (!notas.Active() || !notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(SQ_NotaEntrada), {})) {
        notas.Close();
        // Every company, no date range, every situation, the one invoice; the list's other
        // parameters are bound for its statement and filter nothing here.
        ParametroLista(notas, "codigo_empresa", Variant(0.0));
        ParametroLista(notas, "SEQUENCIAL_NOTA_ENTRADA", Variant(SQ_NotaEntrada));
        ParametroLista(notas, "eliminar_filtro_data", Variant(1));
        for (const char* s : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada", "ag_analise", "analisado"})
            ParametroLista(notas, s, Variant(QStringLiteral("S")));
        ParametroLista(notas, "chave", Variant(SQ_NotaEntrada));
        ParametroLista(notas, "data_inicial", Variant(Date()));
        ParametroLista(notas, "data_final", Variant(Date()));
        notas.Open();
        if (!notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(SQ_NotaEntrada), {})) return;
    }
    // 2. The detail window's items of the new invoice.
    TQuery& itens = detalhe->Q_Item_Entrada;
    itens.Close();
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(SQ_NotaEntrada);
    itens.Open();
    detalhe->solicita_boletim_ocorrencia = 0;
    if (itens.IsEmpty()) return;
    // 3. Visited by key: the post of one item may read the items again.
    std::vector<Variant> chaves;
    for (itens.First(); !itens.Eof(); itens.Next()) chaves.push_back(itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value());
    for (const Variant& chave : chaves) {
        if (!itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave, {})) continue;
        janela->MainTable = &itens;
        janela->DS_Item_Entrada.DataSet(&itens);
        detalhe->MainTable = &notas;
        itens.Edit();
        if (Politica.GravacaoPrimeiroFormulario)
            janela->CalculaCusto();
        else
            janela->ValorUnitario();
        itens.Post();
    }
}

// "&Importar" of the NF-e 3.10 / CT-e 2.00 form: the mapped document written as one purchase
// invoice. The dates and the category are checked before anything is written; from the
// transaction on every refusal and error undoes the whole invoice; after the commit a failure
// can no longer undo it, so it names the invoice written instead of saying nothing was.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/RegrasImportacao.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <cmath>

namespace {
const QString kInformacao = QStringLiteral("Informação");

// A header text of the document: empty is 0, else its "." decimals read as a number whatever
// the machine's locale (a text that is no number fails the save).
double NumeroCabecalhoV2(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : ValorDocumentoExigido(texto); }

bool Marcada(const TDataSet& linhas)
{
    return TextoCampo(linhas, QStringLiteral("AgruparMaterial")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The grid's controls stay off while the save walks the lines, back on whatever stops it.
struct ControlesDesligados {
    TDataSet& d;
    explicit ControlesDesligados(TDataSet& ds) : d(ds) { d.DisableControls(); }
    ~ControlesDesligados() { d.EnableControls(); }
};
} // namespace

TDatabase& TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BaseGravacao()
{
    // The browser's connection is the module's; without a browser the form's own is the same one.
    if (ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada()) return browser->Q_ParametrosEDoc.Database();
    return q_CategoriaEntrada.Database();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereGravacao() { ConfereDatasCategoria(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereDatasCategoria()
{
    // The refusal goes back to its edit.
    ConfereDatasCategoriaGravacao(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereMapeamento()
{
    // 5. The rows being edited posted.
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
    if (RxMDistribuicaoCusto.State() == dsEdit || RxMDistribuicaoCusto.State() == dsInsert) RxMDistribuicaoCusto.Post();
    // 6. A marked line takes its PARA codes from the unmarked lines of its material: only those are checked.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara; AgruparMaterial"));
    ControlesDesligados desligados(RxMemoryData);
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        if (Marcada(RxMemoryData)) continue;
        const std::pair<const char*, const char*> exigidos[] = {{"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
                                                                {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
                                                                {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
                                                                {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
        if (TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")).isEmpty())
            Recusa(QStringLiteral("Existe campo Para do produto que deve ser informado."), QStringLiteral("informação"));
        for (const auto& [campo, texto] : exigidos)
            if (TextoCampo(RxMemoryData, QString::fromLatin1(campo)).isEmpty()) Recusa(QString::fromUtf8(texto), kInformacao);
        ValidaCfopParaPorOrigem();
        const QString cfop = TextoCampo(RxMemoryData, QStringLiteral("CfopPara"));
        if (cfop.length() < 4)
            Recusa(nNF + QStringLiteral(" - O Campo CFOP Para ") + cfop + QStringLiteral(" não pode ser menor que 4 dígitos."), mtWarning);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereDistribuicaoTitulos()
{
    // 7. The orders' distribution proposed.
    CarregaDistribuicaoAutomatica();
    // 8. The distribution of each direct-application material against its lines, to the unit.
    RxMDistribuicaoCustoAux.Filtered(false);
    RxMDistribuicaoCustoAux.EmptyTable();
    RxMDistribuicaoCusto.Filtered(false);
    for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof(); RxMDistribuicaoCusto.Next()) {
        RxMDistribuicaoCustoAux.Append();
        for (const char* c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil"})
            RxMDistribuicaoCustoAux.FieldByName(QString::fromLatin1(c)).Value(RxMDistribuicaoCusto.FieldByName(QString::fromLatin1(c)).Value());
        if (!RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).IsNull())
            RxMDistribuicaoCustoAux.FieldByName(QStringLiteral("CodigoObjetoCusto"))
                .Value(RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).Value());
        RxMDistribuicaoCustoAux.FieldByName(QStringLiteral("Valor")).Value(RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).Value());
        RxMDistribuicaoCustoAux.Post();
    }
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara; AgruparMaterial"));
    RxMemoryData.First();
    while (!RxMemoryData.Eof()) {
        if (NumeroCampo(RxMemoryData, QStringLiteral("AplicacaoDireta")) != 1) {
            RxMemoryData.Next();
            continue;
        }
        CodigoProdutoAux = TextoParaValor(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")).trimmed(), 0);
        double linhas = 0;
        while (!RxMemoryData.Eof() && TextoParaValor(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")).trimmed(), 0) == CodigoProdutoAux) {
            linhas += NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido"));
            RxMemoryData.Next();
        }
        // The scratch table's record filter keeps the rows of CodigoProdutoAux (codes compared as numbers).
        double distribuicao = 0;
        RxMDistribuicaoCustoAux.Filtered(true);
        for (RxMDistribuicaoCustoAux.First(); !RxMDistribuicaoCustoAux.Eof(); RxMDistribuicaoCustoAux.Next())
            distribuicao += NumeroCampo(RxMDistribuicaoCustoAux, QStringLiteral("Valor"));
        RxMDistribuicaoCustoAux.Filtered(false);
        if (ValorComparado(linhas) != ValorComparado(distribuicao))
            Recusa(QStringLiteral("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + QString::number(CodigoProdutoAux, 'f', 0),
                          mtWarning);
    }
    // 9. The titles against the document's total, to the unit.
    if (!RxMTitulos.IsEmpty()) {
        double soma = 0;
        for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next()) soma += NumeroCampo(RxMTitulos, QStringLiteral("Valor"));
        if (ValorComparado(ValorDocumentoExigido(ValorTotal)) != ValorComparado(soma))
            Recusa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."), kInformacao);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfereParceiroNota()
{
    // 10. A return is the customer's; any other invoice the supplier's.
    CodigoClienteNota = 0;
    if (DevolucaoCategoria()) {
        auto c = Consulta(ImportacaoSQL::ClienteEntidade(), {{"ID_ENTIDADE", Variant(IdEntidade)}});
        if (c->IsEmpty()) Recusa(QStringLiteral("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), kInformacao);
        CodigoClienteNota = NumeroCampo(*c, QStringLiteral("CODIGO_CLIENTE"));
    } else {
        auto f = Consulta(ImportacaoSQL::FornecedorEntidade(), {{"ID_ENTIDADE", Variant(IdEntidade)}});
        if (f->IsEmpty()) {
            codFornec = 0;
            Recusa(QStringLiteral("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), kInformacao);
        }
        codFornec = NumeroCampo(*f, QStringLiteral("CODIGO_FORNECEDOR"));
        codigo_fornecedor = codFornec;
    }
    // 11. An inactive entity is refused.
    if (EntidadeAtiva(IdEntidade) == 0)
        Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaCabecalhoNota()
{
    ConfereMapeamento();
    ConfereDistribuicaoTitulos();
    ConfereParceiroNota();
    // 12. The lines by material and the new key.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara"));
    const double nota = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA"));
    // 13. The invoice header.
    const bool nfe = TipoDocumento == QLatin1String("NFe");
    const bool devolucao = DevolucaoCategoria();
    auto cidade = [](const QString& ibge) -> Variant {
        if (ibge.isEmpty()) return Variant();
        auto c = Consulta(ImportacaoSQL::Cidade(), {{"CODIGO_MUNICIPIO_IBGE", Variant(ValorDocumentoExigido(ibge))}});
        return c->IsEmpty() ? Variant() : c->FieldByName(QStringLiteral("ID_CIDADE")).Value();
    };
    TQuery& q = Q_InsereNotaEntrada;
    q.Close();
    q.SQL.Text(ImportacaoV2SQL::InsereNotaEntrada());
    VinculaCabecalhoNota(q, nota, nfe, devolucao ? Variant() : Variant(codFornec), devolucao ? Variant(CodigoClienteNota) : Variant(), CodigoEmpresa,
                         edt_DataEmi->Date(), edt_Data->Date());
    auto p = [&q](const char* n, const Variant& v) { q.ParamByName(QString::fromLatin1(n)).Value(v); };
    p("TOTAL_PRODUTOS", Variant(nfe ? NumeroCabecalhoV2(TotalProdutos) : 0.0));
    // A CT-e's service value must be a number: an empty one fails the save.
    p("VALOR_SERVICO", Variant(nfe ? 0.0 : ValorDocumentoExigido(valorServico)));
    p("ORIGEM_FRETE", cidade(cMunicipioOrigem));
    p("DESTINO_FRETE", cidade(cMunicipioDestino));
    q.Prepare();
    q.ExecSQL();
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaDocumentosNota(double nota)
{
    // 22. The referenced documents.
    GravaDocumentosReferenciados(nota);
    // 23. The transfer orders' boxes.
    Executa(ImportacaoSQL::QtdeCaixaTransferencia(), {{"p_sequencial_nota_entrada", Variant(nota)}});
    // 24. The XML, only while it is shorter than 5000 characters: a longer one is not kept.
    if (TextoXML.length() < 5000) GravaXmlNotaEntrada(nota);
    // 25. The fetch form keeps the file it read; without it there is no file to move.
    if (TF_Dados_XML_Novo* busca = F_Dados_XML_Novo) busca->moverXML();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConcluiAntesDoCommit(double nota)
{
    // 26. The unit costs.
    atualizaDadosCustoMedioUnitario(nota);
    // 27. The panel goes away whatever the refresh does.
    struct EscondePainel {
        TPanel* p;
        ~EscondePainel() { p->Visible(false); }
    } esconde{pnlGerandoNota};
    pnlGerandoNota->Left(400);
    pnlGerandoNota->Top(264);
    pnlGerandoNota->Visible(true);
    pnlGerandoNota->Repaint();
    AtualizaTelasNotaEntrada(nota);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConcluiImportacao(double)
{
    // 29, 30. Also when the save is driven by code: the user is told, and the browser opens the
    // new invoice for editing when there is one; the caller waits until that window closes.
    MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), kInformacao, MB_OK | MB_ICONINFORMATION);
    if (ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada()) browser->AlteraNota(this);
    Close();
}

Exception TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FalhaAposGravacao(const Exception& e, double nota) const
{
    // The invoice is written: the user is told which one, not that the import failed.
    return Exception(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" importado na nota de entrada ") + QString::number(nota, 'f', 0)
                     + QStringLiteral(", mas a tela da nota não pôde ser aberta:\r\r") + e.Message());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(TObject*) { Grava(); }

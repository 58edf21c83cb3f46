// "&Grava" of the NF-e 2.00 / CT-e 1.04 import form: the mapped document written as one
// purchase invoice of the fetch screen's company. Every refusal comes before the transaction;
// from its start the header, the learned codes, the items with their cost objects, the tax
// rows, the delivered orders, the titles and the transported documents are one unit, committed
// once; the success is told after that commit, and what follows it (the XML, the unit costs)
// never undoes the invoice.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/RegrasImportacao.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <cmath>

namespace {
const QString kInformacaoV1 = QStringLiteral(".:: Informação ::.");

// A header text of the document: empty is 0, else its "." decimals read as a number.
double NumeroCabecalhoV1(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : ValorDocumentoExigido(texto); }
} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::ConfereGravacao()
{
    devolucao_ = false;
    codigoCliente_ = 0;
    // The dates and the category, each refusal back on its edit.
    const double categoria = ConfereDatasCategoriaGravacao(true);
    auto recusaEm = [this](TWinControl* controle, const QString& texto) { Recusa(texto, kInformacaoV1, controle); };
    // The category the invoice is written under decides return or purchase: the query follows
    // the typed category when another one was confirmed first.
    if (!q_CategoriaEntrada.Active() || NumeroCampo(q_CategoriaEntrada, QStringLiteral("Código")) != categoria) {
        ReabreConsulta(q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(categoria)}});
        if (q_CategoriaEntrada.IsEmpty()) recusaEm(edt_CategoriaEntrada, QStringLiteral("Categoria de entrada não cadastrada"));
    }

    // 5. The item grid's row being edited.
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
    // 6. Every PARA code of every line, field by field.
    const std::pair<const char*, const char*> exigidos[] = {{"ProdutoPara", "Existe campo Para do produto que deve ser informado."},
                                                            {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
                                                            {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
                                                            {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
                                                            {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
    for (const auto& [campo, texto] : exigidos) {
        const QString nome = QString::fromLatin1(campo);
        for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next())
            if (TextoCampo(RxMemoryData, nome).trimmed().isEmpty())
                Recusa(QString::fromUtf8(texto), nome == QLatin1String("ProdutoPara") ? QStringLiteral("informação") : QStringLiteral("Informação"));
    }
    // 9. The titles add up to the lines' value, to the cent.
    if (!RxMTitulos.IsEmpty()) {
        double titulos = 0, linhas = 0;
        for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next()) titulos += NumeroCampo(RxMTitulos, QStringLiteral("Valor"));
        for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) linhas += NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValor"));
        if (ValorComparado(titulos) != ValorComparado(linhas))
            Recusa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."), QStringLiteral("Informação"));
    }
    // 10. The issuer's entity as the invoice's supplier, or a return's customer. The entity is
    // the one the loading found: codFornec turns into the supplier code here, and a save
    // pressed again after a refusal still looks the entity up.
    const double entidade = IdEntidade;
    devolucao_ = NumeroCampo(q_CategoriaEntrada, QStringLiteral("devolucao")) == 1;
    if (devolucao_) {
        auto c = Consulta(ImportacaoSQL::ClienteEntidade(), {{"ID_ENTIDADE", Variant(entidade)}});
        if (c->IsEmpty()) Recusa(QStringLiteral("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), QStringLiteral("Informação"));
        codigoCliente_ = NumeroCampo(*c, QStringLiteral("CODIGO_CLIENTE"));
    } else {
        auto f = Consulta(ImportacaoSQL::FornecedorEntidade(), {{"ID_ENTIDADE", Variant(entidade)}});
        if (f->IsEmpty()) {
            codFornec = 0;
            Recusa(QStringLiteral("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), QStringLiteral("Informação"));
        }
        codFornec = NumeroCampo(*f, QStringLiteral("CODIGO_FORNECEDOR"));
        codigo_fornecedor = codFornec;
    }
    // 11. An inactive entity is refused.
    if (EntidadeAtiva(entidade) == 0)
        ::Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

TDatabase& TF_Nota_Entrada_DE_PARA_Produtos::BaseGravacao()
{
    // The fetch screen's connection.
    return DadosXML ? DadosXML->Q_ParametrosEDoc.Database() : q_CategoriaEntrada.Database();
}

double TF_Nota_Entrada_DE_PARA_Produtos::GravaCabecalhoNota()
{
    CodigoEmpresa = EmpresaDadosXml();
    const bool devolucao = devolucao_;
    const double codigoCliente = codigoCliente_;
    // 12. The lines by material and the new key.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara"));
    const double nota = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA"));
    // 13. The kind is the fetch screen's.
    const bool nfe = NFeDadosXml();
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_InsereNotaEntrada"));
    q.SQL.Text(ImportacaoV1SQL::InsereNotaEntrada(!nfe));
    VinculaCabecalhoNota(q, nota, nfe, devolucao ? Variant() : Variant(codFornec), devolucao ? Variant(codigoCliente) : Variant(), EmpresaDadosXml(),
                         edt_DataEmi->Date(), edt_Data->Date());
    auto p = [&q](const char* n, const Variant& v) { q.ParamByName(QString::fromLatin1(n)).Value(v); };
    p("TOTAL_PRODUTOS", Variant(nfe ? NumeroCabecalhoV1(TotalProdutos) : 0.0));
    // A CT-e without its service value fails here with the conversion error.
    p("VALOR_SERVICO", Variant(nfe ? 0.0 : ValorDocumentoExigido(valorServico)));
    if (!nfe) {
        // The invoice of a CT-e must carry the freight's cities; each by its IBGE code, none when
        // the document has none or the code is not known.
        auto cidade = [](const QString& ibge) -> Variant {
            if (ibge.trimmed().isEmpty()) return Variant();
            auto c = Consulta(ImportacaoSQL::Cidade(), {{"CODIGO_MUNICIPIO_IBGE", Variant(ValorDocumento(ibge, 0))}});
            return c->IsEmpty() ? Variant() : c->FieldByName(QStringLiteral("ID_CIDADE")).Value();
        };
        p("ORIGEM_FRETE", cidade(cMunicipioOrigem));
        p("DESTINO_FRETE", cidade(cMunicipioDestino));
    }
    q.ExecSQL();
    // The items' cost objects follow the kind of the listed orders.
    verificaOrdemCompraDireta();
    aplicacaoDireta_ = false;
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next())
        if (NumeroCampo(RxMemoryData, QStringLiteral("AplicacaoDireta")) == 1) aplicacaoDireta_ = true;
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaComplementoItens(double nota)
{
    // No distribution grid: the items' tax rows instead of cost objects.
    TQuery t(kDataBase);
    t.Name(QStringLiteral("Q_GeraTributacaoItem"));
    t.SQL.Text(ImportacaoV1SQL::GeraTributacaoItem());
    t.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(nota);
    t.ExecSQL();
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosNota(double nota)
{
    // 22. The XML follows the commit (ConcluiImportacao).
    GravaDocumentosReferenciados(nota);
}

void TF_Nota_Entrada_DE_PARA_Produtos::gravaParametrosCte()
{
    // At most one row per load of the module, with the first form's own mark. The look-up keeps
    // the key the mapping gave it (the last line it found no parameter for; none when every line
    // had one), whichever item is being written.
    if (ParametroCteGravadoPrimeiroFormulario) return;
    if (Q_parametros_cte.Active() && !Q_parametros_cte.IsEmpty()) return;
    Q_parametros_cte.Close();
    // Never keyed by the mapping: no key, no row.
    for (int p = 0; p < Q_parametros_cte.Params.Count(); ++p)
        if (!Q_parametros_cte.Params[p].Bound()) Q_parametros_cte.Params[p].Value(Variant());
    Q_parametros_cte.Open();
    if (!Q_parametros_cte.IsEmpty()) return;
    InsereParametroCteDoItem(Q_InsereItemNota);
    ParametroCteGravadoPrimeiroFormulario = true;
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosReferenciados(double sequencialNotaEntrada)
{
    CodigoEmpresa = EmpresaDadosXml();
    GravaDocumentosReferenciadosDaNota(sequencialNotaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(TObject*) { Grava(); }

void TF_Nota_Entrada_DE_PARA_Produtos::ConcluiImportacao(double nota)
{
    MessageBox(QStringLiteral("Dados Importados com sucesso."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
    if (aplicacaoDireta_)
        MessageBox(QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada deverá ser "
                                  "informado a distribuição de custos do item."),
                   QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
    if (DadosXML) FocaSeVisivel(DadosXML->edt_ChaveAcesso);
    Close();
    // Outside the invoice's transaction, each committing on its own: the XML, kept only while it
    // is shorter than 5000 characters, and the unit costs of the new items, when one credits a tax.
    if (TextoXML.length() < 5000) GravaXmlNotaEntrada(nota);
    atualizaDadosCustoMedioUnitario(nota);
}

// The import engine's save: the one skeleton the three forms fill (Grava), and the routines
// of the save they run the same way: the header's common columns, the XML kept with the
// invoice, the warehouse check of a material, the documents a CT-e transports and the CT-e
// parameter the category learns.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/RegrasImportacao.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDate>
#include <cmath>

namespace {
using TParametroSql = std::pair<const char*, Variant>;
} // namespace

// Writes the invoice in three stages: checks before any transaction, the ordered writes inside one
// transaction, and the closing steps after the commit. A failure in the writes rolls them back,
// while a failure after the commit is reported together with the fact that the invoice is already
// written.
void TF_Importacao_DE_PARA::Grava()
{
    // Runs before the transaction opens, so a refusal here leaves nothing to undo.
    ConfereGravacao();
    // A document whose lines could not be built (the category's exit refused them) would be
    // written as an invoice of no items, which the third form's save then closes and confirms
    // to SEFAZ; the other forms leave such an invoice open, as they write it.
    if (Politica.GravacaoTerceiroFormulario && RxMemoryData.IsEmpty())
        Recusa(QStringLiteral("Operação não realizada! A nota não tem itens a importar: informe uma Categoria de Entrada que monte os itens do "
                              "documento."),
               QStringLiteral(".:: Informação ::."), edt_CategoriaEntrada);
    TDatabase& db = BaseGravacao();
    // Declared outside the transaction's block because the failure path, NotaGravada and the
    // closing steps use it; it stays 0 until the header is written.
    double nota = 0;
    {
        // The inner braces end this object's life before ConcluiImportacao runs, so the closing
        // steps work outside the save's transaction.
        TOwnTransaction transacao(db);
        try {
            // The header goes first because it yields the sequential that the items, orders,
            // titles and documents below are tied to.
            nota = GravaCabecalhoNota();
            GravaCodigosFornecedor();
            // Grouping comes before GravaItensNota, so the items are written from the grouped
            // lines.
            AgrupaItensNota();
            // The checks made the typed category the invoice's.
            GravaConversoesDePara(SeqCategoriaEntrada().ToDouble());
            GravaItensNota(nota, NumeroCabecalho(ValorTotal));
            GravaComplementoItens(nota);
            GravaOrdensNota(nota);
            GravaTitulosPagar(nota, edt_Data->Date(), CodigoEmpresa);
            GravaDocumentosNota(nota);
            // The form's last step inside the transaction: an exception here still undoes the
            // header, items and titles.
            ConcluiAntesDoCommit(nota);
            transacao.Commit();
        } catch (const Exception& e) {
            // A step of the form that committed already (the second form's refresh of the
            // windows) leaves the invoice written.
            if (transacao.Owns() && !db.InTransaction()) throw FalhaAposGravacao(e, nota);
            transacao.Rollback();
            // With no prefix and no number to add, the bare rethrow keeps the exception's own
            // type, so an EAbort stays an EAbort; the line below raises a new exception built from
            // the message alone.
            if (Politica.PrefixoFalha.isEmpty() && !Politica.NumeroNaFalha) throw;
            throw FalhaGravacao(e.Message());
        }
    }
    // Set only once the commit has passed, and before the closing steps, so it holds the written
    // invoice even when ConcluiImportacao fails.
    NotaGravada = nota;
    try {
        ConcluiImportacao(nota);
    } catch (const Exception& e) {
        // Nothing is rolled back at this point: the message carries the invoice's sequential so
        // that the user does not take the import for undone.
        throw FalhaAposGravacao(e, nota);
    }
}

// Checks the entry date, the issue date and the category together and returns the category when
// they pass; a refusal leaves through Recusa. Besides checking, it clears geraCustoMedio and makes
// the typed category the current one, which Grava later reads back through SeqCategoriaEntrada.
double TF_Importacao_DE_PARA::ConfereDatasCategoriaGravacao(bool foca)
{
    geraCustoMedio = false;
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text().trimmed(), 0);
    // Runs before the check, so a nonzero category is already the current one even if a date is
    // then refused. A 0 leaves the previous category in place, but it is still the 0 that goes to
    // the check.
    if (categoria != 0) SetSeqCategoriaEntrada(Variant(categoria));
    // Today is the local date; a date of today passes.
    const auto r = RegrasImportacao::ConfereDatasCategoria(DataDigitada(edt_Data), DataDigitada(edt_DataEmi), categoria, std::floor(Date().value));
    if (!r) return categoria;
    using RegrasImportacao::TCampoCabecalho;
    // Turns the rule's answer into the control to point at; an answer that is neither of the two
    // dates falls to the category's field. The casts give the conditional one common pointer type.
    TWinControl* campo = r.campo == TCampoCabecalho::DataEntrada   ? static_cast<TWinControl*>(edt_Data)
                         : r.campo == TCampoCabecalho::DataEmissao ? static_cast<TWinControl*>(edt_DataEmi)
                                                                   : static_cast<TWinControl*>(edt_CategoriaEntrada);
    // With foca false the refusal carries no control, so the same check serves a caller that does
    // not want the focus moved.
    Recusa(r.texto, ".:: Informação ::.", foca ? campo : nullptr);
}

// The save's transaction opens on the database of the category query.
TDatabase& TF_Importacao_DE_PARA::BaseGravacao() { return q_CategoriaEntrada.Database(); }

// The orders receive the entry date typed in the header, the same one Grava passes to the payable
// titles.
void TF_Importacao_DE_PARA::GravaOrdensNota(double nota) { GravaOrdensCompraEntregues(nota, edt_Data->Date()); }

// Builds the exception for the caller to throw and raises nothing itself.
Exception TF_Importacao_DE_PARA::FalhaAposGravacao(const Exception& e, double nota) const
{
    // The 'f' format with no decimals keeps a large sequential readable: 1234567 would come out as
    // 1.23457e+06 in the default format.
    const QString gravada = QStringLiteral("A nota de entrada ") + NumeroNota + QStringLiteral(" já está gravada (sequencial ")
                            + QString::number(nota, 'f', 0) + QStringLiteral(").");
    // An EAbort is by convention silent, so it is replaced by a plain Exception holding just the
    // notice that the invoice exists; its own text is dropped.
    if (Politica.GravacaoPrimeiroFormulario && dynamic_cast<const EAbort*>(&e)) return Exception(gravada);
    return FalhaGravacao(e.Message() + QLatin1Char('\r') + gravada);
}

// Fills the header's common parameters in q without executing it, so the caller still has to run
// the statement. With nfe true the freight type is read from XMLDocument1, which must then hold
// the document being imported. Each call also takes a new number for SENHA.
void TF_Importacao_DE_PARA::VinculaCabecalhoNota(TQuery& q, double nota, bool nfe, const Variant& fornecedor, const Variant& cliente, double empresa,
                                                 const TDateTime& emissao, const TDateTime& entrada)
{
    // Searched with Especie as the document gave it, before it is reduced to the three names
    // below. A model not found is written as ID 0.
    auto modelo = Consulta(ImportacaoSQL::ModeloDocumento(), {{"CODIGO", Variant(Especie)}});
    const QString codigoModelo = TextoCampo(*modelo, QStringLiteral("CODIGO"));
    // Electricity, piped gas and piped water bills carry the company's connection and voltage group.
    const bool ligacao = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28") || codigoModelo == QLatin1String("29");
    // Both the model number and the name are accepted: "55" and "NFe" give "NFe", "57" and "CTe"
    // give "CTe", and the rest, such as "06", gives "NF".
    const QString especie = (Especie == QLatin1String("55") || Especie == QLatin1String("NFe"))   ? QStringLiteral("NFe")
                            : (Especie == QLatin1String("57") || Especie == QLatin1String("CTe")) ? QStringLiteral("CTe")
                                                                                                  : QStringLiteral("NF");
    // The freight is the issuer's ("C") for a CT-e and an NF-e of modFrete 0, else the recipient's.
    QString tipoFrete = QStringLiteral("C");
    // With nfe false the XML is not read and "C" stands.
    if (nfe) {
        const IXMLNodePtr raiz = XMLDocument1.DocumentElement();
        const IXMLNodePtr nfeNo = raiz ? raiz->FindChild("NFe") : nullptr;
        const IXMLNodePtr inf = nfeNo ? nfeNo->FindChild("infNFe") : nullptr;
        const IXMLNodePtr transp = inf ? inf->FindChild("transp") : nullptr;
        const IXMLNodePtr mod = transp ? transp->FindChild("modFrete") : nullptr;
        // A node absent at any level of the path leaves mod null and counts as the recipient's
        // freight, as a modFrete of "1" or "9" does.
        if (!mod || mod->Text() != QLatin1String("0")) tipoFrete = QStringLiteral("F");
    }
    // Works on a copy, so ChaveAcessoNFe keeps its prefix: "NFe35..." is written as "35...".
    QString chave = ChaveAcessoNFe;
    chave.remove(QStringLiteral("NFe"));
    // The names must match the parameters of the caller's SQL, since each entry is bound by
    // ParamByName. DATA_ENTRADA keeps the time of day, while DATA_EMISSAO and DATA_LIVRO take the
    // date alone. Outside the three utility models the connection and voltage columns are still
    // bound, with an empty value.
    const TParametroSql valores[] = {
        {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
        {"CODIGO_FORNECEDOR", fornecedor},
        {"CODIGO_CLIENTE", cliente},
        {"CODIGO_EMPRESA", Variant(empresa)},
        {"NOTA_ENTRADA", Variant(NumeroNota)},
        {"SERIE", Variant(Serie)},
        {"ESPECIE", Variant(especie)},
        {"DATA_EMISSAO", Variant(emissao.DatePart())},
        {"DATA_ENTRADA", Variant(entrada)},
        {"DESPESAS_ACESSORIAS", Variant(NumeroCabecalho(DespesasAcessorias))},
        {"VALOR_TOTAL", Variant(NumeroCabecalho(ValorTotal))},
        {"DESCONTOS", Variant(NumeroCabecalho(Descontos))},
        {"SENHA", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_SENHA_NOTA")))},
        // The document's IPI total as the loading read it.
        {"VALOR_IPI", Variant(NumeroCabecalho(ValorIPINota))},
        {"FRETE", Variant(NumeroCabecalho(ValorFrete))},
        {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada()},
        {"USUARIO", Variant(UsuarioAtual())},
        {"TIPO_FRETE", Variant(tipoFrete)},
        {"PESO_BRUTO", Variant(NumeroCabecalho(PesoBruto))},
        {"PESO_LIQUIDO", Variant(NumeroCabecalho(PesoLiquido))},
        {"ESPECIE_VOLUMES", Variant(EspVol)},
        {"DATA_LIVRO", Variant(entrada.DatePart())},
        {"SUBSTITUICAO_ICMS", Variant(NumeroCabecalho(SubstituicaoICMS))},
        {"UF", Variant(UF)},
        {"PLACA_VEICULO", Variant(PlacaTransporte)},
        {"CHAVE_ACESSO_NFE", Variant(chave)},
        {"UF_PLACA", Variant(UFTransportadora)},
        {"ID_MODELO_DOCUMENTO_EFD", Variant(modelo->IsEmpty() ? 0.0 : NumeroCampo(*modelo, QStringLiteral("ID_MODELO_DOCUMENTO_EFD")))},
        {"CODIGO_TIPO_LIGACAO", ligacao ? Q_ParametrosMateriais.FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO")).Value() : Variant()},
        {"CODIGO_GRUPO_TENSAO", ligacao ? Q_ParametrosMateriais.FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO")).Value() : Variant()},
    };
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).Value(valor);
}

// The length is not tested here, so the caller must apply the limit before calling.
void TF_Importacao_DE_PARA::GravaXmlNotaEntrada(double sequencialNotaEntrada)
{
    // The document's text in the save's own transaction; each form stores only a text shorter
    // than 5000 characters.
    ExecutaNomeada(QStringLiteral("Q_GravaXML"), ImportacaoSQL::GravaXML(),
                   {{"ARQUIVO_XML", Variant(TextoXML)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
}

// A warehouse is allowed for a material when the stock table has a row for the pair; quantities
// are not looked at.
bool TF_Importacao_DE_PARA::ValidaAlmoxarifadoMaterial(double almoxarifado, double material)
{
    TQuery q(kDataBase);
    q.SQL.Clear();
    for (const char* l : {"select 1 ", "  from norva_mat.estoque ", " where codigo_almoxarifado = :codigo_almoxarifado ",
                          "   and codigo_material = :codigo_material "})
        q.SQL.Add(QString::fromLatin1(l));
    q.ParamByName(QStringLiteral("codigo_almoxarifado")).AsFloat(almoxarifado);
    q.ParamByName(QStringLiteral("codigo_material")).AsFloat(material);
    q.Open();
    if (!q.IsEmpty()) return true;
    const QString texto = QStringLiteral("ATENÇÃO: O almoxarifado ") + QString::number(almoxarifado, 'f', 0)
                          + QStringLiteral(" não está permitido para o material/produto ") + QString::number(material, 'f', 0)
                          + QStringLiteral("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // In an automatic import the refusal is an exception that stops the caller; otherwise the user
    // sees a message and the caller must act on the false.
    if (ImportacaoAutomatica) throw Exception(texto);
    MessageDlg(texto, mtInformation, mbOK);
    return false;
}

// Writes one row for each line of the referenced documents' box and returns "NS" or "NE" for the
// last invoice found by access key. The result is empty when the category does not relate
// documents or no key matched. Producers' notes do not change it.
QString TF_Importacao_DE_PARA::GravaDocumentosReferenciadosDaNota(double sequencialNotaEntrada)
{
    // The confirmed category decides, as the category query holds it.
    if (!q_CategoriaEntrada.Active() || q_CategoriaEntrada.IsEmpty() || NumeroCampo(q_CategoriaEntrada, QStringLiteral("relacionar_documentos")) != 1)
        return QString();
    // Kept across the lines: if the first document is found as "NS" and the second is not found,
    // the result is still "NS".
    QString ultimoTipo;
    for (RxMemoryDocRelacionados.First(); !RxMemoryDocRelacionados.Eof(); RxMemoryDocRelacionados.Next()) {
        // Declared inside the loop so that each document starts with empty values; what its branch
        // does not set goes to the insert empty.
        Variant entrada, saida, chave, produtor, tipo, modelo, numero, serie, emissao;
        const QString ch = TextoCampo(RxMemoryDocRelacionados, QStringLiteral("chaveacesso"));
        const QString mod = TextoCampo(RxMemoryDocRelacionados, QStringLiteral("Mod"));
        if (!ch.isEmpty()) {
            modelo = Variant(QStringLiteral("NFE"));
            chave = Variant(ch);
            // Stays "I" when the query finds no invoice with this key for the company; the row
            // then links by the key alone.
            tipo = Variant(QStringLiteral("I"));
            auto nf = Consulta(ImportacaoSQL::NotaFiscalPorChave(), {{"CHAVE_ACESSO", Variant(ch)}, {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
            // The last document found counts.
            for (nf->First(); !nf->Eof(); nf->Next()) {
                // A TIPO_DOCUMENTO of 1 fills the outgoing link and any other value the incoming
                // one. The opposite link is emptied, so an earlier match of the other kind does
                // not leave both filled.
                const bool saidaDoc = NumeroCampo(*nf, QStringLiteral("TIPO_DOCUMENTO")) == 1;
                tipo = Variant(saidaDoc ? QStringLiteral("S") : QStringLiteral("E"));
                (saidaDoc ? saida : entrada) = Variant(NumeroCampo(*nf, QStringLiteral("SEQUENCIAL_NOTA")));
                (saidaDoc ? entrada : saida) = Variant();
                ultimoTipo = saidaDoc ? QStringLiteral("NS") : QStringLiteral("NE");
            }
        } else if (mod == QLatin1String("1") || mod == QLatin1String("01") || mod == QLatin1String("4") || mod == QLatin1String("04")) {
            // The last digit decides: "1" and "01" give "NF", "4" and "04" give "NFP".
            modelo = Variant(mod.endsWith(QLatin1Char('1')) ? QStringLiteral("NF") : QStringLiteral("NFP"));
            // Text that is not a real dd/MM/yyyy date gives an invalid QDate, which is bound as an
            // empty value in the search and in the insert alike.
            const QDate dia = QDate::fromString(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("DataEmissao")), QStringLiteral("dd/MM/yyyy"));
            const QString valor = TextoCampo(RxMemoryDocRelacionados, QStringLiteral("Valor"));
            // The comparison is on the text, and the flag picks the SQL as well as the binding of
            // VALOR_TOTAL; the two must agree, because the parameter is bound only for the variant
            // that asks for the value.
            const bool comValor = valor != QLatin1String("0");
            auto p = std::make_unique<TQuery>(kDataBase);
            p->SQL.Text(ImportacaoSQL::NotaProdutor(comValor));
            p->ParamByName(QStringLiteral("DATA_EMISSAO")).Value(dia.isValid() ? Variant(TDateTime::FromQDate(dia)) : Variant());
            p->ParamByName(QStringLiteral("ESPECIE")).AsString(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("especie")));
            p->ParamByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")).AsString(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("Nota")));
            p->ParamByName(QStringLiteral("SERIE")).AsString(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("serie")));
            if (comValor) p->ParamByName(QStringLiteral("VALOR_TOTAL")).AsFloat(ValorDocumento(valor, 0));
            p->Open();
            tipo = Variant(QStringLiteral("I"));
            // When several notes match, the last one's ID remains, and "R" marks the row as linked
            // to it.
            for (p->First(); !p->Eof(); p->Next()) {
                produtor = Variant(NumeroCampo(*p, QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")));
                tipo = Variant(QStringLiteral("R"));
            }
            // Without a matching note the row identifies the document by its own series, number
            // and date; with one, the ID takes their place and these three stay empty.
            if (p->IsEmpty()) {
                serie = Variant(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("serie")));
                numero = Variant(TextoCampo(RxMemoryDocRelacionados, QStringLiteral("Nota")));
                emissao = dia.isValid() ? Variant(TDateTime::FromQDate(dia)) : Variant();
            }
        }
        // Runs for every line of the box, matched or not.
        ExecutaNomeada(QStringLiteral("Q_insereDocReferenciado"), ImportacaoSQL::InsereDocReferenciado(),
                       {{"ID_NOTA_ENTRADA_DOCUMENTOS", Variant(ProximoSequencial(QStringLiteral("norva_mat.sq_nota_entrada_documentos")))},
                        {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                        {"NOTA_ENTRADA_RELACIONADA", entrada},
                        {"NOTA_SAIDA_RELACIONADA", saida},
                        {"CHAVE_ACESSO", chave},
                        {"ID_NOTA_FISCAL_PRODUTOR", produtor},
                        {"TIPO", tipo},
                        {"MODELO", modelo},
                        {"NUMERO_DOCUMENTO", numero},
                        {"SERIE", serie},
                        {"DATA_EMISSAO", emissao}});
    }
    return ultimoTipo;
}

// Returns true when it has inserted the parameter and false when the category already knows the
// description. The item is the current row of RxMemoryData, and insercao must already hold that
// item's values, because they are copied from its parameters.
bool TF_Importacao_DE_PARA::GravaParametroCteDoItem(TQuery& insercao)
{
    // Learned at every import of a category that does not know the item's description yet.
    const QString descricao = TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")).toUpper();
    const Variant cat(TextoParaValor(SeqCategoriaEntrada().ToString(), 0));
    {
        // The block closes this look-up before the insert runs. Both sides are compared in upper
        // case, so "Frete Peso" finds a stored "FRETE PESO".
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_parametros_cte"));
        q.SQL.Text(QStringLiteral("SELECT ID_PARAMETRO_IMPORT_XML_CTE FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE\n"
                                  " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
                                  "   AND UPPER(MATERIAL_DESCRICAO_DE) = :MATERIAL_DESCRICAO_DE"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(cat);
        q.ParamByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).AsString(descricao);
        q.Open();
        if (!q.IsEmpty()) return false;
    }
    InsereParametroCteDoItem(insercao);
    return true;
}

// Inserts without looking for an existing row, so a caller that comes here directly must have
// settled that itself; GravaParametroCteDoItem does so with its query.
void TF_Importacao_DE_PARA::InsereParametroCteDoItem(TQuery& insercao)
{
    const QString descricao = TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")).toUpper();
    const Variant cat(TextoParaValor(SeqCategoriaEntrada().ToString(), 0));
    // FindParam lets the item's statement lack a parameter: the column is then written empty
    // instead of the save failing.
    auto v = [&insercao](const char* nome) {
        const TParam* p = insercao.FindParam(QString::fromLatin1(nome));
        return p ? p->Value() : Variant();
    };
    // The names differ between the two statements: CODIGO_UNIDADE_MEDIDA feeds UNIDADE_MEDIDA, for
    // example. The single CST_PIS_COFINS comes from the item's PIS situation, while the two rates
    // are kept apart.
    ExecutaNomeada(QStringLiteral("Q_InsereParametroCTe"), ImportacaoSQL::InsereParametroCTe(),
                   {{"ID_PARAMETRO_IMPORT_XML_CTE", Variant(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE")))},
                    {"SEQUENCIAL_CATEGORIA_ENTRADA", cat},
                    {"MATERIAL_DESCRICAO_DE", Variant(descricao)},
                    {"CODIGO_MATERIAL", v("CODIGO_MATERIAL")},
                    {"UNIDADE_MEDIDA", v("CODIGO_UNIDADE_MEDIDA")},
                    {"CST_ICMS", v("CODIGO_SITUACAO_TRIBUTARIA")},
                    {"ALIQUOTA_ICMS", v("ALIQUOTA_ICMS_NFE")},
                    {"CST_IPI", v("SITUACAO_TRIBUTARIA_IPI")},
                    {"ALIQUOTA_IPI", v("ALIQUOTA_IPI_NFE")},
                    {"CST_PIS_COFINS", v("SITUACAO_TRIBUTARIA_PIS")},
                    {"ALIQUOTA_PIS", v("ALIQUOTA_PIS")},
                    {"ALIQUOTA_COFINS", v("ALIQUOTA_COFINS")}});
}

// The CT-e road of the third import form: a carrier's CT-e 3.00 or 4.00 read into the form
// (its header, the titles from its billing group or the carrier's instalment rule, the
// documents it transports or complements), its freight mapped to one "FRETE" item by the
// category's CT-e parameter, the parameter learned at the save, the referenced documents
// written with the invoice, and the title and document grids' handlers.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/ImportacaoSQL.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDate>
#include <cmath>

namespace {
// The elements of one name under a node, in document order.
std::vector<IXMLNodePtr> Filhos(const IXMLNodePtr& no, const char* nome)
{
    // A null node gives an empty list, so callers can loop over an optional group without testing
    // it. The path takes direct children alone, not deeper descendants, and local-name() leaves
    // out the namespace, which a plain element name in XPath would fail to match in a CT-e with
    // its default namespace.
    std::vector<IXMLNodePtr> l;
    if (!no) return l;
    for (const IXMLNodePtr& n : no->SelectNodes(QStringLiteral("*[local-name()='") + QString::fromLatin1(nome) + QStringLiteral("']")))
        l.push_back(n);
    return l;
}

// Halves away from zero, to the cent.
double Centavo(double v) { return std::copysign(std::floor(std::fabs(v) * 100 + 0.5 + 1e-9), v) / 100; }

} // namespace

namespace ImportacaoCTeSQL {
// The supplier's carrier and its instalment rules for the category; a supplier that is no
// carrier still gives one row.
QString VerificaTransportadora()
{
    // The left joins keep the supplier's row when the category, the carrier or the rule is not
    // there. NVL then turns the missing flags into 0, so gera_titulo_frete_auto is 0 and
    // CarregaTitulosCTe goes to the billing group. The flag is 1 when three things hold together:
    // a freight category, a carrier with a rule, and the system setting for freight closing. With
    // a rule there is one row per instalment, in number order, and ultima_parcela repeats the
    // highest number on each so that the last one can be recognised.
    return QStringLiteral(
        "SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.id_transp_parametros_regras, 0) > 0\n"
        "                 AND NVL(CS.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END gera_titulo_frete_auto,\n"
        "       P.numero, P.percentual, P.dias_vencimento, T.razao_social, NVL(T.criterio_aprovacao_parcelas, 'T') criterio_aprovacao_parcelas,\n"
        "       (SELECT MAX(P2.numero) FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P2\n"
        "         WHERE P2.id_transp_parametros_regras = T.id_transp_parametros_regras) ultima_parcela\n"
        "  FROM NORVA_MAT.FORNECEDOR F\n"
        "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada\n"
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
        "  CROSS JOIN NORVA.CONFIG_NORVA CS\n"
        " WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
        " ORDER BY P.NUMERO");
}
QString ParametroCTe()
{
    // The join with MATERIAL is an inner one: a parameter whose material is not in the register
    // gives no row, and buscaDeParaCategoriaCTe then treats the freight as not yet mapped.
    return QStringLiteral(
        "SELECT P.ID_PARAMETRO_IMPORT_XML_CTE, P.SEQUENCIAL_CATEGORIA_ENTRADA, P.MATERIAL_DESCRICAO_DE, P.CODIGO_MATERIAL, P.UNIDADE_MEDIDA,\n"
        "       P.CST_ICMS, P.ALIQUOTA_ICMS, P.CST_IPI, P.ALIQUOTA_IPI, P.CST_PIS_COFINS, P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS,\n"
        "       M.ID_CLASSIFICACAO_FISCAL\n"
        "  FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:MATERIAL_DESCRICAO_DE)");
}
QString PesquisaFornecedor()
{
    return QStringLiteral("SELECT codigo_fornecedor \"Código\", razao_social \"Descrição\" FROM NORVA_MAT.FORNECEDOR ORDER BY razao_social");
}
QString RazaoSocialFornecedor()
{
    return QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}
QString TipoDocumentosRelacionados()
{
    // Changes an invoice that is already stored, so it has to run after the invoice row was
    // written.
    return QStringLiteral(
        "UPDATE NORVA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = :TIPO_DOCUMENTOS_RELACIONADOS\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}
} // namespace ImportacaoCTeSQL

namespace SQL = ImportacaoCTeSQL;

// ---- loading ------------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosCTe(int&)
{
    // The document's root is the wrapper around the CT-e, so the path goes down from it to CTe and
    // then to infCte. The other CT-e methods take the same path.
    const IXMLNodePtr inf = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte");
    const IXMLNodePtr ide = FilhoDocumento(inf, "ide");
    LeCabecalhoCTe(inf);
    const QString zero = QStringLiteral("0");
    UFIni = TextoFilhoDocumento(ide, "UFIni");
    UFFim = TextoFilhoDocumento(ide, "UFFim");
    // These texts belong to the form and not to this call. Setting them to zero or empty here
    // overwrites whatever an earlier document left in them.
    PesoBruto = PesoLiquido = EspVol = zero;
    PlacaTransporte.clear();
    UFTransportadora.clear();
    // The panel of referenced documents is the one that CarregaDocumentosCTe fills and that the
    // document grid's drawing colours.
    btnPreview->Visible(false);
    grpDocReferenciados->Visible(true);
}

// Adds the CT-e's titles by one of two roads: the carrier's instalment rule when the query's flag
// is 1, otherwise the document's own billing group. soma is the value of the advances to take off,
// and contador is handed on by reference to each title added. carga is true at the loading and
// false when geraTitulosAutomaticos builds the titles again for a category; the fallbacks for name
// and value apply at the loading alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaTitulosCTe(double soma, int& contador, bool carga)
{
    ReabreConsulta(Q_VerificaTransportadora, {{"codigo_fornecedor", Variant(codFornec)},
                                              {"sequencial_categoria_entrada", Variant(TextoParaValor(SeqCategoriaEntrada().ToString(), 0))}});
    // The flag is the same on every row of the query, so reading it from the current one is
    // enough, however many instalments the rule has.
    const bool porRegra = NumeroCampo(Q_VerificaTransportadora, QStringLiteral("GERA_TITULO_FRETE_AUTO")) == 1;
    // Titles that come from the carrier's rule are not for the user to change; those from the
    // billing group are.
    TitulosEditaveis(*this, !porRegra);
    const QString razao = TextoCampo(Q_VerificaTransportadora, QStringLiteral("RAZAO_SOCIAL"));
    // The carrier's name comes first. A supplier that is no carrier gives an empty one, and at the
    // loading the name read from the document takes its place.
    const QString nome = razao.isEmpty() && carga ? NomeEntidade : razao;
    const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    // What the billing group's titles have in common: the supplier, the name chosen above and the
    // running counter. The instalments of the carrier's rule do not use it, because they bring
    // their own approval and always the carrier's name.
    auto titulo = [&](const Variant& valor, const QString& numero, const QDate& vencimento, int aprovado) {
        AcrescentaTitulo(valor, numero, VencimentoTitulo(vencimento), codFornec, Variant(nome), contador, aprovado, true);
    };
    if (!porRegra) {
        // The billing group lies under infCTeNorm, the part of a normal CT-e. A complementary CT-e
        // has infCteComp in that place, so it reaches the test below without a billing group and
        // gets no title here.
        const IXMLNodePtr cobr = FilhoDocumento(FilhoDocumento(FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte"), "infCTeNorm"), "cobr");
        const IXMLNodePtr fat = FilhoDocumento(cobr, "fat");
        if (!fat) return;
        const std::vector<IXMLNodePtr> dups = Filhos(cobr, "dup");
        // The advances come off the instalments in due order until they are used up.
        double restante = soma;
        // Takes from one instalment what is left of the advances and returns the remainder,
        // keeping the balance for the next call. With advances of 150 and two instalments of 100,
        // the first call uses 100 and returns 0, the second uses 50 and returns 50. The calls must
        // therefore follow the order of the instalments, one call for each.
        auto desconta = [&restante](double v) {
            // The inner maximum keeps a negative balance from raising an instalment's value; the
            // minimum keeps an advance larger than the instalment from making it negative.
            const double usado = std::min(v, std::max(restante, 0.0));
            restante -= usado;
            return v - usado;
        };
        if (dups.empty()) {
            // Without vOrig (and, at the load, without a first component's value) the title
            // stays without a value, for the user to give.
            QString texto = TextoFilhoDocumento(fat, "vOrig");
            // When the category is changed later this fallback is not taken, and a document
            // without vOrig gets a title with no value.
            if (texto.isEmpty() && carga) {
                const IXMLNodePtr comp = FilhoDocumento(FilhoDocumento(FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte"), "vPrest"), "Comp");
                if (comp) texto = TextoFilhoDocumento(comp, "vComp");
            }
            // Null and zero differ here: null means that the document gave no value and the title
            // still has to appear, while zero is a value that the test below can weigh.
            Variant valor{Null};
            if (!texto.isEmpty()) valor = Variant(ValorDocumentoExigido(texto) - soma);
            // Advances that cover the whole bill leave nothing to pay, so no title is made: 500
            // less 500 gives 0 and the method ends. The test on soma keeps a title of value zero
            // when there were no advances at all.
            if (!valor.IsNull() && soma > 0 && valor.ToDouble() <= 0) return;
            // A bill without instalments takes the invoice's number and falls due on the issue
            // date.
            titulo(valor, NumeroNota, emissao, 0);
            return;
        }
        // A billing group with instalments: one title per instalment, its own value and due date.
        for (const IXMLNodePtr& dup : dups) {
            const double v = desconta(ValorDocumentoExigido(TextoFilhoDocumento(dup, "vDup")));
            // An instalment that the advances paid in full is left out. Written as a negation, the
            // test also drops a value that is not a number.
            if (!(v > 0)) continue;
            // DataDocumento gives the date as day/month/year text, which is parsed again here. A
            // missing or unreadable due date becomes an invalid QDate, and the title then falls
            // due on the issue date.
            const QDate venc = QDate::fromString(DataDocumento(TextoFilhoDocumento(dup, "dVenc")), QStringLiteral("dd/MM/yyyy"));
            const QString n = TextoFilhoDocumento(dup, "nDup");
            // Taking an advance off in binary floating point can leave a tail beyond the cents, so
            // the value is rounded before it is stored. An instalment without a number of its own
            // takes the invoice's.
            titulo(Variant(Centavo(v)), n.isEmpty() ? NumeroNota : n, venc.isValid() ? venc : emissao, 0);
        }
        return;
    }
    // The carrier's rule splits the total less the advances; the last instalment takes the rest.
    const double total = ValorDocumentoExigido(ValorTotal) - soma;
    // The rule's road is taken only when the supplier has a carrier, so its own name is used
    // without the fallback above.
    const QString transportadora = TextoCampo(Q_VerificaTransportadora, QStringLiteral("RAZAO_SOCIAL"));
    // Each instalment falls due its own number of days after the issue date: issued on 10/03 with
    // 30 days, it is due on 09/04. The approval mark also comes from the rule, where the billing
    // group's titles always start with 0.
    for (const TParcelaFrete& p : ParcelasRegraTransportadora(Q_VerificaTransportadora, total))
        AcrescentaTitulo(Variant(p.Valor), NumeroNota, VencimentoTitulo(emissao.addDays(p.DiasVencimento)), codFornec, Variant(transportadora), contador,
                         p.Aprovado ? 1 : 0, true);
}

// Fills the grid of referenced documents with one row per access key: the electronic invoices the
// CT-e transports and the CT-e it complements. Each key is looked up in the system; drawing the
// grid, distributing the freight and saving the invoice all rely on what is stored here.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosCTe()
{
    // Emptied first, so that loading again does not add the same keys a second time.
    RxMemoryDocRelacionados.EmptyTable();
    const IXMLNodePtr inf = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte");
    // Adds the row of one key. especieNaoAchada is the kind to show when the system does not know
    // the document, as the caller knows from which group the key came.
    auto linha = [this](const QString& chave, const QString& especieNaoAchada) {
        // The query takes the key and the company under two names each, so both pairs must be
        // bound with the same values.
        ReabreConsulta(Q_BuscaNotaEntradaSaida, {{"chave_acesso", Variant(chave)}, {"codigo_empresa", Variant(CodigoEmpresa)},
                                                 {"chave_acesso2", Variant(chave)}, {"codigo_empresa2", Variant(CodigoEmpresa)}});
        RxMemoryDocRelacionados.Append();
        RxMemoryDocRelacionados.FieldByName(QStringLiteral("chaveacesso")).AsString(chave);
        if (!Q_BuscaNotaEntradaSaida.IsEmpty()) {
            // An empty date in the database becomes empty text instead of an invalid date's
            // output.
            const QDateTime emissao = Q_BuscaNotaEntradaSaida.FieldByName(QStringLiteral("data_emissao")).AsDateTime().ToQDateTime();
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("DataEmissao")).AsString(emissao.isValid() ? emissao.date().toString(QStringLiteral("dd/MM/yyyy")) : QString());
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("serie")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("serie")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("Nota")).AsFloat(NumeroCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("documento")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("Mod")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("codigo_modelo_documento")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("Valor")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("valor_total")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("especie")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("especie")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("sequencial_nota")).AsFloat(NumeroCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("sequencial_nota")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("NotaNaoEncontrada")).AsInteger(0);
            // The first letter of tipo_doc matters later: E marks an entry and S an outgoing
            // document, both for the grid's colours and for the freight distribution.
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("tipo_doc")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("tipo_doc")));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("situacao")).AsString(TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("situacao")));
        } else {
            // Not in the system: what the key itself says.
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("NotaNaoEncontrada")).AsInteger(1);
            // An access key has fixed positions, counted here from zero: the model in 20 and 21,
            // the series in 22 to 24, the number in 25 to 33. A key that is too short gives
            // shorter or empty pieces, not an error, since QString::mid stops at the end of the
            // text.
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("serie")).AsString(chave.mid(22, 3));
            // Stored as a number, so the leading zeros go: 000012345 becomes 12345.
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("Nota")).AsFloat(TextoParaValor(chave.mid(25, 9), 0));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("Mod")).AsString(chave.mid(20, 2));
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("especie")).AsString(especieNaoAchada);
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("sequencial_nota")).AsFloat(0);
            // cxGridDBTableView1CustomDrawCell compares this text letter for letter to choose its
            // message, so the two must be changed together.
            RxMemoryDocRelacionados.FieldByName(QStringLiteral("tipo_doc")).AsString(QStringLiteral("Não Encon."));
        }
        RxMemoryDocRelacionados.Post();
    };
    // Paper invoices a CT-e transports are not listed.
    for (const IXMLNodePtr& nfe : Filhos(FilhoDocumento(FilhoDocumento(inf, "infCTeNorm"), "infDoc"), "infNFe")) linha(TextoFilhoDocumento(nfe, "chave"), QStringLiteral("NFe"));
    // Here the key is the text of chCTe itself, while infNFe holds it in a child element named
    // chave.
    if (const IXMLNodePtr comp = FilhoDocumento(inf, "infCteComp"))
        for (const IXMLNodePtr& ch : Filhos(comp, "chCTe")) linha(ch->Text(), QStringLiteral("CTe"));
    // Leaves the first document current. distribuiCustoFrete reads the type and the sequence from
    // the current row and does not move to one itself.
    RxMemoryDocRelacionados.First();
}

// ---- the category's titles ----------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos()
{
    // The other document types keep the titles that their own loading made.
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    // The category's titles replace every title the loading put there, advance titles
    // included: the freight is billed whole.
    RxMTitulos.EmptyTable();
    // The counter starts over together with the emptied table. The call below passes no advances
    // and says that this is not the loading, so the loading's fallbacks stay off.
    int contador = 0;
    CarregaTitulosCTe(0, contador, false);
    RxMTitulos.First();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject*)
{
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    // Append raises OnNewRecord, so the advance mark and the sequence are already 0 before the
    // fields below are filled.
    RxMTitulos.Append();
    RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(QStringLiteral("0"));
    const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    // Without a readable issue date the due date stays empty for the user to give.
    if (emissao.isValid()) RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(TDateTime::FromQDate(emissao));
    // Writing the supplier runs RxMTitulosfornecedorChange, which looks the name up and throws for
    // an unknown code. The name below is written after it on purpose of order: put before, it
    // would be replaced by the looked-up one.
    RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(codFornec);
    RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(L_Remetente->Caption());
    RxMTitulos.Post();
    // Focus is given only on a visible form with a grid that can take it; the title is inserted
    // either way.
    if (Widget()->isVisible() && cxGrid2->CanFocus()) cxGrid2->SetFocus();
    cxGrid2DBTableView1->Controller.FocusedColumn(cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor")));
}

// Goes through the button's Click, so the menu and the button run the same handler.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Adiciona1Click(TObject*) { sbInserirTitulo->Click(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Exclui1Click(TObject*) { sbExcluirTitulo->Click(); }

// Runs on each write to a title's supplier, by the user or by code, and copies the supplier's name
// into the row. An empty code returns early and leaves the name as it is. An unknown one throws,
// and the exception passes through the assignment to whoever wrote the field.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange(TField* Sender)
{
    if (Sender->IsNull() || Sender->AsString().isEmpty()) return;
    auto q = Consulta(SQL::RazaoSocialFornecedor(), {{"CODIGO_FORNECEDOR", Variant(Sender->AsFloat())}});
    if (q->IsEmpty()) throw Exception(QStringLiteral("Fornecedor não existe!"));
    RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(TextoCampo(*q, QStringLiteral("RAZAO_SOCIAL")));
}

// Gives each new title its defaults. Writing Adiantamento also fires that field's OnChange, which
// sets the description through RxMTitulosCalcFields; a title that is an advance must set the mark
// to 1 afterwards.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord(TDataSet*)
{
    RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger(0);
    RxMTitulos.FieldByName(QStringLiteral("Sequencial")).AsInteger(0);
}

// Despite its name, it is tied to the change of Adiantamento and not to a calculated-fields event,
// so the description follows the mark at the moment the mark is written.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosCalcFields(TDataSet*)
{
    RxMTitulos.FieldByName(QStringLiteral("AdiantamentoDescricao"))
        .AsString(RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger() == 1 ? QStringLiteral("Adiantamento") : QString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject*, int)
{
    const QString escolhido = pesquisaCodigo(6);
    if (escolhido.isEmpty()) return;
    // A field can be written only while the row is being edited. A row that is already in
    // insertion or edit keeps its state, so nothing typed in it is lost.
    if (RxMTitulos.State() == dsBrowse) RxMTitulos.Edit();
    // This write sets off the supplier check, which fills in the name.
    RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(ValorDocumentoExigido(escolhido));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1InitEdit(TcxCustomGridTableView*, TcxGridColumn*, TcxGridInplaceEdit* AEdit)
{
    // An advance title is settled as it was brought in: none of its cells is edited.
    if (RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger() != 1) return;
    if (AEdit) AEdit->ReadOnly(true);
    // Abort raises the silent exception: the editor does not open and the user sees no message.
    Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                               TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    // The colour is set for each cell first, because the canvas may still hold the one used for
    // another cell.
    ACanvas.Font.Color(clWindowText);
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clBlack);
        ACanvas.Brush.Color = clWindow;
    }
    // Tested last, so an advance stays blue even in the selected row, where black was set just
    // before.
    if (RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger() == 1) ACanvas.Font.Color(clBlue);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                              TcxGridTableDataCellViewInfo&, bool&)
{
    // The document grid is coloured only for a CT-e; for other types the cells keep their default
    // look.
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    const TRxMemoryData& d = RxMemoryDocRelacionados;
    const QString tipo = TextoCampo(d, QStringLiteral("tipo_doc"));
    const QString situacao = TextoCampo(d, QStringLiteral("situacao"));
    const QString naoFechada = QStringLiteral("Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada");
    if (NumeroCampo(d, QStringLiteral("NotaNaoEncontrada")) == 1) {
        ACanvas.Font.Color(clRed);
        pnlDocRefNaoEncontrado->Visible(true);
        lbDocRefNaoEncontrado->Caption(tipo == QStringLiteral("Não Encon.") ? QStringLiteral("Documento Referenciado não encontrado") : naoFechada);
    } else if (tipo.startsWith(QLatin1Char('E')) && situacao != QLatin1String("F")) {
        ACanvas.Font.Color(clRed);
        pnlDocRefNaoEncontrado->Visible(true);
        lbDocRefNaoEncontrado->Caption(naoFechada);
    } else if (tipo.startsWith(QLatin1Char('S')) && situacao != QLatin1String("I")) {
        // This road only turns the outgoing documents' panel on and sets no caption, unlike the
        // two red cases, which share one panel and write its text.
        ACanvas.Font.Color(clBlue);
        pnlDocRefNaoEncontradoSaida->Visible(true);
    }
}

// Ties the CT-e's handlers to their controls and tables. It must run before the first titles are
// loaded, because CarregaTitulosCTe opens the carrier's query with the text set here and the title
// rows count on the defaults of OnNewRecord.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosCTe()
{
    Q_VerificaTransportadora.Name(QStringLiteral("Q_VerificaTransportadora"));
    Q_VerificaTransportadora.SQL.Text(SQL::VerificaTransportadora());
    sbInserirTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
    sbExcluirTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };
    // The items are reached by position, insertion first and deletion second, so the menu's order
    // matters; a menu with fewer than two items is left without handlers.
    if (PopupMenuTitulos && PopupMenuTitulos->Count() >= 2) {
        PopupMenuTitulos->Items(0)->OnClick = [this](TObject* s) { Adiciona1Click(s); };
        PopupMenuTitulos->Items(1)->OnClick = [this](TObject* s) { Exclui1Click(s); };
    }
    // The titles' total under their values.
    cxGrid2DBTableView1->DataController.Summary.Add(cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Valor")), skSum,
                                                    QStringLiteral("###,###,###,##0.00"));
    RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).OnChange = [this](TField* f) { RxMTitulosfornecedorChange(f); };
    RxMTitulos.OnNewRecord = [this](TDataSet* d) { RxMTitulosNewRecord(d); };
    RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).OnChange = [this](TField*) { RxMTitulosCalcFields(&RxMTitulos); };
    // The column is looked up by its field and may be missing, in which case the grid works
    // without the search button.
    if (TcxGridColumn* c = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor"))) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [this](TObject* s, int b) { cxGrid2DBTableView1FornedeorPropertiesButtonClick(s, b); };
    }
    cxGrid2DBTableView1->OnInitEdit = [this](TcxCustomGridTableView* v, TcxGridColumn* c, TcxGridInplaceEdit* e) { cxGrid2DBTableView1InitEdit(v, c, e); };
    cxGrid2DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        cxGrid2DBTableView1CustomDrawCell(v, c, i, d);
    };
    cxGridDBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        cxGridDBTableView1CustomDrawCell(v, c, i, d);
    };
}

// ---- the freight item ---------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaImpostoICMSCTe(const IXMLNodePtr& icms, QString& aliquota, QString& cst,
                                                                    QString& aliquotaReducaoST, QString& aliquotaReducao, QString& valorST,
                                                                    QString& valor, QString& baseST, QString& base, QString& aliquotaST)
{
    // Every output is emptied first, so a tag the group does not have leaves an empty text and not
    // the value of an earlier document. No group read below fills aliquotaReducaoST, which
    // therefore stays empty.
    LimpaTextos({&aliquota, &cst, &aliquotaReducaoST, &aliquotaReducao, &valorST, &valor, &baseST, &base, &aliquotaST});
    if (!icms) return;
    // The CT-e carries one ICMS group; the first one present is read.
    for (const char* g : {"ICMS00", "ICMS20", "ICMS45", "ICMS60", "ICMS90", "ICMSOutraUF", "ICMSSN"}) {
        const IXMLNodePtr n = FilhoDocumento(icms, g);
        if (!n) continue;
        cst = TextoFilhoDocumento(n, "CST");
        // A group of the Simples Nacional regime that brings no situation code is taken as 90.
        if (cst.isEmpty() && QLatin1String(g) == QLatin1String("ICMSSN")) cst = QStringLiteral("90");
        aliquota = TextoFilhoDocumento(n, "pICMS");
        valor = TextoFilhoDocumento(n, "vICMS");
        base = TextoFilhoDocumento(n, "vBC");
        aliquotaReducao = TextoFilhoDocumento(n, "pRedBC");
        // An exempt service (ICMS45) carries no values: rate, base and value are zero.
        if (QLatin1String(g) == QLatin1String("ICMS45")) aliquota = base = valor = QStringLiteral("0");
        // With the tax already withheld by substitution, the group's values have names of their
        // own and go to the ST outputs; the plain rate, base and value stay as read above.
        if (QLatin1String(g) == QLatin1String("ICMS60")) {
            baseST = TextoFilhoDocumento(n, "vBCSTRet");
            valorST = TextoFilhoDocumento(n, "vICMSSTRet");
            aliquotaST = TextoFilhoDocumento(n, "pICMSSTRet");
        } else if (QLatin1String(g) == QLatin1String("ICMSOutraUF")) {
            // This group puts a suffix on its tag names, so the plain names read above found
            // nothing and are replaced by these.
            aliquota = TextoFilhoDocumento(n, "pICMSOutraUF");
            valor = TextoFilhoDocumento(n, "vICMSOutraUF");
            base = TextoFilhoDocumento(n, "vBCOutraUF");
            aliquotaReducao = TextoFilhoDocumento(n, "pRedBCOutraUF");
        }
        return;
    }
}

// Adds the CT-e's single item and maps it for the category. When the category has a parameter for
// FRETE, the material and taxes come from it; otherwise the material is left for the user. In both
// cases the tax mapping comes either from the automatic rules or from stored codes, as
// vImpostoEntradaAutomatico says. The two roads end differently: with a parameter the row is left
// open, without one it is posted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoriaCTe(double categoria, const QString& descricaoCategoria)
{
    const Variant cat(categoria);
    const IXMLNodePtr inf = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte");
    const IXMLNodePtr ide = FilhoDocumento(inf, "ide");
    // 1. The freight item of the service's total.
    const double prestacao = ValorDocumentoExigido(TextoFilhoDocumento(FilhoDocumento(inf, "vPrest"), "vTPrest"));
    RxMemoryData.Append();
    RxMemoryData.FieldByName(QStringLiteral("ProdutoDe")).AsString(QString());
    RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger(0);
    // The same word is the key of the parameter search below, so changing one without the other
    // would break the match.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoDescricao")).AsString(QStringLiteral("FRETE"));
    // The quantity is 1 on both roads, so the unit price, the total and the net value are all the
    // service's total.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoUnitario")).AsFloat(prestacao);
    RxMemoryData.FieldByName(QStringLiteral("ProdutoValor")).AsFloat(prestacao);
    RxMemoryData.FieldByName(QStringLiteral("ProdutoValorLiquido")).AsFloat(prestacao);
    // 2. The category's CT-e parameter.
    auto param = ConsultaNomeada(QStringLiteral("Q_ParametroCTe"), SQL::ParametroCTe(),
                                 {{"SEQUENCIAL_CATEGORIA_ENTRADA", cat}, {"MATERIAL_DESCRICAO_DE", Variant(QStringLiteral("FRETE"))}});
    const QString cfopDe = TextoFilhoDocumento(ide, "CFOP");
    // Shared by both roads: writes the document's CFOP and ICMS code to the row and looks up what
    // the category maps them to. The two open queries are handed back as a pair, moved and not
    // copied, and either may be empty.
    auto cfopEicms = [&]() {
        RxMemoryData.FieldByName(QStringLiteral("CfopDe")).AsString(cfopDe);
        auto cfop = Consulta(ImportacaoSQL::NatOperacao(), {{"CODIGO_NATUREZA_OPERACAO_DE", Variant(cfopDe)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
        // Must come before the lines below, since it fills CstICMS, which the row and the ICMS
        // search then use.
        retornaImpostoICMSCTe(FilhoDocumento(FilhoDocumento(inf, "imp"), "ICMS"), AliquotaICMS, CstICMS, AliquotaICMSReducaoST, AliquotaICMSReducao, ValorICMSST,
                              ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
        RxMemoryData.FieldByName(QStringLiteral("IcmsDe")).AsString(CstICMS);
        auto icms = Consulta(ImportacaoSQL::STIcmsPara(), {{"CODIGO_ST_DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
        return std::make_pair(std::move(cfop), std::move(icms));
    };
    if (!param->IsEmpty()) {
        // 3. The category learned this freight before.
        IdClassificacaoFiscal = static_cast<int>(NumeroCampo(*param, QStringLiteral("ID_CLASSIFICACAO_FISCAL")));
        RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).AsFloat(1);
        RxMemoryData.FieldByName(QStringLiteral("UnidadeMedida")).AsString(TextoCampo(*param, QStringLiteral("UNIDADE_MEDIDA")));
        RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(TextoCampo(*param, QStringLiteral("CODIGO_MATERIAL")));
        // The row added above is normally still in insertion. Edit is called only if it was posted
        // meanwhile, so that the writes that follow are accepted.
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).AsString(TextoCampo(*param, QStringLiteral("MATERIAL_DESCRICAO_DE")));
        auto [cfop, icms] = cfopEicms();
        if (vImpostoEntradaAutomatico) {
            AplicaRegraICMS(categoria, descricaoCategoria, false);
            AplicaRegraIPI(categoria, descricaoCategoria);
            AplicaRegraPISCOFINS(categoria, descricaoCategoria);
            btnVisualizaRegrasImpostos->Visible(true);
        } else {
            // The parameter's ICMS code is written first and acts as the default. If the category
            // also maps the document's own code, that mapping replaces it a few lines below; the
            // order decides which one wins.
            RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(TextoCampo(*param, QStringLiteral("CST_ICMS")));
            RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(TextoCampo(*param, QStringLiteral("CST_IPI")));
            RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(TextoCampo(*param, QStringLiteral("CST_PIS_COFINS")));
            RxMemoryData.FieldByName(QStringLiteral("AliquotaIPI")).AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_IPI")));
            RxMemoryData.FieldByName(QStringLiteral("AliquotaPis")).AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_PIS")));
            RxMemoryData.FieldByName(QStringLiteral("AliquotaCofins")).AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_COFINS")));
            RxMemoryData.FieldByName(QStringLiteral("AliquotaIcms")).AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_ICMS")));
            RxMemoryData.FieldByName(QStringLiteral("CfopPara"))
                .AsString(cfop->IsEmpty() ? QString() : TextoCampo(*cfop, QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA")));
            if (!icms->IsEmpty()) RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(TextoCampo(*icms, QStringLiteral("CODIGO_ST_PARA")));
            btnVisualizaRegrasImpostos->Visible(false);
        }
        // The row found stays in edit: the save posts it with the others.
        return;
    }
    // 4. No parameter: the user maps the freight, and the save teaches the category.
    IdClassificacaoFiscal = 0;
    RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).AsFloat(1);
    // Cleared to null, so the row shows that no material has been chosen yet.
    for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).Clear();
    auto [cfop, icms] = cfopEicms();
    // A CT-e has no IPI group, so the document's code is emptied and an earlier document's value
    // cannot stay in the member.
    CstIPI.clear();
    RxMemoryData.FieldByName(QStringLiteral("IpiDe")).AsString(CstIPI);
    auto ipi = Consulta(ImportacaoSQL::IPIPara(), {{"CODIGO_SITUACAO_IPI_DE", Variant(CodigoIpiDe(CstIPI))}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
    if (vImpostoEntradaAutomatico) {
        AplicaRegraICMS(categoria, descricaoCategoria, false);
        AplicaRegraIPI(categoria, descricaoCategoria);
        AplicaRegraPISCOFINS(categoria, descricaoCategoria);
        // Done after the three rules, so base and value of both contributions end at zero whatever
        // the rules wrote.
        for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).AsFloat(0);
        CstPIS.clear();
        btnVisualizaRegrasImpostos->Visible(true);
    } else {
        RxMemoryData.FieldByName(QStringLiteral("CfopPara"))
            .AsString(cfop->IsEmpty() ? QString() : TextoCampo(*cfop, QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA")));
        RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(icms->IsEmpty() ? QString() : TextoCampo(*icms, QStringLiteral("CODIGO_ST_PARA")));
        AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
        // Without a mapping IpiPara is not touched, whereas the CFOP and ICMS fields above are set
        // to empty text.
        if (!ipi->IsEmpty()) RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(TextoCampo(*ipi, QStringLiteral("CODIGO_SITUACAO_IPI_PARA")));
        RxMemoryData.FieldByName(QStringLiteral("CofinsDe")).AsString(QString());
        RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(QString());
        for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
            RxMemoryData.FieldByName(QString::fromLatin1(c)).AsFloat(0);
        EscreveValoresIcmsIpiDocumento();
        btnVisualizaRegrasImpostos->Visible(false);
    }
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).AsFloat(0);
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMedida")).AsString(QString());
    // Posted here, unlike the row with a parameter, which returned earlier while still open.
    RxMemoryData.Post();
}

// ---- the save's CT-e parts ----------------------------------------------------------------

// Learned once while the module is loaded: after the first row, no form of this unit learns another.
bool ParametroCTeGravado = false;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte()
{
    if (ParametroCTeGravado) return;
    // The mark is set only when a parameter was really written. A call that writes none leaves it
    // off, so the next save tries again.
    if (GravaParametroCteDoItem(Q_InsereItemNota)) ParametroCTeGravado = true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDocumentosRelacionados(double sequencialNotaEntrada)
{
    // The invoice says whether the last document found is an entry or an outgoing one.
    const QString tipoDocumentos = GravaDocumentosReferenciadosDaNota(sequencialNotaEntrada);
    // An empty type means there is nothing to record, and the invoice's column keeps its value.
    // The invoice must already be stored, since the statement finds it by its sequence.
    if (!tipoDocumentos.isEmpty())
        Executa(SQL::TipoDocumentosRelacionados(),
                {{"TIPO_DOCUMENTOS_RELACIONADOS", Variant(tipoDocumentos)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
}

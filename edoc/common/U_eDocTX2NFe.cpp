/*
 * Builds the TX2 text of an NF-e by appending lines to one list: the head and its groups, the
 * items, the payment, the mail addresses, and at last the stored copy. MontaTX2NFe sets that
 * order, and the helpers read the caller's shared queries, which they reopen with the invoice or
 * item bound. The options choose between variants of reading and writing, and fechaConsultas
 * decides whether guards close the queries afterwards. Payment has to follow the head, because it
 * reads back, and may remove, a field the head wrote.
 */
#include "edoc/common/U_eDocTX2NFe.h"
#include "edoc/common/RegistrosEdoc.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDocConsultasNFe.h"
#include "edoc/common/U_eDocPassosNFe.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Closes a tag query when its group is written, also on failure; nothing without one.
struct TFechaTagTX2NFe {
    TQuery* q;
    // With `fecha` false the guard holds no query, so the query stays open after the scope ends.
    TFechaTagTX2NFe(bool fecha, TQuery* consulta) : q(fecha ? consulta : nullptr) {}
    // Copying is barred because a copy's destructor would close the query while the first guard's
    // scope is still reading it.
    TFechaTagTX2NFe(const TFechaTagTX2NFe&) = delete;
    TFechaTagTX2NFe& operator=(const TFechaTagTX2NFe&) = delete;
    ~TFechaTagTX2NFe()
    {
        if (q) q->Close();
    }
};

void AbreTagTX2NFe(TQuery* q, const char* parametro, double id)
{
    // The shared query may still be open for the previous item or invoice; closing it first makes
    // Open run again with the new id.
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).AsFloat(id);
    q->Open();
}

bool ExisteCSTTX2NFe(TQuery* q, double id, bool fecha)
{
    AbreTagTX2NFe(q, "id_nota", id);
    TFechaTagTX2NFe fechaCST(fecha, q);
    // A row whose `existe` is null counts as no, just like an empty result. The answer is worked
    // out before the guard's destructor closes the query, so the field is still readable here.
    return !q->IsEmpty() && !q->FieldByName(QStringLiteral("existe")).IsNull();
}

void AbreTagItemTX2NFe(TQuery* q, double item, const QString& modelo, const QString& ambiente)
{
    q->Close();
    q->ParamByName(QStringLiteral("id_item_nota")).AsFloat(item);
    q->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    q->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    q->Open();
}

// The groups a head row brings along: referenced documents, bill, export, the taxpayer's
// remark and the XML authorisations.
void GruposCabecalhoTX2NFe(TConsultasTX2NFe& c, const TOpcoesTX2NFe& o, QStringList& l, double id)
{
    // Nine queries feed the same Nref group, in this order. The guard lives inside the loop body,
    // so with fechaConsultas on one query is closed before the next is opened.
    for (TQuery* q : {c.Q_TagsNFeRefComplementoEntrada, c.Q_nfRef_Exportacao_indireta, c.Q_TagsNFeRefDevolucao,
                      c.Q_TagsNFeRefEntradaDocumentos, c.Q_TagsNFeRefSaidaDocumentos, c.Q_TagsNFeRefECF, c.Q_TagsNFeRefCupom,
                      c.Q_TagsNFeRefNotasProdutor, c.Q_TagsNFeRefDevolucaoExportIndireta}) {
        TFechaTagTX2NFe fecha(o.fechaConsultas, q);
        AbreTagTX2NFe(q, "id_nota", id);
        adicionarPartesTX2(l, QStringLiteral("Nref"), *q);
    }
    {
        TFechaTagTX2NFe fechaFatura(o.fechaConsultas, c.Q_TagsNFeFatura);
        TFechaTagTX2NFe fechaDuplicatas(o.fechaConsultas, c.Q_TagsNFeDuplicatas);
        c.Q_TagsNFeFatura->Close();
        c.Q_TagsNFeFatura->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
        // The callback fills the parameter in place, so it must run between Close and Open; the
        // bill does not take o.ambiente by itself.
        o.ambienteCobranca(c.Q_TagsNFeFatura->ParamByName(QStringLiteral("ambiente")));
        c.Q_TagsNFeFatura->Open();
        // The instalments depend on the bill: without a bill row their query is not opened and no
        // INCLUIRCOBRANCA block is written.
        if (!c.Q_TagsNFeFatura->IsEmpty()) {
            adicionarBlocosTX2(l, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *c.Q_TagsNFeFatura);
            AbreTagTX2NFe(c.Q_TagsNFeDuplicatas, "id_nota", id);
            adicionarBlocosTX2(l, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *c.Q_TagsNFeDuplicatas);
        }
    }
    for (TQuery* q : {c.Q_TagsNFeExportacao, c.Q_ObsCont}) {
        TFechaTagTX2NFe fecha(o.fechaConsultas, q);
        AbreTagTX2NFe(q, "id_nota", id);
        if (!q->IsEmpty()) adicionarTags(l, *q);
    }
    TFechaTagTX2NFe fecha(o.fechaConsultas, c.Q_TagsNFeAutorizaXML);
    AbreTagTX2NFe(c.Q_TagsNFeAutorizaXML, "id_nota", id);
    adicionarPartesTX2(l, QStringLiteral("AUTXML"), *c.Q_TagsNFeAutorizaXML);
}

// The export lines of an item: each indirect export row in its detail, or the drawback
// number alone.
void ExportacaoIndiretaTX2NFe(TConsultasTX2NFe& c, const TOpcoesTX2NFe& o, QStringList& l, double item)
{
    TFechaTagTX2NFe fechaDetalhe(o.fechaConsultas, c.Q_DetExportIndireta);
    TFechaTagTX2NFe fechaDrawback(o.fechaConsultas, c.Q_buscaDrawBack);
    // Empty when no number goes: read as it stands, only the database's null is none.
    auto drawbackComoEsta = [&]() {
        AbreTagTX2NFe(c.Q_buscaDrawBack, "id_item_nota", item);
        const Variant v = c.Q_buscaDrawBack->IsEmpty() ? Variant() : c.Q_buscaDrawBack->FieldByName(QStringLiteral("numero_drawnback")).AsVariant();
        return std::make_pair(!v.IsNullOrEmpty(), v.IsNullOrEmpty() ? QString() : v.ToString());
    };
    std::pair<bool, QString> drawback;
    // Without drawbackPorExportacao the number is read once for the item and trimmed, so blanks
    // alone count as none. With it, the lambda reads the number untrimmed, and again for each
    // export row.
    if (!o.drawbackPorExportacao) {
        AbreTagTX2NFe(c.Q_buscaDrawBack, "id_item_nota", item);
        const QString n = c.Q_buscaDrawBack->IsEmpty() ? QString()
                                                       : c.Q_buscaDrawBack->FieldByName(QStringLiteral("NUMERO_DRAWNBACK")).AsString().trimmed();
        drawback = {!n.isEmpty(), n};
    }
    AbreTagTX2NFe(c.Q_DetExportIndireta, "id_item_nota", item);
    if (c.Q_DetExportIndireta->IsEmpty()) {
        if (o.drawbackPorExportacao) drawback = drawbackComoEsta();
        // An item without export rows gets one detExport holding only the number, or nothing when
        // there is no number either.
        if (drawback.first)
            l << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback.second
              << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (c.Q_DetExportIndireta->First(); !c.Q_DetExportIndireta->Eof(); c.Q_DetExportIndireta->Next()) {
        l << QStringLiteral("INCLUIRPARTE=detExport");
        if (o.drawbackPorExportacao) drawback = drawbackComoEsta();
        // Two export rows and drawback 123 give two detExport parts, each with nDraw_I51=123 ahead
        // of its own ExportInd. Without a number only that line is left out; the part is still
        // written.
        if (drawback.first) l << QStringLiteral("nDraw_I51=") + drawback.second;
        adicionarParteTX2(l, QStringLiteral("ExportInd"), *c.Q_DetExportIndireta);
        l << QStringLiteral("SALVARPARTE=detExport");
    }
}

void ItensTX2NFe(TConsultasTX2NFe& c, const TOpcoesTX2NFe& o, QStringList& l, double id)
{
    // Looked up once, before the loop, so the items of one invoice are read with the same model
    // and environment.
    const QString modelo = ModeloDocumentoNFe(id);
    const QString& ambiente = o.ambiente;
    TFechaTagTX2NFe fechaItens(o.fechaConsultas, c.Q_TagsNFeItem);
    AbreTagsItensNFe(*c.Q_TagsNFeItem, id, modelo, ambiente, EmpresaNFe(id));
    for (c.Q_TagsNFeItem->First(); !c.Q_TagsNFeItem->Eof(); c.Q_TagsNFeItem->Next()) {
        // This id binds the item's sub-queries below. The item query must stay on its row until
        // SALVARITEM, since the loop moves on from there.
        const double item = c.Q_TagsNFeItem->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
        l << QStringLiteral("INCLUIRITEM");
        adicionarTags(l, *c.Q_TagsNFeItem);
        {
            TFechaTagTX2NFe fechaDI(o.fechaConsultas, c.Q_TagsNFeItemDI);
            AbreTagItemTX2NFe(c.Q_TagsNFeItemDI, item, modelo, ambiente);
            // With this option the credit query is opened ahead of the DI lines and read only in
            // the next block, so nothing in between may close or move it.
            if (o.creditoPresumidoComDI) AbreTagItemTX2NFe(c.Q_TagsNFeItemCredPresumido, item, modelo, ambiente);
            if (!c.Q_TagsNFeItemDI->IsEmpty()) {
                l << QStringLiteral("INCLUIRPARTE=DI");
                adicionarTags(l, *c.Q_TagsNFeItemDI);
                {
                    TFechaTagTX2NFe fechaAdicoes(o.fechaConsultas, c.Q_TagsNFeItemDIAdicoes);
                    AbreTagTX2NFe(c.Q_TagsNFeItemDIAdicoes, "id_item_nota", item);
                    // The additions must be written before SALVARPARTE=DI, because they are nested
                    // inside the DI part.
                    adicionarPartesTX2(l, QStringLiteral("ADI"), *c.Q_TagsNFeItemDIAdicoes);
                }
                l << QStringLiteral("SALVARPARTE=DI");
            }
        }
        {
            TFechaTagTX2NFe fechaCredito(o.fechaConsultas, c.Q_TagsNFeItemCredPresumido);
            if (!o.creditoPresumidoComDI) AbreTagItemTX2NFe(c.Q_TagsNFeItemCredPresumido, item, modelo, ambiente);
            if (!c.Q_TagsNFeItemCredPresumido->IsEmpty()) {
                // The option also chooses the writer: the one for a query's rows as I05G parts, or
                // the single-part one that the export loop above uses for its current row.
                if (o.creditoPresumidoComDI) adicionarPartesTX2(l, QStringLiteral("I05G"), *c.Q_TagsNFeItemCredPresumido);
                else adicionarParteTX2(l, QStringLiteral("I05G"), *c.Q_TagsNFeItemCredPresumido);
            }
        }
        {
            TFechaTagTX2NFe fechaExportacao(o.fechaConsultas, c.Q_TagsNFeItemExportacao);
            AbreTagTX2NFe(c.Q_TagsNFeItemExportacao, "id_item_nota", item);
            if (!c.Q_TagsNFeItemExportacao->IsEmpty()) adicionarTags(l, *c.Q_TagsNFeItemExportacao);
        }
        ExportacaoIndiretaTX2NFe(c, o, l, item);
        {
            TFechaTagTX2NFe fechaCombustivel(o.fechaConsultas, c.Q_TagsNFeItemIndicadorOrigemCombustivel);
            AbreTagTX2NFe(c.Q_TagsNFeItemIndicadorOrigemCombustivel, "id_item_nota", item);
            adicionarPartesTX2(l, QStringLiteral("LA18"), *c.Q_TagsNFeItemIndicadorOrigemCombustivel);
        }
        l << QStringLiteral("SALVARITEM");
    }
}

} // namespace

void MontaTX2NFe(TTelaEdoc& tela, TConsultasTX2NFe& c, const TOpcoesTX2NFe& o, TNFe& nfe)
{
    const double id = nfe.id_nota;
    // Starting from an empty list lets the same invoice be built again without doubling its lines.
    // `l` refers to the list inside nfe, so the helpers write straight into the invoice, and a
    // step that raises leaves the lines written so far there.
    nfe.NFe = QStringList();
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIR");

    TFechaTagTX2NFe fecha(o.fechaConsultas, c.Q_TagsNFe);
    c.Q_TagsNFe->Close();
    c.Q_TagsNFe->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    // The CST checks run queries of their own and become 1 or 0 parameters of the head query, so
    // they have to finish before it is opened.
    c.Q_TagsNFe->ParamByName(QStringLiteral("existeCST900")).AsInteger(ExisteCSTTX2NFe(c.Q_existeCST900, id, o.fechaConsultas) ? 1 : 0);
    c.Q_TagsNFe->ParamByName(QStringLiteral("existeCST51")).AsInteger(ExisteCSTTX2NFe(c.Q_ExisteCST51, id, o.fechaConsultas) ? 1 : 0);
    c.Q_TagsNFe->ParamByName(QStringLiteral("existeCSTMonofasica"))
        .AsInteger(ExisteCSTTX2NFe(c.Q_ExisteCSTMonofasica, id, o.fechaConsultas) ? 1 : 0);
    c.Q_TagsNFe->ParamByName(QStringLiteral("impressora_edoc")).Value(o.impressora);
    c.Q_TagsNFe->ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).AsInteger(o.naoEnviaTransp);
    c.Q_TagsNFe->ParamByName(QStringLiteral("AMBIENTE")).AsString(o.ambiente);
    c.Q_TagsNFe->ParamByName(QStringLiteral("hashCSRT")).Value(o.hashCSRT);
    c.Q_TagsNFe->Open();
    // Skips the first three characters and keeps up to 44: "NFe" followed by 44 digits gives the
    // 44-digit key. No row, or a field of three characters or fewer, gives an empty key and the
    // exception below.
    nfe.chave_acesso = c.Q_TagsNFe->IsEmpty() ? QString() : c.Q_TagsNFe->FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    for (c.Q_TagsNFe->First(); !c.Q_TagsNFe->Eof(); c.Q_TagsNFe->Next()) {
        // Called before the row's tags are added, so an exception raised here stops the invoice
        // ahead of them.
        o.validaCabecalho(*c.Q_TagsNFe);
        adicionarTags(l, *c.Q_TagsNFe);
        GruposCabecalhoTX2NFe(c, o, l, id);
        // With the option off only the first head row and its groups are written; with it on the
        // loop goes through the remaining rows too.
        if (!o.todasAsLinhasCabecalho) break;
    }
    ItensTX2NFe(c, o, l, id);
    MontaPagamentoTX2NFe(tela, c, o.pagamento(), l, id);

    QStringList destinatario, transportadora;
    QString numero;
    o.enderecosEmail(id, destinatario, transportadora, numero);
    // Subject, text and PDF lines make sense only with an address, so they depend on at least one
    // of the two lists being filled.
    if (EnderecosEmailTX2(l, destinatario, transportadora, QLatin1Char(','))) {
        l << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero;
        l << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
        l << QStringLiteral("AnexaPDF=1");
    }
    l << QStringLiteral("SALVAR");
    // Stored last, so the copy in the database includes the closing SALVAR line.
    GravaTX2NFe(nfe, *o.gravacao);
}

void MontaPagamentoTX2NFe(TTelaEdoc& tela, TConsultasTX2NFe& c, const TOpcoesPagamentoTX2NFe& o, QStringList& tx2, double idNota)
{
    // Taken from the text already built, not from a query: 1 after trimming stays 1, and anything
    // else becomes 0.
    QString enviou = valorCampoTX2(tx2, QStringLiteral("indIntermed_B25c")).trimmed() == QStringLiteral("1") ? QStringLiteral("1")
                                                                                                          : QStringLiteral("0");
    const QString& ambiente = o.ambiente;
    const QString modelo = ModeloDocumentoNFe(idNota);
    const Variant empresa = EmpresaNFe(idNota);
    // The date from which the technical note applies depends on model, environment and company; an
    // invoice without a model is looked up as 55.
    const TDateTime vigencia =
        VigenciaNotaTecnicaNFe(QStringLiteral("2020.006"), modelo.isEmpty() ? QStringLiteral("55") : modelo, ambiente, 1.00, empresa);
    const TDateTime hoje = Date();
    const bool saida = TipoDocumentoNFe(idNota) == 1;
    const QString cnpjIntermed = CampoCategoriaNFe(idNota, "CNPJ_INTERMEDIADOR");
    TFechaTagTX2NFe fechaCartao(o.fechaConsultas, c.Q_TagsNFePagamentoCartao);
    TFechaTagTX2NFe fechaParte(o.fechaConsultas, c.Q_ParteNFe);
    TFechaTagTX2NFe fechaYB(o.fechaConsultas, c.Q_Parte_YB);

    // Read at each opening: the indicator may be withdrawn on the way.
    auto pagamento = [&] { return TConsultasTX2NFe::TPagamentoTX2NFe{idNota, enviou, cnpjIntermed, empresa, modelo, ambiente}; };
    auto abre = [&](TQuery* q) { TConsultasTX2NFe::AbrePagamentoTX2NFe(q, pagamento()); };
    auto abreYB = [&] { c.AbreParteYBTX2NFe(pagamento()); };
    // Means of payment 16 to 19 exist only from the note's date on: before it the invoice
    // goes back to typing and nothing is sent.
    auto recusaCodigosNovos = [&](TQuery* q, bool todasAsLinhas) {
        if (q->IsEmpty() || hoje >= vigencia) return;
        bool novo = false;
        // With rows 01, 17 and 03 and todasAsLinhas on, the second row sets `novo` and the third
        // is not examined. With it off only 01 is looked at and the invoice passes. A code that is
        // not a number reads as 0 and passes too.
        for (q->First(); !q->Eof() && !novo; q->Next()) {
            const int codigo = q->FieldByName(QStringLiteral("TPAG_YA02")).AsString().toInt();
            novo = codigo >= 16 && codigo <= 19;
            if (!todasAsLinhas) break;
        }
        // The search moved the cursor; going back to the first row lets the writing that follows
        // start from there.
        q->First();
        if (!novo) return;
        tela.exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                           + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vigencia) + QStringLiteral(" para o ambiente de ")
                           + o.nomeAmbiente + QStringLiteral("."),
                       clRed);
        // Must come before Abort, which leaves by an exception. The step commits by itself, so the
        // invoice stays in typing although the send is given up.
        SituacaoDigitacaoNFe(idNota);
        Abort();
    };

    abre(c.Q_TagsNFePagamentoCartao);
    recusaCodigosNovos(c.Q_TagsNFePagamentoCartao, o.todosOsCartoes);
    // With the option on, the intermediary's query is opened even when there is no card row. In
    // that case it is opened again further down, after the indicator may have been withdrawn.
    if (o.abreIntermediadorSemCartao) abreYB();
    if (!c.Q_TagsNFePagamentoCartao->IsEmpty()) {
        if (!o.abreIntermediadorSemCartao) abreYB();
        adicionarPartesTX2(tx2, QStringLiteral("YA"), *c.Q_TagsNFePagamentoCartao);
        // This branch returns before the withdrawal below, so it tests the date itself. YB needs
        // all of these: the indicator at 1, an outgoing invoice, the note in force and a row to
        // write.
        if (enviou == QStringLiteral("1") && saida && hoje >= vigencia && !c.Q_Parte_YB->IsEmpty())
            adicionarParteTX2(tx2, QStringLiteral("YB"), *c.Q_Parte_YB);
        // Card rows make up the whole payment here; Q_ParteNFe is read only when there are none.
        return;
    }
    // The indicator is withdrawn when the note's date is not after the fixed limit or is still
    // ahead on the server's clock. The line in the text and `enviou` have to change together, and
    // before the openings below, because pagamento() passes `enviou` to the queries.
    if (vigencia <= StrToDate(QStringLiteral("01/01/2021")) || DataServidor() < vigencia) {
        removerCampoTX2(tx2, QStringLiteral("indIntermed_B25c"));
        enviou = QStringLiteral("0");
    }
    abre(c.Q_ParteNFe);
    recusaCodigosNovos(c.Q_ParteNFe, false);
    abreYB();
    adicionarPartesTX2(tx2, QStringLiteral("YA"), *c.Q_ParteNFe);
    // No date test is needed as in the card branch: before the note's date `enviou` is already 0.
    if (enviou == QStringLiteral("1") && saida && !c.Q_Parte_YB->IsEmpty()) adicionarParteTX2(tx2, QStringLiteral("YB"), *c.Q_Parte_YB);
}

bool EnderecosEmailTX2(QStringList& lista, const QStringList& destinatario, const QStringList& transportadora, QChar separador)
{
    // False leaves the list untouched and tells the caller to write no mail lines at all.
    if (destinatario.isEmpty() && transportadora.isEmpty()) return false;
    if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
        // Recipients r1 and r2 with carrier t1 give EmailDestinatario=r1,r2 and EmailCCo=t1 when
        // the separator is a comma. When only one list is filled, the branch below puts it in
        // EmailDestinatario, so a carrier alone becomes the main addressee.
        lista << QStringLiteral("EmailDestinatario=") + destinatario.join(separador);
        lista << QStringLiteral("EmailCCo=") + transportadora.join(separador);
    } else {
        lista << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(separador);
    }
    return true;
}

void ValidaCategoriaEntradaTX2NFe(const TTelaEdoc& tela, double idNota)
{
    tela.exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
    // A failed check leaves by its exception, so the closing log line appears only after the
    // category was accepted.
    ConfereCategoriaEntradaNFe(idNota);
    tela.exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
}

void ValidaSeriePessoaFisicaNFe(int serie, bool pessoaFisica)
{
    // Both ends belong to the range: 920 and 969 pass, 919 and 970 raise. The series of an issuer
    // that is not a natural person is not checked.
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw Exception(QStringLiteral("Atenção! Série ") + QString::number(serie)
                        + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"));
}

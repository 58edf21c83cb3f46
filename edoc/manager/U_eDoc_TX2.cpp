// The NF-e's TX2 text: the tag queries of the screen (their column names are the TX2
// field names, the last column the row's key) and the order in which their rows become
// groups; the payment groups; the storage of the text in the invoice.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Clock.h"
#include "platform/core/Compress.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QCryptographicHash>

namespace {

} // namespace

void TF_eDoc::CriaConsultasEnvioNFe()
{
    auto consulta = [this](TQuery*& q, const char* nome, std::initializer_list<const char*> l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_NFeSelecionada, "Q_NFeSelecionada",
             {"SELECT NF.ID_NOTA_FISCAL id_nota_fiscal, NF.CODIGO_EMPRESA, NF.SERIE serie, NF.NUMERO_DOCUMENTO numero_documento,",
              "       NF.SITUACAO situacao, NF.CHAVE_ACESSO chave_acesso, NF.FORMA_EMISSAO forma_emissao,",
              "       NF.TIPO_DOCUMENTO tipo_documento, NF.ID_ENTIDADE_DEST id_entidade_dest, D.NOME nome_dest,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) descricao_situacao,",
              "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) descricao_forma_emissao,",
              "       E.CIDADE cidade_empresa, NVL(P.NFE_TARJA_CANCELADA, 0) nfe_tarja_cancelada,",
              // The issuing company as the certificates and guides print it.
              "       E.RAZAO_SOCIAL nome_empresa, E.CIDADE || ' - ' || E.UF cidade,",
              "       NVL(P.IMPRIME_DOCUMENTO_PDF, 0) imprime_documento_pdf,",
              "       DECODE(NVL(PE.REENTREGA, 0), 1, 'Sim', 'Não') Reentrega, NF.SEQUENCIAL_PEDIDO sequencial_pedido,",
              // The boletos after a send are issued again when the first invoice has its line already.
              "       NF.LINHA_DIGITAVEL linha_digitavel,",
              // What the cancellation dialog reads and keeps per document (the last four
              // are its work values, in memory only).
              "       NF.SEQUENCIAL_NOTA sequencial_nota,",
              "       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ITEM_PEDIDO IP",
              "         WHERE NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
              "           AND IP.MODO_EMBARQUE = 'L') qtd_itens_leitor,",
              "       0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido",
              "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA.CLAUSULA_IN CI, NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P,",
              "       NORVA_VEN.PARAMETROS PV, NORVA_VEN.ENTIDADE D, NORVA_VEN.PEDIDO PE",
              " WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.NUMERO",
              "   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND P.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
              "   AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
              "   AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND PE.SEQUENCIAL_PEDIDO(+) = NF.SEQUENCIAL_PEDIDO",
              " ORDER BY NF.NUMERO_DOCUMENTO"});
    consulta(Q_Observacoes, "Q_Observacoes",
             {"SELECT 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_ENTRADA NE",
              " WHERE NE.ID_NOTA_FISCAL = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'ns' TIPO, NS.OBSERVACOES_CORPO OBSERVACOES, NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS",
              " WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS OBSERVACOES, C.ID_CTE ID_NOTA_FISCAL FROM NORVA_FIS.CTE C",
              " WHERE C.ID_CTE = :id_nota_fiscal",
              "UNION ALL",
              "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_NOTA_FISCAL FROM NORVA_FIS.MDFE M",
              " WHERE M.ID_MDFE = :id_nota_fiscal"});
    // The selection takes the numbers the lot gives its rows in memory only.
    Q_NFeSelecionada->CachedUpdates(true);
    // The remark is edited in memory; the remarks form writes it with its own statements.
    Q_Observacoes->CachedUpdates(true);
    DS_Observacoes = NovaFonteNomeada(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);

    CriaConsultasComunsTX2NFe(this, false);
    consulta(Q_email, "Q_email",
             {"SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE",
              " WHERE EE.ID_ENTIDADE = :ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' ORDER BY EE.ID_ENTIDADE_EMAIL"});
}

// ---------------------------------------------------------------- small look-ups

QString TF_eDoc::modeloDocumentoNota(double idNota) { return ModeloDocumentoNFe(idNota); }

int TF_eDoc::tipoDocumentoNota(double idNota) { return TipoDocumentoNFe(idNota); }

QString TF_eDoc::buscarCNPJIntermediadorNFe(double idNota) { return CampoCategoriaNFe(idNota, "CNPJ_INTERMEDIADOR"); }
QString TF_eDoc::buscarPerfilIntermediadorNFe(double idNota) { return CampoCategoriaNFe(idNota, "IDENTIFICACAO_PERFIL"); }

QString TF_eDoc::letraAmbiente() const { return LetraAmbienteEdoc(lblAmbiente->Caption()); }

// The published rule of the responsible technician: Base64 of the SHA-1 of the CSRT
// followed by the access key. The CSRT is a secret of the installation, never logged.
QString TF_eDoc::hashCSRTNFe(const QString& chave) { return hashCSRTResponsavelTecnico(chave); }

void TF_eDoc::AbreTagNFe(TQuery* q, const char* parametro, double id)
{
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).AsFloat(id);
    q->Open();
}

// ---------------------------------------------------------------- the NF-e's TX2

namespace {

bool ExisteItemCSTNFe(TQuery* q, double id)
{
    q->Close();
    q->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    q->Open();
    return !q->IsEmpty() && !q->FieldByName(QStringLiteral("existe")).IsNull();
}

// The incoming invoice's entry category must name its reversal movement type when it
// does not move the stock.
void ValidaCategoriaEntradaNFe(TF_eDoc& tela, double id)
{
    tela.exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
    ConfereCategoriaEntradaNFe(id);
    tela.exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
}

QString TipoPessoaEmpresaNFe(TQuery& parametrosVendas)
{
    TField* f = parametrosVendas.Active() && !parametrosVendas.IsEmpty() ? parametrosVendas.FindField(QStringLiteral("TIPO_PESSOA"))
                                                                         : nullptr;
    return f ? f->AsString() : QString();
}

QStringList EmailsFaturamentoNFe(const QString& sql, double chave)
{
    QStringList enderecos;
    TQuery q(kDataBase);
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("ID")).AsFloat(chave);
    q.Open();
    for (; !q.Eof(); q.Next())
        if (!q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed().isEmpty())
            enderecos << q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    return enderecos;
}

void AdicionaEmailsTX2NFe(QStringList& l, double id, const QString& numero)
{
    QStringList destinatario, transportadora;
    TF_eDoc::enderecosEmailFaturamento(id, destinatario, transportadora);
    if (destinatario.isEmpty() && transportadora.isEmpty()) return;
    if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
        l << QStringLiteral("EmailDestinatario=") + destinatario.join(QLatin1Char(','));
        l << QStringLiteral("EmailCCo=") + transportadora.join(QLatin1Char(','));
    } else {
        l << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(QLatin1Char(','));
    }
    l << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero;
    l << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    l << QStringLiteral("AnexaPDF=1");
}

} // namespace

void TF_eDoc::enderecosEmailFaturamento(double id, QStringList& destinatario, QStringList& transportadora)
{
    destinatario = EmailsFaturamentoNFe(
        QStringLiteral("SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF"
                       " WHERE NF.ID_NOTA_FISCAL = :ID AND EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"
                       " ORDER BY EE.ID_ENTIDADE_EMAIL"),
        id);
    transportadora = EmailsFaturamentoNFe(
        QStringLiteral("SELECT EE.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"
                       " WHERE NF.ID_NOTA_FISCAL = :ID AND T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"
                       "   AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' ORDER BY EE.ID_ENTIDADE_EMAIL"),
        id);
}

void TF_eDoc::gerarTX2NFe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    nfe.NFe = QStringList();
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIR");
    const QString ambiente = letraAmbiente();

    // The user's printer preference as the screen holds it.
    const Variant impressora = impressoraPreferenciaTX2();
    int naoEnviaTransp = 0;
    {
        TQuery pv(kDataBase);
        pv.SQL.Add(QStringLiteral("SELECT NVL(PV.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIA FROM NORVA_VEN.PARAMETROS PV,"
                                  " NORVA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :ID AND PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"));
        pv.ParamByName(QStringLiteral("ID")).AsFloat(id);
        pv.Open();
        if (!pv.IsEmpty()) naoEnviaTransp = pv.FieldByName(QStringLiteral("NAO_ENVIA")).AsInteger();
    }
    // The technician's hash goes only with a CSRT, the company's flag (envia_hash_resp_tecnico)
    // and the note in force.
    Variant hash;
    if (parametroInteiro("ENVIA_HASH_RESP_TECNICO") == 1) {
        TQuery ch(kDataBase);
        ch.SQL.Add(QStringLiteral("SELECT CHAVE_ACESSO, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
        ch.ParamByName(QStringLiteral("ID")).AsFloat(id);
        ch.Open();
        const QString h = ch.IsEmpty() ? QString() : hashCSRTNFe(ch.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
        if (!h.isEmpty()) {
            const TDateTime vigencia = buscaDataVigenciaNotaTecnica(QStringLiteral("2020.005"), modeloDocumentoNota(id), ambiente, 1.00,
                                                                     ch.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
            if (vigencia.Days() > 0 && vigencia <= DataServidor()) hash = h;
        }
    }

    Q_TagsNFe->Close();
    Q_TagsNFe->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST900")).AsInteger(ExisteItemCSTNFe(Q_existeCST900, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST51")).AsInteger(ExisteItemCSTNFe(Q_ExisteCST51, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCSTMonofasica")).AsInteger(ExisteItemCSTNFe(Q_ExisteCSTMonofasica, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("impressora_edoc")).Value(impressora);
    Q_TagsNFe->ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).AsInteger(naoEnviaTransp);
    Q_TagsNFe->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFe->ParamByName(QStringLiteral("hashCSRT")).Value(hash);
    Q_TagsNFe->Open();
    nfe.chave_acesso = Q_TagsNFe->IsEmpty() ? QString() : Q_TagsNFe->FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    if (Q_TagsNFe->FieldByName(QStringLiteral("tpNF_B11")).AsString() == QStringLiteral("0")) ValidaCategoriaEntradaNFe(*this, id);
    if (TipoPessoaEmpresaNFe(*Q_ParametrosVendas) == QStringLiteral("F"))
        validaSerieProdutorRural(Q_TagsNFe->FieldByName(QStringLiteral("serie_B07")).AsInteger(), true);
    adicionarTags(l, *Q_TagsNFe);

    for (TQuery* q : {Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
                      Q_TagsNFeRefEntradaDocumentos, Q_TagsNFeRefSaidaDocumentos, Q_TagsNFeRefECF, Q_TagsNFeRefCupom,
                      Q_TagsNFeRefNotasProdutor, Q_TagsNFeRefDevolucaoExportIndireta}) {
        AbreTagNFe(q, "id_nota", id);
        adicionarPartesTX2(l, QStringLiteral("Nref"), *q);
    }

    Q_TagsNFeFatura->Close();
    Q_TagsNFeFatura->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    Q_TagsNFeFatura->ParamByName(QStringLiteral("ambiente")).AsInteger(parametroInteiro("IDENTIFICACAO_AMBIENTE_NFE"));
    Q_TagsNFeFatura->Open();
    if (!Q_TagsNFeFatura->IsEmpty()) {
        adicionarBlocosTX2(l, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeFatura);
        AbreTagNFe(Q_TagsNFeDuplicatas, "id_nota", id);
        adicionarBlocosTX2(l, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeDuplicatas);
    }
    for (TQuery* q : {Q_TagsNFeExportacao, Q_ObsCont}) {
        AbreTagNFe(q, "id_nota", id);
        if (!q->IsEmpty()) adicionarTags(l, *q);
    }
    AbreTagNFe(Q_TagsNFeAutorizaXML, "id_nota", id);
    adicionarPartesTX2(l, QStringLiteral("AUTXML"), *Q_TagsNFeAutorizaXML);

    const QString modelo = modeloDocumentoNota(id);
    AbreTagsItensNFe(*Q_TagsNFeItem, id, modelo, ambiente, EmpresaNFe(id));
    for (Q_TagsNFeItem->First(); !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next()) {
        const double item = Q_TagsNFeItem->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
        l << QStringLiteral("INCLUIRITEM");
        adicionarTags(l, *Q_TagsNFeItem);
        for (TQuery* q : {Q_TagsNFeItemDI, Q_TagsNFeItemCredPresumido}) {
            q->Close();
            q->ParamByName(QStringLiteral("id_item_nota")).AsFloat(item);
            q->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
            q->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
            q->Open();
        }
        if (!Q_TagsNFeItemDI->IsEmpty()) {
            l << QStringLiteral("INCLUIRPARTE=DI");
            adicionarTags(l, *Q_TagsNFeItemDI);
            AbreTagNFe(Q_TagsNFeItemDIAdicoes, "id_item_nota", item);
            adicionarPartesTX2(l, QStringLiteral("ADI"), *Q_TagsNFeItemDIAdicoes);
            l << QStringLiteral("SALVARPARTE=DI");
        }
        if (!Q_TagsNFeItemCredPresumido->IsEmpty()) adicionarBlocosTX2(l, QStringLiteral("INCLUIRPARTE=I05G"), QStringLiteral("SALVARPARTE=I05G"), *Q_TagsNFeItemCredPresumido);
        AbreTagNFe(Q_TagsNFeItemExportacao, "id_item_nota", item);
        if (!Q_TagsNFeItemExportacao->IsEmpty()) adicionarTags(l, *Q_TagsNFeItemExportacao);

        AbreTagNFe(Q_buscaDrawBack, "id_item_nota", item);
        const QString drawback =
            Q_buscaDrawBack->IsEmpty() ? QString() : Q_buscaDrawBack->FieldByName(QStringLiteral("NUMERO_DRAWNBACK")).AsString().trimmed();
        AbreTagNFe(Q_DetExportIndireta, "id_item_nota", item);
        if (!Q_DetExportIndireta->IsEmpty()) {
            for (Q_DetExportIndireta->First(); !Q_DetExportIndireta->Eof(); Q_DetExportIndireta->Next()) {
                l << QStringLiteral("INCLUIRPARTE=detExport");
                if (!drawback.isEmpty()) l << QStringLiteral("nDraw_I51=") + drawback;
                l << QStringLiteral("INCLUIRPARTE=ExportInd");
                adicionarTags(l, *Q_DetExportIndireta);
                l << QStringLiteral("SALVARPARTE=ExportInd");
                l << QStringLiteral("SALVARPARTE=detExport");
            }
        } else if (!drawback.isEmpty()) {
            l << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback
              << QStringLiteral("SALVARPARTE=detExport");
        }
        AbreTagNFe(Q_TagsNFeItemIndicadorOrigemCombustivel, "id_item_nota", item);
        adicionarBlocosTX2(l, QStringLiteral("INCLUIRPARTE=LA18"), QStringLiteral("SALVARPARTE=LA18"), *Q_TagsNFeItemIndicadorOrigemCombustivel);
        l << QStringLiteral("SALVARITEM");
    }

    gerarPagamentoTX2NFe(l, id);
    TField* numero = Q_TagsNFe->FindField(QStringLiteral("nNF_B08"));
    AdicionaEmailsTX2NFe(l, id, numero ? numero->AsString() : QString());
    l << QStringLiteral("SALVAR");
    gravarTX2NFe(nfe);
}

void TF_eDoc::gravarTX2NFe(const TNFe& nfe) { GravaTX2NFe(nfe, kGravacaoTX2NFeManager); }

// ---------------------------------------------------------------- payment groups

void TF_eDoc::gerarPagamentoTX2NFe(QStringList& tx2, double idNota)
{
    QString enviou = valorCampoTX2(tx2, QStringLiteral("indIntermed_B25c")).trimmed() == QStringLiteral("1") ? QStringLiteral("1")
                                                                                                          : QStringLiteral("0");
    const QString ambiente = letraAmbiente();
    const QString modelo = modeloDocumentoNota(idNota);
    const Variant empresa = EmpresaNFe(idNota);
    const TDateTime vigencia = buscaDataVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, 1.00, empresa);
    const TDateTime hoje = Date();
    const bool saida = tipoDocumentoNota(idNota) == 1;
    const QString cnpjIntermed = buscarCNPJIntermediadorNFe(idNota);

    // Read at each opening: the indicator may be withdrawn on the way.
    auto pagamento = [&] { return TPagamentoTX2NFe{idNota, enviou, cnpjIntermed, empresa, modelo, ambiente}; };
    auto abre = [&](TQuery* q) { AbrePagamentoTX2NFe(q, pagamento()); };
    auto abreYB = [&] { AbreParteYBTX2NFe(pagamento()); };
    auto adicionaYB = [&] {
        tx2 << QStringLiteral("INCLUIRPARTE=YB");
        adicionarTags(tx2, *Q_Parte_YB);
        tx2 << QStringLiteral("SALVARPARTE=YB");
    };
    // Means of payment 16 to 19 exist only from the note's date on: before it nothing is sent.
    // The card payments are looked at row by row, the ordinary ones by their first row.
    auto recusaCodigosNovos = [&](TQuery* q, const char* coluna, bool todasAsLinhas) {
        if (q->IsEmpty() || hoje >= vigencia) return;
        bool novo = false;
        for (q->First(); !q->Eof() && !novo; q->Next()) {
            const int codigo = q->FieldByName(QString::fromLatin1(coluna)).AsString().toInt();
            novo = codigo >= 16 && codigo <= 19;
            if (!todasAsLinhas) break;
        }
        q->First();
        if (!novo) return;
        exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                      + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vigencia) + QStringLiteral(" para o ambiente de ")
                      + (ambiente == QStringLiteral("H") ? QStringLiteral("Homologação") : QStringLiteral("Produção"))
                      + QStringLiteral("."),
                  clRed);
        setarSituacaoNFeDigitacao(idNota);
        Abort();
    };

    abre(Q_TagsNFePagamentoCartao);
    recusaCodigosNovos(Q_TagsNFePagamentoCartao, "TPAG_YA02", true);
    abreYB();
    if (!Q_TagsNFePagamentoCartao->IsEmpty()) {
        adicionarPartesTX2(tx2, QStringLiteral("YA"), *Q_TagsNFePagamentoCartao);
        if (enviou == QStringLiteral("1") && saida && hoje >= vigencia && !Q_Parte_YB->IsEmpty())
            adicionaYB();
        return;
    }
    if (vigencia <= StrToDate(QStringLiteral("01/01/2021")) || DataServidor() < vigencia) {
        removerCampoTX2(tx2, QStringLiteral("indIntermed_B25c"));
        enviou = QStringLiteral("0");
    }
    abre(Q_ParteNFe);
    recusaCodigosNovos(Q_ParteNFe, "TPAG_YA02", false);
    abreYB();
    adicionarPartesTX2(tx2, QStringLiteral("YA"), *Q_ParteNFe);
    if (enviou == QStringLiteral("1") && saida && !Q_Parte_YB->IsEmpty()) adicionaYB();
}

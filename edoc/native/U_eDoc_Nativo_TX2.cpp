// The NF-e's TX2 text as the native screen writes it for the NF-e component: the tag
// queries of the screen (their column names are the TX2 field names, the last column the
// row's key, never written), the order of the groups, the checks made while building, and
// the storage of the text in the invoice. The line writer is the shared one (U_TX2).
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/Rotinas.h"

namespace {

// Closes a tag query when its builder ends, also on failure.
struct TFechaConsultaTX2Nativo {
    TQuery* q;
    ~TFechaConsultaTX2Nativo() { q->Close(); }
};

void AbreTagTX2Nativo(TQuery* q, const char* parametro, double id)
{
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).AsFloat(id);
    q->Open();
}

bool ExisteCSTTX2Nativo(TQuery* q, double id)
{
    AbreTagTX2Nativo(q, "id_nota", id);
    TFechaConsultaTX2Nativo fecha{q};
    return !q->IsEmpty() && !q->FieldByName(QStringLiteral("existe")).IsNull();
}

} // namespace

void TF_eDoc_Nativo::CriaConsultasEnvioNFe() { CriaConsultasComunsTX2NFe(this, true); }

// ---------------------------------------------------------------- look-ups

void TF_eDoc_Nativo::adicionarCamposTX2(QStringList& lista, const TDataSet& q) { adicionarTags(lista, q); }

QString TF_eDoc_Nativo::letraAmbienteNFe() const { return LetraAmbienteEdoc(lblAmbiente->Caption()); }

QString TF_eDoc_Nativo::buscarModeloDocumento(double id_nota) { return ModeloDocumentoNFe(id_nota); }

Variant TF_eDoc_Nativo::buscarEmpresaNota(double id_nota) { return EmpresaNFe(id_nota); }

int TF_eDoc_Nativo::buscarTipoDocumento(double id_nota) { return TipoDocumentoNFe(id_nota); }

QString TF_eDoc_Nativo::buscarCNPJIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "CNPJ_INTERMEDIADOR"); }
QString TF_eDoc_Nativo::buscarPerfilIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "IDENTIFICACAO_PERFIL"); }

TDateTime TF_eDoc_Nativo::buscarVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                                    double versao, const Variant& empresa)
{
    return VigenciaNotaTecnicaNFe(codigo, modelo.isEmpty() ? QStringLiteral("55") : modelo, ambiente, versao, empresa);
}

void TF_eDoc_Nativo::buscarEmailsNota(double id_nota, QStringList& destinatario, QStringList& transportadora, QString& numero)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'D' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"));
    q.SQL.Add(QStringLiteral("UNION ALL"));
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'T' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"));
    q.SQL.Add(QStringLiteral("   AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA'"));
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        numero = q.FieldByName(QStringLiteral("numero_documento")).AsString();
        const QString email = q.FieldByName(QStringLiteral("email")).AsString().trimmed();
        if (email.isEmpty()) continue;
        (q.FieldByName(QStringLiteral("destinatario")).AsString() == QStringLiteral("D") ? destinatario : transportadora) << email;
    }
}

// ---------------------------------------------------------------- checks

void TF_eDoc_Nativo::validarCategoriaNotaEntrada(int tipoDocumento, double id_nota)
{
    if (tipoDocumento != 0) return;
    exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
    ConfereCategoriaEntradaNFe(id_nota);
    exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
}

void TF_eDoc_Nativo::validarSeriePessoaFisica(int serie, bool pessoaFisica)
{
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw Exception(QStringLiteral("Atenção! Série ") + QString::number(serie)
                        + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
                                         "entre 920 e 969"));
}

// ---------------------------------------------------------------- the text of one NF-e

void TF_eDoc_Nativo::gerarTX2NFe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    nfe.NFe = QStringList();
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIR");

    // The printer preference: only a value other than 0 and 1 prints through the component.
    Variant impressora;
    {
        const TPreferenciaImpressaoEdoc pref = PreferenciaImpressaoEdoc();
        if (pref.utiliza != 0 && pref.utiliza != 1 && !pref.impressora.trimmed().isEmpty()) impressora = pref.impressora;
    }
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                                                            ? Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()
                                                                            : buscarEmpresaNota(id));
    Q_ParametrosVendas->Open();
    const int naoEnviaTransp = Q_ParametrosVendas->IsEmpty()
                                   ? 0
                                   : Q_ParametrosVendas->FieldByName(QStringLiteral("NAO_ENVIAR_TRANSP_OP_INTERMUN")).AsInteger();
    const bool pessoaFisica = !Q_ParametrosVendas->IsEmpty()
                              && Q_ParametrosVendas->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QStringLiteral("F");
    const QString hash = hashCSRTResponsavelTecnico(nfe.chave_acesso);

    TFechaConsultaTX2Nativo fecha{Q_TagsNFe};
    Q_TagsNFe->Close();
    Q_TagsNFe->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST900")).AsInteger(ExisteCSTTX2Nativo(Q_existeCST900, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST51")).AsInteger(ExisteCSTTX2Nativo(Q_ExisteCST51, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("impressora_edoc")).Value(impressora);
    Q_TagsNFe->ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).AsInteger(naoEnviaTransp);
    Q_TagsNFe->ParamByName(QStringLiteral("AMBIENTE")).AsString(letraAmbienteNFe());
    Q_TagsNFe->ParamByName(QStringLiteral("hashCSRT")).Value(hash.isEmpty() ? Variant() : Variant(hash));
    Q_TagsNFe->ParamByName(QStringLiteral("existeCSTMonofasica")).AsInteger(ExisteCSTTX2Nativo(Q_ExisteCSTMonofasica, id) ? 1 : 0);
    Q_TagsNFe->Open();
    nfe.chave_acesso = Q_TagsNFe->IsEmpty() ? QString() : Q_TagsNFe->FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    for (Q_TagsNFe->First(); !Q_TagsNFe->Eof(); Q_TagsNFe->Next()) {
        validarCategoriaNotaEntrada(Q_TagsNFe->FieldByName(QStringLiteral("tpNF_B11")).AsInteger(),
                                    Q_TagsNFe->FieldByName(QStringLiteral("id_nota")).AsFloat());
        validarSeriePessoaFisica(Q_TagsNFe->FieldByName(QStringLiteral("serie_B07")).AsInteger(), pessoaFisica);
        adicionarCamposTX2(l, *Q_TagsNFe);
        gerarTX2NotasReferenciadas(l, id);
        gerarTX2Cobranca(l, id);
        gerarTX2Exportacao(l, id);
        gerarTX2ObservacaoContribuinte(l, id);
        gerarTX2AutorizacaoXML(l, id);
    }
    gerarTX2ItensNFe(l, id);
    gerarTX2Pagamento(l, id);
    gerarTX2EmailNFe(l, nfe);
    l << QStringLiteral("SALVAR");
    GravaTX2NFe(nfe, kGravacaoTX2NFeNativo);
}

void TF_eDoc_Nativo::gerarTX2NotasReferenciadas(QStringList& lista, double id_nota)
{
    for (TQuery* q : {Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
                      Q_TagsNFeRefEntradaDocumentos, Q_TagsNFeRefSaidaDocumentos, Q_TagsNFeRefECF, Q_TagsNFeRefCupom,
                      Q_TagsNFeRefNotasProdutor, Q_TagsNFeRefDevolucaoExportIndireta}) {
        TFechaConsultaTX2Nativo fecha{q};
        AbreTagTX2Nativo(q, "id_nota", id_nota);
        adicionarPartesTX2(lista, QStringLiteral("Nref"), *q);
    }
}

void TF_eDoc_Nativo::gerarTX2Cobranca(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fechaFatura{Q_TagsNFeFatura};
    TFechaConsultaTX2Nativo fechaDuplicatas{Q_TagsNFeDuplicatas};
    Q_TagsNFeFatura->Close();
    Q_TagsNFeFatura->ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota);
    Q_TagsNFeFatura->ParamByName(QStringLiteral("ambiente")).Value(
        Q_Parametros->Active() && !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))
            ? Q_Parametros->FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsVariant()
            : Variant());
    Q_TagsNFeFatura->Open();
    if (Q_TagsNFeFatura->IsEmpty()) return;
    adicionarBlocosTX2(lista, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeFatura);
    AbreTagTX2Nativo(Q_TagsNFeDuplicatas, "id_nota", id_nota);
    adicionarBlocosTX2(lista, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeDuplicatas);
}

void TF_eDoc_Nativo::gerarTX2Exportacao(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeExportacao};
    AbreTagTX2Nativo(Q_TagsNFeExportacao, "id_nota", id_nota);
    if (!Q_TagsNFeExportacao->IsEmpty()) adicionarCamposTX2(lista, *Q_TagsNFeExportacao);
}

void TF_eDoc_Nativo::gerarTX2ObservacaoContribuinte(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_ObsCont};
    AbreTagTX2Nativo(Q_ObsCont, "id_nota", id_nota);
    if (!Q_ObsCont->IsEmpty()) adicionarCamposTX2(lista, *Q_ObsCont);
}

void TF_eDoc_Nativo::gerarTX2AutorizacaoXML(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeAutorizaXML};
    AbreTagTX2Nativo(Q_TagsNFeAutorizaXML, "id_nota", id_nota);
    adicionarPartesTX2(lista, QStringLiteral("AUTXML"), *Q_TagsNFeAutorizaXML);
}

void TF_eDoc_Nativo::gerarTX2ItensNFe(QStringList& lista, double id_nota)
{
    const QString modelo = buscarModeloDocumento(id_nota);
    const QString ambiente = letraAmbienteNFe();
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItem};
    AbreTagsItensNFe(*Q_TagsNFeItem, id_nota, modelo, ambiente, buscarEmpresaNota(id_nota));
    for (Q_TagsNFeItem->First(); !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next()) {
        const double item = Q_TagsNFeItem->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
        lista << QStringLiteral("INCLUIRITEM");
        adicionarCamposTX2(lista, *Q_TagsNFeItem);
        gerarTX2DeclaracaoImportacao(lista, item, modelo, ambiente);
        gerarTX2CreditoPresumido(lista, item, modelo, ambiente);
        gerarTX2ExportacaoItem(lista, item);
        gerarTX2ExportacaoIndireta(lista, item);
        gerarTX2OrigemCombustivel(lista, item);
        lista << QStringLiteral("SALVARITEM");
    }
}

void TF_eDoc_Nativo::gerarTX2DeclaracaoImportacao(QStringList& lista, double id_item_nota, const QString& modelo,
                                                 const QString& ambiente)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemDI};
    Q_TagsNFeItemDI->Close();
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("id_item_nota")).AsFloat(id_item_nota);
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFeItemDI->Open();
    if (Q_TagsNFeItemDI->IsEmpty()) return;
    lista << QStringLiteral("INCLUIRPARTE=DI");
    adicionarCamposTX2(lista, *Q_TagsNFeItemDI);
    gerarTX2AdicoesDI(lista, id_item_nota);
    lista << QStringLiteral("SALVARPARTE=DI");
}

void TF_eDoc_Nativo::gerarTX2AdicoesDI(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemDIAdicoes};
    AbreTagTX2Nativo(Q_TagsNFeItemDIAdicoes, "id_item_nota", id_item_nota);
    adicionarPartesTX2(lista, QStringLiteral("ADI"), *Q_TagsNFeItemDIAdicoes);
}

void TF_eDoc_Nativo::gerarTX2CreditoPresumido(QStringList& lista, double id_item_nota, const QString& modelo,
                                             const QString& ambiente)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemCredPresumido};
    Q_TagsNFeItemCredPresumido->Close();
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("id_item_nota")).AsFloat(id_item_nota);
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFeItemCredPresumido->Open();
    if (!Q_TagsNFeItemCredPresumido->IsEmpty())
        adicionarParteTX2(lista, QStringLiteral("I05G"), *Q_TagsNFeItemCredPresumido);
}

void TF_eDoc_Nativo::gerarTX2ExportacaoItem(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemExportacao};
    AbreTagTX2Nativo(Q_TagsNFeItemExportacao, "id_item_nota", id_item_nota);
    if (!Q_TagsNFeItemExportacao->IsEmpty()) adicionarCamposTX2(lista, *Q_TagsNFeItemExportacao);
}

void TF_eDoc_Nativo::gerarTX2ExportacaoIndireta(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fechaDetalhe{Q_DetExportIndireta};
    TFechaConsultaTX2Nativo fechaDrawback{Q_buscaDrawBack};
    auto drawback = [&]() {
        AbreTagTX2Nativo(Q_buscaDrawBack, "id_item_nota", id_item_nota);
        // A text without characters is the database's null.
        return Q_buscaDrawBack->IsEmpty() ? Variant() : Q_buscaDrawBack->FieldByName(QStringLiteral("numero_drawnback")).AsVariant();
    };
    AbreTagTX2Nativo(Q_DetExportIndireta, "id_item_nota", id_item_nota);
    if (Q_DetExportIndireta->IsEmpty()) {
        const Variant numero = drawback();
        if (numero.IsNullOrEmpty()) return;
        lista << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + numero.ToString()
              << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (Q_DetExportIndireta->First(); !Q_DetExportIndireta->Eof(); Q_DetExportIndireta->Next()) {
        lista << QStringLiteral("INCLUIRPARTE=detExport");
        const Variant numero = drawback();
        if (!numero.IsNullOrEmpty()) lista << QStringLiteral("nDraw_I51=") + numero.ToString();
        adicionarParteTX2(lista, QStringLiteral("ExportInd"), *Q_DetExportIndireta);
        lista << QStringLiteral("SALVARPARTE=detExport");
    }
}

void TF_eDoc_Nativo::gerarTX2OrigemCombustivel(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemIndicadorOrigemCombustivel};
    AbreTagTX2Nativo(Q_TagsNFeItemIndicadorOrigemCombustivel, "id_item_nota", id_item_nota);
    adicionarPartesTX2(lista, QStringLiteral("LA18"), *Q_TagsNFeItemIndicadorOrigemCombustivel);
}

// ---------------------------------------------------------------- payment groups

void TF_eDoc_Nativo::gerarTX2Pagamento(QStringList& lista, double id_nota)
{
    QString enviou = QStringLiteral("0");
    // The intermediary indicator as the head wrote it (names compared without case).
    if (valorCampoTX2(lista, QStringLiteral("indIntermed_B25c")).trimmed() == QStringLiteral("1")) enviou = QStringLiteral("1");
    // The environment: the screen's label, else the manager's NFC-e status (when the screen
    // reaches a manager at all: without one the send would fail here), else production.
    QString textoAmbiente = lblAmbiente->Caption().trimmed();
    if (textoAmbiente.isEmpty() && !ServerURL.isEmpty())
        textoAmbiente = ValidarStatusNFeParametros(ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente.trimmed();
    if (textoAmbiente.isEmpty()) textoAmbiente = QStringLiteral("P");
    const QString ambiente = textoAmbiente.left(1).toUpper();
    const QString modelo = buscarModeloDocumento(id_nota);
    const Variant empresa = buscarEmpresaNota(id_nota);
    const TDateTime vigencia = buscarVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, 1.00, empresa);
    const TDateTime hoje = Date();
    const bool saida = buscarTipoDocumento(id_nota) == 1;
    const QString cnpjIntermed = buscarCNPJIntermediador(id_nota);
    TFechaConsultaTX2Nativo fechaCartao{Q_TagsNFePagamentoCartao};
    TFechaConsultaTX2Nativo fechaParte{Q_ParteNFe};
    TFechaConsultaTX2Nativo fechaYB{Q_Parte_YB};

    // Read at each opening: the indicator may be withdrawn on the way.
    auto pagamento = [&] { return TPagamentoTX2NFe{id_nota, enviou, cnpjIntermed, empresa, modelo, ambiente}; };
    auto abre = [&](TQuery* q) { AbrePagamentoTX2NFe(q, pagamento()); };
    auto abreYB = [&] { AbreParteYBTX2NFe(pagamento()); };
    // Means of payment 16 to 19 exist only from the note's date on: before it the invoice
    // goes back to typing and nothing is sent.
    auto recusaCodigosNovos = [&](TQuery* q) {
        if (q->IsEmpty()) return;
        q->First();
        const int codigo = q->FieldByName(QStringLiteral("TPAG_YA02")).AsString().toInt();
        if (codigo < 16 || codigo > 19 || hoje >= vigencia) return;
        exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                      + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vigencia) + QStringLiteral(" para o ambiente de ")
                      + textoAmbiente
                      + QStringLiteral("."),
                  clRed);
        setarNFeEmDigitacao(id_nota);
        Abort();
    };

    abre(Q_TagsNFePagamentoCartao);
    if (!Q_TagsNFePagamentoCartao->IsEmpty()) {
        recusaCodigosNovos(Q_TagsNFePagamentoCartao);
        abreYB();
        adicionarPartesTX2(lista, QStringLiteral("YA"), *Q_TagsNFePagamentoCartao);
        if (enviou == QStringLiteral("1") && saida && hoje >= vigencia && !Q_Parte_YB->IsEmpty())
            adicionarParteTX2(lista, QStringLiteral("YB"), *Q_Parte_YB);
        return;
    }
    if (!(vigencia > StrToDate(QStringLiteral("01/01/2021")) && DataServidor() >= vigencia)) {
        removerCampoTX2(lista, QStringLiteral("indIntermed_B25c"));
        enviou = QStringLiteral("0");
    }
    abre(Q_ParteNFe);
    recusaCodigosNovos(Q_ParteNFe);
    abreYB();
    adicionarPartesTX2(lista, QStringLiteral("YA"), *Q_ParteNFe);
    if (enviou == QStringLiteral("1") && saida && !Q_Parte_YB->IsEmpty()) adicionarParteTX2(lista, QStringLiteral("YB"), *Q_Parte_YB);
}

// ---------------------------------------------------------------- e-mail lines

namespace {

// The addressee lines: both lists, the recipient's to "EmailDestinatario=" and the
// carrier's to "EmailCCo="; only one, that one to "EmailDestinatario=". False when
// there is no address at all.
bool EnderecosEmailTX2Nativo(QStringList& lista, const QStringList& destinatario, const QStringList& transportadora,
                             QChar separador)
{
    if (destinatario.isEmpty() && transportadora.isEmpty()) return false;
    if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
        lista << QStringLiteral("EmailDestinatario=") + destinatario.join(separador);
        lista << QStringLiteral("EmailCCo=") + transportadora.join(separador);
    } else {
        lista << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(separador);
    }
    return true;
}

} // namespace

void TF_eDoc_Nativo::gerarTX2EmailNFe(QStringList& lista, const TNFe& nfe)
{
    QStringList destinatario, transportadora;
    QString numero;
    buscarEmailsNota(nfe.id_nota, destinatario, transportadora, numero);
    if (!EnderecosEmailTX2Nativo(lista, destinatario, transportadora, QLatin1Char(','))) return;
    lista << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero;
    lista << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    lista << QStringLiteral("AnexaPDF=1");
}

void TF_eDoc_Nativo::gerarTX2EmailNFSe(QStringList& lista, double id_nota)
{
    QStringList destinatario, transportadora;
    QString numero;
    buscarEmailsNota(id_nota, destinatario, transportadora, numero);
    if (!EnderecosEmailTX2Nativo(lista, destinatario, transportadora, QLatin1Char(';'))) return;
    lista << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero;
    lista << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

#include "platform/edoc/mdfe/MDFeDamdfe.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"

namespace {

using TMDFeDamdfe = TLeituraDocumentoAuxiliar;

QStringList TodosTextosDamdfe(const TMDFeDamdfe& m, const QString& caminho, const char* nome, const QString& campo)
{
    QStringList v;
    for (xmlNode* n : m.Todos(caminho, nome)) v << TMDFeDamdfe::Texto(n, campo);
    return v;
}

void CabecalhoDamdfe(TRpReport& r, const TMDFeDamdfe& m, const QString& logotipo)
{
    TRpBand* b = r.AddBand(rbPageHeader);
    const double w = r.UsableWidth();
    const QString chave = m.Chave();
    EmitenteDocumentoAuxiliar(b, m, logotipo);
    // DAMDFE box
    IdentificacaoDocumentoAuxiliar(
        b, {QStringLiteral("DAMDFE"), QStringLiteral("Documento Auxiliar do"), QStringLiteral("Manifesto Eletrônico de"),
            QStringLiteral("Documentos Fiscais"),
            QStringLiteral("MODAL ") + QString(m(QStringLiteral("ide/modal")) == QLatin1String("1") ? QStringLiteral("RODOVIÁRIO") : m(QStringLiteral("ide/modal"))),
            QStringLiteral("MODELO ") + m(QStringLiteral("ide/mod")) + QStringLiteral("  SÉRIE ") + m(QStringLiteral("ide/serie")),
            QStringLiteral("Nº ") + m(QStringLiteral("ide/nMDF"))});
    ChaveQrCodeDocumentoAuxiliar(b, w, chave, {QStringLiteral("Consulta em dfe-portal.svrs.rs.gov.br/mdfe")}, m.Fora("qrCodMDFe"));
    // Protocol and trip
    CampoDocumentoAuxiliar(b, 0, 37, 60, 8, QStringLiteral("DATA E HORA DE EMISSÃO"), DataHoraDocumentoAuxiliar(m(QStringLiteral("ide/dhEmi"))));
    CampoDocumentoAuxiliar(b, 60, 37, w - 60, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), ProtocoloDocumentoAuxiliar(m), taCenter);
    CampoDocumentoAuxiliar(b, 0, 45, 30, 8, QStringLiteral("UF INÍCIO"), m(QStringLiteral("ide/UFIni")));
    CampoDocumentoAuxiliar(b, 30, 45, 30, 8, QStringLiteral("UF FIM"), m(QStringLiteral("ide/UFFim")));
    CampoDocumentoAuxiliar(b, 60, 45, 50, 8, QStringLiteral("UF DE PERCURSO"),
                           TodosTextosDamdfe(m, QStringLiteral("ide"), "infPercurso", QStringLiteral("UFPer")).join(QStringLiteral(" / ")));
    CampoDocumentoAuxiliar(b, 110, 45, w - 110, 8, QStringLiteral("MUNICÍPIOS DE CARREGAMENTO"),
                           TodosTextosDamdfe(m, QStringLiteral("ide"), "infMunCarrega", QStringLiteral("xMunCarrega")).join(QStringLiteral(" / ")));
    // Totals
    const double lt = w / 5;
    CampoDocumentoAuxiliar(b, 0, 53, lt, 8, QStringLiteral("QTDE. CT-E"), m(QStringLiteral("tot/qCTe")), taRightJustify);
    CampoDocumentoAuxiliar(b, lt, 53, lt, 8, QStringLiteral("QTDE. NF-E"), m(QStringLiteral("tot/qNFe")), taRightJustify);
    CampoDocumentoAuxiliar(b, 2 * lt, 53, lt, 8, QStringLiteral("QTDE. MDF-E"), m(QStringLiteral("tot/qMDFe")), taRightJustify);
    CampoDocumentoAuxiliar(b, 3 * lt, 53, lt, 8, m(QStringLiteral("tot/cUnid")) == QLatin1String("02") ? QStringLiteral("PESO TOTAL (TON)")
                                                                                                      : QStringLiteral("PESO TOTAL (KG)"),
                           ValorDocumentoAuxiliar(m(QStringLiteral("tot/qCarga")), 4), taRightJustify);
    CampoDocumentoAuxiliar(b, 4 * lt, 53, lt, 8, QStringLiteral("VALOR TOTAL DA CARGA"), ValorDocumentoAuxiliar(m(QStringLiteral("tot/vCarga"))),
                           taRightJustify, 8, true);
    CampoDocumentoAuxiliar(b, 0, 61, w, 8, QStringLiteral("PRODUTO PREDOMINANTE"),
                           m(QStringLiteral("prodPred/xProd")).isEmpty() ? QString()
                                                                         : m(QStringLiteral("prodPred/xProd")) + QStringLiteral(" - NCM ") +
                                                                               m(QStringLiteral("prodPred/NCM")));
    // Road modal
    TituloDocumentoAuxiliar(b, 70, QStringLiteral("MODAL RODOVIÁRIO DE CARGA"));
    const QString rodo = QStringLiteral("infModal/rodo/");
    CampoDocumentoAuxiliar(b, 0, 73, 40, 8, QStringLiteral("RNTRC"), m(rodo + QStringLiteral("infANTT/RNTRC")));
    CampoDocumentoAuxiliar(b, 40, 73, 30, 8, QStringLiteral("PLACA"), m(rodo + QStringLiteral("veicTracao/placa")));
    CampoDocumentoAuxiliar(b, 70, 73, 30, 8, QStringLiteral("UF"), m(rodo + QStringLiteral("veicTracao/UF")));
    CampoDocumentoAuxiliar(b, 100, 73, 40, 8, QStringLiteral("RENAVAM"), m(rodo + QStringLiteral("veicTracao/RENAVAM")));
    QStringList reboques = TodosTextosDamdfe(m, QStringLiteral("infModal/rodo"), "veicReboque", QStringLiteral("placa"));
    CampoDocumentoAuxiliar(b, 140, 73, w - 140, 8, QStringLiteral("REBOQUES"), reboques.join(QStringLiteral(" / ")));
    QStringList condutores;
    for (xmlNode* c : m.Todos(QStringLiteral("infModal/rodo/veicTracao"), "condutor"))
        condutores << TMDFeDamdfe::Texto(c, QStringLiteral("xNome")) + QStringLiteral(" - CPF ") +
                          CnpjCpfDocumentoAuxiliar(TMDFeDamdfe::Texto(c, QStringLiteral("CPF")));
    CampoDocumentoAuxiliar(b, 0, 81, w, 8, QStringLiteral("CONDUTORES"), condutores.join(QStringLiteral("   ")));
    // The head of the documents
    TituloDocumentoAuxiliar(b, 90, QStringLiteral("DOCUMENTOS VINCULADOS POR MUNICÍPIO DE DESCARREGAMENTO"));
    const double colunas[] = {0, 50, 70};
    const char* const titulos[] = {"MUNICÍPIO", "TIPO", "CHAVE DE ACESSO"};
    for (int i = 0; i < 3; ++i) {
        const double fim = i < 2 ? colunas[i + 1] : w;
        b->Create<TRpShape>(colunas[i], 93, fim - colunas[i], 5);
        auto* t = b->Create<TRpLabel>(colunas[i] + 1, 93.5, fim - colunas[i] - 2, 4);
        t->Caption = QString::fromUtf8(titulos[i]);
        t->Font.Size = 5;
    }
    b->Height = 98;
}

std::shared_ptr<TRpMemoryData> DocumentosDamdfe(const TMDFeDamdfe& m)
{
    auto dados = std::make_shared<TRpMemoryData>(QStringList{QStringLiteral("municipio"), QStringLiteral("tipo"), QStringLiteral("chave")});
    for (xmlNode* mun : m.Todos(QStringLiteral("infDoc"), "infMunDescarga")) {
        const QString nome = TMDFeDamdfe::Texto(mun, QStringLiteral("xMunDescarga"));
        struct TDocumento {
            const char* grupo;
            const char* chave;
            const char* tipo;
        };
        for (const TDocumento& d : {TDocumento{"infCTe", "chCTe", "CT-E"}, TDocumento{"infNFe", "chNFe", "NF-E"}, TDocumento{"infMDFeTransp", "chMDFe", "MDF-E"}})
            for (xmlNode* c = mun->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST d.grupo) == 0)
                    dados->AddRow({Variant(nome), Variant(QString::fromLatin1(d.tipo)),
                                   Variant(ChaveEmGruposDocumentoAuxiliar(TMDFeDamdfe::Texto(c, QString::fromLatin1(d.chave))))});
    }
    return dados;
}

} // namespace

std::unique_ptr<TRpReport> MontaDamdfeMDFe(const QString& xml, const QString& logotipo)
{
    const TMDFeDamdfe mdfe(xml, "infMDFe", "infProt", QStringLiteral("O texto dado para o DAMDFE não é um MDF-e."));
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DAMDFE ") + mdfe.Chave());
    CabecalhoDamdfe(*r, mdfe, logotipo);
    r->SetDataSource(DocumentosDamdfe(mdfe));
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    const double w = r->UsableWidth();
    const double colunas[] = {0, 50, 70, w};
    const char* const campos[] = {"municipio", "tipo", "chave"};
    for (int i = 0; i < 3; ++i)
        ColunaDetalheDocumentoAuxiliar(det, colunas[i] + 1, colunas[i + 1] - colunas[i] - 2, QString::fromLatin1(campos[i]));
    TRpMemo* info = QuadroFinalDocumentoAuxiliar(*r, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
    info->Lines << mdfe(QStringLiteral("infAdic/infCpl")) << mdfe(QStringLiteral("infAdic/infAdFisco"));
    const QStringList lacres = TodosTextosDamdfe(mdfe, QString(), "lacres", QStringLiteral("nLacre"));
    if (!lacres.isEmpty()) info->Lines << QStringLiteral("LACRES: ") + lacres.join(QStringLiteral(", "));
    if (mdfe(QStringLiteral("ide/tpAmb")) == QLatin1String("2"))
        info->Lines << QStringLiteral("MDF-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (mdfe(QStringLiteral("ide/tpEmis")) == QLatin1String("2")) info->Lines << QStringLiteral("DAMDFE EMITIDO EM CONTINGÊNCIA");
    RodapePaginaDocumentoAuxiliar(*r);
    return r;
}

void ExportaDamdfePdfMDFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo)
{
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF do DAMDFE não foi informado."));
    ExportaPdfDocumentoAuxiliar(*MontaDamdfeMDFe(xml, logotipo), arquivoPdf);
}

void ImprimeDamdfeMDFe(const QString& xml, const QString& impressora, const QString& logotipo)
{
    ImprimeDocumentoAuxiliar(*MontaDamdfeMDFe(xml, logotipo), impressora);
}

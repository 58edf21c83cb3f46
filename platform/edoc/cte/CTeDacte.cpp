#include "platform/edoc/cte/CTeDacte.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"

namespace {

using TCTeDacte = TLeituraDocumentoAuxiliar;

QString CnpjCpfDacte(const TCTeDacte& c, const QString& grupo)
{
    const QString cnpj = c(grupo + QStringLiteral("/CNPJ"));
    return CnpjCpfDocumentoAuxiliar(cnpj.isEmpty() ? c(grupo + QStringLiteral("/CPF")) : cnpj);
}

// A party's box: name, address, municipality, CEP, CNPJ/CPF, IE (empty when absent).
void ParteDacte(TRpBand* b, const TCTeDacte& c, double x, double y, double w, const QString& titulo, const QString& grupo,
                const QString& endereco)
{
    const QString e = grupo + QLatin1Char('/') + endereco + QLatin1Char('/');
    CampoDocumentoAuxiliar(b, x, y, w, 8, titulo, c(grupo + QStringLiteral("/xNome")), taLeftJustify, 7, true);
    CampoDocumentoAuxiliar(b, x, y + 8, w, 8, QStringLiteral("ENDEREÇO"),
                           c(grupo).isEmpty() ? QString()
                                              : c(e + QStringLiteral("xLgr")) + QStringLiteral(", ") + c(e + QStringLiteral("nro")) +
                                                    QStringLiteral(" - ") + c(e + QStringLiteral("xBairro")),
                           taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x, y + 16, w * 0.6, 8, QStringLiteral("MUNICÍPIO / UF"),
                           c(grupo).isEmpty() ? QString() : c(e + QStringLiteral("xMun")) + QStringLiteral(" - ") + c(e + QStringLiteral("UF")),
                           taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x + w * 0.6, y + 16, w * 0.4, 8, QStringLiteral("CEP"), c(e + QStringLiteral("CEP")), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x, y + 24, w * 0.6, 8, QStringLiteral("CNPJ / CPF"), CnpjCpfDacte(c, grupo), taLeftJustify, 7);
    CampoDocumentoAuxiliar(b, x + w * 0.6, y + 24, w * 0.4, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), c(grupo + QStringLiteral("/IE")), taLeftJustify, 7);
}

// The taker: its own group (toma4) or the role toma3 names.
QString TomadorDacte(const TCTeDacte& c)
{
    if (!c(QStringLiteral("ide/toma4")).isEmpty()) return c(QStringLiteral("ide/toma4/xNome")) + QStringLiteral(" - ") + CnpjCpfDacte(c, QStringLiteral("ide/toma4"));
    static const char* const kPapeis[] = {"rem", "exped", "receb", "dest"};
    static const char* const kNomes[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATÁRIO"};
    const int toma = c(QStringLiteral("ide/toma3/toma")).toInt();
    if (toma < 0 || toma > 3 || c(QStringLiteral("ide/toma3/toma")).isEmpty()) return QString();
    const QString papel = QString::fromLatin1(kPapeis[toma]);
    return QString::fromUtf8(kNomes[toma]) + QStringLiteral(": ") + c(papel + QStringLiteral("/xNome")) + QStringLiteral(" - ") + CnpjCpfDacte(c, papel);
}

QString TipoDacte(const QString& v, std::initializer_list<const char*> nomes)
{
    const int i = v.toInt();
    if (v.isEmpty() || i < 0 || i >= int(nomes.size())) return v;
    return v + QStringLiteral(" - ") + QString::fromUtf8(nomes.begin()[i]);
}

void CabecalhoDacte(TRpReport& r, const TCTeDacte& c, const QString& logotipo)
{
    TRpBand* b = r.AddBand(rbPageHeader);
    const double w = r.UsableWidth();
    const QString chave = c.Chave();
    EmitenteDocumentoAuxiliar(b, c, logotipo);
    // DACTE box
    IdentificacaoDocumentoAuxiliar(
        b, {QStringLiteral("DACTE"), QStringLiteral("Documento Auxiliar do"), QStringLiteral("Conhecimento de Transporte"), QStringLiteral("Eletrônico"),
            QStringLiteral("MODAL ") + QString(c(QStringLiteral("ide/modal")) == QLatin1String("01") ? QStringLiteral("RODOVIÁRIO") : c(QStringLiteral("ide/modal"))),
            QStringLiteral("MODELO ") + c(QStringLiteral("ide/mod")) + QStringLiteral("  SÉRIE ") + c(QStringLiteral("ide/serie")),
            QStringLiteral("Nº ") + c(QStringLiteral("ide/nCT"))});
    ChaveQrCodeDocumentoAuxiliar(b, w, chave, {QStringLiteral("Consulta em www.cte.fazenda.gov.br/portal"), QStringLiteral("ou na SEFAZ autorizadora")},
                                 c.Fora("qrCodCTe"));
    // The CT-e's kind, the protocol, the route
    CampoDocumentoAuxiliar(b, 0, 37, 40, 8, QStringLiteral("TIPO DO CT-E"), TipoDacte(c(QStringLiteral("ide/tpCTe")), {"NORMAL", "COMPLEMENTO", "ANULAÇÃO", "SUBSTITUTO"}));
    CampoDocumentoAuxiliar(b, 40, 37, 45, 8, QStringLiteral("TIPO DO SERVIÇO"),
                           TipoDacte(c(QStringLiteral("ide/tpServ")), {"NORMAL", "SUBCONTRATAÇÃO", "REDESPACHO", "REDESP. INTERMEDIÁRIO", "MULTIMODAL"}));
    CampoDocumentoAuxiliar(b, 85, 37, 45, 8, QStringLiteral("DATA E HORA DE EMISSÃO"), DataHoraDocumentoAuxiliar(c(QStringLiteral("ide/dhEmi"))));
    CampoDocumentoAuxiliar(b, 130, 37, w - 130, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), ProtocoloDocumentoAuxiliar(c), taCenter);
    CampoDocumentoAuxiliar(b, 0, 45, w, 8, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/CFOP")) + QStringLiteral(" - ") + c(QStringLiteral("ide/natOp")));
    CampoDocumentoAuxiliar(b, 0, 53, w / 2, 8, QStringLiteral("INÍCIO DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/xMunIni")) + QStringLiteral(" - ") + c(QStringLiteral("ide/UFIni")));
    CampoDocumentoAuxiliar(b, w / 2, 53, w / 2, 8, QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
                           c(QStringLiteral("ide/xMunFim")) + QStringLiteral(" - ") + c(QStringLiteral("ide/UFFim")));
    // The parties
    ParteDacte(b, c, 0, 62, w / 2, QStringLiteral("REMETENTE"), QStringLiteral("rem"), QStringLiteral("enderReme"));
    ParteDacte(b, c, w / 2, 62, w / 2, QStringLiteral("DESTINATÁRIO"), QStringLiteral("dest"), QStringLiteral("enderDest"));
    ParteDacte(b, c, 0, 95, w / 2, QStringLiteral("EXPEDIDOR"), QStringLiteral("exped"), QStringLiteral("enderExped"));
    ParteDacte(b, c, w / 2, 95, w / 2, QStringLiteral("RECEBEDOR"), QStringLiteral("receb"), QStringLiteral("enderReceb"));
    CampoDocumentoAuxiliar(b, 0, 128, w, 8, QStringLiteral("TOMADOR DO SERVIÇO"), TomadorDacte(c));
    // The cargo
    const QString carga = QStringLiteral("infCTeNorm/infCarga/");
    CampoDocumentoAuxiliar(b, 0, 137, 80, 8, QStringLiteral("PRODUTO PREDOMINANTE"), c(carga + QStringLiteral("proPred")));
    CampoDocumentoAuxiliar(b, 80, 137, 70, 8, QStringLiteral("OUTRAS CARACTERÍSTICAS DA CARGA"), c(carga + QStringLiteral("xOutCat")));
    CampoDocumentoAuxiliar(b, 150, 137, w - 150, 8, QStringLiteral("VALOR TOTAL DA CARGA"), ValorDocumentoAuxiliar(c(carga + QStringLiteral("vCarga"))),
                           taRightJustify);
    QStringList quantidades;
    for (xmlNode* q : c.Todos(QStringLiteral("infCTeNorm/infCarga"), "infQ"))
        quantidades << TCTeDacte::Texto(q, QStringLiteral("tpMed")) + QStringLiteral(": ") +
                           ValorDocumentoAuxiliar(TCTeDacte::Texto(q, QStringLiteral("qCarga")), 4);
    CampoDocumentoAuxiliar(b, 0, 145, w, 8, QStringLiteral("QUANTIDADE DA CARGA"), quantidades.join(QStringLiteral("   ")));
    // The value's components, the total, the ICMS
    TituloDocumentoAuxiliar(b, 154, QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"));
    const auto componentes = c.Todos(QStringLiteral("vPrest"), "Comp");
    const double lc = w / 4;
    int i = 0;
    for (xmlNode* comp : componentes) {
        if (i >= 4) break;
        CampoDocumentoAuxiliar(b, i * lc, 157, lc, 8, TCTeDacte::Texto(comp, QStringLiteral("xNome")),
                               ValorDocumentoAuxiliar(TCTeDacte::Texto(comp, QStringLiteral("vComp"))), taRightJustify);
        ++i;
    }
    for (; i < 4; ++i) CampoDocumentoAuxiliar(b, i * lc, 157, lc, 8, QString(), QString());
    CampoDocumentoAuxiliar(b, 0, 165, w / 2, 8, QStringLiteral("VALOR TOTAL DO SERVIÇO"), ValorDocumentoAuxiliar(c(QStringLiteral("vPrest/vTPrest"))),
                           taRightJustify, 8, true);
    CampoDocumentoAuxiliar(b, w / 2, 165, w / 2, 8, QStringLiteral("VALOR A RECEBER"), ValorDocumentoAuxiliar(c(QStringLiteral("vPrest/vRec"))),
                           taRightJustify, 8, true);
    TituloDocumentoAuxiliar(b, 174, QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO"));
    const QString icms = QStringLiteral("imp/ICMS/*/");
    CampoDocumentoAuxiliar(b, 0, 177, 50, 8, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), c(icms + QStringLiteral("CST")));
    CampoDocumentoAuxiliar(b, 50, 177, 50, 8, QStringLiteral("BASE DE CÁLCULO"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("vBC"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 100, 177, 40, 8, QStringLiteral("ALÍQ. ICMS"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("pICMS"))), taRightJustify);
    CampoDocumentoAuxiliar(b, 140, 177, w - 140, 8, QStringLiteral("VALOR DO ICMS"), ValorDocumentoAuxiliar(c(icms + QStringLiteral("vICMS"))),
                           taRightJustify);
    // The road modal and the head of the documents carried
    CampoDocumentoAuxiliar(b, 0, 186, w, 8, QStringLiteral("RNTRC DA EMPRESA"), c(QStringLiteral("infCTeNorm/infModal/rodo/RNTRC")));
    TituloDocumentoAuxiliar(b, 195, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    b->Create<TRpShape>(0, 198, 30, 5);
    auto* tipo = b->Create<TRpLabel>(1, 198.5, 28, 4);
    tipo->Caption = QStringLiteral("TIPO DOC");
    tipo->Font.Size = 5;
    b->Create<TRpShape>(30, 198, w - 30, 5);
    auto* doc = b->Create<TRpLabel>(31, 198.5, w - 32, 4);
    doc->Caption = QStringLiteral("CHAVE DE ACESSO / NÚMERO");
    doc->Font.Size = 5;
    b->Height = 203;
}

std::shared_ptr<TRpMemoryData> DocumentosDacte(const TCTeDacte& c)
{
    auto dados = std::make_shared<TRpMemoryData>(QStringList{QStringLiteral("tipo"), QStringLiteral("documento")});
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infNFe"))
        dados->AddRow({Variant(QStringLiteral("NF-E")), Variant(ChaveEmGruposDocumentoAuxiliar(TCTeDacte::Texto(n, QStringLiteral("chave"))))});
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infNF"))
        dados->AddRow({Variant(QStringLiteral("NF ") + TCTeDacte::Texto(n, QStringLiteral("mod"))),
                       Variant(TCTeDacte::Texto(n, QStringLiteral("serie")) + QStringLiteral(" / ") + TCTeDacte::Texto(n, QStringLiteral("nDoc")))});
    for (xmlNode* n : c.Todos(QStringLiteral("infCTeNorm/infDoc"), "infOutros"))
        dados->AddRow({Variant(QStringLiteral("OUTROS ") + TCTeDacte::Texto(n, QStringLiteral("tpDoc"))),
                       Variant(TCTeDacte::Texto(n, QStringLiteral("nDoc")) + QLatin1Char(' ') + TCTeDacte::Texto(n, QStringLiteral("descOutros")))});
    return dados;
}

} // namespace

std::unique_ptr<TRpReport> MontaDacteCTe(const QString& xml, const QString& logotipo)
{
    const TCTeDacte cte(xml, "infCte", "infProt", QStringLiteral("O texto dado para o DACTE não é um CT-e."));
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DACTE ") + cte.Chave());
    CabecalhoDacte(*r, cte, logotipo);
    r->SetDataSource(DocumentosDacte(cte));
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    const double w = r->UsableWidth();
    ColunaDetalheDocumentoAuxiliar(det, 1, 28, QStringLiteral("tipo"));
    ColunaDetalheDocumentoAuxiliar(det, 31, w - 32, QStringLiteral("documento"));
    TRpMemo* obs = QuadroFinalDocumentoAuxiliar(*r, QStringLiteral("OBSERVAÇÕES"));
    obs->Lines << cte(QStringLiteral("compl/xObs"));
    for (xmlNode* o : cte.Todos(QStringLiteral("compl"), "ObsCont")) {
        xmlChar* campo = xmlGetProp(o, BAD_CAST "xCampo");
        obs->Lines << QString::fromUtf8(reinterpret_cast<const char*>(campo)) + QStringLiteral(": ") + TCTeDacte::Texto(o, QStringLiteral("xTexto"));
        if (campo) xmlFree(campo);
    }
    if (cte(QStringLiteral("ide/tpAmb")) == QLatin1String("2")) obs->Lines << QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (!cte(QStringLiteral("ide/tpEmis")).isEmpty() && cte(QStringLiteral("ide/tpEmis")) != QLatin1String("1"))
        obs->Lines << QStringLiteral("DACTE EM CONTINGÊNCIA: ") + DataHoraDocumentoAuxiliar(cte(QStringLiteral("ide/dhCont"))) + QStringLiteral(" - ") +
                          cte(QStringLiteral("ide/xJust"));
    RodapePaginaDocumentoAuxiliar(*r);
    return r;
}

void ExportaDactePdfCTe(const QString& xml, const QString& arquivoPdf, const QString& logotipo)
{
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF do DACTE não foi informado."));
    ExportaPdfDocumentoAuxiliar(*MontaDacteCTe(xml, logotipo), arquivoPdf);
}

void ImprimeDacteCTe(const QString& xml, const QString& impressora, const QString& logotipo)
{
    ImprimeDocumentoAuxiliar(*MontaDacteCTe(xml, logotipo), impressora);
}

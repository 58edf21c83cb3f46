#include "platform/edoc/nfe/NFeDanfe.h"

#include "platform/edoc/nfe/DocumentoAuxiliar.h"
#include "platform/report/BarCode.h"
#include "platform/report/Report.h"
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <libxml/tree.h>

namespace {

using TNotaDanfe = TLeituraDocumentoAuxiliar;

struct TColunaDanfe {
    const char* titulo;
    const char* campo;
    double largura;
    TRpAlignment alinha;
};

const TColunaDanfe kColunasDanfe[] = {
    {"CÓDIGO", "cProd", 16, taLeftJustify},        {"DESCRIÇÃO DO PRODUTO / SERVIÇO", "xProd", 55, taLeftJustify},
    {"NCM/SH", "NCM", 12, taLeftJustify},          {"CST", "CST", 7, taLeftJustify},
    {"CFOP", "CFOP", 8, taLeftJustify},            {"UN", "uCom", 7, taLeftJustify},
    {"QUANT.", "qCom", 14, taRightJustify},        {"V.UNITÁRIO", "vUnCom", 15, taRightJustify},
    {"V.TOTAL", "vProd", 15, taRightJustify},      {"BC ICMS", "vBC", 14, taRightJustify},
    {"V.ICMS", "vICMS", 12, taRightJustify},       {"ALÍQ.", "pICMS", 15, taRightJustify},
};

std::shared_ptr<TRpMemoryData> DanfeItens(const TNotaDanfe& nota)
{
    QStringList campos;
    for (const TColunaDanfe& c : kColunasDanfe) campos << QString::fromLatin1(c.campo);
    auto dados = std::make_shared<TRpMemoryData>(campos);
    for (xmlNode* det : nota.Todos(QString(), "det")) {
        const QString cst = TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/orig")) +
                            TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/CST")) +
                            TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/CSOSN"));
        dados->AddRow({Variant(TNotaDanfe::Texto(det, QStringLiteral("prod/cProd"))), Variant(TNotaDanfe::Texto(det, QStringLiteral("prod/xProd"))),
                       Variant(TNotaDanfe::Texto(det, QStringLiteral("prod/NCM"))), Variant(cst),
                       Variant(TNotaDanfe::Texto(det, QStringLiteral("prod/CFOP"))), Variant(TNotaDanfe::Texto(det, QStringLiteral("prod/uCom"))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("prod/qCom")), 4)),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("prod/vUnCom")), 4)),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("prod/vProd")))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/vBC")))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/vICMS")))),
                       Variant(ValorDocumentoAuxiliar(TNotaDanfe::Texto(det, QStringLiteral("imposto/ICMS/*/pICMS"))))});
    }
    return dados;
}

// The head of every page: issuer, DANFE box, key and protocol, recipient, taxes, carrier.
void DanfeCabecalho(TRpReport& r, const TNotaDanfe& n, const QString& logotipo)
{
    TRpBand* b = r.AddBand(rbPageHeader);
    b->Height = 150;
    const double w = r.UsableWidth();
    const QString chave = n.Chave();
    // Issuer
    b->Create<TRpShape>(0, 0, 80, 42);
    double xTexto = 2;
    if (!logotipo.isEmpty() && QFile::exists(logotipo)) {
        auto* logo = b->Create<TRpImage>(2, 2, 20, 20);
        logo->Picture = QImage(logotipo);
        logo->KeepAspect = true;
        xTexto = 24;
    }
    auto* emitente = b->Create<TRpMemo>(xTexto, 2, 78 - xTexto, 38);
    emitente->Lines << n(QStringLiteral("emit/xNome"))
                    << n(QStringLiteral("emit/enderEmit/xLgr")) + QStringLiteral(", ") + n(QStringLiteral("emit/enderEmit/nro"))
                    << n(QStringLiteral("emit/enderEmit/xBairro")) + QStringLiteral(" - CEP ") + n(QStringLiteral("emit/enderEmit/CEP"))
                    << n(QStringLiteral("emit/enderEmit/xMun")) + QStringLiteral(" - ") + n(QStringLiteral("emit/enderEmit/UF"));
    emitente->Font.Size = 8;
    // DANFE box
    b->Create<TRpShape>(81, 0, 30, 42);
    auto* danfe = b->Create<TRpMemo>(82, 1, 28, 40);
    danfe->Lines << QStringLiteral("DANFE") << QStringLiteral("Documento Auxiliar da") << QStringLiteral("Nota Fiscal Eletrônica")
                 << QStringLiteral("0 - ENTRADA") << QStringLiteral("1 - SAÍDA    ") + n(QStringLiteral("ide/tpNF"))
                 << QStringLiteral("Nº ") + n(QStringLiteral("ide/nNF")) << QStringLiteral("SÉRIE ") + n(QStringLiteral("ide/serie"));
    danfe->Font.Size = 7;
    danfe->Alignment = taCenter;
    // Key and protocol
    b->Create<TRpShape>(112, 0, w - 112, 42);
    auto* barras = b->Create<TRpBarCode>(114, 2, w - 116, 14);
    barras->Data = chave;
    CampoDocumentoAuxiliar(b, 112, 17, w - 112, 8, QStringLiteral("CHAVE DE ACESSO"), ChaveEmGruposDocumentoAuxiliar(chave), taCenter, 7.5, true);
    auto* consulta = b->Create<TRpMemo>(113, 26, w - 114, 15);
    consulta->Lines << QStringLiteral("Consulta de autenticidade no portal nacional da NF-e") << QStringLiteral("www.nfe.fazenda.gov.br/portal");
    consulta->Font.Size = 7;
    consulta->Alignment = taCenter;
    CampoDocumentoAuxiliar(b, 0, 43, 111, 8, QStringLiteral("NATUREZA DA OPERAÇÃO"), n(QStringLiteral("ide/natOp")));
    const QString protocolo = n.Protocolo("nProt").isEmpty()
                                  ? QStringLiteral("SEM PROTOCOLO DE AUTORIZAÇÃO")
                                  : n.Protocolo("nProt") + QStringLiteral(" - ") + DataHoraDocumentoAuxiliar(n.Protocolo("dhRecbto"));
    CampoDocumentoAuxiliar(b, 111, 43, w - 111, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolo, taCenter);
    const QString cnpjEmit = n(QStringLiteral("emit/CNPJ")).isEmpty() ? n(QStringLiteral("emit/CPF")) : n(QStringLiteral("emit/CNPJ"));
    CampoDocumentoAuxiliar(b, 0, 51, 64, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), n(QStringLiteral("emit/IE")));
    CampoDocumentoAuxiliar(b, 64, 51, 64, 8, QStringLiteral("INSC. ESTADUAL DO SUBST. TRIB."), n(QStringLiteral("emit/IEST")));
    CampoDocumentoAuxiliar(b, 128, 51, w - 128, 8, QStringLiteral("CNPJ / CPF"), CnpjCpfDocumentoAuxiliar(cnpjEmit));
    // Recipient
    TituloDocumentoAuxiliar(b, 60, QStringLiteral("DESTINATÁRIO / REMETENTE"));
    QString docDest = n(QStringLiteral("dest/CNPJ"));
    if (docDest.isEmpty()) docDest = n(QStringLiteral("dest/CPF"));
    if (docDest.isEmpty()) docDest = n(QStringLiteral("dest/idEstrangeiro"));
    CampoDocumentoAuxiliar(b, 0, 63, 120, 8, QStringLiteral("NOME / RAZÃO SOCIAL"), n(QStringLiteral("dest/xNome")));
    CampoDocumentoAuxiliar(b, 120, 63, 40, 8, QStringLiteral("CNPJ / CPF"), CnpjCpfDocumentoAuxiliar(docDest));
    CampoDocumentoAuxiliar(b, 160, 63, w - 160, 8, QStringLiteral("DATA DA EMISSÃO"), DataHoraDocumentoAuxiliar(n(QStringLiteral("ide/dhEmi")), false));
    CampoDocumentoAuxiliar(b, 0, 71, 100, 8, QStringLiteral("ENDEREÇO"),
               n(QStringLiteral("dest/enderDest/xLgr")) + QStringLiteral(", ") + n(QStringLiteral("dest/enderDest/nro")));
    CampoDocumentoAuxiliar(b, 100, 71, 40, 8, QStringLiteral("BAIRRO / DISTRITO"), n(QStringLiteral("dest/enderDest/xBairro")));
    CampoDocumentoAuxiliar(b, 140, 71, 20, 8, QStringLiteral("CEP"), n(QStringLiteral("dest/enderDest/CEP")));
    CampoDocumentoAuxiliar(b, 160, 71, w - 160, 8, QStringLiteral("DATA DA SAÍDA/ENTRADA"), DataHoraDocumentoAuxiliar(n(QStringLiteral("ide/dhSaiEnt"))));
    CampoDocumentoAuxiliar(b, 0, 79, 80, 8, QStringLiteral("MUNICÍPIO"), n(QStringLiteral("dest/enderDest/xMun")));
    CampoDocumentoAuxiliar(b, 80, 79, 10, 8, QStringLiteral("UF"), n(QStringLiteral("dest/enderDest/UF")));
    CampoDocumentoAuxiliar(b, 90, 79, 50, 8, QStringLiteral("FONE / FAX"), n(QStringLiteral("dest/enderDest/fone")));
    CampoDocumentoAuxiliar(b, 140, 79, w - 140, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), n(QStringLiteral("dest/IE")));
    // Taxes
    TituloDocumentoAuxiliar(b, 88, QStringLiteral("CÁLCULO DO IMPOSTO"));
    struct TTotal {
        const char* rotulo;
        const char* campo;
    };
    const TTotal linha1[] = {{"BASE DE CÁLC. DO ICMS", "vBC"}, {"VALOR DO ICMS", "vICMS"}, {"BASE DE CÁLC. ICMS S.T.", "vBCST"},
                             {"VALOR DO ICMS SUBST.", "vST"},   {"VALOR TOTAL DOS PRODUTOS", "vProd"}};
    const TTotal linha2[] = {{"VALOR DO FRETE", "vFrete"}, {"VALOR DO SEGURO", "vSeg"}, {"DESCONTO", "vDesc"},
                             {"OUTRAS DESPESAS", "vOutro"}, {"VALOR TOTAL DA NOTA", "vNF"}};
    const double larguraTotal = w / 5;
    for (int i = 0; i < 5; ++i) {
        CampoDocumentoAuxiliar(b, i * larguraTotal, 91, larguraTotal, 8, QString::fromUtf8(linha1[i].rotulo),
                   ValorDocumentoAuxiliar(n(QStringLiteral("total/ICMSTot/") + QString::fromLatin1(linha1[i].campo))), taRightJustify);
        CampoDocumentoAuxiliar(b, i * larguraTotal, 99, larguraTotal, 8, QString::fromUtf8(linha2[i].rotulo),
                   ValorDocumentoAuxiliar(n(QStringLiteral("total/ICMSTot/") + QString::fromLatin1(linha2[i].campo))), taRightJustify, 8, i == 4);
    }
    // Carrier
    TituloDocumentoAuxiliar(b, 108, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
    static const char* const kModalidades[] = {"0-Emitente", "1-Destinatário", "2-Terceiros", "3-Próprio remetente",
                                               "4-Próprio destinatário"};
    const int modalidade = n(QStringLiteral("transp/modFrete")).toInt();
    CampoDocumentoAuxiliar(b, 0, 111, 90, 8, QStringLiteral("NOME / RAZÃO SOCIAL"), n(QStringLiteral("transp/transporta/xNome")));
    CampoDocumentoAuxiliar(b, 90, 111, 35, 8, QStringLiteral("FRETE POR CONTA"),
               modalidade >= 0 && modalidade <= 4 && !n(QStringLiteral("transp/modFrete")).isEmpty() && modalidade != 9
                   ? QString::fromUtf8(kModalidades[modalidade]) : QStringLiteral("9-Sem frete"));
    CampoDocumentoAuxiliar(b, 125, 111, 25, 8, QStringLiteral("PLACA DO VEÍCULO"), n(QStringLiteral("transp/veicTransp/placa")));
    CampoDocumentoAuxiliar(b, 150, 111, w - 150, 8, QStringLiteral("CNPJ / CPF"), CnpjCpfDocumentoAuxiliar(n(QStringLiteral("transp/transporta/CNPJ"))));
    CampoDocumentoAuxiliar(b, 0, 119, 90, 8, QStringLiteral("QUANTIDADE"), n(QStringLiteral("transp/vol/qVol")));
    CampoDocumentoAuxiliar(b, 90, 119, 50, 8, QStringLiteral("PESO BRUTO"), ValorDocumentoAuxiliar(n(QStringLiteral("transp/vol/pesoB")), 3), taRightJustify);
    CampoDocumentoAuxiliar(b, 140, 119, w - 140, 8, QStringLiteral("PESO LÍQUIDO"), ValorDocumentoAuxiliar(n(QStringLiteral("transp/vol/pesoL")), 3), taRightJustify);
    // Item columns
    TituloDocumentoAuxiliar(b, 129, QStringLiteral("DADOS DO PRODUTO / SERVIÇO"));
    double x = 0;
    for (const TColunaDanfe& c : kColunasDanfe) {
        b->Create<TRpShape>(x, 132, c.largura, 6);
        auto* t = b->Create<TRpLabel>(x + 0.5, 133, c.largura - 1, 4);
        t->AutoSize = false;
        t->Caption = QString::fromUtf8(c.titulo);
        t->Font.Size = 5;
        x += c.largura;
    }
    b->Height = 138;
}

} // namespace

std::unique_ptr<TRpReport> MontaDanfeNFe(const QString& xml, const QString& logotipo)
{
    const TNotaDanfe nota(xml, "infNFe", "infProt", QStringLiteral("O texto dado para a DANFE não é uma NF-e."));
    auto r = NovoDocumentoAuxiliar(QStringLiteral("DANFE ") + nota.Chave());
    DanfeCabecalho(*r, nota, logotipo);
    r->SetDataSource(DanfeItens(nota));
    TRpBand* det = DetalheDocumentoAuxiliar(*r);
    double x = 0;
    for (const TColunaDanfe& c : kColunasDanfe) {
        auto* t = det->Create<TRpDBText>(x + 0.5, 0.5, c.largura - 1, 3.5);
        t->AutoSize = false;
        t->DataField = QString::fromLatin1(c.campo);
        t->Font.Size = 6;
        t->Alignment = c.alinha;
        x += c.largura;
    }
    TRpMemo* info = QuadroFinalDocumentoAuxiliar(*r, QStringLiteral("DADOS ADICIONAIS"));
    info->Lines << QStringLiteral("INFORMAÇÕES COMPLEMENTARES") << nota(QStringLiteral("infAdic/infCpl")) << nota(QStringLiteral("infAdic/infAdFisco"));
    if (nota(QStringLiteral("ide/tpAmb")) == QLatin1String("2"))
        info->Lines << QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    // A note issued in contingency says so, with when and why.
    const QString tpEmis = nota(QStringLiteral("ide/tpEmis"));
    if (!tpEmis.isEmpty() && tpEmis != QLatin1String("1")) {
        QString forma = QStringLiteral("DANFE EM CONTINGÊNCIA");
        if (tpEmis == QLatin1String("4")) forma = QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - EPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL");
        else if (tpEmis == QLatin1String("5")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS (FS-DA)");
        else if (tpEmis == QLatin1String("6")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA - SVC-AN");
        else if (tpEmis == QLatin1String("7")) forma = QStringLiteral("DANFE EM CONTINGÊNCIA - SVC-RS");
        info->Lines << forma
                    << QStringLiteral("ENTRADA EM CONTINGÊNCIA: ") + DataHoraDocumentoAuxiliar(nota(QStringLiteral("ide/dhCont"))) + QStringLiteral(" - ") +
                           nota(QStringLiteral("ide/xJust"));
    }
    RodapePaginaDocumentoAuxiliar(*r);
    return r;
}

void ExportaDanfePdfNFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo)
{
    if (arquivoPdf.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("O arquivo PDF da DANFE não foi informado."));
    ExportaPdfDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo), arquivoPdf);
}

void ImprimeDanfeNFe(const QString& xml, const QString& impressora, const QString& logotipo)
{
    ImprimeDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo), impressora);
}

void VisualizaDanfeNFe(const QString& xml, const QString& logotipo) { VisualizaDocumentoAuxiliar(*MontaDanfeNFe(xml, logotipo)); }

#pragma once
// The screen's TX2 text made into the signed NF-e by the production component, with the
// run's certificate (a1.pfx of the folder, password "cert1234"), for the tests that hand
// the text the screen sends to the schema, the signature check and the SEFAZ stand-in.
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include <QtCore/QDir>
#include <QtCore/QString>

// The signed NF-e; `erro` the component's message when it refused the text.
inline QString AssinaTx2NFeTeste(const QString& pasta, const QString& tx2, QString& erro)
{
    ScopedImplementacaoEdoc producao(ImplementacaoEdocProducao());
    TspdNFe componente;
    componente.CNPJ = QStringLiteral("11444777000161");
    componente.UF = QStringLiteral("SP");
    componente.Ambiente = TAmbiente::akHomologacao;
    componente.CaminhoCertificado = QDir(pasta).filePath(QStringLiteral("a1.pfx"));
    componente.SenhaCertificado = QStringLiteral("cert1234");
    QString xml, assinada;
    try {
        componente.ConverterLoteParaXml(tx2, TLoteKind::lkTXTDataSet, xml, true, TVersaoManual::pl_009n);
        componente.AssinarNota(xml, assinada);
    } catch (const EspdComponentException& e) {
        erro = e.Message();
    }
    return assinada;
}

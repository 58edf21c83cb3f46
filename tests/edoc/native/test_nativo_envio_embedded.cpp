// Sending NF-e on the native screen over the embedded stand-in with its demo data: the
// demo invoice's TX2 text line for line, and the billed demo load list sent from the
// screen with the component this installation has (not available) and with a scripted
// SEFAZ (authorised).
#include "AssinaturaNFeTeste.h"
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/common/U_TX2.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/report/Report.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/testing/GTest.h"
#include "platform/xml/sig/XmlSignature.h"
#include "support/Paths.h"
#include "support/SalvaTela.h"
#include "tests/support/SefazDemoTeste.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>
#include "tests/edoc/EdocStandInFixture.h"
#include <gtest/gtest.h>
#include <iostream>
#include <functional>
#include <optional>

namespace {

// The load list `romaneio` handed to the native screen through the dispatcher; `acao` runs
// while the screen is shown, the screen goes when it returns. The screen's log as `acao`
// left it; a picture of the screen when imagem is given.
QString NaTelaDoRomaneio(int romaneio, const std::function<void(TF_eDoc_Nativo&)>& acao, const QString& imagem = QString())
{
    ModalScript modal;
    SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, %1)").arg(romaneio));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(0, tela, 1);
    EXPECT_NE(F_eDoc_Nativo.get(), nullptr);
    if (!F_eDoc_Nativo.get()) return QString();
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    QString log;
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        acao(f);
        log = f.RichProgresso->Lines().Text();
        Application->ProcessMessages();
        if (!imagem.isEmpty()) EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), imagem));
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    FreeAndNil(F_eDoc_Nativo);
    return log;
}

// `acao` with every invoice of the load list ticked and no wait between the consultations
// of SEFAZ.
std::function<void(TF_eDoc_Nativo&)> ComTodasMarcadas(std::function<void(TF_eDoc_Nativo&)> acao)
{
    return [acao = std::move(acao)](TF_eDoc_Nativo& f) {
        f.FIntervaloConsultaSefaz = 0;
        f.b_SelecionarTodosClick(f.b_SelecionarTodos);
        acao(f);
    };
}

class EnvioNativoEmbutido : public EdocStandInNaPastaTest {
protected:
    void SetUp() override
    {
        EdocStandInNaPastaTest::SetUp();
        // The demo invoice still in typing, on the billed demo load list.
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL WHERE ID_NOTA_FISCAL = 7000"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1"));
    }
    static Variant Valor(const QString& sql) { return SqlTeste::Valor(sql); }

    // The demo invoice as the screen builds it, its TX2 text, and one field of it.
    static TNFe NotaDemo(TF_eDoc_Nativo& f)
    {
        TNFe nfe;
        nfe.id_nota = 7000;
        f.gerarTX2NFe(nfe);
        return nfe;
    }
    static QStringList TextoDemo(TF_eDoc_Nativo& f) { return NotaDemo(f).NFe; }
    static QString Campo(const QStringList& l, const char* nome) { return valorCampoTX2(l, QString::fromLatin1(nome)); }
    // The billed demo load list opened on the screen through the dispatcher; `acao` runs
    // while the screen is shown, the screen goes when it returns.
    static void NaTelaDoRomaneioDemo(DialogScript& dialogs, const std::function<void(TF_eDoc_Nativo&)>& acao)
    {
        dialogs.Allow(QStringLiteral("Não foi possível localizar o certificado digital."));
        dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
        NaTelaDoRomaneio(1000, acao);
    }

    ScopedPrinterService impressoras_;
};

} // namespace

// The demo invoice's text, built twice: the same every time and as the golden file.
TEST_F(EnvioNativoEmbutido, TheDemoInvoiceGivesItsTextLineForLine)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.lblAmbiente->Caption(QStringLiteral("Homologação"));
    const TNFe nfe = NotaDemo(f);
    QFile arquivo(SourcePath(QStringLiteral("tests/edoc/native/data/nfe_demo_nativo.tx2")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList esperado = QString::fromUtf8(arquivo.readAll()).trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(nfe.NFe.size(), esperado.size()) << nfe.NFe.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(nfe.NFe[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(nfe.chave_acesso, "35261211444777000161550010000015001100015003");
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), textoTX2(nfe.NFe));
}

// The rules that tell the text apart, each on a variation of the demo invoice.
TEST_F(EnvioNativoEmbutido, TheTellingRulesOfTheTextOnVariationsOfTheDemo)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.lblAmbiente->Caption(QStringLiteral("Produção"));

    // A foreign recipient: a blank CNPJ_E02, the document as the foreigner's id, destination 3.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (9100, 'IMPORTADORA DEL SUR', 1, "
                           "'AR30712345')"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET UF_DEST = 'EX', ID_ENTIDADE_DEST = 9100 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1"));
    QStringList l = TextoDemo(f);
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_E02=")));
    EXPECT_EQ(Campo(l, "idEstrangeiro_E03a"), "30712345");
    EXPECT_TRUE(Campo(l, "CPF_E03").isNull());
    EXPECT_EQ(Campo(l, "idDest_B11a"), "3");
    // Production: the recipient's own name.
    EXPECT_EQ(Campo(l, "xNome_E04"), "IMPORTADORA DEL SUR");

    // A domestic recipient with a registration that is not exempt, no final consumer.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET UF_DEST = 'SP', CONSUMIDOR_FINAL = 0, INDICADOR_IE_DEST = 1,"
                           " INSCRICAO_ESTADUAL_DEST = '110.042.490.114', SENHA_CHAVE_ACESSO = 10001500 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '123.456.789-09' WHERE ID_ENTIDADE = 9100"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "indFinal_B25a"), "0");
    EXPECT_EQ(Campo(l, "IE_E17"), "110042490114");
    EXPECT_EQ(Campo(l, "CPF_E03"), "12345678909");
    EXPECT_TRUE(Campo(l, "CNPJ_E02").isNull());
    EXPECT_EQ(Campo(l, "cNF_B03"), "10001500");
    // The trailer plate of the load list, cleaned, with its state from the fleet.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET PLACA_REBOQUE = 'abc-1d23', PLACA_REBOQUE2 = NULL WHERE SEQUENCIAL_ROMANEIO = "
                           "(SELECT SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 7000)"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET PLACA = 'XYZ-9876', UF_PLACA = 'SP' WHERE ID_NOTA_FISCAL = 7000"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "placa_X23"), "ABC1D23");
    EXPECT_EQ(Campo(l, "placa_X19"), "XYZ9876");
    EXPECT_EQ(Campo(l, "UF_X20"), "SP");

    // Layout 3.x: the payment indicator, blank EANs and no FCP totals.
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "versao_A02"), "3.10");
    EXPECT_EQ(Campo(l, "indPag_B05"), "0");
    EXPECT_EQ(Campo(l, "cEAN_I03"), "");
    EXPECT_TRUE(Campo(l, "vFCPST_W06a").isNull());
    EXPECT_TRUE(Campo(l, "vFCP_W04h").isNull());
}

// The export and observation fields and the value-only return, on the demo invoice made
// an automatic export with a branch remark on its order and a container cover value.
TEST_F(EnvioNativoEmbutido, TheExportObservationAndReturnRulesOnTheDemo)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    QStringList l = TextoDemo(f);
    EXPECT_TRUE(Campo(l, "UFSaidaPais_ZA02").isNull());
    EXPECT_TRUE(Campo(l, "xCampo_Z05").isNull());

    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ORIGEM = 'A', FINALIDADE_EMISSAO = 2, UF_EMBARQUE = 'PR',"
                           " LOCAL_EMBARQUE = 'PORTO DE PARANAGUA', TIPO_DEVOLUCAO = 'V' WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '7.101', VALOR_COBERTURA_CONTAINER = 1250.5"
                           " WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, INCLUI_VALOR_CONTAINER_XML) VALUES (1, 1)"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "UFSaidaPais_ZA02"), "PR");
    EXPECT_EQ(Campo(l, "xLocExporta_ZA03"), "PORTO DE PARANAGUA");
    EXPECT_FALSE(l.contains(QStringLiteral("UFEmbarq_ZA02="), Qt::CaseInsensitive));
    EXPECT_EQ(Campo(l, "xCampo_Z05"), "ValorContainer");
    EXPECT_EQ(Campo(l, "xTexto_Z06"), "1250,50");
    EXPECT_EQ(Campo(l, "qCom_I10"), "0");
    EXPECT_EQ(Campo(l, "qTrib_I14"), "0");

    // With the order's branch remark there are two observations; only the first is written.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET OBS_CONT = '  FILIAL CASCAVEL ' WHERE SEQUENCIAL_PEDIDO ="
                           " (SELECT SEQUENCIAL_PEDIDO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000)"));
    l = TextoDemo(f);
    EXPECT_EQ(l.filter(QStringLiteral("xCampo_Z05="), Qt::CaseInsensitive).size(), 1) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("xTexto_Z06="), Qt::CaseInsensitive).size(), 1);

    // An import declaration through an intermediary, by sea: the third party's state, the
    // customs expenses and, before the 2023 note, the exporter's document as it is. The
    // declaration is the entry item's, so the invoice is an entry one.
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 95001 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (95010, 'EXPORTADOR', 1,"
                           " '123.456.789-09', 'PR')"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, UF) VALUES (95011, 'TRADING', 1, 'SC')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, NUMERO_DI, TPVIA_TRANSPORTE_INTERMEDIARIO,"
                           " IMPORT_TIPO_INTERMEDIADOR, IMPORT_ID_ENTIDADE_INTER, ID_ENTIDADE_EXPORTADOR, DESPESAS_ADUANEIRAS)"
                           " VALUES (95001, '2612345678', 1, 2, 95011, 95010, 310.4)"));
    l = TextoDemo(f);
    EXPECT_TRUE(l.contains(QStringLiteral("INCLUIRPARTE=DI")));
    EXPECT_EQ(Campo(l, "ufTerceiro_I23e"), "SC");
    EXPECT_EQ(Campo(l, "vAFRMM_I23b"), "310.40");
    EXPECT_EQ(Campo(l, "cnpj_I23d"), "12345678909");
    EXPECT_TRUE(Campo(l, "CPF_I23d1").isNull());
    // Own intermediation (type 1): neither the state nor the document.
    Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET IMPORT_TIPO_INTERMEDIADOR = 1, TPVIA_TRANSPORTE_INTERMEDIARIO = 4"
                           " WHERE SEQUENCIAL_ITEM_ENTRADA = 95001"));
    l = TextoDemo(f);
    EXPECT_TRUE(Campo(l, "ufTerceiro_I23e").isNull());
    EXPECT_TRUE(Campo(l, "cnpj_I23d").isNull());
    EXPECT_TRUE(Campo(l, "vAFRMM_I23b").isNull());
}

// The customer's own codes and the interstate sale to a final consumer, on the demo.
TEST_F(EnvioNativoEmbutido, TheCustomersCodesAndTheInterstateShareOnTheDemo)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    QStringList l = TextoDemo(f);
    const QString descricao = Campo(l, "xProd_I04");
    EXPECT_TRUE(Campo(l, "xPED_I60").isNull());
    // Without the customer's order the item still carries its row number.
    EXPECT_EQ(Campo(l, "nItemPed_I61"), QStringLiteral("000001"));
    EXPECT_TRUE(Campo(l, "vICMSUFDest_NA15").isNull());

    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET PEDIDO_CLIENTE = '  PC-2026-000123456789 ' WHERE SEQUENCIAL_PEDIDO ="
                           " (SELECT SEQUENCIAL_PEDIDO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000)"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET CODIGO_PRODUTO_CLIENTE = 'CLI-77' WHERE SEQUENCIAL_ITEM_PEDIDO IN"
                           " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000)"));
    // Another state, a final consumer without registration: the interstate shares.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET UF_DEST = 'PR', CONSUMIDOR_FINAL = 1, INDICADOR_IE_DEST = 9,"
                           " VALOR_ICMS_UF_DEST = 42.5, VALOR_FCP_UF_DEST = 8.5, VALOR_ICMS_UF_REMET = 0 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_ICMS_UF_DEST = 42.5, BASE_ICMS_UF_DEST = 500, ALIQUOTA_ICMS_INTER = 12"
                           " WHERE ID_NOTA_FISCAL = 7000"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "xProd_I04"), QStringLiteral("CLI-77 - ") + descricao);
    EXPECT_EQ(Campo(l, "xPED_I60"), "PC-2026-0001234");
    EXPECT_EQ(Campo(l, "nItemPed_I61"), "000001");
    EXPECT_EQ(Campo(l, "vICMSUFDest_W04e"), "42.50");
    EXPECT_EQ(Campo(l, "vFCPUFDest_W04c"), "8.50");
    EXPECT_EQ(Campo(l, "vFCP_W04h"), "0");
    EXPECT_EQ(Campo(l, "vICMSUFDest_NA15"), "42.50");
    EXPECT_EQ(Campo(l, "vBCUFDest_NA03"), "500.00");
    EXPECT_EQ(Campo(l, "pICMSInter_NA09"), "12.00");
    // The customer's item number when the order line has one.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET CODIGO_ITEM_PEDIDO_CLIENTE = 30 WHERE SEQUENCIAL_ITEM_PEDIDO IN"
                           " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000)"));
    // A taxpayer buyer: no interstate shares.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET INDICADOR_IE_DEST = 1, INSCRICAO_ESTADUAL_DEST = '9012345678' WHERE ID_NOTA_FISCAL = 7000"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "nItemPed_I61"), "000030");
    EXPECT_TRUE(Campo(l, "vICMSUFDest_W04e").isNull());
    EXPECT_TRUE(Campo(l, "vICMSUFDest_NA15").isNull());
}

// In the installation that invoices products tallied by shipped quantity by the box, the
// demo item goes in boxes of 12 with the product's valid GTIN-14.
TEST_F(EnvioNativoEmbutido, BoxedProductsOfThatInstallationGoInBoxes)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    const QString produto = QStringLiteral("(SELECT SEQUENCIAL_PRODUTO FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000)");
    const double quantidade = Valor(QStringLiteral("SELECT QUANTIDADE FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000")).ToDouble();
    const double preco = Valor(QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000")).ToDouble();
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET APURACAO_QUANTIDADE_EXPEDIDA = 1, QUANTIDADE_EMBALAGEM = 12 WHERE SEQUENCIAL_PRODUTO = ")
            + produto);
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO_CODIGO_BARRA)"
                           " SELECT SEQUENCIAL_PRODUTO, 1, '17891234567892', '14' FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000"));
    QStringList l = TextoDemo(f);
    EXPECT_NE(Campo(l, "uCom_I09"), "CX") << "only in that installation";
    Executa(QStringLiteral("INSERT INTO NORVA.PARAMETERS (NAME) VALUES ('OSTRANE')"));
    l = TextoDemo(f);
    EXPECT_EQ(Campo(l, "cEAN_I03"), "17891234567892");
    EXPECT_EQ(Campo(l, "uCom_I09"), "CX");
    EXPECT_EQ(Campo(l, "qCom_I10"), QString::number(quantidade / 12, 'f', 4));
    EXPECT_EQ(Campo(l, "vUnCom_I10a"), QString::number(preco * 12, 'f', 10));
    // A GTIN whose check digit is wrong is not taken.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO_EAN SET CODIGO_EAN = '17891234567891'"));
    l = TextoDemo(f);
    EXPECT_NE(Campo(l, "cEAN_I03"), "17891234567891");
    EXPECT_EQ(Campo(l, "uCom_I09"), "CX");
}

// The billed demo load list through the dispatcher and "Envia" on the screen: with the
// component this installation has, its "not available" error in red and the invoice
// left in processing with its text stored; once more with a scripted SEFAZ, authorised.
TEST_F(EnvioNativoEmbutido, TheDemoLoadListIsSentFromTheScreen)
{
    auto envia = [](const QString& imagem) {
        DialogScript dialogs;
        dialogs.Allow(QStringLiteral("Não foi possível localizar o certificado digital."));
        dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
        return NaTelaDoRomaneio(1000, ComTodasMarcadas([](TF_eDoc_Nativo& f) {
                                    f.btnEnvia->Click();
                                    const TRtfText linhas = f.RichProgresso->Content();
                                    for (int i = 0; i < f.RichProgresso->Lines().Count() && size_t(i) < linhas.size(); ++i)
                                        if (f.RichProgresso->Lines()[i].contains(QStringLiteral("não está disponível")) && !linhas[size_t(i)].empty())
                                            EXPECT_EQ(linhas[size_t(i)][0].Color, clRed);
                                }),
                                imagem);
    };
    auto situacao = [] { return Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(); };

    const QString instalado = envia(QStringLiteral("edoc_nativo_envio_indisponivel.png"));
    EXPECT_TRUE(instalado.contains(QStringLiteral("não está disponível nesta instalação"))) << instalado.toStdString();
    EXPECT_TRUE(instalado.contains(QStringLiteral("1500 adicionado ao lote."))) << instalado.toStdString();
    // The invoice was put in processing before the lot was built: it stays there for the resolve.
    EXPECT_EQ(situacao(), "P");
    EXPECT_TRUE(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000"))
                    .ToString()
                    .startsWith(QStringLiteral("INCLUIR\r\nVERSAO_A02=4.00")));

    // Whatever step of the lot fails (the text refused, the signature, the send), the invoice
    // stays in processing, to be resolved.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 7000"));
    struct Caso {
        const char* chamada;
        const char* situacao;
    };
    for (const Caso& c : {Caso{"ConverterLoteParaXml", "P"}, Caso{"AssinarNota", "P"}, Caso{"EnviarNF", "P"}}) {
        ScopedEdocFake falha;
        falha.Responde(QStringLiteral("StatusDoServico"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
        falha.Falha(QString::fromLatin1(c.chamada), QStringLiteral("EspdManNFeException: recusado"));
        const QString log = envia(QString());
        EXPECT_TRUE(log.contains(QStringLiteral("recusado"))) << c.chamada << log.toStdString();
        EXPECT_EQ(situacao(), c.situacao) << c.chamada;
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 7000"));
    }

    ScopedEdocFake sefaz;
    const QString chave = QStringLiteral("35261211444777000161550010000015001100015003");
    TProtocoloSefaz p;
    p.chave = chave;
    p.nProt = QStringLiteral("135260000999888");
    sefaz.Responde(QStringLiteral("StatusDoServico"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
    sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(QStringLiteral("351000000000321")));
    sefaz.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(QStringLiteral("351000000000321"), {p}));
    auto relogio = std::make_shared<FakeClock>(TDateTime(46372.5));
    ScopedClock instalado2(relogio);
    const QString autorizado = envia(QStringLiteral("edoc_nativo_envio_autorizado.png"));
    EXPECT_EQ(situacao(), "A") << autorizado.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              "135260000999888");
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_RECIBO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              "351000000000321");
    EXPECT_EQ(relogio->SleptMs(), 5000);
}

// "Desfazer Faturamento" on the billed demo load list: the package takes its generated
// invoice back, the retained ICMS-ST units it used go back to the other invoice of the
// same purchase item (100 bought, 30 here, 50 there: 50 left) and its control rows go.
TEST_F(EnvioNativoEmbutido, UndoingTheDemoLoadListsBillingGivesTheRetainedUnitsBack)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                           " VALUES (88001, 880, 55, 100)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
                           " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (9001, 5000, 880, 55, 30, 70)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
                           " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (9002, 5999, 880, 55, 50, 20)"));
    DialogScript dialogs;
    dialogs.Expect(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"));
    NaTelaDoRomaneioDemo(dialogs, [](TF_eDoc_Nativo& f) {
        f.b_SelecionarTodosClick(f.b_SelecionarTodos);
        f.btnDesfazer->Click();
        EXPECT_TRUE(f.btnEnvia->Enabled());
    });
    EXPECT_TRUE(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).ToInt() == 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).ToInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT UNIDADES_DISPONIVEIS FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 9002"))
                  .ToDouble(),
              50.0);
}

// An undo the package refuses (the invoice was printed) rolls its row back whole: the
// retained ICMS-ST control is as it was, the error reaches the caller and the buttons
// are enabled again.
TEST_F(EnvioNativoEmbutido, ARefusedUndoLeavesItsRowAsItWas)
{
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                           " VALUES (88001, 880, 55, 100)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
                           " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (9001, 5000, 880, 55, 30, 70)"));
    DialogScript dialogs;
    dialogs.Expect(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    QString erro;
    NaTelaDoRomaneioDemo(dialogs, [&erro](TF_eDoc_Nativo& f) {
        f.b_SelecionarTodosClick(f.b_SelecionarTodos);
        try {
            f.btnDesfazerClick(f.btnDesfazer);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(f.btnEnvia->Enabled());
    });
    EXPECT_TRUE(erro.contains(QStringLiteral("impressa"))) << erro.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).ToInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT UNIDADES_DISPONIVEIS FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 9001"))
                  .ToDouble(),
              70.0);
}

// The referenced documents of the demo invoice, each kind on its own: the Nref parts the
// text gets, in the order of the queries, with the fields of the document's model.
TEST_F(EnvioNativoEmbutido, TheReferencedDocumentsGiveTheirNrefParts)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.lblAmbiente->Caption(QStringLiteral("Homologação"));
    const QString chave = QStringLiteral("35261111444777000161550010000014001100014007");
    const QString chaveCancelada = QStringLiteral("35261111444777000161550010000013001100013001");
    // The cancelled invoice is one of ours.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO) VALUES (7990, 1, 'C', '")
            + chaveCancelada + QStringLiteral("')"));
    auto partesNref = [&f] {
        QStringList partes;
        QStringList atual;
        bool dentro = false;
        for (const QString& linha : TextoDemo(f)) {
            if (linha == QStringLiteral("INCLUIRPARTE=Nref")) { dentro = true; atual.clear(); }
            else if (linha == QStringLiteral("SALVARPARTE=Nref")) { dentro = false; partes << atual.join(QLatin1Char(' ')); }
            else if (dentro) atual << linha;
        }
        return partes;
    };
    // The database gives the names in upper case, as the field names of the other groups.
    auto maiusculas = [](QStringList l) {
        for (QString& s : l) s = s.toUpper();
        return l;
    };
    // A return's referenced documents (DV) and the producers' invoices (NP) each have their own source.
    auto referencia = [](int id, const char* tipo, const QString& colunas, const QString& valores) {
        if (qstrcmp(tipo, "NP") == 0) {
            Executa(QStringLiteral("INSERT INTO NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2 (ID_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL") + colunas
                    + QStringLiteral(") VALUES (") + QString::number(id) + QStringLiteral(", 7000") + valores + QStringLiteral(")"));
            return;
        }
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL_DEVOLUCAO, ID_NOTA_FISCAL") + colunas
                + QStringLiteral(") VALUES (") + QString::number(id) + QStringLiteral(", 7000") + valores + QStringLiteral(")"));
    };
    // The entry invoice of the demo invoice (99000) and the one it complements (99001),
    // of the supplier 99100 unless told otherwise.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, CGC) VALUES (99100, 'FRIGORIFICO', 'SP', "
                           "'11.444.777/0001-61')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, CGC) VALUES (99101, 'OUTRO', 'PR', "
                           "'22.333.444/0001-55')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC) VALUES (99200, 'PRODUTOR', 'MG', '123.456.789-09')"));
    // The producer's invoice model, which the demo's models do not carry.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (99004, '04', 'NOTA FISCAL DE PRODUTOR')"));
    auto entrada = [] {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
                               " CODIGO_FORNECEDOR, CODIGO_CLIENTE, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO) VALUES (99000, 7000, 1, 500, '1', "
                               "99100, NULL, 400, '1')"));
    };
    auto complementada = [](const char* modelo, const char* parceiro, const QString& chaveNFe) {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
                               " CODIGO_FORNECEDOR, CODIGO_CLIENTE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE, DATA_EMISSAO) VALUES (99001, 1, 400, '1', ")
                + QString::fromLatin1(parceiro)
                + QStringLiteral(", (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM NORVA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '")
                + QString::fromLatin1(modelo) + QStringLiteral("'), ")
                + (chaveNFe.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + chaveNFe + QLatin1Char('\''))
                + QStringLiteral(", TO_DATE('2026-11-05', 'YYYY-MM-DD'))"));
    };
    // An outgoing invoice 99500 + n with its NF-e 7990 + n, related to the entry invoice.
    auto documentoSaida = [](int n, const char* situacao, const QString& chaveNFe) {
        const QString id = QString::number(7990 + n);
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SITUACAO, CHAVE_ACESSO) VALUES (")
                + id + QStringLiteral(", 1, '55', '") + QString::fromLatin1(situacao) + QStringLiteral("', '") + chaveNFe + QStringLiteral("')"));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (")
                + QString::number(99500 + n) + QStringLiteral(", 1, ") + id + QStringLiteral(")"));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,"
                               " NOTA_SAIDA_RELACIONADA) VALUES (")
                + QString::number(99600 + n) + QStringLiteral(", 99000, 'S', ") + QString::number(99500 + n) + QStringLiteral(")"));
    };
    // A document of the outgoing invoice of the demo invoice: a key listed, or the NF-e it points to.
    auto documentoDaSaida = [](int id, const QString& chaveListada, const QString& nota) {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO,"
                               " ID_NOTA_FISCAL) VALUES (")
                + QString::number(id) + QStringLiteral(", (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 7000), ")
                + chaveListada + QStringLiteral(", ") + nota + QStringLiteral(")"));
    };
    // An export row of an item: the purchase's key, direct (0) or indirect (1).
    auto exportacao = [](int item, const QString& chaveCompra, int indireta) {
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA, CHAVE_NFE, INDIRETA) VALUES (") + QString::number(item)
                + QStringLiteral(", '") + chaveCompra + QStringLiteral("', ") + QString::number(indireta) + QStringLiteral(")"));
    };
    const QString chaveSaida = QStringLiteral("35261111444777000161550010000015001100015002");
    struct Caso {
        const char* nome;
        int finalidade;
        std::function<void()> prepara;
        QStringList esperado;
    };
    const QString papel = QStringLiteral(", CODIGO_UF, ANO_MES, CPF_CNPJ, INSCRICAO_ESTADUAL, MODELO, SERIE, NUMERO");
    const Caso casos[] = {
        {"a returned NF-e by its key", 4, [&] { referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chave + QStringLiteral("'")); },
         {QStringLiteral("refNFe_BA02=") + chave}},
        {"a cancelled NF-e is left out", 4,
         [&] { referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chaveCancelada + QStringLiteral("'")); }, {}},
        {"a model-1 invoice complemented", 2,
         [&] { referencia(1, "DV", papel, QStringLiteral(", '35', '2611', '11.444.777/0001-61', '110042490114', '01', 1, 4321")); },
         {QStringLiteral("cUF_BA04=35 AAMM_BA05=2611 CNPJ_BA06=11444777000161 mod_BA07=01 serie_BA08=1 nNF_BA09=4321")}},
        // A model-1 invoice is referenced only by a complement or an adjustment.
        {"a model-1 invoice on a return", 4,
         [&] { referencia(1, "DV", papel, QStringLiteral(", '35', '2611', '11.444.777/0001-61', '110042490114', '01', 1, 4321")); },
         {QString()}},
        {"a producer's invoice complemented", 3,
         [&] { referencia(1, "DV", papel, QStringLiteral(", '35', '2610', '123.456.789-09', NULL, '04', 2, 77")); },
         {QStringLiteral("cUF_BA11=35 AAMM_BA12=2610 CPF_BA14=12345678909 IE_BA15=ISENTO mod_BA16=04 serie_BA17=2 nNF_BA18=77")}},
        {"a CT-e on a return", 4,
         [&] { referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO, MODELO"), QStringLiteral(", '") + chave + QStringLiteral("', '57'")); },
         {QStringLiteral("refCTe_BA19=") + chave}},
        {"an ECF coupon returned", 4,
         [&] { referencia(1, "DV", QStringLiteral(", MODELO, SERIE, NUMERO"), QStringLiteral(", '2D', 5, 123456")); },
         {QStringLiteral("mod_BA21=2D nECF_BA22=005 nCOO_BA23=123456")}},
        {"an NFC-e coupon returned", 4,
         [&] { referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO, MODELO"), QStringLiteral(", '") + chave + QStringLiteral("', '65'")); },
         {QStringLiteral("refNFe_BA02=") + chave}},
        {"a producer's invoice without a key, then one with a key", 1,
         [&] {
             referencia(1, "NP", papel, QStringLiteral(", '35', '2610', '123.456.789-09', '12345', '04', 2, 77"));
             referencia(2, "NP", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chave + QStringLiteral("'"));
         },
         {QStringLiteral("cUF_BA11=35 AAMM_BA12=2610 CPF_BA14=12345678909 IE_BA15=12345 mod_BA16=04 serie_BA17=2 nNF_BA18=77"),
          QStringLiteral("REFNFE_BA02=") + chave}},
        // An entry's document already referenced as returned is not referenced twice;
        // the outgoing documents come after the returns.
        // An entry's outgoing invoice that is cancelled is left out as well.
        {"entry and outgoing documents", 4,
         [&] {
             documentoDaSaida(1, QStringLiteral("'") + chaveCancelada.left(43) + QStringLiteral("9'"), QStringLiteral("NULL"));
             entrada();
             documentoSaida(1, "A", chave);
             documentoSaida(2, "A", chaveSaida);
             documentoSaida(3, "C", chaveCancelada.left(43) + QStringLiteral("8"));
             referencia(3, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chave + QStringLiteral("'"));
         },
         {QStringLiteral("refNFe_BA02=") + chave, QStringLiteral("refNFe_BA02=") + chaveSaida,
          QStringLiteral("refNFe_BA02=") + chaveCancelada.left(43) + QStringLiteral("9")}},
        // An outgoing document that points to an invoice gives that invoice's key; one with
        // neither a key nor an invoice gives nothing.
        {"outgoing documents by the invoice they point to", 1,
         [&] {
             documentoDaSaida(1, QStringLiteral("NULL"), QStringLiteral("7990"));
             documentoDaSaida(2, QStringLiteral("NULL"), QStringLiteral("NULL"));
         },
         {QStringLiteral("refNFe_BA02=") + chaveCancelada}},
        // The invoice an entry complements, by its model; it comes before every other reference.
        {"the NF-e an entry complements", 2,
         [&] {
             referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chaveSaida + QStringLiteral("'"));
             entrada();
             complementada("55", "99100, NULL", chave);
         },
         {QStringLiteral("refNFe_BA02=") + chave, QStringLiteral("refNFe_BA02=") + chaveSaida}},
        {"a model-1 invoice an entry complements", 2,
         [&] {
             entrada();
             complementada("01", "99100, NULL", QString());
         },
         {QStringLiteral("cUF_BA04=35 AAMM_BA05=2611 CNPJ_BA06=11444777000161 mod_BA07=01 serie_BA08=1 nNF_BA09=400")}},
        {"a producer's invoice a return entry complements", 2,
         [&] {
             Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
                                    " CODIGO_CLIENTE, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO) VALUES (99000, 7000, 1, 500, '1', 99200, 400, '1')"));
             complementada("04", "NULL, 99200", QString());
         },
         {QStringLiteral("cUF_BA11=31 AAMM_BA12=2611 CPF_BA14=12345678909 IE_BA15=ISENTO mod_BA16=04 serie_BA17=1 nNF_BA18=400")}},
        {"a CT-e an entry complements", 2,
         [&] {
             entrada();
             complementada("57", "99100, NULL", chave);
         },
         {QStringLiteral("refCTe_BA19=") + chave}},
        // An indirect export's purchases: authorised or closed ones once each, in the order of
        // the items; an unauthorised one and a direct export's row are left out.
        {"the purchases an indirect export names", 1,
         [&] {
             exportacao(6999, chave, 1);
             exportacao(6999, chaveSaida, 1);
             exportacao(6999, chave, 1);
             exportacao(6999, chaveCancelada, 1);
             exportacao(6999, chaveCancelada.left(43) + QStringLiteral("7"), 0);
             Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SITUACAO, CHAVE_ACESSO) VALUES "
                                    "(7995, 1, '55', 'A', '") + chave + QStringLiteral("')"));
             Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO_NFE) VALUES "
                                    "(99001, 1, 'F', '") + chaveSaida + QStringLiteral("')"));
         },
         {QStringLiteral("refNFe_BA02=") + chave, QStringLiteral("refNFe_BA02=") + chaveSaida}},
        // Only a sale names them.
        {"a return names no indirect export's purchases of its own", 4,
         [&] {
             exportacao(6999, chave, 1);
             Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SITUACAO, CHAVE_ACESSO) VALUES "
                                    "(7995, 1, '55', 'A', '") + chave + QStringLiteral("')"));
         },
         {}},
        // A return of an indirect export references the export, then the purchases it named.
        {"the return of an indirect export", 4,
         [&] {
             Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SITUACAO, CHAVE_ACESSO) VALUES "
                                    "(7996, 1, '55', 'A', '") + chaveSaida + QStringLiteral("')"));
             Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL) VALUES (99700, 7996)"));
             exportacao(99700, chave, 1);
             referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chaveSaida + QStringLiteral("'"));
         },
         {QStringLiteral("refNFe_BA02=") + chaveSaida, QStringLiteral("refNFe_BA02=") + chave}},
        // The same number and series of another supplier is not the invoice complemented.
        {"another supplier's invoice of the same number", 2,
         [&] {
             entrada();
             complementada("55", "99101, NULL", chave);
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO"));
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2"));
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_DOCUMENTOS"));
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.ITEM_NOTA_EXPORTACAO WHERE ID_ITEM_NOTA IN (6999, 99700)"));
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 99700"));
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = 7000"));
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA IN (99000, 99001)"));
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 99000"));
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 99500 AND 99509"));
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 7991 AND 7999"));
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = ") + QString::number(c.finalidade)
                + QStringLiteral(" WHERE ID_NOTA_FISCAL = 7000"));
        c.prepara();
        EXPECT_EQ(partesNref(), maiusculas(c.esperado));
    }

    // Layout 2.00 writes the earlier names.
    Executa(QStringLiteral("DELETE FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '2.00' WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = 2 WHERE ID_NOTA_FISCAL = 7000"));
    referencia(1, "DV", QStringLiteral(", CHAVE_ACESSO"), QStringLiteral(", '") + chave + QStringLiteral("'"));
    referencia(2, "DV", papel, QStringLiteral(", '35', '2611', '11.444.777/0001-61', '110042490114', '01', 1, 4321"));
    EXPECT_EQ(partesNref(), maiusculas({QStringLiteral("refNFe_B13=") + chave,
                                        QStringLiteral("cUF_B15=35 AAMM_B16=2611 CNPJ_B17=11444777000161 mod_B18=01 serie_B19=1 nNF_B20=4321")}));
}

// The taxes of the demo invoice's item by its ICMS tag, on layout 4.00 and 3.10: the
// fields each case writes, and those it must not.
TEST_F(EnvioNativoEmbutido, TheItemsTaxFieldsFollowItsTagAndLayout)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.lblAmbiente->Caption(QStringLiteral("Homologação"));
    // Technical note 2023.004 1.11 is in force for the demo company in homologation.
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA (CODIGO, CODIGO_EMPRESA, MODELO, VERSAO, AMBIENTE, DATA_VIGENCIA) "
                           "VALUES ('2023.004', 1, '55', 1.11, 'H', TO_DATE('01/04/2024', 'DD/MM/YYYY'))"));
    auto item = [&f] {
        const QStringList l = TextoDemo(f);
        const int de = l.indexOf(QStringLiteral("INCLUIRITEM")), ate = l.indexOf(QStringLiteral("SALVARITEM"));
        return l.mid(de + 1, ate - de - 1);
    };
    struct Caso {
        const char* nome;
        const char* versao;
        const char* ajuste; // the item's columns
        QStringList presentes;
        QStringList ausentes;
    };
    const char* const icms10 = "CST_ICMS = '010', BASE_ICMS = 100, ALIQUOTA_ICMS = 18, VALOR_ICMS = 18, PERC_FCP = 2, BASE_FCP = 100,"
                               " VALOR_FCP = 2, BASE_FCPST = 120, PERC_FCPST = 2, VALOR_FCPST = 2.4, MODALIDADE_ICMS_ST = 4,"
                               " MARGEM_LUCRO = 30, BASE_CALCULO_ST = 130, ALIQUOTA_ICMS_ST = 18, VALOR_ICMS_ST = 5.4";
    const Caso casos[] = {
        {"ST with FCP on 4.00: rates and values net of the FCP", "4.00", icms10,
         {"MODBC_N13=3", "VBC_N15=100.00", "PICMS_N16=16.0000", "VICMS_N17=16.00", "VBCFCP_N17A=100.00", "PFCP_N17B=2.0000",
          "VFCP_N17C=2.00", "VBCFCPST_N23A=120.00", "PFCPST_N23B=2.0000", "VFCPST_N23D=2.40", "MODBCST_N18=4", "PMVAST_N19=30.0000",
          "VBCST_N21=130.00", "PICMSST_N22=16.0000", "VICMSST_N23=3.00"},
         {}},
        {"the same on 3.10: as stored, no FCP, no margin", "3.10", icms10,
         {"PICMS_N16=18.0000", "VICMS_N17=18.00", "PICMSST_N22=18.0000", "VICMSST_N23=5.40"},
         {"VBCFCP_N17A", "PFCP_N17B", "VFCP_N17C", "VBCFCPST_N23A", "PMVAST_N19"}},
        {"no ICMS base mode for CST 40; a desoneration of reason 7 is deducted", "4.00",
         "CST_ICMS = '040', VALOR_DESONERACAO_ICMS = 10, MOTIVO_DESONERACAO_ICMS = 7",
         {"VICMSDESON_N28A=10.00", "MOTDESICMS_N28=7", "INDDEDUZDESON_N28B=1"},
         {"MODBC_N13", "VBC_N15", "VICMSDESON_N27A"}},
        {"on 3.10 the desoneration goes to its earlier field", "3.10",
         "CST_ICMS = '040', VALOR_DESONERACAO_ICMS = 10, MOTIVO_DESONERACAO_ICMS = 7",
         {"VICMSDESON_N27A=10.00", "MOTDESICMS_N28=7"}, {"VICMSDESON_N28A", "INDDEDUZDESON_N28B"}},
        {"retained ST of CST 60, zeros where nothing is stored", "4.00", "CST_ICMS = '060', BASE_ICMS_ST_RETIDO = 80, VALOR_ICMS_ST_RETIDO = 4",
         {"VBCSTRET_N26=80.00", "VICMSSTRET_N27=4.00", "VBCSTDEST_N31=0.00", "VICMSSTDEST_N32=0.00"}, {"MODBC_N13", "PST_N26A"}},
        {"the deferral of CST 51", "4.00",
         "CST_ICMS = '051', BASE_ICMS = 100, ALIQUOTA_ICMS = 18, VALOR_ICMS = 6, VALOR_ICMS_OPERACAO = 18, PERC_DIFERIMENTO = 66.6667,"
         " VALOR_ICMS_DIFERIDO = 12",
         {"VICMSOP_N16A=18.00", "PDIF_N16B=66.6667", "VICMSDIF_N16C=12.00", "VBC_N15=100.00"}, {"CBENEFRBC_N14A"}},
        {"PIS and COFINS taxed by value, IPI of tag 07", "4.00",
         "PIS_CST = '01', BASE_PIS = 3145, ALIQUOTA_PIS = 1.65, VALOR_PIS = 51.89, COFINS_CST = '01', BASE_COFINS = 3145,"
         " ALIQUOTA_COFINS = 7.6, VALOR_COFINS = 239.02, TAG_IPI = '07', IPI_CST = '50', CODIGO_ENQUADRAMENTO_IPI = '99', BASE_IPI = 3145,"
         " ALIQUOTA_IPI = 5, VALOR_IPI = 157.25",
         {"CST_Q06=01", "VBC_Q07=3145.00", "PPIS_Q08=1.6500", "VPIS_Q09=51.89", "VCOFINS_S11=239.02", "CENQ_O06=099", "CST_O09=50",
          "VIPI_O14=157.25"},
         {"QBCPROD_Q10"}},
        {"PIS by quantity (CST 03)", "4.00", "PIS_CST = '03', VALOR_PIS = 1.25",
         {"QBCPROD_Q10=50.0000", "VALIQPROD_Q11=1.2500", "VPIS_Q09=1.25"}, {"VBC_Q07", "PPIS_Q08"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '") + QString::fromLatin1(c.versao)
                + QStringLiteral("' WHERE CODIGO_EMPRESA = 1"));
        Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET ") + QString::fromLatin1(c.ajuste) + QStringLiteral(" WHERE ID_ITEM_NOTA = 6999"));
        const QStringList l = item();
        for (const QString& linha : c.presentes) EXPECT_TRUE(l.contains(linha)) << linha.toStdString() << "\n" << l.join(QLatin1Char('\n')).toStdString();
        for (const QString& nome : c.ausentes) EXPECT_TRUE(valorCampoTX2(l, nome).isNull()) << nome.toStdString();
        // Back to the demo item for the next case.
        Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET CST_ICMS = '000', BASE_ICMS = NULL, ALIQUOTA_ICMS = NULL, VALOR_ICMS = NULL,"
                               " PERC_FCP = NULL, BASE_FCP = NULL, VALOR_FCP = NULL, BASE_FCPST = NULL, PERC_FCPST = NULL, VALOR_FCPST = NULL,"
                               " MODALIDADE_ICMS_ST = NULL, MARGEM_LUCRO = NULL, BASE_CALCULO_ST = NULL, ALIQUOTA_ICMS_ST = NULL, VALOR_ICMS_ST = NULL,"
                               " VALOR_DESONERACAO_ICMS = NULL, MOTIVO_DESONERACAO_ICMS = NULL, BASE_ICMS_ST_RETIDO = NULL, VALOR_ICMS_ST_RETIDO = NULL,"
                               " VALOR_ICMS_OPERACAO = NULL, PERC_DIFERIMENTO = NULL, VALOR_ICMS_DIFERIDO = NULL, PIS_CST = NULL, BASE_PIS = NULL,"
                               " ALIQUOTA_PIS = NULL, VALOR_PIS = NULL, COFINS_CST = NULL, BASE_COFINS = NULL, ALIQUOTA_COFINS = NULL,"
                               " VALOR_COFINS = NULL, TAG_IPI = NULL, IPI_CST = NULL, CODIGO_ENQUADRAMENTO_IPI = NULL, BASE_IPI = NULL,"
                               " ALIQUOTA_IPI = NULL, VALOR_IPI = NULL WHERE ID_ITEM_NOTA = 6999"));
    }

    // The interstate sale to a final consumer without registration carries no item FCP.
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '4.00' WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET ") + QString::fromLatin1(icms10) + QStringLiteral(" WHERE ID_ITEM_NOTA = 6999"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET CONSUMIDOR_FINAL = 1, INDICADOR_IE_DEST = 9, UF_DEST = 'MG' WHERE ID_NOTA_FISCAL = 7000"));
    const QStringList l = item();
    EXPECT_TRUE(valorCampoTX2(l, QStringLiteral("vFCP_N17c")).isNull());
    EXPECT_EQ(valorCampoTX2(l, QStringLiteral("pICMS_N16")), "16.0000");
}

// After a send: the pallet voucher of a pallet-controlled invoice shows its four copies,
// and the company's trip-monitoring integration of layout 'T' is reached; neither for
// an invoice or company without them.
TEST_F(EnvioNativoEmbutido, TheSendsFollowUpsShowThePalletVoucherAndReachMonitoring)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    int previas = 0;
    QStringList vias;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        ++previas;
        vias.clear();
        for (f.Q_ValePallet->First(); !f.Q_ValePallet->Eof(); f.Q_ValePallet->Next())
            vias << f.Q_ValePallet->FieldByName(QStringLiteral("VIA")).AsString() + QLatin1Char('|')
                        + f.Q_ValePallet->FieldByName(QStringLiteral("QUANTIDADE_PALLET")).AsString();
        return mrOk;
    });
    // Without the order's pallet control nothing is shown, whatever the order itself holds.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET QUANTIDADE_PALLET = 5, DATA_EMBARQUE = TO_DATE('15/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_PEDIDO = 2000"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_PALLET = 1 WHERE CODIGO_EMPRESA = 1"));
    f.mostrarValePallet(7000);
    EXPECT_EQ(previas, 0);
    // The control's quantity, on each copy with the customer, the load, the shipping date
    // as text, the voucher's bar code and the session's user.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_PALLET (SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) VALUES (2000, 3)"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_PALLET = 0 WHERE CODIGO_EMPRESA = 1"));
    f.mostrarValePallet(7000);
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(vias, (QStringList{QStringLiteral("1º Via: Cliente|3"), QStringLiteral("2º Via: Cliente|3"),
                                 QStringLiteral("1º Via: Transportadora|3"), QStringLiteral("2º Via: Transportadora|3")}));
    f.Q_ValePallet->First();
    EXPECT_EQ(f.Q_ValePallet->FieldByName(QStringLiteral("DATA_EMBARQUE")).AsString(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(f.Q_ValePallet->FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString(), QStringLiteral("123"));
    EXPECT_EQ(f.Q_ValePallet->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString(),
              Valor(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")).ToString());
    EXPECT_EQ(f.Q_ValePallet->FieldByName(QStringLiteral("NOME_CLIENTE")).AsString(),
              Valor(QStringLiteral("SELECT C.RAZAO_SOCIAL FROM NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 2000"
                                   " AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE")).ToString());
    EXPECT_FALSE(f.Q_ValePallet->FieldByName(QStringLiteral("USUARIO")).AsString().isEmpty());
    // A cancelled invoice has no voucher.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 7000"));
    f.mostrarValePallet(7000);
    EXPECT_EQ(previas, 1);

    auto log = [&f] { return f.RichProgresso->Lines().Text(); };
    // The demo load list handed to the screen, its invoice issued; the company has no
    // monitoring API, which the integration form reports.
    const double romaneio = Valor(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 7000")).ToDouble();
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = %1").arg(romaneio, 0, 'f', 0));
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, %1)").arg(romaneio, 0, 'f', 0));
    const QString integracao = QStringLiteral("Erro: Atenção, API para comunicação com sistema de monitoramento não parametrizada.");
    // The company asked is the current document query's (the load list's, company 1), not
    // the billing date's.
    f.vCodigoEmpresa = 2;
    f.Q_Romaneio->Close();
    f.Q_Romaneio->Open();
    ASSERT_FALSE(f.Q_Romaneio->IsEmpty());
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R' WHERE CODIGO_EMPRESA = 1"));
    f.monitorarViagemPosEnvio();
    EXPECT_FALSE(log().contains(QStringLiteral("Iniciando Integração"))) << log().toStdString();
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T' WHERE CODIGO_EMPRESA = 1"));
    f.monitorarViagemPosEnvio();
    EXPECT_TRUE(log().contains(QStringLiteral("Iniciando Integração"))) << log().toStdString();
    EXPECT_TRUE(log().contains(integracao)) << log().toStdString();
}

// Voiding on the NF-e and NFS-e tabs opens the voiding form, told the kind of its tab.
TEST_F(EnvioNativoEmbutido, VoidingOnTheNFeAndNFSeTabsOpensTheVoidingFormOfItsKind)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    for (const bool servico : {false, true}) {
        SCOPED_TRACE(servico ? "NFS-e" : "NF-e");
        for (TTabSheet* t : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetRomaneio, f.TabSheetOrdemCompra, f.TabSheetViagem,
                             f.TabSheetMDFe})
            t->TabVisible(t == (servico ? f.TabSheetNFSe : f.TabSheetNFe));
        f.PageControl1->ActivePage(servico ? f.TabSheetNFSe : f.TabSheetNFe);
        double tipo = -1;
        modal.On(QStringLiteral("TF_Inutilizacao_eDoc"), [&tipo](TForm&) {
            tipo = TF_Inutilizacao_eDoc::TipoInutilizacao();
            return mrCancel;
        });
        f.btnInutilizaClick(f.btnInutiliza);
        EXPECT_EQ(tipo, servico ? 1 : 0);
    }
}

// The demo invoice authorised and then cancelled on the screen: the event through the
// scripted component, the consultation that says cancelled, the database's cancellation
// and the marking, all on the stand-in.
TEST_F(EnvioNativoEmbutido, TheAuthorisedDemoInvoiceIsCancelled)
{
    const QString chave = Valor(QStringLiteral("SELECT CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString();
    ASSERT_EQ(chave.size(), 44) << chave.toStdString();
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_PROTOCOLO = '135260000012345' WHERE ID_NOTA_FISCAL = 7000"));
    ScopedEdocFake sefaz;
    sefaz.Responde(QStringLiteral("CancelarNFeEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, chave, QStringLiteral("135260000099999")));
    sefaz.Responde(QStringLiteral("ConsultarNF"),
                   RespostaConsultaCancelada(TDocumentoSefaz::dsNFe, {chave, "100", "Autorizado o uso da NF-e", "135260000012345"},
                                             QStringLiteral("135260000099999"), QStringLiteral("2026-12-16T11:00:00-03:00")))
        .Grava(chave + QStringLiteral("-caneve.xml"), QStringLiteral("<procEventoNFe>cancelada</procEventoNFe>"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.spdNFe->DiretorioXmlDestinatario = dir_.filePath(QStringLiteral("xml"));
    f.abrirParametros();
    EXPECT_FALSE(f.VerificaBO(7000));
    f.dadosCancelamento(QStringLiteral("Pedido faturado para o cliente errado"), QStringLiteral("D"), 0, 0, 0, true);
    f.CancelarNFe(7000);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), QStringLiteral("C"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_CANCELAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              QStringLiteral("135260000099999"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT XML_CANCELAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              QStringLiteral("<procEventoNFe>cancelada</procEventoNFe>"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              QStringLiteral("Pedido faturado para o cliente errado"));
    EXPECT_FALSE(f.verificaMDFeVinculado(0, 7000));
}

// The demo invoice grown to 990 items (copies of its item), its text as the screen writes
// it, made into the NF-e by the production component with a certificate made here and
// signed: the signed note is valid by the schema and by its signature, with the demo's
// key and all its items.
TEST_F(EnvioNativoEmbutido, TheScreensTextOfA990ItemInvoiceBecomesASignedValidNote)
{
    constexpr int kItens = 990;
    // What the demo leaves blank and an issued note needs: the cities, the recipient and
    // its address, the tax regime, the issuing program's version and the item's unit.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (9100, 'MERCADO BOM PRECO LTDA', 1,"
                           " '33.000.167/0001-01')"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET CODIGO_MUNICIPIO_EMITENTE = '3543402', ID_ENTIDADE_DEST = 9100,"
                           " LOGRADOURO_DEST = 'AV PRESIDENTE VARGAS', NUMERO_DEST = '1200', BAIRRO_DEST = 'JARDIM AMERICA',"
                           " CODIGO_MUNICIPIO_DEST = '3543402', CEP_DEST = '14020-260' WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET REGIME_TRIBUTARIO = 3 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_PROCEDIMENTO = 'NORVA 4.0' WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET UNIDADE_MEDIDA = 'KG' WHERE ID_ITEM_NOTA = 6999"));
    // The items double until there are kItens: item n is row 6998 + n.
    for (int k = 1; k < kItens; k *= 2)
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_TOTAL, NUMERO_ITEM,"
                               " CFOP, VALOR_UNITARIO, CST_ICMS, SEQUENCIAL_ITEM_PEDIDO, MODALIDADE_ICMS, UNIDADE_MEDIDA) SELECT ID_ITEM_NOTA + %1,"
                               " ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_TOTAL, NUMERO_ITEM + %1, CFOP, VALOR_UNITARIO, CST_ICMS,"
                               " SEQUENCIAL_ITEM_PEDIDO, MODALIDADE_ICMS, UNIDADE_MEDIDA FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000"
                               " AND NUMERO_ITEM <= %2")
                    .arg(k)
                    .arg(kItens - k));
    // The invoice's totals follow its items, as SEFAZ (and the component before signing)
    // requires.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET VALOR_TOTAL = VALOR_TOTAL - VALOR_PRODUTOS + (SELECT SUM(VALOR_TOTAL) FROM"
                           " NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000), VALOR_PRODUTOS = (SELECT SUM(VALOR_TOTAL) FROM"
                           " NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7000) WHERE ID_NOTA_FISCAL = 7000"));
    const QString pasta = dir_.path();
    QString erro = TestCerts::RunOpenssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt", "-days",
                                                 "2", "-subj", "/CN=FRIGORIFICO VALE DO CAPIM LTDA:11444777000161"});
    if (erro.isEmpty())
        erro = TestCerts::RunOpenssl(pasta, {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx", "-passout", "pass:cert1234"});
    if (!erro.isEmpty()) GTEST_SKIP() << erro.toStdString();

    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.lblAmbiente->Caption(QStringLiteral("Homologação"));
    const TNFe nfe = NotaDemo(f);
    ASSERT_EQ(nfe.NFe.count(QStringLiteral("INCLUIRITEM")), kItens);

    QString recusa;
    const QString assinada = AssinaTx2NFeTeste(dir_.path(), textoTX2(nfe.NFe), recusa);
    if (!recusa.isEmpty()) FAIL() << recusa.toStdString();
    const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(assinada, QStringLiteral("nfe_v4.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
    const TXmlVerifyResult assinatura = VerifyXmlSignature(assinada, {dir_.filePath(QStringLiteral("a1.crt"))});
    EXPECT_TRUE(assinatura.Valid) << assinatura.Reason.toStdString();
    EXPECT_EQ(assinatura.ReferenceIds, QStringList{QStringLiteral("NFe") + nfe.chave_acesso});
    EXPECT_EQ(nfe.chave_acesso, QStringLiteral("35261211444777000161550010000015001100015003"));
    EXPECT_TRUE(assinada.contains(QStringLiteral("Id=\"NFe") + nfe.chave_acesso + QStringLiteral("\"")));
    EXPECT_EQ(assinada.count(QStringLiteral("<det nItem=")), kItens);
    EXPECT_TRUE(assinada.contains(QStringLiteral("<det nItem=\"%1\">").arg(kItens)));
}

// The demo's NF-e set-up for a test: a certificate made here, the SEFAZ homologation
// stand-in in process, the component's ini in the test's folder and the company's
// e-document parameters pointing at both (what the demo's script and host do).
struct SefazDoDemo {
    explicit SefazDoDemo(const QTemporaryDir& dir) : dir_(dir), demo_(dir.path())
    {
        const QString pasta = dir.path();
        erro = demo_.erro;
        if (!erro.isEmpty()) return;
        sefaz = demo_.sefaz.get();
        QFile c(dir.filePath(QStringLiteral("nfeConfig.ini")));
        if (!c.open(QIODevice::WriteOnly)) {
            erro = QStringLiteral("ini files");
            return;
        }
        c.write(QStringLiteral("[NFe]\nAmbiente=1\nArquivoServidoresHom=%1\nDiretorioXmlDestinatario=%2\n")
                    .arg(dir.filePath(QStringLiteral("servidores.ini")), dir.filePath(QStringLiteral("xml")))
                    .toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("xml")));
        qputenv("NF_EDOC_CONFIG_DIR", QFile::encodeName(pasta));
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = '%1', SENHA_CERTIFICADO = 'cert1234', "
                               "VERSAO_PROCEDIMENTO = 'NORVA 4.0' WHERE CODIGO_EMPRESA = 1")
                    .arg(dir.filePath(QStringLiteral("a1.pfx"))));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET REGIME_TRIBUTARIO = 3 WHERE CODIGO_EMPRESA = 1"));
    }
    ~SefazDoDemo()
    {
        relogio_.reset();
        producao_.reset();
        qunsetenv("NF_EDOC_CONFIG_DIR");
    }
    // The load list 1001 billed on the stand-in, to be sent with the production component
    // at a fixed clock for the rest of the test.
    void FaturaRomaneio1001()
    {
        Executa(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1001); END;"));
        producao_.emplace(ImplementacaoEdocProducao());
        relogio_.emplace(std::make_shared<FakeClock>(TDateTime(46372.5)));
    }
    static void Executa(const QString& sql) { SqlTeste::Executa(sql); }
    // The billed load list 1001 sent from the native screen (all its invoices ticked);
    // the screen's log. A picture of the screen when imagem is given.
    QString EnviaRomaneio1001(const QString& imagem = QString()) const
    {
        return NaTelaDoRomaneio1001([](TF_eDoc_Nativo& f) { f.btnEnvia->Click(); }, imagem);
    }
    // The screen on the billed load list 1001 with all its invoices ticked; `acao` presses
    // the button.
    QString NaTelaDoRomaneio1001(const std::function<void(TF_eDoc_Nativo&)>& acao, const QString& imagem = QString()) const
    {
        DialogScript dialogs;
        dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
        dialogs.Allow(QStringLiteral("Documentos impressos na impressora padrão!"));
        return NaTelaDoRomaneio(1001, ComTodasMarcadas(acao), imagem);
    }
    // Situation and protocol of each invoice of the load list, in number order.
    static std::vector<std::pair<QString, QString>> Notas1001()
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT NF.SITUACAO, NF.NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS "
                                 "WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1001 ORDER BY NF.NUMERO_DOCUMENTO"));
        q.Open();
        std::vector<std::pair<QString, QString>> r;
        for (; !q.Eof(); q.Next()) r.emplace_back(q.Fields[0].AsString(), q.Fields[1].AsString());
        return r;
    }
    const QTemporaryDir& dir_;
    SefazDemoTeste demo_;
    QString erro;
    TSefazHomologacao* sefaz = nullptr;
    std::optional<ScopedImplementacaoEdoc> producao_;
    std::optional<ScopedClock> relogio_;
};

// The demo's road from billing to authorisation: the load list with two orders billed on
// the stand-in, both invoices sent from the native screen with the production component
// and the SEFAZ homologation stand-in, which checks each before it authorises. Both end
// authorised with their protocols.
TEST_F(EnvioNativoEmbutido, TheBilledDemoLoadListIsAuthorisedByTheSefazStandIn)
{
    SefazDoDemo demo(dir_);
    if (!demo.erro.isEmpty()) GTEST_SKIP() << demo.erro.toStdString();
    demo.FaturaRomaneio1001();
    const QString log = demo.EnviaRomaneio1001(QStringLiteral("edoc_nativo_demo_autorizado.png"));
    EXPECT_TRUE(demo.sefaz->Problemas().isEmpty()) << demo.sefaz->Problemas().join('\n').toStdString();
    const auto notas = SefazDoDemo::Notas1001();
    ASSERT_EQ(notas.size(), 2u);
    for (const auto& [situacao, protocolo] : notas) {
        EXPECT_EQ(situacao, "A") << log.toStdString();
        EXPECT_EQ(protocolo.size(), 15);
    }

    // "Imprime" prints the DANFE of each authorised invoice from its authorised XML.
    std::vector<QString> impressas;
    TRpReport::SetPrintHook([&](TRpReport& r) {
        impressas.push_back(r.ReportTitle);
        if (impressas.size() == 1) {
            r.Prepare();
            EXPECT_TRUE(SalvaTela(r.PageImage(1, 60), QStringLiteral("edoc_nativo_demo_danfe.png")));
        }
    });
    const QString logImpressao = demo.NaTelaDoRomaneio1001([](TF_eDoc_Nativo& f) { f.btnImprime->Click(); });
    TRpReport::SetPrintHook(nullptr);
    ASSERT_EQ(impressas.size(), 2u) << logImpressao.toStdString() << (impressas.empty() ? std::string() : impressas[0].toStdString());
    EXPECT_TRUE(impressas[0].startsWith(QStringLiteral("DANFE 3526121144477700016155001000001501"))) << impressas[0].toStdString();
}

// A billed invoice whose total no longer follows from its items (changed after billing)
// is refused by the component before anything is signed: the lot goes nowhere, both
// invoices wait in processing for the resolve, with no protocol, and the log names the total.
TEST_F(EnvioNativoEmbutido, ARefusedDemoInvoiceShowsItsCodeAndIsNotMarkedSent)
{
    SefazDoDemo demo(dir_);
    if (!demo.erro.isEmpty()) GTEST_SKIP() << demo.erro.toStdString();
    demo.FaturaRomaneio1001();
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET VALOR_TOTAL = VALOR_TOTAL + 1 WHERE ID_NOTA_FISCAL = (SELECT MAX(ID_NOTA_FISCAL) "
                           "FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001)"));
    const QString log = demo.EnviaRomaneio1001();
    const auto notas = SefazDoDemo::Notas1001();
    ASSERT_EQ(notas.size(), 2u);
    for (const auto& n : notas) {
        EXPECT_EQ(n.first, "P") << log.toStdString();
        EXPECT_TRUE(n.second.isEmpty()) << log.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("o total vNF informado"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("nada foi assinado"))) << log.toStdString();
}

namespace {

// A real left click on one cell of a grid's tree (the view's visible column `coluna`).
void ClicaCelula(TcxGrid& grade, int linha, int coluna)
{
    QTreeView* t = grade.Tree();
    TcxCustomGridTableView* v = grade.MainView();
    const int deslocamento = t->currentIndex().row() - v->Controller.FocusedRowIndex();
    const QPoint em = t->visualRect(t->model()->index(linha + deslocamento, coluna)).center();
    QMouseEvent aperta(QEvent::MouseButtonPress, em, t->viewport()->mapToGlobal(em), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent solta(QEvent::MouseButtonRelease, em, t->viewport()->mapToGlobal(em), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &aperta);
    QApplication::sendEvent(t->viewport(), &solta);
    Application->ProcessMessages();
}

// The invoice numbers the load list's grid shows ticked, in its order.
QStringList NotasMarcadas(TF_eDoc_Nativo& f)
{
    QStringList r;
    TcxGridDBTableView& v = *f.DBTVRomaneio;
    const int sel = v.GetColumnByFieldName(QStringLiteral("SEL"))->Index();
    const int numero = v.GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"))->Index();
    for (int i = 0; i < v.ViewData.RowCount(); ++i)
        if (v.ViewData.Rows(i)->IsData() && v.ViewData.Rows(i)->Values(sel).ToString() == QStringLiteral("1"))
            r << v.ViewData.Rows(i)->Values(numero).ToString();
    return r;
}

int LinhaDaNota(TF_eDoc_Nativo& f, const QString& numero)
{
    TcxGridDBTableView& v = *f.DBTVRomaneio;
    const int coluna = v.GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"))->Index();
    for (int i = 0; i < v.ViewData.RowCount(); ++i)
        if (v.ViewData.Rows(i)->IsData() && v.ViewData.Rows(i)->Values(coluna).ToString() == numero) return i;
    return -1;
}

} // namespace

// The demo's road on: both invoices of the billed load list authorised by the stand-in,
// then the second one alone ticked with a mouse click on its box and cancelled from the
// screen. The stand-in registers the event and its consultation says cancelled, so the
// invoice is cancelled with the event's protocol and XML while the other stays authorised;
// the grid then reads it cancelled, and "Resolve" on it leaves it so. The grid shows the
// invoices' model and species.
TEST_F(EnvioNativoEmbutido, OneOfTwoAuthorisedInvoicesTickedAloneIsCancelledByTheSefazStandIn)
{
    SefazDoDemo demo(dir_);
    if (!demo.erro.isEmpty()) GTEST_SKIP() << demo.erro.toStdString();
    demo.FaturaRomaneio1001();
    const QString envio = demo.EnviaRomaneio1001();
    auto notas = SefazDoDemo::Notas1001();
    ASSERT_EQ(notas.size(), 2u);
    for (const auto& n : notas) ASSERT_EQ(n.first, "A") << envio.toStdString();
    const QString segunda = Valor(QStringLiteral("SELECT MAX(NF.NUMERO_DOCUMENTO) FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS "
                                                 "WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1001"))
                                .ToString();

    DialogScript dialogs;
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    dialogs.Expect(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    QStringList marcadas;
    const QString log = NaTelaDoRomaneio(1001, [&](TF_eDoc_Nativo& f) {
        ModalScript modal;
        modal.On(QStringLiteral("TF_eDocNFeCancelamento"), [](TForm& t) {
            auto& d = static_cast<TF_eDocNFeCancelamento&>(t);
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Pedido faturado para o cliente errado"));
            d.SpeedButton3->Click();
            return d.ModalResult();
        });
        f.FIntervaloConsultaSefaz = 0;
        f.Widget()->show();
        Application->ProcessMessages();
        const int linha = LinhaDaNota(f, segunda);
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(NotasMarcadas(f).isEmpty()) << NotasMarcadas(f).join(',').toStdString();
        // "Mod" and "Esp" of the billed invoices, as the grid shows them.
        TcxGridDBTableView& v = *f.DBTVRomaneio;
        for (int i = 0; i < v.ViewData.RowCount(); ++i) {
            EXPECT_EQ(v.ViewData.Rows(i)->DisplayTexts(v.GetColumnByFieldName(QStringLiteral("MODELO"))->Index()), QStringLiteral("55"));
            EXPECT_EQ(v.ViewData.Rows(i)->DisplayTexts(v.GetColumnByFieldName(QStringLiteral("ESPECIE"))->Index()), QStringLiteral("NFe"));
        }
        ClicaCelula(*f.DBTVRomaneio->Control(), linha, 0);
        marcadas = NotasMarcadas(f);
        f.btnCancela->Click();
    });
    EXPECT_EQ(marcadas, QStringList{segunda});
    notas = SefazDoDemo::Notas1001();
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].first, "A") << log.toStdString();
    EXPECT_EQ(notas[1].first, "C") << log.toStdString();
    const QString onde = QStringLiteral(" FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL "
                                        "AND NS.SEQUENCIAL_ROMANEIO = 1001 AND NF.NUMERO_DOCUMENTO = ") + segunda;
    const QString protocolo = Valor(QStringLiteral("SELECT NF.NUMERO_PROTOCOLO_CANCELAMENTO") + onde).ToString();
    EXPECT_EQ(protocolo.size(), 15) << log.toStdString();
    EXPECT_NE(protocolo, notas[1].second);
    const QString xml = Valor(QStringLiteral("SELECT NF.XML_CANCELAMENTO") + onde).ToString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<procEventoNFe")) && xml.contains(protocolo)) << xml.toStdString();
    EXPECT_TRUE(demo.sefaz->Problemas().isEmpty()) << demo.sefaz->Problemas().join('\n').toStdString();

    // "Resolve" with the cancelled invoice ticked leaves it cancelled: there is nothing in
    // processing to resolve.
    DialogScript resolve;
    resolve.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    resolve.Expect(QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação."));
    const QString logResolve = NaTelaDoRomaneio(1001, [&](TF_eDoc_Nativo& f) {
        f.FIntervaloConsultaSefaz = 0;
        f.Widget()->show();
        Application->ProcessMessages();
        TcxGridDBTableView& v = *f.DBTVRomaneio;
        const int situacao = v.GetColumnByFieldName(QStringLiteral("SITUACAO_NOTA"))->Index();
        EXPECT_EQ(v.ViewData.Rows(LinhaDaNota(f, segunda))->Values(situacao).ToString(), QStringLiteral("Cancelada"));
        ClicaCelula(*v.Control(), LinhaDaNota(f, segunda), 0);
        f.btnResolve->Click();
    });
    notas = SefazDoDemo::Notas1001();
    EXPECT_EQ(notas[0].first, "A") << logResolve.toStdString();
    EXPECT_EQ(notas[1].first, "C") << logResolve.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT NF.NUMERO_PROTOCOLO_CANCELAMENTO") + onde).ToString(), protocolo);
}

// "Reenvia Email" on an authorised demo invoice whose customer has no e-mail: the log says
// so in red and the run ends there, with no conversion error of a null the demo leaves.
TEST_F(EnvioNativoEmbutido, ResendingTheMailOfAnInvoiceWithoutAnAddressSaysSoAndNothingElseFails)
{
    SefazDoDemo demo(dir_);
    if (!demo.erro.isEmpty()) GTEST_SKIP() << demo.erro.toStdString();
    demo.FaturaRomaneio1001();
    demo.EnviaRomaneio1001();
    DialogScript dialogs;
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    dialogs.Expect(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    const QString segunda = Valor(QStringLiteral("SELECT MAX(NF.NUMERO_DOCUMENTO) FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS "
                                                 "WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1001"))
                                .ToString();
    QString erro;
    const QString log = NaTelaDoRomaneio(1001, [&](TF_eDoc_Nativo& f) {
        f.Widget()->show();
        Application->ProcessMessages();
        ClicaCelula(*f.DBTVRomaneio->Control(), LinhaDaNota(f, segunda), 0);
        try {
            f.btnReenvia->Click();
        } catch (const std::exception& e) {
            erro = ExceptionText(e);
        }
    });
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Não  existe email cadastrado para destinatário: "))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Could not convert"))) << log.toStdString();
}

namespace {
// A desktop without a PDF viewer: its opener gives up at once with xdg-open's code for "no
// program for this file"; what it was asked to open is kept.
class SemVisualizadorPdf : public IShellRunner {
public:
    bool StartDetached(const TShellCommand& c) override
    {
        pedidos.push_back(c);
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        pedidos.push_back(c);
        return 0;
    }
    int StartWatched(const TShellCommand& c, int) override
    {
        pedidos.push_back(c);
        return 3;
    }
    std::vector<TShellCommand> pedidos;
};
} // namespace

// "Preview" of an authorised demo invoice on a desktop with no PDF viewer: the DANFE is
// written, and the log says it could not be opened, naming the file, instead of ending on
// "abrindo arquivo ...".
TEST_F(EnvioNativoEmbutido, APreviewNoProgramOpensSaysSoAndNamesTheFile)
{
    SefazDoDemo demo(dir_);
    if (!demo.erro.isEmpty()) GTEST_SKIP() << demo.erro.toStdString();
    demo.FaturaRomaneio1001();
    demo.EnviaRomaneio1001();
    auto shell = std::make_shared<SemVisualizadorPdf>();
    SetShellRunner(shell);
    struct Restaura {
        ~Restaura() { SetShellRunner(nullptr); }
    } restaura;
    const QString log = demo.NaTelaDoRomaneio1001([](TF_eDoc_Nativo& f) { f.btnPreview->Click(); });
    ASSERT_EQ(shell->pedidos.size(), 1u) << log.toStdString();
    const QString arquivo = shell->pedidos[0].Arguments.value(0);
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".pdf"))) << arquivo.toStdString();
    EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo)) << log.toStdString();
}

// The demo's authorised invoice 1500 carries what an authorised NF-e carries: its stored
// XML is the processed NF-e (valid by the schema, signed, with its authorisation under the
// stored protocol), so "Imprime" on its load list prints its DANFE.
TEST_F(EnvioNativoEmbutido, TheSeededAuthorisedInvoiceIsReprinted)
{
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_PROTOCOLO = '135260000123456' WHERE ID_NOTA_FISCAL = 7000"));
    const QString xml = Valor(QStringLiteral("SELECT ARQUIVO_NFE FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString();
    const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(xml, QStringLiteral("procNFe_v4.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
    EXPECT_TRUE(VerifyXmlSignature(xml).Valid);
    EXPECT_TRUE(xml.contains(QStringLiteral("<chNFe>35261211444777000161550010000015001100015003</chNFe>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<nProt>135260000123456</nProt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<nNF>1500</nNF>")));

    ScopedImplementacaoEdoc producao(ImplementacaoEdocProducao());
    std::vector<QString> impressas;
    TRpReport::SetPrintHook([&](TRpReport& r) { impressas.push_back(r.ReportTitle); });
    DialogScript dialogs;
    dialogs.Allow(QStringLiteral("Não foi possível localizar o certificado digital."));
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    dialogs.Allow(QStringLiteral("Documentos impressos na impressora padrão!"));
    const QString log = NaTelaDoRomaneio(1000, ComTodasMarcadas([](TF_eDoc_Nativo& f) { f.btnImprime->Click(); }));
    TRpReport::SetPrintHook(nullptr);
    EXPECT_FALSE(log.contains(QStringLiteral("não é uma NF-e"))) << log.toStdString();
    ASSERT_EQ(impressas.size(), 1u) << log.toStdString();
    EXPECT_TRUE(impressas[0].startsWith(QStringLiteral("DANFE 35261211444777000161550010000015001100015003"))) << impressas[0].toStdString();
}

// The demo's billed invoices are NF-e of the species the module lists them by ("NFe"): the
// stub list of the authorised invoice 1500 of load list 1000 prints its stub, and so do
// the invoices load list 1001 is billed into.
TEST_F(EnvioNativoEmbutido, TheStubListOfTheDemosInvoicesPrintsTheirStubs)
{
    Executa(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1001); END;"));
    QStringList textos;
    int impressos = 0;
    TRpReport::SetPrintHook([&](TRpReport& r) {
        if (!r.Prepared()) r.Prepare();
        for (const TRpPage& p : r.Pages()) textos << p.Texts();
        ++impressos;
    });
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    struct Caso {
        const char* ids;
        const char* nota;
    };
    for (const Caso& c : {Caso{"SELECT ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = 1500", "1500"},
                          Caso{"SELECT ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY NOTA_SAIDA", "1502"}}) {
        textos.clear();
        impressos = 0;
        f.vComprovantesSelecionados.clear();
        for (const QString& id : SqlTeste::Valores(QString::fromLatin1(c.ids))) f.vComprovantesSelecionados << Variant(id.toDouble());
        ASSERT_FALSE(f.vComprovantesSelecionados.isEmpty()) << c.ids;
        f.imprimeRelacaoCanhotos(false);
        EXPECT_EQ(impressos, 1) << c.nota;
        EXPECT_TRUE(textos.join(QLatin1Char('|')).contains(QString::fromLatin1(c.nota))) << c.nota << "\n" << textos.join(QLatin1Char('|')).toStdString();
    }
    TRpReport::SetPrintHook(nullptr);
}

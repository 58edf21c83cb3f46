// Service invoices through the fake manager: the TX2 of the generic pattern and of the
// city with its own layout, the lot and its reply lines, the two resolve tries.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/core/Timer.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using namespace envio_nfe_teste;

namespace {

const QString kConsultaNFSe = QStringLiteral(
    "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

class NFSeManager : public EnvioNFeTeste {
protected:
    void Cidade(const QString& cidade)
    {
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
                      Col("CNPJ", ftString, 14), Col("CIDADE", ftString, 60), Col("CODIGO_EMPRESA", ftInteger)},
                     {{"127.0.0.1", QString::number(manager_.server.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199", cidade, 1}});
    }
    void Titulos(int n)
    {
        ScriptRows r;
        for (int i = 1; i <= n; ++i) r.push_back({QString::number(i), QStringLiteral("1%1/01/2027").arg(i), 100.0 * i, double(900 + i)});
        db_->OnDataSet("Q_FaturaNFSe").Returns({Col("NumFatura", ftString, 10), Col("VencimentoFatura", ftString, 10), Col("ValorFatura", ftFloat),
                                                Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)},
                                               r);
    }
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        Cidade(QStringLiteral("Araçatuba"));
        Titulos(1);
        DadosImpressao();
        Documentos();
        // The number dialog of a reply line with a handle: the number it was offered.
        modal_.Always(QStringLiteral("TF_eDocSetaChaveNFSe"), [this](TForm& f) {
            numerosPedidos_ << static_cast<TF_eDocSetaChaveNFSe&>(f).edNFSe->Text();
            return mrCancel;
        });
    }
    QStringList numerosPedidos_;
    void DadosImpressao()
    {
        db_->OnDataSet("Q_DadosImpressaoNFSe")
            .Returns({Col("NUMERO_FATURA", ftString, 10), Col("VALOR_TOTAL", ftFloat), Col("QTDE_TITULOS", ftInteger),
                      Col("DATA_VENCIMENTO", ftDateTime), Col("ENDERECO_COBRANCA", ftString, 60), Col("VALOR_EXTENSO", ftString, 200)},
                     {{"7", 1250.5, titulos_, Variant(EncodeDate(2027, 1, 11)), "Rua A, 10",
                       " MIL DUZENTOS E CINQUENTA REAIS E CINQUENTA CENTAVOS "}});
    }
    void Documentos()
    {
        db_->OnDataSet("Q_TagsNFSe").Returns({Col("NumeroRps", ftInteger), Col("SerieRps", ftInteger), Col("idIntegracao", ftFloat), Col("ID_NOTA_FISCAL", ftFloat)},
                                             {{1501, 1, 10.0, 10.0}});
        db_->OnDataSet("Q_TagsNFSeBirigui")
            .Returns({Col("Numerort", ftInteger), Col("codigoseriert", ftInteger), Col("DADOSIMPRESSAO", ftString, 400), Col("ID_NOTA_FISCAL", ftFloat)},
                     {{1501, 1, Variant(Null), 10.0}});
        db_->OnDataSet("Q_ItensNFSeBirigui")
            .Returns({Col("Quantidade", ftFloat), Col("Descricao", ftString, 60), Col("ImpostoRetido", ftInteger)},
                     {{2.0, "Desossa", 1}, {1.0, "Embalagem", 1}});
        db_->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF").Returns({Col("EMAIL", ftString, 200)}, {{"a@cliente.com"}, {"b@cliente.com"}});
    }
    int titulos_ = 1;
    std::unique_ptr<TF_eDoc> TelaNFSe(QString situacao = QStringLiteral("D"))
    {
        auto f = Tela({{10, QString(), situacao}});
        db_->OnDataSet("Q_NFeSelecionada")
            .Returns({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftInteger), Col("serie", ftInteger),
                      Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                      Col("id_entidade_dest", ftFloat), Col("nome_dest", ftString, 60)},
                     {{10.0, 1, 1, 10, situacao, QString(), 900.0, "CLIENTE"}});
        f->Q_NFeSelecionada->Close();
        f->Q_NFeSelecionada->Open();
        f->PageControl1->ActivePage(f->TabSheetNFSe);
        return f;
    }
};

} // namespace

// The generic pattern writes the tags, the e-mail lines and closes; the city's own layout
// closes the RPS first and writes title groups only for more than one title, then a
// service group per item (its last column, the key, not written).
TEST_F(NFSeManager, BothTextFlavours)
{
    struct Caso {
        const char* nome;
        const char* cidade;
        int titulos;
        QStringList linhas;
    };
    const QStringList emails{"EmailDestinatario=a@cliente.com;b@cliente.com", "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 1501",
                             "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "};
    const QStringList servicos{"INCLUIRSERVICO", "Quantidade=2", "Descricao=Desossa", "SALVARSERVICO",
                               "INCLUIRSERVICO", "Quantidade=1", "Descricao=Embalagem", "SALVARSERVICO"};
    const Caso casos[] = {
        {"generic", "Araçatuba", 3, QStringList{"INCLUIRRPS", "NumeroRps=1501", "SerieRps=1", "idIntegracao=10"} + emails + QStringList{"SALVARRPS"}},
        {"own layout, one title", "Birigui", 1, QStringList{"INCLUIRRPS", "Numerort=1501", "codigoseriert=1", "SALVARRPS"} + servicos + emails},
        {"own layout, three titles", "BIRIGUI", 3,
         QStringList{"INCLUIRRPS", "Numerort=1501", "codigoseriert=1", "SALVARRPS",
                     "INCLUIRFATURA", "NumFatura=1", "VencimentoFatura=11/01/2027", "ValorFatura=100", "SALVARFATURA",
                     "INCLUIRFATURA", "NumFatura=2", "VencimentoFatura=12/01/2027", "ValorFatura=200", "SALVARFATURA",
                     "INCLUIRFATURA", "NumFatura=3", "VencimentoFatura=13/01/2027", "ValorFatura=300", "SALVARFATURA"}
             + servicos + emails},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Cidade(QString::fromUtf8(c.cidade));
        Titulos(c.titulos);
        titulos_ = c.titulos;
        DadosImpressao();
        auto f = TelaNFSe();
        TNFe nfe;
        nfe.id_nota = 10;
        f->gerarNFSe(nfe);
        EXPECT_EQ(nfe.NFe.join("\n").toStdString(), c.linhas.join("\n").toStdString());
        const ExecutedStatement* tx2 = Ultimo("SET ARQUIVO_TX2");
        ASSERT_NE(tx2, nullptr);
        // The print text: the due date for one title, "Parcelado" for several, the amount in words as
        // the database writes it.
        const ExecutedStatement* tags = Ultimo(QString::fromUtf8(c.cidade).toUpper() == "BIRIGUI" ? "\"Numerort\"" : "\"NumeroRps\"");
        ASSERT_NE(tags, nullptr);
        EXPECT_EQ(tags->Param("DADOS_IMPRESSAO").ToString().toStdString(),
                  (QStringLiteral("NumeroFatura=7|ValorTotalLiquido=1250,50|DataVencimentoFatura=")
                   + (c.titulos == 1 ? QStringLiteral("11/01/2027") : QStringLiteral("Parcelado"))
                   + QStringLiteral("|PrestacaoServ=xxxxx|ValorExtenso=MIL DUZENTOS E CINQUENTA REAIS E CINQUENTA CENTAVOS|EndCobranca=Rua A, 10"))
                      .toStdString());
    }
}

// The lot of the generic pattern names it and the company's city; a handle line asks for
// the NFS-e number whatever the city, is resolved on the server as the city with its own
// layout names it, and its consultation applied.
TEST_F(NFSeManager, TheLotAndAHandleLine)
{
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "H77|recebido\r\n");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/resolve", "OK");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H77", "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|");
    auto f = TelaNFSe();
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = LinhasArquivo(envios[0].body);
    EXPECT_EQ(lote.mid(0, 3), (QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=Araçatuba"}));
    const auto resolve = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/resolve");
    ASSERT_EQ(resolve.size(), 1);
    EXPECT_EQ(CampoPost(resolve[0].body, "NomeCidade"), QStringLiteral("BiriguiSP"));
    EXPECT_EQ(CampoPost(resolve[0].body, "Handle"), QStringLiteral("H77"));
    EXPECT_EQ(numerosPedidos_, QStringList({"10"}));
    EXPECT_EQ(Passos(10), (QStringList{"P", "A"}));
}

// The boletos of the sent service invoices follow the send: the invoice the server
// authorised goes under key 7 and its financial documents are read.
TEST_F(NFSeManager, TheSentServiceInvoicesGetTheirBoletos)
{
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "H77|recebido\r\n");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/resolve", "OK");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H77", "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|");
    auto f = TelaNFSe();
    // The selection as the database holds it: authorised once the reply was applied.
    db_->OnDataSet("Q_NFeSelecionada").Do([this](const ExecutedStatement&) {
        bool autorizada = false;
        for (const ExecutedStatement& st : db_->Executed())
            autorizada = autorizada || (size_t(st.Index) >= inicio_ && st.Normalized.toLower().contains("set situacao = 'a'"));
        return ScriptAnswer::MakeRows({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftInteger), Col("serie", ftInteger),
                                       Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                                       Col("id_entidade_dest", ftFloat), Col("nome_dest", ftString, 60), Col("linha_digitavel", ftString, 60)},
                                      {{10.0, 1, 1, 10, autorizada ? "A" : "D", QString(), 900.0, "CLIENTE", QString()}});
    });
    f->Q_NFeSelecionada->Close();
    f->Q_NFeSelecionada->Open();
    const auto documentosLidos = [this] { return Ultimo(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA ECN")) != nullptr; };
    const auto chave7 = [this] {
        QStringList ids;
        for (const ExecutedStatement& st : db_->Executed())
            if (size_t(st.Index) >= inicio_ && st.Normalized.toLower().contains("insert into norva.clausula_in") && st.HasParam("CHAVE")
                && st.Param("CHAVE").ToInt() == 7)
                ids << st.Param("DADOS").ToString();
        return ids;
    };

    EXPECT_FALSE(documentosLidos());
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(documentosLidos());
    EXPECT_EQ(chave7(), QStringList({"10"}));
    EXPECT_FALSE(Log(*f).join("\n").contains("Exception")) << Log(*f).join("\n").toStdString();
}

// The reply is read up to its first line without a handle: a blank line ends it.
TEST_F(NFSeManager, ABlankReplyLineEndsTheReading)
{
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "H77|recebido\r\n\r\nH78|recebido\r\n");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/resolve", "OK");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H77", "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H78", "135260000011112|10|Autorizada|AUTORIZADA|0||||1502|1|");
    auto f = TelaNFSe();
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    const auto resolve = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/resolve");
    ASSERT_EQ(resolve.size(), 1);
    EXPECT_EQ(CampoPost(resolve[0].body, "Handle"), QStringLiteral("H77"));
    EXPECT_EQ(numerosPedidos_, QStringList({"10"}));
}

// The NFS-e tab opens on the caller's invoices with the company's manager settings, the
// certificate asked by the city, the e-document panel of a company that uses NF-e, and
// when the screen closes the list is left in edit state with the single mode "Normal".
TEST_F(NFSeManager, OpeningTheTabOnTheCallersInvoices)
{
    Cidade(QStringLiteral("Birigui"));
    manager_.Responde("GET", "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=Birigui&Grupo=MATRIZ&CNPJ=12345678000199",
                      "31/12/2099 23:59:59");
    db_->OnContaining("TRUNC(SYSDATE) DIAS").Returns({Col("DIAS", ftInteger)}, {{400}});
    db_->OnDataSet("Q_ParametrosVendas").Returns({Col("UTILIZA_NFE", ftInteger), Col("CODIGO_EMPRESA", ftInteger)}, {{1, 1}});
    db_->OnDataSet("Q_NFSe").Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1),
                                      Col("CODIGO_EMPRESA", ftInteger), Col("VALOR_TOTAL", ftFloat)},
                                     {{1, 10.0, "D", 1, 100.0}});
    auto f = TelaNFSe();
    bool mostrada = false;
    modal_.On(QStringLiteral("TF_eDoc"), [&](TForm&) {
        mostrada = true;
        EXPECT_TRUE(f->TabSheetNFSe->TabVisible());
        EXPECT_FALSE(f->TabSheetNFe->TabVisible());
        EXPECT_TRUE(f->Panel1->Visible());
        EXPECT_FALSE(f->Pnl_Impressao->Visible());
        EXPECT_EQ(f->Height(), 600);
        return mrOk;
    });
    f->gerenciarNFSe(33);
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=Birigui&Grupo=MATRIZ&CNPJ=12345678000199").size(), 1);
    EXPECT_EQ(f->Q_NFSe->State(), dsEdit);
    ASSERT_EQ(f->comboModo->Items().Count(), 1);
    EXPECT_EQ(f->comboModo->Items().Strings(0), QStringLiteral("Normal"));
}

// A reply line reads by the manager's word table in the NFS-e consultation's field order:
// the return texts that say the RPS is still being processed keep it in P, "REGISTRADA" and
// "PENDENTE" are a discard, a word without a letter changes nothing; the key field is the
// integration id.
TEST_F(NFSeManager, AReplyLineReadsByTheManagersWords)
{
    struct Caso {
        const char* linha;
        const char* situacao;
        const char* retorno;
    } casos[] = {
        {"P1|10|Rejeicao: Duplicidade de RPS|REJEITADA|0||||1501|1|", "P", "Rejeicao: Duplicidade de RPS"},
        {"P1|10|Lote em processamento|RECEBIDA|0||||1501|1|", "P", "Lote em processamento"},
        {"P1|10|Servico indevido|AUTORIZADA|0||||1501|1|", "P", "Servico indevido"},
        {"P1|10|Erro de schema|REJEITADA|0||||1501|1|", "D", "Erro de schema"},
        {"P1|10||registrada|0||||1501|1|", "D", "D"},
        {"P1|10|Autorizada|AUTORIZADA|0||||1501|1|", "A", "Autorizada"},
        {"P1|10|Em fila|ENVIADA|0||||1501|1|", "ENVIADA", "Em fila"},
    };
    auto f = TelaNFSe();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const TRetornoManager r = f->lerRetornoNFSe(QString::fromUtf8(c.linha));
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(r.descricaoSituacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.retorno));
        EXPECT_EQ(r.id_documento, 10.0);
        EXPECT_EQ(r.chaveAcesso, QStringLiteral("10"));
        EXPECT_EQ(r.numero_documento, QStringLiteral("1501"));
    }
    // A rejection for duplicity stays in processing: no discard on the server.
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "H77|recebido\r\n");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/resolve", "OK");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H77", "P1|10|Duplicidade de RPS|REJEITADA|0||||1501|1|");
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/descarta").isEmpty());
    EXPECT_EQ(Passos(10), (QStringList{"P", "P"}));
}

// A discard on the server names the city with its own layout whatever the company's city.
TEST_F(NFSeManager, TheDiscardNamesBirigui)
{
    manager_.Responde("GET", "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=12345678000199+and+idintegracao=10", "H55");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/descarta", "OK");
    auto f = TelaNFSe();
    f->descartarNFSe(10);
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/descarta");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(CampoPost(posts[0].body, "NomeCidade"), QStringLiteral("Birigui"));
    EXPECT_EQ(CampoPost(posts[0].body, "handle"), QStringLiteral("H55"));
}

// A refused line stops only its own NFS-e: it is said in red and the next line is applied.
TEST_F(NFSeManager, ARefusedLineStopsOnlyItsNFSe)
{
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "EXCEPTION|EspdManNFSeException|RPS 1500 recusado\r\nH77|recebido\r\n");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/resolve", "OK");
    manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=H77", "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|");
    auto f = TelaNFSe();
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(Log(*f).join("\n").contains("RPS 1500 recusado")) << Log(*f).join("\n").toStdString();
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/resolve").size(), 1);
    EXPECT_EQ(Passos(10), (QStringList{"P", "A"}));
}

// A line saying the RPS already exists is followed up by its number and series.
TEST_F(NFSeManager, AnExistingRpsIsFollowedUpByNumberAndSeries)
{
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/envia", "EXCEPTION|EspdManNFSeJaExiste|O rps(1501) série(1) já existe\r\n");
    manager_.Responde("GET", kConsultaNFSe + "&Visao=TspdNFSe&Filtro=cnpj=12345678000199+and+nrps=1501+and+serie=1",
                      "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|");
    auto f = TelaNFSe();
    f->enviarNFSeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/resolve").isEmpty());
    EXPECT_EQ(Passos(10), (QStringList{"P", "A"}));
}

// Resolving asks by integration id, then by RPS number and series; an NFS-e the server
// does not know goes back to typing.
TEST_F(NFSeManager, TheTwoResolveTries)
{
    struct Caso {
        const char* nome;
        const char* segunda;
        QStringList passos;
    };
    const Caso casos[] = {
        {"found on the second try", "135260000011111|10|Autorizada|AUTORIZADA|0||||1501|1|", {"A"}},
        {"found on neither", "Nenhum registro encontrado", {"D"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db_->ClearRules();
        manager_.Reinicia();
        SetUp();
        manager_.Responde("GET", kConsultaNFSe + "&visao=TspdNFSe&Filtro=idintegracao=10", "Nenhum registro encontrado");
        manager_.Responde("GET", kConsultaNFSe + "&Visao=TspdNFSe&Filtro=cnpj=12345678000199+and+nrps=10+and+serie=1", QString::fromUtf8(c.segunda));
        auto f = TelaNFSe(QStringLiteral("P"));
        f->resolverNFSeFacade(f->Q_NFeSelecionada);
        EXPECT_EQ(Passos(10), c.passos);
        EXPECT_TRUE(Log(*f).contains("Consultando segunda tentativa......"));
    }
}

// The e-mail of NFS-e: only authorised or cancelled ones; each address gets one request
// naming the server's handle and the company's city.
TEST_F(NFSeManager, TheEmailCheckAndItsRequest)
{
    {
        auto f = TelaNFSe(QStringLiteral("P"));
        dialogs_.Expect(QStringLiteral("Para a(s) NFSe(s) 10 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                       "de NFSes Autorizadas ou Canceladas! "));
        EXPECT_THROW(f->gerenciaReenvioemailsNFSe(f->Q_NFeSelecionada), EAbort);
    }
    db_->OnDataSet("Q_email").Returns({Col("EMAIL", ftString, 100)}, {{"compras@cliente.com.br"}});
    manager_.Responde("GET", "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=12345678000199+and+idintegracao=10", "H55");
    manager_.Responde("POST", "/ManagerAPIWeb/nfse/email", "Email enviado");
    auto f = TelaNFSe(QStringLiteral("A"));
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da NFS-e?"), mrYes);
    f->gerenciaReenvioemailsNFSe(f->Q_NFeSelecionada);
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/email");
    ASSERT_EQ(posts.size(), 1);
    const QString texto = QUrl::fromPercentEncoding(QByteArray(posts[0].body).replace('+', ' '));
    EXPECT_TRUE(texto.contains("EmailTomador=compras@cliente.com.br\r\nHandle=H55\r\nCNPJ=12345678000199\r\nNomeCidade=Araçatuba\r\n"))
        << texto.toStdString();
    EXPECT_TRUE(Log(*f).contains("Email enviado! Nota: 10 ! Destinatário :CLIENTE")) << Log(*f).join("\n").toStdString();
}

// ---------------------------------------------------------------- the NFS-e key form

#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "platform/ui/StdCtrls.h"

// The key is written only with a key of 8 characters and a number; a number with no
// rejected RPS is said, not reported as applied.
TEST(SetaChaveNFSe, TheKeyIsWrittenOnlyWhenAllowedAndSaidWhenNothingChanged)
{
    ScopedScriptedDatabase gerenciador(QStringLiteral("EdocNFSe"));
    DialogScript dialogs;
    gerenciador->OnContaining("UPDATE \"TspdNFSe\"").Affects(1);
    TF_eDocSetaChaveNFSe f(nullptr);
    f.edNFSe->Text(QStringLiteral("1501"));
    f.edChave->Text(QStringLiteral("ABC-XYZ"));
    dialogs.Expect(QStringLiteral("Informe a chave!"));
    EXPECT_THROW(f.B_OK->Click(), EAbort);
    EXPECT_EQ(gerenciador->FindLast(QStringLiteral("TspdNFSe")), nullptr);
    f.edChave->Text(QStringLiteral("ABCD-XY'Z"));
    dialogs.Expect(QStringLiteral("Ok, chave aplicada!"));
    f.B_OK->Click();
    const ExecutedStatement* st = gerenciador->FindLast(QStringLiteral("UPDATE \"TspdNFSe\""));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->Param("nprotocolo").ToString().startsWith("ABCD-XY'Z_"));
    EXPECT_TRUE(st->Param("nprotocolo").ToString().endsWith(" 00:00:00_1_2705101"));
    EXPECT_EQ(st->Param("nnota"), Variant("1501"));
    EXPECT_EQ(st->Param("nrps"), Variant("1501"));
    EXPECT_EQ(st->Param("situacao"), Variant("ENVIADA"));
    EXPECT_EQ(st->Param("rejeitada"), Variant("REJEITADA"));
    gerenciador->OnContaining("UPDATE \"TspdNFSe\"").Affects(0);
    dialogs.Expect(QStringLiteral("Nenhum RPS rejeitado de número 1501 foi encontrado: nada foi alterado."));
    EXPECT_THROW(f.B_OK->Click(), EAbort);
}

// The protocol text is the key, the day and the fixed "_1_2705101", whatever the
// installation's settings file holds.
TEST(SetaChaveNFSe, TheProtocolEndsWithTheFixedSuffix)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString anterior = Application->ExeName();
    Application->ExeName(pasta.filePath(QStringLiteral("norva_host")));
    {
        QSettings ini(pasta.filePath(QStringLiteral("faturamento.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("edoc/NFSeSufixoProtocolo"), QStringLiteral("_9_0000000"));
    }
    ScopedScriptedDatabase gerenciador(QStringLiteral("EdocNFSe"));
    DialogScript dialogs;
    gerenciador->OnContaining("UPDATE \"TspdNFSe\"").Affects(1);
    TF_eDocSetaChaveNFSe f(nullptr);
    f.edNFSe->Text(QStringLiteral("1501"));
    f.edChave->Text(QStringLiteral("ABCD-XYZW"));
    dialogs.Expect(QStringLiteral("Ok, chave aplicada!"));
    f.B_OK->Click();
    Application->ExeName(anterior);
    const ExecutedStatement* st = gerenciador->FindLast(QStringLiteral("UPDATE \"TspdNFSe\""));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->Param("nprotocolo").ToString().endsWith(" 00:00:00_1_2705101")) << st->Param("nprotocolo").ToString().toStdString();
}

// The tab's status command asks nothing of the manager: the tab always sends in "Normal",
// and a second press while the button is held does nothing.
TEST_F(NFSeManager, TheStatusCommandMakesNoRequest)
{
    auto f = TelaNFSe();
    f->btnAtualizaStatus->Enabled(true);
    f->lblSefaz->Caption(QStringLiteral("Em operação"));
    f->TimerAtualizaStatus->Enabled(true);
    const auto antes = manager_.server.Requests.size();
    f->atualizarStatusFacade(nullptr);
    EXPECT_EQ(manager_.server.Requests.size(), antes);
    EXPECT_EQ(f->lblAmbiente->Caption(), QStringLiteral("Produção"));
    EXPECT_EQ(f->lblSefaz->Caption(), QStringLiteral("-"));
    EXPECT_EQ(f->lblScan->Caption(), QStringLiteral("-"));
    EXPECT_FALSE(f->comboModo->Enabled());
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    f->lblSefaz->Caption(QStringLiteral("Em operação"));
    f->atualizarStatusFacade(nullptr);
    EXPECT_EQ(f->lblSefaz->Caption(), QStringLiteral("Em operação"));
}

// The XML export asks the manager for the NFS-e of the company's city and saves the file
// it points to, named by the invoice's number; an address off the manager is refused.
TEST_F(NFSeManager, TheXmlExport)
{
    db_->OnDataSet("Q_cancelamento")
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("DATA_EMISSAO", ftDateTime)},
                 {{10.0, 1501, Variant(EncodeDate(2026, 12, 10))}});
    manager_.Responde("GET", "/arquivos/nfse1501.xml", QStringLiteral("<Nfse>Serviço de desossa</Nfse>"));
    struct Caso {
        const char* nome;
        QString endereco;
        bool salva;
    };
    const Caso casos[] = {{"on the manager", "/arquivos/nfse1501.xml", true}, {"another host", "http://10.9.9.9/nfse1501.xml", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        manager_.Substitui("POST", "/ManagerAPIWeb/nfse/exportaxml", c.endereco);
        QTemporaryDir pasta;
        auto f = TelaNFSe(QStringLiteral("A"));
        f->TabSheetNFSe->TabVisible(true);
        f->Show();
        dialogs_.Expect(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
        dialogs_.ExpectFolder(pasta.path());
        if (!c.salva)
            dialogs_.Expect(QStringLiteral("Problemas ao exportar XML!\rEndereço do documento fora do Manager eDoc recusado: ") + c.endereco);
        f->exportarXmlFacade();
        const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfse/exportaxml");
        ASSERT_EQ(posts.size(), 1);
        EXPECT_EQ(CampoPost(posts[0].body, "NomeCidade"), QStringLiteral("Araçatuba"));
        EXPECT_EQ(CampoPost(posts[0].body, "NInicial"), QStringLiteral("1501"));
        EXPECT_EQ(CampoPost(posts[0].body, "DtFinal"), QStringLiteral("10/12/2026"));
        EXPECT_EQ(CampoPost(posts[0].body, "CNPJ"), QStringLiteral("12345678000199"));
        QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("1501.xml")));
        EXPECT_EQ(arquivo.exists(), c.salva);
        if (c.salva) {
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QStringLiteral("<Nfse>Serviço de desossa</Nfse>"));
            EXPECT_TRUE(Log(*f).contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()));
        }
    }
}

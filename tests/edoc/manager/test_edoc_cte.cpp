// CT-e through the fake manager: the situations a reply gives (with and without discard),
// resolving with and without a handle the manager lost, the tag check, the selection
// check, and the lot with its reply lines read by their key.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocObservacao.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/report/PPReport.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "tests/edoc/TelasEdocTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace envio_nfe_teste;

namespace {

const QString kChaveCTe1 = QStringLiteral("35261211444777000161570010000003211000003215");
const QString kChaveCTe2 = QStringLiteral("35261211444777000161570010000003221000003220");
const QString kConsultaCTe = QStringLiteral(
    "/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
    "numero,serie&Filtro=chave=");

QString LinhaCTe(const QString& chave, const char* codigo, const char* motivo, const char* situacao, const char* numero)
{
    return QStringLiteral("135260000099999|%1|%2|%3|%4|0||||%5|1").arg(chave, QString::fromLatin1(codigo), QString::fromUtf8(motivo),
                                                                        QString::fromLatin1(situacao), QString::fromLatin1(numero));
}

struct CTeSelecionado {
    double id;
    int numero;
    QString chave;
    QString situacao = QStringLiteral("D");
};

class CTeManager : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        Versao(QStringLiteral("3.00"));
        db_->SetSequence(QStringLiteral("NORVA_FIS.SQ_CTE_NUMERO_LOTE"), 55);
        for (const char* passo : {"SET SITUACAO = 'G'", "PKG_CTE.CANCELAR_CTE", "FORMA_EMISSAO = :forma_emissao", "SET ARQUIVO_CTE",
                                  "SET SITUACAO = 'C', XML_CANCELAMENTO"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
        db_->OnDataSet("Q_CTeForaDaOperacao").Returns({Col("NUMERO_DOCUMENTO", ftInteger), Col("ID_CTE", ftFloat)}, {});
        db_->OnDataSet("Q_VerificaFatVia_MDFe").Returns({Col("ID_MDFE", ftFloat)}, {});
        // No CT-e of these lots is insured by its issuer: the endorsement after each run sends nothing.
        db_->OnContaining("FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS, NORVA_FIS.SEGURADORA S")
            .Returns({Col("ARQUIVO_CTE", ftMemo), Col("UTILIZA_WEB_SERVICE", ftInteger)}, {});
        db_->OnDataSet("Q_CtePendenteAverbacaoSeguro").Returns({Col("ID_CTE", ftFloat), Col("ID_CTE_SEGURO", ftFloat)}, {});
        db_->OnDataSet("Q_TagsCTeVeiculos").Returns({Col("xCampo_89", ftString, 10), Col("xTexto_90", ftString, 10), Col("placa_334", ftString, 8),
                                                    Col("capKG_336", ftString, 10), Col("uf_342", ftString, 2), Col("UF_349", ftString, 2),
                                                    Col("ID_CTE_VEICULO", ftFloat)},
                                                   {{"PLACA", "ABC1D23", "ABC1D23", "25000", "SP", "SP", 1.0}});
        db_->OnDataSet("Q_TagsCTe").Do([](const ExecutedStatement& st) {
            const double id = st.Param("id_cte").ToDouble();
            return ScriptAnswer::MakeRows({Col("id_3", ftString, 47), Col("nCT_12", ftInteger), Col("cst_609", ftString, 2), Col("vBC_610", ftString, 20),
                                           Col("pICMS_611", ftString, 10), Col("vICMS_612", ftString, 20), Col("ID_CTE", ftFloat)},
                                          {{"CTe" + (id == 1 ? kChaveCTe1 : kChaveCTe2), id == 1 ? 321 : 322, "00", "850.00", "12.00", "102.00", id}});
        });
        for (const char* q : {"Q_TagsCTeInfNFe", "Q_TagsCTeInfOutros", "Q_TagsCTeCompPrest", "Q_TagsCTeCarga", "Q_TagsCTeSeguro",
                              "Q_TagsCTeValePedagio", "Q_TagsCTeMotoristas", "Q_CTeDocAnteeriorEmissor", "Q_CteDocAnterior",
                              "Q_TagsCTeDocMultimodal", "Q_TagsCTeComplemento"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("campo", ftString, 10), Col("id", ftFloat)}, {});
        db_->OnDataSet("Q_EnvEmail").Returns({Col("PAPEL", ftString, 20), Col("ID_ENTIDADE", ftFloat), Col("NOME", ftString, 60), Col("EMAIL", ftString, 100)},
                                             {{"Tomador", 900.0, "CLIENTE", "frete@cliente.com"}});
        manager_.Responde("GET", "/ManagerAPIWeb/cte/modo?GetConfig=1", "ModoOperacao=Normal\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("POST", "/ManagerAPIWeb/cte/envia", "OK");
        manager_.Responde("POST", "/ManagerAPIWeb/cte/descarta", "OK");
    }
    void Versao(const QString& versao)
    {
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
                      Col("CNPJ", ftString, 14), Col("VERSAO_CTE_MODAL", ftString, 5), Col("ENVIA_HASH_RESP_TECNICO", ftInteger)},
                     {{"127.0.0.1", QString::number(manager_.server.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199", versao, 0}});
    }
    std::unique_ptr<TF_eDoc> TelaCTe(const std::vector<CTeSelecionado>& ctes)
    {
        ScriptRows linhas, grade;
        for (const CTeSelecionado& c : ctes) {
            linhas.push_back({c.id, c.numero, c.situacao, c.chave, 1});
            grade.push_back({1, c.id, c.numero, c.situacao, c.chave, 1});
        }
        db_->OnDataSet("Q_CTeSelecionado")
            .Returns({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44),
                      Col("FORMA_EMISSAO", ftInteger)},
                     linhas);
        db_->OnDataSet("Q_Cte").Returns({Col("SEL", ftInteger), Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1),
                                         Col("CHAVE_ACESSO", ftString, 44), Col("CODIGO_EMPRESA", ftInteger)},
                                        grade);
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->Q_Cte->Open();
        f->setarParametrosEDoc();
        f->PageControl1->ActivePage(f->TabSheetCTe);
        f->btnAtualizaStatus->Enabled(false);  // the status was asked a moment ago
        f->Q_CTeSelecionado->Open();
        return f;
    }
    // The situation writes of one CT-e, in order.
    QStringList PassosCTe(double id)
    {
        QStringList r;
        for (const ExecutedStatement& st : db_->Executed()) {
            if (size_t(st.Index) < inicio_ || !st.HasParam(QStringLiteral("id_cte")) || st.Param(QStringLiteral("id_cte")).ToDouble() != id) continue;
            const QString n = st.Normalized.toLower();
            if (!n.contains("norva_fis.cte") && !n.contains("cancelar_cte")) continue;
            if (n.contains("set situacao = 'p'")) r << "P";
            else if (n.contains("set situacao = 'a'")) r << "A";
            else if (n.contains("set situacao = 'd'")) r << "D";
            else if (n.contains("set situacao = 'g'")) r << "G";
            else if (n.contains("set situacao = 'c'")) r << "C";
            else if (n.contains("cancelar_cte")) r << "cancelar_cte";
            else if (n.contains("set arquivo_cte")) r << "xml=" + st.Param(QStringLiteral("xml")).ToString();
            else if (n.contains("set arquivo_tx2")) r << "tx2";
            else if (n.contains("forma_emissao = :forma_emissao")) r << "forma=" + st.Param(QStringLiteral("forma_emissao")).ToString();
        }
        return r;
    }
};

} // namespace

// Each situation a reply gives and what it writes; a typed reply discards only when the
// caller allows it (resolving), never while sending.
TEST_F(CTeManager, TheSituationsOfAReply)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        bool descarte;
        QStringList passos;
        int descartes;
    };
    const Caso casos[] = {
        {"authorised", "A", false, {"xml=<cteProc/>", "A"}, 0},
        {"denied", "G", false, {"xml=<cteProc/>", "G", "cancelar_cte"}, 0},
        {"processing", "P", false, {"xml=<cteProc/>", "P"}, 0},
        {"typed while sending", "D", false, {"xml=<cteProc/>"}, 0},
        {"typed while resolving", "D", true, {"xml=<cteProc/>", "D"}, 1},
        {"another word", "ENVIADA", true, {"xml=<cteProc/>"}, 0},
    };
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        inicio_ = db_->Executed().size();
        manager_.server.Requests.clear();
        TRetornoManager r;
        r.id_documento = 1;
        r.chaveAcesso = kChaveCTe1;
        r.situacao = QString::fromLatin1(c.situacao);
        r.xmlDestinatario = QStringLiteral("<cteProc/>");
        f->processarSituacaoCTe(r, c.descarte);
        EXPECT_EQ(PassosCTe(1), c.passos);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/descarta").size(), c.descartes);
    }
}

// The XML asked of the manager: an error reply writes no XML (the stored one stays) while
// the situation is still written; an XML reply is stored.
TEST_F(CTeManager, TheXmlReplyOfTheManager)
{
    struct Caso {
        const char* nome;
        const char* resposta;
        QStringList passos;
    };
    const Caso casos[] = {
        {"an error", "EXCEPTION|EspdManCTeException|XML indisponivel", {"P"}},
        {"an error in lower case", "exception|EspdManCTeException|XML indisponivel", {"P"}},
        {"the XML", "<cteProc>novo</cteProc>", {"xml=<cteProc>novo</cteProc>", "P"}},
    };
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        inicio_ = db_->Executed().size();
        manager_.server.Requests.clear();
        manager_.Substitui("GET", "/ManagerAPIWeb/cte/xml?ChaveNota=" + kChaveCTe1, QString::fromLatin1(c.resposta));
        TRetornoManager r;
        r.id_documento = 1;
        r.chaveAcesso = kChaveCTe1;
        r.situacao = QStringLiteral("P");
        f->processarSituacaoCTe(r, false);
        EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/cte/xml").size(), 1);
        EXPECT_EQ(PassosCTe(1), c.passos);
    }
}

// Resolving: a CT-e the manager reports authorised is settled without a resolve request;
// a failed resolve puts it back in typing, discarding it on the manager unless the
// manager no longer knows its handle.
TEST_F(CTeManager, ResolvingWithAndWithoutTheHandle)
{
    struct Caso {
        const char* nome;
        const char* consulta;
        const char* resolve; // null: no request expected
        QStringList passos;
        int descartes;
        const char* log;
    };
    const Caso casos[] = {
        {"authorised", "AUTORIZADA", nullptr, {"A"}, 0, "CTe: 321 : Resultado: 100  Autorizado o uso do CT-e"},
        {"handle not found", "ENVIADA", "EXCEPTION|EspdManCTeHandleNotFoundException|Handle inexistente", {"D"}, 0, "Handle inexistente"},
        {"other refusal", "ENVIADA", "EXCEPTION|EspdManCTeException|Falha no resolve", {"D"}, 1, "Falha no resolve"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        manager_.Substitui("GET", kConsultaCTe + kChaveCTe1, LinhaCTe(kChaveCTe1, "100", "Autorizado o uso do CT-e", c.consulta, "321"));
        manager_.Substitui("GET", "/ManagerAPIWeb/cte/xml?ChaveNota=" + kChaveCTe1, "EXCEPTION|EspdManCTeException|sem XML");
        if (c.resolve) manager_.Substitui("POST", "/ManagerAPIWeb/cte/resolve", QString::fromLatin1(c.resolve));
        auto f = TelaCTe({{1, 321, kChaveCTe1, "P"}});
        inicio_ = db_->Executed().size();
        f->resolverCTeFacade(f->Q_CTeSelecionado);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/resolve").size(), c.resolve ? 1 : 0);
        EXPECT_EQ(PassosCTe(1), c.passos);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/descarta").size(), c.descartes);
        EXPECT_TRUE(Log(*f).join("\n").contains(QString::fromUtf8(c.log))) << Log(*f).join("\n").toStdString();
    }
}

// A resolve that finds SEFAZ paralysed ends that CT-e as an abort: discarded on the manager,
// back to typing, the paralysis line of the check the only word of it in the log; the next
// CT-e follows.
TEST_F(CTeManager, AParalysedServiceEndsTheResolveOfThatCTeSilently)
{
    for (const QString& chave : {kChaveCTe1, kChaveCTe2})
        manager_.Substitui("GET", kConsultaCTe + chave, LinhaCTe(chave, "108", "Servico paralisado", "ENVIADA", "321"));
    manager_.Substitui("POST", "/ManagerAPIWeb/cte/resolve", "108 - Servico PARALISADO momentaneamente");
    auto f = TelaCTe({{1, 321, kChaveCTe1, "P"}, {2, 322, kChaveCTe2, "P"}});
    inicio_ = db_->Executed().size();
    f->resolverCTeFacade(f->Q_CTeSelecionado);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/resolve").size(), 2) << "the next CT-e follows";
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/descarta").size(), 2);
    EXPECT_EQ(PassosCTe(1), QStringList{QStringLiteral("D")});
    EXPECT_EQ(PassosCTe(2), QStringList{QStringLiteral("D")});
    QStringList log = Log(*f);
    log.removeAll(QString());
    const QStringList umaCTe{QStringLiteral("Consultando CTe ..."), QStringLiteral("Setando parâmetros ..."), QStringLiteral("Resolvendo CTe..."),
                             QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente")};
    EXPECT_EQ(log, umaCTe + umaCTe) << log.join("\n").toStdString();
}

// "Resolve" works in the normal mode only.
TEST_F(CTeManager, ResolveOnlyInTheNormalMode)
{
    auto f = TelaCTe({{1, 321, kChaveCTe1, "P"}});
    f->carregarModosCTe();
    f->comboModo->ItemIndex(1);
    dialogs_.Expect(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    f->resolverCTeFacade(f->Q_CTeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/cte/consulta").isEmpty());
}

// The tag check: a capacity of six characters passes, seven fails; an empty state passes,
// "FN" passes, a wrong one fails; a CST 20 with the reduction "0.00" fails.
TEST_F(CTeManager, TheTagCheck)
{
    struct Caso {
        const char* nome;
        const char* capacidade;
        const char* uf;
        const char* reducao;
        bool ok;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"six characters", "250000", "SP", "10.00", true, nullptr},
        {"seven characters", "2500000", "SP", "10.00", false, ".O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres."},
        {"empty state", "25000", "", "10.00", true, nullptr},
        {"state FN", "25000", "FN", "10.00", true, nullptr},
        {"wrong state", "25000", "XX", "10.00", false, ".O campo UF Placa do Veículo ABC1D23 está incorreto."},
        {"no reduction", "25000", "SP", "0.00", false, ".O campo Alíquota Redução ICMS deverá ser preenchido."},
    };
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db_->OnDataSet("Q_TagsCTeVeiculos")
            .Returns({Col("placa_334", ftString, 8), Col("capKG_336", ftString, 10), Col("uf_342", ftString, 2), Col("UF_349", ftString, 2),
                      Col("ID_CTE_VEICULO", ftFloat)},
                     {{"ABC1D23", c.capacidade, c.uf, "SP", 1.0}});
        db_->OnDataSet("Q_TagsCTe").Returns({Col("cst_613", ftString, 2), Col("pRedBC_614", ftString, 10), Col("vBC_615", ftString, 20),
                                             Col("pICMS_616", ftString, 10), Col("vICMS_617", ftString, 20), Col("ID_CTE", ftFloat)},
                                            {{"20", c.reducao, "850.00", "12.00", "91.80", 1.0}});
        f->RichProgresso->Clear();
        EXPECT_EQ(f->validarTagsCTe(QStringLiteral("321"), 1), c.ok);
        if (c.mensagem) EXPECT_TRUE(Log(*f).contains(QStringLiteral("ERRO TAG CTe 321") + QString::fromUtf8(c.mensagem))) << Log(*f).join("\n").toStdString();
    }
}

// A CST 60 without its base, value and rate names them in that order.
TEST_F(CTeManager, TheCst60TagsAreNamedBaseValueRate)
{
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    db_->OnDataSet("Q_TagsCTeVeiculos")
        .Returns({Col("placa_334", ftString, 8), Col("capKG_336", ftString, 10), Col("uf_342", ftString, 2), Col("UF_349", ftString, 2),
                  Col("ID_CTE_VEICULO", ftFloat)},
                 {{"ABC1D23", "25000", "SP", "SP", 1.0}});
    db_->OnDataSet("Q_TagsCTe").Returns({Col("cst_619", ftString, 2), Col("vBCSTRet_620", ftString, 20), Col("vICMSSTRet_621", ftString, 20),
                                         Col("pICMSSTRet_622", ftString, 10), Col("ID_CTE", ftFloat)},
                                        {{"60", "", "", "", 1.0}});
    f->RichProgresso->Clear();
    EXPECT_FALSE(f->validarTagsCTe(QStringLiteral("321"), 1));
    QStringList erros;
    for (const QString& l : Log(*f))
        if (l.startsWith(QStringLiteral("ERRO TAG CTe 321"))) erros << l.mid(16);
    EXPECT_EQ(erros, (QStringList{QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido."),
                                  QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido."),
                                  QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.")}));
}

// The selection check: nothing marked, or a CT-e not typed or not closed, sends nothing.
TEST_F(CTeManager, TheSelectionCheckRefusesAndSendsNothing)
{
    {
        auto f = TelaCTe({});
        dialogs_.Expect(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
        f->gerenciarEnvioCTe(f->Q_CTeSelecionado);
    }
    db_->OnDataSet("Q_CTeForaDaOperacao").Returns({Col("NUMERO_DOCUMENTO", ftInteger), Col("ID_CTE", ftFloat)}, {{321, 1.0}});
    auto f = TelaCTe({{1, 321, kChaveCTe1, "P"}});
    dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em Processamento."));
    f->gerenciarEnvioCTe(f->Q_CTeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/envia").isEmpty());
    EXPECT_TRUE(PassosCTe(1).isEmpty());
}

// A lot: the lot group, each CT-e's text, and the reply lines found by the key in their
// second field; a line whose key is not selected is ignored; a lot reply answered D
// stays P (no discard while sending).
TEST_F(CTeManager, TheLotAndItsReplyLines)
{
    manager_.Responde("GET",
                      "/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
                      "nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=55",
                      LinhaCTe(kChaveCTe1, "100", "Autorizado o uso do CT-e", "AUTORIZADA", "321") + "\r\n"
                          + LinhaCTe(kChaveCTe2, "204", "Rejeicao: Duplicidade de CT-e", "REJEITADA", "322") + "\r\n"
                          + LinhaCTe(QStringLiteral("35261211444777000161570010000009991000009994"), "100", "Autorizado", "AUTORIZADA", "999"));
    manager_.Responde("GET", "/ManagerAPIWeb/cte/xml?ChaveNota=" + kChaveCTe1, "<cteProc>1</cteProc>");
    manager_.Responde("GET", "/ManagerAPIWeb/cte/xml?ChaveNota=" + kChaveCTe2, "<cteProc>2</cteProc>");
    auto f = TelaCTe({{1, 321, kChaveCTe1}, {2, 322, kChaveCTe2}});
    f->gerenciarEnvioCTe(f->Q_CTeSelecionado);
    const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/cte/envia");
    ASSERT_EQ(envios.size(), 1) << Log(*f).join("\n").toStdString();
    const QStringList lote = LinhasArquivo(envios[0].body);
    EXPECT_EQ(lote.mid(0, 6), (QStringList{"incluirenviCTe", "idLote=55", "versao=3.00", "salvarenviCTe", "Formato=tx2", "incluirCTe"}));
    EXPECT_EQ(lote.count(QStringLiteral("incluirCTe")), 2);
    EXPECT_TRUE(lote.contains(QStringLiteral("emaildestinatario=frete@cliente.com")));
    EXPECT_EQ(PassosCTe(1), (QStringList{"forma=1", "P", "tx2", "xml=<cteProc>1</cteProc>", "A"}));
    // "Duplicidade" keeps it in processing.
    EXPECT_EQ(PassosCTe(2), (QStringList{"forma=1", "P", "tx2", "xml=<cteProc>2</cteProc>", "P"}));
    EXPECT_TRUE(Log(*f).contains("CTe: 321 : Resultado: 100  Autorizado o uso do CT-e")) << Log(*f).join("\n").toStdString();
    EXPECT_FALSE(Log(*f).join("\n").contains("CTe: 999"));
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/descarta").isEmpty());
}

// A lot in which every CT-e fails the tag check posts nothing and leaves them typed.
TEST_F(CTeManager, ALotOfRefusedTagsPostsNothing)
{
    db_->OnDataSet("Q_TagsCTeVeiculos")
        .Returns({Col("placa_334", ftString, 8), Col("capKG_336", ftString, 10), Col("uf_342", ftString, 2), Col("UF_349", ftString, 2),
                  Col("ID_CTE_VEICULO", ftFloat)},
                 {{"ABC1D23", "9999999", "SP", "SP", 1.0}});
    auto f = TelaCTe({{1, 321, kChaveCTe1}, {2, 322, kChaveCTe2}});
    f->gerenciarEnvioCTe(f->Q_CTeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/envia").isEmpty());
    EXPECT_TRUE(PassosCTe(1).isEmpty());
    EXPECT_TRUE(PassosCTe(2).isEmpty());
}

// Layout "4.00": one CT-e at a time without a lot group; an answer other than 'A' leaves
// the CT-e in 'P' with no result line; automatic numbering stops everything first.
TEST_F(CTeManager, OneByOneForTheLayout400)
{
    Versao(QStringLiteral("4.00"));
    manager_.Responde("GET", kConsultaCTe + kChaveCTe1, LinhaCTe(kChaveCTe1, "100", "Autorizado o uso do CT-e", "AUTORIZADA", "321"));
    manager_.Responde("GET", kConsultaCTe + kChaveCTe2, LinhaCTe(kChaveCTe2, "225", "Rejeicao: Falha no Schema", "REJEITADA", "322"));
    manager_.Responde("GET", "/ManagerAPIWeb/cte/xml?ChaveNota=" + kChaveCTe1, "<cteProc>1</cteProc>");
    auto f = TelaCTe({{1, 321, kChaveCTe1}, {2, 322, kChaveCTe2}});
    f->gerenciarEnvioCTe(f->Q_CTeSelecionado);
    const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/cte/envia");
    ASSERT_EQ(envios.size(), 2) << Log(*f).join("\n").toStdString();
    EXPECT_EQ(LinhasArquivo(envios[0].body).mid(0, 2), (QStringList{"Formato=tx2", "incluirCTe"}));
    EXPECT_EQ(PassosCTe(1), (QStringList{"forma=1", "P", "tx2", "xml=<cteProc>1</cteProc>", "A"}));
    EXPECT_EQ(PassosCTe(2), (QStringList{"forma=1", "P", "tx2"}));
    EXPECT_FALSE(Log(*f).join("\n").contains("CTe: 322")) << Log(*f).join("\n").toStdString();

    manager_.Substitui("GET", "/ManagerAPIWeb/cte/modo?GetConfig=1", "ModoOperacao=Normal\r\nNumeroAutomatico=1\r\n");
    manager_.server.Requests.clear();
    inicio_ = db_->Executed().size();
    auto g = TelaCTe({{1, 321, kChaveCTe1}});
    g->gerenciarEnvioCTe(g->Q_CTeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/envia").isEmpty());
    EXPECT_TRUE(PassosCTe(1).isEmpty());
    EXPECT_TRUE(Log(*g).join("\n").contains(QStringLiteral("Operação não permitida!"))) << Log(*g).join("\n").toStdString();
}

// The CT-e's text: its group first, a paper invoice as InfNF and an NF-e as InfNFe, the
// vehicles and drivers of "3.00"/"4.00" as remarks, the older layouts' own groups, and
// the payer's e-mail line; a payer without a billing address is told in the log.
TEST_F(CTeManager, TheTextsGroups)
{
    db_->OnDataSet("Q_TagsCTeInfNFe").Returns({Col("mod_605", ftString, 2), Col("nDoc_133", ftString, 9), Col("chave_156", ftString, 44), Col("ID", ftFloat)},
                                              {{"01", "77", Variant(Null), 1.0}, {Variant(Null), Variant(Null), kChaveCTe2, 2.0}});
    db_->OnDataSet("Q_TagsCTeVeiculos").Returns({Col("xCampo_89", ftString, 10), Col("xTexto_90", ftString, 10), Col("placa_334", ftString, 8), Col("ID", ftFloat)},
                                                {{"PLACA", "ABC1D23", "ABC1D23", 1.0}, {Variant(Null), Variant(Null), "XYZ9K88", 2.0}});
    db_->OnDataSet("Q_TagsCTeMotoristas").Returns({Col("xCampo_89", ftString, 10), Col("xTexto_90", ftString, 60), Col("ID", ftFloat)},
                                                  {{"MOTORISTA", "JOSE DA SILVA", 1.0}});
    db_->OnDataSet("Q_EnvEmail").Returns({Col("PAPEL", ftString, 20), Col("ID_ENTIDADE", ftFloat), Col("NOME", ftString, 60), Col("EMAIL", ftString, 100)},
                                         {{"Remetente", 900.0, "FRIGORIFICO", "nf@frigo.com"}, {"Remetente", 900.0, "FRIGORIFICO", " "}});
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    TCTe cte;
    cte.id_cte = 1;
    f->gerarTX2CTe(cte);
    EXPECT_EQ(cte.chave_acesso, kChaveCTe1);
    EXPECT_EQ(cte.CTe, (QStringList{"incluirCTe", "id_3=CTe" + kChaveCTe1, "nCT_12=321", "cst_609=00", "vBC_610=850.00", "pICMS_611=12.00",
                                    "vICMS_612=102.00", "salvarCTe", "incluirInfNF", "mod_605=01", "nDoc_133=77", "salvarInfNF", "incluirInfNFe",
                                    "chave_156=" + kChaveCTe2, "salvarInfNFe", "incluirObsCont", "xCampo_89=PLACA", "xTexto_90=ABC1D23",
                                    "placa_334=ABC1D23", "salvarObsCont", "incluirveic", "placa_334=XYZ9K88", "salvarveic", "incluirObsCont",
                                    "xCampo_89=MOTORISTA", "xTexto_90=JOSE DA SILVA", "salvarObsCont", "emaildestinatario=nf@frigo.com"}));
    EXPECT_TRUE(Log(*f).contains("Email não enviado ao Remetente")) << Log(*f).join("\n").toStdString();
    EXPECT_TRUE(Log(*f).contains("Remetente: 900 - FRIGORIFICO"));
    EXPECT_EQ(PassosCTe(1), QStringList{"tx2"});
}

// The previous documents' issuer (its first row only) around one group per document,
// after the insurance; the multimodal keys; each complemented CT-e followed by its
// complement's components, and the own-key row without components.
TEST_F(CTeManager, PreviousDocumentsMultimodalAndComplements)
{
    db_->OnDataSet("Q_CTeDocAnteeriorEmissor")
        .Returns({Col("CNPJ_284", ftString, 14), Col("xNome_288", ftString, 60), Col("ID_CTE", ftFloat)},
                 {{"11444777000161", "EMISSOR ANTERIOR", 1.0}, {"99888777000166", "OUTRO", 1.0}});
    db_->OnDataSet("Q_CteDocAnterior").Returns({Col("chCTe_1410", ftString, 44), Col("ID_DOC", ftFloat)}, {{kChaveCTe2, 1.0}, {kChaveCTe1, 2.0}});
    db_->OnDataSet("Q_TagsCTeDocMultimodal").Returns({Col("ChCTeMultimodal_1415", ftString, 44), Col("ID_DOC", ftFloat)}, {{kChaveCTe2, 1.0}});
    db_->OnDataSet("Q_TagsCTeSeguro").Returns({Col("respSeg_299", ftString, 1), Col("ID", ftFloat)}, {{"4", 1.0}});
    db_->OnDataSet("Q_TagsCTeComplemento")
        .Returns({Col("chave_467", ftString, 44), Col("chCTE_1414", ftString, 44), Col("ID_CTE_COMPLEMENTO", ftFloat)},
                 {{kChaveCTe2, Variant(Null), 5.0}, {Variant(Null), kChaveCTe1, Variant(Null)}});
    db_->OnDataSet("Q_TagsCTeComplementoCompPrest").Do([](const ExecutedStatement& st) {
        EXPECT_EQ(st.Param("id_cte_complemento").ToDouble(), 5.0);
        return ScriptAnswer::MakeRows({Col("xNome_471", ftString, 60), Col("vComp_472", ftString, 20), Col("ID", ftFloat)},
                                      {{"FRETE PESO COMPLEMENTAR", "10.00", 1.0}, {"PEDAGIO", "2.50", 2.0}});
    });
    db_->OnDataSet("Q_TagsCTeVeiculos").Returns({Col("xCampo_89", ftString, 10), Col("ID", ftFloat)}, {});
    db_->OnDataSet("Q_EnvEmail").Returns({Col("PAPEL", ftString, 20), Col("ID_ENTIDADE", ftFloat), Col("NOME", ftString, 60), Col("EMAIL", ftString, 100)},
                                         {{"Tomador", 900.0, "CLIENTE", "frete@cliente.com"}});
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    TCTe cte;
    cte.id_cte = 1;
    f->gerarTX2CTe(cte);
    const int seg = cte.CTe.indexOf("salvarseg");
    ASSERT_GE(seg, 0) << cte.CTe.join("\n").toStdString();
    EXPECT_EQ(cte.CTe.mid(seg + 1, 26),
              (QStringList{"incluiremiDocAnt", "CNPJ_284=11444777000161", "xNome_288=EMISSOR ANTERIOR", "incluiridDocAntEle", "chCTe_1410=" + kChaveCTe2,
                           "salvaridDocAntEle", "incluiridDocAntEle", "chCTe_1410=" + kChaveCTe1, "salvaridDocAntEle", "salvaremiDocAnt",
                           "incluirinfCTeMultimodal", "ChCTeMultimodal_1415=" + kChaveCTe2, "salvarinfCTeMultimodal", "incluirinfCTeComp",
                           "chave_467=" + kChaveCTe2, "salvarinfCTeComp", "incluircompComp", "xNome_471=FRETE PESO COMPLEMENTAR", "vComp_472=10.00",
                           "salvarcompComp", "incluircompComp", "xNome_471=PEDAGIO", "vComp_472=2.50", "salvarcompComp", "incluirinfCTeComp",
                           "chCTE_1414=" + kChaveCTe1}))
        << cte.CTe.join("\n").toStdString();
    EXPECT_EQ(db_->FindAll(QStringLiteral("CTE_COMPLEMENTO_COMPONENTE")).size(), 1u) << "the own-key row has no components";
}

// A CT-e without its access key stops its text before anything is stored.
TEST_F(CTeManager, AMissingKeyStopsTheText)
{
    db_->OnDataSet("Q_TagsCTe").Returns({Col("id_3", ftString, 47), Col("ID_CTE", ftFloat)}, {{"CTe", 1.0}});
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    TCTe cte;
    cte.id_cte = 1;
    try {
        f->gerarTX2CTe(cte);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    EXPECT_TRUE(PassosCTe(1).isEmpty());
}

namespace {

// Cancelling one CT-e: the CT-e as the cancellation query reads it, its manifest and its
// received titles as each case sets them.
class CancelamentoCTe : public CTeManager {
protected:
    void SetUp() override
    {
        CTeManager::SetUp();
        db_->OnDataSet("Q_CancelamentoCTe").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ID_CTE", ftFloat), Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 400), Col("SITUACAO", ftString, 1),
                                           Col("CHAVE_ACESSO", ftString, 44), Col("CNPJ", ftString, 14), Col("DATA_CANCELAMENTO_CTE", ftString, 20),
                                           Col("FUSO", ftString, 6)},
                                          {{1.0, Variant(Null), situacao_, kChaveCTe1, "11444777000161", "17/12/2026 10:00:00", "-03:00"}});
        });
        db_->OnDataSet("Q_MDFeDocumentos").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            if (!manifesto_.isEmpty()) r.push_back({7.0, manifesto_, "Autorizado"});
            return ScriptAnswer::MakeRows({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("DESCRICAO_SITUACAO", ftString, 60)}, r);
        });
        db_->OnDataSet("Q_TituloRecebidoCTe").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{recebidos_}});
        });
        db_->OnContaining("DOCUMENTO_EMITIDO_FORA_SISTEMA").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("FORA", ftInteger)}, {{fora_}});
        });
        db_->OnContaining("NUMERO_PROTOCOLO_CANCELAMENTO").Affects(1);
        db_->OnContaining("ENABLE_REPLICATION_MODE").Affects(1);
        manager_.Responde("GET", kConsultaCTe + kChaveCTe1,
                          QStringLiteral("135260000099999|%1|101|Cancelamento homologado|CANCELADA|0||17/12/2026 10:05:00||321|1|").arg(kChaveCTe1));
        manager_.Responde("GET", "/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + kChaveCTe1,
                          "xmlcanc: <procEventoCTe>ok</procEventoCTe>|135|");
    }
    std::unique_ptr<TF_eDoc> Tela(const QString& justificativa = QStringLiteral("Frete lançado em dobro"))
    {
        auto f = TelaCTe({{1, 321, kChaveCTe1, "A"}});
        f->dadosCancelamento(justificativa, "D", 0, 0, 0, true);
        inicio_ = db_->Executed().size();
        return f;
    }
    std::vector<const ExecutedStatement*> Desde(const char* fragmento)
    {
        std::vector<const ExecutedStatement*> r;
        for (const ExecutedStatement* st : db_->FindAll(QString::fromLatin1(fragmento)))
            if (size_t(st->Index) >= inicio_) r.push_back(st);
        return r;
    }
    QString situacao_ = QStringLiteral("A");
    QString manifesto_;
    int recebidos_ = 0;
    int fora_ = 0;
};

} // namespace

// The manager's 101 and 135 keep the database cancellation and record the protocol, then
// the cancelled CT-e with the event's XML; the CT-e was in processing before the request.
TEST_F(CancelamentoCTe, TheAcceptedCodesKeepTheCancellation)
{
    for (const char* codigo : {"101", "135"}) {
        SCOPED_TRACE(codigo);
        manager_.Substitui("POST", "/ManagerAPIWeb/cte/cancela", QStringLiteral("135260000077777|%1|Cancelamento homologado").arg(QString::fromLatin1(codigo)));
        auto f = Tela();
        f->cancelarCTe(1);
        const auto p = Desde("SET SITUACAO = 'P'");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0]->Committed()) << "in processing before the manager is asked";
        const auto banco = Desde("PKG_CTE.CANCELAR_CTE");
        ASSERT_EQ(banco.size(), 1u);
        EXPECT_TRUE(banco[0]->Committed());
        EXPECT_EQ(banco[0]->Param("data_cancelamento"), Variant("17/12/2026 10:00:00"));
        const auto registro = Desde("NUMERO_PROTOCOLO_CANCELAMENTO");
        ASSERT_EQ(registro.size(), 1u);
        EXPECT_TRUE(registro[0]->Committed());
        EXPECT_EQ(registro[0]->Param("protocolo"), Variant("135260000077777"));
        EXPECT_EQ(registro[0]->Param("justificativa"), Variant("Frete lançado em dobro"));
        const auto cancelado = Desde("XML_CANCELAMENTO = :xml");
        ASSERT_EQ(cancelado.size(), 1u);
        EXPECT_TRUE(cancelado[0]->Committed());
        EXPECT_EQ(cancelado[0]->Param("data_cancelamento"), Variant("17/12/2026 10:05:00"));
        EXPECT_EQ(cancelado[0]->Param("xml"), Variant("<procEventoCTe>ok</procEventoCTe>"));
        EXPECT_TRUE(Log(*f).contains("Cancelamento homologado")) << Log(*f).join("\n").toStdString();
    }
}

// Any other code, or a manager exception, rolls the database side back and raises; the
// CT-e stays in processing and nothing is recorded as cancelled.
TEST_F(CancelamentoCTe, AnyOtherAnswerRollsBack)
{
    struct Caso {
        const char* nome;
        const char* resposta;
        const char* erro;
    };
    const Caso casos[] = {
        {"code 220", "|220|Rejeicao: Prazo de cancelamento superior", "Rejeicao: Prazo de cancelamento superior"},
        {"exception", "EXCEPTION|EspdManCTeException|Evento recusado", "EspdManCTeException Evento recusado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.Substitui("POST", "/ManagerAPIWeb/cte/cancela", QString::fromLatin1(c.resposta));
        auto f = Tela();
        dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
        try {
            f->cancelarCTe(1);
            ADD_FAILURE() << "not raised";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.erro));
        }
        const auto banco = Desde("PKG_CTE.CANCELAR_CTE");
        ASSERT_EQ(banco.size(), 1u);
        EXPECT_TRUE(banco[0]->RolledBack());
        EXPECT_TRUE(Desde("SET SITUACAO = 'P'").at(0)->Committed());
        EXPECT_TRUE(Desde("NUMERO_PROTOCOLO_CANCELAMENTO").empty());
        EXPECT_TRUE(Desde("XML_CANCELAMENTO = :xml").empty());
    }
}

// A cancellation the manager refuses still goes on to the insurance endorsements of the
// selected CT-e; the refusal itself is in the log.
TEST_F(CancelamentoCTe, TheEndorsementStepFollowsAlsoARefusedCancellation)
{
    manager_.Substitui("POST", "/ManagerAPIWeb/cte/cancela", "|220|Rejeicao: Prazo de cancelamento superior");
    db_->OnDataSet("Q_ParametrosVendas").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("UTILIZA_NFE", ftInteger)}, {{1, 1}});
    auto f = Tela();
    dialogs_.Expect(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
    modal_.On("TF_eDocCancelamento", [&](TForm&) {
        f->dadosCancelamento(QStringLiteral("Frete lançado em dobro"), "D", 0, 0, 0, true);
        return mrOk;
    });
    dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
    f->cancelarFacade();
    ASSERT_EQ(Desde("PKG_CTE.CANCELAR_CTE").size(), 1u);
    EXPECT_TRUE(Desde("PKG_CTE.CANCELAR_CTE")[0]->RolledBack());
    EXPECT_FALSE(Desde("FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS, NORVA_FIS.SEGURADORA S").empty())
        << "the selected CT-e's endorsement is looked up after the refusal";
    EXPECT_TRUE(Log(*f).join("\n").contains(QStringLiteral("Rejeicao: Prazo de cancelamento superior"))) << Log(*f).join("\n").toStdString();
}

// Each guard tells why and changes nothing: not authorised, in a live manifest, a
// receivable title already received.
TEST_F(CancelamentoCTe, TheGuardsChangeNothing)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* manifesto;
        int recebidos;
        const char* aviso;
    };
    const Caso casos[] = {
        {"typed", "D", "", 0, "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"},
        {"in a manifest", "A", "A", 0, "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"Autorizado\"!"},
        {"title received", "A", "", 1,
         "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o "
         "Cancelamento!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        situacao_ = QString::fromLatin1(c.situacao);
        manifesto_ = QString::fromLatin1(c.manifesto);
        recebidos_ = c.recebidos;
        manager_.server.Requests.clear();
        auto f = Tela();
        dialogs_.Expect(QString::fromUtf8(c.aviso));
        f->cancelarCTe(1);
        EXPECT_TRUE(Desde("SET SITUACAO = 'P'").empty());
        EXPECT_TRUE(Desde("PKG_CTE.CANCELAR_CTE").empty());
        EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/cancela").isEmpty());
    }
}

// A CT-e issued outside the system keeps its database cancellation without asking the
// manager.
TEST_F(CancelamentoCTe, OutsideTheSystemAsksNoManager)
{
    fora_ = 1;
    auto f = Tela();
    f->cancelarCTe(1);
    const auto banco = Desde("PKG_CTE.CANCELAR_CTE");
    ASSERT_EQ(banco.size(), 1u);
    EXPECT_TRUE(banco[0]->Committed());
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/cancela").isEmpty());
}

// Every value of the body is a field of its own, encoded: a typed "&fuso=" stays text of
// the justification; the time zone is the company state's.
TEST_F(CancelamentoCTe, TheBodyEncodesEveryValue)
{
    manager_.Responde("POST", "/ManagerAPIWeb/cte/cancela", "135260000077777|135|Cancelamento homologado");
    auto f = Tela(QStringLiteral("Frete em dobro &fuso=+05:00 ação"));
    f->cancelarCTe(1);
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/cte/cancela");
    ASSERT_EQ(posts.size(), 1);
    const QByteArray corpo = posts[0].body;
    EXPECT_EQ(CampoPost(corpo, "Justificativa"), QStringLiteral("Frete em dobro &fuso=+05:00 ação"));
    EXPECT_EQ(CampoPost(corpo, "fuso"), QStringLiteral("-03:00"));
    EXPECT_EQ(CampoPost(corpo, "ChaveNota"), kChaveCTe1);
    EXPECT_EQ(CampoPost(corpo, "CNPJ"), QStringLiteral("11444777000161"));
    EXPECT_EQ(CampoPost(corpo, "Grupo"), QStringLiteral("MATRIZ"));
    EXPECT_EQ(corpo.count("fuso="), 1);
}

// The selection check: a CT-e not authorised is refused by number; a CT-e sent in SCAN
// is refused while the screen is not in SCAN, which its mode list never offers.
TEST_F(CancelamentoCTe, TheSelectionCheck)
{
    auto f = TelaCTe({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "D"}});
    dialogs_.Expect(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 322 pois somente é permitido o cancelamento de CTe Autorizadas! "));
    EXPECT_THROW(f->verificaSelecaoCancelamentoCTe(f->Q_CTeSelecionado), EAbort);
    // One authorised CT-e sent in the given emission form.
    auto autorizadaEm = [&](int forma) {
        db_->OnDataSet("Q_CTeSelecionado")
            .Returns({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1), Col("FORMA_EMISSAO", ftInteger)},
                     {{1.0, 321, "A", forma}});
        f->Q_CTeSelecionado->Close();
        f->Q_CTeSelecionado->Open();
    };
    autorizadaEm(3);
    dialogs_.Expect(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN "));
    EXPECT_THROW(f->verificaSelecaoCancelamentoCTe(f->Q_CTeSelecionado), EAbort);
    autorizadaEm(1);
    EXPECT_NO_THROW(f->verificaSelecaoCancelamentoCTe(f->Q_CTeSelecionado));
}

namespace {

// The CT-e document actions: the selection carries the form of emission and the party
// that pays the freight as each case sets them.
class AcoesCTe : public CTeManager {
protected:
    struct Linha {
        double id;
        int numero;
        QString chave;
        QString situacao;
        int forma = 1;
        double entidade = 900;
        QString nome = QStringLiteral("CLIENTE");
        int manual = 0;
        int impressa = 0;
    };
    std::unique_ptr<TF_eDoc> Tela(const std::vector<Linha>& linhas)
    {
        std::vector<CTeSelecionado> ctes;
        ScriptRows sel;
        for (const Linha& l : linhas) {
            ctes.push_back({l.id, l.numero, l.chave, l.situacao});
            sel.push_back({l.id, l.numero, l.situacao, l.chave, l.forma, l.entidade, l.nome, l.manual, l.impressa, 900.0});
        }
        auto f = TelaCTe(ctes);
        db_->OnDataSet("Q_CTeSelecionado")
            .Returns({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44),
                      Col("FORMA_EMISSAO", ftInteger), Col("ID_ENTIDADE_EMAIL", ftFloat), Col("NOME_ENTIDADE_EMAIL", ftString, 60),
                      Col("DOCUMENTO_MANUAL", ftInteger), Col("IMPRESSA", ftInteger), Col("EMITENTE_ID_ENTIDADE", ftFloat)},
                     sel);
        return f;
    }
    static QString PedidoXml(const QString& chave)
    {
        return "/ManagerAPIWeb/cte/xml?Grupo=MATRIZ&CNPJ=12345678000199&chavenota=" + chave;
    }
};

} // namespace

// Export: a typed CT-e in the selection is refused by number; authorised and cancelled
// CT-e are written under their key; a manager exception writes no file.
TEST_F(AcoesCTe, TheExportCheckAndTheFiles)
{
    {
        auto f = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "D"}});
        dialogs_.Expect(QStringLiteral("A(s) CTe(s) 322 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou "
                                       "Canceladas! "));
        EXPECT_THROW(f->exportarXmlFacade(), EAbort);
        EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/cte/xml").isEmpty());
    }
    manager_.Responde("GET", PedidoXml(kChaveCTe1), "<cteProc>1</cteProc>");
    manager_.Responde("GET", PedidoXml(kChaveCTe2), "<procEventoCTe>2</procEventoCTe>");
    QTemporaryDir pasta;
    auto f = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "C"}});
    dialogs_.Expect(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    dialogs_.ExpectFolder(pasta.path());
    f->exportarXmlFacade();
    for (const auto& [chave, xml] : {std::pair{kChaveCTe1, "<cteProc>1</cteProc>"}, std::pair{kChaveCTe2, "<procEventoCTe>2</procEventoCTe>"}}) {
        QFile arquivo(QDir(pasta.path()).filePath(chave + ".xml"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
        EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QString::fromLatin1(xml));
    }
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path())) << Log(*f).join("\n").toStdString();

    manager_.Substitui("GET", PedidoXml(kChaveCTe1), "EXCEPTION|EspdManCTeException|XML indisponivel");
    QTemporaryDir outra;
    auto g = Tela({{1, 321, kChaveCTe1, "A"}});
    dialogs_.Expect(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    dialogs_.ExpectFolder(outra.path());
    dialogs_.Expect(QStringLiteral("Problemas ao exportar XML!\rEspdManCTeException XML indisponivel"));
    g->exportarXmlFacade();
    EXPECT_FALSE(QFile::exists(QDir(outra.path()).filePath(kChaveCTe1 + ".xml")));
    EXPECT_TRUE(Log(*g).contains(QStringLiteral("Problemas ao exportar XML!"))) << Log(*g).join("\n").toStdString();
}

// E-mail: refused for a CT-e not authorised or cancelled; each CT-e goes to the billing
// addresses of the party that pays its freight; a party without one gets the red line;
// an error of one CT-e is logged and the next one follows.
TEST_F(AcoesCTe, TheEmailOfEachCTe)
{
    {
        auto f = Tela({{1, 321, kChaveCTe1, "P"}});
        dialogs_.Expect(QStringLiteral("Para a(s) cte(s) 321 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
                                       "Autorizadas ou Canceladas! "));
        EXPECT_THROW(f->reenviarEmailFacade(), EAbort);
    }
    db_->OnDataSet("Q_email").Do([](const ExecutedStatement& st) {
        ScriptRows r;
        if (st.Param("ID_ENTIDADE").ToDouble() == 900) r = {{"frete@cliente.com"}, {"financeiro@cliente.com"}};
        return ScriptAnswer::MakeRows({Col("EMAIL", ftString, 100)}, r);
    });
    manager_.Responde("POST", "/ManagerAPIWeb/cte/email", "OK");
    auto f = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "C", 1, 0, QString()}});
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da CTe?"), mrYes);
    f->reenviarEmailFacade();
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/cte/email");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "EmailDestinatario"), QStringLiteral("frete@cliente.com"));
    EXPECT_EQ(CampoBlocoPost(posts[1].body, "EmailDestinatario"), QStringLiteral("financeiro@cliente.com"));
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "ChaveNota"), kChaveCTe1);
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "Assunto"), QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 321"));
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "Texto"), QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"));
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "AnexaPDF"), QStringLiteral("1"));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("OK! CTe: 321 ! Destinatário :CLIENTE"))) << Log(*f).join("\n").toStdString();
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Não existe email cadastrado para destinatário: , cte :322")));

    manager_.Substitui("POST", "/ManagerAPIWeb/cte/email", "EXCEPTION|EspdManCTeException|Servidor de email fora");
    manager_.server.Requests.clear();
    auto g = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "A"}});
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da CTe?"), mrYes);
    g->reenviarEmailFacade();
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/cte/email").size(), 2) << "one try per CT-e: the first address fails each";
    EXPECT_EQ(Log(*g).count(QStringLiteral("EspdManCTeException Servidor de email fora")), 2) << Log(*g).join("\n").toStdString();
}

// Print: authorised, cancelled and contingency CT-e go to the manager; a typed one in the
// normal form is named as not printed; a manager error stops the run at its CT-e.
TEST_F(AcoesCTe, ThePrintRun)
{
    const QString kChaveCTe3 = QStringLiteral("35261211444777000161570010000003231000003236");
    const auto pedido = [](const QString& chave) {
        return "/ManagerAPIWeb/cte/imprime?ChaveNota=" + chave + "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1";
    };
    for (const QString& chave : {kChaveCTe1, kChaveCTe2, kChaveCTe3}) manager_.Responde("GET", pedido(chave), "OK");
    auto f = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "D"}, {3, 323, kChaveCTe3, "D", 5}});
    dialogs_.Expect(QStringLiteral("Os Documentos 322 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\rOS outros "
                                   "Documentos Selecionados foram impressos!"));
    f->imprimeFacade();
    const auto pedidos = manager_.Pedidos("GET", "/ManagerAPIWeb/cte/imprime");
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].target, pedido(kChaveCTe1).toUtf8());
    EXPECT_EQ(pedidos[1].target, pedido(kChaveCTe3).toUtf8());

    manager_.Substitui("GET", pedido(kChaveCTe1), "EXCEPTION|EspdManCTeException|Impressora offline");
    manager_.server.Requests.clear();
    auto g = Tela({{1, 321, kChaveCTe1, "A"}, {2, 322, kChaveCTe2, "C"}});
    try {
        g->imprimeFacade();
        ADD_FAILURE() << "not raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EspdManCTeException Impressora offline"));
    }
    EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/cte/imprime").size(), 1);
}

namespace {

// The conference query: one row per CT-e of the asked key; each CT-e's documents,
// service lines and vehicle.
void DacteScript(ScriptedDatabase& db, const std::map<int, ScriptRows>& porChave)
{
    db.OnDataSet("Q_DacteConferencia").Do([porChave](const ExecutedStatement& st) {
        std::vector<Col> colunas{Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("EMITENTE", ftString, 60), Col("TOMADOR", ftString, 60),
                                 Col("ICMS_BASE_CALCULO", ftFloat), Col("VALOR_PREST_SERVICO_TOTAL", ftFloat)};
        for (const char* c : {"ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO",
                              "VALOR_PRESTACAO_SERV_RECEBER"})
            colunas.push_back(Col(c, ftFloat));
        for (const char* c : {"CIDADE_INICIO", "UF_INICIO", "CIDADE_FIM", "UF_FIM", "CFOP", "CFOP_DESCRICAO", "ICMS_SITUACAO_DESCRICAO", "EMPRESA",
                              "CARGA_QUANTIDADE", "CARGA_TIPO_MEDIDA", "RESPONSAVEL_SEGURO_DESCRICAO", "NOME_SEGURADORA", "NUMERO_APOLICE",
                              "NUMERO_AVERBACAO", "SERIE", "DATA_EMISSAO", "CHAVE_ACESSO", "SITUACAO", "CNPJ_EMITENTE", "REMETENTE", "DESTINATARIO", "OBSERVACOES_GERAIS"})
            colunas.push_back(Col(c, ftString, 60));
        const auto it = porChave.find(st.Param("manual").ToInt());
        ScriptRows linhas;
        if (it != porChave.end())
            for (std::vector<Variant> l : it->second) {
                l.resize(colunas.size(), Variant(Null));
                linhas.push_back(l);
            }
        return ScriptAnswer::MakeRows(colunas, linhas);
    });
    db.OnDataSet("Q_DocDacte").Do([](const ExecutedStatement& st) {
        ScriptRows r;
        if (st.Param("ID_CTE").ToDouble() == 1)
            r = {{"CHAVE: " + kChaveCTe2 + " NF 000000322", "NFe", Variant(Null), "1/322", kChaveCTe2}};
        else
            r = {{Variant(Null), "NF", "11.444.777/0001-61", "1/77", Variant(Null)}};
        return ScriptAnswer::MakeRows({Col("DESC_DOC_NFE", ftString, 80), Col("TP_DOC", ftString, 3), Col("RETIRADA_CNPJ", ftString, 18),
                                       Col("DESC_NF", ftString, 20), Col("NFE_CHAVE_ACESSO", ftString, 44)},
                                      r);
    });
    db.OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {});
    db.OnDataSet("Q_ServicoDacte").Returns({Col("NOME", ftString, 40), Col("VALOR", ftFloat)}, {{"FRETE PESO", 850.0}, {"TARIFA", 34.0}});
    db.OnDataSet("Q_DacteTransportador")
        .Returns({Col("TIPO", ftString, 10), Col("RODADO", ftString, 20), Col("PLACA", ftString, 8), Col("UF", ftString, 2), Col("RNTRC", ftString, 8)},
                 {{"Tração", "Truck", "ABC1D23", "SP", "12345678"}});
}

QString TextosDacte(TppReport& r)
{
    r.Prepare();
    QStringList t;
    for (const TRpPage& p : r.Pages()) t << p.Texts().join(QLatin1Char('|'));
    return t.join(QStringLiteral("||"));
}

} // namespace

// Preview of typed CT-e: all three under key 5 in the DACTE conference, one page each
// counted "1/1" to "1/3"; an NF-e document by its key, a paper one by its description
// and issuer; values with two decimals; nothing asked of the manager.
TEST_F(AcoesCTe, ThePreviewsConferenceReport)
{
    const QString kChaveCTe3 = QStringLiteral("35261211444777000161570010000003231000003236");
    DacteScript(db_.db(), {{0, {{1.0, 321, "FRIGORIFICO DEMO", "CLIENTE", 850.0, 884.5}, {2.0, 322, "FRIGORIFICO DEMO", "CLIENTE", 0.0, 90.0},
                                {3.0, 323, "FRIGORIFICO DEMO", "CLIENTE", 0.0, 90.0}}}});
    auto f = Tela({{1, 321, kChaveCTe1, "D"}, {2, 322, kChaveCTe2, "D"}, {3, 323, kChaveCTe3, "D"}});
    QStringList mostrados;
    ModalScript modal;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        mostrados << TextosDacte(*f->DacteConferencia);
        return mrOk;
    });
    f->previewFacade();
    ASSERT_EQ(mostrados.size(), 1) << Log(*f).join("\n").toStdString();
    const QStringList paginas = mostrados[0].split(QStringLiteral("||"));
    ASSERT_EQ(paginas.size(), 3) << mostrados[0].toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(paginas[i].split('|').contains(QStringLiteral("1/%1").arg(i + 1))) << paginas[i].toStdString();
    EXPECT_TRUE(paginas[0].contains("DACTE para Conferência"));
    EXPECT_TRUE(paginas[0].contains("CHAVE: " + kChaveCTe2 + " NF 000000322")) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].split('|').contains("1/322")) << "an NF-e shows its key, not its description";
    EXPECT_TRUE(paginas[1].split('|').contains("1/77")) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains("11.444.777/0001-61"));
    EXPECT_FALSE(paginas[1].contains("CHAVE:"));
    for (const char* t : {"850,00", "884,50", "FRETE PESO", "TARIFA", "34,00", "ABC1D23", "Truck", "Tração"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << " in " << paginas[0].toStdString();
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/cte/imprime").isEmpty());
    QStringList chave5;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
        if (st->Param("CHAVE").ToInt() == 5) chave5 << st->Param("DADOS").ToString();
    EXPECT_EQ(chave5, (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// A CT-e typed by hand goes to the freight receipt, the others to the conference; an
// authorised CT-e is asked as a PDF, and a failed fetch ends silently before the reports.
TEST_F(AcoesCTe, ManualCTeGoToTheFreightReceipt)
{
    const QString kChaveCTe3 = QStringLiteral("35261211444777000161570010000003231000003236");
    DacteScript(db_.db(), {{0, {{1.0, 321, "FRIGORIFICO DEMO", "CLIENTE", 0.0, 90.0}}}, {1, {{2.0, 322, "FRIGORIFICO DEMO", "CLIENTE", 0.0, 45.0}}}});
    auto f = Tela({{1, 321, kChaveCTe1, "D"}, {2, 322, kChaveCTe2, "D", 1, 900, "CLIENTE", 1}, {3, 323, kChaveCTe3, "A"}});
    QStringList mostrados;
    ModalScript modal;
    for (TppReport* r : {f->DacteConferencia, f->ppRCT})
        modal.On(QStringLiteral("TF_Preview"), [&mostrados, r](TForm&) {
            mostrados << TextosDacte(*r);
            return mrOk;
        });
    f->previewFacade();
    ASSERT_EQ(mostrados.size(), 2) << Log(*f).join("\n").toStdString();
    EXPECT_TRUE(mostrados[0].contains("DACTE para Conferência"));
    EXPECT_TRUE(mostrados[0].contains("90,00")) << mostrados[0].toStdString();
    EXPECT_TRUE(mostrados[1].contains("Recibo de Conhecimento de Transporte")) << mostrados[1].toStdString();
    EXPECT_TRUE(mostrados[1].contains("45,00"));
    EXPECT_TRUE(mostrados[1].split('|').contains("1/1")) << "the counter starts again for each report";
    const auto pedidos = manager_.Pedidos("GET", "/ManagerAPIWeb/cte/imprime");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].target, ("/ManagerAPIWeb/cte/imprime?ChaveNota=" + kChaveCTe3 + "&url=1").toUtf8());
    EXPECT_TRUE(Log(*f).isEmpty()) << Log(*f).join("\n").toStdString();
}

// A load list whose invoices have CT-e loads them into the trips tab with the load-list
// text of the trips query and shows the tab; the same load list again does nothing; one
// without CT-e leaves the tab as it was; the list's opening row is no move.
TEST_F(CTeManager, TheLoadListsCTeFillTheTripsTab)
{
    db_->OnDataSet("Q_VerificaFat_NFe_CTe").Do([](const ExecutedStatement& st) {
        ScriptRows r;
        if (st.Param("SEQUENCIAL_ROMANEIO").ToInt() == 700) r = {{9.0}};
        return ScriptAnswer::MakeRows({Col("ID_CTE_VIAGEM", ftFloat)}, r);
    });
    db_->OnDataSet("Q_Viagem").Returns({Col("SEL", ftInteger), Col("ID_CTE", ftFloat), Col("CNPJ", ftString, 14)}, {{1, 1.0, "11444777000161"}});
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    f->TabSheetViagem->TabVisible(false);
    db_->OnDataSet("Q_Romaneio").Returns({Col("SEL", ftInteger), Col("SEQUENCIAL_ROMANEIO", ftInteger)}, {{1, 600}, {1, 800}, {1, 700}, {1, 700}});
    inicio_ = db_->Executed().size();
    f->Q_Romaneio->Open();
    EXPECT_EQ(f->v_sequencial_romaneio_selecionado, 600);
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("SELECT DISTINCT VP.ID_CTE_VIAGEM")))
        EXPECT_LT(size_t(st->Index), inicio_) << "opening the list looks up no load list";
    f->Q_Romaneio->Next();
    EXPECT_FALSE(f->TabSheetViagem->TabVisible()) << "no CT-e for load list 800";
    EXPECT_EQ(f->v_sequencial_romaneio_viagem, 0);
    inicio_ = db_->Executed().size();
    f->Q_Romaneio->Next();
    f->Q_Romaneio->Next();
    EXPECT_TRUE(f->TabSheetViagem->TabVisible());
    EXPECT_EQ(f->v_id_viagem_romaneio, 9);
    EXPECT_EQ(f->v_sequencial_romaneio_viagem, 700);
    EXPECT_EQ(f->Q_Viagem->SQL.Text(), f->Q_ViagemCteNfe->SQL.Text());
    const ExecutedStatement* viagem = Ultimo("VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    ASSERT_NE(viagem, nullptr);
    EXPECT_EQ(viagem->Param("sequencial_romaneio"), Variant(700));
    int verificacoes = 0;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("SELECT DISTINCT VP.ID_CTE_VIAGEM")))
        if (size_t(st->Index) >= inicio_) ++verificacoes;
    EXPECT_EQ(verificacoes, 1) << "moving within the same load list does nothing";
}

// The buttons follow the kind of the last marked CT-e.
TEST_F(CTeManager, MarkingEnablesTheButtonsByTheLastKind)
{
    struct Caso {
        const char* nome;
        const char* especie;
        int fora;
        bool envia, imprime, cancela, termo;
    };
    const Caso casos[] = {
        {"electronic", "CTe", 0, true, true, true, true},
        {"paper", "CT", 0, false, true, false, false},
        {"paper issued outside", "CT", 1, false, true, true, false},
        {"unknown", "XX", 0, false, false, false, true},
    };
    auto f = TelaCTe({{1, 321, kChaveCTe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f->btnTermoCompromisso->Visible(true);
        db_->OnDataSet("Q_CTeSelecionado")
            .Returns({Col("ID_CTE", ftFloat), Col("ESPECIE", ftString, 3), Col("DOCUMENTO_EMITIDO_FORA_SISTEMA", ftInteger)},
                     {{2.0, "CTe", 0}, {1.0, c.especie, c.fora}});
        f->cteMarcado();
        EXPECT_EQ(f->btnEnvia->Enabled(), c.envia);
        EXPECT_EQ(f->btnImprime->Enabled(), c.imprime);
        EXPECT_EQ(f->btnPreview->Enabled(), c.imprime);
        EXPECT_EQ(f->btnCancela->Enabled(), c.cancela);
        EXPECT_EQ(f->btnTermoCompromisso->Visible(), c.termo);
    }
}

// A CT-e's remarks: refused for a selection holding an authorised CT-e; a typed one opens
// the remarks of its 'ct' row, also when an invoice with the same id comes first.
TEST_F(CTeManager, TheRemarksOfATypedCTe)
{
    auto f = TelaCTe({{1, 321, kChaveCTe1, "D"}, {2, 322, kChaveCTe2, "A"}});
    dialogs_.Expect(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
    EXPECT_THROW(f->btnObservacoesViagemClick(nullptr), EAbort);
    db_->OnDataSet("Q_Observacoes").Returns({Col("TIPO", ftString, 3), Col("OBSERVACOES", ftString, 400), Col("ID_NOTA_FISCAL", ftFloat)},
                                            {{"ns", "Nota de mesmo id", 1.0}, {"ct", "Carga frigorificada", 1.0}});
    auto g = TelaCTe({{1, 321, kChaveCTe1, "D"}});
    ModalScript modal;
    modal.On(QStringLiteral("TF_eDocObservacao"), [&g](TForm& form) {
        EXPECT_EQ(static_cast<TF_eDocObservacao&>(form)._tipoObservacao, QStringLiteral("ct"));
        EXPECT_EQ(g->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACOES")).AsString(), QStringLiteral("Carga frigorificada"));
        return mrCancel;
    });
    g->btnObservacoesViagemClick(nullptr);
    const ExecutedStatement* obs = Ultimo("SELECT 'ne' TIPO");
    ASSERT_NE(obs, nullptr);
    EXPECT_EQ(obs->Param("id_nota_fiscal").ToDouble(), 1.0);
}

namespace {

// The letters of the print run: key 6 gives the new letters, key 5 those printed before.
void CartaFreteScript(ScriptedDatabase& db, const std::map<int, ScriptRows>& porChave)
{
    for (const char* q : {"Q_CartaFrete", "Q_CartaFreteImpressa"})
        db.OnDataSet(QString::fromLatin1(q)).Do([porChave](const ExecutedStatement& st) {
            const std::vector<Col> colunas{Col("SEQUENCIAL_CARTA_FRETE", ftFloat), Col("ID_CTE", ftFloat), Col("NUMERO_CARTA_FRETE", ftString, 13),
                                           Col("REGISTRO_CIOT", ftString, 12), Col("NUMERO_DOCUMENTO", ftInteger), Col("SALDO_RECEBER", ftFloat),
                                           Col("MOTORISTA_NOME", ftString, 60)};
            std::vector<Col> todas = colunas;
            AcrescentaColunasImpressaoCartaFrete(todas);
            ScriptRows linhas;
            const auto it = porChave.find(st.Param("CHAVE").ToInt());
            if (it != porChave.end())
                for (std::vector<Variant> l : it->second) {
                    l.resize(todas.size(), Variant(Null));
                    linhas.push_back(l);
                }
            return ScriptAnswer::MakeRows(todas, linhas);
        });
    db.OnDataSet("qryImpressaocartaFrete")
        .Returns({Col("ID_CTE_CARTA_FRETE_EMISSAO", ftFloat), Col("ID_CTE_CARTA_FRETE", ftFloat), Col("USUARIO", ftString, 30), Col("DATA", ftDateTime)},
                 {});
    db.OnContaining("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO").Affects(1);
    db.OnDataSet("Q_RetirarCabecalhoCartaFrete").Returns({Col("X", ftInteger)}, {});
    db.OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {});
    db.SetSequence(QStringLiteral("NORVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"), 500);
}

QStringList PrintingsRecorded(ScriptedDatabase& db)
{
    QStringList r;
    for (const ExecutedStatement* st : db.FindAll(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")))
        r << st->Param("ID_CTE_CARTA_FRETE").ToString() + "/" + st->Param("USUARIO").ToString();
    return r;
}

const QString kChaveCTe3Frete = QStringLiteral("35261211444777000161570010000003231000003236");

} // namespace

// A print run: an unauthorised Normal CT-e is warned about and left out, an authorised
// CT-e's new letter is recorded and printed as a freight letter, a contingency CT-e's
// letter printed before is reprinted as a draft ("Sem Valor") by a user without the
// reprint right, with its CIOT notices, and nothing is recorded for it.
TEST_F(AcoesCTe, FreightLettersNewAndPrintedBefore)
{
    CartaFreteScript(db_.db(), {{6, {{20.0, 2.0, "0010000000322", "", 322, 700.0, "JOSE MOTORISTA"}}},
                                {5, {{30.0, 3.0, "0010000000323", "123456789012", 323, 650.0, "JOAO"}}}});
    db_->OnDataSet("Q_UsuarioSegundaVia").Returns({Col("USUARIO", ftString, 30)}, {});
    auto f = Tela({{1, 321, kChaveCTe1, "D"}, {2, 322, kChaveCTe2, "A"}, {3, 323, kChaveCTe3Frete, "D", 5, 900, "CLIENTE", 0, 1}});
    dialogs_.Expect(QStringLiteral("O CT-e 321 Não esta com situação Autorizada! Por favor Verifique."));
    QStringList mostrados;
    ModalScript modal;
    for (int i = 0; i < 2; ++i)
        modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
            mostrados << TextosDacte(*f->ppCartaFrete);
            return mrOk;
        });
    f->imprimeCartaFrete(false);
    ASSERT_EQ(mostrados.size(), 2) << Log(*f).join("\n").toStdString();
    const QStringList nova = mostrados[0].split('|');
    EXPECT_TRUE(nova.contains("CARTA FRETE")) << mostrados[0].toStdString();
    EXPECT_TRUE(nova.contains("0010000000322"));
    EXPECT_TRUE(mostrados[0].contains("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"));
    EXPECT_TRUE(mostrados[0].contains("NÃO VALE PARA RECEBIMENTO DE FRETE"));
    EXPECT_TRUE(mostrados[0].contains("700,00"));
    EXPECT_FALSE(nova.contains("Sem Valor"));
    EXPECT_FALSE(mostrados[0].contains("0010000000323")) << "a letter printed before is not in the new run";
    const QStringList reimpressa = mostrados[1].split('|');
    EXPECT_TRUE(reimpressa.contains("CONTRATO DE TRANSPORTES")) << mostrados[1].toStdString();
    EXPECT_TRUE(reimpressa.contains("RODOVIÁRIO DE BENS"));
    EXPECT_TRUE(mostrados[1].contains("REGISTRO NO CIOT: 123456789012"));
    EXPECT_EQ(reimpressa.count("Sem Valor"), 3) << "one mark per copy";
    EXPECT_EQ(PrintingsRecorded(db_.db()), (QStringList{"20/" + db_->User()}));
    QStringList chave5, chave6;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN"))) {
        if (st->Param("CHAVE").ToInt() == 5) chave5 << st->Param("DADOS").ToString();
        if (st->Param("CHAVE").ToInt() == 6) chave6 << st->Param("DADOS").ToString();
    }
    EXPECT_EQ(chave6, QStringList{"2"});
    EXPECT_EQ(chave5, QStringList{"3"});
    EXPECT_TRUE(f->btnImprime->Enabled());
    EXPECT_FALSE(f->pplblSemValor1->Enabled) << "the marks belong to that reprint only";
}

// The reprint right: the question names the letters, its box starts ticked; Yes with
// the box ticked prints a draft and records nothing, Yes with it cleared records one
// printing per letter and prints without marks, No prints nothing.
TEST_F(AcoesCTe, TheReprintRule)
{
    struct Caso {
        int resposta;
        bool rascunho;
        int impressoes;
        int mostrados;
    };
    CartaFreteScript(db_.db(), {{5, {{30.0, 3.0, "0010000000323", "", 323, 650.0, "JOAO"}, {31.0, 4.0, "0010000000324", "", 324, 10.0, "JOAO"}}}});
    db_->OnDataSet("Q_UsuarioSegundaVia").Returns({Col("USUARIO", ftString, 30)}, {{db_->User()}});
    for (const Caso& c : {Caso{mrYes, true, 0, 1}, Caso{mrYes, false, 2, 1}, Caso{mrNo, true, 0, 0}}) {
        const int antes = PrintingsRecorded(db_.db()).size();
        auto f = Tela({{3, 323, kChaveCTe3Frete, "A", 1, 900, "CLIENTE", 0, 1}, {4, 324, kChaveCTe2, "A", 1, 900, "CLIENTE", 0, 1}});
        dialogs_.ExpectWithCheckBox(QStringLiteral("Carta Frete  Nº [10000000323, 10000000324] já impressa.\r\nDeseja reimprimir?"), c.resposta,
                                    c.rascunho);
        QStringList mostrados;
        ModalScript modal;
        if (c.mostrados)
            modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
                mostrados << TextosDacte(*f->ppCartaFrete);
                return mrOk;
            });
        f->imprimeCartaFrete(false);
        ASSERT_EQ(mostrados.size(), c.mostrados);
        EXPECT_EQ(PrintingsRecorded(db_.db()).size() - antes, c.impressoes);
        if (c.mostrados) EXPECT_EQ(mostrados[0].split('|').count("Sem Valor"), c.rascunho ? 6 : 0) << "three marks on each of two pages";
        const auto& chamadas = dialogs_.Calls();
        ASSERT_FALSE(chamadas.empty());
        EXPECT_EQ(chamadas.back().checkBox, QStringLiteral("Modo Rascunho."));
        EXPECT_TRUE(chamadas.back().checkedShown);
        EXPECT_EQ(chamadas.back().checkBoxBounds, QRect(8, 100, 300, 17));
    }
}

// The incoming invoices: each new letter's once (also when it comes in a row per driver),
// a printed letter's only when no incoming invoice carries it yet; before any print run
// nothing is generated; a printing is recorded once per letter.
TEST_F(AcoesCTe, IncomingInvoicesOfTheFreightLetters)
{
    auto f = Tela({{2, 322, kChaveCTe2, "A"}});
    db_->OnContaining("gerar_nota_entrada_carta_frete").Affects(1);
    f->geraNotaEntradaCartaFrete();
    EXPECT_TRUE(db_->FindAll(QStringLiteral("gerar_nota_entrada_carta_frete")).empty());
    CartaFreteScript(db_.db(), {{6, {{20.0, 2.0, "0010000000322", "", 322, 700.0, "A"}, {20.0, 2.0, "0010000000322", "", 322, 700.0, "A2"}}},
                                {5, {{30.0, 3.0, "0010000000323", "", 323, 650.0, "B"}, {31.0, 4.0, "0010000000324", "", 324, 10.0, "C"}}}});
    db_->OnDataSet("Q_UsuarioSegundaVia").Returns({Col("USUARIO", ftString, 30)}, {});
    db_->OnContaining("FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE").Do([](const ExecutedStatement& st) {
        ScriptRows r;
        if (st.Param("1").ToString() == "30") r = {{9001.0}};
        return ScriptAnswer::MakeRows({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat)}, r);
    });
    auto g = Tela({{2, 322, kChaveCTe2, "A"}, {3, 323, kChaveCTe3Frete, "A", 1, 900, "CLIENTE", 0, 1}});
    ModalScript modal;
    for (int i = 0; i < 2; ++i) modal.On(QStringLiteral("TF_Preview"), [](TForm&) { return mrOk; });
    g->imprimeCartaFrete(false);
    g->geraNotaEntradaCartaFrete();
    QStringList geradas;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("gerar_nota_entrada_carta_frete"))) geradas << st->Param("id_cte").ToString();
    EXPECT_EQ(geradas, (QStringList{"2", "4"}));
    EXPECT_EQ(PrintingsRecorded(db_.db()), (QStringList{"20/" + db_->User()}));
}

// Undoing the billing of a trip's CT-e: a CT-e that is not typed refuses the selection
// and nothing is undone; the ticked typed CT-e is undone through the trip's routine
// (the screen did not come from a load list) and committed.
TEST_F(AcoesCTe, UndoingTheBillingOfATripsCTe)
{
    db_->OnContaining("nvl(cte_permitir_faturar,1)").Returns({Col("CTE_PERMITIR_FATURAR", ftInteger)}, {{1}});
    db_->OnContaining("pkg_cte.DESFATURAR_CTE").Affects(1);
    db_->OnDataSet("Q_Viagem").Returns({Col("SEL", ftInteger), Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1),
                                        Col("CHAVE_ACESSO", ftString, 44), Col("ID_CTE_VIAGEM", ftFloat), Col("CODIGO_EMPRESA", ftInteger)},
                                       {{1, 1.0, 321, "D", kChaveCTe1, 77.0, 1}, {0, 2.0, 322, "A", kChaveCTe2, 77.0, 1}});
    auto naViagem = [](TF_eDoc& f) {
        f.Q_Viagem->Open();
        f.TabSheetViagem->TabVisible(true);
        f.PageControl1->ActivePage(f.TabSheetViagem);
    };
    {
        auto f = Tela({{2, 322, kChaveCTe2, "A"}});
        naViagem(*f);
        dialogs_.Expect(QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));
        EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
        EXPECT_TRUE(db_->FindAll(QStringLiteral("DESFATURAR_CTE")).empty());
    }
    auto f = Tela({{1, 321, kChaveCTe1, "D"}});
    naViagem(*f);
    dialogs_.Expect(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    dialogs_.Expect(QStringLiteral("Processamento Concluído!"));
    f->btnDesfazerFaturamentoCTeClick(nullptr);
    const auto desfeitos = db_->FindAll(QStringLiteral("DESFATURAR_CTE"));
    ASSERT_EQ(desfeitos.size(), 1u);
    EXPECT_FALSE(desfeitos[0]->SQL.contains("ROMANEIO"));
    EXPECT_EQ(desfeitos[0]->Param("id_cte_viagem").ToDouble(), 77.0);
    EXPECT_EQ(desfeitos[0]->Param("id_cte").ToDouble(), 1.0);
    EXPECT_TRUE(desfeitos[0]->Committed());
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// The retained ICMS-ST control rows are those of the load list's current invoice.
TEST_F(AcoesCTe, TheControlRowsFollowTheLoadListsCurrentInvoice)
{
    db_->OnDataSet("Q_Romaneio").Returns({Col("SEQUENCIAL_ROMANEIO", ftInteger), Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)}, {{10, 555.0}, {10, 556.0}});
    db_->OnDataSet("Q_VerificaControle").Do([](const ExecutedStatement& st) {
        ScriptRows r;
        if (st.Param("P_NOTA_SAIDA").ToDouble() == 556) r = {{1.0}};
        return ScriptAnswer::MakeRows({Col("ID_CONTROLE_ICMSST_RETIDO", ftFloat)}, r);
    });
    db_->OnDataSet("Q_VerificaFat_NFe_CTe").Returns({Col("ID_CTE_VIAGEM", ftFloat)}, {});
    db_->OnDataSet("Q_MDFeRomaneioViagem").Returns({Col("ID_MDFE", ftFloat)}, {});
    auto f = Tela({{1, 321, kChaveCTe1, "D"}});
    f->Q_Romaneio->Open();
    f->Q_VerificaControle->Open();
    EXPECT_TRUE(f->Q_VerificaControle->IsEmpty());
    f->Q_VerificaControle->Close();
    f->Q_Romaneio->Next();
    f->Q_VerificaControle->Open();
    EXPECT_EQ(f->Q_VerificaControle->RecordCount(), 1);
}

// The fuelling orders of the selected CT-e's trips: none is a warning and no preview;
// otherwise the preview lists them with the screen locked while it is open.
TEST_F(AcoesCTe, TheFuellingOrdersOfTheTrips)
{
    db_->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {});
    ScriptRows ordens;
    db_->OnDataSet("Q_CTE_Viagem_Abastecimento").Do([&ordens](const ExecutedStatement&) {
        std::vector<Col> colunas{Col("CODIGO_ORDEM_ABASTECIMENTO", ftInteger), Col("FORNECEDOR_NOME", ftString, 60), Col("VALOR_TOTAL", ftFloat),
                                 Col("PAG_PAR_IMPAR", ftInteger)};
        for (const char* c : {"NUMERO_DOCUMENTO", "VEICULO", "PLACA", "MOTORISTA", "QUANTIDADE_ABASTECIMENTO",
                              "MATERIAL_COMBUSTIVEL", "MOTORISTA_CPF", "GERENTE", "DATA_HORA", "EMITENTE_NOME", "EMITENTE_CNPJ", "EMITENTE_IE",
                              "EMITENTE_ENDERECO", "EMITENTE_NUMERO", "EMITENTE_CIDADE", "EMITENTE_UF", "EMITENTE_TELEFONE"})
            colunas.push_back(Col(c, ftString, 30));
        ScriptRows linhas;
        for (std::vector<Variant> l : ordens) {
            l.resize(colunas.size(), Variant(Null));
            linhas.push_back(l);
        }
        return ScriptAnswer::MakeRows(colunas, linhas);
    });
    auto f = Tela({{1, 321, kChaveCTe1, "A"}});
    dialogs_.Expect(QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
    f->previewAbastecimentoViagem(false);
    const Variant n(Null);
    ordens = {{10, "POSTO A", 500.0, 1, n, n, n, n, n, "COMPLETAR O TANQUE", "OLEO DIESEL S10", n, "MARIA GERENTE"},
              {12, "POSTO B", 250.5, 0, n, n, n, n, n, "150 LITROS"}};
    QString texto;
    bool travada = false;
    ModalScript modal;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        texto = TextosDacte(*f->ppRViagemAbastecimento);
        travada = !f->Enabled();
        return mrOk;
    });
    f->previewAbastecimentoViagem(false);
    EXPECT_TRUE(texto.contains("POSTO A") && texto.contains("POSTO B")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("250,50"));
    for (const char* t : {"COMPLETAR O TANQUE", "150 LITROS", "OLEO DIESEL S10", "MARIA GERENTE"}) EXPECT_TRUE(texto.contains(t)) << t;
    EXPECT_TRUE(travada);
    EXPECT_TRUE(f->Enabled());
    QStringList chave5;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
        if (st->Param("CHAVE").ToInt() == 5) chave5 << st->Param("DADOS").ToString();
    EXPECT_EQ(chave5, (QStringList{"1", "1"}));
}

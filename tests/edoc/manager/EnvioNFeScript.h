#pragma once
// What the NF-e sending tests share: the scripted database with the screen's settings,
// tag queries and situation steps, and a loopback fake manager that answers only the
// NF-e paths and query strings it was given, with the screen's cookie (404 otherwise).
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/HttpTestServer.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <gtest/gtest.h>
#include <map>

namespace envio_nfe_teste {

inline const QString kChaveA = QStringLiteral("35260312345678000199550010000015011000015013");
inline const QString kChaveB = QStringLiteral("35260312345678000199550010000015021000015024");
inline const QString kChaveEpec = QStringLiteral("35260312345678000199550010000015034000015035");  // 4 at position 35
inline const QByteArray kCookieEnvio = "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s3nha;";
inline const QString kCamposLote = QStringLiteral(
    "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");
inline const QString kCamposChave = QStringLiteral(
    "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=");

// One reply line of the manager: protocol|key|code|reason|word|...|number|series|...
inline QString LinhaManager(const QString& chave, const QString& palavra, const QString& motivo, const QString& xml = QString())
{
    QString l = QStringLiteral("135260000099999|") + chave + QStringLiteral("|100|") + motivo + QStringLiteral("|") + palavra
                + QStringLiteral("|0||17/12/2026 10:00:00|17/12/2026 09:58:12|") + chave.mid(25, 9).remove(QRegularExpression("^0+"))
                + QStringLiteral("|1|135260000088888");
    if (!xml.isEmpty()) l += QStringLiteral("|xmldest: ") + xml;
    return l;
}

// The lines of the TX2 text a POST carried in its "arquivo" field.
inline QStringList LinhasArquivo(const QByteArray& corpo)
{
    for (const QByteArray& campo : corpo.split('&'))
        if (campo.startsWith("arquivo=")) {
            QByteArray v = campo.mid(8);
            v.replace('+', ' ');
            return QUrl::fromPercentEncoding(v).split(QStringLiteral("\r\n"));
        }
    return {};
}

inline QString CampoPost(const QByteArray& corpo, const QByteArray& nome)
{
    for (const QByteArray& campo : corpo.split('&'))
        if (campo.startsWith(nome + "=")) {
            QByteArray v = campo.mid(nome.size() + 1);
            v.replace('+', ' ');
            return QUrl::fromPercentEncoding(v);
        }
    return QString();
}

// A field of a request whose field list went as one encoded block (the e-mail requests):
// the body decoded at once, then its "name=value" lines.
inline QString CampoBlocoPost(const QByteArray& corpo, const QString& nome)
{
    QByteArray b = corpo;
    b.replace('+', ' ');
    for (const QString& linha : QUrl::fromPercentEncoding(b).split(QStringLiteral("\r\n")))
        if (linha.startsWith(nome + QLatin1Char('='))) return linha.mid(nome.size() + 1);
    return QString();
}

// The fake manager: answers per method and exact target; everything else is a 404.
// The screen loads the user's printer preference when it shows and saves it when it
// closes: the user (entity 1) has no row yet, and the row closing creates is accepted.
inline void ScriptPreferenciaImpressaoVazia(ScriptedDatabase& db)
{
    db.SetSequence(QStringLiteral("NORVA.SQ_USUARIO_PREFERENCIAS"), 1);
    db.OnDataSet("Q_EntidadeUsuarioEdoc").Returns({Col("ID_ENTIDADE", ftFloat)}, {{1.0}});
    db.OnDataSet("Q_UsuarioPreferencias").Do([](const ExecutedStatement& s) {
        if (!s.IsQuery) return ScriptAnswer::MakeAffected(1);
        return ScriptAnswer::MakeRows({Col("ID_USUARIO_PREFERENCIAS", ftFloat), Col("UTILIZA_IMPRESSAO_EDOC", ftInteger),
                       Col("IMPRESSORA", ftString, 200), Col("ID_ENTIDADE", ftFloat)},
                      {});
    });
}

class FakeManagerNFe {
public:
    FakeManagerNFe()
    {
        EXPECT_TRUE(server.Listen());
        server.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            auto it = respostas.find({r.method, r.target});
            if (r.Header("cookie") != cookie || it == respostas.end() || it->second.empty()) {
                resp.status = 404;
                resp.reason = "Not Found";
                return resp;
            }
            std::pair<int, QByteArray> a = it->second.front();
            if (it->second.size() > 1) it->second.erase(it->second.begin());
            resp.status = a.first;
            if (a.first >= 400) resp.reason = "Error";
            resp.body = a.second;
            return resp;
        };
        Padrao();
    }
    // Back to the answers every test starts with, no request recorded.
    void Reinicia()
    {
        respostas.clear();
        server.Requests.clear();
        Padrao();
    }
    void Padrao()
    {
        Responde("GET", "/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=Normal\r\nNumeroAutomatico=0\r\n");
        Responde("POST", "/ManagerAPIWeb/nfe/envia", "OK");
        Responde("POST", "/ManagerAPIWeb/nfe/descarta", "OK");
    }
    // Successive calls of one target get the answers in order; the last one stays.
    void Responde(const QByteArray& metodo, const QString& alvo, const QString& corpo, int status = 200)
    {
        respostas[{metodo, alvo.toUtf8()}].push_back({status, corpo.toUtf8()});
    }
    void Substitui(const QByteArray& metodo, const QString& alvo, const QString& corpo, int status = 200)
    {
        respostas[{metodo, alvo.toUtf8()}] = {{status, corpo.toUtf8()}};
    }
    QList<HttpTestRequest> Pedidos(const QByteArray& metodo, const QByteArray& prefixo) const
    {
        QList<HttpTestRequest> r;
        for (const HttpTestRequest& p : server.Requests)
            if (p.method == metodo && p.target.startsWith(prefixo)) r << p;
        return r;
    }
    HttpTestServer server;
    QByteArray cookie = kCookieEnvio;
    std::map<std::pair<QByteArray, QByteArray>, std::vector<std::pair<int, QByteArray>>> respostas;
};

// The columns of the NFC-e parameters (Q_Parametros_NFCe_DBE) and the test store's row:
// its manager at `porta`, printing as `forma`.
inline std::vector<Col> ColunasParametrosNFCe()
{
    return {Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
            Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
            Col("CNPJ", ftString, 14), Col("FORMA_IMPRESSAO", ftString, 1), Col("NFCE_IMPRESSORA", ftString, 60),
            Col("VERSAO_XML_NFCE", ftString, 10), Col("VERSAO_XML", ftString, 10), Col("EDOC_MOTIVOS_CONTINGENCIA", ftString, 200)};
}
inline ScriptRows ParametrosNFCeDaLoja(int porta, const QString& forma)
{
    return {{"127.0.0.1", QString::number(porta), "LOJA", "pdv", "s3&nha;", "|", "12345678000199", forma, "Caixa 1", "4.00", "4.00",
             "Sem internet; ;Queda de energia"}};
}

// The coupon's situation follows the writes (each "SET SITUACAO = 'X'"), as the screens
// read it again.
inline void SituacaoDoCupomSegueAsEscritas(ScopedScriptedDatabase& db, QString& situacao)
{
    for (const char* letra : {"P", "A", "D", "G", "C", "B"})
        db->OnContaining(QStringLiteral("SET SITUACAO = '%1'").arg(QLatin1String(letra))).Affects(1).OnCall([&situacao, letra](const ExecutedStatement&) {
            situacao = QString::fromLatin1(letra);
        });
}

// The coupon's tag queries of the TX2 text, each with one field, the queries the text
// reads besides, and the manager's configuration, send and status: a send that reaches
// the manager.
inline void ScriptTextoCupom(ScopedScriptedDatabase& db, FakeManagerNFe& manager)
{
    db->SetSequence("NORVA_PDV.SQ_NUMERO_LOTE_NFCE", 40);
    for (const char* q : {"Q_TagsNFCe", "Q_TagsNFCe_Soma_Totais", "Q_TagsNFCeItem", "Q_ParteNFCe", "Q_Parte_YB"})
        db->OnDataSet(QString::fromLatin1(q)).Returns({Col("campo", ftString, 10), Col("ID_CUPOM", ftFloat)}, {{"x", 77.0}});
    db->OnContaining("FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("CODIGO", ftString, 2)}, {{1, "65"}});
    db->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2020, 6, 1))}});
    db->OnContaining("SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM").Returns({Col("VALOR", ftString, 10)}, {});
    db->OnContaining("FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE").Returns({Col("VALOR", ftString, 10)}, {});
    db->OnContaining("SELECT EMAIL FROM NORVA_PDV.CUPOM").Returns({Col("EMAIL", ftString, 10)}, {{Variant(Null)}});
    manager.Responde("GET", "/ManagerAPIWeb/nfce/modo?GetConfig=1", "NumeroAutomatico=0");
    manager.Responde("POST", "/ManagerAPIWeb/nfce/envia", "OK");
    manager.Responde("GET", "/ManagerAPIWeb/nfce/status", "AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=...");
}

// A selected invoice as the selection query delivers it.
struct NotaSelecionada {
    double id;
    QString chave;
    QString situacao = QStringLiteral("D");
    int forma = 1;
    int tipo = 1;
};

class EnvioNFeTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        inicio_ = db_->Executed().size();
        db_->SetSequence(QStringLiteral("NORVA_NFE.SQ_NUMERO_LOTE"), 700);
        db_->OnContaining("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA").Returns({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{1058}});
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
                      Col("CNPJ", ftString, 14), Col("IDENTIFICACAO_AMBIENTE_NFE", ftInteger),
                      Col("ENVIA_HASH_RESP_TECNICO", ftInteger), Col("ID_CSRT_RESP_TECNICO", ftInteger)},
                     {{"127.0.0.1", QString::number(manager_.server.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199", 2,
                       enviaHash_, 1}});
        db_->OnContaining("NORVA_NFE.DESCRICAO_SITUACAO(:SITUACAO)").Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 100)}, {{"Desc " + st.Param("SITUACAO").ToString()}});
        });
        // The situation steps and the stored texts.
        for (const char* passo : {"SET SITUACAO = 'P'", "SET SITUACAO = 'A'", "SET SITUACAO = 'D'", "SET SITUACAO = 'C'",
                                  "DENEGAR_NFE_FACADE", "VALIDAREGRATRANSPORTADORA", "SETARFORMAEMISSAO", "SET ARQUIVO_TX2",
                                  "SET ARQUIVO_NFE"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
        db_->OnContaining("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL").Do([this](const ExecutedStatement& st) {
            for (const NotaSelecionada& n : notas_)
                if (n.id == st.Param("ID").ToDouble())
                    return ScriptAnswer::MakeRows({Col("NUMERO_DOCUMENTO", ftInteger), Col("SERIE", ftInteger), Col("CHAVE_ACESSO", ftString, 44)},
                                                  {{int(n.id), 1, n.chave}});
            return ScriptAnswer::MakeRows({Col("NUMERO_DOCUMENTO", ftInteger)}, {});
        });
        db_->OnContaining("NVL(NF.SITUACAO, ' ') <> :SITUACAO").Do([this](const ExecutedStatement& st) {
            int n = 0;
            for (const NotaSelecionada& x : notas_) n += x.situacao != st.Param("SITUACAO").ToString();
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{n}});
        });
        // Recording a cancellation reads the invoice and runs the database routine again.
        db_->OnDataSet("Q_cancelamento").Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("data_cancelamento_nfe", ftDateTime)},
                                                 {{10.0, Variant(EncodeDate(2026, 12, 17))}});
        db_->OnContaining("PKG_NOTA_FISCAL.CANCELAR_NFE").Affects(1);
        ScriptTX2Minimo();
        ScriptPreferenciaVazia();
    }

    // The screen loads the user's printer preference when it shows and saves it when it
    // closes: by default the user (entity 1) has no row yet, and the row closing creates
    // is accepted.
    void ScriptPreferenciaVazia() { ScriptPreferenciaImpressaoVazia(db_.db()); }

    // Every tag query of the text answers nothing but the header's key and number, so
    // that each invoice gives a small text.
    void ScriptTX2Minimo()
    {
        for (const char* q : {"Q_TagsNFeRefComplementoEntrada", "Q_nfRef_Exportacao_indireta", "Q_TagsNFeRefDevolucao",
                              "Q_TagsNFeRefEntradaDocumentos", "Q_TagsNFeRefSaidaDocumentos", "Q_TagsNFeRefECF", "Q_TagsNFeRefCupom",
                              "Q_TagsNFeRefNotasProdutor", "Q_TagsNFeRefDevolucaoExportIndireta", "Q_TagsNFeFatura",
                              "Q_TagsNFeDuplicatas", "Q_TagsNFeExportacao", "Q_ObsCont", "Q_TagsNFeAutorizaXML", "Q_TagsNFeItem",
                              "Q_TagsNFeItemDI", "Q_TagsNFeItemDIAdicoes", "Q_TagsNFeItemCredPresumido", "Q_TagsNFeItemExportacao",
                              "Q_DetExportIndireta", "Q_TagsNFeItemIndicadorOrigemCombustivel", "Q_TagsNFePagamentoCartao",
                              "Q_ParteNFe", "Q_Parte_YB"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("campo", ftString, 10), Col("id", ftFloat)}, {});
        // No invoice of these lots is paid by card.
        db_->OnDataSet("Q_VendasCartao").Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("DOCUMENTO", ftString, 20)}, {});
        // Nor has a boleto title: the boletos after the send find nothing to issue.
        db_->OnDataSet("Q_NotaSaidaPlugBoleto").Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)}, {});
        db_->OnDataSet("Q_NotasPlugBoleto").Returns({Col("id_nota_fiscal", ftFloat), Col("sequencial_nota_saida", ftFloat)}, {});
        db_->OnDataSet("Q_PlugBoleto").Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("SEQ_CONTA_CORRENTE_DEFAULT", ftFloat)}, {});
        db_->OnDataSet("Q_Documentos_Financeiros")
            .Returns({Col("codigo_empresa", ftFloat), Col("duplicata", ftString, 1), Col("sequencial_nota_saida", ftFloat)}, {});
        // Nor does any go through Supplier Pay: the resolve's cancellation step finds nothing to cancel.
        db_->OnDataSet("Q_SupplierNotaCancelamento").Returns({Col("ID_NOTA_FISCAL", ftFloat)}, {});
        db_->OnDataSet("Q_buscaDrawBack").Returns({Col("NUMERO_DRAWNBACK", ftString, 20), Col("id_item_nota", ftFloat)}, {});
        for (const char* q : {"Q_existeCST900", "Q_ExisteCST51", "Q_ExisteCSTMonofasica"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("existe", ftInteger)}, {{Variant(Null)}});
        db_->OnDataSet("Q_TagsNFe").Do([this](const ExecutedStatement& st) {
            for (const NotaSelecionada& n : notas_)
                if (n.id == st.Param("id_nota").ToDouble())
                    return ScriptAnswer::MakeRows({Col("ID_A03", ftString, 47), Col("tpNF_B11", ftInteger), Col("serie_B07", ftInteger),
                                                   Col("nNF_B08", ftInteger), Col("id_nota", ftFloat)},
                                                  {{QStringLiteral("NFe") + n.chave, n.tipo, 1, int(n.id), n.id}});
            return ScriptAnswer::MakeRows({Col("ID_A03", ftString, 47)}, {});
        });
        db_->OnContaining("FROM NORVA.USUARIO_PREFERENCIAS").Returns({Col("UTILIZA_IMPRESSAO_EDOC", ftInteger), Col("IMPRESSORA", ftString, 60)}, {});
        db_->OnContaining("NAO_ENVIAR_TRANSP_OP_INTERMUN").Returns({Col("NAO_ENVIA", ftInteger)}, {});
        db_->OnContaining("SELECT NVL(M.CODIGO,'55') CODIGO").Returns({Col("CODIGO", ftString, 2)}, {{"55"}});
        db_->OnContaining("SELECT CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE").Returns({Col("CODIGO_EMPRESA", ftInteger)}, {{1}});
        db_->OnContaining("SELECT TIPO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL").Returns({Col("TIPO_DOCUMENTO", ftInteger)}, {{1}});
        db_->OnContaining("FROM NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_NFE.NOTA_FISCAL NF").Returns({Col("VALOR", ftString, 20)}, {});
        db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)},
                                                                        {{Variant(EncodeDate(2020, 6, 1))}});
        db_->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF").Returns({Col("EMAIL", ftString, 200)}, {});
        db_->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T").Returns({Col("EMAIL", ftString, 200)}, {});
    }

    // The screen with its settings read and the selection open over `notas`.
    std::unique_ptr<TF_eDoc> Tela(std::vector<NotaSelecionada> notas)
    {
        notas_ = std::move(notas);
        ScriptRows linhas;
        for (const NotaSelecionada& n : notas_)
            linhas.push_back({n.id, 1, 1, int(n.id), n.situacao, n.chave, n.forma, n.tipo});
        db_->OnDataSet("Q_NFeSelecionada")
            .Returns({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftInteger), Col("serie", ftInteger),
                      Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                      Col("forma_emissao", ftInteger), Col("tipo_documento", ftInteger)},
                     linhas);
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->setarParametrosEDoc();
        f->Q_NFeSelecionada->Open();
        return f;
    }

    // The steps the database saw for one invoice, in order.
    QStringList Passos(double id)
    {
        QStringList r;
        for (const ExecutedStatement& st : db_->Executed()) {
            if (size_t(st.Index) < inicio_) continue;
            const QString n = st.Normalized.toLower();
            auto de = [&](const char* p) { return st.HasParam(QString::fromLatin1(p)) && st.Param(QString::fromLatin1(p)).ToDouble() == id; };
            if (n.contains("set situacao = 'p'") && de("id_nota")) r << "P";
            else if (n.contains("set situacao = 'a'") && de("id_nota")) r << "A";
            else if (n.contains("set situacao = 'd'") && de("id_nota")) r << "D";
            else if (n.contains("set situacao = 'c'") && de("id_nota")) r << "C";
            else if (n.contains("denegar_nfe_facade") && de("id_nota")) r << "G";
            else if (n.contains("validaregratransportadora") && de("id_nota")) r << "regra";
            else if (n.contains("setarformaemissao") && de("p_id_nota")) r << "forma=" + st.Param("p_forma_emissao").ToString();
            else if (n.contains("set arquivo_nfe") && de("id_nota")) r << "xml";
        }
        return r;
    }
    // The last statement of this case holding the fragment (case ignored), or null.
    const ExecutedStatement* Ultimo(const QString& fragmento)
    {
        const ExecutedStatement* achado = nullptr;
        for (const ExecutedStatement& st : db_->Executed())
            if (size_t(st.Index) >= inicio_ && st.Normalized.toLower().contains(fragmento.toLower())) achado = &st;
        return achado;
    }
    QStringList Log(const TF_eDoc& f) const
    {
        QStringList l;
        for (int i = 0; i < f.RichProgresso->Lines().Count(); ++i) l << f.RichProgresso->Lines().Strings(i);
        return l;
    }

    size_t inicio_ = 0;
    Variant enviaHash_ = 0;
    FakeManagerNFe manager_;
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modal_;
    std::vector<NotaSelecionada> notas_;
};

} // namespace envio_nfe_teste

// The native screen's NF-e paths through the production component and a SEFAZ
// stand-in: the send of a batch with its receipt, a duplicate refused, an unreachable
// server and the resolve that follows, the cancellation and the voiding, each checked
// by what the database stores.
#include "EnvioNativoTeste.h"
#include "tests/platform/edoc/SefazNFeTeste.h"
#include "tests/platform/edoc/Tx2NFeExemplo.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/ExceptionText.h"

namespace {

const QString kReciboTela = QStringLiteral("351000000004242");

// The example's TX2 lines as the rows of the screen's tag queries: one group's fields
// (between two control lines) as columns, the key column last.
struct TGruposTx2Tela {
    // Pairs are kept in line order instead of in a map, because LinhasTx2Tela matches values to
    // columns by position.
    std::vector<std::pair<QString, QString>> cabeca;
    // Each inner vector is one opened group. SetUp reads the first cobranca group as the invoice
    // and the ones after it as its instalments, so their order matters.
    std::vector<std::vector<std::pair<QString, QString>>> cobranca, itens, pagamento;
};

// Makes one pass over the lines with a pointer to the group being filled. A control line moves the
// pointer and stores nothing; a field line is appended to the group it points to. For example, a
// field after INCLUIRITEM lands in the newest item, and a field after that item's closing line
// goes back to the header.
TGruposTx2Tela GruposTx2Tela(const TExemploTx2NFe& exemplo)
{
    TGruposTx2Tela g;
    // Points into vectors that grow, so a new group could move the old ones. That does no harm
    // here, because the line that adds a group also repoints this to the new element.
    std::vector<std::pair<QString, QString>>* atual = &g.cabeca;
    for (const QString& l : exemplo.Linhas()) {
        // These two are matched whole and before the prefix test on SALVAR below, so they leave
        // the current group as it is, while a longer SALVAR line returns to the header.
        if (l == QLatin1String("INCLUIR") || l == QLatin1String("SALVAR")) continue;
        // The mail, attachment and printer lines share the branch of the closing lines, so their
        // text is dropped and never becomes a column. A field line is split at its first equals
        // sign only: "a=b=c" gives the name "a" and the value "b=c".
        if (l == QLatin1String("INCLUIRCOBRANCA")) atual = &g.cobranca.emplace_back();
        else if (l == QLatin1String("INCLUIRITEM")) atual = &g.itens.emplace_back();
        else if (l == QLatin1String("INCLUIRPARTE=YA")) atual = &g.pagamento.emplace_back();
        else if (l.startsWith(QLatin1String("SALVAR")) || l.startsWith(QLatin1String("Email")) || l.startsWith(QLatin1String("Assunto")) ||
                 l.startsWith(QLatin1String("Texto")) || l.startsWith(QLatin1String("AnexaPDF")) || l.startsWith(QLatin1String("impressora")))
            atual = &g.cabeca;
        else atual->emplace_back(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
    }
    return g;
}

// Turns groups into one query answer, one row per group. The key column counts up from id, so
// three items starting at 9001 get the keys 9001, 9002 and 9003.
ScriptAnswer LinhasTx2Tela(const std::vector<std::vector<std::pair<QString, QString>>>& grupos, const char* chave, double id)
{
    std::vector<Col> colunas;
    // The first group alone names the columns, so there must be at least one group, and the others
    // must hold the same fields in the same order. A group with a missing field would shift its
    // later values under the wrong names.
    for (const auto& [nome, valor] : grupos.front()) colunas.emplace_back(nome, ftString, 200);
    colunas.emplace_back(QString::fromLatin1(chave), ftFloat);
    ScriptRows linhas;
    for (size_t i = 0; i < grupos.size(); ++i) {
        std::vector<Variant> linha;
        for (const auto& [nome, valor] : grupos[i]) linha.emplace_back(valor);
        linha.emplace_back(id + double(i));
        linhas.push_back(linha);
    }
    return ScriptAnswer::MakeRows(colunas, linhas);
}

class TelaNFeProducao : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before going on with a half-built fixture.
        if (HasFatalFailure()) return;
        if (!sefazReal_.ErroPreparo().isEmpty()) GTEST_SKIP() << sefazReal_.ErroPreparo().toStdString();
        // Read here and not in a constructor, so that a derived fixture can change exemplo_ first.
        // The server's protocols and the scripted rows then carry this same key.
        chave_ = exemplo_.Chave();
        const TGruposTx2Tela g = GruposTx2Tela(exemplo_);
        // The lambdas hold their own copy of g, since the local is gone by the time the screen
        // runs its queries.
        db_->OnDataSet(QStringLiteral("Q_TagsNFe")).Do([g](const ExecutedStatement&) { return LinhasTx2Tela({g.cabeca}, "id_nota", 7001); });
        db_->OnDataSet(QStringLiteral("Q_TagsNFeItem")).Do([g](const ExecutedStatement&) { return LinhasTx2Tela(g.itens, "id_item_nota", 9001); });
        db_->OnDataSet(QStringLiteral("Q_TagsNFeFatura")).Do([g](const ExecutedStatement&) { return LinhasTx2Tela({g.cobranca[0]}, "chave", 1); });
        // Everything after the first billing group. The example must therefore have at least two
        // of them, because LinhasTx2Tela reads the first element of what it is given.
        db_->OnDataSet(QStringLiteral("Q_TagsNFeDuplicatas"))
            .Do([g](const ExecutedStatement&) { return LinhasTx2Tela({g.cobranca.begin() + 1, g.cobranca.end()}, "chave", 1); });
        db_->OnDataSet(QStringLiteral("Q_ParteNFe")).Do([g](const ExecutedStatement&) { return LinhasTx2Tela(g.pagamento, "CHAVE", 1); });
        db_->OnContaining(QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL"))
            .Returns({Col("NUMERO_DOCUMENTO", ftFloat), Col("SERIE", ftFloat), Col("CHAVE_ACESSO", ftString, 44)}, {{1001.0, 1.0, chave_}});
    }

    // The screen with its NF-e component on the production path and the stand-in.
    std::unique_ptr<TF_eDoc_Nativo> TelaProducao()
    {
        auto f = TelaEnvio();
        sefazReal_.Configura(*f->spdNFe);
        f->FNumeroTentativas = 1;
        return f;
    }

    // The protocol number is the same whatever the status, so tests that expect an authorisation
    // look for 135260000054321 in the stored parameters.
    TProtocoloSefaz Protocolo(const QString& cStat, const QString& xMotivo) const
    {
        TProtocoloSefaz p;
        p.chave = chave_;
        p.cStat = cStat;
        p.xMotivo = xMotivo;
        p.nProt = QStringLiteral("135260000054321");
        return p;
    }

    QString Problemas() const { return sefazReal_.Problemas().join(QLatin1Char('\n')); }

    TExemploTx2NFe exemplo_;
    TSefazNFeTeste sefazReal_;
    // Being a member, it is in force before SetUp and stays so until the fixture is destroyed. As
    // the last one declared, it is destroyed before the other members of this class.
    ScopedImplementacaoEdoc producao_{ImplementacaoEdocProducao()};
};

} // namespace

TEST_F(TelaNFeProducao, OEnvioDaTelaAutorizaEGuardaONfeProc)
{
    // The batch is answered with a receipt only; the result of the note comes from the second
    // request, which asks for that receipt.
    sefazReal_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboTela));
    sefazReal_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboTela, {Protocolo("100", "Autorizado o uso da NF-e")}));
    auto f = TelaProducao();
    TRetornoManager r;
    f->enviarLoteNFe(Selecao(*f), r);
    EXPECT_TRUE(sefazReal_.Problemas().isEmpty()) << Problemas().toStdString();
    // One request for the batch and at least one for the receipt. It is an ASSERT because the next
    // check indexes the list.
    ASSERT_GE(sefazReal_.Requisicoes().size(), 2u) << Log(*f).toStdString();
    // What the screen wrote went out as the signed note.
    EXPECT_TRUE(sefazReal_.Requisicoes()[0].mensagem.contains(QStringLiteral("<xNome>CLIENTE DE TESTE LTDA</xNome>")));
    // "P" must be stored before "A": the note is marked as in process first, so an interrupted
    // send leaves a trace that the resolve can pick up.
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "A"})) << Log(*f).toStdString();
    const ExecutedStatement* autorizada = db_->Find(QStringLiteral("SET situacao = 'A'"));
    ASSERT_NE(autorizada, nullptr);
    EXPECT_EQ(autorizada->Param(QStringLiteral("protocolo")), Variant(QStringLiteral("135260000054321")));
    EXPECT_EQ(db_->Find(QStringLiteral("numero_recibo = :pNumeroRecibo"))->Param(QStringLiteral("pNumeroRecibo")), Variant(kReciboTela));
    const ExecutedStatement* xml = db_->Find(QStringLiteral("SET arquivo_nfe"));
    ASSERT_NE(xml, nullptr);
    const QString proc = xml->Param(QStringLiteral("arquivo_nfe")).ToString();
    // The validator returns the list of errors, so an empty list means that the stored text fits
    // the schema.
    EXPECT_TRUE(TEsquemasNFe::Da(QString()).ValidaTexto(proc, QStringLiteral("procNFe_v4.00.xsd")).empty()) << proc.left(300).toStdString();
    EXPECT_TRUE(VerifyXmlSignature(proc, {sefazReal_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
}

// The batch itself is accepted and the refusal arrives in the note's protocol, so the screen has
// to read the inner status and not just the success of the receipt query.
TEST_F(TelaNFeProducao, DuplicidadeRecusadaVoltaParaDigitacaoSemAutorizar)
{
    sefazReal_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboTela));
    sefazReal_.Responde(QStringLiteral("consReciNFe"),
                        RespostaReciboProcessado(kReciboTela, {Protocolo("539", "Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso")}));
    auto f = TelaProducao();
    TRetornoManager r;
    f->enviarLoteNFe(Selecao(*f), r);
    EXPECT_EQ(db_->Count(QStringLiteral("SET situacao = 'A'")), 0);
    // Only the last status is compared: "D" makes the note editable again, and neither an
    // authorisation nor an XML may have been stored on the way.
    EXPECT_EQ(Situacoes().back(), QStringLiteral("D")) << Log(*f).toStdString();
    EXPECT_EQ(db_->Count(QStringLiteral("SET arquivo_nfe")), 0);
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Duplicidade de NF-e"))) << Log(*f).toStdString();
}

TEST_F(TelaNFeProducao, ServidorForaDoArDeixaEmProcessamentoEOResolveAutoriza)
{
    // Loopback port 1, where normally nothing listens, makes the connection fail at once without
    // leaving the machine.
    sefazReal_.EscreveServidores(QStringLiteral("https://127.0.0.1:1"));
    auto f = TelaProducao();
    TRetornoManager r;
    try {
        f->enviarLoteNFe(Selecao(*f), r);
        // Records the failure without leaving the test, so the checks below still run if no
        // exception comes.
        ADD_FAILURE() << "the send did not fail";
    } catch (const std::exception& e) {
        EXPECT_TRUE(ExceptionText(e).contains(QStringLiteral("Não foi possível comunicar com o serviço NFeAutorizacao4"))) << ExceptionText(e).toStdString();
    }
    // The outcome is unknown after a communication failure, so the note must stay in process,
    // neither authorised nor sent back.
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P"}));
    // Back on line, the resolve consults the note and settles it with its processed XML.
    sefazReal_.EscreveServidores(sefazReal_.Base());
    sefazReal_.Responde(QStringLiteral("consSitNFe"), RespostaConsulta(TDocumentoSefaz::dsNFe, Protocolo("100", "Autorizado o uso da NF-e")));
    // The scripted database does not carry the stored status over to its next answers, so the test
    // sets by hand what the failed send left behind.
    situacao_ = QStringLiteral("P");
    f->resolverNFeFacade(Selecao(*f));
    EXPECT_EQ(Situacoes().back(), QStringLiteral("A")) << Log(*f).toStdString();
    const ExecutedStatement* xml = db_->Find(QStringLiteral("SET arquivo_nfe"));
    ASSERT_NE(xml, nullptr) << Log(*f).toStdString();
    EXPECT_TRUE(xml->Param(QStringLiteral("arquivo_nfe")).ToString().contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(sefazReal_.Problemas().isEmpty()) << Problemas().toStdString();
}

TEST_F(TelaNFeProducao, InutilizacaoDaTelaLeOProtocolo)
{
    sefazReal_.Responde(QStringLiteral("inutNFe"), RespostaInutilizacao(TDocumentoSefaz::dsNFe, QStringLiteral("135260000077777")));
    auto f = TelaProducao();
    // The larger number of the range, 1020, is passed before 1010. All arguments are strings, so
    // the compiler would not notice two of them swapped.
    const TRetornoManager r = f->InutilizarNFe(QStringLiteral("26"), QStringLiteral("12345678000190"),
                                               QStringLiteral("Numeracao pulada por falha no sistema"), QStringLiteral("1020"),
                                               QStringLiteral("1010"), QStringLiteral("1"), QStringLiteral("55"));
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000077777"));
    EXPECT_TRUE(sefazReal_.Problemas().isEmpty()) << Problemas().toStdString();
}

TEST_F(TelaNFeProducao, CancelamentoDaTelaGuardaOEventoProcessado)
{
    // The row has to agree with the rest of the test: 7001 is the id given to CancelarNFe, and the
    // protocol is the one Protocolo() returns. Dates count days from 30 December 1899, so 46372.0
    // is midnight on 16 December 2026 and 46373.25 is 06:00 on the next day.
    db_->OnDataSet(QStringLiteral("Q_cancelamento")).Do([this](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows(
            {Col("CHAVE_ACESSO", ftString, 44), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SERIE", ftFloat),
             Col("SITUACAO", ftString, 1), Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 255), Col("DATA_EMISSAO", ftDateTime),
             Col("DATA_CANCELAMENTO_NFE", ftDateTime), Col("NUMERO_PROTOCOLO", ftString, 20), Col("FUSO_HORARIO", ftString, 6)},
            {{chave_, 7001.0, 1001.0, 1.0, QStringLiteral("A"), Variant(Null), TDateTime(46372.0), TDateTime(46373.25),
              QStringLiteral("135260000054321"), QStringLiteral("-03:00")}});
    });
    // Columns without rows: no linked MDF-e stands in the way of the cancellation.
    db_->OnDataSet(QStringLiteral("Q_MDFeVinculado"))
        .ReturnsNothing({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("DESCRICAO_SITUACAO", ftString, 60)});
    // 46373.5 is noon on 17 December 2026, the same moment as the event time in the consultation's
    // answer below.
    db_->OnContaining(QStringLiteral("SELECT SYSDATE")).Returns({Col("Data", ftDateTime)}, {{TDateTime(46373.5)}});
    db_->OnContaining(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")).Affects(1);
    db_->OnContaining(QStringLiteral("XML_CANCELAMENTO = :xml")).Affects(1);
    db_->OnDataSet(QStringLiteral("Q_VerificaBO")).ReturnsNothing({Col("1", ftInteger)});
    // The event's protocol ends in 66666 and the authorisation's in 54321, so the last check can
    // tell which of them was stored.
    sefazReal_.Responde(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, chave_, QStringLiteral("135260000066666")));
    sefazReal_.Responde(QStringLiteral("consSitNFe"),
                        RespostaConsultaCancelada(TDocumentoSefaz::dsNFe, Protocolo("100", "Autorizado o uso da NF-e"),
                                                  QStringLiteral("135260000066666"), QStringLiteral("2026-12-17T12:00:00-03:00")));
    auto f = TelaProducao();
    f->abrirParametros();
    // Called for its effect on the screen; the returned selection is not needed, since CancelarNFe
    // takes the id.
    Selecao(*f);
    f->dadosCancelamento(QStringLiteral("Cliente desistiu da compra inteira"), QStringLiteral("D"), 0, 0, 0, true);
    f->CancelarNFe(7001);
    EXPECT_TRUE(sefazReal_.Problemas().isEmpty()) << Problemas().toStdString();
    ASSERT_FALSE(sefazReal_.Requisicoes().empty());
    EXPECT_TRUE(sefazReal_.Requisicoes()[0].mensagem.contains(QStringLiteral("<xJust>Cliente desistiu da compra inteira</xJust>")));
    EXPECT_EQ(Situacoes().back(), QStringLiteral("C")) << Log(*f).toStdString();
    const ExecutedStatement* cancelada = db_->Find(QStringLiteral("XML_CANCELAMENTO = :xml"));
    ASSERT_NE(cancelada, nullptr) << Log(*f).toStdString();
    // Finding the statement only proves that it ran; this proves that the cancellation XML was
    // also committed.
    EXPECT_TRUE(cancelada->Committed());
    const QString xml = cancelada->Param(QStringLiteral("xml")).ToString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<procEventoNFe"))) << xml.toStdString();
    EXPECT_TRUE(VerifyXmlSignature(xml, {sefazReal_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
    EXPECT_EQ(cancelada->Param(QStringLiteral("protocolo")).ToString(), QStringLiteral("135260000066666"));
}

namespace {

// The same screen with a note issued in EPEC contingency (tpEmis 4).
class TelaNFeProducaoEpec : public TelaNFeProducao {
protected:
    // Runs before SetUp, so the key and the tag rows are both built with this value. Changing it
    // later would leave them describing a normal emission.
    TelaNFeProducaoEpec() { exemplo_.tpEmis = QStringLiteral("4"); }
};

} // namespace

TEST_F(TelaNFeProducaoEpec, OEnvioEmEpecRegistraOEventoEDepoisAutorizaANota)
{
    sefazReal_.EscreveServidores(sefazReal_.Base(), QStringLiteral("[Contingencia]\nJustificativa=SEFAZ autorizadora fora do ar desde as 08h\n"));
    // Status 136 means registered but not linked to a note, which is the expected success here:
    // the note itself has not reached the server yet.
    sefazReal_.Responde(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, chave_, QStringLiteral("891260000012345"),
                                                                   QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110140"),
                                                                   QStringLiteral("136"), QStringLiteral("Evento registrado, mas nao vinculado a NF-e")));
    sefazReal_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboTela));
    sefazReal_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboTela, {Protocolo("100", "Autorizado o uso da NF-e")}));
    auto f = TelaProducao();
    // Looks the mode up by its text so that the test does not depend on its position in the list;
    // -1 remains when it is missing and stops the test before the index is used.
    int epec = -1;
    for (int i = 0; i < f->comboModo->Items().Count(); ++i)
        if (f->comboModo->Items()[i] == QStringLiteral("EPEC")) epec = i;
    ASSERT_GE(epec, 0);
    f->comboModo->ItemIndex(epec);
    // Set on the component as well as in the combo, so the test does not rely on one following the
    // other.
    f->spdNFe->ModoOperacao = TModoOperacaoNFe::moEPEC;
    TRetornoManager r;
    f->enviarLoteNFe(Selecao(*f), r);
    EXPECT_TRUE(sefazReal_.Problemas().isEmpty()) << Problemas().toStdString();
    // The event went to the national environment, then the note by itself to its state.
    ASSERT_EQ(sefazReal_.Requisicoes().size(), 3u) << Log(*f).toStdString();
    EXPECT_EQ(sefazReal_.Requisicoes()[0].raiz, QStringLiteral("envEvento"));
    EXPECT_TRUE(sefazReal_.Requisicoes()[0].mensagem.contains(QStringLiteral("<descEvento>EPEC</descEvento>")));
    EXPECT_EQ(sefazReal_.Requisicoes()[1].raiz, QStringLiteral("enviNFe"));
    EXPECT_EQ(sefazReal_.Requisicoes()[2].raiz, QStringLiteral("consReciNFe"));
    EXPECT_EQ(Situacoes().back(), QStringLiteral("A")) << Log(*f).toStdString();
    const ExecutedStatement* autorizada = db_->Find(QStringLiteral("SET situacao = 'A'"));
    ASSERT_NE(autorizada, nullptr);
    // Must be the note's own protocol, not the event's 891260000012345, which was received first.
    EXPECT_EQ(autorizada->Param(QStringLiteral("protocolo")), Variant(QStringLiteral("135260000054321")));
}

// "&Gerar Nota Entrada" of the browser's XML tab on the embedded demo database, with SEFAZ
// scripted: the selection rules, the situation SEFAZ gives the key, the refusals that leave
// their red line in the pane, the missing XML fetched first, and the import form opened on
// the stored document with the company, key, species and supplier.
#include "tests/purchases/invoices/ConsultaSefaz.h"
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/RetratoBanco.h"
#include <gtest/gtest.h>

namespace {

// Each test runs the same chain: store or break something in the demo database, search again if
// the list must see it, mark rows, script SEFAZ's answer, click b_importa_nota, then read the
// pane, the forms shown and the tables. The scripted answer has to be in place before the click,
// because the command asks SEFAZ while it runs. The base class supplies the form, the database and
// the scripted doubles that these steps share.
class GerarEntradaEmbutida : public ImportacaoXmlDemo {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the database and the
        // form that it prepares.
        ImportacaoXmlDemo::SetUp();
        // The destined NF-e 4521 (record 320, issued fifteen days ago) and its processed XML are
        // the demo's own; the fixture's document is stored over it, and a test stores another
        // where it needs one.
        GuardaXml(AssinadoPeloEmitente(XmlImportacao()));
        f->Show();
        // The search starts twenty days back, so the document issued fifteen days ago falls inside
        // the period with five days to spare.
        f->cxDataInicial->Date(demo.Hoje() - 20);
        f->pgPrincipal->ActivePage(f->tsImportacaoXML);
        // The change handler is called directly after the page is set, so the tab's own
        // preparation runs whether or not assigning ActivePage raises the event.
        f->pgPrincipalChange(f->pgPrincipal);
    }
    // Replaces the stored XML of the test key. Deleting first leaves one row for the key however
    // often a test calls this, so the command cannot pick up an older text. It touches only the
    // XML table; the record's XML_DOWNLOAD mark stays as it was.
    void GuardaXml(const QString& xml)
    {
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_XMLNFE WHERE CHAVE = '") + kChaveImportacao + QStringLiteral("'"));
        TQuery q(QStringLiteral("Data_Base"));
        // The row is tied to record 320 and typed as NFE whatever text is passed in, so this
        // helper suits only the NF-e of the test key.
        q.SQL.Add(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:c, 320, 'NFE', :x)"));
        q.ParamByName(QStringLiteral("c")).AsString(kChaveImportacao);
        // The document goes in as a memo parameter, so its quotes and its length never become part
        // of the SQL text.
        q.ParamByName(QStringLiteral("x")).AsMemo(xml);
        q.ExecSQL();
    }
    // Scripts what SEFAZ says of the test key when the command consults it: cStat is the code the
    // command decides on and xMotivo the text beside it. A test calls it again before each click
    // that should reach SEFAZ.
    void Situacao(const QString& cStat, const QString& xMotivo = QStringLiteral("Autorizado o uso da NF-e"))
    {
        RespondeConsulta(sefaz, QStringLiteral("ConsultarNF"), TDocumentoSefaz::dsNFe, kChaveImportacao, cStat, xMotivo,
                         QStringLiteral("135260000004521"));
    }
    // Joining the values turns the result into plain text: one row gives its value, no row gives
    // an empty string, so a lost record fails the comparison instead of going unnoticed.
    QString SituacaoGravada() { return demo.Valores(QStringLiteral("SELECT SITUACAO_NFE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 320")).join(QString()); }
};

} // namespace

TEST_F(GerarEntradaEmbutida, TheStatementsPrepareAndTheSelectionMustBeOneAuthorisedDocument)
{
    // Each statement is checked against the embedded database without being run for its result. An
    // empty list means no complaint, and the failing statement is printed.
    for (const QString& s : {NotaEntradaNovoSQL::MarcaCancelada(), NotaEntradaNovoSQL::MarcaGtve(), NotaEntradaNovoSQL::XmlArmazenado(),
                             NotaEntradaNovoSQL::ConsultaNota(), NotaEntradaNovoSQL::FornecedorPorCnpj()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
    // The button stays enabled with nothing marked, so it is the click itself that has to refuse.
    EXPECT_TRUE(f->b_importa_nota->Enabled());
    f->b_importa_nota->Click();
    EXPECT_EQ(Pane(), QStringList{QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!")});
    // A cancelled row does not count; two authorised ones are refused with a warning too.
    Marca(QStringLiteral("35261266777888000122550010000012341000012349"));
    f->b_importa_nota->Click();
    EXPECT_EQ(Pane().last(), QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!"));
    Marca(kChaveImportacao);
    Marca(QStringLiteral("35261233444555000166550010000088011000088013"));
    // The warning dialog's answer is registered before the click that raises it. The same text
    // must also reach the pane, which the line after the click checks.
    dialogs.Allow(QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"), mrOk);
    f->b_importa_nota->Click();
    EXPECT_EQ(Pane().last(), QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"));
    // All three clicks were refused on the selection alone, before any question went to SEFAZ.
    EXPECT_EQ(sefaz.Chamadas().size(), 0u);
}

TEST_F(GerarEntradaEmbutida, TheAuthorisedDocumentOpensTheImportFormWithItsValues)
{
    Marca(QStringLiteral("35261266777888000122550010000012341000012349"));  // cancelled, not counted
    Marca(kChaveImportacao);
    Situacao(QStringLiteral("100"));
    // The value checks sit inside the form's handler and would be skipped without a failure if the
    // form never opened. This flag, tested after the click, proves that they ran.
    bool aberto = false;
    // The handler takes the place of the user at the modal form. It sees the form with the values
    // the command has already given it, and returning mrCancel closes it without importing.
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        // Casting to a reference throws when the form is of another class, so a wrong form cannot
        // slip through as a null pointer.
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        aberto = true;
        EXPECT_EQ(i.CodigoEmpresa, 1);
        EXPECT_EQ(i.nChaveAcesso, kChaveImportacao);
        EXPECT_EQ(i.nEspecie, QStringLiteral("NFE"));
        EXPECT_EQ(i.UfEmpresa, QStringLiteral("SP"));
        EXPECT_EQ(i.codigo_fornecedor, 504);
        EXPECT_EQ(i.CNPJEmitente, QStringLiteral("33444555000181"));
        return mrCancel;
    });
    f->b_importa_nota->Click();
    EXPECT_TRUE(aberto);
    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("ConsultarNF"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aNotaID")), kChaveImportacao);
    // The component asks as the issuer: its CNPJ and state come from the key.
    EXPECT_TRUE(c.Configuracao.contains(QStringLiteral("CNPJ=33444555000181"))) << c.Configuracao.toStdString();
    EXPECT_TRUE(c.Configuracao.contains(QStringLiteral("UF=SP"))) << c.Configuracao.toStdString();
    // SetUp stored the XML, so the run must not ask SEFAZ's distribution service for it.
    EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarDistribuicaoDFeChave")), 0) << "the XML was there";
    EXPECT_TRUE(Pane().isEmpty()) << "a run that went through clears the pane with the search";
    EXPECT_TRUE(f->vLimpaMemo);
}

TEST_F(GerarEntradaEmbutida, TheCarriersCteOpensTheImportFormWithTheCompanysStateAsForAnNfe)
{
    // The demo's CT-e 77 (record 302), signed by its carrier: the form's ICMS rules look up the
    // company's state as the destination, so it needs it as an NF-e does.
    const QString chave = QStringLiteral("35261255666777000144570010000000771000000776");
    // By the layout of the access key, digits 7 to 20 are the issuer's CNPJ, here 55666777000144,
    // and the 57 after them is the CT-e model, where an NF-e has 55. The leading 35 is the state
    // of São Paulo.
    Marca(chave);
    // The answer is scripted by hand because Situacao is bound to the NF-e query and to the
    // fixture's own key.
    RespondeConsulta(sefaz, QStringLiteral("TspdCTe.ConsultarCT"), TDocumentoSefaz::dsCTe, chave, QStringLiteral("100"), QStringLiteral("Autorizado o uso do CT-e"),
                     QStringLiteral("135260000000077"));
    bool aberto = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        aberto = true;
        EXPECT_EQ(i.CodigoEmpresa, 1);
        EXPECT_EQ(i.nChaveAcesso, chave);
        EXPECT_EQ(i.nEspecie, QStringLiteral("CTE"));
        EXPECT_EQ(i.UfEmpresa, QStringLiteral("SP"));
        return mrCancel;
    });
    f->b_importa_nota->Click();
    // On failure the pane's text is printed, since a refusal would have left its reason there.
    EXPECT_TRUE(aberto) << Pane().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GerarEntradaEmbutida, SefazsAnswerDecidesAndACancellationIsRecorded)
{
    // A cancellation code stops the run; any other code counts as authorised (the list
    // already holds the document as authorised) and the import form opens.
    struct Caso {
        const char* cStat;
        // True when the code must stop the run and mark the record as cancelled, false when the
        // import form must open.
        bool cancelada;
    };
    int formularios = 0;
    // The form opens four times in this test, once for each code that is not a cancellation, so
    // the handler is registered for every showing.
    modal.Always(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) -> TModalResult {
        ++formularios;
        return mrCancel;
    });
    for (const Caso& c : {Caso{"101", true}, Caso{"135", true}, Caso{"151", true}, Caso{"653", true}, Caso{"100", false}, Caso{"110", false},
                          Caso{"217", false}, Caso{"301", false}}) {
        SCOPED_TRACE(c.cStat);
        // An earlier round may have left the record CANCELADA, and a cancelled row does not count
        // as selected. It is reset before the search so that the list loads it as authorised.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'AUTORIZADA' WHERE ID_MDECONSULTARETORNO = 320"));
        // Each round searches again, which reloads the row and starts the pane afresh. The exact
        // count of two pane lines below depends on that.
        f->btnLocalizaClick(f->btnLocaliza);
        Marca(kChaveImportacao);
        Situacao(QString::fromLatin1(c.cStat), QStringLiteral("Motivo da SEFAZ"));
        // The counter runs over all the codes, so each round compares the difference: after 101,
        // 135, 151 and 653 it is still 0, and code 100 takes it from 0 to 1.
        const int antes = formularios;
        f->b_importa_nota->Click();
        EXPECT_EQ(formularios - antes, c.cancelada ? 0 : 1);
        if (c.cancelada) {
            const QStringList pane = Pane();
            // This is an assertion that ends the test, because the next lines index the pane at 0
            // and 1.
            ASSERT_EQ(pane.size(), 2) << pane.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(pane.at(0), QStringLiteral("Consultando situação da NFe na Sefaz."));
            EXPECT_EQ(pane.at(1), QStringLiteral("Essa NFe foi cancelada na SEFAZ! Chave de acesso: ") + kChaveImportacao);
            EXPECT_EQ(SituacaoGravada(), QStringLiteral("CANCELADA"));
        } else {
            // The other codes leave the stored situation alone, even where SEFAZ's code is not
            // 100.
            EXPECT_EQ(SituacaoGravada(), QStringLiteral("AUTORIZADA"));
        }
        EXPECT_TRUE(f->vLimpaMemo);
    }
}

TEST_F(GerarEntradaEmbutida, TheManifestationTheVersionTheKeyAndTheSupplierRefuseWithTheirLines)
{
    struct Caso {
        const char* nome;
        // Breaks one single condition of an otherwise acceptable document, so the line in the pane
        // can only come from that check.
        std::function<void()> prepara;
        QString linha;
    };
    // The 3.10 text is signed after its version is changed, so the signature matches and the
    // version is what gets refused. The closures capture by reference and run only inside this
    // test, while what they refer to is still alive.
    const std::vector<Caso> casos = {
        {"unknown operation",
         [&] { demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) VALUES ('") +
                            kChaveImportacao + QStringLiteral("', SYSDATE, 'DO', 'NORVA')")); },
         QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação não realizada\" "
                        "ou \"Desacordo(CTe)\"! Chave de acesso: ") +
             kChaveImportacao},
        {"version 3.10", [&] { GuardaXml(AssinadoPeloEmitente(XmlImportacao().replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"3.10\"")))); },
         QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + kChaveImportacao},
        {"unknown supplier", [&] { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000000' WHERE ID_ENTIDADE = 504")); },
         QStringLiteral("Fornecedor não cadastrado! Chave de Acesso: ") + kChaveImportacao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case alone: no event, the 4.00 document, no invoice with the key, the supplier known.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '") + kChaveImportacao + QStringLiteral("'"));
        // The resets must come before prepara; done after it, they would undo the very condition
        // under test.
        GuardaXml(AssinadoPeloEmitente(XmlImportacao()));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao +
                     QStringLiteral("'"));
        // The last case blanks this supplier's CNPJ, so it is written back here for any case that
        // follows.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '33444555000181' WHERE ID_ENTIDADE = 504"));
        c.prepara();
        f->btnLocalizaClick(f->btnLocaliza);
        Marca(kChaveImportacao);
        Situacao(QStringLiteral("100"));
        f->b_importa_nota->Click();
        // The record of shown forms covers the whole test, so this also confirms that no earlier
        // case opened one.
        EXPECT_TRUE(modal.Shown().isEmpty()) << "no form";
        ASSERT_FALSE(Pane().isEmpty());
        // Only the start is compared, so the line may carry more text after the access key.
        EXPECT_TRUE(Pane().last().startsWith(c.linha)) << Pane().last().toStdString();
    }
}

TEST_F(GerarEntradaEmbutida, AnInvoiceEnteredWhileTheListWasOpenStopsTheImportWithItsNumberAndDate)
{
    // The mark is set before the invoice is changed and no search follows, so the list knows
    // nothing of the new entry. The refusal can only come from a check made in the database at the
    // click.
    Marca(kChaveImportacao);
    // Someone else enters the document after the list was searched.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '") + kChaveImportacao +
                 QStringLiteral("' WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = 1)"));
    // The number is read back through the key just written instead of being fixed here, so the
    // test holds whichever invoice of company 1 has the lowest sequence.
    const QString numero = demo.Valores(QStringLiteral("SELECT NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao +
                                        QStringLiteral("'"))
                               .value(0);
    Situacao(QStringLiteral("100"));
    f->b_importa_nota->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());
    // The pieces are looked for in the whole text, so the test does not depend on how the message
    // is split into lines.
    const QString texto = f->redtResultado->Lines().Text();
    EXPECT_TRUE(texto.contains(QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Documento: ") + numero)) << texto.toStdString();
    // Only the label is checked, not the date after it.
    EXPECT_TRUE(texto.contains(QStringLiteral("Data de Entrada: ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Chave de Acesso: ") + kChaveImportacao));
}

TEST_F(GerarEntradaEmbutida, AMissingXmlIsFetchedFirstAndASummaryStopsTheRunKeepingItsLines)
{
    // The record's mark and the stored XML are both removed, so the list and the table agree that
    // the document is missing. The search below then loads the row in that state.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET XML_DOWNLOAD = 'N' WHERE ID_MDECONSULTARETORNO = 320"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_XMLNFE WHERE CHAVE = '") + kChaveImportacao + QStringLiteral("'"));
    f->btnLocalizaClick(f->btnLocaliza);
    Marca(kChaveImportacao);
    Situacao(QStringLiteral("100"));
    // The service answers with resNFe, a summary that has the key but not the invoice's contents,
    // so there is nothing the import form could open.
    sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                   RespostaDistribuicao({{QStringLiteral("1320"), QStringLiteral("resNFe_v1.01.xsd"),
                                          QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>") + kChaveImportacao +
                                              QStringLiteral("</chNFe></resNFe>")}}));
    f->b_importa_nota->Click();
    EXPECT_TRUE(modal.Shown().isEmpty());
    const QStringList pane = Pane();
    // Reaching four lines shows that the earlier messages survive the download step. The count is
    // asserted because the lines are then read by index.
    ASSERT_EQ(pane.size(), 4) << pane.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pane.at(1), QStringLiteral("Buscando xml pendente de importação."));
    EXPECT_EQ(pane.at(2), QStringLiteral("Executando download da NFe."));
    EXPECT_TRUE(pane.at(3).startsWith(QStringLiteral("Xml completo ainda não disponível")));
    EXPECT_TRUE(f->vLimpaMemo) << "back on for the next search";

    // Once SEFAZ has the processed document, the same command stores it and opens the form.
    f->btnLocalizaClick(f->btnLocaliza);
    Marca(kChaveImportacao);
    Situacao(QStringLiteral("100"));
    // The same query is now scripted with the complete processed document, signed by the issuer,
    // in place of the summary.
    sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                   RespostaDistribuicao({{QStringLiteral("1320"), QStringLiteral("procNFe_v4.00.xsd"), AssinadoPeloEmitente(XmlImportacao())}}));
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) -> TModalResult { return mrCancel; });
    f->b_importa_nota->Click();
    // The list holds exactly one form for both clicks, so the summary run opened none and this one
    // opened it once.
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")});
    // The mark was set to N at the start, so S can only come from the download that has just
    // stored the XML.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT XML_DOWNLOAD FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 320")),
              QStringList{QStringLiteral("S")});
}

TEST_F(GerarEntradaEmbutida, EveryEventThatDeniesTheOperationRefusesTheEntry)
{
    // The events are not deleted between rounds, so the history of the key grows by one row each
    // time and each new event is refused on top of the earlier ones.
    for (const char* evento : {"3", "4", "DO", "OR", "X"}) {
        SCOPED_TRACE(evento);
        demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) VALUES ('") + kChaveImportacao +
                     QStringLiteral("', SYSDATE, '") + QString::fromLatin1(evento) + QStringLiteral("', 'NORVA')"));
        f->btnLocalizaClick(f->btnLocaliza);
        Marca(kChaveImportacao);
        Situacao(QStringLiteral("100"));
        f->b_importa_nota->Click();
        ASSERT_FALSE(Pane().isEmpty());
        EXPECT_TRUE(Pane().last().startsWith(QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é"))) << Pane().last().toStdString();
    }
    // Checked after the loop, this covers the five refused events together.
    EXPECT_TRUE(modal.Shown().isEmpty());
    // The acknowledgement lets it through.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) VALUES ('") + kChaveImportacao +
                 QStringLiteral("', SYSDATE, '2', 'NORVA')"));
    f->btnLocalizaClick(f->btnLocaliza);
    Marca(kChaveImportacao);
    Situacao(QStringLiteral("100"));
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) -> TModalResult { return mrCancel; });
    f->b_importa_nota->Click();
    // The five refusing events are still in the history when event 2 is added, so an older refusal
    // does not block the entry for good.
    EXPECT_EQ(modal.Shown().size(), 1);
}


// The stored document opens the import form only as its supplier signed it; a changed or
// unsigned one is a red line of the pane naming it and why, and nothing is written.
TEST_F(GerarEntradaEmbutida, OnlyTheDocumentItsSupplierSignedOpensTheImportForm)
{
    // The certificates are built on the first pass through this line and kept until the process
    // ends.
    static CertificadosRecebidos certs;
    ASSERT_TRUE(certs.Ok()) << certs.Erro().toStdString();
    // The object needs a name to live until the end of the test; a temporary would be destroyed on
    // this same line.
    ComConferenciaRecebidos conferencia(certs.Pasta());
    // The cases are derived from one document: the altered one has its product value turned from
    // 125.00 into 137.50, a text that the signature no longer matches.
    const QList<TCasoRecebido> casos = CasosRecebidos(certs, XmlImportacao(), QStringLiteral("33444555000181"), kChaveImportacao,
                                                      QStringLiteral("<vProd>125.00</vProd>"), QStringLiteral("<vProd>137.50</vProd>"));
    int abertos = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) {
        ++abertos;
        return mrCancel;
    });
    // Only the first three cases of the shared list are run here.
    for (const TCasoRecebido& c : casos.mid(0, 3)) {
        SCOPED_TRACE(c.nome);
        GuardaXml(QString::fromUtf8(c.bytes));
        f->btnLocalizaClick(nullptr);
        Marca(kChaveImportacao);
        Situacao(QStringLiteral("100"));
        const int antes = abertos;
        // The picture of the database is taken after the document, the search and the mark, so any
        // difference found later was made by the click.
        const QByteArray banco = RetratoDoBanco(demo.Conexao->Handle());
        f->b_importa_nota->Click();
        // An empty expected fragment marks the case that must be accepted. It opens one form and
        // skips the refusal checks below.
        if (c.trecho.isEmpty()) {
            EXPECT_EQ(abertos, antes + 1);
            continue;
        }
        EXPECT_EQ(abertos, antes) << "no form for a refused document";
        // The whole database is compared, not just the invoice tables, so a trace left anywhere by
        // a refused document would show.
        EXPECT_EQ(RetratoDoBanco(demo.Conexao->Handle()), banco);
        const QStringList pane = Pane();
        EXPECT_TRUE(pane.join(QLatin1Char('\n')).contains(QStringLiteral("Erro ao importar XML: A NF-e ") + kChaveImportacao))
            << pane.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(pane.join(QLatin1Char('\n')).contains(c.trecho)) << pane.join(QLatin1Char('\n')).toStdString();
    }
}

// SEFAZ's answer for the key carries the digest of the document it authorised: a stored
// document signed anew (another text under the same key) is refused; the very one opens.
TEST_F(GerarEntradaEmbutida, TheStoredDocumentMustBeTheOneSefazAuthorisedUnderTheKey)
{
    ComConferenciaRecebidos conferencia(CertificadosDoProcesso().Pasta());
    // The signed text is kept in one variable because the digest below has to be computed from the
    // very text that is stored.
    const QString guardado = AssinadoPeloEmitente(XmlImportacao());
    int abertos = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) {
        ++abertos;
        return mrCancel;
    });
    // The refused round comes first, so the running total can be compared directly: 0 after it and
    // 1 after the accepted one. In the other order the refused round would find 1.
    for (const bool mesmo : {false, true}) {
        SCOPED_TRACE(mesmo);
        GuardaXml(guardado);
        f->btnLocalizaClick(nullptr);
        Marca(kChaveImportacao);
        // The protocol is filled in by hand because Situacao has no parameter for the digest.
        TProtocoloSefaz p;
        p.chave = kChaveImportacao;
        p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
        p.nProt = QStringLiteral("135260000004521");
        // The stored document is the same in both rounds and only this digest differs: first a
        // fixed text that is not the document's, then the one computed from it.
        p.digVal = mesmo ? CertificadosRecebidos::Digest(guardado) : QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        sefaz.Responde(QStringLiteral("ConsultarNF"), RespostaConsulta(TDocumentoSefaz::dsNFe, p));
        const QByteArray banco = RetratoDoBanco(demo.Conexao->Handle());
        f->b_importa_nota->Click();
        EXPECT_EQ(abertos, mesmo ? 1 : 0);
        if (!mesmo) {
            // The refusal comes before anything is written, so the database must equal the picture
            // taken just before the click.
            EXPECT_EQ(RetratoDoBanco(demo.Conexao->Handle()), banco);
            EXPECT_TRUE(Pane().join(QLatin1Char('\n')).contains(QStringLiteral("o digVal que a SEFAZ responde para a chave não confere")))
                << Pane().join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The NF-e's layout is read from its text: any "4.00" it names makes it a 4.00 document,
// whatever its information block says; without one, 2.00 and 3.10 are refused.
TEST_F(GerarEntradaEmbutida, TheNfeVersionIsTheLastLayoutItsTextNames)
{
    int abertos = 0;
    modal.Always(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) -> TModalResult {
        ++abertos;
        return mrCancel;
    });
    struct Caso {
        const char* nome;
        const char* documento; // the document's and its block's layout; the protocol stays 4.00
        // Set apart from the document's layout so that 4.00 can be named by the protocol alone.
        const char* protocolo;
        bool aceito;
    };
    // In the first case nfeProc and infNFe say 3.10 and only protNFe says 4.00, yet the form
    // opens. The other two name 4.00 in none of the three elements and are refused.
    for (const Caso& c : {Caso{"3.10 with a 4.00 protocol", "3.10", "4.00", true}, Caso{"3.10 throughout", "3.10", "3.10", false},
                          Caso{"2.00 throughout", "2.00", "2.00", false}}) {
        SCOPED_TRACE(c.nome);
        QString xml = XmlImportacao();
        // Each replacement matches the element's name along with its version, so the three layouts
        // can be set separately. A text that is not found is left unchanged without any error, so
        // these patterns must follow the sample document exactly.
        xml.replace(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\""),
                    QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%1\"").arg(QLatin1String(c.documento)));
        xml.replace(QStringLiteral("<infNFe versao=\"4.00\""), QStringLiteral("<infNFe versao=\"%1\"").arg(QLatin1String(c.documento)));
        xml.replace(QStringLiteral("<protNFe versao=\"4.00\""), QStringLiteral("<protNFe versao=\"%1\"").arg(QLatin1String(c.protocolo)));
        // Signing comes after the edits because the version of infNFe lies inside the signed
        // element; changing it later would break the signature.
        GuardaXml(AssinadoPeloEmitente(xml));
        f->btnLocalizaClick(f->btnLocaliza);
        Marca(kChaveImportacao);
        Situacao(QStringLiteral("100"));
        const int antes = abertos;
        f->b_importa_nota->Click();
        EXPECT_EQ(abertos - antes, c.aceito ? 1 : 0) << Pane().join(QLatin1Char('\n')).toStdString();
        if (!c.aceito) {
            ASSERT_FALSE(Pane().isEmpty());
            // The message is compared in full here, key included.
            EXPECT_EQ(Pane().last(), QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") +
                                         kChaveImportacao);
        }
    }
}

// What is still open on the database when the generation starts is made to last: a later
// rollback of that transaction no longer takes it back.
TEST_F(GerarEntradaEmbutida, AnOpenTransactionIsCommittedBeforeTheGenerationRuns)
{
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm&) -> TModalResult { return mrCancel; });
    Marca(kChaveImportacao);
    Situacao(QStringLiteral("100"));
    // The transaction is opened on the database of the form's own query, the one whose open work
    // the command has to commit.
    TDatabase& banco = f->Q_Nota_Entrada.Database();
    banco.StartTransaction();
    // This change is pending when the button is clicked and serves as the marker to look for
    // afterwards.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET NOME_EMITENTE = 'PENDENTE' WHERE ID_MDECONSULTARETORNO = 320"));
    f->b_importa_nota->Click();
    EXPECT_FALSE(banco.InTransaction());
    // The rollback must come before the value is read. If the command had left the transaction
    // open, PENDENTE could still be visible inside it; after a rollback only a committed value
    // remains.
    if (banco.InTransaction()) banco.Rollback();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NOME_EMITENTE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 320")),
              QStringList{QStringLiteral("PENDENTE")});
}

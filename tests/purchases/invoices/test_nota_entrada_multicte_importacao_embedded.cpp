// The "Multi CTe" tab's unattended import on the embedded demo database: the settings checked
// in order with their log lines, the category by the kind of item, the item without XML, and
// the log that lands on the item being imported alone.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/purchases/multicte/MensagensMultiCTe.h"
#include "tests/support/Paths.h"
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// The tests find their row in the Multi CTe list by this access key. It belongs to the demo's item
// 1, and the complementary test reuses it on purpose for a second kind of item.
const QString kChaveMultiCte = QStringLiteral("35261255666777000144570010000000771000000776");

// Each test starts with two items under protocol 880001: item 1, which gets imported, and item 2,
// whose log already reads 'anterior'. A log written by protocol instead of by item would overwrite
// that word, so item 2 shows whether the import kept to its own row.
class ImportacaoMultiCteEmbutida : public NotaEntradaDemo {
protected:
    // The settings and items are written before the form is shown and the tab opened, because the
    // closing Locate needs a list that already holds item 1. A fatal failure here makes GoogleTest
    // skip the test body.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        // This is the configuration that passes. Category 71 is expected for a load item and 72
        // for a complementary one, and cost object 0 is accepted because account 9101 has no cost
        // centre.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 71, "
                                    "MULTICTE_COMP_CATEGORIA = 72, MULTICTE_CONTA_CONTABIL = 9101, MULTICTE_OBJETO_CUSTO = 0 WHERE CODIGO_EMPRESA = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, DESCRICAO) "
                                    "VALUES (9101, 1, 3310101, 0, 'FRETES SOBRE COMPRAS')"));
        // Same company as 9101 but with POSSUI_CENTRO_CUSTO = 1, so pointing the settings here
        // while the cost object stays 0 is enough to stop the import.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, DESCRICAO) "
                                    "VALUES (9102, 1, 3310102, 1, 'FRETES COM CENTRO DE CUSTO')"));
        // This account belongs to company 2 while the settings are company 1's. The import then
        // reports a missing category, not a missing account, although category 71 is still set.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, DESCRICAO) "
                                    "VALUES (9103, 2, 3310103, 0, 'FRETES DE OUTRA EMPRESA')"));
        // The demo's CT-e 77 without its XML: the settings' checks are what these tests look at.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_XML = NULL WHERE ID_ITEM_MULTICTE = 1"));
        // A second item of the same protocol, which an import of the first must leave alone.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, INTEGRADO, CTE_NUMERO, CTE_SERIE, "
                                    "CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_FINALIZADO, CTE_LOG_ERROS) VALUES (2, 880001, 1, 78, '1', "
                                    "'35261255666777000144570010000000781000000781', SYSDATE - 30, 'A', 0, 'anterior')"));
        RegrasDesde(demo.Hoje() - 1);
        f->Show();
        f->cxDataInicialMultiCTE->Date(demo.Hoje() - 10);
        f->pgPrincipal->ActivePage(f->tsMultiCte);
        f->pgPrincipalChange(f->pgPrincipal);
        ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(kChaveMultiCte), {}));
    }
    // Sets the first day of the entry tax rules, and a null Variant switches them off by writing
    // NULL. The date goes through text in the same year-month-day layout as the TO_DATE mask, so
    // any time of day is dropped.
    void RegrasDesde(const Variant& dia)
    {
        if (dia.IsNullOrEmpty())
            demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
        else
            demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('%1', 'YYYY-MM-DD')")
                             .arg(dia.ToDateTime().ToQDate().toString(QStringLiteral("yyyy-MM-dd"))));
    }
    // A NULL log comes back as "-", so a cleared log can be compared like any other text. If the
    // item did not exist the joined list would be empty, which differs from "-" and fails the
    // comparison.
    QString Log(int item)
    {
        return demo.Valores(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = %1").arg(item)).join(QString());
    }
    // The row is located again on every call because an import searches the list again and may
    // move the current record. A failed ASSERT leaves only this helper, not the calling test, so
    // the expectations after the call still run.
    void Importa()
    {
        ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(kChaveMultiCte), {}));
        f->btnImportarMultiCTE->Click();
    }
};

} // namespace

TEST_F(ImportacaoMultiCteEmbutida, TheStatementsPrepareAndTheTabCarriesTheImportButton)
{
    // The log statement is built from two flags, and all four combinations are checked because
    // each may give different SQL. An empty list from Check means the statement was accepted.
    for (const QString& s : {NotaEntradaNovoSQL::ParametroMultiCte(), NotaEntradaNovoSQL::LogErroMultiCte(false, false),
                             NotaEntradaNovoSQL::LogErroMultiCte(false, true), NotaEntradaNovoSQL::LogErroMultiCte(true, false),
                             NotaEntradaNovoSQL::LogErroMultiCte(true, true), NotaEntradaNovoSQL::MultiCte()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
    EXPECT_EQ(f->btnImportarMultiCTE->Hint(), QStringLiteral("Importar Multi CTe"));
    EXPECT_FALSE(f->pnlGerandoNota->Visible());
    EXPECT_EQ(f->pnlGerandoNota->Caption(), QStringLiteral("Aguarde, criando nota!"));
    const TcxGridColumn* erro = f->view_MultiCTE->GetColumnByFieldName(QStringLiteral("CTE_LOG_ERROS"));
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->Properties.Kind, ceMemo);
    EXPECT_TRUE(erro->Properties.ReadOnly);
}

TEST_F(ImportacaoMultiCteEmbutida, EachMissingSettingStopsTheImportWithItsLineInTheItemsLog)
{
    // One row of the table: the name shown when a case fails, the single change made to the
    // passing configuration, and the exact line expected in item 1's log.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString linha;
    };
    // This line can only be reached once the settings have been accepted, so it serves as the
    // expected result of the cases that should get through.
    const QString semXml = SemXml(kChaveMultiCte);
    // The two date cases mark the limit: rules starting tomorrow refuse the CT-e as earlier, rules
    // starting today let it through to the XML check. The start day itself is therefore included.
    const std::vector<Caso> casos = {
        {"rules off", [&] { RegrasDesde(Variant()); }, kSemRegras},
        {"issued the day before the rules", [&] { RegrasDesde(demo.Hoje() + 1); }, kAnterior},
        {"issued on the rules' first day passes the date", [&] { RegrasDesde(demo.Hoje()); }, semXml},
        {"no category", [&] { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1")); }, kSemCategoria},
        {"account 0", [&] { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 0 WHERE CODIGO_EMPRESA = 1")); }, kSemConta},
        {"an account of another company reads as nothing configured",
         [&] { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 9103 WHERE CODIGO_EMPRESA = 1")); }, kSemCategoria},
        {"cost centres without a cost object",
         [&] { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 9102 WHERE CODIGO_EMPRESA = 1")); }, kSemObjeto},
        {"every setting in place: the item has no XML", [] {}, semXml},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every round goes back to category 71, account 9101 and rules from yesterday before its
        // own change, so cases do not add up. The cost object is not reset because no case touches
        // it; a new case that changes it must extend this statement.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 71, MULTICTE_CONTA_CONTABIL = 9101 WHERE CODIGO_EMPRESA = 1"));
        RegrasDesde(demo.Hoje() - 1);
        c.prepara();
        Importa();
        // The log is not cleared between rounds. Neighbouring cases expect different lines, so an
        // import that wrote nothing would leave the previous line and fail here.
        EXPECT_EQ(Log(1), c.linha);
        EXPECT_EQ(Log(2), QStringLiteral("anterior")) << "the other item of the protocol keeps its log";
        EXPECT_FALSE(f->pnlGerandoNota->Visible());
        // The list was searched again and shows the log.
        ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(kChaveMultiCte), {}));
        EXPECT_EQ(f->Q_MultiCTE.FieldByName(QStringLiteral("CTE_LOG_ERROS")).AsString(), c.linha);
    }
    // The last case changes no setting, so this reads the category chosen by an import that passed
    // them all.
    EXPECT_EQ(f->id_categoria_MultiCTe, 71);
}

TEST_F(ImportacaoMultiCteEmbutida, AComplementaryItemTakesTheComplementaryCategoryAndItsOwnLog)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, INTEGRADO, PROTOCOLO_INTEGRACAO, CTE_NUMERO, "
                                "CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_FINALIZADO) VALUES (5, 1, 880001, 79, '1', '") +
                 kChaveMultiCte + QStringLiteral("', SYSDATE, 'A', 0)"));
    // The complementary item was inserted after SetUp had filled the list, so it must be searched
    // again before the row can be found.
    f->btnLocalizaClick(f->btnLocaliza);
    // Both rows now carry the same key and protocol, so only TIPO tells them apart. Importa()
    // locates by key and could land on the load item, which is why the button is clicked directly.
    ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("MultiCTe Complementar")), {}));
    f->btnImportarMultiCTE->Click();
    EXPECT_EQ(f->id_categoria_MultiCTe, 72);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CTE_LOG_ERROS FROM NORVA_VEN.MULTICTE_COMPLEMENTAR WHERE ID_MULTICTE_COMPLEMENTAR = 5")),
              QStringList{QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + kChaveMultiCte + QStringLiteral(" não encontrada!")});
    EXPECT_EQ(Log(1), QStringLiteral("-")) << "the load item of the same protocol is left alone";
}

TEST_F(ImportacaoMultiCteEmbutida, TheProtocolsLogAndTheApplicationsHandlerWriteWhereTheyShould)
{
    // Outside an import the log is the protocol's, as the detail window writes it.
    f->GravaLogErroMultiCTE(880001, QStringLiteral("falha da nota"));
    EXPECT_EQ(Log(1), QStringLiteral("falha da nota"));
    EXPECT_EQ(Log(2), QStringLiteral("falha da nota"));
    // An empty message clears the log, which Log() then reads as "-".
    f->GravaLogErroMultiCTE(880001, QString());
    EXPECT_EQ(Log(1), QStringLiteral("-"));
    // The handler writes on the list's current item.
    ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(kChaveMultiCte), {}));
    // The handler receives no protocol or item, so the row located just before decides where the
    // text is written. The sender may be null.
    f->NotificarErroMultiCTE(nullptr, Exception(QStringLiteral("erro do formulário")));
    EXPECT_EQ(Log(1), QStringLiteral("erro do formulário"));
}

TEST_F(ImportacaoMultiCteEmbutida, AGtveIsRefusedLoggedAndTakenOffTheDestinedList)
{
    // A GTVe its carrier signed: a document from outside in order, of a kind no form imports.
    TQuery g(QStringLiteral("Data_Base"));
    g.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_XML = :x WHERE ID_ITEM_MULTICTE = 1"));
    // The key is filled in before the text is handed over for signing, since changing the content
    // afterwards would no longer match the signature. The parameter carries the XML as a memo
    // instead of quoting it inside the SQL.
    g.ParamByName(QStringLiteral("x")).AsMemo(AssinadoPeloEmitente(
        QStringLiteral("<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><GTVe><infCte Id=\"CTe%1\" versao=\"4.00\">"
                       "<ide><dhEmi>2026-12-10T08:00:00-03:00</dhEmi></ide><emit><CNPJ>55666777000144</CNPJ></emit></infCte></GTVe></GTVeProc>")
            .arg(kChaveMultiCte)));
    g.ExecSQL();
    f->btnLocalizaClick(f->btnLocaliza);
    Importa();
    EXPECT_EQ(Log(1), QStringLiteral("Erro ao importar XML: Erro ao importar XML - Tipo GTVe! - Chave de Acesso: ") + kChaveMultiCte);
    // The three columns are joined so one comparison covers the kind, the invalid XML mark and the
    // ignore flag. The one-element list also requires exactly one record for the key.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO_NFE || '|' || ARQUIVO_XML_INVALIDO || '|' || IGNORAR_IMPORTACAO FROM NORVA_FIS.MDE_CONSULTARETORNO "
                                          "WHERE CHAVE = '") +
                           kChaveMultiCte + QStringLiteral("'")),
              QStringList{QStringLiteral("GTVe|S|1")});
}

TEST_F(ImportacaoMultiCteEmbutida, AnUnattendedImportThatFailsLogsItOnTheItemAndPutsTheHandlerAndTheSwitchBack)
{
    // A carrier's CT-e 3.00 whose supplier the company does not know: the import form is driven
    // by code and its refusal lands in the item's log, with no dialog.
    QFile arquivo(SourcePath(QStringLiteral("tests/purchases/fixtures/cteProc_v300_importacao.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_XML = :x WHERE ID_ITEM_MULTICTE = 1"));
    q.ParamByName(QStringLiteral("x")).AsMemo(AssinadoPeloEmitente(QString::fromUtf8(arquivo.readAll())));
    q.ExecSQL();
    f->btnLocalizaClick(f->btnLocaliza);
    bool chamado = false;
    // A recognisable handler is installed before the import so the end of the test can tell
    // whether this very one was put back.
    Application->OnException = [&](const Exception&) { chamado = true; };
    // The switch is compared with its value before the import, not with a fixed false, because the
    // rule is that it gets restored.
    const bool antes = ImportacaoAutomaticaMultiCTe;
    Importa();
    const QString log = Log(1);
    EXPECT_NE(log, QStringLiteral("-"));
    // The log must hold something, but not the message for an XML that could not be found, which
    // shows that the import got past that point before being refused.
    EXPECT_FALSE(log.startsWith(QStringLiteral("Erro ao importar XML do CTe"))) << log.toStdString();
    EXPECT_EQ(ImportacaoAutomaticaMultiCTe, antes);
    EXPECT_FALSE(ImportandoMultiCte) << "the item checks ask again once the import is over";
    // This must be fatal, because the next line calls the handler and an empty one cannot be
    // called.
    ASSERT_TRUE(Application->OnException);
    Application->OnException(Exception(QStringLiteral("x")));
    EXPECT_TRUE(chamado) << "the handler in force before the import is back";
    // The handler holds a reference to the local chamado, so it has to be removed before the test
    // returns or a later exception would write to a dead variable.
    Application->OnException = nullptr;
    EXPECT_EQ(Log(2), QStringLiteral("anterior"));
}


// Every statement the payable-title record sends, gathered from scripted runs that reach
// every branch (a purchase invoice's title, contract, academic and favoured-party titles,
// a title with cost rows, an edit, a deletion under approval, the audit row, the cheque
// request), prepares on the embedded stand-in.
#include "tests/finance/payables/TituloPagarTeste.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/DBGrids.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/report/Report.h"
#include "support/BancoEmbutido.h"
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

// The test runs in three steps: scripted runs of the title form and the cheque request fill the
// scripted database's log, the log is reduced to distinct statements, and the embedded connection
// checks each one. A branch that is not driven here leaves no text to check, so a new statement in
// the record needs both a run that reaches it and a fragment in the list near the end.
TEST_F(TituloPagarTeste, EveryStatementOfTheRecordPreparesOnTheStandIn)
{
    // The fragment names the column as well as the table, because the next rule answers another
    // column of the same configuration table. The value 1 turns payment approval on for the
    // deletion further down.
    db->OnContaining(QStringLiteral("APROVACAO_PAGAMENTO FROM NORVA.CONFIG_NORVA")).Returns({"APROVACAO_PAGAMENTO"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("ativa_log_auditoria FROM NORVA.CONFIG_NORVA")).Returns({"ativa_log_auditoria"}, {{Variant(0.0)}});
    db->OnContaining(QStringLiteral("FROM NORVA_ACAD.matricula M")).Returns({"Contratante"}, {{Variant(5.0)}});
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.contrato C")).Returns({"id_contrato"}, {{Variant(3.0)}});
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.parametros WHERE codigo_empresa = :codigo_empresa_local"))
        .Returns({"dias_vencimento_futuro_pagar", "dias"}, {{Variant(0.0), Variant(30.0)}});
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar")).Returns({"VALOR"}, {{Variant(10.0)}});
    // A purchase invoice's title: the invoice's category has no species, the company's
    // default has none, the species code decides.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.NOTA_ENTRADA"))
        .Returns({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("CODIGO_FORNECEDOR", ftFloat),
                  Col("CODIGO_CLIENTE", ftFloat), Col("VALOR_TOTAL", ftFloat), Col("NOTA_ENTRADA", ftFloat), Col("ESPECIE", ftString, 5),
                  Col("SEQUENCIAL_CATEGORIA_ENTRADA", ftFloat)},
                 {{Variant(77.0), Variant(1.0), Variant(9.0), Variant(NullValue{}), Variant(10.0), Variant(1.0), Variant("NF"), Variant(4.0)}});
    TQuery nota(QStringLiteral("Data_Base"));
    nota.SQL.Add(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_ENTRADA"));
    nota.Open();
    TF_Nota_Entrada_Detalhe_Novo entrada(nullptr);
    entrada.MainTable = &nota;
    // The global points at a local object, so it has to be cleared before this function returns.
    // Clearing it right after the first title also keeps the later titles from being taken as
    // coming from an invoice.
    F_Nota_Entrada_Detalhe_Novo = &entrada;
    Abre("S", "S", "S", 1);
    // Insert followed by Cancel sends what the record asks while a new row is being set up and
    // then drops the row, so no title is saved in this step.
    f->Q_TituloPagar.Insert();
    f->Q_TituloPagar.Cancel();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    // Titles of each origin with a favoured party and cost rows.
    F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(1);
    F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.Open();
    // One saved title per origin. The contract number, the document and the favoured party are
    // filled for all three, so whichever look-up an origin leads to has a value to bind.
    for (const char* origem : {"T", "C", "D"}) {
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        Campo("ORIGEM").AsString(QString::fromLatin1(origem));
        Campo("ID_CONTRATO").AsFloat(3);
        Campo("DOCUMENTO").AsString(QStringLiteral("12"));
        Campo("CODIGO_FAVORECIDO").AsFloat(8);
        f->Q_TituloPagar.Post();
        // With cached updates, Post keeps the row in memory and ApplyUpdates sends the statement.
        // CommitUpdates then empties the cache, so the row is not sent a second time.
        f->Q_TituloPagar.ApplyUpdates();
        f->Q_TituloPagar.CommitUpdates();
    }
    // An edit, a deletion and the audit row.
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"ORIGEM", Variant("D")},
                                           {"CODIGO_FAVORECIDO", Variant(5.0)}, {"CODIGO_ESPECIE", Variant("DUP")},
                                           {"RAZAO_SOCIAL_FORNECEDOR", Variant("F")}, {"CODIGO_EMPRESA", Variant(1.0)},
                                           {"CODIGO_EMPRESA_LOCAL", Variant(1.0)}, {"ID_ORDEM_VENDA", Variant(4.0)}})});
    // An aggregate without grouping answers one row even when nothing matches, hence a row of
    // zeros and not an empty answer.
    db->OnContaining(QStringLiteral("SUM(DECODE(tipo, 'A', 1, 0)) aprovado")).Returns({"aprovado", "vistado", "reprovado"}, {{0.0, 0.0, 0.0}});
    Abre("S", "S", "S", 300);
    f->Q_TituloPagar.Edit();
    // The scripted row holds 5, so 6 is a real change and the update has something to write.
    Campo("CODIGO_FAVORECIDO").AsFloat(6);
    f->Q_TituloPagar.Post();
    f->Q_TituloPagar.ApplyUpdates();
    f->Q_TituloPagar.CommitUpdates();
    f->Q_TituloPagar.Delete();
    f->Q_TituloPagar.ApplyUpdates();
    QString log = QStringLiteral("x");
    f->Registra_Log_Norva(log, QStringLiteral("A"), QStringLiteral("F"));
    // The cheque request of one title.
    Abre("S", "S", "S", 300);
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    dialogs.ExpectPrint(true);
    // The print hook is static and would outlive this test, which is why it is set back to null
    // after the click.
    TRpReport::SetPrintHook([](TRpReport&) {});
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.V_TITULO_PAGAR V")).ReturnsNothing({"SEQUENCIAL_TITULO_PAGAR"});
    try {
        f->B_SolicitacaoChequeClick(nullptr);
    } catch (const Exception&) {
        // The empty report of the scripted answer has no columns to print; its statement ran.
    }
    TRpReport::SetPrintHook(nullptr);
    f->Q_BloqueiaAlteracaoTitulo.Open();

    // Duplicates are recognised by the normalized text, while the text kept for the check is the
    // one meant for the server. A statement repeated for several origins is therefore checked
    // once.
    QSet<QString> vistos;
    QStringList textos;
    for (const ExecutedStatement& st : db->Executed()) {
        if (st.SQL.trimmed().isEmpty() || vistos.contains(st.Normalized)) continue;
        vistos.insert(st.Normalized);
        textos << st.ServerSQL;
    }
    // Locals are destroyed in reverse order, so the connection declared after the directory goes
    // first, and the database file is released before its directory is removed.
    QTemporaryDir dir;
    const auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    // Problems are collected and reported together, each with the first 100 characters of its
    // statement, so one run shows every statement that does not prepare.
    QStringList problemas;
    for (const QString& sql : textos)
        for (const QString& pr : conn->Check(sql))
            problemas << pr + QStringLiteral("   <- ") + sql.simplified().left(100);
    // Every branch above sent its statement.
    for (const char* trecho : {"NORVA_MAT.CATEGORIA_NOTA_ENTRADA C", "NORVA_MAT.PARAMETRO_MATERIAIS M", "NORVA_FIN.contrato C",
                               "NORVA_ACAD.matricula M", "NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE", "dias_vencimento_futuro_pagar",
                               "situacao_aprovacao, data_vencimento", "SUM(DECODE(tipo, 'A', 1, 0))", "NORVA.LOG_NORVA",
                               "NORVA_FIN.V_TITULO_PAGAR", "SET PEDIDO_CHEQUE = 1", "update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR",
                               "delete /*PRG #4043*/ from NORVA_FIN.TITULO_PAGAR", "NORVA_VEN.ordem_venda"})
        EXPECT_FALSE(textos.filter(QLatin1String(trecho), Qt::CaseInsensitive).isEmpty()) << trecho;
    // This check alone would also pass with an empty list of statements. The fragments looked for
    // above are what prove that the runs sent something.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QStringLiteral("\n")).toStdString();
}

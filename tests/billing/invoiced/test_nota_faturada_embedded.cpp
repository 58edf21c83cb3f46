// The statements of the billed-invoice screen and its dialogs, checked (prepared, not
// run) on the embedded stand-in database.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_GerarFrete.h"
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "platform/core/Application.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/testing/GTest.h"
#include "support/BancoEmbutido.h"
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A fresh demo database on the stand-in for each test, with the dialogs and modal forms
// scripted (an unexpected one fails the test).
class EmbeddedNotaFaturada : public DemoStandInTest {
protected:
    DialogScript dialogs;
    ModalScript modal;
};

} // namespace

// Each statement goes through the connection's Check, which reports errors without running it, so
// packages and updates can be tried without touching the demo data. Failures are collected and
// shown together at the end.
TEST_F(EmbeddedNotaFaturada, EveryStatementOfTheScreenPreparesOnTheStandIn)
{
    // The forms are built without being shown; only the statements they carry are wanted here.
    TF_Nota_Faturada n(nullptr);
    TF_Nota_Fiscal_Cancela cancela(nullptr);
    TF_Nota_Faturada_CTRC opcoes(nullptr);
    TF_GerarFrete gerar(nullptr);
    TF_Fretes_CTRC fretes(nullptr);

    QStringList problemas;
    auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& e : conn->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    };
    // Names are written beside the queries because they come from several forms; they only label
    // the errors.
    const std::pair<const char*, TQuery*> consultas[] = {
        {"Q_Nota_Fiscal", &n.Q_Nota_Fiscal}, {"Q_Total", &n.Q_Total}, {"Q_Peso_Romaneio", &n.Q_Peso_Romaneio},
        {"Q_Parametros", &n.Q_Parametros}, {"Q_Romaneio", &n.Q_Romaneio}, {"Q_VerificaFreteCTRC", &n.Q_VerificaFreteCTRC},
        {"Q_VerificaMarchant", &n.Q_VerificaMarchant}, {"Q_VerificaDistribuicao", &n.Q_VerificaDistribuicao},
        {"Q_Distribuido", &n.Q_Distribuido}, {"Q_VerificaBExcluir", &n.Q_VerificaBExcluir}, {"Q_Nota", &cancela.Q_Nota},
        {"Q_FreteCTRC", &opcoes.Q_FreteCTRC}, {"Q_Parametros", &gerar.Q_Parametros}, {"Q_Peso", &gerar.Q_Peso},
        {"Q_Fretes", &fretes.Q_Fretes}, {"Q_Empresa", &fretes.Q_Empresa}};
    // The browser with the load-list line the options dialog adds to it.
    confere(QStringLiteral("Q_Fretes + romaneio"), fretes.Q_Fretes.SQL.Text() + QStringLiteral("\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    // The update blocks and the packer's item statement are checked as plain texts like the rest;
    // later tests run them on rows.
    confere(QStringLiteral("Q_Atualiza_Nota"), n.Q_Atualiza_Nota.SQL.Text());
    confere(QStringLiteral("Q_Item_Nota_Frig"), n.Q_Item_Nota_Frig.SQL.Text());
    for (const auto& [nome, q] : consultas) confere(QString::fromUtf8(nome), q->SQL.Text());
    // This update object holds one statement per kind of change, so each of the three is prepared
    // separately.
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) confere(QStringLiteral("Upd_Nota_Fiscal"), n.Upd_Nota_Fiscal.SQL(k).Text());
    // The statements the actions build on the spot.
    const char* const avulsas[] = {
        " Select /*PRG#4492*/ max(Nota_Saida) + 1 Nota_Saida from norva_mat.nota_saida \n  where serie = :serie ",
        " select /*PRG#4492*/ selo_fiscal from norva_mat.nota_saida \n   where selo_fiscal like :selo_fiscal \n     and situacao like 'I' ",
        "SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO\n WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO",
        " update norva_mat.nota_saida \n    set nota_saida = nota_saida + 1000, \n        situacao = 'G'             \n  where sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0) ",
        "UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO\n WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "Begin \nUpdate /*PRG# 4497*/ norva_mat.nota_saida \n   set Observacoes_Livros_Fiscais = :mensagem \n where sequencial_nota_saida = :sequencial ; \nEnd; ",
        "BEGIN \n UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL \n  WHERE DISTRIBUIDO = 1 \n    AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I \n                                   WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA); \nEND;",
        "DELETE FROM NORVA_VEN.ITEM_ROMANEIO\n WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "Begin /*PRG# 4497*/ \nUpdate norva_ven.pedido \n   set situacao = 'C', \n       reimprimir_nota = :parametro \n where sequencial_pedido = :sequencial ; \nEnd; ",
    };
    for (const char* sql : avulsas) confere(QStringLiteral("avulsa"), QString::fromUtf8(sql));
    // These two blocks come from functions, so the check reads the same text that the deletion
    // test further down runs.
    confere(QStringLiteral("SqlExcluiTitulosNota"), SqlExcluiTitulosNota());
    confere(QStringLiteral("SqlLiberaLotesNota"), SqlLiberaLotesNota());

    // The print data, as the editions open it (the heads and duplicatas with a key filter).
    const std::pair<const char*, TQuery*> impressao[] = {
        {"Q_Item_Nota", &n.Q_Item_Nota}, {"Q_Item_Nota_Vistrano", &n.Q_Item_Nota_Vistrano}, {"Q_Item_Nota_Geral", &n.Q_Item_Nota_Geral},
        {"Q_Item_Nota_Rudelva", &n.Q_Item_Nota_Rudelva}, {"Q_Obs_Dranto", &n.Q_Obs_Dranto},
        {"Q_Item_Pedido", &n.Q_Item_Pedido}, {"Q_Item_Nota_MetodoC", &n.Q_Item_Nota_MetodoC}, {"Q_Nota_Farinha", &n.Q_Nota_Farinha},
        {"Q_Fatura", &n.Q_Fatura}, {"Q_TituloNota", &n.Q_TituloNota}, {"Q_Observacao", &n.Q_Observacao},
        {"Q_Observacao_MetodoC", &n.Q_Observacao_MetodoC}, {"Q_ObservacaoMarchant", &n.Q_ObservacaoMarchant},
        {"Q_Resumo", &n.Q_Resumo}, {"Q_Frete", &n.Q_Frete}, {"Q_PesoNota", &n.Q_PesoNota},
        {"Q_PesquisaEmpresa", &n.Q_PesquisaEmpresa}, {"Q_VerificaPauta", &n.Q_VerificaPauta},
        {"Q_VerificaReducao", &n.Q_VerificaReducao}, {"Q_Atualiza_NotaC", &n.Q_Atualiza_NotaC},
        {"Q_Atualiza_Titulo", &n.Q_Atualiza_Titulo}, {"Q_Impressao_Duplicata_Lisquena", &n.Q_Impressao_Duplicata_Lisquena}};
    for (const auto& [nome, q] : impressao) confere(QString::fromUtf8(nome), q->SQL.Text());
    // The filter reads the invoices from the key list table under key 0. It begins with AND
    // because the statement it is added to already has a WHERE.
    const QString filtro = QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)");
    // Filter first and order last: with an ORDER BY already in the base text the filter could not
    // be added behind it.
    confere(QStringLiteral("sql_impressao"), n.sql_impressao + filtro + QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    // The duplicata editions' own filter and order on the invoice NF.
    for (TQuery* q : {&n.Q_Impressao_Duplicata, &n.Q_Impressao_Duplicata_MetodoC, &n.Q_Duplicata_Marchant, &n.Q_DuplicataSemTitulo})
        confere(q->Name(), q->SQL.Text() + QStringLiteral("\nand nf.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) \norder by nf.nota_saida"));

    // The entry window's statements and the payment condition before a post.
    TF_Faturamento_Nota_Saida& entrada = *n.F_Faturamento_Nota_Saida;
    confere(QStringLiteral("Q_ValidaPedido"), entrada.Q_ValidaPedido.SQL.Text());
    // The statements with :1 bind by that name like the others; only their shape is checked here,
    // not the values they would get.
    const char* const entradaAvulsas[] = {
        "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO\n  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.CATEGORIA_PEDIDO C\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n   AND P.NUMERO_PEDIDO = :NUMERO_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "SELECT H.TIPO FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC",
        "SELECT COUNT(*) QUANTIDADE FROM NORVA_MAT.NOTA_SAIDA\n WHERE SERIE = :SERIE AND NOTA_SAIDA = :NOTA_SAIDA\n   AND SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA",
        "SELECT R.CODIGO_REPRESENTANTE\n  FROM NORVA_VEN.PEDIDO P, NORVA_FIN.REPRESENTANTE R, NORVA_FIN.CLIENTE C, NORVA_FIN.TIPO_COMISSAO T\n"
        " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "   AND R.ID_ENTIDADE = C.ID_ENTIDADE\n   AND T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n   AND T.COMPOSICAO = 'R'",
        "SELECT Sequencial_Condicao_Pagamento FROM NORVA_VEN.Condicao_Pagamento WHERE codigo_Condicao_Pagamento = :1",
        "SELECT Codigo_Condicao_Pagamento FROM NORVA_VEN.CONDICAO_PAGAMENTO WHERE Sequencial_Condicao_Pagamento = :1",
        "SELECT UTILIZA_SELO_FISCAL FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1",
    };
    for (const char* sql : entradaAvulsas) confere(QStringLiteral("entrada"), QString::fromUtf8(sql));
    // The freight package the stand-in runs.
    confere(QStringLiteral("Q_GeraFrete"), gerar.Q_GeraFrete.SQL.Text());
    // The undo and cancellation packages the stand-in runs.
    confere(QStringLiteral("desfazer"), QStringLiteral("BEGIN \n NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); \nEND;"));
    confere(QStringLiteral("cancelar"), QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA); END;"));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

// The update the editions run after printing, on the stand-in's rows: invoice 123 printed
// as 456 renumbers its title 123-2 as 456-2 and leaves an advance title alone.
TEST_F(EmbeddedNotaFaturada, PrintingUpdateRenumbersTheOrdersTitles)
{
    // The invoice starts as number 123 in situation 'G' under company 9, so both the new number
    // and the change of situation can be seen.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (91001, 123, 2, 9, 92001, 'G')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (92001, 77)"));
    // This title carries the invoice's number before the dash, and that part has to change while
    // the instalment behind the dash stays.
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, TITULO_ADIANTAMENTO) VALUES (93001, '123-2', 0)"));
    // The advance title is linked to the same order and invoice and also starts with 123, so only
    // its advance flag can keep it as it is.
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, TITULO_ADIANTAMENTO) VALUES (93002, '123-A', 1)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (93001, 92001, 91001)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (93002, 92001, 91001)"));
    // The sequence stands one below the number to be printed, so 456 afterwards can only come from
    // the block.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (9, 455)"));

    TF_Nota_Faturada n(nullptr);
    n.Q_Atualiza_Nota.ParamByName(QStringLiteral("nota")).AsInteger(456);
    n.Q_Atualiza_Nota.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(91001);
    n.Q_Atualiza_Nota.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(92001);
    n.Q_Atualiza_Nota.ParamByName(QStringLiteral("empresa")).AsFloat(9);
    // One execution does the whole job; the four parameters above have to be bound before it.
    n.Q_Atualiza_Nota.ExecSQL();

    const auto texto = [](const QString& sql) { return SqlTeste::Texto(sql); };
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93001")), "456-2");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93002")), "123-A");
    // Situation and number are joined to one text, so one comparison shows that the invoice is
    // both marked printed and renumbered.
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 91001")), "I/456");
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 9")), "456");
}

// Each of the three updates the editions run after printing commits what it wrote: a
// rollback of the session afterwards (a preview closed, a later failure) leaves the
// invoice marked, its titles and the sequence numbered, the current account documented.
TEST_F(EmbeddedNotaFaturada, ThePrintingUpdatesCommitWhatTheyWrote)
{
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (91001, 123, 2, 9, 92001, 'G')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (92001, 77)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, TITULO_ADIANTAMENTO) VALUES (93001, '123-2', 0)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (93001, 92001, 91001)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (9, 455)"));
    const auto texto = [](const QString& sql) { return SqlTeste::Texto(sql); };
    const QString titulo = QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93001");
    const QString nota = QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 91001");
    const QString sequencia = QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 9");

    TF_Nota_Faturada n(nullptr);
    // The expected values build on each other. Q_Atualiza_Titulo touches only the title, so the
    // invoice stays at G/123 and the sequence at 455. Q_Atualiza_NotaC then takes the title from
    // 456-2 to 457-2 and also moves invoice and sequence, and Q_Atualiza_Nota does the same with
    // 458. Changing the order changes the expected texts.
    struct Caso {
        TQuery* bloco;
        int numero;
        const char *titulo, *nota, *sequencia;
    } casos[] = {{&n.Q_Atualiza_Titulo, 456, "456-2", "G/123", "455"},
                 {&n.Q_Atualiza_NotaC, 457, "457-2", "I/457", "457"},
                 {&n.Q_Atualiza_Nota, 458, "458-2", "I/458", "458"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloco->Name().toStdString());
        TQuery& q = *c.bloco;
        q.ParamByName(QStringLiteral("nota")).AsInteger(c.numero);
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(91001);
        q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(92001);
        // The title block has no company parameter, since it leaves the sequence alone, so the
        // company is bound for the other two only.
        if (&q != &n.Q_Atualiza_Titulo) q.ParamByName(QStringLiteral("empresa")).AsFloat(9);
        // Only this block also writes series and kind, so only it has these two parameters.
        if (&q == &n.Q_Atualiza_NotaC) {
            q.ParamByName(QStringLiteral("serie")).AsString(QStringLiteral("1"));
            q.ParamByName(QStringLiteral("especie")).AsString(QStringLiteral("NF"));
        }
        TDatabase& db = q.Database();
        // The transaction is opened just to be rolled back after the block. If the block did not
        // commit by itself, the rollback would return the rows to the state before it and the
        // checks below would see the old numbers.
        db.StartTransaction();
        q.ExecSQL();
        db.Rollback();
        EXPECT_EQ(texto(titulo), c.titulo);
        EXPECT_EQ(texto(nota), c.nota);
        EXPECT_EQ(texto(sequencia), c.sequencia);
    }
}

// The body remark is printed in slices of 130: 130 characters give one remark line
// (kind 4), 131 give two (4 and 5); the item row and the seal stay in.
TEST_F(EmbeddedNotaFaturada, BodyRemarkSlicesOf130GiveKinds4And5)
{
    // The seal '0' counts as no seal: no line of kind 3 is expected in the cases, unlike the next
    // test with 'L-77'.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, NUMERO_LACRE) VALUES (94001, '0')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (95001, '100', 'CARNE')"));
    TF_Nota_Faturada n(nullptr);
    struct Caso { int tamanho; std::vector<int> tipos; };
    // Kind 1 is the item. An empty remark adds nothing, 130 characters fill kind 4 exactly, 131
    // spill one into kind 5, and 261 (130 + 130 + 1) reach kind 6.
    const Caso casos[] = {{0, {1}}, {130, {1, 4}}, {131, {1, 4, 5}}, {261, {1, 4, 5, 6}}};
    int seq = 96000;
    for (const Caso& c : casos) {
        // A new key per case keeps the invoices of earlier cases out of the result; the first one
        // is 96001.
        ++seq;
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, OBSERVACOES_CORPO) VALUES (%1, 94001, '%2')")
                    .arg(seq).arg(QString(c.tamanho, QLatin1Char('x'))));
        // The invoice's key also serves as the item's key, which is enough because each invoice
        // has one item.
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (%1, %1, 95001, 2, 10.005)").arg(seq));
        // The query is closed before its parameter changes, since the rows of the last case would
        // otherwise still be there.
        n.Q_Item_Nota_Frig.Close();
        n.Q_Item_Nota_Frig.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(seq);
        n.Q_Item_Nota_Frig.Open();
        std::vector<int> tipos;
        QString remark;
        for (; !n.Q_Item_Nota_Frig.Eof(); n.Q_Item_Nota_Frig.Next()) {
            tipos.push_back(n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TIPO")).AsInteger());
            // Rows without a remark add an empty text, so adding up every row gives just the
            // slices.
            remark += n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString();
        }
        // Only which kinds appear is checked, so they are sorted before the comparison.
        std::sort(tipos.begin(), tipos.end());
        EXPECT_EQ(tipos, c.tipos) << c.tamanho;
        // A slice cut one character short or overlapping the next would change this length.
        EXPECT_EQ(remark.size(), c.tamanho) << "slices join to the whole remark";
        n.Q_Item_Nota_Frig.First();
        // The statement also writes its own number of rows into the rows, so the count must match
        // the kinds expected.
        EXPECT_EQ(n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).AsInteger(), int(c.tipos.size()));
        // Two at 10.005 make 20.01: the unit price is not rounded before it is multiplied, as
        // 10.01 twice would give 20.02.
        EXPECT_DOUBLE_EQ(n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(), 20.01);
    }
}

// The invoice's discounts and the load list's seal become their own text lines; the
// special discount and the SUFRAMA ICMS value ('ES', 'SF') print none.
TEST_F(EmbeddedNotaFaturada, DiscountsAndTheSealGiveTheirTextLines)
{
    // A seal other than '0' gives a line of its own, the one of kind 3 below.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, NUMERO_LACRE) VALUES (94002, 'L-77')"));
    // The invoice has no items, so the lines found come from its discounts and its load list
    // alone.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO) VALUES (97001, 94002)"));
    // Each row is kind, percentage and value. The values differ from one another, so a discount
    // counted by mistake would show in the total checked at the end.
    const char* const descontos[][3] = {{"PR", "5", "10"}, {"CO", "2.5", "4"}, {"ES", "1", "99"}, {"SF", "1", "98"},
                                        {"IC", "0", "3"}, {"SP", "1.65", "2"}, {"SC", "7.6", "1"}};
    for (const auto& d : descontos)
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (97001, '%1', %2, %3)")
                    .arg(QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2])));
    TF_Nota_Faturada n(nullptr);
    n.Q_Item_Nota_Frig.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(97001);
    n.Q_Item_Nota_Frig.Open();
    QStringList linhas;
    // Kind, text and item total are joined to one text per row, so a value on the wrong line fails
    // as well as a missing line.
    for (; !n.Q_Item_Nota_Frig.Eof(); n.Q_Item_Nota_Frig.Next())
        linhas << n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TIPO")).AsString() + QStringLiteral("|") +
                      n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("|") +
                      n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TOTAL_ITEM")).AsString();
    // The sort is by text, which is why kinds 11 to 13 stand before 2 and 3 in the expected list.
    linhas.sort();
    // 'PR' and 'CO' share kind 2 and carry their value; the text lines for 'IC', 'SP' and 'SC'
    // show 0 although those rows have values. Kind 2 writes its percentage with a point, the
    // Suframa lines with a comma.
    EXPECT_EQ(linhas, (QStringList{"11|ICMS DISPENSADO|0", "12|Desconto Referente PIS Suframa: 1,65%|0",
                                   "13|Desconto Referente Cofins Suframa: 7,60%|0", "2|DESCONTO CONCEDIDO.......:     2.50%|4",
                                   "2|DESCONTO PROMOCIONAL.....:     5.00%|10", "3|NUMERO DO LACRE..........:  L-77|0"}))
        << linhas.join(QLatin1Char('\n')).toStdString();
    n.Q_Item_Nota_Frig.First();
    // The total takes in only the two discounts that carry a value on their line: 10 + 4. The 99,
    // 98, 3, 2 and 1 of the other kinds stay out.
    EXPECT_DOUBLE_EQ(n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(), 14.0);
}

// An order with a delivery place gives the company's note and the place's two lines; the
// SUFRAMA ICMS discount prints only for a category that validates it and a client whose
// registration is still valid at the emission.
TEST_F(EmbeddedNotaFaturada, DeliveryPlaceAndSuframaLines)
{
    // The street ends in a blank here, and the expected line joins it directly to the number: 'RUA
    // A ' and '10' give "RUA A 10".
    executa(QStringLiteral("INSERT INTO NORVA_VEN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES (1, 'DEPOSITO', 'RUA A ', '10', 'CENTRO', 'MANAUS', '69000-000', 'AM')"));
    // The delivery place hangs on the order, so only an invoice with this order can show it.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_LOCAL_ENTREGA) VALUES (98001, 1)"));
    // The remark is set per company and becomes the line of kind 7, before the two address lines.
    executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = 'ENTREGAR NO DEPOSITO' WHERE CODIGO_EMPRESA = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, VALIDA_SUFRAMA) VALUES (98101, 1)"));
    // The two clients have the same registration and differ only in its end: December 2026 lies
    // after the emission of 1 June 2026, January 2026 before it.
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, SUFRAMA, DATA_VALIDADE_SUFRAMA) VALUES (98201, '123456789', TO_DATE('2026-12-31', 'YYYY-MM-DD'))"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, SUFRAMA, DATA_VALIDADE_SUFRAMA) VALUES (98202, '123456789', TO_DATE('2026-01-31', 'YYYY-MM-DD'))"));
    // 98301: valid registration, delivery place; 98302: registration expired before the emission.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO) VALUES (98301, 1, 98001, 98101, 98201, TO_DATE('2026-06-01', 'YYYY-MM-DD'))"));
    // This invoice keeps the validating category but has no order, so it has no delivery lines
    // either, and its expired registration is left as the only thing that can hold back the
    // discount line.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO) VALUES (98302, 1, 98101, 98202, TO_DATE('2026-06-01', 'YYYY-MM-DD'))"));
    // Both invoices get the same discount of 12.5, so a difference between them cannot come from
    // the discount itself.
    for (int seq : {98301, 98302})
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (%1, 'SF', 7, 12.5)").arg(seq));
    TF_Nota_Faturada n(nullptr);
    // Opens the packer's statement for one invoice and returns its lines sorted, with the discount
    // value at the end of each.
    auto linhas = [&](int seq) {
        n.Q_Item_Nota_Frig.Close();
        n.Q_Item_Nota_Frig.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(seq);
        n.Q_Item_Nota_Frig.Open();
        QStringList l;
        for (; !n.Q_Item_Nota_Frig.Eof(); n.Q_Item_Nota_Frig.Next())
            l << n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("TIPO")).AsString() + QStringLiteral("|") +
                     n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("DESCRICAO")).AsString() +
                     n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString() + QStringLiteral("|") +
                     n.Q_Item_Nota_Frig.FieldByName(QStringLiteral("DESCONTO_SUFRAMA")).AsString();
        l.sort();
        return l;
    };
    // The value 12,5 stands only on the discount's line, kind 10; the delivery lines show 0 in
    // that column. By text order "10" comes before "7".
    EXPECT_EQ(linhas(98301), (QStringList{"10|Desconto Referente ICMS Suframa|12,5", "7|ENTREGAR NO DEPOSITO|0",
                                          "8|Local de Entrega: DEPOSITO Endereco: RUA A 10|0",
                                          "9|Bairro: CENTRO Cidade: MANAUS Cep: 69000-000 UF: AM|0"}))
        << linhas(98301).join(QLatin1Char('\n')).toStdString();
    // With no items, no order and the discount held back, the statement gives no rows at all.
    EXPECT_TRUE(linhas(98302).isEmpty()) << linhas(98302).join(QLatin1Char('\n')).toStdString();
}

namespace {
// The first row of `q` after the edition's filter and order, as column -> text.
QMap<QString, QString> LinhaImpressaNotaFaturada(TQuery& q, const QString& sql)
{
    // The query is closed before its text is replaced, so the same query can be used for one
    // statement after another.
    q.Close();
    q.SQL.Text(sql);
    q.Open();
    QMap<QString, QString> linha;
    // An empty map means that no row was found; callers test for that instead of reading
    // "#LINHAS", which is then missing.
    if (q.IsEmpty()) return linha;
    // Names are put in capitals so that a lookup does not depend on how the statement writes them.
    // The values are texts, so numbers appear with the decimal comma.
    for (int i = 0; i < q.FieldCount(); ++i) linha[q.Fields[i].FieldName().toUpper()] = q.Fields[i].AsString();
    // The row count travels in the same map under a name with '#', which keeps it apart from the
    // plain column names.
    linha[QStringLiteral("#LINHAS")] = QString::number(q.RecordCount());
    return linha;
}
} // namespace

// The head of the demo billed invoice (5000, number 1500) as the editions open it: the
// client, the carrier, the order, the nature of operation and the taxes of its tax line.
// A client abroad prints no document or state; without a carrier the carrier is the
// issuer itself; the methods billing the entity take the address from the entity.
TEST_F(EmbeddedNotaFaturada, PrintHeadOfTheDemoInvoice)
{
    TF_Nota_Faturada n(nullptr);
    // The print reads its invoices from the key list, so without this row under key 0 the head
    // would come back empty.
    executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5000)"));
    const QString sql = n.sql_impressao +
                        QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)") +
                        QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    QMap<QString, QString> l = LinhaImpressaNotaFaturada(n.Q_Imprime_Nota, sql);
    // The head must give one row per invoice: a join that doubled it would print the invoice
    // twice.
    ASSERT_EQ(l.value("#LINHAS"), "1");
    EXPECT_EQ(l.value("NOTA_SAIDA"), "1500");
    EXPECT_EQ(l.value("RAZAO_SOCIAL_CLIENTE"), "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(l.value("NOME_CLIENTE"), "101 - SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(l.value("CGC_CLIENTE"), "33666999000127");
    EXPECT_EQ(l.value("UF_CLIENTE"), "SP");
    EXPECT_EQ(l.value("RAZAO_SOCIAL_TRANSPORTADORA"), "TRANSPORTES RODOFRIO LTDA");
    // The freight kind is printed as a digit: 2 here, and 1 for 'C' in the cases below.
    EXPECT_EQ(l.value("TIPO_FRETE"), "2");
    EXPECT_EQ(l.value("NUMERO_PEDIDO"), "48210");
    EXPECT_EQ(l.value("CODIGO_NATUREZA_OPERACAO"), "5101");
    EXPECT_EQ(l.value("BASE_ICMS"), "3145");
    EXPECT_EQ(l.value("IMPOSTO_ICMS"), "377,4");
    EXPECT_EQ(l.value("VALOR_TOTAL_IPI"), "0");
    EXPECT_EQ(l.value("TIPO"), "CA");
    // Only the length of the time's text is checked, since the hour itself is not fixed by the
    // test.
    EXPECT_EQ(l.value("HORA_SAIDA").size(), 8);
    // The statement selects two columns of the same name, and the second one gets the ending _1;
    // without it the order's region would take the place of the client's in the map.
    EXPECT_TRUE(l.contains("SEQUENCIAL_REGIAO_VENDA_1")) << "the order's region beside the client's";

    struct Caso { const char* nome; const char* preparo; const char* coluna; const char* esperado; };
    // The cases run on one database and build on each other, so their order matters. An empty
    // preparo looks at another column after the change before it. The client stays abroad from the
    // second case on, which is why the state "SP" found later under METODO_C must come from the
    // entity.
    const Caso casos[] = {
        {"client's document", "UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_A'", "CGC_CLIENTE", "33666999000127"},
        {"client abroad", "UPDATE NORVA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 101", "CGC_CLIENTE", ""},
        {"client abroad: no state", "", "UF_CLIENTE", ""},
        {"entity's document, digits only", "UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_C'", "CGC_CLIENTE",
         "33666999000127"},
        {"entity abroad", "UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 101", "CGC_CLIENTE", ""},
        {"entity's city", "UPDATE NORVA_VEN.ENTIDADE SET UF = 'SP', CIDADE = 'FRANCA' WHERE ID_ENTIDADE = 101", "CIDADE_CLIENTE",
         "FRANCA"},
        {"entity's state", "", "UF_CLIENTE", "SP"},
        {"CIF freight", "UPDATE NORVA_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 5000", "TIPO_FRETE", "1"},
        {"no carrier", "UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000",
         "RAZAO_SOCIAL_TRANSPORTADORA", "O PROPRIO"},
        {"client without a type", "INSERT INTO NORVA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (95, 'ATACADO')",
         "RAMO_ATIVIDADE", ""},
        {"client's type as line of business", "UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_TIPO_CLIENTE = 95 WHERE CODIGO_CLIENTE = 101",
         "RAMO_ATIVIDADE", "ATACADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The test looks at the first character: an empty text means there is no statement to run.
        if (*c.preparo) executa(QString::fromUtf8(c.preparo));
        // The whole statement is opened anew each time, since the row read before does not follow
        // changes in the tables.
        l = LinhaImpressaNotaFaturada(n.Q_Imprime_Nota, sql);
        EXPECT_EQ(l.value(QString::fromUtf8(c.coluna)), QString::fromUtf8(c.esperado));
    }
}

// The demo invoice's title, tax line and duplicata as the editions read them.
TEST_F(EmbeddedNotaFaturada, TitlesTaxLinesAndDuplicataOfTheDemoInvoice)
{
    TF_Nota_Faturada n(nullptr);
    // Closes, binds and opens again, so it also serves to read a query a second time after the
    // data changed.
    auto abre = [](TQuery& q, const char* nome, const Variant& valor) {
        q.Close();
        q.ParamByName(QString::fromUtf8(nome)).AsFloat(valor.ToDouble());
        q.Open();
    };
    abre(n.Q_Fatura, "sequencial_nota_saida", 5000.0);
    ASSERT_EQ(n.Q_Fatura.RecordCount(), 1);
    EXPECT_EQ(n.Q_Fatura.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), "1500-1");
    EXPECT_DOUBLE_EQ(n.Q_Fatura.FieldByName(QStringLiteral("VALOR")).AsFloat(), 3145.0);
    abre(n.Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA", 5000.0);
    ASSERT_EQ(n.Q_TituloNota.RecordCount(), 1);
    EXPECT_EQ(n.Q_TituloNota.FieldByName(QStringLiteral("TOTAL_TITULOS")).AsInteger(), 1);
    // Only the length is checked, because the due date moves with the demo's day.
    EXPECT_EQ(n.Q_TituloNota.FieldByName(QStringLiteral("VENCIMENTO")).AsString().size(), 10) << "a date as text";
    // This setting of the order's category replaces the printed due date by a fixed text; the
    // title itself keeps its date.
    executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET VENCIMENTO_NOTA = 'A' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    abre(n.Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA", 5000.0);
    EXPECT_EQ(n.Q_TituloNota.FieldByName(QStringLiteral("VENCIMENTO")).AsString(), "C/APRES.");
    abre(n.Q_Resumo, "SEQUENCIAL_NOTA_SAIDA", 5000.0);
    ASSERT_EQ(n.Q_Resumo.RecordCount(), 1);
    EXPECT_EQ(n.Q_Resumo.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), "5101");
    EXPECT_DOUBLE_EQ(n.Q_Resumo.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat(), 377.4);

    // The carteira duplicata of the invoice; a boleto title gives none.
    const QString filtro = QStringLiteral(" and nf.sequencial_nota_saida in (5000)");
    // The filter is added to the query's own text, and the helper then stores the result in the
    // same query. The next use still starts from SQL.Text(), so the filter is there twice by then,
    // which does not change the rows.
    QMap<QString, QString> d = LinhaImpressaNotaFaturada(n.Q_Impressao_Duplicata, n.Q_Impressao_Duplicata.SQL.Text() + filtro);
    EXPECT_EQ(d.value("#LINHAS"), "1");
    EXPECT_EQ(d.value("NUMERO_TITULO"), "1500-1");
    EXPECT_EQ(d.value("RAZAO_SOCIAL"), "SUPERMERCADO BOA COMPRA LTDA");
    // Kind 2 is the boleto. The first duplicata statement leaves such a title out, while the
    // Marchant one still gives it, as the next checks show.
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    EXPECT_TRUE(LinhaImpressaNotaFaturada(n.Q_Impressao_Duplicata, n.Q_Impressao_Duplicata.SQL.Text() + filtro).isEmpty());
    d = LinhaImpressaNotaFaturada(n.Q_Duplicata_Marchant, n.Q_Duplicata_Marchant.SQL.Text() + filtro);
    EXPECT_EQ(d.value("NUMERO_TITULO"), "1500-1");
    EXPECT_EQ(d.value("VALOR"), "3145");

    // Without titles: one duplicata per instalment of the order's payment condition, due
    // at the emission plus its days; the head sums the days.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_PAGAMENTO (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '28/56 DIAS')"));
    // The two instalments of 28 and 56 days are what the duplicata below has to turn into two
    // rows.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PARCELA_CONDICAO (CODIGO_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (3, 1, 28)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PARCELA_CONDICAO (CODIGO_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (3, 2, 56)"));
    // The condition is read through the order of the invoice, so the order has to point at it.
    executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CONDICAO_PAGAMENTO = 3 WHERE SEQUENCIAL_PEDIDO = 2000"));
    n.Q_DuplicataSemTitulo.Close();
    // Only this query gets its ORDER BY with the filter. Sorting by the third column puts the
    // instalment of 28 days first, which the checks on the first and last row need.
    n.Q_DuplicataSemTitulo.SQL.Add(QStringLiteral("and nf.sequencial_nota_saida in (5000) order by 3"));
    n.Q_DuplicataSemTitulo.Open();
    ASSERT_EQ(n.Q_DuplicataSemTitulo.RecordCount(), 2);
    // Dates are read as day numbers, so a difference of two of them is a number of days and the
    // test does not depend on the emission date.
    const double emissao = n.Q_DuplicataSemTitulo.FieldByName(QStringLiteral("DATA_EMISSAO")).AsFloat();
    EXPECT_DOUBLE_EQ(n.Q_DuplicataSemTitulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsFloat() - emissao, 28);
    // With no title to name, the duplicata carries the invoice's own number without an instalment.
    EXPECT_EQ(n.Q_DuplicataSemTitulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), "1500");
    n.Q_DuplicataSemTitulo.Last();
    EXPECT_DOUBLE_EQ(n.Q_DuplicataSemTitulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsFloat() - emissao, 56);
    const QMap<QString, QString> cabeca = LinhaImpressaNotaFaturada(
        n.Q_Imprime_Nota, n.sql_impressao + QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (5000) ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    // The head adds up the days of the instalments: 28 + 56 = 84.
    EXPECT_EQ(cabeca.value("DIAS"), "84");
    EXPECT_EQ(cabeca.value("PRAZO_PAGAMENTO"), "28/56 DIAS");
}

// The freight package of the stand-in: one pending bill per invoice listed under key 1
// of the load list; nothing left to bill is refused.
TEST_F(EmbeddedNotaFaturada, FreightGenerationWritesOnePendingBillPerListedInvoice)
{
    // Freight takes its invoices from key 1 of the key list, while the prints use key 0, so the
    // two lists do not mix.
    executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 5000)"));
    TF_GerarFrete gerar(nullptr);
    gerar.Q_GeraFrete.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(1000);
    // The choices of the screen all go in as 0, so the bill's invoice, situation and company
    // checked below come from the package and the invoice's data.
    for (const char* p : {"id_entidade_remetente", "id_preco_frete", "id_natureza_carga", "quem_paga", "sequencial_transportadora",
                          "considerar_peso", "valor_frete", "peso_nota", "tipo_frete"})
        gerar.Q_GeraFrete.ParamByName(QString::fromUtf8(p)).AsFloat(0);
    gerar.Q_GeraFrete.ParamByName(QStringLiteral("observacao")).AsString(QString());
    gerar.Q_GeraFrete.ExecSQL();
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, SITUACAO, CODIGO_EMPRESA FROM NORVA_PEC.FRETE_CTRC"));
    q.Open();
    // One invoice is listed, so one bill must come out.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 5000);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString(), "P");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
    // The same parameters are still bound, so running it again asks for the same invoice, and the
    // refusal leaves no second bill.
    EXPECT_THROW(gerar.Q_GeraFrete.ExecSQL(), EDatabaseError) << "the invoice already has its bill";
}

// The other two packer statements: a SUFRAMA client gets the Art. 84 line with the rate
// and its registration code, the dispensed ICMS stays a discount line, and the general
// one adds the remark of the items' ICMS group (without its carriage return).
TEST_F(EmbeddedNotaFaturada, GeralLinesForASuframaClient)
{
    // The state leads to its region 'N', and the ICMS group's row is found by that region as its
    // destination; a different region here would lose the remark.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('AM', 'AMAZONAS', 'N')"));
    // The product names ICMS group 9, and the group's row below gives the remark for this category
    // and region.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS) VALUES (95002, '200', 'CARNE', 9)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, VALIDA_SUFRAMA) VALUES (98102, 1)"));
    // The carriage return sits inside the stored remark so that its removal can be seen in the
    // expected line.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO) VALUES (9, 98102, 'N', 'ISENTO' || CHR(13) || ' ART. 84')"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, UF, SUFRAMA, DATA_VALIDADE_SUFRAMA) VALUES (98203, 'AM', '200400600', TO_DATE('2026-12-31', 'YYYY-MM-DD'))"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO) VALUES (98401, 1, 98102, 98203, TO_DATE('2026-06-01', 'YYYY-MM-DD'))"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (98501, 98401, 95002, 1, 100)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98401, 'SF', 7, 7)"));
    // The dispensed ICMS of value 3 comes out here as a granted discount of kind 2 with 0.00%,
    // where the packer's statement prints "ICMS DISPENSADO" under kind 11.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98401, 'IC', 0, 3)"));
    TF_Nota_Faturada n(nullptr);
    auto linhas = [&](TQuery& q) {
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(98401);
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next()) {
            // The nature of operation must be on every row, text lines included, so it is checked
            // inside the loop.
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), "5101");
            l << q.FieldByName(QStringLiteral("TIPO")).AsString() + QStringLiteral("|") + q.FieldByName(QStringLiteral("DESCRICAO")).AsString() +
                     q.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString();
        }
        l.sort();
        return l;
    };
    // The rate 7 of the SUFRAMA discount is written "7,00%" and the registration code gets a line
    // to itself. Kind 12 is the group's remark with its carriage return gone and the blank after
    // it kept.
    QStringList geral = {"1|CARNE", "10|Desconto de 7,00% (Art. 84 do anexo I do RICMS)", "11|Cod. Suframa: 200400600",
                         "2|DESCONTO CONCEDIDO.......:     0.00%", "12|ISENTO ART. 84"};
    geral.sort();
    // The list is built by text, so both sides are sorted the same way before they are compared.
    EXPECT_EQ(linhas(n.Q_Item_Nota_Geral), geral) << linhas(n.Q_Item_Nota_Geral).join(QLatin1Char('\n')).toStdString();
    // Only the packer statement carries the billing unit; the other two the nature code.
    EXPECT_FALSE(n.Q_Item_Nota_Vistrano.FindField(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")));
    // The packer's query has to be opened before its fields can be looked up; FindField answers
    // with nothing for a missing field instead of raising an error.
    n.Q_Item_Nota_Frig.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(98401);
    n.Q_Item_Nota_Frig.Open();
    EXPECT_TRUE(n.Q_Item_Nota_Frig.FindField(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")));
    EXPECT_FALSE(n.Q_Item_Nota_Frig.FindField(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
}

// The Vistrano item lines, column by column: an item with a unit of its own is priced by
// its quantity, one without by its weight; each item shows its own weight and unit (else
// the product's) and its ICMS group's CFOP. The discount's percentage is trimmed; the
// Art. 84 remark (the ICMS group's rate, once however many items) and the Suframa code
// are remarks, the discount's value beside the first; the delivery place's address keeps
// a blank before its number, and a delivery-place remark that is not set gives no line.
TEST_F(EmbeddedNotaFaturada, VistranoItemLinesTakeEachItemsOwnUnitWeightAndIcmsGroup)
{
    executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('AM', 'AMAZONAS', 'N')"));
    // The product's own unit 'KG' is what the item without a unit has to show.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS, UNIDADE, "
                           "CODIGO_UNIDADE_PESO, TIPO_UNIDADE_MEDIDA) VALUES (95002, '200', 'CARNE', 9, 'KG', 'KGL', 'P')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, VALIDA_SUFRAMA) VALUES (98102, 1)"));
    // The group's row holds a rate of 12 and the code 6109; both must reach the printed lines, the
    // rate in the remark and the code on the items.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS, "
                           "CODIGO_NATUREZA_OPERACAO) VALUES (9, 98102, 'N', 12, '6109')"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, UF, SUFRAMA, DATA_VALIDADE_SUFRAMA) VALUES (98203, 'AM', '200400600', TO_DATE('2026-12-31', 'YYYY-MM-DD'))"));
    // The street has no blank at its end here, so the one before the number in the expected line
    // has to come from the statement.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) "
                           "VALUES (98701, 'CD NORTE', 'RUA A', '12', 'CENTRO', 'MANAUS', '69000-000', 'AM')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA) VALUES (98601, 1, 98701)"));
    // The remark is emptied explicitly because the line of kind 7 must be missing while the two
    // address lines remain.
    executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = NULL WHERE CODIGO_EMPRESA = 1"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, "
                           "SEQUENCIAL_PEDIDO, DATA_EMISSAO) VALUES (98401, 1, 98102, 98203, 98601, TO_DATE('2026-06-01', 'YYYY-MM-DD'))"));
    // Priced by quantity: 2 x 10 = 20, although the item weighs 30.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
                           "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO) VALUES (98501, 98401, 95002, 2, 30, 'CX', 10)"));
    // Without a unit the weight counts: 4 x 10 = 40, although the quantity is 1.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
                           "VALOR_UNITARIO) VALUES (98502, 98401, 95002, 1, 4, 10)"));
    // The discount's own 7 percent is not what the remark prints: the line shows 12%, the rate of
    // the ICMS group, and the value 7 stands beside it.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98401, 'SF', 7, 7)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98401, 'CO', 0, 3)"));
    TF_Nota_Faturada n(nullptr);
    TQuery& q = n.Q_Item_Nota_Vistrano;
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(98401);
    q.Open();
    // The columns are read by name in this order, and the expected lines below follow it.
    const QStringList colunas = {"TIPO", "DESCRICAO", "OBSERVACAO_CORPO", "CODIGO_UNIDADE_MEDIDA", "PESO_LIQUIDO", "TOTAL_ITEM", "DESCONTO_SUFRAMA"};
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList l;
        for (const QString& c : colunas) l << q.FieldByName(c).AsString();
        // The nature code is added for item rows only, so the text lines are compared without it.
        if (q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("1"))
            l << q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString();
        linhas << l.join(QLatin1Char('|'));
    }
    linhas.sort();
    // Columns that a text line leaves empty still give their separators. The two items share kind,
    // text and code and differ in unit, weight and total; the granted discount carries its 3 in
    // the total column.
    QStringList esperadas = {
        "1|CARNE||CX|30|20|0|6109",
        "1|CARNE||KG|4|40|0|6109",
        "2|DESCONTO CONCEDIDO.......:  0.00%||||3|0",
        "8||Local de Entrega: CD NORTE Endereco: RUA A 12|||0|0",
        "9||Bairro: CENTRO Cidade: MANAUS Cep: 69000-000 UF: AM|||0|0",
        "10||Desconto de 12% (Art. 84 do anexo I do RICMS)|||0|7",
        "11||Cod. Suframa: 200400600|||0|0",
    };
    esperadas.sort();
    EXPECT_EQ(linhas, esperadas) << linhas.join(QLatin1Char('\n')).toStdString();
    // The total is on the rows themselves, so reading it on the last one is enough.
    q.Last();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(), 63) << "20 + 40 + the discount's 3";
}

// The remark lines and the discounted items of one invoice: the ICMS group remark with
// its code, the anticipated PIS/Cofins note and the substitution base of a product whose
// ICMS is retained (10 x 9,00 net = 90,00 x 1.40 margin x 0.90 reduction = 113,40); the
// discounts by name after the items.
TEST_F(EmbeddedNotaFaturada, RemarkLinesAndDiscountedItems)
{
    executa(QStringLiteral("INSERT INTO NORVA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO) VALUES (7, 'G7')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS, SUBSTITUICAO_PIS_COFINS, SEQUENCIAL_LINHA) VALUES (95003, '300', 'RACAO', 7, 1, 1)"));
    // The destination region is copied from the state's row for 'GO', so the test does not depend
    // on the code the demo uses for it. A margin of 40 and a reduction of 10 are the factors 1.40
    // and 0.90 of the substitution base.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO, SUBSTITUICAO_TRIBUTARIA, MARGEM_LUCRO, REDUCAO_SUBSTITUICAO) SELECT 7, 98103, CODIGO_REGIAO_UF, 'DIFERIDO', 1, 40, 10 FROM NORVA_MAT.ESTADO WHERE UF = 'GO'"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, UF) VALUES (98204, 'GO')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, OBSERVACOES) VALUES (98402, 98103, 98204, 'PEDIDO 55')"));
    // The item's discount is a percentage: 10 less 10% is 9,00 each, and ten of them make 90,00.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO) VALUES (98502, 98402, 1, 95003, 10, 10, 10)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98402, 'TR', 1, 0.9)"));
    TF_Nota_Faturada n(nullptr);
    n.Q_Obs_Dranto.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(98402);
    n.Q_Obs_Dranto.Open();
    QStringList obs;
    for (; !n.Q_Obs_Dranto.Eof(); n.Q_Obs_Dranto.Next()) obs << n.Q_Obs_Dranto.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    obs.sort();
    // The product's name is padded to 35 characters before the base, so the amounts line up in the
    // print; the expected text is padded the same way.
    EXPECT_EQ(obs, (QStringList{"(G7) DIFERIDO", "* Pis e Cofins recolhido antecipado conf. Lei 10.147/00", "PEDIDO 55",
                                QStringLiteral("PRODUTO 300 ") + QStringLiteral("RACAO").leftJustified(35) +
                                    QStringLiteral("  B.C.S.T.: 113,40")}))
        << obs.join(QLatin1Char('\n')).toStdString();

    // The agricultural lines: the item with its retained ICMS-ST (113,40 at 17% = 19,28,
    // less its own 12% of 90,00 = 10,80: 8,48), then the special discount's own name,
    // the group remark, the invoice's remark and the substitution base.
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET ICMS_INTERNO = 17, ALIQUOTA_ICMS = 12 WHERE SEQUENCIAL_GRUPO_ICMS = 7"));
    // This discount is added only now, so the remark lines above were read without it.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (98402, 'ES', 2, 1.8)"));
    n.Q_Item_Pedido.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(98402);
    n.Q_Item_Pedido.Open();
    QStringList agro;
    QStringList linhasProduto;
    // These rows are not sorted by the test: the order of the statement itself is part of what is
    // checked, with the item first.
    for (; !n.Q_Item_Pedido.Eof(); n.Q_Item_Pedido.Next()) {
        agro << n.Q_Item_Pedido.FieldByName(QStringLiteral("OBSERVACAO")).AsString() + QStringLiteral("|") +
                    n.Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_SUBSTITUICAO")).AsString();
        linhasProduto << n.Q_Item_Pedido.FieldByName(QStringLiteral("NOME_LINHA")).AsString();
    }
    // The item's product line is the description of the product's row of NORVA_VEN.LINHA.
    EXPECT_EQ(linhasProduto.value(0), QStringLiteral("BOVINOS RESFRIADOS"));
    // Only the item has a substitution value. It is the tax on the base less the item's own tax:
    // 113,40 x 17% = 19,278, less 90,00 x 12% = 10,80, gives 8,48 after rounding.
    EXPECT_EQ(agro, (QStringList{"|8,48", "(#) DESCONTO ESPECIAL|0", "DESCONTO PROMOCIONAL **|0", "(G7) DIFERIDO|0", "PEDIDO 55|0",
                                 QStringLiteral("PRODUTO 300 ") + QStringLiteral("RACAO").leftJustified(35) + QStringLiteral("  B.C.S.T.: 113,40|0")}))
        << agro.join(QLatin1Char('\n')).toStdString();
    // The special discount is removed again so that the next statement finds only the 'TR'
    // discount and gives three rows.
    executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_DESCONTO WHERE TIPO_DESCONTO = 'ES'"));

    n.Q_Item_Nota_Rudelva.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(98402);
    n.Q_Item_Nota_Rudelva.Open();
    QStringList linhas;
    for (; !n.Q_Item_Nota_Rudelva.Eof(); n.Q_Item_Nota_Rudelva.Next())
        linhas << n.Q_Item_Nota_Rudelva.FieldByName(QStringLiteral("OBSERVACAO")).AsString() + QStringLiteral("|") +
                      n.Q_Item_Nota_Rudelva.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsString() + QStringLiteral("|") +
                      n.Q_Item_Nota_Rudelva.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsString() + QStringLiteral("|") +
                      n.Q_Item_Nota_Rudelva.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsString();
    // The size is asserted before the first line is indexed.
    ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    // The item shows the net unit price 9 and the total 90, with the group's code in brackets.
    EXPECT_EQ(linhas[0], "|9|(G7)|90") << "the item first, at its discounted price";
    // Only the place of the item is fixed; the remark and the discount behind it are sorted before
    // they are compared.
    QStringList resto = linhas.mid(1);
    resto.sort();
    EXPECT_EQ(resto, (QStringList{"(G7) DIFERIDO|||", "DESCONTO PROMOCIONAL **|||0,9"}));
}

// Undoing the billing of one order of a load list removes its generated invoice with its
// items, document and titles and approves the order again; the other order's invoice
// stays. A printed invoice is never undone; the cancellation marks the invoice and its
// titles cancelled.
// Deleting a packer's invoice: its titles and its distributed lots are committed one by
// one inside the blocks, so they stay gone and freed even when the delete's own
// transaction is rolled back afterwards; other invoices' titles and lots are untouched.
TEST_F(EmbeddedNotaFaturada, DeletingAnInvoiceCommitsItsTitlesAndFreedLotsAsItGoes)
{
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (93101, '123-1')"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (93102, '123-2')"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (93103, '124-1')"));
    // Two titles belong to the invoice to be deleted and one to another, so the block has to find
    // its titles through this link and not by their number.
    for (const char* r : {"(93101, 91101)", "(93102, 91101)", "(93103, 91102)"})
        executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES ") +
                QString::fromLatin1(r));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA) VALUES (94101, 91101)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA) VALUES (94102, 91102)"));
    // lot, distributed, output item
    for (const char* r : {"(95101, 1, 94101)", "(95102, 0, 94101)", "(95103, 1, 94102)"})
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO) VALUES ") +
                QString::fromLatin1(r));

    // The transaction stands for the delete around the blocks.
    db.StartTransaction();
    // The two texts are the same ones the statement check prepares; both take the invoice as their
    // only parameter.
    for (const QString& bloco : {SqlExcluiTitulosNota(), SqlLiberaLotesNota()}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(bloco);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(91101);
        q.ExecSQL();
    }
    // The blocks commit as they go, which may already have ended the transaction; a rollback is
    // asked for only while one is open.
    if (db.InTransaction()) db.Rollback(); // the invoice's own delete failed

    const auto texto = [](const QString& sql) { return SqlTeste::Texto(sql); };
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (93101, 93102)")), "0");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 93103")), "1");
    // A freed lot has its flag back at 0 and no output item; NVL writes '-' for the empty key,
    // since an empty value would not show in the joined text.
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(DISTRIBUIDO) || '/' || NVL(TO_CHAR(ID_ITEM_SAIDA_PRODUTO), '-') FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                   "WHERE ID_ITEM_PEDIDO_LOTE = 95101")),
              "0/-");
    // This lot belongs to the same invoice but was not distributed, so the block passes it by and
    // it keeps its item.
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(DISTRIBUIDO) || '/' || TO_CHAR(ID_ITEM_SAIDA_PRODUTO) FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                   "WHERE ID_ITEM_PEDIDO_LOTE = 95102")),
              "0/94101");
    // The lot of the other invoice keeps both its flag and its item.
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(DISTRIBUIDO) || '/' || TO_CHAR(ID_ITEM_SAIDA_PRODUTO) FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                   "WHERE ID_ITEM_PEDIDO_LOTE = 95103")),
              "1/94102");
}

TEST_F(EmbeddedNotaFaturada, UndoBillingAndCancellationPackagesOnTheStandIn)
{
    // Billing load list 1001 gives the test two generated invoices, one for order 2001 and one for
    // 2002, so that undoing one can be told apart from undoing both.
    executa(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1001); END;"));
    const auto numero = [](const QString& sql) { return SqlTeste::Texto(sql); };
    ASSERT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001 AND SITUACAO = 'G'")), "2");
    // The invoice's key has to be read before the undo, because afterwards there is no row to read
    // it from and its items could not be looked for.
    const QString nota2001 = numero(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 2001"));

    // The block the billed-invoice screen's undo runs.
    const QString desfaz = QStringLiteral("BEGIN \n NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); \nEND;");
    // The undo takes the load list and the order together; the lambda lets the refusals below
    // repeat it with other keys.
    auto desfazer = [&](double romaneio, double pedido) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(desfaz);
        q.ParamByName(QStringLiteral("seq_romaneio")).AsFloat(romaneio);
        q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
        q.ExecSQL();
    };
    desfazer(1001, 2001);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 2001")), "0");
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ") + nota2001), "0");
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = 2001")), "0");
    EXPECT_EQ(numero(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), "A");
    // The other order of the same load list must keep its generated invoice.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 2002 AND SITUACAO = 'G'")), "1");
    // An undo that finds nothing raises an error instead of passing quietly, so a repeated request
    // is noticed.
    EXPECT_THROW(desfazer(1001, 2001), EDatabaseError) << "nothing left to undo for the order";
    EXPECT_THROW(desfazer(1000, 2000), EDatabaseError) << "the demo invoice is printed";
    // The refused undo must also leave the printed invoice in place, which the exception alone
    // does not show.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "1");

    // The order, the invoice and the reprint flag are given in this order; unlike the undo,
    // cancelling works on a printed invoice and keeps its row.
    executa(QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(2000, 5000, 0); END;"));
    EXPECT_EQ(numero(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "C");
    EXPECT_EQ(numero(QStringLiteral("SELECT SITUACAO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "C");
    // A cancelled invoice cannot be cancelled again: the same call now raises an error.
    EXPECT_THROW(executa(QStringLiteral("BEGIN NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(2000, 5000, 0); END;")), EDatabaseError);
}

// The tax-guideline price a print compares an item with: the product's positive price in
// the table asked for, no other table's and never a zero one.
TEST_F(EmbeddedNotaFaturada, GuidelinePriceIsTheProductsPositivePriceInTheTableAskedFor)
{
    // Product 1 has a price in each of two tables, so a lookup that ignored the table would mix
    // 17.5 and 99. Product 2 has a price of zero, and product 3 gets no row here.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (98901, 1, 17.5)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (98902, 1, 99)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (98901, 2, 0)"));
    TF_Nota_Faturada n(nullptr);
    // An empty preco means that the query must give no row: once because the price is zero, once
    // because there is none.
    const struct {
        int produto, tabela;
        const char* preco;
    } casos[] = {{1, 98901, "17.5"}, {1, 98902, "99"}, {2, 98901, ""}, {3, 98901, ""}};
    for (const auto& c : casos) {
        // One query serves the four cases, so it is closed before each new pair of keys.
        TQuery& q = n.Q_VerificaPauta;
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_produto")).AsInteger(c.produto);
        q.ParamByName(QStringLiteral("sequencial_tabela_preco")).AsInteger(c.tabela);
        q.Open();
        // No row is turned into an empty text, so a missing price and a price of 0 would not look
        // the same.
        EXPECT_EQ(q.Eof() ? QString() : QString::number(q.FieldByName(QStringLiteral("PRECO")).AsFloat()), QString::fromUtf8(c.preco))
            << c.produto << " " << c.tabela;
    }
}

// The agricultural print's product remark: the product's remark, then the purchase lots of
// the item's weighings (each lot once); an item not weighed shows the remark alone.
// The agricultural item's ICMS row is the one for the state of the invoice's rural
// property; an invoice without a property takes the client's state.
TEST_F(EmbeddedNotaFaturada, AgriculturalItemsTaxRowFollowsTheInvoicesRuralPropertyState)
{
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_LINHA) VALUES (95005, '401', 'SEMENTE', 97001, 1)"));
    // Group and category are the same in both rows; only the destination region separates the rate
    // 7 from the rate 12.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS) VALUES (97001, 97101, 'CO', 7)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS) VALUES (97001, 97101, 'SE', 12)"));
    // The client is in GO, so an invoice that wrongly followed the client while naming a property
    // would show 7 instead of 12.
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, UF) VALUES (98206, 'GO')"));
    executa(QStringLiteral("INSERT INTO NORVA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, UF) VALUES (98701, 'FAZENDA BOA VISTA', 'SP')"));
    const struct { int nota; const char* propriedade; double aliquota; } casos[] = {
        {98404, "98701", 12},  // the property is in SP (region SE)
        {98405, "NULL", 7},    // no property: the client's GO (region CO)
    };
    for (const auto& c : casos) {
        // The property is pasted in without quotes, so the text NULL becomes a real null in the
        // second case.
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL) VALUES (%1, 98206, 97101, %2)")
                    .arg(c.nota).arg(QString::fromUtf8(c.propriedade)));
        // The item's key is the invoice's plus 100, for example 98504 for invoice 98404, so the
        // loop below can tell its row.
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (%1, %2, 95005, 2, 10)")
                    .arg(c.nota + 100).arg(c.nota));
        TF_Nota_Faturada n(nullptr);
        n.Q_Item_Pedido.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(c.nota);
        n.Q_Item_Pedido.Open();
        int itens = 0;
        // The statement also gives rows that are not items, so only the row with the item's key is
        // checked.
        for (; !n.Q_Item_Pedido.Eof(); n.Q_Item_Pedido.Next())
            if (n.Q_Item_Pedido.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger() == c.nota + 100) {
                ++itens;
                EXPECT_DOUBLE_EQ(n.Q_Item_Pedido.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).AsFloat(), c.aliquota) << c.nota;
            }
        // The item must appear once: a join that took both region rows would give it twice, with a
        // different rate each time.
        EXPECT_EQ(itens, 1) << c.nota;
    }
}

// Two items of the same product are read, one with weighings and one without, so the lots can only
// come from the item.
TEST_F(EmbeddedNotaFaturada, ProductRemarkCarriesTheItemsPurchaseLots)
{
    executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, OBSERVACAO, SEQUENCIAL_LINHA) VALUES (95004, '400', 'ADUBO', 'MANTER SECO', 1)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, UF) VALUES (98205, 'GO')"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE) VALUES (98403, 98205)"));
    // Both items use product 95004 and so share the remark 'MANTER SECO'; the weighings below
    // belong to the first one only.
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (98503, 98403, 95004, 3, 10)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (98504, 98403, 95004, 1, 10)"));
    // Each text is the weighing's key, the item, the lot and the weight. Lot 702 is weighed twice,
    // with lot 701 between, so both the removal of the repeat and the order of the lots can be
    // seen.
    for (const char* lote : {"(98601, 98503, 702, 10)", "(98602, 98503, 701, 12)", "(98603, 98503, 702, 11)"})
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO) VALUES ") +
                QString::fromUtf8(lote));
    TF_Nota_Faturada n(nullptr);
    n.Q_Item_Pedido.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(98403);
    n.Q_Item_Pedido.Open();
    QStringList observacoes;
    // Rows that are not items have no positive item key and are passed over.
    for (; !n.Q_Item_Pedido.Eof(); n.Q_Item_Pedido.Next())
        if (n.Q_Item_Pedido.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger() > 0)
            observacoes << n.Q_Item_Pedido.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsString() + QStringLiteral("|") +
                               n.Q_Item_Pedido.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).AsString();
    observacoes.sort();
    // The lots follow the order of their first weighing, 702 before 701, and not their number; the
    // second weighing of 702 adds nothing.
    EXPECT_EQ(observacoes, (QStringList{"98503|MANTER SECO 702, 701", "98504|MANTER SECO"})) << observacoes.join(QLatin1Char('\n')).toStdString();
}

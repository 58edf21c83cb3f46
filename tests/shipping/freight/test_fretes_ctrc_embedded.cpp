// The freight-bill windows on the embedded stand-in: every statement prepares, and the
// main road (a bill written through the browser's update statements, listed, released
// and returned to pending) runs on the demo data.
#include "shipping/freight/U_Frete_CTRC_Nota.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "shipping/freight/U_Fretes_CTRC_Titulo.h"
#include "shipping/freight/U_GerarFrete.h"
#include "tests/shipping/freight/NavegadorFretes.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <gtest/gtest.h>

namespace {

// Fixture shared by the tests below. Every test builds its windows as local objects, puts the rows
// it needs into the demo database first, and then drives the windows through their buttons, keys
// and exit handlers.
class FretesCTRCEmbutido : public DemoEmbutidoTest {
protected:
    // Answers modal windows by class name: the handler gets the open form, works on it and returns
    // the modal result. It has to be registered before the click or key that opens the window,
    // because the window opens and closes inside that call.
    ModalScript modal;

    // Prefixes each message that Check returns for one statement with the given name, as in
    // "Q_Fretes: ...". An empty list means the statement raised nothing, so callers can append
    // results without testing them.
    QStringList Problemas(const QString& nome, const QString& sql)
    {
        QStringList p;
        for (const QString& e : demo.Conexao->Check(sql)) p << nome + QStringLiteral(": ") + e;
        return p;
    }
};

} // namespace

// Problems from all the statements are gathered in one list and asserted once at the end, so a
// single run reports every failing statement instead of stopping at the first.
TEST_F(FretesCTRCEmbutido, EveryStatementOfTheFreightBillWindowsPreparesOnTheStandIn)
{
    // The editor and the titles window are built on fretes, so it is declared before them; locals
    // are destroyed in reverse order, which keeps it alive until both are gone.
    TF_Fretes_CTRC fretes(nullptr);
    TF_Fretes_CTRC_Detalhe detalhe(&fretes);
    TF_Fretes_CTRC_Titulo titulo(fretes, FreteCTRC::CasoTitulo{});
    TF_GerarFrete gerar(nullptr);
    QStringList problemas;
    // These are pointers to queries owned by the four windows above, valid for the length of the
    // test. The list is kept by hand: a query added to a window is checked here only once it is
    // entered.
    std::vector<TQuery*> consultas = {&fretes.Q_Fretes, &fretes.Q_Empresa, &fretes.Q_Parametros, &fretes.Q_PropriedadeRural,
                                      &fretes.Q_LiberaCTRC, &fretes.Q_Verifica_Coligada, &fretes.Q_Terceiros, &fretes.Q_SituacaoCTe,
                                      &fretes.Q_LiberaEmissao, &fretes.Q_LiberaAlteracao, &fretes.Q_Impresso, &fretes.Q_NotasTransportadas, &fretes.Q_CancelaFrete,
                                      &fretes.Q_DesfazerNota, &fretes.Q_GeraNota,
                                      &detalhe.Q_FreteCTRCNota, &detalhe.Q_NumeroCTRC, &detalhe.Q_CategoriaFrete, &detalhe.Q_PrecoFrete,
                                      &detalhe.Q_Entidade, &detalhe.Q_NaturezaOperacaoFrete, &detalhe.Q_SituacaoTributaria,
                                      &detalhe.Q_NaturezaOperacao, &detalhe.Q_Viagem, &detalhe.Q_Equipamento, &detalhe.Q_Conservacao,
                                      &detalhe.Nota->Q_EspecieNota, &detalhe.Nota->Q_ChaveAcesso,
                                      &titulo.Q_Parametro_Receber, &titulo.Q_FreteCTRC, &titulo.Q_NaturezaCarga, &titulo.Q_ContaContabil,
                                      &titulo.Q_Empenho, &titulo.Q_EmpenhoUnificado,
                                      &gerar.Q_Parametros, &gerar.Q_Peso, &gerar.Q_FretePedidoAutomatico, &gerar.Q_Transportadora,
                                      &gerar.Q_Observacao, &gerar.Q_Observacao_CTRC, &gerar.Q_Remetente, &gerar.Q_Entidade,
                                      &gerar.Q_PrecoFrete, &gerar.Q_GeraFrete};
    // The text checked is the one each query holds right after construction, since no window has
    // been shown or used yet.
    for (TQuery* q : consultas) problemas << Problemas(q->Name(), q->SQL.Text());
    // These look-ups are not held in query components: static functions build their text. Where a
    // flag selects between two texts, both values are passed so that each variant is checked.
    for (const QString& sql : {TF_Fretes_CTRC_Titulo::SqlObjetoCusto(false), TF_Fretes_CTRC_Titulo::SqlObjetoCusto(true),
                               TF_Fretes_CTRC_Titulo::SqlEspecie(), TF_Fretes_CTRC_Titulo::SqlEmpenho(false), TF_Fretes_CTRC_Titulo::SqlEmpenho(true)})
        problemas << Problemas(QStringLiteral("look-up"), sql);
    for (const QString& sql : TF_Fretes_CTRC_Detalhe::SqlPesquisas()) problemas << Problemas(QStringLiteral("editor look-up"), sql);
    // The filter is appended to a copy of the text, so Q_Fretes itself is unchanged. The line
    // break keeps WHERE apart from the last word of the base text, which must go on accepting a
    // WHERE at its end.
    problemas << Problemas(QStringLiteral("Q_Fretes + romaneio"),
                           fretes.Q_Fretes.SQL.Text() + QStringLiteral("\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    // Each update component carries a separate statement for insert, modify and delete, so two
    // components give six checks.
    for (TUpdateKind k : {ukInsert, ukModify, ukDelete}) {
        problemas << Problemas(QStringLiteral("Upd_Fretes"), fretes.Upd_Fretes.SQL(k).Text());
        problemas << Problemas(QStringLiteral("Upd_FreteCTRCNota"), detalhe.Upd_FreteCTRCNota.SQL(k).Text());
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The main road on the demo data: a bill written through the browser's insert, listed
// through its joins, released for emission with the titles of an affiliated freight in
// titles mode (the package generates its documents) and released back for alteration.
TEST_F(FretesCTRCEmbutido, ABillIsWrittenListedReleasedForEmissionAndBackForAlteration)
{
    // These ids are what the bill's row refers to further down: sender 99001, receiver 99002,
    // cargo nature 91, cities 99101 and 99102. The two UPDATE statements rely on rows already in
    // the demo data, because an update that matches no row changes nothing.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99001, 'FAZENDA BOA VISTA', '11.222.333/0001-81', 'MS', 'DOURADOS')",
             "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99002, 'FRIGORIFICO DESTINO', '99.888.777/0001-66', 'SP', 'SANTOS')",
             "INSERT INTO NORVA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO, INCLUI_TITULO_PAGAR) VALUES (91, 'BOVINOS VIVOS', 'A', 1)",
             "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99101, 99101, 'DOURADOS', 'MS')",
             "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99102, 99102, 'SANTOS', 'SP')",
             "UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_CTE = 1, IDENTIFICACAO_AMBIENTE_CTE = 2, FORNECEDOR_TITULO_FRETE = 1 WHERE CODIGO_EMPRESA = 1",
             "UPDATE NORVA.CONFIG_NORVA SET GERAR_TITULO_FRETE_CTRC = 1, PLANO_CONTAS_UNIFICADO = 0"})
        demo.Executa(QString::fromUtf8(sql));
    TF_Fretes_CTRC fretes(nullptr);
    F_Fretes_CTRC = &fretes;
    fretes.editar_frete = true;
    ListaFretesDoDia(fretes, demo.Hoje());
    // The empty list is the baseline: with no bill listed beforehand, the single row counted after
    // the insert can only be the new one. The assertion stops the test because the later count
    // would mean nothing otherwise.
    ASSERT_EQ(fretes.Q_Fretes.RecordCount(), 0);

    TQuery& q = fretes.Q_Fretes;
    q.Insert();
    // SITUACAO, LIBERADO, SITUACAO_CTE and VALOR_PEDAGIO are left out on purpose for the check
    // below, which expects them to be filled without the test's help.
    const std::pair<const char*, Variant> valores[] = {
        {"ID_FRETE_CTRC", Variant(7001.0)}, {"NUMERO_CTRC", Variant(15.0)}, {"CODIGO_EMPRESA", Variant(1.0)}, {"DATA_EMISSAO", Variant(demo.Hoje())},
        {"ID_ENTIDADE_REMETENTE", Variant(99001.0)}, {"ID_ENTIDADE_DESTINATARIO", Variant(99002.0)}, {"ID_NATUREZA_CARGA", Variant(91.0)},
        {"ID_CIDADE_COLETA", Variant(99101.0)}, {"ID_CIDADE_ENTREGA", Variant(99102.0)}, {"CODIGO_NATUREZA_OPERACAO", Variant(QStringLiteral("5352"))},
        {"QUEMPAGA", Variant(0.0)}, {"PESO_FRETE", Variant(12345.0)}, {"VALOR_SUBTOTAL", Variant(1080.19)}, {"UF_PLACA_V", Variant(QStringLiteral("MS"))}};
    for (const auto& [campo, valor] : valores) q.FieldValues(QString::fromUtf8(campo), valor);
    q.Post();
    // Post only places the row in the cached updates; ApplyUpdates sends it through the insert
    // statement, and CommitUpdates then clears the cache. Without the middle step the SELECT below
    // would find no bill 7001.
    q.ApplyUpdates();
    q.CommitUpdates();
    // Reads the table itself, not the window's data set. Joining the columns into one string
    // checks them together, and a column left null would break the match. UF_PLACA also shows that
    // the value given to the field UF_PLACA_V reached its column.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO || '/' || LIBERADO || '/' || SITUACAO_CTE || '/' || VALOR_PEDAGIO || '/' || UF_PLACA "
                                          "FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7001")),
              QStringList{QStringLiteral("P/0/D/0/MS")}); // the table's situation and the new bill's defaults

    // Reopens the list so the row comes back from the database. The names below were never typed
    // into the bill: 99001 gives FAZENDA BOA VISTA and delivery city 99102 gives SANTOS.
    fretes.AbreFretes();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_REMETENTE")).AsString(), "FAZENDA BOA VISTA");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CIDADE_ENTREGA")).AsString(), "SANTOS");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), "5352");
    // The text is derived from QUEMPAGA, which was written as 0.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PAGO_PAGAR")).AsString(), "Pago");
    // One button serves both directions and its caption tells which one applies: LIBERADO is 0
    // here, so it offers the release for emission. The ampersand marks the shortcut letter and is
    // part of the caption compared.
    EXPECT_EQ(fretes.b_LiberaEmissao->Caption(), "Libera&r p/ Emissão");

    demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA) "
                                "VALUES (1, 7001, '55', 1)"));
    fretes.DBGrid1->SelectedRows.CurrentRowSelected(true);
    // Runs while the button's Click below is still in progress. It returns the result that the
    // form's own OK button set, not a fixed mrOk, so a refusal by the form would show up as a bill
    // that is not released.
    modal.On(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& form) {
        auto& t = static_cast<TF_Fretes_CTRC_Titulo&>(form);
        EXPECT_TRUE(t.gb_Receber->Visible()); // titles mode, no affiliation: the receivable side
        t.ed_Especie->Text(QStringLiteral("1"));
        t.B_OK->Click();
        return t.ModalResult();
    });
    dialogs.Allow(QStringLiteral("Empenho"));
    fretes.b_LiberaEmissao->Click();
    // LIBERADO has gone from 0 to 1, while SITUACAO_CTE is still the D it had when the bill was
    // written.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT LIBERADO || '/' || SITUACAO_CTE FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7001")),
              QStringList{QStringLiteral("1/D")});
    // Puts the cursor on the bill again, so the caption check and the row marking that follow
    // concern 7001. An assertion is used because neither makes sense on another row.
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(7001.0)));
    EXPECT_EQ(fretes.b_LiberaEmissao->Caption(), "Libera&r p/ Alteração");

    fretes.DBGrid1->SelectedRows.CurrentRowSelected(true);
    // The question is registered with its answer before the click that raises it; the same button
    // now takes the other direction.
    dialogs.Expect(QStringLiteral("Deseja Liberar o Frete para alteração ???"), mrYes);
    fretes.b_LiberaEmissao->Click();
    // LIBERADO is back from 1 to 0 with the situation still P, and ALTERADO now reads 1.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO || '/' || LIBERADO || '/' || ALTERADO FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7001")),
              QStringList{QStringLiteral("P/0/1")});
}

// The generation's sender and cargo-nature fields take the freight bill's look-ups, from
// their buttons and from F3; the code chosen fills the field and its exit shows the name.
TEST_F(FretesCTRCEmbutido, TheGenerationsLookUpsFillTheirFieldsFromButtonsAndF3)
{
    // The sender look-up depends on the connected user, so the name is asked of the database
    // instead of being fixed in the test.
    const QString usuario = demo.Valores(QStringLiteral("SELECT USER FROM DUAL")).value(0);
    // The last three rows form a chain: the user has setup 1, setup 1 admits entity type 9, and
    // entity 2 is of type 9. That makes entity 2 the only sender offered. Cargo nature 5 plays the
    // same part for the two nature fields, so another eligible row in the demo data would break
    // the test.
    for (const QString& sql : {QStringLiteral("INSERT INTO NORVA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO) VALUES (5, 'BOVINOS VIVOS', 'A')"),
                               QStringLiteral("INSERT INTO NORVA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, '%1')").arg(usuario),
                               QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (1, 9)"),
                               QStringLiteral("INSERT INTO NORVA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (2, 9)")})
        demo.Executa(sql);
    TF_GerarFrete gerar(nullptr);
    QStringList oferecidos;
    // Notes which codes the look-up offers, then accepts the first. Each opened window adds one
    // entry with its codes joined by commas, so a window opened twice would give "5","5" instead
    // of "5". The walk leaves the query at its end, hence the second First before mrOk.
    const auto escolheAPrimeira = [&] {
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
            TQuery& q = *static_cast<TF_PesquisaGlobal2&>(t).Query;
            QStringList linhas;
            for (q.First(); !q.Eof(); q.Next()) linhas << VarToStr(q.Fields[0].Value());
            oferecidos << linhas.join(QLatin1Char(','));
            q.First();
            return mrOk;
        });
    };
    struct Caso {
        const char* nome;
        TEdit* campo;
        TSpeedButton* botao;
        TLabel* descricao;
        const char* codigo;
        const char* texto;
    };
    const Caso casos[] = {{"sender", gerar.ed_Entidade, gerar.b_Entidade, gerar.l_NomeEntidade, "2", "DISTRIBUIDORA SERRA AZUL LTDA"},
                          {"manual nature", gerar.ed_NaturezaManual, gerar.b_NaturezaManual, gerar.l_NaturezaManual, "5", "BOVINOS VIVOS"},
                          {"automatic nature", gerar.ed_NaturezaAutomatico, gerar.b_NaturezaAutomatico, gerar.l_NaturezaAutomatico, "5",
                           "BOVINOS VIVOS"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each of the three fields is run by button and then by F3, six passes in all.
        for (bool porTecla : {false, true}) {
            // Clears what the previous pass left. Otherwise the F3 pass on the sender would find
            // the "2" chosen through the button and succeed even if the key did nothing.
            c.campo->Text(QString());
            c.descricao->Caption(QString());
            oferecidos.clear();
            escolheAPrimeira();
            if (porTecla) SendKey(c.campo, VK_F3);
            else c.botao->Click();
            EXPECT_EQ(oferecidos, QStringList{QString::fromUtf8(c.codigo)}) << "one look-up, with the only row of its kind";
            EXPECT_EQ(c.campo->Text(), QString::fromUtf8(c.codigo));
            // The test never calls the field's exit, so the name has to appear as a result of the
            // look-up itself.
            EXPECT_EQ(c.descricao->Caption(), QString::fromUtf8(c.texto));
        }
    }
}

// Leaving the sender shows its name, address, city, state, CPF/CNPJ and registration;
// leaving the receiver shows its name, CPF/CNPJ and registration; the consignee, the
// carrier and the driver fill their names.
TEST_F(FretesCTRCEmbutido, ThePartiesExitsShowTheirNamesAndDocuments)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, UF, CIDADE, "
                                "TIPO_ENTIDADE) VALUES (99001, 'FAZENDA BOA VISTA', '11.222.333/0001-81', '283.111.222', 'RODOVIA MS 156', "
                                "'KM 12', 'MS', 'DOURADOS', 'J')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, INSCRICAO_ESTADUAL, UF, CIDADE, TIPO_ENTIDADE) "
                                "VALUES (99002, 'FRIGORIFICO DESTINO', '99.888.777/0001-66', '110.222.333.444', 'SP', 'SANTOS', 'J')"));
    TF_Fretes_CTRC fretes(nullptr);
    F_Fretes_CTRC = &fretes;
    TF_Fretes_CTRC_Detalhe detalhe(&fretes);
    ListaFretesDoDia(fretes, demo.Hoje());
    // The row stays in insert state through the whole test and is never posted; the exits read
    // their ids from it and write into it.
    fretes.Q_Fretes.Insert();
    fretes.Q_Fretes.FieldValues(QStringLiteral("ID_ENTIDADE_REMETENTE"), Variant(99001.0));
    fretes.Q_Fretes.FieldValues(QStringLiteral("ID_ENTIDADE_DESTINATARIO"), Variant(99002.0));
    // Setting a field from code does not leave a control, so the exit is called by hand. It takes
    // the id from the current row and fills the labels; the address label joins ENDERECO and
    // NUMERO with a space.
    detalhe.RemetenteExit();
    EXPECT_EQ(detalhe.l_Remetente->Caption(), QStringLiteral("FAZENDA BOA VISTA"));
    EXPECT_EQ(detalhe.l_EnderecoRemetente->Caption(), QStringLiteral("RODOVIA MS 156 KM 12"));
    EXPECT_EQ(detalhe.l_CidadeRemetente->Caption(), QStringLiteral("DOURADOS"));
    EXPECT_EQ(detalhe.l_UFRemetente->Caption(), QStringLiteral("MS"));
    EXPECT_EQ(detalhe.l_CPFCNPJRemetente->Caption(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(detalhe.l_InscricaoRemetente->Caption(), QStringLiteral("283.111.222"));
    detalhe.DestinatarioExit();
    EXPECT_EQ(detalhe.l_Destinatario->Caption(), QStringLiteral("FRIGORIFICO DESTINO"));
    EXPECT_EQ(detalhe.l_CPFCNPJDestinatario->Caption(), QStringLiteral("99.888.777/0001-66"));
    EXPECT_EQ(detalhe.l_InscricaoDestinatario->Caption(), QStringLiteral("110.222.333.444"));

    // The consignee's name and documents, and its address on a new bill; the carrier's and
    // the driver's names.
    fretes.Q_Fretes.FieldValues(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"), Variant(99001.0));
    fretes.Q_Fretes.FieldValues(QStringLiteral("TRANSPORTADORA"), Variant(1.0));
    fretes.Q_Fretes.FieldValues(QStringLiteral("CODIGO_MOTORISTA"), Variant(10.0));
    // DoExit fires the control's exit handler directly, with no need for focus to move.
    detalhe.ed_Consignatario->DoExit();
    detalhe.ed_Transportadora->DoExit();
    detalhe.ed_Motorista->DoExit();
    // Reads from the bill's own row: these three exits are checked by the fields they write, not
    // by labels as with the sender and the receiver.
    const auto campo = [&](const char* c) { return fretes.Q_Fretes.FieldByName(QString::fromUtf8(c)).AsString(); };
    EXPECT_EQ(campo("NOME_CONSIGNATARIO"), QStringLiteral("FAZENDA BOA VISTA"));
    EXPECT_EQ(campo("CPF_CNPJ_CONSIGNATARIO"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(campo("RG_INSC_CONSIGNATARIO"), QStringLiteral("283.111.222"));
    EXPECT_EQ(campo("ENDERECO_CONSIGNATARIO"), QStringLiteral("RODOVIA MS 156 KM 12"));
    EXPECT_EQ(campo("UF_CONSIGNATARIO"), QStringLiteral("MS"));
    EXPECT_EQ(campo("RAZAO_SOCIAL_TRANSPORTADORA"),
              demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1")).value(0));
    // Guards the comparison above. Carrier 1 comes from the demo data, and if it were absent both
    // sides would be empty and still equal. The driver's name gets the same guard.
    EXPECT_FALSE(campo("RAZAO_SOCIAL_TRANSPORTADORA").isEmpty());
    EXPECT_EQ(campo("NOME_MOTORISTA"), demo.Valores(QStringLiteral("SELECT NOME FROM NORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 10")).value(0));
    EXPECT_FALSE(campo("NOME_MOTORISTA").isEmpty());
    // Drops the unposted row while the windows still exist, so no bill is written.
    fretes.Q_Fretes.Cancel();
    // The global points at a local window, so it is cleared before that window is destroyed at the
    // end of the test.
    F_Fretes_CTRC = nullptr;
}

// A party's rural property: its check box shows the field and unchecking clears it;
// leaving the field shows the sender's property data and copies the receiver's into the
// bill's address.
TEST_F(FretesCTRCEmbutido, ARuralPropertyReplacesThePartysDataOnTheBill)
{
    // The data is chosen so that each value reveals its source. The owner is in CAMPO GRANDE, but
    // the property's CEP 79800-000 leads to city 99101, DOURADOS. The property has no CNPJ, which
    // forces the fall back to the owner's document.
    for (const char* sql :
         {"INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99001, 'JOAO PECUARISTA', '123.456.789-09', 'MS', 'CAMPO GRANDE')",
          "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99101, 99101, 'DOURADOS', 'MS')",
          "INSERT INTO NORVA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79800-000', 99101)",
          "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, ENDERECO, NUMERO, CEP, INSCRICAO_PRODUTOR, CNPJ) "
          "VALUES (501, 99001, 'FAZENDA SANTA LUZIA', 'ESTRADA DO BURITI', 'S/N', '79800-000', '28.123.456-7', NULL)"})
        demo.Executa(QString::fromUtf8(sql));
    TF_Fretes_CTRC fretes(nullptr);
    F_Fretes_CTRC = &fretes;
    TF_Fretes_CTRC_Detalhe detalhe(&fretes);
    ListaFretesDoDia(fretes, demo.Hoje());
    TQuery& f = fretes.Q_Fretes;
    f.Insert();
    // Property 501 belongs to entity 99001, so the same entity stands as both sender and receiver
    // and one property serves both cases.
    for (const char* c : {"ID_ENTIDADE_REMETENTE", "ID_ENTIDADE_DESTINATARIO"}) f.FieldValues(QString::fromUtf8(c), Variant(99001.0));
    // Ties a party's check box to its property field and the column behind it; remetente selects
    // which results are checked, since the two parties show the property in different places.
    struct Caso {
        bool remetente;
        TDBCheckBox* caixa;
        TDBEdit* campo;
        const char* coluna;
    };
    const Caso casos[] = {{true, detalhe.cb_RuralRemetente, detalhe.ed_PropriedadeRemetente, "ID_PROPRIEDADE_REMETENTE"},
                          {false, detalhe.cb_RuralDestinatario, detalhe.ed_PropriedadeDestinatario, "ID_PROPRIEDADE_DESTINATARIO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        c.caixa->Checked(true);
        EXPECT_TRUE(c.campo->Visible());
        f.FieldValues(QString::fromUtf8(c.coluna), Variant(501.0));
        c.campo->DoExit();
        if (c.remetente) {
            EXPECT_EQ(detalhe.l_Remetente->Caption(), QStringLiteral("FAZENDA SANTA LUZIA"));
            EXPECT_EQ(detalhe.l_CidadeRemetente->Caption(), QStringLiteral("DOURADOS"));
            EXPECT_EQ(detalhe.l_CPFCNPJRemetente->Caption(), QStringLiteral("123.456.789-09")) << "no property CNPJ: the owner's";
            EXPECT_EQ(detalhe.l_InscricaoRemetente->Caption(), QStringLiteral("28.123.456-7"));
        } else {
            // The bill's address field receives the property's description, not its ENDERECO
            // value, ESTRADA DO BURITI. City and state come through the CEP, as they do for the
            // sender.
            EXPECT_EQ(f.FieldByName(QStringLiteral("ENDERECO_DESTINATARIO")).AsString(), QStringLiteral("FAZENDA SANTA LUZIA"));
            EXPECT_EQ(f.FieldByName(QStringLiteral("CIDADE_DESTINATARIO")).AsString(), QStringLiteral("DOURADOS"));
            EXPECT_EQ(f.FieldByName(QStringLiteral("UF_DESTINATARIO")).AsString(), QStringLiteral("MS"));
            EXPECT_EQ(detalhe.l_InscricaoDestinatario->Caption(), QStringLiteral("28.123.456-7"));
        }
        c.caixa->Checked(false);
        EXPECT_FALSE(c.campo->Visible());
        // The column held 501 until the box was unchecked, so a null here proves it was cleared
        // and not merely hidden.
        EXPECT_TRUE(f.FieldByName(QString::fromUtf8(c.coluna)).IsNull()) << "unchecking clears the property";
    }
    f.Cancel();
    F_Fretes_CTRC = nullptr;
}

// The carrier trip is chosen from its button; the carrier from F3 in its field, whose exit
// then names it.
TEST_F(FretesCTRCEmbutido, TheTripAndTheCarrierAreLookedUp)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.VIAGEM_TRANSPORTADORA (ID_VIAGEM_TRANSPORTADORA, CODIGO_EMPRESA, PLACA_VEICULO, "
                                "CODIGO_MOTORISTA) VALUES (8801, 1, 'ABC1D23', 10)"));
    TF_Fretes_CTRC fretes(nullptr);
    F_Fretes_CTRC = &fretes;
    TF_Fretes_CTRC_Detalhe detalhe(&fretes);
    ListaFretesDoDia(fretes, demo.Hoje());
    TQuery& f = fretes.Q_Fretes;
    f.Insert();
    // Moves the look-up's cursor to trip 8801 and accepts; the row under the cursor is the one
    // taken. EXPECT is used because the fatal ASSERT macros need a function returning void, and
    // this handler returns a modal result.
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
        TQuery& q = *static_cast<TF_PesquisaGlobal2&>(t).Query;
        EXPECT_TRUE(q.Locate(QStringLiteral("Código"), Variant(8801.0)));
        return mrOk;
    });
    detalhe.b_Viagem->Click();
    EXPECT_EQ(f.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).AsFloat(), 8801);
    // The carrier look-up opens a different window class from the trip's, so it needs its own
    // handler. Its query may still be closed at this point, and Locate needs an open data set.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& t) {
        auto& p = static_cast<TF_PesquisaBase&>(t);
        if (!p.Query->Active()) p.Query->Open();
        EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), Variant(1.0)));
        return mrOk;
    });
    SendKey(detalhe.ed_Transportadora, VK_F3);
    EXPECT_EQ(f.FieldByName(QStringLiteral("TRANSPORTADORA")).AsFloat(), 1);
    // No exit is called here, so the name on the bill must follow from the F3 choice. The expected
    // value is read from the demo data, not fixed in the test.
    EXPECT_EQ(f.FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).AsString(),
              demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1")).value(0));
    f.Cancel();
    F_Fretes_CTRC = nullptr;
}

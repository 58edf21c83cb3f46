// The freight letters and the CT-e's text on the embedded stand-in: their statements
// prepare there; a letter gives one row per driver with its number, balance, documents
// and vehicles, the letter of a CT-e subcontracted to the company's own fleet is left
// out, a printing is written with the user and the server's time, the fuelling orders
// alternate their divider, and a CT-e's previous documents and complements make their
// groups.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

// Shared ground for the tests below: Cartas files the rows of two freight letters, and the helpers
// Executa, Valor and InsereClausulaIn come from the base fixture. Tests that call Cartas may
// change its rows afterwards, but they lean on its fixed ids: 9001 and 9002 for the CT-es, 7701
// for the trip, 9101 to 9105 for the entities. Changing one of these ids or amounts means changing
// the expected values in several tests.
class CartaFreteEmbedded : public EdocStandInTest {
protected:
    // CT-e 9001 subcontracted to an outside carrier with two drivers, two documents and a
    // trip with two vehicles; CT-e 9002 subcontracted to the company's own fleet.
    static void Cartas()
    {
        // Entity 9104 takes its CNPJ from company 1 itself instead of a typed number. That match
        // is what makes 9104 the company's own fleet, so it holds whatever CNPJ the database was
        // seeded with.
        const QString cgc = Valor(QStringLiteral("SELECT CGC FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
        for (const QString& v : {QStringLiteral("(9101, 'FRIGORIFICO DEMO', '11444777000161', 'RUA A', '10', '14000-000', 'SERTAOZINHO', 'SP', NULL)"),
                                 QStringLiteral("(9102, 'CLIENTE FRETE', '22333444000155', 'RUA B', '20', '14100-000', 'RIBEIRAO PRETO', 'SP', NULL)"),
                                 QStringLiteral("(9103, 'TRANSPORTES FORA', '33444555000166', 'RUA C', '30', '14200-000', 'FRANCA', 'SP', 'RG-1')"),
                                 QStringLiteral("(9104, 'FROTA PROPRIA', '%1', 'RUA D', '40', '14300-000', 'BATATAIS', 'SP', NULL)").arg(cgc),
                                 QStringLiteral("(9105, 'JOSE MOTORISTA', '98765432100', 'RUA E', '50', '14400-000', 'SERTAOZINHO', 'SP', 'RG-77')")})
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, NUMERO, CEP, CIDADE, UF, RG_INSCRICAO) VALUES ") + v);
        // The two carriers reuse the ids of their entities, so the SUBCONTRATADO_ID_ENTIDADE of a
        // CT-e points at both an entity and a carrier row.
        for (int t : {9103, 9104})
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (%1, 'T')").arg(t));
        // Both CT-es share the payer role 0 and the sender 9102, and the letter test expects that
        // role to resolve to the sender. They differ in the subcontractor, 9103 outside and 9104
        // own fleet, and only 9001 has a trip order. The advance of 300 enters the balance of
        // letter 61.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, SERIE, NUMERO_DOCUMENTO, TOMADOR_PAPEL, REMETENTE_ID_ENTIDADE,"
                               " EMITENTE_ID_ENTIDADE, SUBCONTRATADO_ID_ENTIDADE, SUBCONTRATADO_ADIANTAMENTO, ID_CTE_VIAGEM_PEDIDO, PRODUTO_PREDOMINANTE)"
                               " VALUES (9001, 1, 'A', 1, 4321, 0, 9102, 9101, 9103, 300, 8801, 'CARNE'),"
                               " (9002, 1, 'A', 1, 4322, 0, 9102, 9101, 9104, 0, NULL, 'CARNE')"));
        // Each amount here is a different number, so leaving one out of the balance, or taking it
        // twice, changes the result. The IRRF is null on purpose of the sum: it has to count as 0,
        // or the whole balance would turn null.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, ID_CTE_VIAGEM_PEDIDO, REGISTRO_CIOT, CARTA_FRETE_SEGURO_VALOR,"
                               " CARTA_FRETE_PEDAGIO_VALOR, VALOR_INSS_SUBCONTRATADO, VALOR_SEST_SENAT_SUBCONTRATADO, VALOR_IRRF_SUBCONTRATADO)"
                               " VALUES (7701, 8801, '123456789012', 10, 20, 30, 5, NULL)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, CODIGO_VEICULO, CODIGO_VEICULO2) VALUES (7701, 9001, 6601, 6602)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, DESCRICAO) VALUES (1, 'SCANIA')"));
        // The make of vehicle 6601 is reached in two steps, from the equipment to asset 1 and from
        // there to make 1, SCANIA. Vehicle 6602 below has no asset and carries an equipment
        // description instead, which is what its make column shows in the letter.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, CODIGO_MARCA_BEM) VALUES (1, 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FRO.DESCRICAO_EQUIPAMENTO VALUES (1, 'SEMI-REBOQUE FRIGORIFICO TRES EIXOS LONGO')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, PLACA, UF_PLACA, CIDADE_PLACA, CODIGO_BEM,"
                               " CODIGO_DESCRICAO_EQUIPAMENTO) VALUES (6601, 'CAVALO', 'ABC1D23', 'SP', 'SERTAOZINHO', 1, NULL),"
                               " (6602, 'CARRETA', 'REB2E45', 'MG', 'UBERABA', NULL, 1)"));
        // Driver 5501 is linked to entity 9105 while 5502 has no entity at all. The letter must
        // still give a row for 5502, so the entity may only be an optional part of the driver's
        // data.
        Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, CNH) VALUES"
                               " (5501, 'JOSE MOTORISTA', NULL, 9105, 'CNH-1'), (5502, 'JOAO SEGUNDO', NULL, NULL, 'CNH-2')"));
        // The names here are shorter than those of the employees, which shows where a query takes
        // its driver from: the letter expects JOAO SEGUNDO, the employee's name, and the fuelling
        // order expects JOSE, the name in this table.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, NOME, CPF, ID_CTE, CODIGO_MOTORISTA) VALUES"
                               " (1, 'JOSE', '98765432100', 9001, 5501), (2, 'JOAO', '11122233344', 9001, 5502)"));
        // One document has only an access key and the other only a number. In the 44 digits of an
        // NF-e key the invoice number takes digits 26 to 34, here 000000123, so the letter's list
        // of documents reads "000000123,77".
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, NUMERO_DOCUMENTO, NFE_CHAVE_ACESSO) VALUES"
                               " (1, 9001, NULL, '35261211444777000161550010000001231000001234'), (2, 9001, 77, NULL)"));
        // Total and agreed value differ for letter 61, so the test can tell them apart: the
        // balance starts from 1000, while VALOR_COMBINADO gives 950.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO, VALOR_SUBCONTRATACAO)"
                               " VALUES (61, 9001, 1000, 950), (62, 9002, 500, 500)"));
        // Both CT-es are filed under both keys, so when letter 62 is missing from the result it
        // was left out by the own fleet rule and not because 9002 was never selected. Key 5, used
        // by the fuelling and conference queries, is not filled here; those tests file it
        // themselves.
        for (int chave : {1, 6})
            for (int id : {9001, 9002}) InsereClausulaIn(chave, Variant(id));
    }
};

TEST_F(CartaFreteEmbedded, EveryStatementPreparesOnTheStandIn)
{
    // The two scripts are declared before the form, so they already exist while it is built and,
    // as C++ destroys locals in reverse order, still exist while it is torn down. The other tests
    // keep the same order.
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    // Preparing a statement needs no rows, so this test does not call Cartas.
    // ProblemasDasConsultas returns one list of problems for all the queries, so a single run
    // names each of them instead of stopping at the first.
    const QStringList problemas = ProblemasDasConsultas(f.ConsultasCartaFrete() + f.ConsultasEnvioCTe() + f.ConsultasTX2CTe() + f.ConsultasDacte() + QList<TQuery*>{f.Q_Viagem});
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// One row per driver of the outside carrier's letter; the own fleet's letter is left out.
TEST_F(CartaFreteEmbedded, TheLettersOfAPrintRun)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    TF_eDoc f(Application);
    // CHAVE 6 is one of the two keys under which Cartas filed the CT-es.
    ReabreConsulta(*f.Q_CartaFrete, {{"CHAVE", Variant(6)}, {"USUARIO", Variant(UsuarioAtual())}});
    TQuery& q = *f.Q_CartaFrete;
    // Two rows come from one letter times two drivers. CT-e 9001 also has two documents and two
    // vehicles, so these must be folded into the row; joined plainly, the two documents alone
    // would make four rows. The check is an ASSERT because the field reads below need a row to
    // stand on.
    ASSERT_EQ(q.RecordCount(), 2);
    QStringList motoristas;
    for (q.First(); !q.Eof(); q.Next()) {
        EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsInteger(), 61);
        motoristas << q.FieldByName(QStringLiteral("MOTORISTA_NOME")).AsString();
    }
    // The order of the drivers within a letter is not part of what is tested, so the names are
    // sorted before they are compared.
    motoristas.sort();
    EXPECT_EQ(motoristas, (QStringList{"JOAO SEGUNDO", "JOSE MOTORISTA"}));
    // The loop leaves the cursor past the last row, so it has to go back to a row before more
    // fields are read. The fields checked from here on belong to the letter and not to the driver,
    // so either row would do.
    q.First();
    // The document number 4321 with a 1 in front, filled with zeros on the left to 13 characters.
    // The reprint question in a later test shows the same number without the zeros, as 14321.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsString(), QStringLiteral("0000000014321"));
    // 1000 - INSS 30 - SEST/SENAT 5 - advance 300 - toll 20 - IRRF 0 - insurance 10
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("SALDO_RECEBER")).AsFloat(), 635.0);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_COMBINADO")).AsFloat(), 950.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_FISCAL")).AsString(), QStringLiteral("000000123,77"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString(), QStringLiteral("123456789012"));
    // The columns by the names the letter's layout binds.
    EXPECT_EQ(q.FieldByName(QStringLiteral("MARCA_VEICULO1")).AsString(), QStringLiteral("SCANIA"));
    // The description of vehicle 6602 is cut to 30 characters. "SEMI-REBOQUE FRIGORIFICO TRES" has
    // 29, so the cut falls just after the next space, and that trailing space belongs to the
    // expected text.
    EXPECT_EQ(q.FieldByName(QStringLiteral("MARCA_VEICULO2")).AsString(), QStringLiteral("SEMI-REBOQUE FRIGORIFICO TRES "));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_PLACA2")).AsString(), QStringLiteral("REB2E45"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsInteger(), 6601);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_VEICULO2")).AsInteger(), 6602);
    // The trip has no third vehicle; the column still exists, because the layout binds it, and
    // must be null rather than missing.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO_VEICULO3")).IsNull());
    // Payer role 0 stands for the sender in this result, so the payer's name is that of entity
    // 9102.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TOMADOR_RAZAO_SOCIAL")).AsString(), QStringLiteral("CLIENTE FRETE"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TOMADOR_PAPEL")).AsInteger(), 0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SUBCONTRATADO_ID_ENTIDADE")).AsInteger(), 9103);
    EXPECT_EQ(q.FieldByName(QStringLiteral("EMITENTE_LOGRADOURO_COMPLETO")).AsString(), QStringLiteral("RUA A - 10"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SUBCONTRATADO_RG_INSCRICAO")).AsString(), QStringLiteral("RG-1"));
}

// A printing is written at once with the user and the server's time; the letter then
// counts as printed in the selection.
TEST_F(CartaFreteEmbedded, APrintingIsRecorded)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    TF_eDoc f(Application);
    // The method gets the number of the letter, 61, and not the id of its CT-e, 9001. The queries
    // below read the table directly, so they see what was really written and not what the form
    // holds.
    f.registrarEmissaoCartaFrete(Variant(61));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = 61")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT USUARIO FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")), UsuarioAtual());
    // The time is compared to the minute with the fixed moment the database gives as its own time;
    // the same moment is expected in DATA_HORA of the fuelling orders. A time taken from the
    // machine running the test would not match.
    EXPECT_EQ(Valor(QStringLiteral("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")), QStringLiteral("16/12/2026 10:30"));
    f.Q_CTeSelecionado->Open();
    // Locate is asserted because after a failed search the cursor does not stand on the wanted
    // CT-e, and IMPRESSA would be read from some other row.
    ASSERT_TRUE(f.Q_CTeSelecionado->Locate(QStringLiteral("ID_CTE"), Variant(9001)));
    EXPECT_EQ(f.Q_CTeSelecionado->FieldByName(QStringLiteral("IMPRESSA")).AsInteger(), 1);
    ASSERT_TRUE(f.Q_CTeSelecionado->Locate(QStringLiteral("ID_CTE"), Variant(9002)));
    // CT-e 9002 has a letter too, number 62, but no printing of it was written. The flag must
    // follow the printing of its own letter and not the mere presence of rows in the table.
    EXPECT_EQ(f.Q_CTeSelecionado->FieldByName(QStringLiteral("IMPRESSA")).AsInteger(), 0);
}

// The fuelling orders still to be bought, in order, every other one with its divider.
TEST_F(CartaFreteEmbedded, TheFuellingOrders)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    // The values are the order's id, its trip, its code, the cancelling date and user, and the
    // entry invoice. Order 11 has an invoice, so it is already bought, and order 13 is cancelled;
    // both must drop out. The ids do not follow the codes, so sorting by id would give 12, 10, 14
    // and fail.
    for (const char* v : {"(1, 7701, 12, NULL, NULL, NULL)", "(2, 7701, 10, NULL, NULL, NULL)", "(3, 7701, 11, NULL, NULL, 900)",
                          "(4, 7701, 13, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'X', NULL)", "(5, 7701, 14, NULL, NULL, NULL)"})
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO,"
                               " DATA_CANCELAMENTO, USUARIO_CANCELAMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES ")
                + QString::fromLatin1(v));
    InsereClausulaIn(5, Variant(9001));
    TF_eDoc f(Application);
    TQuery& q = *f.Q_CTE_Viagem_Abastecimento;
    q.Open();
    QStringList ordens;
    for (q.First(); !q.Eof(); q.Next())
        ordens << q.FieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).AsString() + ":" + q.FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsString();
    // The divider follows the position in the result and not the order's code: 10, 12 and 14 are
    // all even, yet they read 1, 0, 1. It must also be counted after the bought and cancelled
    // orders are dropped, or the alternation would break at the gaps.
    EXPECT_EQ(ordens, (QStringList{"10:1", "12:0", "14:1"}));
}

// An order to fill the tank reads "COMPLETAR O TANQUE" whatever its quantity, any other
// its litres; each carries its fuel, the trip's first driver with a formatted CPF, the
// manager and the server's time.
TEST_F(CartaFreteEmbedded, TheFuellingQuantityFillsTheTankOrGivesItsLitres)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (98101, 'OLEO DIESEL S10')"));
    Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (5601, 'MARIA GERENTE')"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, UF) VALUES (5701, 'POSTO DA SERRA', 'CAMPINAS', 'SP')"));
    // The supplier and its entity have different names, and only the entity has a city. Expecting
    // POSTO DA SERRA without LTDA therefore shows that the name comes through ID_ENTIDADE.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (5702, 'POSTO DA SERRA LTDA', 'SP', 5701)"));
    struct Caso {
        int completar;
        double quantidade;
        const char* texto;
    };
    // The first case has a quantity of 80 along with the fill-up flag, so the text can only be
    // right if the flag wins over the quantity. The second has the flag off and must give its 150
    // litres without decimals.
    const Caso casos[] = {{1, 80, "COMPLETAR O TANQUE"}, {0, 150, "150 LITROS"}};
    int ordem = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The order of the previous pass is removed, because both would hang on trip 7701 and the
        // query would then give two rows where one is asserted.
        Executa(QStringLiteral("DELETE FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO"));
        TQuery ins(QStringLiteral("Data_Base"));
        ins.SQL.Add(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM,"
                                   " CODIGO_ORDEM_ABASTECIMENTO, QUANTIDADE, COMPLETAR_TANQUE, CODIGO_MATERIAL, CODIGO_GERENTE, CODIGO_FORNECEDOR)"
                                   " VALUES (:ID, 7701, :ORDEM, :QUANTIDADE, :COMPLETAR, 98101, 5601, 5702)"));
        // The same counter serves as row id and as order code, 20 in the first pass and 21 in the
        // second.
        ins.ParamByName(QStringLiteral("ID")).AsInteger(ordem);
        ins.ParamByName(QStringLiteral("ORDEM")).AsInteger(ordem);
        ins.ParamByName(QStringLiteral("QUANTIDADE")).AsFloat(c.quantidade);
        ins.ParamByName(QStringLiteral("COMPLETAR")).AsInteger(c.completar);
        ins.ExecSQL();
        ++ordem;
        // Key 5 is emptied before 9001 is filed again; without this the second pass would file the
        // same CT-e twice under one key.
        LimpaClausulaIn(5);
        InsereClausulaIn(5, Variant(9001));
        TF_eDoc f(Application);
        TQuery& q = *f.Q_CTE_Viagem_Abastecimento;
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_ABASTECIMENTO")).AsString(), QString::fromUtf8(c.texto));
        EXPECT_EQ(q.FieldByName(QStringLiteral("MATERIAL_COMBUSTIVEL")).AsString(), QStringLiteral("OLEO DIESEL S10"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("GERENTE")).AsString(), QStringLiteral("MARIA GERENTE"));
        // The filling station is the order's supplier, by the supplier's entity.
        EXPECT_EQ(q.FieldByName(QStringLiteral("FORNECEDOR_NOME")).AsString(), QStringLiteral("POSTO DA SERRA"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("FORNECEDOR_CIDADE")).AsString(), QStringLiteral("CAMPINAS"));
        // The trip has two drivers but the order gives one row, with the first driver as named in
        // CTE_MOTORISTA. The CPF is stored as bare digits, 98765432100, and gets its dots and dash
        // in the result.
        EXPECT_EQ(q.FieldByName(QStringLiteral("MOTORISTA")).AsString(), QStringLiteral("JOSE"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("MOTORISTA_CPF")).AsString(), QStringLiteral("987.654.321-00"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("EMITENTE_CNPJ")).AsString(), QStringLiteral("11.444.777/0001-61"));
        // In this format language "nn" means minutes and "mm" the month, so the two must not be
        // swapped.
        EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), q.FieldByName(QStringLiteral("DATA_HORA")).AsDateTime()),
                  QStringLiteral("16/12/2026 10:30"));
    }
}

// The conference report of a CT-e with its route, CFOP, ICMS situation, company, first
// insurance row and first cargo row; the insurance's responsible party reads as its name.
TEST_F(CartaFreteEmbedded, TheConferenceReportShowsRouteTaxInsuranceAndCargo)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    // The service starts at the dispatcher and ends at the consignee.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, UF) VALUES (99001, 'EXPEDIDOR', 'JABOTICABAL', 'SP'),"
                           " (99002, 'DESTINATARIO', 'UBERLANDIA', 'MG')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) VALUES (99353, 'PRESTACAO DE SERVICO DE TRANSPORTE')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO) VALUES ('Z90', 'TRIBUTADA INTEGRALMENTE')"));
    // The dispatcher in Jaboticabal and the consignee in Uberlandia become the two ends of the
    // route. The operation code 99353 comes out as the CFOP, and its description is the one
    // inserted above.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SITUACAO = 'D', EXPEDIDOR_ID_ENTIDADE = 99001, DESTINATARIO_ID_ENTIDADE = 99002,"
                           " CODIGO_NATUREZA_OPERACAO = 99353, CODIGO_SITUACAO_TRIBUTARIA = 'Z90' WHERE ID_CTE = 9001"));
    // Two insurance rows, and two cargo rows below, would make four rows if joined plainly. The
    // report must take the first of each, so exactly one row is asserted. The first insurance has
    // the responsible party 4, which has to print as "Emitente do CT-e".
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE)"
                           " VALUES (99701, 9001, '4', 'SEGURADORA PRIMEIRA', 'AP-1'), (99702, 9001, '0', 'SEGURADORA SEGUNDA', 'AP-2')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE)"
                           " VALUES (99801, 9001, '01', 'PESO BRUTO', 12500), (99802, 9001, '03', 'UNIDADE', 40)"));
    const QString empresa = Valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    LimpaClausulaIn(5);
    InsereClausulaIn(5, Variant(9001));
    TF_eDoc f(Application);
    ReabreConsulta(*f.Q_DacteConferencia, {{"manual", Variant(0)}});
    TQuery& q = *f.Q_DacteConferencia;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 4321);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CFOP")).AsInteger(), 99353);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CIDADE_INICIO")).AsString() + "/" + q.FieldByName(QStringLiteral("UF_INICIO")).AsString(), QStringLiteral("JABOTICABAL/SP"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CIDADE_FIM")).AsString() + "/" + q.FieldByName(QStringLiteral("UF_FIM")).AsString(), QStringLiteral("UBERLANDIA/MG"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ICMS_SITUACAO_TRIBUTARIA")).AsString(), QStringLiteral("Z90"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_SEGURADORA")).AsString(), QStringLiteral("SEGURADORA PRIMEIRA"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CARGA_TIPO_MEDIDA")).AsString(), QStringLiteral("PESO BRUTO"));
    // Prepare lays out the report from the rows of the query opened above, and the pages are read
    // only after it. The fields were checked first, so a text missing here points at the layout
    // and not at the statement.
    f.DacteConferencia->Prepare();
    QStringList textos;
    for (const TRpPage& p : f.DacteConferencia->Pages()) textos += p.Texts();
    // QStringList::contains compares whole items, so each of these must be a printed text of its
    // own; "MG" inside a longer text would not count. For the same reason the two checks that
    // follow only rule out items that read exactly like the second insurer or the second cargo
    // measure.
    for (const QString& t : {QStringLiteral("JABOTICABAL"), QStringLiteral("UBERLANDIA"), QStringLiteral("MG"),
                             QStringLiteral("PRESTACAO DE SERVICO DE TRANSPORTE"), QStringLiteral("TRIBUTADA INTEGRALMENTE"), empresa,
                             QStringLiteral("Emitente do CT-e"), QStringLiteral("SEGURADORA PRIMEIRA"), QStringLiteral("AP-1"),
                             QStringLiteral("PESO BRUTO")})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString() << " not in " << textos.join('|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("SEGURADORA SEGUNDA")));
    EXPECT_FALSE(textos.contains(QStringLiteral("UNIDADE")));
    // Each responsible party by its name.
    struct Responsavel {
        const char* codigo;
        const char* texto;
    };
    for (const Responsavel& r : {Responsavel{"0", "Remetente"}, Responsavel{"1", "Expedidor"}, Responsavel{"2", "Recebedor"},
                                 Responsavel{"3", "Destinatário"}, Responsavel{"4", "Emitente do CT-e"}, Responsavel{"5", "Tomador de Serviço"}}) {
        // Only row 99701 is changed, since it is the first insurance and so the one the report
        // shows. The query has to be opened again after each change, because the open one still
        // holds the old code.
        Executa(QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = '%1' WHERE ID_CTE_SEGURO = 99701").arg(QLatin1String(r.codigo)));
        ReabreConsulta(q, {{"manual", Variant(0)}});
        EXPECT_EQ(q.FieldByName(QStringLiteral("RESPONSAVEL_SEGURO_DESCRICAO")).AsString(), QString::fromUtf8(r.texto)) << r.codigo;
    }
    // Without a dispatcher the service starts at the sender; a receiver ends it before the consignee.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, UF) VALUES (99003, 'RECEBEDOR', 'CUIABA', 'MT')"));
    // The consignee 99002 stays on the CT-e, so CUIABA/MT as the end of the route shows that the
    // receiver goes before it. With the dispatcher gone, the start falls back to the sender 9102
    // in Ribeirao Preto.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET EXPEDIDOR_ID_ENTIDADE = NULL, RECEBEDOR_ID_ENTIDADE = 99003 WHERE ID_CTE = 9001"));
    ReabreConsulta(q, {{"manual", Variant(0)}});
    EXPECT_EQ(q.FieldByName(QStringLiteral("CIDADE_INICIO")).AsString(), QStringLiteral("RIBEIRAO PRETO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CIDADE_FIM")).AsString() + "/" + q.FieldByName(QStringLiteral("UF_FIM")).AsString(), QStringLiteral("CUIABA/MT"));
}

// The previous documents of a CT-e without a trip order and without a role: the issuer is
// the entity of the CNPJ in the key, once for two documents; a complement's components.
TEST_F(CartaFreteEmbedded, PreviousDocumentsAndComplementsOfTheText)
{
    DialogScript dialogs;
    ModalScript modal;
    // No CT-e refers to this entity by id. It can only be found through its CNPJ, which takes
    // digits 7 to 20 of the access keys below: 3526 12, then 55666777000188.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, RG_INSCRICAO) VALUES (9201, 'EMISSOR ANTERIOR', '55666777000188', 'MG', '123')"));
    // This CT-e also has a complement key in its own row, besides the one filed in CTE_COMPLEMENTO
    // below; the two come out as separate groups with different tags.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, TIPO_CTE, TIPO_SERVICO, VERSAO_MODAL, CHAVE_ACESSO_COMPLEMENTO) VALUES"
                           " (9301, 1, 1, 1, '4.00', '35261255666777000188570010000000091000000099')"));
    for (const char* v : {"(1, 9301, '35261255666777000188570010000000011000000011')", "(2, 9301, '35261255666777000188570010000000021000000021')"})
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_DOCANTERIOR VALUES ") + QString::fromLatin1(v));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_COMPLEMENTO VALUES (41, 9301, '35261255666777000188570010000000031000000031')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_COMPONENTE_TRANSPORTE VALUES (42, 1)"));
    // Complement 41 is tied to component 42 with a value of 12.5, and component 42 leads to
    // material 1, whose description becomes the component's name.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_COMPLEMENTO_COMPONENTE VALUES (43, 41, 42, 12.5)"));
    TF_eDoc f(Application);
    QStringList l;
    // The database gives the unquoted column names in capitals; the manager reads them
    // without case.
    const auto maiusculas = [](const QStringList& x) {
        QStringList r;
        for (const QString& s : x) r << s.toUpper();
        return r;
    };
    // Both documents have the same issuer, so the outer group opens once, gives the issuer's four
    // tags, and then holds one inner group per key. The order of the lines is part of the check:
    // each "incluir" has to be closed by its "salvar" in the right place.
    f.incluirDocumentosAnterioresCTe(l, 9301);
    EXPECT_EQ(maiusculas(l), maiusculas(QStringList{"incluiremiDocAnt", "CNPJ_284=55666777000188", "IE_286=123", "UF_287=MG", "xNome_288=EMISSOR ANTERIOR",
                              "incluiridDocAntEle", "chCTe_1410=35261255666777000188570010000000011000000011", "salvaridDocAntEle",
                              "incluiridDocAntEle", "chCTe_1410=35261255666777000188570010000000021000000021", "salvaridDocAntEle",
                              "salvaremiDocAnt"}))
        << l.join("\n").toStdString();
    // The list is emptied so that the next comparison sees the complements alone.
    l.clear();
    f.incluirComplementosCTe(l, 9301);
    const QString material = Valor(QStringLiteral("SELECT DESCRICAO FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 1"));
    ASSERT_NE(material, QStringLiteral("<none>"));
    // The first group comes from CTE_COMPLEMENTO and is followed by its component, with 12.5
    // written as 12.50; the second comes from the key in the CT-e's own row and has no component.
    // The component group opens after the complement's group is saved, not inside it.
    EXPECT_EQ(maiusculas(l), maiusculas(QStringList{"incluirinfCTeComp", "chave_467=35261255666777000188570010000000031000000031", "salvarinfCTeComp", "incluircompComp",
                              "xNome_471=" + material, "vComp_472=12.50", "salvarcompComp", "incluirinfCTeComp",
                              "chCTE_1414=35261255666777000188570010000000091000000099", "salvarinfCTeComp"}))
        << l.join("\n").toStdString();
}

// A carrier that prints without the company header: with a CIOT the header stays and the
// title goes; without one the header goes too. A user with the reprint right is asked.
TEST_F(CartaFreteEmbedded, TheCarriersHeaderRuleAndTheReprintQuestion)
{
    DialogScript dialogs;
    ModalScript modal;
    Cartas();
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 99"));
    // The rule is filed for 9101, the entity that issues both CT-es, which is how it applies to
    // letter 61.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, RETIRAR_CABECALHO_CARTA_FRETE) VALUES (99, 9101, 1)"));
    TF_eDoc f(Application);
    f.Q_CTeSelecionado->Open();
    ASSERT_TRUE(f.Q_CTeSelecionado->Locate(QStringLiteral("ID_CTE"), Variant(9001)));
    ReabreConsulta(*f.Q_CartaFrete, {{"CHAVE", Variant(6)}, {"USUARIO", Variant(UsuarioAtual())}});
    // The print event is called directly, so its effect on the labels can be read without
    // producing a report. It works on the letter query opened just before.
    f.ppCartaFreteBeforePrint();
    EXPECT_EQ(f.pplblcontrato->Caption, QStringLiteral("CONTRATO DE TRANSPORTES"));
    // With a CIOT the title still gets its caption but is switched off, so it does not print,
    // while the logo stays on. The registration number goes to the third line of the memo.
    EXPECT_FALSE(f.pplblcontrato->Enabled);
    EXPECT_TRUE(f.ppLogoEmpresa2->Enabled);
    EXPECT_EQ(f.ppMemo2->Lines.value(2), QStringLiteral("REGISTRO NO CIOT: 123456789012"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = NULL"));
    // The letter query still holds the CIOT read before the update, so it is opened again;
    // otherwise the second call would repeat the first result.
    ReabreConsulta(*f.Q_CartaFrete, {{"CHAVE", Variant(6)}, {"USUARIO", Variant(UsuarioAtual())}});
    f.ppCartaFreteBeforePrint();
    EXPECT_EQ(f.pplblcontrato->Caption, QStringLiteral("CARTA FRETE"));
    for (TRpPrintable* p : f.cabecalhoCartaFrete) EXPECT_FALSE(p->Enabled) << p->Name.toStdString();

    // The reprint right is simply a row with the user's name in this table, filed without
    // surrounding blanks.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETROS_USUARIO_2VIA VALUES ('") + UsuarioAtual().trimmed() + QStringLiteral("')"));
    ReabreConsulta(*f.Q_CartaFreteImpressa, {{"CHAVE", Variant(6)}, {"USUARIO", Variant(UsuarioAtual())}});
    // The question is scripted before the call that raises it, with No as the answer. It names the
    // letter as 14321, without the leading zeros of the printed number.
    dialogs.ExpectWithCheckBox(QStringLiteral("Carta Frete  Nº [14321] já impressa.\r\nDeseja reimprimir?"), mrNo, std::nullopt);
    f.reimprimirCartaFrete(false);
    // After a No nothing may be printed, so no printing may be recorded either.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")), QStringLiteral("0"));
}

// A substitute CT-e of layout 4.00 says when its payer differs from the substituted
// CT-e's (a null role counting as 0); a paper invoice picked up elsewhere carries the
// pick-up place in the older layouts only.
TEST_F(CartaFreteEmbedded, PayerChangeOfASubstituteAndThePickUpPlace)
{
    DialogScript dialogs;
    ModalScript modal;
    // CT-e 9400 is the substituted one, with no payer role. Its substitutes are 9401 with role 0
    // and 9402 with role 2, so only 9402 changes the payer. CT-es 9403 and 9404 differ in layout,
    // 2.00 against 3.00, and get the same documents and vouchers below, so any difference between
    // them comes from the layout.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, TIPO_CTE, VERSAO_MODAL, TOMADOR_PAPEL, TOMADOR_ID_ENTIDADE,"
                           " ID_CTE_SUBSTITUIDO, CHAVE_ACESSO) VALUES (9400, 1, 0, '4.00', NULL, NULL, NULL, 'K0'),"
                           " (9401, 1, 3, '4.00', 0, NULL, 9400, 'K1'), (9402, 1, 3, '4.00', 2, NULL, 9400, 'K2'),"
                           " (9403, 1, 0, '2.00', 0, NULL, NULL, 'K3'), (9404, 1, 0, '3.00', 0, NULL, NULL, 'K4')"));
    // One arg call fills both places marked %1, so each document has the same id as its CT-e.
    for (int id : {9403, 9404})
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, NUMERO_DOCUMENTO, RETIRADA_DIFERENTE,"
                               " RETIRADA_CNPJ, RETIRADA_CIDADE, RETIRADA_UF, BASE_CALCULO_ICMS, VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST)"
                               " VALUES (%1, %1, 1, 77, 1, '11444777000161', 'FRANCA', 'SP', 1000, 120, 300, 54)")
                    .arg(id));
    TF_eDoc f(Application);
    const auto campo = [&f](TQuery* q, int id, const char* nome) {
        ReabreConsulta(*q, {{"id_cte", Variant(id)}, {"hashCSRT", Variant(QString())}});
        const QString v = q->IsEmpty() ? QStringLiteral("<none>") : q->FieldByName(QString::fromLatin1(nome)).AsString();
        q->Close();
        return v;
    };
    EXPECT_EQ(campo(f.Q_TagsCTe, 9401, "indAlteraToma_1412"), QString()) << "null and 0 are the same payer";
    EXPECT_EQ(campo(f.Q_TagsCTe, 9402, "indAlteraToma_1412"), QStringLiteral("1"));
    EXPECT_EQ(campo(f.Q_TagsCTe, 9400, "indAlteraToma_1412"), QString()) << "not a substitute";
    // Joins the pick-up CNPJ and city with a slash, so a document without a pick-up place reads as
    // a lone "/".
    const auto retirada = [&f](int id) {
        ReabreConsulta(*f.Q_TagsCTeInfNFe, {{"id_cte", Variant(id)}});
        const QString v = f.Q_TagsCTeInfNFe->FieldByName(QStringLiteral("cnpj_145")).AsString() + "/"
                          + f.Q_TagsCTeInfNFe->FieldByName(QStringLiteral("xMun_153")).AsString();
        f.Q_TagsCTeInfNFe->Close();
        return v;
    };
    EXPECT_EQ(retirada(9403), QStringLiteral("11444777000161/FRANCA"));
    // A paper invoice gives its ICMS and ST bases and values.
    ReabreConsulta(*f.Q_TagsCTeInfNFe, {{"id_cte", Variant(9404)}});
    QStringList impostos;
    // The bases and values were stored as whole numbers, 1000, 120, 300 and 54, and must come out
    // as text with a point and two decimals. The document read is that of 9404, so these fields
    // are expected in layout 3.00 as well.
    for (const char* c : {"vBC_135", "vICMS_136", "vBCST_137", "vST_138"}) impostos << f.Q_TagsCTeInfNFe->FieldByName(QLatin1String(c)).AsString();
    f.Q_TagsCTeInfNFe->Close();
    EXPECT_EQ(impostos, (QStringList{"1000.00", "120.00", "300.00", "54.00"}));
    // An older layout's toll voucher: the digits of its supplier and payer, its number;
    // the newer layouts leave the group out.
    for (int id : {9403, 9404})
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VALE_PEDAGIO (ID_CTE_VALE_PEDAGIO, ID_CTE, CNPJ_FORNECEDOR, NUMERO_COMPROVANTE, RESPONSAVEL_CNPJ)"
                               " VALUES (%1, %1, '22.333.444/0001-55', 'VP-9', '11.444.777/0001-61')")
                    .arg(id));
    for (int id : {9403, 9404}) {
        ReabreConsulta(*f.Q_TagsCTeValePedagio, {{"id_cte", Variant(id)}});
        // The empty result is handled first because it is the expected answer for 9404: the newer
        // layout gives no voucher row at all, instead of a row with blank fields.
        const QString v = f.Q_TagsCTeValePedagio->IsEmpty() ? QStringLiteral("<none>")
                                                              : f.Q_TagsCTeValePedagio->FieldByName(QStringLiteral("CNPJForn_1002")).AsString() + "/"
                                                                    + f.Q_TagsCTeValePedagio->FieldByName(QStringLiteral("nCompra_1003")).AsString() + "/"
                                                                    + f.Q_TagsCTeValePedagio->FieldByName(QStringLiteral("CNPJPg_1004")).AsString();
        f.Q_TagsCTeValePedagio->Close();
        // The CNPJs were stored with punctuation and must come out as digits only,
        // 22.333.444/0001-55 as 22333444000155, while the voucher number VP-9 keeps its dash.
        EXPECT_EQ(v, id == 9403 ? QStringLiteral("22333444000155/VP-9/11444777000161") : QStringLiteral("<none>")) << id;
    }
    // CT-e 9404 has the same pick-up place filled in as 9403, so the lone slash shows that layout
    // 3.00 drops it.
    EXPECT_EQ(retirada(9404), QStringLiteral("/"));
}

} // namespace

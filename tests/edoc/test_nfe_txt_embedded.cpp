// The NF-e TXT run's own statements on the embedded stand-in: the parameters, the
// look-ups of the requested invoices and the stored copy (inserted once, then updated).
#include "edoc/common/U_ImpressaoNotaLayout.h"
#include "edoc/common/U_ImprimeDocumento.h"
#include "edoc/common/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_NFe.h"
#include "edoc/common/U_NFe_Consultas.h"
#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QFile>
#include "edoc/manager/U_eDoc.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

using NFeTxtEmbutido = EdocStandInTest;

// The problems Check reports for the whole list are gathered under each statement's label before
// the single expectation, so one run shows every statement that fails and not just the first.
TEST_F(NFeTxtEmbutido, TheRunsStatementsPrepareOnTheStandIn)
{
    // F and ES are known origins, so the pointer from ConsultasOrigemNFe can be followed directly
    // here; an unknown code would give nullptr.
    const std::vector<std::pair<const char*, QString>> consultas{
        {"parametros", QString::fromUtf8(kSqlParametrosNFeTxt)},
        {"localiza F", ConsultasOrigemNFe(QStringLiteral("F"))->localiza},
        {"localiza ES", ConsultasOrigemNFe(QStringLiteral("ES"))->localiza},
        {"grava saida", QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt)},
        {"grava entrada", QString::fromUtf8(kSqlGravaTextoEntradaNFeTxt)},
        {"infCpl", QString::fromUtf8(kSqlInfCplNFeTxt)},
        {"titulos", QString::fromUtf8(kSqlTituloNFeTxt)},
        {"total NFP", QString::fromUtf8(kSqlTotalNFPNFeTxt)},
        {"NPR", QString::fromUtf8(kSqlNPRNFeTxt)},
        {"conferencia", QString::fromUtf8(kSqlRelatorioNFeTxt)},
        {"conferencia itens", QString::fromUtf8(kSqlRelatorioItensNFeTxt)},
        {"conferencia fatura", QString::fromUtf8(kSqlRelatorioFaturaNFeTxt)},
    };
    QStringList problemas;
    for (const auto& [nome, sql] : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// Every origin's look-up, header, item and referenced-documents statements.
TEST_F(NFeTxtEmbutido, EveryOriginsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    // The codes are listed by hand: a new origin has to be added here, or its statements go
    // unchecked.
    for (const char* tpnf : {"F", "A", "DE", "DS", "FE", "ES", "EC"}) {
        const TConsultasOrigemNFe* c = ConsultasOrigemNFe(QString::fromLatin1(tpnf));
        // Fatal, because the pointer is followed in the loop just below.
        ASSERT_NE(c, nullptr) << tpnf;
        for (const auto& [nome, sql] : std::vector<std::pair<const char*, QString>>{
                 {"localiza", c->localiza}, {"notas", c->notas}, {"itens", c->itens}, {"referenciadas", c->referenciadas}}) {
            // An origin that lacks one of the four statements leaves its text empty, as F and FE
            // do for referenciadas, and there is nothing to prepare.
            if (sql.isEmpty()) continue;
            for (const QString& p : conn_->Check(sql)) problemas << QStringLiteral("%1 %2: %3").arg(QLatin1String(tpnf), QLatin1String(nome), p);
        }
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // Only the origins that refer to other documents have a statement for them.
    EXPECT_TRUE(ConsultasOrigemNFe(QStringLiteral("FE"))->referenciadas.isEmpty());
    EXPECT_TRUE(ConsultasOrigemNFe(QStringLiteral("F"))->referenciadas.isEmpty());
    EXPECT_FALSE(ConsultasOrigemNFe(QStringLiteral("A"))->referenciadas.isEmpty());
    // An unknown code gives a null pointer, not an entry with empty statements, so a caller has to
    // test it before use.
    EXPECT_EQ(ConsultasOrigemNFe(QStringLiteral("X")), nullptr);
}

// A complementary loose invoice run through the stand-in: the referenced invoice without
// an NF-e key gives B14, the prefix and its remark close record Z, and without titles the
// invoice gets an empty Y02.
TEST_F(NFeTxtEmbutido, AComplementaryLooseInvoiceRunsThroughTheStandIn)
{
    // The generated file is written here and the folder is deleted with this object, so it must
    // live until the file has been read.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The folder steers the output into the temporary directory, and the version comes back as the
    // 4.00 of record A.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '%1', TIPO_EMISSOR = 2, VERSAO_XML_NFE = '4.00', "
                           "IDENTIFICACAO_AMBIENTE_NFE = 2 WHERE CODIGO_EMPRESA = 1").arg(pasta.path()));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('14078-000', 'RODOVIA', 3543402, 'DISTRITO')"));
    // The invoice being complemented. It gets no ID_NOTA_FISCAL, which leaves it without an NF-e
    // key, so the reference has to be written from its own date, series and number.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "DATA_EMISSAO, DATA_SAIDA, VALOR_PRODUTOS, VALOR_TOTAL) "
                           "VALUES (900000, 4320, 1, 1, 101, TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', 'DD/MM/YYYY'), 100, 100)"));
    // SEQUENCIAL_NOTA_COMPLEMENTADA ties this invoice to 900000 above. Its remark carries a
    // cedilla on purpose of the check on record Z, where the letter comes out plain.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "ID_NOTA_FISCAL, DATA_EMISSAO, DATA_SAIDA, VALOR_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, SEQUENCIAL_NOTA_COMPLEMENTADA, "
                           "OBSERVACOES_ADICIONAIS) VALUES (900001, 4321, 1, 1, 101, 77001, TO_DATE('16/12/2026', 'DD/MM/YYYY'), "
                           "TO_DATE('16/12/2026', 'DD/MM/YYYY'), 12.5, 12.5, 'C', 900000, 'Complemento de preço')"));
    // The codes change shape on the way to the file: '5.101' is written as 5101 in record B, and
    // '041' is split into 0 and 41 in record N06.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                           "QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, "
                           "CST_PIS, CST_COFINS) VALUES (1, 900001, 1, 1, 1, 12.5, 'U', '5.101', '041', '07', '07')"));
    // The script has to be in place before gerarNFe runs, because the success message is shown
    // during that call. Only the fixed part of the message is matched.
    DialogScript dialogos;
    dialogos.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
    // The braces zero the whole array, so the entries after the single invoice hold 0.
    TNronf notas{};
    notas[0] = 900001;
    auto f = std::make_unique<TF_NFe>(nullptr);
    f->gerarNFe(notas, 1, QStringLiteral("A"), -1, 0);
    ASSERT_FALSE(f->ArquivoGerado().isEmpty());
    // The path may hold backslashes, which QFile does not take as separators on every platform.
    // The copy is needed because replace changes the string it is called on.
    QFile arquivo(QString(f->ArquivoGerado()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The file is Windows-1252 text whose records end in a bare carriage return. Skipping empty
    // parts drops the piece left after the last one.
    const QStringList l = Cp1252::Decode(arquivo.readAll()).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    QStringList tags;
    // The text before the first bar names the record. Both lists share their positions, so the
    // indexes used further down follow from the tag order: l[3] is B14 and l[28] is Z.
    for (const QString& x : l) tags << x.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(tags.join(QLatin1Char(',')).toStdString(), std::string("NOTA FISCAL,A,B,B14,C,C02,C05,E,E02,E05,H,I,M,N,N06,Q,Q04,S,S04,"
                                                          "W,W02,X,X03,X05,X18,X26,Y,Y02,Z")) << l.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(l.size(), tags.size());
    // The key opens with state 35, year and month 2612, CNPJ 11444777000161, model 55, series 001
    // and number 000004321. That makes 34 of its 44 digits; the last ten are left out of the
    // comparison.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("A|4.00|NFe3526121144477700016155001000004321"))) << l[1].toStdString();
    // The sequence number 900001 appears padded to nine digits, ahead of the invoice's own number
    // 4321. Only the start of the record is fixed by this check.
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("B|35|000900001|5101|0|55|1|4321|2026-12-16|2026-12-16|1|3543402|"))) << l[2].toStdString();
    // Taken from invoice 900000: its date 10/12/2026 gives 2612, followed by the CNPJ, model 01,
    // series 1 and number 4320.
    EXPECT_EQ(l[3], QStringLiteral("B14|35|2612|11444777000161|01|1|4320|"));
    EXPECT_EQ(l[7], QStringLiteral("E|SUPERMERCADO BOA COMPRA LTDA|110111222113| |"));
    EXPECT_EQ(l[8], QStringLiteral("E02|33666999000127|"));
    EXPECT_EQ(l[13], QStringLiteral("N|"));
    EXPECT_EQ(l[14], QStringLiteral("N06|0|41|"));
    // No carrier: the missing number is a blank, not an empty field.
    EXPECT_EQ(l[23], QStringLiteral("X05| |"));
    EXPECT_EQ(l[27], QStringLiteral("Y02|||||"));
    // The invoice's own remark comes first, without its cedilla, then the sentence naming the
    // complemented invoice by number and date. The first field is a blank, not an empty one.
    EXPECT_EQ(l[28], QStringLiteral("Z| |Complemento de preco. Nota Complementar referente a: Nota fiscal Nro. 4320 emitida em: 10/12/2026|"));
    // The run also stores its text in the database, one row for the invoice, besides writing the
    // file.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 900001")), QStringLiteral("1"));
}

// The same statement runs twice for one invoice number. A plain insert would leave two rows or
// fail on the second pass; the count of 1 and the second text show that it updates the row it
// finds.
TEST_F(NFeTxtEmbutido, TheStoredCopyIsInsertedOnceAndThenUpdated)
{
    for (const QString& texto : {QStringLiteral("NOTA FISCAL|1|\rA|primeira|\r"), QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r")}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt));
        // Bound as a memo, since the text of an invoice can be long. The carriage returns inside
        // it must survive the round trip, as the comparison below requires.
        q.ParamByName(QStringLiteral("NFE")).AsMemo(texto);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat(987654);
        q.ExecSQL();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NFE FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r"));
    // The test binds no user, so the statement or the database has to fill this column itself.
    EXPECT_EQ(Valor(QStringLiteral("SELECT USUARIO_CRIACAO FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NORVA"));
}

TEST_F(NFeTxtEmbutido, TheDemoCompanysParametersRead)
{
    // The doubled backslash is C++ escaping; the column receives C:\NFE with a single one.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = 'C:\\NFE', TIPO_EMISSOR = 2, PORTA_NFE = 8080 WHERE CODIGO_EMPRESA = 1"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlParametrosNFeTxt));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString(), QStringLiteral("C:\\NFE"));
    // The port is stored as the number 8080 and read here as text, so it must come back without
    // decimals or separators.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PORTA_NFE")).AsString(), QStringLiteral("8080"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger(), 2);
}

} // namespace

namespace {

using ModelosEmbutido = EdocStandInTest;

// The statements of the document models, the layouts and their data, and the paper
// printing (the models' own statements are stored ones and are checked on the server).
TEST_F(ModelosEmbutido, TheirStatementsPrepareOnTheStandIn)
{
    // These lists come from static functions, so the statements can be checked without opening the
    // forms that use them.
    QStringList consultas = TF_ImprimeDocumento::ConsultasModelos() + TF_eDoc::ConsultasImpressaoLayout() + TF_eDoc::ConsultasPreferenciasImpressao()
                         + TF_eDoc::ConsultasComprovantes();
    consultas << SqlNotaFiscalLayout() << SqlItemNotaLayout();
    {
        // This statement lives in a component of the form, so a form has to be built to read it.
        // The text is in the list before the block ends and destroys the form.
        TF_LayoutNotaFiscalDetalhe detalhe(nullptr);
        consultas << detalhe.Q_Imprime_Comprovante_Retencao->SQL.Text();
    }
    consultas << QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL ORDER BY DESCRICAO");
    consultas << TF_eDocImpressaoDocumentos::ConsultaDocumentos();
    QStringList problemas;
    // These statements carry no names, so the first 60 characters of the SQL tell which one
    // failed.
    for (const QString& sql : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << sql.left(60) + QStringLiteral(": ") + p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The layouts' invoice data on the stand-in: the total in Spanish and English words, the
// formatted values and the recipient's CNPJ with its check digit apart.
TEST_F(ModelosEmbutido, TheLayoutsInvoiceDataWritesTheTotalInWords)
{
    // CATEGORIA and CODIGO_CONDICAO_PAGAMENTO are left null, and the invoice must still come back
    // as one row: a missing payment condition may not drop it from the result.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO, VALOR_TOTAL, "
                           "BASE_ICMS, VALOR_IVA_5, VALOR_IVA_10, CPF_CNPJ_DEST, CATEGORIA, CODIGO_CONDICAO_PAGAMENTO, SEQUENCIAL_ROMANEIO, "
                           "SEQUENCIAL_PEDIDO, CIDADE_EMIT, CIDADE_DEST) VALUES (860001, 1, 1, 321, 1234.5, 1000, 10, 20, '33666999000127', NULL, "
                           "NULL, 7, 8, 'ASUNCION', 'LUQUE')"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, DESCRICAO, PESO, VALOR_UNITARIO, VALOR_TOTAL) "
                           "VALUES (860011, 860001, 3, 'COSTELA', 12.5, 10, 30)"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(SqlNotaFiscalLayout());
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(860001);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The total 1234.5 is written as whole units in words and the cents as a two-digit fraction,
    // so .5 becomes 50/100.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_EXTENSO")).AsString(), QStringLiteral("MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_EXTENSO_INGLES")).AsString(),
              QStringLiteral("ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND 50/100"));
    // The dash goes before the last digit alone: 33666999000127 is split into thirteen digits and
    // the 7.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ_CPF_DEST")).AsString(), QStringLiteral("3366699900012-7"));
    // The sum of the two rates' amounts, 10 from VALOR_IVA_5 and 20 from VALOR_IVA_10.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_IVA")).AsFloat(), 30);
    EXPECT_EQ(q.FieldByName(QStringLiteral("PONTO_PARTIDA")).AsString(), QStringLiteral("ASUNCION"));
    // Built from SEQUENCIAL_ROMANEIO 7, SEQUENCIAL_PEDIDO 8 and NUMERO_DOCUMENTO 321.
    EXPECT_EQ(q.FieldByName(QStringLiteral("RODAPE")).AsString(), QStringLiteral("EMBARQUE No.: 7 Pedido: 8 NF: 321"));
    TQuery i(QStringLiteral("Data_Base"));
    i.SQL.Text(SqlItemNotaLayout());
    i.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(860001);
    i.Open();
    ASSERT_EQ(i.RecordCount(), 1);
    // Quantity, description and weight in one text. The comparison stops at the 12 of 12.5, so the
    // decimal separator is not part of the check.
    EXPECT_TRUE(i.FieldByName(QStringLiteral("DESC_ITEM")).AsString().startsWith(QStringLiteral("3 UNID. COSTELA 12"))) << i.FieldByName(QStringLiteral("DESC_ITEM")).AsString().toStdString();
}

// The amounts in words the layouts print, through the database functions: the apocope of
// "uno" before a scale, "cien" alone, the cents as a fraction, none when there are none.
TEST_F(ModelosEmbutido, AmountsInSpanishAndEnglishWords)
{
    // Each scale is worded on its own and an empty one adds nothing: 21000001 is 21 millions, no
    // thousands and 1, hence VEINTIÚN MILLONES UNO. A single thousand is just MIL, while a single
    // million keeps its UN.
    const struct {
        double valor;
        const char* espanhol;
        const char* ingles;
    } casos[] = {
        {0, "CERO", "ZERO"},
        {1, "UNO", "ONE"},
        {16, "DIECISÉIS", "SIXTEEN"},
        {21, "VEINTIUNO", "TWENTY-ONE"},
        {100, "CIEN", "ONE HUNDRED"},
        {101, "CIENTO UNO", "ONE HUNDRED ONE"},
        {555, "QUINIENTOS CINCUENTA Y CINCO", "FIVE HUNDRED FIFTY-FIVE"},
        {1000, "MIL", "ONE THOUSAND"},
        {21000, "VEINTIÚN MIL", "TWENTY-ONE THOUSAND"},
        {31000, "TREINTA Y UN MIL", "THIRTY-ONE THOUSAND"},
        {100000, "CIEN MIL", "ONE HUNDRED THOUSAND"},
        {1000000, "UN MILLÓN", "ONE MILLION"},
        {21000001, "VEINTIÚN MILLONES UNO", "TWENTY-ONE MILLION ONE"},
        {2500000.07, "DOS MILLONES QUINIENTOS MIL CON 07/100", "TWO MILLION FIVE HUNDRED THOUSAND AND 07/100"},
        {0.5, "CERO CON 50/100", "ZERO AND 50/100"},
    };
    for (const auto& c : casos) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(QStringLiteral("SELECT NORVA.EXTENSO_ESPANHOL(:V, 1) E, NORVA.EXTENSO_INGLES(:V, 1) I FROM DUAL"));
        q.ParamByName(QStringLiteral("V")).AsFloat(c.valor);
        q.Open();
        // The expected words are UTF-8 literals because of accents such as the one in DIECISÉIS.
        // The amount is printed on failure to tell which case it was.
        EXPECT_EQ(q.FieldByName(QStringLiteral("E")).AsString(), QString::fromUtf8(c.espanhol)) << c.valor;
        EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsString(), QString::fromUtf8(c.ingles)) << c.valor;
    }
    // A null amount gives null, not zero in words; NVL turns it into a visible marker for the
    // comparison.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(NORVA.EXTENSO_ESPANHOL(NULL, 1), 'nulo') FROM DUAL")), QStringLiteral("nulo"));
}

// The documents of a subcontracted CT-e: the contract, the taker's declaration, the
// freight letter and the trip's fuelling, by kind; a subcontracted carrier that is one of
// the companies gets neither contract nor freight letter.
TEST_F(ModelosEmbutido, TheCTeDocumentsFollowTheTripAndTheTaker)
{
    // The rows form a chain: the CT-e leads through 880021 to the subcontracted trip 880031 and
    // its fuelling. The declaration hangs on entity 101, the sender, who is the taker here because
    // TOMADOR_PAPEL is 0. Both models sit in folder 880071, which reaches the user through group
    // 880081. Key 16 of CLAUSULA_IN selects the CT-e.
    for (const char* sql : {
             "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, FORMA_EMISSAO, NUMERO_DOCUMENTO, ID_CTE_VIAGEM_PEDIDO, "
             "TOMADOR_PAPEL, REMETENTE_ID_ENTIDADE, SUBCONTRATADO_ID_ENTIDADE) VALUES (880011, 1, 'A', 0, 1, 501, 880021, 0, 101, 201)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM) VALUES (880021, 880031)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, SUBCONTRATACAO) VALUES (880031, 1)",
             "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (880041, 880011)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM) VALUES (880051, 880031)",
             "INSERT INTO NORVA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, ID_GRUPO_DOCUMENTO_PASTA) "
             "VALUES (880061, 'Contrato', 'D', 'contrato.odt', 880071)",
             "INSERT INTO NORVA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, ID_GRUPO_DOCUMENTO_PASTA) "
             "VALUES (880062, 'Declaração', 'D', 'declaracao.odt', 880071)",
             "INSERT INTO NORVA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (880071, 880081)",
             "INSERT INTO NORVA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (880081, 'NORVA')",
             "INSERT INTO NORVA_VEN.DOCUMENTOS_TRANSPORTADORA (ID_DOCUMENTOS_TRANSPORTADORA, CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO) "
             "VALUES (880091, 1, 101, 880062)",
             "UPDATE NORVA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 880061 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, 880011)"})
        Executa(QString::fromUtf8(sql));
    // Opens a new query at each call, so every expectation sees the updates made just before it.
    // The joined text fixes the order of the rows as well as their content.
    auto documentos = [] {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(TF_eDocImpressaoDocumentos::ConsultaDocumentos());
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char(':') + q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        return r.join(QLatin1Char(' '));
    };
    // CO and DE come from a model, so they carry its file name and the CT-e's id; AB and CA have
    // no file name.
    EXPECT_EQ(documentos(), QStringLiteral("AB: CA: CO:contrato.odt-880011 DE:declaracao.odt-880011"));
    // The subcontracted carrier is the company's own fleet.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 1 WHERE ID_CTE = 880011"));
    // Entity 1 stands for the company itself as carrier: CO and CA disappear, while the fuelling
    // and the taker's declaration do not depend on the carrier.
    EXPECT_EQ(documentos(), QStringLiteral("AB: DE:declaracao.odt-880011"));
    // A substituted CT-e asks for no declaration; a model outside the user's groups is not offered.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_SUBSTITUIDO) VALUES (880012, 1, 880011)"));
    // Puts the outside carrier back, so that CA returns and the missing CO can be laid to the
    // change of group below.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 201 WHERE ID_CTE = 880011"));
    Executa(QStringLiteral("UPDATE NORVA.GRUPO_DOCUMENTO_USUARIO SET USUARIO = 'OUTRO'"));
    EXPECT_EQ(documentos(), QStringLiteral("AB: CA:"));
}

// The receipts' traceability on the stand-in: the slaughter lots behind the lots shipped
// for the orders under key 13, summed per slaughter; an order the chunks put twice under
// the key counts once, and a lot without slaughter is left out.
TEST_F(ModelosEmbutido, TheReceiptsTraceabilitySumsTheShippedLotsPerSlaughter)
{
    // Order 870001 ships lots 870021 and 870022, both from slaughter 870031, and lot 870023, which
    // has none. Order 870002 ships from the same slaughter but is not under key 13, so its 5
    // pieces and weight of 50 must stay out of the sums.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, VALOR_UNITARIO) VALUES (870011, 870001, 20)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, VALOR_UNITARIO) VALUES (870012, 870002, 30)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870021, 2, 10.5)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870022, 1, 4.5)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870011, 870023, 1, 9)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, QUANTIDADE, PESO) VALUES (870012, 870021, 5, 50)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_LOTE_ABATE) VALUES (870021, 870031)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_LOTE_ABATE) VALUES (870022, 870031)",
             "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) VALUES (870023)",
             "INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE, ESPECIE, SEQUENCIA_ABATE) VALUES (870031, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'BOVINO', 7)",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (13, 870001)",
             "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (13, 870001)"})
        Executa(QString::fromUtf8(sql));
    // The traceability statement is expected at the end of the list. The check on its text stops
    // the test if another statement is ever added after it.
    const QString sql = TF_eDoc::ConsultasComprovantes().last();
    ASSERT_TRUE(sql.contains(QStringLiteral("LOTE_ABATE")));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(sql);
    q.Open();
    // Two lots share one slaughter, so they must fold into a single row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("BOVINO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIA_ABATE")).AsInteger(), 7);
    // 2 + 1 pieces. Counting the repeated key twice would give 6, and letting in the lot without
    // slaughter would give 4.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO")).AsFloat(), 15);
    // The value follows the weight, not the pieces: (10.5 + 4.5) at a unit price of 20 gives 300,
    // whereas 3 pieces would give 60.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 300);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime()), QStringLiteral("01/12/2026"));
}

} // namespace

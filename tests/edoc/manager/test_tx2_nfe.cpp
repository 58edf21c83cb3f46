// The TX2 line writer and the NF-e's text: group order, billing, import and export
// groups, the checks that stop the text, the responsible technician's hash and the
// payment codes that are not yet valid.
#include "edoc/common/U_TX2.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "platform/core/Format.h"
#include "platform/ui/StdCtrls.h"

using namespace envio_nfe_teste;

namespace {

// A query over one scripted row, for the writer alone.
std::unique_ptr<TQuery> LinhaTX2Teste(ScriptedDatabase& db, std::vector<Col> colunas, std::vector<Variant> valores)
{
    // The rule is scripted before Open because it has to exist when the statement runs. Its text
    // must stay the same as the one given to SQL.Add, or the query finds no answer.
    db.On("SELECT * FROM TAGS_TESTE").Returns(std::move(colunas), {std::move(valores)});
    auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    q->SQL.Add(QStringLiteral("SELECT * FROM TAGS_TESTE"));
    q->Open();
    return q;
}

} // namespace

// adicionarTags turns the current row of an open query into name=value lines, using the column
// names as they stand. The last column is taken as the row's key and is not written, which is why
// the tag queries scripted further down end in an id column that leaves no trace in the expected
// text.
TEST(TX2Writer, OneLinePerColumnButTheKey)
{
    ScopedScriptedDatabase db;
    struct Caso {
        const char* nome;
        std::vector<Col> colunas;
        std::vector<Variant> valores;
        QStringList linhas;
    };
    // In the first case a_B01 holds x and gives a line, b_B02 is null and is left out, c_B03 holds
    // three blanks that are trimmed to an empty value, and id is last and dropped. In the second
    // the line break and the blanks after it shrink to one space, and the closing blank goes. In
    // the last case the single column sits in the key's place, so a query written without a key
    // column would lose its last field.
    const Caso casos[] = {
        {"null gives no line, blanks give name=", {Col("a_B01", ftString, 10), Col("b_B02", ftString, 10), Col("c_B03", ftString, 10), Col("id", ftFloat)},
         {"x", Variant(Null), "   ", 1.0}, {"a_B01=x", "c_B03="}},
        {"two lines become one", {Col("infCpl_Z03", ftString, 60), Col("id", ftFloat)}, {"primeira linha\r\n  segunda ", 1.0},
         {"infCpl_Z03=primeira linha segunda"}},
        {"the last column is the key", {Col("nItem_H02", ftInteger), Col("id_item_nota", ftFloat)}, {3, 99.0}, {"nItem_H02=3"}},
        {"one column gives nothing", {Col("so", ftString, 5)}, {"v"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one SQL text, so the previous case's rule is removed before the next row
        // is scripted.
        db->ClearRules();
        auto q = LinhaTX2Teste(db.db(), c.colunas, c.valores);
        // The list starts with a line of its own because adicionarTags must append. If it cleared
        // the list first, mid(1) would cut off a_B01=x and the first case would fail.
        QStringList l{"antes"};
        adicionarTags(l, *q);
        EXPECT_EQ(l.mid(1), c.linhas);
    }
}

TEST(TX2Writer, TheLotStartsWithItsNumberAndFormat)
{
    ScopedScriptedDatabase db;
    // The number drawn from the sequence must come back twice: as the function's result and in the
    // NumLote line, which is the first of the lot.
    db->SetSequence(QStringLiteral("NORVA_NFE.SQ_NUMERO_LOTE"), 4711);
    QStringList l;
    EXPECT_EQ(iniciarLoteTX2(l), 4711);
    EXPECT_EQ(l, QStringList({"NumLote=4711", "Formato=tx2"}));
    // The line break stands between lines only, with none after the last one.
    EXPECT_EQ(textoTX2({"a", "b"}), "a\r\nb");
    // Field names are matched without regard to case, and the lookup gives the text after the
    // equals sign. Removal tells whether it found the field, so the second call returns false and
    // changes nothing. INCLUIR has no equals sign and must survive both operations.
    QStringList campos{"INCLUIR", "indIntermed_B25c=1", "x=2"};
    EXPECT_EQ(valorCampoTX2(campos, "INDINTERMED_B25C"), "1");
    EXPECT_TRUE(removerCampoTX2(campos, "indintermed_b25c"));
    EXPECT_EQ(campos, QStringList({"INCLUIR", "x=2"}));
    EXPECT_FALSE(removerCampoTX2(campos, "indIntermed_B25c"));
}

// An invoice with its billing row and three instalments, an imported item with two
// additions and an exported item with only its drawback number.
TEST_F(EnvioNFeTeste, TheInvoiceTextInTheGroupOrder)
{
    auto f = Tela({{10, kChaveA}});
    // This row covers several rules at once: natOp_B04 has a line break that must become a space,
    // xFant_C04 is null and gives no line, id_nota is last and is not written, and
    // indIntermed_B25c is 1 yet absent from the expected text.
    db_->OnDataSet("Q_TagsNFe").Returns({Col("ID_A03", ftString, 47), Col("natOp_B04", ftString, 60), Col("tpNF_B11", ftInteger),
                                         Col("serie_B07", ftInteger), Col("nNF_B08", ftInteger), Col("indIntermed_B25c", ftInteger),
                                         Col("xFant_C04", ftString, 10), Col("id_nota", ftFloat)},
                                        {{"NFe" + kChaveA, "VENDA\r\nDE CARNE", 1, 1, 1501, 1, Variant(Null), 10.0}});
    db_->OnDataSet("Q_TagsNFeRefDevolucao").Returns({Col("refNFe_BA02", ftString, 44), Col("id_nota", ftFloat)}, {{kChaveB, 1.0}});
    // The instalments depend on this row. With it the text has four COBRANCA groups: one for the
    // billing and one for each of the three instalments.
    db_->OnDataSet("Q_TagsNFeFatura").Returns({Col("nFat_Y03", ftInteger), Col("vLiq_Y06", ftString, 10), Col("id_nota", ftFloat)},
                                              {{1501, "300.00", 10.0}});
    db_->OnDataSet("Q_TagsNFeDuplicatas")
        .Returns({Col("nDup_Y08", ftString, 3), Col("vDup_Y10", ftString, 10), Col("id", ftFloat)},
                 {{"001", "100.00", 1.0}, {"002", "100.00", 2.0}, {"003", "100.00", 3.0}});
    db_->OnDataSet("Q_TagsNFeAutorizaXML").Returns({Col("CNPJ_GA02", ftString, 14), Col("id_nota", ftFloat)}, {{"11222333000181", 10.0}});
    db_->OnDataSet("Q_TagsNFeItem").Returns({Col("nItem_H02", ftInteger), Col("id_item_nota", ftFloat)}, {{1, 81.0}, {2, 82.0}});
    // WhenParam ties the answer to item 81. If the item's id were not bound again for the second
    // item, DI123 would also appear under item 2 and the comparison would fail.
    db_->OnDataSet("Q_TagsNFeItemDI").WhenParam("id_item_nota", 81.0).Returns({Col("nDI_I19", ftString, 12), Col("id", ftFloat)}, {{"DI123", 81.0}});
    db_->OnDataSet("Q_TagsNFeItemDIAdicoes").WhenParam("id_item_nota", 81.0)
        .Returns({Col("nAdicao_I26", ftInteger), Col("id", ftFloat)}, {{1, 1.0}, {2, 2.0}});
    // Unlike the tag queries, this column's name does not become the field name: the value is
    // written as nDraw_I51 inside a detExport group.
    db_->OnDataSet("Q_buscaDrawBack").WhenParam("id_item_nota", 82.0)
        .Returns({Col("NUMERO_DRAWNBACK", ftString, 20), Col("id_item_nota", ftFloat)}, {{"20269999", 82.0}});
    // The two rows become one EmailDestinatario line, joined by a comma without a space. The
    // carrier's address from the next rule goes to EmailCCo instead.
    db_->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF")
        .Returns({Col("EMAIL", ftString, 200)}, {{"compras@cliente.com.br"}, {"fiscal@cliente.com.br"}});
    db_->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T").Returns({Col("EMAIL", ftString, 200)}, {{"frete@transp.com.br"}});
    db_->OnDataSet("Q_ParteNFe").Returns({Col("TPAG_YA02", ftString, 2), Col("VPAG_YA03", ftString, 10), Col("ID_NOTA_FISCAL", ftFloat)},
                                         {{"15", "300.00", 10.0}});

    TNFe nfe;
    // The caller supplies id_nota; gerarTX2NFe fills in the lines in NFe and the access key in
    // chave_acesso.
    nfe.id_nota = 10;
    f->gerarTX2NFe(nfe);
    // Groups nest, so the order of the closing lines matters: each ADI is closed before the next
    // one opens, both lie inside the DI, and the DI is closed before its item. The payment, e-mail
    // and PDF lines come after the last item, and SALVAR ends the invoice.
    const QStringList esperado = {
        "INCLUIR", "ID_A03=NFe" + kChaveA, "natOp_B04=VENDA DE CARNE", "tpNF_B11=1", "serie_B07=1", "nNF_B08=1501",
        // the intermediary line goes: the technical note's date is before 2021
        "INCLUIRPARTE=Nref", "refNFe_BA02=" + kChaveB, "SALVARPARTE=Nref",
        "INCLUIRCOBRANCA", "nFat_Y03=1501", "vLiq_Y06=300.00", "SALVARCOBRANCA",
        "INCLUIRCOBRANCA", "nDup_Y08=001", "vDup_Y10=100.00", "SALVARCOBRANCA",
        "INCLUIRCOBRANCA", "nDup_Y08=002", "vDup_Y10=100.00", "SALVARCOBRANCA",
        "INCLUIRCOBRANCA", "nDup_Y08=003", "vDup_Y10=100.00", "SALVARCOBRANCA",
        "INCLUIRPARTE=AUTXML", "CNPJ_GA02=11222333000181", "SALVARPARTE=AUTXML",
        "INCLUIRITEM", "nItem_H02=1",
        "INCLUIRPARTE=DI", "nDI_I19=DI123",
        "INCLUIRPARTE=ADI", "nAdicao_I26=1", "SALVARPARTE=ADI", "INCLUIRPARTE=ADI", "nAdicao_I26=2", "SALVARPARTE=ADI",
        "SALVARPARTE=DI", "SALVARITEM",
        "INCLUIRITEM", "nItem_H02=2", "INCLUIRPARTE=detExport", "nDraw_I51=20269999", "SALVARPARTE=detExport", "SALVARITEM",
        "INCLUIRPARTE=YA", "TPAG_YA02=15", "VPAG_YA03=300.00", "SALVARPARTE=YA",
        "EmailDestinatario=compras@cliente.com.br,fiscal@cliente.com.br", "EmailCCo=frete@transp.com.br",
        "Assunto=NOTA FISCAL ELETRÔNICA : 1501", "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1",
        "SALVAR"};
    // Both lists are joined into one string, so a failure prints the complete texts and a line in
    // the wrong place fails just like a missing one.
    EXPECT_EQ(nfe.NFe.join("\n").toStdString(), esperado.join("\n").toStdString());
    // The key comes back without the NFe prefix that ID_A03 carries.
    EXPECT_EQ(nfe.chave_acesso, kChaveA);
    // Ultimo gives null when no statement matched, hence the ASSERT before the parameters are
    // read. The stored text must hold the same lines the caller received, separated by CRLF.
    const ExecutedStatement* gravado = Ultimo("SET ARQUIVO_TX2");
    ASSERT_NE(gravado, nullptr);
    EXPECT_EQ(gravado->Param("ARQUIVO_TX2").ToString(), esperado.join("\r\n"));
    EXPECT_EQ(gravado->Param("ID_NOTA_FISCAL").ToDouble(), 10.0);
    // Nine reference queries (each gives a referenced NF-e's key or an ECF coupon's model),
    // each with the invoice.
    int referencias = 0;
    // The queries are recognised by a selected column name followed by a comma. The expected text
    // has a single Nref group, yet all nine queries must run, so one that is skipped or loses its
    // invoice parameter is noticed here even though the text would look the same.
    for (const ExecutedStatement& st : db_->Executed())
        if (st.Normalized.toLower().contains("refnfe_ba02,") || st.Normalized.toLower().contains("mod_ba21,")) {
            ++referencias;
            EXPECT_EQ(st.Param("id_nota").ToDouble(), 10.0);
        }
    EXPECT_EQ(referencias, 9);
}

// An invoice without its billing row sends no instalment; a failed storage of the text
// does not stop it.
TEST_F(EnvioNFeTeste, NoInstalmentWithoutTheBillingRowAndTheStorageNeverFails)
{
    auto f = Tela({{10, kChaveA}});
    // The instalment query does have a row, so the missing COBRANCA group is caused by the absent
    // billing row and not by a lack of instalments.
    db_->OnDataSet("Q_TagsNFeDuplicatas").Returns({Col("nDup_Y08", ftString, 3), Col("id", ftFloat)}, {{"001", 1.0}});
    // The database error raised by this update must stay inside gerarTX2NFe.
    db_->OnContaining("SET ARQUIVO_TX2").Fails("ORA-01031: insufficient privileges");
    TNFe nfe;
    nfe.id_nota = 10;
    ASSERT_NO_THROW(f->gerarTX2NFe(nfe));
    EXPECT_FALSE(nfe.NFe.contains("INCLUIRCOBRANCA"));
    // SALVAR in last place shows that the text in memory is complete although storing it failed.
    EXPECT_EQ(nfe.NFe.last(), "SALVAR");
}

TEST_F(EnvioNFeTeste, ANaturalPersonIssuerUsesSeries920To969)
{
    struct Caso {
        int serie;
        bool aceita;
    };
    // The values sit on both sides of each limit: 919 and 970 are refused while 920 and 969 pass,
    // so both ends belong to the range.
    for (const Caso c : {Caso{919, false}, Caso{920, true}, Caso{969, true}, Caso{970, false}}) {
        SCOPED_TRACE(c.serie);
        auto f = Tela({{10, kChaveA}});
        // F marks the issuer as a natural person, and the series rule depends on it. The query is
        // opened here, before gerarTX2NFe, so that the issuer's type is already there when the
        // series is checked.
        db_->OnContaining("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA").Returns({Col("TIPO_PESSOA", ftString, 1)}, {{"F"}});
        f->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").AsInteger(1);
        f->Q_ParametrosVendas->Open();
        db_->OnDataSet("Q_TagsNFe").Returns({Col("ID_A03", ftString, 47), Col("tpNF_B11", ftInteger), Col("serie_B07", ftInteger), Col("id_nota", ftFloat)},
                                            {{"NFe" + kChaveA, 1, c.serie, 10.0}});
        TNFe nfe;
        nfe.id_nota = 10;
        if (c.aceita) {
            // An exception is turned into a recorded failure with its message, so the remaining
            // series are still tried.
            try { f->gerarTX2NFe(nfe); } catch (const Exception& e) { ADD_FAILURE() << e.Message().toStdString(); }
        } else {
            try {
                f->gerarTX2NFe(nfe);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                // Only the beginning is compared; the message may go on after this sentence.
                EXPECT_TRUE(e.Message().startsWith("Atenção! Série " + QString::number(c.serie) + " não permitida para emitente Pessoa Física."));
            }
        }
    }
}

TEST_F(EnvioNFeTeste, AnIncomingInvoiceWithoutTheReversalMovementIsRefusedBeforeAnyLine)
{
    auto f = Tela({{10, kChaveA, QStringLiteral("D"), 1, 0}});
    // A row from this query is what causes the refusal. It names the category, and the message
    // joins its two columns: 12 and COMPRA DE GADO become 12-COMPRA DE GADO.
    db_->OnContaining("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C")
        .Returns({Col("NUMERO", ftInteger), Col("DESCRICAO", ftString, 60)}, {{12, "COMPRA DE GADO"}});
    TNFe nfe;
    nfe.id_nota = 10;
    try {
        f->gerarTX2NFe(nfe);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
                               "Categoria da Nota!\rCategoria de Entrada: 12-COMPRA DE GADO");
    }
    // Null means that no such statement ran. The absent reference query shows that the check comes
    // before the groups are read, and the absent update shows that a refused invoice gets no text
    // stored.
    EXPECT_EQ(Ultimo("FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R"), nullptr);
    EXPECT_EQ(Ultimo("SET ARQUIVO_TX2"), nullptr);
    EXPECT_TRUE(Log(*f).contains("Validando Categoria da Nota de Entrada"));
}

// The published example of the technical note: CSRT and access key give this hash.
TEST_F(EnvioNFeTeste, TheTechniciansHashFollowsThePublishedRuleAndNeedsTheSecret)
{
    auto f = Tela({});
    // The environment belongs to the whole process, so a value already set on the machine would
    // spoil the first check.
    qunsetenv("NORVA_EDOC_CSRT");
    // A missing secret gives an empty string and no exception, so an invoice can still be written
    // without the hash.
    EXPECT_EQ(f->hashCSRTNFe(QStringLiteral("41180678393592000146558900000006041028190697")), "");
    qputenv("NORVA_EDOC_CSRT", "G8063QRRBKMR842YNCM5AFDRTA58DV81BMZI");
    // The 28 characters are Base64 of a 20-byte digest: six groups of three bytes and one of two,
    // hence the single equals sign at the end.
    EXPECT_EQ(f->hashCSRTNFe(QStringLiteral("41180678393592000146558900000006041028190697")), "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
    qunsetenv("NORVA_EDOC_CSRT");
}

TEST_F(EnvioNFeTeste, TheHashGoesToTheHeaderOnlyWithTheSecretAndTheFlag)
{
    struct Caso {
        const char* nome;
        int envia;
        const char* csrt;
        bool comHash;
    };
    for (const Caso& c : {Caso{"flag and secret", 1, "G8063QRRBKMR842YNCM5AFDRTA58DV81BMZI", true}, Caso{"flag without secret", 1, "", false},
                          Caso{"secret without flag", 0, "G8063QRRBKMR842YNCM5AFDRTA58DV81BMZI", false}}) {
        SCOPED_TRACE(c.nome);
        // The order matters: the old rules go, the flag is set, and SetUp then scripts the fixture
        // again. Clearing the rules after SetUp would take away the answers the screen needs.
        db_->ClearRules();
        enviaHash_ = c.envia;
        SetUp();
        // This answer carries the key of the preceding test instead of kChaveA, which is why the
        // same hash is expected.
        db_->OnContaining("SELECT CHAVE_ACESSO, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL")
            .Returns({Col("CHAVE_ACESSO", ftString, 44), Col("CODIGO_EMPRESA", ftInteger)}, {{"41180678393592000146558900000006041028190697", 1}});
        // An empty csrt in the case means that the variable is removed, not that it is set to an
        // empty text.
        if (*c.csrt) qputenv("NORVA_EDOC_CSRT", c.csrt);
        else qunsetenv("NORVA_EDOC_CSRT");
        auto f = Tela({{10, kChaveA}});
        TNFe nfe;
        nfe.id_nota = 10;
        f->gerarTX2NFe(nfe);
        // The variable is removed before the ASSERT below, which can leave the test early and
        // would otherwise let the value reach later tests.
        qunsetenv("NORVA_EDOC_CSRT");
        const ExecutedStatement* st = nullptr;
        // The hash travels as a parameter of the header query, so it is checked there. The loop
        // keeps the last such query, which is the one this case ran.
        for (const ExecutedStatement& e : db_->Executed())
            if (e.DataSetName == "Q_TagsNFe") st = &e;
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->Param("hashCSRT").IsNullOrEmpty(), !c.comHash);
        if (c.comHash) EXPECT_EQ(st->Param("hashCSRT"), Variant("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
        // The secret itself reaches no statement.
        for (const ExecutedStatement& e : db_->Executed())
            for (const TBoundValue& p : e.Params) EXPECT_FALSE(p.Value.ToString().contains("G8063VRT"));
    }
}

// Payment codes 16 to 19 before the note's date: a red line, the invoice back in typing,
// nothing sent.
TEST_F(EnvioNFeTeste, NewPaymentCodesBeforeTheirDateStopTheInvoice)
{
    // A start date this far ahead keeps the run before it. The log line checked below must show
    // the same date as 01/01/2099.
    db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2099, 1, 1))}});
    db_->OnDataSet("Q_ParteNFe").Returns({Col("TPAG_YA02", ftString, 2), Col("ID_NOTA_FISCAL", ftFloat)}, {{"17", 10.0}});
    auto f = Tela({{10, kChaveA}});
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    // Passos gives the steps recorded for invoice 10 in order. The invoice goes to P and must end
    // in D; one left in P after the refusal would lack the last step.
    EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(QStringList({"forma=1", "P", "regra", "D"})).join(",").toStdString());
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia").isEmpty());
    const QStringList log = Log(*f);
    // The beginning and the end of the line are checked, and the wording between them is left
    // open.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
        return l.startsWith("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia 01/01/2099")
               && l.endsWith(" para o ambiente de Produção.");
    })) << log.join("\n").toStdString();
}

// Before the note's date a card payment of code 16 to 19 in any row stops the invoice; of
// the ordinary payments only the first row is looked at.
TEST_F(EnvioNFeTeste, NewPaymentCodesAreLookedForInEveryCardRow)
{
    struct Caso {
        const char* nome;
        const char* consulta;
        bool recusa;
    };
    // Both cases get 03 in the first row and 18 in the second. The card query is read to the
    // second row and stops the invoice; for the ordinary one the harmless 03 decides, and 18 goes
    // into the text.
    for (const Caso& c : {Caso{"card, second row", "Q_TagsNFePagamentoCartao", true}, Caso{"ordinary, second row", "Q_ParteNFe", false}}) {
        SCOPED_TRACE(c.nome);
        db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2099, 1, 1))}});
        // Both queries are emptied first so that the previous case's rows do not remain. The rule
        // for this case's query is added afterwards and has to win over the empty one.
        for (const char* q : {"Q_TagsNFePagamentoCartao", "Q_ParteNFe"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("TPAG_YA02", ftString, 2), Col("CHAVE", ftFloat)}, {});
        db_->OnDataSet(QString::fromLatin1(c.consulta)).Returns({Col("TPAG_YA02", ftString, 2), Col("CHAVE", ftFloat)}, {{"03", 10.0}, {"18", 10.0}});
        auto f = Tela({{10, kChaveA}});
        QStringList tx2{"INCLUIR"};
        bool recusou = false;
        try {
            // Only EAbort counts as the refusal. Another exception is not caught here and fails
            // the test.
            f->gerarPagamentoTX2NFe(tx2, 10);
        } catch (const EAbort&) {
            recusou = true;
        }
        EXPECT_EQ(recusou, c.recusa);
        // A refusal must also come before the line is written, so code 18 may not be in the list
        // when the invoice was stopped.
        EXPECT_EQ(tx2.contains("TPAG_YA02=18"), !c.recusa);
    }
}

// A card sale: its YA groups, then the intermediary's YB when the header says so; the
// ordinary payment query is not asked.
TEST_F(EnvioNFeTeste, ACardSaleGivesItsPaymentAndTheIntermediary)
{
    auto f = Tela({{10, kChaveA}});
    db_->OnDataSet("Q_TagsNFe").Returns({Col("ID_A03", ftString, 47), Col("tpNF_B11", ftInteger), Col("indIntermed_B25c", ftInteger), Col("id_nota", ftFloat)},
                                        {{"NFe" + kChaveA, 1, 1, 10.0}});
    db_->OnDataSet("Q_TagsNFePagamentoCartao")
        .Returns({Col("TPAG_YA02", ftString, 2), Col("TBAND_YA06", ftString, 2), Col("CHAVE", ftFloat)}, {{"03", "06", 10.0}});
    // The constant FIXO stands in the key's place as the last column, so it does not appear in the
    // text.
    db_->OnDataSet("Q_Parte_YB").Returns({Col("CNPJ_YB02", ftString, 14), Col("idCadIntTran_YB03", ftString, 20), Col("CHAVE", ftString, 4)},
                                         {{"99888777000166", "LOJA-7", "FIXO"}});
    TNFe nfe;
    nfe.id_nota = 10;
    f->gerarTX2NFe(nfe);
    const QStringList l = nfe.NFe;
    // Eight lines are taken from the first YA group on, four for YA and four for YB, so the
    // intermediary's group must follow the payment directly.
    const int ya = l.indexOf("INCLUIRPARTE=YA");
    ASSERT_GE(ya, 0);
    EXPECT_EQ(l.mid(ya, 8), QStringList({"INCLUIRPARTE=YA", "TPAG_YA02=03", "TBAND_YA06=06", "SALVARPARTE=YA", "INCLUIRPARTE=YB",
                                         "CNPJ_YB02=99888777000166", "idCadIntTran_YB03=LOJA-7", "SALVARPARTE=YB"}));
    EXPECT_TRUE(l.contains("indIntermed_B25c=1"));
    // The text alone could not show this, because an ordinary payment query without rows would
    // leave the same lines. The executed statements are searched instead.
    bool ordinaria = false;
    for (const ExecutedStatement& st : db_->Executed()) ordinaria |= st.DataSetName == "Q_ParteNFe";
    EXPECT_FALSE(ordinaria);
    // The header's indicator reaches the YB query through this parameter, as the text 1 although
    // the header column is an integer.
    const ExecutedStatement* yb = Ultimo("FROM DUAL WHERE :ENVIOU_B25C");
    ASSERT_NE(yb, nullptr);
    EXPECT_EQ(yb->Param("ENVIOU_B25C"), Variant("1"));
}

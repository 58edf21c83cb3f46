// The NF-e's TX2 text on the native screen with the scripted database: the field lines
// of a row, the groups in their order, the checks made while building and the payment
// groups' date rule.
#include "EnvioNativoTeste.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/Compress.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QCryptographicHash>

using TX2Nativo = EnvioNativoTeste;

// One scripted row covers the writer's cases: a Null field gives no line, while a field of blanks
// gives its name with nothing after the "=". Inner line breaks and tabs collapse to single spaces,
// so "  primeira  \r\n\tsegunda \nterceira" becomes "primeira segunda terceira". The key column
// id_nota leaves no line.
TEST_F(TX2Nativo, TheWriterSkipsNullsJoinsLinesKeepsBlanksAndNeverTheKey)
{
    db_->OnContaining(QStringLiteral("SELECT 'escrita' TESTE"))
        .Returns({Col("nulo_A01", ftString, 10), Col("linhas_A02", ftString, 60), Col("branco_A03", ftString, 10),
                  Col("valor_A04", ftFloat), Col("id_nota", ftFloat)},
                 {{Variant(Null), "  primeira  \r\n\tsegunda \nterceira", "   ", 12.5, 7001.0}});
    // A row holding just the key: the query has a record, yet the result must be an empty list.
    db_->OnContaining(QStringLiteral("SELECT 'so chave' TESTE")).Returns({Col("id_nota", ftFloat)}, {{7001.0}});
    TQuery q(QStringLiteral("Data_Base"));
    QStringList l;
    TF_eDoc_Nativo::adicionarCamposTX2(l, q);
    EXPECT_TRUE(l.isEmpty()) << "a closed query writes nothing";
    q.SQL.Add(QStringLiteral("SELECT 'escrita' TESTE FROM DUAL"));
    q.Open();
    // The list is still empty from the closed query, so the joined text below is exactly what this
    // one row added.
    TF_eDoc_Nativo::adicionarCamposTX2(l, q);
    // Numbers as the connection writes them (its decimal separator).
    EXPECT_EQ(l.join(QLatin1Char('\n')), QStringLiteral("linhas_A02=primeira segunda terceira\nbranco_A03=\nvalor_A04=12,5"));
    TQuery chave(QStringLiteral("Data_Base"));
    chave.SQL.Add(QStringLiteral("SELECT 'so chave' TESTE FROM DUAL"));
    chave.Open();
    QStringList vazia;
    TF_eDoc_Nativo::adicionarCamposTX2(vazia, chave);
    EXPECT_TRUE(vazia.isEmpty());
}

// The whole text is compared line by line, so a missing, extra or displaced group fails. The key
// columns scripted here (id_nota, id, id_item_nota, CHAVE) must not show up in it.
TEST_F(TX2Nativo, TheGroupsFollowTheirOrderAndRules)
{
    // Answers a dataset by its component name, whatever its parameters. The queries run once per
    // item use WhenParam further down, so that a group belongs to one item and its absence from
    // the other is checked too.
    auto linha = [this](const char* dataset, std::vector<Col> cols, ScriptRows rows) {
        db_->OnDataSet(QString::fromLatin1(dataset)).Returns(std::move(cols), std::move(rows));
    };
    linha("Q_TagsNFeRefDevolucao", {Col("refNFe_BA02", ftString, 44), Col("id_nota", ftFloat)}, {{"35000000000000000000550010000000011000000010", 1.0}});
    linha("Q_TagsNFeFatura", {Col("nFat_Y03", ftString, 9), Col("vOrig_Y04", ftString, 20), Col("id_nota", ftFloat)},
          {{"1501", "100.00", 7001.0}});
    // Each instalment opens a billing group of its own, after the fatura's: one fatura and two
    // instalments make three INCLUIRCOBRANCA blocks.
    linha("Q_TagsNFeDuplicatas", {Col("nDup_Y08", ftString, 3), Col("vDup_Y10", ftString, 20), Col("id", ftFloat)},
          {{"001", "60.00", 1.0}, {"002", "40.00", 2.0}});
    // Two rows go in, but the expected text holds the first alone: the "ValorContainer" row leaves
    // no line.
    linha("Q_ObsCont", {Col("xCampo_Z05", ftString, 20), Col("xTexto_Z06", ftString, 60), Col("id_nota", ftFloat)},
          {{"Filial", "primeira", 7001.0}, {"ValorContainer", "segunda", 7001.0}});
    linha("Q_TagsNFeAutorizaXML", {Col("CNPJ_GA02", ftString, 14), Col("id_nota", ftFloat)}, {{"11444777000161", 7001.0}});
    linha("Q_TagsNFeItem", {Col("nItem_H02", ftInteger), Col("cProd_I02", ftString, 10), Col("id_item_nota", ftFloat)},
          {{1, "100", 9001.0}, {2, "200", 9002.0}});
    db_->OnDataSet(QStringLiteral("Q_TagsNFeItemDI"))
        .WhenParam(QStringLiteral("id_item_nota"), Variant(9001.0))
        .Returns({Col("nDI_I19", ftString, 12), Col("id_item_nota", ftFloat)}, {{"DI123", 9001.0}});
    db_->OnDataSet(QStringLiteral("Q_TagsNFeItemCredPresumido"))
        .WhenParam(QStringLiteral("id_item_nota"), Variant(9001.0))
        .Returns({Col("cCredPresumido_I05h", ftString, 10), Col("id_item_nota", ftFloat)}, {{"SP000001", 9001.0}});
    // The column numero_drawnback comes out as nDraw_I51 inside detExport, so this group's field
    // name is not taken from the column, unlike the DI and I05G groups.
    db_->OnDataSet(QStringLiteral("Q_buscaDrawBack"))
        .WhenParam(QStringLiteral("id_item_nota"), Variant(9002.0))
        .Returns({Col("numero_drawnback", ftString, 20), Col("id_item_nota", ftFloat)}, {{"20260001", 9002.0}});
    // An indicator of 0 is a value, not an absence: LA18 must be written with indImport_LA19=0.
    db_->OnDataSet(QStringLiteral("Q_TagsNFeItemIndicadorOrigemCombustivel"))
        .WhenParam(QStringLiteral("id_item_nota"), Variant(9002.0))
        .Returns({Col("indImport_LA19", ftInteger), Col("id_item_nota", ftFloat)}, {{0, 9002.0}});
    linha("Q_ParteNFe", {Col("TPAG_YA02", ftString, 2), Col("VPAG_YA03", ftString, 20), Col("CHAVE", ftFloat)}, {{"15", "100.00", 7001.0}});
    // The last column sorts the addresses: the two "D" rows are joined into EmailDestinatario and
    // the "T" row goes to EmailCCo. The 1501 of numero_documento ends the subject line.
    db_->OnContaining(QStringLiteral("'D' destinatario"))
        .Returns({Col("email", ftString, 60), Col("numero_documento", ftFloat), Col("destinatario", ftString, 1)},
                 {{"compras@cliente.com.br", 1501.0, "D"}, {"fiscal@cliente.com.br", 1501.0, "D"}, {"frota@transp.com.br", 1501.0, "T"}});

    auto f = TelaEnvio();
    TNFe nfe;
    nfe.id_nota = 7001;
    f->gerarTX2NFe(nfe);
    // The caller gives just id_nota; the access key is filled in by the build.
    EXPECT_EQ(nfe.chave_acesso, kChaveEnvioNativo);
    EXPECT_EQ(nfe.NFe.join(QLatin1Char('\n')).toStdString(),
              QStringList({"INCLUIR", "versao_A02=4.00", "ID_A03=NFe" + kChaveEnvioNativo, "serie_B07=1", "nNF_B08=1501", "tpNF_B11=1",
                           "xNome_E04=CLIENTE UM",
                           "INCLUIRPARTE=Nref", "refNFe_BA02=35000000000000000000550010000000011000000010", "SALVARPARTE=Nref",
                           "INCLUIRCOBRANCA", "nFat_Y03=1501", "vOrig_Y04=100.00", "SALVARCOBRANCA",
                           "INCLUIRCOBRANCA", "nDup_Y08=001", "vDup_Y10=60.00", "SALVARCOBRANCA",
                           "INCLUIRCOBRANCA", "nDup_Y08=002", "vDup_Y10=40.00", "SALVARCOBRANCA",
                           "xCampo_Z05=Filial", "xTexto_Z06=primeira",
                           "INCLUIRPARTE=AUTXML", "CNPJ_GA02=11444777000161", "SALVARPARTE=AUTXML",
                           "INCLUIRITEM", "nItem_H02=1", "cProd_I02=100",
                           "INCLUIRPARTE=DI", "nDI_I19=DI123", "SALVARPARTE=DI",
                           "INCLUIRPARTE=I05G", "cCredPresumido_I05h=SP000001", "SALVARPARTE=I05G", "SALVARITEM",
                           "INCLUIRITEM", "nItem_H02=2", "cProd_I02=200",
                           "INCLUIRPARTE=detExport", "nDraw_I51=20260001", "SALVARPARTE=detExport",
                           "INCLUIRPARTE=LA18", "indImport_LA19=0", "SALVARPARTE=LA18", "SALVARITEM",
                           "INCLUIRPARTE=YA", "TPAG_YA02=15", "VPAG_YA03=100.00", "SALVARPARTE=YA",
                           "EmailDestinatario=compras@cliente.com.br,fiscal@cliente.com.br", "EmailCCo=frota@transp.com.br",
                           "Assunto=NOTA FISCAL ELETRÔNICA : 1501", "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
                           "AnexaPDF=1", "SALVAR"}).join(QLatin1Char('\n')).toStdString());
    // The text saved in the database must be the same one handed back in nfe.NFe, joined by
    // textoTX2.
    EXPECT_EQ(db_->Find(QStringLiteral("SET arquivo_tx2"))->Param(QStringLiteral("tx2")).ToString(), textoTX2(nfe.NFe));
    // The screen's datasets must be closed again when the build ends, the per-item ones included.
    for (const char* q : {"Q_TagsNFe", "Q_TagsNFeItem", "Q_ObsCont", "Q_TagsNFeItemDI", "Q_ParteNFe"})
        EXPECT_FALSE(static_cast<TQuery*>(f->FindComponent(QString::fromLatin1(q)))->Active()) << q;

    // Without a fatura row no billing group at all, whatever the instalments.
    db_->OnDataSet(QStringLiteral("Q_TagsNFeFatura")).ReturnsNothing({Col("nFat_Y03", ftString, 9), Col("id_nota", ftFloat)});
    // The same nfe is passed again with the billing lines of the first build still in it, so this
    // also shows that the text is replaced and not appended to.
    f->gerarTX2NFe(nfe);
    EXPECT_FALSE(nfe.NFe.contains(QStringLiteral("INCLUIRCOBRANCA")));
    // The service-invoice variant: ";" between addresses, its own subject, no attachment line.
    QStringList nfse;
    f->gerarTX2EmailNFSe(nfse, 7001);
    EXPECT_EQ(nfse, QStringList({"EmailDestinatario=compras@cliente.com.br;fiscal@cliente.com.br", "EmailCCo=frota@transp.com.br",
                                 "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 1501",
                                 "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "}));
}

// The limits are tested from both sides: 919 and 970 are refused, 920 and 969 accepted.
TEST_F(TX2Nativo, ANaturalPersonIssuerOnlyUsesTheSeriesFrom920To969)
{
    auto f = TelaEnvio();
    for (const auto& [serie, aceita] : std::vector<std::pair<int, bool>>{{919, false}, {920, true}, {969, true}, {970, false}, {1, false}}) {
        SCOPED_TRACE(serie);
        if (aceita) {
            EXPECT_NO_THROW(f->validarSeriePessoaFisica(serie, true));
        } else {
            try {
                f->validarSeriePessoaFisica(serie, true);
                // Reached when no exception came. It records the failure without leaving the loop,
                // so the remaining series are still tried.
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de "
                                                      "emitente utilize série entre 920 e 969")
                                           .arg(serie));
            }
        }
        // With the flag false the range does not apply: even 919, 970 and 1 pass.
        EXPECT_NO_THROW(f->validarSeriePessoaFisica(serie, false));
    }
    // The issuer's kind comes from the sales parameters while the text is built.
    tipoPessoa_ = QStringLiteral("F");
    // The invoice built here has series 1, as the serie_B07 line of the groups test shows, which
    // lies outside 920 to 969. The kind of person is set after the screen was created, so it has
    // to be read during the build.
    TNFe nfe;
    nfe.id_nota = 7001;
    EXPECT_THROW(f->gerarTX2NFe(nfe), Exception);
}

TEST_F(TX2Nativo, NewPaymentCodesBeforeTheNotesDateSendTheInvoiceBackToTyping)
{
    struct Caso {
        const char* codigo;
        bool recusa;
    };
    db_->OnContaining(QStringLiteral("norva_pdv.datavigencianotatecnica(:CODTECNICO"))
        .Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{TDateTime(46400.0)}});  // after the fake clock's day
    // 16 and 19 are the ends of the refused range, 15 and 20 their accepted neighbours.
    for (const Caso& c : {Caso{"16", true}, Caso{"19", true}, Caso{"15", false}, Caso{"20", false}}) {
        SCOPED_TRACE(c.codigo);
        db_->OnDataSet(QStringLiteral("Q_ParteNFe"))
            .Returns({Col("TPAG_YA02", ftString, 2), Col("CHAVE", ftFloat)}, {{QString::fromLatin1(c.codigo), 7001.0}});
        auto f = TelaEnvio();
        // The scripted database keeps its statements from one case to the next, so the cases
        // compare against this count and not against zero.
        const size_t antes = db_->FindAll(QStringLiteral("SET situacao = 'D'")).size();
        QStringList l{QStringLiteral("INCLUIR")};
        if (c.recusa) {
            // A refusal has three effects, checked in turn: the build is aborted, a red line
            // appears in the progress box, and one more statement puts the invoice back to
            // situation 'D'.
            EXPECT_THROW(f->gerarTX2Pagamento(l, 7001), EAbort);
            EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                                          "partir do dia ")),
                      clRed);
            EXPECT_EQ(db_->FindAll(QStringLiteral("SET situacao = 'D'")).size(), antes + 1);
        } else {
            f->gerarTX2Pagamento(l, 7001);
            // An accepted code adds its YA group after the lines already in the list, and CHAVE is
            // left out.
            EXPECT_EQ(l, QStringList({"INCLUIR", "INCLUIRPARTE=YA", "TPAG_YA02=" + QString::fromLatin1(c.codigo), "SALVARPARTE=YA"}));
            EXPECT_EQ(db_->FindAll(QStringLiteral("SET situacao = 'D'")).size(), antes);
        }
    }
}

// Two builds of one invoice, without and with the secret in the environment. back() takes the
// latest run of the head query, so each expectation looks at its own build.
TEST_F(TX2Nativo, TheTechniciansHashFollowsThePublishedRuleAndNeedsTheSecret)
{
    auto f = TelaEnvio();
    TNFe nfe;
    nfe.id_nota = 7001;
    nfe.chave_acesso = kChaveEnvioNativo;
    // Cleared first, so that a value set in the shell running the tests cannot reach the first
    // build. Without the secret the parameter must be Null, not a hash of the key alone.
    qunsetenv("NORVA_EDOC_CSRT");
    f->gerarTX2NFe(nfe);
    EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_TagsNFe")).back()->Param(QStringLiteral("hashCSRT")).IsNull());
    qputenv("NORVA_EDOC_CSRT", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    f->gerarTX2NFe(nfe);
    // Removed before the expectations, so the variable does not outlive this test in the process.
    qunsetenv("NORVA_EDOC_CSRT");
    // The digest covers the secret followed by the access key, in that order. Base64 is taken over
    // the 20 raw bytes of the SHA-1, not over its hexadecimal text.
    const QString esperado = EncodeBase64(QCryptographicHash::hash(QByteArray("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + kChaveEnvioNativo.toLatin1(),
                                                                   QCryptographicHash::Sha1));
    EXPECT_EQ(db_->ByDataSet(QStringLiteral("Q_TagsNFe")).back()->Param(QStringLiteral("hashCSRT")).ToString(), esperado);
    // The secret must not leak into the progress lines the user sees.
    EXPECT_FALSE(f->RichProgresso->Lines().Text().contains(QStringLiteral("G8063VRT")));
}

TEST_F(TX2Nativo, TheIntermediaryGroupGoesOnlyWithTheNoteInForceAndForOutgoingInvoices)
{
    struct Caso {
        double servidor;  // the database server's day
        int tipoDocumento;
        bool mantemIndicador;
        bool yb;
    };
    const double vigencia = 46380.0;  // after 01/01/2021
    db_->OnContaining(QStringLiteral("norva_pdv.datavigencianotatecnica(:CODTECNICO"))
        .Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{TDateTime(vigencia)}});
    db_->OnContaining(QStringLiteral("SELECT CP.CNPJ_INTERMEDIADOR VALOR")).Returns({Col("VALOR", ftString, 14)}, {{"22333444000155"}});
    db_->OnDataSet(QStringLiteral("Q_ParteNFe"))
        .Returns({Col("TPAG_YA02", ftString, 2), Col("CHAVE", ftFloat)}, {{"03", 7001.0}});
    db_->OnDataSet(QStringLiteral("Q_Parte_YB"))
        .Returns({Col("CNPJ_YB02", ftString, 14), Col("CHAVE", ftString, 4)}, {{"22333444000155", "FIXO"}});
    // The day before the note, the indicator and the YB group are both out. On the day itself,
    // which already counts as in force, both are in. For document type 0 the indicator stays but
    // YB is not written.
    for (const Caso& c : {Caso{vigencia - 1, 1, false, false}, Caso{vigencia, 1, true, true}, Caso{vigencia, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.servidor << " " << c.tipoDocumento);
        db_->SetSysdate(TDateTime(c.servidor));
        db_->OnContaining(QStringLiteral("SELECT TIPO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA"))
            .Returns({Col("TIPO_DOCUMENTO", ftInteger)}, {{c.tipoDocumento}});
        auto f = TelaEnvio();
        // The indicator line is already in the list, as if the head had been written, so the
        // payment step has to remove it when the note is not in force.
        QStringList l{QStringLiteral("INCLUIR"), QStringLiteral("INDINTERMED_B25C=1")};
        f->gerarTX2Pagamento(l, 7001);
        EXPECT_EQ(l.contains(QStringLiteral("INDINTERMED_B25C=1")), c.mantemIndicador);
        EXPECT_EQ(l.contains(QStringLiteral("INCLUIRPARTE=YB")), c.yb);
        // The payment query is told the outcome through ENVIOU_B25C, which must agree with whether
        // the indicator line stayed in the text.
        EXPECT_EQ(db_->ByDataSet(QStringLiteral("Q_ParteNFe")).back()->Param(QStringLiteral("ENVIOU_B25C")).ToString(),
                  c.mantemIndicador ? "1" : "0");
    }
}

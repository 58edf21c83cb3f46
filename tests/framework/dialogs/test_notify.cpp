// Notifications: address checks, placeholders, size texts, and the composer writing
// NORVA.NOTIFICACAO / NORVA.NOTIFICACAO_ANEXO rows with ENVIADO = 0.
#include "framework/dialogs/U_Notify.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
// Writes bytes to a file named nome inside dir and returns its full path. The file is closed when
// f goes out of scope, so the content is on disk before the caller uses the path. It is deleted
// together with dir, which must therefore outlive every use of the path.
QString Escreve(const QTemporaryDir& dir, const QString& nome, const QByteArray& bytes)
{
    const QString p = dir.filePath(nome);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
}
} // namespace

TEST(Notify, EmailRules)
{
    struct Case { const char* email; bool ok; } cases[] = {
        {"ana@norva.com.br", true}, {"a@b.com", false} /* under 8 */, {"ana.norva.com", false},
        {"ana@@norva.com", false}, {"ana@norvacom", false}, {".ana@norva.com", false}, {"ana@norva.com.", false},
        {"ana.@norva.com", false}, {"ana@.norva.com", false}, {"joão@norva.com", false}, {"ana(1)@norva.com", false},
        {"ana+x@norva.com", false}, {"@ananorva.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TF_Notify::EmailValido(QString::fromUtf8(c.email)), c.ok) << c.email;
}

// One notification is changed step by step and validated again. Each failing call must show
// exactly the message queued just before it and return false.
TEST(Notify, ValidationNamesTheEntityAndStopsAtTheFirstFailure)
{
    DialogScript dialogs;
    TF_Notify f;
    TNotificacoes n;
    n.chave = 10;
    n.nome = QStringLiteral("ACME LTDA");
    n.assunto = QStringLiteral("Assunto");
    n.mensagem = QStringLiteral("Texto");
    n.remetente = QStringLiteral("cobranca@norva.com.br");
    // A wholly empty recipient list is reported as missing, while an empty piece after a semicolon
    // is reported as invalid. In the third case the first address is good, so the check has to go
    // through the whole list and not stop at the first entry.
    struct Case { const char* dest; const char* msg; } cases[] = {
        {"", "É Necessário informar o Email para a Entidade: 10 - ACME LTDA!"},
        {"ana@acme.com.br;", "Email Inválido para a Entidade: 10 - ACME LTDA!"}, // empty last address
        {"ana@acme.com.br;bia@acme", "Email Inválido para a Entidade: 10 - ACME LTDA!"},
    };
    for (const auto& c : cases) {
        n.destinatario = QString::fromUtf8(c.dest);
        dialogs.Expect(QString::fromUtf8(c.msg));
        EXPECT_FALSE(f.validarListaDeEmail({&n}));
    }
    n.destinatario = QStringLiteral("ana@acme.com.br;bia@acme.com.br");
    EXPECT_TRUE(f.validarListaDeEmail({&n}));
    // Message and subject are now both unusable, but one dialog is queued: the message is checked
    // before the subject, and text made of blanks counts as missing.
    n.mensagem = QStringLiteral("  ");
    n.assunto = QString();
    dialogs.Expect(QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: 10 - ACME LTDA!"));
    EXPECT_FALSE(f.validarListaDeEmail({&n}));
}

TEST(Notify, PlaceholdersIgnoreCaseAndTheFirstTagWins)
{
    TEntidade e;
    // Tags are stored with their angle brackets, exactly as they appear in the text. With
    // <EMPRESA> added twice, both spellings in the sentence become ACME and the later value OUTRA
    // does not appear.
    e.adicionarTag(QStringLiteral("<EMPRESA>"), QStringLiteral("ACME"));
    e.adicionarTag(QStringLiteral("<VALOR>"), QStringLiteral("1.234,50"));
    e.adicionarTag(QStringLiteral("<EMPRESA>"), QStringLiteral("OUTRA"));
    EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(e.ListaTags, QStringLiteral("Prezado <empresa>, valor <VALOR> (<Empresa>)")),
              QStringLiteral("Prezado ACME, valor 1.234,50 (ACME)"));
}

TEST(Notify, AutomaticTextIsReadWithBothNumbersBound)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA.AUTO_TEXTO")
        .Returns({Col("ASSUNTO", ftString, 100), Col("MENSAGEM", ftString, 400)}, {{Variant("Cobrança"), Variant("Prezado <EMPRESA>")}});
    TF_Notify f;
    // Must be set before the text is loaded, since the query takes the process number from this
    // field and only the text number from the argument.
    f.idProcesso = 7;
    f.CarregaAutoTexto(Variant(12.0));
    const ExecutedStatement& st = db->LastStatement();
    EXPECT_EQ(st.Param("ID_AUTO_TEXTO").ToDouble(), 12.0);
    EXPECT_EQ(st.Param("ID_PROCESSO_NOTIFICACAO").ToDouble(), 7.0);
    // The process number has to travel as a parameter and not be written into the statement.
    EXPECT_FALSE(st.SQL.contains(QStringLiteral("= 7")));
    EXPECT_EQ(f.edtAssunto->Text(), QStringLiteral("Cobrança"));
    // Lines().Text() ends with a line break, hence the trim. The placeholder is still there:
    // loading a text does not fill in tags.
    EXPECT_EQ(f.meMensagens->Lines().Text().trimmed(), QStringLiteral("Prezado <EMPRESA>"));
}

TEST(Notify, SizeTexts)
{
    QTemporaryDir dir;
    // The unit changes above 1024, not at it: 1024 stays in bytes, while 1536 / 1024 gives 1,5 Kb.
    // The last case is 3670016 bytes, and divided by 1048576 that gives 3,5 Mb. The decimal sign
    // is a comma, and an empty file shows the unit without a digit.
    struct Case { int bytes; const char* text; } cases[] = {
        {0, " bytes"}, {500, "500 bytes"}, {1024, "1024 bytes"}, {1536, "1,5 Kb"}, {3 * 1024 * 1024 + 1024 * 512, "3,5 Mb"},
    };
    for (const auto& c : cases) {
        const QString p = Escreve(dir, QStringLiteral("f%1").arg(c.bytes), QByteArray(c.bytes, 'x'));
        EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(p), QString::fromUtf8(c.text)) << c.bytes;
    }
    // A missing file gives -1, a size no existing file can have, so callers can tell it from an
    // empty one.
    EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(dir.filePath(QStringLiteral("nenhum"))), -1);
}

// Walks one composer through its whole life: load recipients, attach files, a send refused by
// validation, a correction, and a send that writes. The later steps depend on the rows and
// attachments left by the earlier ones, so their order matters.
TEST(Notify, ComposerWritesNotificationsAndAttachments)
{
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    QTemporaryDir dir;
    db->SetUser(QStringLiteral("OPERADOR"));
    // The first notification must take 100 and the second 101; the attachment checks at the end
    // rely on these numbers.
    db->SetSequence(QStringLiteral("NORVA.SQ_NOTIFICACAO"), 100);
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_ENTIDADE_EMAIL"), 500);
    // Two senders are offered, and the one with ORDEM 1 is expected to be preselected.
    db->OnContaining("FROM NORVA.PROCESSO_NOTIFICACAO").Returns({"REMETENTE_DEFAULT", "ORDEM"},
        {{QStringLiteral("cobranca@norva.com.br"), 1}, {QStringLiteral("operador@norva.com.br"), 2}});
    // The same statement runs for each entity, so the bound ID_ENTIDADE picks the answer. Of the
    // three addresses for entity 10, the two of type FI are joined with a semicolon and the CO one
    // is left out.
    db->OnContaining("FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE").WhenParam(QStringLiteral("ID_ENTIDADE"), 10.0)
        .Returns({"CODIGO_ENTIDADE", "NOME", "EMAIL", "TIPO_MAIL"},
                 {{QStringLiteral("C10"), QStringLiteral("ACME LTDA"), QStringLiteral("fin@acme.com.br"), QStringLiteral("FI")},
                  {QStringLiteral("C10"), QStringLiteral("ACME LTDA"), QStringLiteral("vendas@acme.com.br"), QStringLiteral("CO")},
                  {QStringLiteral("C10"), QStringLiteral("ACME LTDA"), QStringLiteral("fin2@acme.com.br"), QStringLiteral("FI")}});
    db->OnContaining("FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE").WhenParam(QStringLiteral("ID_ENTIDADE"), 20.0)
        .Returns({"CODIGO_ENTIDADE", "NOME", "EMAIL", "TIPO_MAIL"},
                 {{QStringLiteral("C20"), QStringLiteral("BETA SA"), Null, QStringLiteral("PE")}});
    // A count of zero means the address is not yet on record, so every address used in the
    // successful send is inserted as new.
    db->OnContaining("SELECT COUNT(*) QTDE FROM NORVA_VEN.ENTIDADE_EMAIL").Returns({"QTDE"}, {{0}});
    db->OnContaining("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL").Affects(1);
    db->OnContaining("INSERT INTO NORVA.NOTIFICACAO (").Affects(1);
    db->OnContaining("INSERT INTO NORVA.NOTIFICACAO_ANEXO").Affects(1);

    // The entities live on the stack and lista holds plain pointers to them. They are declared
    // before the composer and so outlive it.
    TEntidade e10, e20;
    e10.idEntidade = 10;
    e10.adicionarTag(QStringLiteral("<EMPRESA>"), QStringLiteral("ACME"));
    // Added empty on purpose: the composer fills this tag with the attachment names for the
    // recipient when it builds the message.
    e10.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    e20.idEntidade = 20;
    e20.adicionarTag(QStringLiteral("<EMPRESA>"), QStringLiteral("BETA"));
    e20.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    TListaEntidades lista{{QStringLiteral("10"), &e10}, {QStringLiteral("20"), &e20}};

    TF_Notify f;
    // Loads the recipients and must come before Show. With the last argument true the message box
    // is 248 high; the address lookup test passes false and gets 378.
    f.gerenciarNotificacoes(1, QStringLiteral("NORVA_FIN.TITULO_RECEBER"), lista, 3, true);
    f.Show();
    EXPECT_EQ(f.cmbRemetente->Text(), QStringLiteral("cobranca@norva.com.br"));
    EXPECT_EQ(f.meMensagens->Height(), 248);
    // A reference to the composer's own dataset, not a copy: moving or editing here changes what
    // the composer sends.
    TMemTable& d = *f.qryDestinatario;
    ASSERT_EQ(d.RecordCount(), 2);
    d.First();
    EXPECT_EQ(d.FieldByName(QStringLiteral("EMAIL")).AsString(), QStringLiteral("fin@acme.com.br;fin2@acme.com.br"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger(), 1);
    d.Next();
    EXPECT_EQ(d.FieldByName(QStringLiteral("EMAIL")).AsString(), QString()); // no address of the process's type

    TAnexo a;
    a.nomeArquivo = QStringLiteral("boleto.pdf");
    a.caminhoArquivo = Escreve(dir, QStringLiteral("boleto.pdf"), "%PDF-boleto");
    a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(a.caminhoArquivo.ToString());
    // Owner 0 attaches the file for all recipients, whereas a number such as 20 below limits it to
    // that entity. The second attempt with the same file is refused with a message and returns
    // false, leaving one entry.
    EXPECT_TRUE(f.adicionarAnexo(a, 0));
    dialogs.Expect(QStringLiteral("ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique."));
    EXPECT_FALSE(f.adicionarAnexo(a, 0));
    TAnexo b;
    b.nomeArquivo = QStringLiteral("nota20.xml");
    b.caminhoArquivo = Escreve(dir, QStringLiteral("nota20.xml"), "<nfe/>");
    EXPECT_TRUE(f.adicionarAnexo(b, 20));

    // The placeholder is in lower case while the tag is in capitals, so the sent subject also
    // proves that case is ignored.
    f.edtAssunto->Text(QStringLiteral("Cobrança <empresa>"));
    f.meMensagens->Text(QStringLiteral("Seguem: <LISTA_ANEXO>"));
    f.Hide();
    f.Show(); // the attachment rows come at show
    EXPECT_EQ(f.lvAnexos->ItemCount(), 2);
    {
        // Saves a picture of the filled composer; the test fails if the image cannot be written.
        const QString dirShots = PastaTelas();
        EXPECT_TRUE(f.Widget()->grab().toImage().save(dirShots + QStringLiteral("/notify.png")));
    }

    // The second recipient has no address: the check names it, nothing is written and
    // the composer closes after the message.
    dialogs.Expect(QStringLiteral("Deseja Enviar as Notificações?"), mrYes);
    // The first recipient is valid, but nothing is written for it either: the whole list is
    // validated before the first insert.
    dialogs.Expect(QStringLiteral("É Necessário informar o Email para a Entidade: 20 - BETA SA!"));
    f.btnEnviar->Click();
    // Without an opening bracket the search text also covers the attachment table, so a count of
    // zero rules out both kinds of insert.
    EXPECT_EQ(db->Count("INSERT INTO NORVA.NOTIFICACAO"), 0);
    EXPECT_FALSE(f.TControl::Visible());
    f.Show(); // the same composer, opened again for the rest of this walk

    // The last row is BETA SA, the recipient without an address. Capitals are typed on purpose for
    // the lower-case check at the end, and the row is posted before sending.
    d.Last();
    d.Edit();
    d.FieldValues(QStringLiteral("EMAIL"), QStringLiteral("Contato@Beta.com.br"));
    d.Post();
    dialogs.Expect(QStringLiteral("Deseja Enviar as Notificações?"), mrYes);
    dialogs.Expect(QStringLiteral("Notificações Geradas com Sucesso!"));
    f.btnEnviar->Click();
    EXPECT_FALSE(f.TControl::Visible());

    // The space and bracket after the table name keep out the attachment inserts, whose table name
    // begins with the same text.
    const auto notas = db->FindAll("INSERT INTO NORVA.NOTIFICACAO (");
    ASSERT_EQ(notas.size(), 2u);
    // The zero is written into the statement itself, so there is no parameter to check for it.
    EXPECT_TRUE(notas[0]->SQL.contains(QStringLiteral(":MENSAGEM, 0, :TABELA")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("ID_NOTIFICACAO")), Variant(100.0));
    // The entity number is bound as text, not as a number.
    EXPECT_EQ(notas[0]->Param(QStringLiteral("CHAVE")), Variant(QStringLiteral("10")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("ASSUNTO")), Variant(QStringLiteral("Cobrança ACME")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("MENSAGEM")), Variant(QStringLiteral("Seguem: boleto.pdf")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("DESTINATARIO")), Variant(QStringLiteral("fin@acme.com.br;fin2@acme.com.br")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("REMETENTE")), Variant(QStringLiteral("cobranca@norva.com.br")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("TABELA")), Variant(QStringLiteral("NORVA_FIN.TITULO_RECEBER")));
    EXPECT_EQ(notas[0]->Param(QStringLiteral("USUARIO_CRIACAO")), Variant(QStringLiteral("OPERADOR")));
    // Attachment names are joined with a semicolon and a space, addresses with a semicolon alone.
    // This recipient gets the shared file as well as its own.
    EXPECT_EQ(notas[1]->Param(QStringLiteral("MENSAGEM")), Variant(QStringLiteral("Seguem: boleto.pdf; nota20.xml")));
    EXPECT_EQ(notas[1]->Param(QStringLiteral("ASSUNTO")), Variant(QStringLiteral("Cobrança BETA")));
    EXPECT_TRUE(notas[0]->Committed());

    const auto anexos = db->FindAll("INSERT INTO NORVA.NOTIFICACAO_ANEXO");
    // One row for the first recipient and two for the second: the shared file is stored once per
    // notification, not once per send.
    ASSERT_EQ(anexos.size(), 3u);
    EXPECT_EQ(anexos[0]->Param(QStringLiteral("NOME_ARQUIVO")), Variant(QStringLiteral("boleto.pdf")));
    // The content bound is the bytes of the file on disk, not its path.
    EXPECT_EQ(anexos[0]->Param(QStringLiteral("ANEXO")).ToBytes(), QByteArray("%PDF-boleto"));
    EXPECT_EQ(anexos[0]->Param(QStringLiteral("ID_NOTIFICACAO")), Variant(100.0));
    EXPECT_EQ(anexos[2]->Param(QStringLiteral("NOME_ARQUIVO")), Variant(QStringLiteral("nota20.xml")));
    EXPECT_EQ(anexos[2]->Param(QStringLiteral("ID_NOTIFICACAO")), Variant(101.0));

    // New addresses are recorded in lower case under the process's type.
    const auto novos = db->FindAll("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL");
    // Two addresses come from entity 10, since a joined list is recorded address by address, and
    // the third is the one typed for entity 20.
    ASSERT_EQ(novos.size(), 3u);
    EXPECT_EQ(novos[2]->Param(QStringLiteral("EMAIL")), Variant(QStringLiteral("contato@beta.com.br")));
    EXPECT_EQ(novos[2]->Param(QStringLiteral("TIPO_MAIL")), Variant(QStringLiteral("FI")));
}

// Two notifications fail in different places: the first at its own insert, the second at its
// attachment. Both errors are reported, the loop goes on, and the result is false.
TEST(Notify, FailedInsertIsReportedAndTheNextNotificationFollows)
{
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    db->SetSequence(QStringLiteral("NORVA.SQ_NOTIFICACAO"), 1);
    // The bound key chooses the outcome, so one statement text fails for the first notification
    // and succeeds for the second.
    db->OnContaining("INSERT INTO NORVA.NOTIFICACAO (").WhenParam(QStringLiteral("CHAVE"), QStringLiteral("1"))
        .Fails(QStringLiteral("ORA-01400: cannot insert NULL"));
    db->OnContaining("INSERT INTO NORVA.NOTIFICACAO (").WhenParam(QStringLiteral("CHAVE"), QStringLiteral("2")).Affects(1);
    db->OnContaining("INSERT INTO NORVA.NOTIFICACAO_ANEXO").Affects(1);
    TF_Notify f;
    std::unique_ptr<TNotificacoes> n1(TNotificacoes::Create()), n2(TNotificacoes::Create());
    n1->chave = 1;
    n2->chave = 2;
    auto* sumido = new TAnexo;
    sumido->nomeArquivo = QStringLiteral("sumiu.pdf");
    // The path does not exist, so reading the file fails before any attachment insert is sent.
    // That is why the count below is zero although the insert was scripted to succeed.
    sumido->caminhoArquivo = QStringLiteral("/nao/existe/sumiu.pdf");
    n2->ListaAnexos.emplace_back(QStringLiteral("sumiu.pdf"), sumido);
    dialogs.ExpectContaining(QStringLiteral("Erro ao gerar Notificação. Erro: "));
    dialogs.ExpectContaining(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: "));
    EXPECT_FALSE(f.notificar({n1.get(), n2.get()}));
    EXPECT_EQ(db->Count("INSERT INTO NORVA.NOTIFICACAO_ANEXO"), 0);
    // Both attempts are on record, including the one that failed, which proves the second was
    // tried after the first error.
    EXPECT_EQ(db->FindAll("INSERT INTO NORVA.NOTIFICACAO (").size(), 2u);
}

TEST(Notify, AddressLookupAppendsTheChosenAddressWithBoundCriteria)
{
    ScopedScriptedDatabase db;
    ModalScript modal;
    db->OnContaining("FROM NORVA.PROCESSO_NOTIFICACAO").Returns({"REMETENTE_DEFAULT", "ORDEM"}, {{QStringLiteral("a@norva.com.br"), 1}});
    // The two queries name the same tables in opposite order: this one loads the recipients, the
    // next one feeds the lookup. The order in the FROM clause is what tells the scripted answers
    // apart, so changing it in either query breaks the match.
    db->OnContaining("FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE")
        .Returns({"CODIGO_ENTIDADE", "NOME", "EMAIL", "TIPO_MAIL"}, {{QStringLiteral("C10"), QStringLiteral("ACME"), QStringLiteral("fin@acme.com.br"), QStringLiteral("FI")}});
    db->OnContaining("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.ENTIDADE E")
        .Returns({"Email", "Tipo de Email"}, {{QStringLiteral("vendas@acme.com.br"), QStringLiteral("Comercial")}, {QStringLiteral("x@acme.com.br"), QStringLiteral("Pessoal")}});
    TEntidade e;
    e.idEntidade = 10;
    TListaEntidades lista{{QStringLiteral("10"), &e}};
    TF_Notify f;
    f.gerenciarNotificacoes(1, QStringLiteral("NORVA_FIN.TITULO_RECEBER"), lista, 1, false);
    EXPECT_EQ(f.meMensagens->Height(), 378);
    // Confirms the lookup without moving the cursor, so its first row, the vendas address, is
    // taken. It is added after the address already there and does not replace it.
    modal.On("TF_PesquisaGlobal2", [&](TForm&) { return mrOk; });
    f.btnEmailDestinatarioClick(nullptr);
    EXPECT_EQ(f.qryDestinatario->FieldByName(QStringLiteral("EMAIL")).AsString(), QStringLiteral("fin@acme.com.br;vendas@acme.com.br"));
    const ExecutedStatement* st = db->FindLast("FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.ENTIDADE E");
    // Stops the test here if the lookup did not run, because the pointer is used on the next
    // lines.
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param(QStringLiteral("CODIGO_ENTIDADE")), Variant(QStringLiteral("C10")));
    EXPECT_EQ(st->Param(QStringLiteral("TIPO_MAIL")), Variant(QStringLiteral("FI")));
    EXPECT_FALSE(st->SQL.contains(QStringLiteral("C10")));
}

// The recipients grid: the tick flips and is posted at once, code and name cannot be
// typed over, the e-mail can; rows are neither inserted nor deleted in the grid.
TEST(Notify, RecipientsAreTickedNotRetyped)
{
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TF_Notify f;
    TMemTable& d = *f.qryDestinatario;
    // No recipients are loaded through gerenciarNotificacoes here, so the dataset may still be
    // closed; the row is then added by hand.
    if (!d.Active()) d.CreateDataSet();
    d.Append();
    d.FieldValues(QStringLiteral("SELECIONADO"), 1);
    d.FieldValues(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("C10"));
    d.FieldValues(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME LTDA"));
    d.FieldValues(QStringLiteral("EMAIL"), QStringLiteral("fin@acme.com.br"));
    d.Post();
    f.Show();
    TcxGridDBTableView& v = *f.grdDestinatarioDBTableView1;
    EXPECT_FALSE(v.OptionsData.Inserting);
    EXPECT_FALSE(v.OptionsData.Deleting);
    v.ToggleCheck(0, f.grdDestinatarioSELECIONADO);
    EXPECT_EQ(d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger(), 0);
    // Browse state shows that no edit is left pending after the tick, so the new value counts
    // without leaving the row.
    EXPECT_EQ(d.State(), dsBrowse); // posted at once
    v.ToggleCheck(0, f.grdDestinatarioSELECIONADO);
    EXPECT_EQ(d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger(), 1);
    struct Caso {
        TcxGridDBColumn* coluna;
        bool editavel;
    };
    for (const Caso& c : {Caso{f.grdDestinatarioCODIGO_CLIENTE, false}, Caso{f.grdDestinatarioRAZAO_SOCIAL, false},
                          Caso{f.grdDestinatarioEMAIL, true}}) {
        // ShowEdit tells whether an editor opened for the column. It is closed again before the
        // next column is tried, so one result cannot affect another.
        EXPECT_EQ(v.ShowEdit(0, c.coluna), c.editavel) << c.coluna->Name().toStdString();
        v.HideEdit(false);
    }
}

// The recipients grid takes the module's standard sheet: even rows in its light blue and
// the selection in its dark blue with white text.
TEST(Notify, RecipientsGridTakesTheStandardSheet)
{
    ScopedScriptedDatabase db;
    TF_Notify f;
    // The styles are read without loading data or showing the form, so they must be in place once
    // the composer is constructed. Odd rows share the plain content colour; only even rows differ,
    // which gives the stripes.
    const TcxGridTableViewStyles& s = f.grdDestinatarioDBTableView1->Styles;
    EXPECT_EQ(s.Content, clWhite);
    EXPECT_EQ(s.ContentEven, TColor(15593713));
    EXPECT_EQ(s.ContentOdd, clWhite);
    EXPECT_EQ(s.Selection, TColor(6956042));
    EXPECT_EQ(s.SelectionText, clWhite);
}

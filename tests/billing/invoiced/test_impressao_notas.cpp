// The print actions of the billed-invoice screen and the billing screen's range printing
// on the scripted database: the NF-e route, the keys by branch, the value divergence,
// the form number, the configured exports and the nosso-número range guard.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/faturamento/U_Faturamento_BoletoLaser.h"
#include "finance/boleto/gbCobranca.h"
#include "billing/common/U_Faturamento_Mensagem.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_Imprimir.h"
#include "billing/invoiced/U_Nota_Faturada_NFe.h"
#include "billing/invoiced/U_Numero_Nota.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include "billing/invoiced/U_Receituarios.h"
#include "billing/invoiced/U_Ordem_Entrega.h"
#include "framework/dialogs/U_Preview.h"
#include "shell/editions/EditionRegistry.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "tests/billing/FaturamentoScript.h"

namespace teste_impressao_notas {

// ---------------------------------------------------------------- pure rules

TEST(ImpressaoNotaRota, FlagsGiveTheListTheDocumentAndTheEdition)
{
    // The two outcomes come from different calls. lista and documento are decided per invoice, so
    // RotaLinhaNota takes the semValidade flag. geraNFe and edicao are decided once per print, so
    // RotaImpressaoNota takes only the NF-e flag and the environment. Rows that differ only in
    // semValidade must therefore agree in the last two columns.
    struct Caso { int nfe, ambiente, semValidade; bool lista, documento, geraNFe, edicao; };
    const Caso casos[] = {
        {0, 0, 0, false, false, false, true},  // dot matrix only
        {0, 1, 1, false, false, false, true},  // without NF-e the category does not matter
        {1, 1, 0, true, false, true, false},   // production: NF-e only
        {1, 1, 1, false, true, true, false},   // production, fiscal-free category: the A4 document
        {1, 2, 0, true, false, true, true},    // homologation: both
        {1, 2, 1, true, false, true, true},    // homologation lists every invoice
        {1, 0, 0, false, false, false, false}, // no environment set: nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nfe << "/" << c.ambiente << "/" << c.semValidade);
        // For {1, 1, 1} this call gives listaNFe false and semValidadeFiscal true, while the run
        // as a whole still has geraNFe true. That is how a print can run the generation with an
        // empty list: the row is turned away here, but the route stays on.
        const TRotaLinhaNota l = RotaLinhaNota(c.nfe, c.ambiente, c.semValidade);
        EXPECT_EQ(l.listaNFe, c.lista);
        EXPECT_EQ(l.semValidadeFiscal, c.documento);
        const TRotaImpressaoNota r = RotaImpressaoNota(c.nfe, c.ambiente);
        EXPECT_EQ(r.geraNFe, c.geraNFe);
        EXPECT_EQ(r.chamaEdicao, c.edicao);
    }
}

TEST(FaixaNossoNumero, TheRangeEndsAfterItsLastNumberAndWarnsBeforeIt)
{
    // ultimo is the last number given, so the one about to be used is ultimo + 1. The range is
    // used up when that passes fim: 99 gives 100 and is still accepted, 100 gives 101 and is not.
    // The early warning needs flag 1 and at most resta numbers left: 100 - 90 = 10 warns, 100 - 89
    // = 11 stays silent. With temFim false, fim is ignored, so 5000 against 0 is no overrun.
    struct Caso { const char* nome; double ultimo, fim; bool temFim; double flag, resta; const char* tipo; bool acabou; const char* inicio; const char* atual; };
    const Caso casos[] = {
        {"99 of 100: the last number is still given, but told", 99, 100, true, 0, 0, "B", false, "A faixa de nosso-número acabou!", "Atual  -> 100 Limite -> 100"},
        {"100 of 100: used up", 100, 100, true, 0, 0, "B", true, "A faixa de nosso-número acabou!", "Atual  -> 101 Limite -> 100"},
        {"per account names the account", 100, 100, true, 0, 0, "C", true, "A faixa de nosso-número da conta corrente 45120-7(COBRANCA) acabou!", "Atual  -> 101"},
        {"90 of 100, warning of 10 asked", 90, 100, true, 1, 10, "B", false, "A faixa de nosso-número atual está acabando!!", "Atual  -> 91 Limite -> 100"},
        {"90 of 100, warning not asked", 90, 100, true, 0, 10, "B", false, "", ""},
        {"89 of 100: not yet within the warning", 89, 100, true, 1, 10, "B", false, "", ""},
        {"no end of range", 5000, 0, false, 1, 10, "B", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDadosFaixaNossoNumero d;
        d.numeroBoleto = c.ultimo;
        d.fim = c.fim;
        d.temFim = c.temFim;
        d.flagMensagem = c.flag;
        d.restaMensagem = c.resta;
        // The kind of numbering is plain ASCII, so Latin-1 reads it unchanged. The expected texts
        // further down carry accents and have to go through fromUtf8, or they would not match the
        // message.
        d.tipoNumeracao = QString::fromLatin1(c.tipo);
        d.nomeBanco = QStringLiteral("BANCO DO BRASIL S.A.");
        d.nomeConta = QStringLiteral("45120-7(COBRANCA)");
        const TFaixaNossoNumero r = AvaliaFaixaNossoNumero(d);
        // acabou and the text are checked apart because they do not move together: the 99 of 100
        // case has the text about the end of the range while acabou is still false.
        EXPECT_EQ(r.acabou, c.acabou);
        // An empty inicio marks a silent case. The whole message must then be empty, and the loop
        // moves on because the checks on its parts would have nothing to compare.
        if (*c.inicio == 0) {
            EXPECT_TRUE(r.mensagem.isEmpty()) << r.mensagem.toStdString();
            continue;
        }
        // The message is a set of parts divided by carriage returns. Including the '\r' in the
        // expected start pins where the heading ends, so a heading with extra words after it
        // fails. The number line is then looked for in the middle and the bank line at the very
        // end.
        EXPECT_TRUE(r.mensagem.startsWith(QString::fromUtf8(c.inicio) + QLatin1Char('\r'))) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.contains(QStringLiteral("\rNosso-Número:  ") + QString::fromUtf8(c.atual))) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.endsWith(QStringLiteral("\rEntre em contato com o Banco BANCO DO BRASIL S.A., para obter uma nova faixa.")));
    }
}

TEST(FaturamentoMensagem, EnterClosesOnlyWhileThereIsNoYes)
{
    TF_Faturamento_Mensagem m(nullptr);
    // The last argument chooses between a plain notice and a question. With true there is no yes
    // button, the remaining button becomes "&Sair" at 240 and the second label ends after the
    // amount. With false the yes button shows, the other one is "&Não" at 320 and the label goes
    // on to ask.
    m.Prepara(QStringLiteral("2000"), 1234.5, 1200, true);
    EXPECT_EQ(m.Label1->Caption(), "O Valor do Pedido 2000 (R$ 1.234,50) não confere ");
    EXPECT_EQ(m.Label2->Caption(), "com o valor do Título (R$ 1.200,00)!");
    EXPECT_FALSE(m.BitBtn3->Visible());
    EXPECT_EQ(m.BitBtn2->Caption(), "&Sair");
    EXPECT_EQ(m.BitBtn2->Left(), 240);
    // Set to true first so that the false expected after Enter can only have been written by
    // FormKeyPress, not left over from the start.
    m.confirma = true;
    QChar enter(u'\r');
    m.FormKeyPress(nullptr, enter);
    EXPECT_FALSE(m.confirma);
    EXPECT_EQ(m.ModalResult(), mrCancel);

    TF_Faturamento_Mensagem pergunta(nullptr);
    pergunta.Prepara(QStringLiteral("2000"), 1234.5, 1200, false);
    EXPECT_EQ(pergunta.Label2->Caption(), "com o valor do Título (R$ 1.200,00)! Deseja continuar?");
    EXPECT_TRUE(pergunta.BitBtn3->Visible());
    EXPECT_EQ(pergunta.BitBtn2->Caption(), "&Não");
    EXPECT_EQ(pergunta.BitBtn2->Left(), 320);
    // With the yes button visible Enter must leave the form open, which is why ModalResult stays
    // mrNone. An Enter pressed out of habit thus answers neither yes nor no, and only BitBtn3Click
    // sets confirma.
    pergunta.FormKeyPress(nullptr, enter);
    EXPECT_EQ(pergunta.ModalResult(), mrNone) << "Enter does not answer a question that has a yes";
    pergunta.BitBtn3Click(nullptr);
    EXPECT_TRUE(pergunta.confirma);
}

// ---------------------------------------------------------------- the billed-invoice screen

const std::vector<Col>& ColunasImpressao()
{
    // Linha supplies its values by position, so a column added, removed or moved here needs the
    // same change there. Both lists have eighteen entries. The vector is static because the
    // function returns a reference to it.
    static const std::vector<Col> c = {
        Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("SITUACAO", ftString, 1),
        Col("DESCRICAO_SITUACAO", ftString, 10), Col("SEQUENCIAL_PEDIDO", ftFloat), Col("CODIGO_EMPRESA", ftFloat),
        Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("VALOR_TOTAL", ftFloat), Col("GERA_DOC_SEM_VALIDADE_FISCAL", ftFloat),
        Col("CODIGO_PAIS", ftString, 4), Col("OPERACAO_PEDIDO", ftString, 1), Col("EXISTE_TITULO", ftFloat),
        Col("SERIE_CATEGORIA", ftString, 3), Col("ESPECIE_CATEGORIA", ftString, 5), Col("LINHA", ftFloat),
        Col("MAIOR_NOTA", ftFloat), Col("ALTERAR_NOTA_SAIDA", ftFloat), Col("DUPLICATA", ftString, 3)};
    return c;
}

// Builds one row of the invoice grid from its key. Linha(1, "G", 2) is invoice 101 of order 10 for
// company 2, on load list 500 with a total of 100. The tests lean on these derived numbers, as in
// the divergence text that names order 10. Series "1" and species "NF" are fixed, and the check
// for a used form number expects them back as parameters.
std::vector<Variant> Linha(double seq, const char* sit, double empresa, double semValidade = 0, double existeTitulo = 0)
{
    // The description follows from the situation letter. A letter outside this map makes descr.at
    // throw, so a new situation has to be added here before a test can use it.
    static const std::map<QString, QString> descr = {{"G", "Gerada"}, {"I", "Impressa"}, {"C", "Cancelada"}, {"R", "Denegada"}};
    const QString s = QString::fromUtf8(sit);
    return {seq, 100 + seq, s, descr.at(s), seq * 10, empresa, 500.0, 100.0, semValidade, QStringLiteral("55"), QStringLiteral("V"),
            existeTitulo, QStringLiteral("1"), QStringLiteral("NF"), 3.0, 103.0, 1.0, QStringLiteral("Sim")};
}

// What the configured edition saw when it was called.
struct TChamadaEdicao {
    int vezes = 0;
    QString clausula;
    double numeroInicial = 0;
    // Starts as true so that a false seen after a print was copied from the screen during the call
    // and is not the default.
    bool verificou = true;
    // Optional extra behaviour for a single test, run inside the edition call. It may throw, which
    // is how the cancelled printer setup is played.
    std::function<void(TF_Nota_Faturada&)> acao;
};
// The edition is bound as a plain function, which cannot capture the fixture, so its record lives
// in a static reached through this accessor. It outlives each test. SetUp therefore assigns a
// fresh value, and tests that print more than once do so again wherever they need the count from
// zero.
TChamadaEdicao& Chamada()
{
    static TChamadaEdicao c;
    return c;
}
// Stands in for the configured edition. It copies the screen's fields at the moment of the call,
// so later checks do not depend on what the screen does with them afterwards. The count goes up
// before acao runs, so a call that ends in an exception is still counted.
void EdicaoGravada(TF_Nota_Faturada*& tela)
{
    TChamadaEdicao& c = Chamada();
    ++c.vezes;
    c.clausula = tela->clausula_in;
    c.numeroInicial = tela->numero_nota_inicial;
    c.verificou = tela->VerificouCondEspeciais;
    if (c.acao) c.acao(*tela);
}

// What the replaced NF-e generation received on its last call, with vezes adding up over calls.
// The fixture's lambda fills it. A test that runs several routes assigns a new one between them,
// or the counts and lists of one case would leak into the next.
struct TGeracaoGravada {
    int vezes = 0;
    std::vector<int> notas;
    QString tipo;
    double inicial = 0;
    int funcao = 0;
};

// Fixture for the print buttons of the billed-invoice screen. A test usually loads rows with
// Notas, sets the mode with Estado, reselects with Todas and clicks. What happened is then read
// from three places: Chamada() for the edition, nfe for the generation and the database log for
// the keys written.
class ImpressaoNotas : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        // Load list 500 of company 2 is the one Notas opens and the one Linha writes in each row,
        // so the three places have to keep the same number.
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", 2.0}}});
        s.Configuracao[QStringLiteral("IMPRIME_NOTA_SAIDA")] = QStringLiteral("ex_ImpressaoNotaSaidaDovrena");
        s.Configuracao[QStringLiteral("IMPRIME_DUPLICATA")] = QStringLiteral("ex_ImpressaoNotaSaidaDovrena");
        f = &s.CriaEMostra();
        n = F_Nota_Faturada;
        db->OnDataSet(QStringLiteral("Q_Total")).Returns({Col("VALOR_TOTAL", ftFloat)}, {{200.0}});
        db->OnDataSet(QStringLiteral("Q_VerificaBExcluir")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
        // The record is static and still holds the previous test's calls, so it is cleared before
        // the edition is bound.
        Chamada() = TChamadaEdicao();
        // The configuration holds "ex_ImpressaoNotaSaidaDovrena" while the binding uses the name
        // without "ex_". The two have to correspond, or the print ends in the message that it
        // could not be run.
        EditionRegistry::Bind<EditionKind::BilledInvoiceForm>("ImpressaoNotaSaidaDovrena", &EdicaoGravada);
        // Replaces the generation with a recorder, so no NF-e is produced. The lambda captures
        // this, which ties it to the fixture's lifetime, and TearDown has to clear it before the
        // fixture goes away.
        TF_NFe::Geracao() = [this](TF_NFe&, const TF_NFe::TListaNotas& l, int count, const QString& tipo, double ini, int funcao) {
            ++nfe.vezes;
            // The number of selected invoices arrives in count rather than being taken from the
            // list's own size, so only the first count entries are copied.
            nfe.notas.assign(l.begin(), l.begin() + count);
            nfe.tipo = tipo;
            nfe.inicial = ini;
            nfe.funcao = funcao;
        };
    }
    // Both hooks are global to the program. Left in place, the edition would answer in unrelated
    // tests, and the generation would call a lambda whose fixture no longer exists. One test
    // unbinds the edition itself, and this then runs a second time for the same name.
    void TearDown() override
    {
        EditionRegistry::Unbind("ImpressaoNotaSaidaDovrena");
        TF_NFe::Geracao() = nullptr;
    }
    // The rows on screen, all selected, the cursor on the first.
    void Notas(ScriptRows rows)
    {
        // The rows are scripted before the query is opened, because Ativa_Query is what reads
        // them. Calling Notas again inside a test swaps the rows on screen for new ones.
        db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns(ColunasImpressao(), std::move(rows));
        n->Ativa_Query(500);
        Todas();
    }
    // Every row selected, the cursor on the first (a print reloads the rows).
    TF_Nota_Faturada& Todas()
    {
        // CurrentRowSelected marks the row under the cursor, so selecting everything means walking
        // the dataset. The cursor is then put back on the first row, because the walk leaves it at
        // the end.
        for (n->Q_Nota_Fiscal.First(); !n->Q_Nota_Fiscal.Eof(); n->Q_Nota_Fiscal.Next()) n->DBGrid1->SelectedRows.CurrentRowSelected(true);
        n->Q_Nota_Fiscal.First();
        return *n;
    }
    // Writes the mode straight into the screen's fields instead of going through its
    // configuration. With controla at 0 the form number is not asked for. The values hold until
    // the next call: the form number test loads a packer's invoice with a second Notas and still
    // gets the number dialog without setting the mode again.
    void Estado(int nfeAtiva, int ambiente, double controla = 0)
    {
        n->utiliza_nfe = nfeAtiva;
        n->tipo_ambiente = ambiente;
        n->controla_formulario = controla;
    }
    // Reads the invoice keys back from the logged inserts, keeping those stored under key 0, in
    // the order the log returns them. The log covers the time since the last ClearLog, so a test
    // with several prints has to clear it to see one print alone.
    QStringList ChaveZero() const
    {
        QStringList r;
        for (const ExecutedStatement* st : db->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
            if (st->Param(QStringLiteral("CHAVE")).ToDouble() == 0) r << st->Param(QStringLiteral("DADOS")).ToString();
        return r;
    }
    // The same scan as ChaveZero for any key. The duplicata test uses it with 1, the key under
    // which that print lists its invoices.
    QStringList Chave(int chave) const
    {
        QStringList r;
        for (const ExecutedStatement* st : db->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
            if (st->Param(QStringLiteral("CHAVE")).ToDouble() == chave) r << st->Param(QStringLiteral("DADOS")).ToString();
        return r;
    }
    TF_Nota_Faturada* n = nullptr;
    TGeracaoGravada nfe;
};

TEST_F(ImpressaoNotas, WithoutASelectionNothingIsListedOrPrinted)
{
    Notas({Linha(1, "G", 2)});
    // Notas leaves all rows selected, so the selection has to be taken away again to reach the
    // case under test.
    n->DBGrid1->SelectedRows.Clear();
    n->Widget()->show();
    dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    // The message is queued before the click because the dialog opens while the click is running.
    // The handler then leaves through EAbort, so nothing after the selection check runs: no
    // edition call and no key inserted, as the last two checks confirm.
    EXPECT_THROW(n->b_imprime_notaClick(nullptr), EAbort);
    dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
    EXPECT_THROW(n->b_imprime_duplicataClick(nullptr), EAbort);
    EXPECT_EQ(Chamada().vezes, 0);
    EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")), 0);
}

TEST_F(ImpressaoNotas, TheRouteDecidesTheNFeListTheA4DocumentAndTheEdition)
{
    // lista holds the keys expected in the NF-e generation, documento tells whether the A4 preview
    // must open, and edicao is the number of edition calls. All three cases print the same three
    // invoices, so the differences come from the two mode values alone.
    struct Caso { const char* nome; int nfe, ambiente; std::vector<int> lista; bool documento; int edicao; };
    const Caso casos[] = {
        {"dot matrix", 0, 0, {}, false, 1},
        {"production", 1, 1, {1}, true, 0},
        {"homologation", 1, 2, {1, 2}, false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Packer invoices (company 1): one ordinary, one of a fiscal-free category, one cancelled.
        Notas({Linha(1, "G", 1), Linha(2, "G", 1, 1), Linha(3, "C", 1)});
        Estado(c.nfe, c.ambiente);
        // The cases share one fixture, so the edition record, the generation record and the
        // statement log are all emptied before each print. Otherwise the call counts and the key
        // list would add up over the cases.
        Chamada() = TChamadaEdicao();
        nfe = TGeracaoGravada();
        db->ClearLog();
        // The document's row is for invoice 2, the fiscal-free one. It is scripted in all three
        // cases, but only production is expected to open a preview with it.
        db->OnDataSet(QStringLiteral("Q_Doc")).Returns(
            {Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftString, 8), Col("SERIE", ftString, 3),
             Col("DATA_EMISSAO", ftDateTime), Col("RAZAO_SOCIAL_EMPRESA", ftString, 60), Col("RAZAO_SOCIAL_CLIENTE", ftString, 60),
             Col("CGC_CLIENTE", ftString, 18), Col("VALOR_TOTAL", ftFloat), Col("DATA_SAIDA", ftDateTime), Col("HORA_SAIDA", ftString, 5),
             Col("ENDERECO_EMPRESA", ftString, 80), Col("ENDERECO_EMPRESA_2", ftString, 80), Col("FONE_EMPRESA", ftString, 60),
             Col("SITE_EMPRESA", ftString, 60), Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20), Col("ENDERECO_CLIENTE", ftString, 60),
             Col("CEP_CLIENTE", ftString, 9), Col("BAIRRO_CLIENTE", ftString, 40), Col("CIDADE_CLIENTE", ftString, 40),
             Col("UF_CLIENTE", ftString, 2), Col("FONE_CLIENTE", ftString, 20), Col("RAZAO_SOCIAL_TRANSPORTADORA", ftString, 60),
             Col("CNPJ_TRANSPORTADORA", ftString, 18), Col("ENDERECO_TRANSPORTADORA", ftString, 60), Col("CIDADE_TRANSPORTADORA", ftString, 40),
             Col("UF_TRANSPORTADORA", ftString, 2), Col("IE_TRANSPORTADORA", ftString, 20), Col("TIPO_FRETE", ftFloat),
             Col("PLACA_VEICULO", ftString, 8), Col("UF_PLACA", ftString, 2), Col("QUANTIDADE_VOLUMES", ftFloat),
             Col("ESPECIE_VOLUMES", ftString, 30), Col("MARCA", ftString, 30), Col("PESO_BRUTO", ftFloat), Col("PESO_LIQUIDO", ftFloat),
             Col("TOTAL_PRODUTOS", ftFloat)},
            {{2.0, QStringLiteral("00000102"), QStringLiteral("1"), s.Hoje(), QStringLiteral("FRIGORIFICO MODELO"),
              QStringLiteral("CLIENTE"), QStringLiteral("11.222.333/0001-81"), 100.0, s.Hoje(), QStringLiteral("10:30"),
              QStringLiteral("RUA A, 1 - CENTRO"), QStringLiteral("CEP 14000-000    CIDADE - SP"), QStringLiteral("Fone 1    Fax 2"),
              QStringLiteral("Site x"), QStringLiteral("1"), QStringLiteral("RUA B"), QStringLiteral("14000-000"), QStringLiteral("CENTRO"),
              QStringLiteral("CIDADE"), QStringLiteral("SP"), QStringLiteral("3"), QStringLiteral("TRANSPORTES"), QStringLiteral("1"),
              QStringLiteral("RUA C, 2"), QStringLiteral("CIDADE"), QStringLiteral("SP"), QStringLiteral("2"), 1.0, QStringLiteral("ABC1234"),
              QStringLiteral("SP"), 1.0, QStringLiteral("CX"), QStringLiteral("M"), 51.0, 50.0, 100.0}});
        db->OnContaining(QStringLiteral("set n.situacao = 'I'")).Affects(1);
        // A logo that cannot be read leaves its space empty: the document still prints.
        db->OnContaining(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA")).Fails(QStringLiteral("ORA-03113: end-of-file on communication channel"));
        db->OnDataSet(QStringLiteral("Q_Tit")).Returns({Col("NDUP", ftString, 20), Col("DVENC", ftDateTime), Col("VDUP", ftFloat)},
                                                       {{QStringLiteral("102-1"), s.Hoje() + 30, 100.0}});
        db->OnDataSet(QStringLiteral("Q_Item")).Returns(
            {Col("CODIGO_PRODUTO", ftString, 20), Col("DESCRICAO", ftString, 60), Col("QUANTIDADE", ftFloat), Col("CODIGO_UNIDADE_MEDIDA", ftString, 6),
             Col("PESO", ftFloat), Col("VALOR_UNITARIO", ftFloat), Col("TOTAL_ITEM", ftFloat)},
            {{QStringLiteral("10"), QStringLiteral("ADUBO"), 2.0, QStringLiteral("kg"), 50.0, 2.0, 100.0}});
        bool documento = false;
        // The preview is answered only in the case where one is due, and documento turns true only
        // if the form really opened. The page count is read inside the handler, while the form is
        // showing.
        if (c.documento)
            modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
                documento = true;
                EXPECT_EQ(static_cast<TF_Preview&>(t).ppViewer1->PageCount(), 1);
                return mrCancel;
            });
        // In production invoice 1 goes to the NF-e list, invoice 2 to the A4 document and the
        // edition is not called. In homologation both go to the list and the edition runs as well.
        // Without NF-e just the edition runs. Invoice 3 is cancelled and appears in none of the
        // lists.
        Todas().b_imprime_notaClick(nullptr);
        EXPECT_EQ(nfe.notas, c.lista);
        EXPECT_EQ(nfe.vezes, c.nfe == 1 ? 1 : 0) << "the NF-e route always runs the generation";
        if (nfe.vezes) {
            EXPECT_EQ(nfe.tipo, "F");
            EXPECT_EQ(nfe.inicial, -1) << "without form control the documents keep their numbers";
            EXPECT_EQ(nfe.funcao, 1);
        }
        EXPECT_EQ(documento, c.documento);
        EXPECT_EQ(db->Count(QStringLiteral("set n.situacao = 'I'")), c.documento ? 1 : 0) << "the document marks its invoices printed";
        if (c.documento) {
            // FindLast picks the title query out of the log by a piece of its text. Its key
            // parameter must be 2, which shows that the titles were read for the document's own
            // invoice and not for invoice 1, where the cursor stood when the button was pressed.
            const ExecutedStatement* tit = db->FindLast(QStringLiteral("R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
            ASSERT_NE(tit, nullptr);
            EXPECT_EQ(tit->Param(QStringLiteral("sequencial_nota")).ToDouble(), 2.0) << "the titles of the document's invoice";
        }
        EXPECT_EQ(Chamada().vezes, c.edicao);
        EXPECT_EQ(ChaveZero(), (QStringList{"1", "2"})) << "packers list the invoices under key 0, the cancelled one left out";
        EXPECT_TRUE(n->clausula_in.isEmpty());
    }
}

TEST_F(ImpressaoNotas, OtherBranchesGiveTheKeysAsTextAndDuplicatasFillKeyOneToo)
{
    Notas({Linha(1, "G", 2), Linha(2, "R", 2), Linha(3, "I", 2)});
    Estado(0, 0);
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().clausula, "1,3");
    EXPECT_TRUE(ChaveZero().isEmpty());

    db->ClearLog();
    Chamada() = TChamadaEdicao();
    // Put to true beforehand, so the false recorded by the edition proves that the duplicata
    // button resets it before the call.
    n->VerificouCondEspeciais = true;
    Todas().b_imprime_duplicataClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 1);
    EXPECT_FALSE(Chamada().verificou) << "the special conditions are looked up again";
    EXPECT_EQ(Chamada().clausula, "1,2,3") << "the duplicata print does not skip by situation";
    EXPECT_EQ(Chave(1), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(ChaveZero().isEmpty());

    // A packer's duplicatas go under key 0 as well.
    Notas({Linha(7, "G", 1)});
    db->ClearLog();
    Todas().b_imprime_duplicataClick(nullptr);
    EXPECT_EQ(Chave(1), QStringList{"7"});
    EXPECT_EQ(ChaveZero(), QStringList{"7"});
}

TEST_F(ImpressaoNotas, AnExportNameThatIsNotExactlyTheModulesFailsWithTheActionsMessage)
{
    Notas({Linha(1, "G", 2)});
    Estado(0, 0);
    // The configured name has to match exactly: the first entry differs from the right one only in
    // its case and is refused. "system" is a function of the C runtime and not one of this
    // module's exports, so it is refused in the same way.
    for (const char* nome : {"EX_IMPRESSAONOTASAIDADOVRENA", "", "ex_impressao_nota_saida_inexistente", "system"}) {
        SCOPED_TRACE(nome);
        s.Configuracao[QStringLiteral("IMPRIME_NOTA_SAIDA")] = QString::fromLatin1(nome);
        s.Configuracao[QStringLiteral("IMPRIME_DUPLICATA")] = QString::fromLatin1(nome);
        // Here the failure is reported in a dialog and the click returns normally, unlike the
        // selection checks, which leave through EAbort. Each button has its own text, so both
        // configuration keys get the bad name and both are tried.
        dialogs.Expect(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
        Todas().b_imprime_notaClick(nullptr);
        dialogs.Expect(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
        Todas().b_imprime_duplicataClick(nullptr);
    }
    EXPECT_EQ(Chamada().vezes, 0);
    // An export of the table whose edition this module does not build is refused alike.
    EditionRegistry::Unbind("ImpressaoNotaSaidaDovrena");
    s.Configuracao[QStringLiteral("IMPRIME_NOTA_SAIDA")] = QStringLiteral("ex_ImpressaoNotaSaidaDovrena");
    dialogs.Expect(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
    Todas().b_imprime_notaClick(nullptr);
}

TEST_F(ImpressaoNotas, TheFormNumberIsConfirmedWhenItDiffersAndAUsedOneIsRefused)
{
    Notas({Linha(1, "G", 2)});
    Estado(0, 0, 1);
    // The query already adds one, so 125 is the number the next form is expected to carry. The
    // dialog opens with it, and a typed value equal to it passes without a question.
    db->OnContaining(QStringLiteral("max(Sequencia_Nota) + 1")).Returns({Col("NOTA_SAIDA", ftFloat)}, {{125.0}});
    // Plays the user in the number dialog: checks the proposed number, types valor and presses OK
    // or Cancel. The inner lambda captures by value because it runs later, during the click, when
    // the parameters of this helper are gone.
    auto numero = [&](double valor, bool ok) {
        modal.On(QStringLiteral("TF_Numero_Nota"), [=](TForm& t) {
            auto& d = static_cast<TF_Numero_Nota&>(t);
            EXPECT_EQ(d.CurrencyEdit1->Value(), 125.0) << "the dialog opens with the expected number";
            EXPECT_FALSE(d.ok);
            d.CurrencyEdit1->Value(valor);
            if (ok) d.B_OKClick(nullptr); else d.B_CancelaClick(nullptr);
            return d.ModalResult();
        });
    };
    const QString pergunta = QStringLiteral("A última Nota de Saída impressa foi a 125\rConfirma a Impressão da Nota de número: 130?");
    // The expected number prints without a question.
    numero(125, true);
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 1);
    EXPECT_EQ(Chamada().numeroInicial, 125);
    // The numbering is that of the company chosen on the billing screen.
    EXPECT_EQ(db->FindLast(QStringLiteral("max(Sequencia_Nota) + 1"))->Param(QStringLiteral("empresa")).ToDouble(),
              f->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // Another number asks; No prints nothing.
    numero(130, true);
    // Answering No leaves through EAbort, and the edition count stays at 1 from the print before.
    // The same number answered with Yes takes it to 2 and passes 130 on as the initial number.
    dialogs.Expect(pergunta, mrNo);
    EXPECT_THROW(Todas().b_imprime_notaClick(nullptr), EAbort);
    EXPECT_EQ(Chamada().vezes, 1);
    numero(130, true);
    dialogs.Expect(pergunta, mrYes);
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 2);
    EXPECT_EQ(Chamada().numeroInicial, 130);
    // Cancel keeps the typed number and its checks still run (the question is asked), but
    // nothing prints.
    numero(130, false);
    dialogs.Expect(pergunta, mrYes);
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 2);
    EXPECT_EQ(Todas().v_aux, QStringLiteral("130"));

    // A packer's number already held by an invoice of the same series and species.
    Notas({Linha(1, "G", 1)});
    // For a packer the expected number comes from max(Nota_Saida), not from the
    // max(Sequencia_Nota) query used for company 2, so it needs a script of its own. It gives 125
    // again, which keeps 130 a differing number and the question text the same.
    db->OnContaining(QStringLiteral("max(Nota_Saida) + 1")).Returns({Col("NOTA_SAIDA", ftFloat)}, {{125.0}});
    db->OnContaining(QStringLiteral("select /*PRG#4492*/ nota_saida from norva_mat.nota_saida where nota_saida = :nota_saida"))
        .Returns({Col("NOTA_SAIDA", ftFloat)}, {{130.0}});
    numero(130, true);
    // The two dialogs come in this order: first the number is confirmed, then it is looked up
    // among the existing invoices. A Yes does not override the lookup, so the print stops with
    // EAbort and the edition count stays at 2.
    dialogs.Expect(pergunta, mrYes);
    dialogs.Expect(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"));
    EXPECT_THROW(Todas().b_imprime_notaClick(nullptr), EAbort);
    EXPECT_EQ(Chamada().vezes, 2);
    const ExecutedStatement* usado = db->FindLast(QStringLiteral("where nota_saida = :nota_saida"));
    ASSERT_NE(usado, nullptr);
    EXPECT_EQ(usado->Param(QStringLiteral("serie")), Variant(QStringLiteral("1"))) << "the series is bound, not pasted";
    EXPECT_EQ(usado->Param(QStringLiteral("especie")), Variant(QStringLiteral("NF")));
    EXPECT_EQ(db->FindLast(QStringLiteral("max(Nota_Saida) + 1"))->Param(QStringLiteral("serie")), Variant(QStringLiteral("1")));
}

TEST_F(ImpressaoNotas, ADivergentOrderStopsThePrintUnlessTheUserGoesOn)
{
    // The last argument sets EXISTE_TITULO, which brings in the comparison of order and title. Key
    // 1 makes this order 10, the number that the scripted order row and the expected text both
    // use.
    Notas({Linha(1, "G", 1, 0, 1)});
    Estado(0, 0);
    db->OnDataSet(QStringLiteral("Q_ConferePedido")).Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("VALOR_1", ftFloat)}, {{10.0, 100.0}});
    db->OnDataSet(QStringLiteral("Q_ConfereTitulo")).Returns({Col("VALOR_1", ftFloat)}, {{90.0}});
    QString texto;
    modal.On(QStringLiteral("TF_Faturamento_Mensagem"), [&](TForm& t) {
        auto& m = static_cast<TF_Faturamento_Mensagem&>(t);
        texto = m.Label1->Caption() + m.Label2->Caption();
        m.BitBtn2Click(nullptr);
        return mrCancel;
    });
    // Declining leaves through EAbort before the edition is reached. The order says 100 and the
    // title 90, and both amounts must show up in the question in that order.
    EXPECT_THROW(Todas().b_imprime_notaClick(nullptr), EAbort);
    EXPECT_EQ(texto, "O Valor do Pedido 10 (R$ 100,00) não confere com o valor do Título (R$ 90,00)! Deseja continuar?");
    EXPECT_EQ(Chamada().vezes, 0);
    // This handler replaces the declining one. BitBtn3Click is the yes button, the one that sets
    // confirma, and the print then goes on to the edition in spite of the difference.
    modal.On(QStringLiteral("TF_Faturamento_Mensagem"), [&](TForm& t) {
        static_cast<TF_Faturamento_Mensagem&>(t).BitBtn3Click(nullptr);
        return mrOk;
    });
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 1);
    // Equal values ask nothing.
    db->OnDataSet(QStringLiteral("Q_ConfereTitulo")).Returns({Col("VALOR_1", ftFloat)}, {{100.0}});
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(Chamada().vezes, 2);
}

// On the NF-e route the generation form is created by this screen and run even when
// every selected invoice goes to the fiscal-free document (an empty list).
TEST_F(ImpressaoNotas, TheNFeRouteRunsTheGenerationOwnedByTheScreenEvenWithAnEmptyList)
{
    Notas({Linha(2, "G", 1, 1)});
    Estado(1, 1);
    // Both start at values the call cannot leave behind: no owner, and a count of -1. A count of 0
    // therefore shows that the generation ran with an empty list, not that it was never called.
    const TComponent* dono = nullptr;
    int quantas = -1;
    // Takes the place of the fixture's recorder for this test, since that one does not keep the
    // owner. The owner is noted during the call, while the generation form is at hand. The
    // captured locals end with the test body, and TearDown clears the hook afterwards.
    TF_NFe::Geracao() = [&](TF_NFe& tela, const TF_NFe::TListaNotas&, int count, const QString&, double, int) {
        dono = tela.Owner();
        quantas = count;
    };
    // The fiscal-free document finds nothing to show here; only the generation matters.
    db->OnDataSet(QStringLiteral("Q_Doc")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
    db->OnContaining(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA")).ReturnsNothing({Col("LOGOTIPO", ftString, 10)});
    db->OnContaining(QStringLiteral("set n.situacao = 'I'")).Affects(1);
    modal.On(QStringLiteral("TF_Preview"), [](TForm&) { return mrCancel; });
    Todas().b_imprime_notaClick(nullptr);
    EXPECT_EQ(quantas, 0);
    EXPECT_EQ(dono, n);
}

TEST_F(ImpressaoNotas, MoreThanTwoHundredNFeAreRefusedBeforeAnyGeneration)
{
    ScriptRows linhas;
    // 201 ordinary invoices are one more than a single run accepts. The refusal covers the whole
    // selection: no first batch of 200 is sent, so the generation count must be 0.
    for (int i = 1; i <= 201; ++i) linhas.push_back(Linha(i, "G", 2));
    Notas(std::move(linhas));
    Estado(1, 1);
    dialogs.Expect(QStringLiteral("Selecione no máximo 200 notas para gerar NF-e de uma só vez."));
    EXPECT_THROW(Todas().b_imprime_notaClick(nullptr), EAbort);
    EXPECT_EQ(nfe.vezes, 0);
}

TEST_F(ImpressaoNotas, ACancelledPrinterSetupEndsThePrintSilently)
{
    Notas({Linha(1, "G", 2)});
    Estado(0, 0);
    // Runs inside the edition call. The hook answers the printer setup with false, as a user
    // pressing Cancel would, and must be in place before Setup. The abort then passes through
    // EdicaoGravada and the click handler with no message queued. The count is 1 because the
    // edition was entered before the setup was refused.
    Chamada().acao = [](TF_Nota_Faturada& t) {
        t.RDprint.SetupHook = [](TRDprint&) { return false; };
        t.RDprint.Abrir();
        t.RDprint.Setup();
    };
    EXPECT_THROW(Todas().b_imprime_notaClick(nullptr), EAbort);
    EXPECT_EQ(Chamada().vezes, 1);
}

// ---------------------------------------------------------------- the billing screen's range

class ImpressaoFaixa : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        // With this parameter at 1 the billing screen searches by itself, and the tests expect
        // Timer1 to be running again after a cancelled or a completed print. It is set before the
        // screen is created.
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 1.0);
        f = &s.CriaEMostra();
    }
    // Answers the parameters dialog with a range and OK. It also insists that the boleto fields
    // are hidden, so it serves the duplicata and delivery order buttons. The boleto test needs
    // those fields and installs its own handler.
    void Faixa(double inicial, double final_)
    {
        modal.On(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [=](TForm& t) {
            auto& p = static_cast<TF_Faturamento_Impressao_Parametros&>(t);
            EXPECT_FALSE(p.CamposBoletoVisiveis());
            p.Romaneio_Inicial->Value(inicial);
            p.Romaneio_Final->Value(final_);
            return mrOk;
        });
    }
};

TEST_F(ImpressaoFaixa, AnEmptyRangeSaysSoAndLeavesTheSearchOffACancelTurnsItOn)
{
    db->OnContaining(QStringLiteral("BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final"))
        .ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat)});
    // The timer is switched on by hand so that finding it off afterwards shows the click stopped
    // it. An empty range leaves through EAbort, and the timer stays off.
    f->Timer1.Enabled(true);
    Faixa(10, 20);
    dialogs.Expect(QStringLiteral("Não há duplicatas a serem impressas !"));
    EXPECT_THROW(f->b_imprime_duplicataClick(nullptr), EAbort);
    EXPECT_FALSE(f->Timer1.Enabled());
    const ExecutedStatement* faixa = db->FindLast(QStringLiteral("BETWEEN :sequencial_romaneio_inicial"));
    ASSERT_NE(faixa, nullptr);
    // Both ends reach the statement as bound parameters, in the order typed. SQL's BETWEEN
    // includes its limits, so load lists 10 and 20 belong to the range themselves.
    EXPECT_EQ(faixa->Param(QStringLiteral("sequencial_romaneio_inicial")), Variant(10.0));
    EXPECT_EQ(faixa->Param(QStringLiteral("sequencial_romaneio_final")), Variant(20.0));

    // A cancelled dialog is no abort: the click returns normally, prints nothing and turns the
    // timer back on.
    modal.On(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [](TForm&) { return mrCancel; });
    f->b_imprime_duplicataClick(nullptr);
    EXPECT_TRUE(f->Timer1.Enabled()) << "the company searches automatically";
}

// The boletos of a range read the invoices under key 1 only: the list the billed-invoice
// screen keeps for its own printing is left as it was.
TEST_F(ImpressaoFaixa, BoletosOfARangeLeaveTheBilledInvoiceListAlone)
{
    db->OnContaining(QStringLiteral("BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final"))
        .Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat)}, {{Variant(901.0), Variant(10.0)}});
    db->OnContaining(QStringLiteral("NORVA.CLAUSULA_IN")).Affects(1);
    // No bank row comes back, so the print ends with the message about the bank. That is after the
    // range was read, which makes it late enough to see whether the other screen's list was
    // touched.
    db->OnContaining(QStringLiteral("numero_primeiro_boleto")).ReturnsNothing({Col("CODIGO_BANCO", ftFloat)});
    ASSERT_TRUE(F_Nota_Faturada);
    // A recognisable list that cannot come from this range, whose one invoice is 901. If the
    // boleto print wrote its own keys here, the last check would see them in place of "77,78".
    F_Nota_Faturada->clausula_in = QStringLiteral("77,78");
    modal.On(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [](TForm& t) {
        auto& p = static_cast<TF_Faturamento_Impressao_Parametros&>(t);
        EXPECT_TRUE(p.CamposBoletoVisiveis());
        p.Romaneio_Inicial->Value(10);
        p.Romaneio_Final->Value(10);
        p.Metodo_Impressao = QStringLiteral("M");
        return mrOk;
    });
    dialogs.Expect(QStringLiteral("Não há boletos a serem impressos para este banco!"));
    EXPECT_THROW(f->b_imprime_boletoClick(nullptr), EAbort);
    EXPECT_EQ(F_Nota_Faturada->clausula_in, QStringLiteral("77,78"));
}

// ---------------------------------------------------------------- the laser filling

// One row of the laser statement: the defaults, with the case's fields over them.
class BoletoLaser : public ::testing::Test {
protected:
    // Overrides are matched by column name and keep the type of the default column. A name that is
    // not among the defaults is passed over without notice, so a misspelt field leaves the default
    // in force. Each call reopens the same member query, so the returned reference shows the row
    // of the latest call.
    TQuery& Linha(const CamposLinha& campos)
    {
        std::vector<std::pair<Col, Variant>> base = {
            {Col("CODIGO_BANCO", ftFloat), 237.0}, {Col("BANCO_CORRESPONDENTE", ftString, 3), Variant()},
            {Col("LOCAL_PAGAMENTO", ftString, 60), Variant()}, {Col("CIDADE", ftString, 40), QStringLiteral("RIBEIRAO PRETO")},
            {Col("DATA_VENCIMENTO", ftDateTime), TDateTime(46400)}, {Col("VENCIMENTO_JULIANO", ftString, 4), QStringLiteral("0127")},
            {Col("PARCELA", ftString, 5), QStringLiteral("1")}, {Col("TIPO_IDENTIFICADOR_BOLETO", ftFloat), 4.0},
            {Col("COBRANCA_REGISTRADA", ftFloat), 1.0}, {Col("NOME_CEDENTE", ftString, 60), Variant()},
            {Col("IMPRIME_ENDERECO_CEDENTE", ftFloat), 0.0}, {Col("ENDERECO_CEDENTE", ftString, 60), QStringLiteral("RUA DO CEDENTE 1")},
            {Col("COMPLEMENTO_CEDENTE", ftString, 60), QStringLiteral("14078000 RIBEIRAO PRETO SP")},
            {Col("CODIGO_CEDENTE", ftString, 20), QStringLiteral("1234")}, {Col("DIGITO_CEDENTE", ftString, 2), QStringLiteral("5")},
            {Col("IDENTIFICACAO_EMPRESA_COBRANCA", ftString, 20), QStringLiteral("00001112345678")},
            {Col("CODIGO_EMPRESA_BANCO", ftString, 20), QStringLiteral("777")},
            {Col("CONTA_CORRENTE_DEFAULT", ftString, 20), QStringLiteral("45120")}, {Col("DIGITO_CONTA_CORRENTE_DEFAULT", ftString, 2), QStringLiteral("7")},
            {Col("TIPO_CONTA", ftString, 2), QStringLiteral("CC")}, {Col("USO_BANCO_COBRANCA", ftString, 10), Variant()},
            {Col("IMPRIME_DIGITO_VERIFICADOR", ftFloat), 0.0}, {Col("CIP", ftString, 3), QStringLiteral("000")},
            {Col("ACEITE_COBRANCA", ftString, 1), QStringLiteral("N")}, {Col("DATA_EMISSAO", ftDateTime), TDateTime(46370)},
            {Col("NUMERO_TITULO", ftString, 20), QStringLiteral("1500-1")}, {Col("CARTEIRA", ftString, 5), QStringLiteral("09")},
            {Col("CARTEIRA_IMPRESSAO", ftString, 5), Variant()}, {Col("TIPO_COBRANCA_CARTEIRA", ftFloat), 0.0},
            {Col("VALOR", ftFloat), 500.0}, {Col("DATA_DESCONTO", ftDateTime), TDateTime(46390)}, {Col("VALOR_DESCONTO", ftFloat), 10.0},
            {Col("MORA_DIARIA", ftFloat), 2.0}, {Col("ESPECIE_BOLETO", ftString, 5), QStringLiteral("DM ")},
            {Col("EMPRESA_LOCAL", ftFloat), 1.0}, {Col("MULTA", ftFloat), 2.0}, {Col("NOTA_SAIDA", ftString, 10), QStringLiteral("55")},
            {Col("CODIGO_CLIENTE_REPRESENTANTE", ftString, 20), QStringLiteral("101/7")},
            {Col("NOME_CLIENTE", ftString, 60), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")},
            {Col("TIPO_INSCRICAO", ftString, 1), QStringLiteral("J")}, {Col("CNPJ_CLIENTE", ftString, 18), QStringLiteral("12345678000199")},
            {Col("ENDERECO", ftString, 60), QStringLiteral("AV BRASIL 10")}, {Col("CEP", ftString, 10), QStringLiteral("140780001")},
            {Col("BAIRRO", ftString, 40), QStringLiteral("CENTRO")}, {Col("UF", ftString, 3), QStringLiteral("SPX")},
            {Col("DESCONTO_ABATIMENTO", ftFloat), 12.5}, {Col("IMPRIME_SACADOR_AVALISTA", ftFloat), 0.0},
            {Col("SACADOR_AVALISTA", ftString, 60), QStringLiteral("FRIGOVALE")}, {Col("CNPJ", ftString, 18), QStringLiteral("11.444.777/0001-61")}};
        std::vector<Col> cols;
        std::vector<Variant> linha;
        for (auto& [col, v] : base) {
            Variant valor = v;
            for (const auto& [nome, novo] : campos)
                if (nome == col.Name) valor = novo;
            cols.push_back(col);
            linha.push_back(valor);
        }
        AbreComLinhas(*db.Handle(), q, QStringLiteral("LASER"), cols, {linha});
        return q;
    }
    // Holds what the filling takes from outside the row: the payee, the branch, the billing method
    // and the nosso-número. METODO_A is the neutral choice here, since the cases that expect
    // method rules name B, E or H themselves.
    TContextoBoletoLaser Contexto(const QString& metodo = QStringLiteral("METODO_A"), const QString& nosso = QStringLiteral("12345678901"))
    {
        TContextoBoletoLaser c;
        c.cedente = QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA");
        c.cgc = QStringLiteral("11.444.777/0001-61");
        c.metodoFaturamento = metodo;
        c.nossoNumero = nosso;
        c.agencia = QStringLiteral("3345");
        return c;
    }
    ScopedScriptedDatabase db;
    TQuery q{QStringLiteral("Data_Base")};
};

TEST_F(BoletoLaser, BankWalletAndAgreementFollowTheBankRules)
{
    // The default row has bank 237, wallet 09 and agreement 777, so any other expected value is
    // the work of a rule. For bank 1 the agreement is the front of the nosso-número:
    // 12345671234567890 has 17 digits and gives its first seven, 1234567, while the ten digits of
    // 1234567890 give the first six, 123456.
    struct Caso { const char* nome; CamposLinha campos; const char* metodo; const char* nosso; const char* banco; const char* carteira; const char* convenio; };
    const Caso casos[] = {
        {"741 prints as Bradesco with wallet 19", {{"CODIGO_BANCO", 741.0}}, "METODO_A", "123", "237", "19", "777"},
        {"741 keeps 19 over its printing wallet", {{"CODIGO_BANCO", 741.0}, {"CARTEIRA_IMPRESSAO", QStringLiteral("17")}}, "METODO_A", "123", "237", "19", "777"},
        {"107 prints as Bradesco", {{"CODIGO_BANCO", 107.0}}, "METODO_A", "123", "237", "09", "777"},
        {"bank 1, 17-digit nosso número: 7-digit agreement", {{"CODIGO_BANCO", 1.0}}, "METODO_A", "12345671234567890", "001", "09", "1234567"},
        {"bank 1, shorter nosso número: 6-digit agreement", {{"CODIGO_BANCO", 1.0}}, "METODO_A", "1234567890", "001", "09", "123456"},
        {"453", {{"CODIGO_BANCO", 453.0}}, "METODO_A", "1", "453", "CS-46", "777"},
        {"422 under method H", {{"CODIGO_BANCO", 422.0}}, "METODO_H", "1", "422", "02", "777"},
        {"399 unregistered", {{"CODIGO_BANCO", 399.0}, {"COBRANCA_REGISTRADA", 0.0}}, "METODO_A", "1", "399", "CNR", "777"},
        {"399 registered", {{"CODIGO_BANCO", 399.0}}, "METODO_A", "1", "399", "CSB", "777"},
        {"399 printing wallet of another kind", {{"CODIGO_BANCO", 399.0}, {"CARTEIRA_IMPRESSAO", QStringLiteral("11")}, {"TIPO_COBRANCA_CARTEIRA", 1.0}}, "METODO_A", "1", "399", "11", "777"},
        {"another bank's printing wallet", {{"CARTEIRA_IMPRESSAO", QStringLiteral("25")}}, "METODO_A", "1", "237", "25", "777"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new title for each case matters, because the filling leaves some fields untouched and
        // a reused one could carry a value over from the bank before.
        TgbTitulo b;
        PreencheBoletoLaser(b, Linha(c.campos), Contexto(QString::fromLatin1(c.metodo), QString::fromLatin1(c.nosso)));
        // The bank code is a number in the row but a text of three digits in the title, so 1 is
        // expected as "001". The nosso-número must come through unchanged whichever rule applied
        // to the bank.
        EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), QString::fromLatin1(c.banco));
        EXPECT_EQ(b.Carteira, QString::fromLatin1(c.carteira));
        EXPECT_EQ(b.Cedente.CodigoConvenio, QString::fromLatin1(c.convenio));
        EXPECT_EQ(b.NossoNumero, QString::fromLatin1(c.nosso));
    }
    // 453's contract comes out of the company identification.
    TgbTitulo b;
    PreencheBoletoLaser(b, Linha({{"CODIGO_BANCO", 453.0}}), Contexto());
    // The identification 00001112345678 is read by position: after four zeros come 11 for the
    // type, 1234567 for the number and 8 for the digit. The payee code 1234 is filled up with
    // zeros to nine places.
    EXPECT_EQ(b.Cedente.ContaBancaria.TipoContrato, "11");
    EXPECT_EQ(b.Cedente.ContaBancaria.NumeroContrato, "1234567");
    EXPECT_EQ(b.Cedente.ContaBancaria.DigitoContrato, "8");
    EXPECT_EQ(b.Cedente.CodigoCedente, "000001234");
}

TEST_F(BoletoLaser, InstructionsDiscountsAndThePayerFollowTheMethod)
{
    {
        SCOPED_TRACE("method B, plant 1, value above 300, no remark");
        TgbTitulo b;
        // The default value of 500 is above 300 and gives 5 days to protest. Exactly 300, in the
        // next block, already falls on the other side and gives 20. The client and invoice in the
        // last line come from the row's 101/7 and 55.
        PreencheBoletoLaser(b, Linha({}), Contexto(QStringLiteral("METODO_B")));
        EXPECT_EQ(b.Instrucoes, (QStringList{"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                             "C.N.P.J./CEDENTE - 11.444.777/0001-61", "  ", "  ", "  ", "(101/7) (NF: 55)"}));
        EXPECT_EQ(b.ValorDesconto.ToDouble(), 10.0);
        EXPECT_EQ(b.EspecieDocumento, edDuplicataMercantil);
    }
    {
        SCOPED_TRACE("method B with a remark, 300 or less");
        TgbTitulo b;
        auto c = Contexto(QStringLiteral("METODO_B"));
        // Under method B a remark changes only the spacing: one blank line instead of three stands
        // before the client line, and the remark's own text is not among the expected
        // instructions.
        c.observacao = QStringLiteral("PEDIDO 10 NOTA 55");
        PreencheBoletoLaser(b, Linha({{"VALOR", 300.0}}), c);
        EXPECT_EQ(b.Instrucoes, (QStringList{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                             "C.N.P.J./CEDENTE - 11.444.777/0001-61", "  ", "(101/7) (NF: 55)"}));
    }
    {
        SCOPED_TRACE("method E: abatement with its date, fixed lines, an invoice");
        TgbTitulo b;
        // Method E moves the row's discount of 10 and its date into the abatement, so
        // ValorDesconto must be 0 or the payer would see the reduction twice. The 2% in the first
        // line is the row's MULTA. The document kind becomes an invoice although the row says "DM
        // ".
        PreencheBoletoLaser(b, Linha({}), Contexto(QStringLiteral("METODO_E")));
        EXPECT_EQ(b.Instrucoes, (QStringList{"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
                                             "***Ordem de pagamento nao quita o boleto***"}));
        EXPECT_EQ(b.EspecieDocumento, edFatura);
        EXPECT_EQ(b.ValorAbatimento.ToDouble(), 10.0);
        EXPECT_EQ(b.DataAbatimento, TDateTime(46390));
        EXPECT_EQ(b.ValorDesconto.ToDouble(), 0.0);
    }
    {
        SCOPED_TRACE("a remark goes after a blank line; abatement printed by the company");
        TgbTitulo b;
        auto c = Contexto();
        c.observacao = QStringLiteral("NOTA 55");
        c.descontoAbatimentoBoleto = 1;
        c.calculoMora = QStringLiteral("METODO_C");
        PreencheBoletoLaser(b, Linha({{"TIPO_INSCRICAO", QStringLiteral("F")}, {"CNPJ_CLIENTE", QStringLiteral("12345678909")}}), c);
        EXPECT_EQ(b.Instrucoes, (QStringList{"  ", "NOTA 55"}));
        EXPECT_EQ(b.DescontoAbatimento.ToDouble(), 12.5);
        // With METODO_C the rate is taken as a percentage of the value: 500 x 2 / 100 = 10. In the
        // second filling the same rate of 2 is used as an amount per day.
        EXPECT_EQ(b.ValorMoraJuros.ToDouble(), 10.0) << "500 x 2 / 100";
        EXPECT_EQ(b.Sacado.TipoInscricao, tiPessoaFisica);
        EXPECT_EQ(b.Sacado.NumeroCPFCGC, "12345678909");
        // The second filling reuses the same title on purpose. DescontoAbatimento holds 12.5 from
        // the first one, so the 0 expected next has to be written by the filling and cannot be a
        // value left untouched.
        c.observacaoValorAbatimento = 1;
        c.calculoMora = QStringLiteral("S");
        PreencheBoletoLaser(b, Linha({}), c);
        EXPECT_EQ(b.DescontoAbatimento.ToDouble(), 0.0) << "the remark carries the abatement already";
        EXPECT_EQ(b.Sacado.TipoInscricao, tiPessoaJuridica);
        // A company's number is padded with a zero to fifteen digits, while the eleven digits of
        // the person above stay as they are. The postal code is cut from nine characters to eight,
        // and "SPX" to the two letters of a state.
        EXPECT_EQ(b.Sacado.NumeroCPFCGC, "012345678000199");
        EXPECT_EQ(b.Sacado.Endereco.CEP(), "14078000");
        EXPECT_EQ(b.Sacado.Endereco.Estado(), "SP");
        EXPECT_EQ(b.ValorMoraJuros.ToDouble(), 2.0) << "the daily interest as it is";
    }
}

TEST_F(BoletoLaser, FieldsAStepLeavesAloneKeepTheLastTitlesValues)
{
    // One title goes through two fillings, which is the point of this test: a caller that reuses
    // it gets a mix of new values and earlier ones. Code that needs a clean slate has to start
    // from a new title.
    TgbTitulo b;
    auto c = Contexto();
    c.imprimeComprovanteEntrega = 1;
    PreencheBoletoLaser(b, Linha({{"IMPRIME_ENDERECO_CEDENTE", 1.0}, {"CODIGO_BANCO", 341.0}}), c);
    EXPECT_EQ(b.Cedente.EnderecoCedente, "RUA DO CEDENTE 1");
    EXPECT_EQ(b.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    EXPECT_EQ(b.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(b.SacadoAvalista.Nome, "FRIGOVALE");
    // The next title prints no payee address, has no financial parameters and a
    // correspondent bank without the guarantor: those fields stay.
    c.imprimeComprovanteEntrega = -1;
    PreencheBoletoLaser(b, Linha({{"ENDERECO_CEDENTE", QStringLiteral("OUTRA RUA")}, {"BANCO_CORRESPONDENTE", QStringLiteral("001")},
                                  {"SACADOR_AVALISTA", QStringLiteral("OUTRO")}}), c);
    EXPECT_EQ(b.Cedente.EnderecoCedente, "RUA DO CEDENTE 1");
    EXPECT_EQ(b.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(b.SacadoAvalista.Nome, "FRIGOVALE");
    // Unlike the three fields above, the place of payment is written again. The second row has
    // bank 237 and an empty LOCAL_PAGAMENTO, and the city of the row takes its place.
    EXPECT_EQ(b.LocalPagamento, "RIBEIRAO PRETO");
}

TEST(BoletoLaserMarcadores, PlaceholdersAreReplacedEverywhere)
{
    TMarcadoresBoleto m;
    m.notaSaida = QStringLiteral("55");
    m.pedido = QStringLiteral("10");
    m.cliente = QStringLiteral("101");
    m.agente = QStringLiteral("7");
    m.descontoAbatimento = 1234.5;
    m.valorMulta = 10.5;
    // Starts as true so that the first call, whose text has no abatement placeholder, has to write
    // false itself.
    bool abatimento = true;
    EXPECT_EQ(SubstituiMarcadoresBoleto(QStringLiteral("Pedido <numero pedido> NF <numero nota> (<numero nota>) <codigo cliente>/<codigo agente>"), m, abatimento),
              "Pedido 10 NF 55 (55) 101/7");
    EXPECT_FALSE(abatimento);
    // The two amounts are formatted differently: the abatement turns into a whole sentence with
    // two decimals, 1.234,50, while the fine is put in bare and without trailing zeros, 10,5.
    EXPECT_EQ(SubstituiMarcadoresBoleto(QStringLiteral("<valor abatimento> multa <valor_multa>"), m, abatimento),
              " Conceder Abatimento de R$1.234,50 sobre o Valor do Título multa 10,5");
    EXPECT_TRUE(abatimento);
    m.descontoAbatimento = 0;
    // With no abatement the placeholder vanishes without leaving a space. The flag still ends up
    // true, so it reports that the text has the placeholder and not that an amount was printed.
    EXPECT_EQ(SubstituiMarcadoresBoleto(QStringLiteral("X<valor abatimento>Y"), m, abatimento), "XY");
    EXPECT_TRUE(abatimento);
}

// ---------------------------------------------------------------- prescriptions

TEST(ReceituarioTexto, HandlingAndRecommendationKeepTheirFirstLinesAndSplitLongOnes)
{
    QStringList doze;
    for (int i = 1; i <= 12; ++i) doze << QStringLiteral("linha %1").arg(i);
    // The second argument is an upper limit on lines. With 11 the twelfth is dropped. With 13 all
    // twelve come back and no blank line is added, and "\r\n" separates lines just as "\n" does.
    EXPECT_EQ(LinhasTextoReceituario(doze.join('\n'), 11), doze.mid(0, 11));
    EXPECT_EQ(LinhasTextoReceituario(doze.join(QStringLiteral("\r\n")), 13), doze);
    // These lengths sit around the print width of 125 characters. 125 fits on one line and 126
    // leaves a single "c" for the second. 300 fills two full pieces, and the remaining 50
    // characters are lost.
    const QString l125(125, QLatin1Char('a'));
    const QString l126 = QString(125, QLatin1Char('b')) + QLatin1Char('c');
    const QString l300 = QString(125, QLatin1Char('d')) + QString(125, QLatin1Char('e')) + QString(50, QLatin1Char('f'));
    EXPECT_EQ(LinhasTextoReceituario(l125, 11), QStringList{l125});
    EXPECT_EQ(LinhasTextoReceituario(l126, 11), (QStringList{QString(125, QLatin1Char('b')), QStringLiteral("c")}));
    EXPECT_EQ(LinhasTextoReceituario(l300, 11), (QStringList{QString(125, QLatin1Char('d')), QString(125, QLatin1Char('e'))}))
        << "characters past 250 do not print";
    // Empty text yields no lines at all rather than one blank line, so it takes up no room on the
    // form.
    EXPECT_TRUE(LinhasTextoReceituario(QString(), 11).isEmpty());
}

TEST(ReceituarioPagina, EachPrescriptionFillsItsPageAtTheFormsPositions)
{
    ScopedScriptedDatabase db;
    TQuery q(QStringLiteral("Data_Base"));
    // Twelve handling lines are one more than the form prints, and the accents in "ação" show the
    // conversion to plain characters. The recommendation, with 127 characters, is two too long for
    // one line and must break into 125 and "XY".
    QStringList manejo;
    for (int i = 1; i <= 12; ++i) manejo << QStringLiteral("Manejo %1 ação").arg(i);
    const QString longa = QString(125, QLatin1Char('r')) + QStringLiteral("XY");
    const std::vector<Col> cols = {
        Col("NUMERO_RECEITA", ftFloat), Col("NUMERO_ART", ftFloat), Col("RAZAO_SOCIAL_CLIENTE", ftString, 60), Col("NOTA_SAIDA", ftString, 30),
        Col("NOME_PROPRIEDADE", ftString, 100), Col("DESCRICAO_CULTURA", ftString, 40), Col("DIAGNOSTICO", ftString, 40),
        Col("NOME_COMERCIAL", ftString, 60), Col("AREA", ftFloat), Col("DESCRICAO_UNIDADE_AREA", ftString, 20),
        Col("DOSAGEM_APLICACAO", ftString, 30), Col("NUMERO_APLICACAO", ftString, 3), Col("FORMULACAO", ftString, 20),
        Col("MODALIDADE_APLICACAO", ftString, 30), Col("TOTAL_ADQUIRIR", ftFloat), Col("MEDIDA_ADQUIRIR", ftString, 5),
        Col("CONCENTRACAO", ftString, 20), Col("EPOCA_APLICACAO", ftString, 30), Col("INTERVALO_SEGURANCA", ftString, 20),
        Col("MANEJO", ftString, 4000), Col("RECOMENDACAO", ftString, 4000), Col("NOME_AGRONOMO", ftString, 60),
        Col("ENDERECO_AGRONOMO", ftString, 100), Col("DATA_EMISSAO", ftDateTime), Col("CPF_AGRONOMO", ftString, 14),
        Col("CREA_AGRONOMO", ftString, 20), Col("VISTO_AGRONOMO", ftString, 20)};
    // The values follow the order of cols one for one. Only the prescription number varies, so the
    // two pages can be told apart by it.
    auto linha = [&](double receita) -> std::vector<Variant> {
        return {receita, 778.0, QStringLiteral("SITIO BOA VISTA"), QStringLiteral("Nota Fiscal Nr. 55"), QStringLiteral("SITIO / ESTRADA - CIDADE"),
                QStringLiteral("SOJA"), QStringLiteral("FERRUGEM"), QStringLiteral("FUNGICIDA X"), 12.5, QStringLiteral("HECTARE"),
                QStringLiteral("0.500 L/HA"), QStringLiteral("2"), QStringLiteral("EC"), QStringLiteral("TERRESTRE"), 6.25, QStringLiteral("L"),
                QStringLiteral("250 G/L"), QStringLiteral("PRE-PLANTIO"), QStringLiteral("30 DIAS"), manejo.join('\n'), longa,
                QStringLiteral("JOSE AGRONOMO"), QStringLiteral("RUA A CENTRO - CIDADE/SP"), TDateTime(46372), QStringLiteral("123.456.789-09"),
                QStringLiteral("CREA 1"), QStringLiteral("V1")};
    };
    AbreComLinhas(*db.Handle(), q, QStringLiteral("RECEITUARIO"), cols, {linha(41), linha(42)});
    // Records each print call with its page, line, column and text. It is shared with the printer
    // object, so the calls can still be read after Fechar. It is set as the output before Abrir,
    // and the hook accepts the setup so that no printer dialog is needed.
    auto rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    rd.SetSaida(rec);
    rd.SetupHook = [](TRDprint&) { return true; };
    rd.Abrir();
    ASSERT_TRUE(rd.Setup());
    ImprimePaginasReceituario(rd, q);
    rd.Fechar();
    auto em = [&](int pagina, int l, int c) -> QString {
        for (const TRDChamada& ch : rec->Chamadas())
            if (ch.pagina == pagina && ch.linha == l && ch.coluna == c) return ch.texto;
        return QStringLiteral("<none>");
    };
    // Numbers are right-aligned in fixed fields, so the leading blanks belong to the expected
    // text: 41 fills eight places, 778 and 12,50 fill twelve. The quantity to buy is printed with
    // four decimals.
    EXPECT_EQ(em(1, 5, 49), "      41");
    EXPECT_EQ(em(2, 5, 49), "      42") << "one page per prescription";
    EXPECT_EQ(em(1, 5, 70), "         778");
    EXPECT_EQ(em(1, 18, 30), "       12,50");
    EXPECT_EQ(em(1, 21, 71), "6,2500");
    EXPECT_EQ(em(1, 26, 5), "Manejo 1 acao") << "plain ASCII";
    EXPECT_EQ(em(1, 36, 5), "Manejo 11 acao");
    EXPECT_EQ(em(1, 37, 5), QString(125, QLatin1Char('r'))) << "the 12th handling line is not printed; the recommendation starts";
    EXPECT_EQ(em(1, 38, 5), "XY");
    EXPECT_EQ(em(1, 56, 7), FormatDateTime(QStringLiteral("dd/mm/yyyy"), TDateTime(46372)));
    EXPECT_EQ(em(1, 56, 82), "V1");
    EXPECT_EQ(em(3, 5, 49), "<none>");
}

// ---------------------------------------------------------------- delivery orders

std::vector<Col> ColunasOrdemEntrega()
{
    // ItemOrdemEntrega gives its values in exactly this order, 31 in each list, so the two have to
    // be changed together.
    return {Col("RAZAO_SOCIAL_EMPRESA", ftString, 60), Col("CNPJ_EMPRESA", ftString, 18), Col("INSCRICAO_EMPRESA", ftString, 20),
            Col("FONE_EMPRESA", ftString, 20), Col("FAX_EMPRESA", ftString, 20), Col("ENDERECO_EMPRESA", ftString, 60),
            Col("CEP_EMPRESA", ftString, 9), Col("CIDADE_EMPRESA", ftString, 40), Col("UF_EMPRESA", ftString, 2),
            Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("DATA_SAIDA_ROMANEIO", ftDateTime), Col("PLACA_VEICULO", ftString, 8),
            Col("RAZAO_SOCIAL_CLIENTE", ftString, 60), Col("FONE_CLIENTE", ftString, 20), Col("CNPJ_CLIENTE", ftString, 18),
            Col("INSCRICAO_CLIENTE", ftString, 20), Col("ENDERECO_PROPRIEDADE", ftString, 60), Col("CEP_PROPRIEDADE", ftString, 9),
            Col("CIDADE_PROPRIEDADE", ftString, 40), Col("UF_PROPRIEDADE", ftString, 2), Col("ITINERARIO", ftString, 60),
            Col("RAZAO_SOCIAL_TRANSPORTADORA", ftString, 60), Col("ENDERECO_TRANSPORTADORA", ftString, 60), Col("NOME_MOTORISTA", ftString, 60),
            Col("CPF_MOTORISTA", ftString, 14), Col("NOTA_SAIDA", ftFloat), Col("DESCRICAO_PRODUTO", ftString, 60),
            Col("DESCRICAO_UNIDADE", ftString, 20), Col("QUANTIDADE", ftFloat), Col("VOLUMES", ftString, 50), Col("DATA_EXTENSO", ftString, 80)};
}
std::vector<Variant> ItemOrdemEntrega(double romaneio, double nota, const char* produto)
{
    // Only the load list, the invoice and the product vary. Repeating a load list with another
    // product makes a second item of the same order, and a new load list starts another group.
    return {QStringLiteral("AGRO MODELO"), QStringLiteral("11.444.777/0001-61"), QStringLiteral("1100"), QStringLiteral("3322"), QStringLiteral("3323"),
            QStringLiteral("RUA 1"), QStringLiteral("14078-000"), QStringLiteral("RIBEIRAO PRETO"), QStringLiteral("SP"), romaneio, TDateTime(46372),
            QStringLiteral("ABC1234"), QStringLiteral("SITIO BOA VISTA"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("ESTRADA 5"), QStringLiteral("14000-000"), QStringLiteral("CRAVINHOS"), QStringLiteral("SP"), QStringLiteral("KM 3"),
            QStringLiteral("O PROPRIO"), QString(), QStringLiteral("JOAO"), QString(), nota, QString::fromLatin1(produto),
            QStringLiteral("LITRO"), 10.0, QStringLiteral("2 CX"), QStringLiteral("RIBEIRAO PRETO, 14 de Dezembro de 2026")};
}

TEST_F(ImpressaoFaixa, DeliveryOrdersOfARangePreviewOneGroupPerLoadListAndAnEmptyRangeSaysSo)
{
    const QString faixaSql = QStringLiteral("BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final");
    db->OnContaining(faixaSql).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat)});
    Faixa(1, 2);
    dialogs.Expect(QStringLiteral("Não há ordens de entrega a serem impressas !"));
    EXPECT_THROW(f->b_ordem_entregaClick(nullptr), EAbort);

    // Now the range finds two invoices on two load lists. The three item rows below divide into
    // two for 1000 and one for 1001, so two pages show that the break follows the load list and
    // not the item.
    db->OnContaining(faixaSql).Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat)},
                                       {{5000.0, 1000.0}, {5001.0, 1001.0}});
    db->OnDataSet(QStringLiteral("Q_Ordem_Carregamento"))
        .Returns(ColunasOrdemEntrega(), {ItemOrdemEntrega(1000, 55, "ADUBO"), ItemOrdemEntrega(1000, 55, "SEMENTE"),
                                         ItemOrdemEntrega(1001, 56, "ADUBO")});
    db->OnContaining(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA")).ReturnsNothing({Col("LOGOTIPO", ftString, 10)});
    int paginas = 0;
    bool daAplicacao = false;
    const void* preview = nullptr;
    // Looks for the preview among the application's components by comparing addresses only. It
    // never follows the pointer, so it can still be asked after the form has been released, when
    // preview no longer points to a live object.
    const auto daAplicacaoAinda = [&preview] {
        for (int i = 0; i < Application->ComponentCount(); ++i)
            if (Application->Components(i) == preview) return true;
        return false;
    };
    modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
        // Everything about the preview is noted inside the handler, because the form is gone once
        // the click returns.
        paginas = static_cast<TF_Preview&>(t).ppViewer1->PageCount();
        preview = &t;
        daAplicacao = F_Preview == &t && daAplicacaoAinda();
        return mrCancel;
    });
    Faixa(1000, 1001);
    f->b_ordem_entregaClick(nullptr);
    EXPECT_EQ(paginas, 2) << "each load list on its own page";
    EXPECT_TRUE(daAplicacao) << "the preview is the application's F_Preview while it shows";
    EXPECT_FALSE(daAplicacaoAinda()) << "and is released after it";
    EXPECT_FALSE(F_Preview);
    // Reads all statements logged for this dataset and checks the last one, the query that
    // produced the preview.
    const auto ordens = db->ByDataSet(QStringLiteral("Q_Ordem_Carregamento"));
    ASSERT_FALSE(ordens.empty());
    EXPECT_TRUE(ordens.back()->SQL.startsWith(QStringLiteral("SELECT /*PRG# 4405*/ "))) << "the screen's own tagged copy";
    EXPECT_FALSE(f->Q_Ordem_Carregamento.Active()) << "the screen's member, closed after the preview";
    // The log is not cleared between the two prints, so this list covers both. Holding exactly
    // 5000 and 5001 shows that the empty range inserted nothing under key 0.
    QStringList chave;
    for (const ExecutedStatement* st : db->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
        if (st->Param(QStringLiteral("CHAVE")).ToDouble() == 0) chave << st->Param(QStringLiteral("DADOS")).ToString();
    EXPECT_EQ(chave, (QStringList{"5000", "5001"}));
    EXPECT_TRUE(f->Timer1.Enabled());
}

} // namespace teste_impressao_notas

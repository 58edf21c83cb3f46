// The freight-bill browser's print and preview on the embedded stand-in: the built-in
// CTRC form captured field by field, the print's documents and marking, and the
// configured export resolved before anything is generated.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "tests/shipping/freight/NavegadorFretes.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// What the form placed at a line and column of a page; empty when nothing.
QString Em(const TPrintJob& job, int pagina, int linha, int coluna)
{
    for (const TRDChamada& c : job.Chamadas())
        if (c.pagina == pagina && c.linha == linha && c.coluna == coluna) return c.texto;
    return QString();
}

// Everything a page placed on a line, in column order.
QStringList NaLinha(const TPrintJob& job, int pagina, int linha)
{
    std::vector<std::pair<int, QString>> l;
    for (const TRDChamada& c : job.Chamadas())
        if (c.pagina == pagina && c.linha == linha) l.emplace_back(c.coluna, c.texto);
    std::sort(l.begin(), l.end());
    QStringList r;
    for (const auto& [coluna, texto] : l) r << texto;
    return r;
}

const QString kObservacao = QStringLiteral("GADO BOVINO PARA ABATE\r\nLOTE 12 ") + QString(400, QLatin1Char('A'));

class ImpressaoFretesCTRC : public NavegadorFretesTest {
protected:

    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE, ENDERECO, NUMERO, INSCRICAO_ESTADUAL) "
                 "VALUES (99001, 'FAZENDA BOA VISTA', '11.222.333/0001-81', 'MS', 'DOURADOS', 'ESTRADA MS 156', 'KM 4', '28.111.222-3')",
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99002, 'JOAO PECUARISTA', '123.456.789-09', NULL, NULL)",
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE, INSCRICAO_ESTADUAL) "
                 "VALUES (99003, 'CONSIGNATARIO DE GADO LTDA', '44.555.666/0001-77', 'SP', 'SANTOS', '110.220.330')",
                 "INSERT INTO NORVA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO, INCLUI_TITULO_PAGAR) VALUES (91, 'BOVINOS VIVOS', 'A', 0)",
                 "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99101, 99101, 'DOURADOS', 'MS')",
                 "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99102, 99102, 'NAVIRAI', 'MS')",
                 "INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('79950-000', 'ZONA RURAL', 99102, 'RURAL')",
                 "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, ENDERECO, NUMERO, CEP, INSCRICAO_PRODUTOR) "
                 "VALUES (501, 99002, 'SITIO SAO JOAO', 'LINHA 7', 'S/N', '79950-000', 'IP-778899')",
                 "UPDATE NORVA_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = 1 WHERE CODIGO_EMPRESA = 1"})
            demo.Executa(QString::fromUtf8(sql));
    }

    // A pending bill of the demo company from the farm to the rural receiver.
    void InsereFrete(int id, int numero, int quempaga, double aliquota)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral(
            "INSERT INTO NORVA_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SITUACAO, DATA_EMISSAO, ID_ENTIDADE_REMETENTE, "
            "ID_ENTIDADE_DESTINATARIO, ID_ENTIDADE_CONSIGNATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, QUEMPAGA, "
            "PROPRIEDADE_RURAL_REMETENTE, PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO, CODIGO_FRETE, QTDE_VOLUMES, "
            "ESPECIE, PESO_FATURA, TOTAL_FATURA, PLACA, MARCA_VEICULO, PESO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, "
            "VALOR_PEDAGIO, VALOR_OUTROS, VALOR_TOTAL, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, OBSERVACAO, NUMERO_RNTRC, SEGURADORA, "
            "NUMERO_APOLICE, RESPONSAVEL_SEGURO, ENDERECO_CONSIGNATARIO, CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO, LIBERADO) "
            "VALUES (%1, %2, 1, 'P', :HOJE, 99001, 99002, 99003, 91, 99101, 99102, %3, 0, 1, 501, 7, 42, 'CABECAS', 18000, 95000, "
            "'HSK1234', 'VOLVO', 18000, 1000, 10, 20, 30, 40, 1100, 1100, %4, %5, :OBS, '12345678', 'SEGURADORA RURAL SA', 'AP-9', 3, "
            "'RUA DO PORTO 10', 'SANTOS', 'SP', 0)")
                      .arg(id).arg(numero).arg(quempaga).arg(aliquota).arg(aliquota * 11));
        q.ParamByName(QStringLiteral("HOJE")).AsDateTime(demo.Hoje());
        q.ParamByName(QStringLiteral("OBS")).AsString(kObservacao);
        q.ExecSQL();
    }
    void Seleciona(TF_Fretes_CTRC& f, std::initializer_list<double> ids)
    {
        f.DBGrid1->SelectedRows.Clear();
        for (double id : ids) {
            ASSERT_TRUE(f.Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(id)));
            f.DBGrid1->SelectedRows.CurrentRowSelected(true);
        }
    }
    QString Situacao(int id)
    {
        return demo.Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = %1").arg(id)).value(0);
    }
};

} // namespace

// The preview of one bill: the rural receiver prints its property, the payer's mark and
// the ICMS follow the bill, and the observation with the insurance data stops at 390
// characters. Nothing is generated or marked.
TEST_F(ImpressaoFretesCTRC, ThePreviewOfABillPlacesEachFieldOfTheForm)
{
    struct Caso {
        int quempaga;
        double aliquota;
        int colunaX, colunaSemX;
    } casos[] = {{1, 0, 26, 15}, {0, 12, 15, 26}};
    int id = 7100;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(id);
        InsereFrete(id, id - 7000, c.quempaga, c.aliquota);
        TF_Fretes_CTRC& f = Navegador();
        Seleciona(f, {double(id)});
        TPrintJob job;
        int previas = 0;
        f.RDprint1.PreviewHook = [&](TRDprint& rd, const TPrintJob& j) {
            job = j;
            ++previas;
            EXPECT_EQ(rd.OpcoesPreview.BotaoImprimir, Inativo);
            EXPECT_EQ(rd.OpcoesPreview.BotaoSetup, Ativo);
        };
        f.b_Visualiza->Click();
        ASSERT_EQ(previas, 1);
        ASSERT_EQ(job.paginas.size(), 1u);
        EXPECT_EQ(Em(job, 1, 3, 77), FormatFloat(QStringLiteral("000000"), id - 7000));
        EXPECT_EQ(Em(job, 1, 23, 77), FormatFloat(QStringLiteral("000000"), id - 7000));
        EXPECT_EQ(Em(job, 1, 6, 79), QStringLiteral("7"));
        EXPECT_EQ(Em(job, 1, 7, 74), FormatDateTime(QStringLiteral("dd"), demo.Hoje()));
        EXPECT_EQ(Em(job, 1, 7, 81), FormatDateTime(QStringLiteral("yyyy"), demo.Hoje()));
        EXPECT_EQ(Em(job, 1, 10, 13), QStringLiteral("ESTRADA MS 156 KM 4")) << "the sender is no property: its own address";
        // The receiver has no address of its own: its rural property's.
        EXPECT_EQ(Em(job, 1, 15, 13), QStringLiteral("SITIO SAO JOAO"));
        EXPECT_EQ(Em(job, 1, 16, 13), QStringLiteral("NAVIRAI"));
        EXPECT_EQ(Em(job, 1, 16, 65), QStringLiteral("MS"));
        EXPECT_EQ(Em(job, 1, 17, 13), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(Em(job, 1, 17, 61), QStringLiteral("IP-778899"));
        EXPECT_EQ(Em(job, 1, 21, 8), QStringLiteral("SANTOS - SP"));
        EXPECT_EQ(Em(job, 1, 23, 18), QStringLiteral("CNPJ:44.555.666/0001-77 I.E.:110.220.330"));
        EXPECT_EQ(Em(job, 1, 22, c.colunaX), QStringLiteral("X"));
        EXPECT_EQ(Em(job, 1, 22, c.colunaSemX), QString());
        EXPECT_EQ(Em(job, 1, 27, 83), QStringLiteral("95000,00"));
        EXPECT_EQ(Em(job, 1, 35, 44), QStringLiteral("1100,00")) << "the decimal separator of the Brazilian forms";
        if (c.aliquota > 0) {
            EXPECT_EQ(NaLinha(job, 1, 35).mid(7), (QStringList{"1100,00", "12,0", "132,00"}));
        } else {
            EXPECT_EQ(NaLinha(job, 1, 35).size(), 7) << "no ICMS base, rate or value at rate 0";
        }
        // The observation: 54 characters, then six lines of 56, 390 in all.
        QString obs;
        for (int linha = 40; linha <= 46; ++linha) obs += NaLinha(job, 1, linha).join(QString());
        EXPECT_EQ(obs.size(), 390);
        // Its carriage return and line feed became a blank each.
        EXPECT_TRUE(obs.startsWith(QStringLiteral("GADO BOVINO PARA ABATE  LOTE 12 AAA"))) << obs.left(60).toStdString();
        EXPECT_EQ(Em(job, 1, 40, 59).size(), 54);
        EXPECT_EQ(Em(job, 1, 46, 57).size(), 56);
        EXPECT_EQ(Situacao(id), QStringLiteral("P")) << "a preview changes nothing";
    }
    // The insurance data closes the observation (here beyond the 390 printed).
    const QString inteira = FreteCTRCImpressao::ObservacaoCTRC(fretes->Q_Fretes);
    EXPECT_TRUE(inteira.endsWith(QStringLiteral(" RNTRC 12345678 SEGURADORA SEGURADORA RURAL SA APOLICE AP-9 RESPONSAVEL SEGURO DESTINATARIO")))
        << inteira.right(120).toStdString();
    fretes->Show();
    EXPECT_TRUE(SalvaTela(fretes->Widget()->grab().toImage(), QStringLiteral("fretes_ctrc_impressao.png")));
}

// Printing generates each bill's documents, marks it printed, then prints one page per
// selected bill in selection order.
TEST_F(ImpressaoFretesCTRC, PrintingMarksTheSelectedBillsAndPrintsOnePageEach)
{
    InsereFrete(7201, 301, 0, 0);
    InsereFrete(7202, 302, 1, 0);
    TF_Fretes_CTRC& f = Navegador();
    auto rec = std::make_shared<TRDGravador>();
    f.RDprint1.SetSaida(rec);
    f.RDprint1.SetupHook = [](TRDprint&) { return true; };
    Seleciona(f, {7202, 7201});
    f.B_Print->Click();
    EXPECT_EQ(Situacao(7201), QStringLiteral("I"));
    EXPECT_EQ(Situacao(7202), QStringLiteral("I"));
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    ASSERT_EQ(rec->Paginas(), 2);
    EXPECT_EQ(Em(rec->Ultimo(), 1, 3, 77), QStringLiteral("000302")) << "selection order";
    EXPECT_EQ(Em(rec->Ultimo(), 2, 3, 77), QStringLiteral("000301"));
    EXPECT_TRUE(f.Imprimir) << "the print button's command";
}

// A failure within the form (here reading the second bill's rural receiver) reaches the
// user; the printer is closed with the pages already written and both bills stay printed.
TEST_F(ImpressaoFretesCTRC, AFailureWithinTheFormClosesThePrinterWithThePagesWritten)
{
    InsereFrete(7251, 351, 0, 0);
    InsereFrete(7252, 352, 1, 0);
    TF_Fretes_CTRC& f = Navegador();
    auto rec = std::make_shared<TRDGravador>();
    f.RDprint1.SetSaida(rec);
    f.RDprint1.SetupHook = [](TRDprint&) { return true; };
    int leituras = 0;
    f.Q_PropriedadeRural.AfterOpen = [&leituras](TDataSet*) {
        if (++leituras == 2) throw EDatabaseError(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    };
    Seleciona(f, {7251, 7252});
    EXPECT_THROW(f.B_Print->Click(), EDatabaseError);
    f.Q_PropriedadeRural.AfterOpen = nullptr;
    ASSERT_EQ(rec->trabalhos.size(), 1u) << "closed, not dropped";
    EXPECT_EQ(Em(rec->Ultimo(), 1, 3, 77), QStringLiteral("000351"));
    EXPECT_EQ(Situacao(7251), QStringLiteral("I"));
    EXPECT_EQ(Situacao(7252), QStringLiteral("I"));
}

// A configured print export this module does not have: the bills are generated and
// marked printed first, then the message says the export is not there.
TEST_F(ImpressaoFretesCTRC, AConfiguredExportThatIsNotThereComesAfterTheBillsAreMarkedPrinted)
{
    InsereFrete(7301, 401, 0, 0);
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_CTRC = ' ex_impressao_ctrc_inexistente '"));
    TF_Fretes_CTRC& f = Navegador();
    auto rec = std::make_shared<TRDGravador>();
    f.RDprint1.SetSaida(rec);
    Seleciona(f, {7301});
    dialogs.Expect(QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"));
    f.B_Print->Click();
    EXPECT_TRUE(dialogs.Pending().isEmpty());
    EXPECT_EQ(Situacao(7301), QStringLiteral("I"));
    EXPECT_TRUE(rec->trabalhos.empty()) << "nor the built-in form";
}

TEST_F(ImpressaoFretesCTRC, NoSelectedBillIsRefused)
{
    InsereFrete(7401, 501, 0, 0);
    TF_Fretes_CTRC& f = Navegador();
    f.DBGrid1->SelectedRows.Clear();
    for (TSpeedButton* b : {f.B_Print, f.b_Visualiza}) {
        dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
        EXPECT_THROW(b->Click(), EAbort);
    }
    EXPECT_EQ(Situacao(7401), QStringLiteral("P"));
}

// The observation's cut into the form's lines at its edges: 54 characters on the first
// line, 56 on each of the six after it, nothing past the 390th.
TEST(ObservacaoCTRC, TheObservationIsCutInto54ThenSixLinesOf56)
{
    struct Caso {
        int tamanho;
        std::vector<int> linhas;  // the length of each of the seven lines
    } casos[] = {{0, {0, 0, 0, 0, 0, 0, 0}},
                 {54, {54, 0, 0, 0, 0, 0, 0}},
                 {55, {54, 1, 0, 0, 0, 0, 0}},
                 {389, {54, 56, 56, 56, 56, 56, 55}},
                 {390, {54, 56, 56, 56, 56, 56, 56}},
                 {450, {54, 56, 56, 56, 56, 56, 56}}};
    for (const Caso& c : casos) {
        QString texto;
        for (int i = 0; i < c.tamanho; ++i) texto += QChar(u'A' + i % 26);
        const QStringList linhas = FreteCTRCImpressao::LinhasObservacaoCTRC(texto);
        ASSERT_EQ(linhas.size(), 7) << c.tamanho;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(linhas[i].size(), c.linhas[size_t(i)]) << c.tamanho << " line " << i;
        EXPECT_EQ(linhas.join(QString()), texto.left(390)) << c.tamanho;
    }
}

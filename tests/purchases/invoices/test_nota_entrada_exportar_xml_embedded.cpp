// The XML export of purchase invoices on the embedded demo database, opened from the
// browser's destined-document tab as a user does: the period's invoices with a stored XML,
// the files written into base/CNPJ/yyyy-mm/NF<key>.xml once, and what is refused.
#include "purchases/invoices/U_Nota_Entrada_ExportarXml.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString kChave7101 = QStringLiteral("35261211222333000181550010000041011000041014");
const QString kChave7112 = QStringLiteral("35261122333444000105550010000041121000041125");
// The stored text, accents and all, as it must reach the file.
const QByteArray kXml7101 = QByteArrayLiteral("<nfeProc versao=\"4.00\"><NFe>A\xc3\xa7ougue 7101</NFe></nfeProc>");

class ExportarXmlEmbutido : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        ASSERT_TRUE(pasta.isValid());
        base = pasta.filePath(QStringLiteral("xml"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, '%1')").arg(base));
        // Two invoices with their stored XML, entered on the last day of January and the
        // first of February; a third whose stored key is not a key.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TO_DATE('31/01/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TO_DATE('01/02/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_NOTA_ENTRADA = 7112"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TO_DATE('15/02/2026', 'DD/MM/YYYY'), CHAVE_ACESSO_NFE = '../../fora' "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7102"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES ('%1', '%2')").arg(kChave7101, QString::fromUtf8(kXml7101)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES ('%1', '<nfeProc>7112</nfeProc>')").arg(kChave7112));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES ('../../fora', '<nfeProc>7102</nfeProc>')"));
        // The second company's invoice, which has no base folder.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TO_DATE('10/02/2026', 'DD/MM/YYYY'), "
                                    "CHAVE_ACESSO_NFE = '31261199888777000166550010000071111000071111' WHERE SEQUENCIAL_NOTA_ENTRADA = 7111"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES ('31261199888777000166550010000071111000071111', '<nfeProc>7111</nfeProc>')"));
        f->Show();
    }
    // The export screen opened from the browser's button, handed to `passos`.
    void Abre(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& passos)
    {
        bool aberta = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_ExportarXml"), [&](TForm& form) {
            aberta = true;
            passos(dynamic_cast<TF_Nota_Entrada_ExportarXml&>(form));
            return mrCancel;
        });
        f->pgPrincipal->ActivePage(f->tsImportacaoXML);
        f->btnExportarXML->Click();
        EXPECT_TRUE(aberta);
    }
    static void Periodo(TF_Nota_Entrada_ExportarXml& t)
    {
        t.DataInicialEd->Date(EncodeDate(2026, 1, 1));
        t.DataFinalEd->Date(EncodeDate(2026, 2, 28));
    }
    static QStringList Marcas(TF_Nota_Entrada_ExportarXml& t)
    {
        QStringList l;
        for (t.Q_Nota_Entrada.First(); !t.Q_Nota_Entrada.Eof(); t.Q_Nota_Entrada.Next())
            l << t.Q_Nota_Entrada.FieldByName(QStringLiteral("CHECK")).AsString();
        return l;
    }
    QString Arquivo(const char* mes, const QString& chave) const
    {
        return base + QStringLiteral("/11444777000161/") + QLatin1String(mes) + QStringLiteral("/NF") + chave + QStringLiteral(".xml");
    }
    static QByteArray Le(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QTemporaryDir pasta;
    QString base;
};

} // namespace

TEST(CaminhoXmlExportado, TheFolderIsTheCnpjsDigitsAndTheMonthOfEntry)
{
    struct Caso {
        const char* cnpj;
        int ano, mes, dia;
        const char* chave;
        const char* esperado;  // "" when no path is given
    };
    const Caso casos[] = {
        {"11.444.777/0001-61", 2026, 1, 31, "35261211222333000181550010000041011000041014",
         "/b/11444777000161/2026-01/NF35261211222333000181550010000041011000041014.xml"},
        {"11444777000161", 2025, 12, 1, "3526", "/b/11444777000161/2025-12/NF3526.xml"},
        {"11.444.777/0001-61", 2026, 1, 31, "../../etc/x", ""},
        {"123.456.789-09", 2026, 3, 5, "3526", "/b/12345678909/2026-03/NF3526.xml"},
        {"../11444777000161", 2026, 1, 31, "3526", ""},
        {"11.444.777/0001-61/..", 2026, 1, 31, "3526", ""},
        {"", 2026, 1, 31, "3526", ""},
        {"11444777000161", 2026, 1, 31, "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CaminhoXmlExportado(QStringLiteral("/b"), QLatin1String(c.cnpj), EncodeDate(c.ano, c.mes, c.dia), QLatin1String(c.chave)),
                  QLatin1String(c.esperado))
            << c.cnpj << " " << c.chave;
}

TEST_F(ExportarXmlEmbutido, TheStatementsPrepareOnTheStandIn)
{
    for (const QString& s : {NotaEntradaNovoSQL::ExportarXmlEmpresas(), NotaEntradaNovoSQL::ExportarXmlNotas()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
}

// The button opens the server's day for the browser's company, with its folder and the
// browser's legend colours; a day without stored XML lists nothing, and exporting nothing
// only says so.
TEST_F(ExportarXmlEmbutido, TheScreenOpensOnTheServersDayForTheBrowsersCompany)
{
    Abre([&](TF_Nota_Entrada_ExportarXml& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Exportar XML"));
        EXPECT_EQ(t.B_Grava->Caption(), QStringLiteral("&Exportar"));
        EXPECT_FALSE(t.B_Novo->Visible());
        EXPECT_EQ(t.DataInicialEd->Date(), DataServidor().DatePart());
        EXPECT_EQ(t.DataFinalEd->Date(), DataServidor().DatePart());
        EXPECT_EQ(t.Combo_Empresa->KeyValue().ToInt(), 1);
        EXPECT_EQ(t.lbCaminho->Caption(), base);
        EXPECT_EQ(t.Q_Nota_Entrada.RecordCount(), 0) << "no invoice of today has a stored XML";
        const std::pair<TLabel*, TcxCheckBox*> pares[] = {{t.lbLegendaAbertas, f->CkbAbertas},       {t.lbLegendaDivergentes, f->CkbDivergentes},
                                                          {t.lbLegendaCanceladas, f->CkbCanceladas}, {t.lbLegendaFechadas, f->CkbFechadas},
                                                          {t.lbLegendaAdvertencias, f->CkbAdvertencia}, {t.lbLegendaDenegadas, f->CkbDenegadas}};
        for (const auto& [legenda, caixa] : pares) EXPECT_EQ(legenda->Font().Color(), caixa->Font().Color()) << legenda->Caption().toStdString();
        dialogs.Expect(QStringLiteral("Não há notas fiscais selecionadas."));
        t.B_Grava->Click();
        Periodo(t);
        EXPECT_EQ(t.Q_Nota_Entrada.RecordCount(), 3);
        // Each row in its situation's legend colour: 7101 and 7112 open, 7102 a warning.
        TcxGridDBTableView* v = t.view_NotasEntrada;
        for (int linha = 0; linha < v->ViewData.RowCount(); ++linha) {
            TCanvas canvas;
            TcxGridTableDataCellViewInfo info;
            info.GridRecord = v->ViewData.Rows(linha);
            bool feito = false;
            v->OnCustomDrawCell(v, canvas, info, feito);
            const QString situacao = info.GridRecord->Values(v->GetColumnByFieldName(QStringLiteral("SITUACAO"))->Index()).ToString();
            EXPECT_EQ(canvas.Font.Color(), (situacao == QLatin1String("V") ? f->CkbAdvertencia : f->CkbAbertas)->Font().Color()) << linha;
        }
        t.Q_Nota_Entrada.First();
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_exportar_xml.png")));
    });
    EXPECT_FALSE(QDir(base).exists()) << "nothing written";
}

// The checked invoices' XML goes into the CNPJ's folder and the month of entry, byte for
// byte; the key that is not a key is named and skipped; every check is cleared. A second
// run keeps the files there and still reports success.
TEST_F(ExportarXmlEmbutido, EachCheckedXmlIsWrittenOnceIntoItsMonthFolder)
{
    Abre([&](TF_Nota_Entrada_ExportarXml& t) {
        Periodo(t);
        ASSERT_EQ(t.Q_Nota_Entrada.RecordCount(), 3);
        t.Q_Nota_Entrada.RecNo(2);
        t.b_InverterSelecao->Click();
        EXPECT_EQ(t.Q_Nota_Entrada.RecNo(), 2) << "back on the row it started on";
        EXPECT_EQ(Marcas(t), (QStringList{"1", "1", "1"}));
        t.Q_Nota_Entrada.RecNo(3);
        dialogs.Expect(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        t.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7102.0));
        const QString recusada = t.Q_Nota_Entrada.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
        t.Q_Nota_Entrada.RecNo(3);
        dialogs.Expect(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!")
                       + QStringLiteral("\rNão exportadas (CNPJ ou chave inválida): ") + recusada + QStringLiteral("."));
        t.B_Grava->Click();
        EXPECT_EQ(t.Q_Nota_Entrada.RecNo(), 3);
        EXPECT_EQ(Marcas(t), (QStringList{"0", "0", "0"}));
        EXPECT_EQ(Le(Arquivo("2026-01", kChave7101)), kXml7101);
        EXPECT_EQ(Le(Arquivo("2026-02", kChave7112)), QByteArray("<nfeProc>7112</nfeProc>"));
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("fora")))) << "nothing outside the base folder";
        EXPECT_EQ(QDir(base + QStringLiteral("/11444777000161")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"2026-01", "2026-02"}));

        // A file already there stays as it is.
        QFile existente(Arquivo("2026-01", kChave7101));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly | QIODevice::Truncate));
        existente.write("editado");
        existente.close();
        // Only the two good ones this time: the box is the success text alone.
        t.b_SelecionarTodos->Click();
        ASSERT_TRUE(t.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7102.0)));
        t.Q_Nota_Entrada.Edit();
        t.Q_Nota_Entrada.FieldByName(QStringLiteral("CHECK")).AsInteger(0);
        t.Q_Nota_Entrada.Post();
        dialogs.Expect(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        dialogs.Expect(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!"));
        t.B_Grava->Click();
        EXPECT_EQ(t.UltimaExportacao.gravados, 0);
        EXPECT_EQ(Le(Arquivo("2026-01", kChave7101)), QByteArray("editado"));
    });
}

// Without a base folder (another company, or "<Todas>") the export only says so; a "No"
// to the question writes nothing either and keeps the checks.
TEST_F(ExportarXmlEmbutido, WithoutAFolderOrAConfirmationNothingIsWritten)
{
    Abre([&](TF_Nota_Entrada_ExportarXml& t) {
        Periodo(t);
        t.b_SelecionarTodos->Click();
        dialogs.Expect(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mrNo);
        t.B_Grava->Click();
        EXPECT_EQ(Marcas(t), (QStringList{"1", "1", "1"}));
        for (int empresa : {0, 2}) {
            SCOPED_TRACE(empresa);
            t.Combo_Empresa->KeyValue(Variant(empresa));
            t.Combo_EmpresaCloseUp(t.Combo_Empresa);
            EXPECT_TRUE(t.lbCaminho->Caption().isEmpty());
            EXPECT_EQ(t.Q_Nota_Entrada.RecordCount(), empresa == 0 ? 4 : 1) << "every company's invoices, or the second's";
            t.b_SelecionarTodos->Click();
            dialogs.Expect(QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."));
            t.B_Grava->Click();
        }
    });
    EXPECT_FALSE(QDir(base).exists());
}

// A month folder that cannot be made stops the export with its error; what was written
// before stays, and the screen is back on the row it started on.
TEST_F(ExportarXmlEmbutido, AFolderThatCannotBeMadeStopsTheExportAndKeepsWhatWasWritten)
{
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/11444777000161")));
    QFile bloqueio(base + QStringLiteral("/11444777000161/2026-02"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Abre([&](TF_Nota_Entrada_ExportarXml& t) {
        Periodo(t);
        t.b_SelecionarTodos->Click();
        t.Q_Nota_Entrada.RecNo(2);
        dialogs.Expect(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        try {
            t.B_Grava->Click();
            ADD_FAILURE() << "the export went on";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("2026-02"))) << e.Message().toStdString();
        }
        EXPECT_EQ(t.Q_Nota_Entrada.RecNo(), 2);
        EXPECT_EQ(Le(Arquivo("2026-01", kChave7101)), kXml7101) << "written before the failure";
    });
}

// The hidden manifestation mark is set only for a confirmed operation; the last event's name
// is shown whatever it is.
TEST_F(ExportarXmlEmbutido, OnlyAConfirmedOperationIsMarked)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) "
                                "VALUES (9712, '%1', SYSDATE, '2', 'NORVA')")
                     .arg(kChave7112));
    Abre([&](TF_Nota_Entrada_ExportarXml& t) {
        Periodo(t);
        ASSERT_TRUE(t.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7112.0)));
        EXPECT_EQ(t.Q_Nota_Entrada.FieldByName(QStringLiteral("MDE")).AsString(), QString());
        EXPECT_EQ(t.Q_Nota_Entrada.FieldByName(QStringLiteral("ULTIMO_EVENTO")).AsString(), QStringLiteral("Ciência da Operação"));
        ASSERT_TRUE(t.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0)));
        EXPECT_EQ(t.Q_Nota_Entrada.FieldByName(QStringLiteral("MDE")).AsString(), QStringLiteral("Sim/Confirmado"));
    });
}

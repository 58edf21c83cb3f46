// The continued-sheet forms (company 6, Ambreth, AmbrethCP, Torvisca) on the scripted
// database: golden pages, the sheets of long invoices, the ports, the series check, the
// fiscal price list, the export block and the marking.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/print/PortService.h"
#include "tests/printing/NotaSaidaTeste.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <set>

namespace {

class NotaSaidaContinuada : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        const QString ini = pasta.filePath(QStringLiteral("portas.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Portas]\nLPT1=file:/tmp/nf-lpt1.prn\nLPT2=file:/tmp/nf-lpt2.prn\nLPT3=file:/tmp/nf-lpt3.prn\n");
        f.close();
        TPortService::Instance().SetConfigFile(ini);
        Notas = {NotaTeste{1, 100}};
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9), ItemProduto(77, "ALCATRA", 0, 100, 30),
                    ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5), ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0}, {QStringLiteral("100-2"), EncodeDate(2027, 2, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
        db->OnDataSet(QStringLiteral("Q_EmpresaNotaFocada")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat)}, {{Notas.empty() ? 1.0 : Notas[0].empresa}});
        });
        db->OnDataSet(QStringLiteral("Q_EmpresasSelecao")).Do([this](const ExecutedStatement&) {
            std::set<double> e;
            for (const NotaTeste& n : Notas) e.insert(n.empresa);
            ScriptRows rows;
            for (double x : e) rows.push_back({x});
            return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat)}, rows);
        });
        db->OnDataSet(QStringLiteral("Q_PortaFaturamento")).Do([this](const ExecutedStatement& st) {
            ScriptRows rows;
            const auto it = Portas.find(st.Param(QStringLiteral("tipo_faturamento")).ToInt());
            if (it != Portas.end()) rows.push_back({it->second});
            return ScriptAnswer::MakeRows({Col("PORTA_IMPRESSORA", ftString, 30)}, rows);
        });
        db->OnDataSet(QStringLiteral("Q_SerieEmpresa")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CONTROLA_NUMERACAO_NOTA", ftFloat), Col("SERIE", ftString, 3)}, {{Controla, Serie}});
        });
        db->OnDataSet(QStringLiteral("Q_MarcaNotaImpressa")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_ObservacaoCorpoPedido")).Returns({Col("OBSERVACAO", ftString, 140)}, {{QStringLiteral("PEDIDO URGENTE")}});
        db->OnDataSet(QStringLiteral("Q_VencimentosNota"))
            .Returns({Col("DATA_VENCIMENTO", ftDateTime), Col("NUM", ftFloat)}, {{EncodeDate(2027, 1, 15), 1.0}});
        db->OnDataSet(QStringLiteral("Q_ContratoNota")).Returns({Col("NUMERO_CONTRATO", ftString, 20)}, {{QStringLiteral("CT-2026/15")}});
        db->OnDataSet(QStringLiteral("Q_ObservacaoExportacao")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("OBSERVACAO", ftString, 4000)}, {{ObservacaoExportacao}});
        });
        db->OnDataSet(QStringLiteral("Q_CotacaoNota"))
            .Returns({Col("DESC_COTACAO", ftString, 40), Col("VALOR_COTACAO", ftFloat)}, {{QStringLiteral("COTACAO DOLAR R$"), 5.4321}});
        db->OnDataSet(QStringLiteral("Q_VerificaReducao"))
            .Returns({Col("ALIQUOTA", ftFloat), Col("REDUCAO", ftFloat)}, {{12.0, 10.0}});
        db->OnContaining(QStringLiteral("SYSDATE \"Data\" FROM DUAL"))
            .Returns({Col("Data", ftDateTime)}, {{EncodeDate(2026, 12, 16) + EncodeTime(14, 5, 9, 0).value}});
    }
    void TearDown() override
    {
        TPortService::Instance().SetConfigFile(QString());
        NotaSaidaTeste::TearDown();
    }

    void Exportacao(NotaTeste& n)
    {
        n.campos["UF_CLIENTE"] = Variant(Null);
        n.campos["TIPO_PESSOA"] = "E";
        n.campos["CGC_CLIENTE"] = Variant(Null);
        n.campos["NOME_CLIENTE"] = "205 - MEAT IMPORTS LLC";
    }
    void Linhas(double seq, int n)
    {
        Itens[seq].clear();
        for (int k = 0; k < n; ++k) Itens[seq].push_back(ItemProduto(k + 1, "PRODUTO", 1, 10, 10));
    }
    // The marking statements that ran, with their state.
    std::vector<const ExecutedStatement*> Marcas() const { return Atualizacoes("Q_MarcaNotaImpressa"); }
    int MarcasGravadas() const
    {
        int n = 0;
        for (const ExecutedStatement* s : Marcas()) n += s->Committed();
        return n;
    }
    bool Contem(const QStringList& pagina, const QString& texto) const
    {
        for (const QString& l : pagina)
            if (l.contains(texto)) return true;
        return false;
    }

    QTemporaryDir pasta;
    std::map<int, QString> Portas = {{3, QStringLiteral("LPT1")}, {4, QStringLiteral("LPT2")}, {5, QStringLiteral("LPT3")}};
    double Controla = 1;
    Variant Serie = QStringLiteral("2");
    QString ObservacaoExportacao = QStringLiteral("EMBARQUE PORTO DE SANTOS");
};

struct FormaContinuada {
    const char* nome;
    void (*rotina)(TF_Nota_Faturada*&);
    double empresa;
    bool dialogo;
    bool preview;
};

const FormaContinuada kFormas[] = {{"empresa6", &ImpressaoNotaSaidaAmbreth, 6, true, false},
                                   {"ambreth", &ImpressaoNotaSaidaAmbreth, 1, false, false},
                                   {"ambrethcp", &ImpressaoNotaSaidaAmbrethCP, 1, false, false},
                                   {"torvisca", &ImpressaoNotaSaidaTorvisca, 1, false, true}};

} // namespace

// ---------------------------------------------------------------- golden pages

TEST_F(NotaSaidaContinuada, GoldenPagesOfTheFourFormsDomesticOnOneSheet)
{
    for (const FormaContinuada& f : kFormas) {
        SCOPED_TRACE(f.nome);
        Notas[0].empresa = f.empresa;
        if (f.dialogo) dialogs.ExpectPrint(true);
        if (f.empresa == 6)
            EXPECT_THROW(Imprime(f.rotina), EAbort); // the Ambreth edition ends once company 6 printed
        else
            Imprime(f.rotina);
        ASSERT_EQ(Trabalho(-1).paginas.size(), 1u);
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_nacional"), Pagina());
    }
}

TEST_F(NotaSaidaContinuada, GoldenPagesOfTheFourFormsForAnExportClientOnTwoSheets)
{
    ObservacaoExportacao = QString(100, QLatin1Char('E')) + QString(100, QLatin1Char('F'));
    for (const FormaContinuada& f : kFormas) {
        SCOPED_TRACE(f.nome);
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), f.empresa}};
        Exportacao(Notas[0]);
        Linhas(1, 21); // more than any first sheet holds
        if (f.dialogo) dialogs.ExpectPrint(true);
        if (f.empresa == 6)
            EXPECT_THROW(Imprime(f.rotina), EAbort);
        else
            Imprime(f.rotina);
        ASSERT_EQ(Trabalho(-1).paginas.size(), 2u);
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_exportacao_1"), Pagina(1));
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_exportacao_2"), Pagina(2));
    }
}

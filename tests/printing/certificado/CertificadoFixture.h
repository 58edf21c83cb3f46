#pragma once
// The certificate form on the embedded stand-in with the demo invoice (outgoing invoice
// 5000, number 1500, of the demo company; its items of NORVA_MAT.ITEM_NOTA_SERVICO
// replaced by each test), printing to a recording printer.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "support/PaginaOuro.h"
#include "tests/edoc/EdocStandInFixture.h"
#include <gtest/gtest.h>
#include <memory>

const QString kPastaOuro = QStringLiteral("tests/printing/certificado/golden");
const QString kMsgCertificado = QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!");
const QString kMsgGuia = QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!");
const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");

class CertificadoEmbutido : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        qputenv("NF_CERTIFICADO_FIRMA", "FRIGOVALE ALIMENTOS");
        qputenv("NF_CERTIFICADO_SIF", "2245");
        qputenv("NF_CERTIFICADO_FIRMA_HELVARDE", "HELVARDE CARNES");
        qputenv("NF_CERTIFICADO_SIF_HELVARDE", "3310");
        qputenv("NF_CERTIFICADO_SIF_ORQUEDO", "4471");
        qputenv("NF_CERTIFICADO_FIRMA_MEROVIN", "MEROVIN");
        qputenv("NF_CERTIFICADO_FIRMA_ULMATRA", "ULMATRA");
        Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ESPECIE_VOLUME = 'CAIXA'"));
    }
    void TearDown() override
    {
        for (const char* n : {"NF_CERTIFICADO_FIRMA", "NF_CERTIFICADO_SIF", "NF_CERTIFICADO_FIRMA_HELVARDE", "NF_CERTIFICADO_SIF_HELVARDE",
                              "NF_CERTIFICADO_SIF_ORQUEDO", "NF_CERTIFICADO_FIRMA_MEROVIN", "NF_CERTIFICADO_FIRMA_ULMATRA"})
            qunsetenv(n);
        EdocStandInTest::TearDown();
    }

    // The form of the demo invoice, shown, its seal and transport typed, printing to the
    // recording printer.
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> Form()
    {
        auto f = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
        f->NotaEmImpressao = TNotaCertificadoCarga{Variant(1), 5000, 1500, QStringLiteral("RIBEIRAO PRETO - SP"),
                                                   QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA")};
        f->FormShow(f.get());
        f->RDprint1.SetSaida(gravador);
        f->AdrockDateTimeEdit3->Time(EncodeTime(14, 30, 0, 0));
        f->edNumeroLacre->Text(QStringLiteral("LAC-7781"));
        f->edMeioTransporte->Text(QStringLiteral("CAMINHAO BAU"));
        return f;
    }
    // `n` items of the demo invoice named "PRODUTO 01"... (without a product, unless one
    // is given: their unit is then their nature), weighing 10 + i kg, i boxes each.
    static void Itens(int n, double nota = 5000, int primeiro = 1, int produto = 0)
    {
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
        for (int i = primeiro; i < primeiro + n; ++i)
            Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
                                   " QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (%1, %2, 'PRODUTO %3', %4, %5, 'CX', %6)")
                        .arg(nota * 100 + i)
                        .arg(nota)
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(i)
                        .arg(10 + i)
                        .arg(produto ? QString::number(produto) : QStringLiteral("NULL")));
    }
    static void Configura(const char* coluna, const QString& valor)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET %1 = :V").arg(QLatin1String(coluna)));
        q.ParamByName(QStringLiteral("V")).AsString(valor);
        q.ExecSQL();
    }
    // The text placed at that place of a page of the last printed job ("" when none).
    QString Em(int pagina, int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    void Ouro(const QString& nome, int pagina) const { ComparaPaginaComOuro(kPastaOuro, nome, gravador->PaginaComoTexto(pagina)); }

    // `n` items of product 10310, whose edibility is `comestivel` (null for a negative).
    static void Produtos(int n, int comestivel = 1)
    {
        Itens(n, 5000, 1, 10310);
        // Without a certificate description each line shows its item's.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = NULL, COMESTIVEL = %1 WHERE CODIGO_PRODUTO = '10310'")
                    .arg(comestivel < 0 ? QStringLiteral("NULL") : QString::number(comestivel)));
    }
    // Prints the configured document of that type with these remarks.
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> Imprime(int tipo, const QString& nome, const QString& obs = QString())
    {
        Configura(tipo == 0 ? "IMPRIME_GUIA_TRANSITO" : "IMPRIME_CERTIFICADO_INSPECAO", nome);
        gravador = std::make_shared<TRDGravador>();
        auto f = Form();
        f->Memo1->Lines().Text(obs);
        f->rgTipoDocumento->ItemIndex(tipo);
        f->B_Imprime->Click();
        return f;
    }
    TFonte FonteEm(int pagina, int linha, int coluna) const
    {
        TFonte r;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.fonte;
        return r;
    }
    static QString Peso(double v) { return QStringLiteral("%1").arg(FormatFloat(QStringLiteral(",0.000"), v), 15); }
    static QString Qtd(double v) { return QStringLiteral("%1").arg(FormatFloat(QStringLiteral(",0.00"), v), 10); }
    // The weight of items `de` to `ate` (10 + i kg each) and their quantity (i each).
    static double PesoItens(int de, int ate) { double s = 0; for (int i = de; i <= ate; ++i) s += 10 + i; return s; }
    static double QtdItens(int de, int ate) { double s = 0; for (int i = de; i <= ate; ++i) s += i; return s; }

    ScopedClock relogio{std::make_shared<FakeClock>(TDateTime(EncodeDate(2026, 3, 16).value + 10.5 / 24))};
    std::shared_ptr<TRDGravador> gravador = std::make_shared<TRDGravador>();
    DialogScript dialogs;
};

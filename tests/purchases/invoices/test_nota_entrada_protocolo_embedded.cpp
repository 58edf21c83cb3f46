// The payment protocol of a closed demo invoice, printed from the detail window's button on the
// embedded demo database: one protocol per payable title, three to a page with the third
// uncut, the payee's seller and bank only when it has them, a title listed for the invoice
// printing the invoice it names itself.
#include "framework/dialogs/U_Preview.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "platform/report/PPReport.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

struct Protocolo {
    QString texto;   // the texts of the protocol's band
    bool corte;      // the dashed cutting line printed
};

class ProtocoloPagamento : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (9341, 'BANCO ITAU')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (9301, 'DP', 'DUPLICATA')"));
        // The payee of one title: another supplier with its seller and bank.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, CIDADE, NOME_VENDEDOR, CODIGO_BANCO, "
                                    "CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE) "
                                    "VALUES (9501, 'FAVORECIDO LTDA', '11222333000181', 'SP', 'CAMPINAS', 'JOAO VENDAS', 9341, '1234', '5', '98765', '0')"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET CODIGO_BANCO = 0, NOME_VENDEDOR = NULL, ENDERECO = 'RUA A', NUMERO = '10', "
                                    "CEP = '87000-000', BAIRRO = 'CENTRO', CIDADE = 'MARINGA' WHERE CODIGO_FORNECEDOR = 502"));
        f->Show();
    }
    void Titulo(int chave, int nota, const char* vencimento, double valor, const char* origem, const QString& favorecido = QStringLiteral("NULL"))
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, "
                                    "SITUACAO, CODIGO_FORNECEDOR, CODIGO_FAVORECIDO, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, "
                                    "DATA_EMISSAO, CODIGO_EMPRESA_LOCAL) VALUES (%1, 1, '%1', %2, TO_DATE('%3', 'YYYY-MM-DD'), 'A', 502, %4, %5, '%6', 9301, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 1)")
                         .arg(chave)
                         .arg(valor)
                         .arg(QLatin1String(vencimento), favorecido)
                         .arg(nota)
                         .arg(QLatin1String(origem)));
    }
    // The invoice opened from the browser, the protocol's button clicked; each printed page's protocols.
    std::vector<std::vector<Protocolo>> Imprime(double chave, bool previa = true)
    {
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocalizaClick(f->btnLocaliza);
        EXPECT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(chave), {}));
        std::vector<std::vector<Protocolo>> paginas;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<Janela&>(tela);
            EXPECT_TRUE(d.btnProtocolo->Enabled()) << "a closed invoice";
            EXPECT_TRUE(d.Protocolo1->Enabled());
            if (previa) modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
                TRpReport& rel = *static_cast<TF_Preview&>(t).ppViewer1->Report();
                rel.Prepare();
                for (int i = 0; i < rel.PageCount(); ++i) {
                    const TRpPage& p = rel.Pages()[size_t(i)];
                    // Protocols by their place on the page: the band's height apart.
                    std::vector<Protocolo> protocolos(3);
                    int usados = 0;
                    for (const TRpItem& it : p.Items) {
                        const int n = std::clamp(int((it.r.top() - 6.35) / 94.742), 0, 2);
                        usados = std::max(usados, n + 1);
                        if (it.kind == TRpItem::Text) protocolos[size_t(n)].texto += it.text + QLatin1Char('|');
                        if (it.kind == TRpItem::Line && it.penStyle == Qt::DashLine) protocolos[size_t(n)].corte = true;
                    }
                    protocolos.resize(size_t(usados));
                    paginas.push_back(protocolos);
                }
                if (rel.PageCount() > 0) EXPECT_TRUE(SalvaTela(rel.PageImage(1), QStringLiteral("nota_entrada_protocolo_pagamento.png")));
                return mrCancel;
            });
            d.btnProtocolo->Click();
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        f->B_AlteraClick(f->B_Altera);
        return paginas;
    }
};

} // namespace

TEST_F(ProtocoloPagamento, FourTitlesPrintThreeAndOneTheThirdUncutThePayeesBankOnlyWhenItHasOne)
{
    Titulo(9401, 7106, "2027-01-10", 100, "M");
    Titulo(9402, 7106, "2027-01-20", 200, "M", QStringLiteral("9501"));
    Titulo(9403, 7106, "2027-01-30", 300, "M");
    Titulo(9405, 7106, "2027-01-05", 999, "A");  // generated by the system: no protocol
    // Listed for this invoice but naming another: it prints that invoice's data.
    Titulo(9404, 7101, "2027-02-10", 400, "M");
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR, SEQUENCIAL_NOTA_ENTRADA) VALUES (9404, 400, 7106)"));
    const auto paginas = Imprime(7106);
    ASSERT_EQ(paginas.size(), 2u);
    ASSERT_EQ(paginas[0].size(), 3u);
    ASSERT_EQ(paginas[1].size(), 1u);
    EXPECT_TRUE(paginas[0][0].corte);
    EXPECT_TRUE(paginas[0][1].corte);
    EXPECT_FALSE(paginas[0][2].corte) << "the third protocol of a page is not cut";
    EXPECT_TRUE(paginas[1][0].corte);
    // Ordered by due date; the system's title is left out.
    const QString& primeiro = paginas[0][0].texto;
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|9401|"))) << primeiro.toStdString();
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Protocolo de Pagamento|")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|DP|")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|100,00|")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|502 - ")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|RUA A, 10|")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|CEP 87000-000 - CENTRO - MARINGA - ")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("|Recepção|Conferência|Autorização|")));
    for (const auto& p : paginas)
        for (const auto& pr : p) EXPECT_FALSE(pr.texto.contains(QStringLiteral("999,00"))) << pr.texto.toStdString();
    // No seller and no bank: neither the line nor the region.
    EXPECT_FALSE(primeiro.contains(QStringLiteral("Vendedor:")));
    EXPECT_FALSE(primeiro.contains(QStringLiteral("Agência:")));
    // Paid to another payee: the title's supplier above, the payee's seller and bank below.
    const QString& segundo = paginas[0][1].texto;
    EXPECT_TRUE(segundo.contains(QStringLiteral("|502 - "))) << segundo.toStdString();
    EXPECT_TRUE(segundo.contains(QStringLiteral("Vendedor:|JOAO VENDAS|")));
    EXPECT_TRUE(segundo.contains(QStringLiteral("Banco:|9341 - BANCO ITAU|")));
    EXPECT_TRUE(segundo.contains(QStringLiteral("|1234|")));
    EXPECT_TRUE(segundo.contains(QStringLiteral("|98765|")));
    // The listed title names invoice 7101 (number 4101) and its value.
    const QString& quarto = paginas[1][0].texto;
    EXPECT_TRUE(quarto.contains(QStringLiteral("|9404|"))) << quarto.toStdString();
    EXPECT_TRUE(quarto.contains(QStringLiteral("|4101|")));
    EXPECT_TRUE(quarto.contains(QStringLiteral("|1.250,00|")));
}

TEST_F(ProtocoloPagamento, AnInvoiceWithoutTitlesOfItsOwnWarnsAndPrintsNothing)
{
    Titulo(9406, 7106, "2027-01-05", 50, "A");
    dialogs.Expect(QStringLiteral("Não existe Protocolo a ser impresso!"));
    const auto paginas = Imprime(7106, false);
    EXPECT_TRUE(paginas.empty());
}

TEST(NotaEntradaProtocoloEmbutido, TheProtocolAndTheEDocumentParametersPrepare)
{
    DemoEmbutido demo;
    for (const QString& sql : {NotaEntradaDetalheSQL::Protocolo(), NotaEntradaDetalheSQL::ParametrosEDoc(), NotaEntradaDetalheSQL::EnviaAnalise(),
                              NotaEntradaDetalheSQL::DesfazEnvioAnalise(), NotaEntradaDetalheSQL::DivergenciaTratada(),
                              NotaEntradaDetalheSQL::ValidarNota()})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QStringLiteral("; ")).toStdString(), "") << sql.left(90).toStdString();
}

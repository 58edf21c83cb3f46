#pragma once
// The loose-invoice tests' fixture on the embedded stand-in: the demo customer with an
// address, a SIF, an ICMS rule with its remark, loose invoices keyed by hand (ORIGEM 'M')
// with items, titles and a tax line, selected under key 0 and printed through the
// editions' export names on a recording printer.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "shell/editions/EditionRegistry.h"
#include "support/BancoEmbutido.h"
#include "tests/printing/EdicaoGravadaTeste.h"
#include <gtest/gtest.h>
#include <vector>
#include <sqlite3.h>

namespace {

class AvulsaEmbutida : public DemoStandInTest, protected EdicaoGravadaTeste {
protected:
    void SetUp() override
    {
        DemoStandInTest::SetUp();
        rd.SetupHook = [](TRDprint&) { return true; };
        executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ENDERECO = 'AVENIDA PRESIDENTE VARGAS', NUMERO = '2100', BAIRRO = 'JARDIM CALIFORNIA', "
                               "CIDADE = 'RIBEIRAO PRETO', UF = 'SP', CEP = '14026-000', RG_INSCRICAO = '110111222113', FONE = '(16) 3600-1000', "
                               "CPF_CNPJ = '33666999000127' WHERE ID_ENTIDADE = 101"));
        executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC = '33666999000127' WHERE CODIGO_CLIENTE = 101"));
        executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1"));
        // The products' ICMS group with this fixture's own rate and remark instead of the demo's.
        executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_GRUPO_ICMS"));
        executa(QStringLiteral("DELETE FROM NORVA_VEN.GRUPO_ICMS"));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO) VALUES (1, 1, 'CARNES')"));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
                               "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO) VALUES (1, 1, 'SE', '000', 12, 'ICMS RECOLHIDO CONFORME O REGULAMENTO')"));
        executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 1"));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    }

    // Rural property 55 in Barretos, its address with a quote, as the loose-invoice
    // screen lets the user choose it.
    void PropriedadeBarretos()
    {
        executa(QStringLiteral("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, DESCRICAO, UF, ID_CIDADE) VALUES (3505500, 'BARRETOS', 'SP', 77)"));
        executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('14780-000', 'ESTRADA', 77)"));
        executa(QStringLiteral("INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, NUMERO, CEP, INSCRICAO_PRODUTOR) "
                               "VALUES (55, 'ESTRADA D''AGUA', 'KM 4', '14780-000', 'P-123')"));
    }

    // Loose invoice `seq` numbered `nota` of company `empresa`, with `itens` items of 10 kg
    // (the first with a long description), `titulos` titles "OLD-1"... and its tax line.
    void Avulsa(double seq, double nota, int itens, int titulos = 2, double frete = 0, const QString& corpo = QString(),
                double empresa = 1, const QString& situacao = QStringLiteral("G"))
    {
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                               "DATA_EMISSAO, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, "
                               "FRETE, DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, PLACA_VEICULO, "
                               "OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (%1, %2, '1', %3, 101, TO_DATE('2026-12-10', 'YYYY-MM-DD'), "
                               "TO_DATE('2026-12-11', 'YYYY-MM-DD'), '%4', 'M', 1, %5, %6, 'C', %7, 0, %8, 'CAIXAS', 105, 100, 'ABC1D23', %9, "
                               "'PEDIDO DO CLIENTE 778')")
                    .arg(seq)
                    .arg(nota)
                    .arg(empresa)
                    .arg(situacao)
                    .arg(itens * 250.0)
                    .arg(itens * 250.0 + frete)
                    .arg(frete)
                    .arg(itens)
                    .arg(corpo.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + corpo + QLatin1Char('\'')));
        for (int k = 1; k <= itens; ++k)
            executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
                                   "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, "
                                   "CODIGO_SITUACAO_TRIBUTARIA) VALUES (%1, %2, 10010, '%3', 'KG', 1, 10, 25, 250, 12, '000')")
                        .arg(seq * 100 + k)
                        .arg(seq)
                        .arg(k == 1 && itens < 19 ? QString(120, QLatin1Char('P')) : QStringLiteral("PICANHA BOVINA RESFRIADA")));
        for (int t = 1; t <= titulos; ++t)
            Titulo(seq, t, t == 3 ? QStringLiteral("SEMTRACO") : QStringLiteral("%1-%2").arg(nota).arg(t), 100 * t);
        executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                               "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (%1, 1, 1, 5101, %2, 12, %3, "
                               "'ICMS NORMAL')")
                    .arg(seq)
                    .arg(itens * 250.0)
                    .arg(itens * 30.0));
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(seq));
    }

    // One loose invoice of one item and one title for each company, numbered on from `seq`
    // (each numbered seq - 5000); their keys.
    std::vector<double> UmaAvulsaPorEmpresa(double& seq, const std::vector<double>& empresas)
    {
        std::vector<double> notas;
        for (double empresa : empresas) {
            ++seq;
            Avulsa(seq, seq - 5000, 1, 1, 0, QString(), empresa);
            notas.push_back(seq);
        }
        return notas;
    }
    // Title `t` of invoice `seq` (row seq * 10 + t), numbered `numero`, of `valor`, due on
    // the (10 + t)th of January 2027.
    void Titulo(double seq, int t, const QString& numero, double valor)
    {
        const double titulo = seq * 10 + t;
        executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                               "VALOR, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO) VALUES (%1, 1, 101, '%2', %3, TO_DATE('2027-01-%4', 'YYYY-MM-DD'), 11)")
                    .arg(titulo)
                    .arg(numero)
                    .arg(valor)
                    .arg(10 + t));
        executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2)")
                    .arg(titulo)
                    .arg(seq));
    }

    void Imprime(const char* exportacao)
    {
        EditionRegistry::Call<EditionKind::OwnerPrinter>(QString::fromLatin1(exportacao), static_cast<TComponent*>(&contexto), &rd);
    }
    static QString Um(const QString& sql) { return SqlTeste::Texto(sql); }
    QString Situacao(double seq) const
    {
        return Um(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
    }
    QStringList Titulos(double seq) const
    {
        return SqlTeste::Valores(QStringLiteral("SELECT T.NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                                               "WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = %1 "
                                               "ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
                                    .arg(seq));
    }
    // Invoice `seq` back to not printed with its own number `nota` and its titles "nota-1"...,
    // and the company's sequence at 1500: a fresh start for the next form of a test's table.
    void Desmarca(double seq, double nota)
    {
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2").arg(nota).arg(seq));
        executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '%1-' || TO_CHAR(SEQUENCIAL_TITULO_RECEBER - %2) "
                               "WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER "
                               "WHERE SEQUENCIAL_NOTA_SAIDA = %3)")
                    .arg(nota)
                    .arg(seq * 10)
                    .arg(seq));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1500 WHERE CODIGO_EMPRESA = 1"));
    }
    static double Sequencia()
    {
        return SqlTeste::Valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")).ToDouble();
    }
    void ComparaComOuro(const QString& nome, int pagina = 1) const
    {
        EdicaoGravadaTeste::ComparaComOuro(QStringLiteral("tests/printing/loose/golden"), nome, pagina);
    }

    DialogScript dialogs;
};

} // namespace

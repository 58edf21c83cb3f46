#pragma once
// The purchase-invoice browser on the embedded demo database, as the browser's and the detail
// window's tests start it: a fresh demo database with the currency a new invoice takes, the
// dialog and modal scripts, and the browser kept in its global instance.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The rows of a data set, each its fields `campos` joined by '|'; numbers in their shortest
// form, or as `formato` and `casas` of QString::number give them.
inline QStringList LinhasDe(TDataSet& t, std::initializer_list<const char*> campos, char formato = 'g', int casas = 12)
{
    QStringList l;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList c;
        for (const char* n : campos) {
            const TField& f = t.FieldByName(QString::fromLatin1(n));
            c << (f.DataType() == ftFloat && !f.IsNull() ? QString::number(f.AsFloat(), formato, casas) : f.AsString());
        }
        l << c.join(QLatin1Char('|'));
    }
    return l;
}

class NotaEntradaDemo : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Nota_Entrada_Novo> f;

    void SetUp() override
    {
        f = std::make_unique<TF_Nota_Entrada_Novo>(nullptr);
        F_Nota_Entrada_Novo = f.get();
    }
    void TearDown() override
    {
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // Invoice 7101 of supplier 501 (company 1) with item 99811 of material 99801, kept in
    // warehouse 1; an untaxed ICMS CST, IPI 003 and PIS/COFINS 70, an entry CFOP with its
    // DIEF operations, and the PIS/COFINS credit base and type the CFOP allows.
    void NotaComItemParafuso()
    {
        SqlTeste::SemCodigosFiscaisDoDemo();
        for (const char* s : {
                 "UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                 // The codes below as this suite defines them, whatever the demo holds of them.
                 "DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA IN ('090', '020', '010')",
                 "DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI IN ('003', '000')",
                 "DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = '70'",
                 "DELETE FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 2102",
                 "DELETE FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS WHERE CODIGO_CREDITO = 1",
                 "DELETE FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS WHERE CODIGO_CREDITO = 1",
                 "DELETE FROM NORVA_FIS.BASE_CREDITO_CFOP WHERE CODIGO_NATUREZA_OPERACAO = 2102",
                 "DELETE FROM NORVA_FIS.TIPO_CREDITO_CFOP WHERE CODIGO_NATUREZA_OPERACAO = 2102",
                 "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO, "
                 "UNIDADE_ESTOQUE) VALUES (99801, 'PARAFUSO', 'PARAFUSO', 'KG', 'M', 1, 'D', 'KG')",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, OBRIGATORIO_ORDEM_COMPRA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (99801, 'CX', 12)",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                 "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (3, 1, 'ALMOXARIFADO DESATIVADO')",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 3, '0')",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('090', 'OUTRAS', 3, 0, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('020', 'REDUCAO', 1, 0, 1, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('010', 'COM ST', 1, 0, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) "
                 "VALUES ('003', 'ENTRADA NAO TRIBUTADA', 'E', 3)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) "
                 "VALUES ('000', 'ENTRADA TRIBUTADA', 'E', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, "
                 "CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'SEM CREDITO', 'E', 3)",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, TIPO_NATUREZA, OPERACAO_ST_DIEF, "
                 "OPERACAO_ST_DIEF_SEM) VALUES (2102, 'COMPRA FORA DO ESTADO', 'E', 'FE', 'C1', 'S1')",
                 // The demo's purchase within the state takes its DIEF operations.
                 "UPDATE NORVA_MAT.NATUREZA_OPERACAO SET OPERACAO_ST_DIEF = 'C2', OPERACAO_ST_DIEF_SEM = 'S2' WHERE CODIGO_NATUREZA_OPERACAO = 1102",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'AQUISICAO DE BENS PARA REVENDA')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (2102, 1)",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'ALIQUOTA BASICA')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (2102, 1)",
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, "
                 "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, "
                 "CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, UTILIZACAO) "
                 "VALUES (99811, 7101, 99801, 1, 10, 10, 100, 1000, 1000, 'KG', 'KG', 2102, '090', '003', '70', '70', 1, 1, 'C')"})
            demo.Executa(QString::fromUtf8(s));
    }
    TField& Nota(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    QString Um(const QString& sql) { return demo.Valores(sql).join(QLatin1Char(',')); }
public:
    // A value typed into a data edit: entered, its field written, left (the shared routines of
    // the item window key through it too).
    static void Digita(TDBEdit* e, const Variant& v)
    {
        if (e->OnEnter) e->OnEnter(e);
        e->Field()->Value(v);
        if (e->OnExit) e->OnExit(e);
    }

protected:
    // The detail window opened from the browser on invoice `nota` (closing the window reopens
    // the browser's list, so the invoice is found again each time), `passos` run in it and
    // whatever the header's steps touched on opening left unsaved.
    void AbreNota(double nota, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nota), {}));
        NaNotaAtual(passos);
    }
    // The detail window opened from the browser on its current invoice, `passos` run in it and
    // the window left unsaved.
    void NaNotaAtual(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // Category `codigo`, active and in the fiscal books, with only the given switches on.
    void CategoriaEntrada(int codigo, const QString& colunas = {}, const QString& valores = {})
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, "
                                    "UTILIZA_PERMISSAO_USUARIO, LIVRO_FISCAL%1) VALUES (%2, 'CATEGORIA %2', 1, 0, 1%3)")
                         .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                         .arg(codigo)
                         .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // Every situation box checked, the browser's list searched again and invoice `chave` found in it.
    void ListaTodasEPosiciona(double chave)
    {
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocalizaClick(f->btnLocaliza);
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(chave), {}));
    }
    // The detail window opened from the browser on invoice `chave` with every situation listed,
    // `passos` run in it; it is left without saving, its open divergences confirmed.
    void NaNotaListada(double chave, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(chave));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s)"), mrYes);
        f->B_AlteraClick(f->B_Altera);
    }
    // The browser's result pane line by line, an empty line as an empty text.
    QStringList Pane() const
    {
        QStringList l;
        for (const TRtfLine& linha : f->redtResultado->Content()) l << (linha.empty() ? QString() : linha.front().Text);
        return l;
    }
    // The colour of the pane's line `i`, -1 for an empty line.
    TColor Cor(int i) const
    {
        const TRtfLine l = f->redtResultado->Content().at(i);
        return l.empty() ? -1 : l.front().Color;
    }
    // The XML tab's row of key `chave` checked (or unchecked) as a click on its check column does.
    void Marca(const QString& chave)
    {
        TcxGridDBBandedTableView* v = f->view_ImportacaoXml;
        const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
        for (int i = 0; i < v->ViewData.RowCount(); ++i)
            if (v->ViewData.Rows(i)->Values(col).ToString() == chave) v->ToggleCheck(i, v->GetColumnByFieldName(QStringLiteral("check")));
    }
};

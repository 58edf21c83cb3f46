#pragma once
// The supplier-XML import on the embedded demo database: a supplier of the company's own
// state (INDUSTRIA DE EMBALAGENS PAMPA, CNPJ 33444555000181) whose NF-e 4.00 number 4521
// (three items, one instalment of 600.00) the company receives; its products known by the
// supplier's codes, the entry category 71's DE/PARA pairs, the fiscal situations and CFOPs
// the mapping and the save look up, and the browser kept in its global instance.
#include "tests/purchases/NotaEntradaDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "tests/support/Paths.h"
#include <QtCore/QFile>

inline const QString kChaveImportacao = QStringLiteral("35261233444555000181550010000045211123456786");

inline QString XmlImportacao()
{
    QFile f(SourcePath(QStringLiteral("tests/purchases/fixtures/nfeProc_v400_importacao.xml")));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

class ImportacaoXmlDemo : public NotaEntradaDemo {
protected:
    ScopedEdocFake sefaz;

    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        // The supplier, its products, the glove material, the category's DE/PARA pairs, the
        // fiscal situations of an ordinary purchase and the CFOPs are the demo's own.
        for (const char* s : {
                 "UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'SP'",
                 // The category's DE/PARA tables map the items unless a test puts the automatic rules in force.
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
             })
            demo.Executa(QString::fromUtf8(s));
    }
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
        NotaEntradaDemo::TearDown();
    }
    // The import form as the fetch form leaves it: created into its variable, the document
    // bound, the supplier found and shown.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Abre(const QString& xml = XmlImportacao())
    {
        auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = i;
        i->CodigoEmpresa = 1;
        i->nChaveAcesso = kChaveImportacao;
        i->nEspecie = QStringLiteral("NFE");
        i->UfEmpresa = QStringLiteral("SP");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(xml);
        i->ExecutaWS(QStringLiteral("NFE"));
        i->codigo_fornecedor = 504;
        i->FormShow(i);
        return *i;
    }
    // The entry date and category typed and left.
    static void Confirma(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, TDateTime entrada, const QString& categoria = QStringLiteral("71"))
    {
        i.edt_Data->Date(entrada);
        i.edt_CategoriaEntrada->Caption(categoria);
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
    }
    int Conta(const QString& tabela) { return demo.Valores(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt(); }
};

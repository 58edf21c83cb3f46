#pragma once
// The payable-title browser on the embedded demo database, as the detail's tests share it:
// the browser in F_Titulo_Pagar, the scripted dialogs and modal forms, and the opening of
// its list on one title as a caller does it.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <gtest/gtest.h>

class TituloPagarEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    std::unique_ptr<TF_Titulo_Pagar> f;

    void SetUp() override
    {
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        F_Titulo_Pagar = f.get();
    }
    TF_Titulo_Pagar_Detalhe& d() { return *F_Titulo_Pagar_Detalhe; }
    TField& Campo(const char* c) { return f->Q_TituloPagar.FieldByName(QLatin1String(c)); }
    QString Gravado(double chave, const QString& colunas)
    {
        return demo.Valores(QStringLiteral("SELECT %1 FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %2").arg(colunas).arg(chave))
            .value(0);
    }
    // What the detail fills before it saves.
    void Preenche(double fornecedor, double valor)
    {
        TQuery& t = f->Q_TituloPagar;
        t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(fornecedor);
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .AsString(demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = %1")
                                       .arg(fornecedor)).value(0));
        t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(QStringLiteral("DEV-1"));
        t.FieldByName(QStringLiteral("VALOR")).AsFloat(valor);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 30);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(demo.Hoje() + 30);
    }
    // Opens the browser's list on one title, as a caller does.
    void AbreTitulo(double chave)
    {
        TQuery& t = f->Q_TituloPagar;
        t.Close();
        t.ParamByName(QStringLiteral("chave")).AsFloat(chave);
        t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        t.ParamByName(QStringLiteral("Usuario")).AsString(UsuarioAtual());
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QLatin1String(p)).AsString(QStringLiteral("S"));
        t.Open();
    }
};

#pragma once
// What both e-document screens are tested alike on: the choice on the delivery-receipt
// print dialog they open, and the check of a load list's selection before undoing billing.
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <vector>
#include <gtest/gtest.h>

// The next receipt dialog ticks the receipt and the stub list as given and prints.
inline void EscolheComprovantes(ModalScript& modal, bool comprovante, bool canhotos)
{
    modal.On(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), [comprovante, canhotos](TForm& f) {
        auto& c = static_cast<TF_eDoc_Impressao_Comprovantes&>(f);
        c.cbxComprovanteEntrega->Checked(comprovante);
        c.cbxRelacaoCanhotos->Checked(canhotos);
        c.B_ImprimeClick(&c);
        return c.ModalResult();
    });
}

// The screen's check of the selection in `q`: refused with `aviso`, or passed without one.
template <class Tela>
void ConfereSelecaoFaturamento(Tela& f, TQuery& q, const char* aviso, DialogScript& dialogs)
{
    if (aviso) {
        dialogs.Expect(QString::fromUtf8(aviso));
        EXPECT_THROW(f.verificaSelecaoFaturamento(&q), EAbort);
        dialogs.VerifyAllUsed();
    } else {
        EXPECT_NO_THROW(f.verificaSelecaoFaturamento(&q));
    }
}

// The columns the freight letter's print reads behind the letter's own: the issuer's,
// taker's, subcontractor's, driver's and vehicles' texts, then the amounts.
inline void AcrescentaColunasImpressaoCartaFrete(std::vector<Col>& colunas)
{
    for (const char* c : {"EMITENTE_RAZAO_SOCIAL", "EMITENTE_CNPJ", "EMITENTE_INSCRICAO_ESTADUAL", "EMITENTE_LOGRADOURO_COMPLETO", "EMITENTE_CEP_COMPLETO",
                          "DATA_EMISSAO", "CHAVE_ACESSO", "TOMADOR_RAZAO_SOCIAL", "TOMADOR_CNPJ", "TOMADOR_LOGRADOURO_COMPLETO",
                          "SUBCONTRATADO_NOME", "SUBCONTRATADO_CPF_CNPJ", "SUBCONTRATADO_ENDERECO", "MOTORISTA_CPF", "MOTORISTA_CNH",
                          "MOTORISTA_FONE", "NUMERO_PLACA1", "MARCA_VEICULO1", "NUMERO_PLACA2", "MARCA_VEICULO2",
                          "NUMERO_PLACA3", "MARCA_VEICULO3", "NUMERO_PLACA4", "MARCA_VEICULO4", "PRODUTO_PREDOMINANTE",
                          "QUANTIDADE", "NOTA_FISCAL", "EXPEDIDOR", "RECEBEDOR", "FUNCINARIO"})
        colunas.push_back(Col(c, ftString, 60));
    for (const char* c : {"VALOR_COMBINADO", "TOTAL_SUBCONTRATACAO", "SUBCONTRATADO_ADIANTAMENTO", "VALOR_PEDAGIO", "VALOR_SEGURO",
                          "VALOR_INSS", "VALOR_SISTSENAT", "VALOR_IRRF", "OUTROS_DESCONTOS"})
        colunas.push_back(Col(c, ftFloat));
}

#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "PrintQt.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

// The check-digit example of the NF-e integration manual: state 52, April 2006,
// issuer 33.009.911/0025-06, model 55, series 12, number 780.
const char kChave[] = "52060433009911002506550120000007800267301615";
const char kCnpj[] = "33009911002506";

// Issued to a person (CPF 123.456.789-09) in series 890, and the same in series 1.
const char kChaveSerie890[] = "35260100012345678909558900000001231123456787";
const char kChaveSerie001[] = "35260100012345678909550010000001231123456788";

const QString kAbertura = S("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n");
const QString kFecho = S("Por Favor Corrija a Informação e Tente Novamente!");
} // namespace

TEST(Fiscal, MascarasDeCnpjECpf)
{
    struct Caso { const char* entrada; const char* cnpj; };
    const Caso casos[] = {
        {"33009911002506", "33.009.911/0025-06"},
        {"33.009.911/0025-06", "33.009.911/0025-06"}, // already masked: same result
        {"3009911002506", "03.009.911/0025-06"},      // 13 digits: a zero on the left
        {"012345678000195", "12.345.678/0001-95"},     // a leading zero of the number does not count
        {"123456780001951", "12.345.678/0001-95"},     // the 15th digit is dropped
        {"0", "00.000.000/0000-00"},
    };
    for (const auto& c : casos) {
        QString texto = S(c.entrada);
        EXPECT_EQ(FormataCNPJ(texto), S(c.cnpj)) << c.entrada;
        EXPECT_EQ(texto, S(c.cnpj)); // the argument receives the same text
    }
    QString cpf = S("12345678909");
    EXPECT_EQ(FormataCPF(cpf), S("123.456.789-09"));
    EXPECT_EQ(cpf, S("123.456.789-09"));
    QString curto = S("2345678909");
    EXPECT_EQ(FormataCPF(curto), S("023.456.789-09"));

    QString semDigitos = S("abc");
    EXPECT_THROW(FormataCNPJ(semDigitos), EConvertError);
    EXPECT_THROW(FormataCPF(semDigitos), EConvertError);
}

TEST(Fiscal, ChaveQueConfereDaMensagemVazia)
{
    EXPECT_EQ(ValidaChaveAcesso(S(kChave), 52, S(kCnpj), EncodeDate(2006, 4, 20), 55, 12, 780), QString());
    // Without a CNPJ only the length and the check digit are checked.
    EXPECT_EQ(ValidaChaveAcesso(S(kChave), 11, QString(), EncodeDate(2020, 1, 1), 57, 1, 1), QString());
}

TEST(Fiscal, TamanhoEDigitoVerificadorParamLogo)
{
    EXPECT_EQ(ValidaChaveAcesso(S(kChave).left(43), 11, S(kCnpj), EncodeDate(2020, 1, 1), 57, 1, 1),
              S("Chave de Acesso deve possuir 44 dígitos\n"));
    QString errada = S(kChave);
    errada[43] = QLatin1Char('4');
    EXPECT_EQ(ValidaChaveAcesso(errada, 11, S(kCnpj), EncodeDate(2020, 1, 1), 57, 1, 1),
              S("Chave de Acesso Inválida!\n"));
    QString comLetra = S(kChave);
    comLetra[10] = QLatin1Char('X');
    EXPECT_THROW(ValidaChaveAcesso(comLetra, 52, S(kCnpj), EncodeDate(2006, 4, 1), 55, 12, 780), EConvertError);
}

TEST(Fiscal, DivergenciasNaOrdemDaMensagem)
{
    // State, month and number differ.
    EXPECT_EQ(ValidaChaveAcesso(S(kChave), 35, S(kCnpj), EncodeDate(2006, 5, 2), 55, 12, 781),
              kAbertura + S("   Estado inválido\n   Mês Inválido\n   Número inválido\n") + kFecho);
    // Everything differs (with an alternative document that differs too).
    EXPECT_EQ(ValidaChaveAcesso(S(kChave), 35, S("11111111000191"), EncodeDate(2007, 5, 2), 57, 1, 1,
                                S("22222222000191")),
              kAbertura +
                  S("   Estado inválido\n   Mês Inválido\n   Ano Inválido\n   CNPJ/CPF inválido\n"
                    "   Modelo inválido\n   Série inválida\n   Número inválido\n") +
                  kFecho);
}

TEST(Fiscal, ComparacaoDoEmitente)
{
    const TDateTime jan2026 = EncodeDate(2026, 1, 10);
    const QString cnpjEmpresa = S("11222333000181");
    // Without an alternative document the issuer is not compared.
    EXPECT_EQ(ValidaChaveAcesso(S(kChaveSerie001), 35, cnpjEmpresa, jan2026, 55, 1, 123), QString());
    // The alternative document (the person's CPF) agrees.
    EXPECT_EQ(ValidaChaveAcesso(S(kChaveSerie001), 35, cnpjEmpresa, jan2026, 55, 1, 123, S("123.456.789-09")),
              QString());
    // Neither agrees: refused in series 1 ...
    EXPECT_EQ(ValidaChaveAcesso(S(kChaveSerie001), 35, cnpjEmpresa, jan2026, 55, 1, 123, S("98765432100")),
              kAbertura + S("   CNPJ/CPF inválido\n") + kFecho);
    // ... but series 890 to 899 pass the comparison.
    EXPECT_EQ(ValidaChaveAcesso(S(kChaveSerie890), 35, cnpjEmpresa, jan2026, 55, 890, 123, S("98765432100")),
              QString());
    // The CNPJ given is padded to 14 digits before the comparison.
    EXPECT_EQ(ValidaChaveAcesso(S(kChaveSerie001), 35, S("12345678909"), jan2026, 55, 1, 123, S("98765432100")),
              QString());
}

#include "support/ScriptedDatabase.h"

TEST(Fiscal, ValidaCNPJPeloBancoEMascaraVazia)
{
    ScopedScriptedDatabase db;
    EXPECT_FALSE(ValidaCNPJ(S("99.999.999/9999-99")));
    EXPECT_TRUE(db->Executed().empty());
    db->OnContaining("norva_mat.cnpj(:cnpj)").Returns({"valido"}, {{S("S")}});
    EXPECT_TRUE(ValidaCNPJ(S("33.009.911/0025-06")));
    const ExecutedStatement& st = db->LastStatement();
    EXPECT_EQ(st.SQL.trimmed(), S("select /*PRG#4370*/ norva_mat.cnpj(:cnpj) \"valido\" from dual"));
    EXPECT_EQ(st.Param(S("cnpj")).ToString(), S("33.009.911/0025-06"));
    db->OnContaining("norva_mat.cnpj(:cnpj)").Returns({"valido"}, {{S("N")}});
    EXPECT_FALSE(ValidaCNPJ(S("33.009.911/0025-07")));
    db->OnContaining("norva_mat.cnpj(:cnpj)").Fails(S("ORA-00904: \"NORVA_MAT\".\"CNPJ\": invalid identifier"));
    EXPECT_THROW(ValidaCNPJ(S("33.009.911/0025-06")), EDatabaseError);
}

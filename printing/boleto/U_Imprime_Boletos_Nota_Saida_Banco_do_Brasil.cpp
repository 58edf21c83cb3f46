// Banco do Brasil's pre-printed boleto (24 lines of 82 columns).
#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/print/RDprint.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void ImprimeBoletoBancoDoBrasil(TRDprint& rd, const TDataSet& t, double numero)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString emissao = TextoData(t, QStringLiteral("DATA_EMISSAO"));
    rd.ImpF(2, 67, TextoData(t, QStringLiteral("DATA_VENCIMENTO")), {negrito, comp12});
    rd.Imp(5, 2, emissao);
    rd.Imp(5, 14, campo("NUMERO_TITULO"));
    rd.Imp(5, 38, QStringLiteral("DM"));
    rd.Imp(5, 47, QStringLiteral("N"));
    rd.Imp(5, 51, emissao);
    ImpAteColuna(rd, 6, 80, ValorBoleto(NumeroCampo(t, QStringLiteral("VALOR"))));
    rd.Imp(8, 2, NumeroBoleto(numero));
    rd.Imp(9, 2, QStringLiteral("Permanencia por dia: ") + MoedaBoleto(NumeroCampo(t, QStringLiteral("MORA_DIARIA"))));
    rd.Imp(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."));
    rd.Imp(11, 2, QStringLiteral("CNPJ cedente : ") + campo("CNPJ"));
    rd.Imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    rd.Imp(15, 6, campo("NOME_CGC_CLIENTE"));
    rd.Imp(16, 6, campo("ENDERECO") + QStringLiteral(" - ") + campo("BAIRRO"));
    rd.Imp(17, 6, campo("CEP") + QStringLiteral(" - ") + campo("CIDADE"));
    ImpAteColuna(rd, 17, 80, campo("CODIGO_CLIENTE_REPRESENTANTE"));
}

} // namespace

void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet*& titulos, TRDprint*& rd)
{
    ImprimeBoletosTitulos(titulos, rd, {{true, 24, 82, false}, ImprimeBoletoBancoDoBrasil});
}

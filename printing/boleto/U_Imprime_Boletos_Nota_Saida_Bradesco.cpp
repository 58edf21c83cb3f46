// Bradesco's pre-printed boleto (24 lines of 82 columns), with the additional fee of a
// title below the collection kind's minimum.
#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void ImprimeBoletoBradesco(TRDprint& rd, const TDataSet& t, double numero)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString emissao = TextoData(t, QStringLiteral("DATA_EMISSAO"));
    const double valor = NumeroCampo(t, QStringLiteral("VALOR"));
    rd.ImpF(1, 68, TextoData(t, QStringLiteral("DATA_VENCIMENTO")), {negrito, comp12});
    rd.Imp(2, 1, campo("CIDADE"));
    rd.Imp(5, 1, emissao);
    rd.Imp(5, 13, campo("NUMERO_TITULO"));
    rd.Imp(5, 43, emissao);
    ImpAteColuna(rd, 6, 77, ValorBoleto(valor));
    rd.Imp(8, 1, MoedaBoleto(NumeroCampo(t, QStringLiteral("VALOR_DESCONTO"))));
    rd.Imp(8, 23, TextoData(t, QStringLiteral("DATA_DESCONTO")));
    rd.Imp(8, 35, MoedaBoleto(NumeroCampo(t, QStringLiteral("MORA_DIARIA"))));
    rd.Imp(10, 1, NumeroBoleto(numero));
    rd.Imp(11, 1, QStringLiteral("CNPJ cedente: ") + campo("CNPJ"));
    rd.Imp(12, 1, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    if (NumeroCampo(t, QStringLiteral("VALOR_MINIMO_BOLETO")) > valor)
        rd.Imp(13, 1, QStringLiteral("Taxa Adicional: ") +
                          FormatFloat(QStringLiteral("###,##0.00"), NumeroCampo(t, QStringLiteral("TAXA_ADICIONAL"))));
    rd.Imp(14, 1, campo("observacao_especie"));
    ImprimeSacadoBoleto(rd, t, 15, 5, TFonte());
    ImpAteColuna(rd, 17, 77, campo("CODIGO_CLIENTE") + QLatin1Char('/') + campo("CODIGO_REPRESENTANTE"));
}

} // namespace

void ImprimeBoletosNotaSaidaBradesco(TDataSet*& titulos, TRDprint*& rd)
{
    ImprimeBoletosTitulos(titulos, rd, {{true, 24, 82, false}, ImprimeBoletoBradesco});
}

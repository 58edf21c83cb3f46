// Banco Real's pre-printed boleto (24 lines of 82 columns), with the invoice list of the
// cooperative's titles. The bank number is written, not printed.
#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/print/RDprint.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void ImprimeBoletoReal(TRDprint& rd, const TDataSet& t, double)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString emissao = TextoData(t, QStringLiteral("DATA_EMISSAO"));
    rd.Imp(2, 1, campo("CIDADE"));
    rd.ImpF(2, 68, TextoData(t, QStringLiteral("DATA_VENCIMENTO")), {negrito, comp12});
    rd.Imp(6, 1, emissao);
    rd.Imp(6, 13, campo("NUMERO_TITULO"));
    rd.Imp(6, 47, emissao);
    ImpAteColuna(rd, 7, 77, ValorBoleto(NumeroCampo(t, QStringLiteral("VALOR"))));
    rd.Imp(9, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"));
    rd.Imp(10, 1, QStringLiteral("AO MES"));
    ImprimeListaNotasBoleto(rd, 12, NumeroCampo(t, QStringLiteral("sequencial_titulo_receber")));
    ImprimeSacadoBoleto(rd, t, 15, 5, comp20);
}

} // namespace

void ImprimeBoletosNotaSaidaReal(TDataSet*& titulos, TRDprint*& rd)
{
    ImprimeBoletosTitulos(titulos, rd, {{true, 24, 82, false}, ImprimeBoletoReal});
}

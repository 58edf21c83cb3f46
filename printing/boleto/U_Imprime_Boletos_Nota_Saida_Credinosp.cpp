// Credinosp's pre-printed boleto (32 lines of 82 columns at 8 lines per inch), with the
// invoice list of the cooperative's titles. The bank number is written, not printed.
#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/print/RDprint.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void ImprimeBoletoCredinosp(TRDprint& rd, const TDataSet& t, double)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString emissao = TextoData(t, QStringLiteral("DATA_EMISSAO"));
    rd.ImpF(3, 62, TextoData(t, QStringLiteral("DATA_VENCIMENTO")), {negrito, comp12});
    rd.Imp(7, 1, emissao);
    rd.Imp(7, 13, campo("NUMERO_TITULO"));
    rd.ImpF(7, 44, emissao, comp17);
    ImpAteColuna(rd, 9, 69, ValorBoleto(NumeroCampo(t, QStringLiteral("VALOR"))));
    rd.ImpF(12, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12);
    rd.ImpF(13, 1, QStringLiteral("DE 5% AO MES"), comp12);
    ImprimeListaNotasBoleto(rd, 15, NumeroCampo(t, QStringLiteral("sequencial_titulo_receber")));
    ImprimeSacadoBoleto(rd, t, 21, 3, comp20);
}

} // namespace

void ImprimeBoletosNotaSaidaCredinosp(TDataSet*& titulos, TRDprint*& rd)
{
    ImprimeBoletosTitulos(titulos, rd, {{true, 32, 82, true}, ImprimeBoletoCredinosp});
}

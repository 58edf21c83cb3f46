// Dremoca's own boleto, on the page the caller set. The bank number is written, not
// printed.
#include "printing/boleto/ImpressaoBoleto.h"
#include "platform/print/RDprint.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void ImprimeBoletoDremoca(TRDprint& rd, const TDataSet& t, double)
{
    auto campo = [&](const char* c) { return TextoCampo(t, QString::fromLatin1(c)); };
    const QString emissao = TextoData(t, QStringLiteral("DATA_EMISSAO"));
    const double valor = NumeroCampo(t, QStringLiteral("VALOR"));
    rd.Imp(2, 2, campo("CIDADE"));
    rd.Imp(2, 62, TextoData(t, QStringLiteral("DATA_VENCIMENTO")));
    rd.Imp(6, 2, emissao);
    rd.Imp(6, 14, campo("NUMERO_TITULO"));
    rd.Imp(6, 30, QStringLiteral("DUPL."));
    rd.Imp(6, 39, QStringLiteral("N"));
    ImpAteColuna(rd, 7, 71, ValorBoleto(valor));
    rd.Imp(9, 36, MoedaBoleto(NumeroCampo(t, QStringLiteral("MORA")) * valor));
    rd.Imp(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"));
    rd.Imp(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS"));
    rd.Imp(16, 9, campo("NOME_CGC_CLIENTE"));
    rd.Imp(17, 9, campo("ENDERECO") + QStringLiteral(" - ") + campo("BAIRRO"));
    rd.Imp(18, 9, campo("CEP") + QStringLiteral(" - ") + campo("CIDADE"));
}

} // namespace

void ImpressaoBoletoDremoca(TDataSet*& titulos, TRDprint*& rd)
{
    ImprimeBoletosTitulos(titulos, rd, {{false, 0, 0, false}, ImprimeBoletoDremoca});
}

// Dremoca's duplicata form, written to a text file: Gramolt's twin with its own lines.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "printing/duplicata/DuplicataArquivo.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

void MontaDuplicataDremoca(const TDataSet& q, TF_Nota_Faturada& form, TBlocoDuplicata& b)
{
    auto campo = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    const QString margem = GeraEspacos(47);
    b[8] = GeraEspacos(90) + TextoData(q, QStringLiteral("data_emissao"));
    // With 38 spaces before the invoice number and 9 between title and due date.
    b[11] = LinhaValoresDuplicata(q, 38, 9);
    b[16] = margem + campo("razao_social");
    b[17] = margem + campo("endereco");
    // The city is trimmed here because the state and the postal code follow it at a fixed
    // distance.
    b[18] = margem + AparaEspacos(campo("descricao")) + GeraEspacos(11) + campo("uf") + GeraEspacos(8) + campo("cep");
    b[19] = margem + campo("descricao") + QStringLiteral(" - ") + campo("uf");
    b[20] = margem + campo("cgc") + GeraEspacos(43) + campo("inscricao_estadual");
    LinhasExtensoDuplicata(b, 22, margem, form);
}

} // namespace

void ImpressaoDuplicataDremoca(TF_Nota_Faturada*& form)
{
    // The last value turns on the marking of each title after its block is written.
    ImprimeDuplicatasEmArquivo(FormularioDuplicata(form), {AbreDuplicatasComMarchant, MontaDuplicataDremoca, true});
}

// Gramolt's duplicata form, written to a text file.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "printing/duplicata/DuplicataArquivo.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Places the row's data on the lines of this form. Lines not set here stay empty, so moving a
// field means changing its index and no other line shifts.
void MontaDuplicataGramolt(const TDataSet& q, TF_Nota_Faturada& form, TBlocoDuplicata& b)
{
    auto campo = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    const QString margem = GeraEspacos(47);
    b[6] = GeraEspacos(90) + TextoData(q, QStringLiteral("data_emissao"));
    b[10] = LinhaValoresDuplicata(q, 38, 9);
    b[17] = margem + campo("razao_social");
    b[18] = margem + campo("endereco");
    b[19] = margem + AparaEspacos(campo("descricao")) + GeraEspacos(54) + campo("uf");
    b[20] = margem + campo("descricao") + QStringLiteral(" - ") + campo("uf") + GeraEspacos(43) + campo("cep");
    b[21] = margem + campo("endereco");
    b[22] = margem + campo("cgc") + GeraEspacos(43) + campo("inscricao_estadual");
    LinhasExtensoDuplicata(b, 25, margem, form);
}

} // namespace

void ImpressaoDuplicataGramolt(TF_Nota_Faturada*& form)
{
    // Shares the opening of the query with Dremoca; the layout function is what differs.
    ImprimeDuplicatasEmArquivo(FormularioDuplicata(form), {AbreDuplicatasComMarchant, MontaDuplicataGramolt, true});
}

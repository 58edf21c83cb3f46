/*
 * Checks a list of invoice keys and hands it to the generator held in one slot shared by all
 * windows, which must be filled before the first call.
 */
#include "billing/U_Nota_Faturada_NFe.h"
#include "platform/core/Exceptions.h"

TF_NFe::TF_NFe(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_NFe"));
    Caption(QStringLiteral("Geração de NF-e"));
    DoCreate();
}

TF_NFe::~TF_NFe() { BeforeDestruction(); }

TF_NFe::TGeracao& TF_NFe::Geracao()
{
    static TGeracao g;
    return g;
}

void TF_NFe::gerarNFe(const TListaNotas& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    // A count of 0 passes and 200 is the largest accepted; both refusals come before the generator
    // runs.
    if (count < 0 || count > static_cast<int>(nronf.size()))
        throw Exception(QStringLiteral("Quantidade de notas inválida para a geração de NF-e: %1.").arg(count));
    if (!Geracao()) throw Exception(QStringLiteral("A geração de NF-e não está instalada neste módulo."));
    Geracao()(*this, nronf, count, tpnf, nfini, funcaoEmissor);
}

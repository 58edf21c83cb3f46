#pragma once
// The dispatch of a print to the module's editions: the route an invoice print takes by
// the company's NF-e state, the exception of a configured print export that cannot be
// called, and the bank's dot-matrix boleto routine. The billed-invoice screen, the billing
// screen's range printing and the e-document screens' load documents all reach the
// editions through these, never through an edition's own unit.
#include "platform/core/Exceptions.h"
#include "shell/editions/EditionRegistry.h"
#include <QtCore/QString>

class TDataSet;
class TRDprint;

namespace U_nota_faturada {
// A configured print export that cannot be called (empty, unknown or of another kind);
// raised with "erro tratado" and answered by the action's own message.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};
} // namespace U_nota_faturada

// What one selected invoice adds to the print, by the company's NF-e state and the
// row's category.
struct TRotaLinhaNota {
    bool listaNFe = false;          // its key goes to the NF-e generation
    bool semValidadeFiscal = false; // the A4 document without fiscal validity follows
};
TRotaLinhaNota RotaLinhaNota(int utiliza_nfe, int tipo_ambiente, int gera_doc_sem_validade_fiscal);

// Which printings run: the NF-e generation, the configured dot-matrix edition, or both
// (homologation).
struct TRotaImpressaoNota {
    bool geraNFe = false;
    bool chamaEdicao = false;
};
TRotaImpressaoNota RotaImpressaoNota(int utiliza_nfe, int tipo_ambiente);

// How many invoice keys one NF-e generation takes.
constexpr int kMaximoNotasNFe = 200;

// The name of the bank's dot-matrix boleto routine (PROCEDURE_IMPRIME_BOLETO), read by
// the caller's own statement text (each screen carries its own change tags); empty when
// the bank has none.
QString RotinaBoletoBanco(double banco, const QString& sql);

void AvisaRotinaBoletoIndisponivel();
// Calls the bank's boleto routine with the titles and the printer; a routine that cannot
// be called raises the screen's own Erro, answered with the warning "Não foi possível
// executar a impressão de boletos do banco". Any other exception passes on.
template <class Erro>
void ImprimeBoletosRotinaBanco(const QString& nome, TDataSet* titulos, TRDprint* impressora)
{
    try {
        const EditionEntry* e = EditionRegistry::Find(nome, EditionKind::TitlesPrinter);
        if (!e || !EditionRegistry::Available(QString::fromUtf8(e->editionName))) throw Erro(QStringLiteral("erro tratado"));
        EditionRegistry::Call<Erro, EditionKind::TitlesPrinter>(nome, QStringLiteral("erro tratado"), titulos, impressora);
    } catch (const Erro&) {
        AvisaRotinaBoletoIndisponivel();
    }
}

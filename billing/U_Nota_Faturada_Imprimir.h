#pragma once
// The print actions of the billed-invoice screen and of the billing screen's range
// printing: the exception of the configured print exports, the route an invoice print
// takes by the company's NF-e state, and the call of a configured export.
#include "platform/core/Exceptions.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "shell/EditionRegistry.h"
#include <QtCore/QString>

class TDataSet;
class TF_Nota_Faturada;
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

// Calls the export named by the configuration column with the billed-invoice form;
// an export that cannot be called shows mensagem (error, OK) and returns false. Any
// other exception of the edition passes on.
bool ChamaEdicaoConfigurada(const QString& colunaConfiguracao, const QString& mensagem, TF_Nota_Faturada*& tela);

// The dot-matrix boletos' statement: one row per open collection title of the invoices
// the caller adds ("and nota_saida.sequencial_nota_saida in ..." and the ordering), with
// the first boleto number echoed; parameters numero_primeiro_boleto, banco (0: every
// bank) and data_base.
QString SqlImpressaoBoletoMatricial();

// The laser boletos of a load list's invoices: one row per open collection title with
// its account (the title's own, else the bank's default), correspondent account, payer
// and payee, wrapped so that the caller adds " WHERE t.sequencial_nota_saida in ..." and
// the ordering; parameters BANCO (0: every bank), DATA_BASE and OPCAO_VALOR.
QString SqlBoletoLaserNotas();

// The name of the bank's dot-matrix boleto routine (PROCEDURE_IMPRIME_BOLETO); empty when
// the bank has none.
QString RotinaBoletoBanco(double banco);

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

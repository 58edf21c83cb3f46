#pragma once
// The rules of the road freight bills (CTRC) that several windows share, kept apart from
// the windows so that each is one table or one formula: which commands a bill allows,
// the colour of its row, its freight value and totals, the room left in its observation,
// and which titles the release for emission generates for whom.
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <optional>

namespace FreteCTRC {

// What the browser's commands become on the current bill. An empty optional leaves the
// command as it was (the company's electronic environment does not decide it).
struct ComandosFrete {
    bool Exclui = false;
    QString CaptionLibera;          // "Libera&r p/ Emissão" or "Libera&r p/ Alteração"
    bool Libera = false;
    std::optional<bool> Imprime;
    std::optional<bool> Liberar;    // back to pending
    std::optional<bool> Visualiza;
    std::optional<bool> Cancelar;   // also "&Manifesto" and "&Imprime Manifesto"
};
// utilizaCte and ambiente are the company's UTILIZA_CTE and IDENTIFICACAO_AMBIENTE_CTE.
ComandosFrete ComandosDoFrete(int utilizaCte, int ambiente, const QString& situacao, int liberado, const QString& situacaoCte);

// The text colour of a bill's row: white when selected, blue pending, black printed,
// red for anything else.
TColor CorDoFrete(const QString& situacao, bool selecionada);

// Rounding to `casas` decimals with halves to the even neighbour.
double Arredonda(double valor, int casas);
// The freight value of a weight in kg at a price per tonne: rounded to 3 decimals and
// that to 2. No price or no weight gives nothing to compute.
std::optional<double> ValorFrete(double pesoKg, double valorTonelada);

struct Valores {
    double Subtotal = 0, SecCat = 0, Despesas = 0, Pedagio = 0, Outros = 0, Icms = 0;
};
struct Totais {
    double BaseCalculo = 0;
    double Total = 0;
};
// The base is the freight plus its additions; the total adds the ICMS only when the
// payer of the service pays it (ICMS_PAGO_TOMADOR not 0). Both stored with 2 decimals.
Totais TotaisDoFrete(const Valores& v, int icmsPagoTomador);
// ICMS of a base at a rate, 2 decimals; nothing when the base or the rate is zero.
std::optional<double> IcmsDoFrete(double base, double aliquota);

// The standard observation fits while the text, line breaks counted as CR LF, has at
// most 92 characters.
bool CabeObservacaoPadrao(const QString& observacao);
// The line "Condições Especiais de Transporte" adds for the first preservation type of
// the carried invoice's products, for the company's own invoice only.
QString LinhaConservacao(int notaPropria, const QString& primeiraConservacao);

// Which titles a freight bill gets, from the affiliation checks of the bill under the
// cursor and the configuration's titles mode.
struct CasoTitulo {
    bool Coligada = false;     // paying party and freight supplier are companies of the group
    bool ModoTitulos = false;  // gerar_titulo_frete_ctrc = 1
    bool Terceiros = false;    // outside payer with gerar_receber_frete_terceiro = 1
};
// The release for emission generates only for one of the three.
bool LiberaEmissaoGera(const CasoTitulo& c);
// The payable side (purchase invoice or payable title) and the receivable side.
bool LadoPagar(const CasoTitulo& c);
bool LadoReceber(const CasoTitulo& c);

// The title dialog's layout for a case.
struct LayoutTitulo {
    bool PainelPagar = true;
    bool PainelReceber = true;
    bool VencimentoPagar = true;
    QString CaptionPagar = QStringLiteral("Título a Pagar");
    int Altura = 399;
};
LayoutTitulo LayoutDoTitulo(const CasoTitulo& c, bool incluiTituloPagar);

} // namespace FreteCTRC

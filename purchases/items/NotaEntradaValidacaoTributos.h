#pragma once
// NotaEntradaValidacaoTributos: the plain routines (no state) that check a purchase item's tax
// codes against the fiscal tables and put the item's tax edits into the state the code allows,
// and the item's ICMS relief and rate-differential (DIFAL) figures.
// Two callers, two modes: the item save of the detail window passes the demand flag and no
// release boxes (the routines are its gatekeepers: false aborts the save); the item window's
// code exits and release boxes pass it clear (only the edits and boxes are set, no rate or
// value message). Each look-up opens its own query on "Data_Base" and frees it on return.
#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include <QtCore/QString>

class TDBEdit;
class TDBCheckBox;
class TDBText;

// The four states of a tax edit.
enum class TEstadoCampoTributo {
    Desbloqueado, // clWindow, enabled
    Bloqueado,    // clMenu, disabled
    Liberado,     // writable by hand: pale yellow 0x00AEFFFF, black font
    NaoLiberado,  // read-only, clBtnFace, grey font
};
void AplicaEstadoCampo(TDBEdit* campo, TEstadoCampoTributo estado);

// false only when the CST is not registered; in demand mode a missing rate or value of a taxed
// CST is told (at most one message) but lets the save go on.
bool ValidaSituacaoTributariaIcms(const QString& situacao, bool exige, TDBEdit* aliquota, double transferenciaIcms,
                                  TDBEdit* valor, TDBCheckBox* liberado, const QString& categoria, double regimeEspecial);
bool ValidaSituacaoTributariaIpi(const QString& situacao, bool exige, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);
bool ValidaSituacaoTributariaPisCofins(const QString& situacao, bool exige, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                                       TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                                       TDBCheckBox* liberadoCofins);
bool ValidaCfopEntrada(double cfop);
// The description of the allowed credit type / base goes into the label's field (empty when
// the CFOP refuses it).
bool ValidaTipoCreditoCfop(TDBText* descricao, double cfop, double tipoCredito);
bool ValidaBaseCreditoCfop(TDBText* descricao, double cfop, double baseCredito);
bool ValidaSituacaoPisCofinsPessoaFisica(const QString& situacao, double fornecedor);
bool HabilitaCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado);
// While one lives the routines above tell nothing (a code not registered included): the release
// boxes only set the edits' states, and the code's own exit has told the user already.
class TValidacaoSemMensagens {
public:
    TValidacaoSemMensagens();
    ~TValidacaoSemMensagens();
    TValidacaoSemMensagens(const TValidacaoSemMensagens&) = delete;
    TValidacaoSemMensagens& operator=(const TValidacaoSemMensagens&) = delete;

private:
    bool anterior_;
};
bool HabilitaLiberacaoValor(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);

// ---- relief and DIFAL ----
// T = (B - B*D/100) * R/100 unrounded, in extended precision over the item's doubles; ICMS
// value = T and relieved value = B*R/100 - T, each rounded to cents with halves to even.
void CalculaValorDesoneracao(Decimal& valorIcms, Decimal& valorDesonerado, Decimal base, Decimal aliquota,
                             Decimal aliquotaDesoneracao);
// The DIFAL calculation form: the most specific entry ICMS rule (only under automatic entry
// taxes), then the fiscal classification's exception, then the supplier's; "U" when none.
QString BuscaFormaCalculoDifal(const QString& situacao, const QString& ufOrigem, const QString& ufDestino, double fornecedor,
                               double material, double categoria, double natureza, double enquadramento,
                               double classificacaoFiscal, double cfop, TDateTime dataEntrada);
double CalculaDiferencaAliquota(double aliquotaInterna, double aliquotaOrigem);
double CalculaBaseDifal(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                        double aliquotaInterna, double baseLiberada, double baseDigitada);
double CalculaValorDifal(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                         double aliquotaInterna, double baseDifal);
void CalculaDifal(const QString& forma, double& valorDifal, double& baseDifal, double valorMercadoria, double diferencial,
                  double aliquotaOrigem, double aliquotaInterna, double baseLiberada, double baseDigitada);

// The names the item window's other routines know these by.
inline double DiferencaAliquotas(double aliquotaOrigem, double aliquota) { return CalculaDiferencaAliquota(aliquota, aliquotaOrigem); }
inline double CalculaBaseDifAliquota(const QString& forma, double valor, double diferencial, double aliquotaOrigem,
                                     double aliquotaInterna, double liberada, double base)
{
    return CalculaBaseDifal(forma, valor, diferencial, aliquotaOrigem, aliquotaInterna, liberada, base);
}
inline double CalculaValorDifAliquota(const QString& forma, double valor, double diferencial, double aliquotaOrigem,
                                      double aliquotaInterna, double baseDifal)
{
    return CalculaValorDifal(forma, valor, diferencial, aliquotaOrigem, aliquotaInterna, baseDifal);
}
inline void CalculaDifAliquota(const QString& forma, double& valorDifal, double& baseDifal, double valor, double diferencial,
                               double aliquotaOrigem, double aliquotaInterna, double liberada, double baseAtual)
{
    CalculaDifal(forma, valorDifal, baseDifal, valor, diferencial, aliquotaOrigem, aliquotaInterna, liberada, baseAtual);
}

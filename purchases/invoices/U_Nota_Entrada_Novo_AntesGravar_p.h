#pragma once
// The pre-save rules of Q_Nota_Entrada (U_Nota_Entrada_Novo_AntesGravar.cpp): what they read
// of the detail window, and their statements.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class TDataSet;
class TWinControl;
class TPageControl;
class TTabSheet;
class TF_Nota_Entrada_Detalhe_Novo;

// The detail window as the rules see it, taken when a post starts. Without a detail
// window (a caller posting on its own) every switch is off and nothing is focused.
struct TVisaoDetalheNotaEntrada {
    bool mostrando = false;              // the window is on screen: focus moves and 10d refuses
    bool reabrindo = false;              // its close/reopen button offers "&Reabrir Nota"
    QString ErroChaveAcessoSefaz;
    int vNFE_Produtor_Rural = 0;
    int plano_contas_unificado = 0;
    int contrato_despesa = 0;
    bool valida_ordem_compra_animais = false;
    QString campoParceiro = QStringLiteral("CODIGO_FORNECEDOR"); // the column its partner field shows
    QString legendaParceiro = QStringLiteral("Fornecedor");
    bool chaveHabilitada = false;        // its access-key field is enabled
    bool numeradaPelaEmpresa = false;    // the new row has the company's own return number
    TWinControl* focoParceiro = nullptr;
    TWinControl* focoSerie = nullptr;
    TWinControl* focoModelo = nullptr;
    TWinControl* focoChave = nullptr;
    TPageControl* paginas = nullptr;
    TTabSheet* abaItens = nullptr;
    // The window's operations the rules call.
    std::function<bool()> validar_emissao_compra;
    // Positions the window's ledger-account query on the commitment and returns it.
    std::function<TDataSet*(const Variant& empenho)> verifica_conta_contabil;
    std::function<QString(const Variant& nota)> retornaSituacaoNfe;
    std::function<Variant(const Variant& empresa, const QString& tipoNota)> NumeroNFe;
    std::function<bool()> SemOrdensCompraAnimais;

    static TVisaoDetalheNotaEntrada Le(TF_Nota_Entrada_Detalhe_Novo* tela);
};

// The rules' own statements, for the test that prepares each on the stand-in.
namespace NotaEntradaAntesGravarSQL {
QStringList Todas();
QString BuscaNFOrigem();
} // namespace NotaEntradaAntesGravarSQL

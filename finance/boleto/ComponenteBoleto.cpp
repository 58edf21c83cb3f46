/*
 * Keeps one program-wide maker of boleto components and falls back to an object that raises on
 * use, so an account can be filled before knowing whether anything is installed.
 */
#include "finance/boleto/ComponenteBoleto.h"

namespace {
std::function<std::unique_ptr<IComponenteBoleto>()>& FabricaComponenteBoleto()
{
    // Built on the first call, so a registration made during another file's static initialization
    // still finds it ready.
    static std::function<std::unique_ptr<IComponenteBoleto>()> f;
    return f;
}
}  // namespace

QString TComponenteBoletoAusente::Mensagem()
{
    return QStringLiteral("O componente de boletos \"%1\" não está instalado nesta estação: o boleto não foi impresso.")
        .arg(kComponenteBoletoClasse);
}

QString TComponenteBoletoAusente::MascaraNossoNumero() const { throw EComponenteBoletoAusente(Mensagem()); }

void TComponenteBoletoAusente::ImprimeBoletosSemPreview() { throw EComponenteBoletoAusente(Mensagem()); }

void TComponenteBoletoGravador::ImprimeBoletosSemPreview()
{
    if (!FalhaAoImprimir.isEmpty()) throw Exception(FalhaAoImprimir);
    if (DocumentosCobranca.Count() == 0) throw Exception(QStringLiteral("Nenhum documento de cobrança para imprimir."));
    // The documents are copied, so clearing the collection afterwards leaves earlier records
    // intact; with a null list the print succeeds unrecorded.
    if (Impressoes)
        Impressoes->push_back({CodigoAgencia, NumeroContaCorrente, CodigoCedente, InicioNossoNumero, FimNossoNumero,
                               ProximoNossoNumero, PadroesBoleto, DocumentosCobranca.Items()});
}

std::unique_ptr<IComponenteBoleto> CriaComponenteBoleto()
{
    // The fallback covers only an empty maker: a null pointer returned by a registered one reaches
    // the caller.
    if (FabricaComponenteBoleto()) return FabricaComponenteBoleto()();
    return std::make_unique<TComponenteBoletoAusente>();
}

bool ComponenteBoletoInstalado() { return bool(FabricaComponenteBoleto()); }

void RegistraComponenteBoleto(std::function<std::unique_ptr<IComponenteBoleto>()> fabrica)
{
    FabricaComponenteBoleto() = std::move(fabrica);
}

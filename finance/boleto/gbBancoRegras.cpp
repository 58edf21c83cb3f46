#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/banks/gbBancos.h"
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Registro {
    std::vector<std::pair<QString, TgbFabricaBanco>> itens;
    QHash<QString, TgbFabricaBanco> porNome;
    uint64_t geracao = 0; // changes with every class registered or removed
};

Registro& RegistroBruto()
{
    static Registro r;
    return r;
}

// The registry with the bank classes in it. Reached by every lookup, so the bank
// classes are registered however this library is linked.
Registro& RegistroIniciado()
{
    static const bool iniciado = (RegistrarBancos(), true);
    (void)iniciado;
    return RegistroBruto();
}

// Registration at load time, before any screen can ask for a boleto.
[[maybe_unused]] const bool registradoNaCarga = (RegistroIniciado(), true);

struct ArquivosDoBanco {
    TgbGeradorRemessa gerar = nullptr;
    TgbLeitorRetorno ler = nullptr;
};

QHash<QString, ArquivosDoBanco>& ArquivosPorBanco()
{
    static QHash<QString, ArquivosDoBanco> a;
    return a;
}

QString Codigo3(const QString& codigo)
{
    if (codigo.size() == 3 && SoDigitosAscii(codigo)) return codigo;
    return FormatarCampo(codigo, 3, false, QLatin1Char('0'));
}

} // namespace

bool TgbBancoRegras::Publica(const QString& Metodo) const
{
    static const QStringList metodos = {
        QStringLiteral("GetNomeBanco"), QStringLiteral("CalcularDigitoNossoNumero"),
        QStringLiteral("GetCampoLivreCodigoBarra"), QStringLiteral("FormatarBoleto"),
        QStringLiteral("GerarRemessa"), QStringLiteral("LerRetorno")};
    return metodos.contains(Metodo);
}

bool TgbBancoRegras::EscreverCampoLivre(const TgbTitulo& ATitulo, char16_t* Destino) const
{
    const QString campo = GetCampoLivreCodigoBarra(ATitulo);
    if (campo.size() != 25 || !SoDigitosAscii(campo)) return false;
    std::copy_n(reinterpret_cast<const char16_t*>(campo.constData()), 25, Destino);
    return true;
}

void RegistrarClasseBanco(const QString& NomeClasse, TgbFabricaBanco Fabrica)
{
    Registro& r = RegistroBruto();
    if (!Fabrica || r.porNome.contains(NomeClasse)) return;
    r.itens.emplace_back(NomeClasse, Fabrica);
    r.porNome.insert(NomeClasse, Fabrica);
    ++r.geracao;
}

void RemoverClasseBanco(const QString& NomeClasse)
{
    Registro& r = RegistroIniciado();
    r.porNome.remove(NomeClasse);
    std::erase_if(r.itens, [&](const auto& e) { return e.first == NomeClasse; });
    ++r.geracao;
}

std::unique_ptr<TgbBancoRegras> CriarClasseBanco(const QString& NomeClasse)
{
    const Registro& r = RegistroIniciado();
    const auto it = r.porNome.constFind(NomeClasse);
    if (it == r.porNome.constEnd()) return nullptr;
    return it.value()();
}

QStringList ClassesBancoRegistradas()
{
    QStringList nomes;
    for (const auto& e : RegistroIniciado().itens) nomes.append(e.first);
    return nomes;
}

QString NomeClasseBanco(const QString& CodigoBanco)
{
    return QStringLiteral("TgbBanco") + Codigo3(CodigoBanco);
}

namespace {

[[noreturn]] void RecusarBanco(const QString& Erro, const QString& codigo)
{
    throw Exception(QString(Erro).replace(QLatin1String("%s"), codigo));
}

std::unique_ptr<TgbBancoRegras> CriarRegrasDoCodigo(const QString& codigo, const QString& ErroClasse)
{
    std::unique_ptr<TgbBancoRegras> regras = CriarClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!regras) RecusarBanco(ErroClasse, codigo);
    return regras;
}

} // namespace

std::unique_ptr<TgbBancoRegras> RegrasDoBanco(const QString& CodigoBanco, const QString& Metodo,
                                              const QString& ErroClasse, const QString& ErroMetodo)
{
    const QString codigo = Codigo3(CodigoBanco);
    std::unique_ptr<TgbBancoRegras> regras = CriarRegrasDoCodigo(codigo, ErroClasse);
    if (!regras->Publica(Metodo)) RecusarBanco(ErroMetodo, codigo);
    return regras;
}

namespace {

// Equal texts; the rule names come as literals, so the same call site hands the same
// characters each time and the comparison usually ends at the pointer.
bool MesmoTextoRegra(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The three characters of a padded bank code as one number, compared at once.
uint64_t ChaveDoCodigo(const QString& codigo3)
{
    return uint64_t(codigo3.at(0).unicode()) << 32 | uint64_t(codigo3.at(1).unicode()) << 16 | codigo3.at(2).unicode();
}

} // namespace

const TgbBancoRegras& RegrasDoBancoEmUso(const QString& CodigoBanco, const QString& Metodo,
                                         const QString& ErroClasse, const QString& ErroMetodo)
{
    // A run of boletos asks the same few banks again for every title: one instance
    // per bank and thread, dropped whenever the registry changes. The classes keep no
    // state, so each instance's answer to Publica for a rule is asked once.
    struct Entrada {
        uint64_t chave;
        std::unique_ptr<TgbBancoRegras> regras;
        std::vector<std::pair<QString, bool>> publicas;
    };
    struct Instancias {
        uint64_t geracao = 0;
        std::vector<Entrada> entradas;
    };
    thread_local Instancias emUso;
    const Registro& r = RegistroIniciado();
    if (emUso.geracao != r.geracao) {
        emUso.entradas.clear();
        emUso.geracao = r.geracao;
    }
    // The account keeps its code in the three-digit form: no copy is made of it.
    QString formado;
    const QString& codigo =
        CodigoBanco.size() == 3 && SoDigitosAscii(CodigoBanco) ? CodigoBanco : (formado = Codigo3(CodigoBanco));
    const uint64_t chave = ChaveDoCodigo(codigo);
    Entrada* entrada = nullptr;
    for (Entrada& e : emUso.entradas)
        if (e.chave == chave) {
            entrada = &e;
            break;
        }
    if (!entrada) {
        // Refused codes raise before anything is kept.
        std::unique_ptr<TgbBancoRegras> regras = CriarRegrasDoCodigo(codigo, ErroClasse);
        entrada = &emUso.entradas.emplace_back(Entrada{chave, std::move(regras), {}});
    }
    const std::pair<QString, bool>* publica = nullptr;
    for (const auto& p : entrada->publicas)
        if (MesmoTextoRegra(p.first, Metodo)) {
            publica = &p;
            break;
        }
    if (!publica) publica = &entrada->publicas.emplace_back(Metodo, entrada->regras->Publica(Metodo));
    if (!publica->second) RecusarBanco(ErroMetodo, codigo);
    return *entrada->regras;
}

void RegistrarArquivosBanco(const QString& CodigoBanco, TgbGeradorRemessa Gerar, TgbLeitorRetorno Ler)
{
    ArquivosPorBanco().insert(Codigo3(CodigoBanco), ArquivosDoBanco{Gerar, Ler});
}

TgbGeradorRemessa GeradorRemessaBanco(const QString& CodigoBanco)
{
    return ArquivosPorBanco().value(Codigo3(CodigoBanco)).gerar;
}

TgbLeitorRetorno LeitorRetornoBanco(const QString& CodigoBanco)
{
    return ArquivosPorBanco().value(Codigo3(CodigoBanco)).ler;
}

#pragma once
// The per-bank rules of the boleto and their registry. Each bank is one class named
// "TgbBanco" + the three-digit bank code, registered under that name when the module
// loads; the model finds it by name every time it needs a rule and asks it for the
// rule by name, so a class may leave a rule out (Publica).
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class TgbTitulo;
class TgbCobranca;

class TgbBancoRegras {
public:
    virtual ~TgbBancoRegras() = default;

    virtual QString ClassName() const = 0;
    // Whether the class offers the rule of that name ("GetNomeBanco",
    // "CalcularDigitoNossoNumero", "GetCampoLivreCodigoBarra", "FormatarBoleto",
    // "GerarRemessa", "LerRetorno"). The bank classes offer all six.
    virtual bool Publica(const QString& Metodo) const;

    virtual QString GetNomeBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const = 0;
    // The 25 characters of the bar code's free field.
    virtual QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const = 0;
    // The same field written into the bar code's 25 places, for the bar-code path
    // that makes no text of it; false when the field is not 25 digits (the caller
    // then asks GetCampoLivreCodigoBarra for the text its refusal shows). By default
    // the text of GetCampoLivreCodigoBarra, copied.
    virtual bool EscreverCampoLivre(const TgbTitulo& ATitulo, char16_t* Destino) const;
    // Fills the texts of the slip; a text the bank does not set keeps the caller's value.
    virtual void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const = 0;
    virtual bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const = 0;
    virtual bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const = 0;
};

using TgbFabricaBanco = std::unique_ptr<TgbBancoRegras> (*)();

// Registers a class under its name; registering a name again keeps the first entry.
void RegistrarClasseBanco(const QString& NomeClasse, TgbFabricaBanco Fabrica);
// Removes a name (for tests that register classes of their own).
void RemoverClasseBanco(const QString& NomeClasse);
// A new instance of the class of that exact name, or null.
std::unique_ptr<TgbBancoRegras> CriarClasseBanco(const QString& NomeClasse);
// The registered names in registration order.
QStringList ClassesBancoRegistradas();
// "TgbBanco" + the code padded to three digits with zeros ("1" -> "TgbBanco001").
QString NomeClasseBanco(const QString& CodigoBanco);

// Finds the class of the bank code (raising ErroClasse) and checks that it offers
// Metodo (raising ErroMetodo); both messages get the three-digit code in place of
// "%s". The instance lives as long as the returned pointer.
std::unique_ptr<TgbBancoRegras> RegrasDoBanco(const QString& CodigoBanco, const QString& Metodo,
                                              const QString& ErroClasse, const QString& ErroMetodo);
// The same lookup and refusals, on an instance kept for the calling thread until a
// class is registered or removed (the rule classes keep no state of their own).
const TgbBancoRegras& RegrasDoBancoEmUso(const QString& CodigoBanco, const QString& Metodo,
                                         const QString& ErroClasse, const QString& ErroMetodo);

// The layouts of the bank files plug in here (banks whose rules write and read
// real remittance and return files). Without one, the bank's file rules raise
// the "not available" messages.
using TgbGeradorRemessa = bool (*)(TgbCobranca& ACobranca, QStringList& Remessa);
using TgbLeitorRetorno = bool (*)(TgbCobranca& ACobranca, QStringList& Retorno);
void RegistrarArquivosBanco(const QString& CodigoBanco, TgbGeradorRemessa Gerar, TgbLeitorRetorno Ler);
TgbGeradorRemessa GeradorRemessaBanco(const QString& CodigoBanco);
TgbLeitorRetorno LeitorRetornoBanco(const QString& CodigoBanco);

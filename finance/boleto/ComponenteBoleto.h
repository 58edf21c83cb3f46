#pragma once
// The optional boleto component an account may print through ("CobreBemX.ContaCorrente",
// an outside COM automation object on the original workstations): the account object
// with its nested settings, its collection of documents and its print without preview.
// Property names are the component's own, so the screen that fills it reads as the
// calls it makes.
//
// The component does not exist on this platform. CriaComponenteBoleto() gives the
// installed implementation when one was registered, else TComponenteBoletoAusente,
// whose every read and print raises EComponenteBoletoAusente saying so: a boleto is
// never reported printed when nothing printed. Tests register
// TComponenteBoletoGravador, which keeps what each print was given.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

class EComponenteBoletoAusente : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EComponenteBoletoAusente"; }
};

// The component's automation name.
inline const QString kComponenteBoletoClasse = QStringLiteral("CobreBemX.ContaCorrente");

struct TCbxSMTP {
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;  // a secret: never logged or shown
};

struct TCbxEmailFrom {
    QString Endereco;
    QString Nome;
};

struct TCbxPadroesEmail {
    QString Assunto;
    TCbxEmailFrom EmailFrom;
    int FormaEnvio = 0;
};

struct TCbxPadroesBoletoEmail {
    TCbxSMTP SMTP;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    TCbxPadroesEmail PadroesEmail;
};

struct TCbxPadroesBoletoImpresso {
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    int MargemSuperior = 0;
    QString LayoutBoleto;  // "CarnetReciboTopo", "PadraoReciboPersonalizado"...
    QString HTMLReciboPersonalizado;
};

struct TCbxPadroesBoleto {
    TCbxPadroesBoletoEmail PadroesBoletoEmail;
    TCbxPadroesBoletoImpresso PadroesBoletoImpresso;
};

struct TCbxPadroesDocumento {
    QString Demonstrativo;
    QString InstrucoesCaixa;
};

struct TCbxEmailSacado {
    QString Nome;
    QString Endereco;
};

// A collection of the component: Clear, Add (the new item, to be filled), Count, Items.
template <class T> class TCbxColecao {
public:
    void Clear() { itens_.clear(); }
    T& Add()
    {
        itens_.emplace_back();
        return itens_.back();
    }
    int Count() const { return int(itens_.size()); }
    const T& operator[](int i) const { return itens_.at(size_t(i)); }
    T& operator[](int i) { return itens_.at(size_t(i)); }
    const std::vector<T>& Items() const { return itens_; }

private:
    std::vector<T> itens_;
};

struct TCbxControleProcessamento {
    int Imprime = 0;
    int EnviaEmail = 0;
    int GravaRemessa = 0;
};

struct TCbxDocumento {
    QString NumeroDocumento;
    QString NomeSacado, CNPJSacado, CPFSacado;
    QString EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado, CepSacado;
    QString DataDocumento, DataVencimento, DataProcessamento;  // "dd/mm/yyyy"
    double ValorDocumento = 0;
    double ValorJurosDiaAtraso = 0, PercentualJurosDiaAtraso = 0;
    double valorMultaAtraso = 0, PercentualMultaAtraso = 0;
    double ValorDesconto = 0, ValorOutrosAcrescimos = 0;
    TCbxPadroesDocumento PadroesBoleto;
    TCbxColecao<TCbxEmailSacado> EnderecosEmailSacado;
    TCbxControleProcessamento ControleProcessamentoDocumento;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
};

// The account object the screen fills and prints through.
class IComponenteBoleto {
public:
    virtual ~IComponenteBoleto() = default;
    QString CodigoAgencia;
    QString NumeroContaCorrente;
    QString CodigoCedente;
    QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    TCbxPadroesBoleto PadroesBoleto;
    TCbxColecao<TCbxDocumento> DocumentosCobranca;

    // Read from the component: the our-number mask of the account's bank.
    virtual QString MascaraNossoNumero() const = 0;
    // Computes and prints every document, without a preview.
    virtual void ImprimeBoletosSemPreview() = 0;
};

// Where the component is not installed: says so on every read and print.
class TComponenteBoletoAusente : public IComponenteBoleto {
public:
    static QString Mensagem();
    QString MascaraNossoNumero() const override;
    void ImprimeBoletosSemPreview() override;
};

// For tests: a mask of the test's choosing, each print kept whole (account and
// documents as they were at that moment), or a failure when asked.
class TComponenteBoletoGravador : public IComponenteBoleto {
public:
    struct TImpressao {
        QString CodigoAgencia, NumeroContaCorrente, CodigoCedente;
        QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
        TCbxPadroesBoleto PadroesBoleto;
        std::vector<TCbxDocumento> Documentos;
    };
    QString Mascara = QStringLiteral("00000000000");
    QString FalhaAoImprimir;  // set: the print raises with this text
    std::vector<TImpressao>* Impressoes = nullptr;  // where prints go (outlives the object)
    QString MascaraNossoNumero() const override { return Mascara; }
    void ImprimeBoletosSemPreview() override;
};

// A new account object: the registered maker's, else the "not installed" one.
std::unique_ptr<IComponenteBoleto> CriaComponenteBoleto();
bool ComponenteBoletoInstalado();
// Null goes back to "not installed".
void RegistraComponenteBoleto(std::function<std::unique_ptr<IComponenteBoleto>()> fabrica);

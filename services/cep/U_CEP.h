#pragma once
// TF_CEP ("Pesquisa CEP"): the postal-code look-up. Consulta asks the postal-code service
// for one CEP, keeps the address in Dados and adds its city and CEP to the local tables
// (NORVA_FIN.CIDADE, NORVA_FIN.CEP) when they are missing. The service is reached through
// IServicoCep, which the installation (or a test) puts in place; without one every
// look-up fails (9), so nothing is ever taken for "not found" by mistake.
#include "platform/ui/Forms.h"
#include <QtCore/QList>
#include <QtCore/QString>

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;  // with the hyphen after the fifth digit
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// The postal-code web service: the addresses it knows for a CEP of eight digits (the CEP
// of each without hyphen, IDCidade unused). Raises when it cannot be reached.
class IServicoCep {
public:
    virtual ~IServicoCep() = default;
    virtual QList<TDadosCEP> ConsultaCep(const QString& oitoDigitos) = 0;
    static IServicoCep& Current();
    // Installs a service; returns the previous one (nullptr: none, every look-up fails).
    static IServicoCep* Install(IServicoCep* servico);
};

class TF_CEP : public TForm {
    NF_CLASS(TF_CEP, TForm)
public:
    // Owned by the application (freed by it, or earlier by whoever holds it).
    explicit TF_CEP(TApplication* app);
    ~TF_CEP() override;

    // 0 found (Dados filled, local tables brought up to date), -1 unknown or malformed
    // CEP (nothing asked), 9 the look-up or the table update failed.
    int Consulta(const QString& pCEP);
    void Inicializa();
    void SincronizaTabelas();

    TDadosCEP Dados;
};

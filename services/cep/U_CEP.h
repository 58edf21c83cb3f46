#pragma once
// TF_CEP ("Pesquisa CEP"): the postal-code look-up. Consulta asks the postal-code service
// for one CEP, keeps the address in Dados and adds its city and CEP to the local tables
// (NORVA_FIN.CIDADE, NORVA_FIN.CEP) when they are missing. The service is the maker's
// IKVTCep (U_KVTCep, generated from its table) on the server the setting [cep] Servidor
// names (HTTPS only); a test may put another IServicoCep in its place. Without a server
// every look-up fails (9), so nothing is ever taken for "not found" by mistake.
#include "platform/db/MemTable.h"
#include "platform/ui/Forms.h"
#include "services/cep/U_KVTCep.h"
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
    // The CEPs of an address (each CEP without hyphen), at most limite of them.
    virtual QList<TDadosCEP> ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& municipio,
                                              const QString& uf, int limite);
    static IServicoCep& Current();
    // Installs a service; returns the previous one (nullptr: none, every look-up fails).
    static IServicoCep* Install(IServicoCep* servico);
};

// The service's proxy. An empty address takes the maker's server from [cep] Servidor
// (NORVA_CEP_SERVIDOR), which must be an https address: with UseWSDL its description
// "/WS/ConsultaCepWS.dll/wsdl/IKVTCep" and the service and port names, otherwise the
// endpoint "/WS/ConsultaCepWS.dll/soap/IKVTCep". The transport trusts the module's
// authorities; a transport given is used, else a new one owned by the proxy.
std::shared_ptr<U_KVTCep::IKVTCep> GetIKVTCep(bool UseWSDL = false, const QString& Addr = QString(),
                                              std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
// What identifies the connection to the maker (pInfo), sent with every request: database
// server, client host, database, system user and database user, read from the database.
QString RetornaInfoConexao();
// The access value (pHashAut): the installation's [cep] ChaveAcesso (NORVA_CEP_CHAVE).
QString ValorAcessoCep();

class TEdit;
class TcxSpinEdit;
class TcxGrid;
class TcxGridDBTableView;
class TSpeedButton;
class TMenuItem;

class TF_CEP : public TForm {
    NF_CLASS(TF_CEP, TForm)
public:
    // Owned by the application (freed by it, or earlier by whoever holds it).
    explicit TF_CEP(TApplication* app);
    ~TF_CEP() override;

    // 0 found (Dados filled, local tables brought up to date), -1 unknown or malformed
    // CEP (nothing asked), 9 the look-up or the table update failed.
    int Consulta(const QString& pCEP);
    // Shows the search modally; confirmed: Consulta of the chosen row's CEP, else -2.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();
    // Asks the service for the CEPs of the typed address (at most spnLimite of them)
    // into CDS, then focuses the grid. A failure reaches the caller; the list stays.
    void B_LocalizaClick(TObject* Sender);
    void B_OKClick(TObject* Sender);
    void B_CancelaClick(TObject* Sender);

    TDadosCEP Dados;
    // The search's results: Cep (with the hyphen), Endereco, Bairro, Municipio, Uf.
    TClientDataSet CDS;
    TDataSource DS_CDS;
    TEdit* edtUf = nullptr;
    TEdit* edtMunic = nullptr;
    TEdit* edtEnd = nullptr;
    TEdit* edtBairro = nullptr;
    TcxSpinEdit* spnLimite = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    TSpeedButton* B_OK = nullptr;
    TSpeedButton* B_Cancela = nullptr;
    TSpeedButton* B_Localiza = nullptr;
    TMenuItem* Localizar1 = nullptr;
    TMenuItem* OK1 = nullptr;
    TMenuItem* Cancela1 = nullptr;
};

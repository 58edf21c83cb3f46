#pragma once
// Setting up the e-document components for a company: the component reads its own ini
// file beside the host executable ("nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini"),
// then takes the company's CNPJ, state, certificate and logo from its e-document
// parameters. Without the ini file the component is left exactly as it was.
//
// The parameters of the last company set up are kept process-wide (the suite's other
// screens read the messenger and the state from them); the certificate password among
// them is a secret and never leaves the components it is given to.
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <memory>

struct TParametrosEdoc {
    QString MENSAGEIRO;
    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    QString SenhaCertificado;  // a secret
    QString ARQUIVO_LOGO;
};

// The parameters of the company loaded last (empty texts before the first load).
const TParametrosEdoc& ParametrosEdoc();
// Loads the company's e-document parameters into the process-wide set; a company without
// a parameter row gives empty texts. A database failure propagates.
void carregarParametrosEdoc(double codigoEmpresa);
// The company's MENSAGEIRO alone; the process-wide set is not touched.
QString LeMensageiroEmpresa(double codigoEmpresa);
// The time zone of a state ("-03:00"); empty when the state has no row.
QString BuscaFusoHorarioUF(const QString& uf);

// Where a component's ini file is looked for: the folder NF_EDOC_CONFIG_DIR names (the
// demo's own), else the folder of the running executable.
QString ArquivoConfiguracaoEdoc(const QString& nomeArquivo);

// Set a component up from its ini file and the process-wide parameters.
void configurarNFeNativo(TspdNFe& componente);
void configurarCTeNativo(TspdCTe& componente);
void configurarMDFeNativo(TspdMDFe& componente);
// The native screen's three components for a company, in the order NF-e, CT-e, MDF-e.
void configurarComponentesNativos(double codigoEmpresa, TspdNFe& nfe, TspdCTe& cte, TspdMDFe& mdfe);

// A component set up for the company; the caller owns it.
std::unique_ptr<TspdNFe> CriaComponenteNFe(double codigoEmpresa);
std::unique_ptr<TspdCTe> CriaComponenteCTe(double codigoEmpresa);

#pragma once
// The rules of the certificate and guide form that need no screen: the page each
// configured edition gets, the statements of the form, and the texts that name a
// customer plant (installation settings, never code).
#include "platform/print/PrintJob.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class TRDprint;

// One page set-up: an absent value leaves the component's own.
struct TValoresPaginaCertificado {
    int linhas = 44;
    std::optional<int> colunas;
    std::optional<TLPP> lpp;
    std::optional<TFonteTamanho> fonte;
};

// The row of a page table that a configured edition name gets.
struct TPaginaCertificado {
    TValoresPaginaCertificado pagina;
    // The edible check runs first and its result goes to layout_comestivel.
    bool verificaComestivel = false;
    // The page when that result is 0 (else `pagina`), for the editions whose two layouts
    // differ in their page.
    std::optional<TValoresPaginaCertificado> paginaNaoComestivel;
    // The name matched a row of the table (false: the last row, "any other name").
    bool linhaPropria = false;
};

// The guide table (after 44 lines of 136 columns) and the certificate table. Names are
// compared exactly, case included; an unknown name gets the last row.
TPaginaCertificado PaginaGuiaTransito(const QString& nome);
TPaginaCertificado PaginaCertificadoSanitario(const QString& nome);
// Applies a row to the printer, choosing by the edible result where the row has two pages.
void AplicaPaginaCertificado(TRDprint& rd, const TPaginaCertificado& p, int comestivel);

// The guide edition whose configuration makes the form read the alternative report text.
extern const QString kGuiaTransitoXalupe;

// The report query (one row per product, item description and unit of measure of the
// invoice whose key is :NOTA_SAIDA, in situation 'I'); `alternativo` gives the text that
// begins with CODIGO_PRODUTO_SIF and carries no DATA_EMISSAO.
QStringList SqlRelatorioCertificado(bool alternativo);
extern const char* const kSqlVerificaImprimeDados;
extern const char* const kSqlParametroImpressao;
extern const char* const kSqlSifEmpresa;
extern const char* const kSqlProdutoComestivel;

// The customer texts the blocks print: the firm's name (the certificate and Tasquel
// blocks share it) and the inspection numbers, from the settings file or environment.
QString FirmaCertificado();  // [certificado] Firma / NF_CERTIFICADO_FIRMA
QString SifCertificado();    // [certificado] Sif / NF_CERTIFICADO_SIF
QString FirmaHelvarde();     // [certificado] FirmaHelvarde / NF_CERTIFICADO_FIRMA_HELVARDE
QString SifHelvarde();       // [certificado] SifHelvarde / NF_CERTIFICADO_SIF_HELVARDE
QString SifOrquedo();        // [certificado] SifOrquedo / NF_CERTIFICADO_SIF_ORQUEDO
// The firm's short name on the Merovin family's footers, and on the Ulmatra guide's.
QString FirmaMerovin();      // [certificado] FirmaMerovin / NF_CERTIFICADO_FIRMA_MEROVIN
QString FirmaUlmatra();
// The plant's federal inspection registration the Cruvessa blocks print without a brand.
QString RegistroCruvessa();  // [certificado] RegistroCruvessa / NF_CERTIFICADO_REGISTRO_CRUVESSA
QString RegistroCelvino();
// The Fenwulo plant's town (a sender of that town prints the company 3 and the firm).
QString CidadeFenwulo();     // [certificado] CidadeFenwulo / NF_CERTIFICADO_CIDADE_FENWULO
QString FirmaFenwulo();      // [certificado] FirmaFenwulo / NF_CERTIFICADO_FIRMA_FENWULO
QString FirmaVistrano();     // [certificado] FirmaVistrano / NF_CERTIFICADO_FIRMA_VISTRANO
QString RemetenteFenwuloNorte(); // [certificado] RemetenteFenwuloNorte / NF_CERTIFICADO_REMETENTE_FENWULO_NORTE   // [certificado] RegistroCelvino / NF_CERTIFICADO_REGISTRO_CELVINO      // [certificado] FirmaUlmatra / NF_CERTIFICADO_FIRMA_ULMATRA

// Blanks and control characters, line breaks included, taken off both ends.
QString AparaTextoCertificado(const QString& texto);

// Whether the configuration's calculo_faturamento is "METODO_C" (read at each call).
bool MetodoCCertificado();

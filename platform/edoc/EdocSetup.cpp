/*
 * Prepares the NF-e, CT-e and MDF-e components for one company, combining an ini file per kind
 * with a database row of parameters. The row is loaded into one process-wide set, and the
 * configuring functions copy from that set rather than query, so carregarParametrosEdoc has to run
 * before them. configurarComponentesNativos and the Cria functions keep that order themselves.
 * Loading another company replaces the set for every later reader, while components already
 * configured keep the values copied into them.
 */
#include "platform/edoc/EdocSetup.h"

#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

const QString kEdocDataBase = QStringLiteral("Data_Base");

TParametrosEdoc& EdocParametrosGlobais()
{
    static TParametrosEdoc parametros;
    return parametros;
}

// Builds a fresh set from the first row found and leaves the shared one alone. A company without a
// parameters row yields a default-constructed set, not an error.
TParametrosEdoc LeParametrosEdoc(double codigoEmpresa)
{
    TQuery q(kEdocDataBase);
    q.SQL.Add(QStringLiteral("SELECT E.UF, E.CGC CNPJ, P.ARQUIVO_SERVIDORES_HOM, P.ARQUIVO_SERVIDORES_PROD,"));
    q.SQL.Add(QStringLiteral("       P.DIRETORIO_ESQUEMAS, P.DIRETORIO_TEMPLATES, P.DIRETORIO_LOG, P.DIRETORIO_XML_DEST,"));
    q.SQL.Add(QStringLiteral("       P.TIPO_CERTIFICADO, P.CAMINHO_CERTIFICADO CaminhoCertificado,"));
    q.SQL.Add(QStringLiteral("       P.SENHA_CERTIFICADO SenhaCertificado, P.IDENTIFICACAO_AMBIENTE_NFE, P.MENSAGEIRO,"));
    q.SQL.Add(QStringLiteral("       ES.FUSO_HORARIO, P.ARQUIVO_LOGO"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES"));
    q.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"));
    // The outer join keeps the company's row even when its UF has no match in ESTADO; an inner
    // join would lose all its parameters.
    q.SQL.Add(QStringLiteral("   AND E.UF = ES.UF(+)"));
    q.SQL.Add(QStringLiteral("   AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).AsFloat(codigoEmpresa);
    q.Open();
    TParametrosEdoc p;
    if (q.IsEmpty()) return p;
    p.MENSAGEIRO = q.FieldByName(QStringLiteral("MENSAGEIRO")).AsString();
    p.CNPJ = q.FieldByName(QStringLiteral("CNPJ")).AsString();
    p.UF = q.FieldByName(QStringLiteral("UF")).AsString();
    p.CaminhoCertificado = q.FieldByName(QStringLiteral("CaminhoCertificado")).AsString();
    p.SenhaCertificado = q.FieldByName(QStringLiteral("SenhaCertificado")).AsString();
    p.ARQUIVO_LOGO = q.FieldByName(QStringLiteral("ARQUIVO_LOGO")).AsString();
    return p;
}

// The one set-up of every kind: its ini file, then the company's parameters.
// Returns false (nothing touched) when the ini file is absent.
bool ConfigurarComponenteEdoc(TspdComponenteEdoc& componente, const QString& nomeIni, TImpressaoSettings& impressao)
{
    const QString arquivo = ArquivoConfiguracaoEdoc(nomeIni);
    if (!QFileInfo(arquivo).isFile()) return false;
    componente.AtualizarArquivoServidores = false;
    componente.LoadConfig(arquivo);
    // Applied after LoadConfig so that the company's values win over the ini file's. These four
    // are copied even when empty, so an unloaded set blanks them.
    const TParametrosEdoc& p = EdocParametrosGlobais();
    componente.CNPJ = p.CNPJ;
    componente.UF = p.UF;
    componente.CaminhoCertificado = p.CaminhoCertificado;
    componente.SenhaCertificado = p.SenhaCertificado;
    // Unlike the fields above, an empty logo leaves the one already in the settings, such as one
    // read from the ini file.
    if (!p.ARQUIVO_LOGO.isEmpty()) impressao.LogotipoEmitente = p.ARQUIVO_LOGO;
    return true;
}

} // namespace

const TParametrosEdoc& ParametrosEdoc() { return EdocParametrosGlobais(); }

// The assignment happens only after the read returns, so a query that throws leaves the previous
// set in place.
void carregarParametrosEdoc(double codigoEmpresa) { EdocParametrosGlobais() = LeParametrosEdoc(codigoEmpresa); }

// Queries again instead of using the shared set, so asking about another company does not switch
// the current one.
QString LeMensageiroEmpresa(double codigoEmpresa) { return LeParametrosEdoc(codigoEmpresa).MENSAGEIRO; }

// Returns an empty string when no state matches uf.
QString BuscaFusoHorarioUF(const QString& uf)
{
    TQuery q(kEdocDataBase);
    q.SQL.Add(QStringLiteral("select fuso_horario from norva_mat.estado where uf = :pUF"));
    q.ParamByName(QStringLiteral("pUF")).AsString(uf);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("fuso_horario")).AsString();
}

// With NF_EDOC_CONFIG_DIR set to /etc/edoc, nfeConfig.ini resolves to /etc/edoc/nfeConfig.ini.
// Otherwise the name is appended directly to ExePath(), which must therefore end with its
// delimiter.
QString ArquivoConfiguracaoEdoc(const QString& nomeArquivo)
{
    const QString pasta = qEnvironmentVariable("NF_EDOC_CONFIG_DIR");
    if (!pasta.isEmpty()) return QDir(pasta).filePath(nomeArquivo);
    return Application->ExePath() + nomeArquivo;
}

void configurarNFeNativo(TspdNFe& componente)
{
    ConfigurarComponenteEdoc(componente, QStringLiteral("nfeConfig.ini"), componente.DanfeSettings);
}

void configurarCTeNativo(TspdCTe& componente)
{
    ConfigurarComponenteEdoc(componente, QStringLiteral("cteConfig.ini"), componente.DacteSettings);
}

void configurarMDFeNativo(TspdMDFe& componente)
{
    ConfigurarComponenteEdoc(componente, QStringLiteral("mdfeConfig.ini"), componente.DAMDFESettings);
}

void configurarComponentesNativos(double codigoEmpresa, TspdNFe& nfe, TspdCTe& cte, TspdMDFe& mdfe)
{
    carregarParametrosEdoc(codigoEmpresa);
    configurarNFeNativo(nfe);
    configurarCTeNativo(cte);
    configurarMDFeNativo(mdfe);
}

// Also changes what ParametrosEdoc() returns, since the company's parameters go through the shared
// set.
std::unique_ptr<TspdNFe> CriaComponenteNFe(double codigoEmpresa)
{
    auto componente = std::make_unique<TspdNFe>();
    carregarParametrosEdoc(codigoEmpresa);
    configurarNFeNativo(*componente);
    return componente;
}

std::unique_ptr<TspdCTe> CriaComponenteCTe(double codigoEmpresa)
{
    auto componente = std::make_unique<TspdCTe>();
    carregarParametrosEdoc(codigoEmpresa);
    configurarCTeNativo(*componente);
    return componente;
}

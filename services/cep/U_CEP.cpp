#include "services/cep/U_CEP.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

const char* const kDescricaoCep =
#include "services/cep/U_CEP.dfm.inc"
    ;

// Nothing installed: the look-up cannot be made, which the caller sees as a failure.
class ServicoCepAusente : public IServicoCep {
public:
    QList<TDadosCEP> ConsultaCep(const QString&) override
    {
        throw Exception(QStringLiteral("Serviço de consulta de CEP não configurado"));
    }
};

IServicoCep* g_servicoCep = nullptr;

} // namespace

IServicoCep& IServicoCep::Current()
{
    static ServicoCepAusente ausente;
    return g_servicoCep ? *g_servicoCep : ausente;
}

IServicoCep* IServicoCep::Install(IServicoCep* servico)
{
    IServicoCep* anterior = g_servicoCep;
    g_servicoCep = servico;
    return anterior;
}

TF_CEP::TF_CEP(TApplication* app) : TForm(app)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCep), QStringLiteral("services/cep/U_CEP.dfm"));
    DoCreate();
}

TF_CEP::~TF_CEP() { BeforeDestruction(); }

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

int TF_CEP::Consulta(const QString& pCEP)
{
    // Only "99999-999" is a postal code; anything else is never sent to the service.
    if (pCEP.size() != 9 || pCEP.at(5) != QLatin1Char('-')) return -1;
    Inicializa();
    try {
        QString digitos = pCEP;
        digitos.remove(5, 1);
        const QList<TDadosCEP> enderecos = IServicoCep::Current().ConsultaCep(digitos);
        if (enderecos.isEmpty()) return -1;
        const TDadosCEP& e = enderecos.first();
        Dados.CodigoMunicipio = e.CodigoMunicipio;
        Dados.CEP = e.CEP.left(5) + QStringLiteral("-") + e.CEP.mid(5);
        Dados.Endereco = e.Endereco;
        Dados.UF = e.UF;
        Dados.Municipio = e.Municipio;
        Dados.Bairro = e.Bairro;
        SincronizaTabelas();
        return 0;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas()
{
    // The screen's own look-up is named Consulta too: the shared routines are named whole.
    auto Q_Cidade = ::Consulta(QStringLiteral("select id_cidade from norva_fin.cidade where uf = :uf and descricao = :descricao"),
                               {{"uf", Dados.UF}, {"descricao", Dados.Municipio}});
    if (!Q_Cidade->IsEmpty()) {
        Dados.IDCidade = Q_Cidade->FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        Dados.IDCidade = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_CIDADE"));
        const double ibge = StrToFloat(Dados.CodigoMunicipio.trimmed());  // not a number: the look-up fails
        ::Executa(QStringLiteral("insert into norva_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)\n"
                                 "values (:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)"),
                  {{"id_cidade", Dados.IDCidade}, {"codigo", Dados.IDCidade}, {"descricao", Dados.Municipio},
                   {"uf", Dados.UF}, {"codigo_municipio_ibge", ibge}});
    }
    if (!::Consulta(QStringLiteral("select cep from norva_fin.cep where cep = :cep"), {{"cep", Dados.CEP}})->IsEmpty()) return;
    ::Executa(QStringLiteral("insert into norva_fin.cep (cep, logradouro, codigo_cidade, bairro)\n"
                             "values (:cep, :logradouro, :codigo_cidade, :bairro)"),
              {{"cep", Dados.CEP}, {"logradouro", Dados.Endereco}, {"codigo_cidade", Dados.IDCidade}, {"bairro", Dados.Bairro}});
}

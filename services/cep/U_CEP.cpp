/*
 * Looks up postal codes through a replaceable web service and mirrors what it finds in the local
 * city and postal-code tables. A search by address fills the in-memory list CDS; confirming a row
 * hands its code to Consulta, which asks the service again, fills Dados and runs
 * SincronizaTabelas. Both kinds of look-up reach the service through IServicoCep::Current(), so an
 * installed replacement serves them alike. Consulta turns most failures into return codes, while
 * the address search lets them through to its caller.
 */
#include "services/cep/U_CEP.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"
#include <QtCore/QUrl>

namespace {

// The included file has to expand to a string literal, since it is the initializer; the
// constructor reads it as UTF-8.
const char* const kDescricaoCep =
#include "services/cep/U_CEP.dfm.inc"
    ;

// Copies the service's records in the order received. IDCidade stays 0, because that key comes
// from the local database and is filled in by SincronizaTabelas.
QList<TDadosCEP> DoServico(const U_KVTCep::CepStructArray& r)
{
    QList<TDadosCEP> lista;
    for (const U_KVTCep::CepStruct& c : r) {
        TDadosCEP d;
        d.CodigoMunicipio = c.Get_cod_munic();
        d.CEP = c.Get_cep();
        d.Endereco = c.Get_endereco();
        d.UF = c.Get_uf();
        d.Municipio = c.Get_nome_munic();
        d.Bairro = c.Get_bairro();
        lista.append(d);
    }
    return lista;
}

// The maker's service, asked with the access value and the connection's identification.
class ServicoCepKVT : public IServicoCep {
public:
    QList<TDadosCEP> ConsultaCep(const QString& oitoDigitos) override
    {
        // The proxy is built anew for each request, over a new transport and with the plain
        // endpoint address, as GetIKVTCep gets no arguments.
        return DoServico(GetIKVTCep()->ConsultaCep(ValorAcessoCep(), oitoDigitos, RetornaInfoConexao()));
    }
    QList<TDadosCEP> ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& municipio, const QString& uf,
                                      int limite) override
    {
        return DoServico(GetIKVTCep()->ConsultaEndereco(ValorAcessoCep(), endereco, bairro, municipio, uf, limite, RetornaInfoConexao()));
    }
};

// Not owned: nothing here deletes it, so whoever installs a service must keep it alive until
// another, or nullptr, takes its place.
IServicoCep* g_servicoCep = nullptr;

} // namespace

IServicoCep& IServicoCep::Current()
{
    // Built on the first call and kept for the whole run; it answers whenever no service is
    // installed.
    static ServicoCepKVT kvt;
    return g_servicoCep ? *g_servicoCep : kvt;
}

QList<TDadosCEP> IServicoCep::ConsultaEndereco(const QString&, const QString&, const QString&, const QString&, int)
{
    // A service that implements only ConsultaCep ends up here when asked for an address search.
    throw Exception(QStringLiteral("A pesquisa de CEP por endereço não está disponível neste serviço."));
}

std::shared_ptr<U_KVTCep::IKVTCep> GetIKVTCep(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)
{
    QString endereco = Addr;
    if (endereco.isEmpty()) {
        // Read only when the caller gives no address. Final slashes are dropped because both paths
        // added below begin with one.
        QString servidor = ModuleSettings::Value(QStringLiteral("cep/Servidor"), QString(), "NORVA_CEP_SERVIDOR").trimmed();
        while (servidor.endsWith(QLatin1Char('/'))) servidor.chop(1);
        const QUrl url(servidor);
        // The access value travels in every request: only over TLS.
        if (servidor.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
            throw Exception(QStringLiteral("Servidor do serviço de CEP não configurado (HTTPS): [cep] Servidor."));
        endereco = servidor + (UseWSDL ? QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/IKVTCep") : QStringLiteral("/WS/ConsultaCepWS.dll/soap/IKVTCep"));
    }
    std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : std::make_shared<THTTPRIO>();
    // Applied before the proxy takes the transport over, and to a transport passed in as well as
    // to a new one.
    AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    // With the description: its address, the service "IKVTCepservice" and the port "IKVTCepPort".
    return U_KVTCep::ObtemIKVTCep(UseWSDL, endereco, std::move(rio));
}

QString RetornaInfoConexao()
{
    // Yields one line shaped "SR:… CL:… DB:… U:… UC:…". In Oracle a null joined with || counts as
    // empty text, so a value the session lacks leaves just its label.
    auto q = ::Consulta(QStringLiteral("SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' CL:'||SYS_CONTEXT('USERENV', 'HOST')||' DB:'||"
                                       "SYS_CONTEXT('USERENV', 'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||' UC:'||"
                                       "SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL"));
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("INFO")).AsString();
}

QString ValorAcessoCep() { return ModuleSettings::Value(QStringLiteral("cep/ChaveAcesso"), QString(), "NORVA_CEP_CHAVE").trimmed(); }

IServicoCep* IServicoCep::Install(IServicoCep* servico)
{
    // Handing the old pointer back lets the caller restore it with a second Install.
    IServicoCep* anterior = g_servicoCep;
    g_servicoCep = servico;
    return anterior;
}

TF_CEP::TF_CEP(TApplication* app) : TForm(app)
{
    // The fields must be defined before CreateDataSet, and DS_CDS must exist before the builder
    // runs, as the form description refers to it by name. Cep holds 9 characters: five digits, the
    // hyphen and three digits.
    CDS.Name(QStringLiteral("CDS"));
    CDS.FieldDefs.Add(QStringLiteral("Cep"), ftString, 9);
    CDS.FieldDefs.Add(QStringLiteral("Endereco"), ftString, 100);
    CDS.FieldDefs.Add(QStringLiteral("Bairro"), ftString, 100);
    CDS.FieldDefs.Add(QStringLiteral("Municipio"), ftString, 100);
    CDS.FieldDefs.Add(QStringLiteral("Uf"), ftString, 2);
    CDS.CreateDataSet();
    DS_CDS.Name(QStringLiteral("DS_CDS"));
    DS_CDS.DataSet(&CDS);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCep), QStringLiteral("services/cep/U_CEP.dfm"), {{QStringLiteral("DS_CDS"), &DS_CDS}})
        .BIND_MEMBER(edtUf)
        .BIND_MEMBER(edtMunic)
        .BIND_MEMBER(edtEnd)
        .BIND_MEMBER(edtBairro)
        .BIND_MEMBER(spnLimite)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(B_OK)
        .BIND_MEMBER(B_Cancela)
        .BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(Localizar1)
        .BIND_MEMBER(OK1)
        .BIND_MEMBER(Cancela1);
    spnLimite->Value(30);
    // The control pointers are null until the builder has bound them, so handlers can only be
    // attached from here on. Buttons and menu items share the same methods.
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    Localizar1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    OK1->OnClick = [this](TObject* s) { B_OKClick(s); };
    Cancela1->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { B_OKClick(s); };
    DoCreate();
}

TF_CEP::~TF_CEP()
{
    BeforeDestruction();
    // CDS and DS_CDS are destroyed before the TForm base, so the link between them is cut while
    // both still exist.
    DS_CDS.DataSet(nullptr);
}

void TF_CEP::B_OKClick(TObject*) { ModalResult(mrOk); }

void TF_CEP::B_CancelaClick(TObject*) { ModalResult(mrCancel); }

int TF_CEP::Pesquisa()
{
    // An empty list counts as a cancelled search even when OK was pressed.
    if (ShowModal() != mrOk || CDS.IsEmpty()) return -2;
    // The rows lack the municipality code that a new city needs, hence the second request. The
    // result may therefore also be -1 or 9.
    return Consulta(CDS.FieldByName(QStringLiteral("Cep")).AsString());
}

void TF_CEP::B_LocalizaClick(TObject*)
{
    // Asked before the list is emptied, so an exception leaves the earlier results in place.
    const QList<TDadosCEP> achados = IServicoCep::Current().ConsultaEndereco(edtEnd->Text(), edtBairro->Text(), edtMunic->Text(), edtUf->Text(),
                                                                             static_cast<int>(spnLimite->Value()));
    CDS.EmptyDataSet();
    for (const TDadosCEP& e : achados) {
        CDS.Append();
        // "01234567" becomes "01234-567", the form Consulta demands when the row is chosen.
        CDS.FieldByName(QStringLiteral("Cep")).AsString(e.CEP.left(5) + QLatin1Char('-') + e.CEP.mid(5));
        CDS.FieldByName(QStringLiteral("Endereco")).AsString(e.Endereco);
        CDS.FieldByName(QStringLiteral("Bairro")).AsString(e.Bairro);
        CDS.FieldByName(QStringLiteral("Municipio")).AsString(e.Municipio);
        CDS.FieldByName(QStringLiteral("Uf")).AsString(e.UF);
        CDS.Post();
    }
    // Appending leaves the last row current; this makes the first one the default choice for
    // Pesquisa.
    CDS.First();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

int TF_CEP::Consulta(const QString& pCEP)
{
    // Only "99999-999" is a postal code; anything else is never sent to the service.
    if (pCEP.size() != 9 || pCEP.at(5) != QLatin1Char('-')) return -1;
    // A malformed code has already returned, leaving the previous Dados untouched; from here on an
    // unknown code leaves it blank.
    Inicializa();
    try {
        QString digitos = pCEP;
        // "01234-567" becomes "01234567".
        digitos.remove(5, 1);
        const QList<TDadosCEP> enderecos = IServicoCep::Current().ConsultaCep(digitos);
        if (enderecos.isEmpty()) return -1;
        // When several addresses come back, only the first is used.
        const TDadosCEP& e = enderecos.first();
        Dados.CodigoMunicipio = e.CodigoMunicipio;
        Dados.CEP = e.CEP.left(5) + QStringLiteral("-") + e.CEP.mid(5);
        Dados.Endereco = e.Endereco;
        Dados.UF = e.UF;
        Dados.Municipio = e.Municipio;
        Dados.Bairro = e.Bairro;
        // Inside the try, so a database error also gives 9. Dados is then already filled, so
        // callers must go by the return code.
        SincronizaTabelas();
        return 0;
    } catch (const EAbort&) {
        // EAbort has to be caught ahead of the general handler, which would otherwise turn it into
        // 9.
        throw;
    } catch (const std::exception&) {
        return 9;
    }
}

// Works from Dados, which must be filled first. The city is settled before the postal code, whose
// row stores the city's key.
void TF_CEP::SincronizaTabelas()
{
    // The screen's own look-up is named Consulta too: the shared routines are named whole.
    auto Q_Cidade = ::Consulta(QStringLiteral("select id_cidade from norva_fin.cidade where uf = :uf and descricao = :descricao"),
                               {{"uf", Dados.UF}, {"descricao", Dados.Municipio}});
    if (!Q_Cidade->IsEmpty()) {
        Dados.IDCidade = Q_Cidade->FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        // The new number serves as both id_cidade and codigo. The IBGE code is converted before
        // the insert, so a bad one adds no city.
        Dados.IDCidade = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_CIDADE"));
        const double ibge = StrToFloat(Dados.CodigoMunicipio.trimmed());  // not a number: the look-up fails
        ::Executa(QStringLiteral("insert into norva_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)\n"
                                 "values (:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)"),
                  {{"id_cidade", Dados.IDCidade}, {"codigo", Dados.IDCidade}, {"descricao", Dados.Municipio},
                   {"uf", Dados.UF}, {"codigo_municipio_ibge", ibge}});
    }
    auto Q_CEP = ::Consulta(QStringLiteral("select cep from norva_fin.cep where cep = :cep"), {{"cep", Dados.CEP}});
    // A code already on file keeps its stored street, district and city, even if the service now
    // reports others.
    if (!Q_CEP->IsEmpty()) return;
    ::Executa(QStringLiteral("insert into norva_fin.cep (cep, logradouro, codigo_cidade, bairro)\n"
                             "values (:cep, :logradouro, :codigo_cidade, :bairro)"),
              {{"cep", Dados.CEP}, {"logradouro", Dados.Endereco}, {"codigo_cidade", Dados.IDCidade}, {"bairro", Dados.Bairro}});
}

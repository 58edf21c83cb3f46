#include "edoc/common/U_SEFAZ.h"
#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "services/cep/U_CEP.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <memory>

TFormSlot<TF_SEFAZ> F_SEFAZ;

namespace {

const char* const kDescricaoSefaz =
#include "edoc/common/U_SEFAZ.dfm.inc"
#include "shell/routines/U_NORVA_BD.h"
    ;
constexpr int kTamanhoCacheCadastro = 4000;

QString DecodificaEntidadesCadastro(QString t)
{
    static const QRegularExpression numerica(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QRegularExpressionMatch m;
    int de = 0;
    while ((m = numerica.match(t, de)).hasMatch()) {
        const uint cp = m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16);
        const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        t.replace(m.capturedStart(), m.capturedLength(), c);
        de = m.capturedStart() + c.size();
    }
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString DigitosCadastro(const QString& t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}

QString ComHifenCep(const QString& cep) { return cep.isEmpty() ? cep : cep.left(5) + QStringLiteral("-") + cep.mid(5); }

} // namespace

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TF_Single_Form5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSefaz), QStringLiteral("edoc/common/U_SEFAZ.dfm"))
        .BIND_MEMBER(LTipoDocumento)
        .BIND_MEMBER(edDocumento)
        .BIND_MEMBER(cmbUF)
        .BIND_MEMBER(LProgresso)
        .BIND_MEMBER(cxButton1)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(L_nome)
        .BIND_MEMBER(R_endereco1)
        .BIND_MEMBER(R_endereco2)
        .BIND_MEMBER(L_cep)
        .BIND_MEMBER(b_confirmar);
    Name(QStringLiteral("F_SEFAZ"));
    cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
    b_confirmar->OnClick = [this](TObject* s) { b_confirmarClick(s); };
    cmbUF->OnKeyPress = [this](TObject* s, QChar& k) { cmbUFKeyPress(s, k); };
    DoCreate();
}

TF_SEFAZ::~TF_SEFAZ() { BeforeDestruction(); }

void TF_SEFAZ::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    v_Height = Height();
    _F_CEP = new TF_CEP(Application);
}

void TF_SEFAZ::FormDestroy(TObject* Sender)
{
    FreeAndNil(_F_CEP);
    TF_Single_Form5::FormDestroy(Sender);
}

void TF_SEFAZ::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    LTipoDocumento->Caption(NomeDocumento());
    edDocumento->Text(_Documento);
    Height(v_Height - Panel1->Height());
    Panel1->Visible(false);
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    ShowModal();
    return _Resultado;
}

// Keys typed in the UF list are discarded: the state is only picked from the list.
void TF_SEFAZ::cmbUFKeyPress(TObject*, QChar& Key) { Key = QChar(); }

// The registration's postal code against the postal-code service; the second address is
// offered only when the service found it.
void TF_SEFAZ::ValidaCepCadastro()
{
    R_endereco1->Checked(true);
    R_endereco2->Caption(QString());
    R_endereco2->Enabled(false);
    Progresso(QStringLiteral("Validando CEP..."));
    if (XMLCadastro.CEP.isEmpty()) return;
    switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
    case -1:
        LProgresso->Caption(QStringLiteral("CEP não encontrado!"));
        R_endereco2->Caption(QStringLiteral("CEP não encontrado!"));
        _Resultado = 3;
        break;
    case 0: {
        const TDadosCEP& d = _F_CEP->Dados;
        LProgresso->Caption(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
        R_endereco2->Caption(d.Endereco + QStringLiteral(" ") + d.Bairro + QStringLiteral(" ") + d.Municipio + QStringLiteral("-") + d.UF);
        R_endereco2->Enabled(true);
        _Resultado = 0;
        break;
    }
    case 9:
        LProgresso->Caption(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente."));
        _Resultado = 9;
        break;
    default: break;
    }
}

void TF_SEFAZ::cxButton1Click(TObject*)
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    if (_Resultado == 0 || _Resultado == 1) ValidaCepCadastro();
    switch (_Resultado) {
    case 0:
    case 1:
    case 3:
        Height(v_Height);
        Panel1->Visible(true);
        b_confirmar->Enabled(true);
        break;
    case -1:
    case 2:
    case 9:
        if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, mbYesNo) == mrYes) {
            cmbUF->SetFocus();
            return;
        }
        ModalResult(mrCancel);
        break;
    default: break;
    }
}

void TF_SEFAZ::b_confirmarClick(TObject*)
{
    if (R_endereco2->Checked()) {
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Numero.clear();
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
    }
    ModalResult(mrOk);
}

void TF_SEFAZ::Progresso(const QString& texto)
{
    LProgresso->Caption(texto);
    Application->ProcessMessages();
}

void TF_SEFAZ::Inicializa(double)
{
    XMLCadastro = TXMLCadastro();
    _Resultado = -1;
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    default: return QStringLiteral("CNPJ");
    }
}

QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML)
{
    const QString abre = QStringLiteral("<") + sTag + QStringLiteral(">");
    const int i = sXML.indexOf(abre);
    const int f = sXML.indexOf(QStringLiteral("</") + sTag + QStringLiteral(">"));
    if (i < 0 || f < 0) return QString();
    const int de = i + abre.size();
    return f > de ? sXML.mid(de, f - de) : QString();
}

// One registration block (or the whole reply) into the record's registration fields.
void TF_SEFAZ::LeBlocoCadastro(const QString& bloco, TXMLCadastro& c)
{
    const QString infCad = GetValueTag(QStringLiteral("infCad"), bloco);
    c.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), infCad);
    c.Nome = DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xNome"), infCad));
    c.Fantasia = DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xFant"), infCad));
    c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), infCad);
    c.IE = GetValueTag(QStringLiteral("IE"), infCad);
    const QString complemento = DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xCpl"), infCad));
    c.Endereco = DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xLgr"), infCad))
                 + (complemento.isEmpty() ? QString() : QStringLiteral(", ") + complemento);
    c.Numero = GetValueTag(QStringLiteral("nro"), infCad);
    c.Bairro = DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xBairro"), infCad));
    c.UF = GetValueTag(QStringLiteral("UF"), infCad);
    c.Cidade = bloco.contains(QStringLiteral("<xMun>")) ? DecodificaEntidadesCadastro(GetValueTag(QStringLiteral("xMun"), infCad)) : QString();
    if ((c.Cidade.isEmpty() || c.Cidade == QStringLiteral("-")) && bloco.contains(QStringLiteral("<cMun>"))) {
        // The state is bound like the code, never pasted into the statement.
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("SELECT DESCRICAO FROM NORVA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :1 AND UF = :UF"));
        q.ParamByName(QStringLiteral("1")).AsString(GetValueTag(QStringLiteral("cMun"), infCad));
        q.ParamByName(QStringLiteral("UF")).AsString(c.UF);
        q.Open();
        c.Cidade = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    }
    c.CEP = DigitosCadastro(GetValueTag(QStringLiteral("CEP"), infCad));
    c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), infCad);
    c.CNAE = GetValueTag(QStringLiteral("CNAE"), infCad);
}

// The component takes its configuration from "nfeConfig.ini" beside the program, then the
// company's own CNPJ, UF and certificate; without the file it keeps what it has.
void TF_SEFAZ::ConfiguraNFeConsulta(TspdNFe& nfe, TDataSet& parametros)
{
    const QString ini = ArquivoConfiguracaoEdoc(QStringLiteral("nfeConfig.ini"));
    if (!QFileInfo(ini).isFile()) return;
    auto col = [&parametros](const char* n) { return parametros.FieldByName(QString::fromLatin1(n)).AsString(); };
    nfe.AtualizarArquivoServidores = false;
    nfe.LoadConfig(ini);
    nfe.CNPJ = col("CGC");
    nfe.UF = col("UF");
    nfe.CaminhoCertificado = col("CAMINHO_CERTIFICADO");
    nfe.SenhaCertificado = col("SENHA_CERTIFICADO");
}

void TF_SEFAZ::ConsultaCadastroContribuinte(const QString& CNPJ, const QString& UF, TXMLCadastro& c)
{
    TQuery p(kDataBase);
    p.SQL.Add(QStringLiteral("SELECT E.CGC, E.UF, E.CODIGO_EMPRESA, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,"));
    p.SQL.Add(QStringLiteral("       P.EDOC_SENHA, P.MENSAGEIRO, P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO"));
    p.SQL.Add(QStringLiteral("  FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P"));
    p.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA"));
    p.Open();
    if (p.IsEmpty()) {
        c.SituacaoCadastro.clear();
        c.SituacaoRetorno.clear();
        c.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    auto col = [&p](const char* n) { return p.FieldByName(QString::fromLatin1(n)).AsString(); };
    TQuery cache(kDataBase);
    cache.SQL.Add(QStringLiteral("SELECT XML FROM NORVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1"));
    cache.ParamByName(QStringLiteral("CNPJ")).AsString(CNPJ);
    cache.ParamByName(QStringLiteral("UF")).AsString(UF);
    cache.Open();
    QString resposta = cache.IsEmpty() ? QString() : cache.FieldByName(QStringLiteral("XML")).AsString();
    const bool doCache = !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty();
    const QString mensageiro = col("MENSAGEIRO");
    TIdHTTP http;
    if (mensageiro == QStringLiteral("M")) {
        http.Request.Clear();
        http.Request.CustomHeaders.AddValue(QStringLiteral("encode"), QStringLiteral("true"));
        http.Request.CustomHeaders.AddValue(QStringLiteral("cnpj"), col("CGC"));
        http.Request.CustomHeaders.AddValue(QStringLiteral("grupo"), col("EDOC_GRUPO"));
        http.Request.BasicAuthentication = true;
        http.Request.Username = col("EDOC_USUARIO");
        http.Request.Password = col("EDOC_SENHA");
        http.ReadTimeout = 12000;
    }
    try {
        if (!doCache) {
            if (mensageiro != QStringLiteral("N")) {
                // The manager's user and password go as Basic: https unless the manager is
                // on this machine, and an http address off it refused.
                const QString base = EnderecoManagerEdoc(col("EDOC_HOST"), col("EDOC_PORTA"),
                                                         mensageiro == QStringLiteral("M") ? col("EDOC_SENHA") : QString());
                resposta = http.Get(base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + CodificaURL(col("EDOC_GRUPO"))
                                    + QStringLiteral("&cnpj=") + CodificaURL(col("CGC")) + QStringLiteral("&CNPJConsCad=")
                                    + CodificaURL(CNPJ) + QStringLiteral("&UF=") + CodificaURL(UF));
            } else {
                TspdNFe nfe;
                nfe.DiagnosticMode = false;
                nfe.AtualizarArquivoServidores = false;
                ConfiguraNFeConsulta(nfe, p);
                resposta = nfe.ConsultarCadastro(CNPJ, QStringLiteral("CNPJ"), UF);
            }
            if (resposta.size() <= kTamanhoCacheCadastro && !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty()) {
                TQuery grava(kDataBase);
                grava.SQL.Add(QStringLiteral("BEGIN"));
                grava.SQL.Add(QStringLiteral("  DELETE NORVA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE - 2);"));
                grava.SQL.Add(QStringLiteral("  DELETE NORVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;"));
                grava.SQL.Add(QStringLiteral("  INSERT INTO NORVA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:CNPJ, :UF, :XML);"));
                grava.SQL.Add(QStringLiteral("END;"));
                grava.ParamByName(QStringLiteral("CNPJ")).AsString(CNPJ);
                grava.ParamByName(QStringLiteral("UF")).AsString(UF);
                grava.ParamByName(QStringLiteral("XML")).AsString(resposta);
                TOwnTransaction tx(grava.Database());
                grava.ExecSQL();
                tx.Commit();
            }
        }
        c.XML = resposta;
        if (resposta.contains(QStringLiteral("EXCEPTION")) || resposta.contains(QStringLiteral("EspdManNFeException"))) {
            c.SituacaoCadastro.clear();
            c.SituacaoRetorno.clear();
            QString motivo = resposta;
            motivo.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive).remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
            c.MotivoRetorno = motivo.remove(QLatin1Char('|')).remove(QLatin1Char(';'));
            return;
        }
        LeBlocoCadastro(resposta, c);
        c.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
        c.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), resposta);
    } catch (const std::exception& e) {
        c.SituacaoCadastro.clear();
        c.SituacaoRetorno.clear();
        const auto* x = dynamic_cast<const Exception*>(&e);
        c.MotivoRetorno = x ? x->Message() : QString::fromUtf8(e.what());
    }
}

void TF_SEFAZ::MostraCadastro()
{
    L_nome->Caption(XMLCadastro.Nome);
    R_endereco1->Caption(XMLCadastro.Endereco + QStringLiteral(" ") + XMLCadastro.Numero + QStringLiteral(" ") + XMLCadastro.Bairro
                         + QStringLiteral(" ") + XMLCadastro.Cidade + QStringLiteral("-") + XMLCadastro.UF);
    L_cep->Caption(XMLCadastro.CEP);
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF)
{
    int resultado = -1;
    try {
        Progresso(QStringLiteral("Incializando variáveis de ambiente"));
        Inicializa(CodigoEmpresa);
        _TipoDocumento = tdCNPJ;
        _Documento = CNPJ;
        Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
        TXMLCadastro c;
        ConsultaCadastroContribuinte(_Documento, UF, c);
        XMLCadastro.XML = c.XML;
        Progresso(QStringLiteral("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = c.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = c.MotivoRetorno;
        Progresso(QStringLiteral("Retorno: ") + c.SituacaoRetorno + QStringLiteral(" - ") + c.MotivoRetorno);
        if (c.SituacaoRetorno.isEmpty()) {
            // No reply code at all: the service was not reached (no settings, no
            // connection, the manager's own failure), which callers count as not
            // consulted rather than as an exempt registration.
            resultado = 9;
        } else if (c.SituacaoRetorno == QStringLiteral("111")) {
            TXMLCadastro r = c;
            r.XML = XMLCadastro.XML;
            r.CEP = ComHifenCep(c.CEP);
            XMLCadastro = r;
            MostraCadastro();
            resultado = XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
        } else if (c.SituacaoRetorno == QStringLiteral("112")) {
            TQuery q(kDataBase);
            q.SQL.Add(QStringLiteral("SELECT NORVA.SO_NUMERO(INSCRICAO_ESTADUAL) IE FROM NORVA_FIN.CLIENTE"));
            q.SQL.Add(QStringLiteral(" WHERE NORVA.SO_NUMERO(CGC) = NORVA.SO_NUMERO(:CNPJ)"));
            q.ParamByName(QStringLiteral("CNPJ")).AsString(CNPJ);
            q.Open();
            const QString ieCliente = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("IE")).AsString();
            // A "112" without any registration block gives nothing usable.
            QString resto = c.XML;
            const QString fecha = QStringLiteral("</infCad>");
            while (true) {
                const int i = resto.indexOf(QStringLiteral("<infCad>"));
                const int f = resto.indexOf(fecha);
                if (i < 0 || f < 0) break;
                const QString bloco = resto.mid(i, f + fecha.size() - i);
                TXMLCadastro b = XMLCadastro;
                LeBlocoCadastro(bloco, b);
                if (!bloco.contains(QStringLiteral("<ender>"))) {
                    b.Endereco = XMLCadastro.Endereco;
                    b.Numero = XMLCadastro.Numero;
                    b.Bairro = XMLCadastro.Bairro;
                    b.Cidade = XMLCadastro.Cidade;
                    b.CEP = XMLCadastro.CEP;
                } else {
                    b.CEP = ComHifenCep(GetValueTag(QStringLiteral("CEP"), bloco));
                }
                XMLCadastro = b;
                MostraCadastro();
                resultado = b.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
                if (b.SituacaoCadastro == QStringLiteral("1") || b.IE == ieCliente) break;
                resto = resto.mid(f + fecha.size());
                if (resto.isEmpty()) break;
            }
        }
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
        resultado = 9;
    }
    _Resultado = resultado;
    return resultado;
}

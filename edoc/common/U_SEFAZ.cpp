#include "edoc/common/U_SEFAZ.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/net/Http.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <memory>

TFormSlot<TF_SEFAZ> F_SEFAZ;

namespace {

const QString kBaseSefazCadastro = QStringLiteral("Data_Base");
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
    Name(QStringLiteral("F_SEFAZ"));
    Caption(QStringLiteral("Consulta Cadastro"));
    auto rotulo = [this](TWinControl* pai, const char* nome, int l, int t, int w) {
        auto* x = new TLabel(this);
        x->Name(QString::fromLatin1(nome));
        x->Parent(pai);
        x->SetBounds(l, t, w, 16);
        return x;
    };
    LTipoDocumento = rotulo(this, "LTipoDocumento", 8, 48, 80);
    edDocumento = new TEdit(this);
    edDocumento->Name(QStringLiteral("edDocumento"));
    edDocumento->Parent(this);
    edDocumento->SetBounds(90, 46, 160, 21);
    edDocumento->ReadOnly(true);
    cmbUF = new TComboBox(this);
    cmbUF->Name(QStringLiteral("cmbUF"));
    cmbUF->Parent(this);
    cmbUF->SetBounds(260, 46, 60, 21);
    cmbUF->Style(csDropDownList);
    for (const QString& uf : QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO")
                                 .split(QLatin1Char(' ')))
        cmbUF->Items().Add(uf);
    LProgresso = rotulo(this, "LProgresso", 8, 76, 500);
    LProgresso->Font().Color(clBlue);
    LProgresso->Caption(QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    cxButton1 = new TButton(this);
    cxButton1->Name(QStringLiteral("cxButton1"));
    cxButton1->Parent(this);
    cxButton1->SetBounds(330, 44, 90, 25);
    cxButton1->Caption(QStringLiteral("&Prosseguir"));
    Panel1 = new TPanel(this);
    Panel1->Name(QStringLiteral("Panel1"));
    Panel1->Parent(this);
    Panel1->SetBounds(0, 100, 520, 120);
    Panel1->Visible(false);
    L_nome = rotulo(Panel1, "L_nome", 8, 8, 500);
    R_endereco1 = new TRadioButton(this);
    R_endereco1->Name(QStringLiteral("R_endereco1"));
    R_endereco1->Parent(Panel1);
    R_endereco1->SetBounds(8, 30, 500, 17);
    R_endereco1->Checked(true);
    R_endereco2 = new TRadioButton(this);
    R_endereco2->Name(QStringLiteral("R_endereco2"));
    R_endereco2->Parent(Panel1);
    R_endereco2->SetBounds(8, 52, 500, 17);
    L_cep = rotulo(Panel1, "L_cep", 8, 74, 200);
    b_confirmar = new TButton(this);
    b_confirmar->Name(QStringLiteral("b_confirmar"));
    b_confirmar->Parent(Panel1);
    b_confirmar->SetBounds(420, 88, 90, 25);
    b_confirmar->Caption(QStringLiteral("C&onfirmar"));
    SetBounds(0, 0, 530, 260);
    DoCreate();
}

TF_SEFAZ::~TF_SEFAZ() { BeforeDestruction(); }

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
        TQuery q(kBaseSefazCadastro);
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

void TF_SEFAZ::ConsultaCadastroContribuinte(const QString& CNPJ, const QString& UF, TXMLCadastro& c)
{
    TQuery p(kBaseSefazCadastro);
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
    const QString host = col("EDOC_HOST").trimmed();
    const QString base = (host.left(4) != QStringLiteral("http") ? QStringLiteral("http://") + host : host) + QStringLiteral(":") + col("EDOC_PORTA");
    TQuery cache(kBaseSefazCadastro);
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
                resposta = http.Get(base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + CodificaURL(col("EDOC_GRUPO"))
                                    + QStringLiteral("&cnpj=") + CodificaURL(col("CGC")) + QStringLiteral("&CNPJConsCad=")
                                    + CodificaURL(CNPJ) + QStringLiteral("&UF=") + CodificaURL(UF));
            } else {
                TspdNFe nfe;
                nfe.DiagnosticMode = false;
                nfe.AtualizarArquivoServidores = false;
                const QString ini = ArquivoConfiguracaoEdoc(QStringLiteral("nfeConfig.ini"));
                if (QFileInfo(ini).isFile()) {
                    nfe.LoadConfig(ini);
                    nfe.CNPJ = col("CGC");
                    nfe.UF = col("UF");
                    nfe.CaminhoCertificado = col("CAMINHO_CERTIFICADO");
                    nfe.SenhaCertificado = col("SENHA_CERTIFICADO");
                }
                resposta = nfe.ConsultarCadastro(CNPJ, QStringLiteral("CNPJ"), UF);
            }
            if (resposta.size() <= kTamanhoCacheCadastro && !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty()) {
                TQuery grava(kBaseSefazCadastro);
                grava.SQL.Add(QStringLiteral("BEGIN"));
                grava.SQL.Add(QStringLiteral("  DELETE NORVA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE - 2);"));
                grava.SQL.Add(QStringLiteral("  DELETE NORVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;"));
                grava.SQL.Add(QStringLiteral("  INSERT INTO NORVA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:CNPJ, :UF, :XML);"));
                grava.SQL.Add(QStringLiteral("  COMMIT;"));
                grava.SQL.Add(QStringLiteral("END;"));
                grava.ParamByName(QStringLiteral("CNPJ")).AsString(CNPJ);
                grava.ParamByName(QStringLiteral("UF")).AsString(UF);
                grava.ParamByName(QStringLiteral("XML")).AsString(resposta);
                grava.ExecSQL();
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
        if (c.SituacaoRetorno == QStringLiteral("111")) {
            TXMLCadastro r = c;
            r.XML = XMLCadastro.XML;
            r.CEP = ComHifenCep(c.CEP);
            XMLCadastro = r;
            MostraCadastro();
            resultado = XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
        } else if (c.SituacaoRetorno == QStringLiteral("112")) {
            TQuery q(kBaseSefazCadastro);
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
                if (b.SituacaoCadastro == QStringLiteral("1") || (!ieCliente.isEmpty() && b.IE == ieCliente)) break;
                resto = resto.mid(f + fecha.size());
                if (resto.isEmpty()) break;
            }
        }
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
        resultado = -1;
    }
    _Resultado = resultado;
    return resultado;
}

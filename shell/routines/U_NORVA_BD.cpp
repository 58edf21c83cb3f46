#include "shell/routines/U_NORVA_BD.h"
#include "platform/core/Clock.h"
#include <QtCore/QTimeZone>
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_Consulta.h"

const QString kDataBase = QStringLiteral("Data_Base");
bool TelaNavegacaoCriada = false;
QString FormularioAtual;

// ---- the current row ---------------------------------------------------------------

double NumeroCampo(const TDataSet& ds, const QString& campo)
{
    if (!ds.Active() || ds.IsEmpty()) return 0;
    const TField* f = ds.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

double NumeroOuZero(const Variant& v) { return v.IsNullOrEmpty() ? 0 : v.ToDouble(); }

QString TextoCampo(const TDataSet& ds, const QString& campo)
{
    if (!ds.Active() || ds.IsEmpty()) return QString();
    const TField* f = ds.FindField(campo);
    return f ? f->AsString() : QString();
}

// ---- generic look-ups ---------------------------------------------------------------

Variant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                   const QString& condicao, const Variant& chave)
{
    auto q = Prepara(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela +
                     QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty()) q->SQL.Add(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    q->ParamByName(QStringLiteral("1")).AsString(chave.ToString()); // the database converts the key
    q->Open();
    if (q->IsEmpty()) return Null;
    return q->Fields[0].Value();
}

std::unique_ptr<TParams> BuscaValorChaveDupla(const QString& tabela, const QString& colunas,
                                              const QString& colunaChave, const QString& condicao,
                                              const Variant& chave)
{
    auto q = Prepara(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela +
                     QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty()) q->SQL.Add(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    q->ParamByName(QStringLiteral("1")).Value(chave); // here the key keeps its own type
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto resultado = std::make_unique<TParams>();
    for (TField* campo : q->Fields) {
        TParam& p = resultado->CreateParam(campo->DataType(), campo->FieldName(), ptInputOutput);
        p.Value(Variant(campo->IsNull() ? QString() : campo->AsString()));
    }
    return resultado;
}

Variant LeConfiguracao(const QString& coluna)
{
    auto q = Consulta(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM NORVA.CONFIG_NORVA"));
    if (q->IsEmpty()) return Null;
    return q->FieldByName(coluna).Value();
}

std::unique_ptr<TQuery> AbreConsulta(const QString& texto)
{
    return Consulta(texto);
}

void ReabreConsulta(TQuery& q, TValoresConsulta valores)
{
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).Value(valor);
    q.Open();
}

void ReabreConsulta(TQuery& q, const QString& texto, TValoresConsulta valores)
{
    q.Close();
    q.SQL.Text(texto);
    ReabreConsulta(q, valores);
}

// ---- session facts ------------------------------------------------------------------

Variant EmpresaAtual()
{
    auto q = Consulta(QStringLiteral("select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"));
    const TField& campo = q->FieldByName(QStringLiteral("EMPRESA"));
    if (q->IsEmpty() || campo.IsNull()) return Null;
    return Variant(campo.AsInteger());
}

QString UsuarioAtual()
{
    auto q = Consulta(QStringLiteral("select user \"USER\" from dual"));
    return q->FieldByName(QStringLiteral("USER")).AsString();
}

int CodigoUsuarioAtual()
{
    auto q = Consulta(QStringLiteral("select uid \"CODIGO_USER\" from dual"));
    return q->FieldByName(QStringLiteral("CODIGO_USER")).AsInteger();
}

TDateTime DataServidor()
{
    auto q = Consulta(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    return q->FieldByName(QStringLiteral("Data")).AsDateTime();
}

void AjustaFusoHorarioEmpresa(double codigoEmpresa)
{
    auto q = Consulta(QStringLiteral("SELECT ES.FUSO_HORARIO FROM NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES "
                                     "WHERE ES.UF = E.UF AND E.CODIGO_EMPRESA = :empresa"),
                      {{"empresa", codigoEmpresa}});
    if (q->IsEmpty()) return;
    const QTimeZone zona = TimeZoneFromOffset(q->FieldByName(QStringLiteral("FUSO_HORARIO")).AsString());
    if (zona.isValid()) SetProgramTimeZone(zona);
}

QString NomeInstalacao()
{
    auto q = Consulta(QStringLiteral("select UPPER(min(name)) NAME from NORVA.parameters"));
    return q->FieldByName(QStringLiteral("NAME")).AsString();
}

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto q = Consulta(QStringLiteral("select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
                     {{"empresa", codigoEmpresa}});
    return q->FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        auto q = Consulta(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA\n"
                                         " WHERE CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA"));
        if (q->IsEmpty()) return QImage();
        const TField& campo = q->FieldByName(QStringLiteral("LOGOTIPO"));
        if (campo.IsNull()) return QImage();
        QImage imagem;
        imagem.loadFromData(campo.AsBytes());
        return imagem; // null when the bytes are no image
    } catch (const std::exception&) {
        return QImage(); // the logo is an ornament: never fail the caller
    }
}

QString RamoAtividadeEmpresa(double codigoEmpresa)
{
    auto q = Consulta(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA \n"
                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "),
                     {{"CODIGO_EMPRESA", codigoEmpresa}});
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("RAMO_ATIVIDADE")).AsString();
}

// ---- keys and hand-over -------------------------------------------------------------

double ProximoSequencial(const QString& nomeSequencia)
{
    const QString nome = nomeSequencia.trimmed();
    try {
        auto q = Consulta(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        return q->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

void LimpaClausulaIn(int chave)
{
    Executa(QStringLiteral("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave"), {{"Chave", chave}});
}

void InsereClausulaIn(int chave, const Variant& valor)
{
    QString coluna;
    switch (valor.VarType()) {
    case varSmallint:
    case varInteger:
    case varByte:
    case varSingle:
    case varDouble:
    case varCurrency:
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case varDate:
        coluna = QStringLiteral("DATA )");
        break;
    case varString:
    case varUString:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    auto q = Prepara(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , \n") + coluna + QStringLiteral("\nVALUES ( :CHAVE , :DADOS )"),
                     {{"CHAVE", chave}});
    // Numbers and dates travel as text in the run-time's format ("dd/mm/yyyy") and are
    // converted by the database under the session's national-language settings.
    q->ParamByName(QStringLiteral("DADOS")).AsString(valor.ToString());
    q->ExecSQL();
}

// ---- audit and rights ---------------------------------------------------------------

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& tela)
{
    const Variant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (ativa.IsNullOrEmpty()) return;
    double valor = 1;
    try {
        valor = ativa.ToDouble();
    } catch (const EConvertError&) {
        return; // not a number: not configured
    }
    if (valor != 0) return; // 0 switches the log on
    if (UsuarioAtual() == QLatin1String("NORVA") || !TelaNavegacaoCriada) return;
    EscreveLogNorva(log, acao, tela);
}

void EscreveLogNorva(const QString& log, const QString& acao, const QString& tela)
{
    // The block commits the row itself, and with it whatever the session still has
    // pending: the audit row is kept whatever the caller does afterwards.
    Executa(QStringLiteral("begin\n"
                           " begin\n"
                           "  insert into NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                           "    values (USER, sysdate, :form, :action, :log ); \n"
                           "  commit;\n"
                           " EXCEPTION WHEN others THEN\n"
                           "   null;\n"
                           " end;\n"
                           "end;"),
            {{"form", tela}, {"action", acao}, {"log", log}});
}

const char* const kSQLDireitosTela =
    "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, NVL(norva.pkg_norva.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(norva.pkg_norva.get_NO_DELETE,0) NO_DELETE from DUAL";

TDireitosTela LeDireitosTela()
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Add(QString::fromUtf8(kSQLDireitosTela));
    q->Open();
    TDireitosTela d;
    d.NO_Insert = q->FieldByName(QStringLiteral("NO_INSERT")).AsFloat() == 1;
    d.NO_Update = q->FieldByName(QStringLiteral("NO_UPDATE")).AsFloat() == 1;
    d.NO_Delete = q->FieldByName(QStringLiteral("NO_DELETE")).AsFloat() == 1;
    q->Close();
    return d;
}

bool PermissaoAcao(const QString& acao, const QString& tela)
{
    // The suite's hook for action rights: every screen asks it, and it grants every
    // request (the edit screens apply the screen rights themselves).
    Q_UNUSED(acao);
    Q_UNUSED(tela);
    return true;
}

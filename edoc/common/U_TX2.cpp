/*
 * Builds TX2 text as a list of lines that grows at its end and is joined only by textoTX2. Parts
 * and row blocks all take their field lines from adicionarTags, so its treatment of nulls and of
 * the key column holds for every group. iniciarLoteTX2 comes first on a new list, while
 * removerCampoTX2 and valorCampoTX2 work on lines already written. The CSRT hash and the printing
 * preference stand apart and do not touch the list.
 */
#include "edoc/common/U_TX2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "platform/core/Compress.h"
#include "shell/ModuleSettings.h"
#include <QtCore/QCryptographicHash>

void adicionarTags(QStringList& lista, const TDataSet& q)
{
    const int colunas = q.FieldCount();
    if (colunas < 2) return;
    for (int i = 0; i < colunas - 1; ++i) {
        const TField& f = q.Fields[i];
        if (f.IsNull()) continue;
        lista << f.FieldName() + QStringLiteral("=") + JuntaLinhas(f.AsString()).trimmed();
    }
}

void adicionarParteTX2(QStringList& lista, const QString& grupo, const TDataSet& q)
{
    lista << QStringLiteral("INCLUIRPARTE=") + grupo;
    adicionarTags(lista, q);
    lista << QStringLiteral("SALVARPARTE=") + grupo;
}

int adicionarBlocosTX2(QStringList& lista, const QString& inicio, const QString& fim, TDataSet& q)
{
    int n = 0;
    // The walk leaves q past its last row, so a caller that needs a row afterwards has to position
    // it again.
    for (q.First(); !q.Eof(); q.Next(), ++n) {
        lista << inicio;
        adicionarTags(lista, q);
        lista << fim;
    }
    return n;
}

int adicionarPartesTX2(QStringList& lista, const QString& grupo, TDataSet& q)
{
    return adicionarBlocosTX2(lista, QStringLiteral("INCLUIRPARTE=") + grupo, QStringLiteral("SALVARPARTE=") + grupo, q);
}

double gerarNumeroLote(QStringList& lista)
{
    const double lote = ProximoSequencial(QStringLiteral("NORVA_NFE.SQ_NUMERO_LOTE"));
    // The cast matters: QString::number on a double keeps six significant digits, so lot 1234567
    // would be written as 1.23457e+06.
    lista << QStringLiteral("NumLote=") + QString::number(qint64(lote));
    return lote;
}

double iniciarLoteTX2(QStringList& lista)
{
    const double lote = gerarNumeroLote(lista);
    lista << QStringLiteral("Formato=tx2");
    return lote;
}

QString textoTX2(const QStringList& lista) { return lista.join(QStringLiteral("\r\n")); }

namespace {
bool LinhaDoCampoTX2(const QString& linha, const QString& campo)
{
    // Splits at the first "=" only, so a value may contain more of them; a line without one, such
    // as "SALVAR", never matches.
    const int igual = linha.indexOf(QLatin1Char('='));
    return igual >= 0 && linha.left(igual).compare(campo, Qt::CaseInsensitive) == 0;
}
} // namespace

bool removerCampoTX2(QStringList& lista, const QString& campo)
{
    // Starting at 1 keeps the first line even when it has the name.
    for (int i = 1; i < lista.size(); ++i)
        if (LinhaDoCampoTX2(lista[i], campo)) {
            lista.removeAt(i);
            return true;
        }
    return false;
}

QString valorCampoTX2(const QStringList& lista, const QString& campo)
{
    for (const QString& l : lista)
        if (LinhaDoCampoTX2(l, campo)) return l.mid(l.indexOf(QLatin1Char('=')) + 1);
    return QString();
}

QString hashCSRTResponsavelTecnico(const QString& chave)
{
    const QString csrt = ModuleSettings::Value(QStringLiteral("edoc/CSRT"), QString(), "NORVA_EDOC_CSRT");
    if (csrt.isEmpty() || chave.trimmed().isEmpty()) return QString();
    // The 20 raw bytes of the digest are encoded, not their hexadecimal text.
    return EncodeBase64(QCryptographicHash::hash((csrt + chave.trimmed()).toUtf8(), QCryptographicHash::Sha1));
}

TPreferenciaImpressaoEdoc PreferenciaImpressaoEdoc()
{
    // One row per user entity: that of the employee whose login is the session's user.
    TQuery pref(kDataBase);
    pref.SQL.Add(QStringLiteral("SELECT UP.UTILIZA_IMPRESSAO_EDOC, UP.IMPRESSORA FROM NORVA.USUARIO_PREFERENCIAS UP, NORVA_RH.FUNCIONARIO F"));
    pref.SQL.Add(QStringLiteral(" WHERE UP.ID_ENTIDADE = F.ID_ENTIDADE AND UPPER(F.USERNAME) = :USUARIO"));
    pref.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual().trimmed().toUpper());
    pref.Open();
    TPreferenciaImpressaoEdoc p;
    if (pref.IsEmpty()) return p;
    p.existe = true;
    p.utiliza = pref.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger();
    p.impressora = pref.FieldByName(QStringLiteral("IMPRESSORA")).AsString();
    return p;
}

/*
 * Rewrites SQL and message text as strings and adds small helpers over queries, datasets and
 * transactions. The text functions return a new string; the query variants pass a query's SQL
 * lines through them and write the result back. HabilitaTrechosTexto relies on SubstituiTexto to
 * double or halve the colons of a stretch. A transaction is started first, then confirmed or
 * undone on the same connection.
 */
#include "shell/routines/U_NORVA_SQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"
#include "platform/db/Query.h"

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo)
{
    // An empty search text is found at every position and would not advance `de`, so without this
    // exit the loop would never end.
    if (antigo.isEmpty()) return texto;
    QString resultado;
    qsizetype de = 0;
    for (;;) {
        const qsizetype achado = texto.indexOf(antigo, de, Qt::CaseSensitive);
        if (achado < 0) break;
        resultado += QStringView(texto).mid(de, achado - de);
        resultado += novo;
        de = achado + antigo.size();
    }
    resultado += QStringView(texto).mid(de);
    return resultado;
}

QString HabilitaTrechosTexto(const QString& sql, const QStringList& nomes, bool habilita)
{
    QString texto = sql;
    for (const QString& nome : nomes) {
        const QString inicioAtivo = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inicioDesligado = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimDesligado = nome + QStringLiteral("(R)*/");

        const QString& inicioProcurado = habilita ? inicioDesligado : inicioAtivo;
        const QString& fimProcurado = habilita ? fimDesligado : fimAtivo;
        const QString& inicioNovo = habilita ? inicioAtivo : inicioDesligado;
        const QString& fimNovo = habilita ? fimAtivo : fimDesligado;

        // Each pass rewrites one pair of markers into the other form, so the next search moves on
        // to the following stretch of the same name.
        for (;;) {
            const qsizetype inicio = texto.indexOf(inicioProcurado);
            if (inicio < 0) break;
            // The end marker must follow its start marker; otherwise the name is left alone.
            const qsizetype fim = texto.indexOf(fimProcurado, inicio + inicioProcurado.size());
            if (fim < 0) break;
            const qsizetype fimTrecho = fim + fimProcurado.size();

            QString miolo = texto.mid(inicio + inicioProcurado.size(), fim - inicio - inicioProcurado.size());
            miolo = habilita ? SubstituiTexto(miolo, QStringLiteral("::"), QStringLiteral(":"))
                             : SubstituiTexto(miolo, QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(inicio) + inicioNovo + miolo + fimNovo + texto.mid(fimTrecho);
        }
    }
    return texto;
}

QString JuntaLinhas(const QString& texto)
{
    QString resultado;
    QString t = texto;
    // The pairs go first: replacing "\r" beforehand would make two breaks of each pair, and the
    // empty line between them would add a second blank.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast(); // a final break adds no line
    for (const QString& linha : linhas) resultado += Trim(linha) + QLatin1Char(' ');
    return Trim(resultado);
}

QStringList SeparaTexto(const QString& texto, const QString& delimitadores)
{
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    QStringList partes;
    // An empty text gives no parts, whereas ";" split at ";" gives two empty ones. Breaks were
    // removed without leaving a blank, so words on two lines run together.
    if (t.isEmpty()) return partes;
    QString atual;
    for (QChar c : t) {
        if (delimitadores.contains(c)) {
            partes.append(atual);
            atual.clear();
        } else {
            atual.append(c);
        }
    }
    partes.append(atual);
    return partes;
}

Variant Iif(const Variant& condicao, const Variant& seVerdadeiro, const Variant& seFalso)
{
    return condicao.ToBool() ? seVerdadeiro : seFalso;
}

QString CodificaURL(const QString& texto)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = texto.toUtf8();
    QString saida;
    saida.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        // Without the cast a signed char above 127 would index `hex` with a negative number. "ã"
        // is the bytes C3 A3 and becomes "%C3%A3".
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool mantido = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '*' || c == '\'' || c == '(' ||
                             c == ')' || c == '@' || c == '$' || c == '!';
        if (mantido) {
            saida.append(QLatin1Char(char(c)));
        } else if (c == ' ') {
            saida.append(QLatin1Char('+'));
        } else {
            saida.append(QLatin1Char('%'));
            saida.append(QLatin1Char(hex[c >> 4]));
            saida.append(QLatin1Char(hex[c & 0x0F]));
        }
    }
    return saida;
}

// ---- on queries and datasets --------------------------------------------------------

void SubstituiTextoSQL(TQuery& consulta, const QString& antigo, const QString& novo)
{
    consulta.SQL.BeginUpdate();
    try {
        for (int i = 0; i < consulta.SQL.Count(); ++i)
            consulta.SQL.Strings(i, SubstituiTexto(consulta.SQL.Strings(i), antigo, novo));
    } catch (...) {
        consulta.SQL.EndUpdate();
        throw;
    }
    consulta.SQL.EndUpdate();
}

void HabilitaTrechosSQL(TQuery& consulta, const QStringList& nomes, bool habilita)
{
    QStringList linhas = consulta.SQL.Lines();
    const QString texto = HabilitaTrechosTexto(linhas.join(QLatin1Char('\n')), nomes, habilita);
    consulta.SQL.Text(texto);
}

void ReabreDataSet(TDataSet& dados)
{
    // Both positions are read before Close loses them. With an invalid bookmark, former record 5
    // of a dataset that now has 4 is out of range, and the dataset stays where Open left it.
    TBookmark marca = dados.GetBookmark();
    const int registro = dados.RecNo();
    dados.Close();
    dados.Open();
    if (!dados.IsEmpty()) {
        // A bookmark of the former open may no longer hold: the same position then.
        if (!marca.IsNull() && dados.BookmarkValid(marca))
            dados.GotoBookmark(marca);
        else if (registro > 0 && registro <= dados.RecordCount())
            dados.RecNo(registro);
    }
    dados.FreeBookmark(marca);
}

bool RegistroAlterado(const TQuery* consulta)
{
    if (!consulta || !consulta->Active() || consulta->IsEmpty()) return false;
    const TDataSetState estado = consulta->State();
    for (TField* campo : consulta->Fields) {
        // Blobs are judged by their modified flag, not by content. Other fields count in an edit
        // when the new text differs from the old, so a value typed back is no change; in an insert
        // one filled field is enough.
        if (campo->IsBlob()) {
            if (campo->Modified()) return true;
            continue;
        }
        if (estado == dsEdit) {
            if (campo->NewValue().ToString() != campo->OldValue().ToString()) return true;
        } else if (estado == dsInsert) {
            if (!campo->IsNull()) return true;
        }
    }
    return false;
}

void FechaConsultas(const TComponent& form)
{
    for (TDataSet* ds : form.ComponentsOf<TDataSet>())
        if (ds->InheritsFrom(QStringLiteral("TQuery")) && ds->Active()) ds->Close();
}

void IniciaTransacaoFD(TFDConnection& conexao, const TDescritorTransacao& descritor)
{
    // The level is set before the start because it applies to the transaction about to open.
    conexao.TxOptions.Isolation = static_cast<TFDTxIsolation>(descritor.Isolamento);
    conexao.StartTransaction();
}

void ConfirmaTransacaoFD(TFDConnection& conexao, const TDescritorTransacao&)
{
    conexao.Commit();
}

void DesfazTransacaoFD(TFDConnection& conexao, const TDescritorTransacao&)
{
    conexao.Rollback();
}

QString SqlClienteNaoBloqueado(const QString& colunaCliente)
{
    // arg puts the column into all three %1 places as SQL text. It needs the outer query's alias:
    // a bare CODIGO_CLIENTE would resolve to the subqueries' own tables and no longer tie them to
    // the client. Entries 10 ('B') and 11 (another type) on the same latest date mean not blocked,
    // since 11 is the greater key.
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = %1 AND H.TIPO = 'B'"
               " AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(X.ID_HISTORICO_BLOQUEIO) FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE X"
               " WHERE X.CODIGO_CLIENTE = %1 AND X.DATA = (SELECT MAX(Y.DATA) FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE Y"
               " WHERE Y.CODIGO_CLIENTE = %1)))")
        .arg(colunaCliente);
}

#include "edoc/common/U_ArquivoExpedicao.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>

namespace {

const QString kFimLinhaExpedicao = QStringLiteral("\r\n");

// A JSON string literal of the text (quotes included).
QString TextoJsonExpedicao(const QString& texto)
{
    const QByteArray a = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

} // namespace

TArquivoExpedicao::TArquivoExpedicao(QString databaseName) : databaseName_(std::move(databaseName)) {}

QString TArquivoExpedicao::Extensao(const QString& tipo)
{
    if (tipo == QStringLiteral("F") || tipo == QStringLiteral("P") || tipo == QStringLiteral("I") || tipo == QStringLiteral("T"))
        return QStringLiteral(".txt");
    if (tipo == QStringLiteral("J")) return QStringLiteral(".json");
    if (tipo == QStringLiteral("E")) return QStringLiteral(".csv");
    return QString();
}

// ---------------------------------------------------------------- the database's formats

QString TArquivoExpedicao::Consulta(const QString& sql, const std::vector<std::pair<QString, QString>>& textos,
                                    const std::vector<std::pair<QString, double>>& numeros)
{
    TQuery q(databaseName_);
    q.SQL.Add(sql);
    for (const auto& [nome, valor] : textos) q.ParamByName(nome).AsString(valor);
    for (const auto& [nome, valor] : numeros) q.ParamByName(nome).AsFloat(valor);
    q.Open();
    return q.Fields[0].AsString();
}

QString TArquivoExpedicao::formatarNumero(const QString& formato, double numero)
{
    QString mascara = formato;
    mascara.replace(QLatin1Char(','), QLatin1Char('.')).remove(QStringLiteral("FM"));
    QString r = Consulta(QStringLiteral(" SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL"),
                         {{QStringLiteral("MASCARA"), mascara}}, {{QStringLiteral("VALOR"), numero}});
    if (formato.contains(QLatin1Char(','))) r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

QString TArquivoExpedicao::formatarDataHora(const QString& valor, const QString& formato)
{
    QString mascara = formato;
    mascara.replace(QLatin1Char(','), QLatin1Char('.'));
    return Consulta(QStringLiteral(" SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL "),
                    {{QStringLiteral("VALOR"), valor}, {QStringLiteral("MASCARA"), mascara}}, {});
}

QString TArquivoExpedicao::completarTexto(const QString& formato, const QString& valor)
{
    return Consulta(QStringLiteral(" SELECT  RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL "),
                    {{QStringLiteral("VALOR"), valor.isEmpty() ? QStringLiteral(" ") : valor}},
                    {{QStringLiteral("TAMANHO"), double(formato.size())}});
}

// ---------------------------------------------------------------- value rules

TArquivoExpedicao::TTipoColuna TArquivoExpedicao::TipoColuna(const TField& f)
{
    const QString nome = f.FieldName();
    if (nome.left(10) == QStringLiteral("Texto Fixo")) return TTipoColuna::TextoFixo;
    if (nome.left(4) == QStringLiteral("Data")) return TTipoColuna::Data;
    if (nome.toUpper().contains(QStringLiteral("HORA"))) return TTipoColuna::Hora;
    if (nome.left(5) == QStringLiteral("Zeros")) return TTipoColuna::Zeros;
    const TFieldType t = f.DataType();
    if (t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd) return TTipoColuna::Numero;
    return TTipoColuna::Texto;
}

// The value laid into the format as an input mask: each digit position takes the next
// character of the value, the other characters of the format are copied.
QString TArquivoExpedicao::AplicaMascara(const QString& formato, const QString& valor)
{
    QString r;
    int i = 0;
    for (const QChar c : formato) {
        if (c == QLatin1Char('9') || c == QLatin1Char('0')) r += i < valor.size() ? valor.at(i++) : QLatin1Char(' ');
        else r += c;
    }
    return r;
}

// A value in the short date format (day/month/year, or day/month of this year) written
// with the format as a date pattern.
bool TArquivoExpedicao::ReformataData(const QString& valor, const QString& formato, QString& resultado)
{
    static const QRegularExpression data(QStringLiteral("^(\\d{1,2})/(\\d{1,2})(?:/(\\d{2}|\\d{4}))?$"));
    const QRegularExpressionMatch m = data.match(valor.trimmed());
    if (!m.hasMatch()) return false;
    int ano = m.captured(3).isEmpty() ? QDate::currentDate().year() : m.captured(3).toInt();
    if (m.captured(3).size() == 2) ano += 2000;
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return false;
    resultado = FormatDateTime(formato, EncodeDate(d.year(), d.month(), d.day()));
    return true;
}

QString TArquivoExpedicao::NumeroOuBranco(const TField& f, const QString& formato)
{
    if (f.IsNull() && formato.startsWith(QLatin1Char('9'))) return QStringLiteral(" ");
    return formatarNumero(formato, f.IsNull() ? 0.0 : f.AsFloat());
}

QString TArquivoExpedicao::ValorCompleto(const TField& f, const QString& formato)
{
    const TTipoColuna tipo = TipoColuna(f);
    if (tipo == TTipoColuna::Numero) return NumeroOuBranco(f, formato);
    QString v;
    if (tipo == TTipoColuna::TextoFixo) v = formato;
    else if (tipo == TTipoColuna::Data) v = f.AsString();
    else if (tipo == TTipoColuna::Hora) v = formatarDataHora(f.AsString(), formato);
    else if (!formato.startsWith(QLatin1Char('0')) && !formato.startsWith(QLatin1Char('9'))) v = completarTexto(formato, f.AsString());
    else v = formatarNumero(formato, f.IsNull() ? 0.0 : f.AsFloat());
    QString data;
    if (ReformataData(v, formato, data)) return data;
    if (formato.contains(QLatin1Char('9')) && tipo != TTipoColuna::TextoFixo) return AplicaMascara(formato, v);
    return v;
}

QString TArquivoExpedicao::ValorSeparado(const TField& f, const QString& formato, QChar separador)
{
    const TTipoColuna tipo = TipoColuna(f);
    if (tipo == TTipoColuna::Numero) return NumeroOuBranco(f, formato);
    QString v;
    if (tipo == TTipoColuna::TextoFixo) v = QString(formato).replace(separador, QLatin1Char(' '));
    else if (tipo == TTipoColuna::Hora) v = formatarDataHora(f.AsString(), formato);
    else if (tipo == TTipoColuna::Zeros) v = formato;
    else v = f.AsString().replace(QLatin1Char(','), QLatin1Char('.'));
    QString data;
    if (ReformataData(v, formato, data)) return data;
    if (formato.contains(QLatin1Char('9')) && tipo != TTipoColuna::TextoFixo) return AplicaMascara(formato, v);
    return v;
}

QString TArquivoExpedicao::ValorVirgula(const TField& f, const QString& formato, bool primeira)
{
    const TTipoColuna tipo = TipoColuna(f);
    QString v;
    if (tipo == TTipoColuna::Numero) v = NumeroOuBranco(f, formato);
    else {
        if (tipo == TTipoColuna::TextoFixo || tipo == TTipoColuna::Zeros) v = formato;
        else if (tipo == TTipoColuna::Hora) v = formatarDataHora(f.AsString(), formato);
        else v = f.AsString().replace(QLatin1Char(','), QLatin1Char('.'));
        QString data;
        if (ReformataData(v, formato, data)) v = data;
    }
    if (!primeira) v.replace(QLatin1Char(','), QLatin1Char('.'));
    return v;
}

// ---------------------------------------------------------------- files

QString TArquivoExpedicao::linhaJson(TDataSet& dados, const QStringList& formatos)
{
    QStringList objetos;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QStringList pares;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            const TField& f = dados.Fields[i];
            const QString formato = formatos.value(i);
            ColunaAtual = i + 1;
            NomeColunaAtual = f.FieldName();
            QString valor;
            const TTipoColuna tipo = TipoColuna(f);
            if (tipo == TTipoColuna::Numero) valor = QString::number(f.IsNull() ? 0.0 : f.AsFloat(), 'g', 15);
            else {
                QString texto = tipo == TTipoColuna::TextoFixo ? formato : f.AsString();
                QString data;
                if (tipo != TTipoColuna::TextoFixo && ReformataData(texto, formato, data)) texto = data;
                valor = TextoJsonExpedicao(texto);
            }
            pares << TextoJsonExpedicao(f.FieldName()) + QStringLiteral(":") + valor;
        }
        objetos << QStringLiteral("{") + pares.join(QLatin1Char(',')) + QStringLiteral("}");
    }
    return QStringLiteral("[") + objetos.join(QLatin1Char(',')) + QStringLiteral("]");
}

QByteArray TArquivoExpedicao::Conteudo(TDataSet& dados, const QStringList& formatos, const QString& tipo)
{
    if (Extensao(tipo).isEmpty()) return QByteArray();
    QString texto;
    if (tipo == QStringLiteral("J")) {
        texto = linhaJson(dados, formatos) + kFimLinhaExpedicao;
        return Cp1252::Encode(texto);
    }
    if (tipo == QStringLiteral("E")) {
        QStringList nomes;
        for (int i = 0; i < dados.FieldCount(); ++i) nomes << dados.Fields[i].FieldName();
        texto += nomes.join(QLatin1Char(';')) + kFimLinhaExpedicao;
    }
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QString linha;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            const TField& f = dados.Fields[i];
            const QString formato = formatos.value(i);
            ColunaAtual = i + 1;
            NomeColunaAtual = f.FieldName();
            if (tipo == QStringLiteral("F")) linha += ValorCompleto(f, formato);
            else if (tipo == QStringLiteral("E")) {
                QString v = ValorCompleto(f, formato);
                if (TipoColuna(f) != TTipoColuna::Numero) v = v.trimmed();
                linha += (i ? QStringLiteral(";") : QString()) + v;
            } else if (tipo == QStringLiteral("T")) {
                linha += (i ? QStringLiteral(",") : QString()) + ValorVirgula(f, formato, i == 0).trimmed();
            } else {
                const QChar separador = tipo == QStringLiteral("P") ? QLatin1Char(';') : QLatin1Char('|');
                linha += i ? QString(separador) + ValorSeparado(f, formato, separador).trimmed() : ValorCompleto(f, formato).trimmed();
            }
        }
        texto += linha + kFimLinhaExpedicao;
    }
    return Cp1252::Encode(texto);
}

bool TArquivoExpedicao::Escrever(TDataSet& dados, const QStringList& formatos, const QString& tipo, const QString& arquivo)
{
    if (Extensao(tipo).isEmpty()) return false;
    const QByteArray conteudo = Conteudo(dados, formatos, tipo);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") + f.errorString());
    return true;
}

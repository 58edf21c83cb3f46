#pragma once
// The fixed-width records of the bank collection files, described as tables of
// fields. One table drives both sides of a record: the writer formats each field by
// its kind from its source, the reader checks each field by its kind before anything
// of the file is taken, then hands the converted value to its destination.
#include "finance/boleto/gbCobranca.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <span>
#include <vector>

namespace gbcnab {

// Kinds of a written field. N right-aligned with zeros, X left-aligned with blanks,
// Z left-aligned with zeros, B right-aligned with blanks (all through FormatarCampo);
// Literal the field's text as it stands; Brancos and Zeros a fill; Data "ddmmyy"
// (width 6) or "ddmmyyyy" (width 8); DataOuZeros the same, zeros for a zero date;
// Hora "hhmmss"; Valor the amount in cents; Codigo a code already looked up, exactly
// the field's width. A number longer than an N field is refused, naming the title and
// the field; NFinal is N for a code the bank reads by its last digits only (the 104
// CNAB 400 wallet), which keeps them.
enum class TipoCampo { N, NFinal, X, Z, B, Literal, Brancos, Zeros, Data, DataOuZeros, Hora, Valor, Codigo };

// What a field's source gives: a text, an amount or a date, as its kind needs.
struct Dado {
    Dado(const QString& t) : texto(t) {}
    Dado(const char* t) : texto(QString::fromUtf8(t)) {}
    Dado(int n) : texto(QString::number(n)) {}
    Dado(Currency v) : valor(v) {}
    Dado(TDateTime d) : data(d) {}
    QString texto;
    Currency valor;
    TDateTime data;
};

// The batch, the title of the record (the first one for headers and trailers) and its
// index in the list.
struct ContextoRemessa {
    const TgbCobranca& cobranca;
    const TgbTitulo& titulo;
    int indice;
};

using FonteCampo = Dado (*)(const ContextoRemessa&);

struct CampoRemessa {
    int inicio;       // first position, counted from 1
    int tamanho;
    TipoCampo tipo;
    const char* texto; // the literal itself, or the field's name in messages
    FonteCampo fonte;  // null for literals and fills
};

// Formats one record; its fields must follow each other from position 1 to
// Comprimento. Refuses (naming the title) an amount the field cannot hold.
QString MontarRegistro(std::span<const CampoRemessa> Layout, int Comprimento, const ContextoRemessa& Contexto);

// Kinds of a field read from a return file. Numero: digits only; NumeroOuBrancos:
// digits or all blanks; Inteiro: digits after trimming, at least one; Texto: anything;
// Data: "ddmmyy" (years above 69 are 19yy) or "ddmmyyyy", a real date, or all zeros or
// blanks for no date; Valor: digits, the amount in cents; ValorAparado: the same after
// trimming, at least one digit (a blank field is no amount either); Literal: exactly the
// field's expected text.
enum class TipoLido { Numero, NumeroOuBrancos, Inteiro, Texto, Data, Valor, ValorAparado, Literal };

// A field's characters where they stand in their line. A return of 100,000 titles has
// millions of fields and most destinations take a number, an amount or a date: the text
// is copied out of the line only when a destination takes it. Many texts are the same on
// every title of a file (the payee's account, branch and wallet): given the text the
// same field took on the line before, an equal text shares it instead of making a copy
// of its own. The text goes to its destination as a value of its own, moved in, so that
// a field's text costs no more than the one copy the title keeps.
class TextoLido {
public:
    TextoLido() = default;
    explicit TextoLido(QStringView vista, QString* anterior = nullptr) : vista_(vista), anterior_(anterior) {}
    operator QString() const
    {
        if (!anterior_) return vista_.toString();
        if (*anterior_ != vista_) *anterior_ = vista_.toString();
        return *anterior_;
    }
    QString trimmed() const { return vista_.trimmed().toString(); }
    QStringView vista() const { return vista_; }

private:
    QStringView vista_;
    QString* anterior_ = nullptr;
};

struct Lido {
    TextoLido texto; // the characters as they stand
    int numero = 0;  // Numero, NumeroOuBrancos (blank: -1), Inteiro
    Currency valor;  // Valor, ValorAparado
    TDateTime data;  // Data
};

struct ContextoRetorno {
    TgbCobranca& cobranca;
    TgbTitulo& titulo;
};

using DestinoCampo = void (*)(ContextoRetorno&, const Lido&);

struct CampoRetorno {
    int inicio;
    int tamanho;
    TipoLido tipo;
    const char* nome;       // the field's name in messages (the expected text of a literal)
    DestinoCampo destino;   // null for fields that are only checked
};

// Checks that the line has the record's length and every field its kind; raises
// "Linha n, campo ... (posições a a b)" otherwise. NumeroLinha counts from 1.
void ConferirRegistro(std::span<const CampoRetorno> Layout, int Comprimento, const QString& Linha, int NumeroLinha);
// Hands every field of a checked line to its destination. Anteriores, when given, holds
// one text per field of the layout: the text each field took on the last line read with
// it, shared by the next line's equal text.
void LerRegistro(std::span<const CampoRetorno> Layout, const QString& Linha, ContextoRetorno& Contexto,
                 std::span<QString> Anteriores = {});
// ConferirRegistro and LerRegistro in one: every field of the line is converted once,
// all of them checked before the first destination is called. Lidos is room for the
// converted fields, kept by the caller from line to line.
void ConferirELerRegistro(std::span<const CampoRetorno> Layout, int Comprimento, const QString& Linha, int NumeroLinha,
                          ContextoRetorno& Contexto, std::span<QString> Anteriores, std::vector<Lido>& Lidos);
// A CNAB400 return whose header has passed its checks: refuses a file without its
// trailer, then reads the header into the batch and the working title and walks the
// detail lines (those starting "1" between header and trailer; others are passed over),
// each checked, read into the working title and added as a copy. A bad line stops the
// reading; the titles read before it stay.
void LerRetorno400(TgbCobranca& ACobranca, const QStringList& Retorno, std::span<const CampoRetorno> Cabecalho,
                   std::span<const CampoRetorno> Detalhe, TgbTitulo Trabalho);

// A CNAB400 remittance: the header from the first title, one detail per title (each
// passed to `Conferir`, which raises for a title of another bank, and written with its
// own account) and the trailer.
void GerarRemessa400(TgbCobranca& ACobranca, QStringList& Remessa, std::span<const CampoRemessa> Cabecalho,
                     std::span<const CampoRemessa> Detalhe, std::span<const CampoRemessa> Trailer,
                     const std::function<void(const TgbTitulo&)>& Conferir);

// The amount in whole cents, half cents away from zero (as in the bar code).
int64_t Centavos(Currency Valor);
// A date from its parts, two-digit years above 69 in the 1900s; false when no such date.
bool DataDoArquivo(const QString& Digitos, TDateTime& Data);

// "Título (Nosso número: x / Seu número: y): " + Motivo, raised.
[[noreturn]] void RecusarTitulo(const TgbTitulo& Titulo, const QString& Motivo);
// Code tables: a value and the code written for it; a range of codes read and the
// value they give.
template <class E>
struct CodigoDe {
    E valor;
    const char* codigo;
};
template <class E>
struct FaixaDe {
    int de, ate;
    E valor;
};
template <class E>
QString CodigoDoValor(std::span<const CodigoDe<E>> Tabela, E Valor, const char* Outro)
{
    for (const CodigoDe<E>& c : Tabela)
        if (c.valor == Valor) return QString::fromLatin1(c.codigo);
    return QString::fromLatin1(Outro);
}
template <class E>
E ValorDoCodigo(std::span<const FaixaDe<E>> Tabela, int Codigo, E Outro)
{
    for (const FaixaDe<E>& f : Tabela)
        if (Codigo >= f.de && Codigo <= f.ate) return f.valor;
    return Outro;
}
// The occurrence code of a remittance table, or the invalid-occurrence refusal.
QString CodigoDaOcorrencia(std::span<const CodigoDe<TTipoOcorrencia>> Tabela, const TgbTitulo& Titulo);

// "O retorno está vazio. Não há dados para processar".
void ConferirRetornoNaoVazio(const QStringList& Retorno);
// "Linha n do retorno: " + Motivo, raised.
[[noreturn]] void RecusarLinha(int NumeroLinha, const QString& Motivo);

// Registers the remittance and return layouts of banks 341, 653 and 104 with their
// bank classes. Safe to call more than once.
void RegistrarArquivosCnab();

} // namespace gbcnab

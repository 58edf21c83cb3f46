#pragma once
// What the bank rule classes share: the shorthand of the values they read, the
// field forms, the check digits and the behaviour of the bank files.
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include "finance/boleto/gbRotinas.h"
#include <QtCore/QStringBuilder>
#include <QtCore/QVarLengthArray>
#include <algorithm>
#include <utility>

namespace gbcob {

// The values of a title under the short names the rules are written with.
struct Valores {
    explicit Valores(const TgbTitulo& t);
    const TgbTitulo& titulo;
    const QString &Ag, &DAg, &Posto, &Conta, &DConta, &Corr, &AgCorr, &TpConta, &TpCtr, &NCtr, &DCtr, &Uso;
    int ImpDig, Regra;
    const QString &Ced, &DCed, &Conv, &Emp;
    bool Ced7;
    const QString &NN, &Cart, &Parcela, &Juliana;
    int Reg;
    TDateTime Venc;
    TEspecieDocumento Esp;
};

// Field forms: N right-aligned with zeros (after Digitos below), B right-aligned with
// blanks, X left-aligned with blanks, Z left-aligned with zeros.
inline QString B(const QString& x, int w) { return FormatarCampo(x, w, false, QLatin1Char(' ')); }
inline QString X(const QString& x, int w) { return FormatarCampo(x, w, true, QLatin1Char(' ')); }
inline QString Z(const QString& x, int w) { return FormatarCampo(x, w, true, QLatin1Char('0')); }
inline QString Trim(const QString& x) { return x.trimmed(); }
inline QString First(const QString& x, int k) { return x.left(k); }
// A stretch of a text, joined where it stands.
inline QStringView Chars(const QString& x, int i, int k) { return QStringView(x).mid(i - 1, k); }
// The larger of 7 and the payee code's length.
inline int W7(const QString& ced) { return ced.size() > 7 ? static_cast<int>(ced.size()) : 7; }

inline QString M10(const QString& s) { return CalcularModulo10(s); }
inline QString M11(const QString& s, int b) { return CalcularModulo11(s, b, false); }

// Fields joined only for a check digit are joined on the stack, not into a text.
template <typename A, typename B>
QVarLengthArray<QChar, 64> Juntos(const QStringBuilder<A, B>& s)
{
    using Juncao = QConcatenable<QStringBuilder<A, B>>;
    static_assert(Juncao::ExactSize, "the parts of a joined check-digit text have known sizes");
    QVarLengthArray<QChar, 64> juntos(Juncao::size(s));
    QChar* out = juntos.data();
    Juncao::appendTo(s, out);
    return juntos;
}
template <typename A, typename B>
QString M10(const QStringBuilder<A, B>& s)
{
    const auto juntos = Juntos(s);
    return TextoDoNumero(ValorModulo10(QStringView(juntos.data(), juntos.size())));
}
template <typename A, typename B>
QString M11(const QStringBuilder<A, B>& s, int b)
{
    const auto juntos = Juntos(s);
    return TextoDoNumero(ValorModulo11(QStringView(juntos.data(), juntos.size()), b, false));
}
inline int R11(const QString& s, int b) { return CalcularModulo11(s, b, true).toInt(); }
inline QString V11(const QString& s, int b) { return CalcularModulo11Variante(s, b, false); }
inline int P10(const QString& s) { return CalcularModulo10Ponderado(s).toInt(); }
// "P" for remainder 1, "0" for remainder 0, 11 - r otherwise (modulo 11, base 7).
QString RegraP(const QString& s);
// The current year of the workstation clock (platform Clock) as two digits.
QString Ano2();

enum class Arquivos { Erro, Falso, Layout };

// A numeric value of the free field at its width: the checked digits, padded with
// zeros when joined. A free field is joined from these in one piece (QStringBuilder)
// with no text made for each value; a rule that keeps one as a QString gets it padded.
// The usual value, digits already, is read where it stands in the title (which
// outlives the rule's expression); any other is kept in its field form.
class Digitos {
public:
    // `fonte`: digits only, at most `largura` of them after the leading zeros.
    Digitos(const QString& fonte, int largura) : fonte_(&fonte), largura_(largura) {}
    Digitos(QString&& proprio, int largura) : proprio_(std::move(proprio)), fonte_(&proprio_), largura_(largura) {}
    Digitos(const Digitos& o) : proprio_(o.proprio_), fonte_(o.fonte_ == &o.proprio_ ? &proprio_ : o.fonte_), largura_(o.largura_) {}
    Digitos& operator=(const Digitos&) = delete;
    qsizetype size() const { return largura_; }
    // Zeros, then the digits (the last `largura` when leading zeros make them more).
    void EscreverEm(QChar*& out) const
    {
        const qsizetype n = fonte_->size();
        if (n >= largura_) {
            out = std::copy_n(fonte_->constData() + (n - largura_), largura_, out);
            return;
        }
        out = std::fill_n(out, largura_ - n, QLatin1Char('0'));
        out = std::copy_n(fonte_->constData(), n, out);
    }
    // Whether every place reads 0 (an empty value padded, or zeros).
    bool SoZeros() const
    {
        const qsizetype n = std::min<qsizetype>(fonte_->size(), largura_);
        const QChar* fim = fonte_->constData() + fonte_->size();
        return std::all_of(fim - n, fim, [](QChar c) { return c == QLatin1Char('0'); });
    }
    // The padded digits in the caller's buffer of at least size() places.
    QStringView Em(QChar* buffer) const
    {
        QChar* out = buffer;
        EscreverEm(out);
        return QStringView(buffer, largura_);
    }
    operator QString() const
    {
        if (fonte_->size() == largura_) return *fonte_;
        QString r(largura_, Qt::Uninitialized);
        QChar* out = r.data();
        EscreverEm(out);
        return r;
    }

private:
    QString proprio_;
    const QString* fonte_;
    int largura_;
};

// N: a value right-aligned with zeros. Digits (the usual value) are read where they
// stand and padded as they are joined; any other text is put in its field form first.
inline Digitos N(const QString& x, int w)
{
    if (w <= 0) return Digitos(QString(), 0);
    if (SoDigitosAscii(x)) return Digitos(x, w);
    return Digitos(FormatarCampo(x, w, false, QLatin1Char('0')), w);
}
inline Digitos N(QString&& x, int w)
{
    if (w <= 0) return Digitos(QString(), 0);
    if (SoDigitosAscii(x)) return Digitos(std::move(x), w);
    return Digitos(FormatarCampo(x, w, false, QLatin1Char('0')), w);
}

// The check digits of one padded value, read in place.
inline QString M10(const Digitos& d)
{
    QVarLengthArray<QChar, 64> b(d.size());
    return TextoDoNumero(ValorModulo10(d.Em(b.data())));
}
inline QString M11(const Digitos& d, int base)
{
    QVarLengthArray<QChar, 64> b(d.size());
    return TextoDoNumero(ValorModulo11(d.Em(b.data()), base, false));
}

class TgbBancoBase : public TgbBancoRegras {
public:
    QString ClassName() const override { return QStringLiteral("TgbBanco") + codigo_; }
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;

    // A numeric value of the free field: N(x, w), refusing letters and values with
    // more significant digits than w, which would put another number in the bar code.
    // A field of the title is read where it stands; a computed text is kept.
    Digitos Num(const QString& valor, int w, const char* campo) const
    {
        // Digits that fit (the usual value) need no further check.
        if (valor.size() <= w && SoDigitosAscii(valor)) return Digitos(valor, w);
        return NumConferido(valor, w, campo);
    }
    Digitos Num(QString&& valor, int w, const char* campo) const
    {
        if (valor.size() <= w && SoDigitosAscii(valor)) return Digitos(std::move(valor), w);
        return NumConferido(valor, w, campo);
    }

protected:
    // RetornoComTextoRemessa: the bank's return refusal names the remittance file.
    TgbBancoBase(const char* codigo, Arquivos arquivos, bool RetornoComTextoRemessa = false)
        : codigo_(QLatin1String(codigo)), arquivos_(arquivos), retornoTextoRemessa_(RetornoComTextoRemessa) {}

    QString codigo_;

private:
    Digitos NumConferido(const QString& valor, int w, const char* campo) const;
    void VerificarLarguraNum(const QString& digitos, const QString& valor, int w, const char* campo) const;

    Arquivos arquivos_;
    bool retornoTextoRemessa_;
};

// Where a rule's free field goes: a text (GetCampoLivreCodigoBarra), or the 25 places
// of the bar code being built (EscreverCampoLivre), joined there with no text made.
struct TextoCampoLivre {
    template <typename Campo> QString operator()(const Campo& campo) const { return campo; }
};
class DestinoCampoLivre {
public:
    explicit DestinoCampoLivre(char16_t* destino) : destino_(destino) {}
    template <typename Campo> bool operator()(const Campo& campo) const
    {
        using Juncao = QConcatenable<Campo>;
        if (Juncao::size(campo) != 25) return false;
        QChar* out = reinterpret_cast<QChar*>(destino_);
        Juncao::appendTo(campo, out);
        return SoDigitosAscii(QStringView(destino_, 25));
    }

private:
    char16_t* destino_;
};

// A bank whose free field is one rule, `template <class Saida> auto CampoLivre(const
// Valores&, Saida) const`, that hands the joined field to Saida: the rule is written
// once and serves both the text and the bar code.
template <class Banco> class TgbBancoCampoLivre : public TgbBancoBase {
public:
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override
    {
        return static_cast<const Banco&>(*this).CampoLivre(Valores(t), TextoCampoLivre{});
    }
    bool EscreverCampoLivre(const TgbTitulo& t, char16_t* destino) const override
    {
        return static_cast<const Banco&>(*this).CampoLivre(Valores(t), DestinoCampoLivre(destino));
    }

protected:
    using TgbBancoBase::TgbBancoBase;
};

// Banks 212, 246, 224, 604 and 643 share the digit and the free field.
QString DigitoFamilia246(const Valores& v);
QString CampoLivreFamilia246(const TgbBancoBase& banco, const Valores& v);

// The rules of that family, with the boleto layout of bank 246; banks that print their
// fields otherwise override FormatarBoleto.
class TgbBancoFamilia246 : public TgbBancoBase {
public:
    QString GetNomeBanco() const override { return nome_; }
    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override { return DigitoFamilia246(Valores(t)); }
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override { return CampoLivreFamilia246(*this, Valores(t)); }
    void FormatarBoleto(const TgbTitulo& t, QString& agCod, QString& nossoNumero, QString& carteira, QString& especie,
                        QString& uso) const override;

protected:
    TgbBancoFamilia246(const char* codigo, Arquivos arquivos, const QString& nome, bool RetornoComTextoRemessa = false)
        : TgbBancoBase(codigo, arquivos, RetornoComTextoRemessa), nome_(nome) {}

private:
    QString nome_;
};

// Banks 329 and 457 share the "P" digit over portfolio and nosso número (11 places) and
// the free field (agency, portfolio, nosso número, account, a closing zero); each prints
// its fields its own way.
class TgbBancoFamilia329 : public TgbBancoBase {
public:
    QString GetNomeBanco() const override { return nome_; }
    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override;

protected:
    TgbBancoFamilia329(const char* codigo, Arquivos arquivos, const QString& nome) : TgbBancoBase(codigo, arquivos), nome_(nome) {}

private:
    QString nome_;
};

// The species text of the banks that map every document species (104).
QString EspecieCaixa(TEspecieDocumento e);

} // namespace gbcob

template <> struct QConcatenable<gbcob::Digitos> {
    using type = gbcob::Digitos;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const gbcob::Digitos& d) { return d.size(); }
    static inline void appendTo(const gbcob::Digitos& d, QChar*& out) { d.EscreverEm(out); }
};

// Registers one class under its name with a factory of T.
#define GBCOB_REGISTRAR(Classe)                                                          \
    void Registrar##Classe()                                                             \
    {                                                                                    \
        RegistrarClasseBanco(QStringLiteral(#Classe),                                    \
                             [] { return std::unique_ptr<TgbBancoRegras>(new Classe); }); \
    }

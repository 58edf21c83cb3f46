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

// Field forms: N right-aligned with zeros, B right-aligned with blanks, X left-aligned
// with blanks, Z left-aligned with zeros.
inline QString N(const QString& x, int w) { return FormatarCampo(x, w, false, QLatin1Char('0')); }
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
class Digitos {
public:
    // `digitos`: digits only, at most `largura` of them after the leading zeros.
    Digitos(QString digitos, int largura) : digitos_(std::move(digitos)), largura_(largura) {}
    qsizetype size() const { return largura_; }
    // Zeros, then the digits (the last `largura` when leading zeros make them more).
    void EscreverEm(QChar*& out) const
    {
        const qsizetype n = digitos_.size();
        if (n >= largura_) {
            out = std::copy_n(digitos_.constData() + (n - largura_), largura_, out);
            return;
        }
        out = std::fill_n(out, largura_ - n, QLatin1Char('0'));
        out = std::copy_n(digitos_.constData(), n, out);
    }
    operator QString() const
    {
        if (digitos_.size() == largura_) return digitos_;
        QString r(largura_, Qt::Uninitialized);
        QChar* out = r.data();
        EscreverEm(out);
        return r;
    }

private:
    QString digitos_;
    int largura_;
};

class TgbBancoBase : public TgbBancoRegras {
public:
    QString ClassName() const override { return QStringLiteral("TgbBanco") + codigo_; }
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;

    // A numeric value of the free field: N(x, w), refusing letters and values with
    // more significant digits than w, which would put another number in the bar code.
    Digitos Num(const QString& valor, int w, const char* campo) const;

protected:
    // RetornoComTextoRemessa: the bank's return refusal names the remittance file.
    TgbBancoBase(const char* codigo, Arquivos arquivos, bool RetornoComTextoRemessa = false)
        : codigo_(QLatin1String(codigo)), arquivos_(arquivos), retornoTextoRemessa_(RetornoComTextoRemessa) {}

    QString codigo_;

private:
    Arquivos arquivos_;
    bool retornoTextoRemessa_;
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

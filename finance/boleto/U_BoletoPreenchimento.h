#pragma once
// The boleto of one receivable title, filled from the columns of the boleto query: the
// generation and the laser print fill the same boleto model with two variants of the
// same rules, so both are written here once, as functions of plain values, and the
// screen only reads its queries into them.
#include "finance/boleto/gbCobranca.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>

class TDataSet;

// One row of a query by column name (letter case ignored). A missing column reads as
// Null, as an outer-joined column would.
class TLinhaBoleto {
public:
    TLinhaBoleto() = default;
    TLinhaBoleto(std::initializer_list<std::pair<const char*, Variant>> valores);
    // The current record of the dataset (empty when the dataset has no row).
    static TLinhaBoleto De(const TDataSet& dados);

    Variant Valor(const QString& coluna) const;
    void Valor(const QString& coluna, const Variant& v);
    bool Nulo(const QString& coluna) const { return Valor(coluna).IsNullOrEmpty(); }
    // The text, trimmed ("" for Null).
    QString Txt(const QString& coluna) const;
    // The number (0 for Null or a text that is no number).
    double Num(const QString& coluna) const;
    bool Vazia() const { return valores_.isEmpty(); }

private:
    QHash<QString, Variant> valores_;
};

// Which of the two fillings: the generation of stored boletos, or the older one of the
// laser print.
enum class TVarianteBoleto { Geracao, Laser };

// What the filling reads besides the title's row.
struct TEntradaBoleto {
    TLinhaBoleto Linha;          // the boleto query's row of the title
    TLinhaBoleto Cedente;        // the company's payee data (CEDENTE, CGC, ENDERECO...)
    TLinhaBoleto Agencia;        // the default and correspondent agency data
    TLinhaBoleto ParametrosFin;  // IMPRIME_COMPROVANTE_ENTREGA (empty: no row)
    bool DescontoAbatimentoBoleto = false; // the sales parameter DESCONTO_ABATIMENTO_BOLETO = 1
    QString MetodoFaturamento;   // NORVA.CONFIG_NORVA.CALCULO_FATURAMENTO
    QString CalculoMora;         // NORVA.CONFIG_NORVA.CALCULO_MORA
    int OpcaoValor = 0;          // 0 title value, 1 open value, 2 updated value
    QString NossoNumero;
    TDateTime Agora;
};

// The texts the homologation check compares, kept by the filling of the generation.
struct TTextosHomologacao {
    QString DadosAgenciaBoleto, PostoAgencia, ObservacaoBoleto;
};

// The observation of the bank or account, as the instruction rules need it.
struct TObservacaoBoleto {
    Variant Texto;                // OBSERVACAO_BOLETO (Null: none)
    int GerarObsPadraoVariaveis = 0;
    // The text with its placeholders replaced; it also tells whether the abatement and
    // the protest placeholders were present.
    std::function<QString(const QString&, int gerarObs, bool& abatimento, bool& protesto)> Substitui;
};

// The bank code the boleto model is given: banks 107 and 741 print as 237.
QString BancoDoBoleto(const TLinhaBoleto& linha);
// The wallet the boleto prints.
QString CarteiraBoleto(const TLinhaBoleto& linha, const QString& metodoFaturamento);

// Writes every property of the filling table into a fresh boleto. `textos`, when given,
// receives the agency data the homologation check compares.
void PreencheBoleto(TgbTitulo& t, const TEntradaBoleto& e, TVarianteBoleto variante, TTextosHomologacao* textos);

// The instruction list (and the species it implies), after the boleto was filled. Returns
// the observation text after substitution (empty without observation); `abatimento` and
// `protesto` tell whether its placeholders were present.
QString MontaInstrucoes(TgbTitulo& t, const TEntradaBoleto& e, TVarianteBoleto variante, const TObservacaoBoleto& obs,
                        bool& abatimento, bool& protesto);

// The eight instruction lines stored with a boleto, 70 characters each: the sentences of
// the observation (each up to its period) when there is one, else the boleto's own
// instructions.
std::array<QString, 8> LinhasInstrucao(const QString& observacao, const QStringList& instrucoes);

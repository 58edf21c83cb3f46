#pragma once
// The built-in CTRC form of the freight-bill browser, as data: each field of a bill
// with its line, column and pitch, so that the form can be read (and tested) as one
// table and the browser only places what it gets.
#include "platform/print/PrintJob.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

class TDataSet;

namespace FreteCTRCImpressao {

// One placement on the form; `direita`: the text ends at the column.
struct TCampoCTRC {
    int linha = 0;
    int coluna = 0;
    QString texto;
    TFonte fonte;
    bool direita = false;
};

// A rural property that a sender or receiver prints instead of its own address.
struct TPropriedadeCTRC {
    QString nome, cidade, uf, cpf, inscricao;
};

// The form's size: 48 lines of 100 columns.
constexpr int kLinhasCTRC = 48;
constexpr int kColunasCTRC = 100;
// The observation prints on lines 40 to 46: 54 characters, then six lines of 56.
constexpr int kPrimeiraLinhaObservacao = 40;
constexpr int kUltimaLinhaObservacao = 46;

// The bill's observation with the insurance data appended (carriage returns and line
// feeds as blanks), its lines joined and trimmed.
QString ObservacaoCTRC(const TDataSet& frete);
// The observation cut into the form's lines (at most 390 characters in all).
QStringList LinhasObservacaoCTRC(const QString& observacao);
// Every field of the current bill of `frete`.
std::vector<TCampoCTRC> CamposCTRC(const TDataSet& frete, const std::optional<TPropriedadeCTRC>& remetente,
                                   const std::optional<TPropriedadeCTRC>& destinatario, const QString& cidadeEmpresa);

} // namespace FreteCTRCImpressao

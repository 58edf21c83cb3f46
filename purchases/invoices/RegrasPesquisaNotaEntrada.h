#pragma once
// The word search of the purchase-invoice browser as a rule of its own: the chosen field,
// operator and typed text become a condition over a fixed column of the tab's statement
// with the value bound, never pasted; a text that the field cannot take is refused with
// the message the screen shows.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

// The three lists the search serves.
enum class TAbaPesquisaEntrada { NotasEntrada, ImportacaoXml, MultiCte };

// The bound parameter that carries the typed value.
inline const QString kParametroPesquisaEntrada = QStringLiteral("WORD_SEARCH");

struct TCondicaoPesquisaEntrada {
    bool Valida = true;
    QString Condicao;    // " AND <column> LIKE :WORD_SEARCH", empty when nothing was typed
    Variant Valor;       // the value of :WORD_SEARCH
    QString Mensagem;    // the refusal when !Valida
};

// The fields of ComboCampo and the operators of ComboOperador, in their lists' order.
QStringList CamposPesquisaNotaEntrada();
QStringList OperadoresPesquisaNotaEntrada();

// The condition for one search. An unknown field or operator is refused like a bad text.
TCondicaoPesquisaEntrada CondicaoPesquisaNotaEntrada(TAbaPesquisaEntrada aba, const QString& campo, const QString& operador,
                                                     const QString& texto);

// The digits 0-9 of a text (a key or a CPF/CNPJ typed with separators).
QString SoDigitosPesquisa(const QString& texto);

/*
 * Keeps the expected refusal texts in one place, so that the import tests can compare an order
 * row's stored note with them by equality. A changed accent, quote or line break is therefore
 * enough to fail a test. Being inline, the constants can be included by several test sources
 * without duplicate definitions.
 */
#pragma once
// The Multi CT-e import's refusals of a load's document, as the operator reads them in the log.
#include <QtCore/QString>

inline const QString kSemRegras = QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
inline const QString kAnterior = QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
// The \r between the two sentences is part of the compared text.
inline const QString kSemCategoria = QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: "
                                                    "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
inline const QString kSemConta = QStringLiteral("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
                                                "Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\".");
inline const QString kSemObjeto = QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
                                                 "Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\".");
// Built per call because the note names the CT-e's own access key.
inline QString SemXml(const QString& chave) { return QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!"); }

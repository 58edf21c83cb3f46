#pragma once
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
// Inside the settlement units: the statement texts and the small database helpers the
// settlement screen and its prompts share.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TDataSet;
class TQuery;
class TEdit;
class TForm;
class TLabel;

// The joins of a receipt row (alias WORK_RECEBIMENTO) to its title (T), the title's kind
// (E) and the accounts of its two additions (CA1, CA2) and two discounts (CD1, CD2), as
// statement lines; a literal, so that the statements built of literals take it in.
#define SQL_JUNCOES_WORK_RECEBIMENTO                                                                                           \
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"      \
    "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"               \
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"         \
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"         \
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"          \
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO2\n"

namespace recebimento_titulo {

// A message text of the screens (UTF-8 source).
inline QString Txt(const char* s) { return QString::fromUtf8(s); }

using TValores = std::vector<std::pair<QString, Variant>>;

extern const char* const kSQLLocal;
extern const char* const kSQLEmpresaRecebimento;
extern const char* const kSQLTituloAberto;
extern const char* const kSQLRecebimentoTitulo;
extern const char* const kSQLBuscaChave;
extern const char* const kSQLBuscaNumero;
extern const char* const kSQLBuscaCodigoBarras;
extern const char* const kSQLPermiteCancelar;
extern const char* const kSQLMovimento;
extern const char* const kSQLChequePre;
extern const char* const kSQLContaCheque;
extern const char* const kSQLEspecieCheque;
extern const char* const kSQLAgenciaCheque;
extern const char* const kSQLEspecieTituloCheque;
extern const char* const kSQLParametrosBaixa;
extern const char* const kSQLTipoBaixaLetra;
extern const char* const kSQLEspecieProibida;
extern const char* const kSQLHistoricoEmpresa;
extern const char* const kSQLInsereRecebimentoFatura;
extern const char* const kSQLLinhaTitulosIn;
extern const char* const kSQLLinhaPeriodo;
extern const char* const kSQLLinhaClienteMes;
extern const char* const kSQLLinhaRepresentanteMes;
extern const char* const kSQLContaBaixaPorNumero;
extern const char* const kSQLPesquisaTipoBaixa;
extern const char* const kSQLPermissoesEntrada;
extern const char* const kSQLDescricaoConta;
extern const char* const kSQLPesquisaConta;

extern const char* const kSQLTipoBaixa;
extern const char* const kSQLBaixa;
extern const char* const kSQLRecebimento;
extern const char* const kSQLRecebimentoTituloCheque;
extern const char* const kSQLRecebimentoFatura;
extern const char* const kSQLRecebimentoConversao;
extern const char* const kSQLSomaLiquido;

extern const char* const kSQLWorkRecebimento;
// The work table, dropped and created by each creation of the screen.
extern const char* const kSQLApagaTabelaTrabalho;
extern const char* const kSQLCriaTabelaTrabalho;
extern const char* const kSQLAtualizaTrabalhoMovimento;
extern const char* const kSQLInsereRecebimentoTitulo;
extern const char* const kSQLPadraoTipoBaixa;
extern const char* const kSQLHistoricoBancario;
extern const char* const kSQLContaCorrenteBaixa;
extern const char* const kSQLPesquisaContaCorrente;
extern const char* const kSQLDocumentoUsado;
extern const char* const kSQLPesquisaHistorico;
extern const char* const kSQLPesquisaEspecieMovimento;

extern const char* const kSQLTotalTrabalho;
extern const char* const kSQLInsereRecebimentoTituloCheque;
extern const char* const kSQLInsereLinkCheque;
extern const char* const kSQLPesquisaContaCorrenteCheque;
extern const char* const kSQLParametroLeitor;
extern const char* const kSQLDescricaoEmpenho;
extern const char* const kSQLRazaoSocialCliente;
extern const char* const kSQLNomeBanco;
extern const char* const kSQLPesquisaBanco;
extern const char* const kSQLDescricaoEspecie;
extern const char* const kSQLPesquisaEspecieTitulo;

extern const char* const kSQLNotaPromissoria;
extern const char* const kSQLTitulosNotaPromissoria;
extern const char* const kSQLDestinosConversao;

extern const char* const kSQLTituloDestino;
extern const char* const kSQLTotalOrigemConversao;
extern const char* const kSQLGrupoEmpenhoReceita;
extern const char* const kSQLEmpenhoContaValida;
extern const char* const kSQLInsereConversao;
extern const char* const kSQLInsereItemOrigem;
extern const char* const kSQLInsereItemDestino;
extern const char* const kSQLClientesTrabalho;

// The work rows' update object statements (by the session and the three keys).
QString SQLInsercaoTrabalho();
QString SQLAlteracaoTrabalho();
QString SQLExclusaoTrabalho();
// The bank movement's update object statements.
QString SQLInsercaoMovimento();
QString SQLAlteracaoMovimento();
QString SQLExclusaoMovimento();

// The bank account of a bank or cheque settlement: active, of the local company (or a
// company that has it as a branch) when the configuration asks, permitted for the type.
struct TContaBaixa {
    bool achou = false;
    double sequencial = 0;
    QString nome, banco, agencia;   // "code - name" for the bank and the agency
};
TContaBaixa BuscaContaBaixa(const QString& numero, double empresa, double tipo_baixa);
// The account typed in a settlement prompt's "Conta" field, accepted: its name, bank and
// agency go to the labels and its key is returned. One that is no account of the
// settlement takes the focus back to the field and aborts silently, after the message
// when the user typed it.
struct TCamposContaBaixa {
    TForm& prompt;
    TEdit& numero;
    TLabel& conta;
    TLabel& banco;
    TLabel& agencia;
};
double AceitaContaBaixa(const TCamposContaBaixa& campos, double empresa, double tipo_baixa, bool usuario);
// The total of a numeric column over every row of the dataset; the current row stays.
double SomaColuna(TDataSet& ds, const QString& coluna);

// One value of a statement with bound parameters (Null when it returns no row), and a
// number of a value that may be null or empty (0 then): the receivable titles' own.
using titulo_receber::ValorSQL;
using titulo_receber::Numero;
// Runs a statement with bound parameters.
void ExecutaSQL(const QString& sql, const TValores& parametros);
// Removes every row of a cached query and writes the removal in a transaction of its own;
// a failure rolls back, drops the pending removals and raises. A closed query is left as
// it is.
void ExcluiTodosEmTransacao(TQuery& q);
// The accounts look-up of a settlement prompt over its statement: the accounts of the local
// company (when the configuration keeps local companies) that the settlement type allows.
Variant PesquisaContaBaixa(const char* sql, double empresaLocal, double tipoBaixa);
// Writes a column of the current row, putting the row in edit first when it browses.
void GravaCampo(TDataSet& ds, const QString& campo, const Variant& valor);

} // namespace recebimento_titulo

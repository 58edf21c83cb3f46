// The title window's field entry: the look-up behind each header button (F3 in the field
// presses it), the exits that fill the names and refuse inactive or wrong entries, the
// amount's conversion with the fine and daily interest, the currency, the discount, the
// due date, the origin choice, and the emitter, cost object and account-number fields.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace titulo_receber;
using TF = TF_Titulo_Receber_Novo_Detalhe;

namespace {

// VCL datasets refuse a field assignment outside edit or insert state. The exits below test this
// first, so tabbing through a title that is only being viewed writes nothing.
bool EmEdicao(const TDataSet& t) { return t.State() == dsEdit || t.State() == dsInsert; }

// ---------------------------------------------------------------- the look-ups

const char* const kSQLEmpresas =
    "SELECT E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\"\n"
    "  FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.RAZAO_SOCIAL LIKE :wordsearch AND NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    " ORDER BY 1";
// The join to V_ENTIDADE keeps out customers whose ID_ENTIDADE has no row there. The code must
// stay in column 2, the position the customer and assignor rows of kPesquisas return.
const char* const kSQLClientes =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\"\n"
    "  FROM NORVA_FIN.CLIENTE C, NORVA_VEN.V_ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.RAZAO_SOCIAL LIKE :wordsearch\n"
    " ORDER BY 1";
const char* const kSQLEmitentes =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"\n"
    "  FROM NORVA_FIN.CLIENTE C, NORVA_VEN.V_ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.RAZAO_SOCIAL LIKE :wordsearch\n"
    " ORDER BY 1";
// It ends without ORDER BY on purpose: PesquisaCampo may append kSQLAgentesDoCliente, which begins
// with AND, and adds the sort last.
const char* const kSQLAgentes =
    "SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\"\n"
    "  FROM NORVA_FIN.REPRESENTANTE R, NORVA_VEN.V_ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.RAZAO_SOCIAL LIKE :wordsearch";
// A suffix for kSQLAgentes. It relies on the alias R and on the WHERE already being there, and it
// needs a value bound to :cliente.
const char* const kSQLAgentesDoCliente =
    "\n   AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE_REPRESENTANTE CR\n"
    "                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = :cliente)";
// The inner query is wrapped as X so that kSQLEmpenhosContabeis can add a second table and a WHERE
// of its own after the closing parenthesis. That suffix and the final sort both refer to
// X."Código", so the alias and the column title are part of the contract.
const char* const kSQLEmpenhos =
    "SELECT * FROM (\n"
    "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
    "  FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G\n"
    " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')\n"
    "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :wordsearch) X";
// Under a unified chart: last-level accounts of the title's company or of a company it
// is a branch of.
const char* const kSQLEmpenhosContabeis =
    ", NORVA_FIS.CONTA_CONTABIL CC\n"
    " WHERE CC.CONTA = X.\"Código\"\n"
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"
    "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0";

// One row describes one header field completely: PesquisaCampo uses it to run the search, and
// LigaCampos uses it to wire the button, F3 and the exit. A new searchable field needs a row here,
// plus a branch in PesquisaCampo if its statement is not fixed.
struct TPesquisaCabecalho {
    TSpeedButton* TF::*botao;
    TDBEdit* TF::*edicao;
    const char* campo;     // title column that takes the choice
    // It has to agree with the select list of sql. Most statements put the description first and
    // the code second, hence 2; the charging species puts its code first, hence 1.
    int coluna;            // 1-based result column
    // When false, the statement has no :wordsearch placeholder and the list is shown whole, as for
    // the title species and the currency.
    bool palavra;          // the typed text filters (:wordsearch)
    const char* sql;       // nullptr: built by the window (agent, commitment)
    // Called right after a choice is written, so that a searched code passes the same name filling
    // and refusals as a typed one.
    void (TF::*saida)(TObject*);
};
// The statements for agent and commitment are nullptr because their text depends on the
// configuration and on the chart of accounts; PesquisaCampo recognises those two rows by their
// campo.
const TPesquisaCabecalho kPesquisas[] = {
    {&TF::b_cliente, &TF::DBEdit2, "CODIGO_CLIENTE", 2, true, kSQLClientes, &TF::DBEdit2Exit},
    {&TF::b_empenho, &TF::DBEdit3, "CODIGO_EMPENHO", 2, true, nullptr, &TF::DBEdit3Exit},
    {&TF::b_representante, &TF::DBEdit16, "CODIGO_REPRESENTANTE", 2, true, nullptr, &TF::DBEdit16Exit},
    {&TF::B_Especie, &TF::DBEdit12, "CODIGO_ESPECIE", 2, false,
     "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM NORVA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO", &TF::DBEdit12Exit},
    {&TF::b_Especie_Cobranca, &TF::DBEdit8, "ID_ESPECIE_COBRANCA", 1, true, kSQLPesquisaEspeciesCobranca, &TF::DBEdit8Exit},
    {&TF::b_banco, &TF::DBEdit27, "CODIGO_BANCO", 2, true, kSQLPesquisaBancos, &TF::DBEdit27Exit},
    {&TF::b_empresa, &TF::DBEdit30, "CODIGO_EMPRESA", 2, true, kSQLEmpresas, &TF::DBEdit30Exit},
    {&TF::b_Local, &TF::DBEdit11, "CODIGO_EMPRESA_LOCAL", 2, true, kSQLEmpresas, &TF::DBEdit11Exit},
    {&TF::b_indice, &TF::DBEdit13, "CODIGO_INDICE", 2, false,
     "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM NORVA_FIN.INDICE ORDER BY 1", &TF::DBEdit13Exit},
    // The assignor is a customer of its own.
    {&TF::btnCedente, &TF::edtCedente, "CODIGO_CEDENTE", 2, true, kSQLClientes, &TF::edtCedenteExit},
    {&TF::b_emitente, &TF::DBEdit14, "CODIGO_CLIENTE_EMITENTE", 2, true, kSQLEmitentes, &TF::DBEdit14Exit},
};

// ---------------------------------------------------------------- statements of the exits

const char* const kSQLCnpjCliente = "SELECT CGC FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";
// It returns a row only when the commitment also exists as a ledger account of the title's company
// or of a company it is a branch of. RecusaEmpenhoInativo treats the absence of a row as a
// deactivated account.
const char* const kSQLEmpenhoContabil =
    "SELECT NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) possui_filho, E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO\n"
    "  FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL CC\n"
    " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND CC.CONTA = E.CODIGO_EMPENHO\n"
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";
const char* const kSQLEmpenho = "SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM NORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :codigo_empenho";
const char* const kSQLEspecieCobranca =
    "SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA";
const char* const kSQLTaxaIndice = "SELECT NORVA_FIN.VALOR_INDICE(:INDICE, :DATA) TAXA FROM DUAL";
// The result is one ready-made text for COTACAO_DIA: the day, then the rate with five decimals. A
// rate of 5.2 comes out as 5.20000, with the decimal sign of the database session.
const char* const kSQLCotacaoDia =
    "SELECT /*PRG #4050*/ trunc(sysdate) || ' - R$ ' || TO_CHAR(norva_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9999D00000') "
    "Cotacao_Dia From dual";
// Both the open amount and the rate are taken at the title's due date, not today. An open amount
// of 1000 and a rate of 5.1 at that date give 5100.
const char* const kSQLLucroPerda =
    "SELECT NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO)\n"
    "       * NORVA_FIN.VALOR_INDICE(:codigo_indice, T.DATA_VENCIMENTO) VALOR_LUCRO_PERDA\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber";
const char* const kSQLObjetosCusto =
    "SELECT DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM NORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1";
// A suffix that starts with AND, so it can only follow a statement that already has a WHERE, as
// kSQLObjetosCusto does with its test on ATIVO.
const char* const kSQLObjetosCustoDaConta =
    " AND CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
    "                              WHERE X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
// The accounts of the title's bank (and, with local companies, of its local company or a
// company it is a branch of).
const char* const kSQLContasDoBanco =
    "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
    "  FROM NORVA_FIN.CONTA_CORRENTE C, NORVA_FIN.AGENCIA A, NORVA_FIN.BANCO B\n"
    " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
    "   AND A.CODIGO_BANCO = :CODIGO_BANCO";
// The same placeholder appears twice but is bound once by name. Accounts of the local company
// itself match the first test, those of a company it is a branch of match the second.
const char* const kSQLContaDaEmpresaLocal =
    "\n   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA_LOCAL))";
// This filter and the next one are alternatives: the search window filters by name, the typed
// number is matched exactly. Each brings its own placeholder, which the caller has to bind.
const char* const kSQLContaPorNome = "\n   AND C.NOME LIKE :wordsearch";
const char* const kSQLContaPorNumero = "\n   AND C.NUMERO_CONTA = :NUMERO_CONTA";
const char* const kSQLContaPorChave =
    "SELECT NUMERO_CONTA, NOME FROM NORVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE";

// Joins the three parts in the only order that works: base, optional company test, then the name
// or number filter. With empresaLocal true the caller must also bind CODIGO_EMPRESA_LOCAL,
// otherwise the placeholder is not in the text at all.
QString SqlContasDoBanco(bool empresaLocal, const char* filtro)
{
    return QString::fromUtf8(kSQLContasDoBanco) + (empresaLocal ? QString::fromUtf8(kSQLContaDaEmpresaLocal) : QString()) +
           QString::fromUtf8(filtro);
}

} // namespace

namespace titulo_receber {

// kPesquisas above copies this pointer and the next one. Both are set from string literals, so
// they have their value before run-time initialisation fills the table; a text computed at
// start-up would lose that guarantee. The sort is on column 2, the description, because the code
// comes first here.
const char* const kSQLPesquisaEspeciesCobranca =
    "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM NORVA_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :wordsearch ORDER BY 2";
const char* const kSQLPesquisaBancos = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM NORVA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY 1";

QString SqlContasPorNome(bool empresaLocal) { return SqlContasDoBanco(empresaLocal, kSQLContaPorNome) + QStringLiteral("\n ORDER BY 1"); }
// No sort is added, since ResolveContaDigitada only counts the rows and takes no value from them.
QString SqlContasPorNumero(bool empresaLocal) { return SqlContasDoBanco(empresaLocal, kSQLContaPorNumero); }


// With unificado true the text contains :codigo_empresa, which the caller must bind; with false it
// has only :wordsearch. The sort is added last because the ledger suffix carries the WHERE.
QString SqlPesquisaEmpenhos(bool unificado)
{
    return QString::fromUtf8(kSQLEmpenhos) + (unificado ? QString::fromUtf8(kSQLEmpenhosContabeis) : QString()) +
           QStringLiteral("\n ORDER BY X.\"Código\"");
}

// Checks a commitment in a fixed order: last level, then active, then enabled for finance, so the
// user is told the first reason that applies. The texts speak of a ledger account or of a
// commitment depending on unificado. Later tests count on Recusa leaving the routine, since the
// finance flag is read only after the missing-row case has been refused.
void RecusaEmpenhoInativo(const Variant& codigo, const Variant& empresa, bool unificado, bool ultimoNivel, const QString& texto)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(unificado ? kSQLEmpenhoContabil : kSQLEmpenho));
    q.ParamByName(QStringLiteral("codigo_empenho")).Value(codigo);
    // Only the ledger statement has this placeholder; kSQLEmpenho looks at the commitment alone,
    // whatever the company.
    if (unificado) q.ParamByName(QStringLiteral("codigo_empresa")).Value(empresa);
    q.Open();
    // POSSUI_FILHOS equal to 1 marks an account with accounts below it. The Eof test keeps the
    // column from being read without a row; that case falls through to the next refusal.
    if (unificado && ultimoNivel && !q.Eof() && NumeroCampo(q, QStringLiteral("possui_filho")) == 1)
        Recusa(QStringLiteral("Não pode haver lançamentos para conta ") + texto + QStringLiteral(" porque ela não é do Ultimo Nível"), mtWarning);
    if (q.Eof() || NumeroCampo(q, QStringLiteral("ATIVO")) == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"), mtWarning);
    if (NumeroCampo(q, QStringLiteral("TIPO_EMPENHO_FINANCEIRO")) == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"),
                        mtWarning);
}

// Turns a typed account number into the key and name of one account. It first counts the accounts
// of that number within the given bank, and the local company if used, then either looks the
// number up directly or lets the user choose through pesquisa. The search is passed in as a
// function, so this routine needs no knowledge of the window.
TContaDigitada ResolveContaDigitada(const Variant& banco, const QString& numero, bool empresaLocal, const Variant& codigoEmpresaLocal,
                                    const std::function<Variant()>& pesquisa)
{
    TQuery q(kDataBase);
    q.SQL.Text(SqlContasPorNumero(empresaLocal));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).Value(banco);
    q.ParamByName(QStringLiteral("NUMERO_CONTA")).AsString(numero);
    if (empresaLocal) q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value(codigoEmpresaLocal);
    q.Open();
    int contas = 0;
    // Counting stops at two because only "several" matters: five matching accounts give 2, a
    // single one gives 1, none gives 0.
    for (; !q.Eof() && contas < 2; q.Next()) ++contas;
    q.First();
    TContaDigitada r;
    if (contas < 2) {
        // One account of the bank, or none: the account is the one of that number, whatever
        // its bank (the save's account check then judges it against the title's bank).
        TQuery n(kDataBase);
        n.SQL.Text(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM NORVA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO_CONTA"));
        // The number is bound here as a numeric value, not as text as above. Text that cannot be
        // converted raises an exception, which DBEdit17Exit answers by clearing the account.
        n.ParamByName(QStringLiteral("NUMERO_CONTA")).AsFloat(StrToFloat(numero));
        n.Open();
        // An unknown number gives a null key and name but leaves valida as it was, so the caller
        // keeps the number the user typed.
        r.chave = n.Eof() ? Variant(Null) : n.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
        r.nome = n.Eof() ? Variant(Null) : n.FieldValues(QStringLiteral("NOME"));
        return r;
    }
    MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..") + QLatin1Char('\r') +
                   QStringLiteral(" Informe a conta corrente desejada na pesquisa a seguir!"),
               mtWarning, mbOK);
    // The user's choice decides among several accounts. The key returned must be that of
    // CONTA_CORRENTE, since the name is looked up with it below.
    r.chave = pesquisa();
    if (r.chave.IsNullOrEmpty()) {
        r.chave = Variant(Null);
        r.nome = Variant(Null);
        // Leaving the search without a choice is the one outcome marked invalid here; DBEdit17Exit
        // then empties the typed number as well, because it stays ambiguous.
        r.valida = false;
    } else {
        r.nome = BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, r.chave);
    }
    return r;
}

} // namespace titulo_receber

namespace {

// Refuses a customer, agent, assignor or emitter whose entity is inactive.
void RecusaEntidadeInativa(const QString& tabela, const QString& colunaChave, const Variant& codigo, const QString& quem)
{
    // Works in two steps: the row of the given table leads to its ID_ENTIDADE, and the entity
    // carries the active state. Passing table and key column lets customers and agents share the
    // check; customer, assignor and emitter all use CLIENTE and differ only in the word shown.
    const Variant entidade = BuscaValor(tabela, QStringLiteral("ID_ENTIDADE"), colunaChave, {}, codigo);
    if (EntidadeAtiva(Numero(entidade)) != 0) return;
    Recusa(QStringLiteral("Atenção! Esse ") + quem +
                        QStringLiteral(" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                    mtError);
}

// Reads a calculation method in a form ready for comparison: trimmed and in capitals, so "
// metodo_c " equals METODO_C. A failed read gives an empty text, which CalculaMoraMulta treats
// like any method other than METODO_C.
QString MetodoConfigurado(const char* coluna)
{
    try {
        // EAbort has its own handler ahead of the general one because handlers are tried in order;
        // placed after it, a cancelled operation would be swallowed and taken for a missing
        // setting.
        return LeConfiguracao(QString::fromLatin1(coluna)).ToString().trimmed().toUpper();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------- the fine and interest rule

TF::TMoraMulta TF::CalculaMoraMulta(double valor, double mora, double multa, const QString& metodoMora, const QString& metodoMulta)
{
    // Both results start as unassigned Variants, which means "nothing to write" and is different
    // from zero. The caller tests IsEmpty on each before touching the title.
    TMoraMulta r{Variant(), Variant()};
    // METODO_C keeps the daily interest as it stands; any other method turns the percentage into
    // an amount. For a value of 2000 and mora 0.1, METODO_C gives 0.1 and the others give 2000 *
    // 0.1 / 100 = 2.
    if (mora != 0)
        r.moraDiaria = metodoMora == QLatin1String("METODO_C") ? Variant(mora) : Variant(valor * mora / 100);
    // For the fine it is METODO_C that converts and the other methods that keep the figure. For a
    // value of 2000 and multa 2, METODO_C gives 2000 * 2 / 100 = 40 and the others give 2.
    if (multa != 0)
        r.multa = metodoMulta == QLatin1String("METODO_C") ? Variant(valor * multa / 100) : Variant(multa);
    return r;
}

// Returns the statements of the window's fields as pairs of label and SQL text. Statements with
// optional parts are listed with those parts joined on, so the suffixes are covered too. A new
// constant of this kind has to be added by hand; only new rows of kPesquisas with a fixed sql come
// in by themselves.
std::vector<std::pair<QString, QString>> TF::InstrucoesCampos()
{
    std::vector<std::pair<QString, QString>> r;
    // Rows without a fixed text are skipped here, and their statements follow separately under the
    // agent and commitment labels.
    for (const TPesquisaCabecalho& p : kPesquisas)
        if (p.sql) r.emplace_back(QStringLiteral("pesquisa ") + QLatin1String(p.campo), QString::fromUtf8(p.sql));
    r.emplace_back(QStringLiteral("pesquisa agentes"), QString::fromUtf8(kSQLAgentes) + QString::fromUtf8(kSQLAgentesDoCliente));
    r.emplace_back(QStringLiteral("pesquisa empenhos"), QString::fromUtf8(kSQLEmpenhos) + QString::fromUtf8(kSQLEmpenhosContabeis));
    r.emplace_back(QStringLiteral("pesquisa empenhos simples"), QString::fromUtf8(kSQLEmpenhos));
    for (const auto& [nome, sql] : std::initializer_list<std::pair<const char*, const char*>>{
             {"cnpj", kSQLCnpjCliente}, {"empenho contabil", kSQLEmpenhoContabil}, {"empenho", kSQLEmpenho},
             {"especie cobranca", kSQLEspecieCobranca}, {"taxa indice", kSQLTaxaIndice}, {"cotacao dia", kSQLCotacaoDia},
             {"lucro perda", kSQLLucroPerda}, {"conta por chave", kSQLContaPorChave}})
        r.emplace_back(QString::fromLatin1(nome), QString::fromUtf8(sql));
    r.emplace_back(QStringLiteral("objetos custo"), QString::fromUtf8(kSQLObjetosCusto) + QString::fromUtf8(kSQLObjetosCustoDaConta));
    r.emplace_back(QStringLiteral("situacao aprovacao"), QString::fromUtf8(SQLSituacaoAprovacao()));
    r.emplace_back(QStringLiteral("cifras do resumo"), QString::fromUtf8(SQLCifrasResumo()));
    r.emplace_back(QStringLiteral("contas por nome"), SqlContasPorNome(true));
    r.emplace_back(QStringLiteral("contas por numero"), SqlContasPorNumero(true));
    return r;
}

// ---------------------------------------------------------------- wiring and look-ups

void TF::PesquisaCampo(TSpeedButton* botao)
{
    // The button is the key to the table, by comparing the control each row's member pointer
    // yields. A button without a row ends the routine with no effect.
    const TPesquisaCabecalho* p = nullptr;
    for (const TPesquisaCabecalho& c : kPesquisas)
        if (this->*c.botao == botao) p = &c;
    if (!p) return;
    TQuery& t = tela_.Q_Titulo_Receber;
    TDBEdit* edicao = this->*p->edicao;
    // A speed button does not take the focus when clicked, so it is moved to the field explicitly;
    // the user is then in the field being filled when the search closes.
    if (edicao->CanFocus()) ActiveControl(edicao);
    // Holds values for placeholders other than :wordsearch. A pair is added only in the branch
    // that also puts its placeholder into the text, so statement and values stay in step.
    std::vector<std::pair<QString, Variant>> valores;
    QString sql = p->sql ? QString::fromUtf8(p->sql) : QString();
    if (p->campo == QLatin1String("CODIGO_REPRESENTANTE")) {
        sql = QString::fromUtf8(kSQLAgentes);
        // With this setting at 1 the list shrinks to agents linked to the title's customer, which
        // makes the customer code part of the query.
        if (Numero(LeConfiguracao(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER"))) == 1) {
            sql += QString::fromUtf8(kSQLAgentesDoCliente);
            valores.emplace_back(QStringLiteral("cliente"), t.FieldValues(QStringLiteral("CODIGO_CLIENTE")));
        }
        sql += QStringLiteral("\n ORDER BY 1");
    } else if (p->campo == QLatin1String("CODIGO_EMPENHO")) {
        sql = SqlPesquisaEmpenhos(plano_contas_unificado == 1);
        if (plano_contas_unificado == 1) valores.emplace_back(QStringLiteral("codigo_empresa"), t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    }
    const Variant escolhido = AbrePesquisaGlobal(sql, p->coluna, p->palavra, valores);
    // No choice means no write and no exit call, so the earlier code and its name remain together.
    if (escolhido.IsNull()) return;
    GravaCampo(t, QString::fromLatin1(p->campo), escolhido);
    (this->*p->saida)(edicao);
}

// ---------------------------------------------------------------- header exits

void TF::DBEdit2Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // An empty customer is let through without any look-up or refusal, so the user can leave the
    // field and fill it later.
    if (!EmEdicao(t) || DBEdit2->Text().trimmed().isEmpty()) return;
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_CLIENTE"));
    t.FieldValues(QStringLiteral("RAZAO_SOCIAL_CLIENTE"),
                  BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {}, codigo));
    // The code goes through qint64 so that the statement receives a whole number rather than the
    // floating value Numero yields.
    const Variant cgc = ValorSQL(QString::fromUtf8(kSQLCnpjCliente), {{QStringLiteral("CODIGO_CLIENTE"), Variant(qint64(Numero(codigo)))}});
    Label32->Caption(Vazio(cgc) ? QString() : cgc.ToString());
    // An inactive customer is refused before it could become the assignor.
    RecusaEntidadeInativa(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), codigo, QStringLiteral("Cliente"));
    // A title without assignor is assigned by its customer.
    if (Numero(t.FieldValues(QStringLiteral("CODIGO_CEDENTE"))) == 0) {
        // Only an assignor that is still missing is filled. If customer 10 is entered first and
        // then replaced by 20, the assignor stays 10. The exit is called by hand because writing
        // the field does not make the user leave it, and the assignor's name and check are still
        // due.
        t.FieldValues(QStringLiteral("CODIGO_CEDENTE"), codigo);
        edtCedenteExit(edtCedente);
    }
}

void TF::edtCedenteExit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t) || edtCedente->Text().trimmed().isEmpty()) return;
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_CEDENTE"));
    t.FieldValues(QStringLiteral("RAZAO_SOCIAL_CEDENTE"),
                  BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {}, codigo));
    // The check comes after the name is written, so the user sees whose code is being refused.
    RecusaEntidadeInativa(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), codigo, QStringLiteral("Cedente"));
}

void TF::DBEdit16Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t)) return;
    // There is no test for empty text here, unlike the customer's exit: clearing the agent must
    // also replace the old name. The entity check below runs only if a name was found, so a title
    // may have no agent.
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_REPRESENTANTE"));
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_REPRESENTANTE"), {}, codigo);
    t.FieldValues(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"), nome);
    if (!Vazio(nome))
        RecusaEntidadeInativa(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"), codigo,
                              QStringLiteral("Agente"));
}

void TF::DBEdit12Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t)) return;
    // The species code is handed to the look-up as text through TextoCampo, where the other exits
    // pass the field's own Variant.
    t.FieldValues(QStringLiteral("DESCRICAO_ESPECIE_TITULO"),
                  BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), {},
                             Variant(TextoCampo(t, QStringLiteral("CODIGO_ESPECIE")))));
}

void TF::DBEdit3Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t) || DBEdit3->Text().trimmed().isEmpty()) return;
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_EMPENHO"));
    // The name.
    t.FieldValues(QStringLiteral("DESCRICAO_EMPENHO"),
                  BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {}, codigo));
    // The ledger account's own check.
    if (plano_contas_unificado == 1) verifica_conta_contabil(Numero(codigo));
    // Under a unified chart, a last-level account active for finance.
    RecusaEmpenhoInativo(codigo, t.FieldValues(QStringLiteral("CODIGO_EMPRESA")), plano_contas_unificado != 0, true, DBEdit3->Text().trimmed());
}

void TF::DBEdit8Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t)) return;
    const Variant especie = t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"));
    // The description, "< Todos >" for none.
    t.FieldValues(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"),
                  Vazio(especie) ? Variant(QStringLiteral("< Todos >"))
                                 : BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie));
    // Reopens what a "CO" species may have shut: the bank with its button, and the two percentage
    // edits. Without it a change from a "CO" species to another one would leave those fields
    // locked.
    const auto abreBancoEJuros = [&](bool banco) {
        if (banco) {
            DBEdit27->Enabled(true);
            b_banco->Enabled(true);
            DBEdit27->Color(clWindow);
        }
        for (TDBEdit* e : {DBEdit6, DBEdit5}) {
            e->Enabled(true);
            e->Color(clWindow);
        }
    };
    if (AdrockDBRadioGroup1->ItemIndex() != 0) {
        // Other origins keep bank and percentages free.
        abreBancoEJuros(true);
    } else {
        // A "Diversos" title follows its species: a "CO" species fixes the bank and
        //    brings its own daily interest and fine.
        const auto q = Consulta(QString::fromUtf8(kSQLEspecieCobranca), {{"ID_ESPECIE_COBRANCA", especie}});
        // The account belongs to a bank, and the species may be about to change that bank, so the
        // key, number and name go before the new bank is written.
        LimpaContaCorrente();
        if (TextoCampo(*q, QStringLiteral("TIPO")) != QLatin1String("CO")) {
            abreBancoEJuros(true);
            // mora and multa are kept in the window and read later by DBEdit4Exit. Setting them to
            // zero makes that exit write neither amount and leaves both edits open.
            mora = 0;
            multa = 0;
        } else {
            t.FieldValues(QStringLiteral("CODIGO_BANCO"), q->FieldValues(QStringLiteral("CODIGO_BANCO")));
            // The bank was set by code, so its exit and enter handlers are called by hand to do
            // what leaving and entering the field would do. They run before the edit is disabled.
            DBEdit27Exit(DBEdit27);
            DBEdit27Enter(DBEdit27);
            DBEdit27->Enabled(false);
            b_banco->Enabled(false);
            // These figures only wait here; they reach the title when DBEdit4Exit works them out
            // against the title's value.
            mora = NumeroCampo(*q, QStringLiteral("PERCENTUAL_MORA_DIARIA"));
            multa = NumeroCampo(*q, QStringLiteral("MULTA"));
        }
    }
    // The page's own refresh.
    PageControl1Change(PageControl1);
}

void TF::DBEdit4Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant indice = t.FieldValues(QStringLiteral("CODIGO_INDICE"));
    const double valor = NumeroCampo(t, QStringLiteral("VALOR"));
    // A new title's converted values at today's rate.
    if (t.State() == dsInsert) {
        // Opening a dataset that is already open does nothing, so it is closed first to get fresh
        // rates.
        Q_Cotacao.Close();
        Q_Cotacao.Open();
        // Trunc drops the time of the server's clock, so the rate is asked for the day and not for
        // a moment within it.
        const Variant taxaLida = ValorSQL(QString::fromUtf8(kSQLTaxaIndice),
                                          {{QStringLiteral("INDICE"), indice}, {QStringLiteral("DATA"), Variant(TDateTime(double(Trunc(DataServidor().value))))}});
        // Without a rate for the day the factor is 1, and the converted amounts equal the typed
        // value instead of becoming zero.
        const double taxa = taxaLida.IsNull() ? 1 : Numero(taxaLida);
        // For a value of 1000 at rate 5.2 in a currency other than 1, VALOR_ABERTO,
        // VALOR_CONVERTIDO and VALOR_ATUALIZADO become 5200 and VALOR_TOTAL_CONVERTIDO keeps 1000.
        // For currency 1 only the two fields written after this block are set.
        if (Numero(indice) != 1) {
            t.FieldValues(QStringLiteral("VALOR_ABERTO"), valor * taxa);
            t.FieldValues(QStringLiteral("VALOR_TOTAL_CONVERTIDO"), valor);
        }
        t.FieldValues(QStringLiteral("VALOR_CONVERTIDO"), valor * taxa);
        t.FieldValues(QStringLiteral("VALOR_ATUALIZADO"), valor * taxa);
        t.FieldValues(QStringLiteral("VALOR_CAMBIO"), Q_Cotacao.FieldValues(QStringLiteral("VALOR_CAMBIO")));
        t.FieldValues(QStringLiteral("COTACAO_HOJE"), Q_Cotacao.FieldValues(QStringLiteral("COTACAO_HOJE")));
    }
    // The summary's columns by currency.
    const bool estrangeira = Numero(indice) != Numero(LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")));
    ExibePaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->Caption(CifraIndice(indice));
    // A "Diversos" title takes its daily interest and fine from the charging species.
    if (AdrockDBRadioGroup1->ItemIndex() != 0) return;
    // Each method is read only when its figure is not zero, since CalculaMoraMulta ignores the
    // method otherwise.
    const TMoraMulta r = CalculaMoraMulta(valor, mora, multa, mora != 0 ? MetodoConfigurado("CALCULO_MORA") : QString(),
                                          multa != 0 ? MetodoConfigurado("CALCULO_MULTA") : QString());
    // An unassigned result leaves the field alone, so an interest or fine typed by the user
    // survives when the species brings none.
    if (!r.moraDiaria.IsEmpty()) GravaCampo(t, QStringLiteral("MORA_DIARIA"), r.moraDiaria);
    if (!r.multa.IsEmpty()) GravaCampo(t, QStringLiteral("MULTA"), r.multa);
    // A figure that comes from the species may not be overtyped; one the species leaves at zero
    // stays open to the user. Each edit is decided separately.
    DBEdit6->Enabled(mora == 0);
    DBEdit5->Enabled(multa == 0);
}

void TF::DBEdit13Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const Variant indice = t.FieldValues(QStringLiteral("CODIGO_INDICE"));
    // An empty currency counts as not foreign here, so no rate is requested for a missing code and
    // the rate panel stays hidden.
    const bool estrangeira = !Vazio(indice) && Numero(indice) != Numero(LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")));
    // The national symbols beside the amounts.
    lbCifraValor->Visible(Numero(indice) != Numero(LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"))));
    // Its name and today's rate.
    if (EmEdicao(t)) {
        t.FieldValues(QStringLiteral("DESCRICAO_INDICE"),
                      BuscaValor(QStringLiteral("NORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), {}, indice));
        if (estrangeira)
            t.FieldValues(QStringLiteral("COTACAO_DIA"), ValorSQL(QString::fromUtf8(kSQLCotacaoDia), {{QStringLiteral("codigo_indice"), indice}}));
        pnlCotacaoDia->Visible(estrangeira);
    }
    // The amounts take the currency's format.
    const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (TField* f = t.FindField(QString::fromLatin1(c))) f->DisplayFormat(formato);
}

// ---------------------------------------------------------------- document exits

void TF::DBEdit7Enter(TObject*)
{
    // The date is opened on entering the discount, because the amount typed now may need one;
    // DBEdit7Exit then decides whether it stays open.
    DBDateEdit4->ReadOnly(false);
    DBDateEdit4->Color(clWindow);
}

void TF::DBEdit7Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // A discount left empty is stored as 0 so the title never carries a null there after this
    // exit. The exit also serves DBEditFechamentoCambio, so it must not rely on its sender.
    if (EmEdicao(t) && Vazio(t.FieldValues(QStringLiteral("DESCONTO")))) t.FieldValues(QStringLiteral("DESCONTO"), 0.0);
    RegraDataDesconto();
}

void TF::RegraDataDesconto()
{
    // A discount of its own keeps its date; otherwise the date goes and stays shut.
    TQuery& t = tela_.Q_Titulo_Receber;
    // There are three cases. An enabled discount other than zero returns with the date untouched.
    // An enabled discount of zero clears the date and locks it. A disabled discount edit locks the
    // date but keeps its content, because the user could not have changed the discount.
    if (DBEdit7->Enabled() && NumeroCampo(t, QStringLiteral("DESCONTO")) != 0) return;
    if (DBEdit7->Enabled() && EmEdicao(t)) t.FieldValues(QStringLiteral("DATA_DESCONTO"), Null);
    DBDateEdit4->ReadOnly(true);
    DBDateEdit4->Color(clMenu);
}

void TF::DBDateEdit2Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // The due date follows the original one only while the title is new or when gerou_parcela is
    // 1. On an existing title the two dates may differ, and leaving this field must not overwrite
    // the current one.
    if (t.State() != dsInsert && gerou_parcela != 1) return;
    GravaCampo(t, QStringLiteral("DATA_VENCIMENTO"), t.FieldValues(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    DBDateEdit3->Enabled(false);
    if (DBEdit13->CanFocus()) ActiveControl(DBEdit13);
}

void TF::AdrockDBRadioGroup1Change(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // The approval command follows the origin.
    LayoutAprovacao();
    // Takes TControl so edits and other controls can share it, and keeps the colour in line with
    // the state: grey when shut, window colour when open.
    const auto habilita = [](TControl* c, bool sim) {
        c->Enabled(sim);
        c->Color(sim ? clWindow : clBtnFace);
    };
    const int item = AdrockDBRadioGroup1->ItemIndex();
    // The common fields are opened for every origin first; the branches below then adjust only
    // what differs.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, b_cliente, DBEdit3, b_empenho, DBEdit27, b_banco}) c->Enabled(true);
    b_banco->Visible(true);
    if (item == 2 || item == 1) {
        // Billing and forecasts: the emitter open too; a forecast has no customer.
        habilita(DBEdit14, true);
        b_emitente->Enabled(true);
        habilita(DBEdit27, true);
        // Only the forecast, item 1, clears the customer; item 2 shares the rest of the branch but
        // keeps it.
        if (item == 1 && EmEdicao(t)) t.FieldValues(QStringLiteral("CODIGO_CLIENTE"), Null);
    } else {
        // Others: the emitter by the configuration.
        const bool emitente = Numero(LeConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO"))) != 0;
        habilita(DBEdit14, emitente);
        b_emitente->Enabled(emitente);
    }
    lbDocumentoOrigem->Visible(item == 2);
    // The account number follows the bank.
    DBEdit17->Enabled(DBEdit27->Enabled());
    DBEdit17->Color(DBEdit27->Color());
    b_conta_corrente->Enabled(DBEdit17->Enabled());
}

void TF::IndiceLucroPerdaExit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const auto q = Consulta(QString::fromUtf8(kSQLLucroPerda), {{"codigo_indice", t.FieldValues(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"))}, {"sequencial_titulo_receber", t.FieldValues(QStringLiteral("CHAVE"))}});
    // No row comes back when the title's key is not in the table, for instance before it is saved;
    // the field then keeps its value.
    if (!q->Eof()) GravaCampo(t, QStringLiteral("VALOR_LUCRO_PERDA"), q->FieldValues(QStringLiteral("VALOR_LUCRO_PERDA")));
}

// ---------------------------------------------------------------- emitter and cost object

void TF::b_emitenteClick(TObject*) { PesquisaCampo(b_emitente); }
// The assignor is searched among all customers, whether or not an agent is filled in.
void TF::btnCedenteClick(TObject*) { PesquisaCampo(btnCedente); }

void TF::DBEdit14Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t)) return;
    // An emitter is optional, as the agent is: the name is always rewritten, and the entity is
    // checked only if a name was found.
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_CLIENTE_EMITENTE"));
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("razao_social"), QStringLiteral("codigo_cliente"), {}, codigo);
    t.FieldValues(QStringLiteral("EMITENTE"), nome);
    if (!Vazio(nome))
        RecusaEntidadeInativa(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("codigo_cliente"), codigo, QStringLiteral("Emitente"));
}

void TF::b_objeto_custoClick(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (DBEdit15->CanFocus()) ActiveControl(DBEdit15);
    if (plano_contas_unificado == 1) verifica_conta_contabil(NumeroCampo(t, QStringLiteral("codigo_empenho")));
    QString sql = QString::fromUtf8(kSQLObjetosCusto);
    // The search window is created at first use and kept for later searches; Application is its
    // owner and frees it at the end.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // An account with several cost objects offers only its own.
    if (plano_contas_unificado == 1 && NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1) {
        sql += QString::fromUtf8(kSQLObjetosCustoDaConta);
        F_PesquisaGlobal5->Vincula(QStringLiteral("CODIGO_CONTA_CONTABIL"), Q_ContaContabil.FieldValues(QStringLiteral("codigo_conta_contabil")));
    }
    const Variant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    GravaCampo(t, QStringLiteral("CODIGO_OBJETO_CUSTO"), escolhido);
    // The choice goes through the same exit as a typed code, which fills the description and tests
    // whether it is active.
    DBEdit15Exit(DBEdit15);
}

void TF::DBEdit15Exit(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (!EmEdicao(t) || DBEdit15->Text().trimmed().isEmpty()) return;
    const Variant codigo = t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    t.FieldValues(QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
                  BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("descricao"), QStringLiteral("codigo_objeto_custo"), {}, codigo));
    const Variant ativo = BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("ativo"), QStringLiteral("codigo_objeto_custo"), {}, codigo);
    if (Numero(ativo) != 0) return;
    // The focus goes back before the refusal, because nothing after Recusa is counted on to run.
    if (DBEdit15->CanFocus()) ActiveControl(DBEdit15);
    Recusa(QStringLiteral("Objeto de Custo Desativado!!"), mtWarning);
}

// ---------------------------------------------------------------- the account number

void TF::DBEdit17Change(TObject*)
{
    // The number is only marked as changed here; the costly search waits for the exit. Outside
    // edit state the mark is not set, so scrolling through titles does not start a search later.
    if (EmEdicao(tela_.Q_Titulo_Receber)) PesquisarConta = true;
}

// Opens the search among the accounts of the title's bank and returns the column asked for, or a
// null value when nothing is chosen. The local company is bound only if nUtilizaEmpresaLocal is 1,
// the same test that puts its placeholder into the statement.
void TF::pesquisaContaCorrente(int colunaRetorno, Variant& result)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    result = Variant(Null);
    std::vector<std::pair<QString, Variant>> valores{{QStringLiteral("CODIGO_BANCO"), t.FieldValues(QStringLiteral("CODIGO_BANCO"))}};
    if (nUtilizaEmpresaLocal == 1)
        valores.emplace_back(QStringLiteral("CODIGO_EMPRESA_LOCAL"), t.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
    result = AbrePesquisaGlobal(SqlContasPorNome(nUtilizaEmpresaLocal == 1), colunaRetorno, true, valores);
}

void TF::b_conta_correnteClick(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    if (DBEdit17->CanFocus()) ActiveControl(DBEdit17);
    Variant chave;
    // Column 5 of kSQLContasDoBanco is the account's key; the first four are there for the user to
    // read.
    pesquisaContaCorrente(5, chave);
    if (chave.IsNullOrEmpty()) return;
    GravaCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), chave);
    // The search returns only the key, so number and name are read back with it and the three
    // fields describe the same account.
    const auto q = Consulta(QString::fromUtf8(kSQLContaPorChave), {{"SEQUENCIAL_CONTA_CORRENTE", chave}});
    t.FieldValues(QStringLiteral("NUMERO_CONTA"), q->FieldValues(QStringLiteral("NUMERO_CONTA")));
    t.FieldValues(QStringLiteral("NOME_CONTA_CORRENTE"), q->FieldValues(QStringLiteral("NOME")));
    // The mark is cleared after the number is written, since that write may run DBEdit17Change and
    // set it again. Otherwise the exit would resolve the number anew and could ask the user to
    // choose a second time.
    PesquisarConta = false;
}

void TF::DBEdit17Exit(TObject*)
{
    // An exit without a change of number does nothing, so the account already chosen is not
    // searched again. Clearing the mark before the work also keeps a repeated exit, such as one
    // caused by the search window taking the focus, from starting a second search.
    if (!PesquisarConta) return;
    PesquisarConta = false;
    TQuery& t = tela_.Q_Titulo_Receber;
    // No number, no account.
    if (TextoCampo(t, QStringLiteral("NUMERO_CONTA")).trimmed().isEmpty()) {
        // The number is already empty at this point, so only the key and the name are left to
        // clear.
        GravaCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), Null);
        GravaCampo(t, QStringLiteral("NOME_CONTA_CORRENTE"), Null);
        return;
    }
    try {
        // The accounts of the title's bank (and local company) with that number;
        // Fewer than two: the account of that number; several make the user choose.
        const TContaDigitada conta = ResolveContaDigitada(t.FieldValues(QStringLiteral("CODIGO_BANCO")), TextoCampo(t, QStringLiteral("NUMERO_CONTA")).trimmed(),
                                                          nUtilizaEmpresaLocal == 1, t.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")), [this] {
                                                              Variant chave;
                                                              pesquisaContaCorrente(5, chave);
                                                              return chave;
                                                          });
        GravaCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), conta.chave);
        // The typed number is dropped only if the user refused to choose among several accounts. A
        // number that was simply not found stays visible beside an empty key and name.
        if (!conta.valida) GravaCampo(t, QStringLiteral("NUMERO_CONTA"), Null);
        GravaCampo(t, QStringLiteral("NOME_CONTA_CORRENTE"), conta.nome);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // An account that cannot be resolved is cleared, never half kept.
        LimpaContaCorrente();
    }
}

// Key, number and name describe one account and are cleared together, so none of them can remain
// from an earlier bank.
void TF::LimpaContaCorrente()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) GravaCampo(t, QString::fromLatin1(c), Null);
}

// ---------------------------------------------------------------- small state operations

bool TF::PossuiInstrucao(const QString& letra)
{
    // COUNT(*) yields a row even without matches, so a title with no such instruction gives 0 and
    // thus false. The letter is turned to capitals before the comparison, so "d" finds an
    // instruction stored as "D".
    return Numero(ValorSQL(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA C"
                                          " WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"
                                          "   AND I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND C.CAMPO_MODIFICACAO = :CAMPO"),
                           {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE"))},
                            {QStringLiteral("CAMPO"), letra.toUpper()}})) > 0;
}

void TF::HabilitaDesconto(bool habilita)
{
    for (TControl* c : std::initializer_list<TControl*>{DBDateEdit4, DBEdit7}) {
        c->Enabled(habilita);
        c->Color(habilita ? clWindow : clMenu);
    }
}

void TF::HabilitaEmpresaLocal(bool habilita)
{
    // Edit and button change together; F3 in the edit tests the button's state, so a button left
    // enabled would still open the search.
    DBEdit11->Enabled(habilita);
    DBEdit11->Color(habilita ? clWindow : clMenu);
    b_Local->Enabled(habilita);
}

void TF::FocaPrimeiroCampo()
{
    // The list is the order of preference, not the order on the form. The first edit that can take
    // the focus and is not read-only wins; if none qualifies, the focus stays where it is.
    for (TDBEdit* e : {DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15, DBEdit8, DBEdit27, DBEdit17,
                       DBEdit13, DBEdit4, DBEdit5, DBEdit6})
        if (e->CanFocus() && !e->ReadOnly()) {
            ActiveControl(e);
            return;
        }
}

void TF::AjustaDataEmissao()
{
    // The window behind the title decides through habilitarDataEmissao; Enabled, ReadOnly and
    // colour all follow that single answer.
    const bool habilita = tela_.habilitarDataEmissao(tela_.Q_Titulo_Receber);
    AdrockDBDateTimeEdit1->Enabled(habilita);
    AdrockDBDateTimeEdit1->ReadOnly(!habilita);
    AdrockDBDateTimeEdit1->Color(habilita ? clWindow : clBtnFace);
}

void TF::ExibePaineisMoeda(bool exibe)
{
    pnlMoedaNacional->Visible(true);
    pnlCotacao->Visible(exibe);
    pnlMoedaEstrangeira->Visible(exibe);
    // With a foreign currency the three panels share one row. The national one runs from 185 to
    // 185 + 409 = 594, which leaves 8 pixels before the rate panel at 602; the foreign panel
    // follows at 680. A new width has to respect these positions.
    if (exibe) {
        for (TPanel* p : {pnlCotacao, pnlMoedaEstrangeira, pnlMoedaNacional}) p->BringToFront();
        pnlCotacao->Left(602);
        pnlMoedaEstrangeira->Left(680);
        pnlMoedaNacional->Left(185);
        pnlMoedaNacional->Width(409);
    } else {
        pnlMoedaNacional->Width(608);
    }
}

QString TF::CifraIndice(const Variant& codigoIndice)
{
    return BuscaValor(QStringLiteral("NORVA_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), {}, codigoIndice).ToString();
}

// ---------------------------------------------------------------- the wiring, once

void TF::LigaCampos()
{
    for (const TPesquisaCabecalho& p : kPesquisas) {
        TSpeedButton* botao = this->*p.botao;
        TDBEdit* edicao = this->*p.edicao;
        // The member pointer is copied because the handler runs long after the loop; botao is
        // captured by value for the same reason.
        const auto saida = p.saida;
        // The emitter and assignor buttons are left out since they get click methods of their own
        // below, which also end in PesquisaCampo.
        if (botao != b_emitente && botao != btnCedente) botao->OnClick = [this, botao](TObject*) { PesquisaCampo(botao); };
        edicao->OnKeyDown = [botao](TObject*, Word& k, TShiftState) {
            // F3 obeys the button's state, so a field locked by the species or the origin cannot
            // be searched from the keyboard either.
            if (botao->Enabled()) PressionaBotaoPesquisaF3(k, botao);
        };
        // The company, local company and bank exits are wired with the showing.
        if (edicao != DBEdit30 && edicao != DBEdit11 && edicao != DBEdit27) edicao->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    }
    b_emitente->OnClick = [this](TObject* s) { b_emitenteClick(s); };
    btnCedente->OnClick = [this](TObject* s) { btnCedenteClick(s); };
    b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
    b_conta_corrente->OnClick = [this](TObject* s) { b_conta_correnteClick(s); };
    // The account edits all lead to the one account button. The capture renames botao to itself
    // because a structured binding could not be captured directly before C++20.
    for (const auto& [edicao, botao] : std::initializer_list<std::pair<TDBEdit*, TSpeedButton*>>{
             {DBEdit15, b_objeto_custo}, {DBEdit17, b_conta_corrente}, {DBEdit21, b_conta_corrente}, {DBEdit22, b_conta_corrente},
             {DBEdit23, b_conta_corrente}})
        edicao->OnKeyDown = [botao = botao](TObject*, Word& k, TShiftState) {
            if (botao->Enabled()) PressionaBotaoPesquisaF3(k, botao);
        };
    DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
    // The invoice edits share the account edit's handlers.
    for (TDBEdit* e : {DBEdit17, DBEdit21, DBEdit22, DBEdit23}) {
        // The handlers read the title's NUMERO_CONTA and not their sender, which is why four edits
        // can share them and the single PesquisarConta mark.
        e->OnChange = [this](TObject* s) { DBEdit17Change(s); };
        e->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
    }
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
    DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    // Leaving the exchange closing field applies the same discount and discount date rule as
    // leaving the discount itself.
    DBEditFechamentoCambio->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    cbIndiceLucroPerda->OnExit = [this](TObject* s) { IndiceLucroPerdaExit(s); };
    DBDateEdit2->OnExit = [this](TObject* s) { DBDateEdit2Exit(s); };
    AdrockDBRadioGroup1->OnClick = [this](TObject* s) { AdrockDBRadioGroup1Change(s); };
    Q_Cotacao.BeforeOpen = [this](TDataSet* d) { Q_CotacaoBeforeOpen(d); };
    Q_Bordero.AfterOpen = [this](TDataSet* d) { Q_BorderoAfterOpen(d); };
    Q_Resumo.AfterOpen = [this](TDataSet* d) { Q_ResumoAfterOpen(d); };
    Q_Baixa.AfterOpen = [this](TDataSet*) {
        // The format is set after each opening, once the fields exist. Two decimals are always
        // shown, so a zero appears as 0.00, and a column missing from the query is skipped.
        for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            if (TField* f = Q_Baixa.FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    B_EnviarAprovacao->OnClick = [this](TObject* s) { B_EnviarAprovacaoClick(s); };
    Q_Comentario.AfterInsert = [this](TDataSet* d) { Q_ComentarioAfterInsert(d); };
    Q_Observacao.AfterInsert = [this](TDataSet* d) { Q_ObservacaoAfterInsert(d); };
    Q_Observacao.AfterPost = [this](TDataSet* d) { Q_ObservacaoAfterPost(d); };
    Q_Observacao.AfterOpen = [this](TDataSet* d) { Q_ObservacaoAfterOpen(d); };
    Q_Comissao.AfterOpen = [this](TDataSet* d) { Q_ComissaoAfterOpen(d); };
    Q_HistCancelamentoBaixa.AfterOpen = [this](TDataSet* d) { Q_HistCancelamentoBaixaAfterOpen(d); };
    Q_Origem.AfterOpen = [this](TDataSet* d) { Q_OrigemAfterOpen(d); };
    Q_Destino.AfterOpen = [this](TDataSet* d) { Q_DestinoAfterOpen(d); };
    Q_Cotacao.AfterOpen = [this](TDataSet* d) { Q_CotacaoAfterOpen(d); };
    Q_Comissao_Transferida.BeforeOpen = [this](TDataSet* d) { Q_Comissao_TransferidaBeforeOpen(d); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid3->OnTitleClick = [this](TColumn* c) { DBGrid3TitleClick(c); };
    DBGrid4->OnDblClick = [this](TObject* s) { DBGrid4DblClick(s); };
    b_add_adiciona->OnClick = [this](TObject* s) { b_add_adicionaClick(s); };
    b_Mod_Comentario->OnClick = [this](TObject* s) { b_Mod_ComentarioClick(s); };
    b_exclui_comentario->OnClick = [this](TObject* s) { b_exclui_comentarioClick(s); };
    b_add_pagar->OnClick = [this](TObject* s) { b_add_pagarClick(s); };
    b_modifica_pagar->OnClick = [this](TObject* s) { b_modifica_pagarClick(s); };
    b_exclui_pagar->OnClick = [this](TObject* s) { b_exclui_pagarClick(s); };
}

#pragma once
// Inside the receivable-titles units: the statement texts and the row helpers the list
// and its title window share.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <functional>
#include <utility>
#include <vector>

class TDataSet;

namespace titulo_receber {

extern const char* const kSQLTituloReceber;
extern const char* const kSQLEmpresa;
extern const char* const kSQLVinculaTituloNota;
extern const char* const kSQLVinculaTituloCte;
const std::vector<std::pair<const char*, const char*>>& ColunasGravadas();
const std::vector<std::pair<const char*, const char*>>& ColunasSoInsercao();
QString SQLInsercaoTitulo();
QString SQLAlteracaoTitulo();
QString SQLExclusaoTitulo();

// Writes a column of the current row, putting the row in edit first when it browses.
void GravaCampo(TDataSet& ds, const QString& campo, const Variant& valor);
// Null, empty or blank.
bool Vazio(const Variant& v);
// A number of a value that may be null or empty (0 then).
double Numero(const Variant& v);
// One value of a statement with bound parameters (Null when it returns no row).
Variant ValorSQL(const QString& sql, const std::vector<std::pair<QString, Variant>>& parametros);

// ---- the look-ups the title window and the boleto forms of a title share ----
extern const char* const kSQLPesquisaEspeciesCobranca; // "Código", "Descrição": result column 1
extern const char* const kSQLPesquisaBancos;           // "Nome", "Código": result column 2
// The commitments a receivable may take ("Descrição", "Código"); under a unified chart only
// the last-level accounts of :codigo_empresa or of a company it is a branch of.
QString SqlPesquisaEmpenhos(bool unificado);
// Refuses a commitment that is inactive or not active for finance (an accounting account
// under a unified chart; with `ultimoNivel` also one that has children), naming `texto`.
void RecusaEmpenhoInativo(const Variant& codigo, const Variant& empresa, bool unificado, bool ultimoNivel, const QString& texto);
// The accounts of a bank's agencies (:CODIGO_BANCO; with `empresaLocal` only those of
// :CODIGO_EMPRESA_LOCAL and its branches) as "Conta", "Nome", "Banco", "Agência", "ID",
// searched by name (:wordsearch) or by number (:NUMERO_CONTA).
QString SqlContasPorNome(bool empresaLocal);
QString SqlContasPorNumero(bool empresaLocal);
// A typed account number at a bank: one account (or none) is taken at once; several make
// the user choose through `pesquisa` (after the warning); nothing chosen leaves the
// number invalid. Failures of the statements go on.
struct TContaDigitada {
    Variant chave, nome;
    bool valida = true;
};
TContaDigitada ResolveContaDigitada(const Variant& banco, const QString& numero, bool empresaLocal, const Variant& codigoEmpresaLocal,
                                    const std::function<Variant()>& pesquisa);

} // namespace titulo_receber

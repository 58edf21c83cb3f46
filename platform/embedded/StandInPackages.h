#pragma once
// The suite's packages and functions that the billing screen calls, as stand-ins of
// the embedded database. Each does the least that the module's following statements
// rely on (the rows they read back); anything they refuse is an "ORA-20001" error as
// the suite's packages raise it.
#include <QtCore/QString>

struct sqlite3;

namespace StandIn {

// The SQL functions (per connection): NORVA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO,
// NORVA_NFE.DESCRICAO_SITUACAO, NORVA_NFE.DESCRICAO_FORMA_EMISSAO, NORVA.POS,
// NORVA.SO_CARACTER, NORVA.SO_NUMERO, NORVA_FRO.DESCRICAO_EQUIPAMENTO,
// NORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE and the small text helpers.
void RegisterPackageFunctions(sqlite3* db);

// The procedures (process-wide): the billing package, the billing-date control,
// MDF-e at billing, digitable lines, butcher distribution, anticipated billing and
// RAISE_APPLICATION_ERROR.
void RegisterPackageProcedures();

// The billing date of a company: the open date of the billing-date control when the
// company uses it (the latest one open), else today (days since 1899-12-30).
double BillingDate(sqlite3* db, double company);

// The NF-e access key of an invoice: 43 digits and the modulo-11 check digit.
QString AccessKey(int ufCode, double issueDate, const QString& cnpj, const QString& model, int series, qint64 number,
                  int emissionForm, qint64 code);

// The load-list editor's routines (per connection) and procedures (process-wide).
void RegisterLoadListRoutines(sqlite3* db);
void RegisterLoadListProcedures();

// The invoices keyed by hand for a load list (routines, per connection) and the
// storage-return import of a load list (procedures, process-wide).
void RegisterInvoiceGenerationRoutines(sqlite3* db);
void RegisterStorageReturnProcedures();
// The settlement screen's routines (per connection): fine, interest and the type permissions.
void RegisterSettlementRoutines(sqlite3* db);
// Its procedures (process-wide): the removal of a pre-dated cheque with what it settled.
void RegisterSettlementProcedures();
// The goods returns' routines (per connection): the commission's overprice premium.
void RegisterReturnRoutines(sqlite3* db);
// Their procedures (process-wide): recording a return and updating its order item by item.
void RegisterReturnProcedures();
// The purchase-invoice browser's procedures (process-wide): the status legend of the
// screens and the session's purchase-invoice mode.
void RegisterPurchaseInvoiceProcedures();
// The purchase item's fixed assets and CIAP instalments (process-wide).
void RegisterPurchaseItemAssetProcedures();
// The purchase item's batches: the quantity conversion (per connection) and the proposal.
void RegisterPurchaseItemBatchRoutines(sqlite3* db);
void RegisterPurchaseItemStockRoutines(sqlite3* db);
void RegisterPurchaseItemBatchProcedures();
// The purchase-invoice detail's functions (per connection): whether related invoices refer
// to an invoice.
void RegisterPurchaseInvoiceRoutines(sqlite3* db);
// The NF-e TXT run's functions (per connection): the access key, the state's IBGE code,
// the state registration, the CFOP codes joined, an entry's ICMS totals and the layouts'
// amounts in Spanish and English words.
void RegisterNFeTxtRoutines(sqlite3* db);

} // namespace StandIn

#pragma once
// The one way a unit runs a statement of its own on "Data_Base" and the one way it
// refuses an input. Every value is bound by name; the statement text is a constant of
// the calling code. Each routine's query lives as long as the returned pointer.
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TWinControl;
class TDatabase;
class TComponent;
class TDataSet;
class TDataSource;

// Values by parameter name: a literal list at the call, or a list built as the
// statement is assembled.
using TValoresSql = std::initializer_list<std::pair<const char*, Variant>>;
using TListaValoresSql = std::vector<std::pair<QString, Variant>>;

// A new query on "Data_Base" holding `texto`, every value bound, not yet run.
std::unique_ptr<TQuery> Prepara(const QString& texto, TValoresSql valores = {});
std::unique_ptr<TQuery> Prepara(const QString& texto, const TListaValoresSql& valores);
// The same on another connection (a data module's own).
std::unique_ptr<TQuery> Prepara(TDatabase& base, const QString& texto, TValoresSql valores = {});
// The same, opened for its rows.
std::unique_ptr<TQuery> Consulta(const QString& texto, TValoresSql valores = {});
std::unique_ptr<TQuery> Consulta(TDatabase& base, const QString& texto, TValoresSql valores = {});
std::unique_ptr<TQuery> Consulta(const QString& texto, const TListaValoresSql& valores);
// The same, run for its effect; the rows it touched.
int Executa(const QString& texto, TValoresSql valores = {});
int Executa(TDatabase& base, const QString& texto, TValoresSql valores = {});
int Executa(const QString& texto, const TListaValoresSql& valores);
// The same, the query first given the component name its form knows it by (what a trace of
// the statements shows); an empty name leaves it unnamed.
std::unique_ptr<TQuery> ConsultaNomeada(const QString& nome, const QString& texto, TValoresSql valores = {});
// The same, named, not yet run (a screen's query kept to be opened later).
std::unique_ptr<TQuery> PreparaNomeada(const QString& nome, const QString& texto, TValoresSql valores = {});
int ExecutaNomeada(const QString& nome, const QString& texto, TValoresSql valores = {});
// Run inside a transaction of its own, committed when it ran; inside a caller's
// transaction the caller commits (and a failure leaves the caller to roll back).
int ExecutaTransacao(const QString& texto, TValoresSql valores = {});
int ExecutaTransacao(const QString& texto, const TListaValoresSql& valores);

// A form's own query on "Data_Base", owned by `dono` and found by its `nome`, holding
// `texto` as its one line (nothing when empty) or the lines of `linhas`; not yet opened.
TQuery* NovaConsultaNomeada(TComponent* dono, const QString& nome, const QString& texto = QString());
TQuery* NovaConsultaNomeada(TComponent* dono, const QString& nome, const QStringList& linhas);
// A form's own source over `dados`, owned by `dono` and found by its `nome`.
TDataSource* NovaFonteNomeada(TComponent* dono, const QString& nome, TDataSet* dados);

// A cached query's pending rows written at once in a transaction of its own, then taken as
// written; a failure rolls back and raises, the rows kept pending. Inside a caller's
// transaction the caller commits.
void AplicaEmTransacao(TQuery& q);

// Focus for a control whose screen is on view; a screen driven unseen keeps its focus
// where it is.
void FocaSeVisivel(TWinControl* controle);

// The message in a dialog of its kind, then a silent abort. With a control, the control
// takes the focus first when its screen is on view (a screen driven unseen keeps its
// focus where it is).
[[noreturn]] void Recusa(const QString& mensagem, TMsgDlgType tipo = mtError, TWinControl* foco = nullptr);

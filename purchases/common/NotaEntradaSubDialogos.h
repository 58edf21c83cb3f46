#pragma once
// What the detail window's sub-dialogs and the item window's dialogs share: the invoice they
// work for (the detail window's row), a number read from a column (null or empty as 0), the
// F3 key of a look-up field, the shared look-up of the second generation on a statement with
// its bound values, and the colour an editable control takes; and the statements of the
// cost accounts, commitments and cost objects both the invoice's and an item's cost dialogs
// search. Every value is bound.
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TField;
class TControl;
class TWinControl;
class TDataSet;

namespace NotaEntradaSubDialogos {
// A column of the invoice being edited; EDatabaseError when there is none.
TField& CampoNota(const char* campo);
// A column's number, 0 for null, empty or text that is not one.
double Numero(const Variant& v);
double NumeroCampo(const TDataSet* d, const char* campo);
// F3 presses a field's look-up button while it is enabled.
void F3(Word& key, TControl* botao);
// A control enabled in the window's colour, or disabled in `desligado`; no control, nothing.
void PintaEdicao(TWinControl* c, bool habilitado, TColor desligado = clMenu);
// TF_PesquisaGlobal2 in word-search style: the chosen row's column `resultado`, Null when cancelled.
Variant Pesquisa2(const QString& sql, int resultado, int campo, int operador,
                  const std::vector<std::pair<QString, Variant>>& valores = {});
// Of `todos`, only the values `sql` names as parameters (a value the statement does not name
// must not be bound).
std::vector<std::pair<QString, Variant>> ValoresNomeados(const QString& sql, const std::vector<std::pair<QString, Variant>>& todos);
} // namespace NotaEntradaSubDialogos

namespace NotaEntradaCustoSQL {
// The rows of `conta` of the company bound as `parametro` or of a company it is a branch of.
QString DaEmpresa(const char* conta, const char* parametro);
// The cost objects the connected user may use.
QString ObjetosDoUsuario();
QString EmpenhosUnificado(double referenciada, bool validacao);
QString EmpenhosSeparado(bool validacao);
QString ConsultaConta();
QString ConsultaContaReferenciada();
QString ObjetosCusto(bool unificado, bool daConta, bool validacao);
QString PesquisaConta(double referenciada);
QString Conta();
} // namespace NotaEntradaCustoSQL

namespace NotaEntradaDetalheSQL {
// The account of a commitment for the invoice's company or a company it is a branch of,
// with its cost-centre switch and linked cost objects (the one object when there is one).
QString ContaContabil();
} // namespace NotaEntradaDetalheSQL

#pragma once
// The statements of the freight-bill browser's main query, made from one list of the
// bill's columns so that the select, the insert and the modify cannot drift apart.
#include <QtCore/QStringList>

namespace FreteCTRCColunas {
// The written columns, in the order the insert sends them.
const QStringList& Gravadas();
// The nine value columns stored as 0 when null (also the defaults of a new bill).
const QStringList& ValoresDoFrete();
QString SelectFretes();
QString InsertFrete();
QString ModifyFrete();
} // namespace FreteCTRCColunas

// The small query helpers the freight-bill windows share.
#include "platform/core/Variant.h"
#include <initializer_list>
#include <utility>
class TQuery;
namespace FreteCTRCColunas {
// Names the query and gives it its statement, one line per text.
void MontaConsulta(TQuery& q, const char* nome, std::initializer_list<const char*> linhas);
} // namespace FreteCTRCColunas

class TWinControl;
namespace FreteCTRCColunas {
// Gives the control the focus when its window is on screen and it can take it; a
// window still opening (or one driven without being shown) has nothing to focus.
void FocaSePuder(TWinControl* controle);
} // namespace FreteCTRCColunas

namespace FreteCTRCColunas {
// The look-ups of a freight bill's sender or receiver (entity types of the user's set-up),
// cargo nature and price (of a company); each gives the code chosen, or nothing.
Variant PesquisaEntidadeFrete();
Variant PesquisaNaturezaCarga();
Variant PesquisaPrecoFrete(double empresa);
} // namespace FreteCTRCColunas

#pragma once
// The remittance and return files of the banks that exchange them with the module:
// CNAB400 of banks 341 and 653, CNAB240 and CNAB400 of bank 104. The bank rule
// classes reach GerarRemessa and LerRetorno through the file plug-in
// (RegistrarArquivosCnab); the layout routines of bank 104 are reached only through
// its GerarRemessa and LerRetorno.
//
// A remittance refuses, naming the title, what its layout cannot carry. A return is
// taken whole or not at all: every line and field is checked before the first title
// is added, so a failed reading leaves Titulos empty.
#include "finance/boleto/gbCobranca.h"
#include <QtCore/QStringList>

namespace gbcnab {

// Bank 341 (and, with its own code and name, bank 653): CNAB400.
class TgbBanco341 {
public:
    TgbBanco341() : TgbBanco341("341", "Banco Itaú S.A.") {}
    virtual ~TgbBanco341() = default;

    // Header, one detail per title in list order, trailer. Errors are raised.
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const;
    // Clears Titulos, then fills them, DataArquivo and NumeroArquivo from the file.
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const;

protected:
    TgbBanco341(const char* Codigo, const char* Nome) : codigo_(QLatin1String(Codigo)), nome_(QString::fromUtf8(Nome)) {}

private:
    QString codigo_, nome_;
};

class TgbBanco653 final : public TgbBanco341 {
public:
    TgbBanco653() : TgbBanco341("653", "Banco Indusval S. A. - Voiter") {}
};

// Bank 104: CNAB240 or CNAB400 by the batch's LayoutArquivo; returns of either
// length.
class TgbBanco104 {
public:
    // laCNAB240 or laCNAB400 run their writer; laOutro gives False and leaves Remessa.
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const;
    // The reader of the first line's length (240 or 400); any other length raises.
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const;

    bool GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TgbCobranca& ACobranca, QStringList& Retorno) const;
    bool LerRetornoCNAB400(TgbCobranca& ACobranca, QStringList& Retorno) const;
};

} // namespace gbcnab

// The bank return readers over any bytes, split into lines as the batch loads a file
// (Windows-1252, CR, LF or CR LF): a reading succeeds with at most one title per line, or
// raises and keeps the titles read before the bad line (at most one a line). Nothing else
// may escape.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

void FuzzCnabLer(const QStringList& linhas, const std::function<bool(TgbCobranca&, QStringList&)>& ler)
{
    TgbCobranca c;
    c.Titulos.Add(TgbTitulo());
    QStringList copia = linhas;
    try {
        (void)ler(c, copia);
    } catch (const Exception&) {
        if (c.Titulos.Count() > linhas.size()) std::abort();
        return;
    }
    if (c.Titulos.Count() > linhas.size()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TStringList arquivo;
    arquivo.Text(Cp1252::Decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    const QStringList linhas = arquivo.ToQStringList();
    FuzzCnabLer(linhas, [](TgbCobranca& c, QStringList& l) { return gbcnab::TgbBanco341().LerRetorno(c, l); });
    FuzzCnabLer(linhas, [](TgbCobranca& c, QStringList& l) { return gbcnab::TgbBanco653().LerRetorno(c, l); });
    FuzzCnabLer(linhas, [](TgbCobranca& c, QStringList& l) { return gbcnab::TgbBanco104().LerRetorno(c, l); });
    FuzzCnabLer(linhas, [](TgbCobranca& c, QStringList& l) { return gbcnab::TgbBanco104().LerRetornoCNAB240(c, l); });
    FuzzCnabLer(linhas, [](TgbCobranca& c, QStringList& l) { return gbcnab::TgbBanco104().LerRetornoCNAB400(c, l); });
    return 0;
}

#pragma once
// SEFAZ's consultation of a document as the purchase suites script it.
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"

// SEFAZ (scripted) answers the component's `metodo` with the consultation of document `chave`
// of kind `tipo`: its status, its reason and, when given, its protocol.
inline void RespondeConsulta(ScopedEdocFake& sefaz, const QString& metodo, TDocumentoSefaz tipo, const QString& chave, const QString& cStat,
                             const QString& xMotivo, const QString& nProt = QString())
{
    TProtocoloSefaz p;
    p.chave = chave;
    p.cStat = cStat;
    p.xMotivo = xMotivo;
    p.nProt = nProt;
    sefaz.Responde(metodo, RespostaConsulta(tipo, p));
}

#pragma once
// Item parts of an NF-e that both TX2 texts (native screen and manager screen) take from
// the same rows. Each query takes :id_item_nota and ends with its key `id_item_nota`.
#include <QtCore/QStringList>

// cCredPresumido_I05h, pCredPresumido_I05i, vCredPresumido_I05j; also takes :MODELO_DOC
// and :AMBIENTE.
const QStringList& SqlCreditoPresumidoNFeTX2();
// indImport_LA19, cUFOrig_LA20, pOrig_LA21: one row per fuel origin of the item's product.
const QStringList& SqlOrigemCombustivelNFeTX2();

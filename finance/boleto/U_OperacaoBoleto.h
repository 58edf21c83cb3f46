#pragma once
// What a boleto run does with the titles: generate and send, send again, or show.
enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

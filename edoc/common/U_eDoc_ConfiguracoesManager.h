#pragma once

// The manager settings an e-document operation of either screen needs (invoices and
// point-of-sale coupons alike), checked in this order; each missing one has its message.
struct TConfiguracaoManagerEDoc {
    const char* coluna;
    const char* mensagem;
};
inline constexpr TConfiguracaoManagerEDoc kConfiguracoesManagerEDoc[] = {
    {"EDOC_HOST", "Atenção! Host não configurado!"},
    {"EDOC_PORTA", "Atenção! Porta não configurada!"},
    {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
    {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
    {"EDOC_SENHA", "Atenção! Senha não configurada!"},
    {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
};

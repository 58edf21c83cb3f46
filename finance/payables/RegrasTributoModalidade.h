#pragma once
// Tax payments of the payment-modality window as data: the payment-code editors of the
// tax pages with their look-up buttons, and the GPS code list of the Unibanco tax page.
#include <QtCore/QString>
#include <vector>

// A payment-code editor (CODIGO_PARAMETRO_PAG_INSS) and its look-up button.
struct TCodigoPagamentoModalidade {
    const char* campo;
    const char* botao;
};
const std::vector<TCodigoPagamentoModalidade>& CodigosPagamentoModalidade();

// One GPS payment code: its code, description and the identification type it takes
// ("1" DEBCAD, "2" reference, "3" CNPJ, "6" CEI, "7" NIT/PIS/PASEP, "8" NB, "9" title number).
struct TCodigoGPSModalidade {
    int codigo;
    const char* descricao;
    char tipo;
};
const std::vector<TCodigoGPSModalidade>& CodigosGPSModalidade();
// The statement of the list over DUAL, one row a code joined by UNION ALL, ordered by the
// type, with the columns "Código", "Descrição" and "Tipo documento".
QString SQLTipoDocUnbModalidade();

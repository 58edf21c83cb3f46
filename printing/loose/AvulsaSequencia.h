#pragma once
// The statements of the loose-invoice forms numbered under the sequence lock (Rudelva and
// Lisquena), for their units and the tests that prepare them on the stand-in.
#include <QtCore/QString>

// The rural property chosen on the loose-invoice screen (:propriedade).
QString SqlPropriedadeAvulsaRudelva();
// The Rudelva head query: with a chosen property its values come bound (P_ENDERECO, P_BAIRRO,
// P_INSCRICAO, P_CIDADE, P_CEP, P_UF; P_CNPJ when it has one); soAvulsas keeps ORIGEM 'M'.
QString SqlCabecalhoAvulsaRudelva(bool propriedade, bool cnpjPropriedade, bool soAvulsas);
// The Rudelva lines: items (with their IPI on the newer layout) and ICMS remarks.
QString SqlLinhasAvulsaRudelva(bool ipi);
QString SqlTitulosAvulsaRudelva();

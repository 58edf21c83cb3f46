#pragma once
// The statements of the loose-invoice forms numbered under the sequence lock (Rudelva and
// Lisquena), for their units and the tests that prepare them on the stand-in.
#include <QtCore/QString>

class TComponent;
class TRDprint;

// The rural property chosen on the loose-invoice screen (:propriedade).
QString SqlPropriedadeAvulsaRudelva();
// The Rudelva head query: with a chosen property its values come bound (P_ENDERECO, P_BAIRRO,
// P_INSCRICAO, P_CIDADE, P_CEP, P_UF; P_CNPJ when it has one); any ORIGEM.
QString SqlCabecalhoAvulsaRudelva(bool propriedade, bool cnpjPropriedade);
// The Rudelva lines: items (with their IPI on the newer layout) and ICMS remarks.
QString SqlLinhasAvulsaRudelva(bool ipi);
QString SqlTitulosAvulsaRudelva();
// The run on the first Rudelva layout or the newer one (novo).
void ImprimeRudelvaAvulsa(TComponent* owner, TRDprint* impressora, bool novo);

// The Lisquena statements; `empresa` 3 or 7 for those companies' forms, 0 for the firm's own
// (whose statements carry its change tag).
QString SqlCabecalhoAvulsaLisquena(int empresa);
QString SqlItensAvulsaLisquena(int empresa);
QString SqlTitulosAvulsaLisquena(int empresa);
// Company 3's taxes retained under the law (:SEQUENCIAL_NOTA).
QString SqlRetencoesAvulsaLisquena();
// Company 7's tax of type 11 (:sequencial_nota_saida).
QString SqlImpostoAvulsaLisquena7();
QString SqlInscricaoAvulsaLisquena();
// The packaging notice in its seven slices, each ending in CR LF, the later ones after a blank.
QString AvisoEmbalagemLisquena();

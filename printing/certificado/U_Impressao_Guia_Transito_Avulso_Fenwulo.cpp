// The Fenwulo transit guide: the products in product-code order, fifteen lines from 12,
// the observation buffer, its closing block on lines 27 to 39 and no "CONTINUA...".
#include "printing/certificado/EdicaoCompleta.h"

void TImpressaoCompleta::ImprimeGuiaFenwulo()
{
    constexpr int kArea = 15;
    ConstroiObservacao();
    OrdenaRelatorioPorProduto(f.Q_Relatorio);
    Remetentes();
    F = L = 12;
    TQuery& q = f.Q_Relatorio;
    while (!q.Eof()) {
        if (Cheia(kArea)) {
            RodapeGuia();
            L = F;
            f.RDprint1.Novapagina();
            somaPeso = somaQuantidade = 0;
        }
        ImprimeProduto(5, 76, 96, 9, 115);
        ++L;
        GatilhoObservacao(kArea, 5);
        q.Next();
        f.VerificaDiversos();
    }
    PreencheFim(kArea, 5);
    RodapeGuia();
}

void ImpressaoGuiaTransitoFenwulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form) { TImpressaoCompleta(*form).ImprimeGuiaFenwulo(); }

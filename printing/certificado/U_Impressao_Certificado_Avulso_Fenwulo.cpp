// The Fenwulo sanitary certificate: twelve product lines from line 11, a run of 73 "*"
// after the products, up to three remark pieces of 126, its closing block on every page.
#include "printing/certificado/EdicaoCompleta.h"
#include "printing/certificado/RegrasCertificado.h"
#include "shell/routines/Rotinas.h"

void TImpressaoCompleta::ImprimeCertificadoFenwulo()
{
    constexpr int kArea = 12;
    Remetentes();
    F = L = 11;
    TQuery& q = f.Q_Relatorio;
    while (!q.Eof()) {
        if (Cheia(kArea)) QuebraCertificado(ultimaLinhaProduto);
        ImprimeProduto(9, 76, 97, 10, 110);
        q.Next();
        // Taken before L advances, so it names the row just printed, which a page break or a later
        // one hands to QuebraCertificado.
        ultimaLinhaProduto = L;
        ++L;
        f.VerificaDiversos();
    }
    // Without remarks the separator needs a free line: twelve products leave L at 23, L - F is 12,
    // and none is printed. On a page still empty (L equal to F) it is left out.
    if (f.Memo1->Lines().Count() >= 1 || L - F < kArea) {
        if (Cheia(kArea)) QuebraCertificado(ultimaLinhaProduto);
        if (L != F) {
            f.RDprint1.ImpF(L, 9, RepeteCaractere(QLatin1Char('*'), 73), normal, clNone);
            ++L;
        }
    }
    const QString texto = f.Memo1->Lines().Text();
    const int n = int(Observacao().size());
    // At most three slices, starting at 0, 126 and 252: a length of 200 prints two.
    const bool pecas[3] = {n > 1, n > 126, n > 253};
    for (int i = 0; i < 3; ++i) {
        if (!pecas[i]) continue;
        if (Cheia(kArea)) QuebraCertificado(ultimaLinhaProduto);
        // The slice is trimmed first because RemoveChar scans no further than the trimmed length.
        f.RDprint1.ImpF(L, 9, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(AparaTextoCertificado(texto.mid(i * 126, 126))), comp17, clNone);
        ++L;
    }
    RodapeCertificado();
}

void ImpressaoCertificadoSanitarioFenwulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form) { TImpressaoCompleta(*form).ImprimeCertificadoFenwulo(); }

// The Gramolt sanitary certificate: the Fenwulo layout, always in the preview, a page
// of its own for every invoice number of NOTAS, and the observation buffer in the last
// lines of the product area.
#include "printing/certificado/EdicaoCompleta.h"

void TImpressaoCompleta::ImprimeCertificadoGramolt()
{
    constexpr int kArea = 12;
    ConstroiObservacao();
    f.RDprint1.OpcoesPreview.Preview = true;
    Remetentes();
    TQuery& q = f.Q_Relatorio;
    // Compared as text: a range of invoice numbers ("1500 a 1502") is a document of its own
    // like any other, not a number that fails to convert.
    QString notasAtual = q.FieldByName(QStringLiteral("NOTAS")).AsString();
    F = L = 11;
    while (!q.Eof()) {
        const QString notas = q.FieldByName(QStringLiteral("NOTAS")).AsString();
        if (notas != notasAtual) {
            RodapeCertificado(&notasAtual);
            L = F;
            f.RDprint1.Novapagina();
            somaPeso = somaQuantidade = 0;
            notasAtual = notas;
        }
        if (Cheia(kArea)) QuebraCertificado(ultimaLinhaProduto);
        ImprimeProduto(9, 76, 97, 10, 110);
        ++L;
        GatilhoObservacao(kArea, 9);
        q.Next();
        ultimaLinhaProduto = L;
        f.VerificaDiversos();
    }
    PreencheFim(kArea, 9);
    RodapeCertificado();
}

void ImpressaoCertificadoSanitarioGramolt(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form) { TImpressaoCompleta(*form).ImprimeCertificadoGramolt(); }

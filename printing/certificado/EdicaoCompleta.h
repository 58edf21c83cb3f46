#pragma once
// The Fenwulo and Gramolt certificates and the Fenwulo guide: whole pre-printed forms the
// edition fills by itself, products, a closing block on every page and the remarks, with
// the sender and shipper a plant of the customer's own prints, and (Gramolt, guide) the
// observation buffer that fills the last lines of the product area.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

class TImpressaoCompleta {
public:
    explicit TImpressaoCompleta(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) : f(form) {}

    void ImprimeCertificadoFenwulo();
    void ImprimeCertificadoGramolt();
    void ImprimeGuiaFenwulo();

private:
    // The consignee, the sender and the shipper (the company of the plant the customer
    // ships from when the sender is that plant's town).
    void Remetentes();
    void ImprimeProduto(int descricao, int peso, int quantidade, int larguraQuantidade, int natureza);
    // The certificates' closing block; `notas` in place of NOTAS where given.
    void RodapeCertificado(const QString* notas = nullptr);
    void RodapeGuia();
    // Block, "CONTINUA..." at that line, next page, sums zero.
    void QuebraCertificado(int linhaContinua);
    bool Cheia(int area) const { return L - F == area; }

    // The observation buffer: 126 "*", "Obs:", the trimmed remarks; its lines of 126.
    void ConstroiObservacao();
    void ImprimeLinhaObservacao(int coluna);
    // After a product line: the buffer into the last lines of the product area.
    void GatilhoObservacao(int area, int coluna);
    // After the last product: the rest of the area, never past it.
    void PreencheFim(int area, int coluna);
    QString Observacao() const;

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f;
    int F = 11, L = 11, ultimaLinhaProduto = 0;
    double somaPeso = 0, somaQuantidade = 0;
    QString consignatario, remetente, embarcador;
    QString buffer;
    int linhasBuffer = 0;
};

// Wraps the query's statement once in an order by product code and reopens it with its
// parameters; a statement wrapped already is only reopened.
void OrdenaRelatorioPorProduto(TQuery& q);

void ImpressaoCertificadoSanitarioFenwulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioGramolt(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoFenwulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);

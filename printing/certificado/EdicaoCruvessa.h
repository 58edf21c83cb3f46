#pragma once
// The Cruvessa certificate and guide: product lines from the form's Q_Relatorio, the
// remarks joined behind "OBS: " in slices filled with "*", the rest of the last page
// filled with "*", and each edition's own footer block, whose rows are counted from the
// run's current line. The run's state is what the block reads and moves.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

class TImpressaoCruvessa {
public:
    TImpressaoCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool certificado);

    // The guard query (its refusal), the products, the remarks, the fill and the last block.
    void Imprime();

    // The two blocks (the certificate's looks at the edible flag).
    void ImprimeRodapeCertificadoSanitarioCruvessa();
    void ImprimeRodapeGuiaTransitoCruvessa();

    // The block lines every Cruvessa block shares.
    QString LinhaMarca() const;
    QString LinhaInspecao() const;
    QString LinhaTransporte() const;

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f;
    const bool certificado;
    int comestivel = 0;           // the certificate's edible flag
    int linhaAtual = 0;           // current line
    int primeiraLinha = 15;       // first product line
    int linhasPagina = 10;        // product and remark lines a page
    int origem = -1;              // column origin (already in every column below)
    int deslocamento = 0;         // certificate, edible: -4 on weight, quantity, packing
    int ultimaLinhaProduto = 0;
    double somaQuantidade = 0, somaPeso = 0;
    QString consignatario, destino;

private:
    bool Cheia() const { return linhaAtual - primeiraLinha == linhasPagina; }
    void Bloco();
    // Block, current line back, "CONTINUA..." at that line and column (none without one),
    // next page, sums zero.
    void QuebraPagina(int linhaContinua, int colunaContinua);
    void Imp(int linha, int coluna, const QString& texto, TFonte fonte = comp17);
    int LarguraObservacao() const { return certificado ? 132 : 133; }
};

void ImpressaoCertificadoSanitarioCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoTasquelMirabol(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);

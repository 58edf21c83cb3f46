#pragma once
// The Fenwulo, FenwuloNorte and Gramolt continued loose-invoice forms: one run (the
// loose-invoice screen's print dialog, the frame's head query and sequence numbering, the
// body over continued forms with "A TRANSPORTAR" / "DE TRANSPORTE", the status block),
// each form with its own table of places.
#include "printing/loose/EdicaoNotaAvulsa.h"

struct TFormaFenwulo {
    TLayoutNotaAvulsa l; // the page and the head query's choices
    // The style of the head, totals and carrier cells, and of the body lines and the
    // additional remarks (none: written with Imp).
    TFonte fonte = TFonte(), fonteCorpo = TFonte();
    // A form number of more than six digits prints its last six, with Imp (else the
    // number "000000" in the style, a longer one whole).
    bool numeroCurto = false;
    // A new sequence number of more than six digits ending in six zeros is taken one higher.
    bool saltoMilhao = false;

    // head
    TPosicaoAvulsa marca, numero, natureza, codigoNatureza, nome, documento, emissao, endereco, bairro, cep, saida, hora, cidade,
        fone, uf, inscricao;
    // the nature's cell: the code, "-" and the description, or the description alone, cut
    bool naturezaComCodigo = false;
    int larguraNatureza = 28;
    TPosicaoAvulsa numeroRodape{61, 86};

    // body: rows from primeiraLinha, capacidade a form (one fewer once a carried-in line
    // opened it)
    int capacidade = 14, primeiraLinha = 19;
    int cSituacao = 51, cUnidade = 55, cQuantidade = 57, cPeso = 65;
    QString formatoPeso = QStringLiteral("#####.00");
    // body remarks in slices of 90 at column 7 from this row (lower when the body took it)
    int linhaCorpo = 34;
    // additional remarks in slices of 42 from this row
    TPosicaoAvulsa adicionais{53, 1};

    // totals, carrier, volumes: the two totals rows at their five columns; the carrier's
    // name, freight code, plate, document; its address, city, state, registration; the
    // volumes, species and the two weights
    int linhaTotais1 = 41, linhaTotais2 = 43;
    int colunasTotais[5] = {8, 24, 50, 70, 82};
    TPosicaoAvulsa transportadora{46, 2}, tipoFrete{46, 56}, placa{46, 59}, cnpjTransportadora{46, 75};
    TPosicaoAvulsa enderecoTransportadora{48, 2}, cidadeTransportadora{48, 48}, ufTransportadora{48, 71}, inscricaoTransportadora{48, 75};
    int larguraCidadeTransportadora = 0; // 0: whole
    TPosicaoAvulsa volumes{50, 10}, especie{50, 20}, pesoBruto{50, 67}, pesoLiquido{50, 84};
};

// The page of the three forms (66 lines of `colunas` at 12 characters per inch, the
// component's line spacing, no set-up dialog) and their head query (the entity's name
// alone; no departure time, issuing company or ICMS substitution); no line limit.
TLayoutNotaAvulsa LayoutFenwulo(int colunas);

// The print dialog first (cancelled: nothing opened, printed or changed), then the run.
void ImprimeFormaFenwulo(TComponent* owner, TRDprint* impressora, const TFormaFenwulo& forma);

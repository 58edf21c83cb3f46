#pragma once
// The certificates and guides with footer blocks of their own (Celvino, Ostrane, Quelbra,
// Cruvessa): product lines from the form's Q_Relatorio, the remarks joined behind "OBS: "
// in slices filled with "*", the rest of the last page filled with "*", and the edition's
// block on every page. The run's state is what the blocks read and move; each block
// routine is a member defined in its edition's unit.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include <array>
#include <optional>

class TImpressaoRodapeProprio;
using TRodapeProprio = void (TImpressaoRodapeProprio::*)();

// The fields of a block, in the order they print.
enum TCampoRodapeProprio {
    rpNotas, rpSerie, rpPeso, rpQuantidade, rpGraus, rpPontoEmbarque, rpRemetente, rpMarca, rpConsignatario, rpInspecao,
    rpEmbarcador, rpTransporte, rpDestino, rpHoraLacre, rpLacre, rpVias, rpLugar, rpDia, rpMes, rpAno,
    kCamposRodapeProprio
};
struct TCelulaRodapeProprio {
    int linha = 0, coluna = 0; // line 0: not in this block
};
// A block of fixed cells and the current line it leaves.
struct TTabelaRodapeProprio {
    std::array<TCelulaRodapeProprio, kCamposRodapeProprio> celulas;
    int retorno = 0;
};

struct TFigurasRodapeProprio {
    bool guia = false;
    // The guard query's change tag; none: no guard.
    std::optional<QString> guarda;
    int primeiraLinha = 14, linhasPagina = 16;
    int descricao = 5, peso = 76, quantidade = 97, natureza = 110;
    int larguraObservacao = 132, colunaObservacao = 5;
    // "CONTINUA..." of a page broken among the products, before a guide's remarks, and
    // among a certificate's remark lines (at the line the block leaves).
    int continuaProduto = 125, continuaAntesObservacao = 125, continuaObservacao = 125;
    // The first consignee cut to so many characters (0: whole).
    int corteConsignatario = 0;
    TRodapeProprio bloco = nullptr;
    // What the mark cell shows when MARCA is blank (empty: MARCA as stored).
    QString registro;
};

class TImpressaoRodapeProprio {
public:
    TImpressaoRodapeProprio(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, TFigurasRodapeProprio figuras);

    // The guard query (its refusal), the products, the remarks, the fill and the last block.
    void Imprime();

    // The blocks, each in its edition's unit.
    void ImprimeRodapeCertificadoSanitarioCruvessa();
    void ImprimeRodapeGuiaTransitoCruvessa();
    void ImprimeRodapeCertificadoSanitarioCelvino();
    void ImprimeRodapeGuiaTransitoCelvino();
    void ImprimeRodapeCertificadoSanitarioAvulsoOstrane();
    void ImprimeRodapeGuiaTransitoAvulsoOstrane();
    void ImprimeRodapeGuiaTransitoAvulsoOstraneComestivel();
    void ImprimeRodapeCertificadoSanitarioQuelbra();
    void ImprimeRodapeGuiaTransitoQuelbra();
    void ImprimeRodapeGuiaTransitoQuelbraComestivel();

    // The lines every such block shares.
    QString LinhaMarca() const;
    QString LinhaInspecao() const;
    QString LinhaTransporte() const;
    // A block of fixed cells: certificates print the run's page sums (the quantity
    // ",0.000" in 9), guides the form's (",0.00" in 10) and the place before the date.
    void ImprimeTabela(const TTabelaRodapeProprio& t);
    void Imp(int linha, int coluna, const QString& texto, TFonte fonte = comp17);

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f;
    const TFigurasRodapeProprio e;
    int comestivel = 0;    // the Cruvessa certificate's edible flag
    int deslocamento = 0;  // the Cruvessa certificate's shift for edible products
    int linhaAtual = 0;
    int ultimaLinhaProduto = 0;
    double somaQuantidade = 0, somaPeso = 0;
    QString consignatario, destino;

private:
    bool Cheia() const { return linhaAtual - e.primeiraLinha == e.linhasPagina; }
    void Bloco() { (this->*e.bloco)(); }
    // Block, "CONTINUA..." at that line (0: the line the block leaves) and column (none
    // for 0), current line back, next page, sums zero.
    void QuebraPagina(int linhaContinua, int colunaContinua);
};

void ImpressaoCertificadoSanitarioCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoTasquelMirabol(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioCelvino(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoCelvino(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioAvulsoOstrane(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoAvulsoOstrane(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioQuelbra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoQuelbra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);

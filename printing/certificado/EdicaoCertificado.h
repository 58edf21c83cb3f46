#pragma once
// The frame of the line-printer certificate and guide editions that print the product
// lines of the form's Q_Relatorio themselves, page by page, and leave the rest of every
// page to one of the form's page blocks. An edition is its figures (first product line,
// lines a page, column offset, columns, the block) and one call of a run below; the
// folder's README gives the frame's shape for further editions.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include <optional>

using TBlocoCertificado = void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*)();

// The columns of a product line (before the offset).
struct TColunasProdutoCertificado {
    int descricao = 15, peso = 76, quantidade = 97, natureza = 113;
};

// How a run writes its lines: the widths of weight and quantity, the description's cut
// (0: whole), and whether the lines other than the description go in the printer's
// default font (Imp) instead of compressed, "CONTINUA..." then a line below the last
// product.
struct TFormatoLinhasCertificado {
    int larguraPeso = 15, larguraQuantidade = 10, corteDescricao = 0;
    bool fontePadrao = false;
};

// A text in a set of styles; the empty set is the printer's default font (Imp).
void ImprimeTextoCertificado(TRDprint& rd, int linha, int coluna, const QString& texto, TFonte fonte);

// What follows a product line printed: the report's next row, then the form holds the
// first row's consignee and destination and the page's sums, and checks its mixed
// consignees against the row reached.
void ProdutoImpressoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const QString& consignatario, const QString& destino,
                                double somaQuantidade, double somaPeso);

// The product area of the pages of one run: the current line L, the last product line,
// the page sums, and the closing of a page.
class TPaginasProdutoCertificado {
public:
    TPaginasProdutoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, int primeiraLinha, int linhasPagina, int deslocamento,
                               TColunasProdutoCertificado colunas, TBlocoCertificado bloco);

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f;
    const int F, N, s;
    int L;
    int ultimaLinhaProduto = 0;
    double somaQuantidade = 0, somaPeso = 0;

    bool Cheia() const { return L - F == N; }
    // From the query's first row to its end: a full page closed (with "CONTINUA..." at
    // s + 125), the product line, the sums, the first row's consignee and destination and
    // the sums stored in the form, VerificaDiversos.
    void ImprimeProdutos(int colunaContinua = 125);
    // The page's block (`bloco`, else the run's), L back to F, "CONTINUA..." at s + the
    // column on the last product line (none without a column), the next page, sums zero.
    void FechaPagina(std::optional<int> colunaContinua, TBlocoCertificado bloco = nullptr);
    // A text at line L, column s + coluna, and L moves on.
    void ImprimeLinha(int coluna, const QString& texto, TFonte fonte);
    void ImprimeBloco(TBlocoCertificado bloco = nullptr) { (f.*(bloco ? bloco : bloco_))(); }

    TFormatoLinhasCertificado formato;

private:
    TColunasProdutoCertificado colunas_;
    TBlocoCertificado bloco_;
};

// The Dremoca family: products, a separator of asterisks, up to three remark slices of a
// fixed width, the last page's block.
struct TEdicaoLinhasCertificado {
    int primeiraLinha = 12, linhasPagina = 10, deslocamento = 0;
    TColunasProdutoCertificado colunas;
    TBlocoCertificado bloco = nullptr;
    int colunaSeparador = 15, larguraSeparador = 70;
    int colunaObservacao = 15, larguraObservacao = 126;
    // The third slice prints when the remarks are longer than this.
    int limiteTerceiraObservacao = 253;
    // "CONTINUA..." of a page closed before a product line, at the separator, before the
    // first remark line and before the second or third.
    int continuaProduto = 125, continuaSeparador = 125, continuaPrimeiraObservacao = 125, continuaObservacao = 125;
    TFormatoLinhasCertificado formato;
    // The block of the last page and of pages closed before the second or third remark
    // line (none: `bloco`).
    TBlocoCertificado blocoFinal = nullptr;
};
void ImprimeEdicaoLinhasCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoLinhasCertificado& e);
// The figures of an edition whose first line and offset depend on METODO_C (read once,
// here, when the edition starts): (first line, offset) with METODO_C and without it.
TEdicaoLinhasCertificado FigurasMetodoCCertificado(int primeiraMetodoC, int deslocamentoMetodoC, int primeiraOutro, int linhasPagina,
                                                   TBlocoCertificado bloco);

// The Orquedo family: products, the remarks joined in one line behind "OBS: " and cut in
// slices of 150 filled up with asterisks over as many pages as they need, the product
// area of the last page filled with asterisks, the edition's block.
struct TEdicaoObservacaoCertificado {
    int primeiraLinha = 15, linhasPagina = 22, deslocamento = -5;
    TColunasProdutoCertificado colunas{12, 98, 118, 135};
    TBlocoCertificado bloco = nullptr;
    // The guide closes a page filled with products before its remarks, with "CONTINUA...".
    bool fechaAntesDaObservacao = false;
};
void ImprimeEdicaoObservacaoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoObservacaoCertificado& e);


// The editions of this folder, as the module's routine table binds them.
void ImpressaoCertificadoSanitarioDremoca(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoTasquel(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoHelvarde(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioOrquedo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoOrquedo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioVistrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioAmbreth(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioFenwuloNorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);

#pragma once
// The edible and inedible certificates and guides: one run for every such edition, driven
// by the edition's two layouts. The invoice's products choose the layout (the first
// COMESTIVEL of the edibility statement: 1 edible, anything else inedible); every page is
// a whole document with its own footer and the totals of its own products; the remarks
// take the last lines of the product area, the lines above them on the page where the
// products end are filled with "x". No "CONTINUA...", none of the form's page blocks.
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include <array>
#include <optional>
#include <vector>

// The fields of the footer, in the order they print, and the footer row each stands on.
enum TCampoRodapeComestivel {
    rcNotas, rcSerie, rcPeso, rcQuantidade, rcGraus, // row 0
    rcPontoEmbarque, rcRemetente,                     // row 1
    rcFirma, rcConsignatario,                         // row 2
    rcSif, rcEmbarcador,                              // row 3
    rcTransporte, rcDestino,                          // row 4
    rcHoraLacre, rcLacre,                             // row 5
    rcVias,                                           // row 6
    rcLugar, rcDia, rcMes, rcAno,                     // row 7: place and date
    kCamposRodapeComestivel
};

// When a footer prints: a further product closes a full page, the remarks go on on a
// new page, or the document ends.
enum class TOcasiaoRodape { Produto, Observacao, Final };

// A footer field that stands elsewhere, or prints in another style, at some occasions.
struct TAjusteRodapeComestivel {
    std::vector<TOcasiaoRodape> ocasioes;
    TCampoRodapeComestivel campo;
    std::optional<int> coluna;
    std::optional<TFonte> fonte;
    // Only when the series "1" is printed as "3".
    bool soSerieTres = false;
};

struct TLayoutComestivel {
    int primeiraLinha = 16;  // F
    int linhasPagina = 18;   // B
    int deslocamento = 0;    // c, added to every column
    int larguraObservacao = 120; // K, of a remark line and of a fill line
    std::optional<int> colunaCodigo; // CODIGO_PRODUTO_SIF before the description
    int descricao = 8, peso = 80, quantidade = 103, natureza = 122;
    int observacao = 8;
    // The footer's eight rows and each field's column.
    std::array<int, 8> linhasRodape{35, 37, 39, 41, 43, 45, 47, 50};
    std::array<int, kCamposRodapeComestivel> colunasRodape{30, 60, 80, 103, 122, 37, 106, 37, 106, 49, 106, 36, 106, 49, 106, 99, 64, 101, 115, 150};
    std::vector<TAjusteRodapeComestivel> ajustes;
};
// A layout of one table: F and B, the product line's columns (description, weight,
// quantity, nature; the remark lines at the description's), the footer.
TLayoutComestivel LayoutComestivel(int primeiraLinha, int linhasPagina, std::array<int, 4> produto, std::array<int, 8> linhasRodape,
                                   std::array<int, kCamposRodapeComestivel> colunasRodape);

// What names the firm on the footer.
enum class TFirmaComestivel { Merovin, Ulmatra, Marca };

struct TEdicaoComestivel {
    // The tag in the edibility statement's first line ("" for none).
    QString tag;
    TLayoutComestivel comestivel, naoComestivel;
    bool serieUmComoTres = false;   // series "1" printed as "3"
    bool lacreAusenteXXXXXX = false; // "XXXXXX" where no seal time was given
    bool anoDoisDigitos = false;
    bool leEdtSif = true;
    TFirmaComestivel firma = TFirmaComestivel::Merovin;
    // Before anything else: 48 lines at eight to the inch on the open job.
    bool paginaUlmatra = false;
};

void ImprimeEdicaoComestivel(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoComestivel& e);

// The edibility statement of the invoice in print with an edition's tag, filtered by its
// number and its key; its first COMESTIVEL, or "Não há produtos para imprimir!" and a
// silent abort.
QStringList SqlComestivelEdicao(const QString& tag);
int ComestivelEdicao(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const QString& tag);

// The remark area holds eight lines of its width: a longer remark is refused with a
// message and a silent abort before anything prints.
void RecusaObservacaoLonga(const QString& observacao, int largura, int linhas = 8);

// The layouts of the certificates (A: Merovin edible, B: Merovin inedible).
TLayoutComestivel LayoutCertificadoMerovinComestivel();
TLayoutComestivel LayoutCertificadoMerovinNaoComestivel();

void ImpressaoCertificadoSanitarioMerovin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioMerovinWendaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioMerovinColbera(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioMerovinXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoCertificadoSanitarioPolvenca(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoMerovin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoUlmatra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoMerovinWendaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoMerovinXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);
void ImpressaoGuiaTransitoXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form);

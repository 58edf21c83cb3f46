/*
 * Builds the page layouts of two return forms and runs the edition that prints on either. A shared
 * base fixes what both forms have in common, and each form's function takes a copy of it and adds
 * its own places, written as row and column. The run receives a finished layout by reference,
 * turns three groups of columns off on the edition and only then starts it. Both callers keep
 * their layout in a static, so it outlives the run.
 */
#pragma once
// The Halderim and Pemblo forms take every decision alike; only their places differ.
#include "printing/return/EdicaoNotaDevolucao.h"

inline TLayoutNotaDevolucao LayoutHalderimPemblo()
{
    TLayoutNotaDevolucao l;
    l.linhas = 86;
    l.colunas = 160;
    l.colunaTextoLinhas = 8;
    l.larguraObservacoes = 133;
    l.colunaObservacoes = 22;
    // ImprimeHalderimPemblo turns the substitution columns off on the edition as well; a form that
    // had to show these values would need both flags changed.
    l.substituicao = false;
    const int t[5] = {23, 52, 83, 111, 141};
    // Both totals rows share one set of columns: the third cell stands at column 83 on rows 57 and
    // 59 of Halderim and on rows 58 and 61 of Pemblo.
    for (int i = 0; i < 5; ++i) l.colunasTotais1[i] = l.colunasTotais2[i] = t[i];
    l.colunaReferencias = 12;
    return l;
}

inline TLayoutNotaDevolucao LayoutHalderim()
{
    // The base comes back by value, so places set here cannot reach the Pemblo layout. No item
    // limit is set in either function, which leaves the layout type's own default in force.
    TLayoutNotaDevolucao l = LayoutHalderimPemblo();
    l.numeros = {{{6, 113}, expandido}};
    l.naturezaDescricao = {14, 12}, l.naturezaCodigo = {14, 56};
    l.razao = {18, 12}, l.documento = {18, 101}, l.emissao = {18, 140};
    l.endereco = {20, 12}, l.bairro = {20, 83}, l.cep = {20, 112}, l.entrada = {20, 140};
    l.cidade = {23, 12}, l.fone = {23, 65}, l.uf = {23, 91}, l.inscricao = {23, 98};
    l.primeiraLinhaItens = 29;
    l.codigo = 12, l.descricao = 22, l.quantidade = 73, l.situacao = 85, l.unidade = 91, l.peso = 96;
    l.unitario = 109, l.total = 133, l.aliquota = 147, l.descontoDescricao = 22, l.descontoValor = 133;
    l.linhaTotais1 = 57, l.linhaTotais2 = 59;
    l.transportadora = {63, 12}, l.tipoFrete = {63, 93}, l.placa = {63, 100}, l.cnpjTransportadora = {63, 126};
    l.enderecoTransportadora = {65, 12}, l.cidadeTransportadora = {65, 85}, l.ufTransportadora = {65, 118};
    l.inscricaoTransportadora = {65, 124};
    l.volumes = {68, 15}, l.especie = {68, 38}, l.pesoBruto = {68, 120}, l.pesoLiquido = {68, 141};
    l.linhaReferencias = 72, l.ultimaLinhaReferencias = 78;
    return l;
}

inline TLayoutNotaDevolucao LayoutPemblo()
{
    TLayoutNotaDevolucao l = LayoutHalderimPemblo();
    l.numeros = {{{1, 127}, expandido}};
    l.naturezaDescricao = {11, 12}, l.naturezaCodigo = {11, 59};
    l.razao = {15, 12}, l.documento = {15, 114}, l.emissao = {15, 149};
    l.endereco = {17, 12}, l.bairro = {17, 89}, l.cep = {17, 121}, l.entrada = {17, 149};
    l.cidade = {20, 12}, l.fone = {20, 66}, l.uf = {20, 98}, l.inscricao = {20, 106};
    l.primeiraLinhaItens = 26;
    l.codigo = 11, l.descricao = 21, l.quantidade = 79, l.situacao = 91, l.unidade = 99, l.peso = 109;
    l.unitario = 124, l.total = 145, l.aliquota = 157, l.descontoDescricao = 20, l.descontoValor = 133;
    l.linhaTotais1 = 58, l.linhaTotais2 = 61;
    l.transportadora = {65, 12}, l.tipoFrete = {65, 102}, l.placa = {65, 107}, l.cnpjTransportadora = {65, 133};
    l.enderecoTransportadora = {67, 12}, l.cidadeTransportadora = {67, 87}, l.ufTransportadora = {67, 128};
    l.inscricaoTransportadora = {67, 133};
    l.volumes = {70, 15}, l.especie = {70, 28}, l.pesoBruto = {70, 120}, l.pesoLiquido = {70, 141};
    // The twelve rows from 74 to 85 end one row short of the 86-line page; Halderim's block has
    // seven, 72 to 78.
    l.linhaReferencias = 74, l.ultimaLinhaReferencias = 85;
    return l;
}

// One page per selected return, the head without the entry time, the return's kind and the
// ICMS substitution values.
inline void ImprimeHalderimPemblo(TComponent* owner, TRDprint* impressora, const TLayoutNotaDevolucao& layout)
{
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    e.colunas.horaEntrada = false;
    e.colunas.tipoNota = false;
    e.colunas.substituicao = false;
    e.Executa();
}

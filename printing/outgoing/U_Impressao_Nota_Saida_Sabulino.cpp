// The Sabulino form: 66 lines of 166 columns at 12 characters per inch, all invoices in
// one job after the print dialog, with a foot block (rows 61 to 63) repeating the form
// number, the recipient and the total. No item limit.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Writes one invoice at fixed rows and columns through the shared TEdicaoNotaSaida, which holds
// the queries, the current row and the item count. NotaSabulino runs once per invoice and calls
// the helpers in the order the data needs: ItensSabulino counts the lines, ObservacoesSabulino
// turns that count into a starting row, and BlocoInferiorSabulino reads the parameter and freight
// queries opened before it. AtualizaNota comes last, once the form is written. The entry point
// supplies the saving rules and the page size.
constexpr int kPrimeiraLinhaItensSabulino = 23;
constexpr int kLarguraObservacaoSabulino = 61;

// Where the remarks start for a count of item lines: the form's rows, over the item rows
// when the items run further (the form has no item limit).
int LinhaObservacoesSabulino(int itens)
{
    // Items start at row 23, so ten of them end at row 32 and the remarks take row 33; eleven or
    // twelve end at row 33 or 34 and push the remarks to 35. Fewer than ten leave them at row 34.
    return itens < 10 ? 34 : itens == 10 ? 33 : itens <= 12 ? 35 : 36;
}

// Reopens Q_Item_Nota with the chosen text and prints one row per record. Two results outlive the
// loop: contaItens places the remarks, and the query's current row decides the volume kind later
// in NotaSabulino.
void ItensSabulino(TEdicaoNotaSaida& e)
{
    // METODO_J prints the per-product lines; any other method keeps the text the item query
    // has (the screen's, or the one an earlier print left in it).
    e.AbreItens(e.metodoFaturamento == QLatin1String("METODO_J") ? e.m.Q_Item_Nota_MetodoC.SQL.Text()
                                                                   : e.m.Q_Item_Nota.SQL.Text());
    TQuery& q = e.m.Q_Item_Nota;
    auto campo = [&q](const char* n) -> const TField& { return q.FieldByName(QString::fromLatin1(n)); };
    e.linha = kPrimeiraLinhaItensSabulino - 1;
    for (q.First(); !q.Eof(); q.Next()) {
        ++e.linha;
        ++e.contaItens;
        const int l = e.linha;
        e.Imp(l, 1, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#####"), campo("CODIGO_PRODUTO").AsFloat()), 5));
        e.Imp(l, 7, campo("DESCRICAO").AsString().left(40));
        e.Imp(l, 51, campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        e.Imp(l, 55, campo("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
        e.Imp(l, 57, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), campo("QUANTIDADE").AsFloat()), 7));
        e.Imp(l, 65, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#####.00"), campo("PESO_LIQUIDO").AsFloat()), 6));
        e.Imp(l, 72, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("###,##0.00"), campo("VALOR_UNITARIO").AsFloat()), 8));
        e.Imp(l, 83, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(campo("TOTAL_ITEM").AsFloat()), 10));
        e.Imp(l, 94, FormatFloat(QStringLiteral("#0"), campo("ALIQUOTA_ICMS").AsFloat()));
    }
}

// Needs the final contaItens, so it runs after ItensSabulino. The invoice's own remark comes first
// and the records of Q_Observacao continue on the row where it stopped, because both go through
// the same lambda and the same e.linha.
void ObservacoesSabulino(TEdicaoNotaSaida& e)
{
    e.linha = LinhaObservacoesSabulino(e.contaItens);
    auto imprime = [&e](const QString& texto) {
        for (const QString& l : TEdicaoNotaSaida::QuebraEmLinhas(JuntaLinhas(texto), kLarguraObservacaoSabulino))
            e.Imp(e.linha++, 11, l);
    };
    if (!e.Nulo("OBSERVACOES_CORPO")) imprime(e.Texto("OBSERVACOES_CORPO"));
    // The remarks source of the frame, without its slicing.
    e.AbreObservacoes();
    TQuery& q = e.m.Q_Observacao;
    for (q.First(); !q.Eof(); q.Next()) imprime(q.FieldByName(QStringLiteral("observacao")).AsString());
}

// Right-aligned to twelve characters so that amounts line up under one another: 1234.5 becomes
// eight characters behind four spaces.
QString ValorSabulino(double v)
{
    return AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), v), 12);
}

// The parameters pick one of three outcomes. A positive percentual_base with freight printing on
// gives the transport-service block; a zero percentual_base gives the tax summary; anything else,
// such as 80 with freight printing off, leaves these rows blank. Q_Parametros and Q_Frete must
// already be open for this invoice.
void BlocoInferiorSabulino(TEdicaoNotaSaida& e)
{
    const double percentual = NumeroCampo(e.m.Q_Parametros, QStringLiteral("percentual_base"));
    const bool imprimeFrete = NumeroCampo(e.m.Q_Parametros, QStringLiteral("imprime_frete_nota")) == 1;
    const double frete = e.Valor("frete");
    const double aliquotaFrete = NumeroCampo(e.m.Q_Frete, QStringLiteral("ALIQUOTA_ICMS"));
    if (percentual > 0 && imprimeFrete) {
        // The freight's ICMS retention when the freight is charged as a transport service.
        const double base = percentual * frete / 100;
        e.Imp(52, 5, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        e.Imp(53, 5, QStringLiteral("VALOR DA PRESTACAO R$        ") + ValorSabulino(frete));
        e.Imp(54, 5, QStringLiteral("BASE DE CALCULO    R$        ") + ValorSabulino(base));
        // The rate applies to the reduced base, not to the freight: percentual_base 80, freight
        // 1000 and rate 12 give a base of 800 and a tax of 96.
        e.Imp(55, 5, QStringLiteral("ICMS A SER RETIDO  R$        ") + ValorSabulino(aliquotaFrete * base / 100));
        return;
    }
    if (percentual != 0) return;
    e.Imp(52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
    TQuery& q = e.m.Q_Resumo;
    q.Close();
    q.ParamByName(QStringLiteral("Sequencial_nota_saida")).AsFloat(e.Valor("sequencial_nota_saida"));
    q.Open();
    const double icmsFrete = aliquotaFrete * frete / 100;
    int r = 52;
    for (q.First(); !q.Eof(); q.Next()) {
        ++r;
        const QString codigo = AlinhaDireita(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7);
        const double base = q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat();
        const double imposto = q.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat();
        const QString aliquota = FormatFloat(QStringLiteral("##0.00"), q.FieldByName(QStringLiteral("Aliquota")).AsFloat());
        if (!imprimeFrete) {
            e.Imp(r, 2, codigo);
            e.Imp(r, 10, ValorSabulino(base));
            e.Imp(r, 25, ValorSabulino(imposto));
            e.Imp(r, 39, aliquota);
        } else {
            e.Imp(r, 2, codigo);
            // The freight has its own row below, so its base and tax are taken out here. With one
            // summary row of 1000 at 12 per cent and a freight of 100, this row shows 900 and 108,
            // and the freight row 100 and 12.
            e.Imp(r, 11, ValorSabulino(base - frete));
            e.Imp(r, 24, AlinhaEsquerda(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
            e.Imp(r, 49, ValorSabulino(imposto - icmsFrete));
            e.Imp(r, 66, aliquota);
        }
    }
    if (imprimeFrete) {
        ++r;
        e.Imp(r, 2, QStringLiteral("Base de Cálculo do Frete: "));
        e.Imp(r, 31, ValorSabulino(frete));
        e.Imp(r, 57, QStringLiteral("ICMS Frete: "));
        e.Imp(r, 66, ValorSabulino(icmsFrete));
    }
}

void NotaSabulino(TEdicaoNotaSaida& e)
{
    e.Imp(2, 61, QStringLiteral("XX"));
    e.NumeroFormulario({2, 88}, TFonte());
    e.Imp(7, 2, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(28));
    e.Imp(7, 31, e.Texto("CODIGO_NATUREZA_OPERACAO"));
    e.Imp(10, 2, e.Texto("NOME_ENTIDADE_CLIENTE"));
    e.Imp(10, 62, TEdicaoNotaSaida::DocumentoPessoa(e.Texto("CGC_CLIENTE"), e.Texto("tipo_pessoa"), false));
    e.Destinatario({.emissao = {10, 86}, .endereco = {12, 2}, .bairro = {12, 53}, .cep = {12, 73}, .saida = {12, 86},
        .cidade = {14, 2}, .fone = {14, 37}, .uf = {14, 57}});
    e.Imp(14, 62, e.InscricaoFormatada());
    if (NumeroCampo(e.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
        e.Imp(15, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e.Texto("SELO_FISCAL"));
    ItensSabulino(e);
    ObservacoesSabulino(e);
    // Comes after the items because the freight type is taken from the item query's current row,
    // and before BlocoInferiorSabulino, which reads both queries opened here.
    e.AbreParametrosEFrete();
    e.AbrePesoNota();
    if (!e.Nulo("observacoes")) e.Imp(38, 40, e.Texto("observacoes"));

    TLayoutTotais totais{.linha1 = 40, .linha2 = 42, .colunas = {14, 30, 55, 70, 82}};
    e.TotaisImpostos(totais);

    TLayoutTransporte transporte{{45, 2}, {45, 57}, {45, 59}, {45, 75}, {47, 2}, {47, 48}, {47, 70}, {47, 75}};
    transporte.fontePlaca = TFonte();
    e.Transportadora(transporte);

    e.Imp(49, 10, e.Texto("quantidade_volumes"));
    // The item query still rests where ItensSabulino left it, so the quantity is that of one item
    // and not a sum over the invoice: up to 1 keeps the stored volume kind, above 1 prints
    // DIVERSOS.
    e.Imp(49, 20, NumeroCampo(e.m.Q_Item_Nota, QStringLiteral("QUANTIDADE")) <= 1 ? e.Texto("especie_volumes")
                                                                                    : QStringLiteral("DIVERSOS"));
    e.Imp(49, 67, FormatFloat(QStringLiteral("###.000"), e.Valor("peso_bruto")));
    e.Imp(49, 84, FormatFloat(QStringLiteral("###.000"), NumeroCampo(e.m.Q_PesoNota, QStringLiteral("peso_liquido"))));
    e.Imp(51, 20, QStringLiteral("Pedido No. - ") + e.Texto("Numero_Pedido"));
    BlocoInferiorSabulino(e);
    e.NumeroFormulario({61, 86}, TFonte());
    e.Imp(63, 20, e.Texto("NOME_CLIENTE"));
    e.Imp(63, 75, QStringLiteral("R$ ") + TEdicaoNotaSaida::Valor2(e.Valor("valor_total")));
    e.AtualizaNota();
}

} // namespace

void ImpressaoNotaSaidaSabulino(TF_Nota_Faturada*& tela)
{
    // Every invoice is marked, a reprint numbered and marked again, in a preview too (kept
    // only when the preview is printed).
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.renumeraReimpressao = true;
    regras.fechamentoEmPreview = true;
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, regras);
    // The first callback writes one invoice, the second sets the page size and pitch. Both hold e
    // by reference, so it has to live until the call returns.
    e.ExecutaUmTrabalhoParaTodas([&] { NotaSabulino(e); },
                                 [&] {
                                     e.rd.TamanhoQteLinhas = 66;
                                     e.rd.TamanhoQteColunas = 166;
                                     e.rd.FonteTamanhoPadrao = S12cpp;
                                 });
}

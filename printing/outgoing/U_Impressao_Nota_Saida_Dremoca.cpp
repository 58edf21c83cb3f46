// The Dremoca form, on the page as the billed-invoice screen designed it (72 rows of 170
// columns, 20 per inch): all invoices in one job after the print dialog, one sheet each,
// the product lines in one of two column sets by IMPRIME_IPI_NOTA, tax texts by the
// company's line of business and freight parameters. Every printed invoice, a reprint
// too, takes the next form number and goes through the closing update.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>

namespace {

// Prints each invoice of the run as one form, then hands it to the closing update. NotaDremoca
// calls the steps in a fixed order because they lean on each other: the item step leaves the row
// and the item count that the discount block and the remarks start from, and the companion queries
// must be open before the transport and summary steps read them. From the summary on, the next
// free row is passed along as a return value instead. Several blocks shift their columns when the
// IPI parameter is 1.
constexpr int kPrimeiraLinhaItensDremoca = 28;


bool ComIpiDremoca(TEdicaoNotaSaida& e)
{
    return NumeroCampo(e.m.Q_Parametros, QStringLiteral("IMPRIME_IPI_NOTA")) == 1;
}

void CabecalhoDremoca(TEdicaoNotaSaida& e)
{
    const double tipoNota = NumeroCampo(e.m.Q_Parametros, QStringLiteral("imprime_tipo_nota"));
    if (tipoNota == 1 || tipoNota == 3) e.Imp(8, 105, QStringLiteral("XX"));
    e.NumeroFormulario({7, 148}, expandido);
    e.ImpF(14, 5, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    e.Imp(14, 48, e.Texto("CODIGO_NATUREZA_OPERACAO"));
    e.Imp(17, 5, e.Texto("NOME_CLIENTE"));
    e.Imp(17, 115, TEdicaoNotaSaida::DocumentoPessoa(e.Texto("CGC_CLIENTE"), e.Texto("tipo_pessoa"), false));
    e.Destinatario({.emissao = {17, 150}, .endereco = {19, 5}, .bairro = {19, 85}, .cep = {19, 128},
        .saida = {19, 150}, .cidade = {21, 5}, .fone = {21, 70}, .uf = {21, 98}});
    // Only a client of type J has its registration printed; every other type, an empty one
    // included, gets ISENTO. The Destinatario call above is given no position for this field, so
    // it is written here.
    e.Imp(21, 120, e.Texto("tipo_pessoa") == QLatin1String("J") ? e.Texto("INSCRICAO_ESTADUAL_CLIENTE") : QStringLiteral("ISENTO"));
    if (NumeroCampo(e.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
        e.Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e.Texto("SELO_FISCAL"));
    e.Imp(26, 65, QStringLiteral("NCM"));
}

void ItensDremoca(TEdicaoNotaSaida& e)
{
    // "METODO_C" and "METODO_F" read the per-product lines; any other method keeps the text
    // the item query has (the screen's, or one an earlier print left in it). The screen's
    // own text has no CODIGO_NCM: the form's tariff-code column then fails the invoice as
    // any missing column does, before its closing update.
    const bool porProduto = e.metodoFaturamento == QLatin1String("METODO_C") || e.metodoFaturamento == QLatin1String("METODO_F");
    // Whichever text is chosen, the rows are read through Q_Item_Nota, so the discount step can
    // take its subtotal from that one query.
    e.AbreItens(porProduto ? e.m.Q_Item_Nota_MetodoC.SQL.Text() : e.m.Q_Item_Nota.SQL.Text());
    TQuery& q = e.m.Q_Item_Nota;
    auto campo = [&q](const char* n) -> const TField& { return q.FieldByName(QString::fromLatin1(n)); };
    const bool ipi = ComIpiDremoca(e);
    // Starts one row short because the loop advances first: the first item is on row 28, and ten
    // items leave the row at 37, the last one written.
    e.linha = kPrimeiraLinhaItensDremoca - 1;
    for (q.First(); !q.Eof(); q.Next()) {
        ++e.linha;
        ++e.contaItens;
        const int l = e.linha;
        e.Imp(l, 5, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#######"), campo("CODIGO_PRODUTO").AsFloat()), 7));
        e.Imp(l, 15, campo("DESCRICAO").AsString().left(40));
        e.Imp(l, 60, TF_Nota_Faturada::RetRec(campo("CODIGO_NCM").AsString(), 8));
        // From here on the conditions hold the two column sets. With IPI the columns close up to
        // the left, which leaves room for the rate at 148 and the value at 154.
        e.Imp(l, ipi ? 70 : 77, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#,###,###.000"), campo("PESO_LIQUIDO").AsFloat()), 12));
        e.Imp(l, ipi ? 86 : 92, campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        e.Imp(l, ipi ? 92 : 97, campo("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
        e.Imp(l, ipi ? 95 : 105, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), campo("QUANTIDADE").AsFloat()), 7));
        e.Imp(l, ipi ? 103 : 121, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(campo("VALOR_UNITARIO").AsFloat()), 10));
        e.Imp(l, ipi ? 127 : 147, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(campo("TOTAL_ITEM").AsFloat()), 10));
        e.Imp(l, ipi ? 142 : 159, FormatFloat(QStringLiteral("##0.00"), campo("ALIQUOTA_ICMS").AsFloat()));
        if (ipi) {
            e.Imp(l, 148, FormatFloat(QStringLiteral("##0.00"), campo("ALIQUOTA_IPI").AsFloat()));
            e.Imp(l, 154, AlinhaDireita(FormatFloat(QStringLiteral("##0.00"), campo("VALOR_IPI").AsFloat()), 8));
        }
    }
}

// Prints subtotal, discount and total over four rows and leaves the row on the last of them;
// without a positive discount nothing is printed or moved. The field is a percentage: 5 on a
// subtotal of 2,000 prints a discount of 100. The total is the invoice's own valor_total, not the
// difference of the two amounts above it.
void DescontoPromocionalDremoca(TEdicaoNotaSaida& e)
{
    const double desconto = e.Valor("DESCONTO_PROMOCIONAL");
    if (desconto <= 0) return;
    // The item count picks the start row: nine or fewer start at 35, ten at 38 (just after the
    // last item on 37), eleven or twelve at 36, and more at 37.
    const int n = e.contaItens;
    // The form's rows; the items have no limit and may run on under the block.
    const int inicio = n == 10 ? e.linha + 1 : n < 10 ? 35 : n <= 12 ? 36 : 37;
    const double subtotal = NumeroCampo(e.m.Q_Item_Nota, QStringLiteral("TOTAL_PRODUTOS"));
    auto valor = [](double v) { return TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(v), 10); };
    e.Imp(inicio, 121, QStringLiteral("SUBTOTAL.........: "));
    e.Imp(inicio, 147, valor(subtotal));
    e.Imp(inicio + 1, 121, QStringLiteral("DESCONTO (") + FormatFloat(QStringLiteral("##0.00"), desconto) + QStringLiteral("%) :"));
    e.Imp(inicio + 1, 147, valor(desconto * subtotal / 100));
    e.Imp(inicio + 2, 147, QStringLiteral("................. "));
    e.Imp(inicio + 3, 121, QStringLiteral("VALOR TOTAL......: "));
    e.Imp(inicio + 3, 147, valor(e.Valor("valor_total")));
    e.linha = inicio + 3;
}

void ObservacoesDremoca(TEdicaoNotaSaida& e, bool comDesconto)
{
    const int n = e.contaItens;
    // The item count picks the row here too. Ten items give 38 (28 + 10), or 41 where the discount
    // block ended; more than twelve give 41, and any other count gives 39.
    if (n == 10)
        e.linha = comDesconto ? e.linha : kPrimeiraLinhaItensDremoca + n;
    else
        e.linha = n > 12 ? 41 : 39;
    // Line breaks are joined first, then at most three slices are printed, so text past three
    // widths is left out. At width 150, 320 characters give rows of 150, 150 and 20. The row moves
    // only for a printed slice, so the next remark follows directly below.
    auto fatias = [&e](const QString& texto, int largura) {
        const QString t = JuntaLinhas(texto);
        for (int i = 0; i < 3; ++i) {
            const QString fatia = t.mid(i * largura, largura);
            if (!fatia.isEmpty()) e.Imp(e.linha++, 9, fatia);
        }
    };
    if (!e.Nulo("OBSERVACOES_CORPO")) fatias(e.Texto("OBSERVACOES_CORPO"), 150);
    e.AbreObservacoes();
    TQuery& q = e.m.Q_Observacao;
    for (q.First(); !q.Eof(); q.Next()) fatias(q.FieldByName(QStringLiteral("observacao")).AsString(), 139);
}

// Opens the queries that later steps read: the weight for the transport block, the freight rate
// and the company's data for the summary. Called after those steps, it would leave them without
// this invoice's values.
void ConsultasCompanheirasDremoca(TEdicaoNotaSaida& e)
{
    e.AbreParametrosEFrete();
    e.AbrePesoNota();
    TQuery& empresa = e.m.Q_PesquisaEmpresa;
    empresa.Close();
    empresa.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(e.Valor("codigo_empresa"));
    empresa.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e.Valor("sequencial_nota_saida"));
    empresa.Open();
    if (!e.Nulo("observacoes")) e.Imp(43, 45, e.Texto("observacoes"));
}

void ImpostosDremoca(TEdicaoNotaSaida& e, const QString& ramo)
{
    const QString zero = QStringLiteral("0,00");
    const bool ipi = ComIpiDremoca(e);
    // When there is a substitution base and the line of business is not SOAP, the invoice's own
    // ICMS base and value both print as 0,00. Otherwise the base prints, and the value only if
    // destaca_icms is 1.
    if (e.Valor("BASE_ICMS_SUBSTITUICAO") > 0 && ramo != QLatin1String("SOAP")) {
        e.Imp(45, 26, zero);
        e.Imp(45, 60, zero);
    } else {
        e.Imp(45, 26, TEdicaoNotaSaida::Valor2(e.Valor("BASE_ICMS")));
        e.Imp(45, 60, e.Valor("destaca_icms") == 1 ? TEdicaoNotaSaida::Valor2(e.Valor("IMPOSTO_ICMS")) : zero);
    }
    e.Imp(45, 85, TEdicaoNotaSaida::Valor2(e.Valor("BASE_ICMS_SUBSTITUICAO")));
    e.Imp(45, ipi ? 116 : 120, TEdicaoNotaSaida::Valor2(e.Valor("IMPOSTO_ICMS_SUBSTITUICAO")));
    e.Imp(45, 148, TEdicaoNotaSaida::Valor2(e.Valor("total_produtos")));
    // Freight shows as an amount only when categoria_serosa is 1, and as 0,00 otherwise. The field
    // next to it is 0,00 on every invoice.
    e.Imp(47, 26, e.Valor("categoria_serosa") == 1 ? TEdicaoNotaSaida::Valor2(e.Valor("frete")) : zero);
    e.Imp(47, 60, zero);
    e.Imp(47, 85, TEdicaoNotaSaida::Valor2(e.Valor("despesas_acessorias")));
    e.Imp(47, ipi ? 116 : 120, TEdicaoNotaSaida::Valor2(e.Valor("VALOR_TOTAL_IPI")));
    e.Imp(47, 148, TEdicaoNotaSaida::Valor2(e.Valor("valor_total")));
}

void TransporteDremoca(TEdicaoNotaSaida& e)
{
    e.Transportadora(TLayoutTransporte{{50, 9}, {50, 94}, {50, 103}, {50, 138}, {52, 9}, {52, 79}, {52, 124}, {52, 138}});
    e.Imp(54, 20, e.Texto("quantidade_volumes"));
    // Trimming serves the test only: a species made of blanks counts as empty and prints DIVERSOS,
    // while any other text is printed untrimmed.
    const QString especie = e.Texto("especie_volumes").trimmed();
    e.Imp(54, 34, especie.isEmpty() ? QStringLiteral("DIVERSOS") : e.Texto("especie_volumes"));
    e.Imp(54, 130, FormatFloat(QStringLiteral("###.000"), e.Valor("peso_bruto")));
    const double pesoNota = NumeroCampo(e.m.Q_PesoNota, QStringLiteral("peso_liquido"));
    e.Imp(54, 152, FormatFloat(QStringLiteral("###.000"), pesoNota > 0 ? pesoNota : e.Valor("peso_liquido")));
}

// From row 57; returns the row after the last one written.
int ResumoDremoca(TEdicaoNotaSaida& e)
{
    TQuery& par = e.m.Q_Parametros;
    const double percentual = NumeroCampo(par, QStringLiteral("PERCENTUAL_BASE"));
    const bool imprimeFrete = NumeroCampo(par, QStringLiteral("imprime_frete_nota")) == 1;
    const bool serosa = e.Valor("categoria_serosa") == 1;
    const double frete = e.Valor("frete");
    const double aliquotaFrete = NumeroCampo(e.m.Q_Frete, QStringLiteral("ALIQUOTA_ICMS"));
    int r = 57;
    // A percentage of 0 prints the table by operation code; above 0 with freight printing on, the
    // transport service text. In any other case nothing is written and row 57 is returned.
    if (percentual == 0) {
        e.Imp(r++, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
        TQuery& q = e.m.Q_Resumo;
        q.Close();
        q.ParamByName(QStringLiteral("Sequencial_nota_saida")).AsFloat(e.Valor("sequencial_nota_saida"));
        q.Open();
        // True when the rows print as queried: either freight is not printed and categoria_serosa
        // is not 1, or categoria_serosa is 1 and CALCULA_ICMS_SOBRE_FRETE is 0. Otherwise the
        // freight share is taken out: with freight 100 at 12%, a base of 1,000 and a tax of 120
        // print as 900 and 108.
        const bool valoresDaLinha = (!imprimeFrete && !serosa) || (e.Valor("CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa);
        const QString fmt = QStringLiteral("#,###,##0.00");
        for (q.First(); !q.Eof(); q.Next(), ++r) {
            double base = q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat();
            double icms = q.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat();
            if (!valoresDaLinha) {
                base -= frete;
                icms -= aliquotaFrete * frete / 100;
            }
            e.Imp(r, 10, AlinhaDireita(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
            e.Imp(r, 19, AlinhaDireita(FormatFloat(fmt, base), 12));
            e.Imp(r, 32, AlinhaEsquerda(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
            e.Imp(r, 57, AlinhaDireita(FormatFloat(fmt, icms), 12));
            e.Imp(r, 74, FormatFloat(QStringLiteral("##0.00"), q.FieldByName(QStringLiteral("Aliquota")).AsFloat()));
        }
        if (imprimeFrete || serosa) {
            const QString f9 = QStringLiteral("##,##0.00");
            e.Imp(r, 10, QStringLiteral("Base Cálculo FRETE:"));
            e.Imp(r, 30, AlinhaDireita(FormatFloat(f9, frete), 9));
            e.Imp(r, 42, QStringLiteral("Valor ICMS Frete:"));
            e.Imp(r, 58, AlinhaDireita(FormatFloat(f9, aliquotaFrete * frete / 100), 9));
            e.Imp(r, 67, QStringLiteral(" Aliq:"));
            e.Imp(r, 74, FormatFloat(QStringLiteral("##0.00"), aliquotaFrete));
            ++r;
        }
    } else if (percentual > 0 && imprimeFrete) {
        const QString fmt = QStringLiteral("#,###,##0.00");
        e.Imp(r++, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        e.Imp(r++, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + AlinhaDireita(FormatFloat(fmt, frete), 12));
        TQuery& emp = e.m.Q_PesquisaEmpresa;
        // Base and withheld tax appear only between different states. With a percentage of 80,
        // freight of 500 and a rate of 12, the base is 400 and the tax 48. The block then ends on
        // row 61 and 62 is returned; within one state 60 is returned.
        if (TextoCampo(emp, QStringLiteral("uf_empresa")) != TextoCampo(emp, QStringLiteral("uf_nota"))) {
            const double base = percentual * frete / 100;
            e.Imp(r++, 10, QStringLiteral("BASE DE CALCULO    R$        ") + AlinhaDireita(FormatFloat(fmt, base), 12));
            e.Imp(r++, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") +
                               AlinhaDireita(FormatFloat(fmt, aliquotaFrete * base / 100), 12));
        }
        const bool fob = TextoCampo(e.m.Q_Nota_Fiscal, QStringLiteral("tipo_frete")) == QLatin1String("F");
        e.Imp(r++, 10, QStringLiteral("RESPONSAVEL PELO ICMS - ") + (fob ? QStringLiteral(" ") : ResponsavelIcmsDremoca()));
    }
    return r;
}

// Writes one row only if the query finds something, and its text limits it to company 6. For the
// others the same row number comes back, so the closing texts leave no gap.
int BaseIcmsEmpresa6Dremoca(TEdicaoNotaSaida& e, int r)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_BaseIcmsEmpresa6"));
    for (const QString& linha : SqlBaseIcmsEmpresa6Dremoca().split(QLatin1Char('\n'))) q.SQL.Add(linha);
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e.Valor("sequencial_nota_saida"));
    q.Open();
    if (q.IsEmpty()) return r;
    e.Imp(r, 10, QStringLiteral("BASE ICMS(R$ ") +
                     FormatFloat(QStringLiteral("##,###,##0.00"), q.FieldByName(QStringLiteral("base_calculo")).AsFloat()) +
                     QLatin1Char(')'));
    return r + 1;
}

void TextosFinaisDremoca(TEdicaoNotaSaida& e, const QString& ramo, int r)
{
    if (ramo == QLatin1String("SOAP")) {
        e.Imp(r++, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
        e.Imp(r++, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
        e.Imp(r++, 10, QStringLiteral("DO RICMS."));
    }
    e.Imp(r++, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    e.Imp(r, 10, QStringLiteral("Pedido No. - ") + e.Texto("Numero_Pedido"));
    e.Imp(r, 33, QStringLiteral(" - ") + e.Texto("sequencial_regiao_venda"));
    e.Imp(r, 38, QStringLiteral(" - ") + e.TextoData("data_pedido"));
    if (e.Valor("Codigo_Empresa") == 60) e.Imp(69, 115, QStringLiteral("Pedido No. - ") + e.Texto("Numero_Pedido"));
    e.NumeroFormulario({68, 107}, expandido);
}

void NotaDremoca(TEdicaoNotaSaida& e)
{
    const QString ramo = RamoAtividadeEmpresa(e.Valor("Codigo_Empresa"));
    CabecalhoDremoca(e);
    ItensDremoca(e);
    // The same test as inside the discount step; the remarks need it to know whether that step
    // moved the row.
    const bool comDesconto = e.Valor("DESCONTO_PROMOCIONAL") > 0;
    DescontoPromocionalDremoca(e);
    ObservacoesDremoca(e, comDesconto);
    ConsultasCompanheirasDremoca(e);
    ImpostosDremoca(e, ramo);
    TransporteDremoca(e);
    int r = ResumoDremoca(e);
    r = BaseIcmsEmpresa6Dremoca(e, r);
    TextosFinaisDremoca(e, ramo, r);
    // Runs after every printing step, so an invoice whose printing throws does not get to its
    // closing update.
    e.AtualizaNotaC();
}

} // namespace

QString ResponsavelIcmsDremoca()
{
    return ModuleSettings::Value(QStringLiteral("impressao/ResponsavelIcmsDremoca"), QString(),
                                 "NORVA_RESPONSAVEL_ICMS_DREMOCA");
}

QString SqlBaseIcmsEmpresa6Dremoca()
{
    // The inner SUM has no GROUP BY, so it gives one row even when no tax line matches, with null
    // sums. The outer condition drops that row, because null > 0 is not true, and drops a zero tax
    // as well. This is what lets the caller use IsEmpty to decide whether to print.
    return QStringLiteral("SELECT base_calculo, imposto_debitado FROM (\n"
                          " SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado\n"
                          "   FROM norva_fis.tributacao_saida t, norva_mat.nota_saida n\n"
                          "  WHERE t.sequencial_nota_saida = n.sequencial_nota_saida\n"
                          "    AND n.sequencial_nota_saida = :sequencial_nota_saida\n"
                          "    AND t.codigo_tipo_imposto   = 1\n"
                          "    AND n.codigo_empresa        = 6\n"
                          ")WHERE imposto_debitado > 0");
}

void ImpressaoNotaSaidaDremoca(TF_Nota_Faturada*& tela)
{
    // Every printed invoice goes through the closing update, a reprint and a preview too
    // (a preview's kept only when it is printed).
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.renumeraReimpressao = true;
    regras.fechamentoEmPreview = true;
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, regras);
    e.ExecutaUmTrabalhoParaTodas([&] { NotaDremoca(e); });
}

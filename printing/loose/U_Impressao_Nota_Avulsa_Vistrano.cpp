// The Vistrano loose-invoice form: 72 lines of 83 columns at six per inch through the
// spooler, to the preview (whose print button is off while it is on). A goods band of 10
// lines from line 25 and a services band of 5 from line 39 with their carried totals;
// the remarks from line 59 (the ICMS discount of a sale to a public body first), the body
// remarks on lines 36 and 37, totals, carrier, volumes and the foot.
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "printing/loose/AvulsaFaixas.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

TLayoutNotaAvulsa LayoutVistrano()
{
    TLayoutNotaAvulsa l;
    l.pagina = {72, 83, Seis, S10cpp, true, true, true};
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.entidadeExterna = true, l.vendaOrgaoPublico = true;
    l.limite = 0;
    return l;
}

TRegrasFaixas FaixasVistrano()
{
    TRegrasFaixas r;
    r.linhaBens = 25, r.linhaServicos = 39;
    r.capacidadeBens = 10, r.capacidadeServicos = 5, r.retencao = 12, r.larguraServico = 27;
    return r;
}

std::vector<std::tuple<int, int, int>> CaixasVistrano()
{
    std::vector<std::tuple<int, int, int>> r;
    for (int linha : {47, 49})
        for (auto c : CaixasLinhaFaixa(linha, {2, 20, 36, 50, 67}, 10)) r.push_back(c);
    r.insert(r.end(), {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10}, {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10}, {56, 2, 2}});
    for (auto c : CaixasLinhaFaixa(56, {15, 33, 44, 57, 71}, 10)) r.push_back(c);
    return r;
}

// The items' sum of "the ICMS they would have carried": each item's base less its ICMS
// reduction and the invoice's discount percentages at its ICMS rate, the IPI part where
// the configuration recovers it and the ISS part of items with ISS.
QString SqlDescontoIcmsVistrano()
{
    const QString desconto =
        QStringLiteral("(SELECT NVL(SUM(PERCENTUAL),0) PERCENTUAL FROM NORVA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) D");
    const QString base = QStringLiteral("I.VALOR_TOTAL - (I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS,0) / 100) - (I.VALOR_TOTAL * D.PERCENTUAL / 100)");
    const QString de = QStringLiteral("   FROM NORVA_MAT.ITEM_NOTA_SERVICO I, NORVA_FIS.SITUACAO_TRIBUTARIA S, ") + desconto;
    const QString onde = QStringLiteral("  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                        "    AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA");
    QStringList s;
    s << QStringLiteral(" SELECT SUM(X.VALOR_ICMS) VALOR_ICMS") << QStringLiteral("   FROM (SELECT ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 VALOR_ICMS")
      << QStringLiteral("           FROM (SELECT ") + base + QStringLiteral(" BASE_CALCULO, I.ICMS ALIQUOTA") << de << onde
      << QStringLiteral(" UNION ALL")
      << QStringLiteral(" SELECT I.VALOR_TOTAL - (I.VALOR_TOTAL * D.PERCENTUAL / 100) BASE_CALCULO, I.IPI ALIQUOTA") << de + QStringLiteral(", NORVA.CONFIG_NORVA C")
      << onde << QStringLiteral("    AND I.VALOR_TOTAL > 0") << QStringLiteral("    AND C.RECUPERA_IPI = 1") << QStringLiteral(" UNION ALL")
      << QStringLiteral(" SELECT ") + base + QStringLiteral(" BASE_CALCULO, I.ISS ALIQUOTA") << de << onde << QStringLiteral("    AND I.ISS > 0")
      << QStringLiteral("                ) V) X");
    return s.join(QLatin1Char('\n'));
}

// The ICMS rules that apply to the invoice's items, as the ICMS remarks join them.
const char* const kJuncaoGrupoIcmsVistrano = "  WHERE ESTADO.UF = CLIENTE.UF\n"
                                             "    AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
                                             "    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
                                             "    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                             "    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
                                             "    AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                             "    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                                             "    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
                                             "    AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
                                             "    AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n";

QString SqlBaseReduzidaVistrano()
{
    return QStringLiteral(" SELECT V.ALIQUOTA,\n"
                          "        'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO, \n"
                          "        SUM(V.BASE_CALCULO) BASE_CALCULO\n"
                          "   FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO\n"
                          "           FROM NORVA_FIS.TRIBUTACAO_SAIDA T, NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_VEN.GRUPO_ICMS GRUPO_ICMS,\n"
                          "                NORVA_MAT.ESTADO ESTADO, NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM_NOTA_SERVICO,\n"
                          "                NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.PRODUTO PRODUTO\n") +
           QLatin1String(kJuncaoGrupoIcmsVistrano) +
           QStringLiteral("    AND T.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0\n"
                          "    AND T.ALIQUOTA > 0\n"
                          "    AND ITEM_GRUPO_ICMS.REDUCAO > 0) V\n"
                          "  GROUP BY ALIQUOTA");
}

QString SqlItensProdutoVistrano()
{
    return QStringLiteral("SELECT DISTINCT N.SEQUENCIAL_NOTA_SAIDA\n"
                          "  FROM NORVA_MAT.NOTA_SAIDA N, NORVA_MAT.ITEM_NOTA_SERVICO I, NORVA_VEN.PRODUTO P, NORVA_FIN.CLIENTE C\n"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
                          "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE");
}

class TEdicaoVistrano : public TEdicaoComp12Faixa {
public:
    TEdicaoVistrano(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
        : TEdicaoComp12Faixa(owner, impressora, layout, FaixasVistrano())
    {
    }

private:
    void Formulario() override
    {
        // The preview cannot print: a previewed invoice is never marked.
        e.marcaSoForaDaPrevia = true;
        e.rd.OpcoesPreview.BotaoImprimir = e.rd.OpcoesPreview.Preview ? Inativo : Ativo;
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto bens = Consulta(SqlItensFaixa(QString(), 'P', true), {{"SEQ_NOTA", seq}});
        auto servicos = Consulta(SqlItensFaixa(QString(), 'S', true), {{"SEQ_NOTA", seq}});
        temServicos_ = !servicos->Eof();
        Cabecalho(false);
        Parcelas();
        Itens(*bens, *servicos);
        Observacoes();
        const QString corpo = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        e.rd.ImpF(36, 2, corpo.mid(0, 95), comp12);
        e.rd.ImpF(37, 2, corpo.mid(95, 95), comp12);
        Totais();
    }

    void Cabecalho(bool seguinte)
    {
        e.rd.Imp(6, 52, QStringLiteral("XX"));
        e.rd.ImpF(6, 70, e.NumeroFormatado(), expandido);
        e.rd.ImpF(11, 2, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e.rd.ImpF(11, 28, TEdicaoNotaAvulsa::CodigoNatureza(e.Texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        e.rd.ImpF(14, 2, e.Texto("NOME_CLIENTE").left(94), comp17);
        e.rd.Imp(14, 53, e.DocumentoCliente());
        e.rd.Imp(14, 73, e.Texto("DATA_EMISSAO"));
        e.rd.ImpF(16, 2, e.Texto("ENDERECO_CLIENTE").left(77), comp17);
        e.rd.ImpF(16, 49, e.Texto("BAIRRO_CLIENTE").left(23), comp17);
        e.rd.Imp(16, 62, e.Texto("CEP_CLIENTE"));
        e.rd.Imp(16, 73, e.Texto("DATA_SAIDA"));
        e.rd.Imp(18, 2, e.Texto("CIDADE_CLIENTE"));
        e.rd.ImpF(18, 38, e.Texto("FONE_CLIENTE"), comp17);
        e.rd.Imp(18, 49, e.Texto("UF_CLIENTE"));
        e.rd.Imp(18, 53, e.InscricaoCliente());
        if (seguinte) e.rd.Imp(18, 74, FormatDateTime(QStringLiteral("hh:nn:ss"), DataServidor()));
    }

    // Three titles a line from line 21, every title of the invoice.
    void Parcelas() { ParcelasPorLinhaFaixa(e, 21, {8, 34, 60}, {19, 45, 71}); }

    void Itens(TQuery& bens, TQuery& servicos)
    {
        TEdicaoComp12Faixa::Itens(bens, servicos, [this](const TQuery& bens, const QString& d, double total) {
            return Bem27Faixa(d, total, TextoCampo(bens, QStringLiteral("CODIGO_PRODUTO")),
                              {{31, TextoCampo(bens, QStringLiteral("CODIGO_NATUREZA_OPERACAO")).left(25)},
                               {36, TextoCampo(bens, QStringLiteral("Codigo_Classificacao")).left(4)},
                               {40, TextoCampo(bens, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))},
                               {44, TextoCampo(bens, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3)},
                               {46, DireitaFaixa(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(bens, QStringLiteral("QUANTIDADE"))), 7)},
                               {55, DireitaFaixa(ValorFaixa(NumeroCampo(bens, QStringLiteral("VALOR_UNITARIO"))), 9)},
                               {65, DireitaFaixa(ValorFaixa(total), 10)},
                               {76, FormatFloat(QStringLiteral("#0"), NumeroCampo(bens, QStringLiteral("ICMS")))}},
                              2, 8, [this](int linha, int coluna, const QString& t) { e.rd.ImpF(linha, coluna, t, comp12); });
        });
    }

    void Observacoes()
    {
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        int linha = 59;
        bool adicionais = true;
        if (e.Valor("VENDA_ORGAO_PUBLICO") != 0) {
            const double icms = NumeroCampo(*Consulta(SqlDescontoIcmsVistrano(), {{"SEQUENCIAL_NOTA_SAIDA", seq}}), QStringLiteral("VALOR_ICMS"));
            if (icms > 0)
                e.rd.ImpF(linha++, 2, QStringLiteral("Valor do ICMS descontado R$ ") + FormatFloat(QStringLiteral("#,###,##0.00"), icms), comp12);
        } else {
            auto reduzida = Consulta(SqlBaseReduzidaVistrano(), {{"SEQUENCIAL_NOTA_SAIDA", seq}});
            for (reduzida->First(); !reduzida->Eof(); reduzida->Next(), ++linha) {
                e.rd.ImpF(linha, 2, TextoCampo(*reduzida, QStringLiteral("OBSERVACAO")), comp17);
                e.rd.ImpF(linha, 29, DireitaFaixa(ValorFaixa(NumeroCampo(*reduzida, QStringLiteral("BASE_CALCULO"))), 10), comp17);
            }
            adicionais = reduzida->IsEmpty() && Consulta(SqlItensProdutoVistrano(), {{"SEQUENCIAL_NOTA_SAIDA", seq}})->IsEmpty();
        }
        if (adicionais && !e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) {
            const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
            for (int i = 0; i < 4 && (i == 0 || t.size() > i * 70); ++i) e.rd.ImpF(linha + i, 2, t.mid(i * 70, 70), comp17);
            linha += t.size() > 210 ? 4 : t.size() > 140 ? 3 : t.size() > 70 ? 2 : 1;
        }
        auto q = Consulta(e.SqlObservacoesIcms(), {{"sequencial_nota", seq}});
        for (q->First(); !q->Eof(); q->Next()) {
            const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
            for (int i = 0; i < 4; ++i)
                if (!t.mid(i * 70, 70).isEmpty()) e.rd.ImpF(linha++, 2, t.mid(i * 70, 70), comp17);
        }
    }

    void Totais()
    {
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto v = [](double x) { return DireitaFaixa(ValorFaixa(x), 10); };
        if (temServicos_) {
            e.rd.Imp(42, 70, v(TotalFaixa(SqlIssFaixa(), "Valor_ISS", seq)));
            e.rd.Imp(44, 70, v(TotalFaixa(SqlTotalServicosFaixa(false), "valor_total_servico", seq)));
        }
        e.rd.Imp(47, 3, v(e.Valor("BASE_ICMS")));
        e.rd.Imp(47, 20, v(e.Valor("IMPOSTO_ICMS")));
        e.rd.Imp(47, 70, v(TotalFaixa(SqlTotalProdutosFaixa(), "valor_total_produto", seq)));
        e.rd.Imp(49, 3, v(e.Valor("FRETE")));
        e.rd.Imp(49, 36, v(e.Valor("DESPESAS_ACESSORIAS")));
        e.rd.Imp(49, 50, v(e.Valor("VALOR_TOTAL_IPI")));
        e.rd.Imp(49, 70, v(e.Valor("VALOR_TOTAL")));
        TransporteFaixa(
            e, {{52, 2}, {52, 50}, {52, 53}, {52, 65}, {54, 2}, {54, 44}, {54, 62}, {54, 66}, {56, 6}, {56, 19}, {56, 33}, comp12});
        e.rd.Imp(56, 56, DireitaFaixa(FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_BRUTO")), 10));
        e.rd.Imp(56, 70, DireitaFaixa(FormatFloat(QStringLiteral("###.00"), e.Valor("PESO_LIQUIDO")), 10));
        e.rd.ImpF(69, 24, e.Texto("NOME_CLIENTE").left(60), comp17);
        e.rd.Imp(69, 57, DireitaFaixa(FormatFloat(QStringLiteral("#0.00"), e.Valor("VALOR_TOTAL")), 10));
        e.rd.ImpF(69, 71, e.NumeroFormatado(), expandido);
    }

    // The page is left (the bands' engine filled the services and carried the totals):
    // its boxes voided, its foot, the next page and the head again.
    void ImprimeServicosNota() override
    {
        if (temServicos_)
            for (int linha : {42, 44})
                if (!faixas.LinhaDeServico(linha)) e.rd.Imp(linha, 70, QStringLiteral("******"));
        AnulaCaixasFaixa(e.rd, faixas, CaixasVistrano());
        e.rd.ImpF(69, 71, e.NumeroFormatado(), expandido);
        e.rd.Novapagina();
        Cabecalho(true);
    }

    bool temServicos_ = false;
};

} // namespace

void ImpressaoNotaAvulsaVistrano(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutVistrano();
    TEdicaoVistrano(owner, impressora, layout).Executa();
}

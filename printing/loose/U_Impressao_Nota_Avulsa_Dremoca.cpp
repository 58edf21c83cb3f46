// The Dremoca loose-invoice form, on the page the caller's component is set to, always
// into the preview, after the loose-invoice screen's print dialog. An unprinted invoice
// takes the company's next form number under the sequence lock (controla_formulario 0).
// The items (descriptions in slices of 53) run over continued forms of 14 lines from row
// 28, 13 once a carried-in line opened one, in one of two column sets by the company's
// IMPRIME_IPI_NOTA; below them the body remarks, totals with the ICMS substitution,
// carrier, the freight-service ICMS block, the ICMS settlement (beside the freight block
// when both print), the additional remarks, company 6's base line and the stub request.
// Nothing is marked or numbered unless the user prints from the preview.
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <tuple>

namespace {

// Prints the selected invoices on continued forms, each from five queries of its own plus a shared
// one for the ICMS base. The frame in EdicaoNotaAvulsa.h drives the run and calls Nota, which
// loads the company's parameters first because the head, the items and the totals all depend on
// them. The items then go through the form-changing engine, which calls back to void the boxes,
// turn the page and repeat the head. Below the items, each block passes on the last row it used,
// so the next one can start under it.
QString SqlCabecalhoDremoca()
{
    // An invoice with a rural property takes address, city, state, CEP and registration from the
    // property and prints no district; otherwise they come from ENTIDADE, where state 'EX' blanks
    // the state, CEP, registration and document. CONFIG_NORVA is joined to nothing, so it has to
    // hold exactly one row: with two, each invoice would come back twice.
    QStringList s;
    s << QStringLiteral("SELECT /*PRG# 4453*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,")
      << QStringLiteral("       NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,")
      << QStringLiteral("       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA,")
      << QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,")
      << QStringLiteral("       NOTA_SAIDA.FRETE, NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,")
      << QStringLiteral("       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_ROMANEIO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.PLACA_VEICULO,")
      << QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,")
      << QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.TIPO_PESSOA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,")
      << QStringLiteral("              PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, NULL) BAIRRO_CLIENTE,")
      << QStringLiteral("       CASE WHEN CONFIG_NORVA.CALCULO_FATURAMENTO = 'METODO_C' THEN")
      << QStringLiteral("              DECODE(ENTIDADE.UF, 'EX', NULL,")
      << QStringLiteral("                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', ''))")
      << QStringLiteral("            ELSE DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) END CGC_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO),")
      << QStringLiteral("              PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_CLIENTE,")
      << QStringLiteral("       CLIENTE.E_MAIL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,")
      << QStringLiteral("       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
      << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,")
      << QStringLiteral("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.CIDADE, C.DESCRICAO) CIDADE_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP),")
      << QStringLiteral("              PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF), C.UF) UF_CLIENTE,")
      << QStringLiteral("       CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,")
      << QStringLiteral("       CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,")
      << QStringLiteral("       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)")
      << QStringLiteral("         RAZAO_SOCIAL_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
      << QStringLiteral("       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
      << TTrabalhoEdicao::ColunasNaturezaIcms()
      << QStringLiteral("       NORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,")
      << QStringLiteral("       NORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,")
      << QStringLiteral("       DECODE(NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,")
      << QStringLiteral("              NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
      << QStringLiteral("       NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, NORVA.CONFIG_NORVA CONFIG_NORVA, NORVA_VEN.ENTIDADE ENTIDADE,")
      << QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE, NORVA_PEC.PROPRIEDADE_RURAL PROPRIEDADE_RURAL, NORVA_FIN.CEP CEP,")
      << QStringLiteral("       NORVA_FIN.CIDADE C")
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE(+)")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL")
      << QStringLiteral("   AND CEP.CEP(+) = PROPRIEDADE_RURAL.CEP")
      << QStringLiteral("   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE")
      << QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)")
      << QStringLiteral("AND NOTA_SAIDA.ORIGEM = 'M'");
    // The newline is also the separator: several conditions start with AND and no leading space,
    // so joining with an empty string would run them into the text before.
    return s.join(QLatin1Char('\n'));
}

// IMPRIME_TIPO_NOTA of 1 or 3 prints the "XX" in the head; IMPRIME_IPI_NOTA of 1 picks the column
// set with IPI for the items and moves one column of the totals.
QString SqlParametrosDremoca()
{
    return QStringLiteral("SELECT /*PRG# 4453*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM NORVA_VEN.PARAMETROS\n"
                          " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A row with unit '0' gets quantity and unit value zero but keeps its VALOR_TOTAL, so it still
// adds to the total carried between forms. TO_CHAR with seven nines returns '#' signs for a code
// of more than seven digits.
QString SqlItensDremoca()
{
    return QStringLiteral("SELECT /*PRG# 4453*/ TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, DESCRICAO,\n"
                          "       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,\n"
                          "       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,VALOR_UNITARIO) VALOR_UNITARIO, VALOR_TOTAL,\n"
                          "       INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR\n"
                          "  FROM NORVA_MAT.ITEM_NOTA_SERVICO\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                          " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

QString SqlFreteDremoca()
{
    return QStringLiteral("select /*PRG# 4453*/ percentual_base, imprime_frete_nota from norva_ven.parametros\n"
                          " where codigo_empresa = :codigo_empresa");
}

// DISTINCT works on the truncated operation code and the first 20 characters of the remark, so
// settlement rows that differ only beyond those print once. Without an ORDER BY, the order of the
// rows is left to the database.
QString SqlApuracaoDremoca()
{
    return QStringLiteral("SELECT /*PRG# 4453*/ DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,\n"
                          "       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES,1,20) OBSERVACAO\n"
                          "  FROM NORVA_FIS.TRIBUTACAO_SAIDA\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "AND CODIGO_TIPO_IMPOSTO = 1\n"
                          "AND CODIGO_TIPO_TRIBUTACAO = 1");
}

// Pads on the left up to n characters and returns a longer text whole, so a wide value runs on to
// the right instead of losing digits: "12.500" for n = 12 gets six spaces in front.
QString CompletaEspacosDremoca(const QString& t, int n) { return t.size() >= n ? t : QString(n - t.size(), QLatin1Char(' ')) + t; }

// The description in slices of 53, at most four.
QStringList FatiasDremoca(const QString& descricao) { return FatiasDescricaoItem(descricao, 53, 4); }

class TEdicaoDremoca {
public:
    // Both callbacks capture `this`, so the object has to stay where it was built; a copy's engine
    // would still print through the first object. The font the engine passes is ignored, and so
    // are the two numbers of a form change, because TrocaFolha does the same on every form.
    TEdicaoDremoca(TComponent* owner, TRDprint* impressora)
        : e(owner, impressora, Layout()), folhas(Regras(), [this](int linha, int coluna, const QString& texto, TFonte) {
              e.rd.Imp(linha, coluna, texto);
          }, [this](int, int) { TrocaFolha(); })
    {
        e.numeracao = TEdicaoNotaAvulsa::TNumeracao::sequencia;
        e.etiquetaProxima = QStringLiteral("/*PRG# 4453*/");
        // The names Nota's steps ask `e` for, such as CGC_CLIENTE or VALOR_TOTAL_IPI, are aliases
        // given in this query; renaming one there means changing it in those steps too.
        e.cabecalhoProprio = [] { return TTrabalhoEdicao::NovaConsulta(SqlCabecalhoDremoca()); };
    }

    void Executa()
    {
        e.Executa([this] { Nota(); });
    }

    // Sets little beyond the page, because the methods below give their rows and columns
    // themselves.
    static const TLayoutNotaAvulsa& Layout()
    {
        static const TLayoutNotaAvulsa l = [] {
            TLayoutNotaAvulsa r;
            r.pagina.geometriaDoComponente = true;
            r.pagina.setup = false;
            r.pagina.preview = true;
            r.limite = 0;
            return r;
        }();
        return l;
    }

    static TRegrasFolhas Regras()
    {
        TRegrasFolhas r;
        r.capacidade = 14;
        // The row above the first item line: counting from 27, the first line prints on 28 and the
        // fourteenth on 41, the row Observacoes has to clear.
        r.linhaInicial = 27;
        r.linhaInicialSeguinte = 26;
        r.reducaoTransporte = 1;
        TransportePontilhado(r, 28, 10);
        // Counted at a continued form's capacity from every line the items print, so the
        // forms never run out before the lines.
        r.trocaPorRestantes = true;
        // These two follow from the settings above: 14 is the capacity, and 13 is that capacity
        // less the one line the carried-in total takes. Changing `capacidade` or
        // `reducaoTransporte` means changing them as well, or the forms counted would no longer
        // match the lines printed.
        r.trocaComMaisDe = 14;
        r.linhasPorFolhaContada = 13;
        return r;
    }

private:
    // Needs parametros_ loaded, so it may be called only once Nota has read the company's row. Any
    // value other than 1 gives the columns without IPI.
    bool ComIpi() const { return NumeroCampo(*parametros_, QStringLiteral("IMPRIME_IPI_NOTA")) == 1; }
    // Zero-filled to six digits, 1234 as 001234; the head and the foot of each form use this same
    // text.
    QString Numero() const { return FormatFloat(QStringLiteral("000000"), e.Numero()); }

    void Nota()
    {
        // Read for each invoice, since the company is the invoice's own, and before Cabecalho,
        // which already tests one of the flags.
        parametros_ = Consulta(SqlParametrosDremoca(), {{"CODIGO_EMPRESA", e.Valor("CODIGO_EMPRESA")}});
        Cabecalho();
        Corpo();
        Observacoes();
        Totais();
        // The two blocks share row 57 on, so the settlement must know whether the freight block
        // printed before it can choose its column.
        const int fimFrete = Frete();
        const int fimApuracao = Apuracao(fimFrete > 0);
        // Row 61 is the earliest start. A freight block ends on 61 and pushes the remarks to 62; a
        // settlement of two rows at column 10 ends on 59 and leaves them on 61, while one of five
        // rows ends on 62 and pushes them to 63.
        int linha = Adicionais(std::max({61, fimFrete + 1, fimApuracao + 1}));
        auto base = Consulta(SqlBaseIcmsEmpresa6Dremoca(), {{"sequencial_nota_saida", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        // The query alone decides whether the line prints. `linha` is the last row of the remarks,
        // or their unused start row when there are none, so the next line goes one below in either
        // case.
        if (!base->Eof())
            e.rd.Imp(++linha, 10, QStringLiteral("BASE ICMS(R$ ") +
                                      FormatFloat(QStringLiteral("##,###,##0.00"), NumeroCampo(*base, QStringLiteral("base_calculo"))) +
                                      QLatin1Char(')'));
        e.rd.Imp(++linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        // Closes the last form; on the forms before it TrocaFolha has already printed the number
        // at this place.
        e.rd.ImpF(68, 107, Numero(), expandido);
        if (e.Valor("CODIGO_EMPRESA") == 60) e.rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + e.Texto("SEQUENCIAL_PEDIDO"));
    }

    // Runs once from Nota and again from TrocaFolha for each continued form, so it may only print
    // from data already loaded and must not move any counter.
    void Cabecalho()
    {
        const double tipoNota = NumeroCampo(*parametros_, QStringLiteral("IMPRIME_TIPO_NOTA"));
        if (tipoNota == 1 || tipoNota == 3) e.rd.Imp(8, 105, QStringLiteral("XX"));
        e.rd.ImpF(7, 148, Numero(), expandido);
        // The cut at 40 characters keeps the description clear of the operation code at column 48.
        e.rd.ImpF(14, 5, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e.rd.Imp(14, 48, e.Texto("CODIGO_NATUREZA_OPERACAO"));
        e.rd.Imp(17, 5, e.Texto("NOME_CLIENTE"));
        e.rd.Imp(17, 115, TEdicaoNotaDevolucao::MascaraDocumento(e.Texto("CGC_CLIENTE"), e.Texto("TIPO_PESSOA")));
        e.rd.Imp(17, 150, e.Texto("DATA_EMISSAO"));
        e.rd.Imp(19, 5, e.Texto("ENDERECO_CLIENTE"));
        e.rd.Imp(19, 85, e.Texto("BAIRRO_CLIENTE"));
        e.rd.Imp(19, 128, e.Texto("CEP_CLIENTE"));
        e.rd.Imp(19, 150, e.Texto("DATA_SAIDA"));
        e.rd.Imp(21, 5, e.Texto("CIDADE_CLIENTE"));
        e.rd.Imp(21, 70, e.Texto("FONE_CLIENTE"));
        e.rd.Imp(21, 98, e.Texto("UF_CLIENTE"));
        // A natural person ('F') without a rural property has no registration to show. With a
        // property, the query has put the producer's registration in INSCRICAO_CLIENTE, and that
        // prints instead.
        const bool isento = e.Texto("TIPO_PESSOA") == QLatin1String("F") && e.Cabecalho().FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).IsNull();
        e.rd.Imp(21, 120, isento ? QStringLiteral("ISENTO") : e.Texto("INSCRICAO_CLIENTE"));
    }

    // Prints the values of one item on row r, without the description, which Corpo places itself.
    // Each pair of columns is the position with IPI, then without it; the set without IPI spreads
    // over the room the two IPI columns leave.
    void Item(const TQuery& q, int r)
    {
        const bool ipi = ComIpi();
        auto num = [&q](const char* campo) { return NumeroCampo(q, QString::fromLatin1(campo)); };
        e.rd.Imp(r, 5, CompletaEspacosDremoca(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
        e.rd.Imp(r, ipi ? 70 : 77, CompletaEspacosDremoca(FormatFloat(QStringLiteral("#,###,###.000"), num("PESO")), 12));
        e.rd.Imp(r, ipi ? 86 : 92, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        // With IPI the unit has columns 92 to 94 and the quantity starts on 95, so a fourth letter
        // would be overprinted.
        e.rd.Imp(r, ipi ? 92 : 97, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        e.rd.Imp(r, ipi ? 95 : 105, CompletaEspacosDremoca(FormatFloat(QStringLiteral("00#.###"), num("QUANTIDADE")), 7));
        e.rd.Imp(r, ipi ? 103 : 121, CompletaEspacosDremoca(FormatFloat(QStringLiteral("###,###,##0.00"), num("VALOR_UNITARIO")), 10));
        e.rd.Imp(r, ipi ? 127 : 147, CompletaEspacosDremoca(FormatFloat(QStringLiteral("###,###,##0.00"), num("VALOR_TOTAL")), 10));
        e.rd.Imp(r, ipi ? 142 : 159, FormatFloat(QStringLiteral("##0.00"), num("ICMS")));
        // Past this point there are only the IPI rate and value, which have no column in the other
        // set.
        if (!ipi) return;
        e.rd.Imp(r, 148, FormatFloat(QStringLiteral("##0.00"), num("IPI")));
        e.rd.Imp(r, 154, AlinhaDireita(FormatFloat(QStringLiteral("##0.00"), num("IPI_VALOR")), 8));
    }

    void Corpo()
    {
        auto q = TTrabalhoEdicao::NovaConsulta(SqlItensDremoca());
        q->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        int linhas = 0;
        // A first pass only counts the slices, because the engine needs the total before the first
        // line to plan its forms. Both passes must slice the same way, or the count would not
        // match the lines printed.
        for (q->First(); !q->Eof(); q->Next()) linhas += static_cast<int>(FatiasDremoca(TextoCampo(*q, QStringLiteral("DESCRICAO"))).size());
        folhas.Inicia(linhas);
        for (q->First(); !q->Eof(); q->Next()) {
            const QStringList fatias = FatiasDremoca(TextoCampo(*q, QStringLiteral("DESCRICAO")));
            for (int i = 0; i < fatias.size(); ++i) {
                // May leave the form through TrocaFolha, so `folhas.linha` has to be read after
                // this call; a row taken before it could belong to the old form.
                folhas.AntesDaLinha();
                if (i == 0) Item(*q, folhas.linha);
                e.rd.Imp(folhas.linha, 15, fatias[i]);
                // The item's value goes with its first slice only, so the carried total counts it
                // once: an item of 100.00 in three slices adds 100, 0 and 0. If the form changes
                // inside the description, the total carried over already holds the whole value,
                // which was printed on the form being left.
                folhas.DepoisDaLinha(i == 0 ? NumeroCampo(*q, QStringLiteral("VALOR_TOTAL")) : 0);
            }
        }
        // A form changed after the last line still opens with the carried-in line.
        if (folhas.Folha() > 1 && folhas.LinhasNaFolha() == 0 && linhas > 0) folhas.AntesDaLinha();
        // Kept for Observacoes, which must run after the items.
        ultimaLinhaCorpo_ = folhas.linha;
    }

    // The body remarks on row 41, one row lower when the items' fourteenth line took it.
    void Observacoes()
    {
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        // With the last item line on 36 the remarks stay on 41; with it on 41 they go to 42. Their
        // second row is then 43 at the lowest, still above the totals on 45.
        const int linha = std::max(41, ultimaLinhaCorpo_ + 1);
        if (t.size() <= 120) {
            e.rd.Imp(linha, 9, t);
            return;
        }
        // A longer text is split at 150, not at 120: 200 characters print as 150 and 50. The
        // second row takes up to 300, so anything after character 450 is dropped.
        e.rd.Imp(linha, 9, t.left(150));
        e.rd.Imp(linha + 1, 9, t.mid(150, 300));
    }

    // Runs after the items, so the amounts fall on the invoice's last form; on the forms left
    // earlier these boxes hold asterisks.
    void Totais()
    {
        auto v = [this](const char* campo) { return FormatFloat(QStringLiteral("###,###,##0.00"), e.Valor(campo)); };
        // With a substitution base, the invoice's own ICMS base and tax print as zero and only the
        // substitution boxes carry amounts. A company whose activity is "SOAP" keeps both pairs.
        const bool substituicao = e.Valor("BASE_ICMS_SUBSTITUICAO") > 0 && RamoAtividadeEmpresa(e.Valor("CODIGO_EMPRESA")) != QLatin1String("SOAP");
        const int colunaIpi = ComIpi() ? 116 : 120;
        e.rd.Imp(45, 26, substituicao ? QStringLiteral("0,00") : v("BASE_ICMS"));
        e.rd.Imp(45, 60, substituicao ? QStringLiteral("0,00") : v("IMPOSTO_ICMS"));
        e.rd.Imp(45, 85, v("BASE_ICMS_SUBSTITUICAO"));
        e.rd.Imp(45, colunaIpi, v("IMPOSTO_ICMS_SUBSTITUICAO"));
        e.rd.Imp(45, 148, v("TOTAL_PRODUTOS"));
        e.rd.Imp(47, 26, v("FRETE"));
        e.rd.Imp(47, 60, QStringLiteral("0,00"));
        e.rd.Imp(47, 85, v("DESPESAS_ACESSORIAS"));
        e.rd.Imp(47, colunaIpi, v("VALOR_TOTAL_IPI"));
        e.rd.Imp(47, 148, v("VALOR_TOTAL"));
        e.rd.Imp(50, 9, e.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        e.rd.Imp(50, 94, e.Texto("TIPO_FRETE"));
        e.rd.ImpF(50, 103, e.Texto("PLACA_VEICULO"), comp12);
        e.rd.Imp(50, 138, e.Texto("CGC_TRANSPORTADORA"));
        e.rd.Imp(52, 9, e.Texto("ENDERECO_TRANSPORTADORA"));
        e.rd.Imp(52, 79, e.Texto("CIDADE_TRANSPORTADORA"));
        e.rd.Imp(52, 122, e.Texto("UF_TRANSPORTADORA"));
        e.rd.Imp(52, 138, e.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        e.rd.Imp(54, 20, e.Texto("QUANTIDADE_VOLUMES"));
        e.rd.Imp(54, 34, e.Texto("ESPECIE_VOLUMES"));
        e.rd.Imp(54, 130, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_BRUTO")));
        e.rd.Imp(54, 152, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_LIQUIDO")));
    }

    // The freight service's ICMS on rows 57 to 61 when the company asks for it: the last
    // row written (0: none).
    int Frete()
    {
        auto q = Consulta(SqlFreteDremoca(), {{"codigo_empresa", e.Valor("CODIGO_EMPRESA")}});
        const double percentual = NumeroCampo(*q, QStringLiteral("percentual_base"));
        // Both conditions must hold. The 0 tells Nota that column 10 is free for the settlement
        // and that nothing here pushes the remarks down.
        if (!(percentual > 0 && NumeroCampo(*q, QStringLiteral("imprime_frete_nota")) == 1)) return 0;
        // A freight of 1,000 with percentual_base 80 gives a base of 800; at a freight rate of 12
        // the tax withheld is 96.
        const double frete = e.Valor("FRETE"), base = frete * percentual / 100;
        auto v = [](double x) { return AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), x), 12); };
        e.rd.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        e.rd.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + v(frete));
        e.rd.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + v(base));
        e.rd.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + v(base * e.Valor("ALIQUOTA_FRETE") / 100));
        e.rd.Imp(61, 10, QStringLiteral("RESPONSAVEL PELO ICMS - ") + ResponsavelIcmsDremoca());
        return 61;
    }

    // The ICMS settlement from row 57: at column 10, or beside the freight block when that
    // took the column. The last row written when at column 10 (0: none there).
    int Apuracao(bool aoLadoDoFrete)
    {
        // Moves the whole table from column 10 to column 90, clear of the freight block and of the
        // additional remarks, whose slices end at column 80.
        const int d = aoLadoDoFrete ? 80 : 0;
        // The heading prints even when the invoice has no settlement rows; the last row used is
        // then 57.
        e.rd.Imp(57, 10 + d, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
        int linha = 57;
        auto q = Consulta(SqlApuracaoDremoca(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) {
            ++linha;
            e.rd.Imp(linha, 10 + d, AlinhaDireita(TextoCampo(*q, QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
            e.rd.Imp(linha, 19 + d, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("BASE_CALCULO"))), 12));
            e.rd.Imp(linha, 32 + d, AlinhaEsquerda(TextoCampo(*q, QStringLiteral("OBSERVACAO")), 22));
            e.rd.Imp(linha, 57 + d, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), NumeroCampo(*q, QStringLiteral("IMPOSTO_DEBITADO"))), 12));
            e.rd.Imp(linha, 74 + d, FormatFloat(QStringLiteral("##0.00"), NumeroCampo(*q, QStringLiteral("ALIQUOTA"))));
        }
        // Beside the freight block the table takes nothing from the left half, so it reports 0 and
        // the remarks may start on a row it also uses.
        return aoLadoDoFrete ? 0 : linha;
    }

    // The additional remarks from `linha` (row 61 unless the blocks above reach it), in
    // slices of 80: the last row they take.
    int Adicionais(int linha)
    {
        // Hands back the start row unwritten, so row 61 stays empty and the next line goes on 62
        // when nothing above reaches further.
        if (e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return linha;
        const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
        e.rd.Imp(linha, 1, t.left(80));
        // One more row for each further slice that has text: 200 characters starting on row 61
        // take 80, 80 and 40 and end on 63. Four slices is the limit, so text after character 320
        // does not print.
        for (int inicio : {80, 160, 240})
            if (t.size() > inicio) e.rd.Imp(++linha, 1, t.mid(inicio, 80));
        return linha;
    }

    // Called by the engine in the middle of the items. The asterisks and the foot number must come
    // before Novapagina because they belong to the form being left; the head comes after it, on
    // the new one.
    void TrocaFolha()
    {
        // Row, column and number of asterisks for the boxes Totais fills on the last form: {50, 9,
        // 16} covers the carrier's name. A box added to or moved in Totais needs its entry here.
        static const std::tuple<int, int, int> anuladas[] = {
            {45, 26, 6}, {45, 60, 6},  {45, 90, 6},  {45, 120, 6}, {45, 148, 6}, {47, 26, 6},  {47, 60, 6},  {47, 90, 6},
            {47, 120, 6}, {47, 148, 6}, {50, 9, 16},  {50, 94, 2},  {50, 103, 8}, {50, 138, 8}, {52, 9, 16},  {52, 79, 16},
            {52, 122, 3}, {52, 138, 9}, {54, 20, 3},  {54, 34, 5},  {54, 130, 7}, {54, 152, 7}};
        for (const auto& [linha, coluna, n] : anuladas) e.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
        e.rd.ImpF(68, 107, Numero(), expandido);
        e.rd.Novapagina();
        Cabecalho();
    }

    // Declared before `folhas` so that it is destroyed after it: the engine's callbacks print
    // through `e`.
    TEdicaoNotaAvulsa e;
    TFolhasContinuadas folhas;
    // Null until the first Nota and replaced by each one; Cabecalho and ComIpi read it without a
    // check.
    std::unique_ptr<TQuery> parametros_;
    int ultimaLinhaCorpo_ = 0;
};

} // namespace

void ImpressaoNotaAvulsaDremoca(TComponent* owner, TRDprint* impressora)
{
    ExecutaAposDialogo<TEdicaoDremoca>(owner, impressora);
}

QStringList SqlNotaAvulsaDremoca()
{
    // A plain list carries no names, so the order has to stay the one the header gives.
    return {SqlCabecalhoDremoca(), SqlParametrosDremoca(), SqlItensDremoca(), SqlFreteDremoca(), SqlApuracaoDremoca(), SqlBaseIcmsEmpresa6Dremoca()};
}

// The Rudelva loose-invoice forms, the first layout and the newer one with each item's
// IPI: 68 lines of 80 columns in compressed pitch, one form per invoice with as many
// continued forms as its lines need (14 on the first, 13 once a carried-in line stands on
// one), the forms counted from its rows before it prints. A form that is left ends with "A TRANSPORTAR", its totals and carrier voided with
// asterisks; the next begins with "DE TRANSPORTE". The customer block shows the rural
// property chosen on the loose-invoice screen, its values bound to the head query.
//
// Under controla_formulario 0 an invoice not yet printed takes the company's next number
// under the sequence's lock and is marked with it before its form; number, mark, titles and
// sequence are committed then, ending the lock. Otherwise every invoice
// prints its own number and nothing is written.
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "printing/loose/AvulsaSequencia.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

// What the two layouts print differently: the item columns.
struct TLayoutRudelva {
    // Start columns of the item fields. larguraAliquota and semAliquota are not columns: they go
    // to PercentualRudelva with the ICMS rate.
    int situacao, unidade, quantidade, unitario, total, aliquota, larguraAliquota;
    QString semAliquota;
    // valorIpi also decides whether the line query selects the IPI columns. A layout that sets
    // aliquotaIpi must set valorIpi too, or ImprimeItem would ask for ALIQUOTA_IPI, which the
    // query does not have.
    int aliquotaIpi = 0, valorIpi = 0; // 0: the layout has no IPI columns
};

// Both constants are filled by position, so a field added in the middle of the struct shifts the
// numbers after it.
const TLayoutRudelva kRudelva{89, 93, 95, 105, 120, 133, 5, QStringLiteral("###%"), 0, 0};
// Each column stands further left than in the first layout, which leaves room for the two IPI
// columns at 127 and 129.
const TLayoutRudelva kRudelvaNovo{80, 88, 88, 96, 111, 123, 3, QStringLiteral("##%"), 127, 129};

// Carries the page and the limit alone. The positions of items, totals and carrier are written out
// in TAvulsaRudelva, which also counts the lines of a form itself.
TLayoutNotaAvulsa PaginaRudelva()
{
    TLayoutNotaAvulsa l;
    l.pagina = TPaginaEdicao{68, 80, Oito, S17cpp, false, false};
    l.pagina.selecaoAntes = true; // the property and the invoices read before the job opens
    l.limite = 0;
    return l;
}

// Parameter of the head query, then the column of the property query that fills it. The names must
// match the property branch of SqlCabecalhoAvulsaRudelva. P_CNPJ is not in the list because it is
// bound under a condition of its own.
const char* const kParametrosPropriedade[][2] = {{"P_ENDERECO", "endereco"}, {"P_BAIRRO", "bairro"}, {"P_INSCRICAO", "inscricao_produtor"},
                                                 {"P_CIDADE", "cidade"},     {"P_CEP", "cep"},       {"P_UF", "uf"}};

} // namespace

// Reads the chosen property; no row means none was chosen and the customer's own address is used.
// A null district, city or state comes back as a dot, and the producer's registration stands in
// when the state one is null.
QString SqlPropriedadeAvulsaRudelva()
{
    return QStringLiteral("select p.endereco, nvl(p.bairro,'.') bairro, NVL(p.inscricao_estadual,p.inscricao_produtor) inscricao_produtor, \n"
                          "       nvl(p.cidade,'.') cidade, p.cep, nvl(p.uf,'.') uf, p.cnpj \n"
                          "  from norva_coop.propriedade_rural p\n"
                          " where p.id_propriedade_rural  = :propriedade");
}

// The head query; the property's values, when one was chosen, come as bound parameters
// (P_ENDERECO ... P_UF, and P_CNPJ when it has a CNPJ), never written into the text.
QString SqlCabecalhoAvulsaRudelva(bool propriedade, bool cnpjPropriedade)
{
    // The two flags decide which parameters the text contains, so the caller must bind exactly
    // those. The list of invoices is read from CLAUSULA_IN under key 0 and has to be filled before
    // the query opens.
    QStringList s;
    // The carrier and the customer type are outer joins, so an invoice without them still comes
    // back; one without a category does not. For TIPO_FRETE a 'C' gives 1 and any other value,
    // null included, gives 2. The text from ColunasTransportadora stands between two column lists
    // and has to end with a comma.
    s << QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,")
      << QStringLiteral("       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,")
      << QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,")
      << QStringLiteral("       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,")
      << QStringLiteral("       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,")
      << QStringLiteral("       NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,")
      << QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,");
    // Both branches give the same aliases, so the code that prints the customer block need not
    // know whether a property was chosen.
    if (propriedade)
        s << QStringLiteral("       :P_ENDERECO ENDERECO_CLIENTE, :P_BAIRRO BAIRRO_CLIENTE, :P_INSCRICAO INSCRICAO_ESTADUAL_CLIENTE,")
          << QStringLiteral("       :P_CIDADE CIDADE_CLIENTE, :P_CEP CEP_CLIENTE, :P_UF UF_CLIENTE,");
    else
        s << QStringLiteral("       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,")
          << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,")
          << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,");
    // Separate from the address: a property without a CNPJ gives its address while the customer's
    // CNPJ stays. For a customer whose UF is 'EX' the field is empty in both cases.
    s << (cnpjPropriedade ? QStringLiteral("       DECODE(CLIENTE.UF,'EX','',:P_CNPJ) CGC_CLIENTE, ")
                          : QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE, "))
      << QStringLiteral("       CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
      << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,")
      << QStringLiteral("       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,")
      << QStringLiteral("       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,")
      << QStringLiteral("       CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,")
      << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE,")
      << QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, '', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,")
      << TTrabalhoEdicao::ColunasTransportadora()
      << QStringLiteral("       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
      << QStringLiteral("       NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,")
      << QStringLiteral("       NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,")
      << QStringLiteral("       NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,")
      << QStringLiteral("       NORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,")
      << QStringLiteral("       NORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
      << QStringLiteral("       NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE")
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)");
    // The line break between pieces keeps the last word of one from running into the first of the
    // next.
    return s.join(QLatin1Char('\n'));
}

// The invoice's items, then the distinct remarks of the ICMS rules that apply to them.
QString SqlLinhasAvulsaRudelva(bool ipi)
{
    // Both halves of the UNION ALL must have the same columns in the same order, so ipi adds two
    // to each. The remark half gives 0 as the item id, and Item relies on that to tell the two
    // kinds apart. DISTINCT lets a remark shared by three items appear once. In Oracle, DESTINO ||
    // NULL is DESTINO as text, which makes the comparison one of characters.
    return QStringLiteral("SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
                          "       I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,\n") +
           (ipi ? QStringLiteral("       I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,\n") : QString()) +
           QStringLiteral("       I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO\n"
                          "  FROM NORVA_MAT.ITEM_NOTA_SERVICO I\n"
                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
                          "UNION ALL\n"
                          "SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0,") +
           (ipi ? QStringLiteral(" 0, 0,") : QString()) +
           QStringLiteral(" 0, NULL\n"
                          "  FROM NORVA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, NORVA_VEN.GRUPO_ICMS GRUPO_ICMS, NORVA_MAT.ESTADO ESTADO,\n"
                          "       NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM_NOTA_SERVICO,\n"
                          "       NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.PRODUTO PRODUTO\n"
                          " WHERE ESTADO.UF = CLIENTE.UF\n"
                          "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
                          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
                          "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
                          "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
                          "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
                          "   AND ITEM_GRUPO_ICMS.DESTINO || NULL             = ESTADO.CODIGO_REGIAO_UF\n"
                          "   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n"
                          "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL");
}

// The order matters: LinhaTitulo prints the first row alone, so that row has to be the earliest
// due date.
QString SqlTitulosAvulsaRudelva()
{
    return QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, R.SEQUENCIAL_NOTA_SAIDA\n"
                          "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T\n"
                          " WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          "   AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          " ORDER BY T.DATA_VENCIMENTO  ");
}

namespace {


// The zeros of the mask keep one digit before the decimal separator and two after it, so an amount
// of zero still prints as a number.
QString Valor2Rudelva(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// One invoice on its forms.
class TAvulsaRudelva {
public:
    // Keeps references, so the edition and the layout must outlive the object. The counters start
    // from their initial values and Imprime never resets them, so each invoice needs an object of
    // its own.
    TAvulsaRudelva(TEdicaoNotaAvulsa& e, const TLayoutRudelva& c) : e_(e), c_(c) {}

    // Goes through the lines twice, first to count and then to print, because QuebraPaginaNota
    // needs the total and the number of forms before the first line. The footer with the real
    // totals comes once, after the last line.
    void Imprime()
    {
        auto linhas = TTrabalhoEdicao::NovaConsulta(SqlLinhasAvulsaRudelva(c_.valorIpi > 0));
        linhas->ParamByName(QStringLiteral("sequencial_nota")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        linhas->Open();
        TQuery& q = *linhas;
        // The invoice's line count before anything prints: a row each, two for a remark of
        // more than 55 characters; the description slices count as they print. The forms
        // left are that count over 14.
        for (q.First(); !q.Eof(); q.Next()) totalLinhas_ += TextoCampo(q, QStringLiteral("OBSERVACAO")).size() > 55 ? 2 : 1;
        // Rounds up: 14 lines give 27 / 14 = 1, 15 lines give 28 / 14 = 2, and an invoice without
        // lines gives 0.
        folhasRestantes_ = (totalLinhas_ + 13) / 14;
        Cabecalho(false);
        LinhaTitulo();
        // First item row of the form. Fourteen lines of one row each fill rows 19 to 32 and leave
        // linha_ at 33.
        linha_ = 19;
        for (q.First(); !q.Eof(); q.Next()) {
            const QStringList pedacos = Pedacos(q);
            ++naFolha_;
            if (Item(q)) {
                ImprimeItem(q, linha_);
                // Added before the further description slices, so a form change among them already
                // carries the whole value of this item.
                transportado_ += NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"));
                // value(0) gives an empty text when the description produced no slices, where an
                // index would fail.
                e_.rd.Imp(linha_, 33, pedacos.value(0));
                for (int i = 1; i < pedacos.size(); ++i) {
                    // The three counters move together. The first pass counted one line for the
                    // whole item, so each further slice is added to the total here.
                    ++linha_, ++naFolha_, ++totalLinhas_;
                    // Runs before the slice prints: a slice that would be the fourteenth line of
                    // the form opens the next one instead, below the carried-in line.
                    QuebraPaginaNota();
                    e_.rd.Imp(linha_, 33, pedacos[i]);
                }
                ++linha_;
            } else {
                ++linha_; // the row the remark counts stays blank above it
                for (const QString& p : pedacos) {
                    ++naFolha_;
                    QuebraPaginaNota();
                    e_.rd.ImpF(linha_, 24, p, comp17);
                    ++linha_;
                }
            }
            // linha_ already points to the next free row here, which is what QuebraPaginaNota
            // expects.
            QuebraPaginaNota();
        }
        Rodape();
    }

private:
    static bool Item(const TQuery& q) { return NumeroCampo(q, QStringLiteral("ID_ITEM_SAIDA_PRODUTO")) != 0; }

    // An item's description in slices of 40 (five at most); a remark in 55 and then 100.
    static QStringList Pedacos(const TQuery& q)
    {
        // Five slices of 40 hold 200 characters of the description.
        if (Item(q)) return FatiasDescricaoItem(TextoCampo(q, QStringLiteral("NOME_PRODUTO")), 40, 5);
        QStringList r;
        const QString o = TextoCampo(q, QStringLiteral("OBSERVACAO"));
        // The 55 must equal the one in the first pass of Imprime, which counts two lines for a
        // longer remark. A remark of 120 characters gives pieces of 55 and 65; text past 155 is
        // not printed.
        r << o.left(55);
        if (o.size() > 55) r << o.mid(55, 100);
        return r;
    }

    QString Numero() const { return TTrabalhoEdicao::SeisDigitos(e_.Numero()); }

    void Cabecalho(bool seguinte)
    {
        // The helper fetches each field by name through the callback, so each form of an invoice
        // repeats the same customer data. The title line is not part of it and stands on the first
        // form alone.
        ImprimeCabecalhoRudelva(e_.rd, [this](const char* c) { return e_.Texto(c); }, Numero(), 104, e_.Texto("DATA_SAIDA"), seguinte);
    }

    // The first title by due date: the whole form number with the title's instalment part.
    void LinhaTitulo()
    {
        auto q = Consulta(SqlTitulosAvulsaRudelva(), {{"sequencial_nota_saida", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        // An invoice without titles leaves row 16 without this text.
        if (q->Eof()) return;
        const QString titulo = TextoCampo(*q, QStringLiteral("NUMERO_TITULO"));
        // Without a hyphen indexOf gives -1, so mid(0) below takes the whole title number.
        const int traco = static_cast<int>(titulo.indexOf(QLatin1Char('-')));
        // The number is rounded to a whole one and, unlike Numero, does not go through
        // SeisDigitos. With form number 4321 and title "000777-B" the line begins "Titulo :
        // 4321-B".
        e_.rd.Imp(16, 45, QStringLiteral("Titulo : ") + QString::number(static_cast<qint64>(std::llround(e_.Numero()))) + QLatin1Char('-') +
                              titulo.mid(traco + 1) + QStringLiteral("  VENC : ") + TextoCampo(*q, QStringLiteral("DATA_VENCIMENTO")) +
                              QStringLiteral(" Valor : ") + FloatToStr(NumeroCampo(*q, QStringLiteral("VALOR"))));
    }

    void ImprimeItem(const TQuery& q, int r)
    {
        // Reads the row the query stands on, so it must not move while the item prints.
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        e_.rd.Imp(r, 24, AlinhaDireita(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
        e_.rd.Imp(r, c_.situacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e_.rd.Imp(r, c_.unidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        e_.rd.Imp(r, c_.quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), valor("QUANTIDADE")), 10));
        // At least two decimals and up to six: the zeros are forced, the # places print only when
        // they hold a digit.
        e_.rd.Imp(r, c_.unitario, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.00####"), valor("VALOR_UNITARIO")), 12));
        e_.rd.Imp(r, c_.total, AlinhaDireita(Valor2Rudelva(valor("VALOR_TOTAL_PRODUTO")), 11));
        e_.rd.Imp(r, c_.aliquota, PercentualRudelva(q, "ALIQUOTA_ICMS", c_.semAliquota, c_.larguraAliquota));
        // The tests on this line and the next keep the first layout from asking for IPI fields its
        // query does not select.
        if (c_.aliquotaIpi > 0) e_.rd.Imp(r, c_.aliquotaIpi, PercentualRudelva(q, "ALIQUOTA_IPI", QStringLiteral("##%"), 3));
        if (c_.valorIpi > 0) e_.rd.Imp(r, c_.valorIpi, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.00"), valor("VALOR_IPI")), 9));
    }

    // The foot shared by left and last forms, so each form of the invoice shows its number on row
    // 64.
    void Pe()
    {
        e_.rd.Imp(53, 78, PostoFiscalRudelva());
        e_.rd.Imp(64, 124, Numero());
    }

    // Stands in for Rodape on a form that is left, marking the totals, carrier and volume boxes so
    // that no amount appears before the last form. DIVERSAS prints as plain text on both. It must
    // run before Novapagina.
    void FolhaDeixada()
    {
        const QString seis(6, QLatin1Char('*'));
        for (int coluna : {24, 52, 72, 94, 115}) e_.rd.Imp(41, coluna, seis);
        for (int coluna : {24, 52, 94, 115}) e_.rd.Imp(43, coluna, seis);
        const struct {
            int linha, coluna;
            const char* texto;
        } caixas[] = {{46, 24, "****************"}, {46, 95, "***"},       {46, 114, "********"}, {48, 24, "****************"},
                      {48, 81, "*******"},          {48, 114, "*********"}, {50, 30, "***"},       {50, 46, "*****"},
                      {50, 64, "DIVERSAS"},         {50, 83, "*******"},   {50, 102, "*******"},  {50, 119, "*******"}};
        for (const auto& c : caixas) e_.rd.Imp(c.linha, c.coluna, QString::fromLatin1(c.texto));
        Pe();
    }

    // Runs once, on the last form, so the body remarks appear there and not on the forms before
    // it.
    void Rodape()
    {
        const QString corpo = JuntaLinhas(e_.Texto("OBSERVACOES_CORPO"));
        // Four slices of 80 on rows 35 to 38. A text of 200 characters gives 80, 80 and 40 on rows
        // 35, 36 and 37; what lies past 320 is left out.
        for (int i = 0; i < 4 && i * 80 < corpo.size(); ++i) e_.rd.Imp(35 + i, 33, corpo.mid(i * 80, 80));
        const struct {
            int linha, coluna, largura;
            const char* campo;
        } valores[] = {{41, 24, 15, "BASE_ICMS"},  {41, 41, 15, "IMPOSTO_ICMS"}, {41, 72, 15, "BASE_ICMS_SUBSTITUICAO"},
                       {41, 102, 15, "IMPOSTO_ICMS_SUBSTITUICAO"}, {41, 105, 21, "TOTAL_PRODUTOS"}, {43, 24, 15, "FRETE"},
                       {43, 94, 12, "VALOR_IPI"},  {43, 105, 21, "VALOR_TOTAL"}};
        for (const auto& v : valores) e_.rd.Imp(v.linha, v.coluna, AlinhaDireita(Valor2Rudelva(e_.Valor(v.campo)), v.largura));
        e_.rd.Imp(43, 52, QStringLiteral("0,00"));
        const struct {
            int linha, coluna;
            const char* campo;
        } textos[] = {{46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 91, "TIPO_FRETE"},         {46, 95, "PLACA_VEICULO"},
                      {46, 109, "UF_TRANSPORTADORA"},          {46, 114, "CGC_TRANSPORTADORA"}, {48, 24, "ENDERECO_TRANSPORTADORA"},
                      {48, 81, "CIDADE_TRANSPORTADORA"},       {48, 114, "INSCRICAO_ESTADUAL_TRANSP"}, {50, 30, "QUANTIDADE_VOLUMES"},
                      {50, 46, "ESPECIE_VOLUMES"}};
        for (const auto& t : textos) e_.rd.Imp(t.linha, t.coluna, e_.Texto(t.campo));
        e_.rd.Imp(50, 64, QStringLiteral("DIVERSAS"));
        e_.rd.Imp(50, 102, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO")), 9));
        e_.rd.Imp(50, 119, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO")), 9));
        Pe();
    }

    // A full page of an invoice of more than 14 lines ends with "A TRANSPORTAR" and, while
    // forms are left, changes; the next line then opens with "DE TRANSPORTE" when something
    // was carried. With no form left both lines print on the same page, one below the other.
    void QuebraPaginaNota()
    {
        // The second test keeps an invoice of exactly 14 lines on one form with no carried total.
        // With 20 items of one line each, the fourteenth leaves linha_ at 33, "A TRANSPORTAR"
        // prints on row 34, the forms left go from 2 to 1, and the other six items take rows 19 to
        // 24 of the second form.
        if (naFolha_ >= 14 - (recebido_ ? 1 : 0) && totalLinhas_ > 14) {
            pendente_ = true;
            e_.rd.Imp(++linha_, 32, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), transportado_));
            if (folhasRestantes_ != 0) {
                // The voids and the foot belong to the form being left, so they print before the
                // page changes.
                FolhaDeixada();
                e_.rd.Novapagina();
                Cabecalho(true);
                // One row above the first item row: "DE TRANSPORTE" takes row 18 and the lines go
                // on from 19.
                linha_ = 18;
                --folhasRestantes_;
                // The carried-in line is not counted here; recebido_ lowers the limit from 14 to
                // 13 instead.
                naFolha_ = 0;
            } else {
                // Steps past the row just printed, so that "DE TRANSPORTE" does not overprint it.
                ++linha_;
            }
        }
        // While the carried total is 0 no carried-in line prints, and recebido_ stays false, so
        // the form still holds 14 lines.
        if (pendente_ && transportado_ != 0) {
            e_.rd.Imp(linha_, 32, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), transportado_));
            recebido_ = true;
            pendente_ = false;
            ++linha_;
        }
    }

    TEdicaoNotaAvulsa& e_;
    const TLayoutRudelva& c_;
    // Next row to print, lines on the current form, lines of the whole invoice, and form changes
    // still allowed.
    int linha_ = 19, naFolha_ = 0, totalLinhas_ = 0, folhasRestantes_ = 0;
    // Sum of the item totals since the start of the invoice. It is not reset at a form change, so
    // each carried amount covers all the forms before it.
    double transportado_ = 0;
    // recebido_ stays set for the rest of the invoice once a carried-in line has printed;
    // pendente_ is set from "A TRANSPORTAR" until the matching line prints.
    bool recebido_ = false, pendente_ = false;
};

// Sets up numbering and the head query before Executa, which then prints each invoice through a
// new TAvulsaRudelva.
void ImprimeRudelva(TComponent* owner, TRDprint* impressora, const TLayoutRudelva& layout)
{
    static const TLayoutNotaAvulsa pagina = PaginaRudelva();
    TEdicaoNotaAvulsa e(owner, impressora, pagina);
    e.numeracao = TEdicaoNotaAvulsa::TNumeracao::transacional;
    e.numeroDaCorrida = true;
    std::unique_ptr<TQuery> propriedade;
    // Captures this function's locals by reference, which holds because Executa runs before they
    // go out of scope. The query is returned bound but not opened.
    e.cabecalhoProprio = [&] {
        propriedade = TTrabalhoEdicao::NovaConsulta(SqlPropriedadeAvulsaRudelva());
        propriedade->ParamByName(QStringLiteral("propriedade")).AsFloat(F_Nota_Avulsa(owner).PropriedadeRural());
        propriedade->Open();
        // The property has to be read first: whether it has a row and a CNPJ decides the text of
        // the head query.
        const bool comPropriedade = !propriedade->Eof();
        const QString cnpj = comPropriedade ? TextoCampo(*propriedade, QStringLiteral("cnpj")) : QString();
        auto q = TTrabalhoEdicao::NovaConsulta(SqlCabecalhoAvulsaRudelva(comPropriedade, !cnpj.isEmpty()));
        if (comPropriedade)
            for (const auto& p : kParametrosPropriedade)
                q->ParamByName(QLatin1String(p[0])).AsString(TextoCampo(*propriedade, QLatin1String(p[1])));
        // The same test chose the text, so P_CNPJ is bound exactly when the query contains it.
        if (!cnpj.isEmpty()) q->ParamByName(QStringLiteral("P_CNPJ")).AsString(cnpj);
        return q;
    };
    // A temporary object for each call, so the line counters and the carried total start from zero
    // with each invoice.
    e.Executa([&e, &layout] { TAvulsaRudelva(e, layout).Imprime(); });
}

} // namespace

// The entry for both layouts, with novo choosing the one that has the IPI columns. The constants
// live as long as the program, so the references kept to them stay valid.
void ImprimeRudelvaAvulsa(TComponent* owner, TRDprint* impressora, bool novo) { ImprimeRudelva(owner, impressora, novo ? kRudelvaNovo : kRudelva); }

// The first layout under the common signature of the loose-invoice routines, which has no place
// for the novo choice.
void ImpressaoNotaAvulsaRudelva(TComponent* owner, TRDprint* impressora) { ImprimeRudelvaAvulsa(owner, impressora, false); }

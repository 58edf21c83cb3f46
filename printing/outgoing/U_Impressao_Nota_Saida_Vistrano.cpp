// The Vistrano form. Each invoice is one job sent to the port of its billing type
// (PortaDaNota: a key of the port settings, never a path of its own) and shown in the
// preview with its print button; the marking (status "I", the company's series, the
// order's print date) is written in the job's transaction and committed only when the
// job reached the printer, so a preview closed without printing marks nothing.
//
// The items go eleven to a sheet through the continued-sheet paginator; a closed sheet
// carries the authorisation text, its starred boxes, "Folha nn / nn - Continua..." and
// the receipt stub. Row 59 carries the tax note: the ICMS discounted on a sale to a
// public body, else the reduced-base groups, three at most on the row.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/core/Format.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <limits>

namespace {

// Prints an invoice over one or more sheets, with state handed from step to step. Itens walks the
// item query under the paginator, which calls FechaFolha when a sheet fills, and leaves the cursor
// where the freight query needs it. NotaImposto sets the edition's row to 60, Observacoes prints
// from it and Ncm continues below, so those three must keep their order. Rodape, Ncm and a last
// Canhoto complete the final sheet, and Marca then handles the invoice's printed status and
// series. The entry point builds one TNotaVistrano per invoice.
constexpr int kItensPorFolha = 11;
// Each group takes 25 columns: the texts start at 2, 27 and 52 and the amounts at 15, 40 and 65. A
// fourth would put its amount at column 90, past the page width of 83.
constexpr int kGruposReducao = 3; // groups of the tax note that fit on row 59
const QString kEtiquetaVistrano = QStringLiteral("6197");
const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

// Eleven rows from row 24 end at row 34, above the authorisation text at row 37. The rules for
// changing sheets stay at their defaults, unlike in the Torvisca form. The carried amounts both
// end at column 74: one starts at 65 with width 10, the other at 66 with width 9.
TRegrasFolhas FolhasVistrano()
{
    TRegrasFolhas r{.capacidade = kItensPorFolha, .linhaInicial = 24, .reducaoTransporte = 0};
    const QString pontos = RepeteCaractere(QLatin1Char('.'), 43);
    r.deTransporte = {QStringLiteral("DE TRANSPORTE") + pontos, 8, QStringLiteral("###,###,##0.00"), 65, 10, comp12};
    r.aTransportar = {QStringLiteral("A TRANSPORTAR") + pontos, 8, QStringLiteral("##,###,##0.00"), 66, 9, comp12};
    return r;
}

// Asterisks for the totals and carrier boxes, on the rows 47 to 56 that Rodape fills on the last
// sheet. A change of the form's rows has to be made in both places.
const TTextoFixo kEstrelasVistrano[] = {
    {47, 2, "**********"}, {47, 20, "**********"}, {47, 36, "**********"}, {47, 50, "**********"}, {47, 67, "**********"},
    {49, 2, "**********"}, {49, 20, "**********"}, {49, 36, "**********"}, {49, 50, "**********"}, {49, 67, "**********"},
    {52, 2, "********************"}, {52, 53, "**********"}, {52, 63, "**"}, {52, 67, "**********"},
    {54, 2, "********************"}, {54, 44, "********************"}, {54, 63, "**"}, {54, 67, "**********"},
    {56, 2, "**"}, {56, 15, "**********"}, {56, 33, "**********"}, {56, 44, "**********"}, {56, 57, "**********"},
    {56, 71, "**********"},
};

QString Espacos(const QString& mascara, double v, int largura)
{
    return TEdicaoNotaSaida::CompletaEspacos(FormatFloat(mascara, v), largura);
}

// Holds the paginator for a single invoice. The two callbacks capture this, so the object must not
// be copied or moved while printing. e_ is declared before folhas_, so the reference is set before
// the paginator is built.
class TNotaVistrano {
public:
    explicit TNotaVistrano(TEdicaoNotaSaida& e)
        : e_(e), folhas_(FolhasVistrano(), [this](int l, int c, const QString& t, TFonte f) { e_.ImpF(l, c, t, f); },
                         [this](int folha, int folhas) { FechaFolha(folha, folhas); })
    {
    }

    // Inicia gets the record count before any row is printed, so the number of sheets is known to
    // the steps that depend on it: the sheet labels, the authorisation text and the shift of the
    // codes in Ncm.
    void Imprime()
    {
        e_.AbreItens(e_.m.tela.Q_Item_Nota_Vistrano.SQL.Text());
        // The head reads the parameters as the screen or the previous invoice left them.
        folhas_.Inicia(e_.m.Q_Item_Nota.RecordCount());
        Cabecalho(true);
        Parcelas();
        Itens();
        NotaImposto();
        Observacoes();
        // FechaFolha prints this text on the sheets it closes; the last sheet is not closed that
        // way and gets it here.
        if (folhas_.Folhas() > 1) e_.Imp(37, 8, kAutorizacao);
        e_.AbreParametrosEFrete(); // the freight type of the item query's last row
        Rodape();
        Ncm();
        Canhoto();
        Marca();
    }

private:
    TQuery& Itens_() { return e_.m.Q_Item_Nota; }
    // Columns that the screen's print statement may not carry print empty (or 0) without them.
    QString Opcional(const char* c) const { return TextoCampo(e_.m.Q_Imprime_Nota, QString::fromLatin1(c)); }
    // Two missing columns both read 0 and compare as equal, so the seal shows when the statement
    // carries no loading order.
    double OpcionalNumero(const char* c) const { return NumeroCampo(e_.m.Q_Imprime_Nota, QString::fromLatin1(c)); }
    QString Campo(const char* c) { return TextoCampo(Itens_(), QString::fromLatin1(c)); }
    double Numero(const char* c) { return NumeroCampo(Itens_(), QString::fromLatin1(c)); }

    void Cabecalho(bool primeira)
    {
        e_.Imp(6, 52, QStringLiteral("XX"));
        e_.NumeroFormulario({6, 70}, expandido);
        e_.ImpF(11, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e_.ImpF(11, 28, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        e_.ImpF(14, 2, e_.Texto("NOME_CLIENTE").left(94), comp17);
        e_.Imp(14, 53, e_.DocumentoDestinatario());
        e_.Imp(14, 73, e_.TextoData("DATA_EMISSAO"));
        e_.ImpF(16, 2, e_.Texto("ENDERECO_CLIENTE").left(77), comp17);
        e_.ImpF(16, 49, e_.Texto("BAIRRO_CLIENTE").left(23), comp17);
        e_.Imp(16, 62, e_.Texto("CEP_CLIENTE"));
        e_.Imp(16, 73, e_.TextoData("DATA_SAIDA"));
        e_.Imp(18, 2, e_.Texto("CIDADE_CLIENTE"));
        e_.ImpF(18, 38, e_.Texto("FONE_CLIENTE"), comp17);
        e_.Imp(18, 49, e_.Texto("UF_CLIENTE"));
        e_.Imp(18, 53, e_.InscricaoDestinatario());
        // The time and the fiscal seal below belong to the first sheet; continued sheets end their
        // header here.
        if (!primeira) return;
        e_.Imp(18, 74, FormatDateTime(QStringLiteral("hh:nn:ss"), DataServidor()));
        if (NumeroCampo(e_.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
            e_.Imp(19, 14, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e_.Texto("SELO_FISCAL"));
    }

    // Every title, three to a row from row 21: due date and value.
    void Parcelas()
    {
        const std::vector<TParcelaNotaSaida> ps = e_.Parcelas(std::numeric_limits<size_t>::max());
        static const int datas[3] = {8, 34, 60}, valores[3] = {19, 45, 71};
        for (size_t i = 0; i < ps.size(); ++i) {
            // Integer division gives the row and the remainder the place in it: the fifth
            // instalment, i = 4, goes to row 22 with its date at column 34 and its value at column
            // 45.
            const int linha = 21 + int(i / 3);
            e_.Imp(linha, datas[i % 3], ps[i].vencimento);
            e_.Imp(linha, valores[i % 3], AlinhaDireita(ps[i].valor, 10));
        }
    }

    // An item in KG shows two measures: its quantity joins the description, which is cut to 20
    // characters, and the quantity column carries the net weight. Other units keep 27 characters
    // of description and show the quantity itself in the column. A KG item with quantity 2.5 and
    // net weight 30 prints the 2.5 after its description and the 30 in the column.
    void Produto(int r)
    {
        const bool kg = Campo("CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
        e_.ImpF(r, 2, Espacos(QStringLiteral("#####"), Numero("CODIGO_PRODUTO"), 5), comp12);
        const QString descricao = kg ? Campo("DESCRICAO").left(20) + QStringLiteral(" - ") + FormatFloat(QStringLiteral("00#.###"), Numero("QUANTIDADE"))
                                     : Campo("DESCRICAO").left(27);
        e_.ImpF(r, 8, descricao, comp12);
        e_.ImpF(r, 31, Campo("CODIGO_NATUREZA_OPERACAO").left(25), comp12);
        e_.ImpF(r, 36, Campo("CODIGO_CLASSIFICACAO").left(4), comp12);
        e_.ImpF(r, 40, Campo("CODIGO_SITUACAO_TRIBUTARIA"), comp12);
        e_.ImpF(r, 44, Campo("CODIGO_UNIDADE_MEDIDA").left(3), comp12);
        e_.ImpF(r, 45, Espacos(QStringLiteral("##,###.000"), Numero(kg ? "PESO_LIQUIDO" : "QUANTIDADE"), 12), comp12);
        e_.ImpF(r, 55, Espacos(QStringLiteral("###,###,##0.00"), Numero("VALOR_UNITARIO"), 9), comp12);
        e_.ImpF(r, 65, Espacos(QStringLiteral("###,###,##0.00"), Numero("TOTAL_ITEM"), 10), comp12);
        if (!e_.SuframaValido()) e_.ImpF(r, 76, Espacos(QStringLiteral("#0"), Numero("ALIQUOTA_ICMS"), 2), comp12);
    }

    // With mostra false only the description is held back; an amount above zero still prints and
    // the row stays used.
    void LinhaTexto(int r, bool mostra)
    {
        if (mostra) e_.ImpF(r, 8, Campo("DESCRICAO").left(40), comp12);
        if (Numero("TOTAL_ITEM") > 0) e_.ImpF(r, 65, Espacos(QStringLiteral("###,###,##0.00"), Numero("TOTAL_ITEM"), 10), comp12);
    }

    // The first test that matches decides the row's kind: product, then remark, then the seal
    // (TIPO 3), then plain text. A remark stored on a row that also has a product code is
    // therefore not printed.
    void Itens()
    {
        TQuery& q = Itens_();
        for (q.First(); !q.Eof(); q.Next()) {
            folhas_.AntesDaLinha();
            const int r = folhas_.linha;
            if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
                Produto(r);
            } else if (!Campo("OBSERVACAO_CORPO").isEmpty()) {
                e_.ImpF(r, 2, JuntaLinhas(Campo("OBSERVACAO_CORPO")), comp17);
                if (Numero("DESCONTO_SUFRAMA") != 0)
                    e_.ImpF(r, 65, Espacos(QStringLiteral("###,###,##0.00"), Numero("DESCONTO_SUFRAMA"), 10), comp12);
            } else if (Numero("TIPO") == 3) {
                // The seal of the load list, on its first invoice only.
                LinhaTexto(r, OpcionalNumero("ORDEM_CARREGAMENTO") == OpcionalNumero("MENOR_ORDEM_CARREGAMENTO"));
            } else {
                LinhaTexto(r, true);
            }
            // Called for each kind of row, the hidden seal included, so that the carried total and
            // the rows used stay in step with the count given to Inicia.
            folhas_.DepoisDaLinha(Numero("TOTAL_ITEM"));
        }
    }

    // Called by the paginator when a sheet is full. Everything up to Canhoto still lands on the
    // closing sheet; after Novapagina the shortened header starts the next one.
    void FechaFolha(int folha, int folhas)
    {
        e_.ImpF(37, 8, kAutorizacao, comp12);
        for (const TTextoFixo& t : kEstrelasVistrano) e_.Imp(t.linha, t.coluna, QString::fromLatin1(t.texto));
        e_.Imp(65, 13, QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
                           FormatFloat(QStringLiteral("00"), folhas) + QStringLiteral(" - Continua..."));
        Canhoto();
        e_.rd.Novapagina();
        Cabecalho(false);
    }

    // The ICMS discounted on a sale to a public body.
    void IcmsOrgaoPublico()
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_IcmsOrgaoPublico"));
        // Rounds twice per item, first the reduction and then the tax, and sums afterwards;
        // rounding only the sum could differ by cents. A base of 100 with a REDUCAO of 33.33
        // leaves 66.67, and at an ALIQUOTA of 18 the item adds 12.00.
        q.SQL.Add(QStringLiteral("SELECT SUM(ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * (IG.ALIQUOTA / 100 )),2)) VALOR_ICMS"));
        for (const char* s : {"  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO IP",
                              "  JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = IP.SEQUENCIAL_NOTA_SAIDA",
                              "  JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
                              "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
                              "  JOIN NORVA_MAT.ESTADO ES ON ES.UF = CL.UF",
                              "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO",
                              "  JOIN NORVA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                              "       AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO AND IG.DESTINO = ES.CODIGO_REGIAO_UF",
                              " WHERE IP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                              "   AND IG.ALIQUOTA > 0"})
            q.SQL.Add(QString::fromLatin1(s));
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        const double valor = NumeroCampo(q, QStringLiteral("VALOR_ICMS"));
        if (valor > 0)
            e_.ImpF(59, 2, QStringLiteral("Valor do ICMS descontado R$ ") + FormatFloat(QStringLiteral("#,###,##0.00"), valor), comp12);
    }

    // The reduced-base groups by rate, side by side; a group the row cannot hold is left out
    // rather than printed over another.
    void BasesReduzidas()
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_BaseReduzida"));
        // Joining the items repeats a tax row once for each item with a reduction; DISTINCT folds
        // those repeats before the sum. A base of 500 on an invoice with three such items thus
        // counts as 500 and not 1500.
        for (const char* s : {"SELECT 'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO, SUM(V.BASE_CALCULO) BASE_CALCULO",
                              "  FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO",
                              "          FROM NORVA_FIS.TRIBUTACAO_SAIDA T",
                              "          JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA",
                              "          JOIN NORVA_VEN.ITEM_SAIDA_PRODUTO IP ON IP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA",
                              "          JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
                              "          JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
                              "          JOIN NORVA_MAT.ESTADO ES ON ES.UF = CL.UF",
                              "          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO",
                              "          JOIN NORVA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                              "               AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO AND IG.DESTINO = ES.CODIGO_REGIAO_UF",
                              "         WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                              "           AND TRIM(T.OBSERVACOES) IS NOT NULL",
                              "           AND T.ALIQUOTA > 0",
                              "           AND IG.REDUCAO > 0) V",
                              " GROUP BY V.ALIQUOTA"})
            q.SQL.Add(QString::fromLatin1(s));
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        int k = 0;
        // The query sets no order, so with more than three rates the database decides which are
        // left out.
        for (q.First(); !q.Eof() && k < kGruposReducao; q.Next(), ++k) {
            const int coluna = 2 + 25 * k;
            e_.ImpF(59, coluna, TextoCampo(q, QStringLiteral("OBSERVACAO")), comp17);
            e_.ImpF(59, coluna + 13, Espacos(QStringLiteral("###,###,##0.00"), NumeroCampo(q, QStringLiteral("BASE_CALCULO")), 10), comp17);
        }
    }

    void NotaImposto()
    {
        // The column is optional in the print statement; without it the value is 0 and the reduced
        // bases are printed.
        if (OpcionalNumero("VENDA_ORGAO_PUBLICO") != 0)
            IcmsOrgaoPublico();
        else
            BasesReduzidas();
        // Set whichever branch ran, as Observacoes and Ncm count their rows from here.
        e_.linha = 60;
    }

    // The ICMS groups' remarks, only when the products' total differs from the ICMS base.
    void Observacoes()
    {
        e_.AbreObservacoesPorGrupoIcms();
        TQuery& q = e_.m.Q_Observacao;
        // When the two amounts agree no remark is printed and the row stays at 60, so Ncm counts
        // from there.
        if (e_.Valor("total_produtos") == e_.Valor("BASE_ICMS")) return;
        for (q.First(); !q.Eof(); q.Next()) e_.ImprimeObservacoes(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    }

    // A carrier number is masked by its person kind; one without any digit prints as it is.
    QString DocumentoTransportadora() const
    {
        QString cnpj = e_.Texto("cgc_transportadora");
        const QString tipo = Opcional("tipo_pessoa_transp");
        // The scan guards the two routines below, which fail on a text without a digit, so a word
        // in place of the number prints unchanged whatever the kind.
        bool digito = false;
        for (QChar c : cnpj) digito = digito || c.isDigit();
        if (cnpj == QLatin1String(".") || !digito) return cnpj;
        if (tipo == QLatin1String("J")) return FormataCNPJ(cnpj);
        if (tipo == QLatin1String("F")) return FormataCPF(cnpj);
        return cnpj;
    }

    // Fills on the last sheet the rows that FechaFolha covers with asterisks on the earlier ones.
    void Rodape()
    {
        const QString m = QStringLiteral("###,###,##0.00");
        e_.Imp(47, 3, Espacos(m, e_.Valor("BASE_ICMS"), 10));
        e_.Imp(47, 20, Espacos(m, e_.Valor("IMPOSTO_ICMS"), 10));
        e_.Imp(47, 70, Espacos(m, e_.Valor("total_produtos"), 10));
        e_.Imp(49, 3, TEdicaoNotaSaida::CompletaEspacos(e_.ValorFrete(), 10));
        e_.Imp(49, 36, Espacos(m, e_.Valor("despesas_acessorias"), 10));
        e_.Imp(49, 50, Espacos(m, e_.Valor("VALOR_TOTAL_IPI"), 10));
        e_.Imp(49, 70, Espacos(m, e_.Valor("valor_total"), 10));
        e_.Imp(52, 2, e_.Texto("razao_social_transportadora"));
        e_.Imp(52, 50, e_.Texto("tipo_frete"));
        e_.ImpF(52, 53, e_.Texto("PLACA_VEICULO"), comp12);
        e_.Imp(52, 65, DocumentoTransportadora());
        e_.Imp(54, 2, e_.Texto("endereco_transportadora"));
        e_.Imp(54, 44, e_.Texto("cidade_transportadora"));
        e_.Imp(54, 63, e_.Texto("uf_transportadora"));
        const QString ie = e_.Texto("inscricao_estadual_transp");
        if (!ie.isEmpty() && ie != QLatin1String("0")) e_.Imp(54, 66, ie);
        e_.Imp(56, 6, e_.Texto("quantidade_volumes"));
        e_.Imp(56, 19, e_.Texto("especie_volumes"));
        e_.Imp(56, 33, e_.Texto("marca"));
        if (e_.Texto("tipo_pessoa") == QLatin1String("E")) e_.Imp(56, 56, Espacos(QStringLiteral("###.00"), e_.Valor("peso_bruto"), 10));
        e_.Imp(56, 70, Espacos(QStringLiteral("###.00"), e_.Valor("peso_liquido"), 10));
        e_.ImpF(57, 13, QStringLiteral("Vendedor: ") + Opcional("NOME_FANTASIA_REPRESENTANTE").left(30) + Opcional("FONE_REPRESENTANTE"), comp17);
        e_.ImpF(58, 7, Opcional("Numero_Pedido"), comp17);
        e_.ImpF(58, 28, Opcional("codigo_representante"), comp17);
        e_.Imp(58, 35, QStringLiteral("Seq.") + FormatFloat(QStringLiteral("000"), OpcionalNumero("ORDEM_CARREGAMENTO")));
        // The last sheet repeats the total on both sides, such as 03 / 03, and lacks the Continua
        // text of the sheets before it.
        if (folhas_.Folhas() > 1)
            e_.Imp(65, 13, QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folhas_.Folhas()) + QStringLiteral(" / ") +
                               FormatFloat(QStringLiteral("00"), folhas_.Folhas()));
    }

    // Eight codes at most, four a row, on the row after the remarks (one lower over
    // several sheets).
    void Ncm()
    {
        // With the row at 62 after the remarks and two sheets, the codes start at row 63 and eight
        // of them fill rows 63 and 64.
        TLayoutAreaInferior l{.linhaNcm = e_.linha + (folhas_.Folhas() > 1 ? 1 : 0), .colunasNcm = {2, 18, 34, 50},
            .ncmPorLinha = 4, .maximoNcm = 8, .fonteNcm = comp17};
        e_.ListaNcm(l);
    }

    // Runs once for each sheet, and valor_total is the invoice's total on each of them, not the
    // amount carried so far.
    void Canhoto()
    {
        e_.ImpF(69, 24, e_.Texto("NOME_CLIENTE").left(60), comp17);
        e_.Imp(69, 57, Espacos(QStringLiteral("#0.00"), e_.Valor("valor_total"), 10));
        e_.NumeroFormulario({69, 71}, expandido);
    }

    // Written in the job's transaction, committed before the job ends: an invoice is
    // marked printed also when its preview is closed without printing.
    void Marca()
    {
        // A reprint leaves before the series is looked up and writes nothing here.
        if (e_.Reimpressao()) return;
        auto p = ConsultaNomeada(
            QStringLiteral("Q_SerieEmpresa"),
            QStringLiteral("select controla_numeracao_nota, serie from norva_ven.parametros \n"
                           " where codigo_empresa = :empresa "),
            {{"empresa", Variant(e_.Valor("codigo_empresa"))}});
        const QString serie = NumeroCampo(*p, QStringLiteral("controla_numeracao_nota")) != 0 ? TextoCampo(*p, QStringLiteral("serie"))
                                                                                            : QStringLiteral("1");
        MarcaNotaImpressa(e_, serie);
    }

    TEdicaoNotaSaida& e_;
    TFolhasContinuadas folhas_;
};

} // namespace

// The first callback asks PortaDaNota for the invoice's port and stores it in PortaComunicacao;
// the second prints the invoice. Both hold e by reference, so it must live until the call returns.
// The page is 72 lines at six to the inch, 12 inches in height, and 83 columns at ten to the inch.
void ImpressaoNotaSaidaVistrano(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.numeroProprio = true;
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{70, 2, 0, comp17}, regras);
    e.etiquetaConsultas = kEtiquetaVistrano;
    TRDprint& rd = e.rd;
    rd.OpcoesPreview.Preview = true;
    e.Pagina({72, 83, Seis, S10cpp, true});
    ExecutaTrabalhosMarcados(e, true, [&e] { e.rd.PortaComunicacao = PortaDaNota(e, QString()); },
                             [&e] { TNotaVistrano(e).Imprime(); }, true);
}

// The Gorlanta form: 66 lines of 160 columns at six lines per inch, the print dialog once
// and one job per invoice under the invoice's own number. A body longer than 17 lines goes
// on over numbered sheets (carried total, crossed-out value boxes, "Folha n / m"); the
// lower area holds the contract and the order's remark for a foreign customer, or the
// ICMS summary, and the NCM codes. Every invoice run through, printed or only previewed, is
// marked 'I' with its series by a block that commits by itself before the job is closed.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Prints an invoice whose body may spread over several sheets, keeping all paging state in an
// object made anew for each invoice. Corpo counts the rows, derives the number of sheets and sends
// each row through ProximaLinha, which closes a full sheet with the running total and opens the
// next one. Only after the body do the remarks, totals, lower area and NCM list fill the last
// sheet, each of them starting from the row the editor holds. Marca writes to the database once
// everything has been printed. The constant is the number of body rows on a sheet, rows 19 to 35.
constexpr int kLinhasFolhaGorlanta = 17;

class TNotaGorlanta {
public:
    explicit TNotaGorlanta(TEdicaoNotaSaida& e) : e_(e) {}

    void Imprime()
    {
        Cabecalho(true);
        Corpo();
        // The remarks have a fixed place on the last sheet, so the row where the body ended is
        // dropped here.
        e_.linha = 37;
        Observacoes();
        // Sheets that are carried over get this line from RodapeFolhaTransportada; here it is
        // added to the last one, and a single-sheet invoice goes without it.
        if (folhas_ > 1) e_.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        // Totais and the lower area need the invoice's own parameters and freight, while Cabecalho
        // has already read the parameters left open from before.
        e_.AbreParametrosEFrete();
        Totais();
        AreaInferior();
        // The last sheet's number equals the number of sheets, so folhas_ stands on both sides:
        // three sheets end with "Folha 03 / 03". The row is the one AreaInferior leaves.
        if (folhas_ > 1)
            e_.Imp(e_.linha, 2, QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folhas_) + QStringLiteral(" / ") +
                                    FormatFloat(QStringLiteral("00"), folhas_));
        ListaNcm();
        Rodape();
        Marca();
    }

private:
    // Also called by ProximaLinha for each following sheet, with false: the issue date then starts
    // at column 148 instead of 146 and the fiscal seal line is omitted.
    void Cabecalho(bool primeira)
    {
        e_.ImpF(3, 103, QStringLiteral("XX"), comp12);
        e_.NumeroFormulario({3, 144}, expandido);
        e_.ImpF(8, 1, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        e_.Imp(8, 56, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
        e_.Imp(11, 1, e_.Texto("NOME_CLIENTE"));
        e_.Imp(11, 104, e_.DocumentoDestinatario());
        e_.Imp(11, primeira ? 146 : 148, e_.TextoData("DATA_EMISSAO"));
        e_.Destinatario({.endereco = {13, 1}, .bairro = {13, 80}, .cep = {13, 124}, .saida = {13, 146},
            .cidade = {15, 1}, .fone = {15, 66}, .uf = {15, 97}, .inscricao = {15, 106}});
        // The parameters open now: the screen's for the first invoice, the previous one's after.
        if (primeira && NumeroCampo(e_.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
            e_.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e_.Texto("SELO_FISCAL"));
    }

    QString Dinheiro(double v) const { return TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(v), 10); }

    void RodapeComum()
    {
        // The cut includes the label, which leaves 51 characters for the name. From column 40 the
        // text ends at column 99, before the total at column 105.
        e_.Imp(63, 40, (QStringLiteral("Cliente: ") + e_.Texto("NOME_CLIENTE")).left(60));
        e_.Imp(63, 105, QStringLiteral("Valor Total: ") + TEdicaoNotaSaida::Valor2(e_.Valor("VALOR_TOTAL")));
        e_.NumeroFormulario({63, 144}, expandido);
    }

    void Rodape() { RodapeComum(); }

    // Fills the value boxes with asterisks on a sheet that is not the last. The places repeat
    // those of Totais by hand, so a box moved there must be moved here too.
    void RodapeFolhaTransportada()
    {
        e_.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        // The same two rows and five columns that Totais gives to the tax totals.
        for (int r : {42, 44})
            for (int c : {12, 44, 80, 110, 138}) e_.Imp(r, c, QStringLiteral("******"));
        e_.Imp(47, 2, QStringLiteral("****************"));
        e_.Imp(47, 94, QStringLiteral("**"));
        e_.Imp(47, 102, QStringLiteral("********"));
        e_.Imp(47, 128, QStringLiteral("********"));
        e_.Imp(49, 2, QStringLiteral("****************"));
        e_.Imp(49, 82, QStringLiteral("****************"));
        e_.Imp(49, 120, QStringLiteral("***"));
        e_.Imp(49, 128, QStringLiteral("*********"));
        e_.Imp(51, 5, QStringLiteral("***"));
        e_.Imp(51, 20, QStringLiteral("*****"));
        e_.Imp(51, 116, QStringLiteral("*******"));
        e_.Imp(51, 142, QStringLiteral("*******"));
        e_.Imp(59, 2, QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha_) + QStringLiteral(" / ") +
                          FormatFloat(QStringLiteral("00"), folhas_) + QStringLiteral(" - Continua..."));
        RodapeComum();
    }

    // Moves e_.linha to the next free body row and changes sheet first when the current one is
    // full. With 40 plain rows the first sheet takes 17, on rows 19 to 35, the second takes 16
    // below its carried total, and the third takes the last 7.
    void ProximaLinha()
    {
        // From the second sheet on, the carried total uses up one of the 17 rows, so 16 items fill
        // it. A body of at most 17 lines never enters here.
        if (contaFolha_ >= (trazido_ ? kLinhasFolhaGorlanta - 1 : kLinhasFolhaGorlanta) && linhasCorpo_ > kLinhasFolhaGorlanta) {
            transporta_ = true;
            ++e_.linha;
            // Corpo adds a row's value after printing it, so at this point total_ covers exactly
            // the rows above, not the one about to be printed.
            e_.Imp(e_.linha, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total_));
            if (restantes_ != 0) {
                // Raised before the foot is printed, which makes the first carried sheet read 01.
                ++folha_;
                RodapeFolhaTransportada();
                e_.rd.Novapagina();
                Cabecalho(false);
                // Puts the row just above the body again, so that the increment below reaches row
                // 19.
                e_.linha = 18;
                --restantes_;
                contaFolha_ = 0;
            }
        }
        ++e_.linha;
        // Prints the carried total as the first body row of the new sheet; the item then goes one
        // row lower, on row 20. Clearing transporta_ keeps it to one line a sheet.
        if (transporta_ && total_ > 0) {
            e_.Imp(e_.linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), total_));
            trazido_ = true;
            transporta_ = false;
            ++e_.linha;
        }
    }

    // Prints a pending line at column 1 (on the next row unless mesmaLinha) and empties it.
    void ImprimeLinhaPendente(QString& texto, bool mesmaLinha)
    {
        if (texto.isEmpty()) return;
        if (!mesmaLinha) ++e_.linha;
        e_.Imp(e_.linha, 1, texto);
        texto.clear();
    }

    void ImprimeTextoPorLinha(const QString& texto)
    {
        // Corpo has already advanced to this text's first row and the loop advances again before
        // each line, so one step is taken back.
        --e_.linha;
        QString atual;
        for (QChar ch : texto) {
            // The carriage return alone ends a line, so the pair of carriage return and line feed
            // counts once, and a line feed by itself joins the text around it.
            if (ch == QLatin1Char('\n')) continue;
            if (ch == QLatin1Char('\r')) {
                ProximaLinha();
                ++contaFolha_;
                // A remark is one row in the query but may print several lines. The count rises
                // with them so that ProximaLinha can see the body outgrow a single sheet.
                ++linhasCorpo_;
                e_.Imp(e_.linha, 1, atual);
                atual.clear();
                continue;
            }
            atual += ch;
        }
        // Text after the last carriage return is still pending. With A, a break and B starting on
        // row 25, A goes on row 25 in the loop and B on row 26 here.
        if (!atual.isEmpty()) ++contaFolha_;
        ImprimeLinhaPendente(atual, false);
    }

    void Corpo()
    {
        e_.AbreItens(e_.m.Q_Item_Nota_Frig.SQL.Text());
        TQuery& q = e_.m.Q_Item_Nota;
        linhasCorpo_ = 0;
        // The rows are counted in a pass of their own because "Folha 01 / 03" needs the number of
        // sheets before the first sheet is finished.
        for (q.First(); !q.Eof(); q.Next()) ++linhasCorpo_;
        // Integer division rounded up: 17 rows give 33 / 17 = 1, 18 give 34 / 17 = 2 and 40 give
        // 56 / 17 = 3. Without rows the result is 0 and no sheet is carried.
        folhas_ = (linhasCorpo_ + kLinhasFolhaGorlanta - 1) / kLinhasFolhaGorlanta;
        restantes_ = folhas_ - 1;
        folha_ = 0; // grows as each sheet is carried, so the first foot reads 01
        e_.linha = 18;
        for (q.First(); !q.Eof(); q.Next()) {
            ProximaLinha();
            const int r = e_.linha;
            // The row's kind is told by its null fields: a product code makes an item, neither
            // code nor remark makes a description line with an optional total, and a remark
            // without a code is printed as text.
            if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
                ++contaFolha_;
                const QString unidade = TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
                const bool kg = unidade == QLatin1String("KG");
                const double quantidade = NumeroCampo(q, QStringLiteral("QUANTIDADE"));
                QString descricao = TextoCampo(q, QStringLiteral("DESCRICAO")).left(40);
                // For an item in KG the quantity column shows the net weight, so the quantity
                // itself goes after the description. It is added after the cut to 40 characters
                // and so is never shortened.
                if (kg) descricao += QStringLiteral(" - ") + FormatFloat(QStringLiteral("00#.###"), quantidade);
                e_.Imp(r, 2, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
                e_.Imp(r, 14, descricao);
                e_.Imp(r, 70, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(4));
                e_.Imp(r, 77, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
                e_.Imp(r, 85, unidade.left(3));
                // Other units show the quantity in its column, and a zero quantity leaves the
                // column blank.
                if (!kg && quantidade != 0)
                    e_.Imp(r, 94, TEdicaoNotaSaida::CompletaEspacos(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
                if (kg)
                    e_.Imp(r, 91, TEdicaoNotaSaida::CompletaEspacos(FormatFloat(QStringLiteral("#,###,###.000"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 12));
                e_.Imp(r, 106, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("###,###,##0.0000"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
                e_.Imp(r, 126, Dinheiro(NumeroCampo(q, QStringLiteral("TOTAL_ITEM"))));
                e_.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))));
            } else if (q.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull()) {
                ++contaFolha_;
                e_.Imp(r, 14, TextoCampo(q, QStringLiteral("DESCRICAO")).left(40));
                const double total = NumeroCampo(q, QStringLiteral("TOTAL_ITEM"));
                if (total > 0) e_.Imp(r, 126, Dinheiro(total));
            } else {
                ImprimeTextoPorLinha(TextoCampo(q, QStringLiteral("OBSERVACAO_CORPO")));
            }
            // Every kind of row adds its value, but only after printing, since ProximaLinha prints
            // total_ as the sum of the rows above.
            total_ += NumeroCampo(q, QStringLiteral("TOTAL_ITEM"));
        }
    }

    void Observacoes()
    {
        e_.AbreObservacoesPorGrupoIcms();
        TQuery& q = e_.m.Q_Observacao;
        // When the whole value of the products is in the ICMS base, no remark is printed. The
        // comparison is exact, so the smallest difference lets the remarks through.
        if (e_.Valor("TOTAL_PRODUTOS") == e_.Valor("BASE_ICMS")) return;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString t = JuntaLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO")));
            // Up to three slices of 152 characters, 456 in all; what lies beyond is not printed. A
            // remark of 200 characters takes two rows, of 152 and 48, and the empty third slice
            // uses none.
            for (int i = 0; i < 3; ++i) {
                const QString fatia = t.mid(i * 152, 152);
                if (fatia.isEmpty()) continue;
                e_.Imp(e_.linha++, 1, fatia);
            }
        }
    }

    void Totais()
    {
        TLayoutTotais t{.linha1 = 42, .linha2 = 44, .colunas = {12, 44, 80, 110, 138}};
        e_.TotaisImpostos(t);
        e_.Imp(47, 1, e_.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        e_.Imp(47, 94, e_.Texto("TIPO_FRETE"));
        e_.ImpF(47, 102, e_.Texto("PLACA_VEICULO"), comp12);
        QString cnpj = e_.Texto("CGC_TRANSPORTADORA");
        const QString tipo = TextoCampo(e_.m.Q_Imprime_Nota, QStringLiteral("TIPO_PESSOA_TRANSP"));
        // A lone dot is printed as it stands. Otherwise 'J' is formatted as a CNPJ and 'F' as a
        // CPF, and any other type keeps the stored text.
        if (cnpj != QLatin1String(".")) {
            if (tipo == QLatin1String("J"))
                cnpj = FormataCNPJ(cnpj);
            else if (tipo == QLatin1String("F"))
                cnpj = FormataCPF(cnpj);
        }
        e_.Imp(47, 128, cnpj);
        // The first four places stay empty because row 47 has just been printed above with its own
        // formatting; only the four places on row 49 are handed over. The values go by position,
        // so their order matters.
        TLayoutTransporte l{{}, {}, {}, {}, {49, 1}, {49, 82}, {49, 120}, {49, 128}, TFonte()};
        e_.Transportadora(l);
        TLayoutVolumes v{.quantidade = {51, 5}, .especie = {51, 20}, .marca = {51, 54}, .bruto = {51, 116},
            .liquido = {51, 142}};
        e_.Volumes(v);
        e_.Imp(52, 30, QStringLiteral("Pedido No. - ") + e_.Texto("NUMERO_PEDIDO"));
    }

    QString ObservacaoPedido()
    {
        auto q = ConsultaNomeada(
            QStringLiteral("Q_ObservacaoPedidoGorlanta"),
            QStringLiteral("SELECT P.OBSERVACAO_NOTA FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
            {{"sequencial_pedido", Variant(e_.Valor("SEQUENCIAL_PEDIDO"))}});
        return TextoCampo(*q, QStringLiteral("OBSERVACAO_NOTA"));
    }

    // Chooses what the lower area holds and leaves in e_.linha the row from which the sheet number
    // and the NCM list go on.
    void AreaInferior()
    {
        if (e_.Texto("UF_CLIENTE").isEmpty()) {
            auto contrato = ConsultaNomeada(
                QStringLiteral("Q_ContratoGorlanta"),
                QStringLiteral("SELECT /*PRG#7592*/ NORVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
                               "  FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                {{"sequencial_nota_saida", Variant(e_.Valor("SEQUENCIAL_NOTA_SAIDA"))}});
            e_.Imp(52, 60, TextoCampo(*contrato, QStringLiteral("NUMERO_CONTRATO")));
            const QString obs = JuntaLinhas(ConverteTextoASCII(SubstituiTexto(ObservacaoPedido(), QStringLiteral("\r"), QString())));
            // Five rows of 79 characters, 395 at most, on rows 54 to 58. With 100 characters the
            // second row holds 21, and the loop stops because 100 is not above 158.
            for (int i = 0; i < 5 && obs.size() > i * 79; ++i) e_.Imp(54 + i, 1, obs.mid(i * 79, 79));
            // Set to the last of the five rows however many were used, so the NCM codes start on
            // row 59.
            e_.linha = 58;
            return;
        }
        // Needs the parameters opened by AbreParametrosEFrete. Any percentage other than zero
        // leaves out the ICMS summary and keeps e_.linha as it was.
        if (NumeroCampo(e_.m.Q_Parametros, QStringLiteral("PERCENTUAL_BASE")) != 0) return;
        TLayoutAreaInferior l{.linhaCabecalhoResumo = 54, .colunaCabecalhoResumo = 1,
            .colunasResumo = {1, 10, 23, 48, 65}};
        e_.Imp(54, 1, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        // The heading has just been printed by hand on row 54, so the shared routine is told to
        // leave its own out.
        l.tituloResumo = false;
        e_.ResumoIcms(l);
        e_.linha = 54;
        // Counts the summary's rows to find where it ends: two rows leave 56, and the NCM list
        // starts on 57.
        for (e_.m.Q_Resumo.First(); !e_.m.Q_Resumo.Eof(); e_.m.Q_Resumo.Next()) ++e_.linha;
    }

    void ListaNcm()
    {
        ++e_.linha;
        TLayoutAreaInferior l;
        l.linhaNcm = e_.linha;
        const int ncm[4] = {1, 18, 34, 50};
        std::copy(std::begin(ncm), std::end(ncm), l.colunasNcm);
        e_.ListaNcm(l);
    }

    // Situation 'I', its series and its order's print date, in a preview too. The block
    // commits by itself: a job that then fails to close keeps the mark, as do the invoices
    // printed before it.
    void Marca()
    {
        auto p = ConsultaNomeada(
            QStringLiteral("Q_ParametrosSerieGorlanta"),
            QStringLiteral("SELECT controla_numeracao_nota, serie FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
            {{"empresa", Variant(e_.Valor("CODIGO_EMPRESA"))}});
        // The configured series applies only when the company controls its own numbering;
        // otherwise the invoice is marked with series 1.
        const QString serie = NumeroCampo(*p, QStringLiteral("CONTROLA_NUMERACAO_NOTA")) != 0 ? TextoCampo(*p, QStringLiteral("SERIE"))
                                                                                              : QStringLiteral("1");
        TQuery u(kDataBase);
        u.Name(QStringLiteral("Q_MarcaNotaGorlanta"));
        u.SQL.Add(QStringLiteral("BEGIN"));
        u.SQL.Add(QStringLiteral("  UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"));
        u.SQL.Add(QStringLiteral("  UPDATE NORVA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"));
        // In Oracle this ends everything the session has pending, not just the two updates, so no
        // change that may still have to be undone can be left open when Marca runs.
        u.SQL.Add(QStringLiteral("  COMMIT;"));
        u.SQL.Add(QStringLiteral("END;"));
        u.ParamByName(QStringLiteral("serie")).AsString(serie);
        u.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        u.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(e_.Valor("SEQUENCIAL_PEDIDO"));
        u.ExecSQL();
    }

    TEdicaoNotaSaida& e_;
    // The paging counters rely on starting at zero for each invoice, which holds because a new
    // object is made for each. folhas_ is fixed at the start of Corpo, while restantes_ falls and
    // folha_ rises with each carried sheet.
    int linhasCorpo_ = 0, folhas_ = 0, restantes_ = 0, folha_ = 0, contaFolha_ = 0;
    double total_ = 0;
    // transporta_ is set from the moment a sheet is closed until its total is printed on the next.
    // trazido_ stays set once a total has been brought over, because each later sheet also loses a
    // row to one.
    bool transporta_ = false, trazido_ = false;
};

TEdicaoNotaSaida::TRegrasGravacao RegrasGorlanta()
{
    TEdicaoNotaSaida::TRegrasGravacao r;
    r.numeroProprio = true;
    return r;
}

} // namespace

void ImpressaoNotaSaidaGorlanta(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, RegrasGorlanta());
    // This and the page setup must be in place before the jobs start in the call below.
    e.dialogoAntesDaSelecao = true;
    e.Pagina({66, 160, Seis, S20cpp, true});
    // The marking block commits itself before Fechar; the job's transaction ends the rest.
    e.ExecutaUmTrabalhoPorNota([&] { TNotaGorlanta(e).Imprime(); });
}

// The Rudelva form (and its newer layout with the IPI columns): 68 lines of 80 columns at
// 17 characters per inch on the screen's RDprint1, every invoice of the typed key list in
// one job. A body longer than a form goes on over further forms (20 lines each, 19 below a
// brought-forward total). The numbering and the printed mark of the run's invoices go in
// the job's one transaction, committed once the job was closed; a preview writes nothing,
// and typed numbers advance from invoice to invoice.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Used twice: Imprime divides the row count by it to get the number of forms, and Corpo takes it
// as the capacity of a form, less one once a total was brought forward.
constexpr int kLinhasFormularioRudelva = 20;

// Address and document fields come from the rural property when it has them and otherwise from the
// customer. For a customer whose UF is 'EX', the state, CEP, phone, document and state
// registration come out null. The customer is an inner join, so an invoice without one yields no
// row; order, load list and carrier are outer joins and may be missing. The tax sums are
// subqueries with NVL, so an untaxed invoice gives 0 and the joins do not multiply them. The WHERE
// here asks only for a positive key and does not pick the run's invoices.
const char* const kSqlImpressaoRudelva[] = {
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_EMPRESA,",
    "       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO, TO_CHAR(NOTA_SAIDA.DATA_SAIDA, 'DD/MM/YYYY HH24:MI:SS') DATA_SAIDA,",
    "       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,",
    "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.VALOR_ICMS_FRETE,",
    "       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,",
    "       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.TIPO_PESSOA,",
    "       NVL(PR.ENDERECO, C.ENDERECO) ENDERECO_CLIENTE, NVL(PR.BAIRRO, C.BAIRRO) BAIRRO_CLIENTE,",
    "       NVL(PR.CIDADE, C.CIDADE) CIDADE_CLIENTE,",
    "       DECODE(C.UF, 'EX', NULL, NVL(PR.UF, C.UF)) UF_CLIENTE, DECODE(C.UF, 'EX', NULL, NVL(PR.CEP, C.CEP)) CEP_CLIENTE,",
    "       DECODE(C.UF, 'EX', NULL, NVL(PR.FONE, C.FONE)) FONE_CLIENTE, DECODE(C.UF, 'EX', NULL, NVL(PR.CNPJ, C.CGC)) CGC_CLIENTE,",
    "       DECODE(C.UF, 'EX', NULL, NVL(PR.INSCRICAO_PRODUTOR, C.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,",
    "       PR.CNPJ CNPJ_PR, P.NUMERO_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, R.TIPO_TRANSPORTE, R.PLACA_VEICULO,",
    "       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,",
    "       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,",
    "       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "       REP.CODIGO_REPRESENTANTE || '-' || REP.NOME_FANTASIA REPRESENTANTE_FANTASIA,",
    "       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "       (SELECT NVL(SUM(TS.BASE_CALCULO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
    "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 1) BASE_ICMS,",
    "       (SELECT NVL(SUM(TS.IMPOSTO_DEBITADO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
    "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 1) IMPOSTO_ICMS,",
    "       (SELECT NVL(SUM(TS.BASE_CALCULO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
    "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 2) BASE_ICMS_SUBSTITUICAO,",
    "       (SELECT NVL(SUM(TS.IMPOSTO_DEBITADO), 0) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS",
    "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "           AND TS.CODIGO_TIPO_IMPOSTO = 1 AND TS.CODIGO_TIPO_TRIBUTACAO = 2) IMPOSTO_ICMS_SUBSTITUICAO",
    "  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA",
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "  LEFT JOIN NORVA_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL",
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO",
    "  LEFT JOIN NORVA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE",
    "  LEFT JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO",
    "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
    " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0",
};

QString SqlImpressaoRudelva()
{
    QStringList l;
    for (const char* s : kSqlImpressaoRudelva) l << QString::fromLatin1(s);
    // The newline also separates the last word of one piece from the first word of the next, so a
    // piece needs no trailing blank.
    return l.join(QLatin1Char('\n'));
}

// Prints one invoice and is built anew for each, so the running total, the counters and the carry
// flags start from zero. Imprime is the way in; the private methods rely on the item query it
// opens and on the fields it fills.
class TNotaRudelva {
public:
    TNotaRudelva(TEdicaoNotaSaida& e, bool novo) : e_(e), novo_(novo) {}

    void Imprime()
    {
        // The number and the printed mark go first, in the job's transaction; a typed number
        // is the same on every invoice of the run and writes nothing.
        if (e_.m.tela.controla_formulario == 0) e_.AtualizaNota();
        // The query is closed and opened again with this invoice's key; Corpo later walks the same
        // open result.
        TQuery& q = e_.m.Q_Item_Nota_Rudelva;
        q.Close();
        q.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        int linhas = 0;
        for (q.First(); !q.Eof(); q.Next()) ++linhas;
        // Rounds up to whole forms: 20 rows give (20 + 19) / 20 = 1, 21 give 2, and no rows give
        // 0. It counts query rows, not printed lines, although some rows take up two places in
        // Corpo.
        restantes_ = (linhas + kLinhasFormularioRudelva - 1) / kLinhasFormularioRudelva;
        // Keeps the first estimate, which Corpo tests to see whether the invoice may break at all,
        // while restantes_ is counted down at each new form.
        formularios_ = restantes_;
        // Worked out once, before the first Cabecalho, because the heading is printed again on
        // each further form.
        documento_ = Documento();
        Cabecalho();
        // Called here and not from Cabecalho, so the title line appears on the first form only.
        LinhaTitulo();
        Corpo();
        if (!e_.Nulo("OBSERVACAO_NOTA")) {
            ++e_.linha;
            // Goes below the last body line, since Corpo leaves e_.linha there; this must stay
            // after Corpo and before anything else moves the line.
            e_.Imp(e_.linha, 24, JuntaLinhas(e_.Texto("OBSERVACAO_NOTA")));
            ++e_.linha;
        }
        RodapeUltimo();
    }

    // The number as the form prints it: its last six digits when longer.
    QString NumeroImpresso() const
    {
        // The number is turned into an integer first, so no decimals or exponent reach the text.
        // 1234567 prints as 234567, and 42 stays 42 without leading zeros.
        const QString n = QString::number(static_cast<qint64>(e_.Numero()));
        return n.size() > 6 ? n.right(6) : n;
    }

private:
    QString Documento() const
    {
        // A person type other than J, an empty one included, counts as a natural person. The newer
        // layout makes an exception when the rural property has a CNPJ: the query then returns
        // that number as CGC_CLIENTE, so it takes the CNPJ format.
        const bool fisica = e_.Texto("TIPO_PESSOA") != QLatin1String("J") && (!novo_ || e_.Texto("CNPJ_PR").isEmpty());
        QString numero = e_.Texto("CGC_CLIENTE");
        // Foreign customers have a null document in the query; they leave here with empty text
        // instead of going through a formatter.
        if (numero.isEmpty()) return numero;
        return fisica ? FormataCPF(numero) : FormataCNPJ(numero);
    }

    void Cabecalho()
    {
        e_.Imp(3, 104, QStringLiteral("X"));
        e_.Imp(3, 130, NumeroImpresso());
        e_.Imp(8, 24, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        e_.Imp(8, 50, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
        e_.Imp(11, 24, e_.Texto("CODIGO_CLIENTE") + QStringLiteral("- ") + e_.Texto("RAZAO_SOCIAL_CLIENTE"));
        e_.Imp(11, 101, documento_);
        e_.Imp(11, 126, e_.TextoData("DATA_EMISSAO"));
        e_.Imp(13, 24, e_.Texto("ENDERECO_CLIENTE"));
        e_.Imp(13, 81, e_.Texto("BAIRRO_CLIENTE"));
        e_.Imp(13, 109, e_.Texto("CEP_CLIENTE"));
        // The query delivers the exit date as text, DD/MM/YYYY HH24:MI:SS. Its first ten
        // characters are the date, printed on row 13; the rest, with its leading blank, is the
        // time, printed on row 15. A change to the SQL mask must be matched in both cuts.
        const QString saida = e_.Texto("DATA_SAIDA");
        e_.Imp(13, 126, saida.left(10));
        e_.Imp(15, 24, e_.Texto("CIDADE_CLIENTE"));
        e_.Imp(15, 75, e_.Texto("FONE_CLIENTE"));
        e_.Imp(15, 92, e_.Texto("UF_CLIENTE"));
        e_.Imp(15, 102, e_.Texto("INSCRICAO_ESTADUAL_CLIENTE"));
        e_.Imp(15, 126, saida.mid(10, 20));
    }

    void LinhaTitulo()
    {
        // Finds the titles through the invoice's order, not through the invoice itself. The result
        // is sorted by due date and only its first row is read, so the earliest title is the one
        // printed.
        auto q = ConsultaNomeada(
            QStringLiteral("Q_TituloRudelva"),
            QStringLiteral("SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, T.VALOR\n"
                           "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER T\n"
                           " WHERE RT.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                           "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
                           " ORDER BY T.DATA_VENCIMENTO"),
            {{"sequencial_pedido", Variant(e_.Valor("SEQUENCIAL_PEDIDO"))}});
        if (q->IsEmpty()) return;
        // The setting "O" chooses the original due date for printing. The sort stays on the
        // current due date, so the setting changes the date shown and not which title is picked.
        const bool original = LeConfiguracao(QStringLiteral("impressao_vencimento_fat")).ToString() == QLatin1String("O");
        const TField& venc = q->FieldByName(original ? QStringLiteral("DATA_VENCIMENTO_ORIGINAL") : QStringLiteral("DATA_VENCIMENTO"));
        const QString numero = TextoCampo(*q, QStringLiteral("NUMERO_TITULO"));
        // The title keeps only what follows its first dash, behind the invoice's printed number.
        // For invoice 1234, title 98765-2 prints as 1234-2; a title without a dash, such as 98765,
        // is appended whole and gives 1234-98765.
        const int traco = numero.indexOf(QLatin1Char('-'));
        e_.Imp(16, 45, QStringLiteral("Titulo : ") + NumeroImpresso() + QLatin1Char('-') + (traco >= 0 ? numero.mid(traco + 1) : numero) +
                           QStringLiteral("  VENC : ") + (venc.IsNull() ? QString() : DateToStr(venc.AsDateTime())) +
                           QStringLiteral(" Valor : ") + TextoCampo(*q, QStringLiteral("VALOR")));
    }

    static QString Percentual(const TField& f, int largura)
    {
        // A null rate prints as hash marks, so it can be told from a real rate of zero, which
        // prints 0%. The mask has no decimals: 18 becomes 18%, set to the right in 3 or 5 places.
        // The width also selects the shorter or longer row of hash marks.
        return AlinhaDireita(f.IsNull() ? QString(largura == 5 ? QStringLiteral("###%") : QStringLiteral("##%"))
                                        : FormatFloat(QStringLiteral("0"), f.AsFloat()) + QLatin1Char('%'),
                             largura);
    }

    void LinhaProduto(TQuery& q, int r)
    {
        const QString m = QStringLiteral("###,###,##0.00");
        e_.Imp(r, 20, TextoCampo(q, QStringLiteral("CODIGO_GRUPO")));
        e_.Imp(r, 24, AlinhaDireita(FormatFloat(QStringLiteral("######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
        e_.Imp(r, 33, TextoCampo(q, QStringLiteral("NOME_PRODUTO")).left(25));
        e_.Imp(r, 60, AlinhaDireita(FormatFloat(QStringLiteral("###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 3));
        e_.Imp(r, 65, QStringLiteral("PC"));
        // From here on the first column of each pair belongs to the newer layout. It moves these
        // fields left, the tax situation from 89 to 80 and the ICMS rate from 133 to 123, to make
        // room for the IPI columns on the right.
        e_.Imp(r, novo_ ? 80 : 89, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e_.Imp(r, novo_ ? 88 : 93, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        e_.Imp(r, novo_ ? 89 : 95, AlinhaDireita(FormatFloat(QStringLiteral("##0.000#"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 10));
        e_.Imp(r, novo_ ? 96 : 107, AlinhaDireita(FormatFloat(m, NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e_.Imp(r, novo_ ? 111 : 122, AlinhaDireita(FormatFloat(m, NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"))), 11));
        e_.Imp(r, novo_ ? 123 : 133, Percentual(q.FieldByName(QStringLiteral("ALIQUOTA_ICMS")), novo_ ? 3 : 5));
        // The IPI rate and value are printed in the newer layout only. The value is not added to
        // anything here; the carried total uses VALOR_TOTAL_PRODUTO alone.
        if (novo_) {
            e_.Imp(r, 127, Percentual(q.FieldByName(QStringLiteral("ALIQUOTA_IPI")), 3));
            e_.Imp(r, 129, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_IPI"))), 9));
        }
    }

    void Corpo()
    {
        TQuery& q = e_.m.Q_Item_Nota_Rudelva;
        // One above the first body row, because the loop advances the line before it prints: the
        // first item lands on row 19. The same value is set again after each new form.
        e_.linha = 18;
        for (q.First(); !q.Eof(); q.Next()) {
            ++e_.linha;
            // A break only sets transporta_; the brought-forward line waits for the next row,
            // which then moves one line down. With a running total of 0 it is not printed, and
            // trazido_ stays as it was.
            if (transporta_ && total_ != 0) {
                e_.Imp(e_.linha, 32, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), total_));
                // Nothing sets this back to false, so from the first brought-forward line to the
                // end of the invoice a form holds 19 instead of 20.
                trazido_ = true;
                transporta_ = false;
                ++e_.linha;
            }
            ++contaFormulario_;
            // Rows come in three kinds. A product has an item key above zero and is the only kind
            // added to the carried total. A row without a key and without an observation prints a
            // name and an amount. One with an observation prints that text.
            if (NumeroCampo(q, QStringLiteral("ID_ITEM_SAIDA_PRODUTO")) > 0) {
                LinhaProduto(q, e_.linha);
                total_ += NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"));
            } else if (q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull()) {
                e_.Imp(e_.linha, 33, TextoCampo(q, QStringLiteral("NOME_PRODUTO")).left(35));
                e_.Imp(e_.linha, 101, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"))), 11));
                // Such a row uses two of the form's places: one was counted above and one is added
                // here.
                ++contaFormulario_;
            } else {
                e_.Imp(e_.linha, 24, JuntaLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO"))));
                ++contaFormulario_;
                // The observation takes a second line as well as a second place, so a blank line
                // follows it.
                ++e_.linha;
            }
            const int capacidade = trazido_ ? kLinhasFormularioRudelva - 1 : kLinhasFormularioRudelva;
            // Traced for 25 product rows, two forms: the 20th fills rows 19 to 38, the total goes
            // out on row 39 and a new form begins. There the brought-forward line takes row 19 and
            // the 21st product row 20. With 40 products the second form is full at 19, so the last
            // one goes to a third. An invoice estimated at one form never breaks.
            if (contaFormulario_ >= capacidade && formularios_ > 1) {
                transporta_ = true;
                ++e_.linha;
                e_.Imp(e_.linha, 32, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total_));
                if (restantes_ != 0) {
                    // The footer belongs to the form being left, so it must be printed before
                    // Novapagina; the heading belongs to the new one and must follow it. The line
                    // and the place count are then reset, while total_ goes on growing over the
                    // whole invoice.
                    RodapeTransportado();
                    e_.rd.Novapagina();
                    Cabecalho();
                    e_.linha = 18;
                    --restantes_;
                    contaFormulario_ = 0;
                }
            }
        }
    }

    // Shared by both footers, so the order reference and the fiscal post appear on every form of
    // the invoice.
    void ReferenciaEPosto()
    {
        const QString ref = e_.Texto("PEDIDO_CLIENTE");
        // S/N and a lone dash stand for an order without a customer reference; the comparison is
        // exact, so any other text is printed with its label.
        if (ref != QLatin1String("S/N") && ref != QLatin1String("-")) e_.Imp(51, 55, QStringLiteral("Ref. Pedido Nº ") + ref);
        e_.Imp(53, 78, ModuleSettings::Value(QStringLiteral("impressao/PostoFiscalRudelva"), QString(), "NORVA_POSTO_FISCAL_RUDELVA"));
    }

    // Fills the amount, carrier and volume boxes of a form that is not the last with asterisks, so
    // no partial figure can pass for the invoice's total. The order number, the representative and
    // the invoice number are still real, which ties the forms together.
    void RodapeTransportado()
    {
        for (int c : {24, 52, 72, 94, 115}) e_.Imp(41, c, QStringLiteral("******"));
        for (int c : {24, 52, 94, 115}) e_.Imp(43, c, QStringLiteral("******"));
        e_.Imp(46, 24, QStringLiteral("****************"));
        e_.Imp(46, 95, QStringLiteral("*******"));
        e_.Imp(46, 114, QStringLiteral("********"));
        e_.Imp(48, 24, QStringLiteral("****************"));
        e_.Imp(48, 81, QStringLiteral("*******"));
        e_.Imp(48, 114, QStringLiteral("*********"));
        e_.Imp(50, 30, QStringLiteral("***"));
        e_.Imp(50, 46, QStringLiteral("*****"));
        e_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        e_.Imp(50, 83, e_.Texto("NUMERO_PEDIDO"));
        e_.Imp(50, 102, QStringLiteral("*******"));
        e_.Imp(50, 119, QStringLiteral("*******"));
        ReferenciaEPosto();
        e_.Imp(59, 78, e_.Texto("REPRESENTANTE_FANTASIA"));
        e_.Imp(64, 124, NumeroImpresso());
    }

    // Printed once, after the body and the order's observation, on whatever form is then current.
    // Its rows are fixed and do not depend on where the body ended.
    void RodapeUltimo()
    {
        const QString m = QStringLiteral("###,###,##0.00");
        // Formats a field of the current invoice with the common mask and sets it to the right in
        // the given width. A width of 21 from column 105 makes the products total and the invoice
        // total end at column 125, one above the other.
        auto v = [&](const char* campo, int largura) { return AlinhaDireita(FormatFloat(m, e_.Valor(campo)), largura); };
        if (!e_.Nulo("OBSERVACOES")) e_.Imp(39, 45, e_.Texto("OBSERVACOES"));
        e_.Imp(41, 24, v("BASE_ICMS", 15));
        e_.Imp(41, 41, v("IMPOSTO_ICMS", 15));
        e_.Imp(41, 72, v("BASE_ICMS_SUBSTITUICAO", 15));
        e_.Imp(41, 94, v("IMPOSTO_ICMS_SUBSTITUICAO", 15));
        e_.Imp(41, 105, v("TOTAL_PRODUTOS", 21));
        e_.Imp(43, 24, v("FRETE", 15));
        e_.Imp(43, 52, QStringLiteral("0,00"));
        e_.Imp(43, 94, QStringLiteral("0,00"));
        e_.Imp(43, 105, v("VALOR_TOTAL", 21));
        // PR marks the firm's own transport: it adds the CARGA PROPRIA line and leaves out the
        // freight code. The carrier fields are printed in either case; the query supplies O
        // PROPRIO as the name when no carrier is linked.
        const bool propria = e_.Texto("TIPO_TRANSPORTE") == QLatin1String("PR");
        if (propria) e_.Imp(44, 65, QStringLiteral("CARGA PROPRIA"));
        e_.Imp(46, 24, e_.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        if (!propria) e_.Imp(46, 91, e_.Texto("TIPO_FRETE"));
        e_.Imp(46, 95, e_.Texto("PLACA_VEICULO"));
        e_.Imp(46, 109, e_.Texto("UF_TRANSPORTADORA"));
        e_.Imp(46, 114, e_.Texto("CGC_TRANSPORTADORA"));
        e_.Imp(48, 24, e_.Texto("ENDERECO_TRANSPORTADORA"));
        e_.Imp(48, 81, e_.Texto("CIDADE_TRANSPORTADORA"));
        e_.Imp(48, 114, e_.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        e_.Imp(50, 30, e_.Texto("QUANTIDADE_VOLUMES"));
        e_.Imp(50, 46, e_.Texto("ESPECIE_VOLUMES"));
        e_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        e_.Imp(50, 83, e_.Texto("NUMERO_PEDIDO"));
        e_.Imp(50, 102, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO")), 9));
        e_.Imp(50, 119, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO")), 9));
        ReferenciaEPosto();
        // The freight ICMS sentence needs a value that is neither null nor zero. It is split over
        // rows 58 and 59, and the second half shares row 59 with the representative at column 78.
        if (!e_.Nulo("VALOR_ICMS_FRETE") && e_.Valor("VALOR_ICMS_FRETE") != 0) {
            e_.Imp(58, 24, QStringLiteral("ICMS do Frete R$ ") + FormatFloat(m, e_.Valor("VALOR_ICMS_FRETE")) +
                               QStringLiteral(" , a ser recolhido em conta"));
            e_.Imp(59, 24, QStringLiteral(" grafica."));
        }
        e_.Imp(64, 124, NumeroImpresso());
        e_.Imp(59, 78, e_.Texto("REPRESENTANTE_FANTASIA"));
    }

    // Held by reference: the edition belongs to ImprimeRudelva and serves the whole run, and its
    // line counter is moved by this class.
    TEdicaoNotaSaida& e_;
    bool novo_;
    QString documento_;
    // formularios_ is fixed once computed, restantes_ falls by one at each new form, and
    // contaFormulario_ counts the places used on the current form.
    int formularios_ = 0, restantes_ = 0, contaFormulario_ = 0;
    // Sum of the product rows printed so far, over all forms of the invoice. The same figure is
    // shown as carried forward on one form and brought forward on the next.
    double total_ = 0;
    // transporta_ means that a brought-forward line is still due; trazido_ means that one has been
    // printed.
    bool transporta_ = false, trazido_ = false;
};

void ImprimeRudelva(TF_Nota_Faturada*& tela, bool novo)
{
    // A reprint keeps its own number from the sequence mode, but takes the typed one; a
    // preview numbers and marks as printing does (kept only when the preview is printed).
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.evitaSeisZeros = true;
    regras.numeraReimpressao = tela->controla_formulario != 0;
    regras.fechamentoEmPreview = true;
    TEdicaoNotaSaida e(tela, tela->RDprint1, TRotinasTextoNotaSaida{}, regras);
    // Replaces the edition's own print query and must be set before the run starts, because
    // TNotaRudelva reads column names that this SQL defines.
    e.sqlImpressaoPropria = SqlImpressaoRudelva();
    // The first lambda runs for each invoice and builds a new TNotaRudelva, which keeps one
    // invoice's totals out of the next. The second holds the printer setup.
    e.ExecutaUmTrabalhoParaTodas([&] { TNotaRudelva(e, novo).Imprime(); },
                                 [&] {
                                     e.rd.FonteTamanhoPadrao = S17cpp;
                                     e.rd.TamanhoQteColunas = 80;
                                     // 68 lines at 8 per inch make a form 8.5 inches high. The
                                     // lowest row printed by this class is 64.
                                     e.rd.TamanhoQteLinhas = 68;
                                     e.rd.TamanhoQteLPP = Oito;
                                     // Set for the newer layout only; the older one leaves the
                                     // component's flag as it finds it.
                                     if (novo) e.rd.UsaGerenciadorImpr = true;
                                 },
                                 TEdicaoNotaSaida::TInicioTrabalho::direto);
}

} // namespace

void ImpressaoNotaSaidaRudelva(TF_Nota_Faturada*& tela)
{
    // false selects the columns without IPI; everything else is common to both entry points.
    ImprimeRudelva(tela, false);
}

void ImpressaoNotaSaidaRudelvaNovo(TF_Nota_Faturada*& tela)
{
    ImprimeRudelva(tela, true);
}

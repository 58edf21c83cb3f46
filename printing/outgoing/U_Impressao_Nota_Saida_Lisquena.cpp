// The Lisquena form. Its invoices are the keys of the screen's clausula_in, bound one by
// one into the edition's own print statement (a rural property of the client replaces its
// address). Per invoice: the number (under the sequence lock, in a transaction that
// commits the number with Q_Atualiza_Nota before the invoice prints, or the typed running
// number; a reprint keeps its own), the head, four instalments at the index factor, the
// items with their product remarks over continued pages, the remarks, totals, carrier,
// the packaging declaration and the after-print block.
//
// The after-print block (the invoice printed, its number on the product-account entries
// of the order's lots) commits both updates at its end, so a failure leaves neither
// written. The firm's registration text and the return
// address of empty packaging are settings.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Parcelas sizes its table of cells and stops its loop with this number. Raising it without adding
// cells would compile, and the extra ones would be zero-filled, sending their text to row 0 and
// column 0.
constexpr int kParcelasLisquena = 4;
// The first remark line takes 55 characters and the second the next 120, up to 175 in all; the
// rest of a longer text is not printed. LinhasDoRemark and Produto both depend on these limits.
constexpr int kRemarkCurto = 55, kRemarkLongo = 175;

// When the invoice names a rural property, the DECODEs swap the client's address fields for the
// property's and blank the district; the outer join keeps invoices that have none. The carrier is
// joined through the invoice, not the order. The driver's name comes from the ROMANEIO, or from
// the employee record when that is null. Oracle joins a null as nothing, so with neither carrier
// nor driver the combined text is 'O PROPRIO - '. The alias N is also given to the edition by name
// in ImpressaoNotaSaidaLisquena.
const char* const kImpressaoLisquena[] = {
    "SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,", "N.NOTA_SAIDA,", "N.SITUACAO,", "P.CODIGO_EMPRESA,", "P.SEQUENCIAL_PEDIDO,",
    "N.DATA_SAIDA,", "N.DATA_EMISSAO,", "N.TOTAL_PRODUTOS,", "N.VALOR_TOTAL,", "N.OBSERVACOES,", "N.DESCONTO,", "N.FRETE,",
    "N.DESPESAS_ACESSORIAS,", "N.OBSERVACOES_CORPO,", "N.OBSERVACOES_ADICIONAIS,", "N.QUANTIDADE_VOLUMES,", "N.ESPECIE_VOLUMES,",
    "N.MARCA,", "DECODE(N.TIPO_FRETE, 'C','1','2') TIPO_FRETE,", "N.PESO_BRUTO,", "N.PESO_LIQUIDO,",
    "C.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.ENDERECO ||' '|| C.NUMERO,PR.NOME||'-'||PR.ENDERECO) ENDERECO_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.BAIRRO,' ') BAIRRO_CLIENTE,", "C.CGC    CGC_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.INSCRICAO_ESTADUAL,PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.FONE,PR.FONE) FONE_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CIDADE,PR.CIDADE) CIDADE_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CEP,PR.CEP) CEP_CLIENTE,", "C.TIPO_PESSOA,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.UF,PR.UF) UF_CLIENTE,", "C.SUFRAMA,", "T.SEQUENCIAL_TRANSPORTADORA,",
    "(CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,",
    " DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA) NOME_MOTORISTA,",
    " ((CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END) ||' - '|| DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA)) TRANSPORTATORA_E_MOTORISTA,",
    "T.ENDERECO ||' '|| T.NUMERO ENDERECO_TRANSPORTADORA,", "T.BAIRRO  BAIRRO_TRANSPORTADORA,", "T.CIDADE CIDADE_TRANSPORTADORA,",
    "T.UF UF_TRANSPORTADORA,", "T.CGC CGC_TRANSPORTADORA,", "T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,", "P.PEDIDO_CLIENTE,",
    "P.OBSERVACAO_NOTA,", "P.DESCONTO_ESPECIAL,", "P.NUMERO_PEDIDO,", "R.PLACA_VEICULO,",
    "NORVA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "NORVA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "NORVA_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,", "NORVA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "NORVA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,", "NORVA_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
    "FROM NORVA_MAT.NOTA_SAIDA N,", "     NORVA_FIN.CLIENTE C,", "     NORVA_AGR.PROPRIEDADE_RURAL PR,",
    "     NORVA_VEN.TRANSPORTADORA T,", "     NORVA_VEN.PEDIDO P,", "     NORVA_VEN.ROMANEIO R,", "     NORVA_VEN.ITEM_ROMANEIO I",
    "   , NORVA_RH.FUNCIONARIO F", "WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE", "  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
    "  AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA", "  AND I.TIPO_ITEM IN ('GE','EX') ",
    "  AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA", "  AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO",
    "  AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL", "  AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA",
};

QString TextoImpressaoLisquena()
{
    // The frame binds the keys of clausula_in and orders by the invoice number.
    return LinhasSql(kImpressaoLisquena);
}

TRegrasFolhas FolhasLisquena()
{
    // The first sheet starts its items at row 20 and the following ones at 21. Designated
    // initialisers must keep the declaration order of TRegrasFolhas.
    TRegrasFolhas r{.capacidade = 16, .linhaInicial = 20, .reducaoTransporte = 1,
        .deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 1, QStringLiteral("###,###,##0.00")},
        .aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")},
        .linhaInicialSeguinte = 21, .linhasAteTransportar = 2};
    // The form counts its pages as the line budget over 15: a full page changes while its
    // count allows, even after the last line, unless the first page holds every line.
    r.trocaPorRestantes = true;
    // This limit and the divisor on the next line belong together: 15 lines are not more than 15
    // and stay on one sheet, while 16 are. Change both or neither.
    r.trocaComMaisDe = 15;
    r.linhasPorFolhaContada = 15;
    r.trocaAbaixoDoTotal = true;
    return r;
}

const TTextoFixo kEstrelasLisquena[] = {
    {42, 8, "******"}, {42, 24, "******"}, {42, 50, "******"}, {42, 70, "******"}, {42, 82, "******"},
    {44, 8, "******"}, {44, 24, "******"}, {44, 50, "******"}, {44, 70, "******"}, {44, 82, "******"},
    {47, 4, "****************"}, {47, 58, "**"}, {47, 60, "********"}, {47, 75, "***"},
    {49, 4, "****************"}, {49, 48, "****************"}, {49, 71, "***"}, {49, 75, "*********"},
    {51, 10, "***"}, {51, 20, "*****"}, {51, 72, "*******"}, {51, 85, "*******"},
};

// CNPJ (2.3.3/4-2) or CPF (3.3.3-2) cut from the number's digits.
QString CorteDocumento(const QString& texto, bool cnpj)
{
    // Everything but digits is dropped first, so a number stored with its punctuation and one
    // stored without it come out the same.
    QString t;
    for (QChar c : texto)
        if (c.isDigit()) t += c;
    if (cnpj)
        return t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 3) + QLatin1Char('.') + t.mid(5, 3) + QLatin1Char('/') + t.mid(8, 4) +
               QLatin1Char('-') + t.mid(12, 2);
    // Cut by position: 12345678901 becomes 123.456.789-01. Missing digits leave their group short
    // and surplus ones are dropped. The separators are added in either branch, so the result is
    // never an empty string, which DocumentoTransportadora has to reckon with.
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3) + QLatin1Char('-') + t.mid(9, 2);
}

QString AD(const QString& mascara, double v, int largura) { return AlinhaDireita(FormatFloat(mascara, v), largura); }

// The lines a product row takes: itself, and one or two for its remark.
int LinhasDoRemark(const QString& remark)
{
    // No remark takes no line, 1 to 55 characters take one and 56 or more take two, however long
    // the text. ContaLinhas and Produto both ask here, which keeps the counted lines equal to the
    // printed ones.
    if (remark.isEmpty()) return 0;
    return remark.length() <= kRemarkCurto ? 1 : 2;
}

// One object prints the whole run, an invoice per call of Imprime. Its callbacks capture this, so
// it must stay where it was built: a copy would go on changing pages through the original. The
// edition and the screen are held by reference and have to live longer than it does.
class TNotaLisquena {
public:
    explicit TNotaLisquena(TEdicaoNotaSaida& e)
        : e_(e), tela_(e.m.tela),
          folhas_(FolhasLisquena(), [this](int l, int c, const QString& t, TFonte) { e_.Imp(l, c, t); },
                  [this](int, int) { TrocaPagina(); })
    {
    }

    // Numera comes first because AposImpressao writes that number to the database. The document
    // and the line count must be ready before the head and the items, as a page change inside
    // Itens prints the head again. Observacoes to Declaracao run after the items and so land on
    // the last sheet. AposImpressao closes the invoice, so one that fails earlier is not marked as
    // printed.
    void Imprime()
    {
        Numera();
        documento_ = CorteDocumento(e_.Texto("CGC_CLIENTE"), e_.Texto("TIPO_PESSOA") == QLatin1String("J"));
        folhas_.Inicia(ContaLinhas());
        Cabecalho();
        Parcelas();
        Itens();
        Observacoes();
        Totais();
        Transporte();
        Declaracao();
        AposImpressao();
    }

    // The index factor of the invoice's titles: 1 for the currency itself ("REAL" in any case).
    static double FatorIndice(TEdicaoNotaSaida& e)
    {
        // Reads the invoice from the current row of the print query, so it may be called only
        // while that query stands on the invoice being printed.
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_IndiceTitulos"));
        for (const char* s : {"SELECT /*PRG #6467*/ norva_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,",
                              "       i.descricao", "  FROM norva_fin.titulo_receber t,", "       norva_mat.nota_saida n,",
                              "       norva_ven.pedido p,", "       norva_fin.indice i,", "       norva_fin.relacionamento_titulo_receber r",
                              " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber",
                              "   AND r.sequencial_pedido         = p.sequencial_pedido",
                              "   AND p.sequencial_pedido         = n.sequencial_pedido",
                              "   AND t.codigo_indice             = i.codigo_indice",
                              "   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"})
            q.SQL.Add(QString::fromLatin1(s));
        q.ParamByName(QStringLiteral("p_sequencial_nota_saida")).AsFloat(e.Valor("SEQUENCIAL_NOTA_SAIDA"));
        // The index is taken at the issue date of the invoice and not at today's date, so a later
        // reprint asks for the value of the same day.
        q.ParamByName(QStringLiteral("p_data_base")).AsDateTime(e.m.Q_Imprime_Nota.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        q.Open();
        // Titles without an index are in the currency itself.
        if (q.IsEmpty()) return 1;
        // Blanks and case are ignored, so " Real " counts too. This test comes before the index
        // value is read, so what the database returned for it plays no part here.
        if (TextoCampo(q, QStringLiteral("descricao")).trimmed().toUpper() == QLatin1String("REAL")) return 1;
        // Taken from the first row and used by Parcelas for all the instalments it prints.
        return NumeroCampo(q, QStringLiteral("valor_indice"));
    }

private:
    // The trailing underscore separates this accessor, which returns the dataset, from Itens,
    // which prints the rows.
    TQuery& Itens_() { return tela_.Q_Item_Pedido; }
    // Item and ValorItem read the row under the cursor, so they are valid inside the walks of
    // ContaLinhas and Itens.
    QString Item(const char* c) { return TextoCampo(Itens_(), QString::fromLatin1(c)); }
    double ValorItem(const char* c) { return NumeroCampo(Itens_(), QString::fromLatin1(c)); }

    // A reprint keeps its number and takes no lock; a new number is drawn under the
    // sequence lock and given to the invoice (Q_Atualiza_Nota) in one transaction.
    void Numera()
    {
        // With controlled forms the number typed by the user is already in numero_nota_inicial and
        // AposImpressao moves it on, so there is nothing to draw.
        if (tela_.controla_formulario != 0) return;
        if (e_.Reimpressao()) {
            // The stored number has to be put back in the shared field, since AposImpressao writes
            // that field to the product-account entries. Without this a reprint would write the
            // number of the invoice before it.
            tela_.numero_nota_inicial = e_.Valor("NOTA_SAIDA");
            return;
        }
        TOwnTransaction tx(e_.m.Q_Imprime_Nota.Database());
        try {
            e_.Numera();
            e_.AtualizaNota();
            tx.Commit();
        } catch (...) {
            // Undoes the draw and the invoice update together, then throws on, so that Imprime
            // does not go on to print an invoice whose number was not stored.
            tx.Rollback();
            throw;
        }
    }

    int ContaLinhas()
    {
        TQuery& q = Itens_();
        // Reopened with the key of this invoice and then left open, because Itens prints from the
        // same rows.
        q.Close();
        q.ParamByName(QStringLiteral("seq_nota")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        int linhas = 0;
        // Each row counts as one line and a product adds those of its remark. A plain product, a
        // product with an 80-character remark and a discount give 1 + 3 + 1 = 5. These are the
        // numbers Itens and Produto later report to DepoisDaLinha; the two sides must change
        // together or pages would turn at the wrong line.
        for (q.First(); !q.Eof(); q.Next()) linhas += 1 + (ValorItem("ID_ITEM_SAIDA_PRODUTO") != 0 ? LinhasDoRemark(Item("OBSERVACAO_PRODUTO")) : 0);
        return linhas;
    }

    // Printed by Imprime on the first sheet and by TrocaPagina on the following ones, always from
    // the same invoice row and the documento_ already cut.
    void Cabecalho()
    {
        e_.Imp(2, 63, QStringLiteral("XX"));
        e_.Imp(7, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO"));
        e_.Imp(7, 34, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
        e_.Imp(10, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE"));
        e_.Imp(10, 64, documento_);
        e_.Imp(10, 87, e_.TextoData("DATA_EMISSAO"));
        e_.Imp(12, 2, e_.Texto("ENDERECO_CLIENTE"));
        e_.Imp(12, 48, e_.Texto("BAIRRO_CLIENTE"));
        e_.Imp(12, 73, e_.Texto("CEP_CLIENTE"));
        e_.Imp(12, 87, e_.TextoData("DATA_SAIDA").left(10));
        e_.Imp(14, 2, e_.Texto("CIDADE_CLIENTE"));
        e_.Imp(14, 60, e_.Texto("UF_CLIENTE"));
        e_.Imp(14, 64, e_.Texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void Parcelas()
    {
        TQuery& q = tela_.Q_TituloNota;
        q.Close();
        q.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        // Read once before the loop, as one factor applies to all the instalments of the invoice.
        const double fator = FatorIndice(e_);
        struct TCelula { int linha, numero, vencimento, valor, largura; };
        // The cells are filled down and not across: the first two instalments take rows 17 and 18
        // on the left, the third and fourth the same rows from column 50. The left amounts end at
        // column 45 (31 plus 15 wide), ahead of the right half.
        static const TCelula celulas[kParcelasLisquena] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {17, 50, 65, 78, 21}, {18, 50, 65, 78, 21}};
        int k = 0;
        // The limit on k keeps the index inside the table; a fifth instalment ends the loop
        // unprinted.
        for (q.First(); !q.Eof() && k < kParcelasLisquena; q.Next(), ++k) {
            const TCelula& c = celulas[k];
            e_.Imp(c.linha, c.numero, TextoCampo(q, QStringLiteral("numero_titulo")));
            e_.Imp(c.linha, c.vencimento, TextoCampo(q, QStringLiteral("vencimento")));
            // The stored amount is multiplied by the factor before it is rounded by the mask: 100
            // at a factor of 2.5 prints as 250 with two decimals.
            e_.Imp(c.linha, c.valor, AD(QStringLiteral("###,###,##0.00"), NumeroCampo(q, QStringLiteral("valor_parcela")) * fator, c.largura));
        }
        q.Close();
    }

    void Produto()
    {
        // The row is noted once, since folhas_.linha is changed at the end of the method while the
        // cells and the remark lines are placed relative to where it began.
        const int r = folhas_.linha;
        e_.Imp(r, 2, Item("CODIGO_PRODUTO"));
        // Up to 25 characters, a slash and up to 20 more make 46, too many for the 40 columns
        // before the next field at the normal pitch, so they print condensed.
        e_.ImpF(r, 8, Item("NOME_PRODUTO").left(25) + QLatin1Char('/') + Item("NOME_LINHA").left(20), comp17);
        e_.Imp(r, 48, Item("codigo_situacao_tributaria"));
        e_.Imp(r, 52, Item("codigo_unidade_medida"));
        e_.Imp(r, 55, AD(QStringLiteral(",0.00"), ValorItem("QUANTIDADE"), 6));
        e_.Imp(r, 65, AD(QStringLiteral("#,##0.000000"), ValorItem("VALOR_UNITARIO"), 12));
        e_.Imp(r, 79, AD(QStringLiteral("##,###,##0.00#"), ValorItem("VALOR_TOTAL_PRODUTO"), 14));
        // A null rate is told apart from a zero one: the first prints a lone percent sign, the
        // second 0%.
        const bool semAliquota = Itens_().FieldByName(QStringLiteral("ALIQUOTA_ICMS")).IsNull();
        e_.Imp(r, 92, semAliquota ? AlinhaDireita(QStringLiteral("%"), 5) : AD(QStringLiteral("0%"), ValorItem("ALIQUOTA_ICMS"), 5));
        // The product's remark on the next rows: 55 characters, then up to 120 more.
        const QString remark = Item("OBSERVACAO_PRODUTO");
        const int linhas = LinhasDoRemark(remark);
        if (linhas >= 1) e_.ImpF(r + 1, 7, remark.left(kRemarkCurto), comp17);
        // The second line continues where the first stopped. A remark of 80 characters puts 55 on
        // the first line and 25 here.
        if (linhas == 2) e_.ImpF(r + 2, 7, remark.mid(kRemarkCurto, kRemarkLongo - kRemarkCurto), comp17);
        // The row has to move past the remark before DepoisDaLinha is told. With the product on
        // row 25 and two remark lines, the text is on 26 and 27, linha becomes 27 and three lines
        // are counted.
        folhas_.linha += linhas;
        folhas_.DepoisDaLinha(ValorItem("VALOR_TOTAL_PRODUTO"), 1 + linhas);
    }

    void Itens()
    {
        TQuery& q = Itens_();
        // First is needed because ContaLinhas left the cursor past the last row.
        for (q.First(); !q.Eof(); q.Next()) {
            folhas_.AntesDaLinha();
            if (ValorItem("ID_ITEM_SAIDA_PRODUTO") != 0) {
                Produto();
            } else {
                // The discount and remark rows count on the page but take no row of it.
                --folhas_.linha;
                // Reports one line with nothing to carry, the same single line ContaLinhas counted
                // for this row. Dropping the call would leave the count of the sheet behind its
                // budget.
                folhas_.DepoisDaLinha(0);
            }
        }
    }

    // Called from TrocaPagina for a sheet that goes on and from Totais for the last one, so all
    // sheets of an invoice show the order number and the registration text.
    void Pedido()
    {
        e_.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + e_.Texto("NUMERO_PEDIDO"));
        // Cut to 19 characters, which from column 78 end at 96.
        e_.Imp(40, 78, ModuleSettings::Value(QStringLiteral("impressao/LisquenaRegistro"), QString(), "NORVA_LISQUENA_REGISTRO").left(19));
    }

    // Called back by folhas_ while Itens is running. The stars and the order line go on the sheet
    // being left, so they must come before Novapagina, and the head after it. Instalments are not
    // repeated, as Parcelas is called from Imprime alone.
    void TrocaPagina()
    {
        for (const TTextoFixo& t : kEstrelasLisquena) e_.Imp(t.linha, t.coluna, QString::fromLatin1(t.texto));
        Pedido();
        e_.rd.Novapagina();
        Cabecalho();
    }

    // From row 34, one row a remark, as many as there are (the form's totals rows follow).
    void Observacoes()
    {
        TQuery& q = tela_.Q_Obs_Dranto;
        q.Close();
        q.ParamByName(QStringLiteral("seq_nota")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        // Starts one row early because the loop raises it before printing; the first remark
        // therefore lands on row 34.
        int linha = 33;
        for (q.First(); !q.Eof(); q.Next()) e_.Imp(++linha, 2, JuntaLinhas(TextoCampo(q, QStringLiteral("Observacao"))));
    }

    // The amounts go into the boxes that TrocaPagina stars out on the earlier sheets, so this may
    // run only after the last item. It prints the left part of row 47 as well; Transporte goes on
    // with the same row from column 75, which is why the two are called one after the other.
    void Totais()
    {
        const QString m = QStringLiteral("###,###,##0.00");
        // Plain text with its own decimal comma, used for the boxes that print a fixed zero.
        const QString zero = QStringLiteral("0,00");
        Pedido();
        e_.Imp(42, 3, FormatFloat(m, e_.Valor("BASE_ICMS")));
        e_.Imp(42, 22, FormatFloat(m, e_.Valor("IMPOSTO_ICMS")));
        e_.Imp(42, 50, zero);
        e_.Imp(42, 70, zero);
        e_.Imp(42, 82, FormatFloat(m, e_.Valor("TOTAL_PRODUTOS")));
        e_.Imp(44, 3, FormatFloat(m, e_.Valor("FRETE")));
        e_.Imp(44, 22, zero);
        e_.Imp(44, 50, zero);
        e_.Imp(44, 70, zero);
        e_.Imp(44, 82, FormatFloat(m, e_.Valor("VALOR_TOTAL")));
        // Carrier and driver share one field, so the text is condensed to gain room before column
        // 58.
        e_.ImpF(47, 4, e_.Texto("TRANSPORTATORA_E_MOTORISTA"), comp17);
        e_.Imp(47, 58, e_.Texto("TIPO_FRETE"));
        e_.Imp(47, 60, e_.Texto("PLACA_VEICULO"));
    }

    QString DocumentoTransportadora()
    {
        QString documento;
        // Without a carrier on the invoice there is no entity to look up, and the fallback below
        // decides.
        if (!e_.Nulo("SEQUENCIAL_TRANSPORTADORA")) {
            TQuery t(kDataBase);
            t.Name(QStringLiteral("Q_EntidadeTransportadora"));
            for (const char* s : {" SELECT /*PRG #6467*/ E.TIPO_ENTIDADE, E.CPF_CNPJ ", " FROM NORVA_VEN.ENTIDADE E, ",
                                  " NORVA_VEN.TRANSPORTADORA T ", " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP ",
                                  " AND E.ID_ENTIDADE = T.ID_ENTIDADE "})
                t.SQL.Add(QString::fromLatin1(s));
            t.ParamByName(QStringLiteral("SEQUENCIAL_TRANSP")).AsFloat(e_.Valor("SEQUENCIAL_TRANSPORTADORA"));
            t.Open();
            // An entity of kind "J" is cut as a CNPJ and any other kind as a CPF. Since
            // CorteDocumento always returns at least the separators, an entity that was found
            // settles the matter even when its number is blank.
            if (!t.IsEmpty())
                documento = CorteDocumento(TextoCampo(t, QStringLiteral("CPF_CNPJ")), TextoCampo(t, QStringLiteral("TIPO_ENTIDADE")) == QLatin1String("J"));
        }
        // Reached when there is no carrier or no entity for it. The number from the print query is
        // cut as a CNPJ; with no digits in it, "../-" is printed.
        if (documento.isEmpty()) documento = CorteDocumento(e_.Texto("CGC_TRANSPORTADORA"), true);
        return documento;
    }

    void Transporte()
    {
        e_.Imp(47, 75, DocumentoTransportadora());
        e_.Imp(49, 4, e_.Texto("ENDERECO_TRANSPORTADORA"));
        e_.Imp(49, 48, e_.Texto("CIDADE_TRANSPORTADORA"));
        e_.Imp(49, 71, e_.Texto("UF_TRANSPORTADORA"));
        e_.Imp(49, 75, e_.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        e_.Imp(51, 10, e_.Texto("QUANTIDADE_VOLUMES"));
        e_.Imp(51, 20, e_.Texto("ESPECIE_VOLUMES"));
        // Weights show three decimals, right-aligned in nine columns: 72 to 80 here and 85 to 93
        // for the next one.
        e_.Imp(51, 72, AD(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO"), 9));
        e_.Imp(51, 85, AD(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO"), 9));
        e_.Imp(54, 10, JuntaLinhas(e_.Texto("OBSERVACAO_NOTA")));
    }

    void Declaracao()
    {
        // The fixed sentences and the setting form one string that is cut by position below, so
        // lengthening the wording pushes the address further along and possibly past the last
        // character printed.
        const QString texto =
            QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
            QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.") +
            QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
            ModuleSettings::Value(QStringLiteral("impressao/LisquenaDevolucaoEmbalagem"), QString(), "NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM").left(104);
        // Six slices of 60 characters fill rows 53 to 58 and words may break between them. Slicing
        // comes before the conversion, so the offsets count characters of the original text. An
        // offset past the end gives an empty slice, so a short text does no harm.
        for (int i = 0; i < 6; ++i) e_.ImpF(53 + i, 2, ConverteTextoASCII(texto.mid(60 * i, 60)), comp17);
        // The seventh row takes 40 characters from position 360, so 400 is the most that can be
        // printed.
        e_.ImpF(59, 2, ConverteTextoASCII(texto.mid(360, 40)), comp17);
    }

    void AposImpressao()
    {
        const bool controlado = tela_.controla_formulario != 0;
        // The block is one PL/SQL statement, so the two updates travel in a single call. It has to
        // run while the print query still stands on this invoice, which supplies the key.
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_AposImpressaoLisquena"));
        const QString brancos(66, QLatin1Char(' '));
        q.SQL.Add(controlado ? QStringLiteral("BEGIN                       ") : QStringLiteral("BEGIN              "));
        q.SQL.Add(QStringLiteral("UPDATE /*PRG #6467*/ NORVA_MAT.NOTA_SAIDA "));
        // Controlled forms also set the series, so the SET clause differs; the WHERE added further
        // down serves both versions.
        if (controlado) {
            q.SQL.Add(QStringLiteral("   SET SITUACAO = 'I' ,"));
            q.SQL.Add(QStringLiteral("       SERIE = 'U' "));
        } else {
            q.SQL.Add(QStringLiteral("   SET SITUACAO = 'I' "));
        }
        // The loop goes from the invoice to its order, to the items and to their lots, and updates
        // one account entry per lot row. An order without lots leaves the loop with nothing to do,
        // and the invoice is still marked.
        for (const QString& s : {QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                 QStringLiteral("FOR reg IN (                       "),
                                 QStringLiteral(" SELECT /*PRG #6467*/ l.sequencial_conta_corrente"),
                                 QStringLiteral("   FROM norva_ven.item_pedido_lote l, "),
                                 QStringLiteral("        norva_ven.item_pedido i,      "),
                                 QStringLiteral("        norva_mat.nota_saida n        "),
                                 QStringLiteral("  WHERE l.sequencial_item_pedido = i.sequencial_item_pedido "),
                                 QStringLiteral("    AND i.sequencial_pedido      = n.sequencial_pedido      "),
                                 QStringLiteral("    AND n.sequencial_nota_saida  = :sequencial_nota_saida  ) LOOP "), brancos,
                                 QStringLiteral("    UPDATE /*PRG #6467*/ norva_ven.conta_corrente_produto         "),
                                 QStringLiteral("       SET documento = :nota_saida                                "),
                                 QStringLiteral("     WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;  "), brancos,
                                 QStringLiteral("END LOOP;                                                         "),
                                 QStringLiteral("COMMIT;                                                           "),
                                 QStringLiteral("END;                                                              ")})
            q.SQL.Add(s);
        // The name stands twice in the block, in the update and in the cursor, and is set once
        // here.
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        // This is the number the invoice was printed under: typed, drawn or, for a reprint, its
        // own. It must be read before the increment at the end of the method.
        q.ParamByName(QStringLiteral("nota_saida")).AsFloat(tela_.numero_nota_inicial);
        TOwnTransaction tx(e_.m.Q_Imprime_Nota.Database());
        try {
            q.ExecSQL();
            tx.Commit();
        } catch (...) {
            // Throws on after the rollback, so the run stops at this invoice and the increment
            // below is not reached.
            tx.Rollback();
            throw;
        }
        // Moves on only after the commit: a typed 500 becomes 501 for the next invoice, but stays
        // 500 if the updates failed.
        if (controlado) tela_.numero_nota_inicial += 1;
    }

    TEdicaoNotaSaida& e_;
    TF_Nota_Faturada& tela_;
    TFolhasContinuadas folhas_;
    // Kept for the whole invoice because Cabecalho needs it again on continued sheets.
    QString documento_;
};

} // namespace

// The rules, the statement and its alias are all set before RecriaConsultaImpressao, and the keys
// are checked before the job opens. The screen pointer is used at once and must not be null.
void ImpressaoNotaSaidaLisquena(TF_Nota_Faturada*& tela)
{
    // The number is given in a preview too.
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.evitaSeisZeros = true;
    regras.fechamentoEmPreview = true;
    TEdicaoNotaSaida e(tela, tela->RDprint3, {}, regras);
    e.etiquetaProxima = QStringLiteral("/*PRG #6467*/");
    e.sqlImpressaoPropria = TextoImpressaoLisquena();
    // Must match the alias of NOTA_SAIDA in kImpressaoLisquena; changing one without the other
    // would leave the added conditions pointing at a name the statement does not have.
    e.aliasNotaSaida = QStringLiteral("N");
    e.ExigeChavesClausula();
    TRDprint& rd = e.rd;
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 80;
    // Positions go up to column 98, in the amounts of the right-hand instalments, so the layout
    // depends on this pitch; texts that need more room ask for comp17 themselves.
    rd.FonteTamanhoPadrao = S12cpp;
    TQuery& q = e.m.Q_Imprime_Nota;
    // One job: each invoice's number and its after-print block commit by themselves as they
    // run, so a preview, printed or closed, keeps them, and a failure on the way leaves
    // the invoices before it written.
    TOwnTransaction tx(q.Database());
    rd.Abrir();
    try {
        // Asked before the query is built, so a refused dialog costs no database read. Abort
        // raises an exception and leaves through the catch below.
        if (!rd.Setup()) Abort();
        e.RecriaConsultaImpressao();
        q.Open();
        TNotaLisquena nota(e);
        // The lambda holds nota by reference, which is sound because the call ends before nota
        // goes out of scope.
        e.ImprimeNotasDaConsulta([&nota] { nota.Imprime(); });
        rd.Fechar();
    } catch (...) {
        // The job is dropped before the query is closed and the transaction rolled back; the check
        // is there because the failure may come when the job is already closed. The exception is
        // then passed on to the caller.
        if (rd.Aberto()) rd.Abortar();
        q.Close();
        tx.Rollback();
        throw;
    }
    // Reached only when the whole run went through and the job was closed; it ends the transaction
    // opened above.
    tx.Commit();
}

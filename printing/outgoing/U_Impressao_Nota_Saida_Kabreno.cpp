// The Kabreno form. Its invoices are the keys of the screen's clausula_in (companies
// outside the packing branches), bound one by one into the edition's own print statement;
// the item rows come from Q_Item_Pedido (a remark takes two lines of the sheet), the
// instalments from Q_TituloNota two per row, and each invoice is marked printed with a
// plain update committed as soon as it ran.
//
// Bad input stops the run before the job opens: an empty or malformed key list. Every
// instalment prints, two to a row from row 17, over the item rows when there are more
// than eight. A refused set-up dialog drops the job and ends the run silently.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

namespace {


// The fields read through e_.Texto, e_.Valor, e_.Nulo and e_.TextoData below are columns or
// aliases of this list, so renaming one here breaks a print line there. The carrier is
// outer-joined: an order without one still yields its invoice, with the name 'O PROPRIO' and null
// address fields. Client, order and ROMANEIO are inner joins, so an invoice lacking one of them
// returns no row. The pieces carry no trailing blank and depend on LinhasSql to separate them.
const char* const kImpressaoKabreno[] = {
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
    "NOTA_SAIDA.NOTA_SAIDA,",
    "NOTA_SAIDA.DATA_SAIDA,",
    "NOTA_SAIDA.DATA_EMISSAO,",
    "NOTA_SAIDA.TOTAL_PRODUTOS,",
    "NOTA_SAIDA.VALOR_TOTAL,",
    "NOTA_SAIDA.OBSERVACOES,",
    "NOTA_SAIDA.DESCONTO,",
    "NOTA_SAIDA.FRETE,",
    "NOTA_SAIDA.DESPESAS_ACESSORIAS,",
    "NOTA_SAIDA.OBSERVACOES_CORPO,",
    "NOTA_SAIDA.OBSERVACOES_ADICIONAIS,",
    "NOTA_SAIDA.QUANTIDADE_VOLUMES,",
    "NOTA_SAIDA.ESPECIE_VOLUMES,",
    "NOTA_SAIDA.MARCA,",
    "DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
    "NOTA_SAIDA.PESO_BRUTO,",
    "NOTA_SAIDA.PESO_LIQUIDO,",
    "CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
    "CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,",
    "CLIENTE.BAIRRO BAIRRO_CLIENTE,",
    "CLIENTE.CGC    CGC_CLIENTE,",
    "CLIENTE.INSCRICAO_ESTADUAL  INSCRICAO_ESTADUAL_CLIENTE,",
    "CLIENTE.FONE FONE_CLIENTE,",
    "CLIENTE.CIDADE CIDADE_CLIENTE,",
    "CLIENTE.CEP  CEP_CLIENTE,",
    "CLIENTE.TIPO_PESSOA,",
    "CLIENTE.UF  UF_CLIENTE,",
    "CLIENTE.SUFRAMA,",
    "TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,",
    "(CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,",
    "TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
    "TRANSPORTADORA.BAIRRO  BAIRRO_TRANSPORTADORA,",
    "TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
    "TRANSPORTADORA.UF UF_TRANSPORTADORA,",
    "TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
    "TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "PEDIDO.PEDIDO_CLIENTE,",
    "PEDIDO.OBSERVACAO_NOTA,",
    "PEDIDO.DESCONTO_ESPECIAL,",
    "ROMANEIO.PLACA_VEICULO,",
    "NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "NORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,",
    "NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
    "NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
    "FROM NORVA_MAT.NOTA_SAIDA,",
    "NORVA_FIN.CLIENTE,",
    "NORVA_VEN.TRANSPORTADORA,",
    "NORVA_VEN.PEDIDO,",
    "NORVA_VEN.ROMANEIO,",
    "NORVA_VEN.ITEM_ROMANEIO",
    "WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
    "AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') ",
    "AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA",
    "AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO",
};

QString TextoImpressaoKabreno()
{
    return LinhasSql(kImpressaoKabreno);
}

TRegrasFolhas FolhasKabreno()
{
    // Eighteen lines from row 20 reach row 37, which stays clear of the totals that start at row
    // 42. The designated initialisers have to follow the declaration order of TRegrasFolhas, or
    // the code does not compile.
    TRegrasFolhas r{.capacidade = 18, .linhaInicial = 20, .reducaoTransporte = 1,
        .deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
        .aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")},
        .trocaPorRestantes = true};
    return r;
}

// The crossed-out boxes of a sheet that goes on: totals, carrier and volumes.
const TTextoFixo kEstrelasKabreno[] = {
    {42, 14, "******"}, {42, 40, "******"}, {42, 63, "******"}, {42, 93, "******"}, {42, 123, "******"},
    {44, 14, "******"}, {44, 40, "******"}, {44, 63, "******"}, {44, 93, "******"}, {44, 123, "******"},
    {47, 6, "****************"}, {47, 82, "***"}, {47, 87, "********"}, {47, 102, "***"}, {47, 114, "********"},
    {49, 6, "****************"}, {49, 65, "****************"}, {49, 102, "***"}, {49, 114, "*********"},
    {51, 6, "***"}, {51, 28, "*****"}, {51, 103, "*******"}, {51, 127, "*******"},
};

// The mask has a digit before the point and two after it, so zero prints as a full amount with two
// decimals and not as a blank.
QString Valor2(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// One object serves the whole run: Imprime is called once per invoice and refills documento_ and
// folhas_ each time. The callbacks given to folhas_ capture this, so a copied or moved object
// would still print through the old one. It also holds references to the edition and the screen
// and must not outlive them.
class TNotaKabreno {
public:
    // The first callback drops the font that folhas_ offers, so the carry lines print in the
    // default font of the job. The second ties the page change to TrocaFolha, which reads
    // documento_ through Cabecalho and so may run only once Imprime has filled it.
    explicit TNotaKabreno(TEdicaoNotaSaida& e)
        : e_(e), tela_(e.m.tela),
          folhas_(FolhasKabreno(), [this](int l, int c, const QString& t, TFonte) { e_.Imp(l, c, t); },
                  [this](int, int) { TrocaFolha(); })
    {
    }

    void Imprime();

private:
    // Item and ValorItem read the row the cursor of Q_Item_Pedido stands on, so they belong inside
    // a walk such as the one in Itens.
    QString Item(const char* campo) const { return tela_.Q_Item_Pedido.FieldByName(QString::fromLatin1(campo)).AsString(); }
    double ValorItem(const char* campo) const { return tela_.Q_Item_Pedido.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

    void Numera();
    int ContaLinhas();
    void Cabecalho();
    void Parcelas();
    void Itens();
    void LinhaItem();
    void Totais();
    void Transportadora();
    QString DocumentoTransportadora();
    void Marca();
    void TrocaFolha();
    QString NumeroFormulario() const;

    TEdicaoNotaSaida& e_;
    TF_Nota_Faturada& tela_;
    TFolhasContinuadas folhas_;
    // Formatted once per invoice, because Cabecalho prints it again on each continued sheet.
    QString documento_;
};

QString TNotaKabreno::NumeroFormulario() const
{
    // The number is held as a double; the mask "0" writes it without decimals. The last six digits
    // are kept: 1234567 prints as 234567, while 42 stays 42 with no leading zeros.
    const QString n = FormatFloat(QStringLiteral("0"), tela_.numero_nota_inicial);
    return n.length() > 6 ? n.right(6) : n;
}

// Head and foot both take the number from numero_nota_inicial, so this has to run before
// Cabecalho. In the uncontrolled case the field is overwritten for each invoice and whatever the
// previous one left there does not matter.
void TNotaKabreno::Numera()
{
    // Controlled forms take the running number typed by the user; otherwise each
    // invoice prints its own stored number.
    if (tela_.controla_formulario == 0) tela_.numero_nota_inicial = e_.Valor("NOTA_SAIDA");
}

// The rows of Q_Item_Pedido, every row counted once (on a sheet a remark row takes two
// lines).
int TNotaKabreno::ContaLinhas()
{
    TQuery& q = tela_.Q_Item_Pedido;
    // Closed before the parameter changes, so that Open runs the query again for this invoice and
    // does not keep the rows of the one before. It is left open afterwards because Itens walks the
    // same rows.
    q.Close();
    q.ParamByName(QStringLiteral("seq_nota")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    int linhas = 0;
    // The count leaves the cursor past the last row; Itens goes back with First before printing.
    for (q.First(); !q.Eof(); q.Next()) ++linhas;
    return linhas;
}

// Runs for the first sheet from Imprime and for each following one from TrocaFolha, so whatever it
// prints must already be settled: documento_ and numero_nota_inicial. Positions are row first,
// then column.
void TNotaKabreno::Cabecalho()
{
    e_.Imp(2, 90, QStringLiteral("XX"));
    e_.Imp(3, 124, NumeroFormulario());
    e_.Imp(7, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO"));
    e_.Imp(7, 47, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
    e_.Imp(10, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE"));
    e_.Imp(10, 90, documento_);
    e_.Imp(10, 125, e_.TextoData("DATA_EMISSAO"));
    e_.Imp(12, 2, e_.Texto("ENDERECO_CLIENTE"));
    e_.Imp(12, 65, e_.Texto("BAIRRO_CLIENTE"));
    e_.Imp(12, 104, e_.Texto("CEP_CLIENTE"));
    // At most ten characters are kept, the length of a date written dd/mm/yyyy, so a time part
    // cannot run on to the right.
    e_.Imp(12, 125, e_.TextoData("DATA_SAIDA").left(10));
    e_.Imp(14, 2, e_.Texto("CIDADE_CLIENTE"));
    e_.Imp(14, 84, e_.Texto("UF_CLIENTE"));
    e_.Imp(14, 90, e_.Texto("INSCRICAO_ESTADUAL_CLIENTE"));
    // The clock is read at the moment of printing, so a continued sheet may show a later second
    // than the first. In this mask "nn" stands for minutes, since "mm" means the month.
    e_.Imp(14, 126, FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
}

// Called after the head and before the items: a page change inside Itens would otherwise put the
// instalments on a later sheet. TrocaFolha does not call it, so they appear on the first sheet
// alone.
void TNotaKabreno::Parcelas()
{
    TQuery& q = tela_.Q_TituloNota;
    q.Close();
    q.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    int linha = 17, coluna = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // The column counter wraps before printing. Instalments 1 and 2 go to row 17, the third
        // makes the counter 3, which resets it to 1 and moves to row 18, and the fifth opens row
        // 19.
        if (++coluna > 2) {
            coluna = 1;
            ++linha;
        }
        // The left block starts at column 2 and the right one at 66. With offsets 22 and 42 the
        // left amount begins at 44 and, being 21 wide, ends at 64, just short of the right block.
        const int base = coluna == 1 ? 2 : 66;
        e_.Imp(linha, base, q.FieldByName(QStringLiteral("numero_titulo")).AsString());
        e_.Imp(linha, base + 22, q.FieldByName(QStringLiteral("vencimento")).AsString());
        e_.Imp(linha, base + 42, AlinhaDireita(Valor2(q.FieldByName(QStringLiteral("valor_parcela")).AsFloat()), 21));
    }
    q.Close();
}

// One query row is one of three kinds. A non-zero ID_ITEM_SAIDA_PRODUTO is a product; otherwise a
// null OBSERVACAO is a discount and a filled one a remark. Each path ends in DepoisDaLinha, which
// keeps the line count and the carried total in step with the paper, so a new kind of row needs
// that call too.
void TNotaKabreno::LinhaItem()
{
    TQuery& q = tela_.Q_Item_Pedido;
    const int l = folhas_.linha;
    if (ValorItem("ID_ITEM_SAIDA_PRODUTO") != 0) {
        e_.Imp(l, 1, AlinhaDireita(Item("CODIGO_PRODUTO"), 8));
        // Fifty characters from column 10 end at 59, before the next field at 62.
        e_.Imp(l, 10, Item("NOME_PRODUTO").left(50));
        e_.Imp(l, 62, Item("CLASSIFICACAO_FISCAL"));
        e_.Imp(l, 67, Item("CODIGO_SITUACAO_TRIBUTARIA"));
        e_.Imp(l, 74, Item("CODIGO_UNIDADE_MEDIDA"));
        e_.Imp(l, 84, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), ValorItem("QUANTIDADE")), 6));
        // Two decimals are fixed and up to four more appear when the price has them: 12.5 shows
        // two decimals, 0.123456 shows six.
        e_.Imp(l, 95, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.00####"), ValorItem("VALOR_UNITARIO")), 12));
        e_.Imp(l, 119, AlinhaDireita(FormatFloat(QStringLiteral("##,###,##0.00#"), ValorItem("VALOR_TOTAL_PRODUTO")), 14));
        const TField& aliquota = q.FieldByName(QStringLiteral("ALIQUOTA_ICMS"));
        // A null rate prints a bare percent sign, while a stored zero prints 0%, so the two remain
        // distinguishable on paper.
        e_.Imp(l, 132, AlinhaDireita(aliquota.IsNull() ? QStringLiteral("%") : FormatFloat(QStringLiteral("0%"), aliquota.AsFloat()), 5));
        // The product total goes into the sum shown on the carry lines; the other two kinds of row
        // pass 0.
        folhas_.DepoisDaLinha(ValorItem("VALOR_TOTAL_PRODUTO"));
        return;
    }
    const TField& observacao = q.FieldByName(QStringLiteral("OBSERVACAO"));
    if (observacao.IsNull()) {
        // A discount of the invoice: a blank line, nothing carried.
        folhas_.DepoisDaLinha(0);
        return;
    }
    // A remark: its own line left blank and the text on the line below.
    e_.Imp(l + 1, 15, JuntaLinhas(observacao.AsString()));
    // The current row is moved on to where the text was printed before the two lines are reported.
    // With the row at 25 the text is on 26, linha becomes 26 and two lines are counted.
    ++folhas_.linha;
    folhas_.DepoisDaLinha(0, 2);
}

void TNotaKabreno::Itens()
{
    TQuery& q = tela_.Q_Item_Pedido;
    for (q.First(); !q.Eof(); q.Next()) {
        // This must come before LinhaItem, which takes its row from folhas_.linha as soon as it
        // starts.
        folhas_.AntesDaLinha();
        LinhaItem();
    }
}

// Called back by folhas_ in the middle of Itens. The stars and the foot number belong to the sheet
// being left and have to be printed before Novapagina; the head belongs to the new one and comes
// after. The stars cover rows 42 to 51, which Totais and Transportadora fill on the last sheet.
void TNotaKabreno::TrocaFolha()
{
    for (const TTextoFixo& t : kEstrelasKabreno) e_.Imp(t.linha, t.coluna, QString::fromLatin1(t.texto));
    e_.Imp(63, 124, NumeroFormulario());
    e_.rd.Novapagina();
    Cabecalho();
}

void TNotaKabreno::Totais()
{
    e_.Imp(42, 10, AlinhaDireita(Valor2(e_.Valor("base_icms")), 15));
    e_.Imp(42, 35, AlinhaDireita(Valor2(e_.Valor("imposto_icms")), 15));
    // Fixed text with its own decimal comma, not passed through a format mask; the same holds for
    // the other "0,00" boxes here.
    e_.Imp(42, 72, QStringLiteral("0,00"));
    e_.Imp(42, 99, QStringLiteral("0,00"));
    e_.Imp(42, 114, AlinhaDireita(Valor2(e_.Valor("total_produtos")), 21));
    e_.Imp(44, 10, AlinhaDireita(Valor2(e_.Valor("frete")), 15));
    e_.Imp(44, 72, QStringLiteral("0,00"));
    e_.Imp(44, 91, AlinhaDireita(Valor2(e_.Valor("valor_total_ipi")), 12));
    e_.Imp(44, 114, AlinhaDireita(Valor2(e_.Valor("valor_total")), 21));
}

// The order's carrier by its entity's kind; the print query's own CNPJ when that gives none.
QString TNotaKabreno::DocumentoTransportadora()
{
    QString documento;
    // An order without a carrier skips the query and goes straight to the fallback below.
    if (!e_.Nulo("SEQUENCIAL_TRANSPORTADORA")) {
        auto t = ConsultaNomeada(
            QStringLiteral("Q_EntidadeTransportadora"),
            QStringLiteral(" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ \n"
                           " FROM NORVA_VEN.ENTIDADE E, \n"
                           " NORVA_VEN.TRANSPORTADORA T \n"
                           " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP \n"
                           " AND E.ID_ENTIDADE = T.ID_ENTIDADE "),
            {{"SEQUENCIAL_TRANSP", Variant(e_.Valor("SEQUENCIAL_TRANSPORTADORA"))}});
        if (!t->IsEmpty()) {
            // Any kind other than "J", a blank one included, is handled as a person, "F".
            const QString tipo = t->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J")
                                     ? QStringLiteral("J") : QStringLiteral("F");
            documento = TEdicaoNotaSaida::DocumentoPessoa(t->FieldByName(QStringLiteral("CPF_CNPJ")).AsString(), tipo, false);
        }
    }
    if (documento.isEmpty()) {
        // The print query's number cut as a CNPJ: without one, the mask's punctuation only.
        const QString cgc = e_.Texto("CGC_TRANSPORTADORA");
        documento = TEdicaoNotaSaida::DocumentoPessoa(cgc, QStringLiteral("J"), false);
        // Reached when DocumentoPessoa gives nothing. The pieces are cut by position:
        // 12345678000199 becomes 12.345.678/0001-99. QString::mid past the end returns an empty
        // string, so an empty number is no error and leaves "../-".
        if (documento.isEmpty())
            documento = cgc.mid(0, 2) + QLatin1Char('.') + cgc.mid(2, 3) + QLatin1Char('.') + cgc.mid(5, 3) + QLatin1Char('/') +
                        cgc.mid(8, 4) + QLatin1Char('-') + cgc.mid(12, 2);
    }
    return documento;
}

// Runs once, after the items, so it fills the carrier boxes of the last sheet. The number at row
// 63 closes that sheet just as TrocaFolha closes the earlier ones.
void TNotaKabreno::Transportadora()
{
    e_.Imp(47, 2, e_.Texto("razao_social_transportadora"));
    e_.Imp(47, 81, e_.Texto("tipo_frete"));
    e_.Imp(47, 85, e_.Texto("placa_veiculo"));
    e_.Imp(47, 107, DocumentoTransportadora());
    e_.Imp(49, 2, e_.Texto("endereco_transportadora"));
    e_.Imp(49, 64, e_.Texto("cidade_transportadora"));
    e_.Imp(49, 101, e_.Texto("uf_transportadora"));
    e_.Imp(49, 107, e_.Texto("inscricao_estadual_transp"));
    e_.Imp(51, 4, e_.Texto("quantidade_volumes"));
    e_.Imp(51, 21, e_.Texto("especie_volumes"));
    e_.Imp(51, 103, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("Peso_Bruto")), 9));
    e_.Imp(51, 126, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("Peso_Liquido")), 9));
    e_.Imp(54, 10, JuntaLinhas(e_.Texto("OBSERVACAO_NOTA")));
    e_.Imp(63, 124, NumeroFormulario());
}

// Printed, whatever its state; controlled forms also take the series "U". Committed at
// once, so the invoice reads printed whatever the session's commit mode.
void TNotaKabreno::Marca()
{
    // Used here just for its database; the update runs in a query of its own, because the print
    // query is still open on the current invoice and supplies the key below.
    TQuery& q = e_.m.Q_Imprime_Nota;
    TOwnTransaction tx(q.Database());
    TQuery u(kDataBase);
    u.Name(QStringLiteral("Q_MarcaNotaKabreno"));
    u.SQL.Add(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA "));
    if (tela_.controla_formulario != 0) {
        u.SQL.Add(QStringLiteral("   SET SITUACAO = 'I' ,"));
        u.SQL.Add(QStringLiteral("       SERIE = 'U' "));
    } else {
        u.SQL.Add(QStringLiteral("   SET SITUACAO = 'I' "));
    }
    u.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
    // The parameter is named by the digit in ":1", so it is looked up as the text "1".
    u.ParamByName(QStringLiteral("1")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
    u.ExecSQL();
    // If ExecSQL throws, this is not reached; the exception leaves Imprime and ends the run in the
    // caller's catch.
    tx.Commit();
}

// The order matters. The number and the document come first because the head prints them, the row
// count has to reach folhas_ before the first item, and Marca comes last so that an invoice that
// failed while printing is not marked.
void TNotaKabreno::Imprime()
{
    Numera();
    documento_ = TEdicaoNotaSaida::DocumentoPessoa(e_.Texto("CGC_CLIENTE"), e_.Texto("tipo_pessoa"), false);
    folhas_.Inicia(ContaLinhas());
    Cabecalho();
    Parcelas();
    Itens();
    Totais();
    Transportadora();
    Marca();
    // Raised after all sheets of the invoice are done, so they share one number. A typed 100 gives
    // 100, 101 and 102 to three invoices and leaves 103 on the screen's field.
    if (tela_.controla_formulario != 0) tela_.numero_nota_inicial += 1;
}

} // namespace

// The screen pointer is dereferenced at once and must not be null. The edition's own statement is
// set before RecriaConsultaImpressao rebuilds the query, and the query is opened before the job,
// so an SQL error leaves no job behind.
void ImpressaoNotaSaidaKabreno(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida e(tela, tela->RDprint2, {}, {});
    e.sqlImpressaoPropria = TextoImpressaoKabreno();
    e.ExigeChavesClausula();
    TRDprint& rd = e.rd;
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 80;
    rd.FonteTamanhoPadrao = S17cpp;
    TQuery& q = e.m.Q_Imprime_Nota;
    e.RecriaConsultaImpressao();
    q.Open();
    rd.Abrir();
    try {
        // Abort raises an exception, so a refused dialog takes the same way out as a failure: the
        // catch drops the job, closes the query and throws on.
        if (!rd.Setup()) Abort();
        TNotaKabreno nota(e);
        e.ImprimeNotasDaConsulta([&nota] { nota.Imprime(); });
        rd.Fechar();
    } catch (...) {
        // The job is dropped; invoices marked before stay marked.
        if (rd.Aberto()) rd.Abortar();
        q.Close();
        throw;
    }
}

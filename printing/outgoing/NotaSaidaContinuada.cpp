/*
 * Prints selected outgoing invoices on continuous forms whose positions, widths and options come
 * from a TLayoutContinuada. ExecutaEdicaoContinuada prepares the page and hands the run to
 * ExecutaTrabalhosMarcados, which gives each invoice its own transaction and print job. Within a
 * job a TNotaContinuada writes the head, the items, the remarks, the totals and the foot, while
 * its paginator calls back into it whenever a full sheet must be closed. The order of these steps
 * matters, because they share query cursors and a current print line. The invoice is marked as
 * printed last, through MarcaNotaImpressa, once the company's series is known.
 */
#include "printing/outgoing/NotaSaidaContinuada.h"
#include <algorithm>
#include "platform/core/Format.h"
#include "platform/print/PortService.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

// Both values of a rule must match, so NS with 99 gives 4 and NA with 150 gives 5, while NS with
// 150 falls through to 3. PortaDaNota uses the result as the key of the printer port.
int TipoFaturamentoNotaSaida(const QString& especie, const QString& categoria)
{
    struct Regra {
        const char* especie;
        const char* categoria;
        int tipo;
    };
    static const Regra regras[] = {{"NS", "99", 4}, {"NA", "150", 5}};
    for (const Regra& r : regras)
        if (especie == QLatin1String(r.especie) && categoria == QLatin1String(r.categoria)) return r.tipo;
    return 3;
}

namespace {

// Compared character by character with the item description, so the dots and the two blanks before
// the last dot are part of the match. ContaLinhas and Itens must both use it in the same way.
const QString kLacreVazio = QStringLiteral("NUMERO DO LACRE..........:  .");

QString Formata(const char* formato, double v)
{
    return FormatFloat(QString::fromLatin1(formato), v);
}

// One invoice on a form of the family.
class TNotaContinuada {
public:
    // The two callbacks hold this object's address, so it must stay where it was built while the
    // paginator is in use. The layout is kept by reference and must outlive the object as well.
    TNotaContinuada(TEdicaoNotaSaida& e, const TLayoutContinuada& l)
        : e_(e), l_(l), tela_(e.m.tela),
          folhas_(l.folhas, [this](int li, int c, const QString& t, TFonte f) { Imprime(li, c, t, f); },
                  [this](int folha, int folhas) { TrocaFolha(folha, folhas); })
    {
    }

    void Imprime();

private:
    // Meant for the one line of a statement that carries the %1 mark; the remaining lines are
    // added as they are.
    QString Sql(const char* texto) const { return QString::fromLatin1(texto).arg(l_.etiqueta); }
    void Imprime(int linha, int coluna, const QString& texto, TFonte fonte)
    {
        if (fonte.Empty())
            e_.Imp(linha, coluna, texto);
        else
            e_.ImpF(linha, coluna, texto, fonte);
    }
    void Em(TPosicao p, const QString& texto)
    {
        // Optional fields go through here, so a layout leaves one out by not giving it a position.
        if (p.Usada()) e_.Imp(p.linha, p.coluna, texto);
    }
    double Seq() const { return e_.Valor("SEQUENCIAL_NOTA_SAIDA"); }
    // A client with a state code is treated as domestic; a blank one sends the invoice to the
    // export block.
    bool Nacional() const { return !e_.Texto("UF_CLIENTE").trimmed().isEmpty(); }
    static QString DuasCasas(int n) { return FormatFloat(QStringLiteral("00"), n); }

    void Cabecalho(bool primeira);
    void AbreNcm();
    int ContaLinhas();
    void Itens();
    void LinhaItem();
    void TrocaFolha(int folha, int folhas);
    void ImprimeObservacoes(const QString& texto);
    void Observacoes();
    void ObservacaoCorpo();
    void TotaisETransporte();
    void Nacionais();
    void ResumoIcms();
    void PautaFiscal();
    void EnderecoNovo();
    void Vencimentos();
    void Exportacao();
    void GradeNcm();
    void Rodape(bool final);
    QString SerieDaEmpresa();
    void Marca(const QString& serie);

    TEdicaoNotaSaida& e_;
    const TLayoutContinuada& l_;
    TF_Nota_Faturada& tela_;
    TFolhasContinuadas folhas_;
    // Opened by AbreNcm, read by Itens and again by GradeNcm, which releases it. No step after
    // GradeNcm may use it.
    std::unique_ptr<TQuery> ncm_;
    // The current line of the blocks around and below the items. It is separate from
    // folhas_.linha, which places the item rows, and Itens takes it over from there once the rows
    // are done.
    int linha = 0;

public:
    QString serie;
};

void TNotaContinuada::Cabecalho(bool primeira)
{
    Em(l_.marca, QStringLiteral("XX"));
    e_.NumeroFormulario(l_.numero, expandido);
    e_.ImpF(l_.natureza.linha, l_.natureza.coluna, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    Em(l_.cfop, TEdicaoNotaSaida::CodigoNatureza(e_.Texto("CODIGO_NATUREZA_OPERACAO")));
    e_.Destinatario(l_.destinatario);
    // The seal text belongs to the first sheet only: TrocaFolha calls with primeira false, so
    // continued sheets repeat the rest of the head without it.
    if (primeira && l_.selo.Usada() && NumeroCampo(e_.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
        Em(l_.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e_.Texto("SELO_FISCAL"));
}

void TNotaContinuada::AbreNcm()
{
    ncm_ = std::make_unique<TQuery>(kDataBase);
    ncm_->Name(QStringLiteral("Q_ClassificacaoNota"));
    // DISTINCT covers the pair of codes, so products sharing a classification give one row, while
    // one NCM under two classification codes gives two.
    ncm_->SQL.Add(Sql(" SELECT /*PRG#%1*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "));
    for (const char* s : {"        CF.CODIGO_NCM Classificacao_Fiscal ", "   FROM Norva_Fis.Classificacao_Fiscal CF, ",
                          "        NORVA_VEN.PRODUTO P, ", "        NORVA_VEN.ITEM_SAIDA_PRODUTO NS ",
                          "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
                          "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
                          "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "})
        ncm_->SQL.Add(QString::fromLatin1(s));
    ncm_->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(Seq());
    ncm_->Open();
}

int TNotaContinuada::ContaLinhas()
{
    TQuery& q = e_.m.Q_Item_Nota;
    int n = 0;
    // The skip test must stay equal to the one in Itens. If a skipped row were counted here, the
    // paginator would still expect a row after the last one and could change a full sheet for
    // nothing.
    for (q.First(); !q.Eof(); q.Next())
        if (!l_.pulaLacreVazio || q.FieldByName(QStringLiteral("DESCRICAO")).AsString() != kLacreVazio) ++n;
    q.First();
    return n;
}

void TNotaContinuada::LinhaItem()
{
    TQuery& q = e_.m.Q_Item_Nota;
    auto campo = [&q](const char* n) -> const TField& { return q.FieldByName(QString::fromLatin1(n)); };
    // Taken once, after AntesDaLinha has moved past any carried-in line, so the columns of the row
    // land on the same line.
    const int li = folhas_.linha;
    auto imp = [&](int coluna, const QString& texto) {
        // A column of zero or less switches the field off for that layout.
        if (coluna > 0) e_.Imp(li, coluna, texto);
    };
    // A row is one of three kinds: a product when it has a product code, otherwise a body remark
    // when that field is filled, otherwise a free description. The order of the tests decides when
    // a row fits more than one.
    if (!campo("CODIGO_PRODUTO").IsNull()) {
        imp(l_.colCodigo, TF_Nota_Faturada::RetRec(Formata("#######", campo("CODIGO_PRODUTO").AsFloat()), 7));
        imp(l_.colDescricao, campo("DESCRICAO").AsString().left(40));
        imp(l_.colPeso, TEdicaoNotaSaida::CompletaEspacos(Formata("#####.00", campo("PESO_LIQUIDO").AsFloat()), 7));
        imp(l_.colClassificacao, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(4));
        imp(l_.colSituacao, campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        imp(l_.colUnidade, campo("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
        // A zero quantity is left blank instead of being printed as zeros.
        if (campo("QUANTIDADE").AsFloat() != 0)
            imp(l_.colQuantidade, TF_Nota_Faturada::RetRec(Formata("00#.###", campo("QUANTIDADE").AsFloat()), 7));
        imp(l_.colUnitario, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(campo("VALOR_UNITARIO").AsFloat()), 10));
        imp(l_.colTotal, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(campo("TOTAL_ITEM").AsFloat()), 10));
        imp(l_.colAliquota, FormatFloat(l_.formatoAliquota, campo("ALIQUOTA_ICMS").AsFloat()));
        imp(l_.colAliquotaIpi, Formata("#0", campo("ALIQUOTA_IPI").AsFloat()));
        imp(l_.colValorIpi, TEdicaoNotaSaida::Valor2(campo("VALOR_IPI").AsFloat()));
    } else if (!campo("OBSERVACAO_CORPO").IsNull()) {
        int conta = 0;
        // The remark starts on the paginator's own line. Itens still counts the row with the
        // default weight of 1, however long the text is.
        TEdicaoNotaSaida::ImprimeTextoLinhas(e_.rd, folhas_.linha, conta, l_.colTextoLinhas,
                                             campo("OBSERVACAO_CORPO").AsString());
    } else {
        imp(l_.colTextoDescricao, campo("DESCRICAO").AsString().left(40));
        const double total = campo("TOTAL_ITEM").AsFloat();
        // Only a total above zero is printed here, but Itens passes TOTAL_ITEM to the carried
        // total in either case.
        if (total > 0) imp(l_.colTextoTotal, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(total), 10));
    }
}

void TNotaContinuada::Itens()
{
    e_.AbreItens(e_.m.Q_Item_Nota_Frig.SQL.Text());
    // The count must be known before the first row, since the paginator closes a full sheet only
    // by comparing with it and the sheet labels show the number of sheets.
    folhas_.Inicia(ContaLinhas());
    TQuery& q = e_.m.Q_Item_Nota;
    for (q.First(); !q.Eof(); q.Next()) {
        // Skipped before AntesDaLinha, so the row takes neither a line nor a place in the count.
        if (l_.pulaLacreVazio && q.FieldByName(QStringLiteral("DESCRICAO")).AsString() == kLacreVazio) continue;
        folhas_.AntesDaLinha();
        LinhaItem();
        // This call may run TrocaFolha before it returns. Code reached from there must not move
        // Q_Item_Nota, or the loop would go on from another row.
        folhas_.DepoisDaLinha(q.FieldByName(QStringLiteral("TOTAL_ITEM")).AsFloat());
    }
    // The freight type is read where the query stands: its last row.
    q.Last();
    // The NCM list goes directly under the last item row. With no classification the label is
    // still printed, with nothing after it.
    linha = folhas_.linha + 1;
    QStringList codigos;
    for (ncm_->First(); !ncm_->Eof(); ncm_->Next()) codigos << ncm_->FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString();
    e_.Imp(linha, 2, QStringLiteral("NCM: ") + codigos.join(QStringLiteral(" / ")));
}

void TNotaContinuada::TrocaFolha(int folha, int folhas)
{
    // The foot belongs to the sheet being closed, so it has to be written before the new page, and
    // the head after it. The paginator resets its own line when this returns. Closing the first of
    // three sheets writes "Folha 01 / 03 - Continua...".
    Rodape(false);
    Em(l_.rotuloContinua, QStringLiteral("Folha ") + DuasCasas(folha) + QStringLiteral(" / ") + DuasCasas(folhas) +
                              QStringLiteral(" - Continua..."));
    e_.rd.Novapagina();
    Cabecalho(false);
}

void TNotaContinuada::Rodape(bool final)
{
    // Only sheets that continue get the authorisation text and the fixed texts here. On the last
    // sheet Imprime writes the authorisation itself, at the layout's own column, and only when
    // there is more than one sheet.
    if (!final) {
        if (l_.emissaoAutorizada.Usada())
            e_.Imp(l_.emissaoAutorizada.linha, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        for (const TTextoFixo& t : l_.estrelas) e_.Imp(t.linha, t.coluna, QString::fromLatin1(t.texto));
    }
    Em(l_.rodapeCliente, (QStringLiteral("Cliente: ") + e_.Texto("NOME_CLIENTE")).left(l_.larguraCliente));
    // The amount is the invoice's valor_total on continued sheets too, not the total reached so
    // far; only the label differs on the last sheet.
    Em(l_.rodapeTotal, (final ? l_.rotuloTotalFinal : QStringLiteral("Valor Total: ")) + e_.Valor2(e_.Valor("valor_total")));
    const QString entrega = TextoCampo(e_.m.Q_Imprime_Nota, QStringLiteral("FILIAL_LOCAL_ENTREGA"));
    if (!entrega.isEmpty())
        Em(l_.rodapeEntrega, ConverteTextoASCII((QStringLiteral("Local de Entrega: ") + entrega).left(70)));
    e_.NumeroFormulario(l_.rodapeNumero, expandido);
}

void TNotaContinuada::ImprimeObservacoes(const QString& texto)
{
    const QString t = JuntaLinhas(texto);
    // At most three slices are printed and the rest of the text is dropped. With a width of 60, a
    // text of 130 characters gives 60, 60 and 10, the last at its own column, and anything past
    // 180 is lost. The line moves on only for a slice that was printed, so the next remark follows
    // without a gap.
    for (int i = 0; i < 3; ++i) {
        const QString fatia = t.mid(i * l_.larguraObservacao, l_.larguraObservacao);
        if (fatia.isEmpty()) continue;
        e_.Imp(linha++, i == 2 ? l_.colTerceiraObservacao : l_.colObservacao, fatia);
    }
}

void TNotaContinuada::Observacoes()
{
    linha = l_.linhaObservacoes;
    if (!l_.observacoesProprias) {
        e_.AbreObservacoes();
        // When the product total equals the ICMS base there is no reduction to explain, so such a
        // layout prints no remark from this query.
        if (l_.observacoesSoComReducao && e_.Valor("total_produtos") == e_.Valor("BASE_ICMS")) return;
    } else {
        TQuery& q = e_.m.Q_Observacao;
        q.Close();
        q.SQL.Clear();
        // Both checks must come out at zero or less for the first statement to be used; one
        // positive count is enough to choose the second.
        const bool semMarchant = NumeroCampo(e_.m.Q_VerificaMarchant, QStringLiteral("quantidade")) <= 0 &&
                                 NumeroCampo(e_.m.Q_VerificaDistribuicao, QStringLiteral("quantidade")) <= 0;
        // The invoice's client when no load-list check applies, else the order's. The
        // tables carry no alias: the conditions call them by their own names.
        static const char* const semCarga[] = {
            "SELECT /*PRG#%1*/ distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')) OBSERVACAO",
            "  FROM NORVA_VEN.ITEM_GRUPO_ICMS,",
            "       NORVA_MAT.ESTADO,",
            "       NORVA_VEN.ITEM_SAIDA_PRODUTO,",
            "       NORVA_MAT.NOTA_SAIDA,",
            "       NORVA_VEN.PEDIDO,",
            "       NORVA_FIN.CLIENTE,",
            "       NORVA_VEN.PRODUTO",
            " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
            "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO",
            "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
            "   AND ESTADO.UF = CLIENTE.UF",
            "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
            "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
            "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
            "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF",
            "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
            "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL",
            "  AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))",
            "         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))"};
        // Differs in substance from the first statement in one join: the client, and with it the
        // state and the destination region, comes from the order instead of the invoice.
        static const char* const comCarga[] = {
            "SELECT /*PRG#%1*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO",
            "  FROM NORVA_MAT.ESTADO,",
            "       NORVA_VEN.PRODUTO,",
            "       NORVA_FIN.CLIENTE,",
            "       NORVA_VEN.PEDIDO,",
            "       NORVA_MAT.NOTA_SAIDA,",
            "       NORVA_VEN.ITEM_SAIDA_PRODUTO,",
            "       NORVA_VEN.ITEM_GRUPO_ICMS",
            " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
            "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO",
            "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
            "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
            "   AND ESTADO.UF = CLIENTE.UF",
            "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
            "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
            "   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE",
            "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF",
            "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL",
            "   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))",
            "            OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))"};
        // Equal lengths give both arrays the same type, which the choice below needs to bind a
        // reference to an array. With different lengths they would decay to pointers and std::size
        // would not compile.
        static_assert(std::size(semCarga) == std::size(comCarga));
        const auto& linhas = semMarchant ? semCarga : comCarga;
        q.SQL.Add(Sql(linhas[0]));
        for (size_t i = 1; i < std::size(linhas); ++i) q.SQL.Add(QString::fromLatin1(linhas[i]));
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Seq());
        q.Open();
    }
    TQuery& q = e_.m.Q_Observacao;
    for (q.First(); !q.Eof(); q.Next()) ImprimeObservacoes(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
}

void TNotaContinuada::ObservacaoCorpo()
{
    // The order's body remark is optional on this form: a failure to read it leaves it out.
    try {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_ObservacaoCorpoPedido"));
        // The %2 mark becomes the SUBSTR length, so the database already cuts the remark to the
        // layout's body width. ImprimeObservacoes then applies its own limit of three slices.
        q.SQL.Add(QStringLiteral("SELECT /*PRG#%1*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%2) OBSERVACAO   "
                                 "FROM NORVA_VEN.PEDIDO                                                 "
                                 ", NORVA_MAT.NOTA_SAIDA                                         "
                                 "WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        "
                                 "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   ")
                      .arg(l_.etiqueta)
                      .arg(l_.larguraCorpo));
        q.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).AsFloat(Seq());
        q.Open();
        // Without a row the line stays where the previous remarks left it, which matters when a
        // later block continues from linha.
        if (q.IsEmpty()) return;
        linha = l_.linhaCorpo;
        for (q.First(); !q.Eof(); q.Next()) ImprimeObservacoes(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    } catch (const Exception&) {
    }
}

void TNotaContinuada::TotaisETransporte()
{
    // Has to run after Itens, which leaves the item query on its last row for the freight type,
    // and before PautaFiscal, which walks the same query to its end.
    e_.AbreParametrosEFrete();
    if (!e_.Nulo("observacoes")) e_.Imp(38, 40, e_.Texto("observacoes"));
    e_.TotaisImpostos(l_.totais);
    e_.Transportadora(l_.transporte);
    e_.Volumes(l_.volumes);
    const QString especie = e_.Texto("ESPECIE");
    const QString categoria = e_.Texto("CATEGORIA_PEDIDO_NOTA");
    // Any one of these four values suppresses the volume mark, unlike the billing type, which
    // needs a matching pair. NS with category 10 therefore has billing type 3 but still prints no
    // mark.
    if (especie != QLatin1String("NS") && especie != QLatin1String("NA") && categoria != QLatin1String("99") &&
        categoria != QLatin1String("150"))
        Em(l_.marcaVolumes, e_.Texto("marca"));
    Em(l_.pedido, QStringLiteral("Pedido No. - ") + e_.Texto("Numero_Pedido"));
}

void TNotaContinuada::ResumoIcms()
{
    e_.Imp(l_.cabecalhoResumo.linha, l_.cabecalhoResumo.coluna,
           QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    // Starts on the heading and moves before each row, so on return linha is the last line used.
    // PautaFiscal and EnderecoNovo depend on that.
    linha = l_.cabecalhoResumo.linha;
    TQuery& q = e_.m.Q_Resumo;
    q.Close();
    q.ParamByName(QStringLiteral("Sequencial_nota_saida")).AsFloat(Seq());
    q.Open();
    const QString fmt = QStringLiteral("#,###,##0.00");
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        e_.Imp(linha, 2, AlinhaDireita(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
        e_.Imp(linha, 11, AlinhaDireita(FormatFloat(fmt, q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat()), 12));
        e_.Imp(linha, 24, AlinhaEsquerda(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
        e_.Imp(linha, 49, AlinhaDireita(FormatFloat(fmt, q.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat()), 12));
        e_.Imp(linha, 66, Formata("##0.00", q.FieldByName(QStringLiteral("Aliquota")).AsFloat()));
    }
}

void TNotaContinuada::PautaFiscal()
{
    // When the line reached is exactly the one meant for this block's heading, the block moves
    // down by one. If linhaPauta is 50 and the summary ended on 50, the heading goes to 51 and the
    // first row to 52.
    const int h = linha == l_.linhaPauta ? l_.linhaPauta + 1 : l_.linhaPauta;
    linha = h;
    TQuery tabela(kDataBase);
    tabela.Name(QStringLiteral("Q_TabelaPauta"));
    tabela.SQL.Add(Sql("SELECT /*PRG#%1*/ C.tabela_pauta  "));
    tabela.SQL.Add(QStringLiteral("  FROM norva.config_norva C"));
    tabela.Open();
    // A missing configuration row leaves a null price table, which is then passed on as the
    // parameter.
    const Variant pauta = tabela.IsEmpty() ? Variant() : tabela.FieldByName(QStringLiteral("tabela_pauta")).Value();
    // The last line allowed depends on whether the invoice took one sheet or several, so the
    // paginator must have finished by now.
    const int fim = folhas_.Folhas() <= 1 ? l_.fimPautaUmaFolha : l_.fimPautaVariasFolhas;
    TQuery& itens = e_.m.Q_Item_Nota;
    TQuery& reducao = tela_.Q_VerificaReducao;
    TQuery& preco = e_.m.Q_VerificaPauta;
    const QString fmt = QStringLiteral("#,###,##0.00");
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const Variant produto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
        // Both queries are closed and reopened for each item, so that the new parameters take
        // effect.
        reducao.Close();
        reducao.ParamByName(QStringLiteral("sequencial_produto")).Value(produto);
        reducao.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(e_.Valor("SEQUENCIAL_PEDIDO"));
        reducao.Open();
        preco.Close();
        preco.ParamByName(QStringLiteral("Sequencial_Produto")).Value(produto);
        preco.ParamByName(QStringLiteral("Sequencial_Tabela_Preco")).Value(pauta);
        preco.Open();
        if (preco.IsEmpty()) continue;
        const double valorPauta = preco.FieldByName(QStringLiteral("PRECO")).AsFloat();
        // Only items sold below the reference price are listed. At the limit line the loop goes on
        // without printing, so at most fim - h rows appear and further items are left out.
        if (valorPauta <= itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat() || linha >= fim) continue;
        ++linha;
        // Without a reduction row both rates are zero: the full difference is the base and the tax
        // is 0.00.
        const double aliquota = reducao.IsEmpty() ? 0 : NumeroCampo(reducao, QStringLiteral("aliquota"));
        const double reduz = reducao.IsEmpty() ? 0 : NumeroCampo(reducao, QStringLiteral("reducao"));
        // The base is what the item would be worth at the reference price less what was charged.
        // With net weight 100, reference price 5.00 and item total 450.00 the difference is 50.00;
        // a reduction of 20 leaves a base of 40.00, and a rate of 12 gives a tax of 4.80.
        const double diferenca = itens.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat() * valorPauta -
                                 itens.FieldByName(QStringLiteral("TOTAL_ITEM")).AsFloat();
        const double base = diferenca - diferenca * reduz / 100;
        const double icms = base * aliquota / 100;
        // The heading waits for the first listed row, so an invoice without such items prints
        // none.
        if (linha == h + 1) e_.Imp(h, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
        e_.Imp(linha, 16, AlinhaDireita(Formata("#######", itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat()), 7));
        e_.Imp(linha, 28, AlinhaDireita(FormatFloat(fmt, base), 12));
        // The tax right-aligned in 12 from column 35 (it ends on column 46): only its
        // figures are written, so the blanks of its width leave the base before it as it is.
        const QString imposto = FormatFloat(fmt, icms);
        // A figure of four characters starts at 35 + 8 = 43 and ends on 46. One longer than 12
        // starts at 35 and runs past the width.
        e_.Imp(linha, 35 + std::max<int>(0, 12 - int(imposto.size())), imposto);
    }
}

void TNotaContinuada::EnderecoNovo()
{
    const QString linhas[] = {
        ModuleSettings::Value(QStringLiteral("impressao/AmbrethCPNovaInscricao"), QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: "),
                              "NORVA_AMBRETHCP_NOVA_INSCRICAO"),
        ModuleSettings::Value(QStringLiteral("impressao/AmbrethCPNovoEndereco"), QStringLiteral("NOVO ENDEREÇO: "),
                              "NORVA_AMBRETHCP_NOVO_ENDERECO"),
        ModuleSettings::Value(QStringLiteral("impressao/AmbrethCPNovaCidade"), QString(), "NORVA_AMBRETHCP_NOVA_CIDADE")};
    // Goes on from the line the earlier blocks left. All three settings are written, so an unset
    // city still takes its line.
    for (const QString& t : linhas) e_.Imp(++linha, 2, t);
}

void TNotaContinuada::Vencimentos()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_VencimentosNota"));
    // Grouping by date merges titles due on the same day. ROWNUM is given to the joined rows
    // before grouping, so num reflects titles rather than distinct dates.
    q.SQL.Add(Sql("SELECT /*PRG#%1*/ tr.Data_Vencimento, max(ROWNUM) num                            "));
    for (const char* s : {"  FROM NORVA_MAT.nota_saida ns,                                       ",
                          "       norva_fin.titulo_receber tr,                                   ",
                          "       norva_fin.relacionamento_titulo_receber rtr                    ",
                          " WHERE ns.CODIGO_EMPRESA               = :codigo_empresa              ",
                          "   AND ns.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota_saida       ",
                          "   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA    ",
                          "   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber",
                          "   GROUP BY tr.Data_Vencimento                                        "})
        q.SQL.Add(QString::fromLatin1(s));
    q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(e_.Valor("codigo_empresa"));
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Seq());
    q.Open();
    QString texto = QStringLiteral("Data Vencimento: ");
    auto data = [&q] {
        const TField& f = q.FieldByName(QStringLiteral("Data_Vencimento"));
        return f.IsNull() ? QString() : DateToStr(f.AsDateTime());
    };
    q.First();
    if (!q.Eof()) {
        // A num of at most 1 on the first row prints that date alone; otherwise each date is added
        // with a slash before it, the first one included.
        if (NumeroCampo(q, QStringLiteral("num")) <= 1)
            texto += data();
        else
            for (; !q.Eof(); q.Next()) texto += QStringLiteral(" / ") + data();
    }
    // The label takes 17 of the 60 characters, which leaves 43 for the dates; whatever does not
    // fit is cut.
    e_.Imp(l_.vencimentos.linha, l_.vencimentos.coluna, texto.left(60));
}

void TNotaContinuada::Nacionais()
{
    // The ICMS summary is printed only when the base percentage is zero. Otherwise linha still
    // stands where the remarks ended, and the next block starts from there.
    if (NumeroCampo(e_.m.Q_Parametros, QStringLiteral("PERCENTUAL_BASE")) == 0) ResumoIcms();
    if (l_.enderecoNovoNs99 && e_.Texto("ESPECIE") == QLatin1String("NS") && e_.Texto("CATEGORIA_PEDIDO_NOTA") == QLatin1String("99"))
        EnderecoNovo();
    else
        PautaFiscal();
    if (l_.vencimentos.Usada()) Vencimentos();
    // A fixed line, whatever the blocks above used, so that GradeNcm has a known place when the
    // layout gives none.
    linha = l_.linhaAposNacional;
}

void TNotaContinuada::Exportacao()
{
    linha = l_.linhaExportacao;
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_ContratoNota"));
        q.SQL.Add(Sql("SELECT /*PRG#%1*/ NORVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "));
        q.SQL.Add(QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA N"));
        q.SQL.Add(QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"));
        q.ParamByName(QStringLiteral("seq_nota_saida")).AsFloat(Seq());
        q.Open();
        if (!q.IsEmpty()) Em(l_.contrato, q.FieldByName(QStringLiteral("Numero_Contrato")).AsString());
    }
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_ObservacaoExportacao"));
        q.SQL.Add(Sql(" select /*PRG#%1*/ REPLACE(observacao_nota,CHR(13),'') observacao from norva_ven.pedido "));
        q.SQL.Add(QStringLiteral("  where sequencial_pedido = :sequencial "));
        q.ParamByName(QStringLiteral("sequencial")).AsFloat(e_.Valor("SEQUENCIAL_PEDIDO"));
        q.Open();
        if (!q.IsEmpty()) {
            const QString t = q.FieldByName(QStringLiteral("observacao")).AsString();
            // Stops at the layout's number of slices or at the end of the text, whichever comes
            // first. With three slices allowed, 150 characters give lines of 73, 73 and 4.
            for (int k = 0; k < l_.fatiasExportacao && t.size() > 73 * k; ++k)
                e_.Imp(l_.linhaObservacaoExportacao + k, 2, t.mid(73 * k, 73));
        }
    }
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_CotacaoNota"));
    q.SQL.Add(Sql("           SELECT /*PRG#%1*/ "));
    for (const char* s : {"                  'COTACAO ' || m.descricao || ' R$' desc_cotacao,   ",
                          "                                   C.valor_taxa_cambio valor_cotacao   ",
                          "                              FROM norva_ven.container_produto CP,     ",
                          "                                   norva_ven.invoice I,                ",
                          "                                   norva_ven.container C,               ",
                          "                                   norva_ven.ordem_venda O,             ",
                          "                                   norva_fin.indice m                   ",
                          "                             WHERE CP.id_container       = C.id_container  ",
                          "                               AND I.id_invoice          = C.id_invoice    ",
                          "                               AND i.id_ordem_venda      = O.id_ordem_venda ",
                          "                               AND o.codigo_moeda        = m.codigo_indice   ",
                          "                               AND C.sequencial_pedido   = :sequencial_pedido "})
        q.SQL.Add(QString::fromLatin1(s));
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(e_.Valor("SEQUENCIAL_PEDIDO"));
    q.Open();
    // Only the first quotation row is used, and an order without a container or invoice leaves the
    // place blank.
    if (!q.IsEmpty())
        Em(l_.cotacao, q.FieldByName(QStringLiteral("desc_cotacao")).AsString() +
                           Formata("###,###,##0.000", q.FieldByName(QStringLiteral("valor_cotacao")).AsFloat()));
    linha = l_.linhaAposExportacao;
}

void TNotaContinuada::GradeNcm()
{
    const int folhas = folhas_.Folhas();
    if (folhas > 1) {
        // This runs on the last sheet, so the current number and the total are the same, as in
        // "Folha 03 / 03". Earlier sheets got their label in TrocaFolha.
        const QString rotulo = QStringLiteral("Folha ") + DuasCasas(folhas) + QStringLiteral(" / ") + DuasCasas(folhas);
        e_.Imp(l_.rotuloFolhas.linha > 0 ? l_.rotuloFolhas.linha : linha, l_.rotuloFolhas.coluna, rotulo);
    }
    int r = l_.linhaGradeNcm > 0 ? l_.linhaGradeNcm : linha + 1;
    int k = 0;
    // The grid holds two rows of four codes and further ones are not printed. The sixth code has k
    // = 5, so it goes to the second row in the second column.
    for (ncm_->First(); !ncm_->Eof() && k < 8; ncm_->Next(), ++k) {
        if (k == 4) ++r;
        e_.Imp(r, l_.colunasNcm[k % 4],
               ncm_->FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + QLatin1Char('-') +
                   ncm_->FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
    }
    ncm_.reset();
}

QString TNotaContinuada::SerieDaEmpresa()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_SerieEmpresa"));
    q.SQL.Add(Sql("select /*PRG#%1*/ controla_numeracao_nota, serie from norva_ven.parametros "));
    q.SQL.Add(QStringLiteral(" where codigo_empresa = :empresa "));
    q.ParamByName(QStringLiteral("empresa")).AsFloat(e_.Valor("codigo_empresa"));
    q.Open();
    // A missing row and an empty series are treated alike: the user is warned and the run is
    // aborted. The sheets are already written by then, so the abort reaches
    // ExecutaTrabalhosMarcados, which drops the open job and rolls back.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("serie")).IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa ") +
                       QString::number(static_cast<qint64>(e_.Valor("codigo_empresa"))) + QLatin1Char('.'),
                   mtWarning, mbOK);
        Abort();
    }
    return q.FieldByName(QStringLiteral("serie")).AsString();
}

void TNotaContinuada::Marca(const QString& s) { MarcaNotaImpressa(e_, s, l_.etiqueta); }

void TNotaContinuada::Imprime()
{
    // The sequence is fixed by shared state: AbreNcm must come before Itens, which lists the
    // codes, and TotaisETransporte must follow Itens directly enough to find the item query on its
    // last row. Rodape closes the last sheet only after the blocks above it are written.
    Cabecalho(true);
    AbreNcm();
    Itens();
    Observacoes();
    ObservacaoCorpo();
    if (folhas_.Folhas() > 1 && l_.emissaoAutorizada.Usada())
        e_.Imp(l_.emissaoAutorizada.linha, l_.emissaoAutorizada.coluna,
               QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    TotaisETransporte();
    if (Nacional())
        Nacionais();
    else
        Exportacao();
    GradeNcm();
    Rodape(true);
    // The series is read before the mark is made, so an invoice whose company has none is never
    // marked here.
    Marca(SerieDaEmpresa());
}

// ---------------------------------------------------------------- the run

void PreparaPagina(TRDprint& rd, const TLayoutContinuada& l)
{
    // At six lines to the inch, 66 lines make a form 11 inches long.
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = l.colunas;
    rd.TamanhoQteLPP = Seis;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.UsaGerenciadorImpr = l.gerenciador;
}

} // namespace

QString PortaDaNota(const TEdicaoNotaSaida& e, const QString& etiqueta)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_PortaFaturamento"));
    q.SQL.Add(etiqueta.isEmpty() ? QStringLiteral(" SELECT porta_impressora FROM NORVA_VEN.TIPO_FATURAMENTO ")
                                 : QStringLiteral(" SELECT /*PRG#%1*/ porta_impressora FROM NORVA_VEN.TIPO_FATURAMENTO ").arg(etiqueta));
    q.SQL.Add(QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento "));
    // Reads the kind and category of the invoice on which the print query stands, so this must be
    // called again for each invoice.
    q.ParamByName(QStringLiteral("tipo_faturamento")).AsInteger(TipoFaturamentoNotaSaida(e.Texto("ESPECIE"), e.Texto("CATEGORIA_PEDIDO_NOTA")));
    q.Open();
    // Without a port record nothing can be printed, so the run stops here, before the job is
    // opened.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."), mtWarning, mbOK);
        Abort();
    }
    const QString porta = q.FieldByName(QStringLiteral("porta_impressora")).AsString().trimmed();
    // The name is only a key of the port settings: an unknown one is refused here, before
    // anything of the invoice is printed.
    TPortService::Instance().Resolver(porta);
    return porta;
}

void ExecutaTrabalhosMarcados(TEdicaoNotaSaida& e, bool setup, const std::function<void()>& antesDoTrabalho,
                               const std::function<void()>& porNota, bool marcaAntesDeFechar)
{
    TRDprint& rd = e.rd;
    TQuery& q = e.m.Q_Imprime_Nota;
    e.RecriaConsultaImpressao();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // One transaction for each invoice: when a later one fails, those already finished stay
        // committed.
        TOwnTransaction tx(q.Database());
        try {
            // Runs before the job is opened, so that a port chosen for this invoice is in place
            // when Abrir is called.
            if (antesDoTrabalho) antesDoTrabalho();
            rd.Abrir();
            if (setup) rd.Setup(); // its answer is not consulted
            e.Numera();
            porNota();
            // Decides what a failure while closing the job means. Committed first, the invoice
            // keeps its changes even if Fechar fails; closed first, such a failure still rolls
            // back whatever porNota has not committed itself.
            if (marcaAntesDeFechar) {
                tx.Commit();
                rd.Fechar();
                continue;
            }
            rd.Fechar();
            tx.Commit();
        } catch (...) {
            // The failure may have come before Abrir, for instance from the port check, and then
            // there is no job to abort.
            if (rd.Aberto()) rd.Abortar();
            tx.Rollback();
            // Passing the exception on ends the whole run, so the remaining invoices are not
            // printed.
            throw;
        }
    }
    q.Close();
}

void ExecutaEdicaoContinuada(TF_Nota_Faturada*& tela, const TLayoutContinuada& l)
{
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.numeroProprio = true; // the form prints and keeps the invoice's stored number
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{l.larguraObservacao, l.colObservacao, l.colTextoLinhas}, regras);
    e.etiquetaConsultas = l.etiqueta;
    // Cancelling the dialog ends the call before the page is set or any invoice is read.
    if (l.dialogo && !e.m.PrintDialog1.Execute()) return;
    PreparaPagina(e.rd, l);
    std::function<void()> porta;
    // Left empty when the layout does not choose ports by billing type; the run tests for that
    // before calling it. The captured references stay valid because the run ends inside this
    // function.
    if (l.portaPorFaturamento) porta = [&] { e.rd.PortaComunicacao = PortaDaNota(e, l.etiqueta); };
    // A new object for each invoice, so the paginator's totals, the NCM query and the current line
    // start fresh.
    ExecutaTrabalhosMarcados(e, l.setupPorNota, porta, [&] { TNotaContinuada(e, l).Imprime(); });
}

double EmpresaDaNotaFocada(TF_Nota_Faturada& tela)
{
    auto q = ConsultaNomeada(
        QStringLiteral("Q_EmpresaNotaFocada"),
        QStringLiteral(" SELECT /*PRG#6197*/ codigo_empresa\n"
                       "   FROM norva_mat.nota_saida\n"
                       "  WHERE sequencial_nota_saida = :nota_saida"),
        {{"nota_saida", Variant(NumeroCampo(tela.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")))}});
    // Zero stands for an invoice that was not found, so callers that compare with a company number
    // fall into their default case.
    return q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("codigo_empresa"));
}

void MarcaNotaImpressa(TEdicaoNotaSaida& e, const QString& serie, const QString& etiqueta)
{
    // The block commits the mark by itself: a preview, printed or only looked at, keeps it.
    const QString marca = etiqueta.isEmpty() ? QString() : QStringLiteral("/*PRG#%1*/ ").arg(etiqueta);
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_MarcaNotaImpressa"));
    // Both updates and the COMMIT travel as one anonymous block, so an error in either update
    // raises before the commit and neither is kept by it.
    q.SQL.Add(QStringLiteral(" BEGIN "));
    q.SQL.Add(QStringLiteral(" UPDATE %1NORVA_MAT.NOTA_SAIDA ").arg(marca));
    for (const char* t : {"    SET SITUACAO = 'I', ", "        SERIE    = :serie  ", "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "})
        q.SQL.Add(QString::fromLatin1(t));
    // An invoice without a matching order changes no row here, which is not an error, and the mark
    // on the invoice still stands. The date is the database server's and is replaced at each new
    // print.
    q.SQL.Add(QStringLiteral(" UPDATE %1NORVA_VEN.PEDIDO ").arg(marca));
    for (const char* t : {"    SET DATA_IMPRESSAO_NOTA = SYSDATE ", "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; ", " COMMIT; ", " END; "})
        q.SQL.Add(QString::fromLatin1(t));
    q.ParamByName(QStringLiteral("serie")).AsString(serie);
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(e.Valor("SEQUENCIAL_NOTA_SAIDA"));
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(e.Valor("SEQUENCIAL_PEDIDO"));
    q.ExecSQL();
}

// The Lisquena loose-invoice forms: company 3's (eight item lines a sheet, services in a
// band of their own, the taxes retained under the law), company 7's (nineteen lines, the
// tax of type 11 in the totals) and the firm's own form for its other companies (thirteen
// lines, the instalments, and at the foot the additional remarks or, when a product with a
// remark is under batch-and-expiry control, the packaging notice). The export hands a
// selection of company 3 or 7 to that company's form, then ends with the silent abort.
//
// Companies 3 and 7 number every invoice not yet printed; the own form numbers under
// controla_formulario 0 and otherwise still marks the invoice printed after its form. The
// number, the mark, the renumbered titles and the sequence are committed for each invoice by
// itself; a refused set-up prints and writes nothing.
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "printing/loose/AvulsaSequencia.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

// Prints loose invoices on three pre-printed forms that share one heading, item and footer path
// and differ by a small table of rows, columns and capacities. An entry point picks a form and
// hands it to ImprimeLisquena, which lets TEdicaoNotaAvulsa walk the selected invoices and builds
// a fresh TAvulsaLisquena for each one. That object reads the items, prints the heading, the item
// lines with their carried totals and last the footer, because the footer needs what the item pass
// gathered. Company 7 and the own form leave the change of sheet to TFolhasContinuadas, while
// company 3 counts its two bands itself. The statements at the top take the company number, with 0
// meaning the own form, and feed these steps by column name.
const QString kEtiquetaLisquena = QStringLiteral("/*PRG #6418*/");

// Heading query for the invoices whose keys stand in CLAUSULA_IN under key 0, limited to ORIGEM
// 'M', so a selected invoice of another origin yields no row. CONFIG_NORVA is joined without a
// condition, which gives one row per invoice only while that table holds a single row.
QString SqlCabecalhoAvulsaLisquena(int empresa)
{
    const QString etiqueta = empresa == 0 ? kEtiquetaLisquena : QString();
    QStringList s;
    // Each column fragment ends with its own comma, so the shared lists from TTrabalhoEdicao must
    // end with one too. When the invoice names a rural property, the address, city, state, CEP and
    // state registration come from the property and the district stays empty; otherwise they come
    // from the entity, whose CEP, state, phone and registration are blanked for state 'EX'. The
    // IPI total falls back on the invoice's own VALOR_IPI when the database function returns 0.
    s << TTrabalhoEdicao::Etiquetado(QStringLiteral("SELECT"), etiqueta) +
             QStringLiteral(" NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,")
      << QStringLiteral("       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,")
      << QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,")
      << QStringLiteral("       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,")
      << QStringLiteral("       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,")
      << QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,")
      << QStringLiteral("       ENTIDADE.NOME NOME_CLIENTE, CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE,")
      << QStringLiteral("       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
      << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,")
      << QStringLiteral("       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,")
      << QStringLiteral("       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,")
      << QStringLiteral("       CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,")
      << QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
      << (empresa == 0 ? QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,\n"
                                        "              PROPRIEDADE_RURAL.NOME || '-' || PROPRIEDADE_RURAL.ENDERECO) ENDERECO_CLIENTE,")
                       : QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,\n"
                                        "              PROPRIEDADE_RURAL.ENDERECO) ENDERECO_CLIENTE,"))
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, NULL) BAIRRO_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.CIDADE, C.DESCRICAO) CIDADE_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP),")
      << QStringLiteral("              PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF), C.UF) UF_CLIENTE,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO),")
      << QStringLiteral("              PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,")
      << QStringLiteral("       DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE,")
      << QStringLiteral("       CASE WHEN CONFIG_NORVA.CALCULO_FATURAMENTO = 'METODO_C' THEN")
      << QStringLiteral("              DECODE(ENTIDADE.UF, 'EX', NULL,")
      << QStringLiteral("                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', ''))")
      << QStringLiteral("            ELSE DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) END CGC_CLIENTE,")
      << QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)")
      << QStringLiteral("         RAZAO_SOCIAL_TRANSPORTADORA,")
      << TTrabalhoEdicao::ColunasTransportadora()
      << TTrabalhoEdicao::ColunasNaturezaIcms()
      << (empresa == 3 ? QStringLiteral("       (SELECT SUM(I.VALOR_TOTAL * I.ISS / 100) FROM NORVA_MAT.ITEM_NOTA_SERVICO I\n"
                                        "         WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS,")
                       : QString())
      << QStringLiteral("       DECODE(NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,")
      << QStringLiteral("              NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
      << QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE, NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, NORVA.CONFIG_NORVA CONFIG_NORVA,")
      << QStringLiteral("       NORVA_VEN.ENTIDADE ENTIDADE, NORVA_AGR.PROPRIEDADE_RURAL PROPRIEDADE_RURAL, NORVA_FIN.CEP CEP, NORVA_FIN.CIDADE C")
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND ENTIDADE.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE")
      << QStringLiteral("   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL")
      << QStringLiteral("   AND CEP.CEP(+) = PROPRIEDADE_RURAL.CEP")
      << QStringLiteral("   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE")
      << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)")
      << QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'");
    // Companies other than 3 put an empty string in the place of the ISS column; it is removed
    // here so that the joined statement has no blank line in its middle.
    s.removeAll(QString());
    return s.join(QLatin1Char('\n'));
}

// Item rows of one invoice. The outer joins keep a row whose product, material or line is not
// found, with those columns null. Unit '0' turns quantity and unit price into 0 while VALOR_TOTAL
// stays. Company 3 sorts by TIPO first, which puts the 'P' rows before the 'S' rows; the other
// forms keep the order of entry.
QString SqlItensAvulsaLisquena(int empresa)
{
    return TTrabalhoEdicao::Etiquetado(QStringLiteral("SELECT"), empresa == 0 ? kEtiquetaLisquena : QString()) +
           QStringLiteral(" NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
                          "       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
                          "       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,\n"
                          "       NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,\n"
                          "       NS.CODIGO_UNIDADE_MEDIDA, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA, NS.TIPO\n"
                          "  FROM NORVA_MAT.ITEM_NOTA_SERVICO NS, NORVA_VEN.PRODUTO P, NORVA_MAT.V_MATERIAL M, NORVA_VEN.LINHA L\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                          "   AND P.CODIGO_PRODUTO(+) = NS.CODIGO_PRODUTO\n"
                          "   AND M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL\n"
                          "   AND L.SEQUENCIAL_LINHA(+) = P.SEQUENCIAL_LINHA\n") +
           (empresa == 3 ? QStringLiteral(" ORDER BY TIPO, SEQUENCIAL_ITEM_NOTA_SERVICO") : QStringLiteral(" ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"));
}

// Instalments of one invoice by due date and then by number. The order matters because Parcelas
// prints the first four rows and leaves the rest.
QString SqlTitulosAvulsaLisquena(int empresa)
{
    return QLatin1Char(' ') + TTrabalhoEdicao::Etiquetado(QStringLiteral("SELECT"), empresa == 0 ? kEtiquetaLisquena : QString()) +
           QStringLiteral(" T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR\n"
                          "   FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T\n"
                          "  WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          "    AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA\n"
                          " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  ");
}

// Company 3's retained taxes, leaving out types 1, 2 and 11. Rows are summed by description and
// rate, so the same tax at two rates prints as two lines.
QString SqlRetencoesAvulsaLisquena()
{
    return QStringLiteral("SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
                          "  FROM NORVA_FIS.TRIBUTACAO_SAIDA T, NORVA_FIS.TIPO_IMPOSTO I\n"
                          " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
                          "   AND I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                          "   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)\n"
                          " GROUP BY I.DESCRICAO, T.ALIQUOTA");
}

// Base and amount of the type 11 tax for company 7's totals. Nothing is summed here, and Rodape
// reads the first row alone.
QString SqlImpostoAvulsaLisquena7()
{
    return QStringLiteral("SELECT ts.base_calculo, imposto_debitado\n"
                          "  FROM NORVA_FIS.TRIBUTACAO_SAIDA ts\n"
                          " WHERE ts.sequencial_nota_saida = :sequencial_nota_saida\n"
                          " AND ts.codigo_tipo_imposto = 11");
}

// Lets the database format the state registration from the raw text, the person type and the
// state. Selecting from DUAL gives one row, so the caller reads it without testing for the end.
QString SqlInscricaoAvulsaLisquena()
{
    return QStringLiteral("Select norva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
}

QString AvisoEmbalagemLisquena() { return DeclaracaoEmbalagemLisquena(); }

namespace {

QString Valor2L(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// The customer's CNPJ or CPF by position, its separators always printed.
QString DocumentoLisquena(const QString& t, const QString& tipoPessoa)
{
    // Cuts by position, so the text must hold digits without punctuation: 11222333444455 becomes
    // 11.222.333/4444-55, and for a type other than J 11122233344 becomes 111.222.333-44. An empty
    // document, as the query gives for state 'EX', still prints its bare separators, "../-" or
    // "..-".
    if (tipoPessoa == QLatin1String("J"))
        return t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 3) + QLatin1Char('.') + t.mid(5, 3) + QLatin1Char('/') + t.mid(8, 4) +
               QLatin1Char('-') + t.mid(12, 2);
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3) + QLatin1Char('-') + t.mid(9, 2);
}

// What the three forms do differently in their item area.
struct TFormaLisquena {
    // Tested throughout TAvulsaLisquena and passed to the statement builders, so the value selects
    // both the SQL and the layout.
    int empresa;                   // 3, 7, or 0 for the own form
    // The band has to end above the row where Rodape starts the body remarks: company 3 fills rows
    // 21 to 28 with the remarks from 29, company 7 rows 18 to 36 with 38, the own form rows 22 to
    // 34 with 36.
    int capacidade, primeiraLinha; // item lines a sheet and the first one
    // Column of the "DE TRANSPORTE" line that opens a continued sheet.
    int colunaDeTransporte;
    // The width is the number of characters in a description slice. A wider slice gives fewer
    // lines, which changes the line count and with it the point where a sheet changes.
    int larguraDescricao, colunaDescricao, colunaObservacao;
    // Whether product remarks go through ConverteTextoASCII before they are cut; the own form
    // prints them as stored.
    bool observacaoAscii;
};

// ImprimeEmpresa3 and QuebraPaginaNota hold the same 8, 21 and column 1 as literals, so a change
// to company 3's band has to be made there as well as in this row.
const TFormaLisquena kEmpresa3{3, 8, 21, 1, 36, 7, 7, true};
const TFormaLisquena kEmpresa7{7, 19, 18, 28, 40, 14, 5, true};
const TFormaLisquena kPropria{0, 13, 22, 1, 36, 7, 7, false};

TLayoutNotaAvulsa PaginaLisquena()
{
    TLayoutNotaAvulsa l;
    // The 66 lines of the sheet appear again as a literal in Retencoes, which opens a further
    // sheet past that row.
    l.pagina = TPaginaEdicao{66, 166, Oito, S12cpp, false, true};
    // The lines per inch stay as the host set them on its component.
    l.pagina.lppDoComponente = true;
    l.pagina.paraSemSetup = true; // a refused set-up stops before anything is read or written
    l.limite = 0;
    return l;
}

TRegrasFolhas FolhasLisquena(const TFormaLisquena& f)
{
    TRegrasFolhas r;
    r.capacidade = f.capacidade;
    // The carried-in line takes one row of a continued sheet, so company 7 has 18 lines left there
    // instead of 19, and the own form 12 instead of 13.
    r.reducaoTransporte = 1;
    // Given as the row above the band's first one, 17 for company 7 and 21 for the own form, on
    // the first sheet as on the continued ones. Imprime reads folhas_.linha after AntesDaLinha,
    // never before it.
    r.linhaInicial = f.primeiraLinha - 1;
    r.linhaInicialSeguinte = f.primeiraLinha - 1;
    r.linhasAteTransportar = 1;
    r.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE ..... "), f.colunaDeTransporte, QStringLiteral("###,###,##0.00")};
    return r;
}

// One invoice on its sheets.
class TAvulsaLisquena {
public:
    // The two callbacks let folhas_ print its carried lines and change the sheet through this
    // object. The boxes must be starred before Novapagina, while the old sheet is still current,
    // and the heading follows on the new one. Both capture this, so the object must stay where it
    // was built and must not be copied or moved.
    TAvulsaLisquena(TEdicaoNotaAvulsa& e, const TFormaLisquena& f)
        : e_(e), f_(f),
          folhas_(
              FolhasLisquena(f), [this](int linha, int coluna, const QString& texto, TFonte) { e_.rd.Imp(linha, coluna, texto); },
              [this](int, int) {
                  FolhaDeixada();
                  e_.rd.Novapagina();
                  Cabecalho(true);
              })
    {
    }

    // Prints one invoice: reads its items, counts their lines, then prints heading, instalments,
    // items and footer. Company 3 leaves for its own routine before the count, so folhas_ is not
    // started for it.
    void Imprime()
    {
        auto itens = TTrabalhoEdicao::NovaConsulta(SqlItensAvulsaLisquena(f_.empresa));
        itens->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e_.Valor("SEQUENCIAL_NOTA_SAIDA"));
        itens->Open();
        TQuery& q = *itens;
        if (f_.empresa == 3) {
            ImprimeEmpresa3(q);
            return;
        }
        // Every line of the item area is counted before the first prints (description slices
        // too), so a sheet changes only while lines remain.
        int linhas = 0;
        // This pass and the printing pass below must cut the texts with the same two functions, or
        // the announced count would no longer match the lines printed. An item with a description
        // of 3 slices and a remark of 70 characters counts 3 + 2 = 5.
        for (q.First(); !q.Eof(); q.Next()) {
            linhas += static_cast<int>(PedacosDescricao(q).size() + PedacosObservacao(q).size());
            // One such item is enough to give the foot of the own form to the packaging notice. It
            // has to be known before Rodape runs, and this pass sees each row.
            if (!q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull() && TextoCampo(q, QStringLiteral("UTILIZA_LOTE_VALIDADE")) == QLatin1String("S"))
                embalagem_ = true;
        }
        // Must come before the first AntesDaLinha, as the count of the whole item area is what the
        // sheet changes are decided on.
        folhas_.Inicia(linhas);
        Cabecalho(false);
        if (f_.empresa != 7) Parcelas();
        for (q.First(); !q.Eof(); q.Next()) {
            const double total = NumeroCampo(q, QStringLiteral("VALOR_TOTAL"));
            const QStringList pedacos = PedacosDescricao(q);
            for (int i = 0; i < pedacos.size(); ++i) {
                // May change the sheet, so the row number is read after it. Reading folhas_.linha
                // earlier could print the item on a row that belongs to the sheet just left.
                folhas_.AntesDaLinha();
                // Code, quantity and values go with the first slice, so a row is printed only if
                // its description gives at least one slice.
                if (i == 0) Item(q, folhas_.linha);
                e_.rd.Imp(folhas_.linha, f_.colunaDescricao, pedacos[i]);
                // The item's total is handed over once, with the first slice, so an item of 100.00
                // in three slices adds 100.00, 0 and 0 to the carried sum. Passing it with each
                // slice would triple the amount.
                folhas_.DepoisDaLinha(i == 0 ? total : 0);
            }
            for (const QString& p : PedacosObservacao(q)) {
                folhas_.AntesDaLinha();
                e_.rd.ImpF(folhas_.linha, f_.colunaObservacao, p, comp17);
                folhas_.DepoisDaLinha(0);
            }
        }
        Rodape();
    }

private:
    // Company 3's form counts its lines as it goes: an estimate taken before the items (a
    // row each, two for a remark of more than 55 characters, one more for each further
    // description line as it prints) decides whether a full band changes the sheet, and
    // the sheets it allows are the estimate over 8; every product line and remark line
    // printed fills the band, and a services band past row 37 ends the sheet too.
    void ImprimeEmpresa3(TQuery& q)
    {
        // The estimate measures the remark as stored, and a row without a remark counts as one
        // line.
        for (q.First(); !q.Eof(); q.Next()) estimadas_ += TextoCampo(q, QStringLiteral("OBSERVACAO")).size() > 55 ? 2 : 1;
        // Rounds up: 8 estimated lines give 1, 9 give 2. It is fixed here, so description lines
        // that raise estimadas_ later do not add to the sheets allowed.
        folhasRestantes_ = (estimadas_ + 7) / 8;
        Cabecalho(false);
        Parcelas();
        linhaItem_ = 21;
        linhaServico_ = 33;
        for (q.First(); !q.Eof(); q.Next()) {
            const double total = NumeroCampo(q, QStringLiteral("VALOR_TOTAL"));
            // Added before the row prints, so a sheet that changes in the middle of this row's
            // description already carries the whole row. A row that is neither 'P' nor 'S' counts
            // here too, though it prints no values.
            acumulado_ += total;
            const QString tipo = TextoCampo(q, QStringLiteral("TIPO"));
            const bool produto = tipo == QLatin1String("P");
            if (produto) {
                ++naFolha_;
                Item(q, linhaItem_);
                produtos_ += total;
                const QStringList pedacos = PedacosDescricao(q);
                e_.rd.Imp(linhaItem_, f_.colunaDescricao, pedacos.value(0));
                for (int i = 1; i < pedacos.size(); ++i) {
                    // Row, band count and estimate rise together before the check, so the slice
                    // prints after any sheet change. A slice that would be the eighth line of the
                    // first sheet, with more than 8 lines estimated, goes to the next sheet and "A
                    // TRANSPORTAR" takes its row 28.
                    ++linhaItem_, ++naFolha_, ++estimadas_;
                    QuebraPaginaNota();
                    e_.rd.Imp(linhaItem_, f_.colunaDescricao, pedacos[i]);
                }
            } else if (tipo == QLatin1String("S")) {
                ImprimeServico(q);
                servicos_ += total;
            }
            // The remark starts on the row's own last line (a product's last description line).
            const QStringList observacao = PedacosObservacao(q);
            for (const QString& p : observacao) {
                // Each remark piece counts as a line of the band and the check runs before it
                // prints, so a piece moves whole to the next sheet.
                ++naFolha_;
                QuebraPaginaNota();
                e_.rd.ImpF(linhaItem_, f_.colunaObservacao, p, comp17);
                ++linhaItem_;
            }
            // The remark loop already leaves linhaItem_ below its last piece, so this step is for
            // rows without a remark: a product moves the item band and any other row the services
            // band.
            if (observacao.isEmpty()) ++(produto ? linhaItem_ : linhaServico_);
            // Runs after the last row too, so the footer can land on a sheet that holds just the
            // carried-in total.
            QuebraPaginaNota();
        }
        Rodape();
    }

    // Company 3's change of sheet, called before each further line and after each row. With 16
    // one-line products the estimate is 16 and 2 changes are allowed: the first sheet takes 8
    // rows, the second 7 because the carried-in line uses one, and the third takes the last row.
    void QuebraPaginaNota()
    {
        // The band's count matters only when more than 8 lines are estimated, so an invoice that
        // just fills its 8 lines stays on one sheet. The services test stands outside that
        // condition and acts even on a short invoice.
        if ((naFolha_ >= 8 - (recebido_ ? 1 : 0) && estimadas_ > 8) || linhaServico_ > 37) {
            pendente_ = true;
            e_.rd.Imp(linhaItem_, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), acumulado_));
            // The sheet changes only while some of the estimated sheets remain, and each change
            // uses one up.
            if (folhasRestantes_ != 0) {
                FolhaDeixada();
                e_.rd.Novapagina();
                // Set one row short of the continued sheet's first services row, because the
                // carried-in line below advances both bands: services to 35 and items to 22. With
                // a carried sum of 0 that line is not printed and the bands stay at 34 and 21.
                linhaServico_ = 34;
                Cabecalho(true);
                linhaItem_ = 21;
                --folhasRestantes_;
                naFolha_ = 0;
            }
        }
        if (pendente_ && acumulado_ > 0) {
            e_.rd.Imp(linhaItem_, 1, QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), acumulado_));
            // From here on a sheet is full at 7 lines instead of 8. Clearing pendente_ keeps the
            // next call from printing the carried-in line again.
            recebido_ = true;
            pendente_ = false;
            ++linhaItem_;
            ++linhaServico_;
        }
    }

    QStringList PedacosDescricao(const TQuery& q) const
    {
        // Used both to count and to print, so its result has to depend on nothing but the row and
        // the form. Slices are 36 characters wide on company 3's and the own form, and 40 on
        // company 7's.
        return FatiasDescricaoItem(TextoCampo(q, QStringLiteral("DESCRICAO")), f_.larguraDescricao, 5);
    }

    // A product's remark, each piece on a line of its own: 55 characters, then up to 100.
    QStringList PedacosObservacao(const TQuery& q) const
    {
        // A null remark gives an empty list and takes no line, which is also how ImprimeEmpresa3
        // knows that it must advance the row itself.
        if (q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull()) return {};
        QString o = TextoCampo(q, QStringLiteral("OBSERVACAO"));
        // Converted before the cut, so the 55 characters are counted on the text that is printed.
        if (f_.observacaoAscii) o = ConverteTextoASCII(o);
        QStringList r{o.left(55)};
        // At most 155 characters print: of a remark of 170 the last 15 are left out.
        if (o.size() > 55) r << o.mid(55, 100);
        return r;
    }

    QString Texto(const char* c) const { return e_.Texto(c); }
    QString Ascii(const char* c) const { return ConverteTextoASCII(e_.Texto(c)); }
    // Names and addresses print as stored on the own form, and through ConverteTextoASCII on the
    // forms of companies 3 and 7.
    QString TextoForma(const char* c) const { return f_.empresa == 0 ? Texto(c) : Ascii(c); }

    QString Inscricao() const
    {
        // Asks the database each time it is called, which is once a sheet for company 7 and once
        // an invoice for the other two forms.
        auto q = Consulta(SqlInscricaoAvulsaLisquena(),
                          {{"inscricao", Texto("INSCRICAO_ESTADUAL_CLIENTE")}, {"tipo_pessoa", Texto("TIPO_PESSOA")}, {"uf", Texto("UF_CLIENTE")}});
        return TextoCampo(*q, QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    QString Natureza(bool seguinte) const
    {
        // On a continued sheet of company 3 or the own form the code is joined in front and the 25
        // characters cover both, so a code of 4 characters and its dash leave 20 for the
        // description.
        if (seguinte && f_.empresa != 7)
            return (Texto("CODIGO_NATUREZA_OPERACAO") + QLatin1Char('-') + Texto("DESCRICAO_NATUREZA_OPERACAO")).left(25);
        // Cut to 25 before the conversion to ASCII, unlike the remarks, which are converted first.
        return f_.empresa == 0 ? Texto("DESCRICAO_NATUREZA_OPERACAO").left(25) : ConverteTextoASCII(Texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
    }

    // Prints the heading of a first sheet or, with seguinte, of a continued one. It is called from
    // the sheet-change callback, QuebraPaginaNota and Retencoes as well, so it must depend on the
    // invoice alone and leave the line counters untouched.
    void Cabecalho(bool seguinte)
    {
        auto& rd = e_.rd;
        // In this format nn stands for minutes, as mm would be read as the month.
        const QString hora = FormatDateTime(QStringLiteral("hh:nn:ss"), CurrentClock().Now());
        const QString documento = DocumentoLisquena(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA"));
        // rows of the nature, the customer, the address and the city, and their columns
        struct TLinhas {
            int natureza, colunaCodigo, cliente, colunaDocumento, colunaData, endereco, colunaBairro, colunaCep, cidade, colunaFone, colunaUf;
        };
        // One set of rows and columns for each form, filled by position, so the values must keep
        // the order of the fields above.
        const TLinhas l = f_.empresa == 3 ? TLinhas{6, 33, 9, 63, 85, 11, 48, 73, 13, 45, 59}
                          : f_.empresa == 7 ? TLinhas{8, 30, 11, 62, 85, 13, 53, 71, 15, 39, 58}
                                            : TLinhas{7, 33, 10, 63, 86, 12, 48, 73, 14, 45, 59};
        const int colunaNatureza = f_.empresa == 7 ? 2 : 1;
        if (f_.empresa == 3) {
            rd.Imp(1, 63, QStringLiteral("XX"));
            // This method prints the invoice number at the top of continued sheets alone, padded
            // to six digits, so 123 shows as 000123. Company 7 gets neither the "XX" mark nor this
            // number.
            if (seguinte) rd.Imp(1, 86, FormatFloat(QStringLiteral("000000"), e_.Numero()));
        } else if (f_.empresa == 0) {
            rd.Imp(2, 63, QStringLiteral("XX"));
            if (seguinte) rd.Imp(2, 86, FormatFloat(QStringLiteral("000000"), e_.Numero()));
        }
        rd.Imp(l.natureza, colunaNatureza, Natureza(seguinte));
        rd.Imp(l.natureza, l.colunaCodigo, Texto("CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(l.cliente, 2, TextoForma("NOME_CLIENTE"));
        rd.Imp(l.cliente, l.colunaDocumento, documento);
        rd.Imp(l.cliente, l.colunaData, Texto("DATA_EMISSAO"));
        rd.Imp(l.endereco, 2, TextoForma("ENDERECO_CLIENTE"));
        rd.Imp(l.endereco, l.colunaBairro, TextoForma("BAIRRO_CLIENTE"));
        rd.Imp(l.endereco, l.colunaCep, Texto("CEP_CLIENTE"));
        // The first ten characters keep the date and drop a time that may follow it.
        rd.Imp(l.endereco, l.colunaData, Texto("DATA_SAIDA").left(10));
        rd.Imp(l.cidade, 2, TextoForma("CIDADE_CLIENTE"));
        rd.Imp(l.cidade, l.colunaFone, Texto("FONE_CLIENTE"));
        rd.Imp(l.cidade, l.colunaUf, Texto("UF_CLIENTE"));
        // Company 7 repeats the state registration on each sheet; the others print it on the first
        // one. The time follows the same split for companies 7 and 3, and the own form prints
        // none.
        if (f_.empresa == 7 || !seguinte) rd.Imp(l.cidade, 63, Inscricao());
        if (f_.empresa == 7) rd.Imp(15, 86, hora);
        if (f_.empresa == 3 && !seguinte) rd.Imp(13, 85, hora);
    }

    // The first four titles in two rows of two.
    void Parcelas()
    {
        auto q = Consulta(SqlTitulosAvulsaLisquena(f_.empresa), {{"SEQUENCIAL_NOTA_SAIDA", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        const int linha = f_.empresa == 3 ? 16 : 17;
        int n = 0;
        // Fills down and then across: titles 1 and 2 stand one below the other on the left, 3 and
        // 4 beside them on the right. For company 3 that is rows 16 and 17, for the own form 17
        // and 18. From the fifth on they are not printed.
        for (q->First(); !q->Eof() && n < 4; q->Next(), ++n) {
            const int r = linha + n % 2;
            const bool direita = n >= 2;
            e_.rd.Imp(r, direita ? 50 : 2, TextoCampo(*q, QStringLiteral("NUMERO_TITULO")));
            e_.rd.Imp(r, direita ? 65 : 17, TextoCampo(*q, QStringLiteral("DATA_VENCIMENTO")));
            e_.rd.Imp(r, direita ? 78 : 31, AlinhaDireita(Valor2L(NumeroCampo(*q, QStringLiteral("VALOR"))), 15));
        }
    }

    void Item(const TQuery& q, int r)
    {
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        const int c = f_.empresa == 7 ? 4 : 0; // company 7's value columns stand four to the right, without code and rate
        if (f_.empresa != 7) {
            // A row without a product code leaves the column blank instead of printing a formatted
            // null.
            if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
                e_.rd.Imp(r, 1, AlinhaDireita(FormatFloat(QStringLiteral("#####"), valor("CODIGO_PRODUTO")), 5));
            e_.rd.Imp(r, 48, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
            e_.rd.Imp(r, 52, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
            e_.rd.Imp(r, 94, FormatFloat(QStringLiteral("#0"), valor("ICMS")));
        }
        e_.rd.Imp(r, 53 + c, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), valor("QUANTIDADE")), 7));
        e_.rd.Imp(r, 65 + c, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.0000"), valor("VALOR_UNITARIO")), 8));
        // Company 7's total moves two columns, to 81, and not four like its quantity (57) and unit
        // price (69), so it does not follow c.
        e_.rd.Imp(r, 79 + (f_.empresa == 7 ? 2 : 0), AlinhaDireita(Valor2L(valor("VALOR_TOTAL")), 10));
    }

    // Company 3's services band from row 33 (35 on a continued sheet): a description of up
    // to 68 characters as it is, a longer one made ASCII on three lines (1-68, the 68
    // characters from the 68th, then up to 200 from the 136th), the third even when empty.
    // The band's line moves between the slices; the row's end moves it past the last.
    void ImprimeServico(const TQuery& q)
    {
        // Line breaks are joined first, so the 68 characters are measured on one running text.
        const QString d = JuntaLinhas(TextoCampo(q, QStringLiteral("DESCRICAO")));
        QStringList fatias;
        if (d.size() <= 68) {
            fatias << d;
        } else {
            const QString a = ConverteTextoASCII(d);
            fatias << a.left(68) << a.mid(67, 68) << a.mid(135, 200);
        }
        // The band's line is left on the last slice, and the caller moves it on. A long
        // description begun on row 33 prints on 33, 34 and 35, and a service without a remark then
        // leaves the next one on row 36.
        for (int i = 0; i < fatias.size(); ++i) e_.rd.Imp(i == 0 ? linhaServico_ : ++linhaServico_, 2, fatias[i]);
    }

    // Fills the amount, carrier and volume boxes of a sheet that is not the last with asterisks,
    // since their values print on the last one. It has to run before Novapagina. The rows are
    // those of Totais and Transporte as Rodape calls them, so moving a box there means moving it
    // here too.
    void FolhaDeixada()
    {
        auto& rd = e_.rd;
        // Each pair is a column and a number of asterisks: {8, 6} prints six from column 8.
        auto estrelas = [&rd](int linha, std::initializer_list<std::pair<int, int>> caixas) {
            for (const auto& [coluna, n] : caixas) rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
        };
        if (f_.empresa == 7) {
            estrelas(43, {{2, 10}, {19, 10}, {72, 19}});
            estrelas(46, {{2, 40}, {56, 1}, {59, 10}, {76, 12}});
            estrelas(48, {{2, 40}, {50, 21}, {73, 2}, {76, 13}});
            estrelas(50, {{2, 7}, {12, 7}, {70, 10}, {85, 10}});
            // Company 7 leaves here, so the form number printed at the foot below is for the other
            // two forms.
            return;
        }
        const int d = f_.empresa == 3 ? 0 : 1; // the own form's boxes stand one row lower
        if (f_.empresa == 3) {
            estrelas(35, {{82, 5}});
            estrelas(37, {{82, 5}});
        }
        estrelas(41 + d, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}});
        estrelas(43 + d, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}});
        estrelas(46 + d, {{4, 16}, {58, 3}, {60, 8}, {75, 3}});
        estrelas(48 + d, {{4, 16}, {48, 16}, {71, 3}, {75, 9}});
        estrelas(50 + d, {{10, 3}, {20, 5}, {72, 7}, {85, 7}});
        // Row 62 for company 3 and 63 for the own form.
        rd.Imp(62 + d, 5, TTrabalhoEdicao::SeisDigitos(e_.Numero()));
    }

    void CorpoEmFatias(int linha, int coluna, bool ascii)
    {
        // Prints at most 4 rows of 90 characters, 360 in all: a text of 200 fills two rows and
        // puts 20 characters on the third, and an empty text prints nothing. Converting before the
        // cut keeps the slices at the width that is printed.
        QString t = JuntaLinhas(Texto("OBSERVACOES_CORPO"));
        if (ascii) t = ConverteTextoASCII(t);
        for (int i = 0; i < 4 && i * 90 < t.size(); ++i) e_.rd.Imp(linha + i, coluna, t.mid(i * 90, 90));
    }

    // Carrier and volumes on rows r, r + 2 and r + 4, with the CNPJ and the state registration
    // sharing one column. The parameters are all plain integers, so two swapped columns still
    // compile. An invoice without a carrier shows 'O PROPRIO', which the heading query supplies.
    void Transporte(int r, int nome, int frete, int placa, int cnpj, int cidade, int uf, int volumes, int especie, int bruto, int liquido)
    {
        auto& rd = e_.rd;
        rd.Imp(r, nome, TextoForma("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(r, frete, Texto("TIPO_FRETE"));
        rd.Imp(r, placa, Texto("PLACA_VEICULO"));
        rd.Imp(r, cnpj, Texto("CGC_TRANSPORTADORA"));
        rd.Imp(r + 2, nome, TextoForma("ENDERECO_TRANSPORTADORA"));
        rd.Imp(r + 2, cidade, TextoForma("CIDADE_TRANSPORTADORA"));
        rd.Imp(r + 2, uf, Texto("UF_TRANSPORTADORA"));
        rd.Imp(r + 2, cnpj, Texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(r + 4, volumes, Texto("QUANTIDADE_VOLUMES"));
        rd.Imp(r + 4, especie, Texto("ESPECIE_VOLUMES"));
        rd.Imp(r + 4, bruto, FormatFloat(QStringLiteral("###.000"), e_.Valor("PESO_BRUTO")));
        rd.Imp(r + 4, liquido, FormatFloat(QStringLiteral("###.000"), e_.Valor("PESO_LIQUIDO")));
    }

    // Two rows of five amounts at columns 8, 24, 50, 70, 82.
    void Totais(int r, const QString (&a)[5], const QString (&b)[5])
    {
        // The array parameters fix the size at five: a longer list does not compile, and a shorter
        // one leaves its last boxes empty.
        const int colunas[5] = {8, 24, 50, 70, 82};
        for (int i = 0; i < 5; ++i) e_.rd.Imp(r, colunas[i], a[i]);
        for (int i = 0; i < 5; ++i) e_.rd.Imp(r + 2, colunas[i], b[i]);
    }

    // The remarks of the additional-data box, in the normal size when they fit one row,
    // else in slices of 42 in comp12.
    void Adicionais(int linha, int coluna, int cabe, bool ascii)
    {
        // On the own form the packaging notice uses the same row, so the remarks give way to it
        // once embalagem_ is set.
        if (embalagem_ || e_.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) return;
        QString t = JuntaLinhas(Texto("OBSERVACOES_ADICIONAIS"));
        if (ascii) t = ConverteTextoASCII(t);
        // The room for one normal row is 41 characters for company 7 and 42 for the own form.
        if (t.size() <= cabe) {
            e_.rd.Imp(linha, coluna, t);
            return;
        }
        // Up to 4 rows of 42, 168 characters in all: a text of 100 prints as 42, 42 and 16.
        for (int i = 0; i < 4 && i * 42 < t.size(); ++i) e_.rd.ImpF(linha + i, coluna, t.mid(i * 42, 42), comp12);
    }

    // Prints totals, carrier and remarks on the last sheet. It must follow the item loop, which
    // fills produtos_, servicos_ and embalagem_.
    void Rodape()
    {
        const QString zero = QStringLiteral("0,00");
        auto v = [this](const char* c) { return Valor2L(e_.Valor(c)); };
        if (f_.empresa == 3) {
            CorpoEmFatias(29, 7, true);
            e_.rd.Imp(36, 82, v("VALOR_ISS"));
            // Company 3 shows services and products apart, each as the sum of the rows of its type
            // added up in ImprimeEmpresa3, instead of one stored total.
            e_.rd.Imp(38, 82, Valor2L(servicos_));
            Totais(41, {v("BASE_ICMS"), v("IMPOSTO_ICMS"), zero, zero, Valor2L(produtos_)},
                   {v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("TOTAL_PRODUTOS")});
            Transporte(46, 4, 58, 60, 75, 48, 71, 10, 20, 72, 85);
            // Comes last because it may open a further sheet, after which the boxes of this one
            // can no longer be printed.
            Retencoes();
        } else if (f_.empresa == 7) {
            CorpoEmFatias(38, 5, true);
            auto q = Consulta(SqlImpostoAvulsaLisquena7(), {{"sequencial_nota_saida", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
            // An invoice without the type 11 tax has no row here and prints zero in both boxes, so
            // the end of the query is tested before each field is read.
            e_.rd.Imp(43, 6, Valor2L(q->Eof() ? 0 : NumeroCampo(*q, QStringLiteral("base_calculo"))));
            e_.rd.Imp(43, 21, Valor2L(q->Eof() ? 0 : NumeroCampo(*q, QStringLiteral("imposto_debitado"))));
            e_.rd.Imp(43, 75, v("VALOR_TOTAL"));
            Transporte(46, 2, 56, 59, 77, 50, 73, 6, 15, 71, 86);
            Adicionais(52, 2, 41, true);
        } else {
            CorpoEmFatias(36, 7, false);
            Totais(42, {v("BASE_ICMS"), v("IMPOSTO_ICMS"), zero, zero, v("TOTAL_PRODUTOS")},
                   {v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL")});
            Transporte(47, 4, 58, 60, 75, 48, 71, 10, 20, 72, 85);
            Adicionais(54, 1, 42, false);
            if (embalagem_) e_.rd.ImpF(54, 2, AvisoEmbalagemLisquena(), comp17);
        }
    }

    // Company 3's taxes retained under the law, from row 54; rows that would pass the
    // form's 66 lines go on on a further sheet under the heading again.
    void Retencoes()
    {
        auto q = Consulta(SqlRetencoesAvulsaLisquena(), {{"SEQUENCIAL_NOTA", e_.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        // Without retained taxes not even the title prints.
        if (q->Eof()) return;
        const QString titulo = QStringLiteral("RETENCAO CONFORME LEI 10833/2003");
        e_.rd.Imp(53, 2, titulo);
        int linha = 54;
        for (q->First(); !q->Eof(); q->Next()) {
            // Tested before a row prints, so rows 54 to 66 hold 13 taxes and a fourteenth opens a
            // new sheet. The sheet left behind already carries its totals, so its boxes are not
            // starred.
            if (linha > 66) {
                e_.rd.Novapagina();
                Cabecalho(true);
                e_.rd.Imp(53, 2, titulo);
                linha = 54;
            }
            e_.rd.Imp(linha, 2, TextoCampo(*q, QStringLiteral("DESCRICAO")));
            e_.rd.Imp(linha, 14, FormatFloat(QStringLiteral("##0.00%"), NumeroCampo(*q, QStringLiteral("ALIQUOTA"))));
            e_.rd.Imp(linha, 22, AlinhaDireita(Valor2L(NumeroCampo(*q, QStringLiteral("IMPOSTO_DEBITADO"))), 10));
            ++linha;
        }
    }

    TEdicaoNotaAvulsa& e_;
    // Held by reference, so the form must outlive this object; the three forms are constants that
    // live as long as the program.
    const TFormaLisquena& f_;
    // Does the sheet counting for company 7 and the own form; company 3 uses the counters below
    // instead.
    TFolhasContinuadas folhas_;
    int linhaServico_ = 33;
    // company 3's count: the item band's line, the lines on the sheet, the estimate, the
    // sheets it still allows; a carried-in line printed (the band then holds one less), a
    // carried-out line waiting for its carried-in one
    int linhaItem_ = 21, naFolha_ = 0, estimadas_ = 0, folhasRestantes_ = 0;
    bool recebido_ = false, pendente_ = false;
    double acumulado_ = 0; // the running total of the rows begun
    double produtos_ = 0, servicos_ = 0;
    // Set while Imprime counts the lines, so it stays false for company 3, which returns before
    // that loop.
    bool embalagem_ = false;
};

// Configures one print run for a form and hands over two callbacks: one builds the heading query,
// the other prints each invoice. Both hold references to e or forma, which stay valid because
// Executa runs within this call.
void ImprimeLisquena(TComponent* owner, TRDprint* impressora, const TFormaLisquena& forma)
{
    // Built on the first call and then shared by all three forms.
    static const TLayoutNotaAvulsa pagina = PaginaLisquena();
    TEdicaoNotaAvulsa e(owner, impressora, pagina);
    e.numeracao = TEdicaoNotaAvulsa::TNumeracao::transacional;
    e.numeraSempre = forma.empresa != 0;
    e.marcaSemNumero = true;
    if (forma.empresa == 0) e.etiqueta = kEtiquetaLisquena;
    e.cabecalhoProprio = [&forma] { return TTrabalhoEdicao::NovaConsulta(SqlCabecalhoAvulsaLisquena(forma.empresa)); };
    // A new object for each invoice starts the counters, sums and flags at their initial values;
    // reusing one would carry totals and recebido_ into the next invoice.
    e.Executa([&e, &forma] { TAvulsaLisquena(e, forma).Imprime(); });
    // Abort raises the silent exception, so the caller's remaining steps are skipped after a
    // refused set-up.
    if (e.SetupRecusado()) Abort();
}

} // namespace

void ImpressaoNotaAvulsaLisquenaEmpresa3(TComponent* owner, TRDprint* impressora) { ImprimeLisquena(owner, impressora, kEmpresa3); }

void ImpressaoNotaAvulsaLisquenaEmpresa7(TComponent* owner, TRDprint* impressora) { ImprimeLisquena(owner, impressora, kEmpresa7); }

void ImpressaoNotaAvulsaLisquena(TComponent* owner, TRDprint* impressora)
{
    // The highest company of the selection chooses the form of every selected invoice.
    auto q = Consulta(QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa\n"
                                     "   FROM norva_mat.nota_saida\n"
                                     "  WHERE sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0)"));
    // A selection of companies 1 and 3 gives 3 and prints each invoice on company 3's form, while
    // 3 and 9 gives 9 and uses the own form. The value arrives as a floating-point number and is
    // rounded so that it compares exactly.
    const long empresa = std::lround(NumeroCampo(*q, QStringLiteral("codigo_empresa")));
    if (empresa == 3 || empresa == 7) {
        (empresa == 3 ? ImpressaoNotaAvulsaLisquenaEmpresa3 : ImpressaoNotaAvulsaLisquenaEmpresa7)(owner, impressora);
        // Raised after the invoices have printed, so whatever the caller would do next is skipped.
        // The own form below returns normally, as do the two company functions when they are
        // called directly, unless the set-up was refused.
        Abort();
    }
    ImprimeLisquena(owner, impressora, kPropria);
}

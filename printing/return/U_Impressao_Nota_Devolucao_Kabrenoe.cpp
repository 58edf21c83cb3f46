// The Kabrenoe return form: 66 lines of 140 columns at six per inch, the returns in the
// order of their entry number, each printed with its entry number (its last six digits).
// Item rows, each with its ICMS rule's remark on the next row when it has one, run over
// continued forms: 18 lines on the first, 17 once a carried-in line stands on one; a full
// form closes with "A TRANSPORTAR", its boxes voided and the number below, the next opens
// with its own head and "DE TRANSPORTE". Marking only sets the return's status.
#include "platform/core/Format.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>
#include <tuple>

namespace {

// Each piece is spliced into the shared item query, so it brings its own leading comma, AND or
// ORDER BY. The (+) is Oracle's outer join: a product without a fiscal classification keeps its
// row, with a null code, where a plain join would drop the item from the form.
QString SqlItensKabrenoe()
{
    return TEdicaoNotaDevolucao::SqlItensSemDescontos(
        QStringLiteral("     , PRODUTO.ALIQUOTA_IPI, CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO\n"),
        QStringLiteral(", NORVA_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL"),
        QStringLiteral("   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO.ID_CLASSIFICACAO_FISCAL \n"),
        QStringLiteral(" ORDER BY PRODUTO.CODIGO_PRODUTO"));
}

// A SUM without GROUP BY gives exactly one row, so the reader finds a row even for a return with
// no linked outgoing invoice; the sum is then null.
const QString kSqlVolumes = QStringLiteral(" SELECT SUM(ns.quantidade_volumes) volumes \n"
                                           " FROM norva_mat.nota_saida ns, \n"
                                           "      norva_ven.devolucao_cliente_nota dcn \n"
                                           " WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente \n"
                                           " AND ns.sequencial_nota_saida =  dcn.sequencial_nota_saida ");

// Only the page set-up and the returned-invoice block are placed here. The head, items, totals and
// carrier have their rows and columns written out in TDevolucaoKabrenoe, so moving one of those
// means editing that class.
TLayoutNotaDevolucao LayoutKabrenoe()
{
    TLayoutNotaDevolucao l;
    l.linhas = 66, l.colunas = 140, l.lpp = Seis, l.fonte = S12cpp, l.setup = false;
    // Zero means no limit on item rows. The continued forms take the overflow, and a limit here
    // would cut items off before they got there.
    l.limite = 0;
    l.linhaReferencias = 53, l.ultimaLinhaReferencias = 57, l.colunaReferencias = 23;
    return l;
}

TRegrasFolhas FolhasKabrenoe()
{
    TRegrasFolhas r;
    r.capacidade = 18;
    // The carried-in line uses up one of the 18 lines, so 40 item lines without remarks fill three
    // forms with 18, 17 and 5.
    r.reducaoTransporte = 1;
    r.linhaInicial = 20;
    r.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")};
    return r;
}

// The voided boxes of a closed form: row, column, stars.
const std::tuple<int, int, int> kAnuladas[] = {
    {42, 14, 6}, {42, 40, 6},  {42, 63, 6},  {42, 93, 6},  {42, 123, 6}, {44, 14, 6}, {44, 40, 6},  {44, 63, 6},
    {44, 93, 6}, {44, 123, 6}, {47, 6, 16},  {47, 82, 3},  {47, 87, 8},  {47, 102, 3}, {47, 114, 8}, {49, 6, 16},
    {49, 65, 16}, {49, 102, 3}, {49, 114, 9}, {51, 6, 3}, {51, 28, 5}, {51, 103, 7}, {51, 127, 7}};


// The fiscal classifications, opened at the run's first returned-invoice block and kept
// open: the block is printed only while they have a current row.
QString SqlClassificacoesKabrenoe()
{
    // No filter and no order are needed, because UltimaFolha only asks whether there is a row at
    // all and reads neither column.
    return QStringLiteral("SELECT CODIGO_CLASSIFICACAO,\n"
                          "CODIGO_NCM DESCRICAO\n"
                          "FROM NORVA_FIS.CLASSIFICACAO_FISCAL ");
}

// Prints one return from its first head to its last foot. An object serves a single return, so the
// form count and carried amounts in folhas_ start afresh with the next one, while the
// classifications query belongs to the caller and carries over.
class TDevolucaoKabrenoe {
public:
    // Both callbacks handed to folhas_ capture this, so the object must stay where it was built: a
    // copy or a move would leave them writing through the old one. The first callback ignores the
    // font it is given.
    TDevolucaoKabrenoe(TEdicaoNotaDevolucao& e, std::unique_ptr<TQuery>& classificacoes)
        : e_(e), classificacoes_(classificacoes),
          folhas_(
              FolhasKabrenoe(), [this](int linha, int coluna, const QString& texto, TFonte) { e_.rd.Imp(linha, coluna, texto); },
              [this](int, int) {
                  // The stars and the number have to go out before Novapagina, since whatever is
                  // printed after it lands on the new form, which then gets its head. An entry
                  // such as {47, 82, 3} puts three stars on row 47 from column 82.
                  for (const auto& [linha, coluna, n] : kAnuladas) e_.rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
                  e_.rd.Imp(63, 124, Numero());
                  e_.rd.Novapagina();
                  Cabecalho(true);
              })
    {
    }

    // The order matters: the items may change forms through folhas_ any number of times, and
    // UltimaFolha then writes on whichever form is current. That is why amounts appear only on the
    // last form and stars on those closed before it.
    void Imprime()
    {
        Cabecalho(false);
        ImprimeItensComObservacao(e_, folhas_, 15, [this](TQuery& q, int linha) { Item(q, linha); });
        UltimaFolha();
    }

private:
    // The number as its plain digits, its last six when longer.
    QString Numero() const { return TTrabalhoEdicao::SeisDigitos(e_.Numero()); }

    void Cabecalho(bool seguinte)
    {
        const QString cep = e_.Texto("CEP_CLIENTE");
        // The entry date as its field renders it: a continued form shows its time of day.
        const QString entrada = e_.Cabecalho().FieldByName(QStringLiteral("DATA_ENTRADA")).AsString();
        e_.rd.Imp(2, 109, QStringLiteral("X"));
        e_.rd.Imp(3, 124, Numero());
        e_.rd.Imp(7, 2, e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        e_.rd.Imp(7, 47, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
        e_.rd.Imp(10, 2, e_.Texto("RAZAO_SOCIAL_CLIENTE"));
        e_.rd.Imp(10, 90, TEdicaoNotaDevolucao::MascaraDocumento(e_.Texto("CGC_CLIENTE"), e_.Texto("TIPO_PESSOA")));
        e_.rd.Imp(10, 125, e_.Texto("DATA_EMISSAO"));
        e_.rd.Imp(12, 2, e_.Texto("ENDERECO_CLIENTE"));
        e_.rd.Imp(12, 65, e_.Texto("BAIRRO_CLIENTE"));
        // A first form prints the postal code as stored, a continued one with a hyphen: 01234567
        // becomes 01234-567. An empty code leaves just the hyphen on a continued form.
        e_.rd.Imp(12, 104, seguinte ? cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3) : cep);
        e_.rd.Imp(12, 125, entrada.left(10));
        e_.rd.Imp(14, 2, e_.Texto("CIDADE_CLIENTE"));
        e_.rd.Imp(14, 84, e_.Texto("UF_CLIENTE"));
        e_.rd.Imp(14, 90, e_.Texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // On a first form the time is the clock's at the moment of printing, not one read from the
        // invoice.
        e_.rd.Imp(14, 126, seguinte ? entrada.mid(10, 8) : FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
    }

    void Item(const TQuery& q, int r)
    {
        // The raw field is tested because the number alone cannot tell a missing rate from a rate
        // of zero. The mask 0% forces a digit, so zero prints as 0%, while ###% forces none.
        const bool semAliquota = q.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).IsNull();
        e_.rd.Imp(r, 1, AlinhaDireita(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 8));
        // Fifty characters from column 10 end at column 59, clear of the classification code at
        // 62.
        e_.rd.Imp(r, 10, TextoCampo(q, QStringLiteral("DESCRICAO_PRODUTO")).left(50));
        e_.rd.Imp(r, 62, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")));
        e_.rd.Imp(r, 67, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        e_.rd.Imp(r, 74, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        // The mask keeps three decimals and adds a fourth only when it is not zero: 2.5 shows
        // three decimals, 1.2345 all four. Ten places from column 84 end at 93, just before the
        // unit price at 95.
        e_.rd.Imp(r, 84, AlinhaDireita(FormatFloat(QStringLiteral("##0.000#"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 10));
        e_.rd.Imp(r, 95, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e_.rd.Imp(r, 115, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"))), 11));
        e_.rd.Imp(r, 132, AlinhaDireita(FormatFloat(semAliquota ? QStringLiteral("###%") : QStringLiteral("0%"), NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))), 5));
    }

    void UltimaFolha()
    {
        const QString obs = JuntaLinhas(e_.Texto("OBSERVACAO"));
        // The remark is cut into rows of 80 characters: 100 characters give 80 on row 36 and 20 on
        // row 37. An empty remark prints nothing, and text past 240 characters is left out.
        for (int i = 0; i < 3 && i * 80 < obs.size(); ++i) e_.rd.Imp(36 + i, 30, obs.mid(i * 80, 80));
        e_.rd.Imp(42, 10, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("BASE_ICMS")), 15));
        e_.rd.Imp(42, 35, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("IMPOSTO_ICMS")), 15));
        // These cells hold constant text rather than values of the return; the run leaves the
        // substitution columns turned off.
        e_.rd.Imp(42, 72, QStringLiteral("0,00"));
        e_.rd.Imp(42, 99, QStringLiteral("0,00"));
        // Printed at the same column and width as the grand total two rows below, so the two
        // amounts line up on the right.
        e_.rd.Imp(42, 114, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("TOTAL_PRODUTOS")), 21));
        e_.rd.Imp(44, 10, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("FRETE")), 15));
        e_.rd.Imp(44, 72, QStringLiteral("0,00"));
        e_.rd.Imp(44, 91, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("VALOR_TOTAL_IPI")), 15));
        e_.rd.Imp(44, 114, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor("VALOR_TOTAL")), 21));
        const struct {
            int linha, coluna;
            const char* campo;
        } transporte[] = {{47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 81, "TIPO_FRETE"},          {47, 85, "PLACA_VEICULO"},
                          {47, 107, "CGC_TRANSPORTADORA"},        {49, 2, "ENDERECO_TRANSPORTADORA"}, {49, 64, "CIDADE_TRANSPORTADORA"},
                          {49, 101, "UF_TRANSPORTADORA"},         {49, 107, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 21, "ESPECIE_VOLUMES"}};
        for (const auto& t : transporte) e_.rd.Imp(t.linha, t.coluna, e_.Texto(t.campo));
        // The volume count comes from the outgoing invoices linked to this return, not from the
        // return's own QUANTIDADE_VOLUMES, and so is queried afresh for each return.
        auto volumes = Consulta(kSqlVolumes, {{"id_devolucao_cliente", e_.Valor("ID_DEVOLUCAO_CLIENTE")}});
        e_.rd.Imp(51, 4, TextoCampo(*volumes, QStringLiteral("volumes")));
        e_.rd.Imp(51, 103, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO")), 9));
        e_.rd.Imp(51, 126, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO")), 9));
        if (!classificacoes_) {
            classificacoes_ = TTrabalhoEdicao::NovaConsulta(SqlClassificacoesKabrenoe());
            classificacoes_->Open();
        }
        // Rewinding first makes the Eof test mean that the table has no rows, whatever position an
        // earlier return's use left the open query in.
        classificacoes_->First();
        if (!classificacoes_->Eof()) e_.Referencias();
        e_.rd.Imp(62, 124, Numero());
    }

    TEdicaoNotaDevolucao& e_;
    // A reference to the caller's pointer, so the query opened in UltimaFolha is stored with the
    // caller and is still there for the next return.
    std::unique_ptr<TQuery>& classificacoes_;
    TFolhasContinuadas folhas_;
};

} // namespace

// Sets up the edition and lets Executa call back for the printing of each return. Every setting on
// the edition is made before that call.
void ImpressaoNotaDevolucaoKabrenoe(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutKabrenoe();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    e.colunas.horaEntrada = e.colunas.tipoNota = e.colunas.substituicao = false;
    e.colunas.observacaoDevolucao = e.colunas.clienteProprio = true;
    e.ordemNotas = QStringLiteral("ORDER BY NOTA_ENTRADA.NOTA_ENTRADA  ");
    e.sqlItensProprio = SqlItensKabrenoe();
    // Every return prints its entry number, whatever the form control says.
    e.numeracao = TEdicaoNotaDevolucao::TNumeracao::notaEntrada;
    e.campoMarca = "SITUACAO";
    // A return whose SITUACAO is C takes no mark, so the update below never sets it to I.
    e.semMarca = QStringList{QStringLiteral("C")};
    e.sqlMarcaPropria = QStringLiteral("UPDATE norva_ven.devolucao_cliente \n"
                                       "   SET situacao = 'I' \n"
                                       " WHERE id_devolucao_cliente = :id_devolucao_cliente ");
    // Declared outside the callback so that it lasts for the whole run, and after the edition so
    // that the query is destroyed before it. It stays empty until the first UltimaFolha.
    std::unique_ptr<TQuery> classificacoes;
    e.Executa([&e, &classificacoes] { TDevolucaoKabrenoe(e, classificacoes).Imprime(); });
}

// The Nesquilo loose-invoice form: 100 lines of 165 columns at eight per inch, after the
// loose-invoice screen's print dialog, to the preview. A goods band from row 30 (26 on a
// continued page) and a services band from row 52 with their carried totals; the ISS
// values only with services; totals, carrier, volumes, additional remarks, tax lines and
// classifications on the last page. The same routine is company 3's layout of the
// Halderim, Pemblo and Parvelo editions.
#include "platform/core/Format.h"
#include "platform/print/RDprint.h"
#include "printing/loose/AvulsaFaixas.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Prints each invoice through one object that owns the shared edition and the bands' engine. The
// engine decides where a goods or service line falls and when a page is full; callbacks given to
// it decide what is printed there. Head and instalments go first, then the bands, then the
// remarks, which start where the goods ended, and last the totals, carrier and tax block. A page
// change inside the bands comes back here to void the left page's boxes and print the head again,
// so whether there are services must be known before the bands run.
TLayoutNotaAvulsa LayoutNesquilo()
{
    TLayoutNotaAvulsa l;
    l.pagina = {100, 165, Oito, S20cpp, false, false, true};
    l.horaSaida = false, l.substituicao = false, l.empresaEmitente = false, l.vendaOrgaoPublico = true;
    // The limit counts the body and ICMS remark lines, in slices of 133.
    l.limite = 20, l.limiteObservacoes = true;
    // Observacoes slices the printed remarks with its own literal 133. The two must stay equal, or
    // the limit counts other lines than the ones that print.
    l.larguraObservacao = 133, l.larguraObservacaoIcms = 133;
    l.marca = {7, 102};
    l.numeros = {{{5, 100}, expandido}};
    l.naturezaDescricao = {12, 12}, l.naturezaCodigo = {12, 58};
    l.nome = {15, 12}, l.documento = {15, 110}, l.emissao = {15, 144};
    l.endereco = {17, 12}, l.bairro = {17, 86}, l.cep = {17, 120}, l.saida = {17, 144};
    l.cidade = {19, 12}, l.fone = {19, 80}, l.uf = {19, 97}, l.inscricao = {19, 104};
    l.linhaTotais1 = 66, l.linhaTotais2 = 68;
    const int totais[5] = {23, 52, 83, 111, 141};
    std::copy(totais, totais + 5, l.colunasTotais);
    l.transportadora = {71, 12}, l.tipoFrete = {71, 93}, l.cnpjTransportadora = {71, 130};
    l.enderecoTransportadora = {73, 12}, l.cidadeTransportadora = {73, 87}, l.ufTransportadora = {73, 114};
    l.inscricaoTransportadora = {73, 133};
    l.volumes = {75, 15}, l.especie = {75, 30}, l.pesoBruto = {75, 116}, l.pesoLiquido = {75, 141};
    l.formatoPeso = QStringLiteral("###.000");
    // The tax lines from row 79, their heading on row 78 apart from them.
    l.linhaTributos = 78;
    const int tributos[5] = {93, 97, 111, 129, 146};
    std::copy(tributos, tributos + 5, l.colunasTributos);
    l.linhaClassificacoes = 85;
    const int classificacoes[4] = {91, 107, 123, 139};
    std::copy(classificacoes, classificacoes + 4, l.colunasClassificacao);
    return l;
}

// Start rows and capacities for the bands' engine. The remarks begin one row below the goods row
// the engine reaches, so a change here moves them as well.
TRegrasFaixas FaixasNesquilo()
{
    TRegrasFaixas r;
    r.linhaBens = 30, r.linhaBensSeguinte = 26, r.linhaServicos = 52;
    r.capacidadeBens = 10, r.capacidadeServicos = 5, r.retencao = 12, r.larguraServico = 80;
    r.colunaATransportar = 28, r.colunaDeTransporteBens = 8, r.colunaDeTransporteServicos = 2;
    return r;
}

// The boxes of the last page a continued page voids: the ISS cells (with services), the
// totals, the carrier and the volumes.
std::vector<std::tuple<int, int, int>> CaixasNesquilo(bool servicos)
{
    std::vector<std::tuple<int, int, int>> r;
    // The same rows and column where Formulario prints the ISS rate, tax and total. Without
    // services those cells stay blank on the last page, so a left page does not void them either.
    if (servicos)
        for (int linha : {56, 59, 62}) r.emplace_back(linha, 144, 10);
    // The five columns repeat the totais array of LayoutNesquilo and have to follow it.
    for (int linha : {66, 68})
        for (auto c : CaixasLinhaFaixa(linha, {23, 52, 83, 111, 141}, 10)) r.push_back(c);
    // Row 71, column 98 is the vehicle plate, which Formulario prints itself; the other boxes
    // stand on the carrier and volume positions of the layout.
    r.insert(r.end(), {{71, 12, 20}, {71, 93, 2}, {71, 98, 10}, {71, 130, 10}, {73, 12, 20}, {73, 87, 20}, {73, 114, 2}, {73, 133, 10},
                       {75, 15, 2}, {75, 30, 10}, {75, 116, 10}, {75, 141, 10}});
    return r;
}

// The callbacks built in the constructor hold this, so the object must stay where it was built: a
// copied or moved one would still print through the old address.
class TEdicaoNesquilo {
public:
    TEdicaoNesquilo(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout)
        : e(owner, impressora, layout),
          faixas(
              FaixasNesquilo(), [this](int linha, int coluna, const QString& t) { e.rd.Imp(linha, coluna, t); },
              [this](int linha, const QString& fatia, bool segunda) { e.rd.Imp(linha, 20, segunda ? RemoveAcentos(fatia) : fatia); },
              // The service's rate and the invoice's retained tax so far.
              [this](int linha, double taxa, double, double totalRetido) {
                  // The total is the retained tax accumulated so far, not the tax of this one
                  // service. The rate has no decimals: a rate of 1 gives "Imposto de Renda Retido
                  // na Fonte 1% : " and then the amount.
                  e.rd.ImpF(linha, 8,
                            QStringLiteral("Imposto de Renda Retido na Fonte ") + FormatFloat(QStringLiteral("#0"), taxa) +
                                QStringLiteral("% : ") + ValorFaixa(totalRetido),
                            comp12);
              },
              [this] { QuebraPaginaNota(); })
    {
    }

    // The invoices are read before the print dialog.
    void AbreSelecao() { e.AbreCabecalho(); }

    void Executa()
    {
        e.Executa([this] { Formulario(); });
    }

private:
    // One invoice from head to classifications. Itens has to run before Observacoes, which reads
    // the row the goods band reached, and the last-page blocks follow once no more page changes
    // can come.
    void Formulario()
    {
        const double seq = e.Valor("SEQUENCIAL_NOTA_SAIDA");
        auto bens = Consulta(SqlItensFaixa(QString(), 'P', false), {{"SEQ_NOTA", seq}});
        auto servicos = Consulta(SqlItensFaixa(QString(), 'S', true), {{"SEQ_NOTA", seq}});
        // Set again for each invoice and before Itens, because a page change during the bands
        // reads it to choose the boxes to void.
        temServicos_ = !servicos->Eof();
        e.CabecalhoNota();
        Parcelas();
        Itens(*bens, *servicos);
        Observacoes();
        if (temServicos_) {
            auto total = Consulta(SqlTotalServicosFaixa(true), {{"Sequencial", seq}});
            e.rd.Imp(56, 144, DireitaFaixa(FormatFloat(QStringLiteral("#0.0"), NumeroCampo(*total, QStringLiteral("ALIQUOTA_ISS"))), 10));
            e.rd.Imp(59, 144, DireitaFaixa(ValorFaixa(TotalFaixa(SqlIssFaixa(), "Valor_ISS", seq)), 10));
            e.rd.Imp(62, 144, DireitaFaixa(ValorFaixa(NumeroCampo(*total, QStringLiteral("VALOR_TOTAL_SERVICO"))), 10));
        }
        e.TotaisTransporteVolumes();
        // LayoutNesquilo gives the plate no position, so it is printed here, between the freight
        // type and the carrier's CNPJ.
        e.rd.Imp(71, 98, e.Texto("PLACA_VEICULO"));
        if (!e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) {
            const QString t = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
            int linha = 78;
            // Six slices of 70 at most, and the row moves on only for a slice that has text. A
            // remark of 150 characters fills rows 78, 79 and 80 with 70, 70 and 10 characters;
            // what lies past 420 is not printed.
            for (int i = 0; i < 6; ++i)
                if (!t.mid(i * 70, 70).isEmpty()) e.rd.Imp(linha++, 12, t.mid(i * 70, 70));
        }
        // The heading belongs to the tax lines, so an invoice without them gets none.
        if (e.ContaTributos() > 0) e.rd.Imp(78, 92, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        e.Tributos();
        e.Classificacoes();
    }

    // Up to four instalments side by side, with number, due date and value on rows 26, 28 and 29;
    // further ones are left out. A page change does not call this, which is why the goods of a
    // continued page can start on row 26.
    void Parcelas()
    {
        auto q = Consulta(e.SqlParcelas(), {{"SEQUENCIAL_NOTA_SAIDA", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        const int colunas[4] = {59, 85, 113, 139};
        int n = 0;
        for (q->First(); !q->Eof() && n < 4; q->Next(), ++n) {
            e.rd.Imp(26, colunas[n], AlinhaDireita(TextoCampo(*q, QStringLiteral("NUMERO_TITULO")), 20));
            e.rd.Imp(28, colunas[n], AlinhaDireita(TextoCampo(*q, QStringLiteral("data_vencimento")), 20));
            e.rd.Imp(29, colunas[n], AlinhaDireita(ValorFaixa(NumeroCampo(*q, QStringLiteral("VALOR"))), 20));
        }
    }

    // Turns both queries into lists before anything prints, because the engine is given the full
    // count of lines to come together with the lists.
    void Itens(TQuery& bens, TQuery& servicos)
    {
        std::vector<TBemFaixa> linhasBens;
        int linhasAVir = 0;
        for (bens.First(); !bens.Eof(); bens.Next()) {
            const QString d = JuntaLinhas(ConverteTextoASCII(TextoCampo(bens, QStringLiteral("DESCRICAO"))));
            const int pecas = PecasDescricaoFaixa(static_cast<int>(d.size()), 45, 4);
            linhasAVir += 1 + pecas;
            TBemFaixa b;
            b.total = NumeroCampo(bens, QStringLiteral("VALOR_TOTAL"));
            // The slices after the first. With 3 slices linhasAVir grows by 4 and b.pecas is 2;
            // with an empty description the test keeps it at 0 instead of -1.
            b.pecas = pecas > 0 ? pecas - 1 : 0;
            const QString codigo = TextoCampo(bens, QStringLiteral("CODIGO_PRODUTO"));
            // Formatted now, since the callback runs after the query has moved to other rows. The
            // nine texts match the nine entries of colunas by position, so a new one needs its
            // column at the same index.
            const std::vector<QString> c = {
                DireitaFaixa(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(bens, QStringLiteral("QUANTIDADE"))), 7),
                TextoCampo(bens, QStringLiteral("Codigo_Classificacao")).left(4),
                TextoCampo(bens, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
                TextoCampo(bens, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3),
                DireitaFaixa(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(bens, QStringLiteral("PESO"))), 6),
                DireitaFaixa(ValorFaixa(NumeroCampo(bens, QStringLiteral("VALOR_UNITARIO"))), 9),
                DireitaFaixa(ValorFaixa(NumeroCampo(bens, QStringLiteral("VALOR_TOTAL"))), 10),
                FormatFloat(QStringLiteral("#0"), NumeroCampo(bens, QStringLiteral("ICMS"))),
                FormatFloat(QStringLiteral("#0.0"), NumeroCampo(bens, QStringLiteral("IPI")))};
            // Text and values are captured by copy because these locals are gone when the engine
            // calls back. Piece 0 carries the code and the values; later pieces print just their
            // part of the description, piece 2 starting at character 90.
            b.imprime = [this, d, codigo, c](int peca, int linha) {
                if (peca == 0) {
                    if (!codigo.isEmpty()) e.rd.Imp(linha, 7, DireitaFaixa(codigo, 7));
                    const int colunas[] = {64, 73, 78, 84, 91, 104, 125, 139, 144};
                    for (size_t i = 0; i < c.size(); ++i) e.rd.Imp(linha, colunas[i], c[i]);
                }
                e.rd.Imp(linha, 16, d.mid(peca * 45, 45));
            };
            linhasBens.push_back(std::move(b));
        }
        std::vector<TServicoFaixa> linhasServicos;
        for (servicos.First(); !servicos.Eof(); servicos.Next()) {
            TServicoFaixa s = ServicoFaixa(servicos);
            if (s.descricao.size() > 45) linhasAVir += PecasDescricaoFaixa(static_cast<int>(s.descricao.size()), 45);
            const QString quantidade = DireitaFaixa(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(servicos, QStringLiteral("QUANTIDADE"))), 7);
            const QString unitario = DireitaFaixa(ValorFaixa(NumeroCampo(servicos, QStringLiteral("VALOR_UNITARIO"))), 9);
            const QString total = DireitaFaixa(ValorFaixa(s.total), 10);
            s.valores = [this, quantidade, unitario, total](int linha) {
                e.rd.Imp(linha, 8, quantidade);
                e.rd.Imp(linha, 108, unitario);
                e.rd.Imp(linha, 125, total);
            };
            linhasServicos.push_back(std::move(s));
        }
        // The bands print here, and QuebraPaginaNota may run several times before this returns.
        faixas.Imprime(linhasBens, linhasServicos, linhasAVir);
    }

    // The body remarks and each ICMS remark from the row after the goods.
    void Observacoes()
    {
        // Valid only after the bands have printed, when linhaBens holds the last page's goods row.
        int linha = faixas.linhaBens + 1;
        const QString corpo = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        // Two slices of 133 at most: 200 characters print as 133 and 67, and text past 266 is
        // dropped. An empty remark takes no row, so the ICMS remarks move up.
        for (int i = 0; i < 2; ++i)
            if (!corpo.mid(i * 133, 133).isEmpty()) e.rd.Imp(linha++, 16, corpo.mid(i * 133, 133));
        auto q = Consulta(e.SqlObservacoesIcms(), {{"sequencial_nota", e.Valor("SEQUENCIAL_NOTA_SAIDA")}});
        for (q->First(); !q->Eof(); q->Next()) {
            const QString t = JuntaLinhas(TextoCampo(*q, QStringLiteral("OBSERVACAO")));
            // Three slices for each remark, continuing on the row the one before left free.
            for (int i = 0; i < 3; ++i)
                if (!t.mid(i * 133, 133).isEmpty()) e.rd.Imp(linha++, 16, t.mid(i * 133, 133));
        }
    }

    // The page is left (the bands' engine filled the services and carried the totals):
    // its boxes voided, its foot, the next page and the head again.
    void QuebraPaginaNota()
    {
        // Voids and foot number must go out before Novapagina, or they would land on the next
        // page.
        AnulaCaixasFaixa(e.rd, faixas, CaixasNesquilo(temServicos_));
        e.rd.ImpF(69, 71, e.NumeroFormatado(), expandido);
        e.rd.Novapagina();
        e.CabecalhoNota(true);
        // Read at each page change, so two continued pages can show different times.
        e.rd.Imp(19, 114, FormatDateTime(QStringLiteral("hh:nn:ss"), DataServidor()));
    }

    // Declared before faixas so that it is built first and destroyed last; the engine's callbacks
    // print through it.
    TEdicaoNotaAvulsa e;
    TFaixasNotaAvulsa faixas;
    bool temServicos_ = false;
};

} // namespace

void ImpressaoNotaAvulsaNesquilo(TComponent* owner, TRDprint* impressora)
{
    // Built on the first call and shared by later ones, so it may hold nothing that belongs to one
    // invoice.
    static const TLayoutNotaAvulsa layout = LayoutNesquilo();
    ExecutaAposDialogo<TEdicaoNesquilo>(owner, impressora, layout);
}

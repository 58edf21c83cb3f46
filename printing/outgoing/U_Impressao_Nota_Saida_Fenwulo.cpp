// The Fenwulo firm's two forms (Fenwulo, 96 columns on the fourth printer component;
// FenwuloNorte, 166 columns), 66 lines at 12 characters per inch, all invoices in one job,
// every item row alike, remarks wrapped at 61 columns, the plant that slaughtered the
// cattle and a receipt stub at the foot. No line limit.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Prints invoices from a table of field positions, so that one sequence of steps serves two forms.
// Each public entry builds the table of its form, and ImprimeFenwulo hands it with the shared
// editor object to a new TNotaFenwulo for the invoice being printed. The blocks run in a fixed
// order because they leave state for one another in the editor: the item loop leaves the row and
// count that place the body remarks, and the body remarks open the query read near the foot. The
// plant lines decide the row of the due dates, and the invoice is updated last.
constexpr int kLarguraTextoFenwulo = 61;

// Rows of the FenwuloNorte form are one above Fenwulo's in most blocks: the table gives
// each form's places.
struct TFormularioFenwulo {
    // More than positions hang on this flag: it also switches the cut of the number, the operation
    // text, the carrier's CNPJ and city, the due dates, the page width, the printer component and
    // the way the job starts.
    bool norte;
    // A style left empty here makes Imp print without one. FenwuloNorte sets none of the three, so
    // its header, body and foot all take that path.
    TFonte fonteCorpo, fonteCabecalho, fonteRodape;
    TPosicao marca, numero, natureza, codigoNatureza, nome, documento, emissao, endereco, bairro, cep, saida, hora;
    TPosicao cidade, fone, uf, inscricao, selo, observacoes;
    int linhaTotais1, linhaTotais2;
    TPosicao transportadora, tipoFrete, placa, cnpjTransportadora, enderecoTransp, cidadeTransp, ufTransp, ieTransp;
    TPosicao volumes, especie, bruto, liquido;
    int primeiraLinhaItens;
    // First rows for the body remarks with fewer than ten items, with eleven or twelve, and with
    // more than twelve. ObservacoesCorpo chooses among them by the count that Itens leaves.
    int linhaObsMenos10, linhaObs11e12, linhaObsMais12;
    int linhaObservacoes, ultimaLinhaObservacoes;
    int linhaPlanta;
    TPosicao rg, numeroRg, clienteRg, totalRg;
    int cSituacao, cUnidade, larguraUnidade, cQuantidade, cPeso;
    // Only the pointer is kept, so the text must outlive the printing; the string literals used in
    // both tables do.
    const char* formatoCodigo;
};

TFormularioFenwulo FormularioFenwulo()
{
    // The fields must be named in the order the struct declares them. One that is left out
    // compiles and takes its default, so a new field needs a place in both tables.
    TFormularioFenwulo f{.norte = false, .fonteCorpo = comp12, .fonteCabecalho = normal, .fonteRodape = comp12,
        .marca = {3, 60}, .numero = {3, 86}, .natureza = {8, 2}, .codigoNatureza = {8, 30}, .nome = {11, 2},
        .documento = {11, 62}, .emissao = {11, 85}, .endereco = {13, 2}, .bairro = {13, 53}, .cep = {13, 73},
        .saida = {13, 85}, .hora = {14, 86}, .cidade = {15, 2}, .fone = {15, 38}, .uf = {15, 57}, .inscricao = {15, 62},
        .selo = {16, 10}, .observacoes = {39, 40}, .linhaTotais1 = 41, .linhaTotais2 = 43, .transportadora = {46, 2},
        .tipoFrete = {46, 56}, .placa = {46, 59}, .cnpjTransportadora = {46, 75}, .enderecoTransp = {48, 2},
        .cidadeTransp = {48, 48}, .ufTransp = {48, 71}, .ieTransp = {48, 75}, .volumes = {50, 10}, .especie = {50, 20},
        .bruto = {50, 67}, .liquido = {50, 84}, .primeiraLinhaItens = 19, .linhaObsMenos10 = 35, .linhaObs11e12 = 36,
        .linhaObsMais12 = 37, .linhaObservacoes = 53, .ultimaLinhaObservacoes = 56, .linhaPlanta = 57, .rg = {62, 54},
        .numeroRg = {62, 86}, .clienteRg = {64, 20}, .totalRg = {64, 75}, .cSituacao = 51, .cUnidade = 55,
        .larguraUnidade = 2, .cQuantidade = 57, .cPeso = 65, .formatoCodigo = "####"};
    return f;
}

TFormularioFenwulo FormularioFenwuloNorte()
{
    // The shift of one row is not uniform: the hour stays on row 14 and the items start on row 23
    // instead of 19, although the remarks and totals below them move up by one. Change each place
    // by itself instead of deriving it from the other table.
    TFormularioFenwulo f{.norte = true, .marca = {2, 60}, .numero = {2, 86}, .natureza = {7, 2},
        .codigoNatureza = {7, 30}, .nome = {10, 2}, .documento = {10, 62}, .emissao = {10, 86}, .endereco = {12, 2},
        .bairro = {12, 52}, .cep = {12, 73}, .saida = {12, 86}, .hora = {14, 86}, .cidade = {14, 2}, .fone = {14, 37},
        .uf = {14, 56}, .inscricao = {14, 62}, .selo = {15, 10}, .observacoes = {38, 40}, .linhaTotais1 = 40,
        .linhaTotais2 = 42, .transportadora = {45, 2}, .tipoFrete = {45, 55}, .placa = {45, 59},
        .cnpjTransportadora = {45, 75}, .enderecoTransp = {47, 2}, .cidadeTransp = {47, 48}, .ufTransp = {47, 70},
        .ieTransp = {47, 75}, .volumes = {49, 10}, .especie = {49, 20}, .bruto = {49, 67}, .liquido = {49, 84},
        .primeiraLinhaItens = 23, .linhaObsMenos10 = 34, .linhaObs11e12 = 35, .linhaObsMais12 = 36,
        .linhaObservacoes = 52, .ultimaLinhaObservacoes = 55, .linhaPlanta = 56, .rg = {61, 54}, .numeroRg = {61, 86},
        .clienteRg = {63, 20}, .totalRg = {63, 75}, .cSituacao = 50, .cUnidade = 54, .larguraUnidade = 3,
        .cQuantidade = 56, .cPeso = 64, .formatoCodigo = "#####"};
    return f;
}

class TNotaFenwulo {
public:
    // Both arguments are kept as references, so the editor and the table must live until Imprime
    // has returned.
    TNotaFenwulo(TEdicaoNotaSaida& e, const TFormularioFenwulo& f) : e_(e), f_(f) {}

    void Imprime()
    {
        Cabecalho();
        Itens();
        ObservacoesCorpo();
        // Comes after Cabecalho, which still reads the parameters left open from before. Moving
        // this call up would change whose parameters decide the fiscal seal line.
        e_.AbreParametrosEFrete();
        // Transporte takes the net weight from Q_PesoNota, so the weight has to be opened before
        // that block runs.
        e_.AbrePesoNota();
        if (!e_.Nulo("OBSERVACOES")) e_.Imp(f_.observacoes.linha, f_.observacoes.coluna, e_.Texto("OBSERVACOES"));
        Totais();
        Transporte();
        Observacoes();
        // Both forms print the plant lines, but only FenwuloNorte uses the answer, to keep its due
        // dates off those rows. The call must therefore stay ahead of Vencimentos.
        const bool planta = LinhasPlanta();
        if (f_.norte) Vencimentos(planta);
        Canhoto();
        e_.AtualizaNota();
    }

    // The form number; Fenwulo's six cells take the last six digits of a longer one.
    QString Numero() const
    {
        const QString n = e_.NumeroFormatado();
        // On Fenwulo 1234567 becomes 234567, while FenwuloNorte prints all seven digits. The
        // header and the stub both come through here, so they show the same number.
        return !f_.norte && n.size() > 6 ? n.right(6) : n;
    }

private:
    void Imp(TPosicao p, const QString& t, TFonte fonte)
    {
        if (fonte.Empty())
            e_.Imp(p.linha, p.coluna, t);
        else
            e_.ImpF(p.linha, p.coluna, t, fonte);
    }
    void Cab(TPosicao p, const QString& t) { Imp(p, t, f_.fonteCabecalho); }

    void Cabecalho()
    {
        Cab(f_.marca, QStringLiteral("XX"));
        // A number longer than the form's cells is printed without a style.
        Imp(f_.numero, Numero(), !f_.norte && e_.NumeroFormatado().size() > 6 ? TFonte() : f_.fonteCabecalho);
        // On FenwuloNorte 28 characters from column 2 end at column 29, just before the code at
        // column 30. Fenwulo puts the code and a hyphen in front of the description and so allows
        // it only 25 characters.
        Cab(f_.natureza, f_.norte ? e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(28)
                                  : e_.Texto("CODIGO_NATUREZA_OPERACAO") + QLatin1Char('-') +
                                        e_.Texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        Cab(f_.codigoNatureza, e_.Texto("CODIGO_NATUREZA_OPERACAO"));
        Cab(f_.nome, e_.Texto("NOME_ENTIDADE_CLIENTE"));
        Cab(f_.documento, TEdicaoNotaSaida::DocumentoPessoa(e_.Texto("CGC_CLIENTE"), e_.Texto("TIPO_PESSOA"), false));
        Cab(f_.emissao, e_.TextoData("DATA_EMISSAO"));
        Cab(f_.endereco, e_.Texto("ENDERECO_CLIENTE"));
        Cab(f_.bairro, e_.Texto("BAIRRO_CLIENTE"));
        Cab(f_.cep, e_.Texto("CEP_CLIENTE"));
        Cab(f_.saida, e_.TextoData("DATA_SAIDA"));
        // Taken from the clock while printing, not from the invoice, so a reprint shows a new
        // hour. Five characters keep hours and minutes: 14:35:20 becomes 14:35. It goes out
        // without the header style on both forms.
        e_.Imp(f_.hora.linha, f_.hora.coluna, TimeToStr(DataServidor()).left(5));
        Cab(f_.cidade, e_.Texto("CIDADE_CLIENTE"));
        Cab(f_.fone, e_.Texto("FONE_CLIENTE"));
        Cab(f_.uf, e_.Texto("UF_CLIENTE"));
        Cab(f_.inscricao, e_.InscricaoFormatada());
        // The parameters open now: the screen's for the first invoice, the previous one's after.
        if (NumeroCampo(e_.m.Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1)
            Cab(f_.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e_.Texto("SELO_FISCAL"));
    }

    void Itens()
    {
        // METODO_E prints the per-product lines and leaves them to the screen's item query;
        // any other method keeps the text that query has (the form's, or an earlier print's).
        e_.AbreItens(e_.metodoFaturamento == QLatin1String("METODO_E") ? e_.m.Q_Item_Nota_MetodoC.SQL.Text()
                                                                         : e_.m.Q_Item_Nota.SQL.Text());
        TQuery& q = e_.m.Q_Item_Nota;
        // Set one row early because the loop advances before it prints: on Fenwulo 18 here puts
        // the first item on row 19 and the ninth on row 27. With no items the row stays at 18.
        e_.linha = f_.primeiraLinhaItens - 1;
        for (q.First(); !q.Eof(); q.Next()) {
            ++e_.linha;
            // This count is what ObservacoesCorpo uses to choose its starting row, so each printed
            // item must raise it exactly once.
            ++e_.contaItens;
            const int r = e_.linha;
            auto imp = [&](int c, const QString& t) { Imp({r, c}, t, f_.fonteCorpo); };
            imp(1, TF_Nota_Faturada::RetRec(FormatFloat(QString::fromLatin1(f_.formatoCodigo), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 5));
            imp(7, TextoCampo(q, QStringLiteral("DESCRICAO")).left(40));
            imp(f_.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
            imp(f_.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(f_.larguraUnidade));
            imp(f_.cQuantidade, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
            imp(f_.cPeso, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 6));
            imp(72, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 8));
            imp(83, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("TOTAL_ITEM"))), 10));
            imp(94, FormatFloat(QStringLiteral("#0"), NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))));
        }
    }

    void ObservacoesCorpo()
    {
        const int n = e_.contaItens;
        // Ten item rows leave the row where the tenth put it.
        if (n < 10)
            e_.linha = f_.linhaObsMenos10;
        else if (n == 11 || n == 12)
            e_.linha = f_.linhaObs11e12;
        else if (n > 12)
            e_.linha = f_.linhaObsMais12;
        // Has to run before the early return below: Observacoes walks Q_Observacao later without
        // opening it, even when the invoice has no body remark.
        e_.AbreObservacoes();
        if (e_.Nulo("OBSERVACOES_CORPO")) return;
        for (const QString& l : TEdicaoNotaSaida::QuebraEmLinhas(JuntaLinhas(e_.Texto("OBSERVACOES_CORPO")), kLarguraTextoFenwulo))
            Imp({e_.linha++, 11}, l, TFonte());
    }

    void Totais()
    {
        const int a = f_.linhaTotais1, b = f_.linhaTotais2;
        auto v = [&](const char* campo) { return TEdicaoNotaSaida::Valor2(e_.Valor(campo)); };
        // These cells are filled with a fixed zero and are not read from the invoice; they are the
        // third and fourth of the upper row and the second of the lower one.
        const QString zero = QStringLiteral("0,00");
        Cab({a, 8}, v("BASE_ICMS"));
        Cab({a, 24}, v("IMPOSTO_ICMS"));
        Cab({a, 50}, zero);
        Cab({a, 70}, zero);
        Cab({a, 82}, v("TOTAL_PRODUTOS"));
        Cab({b, 8}, e_.ValorFrete());
        Cab({b, 24}, zero);
        Cab({b, 50}, v("DESPESAS_ACESSORIAS"));
        Cab({b, 70}, v("VALOR_TOTAL_IPI"));
        Cab({b, 82}, v("VALOR_TOTAL"));
    }

    void Transporte()
    {
        Cab(f_.transportadora, e_.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        Cab(f_.tipoFrete, e_.Texto("TIPO_FRETE"));
        Cab(f_.placa, e_.Texto("PLACA_VEICULO"));
        QString cnpj = e_.Texto("CGC_TRANSPORTADORA");
        // Only a bare number of 14 characters is formatted, so one already punctuated, which has
        // 18, or one of another length is printed as stored. FenwuloNorte prints the stored text
        // in every case.
        if (!f_.norte && cnpj.size() == 14) cnpj = FormataCNPJ(cnpj);
        Cab(f_.cnpjTransportadora, cnpj);
        Cab(f_.enderecoTransp, e_.Texto("ENDERECO_TRANSPORTADORA"));
        // On Fenwulo 18 characters from column 48 end at column 65, clear of the state at column
        // 71.
        Cab(f_.cidadeTransp, f_.norte ? e_.Texto("CIDADE_TRANSPORTADORA") : e_.Texto("CIDADE_TRANSPORTADORA").left(18));
        Cab(f_.ufTransp, e_.Texto("UF_TRANSPORTADORA"));
        Cab(f_.ieTransp, e_.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        Cab(f_.volumes, e_.Texto("QUANTIDADE_VOLUMES"));
        // Reads the item query on whatever row Itens left it, so this block depends on that loop
        // having run and on nothing moving the query in between.
        Cab(f_.especie, NumeroCampo(e_.m.Q_Item_Nota, QStringLiteral("QUANTIDADE")) > 1 ? QStringLiteral("DIVERSOS")
                                                                                        : e_.Texto("ESPECIE_VOLUMES"));
        Cab(f_.bruto, FormatFloat(QStringLiteral("###.000"), e_.Valor("PESO_BRUTO")));
        Cab(f_.liquido, FormatFloat(QStringLiteral("###.000"), NumeroCampo(e_.m.Q_PesoNota, QStringLiteral("PESO_LIQUIDO"))));
    }

    void Observacoes()
    {
        TQuery& q = e_.m.Q_Observacao;
        // The row is counted locally and e_.linha is left alone, since the foot has fixed places.
        int r = f_.linhaObservacoes;
        for (q.First(); !q.Eof(); q.Next())
            for (const QString& l : TEdicaoNotaSaida::QuebraEmLinhas(JuntaLinhas(TextoCampo(q, QStringLiteral("OBSERVACAO"))), kLarguraTextoFenwulo)) {
                // Fenwulo has rows 53 to 56, FenwuloNorte 52 to 55: four lines for all remarks
                // together. A fifth line ends the whole method, so the rest of that remark and the
                // remarks after it are not printed.
                if (r > f_.ultimaLinhaObservacoes) return;
                e_.ImpF(r++, 2, l, comp17);
            }
    }

    // The two lines naming the plant that slaughtered the cattle, from the settings.
    bool LinhasPlanta()
    {
        const double empresa = e_.Valor("CODIGO_EMPRESA");
        QString planta;
        // Company 1 names its plant only for order categories below 210, company 2 for all
        // categories. Any other case prints nothing and returns false.
        if (empresa == 1 && e_.Valor("CATEGORIA_PEDIDO_NOTA") < 210)
            planta = QStringLiteral("1");
        else if (empresa == 2)
            planta = QStringLiteral("2");
        if (planta.isEmpty()) return false;
        for (int i = 1; i <= 2; ++i) {
            const QByteArray ambiente = QStringLiteral("NORVA_FENWULO_PLANTA%1_LINHA%2").arg(planta).arg(i).toLatin1();
            const QString texto = ModuleSettings::Value(QStringLiteral("impressao/FenwuloPlanta%1Linha%2").arg(planta).arg(i),
                                                        QString(), ambiente.constData());
            Imp({f_.linhaPlanta + i - 1, 1}, texto, f_.fonteRodape);
        }
        // True means that the plant applies to this invoice, even if its two settings are empty;
        // the rows count as taken all the same.
        return true;
    }

    void Vencimentos(bool planta)
    {
        // The query serves as a test: it returns a row only when the order's collection type has
        // TIPO 'CO', and without a row no due dates are printed.
        auto especie = ConsultaNomeada(
            QStringLiteral("Q_EspecieCobrancaPedido"),
            QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E\n"
                           " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                           "   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'"),
            {{"sequencial_pedido", Variant(e_.Valor("SEQUENCIAL_PEDIDO"))}});
        if (especie->IsEmpty()) return;
        QString texto = QStringLiteral("Venc. ");
        // The largest size_t asks for the instalments without a cap. Each due date is followed by
        // two spaces, and all of them go on one line.
        for (const TParcelaNotaSaida& p : e_.Parcelas(size_t(-1))) texto += p.vencimento + QStringLiteral("  ");
        // The plant's lines occupy rows 56 and 57 on this form, so with them the due dates move up
        // to row 55; without them they take row 57.
        e_.ImpF(planta ? 55 : 57, 1, texto, comp17);
    }

    void Canhoto()
    {
        Imp(f_.rg, QStringLiteral("RG:"), f_.fonteRodape);
        Imp(f_.numeroRg, Numero(), f_.fonteRodape);
        Imp(f_.clienteRg, e_.Texto("NOME_CLIENTE"), f_.fonteRodape);
        Imp(f_.totalRg, QStringLiteral("R$ ") + TEdicaoNotaSaida::Valor2(e_.Valor("VALOR_TOTAL")), f_.fonteRodape);
    }

    TEdicaoNotaSaida& e_;
    const TFormularioFenwulo& f_;
};

TEdicaoNotaSaida::TRegrasGravacao RegrasFenwulo(bool norte)
{
    // Every printed invoice is marked, a reprint numbered and marked again, in a preview
    // too; each mark commits at once, whatever the preview then does with the job.
    TEdicaoNotaSaida::TRegrasGravacao r;
    // The one rule that differs between the two forms: it is on for Fenwulo and off for
    // FenwuloNorte.
    r.evitaSeisZeros = !norte;
    r.renumeraReimpressao = true;
    r.fechamentoEmPreview = true;
    r.fechamentoConfirmado = true;
    return r;
}

void ImprimeFenwulo(TF_Nota_Faturada*& tela, const TFormularioFenwulo& f)
{
    // The screen is dereferenced at once to choose its printer component, so the pointer must not
    // be null. Fenwulo uses RDprint4, FenwuloNorte RDprint.
    TEdicaoNotaSaida e(tela, f.norte ? tela->RDprint : tela->RDprint4, TRotinasTextoNotaSaida{}, RegrasFenwulo(f.norte));
    // The page settings are passed as a second function next to the one that prints an invoice.
    // Both capture by reference, so neither may be kept after this call.
    e.ExecutaUmTrabalhoParaTodas([&] { TNotaFenwulo(e, f).Imprime(); },
                                 [&] {
                                     e.rd.TamanhoQteLinhas = 66;
                                     e.rd.TamanhoQteColunas = f.norte ? 166 : 96;
                                     e.rd.FonteTamanhoPadrao = S12cpp;
                                 },
                                 f.norte ? TEdicaoNotaSaida::TInicioTrabalho::setup : TEdicaoNotaSaida::TInicioTrabalho::dialogo);
}

} // namespace

void ImpressaoNotaSaidaFenwulo(TF_Nota_Faturada*& tela)
{
    // The table is a temporary that lives until this call ends, which covers the references held
    // by the lambdas and by TNotaFenwulo.
    ImprimeFenwulo(tela, FormularioFenwulo());
}

void ImpressaoNotaSaidaFenwuloNorte(TF_Nota_Faturada*& tela)
{
    ImprimeFenwulo(tela, FormularioFenwuloNorte());
}

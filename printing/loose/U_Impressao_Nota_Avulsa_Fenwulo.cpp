// The Fenwulo loose-invoice form (66 lines of 96 columns at 12 characters per inch), and
// the run its FenwuloNorte and Gramolt siblings share. The body (item rows and their
// description's further slices of 40) runs over continued forms: a full form closes with
// "A TRANSPORTAR" and the total so far, its boxes voided and the number at its foot; the
// next repeats the head and opens with "DE TRANSPORTE". The sheets are counted from every
// line the body prints, so a long description never runs past the last form.
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "printing/loose/AvulsaFenwulo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/loose/U_Nota_Avulsa.h"
#include "printing/common/FormatoEdicao.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Rows whose unit of measure is '0' come back with quantity and unit price 0 but keep their
// VALOR_TOTAL, so they still add to the carried total. The fixed order matters because Corpo walks
// the result twice.
QString SqlItensFenwulo()
{
    return QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO,\n"
                          "       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,\n"
                          "       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,VALOR_UNITARIO) VALOR_UNITARIO, VALOR_TOTAL,\n"
                          "       INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA\n"
                          "  FROM NORVA_MAT.ITEM_NOTA_SERVICO\n"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                          " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

QString CompletaEspacosFenwulo(const QString& t, int n) { return TFormatoEdicao::CompletaEspacos(t, n); }

// The description in slices of 40, at most five.
QStringList FatiasFenwulo(const QString& descricao) { return FatiasDescricaoItem(descricao, 40, 5); }

// Prints one loose invoice after another on a form described by TFormaFenwulo. Header data comes
// through e, item rows from a query of its own, and folhas decides the row of each body line and
// calls back when a form must change.
class TEdicaoFenwulo {
public:
    // Both callbacks capture this, so the object must stay where it was built while folhas is in
    // use. The font that folhas passes is ignored and its own texts go out through plain Imp.
    TEdicaoFenwulo(TComponent* owner, TRDprint* impressora, const TFormaFenwulo& forma)
        : f(forma), e(owner, impressora, forma.l), folhas(Regras(forma), [this](int linha, int coluna, const QString& texto, TFonte) {
              e.rd.Imp(linha, coluna, texto);
          }, [this](int, int) { TrocaFolha(); })
    {
        e.numeracao = TEdicaoNotaAvulsa::TNumeracao::sequencia;
        e.saltoMilhao = forma.saltoMilhao;
    }

    void Executa()
    {
        // Corpo must run before Rodape, which places the body remarks from the last row Corpo
        // leaves in ultimaLinhaCorpo_. This Cabecalho serves the first form only; TrocaFolha
        // prints the later ones.
        e.Executa([this] {
            Cabecalho();
            Corpo();
            Rodape();
        });
    }

    static TRegrasFolhas Regras(const TFormaFenwulo& f)
    {
        TRegrasFolhas r;
        r.capacidade = f.capacidade;
        // One row above the first body row, since Corpo reads folhas.linha only after AntesDaLinha
        // has moved it on.
        r.linhaInicial = f.primeiraLinha - 1;
        r.reducaoTransporte = 1;
        TransportePontilhado(r, 28, 10);
        // A form changes when it is full and the invoice has more lines than one form
        // holds, while forms remain, after the last line too. The forms are counted at the
        // capacity of a continued form, so the count never runs out before the lines.
        r.trocaPorRestantes = true;
        r.trocaComMaisDe = f.capacidade;
        // Has to agree with reducaoTransporte: the carried-in line takes one row of a continued
        // form. With a capacidade of 20, each form is counted as 19 lines, while a change still
        // needs more than 20 lines in all.
        r.linhasPorFolhaContada = f.capacidade - 1;
        return r;
    }

private:
    void Cel(const TPosicaoAvulsa& p, const QString& texto) { e.Em(p, texto, f.fonte); }

    // With numeroCurto, a number of more than six digits keeps its last six, so 1234567 prints as
    // 234567, in plain Imp without the form's font. A shorter one is filled with zeros, so 1234
    // prints as 001234.
    void Numero(const TPosicaoAvulsa& p)
    {
        const QString t = QString::number(e.Numero(), 'f', 0);
        if (f.numeroCurto && t.size() > 6)
            e.rd.Imp(p.linha, p.coluna, t.right(6));
        else
            Cel(p, FormatFloat(QStringLiteral("000000"), e.Numero()));
    }

    // Runs once for each form, also in the middle of the item loop through TrocaFolha. It reads
    // header fields only and must not touch the item query's position.
    void Cabecalho()
    {
        Cel(f.marca, QStringLiteral("XX"));
        Numero(f.numero);
        const QString codigo = e.Texto("CODIGO_NATUREZA_OPERACAO");
        const QString descricao = e.Texto("DESCRICAO_NATUREZA_OPERACAO");
        // The cut applies to code, hyphen and description together: at a width of 25, a
        // four-character code and its hyphen leave 20 characters for the description.
        Cel(f.natureza, (f.naturezaComCodigo ? codigo + QLatin1Char('-') + descricao : descricao).left(f.larguraNatureza));
        Cel(f.codigoNatureza, codigo);
        Cel(f.nome, e.Texto("NOME_CLIENTE"));
        Cel(f.documento, TEdicaoNotaDevolucao::MascaraDocumento(e.Texto("CGC_CLIENTE"), e.Texto("TIPO_PESSOA")));
        Cel(f.emissao, e.Texto("DATA_EMISSAO"));
        Cel(f.endereco, e.Texto("ENDERECO_CLIENTE"));
        Cel(f.bairro, e.Texto("BAIRRO_CLIENTE"));
        Cel(f.cep, e.Texto("CEP_CLIENTE"));
        Cel(f.saida, e.Texto("DATA_SAIDA"));
        // The time is the server's, read anew for each head, and cut to hours and minutes:
        // 14:05:09 gives 14:05. Forms that set no position for it skip the query.
        if (f.hora.Usada()) e.rd.Imp(f.hora.linha, f.hora.coluna, TimeToStr(DataServidor()).left(5));
        Cel(f.cidade, e.Texto("CIDADE_CLIENTE"));
        Cel(f.fone, e.Texto("FONE_CLIENTE"));
        Cel(f.uf, e.Texto("UF_CLIENTE"));
        Cel(f.inscricao, TFormatoEdicao::InscricaoFormatada(e.Texto("INSCRICAO_ESTADUAL_CLIENTE"), e.Texto("TIPO_PESSOA"),
                                                              e.Texto("UF_CLIENTE")));
    }

    void Item(const TQuery& q, int r)
    {
        // A default TFonte in fonteCorpo means the form has no body font, and the text goes out in
        // whatever font Imp uses. Fatia makes the same choice and should change with it.
        auto imp = [this, r](int coluna, const QString& t) {
            if (f.fonteCorpo == TFonte())
                e.rd.Imp(r, coluna, t);
            else
                e.rd.ImpF(r, coluna, t, f.fonteCorpo);
        };
        // An item without a product code leaves the column blank, and the rest of its row still
        // prints.
        if (!q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            imp(1, CompletaEspacosFenwulo(FormatFloat(QStringLiteral("#####"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 5));
        imp(f.cSituacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        imp(f.cUnidade, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
        imp(f.cQuantidade, CompletaEspacosFenwulo(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 7));
        imp(f.cPeso, CompletaEspacosFenwulo(FormatFloat(f.formatoPeso, NumeroCampo(q, QStringLiteral("PESO"))), 6));
        imp(72, CompletaEspacosFenwulo(FormatFloat(QStringLiteral("###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 8));
        imp(83, CompletaEspacosFenwulo(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
        imp(94, FormatFloat(QStringLiteral("#0"), NumeroCampo(q, QStringLiteral("ICMS"))));
    }

    // A slice of 40 from column 7 ends at column 46, so a form's own item columns, such as
    // cSituacao, must start after that.
    void Fatia(int r, const QString& t)
    {
        if (f.fonteCorpo == TFonte())
            e.rd.Imp(r, 7, t);
        else
            e.rd.ImpF(r, 7, t, f.fonteCorpo);
    }

    void Corpo()
    {
        auto q = TTrabalhoEdicao::NovaConsulta(SqlItensFenwulo());
        q->ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(e.Valor("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // One entry for each line to be printed: a 95-character description makes slices of 40, 40
        // and 15, hence the item's total and two zeros. Only the number of entries is used, by
        // Inicia and by the check after the loop.
        std::vector<double> totais;
        for (q->First(); !q->Eof(); q->Next()) {
            const QStringList fatias = FatiasFenwulo(TextoCampo(*q, QStringLiteral("DESCRICAO")));
            totais.push_back(NumeroCampo(*q, QStringLiteral("VALOR_TOTAL")));
            for (int i = 1; i < fatias.size(); ++i) totais.push_back(0);
        }
        folhas.Inicia(static_cast<int>(totais.size()));
        for (q->First(); !q->Eof(); q->Next()) {
            // Must slice exactly as the counting pass did, or the number of lines given to Inicia
            // would not match the lines printed.
            const QStringList fatias = FatiasFenwulo(TextoCampo(*q, QStringLiteral("DESCRICAO")));
            for (int i = 0; i < fatias.size(); ++i) {
                // Comes before folhas.linha is read, because on a new form it first prints the
                // carried-in line and so moves the row.
                folhas.AntesDaLinha();
                if (i == 0) Item(*q, folhas.linha);
                Fatia(folhas.linha, fatias[i]);
                // The item's total goes with its first slice only; passing it with the further
                // slices would add it again to the amount carried over.
                folhas.DepoisDaLinha(i == 0 ? NumeroCampo(*q, QStringLiteral("VALOR_TOTAL")) : 0);
            }
        }
        // A form changed after the last line still opens with the carried-in line.
        if (folhas.Folha() > 1 && folhas.LinhasNaFolha() == 0 && !totais.empty()) folhas.AntesDaLinha();
        // Read after the possible extra AntesDaLinha, so a carried-in line standing alone on the
        // last form is counted too.
        ultimaLinhaCorpo_ = folhas.linha;
    }

    void Totais()
    {
        const QString zero = QStringLiteral("0,00");
        auto v = [](double x) { return TFormatoEdicao::Valor2(x); };
        // Both arrays follow the order of colunasTotais, left to right. The boxes given zero print
        // a fixed 0,00 whatever the invoice holds.
        const QString c1[5] = {v(e.Valor("BASE_ICMS")), v(e.Valor("IMPOSTO_ICMS")), zero, zero, v(e.Valor("TOTAL_PRODUTOS"))};
        const QString c2[5] = {v(e.Valor("FRETE")), zero, v(e.Valor("DESPESAS_ACESSORIAS")), v(e.Valor("VALOR_TOTAL_IPI")),
                               v(e.Valor("VALOR_TOTAL"))};
        for (int i = 0; i < 5; ++i) {
            Cel({f.linhaTotais1, f.colunasTotais[i]}, c1[i]);
            Cel({f.linhaTotais2, f.colunasTotais[i]}, c2[i]);
        }
        Cel(f.transportadora, e.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        Cel(f.tipoFrete, e.Texto("TIPO_FRETE"));
        Cel(f.placa, e.Texto("PLACA_VEICULO"));
        Cel(f.cnpjTransportadora, e.Texto("CGC_TRANSPORTADORA"));
        Cel(f.enderecoTransportadora, e.Texto("ENDERECO_TRANSPORTADORA"));
        const QString cidade = e.Texto("CIDADE_TRANSPORTADORA");
        // A width of 0 means the city is printed uncut.
        Cel(f.cidadeTransportadora, f.larguraCidadeTransportadora > 0 ? cidade.left(f.larguraCidadeTransportadora) : cidade);
        Cel(f.ufTransportadora, e.Texto("UF_TRANSPORTADORA"));
        Cel(f.inscricaoTransportadora, e.Texto("INSCRICAO_ESTADUAL_TRANSP"));
        Cel(f.volumes, e.Texto("QUANTIDADE_VOLUMES"));
        Cel(f.especie, e.Texto("ESPECIE_VOLUMES"));
        Cel(f.pesoBruto, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_BRUTO")));
        Cel(f.pesoLiquido, FormatFloat(QStringLiteral("###.000"), e.Valor("PESO_LIQUIDO")));
    }

    // The last form: the body remarks (below the body when its last line reached their
    // first row), the totals, carrier and volumes, the additional remarks and the number.
    void Rodape()
    {
        const QString corpo = JuntaLinhas(e.Texto("OBSERVACOES_CORPO"));
        // With linhaCorpo at 40, a body ending on row 30 leaves the remarks at 40, while one
        // ending on row 42 pushes them to 43.
        int linha = std::max(f.linhaCorpo, ultimaLinhaCorpo_ + 1);
        // At most 360 characters print. The strict comparison avoids an empty last slice: 180
        // characters give two lines, 181 give three.
        for (int i = 0; i < 4 && corpo.size() > i * 90; ++i) e.rd.Imp(linha++, 7, corpo.mid(i * 90, 90));
        Totais();
        if (!e.Cabecalho().FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull()) {
            const QString a = JuntaLinhas(e.Texto("OBSERVACOES_ADICIONAIS"));
            // Four slices of 42 at most, so text past 168 characters is dropped; 100 characters
            // print as 42, 42 and 16.
            for (int i = 0; i < 4 && a.size() > i * 42; ++i) {
                const TPosicaoAvulsa p{f.adicionais.linha + i, f.adicionais.coluna};
                if (f.fonteCorpo == TFonte())
                    e.Em(p, a.mid(i * 42, 42));
                else
                    e.Em(p, a.mid(i * 42, 42), f.fonteCorpo);
            }
        }
        Numero(f.numeroRodape);
    }

    // A full form that is left: its boxes voided, the number at its foot, the head again.
    void TrocaFolha()
    {
        auto estrelas = [this](const TPosicaoAvulsa& p, int n) { e.rd.Imp(p.linha, p.coluna, QString(n, QLatin1Char('*'))); };
        for (int c : f.colunasTotais) {
            estrelas({f.linhaTotais1, c}, 6);
            estrelas({f.linhaTotais2, c}, 6);
        }
        // These are the boxes Totais fills on the last form; a box added there needs its stars
        // here as well.
        estrelas(f.transportadora, 16);
        estrelas(f.tipoFrete, 2);
        estrelas(f.placa, 8);
        estrelas(f.cnpjTransportadora, 8);
        estrelas(f.enderecoTransportadora, 16);
        estrelas(f.cidadeTransportadora, 16);
        estrelas(f.ufTransportadora, 3);
        estrelas(f.inscricaoTransportadora, 9);
        estrelas(f.volumes, 3);
        estrelas(f.especie, 5);
        estrelas(f.pesoBruto, 7);
        estrelas(f.pesoLiquido, 7);
        // The number belongs to the form being left, so it must print before Novapagina, and the
        // head after it.
        Numero(f.numeroRodape);
        e.rd.Novapagina();
        Cabecalho();
    }

    // Only a reference is kept, so the form description must outlive the run.
    const TFormaFenwulo& f;
    // Declared before folhas so that it is built first and destroyed last, as the callbacks of
    // folhas print through it.
    TEdicaoNotaAvulsa e;
    TFolhasContinuadas folhas;
    int ultimaLinhaCorpo_ = 0;
};

// Sets only what is particular to this form; the body's capacity and first row, the item columns
// and the totals' positions keep the values TFormaFenwulo starts with.
TFormaFenwulo FormaFenwulo()
{
    TFormaFenwulo f;
    f.l = LayoutFenwulo(96);
    f.fonte = normal;
    f.fonteCorpo = comp12;
    f.numeroCurto = true;
    f.saltoMilhao = true;
    f.marca = {3, 60}, f.numero = {3, 86};
    f.natureza = {8, 2}, f.naturezaComCodigo = true, f.larguraNatureza = 25, f.codigoNatureza = {8, 30};
    f.nome = {11, 2}, f.documento = {11, 62}, f.emissao = {11, 85};
    f.endereco = {13, 2}, f.bairro = {13, 53}, f.cep = {13, 73}, f.saida = {13, 85};
    f.hora = {14, 86};
    f.cidade = {15, 2}, f.fone = {15, 38}, f.uf = {15, 57}, f.inscricao = {15, 62};
    f.larguraCidadeTransportadora = 18;
    return f;
}

} // namespace

// Gives the page and the switches but no box positions, because TEdicaoFenwulo places head and
// totals from TFormaFenwulo. The caller chooses the width in columns.
TLayoutNotaAvulsa LayoutFenwulo(int colunas)
{
    TLayoutNotaAvulsa l;
    l.pagina = {66, colunas, Seis, S12cpp, false, false};
    l.pagina.lppDoComponente = true;
    l.horaSaida = l.substituicao = l.empresaEmitente = false;
    l.nomeSoEntidade = true;
    l.limite = 0;
    return l;
}

void ImprimeFormaFenwulo(TComponent* owner, TRDprint* impressora, const TFormaFenwulo& forma)
{
    ExecutaAposDialogo<TEdicaoFenwulo>(owner, impressora, forma);
}

void ImpressaoNotaAvulsaFenwulo(TComponent* owner, TRDprint* impressora)
{
    // Static, so it is built on the first call and stays alive for the reference TEdicaoFenwulo
    // holds.
    static const TFormaFenwulo forma = FormaFenwulo();
    ImprimeFormaFenwulo(owner, impressora, forma);
}

#pragma once
// What every return-invoice edition shares. A customer return is an incoming invoice of
// the company tied to the outgoing invoices whose goods come back; each firm's form has
// an edition that prints, one page each, every return selected under key 0 of
// NORVA.CLAUSULA_IN, gives it its form number and marks it printed ('I').
//
// Writing: each return's number, mark and sequence move are committed by themselves, after
// its page (or, in the transactional mode, right after the mark, before the page), the
// numbering lock held until then. A run that stops keeps the returns finished before the
// stop, marked, and prints their pages; a refused set-up prints and writes nothing, and a
// run without a page feeds no blank form. The item-line limit is judged on a return's
// lines before its page starts: the returns before it print and stay marked, the refused
// one gets no page.
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "printing/common/TrabalhoEdicao.h"
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TComponent;
class TFolhasContinuadas;

using TPosicaoDevolucao = TPosicaoEdicao;

// The form number at a place, "000000", in a style.
struct TNumeroDevolucao {
    TPosicaoDevolucao p;
    TFonte fonte = expandido;
};

// One form: page, the head, item columns, the totals, carrier and volume boxes and the
// returned-invoice block. A place of row 0 leaves the field out.
struct TLayoutNotaDevolucao {
    // page set-up
    int linhas = 96, colunas = 150;
    TLPP lpp = Oito;
    TFonteTamanho fonte = S20cpp;
    bool gerenciador = false; // UsaGerenciadorImpr set to true
    bool setup = true;        // the set-up dialog after Abrir
    bool paraSemSetup = false; // a refused set-up ends the run (else its answer is not looked at)
    bool preview = false;     // the job to the preview window (OpcoesPreview.Preview)

    // head
    TPosicaoDevolucao marca; // "XX"
    std::vector<TNumeroDevolucao> numeros;
    TPosicaoDevolucao naturezaDescricao, naturezaCodigo;
    TFonte fonteNatureza = TFonte();
    TPosicaoDevolucao razao, documento, emissao, endereco, bairro, cep, entrada, cidade, fone, uf, inscricao, hora;

    // items: the first item row and the columns (0 leaves the field out)
    int primeiraLinhaItens = 22;
    int codigo = 6, descricao = 16, quantidade = 68, classificacao = 0, situacao = 78, unidade = 82, peso = 91,
        unitario = 104, total = 122, aliquota = 134;
    int larguraCodigo = 7, larguraQuantidade = 7, larguraPeso = 7, larguraValor = 10;
    QString formatoAliquota = QStringLiteral("#0.0");
    // the returned invoice item's IPI rate and value (the item query's IPI columns)
    int aliquotaIpi = 0, valorIpi = 0;
    int descontoDescricao = 16, descontoValor = 122;
    int colunaTextoLinhas = 16; // remark rows of the item query
    // the incoming invoice's remarks after the items
    int larguraObservacoes = 122, colunaObservacoes = 16;
    // More counted lines than this are refused; 0: no limit.
    int limite = 20;

    // totals: two rows of five cells (base, ICMS, ST base, ST value, products; freight,
    // insurance "0,00", expenses, IPI, total), printed in that order
    int linhaTotais1 = 43, linhaTotais2 = 45;
    int colunasTotais1[5] = {21, 46, 75, 101, 126};
    int colunasTotais2[5] = {21, 46, 75, 101, 126};
    bool substituicao = true; // the ST cells from the head query, else "0,00"

    // carrier and volumes
    TPosicaoDevolucao transportadora, tipoFrete, placa, cnpjTransportadora, enderecoTransportadora,
        cidadeTransportadora, ufTransportadora, inscricaoTransportadora;
    TPosicaoDevolucao volumes, especie, pesoBruto, pesoLiquido;

    // returned invoices: the heading row (0: the form has no such block), the last row
    // and the column
    int linhaReferencias = 55, ultimaLinhaReferencias = 60, colunaReferencias = 5;
};

// The columns of the head query an edition drops from the frame's.
struct TColunasDevolucao {
    bool horaEntrada = true;
    bool tipoNota = true;
    bool substituicao = true;
    // the return's own OBSERVACAO in the place of the incoming invoice's OBSERVACOES
    bool observacaoDevolucao = false;
    // the carrier's entity type as TIPO_PESSOA_TRANSP
    bool tipoPessoaTransportadora = false;
    // the customer's own RAZAO_SOCIAL and CGC, without the configuration and entity tables,
    // the billing address and the volume count
    bool clienteProprio = false;
    // the customer's DATA_VALIDADE_SUFRAMA after SUFRAMA
    bool validadeSuframa = false;
    // the entity joined as "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE"
    bool entidadeExterna = false;
    // QUANTIDADE_VOLUMES the constant 0
    bool volumesZero = false;
};

// The item query's additions of the continued forms.
struct TItensDevolucao {
    // the returned invoices' body remarks as rows of 130 characters, three at most
    bool observacoesCorpo = false;
    // VALOR_IPI of the returned invoice's item and the product's ALIQUOTA_IPI
    bool ipi = false;
    // no ICMS remark of a rule for the RICMS regime to a customer outside it
    bool regimeRicms = false;
};

class TEdicaoNotaDevolucao : public TTrabalhoEdicao {
public:
    // How the form number is taken.
    enum class TNumeracao {
        notaEntrada,  // the incoming invoice's own number, always
        sequencia,    // next sequence number for a return not yet printed under controla_formulario 0
        transacional, // next sequence number and the mark before the page, for a return not yet printed
        // one more than the company's highest series-6 NF number, incoming and outgoing,
        // for a return not yet printed under controla_formulario 0, taken under the
        // sequence's lock; each further return of the run one more (0 when none exists).
        // A printed return prints the incoming invoice's own number.
        serie6,
    };

    // The owner carries the caller's context; a null printer is refused.
    TEdicaoNotaDevolucao(TComponent* owner, TRDprint* impressora, const TLayoutNotaDevolucao& layout);
    ~TEdicaoNotaDevolucao() override;

    TNumeracao numeracao = TNumeracao::notaEntrada;
    // The status the sequence and transactional modes test: the return's SITUACAO_DEVOLUCAO
    // or the incoming invoice's SITUACAO.
    const char* campoSituacao = "SITUACAO_DEVOLUCAO";
    // The status the mark tests, and the values printed again without a mark.
    const char* campoMarca = "SITUACAO_DEVOLUCAO";
    QStringList semMarca{QStringLiteral("I"), QStringLiteral("C")};
    // An edition whose mark only sets the return's status gives its statement here
    // (:id_devolucao_cliente bound).
    QString sqlMarcaPropria;
    // The change tag of the form's statements ("" none), after each first keyword.
    QString etiqueta;
    TColunasDevolucao colunas;
    TItensDevolucao itens;
    // The property query carries the change tag too.
    bool propriedadeEtiquetada = false;
    // Where the status block carries the change tag: after its BEGIN and in both UPDATEs,
    // after its BEGIN only, in both UPDATEs only, in the first UPDATE only, nowhere.
    enum class TEtiquetaBloco { todas, inicio, atualizacoes, primeiraAtualizacao, nenhuma };
    TEtiquetaBloco etiquetaBloco = TEtiquetaBloco::todas;
    // The next-number query of the sequence modes carries the change tag too.
    bool etiquetaSequencia = false;
    // The head query's ORDER BY ("" none) and the item query's.
    QString ordemNotas;
    QString ordemItens = QStringLiteral("ORDER BY 11 NULLS LAST, 1");
    // An edition whose item query wraps the frame's gives its text here.
    QString sqlItensProprio;
    // An edition with a head query of its own (no property chosen by the caller) gives it here.
    QString sqlCabecalhoProprio;
    // The transactional mode: a number of more than six digits ending in six zeros takes one
    // more, so the six digits the form prints are never 000000.
    bool pulaMilhao = false;
    // The transactional mode: an edition's own reasons why a return not yet printed keeps
    // its entry number and takes no mark (none: every such return is numbered).
    std::function<bool()> mantemNumeroEntrada;
    // A return already printed (its own SITUACAO_DEVOLUCAO 'I') keeps its number and takes
    // no new mark whatever the status column says: a reprint never overwrites the number
    // its first form carries.
    bool impressaMantemNumero = false;

    // The whole run with the frame's page: page set-up, Abrir and Setup, every selected
    // return (number, page, mark, each committed by itself), Fechar.
    void Executa();
    // The same with the edition's own page for each return (its own head, item flow and
    // blocks): porNota writes the current return's page; the frame numbers and marks it.
    void Executa(const std::function<void()>& porNota);

    // ---- statements (each on "Data_Base", values bound) ------------------------------------
    static QString SqlPropriedade(const QString& etiqueta = QString());
    // The next series-6 number of a company (:codigo_empresa).
    static QString SqlSerie6();
    // The returned items as the sales order behind each returned invoice bills them (its
    // description and billing unit, the reverse nature of the item's rule, the product's
    // classification), the discount lines (a discount's value as its total) and the
    // SUFRAMA line of a customer whose code the order category validates on the invoice's
    // date; then `ordem`.
    static QString SqlItensDoPedido(const QString& ordem);
    // The WHERE of the returned items: each item of a returned invoice of the return
    // (:ID_DEVOLUCAO_CLIENTE) with its product, its outgoing invoice's item, the customer and
    // the customer's state (aliases as the item statements join them), lines ending in a
    // line break.
    static QString CondicoesItensDevolvidos();
    // The returned items without discount lines: every column of the item, the total as
    // quantity times unit value (weight times unit value for a product sold by 'KG' when
    // totalPorPeso), the product, its ICMS rule and the returned invoice, with
    // `colunas` added to the select (each line starting ","), `tabelas` and `condicoes`
    // to the frame's joins, and the order given.
    static QString SqlItensSemDescontos(const QString& colunas, const QString& tabelas, const QString& condicoes, const QString& ordem,
                                        bool totalPorPeso = false);
    QString SqlCabecalho(bool comPropriedade) const;
    QString SqlItens() const;
    QString SqlReferencias() const;
    QString SqlAtualizacao() const;

    // ---- the current return ------------------------------------------------------------
    TQuery& Cabecalho() { return *cabecalho_; }
    TQuery& Itens() { return *itens_; }
    QString Texto(const char* campo) const;
    double Valor(const char* campo) const;
    double Numero() const { return numero_; }
    const TLayoutNotaDevolucao& l;
    int linha = 0;      // the row of the next item line
    int contaItens = 0; // item rows plus remark slices

    // ---- the standard blocks --------------------------------------------------------------
    void AbreItens();
    // The lines the items and remarks of the current return will take (item rows plus
    // remark slices) and the last row they reach.
    int ContaLinhas(int* ultimaLinha = nullptr);
    void Topo();
    // emissao: where a continued form has the issue date (none: the layout's place).
    void CabecalhoNota(const TPosicaoDevolucao* emissao = nullptr);
    // An item-query row at the current row: a product line, a discount line or a remark row.
    void LinhaItem();
    void AreaItens();
    void ObservacoesNota();
    void TotaisTransporteVolumes();
    void Totais();
    void Transporte();
    void VolumesNota();
    void Referencias();
    // The incoming invoice's ICMS entries (NORVA_MAT.TRIBUTACAO_ENTRADA, type 1, taxation
    // 3): their heading at a row and column, one entry a row below it.
    void TabelaIcmsEntrada(int linha, int coluna);
    // The slices of the incoming invoice's remarks, joined into one line.
    QStringList FatiasObservacoes(int largura) const;

    // ---- the frame's text routines ----------------------------------------------------------
    static QString CompletaEspacos(const QString& texto, int largura);
    // CNPJ or CPF by the person kind, applied to the text as it comes.
    static QString MascaraDocumento(const QString& numero, const QString& tipoPessoa);
    static QString Valor2(double v);
    // A multi-line text from the row in `linha` at that column; each further line moves
    // `linha` (the unit's ImprimeTextoLinhas).
    void ImprimeTextoLinhas(int coluna, const QString& texto, const std::function<void()>& antesDaLinha = {});

private:
    void Numera();
    bool Impressa() const;
    void AtualizaSituacao();

    std::unique_ptr<TQuery> propriedade_, cabecalho_, itens_, referencias_;
    double numero_ = 0;
    std::map<double, double> ultimoSerie6_; // the last series-6 number the run gave, by company
    bool controlaFormulario_ = false;
};

// The company of the return on which the caller's list stands, as the dispatching editions
// read it: its form prints the whole selection; `lida` false when it could not be read.
double EmpresaDevolucaoCorrente(TComponent* owner, const QString& etiqueta, bool& lida);
// The same for the editions that go on without it: when the company cannot be read,
// "Nota Fiscal não encontrada para impressão.", `lida` false and company 0.
int EmpresaDevolucaoCorrenteOuAviso(TComponent* owner, const QString& etiqueta, bool& lida);

// The returned items over continued forms, each with its remark (`OBSERVACAO`) on the line
// below it, cut at 80 characters from `colunaObservacao`: an item with a remark counts as two
// lines, so the sheets are counted from what the lines carry. `item` prints an item's line.
void ImprimeItensComObservacao(TEdicaoNotaDevolucao& e, TFolhasContinuadas& folhas, int colunaObservacao,
                               const std::function<void(TQuery&, int)>& item);

// The fiscal-checkpoint line at the foot of every Rudelva form (returns and loose
// invoices), a setting of the firm's forms.
QString PostoFiscalRudelva();
// The Rudelva return run on the first layout or the newer one with each item's IPI (novo).
void ImprimeRudelvaDevolucao(TComponent* owner, TRDprint* impressora, bool novo);
// The head cells of the Rudelva forms, rows 3 to 15: the number, the form's "X", the nature,
// the customer block and the date (`data`: its date and its time part); a continued form
// masks the postal code.
void ImprimeCabecalhoRudelva(TRDprint& rd, const std::function<QString(const char*)>& texto, const QString& numero, int colunaX,
                             const QString& data, bool seguinte);
// A rate with its percent sign, right-aligned; a null rate with the layout's own pattern.
QString PercentualRudelva(const TQuery& q, const char* campo, const QString& semValor, int largura);
// The place where the Lisquena firm takes empty packages back, with its scheduling
// telephone: the last piece of its forms' packaging declaration, a setting.
QString EnderecoDevolucaoEmbalagemLisquena();
// The Lisquena forms' packaging declaration ending in that address, in its seven slices of
// 60 characters (the last of 40), each ending in CR LF, the later ones after a blank.
QString DeclaracaoEmbalagemLisquena();
// The Lisquena return form's statements: the returned invoices with their property
// (:ID_DEVOLUCAO_CLIENTE), the property (:propriedade), the items, fiscal observations and
// reference line (:ID_DEVOLUCAO_CLIENTE, :REFERENCIA), the volumes and the lot block
// (:id_devolucao_cliente, :nota); the head and numbering set on a frame.
QString SqlNotasReferidasLisquena();
QString SqlPropriedadeLisquena();
QString SqlItensLisquena();
QString SqlVolumesLisquena();
QString SqlLotesLisquena();
void ConfiguraDevolucaoLisquena(TEdicaoNotaDevolucao& e);
// The Merovin Brusvel form's statements: its change tag, on the property query too and in
// the status block after BEGIN only; no substitution columns.
void ConfiguraDevolucaoBrusvel(TEdicaoNotaDevolucao& e);

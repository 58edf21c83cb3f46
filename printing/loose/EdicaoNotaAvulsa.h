#pragma once
// What every loose-invoice edition shares. A loose invoice is an outgoing invoice keyed by
// hand (NORVA_MAT.NOTA_SAIDA with ORIGEM 'M', items in NORVA_MAT.ITEM_NOTA_SERVICO, titles
// tied through NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER); each firm's form has an edition
// that prints, one form each, every loose invoice selected under key 0 of
// NORVA.CLAUSULA_IN, gives it its form number, renumbers its titles and marks it printed.
// The job, the commit of each invoice's writing by itself and the line-limit refusal are
// the return editions' own (TTrabalhoEdicao).
#include "platform/db/Query.h"
#include "printing/common/TrabalhoEdicao.h"
#include <functional>
#include <memory>
#include <vector>

using TPosicaoAvulsa = TPosicaoEdicao;

// One instalment slot: the title's number, due date and value at one row.
struct TParcelaAvulsa {
    int linha = 0, numero = 0, vencimento = 0, valor = 0;
};

// One form: a place of row 0 (a column of 0) leaves the field out.
struct TLayoutNotaAvulsa {
    TPaginaEdicao pagina{96, 150, Oito, S20cpp, false};

    // head
    TPosicaoAvulsa marca; // "XX"
    TFonte fonteMarca = TFonte();
    std::vector<std::pair<TPosicaoAvulsa, TFonte>> numeros;
    TPosicaoAvulsa naturezaDescricao, naturezaCodigo, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora;
    // the district on a continued form's head (row 0: where the first form has it)
    TPosicaoAvulsa bairroSeguinte;

    // instalments in fixed lugares
    std::vector<TParcelaAvulsa> parcelas;
    // or flowing: one text per title from the block's first row, on to the right margin,
    // the next text the text's length plus 10 further on, however many rows they take
    bool parcelasCorridas = false;
    int linhaParcelas = 18, margemParcelas = 146;

    // items: the first item row and the columns
    int primeiraLinhaItens = 22;
    int codigo = 6, descricao = 16, quantidade = 68, situacao = 78, unidade = 82, peso = 91, unitario = 104, total = 122, icms = 134;
    int larguraDescricao = 50, fatiasDescricao = 4;
    // the description as the field gives it, on the item's row alone
    bool descricaoInteira = false;
    int larguraCodigo = 7, larguraUnitario = 12;
    int classificacao = 0; // the item's classification code, first 4 characters
    int ipi = 0;           // the item's IPI rate
    // the item's own unit, not the product's weight unit
    bool unidadeDoItem = false;
    // remarks of the item area: the body remarks and each ICMS rule's remark
    int larguraObservacao = 122, colunaObservacao = 16, colunaObservacaoSeguinte = 11;
    int larguraObservacaoIcms = 0; // 0: as the body remarks
    int limiarLinhaEmBranco = 19, colunaFrete = 16;
    int limite = 20;
    // true: the limit counts only the remark lines (body and ICMS remarks), not the items
    bool limiteObservacoes = false;

    // totals, carrier, volumes
    int linhaTotais1 = 43, linhaTotais2 = 45;
    int colunasTotais[5] = {21, 46, 75, 101, 126};
    const char* colunaSubstituicao = "IMPOSTO_ICMS_SUBSTITUICAO";
    // false: the head query has no ICMS substitution columns and their cells print "0,00"
    bool substituicao = true;
    // true: the freight cell holds FRETE whoever pays it (else "0,00" for the issuer's)
    bool freteSempre = false;
    // false: the head query has no departure time
    bool horaSaida = true;
    // true: the customer's entity joined as "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE"
    // (the same rows: the customer is also joined to the invoice)
    bool entidadeExterna = false;
    // false: the head query does not read the issuing company (no RAZAO_SOCIAL_EMPRESA, SIF)
    bool empresaEmitente = true;
    // true: the head query reads the customer's REGIME_RICMS_DECRETO_49113, and the ICMS
    // remarks of a rule for that regime apply only to a customer under it
    bool regimeRicms = false;
    // true: the items also carry their IPI rate and value as ALIQUOTA_IPI and VALOR_IPI
    bool aliasesIpi = false;
    // true: the items also carry their kind (TIPO, 'P' a product)
    bool tipoItem = false;
    // true: the head query reads the carrier's entity type as TIPO_PESSOA_TRANSP
    bool tipoPessoaTransportadora = false;
    // true: the customer's name is the entity's NOME alone (else its code, " - " and name)
    bool nomeSoEntidade = false;
    // true: the address and district are the rural property's description and district
    // first, the entity's when the property has none (or there is no property)
    bool enderecoDaPropriedade = false;
    // true: the head query reads the order category's VENDA_ORGAO_PUBLICO (a sale to a public body)
    bool vendaOrgaoPublico = false;
    // true: the head query reads the invoice's payment terms (DESCRICAO_PAGAMENTO) and
    // collection kind (DESCRICAO_COBRANCA)
    bool condicaoPagamento = false;
    // false: the status block leaves the company's last form number alone
    bool gravaSequencia = true;
    // true: one blank row between the items and the remarks of the item area
    bool brancoAntesObservacoes = false;
    // false: the form has no CIF freight line under the remarks
    bool clausulaFrete = true;
    // true: an item's unit price is 0 unless it has a unit other than '0' (else only a '0'
    // unit zeroes it)
    bool unitarioSoComUnidade = false;
    // The carrier's name of an invoice without a carrier.
    QString semTransportadora = QStringLiteral("O PROPRIO");
    // true: the ICMS base is 0 when the invoice's ICMS is 0
    bool baseIcmsSoComImposto = false;
    TPosicaoAvulsa transportadora, tipoFrete, placa, cnpjTransportadora, enderecoTransportadora, cidadeTransportadora, ufTransportadora,
        inscricaoTransportadora, volumes, especie, pesoBruto, pesoLiquido;
    QString formatoPeso = QStringLiteral("###.00");

    // additional-data box: producer line and additional remarks (row 0: none)
    int linhaProdutor = 0, colunaProdutor = 5;
    // tax lines: the row above the first and their columns, one row under another as many
    // as the invoice has; classifications: two rows of four cells
    int linhaTributos = 0;
    int colunasTributos[5] = {54, 63, 76, 95, 111};
    int linhaClassificacoes = 0;
    int colunasClassificacao[4] = {54, 70, 86, 102};
};

// A text in slices of `largura`: the first always (an empty text too), the next ones while
// the text reaches them, `maximo` at the most.
QStringList FatiasTexto(const QString& texto, int largura, int maximo);
// The same of an item's description put on one line in ASCII.
QStringList FatiasDescricaoItem(const QString& descricao, int largura, int maximo);

class TEdicaoNotaAvulsa : public TTrabalhoEdicao {
public:
    // propria: the invoice's own number; sequencia: the company's next number under
    // controla_formulario 0, the mark after the form; transacional: under controla_formulario
    // 0 (or always, numeraSempre) an invoice not yet printed takes the company's next number
    // for six-digit forms and is marked with it and its state before its form.
    enum class TNumeracao { propria, sequencia, transacional };

    TEdicaoNotaAvulsa(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout);
    ~TEdicaoNotaAvulsa() override;

    TNumeracao numeracao = TNumeracao::propria;
    // The change tag after each statement's first keyword ("" none).
    QString etiqueta;
    // The status block's updates of the invoice and of the company's sequence carry the
    // tag too (the renumbering of the titles never does).
    bool etiquetaAtualizacoes = false;
    // With etiquetaAtualizacoes: false leaves the sequence's update untagged (Gorlanta).
    bool etiquetaSequencia = true;
    // Sequence mode: the change tag of the read of the company's next number ("" none).
    QString etiquetaProxima;
    // A newly taken sequence number of more than six digits whose last six are all zero
    // (1000000, 2000000...) is taken one higher, so the six digits the form prints are
    // never 000000.
    // (TTrabalhoEdicao::SaltaMilhao, the routine every six-digit form shares)
    bool saltoMilhao = false;
    // The status block runs only when the job is not a preview as the invoice's form is
    // done (the user may switch the preview off in the set-up dialog).
    bool marcaSoForaDaPrevia = false;
    // Transactional mode: number every invoice not yet printed, whatever controla_formulario says.
    bool numeraSempre = false;
    // Transactional mode: an invoice not yet printed and not numbered is still marked 'I'
    // after its form (only its state; its number and titles stay).
    bool marcaSemNumero = false;
    // Transactional mode: under a controla_formulario other than 0 the form number is counted
    // by the run, 0 for its first invoice and one more for each next one (else the invoice's
    // own number).
    bool numeroDaCorrida = false;
    // An edition with a head query of its own gives it here, built and bound, not opened.
    std::function<std::unique_ptr<TQuery>()> cabecalhoProprio;

    // The whole run: every selected loose invoice through porNota (its form), numbered
    // before and marked after it. Invoices the selection holds but the head query leaves
    // out (no order category, no configuration row) are not printed.
    void Executa(const std::function<void()>& porNota);
    // The frame's standard form in its order.
    void Executa();
    // The head query opened ahead of the run, for the forms that read their invoices before
    // the print dialog; the run then takes it as it is.
    void AbreCabecalho();
    // That form's blocks in their order: head, instalments, item area, totals with carrier
    // and volumes, producer and additional remarks, tax lines, classifications.
    void Formulario();
    // The receipt stub's row: issue date, "Cliente: " and the customer, "Valor Total: " and
    // the total, the form number.
    void LinhaCanhoto(int linha);

    // ---- statements ------------------------------------------------------------------------
    QString SqlCabecalho() const;
    QString SqlItens() const;
    QString SqlParcelas() const;
    QString SqlObservacoesIcms() const;
    // The distinct remarks of the ICMS rules of an invoice's items (:sequencial_nota) for
    // its customer's region, order category and each item's tax situation.
    static QString SqlObservacoesIcms(const QString& etiqueta, bool regimeRicms);
    QString SqlTributos() const;
    QString SqlClassificacoes() const;
    QString SqlAtualizacao() const;
    static QString SqlMarcaSituacao(const QString& etiqueta = QString());

    // ---- the current invoice -------------------------------------------------------------
    QString Texto(const char* campo) const;
    double Valor(const char* campo) const;
    double Numero() const { return numero_; }
    TQuery& Cabecalho() { return *cabecalho_; }
    TQuery& Itens() { return *itens_; }
    const TLayoutNotaAvulsa& l;
    int linha = 0;
    int contaItens = 0;

    // ---- blocks ------------------------------------------------------------------------------
    // seguinte: the head again on a continued form; fonteNatureza: the nature's style.
    void CabecalhoNota(bool seguinte = false, TFonte fonteNatureza = TFonte());
    void Parcelas();
    // The first titles in these places, one title a place.
    void Parcelas(const std::vector<TParcelaAvulsa>& lugares);
    void AreaItens();
    void TotaisTransporteVolumes();
    // The carrier and volume cells, but for the weights (each form aligns them its own way).
    void TransporteVolumes();
    void ProdutorEObservacoes();
    // From the block's first row on, the line counter at the last tax row (unchanged
    // without any).
    void Tributos();
    void Classificacoes();
    // The lines the item area will take: item rows and description rows, remark slices and
    // the freight line.
    int ContaLinhas();
    // The remark lines alone: body remarks and ICMS remarks in their slices.
    int ContaObservacoes();
    // The invoice's tax rows.
    int ContaTributos();
    // The description as the items print it, in slices of the layout's width.
    QStringList FatiasDescricao(const QString& descricao) const;
    static QString CodigoNatureza(const QString& codigo);
    // A flowing instalment text: number, two blanks, due date, two blanks, value.
    struct TParcelaCorrida {
        int linha = 0, coluna = 0;
        QString texto;
    };
    // Where each title's flowing text goes.
    static std::vector<TParcelaCorrida> PosicoesCorridas(const QStringList& textos, int linha, int margem);
    QString DocumentoCliente() const;
    QString InscricaoCliente() const;
    QString NumeroFormatado() const;

private:
    void NumeraEMarca(bool impressa, const std::function<void()>& porNota);
    void AbreDoDocumento();
    QStringList FatiasCorpo() const;
    std::vector<QStringList> FatiasIcms() const;
    bool FreteCif() const;
    void LeParcelasCorridas();

    std::unique_ptr<TQuery> cabecalho_, itens_, observacoesIcms_;
    double numero_ = 0;
    double contados_ = 0; // the invoices the run counted, numeroDaCorrida
    std::vector<TParcelaCorrida> corridas_;
};

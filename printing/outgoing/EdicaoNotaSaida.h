#pragma once
// What every outgoing-invoice edition shares: the selection's print query, the two ways
// of running the print job, the form numbering under the sequence lock, the title
// renumbering, the closing updates, the standard blocks of the page and the three text
// routines, each edition giving only its places (a layout table) and its differences.
//
// Writing: the title renumbering commits by itself as soon as the titles carry the form
// number (in a preview too), the numbering lock with it, so an invoice refused afterwards
// by its item limit keeps its renumbered titles. The closing update that marks an invoice
// printed commits by itself too; whether a preview runs it is the edition's rule, and what
// it wrote stays whether the preview is printed or closed. An error abandons the job and
// rolls back only what no block committed.
#include "printing/outgoing/ConsultasNotaSaida.h"
#include "printing/common/FormatoEdicao.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include <functional>
#include <memory>
#include <optional>

// The text routines of an edition unit: slice width and column of ImprimeObservacoes,
// column of ImprimeTextoLinhas (0: the unit has none).
struct TRotinasTextoNotaSaida {
    int larguraObservacao = 0;
    int colunaObservacao = 0;
    int colunaTextoLinhas = 0;
    TFonte fonteObservacao = TFonte();
};

// Places of the standard blocks on one edition's form; a row of 0 leaves the field out.
struct TPosicao {
    int linha = 0, coluna = 0;
    bool Usada() const { return linha > 0; }
};

struct TLayoutParcelas {
    int linhaNumero = 0;   // number on this row
    int deslocVencimento = 2, deslocValor = 3;
    int colunas[4] = {59, 85, 113, 139};
};

// Columns of the item area (Q_Item_Nota_Frig rows).
struct TLayoutItens {
    int primeiraLinha = 0;
    // A column of 0 leaves that field out.
    int codigo = 11, descricao = 20, quantidade = 79, situacao = 91, unidade = 99, peso = 109;
    int unitario = 124, total = 145, totalDescricao = 145, descontoSuframa = 145, aliquota = 157;
    int larguraDescricao = 45;
    int larguraCodigo = 7;              // the product code right-aligned in that width
    int classificacao = 0;              // CODIGO_CLASSIFICACAO (first 5) on product lines; 0: not printed
    int larguraOutraDescricao = 40;     // description of the lines that are not products
    bool omitePonto = true;             // a description line of "." prints nothing
    // A product sold by the unit (CODIGO_UNIDADE_MEDIDA_FATURAM not null): its net weight
    // anyway, its quantity in the weight column, or its quantity in the quantity column
    // (even a 0) with the weight column left blank.
    enum class TVendaPorUnidade { peso, quantidadeNoPeso, quantidadeSemPeso };
    TVendaPorUnidade vendaPorUnidade = TVendaPorUnidade::peso;
};

struct TLayoutTotais {
    int linha1 = 0, linha2 = 0;
    int colunas[5] = {23, 52, 83, 111, 141};
    bool valoresSubstituicao = false; // ICMS-ST base and value printed, else "0,00"
};

struct TLayoutTransporte {
    TPosicao nome, tipoFrete, placa, cnpj, endereco, cidade, uf, inscricao;
    TFonte fontePlaca = comp12;
};

struct TLayoutVolumes {
    TPosicao quantidade, especie, marca, bruto, liquido;
    QString formatoPeso = QStringLiteral("###.00");
    int larguraPeso = 0; // the weights right-aligned in that width (0: as formatted)
};

// Lower remarks area: ICMS summary, fiscal price list, NCM codes.
struct TLayoutAreaInferior {
    int linhaCabecalhoResumo = 0; // 0: no ICMS summary
    int colunaCabecalhoResumo = 97;
    int colunasResumo[5] = {98, 104, 117, 135, 152};
    int linhaCabecalhoPauta = 0;  // 0: no fiscal price list
    int colunaPauta = 12, colunaPrecoPauta = 21, linhasPauta = 6;
    int deslocPauta = 24;             // columns between two column pairs of the price list
    // The price list's last row (0: header row + linhasPauta) and the row a new column pair
    // starts from (0: the header row). A pair whose return row is above the header row is
    // headed again when its entries reach that row, over what was printed there.
    int linhaFinalPauta = 0, linhaRetornoPauta = 0;
    bool tituloResumo = true;         // the summary's heading line on its first row
    int larguraObservacaoResumo = 22;
    int linhaNcm = 0;             // 0: no NCM list
    int colunasNcm[4] = {97, 113, 129, 145};
    int ncmPorLinha = 4;  // codes per row (the first columns of colunasNcm)
    int maximoNcm = 8;    // 0: every code, row after row
    TFonte fonteNcm = TFonte();
};

// Where the recipient block prints each of its fields (a row of 0 leaves the field out).
struct TLayoutDestinatario {
    TPosicao nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf, inscricao, hora;
};

// The page of a form: its size, lines per inch, the standard pitch and whether the print
// manager is used.
struct TPaginaNotaSaida {
    int linhas = 66, colunas = 160;
    TLPP lpp = Seis;
    TFonteTamanho fonte = S20cpp;
    bool gerenciador = true;
};

// A title row of Q_Fatura as the instalment block prints it.
struct TParcelaNotaSaida {
    QString numero, vencimento, valor;
};

class TEdicaoNotaSaida : public TFormatoEdicao {
public:
    // Whether a preview or a reprint writes: the standard form writes neither.
    struct TRegrasGravacao {
        bool renumeraReimpressao = false; // an invoice in "I" takes a new number and is updated again
        // An invoice in "I" takes the running (or the sequence's) number and its titles are
        // renumbered with it, but it gets no closing update.
        bool numeraReimpressao = false;
        // The closing update runs in a preview too.
        bool fechamentoEmPreview = false;
        // Each closing update commits as soon as it ran, whatever the preview then does
        // with the job (a preview closed unprinted keeps the invoices marked).
        bool fechamentoConfirmado = false;
        // A number from the sequence whose last six digits are all 0 (a form of six cells
        // would show 000000) takes the next one.
        bool evitaSeisZeros = false;
        // The form shows the invoice's own number: nothing is numbered.
        bool numeroProprio = false;
    };

    TEdicaoNotaSaida(TF_Nota_Faturada*& tela, TRotinasTextoNotaSaida rotinas, TRegrasGravacao regras);
    TEdicaoNotaSaida(TF_Nota_Faturada*& tela, TRotinasTextoNotaSaida rotinas)
        : TEdicaoNotaSaida(tela, rotinas, TRegrasGravacao{}) {}
    // On another printer component of the screen.
    TEdicaoNotaSaida(TF_Nota_Faturada*& tela, TRDprint& impressora, TRotinasTextoNotaSaida rotinas, TRegrasGravacao regras);

    TMembrosNotaSaida m;
    TRDprint& rd;

    // The change tags of the form's statements: the numbering block and its maximum (empty:
    // none) and the reads of the price table, the NCM codes and the driver.
    QString etiquetaNumeracao;
    // A form whose next-number read carries a comment of its own (the lock block none).
    QString etiquetaProxima;
    QString etiquetaConsultas = QStringLiteral("7869");
    // An edition that serves several forms switches its text routines per invoice.
    void Rotinas(const TRotinasTextoNotaSaida& r) { rotinas_ = r; }

    // ---- the run ---------------------------------------------------------------------
    // The configuration's billing method (calculo_faturamento).
    QString metodoFaturamento;
    // Way 1: a job per invoice (Abrir, Setup, the preview's print button), each closed
    // after its invoice; porNota prints one invoice; preparaNota, when given, runs before
    // the invoice is numbered (an edition that picks the form per invoice sets it up there).
    void ExecutaUmTrabalhoPorNota(const std::function<void()>& porNota,
                                  const std::function<void()>& preparaNota = {});
    // Way 1 with the print dialog once before the selection is read (nothing at all when
    // refused) and no set-up per job.
    bool dialogoAntesDaSelecao = false;
    // Way 2: the print dialog first (nothing at all when refused), then one job for all
    // invoices, Novapagina between two; preparaPagina sets the page up once confirmed.
    // How the one job starts: the print dialog first (nothing at all when refused), the
    // component's set-up after Abrir (a refusal ends the run silently with nothing
    // written), or neither.
    enum class TInicioTrabalho { dialogo, setup, direto };
    void ExecutaUmTrabalhoParaTodas(const std::function<void()>& porNota,
                                    const std::function<void()>& preparaPagina = {},
                                    TInicioTrabalho inicio = TInicioTrabalho::dialogo);
    // An edition with a print statement of its own selects the screen's typed key list
    // (clausula_in) with every key bound; an empty list prints nothing.
    QString sqlImpressaoPropria;
    // The name its invoice table goes by in that statement.
    QString aliasNotaSaida = QStringLiteral("NOTA_SAIDA");

    // The print query rebuilt from the screen's text plus the selection and the order.
    void RecriaConsultaImpressao();
    // The keys of the screen's clausula_in (a part that is not a number is a clear error).
    std::vector<double> ChavesClausula() const;
    // An empty key list: "Nenhuma nota selecionada para impressão." and the silent abort.
    void ExigeChavesClausula() const;
    // Every invoice of the open print query through porNota, a new page between two
    // invoices; the query is closed after the last.
    void ImprimeNotasDaConsulta(const std::function<void()>& porNota);

    // ---- per invoice -----------------------------------------------------------------
    // The form number of the invoice (lock and Max + 1, or the running number); a reprint
    // keeps its stored number unless the edition numbers reprints.
    void Numera();
    double Numero() const { return numero_; }
    QString NumeroFormatado() const;
    bool Preview() const { return rd.OpcoesPreview.Preview; }
    bool Reimpressao() const;
    // Whether this invoice takes a form number of its own when already printed.
    bool NumeraReimpressao() const { return regras_.renumeraReimpressao || regras_.numeraReimpressao; }
    // Whether this invoice's closing update writes.
    bool Grava() const
    {
        return (!Preview() || regras_.fechamentoEmPreview) && (!Reimpressao() || regras_.renumeraReimpressao);
    }
    // The titles renumbered with the form number (in a preview too; a reprint only when it
    // takes a number), committed at once with the numbering lock.
    void RenumeraTitulos();
    // Commits what the invoice wrote so far (the numbering lock goes with it) and goes on
    // in a new transaction; nothing outside a job.
    void ConfirmaGravacao();
    // Closing update with Q_Atualiza_NotaC (serie/especie of the category) or Q_Atualiza_Nota.
    void AtualizaNotaC();
    void AtualizaNota();

    // ---- fields of the print query ------------------------------------------------------
    QString Texto(const char* campo) const;
    double Valor(const char* campo) const;
    bool Nulo(const char* campo) const;
    QString TextoData(const char* campo) const;

    // ---- standard blocks ----------------------------------------------------------------
    void Imp(int linha, int coluna, const QString& texto) { rd.Imp(linha, coluna, texto); }
    void ImpF(int linha, int coluna, const QString& texto, TFonte fonte) { rd.ImpF(linha, coluna, texto, fonte); }
    void Pagina(const TPaginaNotaSaida& p);
    void NumeroFormulario(TPosicao p, TFonte fonte);
    // The recipient: name, CNPJ/CPF, issue date, address, district, postcode, departure
    // date, city, phone, state, state registration and departure time.
    void Destinatario(const TLayoutDestinatario& l);
    // Description cut to largura and the code as "5.101".
    void NaturezaOperacao(TPosicao descricao, int largura, TPosicao codigo);
    QString DocumentoDestinatario() const;
    QString InscricaoDestinatario() const;
    // The state registration as the database formats it for the person kind and state.
    QString InscricaoFormatada() const;
    using TFormatoEdicao::InscricaoFormatada;
    void AvaliaSuframa();
    bool SuframaValido() const { return suframa_; }
    // The first `maximo` titles of Q_Fatura (a preview shows the numbers a renumbering gives).
    std::vector<TParcelaNotaSaida> Parcelas(size_t maximo = 4);
    void ImprimeParcelas(const TLayoutParcelas& l);
    static QString NumeroTituloRenumerado(double nota, const QString& antigo);
    // Q_Item_Nota with Q_Item_Nota_Frig's text, the rows by class from the area's first row.
    void AreaItens(const TLayoutItens& l);
    // Q_Item_Nota opened for the invoice with this text (never an earlier run's).
    void AbreItens(const QString& sql);
    // Q_Observacao with the load list's source (marchant or distribution, else by product
    // ICMS group), opened for the invoice.
    void AbreObservacoes();
    // Q_Observacao by product ICMS group whatever the load list's source, opened for the invoice.
    void AbreObservacoesPorGrupoIcms();
    // Every row of it through ImprimeObservacoes.
    void Observacoes();
    void AbrePesoNota();
    // The lines the item area and the remarks will take for this invoice, counted before
    // anything is written for it (item rows, further lines of the body remarks, slices).
    int ContaLinhasItens();
    // More lines than limite on that count, before the title renumbering: the message
    // and the silent abort.
    // linhasExtras: lines the edition adds after the remarks (a freight clause).
    void LimiteItensAntesDeGravar(int limite, int linhasExtras = 0);
    [[noreturn]] static void RecusaItens();
    // The invoice's numbering step: SUFRAMA judged, the titles renumbered, then the item
    // limit (the limit comes once the titles carry the form number, and a refused invoice
    // keeps them so; it is judged on the lines its body and remarks will take).
    void RenumeraEConfereLimite(int limite, int linhasExtras = 0);
    // A valid SUFRAMA: its registration at that place (when the invoice has one), else the
    // lower remarks area; then the NCM list.
    void SuframaOuAreaInferior(TPosicao suframa, const TLayoutAreaInferior& l);
    // Q_Parametros for the current company, Q_Frete for the item query's current freight type.
    void AbreParametrosEFrete();
    QString ValorFrete() const;
    void TotaisImpostos(const TLayoutTotais& l);
    void Transportadora(const TLayoutTransporte& l);
    void Volumes(const TLayoutVolumes& l);
    // Q_Parametros and Q_Frete opened, then the tax totals, the carrier, the volumes and
    // "Pedido No. - " with the order number.
    void TotaisTransporteEPedido(const TLayoutTotais& totais, const TLayoutTransporte& transporte,
                                 const TLayoutVolumes& volumes, TPosicao pedido);
    void AreaInferior(const TLayoutAreaInferior& l);
    void ResumoIcms(const TLayoutAreaInferior& l);
    void PautaFiscal(const TLayoutAreaInferior& l);
    void ListaNcm(const TLayoutAreaInferior& l);
    // The load list's driver (empty without one).
    QString NomeMotorista();
    // "MERCADORIA PRODUZIDA POR " + the producer + " SIF " + the SIF of the screen's current
    // invoice, empty when it has no SIF. Companies 2 and 6 print the producer names of the
    // settings impressao/ProdutorEmpresa2 and impressao/ProdutorEmpresa6.
    // junta: its lines joined into one (JuntaLinhas), else as they stand.
    QString TextoProdutor(bool junta = true) const;
    using TFormatoEdicao::TextoProdutor;
    // The sentence of the CIF freight clause with the invoice's freight.
    QString ClausulaFreteCif() const;
    using TFormatoEdicao::ClausulaFreteCif;
    // After the body: the remarks, one row kept free below a body of fewer than 19 lines,
    // and the freight clause (counted as a line) at that column when there is freight.
    void ObservacoesEClausulaFrete(int colunaFrete, int linhaLivreAbaixoDe = 19);
    // The producer text in slices of 48 characters from that place, a row per slice.
    void ImprimeProdutorEmFatias(TPosicao p);
    // "Motorista: " + the driver, cut to largura, when the load list has one.
    void ImprimeMotorista(TPosicao p, int largura);

    // ---- the unit's text routines -------------------------------------------------------
    void ImprimeObservacoes(const QString& texto);
    void ImprimeTextoLinhas(const QString& texto);
    // The same on any printer: the pieces between carriage returns on successive rows from
    // linha (line feeds removed, plain ASCII), linha and conta advanced once per return.
    static void ImprimeTextoLinhas(TRDprint& rd, int& linha, int& conta, int coluna, const QString& texto);

    // Running state of the invoice.
    int linha = 0;
    int contaItens = 0;

private:
    void AbreObservacoesCom(const QString& sql);
    void AbreTrabalho(bool comSetup);
    // After Fechar: the job's writing kept when it reached the printer, else undone with
    // the running number put back.
    void ConcluiTrabalho();
    // After an error: the open job abandoned, its writing undone, the running number back.
    void DesfazTrabalho() noexcept;
    std::unique_ptr<TOwnTransaction> tx_;
    bool umTrabalho_ = false;

    TRotinasTextoNotaSaida rotinas_;
    TRegrasGravacao regras_;
    double numero_ = 0;
    bool suframa_ = false;
};

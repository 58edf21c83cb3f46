#pragma once
// The print job of an edition called with the caller's owner and printer (return and
// loose invoices): one run is one job. Each document's number, mark and sequence move are
// committed by themselves: once its form is written (the numbering lock held until then),
// or, where the mark comes before the form, as soon as the mark is written. A printed form
// is a fact on paper, so a run that stops (an error, a document over its line limit) keeps
// the documents finished before the stop, marked, and hands their forms to the printer; the
// unfinished one is dropped and what it wrote before its commit is undone. A refused set-up
// is not looked at, except by the forms that stop there (they print and write nothing);
// a run without a page feeds no blank form.
#include "platform/print/RDprint.h"
#include <functional>
#include <memory>
#include <vector>

class TComponent;
class TContextoImpressao;
class TOwnTransaction;
class TQuery;

// A place of a form (row and column from 1); a row of 0 leaves the field out.
struct TPosicaoEdicao {
    int linha = 0, coluna = 0;
    bool Usada() const { return linha > 0; }
};

// The page set-up of a form.
struct TPaginaEdicao {
    int linhas = 66, colunas = 160;
    TLPP lpp = Oito;
    TFonteTamanho fonte = S20cpp;
    bool gerenciador = false; // UsaGerenciadorImpr set to true
    bool setup = true;        // the set-up dialog after Abrir
    bool preview = false;     // OpcoesPreview.Preview set to true
    bool lppDoComponente = false;       // TamanhoQteLPP left as the component has it
    bool geometriaDoComponente = false; // lines, columns, spacing and pitch all left as the caller set them
    bool paraSemSetup = false; // a refused set-up ends the run before anything is read (else it is not looked at)
    bool selecaoAntes = false; // the selection is opened before the page set-up and Abrir (else right after them)
};

class TTrabalhoEdicao {
public:
    // A null printer is refused with a clear error.
    TTrabalhoEdicao(TComponent* owner, TRDprint* impressora, const QString& documento);
    virtual ~TTrabalhoEdicao();
    TTrabalhoEdicao(const TTrabalhoEdicao&) = delete;
    TTrabalhoEdicao& operator=(const TTrabalhoEdicao&) = delete;

    TRDprint& rd;
    TContextoImpressao* Contexto() const { return contexto_; }

    // Page set-up, Abrir and Setup (where the page asks for it); then `abre` gives the open
    // selection (before all of it where the page says selecaoAntes) and each of its
    // rows goes through `excede` (true refuses it and ends the run as over the limit) and
    // `porDocumento` (its page, a new page before every one but the first), whose writing
    // is committed when it returns; Fechar.
    void Executa(const TPaginaEdicao& pagina, const std::function<TQuery&()>& abre, const std::function<bool()>& excede,
                 const std::function<void()>& porDocumento);

    // A text at a place of the form (nothing for a place left out), in the style given
    // (none: the page's own).
    void Em(const TPosicaoEdicao& p, const QString& texto, TFonte fonte = TFonte());

    // Commits what the current document wrote so far (its number, its mark, the company's
    // sequence) and so ends the numbering lock: the modes that mark a document before its
    // form call it right after the mark.
    void ConfirmaDocumento();

    // The company's next form number, under the exclusive lock of its sequence table
    // (held until the document's writing is committed); `etiqueta`, a form's change tag
    // after the query's first keyword ("" none).
    static double ProximaSequencia(double empresa, const QString& etiqueta = QString());
    // The same for the forms that print the number's last six digits: a number of more than
    // six digits ending in six zeros takes one more, so the printed digits are never 000000.
    // A company without a sequence row gets 0 (and its mark then moves no sequence row).
    static double ProximaSequenciaSeisDigitos(double empresa, const QString& etiqueta = QString());
    // A number of more than six digits whose last six are all zero (1000000, 2000000...)
    // one higher, any other as it is.
    static double SaltaMilhao(double numero);
    // The form number as those forms print it: its digits, only the last six when longer.
    static QString SeisDigitos(double numero);
    // The exclusive lock of the sequence table, held until the document's writing is committed.
    static void TravaSequencia();
    // The caller's print dialog (PrintDialog1 of its context), else one of the edition's
    // own: whether the user confirmed.
    static bool ConfirmaDialogo(TComponent* owner);
    // A statement's first keyword followed by the form's change tag ("" none).
    static QString Etiquetado(const QString& palavra, const QString& etiqueta);
    // The carrier's address, city, postal code, state, CNPJ, registration, phone and fax as
    // the head queries select them (alias TRANSPORTADORA), lines ending in a comma.
    static QString ColunasTransportadora();
    // The head's operation nature (code and description) and ICMS (rate, base and value)
    // through the database's functions of the invoice, as statement lines.
    static QString ColunasNaturezaIcms();
    // A query on "Data_Base" holding the text line by line, not yet opened.
    static std::unique_ptr<TQuery> NovaConsulta(const QString& texto);
    // The Merovin plants' forms: company 4 hands the whole run to `tresova`, company 5 to
    // `brusvel`, each followed by the silent abort; any other company comes back.
    using TRotinaEdicao = void (*)(TComponent*, TRDprint*);
    static void DelegaPlantaMerovin(int empresa, TRotinaEdicao tresova, TRotinaEdicao brusvel, TComponent* owner, TRDprint* impressora);
    // A carrier's document with the CNPJ mask for entity type 'J', the CPF mask for 'F'; a
    // document without any digit (".", empty) or of another type as it is, as the masks
    // would fail on it and end the run.
    static QString DocumentoTransportadora(const QString& tipo, QString documento);
    // "A nota possui mais itens que o permitido!" and the silent abort.
    [[noreturn]] static void RecusaItens();
    // Whether the last run ended at a refused set-up dialog of a form that stops there
    // (nothing printed or written).
    bool SetupRecusado() const { return setupRecusado_; }
    // Set by `excede` when it refuses a document for another reason than its item lines:
    // the message shown instead of the item-line one.
    QString recusa;

private:
    void Conclui();

    TContextoImpressao* contexto_ = nullptr;
    // The current document's writing, committed by itself.
    std::unique_ptr<TOwnTransaction> documento_;
    bool temPagina_ = false;
    int paginasConcluidas_ = 0; // the pages of the documents finished so far
    bool setupRecusado_ = false;
};

// The carrier's cells of a form at its layout's places (the plate in comp12): name,
// freight kind, plate, CNPJ as the head gives it, address, city, state and registration.
// The loose and the return editions' layouts name these places alike.
template <class Edicao, class Layout>
void TransportadoraEdicao(Edicao& e, const Layout& l)
{
    e.Em(l.transportadora, e.Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    e.Em(l.tipoFrete, e.Texto("TIPO_FRETE"));
    e.Em(l.placa, e.Texto("PLACA_VEICULO"), comp12);
    e.Em(l.cnpjTransportadora, e.Texto("CGC_TRANSPORTADORA"));
    e.Em(l.enderecoTransportadora, e.Texto("ENDERECO_TRANSPORTADORA"));
    e.Em(l.cidadeTransportadora, e.Texto("CIDADE_TRANSPORTADORA"));
    e.Em(l.ufTransportadora, e.Texto("UF_TRANSPORTADORA"));
    e.Em(l.inscricaoTransportadora, e.Texto("INSCRICAO_ESTADUAL_TRANSP"));
}

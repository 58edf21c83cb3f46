#pragma once
// The NF-e's TX2 text as both screens write it from the tag queries they hold under the
// same names (TConsultasTX2NFe): the head, the referenced documents, the bill, the export
// and remark groups, the XML authorisations, the items, the payment groups, the e-mail
// lines, and the text stored in the invoice. What each screen finds its own way comes in
// TOpcoesTX2NFe, which the screen fills.
#include "edoc/common/U_eDocOperacoes.h"
#include "platform/core/Variant.h"
#include <QtCore/QStringList>
#include <functional>

class TParam;
class TQuery;
struct TConsultasTX2NFe;
struct TNFe;

// The payment groups' own differences.
struct TOpcoesPagamentoTX2NFe {
    QString ambiente;     // the environment letter the payment queries and the note's date take
    QString nomeAmbiente; // the environment as the refusal of the new payment codes names it
    // Every card row looked at for the new payment codes (the manager), or only the first
    // (the native screen).
    bool todosOsCartoes = false;
    // The intermediary's group opened before the card rows are known to exist (the manager).
    bool abreIntermediadorSemCartao = false;
    // Each payment query closed once written (the native screen).
    bool fechaConsultas = false;
};

// What the two screens find differently for the NF-e's text.
struct TOpcoesTX2NFe {
    Variant impressora;      // the head's :impressora_edoc, the user's printer preference
    int naoEnviaTransp = 0;  // the head's :NAO_ENVIA_TRANSP, the company's no-carrier switch
    Variant hashCSRT;        // the head's :hashCSRT, null when none goes
    QString ambiente;        // the environment letter of the head and the items
    // The bill's :ambiente (the company's NF-e environment) bound as the screen holds it.
    std::function<void(TParam&)> ambienteCobranca;
    // The checks of a head row before its fields are written (the entry category, the
    // series of an individual issuer).
    std::function<void(TQuery& cabecalho)> validaCabecalho;
    // The addresses of the invoice's e-mail and the number its subject names.
    std::function<void(double idNota, QStringList& destinatario, QStringList& transportadora, QString& numero)> enderecosEmail;
    const TGravacaoTX2NFe* gravacao = nullptr;
    // Every head row writes its groups (the native screen), or only the first (the manager).
    bool todasAsLinhasCabecalho = false;
    // Each tag query closed once written (the native screen).
    bool fechaConsultas = false;
    // The presumed credit opened with the import declaration and written for every row (the
    // manager), or opened after the declaration's group and written for its first row.
    bool creditoPresumidoComDI = false;
    // The drawback number read for each indirect export row after them, as it stands (the
    // native screen), or once before them, trimmed.
    bool drawbackPorExportacao = false;
    // The payment groups' own, asked for when the payment groups are written.
    std::function<TOpcoesPagamentoTX2NFe()> pagamento;
};

// The NF-e's text into `nfe.NFe` and its key into `nfe.chave_acesso` (a head without a
// key raises), then stored by `opcoes.gravacao`.
void MontaTX2NFe(TTelaEdoc& tela, TConsultasTX2NFe& consultas, const TOpcoesTX2NFe& opcoes, TNFe& nfe);

// The payment groups of the invoice `idNota` appended to its text `tx2`: the card rows,
// else the ordinary ones (the intermediary's indicator withdrawn before the note's date),
// each with the intermediary's group when the indicator went. Payment codes 16 to 19 before
// the note's date put the invoice back in typing and abort.
void MontaPagamentoTX2NFe(TTelaEdoc& tela, TConsultasTX2NFe& consultas, const TOpcoesPagamentoTX2NFe& opcoes, QStringList& tx2,
                          double idNota);

// The addressee lines: both lists, the recipient's to "EmailDestinatario=" and the
// carrier's to "EmailCCo="; only one, that one to "EmailDestinatario=". False when there is
// no address at all.
bool EnderecosEmailTX2(QStringList& lista, const QStringList& destinatario, const QStringList& transportadora, QChar separador);

// The entry category's check of an incoming invoice, logged before and after.
void ValidaCategoriaEntradaTX2NFe(const TTelaEdoc& tela, double idNota);

// An individual issuer (`pessoaFisica`) takes only the series 920 to 969; raises otherwise.
void ValidaSeriePessoaFisicaNFe(int serie, bool pessoaFisica);

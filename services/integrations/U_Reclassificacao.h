#pragma once
// TReclassificacao: the webhook client that tells the outside service registered as
// API "VantorelWebhooks", resource "Reclassificacao", about a product reclassification:
// a head (company, date, document) and its items (product and stock location before
// and after, quantity, weight) read from the database for a document id and type, sent
// as JSON with one POST to the API's base address + the resource path, with the API's
// Basic credentials, through TConexao. Every call is recorded in NORVA_MAT.INTEGRACAO_LOG
// (the request and reply bodies, never a credential). Callers create it, call Post_Reclassificacao
// once and free it.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include "services/integrations/U_Conexao.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class TQuery;

class TReclassificacao : public TComponent {
    NF_CLASS(TReclassificacao, TComponent)
public:
    explicit TReclassificacao(TComponent* owner = nullptr);
    ~TReclassificacao() override;

    // AId_Reclassificacao: the document id as text (for "FAT", the load list);
    // AOperacao: the business operation letter ("I", "U", "D"); AJsonRetorno: "N" to
    // get only the reply's status; ATipoReclassificacao: "FAT" (goods shipped on a load
    // list), "OP" (a reclassification production table), "NF" (a purchase invoice),
    // "EP" (a production table weighed in the deboning). Result: "OK" when posted, when
    // the resource is not enabled or when no head exists for the id; otherwise the text of
    // the failure. The call is logged on
    // a connection of its own (TConexao), so its log rows stay whatever the caller's
    // transaction does afterwards. Creating that connection, and the registry check,
    // raise to the caller.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao, const QString& ATipoReclassificacao,
                                 const QString& AJsonRetorno);

    // The head and the items of the last call (left open until the module is freed).
    static QStringList Comandos();
    std::unique_ptr<TQuery> Q_Reclassificacao;
    std::unique_ptr<TQuery> TItemReclassificacao;

    // Milliseconds of the webhook call, handed to the connection module (TConexao).
    int ConnectTimeout = 15000;
    int ReadTimeout = 30000;
    // The whole call ends by this many milliseconds however slowly the peer answers: the
    // billing run makes it inside its transaction, holding its locks meanwhile. From
    // [integracoes] PrazoWebhook / NORVA_WEBHOOK_PRAZO (seconds), default 30.
    int Prazo = TConexao::PrazoConfigurado();
};

// Whether some order of the load list has an item taken from a product current-account
// entry whose product has a material with an EFD item type, and that item has batches of
// an existing product: the goods the reclassification webhook is told about.
bool RomaneioPossuiReclassificacao(double romaneio);
// Tells the webhook about the load list's billing (operation "I" billed, "D" undone) when
// the screen's own test (each screen names it its own way; all of them ask
// RomaneioPossuiReclassificacao) finds reclassified goods and the API is configured with
// that resource; otherwise does nothing. A failure raises "Erro ao comunicar com o WebHooks "
// + CR + its message; the call's log rows are already committed on their own connection.
void PostarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao,
                                   const std::function<bool(double)>& possuiReclassificacao);

// The kind choosers of the fixed-list bank tabs of the payment-modality window: the item
// chosen writes its kind and effects into the row, then the window is set up again.
#include "finance/payables/RegrasFormaLancamentoModalidade.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// Santander's own re-read of the supplier's bank: the stored row's, the supplier's, then
// that of the supplier entity's first active account.
const char* const kSQLBancoFornecedorSantander =
    "SELECT NVL(NVL((SELECT M.CODIGO_BANCO_FORNECEDOR           FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M              WHERE "
    "M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade  AND ROWNUM = 1 ),F.CODIGO_BANCO), CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR   "
    "FROM NORVA_FIN.TITULO_PAGAR PAG,        NORVA_MAT.FORNECEDOR F,         (SELECT CC.*           FROM "
    "NORVA_FIN.CONTA_CORRENTE_ENTIDADE CC              , NORVA_FIN.TITULO_PAGAR PAG              , NORVA_MAT.FORNECEDOR F          "
    "WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE            AND PAG.SEQUENCIAL_TITULO_PAGAR =  :titulo           AND F.CODIGO_FORNECEDOR = "
    "PAG.CODIGO_FORNECEDOR            AND CC.ATIVA = 1            AND ROWNUM = 1) CCE   WHERE PAG.SEQUENCIAL_TITULO_PAGAR =  :titulo    "
    "AND F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR     AND CCE.ID_ENTIDADE (+) = F.ID_ENTIDADE";
} // namespace

// Ties each chooser, by control name, to its own member function through a table of member
// pointers. A new fixed-list bank needs a row here and a handler that passes its list to
// FormaLancamentoChange.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosFormas()
{
    using Manipulador = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(TObject*);
    const std::pair<const char*, Manipulador> choosers[] = {
        {"dbFormaLancamentoReal", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange},
        {"dbFormaLancamentoUnb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange},
        {"dbFormaLancamentoCtb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange},
        {"dbFormaLancamentoItau", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange},
        {"dbFormaLancamentoSantander", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange},
        {"DBCBFormaLancamentoBradesco", &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange}};
    for (const auto& [nome, manipulador] : choosers) {
        // The copy is needed because a structured binding cannot be captured by a lambda before
        // C++20; it also gives each handler its own pointer.
        const Manipulador m = manipulador;
        Controle<TCustomComboBox>(QLatin1String(nome)).OnChange = [this, m](TObject* s) { (this->*m)(s); };
    }
}

// The list comes from the bank number written here, not from the row. The result is dereferenced
// at once, so the list table must keep an entry for each bank number these handlers use.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(TObject*) { FormaLancamentoChange(*ListaFormasDoBancoModalidade(356, {})); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(TObject*) { FormaLancamentoChange(*ListaFormasDoBancoModalidade(409, {})); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(TObject*) { FormaLancamentoChange(*ListaFormasDoBancoModalidade(745, {})); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(TObject*) { FormaLancamentoChange(*ListaFormasDoBancoModalidade(341, {})); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(TObject*)
{
    FormaLancamentoChange(*ListaFormasDoBancoModalidade(33, {}));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(TObject*)
{
    // This list is looked up by file layout as well as by bank, while the other handlers pass an
    // empty layout.
    FormaLancamentoChange(*ListaFormasDoBancoModalidade(237, QStringLiteral("CNAB 240")));
}

// Applies the chosen item in a fixed order: supplier's bank, rules for the kind, PIX key, column
// writes, messages, pages. Later steps read columns that earlier ones may have changed, so moving
// a step can change the result.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoChange(const TListaFormasModalidade& lista)
{
    TQuery& r = Registro();
    // The chooser puts the row into edit before it changes.
    if (!EmEdicao(&r)) r.Edit();
    const int item = Controle<TCustomComboBox>(QLatin1String(lista.combo)).ItemIndex();
    // Tells a new row from a stored one being changed; the rules for the kind receive it.
    const bool insercao = r.State() == dsInsert;
    const TQuery& titulo = F_Titulo_Pagar->Q_TituloPagar;
    // The supplier is taken from the title, as the PIX lookup below needs its code.
    const Variant fornecedor = titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    // Santander: a kind other than the first takes the supplier's bank again.
    if (lista.banco == 33 && item > 0) {
        TQuery q(kDataBase);
        q.SQL.Text(QString::fromUtf8(kSQLBancoFornecedorSantander));
        // The query looks at the modality as stored in the database, so a supplier's bank changed
        // in the row but not yet posted is not seen and may be replaced.
        ReabreConsulta(q, {{"titulo", Variant(TextoCampo(r, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))},
                           {"titulo_modalidade", Variant(TextoCampo(r, QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")))}});
        // When the query finds no row, both the bank code and its name stay as they were.
        if (!q.IsEmpty()) {
            const Variant banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
            r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value(banco);
            // The row holds the bank's name beside its code, so the two are renewed together.
            r.FieldByName(QStringLiteral("BANCO_CREDITO"))
                .AsString(BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), banco)
                              .ToString());
        }
    }
    // The rules only return what to do; the row and the window are changed below. PAGAMENTO_FGTS
    // is read here, before the column writes can touch it.
    const TResultadoFormaModalidade res =
        AplicaFormaLancamentoModalidade(lista, item, insercao, NumeroCampo(r, QStringLiteral("PAGAMENTO_FGTS")) == 1);
    // A PIX transfer takes the supplier's key and its kind where the row has none.
    if (res.Pix) {
        // Each column has the same name in the supplier table and in the row, so one name serves
        // for both the lookup and the write. The two are tested separately, and a value of spaces
        // counts as missing.
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"}) {
            TField& f = r.FieldByName(QLatin1String(c));
            if (!f.AsString().trimmed().isEmpty()) continue;
            const Variant v = BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QLatin1String(c), QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
            if (!v.IsNullOrEmpty()) f.AsString(v.ToString());
        }
    }
    // These writes come after the PIX fill, so a value given here for the same column replaces the
    // supplier's. A null value clears the column, any other is written as text, and if a column
    // appears twice the last entry stays.
    for (const TEscritaFormaModalidade& e : res.Escritas) {
        TField& f = r.FieldByName(e.Coluna);
        if (e.Valor.IsNull()) f.Clear();
        else f.AsString(e.Valor.ToString());
    }
    // A credit in a Santander account: the supplier's bank becomes Santander.
    if (res.ExigeSantander && NumeroCampo(r, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != 33) {
        MessageBox(QString::fromUtf8("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"),
                   QString::fromUtf8(".:: Somente Transferência Bancária ::."), MB_ICONINFORMATION);
        r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat(33);
    }
    // This is only a warning: the chosen kind stays in the row and the set-up goes on.
    if (lista.banco == 33 && !res.PermiteObservacao && !TextoCampo(titulo, QStringLiteral("OBSERVACAO_PAGFOR")).trimmed().isEmpty())
        MessageDlg(QString::fromUtf8("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\n"
                                     "Por Favor verificar."),
                   mtWarning, mbOK);
    // A list with no PIX page has a null paginaPix and skips this block, even for a PIX kind.
    if (lista.paginaPix && (res.Pix || res.QRCode)) {
        auto& pagina = Controle<TTabSheet>(QLatin1String(lista.paginaPix));
        pagina.TabVisible(true);
        pagina.PageControl()->ActivePage(&pagina);
        // For Itaú the third option, index 2, is selected for a transfer and for a QR code alike.
        if (lista.banco == 341) Controle<TCustomRadioGroup>(QStringLiteral("cxDBRG_itau_pix")).ItemIndex(2);
    }
    // The set-up shows the credit page again for the kinds that use it.
    if (lista.banco == 341) Controle<TTabSheet>(QStringLiteral("TabCreditoCCItau")).TabVisible(false);
    // The set-up comes last so that it works on the row with the new kind and its effects already
    // written.
    ConfiguraModalidade();
}

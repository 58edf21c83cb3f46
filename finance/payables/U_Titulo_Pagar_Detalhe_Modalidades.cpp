// The payable title's payment modalities (tab "Modalidade Pagamento"): the list and its
// portfolio value, the tab's commands that open the modality window, the defaults of a
// new row and the validation every row passes before it is posted.
#include "finance/payables/RegrasModalidadePagamento.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// VALOR_TOTAL leaves out modalities with a rejected item, and VALOR_MODALIDADE_BAIXADA sums those
// that have a payment. With rows of 100, 50 rejected and 30 paid, they are 180 - 50 = 130 and 30,
// so a caller that subtracts one from the other gets 100. EXISTS counts a modality once even if it
// has several items or payments, where a join would repeat its value.
const char* const kSQLTotalModalidade =
    "SELECT /*PRG #4044*/ NVL(SUM(M.VALOR), 0)\n"
    "       - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')\n"
    "                      THEN M.VALOR END), 0) VALOR_TOTAL,\n"
    "       NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIN.PAGAMENTO_TITULO P\n"
    "                                  WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)\n"
    "                    THEN M.VALOR END), 0) VALOR_MODALIDADE_BAIXADA\n"
    "  FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
    " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
const char* const kSQLTipoContaFornecedor =
    "SELECT /*PRG #4044*/ F.TIPO_CONTA FROM NORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";
const char* const kFormatoModalidade = "##,###,##0.00";

// Compares the codes as text, so the leading zero matters: "01" and "1" are different modalities.
bool ModalidadeEntre(const QString& modalidade, std::initializer_list<const char*> lista)
{
    for (const char* m : lista)
        if (modalidade == QLatin1String(m)) return true;
    return false;
}
} // namespace

QStringList TF_Titulo_Pagar_Detalhe::SentencasModalidade()
{
    return TF_Titulo_Pagar_Detalhe_Modalidade::Sentencas()
           << QString::fromUtf8(kSQLTotalModalidade) << QString::fromUtf8(kSQLTipoContaFornecedor);
}

void TF_Titulo_Pagar_Detalhe::LigaModalidades()
{
    Q_Titulo_Modalidade.SQL.Text(TF_Titulo_Pagar_Detalhe_Modalidade::SQLModalidade());
    Q_Titulo_Modalidade.Name(QStringLiteral("Q_Titulo_Modalidade"));
    // Posted rows stay in memory until they are applied, and the three statements of the update
    // object below are what then writes them to the database.
    Q_Titulo_Modalidade.CachedUpdates(true);
    Upd_Titulo_Modalidade.Name(QStringLiteral("Upd_Titulo_Modalidade"));
    Upd_Titulo_Modalidade.InsertSQL.Text(TF_Titulo_Pagar_Detalhe_Modalidade::SQLInsereModalidade());
    Upd_Titulo_Modalidade.ModifySQL.Text(TF_Titulo_Pagar_Detalhe_Modalidade::SQLAlteraModalidade());
    Upd_Titulo_Modalidade.DeleteSQL.Text(TF_Titulo_Pagar_Detalhe_Modalidade::SQLExcluiModalidade());
    Q_Titulo_Modalidade.UpdateObject(&Upd_Titulo_Modalidade);
    Q_Total_Modalidade.Name(QStringLiteral("Q_Total_Modalidade"));
    Q_Total_Modalidade.SQL.Text(QString::fromUtf8(kSQLTotalModalidade));
    // Runs on each reopening of the list, so the reload that ends each command also recalculates
    // the balance, the portfolio value and the state of the add button.
    Q_Titulo_Modalidade.AfterOpen = [this](TDataSet* d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Titulo_Modalidade.AfterInsert = [this](TDataSet* d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade.BeforePost = [this](TDataSet* d) { Q_Titulo_ModalidadeBeforePost(d); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    // The menu items share the handlers of the buttons, so a rule placed in a handler holds for
    // both ways in.
    mnuAdicionaModalidade->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    mnuModificaModalidade->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    mnuExcluiModalidade->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    // The test is made here because SpeedButton2Click does not look at the button's state itself.
    DBGrid3->OnDblClick = [this](TObject* s) {
        if (SpeedButton2->Enabled()) SpeedButton2Click(s);
    };
}

// Reloads the sums for the current title. The callers that calculate with them run this first,
// since the query keeps the figures of its last opening.
void TF_Titulo_Pagar_Detalhe::AbreTotalModalidade() { ReabreConsulta(Q_Total_Modalidade, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}}); }

// ---- opening the list ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet*)
{
    TQuery& m = Q_Titulo_Modalidade;
    TQuery& t = *MainTable;
    FormataCampos(m, {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"},
                  kFormatoModalidade);
    // The net value and what was paid without a modality (the settlement list is whole
    // again afterwards).
    const double n = Valor_Liquido_Titulo();
    const double s = ValorPagoSemModalidade();
    // What is left to place in modalities: the net value, less what was paid without one,
    // less what the modalities launched and were not rejected.
    const double c = (n - s) - (NumeroCampo(m, QStringLiteral("VALOR_TOTAL_LANCADO")) - NumeroCampo(m, QStringLiteral("VALOR_TOTAL_REJEITADO")));
    // Nothing left: no new modality.
    if (c <= 0) SpeedButton1->Enabled(false);
    else if (!v_nota_entrada_fechado) SpeedButton1->Enabled(true);
    // An unsettled title takes its portfolio value whenever the list opens, its showing
    // included: it goes into edit (a title shown in browse too), and a stored one is saved
    // at once and put back into edit.
    if (t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && (m.IsEmpty() || n - s > 0)) {
        // Edit state comes first because the portfolio value is written below. Opening the list
        // can therefore change the state of the title, not just that of the list.
        if (!EmEdicaoTitulo()) t.Edit();
        // Noted before the save, which may change the state. A title still being inserted is not
        // saved here: it gets the value in memory and keeps it until its own save.
        const bool gravado = t.State() == dsEdit;
        // With a net value of 1000, 200 paid without a modality, 500 launched and 100 of that
        // rejected, c is 800 - 400 = 400. Had 1000 been launched and nothing rejected, c would be
        // -200 and 0 is stored. An empty list has no launched values to read, so n - s is used
        // alone.
        t.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsFloat(std::max(m.IsEmpty() ? n - s : c, 0.0));
        // Placed between the new portfolio value and the save, so that it works with the new value
        // and what it changes in the title goes into the same save.
        Calcula_Valor_Liquido();
        if (gravado) {
            if (ModoDevolucao()) Gravar(t);
            else Grava();
            if (!EmEdicaoTitulo()) t.Edit();
        }
    }
    // The favoured party is chosen on the title only while it has no modality.
    edtFavorecido->Enabled(m.IsEmpty());
    btnFavorecido->Enabled(m.IsEmpty());
}

// ---- commands ---------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TObject*)
{
    // Tested again here because the menu item calls this handler too, and AfterOpen disables the
    // button when nothing is left to place.
    if (!SpeedButton1->Enabled()) return;
    TF_Titulo_Pagar_Detalhe_Modalidade& janela = *F_Titulo_Pagar_Detalhe_Modalidade;
    if (EmEdicaoTitulo()) {
        if (ModoDevolucao()) {
            // The title is saved before the row is added, so that the modality is tied to a title
            // already stored. The other branch keeps the same order.
            Gravar(*MainTable);
            // Append fires the AfterInsert handler, so the defaults are already in the row when
            // the window is shown. MainTable must point to the list before ShowModal, as the
            // window works on the row through it.
            Q_Titulo_Modalidade.Append();
            janela.MainTable = &Q_Titulo_Modalidade;
            janela.ShowModal();
        } else {
            Grava();
            if (!EmEdicaoTitulo()) MainTable->Edit();
            janela.NovoRegistro(Q_Titulo_Modalidade);
        }
    }
    if (!v_nota_entrada_fechado && !EmEdicaoTitulo()) MainTable->Edit();
    // The list is read again even if the window was cancelled, which drops what was pending in
    // memory and runs AfterOpen with the current values.
    ReabreConsulta(Q_Titulo_Modalidade, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    AbreTotalModalidade();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TObject*)
{
    GravaAntesDaLista(true);
    // Ends here on an empty list, before the row is put into edit or the window is opened.
    if (Q_Titulo_Modalidade.IsEmpty()) return;
    TF_Titulo_Pagar_Detalhe_Modalidade& janela = *F_Titulo_Pagar_Detalhe_Modalidade;
    if (ModoDevolucao()) {
        // The row enters edit before the window opens on it, which makes BeforePost treat it as a
        // change and take its old value out of the total.
        Q_Titulo_Modalidade.Edit();
        janela.MainTable = &Q_Titulo_Modalidade;
        janela.ShowModal();
    } else {
        janela.AlteraRegistro(Q_Titulo_Modalidade);
    }
    ReabreConsulta(Q_Titulo_Modalidade, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    AbreTotalModalidade();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TObject*)
{
    if (!SpeedButton3->Enabled() || Q_Titulo_Modalidade.IsEmpty()) return;
    // In return mode the row goes at once, as its addition did: a deletion left in the
    // cache would come back with the next reload.
    if (ModoDevolucao()) ExcluiEAplica(Q_Titulo_Modalidade);
    else F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
    // Reloading also gives the value of the deleted row back to the balance, which can enable the
    // add button again.
    ReabreConsulta(Q_Titulo_Modalidade, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    AbreTotalModalidade();
}

// ---- a new row --------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet*)
{
    TQuery& m = Q_Titulo_Modalidade;
    const auto campo = [&m](const char* c) -> TField& { return m.FieldByName(QLatin1String(c)); };
    // The key is given at insertion, not at posting, so the row can already be identified while it
    // is only in memory.
    campo("ID_TITULO_PAGAR_MODALIDADE").AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(Chave());
    // A new modality is a current-account credit by default,
    campo("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("01"));
    // The description is stored in the row beside the code, so the two are set together and must
    // stay in step when the modality changes.
    campo("DESCRICAO_MODALIDADE").AsString(QString::fromUtf8("Crédito Conta Corrente"));
    // without gross revenue, FGTS or other entities, at index 1,
    for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"}) campo(c).AsFloat(0);
    campo("CODIGO_INDICE").AsFloat(1);
    // for what the title still has to place,
    AbreTotalModalidade();
    // With an updated value of 1000, modalities of 600 not rejected and 200 of those settled, the
    // proposal is 1000 - (600 - 200) = 600. It is only a default, and ValidaTotalModalidade checks
    // the amount when the row is posted.
    campo("VALOR").AsFloat(NumeroCampo(*MainTable, QStringLiteral("VALOR_ATUALIZADO")) -
                           (NumeroCampo(Q_Total_Modalidade, QStringLiteral("VALOR_TOTAL")) -
                            NumeroCampo(Q_Total_Modalidade, QStringLiteral("VALOR_MODALIDADE_BAIXADA"))));
    // and to the supplier's kind of account.
    const Variant tipo = TituloPagarSQL::PrimeiroValor(QString::fromUtf8(kSQLTipoContaFornecedor),
                                                       {{"CODIGO_FORNECEDOR", MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
    // Only "2" is carried over. An empty type, a supplier that is not found or another value gives
    // "1".
    campo("TIPO_CONTA").AsString(tipo.ToString().trimmed() == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// ---- validation before posting --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecusaModalidade(const QString& mensagem, bool erro, const char* campoFoco)
{
    // The focus is optional: without a field name, or before the window exists, only the message
    // is given.
    if (campoFoco && F_Titulo_Pagar_Detalhe_Modalidade) {
        TF_Titulo_Pagar_Detalhe_Modalidade& janela = *F_Titulo_Pagar_Detalhe_Modalidade;
        for (int i = 0; i < janela.ComponentCount(); ++i) {
            // Components that are not data edits give a null pointer in the cast and are passed
            // over.
            auto* e = dynamic_cast<TDBEdit*>(janela.Components(i));
            // Several pages can have an edit for the same column, so the search stops at the first
            // one that can take the focus and skips those on hidden pages. Column names are
            // compared without regard to case.
            if (e && e->DataField().compare(QLatin1String(campoFoco), Qt::CaseInsensitive) == 0 && e->CanFocus()) {
                FocaControle(*e);
                break;
            }
        }
    }
    Recusa(mensagem, erro ? mtError : mtWarning);
}

void TF_Titulo_Pagar_Detalhe::Valida_Favorecido()
{
    TQuery& m = Q_Titulo_Modalidade;
    // The favoured party's CPF/CNPJ is checked only where the company asks for it,
    if (LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).ToString().trimmed() != QLatin1String("1")) return;
    // and only once a name or a document is typed.
    const QString documento = TextoCampo(m, QStringLiteral("CNPJ_CPF_FAVORECIDO")).trimmed();
    // With both name and document blank there is no favoured party to check. A name without a
    // document goes on and is refused below.
    if (TextoCampo(m, QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).trimmed().isEmpty() && documento.isEmpty()) return;
    // Only "J" is checked as a company. Any other type, an empty one included, is checked as a
    // person's CPF.
    if (TextoCampo(m, QStringLiteral("TIPO_PESSOA_FAVORECIDO")) == QLatin1String("J")) {
        TCheckCGC cnpj;
        cnpj.Input(documento);
        // The empty document is tested apart, so the refusal does not depend on how the checker
        // judges an empty input.
        if (documento.isEmpty() || !cnpj.Result()) RecusaModalidade(QString::fromUtf8("CNPJ do Favorecido inválido !"), true);
    } else {
        TCheckCPF cpf;
        cpf.Input(documento);
        if (documento.isEmpty() || !cpf.Result()) RecusaModalidade(QString::fromUtf8("CPF do Favorecido inválido !"), true);
    }
}

void TF_Titulo_Pagar_Detalhe::ValidaBancoModalidade(TQuery& m)
{
    const int banco = static_cast<int>(NumeroCampo(m, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const QString modalidade = TextoCampo(m, QStringLiteral("MODALIDADE_PAGAMENTO"));
    // One lookup by bank, modality and DOC purpose says which checks apply: the form of the PIX
    // check, if there is one, and whether the favoured party is validated.
    const TChecagemBancoModalidade checagem = ChecagemBancoModalidade(banco, modalidade, TextoCampo(m, QStringLiteral("FINALIDADE_DOC")));
    // The Itaú form checks the key before the favoured party, Bradesco after it.
    const auto conferePix = [&] {
        if (checagem.Pix == TFormaPixModalidade::Nenhuma) return;
        // The check works on a copy of the row's texts, so what it changes reaches the row only
        // through the lines below.
        TDadosPixModalidade d{TextoCampo(m, QStringLiteral("TIPO_CHAVE")), TextoCampo(m, QStringLiteral("CHAVE_PIX")),
                              TextoCampo(m, QStringLiteral("TIPO_CONTA")), TextoCampo(m, QStringLiteral("FINALIDADE_DOC")),
                              TextoCampo(m, QStringLiteral("PIX_QRCODE"))};
        TRecusaModalidade recusa;
        // Modality 45 checks a key and 47 a QR code. Other modalities leave here with the row
        // untouched.
        if (modalidade == QLatin1String("45")) recusa = ConfereChavePixModalidade(checagem.Pix, d);
        else if (modalidade == QLatin1String("47")) recusa = ConfereQRCodePixModalidade(checagem.Pix, d);
        else return;
        // The check may adjust the account type. It is written back only when different, and
        // before the refusal, so the row has the adjusted type even if the key is then refused.
        if (d.TipoConta != TextoCampo(m, QStringLiteral("TIPO_CONTA"))) m.FieldByName(QStringLiteral("TIPO_CONTA")).AsString(d.TipoConta);
        if (recusa.Recusa()) RecusaModalidade(recusa.Mensagem, recusa.Erro);
    };
    // The order decides which message the user sees first when both the key and the favoured party
    // are wrong. Banks other than 237 and 341 do not run the PIX check here.
    if (banco == 237) conferePix();
    if (checagem.ValidaFavorecido) Valida_Favorecido();
    if (banco == 341) conferePix();
}

void TF_Titulo_Pagar_Detalhe::ValidaTotalModalidade(TQuery& m)
{
    // The sums are read again at each validation, since other rows may have changed after the last
    // reading.
    AbreTotalModalidade();
    double total = NumeroCampo(Q_Total_Modalidade, QStringLiteral("VALOR_TOTAL")) -
                   NumeroCampo(Q_Total_Modalidade, QStringLiteral("VALOR_MODALIDADE_BAIXADA"));
    const TField& valor = m.FieldByName(QStringLiteral("VALOR"));
    // The stored value of a row being changed is already in the sum, so it comes out before the
    // new one goes in. With a total of 900 that includes this row at 300, changing it to 400 gives
    // 900 - 300 + 400 = 1000. An inserted row is not in the sum yet and is simply added.
    if (m.State() == dsEdit) total -= valor.OldValue().IsNull() ? 0 : valor.OldValue().ToDouble();
    total += valor.AsFloat();
    // Both sides are rounded to cents because sums of doubles leave tiny residues: 0.1 + 0.2 is
    // slightly more than 0.3 and would be refused. A total equal to the title's net value passes.
    if (RoundTo(total, -2) > RoundTo(NumeroCampo(*MainTable, QStringLiteral("VALOR_LIQUIDO")), -2))
        RecusaModalidade(QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!"), false, "VALOR");
}

void TF_Titulo_Pagar_Detalhe::ValidaValorDocumento(TQuery& m)
{
    // A supplier's bank of 33 skips the comparison altogether.
    if (NumeroCampo(m, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 33) return;
    // Both sides of the comparison go through the same rounding to two places, which is what makes
    // testing doubles for equality dependable here.
    const double documento = SimpleRoundTo(NumeroCampo(m, QStringLiteral("VALOR_DOCUMENTO")), -2);
    // No document value, or zero, means there is nothing to compare.
    if (documento <= 0) return;
    // One match is enough. A document of 150.00 passes on a title of 200.00 whose open value is
    // 150.00, and is refused only if none of the three values agrees.
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
        if (SimpleRoundTo(NumeroCampo(*MainTable, QLatin1String(c)), -2) == documento) return;
    RecusaModalidade(QString::fromUtf8("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"),
                     false, "DESCRICAO_MODALIDADE");
}

void TF_Titulo_Pagar_Detalhe::ValidaBoletoModalidade(TQuery& m)
{
    // A date field counts as missing when null and also when its number is 0, the empty value of a
    // date kept as a day count.
    const auto semData = [&m](const char* c) {
        const TField& f = m.FieldByName(QLatin1String(c));
        return f.IsNull() || f.AsFloat() == 0;
    };
    // The three tests run in a fixed order, so with everything blank the bar code is the first to
    // be asked for.
    if (TextoCampo(m, QStringLiteral("CODIGO_BARRA_BOLETO")).isEmpty())
        RecusaModalidade(QString::fromUtf8("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), true);
    if (semData("DATA_VENCIMENTO_BOLETO"))
        RecusaModalidade(QString::fromUtf8("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), true);
    if (semData("DATA_PAGAMENTO_BOLETO"))
        RecusaModalidade(QString::fromUtf8("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), true);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet*)
{
    TQuery& m = Q_Titulo_Modalidade;
    // Shorthand for writing to the row. It returns a reference to the field itself, so setting it
    // changes the row about to be posted.
    const auto campo = [&m](const char* c) -> TField& { return m.FieldByName(QLatin1String(c)); };
    ValidaBancoModalidade(m);
    // The bar-code field grid's values go into the row.
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    // These two checks come after the bar-code grid has been copied into the row, so that they
    // judge the values that will be posted and not the earlier ones.
    ValidaTotalModalidade(m);
    ValidaValorDocumento(m);
    const int banco = static_cast<int>(NumeroCampo(m, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const QString modalidade = TextoCampo(m, QStringLiteral("MODALIDADE_PAGAMENTO"));
    // Bradesco credit in account (31): an account typed with punctuation is refused, and the
    // branch and account digits are worked out.
    if (NumeroCampo(m, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 237 && modalidade == QLatin1String("31")) {
        // This rule looks at the supplier's bank, while most of the later ones look at the bank of
        // the modality. The two can differ in the same row.
        const QString conta = TextoCampo(m, QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-')))
            RecusaModalidade(QString::fromUtf8("Atenção! A Conta Corrente informada(") + conta +
                                 QString::fromUtf8(") possui caracteres especiais. Verifique o cadastro de Entidades!"),
                             false);
        // The digits are worked out from the branch and account on each post, so what was in the
        // two digit fields is overwritten.
        campo("DIGITO_AGENCIA_FORNECEDOR").AsString(CalculaDigitoAgenciaConta(TextoCampo(m, QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"))));
        campo("DIGITO_CONTA_FORNECEDOR").AsString(CalculaDigitoAgenciaConta(conta));
    }
    // Null and empty text are both tested because the column may hold either when no bank was
    // chosen.
    if (campo("CODIGO_BANCO_MODALIDADE").IsNull() || campo("CODIGO_BANCO_MODALIDADE").AsString().isEmpty())
        RecusaModalidade(QString::fromUtf8("É necessário informar o Banco! "), true);
    // The rule comes back as the message to show, and an empty text means that the pair of banks
    // is accepted for this modality.
    const QString regra = RegraMesmoBancoModalidade(banco, modalidade, static_cast<int>(NumeroCampo(m, QStringLiteral("CODIGO_BANCO_FORNECEDOR"))));
    if (!regra.isEmpty()) RecusaModalidade(regra, false);
    // Santander takes a bar code only for boleto and credit modalities (11, 30, 31).
    if (banco == 33 && !ModalidadeEntre(modalidade, {"11", "30", "31"})) campo("CODIGO_BARRA_BOLETO").Clear();
    // Fills the document's bank only when it is blank, so a bank already informed is kept.
    // Bradesco and Sicoob below share it.
    const auto bancoDoDocumento = [&] {
        if (campo("CODIGO_BANCO").AsString().isEmpty()) campo("CODIGO_BANCO").Value(campo("CODIGO_BANCO_MODALIDADE").Value());
    };
    // Bradesco under CNAB 240: the document's bank, and a boleto's code checked.
    if (banco == 237 && F_Titulo_Pagar_Detalhe_Modalidade && F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor == QLatin1String("CNAB 240")) {
        // The bank is filled before the boleto check and stays in the row if that check refuses
        // it.
        bancoDoDocumento();
        if (modalidade == QLatin1String("11")) ValidaBoletoModalidade(m);
    }
    // Sicoob checks the favoured party and the document's bank.
    if (banco != 756) return;
    // From here on the code runs for Sicoob alone, so a rule meant for other banks has to go above
    // the return.
    Valida_Favorecido();
    bancoDoDocumento();
    if (modalidade == QLatin1String("11")) ValidaBoletoModalidade(m);
    // Modality 16 keeps its tax reference and INSS payment code. For the others the four columns
    // are cleared together, so a row switched from tax to another modality does not carry the old
    // code, its description or its ID.
    if (modalidade != QLatin1String("16"))
        for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
            campo(c).Clear();
}

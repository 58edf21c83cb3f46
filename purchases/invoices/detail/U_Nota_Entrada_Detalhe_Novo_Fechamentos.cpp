// The header areas that tie the invoice to financial records that already exist: one
// instalment of an expense contract, a closed sales-commission statement, or a closed
// purchase-commission or purchase-freight statement. Each record serves one invoice.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace NotaEntradaCabecalhoSQL;

using namespace NotaEntradaCabecalho;

// Empties the contract's number, description and due date and the title's number and value.
// SEQUENCIAL_TITULO_PAGAR, the key that ties the title, is not in the list, so a caller that drops
// the link clears it as well. MainTable has to be in edit before the call, because clearing a
// field writes to it.
void TF_Nota_Entrada_Detalhe_Novo::LimpaContrato()
{
    for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"}) Campo(c).Clear();
}

// Gives "CG" when valida_comissao_compra is set and "FG" in every other case, so commission wins
// if both flags are on. "FG" also comes back when neither flag is on, so the callers test the
// flags first. The search, the check and the wording of the message take the type from here and so
// cannot disagree.
QString TF_Nota_Entrada_Detalhe_Novo::TipoFechamento() const
{
    return valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG");
}

// ---- contract instalment ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TObject*)
{
    if (edtContrato->CanFocus()) FocaSeVisivel(edtContrato);
    // A supplier first.
    if (NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) == 0) {
        // Clearing fields needs the dataset in edit state, so this comes before LimpaContrato.
        if (!Editando()) MainTable->Edit();
        LimpaContrato();
        Recusa(QStringLiteral("É necessário informar o fornecedor!"), mtWarning);
    }
    // The supplier's contracts.
    const Variant escolhido = Pesquisa5(PesquisaContrato(), 1, 1, 1,
                                        {{QStringLiteral("CODIGO_FORNECEDOR"), Campo("CODIGO_FORNECEDOR").Value()},
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Chave()}});
    // Nothing was chosen: the handler leaves before Edit, so the invoice is not put into edit for
    // an abandoned search.
    if (escolhido.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("ID_CONTRATO").Value(escolhido);
    // Writing the field from code does not make the control lose focus, so the exit handler is
    // called directly. A picked contract thus goes through the same checks as a typed one.
    edtContratoExit(edtContrato);
}

// Checks the contract and fetches its description, for a typed number on leaving the box and for a
// picked one when btnContratoClick calls it. It ends by moving the focus on to the instalment.
void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TObject*)
{
    const QString situacao = Situacao();
    // Only an invoice in status "A" or "D" is checked and filled in; in another status, leaving
    // the box changes nothing.
    if (situacao != QLatin1String("A") && situacao != QLatin1String("D")) return;
    if (!Editando()) MainTable->Edit();
    // No contract clears its title.
    if (Campo("ID_CONTRATO").IsNull() || Campo("ID_CONTRATO").AsString().trimmed().isEmpty()) {
        LimpaContrato();
        // LimpaContrato leaves this key alone. Without this line the invoice would still point at
        // an instalment of the contract just removed.
        Campo("SEQUENCIAL_TITULO_PAGAR").Clear();
        return;
    }
    // A supplier first.
    if (NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) == 0) {
        LimpaContrato();
        Recusa(QStringLiteral("É necessário informar o fornecedor!"), mtWarning);
    }
    // The description of a contract with something pending; the look-up offers only the
    // supplier's contracts, a typed one is taken as it is.
    auto c = Consulta(ContratoPendente(), {{"ID_CONTRATO", Campo("ID_CONTRATO").Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    // The row must exist and its pendente count must be above zero. In both other cases only the
    // description is emptied, and the contract number stays as entered.
    if (!c->IsEmpty() && NumeroOuZero(c->FieldByName(QStringLiteral("pendente")).Value()) > 0)
        Campo("DESCRICAO_CONTRATO").Value(c->FieldByName(QStringLiteral("descricao")).Value());
    else
        Campo("DESCRICAO_CONTRATO").Clear();
    if (edtParcela->CanFocus()) FocaSeVisivel(edtParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState) { F3(Key, btnContrato); }

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TObject*)
{
    if (edtParcela->CanFocus()) FocaSeVisivel(edtParcela);
    // A contract first.
    if (Campo("ID_CONTRATO").AsString().trimmed().isEmpty()) {
        // Edit state is needed to clear the number, which has no meaning until a contract says
        // whose instalment it is.
        if (!Editando()) MainTable->Edit();
        Campo("NUMERO_TITULO").Clear();
        Recusa(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"), mtWarning);
    }
    // The contract's instalments.
    const Variant escolhido = Pesquisa5(PesquisaParcela(), 1, 2, 1,
                                        {{QStringLiteral("ID_CONTRATO"), Campo("ID_CONTRATO").Value()},
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Chave()}});
    // An abandoned search keeps the instalment already on the invoice.
    if (escolhido.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    // The key is stored before edtParcelaExit runs, because that handler hands it to its query
    // along with the number. The choice therefore rests on the exact title and not on its number
    // alone.
    Campo("SEQUENCIAL_TITULO_PAGAR").Value(escolhido);
    Campo("NUMERO_TITULO").Value(BuscaValor(QStringLiteral("NORVA_FIN.TITULO_PAGAR"), QStringLiteral("numero_titulo"),
                                            QStringLiteral("sequencial_titulo_pagar"), QString(), escolhido));
    if (Campo("NUMERO_TITULO").IsNull()) Campo("NUMERO_TITULO").AsString(QString());
    edtParcelaExit(edtParcela);
}

// Turns a title key, a number or both into the full instalment: one row of the query supplies the
// key, due date, number and value. A number typed by hand may come without a key, and the query
// then receives null for it.
void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TObject*)
{
    const QString situacao = Situacao();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("D")) return;
    if (!Editando()) MainTable->Edit();
    // No title clears it.
    if (Campo("NUMERO_TITULO").AsString().trimmed().isEmpty()) {
        // Key, number and value go together, so no value is left behind for a title that is no
        // longer named. The contract itself stays.
        for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}) Campo(c).Clear();
        return;
    }
    // A contract first.
    if (Campo("ID_CONTRATO").AsString().trimmed().isEmpty()) {
        for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}) Campo(c).Clear();
        Recusa(QStringLiteral("É necessário informar o contrato!"), mtWarning);
    }
    // The contract's instalment.
    auto p = Consulta(Parcela(), {{"ID_CONTRATO", Campo("ID_CONTRATO").Value()},
                                  {"SEQUENCIAL_NOTA_ENTRADA", Chave()},
                                  {"SEQUENCIAL_TITULO_PAGAR", Campo("SEQUENCIAL_TITULO_PAGAR").IsNull() ? Variant(Null) : Campo("SEQUENCIAL_TITULO_PAGAR").Value()},
                                  {"NUMERO_TITULO", Variant(Campo("NUMERO_TITULO").AsString())}});
    // With no matching row, none of the assignments below run.
    if (p->IsEmpty()) return;
    // VALOR_TEXTO is the amount as text for the label; the numeric VALOR goes into the field
    // further down.
    txtValor->Caption(p->FieldByName(QStringLiteral("VALOR_TEXTO")).AsString());
    // For a number typed by hand this is where the invoice gets the title's key, the value that
    // later look-ups use.
    Campo("SEQUENCIAL_TITULO_PAGAR").Value(p->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Campo("VENCIMENTO_PARCELA").Value(p->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
    // The number as held by the title replaces what was typed.
    Campo("NUMERO_TITULO").Value(p->FieldByName(QStringLiteral("Número Título")).Value());
    Campo("VALOR_TITULO").Value(p->FieldByName(QStringLiteral("VALOR")).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) { F3(Key, btnParcela); }

// Compares the invoice's entry date with the instalment's due date once both are known.
void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TObject*)
{
    // The rule concerns only invoices tied to an expense contract.
    if (contrato_despesa != 1) return;
    const TField& vencimento = Campo("VENCIMENTO_PARCELA");
    const TField& entrada = Campo("DATA_ENTRADA");
    // Only the day counts, because DatePart drops the time. An entry at 15:00 on the due day
    // passes, while an entry on the 11th against a due date of the 10th is refused.
    if (!vencimento.IsNull() && !entrada.IsNull() && vencimento.AsDateTime().DatePart() < entrada.AsDateTime().DatePart())
        Recusa(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"), mtError,
               edtDataVencimento);
}

// ---- commission closings --------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(TObject*)
{
    // A supplier first.
    if (NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) == 0) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtWarning, mbOK, 0);
        if (DBEdit1->Enabled()) FocaSeVisivel(DBEdit1);
        // MessageDlg only informs, so the handler has to leave by itself before the search opens.
        return;
    }
    // The supplier's sales commissions.
    if (!valida_comissao) return;
    const Variant escolhido = Pesquisa5(PesquisaComissaoVenda(), 4, 1, 1,
                                        {{QStringLiteral("CODIGO_FORNECEDOR"), Campo("CODIGO_FORNECEDOR").Value()},
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Chave()}});
    if (escolhido.IsNullOrEmpty()) return;
    // DBContaCorrenteExit does nothing outside edit state, so without this line the chosen
    // statement would not be checked.
    if (!Editando()) MainTable->Edit();
    Campo("ID_CONTA_CORRENTE_AGENTE").Value(escolhido);
    DBContaCorrenteExit(DBContaCorrente);
}

namespace {
// The closing's row for the invoice's supplier, or its first row when the closing belongs to
// another supplier; false when no row came back.
bool LinhaDoFornecedor(TQuery& q, double fornecedor, bool& doFornecedor)
{
    // Set before the first return, so the caller's flag has a defined value for an empty result
    // too.
    doFornecedor = false;
    if (q.IsEmpty()) return false;
    // A closing may bring rows of several suppliers, so one match is enough. The query stays on
    // the matching row.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("codigo_fornecedor")).AsFloat() == fornecedor) {
            doFornecedor = true;
            return true;
        }
    // The loop ran past the last row, so the query is brought back to a real one. True together
    // with doFornecedor false tells the caller that the closing exists but is another supplier's,
    // which has its own message.
    q.First();
    return true;
}
} // namespace

// Checks the sales-commission statement, whether typed or picked. It separates a statement that
// yields no row from one of another supplier; both clear the field and bring the focus back.
void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(TObject*)
{
    // Clearing a refused number writes to the invoice, so the check runs only in edit state. An
    // empty box is accepted, as the link is optional here.
    if (DBContaCorrente->Text().trimmed().isEmpty() || !valida_comissao || !Editando()) return;
    // The commission.
    auto q = Consulta(ComissaoVenda(), {{"ID_CONTA_CORRENTE_AGENTE", Campo("ID_CONTA_CORRENTE_AGENTE").Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    bool doFornecedor = false;
    // It must be a valid one.
    if (!LinhaDoFornecedor(*q, NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()), doFornecedor)) {
        // Cleared before the message, so the refused statement is not left on the invoice once the
        // user closes it.
        Campo("ID_CONTA_CORRENTE_AGENTE").Clear();
        MessageDlg(QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!"), mtWarning, mbOK, 0);
        FocaSeVisivel(DBContaCorrente);
        return;
    }
    // Of the invoice's supplier.
    if (!doFornecedor) {
        Campo("ID_CONTA_CORRENTE_AGENTE").Clear();
        MessageDlg(QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"), mtWarning, mbOK, 0);
        FocaSeVisivel(DBContaCorrente);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteKeyDown(TObject*, Word& Key, TShiftState) { F3(Key, SbtContaCorrente); }

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TObject*)
{
    // A supplier first.
    if (NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) == 0) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtWarning, mbOK, 0);
        if (DBEdit1->Enabled()) FocaSeVisivel(DBEdit1);
        return;
    }
    // The supplier's closings.
    if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
    // The search filters by the same TIPO that DBE_ComissaoEntidadeExit checks, so a closing is
    // looked up and verified as the same kind.
    const Variant escolhido = Pesquisa5(PesquisaFechamentoEntidade(), 4, 1, 1,
                                        {{QStringLiteral("CODIGO_FORNECEDOR"), Campo("CODIGO_FORNECEDOR").Value()},
                                         {QStringLiteral("TIPO"), Variant(TipoFechamento())},
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Chave()}});
    if (escolhido.IsNullOrEmpty()) return;
    // The exit handler called below returns at once unless the invoice is being edited.
    if (!Editando()) MainTable->Edit();
    Campo("ID_CONTA_CORRENTE_ENTIDADE").Value(escolhido);
    DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TObject*)
{
    // One of the two flags is enough, since the same box serves commission and freight closings;
    // TipoFechamento then tells them apart.
    if (DBE_ComissaoEntidade->Text().trimmed().isEmpty() || (!valida_comissao_compra && !valida_fechamento_frete_compra) || !Editando()) return;
    // The closing.
    auto q = Consulta(FechamentoEntidade(), {{"ID_CONTA_CORRENTE_ENTIDADE", Campo("ID_CONTA_CORRENTE_ENTIDADE").Value()},
                                             {"TIPO", Variant(TipoFechamento())},
                                             {"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    bool doFornecedor = false;
    // It must be a valid one.
    if (!LinhaDoFornecedor(*q, NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()), doFornecedor)) {
        // Chooses between the commission and the freight wording in the two places where the
        // message differs.
        const bool comissao = TipoFechamento() == QLatin1String("CG");
        Campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        MessageDlg(QStringLiteral("Código de Fechamento não Localizado!") + QLatin1Char('\r') + QStringLiteral("Verifique se ") +
                       (comissao ? QStringLiteral("a Comissão Compra foi fechada ou ") : QStringLiteral("o Frete Compra foi fechado ou ")) +
                       QLatin1Char('\r') + QStringLiteral("Se este fechamento já foi relacionado a um outra Nota Entrada ou ") + QLatin1Char('\r') +
                       QStringLiteral("Se está setado a Data de Início do Processo de Fechamento de ") +
                       (comissao ? QStringLiteral("Comissão de Compra") : QStringLiteral("Frete Compra")) + QStringLiteral(" no Config do Sistema ou ") +
                       QLatin1Char('\r') + QStringLiteral("Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"),
                   mtWarning, mbOK, 0);
        FocaSeVisivel(DBE_ComissaoEntidade);
        return;
    }
    // Of the invoice's supplier.
    if (!doFornecedor) {
        // The closing was found but has no row for this supplier, so it is taken off the invoice
        // before the user is told.
        Campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        MessageDlg(QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"), mtWarning, mbOK, 0);
        FocaSeVisivel(DBE_ComissaoEntidade);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeKeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_comissaoentidade); }

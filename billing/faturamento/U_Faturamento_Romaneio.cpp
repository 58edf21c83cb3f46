// The rules a row of Q_Romaneio must pass before it is posted, the bookkeeping after a
// post and after the query opens, and the display formats of the load-list and the
// weighing queries. A refused post shows its message and aborts, so the detail editor
// stays open on the row with what was typed.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>
#include <initializer_list>

namespace {
// The shipped items of the load list's shipped orders that are bone-in meat: the
// conditions both halves of the hooks' load statement share.
const char* const kItensExpedidosComOsso =
    " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND PD.EXPEDIDO = 1\n"
    "   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "   AND IP.EXPEDIDO = 1\n"
    "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n";

// Looks a column up by name. Callers must allow for a null result, as the column may not be in the
// dataset that was opened.
TField* Campo(TDataSet& ds, const char* nome) { return ds.FindField(QString::fromLatin1(nome)); }

// Treats a missing column, a NULL and a text of spaces alike, so the rules that ask whether
// something was filled in need one test.
bool Nulo(TDataSet& ds, const char* nome)
{
    // The null test comes first in the condition below because the other two dereference the
    // field.
    TField* f = Campo(ds, nome);
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

// Sets one display mask on several columns. It changes how values are shown, not what is stored.
void Formata(TDataSet& ds, std::initializer_list<const char*> campos, const QString& formato)
{
    // A name that is not in the dataset is skipped, so a statement that lacks one of the columns
    // still opens with the others formatted.
    for (const char* c : campos)
        if (TField* f = Campo(ds, c)) f->DisplayFormat(formato);
}

// Freight paid by the sender or by the recipient through a carrier: the carrier, crew,
// weighing and CT-e rules apply only then (2 = third party, 9 = no transport).
bool FretePorTransportadora(TDataSet& ds)
{
    // Any code other than 2 and 9 counts as freight by carrier, so a new code would fall under the
    // carrier rules unless it is excluded here.
    const int modalidade = static_cast<int>(NumeroCampo(ds, "CODIGO_MODALIDADE_FRETE"));
    return modalidade != 2 && modalidade != 9;
}

// The Variant counterpart of Nulo, for values already taken out of their field. Spaces alone count
// as empty.
bool TextoVazio(const Variant& v) { return v.IsNullOrEmpty() || v.ToString().trimmed().isEmpty(); }

// Focuses an edit of the detail editor, when it is on screen and can take the focus.
void Foca(TWinControl* c)
{
    // The tests run left to right: the pointer first, then visibility, then whether focus is
    // possible. A control that fails one is left alone, so the refusal that follows is still
    // carried out.
    if (c && c->Showing() && c->CanFocus()) c->SetFocus();
}

// The entity behind a key of a table, 0 when there is none.
double EntidadeDe(const QString& tabela, const QString& colunaChave, double chave)
{
    // The table and column names come from the callers in this file as fixed text. The key is
    // passed apart from them, as a value.
    const Variant v = BuscaValor(tabela, QStringLiteral("id_entidade"), colunaChave, QString(), Variant(chave));
    if (v.IsNullOrEmpty()) return 0;
    // The id may arrive as a number or as text. Text that does not read as a number gives 0, the
    // same result as no entity.
    return v.IsNumeric() ? v.ToDouble() : StrToFloatDef(v.ToString(), 0);
}

// Only an answer of 0 from EntidadeAtiva refuses. The refusal ends the post, so callers need no
// result to test and simply go on to their next check.
void ExigeEntidadeAtiva(double entidade, const QString& mensagem)
{
    if (EntidadeAtiva(entidade) == 0) ::Recusa(mensagem, mtError);
}
} // namespace

// Ties the load-list and weighing queries to the methods below. The handlers capture this form, so
// they must not fire after it is gone. The event assignments replace whatever handler was there,
// except AfterEdit, whose earlier handler is kept and called.
void TF_Faturamento::CriaRegrasRomaneio()
{
    Q_Romaneio.BeforePost = [this](TDataSet* ds) { Q_RomaneioBeforePost(ds); };
    Q_Romaneio.AfterPost = [this](TDataSet* ds) { Q_RomaneioAfterPost(ds); };
    Q_Romaneio.AfterOpen = [this](TDataSet* ds) { Q_RomaneioAfterOpen(ds); };
    // The rules compare with the row as it was when this edit began.
    TDataSetNotifyEvent depoisEdicao = Q_Romaneio.AfterEdit;
    // The earlier handler is captured by value, since the local variable is gone by the time the
    // event fires. It runs after the snapshot is taken.
    Q_Romaneio.AfterEdit = [this, depoisEdicao](TDataSet* ds) {
        // A missing column is remembered as Null, the same value the rules use when they read the
        // current row, so the two sides still compare as equal.
        selecaoAntesEdicao_ = Campo(*ds, "SELECAO_EDOC") ? Campo(*ds, "SELECAO_EDOC")->Value() : Variant(Null);
        lacreAntesEdicao_ = Campo(*ds, "NUMERO_LACRE") ? Campo(*ds, "NUMERO_LACRE")->Value() : Variant(Null);
        // Marks the two remembered values as belonging to the edit in progress. Until this is set,
        // ValorAntesEdicao falls back to the field's OldValue.
        valoresAntesEdicao_ = true;
        if (depoisEdicao) depoisEdicao(ds);
    };
    Q_Pesagem.AfterOpen = [this](TDataSet* ds) { Q_PesagemAfterOpen(ds); };
    Q_PesoRomaneios.AfterOpen = [this](TDataSet* ds) { Q_PesoRomaneiosAfterOpen(ds); };
    Q_PesoTipoFrota.AfterOpen = [this](TDataSet* ds) { Q_PesoTipoFrotaAfterOpen(ds); };
    // Both boxes share one handler, and either may be absent from the form.
    if (cxRomaneio) cxRomaneio->Properties.OnEditValueChanged = [this](TObject* s) { cxRomaneioPropertiesEditValueChanged(s); };
    if (cxConsulta) cxConsulta->Properties.OnEditValueChanged = [this](TObject* s) { cxRomaneioPropertiesEditValueChanged(s); };
}

// Gives a column's value from before the current edit. A row being inserted has no earlier value
// and gives Null. For an edit, SELECAO_EDOC and NUMERO_LACRE come from the snapshot taken in
// AfterEdit, and other columns come from OldValue.
Variant TF_Faturamento::ValorAntesEdicao(const QString& campo) const
{
    // Tested before the flag, so a new row does not pick up values remembered from an edit of
    // another row.
    if (Q_Romaneio.State() == dsInsert) return Variant(Null);
    if (valoresAntesEdicao_) {
        if (campo == QLatin1String("SELECAO_EDOC")) return selecaoAntesEdicao_;
        if (campo == QLatin1String("NUMERO_LACRE")) return lacreAntesEdicao_;
    }
    TField* f = Q_Romaneio.FindField(campo);
    return f ? f->OldValue() : Variant(Null);
}

// Runs the numbered rules in order. Each one either returns, letting the next run, or refuses and
// ends the post there, so the user sees one message at a time. Rules 1 and 2 come before the
// selection test and so apply to a mere tick as well.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet* DataSet)
{
    TDataSet& r = DataSet ? *DataSet : static_cast<TDataSet&>(Q_Romaneio);
    // The detail editor may not exist, for example when the row is posted from a grid. Rule 4 is
    // then skipped, and rule 2 leaves the operation type as it is.
    TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio;

    // Both seal values are read once here and handed on, so rules 1 and 4 judge the same pair.
    const Variant lacreAntes = ValorAntesEdicao(QStringLiteral("NUMERO_LACRE"));
    const Variant lacre = Campo(r, "NUMERO_LACRE") ? Campo(r, "NUMERO_LACRE")->Value() : Variant(Null);

    ConfereLacreComFreteAberto(r, lacreAntes, lacre);
    ConfereTipoOperacaoTransporte(r, editor);
    // 3. Ticking the row in a grid is only a selection: nothing else is judged.
    const Variant selecaoAntes = ValorAntesEdicao(QStringLiteral("SELECAO_EDOC"));
    const Variant selecao = Campo(r, "SELECAO_EDOC") ? Campo(r, "SELECAO_EDOC")->Value() : Variant(Null);
    // If the row began with SELECAO_EDOC at 0 and now holds 1, the method returns here and the
    // post goes ahead without rules 4 to 9. If the value is unchanged, the post is taken as a real
    // save and they all run.
    if (!(selecaoAntes == selecao)) return;
    // Besides checking, this call writes ID_SETOR_ENTREGA to the row, which works because the row
    // has not been posted yet.
    if (editor) ConfereDetalheRomaneio(r, *editor, lacreAntes, lacre);
    ConfereNotaRetornoArmazem(r);
    ConfereJustificativaFrete(r);
    ConfereEntidadesAtivas(r);
    ConfereVeiculo(r);
    ConferePallets(r);
}

// 1. A seal typed while the freight is being closed needs the freight closed first.
void TF_Faturamento::ConfereLacreComFreteAberto(TDataSet& r, const Variant& lacreAntes, const Variant& lacre)
{
    // Compared as trimmed text, so going from Null to blank, or from "123" to "123 ", is no
    // change.
    const bool lacreMudou = VarToStr(lacreAntes).trimmed() != VarToStr(lacre).trimmed();
    // All the conditions must hold. Removing a seal passes, and so does any seal once
    // USUARIO_LIBERACAO_FATURAMENTO is filled, which is what this rule takes as the freight being
    // closed.
    if (grava_romaneio && frete && lacreMudou && !TextoVazio(lacre) && Nulo(r, "USUARIO_LIBERACAO_FATURAMENTO")) {
        ::Recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"),
               mtWarning);
    }
}

// 2. The transport operation type is kept only where the integration asks for it.
void TF_Faturamento::ConfereTipoOperacaoTransporte(TDataSet& r, TF_Faturamento_Detalhe_Romaneio* editor)
{
    // Without the editor, or while grava_romaneio is false, the field is neither demanded nor
    // cleared.
    if (editor && grava_romaneio) {
        // Either parameter is enough to make the type mandatory. The layout text is trimmed, so "A
        // " counts as "A".
        if (ParametroNumero(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1 ||
            ParametroTexto(QStringLiteral("LAYOUT_INTEGRACAO")).trimmed() == QLatin1String("A")) {
            if (NumeroCampo(r, "ID_TIPO_OPERACAO_TRANSP") <= 0) {
                ::Recusa(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."),
                       mtInformation);
            }
        } else if (TField* f = Campo(r, "ID_TIPO_OPERACAO_TRANSP")) {
            // With neither parameter set, a type left on the row from before is emptied, so it is
            // not stored.
            f->Clear();
        }
    }
}

// 4. What is typed in the detail editor.
void TF_Faturamento::ConfereDetalheRomaneio(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor, const Variant& lacreAntes,
                                            const Variant& lacre)
{
    // Only the writing checks depend on grava_romaneio. The sector and the two CT-e checks below
    // run on every save that reaches this rule.
    if (grava_romaneio) ConfereGravacaoDetalhe(r, editor, lacreAntes, lacre);
    AtualizaSetorEntrega(r);
    // Whether an order is required is settled before the order itself is judged. ConferePedidoCTe
    // lets a blank order pass, so it relies on this call to catch one that is missing.
    ConfereExigePedidoCTe(r, editor);
    ConferePedidoCTe(r, editor);
}

// What the detail editor writes: the seal, the carrier, the hooks and the weighing.
void TF_Faturamento::ConfereGravacaoDetalhe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor, const Variant& lacreAntes, const Variant& lacre)
{
    // This key limits the open-order count and the hook statement below to the load list being
    // posted.
    const double romaneio = NumeroCampo(r, "SEQUENCIAL_ROMANEIO");
    // Worked out once for the carrier check (b) and the weighing check (d). The seal and hook
    // checks apply whatever the freight type.
    const bool porTransportadora = FretePorTransportadora(r);
    // a. No seal while orders of the load list are still open at shipping.
    if (TextoVazio(lacreAntes) && !TextoVazio(lacre)) {
        // Runs only when the seal goes from blank to filled. Correcting a seal that was already
        // there does not count the orders again.
        auto q = Consulta(QStringLiteral("SELECT COUNT(1) QTD_PEDIDOS\n"
                                         "  FROM NORVA_VEN.PEDIDO P\n"
                                         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                         "   AND P.EXPEDIDO = 0"),
                          {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        // A COUNT without grouping returns one row even when nothing matches, so the usual answer
        // for a finished load is a row holding 0. An empty result is read as 0 too.
        const double abertos = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("QTD_PEDIDOS")).AsFloat();
        q->Close();
        if (abertos >= 1) {
            MessageBox(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que "
                                      "não foram encerrados na Expedição. Por favor, verifique!"),
                       QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            // The focus is set before Abort because nothing after Abort runs. The user lands back
            // on this edit with the typed seal still in place.
            Foca(editor.DBEdit6);
            Abort();
        }
    }
    // b. A carrier when the freight goes by one.
    if (porTransportadora && Nulo(r, "SEQUENCIAL_TRANSPORTADORA")) {
        ::Recusa(QStringLiteral("É necessário selecionar a Transportadora !"), mtError);
    }
    // c. Hooks only for bone-in meat, and not more than was loaded.
    const double ganchos = NumeroCampo(r, "QUANTIDADE_GANCHO");
    // Zero hooks needs no bone-in load, so the statement is not run at all.
    if (ganchos != 0) {
        const QString comOsso = QLatin1String(kItensExpedidosComOsso);
        // Items without lots are measured by their shipped quantity, and items with lots by the
        // number of lot rows. An aggregate without GROUP BY would return a row even for no items,
        // so each HAVING drops its half when it is not above zero. Without them the empty test
        // below could not recognise a list with no bone-in meat.
        auto q = Consulta(QStringLiteral("SELECT SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE\n"
                                         "  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO PR\n") +
                              comOsso +
                              QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL\n"
                                             "                    WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
                                             "HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0\n"
                                             "UNION ALL\n"
                                             "SELECT COUNT(1) QUANTIDADE\n"
                                             "  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO PR,\n"
                                             "       NORVA_VEN.ITEM_PEDIDO_LOTE IL\n") +
                              comOsso +
                              QStringLiteral("   AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                             "HAVING COUNT(1) > 0"),
                          {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        // No row from either half means no shipped bone-in item, so any hook quantity is refused
        // here, before a comparison with the load.
        if (q->IsEmpty()) {
            // The query is closed before the refusal, since control does not come back after it.
            q->Close();
            ::Recusa(QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não "
                                  "possui carregamento de carne com osso!"),
                   mtError);
        }
        q->First();
        const double carga = q->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        q->Close();
        // The sign of the hook quantity is ignored. With a load of 10, both 12 and -12 give 12 >
        // 10 and are refused, while 10 passes because equality is allowed.
        if (std::fabs(ganchos) > carga) {
            ::Recusa(QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ "
                                  "osso (") +
                       FormatFloat(QString(), std::fabs(carga)) + QStringLiteral(")!"),
                   mtError);
        }
    }
    // d. A weighing when the company asks for the plate at shipping.
    if (porTransportadora && ParametroNumero(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")) == 1 && Nulo(r, "ID_PESAGEM")) {
        MessageBox(QStringLiteral("É necessário informar uma pesagem para este romaneio."), QStringLiteral("Faturamento"),
                   MB_OK | MB_ICONERROR);
        // The message box only informs. It is this call that stops the row from being posted.
        Abort();
    }
}

// The delivery sector's id follows its code.
void TF_Faturamento::AtualizaSetorEntrega(TDataSet& r)
{
    // Asked again here because this method runs even when ConfereGravacaoDetalhe was skipped.
    const bool porTransportadora = FretePorTransportadora(r);
    if (TField* id = Campo(r, "ID_SETOR_ENTREGA")) {
        // Both conditions are needed to look the id up. In every other case the id is cleared, so
        // changing the freight to 2 or 9, or erasing the code, does not leave the old sector's id
        // on the row.
        if (porTransportadora && !Nulo(r, "CODIGO_SETOR_ENTREGA")) {
            // The code is passed as the field's own Variant, with no conversion to a number, so it
            // reaches the search in the type the column has.
            id->Value(BuscaValor(QStringLiteral("norva_ven.setor_entrega"), QStringLiteral("id_setor_entrega"),
                                 QStringLiteral("codigo_setor_entrega"), QString(),
                                 Campo(r, "CODIGO_SETOR_ENTREGA")->Value()));
        } else {
            id->Clear();
        }
    }
}

// A carrier from outside the group that issues CT-e needs the CT-e order.
void TF_Faturamento::ConfereExigePedidoCTe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor)
{
    const bool porTransportadora = FretePorTransportadora(r);
    // Asked only while the editor is on screen, where the user can fill in the order.
    // ConferePedidoCTe has no such condition.
    if (editor.Showing() && porTransportadora && !Nulo(r, "SEQUENCIAL_TRANSPORTADORA")) {
        // The order of these tests matters. TransportadoraTerceira sets transp_conhecimento_tr for
        // this carrier as a side effect, and the next operand reads it. Swapped, the test would
        // use the value left by the carrier checked before.
        if (TransportadoraTerceira(NumeroCampo(r, "SEQUENCIAL_TRANSPORTADORA")) && transp_conhecimento_tr == 1 &&
            Nulo(r, "ID_CTE_PEDIDO")) {
            MessageDlg(QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
                                      "Transporte.") +
                           QStringLiteral("\n") + QStringLiteral("É necessário informar o Pedido CT-e. "),
                       mtInformation, mbOK);
            Foca(editor.edtPedidoCTe);
            Abort();
        }
    }
}

// The CT-e order must exist, be the carrier's, be open and have a balance.
void TF_Faturamento::ConferePedidoCTe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor)
{
    const bool porTransportadora = FretePorTransportadora(r);
    // A blank order passes, as does an order left on a row whose freight does not go by a carrier.
    if (porTransportadora && !Nulo(r, "ID_CTE_PEDIDO")) {
        // The order is joined to the carrier through the issuer's entity. An order whose issuer
        // has no carrier record therefore returns no row and gets the same message as an order
        // that does not exist.
        auto q = Consulta(QStringLiteral("select cp.situacao, \n"
                                         "t.sequencial_transportadora, \n"
                                         "norva_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) saldo \n"
                                         "from norva_fis.cte_pedido cp, norva_ven.transportadora t\n"
                                         " where cp.id_emitente = t.id_entidade \n"
                                         "   and cp.id_cte_pedido = :id_cte_pedido "),
                          {{"id_cte_pedido", Variant(NumeroCampo(r, "ID_CTE_PEDIDO"))}});
        // Each refusal closes the query, shows its message, puts the cursor on the order and
        // aborts. The lambda never returns normally, which is why the checks below need no else
        // and may read the row without testing again that it is there.
        auto recusa = [&](const QString& mensagem, TMsgDlgType tipo) {
            q->Close();
            MessageDlg(mensagem, tipo, mbOK);
            Foca(editor.edtPedidoCTe);
            Abort();
        };
        if (q->IsEmpty()) recusa(QStringLiteral("Atenção! Pedido CT-e não cadastrado."), mtInformation);
        q->First();
        // The carrier is checked before the status and balance, so another carrier's order is
        // reported as such even if it is also closed.
        if (q->FieldByName(QStringLiteral("sequencial_transportadora")).AsFloat() != NumeroCampo(r, "SEQUENCIAL_TRANSPORTADORA"))
            recusa(QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."),
                   mtConfirmation);
        // Trimmed because a fixed-width column would pad the letter with spaces and the
        // comparisons would fail. Only F and C refuse; any other status goes on to the balance.
        const QString situacao = q->FieldByName(QStringLiteral("situacao")).AsString().trimmed();
        if (situacao == QLatin1String("F"))
            recusa(QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), mtConfirmation);
        if (situacao == QLatin1String("C"))
            recusa(QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), mtConfirmation);
        // Zero and negative balances are both refused. The size of this load is not compared with
        // the balance.
        if (!(q->FieldByName(QStringLiteral("saldo")).AsFloat() > 0))
            recusa(QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), mtInformation);
        q->Close();
    }
}

// 5. The return invoice of an export warehouse: its administrator's, and this load list's only.
void TF_Faturamento::ConfereNotaRetornoArmazem(TDataSet& r)
{
    const double romaneio = NumeroCampo(r, "SEQUENCIAL_ROMANEIO");
    // The rule applies only with LOCAL_EXPEDICAO equal to "A" and an invoice filled in. An empty
    // invoice is accepted.
    if (TextoCampo(r, "LOCAL_EXPEDICAO").trimmed() == QLatin1String("A") && !Nulo(r, "SEQUENCIAL_NOTA_ENTRADA")) {
        // A row comes back only if the whole chain holds: invoice, supplier, entity, export
        // warehouse, load list. NOT EXISTS rejects an invoice already used by another load list.
        // The <> leaves this list out of that search, so saving it again with the same invoice is
        // not refused.
        auto q = Consulta(QStringLiteral("SELECT NE.SEQUENCIAL_NOTA_ENTRADA\n"
                                         "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.FORNECEDOR FO, NORVA_VEN.ENTIDADE EN,\n"
                                         "       NORVA_VEN.ARMAZEM_EXPORTACAO AE, NORVA_VEN.ROMANEIO RO\n"
                                         " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                         "   AND FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
                                         "   AND EN.ID_ENTIDADE = FO.ID_ENTIDADE\n"
                                         "   AND AE.ID_ENTIDADE = EN.ID_ENTIDADE\n"
                                         "   AND RO.ID_ARMAZEM_EXPORTACAO = AE.ID_ARMAZEM_EXPORTACAO\n"
                                         "   AND RO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                         " AND NOT EXISTS (SELECT 1 FROM norva_ven.romaneio r  \n"
                                         "                  WHERE r.sequencial_nota_entrada = NE.SEQUENCIAL_NOTA_ENTRADA\n"
                                         "                    AND r.sequencial_romaneio <> :SEQUENCIAL_ROMANEIO)"),
                          {{"SEQUENCIAL_NOTA_ENTRADA", Variant(NumeroCampo(r, "SEQUENCIAL_NOTA_ENTRADA"))},
                           {"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        // The answer is kept before closing, because the query can no longer be asked afterwards.
        // Both causes, wrong administrator and invoice in use, give the same empty result and so
        // share one message.
        const bool pertence = !q->IsEmpty();
        q->Close();
        if (!pertence) {
            ::Recusa(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro "
                                  "Romaneio! "),
                   mtError);
        }
    }
}

// 6. A changed freight needs its reason.
void TF_Faturamento::ConfereJustificativaFrete(TDataSet& r)
{
    // Applies only while GravandoFreteRomaneio is set. The text is trimmed before it is measured,
    // so padding with spaces does not help to reach the length.
    if (GravandoFreteRomaneio && TextoCampo(r, "JUSTIFICATIVA_ALTERACAO_FRETE").trimmed().size() < 15) {
        ::Recusa(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"), mtWarning);
    }
}

// 7. Carrier and crew must be active entities.
void TF_Faturamento::ConfereEntidadesAtivas(TDataSet& r)
{
    const bool porTransportadora = FretePorTransportadora(r);
    // For freight types 2 and 9, carrier and crew codes left on the row are not checked.
    if (porTransportadora) {
        // The check needs both a code above zero and a company name on the row. The carrier's key
        // is first turned into its entity, because activity is recorded per entity.
        if (NumeroCampo(r, "SEQUENCIAL_TRANSPORTADORA") > 0 && !TextoCampo(r, "RAZAO_SOCIAL").trimmed().isEmpty())
            ExigeEntidadeAtiva(EntidadeDe(QStringLiteral("NORVA_VEN.transportadora"), QStringLiteral("Sequencial_Transportadora"),
                                          NumeroCampo(r, "SEQUENCIAL_TRANSPORTADORA")),
                               QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                              "Cadastro de Entidades! "));
        // One crew role: the column with the employee code, the column with the name shown for it,
        // and the message for that role. A new role needs only another row in the table below.
        struct Tripulante {
            const char* codigo;
            const char* nome;
            const char* mensagem;
        };
        // The messages contain accented letters and are read back as UTF-8 in the loop, so this
        // source must stay saved in that encoding.
        static const Tripulante tripulacao[] = {
            {"CODIGO_MOTORISTA", "MOTORISTA_NOME",
             "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
             "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
             "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        };
        // Checked in table order. The first inactive member ends the post, so a second one is
        // reported only on the next attempt.
        for (const Tripulante& t : tripulacao) {
            const double codigo = NumeroCampo(r, t.codigo);
            // As with the carrier, a code of zero or a blank name means the role is not filled and
            // is passed over.
            if (codigo > 0 && !TextoCampo(r, t.nome).trimmed().isEmpty())
                ExigeEntidadeAtiva(EntidadeDe(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("CODIGO_FUNCIONARIO"), codigo),
                                   QString::fromUtf8(t.mensagem));
        }
    }
}

// 8. The vehicle must exist and be active.
void TF_Faturamento::ConfereVeiculo(TDataSet& r)
{
    // Unlike the carrier and crew rule, this one does not look at the freight type: a vehicle on
    // the row is checked even for types 2 and 9. A blank vehicle is accepted.
    if (!Nulo(r, "CODIGO_VEICULO")) {
        auto q = Consulta(QStringLiteral("SELECT substr(norva_fro.descricao_equipamento(:codigo),1,30) Descricao , e.capacidade_carga, "
                                         "e.ativo_inativo \n"
                                         "  FROM NORVA_FRO.EQUIPAMENTO E\n"
                                         " WHERE E.CODIGO_EQUIPAMENTO = :codigo"),
                          {{"codigo", Variant(static_cast<int>(NumeroCampo(r, "CODIGO_VEICULO")))}});
        // Closing before the refusal matters here as well, and the refusal is what keeps the line
        // after this block from reading a row that is not there.
        if (q->IsEmpty()) {
            q->Close();
            ::Recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning);
        }
        const QString situacao = q->FieldByName(QStringLiteral("ativo_inativo")).AsString().trimmed();
        q->Close();
        // Only "A" passes. Any other letter, and an empty status too, counts as inactive.
        if (situacao != QLatin1String("A")) {
            ::Recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), mtWarning);
        }
    }
}

// 9. Boneless loads on pallets need the pallets counted per order.
void TF_Faturamento::ConferePallets(TDataSet& r)
{
    const double romaneio = NumeroCampo(r, "SEQUENCIAL_ROMANEIO");
    // Load lists without pallet control skip the statement entirely.
    if (NumeroCampo(r, "ATIVAR_CONTROLE_PALLET") == 1) {
        // The lot join repeats an item once per lot, hence the DISTINCT counts. DECODE without a
        // default gives NULL for other classes, which COUNT ignores. One CSO item with three lots
        // on pallets 7, 7 and 8 makes three rows but QTDE_CSO 1 and PALLETS 2. The outer joins
        // keep items that have no lot, and NVL turns an unfilled pallet quantity into 0.
        auto q = Consulta(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO,\n"
                                         "       COUNT(DISTINCT DECODE(PR.TIPO_CLASSIFICACAO, 'CSO', LE.ID_PALLET_EXPEDICAO)) PALLETS,\n"
                                         "       COUNT(DISTINCT DECODE(PR.TIPO_CLASSIFICACAO, 'CSO', IP.SEQUENCIAL_ITEM_PEDIDO)) QTDE_CSO,\n"
                                         "       COUNT(DISTINCT DECODE(PR.TIPO_CLASSIFICACAO, 'CCO', IP.SEQUENCIAL_ITEM_PEDIDO)) QTDE_CCO,\n"
                                         "       NVL(P.QUANTIDADE_PALLET, 0) QUANTIDADE_PALLET\n"
                                         "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO PR,\n"
                                         "       NORVA_VEN.ITEM_PEDIDO_LOTE IL, NORVA_PCP.LOTE_ENTRADA LE\n"
                                         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                         "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                         "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                         "   AND IL.SEQUENCIAL_ITEM_PEDIDO (+) = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                         "   AND LE.ID_LOTE_ENTRADA (+) = IL.ID_LOTE_ENTRADA\n"
                                         " GROUP BY P.SEQUENCIAL_PEDIDO, NVL(P.QUANTIDADE_PALLET, 0)\n"
                                         " ORDER BY P.SEQUENCIAL_PEDIDO"),
                          {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        bool faltaPallet = false;
        // Stops at the first order that has CSO items on pallets but no quantity entered. With
        // PALLETS 2, QTDE_CSO 1 and QUANTIDADE_PALLET 0 the list is refused; a quantity of 1 would
        // pass, as the two figures are not compared with each other.
        for (q->First(); !q->Eof() && !faltaPallet; q->Next())
            faltaPallet = NumeroCampo(*q, "PALLETS") > 0 && NumeroCampo(*q, "QTDE_CSO") > 0 && NumeroCampo(*q, "QUANTIDADE_PALLET") == 0;
        q->Close();
        if (faltaPallet) {
            ::Recusa(QStringLiteral("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!"), mtInformation);
        }
    }
}

// Runs only after a post that went through. A refused one leaves the snapshot in place, so the
// next attempt in the same edit is still compared with the original values.
void TF_Faturamento::Q_RomaneioAfterPost(TDataSet* DataSet)
{
    TDataSet& r = DataSet ? *DataSet : static_cast<TDataSet&>(Q_Romaneio);
    const Variant selecao = Campo(r, "SELECAO_EDOC") ? Campo(r, "SELECAO_EDOC")->Value() : Variant(Null);
    // The snapshot is used when this post ended an edit that took one. Otherwise, as with a new
    // row, the field's OldValue stands in.
    const Variant antes = valoresAntesEdicao_ ? selecaoAntesEdicao_ : (Campo(r, "SELECAO_EDOC") ? Campo(r, "SELECAO_EDOC")->OldValue() : Variant(Null));
    // A real save turns grava_romaneio back on after cxRomaneioPropertiesEditValueChanged switched
    // it off. A post that only changed the tick leaves it as it was.
    if (selecao == antes) grava_romaneio = true;
    // Cleared last, since the comparison above still reads it. The next edit sets it again with
    // its own values.
    valoresAntesEdicao_ = false;
}

// Runs each time the load lists are opened: it formats the columns, reopens the parameters for the
// chosen company and sets the two buttons to suit the result.
void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet* DataSet)
{
    TDataSet& r = DataSet ? *DataSet : static_cast<TDataSet&>(Q_Romaneio);
    Formata(r, {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}, QStringLiteral("##,##0"));
    // Freight rates keep four decimals, while the totals below show two. A rate of 0.1234 would
    // otherwise appear as 0.12.
    Formata(r, {"VALOR_FRETE", "VALOR_FRETE_TABELA"}, QStringLiteral("##,##0.0000"));
    Formata(r,
            {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO", "VALOR_SEGURO",
             "CAPACIDADE_CARGA"},
            QStringLiteral("##,##0.00"));
    Formata(r, {"DESPESA_ADICIONAL_FRETE"}, QStringLiteral(",0.00"));

    // The parameters follow the company chosen in the company box ("<Todas>" has none).
    // A statement without the company parameter (or none at all) is opened as it is.
    Q_Parametros.Close();
    // The value has to be set while the query is closed and before it is opened, or the rows would
    // belong to the previous company.
    if (Q_Parametros.HasParam(QStringLiteral("CODIGO_EMPRESA")))
        Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresaLista());
    if (!Q_Parametros.SQL.Text().trimmed().isEmpty()) Q_Parametros.Open();

    // The delivery-order button needs only a row. SpeedButton2 also depends on the invoices: with
    // none it is enabled, with two invoices and NOTAS_IMPRESSAS 0 it is enabled, and with
    // NOTAS_IMPRESSAS 1 it is disabled.
    if (!r.IsEmpty()) {
        if (b_ordem_entrega) b_ordem_entrega->Enabled(true);
        if (!(NumeroCampo(r, "NOTAS_FISCAIS") > 0)) {
            // Taken from the row only when it has no invoices. In the other branches empresa keeps
            // its earlier value.
            empresa = NumeroCampo(r, "CODIGO_EMPRESA");
            if (SpeedButton2) SpeedButton2->Enabled(true);
        } else if (SpeedButton2) {
            SpeedButton2->Enabled(NumeroCampo(r, "NOTAS_IMPRESSAS") == 0);
        }
    } else {
        if (SpeedButton2) SpeedButton2->Enabled(false);
        if (b_ordem_entrega) b_ordem_entrega->Enabled(false);
    }
}

// Serves both boxes tied to it in CriaRegrasRomaneio. While the flag is false, rule 1, rule 2 and
// the writing checks of the detail editor are skipped, until a post that leaves the selection
// unchanged sets it again.
void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TObject*)
{
    grava_romaneio = false;
}

// Has two results: it returns whether the carrier is outside the group, and it leaves in
// transp_conhecimento_tr whether that carrier issues CT-e. ConfereExigePedidoCTe needs both.
bool TF_Faturamento::TransportadoraTerceira(double transportadora)
{
    // A row comes back when the carrier exists and no company has the same cgc, both sides passing
    // through norva.so_numero first. A carrier that is not found gives no row and so counts as not
    // outside the group.
    auto q = Consulta(QStringLiteral("SELECT 1 \n"
                                     "  FROM norva_ven.transportadora t\n"
                                     " WHERE t.sequencial_transportadora = :sequencial_transportadora\n"
                                     "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e\n"
                                     "                    WHERE norva.so_numero(t.cgc) = norva.so_numero(e.cgc))"),
                      {{"sequencial_transportadora", Variant(transportadora)}});
    const bool terceira = !q->IsEmpty();
    q->Close();

    auto c = Consulta(QStringLiteral("SELECT gerar_conhecimento_transporte \n"
                                     "  FROM norva_ven.transportadora\n"
                                     " WHERE sequencial_transportadora = :sequencial_transportadora"),
                      {{"sequencial_transportadora", Variant(transportadora)}});
    // Set on every call, whatever the first answer was, and 0 when the carrier is not found, so
    // the value of an earlier carrier does not linger.
    transp_conhecimento_tr = c->IsEmpty() ? 0 : c->Fields[0].AsFloat();
    c->Close();
    return terceira;
}

// With no dataset there is nothing to format. Unlike the load-list handlers, this one does not
// fall back to a query of the form.
void TF_Faturamento::Q_PesagemAfterOpen(TDataSet* DataSet)
{
    if (!DataSet) return;
    Formata(*DataSet, {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}, QStringLiteral("##,##0.000"));
    // Weights from the weighing are shown as whole numbers, while the load list's weights and the
    // differences below keep three decimals.
    Formata(*DataSet, {"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"}, QStringLiteral("###,###,##0"));
    Formata(*DataSet, {"QTDE_CAIXAS_ROMANEIO"}, QStringLiteral("##,##0"));
    Formata(*DataSet,
            {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO", "DIFERENCA_PESO_CAIXARIA", "DIFERENCA_PESO_TENDAL"},
            QStringLiteral("###,###,##0.000"));
}

// Same pattern for the weights per load list: shipped quantities as whole numbers, weights with
// three decimals.
void TF_Faturamento::Q_PesoRomaneiosAfterOpen(TDataSet* DataSet)
{
    if (!DataSet) return;
    Formata(*DataSet, {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"}, QStringLiteral("##,##0.000"));
    Formata(*DataSet, {"QUANTIDADE_EXPEDIDO"}, QStringLiteral("##,##0"));
    Formata(*DataSet, {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"}, QStringLiteral("###,###,##0.000"));
}

// The fleet type's upper and lower weight limits are shown without decimals.
void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(TDataSet* DataSet)
{
    if (!DataSet) return;
    Formata(*DataSet, {"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"}, QStringLiteral("##,##0"));
}

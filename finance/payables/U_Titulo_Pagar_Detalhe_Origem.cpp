// The origin of a payable title on its detail: the origin choice and what it governs
// (the purchase-invoice tab, the company, the contract and enrolment fields, the
// unlinking of invoices), the exchange-rate query, the conversion grids and the due
// dates of a purchase invoice.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Purchase invoices, contracts and advances show the purchase-invoice tab.
bool MostraAbaNota(const QString& o)
{
    // An empty code matches none of the three, so it hides the tab.
    return o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A");
}
} // namespace

// Keeps the position held on entering the group, so that RG_OrigemClick can restore it. Later
// clicks do not refresh it: after moving 1, 2, 5 within one visit, a refusal goes back to 1, not
// 2.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

// Applies the rules that go by position first, then RG_OrigemChange for those that go by code, and
// asks about the invoices last. Moving from position 1 to 2 ends before the question; moving from
// 1 to 5 with invoices listed asks it.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject*)
{
    // ItemIndex counts from 0 and is -1 with nothing chosen, which gives position 0: no tab and,
    // further down, no question.
    const int posicao = RG_Origem->ItemIndex() + 1;
    // The purchase-invoice tab and the company field by position.
    const bool aba = posicao >= 1 && posicao <= 3;
    TabSheet6->TabVisible(aba);
    // Holds for a title being inserted; for one in dsEdit the replication setting below overrides
    // it.
    DBEdit20->Enabled(!aba);
    if (posicao == 1 && EmEdicaoTitulo()) MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("M"));
    // A stored title's company follows the replication setting.
    if (MainTable->State() == dsEdit) {
        const bool replica = LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).ToString() == QLatin1String("1");
        DBEdit20->Enabled(!replica);
        b_Empresa->Enabled(!replica);
        DBEdit20->ReadOnly(replica);
    }
    // Locked fields in grey, and the user's collection places.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, DBEdit20}) c->Color(c->Enabled() ? clWindow : clBtnFace);
    Local_Cobranca_Usuario();
    // The group's value changed with the click: what the code governs follows.
    RG_OrigemChange(RG_Origem);
    // Leaving the invoice origins unlinks the title's invoices at once.
    if (posicao <= 3 || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    // Reached only from position 4 upwards with at least one invoice in the open list. Any answer
    // other than yes counts as a refusal.
    if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"), mtWarning, mbYesNo) == mrYes) {
        // This commits on its own, so cancelling the title's edit afterwards does not bring the
        // links back.
        DesvinculaNotas();
        // The row being edited drops the invoice too: its save must not link it back.
        if (EmEdicaoTitulo()) MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Clear();
        // The rows were deleted by direct statements, so the open list has to be read again to
        // lose them.
        Q_NotaEntrada.Close();
        Q_NotaEntrada.Open();
        return;
    }
    // Back to the origin held when the group took the focus (its click rules run again).
    if (oldOrigem >= 0) RG_Origem->ItemIndex(oldOrigem);
    RG_Origem->Repaint();
    Foca(RG_Origem);
}

// Clears the invoice on the stored title and deletes the title's due-date rows in one transaction,
// so that neither change stays without the other.
void TF_Titulo_Pagar_Detalhe::DesvinculaNotas()
{
    const Variant chave(Chave());
    // Runs no statement of its own; it supplies the database on which the transaction is opened.
    TQuery titulo(kDataBase);
    TOwnTransaction tx(titulo.Database());
    try {
        for (const char* sql : {"UPDATE NORVA_FIN.TITULO_PAGAR\n   SET SEQUENCIAL_NOTA_ENTRADA = NULL\n WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
                                "DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA\nWHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"}) {
            Executa(QString::fromLatin1(sql), {{"SEQUENCIAL_TITULO_PAGAR", chave}});
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Passing the error on stops RG_OrigemClick before it clears the field and rereads the
        // list.
        throw;
    }
}

// Decides by the origin's code, not its position. RG_OrigemClick calls it after its own position
// rules, so the tab visibility set here is the one that stays.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TObject*)
{
    const QString codigo = RG_Origem->Value();
    TabSheet6->TabVisible(MostraAbaNota(codigo));
    Label32->Visible(MostraAbaNota(codigo));
    // The contract can be entered only while CONTRATO_CAMBIO is 0: origin T with 0 shows the three
    // controls, T with 15 hides them.
    const bool contrato = codigo == QLatin1String("T") && NumeroCampo(*MainTable, QStringLiteral("CONTRATO_CAMBIO")) == 0;
    for (TControl* c : std::initializer_list<TControl*>{Label_Contrato, DBEdit18, B_Contrato}) c->Visible(contrato);
    const bool academico = codigo == QLatin1String("C");
    for (TControl* c : std::initializer_list<TControl*>{Label_Documento, dbdtDocumento, b_Matricula}) c->Visible(academico);
    if (academico) {
        // The three controls are lined up in one row by fixed coordinates, keeping their own
        // sizes.
        dbdtDocumento->SetBounds(622, 100, dbdtDocumento->Width(), dbdtDocumento->Height());
        Label_Documento->SetBounds(565, 104, Label_Documento->Width(), Label_Documento->Height());
        b_Matricula->SetBounds(698, 99, b_Matricula->Width(), b_Matricula->Height());
    }
}

// Leads on to the contract field under the same conditions that make RG_OrigemChange show it. Keep
// the two in step, or the focus would go to a hidden control.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject*)
{
    if (RG_Origem->Value() == QLatin1String("T") && NumeroCampo(*MainTable, QStringLiteral("CONTRATO_CAMBIO")) == 0 && true)
        Foca(DBEdit18);
}

// Narrows the choice for a title whose ORIGEM field holds D or P, so that it cannot be moved to
// another origin. It reads the field, not the group, and does nothing while the browser is not
// showing.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!browser_.Showing()) return;
    const QString origem = TextoCampo(*MainTable, QStringLiteral("ORIGEM"));
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    // Positions 1, 2, 3, 5, 6 and 7 locked, position 4 ('D') open; an eighth item stays.
    for (int i : {0, 1, 2, 4, 5, 6}) RG_Origem->ItemEnabled(i, false);
    RG_Origem->ItemEnabled(3, true);
}

// Reopens a title of origin P for editing while its approval status is N or V. Only position 4 can
// then be chosen, so the one change of origin left is from P to D.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    const QString situacao = TextoCampo(*MainTable, QStringLiteral("SITUACAO_APROVACAO"));
    if (!EmEdicaoTitulo() || RG_Origem->Value() != QLatin1String("P") ||
        (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (TControl* c : std::initializer_list<TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie}) {
        c->Enabled(true);
        c->Color(clWindow);
    }
    for (TControl* c : std::initializer_list<TControl*>{edmObservacao, edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui})
        c->Enabled(true);
    RG_Origem->Enabled(true);
    // The count guards against a group with fewer than seven items.
    for (int i = 0; i < 7 && i < RG_Origem->Items().Count(); ++i) RG_Origem->ItemEnabled(i, i == 3);
}

// ---- exchange rate ----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen(TDataSet*)
{
    TQuery& t = *MainTable;
    Q_Cotacao.ParamByName(QStringLiteral("ORIGEM")).AsString(RG_Origem->Value());
    Q_Cotacao.ParamByName(QStringLiteral("VALOR")).Value(t.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    // HOJE receives the title's issue date, so the rate asked for is that day's and not the
    // current day's.
    Q_Cotacao.ParamByName(QStringLiteral("HOJE")).Value(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).Value(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
}

void TF_Titulo_Pagar_Detalhe::Q_CotacaoAfterOpen(TDataSet*)
{
    for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"})
        if (TField* f = Q_Cotacao.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    // A title that is only being viewed gets the display formats but no values.
    if (!EmEdicaoTitulo()) return;
    for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"}) {
        TField& campo = MainTable->FieldByName(QLatin1String(c));
        const Variant v = ValorDe(Q_Cotacao, c);
        // Writing only a differing value keeps the opening of the query from touching a title that
        // already holds the same rate.
        if (campo.Value().ToString() != v.ToString()) campo.Value(v);
    }
}

// ---- conversion grids ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigemAfterOpen(TDataSet*)
{
    // The second section serves negative values: -1234.5 is shown as -1,234.50.
    if (TField* v = Q_ConversaoOrigem.FindField(QStringLiteral("VALOR"))) v->DisplayFormat(QStringLiteral(",0.00;-,0.00"));
}

void TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterOpen(TDataSet*)
{
    if (TField* v = Q_ConversaoDestino.FindField(QStringLiteral("VALOR"))) v->DisplayFormat(QStringLiteral(",0.00;-,0.00"));
}

// Bold marks the row whose CHAVE is the given key; the colour depends on the selection first. The
// title's own row is bold navy, and bold white when selected in a focused grid.
void TF_Titulo_Pagar_Detalhe::CorLinhaConversao(const TDataSet& linha, double chave, bool selecionadaComFoco, TColor& cor, bool& negrito)
{
    negrito = NumeroCampo(linha, QStringLiteral("CHAVE")) == chave;
    cor = selecionadaComFoco ? clWhite : negrito ? clNavy : clBlack;
}

void TF_Titulo_Pagar_Detalhe::dbg_OrigemDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State)
{
    auto* grade = static_cast<TDBGrid*>(Sender);
    const TDataSet* linha = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr;
    if (!linha) return;
    TColor cor = clBlack;
    bool negrito = false;
    CorLinhaConversao(*linha, Chave(), (State & gdSelected) && grade->Focused(), cor, negrito);
    // The font must be set before the default drawing, which paints the cell with the canvas as it
    // stands.
    grade->Canvas.Font.Color(cor);
    grade->Canvas.Font.Style(negrito ? TFontStyles(fsBold) : TFontStyles(0));
    grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// ---- due dates of a purchase invoice ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(TObject*)
{
    // A closed list, or a row without a key of at least 1, opens no dialog.
    if (!Q_NotaEntrada.Active() || NumeroCampo(Q_NotaEntrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")) < 1) return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada dialogo(nullptr);
    // The key has to be set before ShowModal, which returns only when the dialog is closed.
    dialogo.pb_Sequencial_Nota_Entrada = static_cast<int>(NumeroCampo(Q_NotaEntrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
    dialogo.ShowModal();
}

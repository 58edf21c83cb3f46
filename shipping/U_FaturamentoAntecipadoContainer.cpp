/*
 * Lets the user pick one outgoing invoice among the candidates of the current load list's clients,
 * by typing its number or through the search dialog. Both ways end in LocalizaNota, which repeats
 * the candidate query with one more condition and then sets or clears the field, the label and
 * SequencialNotaFiscalAntecipada together. Load list and company come from the billing screen
 * through ContextoRomaneioAtual. While the search path is at work, pesquisando_ keeps the exit
 * handler of the number field quiet.
 */
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

namespace {
const char* const kDescricaoFaturamentoAntecipado =
#include "shipping/U_FaturamentoAntecipadoContainer.dfm.inc"
    ;

// The invoices of the load list's clients that may carry the advance billing: issued
// (or keyed in contingency), not yet tied to a billed order, and whose order has no
// container of its own.
QStringList NotasCandidatas()
{
    // The text ends inside the WHERE clause because callers append further AND lines or an ORDER
    // BY; a clause added after it here would break them. Each caller must bind
    // :SEQUENCIAL_ROMANEIO. A null FORMA_EMISSAO counts as 1, so an invoice in situation D with no
    // form stays out, while one with form 2 gets in.
    return {
        QStringLiteral("SELECT NS.NOTA_SAIDA, NS.DATA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral("   AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NVL(NF.FORMA_EMISSAO, 1) <> 1))"),
        QStringLiteral("   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO P"),
        QStringLiteral("                              WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"),
        QStringLiteral("   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)"),
    };
}

// An empty or half-filled mask does not parse and gives false; data may be used only after true.
bool DataPreenchida(const TMaskEdit* e, TDateTime& data) { return TryStrToDate(e->Text().trimmed(), data); }
} // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* owner) : TF_Single_Form5(owner)
{
    // The bindings fill the control pointers, which are null until then, so this has to come
    // before the lines that use them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoAntecipado), QStringLiteral("shipping/U_FaturamentoAntecipadoContainer.dfm"))
        .BIND_MEMBER(B_Confirma)
        .BIND_MEMBER(lblEmpresa)
        .BIND_MEMBER(txtEmpresa)
        .BIND_MEMBER(lblNotaFiscal)
        .BIND_MEMBER(edtNotaFiscal)
        .BIND_MEMBER(btnNotaFiscal)
        .BIND_MEMBER(txtNotaFiscal)
        .BIND_MEMBER(ckbPeriodo)
        .BIND_MEMBER(edtDataInicial)
        .BIND_MEMBER(edtDataFinal);
    // The company shown is the billing screen's.
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) {
        // Only the address of the billing screen's data source is handed over, so that object must
        // outlive this window.
        txtEmpresa->DataSource(&fat->DS_Empresa);
        txtEmpresa->DataField(QStringLiteral("RAZAO_SOCIAL"));
    }
    B_Confirma->OnClick = [this](TObject* s) { B_ConfirmaClick(s); };
    edtNotaFiscal->OnExit = [this](TObject* s) { edtNotaFiscalExit(s); };
    edtNotaFiscal->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtNotaFiscalKeyDown(s, k, sh); };
    btnNotaFiscal->OnClick = [this](TObject* s) { btnNotaFiscalClick(s); };
    ckbPeriodo->OnClick = [this](TObject* s) { ckbPeriodoClick(s); };
    // Comes last, so that whatever it triggers finds the controls bound and the handlers set.
    DoCreate();
}

TF_FaturamentoAntecipadoContainer::~TF_FaturamentoAntecipadoContainer() { BeforeDestruction(); }

// Gives 0 when there is no billing screen, its load list query is closed or it has no row; the
// queries then run with 0.
double TF_FaturamentoAntecipadoContainer::RomaneioAtual() const
{
    ContextoRomaneio* fat = ContextoRomaneioAtual();
    if (!fat || !fat->Q_Romaneio.Active() || fat->Q_Romaneio.IsEmpty()) return 0;
    return fat->Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
}

void TF_FaturamentoAntecipadoContainer::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // A window shown again must not hand over the key chosen the time before.
    SequencialNotaFiscalAntecipada = 0;
}

void TF_FaturamentoAntecipadoContainer::B_SairClick(TObject* Sender)
{
    SequencialNotaFiscalAntecipada = 0;
    TF_Single_Form5::B_SairClick(Sender);
}

// Nothing is checked here: OK without a chosen invoice leaves 0, which the caller has to handle.
void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(TObject*) { ModalResult(mrOk); }

void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TObject*)
{
    const bool periodo = ckbPeriodo->Checked();
    for (TMaskEdit* e : {edtDataInicial, edtDataFinal}) {
        e->ReadOnly(!periodo);
        e->Color(periodo ? clWindow : clBtnFace);
        // The search looks at the date texts, not at the box, when it adds its date filter, so
        // unticking must empty them.
        if (!periodo) e->Text(QString());
    }
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3 && btnNotaFiscal->Enabled()) {
        Key = 0;
        btnNotaFiscal->Click();
    }
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TObject*)
{
    TDateTime inicial, final_;
    const bool temInicial = DataPreenchida(edtDataInicial, inicial);
    const bool temFinal = DataPreenchida(edtDataFinal, final_);
    // A ticked period needs both dates: a valid start with an empty end stops here, before any
    // search.
    if (ckbPeriodo->Checked() && (!temInicial || !temFinal)) {
        MessageDlg(QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."), mtWarning, mbOK);
        if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
        return;
    }
    QStringList sql = NotasCandidatas();
    if (temInicial && temFinal)
        sql << QStringLiteral("   AND NS.DATA_SAIDA BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    sql << QStringLiteral(" ORDER BY NS.DATA_SAIDA DESC, NS.NOTA_SAIDA DESC");

    // Owns a search form only when the global one does not exist; pesquisa merely borrows, so the
    // global form is not freed on return.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        propria.reset(new TF_PesquisaGlobal5(nullptr));
        pesquisa = propria.get();
    }
    pesquisa->Vincula(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(RomaneioAtual()));
    // Same condition as the one that added the date line, so the two parameters are bound only
    // when the SQL names them.
    if (temInicial && temFinal) {
        pesquisa->Vincula(QStringLiteral("DATA_INICIAL"), Variant(inicial.DatePart()));
        pesquisa->Vincula(QStringLiteral("DATA_FINAL"), Variant(final_.DatePart()));
    }
    const Variant escolhida = pesquisa->Open(QStringLiteral("SELECT NOTA_SAIDA \"Nota Saída\", DATA_SAIDA \"Data Saída\", SEQUENCIAL_NOTA_SAIDA FROM (") +
                                                 sql.join(QLatin1Char('\n')) + QStringLiteral(")"),
                                             3, 1, 1, pgWordSearch);
    // Giving up the search keeps the invoice chosen before.
    if (escolhida.IsNullOrEmpty()) return;
    SequencialNotaFiscalAntecipada = escolhida.ToDouble();
    // LocalizaNota may show a message, and the focus change could fire the exit handler and start
    // a second lookup.
    pesquisando_ = true;
    try {
        LocalizaNota(true, SequencialNotaFiscalAntecipada);
    } catch (...) {
        // Left set after an exception, the flag would switch off the lookup of typed numbers.
        pesquisando_ = false;
        throw;
    }
    pesquisando_ = false;
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TObject*)
{
    // Closing the window is no leaving of the field.
    if (pesquisando_ || ModalResult() != mrNone) return;
    bool ok = false;
    const double numero = edtNotaFiscal->Text().trimmed().toDouble(&ok);
    // Text that is no number, such as 12A or an empty field, is looked up as -1.
    LocalizaNota(false, ok ? numero : -1);
}

// Since the candidate conditions are applied again, a typed number is accepted only if the search
// could also have offered it.
void TF_FaturamentoAntecipadoContainer::LocalizaNota(bool porChave, double valor)
{
    TQuery q(kDataBase);
    q.SQL.AddStrings(NotasCandidatas());
    q.SQL.Add(porChave ? QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :VALOR") : QStringLiteral("   AND NS.NOTA_SAIDA = :VALOR"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(RomaneioAtual());
    q.ParamByName(QStringLiteral("VALOR")).AsFloat(valor);
    q.Open();
    if (q.IsEmpty()) {
        // Key, number and label are cleared together, so no key remains behind an empty field.
        SequencialNotaFiscalAntecipada = 0;
        edtNotaFiscal->Text(QString());
        txtNotaFiscal->Caption(QString());
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."), mtWarning, mbOK);
        return;
    }
    edtNotaFiscal->Text(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString());
    SequencialNotaFiscalAntecipada = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    txtNotaFiscal->Caption(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() + QStringLiteral("-") +
                           q.FieldByName(QStringLiteral("DATA_SAIDA")).AsString());
}

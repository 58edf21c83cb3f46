// The boleto commands of the titles list: the boleto run over the marked titles, the
// inconsistencies it records and the "Gerado" cell's button that lists them.
#include "finance/boleto/U_RelDivergenciaHomologacao.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

// Issues boletos for the titles marked in the list and stores a message against a title that could
// not get one. The click handler copies the marked keys first, because the run moves the query's
// cursor. Titles without boletos go through the title window's update button, and those that
// already have some are then issued again one at a time. A guard object holds the list's controls
// off during the run and rereads the query at the end, which drops the marks and refreshes the
// counts. A button in the grid cell opens the stored messages.
void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencialTitulo, const QString& mensagem)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)\n"
                              "VALUES (NORVA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :MENSAGEM)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(sequencialTitulo);
    q.ParamByName(QStringLiteral("MENSAGEM")).AsString(mensagem);
    q.ExecSQL();
}

namespace {

// The marked rows' keys and boleto counts, in the list's order.
struct TTituloMarcado {
    double chave;
    // Zero marks a title without a boleto; QuantidadeBoletosNovos counts exactly these.
    double boletos;
};

// Walks the shared query and leaves it at the end, so a caller that needs a certain row must
// position it again. A closed query gives an empty result.
std::vector<TTituloMarcado> TitulosMarcados(TDataSet& t)
{
    std::vector<TTituloMarcado> marcados;
    if (!t.Active()) return marcados;
    for (t.First(); !t.Eof(); t.Next())
        if (NumeroCampo(t, QStringLiteral("check")) == 1)
            marcados.push_back({NumeroCampo(t, QStringLiteral("CHAVE")), NumeroCampo(t, QStringLiteral("QTDE_BOLETOS"))});
    return marcados;
}

// Run before a title is tried again, so the messages that remain describe its latest attempt.
void ApagaInconsistencias(double chave)
{
    Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"), {{"SEQUENCIAL_TITULO_RECEBER", chave}});
}

// "Confirma a geração dos boletos dos Títulos selecionados?" for two or more.
QString PerguntaGeracaoBoletos(int n)
{
    // One title gives "do boleto do Título selecionado?", three give "dos boletos dos Títulos
    // selecionados?".
    const QString s = n >= 2 ? QStringLiteral("s") : QString();
    return QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s + QStringLiteral(" Título") + s +
           QStringLiteral(" selecionado") + s + QStringLiteral("?");
}

// Ends a run whatever happened: batch flag off, no issue form left, the list read again
// (marks gone, counts fresh) and its controls given back.
class TFimExecucaoBoletos {
public:
    TFimExecucaoBoletos(TF_Titulo_Receber_Novo& l) : l_(l) { l_.Q_Titulo_Receber.DisableControls(); }
    ~TFimExecucaoBoletos()
    {
        l_.F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber = false;
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        try {
            l_.Q_Titulo_Receber.Close();
            l_.Q_Titulo_Receber.Open();
        } catch (...) {
            // The run's own failure (if any) is the one the user must see.
        }
        // Placed after the try block, so the controls come back even if the reopening fails. The
        // exception is swallowed there because one leaving a destructor would end the program.
        l_.Q_Titulo_Receber.EnableControls();
    }
    // A copy would run the ending twice and enable the controls once too often.
    TFimExecucaoBoletos(const TFimExecucaoBoletos&) = delete;
    TFimExecucaoBoletos& operator=(const TFimExecucaoBoletos&) = delete;

private:
    TF_Titulo_Receber_Novo& l_;
};

// A title that has boletos: the first is issued through the issue form, whose choice
// the others repeat at once.
void ReemiteBoletoTitulo(TF_Titulo_Receber_Novo& l, TF_Titulo_Receber_Novo_Detalhe& d, const TDataSet& t, double chave)
{
    if (d.vMostrouTelaImpressaoBoleto) {
        auto tela = std::make_unique<TF_eDocImpressaoBoleto>(&l);
        tela->ImpressaoBoletoPelaTelaTituloReceber = true;
        tela->Empresa = t.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
        tela->ImprimeBoletoGerado(chave, l.ImprimeVisualiza == QLatin1String("V"));
        return;
    }
    auto* form = new TF_Titulo_Receber_Novo_Detalhe_Boleto(&l, &l);
    F_Titulo_Receber_Novo_Detalhe_Boleto = form;
    form->ImpressaoBoletoPelaTelaTituloReceber = true;
    form->setSequencialTitulo(chave);
    form->HabilitaDesabilitaComponentes(l.BoletosNovos > 0);
    form->ShowModal();
    // Reached only when the form closes without an exception. If it fails, the flag stays false
    // and the next title shows the form again.
    d.vMostrouTelaImpressaoBoleto = true;
    FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
}

void ReemiteBoletosMarcados(TF_Titulo_Receber_Novo& l, const std::vector<TTituloMarcado>& marcados)
{
    TF_Titulo_Receber_Novo_Detalhe& d = *l.F_Titulo_Receber_Novo_Detalhe;
    TDataSet& t = l.Q_Titulo_Receber;
    d.ImpressaoBoletoPelaTelaTituloReceber = true;
    for (const TTituloMarcado& m : marcados) {
        // The mark and the count are read from the row as it stands now and not from the copy; a
        // title that is missing, unmarked or without boletos is passed over.
        if (!t.Locate(QStringLiteral("CHAVE"), Variant(m.chave)) || NumeroCampo(t, QStringLiteral("check")) != 1 ||
            NumeroCampo(t, QStringLiteral("QTDE_BOLETOS")) <= 0)
            continue;
        try {
            ApagaInconsistencias(m.chave);
            if (TextoCampo(t, QStringLiteral("TIPO_COBRANCA")) != QLatin1String("CO")) {
                l.InsereInconsistencia(m.chave, QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
                continue;
            }
            if (!t.FieldValues(QStringLiteral("DATA_BAIXA")).IsNullOrEmpty()) {
                l.InsereInconsistencia(m.chave, QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
                continue;
            }
            ReemiteBoletoTitulo(l, d, t, m.chave);
        } catch (const EAbort&) {
            // An abort is a silent cancel: no message is stored and the run goes on with the next
            // title. This handler must come before the general one, which would record it.
            FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        } catch (const Exception& e) {
            FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
            // The failure becomes the title's message and the loop continues. A database error in
            // this insert is not caught here and ends the run.
            l.InsereInconsistencia(m.chave, e.Message());
        }
    }
}

// The "Gerado" cell of a title without boleto whose run left inconsistencies: a button.
void LigaCelulaGerado(TF_Titulo_Receber_Novo& l)
{
    auto* gerado = dynamic_cast<TcxGridColumn*>(l.FindComponent(QStringLiteral("view_TituloReceberGERADO")));
    if (!gerado) return;
    auto* botao = new TcxEditRepositoryItem(&l);
    botao->Name(QStringLiteral("EditRepositoryInconsistencia"));
    botao->Properties.Kind = ceButtonEdit;
    botao->Properties.Buttons = {TcxEditButton{QString(), QStringLiteral("Visualizar as inconsistências")}};
    botao->Properties.ReadOnly = true;
    botao->Properties.HideCursor = true;
    botao->Properties.OnButtonClick = [&l](TObject*, int) { l.F_Titulo_Receber_Inconsistencias->ShowModal(); };
    // The cell keeps its usual properties unless it reads "Não" and the row counts at least one
    // inconsistency. "Não" with 2 messages shows the button; "Não" with 0 does not.
    gerado->OnGetProperties = [botao, gerado](TcxGridColumn*, TcxGridRecord* r, TcxColumnProperties*& p) {
        if (!r || r->RecordIndex < 0) return;
        TcxGridDataController& dc = gerado->GridView()->DataController;
        const TcxGridColumn* qtde = gerado->GridView()->GetColumnByFieldName(QStringLiteral("QTDE_INCONSISTENCIAS"));
        const bool semBoleto = dc.Values(r->RecordIndex, gerado->Index()).ToString() == QStringLiteral("Não");
        if (semBoleto && qtde && dc.Values(r->RecordIndex, qtde->Index()).ToDouble() > 0) p = &botao->Properties;
    };
}

} // namespace

int TF_Titulo_Receber_Novo::QuantidadeSelecionados() { return int(TitulosMarcados(Q_Titulo_Receber).size()); }

int TF_Titulo_Receber_Novo::QuantidadeBoletosNovos()
{
    int n = 0;
    for (const TTituloMarcado& m : TitulosMarcados(Q_Titulo_Receber)) n += m.boletos == 0;
    return n;
}

void TF_Titulo_Receber_Novo::ImprimeDivergenciaHomologacao()
{
    auto relatorio = std::make_unique<TF_Rel_DivergenciaHomologacao>(this);
    relatorio->Pr_ImprimeDivergenciaHomologacao();
}

void TF_Titulo_Receber_Novo::b_BoletoClick(TObject*)
{
    const int n = QuantidadeSelecionados();
    if (n == 0) {
        MessageDlg(QStringLiteral("Nenhum título foi selecionado."), mtWarning, mbOK);
        return;
    }
    if (MessageDlg(PerguntaGeracaoBoletos(n), mtConfirmation, mbYesNo) != mrYes) return;
    const std::vector<TTituloMarcado> marcados = TitulosMarcados(Q_Titulo_Receber);
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    // Created after the confirmation, so a refused question leaves the list and its marks as they
    // were.
    TFimExecucaoBoletos fim(*this);
    BoletosNovos = QuantidadeBoletosNovos();
    d.vMostrouTelaImpressaoBoleto = false;
    d.vErroHomologacao = false;
    if (BoletosNovos > 0) {
        d.ImpressaoBoletoPelaTelaTituloReceber = true;
        // Prepares the title window without displaying it: the flag set above makes its FormShow
        // skip the base class's showing and the focus step, while parameters and field states are
        // still loaded.
        d.FormShow(this);
        d.vErroHomologacao = false;
        d.btnAtualizar->Click();
        d.ImpressaoBoletoPelaTelaTituloReceber = false;
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
    }
    Q_Titulo_Receber.First();
    ReemiteBoletosMarcados(*this, marcados);
    // Runs while the guard is still alive, hence before the list is read again.
    if (d.vErroHomologacao) ImprimeDivergenciaHomologacao();
}

void LigaAcoesBoletoTitulos(TF_Titulo_Receber_Novo& l)
{
    l.b_Boleto = dynamic_cast<TButton*>(l.FindComponent(QStringLiteral("b_Boleto")));
    // The cast gives null when the component is missing or of another kind, and then no handler is
    // attached.
    if (l.b_Boleto) l.b_Boleto->OnClick = [&l](TObject* s) { l.b_BoletoClick(s); };
    LigaCelulaGerado(l);
}

/*
 * Collects and checks the settings of a print run in a modal prompt whose public fields are its
 * result. FormShow clears the numbers, leaving a field looks up what depends on it, and B_OKClick
 * checks the entries before it closes with mrOk. The radio group drives Metodo_Impressao through
 * rgTipoImpressaoClick, and the checks read that member, not the group. MostraCamposBoleto must be
 * called before B_OKClick runs, because the visibility of the boleto fields decides whether their
 * rules apply.
 */
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

namespace {
const char* const kDescricaoImpressaoParametros =
#include "shipping/U_Faturamento_Impressao_Parametros.dfm.inc"
    ;
} // namespace

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TApplication* app) : TFilter(nullptr)
{
    F_Faturamento_Impressao_Parametros = this;
    // The application frees the prompt at its end unless the billing screen did first.
    RegisterWithApplication(app);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoImpressaoParametros), QStringLiteral("shipping/U_Faturamento_Impressao_Parametros.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Romaneio_Inicial)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(Romaneio_Final)
        .BIND_MEMBER(Label7)
        .BIND_MEMBER(AdrockDateTimeEdit1)
        .BIND_MEMBER(Label6)
        .BIND_MEMBER(boleto_1)
        .BIND_MEMBER(Label3)
        .BIND_MEMBER(boleto_2)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(CurrencyEdit1)
        .BIND_MEMBER(b_banco)
        .BIND_MEMBER(Label5)
        .BIND_MEMBER(rgTipoImpressao);

    // The handlers are attached after the builder has filled the member pointers, which are null
    // until then. DoCreate comes last, so it finds both controls and handlers in place.
    rgTipoImpressao->OnClick = [this](TObject* s) { rgTipoImpressaoClick(s); };
    b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
    CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit1KeyDown(s, k, sh); };
    CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
    Romaneio_Final->OnExit = [this](TObject* s) { Romaneio_FinalExit(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros()
{
    BeforeDestruction();
}

void TF_Faturamento_Impressao_Parametros::MostraCamposBoleto(bool mostra)
{
    for (TControl* c : std::initializer_list<TControl*>{Label6, boleto_1, Label3, boleto_2, Label4, b_banco,
                                                        CurrencyEdit1, Label5, rgTipoImpressao})
        c->Visible(mostra);
}

// One field answers for the whole group, because MostraCamposBoleto switches them together. Hiding
// boleto_1 alone would also turn off the bank check in B_OKClick.
bool TF_Faturamento_Impressao_Parametros::CamposBoletoVisiveis() const
{
    return boleto_1->Visible();
}

void TF_Faturamento_Impressao_Parametros::FormShow(TObject*)
{
    Romaneio_Inicial->Value(0);
    Romaneio_Final->Value(0);
    boleto_1->Value(0);
    boleto_2->Value(0);
    CurrencyEdit1->Value(0);
    Label5->Caption(QStringLiteral("<Todos>"));
    // The radio group is not reset here, so its handler is run by hand to bring Metodo_Impressao
    // and the state of the boleto fields in line with the current choice.
    rgTipoImpressaoClick(rgTipoImpressao);
    if (Romaneio_Inicial->CanFocus()) ActiveControl(Romaneio_Inicial);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TObject*)
{
    // Index 1 is laser; every other index, including -1 for no choice, gives dot-matrix. Laser
    // disables the two boleto numbers but keeps their values.
    Metodo_Impressao = rgTipoImpressao->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("M");
    const bool matricial = Metodo_Impressao == QLatin1String("M");
    for (auto* e : {boleto_1, boleto_2}) {
        e->Enabled(matricial);
        e->Color(matricial ? clWindow : clMenu);
    }
    Label6->Enabled(matricial);
    Label3->Enabled(matricial);
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject*)
{
    // A value being typed reaches its edit before the checks read it.
    ActiveControl(nullptr);
    // No check tests what Recusa returns, so reaching mrOk with bad input is prevented only by
    // Recusa not coming back.
    if (Romaneio_Inicial->Value() == 0 || Romaneio_Final->Value() == 0)
        Recusa(QStringLiteral("Romaneio inicial e/ou final deve ser maior que ZERO !"), mtError, Romaneio_Inicial);
    if (Romaneio_Inicial->Value() > Romaneio_Final->Value())
        Recusa(QStringLiteral("Romaneio inicial não pode ser maior que o final !"), mtError, Romaneio_Inicial);
    // The boleto rules apply only while the boleto fields are on screen: a duplicata
    // print never sees them, whatever print type the last boleto print left behind.
    if (CamposBoletoVisiveis()) {
        if (boleto_1->Value() == 0 && Metodo_Impressao == QLatin1String("M"))
            Recusa(QStringLiteral("Digite o número do primeiro boleto!"), mtError, boleto_1);
        // Whatever the print type: numbers typed before a change to laser are compared too.
        if (boleto_1->Value() != boleto_2->Value()) {
            // Both entries are cleared, so the number has to be typed twice again: 701 and 710
            // become 0 and 0.
            boleto_1->Value(0);
            boleto_2->Value(0);
            Recusa(QStringLiteral("Número do boleto não confere! Digite novamente!"), mtWarning, boleto_1);
        }
        if (CurrencyEdit1->Value() == 0 && Metodo_Impressao == QLatin1String("L"))
            Recusa(QStringLiteral("Na Impressão a Laser não é permitido o banco 0!"), mtError, CurrencyEdit1);
    }
    Banco = CurrencyEdit1->Value();
    ModalResult(mrOk);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TObject*)
{
    ModalResult(mrCancel);
}

void TF_Faturamento_Impressao_Parametros::b_bancoClick(TObject*)
{
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Query->Close();
    // The search dialog is one shared instance, so its statement, result column and search mode
    // are set before each use. Column 1 is the bank code, which is what Open hands back for
    // CurrencyEdit1.
    F_PesquisaGlobal->Query->SQL.Text(QStringLiteral("SELECT Codigo_Banco \"Código\", Nome \"Nome\" FROM NORVA_FIN.Banco\n"
                                                     " WHERE nome like :wordsearch "));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNullOrEmpty()) return;
    CurrencyEdit1->Value(codigo.ToDouble());
    CurrencyEdit1Exit(CurrencyEdit1);
}

// Any order of the range priced by a table on another index asks for the base date of
// that index; otherwise there is no base date to give.
void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(TObject*)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT 1 FROM norva_ven.tabela_preco t, norva_ven.pedido p "));
    q.SQL.Add(QStringLiteral(" WHERE t.sequencial_tabela_preco = p.sequencial_tabela_preco "));
    q.SQL.Add(QStringLiteral("   AND t.codigo_indice <> 1 "));
    q.SQL.Add(QStringLiteral("   AND p.sequencial_romaneio BETWEEN :romaneio_inicial AND :romaneio_final "));
    q.ParamByName(QStringLiteral("romaneio_inicial")).AsFloat(Romaneio_Inicial->Value());
    q.ParamByName(QStringLiteral("romaneio_final")).AsFloat(Romaneio_Final->Value());
    q.Open();
    const bool outroIndice = !q.IsEmpty();
    // One matching order is enough: for lists 100 to 105, a single order in list 103 priced on
    // index 2 enables the date. The server's date, without its time, then replaces whatever the
    // field held.
    AdrockDateTimeEdit1->Enabled(outroIndice);
    if (outroIndice) AdrockDateTimeEdit1->Date(DataServidor().DatePart());
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_banco);
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TObject*)
{
    // Bank 0 has no row to look up and stands for all banks; an unknown code leaves the name
    // empty.
    if (CurrencyEdit1->Value() == 0) {
        Label5->Caption(QStringLiteral("<Todos>"));
        return;
    }
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(CurrencyEdit1->Value());
    q.Open();
    Label5->Caption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString());
}

#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

namespace {
const char* const kDescricaoImpressaoParametros =
#include "shipping/U_Faturamento_Impressao_Parametros.dfm.inc"
    ;

void Recusa(const QString& mensagem, TWinControl* foco)
{
    MessageDlg(mensagem, mtWarning, mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}
} // namespace

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TApplication* app) : TFilter(nullptr)
{
    F_Faturamento_Impressao_Parametros = this;
    // The application frees the prompt at its end unless the billing screen did first.
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoImpressaoParametros), QStringLiteral("shipping/U_Faturamento_Impressao_Parametros.dfm"))
        .Bind(QStringLiteral("Label1"), Label1)
        .Bind(QStringLiteral("Romaneio_Inicial"), Romaneio_Inicial)
        .Bind(QStringLiteral("Label2"), Label2)
        .Bind(QStringLiteral("Romaneio_Final"), Romaneio_Final)
        .Bind(QStringLiteral("Label7"), Label7)
        .Bind(QStringLiteral("AdrockDateTimeEdit1"), AdrockDateTimeEdit1)
        .Bind(QStringLiteral("Label6"), Label6)
        .Bind(QStringLiteral("boleto_1"), boleto_1)
        .Bind(QStringLiteral("Label3"), Label3)
        .Bind(QStringLiteral("boleto_2"), boleto_2)
        .Bind(QStringLiteral("Label4"), Label4)
        .Bind(QStringLiteral("CurrencyEdit1"), CurrencyEdit1)
        .Bind(QStringLiteral("b_banco"), b_banco)
        .Bind(QStringLiteral("Label5"), Label5)
        .Bind(QStringLiteral("rgTipoImpressao"), rgTipoImpressao);

    rgTipoImpressao->OnClick = [this](TObject* s) { rgTipoImpressaoClick(s); };
    b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
    CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit1KeyDown(s, k, sh); };
    CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros()
{
    BeforeDestruction();
    if (Application) Application->RemoveComponent(this);
}

void TF_Faturamento_Impressao_Parametros::MostraCamposBoleto(bool mostra)
{
    for (TControl* c : std::initializer_list<TControl*>{Label6, boleto_1, Label3, boleto_2, Label4, b_banco,
                                                        CurrencyEdit1, Label5, rgTipoImpressao})
        c->Visible(mostra);
}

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
    rgTipoImpressaoClick(rgTipoImpressao);
    if (Romaneio_Inicial->CanFocus()) ActiveControl(Romaneio_Inicial);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TObject*)
{
    Metodo_Impressao = rgTipoImpressao->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("M");
    const bool matricial = Metodo_Impressao == QLatin1String("M");
    boleto_1->Enabled(matricial);
    boleto_2->Enabled(matricial);
    Label6->Enabled(matricial);
    Label3->Enabled(matricial);
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject*)
{
    // A value being typed reaches its edit before the checks read it.
    ActiveControl(nullptr);
    if (Romaneio_Inicial->Value() == 0 || Romaneio_Final->Value() == 0)
        Recusa(QStringLiteral("Romaneio inicial e/ou final deve ser maior que ZERO !"), Romaneio_Inicial);
    if (Romaneio_Inicial->Value() > Romaneio_Final->Value())
        Recusa(QStringLiteral("Romaneio inicial não pode ser maior que o final !"), Romaneio_Inicial);
    // The boleto rules apply only while the boleto fields are on screen: a duplicata
    // print never sees them, whatever print type the last boleto print left behind.
    if (CamposBoletoVisiveis()) {
        if (Metodo_Impressao == QLatin1String("M")) {
            if (boleto_1->Value() == 0) Recusa(QStringLiteral("Digite o número do primeiro boleto!"), boleto_1);
            if (boleto_1->Value() != boleto_2->Value()) {
                boleto_1->Value(0);
                boleto_2->Value(0);
                Recusa(QStringLiteral("Número do boleto não confere! Digite novamente!"), boleto_1);
            }
        } else if (CurrencyEdit1->Value() == 0) {
            Recusa(QStringLiteral("Na Impressão a Laser não é permitido o banco 0!"), CurrencyEdit1);
        }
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
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM NORVA_FIN.BANCO"), 1, 2, 3, pgWordSearch);
    if (codigo.IsNullOrEmpty()) return;
    CurrencyEdit1->Value(codigo.ToDouble());
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    PressionaBotaoPesquisaF3(Key, b_banco);
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TObject*)
{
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

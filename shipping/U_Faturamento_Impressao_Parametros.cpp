#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

namespace {
template <typename T> T* Cria(TForm* f, const char* nome, int l, int t, int w, int h)
{
    auto* c = new T(f);
    c->Name(QString::fromLatin1(nome));
    c->Parent(f);
    c->SetBounds(l, t, w, h);
    return c;
}

TLabel* Rotulo(TForm* f, const char* nome, const QString& caption, int l, int t)
{
    auto* r = Cria<TLabel>(f, nome, l, t, 150, 15);
    r->Caption(caption);
    return r;
}

TCurrencyEdit* Numero(TForm* f, const char* nome, int l, int t, int w)
{
    auto* e = Cria<TCurrencyEdit>(f, nome, l, t, w, 21);
    e->DecimalPlaces(0);
    e->DisplayFormat(QStringLiteral("0"));
    e->TabStop(true);
    return e;
}

void Recusa(const QString& mensagem, TWinControl* foco)
{
    MessageDlg(mensagem, mtWarning, mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}
} // namespace

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TApplication* app) : TFilter(nullptr)
{
    Name(QStringLiteral("F_Faturamento_Impressao_Parametros"));
    Caption(QStringLiteral("Impressão"));
    SetBounds(0, 0, 360, 300);
    F_Faturamento_Impressao_Parametros = this;
    // The application frees the prompt at its end unless the billing screen did first.
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());

    Label1 = Rotulo(this, "Label1", QStringLiteral("Romaneio Inicial"), 12, 48);
    Romaneio_Inicial = Numero(this, "Romaneio_Inicial", 12, 64, 100);
    Label2 = Rotulo(this, "Label2", QStringLiteral("Romaneio Final"), 124, 48);
    Romaneio_Final = Numero(this, "Romaneio_Final", 124, 64, 100);
    Label7 = Rotulo(this, "Label7", QStringLiteral("Data Base"), 236, 48);
    AdrockDateTimeEdit1 = Cria<TDateEdit>(this, "AdrockDateTimeEdit1", 236, 64, 100, 21);
    AdrockDateTimeEdit1->TabStop(true);

    Label6 = Rotulo(this, "Label6", QStringLiteral("Nro. 1º Boleto"), 12, 96);
    boleto_1 = Numero(this, "boleto_1", 12, 112, 150);
    Label3 = Rotulo(this, "Label3", QStringLiteral("Confirma Nro. 1º Boleto"), 176, 96);
    boleto_2 = Numero(this, "boleto_2", 176, 112, 150);

    Label4 = Rotulo(this, "Label4", QStringLiteral("Banco"), 12, 144);
    CurrencyEdit1 = Numero(this, "CurrencyEdit1", 12, 160, 70);
    b_banco = Cria<TSpeedButton>(this, "b_banco", 84, 160, 23, 21);
    b_banco->Caption(QStringLiteral("..."));
    b_banco->Hint(QStringLiteral("Pesquisa Bancos"));
    b_banco->ShowHint(true);
    Label5 = Rotulo(this, "Label5", QStringLiteral("<Todos>"), 114, 163);
    Label5->Width(220);

    rgTipoImpressao = Cria<TRadioGroup>(this, "rgTipoImpressao", 12, 192, 324, 48);
    rgTipoImpressao->Caption(QStringLiteral("Tipo de Impressão"));
    rgTipoImpressao->Columns(2);
    rgTipoImpressao->Items().Assign(QStringList{QStringLiteral("&Matricial"), QStringLiteral("&Laser")});
    rgTipoImpressao->ItemIndex(0);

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

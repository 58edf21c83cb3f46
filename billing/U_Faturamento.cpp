/*
 * Builds the billing window and publishes it through the global F_Faturamento, which other forms
 * read to reach it. The constructor sets name, caption and bounds, runs the nine Cria steps in a
 * fixed order and ends with DoCreate; the destructor undoes the publishing. The event handlers
 * here have empty bodies, and the value-returning methods give a default result.
 */
#include "billing/U_Faturamento.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/print/RDprint.h"

TF_Faturamento* F_Faturamento = nullptr;

TF_Faturamento::TF_Faturamento(TApplication* app) : TF_Single_Form(app)
{
    F_Faturamento = this;
    Name(QStringLiteral("F_Faturamento"));
    Caption(QStringLiteral("Faturamento de Saída"));
    SetBounds(0, 0, 1024, 700);
    WindowState(wsMaximized);
    // The nine steps run once per instance, after the global is set and before DoCreate, so a step
    // can count on the ones above it but not on those below.
    CriaTopo();
    CriaAbas();
    CriaConsultas();
    CriaPainel();
    CriaSelecao();
    CriaConsultasFaturar();
    CriaConsultasPosFaturar();
    CriaFechamento();
    CriaRegrasRomaneio();
    DoCreate();
}

TF_Faturamento::~TF_Faturamento()
{
    // Runs while the object is still a full TF_Faturamento and the global still points to it; in
    // the base destructor, virtual calls would no longer reach this class.
    BeforeDestruction();
    // With two instances the global follows the later one: create A, then B, and destroying A
    // leaves it on B.
    if (F_Faturamento == this) F_Faturamento = nullptr;
}

void TF_Faturamento::CriaTopo() {}

void TF_Faturamento::CriaAbas() {}

void TF_Faturamento::CriaConsultas() {}

void TF_Faturamento::FormCreate(TObject* Sender)
{

}

void TF_Faturamento::FormShow(TObject* Sender)
{

}

void TF_Faturamento::FormDestroy(TObject* Sender)
{

}

// Key is passed by reference and keeps its value, so no key press is consumed here.
void TF_Faturamento::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{

}

void TF_Faturamento::FormResize(TObject* Sender)
{

}

void TF_Faturamento::combo_empresasCloseUp(TObject* Sender)
{

}

void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet* DataSet)
{

}

void TF_Faturamento::b_executaClick(TObject* Sender)
{

}

void TF_Faturamento::ComboPeriodoCloseUp(TObject* Sender)
{

}

void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject* Sender)
{

}

void TF_Faturamento::pgcPrincipalChange(TObject* Sender)
{

}

void TF_Faturamento::cxGrid1DBTableView1FocusedRecordChanged(TObject* Sender)
{

}

void TF_Faturamento::AtualizaBotoesRomaneio()
{

}

void TF_Faturamento::AdrockDateTimeEdit2Exit(TObject* Sender)
{

}

void TF_Faturamento::CheckBox2Click(TObject* Sender)
{

}

void TF_Faturamento::CheckBox3Click(TObject* Sender)
{

}

void TF_Faturamento::CheckBox4Click(TObject* Sender)
{

}

void TF_Faturamento::Faturar1Click(TObject* Sender)
{

}

void TF_Faturamento::Imprime1Click(TObject* Sender)
{

}

void TF_Faturamento::Pedido1Click(TObject* Sender)
{

}

void TF_Faturamento::eDoc1Click(TObject* Sender)
{

}

void TF_Faturamento::Fechamento1Click(TObject* Sender)
{

}

void TF_Faturamento::Frete1Click(TObject* Sender)
{

}

void TF_Faturamento::SpeedButton2Click(TObject* Sender)
{

}

void TF_Faturamento::Q_ConsultaNFeBeforeOpen(TDataSet* DataSet)
{

}

Variant TF_Faturamento::LeDataFaturamento(double codigoEmpresa)
{
    // An empty Variant for every company code, so a caller has to test for that before converting
    // it to a date.
    return Variant();
}

TDateTime TF_Faturamento::DataFaturamentoEscolhida() const
{
    return {};
}

double TF_Faturamento::EmpresaSelecionada() const
{
    return 0;
}

void TF_Faturamento::CarregaPedidosExpedidos()
{

}

void TF_Faturamento::HabilitaEdicaoRomaneio(bool habilita)
{

}


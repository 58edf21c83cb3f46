/*
 * Lets the user either hand over to the freight-bill generator or open the freight-bill browser
 * limited to the current load list. The confirm button runs the inherited click and then branches
 * on the radio group. For editing, the load list key comes from the shared load-list context,
 * Q_FreteCTRC supplies the company and issue date of an existing bill, and these become the
 * browser's starting filters. The browser's query has its load-list condition and parameters set
 * before it is opened and shown modally.
 */
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "shipping/ContextoRomaneio.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_GerarFrete.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoNotaFaturadaCTRC =
#include "billing/invoiced/U_Nota_Faturada_CTRC.dfm.inc"
    ;
} // namespace

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner)
{
    Name(QStringLiteral("F_Nota_Faturada_CTRC"));
    Q_FreteCTRC.Name(QStringLiteral("Q_FreteCTRC"));
    for (const char* l : {"SELECT /*PRG# 8372*/ f.Id_Frete_Ctrc,",
                          "       f.situacao, f.numero_ctrc, f.codigo_empresa, f.data_emissao, v.data_fechamento_frete",
                          "  FROM norva_pec.frete_ctrc f",
                          "  JOIN norva_mat.nota_saida ns ON ns.sequencial_nota_saida = f.sequencial_nota_saida",
                          "  LEFT JOIN norva_ven.viagem_transportadora v ON v.sequencial_romaneio = f.sequencial_romaneio",
                          " WHERE ns.sequencial_romaneio = :sequencial_romaneio"})
        Q_FreteCTRC.SQL.Add(QString::fromUtf8(l));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaFaturadaCTRC), QStringLiteral("billing/invoiced/U_Nota_Faturada_CTRC.dfm"))
        .BIND_MEMBER(cxRadioGroup1);
    DoCreate();
}

TF_Nota_Faturada_CTRC::~TF_Nota_Faturada_CTRC() { BeforeDestruction(); }

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TObject* Sender)
{
    // The inherited click runs before the choice is read, so an exception raised there stops both
    // branches. Only index 1 generates; any other index, including -1 for no button chosen, goes
    // to editing.
    TFilter5::SpeedButton2Click(Sender);
    if (cxRadioGroup1->ItemIndex() == 1) TF_GerarFrete::Executa();
    else EditaFretes();
}

void TF_Nota_Faturada_CTRC::EditaFretes()
{
    const double romaneio = NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("sequencial_romaneio"));
    Q_FreteCTRC.Close();
    Q_FreteCTRC.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    Q_FreteCTRC.Open();
    // The browser is created anew on each call and destroyed when this method returns, so the
    // condition added below cannot pile up from one call to the next.
    std::unique_ptr<TF_Fretes_CTRC> fretes(new TF_Fretes_CTRC(this));
    fretes->editar_frete = true;
    TQuery& main = *fretes->MainTable;
    const QString texto = main.SQL.Text();
    main.Close();
    main.SQL.Text(texto);
    // The added text opens its own WHERE, so the browser's statement must end at a point where a
    // WHERE clause can follow.
    main.SQL.Add(QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    main.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).DataType(ftFloat);
    // Checking the situation boxes refreshes the list, so the load list is bound first.
    main.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    // Company and issue date come from the row Q_FreteCTRC stands on after opening, so at least
    // one bill is expected for the load list.
    const Variant empresa = Q_FreteCTRC.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
    const TDateTime emissao = Q_FreteCTRC.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The period ends on the server's date, not the workstation's: a bill issued on 3 March and
    // edited on 10 March is searched from 3 to 10 March.
    const TDateTime hoje = DataServidor().DatePart();
    fretes->DBLookupComboBox1->KeyValue(empresa);
    fretes->AdrockDateTimeEdit1->Date(emissao);
    fretes->AdrockDateTimeEdit2->Date(hoje);
    for (TCheckBox* c : {fretes->cbPendentes, fretes->cbImpressos, fretes->cbCancelados}) c->Checked(true);
    // These values are set after the boxes are checked, so Open runs with exactly what is assigned
    // here, whatever the refreshes bound before.
    main.ParamByName(QStringLiteral("PENDENTES")).AsString(QStringLiteral("P"));
    main.ParamByName(QStringLiteral("IMPRESSOS")).AsString(QStringLiteral("I"));
    main.ParamByName(QStringLiteral("CANCELADOS")).AsString(QStringLiteral("C"));
    main.ParamByName(QStringLiteral("EMPRESA")).AsFloat(empresa.ToDouble());
    main.ParamByName(QStringLiteral("DATA_INICIAL")).AsDate(emissao);
    main.ParamByName(QStringLiteral("DATA_FINAL")).AsDate(hoje);
    main.Open();
    fretes->ShowModal();
}

/*
 * Lists freight bills filtered by company, issue period and situation. The constructor writes the
 * SQL, builds the controls from the embedded description and hands the query and grid to the base
 * entry grid. On show, the filters get their defaults unless editar_frete is set, and AbreFretes
 * then copies the controls into the query parameters and opens it.
 */
#include "billing/U_Fretes_CTRC.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The included file supplies the initializer itself, so it must contain string literals and
// nothing else.
const char* const kDescricaoFretesCTRC =
#include "billing/U_Fretes_CTRC.dfm.inc"
    ;
} // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_Fretes_CTRC"));
    // The filter sits inside, so a caller may add its own WHERE line after the text.
    Q_Fretes.Name(QStringLiteral("Q_Fretes"));
    // The LEFT JOIN keeps bills that have no invoice, with a null NOTA_SAIDA. TRUNC drops the time
    // of day, so a bill issued at 15:30 on the final date still falls inside the period.
    for (const char* l : {"SELECT * FROM (SELECT F.ID_FRETE_CTRC, F.NUMERO_CTRC, F.SITUACAO, F.CODIGO_EMPRESA, F.DATA_EMISSAO,",
                          "                      F.SEQUENCIAL_NOTA_SAIDA, F.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA",
                          "                 FROM NORVA_PEC.FRETE_CTRC F",
                          "                 LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA",
                          "                WHERE F.SITUACAO IN (:PENDENTES, :IMPRESSOS, :CANCELADOS)",
                          "                  AND F.CODIGO_EMPRESA = :EMPRESA",
                          "                  AND TRUNC(F.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL) FRETES"})
        Q_Fretes.SQL.Add(QString::fromUtf8(l));
    Q_Empresas.Name(QStringLiteral("Q_Empresas"));
    Q_Empresas.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    DS_Fretes = new TDataSource(this);
    DS_Fretes->Name(QStringLiteral("DS_Fretes"));
    DS_Fretes->DataSet(&Q_Fretes);
    DS_Empresas = new TDataSource(this);
    DS_Empresas->Name(QStringLiteral("DS_Empresas"));
    DS_Empresas->DataSet(&Q_Empresas);
    // Bind fills the control pointers, which are null until then, so the lookup and grid settings
    // below have to come after it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFretesCTRC), QStringLiteral("billing/U_Fretes_CTRC.dfm"))
        .Bind(QStringLiteral("Panel1"), Panel1)
        .Bind(QStringLiteral("Label1"), Label1)
        .Bind(QStringLiteral("Label2"), Label2)
        .Bind(QStringLiteral("DBLookupComboBox1"), DBLookupComboBox1)
        .Bind(QStringLiteral("AdrockDateTimeEdit1"), AdrockDateTimeEdit1)
        .Bind(QStringLiteral("AdrockDateTimeEdit2"), AdrockDateTimeEdit2)
        .Bind(QStringLiteral("cbPendentes"), cbPendentes)
        .Bind(QStringLiteral("cbImpressos"), cbImpressos)
        .Bind(QStringLiteral("cbCancelados"), cbCancelados)
        .Bind(QStringLiteral("DBGrid1"), DBGrid1);
    DBLookupComboBox1->ListSource(DS_Empresas);
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("RAZAO_SOCIAL"));
    // The base class works through MainTable and Grid; both are set before DoCreate so that
    // creation code finds them filled.
    MainTable = &Q_Fretes;
    Grid = DBGrid1;
    DoCreate();
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() { BeforeDestruction(); }

void TF_Fretes_CTRC::FormShow(TObject* Sender)
{
    Q_Empresas.Close();
    Q_Empresas.Open();
    // With editar_frete set, the company and dates the caller chose survive the show; otherwise
    // each show resets them to the current company and a one-day period.
    if (!editar_frete) {
        DBLookupComboBox1->KeyValue(EmpresaAtual());
        const TDateTime hoje = DataServidor().DatePart();
        AdrockDateTimeEdit1->Date(hoje);
        AdrockDateTimeEdit2->Date(hoje);
    }
    // The list is opened before the base show step runs, so that step meets an open query.
    AbreFretes();
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Fretes_CTRC::AbreFretes()
{
    Q_Fretes.Close();
    // The IN list has three fixed places, so a cleared box sends a blank in place of its letter:
    // pending and cancelled ticked gives IN ('P', ' ', 'C').
    auto situacao = [](const TCheckBox* c, const char* s) { return c->Checked() ? QString::fromUtf8(s) : QStringLiteral(" "); };
    Q_Fretes.ParamByName(QStringLiteral("PENDENTES")).AsString(situacao(cbPendentes, "P"));
    Q_Fretes.ParamByName(QStringLiteral("IMPRESSOS")).AsString(situacao(cbImpressos, "I"));
    Q_Fretes.ParamByName(QStringLiteral("CANCELADOS")).AsString(situacao(cbCancelados, "C"));
    Q_Fretes.ParamByName(QStringLiteral("EMPRESA")).AsFloat(DBLookupComboBox1->KeyValue().ToDouble());
    Q_Fretes.ParamByName(QStringLiteral("DATA_INICIAL")).AsDate(AdrockDateTimeEdit1->Date());
    Q_Fretes.ParamByName(QStringLiteral("DATA_FINAL")).AsDate(AdrockDateTimeEdit2->Date());
    Q_Fretes.Open();
}

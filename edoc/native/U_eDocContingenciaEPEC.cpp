#include "edoc/native/U_eDocContingenciaEPEC.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner, const Variant& codigoEmpresa)
    : TF_Single_Form5(owner), vCodigoEmpresa(codigoEmpresa)
{
    Name(QStringLiteral("F_eDocContingenciaEPEC"));
    Caption(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    Width(760);
    Height(420);
    Q_Contingencia = new TQuery(this, QStringLiteral("Data_Base"));
    Q_Contingencia->Name(QStringLiteral("Q_Contingencia"));
    for (const char* l : {"SELECT NF.ID_NOTA_FISCAL, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NF.VALOR_TOTAL",
                          "  FROM NORVA_NFE.NOTA_FISCAL NF",
                          " WHERE NF.CHAVE_ACESSO IS NOT NULL AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'",
                          "   AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = '4' AND NF.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                          " ORDER BY NF.DATA_EMISSAO, NF.NUMERO_DOCUMENTO"})
        Q_Contingencia->SQL.Add(QString::fromLatin1(l));
    DS_Contingencia = new TDataSource(this);
    DS_Contingencia->Name(QStringLiteral("DS_Contingencia"));
    DS_Contingencia->DataSet(Q_Contingencia);
    gridContingencia = new TDBGrid(this);
    gridContingencia->Name(QStringLiteral("gridContingencia"));
    gridContingencia->Parent(this);
    gridContingencia->SetBounds(8, 48, 740, 300);
    gridContingencia->ReadOnly(true);
    gridContingencia->DataSource(DS_Contingencia);
    btnTransmitir = new TButton(this);
    btnTransmitir->Name(QStringLiteral("btnTransmitir"));
    btnTransmitir->Parent(this);
    btnTransmitir->SetBounds(8, 356, 100, 25);
    btnTransmitir->Caption(QStringLiteral("Transmitir"));
    btnTransmitir->OnClick = [this](TObject* s) { btnTransmitirClick(s); };
    DoCreate();
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() { BeforeDestruction(); }

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_Contingencia->Close();
    Q_Contingencia->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(vCodigoEmpresa);
    Q_Contingencia->Open();
}

void TF_eDocContingenciaEPEC::btnTransmitirClick(TObject*)
{
    throw Exception(QStringLiteral("A transmissão de documentos EPEC ainda não está disponível nesta instalação."));
}

#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"

TFormSlot<TF_eDoc_Nativo> F_eDoc_Nativo;

TF_eDoc_Nativo::TF_eDoc_Nativo(TComponent* owner) : TF_Single_Form5(owner) { Monta(); }

TF_eDoc_Nativo::TF_eDoc_Nativo(TApplication* app) : TF_Single_Form5(nullptr)
{
    Monta();
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());
}

TF_eDoc_Nativo::~TF_eDoc_Nativo()
{
    if (Application) Application->RemoveComponent(this);
    BeforeDestruction();
}

void TF_eDoc_Nativo::Monta()
{
    Name(QStringLiteral("F_eDoc_Nativo"));
    Caption(QStringLiteral("Gerenciador e-Doc"));
    spdNFe = std::make_unique<TspdNFe>();
    spdCTe = std::make_unique<TspdCTe>();
    spdMDFe = std::make_unique<TspdMDFe>();
    Q_NFeSelecionada = new TQuery(this, QStringLiteral("Data_Base"));
    Q_NFeSelecionada->Name(QStringLiteral("Q_NFeSelecionada"));
    Q_NFeSelecionada->SQL.Add(QStringLiteral("SELECT NF.* FROM NORVA_NFE.NOTA_FISCAL NF, NORVA.CLAUSULA_IN CI"));
    Q_NFeSelecionada->SQL.Add(QStringLiteral(" WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.VALOR"));
    RichProgresso = new TRichEdit(this);
    RichProgresso->Name(QStringLiteral("RichProgresso"));
    RichProgresso->Parent(this);
    RichProgresso->Align(alClient);
    RichProgresso->ReadOnly(true);
    DoCreate();
}

void TF_eDoc_Nativo::Indisponivel(const char* operacao) const
{
    throw Exception(QStringLiteral("A tela nativa de documentos eletrônicos não está disponível nesta instalação: ")
                    + QString::fromLatin1(operacao) + QStringLiteral(" não foi executado."));
}

void TF_eDoc_Nativo::parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                                      const QString& pDataFaturamento, int32_t pCodigoEmpresa)
{
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc_Nativo::gerenciarRomaneio() { Indisponivel("gerenciarRomaneio"); }
void TF_eDoc_Nativo::gerenciarCTe() { Indisponivel("gerenciarCTe"); }
void TF_eDoc_Nativo::gerenciarMDFe() { Indisponivel("gerenciarMDFe"); }
void TF_eDoc_Nativo::gerenciarViagem() { Indisponivel("gerenciarViagem"); }
void TF_eDoc_Nativo::gerenciarNFSe(int32_t) { Indisponivel("gerenciarNFSe"); }
void TF_eDoc_Nativo::gerenciarOrdemCompra(int32_t) { Indisponivel("gerenciarOrdemCompra"); }
TNFe TF_eDoc_Nativo::gerenciarNFe(int32_t, TNFe) { Indisponivel("gerenciarNFe"); }
void TF_eDoc_Nativo::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }
void TF_eDoc_Nativo::fncSetEmitenteCTe(double pEmitente) { FEmitente_CTe = pEmitente; }
TQuery* TF_eDoc_Nativo::selecionarNFe() { Indisponivel("selecionarNFe"); }
TQuery* TF_eDoc_Nativo::selecionarCTe() { Indisponivel("selecionarCTe"); }

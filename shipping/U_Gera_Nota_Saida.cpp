#include "shipping/U_Gera_Nota_Saida.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Nota_Faturada.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoGeraNotaSaida =
#include "shipping/U_Gera_Nota_Saida.dfm.inc"
    ;
} // namespace

TFormSlot<TF_Gera_Nota_Saida> F_Gera_Nota_Saida;

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida()
{
    BeforeDestruction();
}

void TF_Gera_Nota_Saida::Monta()
{
    F_Gera_Nota_Saida = this;
    Q_NotaSaida.SQL.Add(QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NS.NOTA_SAIDA,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NS.CODIGO_CLIENTE,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NS.DATA_EMISSAO,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NS.VALOR_TOTAL,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NS.SITUACAO"));
    Q_NotaSaida.SQL.Add(QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS,"));
    Q_NotaSaida.SQL.Add(QStringLiteral("       NORVA_VEN.ROMANEIO RO"));
    Q_NotaSaida.SQL.Add(QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO"));
    Q_NotaSaida.SQL.Add(QStringLiteral("   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"));
    Q_NotaSaida.SQL.Add(QStringLiteral(" ORDER BY NS.NOTA_SAIDA"));
    DS_NotaSaida.DataSet(&Q_NotaSaida);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGeraNotaSaida), QStringLiteral("shipping/U_Gera_Nota_Saida.dfm"),
                 {{QStringLiteral("DS_NotaSaida"), &DS_NotaSaida}})
        .Bind(QStringLiteral("DBGrid1"), DBGrid1)
        .Bind(QStringLiteral("b_detalhes"), b_detalhes);
    b_detalhes->OnClick = Handler(this, &TF_Gera_Nota_Saida::b_detalhesClick);
    DoCreate();
}

void TF_Gera_Nota_Saida::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    AtualizaNotas();
}

void TF_Gera_Nota_Saida::AtualizaNotas()
{
    Q_NotaSaida.Close();
    Q_NotaSaida.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .AsFloat(F_Faturamento && F_Faturamento->Q_Romaneio.Active()
                     ? F_Faturamento->Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat()
                     : 0);
    Q_NotaSaida.Open();
}

void TF_Gera_Nota_Saida::b_detalhesClick(TObject*)
{
    if (F_Faturamento) F_Faturamento->distribuido = true;
    if (!Q_NotaSaida.Active() || Q_NotaSaida.IsEmpty()) return;
    TQuery tributacao(QStringLiteral("Data_Base"));
    tributacao.SQL.Add(QStringLiteral("BEGIN "));
    tributacao.SQL.Add(QStringLiteral("norva_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida);"));
    tributacao.SQL.Add(QStringLiteral("END;"));
    tributacao.ParamByName(QStringLiteral("sequencial_nota_saida"))
        .AsFloat(Q_NotaSaida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    tributacao.ExecSQL();
    if (b_detalhes->Enabled() && F_Nota_Faturada) F_Nota_Faturada->ShowModal();
    AtualizaNotas();
}

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoTituloReceberNovoDetalhe =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.dfm.inc"
    ;
} // namespace

std::function<bool()> TF_Titulo_Receber_Novo_Detalhe::LeTituloDevolucao;

bool TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao() { return LeTituloDevolucao && LeTituloDevolucao(); }

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& tela)
    : TF_DetailGrid2(&tela), tela_(tela)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloReceberNovoDetalhe),
                 QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe.dfm"),
                 {{QStringLiteral("DS_Titulo_Receber"), &tela.DS_Titulo_Receber}})
        .Bind(QStringLiteral("AdrockDBRadioGroup1"), AdrockDBRadioGroup1)
        .Bind(QStringLiteral("DBEdit_Numero"), DBEdit_Numero)
        .Bind(QStringLiteral("DBEdit_Valor"), DBEdit_Valor)
        .Bind(QStringLiteral("DBEdit_Vencimento"), DBEdit_Vencimento);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    AdrockDBRadioGroup1->Values().Assign(
        QStringList{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")});
    MainTable = &tela.Q_Titulo_Receber;
    FirstTabField = DBEdit_Numero;
    DoCreate();
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() { BeforeDestruction(); }

bool TF_Titulo_Receber_Novo_Detalhe::EntradaNotaAberta() const
{
    for (const TComponent* c = tela_.Owner(); c; c = c->Owner())
        if (c->Name() == QLatin1String("F_Faturamento_Nota_Saida")) return true;
    return false;
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // A billing title's value is keyed only from the invoice entry window.
    DBEdit_Valor->ReadOnly(TextoCampo(tela_.Q_Titulo_Receber, QStringLiteral("ORIGEM")) == QLatin1String("F") &&
                           !EntradaNotaAberta());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_Titulo_ReceberBeforePost(TDataSet* DataSet)
{
    if (DataSet->State() == dsInsert && TextoCampo(*DataSet, QStringLiteral("ORIGEM")) == QLatin1String("F") &&
        !EntradaNotaAberta()) {
        MessageDlg(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), mtWarning, mbOK);
        Abort();
    }
}

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {
const char* const kDescricaoTituloPagarDetalhe =
#include "finance/payables/U_Titulo_Pagar_Detalhe.dfm.inc"
    ;

// The captions of the origin choice, by letter, in the order the choice lists them.
QString LegendaOrigem(const QString& letra)
{
    static const std::pair<const char*, const char*> legendas[] = {
        {"M", "Notas de Entrada"}, {"T", "Contratos"},       {"A", "Adiantamento"}, {"D", "Outras Despesas"},
        {"P", "Previsões"},        {"C", "Acadêmico"},       {"O", "Conversão"},    {"L", "Folha Pagamento"}};
    for (const auto& [l, legenda] : legendas)
        if (letra == QLatin1String(l)) return QString::fromUtf8(legenda);
    return letra;
}
} // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& browser) : TF_DetailGrid2(&browser), browser_(browser)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloPagarDetalhe), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe.dfm"),
                 {{QStringLiteral("DS_TituloPagar"), &browser.DS_TituloPagar}})
        .Bind(QStringLiteral("RG_Origem"), RG_Origem)
        .Bind(QStringLiteral("DBEdit20"), DBEdit20)
        .Bind(QStringLiteral("b_Empresa"), b_Empresa)
        .Bind(QStringLiteral("DBEdit13"), DBEdit13)
        .Bind(QStringLiteral("DBEdit15"), DBEdit15)
        .Bind(QStringLiteral("DBEdit1"), DBEdit1)
        .Bind(QStringLiteral("DBEdit2"), DBEdit2)
        .Bind(QStringLiteral("DBEdit7"), DBEdit7)
        .Bind(QStringLiteral("DBDateEdit1"), DBDateEdit1)
        .Bind(QStringLiteral("DBDateEdit3"), DBDateEdit3)
        .Bind(QStringLiteral("DBDateEdit4"), DBDateEdit4)
        .Bind(QStringLiteral("b_parcela"), b_parcela)
        .Bind(QStringLiteral("lblOrdemVenda"), lblOrdemVenda);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    const bool academico = LeConfiguracao(QStringLiteral("utiliza_academico")).ToString() == QLatin1String("1");
    const QStringList origens = OrigensTituloPagar(academico);
    QStringList legendas;
    for (const QString& o : origens) legendas << LegendaOrigem(o);
    RG_Origem->Items().Assign(legendas);
    RG_Origem->Values().Assign(origens);
    Q_Total.Name(QStringLiteral("Q_Total"));
    Q_Total.SQL.Add(QStringLiteral("SELECT /*PRG #4044*/ SUM(T.VALOR) TOTAL FROM NORVA_FIN.TITULO_PAGAR T"));
    Q_Total.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave"));
    Q_Custo_Titulo_Pagar.Name(QStringLiteral("Q_Custo_Titulo_Pagar"));
    Q_Custo_Titulo_Pagar.SQL.Add(QStringLiteral("SELECT /*PRG #4044*/ C.* FROM NORVA_FIN.CUSTO_TITULO_PAGAR C"));
    Q_Custo_Titulo_Pagar.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    MainTable = &browser.Q_TituloPagar;
    FirstTabField = DBEdit15;
    DoCreate();
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() { BeforeDestruction(); }

int TF_Titulo_Pagar_Detalhe::QuantidadeRateios() const
{
    return Q_Custo_Titulo_Pagar.Active() ? Q_Custo_Titulo_Pagar.RecordCount() : 0;
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    // The title's allocation list reads the posted title again, so that a changed value
    // shows against its rows.
    if (!Q_Custo_Titulo_Pagar.Active()) return;
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .AsFloat(NumeroCampo(browser_.Q_TituloPagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));
    Q_Custo_Titulo_Pagar.Open();
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!browser_.Showing()) return;
    const QString origem = TextoCampo(browser_.Q_TituloPagar, QStringLiteral("ORIGEM"));
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    // Positions 1, 2, 3, 5, 6 and 7 locked, position 4 ('D') open; an eighth item stays.
    for (int i : {0, 1, 2, 4, 5, 6}) RG_Origem->ItemEnabled(i, false);
    RG_Origem->ItemEnabled(3, true);
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    gerou_parcela = 0;
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .AsFloat(NumeroCampo(browser_.Q_TituloPagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));
    Q_Custo_Titulo_Pagar.Open();
    // A locked title (approved, its company forbidding changes) is shown read-only.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit20, DBEdit13, DBEdit15, DBEdit1, DBEdit2, DBEdit7, DBDateEdit1,
                                                        DBDateEdit3, DBDateEdit4})
        LiberaCampo(*c, AtivaOuDesativa ? 1 : 0);
    RG_Origem->Enabled(AtivaOuDesativa);
}

// The browser's listing of the titles on screen and the cheque request of the chosen
// titles.
#include "finance/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "shell/routines/U_NORVA_Listagem.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
} // namespace

// Builds the printable listing over the rows Q_TituloPagar holds, and prints a cheque request for
// the rows selected in the grid. The print button rebuilds the report each time, so its header
// shows the search boxes and company as they stand at that moment, and lends it to a preview while
// ppRelatorio keeps ownership. The cheque button gathers the selected keys first, prints from
// them, and then flags the same keys in the database. Both buttons work on the query behind the
// screen, so its controls are held still during the preview.
void TF_Titulo_Pagar::MontaRelatorio()
{
    // The assignment frees the report of the previous print, so pointers to its bands or labels
    // must not be kept between prints.
    ppRelatorio = std::make_unique<TppReport>();
    TppReport& r = *ppRelatorio;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.SetDataSet(&Q_TituloPagar);
    const auto rotulo = [](TRpBand* band, const QString& nome, const QString& texto, double left, double top, double width) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Name = nome;
        l->Caption = texto;
        return l;
    };
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 36;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 15);
    logo->Name = QStringLiteral("ppImageLogo");
    rotulo(cab, QStringLiteral("ppLabelTitulo"), QStringLiteral("Listagem de Títulos a Pagar"), 60, 0, 137)->Font.Bold = true;
    // The status boxes of the search, copied into the report's.
    const TCheckBox* caixas[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    // Boxes start at 60, 90, 120 and 150; the width of 29 leaves a gap of 1 between neighbours.
    for (int i = 0; i < 4; ++i) rotulo(cab, QStringLiteral("ppCheckBox%1").arg(i + 1), CaixaListagem(caixas[i]), 60 + 30.0 * i, 8, 29);
    rotulo(cab, QString(), QStringLiteral("Empresa:"), 60, 14, 18);
    rotulo(cab, QStringLiteral("ppLabelEmpresa"), Combo_Empresa->Text(), 78, 14, 119);
    MontaColunasListagem(r, cab, 30, 96,
                         {{"Emp.", "CODIGO_EMPRESA", 0, 8, false},           {"Chave", "SEQUENCIAL_TITULO_PAGAR", 9, 14, false},
        {"Esp.", "CODIGO_ESPECIE", 24, 9, false},          {"Número", "NUMERO_TITULO", 34, 20, false},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 55, 40, false}, {"Emissão", "DATA_EMISSAO", 96, 16, false},
        {"Vencimento", "DATA_VENCIMENTO", 113, 16, false}, {"Vr. Original", "VALOR", 130, 17, true},
        {"Vr. Aberto", "VALOR_ABERTO", 148, 16, true},     {"Vr. Atualizado", "VALOR_ATUALIZADO", 165, 17, true},
        {"Vr.Pago", "VALOR_PAGO", 183, 14, true}});
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    rotulo(rod, QString(), QStringLiteral("VANTOREL Software"), 0, 1, 45);
    rotulo(rod, QString(), QStringLiteral("Emissão:"), 48, 1, 16);
    // The time is fixed as text when the report is built, not when a page is printed.
    rotulo(rod, QStringLiteral("ppLabelEmissao"), FormatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), Now()), 64, 1, 40);
    rod->Create<TRpSysData>(110, 1, 30, 5)->Data = qrsPageNoDesc;
    rotulo(rod, QString(), QStringLiteral("Usuário: ") + UsuarioAtual(), 145, 1, 52);
    // The company's logo is put in once; a failure leaves the header without it.
    r.BeforePrint = [logo, carregado = false](TRpReport*, bool&) mutable {
        if (carregado) return;
        // Set before the load, so that a failed logo is not tried again on a later call.
        carregado = true;
        try {
            logo->Picture = LogotipoEmpresa();
        } catch (...) {
            logo->Picture = QImage();
        }
    };
}

void TF_Titulo_Pagar::B_PrintClick(TObject* Sender)
{
    if (Sender != B_Print) return;
    MontaRelatorio();
    Q_TituloPagar.DisableControls();
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{Q_TituloPagar};
    // Declared after the guard, so the preview is destroyed before the controls are enabled again,
    // also when Execute throws.
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(ppRelatorio.get());
}

void TF_Titulo_Pagar::B_SolicitacaoChequeClick(TObject*)
{
    if (Q_TituloPagar.IsEmpty()) return;
    TPrintDialog dialogo(this);
    if (!dialogo.Execute()) return;
    std::vector<Variant> chaves;
    // Each key is read from the query's current row, so the callback depends on ForEach standing
    // on the selected row.
    DBGrid1->SelectedRows.ForEach([this, &chaves] {
        chaves.push_back(Variant(NumeroCampo(Q_TituloPagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))));
    });
    Q_TituloPagar.First();
    // Without a selection nothing is printed and no UPDATE runs with an empty list.
    if (chaves.empty()) return;
    // The chosen titles are marked as asked for whether or not the request printed; a
    // printing failure is still shown once they are marked.
    const auto marca = [&chaves] {
        TQuery q(kDataBase);
        q.SQL.Assign(QStringList{QStringLiteral("UPDATE /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1"),
                                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR IN (:CHAVES)")});
        q.ParamByName(QStringLiteral("CHAVES")).AsList(chaves, ftFloat);
        q.ExecSQL();
    };
    try {
        TF_Relatorio_Solicitacao_Cheque relatorio(nullptr);
        relatorio.Imprime(chaves);
    } catch (...) {
        // If the marking itself throws here, its error replaces the printing one.
        marca();
        throw;
    }
    // Kept outside the try, so a failed marking is not caught and run a second time.
    marca();
}

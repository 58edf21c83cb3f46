// Tax payments of the payment-modality window: the payment codes of the tax pages looked
// up in the payroll module's INSS payment parameters, the GPS code list of the Unibanco
// tax page and the FGTS boxes of the bar-code pages.
#include "finance/payables/RegrasTributoModalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// Turns the code typed by the user into the internal ID and the description that the modality row
// stores beside it.
const char* const kSQLCodigoPagamentoTributo =
    "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM NORVA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS";
// The pieces are joined with line breaks before use. The code is the first column, which is the
// column number CodigoPagamentoPesquisa asks the search window to return.
const char* const kSQLPesquisaCodigoPagamentoTributo[] = {"SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao,1,250) \"Descrição\"  ",
                                                          "FROM NORVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE ", "descricao Like :WordSearch"};
}  // namespace

QStringList SentencasTributoModalidade()
{
    QStringList pesquisa;
    for (const char* l : kSQLPesquisaCodigoPagamentoTributo) pesquisa << QString::fromUtf8(l);
    return {QString::fromUtf8(kSQLCodigoPagamentoTributo), pesquisa.join(QLatin1Char('\n')), SQLTipoDocUnbModalidade()};
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosTributos()
{
    SQL_TipoDocUnb = SQLTipoDocUnbModalidade();
    for (const TCodigoPagamentoModalidade& c : CodigosPagamentoModalidade()) {
        auto& campo = Controle<TDBEdit>(QLatin1String(c.campo));
        auto& botao = Controle<TSpeedButton>(QLatin1String(c.botao));
        // The handler needs no control: the tax pages share one column of the row, and
        // CodigoPagamentoExit reads the code from there.
        campo.OnExit = [this](TObject*) { CodigoPagamentoExit(); };
        // The button is captured by reference, so it must live as long as the edit's handler. F3
        // acts only while the button could be clicked by mouse, which keeps the shortcut within
        // the rules that disable or hide it.
        campo.OnKeyDown = [&botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && botao.Enabled() && botao.Visible()) botao.Click();
        };
        botao.OnClick = [this, &campo](TObject*) { CodigoPagamentoPesquisa(campo); };
    }
    // The Unibanco GPS list: the code, or the identification type it takes.
    const std::pair<const char*, const char*> gps[] = {{"dbeCodReceitaUnb", "psqCodPagGPSUnb"}, {"dbeTipoDocUnb", "psqTipoDocUnb"}};
    for (const auto& [campo, botao] : gps) {
        auto& b = Controle<TSpeedButton>(QLatin1String(botao));
        Controle<TDBEdit>(QLatin1String(campo)).OnKeyDown = [&b](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && b.Visible()) b.Click();
        };
    }
    // Both buttons open the same list and differ in the column taken and the field filled: column
    // 1 goes to CODIGO_RECEITA_TRIBUTO, column 3 to TIPO_DOCUMENTO.
    Controle<TSpeedButton>(QStringLiteral("psqCodPagGPSUnb")).OnClick = [this](TObject*) { PesquisaGPSUnb(QStringLiteral("dbeCodReceitaUnb"), 1, "CODIGO_RECEITA_TRIBUTO"); };
    Controle<TSpeedButton>(QStringLiteral("psqTipoDocUnb")).OnClick = [this](TObject*) { PesquisaGPSUnb(QStringLiteral("dbeTipoDocUnb"), 3, "TIPO_DOCUMENTO"); };
    for (const char* c : {"ckPagFGTSBB", "ckPagFGTSReal", "CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2"})
        Controle<TDBCheckBox>(QLatin1String(c)).OnClick = [this](TObject*) { PagamentoFGTSChange(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit()
{
    TQuery& r = Registro();
    const Variant codigo = r.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).Value();
    // A blank or zero code ends here before any query, and the ID and description are left as they
    // are.
    if (codigo.IsNullOrEmpty() || codigo.ToInt() == 0) return;
    // The INSS parameter's payment code and its description.
    try {
        TQuery q(kDataBase);
        q.SQL.Text(QString::fromUtf8(kSQLCodigoPagamentoTributo));
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).AsInteger(codigo.ToInt());
        q.Open();
        // Fields can be written only in edit or insert state. The switch comes after the query has
        // opened, so a failed query does not put the row into edit.
        if (!EmEdicao(&r)) r.Edit();
        if (!q.IsEmpty()) {
            r.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Value(q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Value());
            r.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).AsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        } else {
            // An unknown code also clears the ID and description, or the row would keep those of
            // the code typed before it.
            MessageDlg(QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!"), mtError, mbOK);
            r.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Clear();
            r.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).Clear();
        }
    } catch (const Exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoPesquisa(TControl& campo)
{
    FocaControle(campo);
    QStringList linhas;
    for (const char* l : kSQLPesquisaCodigoPagamentoTributo) linhas.append(QString::fromUtf8(l));
    const Variant escolhido = AbrePesquisaGlobal(linhas.join(QLatin1Char('\n')), 1, true);
    // Closing the search without a choice leaves the row untouched and does not put it into edit.
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).AsFloat(escolhido.ToDouble());
    // Writing the field from code does not go through the edit's exit event, so the lookup of ID
    // and description is called directly.
    CodigoPagamentoExit();
}

// Shared by the two Unibanco search buttons: coluna is the list column to bring back and destino
// the field that receives it as text. Nothing chosen means nothing changed.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGPSUnb(const QString& campo, int coluna, const char* destino)
{
    FocaControle(Controle<TControl>(campo));
    const Variant escolhido = AbrePesquisaGlobal(SQL_TipoDocUnb, coluna, false);
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QLatin1String(destino)).AsString(escolhido.ToString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFGTSChange()
{
    TQuery& r = Registro();
    // Outside edit or insert state a click neither writes to the row nor rearranges the window.
    if (!MainTable || !MainTable->Active() || !EmEdicao(&r)) return;
    // The taxpayer type is proposed only on a row being inserted and only when the FGTS box is on.
    // An existing row keeps the type it was saved with.
    if (r.State() == dsInsert && NumeroCampo(r, QStringLiteral("PAGAMENTO_FGTS")) == 1) r.FieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).AsString(QStringLiteral("2"));
    // Runs whether the box was turned on or off, because the window's layout has to follow both
    // changes.
    ConfiguraModalidade();
}

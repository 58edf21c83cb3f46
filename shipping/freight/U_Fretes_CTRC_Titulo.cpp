/*
 * Fills, checks and hands back the data of the payable and receivable titles of the bill current
 * in the browser. The constructor prepares the queries, binds the controls and groups them in
 * pagar_ and receber_, so that one exit or look-up method serves both sides through the letter 'P'
 * or 'R'. On showing, the company's parameters fill the fields, the cargo nature then overrides
 * and locks some of them, the exits look up the descriptions, and the layout comes last. The
 * browser's title fields change when OK copies the controls into them. Its current row and chosen
 * company are read through fretes_, so it has to outlive the dialog.
 */
#include "shipping/freight/U_Fretes_CTRC_Titulo.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "platform/ui/Dialogs.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"

TFormSlot<TF_Fretes_CTRC_Titulo> F_Fretes_CTRC_Titulo;

namespace {
// The include sits inside the initialiser, so the .inc has to supply a string literal. The names
// in it must agree with the members bound in the constructor.
const char* const kDescricaoFretesCTRCTitulo =
#include "shipping/freight/U_Fretes_CTRC_Titulo.dfm.inc"
    ;


// The ledger accounts a company may use: its own and those of the companies whose
// branch it is.
const char* const kContasDaEmpresa =
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN "
    "(SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";

// Field and button switch together, so that a value fixed by the cargo nature cannot be replaced
// through its look-up either.
void Habilita(TEdit* campo, TSpeedButton* botao, bool sim)
{
    campo->Enabled(sim);
    campo->Color(sim ? clWindow : clMenu);
    botao->Enabled(sim);
}
} // namespace

using FreteCTRCColunas::MontaConsulta;

// The queries get their statements first, then the builder creates the controls, and what uses the
// control pointers follows.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC& fretes, const FreteCTRC::CasoTitulo& caso)
    : TFilter(&fretes), fretes_(fretes), caso_(caso)
{
    Name(QStringLiteral("F_Fretes_CTRC_Titulo"));
    MontaConsulta(Q_Parametro_Receber, "Q_Parametro_Receber",
          {"SELECT objeto_custo_receber_frete, especie_cobranca_frete, empenho_receber_de_frete,",
           "       empenho_receber_fe_frete, empenho_frete",
           "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"});
    // The two ESTADO joins are outer, so a bill whose sender has no known state still returns its
    // row, with an empty region. AplicaParametros relies on that row to choose the receivable
    // account.
    MontaConsulta(Q_FreteCTRC, "Q_FreteCTRC",
          {"SELECT UR.codigo_regiao_uf regiao_uf_remetente, UD.codigo_regiao_uf regiao_uf_destinatario",
           "  FROM NORVA_PEC.FRETE_CTRC FR",
           "  JOIN NORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE",
           "  JOIN NORVA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO",
           "  LEFT JOIN NORVA_MAT.ESTADO UR ON UR.UF = ER.UF",
           "  LEFT JOIN NORVA_MAT.ESTADO UD ON UD.UF = ED.UF",
           " WHERE FR.ID_FRETE_CTRC = :id_frete_ctrc"});
    MontaConsulta(Q_NaturezaCarga, "Q_NaturezaCarga",
          {"SELECT Inclui_Titulo_Pagar INCLUI_TITULO_PAGAR, codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar, objeto_custo_receber",
           "  FROM NORVA_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :id_natureza_carga"});
    // possui_objeto_custo is a count and not a flag, and codigo_objeto_custo is filled when that
    // count is exactly 1. With three linked cost objects the count is 3, the code is null and
    // descricao is that of the highest code, which is why VerificaContaContabil reads code and
    // description for a count of 1.
    MontaConsulta(Q_ContaContabil, "Q_ContaContabil",
          {"SELECT EM.codigo_empenho, CC.possui_centro_custo,",
           "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) possui_objeto_custo,",
           "       (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(CO.CODIGO_OBJETO_CUSTO) END FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
           "         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) codigo_objeto_custo,",
           "       CC.codigo_conta_contabil, CC.conta, OC.descricao",
           "  FROM NORVA_GER.EMPENHO EM",
           "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO",
           "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO =",
           "       (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)",
           " WHERE EM.CODIGO_EMPENHO = :codigo_empenho"});
    // The shared clause begins with AND and uses the alias CC, so it can only follow a statement
    // that has already opened its WHERE and joined CONTA_CONTABIL under that alias.
    Q_ContaContabil.SQL.Add(QString::fromUtf8(kContasDaEmpresa));
    MontaConsulta(Q_Empenho, "Q_Empenho", {"SELECT EM.DESCRICAO, EM.ativo ATIVO, EM.tipo_empenho_financeiro TIPO_EMPENHO_FINANCEIRO FROM NORVA_GER.EMPENHO EM WHERE EM.CODIGO_EMPENHO = :codigo_empenho"});
    // The inner join makes an account without a ledger account of this company return no row.
    // EmpenhoExit takes a missing row as both inactive and not financial.
    MontaConsulta(Q_EmpenhoUnificado, "Q_EmpenhoUnificado",
          {"SELECT EM.DESCRICAO, EM.ATIVO, EM.TIPO_EMPENHO_FINANCEIRO FROM NORVA_GER.EMPENHO EM",
           "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO",
           " WHERE EM.CODIGO_EMPENHO = :codigo_empenho"});
    Q_EmpenhoUnificado.SQL.Add(QString::fromUtf8(kContasDaEmpresa));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFretesCTRCTitulo), QStringLiteral("shipping/freight/U_Fretes_CTRC_Titulo.dfm"))
        .BIND_MEMBER(gb_Pagar)
        .BIND_MEMBER(ed_ObjetoCustoPagar)
        .BIND_MEMBER(b_ObjetoCustoPagar)
        .BIND_MEMBER(l_ObjetoCustoPagar)
        .BIND_MEMBER(m_ObservacaoPagar)
        .BIND_MEMBER(lb_VencimentoPagar)
        .BIND_MEMBER(ed_VencimentoPagar)
        .BIND_MEMBER(ed_EmpenhoPagar)
        .BIND_MEMBER(b_EmpenhoPagar)
        .BIND_MEMBER(l_EmpenhoPagar)
        .BIND_MEMBER(gb_Receber)
        .BIND_MEMBER(ed_ObjetoCustoReceber)
        .BIND_MEMBER(b_ObjetoCustoReceber)
        .BIND_MEMBER(l_ObjetoCustoReceber)
        .BIND_MEMBER(ed_Especie)
        .BIND_MEMBER(b_Especie)
        .BIND_MEMBER(l_Especie)
        .BIND_MEMBER(ed_VencimentoReceber)
        .BIND_MEMBER(m_ObservacaoReceber)
        .BIND_MEMBER(lb_EmpenhoReceber)
        .BIND_MEMBER(ed_EmpenhoReceber)
        .BIND_MEMBER(b_EmpenhoReceber)
        .BIND_MEMBER(l_EmpenhoReceber);
    // The sides copy the pointers, so they are filled after the builder has set them; earlier they
    // would hold nulls. The assignment also leaves ObjetoFixo false until AplicaNatureza decides
    // it.
    pagar_ = {ed_ObjetoCustoPagar, b_ObjetoCustoPagar, l_ObjetoCustoPagar, ed_EmpenhoPagar, b_EmpenhoPagar, l_EmpenhoPagar};
    receber_ = {ed_ObjetoCustoReceber, b_ObjetoCustoReceber, l_ObjetoCustoReceber, ed_EmpenhoReceber, b_EmpenhoReceber, l_EmpenhoReceber};
    OnShow = [this](TObject* s) { FormShow(s); };
    ed_ObjetoCustoPagar->OnExit = [this](TObject*) { ObjetoCustoExit('P'); };
    ed_ObjetoCustoReceber->OnExit = [this](TObject*) { ObjetoCustoExit('R'); };
    ed_Especie->OnExit = [this](TObject*) { EspecieExit(); };
    ed_EmpenhoPagar->OnExit = [this](TObject*) { EmpenhoExit('P'); };
    ed_EmpenhoReceber->OnExit = [this](TObject*) { EmpenhoExit('R'); };
    ed_VencimentoPagar->OnExit = [this](TObject*) { VencimentoExit(ed_VencimentoPagar); };
    ed_VencimentoReceber->OnExit = [this](TObject*) { VencimentoExit(ed_VencimentoReceber); };
    b_ObjetoCustoPagar->OnClick = [this](TObject*) { PesquisaObjetoCusto('P'); };
    b_ObjetoCustoReceber->OnClick = [this](TObject*) { PesquisaObjetoCusto('R'); };
    b_Especie->OnClick = [this](TObject*) { PesquisaEspecie(); };
    b_EmpenhoPagar->OnClick = [this](TObject*) { PesquisaEmpenho('P'); };
    b_EmpenhoReceber->OnClick = [this](TObject*) { PesquisaEmpenho('R'); };
    const std::pair<TEdit*, TSpeedButton*> f3[] = {{ed_ObjetoCustoPagar, b_ObjetoCustoPagar}, {ed_ObjetoCustoReceber, b_ObjetoCustoReceber},
                                                   {ed_Especie, b_Especie}, {ed_EmpenhoPagar, b_EmpenhoPagar}, {ed_EmpenhoReceber, b_EmpenhoReceber}};
    // The button pointer is copied into each handler, since the loop's own names are gone by the
    // time a key is pressed.
    for (const auto& [campo, botao] : f3)
        campo->OnKeyDown = [b = botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3) b->Click();
        };
    // Whatever DoCreate triggers finds the controls bound and the handlers in place.
    DoCreate();
}

// Runs while the queries and sides of this class still exist; in the base destructor they would
// already be gone.
TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() { BeforeDestruction(); }

// The order is a chain of dependencies: the plan of accounts steers EmpenhoExit, the nature's
// values must land on top of the parameters', and the layout reads the query the nature opened.
void TF_Fretes_CTRC_Titulo::FormShow(TObject*)
{
    plano_contas_unificado = static_cast<int>(VarToFloatDef(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    lb_EmpenhoReceber->Caption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    AplicaParametros();
    AplicaNatureza();
    // Text set from code is not followed by an exit here, so the exits are called by hand to fetch
    // the descriptions. The accounts come after the cost objects because, with the unified plan,
    // an account may clear or replace the cost object of its side.
    ObjetoCustoExit('P');
    ObjetoCustoExit('R');
    EspecieExit();
    EmpenhoExit('R');
    EmpenhoExit('P');
    AplicaLayout();
}

// Fills the company's defaults. A company without a parameters row leaves all these fields as they
// were, the receivable due date included.
void TF_Fretes_CTRC_Titulo::AplicaParametros()
{
    Q_Parametro_Receber.Close();
    Q_Parametro_Receber.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(fretes_.EmpresaEscolhida());
    Q_Parametro_Receber.Open();
    if (Q_Parametro_Receber.IsEmpty()) return;
    ed_ObjetoCustoReceber->Text(TextoCampo(Q_Parametro_Receber, QStringLiteral("OBJETO_CUSTO_RECEBER_FRETE")));
    ed_Especie->Text(TextoCampo(Q_Parametro_Receber, QStringLiteral("ESPECIE_COBRANCA_FRETE")));
    // The due date comes from the browser and OK writes it back there, so reopening the dialog
    // offers the last confirmed date unless the browser has changed it meanwhile.
    ed_VencimentoReceber->Date(fretes_.vencimento_receber);
    ed_EmpenhoPagar->Text(TextoCampo(Q_Parametro_Receber, QStringLiteral("EMPENHO_FRETE")));
    Q_FreteCTRC.Close();
    Q_FreteCTRC.ParamByName(QStringLiteral("id_frete_ctrc")).AsFloat(NumeroCampo(fretes_.Q_Fretes, QStringLiteral("ID_FRETE_CTRC")));
    Q_FreteCTRC.Open();
    // The payable account and the charge kind are already filled at this point, so a bill without
    // a row here leaves just the receivable account unset.
    if (Q_FreteCTRC.IsEmpty()) return;
    // Any region other than 'DE', an empty one included, takes the FE column.
    const bool de = TextoCampo(Q_FreteCTRC, QStringLiteral("REGIAO_UF_REMETENTE")) == QLatin1String("DE");
    ed_EmpenhoReceber->Text(TextoCampo(Q_Parametro_Receber, de ? QStringLiteral("EMPENHO_RECEBER_DE_FRETE") : QStringLiteral("EMPENHO_RECEBER_FE_FRETE")));
}

// Each of the four columns of the cargo nature that holds a value replaces what AplicaParametros
// wrote and locks the field; an empty column keeps the default and leaves the field open.
void TF_Fretes_CTRC_Titulo::AplicaNatureza()
{
    Q_NaturezaCarga.Close();
    Q_NaturezaCarga.ParamByName(QStringLiteral("id_natureza_carga")).AsFloat(NumeroCampo(fretes_.Q_Fretes, QStringLiteral("ID_NATUREZA_CARGA")));
    Q_NaturezaCarga.Open();
    // One row per value the nature can fix. The accounts carry no flag pointer, because only a
    // fixed cost object has to be remembered for later.
    struct Fixo {
        const char* coluna;
        TEdit* campo;
        TSpeedButton* botao;
        bool* objeto;
    };
    const Fixo fixos[] = {{"CODIGO_EMPENHO_PAGAR", ed_EmpenhoPagar, b_EmpenhoPagar, nullptr},
                          {"OBJETO_CUSTO_PAGAR", ed_ObjetoCustoPagar, b_ObjetoCustoPagar, &pagar_.ObjetoFixo},
                          {"CODIGO_EMPENHO_RECEBER", ed_EmpenhoReceber, b_EmpenhoReceber, nullptr},
                          {"OBJETO_CUSTO_RECEBER", ed_ObjetoCustoReceber, b_ObjetoCustoReceber, &receber_.ObjetoFixo}};
    for (const Fixo& f : fixos) {
        const QString valor = TextoCampo(Q_NaturezaCarga, QString::fromUtf8(f.coluna));
        const bool livre = valor.isEmpty();
        if (!livre) f.campo->Text(valor);
        Habilita(f.campo, f.botao, livre);
        // The flag is written in both cases, so a former true does not survive a nature that
        // leaves the cost object free. VerificaContaContabil reads it to keep the account from
        // undoing the lock.
        if (f.objeto) *f.objeto = !livre;
    }
}

// Needs Q_NaturezaCarga still open from AplicaNatureza. The decision itself is left to
// LayoutDoTitulo, and this method just carries it to the controls.
void TF_Fretes_CTRC_Titulo::AplicaLayout()
{
    const bool inclui = NumeroCampo(Q_NaturezaCarga, QStringLiteral("INCLUI_TITULO_PAGAR")) == 1;
    const FreteCTRC::LayoutTitulo l = FreteCTRC::LayoutDoTitulo(caso_, inclui);
    gb_Pagar->Visible(l.PainelPagar);
    gb_Pagar->Caption(l.CaptionPagar);
    gb_Receber->Visible(l.PainelReceber);
    lb_VencimentoPagar->Visible(l.VencimentoPagar);
    ed_VencimentoPagar->Visible(l.VencimentoPagar);
    // Outside the titles mode the control keeps its own date, and OK copies that one to the
    // browser.
    if (caso_.ModoTitulos) ed_VencimentoPagar->Date(fretes_.vencimento_pagar);
    Height(l.Altura);
}

// An unknown code is wiped from the field, so once the exit has run OK cannot hand it to the
// browser.
void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(char lado)
{
    Lado& l = DoLado(lado);
    if (l.ObjetoCusto->Text().trimmed().isEmpty()) return;
    const Variant d = BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                 QString(), Variant(l.ObjetoCusto->Text().trimmed()));
    if (d.IsNullOrEmpty()) l.ObjetoCusto->Text(QString());
    l.DescricaoObjetoCusto->Caption(d.ToString());
}

// Works like ObjetoCustoExit but takes no side, as the charge kind exists on the receivable side
// alone.
void TF_Fretes_CTRC_Titulo::EspecieExit()
{
    if (ed_Especie->Text().trimmed().isEmpty()) return;
    const Variant d = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                 QString(), Variant(ed_Especie->Text().trimmed()));
    if (d.IsNullOrEmpty()) ed_Especie->Text(QString());
    l_Especie->Caption(d.ToString());
}

// Looks up the description, lets the ledger account adjust the cost object when the plan is
// unified, and then warns about an account that is inactive or not financial.
void TF_Fretes_CTRC_Titulo::EmpenhoExit(char lado)
{
    Lado& l = DoLado(lado);
    // The typed text is kept apart because an unknown code is cleared from the field below while
    // the later checks still need it. Such a code finds no row and so brings up both warnings.
    const QString codigo = l.Empenho->Text().trimmed();
    if (codigo.isEmpty()) return;
    const Variant d = BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), QString(), Variant(codigo));
    if (d.IsNullOrEmpty()) {
        l.Empenho->Text(QString());
        l.DescricaoEmpenho->Caption(QString());
    } else {
        l.DescricaoEmpenho->Caption(d.ToString());
    }
    if (plano_contas_unificado == 1) VerificaContaContabil(lado, codigo);
    const bool unificado = plano_contas_unificado != 0;
    TQuery& q = unificado ? Q_EmpenhoUnificado : Q_Empenho;
    q.Close();
    q.ParamByName(QStringLiteral("codigo_empenho")).AsString(codigo);
    // The plain statement has no :codigo_empresa, so the company is bound for the unified one
    // alone.
    if (unificado) q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(fretes_.EmpresaEscolhida());
    q.Open();
    const bool acha = !q.IsEmpty();
    // Picks the wording for the plan in use and takes the user back to the account.
    auto avisa = [&](const char* conta, const char* empenho) {
        MessageDlg(QString::fromUtf8(unificado ? conta : empenho), mtWarning, mbOK, 0);
        // The payable account may lie in a panel the layout hides or be locked by the cargo
        // nature, so it is asked first whether it can take the focus.
        if (lado == 'R' || l.Empenho->CanFocus()) l.Empenho->SetFocus();
    };
    if (!acha || NumeroCampo(q, QStringLiteral("ATIVO")) != 1) avisa("Conta Contábil Desativada!!", "Empenho Desativado!!");
    // This test does not depend on the one before: an active account that is not financial gets
    // this message alone, and one that fails both gets two in a row.
    if (!acha || NumeroCampo(q, QStringLiteral("TIPO_EMPENHO_FINANCEIRO")) != 1)
        avisa("Conta Contábil não ativada para Financeiro!!", "Empenho não ativado para Financeiro!!");
}

// Decides from the ledger account whether the side's cost object is emptied and locked, open for
// choice, or filled and locked. With centro 0 it is emptied; with centro 1 and three cost objects
// it is open; with centro 1 and one cost object that one is filled in.
void TF_Fretes_CTRC_Titulo::VerificaContaContabil(char lado, const QString& empenho)
{
    Lado& l = DoLado(lado);
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsString(empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(fretes_.EmpresaEscolhida());
    Q_ContaContabil.Open();
    // The return comes after the opening because PesquisaObjetoCusto reads this query afterwards,
    // even when the nature has fixed the cost object.
    if (l.ObjetoFixo) return;
    const double centro = NumeroCampo(Q_ContaContabil, QStringLiteral("POSSUI_CENTRO_CUSTO"));
    const double objetos = NumeroCampo(Q_ContaContabil, QStringLiteral("POSSUI_OBJETO_CUSTO"));
    // The pair 1 and 1 is left out here because the block below fills and locks the field for it.
    if (!(centro == 1 && objetos == 1)) {
        if (centro != 0) {
            l.ObjetoCusto->ReadOnly(false);
            l.BotaoObjetoCusto->Enabled(true);
        } else {
            // An account without a cost centre must not carry a cost object left by the previous
            // account, so the text goes along with the right to type.
            l.ObjetoCusto->Text(QString());
            l.DescricaoObjetoCusto->Caption(QString());
            l.ObjetoCusto->ReadOnly(true);
            l.BotaoObjetoCusto->Enabled(false);
        }
    }
    if (objetos == 1 && centro != 0) {
        l.ObjetoCusto->Text(TextoCampo(Q_ContaContabil, QStringLiteral("CODIGO_OBJETO_CUSTO")));
        l.DescricaoObjetoCusto->Caption(TextoCampo(Q_ContaContabil, QStringLiteral("DESCRICAO")));
        l.ObjetoCusto->ReadOnly(true);
        l.BotaoObjetoCusto->Enabled(false);
    }
}

// An empty date has the value 0 and is accepted. The comparison drops the time of day: if
// DataServidor gives the 10th at 14:30, a due date of the 10th at 0:00 would otherwise count as
// past.
void TF_Fretes_CTRC_Titulo::VencimentoExit(TDateEdit* campo)
{
    if (campo->Date().value != 0 && campo->Date() < DataServidor().DatePart()) {
        MessageDlg(QStringLiteral("Data Inválida para o Vencimento"), mtInformation, mbOK, 0);
        campo->SetFocus();
    }
}

// Copies both sides, the fields of a hidden panel included.
void TF_Fretes_CTRC_Titulo::B_OKClick(TObject*)
{
    fretes_.objeto_custo = ed_ObjetoCustoPagar->Text();
    fretes_.observacao = m_ObservacaoPagar->Text();
    fretes_.observacao_receber = m_ObservacaoReceber->Text();
    fretes_.vencimento_pagar = ed_VencimentoPagar->Date();
    fretes_.objeto_custo_receber = ed_ObjetoCustoReceber->Text();
    fretes_.especie_cobranca_receber = ed_Especie->Text();
    fretes_.vencimento_receber = ed_VencimentoReceber->Date();
    fretes_.empenho_receber = ed_EmpenhoReceber->Text();
    fretes_.empenho_pagar = ed_EmpenhoPagar->Text();
    // Set after the copy, so the browser's fields are complete when the modal call returns.
    ModalResult(mrOk);
}

// Nothing has been written to the browser, which keeps the values it had before the dialog opened.
void TF_Fretes_CTRC_Titulo::B_CancelaClick(TObject*) { ModalResult(mrCancel); }

// ---------------------------------------------------------------- look-ups

namespace {
// Runs the shared search window, created on first use and owned by Application, so it is not freed
// here. `resultado` is the position, from 1, of the column to return: 1 where the code is selected
// first, 2 in SqlEmpenho, where the description leads. The values are bound before Open, which
// runs the statement.
Variant PesquisaTitulo(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(QString::fromUtf8(nome), valor);
    return F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
}
} // namespace

// With daConta the list narrows to the cost objects linked to one ledger account, and the caller
// then has to bind :codigo_conta_contabil and :codigo_empenho.
QString TF_Fretes_CTRC_Titulo::SqlObjetoCusto(bool daConta)
{
    QString sql = QStringLiteral("SELECT o.codigo_objeto_custo \"Código\", o.descricao \"Descrição\" FROM NORVA_GER.OBJETO_CUSTO o\n WHERE o.ativo = 1");
    if (daConta)
        sql += QStringLiteral("\n and exists (select 1 from norva_fis.conta_contabil_objeto_custo co, norva_fis.conta_contabil cc,norva_ger.empenho em "
                              "\n              where co.codigo_objeto_custo = o.codigo_objeto_custo"
                              "\n                and cc.codigo_conta_contabil = co.codigo_conta_contabil"
                              "\n                and cc.codigo_conta_contabil = :codigo_conta_contabil"
                              "\n                and em.codigo_empenho = cc.conta and em.codigo_empenho = :codigo_empenho)");
    return sql;
}

QString TF_Fretes_CTRC_Titulo::SqlEspecie()
{
    return QStringLiteral("SELECT id_especie_cobranca \"Código\", descricao \"Descrição\" FROM NORVA_FIN.ESPECIE_COBRANCA");
}

// The filters on ativo and tipo_empenho_financeiro are the conditions EmpenhoExit tests, so an
// account chosen from this list does not bring up its warnings.
QString TF_Fretes_CTRC_Titulo::SqlEmpenho(bool unificado)
{
    QString sql = QStringLiteral("SELECT em.descricao \"Descrição\", em.codigo_empenho \"Código\"\n"
                                 "  FROM NORVA_GER.EMPENHO em, NORVA_GER.GRUPO_EMPENHO g\n"
                                 " WHERE g.codigo_grupo_empenho = em.codigo_grupo_empenho\n"
                                 "   AND em.ativo = 1 AND em.tipo_empenho_financeiro = 1 AND g.tipo in ('R','I')");
    // The company clause goes inside the EXISTS, where CC is defined, and the closing parenthesis
    // follows it. Ordering by column 2, the code, is added after this optional part.
    if (unificado)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL CC WHERE CC.conta = em.codigo_empenho"
                              "\n                 AND norva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0\n") +
               QString::fromUtf8(kContasDaEmpresa) + QLatin1Char(')');
    return sql + QStringLiteral("\n ORDER BY 2");
}

void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(char lado)
{
    Lado& l = DoLado(lado);
    bool daConta = false;
    if (plano_contas_unificado == 1) {
        // Q_ContaContabil serves both sides and may still hold the other side's account, so it is
        // reopened for this one before its count is used.
        VerificaContaContabil(lado, l.Empenho->Text().trimmed());
        // Two or more linked cost objects restrict the search to them; with none or one the search
        // offers all the active ones.
        daConta = NumeroCampo(Q_ContaContabil, QStringLiteral("POSSUI_OBJETO_CUSTO")) > 1;
    }
    const Variant v = daConta ? PesquisaTitulo(SqlObjetoCusto(true), 1,
                                               {{"codigo_conta_contabil", Q_ContaContabil.FieldValues(QStringLiteral("CODIGO_CONTA_CONTABIL"))},
                                                {"codigo_empenho", Variant(l.Empenho->Text().trimmed())}})
                              : PesquisaTitulo(SqlObjetoCusto(false), 1, {});
    if (v.IsNullOrEmpty()) return;
    l.ObjetoCusto->Text(v.ToString());
    // The field was set from code, so the exit is called to fetch the description.
    ObjetoCustoExit(lado);
}

void TF_Fretes_CTRC_Titulo::PesquisaEspecie()
{
    const Variant v = PesquisaTitulo(SqlEspecie(), 1, {});
    if (v.IsNullOrEmpty()) return;
    ed_Especie->Text(v.ToString());
    EspecieExit();
}

// The choice goes through EmpenhoExit, so a searched account gets the same ledger check and the
// same effect on the cost object as a typed one.
void TF_Fretes_CTRC_Titulo::PesquisaEmpenho(char lado)
{
    const bool unificado = plano_contas_unificado == 1;
    const Variant v = unificado ? PesquisaTitulo(SqlEmpenho(true), 2, {{"codigo_empresa", Variant(fretes_.EmpresaEscolhida())}})
                                : PesquisaTitulo(SqlEmpenho(false), 2, {});
    if (v.IsNullOrEmpty()) return;
    DoLado(lado).Empenho->Text(v.ToString());
    EmpenhoExit(lado);
}

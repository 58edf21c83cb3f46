// The field rules of the payable-title detail: what each field's exit looks up, checks
// and writes, the money fields that follow each other, the exchange closing, the net
// value and the distribution table. Rules that write act only while the title is being
// edited (edit or insert state): the locked view writes nothing.
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// A refusal that keeps the focus in the field concerned, by the screen's own focus rule
// (an unseen screen still gets the field as its active control).
[[noreturn]] void RecusaCampo(const QString& texto, TMsgDlgType tipo, TWinControl* foco)
{
    // The focus moves first because Recusa does not return. Callers rely on that: nothing after a
    // RecusaCampo call runs. foco may be null, as in the inactive supplier refusal.
    TF_Titulo_Pagar_Detalhe::Foca(foco);
    Recusa(texto, tipo);
}

// An empty text counts the same as NULL, so the exits below treat a blanked code as no code at
// all.
bool Vazio(const TField& f) { return f.IsNull() || f.AsString().isEmpty(); }

} // namespace

// ---- companies -----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Verifica_Empresa_Permitida(const Variant& empresa, TWinControl* foco)
{
    // Passes silently when the company has a row in empresas_permitidas and throws otherwise. The
    // exception also stops the calling exit, so the company name is not written for a refused
    // code.
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("select * from NORVA.empresas_permitidas where codigo_empresa = :codigo_empresa"));
    ReabreConsulta(q, {{"codigo_empresa", empresa}});
    if (!q.IsEmpty()) return;
    // Focus has to be set before the throw, which leaves the method at once.
    Foca(foco);
    throw Exception(QStringLiteral("Empresa não permitida!"));
}

namespace {
Variant RazaoSocialEmpresa(const Variant& codigo)
{
    // Reads Razao_social from NORVA_FIS.EMPRESA by Codigo_Empresa; both company exits share it so
    // that they show the same name for the same code.
    return BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("Razao_social"), QStringLiteral("Codigo_Empresa"), QString(), codigo);
}
} // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject* Sender)
{
    TField& codigo = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (Vazio(codigo) || !EmEdicaoTitulo()) return;
    // The check runs before anything is written. The cast yields null if the exit was not raised
    // by a windowed control, and Foca then receives null.
    Verifica_Empresa_Permitida(codigo.Value(), dynamic_cast<TWinControl*>(Sender));
    Local_Cobranca_Usuario();
    MainTable->FieldByName(QStringLiteral("Razao_Social_Empresa")).AsString(RazaoSocialEmpresa(codigo.Value()).ToString());
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject* Sender)
{
    TField& codigo = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    if (Vazio(codigo) || !EmEdicaoTitulo()) return;
    Verifica_Empresa_Permitida(codigo.Value(), dynamic_cast<TWinControl*>(Sender));
    MainTable->FieldByName(QStringLiteral("Razao_Social_Local")).AsString(RazaoSocialEmpresa(codigo.Value()).ToString());
}

// ---- species, number, supplier, bank ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject*)
{
    // A species is accepted only if it exists and especie_titulo_usuario links it to the current
    // user. The description read by the query doubles as the verdict: while it stays empty, the
    // code is refused. That also covers a blank code and a species whose own description is empty.
    TField& codigo = MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE"));
    QString descricao;
    if (EmEdicaoTitulo() && !Vazio(codigo)) {
        TQuery q(kDataBase);
        q.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ E.Descricao FROM NORVA_FIN.ESPECIE_TITULO E WHERE E.Codigo_Especie = :codigo "
                                  "AND EXISTS (SELECT 1 FROM NORVA_FIN.especie_titulo_usuario U WHERE U.id_especie_titulo = "
                                  "E.sequencial_especie_titulo AND U.usuario = :usuario)"));
        // The comparison with U.usuario is exact, so the user name is trimmed and upper-cased
        // before it is bound.
        ReabreConsulta(q, {{"codigo", codigo.Value()}, {"usuario", Variant(UsuarioAtual().trimmed().toUpper())}});
        descricao = TextoCampo(q, QStringLiteral("Descricao"));
    }
    if (descricao.isEmpty()) {
        // Outside editing the field only shows the refusal; there is nothing to clear.
        if (EmEdicaoTitulo()) {
            // Code and description are cleared together, before the refusal throws, so that a
            // species the user may not use cannot remain in the record and be saved.
            codigo.Clear();
            MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        }
        RecusaCampo(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtInformation, DBEdit15);
    }
    MainTable->FieldByName(QStringLiteral("Descricao_Especie_Titulo")).AsString(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject*)
{
    if (!EmEdicaoTitulo()) return;
    TField& numero = MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"));
    // The cleaned number is written back over what was typed, so the record holds the form
    // LimpaNumeroTitulo returns and not the raw text.
    numero.AsString(LimpaNumeroTitulo(numero.AsString()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject*)
{
    TQuery& t = *MainTable;
    TField& codigo = t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    if (Vazio(codigo) || !EmEdicaoTitulo()) return;
    TQuery q(kDataBase);
    // Two statuses are involved. Oracle does not see select-list aliases in WHERE, so situacao =
    // 'A' tests the table's own column, while the situacao read back further down is the result of
    // the SITUACAO_FORNECEDOR function. A supplier can therefore pass the filter and still be
    // reported as blocked.
    q.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, NORVA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) "
                              "situacao, tipo_pessoa, id_entidade FROM norva_mat.fornecedor WHERE codigo_fornecedor = :codigo_fornecedor "
                              "and situacao = 'A'"));
    ReabreConsulta(q, {{"codigo_fornecedor", codigo.Value()}});
    if (q.IsEmpty()) {
        // A code with no active supplier blanks the name and lets the user leave the field; it is
        // not a refusal.
        t.FieldByName(QStringLiteral("Razao_Social_Fornecedor")).Clear();
        return;
    }
    t.FieldByName(QStringLiteral("Razao_Social_Fornecedor")).AsString(TextoCampo(q, QStringLiteral("razao_social")));
    t.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString(TextoCampo(q, QStringLiteral("cgc")));
    t.FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).AsString(TextoCampo(q, QStringLiteral("tipo_pessoa")));
    // A supplier without an entity skips this check. The supplier's name, CGC and person type are
    // already in the record when this or the next refusal fires.
    if (!ValorDe(q, "id_entidade").IsNullOrEmpty() && !EntidadeAtiva(NumeroCampo(q, QStringLiteral("id_entidade"))))
        RecusaCampo(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError,
                    nullptr);
    if (TextoCampo(q, QStringLiteral("situacao")) == QLatin1String("B")) {
        MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"), QStringLiteral("Fornecedor bloqueado"),
                   MB_ICONWARNING | MB_OK);
        Foca(DBEdit2);
        // Abort ends the exit without a second message, since the reason was shown just above.
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject*)
{
    TField& codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"));
    if (Vazio(codigo) || !EmEdicaoTitulo()) return;
    MainTable->FieldByName(QStringLiteral("Nome_Banco"))
        .AsString(BuscaValor(QStringLiteral("NORVA_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("Codigo_Banco"), QString(), codigo.Value())
                      .ToString());
}

// ---- index and exchange ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject*)
{
    // Besides the index name, this exit decides which exchange controls are visible. The part
    // after the edit block runs in every state, so a locked title also gets the right labels and
    // panels.
    TQuery& t = *MainTable;
    TField& indice = t.FieldByName(QStringLiteral("CODIGO_INDICE"));
    if (EmEdicaoTitulo()) {
        if (!Vazio(indice)) {
            t.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .AsString(BuscaValor(QStringLiteral("NORVA_FIN.indice"), QStringLiteral("Descricao"), QStringLiteral("Codigo_indice"), QString(),
                                     indice.Value())
                              .ToString());
        } else {
            MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, mbOK);
            Foca(DBEdit4);
        }
        // The four amounts take over the display format of VALOR, so that they look alike after
        // the index changes.
        const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat();
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) t.FieldByName(QLatin1String(c)).DisplayFormat(formato);
    }
    const QString nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).ToString();
    // Foreign here means neither the national currency nor MOEDA_ESTRANGEIRA1. With 1 as national
    // and 2 as the first foreign one, index 3 shows the quote of the day, while 1, 2 and an empty
    // index hide it.
    const bool estrangeira = !indice.IsNull() && indice.AsString() != nacional &&
                             indice.AsString() != LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).ToString();
    if (estrangeira) {
        TQuery q(kDataBase);
        q.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || TO_CHAR(norva_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),"
                                  "'FM9990D000') Cotacao_Dia From dual"));
        // The database builds the whole text, the day followed by the value with four decimals. It
        // is stored in the title's COTACAO_DIA only while editing.
        ReabreConsulta(q, {{"codigo_indice", indice.Value()}});
        if (EmEdicaoTitulo()) t.FieldByName(QStringLiteral("COTACAO_DIA")).AsString(TextoCampo(q, QStringLiteral("COTACAO_DIA")));
    }
    Label45->Visible(estrangeira);
    DBEdit_CotacaoDia->Visible(estrangeira);
    AtualizaFechamentoCambio();
    MostraMoedaEstrangeira();
}

QString TF_Titulo_Pagar_Detalhe::CifraIndice(const Variant& indice)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT CIFRA FROM NORVA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA"));
    ReabreConsulta(q, {{"CODIGO_MOEDA", indice}});
    return TextoCampo(q, QStringLiteral("CIFRA"));
}

void TF_Titulo_Pagar_Detalhe::MostraMoedaEstrangeira()
{
    const Variant indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    // This test is wider than the one for the quote of the day: every index other than the
    // national currency shows the panel, MOEDA_ESTRANGEIRA1 included. The caption is looked up
    // only when the panel is visible.
    const bool estrangeira = indice.ToString() != LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).ToString();
    pMoedaEstrangeira->Visible(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->Caption(CifraIndice(indice));
}

void TF_Titulo_Pagar_Detalhe::AtualizaFechamentoCambio()
{
    TQuery& t = *MainTable;
    // The starting value matters: an empty configuration table, like a failed read, leaves it
    // false, and the title is then handled as one in the national currency, clearing included.
    bool visivel = false;
    try {
        auto q = AbreConsulta(QStringLiteral("SELECT moeda_nacional FROM NORVA.config_norva"));
        if (!q->IsEmpty()) visivel = NumeroCampo(t, QStringLiteral("CODIGO_INDICE")) != NumeroCampo(*q, QStringLiteral("moeda_nacional"));
    } catch (const Exception&) {
        visivel = false;
    }
    pnlFechamentoCambio->Visible(visivel);
    // A title in the national currency has no exchange closing: the title goes into edit
    // (a title shown in browse too) and its closing date and value are cleared.
    if (visivel) return;
    // Fields can be written only in edit or insert state, so this must come before the two writes
    // below. Callers should expect a browsed title to come back in edit state.
    if (!EmEdicaoTitulo()) t.Edit();
    t.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).Clear();
    t.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).AsFloat(0);
}

double TF_Titulo_Pagar_Detalhe::Cotacao_Indice(const Variant& indice)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT NORVA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"));
    // The server's date is bound without its time, so the quote is the one of the day and does not
    // depend on the workstation's clock.
    ReabreConsulta(q, {{"INDICE", indice}, {"DATA", Variant(DataServidor().DatePart())}});
    // A missing quote counts as 1, which leaves an amount unchanged when it is multiplied by the
    // result.
    if (q.IsEmpty() || q.Fields[0].IsNull()) return 1;
    return q.Fields[0].AsFloat();
}

// ---- dates ---------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject*)
{
    TQuery& t = *MainTable;
    // The due date is only proposed, never replaced: it is copied from the original due date when
    // it is still empty, the title is being edited and its control can take the focus.
    if (!DBDateEdit3->CanFocus() || !t.FieldByName(QStringLiteral("Data_Vencimento")).IsNull() || !EmEdicaoTitulo()) return;
    TField& original = t.FieldByName(QStringLiteral("Data_Vencimento_Original"));
    if (!original.IsNull()) t.FieldByName(QStringLiteral("Data_Vencimento")).AsDateTime(original.AsDateTime());
}

namespace {
// The discount's limit date may not pass the due date: it is cleared with a notice.
void LimpaDescontoAposVencimento(TQuery& t, TWinControl* campoDesconto)
{
    TField& desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO"));
    TField& vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // Without a discount date there is nothing to compare, so an empty due date alone raises no
    // notice here.
    if (desconto.IsNull()) return;
    // Only the days are compared, and the due date itself is allowed. With the due date on the
    // 10th, a limit on the 10th stays and one on the 12th is cleared. A discount date without any
    // due date is cleared too.
    if (!vencimento.IsNull() && vencimento.AsDateTime().DatePart() >= desconto.AsDateTime().DatePart()) return;
    MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"), mtInformation,
               mbOK);
    // Outside editing the notice and the change of focus still happen, but the field keeps its
    // value.
    if (EmEdicao(&t)) desconto.Clear();
    TF_Titulo_Pagar_Detalhe::Foca(campoDesconto);
}
} // namespace

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject*)
{
    // The missing due date is refused first; RecusaCampo throws, so the discount check below runs
    // only with a due date present.
    if (MainTable->FieldByName(QStringLiteral("Data_Vencimento")).IsNull())
        RecusaCampo(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, DBDateEdit3);
    LimpaDescontoAposVencimento(*MainTable, DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(TObject*)
{
    // The limit date is settled before the net value is worked out, because Valor_Liquido_Titulo
    // reads Data_Desconto.
    LimpaDescontoAposVencimento(*MainTable, DBDateEdit4);
    Calcula_Valor_Liquido();
}

// ---- money fields ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject*)
{
    TQuery& t = *MainTable;
    GeraCustoTituloPagar();
    // The fine and the daily interest derive from percentages of VALOR, so a new value has to pass
    // through both exits again. Each of them also recalculates the net value.
    dbMultaPercExit(dbMultaPerc);
    dbMoraPercExit(dbMoraPerc);
    // The amounts below are seeded only for a new title; changing the value of an existing one
    // stops here.
    if (t.State() != dsInsert) return;
    // Closing first forces Q_Cotacao to run again, so valor_cambio and cotacao_hoje come from a
    // fresh read.
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    const double q = Cotacao_Indice(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    const double valor = NumeroCampo(t, QStringLiteral("VALOR"));
    const bool real = NumeroCampo(t, QStringLiteral("CODIGO_INDICE")) == 1;
    // For an index other than 1, a VALOR of 100 at a quote of 5 gives valor_total 100,
    // valor_titulo 500, valor_atualizado 500 and valor_aberto 100. These writes come after the two
    // percentage exits, whose recalculation also sets valor_atualizado and would otherwise
    // overwrite this one.
    t.FieldByName(QStringLiteral("valor_total")).AsFloat(real ? valor * q : valor);
    t.FieldByName(QStringLiteral("valor_titulo")).AsFloat(real ? valor : valor * q);
    t.FieldByName(QStringLiteral("valor_atualizado")).AsFloat(valor * q);
    t.FieldByName(QStringLiteral("valor_aberto")).AsFloat(valor);
    t.FieldByName(QStringLiteral("valor_cambio")).Value(ValorDe(Q_Cotacao, "valor_cambio"));
    t.FieldByName(QStringLiteral("cotacao_hoje")).Value(ValorDe(Q_Cotacao, "cotacao_hoje"));
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject*)
{
    TQuery& t = *MainTable;
    // A percentage of 2 on a VALOR of 1000 gives a MULTA of 20. With no percentage the typed
    // amount stays, so the fine can also be entered directly.
    if (NumeroCampo(t, QStringLiteral("JUROS_MULTA")) > 0 && EmEdicaoTitulo())
        t.FieldByName(QStringLiteral("MULTA")).AsFloat(NumeroCampo(t, QStringLiteral("JUROS_MULTA")) * NumeroCampo(t, QStringLiteral("VALOR")) / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject*)
{
    TQuery& t = *MainTable;
    if (!EmEdicaoTitulo()) return;
    // A percentage of 0.5 on a VALOR of 1000 gives 5 per day. Without a percentage, a daily amount
    // entered by hand is kept.
    if (NumeroCampo(t, QStringLiteral("JUROS_MORA")) > 0)
        t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat(NumeroCampo(t, QStringLiteral("JUROS_MORA")) * NumeroCampo(t, QStringLiteral("VALOR")) / 100);
    // Daily interest and a fixed interest amount exclude each other, and the field left last wins.
    // Here the daily one stays; DBEdit12Exit does the reverse.
    if (NumeroCampo(t, QStringLiteral("Mora_Diaria")) != 0 && NumeroCampo(t, QStringLiteral("Valor_Juros")) != 0)
        t.FieldByName(QStringLiteral("Valor_Juros")).AsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject*)
{
    TQuery& t = *MainTable;
    if (!EmEdicaoTitulo()) return;
    if (NumeroCampo(t, QStringLiteral("Valor_Juros")) != 0 && NumeroCampo(t, QStringLiteral("Mora_Diaria")) != 0) {
        t.FieldByName(QStringLiteral("Mora_Diaria")).AsFloat(0);
        // The percentage has to go with the daily amount. If it stayed, the next dbMoraPercExit,
        // which DBEdit7Exit also calls, would rebuild Mora_Diaria from it and then zero the
        // interest just typed.
        t.FieldByName(QStringLiteral("Juros_Mora")).AsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TObject*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject*)
{
    TQuery& t = *MainTable;
    if (!EmEdicaoTitulo()) return;
    // A daily discount replaces the single discount, and its limit date goes too because it
    // belongs to the discount being removed. AdrockDBCalcEdit4Exit applies the rule in the other
    // direction.
    if (NumeroCampo(t, QStringLiteral("Desconto_Diario")) > 0 && NumeroCampo(t, QStringLiteral("Desconto")) > 0) {
        t.FieldByName(QStringLiteral("Desconto")).AsFloat(0);
        t.FieldByName(QStringLiteral("Data_Desconto")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject*)
{
    TQuery& t = *MainTable;
    if (!EmEdicaoTitulo()) return;
    const bool comDesconto = NumeroCampo(t, QStringLiteral("DESCONTO")) != 0;
    // The limit date and the discount type make sense only with a discount. They are enabled
    // before Foca below is called, since a disabled control cannot take the focus.
    DBDateEdit4->Enabled(comDesconto);
    DBComboBox1->Enabled(comDesconto);
    DBComboBox1->Color(comDesconto ? clWhite : clMenu);
    if (comDesconto) {
        Foca(DBComboBox1);
        // Entering a discount removes the daily one, so the two never both count in the net value
        // worked out below.
        if (NumeroCampo(t, QStringLiteral("Desconto_Diario")) != 0) t.FieldByName(QStringLiteral("Desconto_Diario")).AsFloat(0);
    } else {
        // With no discount the limit date is dropped and the user is led on to the daily discount
        // instead.
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        Foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TObject*)
{
    TQuery& t = *MainTable;
    if (!EmEdicaoTitulo()) return;
    const bool comDesconto = NumeroCampo(t, QStringLiteral("DESCONTO")) != 0;
    // The discount is tested again because this exit continues the chain: amount, then type, then
    // limit date. With no discount it goes to the daily discount, as in the amount's own exit.
    DBDateEdit4->Enabled(comDesconto);
    if (comDesconto) {
        Foca(DBDateEdit4);
        if (NumeroCampo(t, QStringLiteral("Desconto_Diario")) != 0) t.FieldByName(QStringLiteral("Desconto_Diario")).AsFloat(0);
    } else {
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        Foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TObject*)
{
    if (EmEdicaoTitulo() && NumeroCampo(*MainTable, QStringLiteral("TAXA_BOLETO")) != 0) Calcula_Valor_Liquido();
}

// ---- net value ------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    // The query is reopened in every state, so what it shows stays current for a locked title; the
    // two fields of the record are written only while editing.
    ReabreConsulta(Q_ValorAtualizado, {{"sequencial_titulo_pagar", Variant(Chave())}});
    if (!EmEdicaoTitulo()) return;
    MainTable->FieldByName(QStringLiteral("valor_atualizado")).Value(ValorDe(Q_ValorAtualizado, "valor_atualizado"));
    // The net value is computed from the fields as they stand in the record, so the exits must
    // finish their own writes before calling this method.
    MainTable->FieldByName(QStringLiteral("valor_liquido")).AsFloat(Valor_Liquido_Titulo());
}

double TF_Titulo_Pagar_Detalhe::Valor_Liquido_Titulo()
{
    const TQuery& t = *MainTable;
    // An empty date becomes nullopt and so stays distinct from any real date when the rule
    // receives it.
    const auto data = [&t](const char* c) -> std::optional<TDateTime> {
        const TField& f = t.FieldByName(QLatin1String(c));
        if (f.IsNull()) return std::nullopt;
        return f.AsDateTime();
    };
    TValoresTitulo v;
    // A title counts as settled as soon as it has a data_baixa, whatever its amounts are.
    v.Liquidado = !t.FieldByName(QStringLiteral("data_baixa")).IsNull();
    v.Valor = NumeroCampo(t, QStringLiteral("valor"));
    v.Abatimento = NumeroCampo(t, QStringLiteral("Abatimento"));
    v.Multa = NumeroCampo(t, QStringLiteral("Multa"));
    v.MoraDiaria = NumeroCampo(t, QStringLiteral("Mora_Diaria"));
    v.ValorJuros = NumeroCampo(t, QStringLiteral("Valor_Juros"));
    v.Desconto = NumeroCampo(t, QStringLiteral("Desconto"));
    v.DescontoDiario = NumeroCampo(t, QStringLiteral("Desconto_Diario"));
    v.TaxaBoleto = NumeroCampo(t, QStringLiteral("TAXA_BOLETO"));
    // The discount is read as a percentage only when the type is exactly %; any other text, or
    // none, makes it an amount.
    v.DescontoPercentual = TextoCampo(t, QStringLiteral("desc_tipo_desconto")) == QLatin1String("%");
    v.VencimentoOriginal = data("Data_Vencimento_Original");
    v.DataDesconto = data("Data_Desconto");
    // The leading :: is needed: inside this method the unqualified name finds the member, which
    // takes no arguments, and not the free function holding the rule. Today goes in without its
    // time, so the result does not change during the day.
    return ::Valor_Liquido_Titulo(v, Now().DatePart());
}

// ---- contract, favoured party, sales order ------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TObject*)
{
    // The contract is checked only when the origin is T and a contract has been entered, whether
    // or not the title is being edited.
    if (RG_Origem->Value() != QLatin1String("T") || DBEdit18->Caption().isEmpty()) return;
    TQuery q(kDataBase);
    // NVL lets a contract without a supplier pass for any supplier, while one with a supplier must
    // match the title's. If the title has no supplier the comparison with NULL is never true, and
    // every contract is refused.
    q.SQL.Text(QStringLiteral("select /*PRG #4044*/ id_contrato from norva_fin.contrato C, norva_fin.tipo_contrato T where C.id_tipo_contrato = "
                              "T.id_tipo_contrato and T.tipo IN ('FO','DP','CG') and C.id_contrato = :p_id_contrato and "
                              "NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor"));
    ReabreConsulta(q, {{"p_id_contrato", MainTable->FieldByName(QStringLiteral("id_contrato")).Value()},
                       {"p_fornecedor", MainTable->FieldByName(QStringLiteral("codigo_fornecedor")).Value()}});
    if (q.IsEmpty()) RecusaCampo(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning, DBEdit18);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject*)
{
    TQuery& t = *MainTable;
    if (NumeroCampo(t, QStringLiteral("CODIGO_FAVORECIDO")) == 0) return;
    // The favoured party of the title's own supplier: both codes are bound.
    TQuery linha(kDataBase);
    linha.SQL.Text(QStringLiteral(
        "SELECT /*PRG #4044*/ F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA, CCE.CONTA,\n"
        "       CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO\n"
        "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, NORVA_MAT.FORNECEDOR F, NORVA_MAT.FORNECEDOR F2, NORVA_FIN.BANCO B\n"
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO AND CCE.CODIGO_BANCO = B.CODIGO_BANCO\n"
        "   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    ReabreConsulta(linha, {{"CODIGO_FAVORECIDO", t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).Value()},
                           {"CODIGO_FORNECEDOR", t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
    if (linha.IsEmpty()) {
        // The shown details are cleared before the refusal throws, so those of a previous favoured
        // party do not stay beside an invalid code.
        if (EmEdicaoTitulo())
            for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
                t.FieldByName(QLatin1String(c)).Clear();
        RecusaCampo(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, edtFavorecido);
    }
    // Columns are read by position in the SELECT above, counting from 0: 4 is the bank code, 9 the
    // bank name and 10 the person type of the favoured party. Inserting or moving a column there
    // means renumbering every call below.
    const auto valor = [&linha](int i) { return linha.Fields[i].AsString(); };
    if (EmEdicaoTitulo()) {
        // The first five are joined texts for display, the rest the separate parts. Bank 10 named
        // Alfa gives BANCO_FAV the text 10-Alfa, while CODIGO_BANCO_FAVORECIDO_CCE receives 10
        // alone.
        const std::pair<const char*, QString> campos[] = {
            {"RAZAO_FAVORECIDO", valor(1)},
            {"CGC_FAVORECIDO", valor(2)},
            {"BANCO_FAV", valor(4) + QStringLiteral("-") + valor(9)},
            {"CODIGO_AGENCIA_FAV", valor(5) + QStringLiteral("-") + valor(6)},
            {"CONTA_CORRENTE_FAV", valor(7) + QStringLiteral("-") + valor(8)},
            {"CODIGO_BANCO_FAVORECIDO_CCE", valor(4)},
            {"TIPO_PESSOA_FAVORECIDO_CCE", valor(10)},
            {"CONTA_FAVORECIDO_CCE", valor(7)},
            {"DIGITO_CONTA_FAVORECIDO_CCE", valor(8)},
            {"AGENCIA_FAVORECIDO_CCE", valor(5)},
            {"DIGITO_AGENCIA_CCE", valor(6)}};
        for (const auto& [coluna, texto] : campos) t.FieldByName(QLatin1String(coluna)).AsString(texto);
    }
    // The label and the input mask follow the person type found, and are set outside editing as
    // well. J gives CNPJ; any other type gives CPF.
    const QString tipo = valor(10);
    lblCNPJ->Caption(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    ReabreConsulta(Q_Aux, {{"TIPO_ENTIDADE", Variant(tipo)}});
    DBEdit_CGCFavorecido->EditMask(TextoCampo(Q_Aux, QStringLiteral("MASCARA")));
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(TObject*)
{
    // The description goes only to the label, so this exit changes nothing in the title and may
    // run in any state.
    lblOrdemVenda->Caption(BuscaValor(QStringLiteral("NORVA_VEN.ordem_venda"), QStringLiteral("Descricao"), QStringLiteral("id_ordem_Venda"),
                                      QString(), Variant(edtOrdemExp->Caption()))
                               .ToString());
}

// ---- distribution table ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TObject*)
{
    TQuery& t = *MainTable;
    const Variant gravado = BuscaValor(QStringLiteral("NORVA_FIN.TITULO_PAGAR"), QStringLiteral("VALOR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                       QString(), Variant(Chave()));
    // The title is saved first because the procedure works from its key in the database. That
    // happens for a new title, for one whose VALOR differs from the stored one and for one in edit
    // without a data_baixa. A title not found in the table compares as 0.
    const bool guarda = t.State() == dsInsert || NumeroCampo(t, QStringLiteral("VALOR")) != (gravado.IsNullOrEmpty() ? 0 : gravado.ToDouble()) ||
                        (t.State() == dsEdit && t.FieldByName(QStringLiteral("data_baixa")).IsNull());
    if (guarda) {
        if (ModoDevolucao()) {
            Gravar(t);
        } else {
            Grava();
            // If saving took the title out of edit, it is put back so that the user can go on
            // changing it.
            if (!EmEdicaoTitulo()) t.Edit();
        }
    }
    // Without a table chosen the click amounts to the save above and nothing more.
    if (Edit2->Caption().trimmed().isEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label44->Caption() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // The block commits the table's rows itself; a failing procedure leaves none of them.
    TQuery bloco(kDataBase);
    bloco.SQL.Text(QStringLiteral("begin NORVA_GER.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
                                  ":p_sequencial_titulo_pagar); commit; end;"));
    bloco.ParamByName(QStringLiteral("p_id_tabela_rateio")).AsFloat(StrToFloat(Edit2->Caption()));
    // The key is read again here, after the save, and not kept from the start of the method.
    bloco.ParamByName(QStringLiteral("p_sequencial_titulo_pagar")).AsFloat(Chave());
    bloco.ExecSQL();
    // The rows were inserted by the database procedure, so the query has to be reopened for the
    // screen to show them.
    ReabreConsulta(Q_Custo_Titulo_Pagar, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

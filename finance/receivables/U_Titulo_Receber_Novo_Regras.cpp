// The title rules on the list's query: defaults of a new row, the origin choices
// locked on edit, the checks before a post (in their order; each refusal shows its
// message and aborts the post silently), the links and the business-day due date after
// it, the emission-date window and the links kept for the invoice when the list closes.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"

using namespace titulo_receber;

namespace titulo_receber {

// Puts the dataset into edit first if it is neither editing nor inserting, as a field can't be
// written otherwise. The post is left to the caller.
void GravaCampo(TDataSet& ds, const QString& campo, const Variant& valor)
{
    if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
    ds.FieldValues(campo, valor);
}

// Blanks count as empty, so "  " is empty, while "0" is not.
bool Vazio(const Variant& v) { return v.IsNull() || v.IsEmpty() || v.ToString().trimmed().isEmpty(); }

// Turns null or blank into 0, so callers that compare with 0 treat "not filled" and "zero" alike.
// Where the difference matters, use Vazio.
double Numero(const Variant& v) { return Vazio(v) ? 0 : v.ToDouble(); }

// Gives the first column of the first row. Null comes back both when no row is found and when the
// column itself is null, so the caller can't tell the two apart.
Variant ValorSQL(const QString& sql, const std::vector<std::pair<QString, Variant>>& parametros)
{
    auto q = Consulta(sql, parametros);
    return q->Eof() ? Variant(Null) : q->Fields[0].Value();
}

} // namespace titulo_receber

// ---------------------------------------------------------------- a new row

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(TDataSet*)
{
    // The steps build on each other: the company has to be known before its currency is looked up,
    // and the species before its description.
    TQuery& t = Q_Titulo_Receber;
    // The key.
    const Variant chave = ValorSQL(QStringLiteral("SELECT /*PRG #4049*/ NORVA_FIN.SQ_TITULO_RECEBER.NEXTVAL SEQUENCIAL FROM DUAL "), {});
    // Both fields get the same number. The links queued after the post and the advance check pass
    // CHAVE as SEQUENCIAL_TITULO_RECEBER, so the two must not drift apart. A sequence number drawn
    // for a row that is then cancelled is not given back, which leaves gaps in the keys.
    t.FieldValues(QStringLiteral("CHAVE"), chave);
    t.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    // The company of the selector, else the session's.
    const double escolhida = Numero(DBLookupComboBox1->KeyValue());
    // An empty selector reads as 0, and the session's company is taken.
    const Variant empresa = escolhida != 0 ? Variant(escolhida) : EmpresaAtual();
    t.FieldValues(QStringLiteral("CODIGO_EMPRESA"), empresa);
    // Starts equal to CODIGO_EMPRESA but is a field of its own: AjustaVencimentoUtil reads this
    // one to find the business day, while the account check reads CODIGO_EMPRESA.
    t.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL"), empresa);
    // The local company's name, unless a billing or supplier-advance screen fills it.
    if (!F_Titulo_Receber_Novo_Detalhe->NotaFaturadaAberta() && !AdiantamentoFornecedorDetalhe)
        F_Titulo_Receber_Novo_Detalhe->DBEdit11Exit(nullptr);
    // A title keyed by hand, pending approval.
    t.FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("D"));
    // Agrees with origin "D" above; the insert's BeforePost works it out again from the origin, in
    // case that was changed.
    t.FieldValues(QStringLiteral("MANUAL"), 1);
    t.FieldValues(QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("P"));
    t.FieldValues(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"), QStringLiteral("Pendente"));
    // The company's currency.
    t.FieldValues(QStringLiteral("CODIGO_INDICE"),
                  BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // Today.
    t.FieldValues(QStringLiteral("DATA_EMISSAO"), Date());
    // The highest species.
    const Variant especie = ValorSQL(QStringLiteral("SELECT MAX(CODIGO_ESPECIE) FROM NORVA_FIN.ESPECIE_TITULO"), {});
    // MAX returns a row even on an empty table, with a null in it, so the species is then left
    // null.
    t.FieldValues(QStringLiteral("CODIGO_ESPECIE"), especie);
    t.FieldValues(QStringLiteral("DESCRICAO_ESPECIE_TITULO"),
                  BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), {}, especie));
    // No exchange closing, and the national currency's symbol.
    t.FieldValues(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), 0);
    const Variant cifra = ValorSQL(QStringLiteral("SELECT I.CIFRA FROM NORVA.CONFIG_NORVA C, NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL"), {});
    // No row comes back if the configured currency has no entry in INDICE; the symbol is then left
    // untouched.
    if (!cifra.IsNull()) t.FieldValues(QStringLiteral("CIFRA_MOEDA_NACIONAL"), cifra);
    t.FieldValues(QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("."));
}

// ---------------------------------------------------------------- entering edit

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(TDataSet*)
{
    // Takes away choices of the origin group when a row enters edit. The items 2 to 5 are disabled
    // for any title, the first two and, with the academic option, the last one just for a billing
    // title while the detail form is showing.
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    TDBRadioGroup& origem = *d.AdrockDBRadioGroup1;
    const bool academico = d.UtilizaAcademico();
    if (d.Showing() && TextoCampo(Q_Titulo_Receber, QStringLiteral("ORIGEM")) == QLatin1String("F")) {
        d.HabilitaItemOrigem(0, false);
        d.HabilitaItemOrigem(1, false);
        // The last item is addressed by count, because its position depends on how many items the
        // group has.
        if (academico) d.HabilitaItemOrigem(origem.Items().Count() - 1, false);
    }
    // Positions 3 to 6 of the group (1-based): the items 2 to 5.
    for (int i = 2; i <= 5 && i < origem.Items().Count(); ++i) d.HabilitaItemOrigem(i, false);
}

// ---------------------------------------------------------------- before a post

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(TDataSet* DataSet)
{
    // Derived fields are filled and checks made in turn, and the first refusal ends the post.
    // Values written before a refusal stay in the row being edited and are worked out again at the
    // next post. The order matters: the company's parameters are opened before ChecaContaContabil
    // reads them, and the approval stamp comes last, once the checks have passed.
    TDataSet& t = *DataSet;
    if (vSelecao) return;
    // A post of the Gerar mark alone runs none of the rules.
    if (TField* marca = t.FindField(QStringLiteral("check")))
        if (!marca->Value().IsNull() && t.State() == dsEdit && marca->Value() != marca->OldValue()) return;
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    // Read once for the rules that hold for new rows alone; an edit is not refused for its billing
    // origin, and its MANUAL flag is kept.
    const bool inserindo = t.State() == dsInsert;
    const QString origem = TextoCampo(t, QStringLiteral("ORIGEM"));
    // Manual by origin.
    if (inserindo) t.FieldValues(QStringLiteral("MANUAL"), origem == QLatin1String("D") ? 1 : 0);
    // The species' key.
    t.FieldValues(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                  BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, t.FieldValues(QStringLiteral("CODIGO_ESPECIE"))));
    // The parameters of the company typed.
    d.AbreParametroEmpresa();
    // Billing titles come only from the invoice entry.
    if (inserindo && !d.EntradaNotaAberta() && origem == QLatin1String("F"))
        Recusa(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), mtInformation);
    // The description: the customer's name, else the commitment's.
    const double cliente = NumeroCampo(t, QStringLiteral("CODIGO_CLIENTE"));
    // Written again at each post that reaches this point, so a description typed by hand is
    // replaced. With customer 0 or blank the commitment's description is used.
    t.FieldValues(QStringLiteral("DESCRICAO_TITULO"),
                  cliente != 0 ? BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("Razao_Social"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente)
                               : BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("Descricao"), QStringLiteral("CODIGO_EMPENHO"), {},
                                            t.FieldValues(QStringLiteral("CODIGO_EMPENHO"))));
    // A revenue or non-operating commitment.
    const Variant grupo = ValorSQL(QStringLiteral("SELECT COUNT(*) FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G"
                                                  " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')"
                                                  " AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
                                   {{QStringLiteral("CODIGO_EMPENHO"), t.FieldValues(QStringLiteral("CODIGO_EMPENHO"))}});
    // A blank commitment matches no row in the count and is refused here too, which makes the
    // commitment mandatory. The unified chart of accounts changes just the wording.
    if (Numero(grupo) == 0)
        Recusa(d.plano_contas_unificado != 0
                   ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                   : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
               mtError);
    // The ledger account and its cost object.
    ChecaContaContabil(t);
    // The charging species' kind.
    t.FieldValues(QStringLiteral("TIPO_COBRANCA"),
                  BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("id_especie_cobranca"), {},
                             t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA"))));
    // The bank account.
    d.ValidaContaCorrente();
    // The panel follows the field: it shows when a corresponding account is filled in and is
    // hidden when it is blank.
    d.Panel8->Visible(!Vazio(t.FieldValues(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))));
    // The supplier advance.
    ChecaAdiantamentoFornecedor(t);
    // Customer, issuer and agent active.
    ChecaEntidades(t);
    // The emission-date window.
    if (!ValidaDataEmissao(t)) Abort();
    // The approval stamp.
    if (origem != QLatin1String("F")) {
        // For titles not from billing, the creator also becomes the approver. User and date are
        // filled separately, and a value already there is kept; if the creation field is blank
        // too, the approval field stays blank.
        if (Vazio(t.FieldValues(QStringLiteral("USUARIO_APROVA"))) && !Vazio(t.FieldValues(QStringLiteral("USUARIO_CRIACAO"))))
            t.FieldValues(QStringLiteral("USUARIO_APROVA"), t.FieldValues(QStringLiteral("USUARIO_CRIACAO")));
        if (Vazio(t.FieldValues(QStringLiteral("DATA_APROVA"))) && !Vazio(t.FieldValues(QStringLiteral("DATA_CRIACAO"))))
            t.FieldValues(QStringLiteral("DATA_APROVA"), t.FieldValues(QStringLiteral("DATA_CRIACAO")));
    }
}

// Works in two ways. Without the unified chart of accounts it asks for nothing but the cost
// object, and just on new rows when the company's parameter requires it. With it, the account
// behind the commitment decides: whether a cost object is needed, whether that object is allowed,
// and whether the account itself can be used by the company.
void TF_Titulo_Receber_Novo::ChecaContaContabil(TDataSet& t)
{
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    const bool inserindo = t.State() == dsInsert;
    // If the parameter query is not open the cost object counts as optional, so BeforePost calls
    // AbreParametroEmpresa before coming here.
    const bool objetoObrigatorio = d.Q_Parametro.Active() && NumeroCampo(d.Q_Parametro, QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")) == 1;
    const bool semObjeto = Vazio(t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    if (d.plano_contas_unificado != 1) {
        if (inserindo && objetoObrigatorio && semObjeto) Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtInformation);
        return;
    }
    const Variant empenho = t.FieldValues(QStringLiteral("CODIGO_EMPENHO"));
    // Has to run for this row's commitment before the columns of Q_ContaContabil are read below.
    d.verifica_conta_contabil(Numero(empenho));
    TQuery& cc = d.Q_ContaContabil;
    if (NumeroCampo(cc, QStringLiteral("possui_objeto_custo")) >= 1) {
        if (inserindo && objetoObrigatorio && Vazio(t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"))))
            Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtInformation);
        // Counts links between the object and the account, with the object active. A blank object
        // matches none, so for an account that takes cost objects it is refused here even on an
        // edit or where the parameter leaves it optional.
        const Variant permitido = ValorSQL(
            QStringLiteral("SELECT COUNT(*) FROM NORVA_GER.OBJETO_CUSTO O, NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                           " WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"
                           " AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"),
            {{QStringLiteral("CODIGO_OBJETO_CUSTO"), t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"))},
             {QStringLiteral("CODIGO_CONTA_CONTABIL"), cc.FieldValues(QStringLiteral("codigo_conta_contabil"))}});
        if (Numero(permitido) == 0)
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
    }
    // An account without a cost centre carries no cost object: one that was typed is blanked
    // instead of refused. This comes after the check above, which still needs the typed object.
    if (NumeroCampo(cc, QStringLiteral("possui_centro_custo")) == 0 && !Vazio(t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"))))
        t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"), Null);
    if (!Vazio(empenho)) {
        // Passes when the commitment is active and of financial type 1, and an account with the
        // same code has no child accounts and belongs to the company or to one that lists it as a
        // branch. If company 12 is a branch of company 3, accounts of 12 and of 3 both pass.
        const Variant valida = ValorSQL(
            QStringLiteral("SELECT COUNT(*) FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL C"
                           " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                           "   AND C.CONTA = E.CODIGO_EMPENHO"
                           "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN"
                           "        (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
                           "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
            {{QStringLiteral("CODIGO_EMPENHO"), empenho}, {QStringLiteral("CODIGO_EMPRESA"), t.FieldValues(QStringLiteral("CODIGO_EMPRESA"))}});
        if (Numero(valida) == 0)
            Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                  "É necessário configurá-la no cadastro de Plano de Contas! "),
                   mtError);
    }
}

// Refuses a title that would take the repayments of a supplier advance above its amount. With an
// advance of 1000.00, 300.00 already offset and 500.00 in other titles, 800.00 is used up: a title
// of 200.00 reaches 1000.00 and passes, one of 200.01 is refused. A title tied to no advance
// leaves early.
void TF_Titulo_Receber_Novo::ChecaAdiantamentoFornecedor(TDataSet& t)
{
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    const Variant ressarcimento =
        ValorSQL(QStringLiteral("SELECT MAX(ID_ADIANTAMENTO_FORNECEDOR) FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO"
                                " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                 {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
    // A link already stored for the title wins over the number held in the form. Without one, the
    // form's number is kept, which covers a new title whose link is not yet written.
    if (!Vazio(ressarcimento)) id_adiantamento_fornecedor = ressarcimento.ToDouble();
    if (id_adiantamento_fornecedor == 0) return;
    TQuery q(kDataBase);
    // The other titles are summed without this one, because its stored value would otherwise count
    // next to the new value when it is edited. NVL makes an advance with no payments or no other
    // titles count as 0 instead of null, which would make the total unknown.
    q.SQL.Text(QStringLiteral(
        "SELECT A.DATA_CRIACAO, A.VALOR_ADIANTAMENTO,\n"
        "       ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
        "                   WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,\n"
        "       ROUND(NVL((SELECT SUM(T.VALOR) FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO R, NORVA_FIN.TITULO_RECEBER T\n"
        "                   WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR\n"
        "                     AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "                     AND T.SEQUENCIAL_TITULO_RECEBER <> :SEQUENCIAL_TITULO_RECEBER), 0), 2) TOTAL_TITULO\n"
        "  FROM NORVA_FIN.ADIANTAMENTO_FORNECEDOR A\n"
        " WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ID_ADIANTAMENTO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(chave);
    q.ParamByName(QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR")).AsFloat(id_adiantamento_fornecedor);
    q.Open();
    // An advance that is not found sets no limit, and the title passes.
    if (q.Eof()) return;
    const double valorPago = NumeroCampo(q, QStringLiteral("VALOR_PAGO"));
    const double totalTitulo = NumeroCampo(q, QStringLiteral("TOTAL_TITULO"));
    const double valorTotal = ArredondaCasas(2, valorPago + totalTitulo);
    const double adiantamento = NumeroCampo(q, QStringLiteral("VALOR_ADIANTAMENTO"));
    const double valor = NumeroCampo(t, QStringLiteral("VALOR"));
    // Both sides are rounded to cents before comparing. Sums of doubles carry tiny remainders: 0.1
    // + 0.2 comes out slightly above 0.3 and would be refused against an advance of exactly 0.30.
    if (ArredondaCasas(2, valor + valorTotal) <= ArredondaCasas(2, adiantamento)) return;
    const auto fmt = [](double v) { return FormatFloat(QStringLiteral("####0.00"), v); };
    QString msg;
    // When telaAdiantamentoFornecedor is 1, the sentence naming the advance's date is left out and
    // the message starts with the sums.
    if (telaAdiantamentoFornecedor != 1)
        msg = QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ") +
              FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldValues(QStringLiteral("DATA_CRIACAO")).ToDateTime()) + QStringLiteral(".");
    // The first figure is the titles including this one, without the offset amount, which is shown
    // apart. For the refused title of 200.01 above it reads 700.01, then 300.00 and 1000.00.
    msg += QStringLiteral("A somatória dos ressarcimentos: ") + fmt(totalTitulo + valor) + QStringLiteral(" com valor compensado :") +
           fmt(valorPago) + QStringLiteral(", ultrapassa o valor do adiantamento:") + fmt(adiantamento) +
           QStringLiteral(". Por Favor, verifique!");
    Recusa(msg, mtInformation);
}

void TF_Titulo_Receber_Novo::ChecaEntidades(TDataSet& t)
{
    struct Entidade {
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* mensagem;
    };
    // The issuer is looked up in the customer table through its own code field, so the title's
    // field (codigo) and the table's key (chave) are kept apart. The order of the rows decides
    // which inactive party is reported first.
    static const Entidade kEntidades[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "NORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "NORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Entidade& e : kEntidades) {
        const double codigo = NumeroCampo(t, QString::fromLatin1(e.codigo));
        // A party is checked when both its code and its name are filled; a code of 0 or a blank
        // name means there is none on this title.
        if (codigo == 0 || TextoCampo(t, QString::fromLatin1(e.nome)).trimmed().isEmpty()) continue;
        // A customer, issuer or agent without an entity counts as inactive.
        const Variant entidade = BuscaValor(QString::fromLatin1(e.tabela), QStringLiteral("ID_ENTIDADE"), QString::fromLatin1(e.chave), {}, codigo);
        if (Vazio(entidade) || EntidadeAtiva(entidade.ToDouble()) == 0) Recusa(QString::fromUtf8(e.mensagem), mtError);
    }
}

// ---------------------------------------------------------------- emission date

int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso()
{
    const Variant v = ValorSQL(QStringLiteral("SELECT VALOR_N FROM NORVA_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME"),
                               {{QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso")}});
    // A missing or blank parameter gives 0, which its callers take as "no window". A fraction is
    // cut off, so 5.9 counts as 5 days.
    return Vazio(v) ? 0 : int(v.ToDouble());
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(const TDataSet& dados) const
{
    // The parameter is queried last, so rows that are being edited or have another origin cost no
    // trip to the database.
    return dados.State() == dsInsert && TextoCampo(dados, QStringLiteral("ORIGEM")).startsWith(QLatin1Char('D')) &&
           DiasEmissaoTituloAvulso() > 0;
}

// True means the post may go on. Just new titles of origin "D" are held to the window; on failure
// the message is shown here and the caller aborts without a second one.
bool TF_Titulo_Receber_Novo::ValidaDataEmissao(TDataSet& dados)
{
    if (dados.State() != dsInsert || TextoCampo(dados, QStringLiteral("ORIGEM")) != QLatin1String("D")) return true;
    const int dias = DiasEmissaoTituloAvulso();
    // With 0 or a negative number of days the window is off and the date is accepted as it is.
    if (dias <= 0) return true;
    // The same function fills DATA_EMISSAO on a new row, so the date proposed there falls inside
    // the window.
    const TDateTime hoje = Date();
    // A TDateTime counts in days, so subtracting goes back whole days. With 5 days on the 20th the
    // window runs from the 15th to the 20th, both ends included.
    const TDateTime inicio(hoje.value - dias);
    // The time is dropped; an emission stamped today at 15:00 would otherwise lie after "hoje" and
    // be refused.
    const TDateTime emissao = dados.FieldValues(QStringLiteral("DATA_EMISSAO")).ToDateTime().DatePart();
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    if (emissao.value >= inicio.value && emissao.value <= hoje.value) {
        // An accepted date is locked and greyed in the detail form, while a refused one leaves the
        // field as it was so that it can be corrected.
        d.AdrockDBDateTimeEdit1->ReadOnly(true);
        d.AdrockDBDateTimeEdit1->Color(clBtnFace);
        return true;
    }
    MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                                FormatDateTime(QStringLiteral("dd/mm/yyyy"), inicio) + QStringLiteral(" e ") +
                                FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje),
                            QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
    return false;
}

// ---------------------------------------------------------------- after a post

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(TDataSet* DataSet)
{
    struct FimSelecao {
        bool& f;
        ~FimSelecao() { f = false; }
    } fim{vSelecao};
    if (vSelecao) return;
    TDataSet& t = *DataSet;
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    // The advance belongs to this post only.
    id_adiantamento_fornecedor = 0;
    // The links, written inside the save's transaction once the row is applied.
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    // Emptied before filling, so links of an earlier save are not queued again. It also matters
    // within one save: when AjustaVencimentoUtil posts the row a second time, this method runs
    // again and the same links would otherwise be queued twice.
    d.VinculosPendentes.clear();
    // The flag avulsa decides between the two kinds of invoice, so at most one invoice link is
    // queued. This one carries the invoice's order as well, the other passes a null order.
    if (const TDataSet* nota = d.NotaFaturadaAberta(); nota && !avulsa)
        d.VinculosPendentes.push_back({kSQLVinculaTituloNota,
                                       {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave},
                                        {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota->FieldValues(QStringLiteral("sequencial_nota_saida"))},
                                        {QStringLiteral("SEQUENCIAL_PEDIDO"), nota->FieldValues(QStringLiteral("sequencial_pedido"))}}});
    if (const TDataSet* nota = d.NotaAvulsaAberta(); nota && avulsa)
        d.VinculosPendentes.push_back({kSQLVinculaTituloNota,
                                       {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave},
                                        {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota->FieldValues(QStringLiteral("sequencial_nota_saida"))},
                                        {QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(Null)}}});
    // Independent of the invoice links: a title can queue this one in addition.
    if (cte && id_cte > 0)
        d.VinculosPendentes.push_back({kSQLVinculaTituloCte,
                                       {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}, {QStringLiteral("ID_CTE"), id_cte}}});
    // A replicated company is fixed once saved.
    if (Numero(LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1 && !Vazio(t.FieldValues(QStringLiteral("CODIGO_EMPRESA")))) {
        // Field and search button are locked together, as the button would be another way to
        // change the company.
        d.DBEdit30->ReadOnly(true);
        d.DBEdit30->Color(clBtnFace);
        d.b_empresa->Enabled(false);
    }
    // The account now validated.
    d.old_banco = NumeroCampo(t, QStringLiteral("codigo_banco"));
    d.old_conta = NumeroCampo(t, QStringLiteral("sequencial_conta_corrente"));
    // The business-day due date.
    AjustaVencimentoUtil(t);
}

// Asks the database for the extended due date and, if it is another day, writes it and posts the
// row again. That post fires BeforePost and AfterPost once more, and AfterPost calls this method
// again, where the flag ends the chain. If the 10th is moved to the 12th, the row is posted with
// the 12th and the inner call returns at once. AfterPost calls it last, so its own work is done
// before the events nest.
void TF_Titulo_Receber_Novo::AjustaVencimentoUtil(TDataSet& t)
{
    if (reaplicandoVencimento_ || t.FieldValues(QStringLiteral("DATA_VENCIMENTO")).IsNull()) return;
    const Variant util = ValorSQL(QStringLiteral("SELECT NORVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA, :DATA_VENCIMENTO) FROM DUAL"),
                                  {{QStringLiteral("CODIGO_EMPRESA"), t.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL"))},
                                   {QStringLiteral("DATA_VENCIMENTO"), t.FieldValues(QStringLiteral("DATA_VENCIMENTO"))}});
    // Compared by day alone: a difference in the time of day causes no second post.
    if (Vazio(util) || util.ToDateTime().DatePart().value == t.FieldValues(QStringLiteral("DATA_VENCIMENTO")).ToDateTime().DatePart().value) return;
    // The moved date is posted once more; that post runs the rules a single time.
    struct Reaplica {
        bool& f;
        explicit Reaplica(bool& x) : f(x) { f = true; }
        // Cleared also when the second post is refused and throws; a flag left on would switch the
        // adjustment off for later saves.
        ~Reaplica() { f = false; }
    } reaplica(reaplicandoVencimento_);
    // After a post the row is normally back in browse, where fields can't be written; if it is
    // already in edit, it is used as it stands.
    if (t.State() == dsBrowse) t.Edit();
    t.FieldValues(QStringLiteral("DATA_VENCIMENTO"), util.ToDateTime().DatePart());
    t.Post();
}

// ---------------------------------------------------------------- links kept for the invoice

void TF_Titulo_Receber_Novo::VinculaTitulosNotaSaida()
{
    // The titles to link are the numbers stored under key 33 of this table. With no rows there,
    // nothing is linked.
    const auto titulos = Consulta(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 33"));
    // An order of 0 stands for no order and is passed on as Null, as with the avulsa invoice in
    // AfterPost.
    const Variant pedido = vSeqPedido == 0 ? Variant(Null) : Variant(vSeqPedido);
    for (; !titulos->Eof(); titulos->Next()) {
        TQuery bloco(kDataBase);
        bloco.SQL.Text(QString::fromUtf8(kSQLVinculaTituloNota));
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(NumeroCampo(*titulos, QStringLiteral("NUMERO")));
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(vSeqNotaSaida);
        // The type is set by hand because the value may be Null, and a Null carries no type from
        // which the parameter could take one.
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).DataType(ftFloat);
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value(pedido);
        // Runs once per title, with the same invoice and order each time and just the title's
        // number changing.
        bloco.ExecSQL();
    }
}

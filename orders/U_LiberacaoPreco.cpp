/*
 * Lists the price releases of one company and checks a release before it is written. The company
 * is the current row of Q_Empresa: choosing another moves that row, and the list and the
 * parameters are then read for it. New, change and delete are handed to a detail form that works
 * on this form's MainTable, so the defaults on insert and the checks before post run from the
 * events of that table. The checks stop at the first refusal, and a discount covered by the user's
 * bands ends them early.
 */
#include "orders/U_LiberacaoPreco.h"
#include "orders/RegrasLiberacaoPreco.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"

TFormSlot<TF_LiberacaoPreco> F_LiberacaoPreco;

namespace {
inline QString LiberacaoCampo(const char* c) { return QString::fromLatin1(c); }

// The captions the release's fields show.
const std::pair<const char*, const char*> kRotulosLiberacao[] = {
    {"CLIENTE", "Cliente"},         {"PRODUTO", "Produto"},           {"REPRESENTANTE", "Representante"},
    {"DATA", "Data"},               {"PRECO_ANTERIOR", "Preço Anterior"}, {"PRECO_LIBERADO", "Preço Liberado"},
    {"NUMERO_TABELA", "Número Tabela"}, {"TABELA_PRECO", "Tabela Preço"}, {"CONDICAO_PAGAMENTO", "Condição Pagamento"},
    {"USUARIO", "Usuário Liberação"}};
} // namespace

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* owner) : TCF_LiberacaoPreco(owner)
{
    MainTable->AfterInsert = [this](TDataSet* d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](TDataSet* d) { MainTableBeforePost(d); };
    MainTable->AfterOpen = [this](TDataSet* d) { MainTableAfterOpen(d); };
    DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
    // A double click enters B_NovoClick with the grid as Sender, which is handled there as a
    // change, not as a new release.
    DBGrid1->OnDblClick = [this](TObject* s) { B_NovoClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    DoCreate();
}

TF_LiberacaoPreco::~TF_LiberacaoPreco()
{
    BeforeDestruction();
}

// ---------------------------------------------------------------- the form

void TF_LiberacaoPreco::FormCreate(TObject* Sender)
{
    TCF_LiberacaoPreco::FormCreate(Sender);
    Detalhe = new TF_LiberacaoPrecoDetalhe(this);
    F_LiberacaoPrecoDetalhe = Detalhe;
    Q_Empresa->Open();
    // Starts on the first company of the query; FormShow moves to the current company when there
    // is one.
    if (!Q_Empresa->IsEmpty()) DBLookupComboBox1->KeyValue(Q_Empresa->FieldByName(LiberacaoCampo("CODIGO_EMPRESA")).Value());
    AbreParametros();
}

void TF_LiberacaoPreco::FormDestroy(TObject* Sender)
{
    TCF_LiberacaoPreco::FormDestroy(Sender);
    // The global slot is cleared only if it still points to this form's detail, so one set
    // meanwhile by another instance is left alone. This must come before the delete, while the
    // pointer is still valid.
    if (F_LiberacaoPrecoDetalhe.get() == Detalhe) F_LiberacaoPrecoDetalhe = nullptr;
    delete Detalhe;
    Detalhe = nullptr;
}

void TF_LiberacaoPreco::FormShow(TObject* Sender)
{
    TCF_LiberacaoPreco::FormShow(Sender);
    const Variant empresa = EmpresaAtual();
    if (!empresa.IsNullOrEmpty()) EscolheEmpresa(empresa.ToDouble());
    // After the company is chosen, because the search binds the company of the current row.
    B_Localiza->Click();
}

// Read from the query's row and not from the combo, so code that changes the company must move
// Q_Empresa before it calls this.
double TF_LiberacaoPreco::CodigoEmpresa() const { return NumeroCampo(*Q_Empresa, LiberacaoCampo("CODIGO_EMPRESA")); }

void TF_LiberacaoPreco::EscolheEmpresa(double codigoEmpresa)
{
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    // The combo follows only when the company is found, so it does not show a company the query is
    // not on.
    if (Q_Empresa->Locate(LiberacaoCampo("CODIGO_EMPRESA"), Variant(codigoEmpresa))) DBLookupComboBox1->KeyValue(Variant(codigoEmpresa));
    AbreParametros();
}

void TF_LiberacaoPreco::AbreParametros() { ReabreConsulta(*Q_Parametros, {{"CODIGO_EMPRESA", Variant(CodigoEmpresa())}}); }

bool TF_LiberacaoPreco::TabelaDescentralizada() const
{
    // 1 means that price tables belong to a company; ValidaTabela then also asks for the company
    // of the release.
    return NumeroCampo(*Q_Parametros, LiberacaoCampo("TABELA_PRECO_DESCENTRALIZADA")) == 1;
}

void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender)
{
    TCF_LiberacaoPreco::B_LocalizaClick(Sender);
    MainTable->Close();
    if (!MainTable->Prepared()) MainTable->Prepare();
    MainTable->ParamByName(LiberacaoCampo("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa());
    MainTable->Open();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject* Sender)
{
    const Variant chave = DBLookupComboBox1->KeyValue();
    // Moves the row first: the search and the parameters below both take the company from it.
    if (!chave.IsNullOrEmpty()) Q_Empresa->Locate(LiberacaoCampo("CODIGO_EMPRESA"), chave);
    B_LocalizaClick(Sender);
    AbreParametros();
}

bool TF_LiberacaoPreco::LocalizaLiberacao(double idLiberacao)
{
    // A closed list gives false, the same as a release that is not in it.
    return MainTable->Active() && MainTable->Locate(LiberacaoCampo("ID_LIBERACAO_PRECO"), Variant(idLiberacao));
}

void TF_LiberacaoPreco::B_NovoClick(TObject* Sender)
{
    if (Sender == B_Novo) {
        Detalhe->NovoRegistro(*MainTable);
    } else if (Sender == B_Altera || Sender == DBGrid1) {
        // With an empty list there is no row to change, so a double click on the empty grid does
        // nothing.
        if (!MainTable->IsEmpty()) Detalhe->AlteraRegistro(*MainTable);
    } else if (Sender == B_Exclui && B_Exclui->Enabled()) {
        Detalhe->ExcluiRegistro(*MainTable);
    }
}

void TF_LiberacaoPreco::SpeedButton1Click(TObject*)
{
    auto planilha = std::make_unique<TF_LiberacaoPrecoProduto>(this);
    planilha->ShowModal();
    // The form is destroyed before the list is read again. The reopen keeps the company already
    // bound and brings in what was written meanwhile.
    planilha.reset();
    MainTable->Close();
    MainTable->Open();
}

void TF_LiberacaoPreco::MainTableAfterOpen(TDataSet*)
{
    Ativa_Desativa_Botoes();
    // FindField gives null for a column the statement lacks, and that caption is skipped.
    for (const auto& [campo, rotulo] : kRotulosLiberacao)
        if (TField* f = MainTable->FindField(LiberacaoCampo(campo))) f->DisplayLabel(QString::fromUtf8(rotulo));
    // Prices show four decimals, 1234.5 as 1,234.5000 where the comma separates thousands; the
    // commission below shows two.
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        if (TField* f = MainTable->FindField(LiberacaoCampo(c))) f->DisplayFormat(QStringLiteral("##,###,##0.0000"));
    if (TField* f = MainTable->FindField(LiberacaoCampo("COMISSAO"))) f->DisplayFormat(QStringLiteral("##,###,##0.00"));
}

// ---------------------------------------------------------------- a new release

void TF_LiberacaoPreco::MainTableAfterInsert(TDataSet*)
{
    TQuery& q = *MainTable;
    // The key is taken when the insert starts, not when it is posted, so it is already there while
    // the release is being filled in.
    q.FieldByName(LiberacaoCampo("ID_LIBERACAO_PRECO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_LIBERACAO_PRECO")));
    q.FieldByName(LiberacaoCampo("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa());
    q.FieldByName(LiberacaoCampo("DATA")).AsDateTime(DataServidor().DatePart());
    // The flags start at 0 instead of null.
    for (const char* c : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"}) q.FieldByName(LiberacaoCampo(c)).AsFloat(0);
    q.FieldByName(LiberacaoCampo("USUARIO")).AsString(UsuarioAtual());
    if (LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString() == QLatin1String("METODO_C")) CopiaUltimaLiberacao();
}

// The company's latest release on a table still in use gives the new one its keys.
void TF_LiberacaoPreco::CopiaUltimaLiberacao()
{
    // Only the first row is used. "Latest" goes by due date and then by the higher ID, not by the
    // release's DATA; Oracle puts nulls first in a descending sort, so a release without a due
    // date comes ahead of the dated ones. The outer join keeps releases without a payment
    // condition, while client, representante and table must exist.
    auto ultima = Consulta(QStringLiteral("SELECT L.CODIGO_REPRESENTANTE, L.CODIGO_CLIENTE, L.SEQUENCIAL_TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
                                          "       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.FANTASIA REPRESENTANTE,\n"
                                          "       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.FANTASIA CLIENTE,\n"
                                          "       T.NUMERO_TABELA, T.DESCRICAO TABELA_PRECO, CP.DESCRICAO CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO\n"
                                          "  FROM NORVA_VEN.LIBERACAO_PRECO L, NORVA_VEN.TABELA_PRECO T, NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE ER,\n"
                                          "       NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE EC, NORVA_VEN.CONDICAO_PAGAMENTO CP\n"
                                          " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                          "   AND T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO\n"
                                          "   AND T.CANCELADO <> 1\n"
                                          "   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
                                          "   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE AND EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                          "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                          " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC"),
                           {{"CODIGO_EMPRESA", Variant(CodigoEmpresa())}});
    if (ultima->IsEmpty()) return;
    // Product and prices are not copied, so they still have to be given before the release passes
    // ValidaProdutoEPreco.
    for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                          "CODIGO_ENTIDADE_REPRESENTANTE", "REPRESENTANTE", "CODIGO_ENTIDADE_CLIENTE", "CLIENTE", "NUMERO_TABELA",
                          "TABELA_PRECO", "CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO"})
        MainTable->FieldByName(LiberacaoCampo(c)).Value(ultima->FieldByName(LiberacaoCampo(c)).Value());
}

// ---------------------------------------------------------------- the check before a release is written

void TF_LiberacaoPreco::MainTableBeforePost(TDataSet*)
{
    ValidaEntidades();
    ValidaProdutoEPreco();
    // Reset before ValidaAlcada, which may set it to 1. A release changed to a smaller discount
    // thus loses the mark of its earlier save.
    MainTable->FieldByName(LiberacaoCampo("LIBERADO_PRECO_FORA_ALCADA")).AsFloat(0);
    // A discount one of the user's bands covers is saved as keyed, without the table checks.
    if (ValidaAlcada()) return;
    const QString tipoPreco = ValidaTabela();
    AtualizaPrecoTabela();
    ValidaCondicao(tipoPreco);
    ValidaQuantidade();
}

void TF_LiberacaoPreco::ValidaEntidades()
{
    const std::pair<const char*, const char*> entidades[] = {
        {"CODIGO_ENTIDADE_CLIENTE", "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTIDADE_REPRESENTANTE", "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}};
    for (const auto& [campo, mensagem] : entidades) {
        const double codigo = NumeroCampo(*MainTable, LiberacaoCampo(campo));
        // A blank code is passed over: this check is about inactive entities, not missing ones.
        if (codigo == 0) continue;
        const Variant id = BuscaValor(QStringLiteral("norva_ven.entidade"), QStringLiteral("id_entidade"), QStringLiteral("codigo_entidade"),
                                      QString(), Variant(codigo));
        // A code that finds no entity is refused with the same message as an inactive one.
        if (id.IsNullOrEmpty() || EntidadeAtiva(id.ToDouble()) != 1) Recusa(QString::fromUtf8(mensagem), mtError);
    }
}

void TF_LiberacaoPreco::ValidaProdutoEPreco()
{
    TQuery& q = *MainTable;
    // Tests for null, so a product number of 0 would count as given; the same holds for the price
    // below.
    if (q.FieldByName(LiberacaoCampo("SEQUENCIAL_PRODUTO")).IsNull()) {
        Recusa(QString::fromUtf8("Não foi informado o produto. Por favor, verifique!"), mtError, Detalhe->DBEdit2);
    }
    if (q.FieldByName(LiberacaoCampo("PRECO_LIBERADO")).IsNull()) {
        Recusa(QString::fromUtf8("Não foi informado o Preço Liberado. Por favor, verifique!"), mtError, Detalhe->DBEdit4);
    }
}

QString TF_LiberacaoPreco::ValidaTabela()
{
    const bool porEmpresa = TabelaDescentralizada();
    auto t = Prepara(QStringLiteral("SELECT /*PRG#295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO\n"
                                    "  FROM NORVA_VEN.TABELA_PRECO\n"
                                    " WHERE NUMERO_TABELA = :NUMERO_TABELA") +
                         (porEmpresa ? QStringLiteral(" AND CODIGO_EMPRESA = :CODIGO_EMPRESA ") : QString()),
                     {{"NUMERO_TABELA", Variant(TextoCampo(*MainTable, LiberacaoCampo("NUMERO_TABELA")))}});
    // Bound under the same test that added the condition, since otherwise the statement has no
    // such parameter.
    if (porEmpresa) t->ParamByName(LiberacaoCampo("CODIGO_EMPRESA")).AsFloat(NumeroCampo(*MainTable, LiberacaoCampo("CODIGO_EMPRESA")));
    t->Open();
    // Covers both a number that does not exist and, with tables per company, one that belongs to
    // another company.
    if (t->IsEmpty()) Recusa(QString::fromUtf8("Tabela de Preço não existente ou não permitida para a empresa selecionada! "), mtError);
    return TextoCampo(*t, LiberacaoCampo("TIPO_PRECO"));
}

void TF_LiberacaoPreco::AtualizaPrecoTabela()
{
    TQuery& q = *MainTable;
    auto mudou = [&q](const char* c) { return q.FieldByName(LiberacaoCampo(c)).Value() != q.FieldByName(LiberacaoCampo(c)).OldValue(); };
    // When an existing release is changed, the previous prices are kept unless its product or
    // table changed. Changing the released price from 10 to 9 alone leaves PRECO_ANTERIOR as it
    // was.
    if (q.State() != dsInsert && !mudou("SEQUENCIAL_PRODUTO") && !mudou("SEQUENCIAL_TABELA_PRECO")) return;
    // The quantity takes part in the price only when this flag is 1; otherwise 0 is passed,
    // whatever the field holds.
    const bool variaQuantidade = NumeroCampo(q, LiberacaoCampo("VARIACAO_UNIDADE_VENDIDA")) == 1;
    const liberacao::PrecoTabela p = liberacao::LePrecoTabela(
        NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_TABELA_PRECO")), NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_PRODUTO")),
        NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")), variaQuantidade ? NumeroCampo(q, LiberacaoCampo("PESO_MINIMO_LIBERACAO")) : 0);
    // Without a table price the previous values stay in the record and the post goes on.
    if (!p.achou) return;
    q.FieldByName(LiberacaoCampo("PRECO_ANTERIOR")).AsFloat(p.preco);
    q.FieldByName(LiberacaoCampo("PRECO_CUSTO_ANTERIOR")).AsFloat(p.precoCusto);
}

// True means the discount is covered and ends the checks of MainTableBeforePost; false lets them
// go on, both for a release without a discount and for one outside the bands that was permitted.
bool TF_LiberacaoPreco::ValidaAlcada()
{
    TQuery& q = *MainTable;
    // The permission is passed as a function, so it is looked up only if DecideAlcada calls it.
    const liberacao::DecisaoAlcada d = liberacao::DecideAlcada(
        NumeroCampo(q, LiberacaoCampo("PRECO_ANTERIOR")), NumeroCampo(q, LiberacaoCampo("PRECO_LIBERADO")), liberacao::FaixasDoUsuario(),
        [this] { return liberacao::PermiteForaDasFaixas(*Q_PermissaoUsuario); });
    switch (d.resultado) {
    case liberacao::DecisaoAlcada::SemDesconto: return false;
    // This case has no break and relies on Recusa not returning; otherwise control would run into
    // the next case and mark the release as outside the bands.
    case liberacao::DecisaoAlcada::Recusada: Recusa(d.mensagem, mtWarning);
    case liberacao::DecisaoAlcada::ForaDaAlcada:
        // Marks the release and puts the current user on it, replacing whoever was recorded
        // before. The table checks still follow.
        q.FieldByName(LiberacaoCampo("LIBERADO_PRECO_FORA_ALCADA")).AsFloat(1);
        q.FieldByName(LiberacaoCampo("USUARIO")).AsString(UsuarioAtual());
        return false;
    case liberacao::DecisaoAlcada::Coberta: q.FieldByName(LiberacaoCampo("USUARIO")).AsString(UsuarioAtual()); return true;
    }
    return false;
}

void TF_LiberacaoPreco::ValidaCondicao(const QString&)
{
    TQuery& q = *MainTable;
    auto un = Consulta(QStringLiteral("SELECT /*PRG#295*/ 1 FROM NORVA_VEN.TABELA_PRECO TP\n"
                                      " WHERE TP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND TP.TIPO_PRECO = 'UN'"),
                       {{"SEQUENCIAL_TABELA_PRECO", Variant(NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_TABELA_PRECO")))}});
    if (!un->IsEmpty()) {
        // A table of type UN takes no payment condition: one that was keyed or copied is cleared,
        // not refused, and the check below is skipped.
        q.FieldByName(LiberacaoCampo("SEQUENCIAL_CONDICAO_PAGAMENTO")).Clear();
        return;
    }
    // The condition must be valid for this client and table together, so changing either of them
    // can make a stored condition fail here.
    if (!liberacao::CondicaoValidaTabela(NumeroCampo(q, LiberacaoCampo("CODIGO_CLIENTE")), NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_TABELA_PRECO")),
                                         NumeroCampo(q, LiberacaoCampo("SEQUENCIAL_CONDICAO_PAGAMENTO"))))
        Recusa(liberacao::MensagemCondicaoInvalida(), mtWarning);
}

void TF_LiberacaoPreco::ValidaQuantidade()
{
    TQuery& q = *MainTable;
    // Written as "not greater than 0", so zero and negative quantities are both refused while 0.5
    // passes. Without the flag the quantity may stay empty.
    if (NumeroCampo(q, LiberacaoCampo("VARIACAO_UNIDADE_VENDIDA")) == 1 && !(NumeroCampo(q, LiberacaoCampo("PESO_MINIMO_LIBERACAO")) > 0))
        Recusa(QString::fromUtf8("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."), mtError);
}

// The header of the purchase-invoice detail window: the partner (supplier, or the customer of
// a return), its rural property and the formats it sets, and the fields that identify the
// document (company, dates, model, series, access key, currency, requester).
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Timer.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

using namespace NotaEntradaCabecalhoSQL;
using namespace NotaEntradaCabecalho;

namespace NotaEntradaCabecalho {
// The key comes by value, so the handler's own Key is left unchanged after the click. Going
// through Click() runs the button's OnClick, so the keyboard and the mouse share one path, and a
// disabled button makes the key do nothing.
void F3(Word key, TControl* botao)
{
    if (key == 114 && botao && botao->Enabled()) botao->Click();
}

// Runs the global search dialog and returns what was picked; the callers treat a null or empty
// result as a list closed without a choice. The pairs in `valores` are the named parameters of
// `sql`.
Variant Pesquisa5(const QString& sql, int resultado, int coluna, int operador, const std::vector<std::pair<QString, Variant>>& valores,
                  const QString& ordem)
{
    // One dialog is created at the first search and reused by later ones. Application owns it, so
    // no caller may delete it.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // The parameters are handed over before Open, which is the call that receives the statement
    // they belong to.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal5->Vincula(nome, valor);
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, ordem);
}
} // namespace NotaEntradaCabecalho

namespace {

// Runs `depois` when the scope ends, also when a step raises on the way.
template <class F> struct AoSair {
    F f;
    // A destructor is noexcept by default, so an exception leaving `f` would end the program. Give
    // this guard only steps that cannot raise; SaidaParceiro, whose closing step runs queries,
    // uses try and catch instead.
    ~AoSair() { f(); }
};
// The deduction guide lets a guard be written as AoSair volta{...}, since the type of a lambda
// cannot be named.
template <class F> AoSair(F) -> AoSair<F>;
} // namespace

// ---- wiring -----------------------------------------------------------------------------------

// The partner's steps of the header's exits and look-ups: the exit, the look-up and the formats the partner's country and kind set.
struct ParceiroNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    // `editSaida` is the edit being left, the code or the document. It decides by which of the two
    // the partner is looked up.
    static void SaidaParceiro(Tela& t, TDBEdit* editSaida);
    static void BuscaParceiro(Tela& t, TDBEdit* editSaida);
    static void AplicaMascarasFornecedor(Tela& t, const Variant& pais, const Variant& tipoEntidade);
};

// Names the queries, gives them their SQL and connects the header's events. Nothing is opened
// here, so this has to run before the first Open of these queries. The handlers capture `this` and
// are valid as long as the window exists.
void TF_Nota_Entrada_Detalhe_Novo::LigaCabecalho()
{
    Q_ModalidadeFrete.Name(QStringLiteral("Q_ModalidadeFrete"));
    Q_ModalidadeTransporte.Name(QStringLiteral("Q_ModalidadeTransporte"));
    qryTipoLigacao.Name(QStringLiteral("qryTipoLigacao"));
    qryGrupoTensao.Name(QStringLiteral("qryGrupoTensao"));
    DS_ModalidadeFrete.DataSet(&Q_ModalidadeFrete);
    DS_TipoLigacao.DataSet(&qryTipoLigacao);
    DS_GrupoTensao.DataSet(&qryGrupoTensao);
    Q_ModalidadeFrete.SQL.Text(ModalidadeFrete());
    Q_ModalidadeTransporte.SQL.Text(ModalidadeTransporteCategoria());
    qryTipoLigacao.SQL.Text(TipoLigacao());
    qryGrupoTensao.SQL.Text(GrupoTensao());
    Q_ModalidadeFrete.BeforeOpen = [this](TDataSet* d) { Q_ModalidadeFreteBeforeOpen(d); };
    Q_ModalidadeTransporte.BeforeOpen = [this](TDataSet* d) { Q_ModalidadeTransporteBeforeOpen(d); };
    Q_EspecieSerie.BeforeOpen = [this](TDataSet* d) { Q_EspecieSerieBeforeOpen(d); };
    // These three helpers bind a member function to an event. The inner lambda copies the member
    // pointer `m`, because the parameter is gone by the time the event fires.
    const auto saida = [this](TWinControl* c, void (TF_Nota_Entrada_Detalhe_Novo::*m)(TObject*)) { c->OnExit = [this, m](TObject* s) { (this->*m)(s); }; };
    const auto clique = [this](TControl* c, void (TF_Nota_Entrada_Detalhe_Novo::*m)(TObject*)) { c->OnClick = [this, m](TObject* s) { (this->*m)(s); }; };
    const auto tecla = [this](TWinControl* c, void (TF_Nota_Entrada_Detalhe_Novo::*m)(TObject*, Word&, TShiftState)) {
        c->OnKeyDown = [this, m](TObject* s, Word& k, TShiftState sh) { (this->*m)(s, k, sh); };
    };
    using T = TF_Nota_Entrada_Detalhe_Novo;
    // partner
    for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) {
        // The code and the document are two ways to name one partner, so both edits share these
        // three handlers. Their exits stay separate, because the look-up must know which edit was
        // left.
        e->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
        e->OnChange = [this](TObject* s) { DBEdit1Change(s); };
        tecla(e, &T::DBEdit1KeyDown);
    }
    saida(DBEdit1, &T::DBEdit1Exit);
    saida(DBEdtCNPJPessoa, &T::DBEdtCNPJPessoaExit);
    clique(b_fornecedor, &T::b_fornecedorClick);
    edtCodTransparente->OnEnter = [this](TObject* s) { edtCodTransparenteEnter(s); };
    edtCNPJTransparente->OnEnter = [this](TObject* s) { edtCNPJTransparenteEnter(s); };
    saida(edtCodTransparente, &T::edtCodTransparenteExit);
    // Both transparent edits leave through the same handler, as it just works out again which pair
    // of edits belongs in front.
    saida(edtCNPJTransparente, &T::edtCodTransparenteExit);
    clique(b_propriedade, &T::b_propriedadeClick);
    saida(DBEdit32, &T::DBEdit32Exit);
    tecla(DBEdit32, &T::DBEdit32KeyDown);
    // document identification
    clique(b_empresa, &T::b_empresaClick);
    saida(DBEdit5, &T::DBEdit5Exit);
    tecla(DBEdit5, &T::DBEdit5KeyDown);
    DBDateEdit1->OnEnter = [this](TObject* s) { DBDateEdit1Enter(s); };
    dbDataEmissao->OnEnter = [this](TObject* s) { dbDataEmissaoEnter(s); };
    saida(DBDateEdit1, &T::DBDateEdit1Exit);
    // The calendar's button is where the date edit's calendar closes on a chosen day.
    DBDateEdit1->OnButtonClick = [this](TObject* s) { DBDateEdit1PropertiesCloseUp(s); };
    saida(DBEdtModeloDocumento, &T::DBEdtModeloDocumentoExit);
    saida(DBEdit3, &T::DBEdit3Exit);
    saida(DBEdit_ChaveAcessoNFe, &T::DBEdit_ChaveAcessoNFeExit);
    clique(b_moeda, &T::b_moedaClick);
    saida(DBEdit31, &T::DBEdit31Exit);
    tecla(DBEdit31, &T::DBEdit31KeyDown);
    clique(b_solicitante, &T::b_solicitanteClick);
    saida(DBEdit11, &T::DBEdit11Exit);
    tecla(DBEdit11, &T::DBEdit11KeyDown);
    tecla(dbNFOrigem, &T::dbNFOrigemKeyDown);
    // transport
    saida(DBEdit13, &T::DBEdit13Exit);
    clique(b_transportadora, &T::b_transportadoraClick);
    tecla(DBEdit13, &T::DBEdit13KeyDown);
    saida(DBEdit17, &T::DBEdit17Exit);
    clique(b_modalidade, &T::b_modalidadeClick);
    tecla(DBEdit17, &T::DBEdit17KeyDown);
    clique(btnCidadeOrigem, &T::btnCidadeOrigemClick);
    saida(DBEdit19, &T::DBEdit19Exit);
    tecla(DBEdit19, &T::DBEdit19KeyDown);
    clique(btnCidadeDestino, &T::btnCidadeDestinoClick);
    saida(DBEdit22, &T::DBEdit22Exit);
    tecla(DBEdit22, &T::DBEdit22KeyDown);
    // accounting
    clique(b_empenho, &T::b_empenhoClick);
    saida(DBEdit23, &T::DBEdit23Exit);
    tecla(DBEdit23, &T::DBEdit23KeyDown);
    clique(b_objeto_custo, &T::b_objeto_custoClick);
    saida(DBEdit24, &T::DBEdit24Exit);
    tecla(DBEdit24, &T::DBEdit24KeyDown);
    // contract instalment and closings
    clique(btnContrato, &T::btnContratoClick);
    saida(edtContrato, &T::edtContratoExit);
    tecla(edtContrato, &T::edtContratoKeyDown);
    clique(btnParcela, &T::btnParcelaClick);
    saida(edtParcela, &T::edtParcelaExit);
    tecla(edtParcela, &T::edtParcelaKeyDown);
    saida(edtDataVencimento, &T::edtDataVencimentoExit);
    clique(SbtContaCorrente, &T::SbtContaCorrenteClick);
    saida(DBContaCorrente, &T::DBContaCorrenteExit);
    tecla(DBContaCorrente, &T::DBContaCorrenteKeyDown);
    clique(b_comissaoentidade, &T::b_comissaoentidadeClick);
    saida(DBE_ComissaoEntidade, &T::DBE_ComissaoEntidadeExit);
    tecla(DBE_ComissaoEntidade, &T::DBE_ComissaoEntidadeKeyDown);
}

// ---- partner ----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TObject*)
{
    // Despite its name this variable holds the supplier's code, not its CNPJ. CarregaFornecedor
    // compares the code at exit with it to see whether the supplier changed.
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
    ExibeCamposTransparentes();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject*) { ParceiroNotaEntrada::SaidaParceiro(*this, DBEdit1); }
void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(TObject*) { ParceiroNotaEntrada::SaidaParceiro(*this, DBEdtCNPJPessoa); }

// The common exit of the two partner edits. In edit mode it runs the look-up; in both modes it
// then takes the current supplier code as the new reference, forgets the code picked in the search
// and refreshes which edits are in front.
void ParceiroNotaEntrada::SaidaParceiro(TF_Nota_Entrada_Detalhe_Novo& t, TDBEdit* editSaida)
{
    // Only in edit; the partner as shown is kept.
    if (!t.Editando()) {
        t.vCGCFornecedorold = t.Campo("CODIGO_FORNECEDOR").AsString();
        // b_fornecedorClick sets this just before it calls the exit, so the picked code lasts for
        // that one exit.
        t.codigo_fornecedor_pesquisa_lupa = 0;
        t.ExibeCamposTransparentes();
        return;
    }
    // The partner as shown is kept also when a step refuses the partner, before the refusal reaches the user.
    const auto fim = [&t] {
        t.vCGCFornecedorold = t.Campo("CODIGO_FORNECEDOR").AsString();
        t.codigo_fornecedor_pesquisa_lupa = 0;
        t.ExibeCamposTransparentes();
    };
    // A scope guard would not do here: `fim` reads fields and runs the rural property query, which
    // may raise, and an exception out of a destructor ends the program. Here an exception from
    // `fim` simply takes the place of the first one.
    try {
        BuscaParceiro(t, editSaida);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// The window serves both modes with the same edits: the field DBEdit1 is bound to tells a
// supplier's invoice from a customer's. The order counts: load the partner, let the rural property
// override its state, propose a carrier if the partner changed, then remember the partner.
void ParceiroNotaEntrada::BuscaParceiro(TF_Nota_Entrada_Detalhe_Novo& t, TDBEdit* editSaida)
{
    // An emptied code or document empties the other.
    TDBEdit* outra = editSaida == t.DBEdit1 ? t.DBEdtCNPJPessoa : t.DBEdit1;
    // Blanks count as empty. This comes before the look-up, so emptying the document also removes
    // the old code, and CarregaFornecedor does not take the supplier for an unchanged one.
    if (t.MainTable->FieldByName(editSaida->DataField()).AsString().trimmed().isEmpty()) t.MainTable->FieldByName(outra->DataField()).Clear();
    // The edit the partner was typed in.
    t.ctrl = editSaida;
    // The supplier or the customer.
    if (t.DBEdit1->DataField() == QLatin1String("CODIGO_FORNECEDOR"))
        t.CarregaFornecedor();
    else
        t.CarregaCliente();
    // The rural property's state.
    if (!t.Campo("ID_PROPRIEDADE_RURAL").IsNull()) {
        // The load above has just written the partner's own state. The property's state replaces
        // it, so this step must come after the load.
        auto p = Consulta(UFPropriedade(), {{"id_propriedade_rural", t.Campo("ID_PROPRIEDADE_RURAL").Value()}});
        if (!p->IsEmpty()) t.Campo("UF_CLIENTE_FORNECEDOR").Value(p->FieldByName(QStringLiteral("uf")).Value());
    }
    // A new partner is proposed its carrier.
    if (NumeroOuZero(t.Campo("CODIGO_CLIENTE").Value()) != NumeroOuZero(t.v_codigo_cliente_old) ||
        NumeroOuZero(t.Campo("CODIGO_FORNECEDOR").Value()) != NumeroOuZero(t.v_codigo_fornecedor_old))
        t.SugereTransportadora();
    // The partner as now shown.
    t.v_codigo_cliente_old = t.Campo("CODIGO_CLIENTE").Value();
    // Stored after the comparison above; stored before it, old and new would match and no carrier
    // would be proposed. When the load raises, the old codes stay, so the next exit that succeeds
    // still sees the change.
    t.v_codigo_fornecedor_old = t.Campo("CODIGO_FORNECEDOR").Value();
}

// Fills the supplier's columns from the code or the CNPJ, according to `ctrl`, which BuscaParceiro
// sets first. When nothing is found it returns before the property and the masks; SaidaParceiro's
// closing step then still updates the property panel.
void TF_Nota_Entrada_Detalhe_Novo::CarregaFornecedor()
{
    if (!Editando()) return;
    // An unchanged supplier is not looked up again.
    const QString codigo = Campo("CODIGO_FORNECEDOR").AsString();
    // With code 120 on entry and 120 at exit, nothing is queried and the fields stay as they are.
    // An empty or zero code goes on, so that the supplier's columns get cleared.
    if (codigo == vCGCFornecedorold && NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()) != 0) return;
    // No customer and no contract on a supplier's invoice.
    for (const char* c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
        Campo(c).Clear();
    LimpaContrato();
    // The supplier by its code or its CNPJ.
    const bool porCnpj = ctrl == DBEdtCNPJPessoa;
    // One of the two parameters is neutral: leaving the code edit with 120 sends 120 and an empty
    // CNPJ, leaving the document edit sends 0 and the typed CNPJ. The query must run before the
    // fields it reads are cleared below.
    auto q = Consulta(FornecedorPorCodigoOuCnpj(),
                      {{"CODIGO_FORNECEDOR", porCnpj ? Variant(0.0) : Variant(NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()))},
                       {"CGC_FORNECEDOR", porCnpj ? Campo("CGC_FORNECEDOR").Value() : Variant(QString())}});
    // The supplier's fields start empty.
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
        Campo(c).Clear();
    // None found leaves them empty; several are chosen among.
    if (q->IsEmpty()) return;
    // The rows are counted by walking the result, which leaves the cursor past the last one. The
    // First() after the loop is needed because the reads below take the current row.
    int linhas = 0;
    for (q->First(); !q->Eof(); q->Next()) ++linhas;
    q->First();
    Variant cod, uf, nome, cgc;
    if (linhas == 1) {
        // The supplier's code, name, state and CNPJ.
        cod = q->FieldByName(QStringLiteral("codigo_fornecedor")).Value();
        nome = q->FieldByName(QStringLiteral("Razao_Social")).Value();
        uf = q->FieldByName(QStringLiteral("UF")).Value();
        cgc = q->FieldByName(QStringLiteral("CGC")).Value();
        // Tested before any column is written, so a refused inactive supplier leaves the
        // supplier's fields empty, as cleared above.
        if (EntidadeAtiva(NumeroOuZero(q->FieldByName(QStringLiteral("ID_ENTIDADE")).Value())) == 0)
            Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    } else {
        // The supplier chosen among those sharing the CNPJ is taken as chosen.
        cgc = q->FieldByName(QStringLiteral("CGC")).Value();
        // The rows share the CNPJ, so the first row's value serves as the search key. The call
        // fills `cod`, `uf` and `nome`.
        SelecionaFornecedorPorCNPJ(cgc.ToString(), cod, uf, nome);
        if (cod.IsNullOrEmpty()) {
            // The list was closed without a choice. The CNPJ is dropped too, so that no document
            // is left standing without a supplier; the writes below then store nulls.
            cgc = Variant(Null);
        }
    }
    Campo("CODIGO_FORNECEDOR").Value(cod);
    // CarregaCliente fills the same CLIENTE_FORNECEDOR columns, so they describe the partner in
    // either mode.
    Campo("CODIGO_CLIENTE_FORNECEDOR").Value(cod);
    Campo("RAZAO_SOCIAL_FORNECEDOR").Value(nome);
    Campo("NOME_CLIENTE_FORNECEDOR").Value(nome);
    Campo("UF_CLIENTE_FORNECEDOR").Value(uf);
    Campo("CGC_FORNECEDOR").Value(cgc);
    // The supplier's country and entity.
    auto pe = Consulta(FornecedorPaisEntidade(), {{"CODIGO_FORNECEDOR", Variant(NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()))}});
    // The rural property of a farmer.
    ExibePropriedadeRural(!pe->IsEmpty() && !pe->FieldByName(QStringLiteral("PROPRIEDADE_RURAL")).IsNull());
    // The masks by the country and the kind of entity.
    ParceiroNotaEntrada::AplicaMascarasFornecedor(*this, pe->IsEmpty() ? Variant(Null) : pe->FieldByName(QStringLiteral("CODIGO_PAIS")).Value(),
                             pe->IsEmpty() ? Variant(Null) : pe->FieldByName(QStringLiteral("TIPO_ENTIDADE")).Value());
}

// Sets the masks that depend on the supplier. Both arguments are null when the supplier has no
// row; the plate then gets no mask, while the number mask still comes from the parameters.
void ParceiroNotaEntrada::AplicaMascarasFornecedor(TF_Nota_Entrada_Detalhe_Novo& t, const Variant& pais, const Variant& tipoEntidade)
{
    // With country 55 the mask takes three letters, a space, a digit, a letter or digit, and two
    // digits, so ABC 1234 and ABC 1D23 both fit. Another country removes the mask. A table without
    // the plate column is skipped.
    if (TField* placa = t.MainTable->FindField(QStringLiteral("PLACA_VEICULO"))) placa->EditMask(NumeroOuZero(pais) == 55 ? QStringLiteral("LLL 0A00") : QString());
    QString mascara;
    // The tests run from left to right: the window pointer before its query, the open query before
    // its rows. An entity of kind "E", or parameters that are not loaded, leaves the mask empty.
    if (tipoEntidade.ToString() != QLatin1String("E") && F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_NotaEntradaParametro.Active() &&
        !F_Nota_Entrada_Novo->Q_NotaEntradaParametro.IsEmpty())
        mascara = F_Nota_Entrada_Novo->Q_NotaEntradaParametro.FieldByName(QStringLiteral("mascara_numero_documento")).AsString();
    // The mask is assigned also when empty; otherwise the format of the previous supplier would
    // stay on the invoice number.
    t.Campo("NOTA_ENTRADA").DisplayFormat(mascara);
    t.Campo("NOTA_ENTRADA").EditMask(mascara);
}

// Lets the user choose among the suppliers of one CNPJ and returns the answer through the three
// references. The dialog gives back just the code, so the name and state are read by a second
// query.
void TF_Nota_Entrada_Detalhe_Novo::SelecionaFornecedorPorCNPJ(const QString& CGC, Variant& Codigo, Variant& UF, Variant& RazaoSocial)
{
    // Set to null first, so that a closed list reaches the caller as "no supplier" and not as
    // values left from before.
    Codigo = UF = RazaoSocial = Variant(Null);
    const Variant escolhido = Pesquisa5(FornecedoresDoCnpj(), 1, 2, 3, {{QStringLiteral("CGC"), Variant(CGC)}});
    if (escolhido.IsNullOrEmpty()) return;
    Codigo = escolhido;
    auto q = Consulta(FornecedorNomeUF(), {{"CODIGO_FORNECEDOR", escolhido}});
    if (q->IsEmpty()) return;
    RazaoSocial = q->FieldByName(QStringLiteral("razao_social")).Value();
    UF = q->FieldByName(QStringLiteral("uf")).Value();
}

// The customer's counterpart of CarregaFornecedor. It has no test for an unchanged code, so the
// customer is read again at each exit made in edit mode.
void TF_Nota_Entrada_Detalhe_Novo::CarregaCliente()
{
    // With this flag off nothing is touched, neither the supplier's columns nor the property
    // panel.
    if (!V_Carrega_CPF_CNPJ) return;
    // No supplier on a customer's invoice.
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
        Campo(c).Clear();
    // The customer by its code or its CNPJ.
    const bool porCnpj = ctrl == DBEdtCNPJPessoa;
    // As for suppliers, one parameter is neutral: code 75 goes with an empty CNPJ, a typed CNPJ
    // goes with code 0.
    auto q = Consulta(ClientePorCodigoOuCnpj(), {{"codigo_cliente", porCnpj ? Variant(0.0) : Variant(NumeroOuZero(Campo("CODIGO_CLIENTE").Value()))},
                                                 {"CGC_CLIENTE", porCnpj ? Campo("CGC_CLIENTE").Value() : Variant(QString())}});
    // The first row is the one used; there is no choice among several rows as there is for
    // suppliers.
    if (!q->IsEmpty()) {
        // An inactive customer is refused.
        if (EntidadeAtiva(NumeroOuZero(q->FieldByName(QStringLiteral("id_entidade")).Value())) == 0)
            Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
        const Variant cod = q->FieldByName(QStringLiteral("codigo_cliente")).Value();
        const Variant nome = q->FieldByName(QStringLiteral("Razao_Social")).Value();
        Campo("CODIGO_CLIENTE").Value(cod);
        Campo("CODIGO_CLIENTE_FORNECEDOR").Value(cod);
        Campo("RAZAO_SOCIAL_CLIENTE").Value(nome);
        Campo("NOME_CLIENTE_FORNECEDOR").Value(nome);
        Campo("UF_CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("uf")).Value());
        Campo("CGC_CLIENTE").Value(q->FieldByName(QStringLiteral("cgc")).Value());
    } else {
        // None found leaves the customer's fields empty.
        for (const char* c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR",
                              "CGC_CLIENTE"})
            Campo(c).Clear();
    }
    // The customer's rural property.
    VerificaPropriedadeCliente();
}

// Picks a partner from a list and then follows the path of a typed one: write the code, call
// DBEdit1Exit. If that exit refuses the partner, the steps after it, the origin invoice check and
// the panel height, do not run.
void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TObject*)
{
    if (!DBEdit1->CanFocus()) return;
    // The partner's edit, which list to offer.
    FocaSeVisivel(DBEdit1);
    // Set after the focus moves, because entering DBEdit1 stores the current code here through
    // DBEdit1Enter. With "0" as the old value, picking the same supplier again, say 120, still
    // runs the whole look-up.
    vCGCFornecedorold = QStringLiteral("0");
    const bool fornecedor = DBEdit1->DataField() == QLatin1String("CODIGO_FORNECEDOR");
    // The supplier or customer list, by its first column, the name.
    const Variant escolhido = Pesquisa5(fornecedor ? PesquisaFornecedor() : PesquisaCliente(), 2, 1, 1, {}, QString::fromUtf8("Razão Social"));
    // The chosen partner, as if typed.
    if (!escolhido.IsNullOrEmpty()) {
        // It holds a customer's code when the list was the customers' one.
        codigo_fornecedor_pesquisa_lupa = NumeroOuZero(escolhido);
        const QString tabela = fornecedor ? QStringLiteral("NORVA_MAT.FORNECEDOR") : QStringLiteral("NORVA_FIN.CLIENTE");
        const QString chave = fornecedor ? QStringLiteral("codigo_fornecedor") : QStringLiteral("codigo_cliente");
        // DBEdit1Exit looks up the partner in edit mode alone, so the record must be in edit
        // before the code is written and the exit called.
        if (!Editando()) MainTable->Edit();
        // Read before the new code is written; the origin invoice check further down needs the
        // former partner.
        const QString anterior = MainTable->FieldByName(DBEdit1->DataField()).AsString();
        Campo(fornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Value(escolhido);
        Campo("ID_ENTIDADE").Value(BuscaValor(tabela, QStringLiteral("ID_ENTIDADE"), chave, QString(), escolhido));
        MainTable->FieldByName(DBEdit1->DataField()).Value(BuscaValor(tabela, chave, chave, QString(), escolhido));
        DBEdit1Exit(DBEdit1);
        // An origin invoice typed for another partner no longer belongs to this one.
        if (dbNFOrigem->Visible() && !anterior.isEmpty() && anterior != MainTable->FieldByName(DBEdit1->DataField()).AsString() &&
            !Campo("NOTA_COMPLEMENTO").IsNull()) {
            // If the origin invoice was given under supplier 120 and 345 is now picked, the user
            // is warned and the number and series are cleared. Picking 120 again, or having had no
            // partner before, leaves them alone.
            MessageDlg(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mtWarning, mbYes, 0);
            Campo("NOTA_COMPLEMENTO").Clear();
            Campo("SERIE_COMPLEMENTO").Clear();
        }
    }
    // The panel's height by the contract group.
    Panel1->Height(grbContratoDespesas->Visible() ? 320 : 220);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_fornecedor); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TObject*)
{
    // The change event can also come from code that writes the field or from a move to another
    // record. The focus and the edit mode tell a partner being typed from those cases.
    if (!DBEdit1->Focused() || !Editando()) return;
    // An account recorded under the former partner must not stay with the new one. The flags tell
    // which account column is in use, and the null test avoids a needless write.
    if (valida_comissao && !Campo("ID_CONTA_CORRENTE_AGENTE").IsNull()) Campo("ID_CONTA_CORRENTE_AGENTE").Clear();
    if ((valida_comissao_compra || valida_fechamento_frete_compra) && !Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull())
        Campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
}

// Real and transparent edits lie over each other, and this chooses which pair is on top. It is
// called on entering and leaving the partner edits, so it must stay cheap and repeatable.
void TF_Nota_Entrada_Detalhe_Novo::ExibeCamposTransparentes()
{
    if (!MainTable || !MainTable->Active()) return;
    // The transparent pair comes to the front when the code and the document are both empty and
    // neither real edit has the focus. The focus test keeps the real edit on top while the user is
    // about to type in it.
    const bool vazios = MainTable->FieldByName(DBEdit1->DataField()).AsString().isEmpty() &&
                        MainTable->FieldByName(DBEdtCNPJPessoa->DataField()).AsString().isEmpty() && !DBEdit1->Focused() &&
                        !DBEdtCNPJPessoa->Focused();
    // The casts give both arms of each conditional the common type TControl*.
    for (TControl* c : std::initializer_list<TControl*>{vazios ? static_cast<TControl*>(edtCodTransparente) : DBEdit1,
                                                        vazios ? static_cast<TControl*>(edtCNPJTransparente) : DBEdtCNPJPessoa})
        c->BringToFront();
    // Beyond the stacking, each call on an open table also refreshes the property panel, which
    // costs a query.
    VerificaPropriedadeRural();
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter(TObject*)
{
    // The real edit is raised and then focused. The focus fires DBEdit1Enter, which calls
    // ExibeCamposTransparentes; that finds DBEdit1 focused and leaves it on top.
    DBEdit1->BringToFront();
    if (DBEdit1->CanFocus()) FocaSeVisivel(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter(TObject*)
{
    DBEdtCNPJPessoa->BringToFront();
    if (DBEdtCNPJPessoa->CanFocus()) FocaSeVisivel(DBEdtCNPJPessoa);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit(TObject*) { ExibeCamposTransparentes(); }

// ---- rural property -----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeRural()
{
    if (!MainTable || !MainTable->Active()) return;
    // The mode is read from the bound field, here without regard to case.
    if (DBEdit1->DataField().compare(QLatin1String("codigo_fornecedor"), Qt::CaseInsensitive) != 0)
        VerificaPropriedadeCliente();
    else
        VerificaPropriedadeFornecedor();
}

// A supplier's row alone does not make a farmer: its PROPRIEDADE_RURAL column must hold a value as
// well.
void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor()
{
    auto q = Consulta(FornecedorPaisEntidade(), {{"CODIGO_FORNECEDOR", Variant(NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value()))}});
    ExibePropriedadeRural(!q->IsEmpty() && !q->FieldByName(QStringLiteral("PROPRIEDADE_RURAL")).IsNull());
}

// For a customer, unlike a supplier, it is enough that the query returns a row.
void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente()
{
    auto q = Consulta(PropriedadeCliente(), {{"codigo_cliente", Variant(NumeroOuZero(Campo("CODIGO_CLIENTE").Value()))}});
    ExibePropriedadeRural(!q->IsEmpty());
}

// Panel, edit and button are switched together here, so they stay in step. With the button
// disabled, F3 in DBEdit32 does nothing either.
void TF_Nota_Entrada_Detalhe_Novo::ExibePropriedadeRural(bool Value)
{
    // A record only on view keeps its columns; one being typed loses a property its partner
    // no longer has.
    if (!Value && Editando())
        for (const char* c : {"ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
            if (!Campo(c).IsNull()) Campo(c).Clear();
    panel_propriedade->Visible(Value);
    DBEdit32->Enabled(Value);
    DBEdit32->ReadOnly(!Value);
    b_propriedade->Enabled(Value);
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TObject*)
{
    FocaSeVisivel(DBEdit32);
    const bool fornecedor = DBEdit1->DataField().compare(QLatin1String("codigo_fornecedor"), Qt::CaseInsensitive) == 0;
    // The list is limited to the properties of the current partner, whose code is taken from the
    // supplier's or the customer's column according to the mode.
    const Variant escolhido =
        Pesquisa5(fornecedor ? PesquisaPropriedadeFornecedor() : PesquisaPropriedadeCliente(), 1, 4, 1,
                  {{QStringLiteral("CODIGO"), Variant(NumeroOuZero(Campo(fornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Value()))}});
    if (escolhido.IsNullOrEmpty()) return;
    // DBEdit32Exit returns at once outside edit mode, so without this the state and description of
    // the picked property would not be filled.
    if (!Editando()) MainTable->Edit();
    Campo("ID_PROPRIEDADE_RURAL").Value(escolhido);
    DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TObject*)
{
    if (!Editando()) return;
    if (Campo("ID_PROPRIEDADE_RURAL").AsString().isEmpty()) {
        Campo("DESC_PROPRIEDADE_RURAL").Clear();
        return;
    }
    auto p = Consulta(UFPropriedade(), {{"id_propriedade_rural", Campo("ID_PROPRIEDADE_RURAL").Value()}});
    // An unknown property leaves the state and the description as they were.
    if (p->IsEmpty()) return;
    // The state of the property takes the place of the partner's own, as in BuscaParceiro.
    Campo("UF_CLIENTE_FORNECEDOR").Value(p->FieldByName(QStringLiteral("uf")).Value());
    Campo("DESC_PROPRIEDADE_RURAL").Value(p->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_propriedade); }

// ---- company, dates, model, series, key ---------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TObject*)
{
    FocaSeVisivel(DBEdit5);
    const Variant escolhida = AbrePesquisaGlobal(PesquisaEmpresa(), 1, false);
    if (escolhida.IsNullOrEmpty()) return;
    // The same pattern as the other pickers: enter edit, write the code, then call the edit's exit
    // handler, which fills the dependent columns just as for a typed code.
    if (!Editando()) MainTable->Edit();
    Campo("CODIGO_EMPRESA").Value(escolhida);
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TObject*)
{
    if (!Editando()) return;
    // The company.
    auto q = Consulta(Empresa(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    // An unknown or forbidden company is refused.
    if (q->IsEmpty()) {
        // Cleared before the refusal, because the refusal leaves the method. The reads below rely
        // on that: they need a row in `q`.
        Campo("CODIGO_EMPRESA").Clear();
        Recusa(QStringLiteral("Empresa não permitida ou não cadastrada!"), mtError, DBEdit5);
    }
    // The company's name, state and country.
    Campo("RAZAO_SOCIAL_EMPRESA").Value(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    Campo("UF_EMPRESA").Value(q->FieldByName(QStringLiteral("UF")).Value());
    Campo("CODIGO_PAIS").Value(q->FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
    // The key's consultation.
    ExibeConsultaChaveAcesso();
    // Another company consults the key again.
    if (!Campo("CHAVE_ACESSO_NFE").AsString().trimmed().isEmpty()) {
        // The key's exit handler skips a key equal to the remembered one. Forgetting it here makes
        // the same key count as new for the new company.
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_empresa); }

namespace {
// The date is locked while the company's own invoice has a bulletin tied to it.
void TravaDataPorBoletim(TF_Nota_Entrada_Detalhe_Novo& d, TDBDateEdit* data, const QString& aviso)
{
    // With any other setting the date's ReadOnly state is left as it is.
    if (d.FsolicitarBoletimOcorrencia != 1) return;
    const bool boletim = d.Q_BO.Active() && !d.Q_BO.IsEmpty() && d.MainTable->FieldByName(QStringLiteral("IMPRIME_NOTA")).AsFloat() == 1;
    if (boletim) MessageDlg(aviso, mtWarning, mbOK, 0);
    // Assigned both ways and at each entry into the date, so the date opens again once no bulletin
    // is tied to the invoice.
    data->ReadOnly(boletim);
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TObject*)
{
    TravaDataPorBoletim(*this, DBDateEdit1,
                        QStringLiteral("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "));
}

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TObject*)
{
    TravaDataPorBoletim(*this, dbDataEmissao,
                        QStringLiteral("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "));
}

// Whether the financial rule group applies is worked out again whenever the entry date is left.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TObject*) { GRB_RegraFinanceira->Visible(NovaDevolucaoFinanceira()); }
// A day picked in the calendar does not take the focus out of the edit, so the exit's work is
// called from here.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1PropertiesCloseUp(TObject* Sender) { DBDateEdit1Exit(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TObject*)
{
    // Checks the model and brings all that depends on it up to date: description and key, energy
    // tab, transport tab, carrier, access key. An unknown model stops at the refusal, and the last
    // accepted model stays remembered.
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString().trimmed();
    // Models 57, 63 and 67 are the ones that bring the transport tab with them.
    const auto transporte = [](const QString& m) { return m == QLatin1String("57") || m == QLatin1String("63") || m == QLatin1String("67"); };
    if (!modelo.isEmpty()) {
        // The model's description and key.
        auto q = Consulta(Modelo(), {{"CODIGO", Variant(modelo)}});
        if (q->IsEmpty()) {
            // The description column is looked for with FindField because the open table may lack
            // it; the write is then skipped.
            if (TField* d = MainTable->FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"))) d->AsString(QString());
            Campo("ID_MODELO_DOCUMENTO_EFD").Clear();
            Recusa(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"), mtWarning, DBEdtModeloDocumento);
        }
        if (TField* d = MainTable->FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"))) d->Value(q->FieldByName(QStringLiteral("Descricao")).Value());
        Campo("ID_MODELO_DOCUMENTO_EFD").Value(q->FieldByName(QStringLiteral("id_modelo_documento_efd")).Value());
        // The energy tab.
        ConfiguraAbaEnergia();
        // A changed model shows or hides the transport tab.
        if (modelo != v_codigo_modelo_documento_old) {
            // Going from 57 to 55 hides the tab, going from 55 to 57 shows it. With NFeEstorno
            // equal to 1 the tab is shown whatever the model.
            if (!transporte(modelo) && NFeEstorno != 1) {
                tbsTransporte->TabVisible(false);
                // The freight columns are cleared when the former model was a transport one: 57 to
                // 55 clears them, 55 to another model without transport does not.
                if (transporte(v_codigo_modelo_documento_old))
                    for (const char* c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"}) Campo(c).Clear();
                exibePageControlInferior();
            } else {
                if (!tbsTransporte->TabVisible()) tbsTransporte->TabVisible(true);
                AplicaModalidadesCategoria();
                exibePageControlInferior();
            }
        }
        // The carrier proposed again.
        SugereTransportadora();
        // Stored last, because the test for a changed model above needs the former value. An
        // emptied model does not come here, so the last accepted one stays as the reference.
        v_codigo_modelo_documento_old = modelo;
    } else {
        // No model, no description nor key.
        if (TField* d = MainTable->FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"))) d->AsString(QString());
        Campo("ID_MODELO_DOCUMENTO_EFD").Clear();
    }
    // The access key and its consultation.
    ExibeChaveAcesso();
    // ExibeChaveAcesso must run first: it enables or disables the key's edit, and this call reads
    // that state to decide on the panel.
    ExibeConsultaChaveAcesso();
    // The remembered key is forgotten, so the handler takes the typed key as new and consults it
    // under the changed model.
    if (PnConsultaChaveAcesso->Visible()) {
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
    }
    // Model 55 is the one ConsultaChaveAcessoHabilitada accepts, so an error kept from an earlier
    // consultation has no meaning for another model.
    if (modelo != QLatin1String("55")) ErroChaveAcessoSefaz = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso()
{
    const Variant eletronico = BuscaValor(QStringLiteral("NORVA_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                                          QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QString(), Campo("ID_MODELO_DOCUMENTO_EFD").Value());
    // The key is typed when the invoice is not printed by the company and the model is electronic:
    // IMPRIME_NOTA 0 with ELETRONICO 1 enables the edit, any other pair greys it.
    // ID_MODELO_DOCUMENTO_EFD must therefore be up to date before this call.
    const bool digita = NumeroOuZero(Campo("IMPRIME_NOTA").Value()) == 0 && NumeroOuZero(eletronico) == 1;
    DBEdit_ChaveAcessoNFe->Enabled(digita);
    DBEdit_ChaveAcessoNFe->Color(digita ? clWindow : clMenu);
}

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoHabilitada()
{
    // Tested first, so other models are answered without a query.
    if (Campo("CODIGO_MODELO_DOCUMENTO").AsString() != QLatin1String("55")) return false;
    auto q = Consulta(ConsultaChaveAcessoSefaz(), {{"codigo_empresa", Campo("CODIGO_EMPRESA").Value()}});
    // No row, or a value of 0, means that the company does not consult keys.
    return !q->IsEmpty() && q->FieldByNumber(1).AsFloat() > 0;
}

// Resets the consultation area and shows it again if all conditions hold. It depends on the
// Enabled state of the key's edit, so call it after ExibeChaveAcesso when the model changes. The
// condition that needs a query stands last and is skipped when an earlier one fails.
void TF_Nota_Entrada_Detalhe_Novo::ExibeConsultaChaveAcesso()
{
    // The last SEFAZ answer is cleared.
    LblResultadoSefaz->Visible(false);
    LblResultadoSefaz->Caption(QString());
    // Stopped at each call and started again below just when the panel is shown, so it does not
    // run for an invoice that cannot be consulted.
    TimerSefaz->Enabled(false);
    // The consultation panel where the key may be consulted.
    const bool consulta = DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0 && NumeroOuZero(Campo("IMPORTADA").Value()) == 0 && ConsultaChaveAcessoHabilitada();
    PnConsultaChaveAcesso->Visible(consulta);
    if (consulta) TimerSefaz->Enabled(true);
}

// Both the user's exit and the changes of company or model come through here. v_ChaveAcessoNfe
// remembers the last key handled; a caller that wants the same key consulted again clears it
// first.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TObject*)
{
    // No key, or an imported invoice: nothing to consult.
    if (Campo("CHAVE_ACESSO_NFE").AsString().trimmed().isEmpty() || NumeroOuZero(Campo("IMPORTADA").Value()) != 0) {
        ErroChaveAcessoSefaz = QStringLiteral("N");
        return;
    }
    // The SEFAZ buttons.
    SBSinconizaSEFAZ->Enabled(true);
    SBConsultaSEFAZ->Enabled(true);
    // The consultation panel.
    ExibeConsultaChaveAcesso();
    // An unchanged key is not queried again.
    if (PnConsultaChaveAcesso->Visible() && DBEdit_ChaveAcessoNFe->Text() != v_ChaveAcessoNfe) {
        SincronizaTecnoSpeed = 0;
        // The key is remembered after this call. If the consultation raises, the old value stays
        // and the next exit tries the same key again.
        ConsultaNotaArmazenada();
    }
    // The key as consulted.
    v_ChaveAcessoNfe = DBEdit_ChaveAcessoNFe->Text();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TObject*)
{
    if (!Q_EspecieSerie.Active()) Q_EspecieSerie.Open();
    const QString serie = DBEdit3->Text().trimmed();
    // Without a format for the model's series, or with nothing typed, the series stays as typed.
    if (Q_EspecieSerie.IsEmpty() || Q_EspecieSerie.FieldByName(QStringLiteral("FORMATO_SERIE")).IsNull() || serie.isEmpty()) return;
    // A series that is no number is refused by the database's conversion and left as typed.
    auto q = Consulta(SerieFormatada(), {{"SERIE", Variant(serie)}, {"CODIGO", Variant(Campo("CODIGO_MODELO_DOCUMENTO").AsString())}});
    if (q->IsEmpty()) return;
    const QString formatada = q->FieldByName(QStringLiteral("SERIE_FORMATADA")).AsString();
    DBEdit3->Text(formatada);
    // The field can be written in edit mode alone, so the record is put in edit first; leaving the
    // series edit may thus start an edit by itself.
    if (!Editando()) MainTable->Edit();
    Campo("SERIE").AsString(formatada);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen(TDataSet*)
{
    // Set at each opening, so the query takes the model that the record holds at that moment.
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO")).AsString(Campo("CODIGO_MODELO_DOCUMENTO").AsString());
}

// Reads the table again from the database and returns to the invoice that was current.
void TF_Nota_Entrada_Detalhe_Novo::RecarregaNota()
{
    MainTable->DisableControls();
    // Created right after DisableControls, so the two calls stay paired. Should Open raise, the
    // window's controls would otherwise remain cut off from the table.
    AoSair volta{[this] { MainTable->EnableControls(); }};
    // Taken before Close, since the current record can no longer be read once the table is closed.
    const Variant chave = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    MainTable->Close();
    MainTable->Open();
    // The result is not checked: if the invoice is no longer in the table, the window stays on the
    // record where Open left it.
    MainTable->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave, {});
}

// ---- currency, requester, origin invoice ---------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(TObject*)
{
    const Variant escolhida = AbrePesquisaGlobal(PesquisaMoeda(), 2, false);
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("CODIGO_INDICE").Value(escolhida);
    // Fills the description of the picked currency. It works in edit mode alone, hence the Edit
    // above.
    DBEdit31Exit(DBEdit31);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TObject*)
{
    if (!Editando()) return;
    // Read again at each exit in edit mode, so the description follows the code.
    Campo("DESCRICAO_INDICE").Value(
        BuscaValor(QStringLiteral("NORVA_FIN.INDICE"), QStringLiteral("descricao"), QStringLiteral("codigo_indice"), QString(), Campo("CODIGO_INDICE").Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_moeda); }

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(TObject*)
{
    FocaSeVisivel(DBEdit11);
    const Variant escolhido = AbrePesquisaGlobal(PesquisaSolicitante(), 2, true);
    if (escolhido.IsNullOrEmpty()) return;
    if (!Editando()) MainTable->Edit();
    Campo("CODIGO_FUNCIONARIO").Value(escolhido);
    // Does the same as for a typed code: it fills the name and refuses an inactive requester.
    DBEdit11Exit(DBEdit11);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TObject*)
{
    const Variant funcionario = Campo("CODIGO_FUNCIONARIO").Value();
    const Variant nome = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("nome"), QStringLiteral("codigo_funcionario"), QString(), funcionario);
    // The name is written in edit mode alone, but the check below also runs on a record that is
    // just viewed. The name goes in before that check, so a refusal leaves code and name in the
    // record.
    if (Editando()) Campo("NOME").Value(nome);
    // No name means that the code is empty or unknown, so there is no entity to check.
    if (nome.IsNullOrEmpty()) return;
    const Variant entidade =
        BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("id_entidade"), QStringLiteral("codigo_funcionario"), QString(), funcionario);
    if (EntidadeAtiva(NumeroOuZero(entidade)) == 0)
        Recusa(QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_solicitante); }
void TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemKeyDown(TObject*, Word& Key, TShiftState) { F3(Key, b_NF_Origem); }

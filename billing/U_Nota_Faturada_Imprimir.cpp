// The print buttons of the billed-invoice screen: the invoices (NF-e generation and/or
// the configured outgoing-invoice edition, with the form number and the value check),
// the duplicatas (the configured duplicata edition) and the boleto window.
#include "billing/U_Nota_Faturada_Imprimir.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Mensagem.h"
#include "billing/U_Nota_Faturada.h"
#include "billing/U_Nota_Faturada_NFe.h"
#include "billing/U_Numero_Nota.h"
#include "billing/U_Ordem_Entrega.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Application.h"
#include "platform/report/PPReport.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_Nota_Faturada_Detalhe_Impressao.h"
#include <cmath>
#include <map>
#include <memory>

// Only utiliza_nfe equal to 1 opens a route; any other value returns both flags false. With NF-e
// in use, tipo_ambiente 2 lists the invoice whatever its category says, while tipo_ambiente 1
// splits by category: (1, 1, 0) gives listaNFe, (1, 1, 1) gives semValidadeFiscal and (1, 2, 1)
// gives listaNFe. The two flags are never true together.
TRotaLinhaNota RotaLinhaNota(int utiliza_nfe, int tipo_ambiente, int gera_doc_sem_validade_fiscal)
{
    TRotaLinhaNota r;
    if (utiliza_nfe != 1) return r;
    r.listaNFe = tipo_ambiente == 2 || (tipo_ambiente == 1 && gera_doc_sem_validade_fiscal == 0);
    r.semValidadeFiscal = tipo_ambiente == 1 && gera_doc_sem_validade_fiscal == 1;
    return r;
}

// Decided once per print, unlike RotaLinhaNota, which is asked for each row. (0, any) calls the
// edition only, (1, 1) generates only, (1, 2) does both, and a pair such as (1, 0) does neither,
// so nothing would be printed.
TRotaImpressaoNota RotaImpressaoNota(int utiliza_nfe, int tipo_ambiente)
{
    TRotaImpressaoNota r;
    r.geraNFe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
    r.chamaEdicao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    return r;
}

// The edition is found by the export name kept in the configuration, so the same button can print
// different layouts. A failed lookup here and a failed call inside the registry raise the same
// exception type, which lets one catch show the caller's message.
bool ChamaEdicaoConfigurada(const QString& colunaConfiguracao, const QString& mensagem, TF_Nota_Faturada*& tela)
{
    using U_nota_faturada::ErroCarregandoDll;
    const QString nome = LeConfiguracao(colunaConfiguracao).ToString().trimmed();
    try {
        // An export whose edition is not built into this module cannot be called either.
        const EditionEntry* e = EditionRegistry::Find(nome, EditionKind::BilledInvoiceForm);
        // The null test must stay first, because the second test reads editionName through the
        // entry.
        if (!e || !EditionRegistry::Available(QString::fromUtf8(e->editionName)))
            throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        EditionRegistry::Call<ErroCarregandoDll, EditionKind::BilledInvoiceForm>(nome, QStringLiteral("erro tratado"), tela);
    } catch (const ErroCarregandoDll&) {
        MessageDlg(mensagem, mtError, mbOK);
        return false;
    }
    // True means that the edition was called and returned; it does not tell whether paper came
    // out.
    return true;
}

namespace {

// The branch of an invoice's company, read once per company in a print.
class TRamosNotaImpressao {
public:
    bool Frigorifico(double empresa)
    {
        // The branch is looked up only on the first miss for a company. Each click builds its own
        // cache, so a changed branch is seen by the next print.
        auto it = ramos_.find(empresa);
        if (it == ramos_.end()) it = ramos_.emplace(empresa, RamoFrigorifico(RamoAtividadeEmpresa(empresa))).first;
        return it->second;
    }

private:
    std::map<double, bool> ramos_;
};

// Walks the rows selected in the grid, in selection order, with the grid's updates
// suspended; the remembered row comes back afterwards, also when a step aborts.
template <class F>
void PercorreNotasSelecionadas(TF_Nota_Faturada& tela, F&& passo)
{
    TQuery& q = tela.Q_Nota_Fiscal;
    // The bookmark is taken before the first move, because the callers read the current row again
    // once the walk is over.
    const TBookmark atual = q.GetBookmark();
    q.DisableControls();
    try {
        for (int i = 0; i < tela.DBGrid1->SelectedRows.Count(); ++i) {
            // The step receives no argument: it reads the fields of the row the query now stands
            // on, so it must not move the query itself.
            q.GotoBookmark(tela.DBGrid1->SelectedRows.Items(i));
            passo();
        }
    } catch (...) {
        // A step may leave by exception. The row and the grid updates are restored first and the
        // exception then goes on, so the click still ends; without this block the grid would stay
        // frozen on the row that failed.
        q.GotoBookmark(atual);
        q.EnableControls();
        throw;
    }
    q.GotoBookmark(atual);
    q.EnableControls();
}

// The status is compared as exact, case-sensitive text, so a reworded description in the query
// would let these invoices through. Only the invoice print asks this; the duplicata print takes
// every selected row.
bool NotaCanceladaOuDenegada(const TQuery& q)
{
    const QString d = TextoCampo(q, QStringLiteral("DESCRICAO_SITUACAO"));
    return d == QLatin1String("Cancelada") || d == QLatin1String("Denegada");
}

// Builds the comma-separated key list: keys 12 and then 15 give "12,15". The "0" format writes the
// key without decimals, so no decimal separator can be confused with the commas.
void AcrescentaChaveTexto(QString& lista, double chave)
{
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += FormatFloat(QStringLiteral("0"), chave);
}

// The order's value (its first invoice) against the sum of its titles; a difference
// asks the user (or, for a blocking company, only tells). True: the print goes on.
bool ConfereValoresPedido(TF_Nota_Faturada& tela)
{
    const double pedido = NumeroCampo(tela.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO"));
    TQuery confPedido(QStringLiteral("Data_Base"));
    confPedido.Name(QStringLiteral("Q_ConferePedido"));
    confPedido.SQL.Add(QStringLiteral("SELECT /*PRG#4492*/ N.SEQUENCIAL_PEDIDO, N.VALOR_TOTAL VALOR_1 FROM NORVA_MAT.NOTA_SAIDA N"));
    confPedido.SQL.Add(QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(X.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA X"));
    confPedido.SQL.Add(QStringLiteral("                                   WHERE X.SEQUENCIAL_PEDIDO = :sequencial_pedido)"));
    confPedido.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
    confPedido.Open();
    TQuery confTitulo(QStringLiteral("Data_Base"));
    confTitulo.Name(QStringLiteral("Q_ConfereTitulo"));
    // The titles are chosen with IN, not joined, so a title with several relationship rows for the
    // order is summed once. NVL turns an order without titles into 0.
    confTitulo.SQL.Add(QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(T.VALOR), 0) VALOR_1 FROM NORVA_FIN.TITULO_RECEBER T"));
    confTitulo.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"));
    confTitulo.SQL.Add(QStringLiteral("                                        FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"));
    confTitulo.SQL.Add(QStringLiteral("                                       WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido)"));
    confTitulo.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
    confTitulo.Open();
    const double valorPedido = NumeroCampo(confPedido, QStringLiteral("VALOR_1"));
    const double valorTitulos = NumeroCampo(confTitulo, QStringLiteral("VALOR_1"));
    // Both sides are compared in whole cents, so binary rounding noise does not count as a
    // difference: 100.10 and 100.1000001 both become 10010, while 100.11 becomes 10011 and opens
    // the window.
    if (std::llround(valorPedido * 100) == std::llround(valorTitulos * 100)) return true;

    std::unique_ptr<TF_Faturamento_Mensagem> m(new TF_Faturamento_Mensagem(nullptr));
    m->Prepara(FormatFloat(QStringLiteral("0"), NumeroCampo(confPedido, QStringLiteral("SEQUENCIAL_PEDIDO"))), valorPedido,
               valorTitulos, NumeroCampo(tela.Q_Parametros, QStringLiteral("TRAVAR_FAT_VALOR_DIVERGENTE")) == 1);
    m->ShowModal();
    return m->confirma;
}

// The company chosen on the billing screen (the numbering is that company's).
double EmpresaImpressaoNota()
{
    // The company comes from the billing screen, not from the invoice row; without that screen it
    // is 0. The proposed number and the duplicate check both use it, so they always look at the
    // same company.
    return F_Faturamento ? NumeroCampo(F_Faturamento->Q_Empresa, QStringLiteral("codigo_empresa")) : 0;
}

// The number the next form is expected to carry.
double NumeroNotaEsperado(bool frigorifico, bool dotMatricial, const QString& serie, const QString& especie)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.Name(QStringLiteral("Q_NumeroNota"));
    // The callers pass the chamaEdicao route as dotMatricial. Without the edition the database
    // function supplies the number; with it the number is the highest one recorded plus one, so
    // 1500 proposes 1501. Only the frigorífico case narrows that search by series and species.
    if (!dotMatricial) {
        q.SQL.Add(QStringLiteral(" Select /*PRG#4492*/ norva_mat.gerar_numero_nfe(:codigo_empresa,'NS') Nota_Saida "));
        q.SQL.Add(QStringLiteral("   from dual "));
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaImpressaoNota());
    } else if (frigorifico) {
        // The series and species are bound, never pasted into the text.
        q.SQL.Add(QStringLiteral(" Select /*PRG#4492*/ max(Nota_Saida) + 1 Nota_Saida from norva_mat.nota_saida "));
        q.SQL.Add(QStringLiteral("  where serie = :serie and especie = :especie  and codigo_empresa = :codigo_empresa"));
        q.ParamByName(QStringLiteral("serie")).AsString(serie);
        q.ParamByName(QStringLiteral("especie")).AsString(especie);
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaImpressaoNota());
    } else {
        // This branch counts in the sequence table by company alone, so serie and especie have no
        // effect here.
        q.SQL.Add(QStringLiteral("Select /*PRG#4492*/ max(Sequencia_Nota) + 1 Nota_Saida from Norva_Mat.Nota_Saida_Sequencia "));
        q.SQL.Add(QStringLiteral(" Where Codigo_Empresa = :empresa "));
        q.ParamByName(QStringLiteral("empresa")).AsFloat(EmpresaImpressaoNota());
    }
    q.Open();
    return NumeroCampo(q, QStringLiteral("NOTA_SAIDA"));
}

// A number counts as used only when company, series and species match too, so the same number
// under another series is accepted. These are the same keys that the frigorífico branch of
// NumeroNotaEsperado searches by.
bool NumeroNotaJaUsado(double numero, const QString& serie, const QString& especie)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.Name(QStringLiteral("Q_NotaExistente"));
    q.SQL.Add(QStringLiteral(" select /*PRG#4492*/ nota_saida from norva_mat.nota_saida where nota_saida = :nota_saida and "
                             "codigo_empresa = :codigo_empresa and serie = :serie and especie = :especie "));
    q.ParamByName(QStringLiteral("nota_saida")).AsFloat(numero);
    q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaImpressaoNota());
    q.ParamByName(QStringLiteral("serie")).AsString(serie);
    q.ParamByName(QStringLiteral("especie")).AsString(especie);
    q.Open();
    return !q.IsEmpty();
}

} // namespace

void TF_Nota_Faturada::LigaImpressao()
{
    // Each handler captures this, so the buttons must not fire once the screen is gone.
    b_imprime_nota->OnClick = [this](TObject* s) { b_imprime_notaClick(s); };
    b_imprime_duplicata->OnClick = [this](TObject* s) { b_imprime_duplicataClick(s); };
    b_imprime_boleto->OnClick = [this](TObject* s) { b_imprime_boletoClick(s); };
    b_receituario->OnClick = [this](TObject* s) { b_receituarioClick(s); };
    b_ordem_entrega->OnClick = [this](TObject* s) { b_ordem_entregaClick(s); };
}

void TF_Nota_Faturada::b_ordem_entregaClick(TObject*)
{
    const double romaneio = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    // A false result means there is nothing to print: the user is told, and Abort ends the click
    // before the report query is built.
    if (!ColocaNotasOrdemEntrega(QStringLiteral("/*PRG#4492*/"), romaneio, romaneio)) {
        MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), mtInformation, mbOK);
        Abort();
    }
    TQuery q(QStringLiteral("Data_Base"));
    q.Name(QStringLiteral("Q_Ordem_Carregamento"));
    q.SQL.Text(SqlOrdemCarregamento());
    ImprimeOrdemEntrega(q, logoOrdemEntrega);
}

// The click runs in three stages: walk the selection to collect keys and check values, settle the
// form number, then print. Generation and printing wait until the walk is over, so a refusal on
// the last row leaves no earlier row already printed.
void TF_Nota_Faturada::b_imprime_notaClick(TObject*)
{
    // The current row must be part of the selection, not just some row, because its company,
    // series and species decide the form number after the walk.
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOK);
        DBGrid1->SetFocus();
        Abort();
    }
    // Both key lists are emptied first, the text list and the list under key 0; otherwise keys
    // from an earlier print would be printed again.
    clausula_in.clear();
    LimpaClausulaIn(0);
    TF_NFe::TListaNotas listaNFe{};
    int quantidadeNFe = 0;
    bool semValidadeFiscal = false;
    TRamosNotaImpressao ramos;

    PercorreNotasSelecionadas(*this, [&] {
        // This leaves the step for this row only: a cancelled or denied invoice is skipped without
        // a message and the walk goes on.
        if (NotaCanceladaOuDenegada(Q_Nota_Fiscal)) return;
        const double chave = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        const bool frigorifico = ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
        // The branch decides which list receives the key, and each key goes to just one of them. A
        // selection that mixes branches therefore fills both.
        if (frigorifico)
            InsereClausulaIn(0, chave);
        else
            AcrescentaChaveTexto(clausula_in, chave);
        // The route is worked out for each row because the category flag can differ between the
        // selected invoices.
        const TRotaLinhaNota rota = RotaLinhaNota(utiliza_nfe, tipo_ambiente,
                                                  static_cast<int>(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL"))));
        if (rota.listaNFe) {
            // One generation takes at most 200 keys: a larger selection is refused
            // before anything is generated, never cut short.
            if (quantidadeNFe == kMaximoNotasNFe) {
                MessageDlg(QStringLiteral("Selecione no máximo %1 notas para gerar NF-e de uma só vez.").arg(kMaximoNotasNFe),
                           mtInformation, mbOK);
                Abort();
            }
            listaNFe[quantidadeNFe++] = static_cast<int>(chave);
        }
        // One such invoice is enough to set the flag, and the document is then printed once for
        // the whole list.
        if (rota.semValidadeFiscal) semValidadeFiscal = true;
        // The value check stands last because it runs two queries and may open a window; the cheap
        // tests on the row come before it. An invoice without a title is not compared. A refusal
        // ends the whole print, not just this row.
        if (frigorifico && TextoCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_PAIS")) == QLatin1String("55") &&
            TextoCampo(Q_Nota_Fiscal, QStringLiteral("OPERACAO_PEDIDO")) != QLatin1String("B") &&
            NumeroCampo(Q_Nota_Fiscal, QStringLiteral("EXISTE_TITULO")) != 0 && !ConfereValoresPedido(*this))
            Abort();
    });

    const TRotaImpressaoNota rota = RotaImpressaoNota(utiliza_nfe, tipo_ambiente);
    // The walk has put the query back on the row that was current at the click, so these three
    // values describe that row and not the last one walked.
    const bool frigorificoAtual = ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
    const QString serie = TextoCampo(Q_Nota_Fiscal, QStringLiteral("SERIE_CATEGORIA"));
    const QString especie = TextoCampo(Q_Nota_Fiscal, QStringLiteral("ESPECIE_CATEGORIA"));
    std::unique_ptr<TF_Numero_Nota> numero(new TF_Numero_Nota(nullptr));
    // With controla_formulario at 0 or below no number is asked for, and the print goes straight
    // on.
    if (controla_formulario > 0) {
        v_numero_aux = NumeroNotaEsperado(frigorificoAtual, rota.chamaEdicao, serie, especie);
        numero->CurrencyEdit1->Value(v_numero_aux);
        // The flag starts false, so closing the window without confirming counts as a cancel.
        numero->ok = false;
        numero->ShowModal();
        // A cancelled number prints nothing: its checks would only ask in vain.
        if (numero->ok) {
            double digitado = 0;
            // The typed text is parsed here instead of reading the edit's Value, so that text that
            // is not a number is refused with a message.
            if (!TryStrToFloat(numero->CurrencyEdit1->Text().trimmed(), digitado)) {
                MessageDlg(QStringLiteral("Número Inválido!"), mtWarning, mbOK);
                Abort();
            }
            // Neither variable is local, so the number outlives this block and can still be read
            // while the edition runs.
            v_aux = digitado;
            numero_nota_inicial = digitado;
            // Only the edition route questions a number that differs from the proposal: with 1501
            // proposed, 1501 passes silently and 1510 needs a Yes. Any other answer ends the
            // click. With NF-e generation alone the typed number is taken as it is.
            if (rota.chamaEdicao && numero_nota_inicial != v_numero_aux &&
                MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + FormatFloat(QStringLiteral("0"), v_numero_aux) +
                               QStringLiteral("\rConfirma a Impressão da Nota de número: ") +
                               FormatFloat(QStringLiteral("0"), numero_nota_inicial) + QStringLiteral("?"),
                           mtInformation, mbYesNo) != mrYes)
                Abort();
            if (rota.chamaEdicao && frigorificoAtual && NumeroNotaJaUsado(numero_nota_inicial, serie, especie)) {
                MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), mtError, mbOK);
                Abort();
            }
        }
    }
    // The test on controla_formulario comes first because numero->ok means something only when the
    // window was shown. A cancelled window skips the printing but still reaches the reload below.
    if (controla_formulario <= 0 || numero->ok) {
        if (rota.geraNFe && quantidadeNFe > 0) {
            // The window lives only for this block and is released as soon as gerarNFe returns. An
            // exception from the generation leaves the click, so neither the edition nor the
            // reload runs after it.
            std::unique_ptr<TF_NFe> nfe(new TF_NFe(nullptr));
            nfe->Show();
            // Without form control -1 is passed, which leaves each document its own number. Only a
            // value above -1 can start a new numbering, so 0 would not do as "none".
            nfe->gerarNFe(listaNFe, quantidadeNFe, QStringLiteral("F"), controla_formulario <= 0 ? -1 : numero_nota_inicial, 1);
        }
        // The flag can be set only when tipo_ambiente is 1, where chamaEdicao is false, so this
        // document and the edition never print in the same click.
        if (rota.geraNFe && semValidadeFiscal) ImprimeDocumentoSemValidadeFiscal();
        if (rota.chamaEdicao) {
            // The callee takes a reference to the pointer, and this cannot be bound to one, hence
            // the local variable.
            TF_Nota_Faturada* tela = this;
            ChamaEdicaoConfigurada(QStringLiteral("imprime_nota_saida"), QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), tela);
        }
    }
    numero.reset();
    // Runs after a print and after a cancelled number alike, but not after an Abort or another
    // exception.
    Ativa_Query(Romaneio());
}

// Unlike the invoice print, this needs no current row in the selection, since nothing is read from
// the current row once the walk is over.
void TF_Nota_Faturada::b_imprime_duplicataClick(TObject*)
{
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), mtInformation, mbOK);
        Abort();
    }
    // Three lists are reset because the walk fills three: key 1 receives every selected invoice,
    // and each invoice also goes either to key 0 or to the text list, by its company's branch.
    LimpaClausulaIn(1);
    clausula_in.clear();
    LimpaClausulaIn(0);
    TRamosNotaImpressao ramos;
    PercorreNotasSelecionadas(*this, [&] {
        const double chave = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        InsereClausulaIn(1, chave);
        if (ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"))))
            InsereClausulaIn(0, chave);
        else
            AcrescentaChaveTexto(clausula_in, chave);
    });
    // The flag is cleared before each call, so a value left by an earlier print does not carry
    // over into this one.
    VerificouCondEspeciais = false;
    TF_Nota_Faturada* tela = this;
    ChamaEdicaoConfigurada(QStringLiteral("imprime_duplicata"), QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), tela);
}

void TF_Nota_Faturada::b_imprime_boletoClick(TObject*)
{
    clausula_in.clear();
    // The window has the application as its owner, but the unique_ptr frees it when the click
    // ends, also if ShowModal throws.
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> janela(new TF_Nota_Faturada_Detalhe_Impressao(Application));
    janela->Empresa = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"));
    janela->Q_Nota.Close();
    // The alternative text replaces the query's own while it is closed, and the parameter is bound
    // after that. Both SQL texts must therefore have a parameter called romaneio. Without the
    // billing screen the standard text stays.
    if (F_Faturamento && (NumeroCampo(F_Faturamento->Q_Romaneio, QStringLiteral("MARCHANT")) > 0 ||
                          TextoCampo(F_Faturamento->Q_Romaneio, QStringLiteral("DISTRIBUIR")) == QLatin1String("C")))
        janela->Q_Nota.SQL.Text(janela->Q_NotaMarchant.SQL.Text());
    janela->Q_Nota.ParamByName(QStringLiteral("romaneio")).AsFloat(Romaneio());
    janela->Q_Nota.Open();
    janela->Q_Indice.Close();
    janela->Q_Indice.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    janela->Q_Indice.ParamByName(QStringLiteral("nota")).AsString(QStringLiteral("F"));
    janela->Q_Indice.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(0);
    janela->Q_Indice.Open();
    // The date can be edited, and is preset, only when Q_Indice returned rows for this load list.
    const bool indice = !janela->Q_Indice.IsEmpty();
    janela->AdrockDateTimeEdit1->Enabled(indice);
    if (indice) janela->AdrockDateTimeEdit1->Date(DataServidor().DatePart());
    janela->ShowModal();
}

// ---------------------------------------------------------------- document without fiscal validity

void TF_Nota_Faturada::ImprimeDocumentoSemValidadeFiscal()
{
    // The report is driven by this query, one detail band per invoice, with titles and items
    // hanging below it. The invoices come from the rows under key 0 of NORVA.CLAUSULA_IN and not
    // from a parameter, so that list must be filled before the call.
    TQuery doc(QStringLiteral("Data_Base"));
    doc.Name(QStringLiteral("Q_Doc"));
    // The number is padded to eight digits for printing, so 123 shows as 00000123. The ordering at
    // the end uses the table's own column and not this text.
    doc.SQL.Add(QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(NS.NOTA_SAIDA, 'FM00000000') NOTA_SAIDA, NS.SERIE,"));
    doc.SQL.Add(QStringLiteral("       NS.DATA_EMISSAO, NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,"));
    doc.SQL.Add(QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"));
    doc.SQL.Add(QStringLiteral("       C.CGC CGC_CLIENTE, NS.VALOR_TOTAL"));
    doc.SQL.Add(QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIS.EMPRESA E, NORVA_FIN.CLIENTE C"));
    doc.SQL.Add(QStringLiteral(" WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"));
    // The selection may mix categories, so those without the flag are left out here.
    doc.SQL.Add(QStringLiteral("   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1"));
    doc.SQL.Add(QStringLiteral("   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"));
    doc.SQL.Add(QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"));
    doc.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
    doc.SQL.Add(QStringLiteral(" ORDER BY NS.NOTA_SAIDA"));
    doc.Open();

    // The invoice's titles and items, reopened for each invoice the report prints.
    TQuery Q_Tit(QStringLiteral("Data_Base"));
    Q_Tit.Name(QStringLiteral("Q_Tit"));
    Q_Tit.SQL.Add(QStringLiteral("SELECT T.NUMERO_TITULO NDUP,"));
    // Only 'O' prints the original due date. Any other setting, or a title without a collection
    // species, prints the current one.
    Q_Tit.SQL.Add(QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DVENC,"));
    // The value is converted by the index on the invoice's issue date; when the function returns
    // null the factor is 1 and the value stays as it is.
    Q_Tit.SQL.Add(QStringLiteral("       T.VALOR * NVL(NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NS.DATA_EMISSAO), 1) VDUP"));
    Q_Tit.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS,"));
    Q_Tit.SQL.Add(QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA EC"));
    Q_Tit.SQL.Add(QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"));
    // A title belongs to the invoice by its direct link, or by the order when the link names no
    // invoice. For invoice 10 of order 7, the links (10, 7) and (null, 7) are printed and (11, 7)
    // is not. A title linked only to the order appears on each printed invoice of that order.
    Q_Tit.SQL.Add(QStringLiteral("   AND (R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
    Q_Tit.SQL.Add(QStringLiteral("        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))"));
    Q_Tit.SQL.Add(QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA"));
    Q_Tit.SQL.Add(QStringLiteral(" ORDER BY T.NUMERO_TITULO"));
    TQuery Q_Item(QStringLiteral("Data_Base"));
    Q_Item.Name(QStringLiteral("Q_Item"));
    Q_Item.SQL.Add(QStringLiteral("SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA,"));
    // Units 'm2' and 'lt' are priced by quantity and the rest by weight: 10 'lt' at 5.00 total
    // 50.00, while 10 pieces weighing 8 total 40.00. TRIM allows for padded codes, but the
    // comparison is case-sensitive. The total below repeats this expression, so both must change
    // together.
    Q_Item.SQL.Add(QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,"));
    Q_Item.SQL.Add(QStringLiteral("       I.VALOR_UNITARIO,"));
    Q_Item.SQL.Add(QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) * I.VALOR_UNITARIO TOTAL_ITEM"));
    Q_Item.SQL.Add(QStringLiteral("  FROM NORVA_MAT.ITEM_NOTA_SAIDA I, NORVA_VEN.PRODUTO P"));
    Q_Item.SQL.Add(QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"));
    Q_Item.SQL.Add(QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"));

    TppReport ppReport_Doc;
    ppReport_Doc.Page.PaperSize = A4;
    ppReport_Doc.SetDataSet(&doc);
    auto rotulo = [](TRpBand* band, const QString& texto, double left, double top, double width) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Caption = texto;
        return l;
    };
    // The field is bound by name at run time, so nome must match a column or alias of the band's
    // query; the compiler cannot check it.
    auto campo = [](TRpBand* band, const char* nome, double left, double top, double width) {
        auto* t = band->Create<TRpDBText>(left, top, width, 5);
        t->DataField = QString::fromLatin1(nome);
        return t;
    };
    TRpBand* detalhe = ppReport_Doc.AddDetailBand();
    detalhe->Height = 40;
    campo(detalhe, "RAZAO_SOCIAL_EMPRESA", 0, 0, 120)->Font.Bold = true;
    rotulo(detalhe, QStringLiteral("No."), 130, 0, 10);
    campo(detalhe, "NOTA_SAIDA", 141, 0, 25);
    rotulo(detalhe, QStringLiteral("Série"), 168, 0, 10);
    campo(detalhe, "SERIE", 179, 0, 10);
    rotulo(detalhe, QStringLiteral("Destinatário"), 0, 8, 40)->Font.Bold = true;
    rotulo(detalhe, QStringLiteral("Nome / Razão Social"), 0, 14, 40);
    campo(detalhe, "RAZAO_SOCIAL_CLIENTE", 0, 19, 110);
    rotulo(detalhe, QStringLiteral("C N P J / C P F"), 112, 14, 40);
    campo(detalhe, "CGC_CLIENTE", 112, 19, 40);
    rotulo(detalhe, QStringLiteral("Data da emissão"), 154, 14, 36);
    campo(detalhe, "DATA_EMISSAO", 154, 19, 36);
    rotulo(detalhe, QStringLiteral("Valor Total de Produtos"), 112, 27, 50);
    campo(detalhe, "VALOR_TOTAL", 154, 27, 36)->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
    detalhe->Height = 46;
    rotulo(detalhe, QStringLiteral("Dados do Produto"), 0, 34, 60)->Font.Bold = true;
    // The left positions are repeated in colunasItem further down; moving a column means changing
    // both tables.
    const std::pair<const char*, double> titulosItem[] = {{"Cód. Prod.", 0}, {"Descrição dos Produtos", 22}, {"Quantidade", 94},
                                                         {"Peso", 114}, {"Unid.", 134}, {"Valor Unitário", 148}, {"Valor Total", 170}};
    // The headings carry accents and are decoded as UTF-8, unlike the plain column names that
    // campo reads as Latin-1.
    for (const auto& [titulo, left] : titulosItem) rotulo(detalhe, QString::fromUtf8(titulo), left, 40, 22);
    // Runs for each invoice before its sub-details print. Both queries are closed, bound to the
    // invoice now current in doc and reopened; without this the titles and items would not follow
    // the invoice.
    detalhe->BeforePrint = [&](TRpBand*, bool&) {
        for (TQuery* q : {&Q_Tit, &Q_Item}) {
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_nota")).AsFloat(NumeroCampo(doc, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
            q->Open();
        }
    };
    const QString valores = QStringLiteral("#,0.00;-#,0.00");
    // The sub-details print in the order they are added: the titles first, then the items.
    TRpSubDetail* fatura = ppReport_Doc.AddSubDetail();
    fatura->SetDataSet(&Q_Tit);
    fatura->Height = 6;
    rotulo(fatura, QStringLiteral("Fatura"), 0, 0, 20);
    campo(fatura, "NDUP", 22, 0, 40);
    campo(fatura, "DVENC", 64, 0, 30);
    campo(fatura, "VDUP", 96, 0, 30)->DisplayFormat = valores;
    TRpSubDetail* produtos = ppReport_Doc.AddSubDetail();
    produtos->SetDataSet(&Q_Item);
    produtos->Height = 6;
    const std::tuple<const char*, double, double, bool> colunasItem[] = {
        {"CODIGO_PRODUTO", 0, 20, false}, {"DESCRICAO", 22, 70, false}, {"QUANTIDADE", 94, 18, true}, {"PESO", 114, 18, true},
        {"CODIGO_UNIDADE_MEDIDA", 134, 12, false}, {"VALOR_UNITARIO", 148, 20, true}, {"TOTAL_ITEM", 170, 20, true}};
    for (const auto& [nome, left, width, numero] : colunasItem) {
        auto* t = campo(produtos, nome, left, 0, width);
        if (numero) t->DisplayFormat = valores;
    }
    // Once the report has printed (on the screen's preview too) its invoices are printed ('I').
    ppReport_Doc.AfterPrint = [](TRpReport*) {
        TQuery marca(QStringLiteral("Data_Base"));
        marca.SQL.Add(QStringLiteral("update /*PRG 4492*/ norva_mat.nota_saida n set n.situacao = 'I' "));
        // The update repeats the two filters of the report's query, so other invoices in the list
        // keep their status. It reads the list again after printing, so the rows under key 0 must
        // stay untouched until then.
        marca.SQL.Add(QStringLiteral(" where n.sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0)"));
        marca.SQL.Add(QStringLiteral("   and exists (select 1 from norva_ven.categoria_pedido cp"));
        marca.SQL.Add(QStringLiteral("                where cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido"));
        marca.SQL.Add(QStringLiteral("                  and cp.gera_doc_sem_validade_fiscal = 1)"));
        marca.ExecSQL();
    };
    ppReport_Doc.DeviceType = QStringLiteral("Screen");
    std::unique_ptr<TF_Preview> preview(new TF_Preview(nullptr));
    // The report, its queries and the captured references are all locals of this method, so the
    // preview has to be finished with them when Execute returns.
    preview->Execute(&ppReport_Doc);
}

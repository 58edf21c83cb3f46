// The billing screen's range printing: the duplicatas and the dot-matrix boletos of the
// invoices of a range of load lists, through the editions the configuration and the
// banks name, and the nosso-número range guard of the boleto printing.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_Imprimir.h"
#include "billing/faturamento/U_Faturamento_BoletoLaser.h"
#include "billing/invoiced/U_Ordem_Entrega.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include <memory>

namespace {

// Timer1 is off while a print runs; a refusal keeps it off, as the search left it.
class TPausaPesquisaImpressao {
public:
    explicit TPausaPesquisaImpressao(TF_Faturamento& tela) : tela_(tela) { tela_.Timer1.Enabled(false); }
    void Retoma()
    {
        if (tela_.ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) tela_.Timer1.Enabled(true);
    }

private:
    TF_Faturamento& tela_;
};

TF_Faturamento_Impressao_Parametros& ParametrosImpressao(bool boletos)
{
    TF_Faturamento_Impressao_Parametros* p = F_Faturamento_Impressao_Parametros;
    if (!p) p = new TF_Faturamento_Impressao_Parametros(Application);
    p->MostraCamposBoleto(boletos);
    return *p;
}

void LinhasSqlImpressao(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

} // namespace

// ---------------------------------------------------------------- nosso-número range

bool TF_Faturamento::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente)
{
    return AcabouFaixaNossoNumero(CodigoBanco, SeqContaCorrente);
}

QString TF_Faturamento::GeraNossoNumero()
{
    return GeraNossoNumeroTitulo(NumeroCampo(Q_Impressao_Boleto_Laser, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
}

// ---------------------------------------------------------------- building

void TF_Faturamento::CriaImpressao()
{
    b_imprime_duplicata->OnClick = [this](TObject* s) { b_imprime_duplicataClick(s); };
    b_imprime_boleto->OnClick = [this](TObject* s) { b_imprime_boletoClick(s); };
    MontaConsultasBoletoLaser(*this);
    b_ordem_entrega->OnClick = [this](TObject* s) { b_ordem_entregaClick(s); };
    // The screen's own copy of the delivery-order statement, with its change tag.
    Q_Ordem_Carregamento.Name(QStringLiteral("Q_Ordem_Carregamento"));
    Q_Ordem_Carregamento.SQL.Text(SqlOrdemCarregamento(QStringLiteral("/*PRG# 4405*/")));

    // One row per open collection title of the invoices (key 1), with the first bank
    // number echoed; account: the title's, else the bank's default one.
    Q_Impressao_Boleto.Name(QStringLiteral("Q_Impressao_Boleto"));
    Q_Impressao_Boleto.SQL.Text(SqlImpressaoBoletoMatricial());
}

// ---------------------------------------------------------------- the range

bool TF_Faturamento::ColocaNotasFaixaChaveUm(bool listaDaNotaFaturada)
{
    TF_Faturamento_Impressao_Parametros& p = *F_Faturamento_Impressao_Parametros;
    TQuery q(kDataBase);
    LinhasSqlImpressao(q, "Q_NotasFaixa", {
        "SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio FROM NORVA_MAT.Nota_Saida N, NORVA_VEN.Romaneio R ",
        " WHERE n.sequencial_romaneio = r.sequencial_romaneio ",
        "   AND r.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final",
        "   AND n.situacao IN ('G','I') ",
        "ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida "});
    q.ParamByName(QStringLiteral("sequencial_romaneio_inicial")).AsFloat(p.Romaneio_Inicial->Value());
    q.ParamByName(QStringLiteral("sequencial_romaneio_final")).AsFloat(p.Romaneio_Final->Value());
    q.Open();
    // Only the duplicatas hand their list to the billed-invoice screen; the boletos read
    // the key alone.
    TF_Nota_Faturada* notaFaturada = listaDaNotaFaturada ? F_Nota_Faturada.get() : nullptr;
    if (notaFaturada) notaFaturada->clausula_in.clear();
    LimpaClausulaIn(1);
    for (q.First(); !q.Eof(); q.Next()) {
        const double chave = NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        if (notaFaturada) {
            QString& lista = notaFaturada->clausula_in;
            if (!lista.isEmpty()) lista += QLatin1Char(',');
            lista += FormatFloat(QStringLiteral("0"), chave);
        }
        InsereClausulaIn(1, chave);
    }
    return !q.IsEmpty();
}

void TF_Faturamento::b_imprime_duplicataClick(TObject*)
{
    TPausaPesquisaImpressao pausa(*this);
    TF_Faturamento_Impressao_Parametros& p = ParametrosImpressao(false);
    if (p.ShowModal() == mrOk) {
        if (!ColocaNotasFaixaChaveUm(true)) {
            MessageDlg(QStringLiteral("Não há duplicatas a serem impressas !"), mtInformation, mbOK);
            Abort();
        }
        if (!F_Nota_Faturada) new TF_Nota_Faturada(Application);
        F_Nota_Faturada->VerificouCondEspeciais = false;
        // The form chooses its duplicata statement when it shows; not shown yet, it takes
        // the design statement of the company's branch instead of none.
        if (F_Nota_Faturada->sql_impressao_duplicata.trimmed().isEmpty())
            F_Nota_Faturada->sql_impressao_duplicata = EmpresaFrigorifico(EmpresaDaBusca())
                                                           ? F_Nota_Faturada->Q_Impressao_Duplicata_MetodoC.SQL.Text()
                                                           : F_Nota_Faturada->Q_Impressao_Duplicata.SQL.Text();
        // The editions that read key 0 renew it from key 1 themselves.
        TF_Nota_Faturada* tela = F_Nota_Faturada;
        ChamaEdicaoConfigurada(QStringLiteral("imprime_duplicata"), QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), tela);
    }
    pausa.Retoma();
}

void TF_Faturamento::b_imprime_boletoClick(TObject*)
{
    TPausaPesquisaImpressao pausa(*this);
    TF_Faturamento_Impressao_Parametros& p = ParametrosImpressao(true);
    if (p.ShowModal() == mrOk) {
        if (!ColocaNotasFaixaChaveUm(false)) {
            MessageDlg(QStringLiteral("Não há boletos a serem impressos !"), mtInformation, mbOK);
            Abort();
        }
        if (p.Metodo_Impressao == QLatin1String("M"))
            ImprimeBoletosMatricial(p);
        else
            ImprimeBoletosLaser(*this, p);
    }
    pausa.Retoma();
}

void TF_Faturamento::ImprimeBoletosMatricial(TF_Faturamento_Impressao_Parametros& p)
{
    // The invoices are those of key 1, read by the statement: the list is never pasted.
    Q_Impressao_Boleto.Close();
    Q_Impressao_Boleto.SQL.Text(sql_impressao_boleto.isEmpty() ? Q_Impressao_Boleto.SQL.Text() : sql_impressao_boleto);
    Q_Impressao_Boleto.SQL.Add(QStringLiteral("and nota_saida.sequencial_nota_saida in (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    Q_Impressao_Boleto.SQL.Add(QStringLiteral("order by titulo_receber.numero_titulo"));
    Q_Impressao_Boleto.ParamByName(QStringLiteral("numero_primeiro_boleto")).AsFloat(p.boleto_1->Value());
    Q_Impressao_Boleto.ParamByName(QStringLiteral("banco")).AsFloat(p.CurrencyEdit1->Value());
    Q_Impressao_Boleto.ParamByName(QStringLiteral("data_base")).AsDateTime(p.AdrockDateTimeEdit1->Date());
    Q_Impressao_Boleto.Open();
    if (Q_Impressao_Boleto.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), mtError, mbOK);
        Abort();
    }
    // Every title needs an account, its own or its bank's default one.
    for (Q_Impressao_Boleto.First(); !Q_Impressao_Boleto.Eof(); Q_Impressao_Boleto.Next())
        if (Q_Impressao_Boleto.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull()) {
            MessageDlg(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"), mtError, mbOK);
            Abort();
        }
    Q_Impressao_Boleto.First();

    ImprimeBoletosRotinaBanco<U_nota_faturada::ErroCarregandoDll>(
        RotinaBoletoBanco(NumeroCampo(Q_Impressao_Boleto, QStringLiteral("CODIGO_BANCO")),
                          QStringLiteral("select /*PRG# 4405*/ PROCEDURE_IMPRIME_BOLETO   from NORVA_FIN.BANCO  where CODIGO_BANCO = :CODIGO_BANCO")), &Q_Impressao_Boleto,
        RDprint.get());
}

// ---------------------------------------------------------------- delivery orders

void TF_Faturamento::b_ordem_entregaClick(TObject*)
{
    TPausaPesquisaImpressao pausa(*this);
    TF_Faturamento_Impressao_Parametros& p = ParametrosImpressao(false);
    if (p.ShowModal() == mrOk) {
        if (!ColocaNotasOrdemEntrega(QStringLiteral("/*PRG# 4405*/"), p.Romaneio_Inicial->Value(), p.Romaneio_Final->Value())) {
            MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), mtInformation, mbOK);
            Abort();
        }
        ImprimeOrdemEntrega(Q_Ordem_Carregamento, logoOrdemEntrega);
    }
    pausa.Retoma();
}

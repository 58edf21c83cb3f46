// The print buttons of the billed-invoice screen: the invoices (NF-e generation and/or
// the configured outgoing-invoice edition, with the form number and the value check),
// the duplicatas (the configured duplicata edition) and the boleto window.
#include "billing/invoiced/U_Nota_Faturada_Imprimir.h"
#include "shipping/ContextoRomaneio.h"
#include "billing/common/U_Faturamento_Mensagem.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_NFe.h"
#include "billing/invoiced/U_Numero_Nota.h"
#include "billing/invoiced/U_Ordem_Entrega.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Application.h"
#include "platform/report/PPReport.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>



// Reads the edition's name from the given configuration column, looks it up in the registry and
// calls it with the screen. A name that is not registered, an edition that is not available and a
// failed load all end in one place: the caller's message and a false result. True means that the
// call returned.
bool ChamaEdicaoConfigurada(const QString& colunaConfiguracao, const QString& mensagem, TF_Nota_Faturada*& tela)
{
    using U_nota_faturada::ErroCarregandoDll;
    // The name is trimmed because blanks around the configured value would otherwise be part of
    // the name looked up.
    const QString nome = LeConfiguracao(colunaConfiguracao).ToString().trimmed();
    try {
        // An export whose edition is not built into this module cannot be called either.
        const EditionEntry* e = EditionRegistry::Find(nome, EditionKind::BilledInvoiceForm);
        // The null test has to come first, since the availability test reads the entry. Throwing
        // the same exception type that Call is given sends both cases to the one handler below.
        if (!e || !EditionRegistry::Available(QString::fromUtf8(e->editionName)))
            throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        // Just ErroCarregandoDll is caught here. Any other exception raised inside the edition, an
        // abort included, passes through to the button handler and skips what follows there.
        EditionRegistry::Call<ErroCarregandoDll, EditionKind::BilledInvoiceForm>(nome, QStringLiteral("erro tratado"), tela);
    } catch (const ErroCarregandoDll&) {
        MessageDlg(mensagem, mtError, mbOK);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- dot-matrix boletos

QString SqlImpressaoBoletoMatricial()
{
    // Titles reach the invoices through the order, so an order with two invoices joins each title
    // twice; no invoice column is selected, and the distinct folds those rows into one. The text
    // ends inside its where clause, so a further condition can be appended with "and".
    QStringList linhas;
    // A title with no index, or with index 1, keeps its value; another index multiplies it by the
    // index value at :data_base, or by 1 when there is none: 250.00 with an index value of 5 gives
    // 1250.00. The discount is a percentage, so 3 on a title of 200.00 gives 6.00. :banco = 0
    // accepts any bank, and the outer join on banco keeps titles that have none.
    for (const char* l : {
            "select distinct :numero_primeiro_boleto numero_primeiro_boleto, titulo_receber.codigo_banco,",
            "       titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo,",
            "       decode(especie_cobranca.impressao_vencimento_fat, 'O', titulo_receber.data_vencimento_original,",
            "              titulo_receber.data_vencimento) data_vencimento,",
            "       titulo_receber.valor * decode(nvl(titulo_receber.codigo_indice, 1), 1, 1,",
            "              nvl(norva_fin.valor_indice(titulo_receber.codigo_indice, :data_base), 1)) valor,",
            "       titulo_receber.mora_diaria,",
            "       round(titulo_receber.valor * nvl(titulo_receber.desconto, 0) / 100, 2) valor_desconto,",
            "       titulo_receber.data_desconto, empresa.cgc cnpj, empresa.razao_social nome_empresa,",
            "       cliente.razao_social, norva.formata_cnpj(cliente.cgc) cnpj_cliente,",
            "       nvl(cliente.endereco_cobranca, cliente.endereco) endereco, nvl(cliente.bairro_cobranca, cliente.bairro) bairro,",
            "       nvl(cliente.cep_cobranca, cliente.cep) cep, nvl(cliente.cidade_cobranca, cliente.cidade) cidade,",
            "       nvl(cliente.uf_cobranca, cliente.uf) uf,",
            "       cliente.razao_social || ' - ' || norva.formata_cnpj(cliente.cgc) nome_cgc_cliente,",
            "       cliente.codigo_cliente || '/' || titulo_receber.codigo_representante codigo_cliente_representante,",
            "       especie_cobranca.valor_minimo, especie_cobranca.taxa_adicional,",
            "       nvl(titulo_receber.sequencial_conta_corrente, banco.sequencial_conta_corrente) conta_corrente_default,",
            "       ' ' instrucao, ' ' observacao_especie",
            "  from norva_fin.titulo_receber titulo_receber, norva_fin.relacionamento_titulo_receber relacionamento,",
            "       norva_mat.nota_saida nota_saida, norva_ven.pedido pedido, norva_fin.especie_cobranca especie_cobranca,",
            "       norva_fin.cliente cliente, norva_fis.empresa empresa, norva_fin.banco banco",
            " where relacionamento.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber",
            "   and relacionamento.sequencial_pedido = nota_saida.sequencial_pedido",
            "   and pedido.sequencial_pedido = nota_saida.sequencial_pedido",
            "   and especie_cobranca.id_especie_cobranca = pedido.id_especie_cobranca",
            "   and especie_cobranca.tipo = 'CO'",
            "   and titulo_receber.data_baixa is null",
            "   and (titulo_receber.codigo_banco = :banco or :banco = 0)",
            "   and cliente.codigo_cliente = titulo_receber.codigo_cliente",
            "   and empresa.codigo_empresa = titulo_receber.codigo_empresa",
            "   and banco.codigo_banco (+) = titulo_receber.codigo_banco"})
        linhas << QString::fromUtf8(l);
    // The line break also separates the last word of one line from the first of the next, which
    // matters for lines written without a leading blank.
    return linhas.join(QLatin1Char('\n'));
}

// Builds the query in two levels. The inner select computes the value, the discount percentage and
// the cedente code; the outer one derives the discount amount, the day-of-year due date and the
// formatted cedente from those results, so the long expressions are not repeated. The text closes
// with the alias T, so a condition added after it can use just the columns the inner select
// returns.
QString SqlBoletoLaserNotas()
{
    // VENCIMENTO_JULIANO is the three-digit day of the year followed by the last digit of the
    // year: 1 February of a year ending in 5 gives 0325. The invoice number is part of the row, so
    // an order with two invoices returns its title once for each of them.
    QStringList linhas;
    // :OPCAO_VALOR = 0 takes the title's value times its index, and other values take the open
    // amount at :DATA_BASE, or today when that is null. The bank's settings choose the document
    // number ('P' order, 'N' invoice, otherwise the title) and whether the cedente comes from the
    // bank ('B') or from the account. When a correspondent account is found, the sacador fields
    // come from it. The bank itself is an inner join, so a title without one is left out.
    for (const char* l : {
            "SELECT T.*, ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO,",
            "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,",
            "       NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO",
            "  FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO,",
            "               DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,",
            "               DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,",
            "               TR.NUMERO_TITULO_BANCO, TR.DATA_VENCIMENTO,",
            "               DECODE(:OPCAO_VALOR, 0, TR.VALOR * DECODE(NVL(TR.CODIGO_INDICE, 1), 1, 1,",
            "                      NVL(NORVA_FIN.VALOR_INDICE(TR.CODIGO_INDICE, :DATA_BASE), 1)),",
            "                      NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, NVL(:DATA_BASE, SYSDATE))) VALOR,",
            "               NVL(TR.DESCONTO, 0) DESCONTO, TR.DATA_DESCONTO, TR.MORA_DIARIA,",
            "               NVL(TR.CODIGO_EMPRESA_LOCAL, TR.CODIGO_EMPRESA) EMPRESA_LOCAL,",
            "               NORVA.SO_NUMERO(CLI.CGC) CNPJ_CLIENTE, CC.COMPLEMENTO_CEDENTE,",
            "               NVL(CLI.ENDERECO_COBRANCA, CLI.ENDERECO) ENDERECO, NVL(CLI.BAIRRO_COBRANCA, CLI.BAIRRO) BAIRRO,",
            "               NORVA.SO_NUMERO(NVL(CLI.CEP_COBRANCA, CLI.CEP)) CEP, CLI.TIPO_PESSOA TIPO_INSCRICAO, CLI.RAZAO_SOCIAL NOME_CLIENTE,",
            "               CLI.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,",
            "               NVL(CLI.UF_COBRANCA, CLI.UF) UF, E.CODIGO_EMPRESA, E.CGC CNPJ, E.RAZAO_SOCIAL NOME_EMPRESA,",
            "               NVL(CLI.CIDADE_COBRANCA, CLI.CIDADE) CIDADE, TR.CODIGO_BANCO,",
            "               DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BC.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,",
            "               EC.CARTEIRA, CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, NVL(CA.TIPO_COBRANCA, 0) TIPO_COBRANCA_CARTEIRA,",
            "               CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE, CC.ENDERECO_CEDENTE,",
            "               DECODE(CCR.SEQUENCIAL_CONTA_CORRENTE, NULL, CC.IMPRIME_SACADOR_AVALISTA, CCR.IMPRIME_SACADOR_AVALISTA) IMPRIME_SACADOR_AVALISTA,",
            "               DECODE(CCR.SEQUENCIAL_CONTA_CORRENTE, NULL, CC.SACADOR_AVALISTA, CCR.SACADOR_AVALISTA) SACADOR_AVALISTA,",
            "               E.CGC SACADOR_AVALISTA_CNPJ, CC.USO_BANCO_COBRANCA, CC.IMPRIME_DIGITO_VERIFICADOR, CC.ACEITE_COBRANCA,",
            "               DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_CEDENTE, CC.CODIGO_CEDENTE) CODIGO_CEDENTE,",
            "               DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_CEDENTE, CC.DIGITO_CEDENTE) DIGITO_CEDENTE,",
            "               CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA,",
            "               CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,",
            "               CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.TIPO_CONTA, NVL(CC.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,",
            "               NVL(CC.CIP, '000') CIP, EC.MULTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA,",
            "               TR.SEQ_CONTA_CORRESPONDENTE, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE,",
            "               (SELECT NVL(SUM(IT.COMPLEMENTO_NUMERICO), 0) FROM NORVA_FIN.INSTRUCAO_TITULO IT, NORVA_FIN.INSTRUCAO_COBRANCA IC",
            "                 WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA",
            "                   AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N') DESCONTO_ABATIMENTO,",
            "               NVL(CC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(CC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,",
            "               NORVA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA, TR.ID_ESPECIE_COBRANCA, E.EMAIL_FINANCEIRO,",
            "               ROUND(TR.VALOR * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,",
            "               TR.CODIGO_CLIENTE CODIGO_CLIENTE_TITULO, TR.CODIGO_REPRESENTANTE, P.NUMERO_PEDIDO",
            "          FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS,",
            "               NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.CLIENTE CLI, NORVA_FIS.EMPRESA E,",
            "               NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIN.CONTA_CORRENTE CCR, NORVA_FIN.BANCO BC,",
            "               NORVA_FIN.CARTEIRA CA",
            "         WHERE R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER",
            "           AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
            "           AND EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO' AND TR.DATA_BAIXA IS NULL",
            "           AND B.CODIGO_BANCO = TR.CODIGO_BANCO",
            "           AND B.CODIGO_BANCO = DECODE(:BANCO, 0, B.CODIGO_BANCO, :BANCO)",
            "           AND CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA",
            "           AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)",
            "           AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQ_CONTA_CORRESPONDENTE",
            "           AND BC.CODIGO_BANCO (+) = CCR.CODIGO_BANCO",
            "           AND CA.CODIGO_BANCO (+) = TR.CODIGO_BANCO AND CA.CARTEIRA (+) = EC.CARTEIRA",
            "       ) T"})
        linhas << QString::fromUtf8(l);
    // The parameters :BANCO, :OPCAO_VALOR and :DATA_BASE occur more than once in this text; each
    // stands for a single value and has to be bound before the query is opened.
    return linhas.join(QLatin1Char('\n'));
}



namespace {

// The branch of an invoice's company, read once per company in a print.
class TRamosNotaImpressao {
public:
    // Answers from the map when the company was met before; otherwise it looks up the branch,
    // stores the answer and returns it. A selection of 50 invoices from two companies costs two
    // lookups instead of 50.
    bool Frigorifico(double empresa)
    {
        auto it = ramos_.find(empresa);
        // Both true and false are stored, so a company outside this branch is not looked up again
        // either.
        if (it == ramos_.end()) it = ramos_.emplace(empresa, RamoFrigorifico(RamoAtividadeEmpresa(empresa))).first;
        return it->second;
    }

private:
    // Keyed by company code. The button handlers create this object as a local, so a change of a
    // company's branch is seen at the next click.
    std::map<double, bool> ramos_;
};

// Walks the rows selected in the grid, in selection order, with the grid's updates
// suspended; the remembered row comes back afterwards, also when a step aborts.
template <class F>
void PercorreNotasSelecionadas(TF_Nota_Faturada& tela, F&& passo)
{
    TQuery& q = tela.Q_Nota_Fiscal;
    // The guard has to exist before the first GotoBookmark, because that call moves the dataset
    // away from the row to be remembered.
    TDataSetWalkGuard atual(q);
    // With nothing selected the step never runs, so a handler that needs at least one invoice has
    // to check the selection itself.
    for (int i = 0; i < tela.DBGrid1->SelectedRows.Count(); ++i) {
        q.GotoBookmark(tela.DBGrid1->SelectedRows.Items(i));
        // The step takes no argument: it reads the current row of Q_Nota_Fiscal, which the
        // bookmark has just positioned. It must not move that dataset itself.
        passo();
    }
    // Restoring here rather than leaving it to the end of the scope makes the normal end explicit:
    // when the function returns, the handler reads the row that was current before the walk.
    atual.Restore();
}

// The situation is compared by its displayed description, case and all. If the query behind the
// grid changes these words, such invoices start to be printed.
bool NotaCanceladaOuDenegada(const TQuery& q)
{
    const QString d = TextoCampo(q, QStringLiteral("Descricao_Situacao"));
    return d == QLatin1String("Cancelada") || d == QLatin1String("Denegada");
}

// Adds a key to a comma-separated list: 10 and then 25 give "10,25". The comma is written just
// when the list already has something, so there is no leading one.
void AcrescentaChaveTexto(QString& lista, double chave)
{
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    // The format "0" writes the key without decimals or thousands separators; a separator would
    // split one key into two in the list.
    lista += FormatFloat(QStringLiteral("0"), chave);
}

// The order's value (its first invoice) against the sum of its titles; a difference
// asks the user (or, for a blocking company, only tells). True: the print goes on.
bool ConfereValoresPedido(TF_Nota_Faturada& tela)
{
    // The order comes from the current row, so this has to be called while the walk stands on the
    // invoice being checked.
    const double pedido = NumeroCampo(tela.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO"));
    auto confPedido = ConsultaNomeada(
        QStringLiteral("Q_ConferePedido"),
        QStringLiteral("SELECT /*PRG#4492*/ N.SEQUENCIAL_PEDIDO, N.VALOR_TOTAL valor_1 FROM NORVA_MAT.NOTA_SAIDA N\n"
                       " WHERE N.SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(X.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA X\n"
                       "                                   WHERE X.SEQUENCIAL_PEDIDO = :sequencial_pedido)"),
        {{"sequencial_pedido", Variant(pedido)}});
    // The titles are picked with IN, not with a join, so a title related to the order more than
    // once is added once. An order without titles sums to 0 instead of null.
    auto confTitulo = ConsultaNomeada(
        QStringLiteral("Q_ConfereTitulo"),
        QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(T.VALOR), 0) valor_1 FROM NORVA_FIN.TITULO_RECEBER T\n"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
                       "                                        FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                       "                                       WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido)"),
        {{"sequencial_pedido", Variant(pedido)}});
    const double valorPedido = NumeroCampo(*confPedido, QStringLiteral("valor_1"));
    const double valorTitulos = NumeroCampo(*confTitulo, QStringLiteral("valor_1"));
    // Both values are compared in whole cents, since binary fractions are not exact: 0.29 * 100
    // comes out slightly below 29, and rounding brings it back to 29. A difference of one cent
    // still counts as a difference.
    if (std::llround(valorPedido * 100) == std::llround(valorTitulos * 100)) return true;

    std::unique_ptr<TF_Faturamento_Mensagem> m(new TF_Faturamento_Mensagem(nullptr));
    // The last argument is true when the parameter travar_fat_valor_divergente is 1; it tells the
    // window that the company blocks on a difference.
    m->Prepara(FormatFloat(QStringLiteral("0"), NumeroCampo(*confPedido, QStringLiteral("SEQUENCIAL_PEDIDO"))), valorPedido,
               valorTitulos, NumeroCampo(tela.Q_Parametros, QStringLiteral("travar_fat_valor_divergente")) == 1);
    m->ShowModal();
    // The window's answer is returned as it stands, and false makes the print button abort the
    // whole print, not just this invoice.
    return m->confirma;
}

// The company chosen on the billing screen (the numbering is that company's).
double EmpresaImpressaoNota()
{
    // Without a current romaneio context the company is 0. The three numbering queries and the
    // duplicate check share this function, so they look at the same company.
    return ContextoRomaneioAtual() ? NumeroCampo(ContextoRomaneioAtual()->Q_Empresa, QStringLiteral("codigo_empresa")) : 0;
}

// The number the next form is expected to carry.
double NumeroNotaEsperado(bool frigorifico, bool dotMatricial, const QString& serie, const QString& especie)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_NumeroNota"));
    // The source of the number depends on the route: without the dot-matrix form a database
    // function generates it; with the form it is the highest number used plus one, taken from the
    // invoices or from the sequence table according to the branch.
    if (!dotMatricial) {
        q.SQL.Add(QStringLiteral(" Select /*PRG#4492*/ norva_mat.gerar_numero_nfe(:codigo_empresa,'NS') Nota_Saida "));
        q.SQL.Add(QStringLiteral("   from dual "));
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaImpressaoNota());
    } else if (frigorifico) {
        // The series and species are bound, never pasted into the text.
        q.SQL.Add(QStringLiteral(" Select /*PRG#4492*/ max(Nota_Saida) + 1 Nota_Saida from norva_mat.nota_saida "));
        // The maximum is taken within one series, species and company, so the numbering of one
        // series does not push another forward: with 120 as the highest here, 121 is expected even
        // if another series has reached 500.
        q.SQL.Add(QStringLiteral("  where serie = :serie and especie = :especie  and codigo_empresa = :codigo_empresa"));
        q.ParamByName(QStringLiteral("serie")).AsString(serie);
        q.ParamByName(QStringLiteral("especie")).AsString(especie);
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(EmpresaImpressaoNota());
    } else {
        // This branch keeps its numbering per company in a table of its own, so series and species
        // play no part and are not bound.
        q.SQL.Add(QStringLiteral("Select /*PRG#4492*/ max(Sequencia_Nota) + 1 Nota_Saida from Norva_Mat.Nota_Saida_Sequencia "));
        q.SQL.Add(QStringLiteral(" Where Codigo_Empresa = :empresa "));
        q.ParamByName(QStringLiteral("empresa")).AsFloat(EmpresaImpressaoNota());
    }
    q.Open();
    // The three queries name their column Nota_Saida, which lets one read serve them all. A max
    // over no rows still returns one row, with a null number.
    return NumeroCampo(q, QStringLiteral("NOTA_SAIDA"));
}

// An invoice counts as the same when number, company, series and species all match; the same
// number in another series is accepted. The cancelled ones are not filtered out, so their numbers
// count as used.
bool NumeroNotaJaUsado(double numero, const QString& serie, const QString& especie)
{
    auto q = ConsultaNomeada(
        QStringLiteral("Q_NotaExistente"),
        QStringLiteral(" select /*PRG#4492*/ nota_saida from norva_mat.nota_saida where nota_saida = :nota_saida and "
                       "codigo_empresa = :codigo_empresa and serie = :serie and especie = :especie "),
        {{"nota_saida", Variant(numero)},
         {"codigo_empresa", Variant(EmpresaImpressaoNota())},
         {"serie", Variant(serie)},
         {"especie", Variant(especie)}});
    return !q->IsEmpty();
}

} // namespace

// Connects the buttons to their handlers. The lambdas hold the screen's pointer, so the buttons
// must not fire after the screen is destroyed.
void TF_Nota_Faturada::LigaImpressao()
{
    b_imprime_nota->OnClick = [this](TObject* s) { b_imprime_notaClick(s); };
    b_imprime_duplicata->OnClick = [this](TObject* s) { b_imprime_duplicataClick(s); };
    b_imprime_boleto->OnClick = [this](TObject* s) { b_imprime_boletoClick(s); };
    b_receituario->OnClick = [this](TObject* s) { b_receituarioClick(s); };
    b_ordem_entrega->OnClick = [this](TObject* s) { b_ordem_entregaClick(s); };
}

void TF_Nota_Faturada::b_ordem_entregaClick(TObject*)
{
    // The romaneio is taken from the current row, and the selection in the grid plays no part, so
    // nothing needs to be selected for this button.
    const double romaneio = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    // A false result means that there is nothing to print, and the handler aborts before the query
    // and the report are prepared.
    if (!ColocaNotasOrdemEntrega(QStringLiteral("/*PRG#4492*/"), romaneio, romaneio)) {
        MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), mtInformation, mbOK);
        Abort();
    }
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_Ordem_Carregamento"));
    q.SQL.Text(SqlOrdemCarregamento());
    ImprimeOrdemEntrega(q, logoOrdemEntrega);
}

void TF_Nota_Faturada::b_imprime_notaClick(TObject*)
{
    // The current row must itself be selected, not just some row: after the walk, the company, the
    // series and the species for the form number are read from it. With another row current, the
    // number would be worked out for an invoice that is not being printed.
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOK);
        DBGrid1->SetFocus();
        Abort();
    }
    // Keys are handed on in two ways, the text list and key list 0. Both are emptied first,
    // because keys left from an earlier print would be printed again.
    clausula_in.clear();
    LimpaClausulaIn(0);
    // The list has a fixed size and starts zeroed; the counter beside it says how many entries are
    // in use, and the two go together to gerarNFe.
    TF_NFe::TListaNotas listaNFe{};
    int quantidadeNFe = 0;
    bool semValidadeFiscal = false;
    TRamosNotaImpressao ramos;

    PercorreNotasSelecionadas(*this, [&] {
        // This return leaves the step, not the handler: the invoice is skipped and the walk goes
        // on to the next one.
        if (NotaCanceladaOuDenegada(Q_Nota_Fiscal)) return;
        const double chave = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        // The branch decides which of the two key lists receives the invoice, so it is needed per
        // row: one selection may mix companies.
        const bool frigorifico = ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
        if (frigorifico)
            InsereClausulaIn(0, chave);
        else
            AcrescentaChaveTexto(clausula_in, chave);
        // This route belongs to the single invoice, because it depends on the flag of its
        // category. The route read after the walk belongs to the whole print and depends just on
        // the NF-e setting and the environment.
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
            // The size test above runs before this write, so the index stays inside the list: with
            // 200 keys stored, the next one is refused instead of being written past the end.
            listaNFe[quantidadeNFe++] = static_cast<int>(chave);
        }
        // One such invoice is enough to ask for the document. The flag does not say which one it
        // was, so the document's query filters by category again.
        if (rota.semValidadeFiscal) semValidadeFiscal = true;
        // The conditions are tested from left to right and the value check comes last, as it runs
        // two queries and may open a window. It is reached just when the cheaper tests on the row
        // have passed.
        if (frigorifico && TextoCampo(Q_Nota_Fiscal, QStringLiteral("codigo_pais")) == QLatin1String("55") &&
            TextoCampo(Q_Nota_Fiscal, QStringLiteral("operacao_pedido")) != QLatin1String("B") &&
            NumeroCampo(Q_Nota_Fiscal, QStringLiteral("existe_titulo")) != 0 && !ConfereValoresPedido(*this))
            Abort();
    });

    // From here on the grid is back on the row that was current at the click, and the values read
    // below describe that invoice alone.
    const TRotaImpressaoNota rota = RotaImpressaoNota(utiliza_nfe, tipo_ambiente);
    const bool frigorificoAtual = ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
    const QString serie = TextoCampo(Q_Nota_Fiscal, QStringLiteral("SERIE_CATEGORIA"));
    const QString especie = TextoCampo(Q_Nota_Fiscal, QStringLiteral("ESPECIE_CATEGORIA"));
    std::unique_ptr<TF_Numero_Nota> numero(new TF_Numero_Nota(nullptr));
    // The number is asked for just when form control is on. Otherwise the dialog is created but
    // not shown, and the stored numbers are left untouched.
    if (controla_formulario > 0) {
        v_numero_aux = NumeroNotaEsperado(frigorificoAtual, rota.chamaEdicao, serie, especie);
        numero->CurrencyEdit1->Value(v_numero_aux);
        // Cleared before the dialog opens, so that closing it without confirming leaves the answer
        // at no.
        numero->ok = false;
        numero->ShowModal();
        // The dialog keeps the typed number also when cancelled; its checks run either way,
        // and only a confirmed number prints.
        v_aux = numero->CurrencyEdit1->Text().trimmed();
        double digitado = 0;
        // The text is converted without raising an exception, so an empty or mistyped number ends
        // in the message and the abort, before it can replace numero_nota_inicial.
        if (!TryStrToFloat(v_aux, digitado)) {
            MessageDlg(QStringLiteral("Número Inválido!"), mtWarning, mbOK);
            Abort();
        }
        // Stored before the two checks below, so it keeps the typed number even when one of them
        // aborts.
        numero_nota_inicial = digitado;
        // The question appears just on the route that calls the edition and just when the number
        // was changed: with 121 expected, 121 goes straight on and 130 has to be confirmed. Any
        // answer other than yes aborts.
        if (rota.chamaEdicao && numero_nota_inicial != v_numero_aux &&
            MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + FormatFloat(QStringLiteral("0"), v_numero_aux) +
                           QStringLiteral("\rConfirma a Impressão da Nota de número: ") +
                           FormatFloat(QStringLiteral("0"), numero_nota_inicial) + QStringLiteral("?"),
                       mtInformation, mbYesNo) != mrYes)
            Abort();
        // This runs after the confirmation, so agreeing to a different number does not get past
        // it: a number already in use still stops the print.
        if (rota.chamaEdicao && frigorificoAtual && NumeroNotaJaUsado(numero_nota_inicial, serie, especie)) {
            MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), mtError, mbOK);
            Abort();
        }
    }
    // With form control off the left side is already true, and the answer of a dialog that was
    // never shown is not consulted.
    if (controla_formulario <= 0 || numero->ok) {
        if (rota.geraNFe) {
            // The window is owned by this block and destroyed at its end, so gerarNFe has to be
            // done with it by the time it returns.
            std::unique_ptr<TF_NFe> nfe(new TF_NFe(this));
            nfe->Show();
            // -1 tells the generation that no form number was typed; with form control on, the
            // confirmed number goes instead.
            nfe->gerarNFe(listaNFe, quantidadeNFe, QStringLiteral("F"), controla_formulario <= 0 ? -1 : numero_nota_inicial, 1);
        }
        // Placed after the generation, so an exception from gerarNFe leaves the document
        // unprinted. It reads key list 0, which must still hold this selection.
        if (rota.geraNFe && semValidadeFiscal) ImprimeDocumentoSemValidadeFiscal();
        // Tested apart from geraNFe, not as its alternative, so a route that has both set does the
        // two things, the generation first.
        if (rota.chamaEdicao) {
            // The edition takes a reference to the pointer, and "this" cannot be bound to one,
            // hence the named variable.
            TF_Nota_Faturada* tela = this;
            ChamaEdicaoConfigurada(QStringLiteral("imprime_nota_saida"), QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), tela);
        }
    }
    numero.reset();
    // The screen is loaded again after a print and also after a cancelled dialog, so the grid
    // shows what the database now holds. The aborts above leave before this point.
    Ativa_Query(Romaneio());
}

void TF_Nota_Faturada::b_imprime_duplicataClick(TObject*)
{
    // Unlike the invoice button, this one accepts a selection that leaves out the current row,
    // since nothing is read from the row after the walk.
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), mtInformation, mbOK);
        Abort();
    }
    // Key list 1 is cleared as well, because this print fills it in addition to the two lists the
    // invoice print uses.
    LimpaClausulaIn(1);
    clausula_in.clear();
    LimpaClausulaIn(0);
    TRamosNotaImpressao ramos;
    PercorreNotasSelecionadas(*this, [&] {
        const double chave = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        // Key list 1 receives the whole selection whatever the branch; the other two lists then
        // divide the same keys between them. Cancelled and denied invoices are not skipped here.
        InsereClausulaIn(1, chave);
        if (ramos.Frigorifico(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"))))
            InsereClausulaIn(0, chave);
        else
            AcrescentaChaveTexto(clausula_in, chave);
    });
    // Reset before the edition is called, so that a value left by an earlier print does not carry
    // over into this one.
    VerificouCondEspeciais = false;
    TF_Nota_Faturada* tela = this;
    ChamaEdicaoConfigurada(QStringLiteral("imprime_duplicata"), QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), tela);
}

void TF_Nota_Faturada::b_imprime_boletoClick(TObject*)
{
    // The keys left by an earlier invoice or duplicata print are dropped. This handler adds none:
    // its window works from the romaneio, not from the selection.
    clausula_in.clear();
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> janela(new TF_Nota_Faturada_Detalhe_Impressao(Application));
    janela->Empresa = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"));
    janela->Q_Nota.Close();
    // The context may be missing, so it is tested before its query is read. A romaneio with
    // MARCHANT above zero or DISTRIBUIR equal to 'C' lists its invoices with the window's
    // alternative query.
    if (ContextoRomaneioAtual() && (NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("MARCHANT")) > 0 ||
                          TextoCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("DISTRIBUIR")) == QLatin1String("C")))
        janela->Q_Nota.SQL.Text(janela->Q_NotaMarchant.SQL.Text());
    // The parameter is set after the possible change of text, so that it belongs to the statement
    // about to be opened. Both texts therefore need a parameter named romaneio.
    janela->Q_Nota.ParamByName(QStringLiteral("romaneio")).AsFloat(Romaneio());
    janela->Q_Nota.Open();
    janela->Q_Indice.Close();
    janela->Q_Indice.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    janela->Q_Indice.ParamByName(QStringLiteral("nota")).AsString(QStringLiteral("F"));
    janela->Q_Indice.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(0);
    janela->Q_Indice.Open();
    // The base date matters just when the index query finds something. With rows, the field is
    // enabled and starts at the database server's date, not the workstation's; without rows it
    // stays disabled.
    const bool indice = !janela->Q_Indice.IsEmpty();
    janela->AdrockDateTimeEdit1->Enabled(indice);
    if (indice) janela->AdrockDateTimeEdit1->Date(DataServidor().DatePart());
    // The window is modal and is destroyed when the handler ends, so its queries and fields had to
    // be ready before this call.
    janela->ShowModal();
}

// ---------------------------------------------------------------- document without fiscal validity

namespace {

// The invoices of key 0 whose category asks for the document, with the company's,
// the client's and the carrier's data.
void SqlDocumentoSemValidadeFiscal(TQuery& doc)
{
    // The carrier and the romaneio are outer joins, so an invoice without them still prints, with
    // those fields empty. Company, client and category are inner joins, and an invoice lacking one
    // of them would be left out.
    doc.Name(QStringLiteral("Q_Doc"));
    // The invoice number is padded with zeros to eight digits, so 123 becomes 00000123. The
    // freight type becomes 1 for 'C', 2 for 'F' and null for other values, matching the legend
    // printed beside the field.
    for (const char* linha : {
             "SELECT /*PRG#4492*/ NS.sequencial_nota_saida, TO_CHAR(NS.NOTA_SAIDA, 'FM00000000') nota_saida, NS.serie,",
             "       NS.data_emissao, NS.data_saida, TO_CHAR(SYSDATE, 'HH24:MI') hora_saida,",
             "       E.RAZAO_SOCIAL razao_social_empresa,",
             "       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO endereco_empresa,",
             "       'CEP ' || E.CEP || '    ' || E.CIDADE || ' - ' || E.UF endereco_empresa_2,",
             "       'Fone ' || E.TELEFONE || '    Fax ' || E.FAX fone_empresa,",
             "       'Site ' || E.HOME_PAGE site_empresa,",
             "       C.codigo_cliente, C.RAZAO_SOCIAL razao_social_cliente, C.CGC cgc_cliente,",
             "       C.INSCRICAO_ESTADUAL inscricao_estadual_cliente, C.ENDERECO endereco_cliente, C.NUMERO numero_cliente,",
             "       C.CEP cep_cliente, C.BAIRRO bairro_cliente, C.CIDADE cidade_cliente, C.UF uf_cliente, C.FONE fone_cliente,",
             "       T.RAZAO_SOCIAL razao_social_transportadora, T.CGC cnpj_transportadora,",
             "       T.ENDERECO || ', ' || T.NUMERO endereco_transportadora, T.CIDADE cidade_transportadora,",
             "       T.UF uf_transportadora, T.INSCRICAO_ESTADUAL ie_transportadora,",
             "       DECODE(NS.TIPO_FRETE, 'C', 1, 'F', 2) tipo_frete, R.placa_veiculo, R.uf_placa,",
             "       NS.quantidade_volumes, NS.especie_volumes, NS.marca, NS.peso_bruto, NS.peso_liquido, NS.valor_total,",
             "       NS.total_produtos",
             "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIS.EMPRESA E, NORVA_FIN.CLIENTE C,",
             "       NORVA_VEN.TRANSPORTADORA T, NORVA_VEN.ROMANEIO R",
             " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
             "   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1",
             "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
             "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
             "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA",
             "   AND R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO",
             "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)",
             " ORDER BY NS.NOTA_SAIDA"})
        doc.SQL.Add(QString::fromUtf8(linha));
}

// A block of captions over their fields: {caption, field, left, width} on two lines.
struct TCampoDocumento {
    // Pointers to literal text, which lives as long as the program, so the entries can be built on
    // the spot and need no copy.
    const char* rotulo;
    const char* campo;
    // In the report's own units. The blocks below end at 190 at the latest (166 + 24, for
    // example), the right edge the fields share.
    double left, width;
};
// The caption goes at the given top and its field 5 units lower, so a block that starts at 14 has
// its values at 19. Blocks stacked in a band need room for both lines.
void BlocoDocumento(TRpBand* band, double top, std::initializer_list<TCampoDocumento> campos)
{
    for (const TCampoDocumento& c : campos) {
        RotuloRelatorioImpressao(band, QString::fromUtf8(c.rotulo), c.left, top, c.width);
        CampoRelatorioImpressao(band, c.campo, c.left, top + 5, c.width);
    }
}

} // namespace

void TF_Nota_Faturada::ImprimeDocumentoSemValidadeFiscal()
{
    // The queries and the report are locals, and the callbacks below hold some of them by
    // reference, so the preview has to finish before this method returns.
    TQuery doc(kDataBase);
    SqlDocumentoSemValidadeFiscal(doc);

    // The invoice's titles and items, reopened for each invoice the report prints.
    TQuery Q_Tit(kDataBase);
    Q_Tit.Name(QStringLiteral("Q_Tit"));
    Q_Tit.SQL.Add(QStringLiteral("SELECT T.NUMERO_TITULO ndup,"));
    // The charge type decides which due date is shown: 'O' prints the original date, and anything
    // else, a missing charge type included, prints the current one.
    Q_Tit.SQL.Add(QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) dvenc,"));
    // The value is converted with the index at the invoice's issue date: 100.00 at an index value
    // of 5.2 prints 520.00. Without an index value the factor is 1.
    Q_Tit.SQL.Add(QStringLiteral("       T.VALOR * NVL(NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NS.DATA_EMISSAO), 1) vdup"));
    Q_Tit.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS,"));
    Q_Tit.SQL.Add(QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA EC"));
    Q_Tit.SQL.Add(QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"));
    // A title tied to this invoice is taken directly. One tied just to the order, with no invoice
    // recorded, is taken as well, so it appears on each invoice of that order.
    Q_Tit.SQL.Add(QStringLiteral("   AND (R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
    Q_Tit.SQL.Add(QStringLiteral("        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))"));
    Q_Tit.SQL.Add(QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA"));
    Q_Tit.SQL.Add(QStringLiteral(" ORDER BY T.NUMERO_TITULO"));
    TQuery Q_Item(kDataBase);
    Q_Item.Name(QStringLiteral("Q_Item"));
    Q_Item.SQL.Add(QStringLiteral("SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.codigo_unidade_medida,"));
    // For items sold in 'm2' or 'lt' the quantity stands in the weight column, and other units use
    // the recorded weight. The unit is trimmed, so trailing blanks do not defeat the match, but
    // its case must agree.
    Q_Item.SQL.Add(QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,"));
    Q_Item.SQL.Add(QStringLiteral("       I.valor_unitario, I.codigo_situacao_tributaria situacao_tributaria_icms, I.aliquota_icms aliquota_icms_nfe,"));
    // The total repeats the expression of the weight column, so both must change together. Three
    // pieces weighing 40 at 2.50 total 100.00, whereas 12 m2 at 5.00 total 60.00.
    Q_Item.SQL.Add(QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) * I.VALOR_UNITARIO total_item"));
    Q_Item.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P"));
    Q_Item.SQL.Add(QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"));
    Q_Item.SQL.Add(QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"));

    TppReport ppReport_Doc;
    ppReport_Doc.Page.PaperSize = A4;
    // The invoice query drives the report, and the other two pipelines depend on the invoice it
    // stands on.
    ppReport_Doc.SetDataSet(&doc);
    ppReport_Doc.AddPipeline(QStringLiteral("ppBDEPipeline_Doc"), &doc);
    ppReport_Doc.AddPipeline(QStringLiteral("ppBDEPipeline_Tit"), &Q_Tit);
    ppReport_Doc.AddPipeline(QStringLiteral("ppBDEPipeline_Item"), &Q_Item);
    const QString valores = QStringLiteral("#,0.00;-#,0.00");

    // One group per invoice, each on its own page: its header carries the company, the
    // number and series and the logo; its footer the carrier and the volumes.
    TRpGroupBand* cabecalho = ppReport_Doc.AddGroup(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), true);
    cabecalho->Height = 30;
    // Just the place for the logo: the picture is loaded when the report starts to print.
    auto* ppImage2 = cabecalho->Create<TRpImage>(0, 0, 30, 24);
    ppImage2->Name = QStringLiteral("ppImage2");
    CampoRelatorioImpressao(cabecalho, "RAZAO_SOCIAL_EMPRESA", 34, 0, 100)->Font.Bold = true;
    CampoRelatorioImpressao(cabecalho, "ENDERECO_EMPRESA", 34, 6, 100);
    CampoRelatorioImpressao(cabecalho, "ENDERECO_EMPRESA_2", 34, 11, 100);
    CampoRelatorioImpressao(cabecalho, "FONE_EMPRESA", 34, 16, 100);
    CampoRelatorioImpressao(cabecalho, "SITE_EMPRESA", 34, 21, 100);
    RotuloRelatorioImpressao(cabecalho, QStringLiteral("No."), 140, 0, 10);
    CampoRelatorioImpressao(cabecalho, "NOTA_SAIDA", 151, 0, 30);
    RotuloRelatorioImpressao(cabecalho, QStringLiteral("Série"), 140, 6, 10);
    CampoRelatorioImpressao(cabecalho, "SERIE", 151, 6, 20);

    // The carrier's block sits in the group's footer so that it follows the titles and the items,
    // however many rows those take.
    TRpBand* transporte = cabecalho->FooterBand;
    transporte->Height = 52;
    // The items close with their total, then the carrier's block.
    RotuloRelatorioImpressao(transporte, QStringLiteral("Valor Total de Produtos"), 112, 0, 50);
    CampoRelatorioImpressao(transporte, "TOTAL_PRODUTOS", 170, 0, 20)->DisplayFormat = valores;
    RotuloRelatorioImpressao(transporte, QStringLiteral("Transportador / Volumes Transportados"), 0, 8, 100)->Font.Bold = true;
    BlocoDocumento(transporte, 14, {{"Nome / Razão Social", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 70}, {"Frete por conta", "TIPO_FRETE", 72, 34},
                                    {"Placa", "PLACA_VEICULO", 108, 24}, {"UF", "UF_PLACA", 134, 10},
                                    {"C N P J / C P F", "CNPJ_TRANSPORTADORA", 146, 44}});
    // The legend explains the freight codes 1 and 2. It stands at 80, to the right of the code's
    // left edge at 72, and starts at 19, the height at which the block above prints its values.
    RotuloRelatorioImpressao(transporte, QStringLiteral("1 - Emitente"), 80, 19, 26);
    RotuloRelatorioImpressao(transporte, QStringLiteral("2 - Destinatário"), 80, 23, 26);
    BlocoDocumento(transporte, 32, {{"Endereço", "ENDERECO_TRANSPORTADORA", 0, 80}, {"Município", "CIDADE_TRANSPORTADORA", 82, 50},
                                    {"UF", "UF_TRANSPORTADORA", 134, 10}, {"Inscrição Estadual", "IE_TRANSPORTADORA", 146, 44}});
    BlocoDocumento(transporte, 42, {{"Quantidade", "QUANTIDADE_VOLUMES", 0, 24}, {"Espécie", "ESPECIE_VOLUMES", 26, 40},
                                    {"Marca", "MARCA", 68, 40}, {"Número", "NOTA_SAIDA", 110, 26},
                                    {"Peso Bruto", "PESO_BRUTO", 138, 26}, {"Peso Líquido", "PESO_LIQUIDO", 166, 24}});

    // Detail: the addressee, then the titles and the items of the invoice.
    TRpBand* detalhe = ppReport_Doc.AddDetailBand();
    detalhe->Height = 38;
    RotuloRelatorioImpressao(detalhe, QStringLiteral("Destinatário"), 0, 0, 40)->Font.Bold = true;
    BlocoDocumento(detalhe, 6, {{"Nome / Razão Social", "RAZAO_SOCIAL_CLIENTE", 0, 110}, {"C N P J / C P F", "CGC_CLIENTE", 112, 40},
                                {"Data da emissão", "DATA_EMISSAO", 154, 36}});
    BlocoDocumento(detalhe, 16, {{"Endereço", "ENDERECO_CLIENTE", 0, 80}, {"Bairro / Distrito", "BAIRRO_CLIENTE", 82, 50},
                                 {"CEP", "CEP_CLIENTE", 134, 20}, {"Data saída", "DATA_SAIDA", 154, 36}});
    BlocoDocumento(detalhe, 26, {{"Município", "CIDADE_CLIENTE", 0, 60}, {"Fone / Fax", "FONE_CLIENTE", 62, 40},
                                 {"U. F.", "UF_CLIENTE", 104, 10}, {"Inscrição Estadual", "INSCRICAO_ESTADUAL_CLIENTE", 116, 36},
                                 {"Hora da saída", "HORA_SAIDA", 154, 36}});
    // Titles and items have to be loaded before the sub-reports under this band print. Each query
    // is closed, bound to the current invoice's key and opened again; without this the previous
    // invoice's rows would be listed.
    detalhe->BeforePrint = [&](TRpBand*, bool&) {
        for (TQuery* q : {&Q_Tit, &Q_Item}) {
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_nota")).AsFloat(NumeroCampo(doc, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
            q->Open();
        }
    };
    // The invoice query is opened when printing starts, not while the layout is built. Closing it
    // first makes a repeated run read the data afresh.
    ppReport_Doc.BeforePrint = [&](TRpReport*, bool&) {
        doc.Close();
        doc.Open();
        CarregaLogotipoRelatorio(*ppImage2, logoDocumento);
    };
    TRpSubDetail* fatura = ppReport_Doc.AddSubDetail();
    // The same query object that the detail band reopens, which is what ties these rows to the
    // current invoice.
    fatura->SetDataSet(&Q_Tit);
    fatura->Height = 6;
    RotuloRelatorioImpressao(fatura, QStringLiteral("Fatura"), 0, 0, 20);
    CampoRelatorioImpressao(fatura, "NDUP", 22, 0, 40);
    CampoRelatorioImpressao(fatura, "DVENC", 64, 0, 30);
    CampoRelatorioImpressao(fatura, "VDUP", 96, 0, 30)->DisplayFormat = valores;
    TRpSubDetail* produtos = ppReport_Doc.AddSubDetail();
    produtos->SetDataSet(&Q_Item);
    produtos->Height = 6;
    // The items' captions head their own rows (a band only the sub-report places).
    produtos->HeaderBand = ppReport_Doc.AddBand(rbChild);
    produtos->HeaderBand->Height = 12;
    RotuloRelatorioImpressao(produtos->HeaderBand, QStringLiteral("Dados do Produto"), 0, 1, 60)->Font.Bold = true;
    // The left positions repeat those of the columns below (0, 22, 94, 114, 134, 148 and 170);
    // move a caption and its column together.
    const std::pair<const char*, double> titulosItem[] = {{"Cód. Prod.", 0}, {"Descrição dos Produtos", 22}, {"Quantidade", 94},
                                                         {"Peso", 114}, {"Unid.", 134}, {"Valor Unitário", 148}, {"Valor Total", 170}};
    for (const auto& [titulo, left] : titulosItem) RotuloRelatorioImpressao(produtos->HeaderBand, QString::fromUtf8(titulo), left, 6, 22);
    // Field, left, width and whether it is a number. The last one gives the column the two-decimal
    // format, while the codes and texts print as they come.
    const std::tuple<const char*, double, double, bool> colunasItem[] = {
        {"CODIGO_PRODUTO", 0, 20, false}, {"DESCRICAO", 22, 70, false}, {"QUANTIDADE", 94, 18, true}, {"PESO", 114, 18, true},
        {"CODIGO_UNIDADE_MEDIDA", 134, 12, false}, {"VALOR_UNITARIO", 148, 20, true}, {"TOTAL_ITEM", 170, 20, true}};
    for (const auto& [nome, left, width, numero] : colunasItem) {
        auto* t = CampoRelatorioImpressao(produtos, nome, left, 0, width);
        if (numero) t->DisplayFormat = valores;
    }
    // Once the report has printed (on the screen's preview too) its invoices are printed ('I').
    ppReport_Doc.AfterPrint = [](TRpReport*) {
        // Repeats the document's own conditions, key list 0 and the category's flag, so an invoice
        // that was in the selection but not in the document keeps its situation. The list must not
        // be cleared or refilled before this runs.
        Executa(QStringLiteral("update /*PRG 4492*/ norva_mat.nota_saida n set n.situacao = 'I' \n"
                               " where n.sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0)\n"
                               "   and exists (select 1 from norva_ven.categoria_pedido cp\n"
                               "                where cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido\n"
                               "                  and cp.gera_doc_sem_validade_fiscal = 1)"));
    };
    ppReport_Doc.DeviceType = QStringLiteral("Screen");
    // Called last, because the bands, pipelines and callbacks have to be in place before the
    // preview runs the report.
    VisualizaRelatorio(&ppReport_Doc);
}

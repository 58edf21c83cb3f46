// Sabulino's duplicata form, written to a text file. Its own query: the titles of
// collection kind 'CA' and, for invoices without titles, one duplicata per instalment of
// the order's payment terms. It marks nothing.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "printing/duplicata/DuplicataArquivo.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The text followed by blanks up to the width, then cut to it.
QString CompletaEspacos(const QString& texto, int largura)
{
    // Blanks are added before the cut, so a short or empty text still fills the whole width and
    // whatever is appended after it keeps its column.
    return (texto + GeraEspacos(largura)).left(largura);
}
} // namespace

// The list is built on the first call and the same one is returned by reference afterwards. The
// two halves of the UNION ALL have to keep the same eighteen columns in the same order, because
// the form reads them by the names given in the first half.
const QStringList& SqlDuplicataSabulino()
{
    // In the second half each instalment of the payment terms yields a row, due on the issue date
    // plus its days: issued on 10 March with 30 days, it falls due on 9 April. The outer filter
    // takes the invoice numbers stored in CLAUSULA_IN under key 0, so they have to be there before
    // the query opens; with none stored, no row comes back. The order is by invoice only and does
    // not fix the sequence of one invoice's instalments.
    static const QStringList sql = {
        "select * from(",
        " select tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,",
        "        decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,",
        "        tit.desconto, tit.valor, to_char(tit.data_desconto) data_desconto, nf.sequencial_nota_saida, nf.nota_saida,",
        "        cli.razao_social, cli.endereco ||' '|| CLI.NUMERO endereco, cli.cep, cli.cgc, cli.inscricao_estadual,",
        "        cid.descricao, cli.bairro, cid.uf, 'titulo' tipo",
        "   from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.TITULO_RECEBER tit, NORVA_MAT.NOTA_SAIDA nf,",
        "        NORVA_FIN.CLIENTE cli, NORVA_FIN.CIDADE cid, NORVA_FIN.ESPECIE_COBRANCA e, NORVA.CONFIG_NORVA c",
        "  where tit.sequencial_titulo_receber = r.sequencial_titulo_receber",
        "    and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida",
        "    and nvl(r.sequencial_pedido,0) = nvl(nf.sequencial_pedido,0)",
        "    and e.id_especie_cobranca = tit.id_especie_cobranca",
        "    and cli.codigo_cliente = nf.codigo_cliente",
        "    and cid.codigo_cidade = cli.codigo_cidade",
        "    and e.tipo = 'CA'",
        " UNION ALL",
        " select 0 sequencial_titulo_receber, nf.data_emissao, to_char(nf.nota_saida) numero_titulo,",
        "        nf.data_emissao + pc.quantidade_dias data_vencimento, nf.desconto, nf.valor_total valor, null data_desconto,",
        "        nf.sequencial_nota_saida, nf.nota_saida, cli.razao_social, cli.endereco ||' '|| CLI.NUMERO endereco, cli.cep,",
        "        cli.cgc, cli.inscricao_estadual, cli.cidade descricao, cli.bairro, cli.uf, 'nota_fiscal' tipo",
        "   from NORVA_MAT.NOTA_SAIDA nf, NORVA_FIN.CLIENTE cli, NORVA_FIN.CIDADE cid, NORVA_VEN.PEDIDO p,",
        "        NORVA_VEN.CONDICAO_PAGAMENTO c, NORVA_VEN.PARCELA_CONDICAO pc",
        "  where cli.codigo_cliente = nf.codigo_cliente",
        "    and cid.codigo_cidade (+) = cli.codigo_cidade",
        "    and p.sequencial_pedido = nf.sequencial_pedido",
        "    and c.codigo_condicao_pagamento = p.codigo_condicao_pagamento",
        "    and pc.codigo_condicao_pagamento = c.codigo_condicao_pagamento",
        "    and not exists (select 1 from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER rr",
        "                     where rr.sequencial_nota_saida = nf.sequencial_nota_saida",
        "                       and rr.sequencial_pedido = nf.sequencial_pedido)",
        ")",
        "where sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) ",
        "order by nota_saida"};
    return sql;
}

namespace {

void AbreDuplicatasSabulino(TF_Nota_Faturada& form)
{
    TQuery& q = form.Q_Impressao_Duplicata;
    // The query belongs to the form and outlives this run, so it is closed and emptied before it
    // takes the new text.
    q.Close();
    q.SQL.Clear();
    q.SQL.Text(SqlDuplicataSabulino().join(QLatin1Char('\n')));
    q.Open();
}

// Fills the rows of one duplicata from the query's current record, without moving it. The index
// into the block is the row on the form.
void MontaDuplicataSabulino(const TDataSet& q, TF_Nota_Faturada& form, TBlocoDuplicata& b)
{
    auto campo = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    const QString margem = GeraEspacos(39);
    b[7] = GeraEspacos(98) + TextoData(q, QStringLiteral("data_emissao"));
    b[11] = LinhaValoresDuplicata(q, 35, 13);
    b[16] = margem + campo("razao_social");
    // The fixed widths hold the columns: 39 blanks, 66 of address and 10 more put the district
    // after 115 characters, however long the address is.
    b[17] = margem + CompletaEspacos(AparaEspacos(campo("endereco")), 66) + GeraEspacos(10) + campo("BAIRRO");
    // By the same count the state follows 104 characters: 39, 62 of city and 3 blanks.
    b[18] = margem + CompletaEspacos(AparaEspacos(campo("descricao")), 62) + GeraEspacos(3) + campo("uf") + GeraEspacos(8) +
            campo("cep");
    b[19] = margem + campo("descricao") + QStringLiteral(" - ") + campo("uf");
    // The state registration starts 44 blanks after the last character of cgc, so its column
    // follows the stored length: 18 characters put it after 101.
    b[20] = margem + campo("cgc") + GeraEspacos(44) + campo("inscricao_estadual");
    LinhasExtensoDuplicata(b, 22, margem, form);
}

} // namespace

// Only the opening of the query and the filling of a block are particular to this form; they go as
// callbacks to the shared file job.
void ImpressaoDuplicataSabulino(TF_Nota_Faturada*& form)
{
    ImprimeDuplicatasEmArquivo(FormularioDuplicata(form), {AbreDuplicatasSabulino, MontaDuplicataSabulino, false});
}

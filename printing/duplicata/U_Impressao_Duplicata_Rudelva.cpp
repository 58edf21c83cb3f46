// Rudelva's duplicata form, printed cell by cell on the billed-invoice form's RDPrintDup,
// one job per title. The titles are those of the run's invoices (key 1), put under key 2.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

// Lists the open titles under key 2, those with no data_baixa, so a settled title is not printed
// again. The due date is the original one when the configuration holds 'O'. Outer joins keep
// titles that have no representative, bank or invoice. In praca_pagamento each separator is tied
// to its own part, so a missing part leaves no separator behind: address, number and city alone
// give "RUA A 10 - CIDADE".
const QStringList& SqlDuplicataRudelva()
{
    static const QStringList sql = {
        "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,",
        "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,",
        "       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,",
        "       cli.razao_social, cli.endereco ||' '|| CLI.NUMERO ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,",
        "       nvl2(cli.endereco_cobranca, cli.endereco_cobranca || nvl2(cli.numero_cobranca, ' ' || cli.numero_cobranca, null), null)",
        "       || nvl2(cli.cep_cobranca, ' - CEP.' || cli.cep_cobranca, null)",
        "       || nvl2(cli.cidade_cobranca, ' - ' || cli.cidade_cobranca, null)",
        "       || nvl2(cli.uf_cobranca, '-' || cli.uf_cobranca, null) praca_pagamento,",
        "       nvl(cli.bairro_cobranca, nvl(cli.bairro, ' - ')) bairro_cobranca,",
        "       cli.cidade descricao, cli.uf,",
        "       nvl2(rep.codigo_representante, rep.codigo_representante || ' - ' || rep.nome, null) representante,",
        "       banco.codigo_banco || ' - ' || banco.nome banco,",
        "       titulo.abatimento, to_char(ns.data_saida, 'DD') nota_dia_saida",
        "  from NORVA_FIN.TITULO_RECEBER titulo, NORVA_FIN.CLIENTE cli, NORVA_FIN.REPRESENTANTE rep, NORVA_FIN.BANCO banco,",
        "       NORVA_FIN.ESPECIE_COBRANCA ec, NORVA.CONFIG_NORVA c, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER rt,",
        "       NORVA_MAT.NOTA_SAIDA ns",
        " where cli.codigo_cliente = titulo.codigo_cliente",
        "   and rep.codigo_representante (+) = titulo.codigo_representante",
        "   and banco.codigo_banco (+) = titulo.codigo_banco",
        "   and ec.id_especie_cobranca = titulo.id_especie_cobranca",
        "   and rt.sequencial_titulo_receber (+) = titulo.sequencial_titulo_receber",
        "   and ns.sequencial_nota_saida (+) = rt.sequencial_nota_saida",
        "   and titulo.data_baixa is null",
        "   and titulo.sequencial_titulo_receber in ( select numero from norva.clausula_in where chave = 2 )",
        " order by titulo.sequencial_titulo_receber"};
    return sql;
}

// May return several rows for one title; ImprimeObservacoesRudelva gives each of them a printed
// line.
const QStringList& SqlObservacaoTituloRudelva()
{
    static const QStringList sql = {
        "select id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4",
        "  from NORVA_FIN.TITULO_RECEBER_OBSERVACAO",
        " where sequencial_titulo_receber = :sequencial_titulo_receber"};
    return sql;
}

// Follows the title to its point-of-sale record and from there to the rural property. A title that
// did not come from such a sale returns no row, and the customer's data is printed instead.
const QStringList& SqlPropriedadeRuralRudelva()
{
    static const QStringList sql = {
        "select pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf",
        "  from NORVA_FIN.TITULO_RECEBER t, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.VENDA_PDV v,",
        "       NORVA_COOP.PROPRIEDADE_RURAL pr",
        " where r.sequencial_titulo_receber = t.sequencial_titulo_receber",
        "   and v.id_venda_pdv = r.id_venda_pdv",
        "   and pr.id_propriedade_rural = v.id_propriedade_rural",
        "   and t.sequencial_titulo_receber = :p_sequencial_titulo_receber"};
    return sql;
}

// Two conditions must hold together: the title has an instruction whose campo_modificacao is 'A',
// and an order related to it has at least one item with desconto_contratual above zero. Only the
// existence of a row matters to the caller.
const QStringList& SqlAcordoComercialRudelva()
{
    static const QStringList sql = {
        "select it.sequencial_titulo_receber",
        "  from NORVA_FIN.INSTRUCAO_TITULO it, NORVA_FIN.INSTRUCAO_COBRANCA ic",
        " where ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca",
        "   and ic.campo_modificacao = 'A'",
        "   and it.sequencial_titulo_receber = :p_sequencial_titulo_receber",
        "   and exists (select 1 from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_VEN.ITEM_PEDIDO ip",
        "                where r.sequencial_titulo_receber = it.sequencial_titulo_receber",
        "                  and ip.sequencial_pedido = r.sequencial_pedido",
        "                  and ip.desconto_contratual > 0)"};
    return sql;
}

namespace {

void PerguntaCondicoesEspeciais(TF_Nota_Faturada& form)
{
    // The flag lives on the form, so the question is asked once and not for each title; a later
    // run on the same form reuses the stored sentence while the flag stays set.
    if (form.VerificouCondEspeciais) return;
    const QString resposta = InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    form.CondEspeciais = resposta.trimmed().isEmpty()
                             ? QString()
                             : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace(QStringLiteral("%S"), resposta);
    form.VerificouCondEspeciais = true;
}

// The first non-empty of the rural property's column and the title row's.
QString OuDoTitulo(const TDataSet& propriedade, const char* colunaPropriedade, const TDataSet& titulo, const char* colunaTitulo)
{
    // The choice is made column by column: a property with a city but no postal code prints its
    // own city beside the customer's postal code.
    const QString p = TextoCampo(propriedade, QString::fromLatin1(colunaPropriedade));
    return p.isEmpty() ? TextoCampo(titulo, QString::fromLatin1(colunaTitulo)) : p;
}

// Expects an open job, the amount in words in texto1 to texto3, the sentence of
// PerguntaCondicoesEspeciais, and propriedade opened for the title of the current row. It only
// prints; the caller opens and closes the job.
void ImprimeCelulasRudelva(TF_Nota_Faturada& form, TRDprint& rd, const TDataSet& q, const TDataSet& propriedade,
                           const QString& acordo)
{
    auto campo = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    const TDateTime emissao = q.FieldByName(QStringLiteral("data_emissao")).AsDateTime();
    const DataHoraDecomposta d = DecompoeDataHora(emissao);
    const QString mes = NomeMes(d.Mes).toUpper();
    const QString ano = QString::number(d.Ano);
    rd.Imp(7, 56, DataPorExtensoDuplicata(d));
    rd.Imp(9, 7, mes);
    rd.Imp(9, 22, ano);
    rd.ImpF(11, 29, campo("numero_titulo"), comp17);
    rd.Imp(11, 38, QStringLiteral("R$"));
    rd.Imp(11, 41, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(q, QStringLiteral("valor"))), 10));
    rd.ImpF(11, 53, campo("numero_titulo"), comp17);
    const QString vencimento = TextoData(q, QStringLiteral("data_vencimento"));
    // A due date equal to the issue date prints as C/Apresen., compared as text without the time
    // part.
    rd.ImpF(11, 62, vencimento != TextoData(q, QStringLiteral("data_emissao")) ? vencimento : QStringLiteral("C/Apresen."), comp12);
    const double abatimento = NumeroCampo(q, QStringLiteral("abatimento"));
    // The rebate wins over the discount: with abatimento 10 and desconto 5, only the 10 is
    // printed. The commercial agreement text goes with the rebate, so a title without one does not
    // show it.
    if (abatimento > 0)
        rd.ImpF(13, 36, QStringLiteral("R$ ") + campo("abatimento") + QLatin1Char(' ') + acordo, comp17);
    else if (NumeroCampo(q, QStringLiteral("desconto")) > 0) {
        rd.Imp(13, 38, campo("desconto"));
        rd.Imp(13, 60, TextoData(q, QStringLiteral("data_desconto")));
    }
    rd.ImpF(14, 38, form.CondEspeciais, comp17);
    rd.Imp(14, 40 + form.CondEspeciais.size(), QStringLiteral(" "));
    rd.Imp(15, 39, campo("razao_social"));
    rd.Imp(16, 39, OuDoTitulo(propriedade, "ENDERECO", q, "ENDERECO"));
    rd.Imp(17, 39, OuDoTitulo(propriedade, "CIDADE", q, "descricao"));
    rd.ImpF(17, 66, OuDoTitulo(propriedade, "CEP", q, "cep"), comp17);
    rd.ImpF(17, 77, OuDoTitulo(propriedade, "UF", q, "uf") + QLatin1Char(' '), comp17);
    const QString praca = campo("praca_pagamento");
    // Cut to 70 characters, since the address, postal code, city and state joined by the query can
    // run long.
    rd.ImpF(18, 39, praca.left(70), comp17);
    rd.Imp(18, 39 + praca.size(), QString());
    rd.ImpF(19, 39, campo("bairro_cobranca").left(50), comp17);
    // A local variable, because the masks store their result in the text they are given.
    QString cgc = campo("CGC");
    rd.ImpF(20, 39, campo("Tipo_Pessoa") == QLatin1String("J") ? MascaraCNPJ(cgc) : MascaraCPF(cgc), comp17);
    rd.ImpF(20, 66, OuDoTitulo(propriedade, "INSCRICAO_PRODUTOR", q, "inscricao_estadual"), comp17);
    rd.Imp(22, 38, ConverteTextoASCII(form.texto1).toUpper());
    rd.Imp(23, 38, ConverteTextoASCII(form.texto2).toUpper());
    rd.Imp(24, 38, ConverteTextoASCII(form.texto3).toUpper());
    // The day is null when the title has no related invoice or the invoice has no departure date,
    // and the cell is then left alone.
    if (!campo("nota_dia_saida").trimmed().isEmpty()) rd.Imp(31, 29, campo("nota_dia_saida"));
    rd.Imp(32, 29, campo("descricao_especie_cobranca"));
    // The limit of 52 includes the label, which takes 16 characters and leaves 36 for the
    // representative's code and name.
    rd.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + campo("representante")).left(52));
}

void ImprimeObservacoesRudelva(TRDprint& rd, TQuery& obs)
{
    int linha = 13;
    for (obs.First(); !obs.Eof(); obs.Next(), ++linha) {
        rd.Imp(linha, 2, TextoCampo(obs, QStringLiteral("Observacao1")));
        rd.Imp(linha, 5, TextoCampo(obs, QStringLiteral("observacao2")));
        rd.Imp(linha, 13, TextoCampo(obs, QStringLiteral("observacao3")));
        // The fourth remark is read as a number and right-aligned in 10 positions, columns 17 to
        // 26.
        rd.Imp(linha, 17, AlinhaDireita(FormatFloat(QStringLiteral("0.00"), NumeroCampo(obs, QStringLiteral("observacao4"))), 10));
    }
}

// Returns the text to print beside the rebate, or an empty one when the title does not meet the
// agreement's conditions.
QString MarcaAcordoComercial(double titulo)
{
    TQuery q(kDataBase);
    q.SQL.Text(SqlAcordoComercialRudelva().join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(titulo);
    q.Open();
    return q.IsEmpty() ? QString() : QStringLiteral("REF. ACORDO COMERCIAL");
}

} // namespace

// Prepares everything the loop needs first, then prints title by title. For each title the amount
// in words, the agreement text and the property are ready before the cells are printed, and the
// remarks follow in the same job.
void ImpressaoDuplicataRudelva(TF_Nota_Faturada*& formulario)
{
    TF_Nota_Faturada& form = FormularioDuplicata(formulario);
    // Asked before key 2 is rewritten and before a job is open, so the run does not stop for an
    // answer halfway through printing.
    PerguntaCondicoesEspeciais(form);
    // Must precede the opening of the main query, which takes its titles from key 2.
    PreencheChaveTitulosDuplicatas();

    TQuery& q = form.Q_Impressao_Duplicata;
    // The form's query gets its SQL anew on each run. AbreDuplicatasChaveZero replaces it in the
    // same way, so neither depends on what the other left there.
    q.Close();
    q.SQL.Clear();
    q.SQL.Text(SqlDuplicataRudelva().join(QLatin1Char('\n')));
    q.Open();
    // The title remarks on the form's own query, left on this SQL for the rest of the run.
    TQuery& observacoes = form.Q_Titulo_Observacao;
    observacoes.Close();
    observacoes.SQL.Clear();
    observacoes.SQL.Text(SqlObservacaoTituloRudelva().join(QLatin1Char('\n')));
    // One query for the whole run; inside the loop only its parameter changes.
    TQuery propriedade(kDataBase);
    propriedade.SQL.Text(SqlPropriedadeRuralRudelva().join(QLatin1Char('\n')));

    TRDprint& rd = form.RDPrintDup;
    for (q.First(); !q.Eof(); q.Next()) {
        const double titulo = NumeroCampo(q, QStringLiteral("sequencial_titulo_receber"));
        // The amount printed in words is the title's own value. The 135 asterisks are more than
        // the 129 characters of the three slices, so the space after the words is always filled.
        ExtensoEmFatias(form, NumeroCampo(q, QStringLiteral("valor")), 43, QLatin1Char(' ') + RepeteCaractere(QLatin1Char('*'), 135));
        rd.Abrir();
        const QString acordo = MarcaAcordoComercial(titulo);
        // Closed and opened again for each title, so the address cells never show the property of
        // the title before.
        propriedade.Close();
        propriedade.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(titulo);
        propriedade.Open();
        ImprimeCelulasRudelva(form, rd, q, propriedade, acordo);
        // The remarks follow the same pattern: close, set the title, open. Without the reopening,
        // the previous title's remarks would be printed here.
        observacoes.Close();
        observacoes.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(titulo);
        observacoes.Open();
        ImprimeObservacoesRudelva(rd, observacoes);
        // Only a confirmed set-up marks the title, before its job is closed; the job is
        // closed either way.
        if (rd.Setup()) MarcaDuplicataImpressa(titulo);
        rd.Fechar();
    }
}

/*
 * Produces a whole run of duplicatas as one text file and sends it to the printer port. The caller
 * supplies two functions, one that opens the form's query and one that lays out a block, and the
 * loop here walks the rows between them. The amount in words travels through the form: it is
 * stored there for each row and read back by the layout. The other functions are pieces that such
 * layouts and openings share.
 */
#include "printing/duplicata/DuplicataArquivo.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

void ImprimeDuplicatasEmArquivo(TF_Nota_Faturada& form, const TEdicaoArquivoDuplicata& edicao)
{
    TQuery& q = form.Q_Impressao_Duplicata;
    // The file first: a print folder that cannot be written stops the run before anything
    // is read or written. No transaction of its own: each title's mark stands by itself once
    // its block is written, so a run that fails halfway keeps the marks before the failure.
    form.F.Abrir(QStringLiteral("Dup.txt"));
    // Must come before the query is opened, because a query built by AbreDuplicatasChaveZero picks
    // its invoices from key 0.
    RenovaChaveZeroDuplicatas();
    edicao.abreDuplicatas(form);
    for (q.First(); !q.Eof(); q.Next()) {
        // Sets texto1 to texto3 for this row. It has to precede monta, which copies them into the
        // block, or the block would carry the previous row's amount.
        ExtensoEmFatias(form, NumeroCampo(q, QStringLiteral("valor")), 90);
        TBlocoDuplicata bloco;
        edicao.monta(q, form, bloco);
        form.F.LinhaBytes(TArquivoImpressao::CondensadoLiga());
        // The block is new for each row, so a line the layout leaves unset goes out empty and
        // still counts towards the fixed height of the form.
        for (int linha = 2; linha <= 36; ++linha) form.F.Linha(bloco[linha]);
        if (edicao.marcaImpressa) MarcaDuplicataImpressa(NumeroCampo(q, QStringLiteral("sequencial_titulo_receber")));
    }
    form.F.LinhaBytes(TArquivoImpressao::CondensadoDesliga());
    form.F.Enviar(kPortaDuplicata);
}

void AbreDuplicatasComMarchant(TF_Nota_Faturada& form)
{
    AbreDuplicatasChaveZero(form.Q_Impressao_Duplicata, form.sql_impressao_duplicata);
    if (!form.Q_Impressao_Duplicata.IsEmpty()) return;
    form.Q_VerificaMarchant.Close();
    form.Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .AsFloat(NumeroCampo(form.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    form.Q_VerificaMarchant.Open();
    if (NumeroCampo(form.Q_VerificaMarchant, QStringLiteral("QUANTIDADE")) <= 0) return;
    form.sql_impressao_duplicata = form.Q_DuplicataSemTitulo.SQL.Text();
    AbreDuplicatasChaveZero(form.Q_Impressao_Duplicata, form.sql_impressao_duplicata);
}

void LinhasExtensoDuplicata(TBlocoDuplicata& b, int primeira, const QString& margem, const TF_Nota_Faturada& form)
{
    b[primeira] = margem + MaiusculasAZ(form.texto1);
    b[primeira + 1] = margem + MaiusculasAZ(form.texto2);
    b[primeira + 2] = margem + MaiusculasAZ(form.texto3);
}

// With antes 38, invoice 1234 becomes 001234 in columns 39 to 44, and after 17 spaces the value
// starts in column 62.
QString LinhaValoresDuplicata(const TDataSet& ds, int antes, int entreTituloEVencimento)
{
    return GeraEspacos(antes) + FormatFloat(QStringLiteral("000000"), NumeroCampo(ds, QStringLiteral("nota_saida"))) +
           GeraEspacos(17) + FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(ds, QStringLiteral("valor"))) +
           GeraEspacos(17) + TextoCampo(ds, QStringLiteral("numero_titulo")) + GeraEspacos(entreTituloEVencimento) +
           TextoData(ds, QStringLiteral("data_vencimento"));
}

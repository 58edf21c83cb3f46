// The cattle load manifests of the freight-bill browser: a new manifest of the bill
// under the cursor, and the print of that bill's manifests.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_ManifestoCarga.h"
#include "platform/core/Clock.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

void TF_Fretes_CTRC::MontaManifestos()
{
    ManifestoCarga::PreparaImpressora(RDprint);
    Q_Relatorio.Name(QStringLiteral("Q_Relatorio"));
    // The query gives one row per manifest item. The item and invoice joins are inner, so a
    // manifest without items gives no row, while a missing bill, client or company leaves only its
    // columns null because of the (+) joins.
    for (const char* l : {
             "SELECT F.NUMERO_CTRC, 'U' Serie_Conhecimento, N.NOTA_SAIDA, N.SERIE serie_nota, N.VALOR_TOTAL, F.PLACA,",
             "       M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, M.OBSERVACAO, C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA,",
             "       E.CIDADE CIDADE_EMPRESA",
             "  FROM NORVA_PEC.MANIFESTO_CARGA M, NORVA_PEC.ITEM_MANIFESTO_CARGA I, NORVA_PEC.FRETE_CTRC F,",
             "       NORVA_MAT.NOTA_SAIDA N, NORVA_FIN.CLIENTE C, NORVA_FIS.EMPRESA E",
             " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC",
             "   AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA",
             "   AND F.ID_FRETE_CTRC (+) = M.ID_FRETE_CTRC",
             "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
             "   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE",
             "   AND E.CODIGO_EMPRESA (+) = N.CODIGO_EMPRESA"})
        Q_Relatorio.SQL.Add(QString::fromUtf8(l));
    Q_MarcaManifestos.Name(QStringLiteral("Q_MarcaManifestos"));
    // The update goes by bill, not by manifest, so it also marks manifests for which the report
    // query gave no row.
    Q_MarcaManifestos.SQL.Add(QStringLiteral("UPDATE NORVA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC"));
}

void TF_Fretes_CTRC::b_ManifestoClick(TObject*)
{
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("É necessário selecionar o(s) fretes !"), mtInformation, mbOK, 0);
        DBGrid1->SetFocus();
        // Abort raises a silent exception, so nothing below runs and the user sees only the
        // message above.
        Abort();
    }
    std::unique_ptr<TF_ManifestoCarga> manifestos(new TF_ManifestoCarga(this));
    manifestos->Q_Empresa.Close();
    manifestos->Q_ManifestoCarga.Close();
    manifestos->Q_Empresa.Open();
    // The company is chosen after its list is open and before the manifests are loaded. The frete
    // flag is likewise set before the new-manifest command is called.
    manifestos->DBLookupComboBox1->KeyValue(Variant(EmpresaEscolhida()));
    manifestos->AbreManifestos();
    manifestos->frete = true;
    manifestos->B_NovoClick(nullptr);
}

void TF_Fretes_CTRC::b_ImprimeManifestoClick(TObject*)
{
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("É necessário selecionar o frete !"), mtInformation, mbOK, 0);
        DBGrid1->SetFocus();
        Abort();
    }
    // The key is read once, up front, so the report and the marking refer to the same bill.
    // However many rows are selected, only the one under the cursor is printed.
    const double frete = NumeroCampo(Q_Fretes, QStringLiteral("ID_FRETE_CTRC"));
    const QString cidade = Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(EmpresaEscolhida()))
                               ? TextoCampo(Q_Empresa, QStringLiteral("CIDADE")).trimmed()
                               : QString();
    // Whatever the form gave (rows, none, a failure, a cancelled preview) the bill's
    // manifests are marked printed before the printer closes.
    auto marca = [&] {
        Q_MarcaManifestos.ParamByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat(frete);
        Q_MarcaManifestos.ExecSQL();
    };
    // Opening stays outside the try: if it fails, nothing is marked and there is no job to abort.
    RDprint.Abrir();
    // Declared outside the try because it also decides, at the end, whether the job is closed or
    // aborted.
    bool linhas = false;
    try {
        Q_Relatorio.Close();
        Q_Relatorio.ParamByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat(frete);
        Q_Relatorio.Open();
        linhas = !Q_Relatorio.IsEmpty();
        if (linhas) ManifestoCarga::ImprimeManifestos(RDprint, Q_Relatorio, cidade, Date());
    } catch (...) {
        // An error while marking is swallowed here so that the job is still aborted and the throw
        // below reports the first failure, not the second.
        try {
            marca();
        } catch (...) {
        }
        RDprint.Abortar();
        throw;
    }
    marca();
    // A bill with no row printed nothing: the open job is closed without a page.
    if (linhas) RDprint.Fechar();
    else RDprint.Abortar();
}

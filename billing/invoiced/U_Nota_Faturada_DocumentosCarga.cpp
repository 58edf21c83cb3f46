// The billed-invoice form as the load's documents of the e-document screens run a named
// duplicata edition on it: the marchant check of the load list, the duplicata statement
// and the invoices' key list the edition reads.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "platform/core/Application.h"

namespace {

TQuery& ConsultaDuplicataCarga(TF_Nota_Faturada& tela, TSqlDuplicataDocumentos sql)
{
    switch (sql) {
    case TSqlDuplicataDocumentos::Marchant: return tela.Q_Duplicata_Marchant;
    case TSqlDuplicataDocumentos::MetodoC: return tela.Q_Impressao_Duplicata_MetodoC;
    case TSqlDuplicataDocumentos::SemTitulo: return tela.Q_DuplicataSemTitulo;
    case TSqlDuplicataDocumentos::Impressao: break;
    }
    return tela.Q_Impressao_Duplicata;
}

} // namespace

void RegistraNotaFaturadaDocumentosCarga()
{
    RegistraFormDuplicataEdicaoCarga([] {
        if (!F_Nota_Faturada) new TF_Nota_Faturada(Application);
        TF_Nota_Faturada* tela = F_Nota_Faturada;
        TFormDuplicataEdicaoCarga f;
        f.form = tela;
        f.romaneioComMarchantComissao3 = [tela](double romaneio) {
            tela->Q_VerificaMarchant.Close();
            tela->Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
            tela->Q_VerificaMarchant.Open();
            const bool marchant = tela->Q_VerificaMarchant.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
            tela->Q_VerificaMarchant.Close();
            return marchant;
        };
        f.usaSqlDuplicata = [tela](TSqlDuplicataDocumentos sql) { tela->sql_impressao_duplicata = ConsultaDuplicataCarga(*tela, sql).SQL.Text(); };
        f.usaClausulaIn = [tela](const QString& clausulaIn) {
            tela->clausula_in = clausulaIn;
            tela->VerificouCondEspeciais = false;
        };
        return f;
    });
}

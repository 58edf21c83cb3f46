// The TX2 of one MDF-e: the lot group with the manifest's own fields, then its repeated
// groups in their order (the documents inside the group of the city where they are
// unloaded, the endorsements inside their insurance), each row of a tag query one group
// (column names are field names; the last column is the row's key), and the text stored
// in the manifest's row.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2MDFe.h"
#include "edoc/common/U_eDoc_MDFeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

void TF_eDoc::CriaConsultasTX2MDFe()
{
    // The tag queries are the native screen's too.
    CriaConsultasTagsMDFe(*this);
}

// The technician's hash follows the published rule with the manifest's own key (read
// first), never the flag's value and a key left over from the previous manifest.
void TF_eDoc::gerarMDFe(TMDFe& mdfe, double lote)
{
    mdfe.MDFe = QStringList();
    const QString chave = ChaveTagsTransporte(*Q_TagsMDFe, "id_mdfe", Variant(mdfe.id_mdfe), 4);
    mdfe.chave_acesso = chave;
    if (parametroInteiro("ENVIA_HASH_RESP_TECNICO") == 1)
        ReabreConsulta(*Q_TagsMDFe, {{"id_mdfe", Variant(mdfe.id_mdfe)}, {"hashCSRT", Variant(hashCSRTResponsavelTecnico(chave))}});
    QStringList& l = mdfe.MDFe;
    l << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(qint64(lote)) << QStringLiteral("versao=3.00");
    adicionarTags(l, *Q_TagsMDFe);
    l << QStringLiteral("salvarenviMDFe");
    Q_TagsMDFe->Close();
    const int nt2021001 = notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, mdfe.id_mdfe) ? 1 : 0;
    const int nt2021002 = notaTecnicaVigente(QStringLiteral("2021.002"), 1.02, mdfe.id_mdfe) ? 1 : 0;
    const int nt2022001 = notaTecnicaVigente(QStringLiteral("2022.001"), 1, mdfe.id_mdfe) ? 1 : 0;
    EscreveGruposTX2MDFeTela(*this, l, mdfe.id_mdfe, nt2021001, nt2021002, nt2022001);
    gravarTx2MDFe(mdfe);
}

void TF_eDoc::gravarTx2MDFe(const TMDFe& mdfe) { GravaTX2Transporte(kSqlGravaTX2MDFe, "id_mdfe", mdfe.id_mdfe, mdfe.MDFe); }

// The TX2 of one MDF-e: the lot group with the manifest's own fields, then its repeated
// groups in their order (the documents inside the group of the city where they are
// unloaded, the endorsements inside their insurance), each row of a tag query one group
// (column names are field names; the last column is the row's key), and the text stored
// in the manifest's row.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2MDFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

const QString kBaseTX2MDFe = QStringLiteral("Data_Base");

} // namespace

void TF_eDoc::CriaConsultasTX2MDFe()
{
    auto consulta = [this](TQuery*& q, const char* nome) {
        q = new TQuery(this, kBaseTX2MDFe);
        q->Name(QString::fromLatin1(nome));
        q->SQL.Assign(sqlConsultaTX2MDFe(QString::fromLatin1(nome)));
    };
    // The tag queries are the native screen's too.
    consulta(Q_TagsMDFe, "Q_TagsMDFe");
    consulta(Q_TagsMDFeMunicipioCarregamento, "Q_TagsMDFeMunicipioCarregamento");
    consulta(Q_TagsMDFePercurso, "Q_TagsMDFePercurso");
    consulta(Q_TagsMunicipioDescarga, "Q_TagsMunicipioDescarga");
    consulta(Q_TagsMDFeCTe, "Q_TagsMDFeCTe");
    consulta(Q_TagsMDFeCT, "Q_TagsMDFeCT");
    consulta(Q_TagsMDFeNFe, "Q_TagsMDFeNFe");
    consulta(Q_TagsMDFeNF, "Q_TagsMDFeNF");
    consulta(Q_TagsMDFeLacre, "Q_TagsMDFeLacre");
    consulta(Q_TagsMDFeModalRodoviario, "Q_TagsMDFeModalRodoviario");
    consulta(Q_TagsMDFeCiotRodoviario, "Q_TagsMDFeCiotRodoviario");
    consulta(Q_TagsMDFeCondutor, "Q_TagsMDFeCondutor");
    consulta(Q_TagsMDFeReboque, "Q_TagsMDFeReboque");
    consulta(Q_TagsMDFeValePedagio, "Q_TagsMDFeValePedagio");
    consulta(Q_TagsMDFeContratante, "Q_TagsMDFeContratante");
    consulta(Q_TagsMDFeSeguro, "Q_TagsMDFeSeguro");
    consulta(Q_TagsMDFeAverbacao, "Q_TagsMDFeAverbacao");
    consulta(Q_TagsMDFeInfPag, "Q_TagsMDFeInfPag");
    consulta(Q_TagsMDFeComp, "Q_TagsMDFeComp");
    consulta(Q_TagsMDFeInfPrazo, "Q_TagsMDFeInfPrazo");
}

// The technician's hash follows the published rule with the manifest's own key (read
// first), never the flag's value and a key left over from the previous manifest.
void TF_eDoc::gerarMDFe(TMDFe& mdfe, double lote)
{
    mdfe.MDFe = QStringList();
    ReabreConsulta(*Q_TagsMDFe, {{"id_mdfe", Variant(mdfe.id_mdfe)}, {"hashCSRT", Variant(QString())}});
    const QString chave = Q_TagsMDFe->IsEmpty() ? QString() : Q_TagsMDFe->FieldByName(QStringLiteral("ID_3")).AsString().mid(4, 44);
    if (chave.trimmed().isEmpty()) {
        Q_TagsMDFe->Close();
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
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
    const TConsultasTX2MDFe consultas{Q_TagsMDFeMunicipioCarregamento, Q_TagsMDFePercurso, Q_TagsMunicipioDescarga, Q_TagsMDFeCTe,
                                      Q_TagsMDFeCT, Q_TagsMDFeNFe, Q_TagsMDFeNF, Q_TagsMDFeLacre, Q_TagsMDFeModalRodoviario,
                                      Q_TagsMDFeCiotRodoviario, Q_TagsMDFeCondutor, Q_TagsMDFeReboque, Q_TagsMDFeValePedagio,
                                      Q_TagsMDFeContratante, Q_TagsMDFeSeguro, Q_TagsMDFeAverbacao, Q_TagsMDFeInfPag, Q_TagsMDFeComp,
                                      Q_TagsMDFeInfPrazo};
    escreverGruposTX2MDFe(l, consultas, mdfe.id_mdfe, nt2021001, nt2021002, nt2022001);
    gravarTx2MDFe(mdfe);
}

void TF_eDoc::gravarTx2MDFe(const TMDFe& mdfe)
{
    // The text is sent all the same when it cannot be stored.
    try {
        TQuery q(kBaseTX2MDFe);
        q.SQL.Add(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET ARQUIVO_TX2 = :arquivo WHERE ID_MDFE = :id_mdfe; END;"));
        q.ParamByName(QStringLiteral("arquivo")).AsMemo(textoTX2(mdfe.MDFe));
        q.ParamByName(QStringLiteral("id_mdfe")).AsInteger(mdfe.id_mdfe);
        ExecSQLOwnTransaction(q);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

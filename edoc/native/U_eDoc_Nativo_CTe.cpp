// The CT-e's TX2 text as the native screen writes it for the CT-e component: the head,
// the eleven detail groups in their order (the tag queries and their writers are the
// manager screen's too, edoc/common/U_TX2CTe), the text stored in the CT-e's row, and
// the check of a CT-e's tags before it is sent.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CTe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Closes the head query when the text is built, also on failure.
struct TFechaCabecalhoCTeNativo {
    TQuery& q;
    ~TFechaCabecalhoCTeNativo() { q.Close(); }
};

// ---- one builder per detail group, in the order they are written

void montarTX2CTeDocumentos(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoPorColunaTX2CTe(l, *t.Q_TagsCTeInfNFe, id, QStringLiteral("mod_605"), QStringLiteral("incluirInfNFe"),
                                 QStringLiteral("salvarInfNFe"), QStringLiteral("incluirInfNF"), QStringLiteral("salvarInfNF"));
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeInfOutros, id, QStringLiteral("incluirInfOutros"), QStringLiteral("salvarInfOutros"));
}

void montarTX2CTeComponentes(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeCompPrest, id, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
}

void montarTX2CTeCarga(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeCarga, id, QStringLiteral("incluirinfQ"), QStringLiteral("salvarinfQ"));
}

void montarTX2CTeSeguro(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeSeguro, id, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"));
}

void montarTX2CTeDocAnterior(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverDocAnteriorTX2CTe(l, *t.Q_CTeDocAnteeriorEmissor, *t.Q_CteDocAnterior, id);
}

void montarTX2CTeMultimodal(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeDocMultimodal, id, QStringLiteral("incluirinfCTeMultimodal"), QStringLiteral("salvarinfCTeMultimodal"));
}

// Each complement with its components (montarTX2CTeComplementoComponentes is the shared
// writer's inner step).
void montarTX2CTeComplemento(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverComplementoTX2CTe(l, *t.Q_TagsCTeComplemento, *t.Q_TagsCTeComplementoCompPrest, id);
}

void montarTX2CTeValePedagio(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoTX2CTe(l, *t.Q_TagsCTeValePedagio, id, QStringLiteral("incluirvalePed"), QStringLiteral("salvarvalePed"));
}

// Vehicles and drivers: their own groups in the 2.00 layout, remarks (ObsCont) in 3.00
// and 4.00, told by xCampo_89.
void montarTX2CTeVeiculos(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoPorColunaTX2CTe(l, *t.Q_TagsCTeVeiculos, id, QStringLiteral("xCampo_89"), QStringLiteral("incluirveic"),
                                 QStringLiteral("salvarveic"), QStringLiteral("incluirObsCont"), QStringLiteral("salvarObsCont"));
}

void montarTX2CTeMotoristas(TF_eDoc_Nativo& t, QStringList& l, double id)
{
    escreverGrupoPorColunaTX2CTe(l, *t.Q_TagsCTeMotoristas, id, QStringLiteral("xCampo_89"), QStringLiteral("incluirmoto"),
                                 QStringLiteral("salvarmoto"), QStringLiteral("incluirObsCont"), QStringLiteral("salvarObsCont"));
}

} // namespace

void TF_eDoc_Nativo::criarConsultasCTe() { CriaConsultasTagsCTe(*this); }

void TF_eDoc_Nativo::montarTX2CTe(TCTe& cte)
{
    cte.CTe.clear();
    if (!Q_Parametros->Active()) abrirParametros();
    // The technician's hash is made of the key of the selected row, the one the record
    // holds on entry.
    const QString hash = NumeroCampo(*Q_Parametros, QStringLiteral("ENVIA_HASH_RESP_TECNICO")) == 1
                             ? hashCSRTResponsavelTecnico(cte.chave_acesso)
                             : QString();
    QStringList l;
    {
        TFechaCabecalhoCTeNativo fecha{*Q_TagsCTe};
        ReabreConsulta(*Q_TagsCTe, {{"id_cte", Variant(cte.id_cte)}, {"hashCSRT", Variant(hash)}});
        const QString chave = Q_TagsCTe->IsEmpty() ? QString() : Q_TagsCTe->FieldByName(QStringLiteral("id_3")).AsString().mid(3, 44);
        if (chave.trimmed().isEmpty()) throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        cte.chave_acesso = chave;
        l << QStringLiteral("incluirCTe");
        adicionarCamposTX2(l, *Q_TagsCTe);
        l << QStringLiteral("salvarCTe");
        const double id = cte.id_cte;
        montarTX2CTeDocumentos(*this, l, id);
        montarTX2CTeComponentes(*this, l, id);
        montarTX2CTeCarga(*this, l, id);
        montarTX2CTeSeguro(*this, l, id);
        montarTX2CTeDocAnterior(*this, l, id);
        montarTX2CTeMultimodal(*this, l, id);
        montarTX2CTeComplemento(*this, l, id);
        montarTX2CTeValePedagio(*this, l, id);
        montarTX2CTeVeiculos(*this, l, id);
        montarTX2CTeMotoristas(*this, l, id);
    }
    cte.CTe = l;
    gravarTX2CTe(cte);
}

void TF_eDoc_Nativo::gravarTX2CTe(const TCTe& cte) { GravaTX2Transporte(kSqlGravaTX2CTe, "id_cte", cte.id_cte, cte.CTe); }

// This screen tells an incomplete CST 60 in the order base, rate, value.
bool TF_eDoc_Nativo::validarTagsCTe(const QString& chave, double id_cte) { return ValidaTagsCTeTela(*this, chave, id_cte, true); }

bool TF_eDoc_Nativo::validarUF(const QString& uf) { return ::validarUF(uf); }

#pragma once
// What both e-document screens do alike with an MDF-e: the statements that write its
// state, and the tag queries of its TX2, which the screens hold under the same names.
#include "edoc/common/U_TX2MDFe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

class TQuery;
struct TRetornoManager;

// The manifest in processing, in typing, denied; authorised or closed only when the
// reply says so ('A', 'E'), with the reply's date and protocol.
void GravaMDFeProcessamento(double id_mdfe);
void GravaMDFeDigitacao(double id_mdfe);
void GravaMDFeDenegada(double id_mdfe);
void GravaMDFeAutorizada(const TRetornoManager& retorno);
void GravaMDFeEncerrada(const TRetornoManager& retorno);

// The error dialog of a closing that failed.
extern const QString kAvisoFalhaEncerramentoMDFe;

// The driver picked in the search of the suite's drivers (functionaries of the driver's
// function); empty when none was picked.
Variant PesquisaCondutorMDFe();

// The driver of `codigo` read into the screen's Q_DadosCondutorMDFe; false when none was
// picked or, after the log's line, none was found.
template <class TTela>
bool LeCondutorMDFe(TTela& t, const Variant& codigo)
{
    if (codigo.IsNullOrEmpty()) return false;
    ReabreConsulta(*t.Q_DadosCondutorMDFe, {{"CODIGO", codigo}});
    t.exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
    if (!t.Q_DadosCondutorMDFe->IsEmpty()) return true;
    t.exibirLog(QStringLiteral("Condutor ") + codigo.ToString() + QStringLiteral("não localizado..."), clRed);
    return false;
}

// The fields of the event that adds the driver of `condutor` to the authorised manifest
// of `mdfe` (its key, event moment and authorisation protocol).
std::vector<std::pair<QString, QString>> CamposInclusaoCondutorMDFe(TQuery& mdfe, TQuery& condutor);

// The added driver among the manifest's drivers; nothing without a driver row.
void GravaCondutorMDFe(TQuery& condutor, double id_mdfe);

// The new driver `codigo` on each selected manifest (the selection read again by `reabre`),
// each added by an event of its own: a manifest not authorised (`autorizado`) is refused
// with `aviso` and the run stops; the event's fields (`campos` of the manifest) are posted by
// `envia`, its reply checked, and the driver stored.
template <class TTela>
void InsereCondutorMDFeTela(TTela& t, const Variant& codigo, const std::function<void(TQuery&)>& reabre,
                            const std::function<bool(TQuery&)>& autorizado, const QString& aviso,
                            const std::function<std::vector<std::pair<QString, QString>>(double id)>& campos,
                            const std::function<QString(const std::vector<std::pair<QString, QString>>&)>& envia)
{
    if (!LeCondutorMDFe(t, codigo)) return;
    TQuery& selecao = *t.Q_MDFeSelecionado;
    reabre(selecao);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (!autorizado(selecao)) {
            MessageDlg(aviso, mtWarning, mbOK);
            t.RichProgresso->Clear();
            return;
        }
        const double id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
        t.exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
        ExecutaEventoTransporte(selecao.Database(), [&](TOwnTransaction&) {
            const std::vector<std::pair<QString, QString>> c = campos(id);
            t.exibirLog(QStringLiteral("Carregando dados Condutor..."), clBlack);
            t.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            t.validaException(envia(c));
            t.gravarCondutorMDFe(t.Q_DadosCondutorMDFe, id);
        });
    }
}

// The MDF-e's tag queries of a screen that holds them under these names.
template <class TTela>
void CriaConsultasTagsMDFe(TTela& t)
{
    CriaConsultasNomeadas(&t, sqlConsultaTX2MDFe,
                          {NF_CONSULTA(t, Q_TagsMDFe), NF_CONSULTA(t, Q_TagsMDFeMunicipioCarregamento), NF_CONSULTA(t, Q_TagsMDFePercurso),
                           NF_CONSULTA(t, Q_TagsMunicipioDescarga), NF_CONSULTA(t, Q_TagsMDFeCTe), NF_CONSULTA(t, Q_TagsMDFeCT),
                           NF_CONSULTA(t, Q_TagsMDFeNFe), NF_CONSULTA(t, Q_TagsMDFeNF), NF_CONSULTA(t, Q_TagsMDFeLacre),
                           NF_CONSULTA(t, Q_TagsMDFeModalRodoviario), NF_CONSULTA(t, Q_TagsMDFeCiotRodoviario), NF_CONSULTA(t, Q_TagsMDFeCondutor),
                           NF_CONSULTA(t, Q_TagsMDFeReboque), NF_CONSULTA(t, Q_TagsMDFeValePedagio), NF_CONSULTA(t, Q_TagsMDFeContratante),
                           NF_CONSULTA(t, Q_TagsMDFeSeguro), NF_CONSULTA(t, Q_TagsMDFeAverbacao), NF_CONSULTA(t, Q_TagsMDFeInfPag),
                           NF_CONSULTA(t, Q_TagsMDFeComp), NF_CONSULTA(t, Q_TagsMDFeInfPrazo)});
}

// The groups after the head of a screen's MDF-e TX2, from its tag queries.
template <class TTela>
void EscreveGruposTX2MDFeTela(TTela& t, QStringList& l, int32_t id_mdfe, int nt2021001, int nt2021002, int nt2022001)
{
    const TConsultasTX2MDFe consultas{t.Q_TagsMDFeMunicipioCarregamento, t.Q_TagsMDFePercurso, t.Q_TagsMunicipioDescarga, t.Q_TagsMDFeCTe,
                                      t.Q_TagsMDFeCT, t.Q_TagsMDFeNFe, t.Q_TagsMDFeNF, t.Q_TagsMDFeLacre, t.Q_TagsMDFeModalRodoviario,
                                      t.Q_TagsMDFeCiotRodoviario, t.Q_TagsMDFeCondutor, t.Q_TagsMDFeReboque, t.Q_TagsMDFeValePedagio,
                                      t.Q_TagsMDFeContratante, t.Q_TagsMDFeSeguro, t.Q_TagsMDFeAverbacao, t.Q_TagsMDFeInfPag, t.Q_TagsMDFeComp,
                                      t.Q_TagsMDFeInfPrazo};
    escreverGruposTX2MDFe(l, consultas, id_mdfe, nt2021001, nt2021002, nt2022001);
}

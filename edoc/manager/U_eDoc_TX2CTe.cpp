// The TX2 of a CT-e: the lot group, the thirteen groups of one CT-e in their order, each
// fed by its tag query (column names are field names; the last column is the row's key),
// the recipients' e-mail line, and the text stored in the CT-e's row.
#include "edoc/common/U_TX2CTe.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <utility>

void TF_eDoc::CriaConsultasTX2CTe()
{
    // The tag queries are the native screen's too.
    CriaConsultasTagsCTe(*this);
    CriaConsultaTransporte(this, Q_EnvEmail, "Q_EnvEmail",
                                 {QStringLiteral("SELECT DECODE(C.TOMADOR_PAPEL, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor', 3, 'Destinatario', 4, 'Tomador') PAPEL,"),
                                  QStringLiteral("       E.ID_ENTIDADE, E.NOME, EE.EMAIL"),
                                  QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_VEN.ENTIDADE E, NORVA_VEN.ENTIDADE_EMAIL EE"),
                                  QStringLiteral(" WHERE C.ID_CTE = :id_cte"),
                                  QStringLiteral("   AND E.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"),
                                  QStringLiteral("                              2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"),
                                  QStringLiteral("   AND EE.ID_ENTIDADE(+) = E.ID_ENTIDADE AND EE.TIPO_MAIL(+) = 'FA'"),
                                  QStringLiteral(" GROUP BY C.TOMADOR_PAPEL, E.ID_ENTIDADE, E.NOME, EE.EMAIL")});
}

double TF_eDoc::gerarLoteCTe(QStringList& lista)
{
    const double lote = ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_CTE_NUMERO_LOTE"));
    const QString versao = TextoCampo(*Q_Parametros, QStringLiteral("VERSAO_CTE_MODAL"));
    if (versao.trimmed() != QStringLiteral("4.00"))
        lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(qint64(lote))
              << QStringLiteral("versao=") + versao << QStringLiteral("salvarenviCTe");
    return lote;
}

void TF_eDoc::gerarTX2CTe(TCTe& cte)
{
    if (!Q_Parametros->Active()) Q_Parametros->Open();
    // The access key is read first: the technician's hash is made of that CT-e's own key.
    const QString chave = ChaveTagsTransporte(*Q_TagsCTe, "id_cte", Variant(cte.id_cte), 3);
    cte.chave_acesso = chave;
    if (NumeroCampo(*Q_Parametros, QStringLiteral("ENVIA_HASH_RESP_TECNICO")) == 1)
        ReabreConsulta(*Q_TagsCTe, {{"id_cte", Variant(cte.id_cte)}, {"hashCSRT", Variant(hashCSRTResponsavelTecnico(chave))}});
    QStringList l;
    adicionarBlocosTX2(l, QStringLiteral("incluirCTe"), QStringLiteral("salvarCTe"), *Q_TagsCTe);
    Q_TagsCTe->Close();
    // After the CT-e's own group, in this order: the invoices (InfNF / InfNFe), the other
    // documents (InfOutros), the service components (Comp), the cargo (infQ), insurance
    // (seg), the previous documents (emiDocAnt), the multimodal keys (infCTeMultimodal), the
    // complemented CT-e (infCTeComp), toll vouchers (valePed), vehicles (veic) and drivers
    // (moto), those two as remarks (ObsCont) in the newer layouts.
    const double id = cte.id_cte;
    escreverGrupoPorColunaTX2CTe(l, *Q_TagsCTeInfNFe, id, QStringLiteral("mod_605"), QStringLiteral("incluirInfNFe"),
                                 QStringLiteral("salvarInfNFe"), QStringLiteral("incluirInfNF"), QStringLiteral("salvarInfNF"));
    escreverGrupoTX2CTe(l, *Q_TagsCTeInfOutros, id, QStringLiteral("incluirInfOutros"), QStringLiteral("salvarInfOutros"));
    escreverGrupoTX2CTe(l, *Q_TagsCTeCompPrest, id, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    escreverGrupoTX2CTe(l, *Q_TagsCTeCarga, id, QStringLiteral("incluirinfQ"), QStringLiteral("salvarinfQ"));
    escreverGrupoTX2CTe(l, *Q_TagsCTeSeguro, id, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"));
    incluirDocumentosAnterioresCTe(l, id);
    escreverGrupoTX2CTe(l, *Q_TagsCTeDocMultimodal, id, QStringLiteral("incluirinfCTeMultimodal"), QStringLiteral("salvarinfCTeMultimodal"));
    incluirComplementosCTe(l, id);
    escreverGrupoTX2CTe(l, *Q_TagsCTeValePedagio, id, QStringLiteral("incluirvalePed"), QStringLiteral("salvarvalePed"));
    escreverGrupoPorColunaTX2CTe(l, *Q_TagsCTeVeiculos, id, QStringLiteral("xCampo_89"), QStringLiteral("incluirveic"),
                                 QStringLiteral("salvarveic"), QStringLiteral("incluirObsCont"), QStringLiteral("salvarObsCont"));
    escreverGrupoPorColunaTX2CTe(l, *Q_TagsCTeMotoristas, id, QStringLiteral("xCampo_89"), QStringLiteral("incluirmoto"),
                                 QStringLiteral("salvarmoto"), QStringLiteral("incluirObsCont"), QStringLiteral("salvarObsCont"));
    cte.CTe = l;
    incluirEmailDestinatarioCTe(cte);
    gravarTX2CTe(cte);
}

void TF_eDoc::incluirEmailDestinatarioCTe(TCTe& cte)
{
    ReabreConsulta(*Q_EnvEmail, {{"id_cte", Variant(cte.id_cte)}});
    QStringList emails;
    for (Q_EnvEmail->First(); !Q_EnvEmail->Eof(); Q_EnvEmail->Next()) {
        const QString email = Q_EnvEmail->FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        if (!email.isEmpty()) {
            emails << email;
            continue;
        }
        const QString papel = Q_EnvEmail->FieldByName(QStringLiteral("PAPEL")).AsString();
        exibirLog(QStringLiteral("Email não enviado ao ") + papel, clRed);
        exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), clRed);
        exibirLog(papel + QStringLiteral(": ") + Q_EnvEmail->FieldByName(QStringLiteral("ID_ENTIDADE")).AsString() + QStringLiteral(" - ")
                      + Q_EnvEmail->FieldByName(QStringLiteral("NOME")).AsString(),
                  clRed);
    }
    Q_EnvEmail->Close();
    cte.CTe << QStringLiteral("emaildestinatario=") + emails.join(QLatin1Char(','));
}

void TF_eDoc::gravarTX2CTe(TCTe& cte) { GravaTX2Transporte(kSqlGravaTX2CTe, "id_cte", cte.id_cte, cte.CTe); }

void TF_eDoc::incluirDocumentosAnterioresCTe(QStringList& l, double id)
{
    escreverDocAnteriorTX2CTe(l, *Q_CTeDocAnteeriorEmissor, *Q_CteDocAnterior, id);
}

void TF_eDoc::incluirComplementosCTe(QStringList& l, double id)
{
    escreverComplementoTX2CTe(l, *Q_TagsCTeComplemento, *Q_TagsCTeComplementoCompPrest, id);
}

// The NF-e's TX2 text as the native screen writes it for the NF-e component: the tag
// queries of the screen (their column names are the TX2 field names, the last column the
// row's key, never written), the order of the groups, the checks made while building, and
// the storage of the text in the invoice. The line writer is the shared one (U_TX2).
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "edoc/common/U_eDocTX2NFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/Rotinas.h"

void TF_eDoc_Nativo::CriaConsultasEnvioNFe() { CriaConsultasComunsTX2NFe(this, true); }

// ---------------------------------------------------------------- look-ups

void TF_eDoc_Nativo::adicionarCamposTX2(QStringList& lista, const TDataSet& q) { adicionarTags(lista, q); }

QString TF_eDoc_Nativo::letraAmbienteNFe() const { return LetraAmbienteEdoc(lblAmbiente->Caption()); }

QString TF_eDoc_Nativo::buscarModeloDocumento(double id_nota) { return ModeloDocumentoNFe(id_nota); }

Variant TF_eDoc_Nativo::buscarEmpresaNota(double id_nota) { return EmpresaNFe(id_nota); }

int TF_eDoc_Nativo::buscarTipoDocumento(double id_nota) { return TipoDocumentoNFe(id_nota); }

QString TF_eDoc_Nativo::buscarCNPJIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "CNPJ_INTERMEDIADOR"); }
QString TF_eDoc_Nativo::buscarPerfilIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "IDENTIFICACAO_PERFIL"); }

TDateTime TF_eDoc_Nativo::buscarVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                                    double versao, const Variant& empresa)
{
    return VigenciaNotaTecnicaNFe(codigo, modelo.isEmpty() ? QStringLiteral("55") : modelo, ambiente, versao, empresa);
}

void TF_eDoc_Nativo::buscarEmailsNota(double id_nota, QStringList& destinatario, QStringList& transportadora, QString& numero)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'D' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"));
    q.SQL.Add(QStringLiteral("UNION ALL"));
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'T' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"));
    q.SQL.Add(QStringLiteral("   AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA'"));
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        numero = q.FieldByName(QStringLiteral("numero_documento")).AsString();
        const QString email = q.FieldByName(QStringLiteral("email")).AsString().trimmed();
        if (email.isEmpty()) continue;
        (q.FieldByName(QStringLiteral("destinatario")).AsString() == QStringLiteral("D") ? destinatario : transportadora) << email;
    }
}

// ---------------------------------------------------------------- checks

void TF_eDoc_Nativo::validarSeriePessoaFisica(int serie, bool pessoaFisica) { ValidaSeriePessoaFisicaNFe(serie, pessoaFisica); }

// ---------------------------------------------------------------- the text of one NF-e

namespace {

// The payment groups as this screen writes them: the first card row checked, each query
// closed once written. The environment is the screen's label, else the manager's NFC-e
// status (when the screen reaches a manager at all: without one the send would fail here),
// else production; the refusal of the new payment codes names it as it reads.
TOpcoesPagamentoTX2NFe OpcoesPagamentoNativoTX2NFe(TF_eDoc_Nativo& tela)
{
    TOpcoesPagamentoTX2NFe p;
    p.nomeAmbiente = tela.lblAmbiente->Caption().trimmed();
    if (p.nomeAmbiente.isEmpty() && !tela.ServerURL.isEmpty())
        p.nomeAmbiente = tela.ValidarStatusNFeParametros(tela.ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente.trimmed();
    if (p.nomeAmbiente.isEmpty()) p.nomeAmbiente = QStringLiteral("P");
    p.ambiente = p.nomeAmbiente.left(1).toUpper();
    p.fechaConsultas = true;
    return p;
}

} // namespace

void TF_eDoc_Nativo::gerarTX2NFe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    TOpcoesTX2NFe o;
    // The printer preference: only a value other than 0 and 1 prints through the component.
    {
        const TPreferenciaImpressaoEdoc pref = PreferenciaImpressaoEdoc();
        if (pref.utiliza != 0 && pref.utiliza != 1 && !pref.impressora.trimmed().isEmpty()) o.impressora = pref.impressora;
    }
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                                                            ? Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()
                                                                            : buscarEmpresaNota(id));
    Q_ParametrosVendas->Open();
    o.naoEnviaTransp = Q_ParametrosVendas->IsEmpty() ? 0 : Q_ParametrosVendas->FieldByName(QStringLiteral("NAO_ENVIAR_TRANSP_OP_INTERMUN")).AsInteger();
    const bool pessoaFisica = !Q_ParametrosVendas->IsEmpty()
                              && Q_ParametrosVendas->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QStringLiteral("F");
    const QString hash = hashCSRTResponsavelTecnico(nfe.chave_acesso);
    if (!hash.isEmpty()) o.hashCSRT = hash;
    o.ambiente = letraAmbienteNFe();
    o.ambienteCobranca = [this](TParam& p) {
        p.Value(Q_Parametros->Active() && !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))
                    ? Q_Parametros->FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsVariant()
                    : Variant());
    };
    TTelaEdoc tela = telaEdoc();
    o.validaCabecalho = [this, pessoaFisica, &tela](TQuery& cabecalho) {
        const int tipo = cabecalho.FieldByName(QStringLiteral("tpNF_B11")).AsInteger();
        const double idNota = cabecalho.FieldByName(QStringLiteral("id_nota")).AsFloat();
        if (tipo == 0) ValidaCategoriaEntradaTX2NFe(tela, idNota);
        validarSeriePessoaFisica(cabecalho.FieldByName(QStringLiteral("serie_B07")).AsInteger(), pessoaFisica);
    };
    o.enderecosEmail = [this](double idNota, QStringList& destinatario, QStringList& transportadora, QString& numero) {
        buscarEmailsNota(idNota, destinatario, transportadora, numero);
    };
    o.gravacao = &kGravacaoTX2NFeNativo;
    o.todasAsLinhasCabecalho = true;
    o.fechaConsultas = true;
    o.drawbackPorExportacao = true;
    o.pagamento = [this] { return OpcoesPagamentoNativoTX2NFe(*this); };
    MontaTX2NFe(tela, *this, o, nfe);
}

// ---------------------------------------------------------------- payment groups

void TF_eDoc_Nativo::gerarTX2Pagamento(QStringList& lista, double id_nota)
{
    TTelaEdoc tela = telaEdoc();
    MontaPagamentoTX2NFe(tela, *this, OpcoesPagamentoNativoTX2NFe(*this), lista, id_nota);
}

// ---------------------------------------------------------------- e-mail lines

void TF_eDoc_Nativo::gerarTX2EmailNFSe(QStringList& lista, double id_nota)
{
    QStringList destinatario, transportadora;
    QString numero;
    buscarEmailsNota(id_nota, destinatario, transportadora, numero);
    if (!EnderecosEmailTX2(lista, destinatario, transportadora, QLatin1Char(';'))) return;
    lista << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero;
    lista << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

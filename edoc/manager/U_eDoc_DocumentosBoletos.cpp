// The boletos of the invoices the manager screen sent: generated and e-mailed through the
// boleto worker, or registered at the boleto registration service (PlugBoleto), by the
// remittance kind of the titles' default account. The runs are the ones both e-document
// screens share (edoc/common).
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_PlugBoletoCarga.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

TConsultasPlugBoletoCarga PlugBoletoManager(TF_eDoc& t)
{
    return ConsultasPlugBoletoDaTela(
        t, t.Q_PlugBoleto, [&t] { return t.PageControl1->ActivePage() == t.TabSheetRomaneio; },
        [&t] { return t.PageControl1->ActivePage() == t.TabSheetNFe; });
}

} // namespace

// The boleto data (Q_PlugBoleto, whose design text the screen keeps when it is created)
// and the other queries of the registration run, with their openings' preparations.
void TF_eDoc::CriaConsultasPlugBoleto()
{
    Q_PlugBoleto->SQL.Assign(SqlParametrosPlugBoletoCarga());
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_NotasPlugBoleto, "Q_NotasPlugBoleto", SqlNotasPlugBoletoCarga());
    consulta(Q_NotaSaidaPlugBoleto, "Q_NotaSaidaPlugBoleto", SqlNotaSaidaPlugBoletoCarga());
    consulta(Q_SolicitaPlugBoleto, "Q_SolicitaPlugBoleto", SqlSolicitaPlugBoletoCarga());
    consulta(Q_Obs_Bancos, "Q_Obs_Bancos", SqlObsBancosPlugBoletoCarga());
    Q_NotasPlugBoleto->BeforeOpen = [this](TDataSet*) { ColocaRomaneiosPlugBoletoCarga(Q_Romaneio); };
    Q_NotaSaidaPlugBoleto->BeforeOpen = [this](TDataSet*) {
        Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
            .AsFloat(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() : 0);
    };
    Q_PlugBoleto->BeforeOpen = [this](TDataSet*) { PreparaParametrosPlugBoletoCarga(PlugBoletoManager(*this)); };
    Q_Obs_Bancos->BeforeOpen = [this](TDataSet*) { PreparaObsBancosPlugBoletoCarga(PlugBoletoManager(*this)); };
    Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet*) { ColocaTitulosSolicitaPlugBoletoCarga(PlugBoletoManager(*this)); };
}

void TF_eDoc::tipoRemessaContaCorrente(QString& tipo)
{
    const TConsultasPlugBoletoCarga c = PlugBoletoManager(*this);
    AbreNotasPlugBoletoCarga(c);
    AbreTitulosPlugBoletoCarga(c);
    tipo = TipoRemessaPlugBoletoCarga(c);
}

void TF_eDoc::registrarBoletosPlugBoleto() { RegistraBoletosPlugBoletoCarga(PlugBoletoManager(*this)); }

void TF_eDoc::gerarBoletosFacade(TQuery* query)
{
    GeraBoletosAposEnvioCarga(
        *query,
        [this] {
            QString tipo;
            tipoRemessaContaCorrente(tipo);
            return tipo;
        },
        [this, query](TOperacaoBoleto op) { gerarBoletosDocumentos(query, op); }, [this] { registrarBoletosPlugBoleto(); });
}

void TF_eDoc::gerarBoletosDocumentos(TQuery* query, TOperacaoBoleto operacao)
{
    TBoletosEnvioCarga c;
    c.documentosFinanceiros = Q_Documentos_Financeiros;
    c.tipoRemessa = [this] {
        QString tipo;
        tipoRemessaContaCorrente(tipo);
        return tipo;
    };
    c.verificaTitulos = [this] { return verificarTitulosBoleto(); };
    c.log = [this](const QString& texto, TColor cor) { exibirLog(texto, cor); };
    GeraBoletosNotasEnviadasCarga(*query, operacao, c);
}

bool TF_eDoc::verificarTitulosBoleto() { return VerificaTitulosBoletoDocumentos(*Q_TitulosBoleto); }

#pragma once
// TF_MultiCTe: "Multi CTe", the shipper-load screen of one load list on the shipper
// platform. The billing screen creates it, sets SequencialRomaneio and shows it modally.
// It lists the load list's billed invoices with the platform's state of each order
// (NORVA_VEN.ITEM_MULTICTE) and of the load (NORVA_VEN.ROMANEIO_MULTICTE), and "Envia"
// ("Reenvia" once the load has a situation) hands the authorised invoices to the platform's
// cargo service one by one. Every platform call goes through CriaHTTPRIO (SOAP 1.2, the
// company's token in a header, one transport per call) and is recorded in
// NORVA_MAT.INTEGRACAO_LOG with the token masked; the progress box shows each step in
// colour.
//
// Units: U_MultiCTe.cpp (the screen, its search and selection), U_MultiCTe_Integracao.cpp
// (settings, transport, request rewriting, integration log), U_MultiCTe_Envio.cpp (the
// send and the load's status), U_MultiCTe_Cancelamento.cpp (the load's cancellation),
// U_MultiCTe_Resolve.cpp (Resolve, the CT-e and MDF-e and their PDF files),
// U_MultiCTe_Importacao.cpp (each authorised CT-e of the load imported as a purchase invoice),
// U_MultiCTe_SQL.cpp (the statements).
//
// `TF_MultiCTe` ("Multi CTe", on `TF_Single_Form5`), the shipper platform's screen for one
// authorised load list; the billing screen's "&Multi CTe" sets `SequencialRomaneio` and shows it
// modally. It lists the load list's invoices with the platform's state of each order
// (`NORVA_VEN.ITEM_MULTICTE`) and of the load (`NORVA_VEN.ROMANEIO_MULTICTE`); cancelled loads
// and their orders stay out of every query. "Envia"/"Reenvia" (`U_MultiCTe_Envio.cpp`) sends the
// authorised invoices one by one through `ICargas.AdicionarCarga` and then asks the load's
// situation. The connection (`U_MultiCTe_Integracao.cpp`): the company's settings (`Q_DadosAPI`,
// the registry's password is never read), one SOAP transport per call with the token header
// (`TSOAPCredentials`), the request rewritten by `RegrasMultiCTe` byte for byte, and one row of
// `NORVA_MAT.INTEGRACAO_LOG` per call with the token masked (`MaskSoapSecrets`). "Cancela"
// (`U_MultiCTe_Cancelamento.cpp`) asks a reason in `TF_MultiCTeMotivoCancelamento` (20
// characters at least), requests the cancellation and stores the consultation's state (C, E or R
// with the platform's reason). "Resolve" (`U_MultiCTe_Resolve.cpp`) consults a pending
// cancellation, or uploads and integrates the invoices not yet integrated and stores the load's
// CT-e and MDF-e (situation letters, XML, PDF); the "CTe"/"MDFe" commands merge the stored PDF
// files into "Merge.pdf" and open or print it. Resolve then imports each authorised CT-e of the
// load unattended (`U_MultiCTe_Importacao.cpp`): the settings checked in order (a refusal is the
// order's note and ends the command), `ImportaXmlMultiCTE` through the third import form (CT-e
// 3.00, 4.00) or the second (2.00) with the browser up unseen and the screen's
// `NotificarErroMultiCTE` as the application's handler; a CT-e is registered in
// `NORVA_FIS.MDE_CONSULTARETORNO` (its carrier, name and freight) only once its invoice is
// written, so a refused one is tried again; every refusal or error lands on `CTE_LOG_ERROS`. The
// statements are in `U_MultiCTe_SQL.cpp`; the rules without database in `RegrasMultiCTe`.
//
// `TF_MultiCTe` ("Multi CTe", on `TF_Single_Form5`), the shipper platform's screen for one
// authorised load list; the billing screen's "&Multi CTe" sets `SequencialRomaneio` and shows it
// modally. It lists the load list's invoices with the platform's state of each order
// (`NORVA_VEN.ITEM_MULTICTE`) and of the load (`NORVA_VEN.ROMANEIO_MULTICTE`); cancelled loads
// and their orders stay out of every query. "Envia"/"Reenvia" (`U_MultiCTe_Envio.cpp`) sends the
// authorised invoices one by one through `ICargas.AdicionarCarga` and then asks the load's
// situation. The connection (`U_MultiCTe_Integracao.cpp`): the company's settings (`Q_DadosAPI`,
// the registry's password is never read), one SOAP transport per call with the token header
// (`TSOAPCredentials`), the request rewritten by `RegrasMultiCTe` byte for byte, and one row of
// `NORVA_MAT.INTEGRACAO_LOG` per call with the token masked (`MaskSoapSecrets`). "Cancela"
// (`U_MultiCTe_Cancelamento.cpp`) asks a reason in `TF_MultiCTeMotivoCancelamento` (20
// characters at least), requests the cancellation and stores the consultation's state (C, E or R
// with the platform's reason). "Resolve" (`U_MultiCTe_Resolve.cpp`) consults a pending
// cancellation, or uploads and integrates the invoices not yet integrated and stores the load's
// CT-e and MDF-e (situation letters, XML, PDF); the "CTe"/"MDFe" commands merge the stored PDF
// files into "Merge.pdf" and open or print it. Resolve then imports each authorised CT-e of the
// load unattended (`U_MultiCTe_Importacao.cpp`): the settings checked in order (a refusal is the
// order's note and ends the command), `ImportaXmlMultiCTE` through the third import form (CT-e
// 3.00, 4.00) or the second (2.00) with the browser up unseen and the screen's
// `NotificarErroMultiCTE` as the application's handler; a CT-e is registered in
// `NORVA_FIS.MDE_CONSULTARETORNO` (its carrier, name and freight) only once its invoice is
// written, so a refused one is tried again; every refusal or error lands on `CTE_LOG_ERROS`. The
// statements are in `U_MultiCTe_SQL.cpp`; the rules without database in `RegrasMultiCTe`.
#include "framework/bases/C_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/net/soap/HTTPRIO.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/U_NORVA_BD.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <memory>

class TLabel;
class TDBEdit;
class TGroupBox;
class TButton;
class TRichEdit;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridColumn;

namespace WSCargas {
class CargaIntegracao2;
class Pessoa2;
class Empresa3;
class Veiculo4;
}  // namespace WSCargas
namespace procCTe_v200 {
class IXMLCteProc;
}
namespace WSNFe {
class TokenNF2;
class Protocolos4;
}  // namespace WSNFe

// The platform's token header: one element "Token" holding the token, nothing else.
class TSOAPCredentials : public TSOAPHeader {
public:
    TSOAPCredentials() = default;
    explicit TSOAPCredentials(const QString& token) : FToken(token) {}
    const QString& Token() const { return FToken; }
    void Token(const QString& t) { FToken = t; }
    TSOAPHeaderElement& ObjectToSOAP(TSOAPHeaderElement& headerNode) const override;

private:
    QString FToken;
};

// The platform's services, by kind: 0 cargo, 1 invoices, 2 CT-e, 3 MDF-e.
enum TServicoMultiCTe { smCargas = 0, smNFe = 1, smCTe = 2, smMDFe = 3 };

class TF_MultiCTe : public TF_Single_Form5 {
    NF_CLASS(TF_MultiCTe, TF_Single_Form5)
public:
    explicit TF_MultiCTe(TComponent* owner);
    ~TF_MultiCTe() override;

    // The load list shown; the caller sets it before showing the screen.
    double FSequencialRomaneio = 0;
    double SequencialRomaneio() const { return FSequencialRomaneio; }
    void SequencialRomaneio(double v) { FSequencialRomaneio = v; }

    // The last SOAP request sent (after its rewriting) and the last reply received.
    std::unique_ptr<QByteArray> FXMLRequest;
    std::unique_ptr<QByteArray> FXMLResponse;
    Variant codEmpresa;
    double id_categoria_MultiCTe = 0;

    TQuery Q_Romaneio{kDataBase};
    TQuery Q_NotasFiscais{kDataBase};
    TQuery Q_ItemMultiCTe{kDataBase};
    TQuery Q_RomaneioMultiCTe{kDataBase};
    TQuery Q_DadosAPI{kDataBase};
    TQuery Q_Remetente{kDataBase};
    TQuery Q_Transportadora{kDataBase};
    TQuery Q_Veiculo{kDataBase};
    TQuery Q_ItensNotaFiscal{kDataBase};
    // The import of the load's CT-e: the company's import settings and its e-document data.
    TQuery Q_ParametroMultiCte{kDataBase};
    TQuery Q_ParametrosEDoc{kDataBase};
    // The CT-e whose version is read, and its binding.
    TXMLDocument XMLDocument1;
    std::shared_ptr<procCTe_v200::IXMLCteProc> DocXMLCTe;
    TUpdateSQL UPD_NotasFiscais;
    TUpdateSQL UPD_ItemMultiCTe;
    TUpdateSQL UPD_RomaneioMultiCTe;
    std::unique_ptr<TDataSource> DS_Romaneio;
    std::unique_ptr<TDataSource> DS_NotasFiscais;

    TSpeedButton* B_Localiza = nullptr;
    TDBEdit* txtRomaneio = nullptr;
    TDBEdit* txtTransportador = nullptr;
    TDBEdit* txtPlaca = nullptr;
    TDBEdit* txtSituacaoCargaMuliCTe = nullptr;
    TGroupBox* gbMDFe = nullptr;
    TDBEdit* txtMDFeNumero = nullptr;
    TDBEdit* txtMDFeSituacao = nullptr;
    TcxGrid* cxGridNotasFiscais = nullptr;
    TcxGridDBBandedTableView* cxGridNotasFiscaisDBBandedTableView1 = nullptr;
    TcxGridColumn* cxGridNotasFiscaisSEL = nullptr;
    TSpeedButton* b_SelecionarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_InverterSelecao = nullptr;
    TButton* btnEnviarNFe = nullptr;
    TButton* btnResolveNFe = nullptr;
    TButton* btnCancelaNFe = nullptr;
    TButton* btnVisualizaCTe = nullptr;
    TButton* btnImprimeCTe = nullptr;
    TButton* btnVisualizaMDFe = nullptr;
    TButton* btnImprimeMDFe = nullptr;
    TRichEdit* RichProgresso = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void B_LocalizaClick(TObject* Sender);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);
    void btnEnviarNFeClick(TObject* Sender);

    void MarcaSelecao(int valor);
    void InverteSelecao();
    int QuantidadeSelecionada() const;
    void exibirLog(const QString& texto, TColor cor);

    void Q_ItemMultiCTeAfterInsert(TDataSet* DataSet);
    void Q_ItemMultiCTeAfterPost(TDataSet* DataSet);
    void Q_RomaneioMultiCTeAfterInsert(TDataSet* DataSet);
    void Q_RomaneioMultiCTeAfterPost(TDataSet* DataSet);

    // ---- the platform connection and the integration log
    QString URLServico(int servico);
    std::shared_ptr<THTTPRIO> CriaHTTPRIO();
    void httpRioBeforeExecute(const QString& MethodName, QByteArray& SOAPRequest);
    void httpRioAfterExecute(const QString& MethodName, QByteArray& SOAPResponse);
    void ValidaConfiguracaoAPI();
    double IdRecursoIntegracao(const QString& recurso);
    void GravaLogIntegracao(const QString& recurso, const QString& chave, bool pendente, const QString& mensagem,
                            const QString& identificador);
    void GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString& FMessage);
    void NotificarErroMultiCTE(TObject* Sender, const Exception& E);

    // ---- the send
    void ValidaSituacaoNotas();
    WSCargas::Pessoa2 GeraDestinatario();
    WSCargas::Pessoa2 GeraRemetente();
    WSCargas::Empresa3 GeraTransportadora();
    WSCargas::Veiculo4 GeraVeiculo();
    // The load request of the current invoice.
    std::unique_ptr<WSCargas::CargaIntegracao2> MontaCargaIntegracao(bool fecharCarga);
    void AtualizaSituacaoCarga(int protocolo);

    // ---- the cancellation (U_MultiCTe_Cancelamento.cpp)
    void btnCancelaNFeClick(TObject* Sender);
    void SolicitaCancelamentoCarga(int protocolo, const QString& motivo, const QString& usuario);
    void ConsultaCancelamentoCarga(int protocolo);

    // ---- Resolve and the documents (U_MultiCTe_Resolve.cpp)
    void btnResolveNFeClick(TObject* Sender);
    // The XML of an invoice uploaded; the platform's token of it.
    std::unique_ptr<WSNFe::TokenNF2> EnviaXMLNFe(double idNotaFiscal, double sequencialPedido);
    static void TextoParaStreamBody(const QString& texto, QByteArray& corpo);
    void IntegraNotaFiscal(const WSNFe::Protocolos4& protocolos, const WSNFe::TokenNF2& token, double sequencialPedido);
    void BaixaCTesCarga();
    void BaixaMDFesCarga();
    void btnVisualizaCTeClick(TObject* Sender);
    void btnImprimeCTeClick(TObject* Sender);
    void btnVisualizaMDFeClick(TObject* Sender);
    void btnImprimeMDFeClick(TObject* Sender);
    // acao: 0 print, 1 open; tipo: 0 the marked rows' CT-e, 1 the load's MDF-e.
    void AbreDocumentosPDF(int acao, int tipo);
    // The document's PDF written into the temporary folder; empty when the key has no row.
    QString SalvaPDFTemporario(double chave, int tipo);

    // ---- the CT-e imported as purchase invoices (U_MultiCTe_Importacao.cpp)
    // The CT-e of the invoice list's current row imported through the import form of its
    // version; every refusal or error ends on the order's error note.
    void ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const QString& ChaveAcesso, const Variant& nNF);
    // The document loaded once into the import form of its version, as a check.
    void ValidaDocumentoXml(const QStringList& xml, const QString& tipo);
    QString VersaoDocumento(const QStringList& xml, const QString& tipo);

private:
    // Each authorised CT-e of the list imported; false when a setting refused the import.
    bool ImportaCTesAutorizados();
    // Set while ImportaXmlMultiCTE runs; an error note written meanwhile marks the import failed.
    bool FImportandoCTe = false;
    bool FErroImportacaoCTe = false;
    void AbreRomaneioMultiCTe();
    void EnviaNotaFiscal(bool fecharCarga, const QString& modo);
};

#pragma once
// TF_Dados_XML_Novo ("Dados XML"): the entry of the supplier-XML import, one instance per
// purchase-invoice browser (F_Dados_XML_Novo). ImportaXML prepares it for a company (the
// e-document manager's settings, each missing one named) and shows it; "&Importa" fetches
// the NF-e of the typed key from the manager (https verified; plain http only to this
// machine), or reads a CT-e file or finds one by key in a folder, reads the layout version,
// creates the import form of that version, refuses a key already entered, a document of
// another recipient (production only) and an unknown supplier, and shows the import form.
//
// `TF_Dados_XML_Novo` ("Dados XML", `F_Dados_XML_Novo`), the entry of the supplier-XML import:
// `ImportaXML` names the first missing manager setting, builds `ServerURL` (a host without
// scheme is https; plain http only to this machine), sends the group, CNPJ and `encode` headers
// with the login as Basic authentication; "&Importa" fetches the NF-e of the typed key
// (`/ManagerAPIWeb/nfe/xml`, every query value percent-encoded), tells an error reply from a
// document (`verificaErroRetorno`: a reply that is XML is never one), reads the layout version
// (`retornaVersao`), creates the 4.00 import form (an NF-e 3.10: the second) and refuses a key
// already entered, a document of another recipient (production only, the CNPJ compared by
// digits) and an unknown supplier, freeing the form it made. A CT-e file or folder of layout
// 3.00 or 4.00 opens the same import form (`inicializaDePara`; a folder's file goes to the
// backup folder once its invoice is written); an NF-e 2.00 ("2.0") and a CT-e 1.04 open the
// first form, every other layout the second; developer mode needs the installation's setting.
//
// `TF_Dados_XML_Novo` ("Dados XML", `F_Dados_XML_Novo`), the entry of the supplier-XML import:
// `ImportaXML` names the first missing manager setting, builds `ServerURL` (a host without
// scheme is https; plain http only to this machine), sends the group, CNPJ and `encode` headers
// with the login as Basic authentication; "&Importa" fetches the NF-e of the typed key
// (`/ManagerAPIWeb/nfe/xml`, every query value percent-encoded), tells an error reply from a
// document (`verificaErroRetorno`: a reply that is XML is never one), reads the layout version
// (`retornaVersao`), creates the 4.00 import form (an NF-e 3.10: the second) and refuses a key
// already entered, a document of another recipient (production only, the CNPJ compared by
// digits) and an unknown supplier, freeing the form it made. A CT-e file or folder of layout
// 3.00 or 4.00 opens the same import form (`inicializaDePara`; a folder's file goes to the
// backup folder once its invoice is written); an NF-e 2.00 ("2.0") and a CT-e 1.04 open the
// first form, every other layout the second; developer mode needs the installation's setting.
#include "framework/bases/C_Form.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Types.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class TRadioGroup;
class TEdit;
class TLabel;
class TSpeedButton;
class TOpenDialog;
class TMenuItem;
class TF_Importacao_DE_PARA;

// "1": the company's NF-e environment is production.
extern QString IdentificacaoAmbienteNFe;

class TF_Dados_XML_Novo : public TF_Single_Form {
    NF_CLASS(TF_Dados_XML_Novo, TF_Single_Form)
public:
    explicit TF_Dados_XML_Novo(TComponent* owner);
    ~TF_Dados_XML_Novo() override;

    Variant codEmpresa;
    // The recipient's CNPJ (or CPF) the first import form's binding writes here.
    QString FCNPJDestinatario;
    QString ServerURL;
    QString delimitador;
    bool vAtivaModoDesenvolvedor = false;
    bool FNotaEntradaNovo = false;
    QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup;
    QString R;  // the file the last folder scan imported
    QString grupo, cnpjEmpresa;

    TQuery Q_ParametrosEDoc{kDataBase};
    TQuery Q_ConsultaNota{kDataBase};
    TQuery Q_CNPJDestinatario{kDataBase};
    TIdHTTP IdHTTP1;
    TXMLDocument XMLDocument1;

    TRadioGroup* RGPTIPO = nullptr;
    TRadioGroup* RGTipoImportacao = nullptr;
    TLabel* lblComando = nullptr;
    TEdit* edt_ChaveAcesso = nullptr;
    TLabel* lblChaveAcesso = nullptr;
    TEdit* edtChaveAcesso = nullptr;
    TLabel* lblCaminhoBackup = nullptr;
    TEdit* edtCaminhoBackup = nullptr;
    TSpeedButton* b_arquivo = nullptr;
    TSpeedButton* btnImportacaoPasta = nullptr;
    TSpeedButton* btnCaminhoBackup = nullptr;
    TSpeedButton* B_Importa = nullptr;
    TMenuItem* Importar1 = nullptr;  // "Importa" of the context menu
    TOpenDialog* OpenDialog1 = nullptr;

    void ImportaXML(TObject* Sender, const Variant& CodigoEmpresa);
    void B_ImportaClick(TObject* Sender);
    QString retornaVersao(const QStringList& sfile, const QString& retorno);
    void inicializaDePara(const QStringList& sXML, const QString& sEspecie);
    void moverXML();
    void salvarRegistro(const QString& dir, const QString& campo);
    QString carregarRegistro(const QString& campo);
    static QString retiraCaracteres(const QString& retorno);
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void rdgTipoDocumentoClick(TObject* Sender);
    void RGTipoImportacaoClick(TObject* Sender);
    void b_arquivoClick(TObject* Sender);
    void btnImportacaoPastaClick(TObject* Sender);
    void btnCaminhoBackupClick(TObject* Sender);
    void edt_ChaveAcessoExit(TObject* Sender);
    void edtCaminhoBackupExit(TObject* Sender);
    // Fails the fetch when the manager's reply is an error reply.
    void verificaErroRetorno(const QString& texto);
    // The manager's address for a stored host and port: "https://" when the host names no
    // scheme; plain http refused unless it is this machine.
    static QString MontaServerURL(const QString& host, const QString& porta);

    // NF-e 2.00 and CT-e 1.04: the first import form, which reads this screen's values.
    void ImportaNoPrimeiroFormulario(const QString& texto, const QString& chave);

private:
    QString ObtemXmlNFe(const QString& chave);
    void ImportaNFe(const QString& texto, const QString& chave);
    // The NF-e, or the CT-e, in the import form of its layout (F).
    template <class F> void ImportaNFeNoFormulario(const QString& texto, const QString& chave);
    // What both roads check of the document a form has bound, before it is shown, in this
    // order: its key `chave` in none of the company's invoices, in production its recipient
    // `destinatario` the company, and its issuer a supplier, whose code the form takes. A refusal
    // tells its message, calls `descarta` and stops the import.
    void ConfereDocumentoImportado(TF_Importacao_DE_PARA& form, const QString& chave, const QString& destinatario,
                                   const std::function<void()>& descarta);
    template <class F> void inicializaDeParaNoFormulario(const QStringList& sXML, const QString& sEspecie);
    bool pastaSelecionada_ = false;
};

// The e-document server's settings every connection needs (host, port, group, user, password,
// delimiter), in that order: `falta` is told the warning of each one missing (all of them when
// the company has no row); true when none is.
bool ParametrosXmlCompletos(const TDataSet& parametros, const std::function<void(const QString&)>& falta);

extern TFormSlot<TF_Dados_XML_Novo> F_Dados_XML_Novo;

// An import form's DANFE preview (TF_Importacao_DE_PARA::AbreDanfe) through the e-document
// manager's client of `busca` (the first form's fetch screen), else of the purchase-invoice
// browser, else of F_Dados_XML_Novo when it knows its server; nothing without one.
void AbreDanfeImportacao(TF_Importacao_DE_PARA& form, TF_Dados_XML_Novo* busca = nullptr, bool silenciosa = false);

#pragma once
// TF_SEFAZ: the taxpayer registration query ("Consulta Cadastro"). Silent use: a screen
// creates it, calls ConsultaCNPJ (never raises), reads the result and XMLCadastro.XML.
// Replies are kept a day in NORVA.CACHE_CADASTRO. Interactive use: ConsultaNovoCNPJ shows
// the form; the user picks the UF, the registration's postal code is checked through
// TF_CEP and the user chooses between the two addresses.
#include "framework/bases/C_Form5.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_CEP;
class TspdNFe;
class TDataSet;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
    QString XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE, Endereco, Numero, Bairro,
        Cidade, CEP, UF, RegimeApuracao, CNAE;
};

class TF_SEFAZ : public TF_Single_Form5 {
    NF_CLASS(TF_SEFAZ, TF_Single_Form5)
public:
    explicit TF_SEFAZ(TComponent* owner = nullptr);
    ~TF_SEFAZ() override;

    // 0 registration enabled, 1 found but not enabled, -1 a reply without a usable
    // registration, 9 no reply at all (the query failed or the service was not reached).
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // Shows the form modally; 0/1 as above, 3 postal code unknown, 9 postal-code service
    // unreachable, -1 nothing usable (or the user gave up).
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;
    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }
    void ConsultaCadastroContribuinte(const QString& CNPJ, const QString& UF, TXMLCadastro& cadastro);
    // Prepares the NF-e component of a query from "nfeConfig.ini" and the company's
    // parameters (the row of the parameters query).
    void ConfiguraNFeConsulta(TspdNFe& nfe, TDataSet& parametros);

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    // Owned by the application, made and freed with this form; the slot forgets it when the
    // application frees it first (at the end of the program).
    TFormSlot<TF_CEP> _F_CEP;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    TLabel* LTipoDocumento;
    TEdit* edDocumento;
    TComboBox* cmbUF;
    TLabel* LProgresso;
    TcxButton* cxButton1;
    TPanel* Panel1;
    TLabel* L_nome;
    TRadioButton* R_endereco1;
    TRadioButton* R_endereco2;
    TLabel* L_cep;
    TButton* b_confirmar;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void cxButton1Click(TObject* Sender);
    void b_confirmarClick(TObject* Sender);
    void cmbUFKeyPress(TObject* Sender, QChar& Key);

private:
    void ValidaCepCadastro();
    void Progresso(const QString& texto);
    void LeBlocoCadastro(const QString& bloco, TXMLCadastro& c);
    void MostraCadastro();
};

extern TFormSlot<TF_SEFAZ> F_SEFAZ;

#pragma once
// TF_SEFAZ: the taxpayer registration query ("Consulta Cadastro"). Silent use: a screen
// creates it, calls ConsultaCNPJ (never raises), reads the result and XMLCadastro.XML.
// Replies are kept a day in NORVA.CACHE_CADASTRO. The interactive use (the postal-code
// choice) is not part of this screen yet.
#include "framework/bases/C_Form5.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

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

    // 0 registration enabled, 1 found but not enabled, -1 nothing usable.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;
    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }
    void ConsultaCadastroContribuinte(const QString& CNPJ, const QString& UF, TXMLCadastro& cadastro);

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    TXMLCadastro XMLCadastro;

    TLabel* LTipoDocumento;
    TEdit* edDocumento;
    TComboBox* cmbUF;
    TLabel* LProgresso;
    TButton* cxButton1;
    TPanel* Panel1;
    TLabel* L_nome;
    TRadioButton* R_endereco1;
    TRadioButton* R_endereco2;
    TLabel* L_cep;
    TButton* b_confirmar;

private:
    void Progresso(const QString& texto);
    void LeBlocoCadastro(const QString& bloco, TXMLCadastro& c);
    void MostraCadastro();
};

extern TFormSlot<TF_SEFAZ> F_SEFAZ;

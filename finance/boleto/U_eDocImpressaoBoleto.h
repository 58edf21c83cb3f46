#pragma once
// TF_eDocImpressaoBoleto: the boleto generation screen. The billing screen creates it
// into F_eDocImpressaoBoleto without showing it, sets Faturamento to 1 (the boletos it
// generates are then not printed) and Empresa to the company, and calls
// GerenciarGeracaoBoleto for the invoices it put under key 7 of NORVA.CLAUSULA_IN.
//
// Generating a boleto stores on the receivable title (NORVA_FIN.TITULO_RECEBER) the
// three values that the later steps read: NUMERO_TITULO_BANCO (the nosso número, also
// read by the laser printing), CODIGO_BARRAS (the 44 digits) and LINHA_DIGITAVEL (the
// digitable line the DANFE shows, copied to the e-document by the database).
#include "finance/boleto/gbCobranca.h"
#include "framework/bases/C_Form.h"
#include "platform/core/Variant.h"

class TQuery;

enum TOperacaoBoleto { opVisualizar, opImprimir, opEnviarEmail };

class TF_eDocImpressaoBoleto : public TF_Single_Form {
    NF_CLASS(TF_eDocImpressaoBoleto, TF_Single_Form)
public:
    explicit TF_eDocImpressaoBoleto(TComponent* owner = nullptr);
    explicit TF_eDocImpressaoBoleto(TApplication* app);
    ~TF_eDocImpressaoBoleto() override;

    // 1: called from billing; the generated boletos are not printed.
    int Faturamento = 0;
    // The company the boletos are generated for.
    Variant Empresa;

    // Generates, dated today, the boletos of the open receivable titles (collection
    // species of type "CO") of the invoices whose NF-e ids are under key 7 of
    // NORVA.CLAUSULA_IN: nosso número (through the database's numbering, after the
    // account's range was checked), bar code and digitable line, stored on each title
    // inside the caller's transaction. Refusals (a title without bank or account, an
    // exhausted range, a title not approved unless SomenteLinhaDigitavel) show their
    // message and abort. Enviar false sends nothing.
    void GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);

    // The boleto title as the generation fills it from a title row and its account.
    static TgbTitulo TituloDoBoleto(const TQuery& titulo, const TQuery& cc, const QString& nossoNumero, TDateTime hoje);
    // A title whose boleto was generated, filled again from the database (its stored
    // nosso número); raises when it has none.
    static TgbTitulo TituloGerado(double SequencialTituloReceber);

    // The operation letter and origin of the last generation: "I" for opVisualizar,
    // "N" otherwise; origin "A".
    QString OperacaoGeracao, OrigemGeracao;

private:
    void Monta();
};

extern TFormSlot<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

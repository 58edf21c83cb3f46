#pragma once
// The laser boletos of the billing screen's range: one title of the laser statement
// filled into the boleto component. The filling is a function of the row and of what
// the screen looked up for it, so its rules can be read and tested as one table.
#include "platform/core/DateTime.h"
#include <QtCore/QString>

class TDataSet;
class TgbTitulo;

// What the screen looked up for the title before filling it.
struct TContextoBoletoLaser {
    // The local company of the title (Q_DadosCedente).
    QString cedente, cgc, endereco, cep, bairro, cidade, uf;
    // The default and correspondent accounts' agency (Q_AgenciaBoleto).
    QString agencia, digitoAgencia, agenciaCorrespondente, digitoAgenciaCorrespondente;
    QString contaCorrespondente, digitoContaCorrespondente;
    // The bank's or the account's remark, its placeholders replaced; empty: none.
    QString observacao;
    QString nossoNumero;
    QString metodoFaturamento;   // the configuration's Calculo_Faturamento
    QString calculoMora;         // the configuration's calculo_mora
    double descontoAbatimentoBoleto = 0; // the company's DESCONTO_ABATIMENTO_BOLETO
    int observacaoValorAbatimento = 0;   // 1: the remark carries the abatement already
    int imprimeComprovanteEntrega = -1;  // the company's setting; -1: no parameter row
    TDateTime agora;
};

// Fills the boleto of the current row; fields a step does not set keep what they had.
void PreencheBoletoLaser(TgbTitulo& b, const TDataSet& t, const TContextoBoletoLaser& c);

// The remark's placeholders for one title; abatimento tells whether "<valor abatimento>"
// was present.
struct TMarcadoresBoleto {
    QString notaSaida, pedido, cliente, agente;
    double descontoAbatimento = 0, valorMulta = 0;
};
QString SubstituiMarcadoresBoleto(QString texto, const TMarcadoresBoleto& m, bool& abatimento);

class TF_Faturamento;
class TF_Faturamento_Impressao_Parametros;
// The laser statements and the look-ups of the filling, on the screen's queries.
void MontaConsultasBoletoLaser(TF_Faturamento& tela);
// The laser boletos of the invoices under key 1 for the dialog's bank and base date.
void ImprimeBoletosLaser(TF_Faturamento& tela, TF_Faturamento_Impressao_Parametros& p);

#pragma once
// The boleto editions on the banks' pre-printed continuous forms: one boleto per title
// of the caller's dataset, on the caller's dot-matrix page, called through the export
// that NORVA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO names for the titles' bank.
//
// Each title gets its bank number (from the first row's numero_primeiro_boleto, one up
// per title) and SITUACAO 'I', committed title by title as its boleto is composed
// (inside a caller's transaction, left to the caller): a refused set-up or a failure
// later in the run keeps the numbers already given.
#include "platform/print/PrintJob.h"
#include "shell/editions/EditionRegistry.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

EditionFunction<EditionKind::TitlesPrinter> ImpressaoBoletoDremoca;
EditionFunction<EditionKind::TitlesPrinter> ImprimeBoletosNotaSaidaBancoDoBrasil;
EditionFunction<EditionKind::TitlesPrinter> ImprimeBoletosNotaSaidaBradesco;
EditionFunction<EditionKind::TitlesPrinter> ImprimeBoletosNotaSaidaCredinosp;
EditionFunction<EditionKind::TitlesPrinter> ImprimeBoletosNotaSaidaReal;

// ---- the run shared by the boleto editions ----------------------------------------------
struct TPaginaBoleto {
    bool define = true;       // false: the caller's page as it is (Dremoca)
    int linhas = 24;
    int colunas = 82;
    bool oitoLinhasPorPolegada = false;
};

struct TEdicaoBoleto {
    TPaginaBoleto pagina;
    // The cells of the current title; numeroBanco is the boleto's number at the bank.
    std::function<void(TRDprint&, const TDataSet&, double numeroBanco)> imprime;
};

void ImprimeBoletosTitulos(TDataSet* titulos, TRDprint* rd, const TEdicaoBoleto& edicao);

// Cell helpers of the boleto forms.
// The text placed so that its last character is at column c.
void ImpAteColuna(TRDprint& rd, int linha, int c, const QString& texto);
QString NumeroBoleto(double numero);       // thousands grouped, no decimals: "12.345"
QString ValorBoleto(double valor);         // "1.234,50"
QString MoedaBoleto(double valor);         // the locale's currency format
// The invoice list of a title's remarks ("Nota Fiscal: 123/124"); empty when the
// configuration's CODIGO_COOPERATIVA is not above 0 or the title has no remark rows.
QString ListaNotasBoleto(double sequencialTituloReceber);
// The list on its two lines (characters 1-55, then at most 111 more) in comp20.
void ImprimeListaNotasBoleto(TRDprint& rd, int linha, double sequencialTituloReceber);
const QStringList& SqlListaNotasBoleto();
// The payer's three lines from linha on at coluna: "RAZAO_SOCIAL - CNPJ_CLIENTE",
// "ENDERECO - BAIRRO", "CEP - CIDADE - UF" (an empty style set prints in the page's own).
void ImprimeSacadoBoleto(TRDprint& rd, const TDataSet& t, int linha, int coluna, TFonte fonte);

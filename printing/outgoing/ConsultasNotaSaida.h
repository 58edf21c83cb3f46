#pragma once
// The members of the billed-invoice screen that the outgoing-invoice editions read, run
// or change, gathered once per run. A print query the screen does not carry (yet) is
// made by the editions with the same name, parameters and columns, owned by the screen
// and found by name on the next run; a member the screen carries always wins.
#include "billing/invoiced/U_Nota_Faturada.h"
#include <span>

struct TMembrosNotaSaida {
    TF_Nota_Faturada& tela;
    TRDprint& RDprint;
    TPrintDialog& PrintDialog1;
    TQuery& Q_Nota_Fiscal;
    TQuery& Q_Imprime_Nota;
    TQuery& Q_Item_Nota;
    TQuery& Q_Item_Nota_Frig;
    TQuery& Q_Item_Nota_MetodoC;
    TQuery& Q_Fatura;
    TQuery& Q_Atualiza_Titulo;
    TQuery& Q_Atualiza_NotaC;
    TQuery& Q_Atualiza_Nota;
    TQuery& Q_Observacao;
    TQuery& Q_Observacao_MetodoC;
    TQuery& Q_ObservacaoMarchant;
    TQuery& Q_VerificaMarchant;
    TQuery& Q_VerificaDistribuicao;
    TQuery& Q_Parametros;
    TQuery& Q_Frete;
    TQuery& Q_Resumo;
    TQuery& Q_VerificaPauta;
    TQuery& Q_PesoNota;
    TQuery& Q_PesquisaEmpresa;
    // The Rudelva body: product rows, then discount rows, then the ICMS groups' remarks.
    TQuery& Q_Item_Nota_Rudelva;
    // The item query's text as the screen designed it, kept before any edition replaced it.
    QString sqlItemNotaDesenho;
};

TMembrosNotaSaida MembrosNotaSaida(TF_Nota_Faturada& tela);

// The print query's text the editions start from: the screen's sql_impressao, or, while
// the screen carries no print statement, the editions' own with the same columns.
QString SqlImpressaoNotaSaida(const TF_Nota_Faturada& tela);

// A statement given line by line, as its text (the lines joined by line feeds).
QString LinhasSql(std::span<const char* const> linhas);

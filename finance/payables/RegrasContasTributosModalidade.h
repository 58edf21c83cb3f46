#pragma once
// Utility and tax documents paid with their collection bar code (FEBRABAN layout: 44
// digits, typed as four blocks of 12) on the "Contas e Tributos com Código de Barras"
// pages of five paying banks: reading a code, checking a typed block, and the controls of
// each bank's page as data. Nothing here touches a screen or the database.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// Reading a code and its due date are LeCodBarFEBRABAN and TemVencimentoCodBarra of the
// payable-title rules (RegrasTituloPagar.h).
// A typed block left: why it is refused.
enum class TRecusaBlocoModalidade { Nenhuma, Tamanho, Bloco1, Digito };
TRecusaBlocoModalidade ConfereBlocoLinhaModalidade(const QString& bloco, const QString& bloco1);
QString MensagemRecusaBlocoModalidade(TRecusaBlocoModalidade recusa);
// The 44-digit code of four complete blocks (48 characters in all); empty otherwise.
QString CodigoBarraDosBlocosModalidade(const QStringList& blocos);

// The controls of one bank's page.
struct TContasTributosModalidade {
    int banco;
    const char* layout;
    const char* codigoBarra;
    const char* blocos[4];
    const char* vencimento;
    const char* valor;
    const char* limpaCodigo;
    const char* limpaLinha;
    bool focoSempreNoBloco;  // every refusal keeps the focus on the block left
    bool valorDocumento;     // VALOR_DOCUMENTO takes the value too
};
const std::vector<TContasTributosModalidade>& ContasTributosModalidade();
const TContasTributosModalidade* ContasTributosDoBancoModalidade(int banco);

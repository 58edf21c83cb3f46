#pragma once
// The homologation check of an account's boleto parameters: while the account and
// species are in homologation each boleto records a scrambled snapshot of 58 parameters;
// once homologated, each boleto compares its parameters with that snapshot and writes one
// row of NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO per value that changed.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDataSet;
class TF_eDocImpressaoBoleto;

struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    Variant Homologado;
    QString Chave_boleto, Data_chave_boleto, Usuario_chave_boleto, Versao_chave_boleto;
    double Sequencial_conta_corrente = 0, Id_especie_cobranca = 0, Sequencial_titulo_receber = 0;
};

// The labels of the 58 values, in key order.
const QStringList& RotulosChaveHomologacao();

// The whole check for the screen's current boleto row.
void ValidaChaveHomologacao(TF_eDocImpressaoBoleto& tela);
bool ExisteDivergenciaHomologacao();
QString MontaChaveHomologacao(const TDataSet& boleto, const TDataSet& parametrosFinanceiro, const TDataSet& parametros,
                              const QString& observacao, const QString& postoAgencia, const QString& dadosAgencia);
void CarregaHomologacao(THomologacaoBoleto& h, double conta, double especie);
void ComparaChaveHomologacao(const QString& chave);
void ComparaCamposHomologacao(const QStringList& gravados, const QStringList& atuais);
void GravaChaveHomologacao(const QString& chaveCifrada);
void GravaDivergenciaHomologacao(const QString& rotulo, const QString& antigo, const QString& novo);
void LimpaHomologacao();
// Deletes the divergences this session's user recorded (each user's check starts from its
// own empty list, and never removes another session's rows).
void LimpaDivergenciasHomologacao();
// The current homologation (between checks it is empty).
THomologacaoBoleto& HomologacaoAtual();

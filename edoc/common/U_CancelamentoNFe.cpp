// The database's cancellation of an NF-e, shared by the e-document screens.
#include "edoc/common/U_CancelamentoNFe.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/U_Erro.h"

QString JustificativaCancelamentoNFe(const QString& informada, const Variant& guardada)
{
    if (!informada.trimmed().isEmpty()) return informada;
    if (!guardada.IsNullOrEmpty()) return guardada.ToString();
    return QStringLiteral("Erro na Digitação da Nota Fiscal");
}

Variant ValorCancelamentoPorDocumento(bool porLinha, int doDialogo, const Variant& daLinha)
{
    const double linha = daLinha.IsNullOrEmpty() ? 0 : daLinha.ToDouble();
    if (doDialogo < 1 && linha < 1) return Variant(Null);
    return porLinha ? Variant(int(linha)) : Variant(doDialogo);
}

void ExecutaCancelamentoNFeBanco(double id_nota_fiscal, const TDateTime& dataCancelamento, const QString& justificativa,
                                 const TDadosCancelamento& dados, const Variant& recepcaoDaLinha, const Variant& destinoDaLinha)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.Name(QStringLiteral("Q_CancelarNFeBanco"));
    q.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_USUARIO(USER);"));
    q.SQL.Add(QStringLiteral("  NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota, :justificativa, :data_cancelamento,"));
    q.SQL.Add(QStringLiteral("    :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino);"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota_fiscal);
    q.ParamByName(QStringLiteral("reimprime_nota")).AsInteger(dados.reimprime);
    q.ParamByName(QStringLiteral("justificativa")).AsString(justificativa);
    q.ParamByName(QStringLiteral("data_cancelamento")).AsDateTime(dataCancelamento);
    q.ParamByName(QStringLiteral("motivo_cancelamento")).AsString(dados.motivo);
    const bool porLinha = dados.variosDocumentosComLeitor;
    const Variant recepcao = ValorCancelamentoPorDocumento(porLinha, dados.id_recepcao_produto, recepcaoDaLinha);
    const Variant destino = ValorCancelamentoPorDocumento(porLinha, dados.sequencial_pedido_destino, destinoDaLinha);
    for (const auto& [nome, valor] : {std::pair{QStringLiteral("id_recepcao_fisica"), recepcao},
                                      std::pair{QStringLiteral("sequencia_pedido_destino"), destino}}) {
        TParam& p = q.ParamByName(nome);
        if (valor.IsNull()) {
            p.DataType(ftString);  // a text parameter cleared, as the package expects
            p.Clear();
        } else {
            p.AsInteger(valor.ToInt());
        }
    }
    try {
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(TraduzMensagemErro(ExceptionText(e)));
    }
}

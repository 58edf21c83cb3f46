/*
 * Declares the SQL texts as pointers to constant C strings, with the definitions kept out of the
 * header so that including it adds no storage. The pointers themselves are const as well, so no
 * unit can redirect a statement at run time. The load-list operations turn a text into a QString
 * with fromUtf8 and hand it to Executa along with its named parameters.
 */
#pragma once
// The statements of the trip-monitoring screen (U_IntegracaoMonitoramentoViagens).
namespace MonitoramentoViagensSQL {
extern const char* const kParametros;
extern const char* const kParametrosIntegracao;
extern const char* const kValidaToken;
extern const char* const kRomaneio;
extern const char* const kValidaStatusRomaneio;
extern const char* const kValidaRotaIdRomaneio;
extern const char* const kValidaRotaMonitoramentoPOI;
extern const char* const kAtualizaToken;
extern const char* const kInsereLog;
extern const char* const kPonteiroRecurso;
extern const char* const kStatusMonitoramento;
extern const char* const kViagemTrafegus;
// Takes id_integracao_trafegus and codigo_equipamento; GravaIdVeiculoTrafegus supplies both.
extern const char* const kVeiculoTrafegusId;
// Serves drivers and assistants alike, told apart only by the id_entidade passed.
extern const char* const kMotoristaTrafegusId;
extern const char* const kBuscaAjudanteRomaneio;
extern const char* const kInserirViagemTrafegus;
extern const char* const kVeiculoTrafegus;
extern const char* const kMotoristaTrafegus;
extern const char* const kOrigemEmpresaTrafegus;
extern const char* const kLocalEntregaTrafegus;
extern const char* const kClienteUltimaEntregaTrafegus;
extern const char* const kConhecimentosTrafegus;
extern const char* const kNFeConhecimentosTrafegus;
extern const char* const kConhecimentoUltimaEntregaTrafegus;
extern const char* const kRomaneioApisul;
extern const char* const kTipoOPeracaoApisul;
extern const char* const kVeiculoApisul;
extern const char* const kMotoristaApisul;
extern const char* const kLocalEntregaApisul;
extern const char* const kCargaApisul;
extern const char* const kFusoHorario;
extern const char* const kGravaSMPRomaneio;
extern const char* const kCancelaSMPRomaneio;
}  // namespace MonitoramentoViagensSQL

/*
 * Checks whether the settings behind a boleto still match those recorded for its account and
 * charge species. ValidaChaveHomologacao drives it: it loads the homologation row into one shared
 * state, builds a key from the current settings, then either records that key, while the pair is
 * still in homologation, or compares it with the recorded one and stores each difference in a
 * table. The writing and comparing functions read that shared state, so they work only between
 * CarregaHomologacao and the reset that ends the validation.
 */
#include "finance/boleto/U_HomologacaoBoleto.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// One state for the whole program, so two validations must not overlap. HomologacaoAtual hands out
// this very object, not a copy, and its contents last only until the next LimpaHomologacao.
THomologacaoBoleto gHomologacaoAtual;

// A closed or empty dataset and a missing column all give an empty text, so the value still takes
// its place in the key and later positions do not shift.
QString TextoCampoHomologacao(const TDataSet& d, const char* coluna)
{
    if (!d.Active() || d.IsEmpty()) return QString();
    const TField* f = d.FindField(QString::fromLatin1(coluna));
    return f ? f->AsString() : QString();
}

void AvisoHomologacao(const QString& texto, const QString& titulo)
{
    MessageBox(texto, titulo, MB_OK | MB_ICONWARNING);
}

} // namespace

THomologacaoBoleto& HomologacaoAtual() { return gHomologacaoAtual; }

// The label at index i names the value at position i of the key built by MontaChaveHomologacao. A
// value added, removed or moved there needs the same change here, or a divergence is stored under
// the wrong name.
const QStringList& RotulosChaveHomologacao()
{
    static const QStringList rotulos{
        QStringLiteral("Número Documento"), QStringLiteral("Impressão Vencimento"), QStringLiteral("Complemento Cedente"),
        QStringLiteral("Valor Mínimo Boleto"), QStringLiteral("Não Imprimir/Enviar Boleto no Faturamento"), QStringLiteral("Taxa Adicional"),
        QStringLiteral("Mora Diária"), QStringLiteral("Local Pagamento"), QStringLiteral("Carteira"), QStringLiteral("Carteira Boleto"),
        QStringLiteral("Espécie Boleto"), QStringLiteral("Nome Cedente"), QStringLiteral("Imprime Endereço Cedente"),
        QStringLiteral("Endereço Cedente"), QStringLiteral("Imprime Sacador Avalista"), QStringLiteral("Uso Banco"),
        QStringLiteral("Imprime Dígito Verificador"), QStringLiteral("Seguir Regra Padrão para o Nosso Número"), QStringLiteral("Aceite"),
        QStringLiteral("Código Cedente Formatado"), QStringLiteral("Código Cedente"), QStringLiteral("Dígito Cedente"),
        QStringLiteral("Código Empresa Banco"), QStringLiteral("Identificação Empresa"), QStringLiteral("Sequencial Conta Corrente Default"),
        QStringLiteral("Conta Corrente Default"), QStringLiteral("Dígito Conta Corrente Default"), QStringLiteral("Tipo Conta"),
        QStringLiteral("Multa"), QStringLiteral("Tipo Identificador Boleto"), QStringLiteral("Cobrança Registrada"), QStringLiteral("Tipo Cobrança"),
        QStringLiteral("CIP"), QStringLiteral("Responsabilidade Boleto"), QStringLiteral("Dias Protesto"), QStringLiteral("Convênio Pagamento"),
        QStringLiteral("Imprime Linha Digitável no Recibo do Pagador"), QStringLiteral("Operação DAYCOVAL"), QStringLiteral("Código Cedente DAYCOVAL"),
        QStringLiteral("Dígito Cedente DAYCOVAL"), QStringLiteral("Nome Beneficiário"), QStringLiteral("Imprime Comprovante Entrega"),
        QStringLiteral("Observação"), QStringLiteral("Posto Agência"), QStringLiteral("Conta Correspondente"), QStringLiteral("Banco Correspondente"),
        QStringLiteral("Agencia Default"), QStringLiteral("Dígito Agência Default"), QStringLiteral("Agência Correspondente"),
        QStringLiteral("Dígito Agência Correspondente"), QStringLiteral("Conta Correspondente"), QStringLiteral("Dígito Conta Correspondente"),
        QStringLiteral("Desconto Abatimento Boleto"), QStringLiteral("Início Faixa"), QStringLiteral("Fim Faixa"),
        QStringLiteral("Prefixo/Código Convenio"), QStringLiteral("Quantidade para Aviso"), QStringLiteral("Exibir Aviso de Término da Faixa")};
    return rotulos;
}

QString MontaChaveHomologacao(const TDataSet& b, const TDataSet& pf, const TDataSet& p, const QString& observacao,
                              const QString& postoAgencia, const QString& dadosAgencia)
{
    // The order of values is part of the stored format: keys recorded earlier are split and
    // compared by position, so reordering would report differences where no setting changed.
    QStringList v;
    for (const char* c : {"NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "VALOR_MINIMO_BOLETO",
                          "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "LOCAL_PAGAMENTO", "CARTEIRA",
                          "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "ENDERECO_CEDENTE",
                          "IMPRIME_SACADOR_AVALISTA", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO",
                          "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO",
                          "IDENTIFICACAO_EMPRESA_COBRANCA", "SEQ_CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT",
                          "DIGITO_CONTA_CORRENTE_DEFAULT", "TIPO_CONTA", "MULTA", "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA",
                          "TIPO_COBRANCA_CARTEIRA", "CIP", "BOLETO_RESPONSABILIDADE", "DIAS_PROTESTO", "CODIGO_CONVENIO_PAGAMENTO",
                          "LINHA_DIGITAVEL_RECIB_PAGADOR", "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL",
                          "NOME_BENEFICIARIO"})
        v << TextoCampoHomologacao(b, c);
    // `dadosAgencia` is a single item here but brings six values already joined by "|". The 53
    // items thus make 58 positions, one for each label; an empty text in its place would leave
    // only 53.
    v << TextoCampoHomologacao(pf, "IMPRIME_COMPROVANTE_ENTREGA") << observacao << postoAgencia
      << TextoCampoHomologacao(b, "SEQ_CONTA_CORRESPONDENTE") << TextoCampoHomologacao(b, "BANCO_CORRESPONDENTE") << dadosAgencia
      << TextoCampoHomologacao(p, "DESCONTO_ABATIMENTO_BOLETO");
    for (const char* c : {"NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM"})
        v << TextoCampoHomologacao(b, c);
    return v.join(QLatin1Char('|'));
}

// Assigning a fresh object also drops the account, species and title that the insert and update
// statements take as parameters.
void LimpaHomologacao() { gHomologacaoAtual = THomologacaoBoleto(); }

// Deletes the whole table, not just the rows of one account, so what ExisteDivergenciaHomologacao
// finds afterwards comes from later comparisons.
void LimpaDivergenciasHomologacao()
{
    auto q = Prepara(QStringLiteral("DELETE FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"));
    q->ExecSQL();
}

bool ExisteDivergenciaHomologacao()
{
    auto q = Prepara(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"));
    q->Open();
    return q->FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

// The reset goes to the shared state, not to `h`: an object other than the shared one would keep
// its old contents when no row is found. ValidaChaveHomologacao passes the shared one and then
// reads an id of 0 as "no row".
void CarregaHomologacao(THomologacaoBoleto& h, double conta, double especie)
{
    LimpaHomologacao();
    auto q = Prepara(QStringLiteral("SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, DATA_CHAVE_BOLETO, USUARIO_CHAVE_BOLETO,\n"
                                    "       VERSAO_CHAVE_BOLETO\n"
                                    "  FROM NORVA_FIN.HOMOLOGACAO_BOLETO\n"
                                    " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
                                    "   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(conta);
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(especie);
    q->Open();
    if (q->IsEmpty()) return;
    // A null id becomes -1 for the same reason as a zero one below: 0 is kept to mean that no row
    // was found.
    h.Id_homologacao_boleto = q->FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).IsNull() ? -1 : q->FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).AsFloat();
    // A row without its own key is still a homologation row of this pair.
    if (h.Id_homologacao_boleto == 0) h.Id_homologacao_boleto = -1;
    // Null becomes an empty text, which later counts as "no status yet" and makes
    // GravaChaveHomologacao write HOMOLOGADO = 0.
    h.Homologado = q->FieldByName(QStringLiteral("HOMOLOGADO")).IsNull() ? Variant(QString()) : Variant(q->FieldByName(QStringLiteral("HOMOLOGADO")).AsString());
    h.Chave_boleto = q->FieldByName(QStringLiteral("CHAVE_BOLETO")).AsString();
    h.Data_chave_boleto = q->FieldByName(QStringLiteral("DATA_CHAVE_BOLETO")).AsString();
    h.Usuario_chave_boleto = q->FieldByName(QStringLiteral("USUARIO_CHAVE_BOLETO")).AsString();
    h.Versao_chave_boleto = q->FieldByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).AsString();
    // Kept for the statements that follow, which address the row by account and species, not by
    // its id.
    h.Sequencial_conta_corrente = conta;
    h.Id_especie_cobranca = especie;
}

// Account, species and title come from the shared state, so the title must already be set there.
// Each call inserts one row, so a title with three changed settings leaves three.
void GravaDivergenciaHomologacao(const QString& rotulo, const QString& antigo, const QString& novo)
{
    auto q = Prepara(QStringLiteral("INSERT INTO NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO\n"
                                    "  (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO,\n"
                                    "   VALOR_ANTIGO, VALOR_NOVO)\n"
                                    "VALUES (:SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :CAMPO_ALTERADO,\n"
                                    "   :VALOR_ANTIGO, :VALOR_NOVO)"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(gHomologacaoAtual.Sequencial_conta_corrente);
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(gHomologacaoAtual.Id_especie_cobranca);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(gHomologacaoAtual.Sequencial_titulo_receber);
    q->ParamByName(QStringLiteral("CAMPO_ALTERADO")).AsString(rotulo);
    q->ParamByName(QStringLiteral("VALOR_ANTIGO")).AsString(antigo);
    q->ParamByName(QStringLiteral("VALOR_NOVO")).AsString(novo);
    q->ExecSQL();
}

void ComparaCamposHomologacao(const QStringList& gravados, const QStringList& atuais)
{
    // Keys of the same count are compared at the 58 labelled positions; equal keys too short
    // to hold them cannot be compared so and count as a count divergence.
    const QStringList& rotulos = RotulosChaveHomologacao();
    // With 58 values on both sides each position is compared and can give its own row. With 58
    // against 57 the positions no longer line up, so a single count divergence is stored instead.
    if (gravados.size() == atuais.size() && atuais.size() >= rotulos.size()) {
        for (int i = 0; i < rotulos.size(); ++i)
            if (gravados[i] != atuais[i]) GravaDivergenciaHomologacao(rotulos[i], gravados[i], atuais[i]);
        return;
    }
    // The stored numbers count separators, not values: a key of 58 values is reported as 57, and
    // an empty recorded key as -1.
    GravaDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                QString::number(gravados.size() - 1), QString::number(atuais.size() - 1));
    AvisoHomologacao(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"), QStringLiteral(".:: Erro ::."));
}

void ComparaChaveHomologacao(const QString& chave)
{
    // The recorded key is stored ciphered and is turned back to plain text here, since the
    // comparison needs the separate values. A row that never had a key skips the call.
    const QString gravada = gHomologacaoAtual.Chave_boleto.isEmpty()
                                ? QString()
                                : CifraTexto(QStringLiteral("D"), gHomologacaoAtual.Chave_boleto, QString());
    // An empty recorded key has no value at all (not one empty value).
    const QStringList gravados = gravada.isEmpty() ? QStringList() : SeparaTexto(gravada, QStringLiteral("|"));
    const QStringList atuais = SeparaTexto(chave, QStringLiteral("|"));
    // Only version 1 has a known order of values; a key of another version is left uncompared and
    // produces no divergence.
    if (gHomologacaoAtual.Versao_chave_boleto == QLatin1String("1")) ComparaCamposHomologacao(gravados, atuais);
}

// Overwrites the key of the current account and species, then adds a history row for the title
// that caused it. Both carry the same server time, read once at the start, so they can be matched.
void GravaChaveHomologacao(const QString& chaveCifrada)
{
    const TDateTime agora = DataServidor();
    bool ok = false;
    // A version that is no whole number is stored as 1.
    const int versao = gHomologacaoAtual.Versao_chave_boleto.toInt(&ok);
    // The status is set to 0 only when there was none; an existing status is not touched by the
    // update.
    const bool semSituacao = gHomologacaoAtual.Homologado.ToString().isEmpty();
    auto q = Prepara(QStringLiteral("UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO\n"
                                    "   SET CHAVE_BOLETO = :CHAVE_BOLETO, DATA_CHAVE_BOLETO = :DATA_CHAVE_BOLETO,\n"
                                    "       USUARIO_CHAVE_BOLETO = USER, VERSAO_CHAVE_BOLETO = :VERSAO_CHAVE_BOLETO\n")
                     + (semSituacao ? QStringLiteral("     , HOMOLOGADO = 0\n") : QStringLiteral("\n"))
                     + QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
                                      "   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    q->ParamByName(QStringLiteral("CHAVE_BOLETO")).AsString(chaveCifrada);
    q->ParamByName(QStringLiteral("DATA_CHAVE_BOLETO")).AsDateTime(agora);
    q->ParamByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).AsInteger(ok ? versao : 1);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(gHomologacaoAtual.Sequencial_conta_corrente);
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(gHomologacaoAtual.Id_especie_cobranca);
    q->ExecSQL();
    auto h = Prepara(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_HOMOLOGACAO\n"
                                    "  (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER,\n"
                                    "   TIPO, USUARIO, DATA)\n"
                                    "VALUES (NORVA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA,\n"
                                    "   :SEQUENCIAL_TITULO_RECEBER, 'B', USER, :DATA)"));
    h->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(gHomologacaoAtual.Sequencial_conta_corrente);
    h->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(gHomologacaoAtual.Id_especie_cobranca);
    h->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(gHomologacaoAtual.Sequencial_titulo_receber);
    h->ParamByName(QStringLiteral("DATA")).AsDateTime(agora);
    h->ExecSQL();
}

// Validates the current record of the screen's boleto query. The observation and agency texts come
// from fields of the screen, so they must be filled for this same title before the call; stale
// texts would show up as divergences.
void ValidaChaveHomologacao(TF_eDocImpressaoBoleto& tela)
{
    TQuery& b = tela.Q_Impressao_Boleto_Laser;
    // Without a title there is nothing to validate. This returns before the divergence table is
    // cleared, so its rows stay as they were.
    if (!b.Active() || b.IsEmpty()) {
        LimpaHomologacao();
        return;
    }
    try {
        LimpaDivergenciasHomologacao();
        LimpaHomologacao();
        // The correspondent account, when there is one, is the one homologated; the default
        // account is used only when that column is null.
        const double conta = b.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).IsNull()
                                 ? b.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat()
                                 : b.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat();
        CarregaHomologacao(gHomologacaoAtual, conta, b.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat());
        // An account and species pair without a homologation row is not controlled: no key, no
        // divergence and no warning.
        if (gHomologacaoAtual.Id_homologacao_boleto == 0) {
            LimpaHomologacao();
            return;
        }
        // Set after the load, because CarregaHomologacao begins by resetting the state and would
        // wipe it.
        gHomologacaoAtual.Sequencial_titulo_receber = b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // A row that has no version yet, or version 0, is treated as version 1, so its first key
        // is built and stored in that format.
        if (gHomologacaoAtual.Versao_chave_boleto.trimmed().isEmpty() || gHomologacaoAtual.Versao_chave_boleto.trimmed() == QLatin1String("0"))
            gHomologacaoAtual.Versao_chave_boleto = QStringLiteral("1");
        // Any other version yields an empty key: it is recorded as empty while in homologation and
        // skipped by ComparaChaveHomologacao afterwards.
        const QString chave = gHomologacaoAtual.Versao_chave_boleto == QLatin1String("1")
                                  ? MontaChaveHomologacao(b, tela.Q_ParametrosFinanceiro, tela.Q_Parametros, tela.V_ObservacaoBoleto,
                                                          tela.V_PostoAgencia, tela.V_DadosAgenciaBoleto)
                                  : QString();
        const QString homologado = gHomologacaoAtual.Homologado.ToString().trimmed();
        // While the status is empty or 0, each validated title replaces the recorded key and warns
        // the user, so the last one validated becomes the reference. With any other status the key
        // is only compared, never rewritten.
        if (homologado.isEmpty() || homologado == QLatin1String("0")) {
            GravaChaveHomologacao(chave.isEmpty() ? QString() : CifraTexto(QStringLiteral("E"), chave, QString()));
            AvisoHomologacao(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."));
        } else {
            ComparaChaveHomologacao(chave);
        }
        // Ends the validity of the shared state, so the next title cannot inherit this account or
        // key.
        LimpaHomologacao();
    } catch (...) {
        // A failure clears the state as well before passing the error on, so the caller still
        // learns of it and no half-loaded row is left behind.
        LimpaHomologacao();
        throw;
    }
}

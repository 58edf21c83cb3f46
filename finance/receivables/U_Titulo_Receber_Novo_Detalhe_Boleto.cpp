/*
 * Issues the boleto of one receivable title for viewing, printing or mailing. Print and view share
 * one path: check the inputs, store the choices, check the base date, then go by the title's
 * remittance type either to the registration service or to the boleto worker this form owns. The
 * queries read the title number, amount option and base date from the form as they open, so
 * setSequencialTitulo has to come first and a changed choice counts only after a reopen.
 * NovoBoletoGerado remembers that the worker has produced the boleto, so later clicks reuse it.
 */
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {
// Every title list and detail created while this library is loaded gets its boleto commands.
const bool kAcoesBoletoDetalheInstaladas = [] {
    // The lambda runs once, during static initialization; the constant exists only to give it
    // something to initialize.
    TF_Titulo_Receber_Novo_Detalhe::LigaAcoesBoleto = &LigaAcoesBoletoDetalhe;
    TF_Titulo_Receber_Novo::LigaAcoesBoleto = &LigaAcoesBoletoTitulos;
    return true;
}();
} // namespace

namespace {
// The included file supplies the initializer itself, so it must expand to a string literal. The
// constructor decodes it as UTF-8, so accented captions in it are fine.
const char* const kDescricaoDetalheBoleto =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.dfm.inc"
    ;

// The title's boleto data as the registration service reads it: one row while the title
// is open. The account is the title's, else its bank's default; the bank number, amount
// and due date follow the value option.
const char* const kSqlParametrosPlugBoleto =
    "SELECT /*PRG# 9071*/ TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,\n"
    "       TR.ID_INTEGRACAO_PLUGBOLETO, TR.ID_ESPECIE_COBRANCA,\n"
    "       NVL(DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA)), TR.NUMERO_TITULO) NUMERO_TITULO,\n"
    "       DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,\n"
    "       NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR,\n"
    "                  1, NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, DECODE(NVL(TR.CODIGO_INDICE, 1), 1, TRUNC(SYSDATE), :DATA_BASE)),\n"
    "                  NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,\n"
    "       NORVA.SO_NUMERO(C.CGC) CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
    "       NVL(C.ENDERECO_COBRANCA, C.ENDERECO) ENDERECO, NVL(C.BAIRRO_COBRANCA, C.BAIRRO) BAIRRO,\n"
    "       NORVA.SO_NUMERO(NVL(C.CEP_COBRANCA, C.CEP)) CEP, NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE, NVL(C.UF_COBRANCA, C.UF) UF,\n"
    "       E.CEP || ' ' || E.CIDADE || ' ' || E.UF COMPLEMENTO_CEDENTE,\n"
    "       'Brasil' SacadoEnderecoPais, ET.CGC CNPJ, ET.EMAIL_FINANCEIRO,\n"
    "       LPAD(TO_CHAR(TR.CODIGO_BANCO), 3, '0') CODIGO_BANCO,\n"
    "       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCR.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,\n"
    "       CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
    "       CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CC.ACEITE_COBRANCA,\n"
    "       NVL(CCB.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,\n"
    "       EC.MULTA, ROUND(NVL(TR.VALOR, 0) * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA,\n"
    "       (SELECT NVL(SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1) *\n"
    "                       TO_NUMBER(REPLACE(REPLACE(I.COMPLEMENTO, '.', ','), ' ', ''))), 0)\n"
    "          FROM NORVA_FIN.INSTRUCAO_TITULO I, NORVA_FIN.INSTRUCAO_COBRANCA IC\n"
    "         WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "           AND IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "           AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA\n"
    "                              AND IB.CODIGO_BANCO = TR.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)) DESCONTO_ABATIMENTO,\n"
    "       EC.CODIGO_PROTESTO, EC.DIAS_PROTESTO, 'true' hibrido,\n"
    "       (SELECT MAX(HB.HOMOLOGADO) FROM NORVA_FIN.HOMOLOGACAO_BOLETO HB\n"
    "         WHERE HB.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
    "           AND HB.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)) conta_homologada,\n"
    "       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.CODIGO_EMPRESA, TR.CODIGO_CLIENTE, TR.CODIGO_REPRESENTANTE,\n"
    "       TR.SEQ_CONTA_CORRESPONDENTE, EC.CARTEIRA, EC.ESPECIE_BOLETO,\n"
    "       NVL(EC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(EC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,\n"
    "       DECODE(TR.CODIGO_BANCO, 756, '001', NORVA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER)) PARCELA,\n"
    // The columns the printed layouts read.
    "       ROUND(NVL(TR.VALOR, 0) * NVL(TR.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,\n"
    "       TO_CHAR(TR.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(TR.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,\n"
    "       NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(TR.CODIGO_BANCO, CC.CODIGO_CEDENTE || CC.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO,\n"
    "       TO_CHAR(TR.DATA_VENCIMENTO, 'DDMMYY') DATA_VENCIMENTO_HSBC, TR.MORA_DIARIA, TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,\n"
    "       C.RAZAO_SOCIAL, NVL(C.ENDERECO_COBRANCA, C.ENDERECO) || ' - ' || NVL(C.BAIRRO_COBRANCA, C.BAIRRO) ENDERECO_BAIRRO_CLIENTE,\n"
    "       'CEP: ' || NVL(C.CEP_COBRANCA, C.CEP) || ' - ' || NVL(C.CIDADE_COBRANCA, C.CIDADE) CEP_CIDADE_CLIENTE,\n"
    "       C.TIPO_PESSOA TIPO_INSCRICAO, TR.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
    "       E.RAZAO_SOCIAL NOME_EMPRESA, PV.VALOR_MINIMO_BOLETO, NVL(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO,\n"
    "       PV.TAXA_ADICIONAL, ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,\n"
    "       DECODE(C.UTILIZA_MORA_DIARIA, 1, C.PERCENTUAL_MORA_DIARIA, EC.PERCENTUAL_MORA_DIARIA) / 100 MORA,\n"
    "       EC.CARTEIRA_IMPRESSAO, CC.NOME_CEDENTE, CC.IMPRIME_ENDERECO_CEDENTE, NVL(CC.ENDERECO_CEDENTE, E.ENDERECO) ENDERECO_CEDENTE,\n"
    "       CC.IMPRIME_SACADOR_AVALISTA, CC.SACADOR_AVALISTA, CC.USO_BANCO_COBRANCA, CC.IMPRIME_DIGITO_VERIFICADOR, CC.NOSSO_NUMERO_REGRA_PADRAO,\n"
    "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.CODIGO_CEDENTE, CC.CODIGO_CEDENTE), CC.CODIGO_CEDENTE) CODIGO_CEDENTE,\n"
    "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.DIGITO_CEDENTE, CC.DIGITO_CEDENTE), CC.DIGITO_CEDENTE) DIGITO_CEDENTE,\n"
    "       CC.CODIGO_EMPRESA_BANCO, CC.IDENTIFICACAO_EMPRESA_COBRANCA, CC.TIPO_CONTA, CCR.CODIGO_BANCO BANCO_CORRESPONDENTE,\n"
    "       C.INSTRUCAO COMPLEMENTO, NVL(EC.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA, NVL(CC.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,\n"
    "       NVL(CC.CIP, '000') CIP,\n"
    "       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(P.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,\n"
    "       NVL(CC.BOLETO_RESPONSABILIDADE, 'B') BOLETO_RESPONSABILIDADE, CC.CODIGO_CONVENIO_PAGAMENTO, CC.LINHA_DIGITAVEL_RECIB_PAGADOR\n"
    "  FROM NORVA_FIN.TITULO_RECEBER TR,\n"
    "       NORVA_FIN.ESPECIE_COBRANCA EC,\n"
    "       NORVA_FIN.BANCO B,\n"
    "       NORVA_FIN.CONTA_CORRENTE CC,\n"
    "       NORVA_FIN.CONTA_CORRENTE CCB,\n"
    "       NORVA_FIN.CONTA_CORRENTE CCR,\n"
    "       NORVA_FIN.BANCO BCR,\n"
    "       NORVA_FIS.EMPRESA E,\n"
    "       NORVA_FIS.EMPRESA ET,\n"
    "       NORVA_FIN.CLIENTE C,\n"
    "       NORVA_VEN.PEDIDO P,\n"
    "       NORVA_MAT.NOTA_SAIDA NS,\n"
    "       NORVA_VEN.PARAMETROS PV\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER\n"
    "   AND PV.CODIGO_EMPRESA (+) = TR.CODIGO_EMPRESA\n"
    "   AND TR.DATA_BAIXA IS NULL\n"
    "   AND EC.ID_ESPECIE_COBRANCA (+) = TR.ID_ESPECIE_COBRANCA\n"
    "   AND B.CODIGO_BANCO (+) = TR.CODIGO_BANCO\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
    "   AND CCB.SEQUENCIAL_CONTA_CORRENTE (+) = B.SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQ_CONTA_CORRESPONDENTE\n"
    "   AND BCR.CODIGO_BANCO (+) = CCR.CODIGO_BANCO\n"
    "   AND E.CODIGO_EMPRESA (+) = NVL(CC.CODIGO_EMPRESA, TR.CODIGO_EMPRESA)\n"
    "   AND ET.CODIGO_EMPRESA (+) = TR.CODIGO_EMPRESA\n"
    "   AND C.CODIGO_CLIENTE (+) = TR.CODIGO_CLIENTE\n"
    "   AND P.SEQUENCIAL_PEDIDO (+) = (SELECT MIN(R1.SEQUENCIAL_PEDIDO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R1\n"
    "                                   WHERE R1.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = (SELECT MIN(R2.SEQUENCIAL_NOTA_SAIDA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
    "                                        WHERE R2.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)";

// The observation of the account when it uses its own, else of the bank.
const char* const kSqlObsBanco =
    "SELECT DECODE((SELECT CC.UTILIZA_OBSERVACAO_BOLETO FROM NORVA_FIN.CONTA_CORRENTE CC\n"
    "                WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE), 1,\n"
    "              (SELECT CC.OBSERVACAO_BOLETO FROM NORVA_FIN.CONTA_CORRENTE CC\n"
    "                WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE), B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO\n"
    "  FROM NORVA_FIN.BANCO B\n"
    " WHERE B.CODIGO_BANCO = :BANCO";

// The title to consult, with the CNPJ of the company owning its account and the same
// environment switch as its registration, so it is consulted where it was registered.
const char* const kSqlSolicitaPlugBoleto =
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, E.CGC CNPJ,\n"
    "       (SELECT MAX(HB.HOMOLOGADO) FROM NORVA_FIN.HOMOLOGACAO_BOLETO HB\n"
    "         WHERE HB.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
    "           AND HB.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)) conta_homologada\n"
    "  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIS.EMPRESA E\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)\n"
    "   AND E.CODIGO_EMPRESA (+) = CC.CODIGO_EMPRESA";

// Goes from the title to the parameters of its company, so the mailing switch follows the company
// that owns the title. FormShow binds the title number by hand, because this query has no
// BeforeOpen handler.
const char* const kSqlParametrosFinanceiro =
    "SELECT P.ENVIAR_EMAIL_BOLETO FROM NORVA_FIN.PARAMETROS P, NORVA_FIN.TITULO_RECEBER TR\n"
    " WHERE P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA AND TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";

// A charging kind with an agreement id gives 'PB' whatever the account says; without one, the
// account's own type stands, for example 'PA'. DECODE matches NULL with NULL, which is what makes
// the first test work. The outer joins keep the row when the title has no kind or no account, and
// the type is then NULL. Only the title's own account counts here, not the bank's default.
const char* const kSqlTipoRemessa =
    "SELECT DECODE(EC.ID_CONVENIO_PLUGBOLETO, NULL, CC.TIPO_REMESSA, 'PB') TIPO_REMESSA\n"
    "  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.CONTA_CORRENTE CC\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    "   AND EC.ID_ESPECIE_COBRANCA (+) = TR.ID_ESPECIE_COBRANCA\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = TR.SEQUENCIAL_CONTA_CORRENTE";

const QString kAvisoDataBase = QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
// The ten in this text repeats the length tested in EntradasValidas and B_EnviaClick; change them
// together.
const QString kAvisoJustificativa = QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
const QString kAvisoJustificativaEnvio = QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");

} // namespace

// The statement is read as Latin-1, so it has to stay plain ASCII: an accented letter saved as
// UTF-8 in the source would turn into two wrong characters.
QString SqlParametrosPlugBoleto() { return QString::fromLatin1(kSqlParametrosPlugBoleto); }
QString SqlObsBancoPlugBoleto() { return QString::fromLatin1(kSqlObsBanco); }

// "PM" and "PA" go to the service for both viewing and printing, "PB" for viewing only. Printing a
// "PB" title therefore returns false and takes the worker path, as does an empty type.
bool RemessaPeloServicoPlugBoleto(const QString& tipoRemessa, bool visualiza)
{
    return tipoRemessa == QLatin1String("PM") || tipoRemessa == QLatin1String("PA") || (visualiza && tipoRemessa == QLatin1String("PB"));
}

// Keeps `titulos` as a borrowed pointer that may be null and must outlive the form's use of it. It
// is set in the initializer list, so Detalhe() already works inside the body.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner, TF_Titulo_Receber_Novo* titulos)
    : TF_Print_Form5(owner), titulos_(titulos)
{
    // Fills the three control pointers from the form description. The handlers and queries below
    // dereference them, so nothing that touches a control may come before this.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheBoleto), QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.dfm"))
        .BIND_MEMBER(edtDataBase)
        .BIND_MEMBER(mmJustificativa)
        .BIND_MEMBER(rdgValorDocumento);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    qryParametrosFinanceiro.Name(QStringLiteral("qryParametrosFinanceiro"));
    qryParametrosFinanceiro.SQL.Text(QString::fromLatin1(kSqlParametrosFinanceiro));
    Q_ParametrosPlugBoleto.Name(QStringLiteral("Q_ParametrosPlugBoleto"));
    Q_ParametrosPlugBoleto.SQL.Text(QString::fromLatin1(kSqlParametrosPlugBoleto));
    // Parameters are filled at the moment of opening, so every Open uses the choices then on
    // screen. Option 0 takes the title's value, 1 the open amount and 2 the amount updated to the
    // base date, which in that last case also becomes the due date.
    Q_ParametrosPlugBoleto.BeforeOpen = [this](TDataSet*) {
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(rdgValorDocumento->ItemIndex());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(edtDataBase->Date());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).AsFloat(SequencialTitulo);
    };
    Q_Obs_Banco.Name(QStringLiteral("Q_Obs_Banco"));
    Q_Obs_Banco.SQL.Text(QString::fromLatin1(kSqlObsBanco));
    // Bank and account come from the current row of Q_ParametrosPlugBoleto, so that query must be
    // open first. Its bank code is text padded to three digits, '001' for bank 1, and is bound
    // here as a number.
    Q_Obs_Banco.BeforeOpen = [this](TDataSet*) {
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO")).AsFloat(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("CODIGO_BANCO")));
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .AsFloat(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    };
    Q_SolicitaPlugBoleto.Name(QStringLiteral("Q_SolicitaPlugBoleto"));
    Q_SolicitaPlugBoleto.SQL.Text(QString::fromLatin1(kSqlSolicitaPlugBoleto));
    Q_SolicitaPlugBoleto.BeforeOpen = [this](TDataSet*) {
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).AsFloat(SequencialTitulo);
    };
    // Keeps the statement as first assigned, so RegistraPeloServico can put it back if the public
    // query's text has been changed in the meantime.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
    rdgValorDocumento->OnClick = [this](TObject* s) { rdgValorDocumentoClick(s); };
    B_Envia->OnClick = [this](TObject* s) { B_EnviaClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // Starts the detail's flag afresh for this form; without a list or an open detail there is
    // nothing to reset.
    if (TF_Titulo_Receber_Novo_Detalhe* d = Detalhe()) d->vMostrouTelaImpressaoBoleto = false;
    // Owned by this form and published as the worker's shared instance for the screens
    // that read it.
    F_eDocImpressaoBoleto = new TF_eDocImpressaoBoleto(this);
    ::F_eDocImpressaoBoleto = F_eDocImpressaoBoleto;
    // Comes last, when the controls, queries, handlers and worker are all in place.
    DoCreate();
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() = default;

// The pointers refer to members of this form, so they are valid only while it lives and must not
// be deleted by the caller.
std::vector<TQuery*> TF_Titulo_Receber_Novo_Detalhe_Boleto::Consultas()
{
    return {&qryParametrosFinanceiro, &Q_ParametrosPlugBoleto, &Q_Obs_Banco, &Q_SolicitaPlugBoleto};
}

// Null when the form was created without a list or the list has no detail, so callers test the
// result. It is looked up on each call instead of being stored, which keeps it in step with the
// list's current detail.
TF_Titulo_Receber_Novo_Detalhe* TF_Titulo_Receber_Novo_Detalhe_Boleto::Detalhe() const
{
    return titulos_ ? titulos_->F_Titulo_Receber_Novo_Detalhe : nullptr;
}

// Use this instead of assigning SequencialTitulo directly: it also updates the shared in-clause,
// which a plain assignment would leave on the former title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    // Cleared before the insert so that the clause holds this title alone and not those of an
    // earlier call as well.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(vSequencialTitulo));
}

namespace {
// Changes the read-only state, colour and tab stop together, so the field looks the way it
// behaves. The read-only state also steers validation: EntradasValidas takes a locked date to mean
// that no input is required.
void HabilitaDataBaseBoleto(TDateEdit& data, bool editavel)
{
    data.ReadOnly(!editavel);
    data.Color(editavel ? clWindow : clBtnFace);
    data.TabStop(editavel);
}
} // namespace

// True empties and locks the base date and disables the amount options; false sets the server's
// current day and opens both. That is the reverse of how HabilitaDesabilitaComponentes reads its
// argument. Either way the option returns to the original value, and the justification is left
// alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) edtDataBase->Clear();
    else edtDataBase->Date(DataServidor().DatePart());
    HabilitaDataBaseBoleto(*edtDataBase, !habilitar);
    rdgValorDocumento->ItemIndex(0);
    rdgValorDocumento->Enabled(!habilitar);
}

// True opens the date, options and justification and proposes the server's current day; false
// blanks the date and locks all three. In the locked state printing and viewing go ahead without a
// date or justification, because EntradasValidas accepts a read-only date. The text already in the
// justification is kept.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    if (habilitar) edtDataBase->Date(DataServidor().DatePart());
    else edtDataBase->Clear();
    HabilitaDataBaseBoleto(*edtDataBase, habilitar);
    rdgValorDocumento->ItemIndex(0);
    rdgValorDocumento->Enabled(habilitar);
    mmJustificativa->Enabled(habilitar);
    mmJustificativa->Color(habilitar ? clWindow : clBtnFace);
}

// Gives an empty string when the title is not found, which leads to the worker path. Trimming
// matters because the result is compared for equality: a blank-padded "PM " would match no service
// type.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto::tipoRemessaTitulo()
{
    const auto q = Consulta(QString::fromLatin1(kSqlTipoRemessa), {{"SEQUENCIAL_TITULO_RECEBER", static_cast<double>(SequencialTitulo)}});
    return q->IsEmpty() ? QString() : q->Fields[0].AsString().trimmed();
}

// Puts every choice back to its default each time the form is shown, so values set on the controls
// before showing are lost. The title number must already be set, since the mailing switch is read
// here.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject* Sender)
{
    // The constructor points OnShow at this method, so the base form's show handling is called
    // explicitly to keep it running.
    TF_Print_Form5::FormShow(Sender);
    edtDataBase->Date(DataServidor().DatePart());
    mmJustificativa->Clear();
    rdgValorDocumento->ItemIndex(0);
    qryParametrosFinanceiro.Close();
    qryParametrosFinanceiro.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
    qryParametrosFinanceiro.Open();
    // Mailing is offered only when the company's switch is exactly 1. Enabled is set along with
    // Visible because B_EnviaClick tests it.
    const bool envia = NumeroCampo(qryParametrosFinanceiro, QStringLiteral("ENVIAR_EMAIL_BOLETO")) == 1;
    B_Envia->Enabled(envia);
    B_Envia->Visible(envia);
}

namespace {
// The title's original due date: the list's current row when the list is given.
TDateTime VencimentoOriginalBoleto(TF_Titulo_Receber_Novo* titulos, double titulo)
{
    // The row is not compared with `titulo`, so the list must be standing on that title. A closed
    // query, or one without this column, falls through to a lookup in the table.
    if (titulos && titulos->Q_Titulo_Receber.Active() && titulos->Q_Titulo_Receber.FindField(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")))
        return titulos->Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().DatePart();
    const Variant v = BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                 QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), Variant(titulo));
    // The time of day is dropped so that the callers compare whole days: a title due today at any
    // hour counts as due today.
    return v.IsNullOrEmpty() ? TDateTime() : v.ToDateTime().DatePart();
}
} // namespace

// Only the updated amount needs a proposed date; the other options leave the date as it is. The
// proposal is the later of today and the original due date: a title three days overdue gets today,
// one due in three days gets that due date. VerificaDataBase enforces the same lower limit.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject*)
{
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const TDateTime hoje = DataServidor().DatePart();
    const TDateTime original = VencimentoOriginalBoleto(titulos_, SequencialTitulo);
    edtDataBase->Date(original < hoje ? hoje : original);
}

// Applies only to the updated amount. A title due in five days refuses a base date three days
// ahead and accepts one five days ahead, while an overdue title accepts today or later. There is
// no upper limit. Two branches are used so that the message names the limit that was broken.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::VerificaDataBase()
{
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const TDateTime hoje = DataServidor().DatePart();
    const TDateTime original = VencimentoOriginalBoleto(titulos_, SequencialTitulo);
    const TDateTime base = edtDataBase->Date().DatePart();
    if (original >= hoje) {
        if (base < original) Recusa(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"), mtInformation);
    } else if (base < hoje) {
        Recusa(QStringLiteral("A Data Base não pode ser menor que a data corrente!"), mtInformation);
    }
}

// Returns false only in a batch; outside it, bad input ends in Recusa, which does not return. The
// date is tested first, so at most one message appears. The justification is measured after
// trimming, so nine letters followed by spaces are still too short.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::EntradasValidas(const QString& avisoJustificativa)
{
    if (edtDataBase->ReadOnly()) return true;
    QString aviso;
    if (edtDataBase->IsBlank()) aviso = kAvisoDataBase;
    else if (mmJustificativa->Caption().trimmed().size() < 10) aviso = avisoJustificativa;
    if (aviso.isEmpty()) return true;
    // A batch skips the title without telling anyone: the list reports what it produced.
    if (ImpressaoBoletoPelaTelaTituloReceber) return false;
    Recusa(aviso, mtWarning);
}

// Copies the choices to the list, when there is one, and tells the worker whether to print. It
// runs before VerificaDataBase, so a base date refused there has already been stored.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GuardaEscolhas(bool visualiza)
{
    if (titulos_) {
        titulos_->ImprimeVisualiza = visualiza ? QStringLiteral("V") : QStringLiteral("I");
        titulos_->ImpressaoBoletoDataBase = edtDataBase->Date();
        titulos_->ImpressaoBoletoJustificativa = mmJustificativa->Caption();
        titulos_->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
    }
    F_eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject*) { ImprimeVisualizaBoleto(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject*) { ImprimeVisualizaBoleto(false); }

// Common path of both buttons, for a single title and for a batch. Failures inside the try block
// are shown as a message for a single title, and in a batch are recorded against the title so that
// the run can continue.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ImprimeVisualizaBoleto(bool visualiza)
{
    F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    // In a batch each call must generate its own boleto; a flag left true by the previous title
    // would make GeraPeloTelaBoleto show an existing one. Outside a batch the flag is kept, so a
    // second click reuses the boleto.
    if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
    if (!EntradasValidas(kAvisoJustificativa)) return;
    GuardaEscolhas(visualiza);
    try {
        VerificaDataBase();
        const QString tipo = tipoRemessaTitulo();
        if (RemessaPeloServicoPlugBoleto(tipo, visualiza)) RegistraPeloServico(visualiza);
        else GeraPeloTelaBoleto(visualiza);
        // Reached only after a successful issue, so the amount option can no longer be changed
        // away from what was issued. After a failure it stays open for another try.
        rdgValorDocumento->Enabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) TerminaLote(visualiza);
    } catch (const EAbort&) {
        // An abort passes through untouched, with no second message and no inconsistency recorded.
        // This handler must stay ahead of the general one, which would otherwise take it.
        throw;
    } catch (const Exception& e) {
        // Recusa does not return, so the lines below it run only in a batch.
        if (!ImpressaoBoletoPelaTelaTituloReceber) Recusa(e.Message(), mtError);
        if (titulos_) titulos_->InsereInconsistencia(SequencialTitulo, e.Message());
        TerminaLote(visualiza);
    }
}

// The first successful call generates the boleto and later calls only show or print it again. When
// GerarBoleto returns false the flag stays false, so the next click tries to generate once more.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraPeloTelaBoleto(bool visualiza)
{
    if (NovoBoletoGerado) {
        F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualiza);
        return;
    }
    NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), visualiza ? QStringLiteral("V") : QStringLiteral("I"),
                                                          rdgValorDocumento->ItemIndex(), edtDataBase->Date(), mmJustificativa->Caption(),
                                                          true, true, false);
}

// Registers the title and then fetches the result, in a fixed order: read the title, make sure it
// has a bank number, send it, and only then consult the service.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraPeloServico(bool visualiza)
{
    // The order of this list matters: opening Q_Obs_Banco reads the bank and account from the row
    // of Q_ParametrosPlugBoleto.
    for (TQuery* q : {&Q_ParametrosPlugBoleto, &Q_Obs_Banco, &Q_SolicitaPlugBoleto}) {
        q->Close();
        q->Open();
    }
    Q_ParametrosPlugBoleto.Close();
    // Registration goes on with the statement saved by the constructor, whatever text the query
    // held until now.
    Q_ParametrosPlugBoleto.SQL.Text(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.Open();
    const QString nossoNumero = TextoCampo(Q_ParametrosPlugBoleto, QStringLiteral("NUMERO_TITULO_BANCO")).trimmed();
    // A lone "." in the field counts as no bank number, just like a blank.
    if (nossoNumero.isEmpty() || nossoNumero == QLatin1String(".")) {
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) gerarNossoNumero();
        // The open row still shows the missing number, so the query is run again to hand the newly
        // generated one to the registration.
        Q_ParametrosPlugBoleto.Close();
        Q_ParametrosPlugBoleto.Open();
    }
    enviarBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    // Read again after sending, because the row opened at the start carries the integration id the
    // title had before registration.
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    if (visualiza) {
        consultarBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                   mmJustificativa->Caption());
        ReabreBoletosDoDetalhe();
        F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, true);
    } else {
        // Printing takes the PDF from the service itself, whereas viewing goes through the worker
        // once the consultation is done.
        consultarBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QString(), QString());
        solicitarPdfPlugBoleto(this, Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
        ReabreBoletosDoDetalhe();
    }
}

// The title's bank number: a transaction is started when none is active and whatever
// transaction is active afterwards is committed. A failure is rolled back and not
// reported: the registration goes on, and the service answers for a title without it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::gerarNossoNumero()
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("BEGIN\n  NORVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber);\nEND;"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))
        .AsInteger(static_cast<int>(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))));
    // The transaction is handled on the database of the parameter query, whose current row also
    // supplies the title number; that query must be open on the title.
    TDatabase& db = Q_ParametrosPlugBoleto.Database();
    try {
        if (!db.InTransaction()) db.StartTransaction();
        q.ExecSQL();
        // Tested again because the procedure call may have ended the transaction, leaving nothing
        // to commit.
        if (db.InTransaction()) db.Commit();
    } catch (const Exception&) {
        RollbackKeepingCause(db);
    }
}

// Closing and reopening runs the query again, so a visible detail shows the new boleto. A missing
// or hidden detail is left alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabreBoletosDoDetalhe()
{
    TF_Titulo_Receber_Novo_Detalhe* d = Detalhe();
    if (!d || !d->Showing()) return;
    d->qryTituloReceberBoleto.Close();
    d->qryTituloReceberBoleto.Open();
}

// Does nothing for a single title, so the form stays open for further clicks and the error path
// can call this without a test of its own.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::TerminaLote(bool visualiza)
{
    if (!ImpressaoBoletoPelaTelaTituloReceber) return;
    if (TF_Titulo_Receber_Novo_Detalhe* d = Detalhe()) {
        // The divergence table holds the last boleto's differences, so the flag follows the
        // last boleto: the list opens the report only when that boleto diverged.
        d->vErroHomologacao = F_eDocImpressaoBoleto->VDivergenciaHomologacao;
    }
    if (visualiza) Close();
    else B_Sair->Click();
}

// Mails the boleto by creating a notification, generating the boleto first when none exists yet.
// The enabled state is tested for calls that do not come from a click on the button.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject*)
{
    if (!B_Envia->Enabled()) return;
    if (NovoBoletoGerado) {
        if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, mbOK);
        else
            MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!"),
                       mtError, mbOK);
        return;
    }
    // These checks apply even when the date is locked, unlike those in EntradasValidas. Recusa
    // does not return, so generation starts only with both inputs filled.
    if (edtDataBase->IsBlank()) Recusa(kAvisoDataBase, mtWarning);
    if (mmJustificativa->Caption().trimmed().size() < 10) Recusa(kAvisoJustificativaEnvio, mtWarning);
    // "N" is passed where the other path passes "V" or "I". The boleto is generated by the worker
    // here, without looking at the remittance type.
    NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                                          mmJustificativa->Caption(), true, true, false);
    if (!NovoBoletoGerado) return;
    // The flag is already true at this point, so if the notification fails the next click retries
    // only the notification and does not generate a second boleto.
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
        MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, mbOK);
    else
        MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), mtError, mbOK);
}

#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

namespace {
const char* const kDescricaoImpressaoBoleto =
#include "finance/boleto/U_eDocImpressaoBoleto.dfm.inc"
    ;

std::unique_ptr<TQuery> Consulta(std::initializer_list<QString> linhas)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    for (const QString& l : linhas) q->SQL.Add(l);
    return q;
}

void Recusa(const QString& mensagem)
{
    MessageDlg(mensagem, mtWarning, mbOK);
    Abort();
}

QString Texto(const TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed(); }

// A number as the messages show it: no needless decimals.
QString Numero(double v) { return FloatToStr(v); }

// The open titles of the invoices under key 7 whose collection species is a boleto,
// with the account each one is charged through: the correspondent account, else the
// title's own, else the default account of its bank.
std::unique_ptr<TQuery> TitulosDasNotas()
{
    return Consulta({
        QStringLiteral("SELECT TR.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       TR.NUMERO_TITULO,"),
        QStringLiteral("       TR.DATA_VENCIMENTO,"),
        QStringLiteral("       TR.VALOR,"),
        QStringLiteral("       TR.NUMERO_TITULO_BANCO,"),
        QStringLiteral("       TR.CODIGO_BANCO,"),
        QStringLiteral("       NVL(TR.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO,"),
        QStringLiteral("       NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, BC.SEQUENCIAL_CONTA_CORRENTE)) SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       N.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       N.NOTA_SAIDA"),
        QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"),
        QStringLiteral("       NORVA_FIN.TITULO_RECEBER TR,"),
        QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA EC,"),
        QStringLiteral("       NORVA_FIN.BANCO BC"),
        QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7)"),
        QStringLiteral("   AND RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"),
        QStringLiteral("   AND EC.TIPO = 'CO'"),
        QStringLiteral("   AND TR.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND BC.CODIGO_BANCO (+) = TR.CODIGO_BANCO"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA, TR.NUMERO_TITULO"),
    });
}

// The account's bank data and its nosso-número range (numbering per bank 'B' or per
// account 'C').
std::unique_ptr<TQuery> ContaDoTitulo(double banco, double conta)
{
    auto q = Consulta({
        QStringLiteral("SELECT B.CODIGO_BANCO,"),
        QStringLiteral("       B.NOME NOME_BANCO,"),
        QStringLiteral("       NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,"),
        QStringLiteral("       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.NUMERO_BOLETO, 0), NVL(CC.NUMERO_BOLETO, 0)) NUMERO_BOLETO,"),
        QStringLiteral("       CC.NUMERO_CONTA || '-' || CC.DIGITO || '(' || CC.NOME || ')' NOME_CONTA,"),
        QStringLiteral("       CC.NOSSO_NUMERO_INI,"),
        QStringLiteral("       CC.NOSSO_NUMERO_FIM,"),
        QStringLiteral("       NVL(CC.FLAG_MENSAGEM, 0) FLAG_MENSAGEM,"),
        QStringLiteral("       NVL(CC.QUANTIDADE_RESTA_MSG, 0) QUANTIDADE_RESTA_MSG,"),
        QStringLiteral("       AG.CODIGO_AGENCIA,"),
        QStringLiteral("       AG.DIGITO DIGITO_AGENCIA,"),
        QStringLiteral("       CC.NUMERO_CONTA,"),
        QStringLiteral("       CC.DIGITO DIGITO_CONTA,"),
        QStringLiteral("       CC.CODIGO_CEDENTE,"),
        QStringLiteral("       CC.DIGITO_CEDENTE,"),
        QStringLiteral("       CC.CODIGO_CONVENIO,"),
        QStringLiteral("       CC.CARTEIRA"),
        QStringLiteral("  FROM NORVA_FIN.BANCO B,"),
        QStringLiteral("       NORVA_FIN.AGENCIA AG,"),
        QStringLiteral("       NORVA_FIN.CONTA_CORRENTE CC"),
        QStringLiteral(" WHERE AG.CODIGO_BANCO = B.CODIGO_BANCO"),
        QStringLiteral("   AND CC.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral("   AND CC.CODIGO_AGENCIA = AG.CODIGO_AGENCIA"),
        QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
    });
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(banco);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(conta);
    q->Open();
    return q;
}

void MostraMensagemFaixa(const QString& texto, const Variant& conta)
{
    F_MensagemNossoNumero = new TF_MensagemNossoNumero(Application);
    TF_MensagemNossoNumero* f = F_MensagemNossoNumero;
    try {
        f->lblMensagem->Caption(texto);
        f->SeqNumeroConta = conta;
        f->ShowModal();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}

// The account's range before the next number is taken: an exhausted range is shown and
// refused; a range about to end is shown when the account asks for the warning.
void VerificaFaixaNossoNumero(const TQuery& cc, double conta)
{
    if (cc.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).IsNull()) return;
    const double fim = cc.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).AsFloat();
    const double atual = cc.FieldByName(QStringLiteral("NUMERO_BOLETO")).AsFloat();
    const double proximo = atual + 1;
    const bool porBanco = Texto(cc, "TIPO_NUMERACAO_BOLETO") == QLatin1String("B");
    const QString linhas = QStringLiteral("\rNosso-Número:  Atual  -> ") + Numero(proximo) +
                           QStringLiteral(" Limite -> ") + Numero(fim) +
                           QStringLiteral("\rEntre em contato com o Banco ") + Texto(cc, "NOME_BANCO") +
                           QStringLiteral(", para obter uma nova faixa.");
    if (fim <= proximo) {
        const QString texto = QStringLiteral("A faixa de nosso-número ") +
                              (porBanco ? QStringLiteral("acabou!")
                                        : QStringLiteral("da conta corrente ") + Texto(cc, "NOME_CONTA") + QStringLiteral(" acabou!")) +
                              linhas;
        MostraMensagemFaixa(texto, Variant(conta));
        if (fim < proximo) Abort();
        return;
    }
    if (atual + cc.FieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG")).AsFloat() >= fim &&
        cc.FieldByName(QStringLiteral("FLAG_MENSAGEM")).AsFloat() == 1) {
        const QString texto = QStringLiteral("A faixa de nosso-número atual ") +
                              (porBanco ? QStringLiteral("está acabando!!")
                                        : QStringLiteral("da conta corrente ") + Texto(cc, "NOME_CONTA") + QStringLiteral(" está acabando!!")) +
                              linhas;
        MostraMensagemFaixa(texto, Variant(conta));
    }
}

// The title's nosso número: the one it has, or the next one of the database's numbering.
QString NossoNumeroTitulo(const TQuery& titulo)
{
    QString nn = Texto(titulo, "NUMERO_TITULO_BANCO");
    if (!nn.isEmpty()) return nn;
    const double seq = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    auto gera = Consulta({QStringLiteral("begin"),
                          QStringLiteral("  norva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);"),
                          QStringLiteral("end;")});
    gera->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(seq);
    gera->ExecSQL();
    nn = BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), Variant(seq))
             .ToString()
             .trimmed();
    if (nn.isEmpty())
        Recusa(QStringLiteral("Não foi possível gerar o nosso número do título ") + Texto(titulo, "NUMERO_TITULO") +
               QStringLiteral("!"));
    return nn;
}

} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TApplication* app) : TF_Single_Form(app) { Monta(); }

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto()
{
    BeforeDestruction();
}

void TF_eDocImpressaoBoleto::Monta()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoImpressaoBoleto), QStringLiteral("finance/boleto/U_eDocImpressaoBoleto.dfm"));
    DoCreate();
}

TgbTitulo TF_eDocImpressaoBoleto::TituloDoBoleto(const TQuery& titulo, const TQuery& cc, const QString& nossoNumero, TDateTime hoje)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo(Numero(titulo.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat()));
    t.Cedente.ContaBancaria.CodigoAgencia = Texto(cc, "CODIGO_AGENCIA");
    t.Cedente.ContaBancaria.DigitoAgencia = Texto(cc, "DIGITO_AGENCIA");
    t.Cedente.ContaBancaria.NumeroConta = Texto(cc, "NUMERO_CONTA");
    t.Cedente.ContaBancaria.DigitoConta = Texto(cc, "DIGITO_CONTA");
    t.Cedente.CodigoCedente = Texto(cc, "CODIGO_CEDENTE");
    t.Cedente.DigitoCodigoCedente = Texto(cc, "DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = Texto(cc, "CODIGO_CONVENIO");
    // Bank 1 takes its agreement from the nosso número, as the laser printing does.
    if (t.Cedente.ContaBancaria.Banco.Codigo() == QLatin1String("001"))
        t.Cedente.CodigoConvenio = nossoNumero.left(nossoNumero.size() == 17 ? 7 : 6);
    t.Carteira = Texto(cc, "CARTEIRA");
    t.NossoNumero = nossoNumero;
    t.NumeroDocumento = Texto(titulo, "NUMERO_TITULO");
    t.DataDocumento = hoje;
    t.DataProcessamento = hoje;
    t.DataVencimento = titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime();
    t.ValorDocumento = Currency::FromDouble(titulo.FieldByName(QStringLiteral("VALOR")).AsFloat());
    return t;
}

TgbTitulo TF_eDocImpressaoBoleto::TituloGerado(double SequencialTituloReceber)
{
    auto titulo = TitulosDasNotas();
    // The same title row, found by its key instead of through the invoices of key 7.
    QString sql = titulo->SQL.Text();
    sql.replace(QStringLiteral("N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7)"),
                QStringLiteral("TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    titulo->SQL.Text(sql);
    titulo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTituloReceber);
    titulo->Open();
    if (titulo->IsEmpty() || Texto(*titulo, "NUMERO_TITULO_BANCO").isEmpty())
        throw Exception(QStringLiteral("O título %1 não tem boleto gerado.").arg(Numero(SequencialTituloReceber)));
    auto cc = ContaDoTitulo(titulo->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(),
                            titulo->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    if (cc->IsEmpty()) throw Exception(QStringLiteral("A conta corrente do título %1 não foi encontrada.").arg(Numero(SequencialTituloReceber)));
    return TituloDoBoleto(*titulo, *cc, Texto(*titulo, "NUMERO_TITULO_BANCO"), Date());
}

void TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    OperacaoGeracao = Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    OrigemGeracao = QStringLiteral("A");
    // Registration with the bank and printing belong to the boleto screen itself; from
    // here only the generation without either is available, so ask for it plainly
    // rather than pretend the boletos went out.
    if (Enviar) throw Exception(QStringLiteral("O envio de boletos ao banco não está disponível nesta geração."));
    if (Faturamento != 1 && Operacao != opVisualizar)
        throw Exception(QStringLiteral("A impressão de boletos não está disponível nesta geração."));

    auto titulos = TitulosDasNotas();
    titulos->Open();
    const TDateTime hoje = Date();
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        const QString numero = Texto(*titulos, "NUMERO_TITULO");
        if (titulos->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull() ||
            titulos->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat() == 0)
            Recusa(QStringLiteral("O título ") + numero + QStringLiteral(" não possui banco informado!"));
        const double banco = titulos->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        if (titulos->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull())
            Recusa(QStringLiteral("Não foi encontrada conta corrente padrão para o banco ") + Numero(banco) +
                   QStringLiteral("!"));
        const double conta = titulos->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
        if (!SomenteLinhaDigitavel && Texto(*titulos, "SITUACAO_APROVACAO") != QLatin1String("A"))
            Recusa(QStringLiteral("O título ") + numero + QStringLiteral(" não está aprovado para a emissão do boleto!"));

        auto cc = ContaDoTitulo(banco, conta);
        if (cc->IsEmpty())
            Recusa(QStringLiteral("A conta corrente ") + Numero(conta) + QStringLiteral(" do banco ") + Numero(banco) +
                   QStringLiteral(" não foi encontrada!"));
        // A title that already has its nosso número takes no new one from the range.
        if (Texto(*titulos, "NUMERO_TITULO_BANCO").isEmpty()) VerificaFaixaNossoNumero(*cc, conta);
        const QString nossoNumero = NossoNumeroTitulo(*titulos);

        TgbTitulo t = TituloDoBoleto(*titulos, *cc, nossoNumero, hoje);
        const TgbCobCodBar codigo = t.CodigoBarra();

        auto grava = Consulta({QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER"),
                               QStringLiteral("   SET CODIGO_BARRAS = :CODIGO_BARRAS,"),
                               QStringLiteral("       LINHA_DIGITAVEL = :LINHA_DIGITAVEL"),
                               QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")});
        grava->ParamByName(QStringLiteral("CODIGO_BARRAS")).AsString(codigo.Codigo);
        grava->ParamByName(QStringLiteral("LINHA_DIGITAVEL")).AsString(codigo.LinhaDigitavel());
        grava->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            .AsFloat(titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
        grava->ExecSQL();
    }
}

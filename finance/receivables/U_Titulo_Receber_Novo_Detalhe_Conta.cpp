// The title window's account rules: the bank account checked against the bank and the
// company (with the correspondent bank's swap), the bank's default account, the
// account's name by key, and the ledger account behind a commitment with its cost
// object.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace titulo_receber;

namespace {

const char* const kSQLContaDoTitulo =
    "SELECT C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, A.CODIGO_BANCO, B.BANCO_CORRESPONDENTE correspondente,\n"
    "       C.SEQ_CONTA_CORRESPONDENTE, CC.NUMERO_CONTA nro_correspondente, AA.CODIGO_BANCO banco_correspondente,\n"
    "       CC.NOME NOME_CORRESPONDENTE, C.CODIGO_EMPRESA\n"
    "  FROM NORVA_FIN.CONTA_CORRENTE C\n"
    " INNER JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
    " INNER JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE\n"
    "  LEFT JOIN NORVA_FIN.AGENCIA AA ON AA.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
    " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND A.CODIGO_BANCO = :CODIGO_BANCO";

const QStringList kCamposConta{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NOME_CONTA_CORRENTE"),
                               QStringLiteral("NOME_BANCO_CORRESPONDENTE"), QStringLiteral("NOME_CONTA_CORRES"),
                               QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), QStringLiteral("BANCO_CORRESPONDENTE"),
                               QStringLiteral("NUMERO_CONTA_CORRES")};
} // namespace

// A refused account: the message, the next exit of the number searches again, the focus
// on the number (when the window is up) and the save aborted.
void TF_Titulo_Receber_Novo_Detalhe::RecusaConta(const QString& mensagem)
{
    // The account search opens again on the next exit, and the screen's active control
    // is set even while the screen is driven unseen.
    PesquisarConta = true;
    if (DBEdit17->CanFocus()) ActiveControl(DBEdit17);
    Recusa(mensagem);
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    TQuery& t = *MainTable;
    // What the record holds now.
    new_banco = NumeroCampo(t, QStringLiteral("CODIGO_BANCO"));
    new_conta = NumeroCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    // In every case the pair just validated is remembered.
    struct Lembra {
        TF_Titulo_Receber_Novo_Detalhe& d;
        TQuery& t;
        ~Lembra()
        {
            d.old_banco = NumeroCampo(t, QStringLiteral("CODIGO_BANCO"));
            d.old_conta = NumeroCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
        }
    } lembra{*this, t};
    // A settled title is not checked.
    if (!Vazio(t.FieldValues(QStringLiteral("DATA_BAIXA")))) return;
    const bool mudou = old_conta != new_conta || old_banco != new_banco;
    if (Vazio(t.FieldValues(QStringLiteral("NUMERO_CONTA")))) {
        // No account: nothing of one stays.
        if (mudou && !Vazio(t.FieldValues(QStringLiteral("BANCO_CORRESPONDENTE"))) && new_conta != 0) {
            // An account key left without its number must be an active account.
            const QString ativa = BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                             QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, new_conta)
                                      .ToString();
            if (ativa != QLatin1String("S")) {
                GravaCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), Null);
                RecusaConta(QStringLiteral("Número da conta inválido! Verifique!"));
            }
        }
        for (const QString& c : kCamposConta) GravaCampo(t, c, Null);
        return;
    }
    if (!mudou) return;
    // The account, its bank and its correspondent.
    const auto q = Consulta(QString::fromUtf8(kSQLContaDoTitulo), {{"SEQUENCIAL_CONTA_CORRENTE", static_cast<double>(new_conta)}, {"CODIGO_BANCO", static_cast<double>(new_banco)}});
    const auto recusa = [&](const QString& mensagem) {
        GravaCampo(t, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), Null);
        t.FieldValues(QStringLiteral("NOME_CONTA_CORRENTE"), Null);
        RecusaConta(mensagem);
    };
    if (q->Eof()) recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"));
    if (nUtilizaEmpresaLocal == 1 && NumeroCampo(*q, QStringLiteral("CODIGO_EMPRESA")) != NumeroCampo(t, QStringLiteral("CODIGO_EMPRESA_LOCAL")))
        recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
    GravaCampo(t, QStringLiteral("NOME_CONTA_CORRENTE"), q->FieldValues(QStringLiteral("NOME")));
    const double correspondente = NumeroCampo(*q, QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    if (NumeroCampo(*q, QStringLiteral("correspondente")) != 1 || correspondente == 0) {
        t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), q->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        t.FieldValues(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), Null);
        t.FieldValues(QStringLiteral("BANCO_CORRESPONDENTE"), Null);
        return;
    }
    // The correspondent account collects; the chosen one goes to the correspondent
    // fields. Names are read by the accounts' keys, which are unique (numbers are not).
    t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), correspondente);
    t.FieldValues(QStringLiteral("CODIGO_BANCO"), q->FieldValues(QStringLiteral("banco_correspondente")));
    t.FieldValues(QStringLiteral("NUMERO_CONTA"), q->FieldValues(QStringLiteral("nro_correspondente")));
    t.FieldValues(QStringLiteral("NOME_CONTA_CORRENTE"), q->FieldValues(QStringLiteral("NOME_CORRESPONDENTE")));
    t.FieldValues(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), q->FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
    t.FieldValues(QStringLiteral("BANCO_CORRESPONDENTE"), q->FieldValues(QStringLiteral("CODIGO_BANCO")));
    t.FieldValues(QStringLiteral("NUMERO_CONTA_CORRES"), q->FieldValues(QStringLiteral("NUMERO_CONTA")));
    t.FieldValues(QStringLiteral("NOME_CONTA_CORRES"), q->FieldValues(QStringLiteral("NOME")));
    t.FieldValues(QStringLiteral("NOME_BANCO_CORRESPONDENTE"),
                  BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                             q->FieldValues(QStringLiteral("CODIGO_BANCO"))));
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double sequencial_conta_corrente)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT C.NOME, B.NOME NOME_BANCO, A.NOME NOME_AGENCIA FROM NORVA_FIN.CONTA_CORRENTE C"
                              " INNER JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                              " INNER JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                              " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente"));
    q.ParamByName(QStringLiteral("sequencial_conta_corrente")).AsFloat(sequencial_conta_corrente);
    q.Open();
    if (q.Eof()) return false;
    GravaCampo(*MainTable, QStringLiteral("NOME_CONTA_CORRENTE"), q.FieldValues(QStringLiteral("NOME")));
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::ContaPadraoBanco()
{
    TQuery& t = *MainTable;
    if ((t.State() != dsEdit && t.State() != dsInsert) || NewCodBanco == 0 || NewCodBanco == OldCodBanco) return;
    if (Numero(LeConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER"))) != 1) return;
    TQuery q(kDataBase);
    QString sql = QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM NORVA_FIN.CONTA_CORRENTE CC"
                                 " INNER JOIN NORVA_FIN.BANCO B ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"
                                 " WHERE B.CODIGO_BANCO = :CODIGO_BANCO");
    if (nUtilizaEmpresaLocal == 1)
        sql += QStringLiteral(" AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN"
                              " (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");
    q.SQL.Text(sql);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(NewCodBanco);
    if (nUtilizaEmpresaLocal == 1) q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    q.Open();
    if (q.Eof() || Vazio(q.FieldValues(QStringLiteral("NUMERO_CONTA")))) return;
    t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), q.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
    t.FieldValues(QStringLiteral("NUMERO_CONTA"), q.FieldValues(QStringLiteral("NUMERO_CONTA")));
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho)
{
    TQuery& t = *MainTable;
    // The account behind the commitment, for the title's company or its heads.
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).Value(t.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    Q_ContaContabil.Open();
    // The title is changed from here on.
    if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
    const double centro = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_centro_custo"));
    const double objetos = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo"));
    const auto campoObjeto = [&](bool aberto) {
        b_objeto_custo->Enabled(aberto);
        DBEdit15->ReadOnly(!aberto);
        DBEdit15->Color(aberto ? clWindow : clBtnFace);
    };
    if (centro == 1 && objetos == 1) {
        // The one cost object of the account.
        t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"), Q_ContaContabil.FieldValues(QStringLiteral("codigo_objeto_custo")));
        t.FieldValues(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), Q_ContaContabil.FieldValues(QStringLiteral("descricao_objeto_custo")));
        campoObjeto(false);
    } else if (centro != 0) {
        // Cost centres, several objects: the user chooses.
        campoObjeto(true);
    } else {
        // No cost centre (or no account): no cost object.
        t.FieldValues(QStringLiteral("CODIGO_OBJETO_CUSTO"), Null);
        t.FieldValues(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), Null);
        campoObjeto(false);
    }
}

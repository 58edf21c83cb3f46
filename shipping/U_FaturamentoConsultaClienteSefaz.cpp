/*
 * Checks the clients of a load list's orders against the state tax registration, and leaves the
 * outcome in the database, in a coloured table and in the public result fields.
 * gerenciaConsultaClienteSefaz shows the window modally if a check is needed, and its first
 * activation starts consultarClientesRomaneio. That method passes each row to AvaliaPedido, which
 * settles blocked clients and natural persons itself and sends legal entities to
 * ConsultaPessoaJuridica. There the reply code picks an entry of kRespostasSefaz, which decides
 * what is written, printed and counted. validarPedidosSemConsulta is a separate step that the
 * check does not call.
 */
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "edoc/common/U_SEFAZ.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shipping/U_ExpedicaoLogin.h"
#include <QtCore/QRegularExpression>
#include <memory>

namespace {
// The inner column widths are 8, 31, 17 and 12 characters. The row prefix of AvaliaPedido and the
// line endings in kRespostasSefaz and LinhaPessoaFisica are padded to them, so a width has to
// change in all these places.
const QString kBorda = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kTitulo = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |");
const QString kConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");
const QString kSemConexao = QStringLiteral(
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");

// The query comes back unopened: the caller binds the parameters, then calls Open or ExecSQL. It
// is freed when the caller's pointer goes out of scope.
std::unique_ptr<TQuery> Consulta(const QStringList& linhas)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.AddStrings(linhas);
    return q;
}

// Keys travel as double, and QString::number on a double keeps six significant digits: 12345678
// would read 1.23457e+07. The cast to an integer prints all the digits.
QString Codigo(double v) { return QString::number(static_cast<qlonglong>(v)); }

const char* const kDescricaoConsultaClienteSefaz =
#include "shipping/U_FaturamentoConsultaClienteSefaz.dfm.inc"
    ;
} // namespace

TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(TComponent* owner) : TF_Single_Form5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaClienteSefaz), QStringLiteral("shipping/U_FaturamentoConsultaClienteSefaz.dfm"))
        .BIND_MEMBER(pnlTop)
        .BIND_MEMBER(lblConsultandoRomaneio)
        .BIND_MEMBER(barraProgressoConsulta)
        .BIND_MEMBER(pnlCenter)
        .BIND_MEMBER(redtResultado);

    // The taxpayer query form lives as long as this window, as the unit's global instance.
    F_SEFAZ = new TF_SEFAZ(this);
    // The check calls the service only through this member, so assigning another function replaces
    // the query without touching the rest.
    ConsultaCNPJ = [this](const QString& cnpj, const QString& uf, double empresa, QString& xml) {
        return consultarCadastroSefaz(cnpj, uf, empresa, xml);
    };

    // A database error of the check reaches the error dialog with the window left open.
    OnActivate = [this](TObject* s) { RunGuarded([this, s] { FormActivate(s); }); };
    DoCreate();
}

TF_FaturamentoConsultaClienteSefaz::~TF_FaturamentoConsultaClienteSefaz()
{
    BeforeDestruction();
    // The global pointer is cleared along with the form, so it does not go on pointing at a freed
    // object once this window is gone.
    FreeAndNil(F_SEFAZ);
}

void TF_FaturamentoConsultaClienteSefaz::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    limparResultado();
    // Showing comes before activation, so clearing the flag here is what lets the next activation
    // run the check again.
    consultaExecutada_ = false;
}

// The check runs once the window is up; a later activation (after a dialog over it
// closes) does not run it again.
void TF_FaturamentoConsultaClienteSefaz::FormActivate(TObject*) { executaConsultaSefaz(); }

void TF_FaturamentoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio)
{
    // Has to be set before ShowModal, because the check started by the activation reads the load
    // list from this field.
    romaneioConsulta = romaneio;
    if (possuiPedidosConsultar(romaneio)) {
        // Returns only when the window closes, by which time the check has filled the results.
        ShowModal();
        return;
    }
    // With no window shown nothing else resets these, and the values of an earlier load list would
    // reach the caller.
    bloqueado = false;
    qtdeNaoConsultado = 0;
}

// Adds up the category flags of the orders, a null flag counting as 1: flags 0, null and 0 give 1,
// so a check is needed, while 0 and 0 give none. SUM without GROUP BY returns a row even when no
// order matches, so the answer rests on the value and not on IsEmpty alone.
bool TF_FaturamentoConsultaClienteSefaz::possuiPedidosConsultar(double romaneio)
{
    auto q = Consulta({QStringLiteral("SELECT SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE"),
                       QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.CATEGORIA_PEDIDO CP"),
                       QStringLiteral(" WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
                       QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")});
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q->Open();
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

int TF_FaturamentoConsultaClienteSefaz::consultarCadastroSefaz(const QString& cnpj, const QString& uf, double codigoEmpresa,
                                                               QString& xml)
{
    const int resultado = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, cnpj, uf);
    // The reply text stays in the form, so it is fetched straight after the call it belongs to.
    xml = F_SEFAZ->XMLCadastro.XML;
    return resultado;
}

void TF_FaturamentoConsultaClienteSefaz::executaConsultaSefaz()
{
    if (consultaExecutada_) return;
    // Set before the run, so an activation that arrives during the check does not start a second
    // one. A check that fails is likewise not repeated until the window is shown again.
    consultaExecutada_ = true;
    consultarClientesRomaneio(romaneioConsulta);
}

void TF_FaturamentoConsultaClienteSefaz::limparResultado()
{
    barraProgressoConsulta->Position(0);
    lblConsultandoRomaneio->Caption(QString());
    redtResultado->Lines().Clear();
}

void TF_FaturamentoConsultaClienteSefaz::adicionarLinhaResultado(const QString& texto, TColor cor, TFontStyles estilo)
{
    // The selection is moved to the end of the text first, so that colour and style apply to the
    // line about to be added and not to those already there.
    redtResultado->SelStart(redtResultado->Caption().size());
    redtResultado->SelAttributes().Color(cor);
    redtResultado->SelAttributes().Style(estilo);
    redtResultado->Lines().Add(texto);
}

// Only the newest history row counts, the higher id deciding between rows of the same DATA: a B
// followed by a later row of another type means not blocked. A client without history gives N.
QString TF_FaturamentoConsultaClienteSefaz::situacaoBloqueioCliente(double cliente)
{
    auto q = Consulta({QStringLiteral("SELECT /*PRG# 9001*/ H.TIPO"),
                       QStringLiteral("  FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"),
                       QStringLiteral(" WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                       QStringLiteral(" ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC")});
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q->Open();
    if (q->IsEmpty()) return QStringLiteral("N");
    return q->FieldByName(QStringLiteral("TIPO")).AsString();
}

// Billing: the orders of the load list and of every load list merged under it, the
// remittance client counted by default.
QStringList TF_FaturamentoConsultaClienteSefaz::SqlPedidosConsultar() const
{
    // An order can yield two rows, kind 1 for its own client and kind 2 for its remittance client,
    // and the sort puts kind 1 first. NVL takes the master's number where there is one: load list
    // 10 merged under 5 is found when 5 is asked for, and not under 10. The parameter stands in
    // both halves but is bound once, by name. An override must supply the columns read by
    // AvaliaPedido and ConsultaPessoaJuridica.
    return {
        QStringLiteral("SELECT /*PRG #9001*/ X.*, COUNT(1) OVER() TOTAL FROM ("),
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, 1 TIPO_CONSULTA, PD.CODIGO_EMPRESA, CL.CODIGO_CLIENTE, CL.CGC, CL.UF,"),
        QStringLiteral("       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA, CL.TIPO_PESSOA"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE CL"),
        QStringLiteral(" WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
        QStringLiteral("   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"),
        QStringLiteral("   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, 2 TIPO_CONSULTA, PD.CODIGO_EMPRESA, CL.CODIGO_CLIENTE, CL.CGC, CL.UF,"),
        QStringLiteral("       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA, CL.TIPO_PESSOA"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE CL"),
        QStringLiteral(" WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND PD.CODIGO_CLIENTE_REMESSA IS NOT NULL"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE_REMESSA"),
        QStringLiteral("   AND NVL(CP.GERAR_NOTA_REMESSA, 1) = 1"),
        QStringLiteral("   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(") X"),
        QStringLiteral(" ORDER BY X.SEQUENCIAL_PEDIDO, X.TIPO_CONSULTA"),
    };
}

// For a kind-1 row DECODE yields the new status; for any other kind it yields the column itself,
// which thus keeps its value. The closing comma belongs to the fragment, as another assignment
// follows it in the UPDATE, so an override has to end the same way.
QString TF_FaturamentoConsultaClienteSefaz::SituacaoSefazDoPedido() const
{
    return QStringLiteral("SITUACAO_SEFAZ_FATURAMENTO = DECODE(:TIPO,1,:SITUACAO, SITUACAO_SEFAZ_FATURAMENTO),");
}

QString TF_FaturamentoConsultaClienteSefaz::LinhaPessoaFisica() const { return QStringLiteral(" HABILITADO      |     NAO    |"); }

void TF_FaturamentoConsultaClienteSefaz::consultarClientesRomaneio(double romaneio)
{
    // Reset before the early return, so that a load list without rows ends as not blocked and the
    // client codes do not pile up from one run to the next.
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();

    auto q = Consulta(SqlPedidosConsultar());
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    q->Open();
    // The test made before showing the window uses a different query, so an empty result can still
    // turn up here.
    if (q->IsEmpty()) {
        redtResultado->Text(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        return;
    }

    barraProgressoConsulta->Max(q->RecordCount());
    lblConsultandoRomaneio->Caption(QStringLiteral("Consultando o Romaneio... ") + Codigo(romaneio));
    adicionarLinhaResultado(kBorda, clBlack);
    adicionarLinhaResultado(kTitulo, clBlack);
    adicionarLinhaResultado(kBorda, clBlack);
    for (q->First(); !q->Eof(); q->Next()) {
        // Stepped before the row is judged, so a row whose query fails still moves the bar.
        barraProgressoConsulta->StepBy(1);
        AvaliaPedido(*q);
    }
    adicionarLinhaResultado(kBorda, clBlack);
}

void TF_FaturamentoConsultaClienteSefaz::RegistraBloqueado(double cliente)
{
    bloqueado = true;
    // The separator goes before each code but the first: clients 15 and 27 give 15, CR, 27.
    // Repeats are kept, so a blocked client with two rows is listed twice.
    if (!sMsg.isEmpty()) sMsg += QLatin1Char('\r');
    sMsg += Codigo(cliente);
}

// One row: an already blocked client, a natural person, or the query of a legal entity.
void TF_FaturamentoConsultaClienteSefaz::AvaliaPedido(TDataSet& linha)
{
    const double pedido = linha.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const double cliente = linha.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
    // Builds the first two columns: order in 8 places, then client in 8, a dash and the name cut
    // or padded to 22, which makes the 31 of the header. Order 1234 is printed with four leading
    // blanks. The prefix ends in a bar, so what is appended starts with the status text.
    const QString prefixo = QStringLiteral("|") + QString::asprintf("%8lld", static_cast<long long>(pedido)) + QStringLiteral("|") +
                            QString::asprintf("%8lld", static_cast<long long>(cliente)) + QStringLiteral("-") +
                            linha.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString().leftJustified(22, QLatin1Char(' '), true) +
                            QStringLiteral("|");

    // A client already blocked is reported without asking again or writing anything.
    if (situacaoBloqueioCliente(cliente) == QLatin1String("B")) {
        adicionarLinhaResultado(prefixo + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), clRed);
        RegistraBloqueado(cliente);
        return;
    }
    // Any type other than J, an empty one included, is taken as a natural person and recorded as H
    // without asking the service.
    if (linha.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("J")) {
        atualizarSituacaoSefazPedido(QStringLiteral("H"), linha.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsInteger(), pedido);
        adicionarLinhaResultado(prefixo + LinhaPessoaFisica(), clGreen);
        return;
    }
    // An error here costs only this row: the error line is printed and the loop goes on with the
    // next order. The block lookup and the natural-person update above stand outside the try, so
    // an error in them ends the whole check and reaches the guard around the activation.
    try {
        ConsultaPessoaJuridica(linha, prefixo);
    } catch (const std::exception&) {
        adicionarLinhaResultado(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), clRed);
    }
}

namespace {
// What each reply of the taxpayer query makes of a row; any code not listed is read as 9.
struct TRespostaSefaz {
    int codigo;
    bool conexao;         // the occurrence tells the service could not be reached
    const char* situacao; // the order's status
    bool bloqueia;
    // Holds the last two columns with their bars, printed right after the row prefix. It contains
    // accented letters, hence the UTF-8 conversion where it is used.
    const char* linha;
    TColor cor;
};
// The position of the entries matters: the fallback of RespostaSefaz takes the fourth one, code 9,
// by its index. A new entry belongs after it, or the index must change too.
const TRespostaSefaz kRespostasSefaz[] = {
    {0, false, "H", false, " HABILITADO      |     NÃO    |", clGreen},
    {1, false, "B", true, " BLOQUEADO       |     SIM    |", clRed},
    {2, false, "H", false, "UF sem Webservice|     NÃO    |", clGreen},
    {9, true, "N", false, " NAO CONSULTADO  |     NÃO    |", clBlack},
    {-1, false, "H", false, " ISENTO          |     NÃO    |", clGreen},
};
const TRespostaSefaz& RespostaSefaz(int codigo)
{
    for (const TRespostaSefaz& r : kRespostasSefaz)
        if (r.codigo == codigo) return r;
    // Code 5, for instance, matches no entry and is handled as 9: status N, a black line and one
    // more in qtdeNaoConsultado.
    return kRespostasSefaz[3];
}
} // namespace

void TF_FaturamentoConsultaClienteSefaz::ConsultaPessoaJuridica(TDataSet& linha, const QString& prefixo)
{
    const double pedido = linha.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const int tipo = linha.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsInteger();
    const double cliente = linha.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
    const QString cgc = linha.FieldByName(QStringLiteral("CGC")).AsString();
    QString xml;
    // The query comes before all the writes, so when it throws, neither an occurrence nor a status
    // is recorded for the row.
    const int codigo = ConsultaCNPJ(cgc, linha.FieldByName(QStringLiteral("UF")).AsString(),
                                    linha.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), xml);
    // CR LF is tried first, so that it counts as one break and not two. The lines are joined again
    // with CR LF when stored, which evens out mixed line ends.
    const QStringList resposta = xml.isEmpty() ? QStringList() : xml.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    const TRespostaSefaz& r = RespostaSefaz(codigo);
    // Each reply leaves an occurrence, the one for an unreachable service included, with the
    // history text telling the two cases apart.
    gravarOcorrenciaCliente(cgc, r.conexao ? kSemConexao : kConsultaAutomatica, QStringLiteral("Z"), resposta, cliente);
    // The new history row makes later rows of the same client come out as already blocked in
    // AvaliaPedido, without another query.
    if (r.bloqueia) gravarBloqueioCliente(cliente);
    atualizarSituacaoSefazPedido(QString::fromLatin1(r.situacao), tipo, pedido);
    // The line is printed and the results are counted only after the writes; if one of them
    // throws, AvaliaPedido prints its error line instead.
    adicionarLinhaResultado(prefixo + QString::fromUtf8(r.linha), r.cor);
    if (r.bloqueia) RegistraBloqueado(cliente);
    if (r.conexao) qtdeNaoConsultado += 1;
}

void TF_FaturamentoConsultaClienteSefaz::gravarOcorrenciaCliente(const QString& cgc, const QString& historico,
                                                                 const QString& tipoConsulta, const QStringList& resposta,
                                                                 double cliente)
{
    auto q = Consulta({
        QStringLiteral("INSERT /*PRG #9001*/ INTO NORVA_FIN.OCORRENCIA_CLIENTE"),
        QStringLiteral("  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA,"),
        QStringLiteral("   HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)"),
        QStringLiteral("VALUES (NORVA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, :TIPO_CONSULTA, 0,"),
        QStringLiteral("   :HISTORICO, SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)"),
    });
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q->ParamByName(QStringLiteral("TIPO_CONSULTA")).AsString(tipoConsulta);
    q->ParamByName(QStringLiteral("HISTORICO")).AsString(historico);
    const QString texto = resposta.join(QStringLiteral("\r\n"));
    if (!texto.isEmpty()) {
        // The name is the CGC followed by day, month and year in eight digits. Two replies for a
        // client on one day share it; the sequence number keeps the rows apart.
        q->ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(cgc + FormatDateTime(QStringLiteral("DDMMYYYY"), Date()) +
                                                                QStringLiteral(".xml"));
        q->ParamByName(QStringLiteral("ARQUIVO")).AsMemo(texto);
    } else {
        // A null carries no value from which a type could be told, so the type is named before the
        // parameter is cleared.
        q->ParamByName(QStringLiteral("NOME_ARQUIVO")).DataType(ftString);
        q->ParamByName(QStringLiteral("NOME_ARQUIVO")).Clear();
        q->ParamByName(QStringLiteral("ARQUIVO")).DataType(ftMemo);
        q->ParamByName(QStringLiteral("ARQUIVO")).Clear();
    }
    q->ExecSQL();
}

// Adds a row of type B dated now, the type situacaoBloqueioCliente compares its newest row for. It
// is reached only for a client whose latest row was not B.
void TF_FaturamentoConsultaClienteSefaz::gravarBloqueioCliente(double cliente)
{
    auto q = Consulta({
        QStringLiteral("INSERT /*PRG #9001*/ INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"),
        QStringLiteral("  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)"),
        QStringLiteral("VALUES (NORVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',"),
        QStringLiteral("   :CODIGO_CLIENTE, USER, 7)"),
    });
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q->ExecSQL();
}

void TF_FaturamentoConsultaClienteSefaz::atualizarSituacaoSefazPedido(const QString& situacao, int tipo, double pedido)
{
    // Only the column of the row's kind changes: the order's own client (1) or the
    // remittance client (2).
    auto q = Consulta({
        QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"),
        QStringLiteral("   SET ") + SituacaoSefazDoPedido(),
        QStringLiteral("       SITUACAO_SEFAZ_REMESSA = DECODE(:TIPO,2,:SITUACAO, SITUACAO_SEFAZ_REMESSA)"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
    });
    // TIPO and SITUACAO occur more than once in the statement and are bound once each, by name.
    // With kind 2 and status B the remittance column becomes B and the billing column is assigned
    // its own value.
    q->ParamByName(QStringLiteral("TIPO")).AsInteger(tipo);
    q->ParamByName(QStringLiteral("SITUACAO")).AsString(situacao);
    q->ParamByName(QStringLiteral("PEDIDO")).AsFloat(pedido);
    q->ExecSQL();
}

namespace {
// The right of the session's user to release orders not consulted; a user without a row
// has none.
bool PodeLiberarSemConsulta()
{
    // The employee is found by the database session's user, so the right follows the login of the
    // connection. A null or any value other than 1 means no right.
    auto q = Consulta({QStringLiteral("SELECT libera_pedido_sem_sintegra"),
                       QStringLiteral("  FROM NORVA_RH.FUNCIONARIO"),
                       QStringLiteral(" WHERE username =  trim(user)")});
    q->Open();
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("libera_pedido_sem_sintegra")).AsFloat() == 1;
}
} // namespace

bool TF_FaturamentoConsultaClienteSefaz::validarPedidosSemConsulta()
{
    // Recusa warns and aborts, so without the right the login below is not reached.
    if (!PodeLiberarSemConsulta()) Recusa(QStringLiteral("Usuário sem permissão para Liberar Romaneio"), mtWarning);
    // The release is confirmed by logging in again.
    bool conectou = false;
    try {
        auto login = std::make_unique<TF_ExpedicaoLogin>(this);
        login->ShowModal();
        // Copied out before the login window is freed at the end of this block.
        conectou = login->Conectou;
    } catch (const std::exception&) {
        // An error during login leaves by way of Abort and not as a result, so false means that
        // the login window closed without connecting.
        Abort();
    }
    return conectou;
}

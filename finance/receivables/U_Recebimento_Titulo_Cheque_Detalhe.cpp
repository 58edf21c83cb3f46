// One cheque of a cheque settlement: typed, or read from its CMC-7 line by the station's
// serial reader; the bar-code length, due-date, bank and species steps; the one-cheque
// rule when several titles are settled.
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace recebimento_titulo;

namespace {
const char* const kDescricaoChequeDetalhe =
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.dfm.inc"
    ;

// Locks or opens a field and gives it the matching colour, so that a read-only field also looks
// like one.
void Escreve(TDBEdit& e, bool pode)
{
    e.ReadOnly(!pode);
    e.Color(pode ? clWindow : clBtnFace);
}
} // namespace

// Cuts by fixed positions, counted from 0. "001234567890123456789012345678" gives bank "001",
// agency "2345", cheque "012345" and account "234567"; the remaining digits survive only in the
// full code. Text that is too short yields short or empty pieces rather than an error, and the
// length is checked in DBEdit4Exit.
TLeituraCMC7 FatiaCMC7(const QString& limpo)
{
    return {limpo.mid(0, 3), limpo.mid(3, 4), limpo.mid(11, 6), limpo.mid(23, 6), limpo};
}

// Translates the stored settings through lookup tables. For speed, data bits and flow control the
// port is assigned only on a match, so 9600 selects br9600 while 57600 is not in the table and
// leaves the speed as it was.
void AplicaParametrosLeitor(TComPort& porta, const TParametrosLeitor& p)
{
    static const std::pair<int, TBaudRate> velocidades[] = {{2400, br2400}, {4800, br4800}, {9600, br9600}, {14400, br14400}, {19200, br19200}, {38400, br38400}};
    static const std::pair<int, TDataBits> dados[] = {{5, dbFive}, {6, dbSix}, {7, dbSeven}, {8, dbEight}};
    static const std::pair<const char*, TParityBits> paridades[] = {{"Nenhum", prNone}, {"Par", prEven}, {"Ímpar", prOdd}, {"Marca", prMark}};
    static const std::pair<const char*, TFlowControl> fluxos[] = {{"Nenhum", fcNone}, {"Hardware", fcHardware}, {"Software", fcSoftware}};
    // Unlike the settings below, a missing port name is applied too, and it empties the port.
    porta.Port = p.porta.IsNullOrEmpty() ? QString() : p.porta.ToString().trimmed();
    const int bps = int(Numero(p.bits_segundos));
    for (const auto& [v, r] : velocidades)
        if (v == bps) porta.BaudRate = r;
    const int bits = int(Numero(p.bits_dados));
    for (const auto& [v, d] : dados)
        if (v == bits) porta.DataBits = d;
    const double parada = Numero(p.bits_parada);
    // 1 and 1.5 have their own settings and any other number, 0 included, gives two stop bits. The
    // value is kept as a double because 1.5 would be cut to 1 as an integer.
    porta.StopBits = parada == 1 ? sbOneStopBit : parada == 1.5 ? sbOne5StopBits : sbTwoStopBits;
    const QString paridade = p.paridade.IsNullOrEmpty() ? QString() : p.paridade.ToString().trimmed();
    // Set before the search so that a text outside the table ends up as space parity.
    porta.Parity.Bits = prSpace;
    // The names are decoded as UTF-8 because "Ímpar" holds an accented letter, which a Latin-1
    // reading of the same bytes would not match. The flow control names below are plain ASCII and
    // need no such care.
    for (const auto& [v, b] : paridades)
        if (paridade == QString::fromUtf8(v)) porta.Parity.Bits = b;
    const QString fluxo = p.controle_fluxo.IsNullOrEmpty() ? QString() : p.controle_fluxo.ToString().trimmed();
    for (const auto& [v, f] : fluxos)
        if (fluxo == QLatin1String(v)) porta.FlowControl.FlowControl = f;
}

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner, TF_Recebimento_Titulo_Cheque& prompt,
                                                                           TF_Recebimento_Titulo& tela)
    : TF_DetailGrid2(owner), prompt_(prompt), tela_(tela)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoChequeDetalhe), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.dfm"),
                 {{QStringLiteral("DS_Cheque_Pre"), &tela.DS_Cheque_Pre}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_banco)
        .BIND_MEMBER(DBText_Banco)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit12)
        .BIND_MEMBER(B_Especie)
        .BIND_MEMBER(DBText_Especie)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(B_CodigoBarra)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(DBDateEdit2)
        .BIND_MEMBER(DBText_Cliente_Codigo)
        .BIND_MEMBER(Label_Cliente)
        .BIND_MEMBER(Label_Empenho)
        .BIND_MEMBER(DBText_Empenho)
        .BIND_MEMBER(DBEdit_Portador)
        .BIND_MEMBER(DBEdit_Valor)
        .BIND_MEMBER(B_Porta)
        .BIND_MEMBER(ComLed1);
    // The reader's defaults until the station's parameters apply.
    ComPort.Port = QStringLiteral("COM2");
    ComPort.BaudRate = br2400;
    ComPort.DataBits = dbSeven;
    ComPort.Parity.Bits = prNone;
    ComPort.StopBits = sbOneStopBit;
    ComPort.FlowControl = TComFlowControl{};
    // Ties the packet splitter to the port, so that framed text from the reader arrives in the
    // handler set next.
    ComDataPacket1.SetComPort(&ComPort);
    ComDataPacket1.OnPacket = [this](TComDataPacket&, const QString& p) {
        // Packets that arrive while another form is in front are not this cheque's.
        if (Screen->ActiveForm() == this) ComDataPacket1Packet(p);
    };
    ComLedEstado.SetComPort(&ComPort);
    ComLedEstado.OnChange = [this](TComLed&, bool ligado) {
        if (ligado) ComPortAfterOpen(this);
        else ComPortAfterClose(this);
    };
    B_Porta->OnClick = [this](TObject* s) { B_PortaClick(s); };
    B_CodigoBarra->OnClick = [this](TObject* s) { B_CodigoBarraClick(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
    DBDateEdit2->OnExit = [this](TObject* s) { DBDateEdit2Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
    DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
    B_Especie->OnClick = [this](TObject* s) { B_EspecieClick(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit12->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit12KeyDown(s, k, sh); };
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_banco->Click();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3 && B_Especie->Enabled()) B_Especie->Click();
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe()
{
    // The splitter and the lamp are detached before the port closes, so that closing it does not
    // call back into a form that is being destroyed.
    ComDataPacket1.SetComPort(nullptr);
    ComLedEstado.SetComPort(nullptr);
    if (ComPort.Connected()) ComPort.Close();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterOpen(TObject*) { ComLed1->Hint(QStringLiteral("Leitor Ativado")); }

void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterClose(TObject*) { ComLed1->Hint(QStringLiteral("Leitor Desativado")); }

// Fills the starting fields of a new cheque, applies the one-cheque rule and then opens or locks
// the fields according to the reader. The prompt must have set operacao and mostra_valor
// beforehand.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = int(Numero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    Label_Empenho->Caption(plano_contas_unificado != 0 ? Txt("Conta Contábil") : QStringLiteral("Empenho"));
    TDataSet& c = *MainTable;
    // An existing cheque skips this block, so opening it for a change does not overwrite its
    // client, commitment or value.
    if (prompt_.operacao == QLatin1String("N")) {
        GravaCampo(c, QStringLiteral("CODIGO_CLIENTE"), tela_.ValorTrabalho(QStringLiteral("CODIGO_CLIENTE")));
        GravaCampo(c, QStringLiteral("CODIGO_EMPENHO"), tela_.ValorTrabalho(QStringLiteral("CODIGO_EMPENHO")));
        GravaCampo(c, QStringLiteral("NUMERO_COBRANCA"), 0.0);
        // For titles adding up to 350.00 the first cheque starts with 350.00, which already
        // satisfies the comparison made by the prompt's "&OK".
        if (mostra_valor) GravaCampo(c, QStringLiteral("VALOR"), prompt_.TotalTitulos());
    }
    // These two descriptions are looked up for new and existing cheques alike, from the codes the
    // row holds at this point; for a new cheque they must therefore follow the block above.
    GravaCampo(c, QStringLiteral("EMPENHO"), ValorSQL(QString::fromUtf8(kSQLDescricaoEmpenho), {{QStringLiteral("empenho"), c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()}}));
    const Variant cliente = ValorSQL(QString::fromUtf8(kSQLRazaoSocialCliente), {{QStringLiteral("cliente"), c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    Label_Cliente->Caption(cliente.IsNullOrEmpty() ? QString() : cliente.ToString());
    // On false the row being inserted has been cancelled, so nothing below may go on working with
    // it.
    if (!RegraUmCheque()) return;
    utiliza_leitor_cheque = int(Numero(LeConfiguracao(QStringLiteral("utiliza_leitor_cheque"))));
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->Visible(leitor);
    ComLed1->Visible(leitor);
    // With a reader in use, bank, agency, account and cheque number come from the code line and
    // are closed to typing; without one they are typed and the bar code field is locked instead.
    for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit5}) Escreve(*e, !leitor);
    b_banco->Enabled(!leitor);
    if (!leitor) {
        Escreve(*DBEdit4, false);
        B_CodigoBarra->Enabled(false);
        return;
    }
    try {
        ConfiguraLeitor();
        // Type "L" leaves the bar code field open from the start and disables the button beside
        // it. Other types lock the field until B_CodigoBarra opens it.
        const bool digitado = Tipo_Leitor == QLatin1String("L");
        Escreve(*DBEdit4, digitado);
        B_CodigoBarra->Enabled(!digitado);
    } catch (...) {
        // ConfiguraLeitor has already told the user about the failure, so the exception ends here
        // and the bar code field is opened for typing.
        Escreve(*DBEdit4, true);
        B_CodigoBarra->Enabled(false);
    }
    ActiveControl(DBEdit4);
}

// With several titles the settlement takes one cheque only: a second one being keyed is
// dropped and the form closes (false).
bool TF_Recebimento_Titulo_Cheque_Detalhe::RegraUmCheque()
{
    // Fewer than two titles, or no cheque counted yet, means no limit. With two titles and one
    // cheque already entered, the code below lets that cheque be changed but turns a second one
    // away.
    if (prompt_.QuantidadeTitulos() < 2 || tela_.v_total_cheques_inserido < 1) {
        prompt_.SpeedButton1->Enabled(true);
        B_Novo->Enabled(true);
        return true;
    }
    // Changing a cheque that already exists is allowed; only the button that would start another
    // one is disabled.
    if (MainTable->State() != dsInsert) {
        B_Novo->Enabled(false);
        return true;
    }
    // The row being inserted is cancelled first, then the changes pending in the dataset.
    MainTable->Cancel();
    tela_.Q_Cheque_Pre.CancelUpdates();
    prompt_.SpeedButton1->Enabled(false);
    PostClose();
    return false;
}

// Reads the reader's row for the current company and this workstation and opens the serial port
// when the type is "S". FormShow relies on the exception being passed on to fall back to typing.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    try {
        const auto q = Consulta(QString::fromUtf8(kSQLParametroLeitor), {{"empresa", Numero(EmpresaAtual())}, {"estacao", QString(NomeEstacao().toUpper())}});
        // Stored before the early return because FormShow tests Tipo_Leitor even when no serial
        // port is used. A station without a row gets an empty type.
        Tipo_Leitor = q->Eof() ? QString() : q->FieldByName(QStringLiteral("TIPO_LEITOR")).AsString().trimmed();
        if (q->Eof() || Tipo_Leitor != QLatin1String("S")) return;
        // The port may still be open from an earlier showing; it is closed so that the settings go
        // to a closed port and take effect with the Open() below.
        if (ComPort.Connected()) ComPort.Close();
        const auto v = [&q](const char* c) { return q->FieldByName(QLatin1String(c)).Value(); };
        AplicaParametrosLeitor(ComPort, {v("porta_leitor"), v("bits_segundos_leitor"), v("bits_dados_leitor"), v("Bits_Parada_leitor"),
                                         v("Paridade_leitor"), v("Controle_Fluxo_leitor")});
        // A reading is framed as STX and "<" at the start, ":" and ETX at the end. The marks are
        // set before the port opens so that the first packet is already cut correctly.
        ComDataPacket1.StartString = QString(QChar(2)) + QLatin1Char('<');
        ComDataPacket1.StopString = QLatin1Char(':') + QString(QChar(3));
        ComPort.Open();
    } catch (...) {
        MessageDlg(Txt("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros ou no botão "
                       "\"Leitor\" desta Tela!"),
                   mtError, mbOK);
        throw;
    }
}

// Shared by the serial port and by DBEdit4Exit, so scanned and typed lines are cleaned and split
// the same way. An error becomes a message and goes no further; fields written before it keep
// their new content.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString& pacote)
{
    try {
        const TLeituraCMC7 l = FatiaCMC7(LimpaLeituraCheque(pacote));
        TDataSet& c = *MainTable;
        // The pieces go in as read: a numeric column refuses one that is not a number.
        GravaCampo(c, QStringLiteral("CODIGO_BANCO"), l.banco);
        // Writing the bank code from program code does not raise the field's exit event, so the
        // bank name lookup is called directly.
        DBEdit1Exit(DBEdit1);
        GravaCampo(c, QStringLiteral("CODIGO_AGENCIA"), l.agencia);
        GravaCampo(c, QStringLiteral("NUMERO_CHEQUE"), l.cheque);
        GravaCampo(c, QStringLiteral("NUMERO_CONTA"), l.conta);
        GravaCampo(c, QStringLiteral("CODIGO_BARRA"), l.codigo);
        // Moves on to the due date, the next thing the code line does not supply, provided the
        // field can take the focus.
        if (DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) ActiveControl(DBDateEdit1);
    } catch (...) {
        MessageDlg(Txt("Erro na leitura do cheque!"), mtError, mbOK);
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(TObject*)
{
    try {
        // Closed before the dialog so that the new settings apply to a closed port. It is opened
        // again below unless the dialog has already done so.
        if (ComPort.Connected()) ComPort.Close();
        ComPort.ShowSetupDialog();
        if (!ComPort.Connected()) ComPort.Open();
    } catch (...) {
        // The reader stays as it could be set; the cheque can be typed.
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TObject*)
{
    // Opens the locked bar code field for one entry; DBEdit4Exit locks it again when the user
    // leaves it.
    Escreve(*DBEdit4, true);
    ActiveControl(DBEdit4);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TObject*)
{
    // An open field with text is treated like a packet from the reader, which fills bank, agency,
    // cheque number and account as well. This must precede the length check, which reads the
    // stored code and not the typed text.
    if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly() && !DBEdit4->Text().trimmed().isEmpty()) ComDataPacket1Packet(DBEdit4->Text());
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
    // Applies to new cheques alone. An empty code passes, since a cheque can be entered without
    // one, while a code of 29 or 31 characters sends the user back to the field.
    if (MainTable->State() == dsInsert && !codigo.isEmpty() && codigo.length() != 30) {
        MessageDlg(Txt("Quantidade de caracteres inválida para o código de barras !"), mtError, mbOK);
        ActiveControl(DBEdit4);
        Abort();
    }
    // The button is enabled only where the field is opened on request, so this restores the lock
    // there and leaves the field open for type "L" and after a reader failure.
    if (B_CodigoBarra->Enabled()) Escreve(*DBEdit4, false);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TObject*)
{
    // The initial due date is checked and copied while the cheque is new; on an existing one it
    // leaves the current due date alone.
    if (MainTable->State() != dsInsert) return;
    const Variant v = MainTable->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).Value();
    if (v.IsNullOrEmpty()) return;
    // The time of day is cut off, so a cheque due today is accepted and one due yesterday is
    // refused.
    if (Date() > v.ToDateTime().DatePart()) {
        MessageDlg(Txt("Data de vencimento não pode ser menor que a data atual!"), mtError, mbOK);
        ActiveControl(DBDateEdit1);
        Abort();
    }
    // Runs each time the field is left with a valid date, so returning to it replaces a different
    // due date keyed in the meantime.
    GravaCampo(*MainTable, QStringLiteral("VENCIMENTO"), v);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TObject*)
{
    const Variant v = MainTable->FieldByName(QStringLiteral("VENCIMENTO")).Value();
    // There is no test of the row's state here, so a changed cheque must also fall due today or
    // later. An empty date is let through.
    if (v.IsNullOrEmpty() || Date() <= v.ToDateTime().DatePart()) return;
    MessageDlg(Txt("Data de vencimento não pode ser menor que a data atual!"), mtError, mbOK);
    ActiveControl(DBDateEdit2);
    Abort();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TObject*)
{
    // The name is looked up from the code now in the row and written beside it. It is called on
    // leaving the field, after a search and after a reading, so that name and code stay together.
    GravaCampo(*MainTable, QStringLiteral("BANCO"),
               ValorSQL(QString::fromUtf8(kSQLNomeBanco), {{QStringLiteral("banco"), MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()}}));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(TObject*)
{
    const Variant banco = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaBanco), 2, true);
    // A search closed without a choice keeps the bank already in the row.
    if (banco.IsNullOrEmpty()) return;
    GravaCampo(*MainTable, QStringLiteral("CODIGO_BANCO"), banco);
    DBEdit1Exit(DBEdit1);
    ActiveControl(DBEdit1);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(TObject*)
{
    GravaCampo(*MainTable, QStringLiteral("DESCRICAO_ESPECIE"),
               ValorSQL(QString::fromUtf8(kSQLDescricaoEspecie), {{QStringLiteral("especie"), MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()}}));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(TObject*)
{
    const Variant especie = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaEspecieTitulo), 2, false);
    if (especie.IsNullOrEmpty()) return;
    GravaCampo(*MainTable, QStringLiteral("CODIGO_ESPECIE"), especie);
    // As with the bank, the value was set from code, so the description has to be refreshed by
    // calling the exit step.
    DBEdit12Exit(DBEdit12);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TObject* Sender)
{
    TF_DetailGrid2::B_GravaClick(Sender);
    // This label is not bound to the dataset, so the client name of the stored cheque has to be
    // cleared by hand.
    Label_Cliente->Caption(QString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TObject* Sender)
{
    // Set before the inherited step: the form may have been opened with "A" to change a cheque,
    // and from here on the row is a new one.
    prompt_.operacao = QStringLiteral("N");
    TF_DetailGrid2::B_NovoClick(Sender);
    Label_Cliente->Caption(QString());
}

// The serial bar-code reader of the payment-modality window: the port's settings from the
// station's parameter row, each line read into the bar-code edit of the row's bank and
// kind, the port settings dialog and the connection lights of the bar-code pages.
#include "finance/payables/RegrasConfiguraModalidade.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// Both parameters are bound in ConfiguraLeitor, which reads just the first row returned. No row
// for the company and station means a reader that is not set up there.
const char* const kSQLParametroPerifericosModalidade =
    "SELECT /*PRG #6018 */ * FROM NORVA_PCP.PARAMETRO_BALANCA WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao";

// Choosing a flow control sets the lines it implies, as the port's own property does:
// hardware is RTS handshake with CTS output flow, software XON/XOFF both ways.
void FluxoLeitorModalidade(TComFlowControl& f, const QString& texto)
{
    // Left unset until a known text is matched: any other text, an empty one included, returns
    // before f is touched, so the caller's flow control stays as it was. The comparison is
    // case-sensitive, so "hardware" changes nothing.
    TFlowControl fluxo;
    if (texto == QLatin1String("Nenhum"))
        fluxo = fcNone;
    else if (texto == QLatin1String("Hardware"))
        fluxo = fcHardware;
    else if (texto == QLatin1String("Software"))
        fluxo = fcSoftware;
    else
        return;
    f.FlowControl = fluxo;
    // "Hardware" gives rtsHandshake, CTS flow on and XON/XOFF off; "Software" gives rtsDisable,
    // CTS flow off and XON/XOFF on both ways; "Nenhum" turns all of them off. The DTR and DSR
    // settings are not touched here.
    f.ControlRTS = fluxo == fcHardware ? rtsHandshake : rtsDisable;
    f.OutCTSFlow = fluxo == fcHardware;
    f.XonXoffIn = f.XonXoffOut = fluxo == fcSoftware;
}
}  // namespace

QStringList SentencasLeitorModalidade() { return {QString::fromUtf8(kSQLParametroPerifericosModalidade)}; }

// Names the query, gives the port its starting values and hooks up the events without opening
// anything. The port is opened later, by ConfiguraLeitor or by the settings button.
void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaLeitor()
{
    Q_ParametroPerifericos.Name(QStringLiteral("Q_ParametroPerifericos"));
    Q_ParametroPerifericos.SQL.Text(QString::fromUtf8(kSQLParametroPerifericosModalidade));
    // The form's settings.
    ComPortLeitor.Port = QStringLiteral("COM2");
    ComPortLeitor.BaudRate = br9600;
    ComPortLeitor.DataBits = dbEight;
    ComPortLeitor.StopBits = sbOneStopBit;
    ComPortLeitor.Parity.Bits = prNone;
    TComFlowControl fluxo;
    fluxo.OutCTSFlow = true;
    fluxo.OutDSRFlow = false;
    fluxo.ControlDTR = dtrDisable;
    fluxo.ControlRTS = rtsHandshake;
    fluxo.XonXoffIn = fluxo.XonXoffOut = false;
    ComPortLeitor.FlowControl = fluxo;
    ComDataPacketLeitor.SetComPort(&ComPortLeitor);
    ComDataPacketLeitor.StartString.clear();
    // With no start string, a packet is whatever arrives up to the carriage return and line feed,
    // so the reader has to send both after each code.
    ComDataPacketLeitor.StopString = QStringLiteral("\r\n");
    ComDataPacketLeitor.OnPacket = [this](TComDataPacket& s, const QString& p) { ComDataPacketLeitorPacket(s, p); };
    for (const TLuzLeitorModalidade& l : LuzesLeitorModalidade()) {
        // The result is used without a null test, so a light listed in LuzesLeitorModalidade must
        // also have its entry in the table of LuzLeitor, spelled the same way.
        TComLed* luz = LuzLeitor(QLatin1String(l.luz));
        luz->LedSignal = lsConn;
        luz->SetComPort(&ComPortLeitor);
        luz->OnChange = [this](TComLed& s, bool ligado) { ComLedChange(s, ligado); };
    }
    B_Leitor->OnClick = [this](TObject* s) { B_LeitorClick(s); };
}

// Turns a light's name into the member that holds it, by exact comparison, and gives null for a
// name outside the table. PreparaLeitor uses it to connect the lights and ComLedChange to find
// which one fired.
TComLed* TF_Titulo_Pagar_Detalhe_Modalidade::LuzLeitor(const QString& nome)
{
    const std::pair<const char*, TComLed*> luzes[] = {
        {"ComLed1", &ComLed1},   {"ComLed2", &ComLed2},   {"ComLed3", &ComLed3},           {"ComLed4", &ComLed4},
        {"ComLed5", &ComLed5},   {"ComLed6", &ComLed6},   {"ComLed7", &ComLed7},           {"ComLed8", &ComLed8},
        {"ComLed9", &ComLed9},   {"ComLed10", &ComLed10}, {"ComLed11", &ComLed11},         {"ComLed12", &ComLed12},
        {"ComLed13", &ComLed13}, {"ComLed14", &ComLed14}, {"ComLedSicoob", &ComLedSicoob}, {"ComLedCtoSicoob", &ComLedCtoSicoob}};
    for (const auto& [n, luz] : luzes)
        if (nome == QLatin1String(n)) return luz;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor()
{
    try {
        // The port is closed before its settings change and opened again as the last step, so the
        // method can be called again while the reader is in use. If the station has no row, a port
        // that was open ends up closed.
        if (ComPortLeitor.Connected()) ComPortLeitor.Close();
        // The reader's settings of the company; none leaves the port closed.
        TQuery& q = Q_ParametroPerifericos;
        q.Close();
        q.ParamByName(QStringLiteral("codigo_empresa")).AsInteger(EmpresaAtual().ToInt());
        // The query compares the station by plain equality, so the name is put in capitals to meet
        // a value stored in capitals.
        q.ParamByName(QStringLiteral("estacao")).AsString(NomeEstacao().toUpper());
        q.Open();
        if (q.Eof()) return;
        TParametroLeitor p;
        p.Porta = q.FieldByName(QStringLiteral("porta_leitor")).AsString();
        p.BitsSegundos = q.FieldByName(QStringLiteral("bits_segundos_leitor")).AsInteger();
        p.BitsDados = q.FieldByName(QStringLiteral("bits_dados_leitor")).AsInteger();
        // Read as a decimal because a serial port can have 1.5 stop bits, which an integer would
        // lose.
        p.BitsParada = q.FieldByName(QStringLiteral("Bits_Parada_leitor")).AsFloat();
        p.Paridade = q.FieldByName(QStringLiteral("Paridade_leitor")).AsString();
        p.ControleFluxo = q.FieldByName(QStringLiteral("Controle_Fluxo_leitor")).AsString();
        AplicaParametroLeitor(p, ComPortLeitor);
        // Runs after the other settings, straight on the port's own flow control, so a known text
        // has the last word on the handshake lines.
        FluxoLeitorModalidade(ComPortLeitor.FlowControl, p.ControleFluxo);
        // A reading ends at the line's end.
        ComDataPacketLeitor.StartString.clear();
        ComDataPacketLeitor.StopString = QStringLiteral("\r\n");
        ComPortLeitor.Open();
    } catch (...) {
        // Reached from a failure at any step above, the query included, not just from opening the
        // port. The exception stops here and the caller carries on.
        MessageDlg(QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros "
                                     "ou no botão \"Leitor\" desta Tela!"),
                   mtError, mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TComDataPacket&, const QString& Packet)
{
    const QString codigo = Packet.trimmed();
    if (!MainTable) return;
    TQuery& r = Registro();
    // The edit the reading goes to depends on the modality's bank and layout.
    const int banco = int(NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    // Bank, modality and bank-file layout together pick the edit. An empty name means that no edit
    // fits the combination, and the reading is then dropped after the message.
    const QString edit = EditLeitorModalidade(banco, TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO")), leiaute_pagfor);
    if (edit.isEmpty()) {
        MessageDlg(QString::fromUtf8("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), mtError, mbOK);
        return;
    }
    // The reading replaces what the edit held, so scanning a second code does not append to the
    // first.
    Controle<TCustomEdit>(edit).Text(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TObject*)
{
    try {
        // The dialog works on a closed port, so that the new settings take effect when it is
        // opened again below.
        if (ComPortLeitor.Connected()) ComPortLeitor.Close();
        ComPortLeitor.ShowSetupDialog();
        if (!ComPortLeitor.Connected()) ComPortLeitor.Open();
    } catch (...) {
        // The reader stays as it could be set.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedChange(TComLed& Sender, bool AState)
{
    // The sender is recognised by its address, and the label paired with that light in the same
    // table gets the caption for the new state.
    for (const TLuzLeitorModalidade& l : LuzesLeitorModalidade())
        if (LuzLeitor(QLatin1String(l.luz)) == &Sender) Controle<TLabel>(QLatin1String(l.rotulo)).Caption(LegendaLuzLeitorModalidade(AState));
}

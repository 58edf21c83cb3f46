#pragma once
// TF_Recebimento_Titulo_Cheque_Detalhe ("Detalhe Recebimento Cheque"): one pre-dated cheque
// of a cheque settlement (the settlement screen's Q_Cheque_Pre), typed by hand or read
// from its CMC-7 line by a serial cheque reader configured per company and workstation
// (NORVA_PCP.PARAMETRO_BALANCA).
#include "framework/bases/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/os/Serial.h"
#include "shell/routines/U_NORVA_Arquivos.h"   // LimpaLeituraCheque

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Cheque;
class TDBEdit;
class TDBText;
class TDBDateEdit;

// The parts of a cleaned 30-digit CMC-7 line the cheque keeps.
struct TLeituraCMC7 {
    QString banco, agencia, cheque, conta, codigo;
};
TLeituraCMC7 FatiaCMC7(const QString& limpo);
// A station's reader row applied to the port: a value outside the known ones keeps the
// port's setting (the stop bits, the parity: their catch-all).
struct TParametrosLeitor {
    Variant porta, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo;
};
void AplicaParametrosLeitor(TComPort& porta, const TParametrosLeitor& p);

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Recebimento_Titulo_Cheque_Detalhe, TF_DetailGrid2)
public:
    TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner, TF_Recebimento_Titulo_Cheque& prompt, TF_Recebimento_Titulo& tela);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    int utiliza_leitor_cheque = 0;
    bool mostra_valor = false;
    QString Tipo_Leitor;
    int plano_contas_unificado = 0;

    TDBEdit* DBEdit1 = nullptr;    // bank
    TSpeedButton* b_banco = nullptr;
    TDBText* DBText_Banco = nullptr;
    TDBEdit* DBEdit2 = nullptr;    // agency
    TDBEdit* DBEdit3 = nullptr;    // account
    TDBEdit* DBEdit12 = nullptr;   // species
    TSpeedButton* B_Especie = nullptr;
    TDBText* DBText_Especie = nullptr;
    TDBEdit* DBEdit5 = nullptr;    // cheque number
    TDBEdit* DBEdit4 = nullptr;    // bar code
    TSpeedButton* B_CodigoBarra = nullptr;
    TDBDateEdit* DBDateEdit1 = nullptr;   // initial due date
    TDBDateEdit* DBDateEdit2 = nullptr;   // due date
    TDBText* DBText_Cliente_Codigo = nullptr;
    TLabel* Label_Cliente = nullptr;
    TLabel* Label_Empenho = nullptr;
    TDBText* DBText_Empenho = nullptr;
    TDBEdit* DBEdit_Portador = nullptr;
    TDBEdit* DBEdit_Valor = nullptr;
    TSpeedButton* B_Porta = nullptr;      // "Configurar"
    TLabel* ComLed1 = nullptr;            // the reader's lamp: its hint says the state

    TComPort ComPort;
    TComDataPacket ComDataPacket1;
    TComLed ComLedEstado;

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void ConfiguraLeitor();
    void ComDataPacket1Packet(const QString& pacote);
    void B_PortaClick(TObject* Sender);
    void B_CodigoBarraClick(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBDateEdit1Exit(TObject* Sender);
    void DBDateEdit2Exit(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void b_bancoClick(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);
    void B_EspecieClick(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit12KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The lamp's hint follows the port.
    void ComPortAfterOpen(TObject* Sender);
    void ComPortAfterClose(TObject* Sender);

private:
    bool RegraUmCheque();
    TF_Recebimento_Titulo_Cheque& prompt_;
    TF_Recebimento_Titulo& tela_;
};

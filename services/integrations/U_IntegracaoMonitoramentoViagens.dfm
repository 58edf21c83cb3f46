inherited F_IntegracaoMonitoramentoViagens: TF_IntegracaoMonitoramentoViagens
  Caption = 'Integração Monioramento de Viagem'
  Position = poScreenCenter
  Width = 809
  Height = 468
  object pnlTopo: TPanel
    Left = 0
    Top = 0
    Width = 809
    Height = 56
    Align = alTop
    object lblRomaneio: TLabel
      Left = 12
      Top = 8
      Width = 64
      Height = 17
      Caption = 'Romaneio:'
    end
    object dbRomaneio: TDBText
      Left = 80
      Top = 8
      Width = 120
      Height = 17
      DataSource = DS_Romaneio
      DataField = 'SEQUENCIAL_ROMANEIO'
    end
    object lblTransportador: TLabel
      Left = 12
      Top = 30
      Width = 90
      Height = 17
      Caption = 'Transportador:'
    end
    object dbCodTransportador: TDBText
      Left = 106
      Top = 30
      Width = 70
      Height = 17
      DataSource = DS_Romaneio
      DataField = 'ID_ENTIDADE_MOTORISTA'
    end
    object dbTransportador: TDBText
      Left = 180
      Top = 30
      Width = 380
      Height = 17
      DataSource = DS_Romaneio
      DataField = 'NOME'
    end
    object lblPlaca: TLabel
      Left = 580
      Top = 30
      Width = 40
      Height = 17
      Caption = 'Placa:'
    end
    object dbPlaca: TDBText
      Left = 624
      Top = 30
      Width = 120
      Height = 17
      DataSource = DS_Romaneio
      DataField = 'PLACA_VEICULO'
    end
  end
  object grpProgresso: TGroupBox
    Left = 0
    Top = 56
    Width = 809
    Height = 360
    Align = alClient
    Caption = ' Progresso '
    object memoRetorno: TRichEdit
      Left = 8
      Top = 20
      Width = 793
      Height = 332
      Align = alClient
      ReadOnly = True
    end
    object mmRequest: TMemo
      Left = 8
      Top = 20
      Width = 200
      Height = 60
      Visible = False
    end
  end
  object pnlOperacoes: TPanel
    Left = 0
    Top = 416
    Width = 809
    Height = 52
    Align = alBottom
    Caption = 'Operações'
    object btnCorrige: TButton
      Left = 8
      Top = 14
      Width = 70
      Height = 25
      Caption = 'Resolve'
    end
    object btn_Envia: TButton
      Left = 81
      Top = 14
      Width = 70
      Height = 25
      Caption = 'Envia'
    end
    object btnCancela: TButton
      Left = 154
      Top = 14
      Width = 70
      Height = 25
      Caption = 'Cancela'
    end
    object btnEnviaCarga: TButton
      Left = 227
      Top = 14
      Width = 80
      Height = 25
      Caption = 'Envia Carga'
      Visible = False
    end
    object btnEnviaPedidos: TButton
      Left = 310
      Top = 14
      Width = 90
      Height = 25
      Caption = 'Envia Pedidos'
      Visible = False
    end
    object btnProcessaRetorno: TButton
      Left = 403
      Top = 14
      Width = 110
      Height = 25
      Caption = 'Processa Retorno'
      Visible = False
    end
    object btnCancelaRota: TButton
      Left = 516
      Top = 14
      Width = 100
      Height = 25
      Caption = 'Cancelar Rotas'
      Visible = False
    end
    object btnApisulEnvia: TButton
      Left = 619
      Top = 14
      Width = 90
      Height = 25
      Caption = 'Envia Apisul'
      Visible = False
    end
    object btnApisulBusca: TButton
      Left = 619
      Top = 14
      Width = 90
      Height = 25
      Caption = 'Busca Apisul'
      Visible = False
    end
    object btnApisulCancela: TButton
      Left = 619
      Top = 14
      Width = 90
      Height = 25
      Caption = 'Cancela Apisul'
      Visible = False
    end
  end
end

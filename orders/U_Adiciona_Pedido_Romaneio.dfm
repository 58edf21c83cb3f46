inherited F_AdicionaPedidoRomaneio: TF_AdicionaPedidoRomaneio
  Caption = 'Adiciona Pedido ao Romaneio'
  Width = 1200
  Height = 640
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Left = 0
    end
    object b_Romaneio: TSpeedButton
      Left = 58
      Top = 0
      Width = 70
      Height = 26
      Caption = 'Romaneio'
      Flat = True
    end
    object b_enviar: TSpeedButton
      Left = 128
      Top = 0
      Width = 110
      Height = 26
      Caption = '&Enviar Expedição'
      Flat = True
    end
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 40
    Width = 540
    Height = 520
    Caption = 'Pedidos'
    object DBGrid1: TDBGrid
      Left = 2
      Top = 18
      Width = 536
      Height = 500
      Align = alClient
      Hint = 'Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !'
      ShowHint = True
    end
  end
  object b_Adiciona_Todos: TSpeedButton
    Left = 550
    Top = 120
    Width = 40
    Height = 26
    Caption = '>>'
    Flat = True
  end
  object b_Adiciona: TSpeedButton
    Left = 550
    Top = 160
    Width = 40
    Height = 26
    Caption = '>'
    Flat = True
  end
  object b_Remove: TSpeedButton
    Left = 550
    Top = 200
    Width = 40
    Height = 26
    Caption = '<'
    Flat = True
  end
  object b_Remove_Todos: TSpeedButton
    Left = 550
    Top = 240
    Width = 40
    Height = 26
    Caption = '<<'
    Flat = True
  end
  object GroupBox2: TGroupBox
    Left = 596
    Top = 40
    Width = 530
    Height = 520
    Caption = 'Romaneio'
    object Label3: TLabel
      Left = 8
      Top = 22
      Width = 70
      Height = 15
      Caption = 'Observações'
    end
    object Edit1: TEdit
      Left = 82
      Top = 18
      Width = 440
      Height = 23
    end
    object DBGrid2: TDBGrid
      Left = 2
      Top = 46
      Width = 526
      Height = 472
    end
  end
  object b_Sobe: TSpeedButton
    Left = 1132
    Top = 200
    Width = 30
    Height = 26
    Caption = '↑'
    Flat = True
  end
  object b_Desce: TSpeedButton
    Left = 1132
    Top = 240
    Width = 30
    Height = 26
    Caption = '↓'
    Flat = True
  end
  object Label1: TLabel
    Left = 8
    Top = 570
    Width = 110
    Height = 15
    Caption = 'Quantidade Pedidos'
  end
  object Label4: TLabel
    Left = 140
    Top = 570
    Width = 60
    Height = 15
    Caption = ''
  end
  object Label2: TLabel
    Left = 210
    Top = 570
    Width = 30
    Height = 15
    Caption = 'Peso'
  end
  object Label5: TLabel
    Left = 246
    Top = 570
    Width = 140
    Height = 15
    Caption = '0.000'
  end
  object pnlFiltros: TPanel
    Left = 4
    Top = 562
    Width = 1180
    Height = 36
    BevelOuter = bvNone
    object chkMeusPedidos: TCheckBox
      Left = 4
      Top = 8
      Width = 200
      Height = 20
      Caption = 'Visualizar Somente  meus Pedidos'
    end
    object CHK_FiltroData: TCheckBox
      Left = 214
      Top = 8
      Width = 100
      Height = 20
      Caption = 'Data Entrega'
    end
    object EDT_DataInicial: TcxDateEdit
      Left = 318
      Top = 6
      Width = 100
      Height = 21
    end
    object EDT_DataFinal: TcxDateEdit
      Left = 424
      Top = 6
      Width = 100
      Height = 21
    end
    object B_Filtrar: TButton
      Left = 530
      Top = 5
      Width = 70
      Height = 24
      Caption = 'Filtrar'
    end
    object rdgNomeSocialRazaoSocial: TRadioGroup
      Left = 610
      Top = 0
      Width = 300
      Height = 36
      Caption = 'Identificar clientes por'
      Columns = 2
      Items.Strings = (
        'Nome Fantasia'
        'Raz'#227'o Social')
      ItemIndex = 0
    end
  end
end

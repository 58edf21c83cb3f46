inherited F_DigitacaoPedidoMover: TF_DigitacaoPedidoMover
  Caption = 'Mover Pedido'
  Width = 520
  Height = 330
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object B_Confirmar: TSpeedButton
      Left = 0
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Confirmar'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    inherited B_Sair: TSpeedButton
      Left = 80
    end
  end
  object gbPedidoOrigem: TGroupBox
    Left = 8
    Top = 40
    Width = 496
    Height = 190
    Caption = 'Pedido Origem'
    object lblEmpresa: TLabel
      Left = 12
      Top = 22
      Width = 90
      Height = 15
      Caption = 'Empresa'
    end
    object txtEmpresa: TLabel
      Left = 110
      Top = 22
      Width = 370
      Height = 15
      Caption = ''
    end
    object lblPedido: TLabel
      Left = 12
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Pedido'
    end
    object txtPedido: TLabel
      Left = 110
      Top = 48
      Width = 370
      Height = 15
      Caption = ''
    end
    object lblAgente: TLabel
      Left = 12
      Top = 74
      Width = 90
      Height = 15
      Caption = 'Agente'
    end
    object txtAgente: TLabel
      Left = 110
      Top = 74
      Width = 370
      Height = 15
      Caption = ''
    end
    object lblCliente: TLabel
      Left = 12
      Top = 100
      Width = 90
      Height = 15
      Caption = 'Cliente'
    end
    object txtCliente: TLabel
      Left = 110
      Top = 100
      Width = 370
      Height = 15
      Caption = ''
    end
    object lblCategoria: TLabel
      Left = 12
      Top = 126
      Width = 90
      Height = 15
      Caption = 'Categoria'
    end
    object txtCategoria: TLabel
      Left = 110
      Top = 126
      Width = 370
      Height = 15
      Caption = ''
    end
    object lblTotalPedido: TLabel
      Left = 12
      Top = 152
      Width = 90
      Height = 15
      Caption = 'Total Pedido'
    end
    object txtTotalPedido: TLabel
      Left = 110
      Top = 152
      Width = 370
      Height = 15
      Caption = ''
    end
  end
  object gbEmpresaDestino: TGroupBox
    Left = 8
    Top = 236
    Width = 496
    Height = 56
    Caption = 'Empresa Destino'
    object ComboEmpresa: TcxLookupComboBox
      Left = 12
      Top = 22
      Width = 470
      Height = 21
    end
  end
end

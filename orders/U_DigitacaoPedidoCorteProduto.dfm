inherited F_DigitacaoPedidoCorteProduto: TF_DigitacaoPedidoCorteProduto
  Caption = 'Cortar Produto do Pedido'
  Width = 560
  Height = 360
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object btnCortarProduto: TSpeedButton
      Left = 58
      Top = 0
      Width = 110
      Height = 26
      Caption = '&Cortar Produto'
      Flat = True
    end
  end
  object pnlCorte: TPanel
    Align = alClient
    BevelOuter = bvNone
    object lblProduto: TLabel
      Left = 8
      Top = 8
      Width = 520
      Height = 15
    end
    object Label1: TLabel
      Left = 8
      Top = 32
      Width = 150
      Height = 15
      Caption = 'Quantidade'
    end
    object lblQuantidade: TLabel
      Left = 170
      Top = 32
      Width = 200
      Height = 15
    end
    object Label2: TLabel
      Left = 8
      Top = 52
      Width = 150
      Height = 15
      Caption = 'Valor Unitário'
    end
    object lblValorUnitario: TLabel
      Left = 170
      Top = 52
      Width = 200
      Height = 15
    end
    object Label3: TLabel
      Left = 8
      Top = 72
      Width = 150
      Height = 15
      Caption = 'Quantidade Original'
    end
    object lblQuantidadeOriginal: TLabel
      Left = 170
      Top = 72
      Width = 200
      Height = 15
    end
    object Label4: TLabel
      Left = 8
      Top = 92
      Width = 150
      Height = 15
      Caption = 'Quantidade Já Cortada'
    end
    object lblQuantidadeCortada: TLabel
      Left = 170
      Top = 92
      Width = 200
      Height = 15
    end
    object Label5: TLabel
      Left = 8
      Top = 120
      Width = 150
      Height = 15
      Caption = 'Quantidade à Cortar'
    end
    object nedtQtdeCortar: TNumEdit
      Left = 170
      Top = 116
      Width = 120
      Height = 21
    end
    object Label6: TLabel
      Left = 8
      Top = 146
      Width = 150
      Height = 15
      Caption = 'Justificativa'
    end
    object mmJustificativa: TMemo
      Left = 8
      Top = 164
      Width = 520
      Height = 100
    end
  end
end

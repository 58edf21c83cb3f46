inherited F_DigitacaoPedidoConsultaSaldo: TF_DigitacaoPedidoConsultaSaldo
  Caption = 'Consulta Saldo Estoque'
  Width = 800
  Height = 500
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object SpeedButton1: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Imprime'
      Hint = 'Imprimir o saldo'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    inherited B_Sair: TSpeedButton
      Left = 58
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 40
    Width = 784
    Height = 420
    Align = alClient
  end
end

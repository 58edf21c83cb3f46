inherited F_DigitacaoPedidoCancelamento: TF_DigitacaoPedidoCancelamento
  Caption = 'Motivo Cancelamento Pedido'
  Width = 460
  Height = 150
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object btnConfirmar: TSpeedButton
      Left = 0
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Confirmar o Cancelamento'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    inherited B_Sair: TSpeedButton
      Left = 80
      Hint = 'Fechar tela'
    end
  end
  object lblMotivo: TLabel
    Left = 12
    Top = 52
    Width = 60
    Height = 15
    Caption = 'Motivo'
  end
  object cmbMotivo: TcxLookupComboBox
    Left = 12
    Top = 70
    Width = 420
    Height = 21
  end
end

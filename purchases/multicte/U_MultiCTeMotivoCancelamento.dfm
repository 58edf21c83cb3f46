inherited F_MultiCTeMotivoCancelamento: TF_MultiCTeMotivoCancelamento
  Caption = 'Motivo Cancelamento Carga MultiCTe'
  ClientWidth = 655
  ClientHeight = 205
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object B_Confirmar: TSpeedButton
      Left = 0
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Fechar a tela'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    inherited B_Sair: TSpeedButton
      Left = 80
    end
  end
  object Label1: TLabel
    Left = 12
    Top = 56
    Width = 120
    Height = 15
    Caption = 'Motivo Cancelamento'
  end
  object edtMotivo: TMemo
    Left = 150
    Top = 52
    Width = 393
    Height = 89
  end
end

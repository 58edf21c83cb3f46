inherited F_MotivoSintegra: TF_MotivoSintegra
  Caption = 'Motivo para Libera'#231#227'o do Pedido'
  Width = 480
  Height = 260
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Caption = '&Ok'
      Hint = 'Ok e Fechar a tela'
    end
    object SpeedButton1: TSpeedButton
      Left = 58
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Cancelar'
      Hint = 'Cancelar'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
  end
  object Memo1: TMemo
    Align = alClient
  end
end

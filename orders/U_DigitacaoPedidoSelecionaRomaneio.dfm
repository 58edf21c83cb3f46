inherited F_DigitacaoPedidoSelecionaRomaneio: TF_DigitacaoPedidoSelecionaRomaneio
  Caption = 'Selecione o Romaneio'
  Width = 330
  Height = 140
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Caption = '&Ok'
      Hint = 'Confirmar o romaneio'
    end
    object SpeedButton3: TSpeedButton
      Left = 58
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Cancel'
      Hint = 'Sair do programa'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
  end
  object Label1: TLabel
    Left = 12
    Top = 48
    Width = 60
    Height = 15
    Caption = 'Romaneio'
  end
  object NumEdit1: TNumEdit
    Left = 80
    Top = 44
    Width = 150
    Height = 23
  end
  object SpeedButton1: TSpeedButton
    Left = 234
    Top = 44
    Width = 23
    Height = 23
    Caption = '...'
    Hint = 'Pesquisar romaneio'
    ShowHint = True
    Flat = True
  end
  inherited PopupMenu3: TPopupMenu
    inherited Sair1: TMenuItem
      Caption = 'C&onfirma'
      ShortCut = 13
    end
  end
end

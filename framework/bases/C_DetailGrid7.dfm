inherited CF_DetailGrid7: TCF_DetailGrid7
  PopupMenu = Detail_PopupMenu
  inherited ToolBar1: TToolBar
    object B_Novo: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Novo'
      ShowHint = True
      Flat = True
    end
    object B_Grava: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Grava'
      ShowHint = True
      Flat = True
    end
    object B_Sair: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Sair'
      ShowHint = True
      Flat = True
    end
  end
  object Detail_PopupMenu: TPopupMenu
    object Novo1: TMenuItem
      Caption = '&Novo'
      ShortCut = 45
    end
    object Grava1: TMenuItem
      Caption = '&Grava'
      ShortCut = 16467
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 16499
    end
  end
  object Child_PopupMenu: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 16429
    end
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 16397
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end

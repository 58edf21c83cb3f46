inherited F_DetailGrid2: TDetailGridNucleo
  PopupMenu = PopupMenu1
  inherited ToolBar1: TToolBar
    object B_Novo: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Novo'
      Hint = 'Grava e insere um novo registro'
      ShowHint = True
      Flat = True
    end
    object B_Grava: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Grava'
      Hint = 'Grava e fecha a tela'
      ShowHint = True
      Flat = True
    end
    object B_Sair: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Sair'
      Hint = 'Fecha a tela'
      ShowHint = True
      Flat = True
    end
  end
  object PopupMenu1: TPopupMenu
    object Novo1: TMenuItem
      Caption = '&Novo'
      ShortCut = 45
    end
    object Grava1: TMenuItem
      Caption = '&Grava'
      ShortCut = 16467
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
  object PopupMenu2: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 32781
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end

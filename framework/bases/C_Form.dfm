inherited F_Single_Form: TF_Single_Form
  PopupMenu = PopupMenu3
  inherited ToolBar1: TToolBar
    object B_Sair: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Sair'
      Hint = 'Cerra la pantalla'
      ShowHint = True
      Flat = True
    end
  end
  object PopupMenu3: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Salir'
      ShortCut = 27
    end
  end
end

inherited F_Single_Form5: TF_Single_Form5
  PopupMenu = PopupMenu3
  inherited ToolBar1: TToolBar
    object B_Sair: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Sair'
      Hint = 'Fechar a tela'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
  end
  object PopupMenu3: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
end

object F_Print_Form: TF_Print_Form
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 480
  Height = 300
  KeyPreview = True
  object ToolBar1: TToolBar
    Height = 38
    Align = alTop
    ShowCaptions = True
    ButtonHeight = 36
    ButtonWidth = 70
    object B_Visualiza: TToolButton
      Left = 0
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Visualiza'
      Hint = 'Exibe o relatório no vídeo'
    end
    object B_Imprime: TToolButton
      Left = 70
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Imprime'
      Hint = 'Imprime o relatório'
    end
    object B_Sair: TToolButton
      Left = 140
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Sair'
    end
  end
  object PrintDialog1: TPrintDialog
  end
  object PopupMenu1: TPopupMenu
    object Visualiza1: TMenuItem
      Caption = '&Visualiza'
      ShortCut = 16460
    end
    object Imprime1: TMenuItem
      Caption = '&Imprime'
      ShortCut = 16464
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
end

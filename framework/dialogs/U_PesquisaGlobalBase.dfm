object F_PesquisaBase: TF_PesquisaBase
  Caption = 'Pesquisa '
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 640
  Height = 420
  KeyPreview = True
  object ToolBar1: TToolBar
    Height = 38
    Align = alTop
    ShowCaptions = True
    ButtonWidth = 70
    ButtonHeight = 36
    object B_OK: TToolButton
      Left = 0
      Top = 0
      Width = 70
      Height = 36
      Caption = '&OK'
    end
    object B_Cancela: TToolButton
      Left = 70
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Cancela'
    end
    object B_Tabela: TToolButton
      Left = 140
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Tabela'
      Visible = False
    end
  end
  object Panel1: TPanel
    Height = 64
    Align = alTop
    Caption = ''
    object Word_Search: TEdit
    end
  end
  object PopupMenu1: TPopupMenu
    object Pesquisar1: TMenuItem
      Caption = '&Pesquisar'
      ShortCut = 114
    end
    object OK1: TMenuItem
      Caption = 'OK'
      ShortCut = 13
    end
    object Cancela1: TMenuItem
      Caption = 'Cancela'
      ShortCut = 27
    end
  end
  object PopupMenu2: TPopupMenu
    object Localizar1: TMenuItem
      Caption = '&Localizar'
      ShortCut = 13
    end
  end
end

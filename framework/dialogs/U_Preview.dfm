object F_Preview: TF_Preview
  Caption = 'Visualiza'#231#227'o'
  Left = 0
  Top = 0
  Width = 900
  Height = 640
  WindowState = wsMaximized
  PopupMenu = PopupMenu1
  object ToolBar1: TToolBar
    Height = 38
    Align = alTop
    ShowCaptions = True
    ButtonHeight = 36
    ButtonWidth = 64
    object B_Sair: TToolButton
      Left = 0
      Top = 0
      Width = 64
      Height = 36
      Caption = '&Sair'
      Hint = 'Fechar a janela'
      ShowHint = True
    end
    object B_Imprime: TToolButton
      Left = 64
      Top = 0
      Width = 64
      Height = 36
      Caption = '&Imprime'
      Hint = 'Imprimir o relatório'
      ShowHint = True
    end
  end
  object Panel2: TPanel
    Height = 34
    Align = alTop
    Caption = ''
    object SpeedButton3: TSpeedButton
      Left = 8
      Top = 5
      Width = 28
      Height = 24
      Caption = '|<'
      Hint = 'Primeira p'#225'gina'
      ShowHint = True
    end
    object SpeedButton4: TSpeedButton
      Left = 38
      Top = 5
      Width = 28
      Height = 24
      Caption = '<'
      Hint = 'P'#225'gina anterior'
      ShowHint = True
    end
    object SpeedButton5: TSpeedButton
      Left = 188
      Top = 5
      Width = 28
      Height = 24
      Caption = '>'
      Hint = 'Pr'#243'xima p'#225'gina'
      ShowHint = True
    end
    object SpeedButton6: TSpeedButton
      Left = 218
      Top = 5
      Width = 28
      Height = 24
      Caption = '>|'
      Hint = #218'ltima p'#225'gina'
      ShowHint = True
    end
    object LPaginacao: TLabel
      Left = 70
      Top = 9
      Width = 64
      Height = 16
      Caption = 'Pagina'#231#227'o'
      FocusControl = NumEdit1
    end
    object NumEdit1: TNumEdit
      Left = 136
      Top = 6
      Width = 48
      Height = 22
      Decimals = 0
      Alignment = taCenter
      Hint = 'Ir para a p'#225'gina ...'
      TabOrder = 0
    end
    object LZoom: TLabel
      Left = 256
      Top = 9
      Width = 40
      Height = 16
      Caption = 'Zoom'
      FocusControl = AdrockComboBox1
    end
    object AdrockComboBox1: TComboBox
      Left = 300
      Top = 6
      Width = 150
      Height = 22
      Style = csDropDownList
      Hint = 'Zoom'
      Items.Strings = (
        'Largura da P'#225'gina'
        'P'#225'gina Inteira'
        'Tamanho Normal'
        '10%'
        '25%'
        '50%'
        '75%'
        '100%'
        '150%')
    end
  end
  object Panel3: TPanel
    Height = 22
    Align = alBottom
    Caption = ''
    object L_Status: TLabel
      Left = 8
      Top = 3
      Width = 600
      Height = 16
      Caption = '...'
    end
  end
  object PopupMenu1: TPopupMenu
    object Imprime1: TMenuItem
      Caption = 'Imprime'
      ShortCut = 16464
    end
    object Irparapgina1: TMenuItem
      Caption = 'Ir para p'#225'gina ...'
      ShortCut = 16455
    end
    object Zoom1: TMenuItem
      Caption = 'Zoom'
      ShortCut = 16474
    end
    object Sair1: TMenuItem
      Caption = 'Sair'
      ShortCut = 27
    end
  end
end

inherited F_EntryGrid5: TF_EntryGrid5
  PopupMenu = PopupMenu1
  inherited ToolBar1: TToolBar
    object B_Novo: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Novo'
      Hint = 'Cria um novo registro'
      ShowHint = True
      Flat = True
    end
    object B_Altera: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Altera'
      Hint = 'Altera o registro corrente'
      ShowHint = True
      Flat = True
    end
    object B_Exclui: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Exclui'
      Hint = 'Exclui o registro corrente'
      ShowHint = True
      Flat = True
    end
    object B_Filtro: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Filtro'
      Hint = 'Filtra os dados'
      ShowHint = True
      Flat = True
    end
    object B_Localiza: TSpeedButton
      Left = 240
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Localiza'
      Hint = 'Localiza um registro'
      ShowHint = True
      Flat = True
    end
    object B_Print: TSpeedButton
      Left = 300
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Imprime'
      Hint = 'Imprime relatório de conferência'
      ShowHint = True
      Flat = True
    end
    object B_Pesquisa_Principal: TSpeedButton
      Left = 360
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Pesquisa'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object B_Sair: TSpeedButton
      Left = 420
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Sair'
      Hint = 'Fechar a janela'
      ShowHint = True
      Flat = True
    end
  end
  object PopupMenu1: TPopupMenu
    object Novo1: TMenuItem
      Caption = '&Novo'
      ShortCut = 45
    end
    object Altera1: TMenuItem
      Caption = '&Altera'
      ShortCut = 32781
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
    object Filtro1: TMenuItem
      Caption = '&Filtro'
      ShortCut = 16454
    end
    object Imprime1: TMenuItem
      Caption = '&Imprime'
      ShortCut = 16464
    end
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 32883
    end
  end
end

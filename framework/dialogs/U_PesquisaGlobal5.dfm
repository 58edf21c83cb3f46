inherited F_PesquisaGlobal5: TF_PesquisaGlobal5
  inherited Panel1: TPanel
    inherited ComboBox2: TComboBox
      Items.Strings = (
        'Iniciado'
        'Finalizado'
        'Contendo'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
    end
    inherited Word_Search: TEdit
      PopupMenu = PopupMenu2
    end
    object B_Localiza: TButton
      Left = 304
      Top = 32
      Width = 90
      Height = 25
      Caption = '&Localizar'
      Hint = 'Localiza um registro'
      Enabled = False
    end
  end
  inherited PopupMenu1: TPopupMenu
    inherited Pesquisar1: TMenuItem
      Caption = '&Localizar'
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
    DataSource = DataSource1
  end
end

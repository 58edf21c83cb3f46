inherited F_PesquisaGlobal2: TF_PesquisaGlobal2
  inherited Panel1: TPanel
    PopupMenu = PopupMenu2
    inherited ComboBox2: TComboBox
      Items.Strings = (
        'Contendo'
        'Iniciado'
        'Finalizado'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
    end
    object B_Pesquisa: TButton
      Left = 304
      Top = 32
      Width = 90
      Height = 25
      Caption = '&Pesquisar'
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
    DataSource = DataSource1
  end
end

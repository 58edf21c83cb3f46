inherited F_PesquisaGlobal: TF_PesquisaGlobal
  inherited Panel1: TPanel
    PopupMenu = PopupMenu2
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 110
      Height = 16
      Caption = 'Modo de Pesquisa:'
    end
    inherited Word_Search: TEdit
      Left = 8
      Top = 32
      Width = 300
      Height = 22
      Text = '%'
    end
    object RadioButton1: TRadioButton
      Left = 120
      Top = 6
      Width = 110
      Height = 18
      Caption = 'Conteúdo'
      Hint = 'Considera o conteúdo do campo para executar a pesquisa'
      Checked = True
    end
    object RadioButton2: TRadioButton
      Left = 230
      Top = 6
      Width = 110
      Height = 18
      Caption = 'Iniciado por'
      Hint = 'Considera o início do campo para executar a pesquisa'
    end
    object RadioButton3: TRadioButton
      Left = 340
      Top = 6
      Width = 110
      Height = 18
      Caption = 'Finalizado por'
      Hint = 'Considera o final do campo para executar a pesquisa'
    end
    object B_Pesquisa: TButton
      Left = 316
      Top = 30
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
    PopupMenu = PopupMenu1
  end
end

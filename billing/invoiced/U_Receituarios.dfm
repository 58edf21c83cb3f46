inherited F_Receituarios: TF_Receituarios
  Caption = 'Receituarios'
  inherited ToolBar1: TToolBar
    object btSelecionaTodos: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Selecionar Todos'
      ShowHint = True
      Flat = True
    end
    object b_imprimir: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Imprimir'
      ShowHint = True
      Flat = True
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    DataSource = DS_ReceituarioB
    Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit, dgMultiSelect]
    PopupMenu = PopupMenu1
    Columns = <
      item
        FieldName = 'NUMERO_RECEITA'
        Title.Caption = 'Receita'
        Width = 53
      end
      item
        FieldName = 'NOTA_SAIDA'
        Title.Caption = 'Nota'
        Width = 71
      end
      item
        FieldName = 'PRODUTO'
        Title.Caption = 'Produto'
        Width = 203
      end
      item
        FieldName = 'RAZAO_SOCIAL_CLIENTE'
        Title.Caption = 'Cliente'
        Width = 237
      end
      item
        FieldName = 'NOME_PROPRIEDADE'
        Title.Caption = 'Propriedade'
        Width = 165
      end
      item
        FieldName = 'DESCRICAO_CULTURA'
        Title.Caption = 'Cultura'
        Width = 120
      end
      item
        FieldName = 'DIAGNOSTICO'
        Title.Caption = 'Diagn'#243'stico'
        Width = 120
      end>
  end
  object PopupMenu1: TPopupMenu
    object SelecionarTodos1: TMenuItem
      Caption = 'Selecionar Todos'
      ShortCut = 16449
    end
    object Imprimir1: TMenuItem
      Caption = 'Imprimir'
      ShortCut = 16464
    end
  end
end

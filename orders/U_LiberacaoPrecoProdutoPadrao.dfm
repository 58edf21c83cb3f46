inherited F_LiberacaoPrecoProdutoPadrao: TF_LiberacaoPrecoProdutoPadrao
  Caption = 'Produtos Padrão'
  Width = 560
  Height = 420
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object B_Adiciona: TSpeedButton
      Left = 58
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Incluir'
      Flat = True
    end
    object B_Exclui: TSpeedButton
      Left = 116
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Excluir'
      Flat = True
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    DataSource = DS_ProdutosPadrao
    Columns = <
      item
        FieldName = 'CODIGO_PRODUTO'
        Title.Caption = 'Produto'
        Width = 90
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descrição'
        Width = 400
      end>
  end
end

inherited F_DevolucaoExportacaoProdutosManual: TF_DevolucaoExportacaoProdutosManual
  Left = 0
  Top = 0
  Caption = 'Exporta'#231#227'o dos Produtos Expedidos - Manual'
  Width = 640
  Height = 420
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 60
    Height = 17
    Caption = 'Pedido'
  end
  object EditPedido: TCurrencyEdit
    Left = 8
    Top = 62
    Width = 100
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
  end
  object b_pedido: TSpeedButton
    Left = 110
    Top = 62
    Width = 23
    Height = 21
    Caption = '...'
  end
  object Label4: TLabel
    Left = 140
    Top = 64
    Width = 480
    Height = 17
    Caption = '-'
  end
  object DBGrid1: TDBGrid
    Left = 8
    Top = 92
    Width = 620
    Height = 290
    DataSource = DS_Item_Pedido
    Columns = <
      item
        FieldName = 'CODIGO_PRODUTO'
        Title.Caption = 'C'#243'digo'
        Width = 80
        ReadOnly = True
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Produto'
        Width = 300
        ReadOnly = True
      end
      item
        FieldName = 'QUANTIDADE_EXPEDIDO'
        Title.Caption = 'Quantidade'
        Width = 100
      end
      item
        FieldName = 'QUANTIDADE_PESO'
        Title.Caption = 'Peso'
        Width = 100
      end>
  end
end

inherited F_Gera_Nota_Saida_Produto: TF_Gera_Nota_Saida_Produto
  Caption = 'Detalhes do Produto'
  Width = 590
  Height = 197
  object Label1: TLabel
    Left = 8
    Top = 52
    Width = 60
    Height = 15
    Caption = 'Produto'
  end
  object DBEdit1: TDBEdit
    Left = 100
    Top = 48
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'CODIGO_PRODUTO'
  end
  object b_produto: TSpeedButton
    Left = 192
    Top = 48
    Width = 24
    Height = 21
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 222
    Top = 52
    Width = 350
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'DESCRICAO'
  end
  object Label2: TLabel
    Left = 8
    Top = 84
    Width = 80
    Height = 15
    Caption = 'Quantidade'
  end
  object DBEdit2: TDBEdit
    Left = 100
    Top = 80
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'QUANTIDADE'
  end
  object Label3: TLabel
    Left = 8
    Top = 116
    Width = 90
    Height = 15
    Caption = 'Valor Unitário'
  end
  object DBEdit3: TDBEdit
    Left = 100
    Top = 112
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'VALOR_UNITARIO'
  end
end

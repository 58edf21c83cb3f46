inherited F_Faturamento_Nota_Saida_Item: TF_Faturamento_Nota_Saida_Item
  Caption = 'Detalhes Item'
  Width = 560
  Height = 420
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 80
    Height = 15
    Caption = 'Produto'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 60
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'CODIGO_PRODUTO'
  end
  object b_produto: TSpeedButton
    Left = 100
    Top = 59
    Width = 23
    Height = 22
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 128
    Top = 64
    Width = 400
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'DESCRICAO_PRODUTO'
  end
  object Label2: TLabel
    Left = 8
    Top = 88
    Width = 80
    Height = 15
    Caption = 'Quantidade'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 104
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'QUANTIDADE'
  end
  object Label3: TLabel
    Left = 104
    Top = 88
    Width = 80
    Height = 15
    Caption = 'Peso'
  end
  object DBEdit2: TDBEdit
    Left = 104
    Top = 104
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'PESO'
  end
  object Label4: TLabel
    Left = 200
    Top = 88
    Width = 80
    Height = 15
    Caption = 'Valor Unitário'
  end
  object DBEdit4: TDBEdit
    Left = 200
    Top = 104
    Width = 90
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'VALOR_UNITARIO'
  end
  object Label5: TLabel
    Left = 296
    Top = 88
    Width = 60
    Height = 15
    Caption = 'Desconto'
  end
  object DBEdit5: TDBEdit
    Left = 296
    Top = 104
    Width = 60
    Height = 21
    DataSource = DS_Item_Saida
    DataField = 'DESCONTO'
  end
  object Label6: TLabel
    Left = 358
    Top = 108
    Width = 12
    Height = 15
    Caption = '%'
  end
  object Label7: TLabel
    Left = 8
    Top = 132
    Width = 80
    Height = 15
    Caption = 'Valor Total'
  end
  object DBText2: TDBText
    Left = 8
    Top = 148
    Width = 90
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'VALOR_TOTAL'
  end
  object Label8: TLabel
    Left = 104
    Top = 132
    Width = 100
    Height = 15
    Caption = 'Valor Unit. Pauta'
  end
  object DBText3: TDBText
    Left = 104
    Top = 148
    Width = 90
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'VALOR_UNITARIO_PAUTA'
  end
  object AdrockDBRadioGroup1: TDBRadioGroup
    Left = 380
    Top = 88
    Width = 150
    Height = 70
    Caption = 'Tipo'
    DataSource = DS_Item_Saida
    DataField = 'TIPO_UNIDADE_MEDIDA'
    Items.Strings = (
      'Peso'
      'Unidade')
  end
  object Label9: TLabel
    Left = 8
    Top = 222
    Width = 80
    Height = 15
    Caption = 'Pesagens'
  end
  object DBGrid1: TDBGrid
    Left = 8
    Top = 238
    Width = 430
    Height = 140
    DataSource = DS_Item_Lote
    Columns = <
      item
        FieldName = 'ID_LOTE'
        Title.Caption = 'Lote'
        Width = 120
      end
      item
        FieldName = 'PESO'
        Title.Caption = 'Peso'
        Width = 100
      end>
  end
  object b_adiciona_pesagem: TSpeedButton
    Left = 444
    Top = 238
    Width = 90
    Height = 25
    Caption = 'Adiciona'
  end
  object b_modifica_pesagem: TSpeedButton
    Left = 444
    Top = 266
    Width = 90
    Height = 25
    Caption = 'Modifica'
  end
  object b_exclui_pesagem: TSpeedButton
    Left = 444
    Top = 294
    Width = 90
    Height = 25
    Caption = 'Exclui'
  end
end

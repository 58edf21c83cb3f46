object F_Nota_Entrada_Detalhe_OC_Novo: TF_Nota_Entrada_Detalhe_OC_Novo
  Caption = 'Notas de Entrada vinculadas ao Item da Ordem de Compra'
  Position = poScreenCenter
  Width = 720
  Height = 360
  object DBText3: TLabel
    Left = 8
    Top = 8
    Width = 600
    Height = 15
  end
  object grdNotas: TDBGrid
    Left = 0
    Top = 30
    Width = 700
    Height = 290
    DataSource = DS_Notas
    ReadOnly = True
    Columns = <
      item
        FieldName = 'NOTA_ENTRADA'
        Title.Caption = 'Nota'
        Width = 80
      end
      item
        FieldName = 'SERIE'
        Title.Caption = 'Série'
        Width = 50
      end
      item
        FieldName = 'DATA_ENTRADA'
        Title.Caption = 'Entrada'
        Width = 80
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emissão'
        Width = 80
      end
      item
        FieldName = 'QUANTIDADE_CONVERSAO'
        Title.Caption = 'Quantidade'
        Width = 90
      end
      item
        FieldName = 'CODIGO_UNIDADE_MEDIDA'
        Title.Caption = 'Und'
        Width = 40
      end
      item
        FieldName = 'VALOR_UNITARIO_ITEM'
        Title.Caption = 'Unitário'
        Width = 90
      end
      item
        FieldName = 'VALOR_TOTAL'
        Title.Caption = 'Total'
        Width = 90
      end>
  end
end

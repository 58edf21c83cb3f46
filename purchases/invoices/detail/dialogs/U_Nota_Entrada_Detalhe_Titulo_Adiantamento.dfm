inherited F_Nota_Entrada_Detalhe_Titulo_Adiantamento: TF_Nota_Entrada_Detalhe_Titulo_Adiantamento
  Caption = 'Títulos de Adiantamento'
  Position = poScreenCenter
  Width = 720
  Height = 380
  object grd_Titulo_Adiantamento: TDBGrid
    Left = 0
    Top = 30
    Width = 712
    Height = 320
    DataSource = DS_Titulo_Adiantamento
    Columns = <
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Título'
        Width = 120
      end
      item
        FieldName = 'DATA_BAIXA'
        Title.Caption = 'Liquidação'
        Width = 80
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 90
      end
      item
        FieldName = 'VALOR_ABERTO'
        Title.Caption = 'Valor Aberto'
        Width = 90
      end
      item
        FieldName = 'ANO_ORDEM_COMPRA'
        Title.Caption = 'Ano OC'
        Width = 60
      end
      item
        FieldName = 'NUMERO_ORDEM_COMPRA'
        Title.Caption = 'Ordem Compra'
        Width = 90
      end>
  end
end

inherited F_Nota_Faturada_Volumes: TF_Nota_Faturada_Volumes
  Caption = 'Alterar Volumes Nota Fiscal Sa'#237'da'
  Position = poScreenCenter
  Width = 580
  Height = 360
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 580
    Height = 323
    Align = alClient
    DataSource = DS_Nota_Fiscal
    Columns = <
      item
        FieldName = 'NUMERO_PEDIDO'
        Title.Caption = 'No. Pedido'
        Width = 66
        ReadOnly = True
      end
      item
        FieldName = 'NOTA_SAIDA'
        Title.Caption = 'No. Nota'
        Width = 67
        ReadOnly = True
      end
      item
        FieldName = 'RAZAO_SOCIAL'
        Title.Caption = 'Raz'#227'o Social Cliente'
        Width = 321
        ReadOnly = True
      end
      item
        FieldName = 'QUANTIDADE_VOLUMES'
        Title.Caption = 'Volume'
        Width = 69
      end>
  end
end

inherited F_Consulta_Divergencia_Detalhe_Novo: TF_Consulta_Divergencia_Detalhe_Novo
  Caption = 'Detalhes Divergências'
  Position = poScreenCenter
  Width = 720
  Height = 360
  object DBGrid1: TDBGrid
    Left = 0
    Top = 30
    Width = 700
    Height = 290
    DataSource = DS_Compra
    ReadOnly = True
    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection]
    Columns = <
      item
        FieldName = 'TIPO'
        Title.Caption = 'Tipo'
        Width = 40
      end
      item
        FieldName = 'OCORRENCIA'
        Title.Caption = 'Ocorrência'
        Width = 420
      end
      item
        FieldName = 'VALOR_A'
        Title.Caption = 'Valor A'
        Width = 110
      end
      item
        FieldName = 'VALOR_B'
        Title.Caption = 'Valor B'
        Width = 110
      end>
  end
end

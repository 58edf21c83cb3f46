inherited F_Faturamento_Agrupar_Romaneios: TF_Faturamento_Agrupar_Romaneios
  Caption = 'Agrupar Romaneios'
  Position = poScreenCenter
  Width = 760
  Height = 400
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 760
    Height = 363
    Align = alClient
    DataSource = DS_AgruparRomaneios
    Columns = <
      item
        FieldName = 'SEQUENCIAL_ROMANEIO'
        Title.Caption = 'Romaneio'
        Width = 70
      end
      item
        FieldName = 'DATA_ROMANEIO'
        Title.Caption = 'Data'
        Width = 80
      end
      item
        FieldName = 'DATA_FATURAMENTO'
        Title.Caption = 'Data Faturamento'
        Width = 100
      end
      item
        FieldName = 'PLACA_VEICULO'
        Title.Caption = 'Placa'
        Width = 70
      end
      item
        FieldName = 'RAZAO_SOCIAL'
        Title.Caption = 'Transportadora'
        Width = 200
      end>
  end
end

inherited F_Faturamento_Detalhe: TF_Faturamento_Detalhe
  Caption = 'Detalhe do Romaneio'
  Position = poScreenCenter
  Width = 800
  Height = 440
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 800
    Height = 403
    Align = alClient
    DataSource = DS_Pedido
    Columns = <
      item
        FieldName = 'NUMERO_PEDIDO'
        Title.Caption = 'Pedido'
        Width = 70
      end
      item
        FieldName = 'CODIGO_CLIENTE'
        Title.Caption = 'Cliente'
        Width = 60
      end
      item
        FieldName = 'RAZAO_SOCIAL'
        Title.Caption = 'Razão Social'
        Width = 240
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emissão'
        Width = 80
      end
      item
        FieldName = 'VALOR_TOTAL'
        Title.Caption = 'Valor'
        Width = 90
      end
      item
        FieldName = 'PESO_TOTAL_PEDIDO'
        Title.Caption = 'Peso'
        Width = 80
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situação'
        Width = 60
      end>
  end
end

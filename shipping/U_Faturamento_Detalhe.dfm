inherited F_Faturamento_Detalhe: TF_Faturamento_Detalhe
  Caption = 'Detalhe do Romaneio'
  Position = poScreenCenter
  Width = 1000
  Height = 440
  inherited ToolBar1: TToolBar
    object b_volta_expedicao: TSpeedButton
      Left = 60
      Top = 0
      Width = 140
      Height = 26
      Caption = '&Voltar para Expedição'
      Hint = 'Continuar Expedição'
      ShowHint = True
      Flat = True
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 1000
    Height = 403
    Align = alClient
    DataSource = DS_Pedido
    Columns = <
      item
        FieldName = 'sequencial_romaneio'
        Title.Caption = 'Romaneio'
        Width = 70
      end
      item
        FieldName = 'numero_pedido'
        Title.Caption = 'Número Pedido'
        Width = 90
      end
      item
        FieldName = 'ordem_carregamento'
        Title.Caption = 'Sequência'
        Width = 70
      end
      item
        FieldName = 'data_emissao'
        Title.Caption = 'Data Emissão'
        Width = 80
      end
      item
        FieldName = 'data_chegada'
        Title.Caption = 'Data Chegada'
        Width = 80
      end
      item
        FieldName = 'codigo_cliente'
        Title.Caption = 'Cliente'
        Width = 60
      end
      item
        FieldName = 'razao_social_cliente'
        Title.Caption = 'Razão Social'
        Width = 200
      end
      item
        FieldName = 'codigo_representante'
        Title.Caption = 'Agente'
        Width = 60
      end
      item
        FieldName = 'razao_social_representante'
        Title.Caption = 'Razão Social'
        Width = 180
      end
      item
        FieldName = 'SITUACAO_PEDIDO'
        Title.Caption = 'Situação'
        Width = 80
      end>
  end
end

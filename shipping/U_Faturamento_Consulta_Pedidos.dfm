inherited F_Faturamento_Consulta_Pedidos: TF_Faturamento_Consulta_Pedidos
  Caption = 'Pedidos'
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 760
  Height = 420
  inherited ToolBar1: TToolBar
    object b_faturar: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Faturar'
      Hint = 'Faturar Romaneio e gerar as Notas Fiscais'
      ShowHint = True
      Flat = True
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    DataSource = DS_Pedidos
    Columns = <
      item
        FieldName = 'SEQUENCIAL_PEDIDO'
        Title.Caption = 'Pedidos'
        Width = 70
      end
      item
        FieldName = 'CATEGORIA'
        Title.Caption = 'Categoria'
        Width = 140
      end
      item
        FieldName = 'CODIGO_CLIENTE'
        Title.Caption = 'Cliente'
        Width = 60
      end
      item
        FieldName = 'RAZAO_SOCIAL'
        Title.Caption = 'Razão Social'
        Width = 200
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emissão'
        Width = 80
      end
      item
        FieldName = 'AGENTE'
        Title.Caption = 'Agente'
        Width = 140
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situação'
        Width = 80
      end>
  end
end

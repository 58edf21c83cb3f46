inherited F_Faturamento_Detalhe_Romaneio_Remessa: TF_Faturamento_Detalhe_Romaneio_Remessa
  Caption = 'Detalhes Pedidos Remessa Armazenagem'
  Width = 760
  Height = 480
  Position = poScreenCenter
  object grdLotes: TcxGrid
    Left = 0
    Top = 40
    Width = 740
    Height = 360
    object viewLotes: TcxGridDBTableView
      OptionsData.Editing = False
      object viewLotesPEDIDO: TcxGridDBColumn
        Caption = 'Pedido'
        DataBinding.FieldName = 'NUMERO_PEDIDO'
        Visible = False
      end
      object viewLotesPRODUTO: TcxGridDBColumn
        Caption = 'Produto'
        DataBinding.FieldName = 'DESCRICAO_PRODUTO'
        Visible = False
      end
      object viewLotesQUANTIDADE: TcxGridDBColumn
        Caption = 'Quantidade'
        DataBinding.FieldName = 'QUANTIDADE'
        Width = 90
      end
      object viewLotesPESO: TcxGridDBColumn
        Caption = 'Peso'
        DataBinding.FieldName = 'PESO'
        Width = 100
      end
      object viewLotesNUMERO_CAIXA: TcxGridDBColumn
        Caption = 'Número Caixa'
        DataBinding.FieldName = 'NUMERO_CAIXA'
        Width = 120
      end
      object viewLotesDATA_PRODUCAO: TcxGridDBColumn
        Caption = 'Data Produção'
        DataBinding.FieldName = 'DATA_PRODUCAO'
        Width = 120
      end
      object viewLotesID_LOTE: TcxGridDBColumn
        Caption = 'Código Barra'
        DataBinding.FieldName = 'ID_LOTE'
        Width = 260
      end
    end
    object grdLotesLevel1: TcxGridLevel
      GridView = viewLotes
    end
  end
  object lblPesoTotal: TLabel
    Left = 8
    Top = 410
    Width = 80
    Height = 16
    Caption = 'Peso Total'
  end
  object txtPesoTotal: TDBText
    Left = 90
    Top = 410
    Width = 100
    Height = 16
    DataField = 'PESO_TOTAL'
  end
  object lblQuantidadeTotal: TLabel
    Left = 200
    Top = 410
    Width = 110
    Height = 16
    Caption = 'Quantidade Total'
  end
  object txtQuantidadeTotal: TDBText
    Left = 312
    Top = 410
    Width = 80
    Height = 16
    DataField = 'QUANTIDADE_TOTAL'
  end
  object lblPesoMedio: TLabel
    Left = 400
    Top = 410
    Width = 80
    Height = 16
    Caption = 'Peso Médio'
  end
  object txtPesoMedio: TDBText
    Left = 482
    Top = 410
    Width = 100
    Height = 16
    DataField = 'PESO_MEDIO'
  end
end

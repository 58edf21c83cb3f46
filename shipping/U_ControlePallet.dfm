inherited F_ControlePallet: TF_ControlePallet
  Caption = 'Controle Pallet''s'
  Width = 640
  Height = 360
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object B_Grava: TSpeedButton
      Left = 58
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Grava'
      Hint = 'Gravar a quantidade de pallets'
      ShowHint = True
      Flat = True
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object viewPedidos: TcxGridDBTableView
      DataController.DataSource = ds_pedidos
      OptionsView.Footer = True
      object viewPedidosSEQUENCIAL_PEDIDO: TcxGridDBColumn
        Caption = 'Pedido'
        DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
        Options.Editing = False
        Width = 70
      end
      object viewPedidosCODIGO_CLIENTE: TcxGridDBColumn
        Caption = 'Cliente'
        DataBinding.FieldName = 'CODIGO_CLIENTE'
        Options.Editing = False
        Width = 70
      end
      object viewPedidosRAZAO_SOCIAL: TcxGridDBColumn
        Caption = 'Razão Social'
        DataBinding.FieldName = 'RAZAO_SOCIAL'
        Options.Editing = False
        Width = 240
      end
      object viewPedidosCIDADE: TcxGridDBColumn
        Caption = 'Cidade'
        DataBinding.FieldName = 'CIDADE'
        Options.Editing = False
        Width = 140
      end
      object viewPedidosQUANTIDADE_PALLET: TcxGridDBColumn
        Caption = 'Qtde. Pallet'
        DataBinding.FieldName = 'QUANTIDADE_PALLET'
        Width = 80
      end
      DataController.Summary.FooterSummaryItems = <
        item
          Kind = skSum
          Column = viewPedidosQUANTIDADE_PALLET
          Format = '##,##00'
        end>
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = viewPedidos
    end
  end
end

inherited F_ExportacaoProdutosExpedidos: TF_ExportacaoProdutosExpedidos
  Caption = 'Exportação de Produtos Expedidos'
  Width = 1000
  Height = 600
  WindowState = wsMaximized
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Hint = 'Fechar a tela'
    end
  end
  object pnlOrigem: TPanel
    Left = 0
    Top = 40
    Width = 470
    Height = 520
    Caption = ' Origem '
    BevelOuter = bvNone
    object LabelOrigem1: TLabel
      Left = 8
      Top = 8
      Width = 50
      Height = 15
      Caption = 'Pedido'
    end
    object nedtPedOrigem: TEdit
      Left = 64
      Top = 4
      Width = 90
      Height = 21
      Text = '0'
    end
    object btnPsqPedOrigem: TButton
      Left = 156
      Top = 4
      Width = 24
      Height = 21
      Caption = '...'
    end
    object lblPedidoOrigem: TLabel
      Left = 188
      Top = 8
      Width = 270
      Height = 15
      Caption = '-'
    end
    object LabelOrigem2: TLabel
      Left = 8
      Top = 36
      Width = 50
      Height = 15
      Caption = 'Produto'
    end
    object Edt_ItemOrigem: TEdit
      Left = 64
      Top = 32
      Width = 90
      Height = 21
      Text = '0'
    end
    object b_item_origem: TButton
      Left = 156
      Top = 32
      Width = 24
      Height = 21
      Caption = '...'
    end
    object lb_ItemOrigem: TLabel
      Left = 188
      Top = 36
      Width = 270
      Height = 15
      Caption = '<Todos>'
    end
    object cxGridOrigem: TcxGrid
      Left = 4
      Top = 60
      Width = 462
      Height = 456
      object cxGridOrigemDBTableView1: TcxGridDBTableView
        DataController.DataSource = DS_Origem
        OptionsData.Editing = False
        OptionsSelection.MultiSelect = True
        object cxGridOrigemDBTableView1NUMERO_CAIXA: TcxGridDBColumn
          Caption = 'Número Caixa'
          DataBinding.FieldName = 'NUMERO_CAIXA'
          Width = 80
        end
        object cxGridOrigemDBTableView1PRODUTO: TcxGridDBColumn
          Caption = 'Produto'
          DataBinding.FieldName = 'PRODUTO'
          Width = 160
        end
        object cxGridOrigemDBTableView1DATA_PRODUCAO: TcxGridDBColumn
          Caption = 'Data Produção'
          DataBinding.FieldName = 'DATA_PRODUCAO'
          Width = 80
        end
        object cxGridOrigemDBTableView1PESO: TcxGridDBColumn
          Caption = 'Peso'
          DataBinding.FieldName = 'PESO'
          Properties.DisplayFormat = '##,###,##0.0'
          Width = 60
        end
        object cxGridOrigemDBTableView1QUANTIDADE: TcxGridDBColumn
          Caption = 'Qtde'
          DataBinding.FieldName = 'QUANTIDADE'
          Width = 40
        end
        object cxGridOrigemDBTableView1CODIGO_SIF: TcxGridDBColumn
          Caption = 'SIF'
          DataBinding.FieldName = 'CODIGO_SIF'
          Width = 40
        end
        object cxGridOrigemDBTableView1ID_ITEM_PEDIDO_LOTE: TcxGridDBColumn
          Caption = 'Seq Item Lote'
          DataBinding.FieldName = 'ID_ITEM_PEDIDO_LOTE'
          Width = 70
        end
      end
      object cxGridOrigemLevel1: TcxGridLevel
        GridView = cxGridOrigemDBTableView1
      end
    end
  end
  object pnlBotoes: TPanel
    Left = 472
    Top = 40
    Width = 56
    Height = 520
    BevelOuter = bvNone
    object btnOrigemDestino: TButton
      Left = 8
      Top = 160
      Width = 40
      Height = 28
      Caption = '>'
      Hint = 'Insere o registro selecionado'
      ShowHint = True
    end
    object btnOrigemDestinoTodos: TButton
      Left = 8
      Top = 200
      Width = 40
      Height = 28
      Caption = '>>'
      Hint = 'Insere todos registros'
      ShowHint = True
    end
    object btnDestinoOrigem: TButton
      Left = 8
      Top = 260
      Width = 40
      Height = 28
      Caption = '<'
      Hint = 'Retorna o registro selecionado'
      ShowHint = True
    end
    object btnDestinoOrigemTodos: TButton
      Left = 8
      Top = 300
      Width = 40
      Height = 28
      Caption = '<<'
      Hint = 'Retorna todos registros'
      ShowHint = True
    end
  end
  object pnlDestino: TPanel
    Left = 530
    Top = 40
    Width = 470
    Height = 520
    Caption = ' Destino '
    BevelOuter = bvNone
    object LabelDestino1: TLabel
      Left = 8
      Top = 8
      Width = 50
      Height = 15
      Caption = 'Pedido'
    end
    object nedtPedDestino: TEdit
      Left = 64
      Top = 4
      Width = 90
      Height = 21
      Text = '0'
    end
    object btnPsqPedDestino: TButton
      Left = 156
      Top = 4
      Width = 24
      Height = 21
      Caption = '...'
    end
    object lblPedidoDestino: TLabel
      Left = 188
      Top = 8
      Width = 270
      Height = 15
      Caption = '-'
    end
    object LabelDestino2: TLabel
      Left = 8
      Top = 36
      Width = 50
      Height = 15
      Caption = 'Produto'
    end
    object Edt_ItemDestino: TEdit
      Left = 64
      Top = 32
      Width = 90
      Height = 21
      Text = '0'
    end
    object b_item_destino: TButton
      Left = 156
      Top = 32
      Width = 24
      Height = 21
      Caption = '...'
    end
    object Lb_ItemDestino: TLabel
      Left = 188
      Top = 36
      Width = 270
      Height = 15
      Caption = '<Todos>'
    end
    object cxGridDestino: TcxGrid
      Left = 4
      Top = 60
      Width = 462
      Height = 456
      object cxGridDestinoDBTableView1: TcxGridDBTableView
        DataController.DataSource = DS_Destino
        OptionsData.Editing = False
        OptionsSelection.MultiSelect = True
        object cxGridDestinoDBTableView1NUMERO_CAIXA: TcxGridDBColumn
          Caption = 'Número Caixa'
          DataBinding.FieldName = 'NUMERO_CAIXA'
          Width = 80
        end
        object cxGridDestinoDBTableView1PRODUTO: TcxGridDBColumn
          Caption = 'Produto'
          DataBinding.FieldName = 'PRODUTO'
          Width = 160
        end
        object cxGridDestinoDBTableView1DATA_PRODUCAO: TcxGridDBColumn
          Caption = 'Data Produção'
          DataBinding.FieldName = 'DATA_PRODUCAO'
          Width = 80
        end
        object cxGridDestinoDBTableView1PESO: TcxGridDBColumn
          Caption = 'Peso'
          DataBinding.FieldName = 'PESO'
          Properties.DisplayFormat = '##,###,##0.0'
          Width = 60
        end
        object cxGridDestinoDBTableView1QUANTIDADE: TcxGridDBColumn
          Caption = 'Qtde'
          DataBinding.FieldName = 'QUANTIDADE'
          Width = 40
        end
        object cxGridDestinoDBTableView1CODIGO_SIF: TcxGridDBColumn
          Caption = 'SIF'
          DataBinding.FieldName = 'CODIGO_SIF'
          Width = 40
        end
        object cxGridDestinoDBTableView1ID_ITEM_PEDIDO_LOTE: TcxGridDBColumn
          Caption = 'Seq Item Lote'
          DataBinding.FieldName = 'ID_ITEM_PEDIDO_LOTE'
          Width = 70
        end
      end
      object cxGridDestinoLevel1: TcxGridLevel
        GridView = cxGridDestinoDBTableView1
      end
    end
  end
end

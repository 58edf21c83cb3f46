inherited F_DigitacaoPedidoListaCortesProdutos: TF_DigitacaoPedidoListaCortesProdutos
  Caption = 'Lista de Cortes de Produtos'
  Width = 1100
  Height = 560
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object btnRecuperar: TSpeedButton
      Left = 58
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Recuperar'
      Hint = 'Recuperar Produto'
      ShowHint = True
      Flat = True
    end
    object btnDescartar: TSpeedButton
      Left = 140
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Descartar'
      Hint = 'Descartar Produto'
      ShowHint = True
      Flat = True
    end
  end
  object rdgTipoFiltro: TRadioGroup
    Align = alTop
    Height = 52
    Caption = 'Filtro'
    Columns = 2
    Items.Strings = (
      'Todos'
      'Meu Pedido')
  end
  object PageControl1: TPageControl
    Align = alClient
    object tabPendentes: TTabSheet
      Caption = 'Pendentes'
      object pnlSelecao: TPanel
        Align = alRight
        Width = 130
        BevelOuter = bvNone
        object btnSelecionarTodos: TSpeedButton
          Left = 4
          Top = 8
          Width = 120
          Height = 26
          Caption = 'Selecionar Todos'
        end
        object btnDesmarcarTodos: TSpeedButton
          Left = 4
          Top = 40
          Width = 120
          Height = 26
          Caption = 'Desmarcar Todos'
        end
        object btnInverterSelecao: TSpeedButton
          Left = 4
          Top = 72
          Width = 120
          Height = 26
          Caption = 'Inverter Seleção'
        end
      end
      object cxGridPendentes: TcxGrid
        Align = alClient
        object cxGridPendentesDBBTV: TcxGridDBBandedTableView
          DataController.DataSource = DS_Pendentes
          OptionsView.GroupByBox = False
          OptionsView.Footer = True
          object cxGridPendentesDBBTVFLAG: TcxGridDBBandedColumn
            DataBinding.FieldName = 'FLAG'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Width = 30
          end
          object cxGridPendentesDBBTVCODIGO_PRODUTO: TcxGridDBBandedColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CODIGO_PRODUTO'
            Width = 60
          end
          object cxGridPendentesDBBTVDESCRICAO_PRODUTO: TcxGridDBBandedColumn
            Caption = 'Descrição'
            DataBinding.FieldName = 'DESCRICAO_PRODUTO'
            Width = 200
          end
          object cxGridPendentesDBBTVNUMERO_PEDIDO: TcxGridDBBandedColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'NUMERO_PEDIDO'
            Width = 60
          end
          object cxGridPendentesDBBTVQTDE_CORTE: TcxGridDBBandedColumn
            Caption = 'Qtde'
            DataBinding.FieldName = 'QTDE_CORTE'
            Width = 60
          end
          object cxGridPendentesDBBTVPESO_CORTE: TcxGridDBBandedColumn
            Caption = 'KG'
            DataBinding.FieldName = 'PESO_CORTE'
            Width = 70
          end
          object cxGridPendentesDBBTVCODIGO_UNIDADE_MEDIDO: TcxGridDBBandedColumn
            Caption = 'Unid.'
            DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDO'
            Width = 40
          end
          object cxGridPendentesDBBTVVALOR_UNITARIO: TcxGridDBBandedColumn
            Caption = 'Vlr. Unit.'
            DataBinding.FieldName = 'VALOR_UNITARIO'
            Width = 70
          end
          object cxGridPendentesDBBTVVALOR_TOTAL_ITEM: TcxGridDBBandedColumn
            Caption = 'Vlr. Total Item'
            DataBinding.FieldName = 'VALOR_TOTAL_ITEM'
            Width = 80
          end
          object cxGridPendentesDBBTVDISPONIVEL_CAIXA: TcxGridDBBandedColumn
            Caption = 'Qtde'
            DataBinding.FieldName = 'DISPONIVEL_CAIXA'
            Width = 60
          end
          object cxGridPendentesDBBTVDISPONIVEL_PESO: TcxGridDBBandedColumn
            Caption = 'KG'
            DataBinding.FieldName = 'DISPONIVEL_PESO'
            Width = 70
          end
          object cxGridPendentesDBBTVDATA_CORTE: TcxGridDBBandedColumn
            Caption = 'Data'
            DataBinding.FieldName = 'DATA_CORTE'
            Width = 80
          end
          object cxGridPendentesDBBTVUSUARIO_CORTE: TcxGridDBBandedColumn
            Caption = 'Usuário'
            DataBinding.FieldName = 'USUARIO_CORTE'
            Width = 70
          end
          object cxGridPendentesDBBTVJUSTIFICATIVA_CORTE: TcxGridDBBandedColumn
            Caption = 'Justificativa Corte'
            DataBinding.FieldName = 'JUSTIFICATIVA_CORTE'
            Width = 200
          end
        end
        object cxGridPendentesLevel1: TcxGridLevel
          GridView = cxGridPendentesDBBTV
        end
      end
    end
    object tabDescartados: TTabSheet
      Caption = 'Descartados'
      object cxGridDescartados: TcxGrid
        Align = alClient
        object cxGridDescartadosDBBTV: TcxGridDBBandedTableView
          DataController.DataSource = DS_Descartados
          OptionsData.Editing = False
          OptionsView.GroupByBox = False
          OptionsView.Footer = True
          object cxGridDescartadosDBBTVCODIGO_PRODUTO: TcxGridDBBandedColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CODIGO_PRODUTO'
            Width = 60
          end
          object cxGridDescartadosDBBTVDESCRICAO_PRODUTO: TcxGridDBBandedColumn
            Caption = 'Descrição'
            DataBinding.FieldName = 'DESCRICAO_PRODUTO'
            Width = 200
          end
          object cxGridDescartadosDBBTVNUMERO_PEDIDO: TcxGridDBBandedColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'NUMERO_PEDIDO'
            Width = 60
          end
          object cxGridDescartadosDBBTVQTDE_CORTE: TcxGridDBBandedColumn
            Caption = 'Qtde'
            DataBinding.FieldName = 'QTDE_CORTE'
            Width = 60
          end
          object cxGridDescartadosDBBTVPESO_CORTE: TcxGridDBBandedColumn
            Caption = 'KG'
            DataBinding.FieldName = 'PESO_CORTE'
            Width = 70
          end
          object cxGridDescartadosDBBTVCODIGO_UNIDADE_MEDIDO: TcxGridDBBandedColumn
            Caption = 'Unid.'
            DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDO'
            Width = 40
          end
          object cxGridDescartadosDBBTVVALOR_UNITARIO: TcxGridDBBandedColumn
            Caption = 'Vlr. Unit.'
            DataBinding.FieldName = 'VALOR_UNITARIO'
            Width = 70
          end
          object cxGridDescartadosDBBTVDATA_DESCARTE: TcxGridDBBandedColumn
            Caption = 'Data Descarte'
            DataBinding.FieldName = 'DATA_DESCARTE'
            Width = 90
          end
          object cxGridDescartadosDBBTVUSUARIO_DESCARTE: TcxGridDBBandedColumn
            Caption = 'Usuário Descarte'
            DataBinding.FieldName = 'USUARIO_DESCARTE'
            Width = 90
          end
        end
        object cxGridDescartadosLevel1: TcxGridLevel
          GridView = cxGridDescartadosDBBTV
        end
      end
    end
  end
end

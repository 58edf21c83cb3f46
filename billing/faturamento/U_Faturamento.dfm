inherited F_Faturamento: TF_Faturamento
  Left = 0
  Top = 0
  Width = 1024
  Height = 700
  Caption = 'Faturamento de Sa'#237'da'
  WindowState = wsMaximized
  // company and the plain billing date; the dashboard and the billing-date control are
  // placed on this panel by their own unit
  inherited ToolBar1: TToolBar
    object B_Localiza: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Localiza'
      Hint = 'Localizar Romaneio'
      ShowHint = True
      Flat = True
      Tag = 0
    end
    object b_ordem_entrega: TSpeedButton
      Left = 120
      Top = 0
      Width = 90
      Height = 26
      Caption = '&Ordem Entrega'
      Hint = 'Ordem de Entrega'
      ShowHint = True
      Flat = True
      Tag = 1
      Visible = False
    end
    object SpeedButton2: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Seleciona &Todos'
      Hint = 'Seleciona Todos'
      ShowHint = True
      Flat = True
      Tag = 2
      Visible = False
    end
    object b_frete: TSpeedButton
      Left = 240
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Fre&te'
      Hint = 'Frete'
      ShowHint = True
      Flat = True
      Tag = 3
      Visible = False
    end
    object b_distribuir: TSpeedButton
      Left = 300
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Dis&tribuir'
      Hint = 'Distribuir'
      ShowHint = True
      Flat = True
      Tag = 4
      Visible = False
    end
    object b_imprime_duplicata: TSpeedButton
      Left = 360
      Top = 0
      Width = 58
      Height = 26
      Caption = 'D&uplicatas'
      Hint = 'Imprime as duplicatas de uma faixa de romaneios'
      ShowHint = True
      Flat = True
      Tag = 6
    end
    object b_imprime_boleto: TSpeedButton
      Left = 420
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Boletos'
      Hint = 'Imprime os boletos de uma faixa de romaneios'
      ShowHint = True
      Flat = True
      Tag = 7
    end
  end
  object pnlTopoPrincipalFaturamento: TPanel
    Left = 0
    Top = 0
    Width = 68
    Height = 68
    Align = alTop
    BevelOuter = bvNone
    object lblEmpresa: TLabel
      Left = 8
      Top = 6
      Width = 90
      Height = 15
      Caption = 'Empresa'
    end
    object combo_empresas: TcxLookupComboBox
      Left = 8
      Top = 22
      Width = 380
      Height = 21
      TabStop = True
    end
    object pnl_dataFaturamentoOriginal: TPanel
      Left = 400
      Top = 2
      Width = 150
      Height = 60
      BevelOuter = bvNone
      object lblDataFaturamento: TLabel
        Left = 4
        Top = 4
        Width = 120
        Height = 15
        Caption = 'Data Faturamento'
      end
      object AdrockDateTimeEdit3: TDateEdit
        Left = 4
        Top = 20
        Width = 110
        Height = 21
        TabStop = True
      end
    end
    // the dashboard: a panel per count of the day's invoices, beside the company box
    object pnlDashBoard: TPanel
      Left = 560
      Top = 2
      Width = 790
      Height = 62
      BevelOuter = bvNone
      Caption = ''
      object pnl_faturados: TPanel
        Left = 2
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas Faturadas'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_faturados: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Faturadas'
        end
        object DBTXT_Faturadas: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas Faturadas'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_FATURADA'
        end
      end
      object pnl_autorizadas: TPanel
        Left = 100
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas Autorizadas'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_autorizadas: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Autorizadas'
        end
        object DBTXT_Autorizadas: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas Autorizadas'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_AUTORIZADA'
        end
      end
      object pnl_digitacao: TPanel
        Left = 198
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas em Digita'#231#227'o'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_digitacao: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Digita'#231#227'o'
        end
        object DBTXT_Digitacao: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas em Digita'#231#227'o'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_DIGITACAO'
        end
      end
      object pnl_processamento: TPanel
        Left = 296
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas em Processamento'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_processamento: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Processamento'
        end
        object DBTXT_Processamento: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas em Processamento'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_PROCESSAMENTO'
        end
      end
      object pnl_contingencia: TPanel
        Left = 394
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas em Conting'#234'ncia'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_contingencia: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Conting'#234'ncias'
        end
        object DBTXT_Contingencia: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas em Conting'#234'ncia'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_CONTINGENCIA'
        end
      end
      object pnl_anteriores: TPanel
        Left = 492
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as Conting'#234'ncias Anteriores'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_anteriores: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Anteriores'
        end
        object DBTXT_Anteriores: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as Conting'#234'ncias Anteriores'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_ANTERIORES'
        end
      end
      object pnl_Denegadas: TPanel
        Left = 590
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas Denegadas'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_Denegadas: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Denegadas'
        end
        object DBTXT_Denegadas: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas Denegadas'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_DENEGADA'
        end
      end
      object pnl_Canceladas: TPanel
        Left = 688
        Top = 2
        Width = 96
        Height = 58
        Caption = ''
        Hint = 'Clique aqui para visualizar as notas Canceladas'
        ShowHint = True
        Cursor = crHandPoint
        object lbl_Canceladas: TLabel
          Left = 2
          Top = 4
          Width = 92
          Height = 14
          Alignment = taCenter
          Caption = 'Canceladas'
        end
        object DBTXT_Canceladas: TDBText
          Left = 2
          Top = 22
          Width = 92
          Height = 30
          Alignment = taCenter
          Font.Size = 16
          Font.Style = [fsBold]
          Hint = 'Clique aqui para visualizar as notas Canceladas'
          ShowHint = True
          Cursor = crHandPoint
          DataSource = DS_Painel
          DataField = 'QTD_CANCELADA'
        end
      end
    end
    // the billing date opened and closed per company
    object pnl_DataFaturamento: TPanel
      Left = 4
      Top = 64
      Width = 560
      Height = 62
      BevelOuter = bvNone
      Caption = ''
      object lblDataFaturamentoNew: TLabel
        Left = 4
        Top = 2
        Width = 100
        Height = 14
        Caption = 'Data Faturamento'
        FocusControl = AdrockDateTimeEdit3_new
      end
      object AdrockDateTimeEdit3_new: TDateEdit
        Left = 4
        Top = 18
        Width = 100
        Height = 21
      end
      object btn_abrir: TcxButton
        Left = 110
        Top = 16
        Width = 72
        Height = 25
        Caption = 'Abrir'
        Hint = 'Abrir Data Faturamento'
        ShowHint = True
      end
      object btn_Fechar: TcxButton
        Left = 186
        Top = 16
        Width = 72
        Height = 25
        Caption = 'Fechar'
        Hint = 'Fechar Data Faturamento'
        ShowHint = True
        Enabled = False
      end
      object btnAtualizar: TcxButton
        Left = 262
        Top = 16
        Width = 72
        Height = 25
        Caption = 'Atualizar'
        Hint = 'Atualiza Controle Data Faturamento'
        ShowHint = True
      end
      object pnl_EtiquetaSituacaoFat: TPanel
        Left = 340
        Top = 16
        Width = 90
        Height = 25
        BevelOuter = bvNone
        Font.Color = clWhite
        Font.Style = [fsBold]
        Caption = ''
        Visible = False
      end
      object lblAbertura: TLabel
        Left = 4
        Top = 43
        Width = 70
        Height = 14
        Caption = 'Abertura:'
      end
      object DBTXT_UsuarioAbertura: TDBText
        Left = 76
        Top = 43
        Width = 190
        Height = 14
        DataSource = DS_ControleDataFaturamento
        DataField = 'DESC_ABERTURA'
      end
      object lblFechamento: TLabel
        Left = 272
        Top = 43
        Width = 80
        Height = 14
        Caption = 'Fechamento:'
      end
      object DBTXT_UsuarioFechamento: TDBText
        Left = 362
        Top = 43
        Width = 190
        Height = 14
        DataSource = DS_ControleDataFaturamento
        DataField = 'DESC_FECHAMENTO'
      end
    end
  end
  inherited PopupMenu3: TPopupMenu
    inherited Sair1: TMenuItem
      Caption = '&Sair'
    end
    object Faturar1: TMenuItem
      Caption = '&Faturar'
      ShortCut = 16454
    end
    object Pedido1: TMenuItem
      Caption = '&Pedidos'
      ShortCut = 16464
    end
    object eDoc1: TMenuItem
      Caption = 'e&Doc'
      ShortCut = 16452
    end
    object Fechamento1: TMenuItem
      Caption = 'F&echamento'
      ShortCut = 16453
    end
    object Frete1: TMenuItem
      Caption = 'Fre&te'
      ShortCut = 16468
      Visible = False
    end
    object ExecutaConsulta1: TMenuItem
      Caption = 'Executa Consulta'
      ShortCut = 120
    end
  end
  object PopupMenu1: TPopupMenu
    object Imprime1: TMenuItem
      Caption = '&Faturar'
      ShortCut = 32838
    end
    object Detalhes1: TMenuItem
      Caption = '&Detalhes'
      ShortCut = 32836
    end
    object SelecionarTodos1: TMenuItem
      Caption = 'Selecionar &Todos'
      ShortCut = 32852
    end
    object Distribuir: TMenuItem
      Caption = 'Distribuir'
      ShortCut = 16452
    end
  end
  // the pages
  object pgcPrincipal: TPageControl
    Left = 0
    Top = 105
    Width = 1024
    Height = 560
    Align = alClient
    object tbsExpedicao: TTabSheet
      Caption = ' Expedi'#231#227'o '
      object pnlTopoExpedicao: TPanel
        Left = 0
        Top = 0
        Width = 44
        Height = 44
        Align = alTop
        BevelOuter = bvNone
        object lblPedidoExpedicao: TLabel
          Left = 8
          Top = 2
          Width = 90
          Height = 15
          Caption = 'Pedido'
        end
        object edtPedidoExpedicao: TEdit
          Left = 8
          Top = 18
          Width = 120
          Height = 21
          TabStop = True
        end
        object btnLocalizaPedidos: TcxButton
          Left = 136
          Top = 12
          Width = 96
          Height = 28
          Caption = 'Localizar'
          TabStop = True
        end
        object btnEditarPedido: TcxButton
          Left = 240
          Top = 12
          Width = 110
          Height = 28
          Caption = '&Editar Pedido'
          TabStop = True
        end
        object btnConcluirExpedicao: TcxButton
          Left = 358
          Top = 12
          Width = 110
          Height = 28
          Caption = '&Concluir Expedi'#231#227'o'
          TabStop = True
        end
        object lblDataPedidoExpedicao: TLabel
          Left = 480
          Top = 2
          Width = 40
          Height = 15
          Caption = 'Data'
        end
        object dbtDataPedidoExpedicao: TDBText
          Left = 480
          Top = 20
          Width = 80
          Height = 17
          DataSource = DS_Pedido
          DataField = 'DATA_EMISSAO'
        end
        object lblCategoriaPedidoExpedicao: TLabel
          Left = 566
          Top = 2
          Width = 60
          Height = 15
          Caption = 'Categoria'
        end
        object dbtCodCategoriaPedidoExpedicao: TDBText
          Left = 566
          Top = 20
          Width = 30
          Height = 17
          DataSource = DS_Pedido
          DataField = 'SEQUENCIAL_CATEGORIA_PEDIDO'
        end
        object dbtDescCategoriaPedidoExpedicao: TDBText
          Left = 600
          Top = 20
          Width = 120
          Height = 17
          DataSource = DS_Pedido
          DataField = 'DESCRICAO_CATEGORIA'
        end
        object lblClientePedidoExpedicao: TLabel
          Left = 726
          Top = 2
          Width = 60
          Height = 15
          Caption = 'Cliente'
        end
        object dbtCodClientePedidoExpedicao: TDBText
          Left = 726
          Top = 20
          Width = 50
          Height = 17
          DataSource = DS_Pedido
          DataField = 'CODIGO_CLIENTE'
        end
        object dbtDescClientePedidoExpedicao: TDBText
          Left = 780
          Top = 20
          Width = 200
          Height = 17
          DataSource = DS_Pedido
          DataField = 'NOME_CLIENTE'
        end
        object lblAgenteVendasPedidoExpedicao: TLabel
          Left = 986
          Top = 2
          Width = 80
          Height = 15
          Caption = 'Agente Vendas'
        end
        object dbtCodAgenteVendasPedidoExpedicao: TDBText
          Left = 986
          Top = 20
          Width = 40
          Height = 17
          DataSource = DS_Pedido
          DataField = 'CODIGO_REPRESENTANTE'
        end
        object dbtDescAgenteVendasPedidoExpedicao: TDBText
          Left = 1030
          Top = 20
          Width = 200
          Height = 17
          DataSource = DS_Pedido
          DataField = 'RAZAO_SOCIAL_REPRESENTANTE'
        end
      end
      object grdPedidoExpedicao: TcxGrid
        Left = 0
        Top = 44
        Width = 800
        Height = 400
        Align = alClient
        object viewPedidoExpedicao: TcxGridDBTableView
          DataController.DataSource = DS_Item_Pedido
          OptionsView.GroupByBox = False
          OptionsView.Indicator = True
          object viewPedidoExpedicaoCODIGO_PRODUTO: TcxGridDBColumn
            Caption = 'Produto'
            DataBinding.FieldName = 'CODIGO_PRODUTO'
            Width = 80
            Options.Editing = False
          end
          object viewPedidoExpedicaoDESCRICAO: TcxGridDBColumn
            Caption = 'Descri'#231#227'o'
            DataBinding.FieldName = 'DESCRICAO'
            Width = 260
            Options.Editing = False
          end
          object viewPedidoExpedicaoQUANTIDADE: TcxGridDBColumn
            Caption = 'Vendido: Quantidade'
            DataBinding.FieldName = 'QUANTIDADE_UND_PEDIDO'
            Width = 100
            Options.Editing = False
          end
          object viewPedidoExpedicaoPESO_PEDIDO: TcxGridDBColumn
            Caption = 'Vendido: Peso'
            DataBinding.FieldName = 'QUANTIDADE_PESO_PEDIDO'
            Width = 90
            Options.Editing = False
          end
          object viewPedidoExpedicaoQUANTIDADE_EXPEDIDO: TcxGridDBColumn
            Caption = 'Expedido: Quantidade'
            DataBinding.FieldName = 'QUANTIDADE_EXPEDIDO'
            Width = 105
          end
          object viewPedidoExpedicaoPESO_EXPEDIDO: TcxGridDBColumn
            Caption = 'Expedido: Peso'
            DataBinding.FieldName = 'QUANTIDADE_PESO'
            Width = 90
          end
        end
        object grdPedidoExpedicaoLevel1: TcxGridLevel
          GridView = viewPedidoExpedicao
        end
      end
    end
    object tbsRomaneio: TTabSheet
      Caption = ' Romaneio '
      object pnlTopoRomaneio: TPanel
        Left = 0
        Top = 0
        Width = 44
        Height = 44
        Align = alTop
        BevelOuter = bvNone
        object lblNumeroRomaneio: TLabel
          Left = 8
          Top = 2
          Width = 160
          Height = 15
          Caption = '&Romaneio'
        end
        object edtRomaneio: TEdit
          Left = 8
          Top = 18
          Width = 100
          Height = 21
          ReadOnly = True
        end
        object ComboRomaneio: TcxLookupComboBox
          Left = 112
          Top = 18
          Width = 220
          Height = 21
        end
        object btnAdicionar: TcxButton
          Left = 340
          Top = 12
          Width = 90
          Height = 28
          Caption = 'Adicionar >>'
        end
        object btnRemover: TcxButton
          Left = 434
          Top = 12
          Width = 90
          Height = 28
          Caption = '<< Remover'
        end
        object btnOrdemUp: TcxButton
          Left = 528
          Top = 12
          Width = 40
          Height = 28
          Caption = #9650
          Hint = 'Subir na ordem de entrega'
        end
        object btnOrdemDown: TcxButton
          Left = 572
          Top = 12
          Width = 40
          Height = 28
          Caption = #9660
          Hint = 'Descer na ordem de entrega'
        end
        object btnGravaRomaneio: TcxButton
          Left = 620
          Top = 12
          Width = 90
          Height = 28
          Caption = '&Grava'
        end
        object btnCancelaRomaneio: TcxButton
          Left = 714
          Top = 12
          Width = 90
          Height = 28
          Caption = '&Cancela'
        end
      end
      object pgcRomaneio: TPageControl
        Left = 0
        Top = 0
        Width = 800
        Height = 150
        Align = alBottom
        Height = 150
        object tbsDadosRomaneio: TTabSheet
          Caption = ' Romaneio '
          object lblDataRomaneio: TLabel
            Left = 8
            Top = 4
            Width = 90
            Height = 15
            Caption = 'Data'
          end
          object deDataRomaneio: TcxDBDateEdit
            Left = 8
            Top = 20
            Width = 110
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'DATA'
          end
          object lblModalidadeFrete: TLabel
            Left = 126
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Modalidade Frete'
          end
          object dblkModalidadeFrete: TDBLookupComboBox
            Left = 126
            Top = 20
            Width = 220
            Height = 21
          end
          object lblDataSaida: TLabel
            Left = 354
            Top = 4
            Width = 90
            Height = 15
            Caption = 'Data Sa'#237'da'
          end
          object deDataSaida: TcxDBDateEdit
            Left = 354
            Top = 20
            Width = 110
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'DATA_SAIDA'
          end
          object lblLacre: TLabel
            Left = 472
            Top = 4
            Width = 90
            Height = 15
            Caption = 'Lacre'
          end
          object dbeLacre: TDBEdit
            Left = 472
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'NUMERO_LACRE'
          end
          object lblHorarioLacre: TLabel
            Left = 620
            Top = 4
            Width = 90
            Height = 15
            Caption = 'Hor'#225'rio Lacre'
          end
          object teHorarioLacre: TcxDBTimeEdit
            Left = 620
            Top = 20
            Width = 80
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'HORARIO_LACRE'
          end
          object lblObservacoes: TLabel
            Left = 8
            Top = 46
            Width = 90
            Height = 15
            Caption = 'Observa'#231#245'es'
          end
          object mmObservacoes: TDBMemo
            Left = 8
            Top = 62
            Width = 692
            Height = 50
            DataSource = DS_RomaneioTMP
            DataField = 'OBSERVACOES'
          end
        end
        object tbsDadosTransporte: TTabSheet
          Caption = ' Transporte '
          object lblPlaca: TLabel
            Left = 8
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Placa Ve'#237'culo / UF'
          end
          object DBEdit1: TDBEdit
            Left = 8
            Top = 20
            Width = 90
            Height = 21
            CharCase = ecUpperCase
            DataSource = DS_RomaneioTMP
            DataField = 'PLACA_VEICULO'
          end
          object cmbUF: TDBLookupComboBox
            Left = 102
            Top = 20
            Width = 50
            Height = 21
          end
          object lblTransportadora: TLabel
            Left = 160
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Transportadora'
          end
          object DBEdit2: TDBEdit
            Left = 160
            Top = 20
            Width = 70
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'SEQUENCIAL_TRANSPORTADORA'
          end
          object b_transportadora: TSpeedButton
            Left = 232
            Top = 19
            Width = 23
            Height = 23
            Caption = '...'
          end
          object DBText5: TDBText
            Left = 260
            Top = 22
            Width = 240
            Height = 17
            DataSource = DS_RomaneioTMP
            DataField = 'RAZAO_SOCIAL'
          end
          object lblVeiculo: TLabel
            Left = 8
            Top = 46
            Width = 90
            Height = 15
            Caption = 'Ve'#237'culo'
          end
          object DBEdit7: TDBEdit
            Left = 8
            Top = 62
            Width = 70
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'CODIGO_VEICULO'
          end
          object b_veiculo: TSpeedButton
            Left = 80
            Top = 61
            Width = 23
            Height = 23
            Caption = '...'
          end
          object DBText4: TDBText
            Left = 108
            Top = 64
            Width = 240
            Height = 17
            DataSource = DS_RomaneioTMP
            DataField = 'VEICULO_DESCRICAO'
          end
          object lblMotorista: TLabel
            Left = 360
            Top = 46
            Width = 90
            Height = 15
            Caption = 'Motorista'
          end
          object DBEdit8: TDBEdit
            Left = 360
            Top = 62
            Width = 70
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'CODIGO_MOTORISTA'
          end
          object b_motorista: TSpeedButton
            Left = 432
            Top = 61
            Width = 23
            Height = 23
            Caption = '...'
          end
          object DBText6: TDBText
            Left = 460
            Top = 64
            Width = 240
            Height = 17
            DataSource = DS_RomaneioTMP
            DataField = 'MOTORISTA_NOME'
          end
          object lblEntregador: TLabel
            Left = 8
            Top = 88
            Width = 90
            Height = 15
            Caption = 'Entregador 1'
          end
          object DBEdit9: TDBEdit
            Left = 8
            Top = 104
            Width = 70
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'CODIGO_ENTREGADOR'
          end
          object b_entregador: TSpeedButton
            Left = 80
            Top = 103
            Width = 23
            Height = 23
            Caption = '...'
          end
          object DBText10: TDBText
            Left = 108
            Top = 106
            Width = 240
            Height = 17
            DataSource = DS_RomaneioTMP
            DataField = 'ENTREGADOR_NOME'
          end
          object lblEntregador2: TLabel
            Left = 360
            Top = 88
            Width = 90
            Height = 15
            Caption = 'Entregador 2'
          end
          object DBE_Entregador2: TDBEdit
            Left = 360
            Top = 104
            Width = 70
            Height = 21
            DataSource = DS_RomaneioTMP
            DataField = 'CODIGO_ENTREGADOR2'
          end
          object b_entregador2: TSpeedButton
            Left = 432
            Top = 103
            Width = 23
            Height = 23
            Caption = '...'
          end
          object DBText13: TDBText
            Left = 460
            Top = 106
            Width = 240
            Height = 17
            DataSource = DS_RomaneioTMP
            DataField = 'ENTREGADOR_NOME2'
          end
        end
      end
      object pnlBackgroudPedidoRomaneio: TPanel
        Left = 0
        Top = 0
        Width = 400
        Height = 400
        Align = alClient
        BevelOuter = bvNone
        object pnlRomaneioPedidosExpedido: TPanel
          Left = 0
          Top = 0
          Width = 500
          Height = 500
          Align = alLeft
          BevelOuter = bvNone
          object pnlSelecaoPedidosExpedidos: TPanel
            Left = 0
            Top = 0
            Width = 32
            Height = 32
            Align = alRight
            BevelOuter = bvNone
            object SpeedButton4: TSpeedButton
              Left = 2
              Top = 4
              Width = 28
              Height = 26
              Caption = #10003
              Hint = 'Selecionar Todos'
              ShowHint = True
              Flat = True
            end
            object SpeedButton5: TSpeedButton
              Left = 2
              Top = 32
              Width = 28
              Height = 26
              Caption = #10007
              Hint = 'Desmarcar Todos'
              ShowHint = True
              Flat = True
            end
            object SpeedButton6: TSpeedButton
              Left = 2
              Top = 60
              Width = 28
              Height = 26
              Caption = #8644
              Hint = 'Inverter Sele'#231#227'o'
              ShowHint = True
              Flat = True
            end
          end
          object grdPedidosExpedidos: TcxGrid
            Left = 0
            Top = 0
            Width = 400
            Height = 300
            Align = alClient
            object viewPedidosExpedidos: TcxGridDBTableView
              DataController.DataSource = DS_PedidosExpedidos
              OptionsView.GroupByBox = False
              OptionsView.Indicator = True
              object viewPedidosExpedidosSELECIONA: TcxGridDBColumn
                DataBinding.FieldName = 'SELECIONA'
                Width = 24
                PropertiesClassName = 'TcxCheckBoxProperties'
                Properties.ValueChecked = 1
                Properties.ValueUnchecked = 0
                Properties.ImmediatePost = True
                Options.Sorting = False
                Options.Filtering = False
              end
              object viewPedidosExpedidosSEQUENCIAL_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido'
                DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
                Width = 70
                Options.Editing = False
              end
              object viewPedidosExpedidosNOME_CLIENTE: TcxGridDBColumn
                Caption = 'Raz'#227'o Social'
                DataBinding.FieldName = 'NOME_CLIENTE'
                Width = 220
                Options.Editing = False
              end
              object viewPedidosExpedidosCOMPOSICAO: TcxGridDBColumn
                DataBinding.FieldName = 'COMPOSICAO'
                Visible = False
                Options.Editing = False
              end
              object viewPedidosExpedidosQTDE_MARCHANT: TcxGridDBColumn
                DataBinding.FieldName = 'QTDE_MARCHANT'
                Visible = False
                Options.Editing = False
              end
            end
            object grdPedidosExpedidosLevel1: TcxGridLevel
              GridView = viewPedidosExpedidos
            end
          end
        end
        object pnlSelecaoPedidosRomaneio: TPanel
          Left = 0
          Top = 0
          Width = 32
          Height = 32
          Align = alRight
          BevelOuter = bvNone
          object SpeedButton3: TSpeedButton
            Left = 2
            Top = 4
            Width = 28
            Height = 26
            Caption = #10003
            Hint = 'Selecionar Todos'
            ShowHint = True
            Flat = True
          end
          object SpeedButton7: TSpeedButton
            Left = 2
            Top = 32
            Width = 28
            Height = 26
            Caption = #10007
            Hint = 'Desmarcar Todos'
            ShowHint = True
            Flat = True
          end
          object SpeedButton8: TSpeedButton
            Left = 2
            Top = 60
            Width = 28
            Height = 26
            Caption = #8644
            Hint = 'Inverter Sele'#231#227'o'
            ShowHint = True
            Flat = True
          end
        end
        object grdRomaneio: TcxGrid
          Left = 0
          Top = 0
          Width = 400
          Height = 300
          Align = alClient
          object viewRomaneio: TcxGridDBTableView
            DataController.DataSource = DS_Pedido_RomaneioTMP
            OptionsView.GroupByBox = False
            OptionsView.Indicator = True
            OptionsView.Footer = True
            object viewRomaneioSELECIONA: TcxGridDBColumn
              DataBinding.FieldName = 'SELECIONA'
              Width = 24
              PropertiesClassName = 'TcxCheckBoxProperties'
              Properties.ValueChecked = 1
              Properties.ValueUnchecked = 0
              Properties.ImmediatePost = True
              Options.Sorting = False
              Options.Filtering = False
            end
            object viewRomaneioORDEM_CARREGAMENTO: TcxGridDBColumn
              Caption = 'Ordem'
              DataBinding.FieldName = 'ORDEM_CARREGAMENTO'
              Width = 50
              Options.Editing = False
            end
            object viewRomaneioSEQUENCIAL_PEDIDO: TcxGridDBColumn
              Caption = 'Pedido'
              DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
              Width = 70
              Options.Editing = False
            end
            object viewRomaneioNOME_CLIENTE: TcxGridDBColumn
              Caption = 'Raz'#227'o Social'
              DataBinding.FieldName = 'NOME_CLIENTE'
              Width = 200
              Options.Editing = False
            end
            object viewRomaneioPESO_TOTAL_PEDIDO: TcxGridDBColumn
              Caption = 'Peso'
              DataBinding.FieldName = 'PESO_TOTAL_PEDIDO'
              Width = 80
              Options.Editing = False
            end
            object viewRomaneioVALOR_TOTAL: TcxGridDBColumn
              Caption = 'Valor Total'
              DataBinding.FieldName = 'VALOR_TOTAL'
              Width = 90
              Options.Editing = False
            end
          end
          object grdRomaneioLevel1: TcxGridLevel
            GridView = viewRomaneio
          end
        end
      end
    end
    object tbsFaturamento: TTabSheet
      Caption = ' Faturamento '
      object pnlFiltrosFaturamento: TPanel
        Left = 0
        Top = 0
        Width = 50
        Height = 50
        Align = alTop
        BevelOuter = bvNone
        object lblPeriodo: TLabel
          Left = 8
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Per'#237'odo'
        end
        object ComboPeriodo: TcxComboBox
          Left = 8
          Top = 20
          Width = 160
          Height = 21
          Properties.DropDownListStyle = lsFixedList
          Properties.Items.Strings = (
            'Hoje'
            'Ontem'
            'Esta Semana'
            'Semana Passada'
            'Este M'#234's'
            'M'#234's Passado'
            'Periodo Personalizado')
          ItemIndex = 0
          TabStop = True
        end
        object pnData: TPanel
          Left = 176
          Top = 2
          Width = 224
          Height = 44
          BevelOuter = bvNone
          Visible = False
          object lblDataInicial: TLabel
            Left = 4
            Top = 2
            Width = 90
            Height = 15
            Caption = 'Data Inicial'
          end
          object DataInicial: TcxDateEdit
            Left = 4
            Top = 18
            Width = 100
            Height = 21
            TabStop = True
          end
          object lblDataFinal: TLabel
            Left = 114
            Top = 2
            Width = 90
            Height = 15
            Caption = 'Data Final'
          end
          object DataFinal: TcxDateEdit
            Left = 114
            Top = 18
            Width = 100
            Height = 21
            TabStop = True
          end
        end
        object cbPendentes: TcxCheckBox
          Left = 410
          Top = 4
          Width = 100
          Height = 19
          Caption = 'Pendentes'
          TabStop = True
          Checked = True
        end
        object cbAptosFaturar: TcxCheckBox
          Left = 410
          Top = 26
          Width = 120
          Height = 19
          Caption = 'Aptos a Faturar'
          TabStop = True
        end
        object cbFaturados: TcxCheckBox
          Left = 535
          Top = 4
          Width = 100
          Height = 19
          Caption = 'Faturados'
          TabStop = True
        end
        object cbAutorizados: TcxCheckBox
          Left = 535
          Top = 26
          Width = 100
          Height = 19
          Caption = 'Autorizados'
          TabStop = True
        end
      end
      object pnlBotoesFuncoes: TPanel
        Left = 0
        Top = 0
        Width = 36
        Height = 36
        Align = alTop
        BevelOuter = bvNone
        object b_Pedidos: TcxButton
          Left = 8
          Top = 4
          Width = 96
          Height = 28
          Caption = 'Pe&didos'
          Hint = 'Exibir Pedidos do Romaneio'
          ShowHint = True
          TabStop = True
        end
        object b_fechamento: TcxButton
          Left = 108
          Top = 4
          Width = 96
          Height = 28
          Caption = 'F&echamento'
          TabStop = True
        end
        object b_faturar: TcxButton
          Left = 208
          Top = 4
          Width = 96
          Height = 28
          Caption = '&Faturar'
          TabStop = True
          Hint = 'Gerar Notas Fiscais para os Pedidos do Romaneio'
          ShowHint = True
        end
        object b_eDoc: TcxButton
          Left = 308
          Top = 4
          Width = 96
          Height = 28
          Caption = '&eDoc'
          Hint = 'Abrir gerenciador eDoc'
          ShowHint = True
          TabStop = True
        end
        object b_Agrupar: TcxButton
          Left = 408
          Top = 4
          Width = 96
          Height = 28
          Caption = '&Agrupar'
          Hint = 'Agrupar romaneios faturados em único romaneio'
          ShowHint = True
          TabStop = True
        end
        object b_Monitoramento: TcxButton
          Left = 508
          Top = 4
          Width = 110
          Height = 28
          Caption = 'Monitoramento'
          TabStop = True
          Visible = False
        end
        object b_MultiCTe: TcxButton
          Left = 900
          Top = 4
          Width = 96
          Height = 28
          Caption = '&Multi CTe'
          Hint = 'Abrir Gerenciador Multi CTe'
          ShowHint = True
          TabStop = True
          Align = alRight
          Visible = False
        end
      end
      object gpbObservacoesFaturamento: TGroupBox
        Left = 0
        Top = 0
        Width = 800
        Height = 110
        Caption = 'Observa'#231#245'es p/ faturamento'
        Align = alBottom
        Height = 110
        object cxGrid2: TcxGrid
          Left = 0
          Top = 0
          Width = 800
          Height = 90
          Align = alClient
          object cxGrid2DBTableView1: TcxGridDBTableView
            DataController.DataSource = DS_ObservacaoFaturamento
            OptionsView.GroupByBox = False
            OptionsView.Indicator = True
            object cxGrid2DBTableView1NUMERO_PEDIDO: TcxGridDBColumn
              Caption = 'N'#250'mero Pedido'
              DataBinding.FieldName = 'NUMERO_PEDIDO'
              Width = 100
              Options.Editing = False
            end
            object cxGrid2DBTableView1OBSERVACAO_NOTA: TcxGridDBColumn
              Caption = 'Observa'#231#227'o Nota'
              DataBinding.FieldName = 'OBSERVACAO_NOTA'
              Width = 640
              Options.Editing = False
            end
          end
          object cxGrid2Level1: TcxGridLevel
            GridView = cxGrid2DBTableView1
          end
        end
      end
      object pnlSelecaoRomaneios: TPanel
        Left = 0
        Top = 0
        Width = 32
        Height = 32
        Align = alRight
        BevelOuter = bvNone
        object b_SelecionarTodos: TSpeedButton
          Left = 2
          Top = 4
          Width = 28
          Height = 26
          Caption = #10003
          Hint = 'Selecionar Todos'
          ShowHint = True
          Flat = True
        end
        object b_DesmarcarTodos: TSpeedButton
          Left = 2
          Top = 32
          Width = 28
          Height = 26
          Caption = #10007
          Hint = 'Desmarcar Todos'
          ShowHint = True
          Flat = True
        end
        object b_InverterSelecao: TSpeedButton
          Left = 2
          Top = 60
          Width = 28
          Height = 26
          Caption = #8644
          Hint = 'Inverter Sele'#231#227'o'
          ShowHint = True
          Flat = True
        end
        object LblMensagem: TLabel
          Left = 2
          Top = 92
          Width = 28
          Height = 15
          Caption = ''
          Visible = False
        end
      end
      object cxGrid1: TcxGrid
        Left = 0
        Top = 86
        Width = 800
        Height = 300
        Align = alClient
        TabStop = True
        object cxGrid1DBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_Romaneio
          OptionsView.GroupByBox = False
          OptionsView.Indicator = True
          DataController.KeyFieldNames = 'SEQUENCIAL_ROMANEIO'
          OptionsSelection.MultiSelect = False
          object cxRomaneio: TcxGridDBColumn
            DataBinding.FieldName = 'SELECAO_EDOC'
            Width = 24
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Properties.ImmediatePost = True
            Options.Sorting = False
            Options.Filtering = False
            Options.Editing = True
          end
          object Romaneio: TcxGridDBColumn
            Caption = 'Romaneio'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Width = 70
            Options.Editing = False
          end
          object RomaneioMestre: TcxGridDBColumn
            Caption = 'Rom. Mestre'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO_MESTRE'
            Width = 80
            Options.Editing = False
          end
          object cxTransbordo: TcxGridDBColumn
            Caption = 'Transbordo'
            DataBinding.FieldName = 'POSSUI_TRANSBORDO'
            Width = 70
            Options.Editing = False
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ReadOnly = True
          end
          object PlacaVeiculo: TcxGridDBColumn
            Caption = 'Placa'
            DataBinding.FieldName = 'PLACA_VEICULO'
            Width = 70
            Options.Editing = False
          end
          object Data: TcxGridDBColumn
            Caption = 'Data'
            DataBinding.FieldName = 'DATA_ROMANEIO'
            Width = 80
            Options.Editing = False
          end
          object DataFaturamento: TcxGridDBColumn
            Caption = 'Data Faturamento'
            DataBinding.FieldName = 'DATA_FATURAMENTO'
            Width = 120
            Options.Editing = False
          end
          object Pedido: TcxGridDBColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'PEDIDOS'
            Width = 55
            Options.Editing = False
          end
          object NotasFiscais: TcxGridDBColumn
            Caption = 'Notas Fiscais'
            DataBinding.FieldName = 'NOTAS_FISCAIS'
            Width = 80
            Options.Editing = False
          end
          object NotasImpressas: TcxGridDBColumn
            Caption = 'Notas Autorizadas'
            DataBinding.FieldName = 'NOTAS_IMPRESSAS'
            Width = 108
            Options.Editing = False
          end
          object cxGrid1DBTVMultiCTe: TcxGridDBColumn
            Caption = 'Multi CTe'
            DataBinding.FieldName = 'SITUACAO_MULTI_CTE'
            Width = 70
            Visible = False
            Options.Editing = False
          end
          object Monitoramento: TcxGridDBColumn
            Caption = 'Monitoramento'
            DataBinding.FieldName = 'MONITORAMENTO'
            Width = 130
            Visible = False
            Options.Editing = False
          end
          object cxGrid1DBTableCTes: TcxGridDBColumn
            Caption = 'CTes '
            DataBinding.FieldName = 'QTD_CTE'
            Width = 45
            Options.Editing = False
          end
          object cxGrid1DBTableCTesAutorizados: TcxGridDBColumn
            Caption = 'CTes Autorizados'
            DataBinding.FieldName = 'QTD_CTE_AUTORIZADOS'
            Width = 102
            Options.Editing = False
          end
          object Boletos: TcxGridDBColumn
            Caption = 'Boletos'
            DataBinding.FieldName = 'QUANTIDADE_BOLETOS'
            Width = 55
            Options.Editing = False
          end
          object Duplicatas: TcxGridDBColumn
            Caption = 'Duplicatas'
            DataBinding.FieldName = 'QUANTIDADE_DUPLICATAS'
            Width = 65
            Options.Editing = False
          end
          object RegiaoVenda: TcxGridDBColumn
            Caption = 'Regi'#227'o de Venda'
            DataBinding.FieldName = 'DESCRICAO_REGIAO_VENDA'
            Width = 120
            Options.Editing = False
          end
          object Observacoes: TcxGridDBColumn
            Caption = 'Observa'#231#245'es'
            DataBinding.FieldName = 'OBSERVACOES_ROMANEIO'
            Width = 200
            Options.Editing = False
          end
          object SEQUENCIAL_TRANSPORTADORA: TcxGridDBColumn
            Caption = 'Transportadora'
            DataBinding.FieldName = 'SEQUENCIAL_TRANSPORTADORA'
            Width = 90
            Options.Editing = False
          end
          object cxGrid1DBTableView1RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'RAZAO_SOCIAL'
            Width = 200
            Options.Editing = False
          end
          object GERA_MDFE_AUTOMATICO: TcxGridDBColumn
            Caption = 'MDFe Autom'#225'tico'
            DataBinding.FieldName = 'GERA_MDFE_AUTOMATICO'
            Width = 95
            Options.Editing = False
          end
          object TIPO_ROMANEIO: TcxGridDBColumn
            Caption = 'Tipo'
            DataBinding.FieldName = 'TIPO_ROMANEIO'
            Width = 40
            Visible = False
            Options.Editing = False
          end
          object LIBERADO: TcxGridDBColumn
            Caption = 'Liberado'
            DataBinding.FieldName = 'USUARIO_LIBERACAO_FATURAMENTO'
            Width = 80
            Visible = False
            Options.Editing = False
          end
          object cxGrid1DBTableLocal_Expedicao: TcxGridDBColumn
            Caption = 'Local Expedi'#231#227'o'
            DataBinding.FieldName = 'LOCAL_EXPEDICAO'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE: TcxGridDBColumn
            Caption = 'Modalidade Frete'
            DataBinding.FieldName = 'CODIGO_MODALIDADE_FRETE'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object CodigoVeiculo: TcxGridDBColumn
            Caption = 'Ve'#237'culo'
            DataBinding.FieldName = 'CODIGO_VEICULO'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object CODIGO_MOTORISTA: TcxGridDBColumn
            Caption = 'Motorista'
            DataBinding.FieldName = 'CODIGO_MOTORISTA'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object ID_MDFE: TcxGridDBColumn
            Caption = 'MDFe'
            DataBinding.FieldName = 'ID_MDFE'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object RM: TcxGridDBColumn
            Caption = 'RM'
            DataBinding.FieldName = 'RM'
            Width = 30
            Visible = False
            Options.Editing = False
          end
        end
        object cxGrid1Level1: TcxGridLevel
          GridView = cxGrid1DBTableView1
        end
      end
    end
    object tbsMDFe: TTabSheet
      Caption = ' MDFe '
      object pnlFiltrosMDFe: TPanel
        Left = 0
        Top = 0
        Width = 50
        Height = 50
        Align = alTop
        BevelOuter = bvNone
        object lblPeriodoMDFe: TLabel
          Left = 8
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Per'#237'odo'
        end
        object comboPeriodoMDfe: TcxComboBox
          Left = 8
          Top = 20
          Width = 160
          Height = 21
          Properties.DropDownListStyle = lsFixedList
          Properties.Items.Strings = (
            'Hoje'
            'Ontem'
            'Esta Semana'
            'Semana Passada'
            'Este M'#234's'
            'M'#234's Passado'
            'Periodo Personalizado')
          ItemIndex = 0
          TabStop = True
        end
        object pnDataMDFe: TPanel
          Left = 176
          Top = 2
          Width = 224
          Height = 44
          BevelOuter = bvNone
          Visible = False
          object lblDataIniMDFe: TLabel
            Left = 4
            Top = 2
            Width = 90
            Height = 15
            Caption = 'Data Inicial'
          end
          object DataIniMDFe: TcxDateEdit
            Left = 4
            Top = 18
            Width = 100
            Height = 21
            TabStop = True
          end
          object lblDataFimMDFe: TLabel
            Left = 114
            Top = 2
            Width = 90
            Height = 15
            Caption = 'Data Final'
          end
          object DataFimMDFe: TcxDateEdit
            Left = 114
            Top = 18
            Width = 100
            Height = 21
            TabStop = True
          end
        end
        object cbSemMDFe: TcxCheckBox
          Left = 410
          Top = 4
          Width = 90
          Height = 19
          Caption = 'Sem MDFe'
          TabStop = True
          Checked = True
        end
        object cbMDFeAbertos: TcxCheckBox
          Left = 410
          Top = 26
          Width = 90
          Height = 19
          Caption = 'Abertos'
          TabStop = True
        end
        object cbMDFeEmitidos: TcxCheckBox
          Left = 505
          Top = 4
          Width = 90
          Height = 19
          Caption = 'Emitidos'
          TabStop = True
        end
        object cbMDFeDenegados: TcxCheckBox
          Left = 505
          Top = 26
          Width = 90
          Height = 19
          Caption = 'Denegados'
          TabStop = True
        end
        object cbMDFeEncerrados: TcxCheckBox
          Left = 600
          Top = 4
          Width = 90
          Height = 19
          Caption = 'Encerrados'
          TabStop = True
        end
        object cbMDFeCancelados: TcxCheckBox
          Left = 600
          Top = 26
          Width = 90
          Height = 19
          Caption = 'Cancelados'
          TabStop = True
        end
        object btnGerarMDFe: TcxButton
          Left = 700
          Top = 12
          Width = 100
          Height = 28
          Caption = '&Gerar MDFe'
          TabStop = True
        end
        object b_eDocMDFe: TcxButton
          Left = 806
          Top = 12
          Width = 80
          Height = 28
          Caption = 'e&Doc'
          TabStop = True
        end
      end
      object pnlSelecaoMDFe: TPanel
        Left = 0
        Top = 0
        Width = 32
        Height = 32
        Align = alRight
        BevelOuter = bvNone
        object SpeedButton11: TSpeedButton
          Left = 2
          Top = 4
          Width = 28
          Height = 26
          Caption = #10003
          Hint = 'Selecionar Todos'
          ShowHint = True
          Flat = True
        end
        object SpeedButton10: TSpeedButton
          Left = 2
          Top = 32
          Width = 28
          Height = 26
          Caption = #10007
          Hint = 'Desmarcar Todos'
          ShowHint = True
          Flat = True
        end
        object SpeedButton9: TSpeedButton
          Left = 2
          Top = 60
          Width = 28
          Height = 26
          Caption = #8644
          Hint = 'Inverter Sele'#231#227'o'
          ShowHint = True
          Flat = True
        end
      end
      object grdMDFe: TcxGrid
        Left = 0
        Top = 50
        Width = 800
        Height = 300
        Align = alClient
        TabStop = True
        object grdMDFeDBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_MDFe
          OptionsView.GroupByBox = False
          OptionsView.Indicator = True
          DataController.KeyFieldNames = 'SEQUENCIAL_ROMANEIO'
          object DBTVSelecao: TcxGridDBColumn
            DataBinding.FieldName = 'SELECAO'
            Width = 24
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Properties.ImmediatePost = True
            Options.Sorting = False
            Options.Filtering = False
            Options.Editing = True
          end
          object DBTVSequencialRomaneio: TcxGridDBColumn
            Caption = 'Romaneio'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Width = 70
            Options.Editing = False
          end
          object DBTVDataRomaneio: TcxGridDBColumn
            Caption = 'Data'
            DataBinding.FieldName = 'DATA_ROMANEIO'
            Width = 80
            Options.Editing = False
          end
          object DBTVObsRomaneio: TcxGridDBColumn
            Caption = 'Observa'#231#245'es'
            DataBinding.FieldName = 'OBS_ROMANEIO'
            Width = 180
            Options.Editing = False
          end
          object DBTVTransportadora: TcxGridDBColumn
            Caption = 'Transportadora'
            DataBinding.FieldName = 'SEQUENCIAL_TRANSPORTADORA'
            Width = 90
            Options.Editing = False
          end
          object DBTVRazaoSocial: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'RAZAO_SOCIAL'
            Width = 180
            Options.Editing = False
          end
          object DBTVPlaca: TcxGridDBColumn
            Caption = 'Placa'
            DataBinding.FieldName = 'PLACA'
            Width = 70
            Options.Editing = False
          end
          object DBTVSituacaoDescricao: TcxGridDBColumn
            Caption = 'Situa'#231#227'o MDFe'
            DataBinding.FieldName = 'SITUACAO_DESCRICAO'
            Width = 90
            Options.Editing = False
          end
          object DBTVChave: TcxGridDBColumn
            Caption = 'Chave'
            DataBinding.FieldName = 'ID_MDFE'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object DBTVModelo: TcxGridDBColumn
            Caption = 'Mod.'
            DataBinding.FieldName = 'MODELO'
            Width = 40
            Options.Editing = False
          end
          object DBTVEspecie: TcxGridDBColumn
            Caption = 'Esp.'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVNumeroMDFe: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_MDFE'
            Width = 75
            Options.Editing = False
          end
          object DBTVSerie: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVModo: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'DESC_FORMA_EMISSAO'
            Width = 80
            Options.Editing = False
          end
          object DBTVEmissao: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 110
            Options.Editing = False
          end
          object DBTVEmitente: TcxGridDBColumn
            Caption = 'Emitente'
            DataBinding.FieldName = 'EMITENTE'
            Width = 60
            Options.Editing = False
          end
          object DBTVValorTotal: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 90
            Options.Editing = False
            Properties.DisplayFormat = ',0.00'
          end
          object DBTVPesoTotal: TcxGridDBColumn
            Caption = 'Peso Total'
            DataBinding.FieldName = 'PESO_TOTAL'
            Width = 90
            Options.Editing = False
            Properties.DisplayFormat = ',0.000'
          end
          object DBTVSituacao_MDFE: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_MDFE'
            Width = 40
            Visible = False
            Options.Editing = False
          end
        end
        object grdMDFeLevel1: TcxGridLevel
          GridView = grdMDFeDBTableView1
        end
      end
    end
    object tbsConsulta: TTabSheet
      Caption = 'Consulta'
      object pnlFiltrosConsulta: TPanel
        Left = 0
        Top = 0
        Width = 50
        Height = 50
        Align = alTop
        BevelOuter = bvNone
        object lblInicialConsulta: TLabel
          Left = 8
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Data Inicial'
        end
        object dtInicialConsulta: TcxDateEdit
          Left = 8
          Top = 20
          Width = 100
          Height = 21
          TabStop = True
        end
        object lblFinalConsulta: TLabel
          Left = 118
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Data Final'
        end
        object dtFinalConsulta: TcxDateEdit
          Left = 118
          Top = 20
          Width = 100
          Height = 21
          TabStop = True
        end
        object cbAutorizadasConsulta: TcxCheckBox
          Left = 236
          Top = 4
          Width = 100
          Height = 19
          Caption = 'Autorizadas'
          TabStop = True
          Checked = True
        end
        object cbCanceladasConsulta: TcxCheckBox
          Left = 236
          Top = 26
          Width = 100
          Height = 19
          Caption = 'Canceladas'
          TabStop = True
        end
        object cbDenegadasConsulta: TcxCheckBox
          Left = 340
          Top = 4
          Width = 100
          Height = 19
          Caption = 'Denegadas'
          TabStop = True
        end
        object btnXMLConsulta: TcxButton
          Left = 450
          Top = 12
          Width = 80
          Height = 28
          Caption = 'XML'
          TabStop = True
        end
        object cxButton7: TcxButton
          Left = 536
          Top = 12
          Width = 80
          Height = 28
          Caption = 'Danfe'
          TabStop = True
        end
      end
      object pnlSelecaoConsulta: TPanel
        Left = 0
        Top = 0
        Width = 32
        Height = 32
        Align = alRight
        BevelOuter = bvNone
        object btnSelecionarTodosConsulta: TSpeedButton
          Left = 2
          Top = 4
          Width = 28
          Height = 26
          Caption = #10003
          Hint = 'Selecionar Todos'
          ShowHint = True
          Flat = True
        end
        object btnDesmarcarTodosConsulta: TSpeedButton
          Left = 2
          Top = 32
          Width = 28
          Height = 26
          Caption = #10007
          Hint = 'Desmarcar Todos'
          ShowHint = True
          Flat = True
        end
        object btnInverterSelecaoConsulta: TSpeedButton
          Left = 2
          Top = 60
          Width = 28
          Height = 26
          Caption = #8644
          Hint = 'Inverter Sele'#231#227'o'
          ShowHint = True
          Flat = True
        end
      end
      object gridConsulta: TcxGrid
        Left = 0
        Top = 50
        Width = 800
        Height = 300
        Align = alClient
        TabStop = True
        object cxDBTConsulta: TcxGridDBTableView
          DataController.DataSource = DS_ConsultaNFe
          OptionsView.GroupByBox = False
          OptionsView.Indicator = True
          DataController.KeyFieldNames = 'SEQUENCIAL_NOTA_SAIDA'
          object cxConsulta: TcxGridDBColumn
            DataBinding.FieldName = 'SELECAO_EDOC'
            Width = 24
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Properties.ImmediatePost = True
            Options.Sorting = False
            Options.Filtering = False
            Options.Editing = True
          end
          object cxDBTConsultaDESC_ORIGEM: TcxGridDBColumn
            Caption = 'Origem Doc.'
            DataBinding.FieldName = 'DESC_ORIGEM'
            Width = 80
            Options.Editing = False
          end
          object cxDBTConsultaSEQUENCIAL_ROMANEIO: TcxGridDBColumn
            Caption = 'Romaneio'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Width = 70
            Options.Editing = False
          end
          object cxDBTConsultaMODELO: TcxGridDBColumn
            Caption = 'Modelo'
            DataBinding.FieldName = 'MODELO_DOCUMENTO'
            Width = 50
            Options.Editing = False
          end
          object cxDBTConsultaESPECIE: TcxGridDBColumn
            Caption = 'Esp'#233'cie'
            DataBinding.FieldName = 'ESPECIE'
            Width = 55
            Options.Editing = False
          end
          object cxDBTConsultaSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object cxDBTConsultaNOTA_SAIDA: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NOTA_SAIDA'
            Width = 75
            Options.Editing = False
          end
          object cxDBTConsultaDESC_SITUACAO: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'DESC_SITUACAO'
            Width = 110
            Options.Editing = False
          end
          object cxDBTConsultaDESC_FORMA_EMISSAO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'DESC_FORMA_EMISSAO'
            Width = 80
            Options.Editing = False
          end
          object cxDBTConsultaDESCRICAO_CATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'DESCRICAO_CATEGORIA'
            Width = 120
            Options.Editing = False
          end
          object cxDBTConsultaCODIGO_DESTINATARIO: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'CODIGO_DESTINATARIO'
            Width = 80
            Options.Editing = False
          end
          object cxDBTConsultaRAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'RAZAO_SOCIAL'
            Width = 200
            Options.Editing = False
          end
          object cxDBTConsultaDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 110
            Options.Editing = False
          end
          object cxDBTConsultaDATA_SAIDA: TcxGridDBColumn
            Caption = 'Sa'#237'da'
            DataBinding.FieldName = 'DATA_SAIDA'
            Width = 110
            Options.Editing = False
          end
          object cxDBTConsultaVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 90
            Options.Editing = False
            Properties.DisplayFormat = ',0.00'
          end
          object cxDBTConsultaCODIGO_AGENTE: TcxGridDBColumn
            Caption = 'Agente'
            DataBinding.FieldName = 'CODIGO_AGENTE'
            Width = 60
            Options.Editing = False
          end
          object cxDBTConsultaNOME_AGENTE: TcxGridDBColumn
            Caption = 'Nome'
            DataBinding.FieldName = 'NOME_AGENTE'
            Width = 150
            Options.Editing = False
          end
          object cxDBTConsultaCRIACAO: TcxGridDBColumn
            Caption = 'Cria'#231#227'o'
            DataBinding.FieldName = 'CRIACAO'
            Width = 110
            Options.Editing = False
          end
          object SequencialNotaSaidaConsulta: TcxGridDBColumn
            Caption = 'Sequencial'
            DataBinding.FieldName = 'SEQUENCIAL_NOTA_SAIDA'
            Width = 60
            Visible = False
            Options.Editing = False
          end
          object idNotaFiscalConsulta: TcxGridDBColumn
            Caption = 'Id Nota Fiscal'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Width = 60
            Visible = False
            Options.Editing = False
          end
        end
        object gridConsultaLevel1: TcxGridLevel
          GridView = cxDBTConsulta
        end
      end
    end
  end
end

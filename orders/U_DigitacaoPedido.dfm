inherited F_DigitacaoPedido: TF_DigitacaoPedido
  Caption = 'Digitação Pedido Venda'
  Width = 1180
  Height = 700
  inherited ToolBar1: TToolBar
    inherited B_Exclui: TSpeedButton
      Visible = False
    end
    inherited B_Pesquisa_Principal: TSpeedButton
      Caption = 'Est&oque'
    end
    inherited B_Sair: TSpeedButton
      Left = 660
    end
    object B_Carregamento: TSpeedButton
      Left = 420
      Top = 0
      Width = 90
      Height = 26
      Caption = '&Gerar Romaneio'
      Hint = 'Gerar Romaneio'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    object B_Cancela: TSpeedButton
      Left = 510
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Cancela'
      Hint = 'Cancelar Pedido'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
    object B_MoverPedido: TSpeedButton
      Left = 580
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Mover'
      Hint = 'Mover o pedido para outra Empresa'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
  end
  object pnlPesquisa: TPanel
    Align = alTop
    Height = 150
    BevelOuter = bvNone
    object lblEmpresa: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object ComboEmpresa: TcxComboBox
      Left = 8
      Top = 20
      Width = 260
      Height = 21
      Properties.DropDownListStyle = lsFixedList
    end
    object lblCampo: TLabel
      Left = 276
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Campo'
    end
    object ComboCampo: TcxComboBox
      Left = 276
      Top = 20
      Width = 150
      Height = 21
      Properties.DropDownListStyle = lsFixedList
      Properties.Items.Strings = (
        'Número Pedido'
        'Categoria'
        'Romaneio'
        'Cliente'
        'CNPJ/CPF Cliente'
        'Equipe de Venda'
        'Região de Venda')
      ItemIndex = 0
    end
    object ComboOperador: TcxComboBox
      Left = 432
      Top = 20
      Width = 90
      Height = 21
      Properties.DropDownListStyle = lsFixedList
      Properties.Items.Strings = (
        'Contendo'
        'Iniciado'
        'Finalizado'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
      ItemIndex = 3
    end
    object Word_Search: TcxTextEdit
      Left = 528
      Top = 20
      Width = 160
      Height = 21
    end
    object btnPesquisaCampo: TSpeedButton
      Left = 690
      Top = 20
      Width = 24
      Height = 21
      Caption = '...'
      Hint = 'Pesquisar'
      ShowHint = True
      Visible = False
    end
    object lbCliente: TLabel
      Left = 528
      Top = 44
      Width = 300
      Height = 15
      Caption = ''
    end
    object lbEquipeVendas: TLabel
      Left = 528
      Top = 44
      Width = 300
      Height = 15
      Caption = ''
    end
    object lbRegiaoVenda: TLabel
      Left = 528
      Top = 44
      Width = 300
      Height = 15
      Caption = ''
    end
    object lblEqpVenda: TLabel
      Left = 700
      Top = 44
      Width = 200
      Height = 15
      Caption = ''
    end
    object lbPeriodo: TLabel
      Left = 8
      Top = 52
      Width = 60
      Height = 15
      Caption = 'Período'
    end
    object ComboTipoData: TcxComboBox
      Left = 8
      Top = 68
      Width = 100
      Height = 21
      Properties.DropDownListStyle = lsFixedList
      Properties.Items.Strings = (
        'Emitidos'
        'Faturados')
      ItemIndex = 0
    end
    object ComboPeriodo: TcxComboBox
      Left = 114
      Top = 68
      Width = 160
      Height = 21
      Properties.DropDownListStyle = lsFixedList
      Properties.Items.Strings = (
        'Hoje'
        'Ontem'
        'Esta Semana'
        'Semana Passada'
        'Este Mês'
        'Mês Passado'
        'Periodo Personalizado')
      ItemIndex = 0
    end
    object pnData: TPanel
      Left = 280
      Top = 64
      Width = 240
      Height = 28
      BevelOuter = bvNone
      Visible = False
      object Data: TcxDateEdit
        Left = 0
        Top = 4
        Width = 100
        Height = 21
      end
      object lblA: TLabel
        Left = 108
        Top = 7
        Width = 12
        Height = 15
        Caption = 'a'
      end
      object DataFinal: TcxDateEdit
        Left = 124
        Top = 4
        Width = 100
        Height = 21
      end
    end
    object pnl_aguardando_liberacao_preco: TPanel
      Left = 8
      Top = 96
      Width = 330
      Height = 24
      BevelOuter = bvNone
      Visible = False
      object cb_somente_aguardando_liberacao: TcxCheckBox
        Left = 0
        Top = 2
        Width = 320
        Height = 19
        Caption = 'Somente Pedidos aguardando li&beração de preço'
      end
    end
    object gbSituacoes: TGroupBox
      Left = 696
      Top = 0
      Width = 300
      Height = 146
      Caption = 'Situações'
      object cbSituacoes: TcxCheckBox
        Left = 8
        Top = 16
        Width = 150
        Height = 19
        Caption = ' &Todas Situações '
        Checked = True
      end
      object cbIncompletos: TcxCheckBox
        Left = 8
        Top = 38
        Width = 140
        Height = 19
        Caption = ' Incompletos'
        Checked = True
        Font.Color = 255
      end
      object cbPendentes: TcxCheckBox
        Left = 153
        Top = 38
        Width = 140
        Height = 19
        Caption = ' Pendentes'
        Checked = True
        Font.Color = 16748574
      end
      object cbAprovados: TcxCheckBox
        Left = 8
        Top = 62
        Width = 140
        Height = 19
        Caption = ' Aprovados'
        Checked = True
        Font.Color = 16711680
      end
      object cbEmExpedicao: TcxCheckBox
        Left = 153
        Top = 62
        Width = 140
        Height = 19
        Caption = ' Em Expedição'
        Checked = True
        Font.Color = 8453888
      end
      object cbFaturados: TcxCheckBox
        Left = 8
        Top = 86
        Width = 140
        Height = 19
        Caption = ' Faturados'
        Checked = True
        Font.Color = 8421504
      end
      object cbCancelados: TcxCheckBox
        Left = 153
        Top = 86
        Width = 140
        Height = 19
        Caption = ' Cancelados'
        Checked = True
        Font.Color = 9175180
      end
      object cbReprovados: TcxCheckBox
        Left = 8
        Top = 110
        Width = 140
        Height = 19
        Caption = ' Reprovados'
        Checked = True
        Font.Color = 2650111
      end
      object cbExpedidos: TcxCheckBox
        Left = 153
        Top = 110
        Width = 140
        Height = 19
        Caption = ' Expedidos'
        Checked = True
        Font.Color = 32768
      end
    end
    object pnlProducaoEncomenda: TPanel
      Left = 1000
      Top = 0
      Width = 170
      Height = 146
      BevelOuter = bvNone
      Visible = False
      object ckbProducaoSobEncomenda: TcxCheckBox
        Left = 4
        Top = 4
        Width = 165
        Height = 19
        Caption = '&Produção sob Encomenda'
        Checked = True
      end
      object ckbProducaoSobEncomendaPlanejamento: TcxCheckBox
        Left = 4
        Top = 28
        Width = 165
        Height = 19
        Caption = 'Planejamento'
        Checked = True
      end
      object ckbProducaoSobEncomendaProduzindo: TcxCheckBox
        Left = 4
        Top = 50
        Width = 165
        Height = 19
        Caption = 'Produzindo'
        Checked = True
      end
      object ckbProducaoSobEncomendaFinalizado: TcxCheckBox
        Left = 4
        Top = 72
        Width = 165
        Height = 19
        Caption = ' Finalizado'
        Checked = True
      end
      object ckbProducaoSobEncomendaEstoque: TcxCheckBox
        Left = 4
        Top = 94
        Width = 165
        Height = 19
        Caption = ' Estoque'
        Checked = True
      end
    end
  end
  object pnlAcoesGrade: TPanel
    Align = alTop
    Height = 30
    BevelOuter = bvNone
    object b_SelecionarTodos: TButton
      Left = 8
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 132
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 256
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Inverter Seleção'
    end
    object btnExportaExcel: TButton
      Left = 380
      Top = 3
      Width = 130
      Height = 24
      Caption = 'Exportar para Excel'
    end
    object b_Expandir: TButton
      Left = 514
      Top = 3
      Width = 110
      Height = 24
      Caption = 'Expandir Ítens'
    end
    object b_Retrair: TButton
      Left = 628
      Top = 3
      Width = 110
      Height = 24
      Caption = 'Retrair Ítens'
    end
    object cxButton1: TButton
      Left = 742
      Top = 3
      Width = 40
      Height = 24
      Caption = ''
      Visible = False
    end
  end
  object grd_Pedido: TcxGrid
    Align = alClient
    object view_Pedido: TcxGridDBBandedTableView
      DataController.DataSource = DS_MainTable
      DataController.KeyFieldNames = 'SEQUENCIAL_PEDIDO'
      OptionsView.Footer = True
      object view_PedidoCODIGO_EMPRESA: TcxGridDBBandedColumn
        Caption = 'Emp.'
        DataBinding.FieldName = 'CODIGO_EMPRESA'
        Width = 40
        Options.Editing = False
      end
      object view_PedidoDESCRICAO_SITUACAO_PRODUCAO: TcxGridDBBandedColumn
        Caption = 'Encomenda'
        DataBinding.FieldName = 'DESCRICAO_SITUACAO_PRODUCAO'
        Width = 90
        Options.Editing = False
      end
      object view_PedidoNUMERO_PEDIDO: TcxGridDBBandedColumn
        Caption = 'Nº Pedido'
        DataBinding.FieldName = 'NUMERO_PEDIDO'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoSITUACAO_PED: TcxGridDBBandedColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'SITUACAO_PED'
        Width = 95
        Options.Editing = False
      end
      object view_PedidoSEQUENCIAL_ROMANEIO: TcxGridDBBandedColumn
        Caption = 'Romaneio'
        DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoDESCRICAO_CATEGORIA_GRID: TcxGridDBBandedColumn
        Caption = 'Categoria'
        DataBinding.FieldName = 'DESCRICAO_CATEGORIA_GRID'
        Width = 150
        Options.Editing = False
      end
      object view_PedidoCODIGO_ENTIDADE_CLIENTE: TcxGridDBBandedColumn
        Caption = 'Cliente'
        DataBinding.FieldName = 'CODIGO_ENTIDADE_CLIENTE'
        Width = 60
        Options.Editing = False
      end
      object view_PedidoDATA_ENTREGA: TcxGridDBBandedColumn
        Caption = 'Data Entrega'
        DataBinding.FieldName = 'DATA_ENTREGA'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoNOME_CLIENTE: TcxGridDBBandedColumn
        Caption = 'Nome'
        DataBinding.FieldName = 'NOME_CLIENTE'
        Width = 220
        Options.Editing = False
      end
      object view_PedidoPESO: TcxGridDBBandedColumn
        Caption = 'Peso Total'
        DataBinding.FieldName = 'PESO'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoVALOR_TOTAL: TcxGridDBBandedColumn
        Caption = 'Valor Total'
        DataBinding.FieldName = 'VALOR_TOTAL'
        Width = 90
        Options.Editing = False
      end
      object view_PedidoTOTAL_DESCONTOS: TcxGridDBBandedColumn
        Caption = 'Desconto'
        DataBinding.FieldName = 'TOTAL_DESCONTOS'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoCODIGO_ENTIDADE_REPRESENTANTE: TcxGridDBBandedColumn
        Caption = 'Agente Vendas'
        DataBinding.FieldName = 'CODIGO_ENTIDADE_REPRESENTANTE'
        Width = 75
        Options.Editing = False
      end
      object view_PedidoNOME_FANTASIA_REPRESENTANTE: TcxGridDBBandedColumn
        Caption = 'Nome'
        DataBinding.FieldName = 'NOME_FANTASIA_REPRESENTANTE'
        Width = 160
        Options.Editing = False
      end
      object view_PedidoDESCRICAO_TABELA_PRECO: TcxGridDBBandedColumn
        Caption = 'Tabela de Preço'
        DataBinding.FieldName = 'DESCRICAO_TABELA_PRECO'
        Width = 140
        Options.Editing = False
      end
      object view_PedidoDESCRICAO_CONDICAO_PAGAMENTO: TcxGridDBBandedColumn
        Caption = 'Condição Pagamento'
        DataBinding.FieldName = 'DESCRICAO_CONDICAO_PAGAMENTO'
        Width = 140
        Options.Editing = False
      end
      object view_PedidoDESCRICAO_ESPECIE_COBRANCA: TcxGridDBBandedColumn
        Caption = 'Espécie Cobrança'
        DataBinding.FieldName = 'DESCRICAO_ESPECIE_COBRANCA'
        Width = 120
        Options.Editing = False
      end
      object view_PedidoREGIAO_VENDA: TcxGridDBBandedColumn
        Caption = 'Região de Venda'
        DataBinding.FieldName = 'REGIAO_VENDA'
        Width = 120
        Options.Editing = False
      end
      object view_PedidoCGC_CLIENTE: TcxGridDBBandedColumn
        Caption = 'CNPJ/CPF'
        DataBinding.FieldName = 'CGC_CLIENTE'
        Width = 120
        Options.Editing = False
      end
      object view_PedidoTIPO_PESSOA: TcxGridDBBandedColumn
        Caption = 'Tipo Pessoa'
        DataBinding.FieldName = 'TIPO_PESSOA'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoCLIENTE_CEP: TcxGridDBBandedColumn
        Caption = 'CEP'
        DataBinding.FieldName = 'CLIENTE_CEP'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoCLIENTE_CIDADE: TcxGridDBBandedColumn
        Caption = 'Cidade'
        DataBinding.FieldName = 'CLIENTE_CIDADE'
        Width = 120
        Options.Editing = False
      end
      object view_PedidoCLIENTE_UF: TcxGridDBBandedColumn
        Caption = 'UF'
        DataBinding.FieldName = 'CLIENTE_UF'
        Width = 30
        Options.Editing = False
      end
      object view_PedidoDATA_FATURAMENTO: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_FATURAMENTO'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoNR_NF: TcxGridDBBandedColumn
        Caption = 'Nota Fiscal'
        DataBinding.FieldName = 'NR_NF'
        Width = 70
        Options.Editing = False
      end
      object view_PedidoESPECIE: TcxGridDBBandedColumn
        Caption = 'Espécie'
        DataBinding.FieldName = 'ESPECIE'
        Width = 50
        Options.Editing = False
      end
      object view_PedidoSERIE: TcxGridDBBandedColumn
        Caption = 'Série'
        DataBinding.FieldName = 'SERIE'
        Width = 40
        Options.Editing = False
      end
      object view_PedidoSITUACAO_NF: TcxGridDBBandedColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'SITUACAO_NF'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoMODELO_NF: TcxGridDBBandedColumn
        Caption = 'Modelo'
        DataBinding.FieldName = 'MODELO_NF'
        Width = 50
        Options.Editing = False
      end
      object view_PedidoUSUARIO_DIGITACAO: TcxGridDBBandedColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO_DIGITACAO'
        Width = 90
        Options.Editing = False
      end
      object view_PedidoDATA_CRIACAO_TRATADA: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_CRIACAO_TRATADA'
        Width = 120
        Options.Editing = False
      end
      object view_PedidoUSUARIO_ALTERACAO: TcxGridDBBandedColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO_ALTERACAO'
        Width = 90
        Options.Editing = False
      end
      object view_PedidoDATA_ALTERACAO: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_ALTERACAO'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoUSUARIO_CANCELAMENTO: TcxGridDBBandedColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO_CANCELAMENTO'
        Width = 90
        Options.Editing = False
      end
      object view_PedidoDATA_CANCELAMENTO: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_CANCELAMENTO'
        Width = 80
        Options.Editing = False
      end
      object view_PedidoSELECIONA: TcxGridDBBandedColumn
        Caption = 'Imprime'
        DataBinding.FieldName = 'SELECIONA'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Properties.ValueChecked = '1'
        Properties.ValueUnchecked = '0'
        Properties.ImmediatePost = True
        Width = 55
      end
    end
    object view_ItemPedido: TcxGridDBTableView
      DataController.DataSource = DS_ItemPedido
      DataController.KeyFieldNames = 'SEQUENCIAL_ITEM_PEDIDO'
      OptionsData.Editing = False
      OptionsView.Footer = True
      object view_ItemPedidoCODIGO_PRODUTO: TcxGridDBColumn
        Caption = 'Produto'
        DataBinding.FieldName = 'CODIGO_PRODUTO'
        Width = 70
      end
      object view_ItemPedidoDESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        DataBinding.FieldName = 'DESCRICAO'
        Width = 220
      end
      object view_ItemPedidoQUANTIDADE: TcxGridDBColumn
        Caption = 'Quantidade'
        DataBinding.FieldName = 'QUANTIDADE'
        Width = 80
        Properties.DisplayFormat = ',0.000'
      end
      object view_ItemPedidoPESO_LIQUIDO: TcxGridDBColumn
        Caption = 'Peso'
        DataBinding.FieldName = 'PESO_LIQUIDO'
        Width = 80
        Properties.DisplayFormat = ',0.000'
      end
      object view_ItemPedidoUNIDADE: TcxGridDBColumn
        Caption = 'Und.'
        DataBinding.FieldName = 'UNIDADE'
        Width = 40
      end
      object view_ItemPedidoPRECO_UNITARIO: TcxGridDBColumn
        Caption = 'Unitário'
        DataBinding.FieldName = 'VALOR_UNITARIO'
        Width = 80
        Properties.DisplayFormat = ',0.00'
      end
      object view_ItemPedidoVALOR_TOTAL: TcxGridDBColumn
        Caption = 'Total'
        DataBinding.FieldName = 'VALOR_TOTAL'
        Width = 90
        Properties.DisplayFormat = ',0.00'
      end
      object view_ItemPedidoQUANTIDADE_ORIGINAL: TcxGridDBColumn
        Caption = 'Qtde Original'
        DataBinding.FieldName = 'QUANTIDADE_ORIGINAL'
        Width = 90
        Properties.DisplayFormat = ',0.000'
      end
    end
    object grd_PedidoLevel1: TcxGridLevel
      GridView = view_Pedido
      object grd_PedidoLevel2: TcxGridLevel
        GridView = view_ItemPedido
      end
    end
  end
end

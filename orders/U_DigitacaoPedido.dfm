inherited F_DigitacaoPedido: TF_DigitacaoPedido
  Caption = 'Digita'#231#227'o Pedido Venda'
  Width = 1180
  Height = 700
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
        'N'#250'mero Pedido'
        'Categoria'
        'Romaneio'
        'Cliente'
        'CNPJ/CPF Cliente'
        'Equipe de Venda'
        'Regi'#227'o de Venda')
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
      Caption = 'Per'#237'odo'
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
        'Este M'#234's'
        'M'#234's Passado'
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
        Caption = 'Somente Pedidos aguardando li&bera'#231#227'o de pre'#231'o'
      end
    end
    object gbSituacoes: TGroupBox
      Left = 696
      Top = 0
      Width = 300
      Height = 146
      Caption = 'Situa'#231#245'es'
      object cbSituacoes: TcxCheckBox
        Left = 8
        Top = 16
        Width = 150
        Height = 19
        Caption = ' &Todas Situa'#231#245'es '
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
        Caption = ' Em Expedi'#231#227'o'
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
        Caption = '&Produ'#231#227'o sob Encomenda'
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
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_MainTable
      OptionsData.Editing = False
      object cxGrid1DBTableView1SELECIONA: TcxGridDBColumn
        Caption = 'Imprime'
        DataBinding.FieldName = 'SELECIONA'
        Width = 55
      end
      object cxGrid1DBTableView1NUMERO_PEDIDO: TcxGridDBColumn
        Caption = 'Pedido'
        DataBinding.FieldName = 'NUMERO_PEDIDO'
        Width = 70
      end
      object cxGrid1DBTableView1DATA_EMISSAO: TcxGridDBColumn
        Caption = 'Emiss'#227'o'
        DataBinding.FieldName = 'DATA_EMISSAO'
        Width = 80
      end
      object cxGrid1DBTableView1CODIGO_CLIENTE: TcxGridDBColumn
        Caption = 'Cliente'
        DataBinding.FieldName = 'CODIGO_CLIENTE'
        Width = 60
      end
      object cxGrid1DBTableView1NOME_CLIENTE: TcxGridDBColumn
        Caption = 'Nome'
        DataBinding.FieldName = 'NOME_CLIENTE'
        Width = 220
      end
      object cxGrid1DBTableView1SITUACAO_PED: TcxGridDBColumn
        Caption = 'Situa'#231#227'o'
        DataBinding.FieldName = 'SITUACAO_PED'
        Width = 95
      end
      object cxGrid1DBTableView1DESCRICAO_CATEGORIA_GRID: TcxGridDBColumn
        Caption = 'Categoria'
        DataBinding.FieldName = 'DESCRICAO_CATEGORIA_GRID'
        Width = 160
      end
      object cxGrid1DBTableView1VALOR_TOTAL: TcxGridDBColumn
        Caption = 'Valor Total'
        DataBinding.FieldName = 'VALOR_TOTAL'
        Width = 90
      end
      object cxGrid1DBTableView1PESO: TcxGridDBColumn
        Caption = 'Peso'
        DataBinding.FieldName = 'PESO'
        Width = 70
      end
      object cxGrid1DBTableView1REGIAO_VENDA: TcxGridDBColumn
        Caption = 'Regi'#227'o'
        DataBinding.FieldName = 'REGIAO_VENDA'
        Width = 110
      end
      object cxGrid1DBTableView1DESCRICAO_EQUIPE_VENDA: TcxGridDBColumn
        Caption = 'Equipe'
        DataBinding.FieldName = 'DESCRICAO_EQUIPE_VENDA'
        Width = 100
      end
      object cxGrid1DBTableView1NR_NF: TcxGridDBColumn
        Caption = 'NF'
        DataBinding.FieldName = 'NR_NF'
        Width = 60
      end
      object cxGrid1DBTableView1SITUACAO_NF: TcxGridDBColumn
        Caption = 'Situa'#231#227'o NF'
        DataBinding.FieldName = 'SITUACAO_NF'
        Width = 90
      end
      object cxGrid1DBTableView1DESCRICAO_SITUACAO_PRODUCAO: TcxGridDBColumn
        Caption = 'Encomenda'
        DataBinding.FieldName = 'DESCRICAO_SITUACAO_PRODUCAO'
        Width = 90
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end

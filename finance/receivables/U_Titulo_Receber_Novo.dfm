inherited F_Titulo_Receber_Novo: TF_Titulo_Receber_Novo
  Caption = 'T'#237'tulos a Receber'
  Width = 1100
  Height = 640
  object pnlPesquisa: TPanel
    Align = alTop
    Height = 96
    BevelOuter = bvNone
    object lbEmpresa: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object DBLookupComboBox1: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 260
      Height = 21
    end
    object lbCampo: TLabel
      Left = 276
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Campo'
    end
    object cbCampo: TComboBox
      Left = 276
      Top = 20
      Width = 170
      Height = 21
      Items.Strings = (
        'Numero Titulo'
        'Chave'
        'Codigo Especie'
        'Numero Titulo Banco'
        'Favorecido'
        'Nome Fantasia Cliente'
        'Nota Saida'
        'Data Emissao'
        'Data Vencimento'
        'Vencimento Original'
        'Data Baixa'
        'Valor'
        'Agente'
        'Conta Contabil - Empenho'
        'Border'#244
        'C'#243'digo Cliente'
        'Invoice'
        'No. Ordem Venda'
        'No. Refer'#234'ncia Frigor'#237'fico'
        'No. Refer'#234'ncia Cliente'
        'Boleto Gerado'
        'Data Vencimento (Per'#237'odo)')
    end
    object cbOperador: TComboBox
      Left = 452
      Top = 20
      Width = 90
      Height = 21
    end
    object lbConteudo: TLabel
      Left = 548
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Conte'#250'do'
    end
    object Word_Search: TEdit
      Left = 548
      Top = 20
      Width = 180
      Height = 21
    end
    object pnlPeriodo: TPanel
      Left = 548
      Top = 16
      Width = 220
      Height = 28
      BevelOuter = bvNone
      Visible = False
      object dtInicial: TcxDateEdit
        Left = 0
        Top = 4
        Width = 100
        Height = 21
      end
      object dtFinal: TcxDateEdit
        Left = 110
        Top = 4
        Width = 100
        Height = 21
      end
    end
    object rgCaixa: TRadioGroup
      Left = 776
      Top = 2
      Width = 300
      Height = 40
      Columns = 3
      Items.Strings = (
        '&Mai'#250'sculas'
        'Min'#250'sc&ulas'
        'I&d'#234'ntico')
      ItemIndex = 0
    end
    object cbAbertos: TCheckBox
      Left = 8
      Top = 52
      Width = 80
      Height = 17
      Caption = 'Abertos'
      Checked = True
    end
    object cbLiquidados: TCheckBox
      Left = 96
      Top = 52
      Width = 90
      Height = 17
      Caption = 'Liquidados'
    end
    object cbVencidos: TCheckBox
      Left = 194
      Top = 52
      Width = 90
      Height = 17
      Caption = 'Vencidos'
      Checked = True
    end
    object cbOpcoesFiltragem: TCheckBox
      Left = 292
      Top = 52
      Width = 150
      Height = 17
      Caption = 'Op'#231#245'es de filtragem'
    end
    object B_Pesquisa: TButton
      Left = 740
      Top = 18
      Width = 30
      Height = 25
      Caption = 'F9'
    end
  end
  object pnlSelecao: TPanel
    Align = alBottom
    Height = 32
    BevelOuter = bvNone
    object btnSelecionarTodos: TButton
      Left = 8
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object btnDesmarcarTodos: TButton
      Left = 136
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object btnInverterSelecao: TButton
      Left = 264
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Inverter Sele'#231#227'o'
    end
    object b_Boleto: TButton
      Left = 392
      Top = 4
      Width = 100
      Height = 25
      Caption = '&Boleto'
    end
    object b_exportar: TButton
      Left = 500
      Top = 4
      Width = 100
      Height = 25
      Caption = 'E&xportar'
    end
    object b_reabertura: TButton
      Left = 608
      Top = 4
      Width = 100
      Height = 25
      Caption = '&Reabertura'
      Enabled = False
      Visible = False
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object view_TituloReceber: TcxGridDBBandedTableView
      DataController.DataSource = DS_Titulo_Receber
      OptionsSelection.MultiSelect = True
      object view_TituloReceberCODIGO_EMPRESA: TcxGridDBBandedColumn
        Caption = 'Empresa'
        DataBinding.FieldName = 'CODIGO_EMPRESA'
        Width = 50
      end
      object view_TituloReceberCHAVE: TcxGridDBBandedColumn
        Caption = 'Chave'
        DataBinding.FieldName = 'CHAVE'
        Width = 60
      end
      object view_TituloReceberCODIGO_ESPECIE: TcxGridDBBandedColumn
        Caption = 'Esp.'
        DataBinding.FieldName = 'CODIGO_ESPECIE'
        Width = 40
      end
      object view_TituloReceberNUMERO_TITULO: TcxGridDBBandedColumn
        Caption = 'N'#250'mero'
        DataBinding.FieldName = 'NUMERO_TITULO'
        Width = 90
      end
      object view_TituloReceberCODIGO_CLIENTE: TcxGridDBBandedColumn
        Caption = 'Cliente'
        DataBinding.FieldName = 'CODIGO_CLIENTE'
        Width = 60
      end
      object view_TituloReceberDESCRICAO_TITULO: TcxGridDBBandedColumn
        Caption = 'Favorecido'
        DataBinding.FieldName = 'DESCRICAO_TITULO'
        Width = 200
      end
      object view_TituloReceberCIDADE_CLIENTE: TcxGridDBBandedColumn
        Caption = 'Cidade'
        DataBinding.FieldName = 'CIDADE_CLIENTE'
        Width = 120
      end
      object view_TituloReceberDATA_VENCIMENTO: TcxGridDBBandedColumn
        Caption = 'Vencimento'
        DataBinding.FieldName = 'DATA_VENCIMENTO'
        Width = 80
      end
      object view_TituloReceberCIFRA: TcxGridDBBandedColumn
        Caption = 'Moeda'
        DataBinding.FieldName = 'CIFRA'
        Width = 40
      end
      object view_TituloReceberVALOR: TcxGridDBBandedColumn
        Caption = 'Valor'
        DataBinding.FieldName = 'VALOR'
        Width = 90
        Properties.DisplayFormat = ',0.00;-R$ ,0.00'
      end
      object view_TituloReceberDATA_BAIXA: TcxGridDBBandedColumn
        DataBinding.FieldName = 'DATA_BAIXA'
        Visible = False
      end
      object view_TituloReceberTIPO_COBRANCA: TcxGridDBBandedColumn
        DataBinding.FieldName = 'TIPO_COBRANCA'
        Visible = False
      end
      object view_TituloReceberQTDE_INCONSISTENCIAS: TcxGridDBBandedColumn
        DataBinding.FieldName = 'QTDE_INCONSISTENCIAS'
        Visible = False
      end
      object view_TituloReceberQTDE_BOLETOS: TcxGridDBBandedColumn
        DataBinding.FieldName = 'QTDE_BOLETOS'
        Visible = False
      end
      object view_TituloReceberCheck: TcxGridDBBandedColumn
        Caption = 'Gerar'
        DataBinding.FieldName = 'check'
        Width = 45
        PropertiesClassName = 'TcxCheckBoxProperties'
        Properties.ValueChecked = 1
        Properties.ValueUnchecked = 0
        Properties.ImmediatePost = True
        Options.Sorting = False
      end
      object view_TituloReceberGERADO: TcxGridDBBandedColumn
        Caption = 'Gerado'
        DataBinding.FieldName = 'GERADO'
        Width = 50
      end
      object view_TituloReceberDESCRICAO_ESPECIE_COBRANCA: TcxGridDBBandedColumn
        Caption = 'Esp'#233'cie Cobran'#231'a'
        DataBinding.FieldName = 'DESCRICAO_ESPECIE_COBRANCA'
        Width = 120
      end
      object view_TituloReceberVALOR_CANCELADO: TcxGridDBBandedColumn
        Caption = 'Valor Cancelado'
        DataBinding.FieldName = 'VALOR_CANCELADO'
        Width = 90
      end
      object view_TituloReceberVALOR_RECEBIDO_GRID: TcxGridDBBandedColumn
        Caption = 'Valor Recebido'
        DataBinding.FieldName = 'VALOR_RECEBIDO_GRID'
        Width = 90
      end
      object view_TituloReceberVALOR_ATUALIZADO: TcxGridDBBandedColumn
        Caption = 'Valor Atualizado'
        DataBinding.FieldName = 'VALOR_ATUALIZADO'
        Width = 90
      end
      object view_TituloReceberDATA_EMISSAO: TcxGridDBBandedColumn
        Caption = 'Emiss'#227'o'
        DataBinding.FieldName = 'DATA_EMISSAO'
        Width = 80
      end
      object view_TituloReceberCODIGO_TIPO_BAIXA: TcxGridDBBandedColumn
        Caption = 'Tipo Baixa'
        DataBinding.FieldName = 'CODIGO_TIPO_BAIXA'
        Width = 60
      end
      object view_TituloReceberCODIGO_EMPENHO: TcxGridDBBandedColumn
        Caption = 'Empenho'
        DataBinding.FieldName = 'CODIGO_EMPENHO'
        Width = 60
      end
      object view_TituloReceberDATA_BAIXA2: TcxGridDBBandedColumn
        Caption = 'Liquidacao'
        DataBinding.FieldName = 'DATA_BAIXA'
        Width = 80
      end
      object view_TituloReceberSEQUENCIAL_BORDERO: TcxGridDBBandedColumn
        Caption = 'Border'#244
        DataBinding.FieldName = 'SEQUENCIAL_BORDERO'
        Width = 60
      end
      object view_TituloReceberNUMERO_ORDEM_VENDA: TcxGridDBBandedColumn
        Caption = 'No. Ordem Venda'
        DataBinding.FieldName = 'NUMERO_ORDEM_VENDA'
        Width = 90
      end
      object view_TituloReceberNUMERO_REFERENCIA_FRIGORIFICO: TcxGridDBBandedColumn
        Caption = 'No. Refer'#234'ncia Frigor'#237'fico'
        DataBinding.FieldName = 'NUMERO_REFERENCIA_FRIGORIFICO'
        Width = 120
      end
      object view_TituloReceberNUMERO_REFERENCIA_CLIENTE: TcxGridDBBandedColumn
        Caption = 'No. Refer'#234'ncia Cliente'
        DataBinding.FieldName = 'NUMERO_REFERENCIA_CLIENTE'
        Width = 120
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = view_TituloReceber
    end
  end
end

inherited F_Nota_Entrada_ExportarXml: TF_Nota_Entrada_ExportarXml
  Caption = 'Exportar XML'
  Position = poScreenCenter
  Width = 1100
  Height = 560
  object pnlFiltro: TPanel
    Align = alTop
    Height = 50
    BevelOuter = bvNone
    object lbEmpresa: TLabel
      Left = 8
      Top = 4
      Caption = 'E&mpresa'
    end
    object Combo_Empresa: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 320
      Height = 21
    end
    object lbPeriodoEntrada: TLabel
      Left = 340
      Top = 4
      Caption = 'Período Entrada'
    end
    object DataInicialEd: TcxDateEdit
      Left = 340
      Top = 20
      Width = 100
      Height = 21
    end
    object lbA: TLabel
      Left = 444
      Top = 23
      Caption = 'a'
    end
    object DataFinalEd: TcxDateEdit
      Left = 456
      Top = 20
      Width = 100
      Height = 21
    end
    object lbTituloCaminho: TLabel
      Left = 568
      Top = 4
      Caption = 'Caminho'
    end
    object lbCaminho: TLabel
      Left = 568
      Top = 23
      Width = 500
      Font.Style = [fsBold]
    end
  end
  object pnlRodape: TPanel
    Align = alBottom
    Height = 32
    BevelOuter = bvNone
    object b_SelecionarTodos: TSpeedButton
      Left = 4
      Top = 4
      Width = 104
      Height = 24
      Caption = 'Selecionar Todos'
      Hint = 'Selecionar Todos'
      ShowHint = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 112
      Top = 4
      Width = 104
      Height = 24
      Caption = 'Desmarcar Todos'
      Hint = 'Desmarcar Todos'
      ShowHint = True
    end
    object b_InverterSelecao: TSpeedButton
      Left = 220
      Top = 4
      Width = 104
      Height = 24
      Caption = 'Inverter Seleção'
      Hint = 'Inverter Seleção'
      ShowHint = True
    end
    object lbLegenda: TLabel
      Left = 340
      Top = 10
      Caption = 'Legenda:'
    end
    object lbLegendaAbertas: TLabel
      Left = 400
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Abertas'
    end
    object lbLegendaDivergentes: TLabel
      Left = 490
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Divergentes'
    end
    object lbLegendaCanceladas: TLabel
      Left = 580
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Canceladas'
    end
    object lbLegendaFechadas: TLabel
      Left = 670
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Fechadas'
    end
    object lbLegendaAdvertencias: TLabel
      Left = 760
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Advertências'
    end
    object lbLegendaDenegadas: TLabel
      Left = 850
      Top = 10
      Font.Style = [fsBold]
      Caption = 'Denegadas'
    end
  end
  object grd_NotasEntrada: TcxGrid
    Align = alClient
    object view_NotasEntrada: TcxGridDBTableView
      DataController.DataSource = DS_Nota_Entrada
      OptionsView.GroupByBox = False
      object view_NotasEntradaCHECK: TcxGridDBColumn
        Caption = ''
        DataBinding.FieldName = 'CHECK'
        Width = 24
      end
      object view_NotasEntradaCODIGO_MODELO_DOCUMENTO: TcxGridDBColumn
        Caption = 'Mod.'
        DataBinding.FieldName = 'CODIGO_MODELO_DOCUMENTO'
        Width = 40
      end
      object view_NotasEntradaESPECIE: TcxGridDBColumn
        Caption = 'Esp.'
        DataBinding.FieldName = 'ESPECIE'
        Width = 40
      end
      object view_NotasEntradaSERIE: TcxGridDBColumn
        Caption = 'Série'
        DataBinding.FieldName = 'SERIE'
        Width = 40
      end
      object view_NotasEntradaNOTA_ENTRADA: TcxGridDBColumn
        Caption = 'Documento'
        DataBinding.FieldName = 'NOTA_ENTRADA'
        Width = 80
      end
      object view_NotasEntradaDESC_SITUACAO: TcxGridDBColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'DESC_SITUACAO'
        Width = 110
      end
      object view_NotasEntradaDESC_FORMA_EMISSAO: TcxGridDBColumn
        Caption = 'Modo'
        DataBinding.FieldName = 'DESC_FORMA_EMISSAO'
        Width = 80
      end
      object view_NotasEntradaCODIGO_CLIENTE_FORNECEDOR: TcxGridDBColumn
        Caption = 'Remetente'
        DataBinding.FieldName = 'CODIGO_CLIENTE_FORNECEDOR'
        Width = 70
      end
      object view_NotasEntradaNOME_CLIENTE_FORNECEDOR: TcxGridDBColumn
        Caption = 'Razão Social'
        DataBinding.FieldName = 'NOME_CLIENTE_FORNECEDOR'
        Width = 220
      end
      object view_NotasEntradaCGC_FORNECEDOR: TcxGridDBColumn
        Caption = 'CNPJ/CPF'
        DataBinding.FieldName = 'CGC_FORNECEDOR'
        Width = 120
      end
      object view_NotasEntradaDATA_EMISSAO: TcxGridDBColumn
        Caption = 'Emissão'
        DataBinding.FieldName = 'DATA_EMISSAO'
        Width = 80
      end
      object view_NotasEntradaDATA_ENTRADA: TcxGridDBColumn
        Caption = 'Entrada'
        DataBinding.FieldName = 'DATA_ENTRADA'
        Width = 80
      end
      object view_NotasEntradaVALOR_TOTAL: TcxGridDBColumn
        Caption = 'Valor Total'
        DataBinding.FieldName = 'VALOR_TOTAL'
        Width = 90
      end
      object view_NotasEntradaVALOR_TITULO: TcxGridDBColumn
        Caption = 'Valor Título'
        DataBinding.FieldName = 'VALOR_TITULO'
        Width = 90
      end
      object view_NotasEntradaULTIMO_EVENTO: TcxGridDBColumn
        Caption = 'MDe'
        DataBinding.FieldName = 'ULTIMO_EVENTO'
        Width = 150
      end
      object view_NotasEntradaIMPORTADA_D: TcxGridDBColumn
        Caption = 'Importada'
        DataBinding.FieldName = 'IMPORTADA_D'
        Width = 60
      end
      object view_NotasEntradaCRIACAO: TcxGridDBColumn
        Caption = 'Usuário Criação'
        DataBinding.FieldName = 'CRIACAO'
        Width = 140
      end
      object view_NotasEntradaCHAVE_ACESSO_NFE: TcxGridDBColumn
        Caption = 'Chave Acesso'
        DataBinding.FieldName = 'CHAVE_ACESSO_NFE'
        Width = 300
      end
      object view_NotasEntradaSITUACAO: TcxGridDBColumn
        DataBinding.FieldName = 'SITUACAO'
        Visible = False
      end
    end
    object grd_NotasEntradaLevel1: TcxGridLevel
      GridView = view_NotasEntrada
    end
  end
end

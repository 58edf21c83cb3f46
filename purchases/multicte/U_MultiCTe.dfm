inherited F_MultiCTe: TF_MultiCTe
  Caption = 'Multi CTe'
  Position = poScreenCenter
  Width = 1000
  Height = 620
  inherited ToolBar1: TToolBar
    object B_Localiza: TSpeedButton
      Left = 58
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Localiza'
      Hint = 'Localizar Notas Fiscais'
      ShowHint = True
      Flat = True
    end
  end
  object pnlCabecalho: TPanel
    Align = alTop
    Height = 64
    BevelOuter = bvNone
    object lblRomaneio: TLabel
      Left = 8
      Top = 6
      Caption = 'Romaneio'
    end
    object txtRomaneio: TDBEdit
      Left = 8
      Top = 22
      Width = 80
      Height = 21
      DataSource = DS_Romaneio
      DataField = 'SEQUENCIAL_ROMANEIO'
      ReadOnly = True
    end
    object lblTransportador: TLabel
      Left = 96
      Top = 6
      Caption = 'Transportador'
    end
    object txtTransportador: TDBEdit
      Left = 96
      Top = 22
      Width = 300
      Height = 21
      DataSource = DS_Romaneio
      DataField = 'DESCRICAO_TRANSPORTADOR'
      ReadOnly = True
    end
    object lblPlaca: TLabel
      Left = 404
      Top = 6
      Caption = 'Placa'
    end
    object txtPlaca: TDBEdit
      Left = 404
      Top = 22
      Width = 90
      Height = 21
      DataSource = DS_Romaneio
      DataField = 'PLACA_VEICULO'
      ReadOnly = True
    end
    object lblSituacaoCarga: TLabel
      Left = 502
      Top = 6
      Caption = 'Sitação Carga'
    end
    object txtSituacaoCargaMuliCTe: TDBEdit
      Left = 502
      Top = 22
      Width = 220
      Height = 21
      DataSource = DS_Romaneio
      DataField = 'DESCR_SIT_CARGA_MULTICTE'
      ReadOnly = True
    end
    object gbMDFe: TGroupBox
      Align = alRight
      Width = 250
      Caption = 'MDFe'
      object lblMDFeNumero: TLabel
        Left = 8
        Top = 16
        Caption = 'Número'
      end
      object txtMDFeNumero: TDBEdit
        Left = 8
        Top = 32
        Width = 90
        Height = 21
        DataSource = DS_Romaneio
        DataField = 'MDFE_DESCRICAO_NUMERO'
        ReadOnly = True
      end
      object lblMDFeSituacao: TLabel
        Left = 106
        Top = 16
        Caption = 'Situação'
      end
      object txtMDFeSituacao: TDBEdit
        Left = 106
        Top = 32
        Width = 130
        Height = 21
        DataSource = DS_Romaneio
        DataField = 'MDFE_DESCRICAO_SITUACAO'
        ReadOnly = True
      end
    end
  end
  object pnlComandos: TPanel
    Align = alRight
    Width = 170
    BevelOuter = bvNone
    object gbOperacoes: TGroupBox
      Left = 4
      Top = 4
      Width = 160
      Height = 120
      Caption = 'Operações'
        object btnEnviarNFe: TButton
          Left = 10
          Top = 20
          Width = 140
          Height = 25
          Caption = 'Envia'
        end
        object btnResolveNFe: TButton
          Left = 10
          Top = 52
          Width = 140
          Height = 25
          Caption = 'Resolve'
        end
        object btnCancelaNFe: TButton
          Left = 10
          Top = 84
          Width = 140
          Height = 25
          Caption = 'Cancela'
        end
    end
    object gbCTe: TGroupBox
      Left = 4
      Top = 130
      Width = 160
      Height = 56
      Caption = 'CTe'
        object btnVisualizaCTe: TButton
          Left = 6
          Top = 22
          Width = 70
          Height = 25
          Caption = 'Visualizar'
        end
        object btnImprimeCTe: TButton
          Left = 82
          Top = 22
          Width = 70
          Height = 25
          Caption = 'Imprimir'
        end
    end
    object gbMDFeComandos: TGroupBox
      Left = 4
      Top = 192
      Width = 160
      Height = 56
      Caption = 'MDFe'
        object btnVisualizaMDFe: TButton
          Left = 6
          Top = 22
          Width = 70
          Height = 25
          Caption = 'Visualizar'
        end
        object btnImprimeMDFe: TButton
          Left = 82
          Top = 22
          Width = 70
          Height = 25
          Caption = 'Imprimir'
        end
    end
  end
  object gbProgresso: TGroupBox
    Align = alBottom
    Height = 150
    Caption = 'Progresso'
    object RichProgresso: TRichEdit
      Align = alClient
      ReadOnly = True
      ScrollBars = ssVertical
    end
  end
  object pnlSelecao: TPanel
    Align = alBottom
    Height = 32
    BevelOuter = bvNone
    object b_SelecionarTodos: TSpeedButton
      Left = 4
      Top = 3
      Width = 110
      Height = 26
      Caption = 'Selecionar Todos'
      Hint = 'Selecionar Todos'
      ShowHint = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 118
      Top = 3
      Width = 110
      Height = 26
      Caption = 'Desmarcar Todos'
      Hint = 'Desmarcar Todos'
      ShowHint = True
    end
    object b_InverterSelecao: TSpeedButton
      Left = 232
      Top = 3
      Width = 110
      Height = 26
      Caption = 'Inverter Seleção'
      Hint = 'Inverter Seleção'
      ShowHint = True
    end
  end
  object cxGridNotasFiscais: TcxGrid
    Align = alClient
    object cxGridNotasFiscaisDBBandedTableView1: TcxGridDBBandedTableView
      DataController.DataSource = DS_NotasFiscais
      OptionsView.GroupByBox = False
      OptionsView.ColumnAutoWidth = True
          object cxGridNotasFiscaisDBBandedTableView1MODELO: TcxGridDBBandedColumn
            Caption = 'Mod.'
            DataBinding.FieldName = 'MODELO'
            Width = 40
          end
          object cxGridNotasFiscaisDBBandedTableView1ESPECIE: TcxGridDBBandedColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
          end
          object cxGridNotasFiscaisDBBandedTableView1SERIE: TcxGridDBBandedColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Width = 40
          end
          object cxGridNotasFiscaisDBBandedTableView1NUMERO_DOCUMENTO: TcxGridDBBandedColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 80
          end
          object cxGridNotasFiscaisDBBandedTableView1SITUACAO_NOTA: TcxGridDBBandedColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Width = 110
          end
          object cxGridNotasFiscaisDBBandedTableView1CODIGO_ENTIDADE_DEST: TcxGridDBBandedColumn
            Caption = 'Destinatário'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Width = 80
          end
          object cxGridNotasFiscaisDBBandedTableView1NOME_DEST: TcxGridDBBandedColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'NOME_DEST'
            Width = 220
          end
          object cxGridNotasFiscaisDBBandedTableView1NUMERO_PEDIDO: TcxGridDBBandedColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'NUMERO_PEDIDO'
            Width = 70
          end
          object cxGridNotasFiscaisDBBandedTableView1ID_NOTA_FISCAL: TcxGridDBBandedColumn
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Visible = False
            Width = 60
          end
          object cxGridNotasFiscaisDBBandedTableView1ID_ITEM_MULTICTE: TcxGridDBBandedColumn
            DataBinding.FieldName = 'ID_ITEM_MULTICTE'
            Visible = False
            Width = 60
          end
          object cxGridNotasFiscaisDBBandedTableView1CTE_INTEGRADO: TcxGridDBBandedColumn
            Caption = 'Integrado'
            DataBinding.FieldName = 'CTE_INTEGRADO'
            Width = 70
          end
          object cxGridNotasFiscaisSEL: TcxGridDBBandedColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Width = 30
          end
          object cxGridNotasFiscaisDBBandedTableView1CTE_NUMERO: TcxGridDBBandedColumn
            Caption = 'CTe'
            DataBinding.FieldName = 'CTE_NUMERO'
            Width = 70
          end
          object cxGridNotasFiscaisDBBandedTableView1DESCRICAO_CTE_SITUACAO: TcxGridDBBandedColumn
            Caption = 'Situação CTe'
            DataBinding.FieldName = 'DESCRICAO_CTE_SITUACAO'
            Width = 110
          end
    end
    object cxGridNotasFiscaisLevel1: TcxGridLevel
      GridView = cxGridNotasFiscaisDBBandedTableView1
    end
  end
end

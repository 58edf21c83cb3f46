inherited F_Nota_Entrada_Novo: TF_Nota_Entrada_Novo
  Caption = 'Notas Entrada'
  Width = 1290
  Height = 720
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Tag = 1
    end
    inherited B_Altera: TSpeedButton
      Tag = 2
    end
    inherited B_Exclui: TSpeedButton
      Tag = 3
    end
    inherited B_Filtro: TSpeedButton
      Tag = 4
    end
    inherited B_Print: TSpeedButton
      Tag = 5
      Visible = False
    end
    inherited B_Sair: TSpeedButton
      Tag = 6
    end
    object btnLocaliza: TSpeedButton
      Left = 360
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Localiza'
      Hint = 'Localizar os registros de Notas Fiscais'
      ShowHint = True
      Tag = 7
      Flat = True
    end
    object BtneDoc: TSpeedButton
      Left = 432
      Top = 0
      Width = 58
      Height = 26
      Caption = 'e&Doc'
      Hint = 'Abrir gerenciador eDoc'
      ShowHint = True
      Tag = 8
      Flat = True
    end
    object btnImportaXML: TSpeedButton
      Left = 492
      Top = 0
      Width = 90
      Height = 26
      Caption = 'Importa XML'
      Hint = 'Importar o XML de uma NF-e pela chave de acesso'
      ShowHint = True
      Flat = True
    end
  end
  object pnlPesquisa: TPanel
    Left = 0
    Top = 37
    Width = 1280
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    object Label_Empresa: TLabel
      Left = 8
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Empresa'
    end
    object Combo_Empresa: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 300
      Height = 21
    end
    object Label_Campo: TLabel
      Left = 316
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Campo'
    end
    object ComboCampo: TcxComboBox
      Left = 316
      Top = 20
      Width = 140
      Height = 21
      Properties.DropDownListStyle = lsFixedList
    end
    object Label_Operador: TLabel
      Left = 462
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Operador'
    end
    object ComboOperador: TcxComboBox
      Left = 462
      Top = 20
      Width = 90
      Height = 21
      Properties.DropDownListStyle = lsFixedList
    end
    object Label_Conteudo: TLabel
      Left = 558
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Conteúdo'
    end
    object Word_Search: TcxTextEdit
      Left = 558
      Top = 20
      Width = 280
      Height = 21
    end
    object btnPesquisaEmitente: TSpeedButton
      Left = 612
      Top = 18
      Width = 24
      Height = 26
      Caption = '...'
      Hint = 'Pesquisar Emitente'
      ShowHint = True
    end
    object lbEmitente: TLabel
      Left = 640
      Top = 23
      Width = 300
      Height = 15
      Caption = ''
    end
  end
  object pgPrincipal: TPageControl
    Left = 0
    Top = 85
    Width = 1280
    Height = 600
    Align = alClient
    object tsNotasEntrada: TTabSheet
      Caption = 'Notas de Entrada'
      object pnlNotasEntrada: TPanel
        Left = 0
        Top = 0
        Width = 1270
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        object lbPeriodoEntrada: TLabel
          Left = 8
          Top = 4
          Width = 100
          Height = 15
          Caption = 'Período Entrada'
        end
        object DataInicialEd: TcxDateEdit
          Left = 8
          Top = 20
          Width = 100
          Height = 21
        end
        object Label_A: TLabel
          Left = 112
          Top = 23
          Width = 10
          Height = 15
          Caption = 'a'
        end
        object DataFinalEd: TcxDateEdit
          Left = 124
          Top = 20
          Width = 100
          Height = 21
        end
        object lbSituacao: TLabel
          Left = 240
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Situação'
        end
        object CkbAbertas: TcxCheckBox
          Left = 240
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Abertas'
          Checked = True
        end
        object CkbAdvertencia: TcxCheckBox
          Left = 352
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Advertências'
          Checked = True
        end
        object CkbDivergentes: TcxCheckBox
          Left = 464
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Divergentes'
          Checked = True
        end
        object CkbCanceladas: TcxCheckBox
          Left = 576
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Canceladas'
          Checked = False
        end
        object CkbDenegadas: TcxCheckBox
          Left = 688
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Denegadas'
          Checked = False
        end
        object ChkAgAnalise: TcxCheckBox
          Left = 800
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Ag. Análise'
          Checked = True
        end
        object ChkAnalisado: TcxCheckBox
          Left = 912
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Analisado'
          Checked = True
        end
        object CkbFechadas: TcxCheckBox
          Left = 1079
          Top = 20
          Width = 110
          Height = 19
          Caption = '* Fechadas'
          Checked = False
        end
        object btn_ExportaExcelNotaEntrada: TSpeedButton
          Left = 1200
          Top = 16
          Width = 28
          Height = 26
          Caption = 'XLS'
          Hint = 'Exportar para Excel'
          ShowHint = True
        end
      end
      object grd_NotasEntrada: TcxGrid
        Align = alClient
        object view_NotasEntrada: TcxGridDBTableView
          DataController.DataSource = DS_Nota_Entrada
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          object view_NotasEntradaCODIGO_EMPRESA: TcxGridDBColumn
            Caption = 'Emp.'
            DataBinding.FieldName = 'CODIGO_EMPRESA'
            Width = 40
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
          object view_NotasEntradaSEQUENCIAL_CATEGORIA_ENTRADA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'SEQUENCIAL_CATEGORIA_ENTRADA'
            Width = 60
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
          object view_NotasEntradaCHAVE_ACESSO_NFE: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO_NFE'
            Width = 290
          end
          object view_NotasEntradaCRIACAO: TcxGridDBColumn
            Caption = 'Criação'
            DataBinding.FieldName = 'CRIACAO'
            Width = 150
          end
          object view_NotasEntradaIMPORTADA_D: TcxGridDBColumn
            Caption = 'Importada'
            DataBinding.FieldName = 'IMPORTADA_D'
            Width = 60
          end
          object view_NotasEntradaSITUACAO: TcxGridDBColumn
            DataBinding.FieldName = 'SITUACAO'
            Visible = False
          end
          object view_NotasEntradaSEQUENCIAL_NOTA_ENTRADA: TcxGridDBColumn
            DataBinding.FieldName = 'SEQUENCIAL_NOTA_ENTRADA'
            Visible = False
          end
          object view_NotasEntradaULTIMO_EVENTO: TcxGridDBColumn
            Caption = 'MDe'
            DataBinding.FieldName = 'ULTIMO_EVENTO'
            Width = 150
          end
          object view_NotasEntradaMDE: TcxGridDBColumn
            DataBinding.FieldName = 'MDE'
            Visible = False
          end
          object view_NotasEntradaMULTICTE: TcxGridDBColumn
            Caption = 'Multi Cte'
            DataBinding.FieldName = 'MULTICTE'
            Width = 60
          end
        end
        object grd_NotasEntradaLevel1: TcxGridLevel
          GridView = view_NotasEntrada
        end
      end
    end
    object tsImportacaoXML: TTabSheet
      Caption = 'Importação XML'
      object pnlImportacaoXml: TPanel
        Left = 0
        Top = 0
        Width = 1270
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        object lbPeriodoEmissao: TLabel
          Left = 8
          Top = 4
          Width = 100
          Height = 15
          Caption = 'Período Emissão'
        end
        object cxDataInicial: TcxDateEdit
          Left = 8
          Top = 20
          Width = 100
          Height = 21
        end
        object cxDataFinal: TcxDateEdit
          Left = 124
          Top = 20
          Width = 100
          Height = 21
        end
        object cbExibiDocumentosImportacaoXmllgnorada: TcxCheckBox
          Left = 240
          Top = 20
          Width = 320
          Height = 19
          Caption = 'Exibir documentos com importação de XML ignorada'
          Checked = False
        end
        object b_importa_nota: TSpeedButton
          Left = 960
          Top = 16
          Width = 130
          Height = 26
          Caption = '&Gerar Nota Entrada'
          Hint = 'Importar XML e Gerar Documento de Entrada'
          ShowHint = True
          Font.Color = 8388608
          Font.Style = [fsBold]
        end
        object btnExportaExcel: TSpeedButton
          Left = 1200
          Top = 16
          Width = 28
          Height = 26
          Caption = 'XLS'
          Hint = 'Exportar para Excel'
          ShowHint = True
        end
        object btnIgnorarImportacao: TSpeedButton
          Left = 1100
          Top = 16
          Width = 28
          Height = 26
          Caption = 'Ign'
          Hint = 'Marcar documento como "Importação de XML ignorada"'
          ShowHint = True
        end
        object btnDesfazerIgnorarImportacao: TSpeedButton
          Left = 1132
          Top = 16
          Width = 28
          Height = 26
          Caption = 'Des'
          Hint = 'Desmarcar documento como "Importação de XML ignorada"'
          ShowHint = True
        end
      end
      object pnlBotoesImportacaoXml: TPanel
        Width = 32
        Align = alRight
        BevelOuter = bvNone
        object b_mde: TSpeedButton
          Left = 2
          Top = 4
          Width = 28
          Height = 26
          Caption = 'MDe'
          Hint = 'Manifestação'
          ShowHint = True
        end
        object b_download: TSpeedButton
          Left = 2
          Top = 34
          Width = 28
          Height = 26
          Caption = 'Dwn'
          Hint = 'Forçar download do XML no servidor'
          ShowHint = True
          Enabled = False
        end
        object btnExportarXML: TSpeedButton
          Left = 2
          Top = 64
          Width = 28
          Height = 26
          Caption = 'Exp'
          Hint = 'Exportar XML em pasta local'
          ShowHint = True
        end
        object btnForcarDownloadXML: TSpeedButton
          Left = 2
          Top = 94
          Width = 28
          Height = 26
          Caption = 'For'
          Hint = 'Forçar importação do XML'
          ShowHint = True
          Enabled = False
          Visible = False
        end
      end
      object pnlRodapeImportacaoXml: TPanel
        Height = 28
        Align = alBottom
        BevelOuter = bvNone
        object b_SelecionarTodos: TSpeedButton
          Left = 4
          Width = 104
          Height = 24
          Caption = 'Selecionar Todos'
        end
        object b_DesmarcarTodos: TSpeedButton
          Left = 112
          Width = 104
          Height = 24
          Caption = 'Desmarcar Todos'
        end
        object b_InverterSelecao: TSpeedButton
          Left = 220
          Width = 104
          Height = 24
          Caption = 'Inverter Seleção'
        end
        object lbLegenda: TLabel
          Left = 330
          Top = 6
          Caption = 'Legenda:'
        end
        object lbLegendaPendente: TLabel
          Left = 390
          Top = 6
          Font.Color = 255
          Font.Style = [fsBold]
          Caption = 'Pendente'
        end
        object lbLegendaManifestado: TLabel
          Left = 460
          Top = 6
          Font.Color = 16711935
          Font.Style = [fsBold]
          Caption = 'Manifestado'
        end
        object lbLegendaManifestadoConfirmado: TLabel
          Left = 560
          Top = 6
          Font.Color = 32768
          Font.Style = [fsBold]
          Caption = 'Manifestado e Confirmado'
        end
        object lbLegendaManifestadoOperacaoNaoRealizada: TLabel
          Left = 740
          Top = 6
          Font.Color = 0
          Font.Style = [fsBold]
          Caption = 'Manifestado - Desconhecimento ou Operação não realizada'
        end
        object lbLegendaXmlBaixado: TLabel
          Left = 1130
          Top = 6
          Font.Color = 16711680
          Font.Style = [fsBold]
          Caption = 'XML Baixado'
        end
      end
      object ProgressBar1: TProgressBar
        Height = 16
        Align = alBottom
        Visible = False
      end
      object redtResultado: TRichEdit
        Left = 0
        Top = 400
        Width = 1270
        Height = 90
        Align = alBottom
        ReadOnly = True
      end
      object grd_ImportacaoXml: TcxGrid
        Align = alClient
        object view_ImportacaoXml: TcxGridDBBandedTableView
          DataController.DataSource = DS_ImportaXML
          OptionsView.GroupByBox = False
          object view_ImportacaoXmlcheck: TcxGridDBBandedColumn
            Caption = '1'
            DataBinding.FieldName = 'check'
            Width = 24
          end
          object view_ImportacaoXmlCHAVE: TcxGridDBBandedColumn
            Caption = 'Chave'
            DataBinding.FieldName = 'CHAVE'
            Width = 270
          end
          object view_ImportacaoXmlDTEMISSAO: TcxGridDBBandedColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DTEMISSAO'
            Width = 110
          end
          object view_ImportacaoXmlESPECIE: TcxGridDBBandedColumn
            Caption = 'Esp.'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
          end
          object view_ImportacaoXmlSERIE: TcxGridDBBandedColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Width = 40
          end
          object view_ImportacaoXmlNNF: TcxGridDBBandedColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NNF'
            Width = 70
          end
          object view_ImportacaoXmlSITUACAO: TcxGridDBBandedColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO'
            Width = 90
          end
          object view_ImportacaoXmlVALORTOTAL: TcxGridDBBandedColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALORTOTAL'
            Width = 90
          end
          object view_ImportacaoXmlEVENTO: TcxGridDBBandedColumn
            DataBinding.FieldName = 'EVENTO'
            Visible = False
          end
          object view_ImportacaoXmlARQUIVO_XML_INVALIDO: TcxGridDBBandedColumn
            DataBinding.FieldName = 'ARQUIVO_XML_INVALIDO'
            Visible = False
          end
          object view_ImportacaoXmlCIENCIAOPERACAO_CONFIRMADA: TcxGridDBBandedColumn
            DataBinding.FieldName = 'CIENCIAOPERACAO_CONFIRMADA'
            Visible = False
          end
          object view_ImportacaoXmlID_MDECONSULTARETORNO: TcxGridDBBandedColumn
            DataBinding.FieldName = 'ID_MDECONSULTARETORNO'
            Visible = False
          end
          object view_ImportacaoXmlCNPJ: TcxGridDBBandedColumn
            Caption = 'CNPJ / CPF'
            DataBinding.FieldName = 'CNPJ'
            Width = 120
          end
          object view_ImportacaoXmlNOMEEMITENTE: TcxGridDBBandedColumn
            Caption = 'Nome Emitente'
            DataBinding.FieldName = 'NOMEEMITENTE'
            Width = 220
          end
          object view_ImportacaoXmlMDEDESCRICAO: TcxGridDBBandedColumn
            Caption = 'MDe'
            DataBinding.FieldName = 'MDEDESCRICAO'
            Width = 150
          end
          object view_ImportacaoXmlMDE: TcxGridDBBandedColumn
            DataBinding.FieldName = 'MDE'
            Visible = False
          end
          object view_ImportacaoXmlXML: TcxGridDBBandedColumn
            Caption = 'XML'
            DataBinding.FieldName = 'XML'
            Width = 40
          end
          object view_ImportacaoXmlCADASTRADO: TcxGridDBBandedColumn
            DataBinding.FieldName = 'CADASTRADO'
            Visible = False
          end
          object view_ImportacaoXmlMULTICTE: TcxGridDBBandedColumn
            Caption = 'Multi Cte'
            DataBinding.FieldName = 'MULTICTE'
            Width = 60
          end
        end
        object grd_ImportacaoXmlLevel1: TcxGridLevel
          GridView = view_ImportacaoXml
        end
      end
    end
    object tsMultiCte: TTabSheet
      Caption = 'Multi CTe'
      object pnlMultiCte: TPanel
        Left = 0
        Top = 0
        Width = 1270
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        object lbPeriodoEmissaoMultiCTE: TLabel
          Left = 8
          Top = 4
          Width = 100
          Height = 15
          Caption = 'Período Emissão'
        end
        object cxDataInicialMultiCTE: TcxDateEdit
          Left = 8
          Top = 20
          Width = 100
          Height = 21
        end
        object cxDataFinalMultiCTE: TcxDateEdit
          Left = 124
          Top = 20
          Width = 100
          Height = 21
        end
        object btnPosicinarInconcistencia: TSpeedButton
          Left = 1200
          Top = 16
          Width = 28
          Height = 26
          Caption = '...'
          Hint = 'Posicionar na Inconsistência'
          ShowHint = True
        end
        object btnImportarMultiCTE: TSpeedButton
          Left = 1232
          Top = 16
          Width = 28
          Height = 26
          Caption = 'Imp'
          Hint = 'Importar Multi CTe'
          ShowHint = True
        end
      end
      object pnlGerandoNota: TPanel
        Left = 435
        Top = 160
        Width = 400
        Height = 60
        BevelOuter = bvNone
        Caption = 'Aguarde, criando nota!'
        Color = clWhite
        Font.Color = clBlue
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Visible = False
      end
      object grd_MultiCTE: TcxGrid
        Align = alClient
        object view_MultiCTE: TcxGridDBBandedTableView
          DataController.DataSource = DS_MultiCTE
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          object view_MultiCTECTE_NUMERO: TcxGridDBBandedColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'CTE_NUMERO'
            Width = 70
          end
          object view_MultiCTECTE_SERIE: TcxGridDBBandedColumn
            Caption = 'Série'
            DataBinding.FieldName = 'CTE_SERIE'
            Width = 40
          end
          object view_MultiCTECTE_CHAVE_ACESSO: TcxGridDBBandedColumn
            Caption = 'Chave de Acesso'
            DataBinding.FieldName = 'CTE_CHAVE_ACESSO'
            Width = 280
          end
          object view_MultiCTECTE_DATA_EMISSAO: TcxGridDBBandedColumn
            Caption = 'Data Emissão'
            DataBinding.FieldName = 'CTE_DATA_EMISSAO'
            Width = 100
          end
          object view_MultiCTEDESCRICAO_CTE_SITUACAO: TcxGridDBBandedColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'DESCRICAO_CTE_SITUACAO'
            Width = 90
          end
          object view_MultiCTETIPO: TcxGridDBBandedColumn
            Caption = 'Tipo'
            DataBinding.FieldName = 'TIPO'
            Width = 130
          end
          object view_MultiCTECTE_LOG_ERROS: TcxGridDBBandedColumn
            Caption = 'Erro'
            DataBinding.FieldName = 'CTE_LOG_ERROS'
            Width = 250
          end
          object view_MultiCTESERIE_NOTA_ENTRADA: TcxGridDBBandedColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE_NOTA_ENTRADA'
            Width = 40
          end
          object view_MultiCTEDOCUMENTO_NOTA_ENTRADA: TcxGridDBBandedColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'DOCUMENTO_NOTA_ENTRADA'
            Width = 70
          end
          object view_MultiCTEEMISSAO_NOTA_ENTRADA: TcxGridDBBandedColumn
            Caption = 'Data Emissão'
            DataBinding.FieldName = 'EMISSAO_NOTA_ENTRADA'
            Width = 100
          end
        end
        object grd_MultiCTELevel1: TcxGridLevel
          GridView = view_MultiCTE
        end
      end
    end
  end
  inherited PopupMenu1: TPopupMenu
    inherited Filtro1: TMenuItem
      Visible = False
    end
    inherited Imprime1: TMenuItem
      Visible = False
    end
    inherited Permissoes1: TMenuItem
      Visible = False
    end
    object eDoc1: TMenuItem
      Caption = 'eDoc'
    end
    object ImportaXML1: TMenuItem
      Caption = 'Importa XML'
    end
  end
end

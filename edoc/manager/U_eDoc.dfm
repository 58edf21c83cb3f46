inherited F_eDoc: TF_eDoc
  Caption = 'Gerenciador e-Doc'
  Width = 1000
  Height = 640
  object pnlAlerta: TPanel
    Left = 0
    Top = 40
    Width = 1000
    Height = 30
    Align = alTop
    Color = clRed
    Visible = False
    object lblTextoDocumentosPendentes: TLabel
      Left = 8
      Top = 7
      Width = 600
      Height = 16
      Caption = 'Documentos em Conting'#234'ncia n'#227'o Autorizados: %s (Transmitir)'
    end
    object btnContingencia: TButton
      Left = 620
      Top = 2
      Width = 100
      Height = 25
      Caption = 'Transmitir'
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 70
    Width = 1000
    Height = 230
    Align = alTop
    object TabSheetNFe: TTabSheet
      Caption = 'NFe'
      object GroupBoxCancelamento: TGroupBox
        Left = 8
        Top = 150
        Width = 500
        Height = 50
        Caption = 'Cancelamento'
        Visible = False
      end
    end
    object TabSheetCTe: TTabSheet
      Caption = 'CTe'
      object btnAverbarSeguroCTe: TButton
        Left = 8
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Averbar Seguro'
      end
    end
    object TabSheetNFSe: TTabSheet
      Caption = 'NFSe'
    end
    object TabSheetRomaneio: TTabSheet
      Caption = 'Romaneio'
      object cxGridRomaneio: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object DBTVRomaneio: TcxGridDBTableView
          DataController.DataSource = DS_Romaneio
          OptionsView.GroupByBox = False
          object DBTVRomaneioSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object DBTVRomaneioMODELO: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO'
            Width = 35
            Options.Editing = False
          end
          object DBTVRomaneioESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVRomaneioSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVRomaneioNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 75
            Options.Editing = False
          end
          object DBTVRomaneioSEQUENCIAL_ROMANEIO: TcxGridDBColumn
            Caption = 'Romaneio'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Width = 70
            Options.Editing = False
          end
          object DBTVRomaneioSITUACAO: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO'
            Width = 60
            Options.Editing = False
          end
          object DBTVRomaneioFORMA_EMISSAO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'FORMA_EMISSAO'
            Width = 45
            Options.Editing = False
          end
          object DBTVRomaneioSEQUENCIAL_PEDIDO: TcxGridDBColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
            Width = 65
            Options.Editing = False
          end
          object DBTVRomaneioDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 120
            Options.Editing = False
          end
          object DBTVRomaneioDATA_SAIDA_ENTRADA: TcxGridDBColumn
            Caption = 'Movimento'
            DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
            Width = 80
            Options.Editing = False
          end
          object DBTVRomaneioVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 85
            Options.Editing = False
          end
          object DBTVRomaneioUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 95
            Options.Editing = False
          end
          object DBTVRomaneioID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Width = 60
            Options.Editing = False
          end
          object DBTVRomaneioCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
          object DBTVRomaneioPESO_BRUTO: TcxGridDBColumn
            Caption = 'Peso Bruto'
            DataBinding.FieldName = 'PESO_BRUTO'
            Width = 75
            Options.Editing = False
          end
        end
        object cxGridRomaneioLevel1: TcxGridLevel
          GridView = DBTVRomaneio
        end
      end
      object btnObservacoesRomaneio: TButton
        Left = 8
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Observa'#231#245'es'
      end
      object btnDesfazerFaturamento: TButton
        Left = 124
        Top = 170
        Width = 140
        Height = 25
        Caption = 'Desfazer Faturamento'
      end
    end
    object TabSheetOrdemCompra: TTabSheet
      Caption = 'Ordem de Compra'
      object cxGridOrdemCompra: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object DBTVOrdemCompra: TcxGridDBTableView
          DataController.DataSource = DS_OrdemCompra
          OptionsView.GroupByBox = False
          object DBTVOrdemCompraSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object DBTVOrdemCompraMODELO: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO'
            Width = 35
            Options.Editing = False
          end
          object DBTVOrdemCompraESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVOrdemCompraSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object DBTVOrdemCompraNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 75
            Options.Editing = False
          end
          object DBTVOrdemCompraSITUACAO: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO'
            Width = 60
            Options.Editing = False
          end
          object DBTVOrdemCompraFORMA_EMISSAO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'FORMA_EMISSAO'
            Width = 45
            Options.Editing = False
          end
          object DBTVOrdemCompraDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 120
            Options.Editing = False
          end
          object DBTVOrdemCompraDATA_SAIDA_ENTRADA: TcxGridDBColumn
            Caption = 'Movimento'
            DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
            Width = 80
            Options.Editing = False
          end
          object DBTVOrdemCompraVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 85
            Options.Editing = False
          end
          object DBTVOrdemCompraUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 95
            Options.Editing = False
          end
          object DBTVOrdemCompraID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Width = 60
            Options.Editing = False
          end
          object DBTVOrdemCompraCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
        end
        object cxGridOrdemCompraLevel1: TcxGridLevel
          GridView = DBTVOrdemCompra
        end
      end
      object btnObservacoesOrdemCompra: TButton
        Left = 8
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Observa'#231#245'es'
      end
    end
    object TabSheetViagem: TTabSheet
      Caption = 'Viagem'
      object btnDesfazerManifestacao: TButton
        Left = 8
        Top = 170
        Width = 150
        Height = 25
        Caption = 'Desfazer Manifesta'#231#227'o'
      end
      object btnObservacoesViagem: TButton
        Left = 164
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Observa'#231#245'es'
      end
      object btnAverbarSeguroViagem: TButton
        Left = 280
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Averbar Seguro'
      end
    end
    object TabSheetMDFe: TTabSheet
      Caption = 'MDFe'
      object btnObservacoesMDFe: TButton
        Left = 8
        Top = 170
        Width = 110
        Height = 25
        Caption = 'Observa'#231#245'es'
      end
      object btnInserirCondutor: TButton
        Left = 124
        Top = 170
        Width = 120
        Height = 25
        Caption = 'Inserir Condutor'
      end
    end
    object TabSheetDFe: TTabSheet
      Caption = ' DFe '
    end
  end
  object Panel4: TPanel
    Left = 0
    Top = 300
    Width = 1000
    Height = 32
    Align = alTop
    object b_SelecionarTodos: TButton
      Left = 8
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 132
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 256
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Inverter Sele'#231#227'o'
    end
    object btnExportaRomaneioExcel: TButton
      Left = 380
      Top = 4
      Width = 130
      Height = 25
      Caption = 'Exportar para Excel'
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 332
    Width = 1000
    Height = 230
    Align = alTop
    object LblOperacoes: TLabel
      Left = 14
      Top = 4
      Width = 100
      Height = 16
      Caption = 'Opera'#231#245'es'
    end
    object LblDanfeDacte: TLabel
      Left = 254
      Top = 4
      Width = 100
      Height = 16
      Caption = 'DANFE'
    end
    object LblExtras: TLabel
      Left = 494
      Top = 4
      Width = 100
      Height = 16
      Caption = 'Extras'
    end
    object btnEnvia: TButton
      Left = 11
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Envia'
    end
    object btnResolve: TButton
      Left = 90
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Resolve'
    end
    object btnCancela: TButton
      Left = 169
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Cancela'
    end
    object btnImprime: TButton
      Left = 251
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Imprime'
    end
    object btnPreview: TButton
      Left = 330
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Preview'
    end
    object btnReenvia: TButton
      Left = 409
      Top = 22
      Width = 80
      Height = 25
      Caption = 'Reenvia Email'
    end
    object btnExporta: TButton
      Left = 491
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Exporta XML'
    end
    object btnInutiliza: TButton
      Left = 570
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Inutiliza'
    end
    object btnDocumentos: TButton
      Left = 649
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Documentos'
    end
    object BtnCertificados: TButton
      Left = 728
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Certificados'
    end
    object btnComprovante: TButton
      Left = 807
      Top = 22
      Width = 80
      Height = 25
      Caption = 'Comprovantes'
    end
    object btnEncerra: TButton
      Left = 491
      Top = 50
      Width = 75
      Height = 25
      Caption = 'Encerra'
    end
    object BtnMonitoramento: TButton
      Left = 570
      Top = 50
      Width = 90
      Height = 25
      Caption = 'Monitoramento'
    end
    object btnTermoCompromisso: TButton
      Left = 664
      Top = 50
      Width = 120
      Height = 25
      Caption = 'Termo Compromisso'
    end
    object GroupBoxProgresso: TGroupBox
      Left = 8
      Top = 80
      Width = 600
      Height = 140
      Caption = 'Progresso'
      object RichProgresso: TRichEdit
        Left = 2
        Top = 16
        Width = 596
        Height = 122
        Align = alClient
        ReadOnly = True
        ScrollBars = ssVertical
      end
    end
    object GroupBoxEdoc: TGroupBox
      Left = 616
      Top = 80
      Width = 376
      Height = 140
      Caption = 'Gerenciador e-Doc'
      object lblAmbiente: TLabel
        Left = 8
        Top = 16
        Width = 200
        Height = 16
        Caption = ''
      end
      object lblSefaz: TLabel
        Left = 8
        Top = 34
        Width = 200
        Height = 16
        Caption = ''
      end
      object lblScan: TLabel
        Left = 8
        Top = 52
        Width = 200
        Height = 16
        Caption = ''
      end
      object comboModo: TComboBox
        Left = 8
        Top = 70
        Width = 180
        Height = 21
        Style = csDropDownList
      end
      object btnAtualizaStatus: TButton
        Left = 192
        Top = 68
        Width = 75
        Height = 25
        Caption = 'Atualiza'
        Hint = 'Consulta e Atualiza Status Servi'#231'o'
        ShowHint = True
      end
      object GroupBoxMotivoContingencia: TGroupBox
        Left = 8
        Top = 96
        Width = 180
        Height = 40
        Caption = 'Motivo Conting'#234'ncia'
        object ComboBoxMotivoContingencia: TComboBox
          Left = 4
          Top = 14
          Width = 170
          Height = 21
        end
      end
      object CheckBoxUtilizarGerenciador: TCheckBox
        Left = 192
        Top = 98
        Width = 180
        Height = 17
        Caption = 'Utilizar Gerenciador eDoc'
      end
      object ComboBoxImpressoras: TComboBox
        Left = 192
        Top = 116
        Width = 180
        Height = 21
        Style = csDropDownList
      end
    end
    object pnlStatusComunicacaoManager: TPanel
      Left = 8
      Top = 80
      Width = 984
      Height = 140
      Visible = False
      object MemoMensagemFalhaComunicacao: TMemo
        Left = 8
        Top = 8
        Width = 968
        Height = 124
        ReadOnly = True
      end
    end
  end
  object Pnl_Impressao: TPanel
    Left = 0
    Top = 562
    Width = 1000
    Height = 40
    Align = alTop
    Visible = False
    object btnImprimeNota: TButton
      Left = 11
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Imprime'
    end
    object BtnCancelaIntegral: TButton
      Left = 90
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Integral'
    end
    object BtnCancelaFormulario: TButton
      Left = 169
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Formul'#225'rio'
    end
    object btnComprovanteImpressao: TButton
      Left = 248
      Top = 8
      Width = 85
      Height = 25
      Caption = 'Comprovante'
    end
    object btnDocumentosImpressao: TButton
      Left = 337
      Top = 8
      Width = 85
      Height = 25
      Caption = 'Documentos'
    end
  end
  object pnlVerificaCertificado: TPanel
    Left = 0
    Top = 602
    Width = 1000
    Height = 24
    Align = alBottom
    object lblInfoCertificado: TLabel
      Left = 8
      Top = 4
      Width = 600
      Height = 16
      Caption = ''
    end
    object lblInfoDataCertificado: TLabel
      Left = 620
      Top = 4
      Width = 200
      Height = 16
      Caption = ''
    end
  end
  object TimerAtualizaStatus: TTimer
    Interval = 180000
    Enabled = True
  end
  object TimerStandBy: TTimer
    Enabled = False
  end
end

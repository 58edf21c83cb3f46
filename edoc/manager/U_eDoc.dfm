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
      object LabelNFeID_NOTA_FISCAL: TLabel
        Left = 8
        Top = 8
        Width = 80
        Height = 14
        Caption = 'ID'
      end
      object DBTextNFeID_NOTA_FISCAL: TDBText
        Left = 8
        Top = 22
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'ID_NOTA_FISCAL'
        Font.Style = [fsBold]
      end
      object LabelNFeTIPO: TLabel
        Left = 8
        Top = 42
        Width = 80
        Height = 14
        Caption = 'Tipo'
      end
      object DBTextNFeTIPO: TDBText
        Left = 8
        Top = 56
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'TIPO'
        Font.Style = [fsBold]
      end
      object LabelNFeNUMERO_DOCUMENTO: TLabel
        Left = 8
        Top = 76
        Width = 80
        Height = 14
        Caption = 'Documento'
      end
      object DBTextNFeNUMERO_DOCUMENTO: TDBText
        Left = 8
        Top = 90
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'NUMERO_DOCUMENTO'
        Font.Style = [fsBold]
      end
      object LabelNFeID_ENTIDADE_DEST: TLabel
        Left = 8
        Top = 110
        Width = 80
        Height = 14
        Caption = 'Entidade'
      end
      object DBTextNFeID_ENTIDADE_DEST: TDBText
        Left = 8
        Top = 124
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'ID_ENTIDADE_DEST'
        Font.Style = [fsBold]
      end
      object LabelNFeNOME_DEST: TLabel
        Left = 348
        Top = 8
        Width = 200
        Height = 14
        Caption = 'Raz'#227'o Social'
      end
      object DBTextNFeNOME_DEST: TDBText
        Left = 348
        Top = 22
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'NOME_DEST'
        Font.Style = [fsBold]
      end
      object LabelNFeDATA_EMISSAO: TLabel
        Left = 348
        Top = 42
        Width = 100
        Height = 14
        Caption = 'Data Emiss'#227'o'
      end
      object DBTextNFeDATA_EMISSAO: TDBText
        Left = 348
        Top = 56
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'DATA_EMISSAO'
        Font.Style = [fsBold]
      end
      object LabelNFeVALOR_TOTAL: TLabel
        Left = 348
        Top = 76
        Width = 80
        Height = 14
        Caption = 'Valor'
      end
      object DBTextNFeVALOR_TOTAL: TDBText
        Left = 348
        Top = 90
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'VALOR_TOTAL'
        Font.Style = [fsBold]
      end
      object LabelNFeCHAVE_ACESSO: TLabel
        Left = 348
        Top = 110
        Width = 120
        Height = 14
        Caption = 'Chave de Acesso'
      end
      object DBTextNFeCHAVE_ACESSO: TDBText
        Left = 348
        Top = 124
        Width = 340
        Height = 16
        DataSource = DS_NFe
        DataField = 'CHAVE_ACESSO'
        PopupMenu = PopupMenuChaveAcesso
      end
      object LabelNFeSITUACAO_NOTA: TLabel
        Left = 698
        Top = 8
        Width = 80
        Height = 14
        Caption = 'Situa'#231#227'o'
      end
      object DBTextNFeSITUACAO_NOTA: TDBText
        Left = 698
        Top = 22
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'SITUACAO_NOTA'
        Font.Style = [fsBold]
      end
      object LabelNFeMODO: TLabel
        Left = 698
        Top = 42
        Width = 80
        Height = 14
        Caption = 'Modo'
      end
      object DBTextNFeMODO: TDBText
        Left = 698
        Top = 56
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'MODO'
        Font.Style = [fsBold]
      end
      object PnlProtocolo: TPanel
        Left = 698
        Top = 76
        Width = 290
        Height = 32
        BevelOuter = bvNone
        object LabelNFePROTOCOLO_TEXTO: TLabel
          Left = 0
          Top = 0
          Width = 80
          Height = 14
          Caption = 'Protocolo'
        end
        object DBTextNFePROTOCOLO_TEXTO: TDBText
          Left = 0
          Top = 14
          Width = 290
          Height = 16
          DataSource = DS_NFe
          DataField = 'PROTOCOLO_TEXTO'
          Font.Style = [fsBold]
        end
      end
      object LabelNFeUSUARIO_CRIACAO: TLabel
        Left = 698
        Top = 110
        Width = 80
        Height = 14
        Caption = 'Feito por'
      end
      object DBTextNFeUSUARIO_CRIACAO: TDBText
        Left = 698
        Top = 124
        Width = 290
        Height = 16
        DataSource = DS_NFe
        DataField = 'USUARIO_CRIACAO'
        Font.Style = [fsBold]
      end
      object GroupCancelamento: TGroupBox
        Left = 8
        Top = 150
        Width = 500
        Height = 50
        Caption = 'Cancelamento'
        Visible = False
        object LabelCancelamentoProtocolo: TLabel
          Left = 8
          Top = 16
          Width = 80
          Height = 14
          Caption = 'Protocolo'
        end
        object DBTextCancelamentoProtocolo: TDBText
          Left = 90
          Top = 16
          Width = 200
          Height = 16
          DataSource = DS_NFe
          DataField = 'PROTOCOLO_CANCELAMENTO_TEXTO'
        end
        object LabelCancelamentoUsuario: TLabel
          Left = 300
          Top = 16
          Width = 60
          Height = 14
          Caption = 'Usu'#225'rio'
        end
        object DBTextCancelamentoUsuario: TDBText
          Left = 362
          Top = 16
          Width = 130
          Height = 16
          DataSource = DS_NFe
          DataField = 'USUARIO_CANCELAMENTO'
        end
      end
    end
    object TabSheetCTe: TTabSheet
      Caption = 'CTe'
      object cxGridCTeAvulso: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object cxGridDBTCTeAvulso: TcxGridDBTableView
          DataController.DataSource = DS_Cte
          OptionsView.GroupByBox = False
          object cxGridDBTCTeAvulsoSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object cxGridDBTCTeAvulsoMODELO_DOCUMENTO_FISCAL: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO_DOCUMENTO_FISCAL'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 80
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDESCRICAO_TIPO_CTE: TcxGridDBColumn
            Caption = 'Tipo Cte'
            DataBinding.FieldName = 'DESCRICAO_TIPO_CTE'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averba'#231#227'o'
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Width = 110
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit'
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Width = 200
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Width = 85
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoID_CTE: TcxGridDBColumn
            Caption = 'ID_CTE'
            DataBinding.FieldName = 'ID_CTE'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
        end
        object cxGridCTeAvulsoLevel1: TcxGridLevel
          GridView = cxGridDBTCTeAvulso
        end
      end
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
      object cxGridNFSe: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object cxGridNFSeDBTb: TcxGridDBTableView
          DataController.DataSource = DS_NFSe
          OptionsView.GroupByBox = False
          object cxGridNFSeDBTbSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object cxGridNFSeDBTbMODELO: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO'
            Width = 35
            Options.Editing = False
          end
          object cxGridNFSeDBTbESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridNFSeDBTbSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridNFSeDBTbNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 75
            Options.Editing = False
          end
          object cxGridNFSeDBTbSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Width = 90
            Options.Editing = False
          end
          object cxGridNFSeDBTbMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 80
            Options.Editing = False
          end
          object cxGridNFSeDBTbCODIGO_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Width = 75
            Options.Editing = False
          end
          object cxGridNFSeDBTbNOME_DEST: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'NOME_DEST'
            Width = 200
            Options.Editing = False
          end
          object cxGridNFSeDBTbDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 75
            Options.Editing = False
          end
          object cxGridNFSeDBTbVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 85
            Options.Editing = False
          end
          object cxGridNFSeDBTbUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridNFSeDBTbID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridNFSeDBTbCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
        end
        object cxGridNFSeLevel1: TcxGridLevel
          GridView = cxGridNFSeDBTb
        end
      end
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
          object DBTVRomaneioSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Width = 90
            Options.Editing = False
          end
          object DBTVRomaneioMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 70
            Options.Editing = False
          end
          object DBTVRomaneioSEQUENCIAL_PEDIDO: TcxGridDBColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
            Width = 65
            Options.Editing = False
          end
          object DBTVRomaneioREENTREGA: TcxGridDBColumn
            Caption = 'Reentrega'
            DataBinding.FieldName = 'REENTREGA'
            Width = 60
            Options.Editing = False
          end
          object DBTVRomaneioCODIGO_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Width = 75
            Options.Editing = False
          end
          object DBTVRomaneioNOME_DEST: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'NOME_DEST'
            Width = 200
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
          object DBTVRomaneioESPECIE_COBRANCA: TcxGridDBColumn
            Caption = 'Esp. Cob'
            DataBinding.FieldName = 'ESPECIE_COBRANCA'
            Width = 80
            Options.Editing = False
          end
          object DBTVRomaneioBANCO: TcxGridDBColumn
            Caption = 'Banco'
            DataBinding.FieldName = 'BANCO'
            Width = 50
            Options.Editing = False
          end
          object DBTVRomaneioCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'CATEGORIA'
            Width = 120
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
          object DBTVRomaneioNOME_TRANSPORTADORA: TcxGridDBColumn
            Caption = 'Transportadora'
            DataBinding.FieldName = 'NOME_TRANSPORTADORA'
            Width = 200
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
          object DBTVOrdemCompraTIPO: TcxGridDBColumn
            Caption = 'Tipo'
            DataBinding.FieldName = 'TIPO'
            Width = 35
            Options.Editing = False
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
          object DBTVOrdemCompraSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Width = 90
            Options.Editing = False
          end
          object DBTVOrdemCompraMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 70
            Options.Editing = False
          end
          object DBTVOrdemCompraCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'CATEGORIA'
            Width = 120
            Options.Editing = False
          end
          object DBTVOrdemCompraID_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Fornecedor'
            DataBinding.FieldName = 'ID_ENTIDADE_DEST'
            Width = 70
            Options.Editing = False
          end
          object DBTVOrdemCompraNOME_DEST: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'NOME_DEST'
            Width = 180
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
      object cxGridViagem: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object cxGridDBTViagem: TcxGridDBTableView
          DataController.DataSource = DS_Viagem
          OptionsView.GroupByBox = False
          object cxGridDBTViagemSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object cxGridDBTViagemMODELO_DOCUMENTO_FISCAL: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO_DOCUMENTO_FISCAL'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTViagemESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTViagemSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTViagemNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTViagemID_CTE_VIAGEM: TcxGridDBColumn
            Caption = 'Viagem'
            DataBinding.FieldName = 'ID_CTE_VIAGEM'
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTViagemSITUACAO: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTViagemMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 80
            Options.Editing = False
          end
          object cxGridDBTViagemID_CATEGORIA_CTE: TcxGridDBColumn
            Caption = 'Cat'
            DataBinding.FieldName = 'ID_CATEGORIA_CTE'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTViagemNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averba'#231#227'o'
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Width = 110
            Options.Editing = False
          end
          object cxGridDBTViagemSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit'
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTViagemDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTViagemDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Width = 200
            Options.Editing = False
          end
          object cxGridDBTViagemDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTViagemVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Width = 85
            Options.Editing = False
          end
          object cxGridDBTViagemUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTViagemID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTViagemID_CTE: TcxGridDBColumn
            Caption = 'ID_CTE'
            DataBinding.FieldName = 'ID_CTE'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTViagemCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
        end
        object cxGridViagemLevel1: TcxGridLevel
          GridView = cxGridDBTViagem
        end
      end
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
      object cxGridMDFe: TcxGrid
        Left = 8
        Top = 6
        Width = 880
        Height = 158
        object cxGridDBTVMDFe: TcxGridDBTableView
          DataController.DataSource = DS_MDFe
          OptionsView.GroupByBox = False
          object cxGridDBTVMDFeSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object cxGridDBTVMDFeMODELO_CODIGO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO_CODIGO_DOCUMENTO'
            Width = 35
            Options.Editing = False
          end
          object cxGridDBTVMDFeESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTVMDFeSERIE: TcxGridDBColumn
            Caption = 'S'#233'rie'
            DataBinding.FieldName = 'SERIE'
            Width = 40
            Options.Editing = False
          end
          object cxGridDBTVMDFeNUMERO_MDFE: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_MDFE'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTVMDFeID_MDFE: TcxGridDBColumn
            Caption = 'MDFe'
            DataBinding.FieldName = 'ID_MDFE'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTVMDFeDESCRICAO_SITUACAO: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'DESCRICAO_SITUACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTVMDFeMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Width = 80
            Options.Editing = False
          end
          object cxGridDBTVMDFeDESCRICAO_TIPO_EMITENTE: TcxGridDBColumn
            Caption = 'Tipo MDFe'
            DataBinding.FieldName = 'DESCRICAO_TIPO_EMITENTE'
            Width = 110
            Options.Editing = False
          end
          object cxGridDBTVMDFeEMITENTE_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Emitente'
            DataBinding.FieldName = 'EMITENTE_ID_ENTIDADE'
            Visible = False
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTVMDFeEMITENTE_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Emitente'
            DataBinding.FieldName = 'EMITENTE_RAZAO_SOCIAL'
            Width = 200
            Options.Editing = False
          end
          object cxGridDBTVMDFeVEICULO1_PLACA: TcxGridDBColumn
            Caption = 'Placa'
            DataBinding.FieldName = 'VEICULO1_PLACA'
            Width = 70
            Options.Editing = False
          end
          object cxGridDBTVMDFeDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Width = 75
            Options.Editing = False
          end
          object cxGridDBTVMDFeTOTAL_VALOR_MERCADORIA_TRANSP: TcxGridDBColumn
            Caption = 'Valor Carga'
            DataBinding.FieldName = 'TOTAL_VALOR_MERCADORIA_TRANSP'
            Width = 85
            Options.Editing = False
          end
          object cxGridDBTVMDFeUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Width = 90
            Options.Editing = False
          end
          object cxGridDBTVMDFeTOTAL_QUANTIDADE_DOC: TcxGridDBColumn
            Caption = 'Qtd Doc.'
            DataBinding.FieldName = 'TOTAL_QUANTIDADE_DOC'
            Width = 60
            Options.Editing = False
          end
          object cxGridDBTVMDFeUSUARIO_CANCELAMENTO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cancelamento'
            DataBinding.FieldName = 'USUARIO_CANCELAMENTO'
            Width = 110
            Options.Editing = False
          end
          object cxGridDBTVMDFeDATA_CANCELAMENTO: TcxGridDBColumn
            Caption = 'Data Cancelamento'
            DataBinding.FieldName = 'DATA_CANCELAMENTO'
            Width = 100
            Options.Editing = False
          end
          object cxGridDBTVMDFeCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Width = 290
            Options.Editing = False
          end
        end
        object cxGridMDFeLevel1: TcxGridLevel
          GridView = cxGridDBTVMDFe
        end
      end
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
      object LabelDFeESPECIE: TLabel
        Left = 8
        Top = 8
        Width = 80
        Height = 14
        Caption = 'Esp'#233'cie'
      end
      object DBTextDFeESPECIE: TDBText
        Left = 8
        Top = 22
        Width = 290
        Height = 16
        DataSource = DS_NotasDestinadas
        DataField = 'ESPECIE'
        Font.Style = [fsBold]
      end
      object LabelDFeNOTA_ENTRADA: TLabel
        Left = 8
        Top = 42
        Width = 80
        Height = 14
        Caption = 'Documento'
      end
      object DBTextDFeNOTA_ENTRADA: TDBText
        Left = 8
        Top = 56
        Width = 290
        Height = 16
        DataSource = DS_NotasDestinadas
        DataField = 'NOTA_ENTRADA'
        Font.Style = [fsBold]
      end
      object LabelDFeDATA_EMISSAO: TLabel
        Left = 8
        Top = 76
        Width = 100
        Height = 14
        Caption = 'Data Emiss'#227'o'
      end
      object DBTextDFeDATA_EMISSAO: TDBText
        Left = 8
        Top = 90
        Width = 290
        Height = 16
        DataSource = DS_NotasDestinadas
        DataField = 'DATA_EMISSAO'
        Font.Style = [fsBold]
      end
      object LabelDFeCHAVE_ACESSO_NFE: TLabel
        Left = 8
        Top = 110
        Width = 120
        Height = 14
        Caption = 'Chave de Acesso'
      end
      object DBTextDFeCHAVE_ACESSO_NFE: TDBText
        Left = 8
        Top = 124
        Width = 340
        Height = 16
        DataSource = DS_NotasDestinadas
        DataField = 'CHAVE_ACESSO_NFE'
        PopupMenu = PopupMenuChaveAcesso
      end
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
      object CheckUtilizaImpressaoEdoc: TCheckBox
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
    object btnLayoutNota: TButton
      Left = 426
      Top = 8
      Width = 75
      Height = 25
      Hint = 'Layout Nota Fiscal'
      Caption = 'Layouts'
      ShowHint = True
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
  object PopupMenuChaveAcesso: TPopupMenu
    object CopiarChaveAcesso1: TMenuItem
      Caption = 'Copiar Chave Acesso'
    end
  end
end

inherited F_eDoc_Nativo: TF_eDoc_Nativo
  Caption = 'Gerenciador e-Doc'
  Width = 1000
  Height = 640
  object pnlAlerta: TPanel
    Left = 0
    Top = 40
    Width = 1000
    Height = 30
    Align = alTop
    Visible = False
    Enabled = False
    object pnlDocumentoContingencia: TPanel
      Align = alClient
      Color = clRed
      object lblTextoDocumentosPendentes: TLabel
        Left = 8
        Top = 7
        Width = 600
        Height = 13
        Caption = 'Documentos em Contingência não Autorizados: %s (Transmitir)'
        Font.Color = clWhite
        Font.Style = [fsBold]
      end
      object btnContingencia: TButton
        Left = 620
        Top = 2
        Width = 100
        Height = 25
        Caption = 'Transmitir'
        Hint = 'Visualizar e Transmitir Documentos EPEC não Autorizados'
        ShowHint = True
      end
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 70
    Width = 1000
    Height = 246
    Align = alTop
    object TabSheetNFe: TTabSheet
      Caption = 'NFe'
      object lblNFe1: TLabel
        Left = 8
        Top = 6
        Width = 100
        Height = 13
        Caption = 'ID'
      end
      object dbtNFeID_NOTA_FISCAL: TDBText
        Left = 118
        Top = 6
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'ID_NOTA_FISCAL'
      end
      object lblNFe2: TLabel
        Left = 8
        Top = 30
        Width = 100
        Height = 13
        Caption = 'Tipo'
      end
      object dbtNFeTIPO: TDBText
        Left = 118
        Top = 30
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'TIPO'
      end
      object lblNFe3: TLabel
        Left = 8
        Top = 54
        Width = 100
        Height = 13
        Caption = 'Documento'
      end
      object dbtNFeNUMERO_DOCUMENTO: TDBText
        Left = 118
        Top = 54
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'NUMERO_DOCUMENTO'
      end
      object lblNFe4: TLabel
        Left = 8
        Top = 78
        Width = 100
        Height = 13
        Caption = 'Entidade'
      end
      object dbtNFeID_ENTIDADE_DEST: TDBText
        Left = 118
        Top = 78
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'ID_ENTIDADE_DEST'
      end
      object lblNFe5: TLabel
        Left = 8
        Top = 102
        Width = 100
        Height = 13
        Caption = 'Razão Social'
      end
      object dbtNFeNOME_DEST: TDBText
        Left = 118
        Top = 102
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'NOME_DEST'
      end
      object lblNFe6: TLabel
        Left = 8
        Top = 126
        Width = 100
        Height = 13
        Caption = 'Data Emissão'
      end
      object dbtNFeDATA_EMISSAO: TDBText
        Left = 118
        Top = 126
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'DATA_EMISSAO'
      end
      object lblNFe7: TLabel
        Left = 488
        Top = 6
        Width = 100
        Height = 13
        Caption = 'Valor'
      end
      object dbtNFeVALOR_TOTAL: TDBText
        Left = 598
        Top = 6
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'VALOR_TOTAL'
      end
      object lblNFe8: TLabel
        Left = 488
        Top = 30
        Width = 100
        Height = 13
        Caption = 'Chave de Acesso'
      end
      object DBText4: TDBText
        PopupMenu = ppChaveAcesso
        Left = 598
        Top = 30
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'CHAVE_ACESSO'
      end
      object lblNFe9: TLabel
        Left = 488
        Top = 54
        Width = 100
        Height = 13
        Caption = 'Situação'
      end
      object dbtNFeSITUACAO_NOTA: TDBText
        Left = 598
        Top = 54
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'SITUACAO_NOTA'
      end
      object lblNFe10: TLabel
        Left = 488
        Top = 78
        Width = 100
        Height = 13
        Caption = 'Modo'
      end
      object dbtNFeMODO: TDBText
        Left = 598
        Top = 78
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'MODO'
      end
      object PnlProtocolo: TPanel
        Left = 488
        Top = 100
        Width = 450
        Height = 20
        object lblNFe11: TLabel
          Left = 0
          Top = 2
          Width = 100
          Height = 13
          Caption = 'Protocolo'
        end
        object dbtNFePROTOCOLO_TEXTO: TDBText
          Left = 110
          Top = 2
          Width = 340
          Height = 17
          DataSource = DS_NFe
          DataField = 'PROTOCOLO'
        end
      end
      object lblNFe12: TLabel
        Left = 488
        Top = 126
        Width = 100
        Height = 13
        Caption = 'Feito por'
      end
      object dbtNFeUSUARIO_CRIACAO: TDBText
        Left = 598
        Top = 126
        Width = 340
        Height = 17
        DataSource = DS_NFe
        DataField = 'USUARIO_CRIACAO'
      end
      object GroupCancelamento: TGroupBox
        Left = 8
        Top = 150
        Width = 700
        Height = 44
        Caption = 'Cancelamento'
        Visible = False
        object lblProtocoloCancelamento: TLabel
          Left = 8
          Top = 20
          Width = 80
          Height = 13
          Caption = 'Protocolo'
        end
        object dbtPROTOCOLO_CANCELAMENTO: TDBText
          Left = 90
          Top = 20
          Width = 300
          Height = 17
          DataSource = DS_NFe
          DataField = 'PROTOCOLO_CANCELAMENTO'
        end
        object lblUsuarioCancelamento: TLabel
          Left = 400
          Top = 20
          Width = 80
          Height = 13
          Caption = 'Feito por'
        end
        object dbtUSUARIO_CANCELAMENTO: TDBText
          Left = 480
          Top = 20
          Width = 200
          Height = 17
          DataSource = DS_NFe
          DataField = 'USUARIO_CANCELAMENTO'
        end
      end
    end
    object TabSheetCTe: TTabSheet
      Caption = 'CTe'
      object cxGridCTeAvulso: TcxGrid
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoDESCRICAO_TIPO_CTE: TcxGridDBColumn
            Caption = 'Tipo Cte'
            DataBinding.FieldName = 'DESCRICAO_TIPO_CTE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averbação'
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit'
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinatário'
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTCTeAvulsoID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTCTeAvulsoID_CTE: TcxGridDBColumn
            Caption = 'ID CTe'
            DataBinding.FieldName = 'ID_CTE'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTCTeAvulsoCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 80
          end
        end
        object cxGridCTeAvulsoLevel1: TcxGridLevel
          GridView = cxGridDBTCTeAvulso
        end
      end
      object btnAverbarSeguroManual: TButton
        Left = 8
        Top = 188
        Width = 110
        Height = 25
        Caption = 'Averbar Seguro'
      end
    end
    object TabSheetNFSe: TTabSheet
      Caption = 'NFSe'
      object cxGridNFSe: TcxGrid
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
          object cxGridNFSeDBTbMODELO_DOCUMENTO_FISCAL: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO_DOCUMENTO_FISCAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbCODIGO_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Destinatário'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbNOME_DEST: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'NOME_DEST'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFSeDBTbID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridNFSeDBTbCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 80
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
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioSEQUENCIAL_ROMANEIO: TcxGridDBColumn
            Caption = 'Romaneio'
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioSEQUENCIAL_PEDIDO: TcxGridDBColumn
            Caption = 'Pedido'
            DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioREENTREGA: TcxGridDBColumn
            Caption = 'Reentrega'
            DataBinding.FieldName = 'REENTREGA'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioCODIGO_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Destinatário'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioNOME_DEST: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'NOME_DEST'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioDATA_SAIDA_ENTRADA: TcxGridDBColumn
            Caption = 'Movimento'
            DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioESPECIE_COBRANCA: TcxGridDBColumn
            Caption = 'Esp. Cob'
            DataBinding.FieldName = 'ESPECIE_COBRANCA'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioBANCO: TcxGridDBColumn
            Caption = 'Banco'
            DataBinding.FieldName = 'BANCO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioCRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object DBTVRomaneioCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 85
          end
          object DBTVRomaneioPESO_BRUTO: TcxGridDBColumn
            Caption = 'Peso Bruto'
            DataBinding.FieldName = 'PESO_BRUTO'
            Options.Editing = False
            Width = 80
          end
          object DBTVRomaneioNOME_TRANSPORTADORA: TcxGridDBColumn
            Caption = 'Transportadora'
            DataBinding.FieldName = 'NOME_TRANSPORTADORA'
            Options.Editing = False
            Width = 80
          end
        end
        object cxGridRomaneioLevel1: TcxGridLevel
          GridView = DBTVRomaneio
        end
      end
      object btnObservacoesRomaneio: TButton
        Left = 8
        Top = 188
        Width = 100
        Height = 25
        Caption = 'Observações'
      end
      object btnDesfazer: TButton
        Left = 112
        Top = 188
        Width = 150
        Height = 25
        Caption = 'Desfazer Faturamento'
      end
    end
    object TabSheetOrdemCompra: TTabSheet
      Caption = 'Ordem de Compra'
      object cxGridOrdemCompra: TcxGrid
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraMODELO: TcxGridDBColumn
            Caption = 'Mod'
            DataBinding.FieldName = 'MODELO'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraID_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Fornecedor'
            DataBinding.FieldName = 'ID_ENTIDADE_DEST'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraNOME_DEST: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'NOME_DEST'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraDATA_SAIDA_ENTRADA: TcxGridDBColumn
            Caption = 'Movimento'
            DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraCRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 80
          end
          object DBTVOrdemCompraCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 80
          end
        end
        object cxGridOrdemCompraLevel1: TcxGridLevel
          GridView = DBTVOrdemCompra
        end
      end
      object btnObservacoesCompraGado: TButton
        Left = 8
        Top = 188
        Width = 100
        Height = 25
        Caption = 'Observações'
      end
    end
    object TabSheetViagem: TTabSheet
      Caption = 'Viagem'
      object cxGridViagem: TcxGrid
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemID_CTE_VIAGEM: TcxGridDBColumn
            Caption = 'Viagem'
            DataBinding.FieldName = 'ID_CTE_VIAGEM'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemSITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'SITUACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemID_CATEGORIA_CTE: TcxGridDBColumn
            Caption = 'Cat'
            DataBinding.FieldName = 'ID_CATEGORIA_CTE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averbação'
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit'
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinatário'
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTViagemID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTViagemID_CTE: TcxGridDBColumn
            Caption = 'ID CTe'
            DataBinding.FieldName = 'ID_CTE'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTViagemCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 80
          end
        end
        object cxGridViagemLevel1: TcxGridLevel
          GridView = cxGridDBTViagem
        end
      end
      object btnDesfazerFaturamentoCTe: TButton
        Left = 8
        Top = 188
        Width = 150
        Height = 25
        Caption = 'Desfazer Manifestação'
      end
      object btnObservacoesViagem: TButton
        Left = 162
        Top = 188
        Width = 100
        Height = 25
        Caption = 'Observações'
      end
      object btnAverbarSeguro: TButton
        Left = 266
        Top = 188
        Width = 110
        Height = 25
        Caption = 'Averbar Seguro'
      end
    end
    object TabSheetMDFe: TTabSheet
      Caption = 'MDFe'
      object cxGridMDFe: TcxGrid
        Left = 4
        Top = 4
        Width = 980
        Height = 180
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
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeSERIE: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeNUMERO_MDFE: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_MDFE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeID_MDFE: TcxGridDBColumn
            Caption = 'MDFe'
            DataBinding.FieldName = 'ID_MDFE'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTVMDFeDESCRICAO_SITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            DataBinding.FieldName = 'DESCRICAO_SITUACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeMODO: TcxGridDBColumn
            Caption = 'Modo'
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeDESCRICAO_TIPO_EMITENTE: TcxGridDBColumn
            Caption = 'Tipo MDFe'
            DataBinding.FieldName = 'DESCRICAO_TIPO_EMITENTE'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeEMITENTE_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Emitente'
            DataBinding.FieldName = 'EMITENTE_ID_ENTIDADE'
            Options.Editing = False
            Width = 80
            Visible = False
          end
          object cxGridDBTVMDFeEMITENTE_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Emitente'
            DataBinding.FieldName = 'EMITENTE_RAZAO_SOCIAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeVEICULO1_PLACA: TcxGridDBColumn
            Caption = 'Placa'
            DataBinding.FieldName = 'VEICULO1_PLACA'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeTOTAL_VALOR_MERCADORIA_TRANSP: TcxGridDBColumn
            Caption = 'Valor Carga'
            DataBinding.FieldName = 'TOTAL_VALOR_MERCADORIA_TRANSP'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeTOTAL_QUANTIDADE_DOC: TcxGridDBColumn
            Caption = 'Qtd Doc.'
            DataBinding.FieldName = 'TOTAL_QUANTIDADE_DOC'
            Options.Editing = False
            Width = 80
          end
          object cxGridDBTVMDFeUSUARIO_CANCELAMENTO: TcxGridDBColumn
            Caption = 'Usuário Cancelamento'
            DataBinding.FieldName = 'USUARIO_CANCELAMENTO'
            Options.Editing = False
            Width = 105
          end
          object cxGridDBTVMDFeDATA_CANCELAMENTO: TcxGridDBColumn
            Caption = 'Data Cancelamento'
            DataBinding.FieldName = 'DATA_CANCELAMENTO'
            Options.Editing = False
            Width = 95
          end
          object cxGridDBTVMDFeCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 80
          end
        end
        object cxGridMDFeLevel1: TcxGridLevel
          GridView = cxGridDBTVMDFe
        end
      end
      object btnObservacaoMDFe: TButton
        Left = 8
        Top = 188
        Width = 100
        Height = 25
        Caption = 'Observações'
      end
      object btnInserirCondutor: TButton
        Left = 112
        Top = 188
        Width = 110
        Height = 25
        Caption = 'Inserir Condutor'
      end
    end
    object TabSheetDFe: TTabSheet
      Caption = ' DFe '
      object lblDFe1: TLabel
        Left = 8
        Top = 6
        Width = 100
        Height = 13
        Caption = 'ID'
      end
      object dbtDFeID_NOTA_FISCAL: TDBText
        Left = 118
        Top = 6
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'ID_NOTA_FISCAL'
      end
      object lblDFe2: TLabel
        Left = 8
        Top = 30
        Width = 100
        Height = 13
        Caption = 'Tipo'
      end
      object dbtDFeespecie: TDBText
        Left = 118
        Top = 30
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'especie'
      end
      object lblDFe3: TLabel
        Left = 8
        Top = 54
        Width = 100
        Height = 13
        Caption = 'Documento'
      end
      object dbtDFenota_entrada: TDBText
        Left = 118
        Top = 54
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'nota_entrada'
      end
      object lblDFe4: TLabel
        Left = 8
        Top = 78
        Width = 100
        Height = 13
        Caption = 'Entidade'
      end
      object DBText18: TDBText
        PopupMenu = ppChaveAcesso
        Left = 118
        Top = 78
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'chave_acesso_nfe'
      end
      object lblDFe5: TLabel
        Left = 8
        Top = 102
        Width = 100
        Height = 13
        Caption = 'Razão Social'
      end
      object dbtDFecodigo_cliente_fornecedor: TDBText
        Left = 118
        Top = 102
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'codigo_cliente_fornecedor'
      end
      object lblDFe6: TLabel
        Left = 8
        Top = 126
        Width = 100
        Height = 13
        Caption = 'Data Emissão'
      end
      object dbtDFenome_cliente_fornecedor: TDBText
        Left = 118
        Top = 126
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'nome_cliente_fornecedor'
      end
      object lblDFe7: TLabel
        Left = 488
        Top = 6
        Width = 100
        Height = 13
        Caption = 'Valor'
      end
      object dbtDFedata_emissao: TDBText
        Left = 598
        Top = 6
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'data_emissao'
      end
      object lblDFe8: TLabel
        Left = 488
        Top = 30
        Width = 100
        Height = 13
        Caption = 'Chave de Acesso'
      end
      object dbtDFevalor_total: TDBText
        Left = 598
        Top = 30
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'valor_total'
      end
      object lblDFe9: TLabel
        Left = 488
        Top = 54
        Width = 100
        Height = 13
        Caption = 'Situação'
      end
      object dbtDFesituacao: TDBText
        Left = 598
        Top = 54
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'situacao'
      end
      object lblDFe10: TLabel
        Left = 488
        Top = 78
        Width = 100
        Height = 13
        Caption = 'Modo'
      end
      object dbtDFemodo: TDBText
        Left = 598
        Top = 78
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'modo'
      end
      object lblDFe11: TLabel
        Left = 488
        Top = 102
        Width = 100
        Height = 13
        Caption = 'Protocolo'
      end
      object dbtDFeprotocolo: TDBText
        Left = 598
        Top = 102
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'protocolo'
      end
      object lblDFe12: TLabel
        Left = 488
        Top = 126
        Width = 100
        Height = 13
        Caption = 'Feito por'
      end
      object dbtDFeusuario: TDBText
        Left = 598
        Top = 126
        Width = 340
        Height = 17
        DataSource = DS_NotasDestinadas
        DataField = 'usuario'
      end
    end
  end
  object Panel4: TPanel
    Left = 0
    Top = 310
    Width = 1000
    Height = 32
    Align = alTop
    object b_SelecionarTodos: TButton
      Left = 8
      Top = 4
      Width = 110
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 122
      Top = 4
      Width = 110
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 236
      Top = 4
      Width = 110
      Height = 25
      Caption = 'Inverter Seleção'
    end
    object btnExportaRomaneioExcel: TButton
      Left = 350
      Top = 4
      Width = 140
      Height = 25
      Caption = 'Exportar para Excel'
      Visible = False
    end
  end
  object pnlVerificaCertificado: TPanel
    Left = 0
    Top = 342
    Width = 1000
    Height = 22
    Align = alTop
    object lblInfoCertificado: TLabel
      Left = 0
      Top = 4
      Width = 1000
      Height = 13
      Caption = ''
      Alignment = taCenter
      Font.Color = clRed
      Font.Style = [fsBold]
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 364
    Width = 1000
    Height = 262
    Align = alTop
    object Label15: TLabel
      Left = 14
      Top = 4
      Width = 80
      Height = 13
      Caption = 'Operações'
    end
    object LblDanfeDacte: TLabel
      Left = 273
      Top = 4
      Width = 80
      Height = 13
      Caption = 'DANFE'
    end
    object Label17: TLabel
      Left = 470
      Top = 4
      Width = 80
      Height = 13
      Caption = 'Extras'
    end
    object btnEnvia: TButton
      Left = 11
      Top = 20
      Width = 85
      Height = 25
      Caption = 'Envia'
    end
    object btnResolve: TButton
      Left = 100
      Top = 20
      Width = 85
      Height = 25
      Caption = 'Resolve'
    end
    object btnCancela: TButton
      Left = 189
      Top = 20
      Width = 80
      Height = 25
      Caption = 'Cancela'
    end
    object btnEncerra: TButton
      Left = 11
      Top = 48
      Width = 85
      Height = 25
      Caption = 'Encerra'
      Visible = False
    end
    object btnImprime: TButton
      Left = 273
      Top = 20
      Width = 85
      Height = 25
      Caption = 'Imprime'
    end
    object btnPreview: TButton
      Left = 273
      Top = 48
      Width = 85
      Height = 25
      Caption = 'Preview'
    end
    object btnComprovante: TButton
      Left = 362
      Top = 20
      Width = 95
      Height = 25
      Caption = 'Comprovantes'
    end
    object btnReenvia: TButton
      Left = 470
      Top = 20
      Width = 100
      Height = 25
      Caption = 'Reenvia Email'
    end
    object btnExporta: TButton
      Left = 574
      Top = 20
      Width = 100
      Height = 25
      Caption = 'Exporta XML'
    end
    object btnInutiliza: TButton
      Left = 678
      Top = 20
      Width = 100
      Height = 25
      Caption = 'Inutiliza'
    end
    object btnDocumentos: TButton
      Left = 470
      Top = 48
      Width = 100
      Height = 25
      Caption = 'Documentos'
    end
    object BtnCertificados: TButton
      Left = 574
      Top = 48
      Width = 100
      Height = 25
      Caption = 'Certificados'
    end
    object btnTermoCompromisso: TButton
      Left = 678
      Top = 48
      Width = 130
      Height = 25
      Caption = 'Termo Compromisso'
    end
    object BtnMonitoramento: TButton
      Left = 812
      Top = 48
      Width = 110
      Height = 25
      Caption = 'Monitoramento'
    end
    object pnlGerenciador: TPanel
      Left = 0
      Top = 78
      Width = 990
      Height = 180
      object GroupBoxProgresso: TGroupBox
        Left = 0
        Top = 0
        Width = 520
        Height = 180
        Align = alLeft
        Caption = 'Progresso'
        object RichProgresso: TRichEdit
          Align = alClient
          ReadOnly = True
          ScrollBars = ssVertical
        end
      end
      object GroupBoxEdoc: TGroupBox
        Left = 520
        Top = 0
        Width = 470
        Height = 180
        Align = alClient
        Caption = 'Gerenciador e-Doc'
        object lblAmbiente: TLabel
          Left = 8
          Top = 16
          Width = 200
          Height = 13
          Caption = ''
          Font.Style = [fsBold]
        end
        object comboModo: TComboBox
          Left = 8
          Top = 34
          Width = 150
          Height = 21
          Style = csDropDownList
          Items.Strings = (
            'Normal'
            'FS-DA'
            'SCAN'
            'EPEC')
        end
        object Label21: TLabel
          Left = 8
          Top = 62
          Width = 100
          Height = 13
          Caption = 'Situação SEFAZ'
        end
        object lblSefaz: TLabel
          Left = 110
          Top = 62
          Width = 350
          Height = 13
          Caption = ''
        end
        object Label22: TLabel
          Left = 8
          Top = 80
          Width = 100
          Height = 13
          Caption = 'Situação SCAN'
        end
        object lblScan: TLabel
          Left = 110
          Top = 80
          Width = 350
          Height = 13
          Caption = ''
        end
        object btnAtualizaStatus: TButton
          Left = 170
          Top = 32
          Width = 75
          Height = 25
          Caption = 'Atualiza'
          Hint = 'Consulta e Atualiza Status Serviço'
          ShowHint = True
        end
        object GroupBoxMotivoContingencia: TGroupBox
          Left = 8
          Top = 98
          Width = 370
          Height = 44
          Caption = 'Motivo Contingência'
          Visible = False
          object ComboBoxMotivoContingencia: TComboBox
            Left = 6
            Top = 16
            Width = 350
            Height = 21
          end
        end
        object lblImpressoras: TLabel
          Left = 8
          Top = 148
          Width = 80
          Height = 13
          Caption = 'Impressoras'
        end
        object cmbImpressoras: TComboBox
          Left = 90
          Top = 146
          Width = 288
          Height = 21
          Style = csDropDownList
        end
      end
      object pnlStatusComunicacaoManager: TPanel
        Left = 0
        Top = 0
        Width = 990
        Height = 180
        Visible = False
        object MemoMensagemFalhaComunicacao: TMemo
          Align = alClient
          ReadOnly = True
          Font.Color = clRed
          Font.Style = [fsBold]
        end
      end
    end
  end
  object Pnl_Impressao: TPanel
    Left = 0
    Top = 626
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
      Caption = 'Formulário'
    end
    object btnComprovantePy: TButton
      Left = 248
      Top = 8
      Width = 85
      Height = 25
      Caption = 'Comprovante'
    end
    object btnDocumentosPy: TButton
      Left = 337
      Top = 8
      Width = 85
      Height = 25
      Caption = 'Documentos'
    end
    object lbdDataCertificado: TLabel
      Left = 440
      Top = 12
      Width = 90
      Height = 13
      Caption = 'Data Certificado'
    end
    object lblInfoDataCertificado: TLabel
      Left = 535
      Top = 12
      Width = 120
      Height = 13
      Caption = ''
    end
  end
  object TimerAtualizaStatus: TTimer
    Interval = 180000
    Enabled = True
  end
  object TimerStandBy: TTimer
    Interval = 60000
    Enabled = False
  end
  object ppChaveAcesso: TPopupMenu
    object CopiarChaveAcesso1: TMenuItem
      Caption = 'Copiar Chave Acesso'
    end
  end
  object SalvarXMLDFe: TSaveDialog
    DefaultExt = 'xml'
    Filter = 'XML (*.xml)|*.xml'
  end
end

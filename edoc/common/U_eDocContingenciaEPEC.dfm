inherited F_eDocContingenciaEPEC: TF_eDocContingenciaEPEC
  Caption = 'Documentos em Conting'#234'ncia EPEC n'#227'o Autorizados'
  Width = 900
  Height = 560
  inherited ToolBar1: TToolBar
    inherited B_Grava: TSpeedButton
      Caption = '&Transmitir'
      Hint = 'Transmitir NFe'
    end
    object b_Resolver: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Resolver'
      Flat = True
    end
    object b_localiza: TSpeedButton
      Left = 240
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Localiza'
      Flat = True
    end
  end
  object cxGridNFe: TcxGrid
    Left = 8
    Top = 40
    Width = 876
    Height = 260
    object cxGridNFeTB: TcxGridDBTableView
      DataController.DataSource = DS_Nota
      OptionsView.GroupByBox = False
          object cxGridNFeTBSEL: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'SEL'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Width = 24
          end
          object cxGridNFeTBMODELO: TcxGridDBColumn
            Caption = 'Mod.'
            DataBinding.FieldName = 'MODELO'
            Options.Editing = False
            Width = 35
          end
          object cxGridNFeTBESPECIE: TcxGridDBColumn
            Caption = 'Esp.'
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
            Width = 40
          end
          object cxGridNFeTBSERIE: TcxGridDBColumn
            Caption = 'Serie '
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
            Width = 40
          end
          object cxGridNFeTBNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
            Width = 70
          end
          object cxGridNFeTBID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'Chave'
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Width = 60
          end
          object cxGridNFeTBMODO: TcxGridDBColumn
            Caption = 'Modo '
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFeTBSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situa'#231#227'o'
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
            Width = 90
          end
          object cxGridNFeTBCODIGO_ENTIDADE_DEST: TcxGridDBColumn
            Caption = 'Destinat'#225'rio'
            DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
            Options.Editing = False
            Width = 70
          end
          object cxGridNFeTBNOME_DEST: TcxGridDBColumn
            Caption = 'Raz'#227'o Social'
            DataBinding.FieldName = 'NOME_DEST'
            Options.Editing = False
            Width = 160
          end
          object cxGridNFeTBDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emiss'#227'o'
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFeTBDATA_SAIDA_ENTRADA: TcxGridDBColumn
            Caption = 'Sa'#237'da/Entrada'
            DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFeTBVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
            Width = 80
          end
          object cxGridNFeTBCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria '
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
            Width = 60
          end
          object cxGridNFeTBCRIACAO: TcxGridDBColumn
            Caption = 'Usu'#225'rio Cria'#231#227'o'
            DataBinding.FieldName = 'CRIACAO'
            Options.Editing = False
            Width = 120
          end
          object cxGridNFeTBCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
            Width = 260
          end
    end
    object cxGridNFeLevel1: TcxGridLevel
      GridView = cxGridNFeTB
    end
  end
  object b_SelecionarTodos: TButton
    Left = 8
    Top = 304
    Width = 110
    Height = 25
    Caption = 'Selecionar Todos'
  end
  object b_DesmarcarTodos: TButton
    Left = 122
    Top = 304
    Width = 110
    Height = 25
    Caption = 'Desmarcar Todos'
  end
  object b_InverterSelecao: TButton
    Left = 236
    Top = 304
    Width = 110
    Height = 25
    Caption = 'Inverter Sele'#231#227'o'
  end
  object btnExportaRomaneioExcel: TButton
    Left = 350
    Top = 304
    Width = 120
    Height = 25
    Caption = 'Exportar para Excel'
    Visible = False
  end
  object lblTransm: TLabel
    Left = 480
    Top = 308
    Width = 120
    Height = 13
    Caption = 'Documentos Enviados:'
  end
  object lblTransmQTD: TLabel
    Left = 600
    Top = 308
    Width = 60
    Height = 13
    Caption = '0 / 0'
  end
  object lblAutorizados: TLabel
    Left = 670
    Top = 308
    Width = 70
    Height = 13
    Caption = 'Autorizados:'
  end
  object lblAutorizadosQTD: TLabel
    Left = 740
    Top = 308
    Width = 30
    Height = 13
    Caption = '0'
  end
  object lblErros: TLabel
    Left = 780
    Top = 308
    Width = 60
    Height = 13
    Caption = 'Com Erro:'
  end
  object lblErrosQTD: TLabel
    Left = 840
    Top = 308
    Width = 30
    Height = 13
    Caption = '0'
  end
  object GroupBoxProgresso: TGroupBox
    Left = 8
    Top = 336
    Width = 876
    Height = 180
    Caption = 'Progresso'
    object RichProgresso: TRichEdit
      Left = 8
      Top = 16
      Width = 860
      Height = 156
    end
  end
end

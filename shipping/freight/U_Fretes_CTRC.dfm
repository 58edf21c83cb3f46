inherited F_Fretes_CTRC: TF_Fretes_CTRC
  Caption = 'Conhecimento de Transportes Rodovi'#225'rio de Cargas'
  Width = 980
  Height = 480
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 980
    Height = 60
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object Label2: TLabel
      Left = 250
      Top = 6
      Width = 60
      Height = 15
      Caption = 'Per'#237'odo'
    end
    object DBLookupComboBox1: TDBLookupComboBox
      Left = 8
      Top = 24
      Width = 230
      Height = 21
      TabOrder = 0
    end
    object AdrockDateTimeEdit1: TDateEdit
      Left = 250
      Top = 24
      Width = 100
      Height = 21
      TabOrder = 1
    end
    object AdrockDateTimeEdit2: TDateEdit
      Left = 360
      Top = 24
      Width = 100
      Height = 21
      TabOrder = 2
    end
    object cbPendentes: TCheckBox
      Left = 475
      Top = 6
      Width = 90
      Height = 17
      Caption = 'Pendentes'
      Checked = True
      TabOrder = 3
    end
    object cbImpressos: TCheckBox
      Left = 475
      Top = 22
      Width = 90
      Height = 17
      Caption = 'Impressos'
      Checked = True
      TabOrder = 4
    end
    object cbCancelados: TCheckBox
      Left = 475
      Top = 38
      Width = 90
      Height = 17
      Caption = 'Cancelados'
      TabOrder = 5
    end
    object b_Cancelar: TSpeedButton
      Left = 580
      Top = 4
      Width = 80
      Height = 24
      Caption = '&Cancelar'
    end
    object b_Liberar: TSpeedButton
      Left = 664
      Top = 4
      Width = 80
      Height = 24
      Caption = '&Liberar'
    end
    object b_LiberaEmissao: TSpeedButton
      Left = 580
      Top = 30
      Width = 164
      Height = 24
      Caption = 'Libera&r p/ Emissão'
    end
    object b_Visualiza: TSpeedButton
      Left = 750
      Top = 4
      Width = 90
      Height = 24
      Caption = '&Visualiza'
    end
    object b_Manifesto: TSpeedButton
      Left = 750
      Top = 30
      Width = 90
      Height = 24
      Caption = '&Manifesto'
    end
    object b_ImprimeManifesto: TSpeedButton
      Left = 846
      Top = 4
      Width = 120
      Height = 24
      Caption = '&Imprime Manifesto'
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 97
    Width = 980
    Height = 383
    Align = alClient
    DataSource = DS_Fretes
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgMultiSelect]
    Columns = <
      item
        FieldName = 'NUMERO_CTRC'
        Title.Caption = 'Número'
        Width = 70
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emissão'
        Width = 80
      end
      item
        FieldName = 'NOME_REMETENTE'
        Title.Caption = 'Remetente'
        Width = 200
      end
      item
        FieldName = 'NOME_DESTINATARIO'
        Title.Caption = 'Destinatário'
        Width = 200
      end
      item
        FieldName = 'PESO_FRETE'
        Title.Caption = 'Peso Frete'
        Width = 80
      end
      item
        FieldName = 'VALOR_TOTAL'
        Title.Caption = 'Valor Total'
        Width = 90
      end
      item
        FieldName = 'PAGO_PAGAR'
        Title.Caption = 'Tipo'
        Width = 70
      end
      item
        FieldName = 'SEQUENCIAL_ROMANEIO'
        Title.Caption = 'Romaneio'
        Width = 80
      end>
  end
end

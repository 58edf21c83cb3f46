inherited F_Fretes_CTRC: TF_Fretes_CTRC
  Caption = 'Conhecimento de Transportes Rodovi'#225'rio de Cargas'
  Width = 760
  Height = 480
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 760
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
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 97
    Width = 760
    Height = 383
    Align = alClient
    DataSource = DS_Fretes
    Columns = <
      item
        FieldName = 'NUMERO_CTRC'
        Title.Caption = 'CTRC'
        Width = 80
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situa'#231#227'o'
        Width = 60
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emiss'#227'o'
        Width = 90
      end
      item
        FieldName = 'NOTA_SAIDA'
        Title.Caption = 'Nota'
        Width = 80
      end
      item
        FieldName = 'SEQUENCIAL_ROMANEIO'
        Title.Caption = 'Romaneio'
        Width = 80
      end>
  end
end

inherited F_ManifestoCarga: TF_ManifestoCarga
  Caption = 'Emiss'#227'o de Manifesto Carga '
  Width = 900
  Height = 480
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 900
    Height = 52
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object DBLookupComboBox1: TDBLookupComboBox
      Left = 8
      Top = 24
      Width = 260
      Height = 21
      TabOrder = 0
    end
    object cbGeradas: TCheckBox
      Left = 290
      Top = 6
      Width = 90
      Height = 17
      Caption = 'Geradas'
      Checked = True
      TabOrder = 1
    end
    object cbImpressos: TCheckBox
      Left = 290
      Top = 26
      Width = 90
      Height = 17
      Caption = 'Impressos'
      Checked = True
      TabOrder = 2
    end
    object cbCancelados: TCheckBox
      Left = 390
      Top = 6
      Width = 90
      Height = 17
      Caption = 'Cancelados'
      TabOrder = 3
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 89
    Width = 900
    Height = 391
    Align = alClient
    DataSource = DS_ManifestoCarga
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
    Columns = <
      item
        FieldName = 'NUMERO_MANIFESTO'
        Title.Caption = 'N'#250'mero'
        Width = 70
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emiss'#227'o'
        Width = 80
      end
      item
        FieldName = 'NUMERO_CTRC'
        Title.Caption = 'Frete CTRC'
        Width = 80
      end
      item
        FieldName = 'REMETENTE'
        Title.Caption = 'Remetente'
        Width = 200
      end
      item
        FieldName = 'DESTINATARIO'
        Title.Caption = 'Destinat'#225'rio'
        Width = 200
      end
      item
        FieldName = 'VALOR_TOTAL'
        Title.Caption = 'Valor Total'
        Width = 90
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situa'#231#227'o'
        Width = 60
      end>
  end
end

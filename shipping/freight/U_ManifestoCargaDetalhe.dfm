inherited F_ManifestoCargaDetalhe: TF_ManifestoCargaDetalhe
  Caption = 'Manifesto Carga Detalhe'
  Width = 640
  Height = 460
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 110
    Height = 15
    Caption = 'N'#250'mero Manifesto'
  end
  object ed_Numero: TDBEdit
    Left = 8
    Top = 60
    Width = 100
    Height = 21
    DataSource = DS_ManifestoCarga
    DataField = 'NUMERO_MANIFESTO'
    TabOrder = 0
  end
  object Label2: TLabel
    Left = 120
    Top = 44
    Width = 80
    Height = 15
    Caption = 'Data Emiss'#227'o'
  end
  object ed_Emissao: TDBDateEdit
    Left = 120
    Top = 60
    Width = 110
    Height = 21
    DataSource = DS_ManifestoCarga
    DataField = 'DATA_EMISSAO'
    TabOrder = 1
  end
  object Label3: TLabel
    Left = 244
    Top = 44
    Width = 70
    Height = 15
    Caption = 'Frete CTRC'
  end
  object ed_Frete: TDBEdit
    Left = 244
    Top = 60
    Width = 90
    Height = 21
    DataSource = DS_ManifestoCarga
    DataField = 'NUMERO_CTRC'
    TabOrder = 2
  end
  object b_Frete: TSpeedButton
    Left = 336
    Top = 60
    Width = 23
    Height = 21
    Caption = '...'
    Hint = 'Pesquisa Fretes'
  end
  object b_CarregaNotas: TSpeedButton
    Left = 366
    Top = 60
    Width = 150
    Height = 21
    Caption = 'Carrega Notas (F8)'
  end
  object Label4: TLabel
    Left = 8
    Top = 88
    Width = 70
    Height = 15
    Caption = 'Observa'#231#227'o'
  end
  object m_Observacao: TDBMemo
    Left = 8
    Top = 104
    Width = 620
    Height = 60
    DataSource = DS_ManifestoCarga
    DataField = 'OBSERVACAO'
    TabOrder = 3
  end
  object b_Exclui: TSpeedButton
    Left = 8
    Top = 170
    Width = 90
    Height = 22
    Caption = '&Exclui'
  end
  object DBGrid_Itens: TDBGrid
    Left = 8
    Top = 196
    Width = 620
    Height = 250
    DataSource = DS_ManifestoCargaItem
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
    Columns = <
      item
        FieldName = 'NOTA_SAIDA'
        Title.Caption = 'Nota Fiscal'
        Width = 90
      end
      item
        FieldName = 'VALOR_NOTA'
        Title.Caption = 'Valor Total'
        Width = 100
      end
      item
        FieldName = 'RAZAO_SOCIAL'
        Title.Caption = 'Cliente'
        Width = 380
      end>
  end
end

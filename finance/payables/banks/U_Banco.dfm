inherited F_Banco: TF_Banco
  Caption = 'Banco'
  Width = 640
  Height = 420
  object DBGrid1: TDBGrid
    Align = alClient
    Left = 0
    Top = 37
    Width = 640
    Height = 383
    DataSource = DS_Banco
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
    Columns = <
      item
        FieldName = 'CODIGO_BANCO'
        Title.Caption = 'Código'
        Width = 70
      end
      item
        FieldName = 'NOME'
        Title.Caption = 'Nome'
        Width = 300
      end
      item
        FieldName = 'HOME_PAGE'
        Title.Caption = 'Home Page'
        Width = 220
      end>
  end
end

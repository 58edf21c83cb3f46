inherited F_Titulo_Receber_Novo: TF_Titulo_Receber_Novo
  Caption = 'Títulos a Receber'
  Width = 760
  Height = 480
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 760
    Height = 443
    Align = alClient
    DataSource = DS_Titulo_Receber
    Columns = <
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Número Título'
        Width = 120
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 90
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 100
      end>
  end
end

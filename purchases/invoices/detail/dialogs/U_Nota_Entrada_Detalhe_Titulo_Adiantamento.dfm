inherited F_Nota_Entrada_Detalhe_Titulo_Adiantamento: TF_Nota_Entrada_Detalhe_Titulo_Adiantamento
  Caption = 'Titulo Adiantamento'
  Position = poScreenCenter
  Width = 1000
  Height = 400
  object SpeedButton1: TSpeedButton
    Left = 70
    Top = 40
    Width = 160
    Height = 24
    Caption = 'Adiciona no Vencimento'
  end
  object grd_Titulo_Adiantamento: TDBGrid
    Left = 0
    Top = 68
    Width = 990
    Height = 330
    DataSource = DS_Titulo_Adiantamento
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgMultiSelect]
    Columns = <
      item
        FieldName = 'CODIGO_EMPRESA'
        Title.Caption = 'Empresa'
        Width = 55
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Data Emissão'
        Width = 80
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Número Título'
        Width = 100
      end
      item
        FieldName = 'OC'
        Title.Caption = 'Ordem Compra'
        Width = 90
      end
      item
        FieldName = 'DESCRICAO_ORIGEM'
        Title.Caption = 'Origem'
        Width = 85
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 80
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor Título'
        Width = 85
      end
      item
        FieldName = 'VALOR_ABERTO'
        Title.Caption = 'Valor Aberto'
        Width = 85
      end
      item
        FieldName = 'RESSARCIMENTO_ABERTO'
        Title.Caption = 'Ressarcimento em Aberto'
        Width = 120
      end
      item
        FieldName = 'DATA_BAIXA'
        Title.Caption = 'Data Liquidação'
        Width = 90
      end
      item
        FieldName = 'CODIGO_FORNECEDOR'
        Title.Caption = 'Fornecedor'
        Width = 70
      end
      item
        FieldName = 'RAZAO_SOCIAL_FORNECEDOR'
        Title.Caption = 'Razão Social'
        Width = 200
      end>
  end
end

inherited F_Titulo_Pagar_Vencimentos_Notas_Entrada: TF_Titulo_Pagar_Vencimentos_Notas_Entrada
  Caption = 'Vencimentos da Nota de Entrada'
  ClientWidth = 800
  ClientHeight = 320
  object DBGrid1: TDBGrid
    Align = alClient
    DataSource = DS_VencimentosNotaEntrada
    Columns = <
      item
        FieldName = 'ORIGEM'
        Title.Caption = 'Origem'
        Width = 85
      end
      item
        FieldName = 'SEQUENCIAL_TITULO_PAGAR'
        Title.Caption = 'Chave'
        Width = 85
      end
      item
        FieldName = 'CODIGO_ESPECIE'
        Title.Caption = 'Esp'#233'cie'
        Width = 85
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'N'#250'mero T'#237'tulo'
        Width = 85
      end
      item
        FieldName = 'DATA_EMISSAO'
        Title.Caption = 'Emiss'#227'o'
        Width = 85
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 85
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 85
      end
      item
        FieldName = 'VALOR_ABERTO'
        Title.Caption = 'Aberto'
        Width = 85
      end
      item
        FieldName = 'VALOR_LIQUIDADO'
        Title.Caption = 'Liquidado'
        Width = 85
      end>
  end
end

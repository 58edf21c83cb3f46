inherited F_Titulo_Pagar: TF_Titulo_Pagar
  Caption = 'Título a Pagar'
  Width = 900
  Height = 560
  object Panel_Filtro: TPanel
    Left = 0
    Top = 37
    Width = 900
    Height = 96
    Align = alTop
    object Label_Empresa: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'E&mpresa'
    end
    object Combo_Empresa: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 260
      Height = 21
    end
    object Label_Campo: TLabel
      Left = 280
      Top = 4
      Width = 60
      Height = 15
      Caption = '&Campo'
    end
    object ComboBox1: TComboBox
      Left = 280
      Top = 20
      Width = 170
      Height = 21
    end
    object Label_Operador: TLabel
      Left = 456
      Top = 4
      Width = 60
      Height = 15
      Caption = '&Operador'
    end
    object ComboBox2: TComboBox
      Left = 456
      Top = 20
      Width = 90
      Height = 21
    end
    object Label_Conteudo: TLabel
      Left = 552
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Co&nteúdo'
    end
    object Word_Search: TEdit
      Left = 552
      Top = 20
      Width = 200
      Height = 21
    end
    object B_Pesquisa: TSpeedButton
      Left = 760
      Top = 18
      Width = 90
      Height = 25
      Caption = 'Pesquisa'
    end
    object RadioMaiuscula: TRadioButton
      Left = 280
      Top = 48
      Width = 100
      Height = 17
      Caption = '&Maiúsculas'
      Checked = True
    end
    object RadioMinuscula: TRadioButton
      Left = 384
      Top = 48
      Width = 100
      Height = 17
      Caption = 'Mi&núsculas'
    end
    object RadioIdentico: TRadioButton
      Left = 488
      Top = 48
      Width = 100
      Height = 17
      Caption = '&Idêntico'
    end
    object CheckBox1: TCheckBox
      Left = 8
      Top = 72
      Width = 80
      Height = 17
      Caption = 'Abertos'
      Checked = True
    end
    object CheckBox2: TCheckBox
      Left = 92
      Top = 72
      Width = 80
      Height = 17
      Caption = 'Liquidados'
    end
    object CheckBox3: TCheckBox
      Left = 176
      Top = 72
      Width = 80
      Height = 17
      Caption = 'Vencidos'
    end
    object CheckBox4: TCheckBox
      Left = 260
      Top = 72
      Width = 80
      Height = 17
      Caption = 'PagFor'
    end
    object B_Recibo: TSpeedButton
      Left = 600
      Top = 66
      Width = 90
      Height = 25
      Caption = '&Recibo'
    end
    object B_SolicitacaoCheque: TSpeedButton
      Left = 696
      Top = 66
      Width = 150
      Height = 25
      Caption = 'Solicitação de C&heque'
      Visible = False
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 133
    Width = 900
    Height = 427
    Align = alClient
    DataSource = DS_TituloPagar
    Columns = <
      item
        FieldName = 'CODIGO_EMPRESA'
        Title.Caption = 'Empresa'
        Width = 90
      end
      item
        FieldName = 'SEQUENCIAL_TITULO_PAGAR'
        Title.Caption = 'Chave'
        Width = 90
      end
      item
        FieldName = 'CODIGO_ESPECIE'
        Title.Caption = 'Espécie'
        Width = 90
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'Número'
        Width = 90
      end
      item
        FieldName = 'CODIGO_FORNECEDOR'
        Title.Caption = 'Fornecedor'
        Width = 90
      end
      item
        FieldName = 'RAZAO_SOCIAL_FORNECEDOR'
        Title.Caption = 'Favorecido'
        Width = 90
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 90
      end
      item
        FieldName = 'CIFRA'
        Title.Caption = 'Moeda'
        Width = 90
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 90
      end
      item
        FieldName = 'SITUACAO'
        Title.Caption = 'Situação'
        Width = 90
      end
      item
        FieldName = 'RETORNO'
        Title.Caption = 'PagFor'
        Width = 40
      end
      item
        FieldName = 'VALOR_ATUALIZADO'
        Title.Caption = 'Valor Atualizado'
        Width = 90
      end
      item
        FieldName = 'VALOR_PAGO'
        Title.Caption = 'Valor Pago'
        Width = 90
      end
      item
        FieldName = 'NUMERO_TITULO_BANCO'
        Title.Caption = 'Nº Título Banco'
        Width = 90
      end
      item
        FieldName = 'DATA_VENCIMENTO_ORIGINAL'
        Title.Caption = 'Vencto Original'
        Width = 90
      end
      item
        FieldName = 'DATA_BAIXA'
        Title.Caption = 'Liquidação'
        Width = 90
      end
      item
        FieldName = 'CODIGO_TIPO_BAIXA'
        Title.Caption = 'Tipo Baixa'
        Width = 90
      end
      item
        FieldName = 'DESCRICAO_MODALIDADE_PAGAMENTO'
        Title.Caption = 'Modalidade Pagamento'
        Width = 110
      end
      item
        FieldName = 'CODIGO_BANCO_PAGAMENTO'
        Title.Caption = 'Banco Pagamento'
        Width = 90
      end
      item
        FieldName = 'CODIGO_AGENCIA_PAGAMENTO'
        Title.Caption = 'Agência Pagamento'
        Width = 95
      end
      item
        FieldName = 'NUMERO_CONTA_PAGAMENTO'
        Title.Caption = 'Conta Corrente Pagamento'
        Width = 125
      end
      item
        FieldName = 'DOCUMENTO_PAGAMENTO'
        Title.Caption = 'Documento Pagamento'
        Width = 110
      end
      item
        FieldName = 'NUMERO_ORDEM_VENDA'
        Title.Caption = 'No. Ordem Venda'
        Width = 90
      end
      item
        FieldName = 'NUMERO_REFERENCIA_FRIGORIFICO'
        Title.Caption = 'No. Referência Frigorífico'
        Width = 120
      end
      item
        FieldName = 'NUMERO_REFERENCIA_CLIENTE'
        Title.Caption = 'No. Frigorífico Cliente'
        Width = 100
      end>
  end
end

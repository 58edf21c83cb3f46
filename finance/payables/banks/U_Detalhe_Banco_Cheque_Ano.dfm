inherited F_Detalhe_Banco_Cheque_Ano: TF_Detalhe_Banco_Cheque_Ano
  Caption = 'Detalhes do Ano...'
  Width = 300
  Height = 190
  object lbLinha: TLabel
    Left = 12
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Linha'
  end
  object edtLinha: TcxDBSpinEdit
    Left = 12
    Top = 64
    Width = 80
    Height = 21
    DataSource = DS_Banco
    DataField = 'LINHA_ANO'
  end
  object lbColuna: TLabel
    Left = 110
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Coluna'
  end
  object edtColuna: TcxDBSpinEdit
    Left = 110
    Top = 64
    Width = 80
    Height = 21
    DataSource = DS_Banco
    DataField = 'COLUNA_ANO'
  end
  object lbQtdCaracteres: TLabel
    Left = 12
    Top = 92
    Width = 100
    Height = 15
    Caption = 'Qtd. Caracteres'
  end
  object cbQtdCaracteres: TDBLookupComboBox
    Left = 12
    Top = 108
    Width = 178
    Height = 21
    DataSource = DS_Banco
    DataField = 'ANO_QUANTIDADE_CASAS'
    ListSource = DS_Ano
    KeyField = 'CODIGO'
    ListField = 'DESCRICAO'
  end
end

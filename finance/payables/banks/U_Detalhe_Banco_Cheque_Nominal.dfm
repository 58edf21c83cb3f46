inherited F_Detalhe_Banco_Cheque_Nominal: TF_Detalhe_Banco_Cheque_Nominal
  Caption = 'Detalhes do Nominal...'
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
    DataField = 'LINHA_NOMINAL'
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
    DataField = 'COLUNA_NOMINAL'
  end
end

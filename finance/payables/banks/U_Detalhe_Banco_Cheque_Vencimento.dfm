inherited F_Detalhe_Banco_Cheque_Vencimento: TF_Detalhe_Banco_Cheque_Vencimento
  Caption = 'Detalhes Vencimento'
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
    DataField = 'LINHA_VENCIMENTO'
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
    DataField = 'COLUNA_VENCIMENTO'
  end
  object lbDescricao: TLabel
    Left = 12
    Top = 92
    Width = 100
    Height = 15
    Caption = 'Descri'#231#227'o'
  end
  object edtDescricao: TDBEdit
    Left = 12
    Top = 108
    Width = 260
    Height = 21
    DataSource = DS_Banco
    DataField = 'DESCRICAO_VENCIMENTO'
  end
end

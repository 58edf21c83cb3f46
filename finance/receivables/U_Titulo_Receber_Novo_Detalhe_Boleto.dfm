inherited F_Titulo_Receber_Novo_Detalhe_Boleto: TF_Titulo_Receber_Novo_Detalhe_Boleto
  Caption = 'Impress'#227'o Boleto'
  Width = 430
  Height = 300
  object lbDataBase: TLabel
    Left = 8
    Top = 48
    Width = 60
    Height = 15
    Caption = 'Data Base'
  end
  object edtDataBase: TDateEdit
    Left = 8
    Top = 64
    Width = 110
    Height = 21
    TabOrder = 0
  end
  object rdgValorDocumento: TRadioGroup
    Left = 130
    Top = 44
    Width = 290
    Height = 44
    Caption = 'Valor Documento'
    Columns = 3
    Items.Strings = (
      'Valor Original'
      'Valor Em Aberto'
      'Valor Atualizado')
    TabOrder = 1
  end
  object lbJustificativa: TLabel
    Left = 8
    Top = 96
    Width = 80
    Height = 15
    Caption = 'Justificativa'
  end
  object mmJustificativa: TMemo
    Left = 8
    Top = 112
    Width = 412
    Height = 140
    TabOrder = 2
  end
end

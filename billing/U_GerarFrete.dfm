inherited F_GerarFrete: TF_GerarFrete
  Caption = 'Gerar Frete'
  Width = 320
  Height = 160
  object Label1: TLabel
    Left = 12
    Top = 16
    Width = 120
    Height = 15
    Caption = 'Peso Total'
  end
  object Label2: TLabel
    Left = 12
    Top = 40
    Width = 120
    Height = 15
    Caption = 'Quantidade Itens'
  end
  object l_Peso: TLabel
    Left = 150
    Top = 16
    Width = 150
    Height = 15
    Caption = '0,000'
  end
  object l_Itens: TLabel
    Left = 150
    Top = 40
    Width = 150
    Height = 15
    Caption = '0'
  end
  object b_GerarFrete: TButton
    Left = 12
    Top = 80
    Width = 288
    Height = 28
    Caption = 'Gerar Frete'
    TabOrder = 0
  end
end

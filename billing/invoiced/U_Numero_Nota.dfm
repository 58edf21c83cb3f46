inherited F_Numero_Nota: TF_Numero_Nota
  Caption = 'Formul'#225'rio Inicial'
  Width = 300
  Height = 140
  Position = poScreenCenter
  object Label1: TLabel
    Left = 12
    Top = 50
    Width = 170
    Height = 15
    Caption = 'N'#250'mero do formul'#225'rio Inicial:'
  end
  object CurrencyEdit1: TCurrencyEdit
    Left = 12
    Top = 68
    Width = 120
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
end

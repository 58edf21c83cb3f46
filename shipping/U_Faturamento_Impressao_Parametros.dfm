inherited F_Faturamento_Impressao_Parametros: TF_Faturamento_Impressao_Parametros
  Caption = 'Impress'#227'o'
  Width = 360
  Height = 300
  object Label1: TLabel
    Left = 12
    Top = 48
    Width = 150
    Height = 15
    Caption = 'Romaneio Inicial'
  end
  object Romaneio_Inicial: TCurrencyEdit
    Left = 12
    Top = 64
    Width = 100
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
  object Label2: TLabel
    Left = 124
    Top = 48
    Width = 150
    Height = 15
    Caption = 'Romaneio Final'
  end
  object Romaneio_Final: TCurrencyEdit
    Left = 124
    Top = 64
    Width = 100
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
  object Label7: TLabel
    Left = 236
    Top = 48
    Width = 150
    Height = 15
    Caption = 'Data Base'
  end
  object AdrockDateTimeEdit1: TDateEdit
    Left = 236
    Top = 64
    Width = 100
    Height = 21
    TabStop = True
  end
  object Label6: TLabel
    Left = 12
    Top = 96
    Width = 150
    Height = 15
    Caption = 'Nro. 1'#186' Boleto'
  end
  object boleto_1: TCurrencyEdit
    Left = 12
    Top = 112
    Width = 150
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
  object Label3: TLabel
    Left = 176
    Top = 96
    Width = 150
    Height = 15
    Caption = 'Confirma Nro. 1'#186' Boleto'
  end
  object boleto_2: TCurrencyEdit
    Left = 176
    Top = 112
    Width = 150
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
  object Label4: TLabel
    Left = 12
    Top = 144
    Width = 150
    Height = 15
    Caption = 'Banco'
  end
  object CurrencyEdit1: TCurrencyEdit
    Left = 12
    Top = 160
    Width = 70
    Height = 21
    DecimalPlaces = 0
    DisplayFormat = '0'
    TabStop = True
  end
  object b_banco: TSpeedButton
    Left = 84
    Top = 160
    Width = 23
    Height = 21
    Caption = '...'
    Hint = 'Pesquisa Bancos'
    ShowHint = True
  end
  object Label5: TLabel
    Left = 114
    Top = 163
    Width = 220
    Height = 15
    Caption = '<Todos>'
  end
  object rgTipoImpressao: TRadioGroup
    Left = 12
    Top = 192
    Width = 324
    Height = 48
    Caption = 'Tipo de Impress'#227'o'
    Columns = 2
    Items.Strings = (
      '&Matricial'
      '&Laser')
    ItemIndex = 0
  end
end

object F_Nota_Faturada_Detalhe_Impressao: TF_Nota_Faturada_Detalhe_Impressao
  Left = 0
  Top = 0
  Width = 640
  Height = 400
  Caption = 'Detalhe Nota Faturada'
  Position = poScreenCenter
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 80
    Height = 15
    Caption = 'Data Base'
  end
  object AdrockDateTimeEdit1: TDateEdit
    Left = 8
    Top = 26
    Width = 110
    Height = 21
  end
  object Label2: TLabel
    Left = 130
    Top = 8
    Width = 40
    Height = 15
    Caption = 'Banco'
  end
  object CurrencyEdit1: TCurrencyEdit
    Left = 130
    Top = 26
    Width = 50
    Height = 21
  end
  object b_banco: TSpeedButton
    Left = 182
    Top = 26
    Width = 23
    Height = 21
    Caption = '...'
    Hint = 'Pesquisa Bancos'
  end
  object Label3: TLabel
    Left = 208
    Top = 30
    Width = 118
    Height = 15
    Caption = '<Todos>'
  end
  object Label4: TLabel
    Left = 310
    Top = 8
    Width = 90
    Height = 15
    Caption = 'Nro. 1'#186' Boleto'
  end
  object boleto_1: TCurrencyEdit
    Left = 310
    Top = 26
    Width = 90
    Height = 21
  end
  object Label5: TLabel
    Left = 406
    Top = 8
    Width = 108
    Height = 15
    Caption = 'Confirme Nro. 1'#186' Boleto'
  end
  object boleto_2: TCurrencyEdit
    Left = 406
    Top = 26
    Width = 90
    Height = 21
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 50
    Width = 120
    Height = 17
    Caption = 'Selecionar Todos'
  end
  object b_imprimir: TSpeedButton
    Left = 520
    Top = 4
    Width = 110
    Height = 20
    Caption = '&Imprimir'
  end
  object b_laser: TSpeedButton
    Left = 520
    Top = 26
    Width = 110
    Height = 20
    Caption = 'Impress'#227'o a &Laser'
    Visible = False
  end
  object b_sair: TSpeedButton
    Left = 520
    Top = 48
    Width = 110
    Height = 20
    Caption = '&Sair'
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 72
    Width = 640
    Height = 328
    Align = alBottom
  end
end

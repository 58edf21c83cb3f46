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
  object b_imprimir: TSpeedButton
    Left = 520
    Top = 20
    Width = 110
    Height = 28
    Caption = '&Imprimir'
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 60
    Width = 640
    Height = 340
    Align = alBottom
  end
end

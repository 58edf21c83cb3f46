inherited F_Gera_Nota_Saida: TF_Gera_Nota_Saida
  Caption = 'Gera Nota Fiscal'
  Left = 0
  Top = 0
  Width = 800
  Height = 500
  object DBGrid1: TDBGrid
    Left = 8
    Top = 48
    Width = 780
    Height = 440
    DataSource = DS_NotaSaida
  end
  object b_detalhes: TButton
    Left = 8
    Top = 8
    Width = 90
    Height = 30
    Caption = '&Detalhes'
  end
end

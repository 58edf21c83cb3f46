inherited F_eDocImpressaoBoleto: TF_eDocImpressaoBoleto
  Caption = 'Detalhe Nota Faturada'
  Left = 0
  Top = 0
  Width = 800
  Height = 500
end

inherited F_eDocImpressaoBoleto: TF_eDocImpressaoBoleto
  Caption = 'Impressão de Boletos'
  Left = 0
  Top = 0
  Width = 800
  Height = 500
end

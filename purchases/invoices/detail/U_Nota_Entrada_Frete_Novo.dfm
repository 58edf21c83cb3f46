inherited F_Nota_Entrada_Frete_Novo: TF_Nota_Entrada_Frete_Novo
  Caption = 'Rateio de Frete'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

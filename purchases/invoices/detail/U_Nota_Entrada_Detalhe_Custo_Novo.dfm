inherited F_Nota_Entrada_Detalhe_Custo_Novo: TF_Nota_Entrada_Detalhe_Custo_Novo
  Caption = 'Detalhes Distribuição Financeira'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

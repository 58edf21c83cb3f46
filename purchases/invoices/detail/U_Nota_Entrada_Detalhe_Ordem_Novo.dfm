inherited F_Nota_Entrada_Detalhe_Ordem_Novo: TF_Nota_Entrada_Detalhe_Ordem_Novo
  Caption = 'Detalhes Ordem Compra'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

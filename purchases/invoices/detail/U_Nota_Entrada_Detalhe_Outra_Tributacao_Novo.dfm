inherited F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo: TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo
  Caption = 'Detalhes Imposto'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

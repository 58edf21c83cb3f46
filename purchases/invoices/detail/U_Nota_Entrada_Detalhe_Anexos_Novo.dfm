inherited F_Nota_Entrada_Detalhe_Anexos_Novo: TF_Nota_Entrada_Detalhe_Anexos_Novo
  Caption = 'Detalhes Anexos'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

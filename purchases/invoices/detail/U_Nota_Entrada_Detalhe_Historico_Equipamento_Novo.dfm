inherited F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo: TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo
  Caption = 'Detalhes Histórico do Equipamento'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

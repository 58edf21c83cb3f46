inherited F_Consulta_Divergencia_Detalhe_Novo: TF_Consulta_Divergencia_Detalhe_Novo
  Caption = 'Detalhes Divergências'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

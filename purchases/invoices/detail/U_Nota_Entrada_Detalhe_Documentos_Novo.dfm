inherited F_Nota_Entrada_Detalhe_Documentos_Novo: TF_Nota_Entrada_Detalhe_Documentos_Novo
  Caption = 'Detalhes Documentos Relacionados'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

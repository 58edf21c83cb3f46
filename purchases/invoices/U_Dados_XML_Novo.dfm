inherited F_Dados_XML_Novo: TF_Dados_XML_Novo
  Caption = 'Dados XML'
  Position = poScreenCenter
  Width = 640
  Height = 420
end

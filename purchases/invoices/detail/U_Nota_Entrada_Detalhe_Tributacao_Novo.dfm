inherited F_Nota_Entrada_Detalhe_Tributacao_Novo: TF_Nota_Entrada_Detalhe_Tributacao_Novo
  Caption = 'Nota Entrada Tributação Detalhe '
  Position = poScreenCenter
  Width = 640
  Height = 420
end

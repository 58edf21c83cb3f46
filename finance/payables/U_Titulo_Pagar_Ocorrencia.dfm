inherited F_Titulo_Pagar_Ocorrencia: TF_Titulo_Pagar_Ocorrencia
  Caption = 'Observa'#231#227'o'
  Width = 520
  Height = 300
  object mObservacao: TMemo
    Align = alClient
    ReadOnly = True
  end
end

inherited F_Titulo_Receber_Novo_Observacao_Instrucao: TF_Titulo_Receber_Novo_Observacao_Instrucao
  Caption = 'Observa'#231#227'o Instru'#231#227'o'
  Position = poScreenCenter
  Width = 520
  Height = 300
  object DBMemo1: TDBMemo
    Align = alClient
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'OBSERVACAO'
    MaxLength = 1024
  end
end

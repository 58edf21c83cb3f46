inherited F_Titulo_Pagar_DataPagamento: TF_Titulo_Pagar_DataPagamento
  Caption = 'Informe a data'
  Width = 240
  Height = 130
  object Label1: TLabel
    Left = 12
    Top = 48
    Width = 120
    Height = 15
    Caption = 'Data Pagamento'
  end
  object data_pagamento: TDateEdit
    Left = 12
    Top = 66
    Width = 110
    Height = 23
  end
end

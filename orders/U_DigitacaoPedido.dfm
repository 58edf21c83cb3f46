inherited F_DigitacaoPedido: TF_DigitacaoPedido
  Caption = 'Digitação Pedido Venda'
  Width = 1024
  Height = 640
  object lbRegiaoVenda: TLabel
    Left = 12
    Top = 48
    Width = 300
    Height = 17
    Caption = ''
  end
  object lblEqpVenda: TLabel
    Left = 320
    Top = 48
    Width = 300
    Height = 17
    Caption = ''
  end
end

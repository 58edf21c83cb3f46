inherited F_DigitacaoPedidoParametroRelatorio: TF_DigitacaoPedidoParametroRelatorio
  Caption = 'Impressão de Pedidos'
  Width = 420
  Height = 300
  Position = poScreenCenter
  object Label2: TLabel
    Left = 12
    Top = 48
    Width = 380
    Height = 16
  end
  object RadioGroup1: TRadioGroup
    Left = 12
    Top = 72
    Width = 185
    Height = 100
    Caption = 'Tipo'
    Items.Strings = (
      'Venda'
      'Venda (Matricial)'
      'Distribuição')
    ItemIndex = 0
  end
  object RadioGroup2: TRadioGroup
    Left = 207
    Top = 72
    Width = 185
    Height = 100
    Caption = 'Formato Página'
    Items.Strings = (
      'Contínuo'
      'Um por Página'
      'Dois por Página')
    ItemIndex = 0
  end
  object CheckBox2: TCheckBox
    Left = 12
    Top = 184
    Width = 380
    Height = 20
    Caption = 'Somente Pedidos não Impressos'
  end
end

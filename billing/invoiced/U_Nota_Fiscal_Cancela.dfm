inherited F_Nota_Fiscal_Cancela: TF_Nota_Fiscal_Cancela
  Caption = 'Cancelamento de Nota Fiscal de Sa'#237'da'
  Width = 420
  Height = 170
  object Label1: TLabel
    Left = 12
    Top = 48
    Width = 200
    Height = 15
    Caption = 'Motivo do Cancelamento'
  end
  object Edit1: TEdit
    Left = 12
    Top = 66
    Width = 390
    Height = 21
    MaxLength = 40
    TabOrder = 0
  end
  object CheckBox1: TCheckBox
    Left = 12
    Top = 98
    Width = 390
    Height = 17
    Caption = 'Gerar uma nova nota para re-impress'#227'o'
    TabOrder = 1
  end
end

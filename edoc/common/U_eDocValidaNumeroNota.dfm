inherited F_eDocValidaNumeroNota: TF_eDocValidaNumeroNota
  Caption = 'Formul'#225'rio de Confirma'#231#227'o'
  Width = 260
  Height = 150
  object GroupBox1: TGroupBox
    Left = 8
    Top = 44
    Width = 236
    Height = 60
    Caption = 'Informe o N'#250'mero da Nota'
    object Label1: TLabel
      Left = 12
      Top = 26
      Width = 50
      Height = 15
      Caption = 'N'#250'mero'
    end
    object Edit1: TEdit
      Left = 66
      Top = 22
      Width = 150
      Height = 21
    end
  end
end

inherited F_AtualizaObservacaoNota: TF_AtualizaObservacaoNota
  Caption = 'Atualizar Observa'#231#227'o das Notas '
  Width = 460
  Height = 300
  object GroupBox1: TGroupBox
    Left = 8
    Top = 44
    Width = 440
    Height = 180
    Caption = 'Observa'#231#227'o Corpo'
    object Memo1: TMemo
      Left = 8
      Top = 18
      Width = 424
      Height = 154
      TabOrder = 0
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 232
    Width = 40
    Height = 15
    Caption = 'Op'#231#227'o'
  end
  object RadioButton1: TRadioButton
    Left = 60
    Top = 232
    Width = 100
    Height = 17
    Caption = 'Sobrepor'
    Checked = True
  end
  object RadioButton2: TRadioButton
    Left = 170
    Top = 232
    Width = 100
    Height = 17
    Caption = 'Acrescentar'
  end
end

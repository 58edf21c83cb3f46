inherited F_eDocObservacao: TF_eDocObservacao
  Caption = 'Observa'#231#245'es'
  Width = 520
  Height = 330
  object Label1: TLabel
    Left = 8
    Top = 56
    Width = 80
    Height = 13
    Caption = 'Observa'#231#245'es'
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 72
    Width = 496
    Height = 210
    DataField = 'OBSERVACOES'
  end
end

inherited F_Banco_Detalhe: TF_Banco_Detalhe
  Caption = 'Banco'
  Width = 520
  Height = 200
  object btnAdicionaTipo: TButton
    Left = 8
    Top = 48
    Width = 90
    Height = 25
    Caption = 'Adiciona'
  end
  object btnModificaTipo: TButton
    Left = 104
    Top = 48
    Width = 90
    Height = 25
    Caption = 'Modifica'
  end
  object btnExcluiTipo: TButton
    Left = 200
    Top = 48
    Width = 90
    Height = 25
    Caption = 'Exclui'
  end
  object btnCopia: TButton
    Left = 296
    Top = 48
    Width = 90
    Height = 25
    Caption = '&Copia'
    Hint = 'C'#243'pia'
  end
end

inherited F_Notas_Destinadas_Mde: TF_Notas_Destinadas_Mde
  Caption = 'Manifestação do Destinatário'
  BorderStyle = bsSingle
  Position = poScreenCenter
  Width = 520
  Height = 420
  object lbChaves: TLabel
    Left = 8
    Top = 44
    Caption = 'Chaves'
  end
  object Memo1: TMemo
    Left = 8
    Top = 60
    Width = 490
    Height = 150
    ReadOnly = True
    ScrollBars = ssVertical
  end
  object lbDataEvento: TLabel
    Left = 8
    Top = 216
    Caption = 'Data Evento'
  end
  object cxDataEvento: TcxDateEdit
    Left = 8
    Top = 232
    Width = 150
    Height = 21
  end
  object lbFuso: TLabel
    Left = 170
    Top = 216
    Caption = 'Fuso'
  end
  object edFuso: TEdit
    Left = 170
    Top = 232
    Width = 60
    Height = 21
    Text = '-03:00'
  end
  object lbEvento: TLabel
    Left = 240
    Top = 216
    Caption = 'Evento'
  end
  object ComboBox1: TComboBox
    Left = 240
    Top = 232
    Width = 258
    Height = 21
    Style = csDropDownList
  end
  object lbJustificativa: TLabel
    Left = 8
    Top = 260
    Caption = 'Justificativa'
  end
  object Memo2: TMemo
    Left = 8
    Top = 276
    Width = 490
    Height = 96
  end
end

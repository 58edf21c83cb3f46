inherited F_Acompanhamento_Titulo_Receber: TF_Acompanhamento_Titulo_Receber
  Caption = 'Acompanhamento de Cobran'#231'a'
  Width = 520
  Height = 340
  object lbComentarios: TLabel
    Left = 8
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Coment'#225'rios'
  end
  object DBRichComentario: TDBMemo
    Left = 8
    Top = 60
    Width = 496
    Height = 200
    DataSource = Ds_Comentario
    DataField = 'COMENTARIO'
  end
  object cbProxAcompanhamento: TCheckBox
    Left = 8
    Top = 272
    Width = 180
    Height = 17
    Caption = 'Pr'#243'ximo Acompanhamento em'
  end
  object DBEDATA_PROX_OCORRENCIA: TDBDateEdit
    Left = 196
    Top = 270
    Width = 100
    Height = 21
    DataSource = Ds_Comentario
    DataField = 'DATA_PROX_OCORRENCIA'
  end
end

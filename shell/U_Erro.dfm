object F_Erro: TF_Erro
  Left = 0
  Top = 0
  Width = 420
  Height = 190
  Caption = 'Mensagem'
  BorderStyle = bsNone
  Position = poScreenCenter
  Color = clWhite
  object Image1: TImage
    Align = alClient
  end
  object Image2: TImage
    Left = 12
    Top = 12
    Width = 48
    Height = 48
  end
  object PopupMenu1: TPopupMenu
    object Copiarinformaestcnicas1: TMenuItem
      Caption = 'Copiar informa'#231#245'es t'#233'cnicas'
    end
    object Fechar1: TMenuItem
      Caption = 'Fechar'
      ShortCut = 13
    end
  end
  object Memo1: TMemo
    Left = 72
    Top = 12
    Width = 336
    Height = 120
    ReadOnly = True
    Font.Color = clNavy
    PopupMenu = PopupMenu1
  end
  object SpeedButton1: TSpeedButton
    Left = 170
    Top = 145
    Width = 80
    Height = 30
    Caption = '&OK'
    Flat = True
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
end

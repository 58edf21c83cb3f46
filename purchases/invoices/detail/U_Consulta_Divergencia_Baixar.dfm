inherited F_Consulta_Divergencia_Baixar: TF_Consulta_Divergencia_Baixar
  Caption = 'Informe uma Justificativa...'
  Position = poScreenCenter
  Width = 460
  Height = 220
  PopupMenu = PopupMenu1
  object Memo1: TMemo
    Left = 8
    Top = 36
    Width = 430
    Height = 130
    MaxLength = 250
    TabOrder = 0
  end
  object PopupMenu1: TPopupMenu
    object Cancela1: TMenuItem
      Caption = '&Cancela'
      ShortCut = 27
    end
  end
end

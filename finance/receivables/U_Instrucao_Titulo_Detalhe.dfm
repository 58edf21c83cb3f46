inherited F_Instrucao_Titulo_Detalhe: TF_Instrucao_Titulo_Detalhe
  Caption = 'Detalhes Instru'#231#227'o'
  Position = poScreenCenter
  Width = 520
  Height = 300
  PopupMenu = PopupMenu1
  object lbData: TLabel
    Left = 8
    Top = 40
    Width = 40
    Height = 15
    Caption = 'Data'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 56
    Width = 100
    Height = 21
    DataSource = DS_Instrucao
    DataField = 'DATA'
  end
  object lbComplemento: TLabel
    Left = 120
    Top = 40
    Width = 80
    Height = 15
    Caption = 'Complemento'
  end
  object DBEdit2: TDBEdit
    Left = 120
    Top = 56
    Width = 200
    Height = 21
    DataSource = DS_Instrucao
    DataField = 'COMPLEMENTO'
  end
  object lbObservacao: TLabel
    Left = 8
    Top = 84
    Width = 80
    Height = 15
    Caption = 'Observa'#231#227'o'
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 100
    Width = 496
    Height = 150
    DataSource = DS_Instrucao
    DataField = 'OBSERVACAO'
    MaxLength = 1024
  end
  object PopupMenu1: TPopupMenu
    object OK1: TMenuItem
      Caption = '&OK'
      ShortCut = 45
    end
    object Cancela1: TMenuItem
      Caption = '&Cancela'
      ShortCut = 27
    end
  end
end

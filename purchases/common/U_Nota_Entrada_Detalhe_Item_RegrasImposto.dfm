object F_Nota_Entrada_Detalhe_Item_RegrasImposto: TF_Nota_Entrada_Detalhe_Item_RegrasImposto
  Left = 0
  Top = 0
  Caption = 'Regras de Impostos de Entrada'
  ClientWidth = 1128
  ClientHeight = 632
  Position = poScreenCenter
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 1128
    Height = 30
    Align = alTop
    Color = clWhite
    object B_Sair: TSpeedButton
      Left = 0
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Sair'
      Hint = 'Fechar a janela'
      ShowHint = True
      Flat = True
    end
  end
  object gbICMS: TGroupBox
    Align = alLeft
    Left = 4
    Top = 34
    Width = 368
    Height = 594
    Caption = ' ICMS '
  end
  object gbIPI: TGroupBox
    Align = alLeft
    Left = 376
    Top = 34
    Width = 318
    Height = 594
    Caption = ' IPI '
  end
  object gbPISCOFINS: TGroupBox
    Align = alLeft
    Left = 698
    Top = 34
    Width = 318
    Height = 594
    Caption = ' PIS/COFINS '
  end
end

inherited F_PesagemJustificativaDivergenciaCarregamento: TF_PesagemJustificativaDivergenciaCarregamento
  Left = 0
  Top = 0
  Width = 709
  Height = 419
  Caption = 'Justificativa Diferença de Peso'
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object btnGravar: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Gravar'
      Hint = 'Gravar Justificativa'
      ShowHint = True
      Flat = True
    end
  end
  object pnlMensagemSuperior: TPanel
    Left = 8
    Top = 50
    Width = 690
    Height = 30
    Font.Style = [fsBold]
  end
  // the weights side by side: a title row over a value row, laid out when the form resizes
  object pnlGrade: TPanel
    Left = 8
    Top = 86
    Width = 690
    Height = 60
    Caption = ''
    object pnlCol01: TPanel
      Color = clHighlight
      Font.Color = clWhite
      Font.Style = [fsBold]
    end
    object pnlLin01: TPanel
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object pnlCol02: TPanel
      Color = clHighlight
      Font.Color = clWhite
      Font.Style = [fsBold]
    end
    object pnlLin02: TPanel
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object pnlCol03: TPanel
      Color = clHighlight
      Font.Color = clWhite
      Font.Style = [fsBold]
    end
    object pnlLin03: TPanel
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object pnlCol04: TPanel
      Color = clHighlight
      Font.Color = clWhite
      Font.Style = [fsBold]
    end
    object pnlLin04: TPanel
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object pnlCol05: TPanel
      Color = clHighlight
      Font.Color = clWhite
      Font.Style = [fsBold]
    end
    object pnlLin05: TPanel
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
  end
  object lblJustifique: TLabel
    Left = 8
    Top = 156
    Width = 400
    Height = 16
    Caption = 'Justifique a diferença para continuar!'
  end
  object lblJustificativa: TLabel
    Left = 8
    Top = 178
    Width = 100
    Height = 16
    Caption = 'Justificativa'
  end
  object memoJustificativa: TMemo
    Left = 8
    Top = 196
    Width = 690
    Height = 170
    MaxLength = 1020
  end
  // the notification's text, filled by the unit
  object mmNotificacaoPeso: TMemo
    Left = 8
    Top = 196
    Width = 200
    Height = 40
    Visible = False
  end
end

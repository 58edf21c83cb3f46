inherited F_FaturamentoAntecipadoContainer: TF_FaturamentoAntecipadoContainer
  Caption = 'Faturamento Antecipado'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 499
  Height = 248
  inherited ToolBar1: TToolBar
    object B_Confirma: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Confirmar Faturamento Antecipado'
      ShowHint = True
      Flat = True
    end
  end
  object lblEmpresa: TLabel
    Left = 16
    Top = 56
    Width = 80
    Height = 16
    Caption = 'Empresa'
  end
  object txtEmpresa: TDBText
    Left = 100
    Top = 56
    Width = 380
    Height = 16
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object lblNotaFiscal: TLabel
    Left = 16
    Top = 88
    Width = 80
    Height = 16
    Caption = 'Nota Fiscal'
  end
  object edtNotaFiscal: TEdit
    Left = 100
    Top = 84
    Width = 100
    Height = 22
  end
  object btnNotaFiscal: TButton
    Left = 204
    Top = 84
    Width = 24
    Height = 22
    Caption = '...'
    TabStop = False
  end
  object txtNotaFiscal: TLabel
    Left = 236
    Top = 88
    Width = 240
    Height = 16
  end
  object ckbPeriodo: TCheckBox
    Left = 16
    Top = 124
    Width = 80
    Height = 18
    Caption = 'Período'
    Checked = True
  end
  object edtDataInicial: TMaskEdit
    EditMask = '!99/99/9999;1;_'
    Left = 100
    Top = 122
    Width = 90
    Height = 22
  end
  object edtDataFinal: TMaskEdit
    EditMask = '!99/99/9999;1;_'
    Left = 200
    Top = 122
    Width = 90
    Height = 22
  end
end

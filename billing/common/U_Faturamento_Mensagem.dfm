object F_Faturamento_Mensagem: TF_Faturamento_Mensagem
  Left = 0
  Top = 0
  Width = 592
  Height = 146
  BorderStyle = bsNone
  Position = poScreenCenter
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 592
    Height = 146
    Align = alClient
    object Label1: TLabel
      Left = 8
      Top = 16
      Width = 576
      Height = 20
      Alignment = taCenter
      WordWrap = True
    end
    object Label2: TLabel
      Left = 8
      Top = 44
      Width = 576
      Height = 20
      Alignment = taCenter
    end
    object BitBtn3: TBitBtn
      Left = 200
      Top = 96
      Width = 75
      Height = 28
      Caption = '&Sim'
    end
    object BitBtn2: TBitBtn
      Left = 320
      Top = 96
      Width = 75
      Height = 28
      Caption = '&N'#227'o'
    end
  end
end

inherited F_IntegracaoMonitoramentoViagens: TF_IntegracaoMonitoramentoViagens
  Caption = 'Integração Monioramento de Viagem'
  Position = poScreenCenter
  Width = 640
  Height = 360
  object lblRomaneio: TLabel
    Left = 12
    Top = 48
    Width = 400
    Height = 17
    Caption = 'Romaneio:'
  end
  object memoRetorno: TRichEdit
    Left = 12
    Top = 76
    Width = 610
    Height = 210
    ReadOnly = True
  end
  object btn_Envia: TButton
    Left = 81
    Top = 300
    Width = 70
    Height = 25
    Caption = 'Envia'
  end
  object btnCorrige: TButton
    Left = 8
    Top = 300
    Width = 70
    Height = 25
    Caption = 'Corrige'
  end
  object btnCancela: TButton
    Left = 154
    Top = 300
    Width = 70
    Height = 25
    Caption = 'Cancela'
  end
end

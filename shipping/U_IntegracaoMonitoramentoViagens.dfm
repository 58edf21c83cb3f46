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

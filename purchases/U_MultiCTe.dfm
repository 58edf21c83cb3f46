inherited F_MultiCTe: TF_MultiCTe
  Caption = 'Multi CTe'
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
end

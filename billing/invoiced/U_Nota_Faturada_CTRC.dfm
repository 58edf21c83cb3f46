inherited F_Nota_Faturada_CTRC: TF_Nota_Faturada_CTRC
  Caption = 'Op'#231#245'es'
  Width = 260
  Height = 150
  object cxRadioGroup1: TRadioGroup
    Left = 12
    Top = 44
    Width = 228
    Height = 64
    Items.Strings = (
      'Editar CTRC'
      'Gerar CTRC')
    ItemIndex = 0
  end
end

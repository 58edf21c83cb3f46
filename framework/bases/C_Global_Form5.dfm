inherited F_Global_Form5: TF_Global_Form5
  object Panel_Separator_1: TPanel
    Align = alTop
    Height = 1
    BevelOuter = bvNone
    Caption = ''
  end
end

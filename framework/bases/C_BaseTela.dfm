object F_BaseTela: TForm
  object Panel_ToolBar: TPanel
    Align = alTop
    Height = 37
    Color = clWhite
    BevelOuter = bvNone
    Caption = ''
    object Bevel_Panel: TBevel
      Align = alBottom
      Height = 3
      Shape = bsBottomLine
    end
    object Panel_TopToolBar: TPanel
      Align = alTop
      Height = 5
      Color = clWhite
      BevelOuter = bvNone
      Caption = ''
    end
    object ToolBar1: TToolBar
      Align = alTop
      Height = 30
      ButtonHeight = 26
      Color = clWhite
      ShowCaptions = True
    end
  end
end

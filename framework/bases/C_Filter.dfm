inherited Filter: TFilter
  inherited ToolBar1: TToolBar
    object B_OK: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      ShowHint = True
      Flat = True
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Cancela'
      ShowHint = True
      Flat = True
    end
  end
end

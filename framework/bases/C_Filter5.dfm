inherited Filter5: TFilter5
  inherited ToolBar1: TToolBar
    object SpeedButton2: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      ShowHint = True
      Flat = True
    end
    object SpeedButton1: TSpeedButton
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

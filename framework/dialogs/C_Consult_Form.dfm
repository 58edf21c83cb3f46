inherited F_Consult_Form: TF_Consult_Form
  inherited ToolBar1: TToolBar
    object b_legenda: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Legenda'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object b_grafico: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Gráfico'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object b_detalhe: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Detalhes'
      Hint = 'Exibe detalhes'
      ShowHint = True
      Flat = True
    end
    object b_imprime: TSpeedButton
      Left = 240
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Imprime'
      Hint = 'Imprime os dados'
      ShowHint = True
      Flat = True
    end
  end
  object PrintDialog1: TPrintDialog
  end
end

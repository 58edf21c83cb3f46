inherited F_Consult_Form5: TF_Consult_Form5
  inherited ToolBar1: TToolBar
    object B_Localiza: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Localizar'
      Hint = 'Localiza um registro'
      ShowHint = True
      Flat = True
    end
    object b_detalhe: TSpeedButton
      Left = 120
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Detalhes'
      Hint = 'Exibir detalhes do item selecionado'
      ShowHint = True
      Flat = True
    end
    object b_imprime: TSpeedButton
      Left = 180
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Imprime'
      Hint = 'Imprimir os dados da consulta'
      ShowHint = True
      Flat = True
    end
    object b_grafico: TSpeedButton
      Left = 240
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Gráfico'
      Hint = 'Exibir o gráfico da consulta'
      ShowHint = True
      Flat = True
      Visible = False
    end
  end
  object PrintDialog1: TPrintDialog
  end
end

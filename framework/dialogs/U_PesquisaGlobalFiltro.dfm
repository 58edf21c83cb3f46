inherited F_PesquisaFiltro: TF_PesquisaFiltro
  PopupMenu = PopupMenu1
  inherited Panel1: TPanel
    object ComboBox1: TComboBox
      Left = 8
      Top = 6
      Width = 180
      Height = 22
      Style = csDropDownList
    end
    object ComboBox2: TComboBox
      Left = 196
      Top = 6
      Width = 100
      Height = 22
      Style = csDropDownList
    end
    inherited Word_Search: TEdit
      Left = 8
      Top = 34
      Width = 288
      Height = 22
    end
    object RadioMaiuscula: TRadioButton
      Left = 304
      Top = 8
      Width = 100
      Height = 18
      Caption = '&Maiúsculas'
      Checked = True
    end
    object RadioMinuscula: TRadioButton
      Left = 404
      Top = 8
      Width = 100
      Height = 18
      Caption = 'Mi&núsculas'
    end
    object RadioIdentico: TRadioButton
      Left = 504
      Top = 8
      Width = 100
      Height = 18
      Caption = '&Idêntico'
    end
  end
end

inherited F_RelatorioExportar: TF_RelatorioExportar
  Caption = 'Exportar'
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 470
  Height = 190
  inherited B_Localiza: TSpeedButton
    Caption = '&Salvar'
    Hint = 'Salvar'
  end
  inherited b_detalhe: TSpeedButton
    Visible = False
  end
  inherited b_imprime: TSpeedButton
    Visible = False
  end
  object LFormato: TLabel
    Left = 12
    Top = 72
    Width = 60
    Height = 16
    Caption = 'Formato'
  end
  object cxComboFormaExportar: TComboBox
    Left = 80
    Top = 68
    Width = 120
    Height = 22
    Style = csDropDownList
    Items.Strings = (
      'Excel'
      'PDF')
  end
  object LCaminho: TLabel
    Left = 12
    Top = 106
    Width = 60
    Height = 16
    Caption = 'Caminho'
  end
  object caminho: TEdit
    Left = 80
    Top = 102
    Width = 330
    Height = 22
  end
  object b_arquivo: TButton
    Left = 414
    Top = 101
    Width = 28
    Height = 24
    Caption = '...'
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'xlsx'
  end
end

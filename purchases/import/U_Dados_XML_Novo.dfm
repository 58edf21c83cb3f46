inherited F_Dados_XML_Novo: TF_Dados_XML_Novo
  Caption = 'Dados XML'
  Position = poScreenCenter
  Width = 640
  Height = 292
  object pnlComandos: TPanel
    Align = alTop
    Height = 30
    BevelOuter = bvNone
    object B_Importa: TSpeedButton
      Left = 4
      Top = 3
      Width = 90
      Height = 24
      Caption = '&Importa'
      Hint = 'Importar arquivo'
      ShowHint = True
    end
  end
  object RGPTIPO: TRadioGroup
    Left = 8
    Top = 68
    Width = 150
    Height = 44
    Caption = 'Tipo'
    Columns = 2
    Items.Strings = (
      'NFe'
      'CTe')
    ItemIndex = 0
  end
  object RGTipoImportacao: TRadioGroup
    Left = 166
    Top = 68
    Width = 160
    Height = 44
    Caption = 'Importação'
    Columns = 2
    Items.Strings = (
      'Arquivo'
      'Pasta')
    ItemIndex = 0
    Enabled = False
  end
  object lblComando: TLabel
    Left = 8
    Top = 120
    Caption = 'Chave de Acesso'
  end
  object edt_ChaveAcesso: TEdit
    Left = 8
    Top = 136
    Width = 560
    Height = 21
    MaxLength = 44
  end
  object b_arquivo: TSpeedButton
    Left = 572
    Top = 136
    Width = 24
    Height = 21
    Caption = '...'
    Visible = False
  end
  object btnImportacaoPasta: TSpeedButton
    Left = 600
    Top = 136
    Width = 24
    Height = 21
    Caption = '...'
    Visible = False
  end
  object lblChaveAcesso: TLabel
    Left = 8
    Top = 164
    Caption = 'Chave de Acesso'
    Visible = False
  end
  object edtChaveAcesso: TEdit
    Left = 8
    Top = 180
    Width = 560
    Height = 21
    MaxLength = 44
    Visible = False
  end
  object lblCaminhoBackup: TLabel
    Left = 8
    Top = 208
    Caption = 'Mover para'
    Visible = False
  end
  object edtCaminhoBackup: TEdit
    Left = 8
    Top = 224
    Width = 560
    Height = 21
    MaxLength = 44
    Visible = False
  end
  object btnCaminhoBackup: TSpeedButton
    Left = 572
    Top = 224
    Width = 24
    Height = 21
    Caption = '...'
    Visible = False
  end
  inherited PopupMenu3: TPopupMenu
    object Importar1: TMenuItem
      Caption = 'Importa'
    end
  end
end

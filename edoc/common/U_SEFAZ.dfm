inherited F_SEFAZ: TF_SEFAZ
  Caption = 'Consulta Cadastro'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Width = 530
  Height = 260
  object LTipoDocumento: TLabel
    Left = 8
    Top = 48
    Width = 80
    Height = 16
    Caption = 'CNPJ'
  end
  object edDocumento: TEdit
    Left = 90
    Top = 46
    Width = 160
    Height = 21
    ReadOnly = True
    TabStop = False
  end
  object cmbUF: TComboBox
    Left = 260
    Top = 46
    Width = 60
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    Items.Strings = (
      'AC'
      'AL'
      'AM'
      'AP'
      'BA'
      'CE'
      'DF'
      'ES'
      'GO'
      'MA'
      'MG'
      'MS'
      'MT'
      'PA'
      'PB'
      'PE'
      'PI'
      'PR'
      'RJ'
      'RN'
      'RO'
      'RR'
      'RS'
      'SC'
      'SE'
      'SP'
      'TO')
  end
  object cxButton1: TcxButton
    Left = 330
    Top = 44
    Width = 90
    Height = 25
    Caption = '&Prosseguir'
    TabOrder = 1
  end
  object LProgresso: TLabel
    Left = 8
    Top = 76
    Width = 510
    Height = 16
    Caption = 'Selecione a UF do cadastro que deseja consultar e clique em "Prosseguir".'
    Font.Color = clBlue
  end
  object Panel1: TPanel
    Left = 0
    Top = 100
    Width = 520
    Height = 120
    Visible = False
    object L_nome: TLabel
      Left = 8
      Top = 8
      Width = 500
      Height = 16
      Font.Style = [fsBold]
    end
    object R_endereco1: TRadioButton
      Left = 8
      Top = 30
      Width = 500
      Height = 17
      Checked = True
      TabOrder = 0
    end
    object R_endereco2: TRadioButton
      Left = 8
      Top = 52
      Width = 500
      Height = 17
      TabOrder = 1
    end
    object L_cep: TLabel
      Left = 8
      Top = 74
      Width = 200
      Height = 16
    end
    object b_confirmar: TButton
      Left = 420
      Top = 88
      Width = 90
      Height = 25
      Caption = 'C&onfirmar'
      Enabled = False
      TabOrder = 2
    end
  end
end

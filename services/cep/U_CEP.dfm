object F_CEP: TF_CEP
  Caption = 'Pesquisa CEP'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Width = 640
  Height = 400
  PopupMenu = PopupMenu1
  object ToolBar1: TToolBar
    Align = alTop
    Height = 28
    object B_OK: TSpeedButton
      Left = 0
      Top = 0
      Width = 70
      Height = 26
      Caption = '&OK'
      Flat = True
    end
    object B_Cancela: TSpeedButton
      Left = 70
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Cancela'
      Flat = True
    end
    object B_Localiza: TSpeedButton
      Left = 140
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Localizar'
      Flat = True
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 92
    object Label1: TLabel
      Left = 8
      Top = 8
      Caption = 'UF'
    end
    object edtUf: TEdit
      Left = 8
      Top = 24
      Width = 40
      CharCase = ecUpperCase
      MaxLength = 2
      TabOrder = 0
    end
    object Label2: TLabel
      Left = 56
      Top = 8
      Caption = 'Município'
    end
    object edtMunic: TEdit
      Left = 56
      Top = 24
      Width = 220
      CharCase = ecUpperCase
      TabOrder = 1
    end
    object Label3: TLabel
      Left = 284
      Top = 8
      Caption = 'Bairro'
    end
    object edtBairro: TEdit
      Left = 284
      Top = 24
      Width = 180
      CharCase = ecUpperCase
      TabOrder = 2
    end
    object Label4: TLabel
      Left = 8
      Top = 50
      Caption = 'Endereço'
    end
    object edtEnd: TEdit
      Left = 8
      Top = 66
      Width = 456
      CharCase = ecUpperCase
      TabOrder = 3
    end
    object Label5: TLabel
      Left = 476
      Top = 8
      Caption = 'Limitar ao máximo'
    end
    object spnLimite: TcxSpinEdit
      Left = 476
      Top = 24
      Width = 60
      TabOrder = 4
    end
    object Label6: TLabel
      Left = 542
      Top = 28
      Caption = 'Resultados'
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_CDS
      OptionsData.Editing = False
      object cxGrid1DBTableView1Cep: TcxGridDBColumn
        Caption = 'CEP'
        DataBinding.FieldName = 'Cep'
        Width = 80
      end
      object cxGrid1DBTableView1Endereco: TcxGridDBColumn
        Caption = 'Endereco'
        DataBinding.FieldName = 'Endereco'
        Width = 200
      end
      object cxGrid1DBTableView1Bairro: TcxGridDBColumn
        Caption = 'Bairro'
        DataBinding.FieldName = 'Bairro'
        Width = 120
      end
      object cxGrid1DBTableView1Municipio: TcxGridDBColumn
        Caption = 'Municipio'
        DataBinding.FieldName = 'Municipio'
        Width = 140
      end
      object cxGrid1DBTableView1Uf: TcxGridDBColumn
        Caption = 'UF'
        DataBinding.FieldName = 'Uf'
        Width = 40
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
  object PopupMenu1: TPopupMenu
    object Localizar1: TMenuItem
      Caption = '&Localizar'
      ShortCut = 114
    end
    object OK1: TMenuItem
      Caption = 'OK'
      ShortCut = 13
    end
    object Cancela1: TMenuItem
      Caption = 'Cancela'
      ShortCut = 27
    end
  end
end

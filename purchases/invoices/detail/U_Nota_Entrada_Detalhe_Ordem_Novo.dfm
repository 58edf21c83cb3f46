inherited F_Nota_Entrada_Detalhe_Ordem_Novo: TF_Nota_Entrada_Detalhe_Ordem_Novo
  Caption = 'Detalhes Ordem Compra'
  Position = poScreenCenter
  Width = 520
  Height = 180
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Ordem Compra'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 60
    Width = 120
    Height = 21
    DataSource = DS_Ordem_Compra_Entregue
    DataField = 'NUMERO_ORDEM'
    PopupMenu = PopupMenu3
  end
  object b_pesquisa: TSpeedButton
    Left = 130
    Top = 59
    Width = 24
    Height = 22
    Caption = '...'
  end
  object Label2: TLabel
    Left = 8
    Top = 92
    Width = 100
    Height = 15
    Caption = 'Data'
  end
  object Edit1: TLabel
    Left = 8
    Top = 108
    Width = 100
    Height = 17
  end
  object Label3: TLabel
    Left = 140
    Top = 92
    Width = 120
    Height = 15
    Caption = 'Processo Compra'
  end
  object Edit2: TLabel
    Left = 140
    Top = 108
    Width = 120
    Height = 17
  end
  object Label4: TLabel
    Left = 300
    Top = 92
    Width = 180
    Height = 15
    Caption = 'Valor'
    Alignment = taRightJustify
  end
  object Edit4: TLabel
    Left = 300
    Top = 108
    Width = 180
    Height = 17
    Alignment = taRightJustify
  end
  object PopupMenu3: TPopupMenu
    object Enter1: TMenuItem
      Caption = 'Enter'
      ShortCut = 13
      Visible = False
    end
  end
end

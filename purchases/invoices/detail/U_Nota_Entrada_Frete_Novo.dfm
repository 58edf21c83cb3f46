inherited F_Nota_Entrada_Frete_Novo: TF_Nota_Entrada_Frete_Novo
  Caption = 'Rateio de Frete'
  Position = poScreenCenter
  Width = 560
  Height = 170
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 80
    Height = 15
    Caption = 'Fornecedor'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 60
    Width = 80
    Height = 21
    DataSource = DS_Frete_Nota
    DataField = 'CODIGO_FORNECEDOR'
  end
  object b_fornecedor: TSpeedButton
    Left = 90
    Top = 59
    Width = 24
    Height = 22
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 120
    Top = 63
    Width = 420
    Height = 17
    DataSource = DS_Frete_Nota
    DataField = 'RAZAO_SOCIAL'
  end
  object Label2: TLabel
    Left = 8
    Top = 88
    Width = 80
    Height = 15
    Caption = 'Nota Entrada'
  end
  object DBEdit2: TDBEdit
    Left = 8
    Top = 104
    Width = 80
    Height = 21
    DataSource = DS_Frete_Nota
    DataField = 'NOTA_ENTRADA'
  end
  object b_Nota: TSpeedButton
    Left = 90
    Top = 103
    Width = 24
    Height = 22
    Caption = '...'
    Enabled = False
  end
end

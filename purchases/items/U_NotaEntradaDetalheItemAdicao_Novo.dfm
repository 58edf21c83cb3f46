inherited F_NotaEntradaDetalheItemAdicao_Novo: TF_NotaEntradaDetalheItemAdicao_Novo
  Caption = 'Adição'
  Position = poScreenCenter
  Width = 520
  Height = 220
  object Label1: TLabel
    Left = 8
    Top = 48
    Caption = 'Número Adição'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 64
    Width = 60
    Height = 21
    DataSource = DS_Adicao
    DataField = 'NUMERO_ADICAO'
    MaxLength = 3
  end
  object Label2: TLabel
    Left = 8
    Top = 96
    Caption = 'Código Fabricante'
  end
  object DBEdtCodFabricante: TDBEdit
    Left = 8
    Top = 112
    Width = 80
    Height = 21
    DataSource = DS_Adicao
    DataField = 'CODIGO_FORNECEDOR'
  end
  object B_CodFabricante: TSpeedButton
    Left = 90
    Top = 112
    Width = 22
    Height = 22
    Caption = '...'
  end
  object DBTxtEsportador: TDBText
    Left = 118
    Top = 116
    Width = 380
    Height = 17
    DataSource = DS_Adicao
    DataField = 'RAZAO_SOCIAL_FABRICANTE'
  end
  object Label3: TLabel
    Left = 8
    Top = 144
    Caption = 'Desconto'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 160
    Width = 100
    Height = 21
    DataSource = DS_Adicao
    DataField = 'DESCONTO'
  end
end

inherited F_Titulo_Pagar_Detalhe: TF_Titulo_Pagar_Detalhe
  Caption = 'Título a Pagar - Detalhe'
  Width = 600
  Height = 300
  object Label1: TLabel
    Left = 8
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Empresa'
  end
  object DBEdit20: TDBEdit
    Left = 8
    Top = 64
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'CODIGO_EMPRESA'
  end
  object Label2: TLabel
    Left = 120
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Local de Cobrança'
  end
  object DBEdit13: TDBEdit
    Left = 120
    Top = 64
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'CODIGO_EMPRESA_LOCAL'
  end
  object Label3: TLabel
    Left = 232
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Espécie'
  end
  object DBEdit15: TDBEdit
    Left = 232
    Top = 64
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'CODIGO_ESPECIE'
  end
  object Label4: TLabel
    Left = 344
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Número'
  end
  object DBEdit1: TDBEdit
    Left = 344
    Top = 64
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'NUMERO_TITULO'
  end
  object Label5: TLabel
    Left = 8
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Fornecedor'
  end
  object DBEdit2: TDBEdit
    Left = 8
    Top = 112
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'CODIGO_FORNECEDOR'
  end
  object Label6: TLabel
    Left = 120
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Valor'
  end
  object DBEdit7: TDBEdit
    Left = 120
    Top = 112
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'VALOR'
  end
  object Label7: TLabel
    Left = 232
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Emissão'
  end
  object DBDateEdit1: TDBDateEdit
    Left = 232
    Top = 112
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'DATA_EMISSAO'
  end
  object Label8: TLabel
    Left = 344
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Vencimento'
  end
  object DBDateEdit3: TDBDateEdit
    Left = 344
    Top = 112
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'DATA_VENCIMENTO'
  end
  object Label9: TLabel
    Left = 456
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Data Limite Desconto'
  end
  object DBDateEdit4: TDBDateEdit
    Left = 456
    Top = 112
    Width = 100
    Height = 21
    DataSource = DS_TituloPagar
    DataField = 'DATA_DESCONTO'
  end
  object b_Empresa: TSpeedButton
    Left = 90
    Top = 64
    Width = 21
    Height = 21
    Caption = '...'
  end
  object b_parcela: TSpeedButton
    Left = 456
    Top = 60
    Width = 100
    Height = 25
    Caption = 'Parcelas'
  end
  object lblOrdemVenda: TLabel
    Left = 8
    Top = 144
    Width = 300
    Height = 15
  end
  object RG_Origem: TDBRadioGroup
    Left = 8
    Top = 168
    Width = 580
    Height = 80
    Caption = 'Origem'
    Columns = 4
    DataSource = DS_TituloPagar
    DataField = 'ORIGEM'
  end
end

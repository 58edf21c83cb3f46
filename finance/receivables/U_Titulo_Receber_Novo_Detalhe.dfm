inherited F_Titulo_Receber_Novo_Detalhe: TF_Titulo_Receber_Novo_Detalhe
  Caption = 'Detalhes do Título a Receber'
  Width = 520
  Height = 260
  object Label1: TLabel
    Left = 8
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Número Título'
  end
  object DBEdit_Numero: TDBEdit
    Left = 8
    Top = 64
    Width = 140
    Height = 21
    DataSource = DS_Titulo_Receber
    DataField = 'NUMERO_TITULO'
  end
  object Label2: TLabel
    Left = 160
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Vencimento'
  end
  object DBEdit_Vencimento: TDBEdit
    Left = 160
    Top = 64
    Width = 100
    Height = 21
    DataSource = DS_Titulo_Receber
    DataField = 'DATA_VENCIMENTO'
  end
  object Label3: TLabel
    Left = 272
    Top = 48
    Width = 100
    Height = 15
    Caption = 'Valor'
  end
  object DBEdit_Valor: TDBEdit
    Left = 272
    Top = 64
    Width = 110
    Height = 21
    DataSource = DS_Titulo_Receber
    DataField = 'VALOR'
  end
  object AdrockDBRadioGroup1: TDBRadioGroup
    Left = 8
    Top = 96
    Width = 500
    Height = 60
    Caption = 'Origem'
    Columns = 3
    DataSource = DS_Titulo_Receber
    DataField = 'ORIGEM'
    Items.Strings = (
      'Diversos'
      'Previsões'
      'Faturamento'
      'Contrato'
      'Adiantamento'
      'Conversão')
  end
end

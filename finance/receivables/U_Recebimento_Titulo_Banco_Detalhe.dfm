inherited F_Recebimento_Titulo_Banco_Detalhe: TF_Recebimento_Titulo_Banco_Detalhe
  Caption = 'Detalhes Recebimento Título'
  Position = poScreenCenter
  Width = 560
  Height = 400
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 40
    Height = 15
    Caption = 'Título'
  end
  object DBText1: TDBText
    Left = 70
    Top = 44
    Width = 40
    Height = 15
    DataSource = DS_Recebimento_Titulo
    DataField = 'CODIGO_ESPECIE'
  end
  object DBText2: TDBText
    Left = 116
    Top = 44
    Width = 100
    Height = 15
    DataSource = DS_Recebimento_Titulo
    DataField = 'NUMERO_TITULO'
  end
  object Label2: TLabel
    Left = 230
    Top = 44
    Width = 70
    Height = 15
    Caption = 'Vencimento'
  end
  object DBText3: TDBText
    Left = 304
    Top = 44
    Width = 80
    Height = 15
    DataSource = DS_Recebimento_Titulo
    DataField = 'DATA_VENCIMENTO'
  end
  object Label3: TLabel
    Left = 8
    Top = 66
    Width = 40
    Height = 15
    Caption = 'Valor'
  end
  object DBText4: TDBText
    Left = 70
    Top = 66
    Width = 100
    Height = 15
    DataSource = DS_Recebimento_Titulo
    DataField = 'VALOR'
  end
  object Label4: TLabel
    Left = 230
    Top = 66
    Width = 100
    Height = 15
    Caption = 'Valor em Aberto'
  end
  object DBText5: TDBText
    Left = 334
    Top = 66
    Width = 100
    Height = 15
    DataSource = DS_Recebimento_Titulo
    DataField = 'VALOR_ABERTO'
  end
  object Label5: TLabel
    Left = 8
    Top = 92
    Width = 40
    Height = 15
    Caption = 'Data'
  end
  object DBDateEdit1: TDBDateEdit
    Left = 70
    Top = 88
    Width = 100
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'DATA'
    Enabled = False
  end
  object RadioButton1: TRadioButton
    Left = 8
    Top = 120
    Width = 70
    Height = 17
    Caption = '&Bruto'
    Checked = True
  end
  object RadioButton2: TRadioButton
    Left = 230
    Top = 120
    Width = 70
    Height = 17
    Caption = '&Líquido'
  end
  object DBEdit_Bruto: TDBEdit
    Left = 70
    Top = 140
    Width = 100
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'VALOR_BRUTO'
  end
  object DBEdit_Liquido: TDBEdit
    Left = 304
    Top = 140
    Width = 100
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'VALOR_LIQUIDO'
  end
  object Label6: TLabel
    Left = 8
    Top = 176
    Width = 60
    Height = 15
    Caption = 'Acréscimo 1'
  end
  object DBEdit_Acrescimo1: TDBEdit
    Left = 80
    Top = 172
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'ACRESCIMO1'
  end
  object DBEdit_CA1: TDBEdit
    Left = 166
    Top = 172
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'CONTA_CA1'
  end
  object b_ca1: TSpeedButton
    Left = 248
    Top = 172
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_CA1: TLabel
    Left = 276
    Top = 176
    Width = 260
    Height = 15
    Caption = ''
  end
  object Label7: TLabel
    Left = 8
    Top = 204
    Width = 60
    Height = 15
    Caption = 'Acréscimo 2'
  end
  object DBEdit_Acrescimo2: TDBEdit
    Left = 80
    Top = 200
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'ACRESCIMO2'
  end
  object DBEdit_CA2: TDBEdit
    Left = 166
    Top = 200
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'CONTA_CA2'
  end
  object b_ca2: TSpeedButton
    Left = 248
    Top = 200
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_CA2: TLabel
    Left = 276
    Top = 204
    Width = 260
    Height = 15
    Caption = ''
  end
  object Label8: TLabel
    Left = 8
    Top = 232
    Width = 60
    Height = 15
    Caption = 'Desconto 1'
  end
  object DBEdit_Desconto1: TDBEdit
    Left = 80
    Top = 228
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'DESCONTO1'
  end
  object DBEdit_CD1: TDBEdit
    Left = 166
    Top = 228
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'CONTA_CD1'
  end
  object b_cd1: TSpeedButton
    Left = 248
    Top = 228
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_CD1: TLabel
    Left = 276
    Top = 232
    Width = 260
    Height = 15
    Caption = ''
  end
  object Label9: TLabel
    Left = 8
    Top = 260
    Width = 60
    Height = 15
    Caption = 'Desconto 2'
  end
  object DBEdit_Desconto2: TDBEdit
    Left = 80
    Top = 256
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'DESCONTO2'
  end
  object DBEdit_CD2: TDBEdit
    Left = 166
    Top = 256
    Width = 80
    Height = 23
    DataSource = DS_Recebimento_Titulo
    DataField = 'CONTA_CD2'
  end
  object b_cd2: TSpeedButton
    Left = 248
    Top = 256
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_CD2: TLabel
    Left = 276
    Top = 260
    Width = 260
    Height = 15
    Caption = ''
  end
  object Label10: TLabel
    Left = 8
    Top = 290
    Width = 80
    Height = 15
    Caption = 'Observações'
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 308
    Width = 530
    Height = 50
    DataSource = DS_Recebimento_Titulo
    DataField = 'OBSERVACAO'
  end
end

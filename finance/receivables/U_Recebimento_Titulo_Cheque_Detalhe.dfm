inherited F_Recebimento_Titulo_Cheque_Detalhe: TF_Recebimento_Titulo_Cheque_Detalhe
  Caption = 'Detalhe Recebimento Cheque'
  Position = poScreenCenter
  Width = 560
  Height = 360
  inherited ToolBar1: TToolBar
    object B_Porta: TSpeedButton
      Left = 180
      Top = 0
      Width = 70
      Height = 26
      Caption = 'Configurar'
      Hint = 'Configura o leitor de cheques'
      ShowHint = True
      Flat = True
    end
  end
  object ComLed1: TLabel
    Left = 256
    Top = 8
    Width = 14
    Height = 14
    Caption = '●'
    Hint = 'Leitor Desativado'
    ShowHint = True
  end
  object Label1: TLabel
    Left = 8
    Top = 48
    Width = 40
    Height = 15
    Caption = 'Banco'
  end
  object DBEdit1: TDBEdit
    Left = 100
    Top = 44
    Width = 50
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'CODIGO_BANCO'
  end
  object b_banco: TSpeedButton
    Left = 152
    Top = 44
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object DBText_Banco: TDBText
    Left = 180
    Top = 48
    Width = 300
    Height = 15
    DataSource = DS_Cheque_Pre
    DataField = 'BANCO'
  end
  object Label2: TLabel
    Left = 8
    Top = 74
    Width = 50
    Height = 15
    Caption = 'Agência'
  end
  object DBEdit2: TDBEdit
    Left = 100
    Top = 70
    Width = 60
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'CODIGO_AGENCIA'
  end
  object Label3: TLabel
    Left = 180
    Top = 74
    Width = 40
    Height = 15
    Caption = 'Conta'
  end
  object DBEdit3: TDBEdit
    Left = 224
    Top = 70
    Width = 100
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'NUMERO_CONTA'
  end
  object Label4: TLabel
    Left = 340
    Top = 74
    Width = 50
    Height = 15
    Caption = 'Cheque'
  end
  object DBEdit5: TDBEdit
    Left = 394
    Top = 70
    Width = 80
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'NUMERO_CHEQUE'
  end
  object Label5: TLabel
    Left = 8
    Top = 100
    Width = 50
    Height = 15
    Caption = 'Espécie'
  end
  object DBEdit12: TDBEdit
    Left = 100
    Top = 96
    Width = 50
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'CODIGO_ESPECIE'
  end
  object B_Especie: TSpeedButton
    Left = 152
    Top = 96
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object DBText_Especie: TDBText
    Left = 180
    Top = 100
    Width = 300
    Height = 15
    DataSource = DS_Cheque_Pre
    DataField = 'DESCRICAO_ESPECIE'
  end
  object Label6: TLabel
    Left = 8
    Top = 126
    Width = 80
    Height = 15
    Caption = 'Código Barra'
  end
  object DBEdit4: TDBEdit
    Left = 100
    Top = 122
    Width = 260
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'CODIGO_BARRA'
  end
  object B_CodigoBarra: TSpeedButton
    Left = 362
    Top = 122
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label7: TLabel
    Left = 8
    Top = 152
    Width = 90
    Height = 15
    Caption = 'Vencimento Original'
  end
  object DBDateEdit1: TDBDateEdit
    Left = 100
    Top = 148
    Width = 100
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'VENCIMENTO_ORIGINAL'
  end
  object Label8: TLabel
    Left = 220
    Top = 152
    Width = 70
    Height = 15
    Caption = 'Vencimento'
  end
  object DBDateEdit2: TDBDateEdit
    Left = 294
    Top = 148
    Width = 100
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'VENCIMENTO'
  end
  object Label9: TLabel
    Left = 8
    Top = 178
    Width = 50
    Height = 15
    Caption = 'Cliente'
  end
  object DBText_Cliente_Codigo: TDBText
    Left = 100
    Top = 178
    Width = 60
    Height = 15
    DataSource = DS_Cheque_Pre
    DataField = 'CODIGO_CLIENTE'
  end
  object Label_Cliente: TLabel
    Left = 166
    Top = 178
    Width = 320
    Height = 15
    Caption = ''
  end
  object Label_Empenho: TLabel
    Left = 8
    Top = 202
    Width = 90
    Height = 15
    Caption = 'Empenho'
  end
  object DBText_Empenho: TDBText
    Left = 100
    Top = 202
    Width = 380
    Height = 15
    DataSource = DS_Cheque_Pre
    DataField = 'EMPENHO'
  end
  object Label10: TLabel
    Left = 8
    Top = 230
    Width = 50
    Height = 15
    Caption = 'Portador'
  end
  object DBEdit_Portador: TDBEdit
    Left = 100
    Top = 226
    Width = 250
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'PORTADOR'
  end
  object Label11: TLabel
    Left = 8
    Top = 256
    Width = 40
    Height = 15
    Caption = 'Valor'
  end
  object DBEdit_Valor: TDBEdit
    Left = 100
    Top = 252
    Width = 100
    Height = 23
    DataSource = DS_Cheque_Pre
    DataField = 'VALOR'
  end
end

inherited F_Recebimento_Titulo_Conversao_Detalhe: TF_Recebimento_Titulo_Conversao_Detalhe
  Caption = 'Detalhes Recebimento'
  Position = poScreenCenter
  Width = 620
  Height = 660
  object Label1: TLabel
    Left = 8
    Top = 48
    Width = 120
    Height = 15
    Caption = 'Chave'
  end
  object DBText_Chave: TDBText
    Left = 136
    Top = 44
    Width = 100
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'SEQUENCIAL_TITULO_RECEBER'
  end
  object Label2: TLabel
    Left = 8
    Top = 74
    Width = 120
    Height = 15
    Caption = 'Local'
  end
  object DBEdit_Local: TDBEdit
    Left = 136
    Top = 70
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_EMPRESA_LOCAL'
  end
  object Label3: TLabel
    Left = 8
    Top = 100
    Width = 120
    Height = 15
    Caption = 'Empresa'
  end
  object DBEdit_Empresa: TDBEdit
    Left = 136
    Top = 96
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_EMPRESA'
  end
  object Label4: TLabel
    Left = 8
    Top = 126
    Width = 120
    Height = 15
    Caption = 'Espécie'
  end
  object DBEdit_Especie: TDBEdit
    Left = 136
    Top = 122
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_ESPECIE'
  end
  object Label5: TLabel
    Left = 8
    Top = 152
    Width = 120
    Height = 15
    Caption = 'Número'
  end
  object DBEdit_Numero: TDBEdit
    Left = 136
    Top = 148
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'NUMERO_TITULO'
  end
  object Label6: TLabel
    Left = 8
    Top = 178
    Width = 120
    Height = 15
    Caption = 'Agente'
  end
  object DBEdit_Agente: TDBEdit
    Left = 136
    Top = 174
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_REPRESENTANTE'
  end
  object Label7: TLabel
    Left = 8
    Top = 204
    Width = 120
    Height = 15
    Caption = 'Cliente'
  end
  object DBText_Cliente: TDBText
    Left = 136
    Top = 200
    Width = 100
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_CLIENTE'
  end
  object Label_Empenho: TLabel
    Left = 8
    Top = 230
    Width = 120
    Height = 15
    Caption = 'Empenho'
  end
  object DBEdit_Empenho: TDBEdit
    Left = 136
    Top = 226
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_EMPENHO'
  end
  object Label9: TLabel
    Left = 8
    Top = 256
    Width = 120
    Height = 15
    Caption = 'Espécie Cobrança'
  end
  object DBEdit_Especie_Cobranca: TDBEdit
    Left = 136
    Top = 252
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'ID_ESPECIE_COBRANCA'
  end
  object Label10: TLabel
    Left = 8
    Top = 282
    Width = 120
    Height = 15
    Caption = 'Banco'
  end
  object DBEdit_Banco: TDBEdit
    Left = 136
    Top = 278
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_BANCO'
  end
  object Label11: TLabel
    Left = 8
    Top = 308
    Width = 120
    Height = 15
    Caption = 'Emissão'
  end
  object DBDateEdit_Emissao: TDBDateEdit
    Left = 136
    Top = 304
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DATA_EMISSAO'
  end
  object Label12: TLabel
    Left = 8
    Top = 334
    Width = 120
    Height = 15
    Caption = 'Vencimento Original'
  end
  object AdrockDBDateTimeEdit2: TDBDateEdit
    Left = 136
    Top = 330
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DATA_VENCIMENTO_ORIGINAL'
  end
  object Label13: TLabel
    Left = 8
    Top = 360
    Width = 120
    Height = 15
    Caption = 'Vencimento'
  end
  object DBDateEdit_Vencimento: TDBDateEdit
    Left = 136
    Top = 356
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DATA_VENCIMENTO'
  end
  object Label14: TLabel
    Left = 8
    Top = 386
    Width = 120
    Height = 15
    Caption = 'Moeda'
  end
  object DBEdit_Moeda: TDBEdit
    Left = 136
    Top = 382
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'CODIGO_INDICE'
  end
  object Label15: TLabel
    Left = 8
    Top = 412
    Width = 120
    Height = 15
    Caption = 'Valor'
  end
  object DBEdit_Valor: TDBEdit
    Left = 136
    Top = 408
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'VALOR'
  end
  object Label16: TLabel
    Left = 8
    Top = 438
    Width = 120
    Height = 15
    Caption = 'Multa'
  end
  object DBEdit_Multa: TDBEdit
    Left = 136
    Top = 434
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'MULTA'
  end
  object Label17: TLabel
    Left = 8
    Top = 464
    Width = 120
    Height = 15
    Caption = 'Mora Diária'
  end
  object DBEdit_Mora: TDBEdit
    Left = 136
    Top = 460
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'MORA_DIARIA'
  end
  object Label18: TLabel
    Left = 8
    Top = 490
    Width = 120
    Height = 15
    Caption = 'Desconto'
  end
  object DBEdit7: TDBEdit
    Left = 136
    Top = 486
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DESCONTO'
  end
  object Label19: TLabel
    Left = 8
    Top = 516
    Width = 120
    Height = 15
    Caption = '%  até'
  end
  object DBDateEdit4: TDBDateEdit
    Left = 136
    Top = 512
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DATA_DESCONTO'
  end
  object Label20: TLabel
    Left = 8
    Top = 542
    Width = 120
    Height = 15
    Caption = 'Nº Título Banco'
  end
  object DBEdit_Titulo_Banco: TDBEdit
    Left = 136
    Top = 538
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'NUMERO_TITULO_BANCO'
  end
  object Label21: TLabel
    Left = 8
    Top = 568
    Width = 120
    Height = 15
    Caption = 'Despesas'
  end
  object DBEdit_Despesas: TDBEdit
    Left = 136
    Top = 564
    Width = 140
    Height = 23
    DataSource = DS_Titulo_Destino
    DataField = 'DESPESAS'
  end
  object DBText_Local: TDBText
    Left = 284
    Top = 74
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'RAZAO_SOCIAL_EMPRESA_ORIGEM'
  end
  object Label_Empresa: TLabel
    Left = 284
    Top = 100
    Width = 300
    Height = 15
  end
  object DBText_Agente: TDBText
    Left = 284
    Top = 178
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'RAZAO_SOCIAL_REPRESENTANTE'
  end
  object DBText_Especie_Cobranca: TDBText
    Left = 284
    Top = 256
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'DESCRICAO_ESPECIE_COBRANCA'
  end
  object Label_Banco: TLabel
    Left = 284
    Top = 282
    Width = 300
    Height = 15
  end
  object DBText_Moeda: TDBText
    Left = 284
    Top = 386
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'DESCRICAO_INDICE'
  end
  object DBText_Especie: TDBText
    Left = 284
    Top = 126
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'DESCRICAO_ESPECIE_TITULO'
  end
  object Label_Cliente: TLabel
    Left = 284
    Top = 204
    Width = 300
    Height = 15
    Caption = ''
  end
  object DBText_Empenho: TDBText
    Left = 284
    Top = 230
    Width = 300
    Height = 15
    DataSource = DS_Titulo_Destino
    DataField = 'DESCRICAO_EMPENHO'
  end
  object LabelObs: TLabel
    Left = 8
    Top = 594
    Width = 120
    Height = 15
    Caption = 'Observação'
  end
  object DBMemo_Observacao: TDBMemo
    Left = 136
    Top = 590
    Width = 460
    Height = 40
    DataSource = DS_Titulo_Destino
    DataField = 'OBSERVACAO'
  end
  object b_Local: TSpeedButton
    Left = 280
    Top = 70
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Empresa: TSpeedButton
    Left = 280
    Top = 96
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Especie: TSpeedButton
    Left = 280
    Top = 122
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Agente: TSpeedButton
    Left = 280
    Top = 174
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Empenho: TSpeedButton
    Left = 280
    Top = 226
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Especie_Cobranca: TSpeedButton
    Left = 280
    Top = 252
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Banco: TSpeedButton
    Left = 280
    Top = 278
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object b_Moeda: TSpeedButton
    Left = 280
    Top = 382
    Width = 23
    Height = 23
    Hint = 'Pesquisa (F3)'
  end
  object rgOrigem: TDBRadioGroup
    Left = 320
    Top = 36
    Width = 160
    Height = 30
    Caption = 'Origem'
    DataSource = DS_Titulo_Destino
    DataField = 'ORIGEM'
    Enabled = False
  end
end

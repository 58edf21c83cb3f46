inherited F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza: TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza
  Caption = 'Detalhes T'#237'tulo Receber'
  Width = 620
  Height = 608
  object lbSEQUENCIAL_TITULO_RECEBER: TLabel
    Left = 8
    Top = 48
    Width = 140
    Height = 15
    Caption = 'Chave'
  end
  object txSEQUENCIAL_TITULO_RECEBER: TDBText
    Left = 156
    Top = 48
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'SEQUENCIAL_TITULO_RECEBER'
  end
  object lbDESC_EMPRESA_LOCAL: TLabel
    Left = 8
    Top = 70
    Width = 140
    Height = 15
    Caption = 'Local'
  end
  object txDESC_EMPRESA_LOCAL: TDBText
    Left = 156
    Top = 70
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_EMPRESA_LOCAL'
  end
  object lbDESC_EMPRESA: TLabel
    Left = 8
    Top = 92
    Width = 140
    Height = 15
    Caption = 'Empresa'
  end
  object txDESC_EMPRESA: TDBText
    Left = 156
    Top = 92
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_EMPRESA'
  end
  object lbDESC_ESPECIE: TLabel
    Left = 8
    Top = 114
    Width = 140
    Height = 15
    Caption = 'Esp'#233'cie'
  end
  object txDESC_ESPECIE: TDBText
    Left = 156
    Top = 114
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_ESPECIE'
  end
  object lbNUMERO_TITULO: TLabel
    Left = 8
    Top = 136
    Width = 140
    Height = 15
    Caption = 'N'#250'mero T'#237'tulo'
  end
  object txNUMERO_TITULO: TDBText
    Left = 156
    Top = 136
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'NUMERO_TITULO'
  end
  object lbDESC_CLIENTE: TLabel
    Left = 8
    Top = 158
    Width = 140
    Height = 15
    Caption = 'Cliente'
  end
  object txDESC_CLIENTE: TDBText
    Left = 156
    Top = 158
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_CLIENTE'
  end
  object lbDESC_EMITENTE: TLabel
    Left = 8
    Top = 180
    Width = 140
    Height = 15
    Caption = 'Emitente'
  end
  object txDESC_EMITENTE: TDBText
    Left = 156
    Top = 180
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_EMITENTE'
  end
  object lbDESC_REPRESENTANTE: TLabel
    Left = 8
    Top = 202
    Width = 140
    Height = 15
    Caption = 'Representante'
  end
  object txDESC_REPRESENTANTE: TDBText
    Left = 156
    Top = 202
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_REPRESENTANTE'
  end
  object lbDESC_CONTA_CONTABIL: TLabel
    Left = 8
    Top = 224
    Width = 140
    Height = 15
    Caption = 'Conta Cont'#225'bil'
  end
  object txDESC_CONTA_CONTABIL: TDBText
    Left = 156
    Top = 224
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_CONTA_CONTABIL'
  end
  object lbDESC_ESPECIE_COBRANCA: TLabel
    Left = 8
    Top = 246
    Width = 140
    Height = 15
    Caption = 'Esp'#233'cie Cobran'#231'a'
  end
  object txDESC_ESPECIE_COBRANCA: TDBText
    Left = 156
    Top = 246
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_ESPECIE_COBRANCA'
  end
  object lbDESC_BANCO: TLabel
    Left = 8
    Top = 268
    Width = 140
    Height = 15
    Caption = 'Banco'
  end
  object txDESC_BANCO: TDBText
    Left = 156
    Top = 268
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_BANCO'
  end
  object lbDESC_CONTA_CORRENTE: TLabel
    Left = 8
    Top = 290
    Width = 140
    Height = 15
    Caption = 'Conta Corrente'
  end
  object txDESC_CONTA_CORRENTE: TDBText
    Left = 156
    Top = 290
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_CONTA_CORRENTE'
  end
  object lbDESC_INDICE: TLabel
    Left = 8
    Top = 312
    Width = 140
    Height = 15
    Caption = 'Moeda'
  end
  object txDESC_INDICE: TDBText
    Left = 156
    Top = 312
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_INDICE'
  end
  object lbDATA_EMISSAO: TLabel
    Left = 8
    Top = 334
    Width = 140
    Height = 15
    Caption = 'Emiss'#227'o'
  end
  object txDATA_EMISSAO: TDBText
    Left = 156
    Top = 334
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DATA_EMISSAO'
  end
  object lbDATA_VENCIMENTO_ORIGINAL: TLabel
    Left = 8
    Top = 356
    Width = 140
    Height = 15
    Caption = 'Vencimento Original'
  end
  object txDATA_VENCIMENTO_ORIGINAL: TDBText
    Left = 156
    Top = 356
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DATA_VENCIMENTO_ORIGINAL'
  end
  object lbDATA_VENCIMENTO: TLabel
    Left = 8
    Top = 378
    Width = 140
    Height = 15
    Caption = 'Vencimento'
  end
  object txDATA_VENCIMENTO: TDBText
    Left = 156
    Top = 378
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DATA_VENCIMENTO'
  end
  object lbVALOR: TLabel
    Left = 8
    Top = 400
    Width = 140
    Height = 15
    Caption = 'Valor'
  end
  object txVALOR: TDBText
    Left = 156
    Top = 400
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'VALOR'
  end
  object lbMULTA: TLabel
    Left = 8
    Top = 422
    Width = 140
    Height = 15
    Caption = 'Multa'
  end
  object txMULTA: TDBText
    Left = 156
    Top = 422
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'MULTA'
  end
  object lbMORA_DIARIA: TLabel
    Left = 8
    Top = 444
    Width = 140
    Height = 15
    Caption = 'Mora Di'#225'ria'
  end
  object txMORA_DIARIA: TDBText
    Left = 156
    Top = 444
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'MORA_DIARIA'
  end
  object lbDESCONTO: TLabel
    Left = 8
    Top = 466
    Width = 140
    Height = 15
    Caption = 'Desconto'
  end
  object txDESCONTO: TDBText
    Left = 156
    Top = 466
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESCONTO'
  end
  object lbABATIMENTO: TLabel
    Left = 8
    Top = 488
    Width = 140
    Height = 15
    Caption = 'Abatimento'
  end
  object txABATIMENTO: TDBText
    Left = 156
    Top = 488
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'ABATIMENTO'
  end
  object lbVALOR_ATUALIZADO: TLabel
    Left = 8
    Top = 510
    Width = 140
    Height = 15
    Caption = 'Valor Atualizado'
  end
  object txVALOR_ATUALIZADO: TDBText
    Left = 156
    Top = 510
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'VALOR_ATUALIZADO'
  end
  object lbNUMERO_TITULO_BANCO: TLabel
    Left = 8
    Top = 532
    Width = 140
    Height = 15
    Caption = 'Nosso N'#250'mero'
  end
  object txNUMERO_TITULO_BANCO: TDBText
    Left = 156
    Top = 532
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'NUMERO_TITULO_BANCO'
  end
  object lbDESC_OBSERVACAO: TLabel
    Left = 8
    Top = 554
    Width = 140
    Height = 15
    Caption = 'Observa'#231#227'o'
  end
  object txDESC_OBSERVACAO: TDBText
    Left = 156
    Top = 554
    Width = 440
    Height = 15
    DataSource = DS_TituloReceberGerado
    DataField = 'DESC_OBSERVACAO'
  end
end

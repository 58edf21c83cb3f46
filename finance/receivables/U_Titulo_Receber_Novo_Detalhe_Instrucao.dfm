inherited F_Titulo_Receber_Novo_Detalhe_Instrucao: TF_Titulo_Receber_Novo_Detalhe_Instrucao
  Caption = 'Detalhes Instru'#231#227'o'
  Position = poScreenCenter
  Width = 560
  Height = 320
  object lbData: TLabel
    Left = 8
    Top = 40
    Width = 40
    Height = 15
    Caption = 'Data'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 56
    Width = 120
    Height = 21
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'DATA'
  end
  object lbInstrucao: TLabel
    Left = 140
    Top = 40
    Width = 60
    Height = 15
    Caption = 'Instru'#231#227'o'
  end
  object DBEdit1: TDBEdit
    Left = 140
    Top = 56
    Width = 60
    Height = 21
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'CODIGO_INSTRUCAO_COBRANCA'
  end
  object b_instrucao: TSpeedButton
    Left = 202
    Top = 56
    Width = 23
    Height = 21
    Caption = '...'
    Flat = True
  end
  object DBText1: TDBText
    Left = 230
    Top = 60
    Width = 310
    Height = 15
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'DESCRICAO'
  end
  object lbComplemento: TLabel
    Left = 8
    Top = 84
    Width = 80
    Height = 15
    Caption = 'Complemento'
  end
  object DBEdit2: TDBEdit
    Left = 8
    Top = 100
    Width = 200
    Height = 21
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'COMPLEMENTO'
  end
  object lbObservacao: TLabel
    Left = 8
    Top = 128
    Width = 80
    Height = 15
    Caption = 'Observa'#231#227'o'
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 144
    Width = 536
    Height = 130
    DataSource = DSQ_Instrucao_Titulo
    DataField = 'OBSERVACAO'
    MaxLength = 1024
  end
end

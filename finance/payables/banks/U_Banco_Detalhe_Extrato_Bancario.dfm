inherited F_Banco_Detalhe_Extrato_Bancario: TF_Banco_Detalhe_Extrato_Bancario
  Caption = 'Banco Extrato Bancário'
  Width = 390
  Height = 290
  object rdgFormaBuscaHist: TDBRadioGroup
    Left = 8
    Top = 44
    Width = 360
    Height = 44
    Caption = 'Forma Busca'
    Columns = 2
    DataSource = DS_HistConcBanco
    DataField = 'FORMA_BUSCA_HIST_BANCARIO'
    Items.Strings = (
  'Texto Exato'
  'Texto Iniciado Por')
    TabOrder = 0
  end
  object Label1: TLabel
    Left = 8
    Top = 96
    Width = 100
    Height = 15
    Caption = 'Descrição'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 112
    Width = 360
    Height = 21
    DataSource = DS_HistConcBanco
    DataField = 'HISTORICO_CORRESPONDENTE'
    CharCase = ecUpperCase
    TabOrder = 1
  end
  object Label2: TLabel
    Left = 8
    Top = 140
    Width = 180
    Height = 15
    Caption = 'Histórico Bancário Crédito'
  end
  object DBEdit2: TDBEdit
    Left = 8
    Top = 156
    Width = 70
    Height = 21
    DataSource = DS_HistConcBanco
    DataField = 'CODIGO_HISTORICO_BANCARIO'
    TabOrder = 2
  end
  object b_banco: TSpeedButton
    Left = 80
    Top = 156
    Width = 22
    Height = 21
    Caption = '...'
  end
  object txtDescCredito: TDBText
    Left = 108
    Top = 160
    Width = 260
    Height = 15
    DataSource = DS_HistConcBanco
    DataField = 'DESC_HIST_CRE'
  end
  object Label3: TLabel
    Left = 8
    Top = 184
    Width = 180
    Height = 15
    Caption = 'Histórico Bancário Débito'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 200
    Width = 70
    Height = 21
    DataSource = DS_HistConcBanco
    DataField = 'CODIGO_HISTORICO_BANCARIO_DEB'
    TabOrder = 3
  end
  object b_bancoDeb: TSpeedButton
    Left = 80
    Top = 200
    Width = 22
    Height = 21
    Caption = '...'
  end
  object txtDescDebito: TDBText
    Left = 108
    Top = 204
    Width = 260
    Height = 15
    DataSource = DS_HistConcBanco
    DataField = 'DESC_HIST_DEB'
  end
  object chkAtualizaExtrato: TDBCheckBox
    Left = 8
    Top = 232
    Width = 160
    Height = 19
    Caption = 'Atualiza Extrato'
    DataSource = DS_HistConcBanco
    DataField = 'ATUALIZA_EXTRATO'
    TabOrder = 4
  end
end

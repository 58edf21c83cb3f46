inherited F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo: TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo
  Caption = 'Detalhes Histórico do Equipamento'
  Position = poScreenCenter
  Width = 640
  Height = 320
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 40
    Height = 15
    Caption = 'Bem'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 60
    Width = 90
    Height = 21
    DataSource = DS_HistoricoEquip
    DataField = 'CODIGO_BEM'
    TabOrder = 0
  end
  object b_bem: TSpeedButton
    Left = 100
    Top = 60
    Width = 22
    Height = 21
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 128
    Top = 63
    Width = 480
    Height = 15
    DataSource = DS_HistoricoEquip
    DataField = 'DESCRICAO'
  end
  object Label2: TLabel
    Left = 8
    Top = 90
    Width = 80
    Height = 15
    Caption = 'Observações'
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 106
    Width = 610
    Height = 160
    DataSource = DS_HistoricoEquip
    DataField = 'OBSERVACOES'
    MaxLength = 512
    TabOrder = 1
  end
end

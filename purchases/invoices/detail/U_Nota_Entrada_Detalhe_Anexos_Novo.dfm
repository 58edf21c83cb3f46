inherited F_Nota_Entrada_Detalhe_Anexos_Novo: TF_Nota_Entrada_Detalhe_Anexos_Novo
  Caption = 'Detalhes Anexos'
  Position = poScreenCenter
  Width = 560
  Height = 280
  object Label_Arquivo: TLabel
    Left = 8
    Top = 44
    Width = 60
    Height = 15
    Caption = 'Arquivo'
  end
  object edtArquivo: TDBEdit
    Left = 8
    Top = 60
    Width = 480
    Height = 21
    DataSource = DS_NotaEntradaAnexos
    DataField = 'NOME_ARQUIVO'
    ReadOnly = True
    TabOrder = 0
  end
  object B_Anexo: TSpeedButton
    Left = 492
    Top = 60
    Width = 22
    Height = 21
    Caption = '...'
  end
  object Label_Descricao: TLabel
    Left = 8
    Top = 88
    Width = 60
    Height = 15
    Caption = 'Descrição'
  end
  object edtDescricao: TDBMemo
    Left = 8
    Top = 104
    Width = 530
    Height = 120
    DataSource = DS_NotaEntradaAnexos
    DataField = 'DESCRICAO'
    MaxLength = 250
    TabOrder = 1
  end
end

inherited F_MotivoDevolucaoDetalhe: TF_MotivoDevolucaoDetalhe
  Caption = 'Motivo Devolu'#231#227'o Detalhe'
  Width = 520
  Height = 260
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 40
    Height = 15
    Caption = 'C'#243'digo'
  end
  object edtCodigo: TDBEdit
    Left = 8
    Top = 60
    Width = 80
    Height = 21
    DataSource = DS_MotivoDevolucao
    DataField = 'CODIGO_MOTIVO_DEVOLUCAO_VENDA'
    Enabled = False
    TabStop = False
  end
  object Label2: TLabel
    Left = 100
    Top = 44
    Width = 60
    Height = 15
    Caption = 'Descri'#231#227'o'
  end
  object edtDescricao: TDBEdit
    Left = 100
    Top = 60
    Width = 400
    Height = 21
    DataSource = DS_MotivoDevolucao
    DataField = 'DESCRICAO'
    TabOrder = 0
  end
  object chkQuebraPeso: TDBCheckBox
    Left = 8
    Top = 92
    Width = 160
    Height = 19
    Caption = 'Quebra de Peso'
    DataSource = DS_MotivoDevolucao
    DataField = 'QUEBRA_PESO'
    TabOrder = 1
  end
  object chkConfirmarMotivo: TDBCheckBox
    Left = 8
    Top = 114
    Width = 300
    Height = 19
    Caption = 'Confirmar Motivo na Recep'#231#227'o F'#237'sica'
    DataSource = DS_MotivoDevolucao
    DataField = 'CONFIRMAR_MOTIVO'
    TabOrder = 2
  end
  object chkAtivo: TDBCheckBox
    Left = 8
    Top = 136
    Width = 160
    Height = 19
    Caption = 'Ativo'
    DataSource = DS_MotivoDevolucao
    DataField = 'ATIVO'
    TabOrder = 3
  end
  object Label3: TLabel
    Left = 8
    Top = 164
    Width = 120
    Height = 15
    Caption = 'Setor Ocorr'#234'ncia'
  end
  object dblSetorOcorrencia: TDBLookupComboBox
    Left = 8
    Top = 180
    Width = 300
    Height = 21
    TabOrder = 4
  end
end

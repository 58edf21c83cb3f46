inherited F_Titulo_Pagar_Detalhe_Ocorrencia: TF_Titulo_Pagar_Detalhe_Ocorrencia
  Caption = 'Detalhes Ocorrências'
  Width = 560
  Height = 330
  object pnlOcorrencia: TPanel
    BevelOuter = bvNone
    Align = alClient
    object Label_Data: TLabel
      Left = 8
      Top = 8
      Width = 60
      Height = 15
      Caption = 'Data'
    end
    object cxDBDateEdit1: TDBDateEdit
      Left = 8
      Top = 24
      Width = 100
      Height = 21
      DataSource = DS_Ocorrencia
      DataField = 'DATA'
      Enabled = False
    end
    object Label_Ocorrencia: TLabel
      Left = 8
      Top = 50
      Width = 80
      Height = 15
      Caption = 'Ocorrência'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 66
      Width = 80
      Height = 21
      DataSource = DS_Ocorrencia
      DataField = 'ID_OCORRENCIA_PAGAR'
    end
    object b_ocorrencia: TSpeedButton
      Left = 90
      Top = 66
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBText_Ocorrencia: TDBText
      Left = 116
      Top = 70
      Width = 420
      Height = 15
      DataSource = DS_Ocorrencia
      DataField = 'DESCRICAO_OCORRENCIA'
    end
    object Label_Complemento: TLabel
      Left = 8
      Top = 92
      Width = 80
      Height = 15
      Caption = 'Complemento'
    end
    object AdrockMaskEdit1: TMaskEdit
      Left = 8
      Top = 108
      Width = 200
      Height = 21
    end
    object Label_Observacao: TLabel
      Left = 8
      Top = 134
      Width = 80
      Height = 15
      Caption = 'Observação'
    end
    object DBMemo1: TDBMemo
      Left = 8
      Top = 150
      Width = 530
      Height = 110
      DataSource = DS_Ocorrencia
      DataField = 'OBSERVACAO'
      MaxLength = 1024
    end
  end
end

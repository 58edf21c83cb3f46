inherited F_Titulo_Pagar_Detalhe_Anexos: TF_Titulo_Pagar_Detalhe_Anexos
  Caption = 'Título Pagar Detalhe Anexos'
  Width = 560
  Height = 260
  object pnlAnexo: TPanel
    BevelOuter = bvNone
    Align = alClient
    object Label_Arquivo: TLabel
      Left = 8
      Top = 8
      Width = 60
      Height = 15
      Caption = 'Arquivo'
    end
    object edtArquivo: TDBEdit
      Left = 8
      Top = 24
      Width = 480
      Height = 21
      DataSource = DS_TituloPagarAnexos
      DataField = 'NOME_ARQUIVO'
      ReadOnly = True
    end
    object B_Anexo: TSpeedButton
      Left = 492
      Top = 24
      Width = 22
      Height = 21
      Caption = '...'
    end
    object Label_Descricao: TLabel
      Left = 8
      Top = 52
      Width = 60
      Height = 15
      Caption = 'Descrição'
    end
    object edtDescricao: TDBMemo
      Left = 8
      Top = 68
      Width = 530
      Height = 110
      DataSource = DS_TituloPagarAnexos
      DataField = 'DESCRICAO'
      MaxLength = 250
    end
  end
end

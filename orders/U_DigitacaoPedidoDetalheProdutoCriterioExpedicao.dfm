inherited F_DigitacaoPedidoDetalheProdutoCriterioExpedicao: TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao
  Caption = 'Detalhes Critério Expedição'
  Width = 420
  Height = 240
  Position = poScreenCenter
  object pnlData: TPanel
    Align = alTop
    Height = 56
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 120
      Height = 15
      Caption = 'Data Inicial'
    end
    object DBDateEdit1: TDBDateEdit
      Left = 8
      Top = 24
      Width = 110
      Height = 21
      DataSource = DS_CriterioExpedicao
      DataField = 'DATA_INICIAL'
    end
    object Label2: TLabel
      Left = 126
      Top = 27
      Width = 10
      Height = 15
      Caption = 'a'
    end
    object DBDateEdit2: TDBDateEdit
      Left = 140
      Top = 24
      Width = 110
      Height = 21
      DataSource = DS_CriterioExpedicao
      DataField = 'DATA_FINAL'
    end
  end
  object pnlLote: TPanel
    Align = alTop
    Height = 52
    BevelOuter = bvNone
    object Label3: TLabel
      Left = 8
      Top = 4
      Width = 120
      Height = 15
      Caption = 'Número Lote'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 22
      Width = 180
      Height = 21
      DataSource = DS_CriterioExpedicao
      DataField = 'NUMERO_LOTE'
    end
  end
  object pnlQuantidade: TPanel
    Align = alClient
    BevelOuter = bvNone
    object Label4: TLabel
      Left = 8
      Top = 4
      Width = 120
      Height = 15
      Caption = 'Quantidade'
    end
    object DBEdit2: TDBEdit
      Left = 8
      Top = 22
      Width = 100
      Height = 21
      DataSource = DS_CriterioExpedicao
      DataField = 'QUANTIDADE'
    end
  end
end

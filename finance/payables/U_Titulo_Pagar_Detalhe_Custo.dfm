inherited F_Titulo_Pagar_Detalhe_Custo: TF_Titulo_Pagar_Detalhe_Custo
  Caption = 'Distribuição Financeira'
  Width = 620
  Height = 400
  object pnlCusto: TPanel
    BevelOuter = bvNone
    Align = alClient
    object Label_Distribuido: TLabel
      Left = 8
      Top = 8
      Width = 80
      Height = 15
      Caption = 'Distribuído'
    end
    object L_Distribuido: TLabel
      Left = 92
      Top = 8
      Width = 110
      Height = 15
    end
    object Label_A_Distribuir: TLabel
      Left = 220
      Top = 8
      Width = 80
      Height = 15
      Caption = 'A Distribuir'
    end
    object L_A_Distribuir: TLabel
      Left = 304
      Top = 8
      Width = 110
      Height = 15
    end
    object Label_Valor: TLabel
      Left = 8
      Top = 32
      Width = 80
      Height = 15
      Caption = 'Valor'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 48
      Width = 120
      Height = 21
      DataSource = DS_Custo
      DataField = 'VALOR'
    end
    object gbDestino: TGroupBox
      Left = 8
      Top = 76
      Width = 596
      Height = 200
      Caption = 'Destino'
      object Label_Objeto: TLabel
        Left = 8
        Top = 18
        Width = 90
        Height = 15
        Caption = 'Objeto Custo'
      end
      object DBEdit2: TDBEdit
        Left = 8
        Top = 34
        Width = 80
        Height = 21
        DataSource = DS_Custo
        DataField = 'CODIGO_OBJETO_CUSTO'
      end
      object b_objeto: TSpeedButton
        Left = 90
        Top = 34
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText_Objeto: TDBText
        Left = 116
        Top = 38
        Width = 470
        Height = 15
        DataSource = DS_Custo
        DataField = 'DESCRICAO_OBJETO_CUSTO'
      end
      object Label_Empenho: TLabel
        Left = 8
        Top = 60
        Width = 90
        Height = 15
        Caption = 'Empenho'
      end
      object DBEdit3: TDBEdit
        Left = 8
        Top = 76
        Width = 80
        Height = 21
        DataSource = DS_Custo
        DataField = 'CODIGO_EMPENHO'
      end
      object b_empenho: TSpeedButton
        Left = 90
        Top = 76
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText_Empenho: TDBText
        Left = 116
        Top = 80
        Width = 470
        Height = 15
        DataSource = DS_Custo
        DataField = 'DESCRICAO_EMPENHO'
      end
      object L_Conta_Contabil: TLabel
        Left = 8
        Top = 102
        Width = 580
        Height = 15
      end
      object Label_Observacao: TLabel
        Left = 8
        Top = 120
        Width = 90
        Height = 15
        Caption = 'Observaçâo'
      end
      object DBMemo1: TDBMemo
        Left = 8
        Top = 136
        Width = 580
        Height = 56
        DataSource = DS_Custo
        DataField = 'OBSERVACAO'
        MaxLength = 500
      end
    end
    object Panelhistorico: TPanel
      Left = 8
      Top = 282
      Width = 596
      Height = 48
      BevelOuter = bvNone
      object Label_Historico: TLabel
        Left = 0
        Top = 2
        Width = 120
        Height = 15
        Caption = 'Histórico Contábil'
      end
      object DBEdit4: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_Custo
        DataField = 'CODIGO_HISTORICO'
      end
      object btn_historico: TSpeedButton
        Left = 82
        Top = 18
        Width = 22
        Height = 21
        Caption = '...'
      end
      object DBText_Historico: TDBText
        Left = 108
        Top = 22
        Width = 480
        Height = 15
        DataSource = DS_Custo
        DataField = 'DESCRICAO_HISTORICO'
      end
    end
  end
end

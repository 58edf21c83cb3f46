inherited F_Solicita_Alteracao_Limite_Credito: TF_Solicita_Alteracao_Limite_Credito
  Caption = 'Solicitação de Limite de Crédito'
  Width = 900
  Height = 480
  object pnlFiltro: TPanel
    Left = 0
    Top = 37
    Width = 900
    Height = 52
    Align = alTop
    object lblPeriodo: TLabel
      Left = 8
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Período'
    end
    object edtDataInicial: TDateEdit
      Left = 8
      Top = 24
      Width = 100
      Height = 23
    end
    object lblA: TLabel
      Left = 112
      Top = 28
      Width = 10
      Height = 15
      Caption = 'a'
    end
    object edtDataFinal: TDateEdit
      Left = 126
      Top = 24
      Width = 100
      Height = 23
    end
    object lblClienteFiltro: TLabel
      Left = 240
      Top = 6
      Width = 60
      Height = 15
      Caption = 'Cliente'
    end
    object edtCliente: TEdit
      Left = 240
      Top = 24
      Width = 80
      Height = 23
    end
    object B_ClienteSolicitaLimite: TSpeedButton
      Left = 322
      Top = 24
      Width = 23
      Height = 23
      Caption = '...'
    end
    object lblCliente: TLabel
      Left = 350
      Top = 28
      Width = 300
      Height = 15
      Caption = '< Todos >'
    end
  end
  object gridManutencaoCredito: TcxGrid
    Align = alClient
    object gridManutencaoCreditoDBBandedTableView1: TcxGridDBBandedTableView
      DataController.DataSource = DS_MainTable
      OptionsData.Editing = False
      OptionsView.GroupByBox = False
      object gridManutencaoCreditoDBBandedTableView1ID_LIMITE_SOLICITACAO: TcxGridDBBandedColumn
        Caption = 'ID'
        DataBinding.FieldName = 'ID_LIMITE_SOLICITACAO'
        Width = 50
      end
      object gridManutencaoCreditoDBBandedTableView1ORIGEM_SOLICITACAO: TcxGridDBBandedColumn
        Caption = 'Origem'
        DataBinding.FieldName = 'ORIGEM_SOLICITACAO'
        Width = 100
      end
      object gridManutencaoCreditoDBBandedTableView1CODIGO_CLIENTE: TcxGridDBBandedColumn
        Caption = 'Código Cliente'
        DataBinding.FieldName = 'CODIGO_CLIENTE'
        Width = 80
      end
      object gridManutencaoCreditoDBBandedTableView1RAZAO_SOCIAL: TcxGridDBBandedColumn
        Caption = 'Razão Social'
        DataBinding.FieldName = 'RAZAO_SOCIAL'
        Width = 200
      end
      object gridManutencaoCreditoDBBandedTableView1DATA: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA'
        Width = 120
      end
      object gridManutencaoCreditoDBBandedTableView1USUARIO: TcxGridDBBandedColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO'
        Width = 90
      end
      object gridManutencaoCreditoDBBandedTableView1MOTIVO: TcxGridDBBandedColumn
        Caption = 'Motivo'
        DataBinding.FieldName = 'MOTIVO'
        Width = 160
      end
      object gridManutencaoCreditoDBBandedTableView1VALOR_SOLICITADO: TcxGridDBBandedColumn
        Caption = 'Valor'
        DataBinding.FieldName = 'VALOR_SOLICITADO'
        Width = 90
      end
      object gridManutencaoCreditoDBBandedTableView1VALOR_APROVADO: TcxGridDBBandedColumn
        Caption = 'Valor'
        DataBinding.FieldName = 'VALOR_APROVADO'
        Width = 90
      end
      object gridManutencaoCreditoDBBandedTableView1DATA_APROVACAO: TcxGridDBBandedColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA_APROVACAO'
        Width = 90
      end
      object gridManutencaoCreditoDBBandedTableView1USUARIO_APROVACAO: TcxGridDBBandedColumn
        Caption = 'Usuário'
        DataBinding.FieldName = 'USUARIO_APROVACAO'
        Width = 90
      end
      object gridManutencaoCreditoDBBandedTableView1INFO_SITUACAO: TcxGridDBBandedColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'INFO_SITUACAO'
        Width = 90
      end
    end
    object gridManutencaoCreditoLevel1: TcxGridLevel
      GridView = gridManutencaoCreditoDBBandedTableView1
    end
  end
end

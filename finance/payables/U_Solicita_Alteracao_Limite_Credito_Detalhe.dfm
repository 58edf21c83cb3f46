inherited F_Solicita_Alteracao_Limite_Credito_Detalhe: TF_Solicita_Alteracao_Limite_Credito_Detalhe
  Caption = 'Detalhes Solicitação de Limite de Crédito'
  Width = 720
  Height = 420
  object pnlSolicitacao: TPanel
    BevelOuter = bvNone
    Align = alClient
    object lblCodigo: TLabel
      Left = 8
      Top = 4
      Width = 80
      Height = 15
      Caption = 'Cliente'
    end
    object DBE_Codigo: TDBEdit
      Left = 8
      Top = 20
      Width = 80
      Height = 21
      DataSource = DS_MainTable
      DataField = 'CODIGO_CLIENTE'
    end
    object B_ProcuraCliente: TSpeedButton
      Left = 90
      Top = 20
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblDocumento: TLabel
      Left = 120
      Top = 4
      Width = 140
      Height = 15
      Caption = 'CNPJ '
    end
    object DBE_CGC: TDBEdit
      Left = 120
      Top = 20
      Width = 140
      Height = 21
      DataSource = DS_MainTable
      DataField = 'CGC'
    end
    object lblNome: TLabel
      Left = 270
      Top = 4
      Width = 200
      Height = 15
      Caption = 'Razão Social '
    end
    object DBE_RazaoSocial: TDBEdit
      Left = 270
      Top = 20
      Width = 300
      Height = 21
      DataSource = DS_MainTable
      DataField = 'RAZAO_SOCIAL'
    end
    object lblValorSolicitado: TLabel
      Left = 8
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Valor Solicitado'
    end
    object DBE_ValorSolicitado: TDBEdit
      Left = 8
      Top = 64
      Width = 120
      Height = 21
      DataSource = DS_MainTable
      DataField = 'VALOR_SOLICITADO'
    end
    object lblMotivo: TLabel
      Left = 140
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Motivo'
    end
    object DBM_Motivo: TDBMemo
      Left = 140
      Top = 64
      Width = 430
      Height = 60
      DataSource = DS_MainTable
      DataField = 'MOTIVO'
    end
    object gbSituacaoCliente: TGroupBox
      Left = 8
      Top = 132
      Width = 560
      Height = 170
      Caption = 'Situação do Cliente'
      object lblColCliente: TLabel
        Left = 130
        Top = 16
        Width = 90
        Height = 15
        Caption = 'Cliente'
      end
      object lblColRede: TLabel
        Left = 230
        Top = 16
        Width = 90
        Height = 15
        Caption = 'Rede'
      end
      object lblSituacao0: TLabel
        Left = 6
        Top = 34
        Width = 120
        Height = 15
        Caption = 'Limite Crédito'
      end
      object dbtCliente_VALOR_CREDITO_TOTAL: TDBText
        Left = 130
        Top = 34
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_CREDITO_TOTAL'
      end
      object dbtRede_VALOR_CREDITO_TOTAL: TDBText
        Left = 230
        Top = 34
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_CREDITO_TOTAL'
      end
      object lblSituacao1: TLabel
        Left = 6
        Top = 54
        Width = 120
        Height = 15
        Caption = 'Tolerância Categ.'
      end
      object dbtCliente_VALOR_TOLERANCIA_CTG: TDBText
        Left = 130
        Top = 54
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_TOLERANCIA_CTG'
      end
      object dbtRede_VALOR_TOLERANCIA_CTG: TDBText
        Left = 230
        Top = 54
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_TOLERANCIA_CTG'
      end
      object lblSituacao2: TLabel
        Left = 6
        Top = 74
        Width = 120
        Height = 15
        Caption = 'Débito'
      end
      object dbtCliente_VALOR_DEBITO_FINANCEIRO: TDBText
        Left = 130
        Top = 74
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DEBITO_FINANCEIRO'
      end
      object dbtRede_VALOR_DEBITO_FINANCEIRO: TDBText
        Left = 230
        Top = 74
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DEBITO_FINANCEIRO'
      end
      object lblSituacao3: TLabel
        Left = 6
        Top = 94
        Width = 120
        Height = 15
        Caption = 'Pedidos Pendentes'
      end
      object dbtCliente_VALOR_DEBITO_PED_EXIBICAO: TDBText
        Left = 130
        Top = 94
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DEBITO_PED_EXIBICAO'
      end
      object dbtRede_VALOR_DEBITO_PED_EXIBICAO: TDBText
        Left = 230
        Top = 94
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DEBITO_PED_EXIBICAO'
      end
      object lblSituacao4: TLabel
        Left = 6
        Top = 114
        Width = 120
        Height = 15
        Caption = 'Saldo'
      end
      object dbtCliente_VALOR_DISPONIVEL_EXIBICAO: TDBText
        Left = 130
        Top = 114
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DISPONIVEL_EXIBICAO'
      end
      object dbtRede_VALOR_DISPONIVEL_EXIBICAO: TDBText
        Left = 230
        Top = 114
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_DISPONIVEL_EXIBICAO'
      end
      object lblSituacao5: TLabel
        Left = 6
        Top = 134
        Width = 120
        Height = 15
        Caption = 'Limite p/ Pedido'
      end
      object dbtCliente_VALOR_LIMITE_PEDIDO: TDBText
        Left = 130
        Top = 134
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_LIMITE_PEDIDO'
      end
      object dbtRede_VALOR_LIMITE_PEDIDO_REDE: TDBText
        Left = 230
        Top = 134
        Width = 90
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'VALOR_LIMITE_PEDIDO_REDE'
      end
      object dbtDescricaoSituacao: TDBText
        Left = 330
        Top = 34
        Width = 200
        Height = 17
        DataSource = DS_Situacao_Cliente
        DataField = 'DESCRICAO_SITUACAO'
      end
    end
    object gbEstaSolicitacao: TGroupBox
      Left = 8
      Top = 302
      Width = 560
      Height = 80
      Caption = 'Esta Solicitação'
      object lblInfoSituacao: TLabel
        Left = 6
        Top = 18
        Width = 80
        Height = 15
        Caption = 'Situação'
      end
      object dbtInfoSituacao: TDBText
        Left = 90
        Top = 18
        Width = 120
        Height = 17
        DataSource = DS_MainTable
        DataField = 'INFO_SITUACAO'
      end
      object lblSolicitadoPor: TLabel
        Left = 6
        Top = 38
        Width = 80
        Height = 15
        Caption = 'Solicitado Por'
      end
      object dbtUsuario: TDBText
        Left = 90
        Top = 38
        Width = 120
        Height = 17
        DataSource = DS_MainTable
        DataField = 'USUARIO'
      end
      object dbtDataSituacao: TDBText
        Left = 214
        Top = 38
        Width = 120
        Height = 17
        DataSource = DS_MainTable
        DataField = 'DATA_SITUACAO'
      end
      object lblAprovadoPor: TLabel
        Left = 340
        Top = 18
        Width = 80
        Height = 15
        Caption = 'Aprovado Por'
      end
      object dbtUsuarioAprovacao: TDBText
        Left = 424
        Top = 18
        Width = 120
        Height = 17
        DataSource = DS_MainTable
        DataField = 'USUARIO_APROVACAO'
      end
      object lblOrigem: TLabel
        Left = 6
        Top = 58
        Width = 80
        Height = 15
        Caption = 'Origem'
      end
      object dbtOrigem: TDBText
        Left = 90
        Top = 58
        Width = 120
        Height = 17
        DataSource = DS_MainTable
        DataField = 'ORIGEM_SOLICITACAO'
      end
    end
  end
end

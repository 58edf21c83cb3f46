inherited F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo: TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo
  Caption = 'Detalhes da Distribuição Financeira'
  Position = poScreenCenter
  Width = 620
  Height = 330
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 610
    Height = 56
    BevelOuter = bvNone
      object Label3: TLabel
        Left = 8
        Top = 4
        Width = 150
        Height = 15
        Caption = 'Distribuído R$ '
      end
      object DBText3: TDBText
        Left = 8
        Top = 22
        Width = 150
        Height = 17
        DataSource = DS_Total_Custo
        DataField = 'VALOR_DISTRIBUIDO'
      end
      object Label4: TLabel
        Left = 180
        Top = 4
        Width = 150
        Height = 15
        Caption = 'A Distribuir R$ '
      end
      object DBText4: TDBText
        Left = 180
        Top = 22
        Width = 150
        Height = 17
        DataSource = DS_Total_Custo
        DataField = 'A_DISTRIBUIR'
      end
      object Label6: TLabel
        Left = 380
        Top = 4
        Width = 80
        Height = 15
        Caption = 'Valor'
      end
      object DBEdit3: TDBEdit
        Left = 380
        Top = 20
        Width = 120
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'VALOR'
      end

  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 100
    Width = 602
    Height = 110
    Caption = ' Destino '
      object Label1: TLabel
        Left = 8
        Top = 20
        Width = 100
        Height = 15
        Caption = 'Conta Contábil'
      end
      object DBEdit2: TDBEdit
        Left = 110
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'CODIGO_EMPENHO'
      end
      object b_empenho: TSpeedButton
        Left = 202
        Top = 18
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText2: TDBText
        Left = 230
        Top = 20
        Width = 300
        Height = 17
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'DESCRICAO_EMPENHO'
      end
      object Label2: TLabel
        Left = 8
        Top = 50
        Width = 100
        Height = 15
        Caption = 'Objeto Custo'
      end
      object DBEdit1: TDBEdit
        Left = 110
        Top = 48
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'CODIGO_OBJETO_CUSTO'
      end
      object b_objeto_custo: TSpeedButton
        Left = 202
        Top = 48
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText1: TDBText
        Left = 230
        Top = 50
        Width = 300
        Height = 17
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'DESCRICAO_OBJETO_CUSTO'
      end
      object Label5: TLabel
        Left = 8
        Top = 80
        Width = 100
        Height = 15
        Caption = 'Bem'
      end
      object DBEdit4: TDBEdit
        Left = 110
        Top = 78
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'CODIGO_BEM'
      end
      object b_equipamento: TSpeedButton
        Left = 202
        Top = 78
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText5: TDBText
        Left = 230
        Top = 80
        Width = 300
        Height = 17
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'DESCRICAO_BEM'
      end

  end
  object gpbFrotas: TGroupBox
    Left = 4
    Top = 214
    Width = 602
    Height = 50
    Caption = ' Frotas '
      object Label7: TLabel
        Left = 8
        Top = 20
        Width = 70
        Height = 15
        Caption = 'Quantidade'
      end
      object edtQuantidadeComb: TDBEdit
        Left = 80
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'QUANTIDADE_COMBUSTIVEL'
      end
      object Label8: TLabel
        Left = 200
        Top = 20
        Width = 60
        Height = 15
        Caption = 'KM Atual'
      end
      object edtKMAtual: TDBEdit
        Left = 262
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'KM_ATUAL'
      end

  end
  object grpManutencaoIndustrial: TGroupBox
    Left = 4
    Top = 214
    Width = 602
    Height = 50
    Caption = ' Manutenção Industrial '
      object Label9: TLabel
        Left = 8
        Top = 20
        Width = 70
        Height = 15
        Caption = 'Quantidade'
      end
      object DBEditQTOS: TDBEdit
        Left = 80
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'QUANTIDADE_OS_MANUTENCAO'
      end
      object Label10: TLabel
        Left = 180
        Top = 20
        Width = 80
        Height = 15
        Caption = 'Ordem Serviço'
      end
      object DBEditNROS: TDBEdit
        Left = 262
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'NUM_OS_MANUTENCAO_INDUSTRIAL'
      end
      object b_pesquisaOrdemServicoFrotas: TSpeedButton
        Left = 354
        Top = 18
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBTextDescOS: TDBText
        Left = 382
        Top = 20
        Width = 210
        Height = 17
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'DESC_ORDEM_SERVICO'
      end

  end
  object gpOrdemServicoFrotas: TGroupBox
    Left = 4
    Top = 214
    Width = 602
    Height = 50
    Caption = ' Ordem de Serviço Frotas '
      object Label11: TLabel
        Left = 8
        Top = 20
        Width = 70
        Height = 15
        Caption = 'Quantidade'
      end
      object DBEdit5: TDBEdit
        Left = 80
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'QUANTIDADE_OS_MANUTENCAO'
      end
      object Label12: TLabel
        Left = 180
        Top = 20
        Width = 80
        Height = 15
        Caption = 'Ordem Serviço'
      end
      object DBEdit6: TDBEdit
        Left = 262
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'NUM_OS_FROTAS'
      end
      object b_OrdemServicoFrotas: TSpeedButton
        Left = 354
        Top = 18
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText6: TDBText
        Left = 382
        Top = 20
        Width = 210
        Height = 17
        DataSource = DS_Objeto_Custo_Empenho
        DataField = 'DESC_ORDEM_SERVICO'
      end

  end
end

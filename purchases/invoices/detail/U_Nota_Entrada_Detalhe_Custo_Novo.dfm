inherited F_Nota_Entrada_Detalhe_Custo_Novo: TF_Nota_Entrada_Detalhe_Custo_Novo
  Caption = 'Detalhes Distribuição Financeira'
  Position = poScreenCenter
  Width = 600
  Height = 300
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 590
    Height = 56
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 80
      Height = 15
      Caption = 'Valor'
    end
    object DBEdit4: TDBEdit
      Left = 8
      Top = 20
      Width = 120
      Height = 21
      DataSource = DS_DistribuicaoCusto
      DataField = 'VALOR'
    end
    object Label2: TLabel
      Left = 160
      Top = 4
      Width = 180
      Height = 15
      Caption = 'Distribuído R$ '
    end
    object DBText4: TDBText
      Left = 160
      Top = 22
      Width = 180
      Height = 17
      Alignment = taRightJustify
      DataSource = DS_Total_Custo
      DataField = 'VALOR_DISTRIBUIDO'
    end
    object Label3: TLabel
      Left = 380
      Top = 4
      Width = 180
      Height = 15
      Caption = 'A Distribuir R$ '
    end
    object DBText5: TDBText
      Left = 380
      Top = 22
      Width = 180
      Height = 17
      Alignment = taRightJustify
      DataSource = DS_Total_Custo
      DataField = 'A_DISTRIBUIR'
    end
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 100
    Width = 582
    Height = 150
    Caption = ' Destino '
    object L_Empenho: TLabel
      Left = 8
      Top = 20
      Width = 100
      Height = 15
      Caption = 'Empenho'
    end
    object DBEdit2: TDBEdit
      Left = 110
      Top = 18
      Width = 90
      Height = 21
      DataSource = DS_DistribuicaoCusto
      DataField = 'CODIGO_EMPENHO'
    end
    object b_empenho: TSpeedButton
      Left = 202
      Top = 17
      Width = 24
      Height = 22
      Caption = '...'
    end
    object DBText1: TDBText
      Left = 232
      Top = 21
      Width = 340
      Height = 17
      DataSource = DS_DistribuicaoCusto
      DataField = 'DESCRICAO_EMPENHO'
    end
    object Label5: TLabel
      Left = 8
      Top = 52
      Width = 100
      Height = 15
      Caption = 'Objeto Custo'
    end
    object DBEdit1: TDBEdit
      Left = 110
      Top = 50
      Width = 90
      Height = 21
      DataSource = DS_DistribuicaoCusto
      DataField = 'CODIGO_OBJETO_CUSTO'
    end
    object b_objeto_custo: TSpeedButton
      Left = 202
      Top = 49
      Width = 24
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 232
      Top = 53
      Width = 340
      Height = 17
      DataSource = DS_DistribuicaoCusto
      DataField = 'DESCRICAO_OBJETO_CUSTO'
    end
    object PanelConta: TPanel
      Left = 2
      Top = 80
      Width = 578
      Height = 40
      BevelOuter = bvNone
      object Label6: TLabel
        Left = 6
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Conta Contábil'
      end
      object DBEdit3: TDBEdit
        Left = 108
        Top = 6
        Width = 90
        Height = 21
        DataSource = DS_DistribuicaoCusto
        DataField = 'CONTA'
      end
      object b_conta: TSpeedButton
        Left = 200
        Top = 5
        Width = 24
        Height = 22
        Caption = '...'
      end
      object DBText3: TDBText
        Left = 230
        Top = 9
        Width = 340
        Height = 17
        DataSource = DS_DistribuicaoCusto
        DataField = 'DESCRICAO_CONTA_CONTABIL'
      end
    end
  end
end

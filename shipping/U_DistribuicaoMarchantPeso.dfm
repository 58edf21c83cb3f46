inherited F_DistribuicaoMarchantPeso: TF_DistribuicaoMarchant
  Caption = 'Distribuição'
  Position = poScreenCenter
  Width = 956
  Height = 514
  inherited ToolBar1: TToolBar
    object b_desfaz: TSpeedButton
      Left = 60
      Top = 0
      Width = 150
      Height = 26
      Caption = '&Desfazer Distribuição'
      Flat = True
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 96
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 60
      Height = 15
      Caption = 'Pedido'
    end
    object lblPedido: TLabel
      Left = 80
      Top = 6
      Width = 120
      Height = 15
      Caption = ''
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object Label2: TLabel
      Left = 220
      Top = 6
      Width = 100
      Height = 15
      Caption = 'Cond. Pagamento'
    end
    object lblCondicaoPedido: TLabel
      Left = 330
      Top = 6
      Width = 200
      Height = 15
      Caption = ''
    end
    object Label3: TLabel
      Left = 560
      Top = 6
      Width = 50
      Height = 15
      Caption = 'Agente'
    end
    object lblAgente: TLabel
      Left = 620
      Top = 6
      Width = 280
      Height = 15
      Caption = ''
    end
    object Label4: TLabel
      Left = 8
      Top = 36
      Width = 60
      Height = 15
      Caption = 'Cliente'
    end
    object Edit_Cliente: TEdit
      Left = 80
      Top = 32
      Width = 80
      Height = 21
      Text = ''
    end
    object b_cliente: TButton
      Left = 162
      Top = 32
      Width = 24
      Height = 23
      Caption = '...'
    end
    object Label_Cliente: TLabel
      Left = 192
      Top = 36
      Width = 250
      Height = 15
      Caption = ''
    end
    object Label5: TLabel
      Left = 450
      Top = 36
      Width = 100
      Height = 15
      Caption = 'Cond. Pagamento'
    end
    object Edit_Condicao: TEdit
      Left = 560
      Top = 32
      Width = 60
      Height = 21
      Text = '0'
    end
    object b_Condicao: TButton
      Left = 622
      Top = 32
      Width = 24
      Height = 23
      Caption = '...'
    end
    object Label_Condicao: TLabel
      Left = 652
      Top = 36
      Width = 250
      Height = 15
      Caption = ''
    end
    object Label_Distribuicao: TLabel
      Left = 8
      Top = 66
      Width = 70
      Height = 15
      Caption = 'Distribuição'
    end
    object Edit_Distribuicao: TEdit
      Left = 80
      Top = 62
      Width = 80
      Height = 21
      Text = '0'
    end
    object b_distribuicao: TButton
      Left = 162
      Top = 62
      Width = 24
      Height = 23
      Caption = '...'
    end
    object b_executa: TButton
      Left = 192
      Top = 62
      Width = 80
      Height = 23
      Caption = 'Atualizar'
    end
    object Label9: TLabel
      Left = 290
      Top = 36
      Width = 100
      Height = 15
      Caption = 'Espécie Cobrança'
    end
    object Edit_Especie: TEdit
      Left = 400
      Top = 32
      Width = 60
      Height = 21
      Text = '0'
    end
    object B_especie: TButton
      Left = 462
      Top = 32
      Width = 24
      Height = 23
      Caption = '...'
    end
    object Label_especie: TLabel
      Left = 492
      Top = 36
      Width = 200
      Height = 15
      Caption = ''
    end
    object cxRadioGroup1: TRadioGroup
      Left = 700
      Top = 28
      Width = 250
      Height = 64
      Caption = 'Distribuição por peso:'
      Hint = 'Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / quantidade - Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante'
      ShowHint = True
      Items.Strings = (
        'Peso Médio Produto'
        'Peso Médio Embarcado'
        'Peso Médio Distribuído')
      ItemIndex = 0
    end
  end
  object Label7: TLabel
    Left = 4
    Top = 140
    Width = 200
    Height = 15
    Caption = 'A Distribuir'
  end
  object cxGridProduto: TcxGrid
    Left = 4
    Top = 158
    Width = 440
    Height = 330
    object viewProduto: TcxGridDBBandedTableView
      DataController.DataSource = DS_Produto
      OptionsData.Editing = False
        object viewProdutoCODIGO_PRODUTO: TcxGridDBBandedColumn
          Caption = 'Código'
          DataBinding.FieldName = 'CODIGO_PRODUTO'
          Width = 60
        end
        object viewProdutoDESCRICAO: TcxGridDBBandedColumn
          Caption = 'Produto'
          DataBinding.FieldName = 'DESCRICAO'
          Width = 150
        end
        object viewProdutoCODIGO_UNIDADE_MEDIDA: TcxGridDBBandedColumn
          Caption = 'Unidade'
          DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDA'
          Width = 45
        end
        object viewProdutoQUANTIDADE: TcxGridDBBandedColumn
          Caption = 'Quantidade'
          DataBinding.FieldName = 'QUANTIDADE'
          Width = 65
        end
        object viewProdutoVALOR_UNITARIO: TcxGridDBBandedColumn
          Caption = 'Vlr Unit'
          DataBinding.FieldName = 'VALOR_UNITARIO'
          Width = 60
        end
        object viewProdutoPESO_A_DISTRIBUIR: TcxGridDBBandedColumn
          Caption = 'Peso a Distribuir'
          DataBinding.FieldName = 'PESO_A_DISTRIBUIR'
          Width = 80
        end
        object viewProdutoPESO_MEDIO_PRODUTO: TcxGridDBBandedColumn
          Caption = 'Produto'
          DataBinding.FieldName = 'PESO_MEDIO_PRODUTO'
          Width = 60
        end
        object viewProdutoPESO_MEDIO_EMBARCADO: TcxGridDBBandedColumn
          Caption = 'Embarcado'
          DataBinding.FieldName = 'PESO_MEDIO_EMBARCADO'
          Width = 60
        end
        object viewProdutoPESO_MEDIO_DISTRIBUIR: TcxGridDBBandedColumn
          Caption = 'Distribuído'
          DataBinding.FieldName = 'PESO_MEDIO_DISTRIBUIR'
          Width = 60
        end
      end
    object cxGridProdutoLevel1: TcxGridLevel
      GridView = viewProduto
    end
  end
  object Label8: TLabel
    Left = 452
    Top = 140
    Width = 200
    Height = 15
    Caption = 'Distribuição'
  end
  object cxGridItem: TcxGrid
    Left = 452
    Top = 158
    Width = 370
    Height = 330
    object viewItemDistribuicao: TcxGridDBTableView
      DataController.DataSource = DS_ItemDistribuicao
      OptionsData.Editing = False
        object viewItemDistribuicaoCODIGO_PRODUTO: TcxGridDBColumn
          Caption = 'Código'
          DataBinding.FieldName = 'CODIGO_PRODUTO'
          Width = 60
        end
        object viewItemDistribuicaoDESCRICAO: TcxGridDBColumn
          Caption = 'Produto'
          DataBinding.FieldName = 'DESCRICAO'
          Width = 150
        end
        object viewItemDistribuicaoCODIGO_UNIDADE_MEDIDA: TcxGridDBColumn
          Caption = 'Unidade'
          DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDA'
          Width = 50
        end
        object viewItemDistribuicaoQUANTIDADE: TcxGridDBColumn
          Caption = 'Quantidade'
          DataBinding.FieldName = 'QUANTIDADE'
          Width = 60
        end
        object viewItemDistribuicaoPESO_MARCHANT: TcxGridDBColumn
          Caption = 'Peso'
          DataBinding.FieldName = 'PESO_MARCHANT'
          Width = 70
        end
        object viewItemDistribuicaoVALOR_UNITARIO: TcxGridDBColumn
          Caption = 'Vlr Unit.'
          DataBinding.FieldName = 'VALOR_UNITARIO'
          Width = 60
        end
    end
    object cxGridItemLevel1: TcxGridLevel
      GridView = viewItemDistribuicao
    end
  end
  object b_adiciona: TButton
    Left = 828
    Top = 158
    Width = 76
    Height = 23
    Caption = '&Adiciona'
  end
  object b_modifica: TButton
    Left = 828
    Top = 188
    Width = 76
    Height = 23
    Caption = '&Modifica'
  end
  object b_exclui: TButton
    Left = 828
    Top = 218
    Width = 76
    Height = 23
    Caption = '&Exclui'
  end
end

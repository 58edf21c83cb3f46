inherited F_DigitacaoPedidoDetalhe: TF_DigitacaoPedidoDetalhe
  Caption = 'Detalhe Pedido'
  Width = 1180
  Height = 760
  inherited ToolBar1: TToolBar
    object B_FecharPedido: TSpeedButton
      Width = 80
      Height = 26
      Caption = '&Fechar'
      Hint = 'Fechar Pedido'
      ShowHint = True
      Flat = True
    end
  end
  object pnlCabecalho: TPanel
    Align = alTop
    Height = 400
    BevelOuter = bvNone
    object Panel_Abaixo_DbEdits: TPanel
      BevelOuter = bvNone
      Left = 0
      Top = 0
      Width = 356
      Height = 330
      object Panel7: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 54
        object lblPedido: TLabel
          Left = 8
          Top = 1
          Width = 60
          Height = 15
          Caption = 'Pedido'
        end
        object dbtNumeroPedido: TDBText
          Left = 8
          Top = 17
          Width = 60
          Height = 17
          DataSource = DS_MainTable
          DataField = 'NUMERO_PEDIDO'
        end
        object txtSituacaoPedido: TDBText
          Left = 70
          Top = 17
          Width = 90
          Height = 17
          DataSource = DS_MainTable
          DataField = 'SITUACAO_PED'
        end
        object lblRegiaoVenda: TLabel
          Left = 164
          Top = 1
          Width = 100
          Height = 15
          Caption = 'Região de Venda'
        end
        object dbtRegiaoVenda: TDBText
          Left = 164
          Top = 17
          Width = 100
          Height = 17
          DataSource = DS_MainTable
          DataField = 'REGIAO_VENDA'
        end
        object lblEmpresa: TLabel
          Left = 8
          Top = 36
          Width = 60
          Height = 15
          Caption = 'Empresa'
        end
        object dbtEmpresa: TDBText
          Left = 70
          Top = 36
          Width = 200
          Height = 17
          DataSource = DsQ_Empresa
          DataField = 'RAZAO_SOCIAL'
        end
        object lblData: TLabel
          Left = 270
          Top = 1
          Width = 40
          Height = 15
          Caption = 'Data'
        end
        object dbtDataEmissao: TDBText
          Left = 270
          Top = 17
          Width = 80
          Height = 17
          DataSource = DS_MainTable
          DataField = 'DATA_EMISSAO'
        end
        object lblCriacao: TLabel
          Left = 280
          Top = 36
          Width = 40
          Height = 15
          Caption = 'Criação'
        end
        object dbtCriacao: TDBText
          Left = 322
          Top = 36
          Width = 30
          Height = 17
          DataSource = DS_MainTable
          DataField = 'CRIACAO'
        end
      end
      object Panel_Agente_Cliente: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 4
        Visible = False
      end
      object Panel_EquipeVenda: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 40
        Visible = False
        object lblEquipeVenda: TLabel
          Left = 8
          Top = 1
          Width = 110
          Height = 15
          Caption = 'Equipe de Venda'
        end
        object dbEquipeVenda: TDBEdit
          Left = 8
          Top = 16
          Width = 80
          Height = 21
          DataSource = DS_MainTable
          DataField = 'CODIGO_EQUIPE_VENDA'
        end
        object b_EquipeVenda: TSpeedButton
          Left = 90
          Top = 16
          Width = 22
          Height = 21
          Caption = '...'
        end
        object dbtEquipeVenda: TDBText
          Left = 116
          Top = 18
          Width = 230
          Height = 17
          DataSource = DS_MainTable
          DataField = 'DESCRICAO_EQUIPE_VENDA'
        end
      end
      object Panel_AgenteCliente: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 80
        object lblRepresentante: TLabel
          Left = 8
          Top = 1
          Width = 110
          Height = 15
          Caption = 'Agente'
        end
        object DBEdit1: TDBEdit
          Left = 8
          Top = 16
          Width = 80
          Height = 21
          DataSource = DS_MainTable
          DataField = 'CODIGO_ENTIDADE_REPRESENTANTE'
        end
        object b_representante: TSpeedButton
          Left = 90
          Top = 16
          Width = 22
          Height = 21
          Caption = '...'
        end
        object dbtRepresentante: TDBText
          Left = 116
          Top = 18
          Width = 230
          Height = 17
          DataSource = DS_MainTable
          DataField = 'NOME_FANTASIA_REPRESENTANTE'
        end
        object lblCliente: TLabel
          Left = 8
          Top = 41
          Width = 110
          Height = 15
          Caption = 'Cliente'
        end
        object DBEdit4: TDBEdit
          Left = 8
          Top = 56
          Width = 80
          Height = 21
          DataSource = DS_MainTable
          DataField = 'CODIGO_ENTIDADE_CLIENTE'
        end
        object B_Cliente: TSpeedButton
          Left = 90
          Top = 56
          Width = 22
          Height = 21
          Caption = '...'
        end
        object dbtCliente: TDBText
          Left = 116
          Top = 58
          Width = 230
          Height = 17
          DataSource = DS_MainTable
          DataField = 'NOME_CLIENTE'
        end
      end
      object Panel_Secao: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 40
        Visible = False
        object lblSecao: TLabel
          Left = 8
          Top = 1
          Width = 110
          Height = 15
          Caption = 'Seção'
        end
        object DBEdit9: TDBEdit
          Left = 8
          Top = 16
          Width = 80
          Height = 21
          DataSource = DS_MainTable
          DataField = 'ID_SECAO_COMERCIAL'
        end
        object b_secao: TSpeedButton
          Left = 90
          Top = 16
          Width = 22
          Height = 21
          Caption = '...'
        end
        object dbtSecao: TDBText
          Left = 116
          Top = 18
          Width = 230
          Height = 17
          DataSource = DS_MainTable
          DataField = 'DESCRICAO_SECAO_COMERCIAL'
        end
      end
      object Panel_Categoria_Tabela_Condi_Esp: TPanel
        BevelOuter = bvNone
        Align = alTop
        Height = 196
        object Panel4: TPanel
          BevelOuter = bvNone
          Align = alTop
          Height = 152
          object lblCategoria: TLabel
            Left = 8
            Top = 1
            Width = 110
            Height = 15
            Caption = 'Categoria'
          end
          object DBEdit3: TDBEdit
            Left = 8
            Top = 16
            Width = 80
            Height = 21
            DataSource = DS_MainTable
            DataField = 'SEQUENCIAL_CATEGORIA_PEDIDO'
          end
          object B_Categoria: TSpeedButton
            Left = 90
            Top = 16
            Width = 22
            Height = 21
            Caption = '...'
          end
          object dbtCategoria: TDBText
            Left = 116
            Top = 18
            Width = 230
            Height = 17
            DataSource = DS_MainTable
            DataField = 'DESCRICAO_CATEGORIA'
          end
          object lblTabelaPreco: TLabel
            Left = 8
            Top = 39
            Width = 110
            Height = 15
            Caption = 'Tabela Preço'
          end
          object DBEdit5: TDBEdit
            Left = 8
            Top = 54
            Width = 80
            Height = 21
            DataSource = DS_MainTable
            DataField = 'NUMERO_TABELA'
          end
          object B_TabelaPreco: TSpeedButton
            Left = 90
            Top = 54
            Width = 22
            Height = 21
            Caption = '...'
          end
          object dbtTabelaPreco: TDBText
            Left = 116
            Top = 56
            Width = 230
            Height = 17
            DataSource = DS_MainTable
            DataField = 'DESCRICAO_TABELA_PRECO'
          end
          object lblCondicao: TLabel
            Left = 8
            Top = 77
            Width = 110
            Height = 15
            Caption = 'Condição Pagamento'
          end
          object DBEdit6: TDBEdit
            Left = 8
            Top = 92
            Width = 80
            Height = 21
            DataSource = DS_MainTable
            DataField = 'CODIGO_CONDICAO_PAGAMENTO'
          end
          object B_CondicaoPagamento: TSpeedButton
            Left = 90
            Top = 92
            Width = 22
            Height = 21
            Caption = '...'
          end
          object dbtCondicao: TDBText
            Left = 116
            Top = 94
            Width = 230
            Height = 17
            DataSource = DS_MainTable
            DataField = 'DESCRICAO_CONDICAO_PAGAMENTO'
          end
          object lblEspecie: TLabel
            Left = 8
            Top = 115
            Width = 110
            Height = 15
            Caption = 'Espécie Cobrança'
          end
          object DBEdit11: TDBEdit
            Left = 8
            Top = 130
            Width = 80
            Height = 21
            DataSource = DS_MainTable
            DataField = 'ID_ESPECIE_COBRANCA'
          end
          object B_EspeciePagamento: TSpeedButton
            Left = 90
            Top = 130
            Width = 22
            Height = 21
            Caption = '...'
          end
          object dbtEspecie: TDBText
            Left = 116
            Top = 132
            Width = 230
            Height = 17
            DataSource = DS_MainTable
            DataField = 'DESCRICAO_ESPECIE_COBRANCA'
          end
        end
        object pnlNotaDevolucao: TPanel
          BevelOuter = bvNone
          Align = alTop
          Height = 40
          Visible = False
          object lblNotaDevolucao: TLabel
            Left = 8
            Top = 1
            Width = 110
            Height = 15
            Caption = 'Chave Nota Devolução'
          end
          object DBNotaDevolucao: TDBEdit
            Left = 8
            Top = 16
            Width = 80
            Height = 21
            DataSource = DS_MainTable
            DataField = 'NOTA_DEVOLUCAO'
          end
          object b_nota_dev: TSpeedButton
            Left = 90
            Top = 16
            Width = 22
            Height = 21
            Caption = '...'
          end
          object dbtNotaDevolucao: TDBText
            Left = 116
            Top = 18
            Width = 230
            Height = 17
            DataSource = DS_MainTable
            DataField = 'DESC_ENTRADA_DEV'
          end
        end
        object pnlDataEntrega: TPanel
          BevelOuter = bvNone
          Align = alTop
          Height = 44
          object CheckBox1: TCheckBox
            Left = 8
            Top = 2
            Width = 110
            Height = 19
            Caption = 'Data Entrega'
          end
          object AdrockDBDateTimeEdit1: TDBEdit
            Left = 8
            Top = 20
            Width = 100
            Height = 21
            DataSource = DS_MainTable
            DataField = 'DATA_ENTREGA'
          end
        end
      end
    end
    object gbSituacaoCliente: TGroupBox
      Left = 370
      Top = 4
      Width = 310
      Height = 290
      Caption = 'Situação do Cliente '
      object lblColCliente: TLabel
        Left = 110
        Top = 16
        Width = 90
        Height = 15
        Caption = 'Cliente'
      end
      object lblColRede: TLabel
        Left = 206
        Top = 16
        Width = 90
        Height = 15
        Caption = 'Rede'
      end
      object lblCredito0: TLabel
        Left = 6
        Top = 34
        Width = 100
        Height = 15
        Caption = 'Limite Crédito'
      end
      object dbtCliente_VALOR_CREDITO_TOTAL: TDBText
        Left = 110
        Top = 34
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_CREDITO_TOTAL'
      end
      object dbtRede_VALOR_CREDITO_TOTAL: TDBText
        Left = 206
        Top = 34
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_CREDITO_TOTAL'
      end
      object lblCredito1: TLabel
        Left = 6
        Top = 52
        Width = 100
        Height = 15
        Caption = 'Tolerância Categ.'
      end
      object dbtCliente_VALOR_TOLERANCIA_CTG: TDBText
        Left = 110
        Top = 52
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_TOLERANCIA_CTG'
      end
      object dbtRede_VALOR_TOLERANCIA_CTG: TDBText
        Left = 206
        Top = 52
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_TOLERANCIA_CTG'
      end
      object lblCredito2: TLabel
        Left = 6
        Top = 70
        Width = 100
        Height = 15
        Caption = 'Débito'
      end
      object dbtCliente_VALOR_DEBITO_FINANCEIRO: TDBText
        Left = 110
        Top = 70
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DEBITO_FINANCEIRO'
      end
      object dbtRede_VALOR_DEBITO_FINANCEIRO: TDBText
        Left = 206
        Top = 70
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DEBITO_FINANCEIRO'
      end
      object lblCredito3: TLabel
        Left = 6
        Top = 88
        Width = 100
        Height = 15
        Caption = 'Pedidos Pendentes'
      end
      object dbtCliente_VALOR_DEBITO_PED_EXIBICAO: TDBText
        Left = 110
        Top = 88
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DEBITO_PED_EXIBICAO'
      end
      object dbtRede_VALOR_DEBITO_PED_EXIBICAO: TDBText
        Left = 206
        Top = 88
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DEBITO_PED_EXIBICAO'
      end
      object lblCredito4: TLabel
        Left = 6
        Top = 106
        Width = 100
        Height = 15
        Caption = 'Saldo'
      end
      object dbSaldoC: TDBText
        Left = 110
        Top = 106
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DISPONIVEL_EXIBICAO'
      end
      object dbSaldoR: TDBText
        Left = 206
        Top = 106
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DISPONIVEL_EXIBICAO'
      end
      object Label20: TLabel
        Left = 6
        Top = 124
        Width = 100
        Height = 15
        Caption = 'Limite p/ Pedido'
      end
      object dbtCliente_VALOR_LIMITE_PEDIDO: TDBText
        Left = 110
        Top = 124
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_LIMITE_PEDIDO'
      end
      object dbtRede_VALOR_LIMITE_PEDIDO_REDE: TDBText
        Left = 206
        Top = 124
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_LIMITE_PEDIDO_REDE'
      end
      object dbtDescricaoSituacao: TDBText
        Left = 6
        Top = 144
        Width = 290
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'DESCRICAO_SITUACAO'
      end
      object pnlVencimentos: TPanel
        Left = 6
        Top = 164
        Width = 290
        Height = 35
        BevelOuter = bvNone
        object lblVencimentos: TLabel
          Left = 0
          Top = 0
          Width = 80
          Height = 15
          Caption = 'Vencimentos'
        end
        object dbtVencimentos: TDBText
          Left = 82
          Top = 0
          Width = 200
          Height = 17
          DataSource = DS_Credito_Cliente
          DataField = 'VENCIMENTOS'
        end
        object dbtObservacaoAtualizacao: TDBText
          Left = 0
          Top = 16
          Width = 280
          Height = 17
          DataSource = DS_Credito_Cliente
          DataField = 'OBSERVACAO_ATUALIZACAO'
        end
      end
      object lblMinimoParcela: TLabel
        Left = 6
        Top = 202
        Width = 100
        Height = 15
        Caption = 'Mínimo Parcela'
      end
      object dbtMinimoParcela: TDBText
        Left = 110
        Top = 202
        Width = 180
        Height = 17
        DataSource = DS_MainTable
        DataField = 'DESCR_VALOR_MIN_PARCELA'
      end
      object pnlCartao: TPanel
        Left = 6
        Top = 220
        Width = 290
        Height = 20
        BevelOuter = bvNone
        Visible = False
        object lblCartao: TLabel
          Left = 0
          Top = 0
          Width = 100
          Height = 15
          Caption = 'Situação Cartão'
        end
        object dbtCartao: TDBText
          Left = 104
          Top = 0
          Width = 180
          Height = 17
          DataSource = DS_MainTable
          DataField = 'DESCRICAO_CARTAO_SITUACAO'
        end
      end
      object B_SolicitaCredito: TButton
        Left = 6
        Top = 242
        Width = 120
        Height = 24
        Caption = 'Solicitar &Crédito'
        Visible = False
      end
      object pnlLogoAnaliseCredito: TPanel
        Left = 8
        Top = 250
        Width = 140
        Height = 34
        Visible = False
        Caption = 'An'#225'lise de Cr'#233'dito'
      end
      object dbObsAtualizacaoLimiteCredito: TDBText
        Left = 8
        Top = 254
        Width = 200
        Height = 15
        DataSource = DS_Credito_Cliente
        DataField = 'OBSERVACAO_ATUALIZACAO'
      end
      object btnAtualizaLimiteCredito: TButton
        Left = 212
        Top = 250
        Width = 90
        Height = 24
        Caption = 'Atualizar'
        Hint = 'Atualizar Situação do Cliente'
        ShowHint = True
        Visible = False
      end
      object lblSituacaoPagamento: TLabel
        Left = 8
        Top = 225
        Width = 118
        Height = 15
        Caption = 'Situação Pagamento'
      end
      object btnSituacaoPagamento: TButton
        Left = 130
        Top = 222
        Width = 24
        Height = 20
        Caption = '...'
        Hint = 'Consultar Histórico das Transações de Pagamento'
        ShowHint = True
      end
    end
    object gbConsultaSefaz: TGroupBox
      Left = 370
      Top = 296
      Width = 310
      Height = 70
      Caption = 'Situação Cliente Sefaz'
      Visible = False
      object txtSituacaoConsultaSefaz: TLabel
        Left = 8
        Top = 18
        Width = 280
        Height = 15
        Caption = ''
      end
      object btnHabilitaPedido: TButton
        Left = 8
        Top = 38
        Width = 130
        Height = 24
        Caption = '&Habilitar Pedido'
      end
    end
    object gbQtdeNegociadaMixProduto: TGroupBox
      Left = 690
      Top = 4
      Width = 330
      Height = 72
      Caption = 'Quantidade Negociada Por Pedido (Mix de Produtos)'
      Visible = False
      object lblQuantidadePrevista: TLabel
        Left = 8
        Top = 18
        Width = 110
        Height = 15
        Caption = 'Quantidade Prevista'
      end
      object edtQuantidadePrevista: TDBEdit
        Left = 8
        Top = 36
        Width = 100
        Height = 21
        DataSource = DS_MainTable
        DataField = 'QUANTIDADE_PREVISTA'
      end
      object lblRestanteMix: TLabel
        Left = 120
        Top = 18
        Width = 80
        Height = 15
        Caption = 'Restante'
      end
      object dbtRestanteMix: TDBText
        Left = 120
        Top = 38
        Width = 80
        Height = 17
        DataSource = DS_MainTable
        DataField = 'RESTANTE_MIX_PRODUTO'
      end
      object btnCalcular: TSpeedButton
        Left = 220
        Top = 34
        Width = 100
        Height = 24
        Caption = '&Calcular'
        Hint = 'Calcula Preço Mínimo para os itens do pedido'
        ShowHint = True
      end
    end
    object ckbDistribuicaoRede: TCheckBox
      Left = 690
      Top = 376
      Width = 140
      Height = 19
      Caption = 'Distribuição Rede'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object Tab_Produto: TTabSheet
      Caption = '&Produtos'
      object pnlBotoesItens: TPanel
        Align = alTop
        Height = 28
        BevelOuter = bvNone
        object B_Adiciona: TSpeedButton
          Left = 4
          Top = 2
          Width = 126
          Height = 24
          Caption = 'Inclui Itens Pedido'
          Hint = 'Inclui Itens Pedido'
          ShowHint = True
        end
        object B_Altera: TSpeedButton
          Left = 134
          Top = 2
          Width = 126
          Height = 24
          Caption = 'Altera Itens Pedido'
        end
        object B_Exclui: TSpeedButton
          Left = 264
          Top = 2
          Width = 126
          Height = 24
          Caption = 'Exclui Itens Pedido'
          Hint = 'Exclui Itens Pedido'
          ShowHint = True
        end
        object btnListaCortesProdutos: TSpeedButton
          Left = 394
          Top = 2
          Width = 150
          Height = 24
          Caption = 'Lista de Cortes de Produtos'
          Hint = 'Lista de Cortes de Produtos'
          ShowHint = True
        end
        object btnCortarProdutoPedido: TSpeedButton
          Left = 548
          Top = 2
          Width = 110
          Height = 24
          Caption = 'Cortar Produto'
          Hint = 'Cortar Produto do Pedido'
          ShowHint = True
        end
        object btnLiberarPrecoVenda: TSpeedButton
          Left = 662
          Top = 2
          Width = 150
          Height = 24
          Caption = 'Liberar Preço de Venda'
          Hint = 'Liberar Preço de Venda'
          ShowHint = True
        end
      end
      object gbAdicionaItensBO: TGroupBox
        Align = alTop
        Height = 44
        Caption = 'Boletim de Ocorrência'
        object B_AdicionaItens: TSpeedButton
          Left = 8
          Top = 16
          Width = 240
          Height = 24
          Caption = 'Inclui Produto do Boletim de Ocorrência'
          Hint = 'Inclui Produto do Boletim de Ocorrência'
          ShowHint = True
        end
        object b_Composicao: TSpeedButton
          Left = 252
          Top = 16
          Width = 200
          Height = 24
          Caption = 'Inclui Produto Composição'
          Hint = 'Inclui Produto Composição'
          ShowHint = True
        end
      end
      object pnlMensagemGrid: TPanel
        Align = alBottom
        Height = 20
        BevelOuter = bvNone
        Visible = False
        Caption = '* Preço unitário venda menor que o preço mínimo permitido'
        Font.Color = 255
      end
      object pnlTotaisItens: TPanel
        Align = alBottom
        Height = 24
        BevelOuter = bvNone
        object lbTotalItens: TLabel
          Left = 8
          Top = 4
          Width = 90
          Height = 15
          Caption = 'Total Pedido:'
        end
        object dbTotalItens: TDBText
          Left = 100
          Top = 4
          Width = 110
          Height = 15
          DataSource = DS_Item_Pedido
          DataField = 'VALOR_TOTAL_GERAL_PEDIDO'
        end
        object lbPesoTitulo: TLabel
          Left = 230
          Top = 4
          Width = 80
          Height = 15
          Caption = 'Peso Bruto:'
        end
        object lbPesoBruto: TLabel
          Left = 312
          Top = 4
          Width = 110
          Height = 15
          Caption = '0,000'
        end
        object lbPrevisaoEmbarque: TLabel
          Left = 440
          Top = 4
          Width = 130
          Height = 15
          Caption = 'Previsão de Embarque'
        end
        object dbPrevisaoEmbarque: TDBEdit
          Left = 574
          Top = 1
          Width = 100
          Height = 21
          DataSource = DS_MainTable
          DataField = 'DATA_EMBARQUE'
        end
      end
      object cxGridItens: TcxGrid
        Align = alClient
        object cxGridItensDBTV: TcxGridDBTableView
          DataController.DataSource = DS_Item_Pedido
          OptionsData.Editing = False
          object cxGridItensDBTVCODIGO_PRODUTO: TcxGridDBColumn
            Caption = 'Produto'
            DataBinding.FieldName = 'CODIGO_PRODUTO'
            Width = 70
          end
          object cxGridItensDBTVDESCRICAO: TcxGridDBColumn
            Caption = 'Descrição'
            DataBinding.FieldName = 'DESCRICAO'
            Width = 260
          end
          object cxGridItensDBTVQUANTIDADE: TcxGridDBColumn
            Caption = 'Qtde'
            DataBinding.FieldName = 'QUANTIDADE'
            Width = 70
          end
          object cxGridItensDBTVPRECO_UNITARIO: TcxGridDBColumn
            Caption = 'Preço'
            DataBinding.FieldName = 'VALOR_UNITARIO'
            Width = 80
          end
          object cxGridItensDBTVVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 90
          end
          object cxGridItensDBTVNUMERO_TABELA: TcxGridDBColumn
            Caption = 'Código'
            DataBinding.FieldName = 'NUMERO_TABELA'
            Width = 60
          end
          object cxGridItensDBTVDESCRICAO_TABELA: TcxGridDBColumn
            Caption = 'Tabela de Preço'
            DataBinding.FieldName = 'DESCRICAO_TABELA'
            Width = 140
          end
          object cxGridItensDBTVUNIDADES_VENDIDAS: TcxGridDBColumn
            Caption = 'Nº Itens'
            DataBinding.FieldName = 'QUANTIDADE_ITEM_FATOR'
            Width = 60
          end
          object cxGridItensDBTVPRECO_MINIMO: TcxGridDBColumn
            Caption = 'Preço Mínimo'
            DataBinding.FieldName = 'PRECO_MINIMO'
            Width = 90
          end
          object cxGridItensDBTVQUANTIDADE_EXPEDIDO: TcxGridDBColumn
            Caption = 'Unidade'
            DataBinding.FieldName = 'QUANTIDADE_EXPEDIDO'
            Width = 60
          end
          object cxGridItensDBTVROTULO: TcxGridDBColumn
            DataBinding.FieldName = 'ROTULO'
            Visible = False
          end
          object cxGridItensDBTVQUANTIDADE_CORTE: TcxGridDBColumn
            DataBinding.FieldName = 'QUANTIDADE_CORTE'
            Visible = False
          end
        end
        object cxGridItensLevel1: TcxGridLevel
          GridView = cxGridItensDBTV
        end
      end
    end
    object TabSheet1: TTabSheet
      Caption = '&Descontos'
      object Label14: TLabel
        Left = 8
        Top = 8
        Width = 140
        Height = 15
        Caption = 'Desconto Promocional'
      end
      object DBEdit2: TDBEdit
        Left = 150
        Top = 6
        Width = 70
        Height = 21
        DataSource = DS_MainTable
        DataField = 'DESCONTO_PROMOCIONAL'
      end
      object Label19: TLabel
        Left = 224
        Top = 8
        Width = 12
        Height = 15
        Caption = '%'
      end
      object Label15: TLabel
        Left = 8
        Top = 38
        Width = 140
        Height = 15
        Caption = 'Desconto Especial'
      end
      object DBEdit7: TDBEdit
        Left = 150
        Top = 36
        Width = 70
        Height = 21
        DataSource = DS_MainTable
        DataField = 'DESCONTO_ESPECIAL'
      end
      object Label21: TLabel
        Left = 224
        Top = 38
        Width = 12
        Height = 15
        Caption = '%'
      end
      object Label16: TLabel
        Left = 8
        Top = 68
        Width = 140
        Height = 15
        Caption = 'Desconto Financeiro'
      end
      object DBEdit8: TDBEdit
        Left = 150
        Top = 66
        Width = 70
        Height = 21
        DataSource = DS_MainTable
        DataField = 'DESCONTO_DUPLICATA'
      end
      object Label22: TLabel
        Left = 224
        Top = 68
        Width = 12
        Height = 15
        Caption = '%'
      end
      object Label34: TLabel
        Left = 8
        Top = 100
        Width = 260
        Height = 15
        Caption = '* Desconto referênte ao Suframa'
        Visible = False
      end
    end
    object Tab_LocalEntrega: TTabSheet
      Caption = '&Entrega'
      object pnlOrdem: TPanel
        BevelOuter = bvNone
        Left = 0
        Top = 4
        Width = 76
        Height = 42
        object lblOrdem: TLabel
          Left = 8
          Top = 2
          Width = 60
          Height = 15
          Caption = 'Ordem'
        end
        object dbOrdemCarregamento: TDBEdit
          Left = 8
          Top = 18
          Width = 60
          Height = 21
          DataSource = DS_MainTable
          DataField = 'ORDEM_CARREGAMENTO'
        end
      end
      object lblPedidoCliente: TLabel
        Left = 80
        Top = 6
        Width = 120
        Height = 15
        Caption = 'Pedido Cliente'
      end
      object DBEdit12: TDBEdit
        Left = 80
        Top = 22
        Width = 120
        Height = 21
        DataSource = DS_MainTable
        DataField = 'PEDIDO_CLIENTE'
      end
      object lblFilialCliente: TLabel
        Left = 210
        Top = 6
        Width = 120
        Height = 15
        Caption = 'Filial Cliente'
      end
      object dbFilialCliente: TDBEdit
        Left = 210
        Top = 22
        Width = 160
        Height = 21
        DataSource = DS_MainTable
        DataField = 'OBS_CONT'
      end
      object pnlNumeroReservado: TPanel
        BevelOuter = bvNone
        Left = 380
        Top = 4
        Width = 200
        Height = 42
        Visible = False
        object lblNumeroReservado: TLabel
          Left = 0
          Top = 2
          Width = 110
          Height = 15
          Caption = 'Número Nota  Fiscal'
        end
        object dbNumeroReservado: TDBEdit
          Left = 0
          Top = 18
          Width = 80
          Height = 21
          DataSource = DS_MainTable
          DataField = 'NUMERO_RESERVADO_NOTA'
        end
        object lblSerieReservado: TLabel
          Left = 86
          Top = 2
          Width = 40
          Height = 15
          Caption = 'Série'
        end
        object dbSerieReservado: TDBEdit
          Left = 86
          Top = 18
          Width = 40
          Height = 21
          DataSource = DS_MainTable
          DataField = 'SERIE_RESERVADO_NOTA'
        end
      end
      object PageControl2: TPageControl
        Left = 8
        Top = 50
        Width = 760
        Height = 120
        object TabLocal: TTabSheet
          Caption = 'Local'
          object check_enderecoprincipal: TCheckBox
            Left = 8
            Top = 6
            Width = 140
            Height = 19
            Caption = 'Endereço Principal'
            Checked = True
          end
          object check_outro: TCheckBox
            Left = 160
            Top = 6
            Width = 80
            Height = 19
            Caption = 'Outro'
          end
          object DBLookupComboBox2: TDBLookupComboBox
            Left = 8
            Top = 30
            Width = 300
            Height = 21
            Enabled = False
          end
          object B_Local_Entrega: TSpeedButton
            Left = 312
            Top = 30
            Width = 22
            Height = 21
            Caption = '...'
          end
          object lb_bairro_local_entrega: TLabel
            Left = 8
            Top = 58
            Width = 145
            Height = 15
            Caption = ''
          end
          object lb_cidade_local_entrega: TLabel
            Left = 158
            Top = 58
            Width = 145
            Height = 15
            Caption = ''
          end
          object lb_cep_local_entrega: TLabel
            Left = 308
            Top = 58
            Width = 145
            Height = 15
            Caption = ''
          end
          object lb_uf_local_entrega: TLabel
            Left = 458
            Top = 58
            Width = 145
            Height = 15
            Caption = ''
          end
        end
        object TabHistoricoReentrega: TTabSheet
          Caption = 'Histórico Reentrega'
          object DBGridHistoricoReentrega: TDBGrid
            Align = alClient
            DataSource = DS_HistoricoReentrega
          end
        end
      end
    end
    object TabFretes: TTabSheet
      Caption = '&Fretes'
      object lblValorFrete: TLabel
        Left = 8
        Top = 6
        Width = 100
        Height = 15
        Caption = 'Valor do Frete'
      end
      object edtValorFrete: TDBEdit
        Left = 8
        Top = 22
        Width = 100
        Height = 21
        DataSource = DS_MainTable
        DataField = 'VALOR_FRETE'
      end
      object lblModalidadeFrete: TLabel
        Left = 120
        Top = 6
        Width = 200
        Height = 15
        Caption = 'Modalidade Frete'
      end
      object dblkModalidadeFrete: TDBLookupComboBox
        Left = 120
        Top = 22
        Width = 300
        Height = 21
      end
      object chkCobrarFrete: TDBCheckBox
        Left = 430
        Top = 24
        Width = 180
        Height = 19
        Caption = 'Cobrar Frete do Cliente'
        DataSource = DS_MainTable
        DataField = 'COBRAR_FRETE_VENDA'
      end
    end
    object Tab_Exp: TTabSheet
      Caption = 'E&xportação'
      object lblPorto: TLabel
        Left = 8
        Top = 6
        Width = 100
        Height = 15
        Caption = 'Porto Origem'
      end
      object DBEdit14: TDBEdit
        Left = 8
        Top = 22
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'SEQUENCIAL_PORTO'
      end
      object b_porto: TSpeedButton
        Left = 90
        Top = 22
        Width = 22
        Height = 21
        Caption = '...'
      end
      object dbtPorto: TDBText
        Left = 116
        Top = 24
        Width = 230
        Height = 17
        DataSource = DS_MainTable
        DataField = 'DESCRICAO_PORTO'
      end
    end
    object tabRemessaContaOrdem: TTabSheet
      Caption = 'Remessa por Conta e Ordem'
      object lblClienteRemessa: TLabel
        Left = 8
        Top = 6
        Width = 140
        Height = 15
        Caption = 'Cliente Nota Remessa'
      end
      object DBEdit15: TDBEdit
        Left = 8
        Top = 22
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_CLIENTE_REMESSA'
      end
      object SpeedButton4: TSpeedButton
        Left = 90
        Top = 22
        Width = 22
        Height = 21
        Caption = '...'
      end
      object dbtClienteRemessa: TDBText
        Left = 116
        Top = 24
        Width = 300
        Height = 17
        DataSource = DS_MainTable
        DataField = 'RAZAO_CLIENTE_REMESSA'
      end
      object tabRemessaContaOrdemPanelSituacaoSEFAZ: TPanel
        BevelOuter = bvNone
        Left = 430
        Top = 4
        Width = 240
        Height = 40
        Visible = False
        object lblSituacaoSefazRemessa: TLabel
          Left = 4
          Top = 2
          Width = 120
          Height = 15
          Caption = 'Situação SEFAZ'
        end
        object lblNegativadoRemessa: TLabel
          Left = 4
          Top = 18
          Width = 220
          Height = 15
          Caption = 'NEGATIVADO - INATIVO NA SEFAZ'
        end
      end
      object lblObsRemessa: TLabel
        Left = 8
        Top = 50
        Width = 260
        Height = 15
        Caption = 'Observação Dados Adic. Nota Remessa'
      end
      object DBMemo4: TDBMemo
        Left = 8
        Top = 66
        Width = 660
        Height = 80
        DataSource = DS_Observacoes
        DataField = 'OBSERVACAO_NOTA_REMESSA'
      end
    end
    object tabDistribuicaoRede: TTabSheet
      Caption = 'Distribuição Rede'
      object pnlDistribuicaoRede: TPanel
        Align = alTop
        Height = 28
        BevelOuter = bvNone
        object btnDestinos: TSpeedButton
          Left = 4
          Top = 2
          Width = 100
          Height = 24
          Caption = 'Destinos'
          Hint = 'Adicionar Clientes Distribuição'
          ShowHint = True
        end
      end
      object cxGridDistribuicaoRede: TcxGrid
        Align = alClient
        object cxGridDistribuicaoRedeDBBTV: TcxGridDBBandedTableView
        end
        object cxGridDistribuicaoRedeLevel1: TcxGridLevel
          GridView = cxGridDistribuicaoRedeDBBTV
        end
      end
    end
    object tabComissao: TTabSheet
      Caption = 'Comissão'
      object cxGridComissao: TcxGrid
        Align = alClient
        object cxGridComissaoDBTV: TcxGridDBTableView
        end
        object cxGridComissaoLevel1: TcxGridLevel
          GridView = cxGridComissaoDBTV
        end
      end
    end
    object Tab_Observacoes: TTabSheet
      Caption = '&Observações'
      object pnlObservacoes: TPanel
        Align = alClient
        BevelOuter = bvNone
        object gbObsPedido: TGroupBox
          Left = 0
          Top = 0
          Width = 280
          Height = 200
          Caption = 'Observações do Pedido'
          object DBMemo5: TDBMemo
            Align = alClient
            DataSource = DS_Observacoes
            DataField = 'OBSERVACAO_PEDIDO'
          end
        end
        object gbObsCorpoNota: TGroupBox
          Left = 280
          Top = 0
          Width = 280
          Height = 200
          Caption = 'Observações do Corpo da Nota'
          object DBMemo2: TDBMemo
            Align = alClient
            DataSource = DS_Observacoes
            DataField = 'OBSERVACAO_CORPO_NOTA'
          end
        end
        object gbObsExpedicao: TGroupBox
          Left = 560
          Top = 0
          Width = 280
          Height = 200
          Caption = 'Observações de Expedição'
          object DBMemo1: TDBMemo
            Align = alClient
            DataSource = DS_Observacoes
            DataField = 'OBSERVACAO'
          end
        end
        object gbObsFaturamento: TGroupBox
          Left = 840
          Top = 0
          Width = 280
          Height = 200
          Caption = 'Observações Faturamento'
          object DBMemo3: TDBMemo
            Align = alClient
            DataSource = DS_Observacoes
            DataField = 'OBSERVACAO_NOTA'
          end
        end
      end
    end
  end
end

inherited F_DigitacaoPedidoDetalhe: TF_DigitacaoPedidoDetalhe
  Caption = 'Detalhe Pedido'
  Width = 1180
  Height = 720
  object pnlCabecalho: TPanel
    Align = alTop
    Height = 370
    BevelOuter = bvNone
    object Panel_AgenteCliente: TPanel
      Left = 4
      Top = 4
      Width = 352
      Height = 86
      BevelOuter = bvNone
      object lblRepresentante: TLabel
        Left = 8
        Top = 2
        Width = 110
        Height = 15
        Caption = 'Representante'
      end
      object DBEdit1: TDBEdit
        Left = 8
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_ENTIDADE_REPRESENTANTE'
      end
      object B_Agente: TSpeedButton
        Left = 90
        Top = 18
        Width = 22
        Height = 21
        Caption = '...'
      end
      object dbtRepresentante: TDBText
        Left = 116
        Top = 20
        Width = 230
        Height = 17
        DataSource = DS_MainTable
        DataField = 'NOME_FANTASIA_REPRESENTANTE'
      end
      object lblCliente: TLabel
        Left = 8
        Top = 44
        Width = 110
        Height = 15
        Caption = 'Cliente'
      end
      object DBEdit4: TDBEdit
        Left = 8
        Top = 60
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_ENTIDADE_CLIENTE'
      end
      object B_Cliente: TSpeedButton
        Left = 90
        Top = 60
        Width = 22
        Height = 21
        Caption = '...'
      end
      object dbtCliente: TDBText
        Left = 116
        Top = 62
        Width = 230
        Height = 17
        DataSource = DS_MainTable
        DataField = 'NOME_CLIENTE'
      end
    end
    object Panel_EquipeVenda: TPanel
      Left = 360
      Top = 4
      Width = 260
      Height = 42
      BevelOuter = bvNone
      Visible = False
      object lblEquipeVenda: TLabel
        Left = 0
        Top = 2
        Width = 110
        Height = 15
        Caption = 'Equipe de Venda'
      end
      object dbEquipeVenda: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_EQUIPE_VENDA'
      end
      object dbtEquipeVenda: TDBText
        Left = 86
        Top = 20
        Width = 170
        Height = 17
        DataSource = DS_MainTable
        DataField = 'DESCRICAO_EQUIPE_VENDA'
      end
    end
    object Panel_Secao: TPanel
      Left = 360
      Top = 48
      Width = 260
      Height = 42
      BevelOuter = bvNone
      Visible = False
      object lblSecao: TLabel
        Left = 0
        Top = 2
        Width = 110
        Height = 15
        Caption = 'Se'#231#227'o Comercial'
      end
      object DBEdit9: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'ID_SECAO_COMERCIAL'
      end
    end
    object lblCategoria: TLabel
      Left = 8
      Top = 94
      Width = 110
      Height = 15
      Caption = 'Categoria'
    end
    object DBEdit3: TDBEdit
      Left = 8
      Top = 110
      Width = 80
      Height = 21
      DataSource = DS_MainTable
      DataField = 'SEQUENCIAL_CATEGORIA_PEDIDO'
    end
    object B_Categoria: TSpeedButton
      Left = 90
      Top = 110
      Width = 22
      Height = 21
      Caption = '...'
    end
    object dbtCategoria: TDBText
      Left = 116
      Top = 112
      Width = 230
      Height = 17
      DataSource = DS_MainTable
      DataField = 'DESCRICAO_CATEGORIA'
    end
    object lblTabelaPreco: TLabel
      Left = 8
      Top = 136
      Width = 110
      Height = 15
      Caption = 'Tabela de Pre'#231'o'
    end
    object DBEdit5: TDBEdit
      Left = 8
      Top = 152
      Width = 80
      Height = 21
      DataSource = DS_MainTable
      DataField = 'NUMERO_TABELA'
    end
    object B_TabelaPreco: TSpeedButton
      Left = 90
      Top = 152
      Width = 22
      Height = 21
      Caption = '...'
    end
    object dbtTabelaPreco: TDBText
      Left = 116
      Top = 154
      Width = 230
      Height = 17
      DataSource = DS_MainTable
      DataField = 'DESCRICAO_TABELA_PRECO'
    end
    object lblCondicao: TLabel
      Left = 8
      Top = 178
      Width = 110
      Height = 15
      Caption = 'Condi'#231#227'o Pagamento'
    end
    object DBEdit6: TDBEdit
      Left = 8
      Top = 194
      Width = 80
      Height = 21
      DataSource = DS_MainTable
      DataField = 'CODIGO_CONDICAO_PAGAMENTO'
    end
    object B_CondicaoPagamento: TSpeedButton
      Left = 90
      Top = 194
      Width = 22
      Height = 21
      Caption = '...'
    end
    object dbtCondicao: TDBText
      Left = 116
      Top = 196
      Width = 230
      Height = 17
      DataSource = DS_MainTable
      DataField = 'DESCRICAO_CONDICAO_PAGAMENTO'
    end
    object lblEspecie: TLabel
      Left = 8
      Top = 220
      Width = 110
      Height = 15
      Caption = 'Esp'#233'cie Pagamento'
    end
    object DBEdit11: TDBEdit
      Left = 8
      Top = 236
      Width = 80
      Height = 21
      DataSource = DS_MainTable
      DataField = 'ID_ESPECIE_COBRANCA'
    end
    object B_EspeciePagamento: TSpeedButton
      Left = 90
      Top = 236
      Width = 22
      Height = 21
      Caption = '...'
    end
    object dbtEspecie: TDBText
      Left = 116
      Top = 238
      Width = 230
      Height = 17
      DataSource = DS_MainTable
      DataField = 'DESCRICAO_ESPECIE_COBRANCA'
    end
    object lblPedidoCliente: TLabel
      Left = 360
      Top = 94
      Width = 110
      Height = 15
      Caption = 'Pedido do Cliente'
    end
    object DBEdit12: TDBEdit
      Left = 360
      Top = 110
      Width = 120
      Height = 21
      DataSource = DS_MainTable
      DataField = 'PEDIDO_CLIENTE'
    end
    object CheckBox1: TCheckBox
      Left = 360
      Top = 138
      Width = 110
      Height = 19
      Caption = 'Data Entrega'
    end
    object AdrockDBDateTimeEdit1: TDBEdit
      Left = 360
      Top = 158
      Width = 100
      Height = 21
      DataSource = DS_MainTable
      DataField = 'DATA_ENTREGA'
    end
    object pnlNotaDevolucao: TPanel
      Left = 360
      Top = 184
      Width = 200
      Height = 42
      BevelOuter = bvNone
      Visible = False
      object lblNotaDevolucao: TLabel
        Left = 0
        Top = 2
        Width = 110
        Height = 15
        Caption = 'Nota Devolu'#231#227'o'
      end
      object DBNotaDevolucao: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'NOTA_DEVOLUCAO'
      end
    end
    object pnlNumeroReservado: TPanel
      Left = 360
      Top = 228
      Width = 200
      Height = 42
      BevelOuter = bvNone
      Visible = False
      object lblNumeroReservado: TLabel
        Left = 0
        Top = 2
        Width = 110
        Height = 15
        Caption = 'N'#250'mero Reservado NF'
      end
      object dbNumeroReservado: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'NUMERO_RESERVADO_NOTA'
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
    object pnlOrdem: TPanel
      Left = 570
      Top = 94
      Width = 130
      Height = 42
      BevelOuter = bvNone
      object lblOrdem: TLabel
        Left = 0
        Top = 2
        Width = 110
        Height = 15
        Caption = 'Ordem Carregamento'
      end
      object dbOrdemCarregamento: TDBEdit
        Left = 0
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'ORDEM_CARREGAMENTO'
      end
    end
    object lblSituacaoPedido: TLabel
      Left = 570
      Top = 140
      Width = 110
      Height = 15
      Caption = 'Situa'#231#227'o'
    end
    object dbtSituacaoPedido: TDBText
      Left = 570
      Top = 156
      Width = 130
      Height = 17
      DataSource = DS_MainTable
      DataField = 'SITUACAO_PED'
    end
    object gbSituacaoCliente: TGroupBox
      Left = 720
      Top = 4
      Width = 310
      Height = 290
      Caption = 'Situa'#231#227'o do Cliente '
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
        Caption = 'Limite Cr'#233'dito'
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
        Caption = 'Toler'#226'ncia Categ.'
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
        Caption = 'D'#233'bito'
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
      object dbtCliente_VALOR_DISPONIVEL_EXIBICAO: TDBText
        Left = 110
        Top = 106
        Width = 90
        Height = 17
        DataSource = DS_Credito_Cliente
        DataField = 'VALOR_DISPONIVEL_EXIBICAO'
      end
      object dbtRede_VALOR_DISPONIVEL_EXIBICAO: TDBText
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
        Caption = 'M'#237'nimo Parcela'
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
          Caption = 'Situa'#231#227'o Cart'#227'o'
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
      object btnSolicitaCredito: TButton
        Left = 6
        Top = 242
        Width = 120
        Height = 24
        Caption = 'Solicitar &Cr'#233'dito'
        Visible = False
      end
    end
    object gbSituacaoSefaz: TGroupBox
      Left = 720
      Top = 296
      Width = 310
      Height = 70
      Caption = 'Situa'#231#227'o Cliente Sefaz'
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
    object cbDistribuicaoRede: TCheckBox
      Left = 570
      Top = 184
      Width = 140
      Height = 19
      Caption = 'Distribui'#231#227'o Rede'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object Tab_Produtos: TTabSheet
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
            Caption = 'Descri'#231#227'o'
            DataBinding.FieldName = 'DESCRICAO'
            Width = 260
          end
          object cxGridItensDBTVQUANTIDADE: TcxGridDBColumn
            Caption = 'Qtde'
            DataBinding.FieldName = 'QUANTIDADE'
            Width = 70
          end
          object cxGridItensDBTVPRECO_UNITARIO: TcxGridDBColumn
            Caption = 'Pre'#231'o'
            DataBinding.FieldName = 'PRECO_UNITARIO'
            Width = 80
          end
          object cxGridItensDBTVVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 90
          end
          object cxGridItensDBTVNUMERO_TABELA: TcxGridDBColumn
            Caption = 'C'#243'digo'
            DataBinding.FieldName = 'NUMERO_TABELA'
            Width = 60
          end
          object cxGridItensDBTVDESCRICAO_TABELA: TcxGridDBColumn
            Caption = 'Tabela de Pre'#231'o'
            DataBinding.FieldName = 'DESCRICAO_TABELA'
            Width = 140
          end
        end
        object cxGridItensLevel1: TcxGridLevel
          GridView = cxGridItensDBTV
        end
      end
    end
    object Tab_Descontos: TTabSheet
      Caption = '&Descontos'
    end
    object Tab_Exp: TTabSheet
      Caption = 'E&xporta'#231#227'o'
    end
    object Tab_Remessa: TTabSheet
      Caption = 'Remessa por Conta e Ordem'
    end
    object Tab_Fretes: TTabSheet
      Caption = '&Fretes'
    end
    object Tab_DistribuicaoRede: TTabSheet
      Caption = 'Distribui'#231#227'o Rede'
    end
    object Tab_Observacoes: TTabSheet
      Caption = '&Observa'#231#245'es'
      object pnlObservacoes: TPanel
        Align = alClient
        BevelOuter = bvNone
        object gbObsPedido: TGroupBox
          Left = 0
          Top = 0
          Width = 280
          Height = 200
          Caption = 'Observa'#231#245'es do Pedido'
          object dbmObsPedido: TDBMemo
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
          Caption = 'Observa'#231#245'es do Corpo da Nota'
          object dbmObsCorpoNota: TDBMemo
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
          Caption = 'Observa'#231#245'es Expedi'#231#227'o'
          object dbmObsExpedicao: TDBMemo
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
          Caption = 'Observa'#231#245'es Faturamento'
          object dbmObsFaturamento: TDBMemo
            Align = alClient
            DataSource = DS_Observacoes
            DataField = 'OBSERVACAO_NOTA'
          end
        end
      end
    end
  end
end

inherited F_DigitacaoPedidoDetalheProduto: TF_DigitacaoPedidoDetalheProduto
  Caption = 'Detalhe Itens'
  Width = 780
  Height = 560
  Position = poScreenCenter
  object PageControl1: TPageControl
    Align = alClient
    object tabGeral: TTabSheet
      Caption = 'Geral'
      object Label1: TLabel
        Left = 8
        Top = 8
        Width = 60
        Height = 15
        Caption = 'Produto'
      end
      object Codigo_Produto: TDBEdit
        Left = 8
        Top = 24
        Width = 80
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'CODIGO_PRODUTO'
      end
      object B_Produto: TSpeedButton
        Left = 90
        Top = 23
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa Produto'
      end
      object edtNome: TDBEdit
        Left = 116
        Top = 24
        Width = 380
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'NOME'
        ReadOnly = True
        TabStop = False
      end
      object dbRgTipoUnidadeMedida: TDBRadioGroup
        Left = 8
        Top = 52
        Width = 180
        Height = 46
        Caption = 'Tipo de Medida'
        Columns = 2
        DataSource = DSQ_Item_Pedido
        DataField = 'TIPO_UNIDADE_MEDIDA'
        Items.Strings = (
          'Unidade'
          'Quilos')
      end
      object AdrockDBRadioGroup2: TDBRadioGroup
        Left = 196
        Top = 52
        Width = 180
        Height = 46
        Caption = 'Forma de Expedi'#231#227'o'
        Columns = 2
        DataSource = DSQ_Item_Pedido
        DataField = 'MODO_EMBARQUE'
        Items.Strings = (
          'Leitor'
          'Manual')
      end
      object rgTipoVenda: TDBRadioGroup
        Left = 384
        Top = 52
        Width = 200
        Height = 46
        Caption = 'Tipo Venda'
        Columns = 2
        DataSource = DSQ_Item_Pedido
        DataField = 'PRODUTO_ENCOMENDA'
        Items.Strings = (
          'Estoque'
          'Por Encomenda')
      end
      object Label2: TLabel
        Left = 8
        Top = 100
        Width = 80
        Height = 15
        Caption = 'Quantidade'
      end
      object DBEdit2: TDBEdit
        Left = 8
        Top = 116
        Width = 100
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'QUANTIDADE'
      end
      object Label3: TLabel
        Left = 116
        Top = 100
        Width = 90
        Height = 15
        Caption = 'Valor Unit'#225'rio'
      end
      object DBEdit3: TDBEdit
        Left = 116
        Top = 116
        Width = 100
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'VALOR_UNITARIO'
      end
      object Label4: TLabel
        Left = 224
        Top = 100
        Width = 70
        Height = 15
        Caption = 'Desconto %'
      end
      object DBEdit5: TDBEdit
        Left = 224
        Top = 116
        Width = 70
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'DESCONTO'
      end
      object Label5: TLabel
        Left = 302
        Top = 100
        Width = 80
        Height = 15
        Caption = 'Valor Total'
      end
      object edtValorTotal: TDBEdit
        Left = 302
        Top = 116
        Width = 110
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'VALOR_TOTAL'
        ReadOnly = True
        TabStop = False
      end
      object Label6: TLabel
        Left = 420
        Top = 100
        Width = 100
        Height = 15
        Caption = 'Total do Pedido'
      end
      object edtTotalPedido: TDBEdit
        Left = 420
        Top = 116
        Width = 110
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'VALOR_TOTAL_GERAL_PEDIDO'
        ReadOnly = True
        TabStop = False
      end
      object lbComissao: TLabel
        Left = 8
        Top = 144
        Width = 70
        Height = 15
        Caption = 'Comiss'#227'o'
      end
      object DBEdit1: TDBEdit
        Left = 8
        Top = 160
        Width = 70
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'COMISSAO'
      end
      object lbComissaoPerc: TLabel
        Left = 82
        Top = 163
        Width = 12
        Height = 15
        Caption = '%'
      end
      object lbMediaTitulo: TLabel
        Left = 116
        Top = 144
        Width = 100
        Height = 15
        Caption = 'Peso M'#233'dio :'
      end
      object lbMedia: TLabel
        Left = 116
        Top = 162
        Width = 100
        Height = 15
        Caption = '0,000'
      end
      object lb_descricao_preco: TLabel
        Left = 224
        Top = 162
        Width = 420
        Height = 15
      end
      object pnlCampanha: TPanel
        Left = 8
        Top = 188
        Width = 360
        Height = 44
        BevelOuter = bvNone
        object Label7: TLabel
          Left = 0
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Campanha FIFO'
        end
        object edtI_CamanhaFIFO: TDBEdit
          Left = 0
          Top = 16
          Width = 80
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'ID_CAMPANHA_FIFO'
        end
        object B_Campanha: TSpeedButton
          Left = 82
          Top = 15
          Width = 23
          Height = 23
          Caption = '...'
        end
      end
      object pnlTabelaPreco: TPanel
        Left = 376
        Top = 188
        Width = 300
        Height = 44
        BevelOuter = bvNone
        object Label8: TLabel
          Left = 0
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Tabela Pre'#231'o'
        end
        object cmbTabelaPreco: TDBLookupComboBox
          Left = 0
          Top = 16
          Width = 290
          Height = 21
        end
      end
      object pnlCodigosCliente: TPanel
        Left = 8
        Top = 236
        Width = 420
        Height = 44
        BevelOuter = bvNone
        object Label9: TLabel
          Left = 0
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Item Pedido Cliente'
        end
        object edtItemPedidoCliente: TDBEdit
          Left = 0
          Top = 16
          Width = 120
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'CODIGO_ITEM_PEDIDO_CLIENTE'
        end
        object Label10: TLabel
          Left = 130
          Top = 0
          Width = 140
          Height = 15
          Caption = 'C'#243'digo Produto Cliente'
        end
        object edtCodigoProdutoCliente: TDBEdit
          Left = 130
          Top = 16
          Width = 160
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'CODIGO_PRODUTO_CLIENTE'
        end
      end
      object pnlRefaturamento: TPanel
        Left = 436
        Top = 188
        Width = 200
        Height = 44
        BevelOuter = bvNone
        Visible = False
        object lbQuantidadeExpedido: TLabel
          Left = 0
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Unidade'
        end
        object edtQuantidadeExpedido: TDBEdit
          Left = 0
          Top = 16
          Width = 100
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'QUANTIDADE_EXPEDIDO'
        end
      end
      object pnlQuantidadeAuxiliar: TPanel
        Left = 436
        Top = 236
        Width = 200
        Height = 44
        BevelOuter = bvNone
        object Label11: TLabel
          Left = 0
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Quantidade Auxiliar'
        end
        object DBEdit10: TDBEdit
          Left = 0
          Top = 16
          Width = 100
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'QUANTIDADE_AUXILIAR'
        end
      end
      object pnlEstoqueComercial: TPanel
        Left = 8
        Top = 288
        Width = 300
        Height = 44
        Caption = 'Estoque Comercial'
        object lbEstoqueCaixa: TLabel
          Left = 8
          Top = 24
          Width = 120
          Height = 15
          Caption = '0,000'
        end
        object lbEstoquePeso: TLabel
          Left = 140
          Top = 24
          Width = 120
          Height = 15
          Caption = '0,000'
        end
        object btnAtualizaEstoque: TSpeedButton
          Left = 272
          Top = 2
          Width = 23
          Height = 23
          Caption = '@'
          Hint = 'Atualizar Situa'#231#227'o do Cliente'
        end
      end
      object pnlEstoqueCota: TPanel
        Left = 316
        Top = 288
        Width = 300
        Height = 44
        Caption = 'Estoque Vendas (Cota)'
        object lbCotaDisponivel: TLabel
          Left = 8
          Top = 24
          Width = 120
          Height = 15
          Caption = '0,000'
        end
        object lbCotaPeso: TLabel
          Left = 140
          Top = 24
          Width = 120
          Height = 15
          Caption = '0,000'
        end
        object SpeedButton1: TSpeedButton
          Left = 272
          Top = 2
          Width = 23
          Height = 23
          Caption = '@'
          Hint = 'Atualizar Situa'#231#227'o do Cliente'
        end
      end
    end
    object tabCriterioExpedicao: TTabSheet
      Caption = 'Crit'#233'rio Expedi'#231#227'o'
      object chkPermiteCarregarProducaoDia: TDBCheckBox
        Left = 8
        Top = 8
        Width = 220
        Height = 19
        Caption = 'Permite Carregar Produ'#231#227'o Dia'
        DataSource = DSQ_Item_Pedido
        DataField = 'PERMITE_CARREGAR_PRODUCAO_DIA'
      end
      object lbOrdemVenda: TLabel
        Left = 8
        Top = 34
        Width = 100
        Height = 15
        Caption = 'Ordem de Venda'
      end
      object DBEdit9: TDBEdit
        Left = 8
        Top = 50
        Width = 80
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'ID_ORDEM_VENDA'
      end
      object b_OrdemVenda: TSpeedButton
        Left = 90
        Top = 49
        Width = 23
        Height = 23
        Caption = '...'
      end
      object dbtDescOrdemVenda: TDBText
        Left = 118
        Top = 53
        Width = 300
        Height = 15
        DataSource = DSQ_Item_Pedido
        DataField = 'DESC_ORDEM_VENDA'
      end
      object pnlDesativarContrato: TPanel
        Left = 430
        Top = 46
        Width = 300
        Height = 26
        BevelOuter = bvNone
        object DBCheckBox2: TDBCheckBox
          Left = 0
          Top = 4
          Width = 290
          Height = 19
          Caption = 'Desativar Valida'#231#227'o da Ordem de Venda'
          DataSource = DSQ_Item_Pedido
          DataField = 'DESATIVAR_CONTRATO'
        end
      end
      object pnlDestinoAbate: TPanel
        Left = 8
        Top = 80
        Width = 500
        Height = 44
        BevelOuter = bvNone
        object lbDestinoAbate: TLabel
          Left = 0
          Top = 0
          Width = 100
          Height = 15
          Caption = 'Mercado Destino'
        end
        object dbedtDestinoAbate: TDBEdit
          Left = 0
          Top = 16
          Width = 80
          Height = 21
          DataSource = DSQ_Item_Pedido
          DataField = 'ID_DESTINO_ABATE'
        end
        object btnDestinoAbate: TSpeedButton
          Left = 82
          Top = 15
          Width = 23
          Height = 23
          Caption = '...'
        end
        object dbtDestinoAbate: TDBText
          Left = 110
          Top = 19
          Width = 300
          Height = 15
          DataSource = DSQ_Item_Pedido
          DataField = 'DESCRICAO_DESTINO_ABATE'
        end
      end
      object gbCriterioExpedicao: TGroupBox
        Left = 8
        Top = 150
        Width = 360
        Height = 300
        Caption = ' FIFO / FEFO '
        object RBDataProducao: TRadioButton
          Left = 10
          Top = 22
          Width = 150
          Height = 17
          Caption = 'Data de Produção'
          Checked = True
        end
        object RbDataValidade: TRadioButton
          Left = 170
          Top = 22
          Width = 150
          Height = 17
          Caption = 'Data de Validade'
        end
        object DBGrid1: TDBGrid
          Left = 10
          Top = 44
          Width = 340
          Height = 216
          ReadOnly = True
          DataSource = DS_CriterioExpedicao
          Columns = <
            item
              FieldName = 'DATA_INICIAL'
              Title.Caption = 'Data Inicial'
              Width = 80
            end
            item
              FieldName = 'DATA_FINAL'
              Title.Caption = 'Data Final'
              Width = 80
            end
            item
              FieldName = 'NUMERO_LOTE'
              Title.Caption = 'Lote'
              Width = 90
            end
            item
              FieldName = 'QUANTIDADE'
              Title.Caption = 'Quantidade'
              Width = 70
            end>
        end
        object b_adiciona: TSpeedButton
          Left = 10
          Top = 266
          Width = 80
          Height = 23
          Caption = 'Adiciona'
        end
        object b_altera: TSpeedButton
          Left = 94
          Top = 266
          Width = 80
          Height = 23
          Caption = 'Altera'
        end
        object B_Exclui: TSpeedButton
          Left = 178
          Top = 266
          Width = 80
          Height = 23
          Caption = 'Exclui'
        end
      end
      object gbReservas: TGroupBox
        Left = 376
        Top = 150
        Width = 390
        Height = 300
        Caption = ' Reservas '
        object lbFaltamTitulo: TLabel
          Left = 10
          Top = 22
          Width = 50
          Height = 15
          Caption = 'Faltam:'
        end
        object lbFaltam: TLabel
          Left = 64
          Top = 22
          Width = 40
          Height = 15
          Caption = '0'
        end
        object lbTotalItemTitulo: TLabel
          Left = 120
          Top = 22
          Width = 90
          Height = 15
          Caption = 'Total do Ítem:'
        end
        object lbTotalItem: TLabel
          Left = 214
          Top = 22
          Width = 40
          Height = 15
          Caption = '00'
        end
        object grdReservaCaixa: TDBGrid
          Left = 10
          Top = 44
          Width = 290
          Height = 110
          ReadOnly = True
          DataSource = DS_ReservaCaixa
          Columns = <
            item
              FieldName = 'NUMERO_CAIXA'
              Title.Caption = 'Número Caixa'
              Width = 80
            end
            item
              FieldName = 'ID_PALLET'
              Title.Caption = 'Pallet'
              Width = 60
            end
            item
              FieldName = 'CAMARA'
              Title.Caption = 'Câmara'
              Width = 70
            end
            item
              FieldName = 'ENDERECO'
              Title.Caption = 'Endereço'
              Width = 70
            end>
        end
        object btnReservaCaixa: TSpeedButton
          Left = 304
          Top = 44
          Width = 80
          Height = 23
          Caption = 'Caixas'
        end
        object btnExcluiReservaCaixa: TSpeedButton
          Left = 304
          Top = 70
          Width = 80
          Height = 23
          Caption = 'Excluir'
        end
        object grdReservaPallet: TDBGrid
          Left = 10
          Top = 162
          Width = 290
          Height = 130
          ReadOnly = True
          DataSource = DS_ReservaPallet
          Columns = <
            item
              FieldName = 'ID_PALLET'
              Title.Caption = 'Pallet'
              Width = 50
            end
            item
              FieldName = 'CAMARA'
              Title.Caption = 'Câmara'
              Width = 60
            end
            item
              FieldName = 'ENDERECO'
              Title.Caption = 'Endereço'
              Width = 60
            end
            item
              FieldName = 'QUANTIDADE'
              Title.Caption = 'Qtde.'
              Width = 50
            end
            item
              FieldName = 'QUANTIDADE_RESERVADA'
              Title.Caption = 'Reserva'
              Width = 50
            end>
        end
        object btnReservaPallet: TSpeedButton
          Left = 304
          Top = 162
          Width = 80
          Height = 23
          Caption = 'Pallets'
        end
        object btnExcluiReservaPallet: TSpeedButton
          Left = 304
          Top = 188
          Width = 80
          Height = 23
          Caption = 'Excluir'
        end
      end
    end
    object tabCriterioFaturamento: TTabSheet
      Caption = 'Crit'#233'rio Faturamento'
      object Label12: TLabel
        Left = 8
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Produto'
      end
      object DBEdit4: TDBEdit
        Left = 8
        Top = 24
        Width = 80
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'CODIGO_PRODUTO_FATURAMENTO'
      end
      object b_DescFaturamento: TSpeedButton
        Left = 8
        Top = 48
        Width = 23
        Height = 23
        Caption = '...'
      end
      object dbtNomeProdutoFaturamento: TDBText
        Left = 36
        Top = 52
        Width = 320
        Height = 15
        DataSource = DSQ_Item_Pedido
        DataField = 'NOME_PRODUTO_FATURAMENTO'
      end
      object btnUnidade: TSpeedButton
        Left = 100
        Top = 76
        Width = 23
        Height = 23
        Caption = '...'
      end
      object dbtDescUnidadeFat: TDBText
        Left = 128
        Top = 80
        Width = 200
        Height = 15
        DataSource = DSQ_Item_Pedido
        DataField = 'DESC_UNIDADE_MEDIDA_FAT'
      end
      object Label16: TLabel
        Left = 370
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Valor Total'
      end
      object dbtValorTotalFaturamento: TDBText
        Left = 370
        Top = 28
        Width = 100
        Height = 15
        DataSource = DSQ_Item_Pedido
        DataField = 'VALOR_TOTAL_FATURAMENTO'
      end
      object Label13: TLabel
        Left = 100
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Unidade'
      end
      object DBEdit6: TDBEdit
        Left = 100
        Top = 24
        Width = 60
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'UNIDADE_MEDIDA_FATURAMENTO'
      end
      object Label14: TLabel
        Left = 170
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Quantidade'
      end
      object DBEdit7: TDBEdit
        Left = 170
        Top = 24
        Width = 90
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'QUANTIDADE_FATURAMENTO'
      end
      object Label15: TLabel
        Left = 270
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Valor Unit'#225'rio'
      end
      object DBEdit8: TDBEdit
        Left = 270
        Top = 24
        Width = 90
        Height = 21
        DataSource = DSQ_Item_Pedido
        DataField = 'VALOR_UNITARIO_FATURAMENTO'
      end
    end
    object tabObservacao: TTabSheet
      Caption = 'Observa'#231#227'o'
      object memObservacao: TDBMemo
        Align = alClient
        DataSource = DSQ_Item_Pedido
        DataField = 'OBSERVACAO'
      end
    end
    object tabExportacao: TTabSheet
      Caption = 'Exporta'#231#227'o'
      object lbUnidadeExportacao: TLabel
        Left = 8
        Top = 216
        Width = 60
        Height = 15
        Caption = 'Quilos'
      end
      object lbQuantidadeExportacao: TLabel
        Left = 76
        Top = 216
        Width = 100
        Height = 15
        Caption = '0'
      end
      object gbNotaEntradaReferenciada: TGroupBox
        Left = 8
        Top = 8
        Width = 600
        Height = 200
        Caption = 'Nota Entrada Referenciada (Exportação Indireta)'
        object grdItemExportacao: TDBGrid
          Left = 10
          Top = 20
          Width = 580
          Height = 140
          ReadOnly = True
          DataSource = DS_ItemPedidoExportacao
          Columns = <
            item
              FieldName = 'NOTA_ENTRADA'
              Title.Caption = 'Nota'
              Width = 70
            end
            item
              FieldName = 'ESPECIE'
              Title.Caption = 'Espécie'
              Width = 50
            end
            item
              FieldName = 'SERIE'
              Title.Caption = 'Série'
              Width = 40
            end
            item
              FieldName = 'DATA_ENTRADA'
              Title.Caption = 'Data Entrada'
              Width = 80
            end
            item
              FieldName = 'FORNECEDOR'
              Title.Caption = 'Fornecedor'
              Width = 150
            end
            item
              FieldName = 'QUANTIDADE'
              Title.Caption = 'Quantidade'
              Width = 80
            end
            item
              FieldName = 'QUANTIDADE_EXPORTADA'
              Title.Caption = 'Qtde. Exportada'
              Width = 80
            end
            item
              FieldName = 'NUMERO_RE'
              Title.Caption = 'R.E.'
              Width = 80
            end>
        end
        object btnincluiNEEXP: TSpeedButton
          Left = 10
          Top = 166
          Width = 80
          Height = 23
          Caption = 'Inclui'
          Hint = 'Inclui Nota Referenciada'
          ShowHint = True
        end
        object btnAlteraItemExp: TSpeedButton
          Left = 94
          Top = 166
          Width = 80
          Height = 23
          Caption = 'Altera'
          Hint = 'Altera Nota Relacionada de exportação'
          ShowHint = True
        end
        object btnexcluiItemExp: TSpeedButton
          Left = 178
          Top = 166
          Width = 80
          Height = 23
          Caption = 'Exclui'
          Hint = 'Exclui Nota Relacionada de Exportação'
          ShowHint = True
        end
      end
    end
  end
end

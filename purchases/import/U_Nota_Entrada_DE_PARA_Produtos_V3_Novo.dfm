inherited F_Nota_Entrada_DE_PARA_Produtos_V3_Novo: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo
  Caption = 'Importação de XML CTe 3.00 e NFe 4.00'
  Position = poScreenCenter
  Width = 1280
  Height = 760
  object Panel_Dados: TPanel
    Align = alTop
    Height = 104
    BevelOuter = bvNone
    object lbNotaEntrada: TLabel
      Left = 8
      Top = 6
      Caption = 'Nota Entrada'
    end
    object L_Documento: TLabel
      Left = 96
      Top = 6
      Width = 120
      Font.Style = [fsBold]
    end
    object lbRemetente: TLabel
      Left = 8
      Top = 26
      Caption = 'Remetente'
    end
    object L_Remetente: TLabel
      Left = 96
      Top = 26
      Width = 360
      Font.Style = [fsBold]
    end
    object lbValor: TLabel
      Left = 8
      Top = 46
      Caption = 'Valor'
    end
    object L_Valor: TLabel
      Left = 96
      Top = 46
      Width = 120
      Font.Style = [fsBold]
    end
    object lbDataEmissao: TLabel
      Left = 480
      Top = 6
      Caption = 'Data Emissão'
    end
    object edt_DataEmi: TcxDateEdit
      Left = 480
      Top = 22
      Width = 110
      Height = 21
    end
    object lbDataEntrada: TLabel
      Left = 600
      Top = 6
      Caption = 'Data Entrada'
    end
    object edt_Data: TcxDateEdit
      Left = 600
      Top = 22
      Width = 110
      Height = 21
    end
    object lbCategoriaEntrada: TLabel
      Left = 480
      Top = 48
      Caption = 'Categoria de Entrada'
    end
    object edt_CategoriaEntrada: TcxTextEdit
      Left = 480
      Top = 64
      Width = 70
      Height = 21
    end
    object b_Pesquisa: TSpeedButton
      Left = 552
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblCategoria: TLabel
      Left = 580
      Top = 67
      Width = 300
    end
    object btnPreview: TSpeedButton
      Left = 8
      Top = 70
      Width = 80
      Height = 24
      Caption = '&DANFE'
    end
    object lbPreenchimento: TLabel
      Left = 96
      Top = 74
      Caption = '* Preencher a Data de Entrada e Categoria para os ítens serem exibidos'
      Font.Color = clRed
      Visible = False
    end
    object lbAgrupar: TLabel
      Left = 480
      Top = 88
      Caption = '*Agrupar Qtde: Não somar a quantidade ao fazer a importação'
    end
    object pnTopoDireito: TPanel
      Left = 900
      Top = 0
      Width = 370
      Height = 104
      BevelOuter = bvNone
      object gbOrdemCompra: TGroupBox
        Align = alClient
        Caption = 'Ordem Compra'
        Visible = False
        object Memo_OrdemCompra: TMemo
          Left = 8
          Top = 16
          Width = 100
          Height = 60
          Enabled = False
          Visible = False
        end
        object b_add_ordem: TSpeedButton
          Left = 4
          Top = 16
          Width = 24
          Height = 22
          Hint = 'Adiciona registro '
          Caption = '+'
          ShowHint = True
        end
        object b_exclui_ordem: TSpeedButton
          Left = 4
          Top = 40
          Width = 24
          Height = 22
          Hint = 'Exclui registro '
          Caption = '-'
          ShowHint = True
        end
        object cxGridOrdemCompra: TcxGrid
          Left = 32
          Top = 14
          Width = 330
          Height = 84
          object cxGridOrdemCompraDBTableView1: TcxGridDBTableView
            DataController.DataSource = DS_RxMemoryOrdemCompra
            OptionsView.GroupByBox = False
            OptionsData.Editing = False
            object cxGridOrdemCompraDBTableView1ANO_ORDEM_COMPRA: TcxGridDBColumn
              Caption = 'Ano'
              DataBinding.FieldName = 'ANO_ORDEM_COMPRA'
            end
            object cxGridOrdemCompraDBTableView1NUMERO_ORDEM_COMPRA: TcxGridDBColumn
              Caption = 'Número'
              DataBinding.FieldName = 'NUMERO_ORDEM_COMPRA'
            end
            object cxGridOrdemCompraDBTableView1CODIGO_EMPENHO: TcxGridDBColumn
              Caption = 'Conta Contábil'
              DataBinding.FieldName = 'CODIGO_EMPENHO'
            end
            object cxGridOrdemCompraDBTableView1PRAZO_PAGAMENTO: TcxGridDBColumn
              Caption = 'Prazo Pagamento'
              DataBinding.FieldName = 'PRAZO_PAGAMENTO'
            end
          end
          object cxGridOrdemCompraLevel1: TcxGridLevel
            GridView = cxGridOrdemCompraDBTableView1
          end
        end
      end
      object gbBoletimOcorrencia: TGroupBox
        Align = alClient
        Caption = 'Boletim Ocorrência'
        Visible = False
        object btnAdicionaBO: TSpeedButton
          Left = 4
          Top = 16
          Width = 24
          Height = 22
          Hint = 'Adiciona registro '
          Caption = '+'
          ShowHint = True
        end
        object btnExcluiBO: TSpeedButton
          Left = 4
          Top = 40
          Width = 24
          Height = 22
          Hint = 'Exclui registro '
          Caption = '-'
          ShowHint = True
        end
        object cxGridBO: TcxGrid
          Left = 32
          Top = 14
          Width = 214
          Height = 84
          object cxGridBODBTableView1: TcxGridDBTableView
            DataController.DataSource = DS_RxMemoryBO
            OptionsView.GroupByBox = False
            OptionsData.Editing = False
            object cxGridBODBTableView1ID_BOLETIM_OCORRENCIA_DEV: TcxGridDBColumn
              Caption = 'B.O.'
              DataBinding.FieldName = 'ID_BOLETIM_OCORRENCIA_DEV'
            end
            object cxGridBODBTableView1DATA: TcxGridDBColumn
              Caption = 'Data'
              DataBinding.FieldName = 'DATA'
            end
            object cxGridBODBTableView1SEQUENCIAL_PEDIDO: TcxGridDBColumn
              Caption = 'Pedido'
              DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
            end
            object cxGridBODBTableView1DESC_RECEPCAO_FISICA: TcxGridDBColumn
              Caption = 'Efetuar Devolução Física'
              DataBinding.FieldName = 'DESC_RECEPCAO_FISICA'
              Visible = False
            end
            object cxGridBODBTableView1NF: TcxGridDBColumn
              Caption = 'N.F.'
              DataBinding.FieldName = 'NF'
            end
            object cxGridBODBTableView1TIPO_DEVOLUCAO: TcxGridDBColumn
              Caption = 'Tipo Devolução'
              DataBinding.FieldName = 'TIPO_DEVOLUCAO'
            end
          end
          object cxGridBOLevel1: TcxGridLevel
            GridView = cxGridBODBTableView1
          end
        end
        object GRB_RegraFinanceira: TGroupBox
          Left = 250
          Top = 14
          Width = 116
          Height = 84
          Caption = 'Regra Financeira'
          object cxDB_RegraFinanceira: TcxRadioGroup
            Left = 4
            Top = 16
            Width = 106
            Height = 60
          end
        end
      end
      object gbOrdemCompraAnimais: TGroupBox
        Align = alClient
        Caption = 'Ordem Compra Animais'
        Visible = False
        object btnAdicionaOcAnimais: TSpeedButton
          Left = 4
          Top = 16
          Width = 24
          Height = 22
          Hint = 'Adiciona registro '
          Caption = '+'
          ShowHint = True
        end
        object btnExcluiOcAnimais: TSpeedButton
          Left = 4
          Top = 40
          Width = 24
          Height = 22
          Hint = 'Exclui registro '
          Caption = '-'
          ShowHint = True
        end
        object cxGridOcAnimais: TcxGrid
          Left = 32
          Top = 14
          Width = 330
          Height = 84
          object cxGridOcAnimaisDBTableView1: TcxGridDBTableView
            DataController.DataSource = DS_RxMemoryOcAnimais
            OptionsView.GroupByBox = False
            OptionsData.Editing = False
            object cxGridOcAnimaisDBTableView1ID_ORDEM_COMPRA_GADO: TcxGridDBColumn
              Caption = 'Número'
              DataBinding.FieldName = 'ID_ORDEM_COMPRA_GADO'
            end
            object cxGridOcAnimaisDBTableView1PECUARISTA: TcxGridDBColumn
              Caption = 'Pecuarista'
              DataBinding.FieldName = 'PECUARISTA'
            end
            object cxGridOcAnimaisDBTableView1PROPRIEDADE: TcxGridDBColumn
              Caption = 'Propriedade'
              DataBinding.FieldName = 'PROPRIEDADE'
            end
            object cxGridOcAnimaisDBTableView1VALOR_TOTAL: TcxGridDBColumn
              Caption = 'Valor Total'
              DataBinding.FieldName = 'VALOR_TOTAL'
            end
          end
          object cxGridOcAnimaisLevel1: TcxGridLevel
            GridView = cxGridOcAnimaisDBTableView1
          end
        end
      end
      object gbContratoDespesas: TGroupBox
        Align = alClient
        Caption = 'Contrato Despesas'
        Visible = False
        object lbContrato: TLabel
          Left = 8
          Top = 23
          Caption = 'Contrato'
        end
        object edtContrato: TEdit
          Left = 62
          Top = 20
          Width = 70
          Height = 21
        end
        object btnContrato: TSpeedButton
          Left = 134
          Top = 20
          Width = 22
          Height = 21
          Caption = '...'
        end
        object txtContrato: TLabel
          Left = 162
          Top = 23
          Width = 200
        end
        object lbParcela: TLabel
          Left = 8
          Top = 51
          Caption = 'Parcela'
        end
        object edtParcela: TEdit
          Left = 62
          Top = 48
          Width = 70
          Height = 21
          Enabled = False
        end
        object btnParcela: TSpeedButton
          Left = 134
          Top = 48
          Width = 22
          Height = 21
          Caption = '...'
        end
        object lbValorParcela: TLabel
          Left = 162
          Top = 51
          Caption = 'Valor'
        end
        object txtValor: TLabel
          Left = 192
          Top = 51
          Width = 70
        end
        object lbVencimento: TLabel
          Left = 8
          Top = 79
          Caption = 'Vencimento'
        end
        object edtDataVencimento: TcxDateEdit
          Left = 62
          Top = 76
          Width = 110
          Height = 21
        end
      end
    end
  end
  object pnlItens: TPanel
    Align = alTop
    Height = 292
    BevelOuter = bvNone
    object cxGrid1: TcxGrid
      Align = alClient
      object cxGrid1DBBandedTableView1: TcxGridDBBandedTableView
        DataController.DataSource = DS_RxMemoryData
        OptionsView.GroupByBox = False
      end
      object cxGrid1Level1: TcxGridLevel
        GridView = cxGrid1DBBandedTableView1
      end
    end
    object btnVisualizaRegrasImpostos: TSpeedButton
      Align = alRight
      Width = 28
      Hint = 'Visualizar Regras de Impostos'
      Caption = 'R'
      Visible = False
    end
  end
  object pnlInferior: TPanel
    Align = alClient
    BevelOuter = bvNone
    object gbTitulos: TGroupBox
      Align = alLeft
      Width = 420
      Caption = 'Títulos a Pagar'
      object cxGrid2: TcxGrid
        Align = alClient
        PopupMenu = PopupMenuTitulos
        object cxGrid2DBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_RxMTitulos
          OptionsView.Footer = True
          OptionsView.GroupByBox = False
          object cxGrid2DBTableView1Fornecedor: TcxGridDBColumn
            Caption = 'Fornecedor'
            DataBinding.FieldName = 'Fornecedor'
            Width = 70
          end
          object cxGrid2DBTableView1RazaoSocial: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'RazaoSocial'
            Width = 140
          end
          object cxGrid2DBTableView1DataVencimento: TcxGridDBColumn
            Caption = 'Data Vencimento'
            DataBinding.FieldName = 'DataVencimento'
            Width = 90
          end
          object cxGrid2DBTableView1Valor: TcxGridDBColumn
            Caption = 'Valor'
            DataBinding.FieldName = 'Valor'
            Width = 80
          end
          object cxGrid2DBTableView1AdiantamentoDescricao: TcxGridDBColumn
            Caption = 'Observação'
            DataBinding.FieldName = 'AdiantamentoDescricao'
            Width = 80
          end
        end
        object cxGrid2Level1: TcxGridLevel
          GridView = cxGrid2DBTableView1
        end
      end
      object pTituloPagar: TPanel
        Align = alBottom
        Height = 28
        Visible = False
        object sbInserirTitulo: TSpeedButton
          Left = 4
          Top = 3
          Width = 24
          Height = 22
          Hint = 'Inclui Titulo'
          Caption = '+'
          ShowHint = True
        end
        object sbExcluirTitulo: TSpeedButton
          Left = 30
          Top = 3
          Width = 24
          Height = 22
          Hint = 'Exclui Titulo'
          Caption = '-'
          ShowHint = True
        end
      end
    end
    object GBDistribuicao: TGroupBox
      Align = alLeft
      Width = 420
      Caption = 'Distribuição Financeira'
      Visible = False
      object pnlBotoesDistribuicao: TPanel
        Align = alBottom
        Height = 28
        BevelOuter = bvNone
        object BIncluirDistribuicao: TSpeedButton
          Left = 4
          Top = 3
          Width = 24
          Height = 22
          Hint = 'Inclui Distribuição Financeira'
          Caption = '+'
          ShowHint = True
        end
        object BExcluirDistribuicao: TSpeedButton
          Left = 30
          Top = 3
          Width = 24
          Height = 22
          Hint = 'Exclui Distribuição Financeira'
          Caption = '-'
          ShowHint = True
        end
      end
      object cxGrid5: TcxGrid
        Align = alClient
        PopupMenu = PopupMenuDistribuicao
        object cxGridDBDistribuicaoFinanceira: TcxGridDBTableView
          DataController.DataSource = DS_RxMDistribuicaoCusto
          OptionsView.GroupByBox = False
          object cxGridDBDistribuicaoFinanceiraConta: TcxGridDBColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CodigoContaContabil'
          end
          object cxGridDBDistribuicaoFinanceiraContaContabil: TcxGridDBColumn
            Caption = 'Conta Contábil'
            DataBinding.FieldName = 'ContaContabil'
          end
          object cxGridDBDistribuicaoFinanceiraObjeto: TcxGridDBColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CodigoObjetoCusto'
          end
          object cxGridDBDistribuicaoFinanceiraObjetoCusto: TcxGridDBColumn
            Caption = 'Objeto Custo'
            DataBinding.FieldName = 'ObjetoCusto'
          end
          object cxGridDBDistribuicaoFinanceiraValor: TcxGridDBColumn
            Caption = 'Valor'
            DataBinding.FieldName = 'Valor'
          end
        end
        object cxGrid5Level1: TcxGridLevel
          GridView = cxGridDBDistribuicaoFinanceira
        end
      end
    end
    object grpDocReferenciados: TGroupBox
      Align = alClient
      Caption = 'Documentos Referenciados'
      Visible = False
      object cxGrid3: TcxGrid
        Align = alClient
        object cxGridDBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_RxMemoryDocRelacionados
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          object cxGridDBTableView1Mod: TcxGridDBColumn
            Caption = 'Modelo'
            DataBinding.FieldName = 'Mod'
            Width = 70
          end
          object cxGridDBTableView1Nota: TcxGridDBColumn
            Caption = 'Nota'
            DataBinding.FieldName = 'Nota'
            Width = 70
          end
          object cxGridDBTableView1DataEmissao: TcxGridDBColumn
            Caption = 'Data Emissão'
            DataBinding.FieldName = 'DataEmissao'
            Width = 70
          end
          object cxGridDBTableView1especie: TcxGridDBColumn
            Caption = 'Espécie'
            DataBinding.FieldName = 'especie'
            Width = 70
          end
          object cxGridDBTableView1serie: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'serie'
            Width = 70
          end
          object cxGridDBTableView1chaveacesso: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'chaveacesso'
            Width = 280
          end
          object cxGridDBTableView1tipo_doc: TcxGridDBColumn
            Caption = 'Tipo Doc.'
            DataBinding.FieldName = 'tipo_doc'
            Width = 70
          end
          object cxGridDBTableView1NotaNaoEncontrada: TcxGridDBColumn
            Caption = 'NotaNaoEncontrada'
            DataBinding.FieldName = 'NotaNaoEncontrada'
            Width = 70
            Visible = False
          end
        end
        object cxGrid3Level1: TcxGridLevel
          GridView = cxGridDBTableView1
        end
      end
      object pnlDocRefNaoEncontrado: TPanel
        Align = alBottom
        Height = 22
        Visible = False
        object lbDocRefNaoEncontrado: TLabel
          Left = 6
          Top = 4
          Caption = 'Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada'
          Font.Color = clRed
        end
      end
      object pnlDocRefNaoEncontradoSaida: TPanel
        Align = alBottom
        Height = 22
        Visible = False
        object lbDocRefNaoEncontradoSaida: TLabel
          Left = 6
          Top = 4
          Caption = 'Documento referenciado como Nota de Saída não autorizado.'
          Font.Color = clBlue
        end
      end
    end
  end
  object pnlGerandoNota: TPanel
    Left = 400
    Top = 264
    Width = 300
    Height = 60
    Caption = 'Aguarde, criando nota!'
    Visible = False
  end
  object PopupMenuTitulos: TPopupMenu
    object AdicionaTitulo1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object ExcluiTitulo1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenuDistribuicao: TPopupMenu
    object AdicionaDistribuicao1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object ExcluiDistribuicao1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end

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
          Visible = False
        end
      end
      object gbBoletimOcorrencia: TGroupBox
        Align = alClient
        Caption = 'Boletim Ocorrência'
        Visible = False
        object GRB_RegraFinanceira: TGroupBox
          Left = 8
          Top = 16
          Width = 200
          Height = 60
          Caption = 'Regra Financeira'
          object cxDB_RegraFinanceira: TcxRadioGroup
            Left = 4
            Top = 16
            Width = 190
            Height = 36
          end
        end
      end
      object gbOrdemCompraAnimais: TGroupBox
        Align = alClient
        Caption = 'Ordem Compra Animais'
        Visible = False
      end
      object gbContratoDespesas: TGroupBox
        Align = alClient
        Caption = 'Contrato Despesas'
        Visible = False
        object edtContrato: TEdit
          Left = 8
          Top = 20
          Width = 80
          Height = 21
        end
        object txtContrato: TLabel
          Left = 96
          Top = 23
          Width = 200
        end
        object edtParcela: TEdit
          Left = 8
          Top = 48
          Width = 80
          Height = 21
        end
        object txtValor: TLabel
          Left = 96
          Top = 51
          Width = 100
        end
        object edtDataVencimento: TcxDateEdit
          Left = 200
          Top = 48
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
        object cxGrid2DBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_RxMTitulos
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
      object cxGrid5: TcxGrid
        Align = alClient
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
end

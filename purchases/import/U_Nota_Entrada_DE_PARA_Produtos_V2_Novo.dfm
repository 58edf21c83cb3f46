inherited F_Nota_Entrada_DE_PARA_Produtos_V2_Novo: TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo
  Caption = 'Importação de XML CTe 2.00 e NFe 3.10'
  Position = poScreenCenter
  WindowState = wsMaximized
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
    object Label2: TLabel
      Left = 900
      Top = 6
      Caption = 'Ordem Compra'
    end
    object Memo_OrdemCompra: TMemo
      Left = 900
      Top = 22
      Width = 140
      Height = 72
      ReadOnly = True
    end
    object B_OrdemCompra: TSpeedButton
      Left = 1044
      Top = 22
      Width = 22
      Height = 21
      Caption = '...'
    end
    object B_LimpaOC: TSpeedButton
      Left = 1044
      Top = 46
      Width = 22
      Height = 21
      Hint = 'Limpar'
      Caption = 'X'
      ShowHint = True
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
  end
  object pnlItens: TPanel
    Align = alTop
    Height = 262
    BevelOuter = bvNone
    object cxGrid1: TcxGrid
      Align = alClient
      Height = 262
      object cxGrid1DBBandedTableView1: TcxGridDBBandedTableView
        DataController.DataSource = DS_RxMemoryData
        OptionsView.GroupByBox = False
        OptionsView.Footer = True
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
      ShowHint = True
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
          OptionsView.GroupByBox = False
          OptionsView.Footer = True
          object cxGrid2DBTableView1Fornecedor: TcxGridDBColumn
            Caption = 'Fornecedor'
            DataBinding.FieldName = 'Fornecedor'
            Width = 70
          end
          object cxGrid2DBTableView1RazaoSocial: TcxGridDBColumn
            Caption = 'Razão Social'
            DataBinding.FieldName = 'RazaoSocial'
            Options.Editing = False
            Width = 160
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
          object cxGrid2DBTableView1Aprovado: TcxGridDBColumn
            Caption = 'Aprovado'
            DataBinding.FieldName = 'Aprovado'
            Visible = False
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
      Width = 440
      Caption = 'Distribuição Financeira'
      Visible = False
      object cxGrid5: TcxGrid
        Align = alClient
        PopupMenu = PopupMenuDistribuicao
        object cxGridDBDistribuicaoFinanceira: TcxGridDBTableView
          DataController.DataSource = DS_RxMDistribuicaoCusto
          OptionsView.GroupByBox = False
          OptionsView.Footer = True
          object cxGridDBDistribuicaoFinanceiraCodigoContaContabil: TcxGridDBColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CodigoContaContabil'
          end
          object cxGridDBDistribuicaoFinanceiraContaContabil: TcxGridDBColumn
            Caption = 'Conta Contábil'
            DataBinding.FieldName = 'ContaContabil'
            Options.Editing = False
          end
          object cxGridDBDistribuicaoFinanceiraCodigoObjetoCusto: TcxGridDBColumn
            Caption = 'Código'
            DataBinding.FieldName = 'CodigoObjetoCusto'
          end
          object cxGridDBDistribuicaoFinanceiraObjetoCusto: TcxGridDBColumn
            Caption = 'Objeto Custo'
            DataBinding.FieldName = 'ObjetoCusto'
            Options.Editing = False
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
      object pDistribuicao: TPanel
        Align = alBottom
        Height = 28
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
    end
    object grpDocReferenciados: TGroupBox
      Align = alClient
      Caption = 'Documentos Referenciados'
      object cxGrid3: TcxGrid
        Align = alClient
        object cxGrid3DBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_RxMemoryDocRelacionados
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          object cxGrid3DBTableView1Mod: TcxGridDBColumn
            Caption = 'Modelo'
            DataBinding.FieldName = 'Mod'
            Width = 60
          end
          object cxGrid3DBTableView1Nota: TcxGridDBColumn
            Caption = 'Nota'
            DataBinding.FieldName = 'Nota'
            Width = 70
          end
          object cxGrid3DBTableView1DataEmissao: TcxGridDBColumn
            Caption = 'Data Emissão'
            DataBinding.FieldName = 'DataEmissao'
            Width = 80
          end
          object cxGrid3DBTableView1especie: TcxGridDBColumn
            Caption = 'Espécie'
            DataBinding.FieldName = 'especie'
            Width = 60
          end
          object cxGrid3DBTableView1serie: TcxGridDBColumn
            Caption = 'Série'
            DataBinding.FieldName = 'serie'
            Width = 50
          end
          object cxGrid3DBTableView1chaveacesso: TcxGridDBColumn
            Caption = 'Chave Acesso'
            DataBinding.FieldName = 'chaveacesso'
            Width = 280
          end
        end
        object cxGrid3Level1: TcxGridLevel
          GridView = cxGrid3DBTableView1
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
    object ModificaTitulo1: TMenuItem
      Caption = '&Modifica'
      Visible = False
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
    object ModificaDistribuicao1: TMenuItem
      Caption = '&Modifica'
      Visible = False
    end
    object ExcluiDistribuicao1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end

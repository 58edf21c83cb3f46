inherited F_Nota_Entrada_DE_PARA_Produtos: TF_Nota_Entrada_DE_PARA_Produtos
  Caption = 'Importação de XML'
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
  end
  object pgcItens: TPageControl
    Align = alTop
    Height = 347
    object tabItensNota: TTabSheet
      Caption = 'Itens Nota'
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
    end
    object tabItensCompra: TTabSheet
      Caption = 'Itens Compra'
      object grdItensCompra: TcxGrid
        Align = alClient
        object grdItensCompraDBTableView1: TcxGridDBTableView
          DataController.DataSource = dsItensCompra
          OptionsView.GroupByBox = False
          OptionsData.Editing = False
          object grdItensCompraDBTableView1ORDEM_COMPRA: TcxGridDBColumn
            Caption = 'Ordem Compra'
            DataBinding.FieldName = 'ORDEM_COMPRA'
            Width = 90
          end
          object grdItensCompraDBTableView1CODIGO_MATERIAL: TcxGridDBColumn
            Caption = 'Código Material'
            DataBinding.FieldName = 'CODIGO_MATERIAL'
            Width = 90
          end
          object grdItensCompraDBTableView1DESCRICAO_MATERIAL: TcxGridDBColumn
            Caption = 'Descrição'
            DataBinding.FieldName = 'DESCRICAO_MATERIAL'
            Width = 300
          end
          object grdItensCompraDBTableView1QUANTIDADE: TcxGridDBColumn
            Caption = 'Qtde Compra'
            DataBinding.FieldName = 'QUANTIDADE'
            Width = 90
          end
          object grdItensCompraDBTableView1CODIGO_UNIDADE_MEDIDA: TcxGridDBColumn
            Caption = 'Unidade'
            DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Width = 60
          end
          object grdItensCompraDBTableView1VALOR_UNITARIO: TcxGridDBColumn
            Caption = 'Valor Unitário'
            DataBinding.FieldName = 'VALOR_UNITARIO'
            Width = 90
          end
          object grdItensCompraDBTableView1VALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            DataBinding.FieldName = 'VALOR_TOTAL'
            Width = 90
          end
        end
        object grdItensCompraLevel1: TcxGridLevel
          GridView = grdItensCompraDBTableView1
        end
      end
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
end

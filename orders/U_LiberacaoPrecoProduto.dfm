inherited F_LiberacaoPrecoProduto: TF_LiberacaoPrecoProduto
  Caption = 'Planilha de Liberação'
  Width = 980
  Height = 560
  Position = poScreenCenter
  object pnlCabecalho: TPanel
    Align = alTop
    Height = 150
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object dblEmpresa: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 320
      Height = 21
    end
    object Label2: TLabel
      Left = 8
      Top = 46
      Width = 60
      Height = 15
      Caption = 'Cliente'
    end
    object NumEdit2: TNumEdit
      Left = 8
      Top = 62
      Width = 80
      Height = 21
    end
    object B_Cliente: TSpeedButton
      Left = 90
      Top = 62
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblCliente: TLabel
      Left = 118
      Top = 65
      Width = 300
      Height = 15
    end
    object Label3: TLabel
      Left = 440
      Top = 46
      Width = 90
      Height = 15
      Caption = 'Representante'
    end
    object NumEdit1: TNumEdit
      Left = 440
      Top = 62
      Width = 80
      Height = 21
    end
    object B_Representante: TSpeedButton
      Left = 522
      Top = 62
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblRepresentante: TLabel
      Left = 550
      Top = 65
      Width = 300
      Height = 15
    end
    object Label4: TLabel
      Left = 8
      Top = 88
      Width = 100
      Height = 15
      Caption = 'Tabela de Preço'
    end
    object NumEdit3: TEdit
      Left = 8
      Top = 104
      Width = 80
      Height = 21
    end
    object B_Tabela: TSpeedButton
      Left = 90
      Top = 104
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblTabela: TLabel
      Left = 118
      Top = 107
      Width = 300
      Height = 15
    end
    object Label5: TLabel
      Left = 440
      Top = 88
      Width = 80
      Height = 15
      Caption = 'Condição'
    end
    object NumEdit4: TEdit
      Left = 440
      Top = 104
      Width = 80
      Height = 21
    end
    object B_Condicao: TSpeedButton
      Left = 522
      Top = 104
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblCondicao: TLabel
      Left = 550
      Top = 107
      Width = 300
      Height = 15
    end
    object CheckBox1: TCheckBox
      Left = 340
      Top = 20
      Width = 80
      Height = 19
      Caption = 'Rede'
    end
    object Label6: TLabel
      Left = 440
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Data'
    end
    object edtDataInicial: TDateEdit
      Left = 440
      Top = 20
      Width = 110
      Height = 21
    end
    object edtDataFinal: TDateEdit
      Left = 556
      Top = 20
      Width = 110
      Height = 21
    end
    object b_execute: TSpeedButton
      Left = 680
      Top = 18
      Width = 80
      Height = 26
      Caption = 'Execute'
      Flat = True
    end
  end
  object pnlBotoes: TPanel
    Align = alRight
    Width = 130
    BevelOuter = bvNone
    object B_Adiciona: TSpeedButton
      Left = 4
      Top = 8
      Width = 120
      Height = 26
      Caption = 'Incluir'
    end
    object B_Exclui: TSpeedButton
      Left = 4
      Top = 40
      Width = 120
      Height = 26
      Caption = 'Excluir'
      Enabled = False
    end
    object b_produtos: TSpeedButton
      Left = 4
      Top = 72
      Width = 120
      Height = 26
      Caption = 'Produtos Padrão'
    end
  end
  object pnlDica: TPanel
    Align = alBottom
    Height = 22
    BevelOuter = bvNone
  end
  object cxGridProduto: TcxGrid
    Align = alClient
    object DTVProduto: TcxGridDBTableView
      DataController.DataSource = DS_Produtos
      OptionsView.GroupByBox = False
      object DTVProdutoCODIGO_PRODUTO: TcxGridDBColumn
        Caption = 'Código'
        DataBinding.FieldName = 'CODIGO_PRODUTO'
        PropertiesClassName = 'TcxButtonEditProperties'
        Width = 70
      end
      object DTVProdutoDESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        DataBinding.FieldName = 'DESCRICAO'
        Options.Editing = False
        Width = 240
      end
      object DTVProdutoPESO_MINIMO: TcxGridDBColumn
        Caption = 'Peso Mínimo'
        DataBinding.FieldName = 'PESO_MINIMO_LIBERACAO'
        Width = 90
      end
      object DTVProdutoPRECO_ANTERIOR: TcxGridDBColumn
        Caption = 'Preço Tabela'
        DataBinding.FieldName = 'PRECO_ANTERIOR'
        Options.Editing = False
        Width = 90
      end
      object DTVProdutoPRECO_LIBERADO: TcxGridDBColumn
        Caption = 'Preço Liberado'
        DataBinding.FieldName = 'PRECO_LIBERADO'
        Width = 90
      end
      object DTVProdutoVENDA_LIBERADA: TcxGridDBColumn
        Caption = 'Forçar Venda Liberada'
        DataBinding.FieldName = 'VENDA_LIBERADA'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Width = 130
      end
      object DTVProdutoALTERA_COMISSAO: TcxGridDBColumn
        DataBinding.FieldName = 'ALTERA_COMISSAO'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Width = 30
      end
      object DTVProdutoCOMISSAO: TcxGridDBColumn
        Caption = 'Comissão'
        DataBinding.FieldName = 'COMISSAO'
        Width = 80
      end
    end
  end
end

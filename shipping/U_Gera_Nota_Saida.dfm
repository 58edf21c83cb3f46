inherited F_Gera_Nota_Saida: TF_Gera_Nota_Saida
  Caption = 'Gera Nota Fiscal'
  Left = 0
  Top = 0
  Width = 820
  Height = 600
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    object b_nova_nota: TSpeedButton
      Left = 60
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Nova Nota'
      Hint = 'Nova Nota'
      ShowHint = True
      Flat = True
    end
    object b_detalhes: TSpeedButton
      Left = 140
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Detalhes'
      Hint = 'Detalhes da Nota'
      ShowHint = True
      Flat = True
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 50
    Height = 15
    Caption = 'Cliente'
  end
  object Edit2: TEdit
    Left = 80
    Top = 40
    Width = 80
    Height = 21
  end
  object b_cliente: TButton
    Left = 162
    Top = 40
    Width = 24
    Height = 21
    Caption = '...'
  end
  object lblCliente: TLabel
    Left = 192
    Top = 44
    Width = 260
    Height = 15
  end
  object Label2: TLabel
    Left = 8
    Top = 72
    Width = 60
    Height = 15
    Caption = 'Categoria'
  end
  object Edit3: TEdit
    Left = 80
    Top = 68
    Width = 80
    Height = 21
  end
  object b_categoria: TButton
    Left = 162
    Top = 68
    Width = 24
    Height = 21
    Caption = '...'
  end
  object lblCategoria: TLabel
    Left = 192
    Top = 72
    Width = 260
    Height = 15
  end
  object Label3: TLabel
    Left = 470
    Top = 44
    Width = 50
    Height = 15
    Caption = 'Emissão'
  end
  object DataEmissao: TDateEdit
    Left = 530
    Top = 40
    Width = 100
    Height = 21
  end
  object Label4: TLabel
    Left = 470
    Top = 72
    Width = 50
    Height = 15
    Caption = 'Saída'
  end
  object DataSaida: TDateEdit
    Left = 530
    Top = 68
    Width = 100
    Height = 21
  end
  object cbPauta: TCheckBox
    Left = 650
    Top = 40
    Width = 110
    Height = 21
    Caption = 'Utiliza Pauta'
    Checked = True
  end
  object Label5: TLabel
    Left = 650
    Top = 72
    Width = 50
    Height = 15
    Caption = 'Número'
  end
  object lblNumero: TLabel
    Left = 710
    Top = 72
    Width = 90
    Height = 15
    Font.Style = [fsBold]
  end
  object DBGridProduto: TDBGrid
    Left = 8
    Top = 100
    Width = 700
    Height = 170
    DataSource = DS_Produto
    ReadOnly = True
    Columns = <
      item
        FieldName = 'CODIGO_PRODUTO'
        Title.Caption = 'Produto'
        Width = 70
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descrição'
        Width = 300
      end
      item
        FieldName = 'CODIGO_UNIDADE_MEDIDA'
        Title.Caption = 'Unidade'
        Width = 60
      end
      item
        FieldName = 'QUANTIDADE'
        Title.Caption = 'Quantidade'
        Width = 80
      end
      item
        FieldName = 'PESO'
        Title.Caption = 'Peso'
        Width = 90
      end>
  end
  object b_adiciona: TButton
    Left = 716
    Top = 100
    Width = 90
    Height = 25
    Caption = '&Adiciona'
  end
  object b_remove: TButton
    Left = 716
    Top = 130
    Width = 90
    Height = 25
    Caption = '&Remove'
  end
  object b_gerar: TButton
    Left = 716
    Top = 240
    Width = 90
    Height = 30
    Caption = '&Gerar Nota'
    Hint = 'Gerar Nota [F9]'
    ShowHint = True
  end
  object DBGridItem: TDBGrid
    Left = 8
    Top = 280
    Width = 798
    Height = 220
    DataSource = DS_Item_Saida
    ReadOnly = True
    Columns = <
      item
        FieldName = 'CODIGO_PRODUTO'
        Title.Caption = 'Produto'
        Width = 70
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descrição'
        Width = 240
      end
      item
        FieldName = 'UNIDADE'
        Title.Caption = 'Unidade'
        Width = 60
      end
      item
        FieldName = 'QUANTIDADE'
        Title.Caption = 'Quantidade'
        Width = 70
      end
      item
        FieldName = 'PESO'
        Title.Caption = 'Peso'
        Width = 80
      end
      item
        FieldName = 'VALOR_UNITARIO'
        Title.Caption = 'Valor Unitário'
        Width = 90
      end
      item
        FieldName = 'DESCONTO'
        Title.Caption = 'Desc (%)'
        Width = 60
      end
      item
        FieldName = 'VALOR_TOTAL'
        Title.Caption = 'Valor Total'
        Width = 90
      end>
  end
  object Label6: TLabel
    Left = 8
    Top = 510
    Width = 80
    Height = 15
    Caption = 'Total Peças'
  end
  object txtTotalPecas: TDBText
    Left = 90
    Top = 510
    Width = 80
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'TOTAL_PECAS'
  end
  object Label7: TLabel
    Left = 190
    Top = 510
    Width = 80
    Height = 15
    Caption = 'Total Quilos'
  end
  object txtTotalQuilos: TDBText
    Left = 272
    Top = 510
    Width = 90
    Height = 15
    DataSource = DS_Item_Saida
    DataField = 'TOTAL_PESO'
  end
  object Label8: TLabel
    Left = 480
    Top = 510
    Width = 150
    Height = 15
    Caption = 'Peso Total Distribuído'
    Font.Color = clRed
  end
  object txtPesoDistribuido: TDBText
    Left = 640
    Top = 510
    Width = 100
    Height = 15
    DataSource = DS_Peso_Distribuido
    DataField = 'PESO'
    Font.Color = clRed
  end
  inherited PopupMenu3: TPopupMenu
    object GerarNota1: TMenuItem
      Caption = '&Gerar Nota'
      ShortCut = 120
      Visible = False
    end
  end
end

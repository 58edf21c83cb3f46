inherited F_Faturamento_Nota_Saida: TF_Faturamento_Nota_Saida
  Caption = 'Detalhes Nota Fiscal'
  Width = 640
  Height = 660
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 640
    Height = 176
    Align = alTop
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Número'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 22
      Width = 80
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'NOTA_SAIDA'
    end
    object Label2: TLabel
      Left = 96
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Espécie'
    end
    object DBEdit2: TDBEdit
      Left = 96
      Top = 22
      Width = 50
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'ESPECIE'
    end
    object Label3: TLabel
      Left = 152
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Série'
    end
    object DBEdit3: TDBEdit
      Left = 152
      Top = 22
      Width = 40
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'SERIE'
    end
    object Label4: TLabel
      Left = 200
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Pedido'
    end
    object DBEdit4: TDBEdit
      Left = 200
      Top = 22
      Width = 80
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'NUMERO_PEDIDO'
    end
    object b_pedido: TSpeedButton
      Left = 282
      Top = 21
      Width = 23
      Height = 22
      Caption = '...'
    end
    object Label5: TLabel
      Left = 312
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Emissão'
    end
    object AdrockDBDateTimeEdit1: TDBDateEdit
      Left = 312
      Top = 22
      Width = 96
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'DATA_EMISSAO'
    end
    object Label6: TLabel
      Left = 416
      Top = 6
      Width = 80
      Height = 15
      Caption = 'Saída'
    end
    object AdrockDBDateTimeEdit2: TDBDateEdit
      Left = 416
      Top = 22
      Width = 96
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'DATA_SAIDA'
    end
    object Label7: TLabel
      Left = 8
      Top = 48
      Width = 80
      Height = 15
      Caption = 'Cliente'
    end
    object DBEdit5: TDBEdit
      Left = 8
      Top = 64
      Width = 80
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'CODIGO_CLIENTE'
    end
    object b_cliente: TSpeedButton
      Left = 90
      Top = 63
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText1: TDBText
      Left = 118
      Top = 68
      Width = 390
      Height = 17
      DataSource = DS_Nota_Fiscal
      DataField = 'RAZAO_SOCIAL'
    end
    object Label8: TLabel
      Left = 8
      Top = 90
      Width = 100
      Height = 15
      Caption = 'Categoria Nota'
    end
    object DBEdit11: TDBEdit
      Left = 8
      Top = 106
      Width = 80
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'SEQUENCIAL_CATEGORIA_PEDIDO'
    end
    object b_categoria: TSpeedButton
      Left = 90
      Top = 105
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 118
      Top = 110
      Width = 390
      Height = 17
      DataSource = DS_Nota_Fiscal
      DataField = 'DESCRICAO_CATEGORIA'
    end
    object Label9: TLabel
      Left = 8
      Top = 132
      Width = 80
      Height = 15
      Caption = 'Selo Fiscal'
    end
    object DBEdit15: TDBEdit
      Left = 8
      Top = 148
      Width = 90
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'SELO_FISCAL_NUMERO'
      CharCase = ecUpperCase
    end
    object DBEdit16: TDBEdit
      Left = 102
      Top = 148
      Width = 30
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'SELO_FISCAL_DIGITO'
      CharCase = ecUpperCase
    end
    object Label10: TLabel
      Left = 140
      Top = 132
      Width = 80
      Height = 15
      Caption = 'Série'
    end
    object DBEdit17: TDBEdit
      Left = 140
      Top = 148
      Width = 50
      Height = 21
      DataSource = DS_Nota_Fiscal
      DataField = 'SELO_FISCAL_SERIE'
      CharCase = ecUpperCase
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 216
    Width = 640
    Height = 300
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = '&Itens'
      object Panel4: TPanel
        Left = 0
        Top = 0
        Width = 100
        Height = 120
        Align = alRight
        BevelOuter = bvNone
        object b_adiciona_item: TSpeedButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = '&Adiciona'
        end
        object b_modifica_item: TSpeedButton
          Left = 4
          Top = 32
          Width = 90
          Height = 25
          Caption = '&Modifica'
        end
        object b_exclui_item: TSpeedButton
          Left = 4
          Top = 60
          Width = 90
          Height = 25
          Caption = '&Exclui'
        end
      end
      object DBGrid1: TDBGrid
        Left = 4
        Top = 4
        Width = 530
        Height = 118
        DataSource = DS_Item_Saida
        ReadOnly = True
        Columns = <
          item
            FieldName = 'CODIGO_PRODUTO'
            Title.Caption = 'Produto'
            Width = 60
          end
          item
            FieldName = 'DESCRICAO_PRODUTO'
            Title.Caption = 'Descrição'
            Width = 150
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Qtde'
            Width = 60
          end
          item
            FieldName = 'PESO'
            Title.Caption = 'Peso'
            Width = 60
          end
          item
            FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Title.Caption = 'Unidade'
            Width = 45
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Valor Unitário'
            Width = 70
          end
          item
            FieldName = 'VALOR_UNITARIO_PAUTA'
            Title.Caption = 'Valor Unit. Pauta'
            Width = 70
          end
          item
            FieldName = 'DESCONTO'
            Title.Caption = 'Desc. (%)'
            Width = 50
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
            Width = 80
          end>
      end
      object GroupBox1: TGroupBox
        Left = 4
        Top = 128
        Width = 600
        Height = 64
        Caption = '&Características dos Volumes'
        object Label11: TLabel
          Left = 8
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Espécie'
        end
        object DBEdit6: TDBEdit
          Left = 8
          Top = 32
          Width = 130
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'ESPECIE_VOLUMES'
          CharCase = ecUpperCase
        end
        object Label12: TLabel
          Left = 144
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Quantidade'
        end
        object DBEdit7: TDBEdit
          Left = 144
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'QUANTIDADE_VOLUMES'
        end
        object Label13: TLabel
          Left = 230
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Marca'
        end
        object DBEdit8: TDBEdit
          Left = 230
          Top = 32
          Width = 110
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'MARCA'
          CharCase = ecUpperCase
        end
        object Label14: TLabel
          Left = 346
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Peso Líquido'
        end
        object DBEdit9: TDBEdit
          Left = 346
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'PESO_LIQUIDO'
        end
        object Label15: TLabel
          Left = 432
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Peso Bruto'
        end
        object DBEdit10: TDBEdit
          Left = 432
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'PESO_BRUTO'
        end
      end
      object Label16: TLabel
        Left = 4
        Top = 198
        Width = 100
        Height = 15
        Caption = 'Total Produtos'
      end
      object DBEdit18: TDBEdit
        Left = 4
        Top = 214
        Width = 110
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'TOTAL_PRODUTOS'
        ReadOnly = True
      end
      object Label17: TLabel
        Left = 124
        Top = 198
        Width = 140
        Height = 15
        Caption = '&Observação Corpo'
      end
      object DBMemo1: TDBMemo
        Left = 124
        Top = 214
        Width = 480
        Height = 60
        DataSource = DS_Nota_Fiscal
        DataField = 'OBSERVACOES_CORPO'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Trans&porte'
      object Label18: TLabel
        Left = 8
        Top = 8
        Width = 100
        Height = 15
        Caption = 'Transportadora'
      end
      object DBEdit12: TDBEdit
        Left = 8
        Top = 24
        Width = 80
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'SEQUENCIAL_TRANSPORTADORA'
      end
      object b_transportadora: TSpeedButton
        Left = 90
        Top = 23
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText3: TDBText
        Left = 118
        Top = 28
        Width = 390
        Height = 17
        DataSource = DS_Nota_Fiscal
        DataField = 'RAZAO_SOCIAL_TRANSPORTADORA'
      end
      object Label19: TLabel
        Left = 8
        Top = 52
        Width = 80
        Height = 15
        Caption = 'Valor Frete'
      end
      object DBEdit13: TDBEdit
        Left = 8
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'FRETE'
      end
      object Label20: TLabel
        Left = 116
        Top = 52
        Width = 100
        Height = 15
        Caption = 'Alíquota Frete'
      end
      object DBEdit14: TDBEdit
        Left = 116
        Top = 68
        Width = 60
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'ALIQUOTA_FRETE'
      end
      object Label21: TLabel
        Left = 180
        Top = 72
        Width = 12
        Height = 15
        Caption = '%'
      end
      object DBRadioGroup1: TDBRadioGroup
        Left = 8
        Top = 96
        Width = 170
        Height = 44
        Caption = 'Tipo Frete'
        DataSource = DS_Nota_Fiscal
        DataField = 'TIPO_FRETE'
        Items.Strings = (
        'CIF'
        'FOB')
      end
    end
    object TabSheet3: TTabSheet
      Caption = '&Valores'
      object GroupBox2: TGroupBox
        Left = 4
        Top = 4
        Width = 360
        Height = 60
        Caption = 'Totais Nota'
        object Label22: TLabel
          Left = 8
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Produtos'
        end
        object DBEdit19: TDBEdit
          Left = 8
          Top = 32
          Width = 100
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'TOTAL_PRODUTOS'
          ReadOnly = True
        end
        object Label23: TLabel
          Left = 116
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Descontos'
        end
        object Edit4: TEdit
          Left = 116
          Top = 32
          Width = 100
          Height = 21
          ReadOnly = True
          Text = '0,00'
        end
        object Label32: TLabel
          Left = 224
          Top = 16
          Width = 80
          Height = 15
          Caption = 'Total'
        end
        object DBEdit20: TDBEdit
          Left = 224
          Top = 32
          Width = 100
          Height = 21
          DataSource = DS_Nota_Fiscal
          DataField = 'VALOR_TOTAL'
          ReadOnly = True
        end
      end
      object Panel5: TPanel
        Left = 370
        Top = 4
        Width = 100
        Height = 88
        BevelOuter = bvNone
        object b_adiciona_desconto: TSpeedButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = 'A&diciona'
        end
        object b_modifica_desconto: TSpeedButton
          Left = 4
          Top = 32
          Width = 90
          Height = 25
          Caption = 'Modi&fica'
        end
        object b_exclui_desconto: TSpeedButton
          Left = 4
          Top = 60
          Width = 90
          Height = 25
          Caption = 'E&xclui'
        end
      end
      object Label33: TLabel
        Left = 4
        Top = 100
        Width = 140
        Height = 15
        Caption = 'Natureza Operação'
      end
      object DBEdit21: TDBEdit
        Left = 4
        Top = 116
        Width = 60
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'CODIGO_NATUREZA_OPERACAO'
        ReadOnly = True
      end
      object DBEdit22: TDBEdit
        Left = 68
        Top = 116
        Width = 300
        Height = 21
        DataSource = DS_Nota_Fiscal
        DataField = 'DESCRICAO_NATUREZA_OPERACAO'
        ReadOnly = True
      end
      object Label26: TLabel
        Left = 4
        Top = 142
        Width = 80
        Height = 15
        Caption = '&Observações'
      end
      object DBMemo2: TDBMemo
        Left = 4
        Top = 158
        Width = 600
        Height = 60
        DataSource = DS_Nota_Fiscal
        DataField = 'OBSERVACOES'
      end
      object Label34: TLabel
        Left = 440
        Top = 4
        Width = 100
        Height = 15
        Caption = '&Descontos'
      end
      object DBGrid3: TDBGrid
        Left = 440
        Top = 20
        Width = 190
        Height = 72
        DataSource = DS_Desconto_Nota
        Enabled = False
        Columns = <
          item
            FieldName = 'DESCRICAO_TIPO'
            PickList.Strings = (
              'Promocional'
              'Especial'
              'Concedido'
              'Troca')
            Title.Caption = 'Tipo'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 80
          end>
      end
      object Label35: TLabel
        Left = 4
        Top = 224
        Width = 200
        Height = 15
        Caption = '&Tributação de Impostos'
      end
      object DBGrid2: TDBGrid
        Left = 4
        Top = 240
        Width = 560
        Height = 90
        DataSource = DS_Tributacao_Saida
        ReadOnly = True
        Columns = <
          item
            FieldName = 'TIPO_IMPOSTO'
            Title.Caption = 'Imposto'
            Width = 90
          end
          item
            FieldName = 'TIPO_TRIBUTACAO'
            Title.Caption = 'Tributação'
            Width = 90
          end
          item
            FieldName = 'CODIGO_NATUREZA_OPERACAO'
            Title.Caption = 'Natureza Operação'
            Width = 100
          end
          item
            FieldName = 'BASE_CALCULO'
            Title.Caption = 'Base Cálculo'
            Width = 90
          end
          item
            FieldName = 'ALIQUOTA'
            Title.Caption = 'Alíquota'
            Width = 70
          end
          item
            FieldName = 'IMPOSTO_DEBITADO'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
      object b_gerar: TSpeedButton
        Left = 570
        Top = 240
        Width = 60
        Height = 25
        Caption = 'Gerar'
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Tít&ulos'
      object Label29: TLabel
        Left = 8
        Top = 4
        Width = 140
        Height = 15
        Caption = 'Espécie Cobrança'
      end
      object Edit1: TEdit
        Left = 8
        Top = 20
        Width = 80
        Height = 21
        Text = '0'
      end
      object b_especie_cobranca: TSpeedButton
        Left = 90
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object Label24: TLabel
        Left = 118
        Top = 24
        Width = 300
        Height = 15
        Caption = ''
      end
      object Label30: TLabel
        Left = 8
        Top = 46
        Width = 140
        Height = 15
        Caption = 'Agente Venda'
      end
      object Edit2: TEdit
        Left = 8
        Top = 62
        Width = 80
        Height = 21
        Text = '0'
      end
      object b_agente: TSpeedButton
        Left = 90
        Top = 61
        Width = 23
        Height = 22
        Caption = '...'
      end
      object Label25: TLabel
        Left = 118
        Top = 66
        Width = 300
        Height = 15
        Caption = ''
      end
      object Label28: TLabel
        Left = 8
        Top = 88
        Width = 140
        Height = 15
        Caption = 'Condição Pagamento'
      end
      object Edit3: TEdit
        Left = 8
        Top = 104
        Width = 80
        Height = 21
        Text = '0'
      end
      object b_condicao: TSpeedButton
        Left = 90
        Top = 103
        Width = 23
        Height = 22
        Caption = '...'
      end
      object Label27: TLabel
        Left = 118
        Top = 108
        Width = 300
        Height = 15
        Caption = ''
      end
      object b_GerarTitulo: TSpeedButton
        Left = 440
        Top = 18
        Width = 150
        Height = 22
        Caption = 'G&erar Títulos '
      end
      object b_adicionartitulo: TSpeedButton
        Left = 440
        Top = 46
        Width = 150
        Height = 22
        Caption = 'Adiciona&r Títulos'
      end
      object b_modificartitulo: TSpeedButton
        Left = 440
        Top = 74
        Width = 150
        Height = 22
        Caption = '&Modificar Títu&los'
      end
      object DBGrid4: TDBGrid
        Left = 4
        Top = 132
        Width = 620
        Height = 150
        DataSource = DS_Titulos
        PopupMenu = PopupMenuTitulos
        ReadOnly = True
        Columns = <
          item
            FieldName = 'CODIGO_BANCO'
            Title.Caption = 'Banco'
            Width = 50
          end
          item
            FieldName = 'DATA_EMISSAO'
            Title.Caption = 'Data Emissão'
            Width = 80
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 80
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
            Width = 100
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 80
          end
          item
            FieldName = 'CODIGO_EMPENHO'
            Title.Caption = 'Empenho'
            Width = 70
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Data Baixa'
            Width = 80
          end
          item
            FieldName = 'VALOR_RECEBIDO'
            Title.Caption = 'Valor Recebido'
            Width = 80
          end>
      end
    end
  end
  inherited PopupMenu1: TPopupMenu
    object N2: TMenuItem
      Caption = '-'
    end
    object Itens1: TMenuItem
      Caption = '&Itens'
      ShortCut = 32841
    end
    object Transporte1: TMenuItem
      Caption = 'Trans&porte'
      ShortCut = 32848
    end
    object Valores1: TMenuItem
      Caption = '&Valores'
      ShortCut = 32854
    end
    object Titulos1: TMenuItem
      Caption = 'Tít&ulos'
      ShortCut = 32853
    end
  end
  object PopupMenuTitulos: TPopupMenu
    object GerarTitulos1: TMenuItem
      Caption = 'Gerar Títulos'
      ShortCut = 16455
    end
    object AdicionarTitulos1: TMenuItem
      Caption = 'Adicionar Títulos'
      ShortCut = 45
    end
    object ModificarTitulos1: TMenuItem
      Caption = 'Modificar Títulos'
      ShortCut = 13
    end
  end
end

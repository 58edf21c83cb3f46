inherited F_LiberacaoPrecoDetalhe: TCF_LiberacaoPrecoDetalhe
  Caption = 'Detalhes da Liberação de Preço'
  Width = 720
  Height = 520
  Position = poScreenCenter
  object Panel1: TPanel
    Align = alTop
    Height = 262
    BevelOuter = bvNone
      object Label3: TLabel
        Left = 8
        Top = 4
        Width = 100
        Height = 15
        Caption = 'Representante'
      end
      object DBEdit3: TDBEdit
        Left = 8
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_ENTIDADE_REPRESENTANTE'
      end
      object B_Representante: TSpeedButton
        Left = 90
        Top = 20
        Width = 22
        Height = 21
        Caption = '...'
        Hint = 'Pesquisa Representantes'
        ShowHint = True
      end
      object DBText3: TDBText
        Left = 118
        Top = 23
        Width = 300
        Height = 17
        DataSource = DS_MainTable
        DataField = 'REPRESENTANTE'
      end
      object Label1: TLabel
        Left = 8
        Top = 46
        Width = 100
        Height = 15
        Caption = 'Cliente'
      end
      object DBEdit1: TDBEdit
        Left = 8
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_ENTIDADE_CLIENTE'
      end
      object B_Cliente: TSpeedButton
        Left = 90
        Top = 62
        Width = 22
        Height = 21
        Caption = '...'
        Hint = 'Pesquisa Clientes'
        ShowHint = True
      end
      object DBText1: TDBText
        Left = 118
        Top = 65
        Width = 260
        Height = 17
        DataSource = DS_MainTable
        DataField = 'CLIENTE'
      end
      object DBCheckBox4: TDBCheckBox
        Left = 400
        Top = 62
        Width = 120
        Height = 19
        Caption = 'Liberar Rede'
        DataSource = DS_MainTable
        DataField = 'REDE'
      end
      object Label5: TLabel
        Left = 8
        Top = 88
        Width = 100
        Height = 15
        Caption = 'Tabela de Preço'
      end
      object DBEdit5: TDBEdit
        Left = 8
        Top = 104
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'NUMERO_TABELA'
      end
      object B_Tabela: TSpeedButton
        Left = 90
        Top = 104
        Width = 22
        Height = 21
        Caption = '...'
        Hint = 'Pesquisa Tabela de Preços'
        ShowHint = True
      end
      object DBText5: TDBText
        Left = 118
        Top = 107
        Width = 300
        Height = 17
        DataSource = DS_MainTable
        DataField = 'TABELA_PRECO'
      end
      object Label6: TLabel
        Left = 8
        Top = 130
        Width = 100
        Height = 15
        Caption = 'Condição'
      end
      object DBEdit6: TDBEdit
        Left = 8
        Top = 146
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_CONDICAO_PAGAMENTO'
      end
      object B_Condicao: TSpeedButton
        Left = 90
        Top = 146
        Width = 22
        Height = 21
        Caption = '...'
        Hint = 'Pesquisa Condições de Pagamento'
        ShowHint = True
      end
      object DBText6: TDBText
        Left = 118
        Top = 149
        Width = 300
        Height = 17
        DataSource = DS_MainTable
        DataField = 'CONDICAO_PAGAMENTO'
      end
      object Label2: TLabel
        Left = 8
        Top = 172
        Width = 100
        Height = 15
        Caption = 'Produto'
      end
      object DBEdit2: TDBEdit
        Left = 8
        Top = 188
        Width = 80
        Height = 21
        DataSource = DS_MainTable
        DataField = 'CODIGO_PRODUTO'
      end
      object B_Produto: TSpeedButton
        Left = 90
        Top = 188
        Width = 22
        Height = 21
        Caption = '...'
        Hint = 'Pesquisa Produtos'
        ShowHint = True
      end
      object DBText2: TDBText
        Left = 118
        Top = 191
        Width = 300
        Height = 17
        DataSource = DS_MainTable
        DataField = 'PRODUTO'
      end
      object Label8: TLabel
        Left = 8
        Top = 214
        Width = 100
        Height = 15
        Caption = 'Data'
      end
      object DBDateEdit1: TDBDateEdit
        Left = 8
        Top = 230
        Width = 110
        Height = 21
        DataSource = DS_MainTable
        DataField = 'DATA'
      end
      object gbAcordoComercial: TGroupBox
        Left = 440
        Top = 150
        Width = 260
        Height = 100
        Caption = 'Acordo Comercial'
        Visible = False
        object Label10: TLabel
          Left = 8
          Top = 20
          Width = 90
          Height = 15
          Caption = 'Desconto Fixo'
        end
        object lblDescontoFixo: TLabel
          Left = 110
          Top = 20
          Width = 90
          Height = 15
          Caption = '0,00 %'
        end
        object Label11: TLabel
          Left = 8
          Top = 42
          Width = 90
          Height = 15
          Caption = 'Valor Tabela'
        end
        object lblVlrValorTabela: TLabel
          Left = 110
          Top = 42
          Width = 120
          Height = 15
          Caption = '0,0000'
        end
        object chkDescontoAcrescido: TCheckBox
          Left = 8
          Top = 66
          Width = 160
          Height = 19
          Caption = 'Desconto Acrescido'
          Enabled = False
        end
      end
  end
  object Panel2: TPanel
    Align = alTop
    Height = 48
    BevelOuter = bvNone
      object Label9: TLabel
        Left = 8
        Top = 4
        Width = 100
        Height = 15
        Caption = 'Quantidade Prevista'
      end
      object DBEdit9: TDBEdit
        Left = 8
        Top = 20
        Width = 110
        Height = 21
        DataSource = DS_MainTable
        DataField = 'PESO_MINIMO_LIBERACAO'
      end
  end
  object Panel3: TPanel
    Align = alClient
    BevelOuter = bvNone
      object Label4: TLabel
        Left = 8
        Top = 4
        Width = 100
        Height = 15
        Caption = 'Preço Anterior'
      end
      object DBText4: TDBText
        Left = 8
        Top = 22
        Width = 110
        Height = 17
        DataSource = DS_MainTable
        DataField = 'PRECO_ANTERIOR'
      end
      object lblPrecoLiberado: TLabel
        Left = 130
        Top = 4
        Width = 100
        Height = 15
        Caption = 'Preço Liberado'
      end
      object DBEdit4: TDBEdit
        Left = 130
        Top = 20
        Width = 110
        Height = 21
        DataSource = DS_MainTable
        DataField = 'PRECO_LIBERADO'
      end
      object DBCheckBox1: TDBCheckBox
        Left = 260
        Top = 20
        Width = 180
        Height = 19
        Caption = 'Forçar Venda Liberada'
        DataSource = DS_MainTable
        DataField = 'VENDA_LIBERADA'
        Hint = 'A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços'
        ShowHint = True
      end
      object Label12: TLabel
        Left = 8
        Top = 48
        Width = 100
        Height = 15
        Caption = 'Preço Custo Anterior'
      end
      object DBText7: TDBText
        Left = 8
        Top = 66
        Width = 110
        Height = 17
        DataSource = DS_MainTable
        DataField = 'PRECO_CUSTO_ANTERIOR'
      end
      object Label13: TLabel
        Left = 130
        Top = 48
        Width = 100
        Height = 15
        Caption = 'Preço Custo Liberado'
      end
      object DBEdit8: TDBEdit
        Left = 130
        Top = 64
        Width = 110
        Height = 21
        DataSource = DS_MainTable
        DataField = 'PRECO_CUSTO_LIBERADO'
      end
      object DBCheckBox3: TDBCheckBox
        Left = 260
        Top = 64
        Width = 160
        Height = 19
        Caption = 'Altera Preço Custo'
        DataSource = DS_MainTable
        DataField = 'ALTERA_PRECO_CUSTO'
      end
      object Label14: TLabel
        Left = 8
        Top = 92
        Width = 100
        Height = 15
        Caption = 'Comissão'
      end
      object DBEdit7: TDBEdit
        Left = 8
        Top = 108
        Width = 110
        Height = 21
        DataSource = DS_MainTable
        DataField = 'COMISSAO'
      end
      object DBCheckBox2: TDBCheckBox
        Left = 130
        Top = 108
        Width = 160
        Height = 19
        Caption = 'Altera Comissão'
        DataSource = DS_MainTable
        DataField = 'ALTERA_COMISSAO'
      end
      object Label15: TLabel
        Left = 300
        Top = 92
        Width = 100
        Height = 15
        Caption = 'Usuário Liberação'
      end
      object DBText8: TDBText
        Left = 300
        Top = 110
        Width = 160
        Height = 17
        DataSource = DS_MainTable
        DataField = 'USUARIO'
      end
  end
end

inherited F_Titulo_Pagar_Detalhe: TF_Titulo_Pagar_Detalhe
  Caption = 'Título Pagar Detalhe'
  Width = 1016
  Height = 640
  ClientWidth = 1008
  ClientHeight = 574
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Left = 0
      Width = 76
    end
    inherited B_Grava: TSpeedButton
      Left = 76
      Width = 76
    end
    inherited B_Sair: TSpeedButton
      Left = 152
      Width = 76
    end
    object ToolButton1: TToolButton
      Left = 228
      Top = 0
      Width = 8
      Height = 26
      Style = tbsDivider
    end
    object b_parcela: TSpeedButton
      Left = 236
      Top = 0
      Width = 100
      Height = 26
      Caption = 'G&erar Parcelas'
      Hint = 'Gera as parcelas do Título'
      ShowHint = True
      Flat = True
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 182
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Chave'
    end
    object DBEdit5: TDBEdit
      Left = 8
      Top = 20
      Width = 80
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'SEQUENCIAL_TITULO_PAGAR'
      ReadOnly = True
    end
    object Label2: TLabel
      Left = 96
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Empresa'
    end
    object DBEdit20: TDBEdit
      Left = 96
      Top = 20
      Width = 50
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'CODIGO_EMPRESA'
    end
    object b_Empresa: TSpeedButton
      Left = 148
      Top = 20
      Width = 21
      Height = 21
      Caption = '...'
    end
    object DBEdit21: TDBEdit
      Left = 172
      Top = 20
      Width = 200
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'RAZAO_SOCIAL_EMPRESA'
      ReadOnly = True
    end
    object Label3: TLabel
      Left = 380
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Espécie'
    end
    object DBEdit15: TDBEdit
      Left = 380
      Top = 20
      Width = 50
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'CODIGO_ESPECIE'
    end
    object B_Especie: TSpeedButton
      Left = 432
      Top = 20
      Width = 21
      Height = 21
      Caption = '...'
    end
    object DBEdit17: TDBEdit
      Left = 456
      Top = 20
      Width = 150
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'DESCRICAO_ESPECIE_TITULO'
      ReadOnly = True
    end
    object Label4: TLabel
      Left = 614
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Número'
    end
    object DBEdit1: TDBEdit
      Left = 614
      Top = 20
      Width = 120
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'NUMERO_TITULO'
    end
    object Label5: TLabel
      Left = 8
      Top = 46
      Width = 90
      Height = 15
      Caption = 'Fornecedor'
    end
    object DBEdit2: TDBEdit
      Left = 8
      Top = 62
      Width = 60
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'CODIGO_FORNECEDOR'
    end
    object b_Fornecedor: TSpeedButton
      Left = 70
      Top = 62
      Width = 21
      Height = 21
      Caption = '...'
    end
    object DBEdit19: TDBEdit
      Left = 94
      Top = 62
      Width = 260
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'RAZAO_SOCIAL_FORNECEDOR'
      ReadOnly = True
    end
    object Label7: TLabel
      Left = 362
      Top = 46
      Width = 90
      Height = 15
      Caption = 'CNPJ'
    end
    object DBEdit22: TDBEdit
      Left = 362
      Top = 62
      Width = 130
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'CGC_FORNECEDOR'
      ReadOnly = True
    end
    object Label8: TLabel
      Left = 500
      Top = 46
      Width = 90
      Height = 15
      Caption = 'Local'
    end
    object DBEdit13: TDBEdit
      Left = 500
      Top = 62
      Width = 50
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'CODIGO_EMPRESA_LOCAL'
    end
    object B_Local: TSpeedButton
      Left = 552
      Top = 62
      Width = 21
      Height = 21
      Caption = '...'
    end
    object DBEdit23: TDBEdit
      Left = 576
      Top = 62
      Width = 200
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'RAZAO_SOCIAL_LOCAL'
      ReadOnly = True
    end
    object Label45: TLabel
      Left = 790
      Top = 46
      Width = 90
      Height = 15
      Caption = 'Cotação Dia'
    end
    object DBEdit_CotacaoDia: TDBEdit
      Left = 790
      Top = 62
      Width = 200
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'COTACAO_DIA'
      ReadOnly = True
    end
    object Label_Contrato: TLabel
      Left = 8
      Top = 104
      Width = 55
      Height = 15
      Caption = 'Contrato'
    end
    object DBEdit18: TDBEdit
      Left = 64
      Top = 100
      Width = 70
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'ID_CONTRATO'
    end
    object B_Contrato: TSpeedButton
      Left = 136
      Top = 100
      Width = 21
      Height = 21
      Caption = '...'
    end
    object Label_Documento: TLabel
      Left = 565
      Top = 104
      Width = 55
      Height = 15
      Caption = 'Matrícula'
    end
    object dbdtDocumento: TDBEdit
      Left = 622
      Top = 100
      Width = 74
      Height = 21
      DataSource = DS_TituloPagar
      DataField = 'DOCUMENTO'
    end
    object b_Matricula: TSpeedButton
      Left = 698
      Top = 99
      Width = 21
      Height = 21
      Caption = '...'
    end
    object Label32: TLabel
      Left = 170
      Top = 104
      Width = 80
      Height = 15
      Caption = 'Emissão'
    end
    object RG_Origem: TDBRadioGroup
      Left = 8
      Top = 124
      Width = 990
      Height = 52
      Caption = 'Origem'
      Columns = 8
      DataSource = DS_TituloPagar
      DataField = 'ORIGEM'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = 'Documento'
      object Label6: TLabel
        Left = 8
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Emissão'
      end
      object DBDateEdit1: TDBDateEdit
        Left = 8
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DATA_EMISSAO'
      end
      object Label9: TLabel
        Left = 120
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Vencimento Original'
      end
      object DBDateEdit2: TDBDateEdit
        Left = 120
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DATA_VENCIMENTO_ORIGINAL'
      end
      object Label10: TLabel
        Left = 232
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Vencimento'
      end
      object DBDateEdit3: TDBDateEdit
        Left = 232
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DATA_VENCIMENTO'
      end
      object Label11: TLabel
        Left = 344
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Valor'
      end
      object DBEdit7: TDBEdit
        Left = 344
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'VALOR'
      end
      object Label12: TLabel
        Left = 456
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Desconto'
      end
      object AdrockDBCalcEdit4: TDBEdit
        Left = 456
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DESCONTO'
      end
      object DBComboBox1: TDBComboBox
        Left = 540
        Top = 20
        Width = 40
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DESC_TIPO_DESCONTO'
        Items.Strings = (
          '%'
          '$')
      end
      object Label13: TLabel
        Left = 584
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Até'
      end
      object DBDateEdit4: TDBDateEdit
        Left = 584
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DATA_DESCONTO'
      end
      object Label14: TLabel
        Left = 696
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Desconto Diário'
      end
      object DBEdit16: TDBEdit
        Left = 696
        Top = 20
        Width = 90
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DESCONTO_DIARIO'
      end
      object Label15: TLabel
        Left = 800
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Despesas'
      end
      object DBEdit14: TDBEdit
        Left = 800
        Top = 20
        Width = 90
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DESPESAS'
      end
      object Label16: TLabel
        Left = 8
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Moeda'
      end
      object DBEdit4: TDBEdit
        Left = 8
        Top = 64
        Width = 50
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CODIGO_INDICE'
      end
      object b_indice: TSpeedButton
        Left = 60
        Top = 64
        Width = 21
        Height = 21
        Caption = '...'
      end
      object DBEdit24: TDBEdit
        Left = 84
        Top = 64
        Width = 150
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'DESCRICAO_INDICE'
        ReadOnly = True
      end
      object Label17: TLabel
        Left = 244
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Multa %'
      end
      object dbMultaPerc: TDBEdit
        Left = 244
        Top = 64
        Width = 60
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'JUROS_MULTA'
      end
      object Label18: TLabel
        Left = 308
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Multa'
      end
      object DBEdit8: TDBEdit
        Left = 308
        Top = 64
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'MULTA'
      end
      object Label19: TLabel
        Left = 396
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Mora %'
      end
      object dbMoraPerc: TDBEdit
        Left = 396
        Top = 64
        Width = 60
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'JUROS_MORA'
      end
      object Label20: TLabel
        Left = 460
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Mora Diária'
      end
      object DBEdit9: TDBEdit
        Left = 460
        Top = 64
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'MORA_DIARIA'
      end
      object Label21: TLabel
        Left = 548
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Valor Juros'
      end
      object DBEdit12: TDBEdit
        Left = 548
        Top = 64
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'VALOR_JUROS'
      end
      object Label22: TLabel
        Left = 636
        Top = 48
        Width = 100
        Height = 15
        Caption = 'Valor Atualizado'
      end
      object DBEdit25: TDBEdit
        Left = 636
        Top = 64
        Width = 90
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'VALOR_ATUALIZADO'
        ReadOnly = True
      end
      object Label23: TLabel
        Left = 732
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Abatimento'
      end
      object DBEdit26: TDBEdit
        Left = 732
        Top = 64
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'ABATIMENTO'
        ReadOnly = True
      end
      object Label24: TLabel
        Left = 820
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Taxa Boleto'
      end
      object dbEdtTaxaBoleto: TDBEdit
        Left = 820
        Top = 64
        Width = 80
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'TAXA_BOLETO'
      end
      object Label25: TLabel
        Left = 8
        Top = 92
        Width = 100
        Height = 15
        Caption = 'Banco Portador'
      end
      object DBEdit10: TDBEdit
        Left = 8
        Top = 108
        Width = 50
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CODIGO_BANCO'
      end
      object b_Banco: TSpeedButton
        Left = 60
        Top = 108
        Width = 21
        Height = 21
        Caption = '...'
      end
      object DBEdit27: TDBEdit
        Left = 84
        Top = 108
        Width = 150
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'NOME_BANCO'
        ReadOnly = True
      end
      object Label26: TLabel
        Left = 244
        Top = 92
        Width = 100
        Height = 15
        Caption = 'Número Banco'
      end
      object DBEdit11: TDBEdit
        Left = 244
        Top = 108
        Width = 120
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'NUMERO_TITULO_BANCO'
      end
      object Label27: TLabel
        Left = 376
        Top = 92
        Width = 100
        Height = 15
        Caption = 'Valor Líquido'
      end
      object DBEdit28: TDBEdit
        Left = 376
        Top = 108
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'VALOR_LIQUIDO'
        ReadOnly = True
      end
      object pnlFechamentoCambio: TPanel
        Left = 490
        Top = 88
        Width = 210
        Height = 44
        Caption = 'Fechamento Câmbio'
        object Label28: TLabel
          Left = 4
          Top = 2
          Width = 90
          Height = 15
          Caption = 'Data'
        end
        object DBDateEdit5: TDBDateEdit
          Left = 4
          Top = 18
          Width = 100
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'DATA_FECHAMENTO_CAMBIO'
        end
        object Label29: TLabel
          Left = 110
          Top = 2
          Width = 90
          Height = 15
          Caption = 'Valor'
        end
        object DBEdit3: TDBEdit
          Left = 110
          Top = 18
          Width = 90
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'VALOR_FECHAMENTO_CAMBIO'
        end
      end
      object pnlOrdemVenda: TPanel
        Left = 708
        Top = 88
        Width = 290
        Height = 44
        Caption = 'Ordem de Venda'
        object Label30: TLabel
          Left = 4
          Top = 2
          Width = 100
          Height = 15
          Caption = 'Ordem de Venda'
        end
        object edtOrdemExp: TDBEdit
          Left = 4
          Top = 18
          Width = 70
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'ID_ORDEM_VENDA'
        end
        object btnOrdemVenda: TSpeedButton
          Left = 76
          Top = 18
          Width = 21
          Height = 21
          Caption = '...'
        end
        object lblOrdemVenda: TLabel
          Left = 100
          Top = 22
          Width = 180
          Height = 15
        end
      end
      object GroupBox1: TGroupBox
        Left = 8
        Top = 136
        Width = 990
        Height = 42
        Caption = 'Usuários'
        object Label31: TLabel
          Left = 8
          Top = 16
          Width = 60
          Height = 15
          Caption = 'Criação'
        end
        object DBEdit29: TDBEdit
          Left = 70
          Top = 14
          Width = 110
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'USUARIO_CRIACAO'
          ReadOnly = True
        end
        object Label33: TLabel
          Left = 190
          Top = 16
          Width = 50
          Height = 15
          Caption = 'Visto'
        end
        object DBEdit30: TDBEdit
          Left = 240
          Top = 14
          Width = 110
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'USUARIO_VISTO'
          ReadOnly = True
        end
        object Label34: TLabel
          Left = 360
          Top = 16
          Width = 60
          Height = 15
          Caption = 'Aprovação'
        end
        object DBEdit31: TDBEdit
          Left = 420
          Top = 14
          Width = 110
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'USUARIO_APROVACAO'
          ReadOnly = True
        end
        object Label35: TLabel
          Left = 540
          Top = 16
          Width = 100
          Height = 15
          Caption = 'Redirecionamento'
        end
        object DBEdit32: TDBEdit
          Left = 640
          Top = 14
          Width = 110
          Height = 21
          DataSource = DS_TituloPagar
          DataField = 'USUARIO_REDIRECIONAMENTO'
          ReadOnly = True
        end
      end
      object pgcObservacao: TPageControl
        Left = 8
        Top = 184
        Width = 990
        Height = 140
        object tsObservacao: TTabSheet
          Caption = 'Observação'
          object edmObservacao: TDBMemo
            Align = alClient
            DataSource = DS_TituloPagar
            DataField = 'OBSERVACAO'
            MaxLength = 1024
          end
        end
        object tsObservacaoPagEletronico: TTabSheet
          Caption = 'Observação Pagamento Eletrônico'
          object edmObservacaoPagEletronico: TDBMemo
            Align = alClient
            DataSource = DS_TituloPagar
            DataField = 'OBSERVACAO_PAGFOR'
            MaxLength = 40
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Distribuição Financeira'
      object Panel12: TPanel
        Left = 8
        Top = 4
        Width = 600
        Height = 26
        object Label43: TLabel
          Left = 4
          Top = 6
          Width = 40
          Height = 15
          Caption = 'Tabela'
        end
        object Edit2: TEdit
          Left = 48
          Top = 2
          Width = 70
          Height = 21
        end
        object SpeedButton4: TSpeedButton
          Left = 120
          Top = 2
          Width = 21
          Height = 21
          Caption = '...'
        end
        object SpeedButton5: TSpeedButton
          Left = 144
          Top = 2
          Width = 60
          Height = 21
          Caption = 'Aplicar'
          Hint = 'Aplica a tabela de rateio'
        end
        object Label44: TLabel
          Left = 210
          Top = 6
          Width = 300
          Height = 15
        end
      end
      object DBGrid2: TDBGrid
        Left = 8
        Top = 34
        Width = 880
        Height = 280
        DataSource = DS_Custo
        Columns = <
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end
          item
            FieldName = 'DESCRICAO_OBJETO_CUSTO'
            Title.Caption = 'Objeto Custo'
            Width = 330
          end
          item
            FieldName = 'DESCRICAO_EMPENHO'
            Title.Caption = 'Empenho'
            Width = 330
          end>
      end
      object Label_ValorTitulo: TLabel
        Left = 8
        Top = 322
        Width = 80
        Height = 15
        Caption = 'Valor Título'
      end
      object L_ValorTitulo: TLabel
        Left = 92
        Top = 322
        Width = 100
        Height = 15
      end
      object Label_Distribuido: TLabel
        Left = 220
        Top = 322
        Width = 80
        Height = 15
        Caption = 'Distribuído'
      end
      object L_Distribuido: TLabel
        Left = 304
        Top = 322
        Width = 100
        Height = 15
      end
      object Label_A_Distribuir: TLabel
        Left = 430
        Top = 322
        Width = 80
        Height = 15
        Caption = 'A Distribuir'
      end
      object L_A_Distribuir: TLabel
        Left = 514
        Top = 322
        Width = 100
        Height = 15
      end
      object b_adiciona: TSpeedButton
        Left = 900
        Top = 34
        Width = 90
        Height = 21
        Caption = 'A&diciona'
      end
      object b_modifica: TSpeedButton
        Left = 900
        Top = 60
        Width = 90
        Height = 21
        Caption = 'M&odifica'
      end
      object b_exclui: TSpeedButton
        Left = 900
        Top = 86
        Width = 90
        Height = 21
        Caption = 'E&xclui'
      end
    end
    object tbFavorecido: TTabSheet
      Caption = 'Favorecido'
      object Label36: TLabel
        Left = 8
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Favorecido'
      end
      object edtFavorecido: TDBEdit
        Left = 8
        Top = 20
        Width = 70
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CODIGO_FAVORECIDO'
      end
      object btnFavorecido: TSpeedButton
        Left = 80
        Top = 20
        Width = 21
        Height = 21
        Caption = '...'
      end
      object DBEdit33: TDBEdit
        Left = 104
        Top = 20
        Width = 260
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'RAZAO_FAVORECIDO'
        ReadOnly = True
      end
      object lblCNPJ: TLabel
        Left = 372
        Top = 4
        Width = 60
        Height = 15
        Caption = 'CNPJ'
      end
      object DBEdit_CGCFavorecido: TDBEdit
        Left = 372
        Top = 20
        Width = 140
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CGC_FAVORECIDO'
        ReadOnly = True
      end
      object Label37: TLabel
        Left = 8
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Banco'
      end
      object DBEdit34: TDBEdit
        Left = 8
        Top = 64
        Width = 200
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'BANCO_FAV'
        ReadOnly = True
      end
      object Label38: TLabel
        Left = 216
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Agência'
      end
      object DBEdit35: TDBEdit
        Left = 216
        Top = 64
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CODIGO_AGENCIA_FAV'
        ReadOnly = True
      end
      object Label39: TLabel
        Left = 324
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Conta'
      end
      object DBEdit36: TDBEdit
        Left = 324
        Top = 64
        Width = 140
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'CONTA_CORRENTE_FAV'
        ReadOnly = True
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Modalidade Pagamento'
      object Label46: TLabel
        Left = 8
        Top = 4
        Width = 100
        Height = 15
        Caption = 'Valor Carteira'
      end
      object DBEdit37: TDBEdit
        Left = 110
        Top = 2
        Width = 100
        Height = 21
        DataSource = DS_TituloPagar
        DataField = 'VALOR_CARTEIRA'
        ReadOnly = True
      end
      object DBGrid3: TDBGrid
        Left = 8
        Top = 30
        Width = 880
        Height = 280
        DataSource = DS_Modalidade
        PopupMenu = PopupMenu3
        Columns = <
          item
            FieldName = 'CODIGO_BANCO_MODALIDADE'
            Title.Caption = 'Banco'
            Width = 50
          end
          item
            FieldName = 'MODALIDADE_PAGAMENTO'
            Title.Caption = 'Modalidade'
            Width = 70
          end
          item
            FieldName = 'DESCRICAO_MODALIDADE'
            Title.Caption = 'Descrição'
            Width = 200
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end
          item
            FieldName = 'CODIGO_BANCO_FORNECEDOR'
            Title.Caption = 'Banco Fornecedor'
            Width = 100
          end
          item
            FieldName = 'CODIGO_AGENCIA_FORNECEDOR'
            Title.Caption = 'Agencia Fornecedor'
            Width = 110
          end
          item
            FieldName = 'DIGITO_AGENCIA_FORNECEDOR'
            Title.Caption = 'Dígito'
            Width = 45
          end
          item
            FieldName = 'CONTA_CORRENTE_FORNECEDOR'
            Title.Caption = 'CC Fornecedor'
            Width = 100
          end
          item
            FieldName = 'DIGITO_CONTA_FORNECEDOR'
            Title.Caption = 'Dígito'
            Width = 45
          end>
      end
      object SpeedButton1: TSpeedButton
        Left = 900
        Top = 8
        Width = 90
        Height = 21
        Caption = 'Ad&iciona'
      end
      object SpeedButton2: TSpeedButton
        Left = 900
        Top = 34
        Width = 90
        Height = 21
        Caption = '&Modifica'
      end
      object SpeedButton3: TSpeedButton
        Left = 900
        Top = 60
        Width = 90
        Height = 21
        Caption = 'Excl&ui'
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Histórico Pagamento'
      object DBGrid1: TDBGrid
        Left = 8
        Top = 8
        Width = 880
        Height = 220
        DataSource = DS_Baixa
        PopupMenu = PopupMenu5
        Columns = <
          item
            FieldName = 'CONCILIADO'
            Title.Caption = 'Conc.'
            Width = 36
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 70
          end
          item
            FieldName = 'CODIGO_TIPO_BAIXA'
            Title.Caption = 'Tipo'
            Width = 40
          end
          item
            FieldName = 'CIFRA'
            Title.Caption = 'Moeda'
            Width = 40
          end
          item
            FieldName = 'VALOR_BRUTO'
            Title.Caption = 'Bruto'
            Width = 80
          end
          item
            FieldName = 'ACRESCIMOS'
            Title.Caption = 'Acréscimos'
            Width = 80
          end
          item
            FieldName = 'DESCONTOS'
            Title.Caption = 'Descontos'
            Width = 80
          end
          item
            FieldName = 'VALOR_LIQUIDO'
            Title.Caption = 'Líquido'
            Width = 80
          end
          item
            FieldName = 'VALOR_COTACAO'
            Title.Caption = 'Cotação'
            Width = 70
          end
          item
            FieldName = 'CODIGO_BANCO'
            Title.Caption = 'Banco'
            Width = 45
          end
          item
            FieldName = 'CODIGO_AGENCIA'
            Title.Caption = 'Agência'
            Width = 55
          end
          item
            FieldName = 'NUMERO_CONTA'
            Title.Caption = 'Conta'
            Width = 70
          end
          item
            FieldName = 'SITUACAO'
            Title.Caption = 'Situação'
            Width = 110
          end
          item
            FieldName = 'DOCUMENTO'
            Title.Caption = 'Documento'
            Width = 110
          end
          item
            FieldName = 'OBSERVACAO'
            Title.Caption = 'Observações'
            Width = 150
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
            Width = 80
          end
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Data Criação'
            Width = 110
          end
          item
            FieldName = 'descricao_origem_lancamento'
            Title.Caption = 'Origem'
            Width = 60
          end>
      end
      object pLegenda: TPanel
        Left = 0
        Top = 232
        Width = 180
        Height = 100
        object Label_Legenda: TLabel
          Left = 4
          Top = 2
          Width = 110
          Height = 15
          Caption = 'Legenda'
        end
        object Label_Liquidacao: TLabel
          Left = 4
          Top = 20
          Width = 110
          Height = 15
          Caption = 'Liquidação'
        end
        object Label_Estorno: TLabel
          Left = 4
          Top = 38
          Width = 110
          Height = 15
          Caption = 'Estorno'
        end
      end
      object pMoedaNacional: TPanel
        Left = 185
        Top = 232
        Width = 608
        Height = 100
        object lbMoedaNacional: TLabel
          Left = 4
          Top = 2
          Width = 200
          Height = 15
          Caption = 'Moeda Nacional'
        end
        object Label_Original: TLabel
          Left = 4
          Top = 20
          Width = 80
          Height = 15
          Caption = 'Original'
        end
        object lbOriginal: TLabel
          Left = 100
          Top = 20
          Width = 110
          Height = 15
        end
        object Label_Atualizado: TLabel
          Left = 4
          Top = 36
          Width = 80
          Height = 15
          Caption = 'Atualizado'
        end
        object lbAtualizado: TLabel
          Left = 100
          Top = 36
          Width = 110
          Height = 15
        end
        object LbNacional: TLabel
          Left = 4
          Top = 52
          Width = 90
          Height = 15
          Caption = 'Liquidado'
        end
        object lbLiquidadoNacional: TLabel
          Left = 100
          Top = 52
          Width = 110
          Height = 15
        end
        object LbEstrangeira1: TLabel
          Left = 4
          Top = 68
          Width = 90
          Height = 15
          Caption = 'Liquidado'
        end
        object lbLiquidado1: TLabel
          Left = 100
          Top = 68
          Width = 110
          Height = 15
        end
        object LbEstrangeira2: TLabel
          Left = 4
          Top = 84
          Width = 90
          Height = 15
          Caption = 'Liquidado'
        end
        object lbLiquidado2: TLabel
          Left = 100
          Top = 84
          Width = 110
          Height = 15
        end
        object Label42: TLabel
          Left = 4
          Top = 100
          Width = 90
          Height = 15
          Caption = 'Em Aberto'
        end
        object lbEmAberto: TLabel
          Left = 100
          Top = 100
          Width = 110
          Height = 15
        end
      end
      object pCotacao: TPanel
        Left = 602
        Top = 232
        Width = 76
        Height = 100
        Visible = False
        object Label_Cotacao: TLabel
          Left = 4
          Top = 2
          Width = 60
          Height = 15
          Caption = 'Cotação'
        end
      end
      object pMoedaEstrangeira: TPanel
        Left = 680
        Top = 232
        Width = 200
        Height = 100
        Visible = False
        object lbMoedaEstrangeira: TLabel
          Left = 4
          Top = 2
          Width = 120
          Height = 15
          Caption = 'U$'
        end
      end
      object b_imprimir: TSpeedButton
        Left = 900
        Top = 8
        Width = 90
        Height = 21
        Caption = 'Im&prime'
        Hint = 'Imprime Histórico Pagamento'
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Ocorrências'
      object DBGrid4: TDBGrid
        Left = 8
        Top = 8
        Width = 880
        Height = 300
        DataSource = DS_Ocorrencia
        PopupMenu = PopupMenu4
        Columns = <
          item
            FieldName = 'ID_HISTORICO_OCORRENCIA'
            Title.Caption = 'Id'
            Width = 60
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 80
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
            Width = 90
          end
          item
            FieldName = 'ID_OCORRENCIA_PAGAR'
            Title.Caption = 'Ocorrência'
            Width = 70
          end
          item
            FieldName = 'DESCRICAO_OCORRENCIA'
            Title.Caption = 'Descrição'
            Width = 200
          end
          item
            FieldName = 'COMPLEMENTO'
            Title.Caption = 'Complemento'
            Width = 120
          end
          item
            FieldName = 'OBSERVACAO_MOSTRAR'
            Title.Caption = 'Observação'
            Width = 250
          end>
      end
      object b_adiciona_ocorrencia: TSpeedButton
        Left = 900
        Top = 8
        Width = 90
        Height = 21
        Caption = 'Adiciona'
      end
      object b_exclui_ocorrencia: TSpeedButton
        Left = 900
        Top = 34
        Width = 90
        Height = 21
        Caption = 'Exclui'
      end
    end
    object tabAnexos: TTabSheet
      Caption = 'Anexos'
      object cxGridAnexos: TDBGrid
        Left = 8
        Top = 8
        Width = 880
        Height = 300
        DataSource = DS_Anexos
        Columns = <
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descrição'
            Width = 500
          end
          item
            FieldName = 'NOME_ARQUIVO'
            Title.Caption = 'Arquivo'
            Width = 370
          end>
      end
      object B_AdicionaAnexos: TSpeedButton
        Left = 900
        Top = 8
        Width = 90
        Height = 21
        Caption = '&Adiciona'
        Hint = 'Adiciona Anexo'
      end
      object B_ModificaAnexos: TSpeedButton
        Left = 900
        Top = 34
        Width = 90
        Height = 21
        Caption = '&Modifica'
        Hint = 'Modifica Anexo'
      end
      object B_ExcluiAnexos: TSpeedButton
        Left = 900
        Top = 60
        Width = 90
        Height = 21
        Caption = 'E&xclui'
        Hint = 'Exclui Anexo'
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Nota Entrada'
      object p_Total: TPanel
        Align = alTop
        Height = 30
        Visible = False
        object Label40: TLabel
          Left = 8
          Top = 8
          Width = 120
          Height = 15
          Caption = 'Total Adiantamento'
        end
        object LbVALOR_ADIANTAMENTO: TLabel
          Left = 140
          Top = 8
          Width = 70
          Height = 15
          Caption = 'Valor Título'
        end
        object DBT_VALOR_ADIANTAMENTO: TDBText
          Left = 212
          Top = 8
          Width = 90
          Height = 15
          DataSource = DS_Total
          DataField = 'VALOR_ADIANTAMENTO'
        end
        object LbT_COMPENSADO: TLabel
          Left = 310
          Top = 8
          Width = 70
          Height = 15
          Caption = 'Compensado'
        end
        object DBT_T_COMPENSADO: TDBText
          Left = 382
          Top = 8
          Width = 90
          Height = 15
          DataSource = DS_Total
          DataField = 'T_COMPENSADO'
        end
        object LbT_RESARCIDO: TLabel
          Left = 480
          Top = 8
          Width = 70
          Height = 15
          Caption = 'Ressarcido'
        end
        object DBT_T_RESARCIDO: TDBText
          Left = 552
          Top = 8
          Width = 90
          Height = 15
          DataSource = DS_Total
          DataField = 'T_RESARCIDO'
        end
        object LbSALDO: TLabel
          Left = 650
          Top = 8
          Width = 70
          Height = 15
          Caption = 'Saldo'
        end
        object DBT_SALDO: TDBText
          Left = 722
          Top = 8
          Width = 90
          Height = 15
          DataSource = DS_Total
          DataField = 'SALDO'
        end
      end
      object gbNotaEntrada: TGroupBox
        Align = alClient
        Caption = 'Nota Entrada'
        object cxGrid2: TDBGrid
          Left = 8
          Top = 16
          Width = 860
          Height = 100
          DataSource = DS_NotaEntrada
          PopupMenu = PopupMenu6
          Columns = <
            item
              FieldName = 'NOTA_ENTRADA'
              Title.Caption = 'Nota Entrada'
              Width = 80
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
              FieldName = 'DATA_EMISSAO'
              Title.Caption = 'Data Emissão'
              Width = 80
            end
            item
              FieldName = 'DESC_CATEGORIA'
              Title.Caption = 'Categoria'
              Width = 150
            end
            item
              FieldName = 'VALOR_TOTAL'
              Title.Caption = 'Valor Total'
              Width = 80
            end
            item
              FieldName = 'VALOR_PAGO'
              Title.Caption = 'Valor Pago'
              Width = 80
            end
            item
              FieldName = 'ADIANTAMENTO'
              Title.Caption = 'Valor Adiantamento'
              Width = 90
            end
            item
              FieldName = 'ORDEM_COMPRA'
              Title.Caption = 'Ordem Compra'
              Width = 120
            end>
        end
        object SpeedButton6: TSpeedButton
          Left = 880
          Top = 16
          Width = 90
          Height = 21
          Caption = '&Vencimentos'
        end
        object B_AnexosNotaEntrada: TSpeedButton
          Left = 880
          Top = 42
          Width = 90
          Height = 21
          Caption = ' &Anexos'
          Enabled = False
        end
      end
      object gbTipoBaixa: TGroupBox
        Align = alBottom
        Height = 120
        Caption = 'Tipo Baixa'
        Visible = False
        object cxGrid1: TDBGrid
          Align = alClient
          DataSource = DS_TipoBaixa
          ReadOnly = True
          Columns = <
            item
              FieldName = 'SEQUENCIAL_TITULO_PAGAR'
              Title.Caption = 'Chave'
              Width = 60
            end
            item
              FieldName = 'NUMERO_TITULO'
              Title.Caption = 'Número'
              Width = 100
            end
            item
              FieldName = 'RAZAO_SOCIAL'
              Title.Caption = 'Fornecedor'
              Width = 300
            end
            item
              FieldName = 'DATA_BAIXA'
              Title.Caption = 'Data Baixa'
              Width = 80
            end
            item
              FieldName = 'VALOR_PAGO'
              Title.Caption = 'Valor Pago'
              Width = 90
            end>
        end
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Histórico Cancelamento PagFor'
      object DBGrid6: TDBGrid
        Align = alClient
        DataSource = DS_HistoricoCancelamentoPagFor
        ReadOnly = True
        Columns = <
          item
            FieldName = 'SEQUENCIAL_PAGAMENTO'
            Title.Caption = 'Chave'
            Width = 60
          end
          item
            FieldName = 'NUMERO_PAGAMENTO'
            Title.Caption = 'Número Pagamento'
            Width = 110
          end
          item
            FieldName = 'DATA_PAGAMENTO'
            Title.Caption = 'Data Pagamento'
            Width = 100
          end
          item
            FieldName = 'MODALIDADE_PAGAMENTO'
            Title.Caption = 'Modalidade'
            Width = 120
          end
          item
            FieldName = 'RETORNO'
            Title.Caption = 'Retorno'
            Width = 80
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Data Baixa'
            Width = 80
          end
          item
            FieldName = 'USUARIO_CANCELAMENTO'
            Title.Caption = 'Usuário'
            Width = 90
          end
          item
            FieldName = 'DATA_CANCELAMENTO'
            Title.Caption = 'Data'
            Width = 110
          end>
      end
      object pLegendaCancelamento: TPanel
        Align = alBottom
        Height = 22
        Caption = 'Cancelamento'
        Color = 14548991
      end
    end
    object tbs_Conversao: TTabSheet
      Caption = 'Conversão'
      object dbg_Origem: TDBGrid
        Left = 8
        Top = 8
        Width = 960
        Height = 140
        DataSource = DS_ConversaoOrigem
        Columns = <
          item
            FieldName = 'LOCAL'
            Title.Caption = 'Local'
            Width = 90
          end
          item
            FieldName = 'EMPRESA'
            Title.Caption = 'Empresa'
            Width = 90
          end
          item
            FieldName = 'CHAVE'
            Title.Caption = 'Chave'
            Width = 90
          end
          item
            FieldName = 'ESP'
            Title.Caption = 'Esp'
            Width = 90
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
            Width = 90
          end
          item
            FieldName = 'EMISSAO'
            Title.Caption = 'Emissão'
            Width = 90
          end
          item
            FieldName = 'VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
      object dbg_Destino: TDBGrid
        Left = 8
        Top = 156
        Width = 960
        Height = 140
        DataSource = DS_ConversaoDestino
        Columns = <
          item
            FieldName = 'LOCAL'
            Title.Caption = 'Local'
            Width = 90
          end
          item
            FieldName = 'EMPRESA'
            Title.Caption = 'Empresa'
            Width = 90
          end
          item
            FieldName = 'CHAVE'
            Title.Caption = 'Chave'
            Width = 90
          end
          item
            FieldName = 'ESP'
            Title.Caption = 'Esp'
            Width = 90
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
            Width = 90
          end
          item
            FieldName = 'EMISSAO'
            Title.Caption = 'Emissão'
            Width = 90
          end
          item
            FieldName = 'VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
    end
    object tabTitulosAdiantamento: TTabSheet
      Caption = 'Títulos de Adiantamento'
      object DBGrid7: TDBGrid
        Align = alClient
        DataSource = DS_TitulosAdiantamento
        ReadOnly = True
        Columns = <
          item
            FieldName = 'SEQUENCIAL_TITULO_PAGAR'
            Title.Caption = 'Chave'
            Width = 60
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Número Título'
            Width = 100
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor Título'
            Width = 90
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Data Baixa'
            Width = 80
          end
          item
            FieldName = 'RAZAO_SOCIAL'
            Title.Caption = 'Fornecedor'
            Width = 260
          end
          item
            FieldName = 'VALOR_PAGO'
            Title.Caption = 'Valor Pago'
            Width = 90
          end>
      end
      object pTotalPago: TPanel
        Align = alBottom
        Height = 26
        object lbTotalPago: TLabel
          Left = 8
          Top = 6
          Width = 70
          Height = 15
          Caption = 'Total Pago'
        end
        object DBText12: TDBText
          Left = 90
          Top = 6
          Width = 110
          Height = 15
          DataSource = DS_TitulosAdiantamento
          DataField = 'TOTAL_PAGO'
        end
      end
    end
    object tbHistoricoCancelamentoBaixa: TTabSheet
      Caption = 'Hist. Cancelamento Baixa'
      object grdHistorico: TDBGrid
        Align = alClient
        DataSource = DS_HistoricoCancelamento
        ReadOnly = True
        Columns = <
          item
            FieldName = 'data_criacao'
            Title.Caption = 'Cancelamento'
            Width = 120
          end
          item
            FieldName = 'usuario'
            Title.Caption = 'Usuário'
            Width = 100
          end
          item
            FieldName = 'data'
            Title.Caption = 'Baixa'
            Width = 90
          end
          item
            FieldName = 'valor'
            Title.Caption = 'Valor'
            Width = 100
          end>
      end
    end
    object tbsHistoricoAprovacao: TTabSheet
      Caption = 'Histórico Aprovação'
      object grdHistoricoAprovacao: TDBGrid
        Align = alClient
        DataSource = DS_HistoricoAprovacao
        ReadOnly = True
        Columns = <
          item
            FieldName = 'TIPO_DESCRICAO'
            Title.Caption = 'Tipo'
            Width = 120
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usuário'
            Width = 120
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 130
          end>
      end
    end
  end
  object PopupMenu3: TPopupMenu
    object mnuAdicionaModalidade: TMenuItem
      Caption = 'Ad&iciona'
      ShortCut = 45
    end
    object mnuModificaModalidade: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object mnuExcluiModalidade: TMenuItem
      Caption = 'Excl&ui'
      ShortCut = 16430
    end
  end
  object PopupMenu4: TPopupMenu
    object mnuAdicionaOcorrencia: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object mnuExcluiOcorrencia: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object MenuItem6: TMenuItem
      Caption = 'Imprime'
      ShortCut = 16464
    end
  end
  object PopupMenu6: TPopupMenu
    object Vencimentos1: TMenuItem
      Caption = '&Vencimentos'
      ShortCut = 32854
    end
  end
end

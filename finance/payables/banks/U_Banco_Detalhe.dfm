inherited F_Banco_Detalhe: TF_Banco_Detalhe
  Caption = 'Detalhes do Banco'
  Width = 760
  Height = 460
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 640
    Height = 72
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Banco'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 70
      Height = 21
      DataSource = DS_Banco
      DataField = 'CODIGO_BANCO'
    end
    object Label2: TLabel
      Left = 90
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Nome'
    end
    object DBEdit2: TDBEdit
      Left = 90
      Top = 20
      Width = 260
      Height = 21
      DataSource = DS_Banco
      DataField = 'NOME'
      CharCase = ecUpperCase
    end
    object Label3: TLabel
      Left = 360
      Top = 4
      Width = 80
      Height = 15
      Caption = 'Página Web'
    end
    object DBEdit3: TDBEdit
      Left = 360
      Top = 20
      Width = 170
      Height = 21
      DataSource = DS_Banco
      DataField = 'HOME_PAGE'
      CharCase = ecLowerCase
    end
    object DBCheckBox1: TDBCheckBox
      Left = 8
      Top = 48
      Width = 180
      Height = 19
      Caption = 'Banco Correspondente'
      DataSource = DS_Banco
      DataField = 'BANCO_CORRESPONDENTE'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabPagamento: TTabSheet
      Caption = 'Pagamento Eletrônico'
      object Label10: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Gera Remessa'
      end
      object DBEdit10: TDBEdit
        Left = 8
        Top = 24
        Width = 300
        Height = 21
        DataSource = DS_Banco
        DataField = 'REMESSA_PAGAMENTO_ELETRONICO'
        CharCase = ecLowerCase
      end
      object Label11: TLabel
        Left = 320
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Processa Retorno'
      end
      object DBEdit11: TDBEdit
        Left = 320
        Top = 24
        Width = 300
        Height = 21
        DataSource = DS_Banco
        DataField = 'RETORNO_PAGAMENTO_ELETRONICO'
        CharCase = ecLowerCase
      end
      object Label12: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Leiaute'
      end
      object DBComboBox1: TDBComboBox
        Left = 8
        Top = 68
        Width = 110
        Height = 21
        DataSource = DS_Banco
        DataField = 'LEIAUTE_PAGFOR'
        Items.Strings = (
  'CNAB 240'
  'CNAB 320'
  'CNAB 400'
  'CNAB 500'
  'CNAB 600')
      end
      object Label13: TLabel
        Left = 130
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Codigo ISPB'
      end
      object edtCodigoISPB: TDBEdit
        Left = 130
        Top = 68
        Width = 90
        Height = 21
        DataSource = DS_Banco
        DataField = 'CODIGO_ISPB'
      end
      object Label14: TLabel
        Left = 232
        Top = 52
        Width = 140
        Height = 15
        Caption = 'Versão Layout Arquivo'
      end
      object DBEdit14: TDBEdit
        Left = 232
        Top = 68
        Width = 60
        Height = 21
        DataSource = DS_Banco
        DataField = 'VERSAO_LEIAUTE_ARQUIVO_PAGFOR'
        CharCase = ecLowerCase
        MaxLength = 3
      end
      object Label15: TLabel
        Left = 380
        Top = 52
        Width = 170
        Height = 15
        Caption = 'Densidade Gravação Remessa'
      end
      object DBEdit15: TDBEdit
        Left = 380
        Top = 68
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'DENSIDADE_GRAVACAO_PAGFOR'
        CharCase = ecLowerCase
        MaxLength = 5
      end
      object Label16: TLabel
        Left = 8
        Top = 96
        Width = 150
        Height = 15
        Caption = 'Número Inícial Remessa'
      end
      object DBEdit16: TDBEdit
        Left = 8
        Top = 112
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'NUMERO_INICIAL_REMESSA_PAGFOR'
        CharCase = ecUpperCase
        MaxLength = 5
      end
    end
    object TabCheque: TTabSheet
      Caption = 'Cheque'
      object b_valor: TButton
        Left = 470
        Top = 8
        Width = 150
        Height = 25
        Caption = '&R$ 1.234,78'
      end
      object Label20: TLabel
        Left = 8
        Top = 40
        Width = 150
        Height = 15
        Caption = 'Pague por este cheque'
      end
      object b_extenso1: TButton
        Left = 160
        Top = 36
        Width = 460
        Height = 25
        Caption = '(&Hum mil, Duzentos e trinta e quatro reais e Setenta e '
      end
      object b_extenso2: TButton
        Left = 8
        Top = 66
        Width = 612
        Height = 25
        Caption = '&Oito Centavos) * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *'
      end
      object Label21: TLabel
        Left = 8
        Top = 100
        Width = 70
        Height = 15
        Caption = 'Nominal a'
      end
      object b_nominal: TButton
        Left = 80
        Top = 96
        Width = 300
        Height = 25
        Caption = 'No&me da Empresa'
      end
      object b_cidade: TButton
        Left = 300
        Top = 130
        Width = 200
        Height = 25
        Caption = 'C&idade, Dia de Mês '
      end
      object b_ano: TButton
        Left = 506
        Top = 130
        Width = 60
        Height = 25
        Caption = '&Ano'
      end
      object btVencimento: TButton
        Left = 8
        Top = 130
        Width = 120
        Height = 25
        Caption = '&Vencimento'
      end
      object Label22: TLabel
        Left = 380
        Top = 170
        Width = 240
        Height = 15
        Caption = '____________________________________'
      end
      object Label23: TLabel
        Left = 460
        Top = 188
        Width = 80
        Height = 15
        Caption = 'Assinatura'
      end
      object Label24: TLabel
        Left = 8
        Top = 214
        Width = 110
        Height = 15
        Caption = 'Quantidade Linhas'
      end
      object DBEdit20: TDBEdit
        Left = 8
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'QUANTIDADE_LINHAS'
      end
      object Label25: TLabel
        Left = 130
        Top = 214
        Width = 80
        Height = 15
        Caption = 'Largura'
      end
      object DBEdit21: TDBEdit
        Left = 130
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'LARGURA'
      end
      object Label26: TLabel
        Left = 250
        Top = 214
        Width = 110
        Height = 15
        Caption = 'Digito Impressora'
      end
      object DBEdit22: TDBEdit
        Left = 250
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'DIGITO_IMPRESSORA_CHEQUE'
      end
      object Label27: TLabel
        Left = 370
        Top = 214
        Width = 120
        Height = 15
        Caption = 'Quantidade Cheques'
      end
      object DBEdit23: TDBEdit
        Left = 370
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Banco
        DataField = 'QUANTIDADE_CHEQUES'
      end
    end
    object TabTipoCodBar: TTabSheet
      Caption = 'Tipos de Códigos de Barra'
      object DBGrid1: TDBGrid
        PopupMenu = PopupMenuTipo
        Left = 8
        Top = 8
        Width = 500
        Height = 220
        DataSource = DS_TipoCodBar
        ReadOnly = True
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
        Columns = <
          item
            FieldName = 'ID_TIPO_CODBAR'
            Title.Caption = 'Código'
            Width = 70
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descrição'
            Width = 380
          end>
      end
      object bt_AdicionaTpCodBar: TButton
        Left = 520
        Top = 8
        Width = 100
        Height = 25
        Caption = 'Adiciona'
      end
      object bt_ModificaTpCodBar: TButton
        Left = 520
        Top = 40
        Width = 100
        Height = 25
        Caption = 'Modifica'
      end
      object bt_ExcluirTpCodBar: TButton
        Left = 520
        Top = 72
        Width = 100
        Height = 25
        Caption = 'Exclui'
      end
      object b_copiaTpCodBar: TButton
        Left = 520
        Top = 104
        Width = 100
        Height = 25
        Caption = '&Copia'
      end
      object Shape1: TPanel
        Left = 8
        Top = 236
        Width = 14
        Height = 14
        Color = 8388608
      end
      object Label30: TLabel
        Left = 28
        Top = 236
        Width = 160
        Height = 15
        Caption = 'Código de Barra Padrão'
      end
    end
    object TabProdutos: TTabSheet
      Caption = 'Produtos Financeiros'
      object DBGrid2: TDBGrid
        Left = 8
        Top = 8
        Width = 500
        Height = 240
        DataSource = DS_ProdutoFinanceiro
        ReadOnly = True
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
        Columns = <
          item
            FieldName = 'ID_PRODUTO_FINANCEIRO'
            Title.Caption = 'Código'
            Width = 80
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descrição'
            Width = 380
          end>
      end
      object SpeedButton2: TSpeedButton
        Left = 520
        Top = 8
        Width = 100
        Height = 25
        Caption = 'Adiciona'
      end
      object SpeedButton4: TSpeedButton
        Left = 520
        Top = 40
        Width = 100
        Height = 25
        Caption = 'Exclui'
      end
    end
    object TabExtrato: TTabSheet
      Caption = 'Extrato Bancário'
      object DBGrid3: TDBGrid
        PopupMenu = PopupMenuExtrato
        Left = 8
        Top = 8
        Width = 500
        Height = 240
        DataSource = DS_HistConcBanco
        ReadOnly = True
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
        Columns = <
          item
            FieldName = 'HISTORICO_CORRESPONDENTE'
            Title.Caption = 'Descrição Extrato'
            Width = 140
          end
          item
            FieldName = 'CODIGO_HISTORICO_BANCARIO'
            Title.Caption = 'Histórico Crédito'
            Width = 60
          end
          item
            FieldName = 'DESC_HIST_CRE'
            Title.Caption = 'Descrição'
            Width = 100
          end
          item
            FieldName = 'CODIGO_HISTORICO_BANCARIO_DEB'
            Title.Caption = 'Histórico Débito'
            Width = 60
          end
          item
            FieldName = 'DESC_HIST_DEB'
            Title.Caption = 'Descrição'
            Width = 100
          end
          item
            FieldName = 'FORMA_BUSCA_HIST_BANCARIO'
            Title.Caption = 'Forma Busca'
            Width = 50
          end
          item
            FieldName = 'ATUALIZA_EXTRATO'
            Title.Caption = 'Atualiza Extrato'
            Width = 50
          end>
      end
      object b_adiciona: TButton
        Left = 520
        Top = 8
        Width = 100
        Height = 25
        Caption = '&Adiciona'
      end
      object b_modifica: TButton
        Left = 520
        Top = 40
        Width = 100
        Height = 25
        Caption = '&Modifica'
      end
      object b_exclui: TButton
        Left = 520
        Top = 72
        Width = 100
        Height = 25
        Caption = '&Exclui'
      end
    end
  end
  object PopupMenuTipo: TPopupMenu
    object Adiciona2: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica2: TMenuItem
      Caption = 'Modifica'
      ShortCut = 32781
    end
    object Exclui2: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object Cpia1: TMenuItem
      Caption = 'Cópia'
    end
  end
  object PopupMenuExtrato: TPopupMenu
    object MenuItem1: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object MenuItem2: TMenuItem
      Caption = 'Modifica'
      ShortCut = 32781
    end
    object MenuItem3: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
    object N3: TMenuItem
      Caption = '-'
    end
  end
end

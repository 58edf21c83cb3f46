inherited F_Nota_Entrada_Detalhe_Novo: TF_Nota_Entrada_Detalhe_Novo
  Caption = 'Detalhes Nota Entrada'
  Width = 1000
  Height = 700
  inherited ToolBar1: TToolBar
    object b_conferir_nota: TSpeedButton
      Left = 180
      Top = 0
      Width = 100
      Height = 22
      Caption = '&Fechar Nota'
      Hint = 'Fecha/Reabre a Nota'
      ShowHint = True
    end
    object btnProtocolo: TSpeedButton
      Left = 282
      Top = 0
      Width = 80
      Height = 22
      Caption = 'Protocolo'
      Hint = 'Imprime Protocolo de Pagamento'
      ShowHint = True
    end
    object b_baixar: TSpeedButton
      Enabled = False
      Left = 364
      Top = 0
      Width = 130
      Height = 22
      Caption = '&Baixar Divergências'
      Hint = 'Baixa as divergências da nota'
      ShowHint = True
    end
    object b_reabrir: TSpeedButton
      Enabled = False
      Left = 496
      Top = 0
      Width = 130
      Height = 22
      Caption = 'Rea&brir Divergências'
      Hint = 'Liberar alteração nota'
      ShowHint = True
    end
    object b_EnviarAnalise: TSpeedButton
      Left = 728
      Top = 0
      Width = 130
      Height = 22
      Caption = 'Enviar para Análise'
    end
  end
  inherited PopupMenu1: TPopupMenu
    object N2: TMenuItem
      Caption = '-'
    end
    object FecharNota1: TMenuItem
      Caption = 'Fechar Nota'
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object BaixarDivergncias1: TMenuItem
      Caption = 'Baixar Divergências'
    end
    object ReabrirDivergncias1: TMenuItem
      Caption = 'Reabrir Divergências'
    end
    object N4: TMenuItem
      Caption = '-'
    end
    object Protocolo1: TMenuItem
      Caption = 'Protocolo'
    end
  end
  object PopupMenuVencimento: TPopupMenu
    object Adiciona2: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica2: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui2: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object MenuItem1: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object MenuItem3: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu7: TPopupMenu
    object Adiciona5: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica5: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui5: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu4: TPopupMenu
    object Adiciona3: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica3: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui3: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
    object N5: TMenuItem
      Caption = '-'
    end
    object Seleciona3: TMenuItem
      Caption = 'Seleciona'
    end
  end
  object PopupMenuCusto: TPopupMenu
    object MenuItem4: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object MenuItem6: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object MenuItem5: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object pnTopoEsquerdo: TPanel
    Left = 0
    Top = 37
    Width = 1000
    Height = 44
    Align = alTop
    BevelOuter = bvNone
      object Label_Categoria: TLabel
        Left = 8
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Categoria'
      end
      object DBEdit28: TDBEdit
        Left = 8
        Top = 20
        Width = 60
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'SEQUENCIAL_CATEGORIA_ENTRADA'
      end
      object b_categoria: TSpeedButton
        Left = 70
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Categoria'
        ShowHint = True
      end
      object dbcategoria: TDBText
        Left = 98
        Top = 23
        Width = 200
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'NOME_CATEGORIA'
      end
      object Label_Empresa: TLabel
        Left = 304
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Empresa'
      end
      object DBEdit5: TDBEdit
        Left = 304
        Top = 20
        Width = 50
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CODIGO_EMPRESA'
      end
      object b_empresa: TSpeedButton
        Left = 356
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Empresa'
        ShowHint = True
      end
      object DBText2: TDBText
        Left = 620
        Top = 23
        Width = 300
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'RAZAO_SOCIAL_EMPRESA'
      end
      object Label_Moeda: TLabel
        Left = 390
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Moeda'
      end
      object DBEdit31: TDBEdit
        Left = 390
        Top = 20
        Width = 40
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CODIGO_INDICE'
      end
      object b_moeda: TSpeedButton
        Left = 432
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Moeda'
        ShowHint = True
      end
      object DBText10: TDBText
        Left = 460
        Top = 23
        Width = 150
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'DESCRICAO_INDICE'
      end
  end
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 1000
    Height = 220
    Align = alTop
    BevelOuter = bvNone
    object pnlIdentificacao: TPanel
      Left = 0
      Top = 0
      Width = 980
      Height = 110
      BevelOuter = bvNone
      object Label1: TLabel
        Left = 388
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Fornecedor'
      end
      object DBEdit1: TDBEdit
        Left = 388
        Top = 20
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CODIGO_FORNECEDOR'
      end
      object b_fornecedor: TSpeedButton
        Left = 460
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Fornecedor'
        ShowHint = True
      end
      object DBEdtCNPJPessoa: TDBEdit
        Left = 488
        Top = 20
        Width = 130
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CGC_FORNECEDOR'
      end
      object DBText1: TDBText
        Left = 624
        Top = 23
        Width = 340
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'RAZAO_SOCIAL_FORNECEDOR'
      end
      object edtCodTransparente: TEdit
        Left = 388
        Top = 20
        Width = 70
        Height = 21
        TabStop = False
        Color = clWhite
        Font.Color = clGray
        Text = 'Código'
      end
      object edtCNPJTransparente: TEdit
        Left = 488
        Top = 20
        Width = 130
        Height = 21
        TabStop = False
        Color = clWhite
        Font.Color = clGray
        Text = 'CNPJ'
      end
      object Label_Modelo: TLabel
        Left = 70
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Modelo Doc.'
      end
      object DBEdtModeloDocumento: TDBEdit
        Left = 70
        Top = 64
        Width = 40
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CODIGO_MODELO_DOCUMENTO'
      end
      object Label_Especie: TLabel
        Left = 126
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Espécie'
      end
      object DBEdit2: TDBEdit
        Left = 126
        Top = 64
        Width = 50
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'ESPECIE'
      end
      object Label_Serie: TLabel
        Left = 182
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Série'
      end
      object DBEdit3: TDBEdit
        Left = 182
        Top = 64
        Width = 40
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'SERIE'
      end
      object Label_Nota: TLabel
        Left = 240
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Documento'
      end
      object DBEdit4: TDBEdit
        Left = 240
        Top = 64
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'NOTA_ENTRADA'
      end
      object DBEdit25: TDBEdit
        Left = 316
        Top = 64
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'DOCUMENTO'
      end
      object Label29: TLabel
        Left = 390
        Top = 67
        Width = 10
        Height = 15
        Caption = 'a'
      end
      object DBEdit30: TDBEdit
        Left = 402
        Top = 64
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'NUMERO_COMPLEMENTO'
      end
      object Label_Emissao: TLabel
        Left = 480
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Emissão'
      end
      object dbDataEmissao: TDBDateEdit
        Left = 480
        Top = 64
        Width = 100
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'DATA_EMISSAO'
      end
      object Label_Entrada: TLabel
        Left = 586
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Entrada'
      end
      object DBDateEdit1: TDBDateEdit
        Left = 586
        Top = 64
        Width = 100
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'DATA_ENTRADA'
      end
      object LblNFOrigem: TLabel
        Left = 692
        Top = 48
        Width = 90
        Height = 15
        Caption = 'NF Origem'
      end
      object dbNFOrigem: TDBEdit
        Left = 692
        Top = 64
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'NOTA_COMPLEMENTO'
      end
      object b_NF_Origem: TSpeedButton
        Left = 764
        Top = 63
        Width = 24
        Height = 22
        Caption = '...'
      end
      object LblSerieComplemento: TLabel
        Left = 792
        Top = 48
        Width = 90
        Height = 15
        Caption = 'Série NF Origem'
      end
      object dbSerieOrigem: TDBEdit
        Left = 792
        Top = 64
        Width = 40
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'SERIE_COMPLEMENTO'
      end
      object Label_Chave: TLabel
        Left = 8
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Chave de Acesso'
      end
      object DBEdit_ChaveAcessoNFe: TDBEdit
        Left = 100
        Top = 86
        Width = 330
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CHAVE_ACESSO_NFE'
      end
      object LblResultadoSefaz: TLabel
        Left = 458
        Top = 70
        Width = 200
        Height = 15
      end
      object imgChaveValidaSefaz: TImage
        Left = 434
        Top = 86
        Width = 20
        Height = 20
        Hint = 'Nota Importada, válida no SEFAZ'
        ShowHint = True
        Visible = False
      end
      object PnConsultaChaveAcesso: TPanel
        Visible = False
        Left = 658
        Top = 64
        Width = 60
        Height = 24
        BevelOuter = bvNone
        object SBConsultaSEFAZ: TSpeedButton
          Left = 0
          Top = 0
          Width = 24
          Height = 22
          Caption = '?'
          Hint = 'Consultar situação da Nota na SEFAZ.'
          ShowHint = True
        end
        object SBSinconizaSEFAZ: TSpeedButton
          Left = 28
          Top = 0
          Width = 24
          Height = 22
          Caption = 'S'
          Hint = 'Sincronizar com SEFAZ.'
          ShowHint = True
        end
      end
      object PnResultadoSefaz: TPanel
        Left = 720
        Top = 64
        Width = 26
        Height = 24
        BevelOuter = bvNone
        Enabled = False
        object SBResultadoSefazOk: TSpeedButton
          Left = 0
          Top = 0
          Width = 24
          Height = 22
          Caption = 'OK'
          Visible = False
        end
        object SBResultadoSefazErro: TSpeedButton
          Left = 0
          Top = 0
          Width = 24
          Height = 22
          Caption = 'X'
          Visible = False
        end
      end
    end
    object Panel22: TPanel
      Left = 0
      Top = 110
      Width = 980
      Height = 50
      BevelOuter = bvNone
      object Label_Produtos: TLabel
        Left = 8
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Valor Produtos'
      end
      object DBEdit7: TDBEdit
        Left = 8
        Top = 16
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'TOTAL_PRODUTOS'
      end
      object Label_Descontos: TLabel
        Left = 104
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Descontos'
      end
      object DBEdit8: TDBEdit
        Left = 104
        Top = 16
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'DESCONTOS'
      end
      object Label_Despesas: TLabel
        Left = 200
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Despesas Acessórias'
      end
      object DBEdit9: TDBEdit
        Left = 200
        Top = 16
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'DESPESAS_ACESSORIAS'
      end
      object Label_Servicos: TLabel
        Left = 296
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Valor Serviço'
      end
      object DBEdit29: TDBEdit
        Left = 296
        Top = 16
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'VALOR_SERVICO'
      end
      object Label_IPI: TLabel
        Left = 392
        Top = 0
        Width = 90
        Height = 15
        Caption = 'IPI'
      end
      object DBEdit27: TDBEdit
        Left = 392
        Top = 16
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'VALOR_IPI'
      end
      object Label_Frete: TLabel
        Left = 700
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Frete'
      end
      object DBEdit6: TDBEdit
        Left = 700
        Top = 16
        Width = 90
        Height = 21
        Enabled = False
        DataSource = DS_Nota_Entrada
        DataField = 'FRETE'
      end
      object Label_ST: TLabel
        Left = 796
        Top = 0
        Width = 110
        Height = 15
        Caption = 'ICMS Substituição'
      end
      object DBEdit26: TDBEdit
        Left = 796
        Top = 16
        Width = 90
        Height = 21
        Enabled = False
        DataSource = DS_Nota_Entrada
        DataField = 'SUBSTITUICAO_ICMS'
      end
      object Label_Total: TLabel
        Left = 488
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Valor Total'
      end
      object DBEdit10: TDBEdit
        Left = 488
        Top = 16
        Width = 100
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'VALOR_TOTAL'
      end
      object Label63: TLabel
        Visible = False
        Left = 596
        Top = 0
        Width = 90
        Height = 15
        Caption = 'UF Destino'
      end
      object DBLookupComboBox1: TDBLookupComboBox
        Visible = False
        Left = 596
        Top = 16
        Width = 60
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'UF_DESTINO'
      end
    end
    object panel_Solicitante: TPanel
      Visible = False
      Left = 0
      Top = 160
      Width = 300
      Height = 44
      BevelOuter = bvNone
      object Label_Solicitante: TLabel
        Left = 8
        Top = 0
        Width = 90
        Height = 15
        Caption = 'Solicitante'
      end
      object DBEdit11: TDBEdit
        Left = 8
        Top = 16
        Width = 70
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'CODIGO_FUNCIONARIO'
      end
      object b_solicitante: TSpeedButton
        Left = 80
        Top = 15
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Solicitante'
        ShowHint = True
      end
      object DBText16: TDBText
        Left = 108
        Top = 19
        Width = 180
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'NOME'
      end
    end
    object GroupBox1: TGroupBox
      Left = 300
      Top = 160
      Width = 200
      Height = 56
      Caption = 'Ordem Compra'
      object b_add_ordem: TSpeedButton
        Left = 8
        Top = 20
        Width = 24
        Height = 22
        Caption = '+'
      end
      object b_exclui_ordem: TSpeedButton
        Left = 36
        Top = 20
        Width = 24
        Height = 22
        Caption = '-'
      end
    end
    object GroupBox6: TGroupBox
      Visible = False
      Left = 500
      Top = 160
      Width = 160
      Height = 56
      Caption = 'Boletim Ocorrência'
      object SpeedButton8: TSpeedButton
        Left = 8
        Top = 20
        Width = 24
        Height = 22
        Caption = '+'
      end
      object SpeedButton9: TSpeedButton
        Left = 36
        Top = 20
        Width = 24
        Height = 22
        Caption = '-'
      end
    end
    object GRB_RegraFinanceira: TGroupBox
      Visible = False
      Left = 660
      Top = 160
      Width = 200
      Height = 56
      Caption = 'Regra Financeira'
      object cxDB_RegraFinanceira: TDBRadioGroup
        Left = 8
        Top = 16
        Width = 180
        Height = 34
        DataSource = DS_Nota_Entrada
        DataField = 'REGRA_FINANCEIRA_DEVOLUCAO'
        Columns = 2
        Items.Strings = (
'Reembolso'
'Compensação')
        Values.Strings = (
'R'
'C')
      end
    end
    object gbOrdemAbastecimento: TGroupBox
      Visible = False
      Left = 300
      Top = 160
      Width = 200
      Height = 56
      Caption = 'Ordem Abastecimento'
    end
    object grbContratoDespesas: TGroupBox
      Visible = False
      Left = 0
      Top = 216
      Width = 600
      Height = 56
      Caption = 'Contrato Despesas'
      object Label_Contrato: TLabel
        Left = 8
        Top = 4
        Width = 80
        Height = 15
        Caption = 'Contrato'
      end
      object edtContrato: TDBEdit
        Left = 8
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'ID_CONTRATO'
      end
      object btnContrato: TSpeedButton
        Left = 90
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
      end
      object txtContrato: TDBText
        Left = 8
        Top = 44
        Width = 280
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'DESCRICAO_CONTRATO'
      end
      object Label_Parcela: TLabel
        Left = 120
        Top = 4
        Width = 60
        Height = 15
        Caption = 'Parcela'
      end
      object edtParcela: TDBEdit
        Left = 120
        Top = 20
        Width = 60
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'NUMERO_TITULO'
      end
      object btnParcela: TSpeedButton
        Left = 182
        Top = 19
        Width = 24
        Height = 22
        Caption = '...'
      end
      object Label_Vencimento: TLabel
        Left = 212
        Top = 4
        Width = 90
        Height = 15
        Caption = 'Vencimento'
      end
      object edtDataVencimento: TDBDateEdit
        Left = 212
        Top = 20
        Width = 90
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'VENCIMENTO_PARCELA'
      end
      object Label_ValorParcela: TLabel
        Left = 310
        Top = 4
        Width = 60
        Height = 15
        Caption = 'Valor'
      end
      object txtValor: TDBText
        Left = 310
        Top = 23
        Width = 90
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'VALOR_TITULO'
      end
    end
    object groupOrdemCompraAnimais: TGroupBox
      Visible = False
      Left = 600
      Top = 216
      Width = 200
      Height = 56
      Caption = 'Ordem Compra Animais'
      object btnAdicionaOc: TSpeedButton
        Left = 8
        Top = 20
        Width = 24
        Height = 22
        Caption = '+'
      end
      object btnExcluiOc: TSpeedButton
        Left = 36
        Top = 20
        Width = 24
        Height = 22
        Caption = '-'
      end
    end
    object gbCartaFrete: TGroupBox
      Visible = False
      Left = 800
      Top = 216
      Width = 170
      Height = 56
      Caption = 'Carta Frete'
    end
    object PnRecepcao: TPanel
      Visible = False
      Left = 860
      Top = 160
      Width = 110
      Height = 56
      BevelOuter = bvNone
    end
    object GroupBox4: TGroupBox
      Left = 0
      Top = 272
      Width = 600
      Height = 40
      Caption = 'Observações'
    end
    object grpInformacoesfisco: TGroupBox
      Visible = False
      Left = 600
      Top = 272
      Width = 300
      Height = 40
      Caption = ' Informações Adicionais do Fisco '
    end
    object PnlContaCorrente: TPanel
      Visible = False
      Left = 900
      Top = 272
      Width = 80
      Height = 40
      BevelOuter = bvNone
      object Label_ContaCorrente: TLabel
        Left = 4
        Top = 0
        Width = 160
        Height = 15
        Caption = 'Fechamento Comissão Venda'
      end
      object DBContaCorrente: TDBEdit
        Left = 4
        Top = 16
        Width = 50
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'ID_CONTA_CORRENTE_AGENTE'
      end
      object SbtContaCorrente: TSpeedButton
        Left = 56
        Top = 15
        Width = 24
        Height = 22
        Caption = '...'
      end
    end
    object Pnl_FechamentoComissaEntidade: TPanel
      Visible = False
      Left = 900
      Top = 272
      Width = 80
      Height = 40
      BevelOuter = bvNone
      object Lb_ComissaoEntidade: TLabel
        Left = 4
        Top = 4
        Width = 70
        Height = 15
      end
      object DBE_ComissaoEntidade: TDBEdit
        Left = 4
        Top = 18
        Width = 50
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'ID_CONTA_CORRENTE_ENTIDADE'
      end
      object b_comissaoentidade: TSpeedButton
        Left = 56
        Top = 17
        Width = 24
        Height = 22
        Caption = '...'
      end
    end
    object panel_propriedade: TPanel
      Visible = False
      Left = 620
      Top = 160
      Width = 240
      Height = 44
      BevelOuter = bvNone
      object Label_Propriedade: TLabel
        Left = 4
        Top = 0
        Width = 120
        Height = 15
        Caption = 'Propriedade Rural'
      end
      object DBEdit32: TDBEdit
        Left = 4
        Top = 16
        Width = 60
        Height = 21
        DataSource = DS_Nota_Entrada
        DataField = 'ID_PROPRIEDADE_RURAL'
      end
      object b_propriedade: TSpeedButton
        Left = 66
        Top = 15
        Width = 24
        Height = 22
        Caption = '...'
        Hint = 'Pesquisar Propriedade Rural'
        ShowHint = True
      end
      object DBText15: TDBText
        Left = 94
        Top = 19
        Width = 140
        Height = 17
        DataSource = DS_Nota_Entrada
        DataField = 'DESC_PROPRIEDADE_RURAL'
      end
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabSheetItens: TTabSheet
      Caption = 'I&tens'
      object Panel7: TPanel
        Left = 0
        Top = 0
        Width = 980
        Height = 28
        BevelOuter = bvNone
        object b_add_item: TSpeedButton
          Left = 4
          Top = 2
          Width = 70
          Height = 22
          Hint = 'Adiciona registro '
          Caption = 'Adiciona'
        end
        object b_modifica_item: TSpeedButton
          Left = 76
          Top = 2
          Width = 70
          Height = 22
          Hint = 'Modifica registro '
          Caption = 'Modifica'
        end
        object b_exclui_item: TSpeedButton
          Left = 148
          Top = 2
          Width = 70
          Height = 22
          Hint = 'Exclui registro '
          Caption = 'Exclui'
        end
        object b_Historico_OC: TSpeedButton
          Left = 640
          Top = 2
          Width = 90
          Height = 22
          Hint = 'Histórico OC'
          Caption = 'Histórico OC'
          Visible = False
        end
      end
      object GroupBox2: TGroupBox
        Left = 230
        Top = 0
        Width = 400
        Height = 28
        Caption = ' Pesquisa '
        object cbCampoPesq: TComboBox
          Left = 4
          Top = 4
          Width = 120
          Height = 21
          Style = csDropDownList
          Items.Strings = (
            'Código'
            'Descrição')
        end
        object edtPesq: TEdit
          Left = 128
          Top = 4
          Width = 200
          Height = 21
        end
      end
      object grd_ItensEntrada: TDBGrid
        Left = 0
        Top = 30
        Width = 740
        Height = 200
        DataSource = DS_Item_Entrada
        PopupMenu = PopupMenu4
        Columns = <
          item
            FieldName = 'SELECIONADO'
            Title.Caption = ' '
            Width = 20
          end
          item
            FieldName = 'CODIGO_MATERIAL'
            Title.Caption = 'Código'
            Width = 60
          end
          item
            FieldName = 'NOME_MATERIAL'
            Title.Caption = 'Nome'
            Width = 200
          end
          item
            FieldName = 'CODIGO_MATERIAL_FORNECEDOR'
            Title.Caption = 'Cód. Fabricante'
            Width = 90
          end
          item
            FieldName = 'CODIGO_ALMOXARIFADO'
            Title.Caption = 'Almox.'
            Width = 50
          end
          item
            FieldName = 'NOTA_REMESSA'
            Title.Caption = 'Nota Remessa'
            Width = 80
          end
          item
            FieldName = 'QUANTIDADE_CONVERSAO'
            Title.Caption = 'Quantidade'
            Width = 80
          end
          item
            FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Title.Caption = 'Und'
            Width = 40
          end
          item
            FieldName = 'VALOR_UNITARIO_ITEM'
            Title.Caption = 'Unitário'
            Width = 90
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
            Width = 90
          end
          item
            FieldName = 'PERCENTUAL_DESCONTO'
            Title.Caption = '% Desconto'
            Width = 70
          end
          item
            FieldName = 'VALOR_DESCONTO'
            Title.Caption = 'Desconto'
            Width = 70
          end
          item
            FieldName = 'PERCENTUAL_ACRESCIMO'
            Title.Caption = '% Acréscimo'
            Width = 70
          end
          item
            FieldName = 'VALOR_ACRESCIMO'
            Title.Caption = 'Acréscimo'
            Width = 70
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Custo Médio'
            Width = 90
          end
          item
            FieldName = 'CODIGO_NATUREZA_OPERACAO'
            Title.Caption = 'CFOP'
            Width = 50
          end
          item
            FieldName = 'CODIGO_CONTA_CONTABIL'
            Title.Caption = 'Conta Contábil'
            Width = 90
          end
          item
            FieldName = 'CODIGO_SITUACAO_TRIBUTARIA'
            Title.Caption = 'ICMS CST'
            Width = 55
          end
          item
            FieldName = 'BASE_CALCULO_ICMS'
            Title.Caption = 'ICMS Base Cálculo'
            Width = 90
          end
          item
            FieldName = 'ICMS'
            Title.Caption = 'ICMS Alíquota'
            Width = 70
          end
          item
            FieldName = 'REDUCAO_ICMS'
            Title.Caption = 'ICMS Redução'
            Width = 75
          end
          item
            FieldName = 'VALOR_ICMS_NFE'
            Title.Caption = 'ICMS Valor Imposto'
            Width = 95
          end
          item
            FieldName = 'VALOR_ICMS_ISENTAS'
            Title.Caption = 'ICMS Isentas'
            Width = 80
          end
          item
            FieldName = 'VALOR_ICMS_OUTRAS'
            Title.Caption = 'ICMS Outras'
            Width = 80
          end
          item
            FieldName = 'BASE_CALCULO_ICMS_ST'
            Title.Caption = 'ST Base Cálculo'
            Width = 90
          end
          item
            FieldName = 'ALIQUOTA_ICMS_ST'
            Title.Caption = 'ST Alíquota Interna'
            Width = 90
          end
          item
            FieldName = 'ALIQUOTA_REDUCAO_ICMS_ST'
            Title.Caption = 'ST Redução'
            Width = 70
          end
          item
            FieldName = 'VALOR_ICMS_ST'
            Title.Caption = 'ST Valor Imposto'
            Width = 90
          end
          item
            FieldName = 'SITUACAO_TRIBUTARIA_IPI'
            Title.Caption = 'IPI CST'
            Width = 50
          end
          item
            FieldName = 'BASE_CALCULO_IPI'
            Title.Caption = 'IPI Base Cálculo'
            Width = 90
          end
          item
            FieldName = 'IPI'
            Title.Caption = 'IPI Alíquota'
            Width = 70
          end
          item
            FieldName = 'VALOR_IPI_NFE'
            Title.Caption = 'IPI Valor Imposto'
            Width = 90
          end
          item
            FieldName = 'VALOR_IPI_ISENTAS'
            Title.Caption = 'IPI Isentas'
            Width = 80
          end
          item
            FieldName = 'VALOR_IPI_OUTRAS'
            Title.Caption = 'IPI Outras'
            Width = 80
          end
          item
            FieldName = 'DIFAL_BASE_ICMS_DESTINO'
            Title.Caption = 'DIFAL Base Cálculo'
            Width = 95
          end
          item
            FieldName = 'DIFAL_ALIQUOTA_ICMS_DESTINO'
            Title.Caption = 'DIFAL Alíquota Interna'
            Width = 105
          end
          item
            FieldName = 'DIFAL_ALIQUOTA_REDUCAO_DESTINO'
            Title.Caption = 'DIFAL Redução'
            Width = 75
          end
          item
            FieldName = 'DIFAL_ALIQUOTA_INTERESTADUAL'
            Title.Caption = 'DIFAL Alíquota ICMS'
            Width = 100
          end
          item
            FieldName = 'DIFAL_VALOR_ICMS_INICIO'
            Title.Caption = 'DIFAL Valor Remetente'
            Width = 110
          end
          item
            FieldName = 'DIFAL_VALOR_ICMS_DESTINO'
            Title.Caption = 'DIFAL Valor Destinatário'
            Width = 115
          end
          item
            FieldName = 'DIFAL_VALOR_COMBATE_POBREZA'
            Title.Caption = 'DIFAL Fundo Combate Pobreza'
            Width = 145
          end
          item
            FieldName = 'SITUACAO_TRIBUTARIA_PIS'
            Title.Caption = 'PIS/PASEP CST'
            Width = 80
          end
          item
            FieldName = 'BASE_CALCULO_PIS'
            Title.Caption = 'PIS/PASEP Base Cálculo'
            Width = 115
          end
          item
            FieldName = 'ALIQUOTA_PERCENTUAL_PIS'
            Title.Caption = 'PIS/PASEP Alíquota'
            Width = 95
          end
          item
            FieldName = 'BASE_PIS_MI'
            Title.Caption = 'PIS/PASEP MI'
            Width = 70
          end
          item
            FieldName = 'BASE_PIS_NT'
            Title.Caption = 'PIS/PASEP NT'
            Width = 70
          end
          item
            FieldName = 'BASE_PIS_EX'
            Title.Caption = 'PIS/PASEP EX'
            Width = 70
          end
          item
            FieldName = 'BASE_CREDITO_PIS'
            Title.Caption = 'PIS/PASEP Base Crédito'
            Width = 115
          end
          item
            FieldName = 'VALOR_CREDITO_PIS'
            Title.Caption = 'PIS/PASEP Valor Crédito'
            Width = 115
          end
          item
            FieldName = 'SITUACAO_TRIBUTARIA_COFINS'
            Title.Caption = 'COFINS CST'
            Width = 65
          end
          item
            FieldName = 'BASE_CALCULO_COFINS'
            Title.Caption = 'COFINS Base Cálculo'
            Width = 105
          end
          item
            FieldName = 'ALIQUOTA_PERCENTUAL_COFINS'
            Title.Caption = 'COFINS Alíquota'
            Width = 80
          end
          item
            FieldName = 'BASE_COFINS_MI'
            Title.Caption = 'COFINS MI'
            Width = 70
          end
          item
            FieldName = 'BASE_COFINS_NT'
            Title.Caption = 'COFINS NT'
            Width = 70
          end
          item
            FieldName = 'BASE_COFINS_EX'
            Title.Caption = 'COFINS EX'
            Width = 70
          end
          item
            FieldName = 'BASE_CREDITO_COFINS'
            Title.Caption = 'COFINS Base Crédito'
            Width = 105
          end
          item
            FieldName = 'VALOR_CREDITO_COFINS'
            Title.Caption = 'COFINS Valor Crédito'
            Width = 105
          end>
      end
      object b_MarcarTodos: TSpeedButton
        Left = 0
        Top = 232
        Width = 24
        Height = 22
        Hint = 'Selecionar Todos'
        Caption = '+'
      end
      object b_DesmarcarTodos: TSpeedButton
        Left = 26
        Top = 232
        Width = 24
        Height = 22
        Hint = 'Desmarcar Todos'
        Caption = '-'
      end
      object view_ItensOrdemCompra: TDBGrid
        Left = 0
        Top = 256
        Width = 740
        Height = 110
        DataSource = DS_ItensOrdemCompra
        ReadOnly = True
        Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgRowSelect]
        Columns = <
          item
            FieldName = 'ANO_NUMERO_ORDEM_COMPRA'
            Title.Caption = 'Ano/OC'
            Width = 70
          end
          item
            FieldName = 'ID_ITEM_COMPRA'
            Title.Caption = 'Ítem OC'
            Width = 60
          end
          item
            FieldName = 'CODIGO_MATERIAL'
            Title.Caption = 'Material'
            Width = 60
          end
          item
            FieldName = 'DESCR_MATERIAL'
            Title.Caption = 'Nome'
            Width = 180
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Qtd. Solicitada'
            Width = 90
          end
          item
            FieldName = 'QUANTIDADE_RECEBIDA'
            Title.Caption = 'Qtd. Recebida'
            Width = 90
          end
          item
            FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Title.Caption = 'Und.'
            Width = 40
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Vl. Unitário'
            Width = 90
          end
          item
            FieldName = 'FRETE'
            Title.Caption = 'Frete'
            Width = 70
          end
          item
            FieldName = 'VALOR_IMPOSTOS'
            Title.Caption = 'Impostos'
            Width = 70
          end
          item
            FieldName = 'DESCONTO_VALOR'
            Title.Caption = 'Desconto'
            Width = 70
          end
          item
            FieldName = 'ACRESCIMO_VALOR'
            Title.Caption = 'Acréscimo'
            Width = 70
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Total'
            Width = 90
          end>
      end
    end
    object TabSheetImpostos: TTabSheet
      Caption = 'Imp&ostos'
      object GrIcmsIpi: TGroupBox
        Left = 0
        Top = 0
        Width = 980
        Height = 150
        Caption = ' ICMS/IPI/PIS/COFINS/ISS '
        object Panel8: TPanel
          Left = 0
          Top = 14
          Width = 970
          Height = 26
          BevelOuter = bvNone
          object b_adiciona_tributacao: TSpeedButton
            Left = 4
            Top = 2
            Width = 70
            Height = 22
            Caption = 'Adiciona'
          end
          object b_exclui_tributacao: TSpeedButton
            Left = 76
            Top = 2
            Width = 70
            Height = 22
            Caption = 'Exclui'
          end
          object Label_Natureza: TLabel
            Left = 160
            Top = 5
            Width = 90
            Height = 15
            Caption = 'Natureza Operação'
          end
          object Edit1: TComboBox
            Left = 256
            Top = 2
            Width = 90
            Height = 21
            Text = '0'
          end
          object SpeedButton1: TSpeedButton
            Left = 348
            Top = 2
            Width = 22
            Height = 22
            Caption = '...'
          end
          object Label32: TLabel
            Left = 374
            Top = 5
            Width = 300
            Height = 15
          end
          object b_gera_tributacao: TSpeedButton
            Left = 680
            Top = 2
            Width = 80
            Height = 22
            Caption = 'Processar'
            Enabled = False
          end
        end
        object view_Tributacao: TDBGrid
          Left = 0
          Top = 40
          Width = 970
          Height = 100
          ReadOnly = True
          PopupMenu = PopupMenu5
          Columns = <
            item
              FieldName = 'TIPO_IMPOSTO'
              Title.Caption = 'Tipo Imposto'
              Width = 80
            end
            item
              FieldName = 'CODIGO_NATUREZA_OPERACAO'
              Title.Caption = 'Natureza'
              Width = 70
            end
            item
              FieldName = 'DESCRICAO_NATUREZA_OPERACAO'
              Title.Caption = 'Descrição'
              Width = 200
            end
            item
              FieldName = 'TRIBUTACAO'
              Title.Caption = 'Tipo'
              Width = 90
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
              FieldName = 'IMPOSTO_CREDITADO'
              Title.Caption = 'Valor Imposto'
              Width = 90
            end
            item
              FieldName = 'OBSERVACOES'
              Title.Caption = 'Observações'
              Width = 200
            end>
        end
      end
      object GrOutrosImpostos: TGroupBox
        Left = 0
        Top = 150
        Width = 980
        Height = 150
        Caption = ' Outros Impostos '
        object Panel13: TPanel
          Left = 0
          Top = 14
          Width = 970
          Height = 26
          BevelOuter = bvNone
          object b_add_tributacao: TSpeedButton
            Left = 4
            Top = 2
            Width = 70
            Height = 22
            Caption = 'Adiciona'
          end
          object b_modifica_tributacao: TSpeedButton
            Left = 76
            Top = 2
            Width = 70
            Height = 22
            Caption = 'Modifica'
          end
          object b_del_tributacao: TSpeedButton
            Left = 148
            Top = 2
            Width = 70
            Height = 22
            Caption = 'Exclui'
          end
        end
        object view_OutrosImpostos: TDBGrid
          Left = 0
          Top = 40
          Width = 970
          Height = 100
          ReadOnly = True
          PopupMenu = PopupMenu7
          Columns = <
            item
              FieldName = 'NOME_IMPOSTO'
              Title.Caption = 'Imposto'
              Width = 250
            end
            item
              FieldName = 'BASE_CALCULO'
              Title.Caption = 'Base Cálculo'
              Width = 110
            end
            item
              FieldName = 'ALIQUOTA'
              Title.Caption = 'Alíquota'
              Width = 90
            end
            item
              FieldName = 'IMPOSTO_CREDITADO'
              Title.Caption = 'Valor'
              Width = 110
            end>
        end
      end
    end
    object TabSheetFrete: TTabSheet
      Caption = 'Rateio de Frete'
      object Panel12: TPanel
        Left = 0
        Top = 0
        Width = 980
        Height = 28
        BevelOuter = bvNone
      end
      object panelFrete: TPanel
        Left = 0
        Top = 28
        Width = 980
        Height = 28
        BevelOuter = bvNone
      end
      object grd_FreteNota: TDBGrid
        Left = 0
        Top = 56
        Width = 740
        Height = 200
      end
    end
    object TabSheetCusto: TTabSheet
      Caption = 'Fin&anceiro'
      object pnDistribuicaoFinanceiraTopo: TPanel
        Left = 0
        Top = 0
        Width = 980
        Height = 28
        Align = alTop
        BevelOuter = bvNone
        object Label38: TLabel
          Left = 8
          Top = 6
          Width = 40
          Height = 15
          Caption = 'Tabela'
        end
        object Edit2: TEdit
          Left = 52
          Top = 3
          Width = 70
          Height = 22
        end
        object SpeedButton2: TSpeedButton
          Left = 124
          Top = 3
          Width = 23
          Height = 22
          Hint = 'Pesquisar Tabela de Rateio'
          ShowHint = True
          Caption = '...'
        end
        object SpeedButton3: TSpeedButton
          Left = 150
          Top = 3
          Width = 23
          Height = 22
          Hint = 'Incluir a Distribuição Financeira pela Tabela'
          ShowHint = True
          Caption = 'OK'
        end
        object Label39: TLabel
          Left = 180
          Top = 6
          Width = 300
          Height = 15
          Caption = ''
        end
      end
      object GrCusto: TGroupBox
        Left = 0
        Top = 28
        Width = 980
        Height = 150
        Align = alTop
        Caption = ' Distribuição Financeira '
        object Panel16: TPanel
          Left = 0
          Top = 14
          Width = 970
          Height = 26
          BevelOuter = bvNone
          object b_AdicionaCusto: TSpeedButton
            Left = 4
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Adiciona registro '
            ShowHint = True
            Caption = 'Adiciona'
          end
          object b_ModificaCusto: TSpeedButton
            Left = 76
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Modifica registro '
            ShowHint = True
            Caption = 'Modifica'
          end
          object b_ExcluiCusto: TSpeedButton
            Left = 148
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Exclui registro '
            ShowHint = True
            Caption = 'Exclui'
          end
        end
        object grd_DistribuicaoCusto: TcxGrid
          Left = 0
          Top = 40
          Width = 970
          Height = 80
          PopupMenu = PopupMenuCusto
          object view_DistribuicaoCusto: TcxGridDBTableView
            DataController.DataSource = DS_DistribuicaoCusto
            OptionsData.Editing = False
            OptionsView.Footer = True
            OptionsView.GroupByBox = False
            object view_DistribuicaoCustoCODIGO_EMPENHO: TcxGridDBColumn
              Caption = 'Cód.'
              DataBinding.FieldName = 'CODIGO_EMPENHO'
              Options.Editing = False
              Width = 60
            end
            object view_DistribuicaoCustoDESCRICAO_EMPENHO: TcxGridDBColumn
              Caption = 'Emprenho'
              DataBinding.FieldName = 'DESCRICAO_EMPENHO'
              Options.Editing = False
              Width = 200
            end
            object view_DistribuicaoCustoCODIGO_OBJETO_CUSTO: TcxGridDBColumn
              Caption = 'Cód.'
              DataBinding.FieldName = 'CODIGO_OBJETO_CUSTO'
              Options.Editing = False
              Width = 60
            end
            object view_DistribuicaoCustoDESCRICAO_OBJETO_CUSTO: TcxGridDBColumn
              Caption = 'Objeto Custo'
              DataBinding.FieldName = 'DESCRICAO_OBJETO_CUSTO'
              Options.Editing = False
              Width = 200
            end
            object view_DistribuicaoCustoCONTA: TcxGridDBColumn
              Caption = 'Cód.'
              DataBinding.FieldName = 'CONTA'
              Options.Editing = False
              Width = 80
            end
            object view_DistribuicaoCustoDESCRICAO_CONTA_CONTABIL: TcxGridDBColumn
              Caption = 'Conta Contábil'
              DataBinding.FieldName = 'DESCRICAO_CONTA_CONTABIL'
              Options.Editing = False
              Width = 200
            end
            object view_DistribuicaoCustoVALOR: TcxGridDBColumn
              Caption = 'Valor'
              DataBinding.FieldName = 'VALOR'
              Options.Editing = False
              Width = 90
            end
            DataController.Summary.FooterSummaryItems = <
              item
                Kind = skSum
                Column = view_DistribuicaoCustoVALOR
                Format = ',0.00'
              end>
          end
          object grd_DistribuicaoCustoLevel1: TcxGridLevel
            GridView = view_DistribuicaoCusto
          end
        end
        object pnDistribuicaoFinanceiraBottom: TPanel
          Left = 0
          Top = 122
          Width = 970
          Height = 24
          BevelOuter = bvNone
          object Label40: TLabel
            Left = 8
            Top = 4
            Width = 60
            Height = 15
            Caption = 'Valor Nota'
          end
          object DBTextValorNota: TDBText
            Left = 72
            Top = 4
            Width = 90
            Height = 15
            DataSource = DS_Nota_Entrada
            DataField = 'VALOR_TOTAL'
          end
          object Label41: TLabel
            Left = 180
            Top = 4
            Width = 60
            Height = 15
            Caption = 'Distribuído'
          end
          object DBTextDistribuido: TDBText
            Left = 244
            Top = 4
            Width = 90
            Height = 15
            DataSource = DS_Total_Custo
            DataField = 'VALOR_DISTRIBUIDO'
          end
          object Label42: TLabel
            Left = 352
            Top = 4
            Width = 60
            Height = 15
            Caption = 'A Distribuir'
          end
          object DBTextADistribuir: TDBText
            Left = 416
            Top = 4
            Width = 90
            Height = 15
            DataSource = DS_Total_Custo
            DataField = 'A_DISTRIBUIR'
          end
        end
      end
      object pgcTitulos: TPageControl
        Left = 0
        Top = 180
        Width = 980
        Height = 150
        Align = alClient
        object tbsTituloPagar: TTabSheet
          Caption = ' Títulos a Pagar '
        end
        object tbsTituloReceber: TTabSheet
          Caption = ' Título a Receber Compensados '
          object grd_TitulosCompensados: TcxGrid
            Left = 0
            Top = 0
            Width = 970
            Height = 120
            PopupMenu = PopupMenuVencimento
            object view_TitulosCompensados: TcxGridDBTableView
              DataController.DataSource = DS_Titulo_Compensacao
              OptionsData.Editing = False
              OptionsView.Footer = True
              OptionsView.GroupByBox = False
              object view_TitulosCompensadosDATA_VENCIMENTO: TcxGridDBColumn
                Caption = 'Vencimento'
                DataBinding.FieldName = 'DATA_VENCIMENTO'
                Options.Editing = False
                Width = 80
              end
              object view_TitulosCompensadosSEQUENCIAL_TITULO_RECEBER: TcxGridDBColumn
                Caption = 'Chave'
                DataBinding.FieldName = 'SEQUENCIAL_TITULO_RECEBER'
                Options.Editing = False
                Width = 70
              end
              object view_TitulosCompensadosNUMERO_TITULO: TcxGridDBColumn
                Caption = 'Título'
                DataBinding.FieldName = 'NUMERO_TITULO'
                Options.Editing = False
                Width = 100
              end
              object view_TitulosCompensadosCIFRA: TcxGridDBColumn
                Caption = 'Moeda'
                DataBinding.FieldName = 'CIFRA'
                Options.Editing = False
                Width = 50
              end
              object view_TitulosCompensadosMORA_DIARIA: TcxGridDBColumn
                Caption = 'Mora Diária'
                DataBinding.FieldName = 'MORA_DIARIA'
                Options.Editing = False
                Width = 80
              end
              object view_TitulosCompensadosMULTA: TcxGridDBColumn
                Caption = 'Multa'
                DataBinding.FieldName = 'MULTA'
                Options.Editing = False
                Width = 80
              end
              object view_TitulosCompensadosVALOR: TcxGridDBColumn
                Caption = 'Valor'
                DataBinding.FieldName = 'VALOR'
                Options.Editing = False
                Width = 90
              end
              object view_TitulosCompensadosVALOR_ABERTO: TcxGridDBColumn
                Caption = 'Valor Aberto'
                DataBinding.FieldName = 'VALOR_ABERTO'
                Options.Editing = False
                Width = 90
              end
              object view_TitulosCompensadosVALOR_COMPENSADO: TcxGridDBColumn
                Caption = 'Valor Compensado'
                DataBinding.FieldName = 'VALOR_COMPENSADO'
                Options.Editing = False
                Width = 110
              end
              DataController.Summary.FooterSummaryItems = <
                item
                  Kind = skSum
                  Column = view_TitulosCompensadosVALOR_ABERTO
                  Format = ',0.00'
                end
                item
                  Kind = skSum
                  Column = view_TitulosCompensadosVALOR
                  Format = ',0.00'
                end
                item
                  Kind = skSum
                  Column = view_TitulosCompensadosVALOR_COMPENSADO
                  Format = ',0.00'
                end>
            end
            object grd_TitulosCompensadosLevel1: TcxGridLevel
              GridView = view_TitulosCompensados
            end
          end
        end
      end
      object GrTitulo: TGroupBox
        Left = 0
        Top = 330
        Width = 980
        Height = 150
        Align = alClient
        Caption = ' Títulos a Pagar '
        object Panel35: TPanel
          Left = 0
          Top = 14
          Width = 970
          Height = 26
          BevelOuter = bvNone
          object b_add_vencimento: TSpeedButton
            Left = 4
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Adiciona um novo registro'
            ShowHint = True
            Caption = 'Adiciona'
          end
          object b_modifica_vencimento: TSpeedButton
            Left = 76
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Edita o registro corrente'
            ShowHint = True
            Caption = 'Modifica'
          end
          object b_exclui_vencimento: TSpeedButton
            Left = 148
            Top = 2
            Width = 70
            Height = 22
            Hint = 'Exclui o registro corrente'
            ShowHint = True
            Caption = 'Exclui'
          end
        end
        object grd_Titulo_Pagar: TcxGrid
          Left = 0
          Top = 40
          Width = 970
          Height = 100
          PopupMenu = PopupMenuVencimento
          object view_Titulo_Pagar: TcxGridDBTableView
            DataController.DataSource = DS_Titulo_Pagar
            OptionsData.Editing = False
            OptionsView.Footer = True
            OptionsView.GroupByBox = False
            object view_Titulo_PagarDATA_VENCIMENTO: TcxGridDBColumn
              Caption = 'Vencimento'
              DataBinding.FieldName = 'DATA_VENCIMENTO'
              Options.Editing = False
              Width = 80
            end
            object view_Titulo_PagarNUMERO_TITULO: TcxGridDBColumn
              Caption = 'Título'
              DataBinding.FieldName = 'NUMERO_TITULO'
              Options.Editing = False
              Width = 120
            end
            object view_Titulo_PagarCIFRA: TcxGridDBColumn
              Caption = 'Moeda'
              DataBinding.FieldName = 'CIFRA'
              Options.Editing = False
              Width = 50
            end
            object view_Titulo_PagarMORA_DIARIA: TcxGridDBColumn
              Caption = 'Mora Diária'
              DataBinding.FieldName = 'MORA_DIARIA'
              Options.Editing = False
              Width = 80
            end
            object view_Titulo_PagarMULTA: TcxGridDBColumn
              Caption = 'Multa'
              DataBinding.FieldName = 'MULTA'
              Options.Editing = False
              Width = 80
            end
            object view_Titulo_PagarVALOR_TITULO: TcxGridDBColumn
              Caption = 'Valor'
              DataBinding.FieldName = 'VALOR_TITULO'
              Options.Editing = False
              Width = 90
            end
            DataController.Summary.FooterSummaryItems = <
              item
                Kind = skSum
                Column = view_Titulo_PagarVALOR_TITULO
                Format = ',0.00'
              end>
          end
          object grd_Titulo_PagarLevel1: TcxGridLevel
            GridView = view_Titulo_Pagar
          end
        end
      end
    end
    object TabSheetEquipamento: TTabSheet
      Caption = 'Histórico do Bem'
      TabVisible = False
    end
    object TabInvoice: TTabSheet
      Caption = 'Invoices'
      TabVisible = False
    end
    object tsDocumentosRelacionados: TTabSheet
      Caption = 'Documentos Relacionados'
      object Panel3: TPanel
        Left = 0
        Top = 0
        Width = 980
        Height = 28
        BevelOuter = bvNone
      end
    end
    object tabAnexos: TTabSheet
      Caption = 'Anexos'
      object Panel26: TPanel
        Left = 0
        Top = 0
        Width = 980
        Height = 28
        BevelOuter = bvNone
      end
    end
    object TabSheetConferencia: TTabSheet
      Caption = 'Conferência'
      object pgcConferencia: TPageControl
        Left = 0
        Top = 0
        Width = 980
        Height = 330
        Align = alClient
        object tbsDivergenciaNota: TTabSheet
          Caption = 'Divergências Nota'
          object Panel36: TPanel
            Left = 0
            Top = 0
            Width = 600
            Height = 48
            object Label64: TLabel
              Left = 8
              Top = 4
              Caption = 'Data da Baixa'
            end
            object DBText64: TDBText
              Left = 8
              Top = 22
              Width = 120
              DataField = 'DATA_BAIXA_DIVERGENCIA'
              DataSource = DS_Nota_Entrada
            end
            object Label65: TLabel
              Left = 140
              Top = 4
              Caption = 'Usuário'
            end
            object DBText65: TDBText
              Left = 140
              Top = 22
              Width = 120
              DataField = 'USUARIO_BAIXA_DIVERGENCIA'
              DataSource = DS_Nota_Entrada
            end
            object Label66: TLabel
              Left = 272
              Top = 4
              Caption = 'Justificativa'
            end
            object DBText66: TDBText
              Left = 272
              Top = 22
              Width = 320
              DataField = 'JUSTIFICATIVA_BAIXA_DIVERGEN'
              DataSource = DS_Nota_Entrada
            end
          end
          object pnlWorkflow: TPanel
            Visible = False
            Left = 0
            Top = 0
            Width = 600
            Height = 48
              object lblDataWorkflow: TLabel
                Left = 8
                Top = 4
                Caption = 'Data'
              end
              object DBTextDataWorkflow: TDBText
                Left = 8
                Top = 22
                Width = 110
                DataField = 'DATA'
                DataSource = DS_Workflow
              end
              object lblUsuarioWorkflow: TLabel
                Left = 124
                Top = 4
                Caption = 'Usuário'
              end
              object DBTextUsuarioWorkflow: TDBText
                Left = 124
                Top = 22
                Width = 100
                DataField = 'USUARIO'
                DataSource = DS_Workflow
              end
              object lblSituacaoWorkflow: TLabel
                Left = 230
                Top = 4
                Caption = 'Situação'
              end
              object DBTextSituacaoWorkflow: TDBText
                Left = 230
                Top = 22
                Width = 80
                DataField = 'SITUACAO'
                DataSource = DS_Workflow
              end
              object lblJustificativaWorkflow: TLabel
                Left = 316
                Top = 4
                Caption = 'Justificativa'
              end
              object DBTextJustificativaWorkflow: TDBText
                Left = 316
                Top = 22
                Width = 280
                DataField = 'JUSTIFICATIVA'
                DataSource = DS_Workflow
              end
          end
          object grd_Conferencia: TcxGrid
            Left = 0
            Top = 48
            Width = 600
            Height = 110
            object view_Conferencia: TcxGridDBTableView
              DataController.DataSource = DS_Compra
              OptionsData.Editing = False
              OptionsView.GroupByBox = False
              object view_ConferenciaTIPO: TcxGridDBColumn
                Caption = 'Tipo'
                DataBinding.FieldName = 'TIPO'
                Width = 40
              end
              object view_ConferenciaOCORRENCIA: TcxGridDBColumn
                Caption = 'Ocorrência'
                DataBinding.FieldName = 'OCORRENCIA'
                Width = 330
              end
              object view_ConferenciaVALOR_A: TcxGridDBColumn
                Caption = 'Valor A'
                DataBinding.FieldName = 'VALOR_A'
                Width = 110
              end
              object view_ConferenciaVALOR_B: TcxGridDBColumn
                Caption = 'Valor B'
                DataBinding.FieldName = 'VALOR_B'
                Width = 110
              end
            end
            object grd_ConferenciaLevel1: TcxGridLevel
              GridView = view_Conferencia
            end
          end
          object grpResolucaoDivergencia: TGroupBox
            Left = 604
            Top = 0
            Width = 370
            Height = 158
            Caption = ' Resolução da Divergência '
            object mmResolucaoDivergecia: TDBMemo
              Left = 2
              Top = 15
              Width = 366
              Height = 141
              Align = alClient
              ReadOnly = True
              DataSource = DS_DivergenciaRecepcaoFisica
              DataField = 'COMO_RESOLVER'
            end
          end
          object grpRecepcaoFisica: TGroupBox
            Visible = False
            Left = 0
            Top = 160
            Width = 974
            Height = 140
            Caption = 'Detalhes da Recepção Física'
            object grd_RecepcaoFisica: TcxGrid
              Left = 2
              Top = 15
              Width = 970
              Height = 123
              Align = alClient
              object view_RecepcaoFisica: TcxGridDBBandedTableView
                DataController.DataSource = DS_DivergenciaRecepcaoFisica
                DataController.KeyFieldNames = 'CODIGO_MATERIAL'
                OptionsData.Editing = False
                OptionsView.GroupByBox = False
                  object RecepcaoFisicaDBProduto: TcxGridDBBandedColumn
                    Caption = 'Produto'
                    DataBinding.FieldName = 'PRODUTO'
                    Width = 193
                  end
                  object RecepcaoFisicaDBUnidade: TcxGridDBBandedColumn
                    Caption = 'Un.'
                    DataBinding.FieldName = 'UNIDADE_ENTRADA'
                    Width = 40
                  end
                  object RecepcaoFisicaDBTolerancia: TcxGridDBBandedColumn
                    Caption = 'Tolerância'
                    DataBinding.FieldName = 'TOLERANCIA_DESC'
                    Width = 70
                  end
                  object RecepcaoFisicaDBQtdeNota: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_NOTA'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoNota: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_NOTA'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeRecepcao: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_RECEPCAO'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoRecepcao: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_RECEPCAO'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeRefat: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_REFATURAMENTO'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoRefat: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_REFATURAMENTO'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeAjusteEntrada: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'AJUSTE_ENTRADA_PC'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoAjusteEntrada: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'AJUSTE_ENTRADA'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeAjusteSaida: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'AJUSTE_SAIDA_PC'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoAjusteSaida: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'AJUSTE_SAIDA'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeSaida: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QUANTIDADE_SAIDA'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoSaida: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_SAIDA'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeCompl: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_NF_COMPLEMENTO'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoCompl: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_NF_COMPLEMENTO'
                    Width = 80
                  end
                  object RecepcaoFisicaDBQtdeDev: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_NF_DEVOLUCAO'
                    Width = 60
                  end
                  object RecepcaoFisicaDBPesoDev: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_NF_DEVOLUCAO'
                    Width = 80
                  end
                  object RecepcaoFisicaDBDifQtde: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'DIFERENCA_QTDE'
                    Width = 60
                  end
                  object RecepcaoFisicaDBDifPeso: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'DIFERENCA_PESO'
                    Width = 80
                  end
              end
              object view_RecepcaoFisicaDet: TcxGridDBBandedTableView
                DataController.DataSource = DS_DivergenciaRecepcaoFisicaDet
                OptionsData.Editing = False
                OptionsView.GroupByBox = False
                  object RecepcaoFisicaDetMaterialPai: TcxGridDBBandedColumn
                    Caption = 'Material'
                    DataBinding.FieldName = 'CODIGO_MATERIAL_PAI'
                    Width = 60
                    Visible = False
                  end
                  object RecepcaoFisicaDetProduto: TcxGridDBBandedColumn
                    Caption = 'Produto'
                    DataBinding.FieldName = 'PRODUTO'
                    Width = 193
                  end
                  object RecepcaoFisicaDetUnidade: TcxGridDBBandedColumn
                    Caption = 'Un.'
                    DataBinding.FieldName = 'UNIDADE'
                    Width = 40
                  end
                  object RecepcaoFisicaDetQtdeNota: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_NOTA'
                    Width = 60
                  end
                  object RecepcaoFisicaDetPesoNota: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_NOTA'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeRecepcao: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_RECEPCAO'
                    Width = 60
                  end
                  object RecepcaoFisicaDetPesoRecepcao: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_RECEPCAO'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeRefat: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_REFATURAMENTO'
                    Width = 60
                  end
                  object RecepcaoFisicaDetPesoRefat: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_REFATURAMENTO'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeAjusteEntrada: TcxGridDBBandedColumn
                    Caption = 'Kg Aj.Entrada'
                    DataBinding.FieldName = 'QTDE_AJUSTE_ENTRADA'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeAjusteSaida: TcxGridDBBandedColumn
                    Caption = 'Kg Aj.Saída'
                    DataBinding.FieldName = 'QTDE_AJUSTE_SAIDA'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeCompl: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_COMPLEMENTO'
                    Width = 60
                  end
                  object RecepcaoFisicaDetPesoCompl: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_COMPLEMENTO'
                    Width = 80
                  end
                  object RecepcaoFisicaDetQtdeDev: TcxGridDBBandedColumn
                    Caption = 'Pç'
                    DataBinding.FieldName = 'QTDE_DEVOLUCAO'
                    Width = 60
                  end
                  object RecepcaoFisicaDetPesoDev: TcxGridDBBandedColumn
                    Caption = 'Kg'
                    DataBinding.FieldName = 'PESO_DEVOLUCAO'
                    Width = 80
                  end
              end
              object lvl_RecepcaoFisica: TcxGridLevel
                GridView = view_RecepcaoFisica
                object lvl_RecepcaoFisica2: TcxGridLevel
                  GridView = view_RecepcaoFisicaDet
                end
              end
            end
          end
        end
        object tbsDivergenciaCompra: TTabSheet
          Caption = 'Divergências Compra'
          object lblIdOcorrencia: TLabel
            Left = 8
            Top = 6
            Caption = 'ID Ocorrência:'
          end
          object DBTextIdOcorrencia: TDBText
            Left = 90
            Top = 6
            Width = 80
            DataField = 'ID_NOTA_ENTRADA_OCORRENCIA'
            DataSource = DS_DivergenciaCompra
          end
          object lblSituacaoOcorrencia: TLabel
            Left = 190
            Top = 6
            Caption = 'Situação'
          end
          object DBTextSituacaoOcorrencia: TDBText
            Left = 246
            Top = 6
            Width = 160
            DataField = 'SITUACAO_OCORRENCIA'
            DataSource = DS_DivergenciaCompra
          end
          object grd_DivergenciaCompra: TcxGrid
            Left = 0
            Top = 28
            Width = 974
            Height = 270
            object cxGridDBTableView1: TcxGridDBTableView
              DataController.DataSource = DS_DivergenciaCompra
              OptionsData.Editing = False
              OptionsView.GroupByBox = False
              object cxGridDBTableView1TIPO: TcxGridDBColumn
                Caption = 'Tipo'
                DataBinding.FieldName = 'TIPO'
                Width = 40
              end
              object cxGridDBTableView1OCORRENCIA: TcxGridDBColumn
                Caption = 'Ocorrência'
                DataBinding.FieldName = 'OCORRENCIA'
                Width = 330
              end
              object cxGridDBTableView1VALOR_A: TcxGridDBColumn
                Caption = 'Valor A'
                DataBinding.FieldName = 'VALOR_A'
                Width = 110
              end
              object cxGridDBTableView1VALOR_B: TcxGridDBColumn
                Caption = 'Valor B'
                DataBinding.FieldName = 'VALOR_B'
                Width = 110
              end
            end
            object grd_DivergenciaCompraLevel1: TcxGridLevel
              GridView = cxGridDBTableView1
            end
          end
        end
        object tbsDivergenciaResolvida: TTabSheet
          Caption = 'Divergências Resolvidas'
          object grd_ItensOcorrencias: TcxGrid
            Left = 0
            Top = 0
            Width = 974
            Height = 298
            Align = alClient
            object view_ItensOcorrencias: TcxGridDBBandedTableView
              DataController.DataSource = DS_ItensOcorencias
              OptionsData.Editing = False
              OptionsView.GroupByBox = False
                object view_ItensOcorrenciasOCORRENCIA: TcxGridDBBandedColumn
                  Caption = 'Ocorrência'
                  DataBinding.FieldName = 'OCORRENCIA'
                  Width = 250
                end
                object view_ItensOcorrenciasVALOR_A: TcxGridDBBandedColumn
                  Caption = 'Valor A'
                  DataBinding.FieldName = 'VALOR_A'
                  Width = 90
                end
                object view_ItensOcorrenciasVALOR_B: TcxGridDBBandedColumn
                  Caption = 'Valor B'
                  DataBinding.FieldName = 'VALOR_B'
                  Width = 90
                end
                object view_ItensOcorrenciasTIPO_DIVERGENCIA: TcxGridDBBandedColumn
                  Caption = 'Tipo'
                  DataBinding.FieldName = 'TIPO_DIVERGENCIA'
                  Width = 160
                end
                object view_ItensOcorrenciasID_NOTA_ENTRADA_OCORRENCIA: TcxGridDBBandedColumn
                  Caption = 'ID Ocorrência'
                  DataBinding.FieldName = 'ID_NOTA_ENTRADA_OCORRENCIA'
                  Width = 80
                end
                object view_ItensOcorrenciasID_OCORRENCIAS_COMPRAS: TcxGridDBBandedColumn
                  Caption = 'Tipo Ocorrência'
                  DataBinding.FieldName = 'ID_OCORRENCIAS_COMPRAS'
                  Width = 80
                end
                object view_ItensOcorrenciasOPERACAO: TcxGridDBBandedColumn
                  Caption = 'Operação'
                  DataBinding.FieldName = 'OPERACAO'
                  Width = 60
                end
                object view_ItensOcorrenciasSITUACAO_OCORRENCIA: TcxGridDBBandedColumn
                  Caption = 'Situação'
                  DataBinding.FieldName = 'SITUACAO_OCORRENCIA'
                  Width = 110
                end
                object view_ItensOcorrenciasNECESSITA_JUSTIFICATIVA: TcxGridDBBandedColumn
                  Caption = 'Necessita Justificativa'
                  DataBinding.FieldName = 'NECESSITA_JUSTIFICATIVA'
                  Width = 90
                end
                object view_ItensOcorrenciasNECESSITA_APROVACAO: TcxGridDBBandedColumn
                  Caption = 'Necessita Aprovação'
                  DataBinding.FieldName = 'NECESSITA_APROVACAO'
                  Width = 90
                end
                object view_ItensOcorrenciasSITUACAO_ITEM: TcxGridDBBandedColumn
                  Caption = 'Situação'
                  DataBinding.FieldName = 'SITUACAO_ITEM'
                  Width = 130
                end
            end
            object grd_ItensOcorrenciasLevel1: TcxGridLevel
              GridView = view_ItensOcorrencias
            end
          end
        end
      end
    end
  end
  object pnlPageControl2: TPanel
    Height = 95
    Align = alBottom
    BevelOuter = bvNone
    object PageControl2: TPageControl
      Align = alClient
      object tbsTransporte: TTabSheet
        Caption = 'Transporte'
        object PnlTransporte: TPanel
          Left = 0
          Top = 0
          Width = 980
          Height = 66
          BevelOuter = bvNone
          object Panel4: TPanel
            Left = 0
            Top = 0
            Width = 600
            Height = 44
            BevelOuter = bvNone
            object Pn_ModalidadeFrete: TPanel
              Left = 0
              Top = 0
              Width = 170
              Height = 44
              BevelOuter = bvNone
              object Label17: TLabel
                Left = 4
                Top = 0
                Width = 120
                Height = 15
                Caption = 'Modalidade Frete'
              end
              object DBLookupComboBox2: TDBLookupComboBox
                Left = 4
                Top = 16
                Width = 160
                Height = 21
                DataSource = DS_Nota_Entrada
                DataField = 'TIPO_FRETE'
                ListSource = DS_ModalidadeFrete
                KeyField = 'CODIGO'
                ListField = 'DESCRICAO'
              end
            end
            object Pn_ModalidadeTransporte: TPanel
              Left = 170
              Top = 0
              Width = 200
              Height = 44
              BevelOuter = bvNone
              object Label20: TLabel
                Left = 4
                Top = 0
                Width = 130
                Height = 15
                Caption = 'Modalidade Transporte'
              end
              object DBEdit17: TDBEdit
                Left = 4
                Top = 16
                Width = 40
                Height = 21
                DataSource = DS_Nota_Entrada
                DataField = 'CODIGO_MODALIDADE_TRANSPORTE'
              end
              object b_modalidade: TSpeedButton
                Left = 46
                Top = 15
                Width = 24
                Height = 22
                Caption = '...'
              end
              object DBText19: TDBText
                Left = 74
                Top = 19
                Width = 120
                Height = 17
                DataSource = DS_Nota_Entrada
                DataField = 'DESCRICAO_MODALIDADE_TRANSP'
              end
            end
            object Panel24: TPanel
              Left = 370
              Top = 0
              Width = 230
              Height = 44
              BevelOuter = bvNone
              object Label16: TLabel
                Left = 4
                Top = 0
                Width = 90
                Height = 15
                Caption = 'Transportadora'
              end
              object DBEdit13: TDBEdit
                Left = 4
                Top = 16
                Width = 50
                Height = 21
                DataSource = DS_Nota_Entrada
                DataField = 'SEQUENCIAL_TRANSPORTADORA'
              end
              object b_transportadora: TSpeedButton
                Left = 56
                Top = 15
                Width = 24
                Height = 22
                Caption = '...'
              end
              object DBText18: TDBText
                Left = 84
                Top = 19
                Width = 140
                Height = 17
                DataSource = DS_Nota_Entrada
                DataField = 'RAZAO_SOCIAL'
              end
            end
          end
          object Panel41: TPanel
            Left = 600
            Top = 0
            Width = 380
            Height = 66
            BevelOuter = bvNone
            object Label18: TLabel
              Left = 4
              Top = 0
              Width = 110
              Height = 15
              Caption = 'Placa Veículo / UF'
            end
            object DBEdit14: TDBEdit
              Left = 4
              Top = 16
              Width = 70
              Height = 21
              DataSource = DS_Nota_Entrada
              DataField = 'PLACA_VEICULO'
            end
            object DBEdit15: TDBEdit
              Left = 76
              Top = 16
              Width = 28
              Height = 21
              DataSource = DS_Nota_Entrada
              DataField = 'UF_PLACA'
            end
            object lblCidadeOrigem: TLabel
              Left = 110
              Top = 0
              Width = 110
              Height = 15
              Caption = 'Município Origem'
            end
            object DBEdit19: TDBEdit
              Left = 110
              Top = 16
              Width = 50
              Height = 21
              DataSource = DS_Nota_Entrada
              DataField = 'ORIGEM_FRETE'
            end
            object btnCidadeOrigem: TSpeedButton
              Left = 162
              Top = 15
              Width = 24
              Height = 22
              Caption = '...'
            end
            object DBText3: TDBText
              Left = 110
              Top = 40
              Width = 120
              Height = 17
              DataSource = DS_Nota_Entrada
              DataField = 'CID_ORIG_DESC'
            end
            object lblCidadeDestino: TLabel
              Left = 240
              Top = 0
              Width = 110
              Height = 15
              Caption = 'Município Destino'
            end
            object DBEdit22: TDBEdit
              Left = 240
              Top = 16
              Width = 50
              Height = 21
              DataSource = DS_Nota_Entrada
              DataField = 'DESTINO_FRETE'
            end
            object btnCidadeDestino: TSpeedButton
              Left = 292
              Top = 15
              Width = 24
              Height = 22
              Caption = '...'
            end
            object DBText20: TDBText
              Left = 240
              Top = 40
              Width = 120
              Height = 17
              DataSource = DS_Nota_Entrada
              DataField = 'CID_DEST_DESC'
            end
          end
        end
        object PnlQuantVol: TPanel
          Left = 0
          Top = 44
          Width = 400
          Height = 24
          BevelOuter = bvNone
          object lblQtdVolumes: TLabel
            Left = 4
            Top = 4
            Width = 110
            Height = 15
            Caption = 'Quantidade Volumes'
          end
          object DBEdit12: TDBEdit
            Left = 116
            Top = 2
            Width = 50
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'QUANTIDADE_VOLUMES'
          end
          object lblEspVol: TLabel
            Left = 176
            Top = 4
            Width = 90
            Height = 15
            Caption = 'Espécie Volumes'
          end
          object DBEdit18: TDBEdit
            Left = 270
            Top = 2
            Width = 100
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'ESPECIE_VOLUMES'
          end
        end
      end
      object tbsContabil: TTabSheet
        Caption = 'Contábil'
        object PnlOBjCustoEmpenho: TPanel
          Left = 0
          Top = 0
          Width = 700
          Height = 44
          BevelOuter = bvNone
          object L_Empenho: TLabel
            Left = 8
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Empenho'
          end
          object DBEdit23: TDBEdit
            Left = 8
            Top = 20
            Width = 80
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'CODIGO_EMPENHO'
          end
          object b_empenho: TSpeedButton
            Left = 90
            Top = 19
            Width = 24
            Height = 22
            Caption = '...'
          end
          object DBText4: TDBText
            Left = 118
            Top = 23
            Width = 200
            Height = 17
            DataSource = DS_Nota_Entrada
            DataField = 'DESCRICAO_EMPENHO'
          end
          object L_Objeto: TLabel
            Left = 330
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Código Objeto Custo'
          end
          object DBEdit24: TDBEdit
            Left = 330
            Top = 20
            Width = 80
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'CODIGO_OBJETO_CUSTO'
          end
          object b_objeto_custo: TSpeedButton
            Left = 412
            Top = 19
            Width = 24
            Height = 22
            Caption = '...'
          end
          object DBText5: TDBText
            Left = 440
            Top = 23
            Width = 200
            Height = 17
            DataSource = DS_Nota_Entrada
            DataField = 'DESCRICAO_OBJETO_CUSTO'
          end
        end
      end
      object tbsEnergia: TTabSheet
        Caption = 'Energia'
        object pnlNotaEnergiaEletrica: TPanel
          Left = 0
          Top = 0
          Width = 600
          Height = 44
          BevelOuter = bvNone
          object lblCodigoTipoTensao: TLabel
            Left = 8
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Tipo Ligação'
          end
          object cmbTipoLigacao: TDBLookupComboBox
            Left = 8
            Top = 20
            Width = 200
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'CODIGO_TIPO_LIGACAO'
            ListSource = DS_TipoLigacao
            KeyField = 'CODIGO'
            ListField = 'DESCRICAO'
          end
          object lblCodigoGrupoTensao: TLabel
            Left = 220
            Top = 4
            Width = 120
            Height = 15
            Caption = 'Grupo Tensão'
          end
          object cmbGrupoTensao: TDBLookupComboBox
            Left = 220
            Top = 20
            Width = 200
            Height = 21
            DataSource = DS_Nota_Entrada
            DataField = 'CODIGO_GRUPO_TENSAO'
            ListSource = DS_GrupoTensao
            KeyField = 'CODIGO'
            ListField = 'DESCRICAO'
          end
        end
      end
    end
  end
end

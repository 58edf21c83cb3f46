inherited F_Nota_Entrada_Detalhe_Item_Novo: TF_Nota_Entrada_Detalhe_Item_Novo
  Caption = 'Detalhes Item Entrada'
  BorderStyle = bsSingle
  Position = poScreenCenter
  Width = 1018
  Height = 671
  object PopupMenuAdicao: TPopupMenu
    object MenuItem1: TMenuItem
      Caption = 'Adiciona'
    end
    object MenuItem2: TMenuItem
      Caption = 'Exclui'
    end
  end
  inherited PopupMenu2: TPopupMenu
    object Despesa1: TMenuItem
      Caption = 'Despesa'
    end
  end
  object PopupMenu6: TPopupMenu
    object Adiciona4: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica4: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui4: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu3: TPopupMenu
    object Adiciona2: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Exclui2: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu4: TPopupMenu
    object Adiciona3: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Exclui3: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 330
    BevelOuter = bvNone
    object pnlCodigo: TPanel
      Left = 0
      Top = 0
      Width = 420
      Height = 48
      BevelOuter = bvNone
      object Label1: TLabel
        Left = 8
        Top = 2
        Caption = 'Produto'
      end
      object DBEdit1: TDBEdit
        Left = 8
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_MATERIAL'
      end
      object b_fornecedor: TSpeedButton
        Left = 90
        Top = 18
        Width = 22
        Height = 22
        Caption = '...'
      end
      object DBText1: TDBText
        Left = 118
        Top = 22
        Width = 300
        Height = 17
        DataSource = DS_Item_Entrada
        DataField = 'NOME_MATERIAL'
      end
    end
    object pnlNotaSaida: TPanel
      Left = 420
      Top = 0
      Width = 120
      Height = 48
      BevelOuter = bvNone
      Visible = False
      object Label2: TLabel
        Left = 4
        Top = 2
        Caption = 'Nota Remessa'
      end
      object edtNotaRemessa: TDBEdit
        Left = 4
        Top = 18
        Width = 76
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'NOTA_REMESSA'
      end
      object btnNotaRemessa: TSpeedButton
        Left = 82
        Top = 18
        Width = 22
        Height = 22
        Caption = '...'
      end
    end
    object pnlFabricante: TPanel
      Left = 420
      Top = 0
      Width = 140
      Height = 48
      BevelOuter = bvNone
      object Label3: TLabel
        Left = 4
        Top = 2
        Caption = 'Código Fabricante'
      end
      object Edit1: TEdit
        Left = 4
        Top = 18
        Width = 120
        Height = 21
        Hint = 'Código Fabricante'
      end
    end
    object pnlAplicacaoDireta: TPanel
      Left = 560
      Top = 0
      Width = 140
      Height = 48
      BevelOuter = bvNone
        object cbTipoAplicacao: TDBCheckBox
          Left = 4
          Top = 20
          Width = 90
          Height = 17
          Caption = 'Aplicação Direta'
          DataSource = DS_Item_Entrada
          DataField = 'APLICACAO_DIRETA'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
    end
    object DBMemo1: TDBMemo
      Left = 704
      Top = 4
      Width = 300
      Height = 40
      DataSource = DS_Item_Entrada
      DataField = 'DETALHES'
      MaxLength = 255
    end
    object pnlValores: TPanel
      Left = 0
      Top = 50
      Width = 1010
      Height = 96
      BevelOuter = bvNone
      object Label4: TLabel
        Left = 8
        Top = 2
        Caption = 'Almoxarifado'
      end
      object DBEdit11: TDBEdit
        Left = 8
        Top = 18
        Width = 60
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_ALMOXARIFADO'
      end
      object b_almoxarifado: TSpeedButton
        Left = 70
        Top = 18
        Width = 22
        Height = 22
        Caption = '...'
      end
      object DBText2: TDBText
        Left = 96
        Top = 22
        Width = 200
        Height = 17
        DataSource = DS_Item_Entrada
        DataField = 'NOME_ALMOXARIFADO'
      end
      object Label23: TLabel
        Left = 300
        Top = 2
        Caption = 'Quantidade Caixas / Peças'
      end
      object DBEdit19: TDBEdit
        Left = 300
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'QUANTIDADE_CAIXA'
      end
      object Label5: TLabel
        Left = 390
        Top = 2
        Caption = 'Quantidade'
      end
      object DBEdit13: TDBEdit
        Left = 390
        Top = 18
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'QUANTIDADE_CONVERSAO'
      end
      object DBLookupComboBox1: TDBLookupComboBox
        Left = 474
        Top = 18
        Width = 110
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_UNIDADE_MEDIDA'
        ListSource = DS_Unidade
        KeyField = 'CODIGO_UNIDADE_MEDIDA'
        ListField = 'DESCRICAO'
      end
      object Label6: TLabel
        Left = 590
        Top = 2
        Caption = 'Qtde. Estoque'
      end
      object DBTxtQdtEstoque: TDBEdit
        Left = 590
        Top = 22
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'QUANTIDADE_UND'
      end
      object DBTxtDescUnidadeEntrada: TDBText
        Left = 674
        Top = 22
        Width = 120
        Height = 17
        DataSource = DS_Item_Entrada
        DataField = 'DESC_UNIDADE_ENTRADA'
      end
      object Label7: TLabel
        Left = 8
        Top = 46
        Caption = 'Valor Unitário'
      end
      object DBEdit3: TDBEdit
        Left = 8
        Top = 62
        Width = 90
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_UNITARIO_ITEM'
      end
      object Label8: TLabel
        Left = 104
        Top = 46
        Caption = 'Desconto'
      end
      object DBEdit17: TDBEdit
        Left = 104
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_DESCONTO_ITEM'
      end
      object Label9: TLabel
        Left = 190
        Top = 46
        Caption = '% Desc.'
      end
      object DBEdit12: TDBEdit
        Left = 190
        Top = 62
        Width = 60
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'PERCENTUAL_DESCONTO_ITEM'
      end
      object Label11: TLabel
        Left = 256
        Top = 46
        Caption = 'Valor Produtos'
      end
      object DBEdit14: TDBEdit
        Left = 256
        Top = 62
        Width = 100
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_MERCADORIA'
      end
      object Label12: TLabel
        Left = 362
        Top = 46
        Caption = 'Valor IPI'
      end
      object DBEdit15: TDBEdit
        Left = 362
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_IPI'
      end
      object Label13: TLabel
        Left = 448
        Top = 46
        Caption = 'Frete'
      end
      object DBEdit46: TDBEdit
        Left = 448
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_FRETE'
      end
      object Label14: TLabel
        Left = 534
        Top = 46
        Caption = 'Despesas Acessórias'
      end
      object DBText3: TDBText
        Left = 534
        Top = 66
        Width = 100
        Height = 17
        DataSource = DS_Item_Entrada
        DataField = 'DESPESAS_ACESSORIAS'
      end
      object Label15: TLabel
        Left = 640
        Top = 46
        Caption = 'Desconto Nota'
      end
      object DBText4: TDBText
        Left = 640
        Top = 66
        Width = 100
        Height = 17
        DataSource = DS_Item_Entrada
        DataField = 'DESCONTO_NOTA'
      end
    end
    object GroupBox2: TGroupBox
      Left = 0
      Top = 148
      Width = 1010
      Height = 89
      Caption = 'Estoque'
        object cbIcms: TDBCheckBox
          Left = 8
          Top = 18
          Width = 90
          Height = 17
          Caption = 'ICMS (-)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_ICMS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbIpi: TDBCheckBox
          Left = 104
          Top = 18
          Width = 90
          Height = 17
          Caption = 'IPI (-)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_IPI'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbPis: TDBCheckBox
          Left = 200
          Top = 18
          Width = 90
          Height = 17
          Caption = 'PIS (-)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_PIS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbCofins: TDBCheckBox
          Left = 296
          Top = 18
          Width = 90
          Height = 17
          Caption = 'COFINS (-)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_COFINS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object CBICMSST: TDBCheckBox
          Left = 392
          Top = 18
          Width = 90
          Height = 17
          Caption = 'ICMS ST (+)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_ICMS_ST'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbxDifAliquota: TDBCheckBox
          Left = 488
          Top = 18
          Width = 90
          Height = 17
          Caption = 'DIF (+)'
          DataSource = DS_Item_Entrada
          DataField = 'CREDITA_DIFERENCIAL_ALIQUOTA'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
      object Label10: TLabel
        Left = 8
        Top = 68
        Caption = 'Custo Médio Unitário'
      end
      object DBEdit10: TDBEdit
        Left = 130
        Top = 64
        Width = 120
        Height = 21
        Enabled = False
        DataSource = DS_Item_Entrada
        DataField = 'VALOR_UNITARIO'
      end
    end
    object GroupBox1: TGroupBox
      Left = 0
      Top = 240
      Width = 1010
      Height = 88
      Caption = 'Tributação'
      object Label16: TLabel
        Left = 8
        Top = 16
        Caption = 'CFOP'
      end
      object DBEdit18: TDBEdit
        Left = 8
        Top = 32
        Width = 60
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_NATUREZA_OPERACAO'
      end
      object b_cfop: TSpeedButton
        Left = 70
        Top = 32
        Width = 22
        Height = 22
        Caption = '...'
      end
      object btnVisualizaRegrasImpostos: TSpeedButton
        Left = 96
        Top = 32
        Width = 120
        Height = 22
        Caption = 'Regras de Impostos'
        Visible = False
      end
      object chkNaoConsideraDesconto: TDBCheckBox
        Left = 220
        Top = 34
        Width = 240
        Height = 17
        Caption = 'Não Considerar Desconto nos Impostos'
        DataSource = DS_Item_Entrada
        DataField = 'NAO_CONSIDERA_DESCONTO'
        ValueChecked = '1'
        ValueUnchecked = '0'
      end
      object PageControl4: TPageControl
        Left = 470
        Top = 12
        Width = 530
        Height = 72
        object TSICMS: TTabSheet
          Caption = 'ICMS'
        end
        object TSMonofasico: TTabSheet
          Caption = 'Tributação Monofásica'
        end
        object TSICMSST: TTabSheet
          Caption = 'ICMS ST'
        end
        object TSIPI: TTabSheet
          Caption = 'IPI'
        end
        object TSPISCOFINS: TTabSheet
          Caption = 'PIS/COFINS'
        end
        object TSISS: TTabSheet
          Caption = 'ISS'
        end
        object TSIVA: TTabSheet
          Caption = 'IVA'
        end
        object TSDIFAL: TTabSheet
          Caption = 'DIFAL'
        end
        object TSPrevidencia: TTabSheet
          Caption = 'Previdência'
          object chkPossuiContribuicao: TDBCheckBox
            Left = 4
            Top = 4
            Width = 320
            Height = 17
            Caption = 'Possui Retenção da Contribuição Previdenciária'
            DataSource = DS_Item_Entrada
            DataField = 'PREV_POSSUI_CONTRIBUICAO'
            ValueChecked = '1'
            ValueUnchecked = '0'
          end
          object pnlPrevidencia: TPanel
            Left = 0
            Top = 24
            Width = 600
            Height = 84
            BevelOuter = bvNone
              object lblTipoImposto: TLabel
                Left = 4
                Top = 4
                Width = 142
                Height = 13
                Caption = 'Tipo Imposto'
              end
              object edtTipoImposto: TDBEdit
                Left = 4
                Top = 20
                Width = 60
                Height = 21
                Tag = 1
                DataSource = DS_Item_Entrada
                DataField = 'CODIGO_TIPO_IMPOSTO'
              end
              object btnTipoImposto: TSpeedButton
                Left = 66
                Top = 19
                Width = 23
                Height = 22
                Tag = 1
                Caption = '...'
                Hint = 'Pesquisar Tipo Imposto'
                ShowHint = True
              end
              object DBTxtTipoImposto: TDBText
                Left = 92
                Top = 22
                Width = 300
                Height = 17
                DataSource = DS_Item_Entrada
                DataField = 'DESCRICAO_TIPO_IMPOSTO'
              end
              object lblTipoServico: TLabel
                Left = 4
                Top = 44
                Width = 142
                Height = 13
                Caption = 'Tipo Serviço'
              end
              object edtTipoServico: TDBEdit
                Left = 4
                Top = 60
                Width = 60
                Height = 21
                Tag = 1
                DataSource = DS_Item_Entrada
                DataField = 'CODIGO_TIPO_SERVICO'
              end
              object btnTipoServico: TSpeedButton
                Left = 66
                Top = 59
                Width = 23
                Height = 22
                Tag = 1
                Caption = '...'
                Hint = 'Pesquisar Tipo Serviço'
                ShowHint = True
              end
              object DBTxtTipoServico: TDBText
                Left = 92
                Top = 62
                Width = 300
                Height = 17
                DataSource = DS_Item_Entrada
                DataField = 'DESCRICAO_TIPO_SERVICO'
              end
          end
          object pgctrlPrevidRetencoes: TPageControl
            Left = 0
            Top = 108
            Width = 600
            Height = 150
            object tsPrevPrincipal: TTabSheet
              Caption = 'Retenção Principal'
                object lblPrevBaseCalculo: TLabel
                  Left = 4
                  Top = 4
                  Width = 142
                  Height = 13
                  Caption = 'Base Retenção'
                end
                object edtPrevBaseCalculo: TDBEdit
                  Left = 4
                  Top = 20
                  Width = 80
                  Height = 21
                  Tag = 1
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_BASE_CALCULO'
                end
                object edtPrincipalAliq: TDBEdit
                  Left = 90
                  Top = 20
                  Width = 60
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_ALIQUOTA'
                end
                object chkLiberaRetencaoPrincipal: TDBCheckBox
                  Left = 160
                  Top = 4
                  Width = 142
                  Height = 17
                  Caption = 'Liberar'
                  DataSource = DS_Item_Entrada
                  DataField = 'LIBERA_RETENCAO_PRINCIPAL'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object lblPrincipalRetApurada: TLabel
                  Left = 160
                  Top = 24
                  Width = 142
                  Height = 13
                  Caption = 'Retenção Apurada (+)'
                end
                object edtPrincipalRetApurada: TDBEdit
                  Left = 306
                  Top = 20
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_RETENCAO_PRINCIPAL'
                end
                object lblPrevRetencaoSubcontratado: TLabel
                  Left = 160
                  Top = 48
                  Width = 142
                  Height = 13
                  Caption = 'Ret. Subcontratados (-)'
                end
                object edtPrevRetencaoSubcontratado: TDBEdit
                  Left = 306
                  Top = 44
                  Width = 80
                  Height = 21
                  Tag = 1
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_RETENCAO_SUBCONTRATADO'
                end
                object lblPrevValorProcessoPrincipal: TLabel
                  Left = 160
                  Top = 72
                  Width = 142
                  Height = 13
                  Caption = 'Não Retidos por Processos (-)'
                end
                object edtPrevValorProcessoPrincipal: TDBEdit
                  Left = 306
                  Top = 68
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_VALOR_PROCESSO_PRINCIPAL'
                end
                object lblPrevProcessoPrincipal: TLabel
                  Left = 392
                  Top = 72
                  Width = 142
                  Height = 13
                  Caption = 'Detalhes'
                  Tag = 1
                end
                object lblPrevTotalPrincipal: TLabel
                  Left = 160
                  Top = 96
                  Width = 142
                  Height = 13
                  Caption = 'TOTAL   = '
                end
                object edtPrevTotalPrincipal: TDBEdit
                  Left = 306
                  Top = 92
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_TOTAL_PRINCIPAL'
                end
            end
            object tsPrevAdicional: TTabSheet
              Caption = 'Retenção Adicional'
                object lblPrevBase15: TLabel
                  Left = 4
                  Top = 4
                  Width = 142
                  Height = 13
                  Caption = '15 anos'
                end
                object edtPrevBase15Anos: TDBEdit
                  Left = 4
                  Top = 20
                  Width = 80
                  Height = 21
                  Tag = 1
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_BASE_15_ANOS'
                end
                object edtPrevAliquota15Anos: TDBEdit
                  Left = 90
                  Top = 20
                  Width = 60
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_ALIQUOTA_15_ANOS'
                end
                object lblPrevBase20: TLabel
                  Left = 4
                  Top = 44
                  Width = 142
                  Height = 13
                  Caption = '20 anos'
                end
                object edtPrevBase20Anos: TDBEdit
                  Left = 4
                  Top = 60
                  Width = 80
                  Height = 21
                  Tag = 1
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_BASE_20_ANOS'
                end
                object edtPrevAliquota20Anos: TDBEdit
                  Left = 90
                  Top = 60
                  Width = 60
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_ALIQUOTA_20_ANOS'
                end
                object lblPrevBase25: TLabel
                  Left = 4
                  Top = 84
                  Width = 142
                  Height = 13
                  Caption = '25 anos'
                end
                object edtPrevBase25Anos: TDBEdit
                  Left = 4
                  Top = 100
                  Width = 80
                  Height = 21
                  Tag = 1
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_BASE_25_ANOS'
                end
                object edtPrevAliquota25Anos: TDBEdit
                  Left = 90
                  Top = 100
                  Width = 60
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_ALIQUOTA_25_ANOS'
                end
                object chkLiberaRetencaoAdicional: TDBCheckBox
                  Left = 160
                  Top = 4
                  Width = 142
                  Height = 17
                  Caption = 'Liberar'
                  DataSource = DS_Item_Entrada
                  DataField = 'LIBERA_RETENCAO_ADICIONAL'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object lblAdicionalApurada: TLabel
                  Left = 160
                  Top = 24
                  Width = 142
                  Height = 13
                  Caption = 'Retenção Apurada (+)'
                end
                object edtAdicionalApurada: TDBEdit
                  Left = 306
                  Top = 20
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_RETENCAO_ADICIONAL'
                end
                object lblPrevValorProcessoAdicional: TLabel
                  Left = 160
                  Top = 48
                  Width = 142
                  Height = 13
                  Caption = 'Não Retido por Processo (-)'
                end
                object edtPrevValorProcessoAdicional: TDBEdit
                  Left = 306
                  Top = 44
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_VALOR_PROCESSO_ADICIONAL'
                end
                object lblPrevProcessoAdicional: TLabel
                  Left = 392
                  Top = 48
                  Width = 142
                  Height = 13
                  Caption = 'Detalhes'
                  Tag = 1
                end
                object lblPrevTotalAdicional: TLabel
                  Left = 160
                  Top = 72
                  Width = 142
                  Height = 13
                  Caption = 'TOTAL    ='
                end
                object edtPrevTotalAdicional: TDBEdit
                  Left = 306
                  Top = 68
                  Width = 80
                  Height = 21
                  DataSource = DS_Item_Entrada
                  DataField = 'PREV_TOTAL_ADICIONAL'
                end
            end
          end
          object pnlTotaisPrevidencia: TPanel
            Left = 0
            Top = 260
            Width = 600
            Height = 30
            BevelOuter = bvNone
              object lblPrevTotalGeral: TLabel
                Left = 4
                Top = 8
                Width = 120
                Height = 13
                Caption = 'Total Retenção'
              end
              object edtPrevTotalGeral: TDBEdit
                Left = 100
                Top = 4
                Width = 80
                Height = 21
                DataSource = DS_Item_Entrada
                DataField = 'PREV_TOTAL_GERAL'
              end
          end
        end
      end
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabSheet2: TTabSheet
      Caption = 'Distribuição Financeira'
      object b_add_obj_custo_empenho: TButton
        Left = 4
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Adiciona'
      end
      object b_modify_obj_custo_empenho: TButton
        Left = 84
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Modifica'
      end
      object b_exc_obj_custo_empenho: TButton
        Left = 164
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Exclui'
      end
      object btnDespesa: TButton
        Left = 244
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Despesa'
      end
      object Panel5: TPanel
        Left = 330
        Top = 0
        Width = 600
        Height = 32
        BevelOuter = bvNone
        object Label28: TLabel
          Left = 4
          Top = 10
          Caption = 'Tabela'
        end
        object Edit2: TEdit
          Left = 44
          Top = 6
          Width = 60
          Height = 21
        end
        object SpeedButton1: TSpeedButton
          Left = 106
          Top = 6
          Width = 23
          Height = 22
        end
        object Label29: TLabel
          Left = 134
          Top = 10
          Width = 300
          Caption = ''
        end
        object SpeedButton2: TSpeedButton
          Left = 440
          Top = 4
          Width = 120
          Height = 25
          Caption = 'Aplicar Tabela'
        end
      end
      object cxGridDistribuicao: TcxGrid
        Left = 0
        Top = 34
        Width = 990
        Height = 300
        object cxGridDistribuicaoDBTableView1: TcxGridDBTableView
          DataController.DataSource = DS_Objeto_Custo_Empenho
          OptionsData.Editing = False
          OptionsView.Footer = True
          OptionsView.GroupByBox = False
              object cxGridDistribuicaoDBTableView1CODIGO_OBJETO_CUSTO: TcxGridDBColumn
                Caption = 'Objeto Custo'
                DataBinding.FieldName = 'CODIGO_OBJETO_CUSTO'
                Options.Editing = False
                Width = 80
              end
              object cxGridDistribuicaoDBTableView1DESCRICAO_OBJETO_CUSTO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO_OBJETO_CUSTO'
                Options.Editing = False
                Width = 200
              end
              object cxGridDistribuicaoDBTableView1CODIGO_EMPENHO: TcxGridDBColumn
                Caption = 'Empenho'
                DataBinding.FieldName = 'CODIGO_EMPENHO'
                Options.Editing = False
                Width = 80
              end
              object cxGridDistribuicaoDBTableView1DESCRICAO_EMPENHO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO_EMPENHO'
                Options.Editing = False
                Width = 200
              end
              object cxGridDistribuicaoDBTableView1DESCRICAO_BEM: TcxGridDBColumn
                Caption = 'Bem'
                DataBinding.FieldName = 'DESCRICAO_BEM'
                Options.Editing = False
                Width = 150
              end
              object cxGridDistribuicaoDBTableView1VALOR: TcxGridDBColumn
                Caption = 'Valor'
                DataBinding.FieldName = 'VALOR'
                Options.Editing = False
                Width = 90
              end
              object cxGridDistribuicaoDBTableView1QUANTIDADE_COMBUSTIVEL: TcxGridDBColumn
                Caption = 'Qtde. Comb'
                DataBinding.FieldName = 'QUANTIDADE_COMBUSTIVEL'
                Options.Editing = False
                Visible = False
                Width = 80
              end
              object cxGridDistribuicaoDBTableView1KM_ATUAL: TcxGridDBColumn
                Caption = 'Km Atual'
                DataBinding.FieldName = 'KM_ATUAL'
                Options.Editing = False
                Visible = False
                Width = 80
              end
              object cxGridDistribuicaoDBTableView1NUM_OS_SERVICO: TcxGridDBColumn
                Caption = 'OS'
                DataBinding.FieldName = 'NUM_OS_SERVICO'
                Options.Editing = False
                Visible = False
                Width = 80
              end
              object cxGridDistribuicaoDBTableView1QUANTIDADE_OS_MANUTENCAO: TcxGridDBColumn
                Caption = 'Qtde. OS'
                DataBinding.FieldName = 'QUANTIDADE_OS_MANUTENCAO'
                Options.Editing = False
                Visible = False
                Width = 80
              end
          DataController.Summary.FooterSummaryItems = <
            item
              Kind = skSum
              Column = cxGridDistribuicaoDBTableView1VALOR
              Format = ',0.00'
            end>
        end
        object cxGridDistribuicaoLevel1: TcxGridLevel
          GridView = cxGridDistribuicaoDBTableView1
        end
      end
    end
    object TabLoteValidade: TTabSheet
      Caption = 'Lote Validade'
      object b_AdicionaLote: TButton
        Left = 4
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Adiciona'
      end
      object b_ModificaLote: TButton
        Left = 84
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Modifica'
      end
      object b_ExcluiLote: TButton
        Left = 164
        Top = 4
        Width = 75
        Height = 25
        Caption = 'Exclui'
      end
      object lblTotalLote: TLabel
        Left = 260
        Top = 10
        Width = 200
        Height = 13
        Caption = 'Total do Lote'
      end
      object DBGrid2: TDBGrid
        Left = 0
        Top = 32
        Width = 970
        Height = 150
        DataSource = DS_LoteValidade
        PopupMenu = PopupMenu3
        Columns = <
          item
            FieldName = 'ID_LOTE_VALIDADE'
            Title.Caption = 'Nº Lote'
            Width = 60
          end
          item
            FieldName = 'CODIGO_PRODUTO'
            Title.Caption = 'Código'
            Width = 60
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Produto'
            Width = 200
          end
          item
            FieldName = 'DESCRICAO_UNIDADE_MEDIDA'
            Title.Caption = 'Unidade'
            Width = 70
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Qtde'
            Width = 70
          end
          item
            FieldName = 'DATA_VALIDADE'
            Title.Caption = 'Validade'
            Width = 80
          end
          item
            FieldName = 'NUMERO_LOTE_FABRICA'
            Title.Caption = 'N° Lote Fábrica'
            Width = 100
          end
          item
            FieldName = 'DOCUMENTO'
            Title.Caption = 'At./Cert.'
            Width = 80
          end
          item
            FieldName = 'REFERENCIA'
            Title.Caption = 'Pureza'
            Width = 60
          end
          item
            FieldName = 'REFERENCIA2'
            Title.Caption = 'Germinação'
            Width = 70
          end>
      end
    end
    object TabSheet1: TTabSheet
      Caption = 'Patrimônio'
      object Label40: TLabel
        Left = 8
        Top = 6
        Width = 80
        Height = 13
        Caption = 'Cód. Bem Inicial'
      end
      object DBEdit34: TDBEdit
        Left = 8
        Top = 20
        Width = 90
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_BEM_INICIAL'
      end
      object DBEdit29: TDBEdit
        Left = 8
        Top = 20
        Width = 70
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'CODIGO_BEM'
      end
      object SpeedButton8: TSpeedButton
        Left = 78
        Top = 20
        Width = 21
        Height = 21
        Caption = '...'
      end
      object Label41: TLabel
        Left = 104
        Top = 6
        Width = 60
        Height = 13
        Caption = 'Descrição'
      end
      object DBEdit21: TDBEdit
        Left = 104
        Top = 20
        Width = 330
        Height = 21
        DataSource = DS_Item_Entrada
        DataField = 'DESCRICAO_BEM'
      end
      object PnlPatrimonioGeral: TPanel
        Left = 440
        Top = 2
        Width = 530
        Height = 42
        BevelOuter = bvNone
        object Label42: TLabel
          Left = 0
          Top = 4
          Width = 60
          Height = 13
          Caption = 'Categoria'
        end
        object DBEdit22: TDBEdit
          Left = 0
          Top = 18
          Width = 60
          Height = 21
          DataSource = DS_Item_Entrada
          DataField = 'ID_CATEGORIA_BEM'
        end
        object SpeedButton3: TSpeedButton
          Left = 60
          Top = 18
          Width = 21
          Height = 21
          Caption = '...'
        end
        object Label44: TLabel
          Left = 180
          Top = 4
          Width = 60
          Height = 13
          Caption = 'Marca'
        end
        object DBEdit25: TDBEdit
          Left = 180
          Top = 18
          Width = 60
          Height = 21
          DataSource = DS_Item_Entrada
          DataField = 'CODIGO_MARCA_BEM'
        end
        object B_Marca: TSpeedButton
          Left = 240
          Top = 18
          Width = 21
          Height = 21
          Caption = '...'
        end
        object Label45: TLabel
          Left = 360
          Top = 4
          Width = 60
          Height = 13
          Caption = 'Modelo'
        end
        object DBEdit24: TDBEdit
          Left = 360
          Top = 18
          Width = 60
          Height = 21
          DataSource = DS_Item_Entrada
          DataField = 'CODIGO_MODELO_BEM'
        end
        object SpeedButton4: TSpeedButton
          Left = 420
          Top = 18
          Width = 21
          Height = 21
          Caption = '...'
        end
      end
      object pcPatrimonio: TPageControl
        Left = 0
        Top = 48
        Width = 980
        Height = 170
        object TabSheet4: TTabSheet
          Caption = 'Depreciação'
          object PnlPatrimonioDepreciacao: TPanel
            Left = 0
            Top = 0
            Width = 970
            Height = 60
            BevelOuter = bvNone
            object Label46: TLabel
              Left = 8
              Top = 4
              Width = 80
              Height = 13
              Caption = 'Vida Útil (anos)'
            end
            object DBEdit27: TDBEdit
              Left = 8
              Top = 18
              Width = 80
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'VIDA_UTIL_BEM'
            end
            object Label47: TLabel
              Left = 100
              Top = 4
              Width = 80
              Height = 13
              Caption = 'Taxa (% a.a.)'
            end
            object DBEdit31: TDBEdit
              Left = 100
              Top = 18
              Width = 80
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'TAXA_DEPRECIACAO_BEM'
            end
            object Label48: TLabel
              Left = 192
              Top = 4
              Width = 100
              Height = 13
              Caption = 'Base Depreciação'
            end
            object DBEdit30: TDBEdit
              Left = 192
              Top = 18
              Width = 100
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'VALOR_BASE_DEPRECIACAO_BEM'
            end
            object Label43: TLabel
              Left = 304
              Top = 4
              Width = 80
              Height = 13
              Caption = 'Acumulada'
            end
            object DBEdit32: TDBEdit
              Left = 304
              Top = 18
              Width = 100
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'VALOR_DEPRECIACAO_ACUMULADA'
            end
          end
        end
        object TabSheet7: TTabSheet
          Caption = 'Agregado'
          object DBEdit35: TDBEdit
            Left = 8
            Top = 18
            Width = 70
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'CODIGO_AGREGADO'
          end
          object SpeedButton9: TSpeedButton
            Left = 78
            Top = 18
            Width = 21
            Height = 21
            Caption = '...'
          end
        end
        object tsSeriePlaca: TTabSheet
          Caption = 'Série e Placa (Registro)'
          object dbgSeriePlaca: TDBGrid
            Left = 0
            Top = 0
            Width = 970
            Height = 140
            DataSource = DS_SeriePlaca
            Columns = <
              item
                FieldName = 'SEQ'
                Title.Caption = 'Seq'
                Width = 40
              end
              item
                FieldName = 'CODIGO_BEM'
                Title.Caption = 'Código Bem'
                Width = 90
              end
              item
                FieldName = 'NUMERO_SERIE'
                Title.Caption = 'Número de Série'
                Width = 200
              end
              item
                FieldName = 'NUMERO_PLACA_REGISTRO'
                Title.Caption = 'Número Placa (Registro)'
                Width = 200
              end>
          end
        end
        object tsCiap: TTabSheet
          Caption = 'CIAP'
          object PnlPatrimonioCiap: TPanel
            Left = 0
            Top = 0
            Width = 300
            Height = 140
            BevelOuter = bvNone
            object cbGerarCIAP: TDBCheckBox
              Left = 8
              Top = 8
              Width = 90
              Height = 17
              Caption = 'Gerar CIAP'
              DataSource = DS_Item_Entrada
              DataField = 'GERAR_CIAP_BEM'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object lbValorCredito: TLabel
              Left = 8
              Top = 30
              Width = 100
              Height = 13
              Caption = 'Valor ICMS Unitário'
            end
            object DBValorCredito: TDBEdit
              Left = 8
              Top = 44
              Width = 100
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'VALOR_BASE_CIAP_BEM'
            end
            object lblValorOriginalCiap: TLabel
              Left = 116
              Top = 30
              Width = 100
              Height = 13
              Caption = 'Valor Original CIAP'
            end
            object dbeValorOriginalCiap: TDBEdit
              Left = 116
              Top = 44
              Width = 100
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'VALOR_ORIGINAL_CIAP_BEM'
            end
            object lblNumeroParcela: TLabel
              Left = 8
              Top = 70
              Width = 100
              Height = 13
              Caption = 'Nº Parcelas'
            end
            object cbNumeroParcela: TComboBox
              Left = 8
              Top = 84
              Width = 60
              Height = 21
              Style = csDropDownList
            end
            object lblValorParcela: TLabel
              Left = 116
              Top = 70
              Width = 100
              Height = 13
              Caption = 'Valor Parcela'
            end
            object edtValorParcela: TEdit
              Left = 116
              Top = 84
              Width = 100
              Height = 21
              Text = '0'
            end
            object bGerarParcelas: TButton
              Left = 8
              Top = 112
              Width = 110
              Height = 25
              Caption = 'Gerar Parcelas'
            end
          end
          object cxgCiap: TcxGrid
            Left = 304
            Top = 0
            Width = 660
            Height = 140
            object cxgCiapDBTv1: TcxGridDBTableView
              DataController.DataSource = DS_CiapBem
              OptionsView.Footer = True
              OptionsView.GroupByBox = False
              object cxgCiapDBTv1NUMERO_PARCELA: TcxGridDBColumn
                Caption = 'Parcela'
                DataBinding.FieldName = 'NUMERO_PARCELA'
                Options.Editing = False
                Width = 60
              end
              object cxgCiapDBTv1ANO: TcxGridDBColumn
                Caption = 'Ano'
                DataBinding.FieldName = 'ANO'
                Options.Editing = False
                Width = 60
              end
              object cxgCiapDBTv1MES: TcxGridDBColumn
                Caption = 'Mês'
                DataBinding.FieldName = 'MES'
                Options.Editing = False
                Width = 60
              end
              object cxgCiapDBTv1VALOR: TcxGridDBColumn
                Caption = 'Valor'
                DataBinding.FieldName = 'VALOR'
                Properties.DisplayFormat = 'R$ ,0.000;-R$ ,0.000'
                Width = 120
              end
              DataController.Summary.FooterSummaryItems = <
                item
                  Kind = skSum
                  Column = cxgCiapDBTv1VALOR
                  Format = 'R$ ,0.000;-R$ ,0.000'
                end>
            end
            object cxgCiapLevel1: TcxGridLevel
              GridView = cxgCiapDBTv1
            end
          end
        end
      end
      object PageControl3: TPageControl
        Left = 0
        Top = 220
        Width = 980
        Height = 170
        object TabSheet8: TTabSheet
          Caption = 'Localização'
          object PnlLocalizacaoObjetoGeral: TPanel
            Left = 0
            Top = 0
            Width = 300
            Height = 42
            BevelOuter = bvNone
            object DBEdit23: TDBEdit
              Left = 8
              Top = 18
              Width = 70
              Height = 21
              DataSource = DS_Item_Entrada
              DataField = 'CODIGO_OBJETO_CUSTO_BEM'
            end
            object SpeedButton7: TSpeedButton
              Left = 78
              Top = 18
              Width = 21
              Height = 21
              Caption = '...'
            end
          end
          object DBEdit28: TDBEdit
            Left = 308
            Top = 18
            Width = 70
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'ID_LOCAL_BEM'
          end
          object SpeedButton5: TSpeedButton
            Left = 378
            Top = 18
            Width = 21
            Height = 21
            Caption = '...'
          end
          object DBEdit33: TDBEdit
            Left = 408
            Top = 18
            Width = 200
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'RESPONSAVEL_BEM'
          end
          object SpeedButton6: TSpeedButton
            Left = 608
            Top = 18
            Width = 21
            Height = 21
            Caption = '...'
          end
        end
        object TabSheet9: TTabSheet
          Caption = 'Objeto Custo'
          object b_AdicionaHistorico: TButton
            Left = 4
            Top = 4
            Width = 75
            Height = 25
            Caption = 'Adiciona'
          end
          object b_ExcluiHistorico: TButton
            Left = 84
            Top = 4
            Width = 75
            Height = 25
            Caption = 'Exclui'
          end
          object cxGrid1: TcxGrid
            Left = 0
            Top = 32
            Width = 600
            Height = 110
            PopupMenu = PopupMenu4
            object cxGrid1DBTableView1: TcxGridDBTableView
              DataController.DataSource = DS_Localizacao_Bem
              OptionsView.GroupByBox = False
              OptionsView.Footer = True
              object cxGrid1DBTableView1CODIGO_OBJETO_CUSTO: TcxGridDBColumn
                Caption = 'Objeto Custo'
                DataBinding.FieldName = 'CODIGO_OBJETO_CUSTO'
                Width = 90
              end
              object cxGrid1DBTableView1DESCRICAO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO'
                Width = 300
              end
              object cxGrid1DBTableView1QUANTIDADE: TcxGridDBColumn
                Caption = 'Quantidade'
                DataBinding.FieldName = 'QUANTIDADE'
                Width = 90
              end
            end
            object cxGrid1Level1: TcxGridLevel
              GridView = cxGrid1DBTableView1
            end
          end
        end
      end
    end
    object TS_Importacao: TTabSheet
      Caption = 'Importação'
      object pgcImportacao: TPageControl
        Align = alClient
        object TabSheet3: TTabSheet
          Caption = 'Declaração de Importação'
          object cxDBRadioGroup2: TDBRadioGroup
            Left = 8
            Top = 8
            Width = 300
            Height = 60
            Caption = 'Tipo DI'
            DataSource = DS_Item_Entrada
            DataField = 'TIPO_DI'
            Items.Strings = (
              'Declaração de Importação'
              'Declaração Simplificada de Importação')
            Values.Strings = (
              '0'
              '1')
          end
          object Label62: TLabel
            Left = 8
            Top = 72
            Caption = 'Número DI'
          end
          object DBEdit62: TDBEdit
            Left = 8
            Top = 88
            Width = 120
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'NUMERO_DI'
          end
          object Label63: TLabel
            Left = 136
            Top = 72
            Caption = 'Ato Concessório Drawback'
          end
          object DBEdit63: TDBEdit
            Left = 136
            Top = 88
            Width = 120
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'NUMERO_ACDRAW'
          end
          object Label64: TLabel
            Left = 264
            Top = 72
            Caption = 'Data Registro DI'
          end
          object cxDBDateEdit1: TDBDateEdit
            Left = 264
            Top = 88
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DATA_REGISTRO_DI'
          end
          object Label66: TLabel
            Left = 8
            Top = 116
            Caption = 'UF Desembaraço'
          end
          object DBEdit66: TDBEdit
            Left = 8
            Top = 132
            Width = 40
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'UF_DESEMBARACO'
            CharCase = ecUpperCase
          end
          object B_UF_Desembaracao: TSpeedButton
            Left = 50
            Top = 132
            Width = 22
            Height = 22
            Caption = '...'
          end
          object DBText66: TDBText
            Left = 76
            Top = 136
            Width = 160
            Height = 17
            DataSource = DS_Item_Entrada
            DataField = 'UF_DESEMBARACO_DESCRICAO'
          end
          object Label67: TLabel
            Left = 244
            Top = 116
            Caption = 'Local Desembaraço'
          end
          object DBEdit67: TDBEdit
            Left = 244
            Top = 132
            Width = 200
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'LOCAL_DESEMBARACO'
          end
          object Label68: TLabel
            Left = 452
            Top = 116
            Caption = 'Data Desembaraço'
          end
          object cxDBDateEdit2: TDBDateEdit
            Left = 452
            Top = 132
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DATA_DESEMBARACO'
          end
          object Label69: TLabel
            Left = 8
            Top = 160
            Caption = 'Exportador'
          end
          object DBEdtExportador: TDBEdit
            Left = 8
            Top = 176
            Width = 80
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'CODIGO_FORNECEDOR_EXPORTADOR'
          end
          object B_exportador: TSpeedButton
            Left = 90
            Top = 176
            Width = 22
            Height = 22
            Caption = '...'
          end
          object DBTxtExportador: TDBText
            Left = 116
            Top = 180
            Width = 300
            Height = 17
            DataSource = DS_Item_Entrada
            DataField = 'RAZAO_FORNECEDOR_EXPORTADOR'
          end
        end
        object TabSheet10: TTabSheet
          Caption = 'Adições'
          object SpeedButton12: TSpeedButton
            Left = 4
            Top = 4
            Width = 75
            Height = 25
            Caption = 'Adiciona'
          end
          object SpeedButton13: TSpeedButton
            Left = 84
            Top = 4
            Width = 75
            Height = 25
            Caption = 'Modifica'
          end
          object SpeedButton14: TSpeedButton
            Left = 164
            Top = 4
            Width = 75
            Height = 25
            Caption = 'Exclui'
          end
          object cxGrid2: TcxGrid
            Left = 0
            Top = 32
            Width = 600
            Height = 150
            PopupMenu = PopupMenu6
            object cxGrid2DBTableView1: TcxGridDBTableView
              DataController.DataSource = DS_Adicao
              OptionsData.Editing = False
              OptionsView.GroupByBox = False
              object cxGrid2DBTableView1NUMERO_ADICAO: TcxGridDBColumn
                Caption = 'Número Adição'
                DataBinding.FieldName = 'NUMERO_ADICAO'
                Width = 100
              end
              object cxGrid2DBTableView1CODIGO_FABRICANTE: TcxGridDBColumn
                Caption = 'Código Fabricante'
                DataBinding.FieldName = 'CODIGO_FABRICANTE'
                Width = 110
              end
              object cxGrid2DBTableView1DESCONTO: TcxGridDBColumn
                Caption = 'Desconto'
                DataBinding.FieldName = 'DESCONTO'
                Width = 100
              end
            end
            object cxGrid2Level1: TcxGridLevel
              GridView = cxGrid2DBTableView1
            end
          end
        end
        object TS_Geral: TTabSheet
          Caption = 'Intermediador'
          object rgViaTransporteIntermediador: TDBRadioGroup
            Left = 8
            Top = 8
            Width = 360
            Height = 150
            Caption = 'Via Transporte'
            Columns = 2
            DataSource = DS_Item_Entrada
            DataField = 'TPVIA_TRANSPORTE_INTERMEDIARIO'
            Items.Strings = (
              'Marítima'
              'Fluvial'
              'Lacustre'
              'Aérea'
              'Postar'
              'Ferroviária'
              'Rodoviária'
              'Conduto / Rede Transmissão'
              'Meios Próprios'
              'Entrada / Saída Ficta'
              'Courier'
              'Em mãos'
              'Por reboque')
            Values.Strings = (
              '1'
              '2'
              '3'
              '4'
              '5'
              '6'
              '7'
              '8'
              '9'
              '10'
              '11'
              '12'
              '13')
          end
          object lblValorAdicionalRenovacao: TLabel
            Left = 8
            Top = 164
            Caption = 'Valor Adicional Renovação M. Mercante'
          end
          object DBEValorAdicionalRenovacao: TDBEdit
            Left = 8
            Top = 180
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'IMPORT_VALOR_ADICIONAL_RENOV'
          end
          object rgTipoIntermediador: TDBRadioGroup
            Left = 380
            Top = 8
            Width = 300
            Height = 80
            Caption = 'Tipo Intermediador'
            DataSource = DS_Item_Entrada
            DataField = 'IMPORT_TIPO_INTERMEDIADOR'
            Items.Strings = (
              'Importação por conta própria'
              'Importação por conta e ordem'
              'Importação por encomenda')
            Values.Strings = (
              '1'
              '2'
              '3')
          end
          object lbIntermediador: TLabel
            Left = 380
            Top = 96
            Caption = 'Intermediador'
          end
          object DBIntermediador: TDBEdit
            Left = 380
            Top = 112
            Width = 80
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'IMPORT_ID_ENTIDADE_INTER'
          end
          object b_Intermediador: TSpeedButton
            Left = 462
            Top = 112
            Width = 22
            Height = 22
            Caption = '...'
          end
          object DBTxtIntermediador: TDBText
            Left = 488
            Top = 116
            Width = 190
            Height = 17
            DataSource = DS_Item_Entrada
            DataField = 'NOME_INTERMEDIADOR'
          end
        end
        object TabSheet11: TTabSheet
          Caption = 'Valores'
          object DBEdtBaseImportacao: TDBEdit
            Left = 8
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'BASE_CALCULO_IMPORTACAO'
          end
          object DBEdtDespesasAduaneiras: TDBEdit
            Left = 116
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DESPESAS_ADUANEIRAS'
          end
          object DBEdtIOF: TDBEdit
            Left = 224
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'IOF'
          end
        end
      end
    end
  end
end
